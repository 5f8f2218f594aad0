/*
 * Holds the help hint window in a QPointer, which turns null by itself when the window is
 * destroyed elsewhere, so AlliberaHint can be called at any time.
 */
#include "HelpHintWindow.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> gFinestraHintAjuda;

}  // namespace

void RegistraHintAjuda(QWidget* parFinestra)
{
    // Registering the same window again must not free it.
    if (gFinestraHintAjuda != parFinestra)
        AlliberaHint();
    gFinestraHintAjuda = parFinestra;
}

QWidget* FinestraHintAjuda()
{
    return gFinestraHintAjuda;
}

void AlliberaHint()
{
    delete gFinestraHintAjuda.data();
}

bool HiHaHint()
{
    return gFinestraHintAjuda != nullptr;
}
