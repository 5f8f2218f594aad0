#include "FirstPassword.h"

#include <gtest/gtest.h>

namespace {

TEST(FirstPassword, TypedTwiceTheSameAndNotEmpty)
{
    EXPECT_EQ(ValidaClauNova(QStringLiteral("Clau 1"), QStringLiteral("Clau 1")), tM72ValidacioClauNova::Acceptada);
    EXPECT_EQ(ValidaClauNova(QString(), QString()), tM72ValidacioClauNova::Buida);
    EXPECT_EQ(ValidaClauNova(QStringLiteral("Clau"), QStringLiteral("clau")), tM72ValidacioClauNova::Diferents);
    EXPECT_EQ(ValidaClauNova(QStringLiteral("Clau"), QStringLiteral("Clau ")), tM72ValidacioClauNova::Diferents);
}

}  // namespace
