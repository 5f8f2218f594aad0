#pragma once

// The return windows by model: each model group registers how its window opens, so that the
// tax program's menus, hints and links open a return window by its model code.

#include "WindowOpening.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

struct tTXFinestraDeclaracio {
    int Operacio = 0;                  // the window's operation number (its access right)
    std::function<QWidget*()> Obre;    // opens or brings the window forward; answers it
};

void RegistraFinestraDeclaracio(const QString& parModel, const tTXFinestraDeclaracio& parFinestra);
// The model has no window any more (an edition that has not got its own yet); before the main
// window connects the menus.
void TreuFinestraDeclaracio(const QString& parModel);
// The models with a registered window, in code order.
QStringList ModelsAmbFinestraDeclaracio();
// 0 when the model has no window.
int OperacioFinestraDeclaracio(const QString& parModel);
// Opens the model's window; none when the model has no window.
QWidget* ObreFinestraDeclaracio(const QString& parModel);

// Registers the model's window kept in parOberta: opened (or brought forward) with its operation
// number as an MDI child, without options.
template <class tFinestra>
void RegistraFinestraDeclaracioMDI(const QString& parModel, int parOperacio, QPointer<tFinestra>& parOberta)
{
    RegistraFinestraDeclaracio(parModel, {parOperacio, [parOperacio, &parOberta]() -> QWidget* {
                                              ObreFinestraMDISimple(parOberta, parOperacio);
                                              return parOberta.data();
                                          }});
}
