#pragma once

// The old shell's help glue: a help request with the call shape of the platform's HTML Help
// (window, file, command, data) goes to the old framework's own help viewer, docked or floating
// by the window that is active; and the small-screen scaling of the log-in's layouts. The
// shell's start-up makes it the help of F1, of the F1 buttons and of the viewer's links.

#include "HelpRouting.h"

#include <QString>

class QWidget;
class TM61HELP3F;

// Command 15 shows the topic of the context parDada; any other command (18, close all, too)
// does nothing. Always 0.
int MostraAjudaContext(QWidget* parFinestra, const QString& parFitxer, int parComanda, qintptr parDada);
// parValor scaled from a 480-pixel-high design to the primary screen.
int EscalaAlcadaPantalla(int parValor);
// The viewer the last request showed (none before one).
TM61HELP3F* DarrerVisorAjuda();

// Sets the framework's help hooks (F1, the F1 buttons, the viewer's links to other pages) to
// the routing; and back to none.
void InstallaAjudaShell();
void TreuAjudaShell();
