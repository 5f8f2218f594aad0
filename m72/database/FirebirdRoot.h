#pragma once

// The folder the embedded Firebird engine reads its configuration, plugins, character
// sets and messages from. The program ships its own firebird.conf there; the engine's
// files are copied (not linked: the character-set module refuses symbolic links) from
// the system's Firebird installation the first time.

#include <QString>

// Prepares parFolder as the engine root and points the engine at it. Only the first
// call of a process counts, and it must come before the first connection; a FIREBIRD
// variable set from outside wins over both. Raises DbEngineError when the folder cannot
// be prepared.
void PrepareFirebirdRoot(const QString& parFolder);

// Prepares the default root, "firebird" under the installation root, unless a root was
// prepared already.
void EnsureFirebirdRoot();

// The root in use; empty before preparation.
QString FirebirdRootFolder();
