#pragma once

// The folder the embedded Firebird engine reads its configuration, plugins, character
// sets and messages from. The program ships its own firebird.conf there; the engine's
// files are copied (not linked: the character-set module refuses symbolic links) from
// the system's Firebird installation the first time.

#include <QString>

// The setting (an environment variable) that names another engine root folder than the
// program's own; an inherited FIREBIRD variable never does.
inline constexpr const char* cFirebirdRootSetting = "TAXORA_FIREBIRD_ROOT";

// Prepares parFolder (or the folder of the setting) as the engine root and points the
// engine at its canonical path. Only the first call of a process counts, and it must come
// before the first connection. Raises DbEngineError when the folder cannot be prepared.
void PrepareFirebirdRoot(const QString& parFolder);

// Prepares the default root, "firebird" under the installation root, unless a root was
// prepared already.
void EnsureFirebirdRoot();

// The root in use; empty before preparation.
QString FirebirdRootFolder();
