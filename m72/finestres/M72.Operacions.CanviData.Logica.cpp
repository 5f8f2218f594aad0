/*
 * Converts dates to and from the text of the date edit, builds the month caption and sets the
 * user's working date. Text that does not convert to a date gives the caller the fallback date
 * instead of an error.
 */
#include "M72.Operacions.CanviData.Logica.h"

#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <QStringList>

QString FormataDataDDMMAAAA(const QDate& parData)
{
    return parData.isValid() ? parData.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate DataDeTextEscrit(const QString& parText, const QDate& parAvui)
{
    if (parText.trimmed().isEmpty())
        return parAvui;
    // TexteAData can refuse a text by raising EConvertError or by returning an invalid date; both
    // end in parAvui.
    try {
        const QDate data = TexteAData(parText);
        return data.isValid() ? data : parAvui;
    } catch (const EConvertError&) {
        return parAvui;
    }
}

QString TitolMes(const QDate& parData, int parIdioma)
{
    static const QStringList castella = {
        QStringLiteral("enero"), QStringLiteral("febrero"), QStringLiteral("marzo"), QStringLiteral("abril"),
        QStringLiteral("mayo"), QStringLiteral("junio"), QStringLiteral("julio"), QStringLiteral("agosto"),
        QStringLiteral("septiembre"), QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    static const QStringList catala = {
        QStringLiteral("gener"), QStringLiteral("febrer"), QStringLiteral("març"), QStringLiteral("abril"),
        QStringLiteral("maig"), QStringLiteral("juny"), QStringLiteral("juliol"), QStringLiteral("agost"),
        QStringLiteral("setembre"), QStringLiteral("octubre"), QStringLiteral("novembre"), QStringLiteral("desembre")};
    const QStringList& noms = parIdioma == 2 ? catala : castella;
    // Months count from 1 and the lists from 0. The date must be valid: an invalid one has month
    // 0, which would index -1.
    return noms[parData.month() - 1] + QStringLiteral(" de ") + QString::number(parData.year());
}

void AcceptaDataTreball(tM72GLOB& parGlob, const QDate& parData)
{
    // The date is set before the hook runs, so a hook that reads it finds the new one.
    parGlob.PosaDataUsuari(QDateTime(parData, QTime(0, 0)));
    if (parGlob.OnSetDataPrograma)
        parGlob.OnSetDataPrograma();
}
