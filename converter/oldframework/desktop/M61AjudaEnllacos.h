#pragma once

// The go-there help links ("#?tagmenu=M&tagfinestra=W&tagsheet=S&tagfocus=F#" or with
// "&tagclick=C") as the old windows answer them: the numbers a link names, and the move to a
// window's page, control or two-line button by their Tags.

#include <QString>

class QEvent;
class QWidget;

// The message a help link is posted to a window with (its parameter points at the link).
constexpr int kMissatgeEnllacAjuda = 2308;

// The link's value number parPart: 0 menu tag, 1 window tag, 2 page tag, 3 focus tag, 4 click
// tag; 0 for a missing value and for any other number.
int DonaValorEnllacAjuda(const QString& parEnllac, int parPart);

// Brings the window to the front and, for non-zero tags, activates the page of its page
// control whose Tag is parPagina (then runs its resize handler when parAmbOnResize), focuses
// the control whose Tag is parFocus and clicks the two-line button whose Tag is parClic.
// Nothing for a null window.
void VesAControlAjuda(QWidget* parFinestra, int parPagina, int parFocus, bool parAmbOnResize, int parClic);

// Message 2308 as the old bases answer it: the link's page, focus and click tags.
void VesAEnllacAjuda(QWidget* parFinestra, const QString& parEnllac, bool parAmbOnResize);
// A base window's event: true when it is message 2308, which is then answered as above.
bool TractaMissatgeEnllacAjuda(QWidget* parFinestra, QEvent* event, bool parAmbOnResize);
