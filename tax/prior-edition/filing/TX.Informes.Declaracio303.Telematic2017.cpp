/*
 * Supplies the pieces of model 303's file in which the 2017 design differs, as overrides that the
 * inherited writer calls while it builds the pages. The page 1 ending is worked out by a free
 * function from the period, a company flag and a flag of the return.
 */
#include "TX.Informes.Declaracio303.Telematic2017.h"

#include "FilingRecord.h"

namespace ed2017 {

QString IndicadorExoneracio390(const tTXFilaTelematic& parFila, const QString& parPeriode)
{
    const bool darrerPeriode = parPeriode == QLatin1String("4T") || parPeriode == QLatin1String("12");
    // E_390 wins over D_EXO_390: a company with "S" there gets "0" in "4T" even when its return
    // says "S".
    if (!darrerPeriode || parFila.Text(QStringLiteral("E_390")).trimmed().toUpper() == QLatin1String("S"))
        return QStringLiteral("0");
    // Case and padding are ignored, so " s " gives "1"; "N" and an empty field give "2".
    return parFila.Text(QStringLiteral("D_EXO_390")).trimmed().toUpper() == QLatin1String("S") ? QStringLiteral("1")
                                                                                              : QStringLiteral("2");
}

QString tTXT303::IndicadorsPagina1(const tTXFilaTelematic& parFila, const QString& parPeriode) const
{
    return IndicadorExoneracio390(parFila, parPeriode) + QString(3, u' ');
}

// The edition keeps one later return per period: only number 1 is marked.
QString tTXT303::MarcaComplementaria(const tTXFilaTelematic& parFila) const
{
    return parFila.Enter(QStringLiteral("D_NUM_DEC")) == 1 ? QStringLiteral("X") : QStringLiteral(" ");
}

QString tTXT303::FinalPagina3(const tTXFilaTelematic&) const
{
    return QString(5, u' ');
}

bool tTXT303::AmbPagina4(const tTXFilaTelematic&, const QString&) const
{
    return true;
}

}  // namespace ed2017
