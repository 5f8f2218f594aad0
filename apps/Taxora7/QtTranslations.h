#pragma once

// Qt's own dialogs (file chooser, button boxes, print dialogs) speak the user's language:
// Qt's Spanish or Catalan catalogue from the system's Qt translations.

// Language 2 is Catalan, any other Spanish; a second call replaces the catalogue, or keeps it when
// it is the same one. False when the catalogue is not installed (Qt's dialogs then stay in English).
bool InstallaTraduccionsQt(int parIdioma);
