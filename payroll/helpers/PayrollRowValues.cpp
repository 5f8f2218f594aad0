#include "PayrollRowValues.h"

#include <QDateTime>

QString TexteCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    const QVariant valor = parFila.Valor(parCamp);
    return valor.isNull() ? QString() : valor.toString();
}

int EnterCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    const QVariant valor = parFila.Valor(parCamp);
    if (valor.isNull())
        return 0;
    if (valor.typeId() == QMetaType::QString)
        return valor.toString().trimmed().toInt();
    // Quantities of currency fields (S_CANTn) are read as whole numbers, halves away from zero.
    if (valor.userType() == qMetaTypeId<Money>())
        return int(valor.value<Money>().roundedTo(0).units() / Money::UnitsPerWhole);
    return valor.toInt();
}

Money MonedaCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    const QVariant valor = parFila.Valor(parCamp);
    return valor.isNull() ? Money() : Money::fromVariant(valor);
}

QDate DataCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    const QVariant valor = parFila.Valor(parCamp);
    if (valor.isNull())
        return {};
    const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
    if (!data.isValid() || data == QDate(1899, 12, 30))
        return {};
    return data;
}

QString CampNumeratPY(const char* parPrefix, int parN)
{
    return QLatin1String(parPrefix) + QString::number(parN);
}
