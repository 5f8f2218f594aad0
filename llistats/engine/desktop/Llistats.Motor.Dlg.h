#pragma once

// The report engine's two dialogs: its message box (the framework's box, with the engine's
// button set, where help takes a slot and only the default button gets the focus), and the
// export save dialog with a page-range panel under the file-type list, for PDF.

#include "MessageBox.h"
#include "ReportDialogRules.h"

#include <QFileDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

class TLlistatsDLGF : public TM72DLGF {
    Q_OBJECT
public:
    explicit TLlistatsDLGF(QWidget* parent = nullptr);

    void PreparaLlistats(const QString& parText, tM72TipusMissatge parTipus, tLLBotonsDlg parBotons,
                         tLLBotoDefecteDlg parDefecte, const QString& parCaption, int parHelpContext);
    // The button that takes the focus when shown; none when the default one is not shown.
    tM72BotoLlarg* BotoEnfocat() const { return fEnfocat; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    tM72BotoLlarg* fEnfocat = nullptr;
};

// Shows the language text parTextNum (caption parCaptionNum) and answers the pressed button's
// result (mr::...). Centred on the main window, or on the screen when it is hidden or missing.
int MostraDialegLlistats(int parTextNum, tM72TipusMissatge parTipus, tLLBotonsDlg parBotons,
                         tLLBotoDefecteDlg parDefecte, int parCaptionNum, int parHelpContext);

class tLLExportDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit tLLExportDialog(QWidget* parOwner = nullptr);

    bool MostrarSeleccio = false;
    int FilterIndexPDF = 1;  // 1-based position of the PDF entry in the file-type list
    int SeleccioIndex = 0;   // 0 all pages, 1 a range (in and out)
    int PagIni = 1;
    int PagFin = 1;
    int MaxPag = 2147483647;

    // Runs the dialog; true when the user chose a file.
    bool Execute();

    // The panel's controls, for the window's tests.
    QWidget* FPanel = nullptr;
    QLabel* FLabel = nullptr;
    QRadioButton* FRadioTot = nullptr;
    QRadioButton* FRadioPag = nullptr;
    QLabel* FLabelPagIni = nullptr;
    QLineEdit* FEditPagIni = nullptr;
    QLabel* FLabelPagFin = nullptr;
    QLineEdit* FEditPagFin = nullptr;

public slots:
    void accept() override;

private:
    void actualitzaPanell();
    int indexFiltre() const;
};
