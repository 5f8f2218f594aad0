#pragma once

// The old company whose tax data fill a model 200 declaration, chosen in the old framework's
// search window over the old companies table (code by its first tag, name by its second): the
// declaration's company code is the text sought first, the comments field is shown below the list
// and the declaration's company name is the window's tooltip.

#include <QString>

class TM61Taula;

// Positions parTXEMP on the company the user accepts; false when the window was cancelled.
bool TriaEmpresaM61(TM61Taula& parTXEMP, const QString& parCodi, const QString& parNom);
