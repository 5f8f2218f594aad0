// The start-up's command line (arguments separated by NUL bytes): copied for the program with
// every password switch hidden in the process's own vector, as both programs' main() does.
#include "FuzzTargets.h"

#include "M72.Defs.ArgumentsProces.h"

#include <QByteArrayList>

#include <strings.h>

#include <vector>

namespace {

int LongitudSwitchClau(const char* parArgument)
{
    return ::strncasecmp(parArgument, "/PSW=", 5) == 0 || ::strncasecmp(parArgument, "/PSW:", 5) == 0 ? 5 : 0;
}

}  // namespace

int FuzzArgumentsInici(const uint8_t* parDades, size_t parMida)
{
    QByteArrayList arguments = QByteArray(reinterpret_cast<const char*>(parDades), qsizetype(parMida)).split('\0');
    if (arguments.size() > 64)
        arguments = arguments.mid(0, 64);
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    char** copia = CopiaArgumentsAmagantClau(int(argv.size() - 1), argv.data(), LongitudSwitchClau);
    for (int i = 0; copia && copia[i]; ++i)
        (void)copia[i][0];
    return 0;
}
