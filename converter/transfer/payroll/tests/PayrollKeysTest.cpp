// Seek keys of the old payroll tables: each index tag's key rebuilt from the values given (the
// payroll tables by their slot, the per-user copies, temporary indexes by their layout number and
// the tables outside the list), and a real seek through the key hook on an old table.

#include "OldDataFixture.h"
#include "OldPayrollTables.h"

#include "PYVAR.Claus.h"
#include "PYVAR.h"

#include <gtest/gtest.h>

namespace {

// Checks the payroll seek keys in two ways. A table of cases hands ConstrueixClauIndexPY a table
// object carrying just a file name, an index name and a layout number, and compares the returned
// key blank for blank. A second fixture then writes a real workers table, lets
// InicialitzaUnitatPYVAR install the builder in OnObteClauIndex, and searches that table through
// BuscaRegistre. Both parts rest on the global module M61GLOB, so the old data fixture has to be
// built before the payroll module that fills its slots.
struct CasClau {
    const char* Nom;
    const char* Fitxer;
    const char* Index;
    QStringList Camps;
    QStringList Valors;
    QString Clau;
    quint16 OrdreTemporal = 0;
};

// Field names of n values: their names only say how many count.
QStringList NomsCamps(int parN)
{
    // Numbering starts at 1 and no name is empty. That matters because an empty name drops its
    // value from the key: with {"T_NUMERO", ""} the values 12 and 1 give just "   12".
    QStringList noms;
    for (int i = 1; i <= parN; ++i)
        noms << QStringLiteral("F%1").arg(i);
    return noms;
}

// Each value is its own position, so the expected key shows which value landed in which part: "  1
// 2    3" is value 1 in three places, value 2 in three and value 3 in five.
QStringList ValorsNumerats(int parN)
{
    QStringList valors;
    for (int i = 1; i <= parN; ++i)
        valors << QString::number(i);
    return valors;
}

// Each row is one gtest case, and the blanks inside an expected key count as much as its digits.
// Layout 23 shows how a value can be reshaped: "  ABCD1234XY " is trimmed and its characters 5 to
// 8, "1234", enter the key, while "ABCDE" has just "E" from there on and is filled up to "E000".
std::vector<CasClau> CasosClau()
{
    const QStringList numeroVariacio{QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")};
    // One list of fourteen values serves two rows, so their keys can be compared. PYLTC ends in
    // "201EXTRA", the date cut to three characters and then the last value; the user's copy ends
    // in the whole date "20180101" and leaves the fourteenth value out. The blanks around " 7 "
    // show that the value is trimmed before it is padded to "  7".
    const QStringList tc2{QStringLiteral("T"), QStringLiteral("5"), QStringLiteral(" 7 "), QStringLiteral("CCC"),
                          QStringLiteral("O"), QStringLiteral("P2"), QStringLiteral("NCONV"), QStringLiteral("123456789012"),
                          QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("45"),
                          QStringLiteral("20180101"), QStringLiteral("EXTRA")};
    // In the LGASS01 rows the first tag puts a sign mark before the amount: -5 becomes "-" and
    // "-5", and 5 becomes "0" and "5". In its second and third tags a blank kind turns into "Z"
    // and the kind "V" into "A", which places them after and before the other letters.
    return {
        {"WorkerNumberAndVariation", "PYTRA01.DBF", "TAG1", numeroVariacio, {"12", "1"}, "   12  1"},
        {"UnnamedSecondFieldGivesThePrefix", "PYTRA01.DBF", "TAG1", {"T_NUMERO", ""}, {"12", "1"}, "   12"},
        {"WorkerTagWithoutLayoutKeepsTheFirstValue", "PYTRA01.DBF", "TAG4", numeroVariacio, {" 12", "1"}, " 12"},
        {"AgreementWithoutNumberIsZero", "PYCON01.DBF", "TAG1", {"C_CLAVE", "C_NUMERO"}, {"C", ""}, "C  0"},
        {"AgreementWithBlankNumberIsZero", "PYCON01.DBF", "TAG1", {"C_CLAVE", "C_NUMERO"}, {"C", "  "}, "C  0"},
        {"AgreementNumber", "PYCON01.DBF", "TAG1", {"C_CLAVE", "C_NUMERO"}, {"C", "7"}, "C  7"},
        {"AccumulationMonthAlone", "PYTRX01.DBF", "TAG2", {"A_MESNORM"}, {"03"}, "03"},
        {"AccumulationMonthThenCompanyWorkerVariation", "PYTRX01.DBF", "TAG2", NomsCamps(4), {"03", "1", "12", "999"},
         "03  1   12999"},
        {"LongerValueIsCutToItsWidth", "PYEMP01.DBF", "TAG1", {"E_NUMERO"}, {"1234"}, "123"},
        {"NameTagsAreUpperCaseWithTheirAccents", "PYCTR01.DBF", "TAG2", {"C_DESCONT"}, {"cámara"},
         QStringLiteral("CÁMARA").leftJustified(30)},
        {"CountryNamesFoldTheirAccents", "M61PA.DBF", "TAG2", {"P_NOMPAIS"}, {"Perú"}, QStringLiteral("PERU").leftJustified(20)},
        {"SettlementLineWorkerIsTrimmedFirst", "PYLCS01.DBF", "TAG2", NomsCamps(4), {"I", " 12 ", "1", "05"}, "I   12  105"},
        {"SettlementLineUntrimmedParts", "PYLCS01.DBF", "TAG1", NomsCamps(4), {"I", "5", " 3 ", "CCC"},
         "I 5  3CCC        "},
        {"AffiliationValuesTrimmed", "PYAFI01.DBF", "TAG1", NomsCamps(4), {" 3 ", " 12 ", " 1 ", "20180101"},
         "  3   12  120180101"},
        {"ContributionTablesRightPadded", "PYECT01.DBF", "TAG1", {"T_CODIGO"}, {"AB"}, "AB     "},
        {"UserPeriodsKeepTheValueAsGiven", "PYACU01.DBF", "TAG1", {"A_CODIGO"}, {" A "}, " A "},
        {"TC2LinesFourteenParts", "PYLTC01.DBF", "TAG1", NomsCamps(14), tc2,
         "T 5  7CCC        O    P2NCONV  123456789012   12  1   345201EXTRA"},
        {"TC2CopyOfTheUserThirteenParts", "PYTEMPLA.DBF", "TAG1", NomsCamps(14), tc2,
         "T 5  7CCC        O    P2NCONV  123456789012   12  1 3 4520180101"},
        {"IncidenceCopyOfTheUser", "PYTEMPIA.DBF", "TAG1", numeroVariacio, {"12", "1"}, "   12  1"},
        {"IncidenceCopyHasNoSecondTag", "PYTEMPIA.DBF", "TAG2", numeroVariacio, {"12", "1"}, ""},
        {"BaseCopySecondTagThreeParts", "PYTEMPBA.DBF", "TAG2", NomsCamps(5), {"12", "1", "05", "L00", "2018"}, "   12  105"},
        {"CopyOfAnotherUserIsNoPayrollTable", "PYTEMPIB.DBF", "TAG1", numeroVariacio, {"12", "1"}, "121"},
        {"UnlistedFileJoinsFiveValues", "OTRA.DBF", "TAG1", NomsCamps(6), {"a", "b", "c", "d", "e", "f"}, "abcde"},
        {"UnlistedFileJoinsOnlyTheCountedValues", "OTRA.DBF", "TAG1", {"A", "B", "", ""}, {"a", "b", "c", "d"}, "ab"},
        {"SpoolTableTakesTheCommonKey", "PSSPOOL2.DBF", "TAG1", NomsCamps(3), {"A", "B", "C"},
         QStringLiteral("ABC").leftJustified(14)},
        {"AccountsUpperCaseOutsideTheirFirstTag", "LGSBC01.DBF", "TAG2", {"S_NOMBRE"}, {"caja"}, "CAJA"},
        {"EntryFirstTagNegativeAmount", "LGASS01.DBF", "TAG1", NomsCamps(3), {"", "-5", "X"}, " --5X"},
        {"EntryFirstTagPositiveAmount", "LGASS01.DBF", "TAG1", NomsCamps(3), {"AB", "5", "X"}, "A05X"},
        {"EntrySecondTagBlankKindSortsLast", "LGASS01.DBF", "TAG2", NomsCamps(3), {"1", " ", "3"}, "1Z3"},
        {"EntrySecondTagKindV", "LGASS01.DBF", "TAG2", NomsCamps(3), {"1", "V", "3"}, "1A3"},
        {"EntryThirdTagEmptyKind", "LGASS01.DBF", "TAG3", NomsCamps(4), {" 12 ", "B", "  ", "D"}, "      12BZD"},
        {"EntryThirdTagKindV", "LGASS01.DBF", "TAG3", NomsCamps(4), {"x", "y", "V", "z"}, "       xyAz"},
        {"EntryOtherTag", "LGASS01.DBF", "TAG4", NomsCamps(2), {"x", "y"}, "x"},
        {"TemporaryLayout45ThreeValuesTwoParts", "PYTRA01.DBF", "TMP", NomsCamps(3), ValorsNumerats(3), "  1  2", 45},
        {"TemporaryLayout45FourValuesThreeParts", "PYTRA01.DBF", "TMP", NomsCamps(4), ValorsNumerats(4), "  1  2    3", 45},
        {"TemporaryLayout45FiveValuesFourParts", "PYTRA01.DBF", "TMP", NomsCamps(5), ValorsNumerats(5), "  1  2    3  4", 45},
        {"TemporaryLayout57FourValuesThreeParts", "PYTRA01.DBF", "TMP", NomsCamps(4), ValorsNumerats(4), "  1  2  3", 57},
        {"TemporaryLayout57SixValuesFiveParts", "PYTRA01.DBF", "TMP", NomsCamps(6), ValorsNumerats(6), "  1  2  3    4  5", 57},
        {"TemporaryLayout6FoldsTheFourthValue", "PYTRA01.DBF", "TMP", NomsCamps(6), {"N", "x", "P", "Ávila", "2", "7"},
         "N        xP        AVILA2    7", 6},
        {"TemporaryLayout23MiddleDigits", "PYTRA01.DBF", "TMP", NomsCamps(4), {"1", "  ABCD1234XY ", "3", "4"},
         "  11234    3  4", 23},
        {"TemporaryLayout23ShortValueFilledWithZeros", "PYTRA01.DBF", "TMP", NomsCamps(2), {"1", "ABCDE"}, "  1E000", 23},
        {"TemporaryLayout42AgreementNumber", "PYTRA01.DBF", "TMP", NomsCamps(2), {"C", ""}, "C  0", 42},
        {"TemporaryLayoutNotListedKeepsTheFirstValue", "PYTRA01.DBF", "TMP", NomsCamps(2), {" 1", "2"}, " 1", 11},
    };
}

class PayrollKey : public ::testing::TestWithParam<CasClau> {
protected:
    // Declared before module_ because members are built in this order and TPYFVAR works on the
    // global module; they are destroyed the other way round.
    OldDataFixture dades_;
    TPYFVAR module_;
};

TEST_P(PayrollKey, BuiltAsTheTagExpressionWouldBuildIt)
{
    const CasClau& cas = GetParam();
    // The user's letter is the last one in the names of the per-user copies. With 'A', PYTEMPIA is
    // the current user's copy and gets the padded key "   12  1"; PYTEMPIB belongs to another
    // letter and falls back to plain joining, "121".
    M61GLOB->LletraUsuari = QLatin1Char('A');
    // The table is never opened: the names and the layout number are all the builder gets from
    // this test, so no DBF file has to exist.
    TM61Taula taula;
    taula.SetTableName(QString::fromLatin1(cas.Fitxer));
    taula.SetIndexName(QString::fromLatin1(cas.Index));
    taula.OrdreTemporal = cas.OrdreTemporal;
    EXPECT_EQ(ConstrueixClauIndexPY(taula, cas.Camps, cas.Valors), cas.Clau);
}

// The case's Nom becomes part of the test name, so gtest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, PayrollKey, ::testing::ValuesIn(CasosClau()),
                         [](const ::testing::TestParamInfo<CasClau>& parInfo) { return std::string(parInfo.param.Nom); });

// The module's start-up installs the builder into the table layer, whose seeks then find the
// workers of an old table written by the old engine's format.
class PayrollSeek : public ::testing::Test {
protected:
    void SetUp() override
    {
        ganxoAnterior_ = OnObteClauIndex;
        // Worker 12 has two rows that differ just in T_NUMVAR, so a seek that ignored the second
        // key part could stop on the wrong one. Taula only queues the rows; nothing is on disk
        // until Escriu.
        taules_.Taula(kSlotPYTRA, {{{"T_NUMERO", "12"}, {"T_NUMVAR", "1"}, {"T_NUMEMP", "3"}, {"T_NOMBRE", "García López"}},
                                   {{"T_NUMERO", "12"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "3"}, {"T_NOMBRE", "García López"}},
                                   {{"T_NUMERO", "5"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "1"}, {"T_NOMBRE", "Pérez"}}});
        taules_.Escriu();
        // The constructor of taules_ has already put the builder in the hook. Emptying it first
        // means the seeks below depend on InicialitzaUnitatPYVAR installing it again.
        OnObteClauIndex = nullptr;
        InicialitzaUnitatPYVAR();
    }
    void TearDown() override { OnObteClauIndex = ganxoAnterior_; }

