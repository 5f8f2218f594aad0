#pragma once

// The old framework's message box as its logic reaches it: the window layer installs the
// message dialog here at start-up. Kinds, button sets and results are the dialog's own
// (TM61FDLG.Regles.h).

#include "TM61FDLG.Regles.h"

#include <QString>

#include <functional>

// Shows the message dialog modally and answers its modal result.
extern std::function<int(const QString& Text, int Tipus, int Botons, int Ajuda, const QString& Titol)> OnMostraMissatge;

// Through OnMostraMissatge; without a dialog installed nothing is shown and the answer is OK.
int MostraMissatgeM61(const QString& parText, int parTipus, int parBotons, int parAjuda, const QString& parTitol);
// The same with the message and the title given by their language text numbers.
int MostraMissatgeIdiomaM61(int parText, int parTipus, int parBotons, int parAjuda, int parTitol);
