#include "SiiVersionColumns.h"

#include "DbConnection.h"
#include "SII.Processos.Envio.h"

#include <QDate>
#include <QStringList>

namespace {

const QString cPeriodeIVA = QStringLiteral("R_PER_IVA");

QString DosDigitsMes(const QDate& parData)
{
    return parData.isValid() ? QStringLiteral("%1").arg(parData.month(), 2, 10, QLatin1Char('0')) : QString();
}

}  // namespace

bool TaulaSIITeCamp(DbConnection& parConnexio, const QString& parTaula, const QString& parCamp)
{
    return CampsTaulaSII(parConnexio, parTaula)(parCamp);
}

std::function<bool(const QString& parCamp)> CampsTaulaSII(DbConnection& parConnexio, const QString& parTaula)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + parTaula + QStringLiteral(" WHERE 1=0"));
    QStringList camps;
    for (int i = 0; i < query->FieldCount(); ++i)
        camps << query->FieldName(i);
    return [camps](const QString& parCamp) { return camps.contains(parCamp, Qt::CaseInsensitive); };
}

QString TextCampVersio11(const tSIICursor& parRegistre, const QString& parCamp)
{
    return parRegistre.TeCamp(parCamp) ? parRegistre.Text(parCamp) : QString();
}

QString PeriodeIVARegistreSII(const tSIICursor& parRegistre, bool parRebuda)
{
    if (parRegistre.TeCamp(cPeriodeIVA))
        return parRegistre.Retallat(cPeriodeIVA);
    if (parRebuda)
        return DosDigitsMes(parRegistre.Data(QStringLiteral("R_FECH_CON")));
    const QDate operacio = parRegistre.Data(QStringLiteral("R_FECH_OPE"));
    return DosDigitsMes(operacio.isValid() && operacio.year() > 1899 ? operacio
                                                                      : parRegistre.Data(QStringLiteral("R_FECH_FAC")));
}

QString ExpressioPeriodeIVASII(DbConnection& parConnexio, const QString& parTaula, const QString& parAlies,
                               bool parRebuda)
{
    if (TaulaSIITeCamp(parConnexio, parTaula, cPeriodeIVA))
        return parAlies + u'.' + cPeriodeIVA;
    const QString data = parRebuda ? parAlies + QStringLiteral(".R_FECH_CON")
                                   : QStringLiteral("COALESCE(%1.R_FECH_OPE, %1.R_FECH_FAC)").arg(parAlies);
    return QStringLiteral("LPAD(TRIM(CAST(EXTRACT(MONTH FROM %1) AS CHAR(2))),2,'0')").arg(data);
}
