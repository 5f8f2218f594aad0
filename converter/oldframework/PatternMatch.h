#pragma once

// The old search windows' pattern test, shared by the grids' search highlight. Both texts are
// compared upper-cased without accents.

#include <QString>

// "*rest": rest occurs anywhere; "_": a blank text; with "?": position by position, "?" any
// character; otherwise the text (with one blank appended) begins with the pattern.
bool CoincideixPatro(const QString& parPatro, const QString& parValor);

// The part of a matching text that the search highlight redraws, and the text before it.
struct TTrosCoincident {
    QString Prefix;
    QString Tros;
};
TTrosCoincident TrosCoincident(const QString& parPatro, const QString& parValor);
