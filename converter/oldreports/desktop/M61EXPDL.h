#pragma once

// M61EXPDL: TM61ExportDialog, the file save dialog of exports with a panel below the file type
// for the page interval (all pages, or from .. to ..), enabled for one file type only.

#include <QObject>
#include <QString>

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

// The interval a dialog may close with.
bool IntervalExportacioValid(int parPagIni, int parPagFin, int parMaxPag);
