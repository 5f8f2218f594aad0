// Model 115's computation on a row of TX115 of each engine, as the importers run it without a
// window, and the withholding proposed on the base.

#include "EmpresaTXFixture.h"
#include "M72.Defs.Taula.h"
#include "TX.Declaracio115.h"

#include <gtest/gtest.h>

TEST(Declaracio115Retencio, NineteenPercentRoundedToCents)
{
    // The text is in Spanish notation, with a point for thousands and a comma for decimals:
    // 1234.56 x 0.19 = 234.5664, which rounds to 234.57. Blank or unreadable text gives zero.
    EXPECT_EQ(RetencioBase115("1.234,56"), Money::fromString(u"234.57"));
    EXPECT_EQ(RetencioBase115(""), Money());
    EXPECT_EQ(RetencioBase115("no"), Money());
}

class Declaracio115Test : public EmpresaTXTest {
protected:
    // Queries the table itself and not the open dataset, so it sees an edit only once it has been
    // posted.
    Money Casella(const char* parCamp)
    {
        return Money::fromVariant(Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                                        + QStringLiteral(" FROM TX115 WHERE D_EMPRESA=760 AND D_PERIODO='1T'")));
    }
};

TEST_P(Declaracio115Test, RecalculaWritesTheResultOnceAndLeavesACallersEditUnposted)
{
    CreaEmpresa(760);
    Connexio().ExecSQL("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_003,D_004,D_005) "
                       "VALUES (760,'1T',0,:d3,:d4,0)",
                       DbParams({{"d3", Money::fromString(u"234.57").toVariant()},
                                 {"d4", Money::fromString(u"34.50").toVariant()}}));
    tM72Taula taula(context);
    taula.Connection = &Connexio();
    taula.TableName = "TX115";
    taula.SetFilter("D_EMPRESA=:e", DbParams({{"e", 760}}));
    taula.SetFiltered(true);
    taula.Open();
    ASSERT_FALSE(taula.IsEmpty());
    // 234.57 - 34.50 = 200.07 replaces the stored 0. The dataset was not being edited, so the
    // function posts its own change.
    EXPECT_TRUE(Recalcula115(taula));
    EXPECT_EQ(Casella("D_005"), Money::fromString(u"200.07"));
    EXPECT_FALSE(Recalcula115(taula)) << "already right: nothing written";

    // With the caller's edit open, the new result of 234.57 stays in the buffer: the table keeps
    // 200.07 until Post.
    taula.Edit();
    taula.SetFieldByName("D_004", Money().toVariant());
    EXPECT_TRUE(Recalcula115(taula));
    EXPECT_EQ(taula.State(), dsEdit) << "the caller posts";
    EXPECT_EQ(Casella("D_005"), Money::fromString(u"200.07"));
    taula.Post();
    EXPECT_EQ(Casella("D_005"), Money::fromString(u"234.57"));
}

INSTANTIATE_TEST_SUITE_P(Motors, Declaracio115Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
