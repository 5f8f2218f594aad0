#pragma once

// What the targets share: the input as a file of a private folder (the readers that open a path),
// and the Qt application the text layer's documents need.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The bytes written to a file of that name in the process's own temporary folder; its path.
QString FitxerFuzz(const QString& parNom, const uint8_t* parDades, size_t parMida);
// A (headless) application object, made at the first call.
void AsseguraAplicacioFuzz();
