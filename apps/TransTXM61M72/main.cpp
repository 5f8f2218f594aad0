// TransTXM61M72: the converter of the previous generation's data.
#include "ConverterProgram.h"
#include "FrameworkApplication.h"
#include "M72.Defs.ArgumentsProces.h"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>

namespace {

// "-p" carries the password.
int LongitudSwitchClau(const char* parArgument)
{
    return std::strncmp(parArgument, "-p", 2) == 0 ? 2 : 0;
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
    char** arguments = CopiaArgumentsAmagantClau(argc, argv, LongitudSwitchClau);
    tM72Aplicacio app(argc, arguments);
    QCoreApplication::setApplicationName(QStringLiteral("TransTXM61M72"));
    return ExecutaTransTXM61M72(QCoreApplication::arguments(), LlegeixClauEntrada);
}
