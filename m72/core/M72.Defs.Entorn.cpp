#include "M72.Defs.Entorn.h"

#include <QtGlobal>

#include <mutex>

namespace {

std::shared_mutex& canvisEntorn()
{
    static std::shared_mutex mutex;
    return mutex;
}

}  // namespace

void PosaVariableEntorn(const char* parNom, const QByteArray& parValor)
{
    const std::unique_lock lock(canvisEntorn());
    qputenv(parNom, parValor);
}

void TreuVariableEntorn(const char* parNom)
{
    const std::unique_lock lock(canvisEntorn());
    qunsetenv(parNom);
}

tLecturaEntorn::tLecturaEntorn() : fLock(canvisEntorn())
{
}
