#include "M61SERV.Regles.h"

#include "OldUtilities.h"

TM61EstatServeis DonaEstatServeis(const QString& parInstalador, int parNivell10262, bool parAnyActualitzable)
{
    TM61EstatServeis estat;
    estat.CercaAutomatica = !parInstalador.isEmpty() && parNivell10262 == 3 && parAnyActualitzable;
    return estat;
}

bool DiasValida(const QString& parText)
{
    if (parText.trimmed().isEmpty())
        return false;
    const qint32 dies = m61::TexteAEnter(parText);
    return dies >= kMinimDiesCerca && dies <= kMaximDiesCerca;
}

int DiesCercaADesar(const QString& parText)
{
    const qint32 dies = m61::TexteAEnter(parText);
    return dies == 0 ? 7 : dies;
}

QString NomPaginaPrograma(const QString& parNomPrograma)
{
    return parNomPrograma == QLatin1String("KESTRO7P") ? QStringLiteral("KESTRO7") : parNomPrograma;
}
