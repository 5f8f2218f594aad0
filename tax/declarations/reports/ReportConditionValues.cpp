/*
 * Turns answers into values fit for a report condition. Each converter trims its input through
 * text(), checks it against a closed format or list, and throws EM72Error instead of returning a
 * doubtful value.
 */
#include "ReportConditionValues.h"

#include "M72.BD.SQL.h"
#include "M72.Defs.Errors.h"
#include "TX.Defs.VarTX.h"

#include <QDate>
#include <QRegularExpression>

namespace {

QString text(const QVariant& parValor)
{
    return parValor.isNull() ? QString() : parValor.toString().trimmed();
}

}  // namespace

bool RespostaBuida(const QVariant& parValor)
{
    return text(parValor).isEmpty();
}

int NumeroEmpresaInforme(const QVariant& parValor)
{
    // Nine digits at most keep toInt() within range (999999999 is below 2147483647); an empty
    // answer or a sign fails the match.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString valor = text(parValor);
    if (!digits.match(valor).hasMatch())
        throw EM72Error(QStringLiteral("El número de empresa «%1» no es válido.").arg(valor));
    return valor.toInt();
}

QString CodiPeriodeInforme(const QVariant& parValor)
{
    const QString valor = text(parValor).toUpper();
    // peAutomatic is treated as "no such period", so it can't be asked for by code.
    if (PeriodeDeCodi(valor) == peAutomatic)
        throw EM72Error(QStringLiteral("El período «%1» no es válido.").arg(valor));
    return valor;
}

QString ModelInforme(const QVariant& parValor)
{
    const QString valor = text(parValor);
    if (valor == QLatin1String("SII") || !ModelsDeclaracio().contains(valor))
        throw EM72Error(QStringLiteral("El modelo «%1» no es válido.").arg(valor));
    return valor;
}

QString DataInforme(const QVariant& parValor)
{
    QDate data;
    if (parValor.typeId() == QMetaType::QDate || parValor.typeId() == QMetaType::QDateTime) {
        data = parValor.toDate();
    } else {
        const QString valor = text(parValor);
        data = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid()) {
            data = QDate::fromString(valor, QStringLiteral("dd/MM/yy"));
            // Qt reads a two-digit year as 19yy: "20/10/18" gives 1918 and becomes 2018, while
            // "50" to "99" stay in the 1900s. Four-digit years are tried first and never shifted.
            if (data.isValid() && data.year() < 1950)
                data = data.addYears(100);
        }
    }
    if (!data.isValid())
        throw EM72Error(QStringLiteral("La fecha «%1» no es válida.").arg(text(parValor)));
    QString literal;
    DataATexteSQL(true, literal, data);
    return literal;
}
