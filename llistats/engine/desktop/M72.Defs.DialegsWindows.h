#pragma once

// The printer set-up dialog bound to a given printer object instead of the program's shared
// one: printer, paper, orientation, colour and paper source. It works on a copy; the bound
// printer takes the choices only when the user accepts.

#include "M72.Defs.Impressores.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;

class TM72PrinterSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit TM72PrinterSetupDialog(QObject* AOwner = nullptr);
    // Not owned.
    tM72Printer* Impressora = nullptr;
    // Shows the dialog over parParent; true when the user accepted.
    bool Execute(QWidget* parParent = nullptr);
};

// The window of the set-up dialog over the working copy (shown by Execute; tests find it by
// its object name "M72ConfigImpressora").
class TM72ConfigImpressoraF : public QDialog {
    Q_OBJECT
public:
    TM72ConfigImpressoraF(tM72Printer& parCopia, QWidget* parent);

    QComboBox* ComboImpressora;
    QComboBox* ComboPaper;
    QComboBox* ComboSafata;
    QButtonGroup* GrupOrientacio;  // 0 portrait, 1 landscape
    QCheckBox* CheckColor;
    QDialogButtonBox* Botons;

private:
    // Shows what the copy holds now.
    void Mostra();
    tM72Printer& fCopia;
    bool fMostrant = false;
};
