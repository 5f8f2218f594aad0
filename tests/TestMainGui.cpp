// main() of the test binaries that create widgets: the program's application object on the
// offscreen platform, so they run without a display, and GoogleTest. An exception that leaves
// an event handler fails the running test instead of opening a message box.
#include "CapturaFinestres.h"
#include "CrashTrace.h"
#include "TestTempFolder.h"
#include "FrameworkApplication.h"
#include "M72.Defs.Constants.Fonts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>

namespace {

// The patterns of parCasos (GoogleTest's, ':' between them) that name no case of this binary.
QStringList PatronsSenseCas(const QByteArray& parCasos)
{
    QStringList noms;
    const ::testing::UnitTest& proves = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < proves.total_test_suite_count(); ++i)
        for (int j = 0; j < proves.GetTestSuite(i)->total_test_count(); ++j) {
            const ::testing::TestInfo& prova = *proves.GetTestSuite(i)->GetTestInfo(j);
            noms << QString::fromUtf8(prova.test_suite_name()) + u'.' + QString::fromUtf8(prova.name());
        }
    QStringList sobrers;
    for (const QByteArray& patro : parCasos.split(':')) {
        const bool algun = std::any_of(noms.cbegin(), noms.cend(), [&patro](const QString& parNom) {
            return fnmatch(patro.constData(), parNom.toUtf8().constData(), 0) == 0;
        });
        if (!algun)
            sobrers << QString::fromUtf8(patro);
    }
    return sobrers;
}

// On a second screen configuration the test command runs only the cases whose checks depend on
// the screen (TAXORA_LAYOUT_CASES); the rest check the same at any size. Grabs are for a person
// to look at every window on every screen, so then all cases run; so they do when a filter is
// given by hand. A pattern that names no case (a case renamed) would leave that case off the
// second screen unnoticed: false then, and the run fails.
bool NomesCasosDePantalla()
{
    const QByteArray casos = qgetenv("TAXORA_LAYOUT_CASES");
    if (casos.isEmpty() || !DirectoriCaptures().isEmpty() || GTEST_FLAG_GET(filter) != "*")
        return true;
    if (const QStringList sobrers = PatronsSenseCas(casos); !sobrers.isEmpty()) {
        std::fprintf(stderr, "TAXORA_LAYOUT_CASES names no case of this binary: %s\n",
                     sobrers.join(QStringLiteral(", ")).toUtf8().constData());
        return false;
    }
    GTEST_FLAG_SET(filter, casos.toStdString());
    return true;
}

}  // namespace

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
