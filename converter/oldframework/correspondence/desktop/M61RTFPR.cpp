// M61RTFPR: the old RTF merge questions window TM61RTFPRF and DemanaPreguntesFusio.

#include "M61RTFPR.h"

#include "RichTextControl.h"

// Null until some other unit assigns it; the constructor below does not.
TM61RTFPRF* M61RTFPRF = nullptr;

TM61RTFPRF::TM61RTFPRF(QWidget* parPare) : QDialog(parPare) {}
TM61RTFPRF::~TM61RTFPRF() = default;
void TM61RTFPRF::CarregaText(const TM61WPRichText&) {}
QList<QString> TM61RTFPRF::TextosPreguntes() const { return {}; }
void TM61RTFPRF::SeleccionaPreguntaActual() {}
void TM61RTFPRF::BotoSalirClick() {}
void TM61RTFPRF::showEvent(QShowEvent* parEvent) { QDialog::showEvent(parEvent); }
// QDialog closes on Escape through reject(), so that key must keep reaching the base.
void TM61RTFPRF::keyPressEvent(QKeyEvent* parEvent) { QDialog::keyPressEvent(parEvent); }
bool TM61RTFPRF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return QDialog::eventFilter(parObjecte, parEvent); }
void TM61RTFPRF::changeEvent(QEvent* parEvent) { QDialog::changeEvent(parEvent); }
void TM61RTFPRF::FormCreate() {}

// Answers true and leaves the document untouched, so a caller that stops on false carries on with
// the text it already had.
bool DemanaPreguntesFusio(TM61WPRichText&) { return true; }
