#pragma once

// The rule of the dialog in which a user without a password chooses his first one: typed twice,
// both the same, not empty.

#include <QString>

enum class tM72ValidacioClauNova { Acceptada, Buida, Diferents };

tM72ValidacioClauNova ValidaClauNova(const QString& parClau, const QString& parRepeticio);
