// TransTXM61M72: the converter of the previous generation's data.
#include "ConverterProgram.h"
#include "FrameworkApplication.h"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The program reads its arguments from a copy of its own; in the process's argument vector,
// which the process list shows, the password of "-p" is overwritten at once.
char** AmagaClauArguments(int parArgc, char** parArgv)
{
    static std::vector<std::string> copies;
    static std::vector<char*> punters;
    copies.assign(parArgv, parArgv + parArgc);
    for (std::string& copia : copies)
        punters.push_back(copia.data());
    punters.push_back(nullptr);
    for (int i = 1; i < parArgc; ++i)
        if (std::strncmp(parArgv[i], "-p", 2) == 0)
            std::memset(parArgv[i] + 2, 'x', std::strlen(parArgv[i] + 2));
    return punters.data();
}

// The password the tax program hands over: the first line of standard input, when that is no
// terminal.
QString LlegeixClauEntrada()
{
    if (::isatty(STDIN_FILENO))
        return QString();
    std::string linia;
    std::getline(std::cin, linia);
    return QString::fromLocal8Bit(linia.c_str()).remove(QLatin1Char('\r'));
}

}  // namespace

int main(int argc, char** argv)
{
    char** arguments = AmagaClauArguments(argc, argv);
    tM72Aplicacio app(argc, arguments);
    QCoreApplication::setApplicationName(QStringLiteral("TransTXM61M72"));
    return ExecutaTransTXM61M72(QCoreApplication::arguments(), LlegeixClauEntrada);
}
