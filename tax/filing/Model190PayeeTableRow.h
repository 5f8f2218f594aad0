#pragma once

// A row of model 190's payee table (TX190A) read as the payroll layout's payee row made from
// it would read, each field made from its columns when the record builder asks for it.

#include "PY.Calcul190.h"

#include <memory>

class PerceptorDeTaula190 : public Model190PayeeRow {
public:
    // For the rows that share parTaula's index of names; parNIFDeclarant: the declarant's NIF,
    // which every payee row carries.
    static std::unique_ptr<PerceptorDeTaula190> Crea(const tTXNomsFila* parTaula, const QString& parNIFDeclarant);

    // Whether every amount paid and withheld is zero: such a payee is not filed.
    virtual bool TotZero(const tTXFilaTelematic& parFila) const = 0;
    // The row the fields are read from until the next, kept by the caller.
    virtual void Posa(const tTXFilaTelematic& parFila) = 0;
};
