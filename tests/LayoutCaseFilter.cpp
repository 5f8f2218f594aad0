// The second screen's narrowing of a test binary to the cases whose checks depend on the screen.
#include "LayoutCaseFilter.h"

#include "CapturaFinestres.h"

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

}  // namespace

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
