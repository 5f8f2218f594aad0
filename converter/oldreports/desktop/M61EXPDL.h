#pragma once

// M61EXPDL: TM61ExportDialog, the file save dialog of exports with a panel below the file type
// for the page interval (all pages, or from .. to ..), enabled for one file type only; and
// TM61EXPDLF, the window that asks the page interval before pages are sent by correspondence.

#include "M61TRAR.h"

#include <QObject>
#include <QString>

#include <functional>

#include <climits>

class QFileDialog;
class QWidget;

// Options of the save dialog the callers set.
enum TM61OpcionsExportDialog { ofHideReadOnly = 1, ofPathMustExist = 2, ofNoReadOnlyReturn = 4, ofOverwritePrompt = 8 };

class TM61ExportDialog : public QObject {
    Q_OBJECT
public:
    explicit TM61ExportDialog(QObject* parPare = nullptr);

    // "Texto (*.txt)|*.txt|..." pairs of description and pattern.
    QString Filter;
    int FilterIndex = 1;  // 1-based
    QString FileName;
    QString Title;
    QString InitialDir;
    int Options = 0;

    bool MostrarSeleccio = false;
    int FilterIndexPDF = 0;
    int SeleccioIndex = 0;  // 0 all pages, 1 interval
    int PagIni = 1;
    int PagFin = INT_MAX;
    int MaxPag = INT_MAX;

    // Shows the dialog; on acceptance FileName, FilterIndex, SeleccioIndex, PagIni and PagFin are
    // read back. The dialog closes only with a valid interval (first <= last <= MaxPag).
    bool Execute(QWidget* parPare = nullptr);
};

class QLabel;
class TM61Edit;
class TM61Marc;
class TM61RadioGroup;

// The process-wide request to ask the page interval before a fax or mail export; the window's
// Cancel clears it, and so does the export that asked.
extern bool DemanaInterval;

class TM61EXPDLF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61EXPDLF(QWidget* parPare = nullptr);

    TM61Marc* Marc;
    TM61RadioGroup* Intervalo;  // 0 "Todo", 1 "Páginas"
    QWidget* PanellPagines;
    QLabel* LPaginaInicial;
    QLabel* LPaginaFinal;
    TM61Edit* PaginaInicial;
    TM61Edit* PaginaFinal;

    // Accepted, the window hands its owner to the owner's windows: a listing window that asked
    // for the interval is done too. Set by the listing windows' start-up.
    static std::function<void(QWidget* parPropietari)> OnAcceptaPropietari;

    // Set by the caller before showing.
    bool PosicionaRelatiu = false;
    int NombrePagines = 1;

    // The page edits follow the choice of "Páginas".
    void IntervaloClick();
    // Closes accepted only with first <= last <= NombrePagines (the focus goes to the edit at fault).
    void AceptarClick();
    void CancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
};