    // Has to come before taules_, whose constructor creates the payroll module on top of the
    // global one.
    OldDataFixture dades_;
    tTaulesNominaAntigues taules_;
    TObteClauIndex ganxoAnterior_;
};

TEST_F(PayrollSeek, SeeksFindTheWorkersByEveryTag)
{
    TM61Taula treballadors;
    ObreTaula(treballadors, kSlotPYTRA);

    // The key is "   12999", number in five places and variation in three, which matches the
    // second row and not the "   12  1" of the first.
    ASSERT_TRUE(BuscaRegistre(treballadors, QStringLiteral("TAG1"), {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                              {QStringLiteral("12"), QStringLiteral("999")}));
    EXPECT_EQ(treballadors.FieldByName(QStringLiteral("T_NUMVAR")).AsInteger(), 999);

    // A seek with fewer fields than the tag searches by prefix: "    5" finds the row whose full
    // key is "    5999".
    ASSERT_TRUE(BuscaRegistre(treballadors, QStringLiteral("TAG1"), {QStringLiteral("T_NUMERO")}, {QStringLiteral("5")}));
    EXPECT_EQ(treballadors.FieldByName(QStringLiteral("T_NOMBRE")).AsString(), QStringLiteral("Pérez"));

    // The name tag holds the engine's upper case, accents included.
    ASSERT_TRUE(BuscaRegistre(treballadors, QStringLiteral("TAG2"), {QStringLiteral("T_NOMBRE")},
                              {QStringLiteral("garcía lópez")}));
    EXPECT_EQ(treballadors.FieldByName(QStringLiteral("T_NUMERO")).AsInteger(), 12);

    // The third tag puts the company first, so the values must be given in that order: "  3   12
    // 1".
    ASSERT_TRUE(BuscaRegistre(treballadors, QStringLiteral("TAG3"),
                              {QStringLiteral("T_NUMEMP"), QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                              {QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("1")}));
    EXPECT_EQ(treballadors.FieldByName(QStringLiteral("T_NUMVAR")).AsInteger(), 1);

    // "   12  2" falls between the existing keys "   12  1" and "   12999". The seek must fail and
    // leave the table at its end, not on the next higher key.
    EXPECT_FALSE(BuscaRegistre(treballadors, QStringLiteral("TAG1"), {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                               {QStringLiteral("12"), QStringLiteral("2")}));
    EXPECT_TRUE(treballadors.Eof());
}

}  // namespace
