/*
 * Checks the text keys that the tax builders compose for searching the old indexes, where a blank
 * too many or too few makes a seek miss. Clau runs one case through either ConstrueixClauIndexTX
 * or its model 200 variant, and CasosComuns holds the cases that both builders are compared
 * against. Later tests seek in real indexed tables through the global hook OnObteClauIndex and
 * check what the unit's start-up does to the hooks. The fixture gives back that key hook alone, so
 * a test that changes others restores them itself.
 */
#include "TaxTablesFixture.h"

#include "TXVAR.Claus.h"

#include "Avaluador.h"
#include "INFORME3.Regles.h"
#include "InformeVariables.h"
#include "ValorAval.h"

namespace {

// One call to a builder and the exact key it must give. Blanks in Esperat are significant, because
// parts are lined up by position without separators.
struct tCasClau {
    const char* Descripcio;
    const char* Taula;
    const char* Tag;
    // Goes into OrdreTemporal and picks the layout for the temporary tag TMP1; cases on declared
    // tags leave it at 0.
    quint16 Tipus;
    QStringList Camps;
    QStringList Valors;
    QString Esperat;
};

// Field names only count; the builder reads the values by position.
QStringList Noms(int parN)
{
    // The names must not be empty, because trailing fields without a name are dropped from the
    // key. Noms(3) gives F0, F1 and F2.
    QStringList noms;
    for (int i = 0; i < parN; ++i)
        noms << QStringLiteral("F%1").arg(i);
    return noms;
}

// Spells out the filling at the end of a part: "ALFA PEÑA" has 9 characters, so Blancs(21) brings
// it to the 30 of the company name.
QString Blancs(int parN)
{
    return QString(parN, u' ');
}

// The table is never opened. Its name, its tag and OrdreTemporal are set by hand, and together
// with the names and values they are enough for the builder to choose a layout.
QString Clau(const tCasClau& parCas, bool parVariant200)
{
    TM61Taula taula;
    taula.SetTableName(QLatin1String(parCas.Taula));
    taula.SetIndexName(QLatin1String(parCas.Tag));
    taula.OrdreTemporal = parCas.Tipus;
    return parVariant200 ? ConstrueixClauIndexTX200(taula, parCas.Camps, parCas.Valors)
                         : ConstrueixClauIndexTX(taula, parCas.Camps, parCas.Valors);
}

// The cases live in one static list built on the first call, so both tests share it and the
// returned reference stays valid. TXADH rows hold for the tax builder alone; a new row for another
// table must suit both builders.
const QList<tCasClau>& CasosComuns()
{
    // Numbers are mostly lined up on the right and texts filled on the right, to the width of
    // their part. On TXA8001 TAG1, "7", "AN", "0", "1234" give "  7", "AN", "0" and the bare
    // "1234", because a last NIF stays open for a partial search. Once "REF" follows, the NIF
    // takes 5 blanks to reach 9 and "REF" takes 22 to reach 25, or the later part would start in
    // the wrong column. A negative number puts its sign ahead of the filling: "-12" becomes "-
    // 12" on KVLIN01 TAG2.
    static const QList<tCasClau> casos = {
        {"company name upper-cased and filled to 30", "TXEMP01.DBF", "TAG2", 0, Noms(1), {"alfa peña"},
         "ALFA PEÑA" + Blancs(21)},
        {"company number right-justified", "TXEMP01.DBF", "TAG1", 0, Noms(1), {"7"}, "  7"},
        {"a value too long keeps its first characters", "TXEMP01.DBF", "TAG1", 0, Noms(1), {"12345"}, "123"},
        {"partial NIF left unfilled as the last part", "TXA8001.DBF", "TAG1", 0, Noms(4), {"7", "AN", "0", "1234"},
         "  7AN01234"},
        {"NIF filled to 9 when a part follows", "TXA8001.DBF", "TAG1", 0, Noms(5), {"7", "AN", "0", "1234", "REF"},
         "  7AN01234     REF" + Blancs(22)},
        {"NIF first on the third tag", "TXA8001.DBF", "TAG3", 0, Noms(2), {"1234", "7"}, "1234       7"},
        {"model 190 payee rows by company and NIF", "TXA9001.DBF", "TAG2", 0, Noms(3), {"7", "B1", "A"}, "  7B1       A"},
        {"model 200 list rows", "TXA0001.DBF", "TAG1", 0, Noms(3), {"7", "AN", "0"}, "  7AN0"},
        {"model 200 list rows with their content code", "TXA0001.DBF", "TAG1", 0, Noms(4), {"7", "AN", "0", "C01"},
         "  7AN0C01"},
        {"trailing unnamed fields do not count", "TX11001.DBF", "TAG1", 0, {"D_EMPRESA", "D_PERIODO", ""},
         {"7", "1T", "0"}, "  71T"},
        {"declarations by company, period and number", "TX39001.DBF", "TAG1", 0, Noms(3), {"12", "4T", "1"}, " 124T1"},
        {"module data", "TXMOD01.DBF", "TAG1", 0, Noms(3), {"1", "2", "EPI"}, "  12EPI   "},
        {"VAT book rows", "TXA4001.DBF", "TAG1", 0, Noms(4), {"1", "1T", "0", "25"}, "  11T0     25"},
        {"model 347 rows", "TXA4701.DBF", "TAG1", 0, Noms(5), {"1", "AN", "0", "B", "X1"}, "  1AN0BX1       "},
        {"payees", "TXPER01.DBF", "TAG1", 0, Noms(4), {"111", "1", "B1", "2020"}, "111  1B1       2020"},
        {"forms by code", "TXFOR01.DBF", "TAG1", 0, Noms(1), {"11"}, "11 "},
        {"administrations by code", "TXADH.DBF", "TAG1", 0, Noms(1), {"08"}, "08   "},
        {"administrations by name", "TXADH.DBF", "TAG2", 0, Noms(1), {"barcelona"}, "BARCELONA" + Blancs(6)},
        {"epigraphs by name", "TXEPI.DBF", "TAG3", 0, Noms(1), {"a"}, "A" + Blancs(84)},
        {"epigraph modules", "TXIRP.DBF", "TAG1", 0, Noms(2), {"EPI", "3"}, "EPI   3"},
        {"countries by name", "M61PA.DBF", "TAG2", 0, Noms(1), {"españa"}, "ESPAÑA" + Blancs(14)},
        {"activity codes", "M61IAE.DBF", "TAG1", 0, Noms(2), {"1", "671"}, "1671  "},
        {"postal codes by town, not filled", "M61CP.DBF", "TAG2", 0, Noms(1), {"girona"}, "GIRONA"},
        {"settings table without rules", "TXINI01.DBF", "TAG1", 0, Noms(2), {" a ", "b"}, " a "},
        {"report library descriptions", "TXLFD.DBF", "TAG1", 0, Noms(1), {"X"}, "X" + Blancs(24)},
        {"three values outside the list joined", "ZZZZZ01.DBF", "TAG1", 0, Noms(3), {"A", " B", "C "}, "A BC "},
        {"at most five values outside the list", "ZZZZZ01.DBF", "TAG1", 0, Noms(6), {"1", "2", "3", "4", "5", "6"},
         "12345"},
        {"the spool table's own key", "PSSPOOL2.DBF", "TAG1", 0, Noms(3), {"A", "B", "C"}, "ABC" + Blancs(11)},
        {"a temporary index of kind 0 gives the first value", "TXEMP01.DBF", "TMP1", 0, Noms(2), {" x ", "y"}, " x "},
        {"kind 21 pads its first part with 1", "TXEMP01.DBF", "TMP1", 21, Noms(3), {"", "7", "12"}, "1   7    12"},
        {"kind 21 trims its parts", "TXEMP01.DBF", "TMP1", 21, Noms(3), {" 2 ", " 7 ", "12 "}, "2   7    12"},
        {"kind 1", "TXEMP01.DBF", "TMP1", 1, Noms(3), {"A", "7", "B1"}, "A  7B1       "},
        {"kind 12", "TXEMP01.DBF", "TMP1", 12, Noms(3), {"7", "1T", "0"}, "  71T0"},
        {"kind 14 upper-cases its sixth part unfilled", "TXEMP01.DBF", "TMP1", 14, Noms(6),
         {"7", "1T", "0", "X", "B1", "ab"}, "  71T0XB1       AB"},
        {"kind 22", "TXEMP01.DBF", "TMP1", 22, Noms(3), {" A ", "5", "Z"}, "A 5Z"},
        {"payroll agreement with its level blank", "PYCON01.DBF", "TAG1", 0, Noms(2), {"C", "  "}, "C  0"},
        {"payroll agreement with its level", "PYCON01.DBF", "TAG1", 0, Noms(2), {"C", "5"}, "C  5"},
        {"payroll agreements by name", "PYCON01.DBF", "TAG2", 0, Noms(1), {"metal"}, "METAL" + Blancs(15)},
        {"payroll workers by company", "PYTRA01.DBF", "TAG3", 0, Noms(3), {"1", "22", "3"}, "  1   22  3"},
        {"payroll work periods", "PYTRX01.DBF", "TAG2", 0, Noms(4), {"1", "2", "3", "4"}, " 1  2    3  4"},
        {"ledger entries: sign of a negative number", "LGASS01.DBF", "TAG1", 0, Noms(3), {"", " -5", "X"}, " - -5X"},
        {"ledger entries: a blank sorts last", "LGASS01.DBF", "TAG2", 0, Noms(3), {"A", " ", "B"}, "AZB"},
        {"ledger entries: V sorts first", "LGASS01.DBF", "TAG3", 0, Noms(3), {"12", "X", "V"}, "      12XA"},
        {"ledger accounts", "LGASC01.DBF", "TAG1", 0, Noms(3), {"", "B", "C"}, " BC"},
        {"sub-accounts by name", "LGSBC01.DBF", "TAG2", 0, Noms(1), {"caja"}, "CAJA"},
        {"sales lines by article", "KVLIN01.DBF", "TAG1", 0, Noms(3), {"A12", "5", "7"},
         "A    12     5         7"},
        {"sales lines by a negative number", "KVLIN01.DBF", "TAG2", 0, Noms(2), {"AB", "-12"}, "AB-    12"},
        {"sales lines by customer and article", "KVLIN01.DBF", "TAG4", 0, Noms(5), {"1", "Z9", "3", "=", "B7"},
         "1Z     3=B     7"},
        {"invoices", "KVFAC01.DBF", "TAG3", 0, Noms(3), {"A", "B", " 9"}, "AB     9"},
    };
    return casos;
}

TEST_F(TaxTablesTest, KeysLayTheValuesOutAsTheTagsHoldThem)
{
    // EXPECT lets the loop go on after a mismatch, so one run reports all the wrong layouts, each
    // by its description.
    for (const tCasClau& cas : CasosComuns())
        EXPECT_EQ(Clau(cas, false), cas.Esperat) << cas.Descripcio;
}

TEST_F(TaxTablesTest, TheModel200BuilderDiffersOnlyInTwoKindsAndTheAdministrations)
{
    // Kinds 18 and 26 have no layout of their own in this variant and fall back to the first value
    // untouched, as kind 0 does. The administrations lose their rules as well: the name is not put
    // in capitals and "08" is not filled to 5.
    const tCasClau propis[] = {
        {"kind 18", "TXEMP01.DBF", "TMP1", 18, Noms(4), {"A", "1", "B", "C"}, "A"},
        {"kind 26", "TXEMP01.DBF", "TMP1", 26, Noms(4), {"7", "1T", "0", "X"}, "7"},
        {"administrations by name", "TXADH.DBF", "TAG2", 0, Noms(1), {"barcelona"}, "barcelona"},
        {"administrations by code", "TXADH.DBF", "TAG1", 0, Noms(1), {"08"}, "08"},
    };
    for (const tCasClau& cas : propis)
        EXPECT_EQ(Clau(cas, true), cas.Esperat) << cas.Descripcio;
    // The tax builder lays those out.
    EXPECT_EQ(Clau(propis[0], false), QStringLiteral("A 1BC"));
    // The tax builder writes the company as "  7", then "1T" and "0", and fills the fourth part to
    // 25: "X" and 24 blanks.
    EXPECT_EQ(Clau(propis[1], false), QStringLiteral("  71T0X") + Blancs(24));
    for (const tCasClau& cas : CasosComuns()) {
        // The shared cases for TXADH expect the filled, upper-cased keys of the tax builder, which
        // the list above has just shown this variant does not give.
        if (QLatin1String(cas.Taula) != QLatin1String("TXADH.DBF")) {
            EXPECT_EQ(Clau(cas, true), cas.Esperat) << cas.Descripcio;
        }
    }
}

// Seeks on real tables indexed on the tags the dictionary declares find their rows through the
// builder: its layouts are those of the tag expressions.
TEST_F(TaxTablesTest, SeeksThroughTheBuilderFindTheRowsOfTheDeclaredTags)
{
    // Two rows differ just in R_NUM_DEC, so a key that misplaced that part would land on the wrong
    // one.
    EscriuTaula(53, {{"R_EMPRESA", "N", 3}, {"R_PERIODO", "C", 2}, {"R_NUM_DEC", "N", 1}, {"R_CONTENT", "C", 12}},
                {{"7", "AN", "0", "C01"}, {"7", "AN", "1", "C01"}, {"12", "AN", "0", "C02"}});
    // Both rows share company, period and number, which leaves the NIF to tell them apart.
    EscriuTaula(32, {{"R_EMPRESA", "N", 3}, {"R_PERIODO", "C", 2}, {"R_NUM_DEC", "N", 1}, {"R_NIF_DEC", "C", 9},
                     {"R_REF_CAT", "C", 25}, {"R_MODALID", "N", 1}, {"R_EJER_DEV", "N", 4}},
                {{"7", "AN", "0", "12345678Z", "REF", "1", "2020"}, {"7", "AN", "0", "99999999R", "", "0", "0"}});
    // The names are stored in mixed case, so the search by name below depends on the capitals in
    // the key.
    EscriuTaula(22, {{"E_NUMERO", "N", 3}, {"E_NOMBRE", "C", 30}, {"E_PERSONA", "C", 40}},
                {{"1", "Alfa SL", "Ana"}, {"2", "Beta SA", "Berta"}});
    // This fixture does not run the unit's start-up, so the builder is put into the hook by hand
    // before the first seek. TearDown gives the earlier one back.
    OnObteClauIndex = ConstrueixClauIndexTX;

    TM61Taula llistes;
    Obre(llistes, 53);
    // The four parts give the key " 12AN0C02", with the company lined up in 3 places.
    ASSERT_TRUE(BuscaRegistre(llistes, QStringLiteral("TAG1"),
                              {QStringLiteral("R_EMPRESA"), QStringLiteral("R_PERIODO"), QStringLiteral("R_NUM_DEC"),
                               QStringLiteral("R_CONTENT")},
                              {QStringLiteral("12"), QStringLiteral("AN"), QStringLiteral("0"), QStringLiteral("C02")}));
    EXPECT_EQ(llistes.FieldByName(QStringLiteral("R_CONTENT")).AsString(), QStringLiteral("C02"));
    // A key may stop before the last part of the tag: "  7AN1" passes over the row numbered 0 and
    // finds the one numbered 1 without naming its content code.
    ASSERT_TRUE(BuscaRegistre(llistes, QStringLiteral("TAG1"),
                              {QStringLiteral("R_EMPRESA"), QStringLiteral("R_PERIODO"), QStringLiteral("R_NUM_DEC")},
                              {QStringLiteral("7"), QStringLiteral("AN"), QStringLiteral("1")}));
    EXPECT_EQ(llistes.FieldByName(QStringLiteral("R_NUM_DEC")).AsInteger(), 1);

    TM61Taula perceptors;
    Obre(perceptors, 32);
    // A partial NIF as the last part finds the first NIF that starts with it.
    BuscaRegistreAproximat(perceptors, QStringLiteral("TAG1"),
                           {QStringLiteral("R_EMPRESA"), QStringLiteral("R_PERIODO"), QStringLiteral("R_NUM_DEC"),
                            QStringLiteral("R_NIF_DEC")},
                           {QStringLiteral("7"), QStringLiteral("AN"), QStringLiteral("0"), QStringLiteral("9999")});
    // The approximate search is not checked by a return value here; a miss would leave the table
    // at its end, and the test must stop before reading a field there. The key "  7AN09999" sorts
    // after the row of 12345678Z and is a prefix of the second row's key.
    ASSERT_FALSE(perceptors.Eof());
    EXPECT_EQ(perceptors.FieldByName(QStringLiteral("R_NIF_DEC")).AsString(), QStringLiteral("99999999R"));
    // An exact search with five parts on another tag. "REF" comes from a field 25 wide and has two
    // parts behind it, so it must be filled for the modality and year to fall in their columns.
    EXPECT_TRUE(BuscaRegistre(perceptors, QStringLiteral("TAG2"),
                              {QStringLiteral("R_EMPRESA"), QStringLiteral("R_NIF_DEC"), QStringLiteral("R_REF_CAT"),
                               QStringLiteral("R_MODALID"), QStringLiteral("R_EJER_DEV")},
                              {QStringLiteral("7"), QStringLiteral("12345678Z"), QStringLiteral("REF"), QStringLiteral("1"),
                               QStringLiteral("2020")}));

    TM61Taula empreses;
    Obre(empreses, 22);
    // The key becomes "BETA SA" with 23 blanks, which matches the stored "Beta SA" because both
    // sides are in capitals.
    ASSERT_TRUE(BuscaRegistre(empreses, QStringLiteral("TAG2"), {QStringLiteral("E_NOMBRE")}, {QStringLiteral("beta sa")}));
    EXPECT_EQ(empreses.FieldByName(QStringLiteral("E_NUMERO")).AsInteger(), 2);
    // The same open table goes back from TAG2 to TAG1, so the builder must follow the tag of each
    // search and not the one used before.
    ASSERT_TRUE(BuscaRegistre(empreses, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")}, {QStringLiteral("1")}));
    EXPECT_EQ(empreses.FieldByName(QStringLiteral("E_NOMBRE")).AsString(), QStringLiteral("Alfa SL"));
}

TEST_F(TaxTablesTest, TheUnitStartUpLeavesTheTaxBuilderAndThePayrollLetterheadVariable)
{
    // As the payroll unit, which starts before, leaves the hooks.
    OnObteClauIndex = [](TM61Taula&, const QStringList&, const QStringList&) { return QStringLiteral("payroll"); };
    // Saved here because the fixture does not look after these two report hooks, and they are
    // global to the test program.
    const auto preparacioAnterior = OnPreparaVariablesInforme;
    const auto membretAnterior = OnPosaVariablesMembret;
    // Defines a recognisable value, so the end of the test can tell whether this routine still
    // takes effect after the tax unit has started.
    OnPreparaVariablesInforme = [](const QString&, TAvaluadorBasic& parAvaluador) {
        parAvaluador.DefineixVariable(QStringLiteral("TITULO_MEMBRETE"), TValorAval::Text(QStringLiteral("payroll")));
    };
    // Emptied on purpose: if it holds a routine afterwards, the start-up put it there.
    OnPosaVariablesMembret = nullptr;
    InicialitzaUnitatTXVAR();
    TM61Taula taula;
    taula.SetTableName(QStringLiteral("TXEMP01.DBF"));
    taula.SetIndexName(QStringLiteral("TAG1"));
    // "  7" instead of "payroll" proves that the start-up replaced the key hook and did not keep
    // the earlier one.
    EXPECT_EQ(OnObteClauIndex(taula, {QStringLiteral("E_NUMERO")}, {QStringLiteral("7")}), QStringLiteral("  7"));
    TAvaluadorBasic avaluador;
    ASSERT_TRUE(OnPreparaVariablesInforme);
    // Runs whatever the start-up left in the hook. The evaluator keeps the variables defined here,
    // so the formula can be evaluated after the hooks are given back.
    OnPreparaVariablesInforme(QStringLiteral("M61RTFM01"), avaluador);
    // The tax unit's own letterhead routine, which defines nothing, goes into the letterhead hook.
    const bool membretInstallat = bool(OnPosaVariablesMembret);
    // Both hooks are given back before the last checks, which is why the state of the letterhead
    // hook was first copied into membretInstallat.
    OnPreparaVariablesInforme = preparacioAnterior;
    OnPosaVariablesMembret = membretAnterior;
    EXPECT_TRUE(membretInstallat);
    EXPECT_EQ(avaluador.AvaluaFormula(QStringLiteral("TITULO_MEMBRETE")).Texte(), QStringLiteral("payroll"));
}

}  // namespace
