#pragma once

// Steps the converter's window tests share: the company selection answered once every row has
// its name and year.

#include "M61SGRID.h"
#include "TREMPL.h"

#include <QCoreApplication>

// The list once every row has its name and year (read one row per turn of the event loop).
inline TTRFEMPLF* LlistaEmpresesCarregada(QWidget* parModal)
{
    auto* llista = static_cast<TTRFEMPLF*>(parModal);
    for (int torn = 0; torn < 10000; ++torn) {
        bool totes = true;
        for (int fila = 1; fila < llista->GridEmp->RowCount(); ++fila)
            totes = totes && llista->FilaCarregada(fila);
        if (totes)
            break;
        QCoreApplication::processEvents();
    }
    return llista;
}
