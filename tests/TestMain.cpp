// main() of every test binary: a Qt core application (some units pump events or
// ask for the executable's folder) and GoogleTest.
#include "CrashTrace.h"
#include "TestTempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    InstallaTracaDeFallada();
    const tCarpetaTemporalProves temporal;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
