#include "GridSearchLogic.h"
#include "Money.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

TEST(GridSearchLogic, SiiBoxesGiveLettersAndConditions)
{
    bool cap = false;
    EXPECT_EQ(LletresMarcades(cLletresEstatSII, {true, false, false, false, false, true}, cap), QStringLiteral("PX"));
    EXPECT_FALSE(cap);
    EXPECT_EQ(CondicioLletresSII(QStringLiteral("R_ESTADO"), QStringLiteral("PX")),
              QStringLiteral("(R_ESTADO='P') OR (R_ESTADO='X')"));
    // All six: no condition; none: refused.
    EXPECT_EQ(LletresMarcades(cLletresContrastSII, QList<bool>(6, true), cap), QString());
    EXPECT_FALSE(cap);
    EXPECT_EQ(CondicioLletresSII(QStringLiteral("R_CONTRASTE"), QString()), QString());
    LletresMarcades(cLletresEstatSII, QList<bool>(6, false), cap);
    EXPECT_TRUE(cap);
}

TEST(GridSearchLogic, TheValueIsAParameterOfTheCondition)
{
    const tM72CondicioBuscaDBGrid text = CondicioMostrarCoincidents(QStringLiteral("M_CONCEPTO"), PatroBuscaText("A*B"));
    EXPECT_EQ(text.SQL, QStringLiteral("M_CONCEPTO LIKE ? ESCAPE '!'"));
    EXPECT_EQ(text.Valors, QVariantList{QStringLiteral("%A%B%")});
    const QString perillos = QStringLiteral("x\\' OR 1=1 --");
    EXPECT_EQ(CondicioMostrarCoincidents(QStringLiteral("M_CONCEPTO"), perillos).SQL,
              QStringLiteral("M_CONCEPTO LIKE ? ESCAPE '!'"));
    EXPECT_EQ(CondicioMostrarCoincidents(QStringLiteral("M_CONCEPTO"), QStringLiteral("%a!")).Valors.value(0),
              QVariant(QStringLiteral("%a!!%")));
    const tM72CondicioBuscaDBGrid data = CondicioMostrarCoincidents(QStringLiteral("M_FECHA"), QDate(2018, 6, 3));
    EXPECT_EQ(data.SQL, QStringLiteral("M_FECHA = ?"));
    EXPECT_EQ(data.Valors.value(0).toDate(), QDate(2018, 6, 3));
}

TEST(GridSearchLogic, TablesColumnsAndTheRememberedChoice)
{
    EXPECT_TRUE(EsTaulaSII(QStringLiteral("TXSIIREG")));
    EXPECT_FALSE(EsTaulaSII(QStringLiteral("SIITX")));
    EXPECT_TRUE(EsCampBuscable(QStringLiteral("M_ID")));
    EXPECT_FALSE(EsCampBuscable(QStringLiteral("*TOTAL")));
    EXPECT_FALSE(EsCampBuscable(QString()));
    EXPECT_EQ(TipusBuscaDBGridRecordat(), tbd_NomesCoincidents);
    RecordaTipusBuscaDBGrid(tbd_DesDePrincipi);
    EXPECT_EQ(TipusBuscaDBGridRecordat(), tbd_DesDePrincipi);
    RecordaTipusBuscaDBGrid(tbd_NomesCoincidents);
}

}  // namespace
