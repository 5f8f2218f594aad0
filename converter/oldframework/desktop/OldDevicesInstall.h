#pragma once

// The old on-screen keyboard and point-of-sale devices put into the framework's hooks.

// Called by the framework's start-up routine once its global module exists, and by its
// finalisation before the module is freed.
void InstallaDispositiusAntics();
void TreuDispositiusAntics();
