#pragma once

// The content of a stored attachment: the whole file as one zlib stream (zlib header, deflate
// at the default level, 32 KB window, Adler-32 trailer), as the attachments tables keep it.

#include <QByteArray>
#include <QIODevice>

// The file compressed into one zlib stream; an empty file gives the stream of no bytes.
QByteArray ComprimeixAnnex(const QByteArray& parFitxer);
// The stored stream inflated into parFitxer; false (parFitxer holding what came out before
// the fault) when it is not a whole, sound zlib stream.
bool DescomprimeixAnnex(const QByteArray& parAnnex, QByteArray& parFitxer);
// The same, stopping once more than parMaxim bytes came out (false then, parFitxer cleared): a
// stored file that inflates past a bound is refused without holding it.
bool DescomprimeixAnnex(const QByteArray& parAnnex, QByteArray& parFitxer, qint64 parMaxim);
// The same written to a device as it inflates; false when the stream is damaged or the device
// refused a write.
bool DescomprimeixAnnex(const QByteArray& parAnnex, QIODevice& parSortida);
