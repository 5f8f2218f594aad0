#pragma once

// Whole entries of a ZIP archive read into memory (the master report archives).

#include <QByteArray>
#include <QString>

#include <optional>

// The entry parEntrada of the archive parArxiu (a local path), its name compared without regard
// to case; nothing when the archive has no such entry. Raises EM72ArxiuMaster when the archive
// cannot be opened or the entry cannot be read.
std::optional<QByteArray> LlegeixEntradaArxiuZip(const QString& parArxiu, const QString& parEntrada);
