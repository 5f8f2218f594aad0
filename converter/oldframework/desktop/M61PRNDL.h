#pragma once

// The old framework's print dialogs and printer lookups over the current printer object and
// its service: the index of a printer by its cleaned name, the module's definition applied to
// a printer object, a printer configuration copied into a printer's device mode and back,
// TM61PrintDialog (the platform's print dialog started from the caller's printer, page range
// and copies) and TM61PrinterSetupDialog (the program's printer set-up over a working copy of
// the caller's printer). Both start from the run's printer configuration
// (ConfiguracioImpressoraM61), write into it when accepted and open at the bottom right of the
// working area, or of the main form with the 1024-pixel switch.

#include "M61Impressores.h"
#include "M61PRNDL.Regles.h"
#include "M72.Defs.DialegsWindows.h"

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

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

// The printer's device name and settings; false when it has none (no printer installed).
bool DonaModeDispositiu(const tM72Printer& parImpressora, tM72ModeDispositiu& parMode, QString& parNomDispositiu);
// The configuration's device values written into a device mode. This device mode keeps no
// driver-private block, so the configuration's saved driver data are never applied.
void CopiaConfiguracioADevMode(const TW14ConfiguracioImpressora& parConfig, tM72ModeDispositiu& parMode,
                               const QString& parNomDispositiu);
// The device mode's values into the configuration, with the device name; the driver data go
// (the device mode has none). A device other than the one read last brings the definition
// that names it: the second one's when it names this printer and the first does not, else
// the first's.
void LlegeixConfiguracioImpressora(const tM72ModeDispositiu& parMode, const QString& parNomDispositiu,
                                   TW14ConfiguracioImpressora& parConfig);
// The device mode's values applied to the printer object's current printer.
void AplicaModeDispositiu(tM72Printer& parImpressora, const tM72ModeDispositiu& parMode);
// The configuration applied to the printer; false, the printer unchanged, without a device mode.
bool AplicaConfiguracioImpressora(const TW14ConfiguracioImpressora& parConfig, tM72Printer& parImpressora);
// Moves a print dialog to its place (no resizing).
void PosicionaDialeg(QWidget* parFinestra);

enum class TM61PrintRange { prAllPages, prSelection, prPageNums };
// The options are the current print dialog's (poPrintToFile 1 ... poDisablePrintToFile 32).
using TM61PrintDialogOption = tM72OpcioDialegImpressio;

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

    // Shows the dialog, the printer set from the run's configuration; on OK the printer,
    // copies, collation, range and pages are read back and the configuration takes the
    // printer's settings.
    bool Execute();
};

class TM61PrinterSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit TM61PrinterSetupDialog(QObject* parPare = nullptr);

    // The printer the dialog works on, set by the caller; it changes only when the user accepts.
    tM72Printer* Impressora = nullptr;
    // The paper source to preselect; -1 the configuration's own.
    int Safata = -1;
    // Run inside the dialog's own loop once it shows.
    std::function<void(QWidget* Dialeg)> OnShow;

    // False at once for a printer without device mode. The dialog starts from the run's
    // configuration; on OK the printer takes the choice and the configuration its settings,
    // with the paper length and width of the page as printed (across a landscape page the
    // length). Cancelled, printer and configuration stay as they were.
    bool Execute();
};
