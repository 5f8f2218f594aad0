// Taxora7: the tax program.
#include "FrameworkApplication.h"
#include "M72.GLOB.h"
#include "Taxora7Programa.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The program reads its arguments from a copy of its own; in the process's argument vector,
// which the process list shows, the password of "/PSW=" or "/PSW:" is overwritten at once.
char** AmagaClauArguments(int parArgc, char** parArgv)
{
    static std::vector<std::string> copies;
    static std::vector<char*> punters;
    copies.assign(parArgv, parArgv + parArgc);
    for (std::string& copia : copies)
        punters.push_back(copia.data());
    punters.push_back(nullptr);
    for (int i = 1; i < parArgc; ++i)
        if (::strncasecmp(parArgv[i], "/PSW=", 5) == 0 || ::strncasecmp(parArgv[i], "/PSW:", 5) == 0)
            std::memset(parArgv[i] + 5, 'x', std::strlen(parArgv[i] + 5));
    return punters.data();
}

}  // namespace

int main(int argc, char** argv)
{
    char** arguments = AmagaClauArguments(argc, argv);
    ComencaAbansAplicacio(argc, arguments);
    tM72Aplicacio app(argc, arguments);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    tM72GLOB glob;
    return ExecutaTaxora7(app, glob);
}
