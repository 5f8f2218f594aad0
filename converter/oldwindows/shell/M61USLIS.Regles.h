#pragma once

// The rules of the user selection list (TM61USLISF) that need no window: a row's mark from the
// users' instance markers, the arrow keys that skip marked rows, and whether the change to the
// chosen user asks for a password.

#include <QString>
#include <QStringList>

// "A" in the program, "a" in it at the last test and waiting for the next, "-" with a marker
// and waiting, empty when not in the program.
// The mark before a test: with a marker table "a" when it was non-blank and not "-", else "-";
// without one empty.
QString MarcaAbansTest(const QString& parMarca, bool parTeMarcador);
// A row to test: mark "a" or "-".
bool CalTestUsuari(const QString& parMarca);

// The row the arrow moves to: the nearest row above (parAmunt) or below whose mark is empty,
// the title row 0 excluded; parFila when there is none.
int FilaSeguentSenseMarca(const QStringList& parMarques, int parFila, bool parAmunt);

// Whether the log-in of the chosen user asks for the password: yes when the user does not
// exist; no when the user's password is empty; else no only when it equals the current user's
// (both unscrambled and trimmed); yes when they differ or the current user is not found.
bool DemanaClauCanviUsuari(bool parExisteix, const QString& parClauTriat, bool parActualTrobat,
                           const QString& parClauActual);
