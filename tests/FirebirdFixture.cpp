#include "FirebirdFixture.h"

#include "FirebirdRoot.h"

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
}

QString FirebirdTest::EngineRoot()
{
    return FirebirdRootFolder();
}
