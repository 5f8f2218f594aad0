#pragma once

// The small routines that live beside the old preview's page caches (the caches themselves are
// the preview's TCacheStream with the "Q9TMP" prefix): running a program and waiting for it
// while the windows keep answering, and decoding Base64 text.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the program with its arguments (never through a shell) and waits for it, letting
// pending events through meanwhile: its exit code, or -1 when it cannot be started or crashed.
int ExecutaIEspera(const QString& parPrograma, const QStringList& parArguments);

// Base64 (RFC 4648 alphabet, "=" the pad) taken in whole groups of four characters: what lies
// after the last whole group is ignored; a group yields one byte fewer than its alphabet
// characters. Line breaks are not skipped.
QByteArray DescodificaBase64(const QString& parTexte);
