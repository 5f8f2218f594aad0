#pragma once

// The old record search window, grid search window and question control put into the framework's hooks.

// Called by the framework's start-up routine once its global module exists, and by its
// finalisation before the module is freed.
void InstallaCerquesAntigues();
void TreuCerquesAntigues();
