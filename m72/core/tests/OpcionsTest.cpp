/*
 * Checks a list of key and value entries that can be reached by key or by position, and the table
 * of which data types are numeric. Writing by key updates the entry already there, while writing
 * by position can leave blank entries or repeat a key. Reads that find nothing answer with an
 * empty text instead of failing.
 */
#include "M72.Defs.Tipus.h"

#include <gtest/gtest.h>

namespace {

// Checking validity and type matters because an invalid QVariant also converts to an empty string,
// and the two cases are told apart below.
bool isEmptyText(const QVariant& v)
{
    return v.isValid() && v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

TEST(OpcionsTest, NewListIsEmptyAndAnswersEmptyText)
{
    tM72Opcions opcions;
    EXPECT_EQ(opcions.Count(), 0);
    EXPECT_TRUE(isEmptyText(opcions.fBuscaValorOpcio("NumeroEmpresa")));
    EXPECT_FALSE(opcions.ExisteixOpcio("NumeroEmpresa"));
}

TEST(OpcionsTest, KeysFoldOnlyAsciiLetters)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("NumeroEmpresa", 5);
    // The second write finds the first entry despite the capitals: the value becomes 7, but the
    // key keeps its first spelling.
    opcions.fPosaValorOpcio("NUMEROEMPRESA", 7);
    ASSERT_EQ(opcions.Count(), 1);
    EXPECT_EQ(opcions.fGetOpcio(0).Clau, "NumeroEmpresa");
    EXPECT_EQ(opcions.fBuscaValorOpcio("numeroempresa").toInt(), 7);

    opcions.fPosaValorOpcio(QString::fromUtf8("AÑO"), 2018);
    EXPECT_FALSE(opcions.ExisteixOpcio(QString::fromUtf8("año")));
    // Only the plain letters differ in case here, so the key matches; the Ñ has to be written the
    // same.
    EXPECT_TRUE(opcions.ExisteixOpcio(QString::fromUtf8("aÑo")));
    opcions.fPosaValorOpcio(QString::fromUtf8("Camión"), 1);
    EXPECT_FALSE(opcions.ExisteixOpcio(QString::fromUtf8("CAMIÓN")));

    // Braces and blanks belong to the key.
    opcions.fPosaValorOpcio("{Pautado}", true);
    EXPECT_FALSE(opcions.ExisteixOpcio("Pautado"));
    EXPECT_FALSE(opcions.ExisteixOpcio("{Pautado} "));
}

TEST(OpcionsTest, ReadsOutsideTheListGiveEmptyEntries)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("A", 1);
    for (int index : {-1, opcions.Count()}) {
        const tM72Opcio entry = opcions.fGetOpcio(index);
        EXPECT_TRUE(entry.Clau.isEmpty()) << index;
        EXPECT_TRUE(isEmptyText(entry.Valor)) << index;
    }
}

TEST(OpcionsTest, SetOpcioGrowsTheListOrIgnoresNegativeIndexes)
{
    tM72Opcions opcions;
    opcions.fSetOpcio(-1, {"X", 1});
    EXPECT_EQ(opcions.Count(), 0);

    // Storing at index 3 of an empty list makes four entries. The three blanks before it hold
    // invalid values, unlike the empty text that a read outside the list gives.
    opcions.fSetOpcio(3, {"D_PERIODO", "1T"});
    ASSERT_EQ(opcions.Count(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(opcions.fGetOpcio(i).Clau.isEmpty());
        EXPECT_FALSE(opcions.fGetOpcio(i).Valor.isValid());
    }
    EXPECT_EQ(opcions.fBuscaValorOpcio("d_periodo").toString(), "1T");

    // A repeated key stored by position is found after the first one.
    opcions.fSetOpcio(0, {"D_PERIODO", "AN"});
    EXPECT_EQ(opcions.fBuscaValorOpcio("D_PERIODO").toString(), "AN");
}

TEST(OpcionsTest, ClearForgetsEverything)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("pEMPRESA", "0001");
    // The copy must keep its entries when the original is cleared.
    tM72Opcions copy = opcions;
    opcions.Clear();
    EXPECT_EQ(opcions.Count(), 0);
    EXPECT_FALSE(opcions.ExisteixOpcio("pEMPRESA"));
    EXPECT_EQ(copy.fBuscaValorOpcio("pEMPRESA").toString(), "0001");
}

TEST(OpcionsTest, NumericTypes)
{
    // Indexed by the enum value itself, so adding or reordering types means changing this row too.
    const bool expected[] = {false, true, true, true, true, false, false, false, false, false};
    for (int t = tCaracter; t <= tBoolea; ++t)
        EXPECT_EQ(EsTipusDadaNumeric(tM72TipusDada(t)), expected[t]) << t;
}

}  // namespace
