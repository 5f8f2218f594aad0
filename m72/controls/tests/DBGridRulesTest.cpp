/*
 * Calls the grid's rule functions with plain values and compares what they return, so no grid or
 * database is built. Captions are resolved against a small table definition filled in by the test,
 * while widths, scrolling and frozen columns are worked out from lists and numbers. The last test
 * goes through a table of cell edits and checks whether leaving the editor writes, does nothing or
 * reports an error. It needs a fixture because reading amounts and dates depends on the regional
 * format in force.
 */
#include "DBGridRules.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Regional.h"
#include "Money.h"

#include <gtest/gtest.h>

namespace {

TEST(DBGridRules, CaptionsComeFromTheTableTextsUnlessTheColumnNamesOne)
{
    tM72DefTaules taules;
    // 700 is the base of the table's texts: TOTAL is the second field, so its caption is text 702.
    tM72DefTaula& taula = AfegeixDefTaula(taules, QStringLiteral("TXMOV"), tM72BD_Empresa, 700);
    taula.DefCamps->Add(QStringLiteral("M_ID"), tNumeric, tcPrimarykey, 10, 0, d_No);
    taula.DefCamps->Add(QStringLiteral("TOTAL"), tNumeric, tcNormal, 10, 0, d_No);
    taula.DefCamps->Add(QStringLiteral("M_EXTRA"), tCaracter, tcNormal, 10, 0, d_No);
    taula.DefCamps->PotTenirCampsExtra = true;
    // Leaves the third field, M_EXTRA, outside the numbered texts: its caption is its own name,
    // not T703.
    taula.DefCamps->NumCampsNoExtra = 2;
    const auto text = [](int parNumero) { return QStringLiteral("T%1").arg(parNumero); };
    auto titol = [&](const QString& parCamp, int parNumIdioma = 0) {
        tM72GridPropietatsCelda p;
        p.CampTaula = parCamp;
        p.TitolNumIdioma = parNumIdioma;
        return TitolColumnaDBGrid(p, &taula, text);
    };
    EXPECT_EQ(titol(QStringLiteral("TOTAL")), QStringLiteral("T702"));
    EXPECT_EQ(titol(QStringLiteral("total")), QStringLiteral("T702"));
    EXPECT_EQ(titol(QStringLiteral("*TOTAL")), QStringLiteral("*TOTAL"));
    EXPECT_EQ(titol(QStringLiteral("*TOTAL"), 55), QStringLiteral("T55"));
    EXPECT_EQ(titol(QStringLiteral("M_EXTRA")), QStringLiteral("M_EXTRA"));
    EXPECT_EQ(titol(QStringLiteral("NOHI")), QStringLiteral("NOHI"));
}

TEST(DBGridRules, TheLastAutomaticColumnTakesTheFreeWidthOnAFullPass)
{
    const QList<tM72AmpladaColumnaDBGrid> columnes = {{true, true, 50}, {true, false, 80}, {false, false, 40},
                                                      {true, true, 60}};
    // The third column has its first flag false and takes no room, though it keeps its 40: 400 -
    // 20 - 50 - 80 leaves 250.
    EXPECT_EQ(AplicaAmpladesDBGrid(columnes, 400, 20, true), (QList<int>{50, 80, 40, 250}));
    EXPECT_EQ(AplicaAmpladesDBGrid(columnes, 400, 20, false), (QList<int>{50, 80, 40, 60}));
}

TEST(DBGridRules, CentraViewMovesByTwoThirdsPastThem)
{
    // Two thirds of 30 is 20, and the position must exceed it: 21 moves by 20, while 20 itself
    // stays.
    EXPECT_EQ(DesplacamentCentraView(21, 30), 20);
    EXPECT_EQ(DesplacamentCentraView(20, 30), 0);
    EXPECT_EQ(DesplacamentCentraView(-1, 30), 0);
}

TEST(DBGridRules, MovingEveryColumnIntoTheFrozenBandFreezesNone)
{
    EXPECT_EQ(ColumnesFixesDespresDeMoure({true, true, false}), 2);
    EXPECT_EQ(ColumnesFixesDespresDeMoure({true, true, true}), 0);
}

class DBGridEscriptura : public ::testing::Test {
protected:
    void SetUp() override { PosaFormatRegionalActual(FormatRegionalEspanyol()); }
};

TEST_F(DBGridEscriptura, WhatLeavingTheEditorWrites)
{
    using E = tM72EscripturaDBCelda;
    const QVariant dotzeICinc = QVariant::fromValue(Money::fromString(u"12.5"));
    struct Cas {
        const char* Nom;
        tM72TipusDada Tipus;
        QString Text;
        QVariant Valor;
        bool AdmetNull;
        E::Accio Que;
        QVariant Escrit;
    };
    // Stored values are compared by value, so 12,50 equals 12.5 and nothing is written. A cleared
    // account writes null even where null is not admitted.
    const QList<Cas> casos = {
        {"amount typed with thousands", tMoneda, "1.234,50", dotzeICinc, false, E::Escriu, QStringLiteral("1234.50")},
        {"same amount", tMoneda, "12,50", dotzeICinc, false, E::Res, {}},
        {"amount into null", tNumeric, "3", QVariant(), false, E::Escriu, QStringLiteral("3")},
        {"cleared nullable", tCaracter, "", QStringLiteral("x"), true, E::Escriu, QVariant()},
        {"cleared account", tSubcompte, "", QStringLiteral("43000001"), false, E::Escriu, QVariant()},
        {"cleared null", tCaracter, "", QVariant(), false, E::Res, {}},
        {"same text", tCaracter, "abc", QStringLiteral("abc"), false, E::Res, {}},
        {"new text", tCaracter, "abd", QStringLiteral("abc"), false, E::Escriu, QStringLiteral("abd")},
        {"day of the working month", tData, "3", QVariant(), false, E::Escriu, QStringLiteral("2018-06-03")},
        {"same date", tData, "3/6/18", QVariant(QDate(2018, 6, 3)), false, E::Res, {}},
        {"not a date", tData, "45/13/18", QVariant(), false, E::Error, {}},
    };
    for (const Cas& c : casos) {
        // The working date supplies what was not typed: "3" becomes 3 June 2018.
        const E e = ValorEscritDBCelda(c.Tipus, c.Text, c.Valor, c.AdmetNull, QDate(2018, 6, 15), false);
        EXPECT_EQ(e.Que, c.Que) << c.Nom;
        if (c.Que == E::Escriu) {
            // Nullness is compared apart because a null and an empty string both read as ""
            // through toString.
            EXPECT_EQ(e.Valor.isNull(), c.Escrit.isNull()) << c.Nom;
            EXPECT_EQ(e.Valor.toString(), c.Escrit.toString()) << c.Nom;
        }
    }
}

}  // namespace
