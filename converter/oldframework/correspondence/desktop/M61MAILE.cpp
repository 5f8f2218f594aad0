// TM61MAILEF, the correspondence window: frame, creation, layout and closing (unit M61MAILE).

#include "M61MAILE.h"

// Starts null and is not assigned in this unit, so a user of the global must test it first.
TM61MAILEF* M61MAILEF = nullptr;
bool TM61MAILEF::Omplint = false;
// The three hooks start empty, and calling an empty std::function throws std::bad_function_call,
// so each must be assigned or tested before it is called.
std::function<QWidget*(TM61MAILEF&, QWidget*)> TM61MAILEF::OnCreaPreviewSpool;
std::function<void(TM61MAILEF&, QWidget*)> TM61MAILEF::OnMostraRegistrePreview;
std::function<void(TM61MAILEF&, bool, const QString&)> TM61MAILEF::OnLlistatSpool;

TM61MAILEF::TM61MAILEF(QWidget* parPare) : TM61MantGF(parPare) {}
TM61MAILEF::~TM61MAILEF() = default;

// The event handlers pass straight on to TM61MantGF, so the base window's own handling stays in
// force; eventFilter also returns the base's answer, which decides whether the event is stopped.
void TM61MAILEF::resizeEvent(QResizeEvent* event) { TM61MantGF::resizeEvent(event); }
void TM61MAILEF::closeEvent(QCloseEvent* event) { TM61MantGF::closeEvent(event); }
void TM61MAILEF::keyPressEvent(QKeyEvent* event) { TM61MantGF::keyPressEvent(event); }
bool TM61MAILEF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return TM61MantGF::eventFilter(parObjecte, parEvent); }
void TM61MAILEF::wheelEvent(QWheelEvent* event) { TM61MantGF::wheelEvent(event); }
void TM61MAILEF::showEvent(QShowEvent* event) { TM61MantGF::showEvent(event); }
