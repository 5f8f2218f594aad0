#pragma once

// Small tools of the engine's concept units over its caches: a cursor given back when a
// routine ends, an edit of the current row for the length of a routine, the numbered fields of
// a row (S_VUNIT1..18, C_STACR1..18...) and the engine's money ratios.

#include "PY.Calcul.h"
#include "PY.DataSet.h"
#include "PayrollRowValues.h"

#include <QByteArray>

inline bool EsPeriodePagaPY(tPeriode parPeriode) { return parPeriode >= tpExtra1 && parPeriode <= tpExtra6; }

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
    const bool propia = parDataSet->State() == dsBrowse;
    if (propia)
        parDataSet->Edit();
    parDataSet->FieldByName(parCamp).SetValue(parValor);
    if (propia)
        parDataSet->Post();
}

inline void PosaMonedaPY(tPYDataSet* parDataSet, const QString& parCamp, const Money& parImport)
{
    PosaCampPY(parDataSet, parCamp, parImport.toVariant());
}

// Field parPrefix + n of the current row (nothing without a row).
inline QString TextNumeratPY(const tPYDataSet* parDataSet, const char* parPrefix, int parN)
{
    return tPYCalcul::LlegeixText(parDataSet, CampNumeratPY(parPrefix, parN).toLatin1().constData());
}
inline Money MonedaNumeradaPY(const tPYDataSet* parDataSet, const char* parPrefix, int parN)
{
    return tPYCalcul::LlegeixMoneda(parDataSet, CampNumeratPY(parPrefix, parN).toLatin1().constData());
}
inline QDate DataNumeradaPY(const tPYDataSet* parDataSet, const char* parPrefix, int parN)
{
    return tPYCalcul::LlegeixData(parDataSet, CampNumeratPY(parPrefix, parN).toLatin1().constData());
}

// The engine's products and quotients: to the nearest ten-thousandth, ties to even.
inline Money ProductePY(const Money& parA, const Money& parB)
{
    return parA.multipliedBy(parB, MoneyRounding::HalfToEven);
}
inline Money QuocientPY(const Money& parA, const Money& parB)
{
    return parA.dividedBy(parB, MoneyRounding::HalfToEven);
}
// parImport * parPercentatge / 100, each step to the ten-thousandth.
inline Money PercentatgePY(const Money& parImport, const Money& parPercentatge)
{
    return QuocientPY(ProductePY(parImport, parPercentatge), Money(100));
}
