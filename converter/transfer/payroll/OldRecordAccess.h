#pragma once

// Small readers of the old payroll tables' current record and a kept table place, shared by the
// sick-leave and model 190 routines.

#include "M61TAULA.h"
#include "Money.h"
#include "OldUtilities.h"

#include <QString>

inline QString TextCampPY(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldByName(parCamp).AsString();
}

inline qint64 EnterCampPY(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldByName(parCamp).AsInteger();
}

inline Money ImportCampPY(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldByName(parCamp).AsMoney();
}

// 0 for an empty date.
inline m61::TDateTime DataCampPY(TM61Taula& parTaula, const QString& parCamp)
{
    return m61::DataADies(parTaula.FieldByName(parCamp).AsDate());
}

// Where a table stood (its index and record), put back without scroll events.
class tPosicioTaulaPY {
public:
    explicit tPosicioTaulaPY(TM61Taula& parTaula)
        : fTaula(parTaula), fIndex(parTaula.IndexName()), fPosicio(parTaula.DonaPosicio())
    {
    }
    void Restaura()
    {
        if (fTaula.IndexName() != fIndex)
            fTaula.SetIndexName(fIndex);
        fTaula.RestauraPosicio(fPosicio);
    }

private:
    TM61Taula& fTaula;
    QString fIndex;
    TPosicioTaula fPosicio;
};
