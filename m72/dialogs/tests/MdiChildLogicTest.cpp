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

TEST(MdiChildLogic, DraggedWindowsStayRightOfTheLeftPanel)
{
    EXPECT_EQ(LeftFillaMDIForaPanell(1280, true, 200, 150), 202);
    EXPECT_EQ(LeftFillaMDIForaPanell(1280, true, 200, 202), 202);
    EXPECT_EQ(LeftFillaMDIForaPanell(1280, true, 200, 300), 300);
    EXPECT_EQ(LeftFillaMDIForaPanell(1280, false, 200, 150), 150);
    EXPECT_EQ(LeftFillaMDIForaPanell(1024, true, 200, 150), 150);
}

}  // namespace
