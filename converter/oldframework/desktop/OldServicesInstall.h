#pragma once

// The old framework's folder tree, drive combo, CD burner, printer set-up, calculator and access levels window put into the framework's hooks.

// Called by the framework's start-up routine once its global module exists, and by its
// finalisation before the module is freed.
void InstallaServeisAntics();
void TreuServeisAntics();
