/*
 * Registers an exit handler that tests the X11 connection and, only if it has failed, passes the
 * exit code to AcabaSenseBucle.
 */
#include "LostDisplay.h"

#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <stdlib.h>

namespace {

bool pantallaPerduda()
{
    // At main's own end the application has gone already.
    auto* aplicacio = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!aplicacio)
        return false;
    // Null when Qt runs on another platform, which counts as not lost.
    auto* x11 = aplicacio->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

void alFinal(const int parCodi, void*)
{
    if (pantallaPerduda())
        AcabaSenseBucle(parCodi);
}

}  // namespace

void InstallaFinalPerduaPantalla()
{
    static bool installat = false;
    if (installat)
        return;
    // on_exit, unlike atexit, hands the handler the exit code.
    installat = true;
    ::on_exit(alFinal, nullptr);
}
