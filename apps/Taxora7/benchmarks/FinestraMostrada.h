#pragma once

// For the start-up measure: writes "mostrada" on standard output when the first window of
// the given class is exposed, then ends the program by its SIGTERM path.

#include <QByteArray>

class QObject;

void AvisaQuanEsMostri(QObject* parAplicacio, const QByteArray& parClasse);
