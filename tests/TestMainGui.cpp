// main() of the test binaries that create widgets: the program's application object on the
// offscreen platform, so they run without a display, and GoogleTest. An exception that leaves
// an event handler fails the running test instead of opening a message box.
#include "CapturaFinestres.h"
#include "CrashTrace.h"
#include "TestTempFolder.h"
#include "FrameworkApplication.h"
#include "LayoutCaseFilter.h"
#include "M72.Defs.Constants.Fonts.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    InstallaTracaDeFallada();
    const tCarpetaTemporalProves temporal;
    // The test command sets the platform; a binary run by hand gets the same one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tM72Aplicacio app(argc, argv);
    InstallaFontsPrograma();
    tM72Aplicacio::PosaOnExcepcio([](const std::exception& parError) {
        ADD_FAILURE() << "Excepción en un manejador de eventos: "
                      << tM72Aplicacio::TextError(parError).toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    const int resultat = NomesCasosDePantalla() ? RUN_ALL_TESTS() : 1;
    TreuFontsPrograma();
    return resultat;
}
