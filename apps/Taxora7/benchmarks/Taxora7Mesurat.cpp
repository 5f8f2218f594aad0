// Taxora7 as main.cpp starts it, telling the start-up benchmark when its main window shows.
#include "FinestraMostrada.h"
#include "FrameworkApplication.h"
#include "M72.GLOB.h"
#include "Taxora7Programa.h"

int main(int argc, char** argv)
{
    ComencaAbansAplicacio(argc, argv);
    tM72Aplicacio app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Taxora7"));
    AvisaQuanEsMostri(&app, "TM72MainF");
    tM72GLOB glob;
    return ExecutaTaxora7(app, glob);
}
