#pragma once

// The mouse cursors of column ordering, kept in the screen's cursor list under the old
// numbers: -23 a click orders ascending, -24 descending, -25 back to the natural order.

#include <QCursor>

inline constexpr int kCursorOrdreAscendent = -23;
inline constexpr int kCursorOrdreDescendent = -24;
inline constexpr int kCursorOrdreNatural = -25;

// Draws the three cursors into the list; later calls keep the ones loaded.
void CarregaCursorsOrdre();
// A cursor of the list; the arrow for a number not loaded.
QCursor CursorPantalla(int parNumero);
// Whether the cursor is the one loaded under that number.
bool EsCursorPantalla(const QCursor& parCursor, int parNumero);
