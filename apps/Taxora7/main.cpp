// Taxora7: the tax program.
#include "FrameworkApplication.h"
#include "M72.Defs.ArgumentsProces.h"
#include "M72.GLOB.h"
#include "Taxora7Programa.h"

#include <strings.h>

namespace {

// "/PSW=" and "/PSW:" carry the password.
int LongitudSwitchClau(const char* parArgument)
{
    // Case is ignored, so "/psw=secret7" answers 5 and its password starts at the sixth character;
    // 0 means an argument without a password.
    return ::strncasecmp(parArgument, "/PSW=", 5) == 0 || ::strncasecmp(parArgument, "/PSW:", 5) == 0 ? 5 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes first, and the later steps get the copy: the password is masked in argv itself and
    // could not be read there.
    char** arguments = CopiaArgumentsAmagantClau(argc, argv, LongitudSwitchClau);
    ComencaAbansAplicacio(argc, arguments);
    tM72Aplicacio app(argc, arguments);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    tM72GLOB glob;
    return ExecutaTaxora7(app, glob);
}
