#pragma once

// The designer's private clipboard format "LL.M72.FMT": a component text stream of one band,
// "object tLLBanda", one complete object text per copied item, "end", lines ended by CR LF.
// Pasting reads it with the document reader (its allow-list and limits) into a scratch band
// and moves the items into the target band: the target keeps its own properties.

#include <QByteArray>
#include <QList>
#include <QString>

class tLLBanda;
class tLLComponent;
class tLLfItem;

// The name the format is registered under.
extern const QString kFormatClipboardDisseny;

// The text of the items in their order; items that are bands are left out.
QByteArray TexteClipboardItems(const QList<const tLLfItem*>& parItems);

// Reads a clipboard text and appends its items to the band, keeping their stored positions;
// the items added, in order. Nothing is added, and parError says why, when the text is not
// a band's stream or cannot be read.
QList<tLLfItem*> LlegeixClipboardItems(const QByteArray& parText, tLLBanda& parBanda, QString* parError = nullptr);
