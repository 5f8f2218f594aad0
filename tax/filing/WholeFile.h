#pragma once

// Files that are whole or absent, never half-written: the new content is written aside in the
// same folder, synced, renamed over the old file and the folder synced, so that a process
// killed at any moment leaves the old file or the new one, byte for byte.

#include <QByteArray>
#include <QString>

#include <functional>

// The file becomes exactly parBytes, readable and writable by its owner only (0600), as is
// its copy aside. False, with the reason in parError, when it could not; the old file is then
// untouched.
bool ReplaceWholeFile(const QString& parLocalPath, const QByteArray& parBytes, QString* parError = nullptr);

// The steps of one replacement, in order.
enum class WholeFileStep {
    AsideOpened,       // the copy aside exists, empty
    AsideHalfWritten,  // half its bytes are in it
    AsideWritten,      // all its bytes, not yet synced
    AsideSynced,       // synced, not yet in place
    Renamed,           // in place, the folder not yet synced
    FolderSynced       // done
};
// Called at every step (tests stop the process there); none by default. Set once, before use.
void SetWholeFileStepHook(std::function<void(WholeFileStep, const QString& parLocalPath)> parHook);
