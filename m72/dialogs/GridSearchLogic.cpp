#include "GridSearchLogic.h"

#include <QDate>
#include <QStringList>

namespace {
int gTipusBusca = tbd_NomesCoincidents;
}

int TipusBuscaDBGridRecordat()
{
    return gTipusBusca;
}

void RecordaTipusBuscaDBGrid(int parTipus)
{
    gTipusBusca = parTipus;
}

bool EsTaulaSII(const QString& parNomTaula)
{
    return parNomTaula.mid(2, 3).compare(QLatin1String("SII"), Qt::CaseInsensitive) == 0;
}

bool EsCampBuscable(const QString& parCampTaula)
{
    return !parCampTaula.isEmpty() && !parCampTaula.startsWith(QLatin1Char('*'));
}

QString LletresMarcades(const QString& parLletres, const QList<bool>& parMarcades, bool& parCapMarcada)
{
    QString lletres;
    for (int i = 0; i < parLletres.size(); ++i)
        if (parMarcades.value(i))
            lletres += parLletres.at(i);
    parCapMarcada = lletres.isEmpty();
    return lletres.size() == parLletres.size() ? QString() : lletres;
}

QString CondicioLletresSII(const QString& parCamp, const QString& parLletres)
{
    QStringList condicions;
    for (const QChar lletra : parLletres)
        condicions << QStringLiteral("(%1='%2')").arg(parCamp, lletra);
    return condicions.join(QStringLiteral(" OR "));
}

QString PatroBuscaText(const QString& parText)
{
    return QLatin1Char('%') + QString(parText).replace(QLatin1Char('*'), QLatin1Char('%'));
}

tM72CondicioBuscaDBGrid CondicioMostrarCoincidents(const QString& parCamp, const QVariant& parValor)
{
    // Our own escape character: MariaDB would take a backslash in the value as one.
    if (parValor.typeId() == QMetaType::QString)
        return {parCamp + QStringLiteral(" LIKE ? ESCAPE '!'"),
                {parValor.toString().replace(QLatin1Char('!'), QStringLiteral("!!")) + QLatin1Char('%')}};
    return {parCamp + QStringLiteral(" = ?"), {parValor}};
}
