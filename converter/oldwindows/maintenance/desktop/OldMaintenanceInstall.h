#pragma once

// The old maintenance windows (extra fields, data-file folders, attachments) put into the framework's hooks.

// Called by the framework's start-up routine once its global module exists, and by its
// finalisation before the module is freed.
void InstallaMantenimentAntic();
void TreuMantenimentAntic();
