#pragma once

// Text-mode printing's character conversion: with "/MODOTEXTOOEM" every piece of a text line
// goes from the Windows character set to the DOS code page of the line printer.

#include <QString>
#include <QVariant>

namespace m61 {

// The same text, of the same length, with the Spanish and Catalan letters and marks of the
// old engine's table replaced by their DOS codes (each carried as the character of that
// code); capital accented vowels and the capital C with cedilla lose their accent. Every
// other character stays.
QString ConverteixAOEM(const QString& parText);

// True when the value holds a text.
bool EsVariantText(const QVariant& parValor);

}  // namespace m61
