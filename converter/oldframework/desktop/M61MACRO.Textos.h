#pragma once

// The old text macros and macro descriptions over the current macro tables: a text becomes the
// key events that type it on the Spanish layout (accented vowels through the dead keys, the
// AltGr characters with Control and Alt as system keys, a final "*" as Enter; the text trimmed,
// then one final "_" removed so that a blank before it is typed), and loaded events become the
// short text of the keys they press.

#include "M61MACRO.h"

#include <optional>

// The events of a text, with a Shift press appended for each Shift key held at the end; none
// when they would be more events than a macro holds.
std::optional<EsdevenimentsMacro> EsdevenimentsTexteMacroM61(const QString& parText, bool parShiftEsquerre,
                                                             bool parShiftDret);
// The readable text of loaded events (n + 3, as CarregaFitxerMacro gives them): the recorded
// keys, an accented vowel for a dead key and its vowel, "*" for Enter, "[NAME]" for other keys;
// it ends after the key that made it longer than 200 characters; a final blank becomes "_".
QString DescripcioEsdevenimentsMacro(const EsdevenimentsMacro& parCarregats);
// The description of a macro file; empty when there is none.
QString DescripcioMacro(const QString& parNom, bool parServidor);
