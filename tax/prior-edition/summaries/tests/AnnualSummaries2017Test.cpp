// The model column of the 2017 annual summaries: every model's first and later return, the 2017
// kinds of later return, and the memory table's column that holds it.

#include "AnnualSummaries2017.h"

#include <gtest/gtest.h>

namespace {

// One expected row of the model column: the model's code, the text for return number 0 and the
// text for number 1. The texts are compared whole, so the trailing space of Primera counts.
struct tCasFormulari {
    const char* Model;
    const char* Primera;
    const char* Posterior;
};

// Seven models mark the later return "C" and the other nine "S", sixteen rows in all; 202 gives
// "202C", 200 gives "200S".
const tCasFormulari cCasos[] = {
    {"111", "111 ", "111C"}, {"115", "115 ", "115C"}, {"123", "123 ", "123C"}, {"130", "130 ", "130C"},
    {"131", "131 ", "131C"}, {"202", "202 ", "202C"}, {"303", "303 ", "303C"}, {"180", "180 ", "180S"},
    {"184", "184 ", "184S"}, {"190", "190 ", "190S"}, {"193", "193 ", "193S"}, {"200", "200 ", "200S"},
    {"340", "340 ", "340S"}, {"347", "347 ", "347S"}, {"349", "349 ", "349S"}, {"390", "390 ", "390S"},
};

TEST(Formulari2017, FirstReturnWithASpaceLaterOneWithItsKindNeverTheNumber)
{
    // The equal sizes, with the contains() check of each row, make this table and ModelsResums()
    // the same set as long as no code is repeated here. A model added to only one of them fails
    // the test.
    ASSERT_EQ(std::size(cCasos), std::size_t(ModelsResums().size()));
    for (const tCasFormulari& cas : cCasos) {
        EXPECT_TRUE(ModelsResums().contains(QLatin1String(cas.Model))) << cas.Model;
        EXPECT_EQ(ed2017::FormulariResum(QLatin1String(cas.Model), 0), QLatin1String(cas.Primera)) << cas.Model;
        EXPECT_EQ(ed2017::FormulariResum(QLatin1String(cas.Model), 1), QLatin1String(cas.Posterior)) << cas.Model;
    }
}

TEST(Formulari2017, KindsOfLaterReturnAndTheTablesBoxes)
{
    QString tipus, caselles;
    ed2017::DonaCasellaResultatModel(QStringLiteral("347"), tipus, caselles);
    EXPECT_EQ(tipus, QStringLiteral("S"));
    ed2017::DonaCasellaResultatModel(QStringLiteral("202"), tipus, caselles);
    EXPECT_EQ(tipus + u'=' + caselles, QStringLiteral("C=D_003+D_034"));
    // The strings still hold 202's "C" and boxes at this point, so an empty kind shows that a name
    // outside the models clears what an earlier call left.
    ed2017::DonaCasellaResultatModel(QStringLiteral("SII"), tipus, caselles);
    EXPECT_EQ(tipus, QString());
}

TEST(Formulari2017, TheMemoryTableKeepsFourCharactersOfModelAndOneDigitOfNumber)
{
    const tM72DefTaula& taula = ed2017::CreaTaulaPIPEResum();
    EXPECT_EQ(taula.Nom, QStringLiteral("TXTEM"));
    QStringList noms;
    for (int i = 0; i < taula.DefCamps->Count(); ++i)
        noms << taula.DefCamps->Items(i)->NomCamp;
    EXPECT_EQ(noms.join(u','), QStringLiteral("ID,T_NUMERO,T_NOMBRE,T_FORMUL,T_PRESENT,T_PAGO,T_PERIODO,T_NUM_DEC,"
                                              "T_FECH_PR,T_IND_PRE,T_RESUL,T_ACTIVO"));
    // By the order joined above, item 3 is T_FORMUL and item 7 is T_NUM_DEC. Four characters are
    // just enough for "347S".
    EXPECT_EQ(taula.DefCamps->Items(3)->Longitud, 4);
    EXPECT_EQ(taula.DefCamps->Items(7)->Longitud, 1);
}

}  // namespace
