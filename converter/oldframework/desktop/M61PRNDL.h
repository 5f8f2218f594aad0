#pragma once

// The old framework's print dialog and printer lookups over the current printer object and
// its service: the index of a printer by its cleaned name, the module's definition applied to
// a printer object, and TM61PrintDialog, the platform's print dialog started from the caller's
// printer, page range and copies.

#include "M61Impressores.h"

#include <QObject>

#include <memory>

class QPrinter;
class tM72Printer;
class tM72ServeiImpressores;

// The index of the first printer whose cleaned name is the cleaned name given, or the default
// printer's when none is (or no name is given); -1 without printers.
int DonaIndexImpressora(const QString& parNom);
int DonaIndexImpressora(const QString& parNom, const tM72ServeiImpressores& parServei);

// Selects definition parDefinicio's printer on the printer object when it still exists; a
// printer that is gone leaves the selection as it was.
void LlegeixDeImpressora(int parDefinicio, tM72Printer& parImpressora);
// The same, then the printer's settings read into the configuration; a printer other than the
// one read last brings the definition that names it (the second one's, else the first).
void LlegeixDeImpressora(TW14ConfiguracioImpressora& parConfig, int parDefinicio, tM72Printer& parImpressora);

enum class TM61PrintRange { prAllPages, prSelection, prPageNums };
enum TM61PrintDialogOption {
    poPrintToFile = 1,
    poPageNums = 2,
    poSelection = 4,
    poWarning = 8,
    poHelp = 16,
    poDisablePrintToFile = 32
};

class TM61PrintDialog : public QObject {
    Q_OBJECT
public:
    explicit TM61PrintDialog(QObject* parPare = nullptr);
    ~TM61PrintDialog() override;

    // The printer the dialog works on, set by the caller.
    QPrinter* Impressora = nullptr;
    bool Collate = false;
    int Copies = 0;
    int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    int Options = 0;
    bool PrintToFile = false;
    TM61PrintRange PrintRange = TM61PrintRange::prAllPages;
    // Run inside the dialog's own loop once it shows (the window being the platform's dialog).
    std::function<void(QWidget* Dialeg)> OnShow;

    // Shows the dialog; on OK the printer, copies, collation, range and pages are read back.
    bool Execute();
};
