// Taxora7: the tax program.
#include "FrameworkApplication.h"
#include "M72.GLOB.h"
#include "Taxora7Programa.h"

int main(int argc, char** argv)
{
    ComencaAbansAplicacio(argc, argv);
    tM72Aplicacio app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    tM72GLOB glob;
    return ExecutaTaxora7(app, glob);
}
