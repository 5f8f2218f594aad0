#include "M61SERV.Regles.h"

#include "OldUtilities.h"

TM61EstatServeis DonaEstatServeis(const QString& parInstalador, int parNivell10263, int parNivell10262,
                                  int parNivell10260, bool parAnyActualitzable, bool parHistoric)
{
    TM61EstatServeis estat;
    estat.AssistenciaRemota = parNivell10263 == 3;
    estat.CercaAutomatica = !parInstalador.isEmpty() && parNivell10262 == 3 && parAnyActualitzable;
    estat.Desinstalar = !parInstalador.isEmpty() && parNivell10260 == 3 && !parHistoric;
    // Remote assistance and uninstalling start Windows programs of the maker.
    estat.AssistenciaRemota = false;
    estat.Desinstalar = false;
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
