#pragma once

// The values a new user starts with, written into the users-table record the caller has just
// appended (it never posts). The identity and folder fields are the caller's.

#include <QString>

#include <cstdint>

class TM61Taula;

// Writes a new user's settings into the table's current record. A field the table lacks
// raises the table layer's error (the callers catch it).
void PosaValorsInicialsUsuari(TM61Taula& parTaula);

// A colour as the users file keeps it: 8 upper-case hexadecimal digits, system colours (the
// framework's negative values) with their flag byte: -8 gives "80000008".
QString CodificaColorUsuari(std::int32_t parColor);
