// M61WPBORD: the old RTF editor's cell-border dialog and its attribute dialog.

#include "M61WPBORD.h"

#include <QTextEdit>

// Only the Qt parent is set here.
TM61MostraVoraWP::TM61MostraVoraWP(QWidget* parPare) : QWidget(parPare) {}
TM61DibuixVoraWP TM61MostraVoraWP::Dibuix() const { return {}; }
void TM61MostraVoraWP::paintEvent(QPaintEvent*) {}

// The editor is the caller's and separate from parPare, the dialog's parent; it has to stay alive
// while the dialog works on it.
TM61WPParagraphBord::TM61WPParagraphBord(QTextEdit* parEditor, QWidget* parPare) : TFPareDia(parPare), Editor(parEditor) {}
TM61WPParagraphBord::~TM61WPParagraphBord() = default;
// Returns default values, not the state of the controls.
TM61ValorsVoraWP TM61WPParagraphBord::Valors() const { return {}; }
void TM61WPParagraphBord::MostraValors(const TM61ValorsVoraWP&) {}
void TM61WPParagraphBord::LlegeixCella() {}
void TM61WPParagraphBord::AplicaCanvisClick() {}
// Accepting is left wholly to the base dialog.
void TM61WPParagraphBord::BAceptarClick() { TFPareDia::BAceptarClick(); }
void TM61WPParagraphBord::TriaColor(int, int) {}
void TM61WPParagraphBord::FormCreate() {}
void TM61WPParagraphBord::Refresca() {}

TM61WPParagraphBorderDlg::TM61WPParagraphBorderDlg(QObject* parPare) : QObject(parPare) {}
// False is the only outcome, so callers take the path for an unaccepted dialog.
bool TM61WPParagraphBorderDlg::Execute() { return false; }
