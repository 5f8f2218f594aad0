#pragma once

// The old keyboard macros, programmable keys and function-key hook put into the framework's hooks.

// Called by the framework's start-up routine once its global module exists, and by its
// finalisation before the module is freed.
void InstallaMacrosAntics();
void TreuMacrosAntics();
