#pragma once

// Switching an installation to a data server: the server's name is tested by connecting to it.
// This build has no data server engine, so no server is ever found and no settings file is
// written; the upload of the shared files to a server is left out with it.

#include <QString>

// Whether a connection to the named server could be opened. With parNomesProva nothing is
// shown; otherwise a server that cannot be reached is reported. parPujaFitxers asks for the
// upload of the shared files once the server answers.
bool ActivaServidorDades(const QString& parNomServidor, bool parNomesProva, bool parPujaFitxers);
