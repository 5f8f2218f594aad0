#include "MdiChildLogic.h"

#include <gtest/gtest.h>

namespace {

TEST(MdiChildLogic, FindsUsersByExactCode)
{
    tM72CacheUsuaris cache;
    cache.Llista = {{QStringLiteral("ANA"), QStringLiteral("Ana Ruiz")}, {QStringLiteral("pep"), QStringLiteral("Pep")},
                    {QStringLiteral("ANA"), QStringLiteral("Duplicada")}};
    QString nom = QStringLiteral("abans");
    EXPECT_TRUE(cache.BuscaUsuari(QStringLiteral("ANA"), nom));
    EXPECT_EQ(nom, QStringLiteral("Ana Ruiz"));
    EXPECT_FALSE(cache.BuscaUsuari(QStringLiteral("PEP"), nom));
    EXPECT_EQ(nom, QString());
}

}  // namespace
