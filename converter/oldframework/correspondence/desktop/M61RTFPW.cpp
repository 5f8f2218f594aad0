/*
 * Defines the preview of an RTF document: a dialog wrapper, the widget for the pages and the
 * preview window. The window receives the document, the merge and the graphic from its caller and
 * leaves its events to QDialog.
 */
#include "M61RTFPW.h"

#include "RichTextControl.h"

bool PreviewRTFObert = false;

TM61RTFPWDLG::TM61RTFPWDLG(QObject* parPare) : QObject(parPare) {}

TM61RTFPWDLG::~TM61RTFPWDLG() = default;

int TM61RTFPWDLG::Execute()
{
    return 0;
}

// Complete before the constructor and destructor below, which may need its full definition.
struct TM61VistaPaginesRTF::Pagines {};

TM61VistaPaginesRTF::TM61VistaPaginesRTF(QWidget* parPare) : QWidget(parPare) {}

TM61VistaPaginesRTF::~TM61VistaPaginesRTF() = default;

void TM61VistaPaginesRTF::paintEvent(QPaintEvent*) {}

// An empty handler leaves the mouse event accepted, so the click does not pass on to the parent
// widget.
void TM61VistaPaginesRTF::mousePressEvent(QMouseEvent*) {}

void TM61VistaPaginesRTF::mouseDoubleClickEvent(QMouseEvent*) {}

// The document is kept by address, not copied, so it must outlive this window.
TM61RTFPWF::TM61RTFPWF(TM61WPRichText& parDocument, tRTFMerge* parFusio, TGraficRTF* parGrafic, QWidget* parPare)
    : QDialog(parPare), Grafic(parGrafic), Fusio(parFusio), Document(&parDocument)
{
}

TM61RTFPWF::~TM61RTFPWF() = default;

void TM61RTFPWF::keyPressEvent(QKeyEvent* parEvent)
{
    QDialog::keyPressEvent(parEvent);
}

void TM61RTFPWF::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
}

void TM61RTFPWF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
}

void TM61RTFPWF::closeEvent(QCloseEvent* parEvent)
{
    QDialog::closeEvent(parEvent);
}
