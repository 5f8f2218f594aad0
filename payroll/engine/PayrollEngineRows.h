#pragma once

// Small tools of the units of unit values, quantities, settlement, net pay and seizure, beside
// the concept readings they share with the boxes and totals (PY.Calcul.Conceptes.h): a cursor
// given back when a routine ends, a field written in the caller's edit or one of its own, and the
// numbered dates of a row.

#include "PY.Calcul.Conceptes.h"
#include "PY.Calcul.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PayrollRowValues.h"

#include <QByteArray>

inline bool EsPeriodePagaPY(tPeriode parPeriode) { return parPeriode >= tpExtra1 && parPeriode <= tpExtra6; }

// Whether a list of the agreement's concept digits (an extra pay's, the vacation's) holds
// concept n; concepts above 9 are in no list.
inline bool TeConcepteLlistaPY(const QString& parLlista, int parN)
{
    return parN <= 9 && parLlista.contains(QChar(u'0' + parN));
}

// Keeps a dataset's position while a routine walks it; with none kept, back to its first row.
class tPosicioCachePY {
public:
    explicit tPosicioCachePY(tPYDataSet* parDataSet)
        : fDataSet(parDataSet), fMarca(parDataSet && parDataSet->Active() ? parDataSet->GetBookmark() : QByteArray())
    {
    }
    ~tPosicioCachePY()
    {
        if (!fDataSet || !fDataSet->Active())
            return;
        if (fMarca.isEmpty())
            fDataSet->First();
        else
            fDataSet->GotoBookmark(fMarca);
    }
    tPosicioCachePY(const tPosicioCachePY&) = delete;
    tPosicioCachePY& operator=(const tPosicioCachePY&) = delete;

private:
    tPYDataSet* fDataSet;
    QByteArray fMarca;
};

// Writes one field of the dataset's current row, posting it unless the row was already being
// edited.
inline void PosaCampPY(tPYDataSet* parDataSet, const QString& parCamp, const QVariant& parValor)
{
    conceptespy::EscriuFilaActual(parDataSet, [&] { parDataSet->FieldByName(parCamp).SetValue(parValor); });
}

inline void PosaCampPY(tPYDataSet* parDataSet, const char* parCamp, const QVariant& parValor)
{
    conceptespy::EscriuFilaActual(parDataSet, [&] { parDataSet->FieldByName(parCamp).SetValue(parValor); });
}

// A number or an amount takes its zero straight; any other kind as the variant 0 converts.
inline void PosaZeroCampPY(tPYCamp& parCamp)
{
    if (EsTipusEnter(parCamp.DataType()))
        parCamp.SetAsInteger(0);
    else if (parCamp.DataType() == tPYTipusCamp::Currency)
        parCamp.SetAsCurrency(Money());
    else
        parCamp.SetValue(QVariant(0));
}

// Writes zero to fields of the dataset's current row, all in one edit (the caller's or one of
// its own, posted).
template <typename... tCamps>
inline void PosaZerosPY(tPYDataSet* parDataSet, const tCamps&... parCamps)
{
    conceptespy::EscriuFilaActual(parDataSet, [&] { (PosaZeroCampPY(parDataSet->FieldByName(parCamps)), ...); });
}

// Field parPrefix + n of the current row (no date without a row).
inline QDate DataNumeradaPY(const tPYDataSet* parDataSet, const char* parPrefix, int parN)
{
    return tPYCalcul::LlegeixData(parDataSet, NomCampNumeratPY(parPrefix, parN));
}

// The working-time percentage of a worker's row: the part-time percentage parJornada, less the
// maternity reduction on a code "O" contract; without part time, 100 less the maternity
// reduction, or 0 without either.
inline Money PercentatgeJornadaPY(const tPYDataSet* parFila, const Money& parJornada)
{
    const Money maternitat = tPYCalcul::LlegeixMoneda(parFila, "T_PORCJMAT"_camp);
    if (parJornada > Money()) {
        if (TeCodiO(tFilaPYDataSet(*parFila)) && maternitat > Money())
            return tPYCalcul::AplicaPercentatge(Money(100) - maternitat, parJornada);
        return parJornada;
    }
    return maternitat > Money() ? Money(100) - maternitat : Money();
}
