#pragma once

#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QString>

// A test on embedded Firebird databases. Every case gets its own temporary installation
// root (so its databases start from nothing); the engine's own root folder is prepared
// once per test binary and outlives the cases. Test databases are created without forced
// writes.
class FirebirdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // The engine root folder of this test binary (for a second process on the same files).
    static QString EngineRoot();

    // A server string that opens files with the embedded engine.
    static QString EmbeddedServer() { return QString(); }

    TempInstallRoot root;
};
