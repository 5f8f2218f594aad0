#pragma once

// The 2017 edition of the tax program: the same program for the tax year 2017, which serves that
// year only, reads its files from the edition folder "NN2017" and keeps its company databases at
// the data version "17.B177".

#include "ProgramSetup.h"

#include <QString>

namespace ed2017 {

inline const QString cRevisioProgramaAny2017 = QStringLiteral("2017");

// The edition's values, and what it installs with them: the 2017 company schema and upgrade
// chain, its kinds of later declaration and its payees' subkeys. Its own windows are left to the
// caller.
tTXEdicioPrograma DonaEdicioPrograma2017();

}  // namespace ed2017
