#pragma once

// Opens a hyperlink clicked in the old RTF windows (the editor, the RTF preview): a web address
// goes to the desktop's browser as one argument of "xdg-open" (never through a shell), a
// "mailto:" address to the old mail window shown modally with the address in it; any other
// address is left alone (rules in DocumentLinks.Regles.h).

#include <QString>

class QWidget;

// True when the link was handed on.
bool ObreEnllacDocument(const QString& parAdreca, QWidget* parPare = nullptr);
