#pragma once

// What the core's tests share: the text of a UTF-8 literal, and the folder of the program's
// own language texts.

#include <QString>

const QString kTextsPrograma = QStringLiteral(TAXORA_TEXTS_DIR);

inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
