#include "M72.Defs.ArgumentsProces.h"

#include <cstring>
#include <string>
#include <vector>

char** CopiaArgumentsAmagantClau(int parArgc, char** parArgv, int (*parLongitudClau)(const char* Argument))
{
    static std::vector<std::string> copies;
    static std::vector<char*> punters;
    copies.assign(parArgv, parArgv + parArgc);
    punters.clear();
    for (std::string& copia : copies)
        punters.push_back(copia.data());
    punters.push_back(nullptr);
    for (int i = 1; i < parArgc; ++i) {
        const int conservats = parLongitudClau(parArgv[i]);
        if (conservats > 0)
            std::memset(parArgv[i] + conservats, 'x', std::strlen(parArgv[i] + conservats));
    }
    return punters.data();
}
