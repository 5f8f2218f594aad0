// The old data models' field lists: rows of one field, lists of names of one shape and numbered
// families fill a dictionary in the order the old tables hold their fields.
#include "FieldLists.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(FieldLists, ListsAndFamiliesFillTheDictionaryInFileOrder)
{
    using enum TM61TipusEdit;
    constexpr tTRCampLlista llista[] = {
        {"D_EMPRESA", 3, 0, tNumericPositiu, 1},
        {"D_IND_PRE D_008-D_011", 14, 2, tMoneda, 2},
        Serie({"D_AC%1", 40, 0, tCaracter, 2}, 9, 10, 2, 2),
        {"D_CL%1", 1, 0, tNumeric, 0},
        Serie({"R_CLAVE%1", 5, 0, tCaracter, 2}, 9, 10),
        {"OBSERVAC", 10, 0, ttMemo, 0},
    };
    TCampoDefs camps;
    camps.Afegeix(QStringLiteral("ANTIC"), 1, 0, 0, 0);
    OmpleDiccionari(camps, llista);

    const QStringList esperats{"D_EMPRESA", "D_IND_PRE", "D_008",    "D_009",     "D_010",     "D_011", "D_AC09",
                               "D_CL09",    "D_AC10",    "D_CL10",   "R_CLAVE9",  "R_CLAVE10", "OBSERVAC"};
    QStringList noms;
    for (int i = 0; i < camps.Nombre(); ++i)
        noms << camps.DonaCampIndex(i).Nom;
    EXPECT_EQ(noms, esperats);
    // Every field of a row keeps the row's shape; the members of a family their own.
    const TCampoDef& caixa = camps.DonaCamp(QStringLiteral("D_010"));
    EXPECT_EQ(caixa.Longitud, 14);
    EXPECT_EQ(caixa.Decimals, 2);
    EXPECT_EQ(caixa.EditTipus, quint8(tMoneda));
    EXPECT_EQ(caixa.Classe, 2);
    EXPECT_EQ(camps.DonaCamp(QStringLiteral("D_CL10")).Longitud, 1);
    EXPECT_EQ(camps.DonaCamp(QStringLiteral("D_CL10")).Classe, 0);
}

// A shared block stands where the list names it; a numbered one once per number, its "%1" taking
// the number and a family inside it numbering "%2".
TEST(FieldLists, BlocksStandInTheirPlaceAndNumberedOnesOncePerNumber)
{
    using enum TM61TipusEdit;
    constexpr tTRCampLlista clau[] = {{"D_EMPRESA", 3, 0, tNumericPositiu, 1}};
    constexpr tTRCampLlista activitat[] = {
        {"D_%1COD", 2, 0, tNumeric, 2},
        Serie({"D_M%1U%2", 11, 2, tNumeric, 2}, 9, 10, 2),
    };
    constexpr quint16 activitats[] = {3, 4};
    constexpr tTRCampLlista propis[] = {{"OBSERVAC", 10, 0, ttMemo, 0}};
    TCampoDefs camps;
    OmpleDiccionari(camps, {clau, tTRBloc(activitat, activitats), propis});

    const QStringList esperats{"D_EMPRESA", "D_3COD",  "D_M3U09", "D_M3U10",
                               "D_4COD",    "D_M4U09", "D_M4U10", "OBSERVAC"};
    QStringList noms;
    for (int i = 0; i < camps.Nombre(); ++i)
        noms << camps.DonaCampIndex(i).Nom;
    EXPECT_EQ(noms, esperats);
    EXPECT_EQ(camps.DonaCamp(QStringLiteral("D_M4U10")).Decimals, 2);
}

TEST(FieldLists, AMalformedRangeIsRefused)
{
    using enum TM61TipusEdit;
    constexpr tTRCampLlista llista[] = {{"D_011-D_008", 14, 2, tMoneda, 2}};
    TCampoDefs camps;
    EXPECT_THROW(OmpleDiccionari(camps, llista), std::logic_error);
}

}  // namespace
