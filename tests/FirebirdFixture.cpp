#include "FirebirdFixture.h"

#include "FirebirdRoot.h"
#include "FirebirdSession.h"

#include <QTemporaryDir>

namespace {

QTemporaryDir& EngineRootHolder()
{
    static QTemporaryDir folder;
    return folder;
}

}  // namespace

void FirebirdTest::SetUpTestSuite()
{
    PrepareFirebirdRoot(EngineRootHolder().path() + QStringLiteral("/firebird"));
    // A test database lost in a crash costs nothing: no waiting for the disk on each page.
    SetFirebirdForcedWrites(false);
}

QString FirebirdTest::EngineRoot()
{
    return FirebirdRootFolder();
}
