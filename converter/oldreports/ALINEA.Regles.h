#pragma once

// The widget-free half of the designer's alignment palette (TFAlineacions): the nine commands
// over the selected items, in selection order, through the items' twips setters. Lining up,
// sizing and text lines take the first selected item as reference; spreading hands whole
// millimetres of the gaps out between the first and the last item from the left; the format
// copy gives every label and formula the first one's font, colour and transparency and keeps
// each size.

#include <QList>

#include <functional>

class TItemInforme;

enum class TComandaAlineacio {
    Esquerra,   // align left edges
    Dreta,      // align right edges
    AlAmple,    // same width
    ADalt,      // align top edges
    ABaix,      // align bottom edges
    AlAlt,      // same height
    ReparHor,   // spread horizontally
    AlText,     // align first text lines
    AlFormat,   // copy format
};

// The text offset of an item, in twips: what is added to its TTop to reach its first text
// line (0 for an item that is not windowed).
using TDesplacamentText = std::function<qint32(const TItemInforme&)>;
// Re-attaches the selection frame of entry i to its own item (the frame follows it).
using TReenganxaMarc = std::function<void(int)>;

// Applies a command to the items (selection order). An empty selection does nothing; an
// exception of an item setter ends the command, what was changed before staying.
void AplicaComandaAlineacio(TComandaAlineacio parComanda, const QList<TItemInforme*>& parItems,
                            const TDesplacamentText& parDesplacamentText, const TReenganxaMarc& parReenganxa);

// The new lefts of a horizontal spread, by position in the selection (items that stay keep
// theirs): the gaps' whole millimetres shared out, the remainder one 56-twip step for each of
// the first gaps.
QList<qint32> EsquerresRepartiment(const QList<TItemInforme*>& parItems);

// The twips offset of a first text line whose font ascent is parAscentPixels screen pixels:
// the line lies that far below the top (y grows upward, so the offset is negative).
qint32 DesplacamentTextAscent(int parAscentPixels);
