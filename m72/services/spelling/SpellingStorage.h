#pragma once

// Where a user's spelling lives: the configuration document "M72SPEL" and one user dictionary
// "M72SPEL" + language number per language, rows of CONFIG in the common program database for
// the user's code (the main thread's context).

#include "SpellingEngine.h"

// The user's stored configuration applied to the checker; false (checker untouched) when there
// is none or it is not one to apply.
bool CarregaConfiguracioUsuari(tM72MotorOrtografic& parMotor, const QString& parUsuari);
// Raises the engine's errors.
void GravaConfiguracioUsuari(const tM72MotorOrtografic& parMotor, const QString& parUsuari);
// The user's dictionary of its language loaded from its row; a missing row or a block that
// does not load leaves it empty.
void CarregaDiccionariUsuari(tM72DiccionariUsuari& parDiccionari, const QString& parUsuari);
// Raises the engine's errors.
void GravaDiccionariUsuari(const tM72DiccionariUsuari& parDiccionari, const QString& parUsuari);
// A user dictionary of the language whose load and save go to the user's rows.
std::unique_ptr<tM72DiccionariUsuari> NouDiccionariUsuari(int parNumIdioma, const QString& parUsuari);
