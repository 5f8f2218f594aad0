#pragma once

// Changes to the process environment. C libraries the framework starts on background threads
// (the font configuration, image plugins) read the environment with getenv, which is not safe
// against a change that grows the table: a change waits until no such reader is running, and
// a thread that reads holds a tLecturaEntorn while it does.

#include <QByteArray>

#include <shared_mutex>

void PosaVariableEntorn(const char* parNom, const QByteArray& parValor);
void TreuVariableEntorn(const char* parNom);

class tLecturaEntorn
{
public:
    tLecturaEntorn();

private:
    std::shared_lock<std::shared_mutex> fLock;
};
