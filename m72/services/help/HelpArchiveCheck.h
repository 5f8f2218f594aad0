#pragma once

// What libchm trusts of a compiled help archive, checked before it opens one: the file and
// directory headers, the directory's listing chunks, and the two objects that describe the
// compressed section (its control data and reset table), which must lie in the uncompressed
// section with the values a compiler writes. libchm allocates and divides by these values.

#include <QByteArray>

// True when the archive's bytes hold sound headers, listing and compressed-section objects.
bool ArxiuAjudaSa(const QByteArray& parArxiu);
