#pragma once

// The printer set-up and print dialogs bound to a given printer object instead of the
// program's shared one. The set-up dialog (printer, paper, orientation, colour and paper
// source) works on a copy; the bound printer takes the choices only when the user accepts.
// The print dialog is the platform's, filled from the bound printer.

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

enum tM72OpcioDialegImpressio {
    poPrintToFile = 0x1,
    poPageNums = 0x2,
    poSelection = 0x4,
    poWarning = 0x8,
    poHelp = 0x10,
    poDisablePrintToFile = 0x20,
};
enum tM72RangImpressio { prAllPages, prSelection, prPageNums };

class TM72PrintDialog : public QObject {
    Q_OBJECT
public:
    explicit TM72PrintDialog(QObject* AOwner = nullptr);
    // Not owned.
    tM72Printer* Impressora = nullptr;
    bool Collate = false;
    int FromPage = 0;
    int ToPage = 0;
    int MinPage = 0;
    int MaxPage = 0;
    int Options = 0;  // tM72OpcioDialegImpressio flags
    bool PrintToFile = false;
    tM72RangImpressio PrintRange = prAllPages;
    int Copies() const { return fCopies; }
    // Also the bound printer's copies.
    void PosaCopies(int parCopies);
    // Shows the platform's print dialog over parParent, filled from the bound printer; true
    // when the user accepted. The bound printer then keeps its settings (paper source, paper)
    // unless another printer was chosen, and takes the copies, colour and orientation of the
    // answer; a file chosen instead of a printer receives the pages.
    bool Execute(QWidget* parParent = nullptr);

private:
    int fCopies = 1;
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
