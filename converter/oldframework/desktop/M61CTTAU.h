#pragma once

// M61CtrlTaules: the table controller an old window drops on its form. The framework opens
// the form's tables through it when the window is created, closes and reopens them when the
// company changes, and asks it whether they may be closed. Also the refresh of the main
// menu from the user's access rights and the revision notes (rules in M61CTTAU.Menus.h).

#include "M61CTTAU.Menus.h"

#include <QList>
#include <QObject>

#include <functional>

class QWidget;
class TM61Taula;

// A component of a form with tables of its own that the controller opens and closes with the
// form's (a maintenance bar's auxiliary table, a data grid's search table) or that takes the
// company's settings when the tables open (a money edit's decimals).
class IM61ComponentTaules {
public:
    virtual ~IM61ComponentTaules() = default;
    virtual void TaulesObertes() = 0;
    virtual void TaulesTancades() = 0;
};

class M61CtrlTaules : public QObject {
    Q_OBJECT
public:
    // The controller of the form, found by the framework by its name "M61CtrlTaules".
    explicit M61CtrlTaules(QWidget* parFormulari);

    // The form's tables in the order the form holds them; those whose Tag is above 0 are the
    // controller's (Tag 2: opened for insertion).
    QList<TM61Taula*> Taules;

    std::function<void(QObject* Sender)> OnObraTaules;
    std::function<void(QObject* Sender)> OnTancaTaules;
    std::function<bool(QObject* Sender)> OnTestTancaTaules;

    // Opens the form's tables that are not open (an error stops at that table and rises,
    // the ones opened before stay open); then its components' tables; then OnObraTaules.
    Q_INVOKABLE void ObreTaulesFormulari();
    // Closes them, then the components' tables, then OnTancaTaules. Errors rise.
    Q_INVOKABLE void TancaTaulesFormulari();
    // The answer of OnTestTancaTaules; true without one.
    Q_INVOKABLE bool ExecutaEventFormulari();

private:
    QList<IM61ComponentTaules*> Components() const;
    QWidget* fFormulari;
};

// Enables the main form's menu items from the user's rights and the revision notes; a top
// item is enabled when one of its items is. Nothing without a main form or menu.
void ActualitzaMenuRevisions();
