/*
 * Checks the definitions of the company tables: their order, titles, fields, keys, field shapes,
 * captions and defaults. One fixture builds the whole list once and its tests only read it, so
 * they can run in any order. The tests lean on a chain of numbers: a table's place in the list
 * must match its position global, and a field's place in its table added to the table's title
 * number gives its caption text. Moving a table or a field therefore breaks several tests at once.
 * The last tests cover the helpers that expand field names and rows, and the fixing of positions
 * begun on a worker thread.
 */
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "PosicionsiNomsTaulesTX.h"
#include "ProgramaTXDeProva.h"
#include "SII.Defs.Varini.h"
#include "TX.Defs.Camps.h"
#include "TX.Defs.VarIni.h"
#include "TaulesEsperades.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Holds one table list for the whole suite. The members are static because the list is built
// before the first test and freed after the last one.
class TaulesEmpresaTXTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The list starts with one blank table on purpose. If the definition appended to it
        // instead of starting afresh, every table would stand one place too far and the size check
        // of 55 would fail.
        taules = new tM72DefTaules;
        // A list left over from an earlier build must go.
        taules->append(tM72DefTaula{});
        // Sets the global positions and names of the tables, which the first test then compares
        // with the list built by the next call.
        FixaPosicionsTaulesEmpresaTX();
        DefineixTaulesEmpresaTX(*taules, nullptr, QString());
    }
    static void TearDownTestSuite()
    {
        // Set to null after the delete, so a late use would not reach freed memory through the old
        // pointer.
        delete taules;
        taules = nullptr;
    }

    // Finds a table by name and returns a reference into the shared list, good as long as the list
    // is not changed. A misspelt name throws, which GoogleTest reports as a failure of the calling
    // test.
    static const tM72DefTaula& Taula(const QString& parNom)
    {
        for (const tM72DefTaula& t : *taules)
            if (t.Nom == parNom)
                return t;
        throw std::runtime_error("no table " + parNom.toStdString());
    }

    // Position from 1, as the caption numbering counts.
    static int Posicio(const QString& parTaula, const QString& parCamp)
    {
        // IndexOf answers -1 for an unknown field, so a missing one gives position 0. The test of
        // absent boxes relies on that.
        return Taula(parTaula).DefCamps->IndexOf(parCamp) + 1;
    }

    static tM72DefTaules* taules;
};

// A static data member that is not inline needs this definition outside the class; the list itself
// is created in SetUpTestSuite.
tM72DefTaules* TaulesEmpresaTXTest::taules = nullptr;

TEST_F(TaulesEmpresaTXTest, TablesStandInOrderWithTitlesFieldCountsAndForeignKeys)
{
    // The header tables of the returns name the company in D_EMPRESA and the detail tables in
    // R_EMPRESA; both point to the company number in TXEMP. TXMOD and TXPER use a prefix of their
    // own and are written out in their rows.
    const char* d = "D_EMPRESA|TXEMP(E_NUMERO)";
    const char* r = "R_EMPRESA|TXEMP(E_NUMERO)";
    // The row number is the expected position of the table, so the rows must stay in the order of
    // the definition. Each row holds the addresses of the position and name globals, the expected
    // name, the title number, the field count and the foreign key. A table added in the middle
    // moves the position of every table after it.
    const TaulaEsperada esperades[] = {
        {&IndexTaulaTXACU, &NomTaulaTXACU, "TXACU", 2050, 3, ""},
        {&IndexTaulaTXCNF, &NomTaulaTXCNF, "TXCNF", 2070, 3, ""},
        {&IndexTaulaTXINI, &NomTaulaTXINI, "TXINI", 2000, 32, ""},
        {&IndexTaulaTXFOR, &NomTaulaTXFOR, "TXFOR", 2250, 12, ""},
        {&IndexTaulaTXEMP, &NomTaulaTXEMP, "TXEMP", 2300, 99, ""},
        {&IndexTaulaTXMOD, &NomTaulaTXMOD, "TXMOD", 7300, 126, "M_EMPRESA|TXEMP(E_NUMERO)"},
        {&IndexTaulaTX111, &NomTaulaTX111, "TX111", 14100, 36, d},
        {&IndexTaulaTX115, &NomTaulaTX115, "TX115", 13100, 17, d},
        {&IndexTaulaTX123, &NomTaulaTX123, "TX123", 13200, 20, d},
        {&IndexTaulaTX130, &NomTaulaTX130, "TX130", 2600, 31, d},
        {&IndexTaulaTX131, &NomTaulaTX131, "TX131", 2800, 47, d},
        {&IndexTaulaTX202, &NomTaulaTX202, "TX202", 6200, 69, d},
        {&IndexTaulaTX303, &NomTaulaTX303, "TX303", 12000, 423, d},
        {&IndexTaulaTX180, &NomTaulaTX180, "TX180", 6850, 13, d},
        {&IndexTaulaTX180A, &NomTaulaTX180A, "TX180A", 7200, 30, r},
        {&IndexTaulaTX184, &NomTaulaTX184, "TX184", 9050, 18, d},
        {&IndexTaulaTX184A, &NomTaulaTX184A, "TX184A", 5900, 29, r},
        {&IndexTaulaTX184B, &NomTaulaTX184B, "TX184B", 9500, 23, r},
        {&IndexTaulaTX190, &NomTaulaTX190, "TX190", 13300, 13, d},
        {&IndexTaulaTX190A, &NomTaulaTX190A, "TX190A", 9240, 55, r},
        {&IndexTaulaTX193, &NomTaulaTX193, "TX193", 13500, 13, d},
        {&IndexTaulaTX193A, &NomTaulaTX193A, "TX193A", 13400, 18, r},
        {&IndexTaulaTX200, &NomTaulaTX200, "TX200", 8000, 409, d},
        {&IndexTaulaTX200A, &NomTaulaTX200A, "TX200A", 8100, 40, r},
        {&IndexTaulaTX200B, &NomTaulaTX200B, "TX200B", 8200, 5, r},
        {&IndexTaulaTX340, &NomTaulaTX340, "TX340", 7500, 32, d},
        {&IndexTaulaTX340A, &NomTaulaTX340A, "TX340A", 7600, 35, r},
        {&IndexTaulaTX340B, &NomTaulaTX340B, "TX340B", 7700, 28, r},
        {&IndexTaulaTX340C, &NomTaulaTX340C, "TX340C", 7800, 23, r},
        {&IndexTaulaTX340D, &NomTaulaTX340D, "TX340D", 7900, 26, r},
        {&IndexTaulaTX347, &NomTaulaTX347, "TX347", 8400, 14, d},
        {&IndexTaulaTX347A, &NomTaulaTX347A, "TX347A", 9400, 28, r},
        {&IndexTaulaTX347B, &NomTaulaTX347B, "TX347B", 9300, 26, r},
        {&IndexTaulaTX349, &NomTaulaTX349, "TX349", 13700, 14, d},
        {&IndexTaulaTX349A, &NomTaulaTX349A, "TX349A", 13800, 9, r},
        {&IndexTaulaTX349B, &NomTaulaTX349B, "TX349B", 13900, 12, r},
        {&IndexTaulaTX390, &NomTaulaTX390, "TX390", 14200, 493, d},
        {&IndexTaulaTXPER, &NomTaulaTXPER, "TXPER", 14000, 15, "P_EMPRESA|TXEMP(E_NUMERO)"},
        {&IndexTaulaTXANX, &NomTaulaTXANX, "TXANX", 14900, 7, ""},
    };
    // 39 tables listed above, 15 for the SII and the lock table. This has to hold before the
    // loops, which read the list by fixed index.
    ASSERT_EQ(taules->size(), 39 + 15 + 1);
    int totalCamps = 0;
    for (int i = 0; i < 39; ++i) {
        const TaulaEsperada& e = esperades[i];
        const tM72DefTaula& t = taules->at(i);
        // Puts the table name on each failure of ComprovaTaula, whose checks are shared by all the
        // rows.
        SCOPED_TRACE(e.Taula);
        ComprovaTaula(t, i, e);
        totalCamps += t.DefCamps->Count();
    }
    // The sum of the counts in the rows above, so a field added to one table must be entered both
    // in its row and here.
    EXPECT_EQ(totalCamps, 2346);
    for (int i = 39; i < taules->size(); ++i)
        totalCamps += taules->at(i).DefCamps->Count();
    // The remaining 16 tables add 245 fields, two of them in the lock table. Their counts are not
    // listed one by one here, so this total is what guards them in this test.
    EXPECT_EQ(totalCamps, 2591);
    EXPECT_EQ(taules->at(39).Nom, "TXSII");

    // The company lock table comes last, hidden and out of the search settings.
    const tM72DefTaula& blq = taules->at(54);
    // Position 54 follows from the count: 39 tables take 0 to 38 and the 15 of the SII 39 to 53.
    EXPECT_EQ(blq.Nom, "TXBLQ");
    EXPECT_EQ(IndexTaulaTXBLQ, 54);
    EXPECT_EQ(NomTaulaTXBLQ, "TXBLQ");
    EXPECT_EQ(blq.TitolFitxeriCamps, 8935);
    EXPECT_EQ(blq.TipusBaseDades, tM72BD_Empresa);
    EXPECT_TRUE(blq.BusquedaNoConfigurable);
    EXPECT_TRUE(blq.NoVisibleAConstructorExpressions);
    EXPECT_TRUE(blq.ForeignKeys.isEmpty());
}

// A field as the layout file writes it: name, type, length, decimals, key and access.
QString DescripcioCamp(const tM72DefinicioCamp& parCamp)
{
    // These three arrays are indexed by the enumerator values, so their order must follow the
    // enumerations, and a new field type, key kind or access level needs its word here before a
    // table uses it. A_CODIGO of TXACU, for example, comes out as "A_CODIGO tCaracter 10 0 PK
    // full".
    static const char* const tipus[] = {"tCaracter", "tNumeric", "tNumericPositiu", "tMoneda", "tSubcompte",
                                        "tMemorandum", "tData", "tHora", "tDataHora", "tBoolea"};
    static const char* const claus[] = {"-", "null", "PK", "PKgen"};
    static const char* const accessos[] = {"no", "read", "full"};
    return QStringList{parCamp.NomCamp, QString::fromLatin1(tipus[parCamp.Tipus]), QString::number(parCamp.Longitud),
                       QString::number(parCamp.Decimals), QString::fromLatin1(claus[parCamp.Constraints]),
                       QString::fromLatin1(accessos[parCamp.Acces])}
        .join(u' ');
}

// The layout file: table name, then each field's description in field order.
std::vector<std::pair<QString, QStringList>> LlegeixDisseny()
{
    // The path is fixed when the tests are built. A file that cannot be opened throws, so the
    // comparison never runs against an empty layout.
    QFile fitxer(QStringLiteral(TAXORA_CAMPS_TAULES_TX));
    if (!fitxer.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("no layout file " + fitxer.fileName().toStdString());
    std::vector<std::pair<QString, QStringList>> taules;
    while (!fitxer.atEnd()) {
        // Trimming removes the line end, but also a trailing tab: a line whose last column is
        // empty would come out with fewer columns and be refused below.
        const QString linia = QString::fromUtf8(fitxer.readLine()).trimmed();
        if (linia.isEmpty() || linia.startsWith(u'#'))
            continue;
        // Eight columns separated by tabs: the table, the position of the field and the six parts
        // that DescripcioCamp writes.
        const QStringList columnes = linia.split(u'\t');
        if (columnes.size() != 8)
            throw std::runtime_error("bad layout line " + linia.toStdString());
        // A change of name in the first column starts a new table, so all the lines of a table
        // must stand together. If a table came back further down, its next position would not be 1
        // and the check below would refuse it.
        if (taules.empty() || taules.back().first != columnes[0])
            taules.push_back({columnes[0], {}});
        // Positions must run from 1 without gaps or repeats. A position that is not a number
        // converts to 0 and is refused as well.
        if (columnes[1].toInt() != taules.back().second.size() + 1)
            throw std::runtime_error("layout out of order at " + linia.toStdString());
        // Drops table and position and joins the rest with blanks, which gives the same text as
        // DescripcioCamp, so the two can be compared as strings.
        taules.back().second << columnes.mid(2).join(u' ');
    }
    return taules;
}

// One check for every table: its place in the list and its whole field list (name, type,
// length, decimals, key and access, in order) against the layout file. A moved field would
// put captions on the wrong boxes; a changed length or decimals changes what the filing
// writers and the database keep.
TEST_F(TaulesEmpresaTXTest, EveryTableHasExactlyItsLaidOutFields)
{
    const auto disseny = LlegeixDisseny();
    // The layout file covers 54 tables; the lock table is not among them and has its fields
    // checked in the tests of lists and shapes. The count must hold first, as the loop uses the
    // file's position as index into the list.
    ASSERT_EQ(disseny.size(), 39u + 15u);
    for (std::size_t posicio = 0; posicio < disseny.size(); ++posicio) {
        const auto& [nom, esperats] = disseny[posicio];
        SCOPED_TRACE(nom.toStdString());
        const tM72DefTaula& taula = taules->at(int(posicio));
        // A wrong table at this place ends the test, because comparing the fields of two different
        // tables would say nothing useful.
        ASSERT_EQ(taula.Nom, nom);
        QStringList camps;
        for (int i = 0; i < taula.DefCamps->Count(); ++i)
            camps << QString::number(i + 1) + u' ' + DescripcioCamp(*(*taula.DefCamps)[i]);
        // Both lists get the position in front of each field, so the message tells where they part
        // and not only which field differs.
        QStringList numerats;
        for (int i = 0; i < esperats.size(); ++i)
            numerats << QString::number(i + 1) + u' ' + esperats[i];
        // The first differing field says what moved; the rest would only repeat it.
        const auto diferent = std::mismatch(camps.begin(), camps.end(), numerats.begin(), numerats.end());
        // With both end iterators given, mismatch stops at the end of the shorter list. The lists
        // are equal only if both ends were reached; if one is just the start of the other, the
        // message shows "(end)" for the shorter. The conditions in the message also keep it from
        // dereferencing an end iterator.
        EXPECT_TRUE(diferent.first == camps.end() && diferent.second == numerats.end())
            << "defined:   " << (diferent.first == camps.end() ? "(end)" : diferent.first->toStdString()) << "\n"
            << "laid out:  " << (diferent.second == numerats.end() ? "(end)" : diferent.second->toStdString());
    }
}

TEST_F(TaulesEmpresaTXTest, TableLevelValuesSetOnlyWhereDue)
{
    // The company table is the one with table-level values: a colour, a maintenance tag and a
    // function for defaults. It has 99 fields and a count of 98 without extras, which leaves the
    // closing OBSERVACIO outside that count.
    const tM72DefTaula& emp = Taula("TXEMP");
    EXPECT_EQ(emp.Color, 358917u);
    EXPECT_EQ(emp.TagManteniment, 10102);
    EXPECT_EQ(emp.OnCalculaCampsPerDefecte, &CalculaCampsPerDefecteTXEMP);
    EXPECT_TRUE(emp.DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(emp.DefCamps->NumCampsNoExtra, 98);
    EXPECT_EQ(emp.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari, 97);

    // TXINI may also take extra fields, but here the count without extras is 32, the whole table.
    const tM72DefTaula& ini = Taula("TXINI");
    EXPECT_TRUE(ini.DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(ini.DefCamps->NumCampsNoExtra, 32);
    EXPECT_EQ(ini.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari, -1);

    // Goes over the 39 tables that are not of the SII. Of these only TXANX is kept out of the
    // expression builder, and none has fixed search columns or extra controls.
    for (int i = 0; i < 39; ++i) {
        const tM72DefTaula& t = taules->at(i);
        SCOPED_TRACE(t.Nom.toStdString());
        EXPECT_EQ(t.NoVisibleAConstructorExpressions, t.Nom == "TXANX");
        EXPECT_EQ(t.BusquedaNumColumnesFixes, 0);
        EXPECT_FALSE(t.BusquedaNoConfigurable);
        EXPECT_EQ(t.cExtraControls, nullptr);
        // These two were checked above with values of their own; the rest must keep the zero, null
        // and false that follow.
        if (t.Nom == "TXEMP" || t.Nom == "TXINI")
            continue;
        EXPECT_EQ(t.Color, 0u);
        EXPECT_EQ(t.TagManteniment, 0);
        EXPECT_EQ(t.OnCalculaCampsPerDefecte, nullptr);
        EXPECT_FALSE(t.DefCamps->PotTenirCampsExtra);
    }
}

// Field lists typed from the form layouts, in column order.
TEST_F(TaulesEmpresaTXTest, FieldListsOfCoreAndSmallTables)
{
    // Common head of the returns that carry a payment, 11 fields with the bank account and the
    // NRC. Appending the 25 fields of TX111 gives the 36 of its row in the first test.
    const QStringList blocH = {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC", "D_REF_COMP", "D_FECHA", "D_IND_PRE",
                               "D_SOL_NRC", "D_NRC", "D_IBAN", "D_PAG", "D_USUARIO"};
    // Shorter common head, 8 fields without payment data, used by the tables of the 180, 184 and
    // 347. TX180 adds 5 to reach its 13. TX340 has neither head: it lacks D_COM_SUS and is written
    // out in full.
    const QStringList blocS = {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC", "D_COM_SUS",
                               "D_REF_COMP", "D_FECHA", "D_IND_PRE", "D_USUARIO"};
    // The lists are written here and do not come from the layout file, so an error made alike in
    // that file and in the definitions still shows for these tables.
    const struct {
        const char* Taula;
        QStringList Camps;
    } casos[] = {
        {"TXACU", {"A_CODIGO", "A_GRUPO", "A_PERIODO"}},
        {"TXCNF", {"C_IDENT", "C_USUARIO", "C_DATOS"}},
        {"TXBLQ", {"B_ID", "B_DATOS"}},
        {"TXINI", {"I_ID", "I_EMPRESA", "I_EJERCIC", "I_NOM_PRES", "I_CONTACTO", "I_DOMICIL", "I_LOCALID",
                   "I_TELEFONO", "I_FAX", "I_E_MAIL", "I_NIF_PRES", "I_IBAN_BCO", "I_NUM_ANT", "I_RUTA_ANT",
                   "I_EMP_SIG", "I_RUTA_SIG", "I_FECHA", "I_AGENDA", "I_CLAVE", "I_CONKORVA", "I_IMAGENES",
                   "I_IDIOMAS", "I_DEC_MON", "I_CAM_EURO", "I_NUM", "I_VERDAT", "I_VERPAS2", "I_MEMBRETE",
                   "I_MEMBRTXT", "I_MEMBRCAR", "I_PIEEMAIL", "I_MEMBRFAX"}},
        {"TXFOR", {"F_CODIGO", "F_NOMBRE_1", "F_NOMBRE_2", "F_PER_A", "F_PER_T", "F_PER_M", "F_PRE_P",
                   "F_PRE_D", "F_PRE_T", "F_PAG_E", "F_PAG_C", "F_PAG_N"}},
        {"TXEMP",
         {"E_NUMERO", "E_NOMBRE", "E_PERSONA", "E_IDIOMA", "E_DOMICIL", "E_LOCALID", "E_COD_PAIS",
          "E_NOM_PAIS", "E_TELEFONO", "E_TELEFAX", "E_E_MAIL", "E_NOM_FIS", "E_NIF", "E_LETRAS", "E_SUBCTA",
          "E_IBAN_BCO", "E_DOM_FIS", "E_LOC_FIS", "E_ADM_FIS", "E_REPNOMBR", "E_CAR_REP", "E_NIF_REP",
          "E_NOTARIA", "E_FPODERES",
          "E_111", "E_111_PER", "E_111_PRE", "E_111_PAG", "E_115", "E_115_PER", "E_115_PRE", "E_115_PAG",
          "E_123", "E_123_PER", "E_123_PRE", "E_123_PAG", "E_130", "E_130_PER", "E_130_PRE", "E_130_PAG",
          "E_130_POR", "E_130_NCON", "E_130_MOD", "E_130_TIP", "E_131", "E_131_PER", "E_131_PRE",
          "E_131_PAG", "E_131_NMOD", "E_131_POR", "E_202", "E_202_PER", "E_202_PRE", "E_202_PAG", "E_303",
          "E_303_PER", "E_303_PRE", "E_303_PAG", "E_180", "E_180_PER", "E_180_PRE", "E_180_PAG", "E_184",
          "E_184_PER", "E_184_PRE", "E_184_PAG", "E_190", "E_190_PER", "E_190_PRE", "E_190_PAG", "E_193",
          "E_193_PER", "E_193_PRE", "E_193_PAG", "E_200", "E_200_PER", "E_200_PRE", "E_200_PAG", "E_340",
          "E_340_PER", "E_340_PRE", "E_340_PAG", "E_347", "E_347_PER", "E_347_PRE", "E_347_PAG", "E_349",
          "E_349_PER", "E_349_PRE", "E_349_PAG", "E_390", "E_390_PER", "E_390_PRE", "E_390_PAG", "E_SII",
          "E_IMAGEN", "E_COMENTAR", "E_CLAVE", "OBSERVACIO"}},
        {"TX111", blocH + QStringList{"D_001", "D_002", "D_003", "D_004", "D_005", "D_006", "D_007", "D_008",
                                      "D_009", "D_010", "D_011", "D_012", "D_013", "D_014", "D_015", "D_016",
                                      "D_017", "D_018", "D_025", "D_026", "D_027", "D_028", "D_029", "D_030",
                                      "D_OBSERVAC"}},
        {"TX115", blocH + QStringList{"D_001", "D_002", "D_003", "D_004", "D_005", "D_OBSERVAC"}},
        {"TX131", blocH + QStringList{"D_A01", "D_R01", "D_P01", "D_I01", "D_A02", "D_R02", "D_P02", "D_I02",
                                      "D_A03", "D_R03", "D_P03", "D_I03", "D_A04", "D_R04", "D_P04", "D_I04",
                                      "D_A05", "D_R05", "D_P05", "D_I05", "D_001", "D_002", "D_003", "D_004",
                                      "D_005", "D_006", "D_007", "D_008", "D_009", "D_010", "D_011", "D_012",
                                      "D_013", "D_014", "D_015", "D_OBSERVAC"}},
        {"TX202", blocH + QStringList{"D_FINI_PIM", "D_IND_GEM", "D_CNAE", "D_ENT_L02", "D_ENT_L09",
                                      "D_ENT_NAV", "D_ENT_L101", "D_OP12M", "D_FPRO", "D_TIPGRA", "D_CIFRAN",
                                      "D_APL_C33", "D_ENT_CR", "D_001", "D_002", "D_003", "D_004", "D_005",
                                      "D_006", "D_037", "D_007", "D_008", "D_038", "D_039", "D_013", "D_044",
                                      "D_014", "D_045", "D_046", "D_016", "D_017", "D_047", "D_040", "D_048",
                                      "D_049", "D_018", "D_019", "D_020", "D_021", "D_022", "D_023", "D_024",
                                      "D_025", "D_050", "D_042", "D_051", "D_052", "D_026", "D_027", "D_028",
                                      "D_029", "D_030", "D_031", "D_032", "D_033", "D_034", "D_VER2018A",
                                      "D_OBSERVAC"}},
        {"TX180", blocS + QStringList{"D_001", "D_002", "D_003", "D_VER2018A", "D_OBSERVAC"}},
        {"TX184", blocS + QStringList{"D_TIPO", "D_ACTIV", "D_TIPO_EX", "D_OBJETO", "D_PAIS", "D_POR_REN",
                                      "D_TRIIS", "D_IMPONET", "D_VER2018A", "D_OBSERVAC"}},
        {"TX180A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_NIF_REP", "R_NOMBRE", "R_PROVIN",
                    "R_MODALID", "R_IMP_BASE", "R_TPC_RET", "R_IMP_RET", "R_EJER_DEV", "R_SITUACIO",
                    "R_REF_CAT", "R_V_TIPO", "R_V_NOM", "R_V_TNUM", "R_V_NUMERO", "R_V_CNUM", "R_V_BLOQUE",
                    "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO", "R_V_PUERTA", "R_V_COMPL", "R_LOCALID",
                    "R_MUNICIP", "R_COD_MU", "R_PROV_ALQ", "R_CP"}},
        {"TX184A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_CLVSCA", "R_ORDEN", "R_PAIS", "R_REGRTOS",
                    "R_TIPO_ACT", "R_EPIGRAFE", "R_NIF", "R_DENOMINA", "R_ICR_CBPG", "R_FECHA", "R_VALORL",
                    "R_VALORA", "R_09", "R_10", "R_11", "R_12", "R_13", "R_14", "R_15", "R_16", "R_SITUACIO",
                    "R_REF_CAT", "R_G_PERS", "R_G_AT_BYS", "R_G_TRFDED", "R_G_OTROS"}},
        {"TX184B", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF", "R_CLVSCA", "R_ORDEN", "R_NOMBRE",
                    "R_IMPORTE", "R_REDUCCIO", "R_PROV_DED", "R_NIFREP", "R_CODPROV", "R_PAIS", "R_TIPOPART",
                    "R_DOMIFIS", "R_MIEM3112", "R_MIEMDIAS", "R_PORPART", "R_NATURAL", "R_SITUACIO",
                    "R_REF_CAT", "R_CLV_DEC", "R_TPC_TIT"}},
        {"TX190A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_NIF_REP", "R_NOMBRE", "R_PROVIN",
                    "R_CLAVE", "R_SUBCLAVE", "R_PER_DIN", "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1",
                    "R_ING_CTA2", "R_PREST_IL", "R_RPICE_IL", "R_PESP_IL", "R_I_CTE_IL", "R_I_CTR_IL",
                    "R_EJER_DEV", "R_CEU_MEL", "R_ANO_NAC", "R_SIT_FAM", "R_NIF_CONY", "R_MINUSV",
                    "R_REL_LAB", "R_MOVILI", "R_PRESVIV", "R_REDUCC", "R_GAS_DED", "R_PEN_COM", "R_ANU_ALI",
                    "R_HM3A", "R_HM3AENT", "R_HRES", "R_HRESENT", "R_COMPHIJ1", "R_COMPHIJ2", "R_COMPHIJ3",
                    "R_H3365", "R_H3365ENT", "R_HMOVR", "R_HMOVRENT", "R_H65M", "R_H65MENT", "R_AM75A",
                    "R_AM75AENT", "R_A75MA", "R_A75MAENT", "R_A3365", "R_A3365ENT", "R_AMOVR", "R_AMOVRENT",
                    "R_A65M", "R_A65MENT"}},
        {"TX193A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_NIF_REP", "R_NOMBRE", "R_PROVIN",
                    "R_CLAVE", "R_SUBCLAVE", "R_MODALID", "R_IMP_PER", "R_PENDIENT", "R_IMP_RED",
                    "R_IMP_BASE", "R_TPC_RET", "R_IMP_RET", "R_IMP_PNL", "R_EJER_DEV"}},
        {"TX200A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_CONTENT", "R_NIF", "R_FJ", "R_RPTE",
                    "R_TIP_RX", "R_NOMBRE", "R_DOMPAI", "R_PROVIN", "R_OPERAC", "R_ENTIDAD", "R_CLAVE",
                    "R_EJERC", "R_CLAVE1", "R_IMPORT01", "R_CLAVE2", "R_IMPORT02", "R_CLAVE3", "R_IMPORT03",
                    "R_POR_PRT", "R_CLAVE4", "R_IMPORT04", "R_CLAVE5", "R_IMPORT05", "R_CLAVE6",
                    "R_IMPORT06", "R_CLAVE7", "R_IMPORT07", "R_CLAVE8", "R_IMPORT08", "R_CLAVE9",
                    "R_IMPORT09", "R_CLAVE10", "R_IMPORT10", "R_IMPORT11", "R_IMP_11P", "R_IMPORT12",
                    "R_IMPORT13"}},
        {"TX200B", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_CASILLA", "R_IMPORTE"}},
        {"TX340", {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC", "D_REF_COMP", "D_FECHA", "D_IND_PRE", "D_USUARIO",
                   "D_CE_IVA", "D_LRBI_P", "D_LRBI_R", "D_NUM_REG", "D_B_IMPO", "D_IMP_IVA", "D_TOTAL",
                   "D_FE_NUM", "D_FE_BIMP", "D_FE_IVA", "D_FE_TOTAL", "D_FR_NUM", "D_FR_BIMP", "D_FR_IVA",
                   "D_FR_TOTAL", "D_BV_NUM", "D_BV_BIMP", "D_BV_IVA", "D_BV_TOTAL", "D_OI_NUM", "D_OI_BIMP",
                   "D_OI_IVA", "D_OI_TOTAL", "D_VER2012A", "D_OBSERVAC"}},
        {"TX340A", {"R_ID", "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NUM_IVA", "R_TIP_NIF", "R_NIF_DEC",
                    "R_NIF_REP", "R_NOMBRE", "R_PAIS", "R_CLV_OP", "R_FECH_EXP", "R_FECH_OP", "R_POR_IVA",
                    "R_B_IMPO", "R_IMP_IVA", "R_TOTAL", "R_B_IMPOCO", "R_NUM_DOC", "R_NFAC_ACU", "R_NRFAC",
                    "R_PTIK", "R_UTIK", "R_NUM_DOCR", "R_POR_REQ", "R_IMP_REQ", "R_SIT_INM", "R_REF_CAT",
                    "R_IMP_MET", "R_EJERC", "R_IMP_TR_I", "R_FEC_COB", "R_IMP_COB", "R_MED_COB",
                    "R_IBAN_CHE"}},
        {"TX340D", {"R_ID", "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NUM_IVA", "R_TIP_NIF", "R_NIF_DEC",
                    "R_NIF_REP", "R_NOMBRE", "R_PAIS", "R_TIP_OPIC", "R_FECH_EXP", "R_FECH_OP", "R_POR_IVA",
                    "R_B_IMPO", "R_IMP_IVA", "R_TOTAL", "R_NUM_DOC", "R_CLV_DCL", "R_PAIS_MI", "R_PLAZO",
                    "R_DESCRIP", "R_DOMICIL", "R_POBLACIO", "R_CP", "R_OTRA_DOC"}},
        {"TX347", blocS + QStringList{"D_001", "D_002", "D_003", "D_004", "D_VER2018A", "D_OBSERVAC"}},
        {"TX347A", {"R_ID", "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_NIF_REP", "R_NOMBRE",
                    "R_PROVIN", "R_PAIS", "R_CLAVE", "R_IMPORTE", "R_IMP1T", "R_IMP2T", "R_IMP3T", "R_IMP4T",
                    "R_OPE_SEG", "R_ARR_LOC", "R_IVA_CAJ", "R_OPE_ISP", "R_REG_ADU", "R_IMP_MET", "R_EJERC",
                    "R_IMP_TRI", "R_IMPTI1T", "R_IMPTI2T", "R_IMPTI3T", "R_IMPTI4T", "R_IMP_CAJ"}},
        {"TX347B", {"R_ID", "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_NIF_REP", "R_NOMBRE",
                    "R_IMPORTE", "R_SITUACIO", "R_REF_CAT", "R_V_TIPO", "R_V_NOM", "R_V_TNUM", "R_V_NUMERO",
                    "R_V_CNUM", "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO", "R_V_PUERTA",
                    "R_V_COMPL", "R_LOCALID", "R_MUNICIP", "R_COD_MU", "R_PROVIN", "R_CP"}},
        {"TX349B", {"R_ID", "R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_PAIS", "R_NIF_COM", "R_NOMBRE",
                    "R_CLAVE", "R_EJERC", "R_PERIOD", "R_IMPORTE", "R_IMP_ANT"}},
        {"TXPER", {"P_MODELO", "P_EMPRESA", "P_NIF_PER", "P_LINEA", "P_FECHA", "P_CLAVE", "P_SUBCLAVE",
                   "P_REF_CAT", "P_MODALID", "P_IMP_PER", "P_POR_MULT", "P_BASE_RET", "P_POR_RET",
                   "P_IMP_RET", "P_EJER_DEV"}},
        {"TXANX", {"X_TABLA", "X_CODIGO", "X_NOMBRE", "X_EXTENSION", "X_AFICHA", "X_FECHA", "X_ANEXO"}},
    };
    // Compares whole lists, so a missing, added, renamed or moved field fails. Types and lengths
    // are not looked at here.
    for (const auto& cas : casos)
        EXPECT_EQ(NomsCamps(Taula(cas.Taula)), cas.Camps) << cas.Taula;
}

// The long tables: fields at the positions the forms give them (from 1).
TEST_F(TaulesEmpresaTXTest, LongTablesPlaceTheirFieldsWhereTheFormsSay)
{
    // Only some positions are given, mostly the first and last field of a run, which fixes the
    // length of what lies between: in TX303, D_500 at 361 and D_524 at 385 leave room for exactly
    // 25 fields, and D_700 follows at 386. A field slipped into a run moves each later row of that
    // table, so the first failing row shows roughly where it went in.
    const struct {
        const char* Taula;
        const char* Camp;
        int Posicio;
    } casos[] = {
        {"TX303", "D_IBAN", 10},        {"TX303", "D_USUARIO", 13},     {"TX303", "D_RPROESP", 20},
        {"TX303", "D_FECCACR", 21},     {"TX303", "D_EXO_390", 25},     {"TX303", "D_001", 26},
        {"TX303", "D_023", 48},         {"TX303", "D_027", 52},         {"TX303", "D_028", 53},
        {"TX303", "D_028_21", 60},      {"TX303", "D_029", 61},         {"TX303", "D_039_21", 148},
        {"TX303", "D_046", 155},        {"TX303", "D_1COD", 156},       {"TX303", "D_E1IAE", 164},
        {"TX303", "D_M1U01", 165},      {"TX303", "D_M1I07", 178},      {"TX303", "D_1C", 179},
        {"TX303", "D_1M", 190},         {"TX303", "D_2COD", 191},       {"TX303", "D_4M", 295},
        {"TX303", "D_047", 296},        {"TX303", "D_063", 312},        {"TX303", "D_075", 314},
        {"TX303", "D_AC00", 315},       {"TX303", "D_EP05", 332},       {"TX303", "D_DA00", 333},
        {"TX303", "D_080", 334},        {"TX303", "D_064", 350},        {"TX303", "D_065", 351},
        {"TX303", "D_073", 360},        {"TX303", "D_500", 361},        {"TX303", "D_524", 385},
        {"TX303", "D_700", 386},        {"TX303", "D_735", 421},        {"TX303", "D_VER2018A", 422},
        {"TX390", "D_USUARIO", 7},      {"TX390", "D_DIVA_CAJ", 19},    {"TX390", "D_AC00", 20},
        {"TX390", "D_RZSC00", 40},      {"TX390", "D_NOMR01", 41},      {"TX390", "D_NOTR03", 55},
        {"TX390", "D_001", 56},         {"TX390", "D_500", 62},         {"TX390", "D_643", 68},
        {"TX390", "D_007", 74},         {"TX390", "D_660", 191},        {"TX390", "D_065", 200},
        {"TX390", "D_E1_66", 201},      {"TX390", "D_MO1I07", 215},     {"TX390", "D_1LORC", 217},
        {"TX390", "D_1J_00", 224},      {"TX390", "D_E2_66", 225},      {"TX390", "D_4J_00", 296},
        {"TX390", "D_AAC_01", 297},     {"TX390", "D_AAK_05", 326},     {"TX390", "D_074", 327},
        {"TX390", "D_086", 341},        {"TX390", "D_087", 342},        {"TX390", "D_091", 346},
        {"TX390", "D_092", 347},        {"TX390", "D_657", 383},        {"TX390", "D_AD1_00", 384},
        {"TX390", "D_9_118", 437},      {"TX390", "D_139", 438},        {"TX390", "D_189", 491},
        {"TX390", "D_VER2018A", 492},   {"TX390", "D_OBSERVAC", 493},   {"TX200", "D_TIPO", 13},
        {"TX200", "D_CL_MAR01", 17},    {"TX200", "D_EC_PYG", 27},      {"TX200", "D_FCH_IRNR", 35},
        {"TX200", "D_NOMR01", 36},      {"TX200", "D_NOTR03", 50},      {"TX200", "D_P02_ESP", 52},
        {"TX200", "D_301", 53},         {"TX200", "D_1510", 79},        {"TX200", "D_558", 80},
        {"TX200", "D_560", 81},         {"TX200", "D_1021", 151},       {"TX200", "D_103B", 152},
        {"TX200", "D_103D", 155},       {"TX200", "D_974", 156},        {"TX200", "D_666", 173},
        {"TX200", "D_NRS_1", 174},      {"TX200", "D_NJICOA", 178},     {"TX200", "D_1240", 179},
        {"TX200", "D_1260", 199},       {"TX200", "D_987", 204},        {"TX200", "D_NIF_GS9", 213},
        {"TX200", "D_988", 214},        {"TX200", "D_N_BUQUES", 222},   {"TX200", "D_630", 223},
        {"TX200", "D_COO_C11", 258},    {"TX200", "D_COO_E11", 268},    {"TX200", "D_554", 270},
        {"TX200", "D_OFU_OPE1", 271},   {"TX200", "D_OFU_RNI3", 297},   {"TX200", "D_OFU_RNI5", 315},
        {"TX200", "D_060", 316},        {"TX200", "D_1228", 318},       {"TX200", "D_UTE_BB", 319},
        {"TX200", "D_056", 332},        {"TX200", "D_625", 337},        {"TX200", "D_420", 338},
        {"TX200", "D_1044", 407},       {"TX200", "D_VER2017A", 408},   {"TX200", "D_OBSERVAC", 409},
        {"TXMOD", "M_EPI", 3},          {"TXMOD", "M_M_UP1", 4},        {"TXMOD", "M_M_RN7", 24},
        {"TXMOD", "M_M_RN", 28},        {"TXMOD", "M_M_PORPF", 34},     {"TXMOD", "M_M_RA", 39},
        {"TXMOD", "M_I_UP1", 40},       {"TXMOD", "M_I_CU6", 57},       {"TXMOD", "M_I_ANUAL", 72},
        {"TXMOD", "M_A_PROPAR", 73},    {"TXMOD", "M_A_DIASAN", 81},    {"TXMOD", "M_A_DIA1TP", 82},
        {"TXMOD", "M_A_DIA4TR", 89},    {"TXMOD", "M_A_ININVR", 99},    {"TXMOD", "M_P_HORAS", 100},
        {"TXMOD", "M_P_HR18", 112},     {"TXMOD", "M_P_AHPE", 113},     {"TXMOD", "M_P_HR18E", 124},
        {"TXMOD", "M_USUARIO", 125},    {"TXMOD", "OBSERVACIO", 126},   {"TXEMP", "E_111", 25},
        {"TXEMP", "E_130_TIP", 44},     {"TXEMP", "E_131_POR", 50},     {"TXEMP", "E_202", 51},
        {"TXEMP", "E_390_PAG", 94},     {"TXEMP", "E_SII", 95},
    };
    // A field that is not in the table gives position 0, which no row expects, so a wrong name
    // cannot pass.
    for (const auto& cas : casos)
        EXPECT_EQ(Posicio(cas.Taula, cas.Camp), cas.Posicio) << cas.Taula << "." << cas.Camp;
}

TEST_F(TaulesEmpresaTXTest, BoxesOnlyExistWhereTheFormHasThem)
{
    // These names fall in gaps of the numbering or belong to other tables. TX111 goes from D_018
    // straight to D_025, so D_019 and D_024 are the two ends of its gap. TX200 and TX340 carry a
    // version mark of another year, D_VER2017A and D_VER2012A, instead of D_VER2018A. TX390 has no
    // payment fields.
    const struct {
        const char* Taula;
        const char* Camp;
    } absents[] = {
        {"TX111", "D_019"}, {"TX111", "D_024"}, {"TX202", "D_009"}, {"TX202", "D_015"},
        {"TX202", "D_043"}, {"TX303", "D_078"}, {"TX303", "D_089"}, {"TX303", "D_100"},
        {"TX303", "D_SOL"}, {"TX390", "D_NRC"}, {"TX390", "D_IBAN"}, {"TX390", "D_SOL_NRC"},
        {"TX200", "D_VER2018A"}, {"TX340", "D_VER2018A"}, {"TX111", "D_VER2018A"},
    };
    // Position 0 means not found. A misspelt field name would pass here without checking anything,
    // so take care when adding rows.
    for (const auto& cas : absents)
        EXPECT_EQ(Posicio(cas.Taula, cas.Camp), 0) << cas.Taula << "." << cas.Camp;
}

TEST_F(TaulesEmpresaTXTest, FieldShapes)
{
    // The shape is type, length, decimals, key and access, in that order. Several rows pin
    // differences between tables that look alike: R_NUM_DEC has 4 digits in TX347A and 2 in
    // TX347B, and R_EMPRESA has 3 in TX200A and 4 in TX340A. Making such fields uniform would fail
    // here.
    const struct {
        const char* Taula;
        const char* Camp;
        FormaCamp Forma;
    } casos[] = {
        {"TXACU", "A_CODIGO", {tCaracter, 10, 0, tcPrimarykey, d_Total}},
        {"TXCNF", "C_USUARIO", {tCaracter, 10, 0, tcPrimarykey, d_Lectura}},
        {"TXCNF", "C_DATOS", {tMemorandum, 10, 0, tcNormal, d_Total}},
        {"TXBLQ", "B_ID", {tCaracter, 16, 0, tcPrimarykey, d_Lectura}},
        {"TXBLQ", "B_DATOS", {tCaracter, 100, 0, tcNormal, d_No}},
        {"TXINI", "I_ID", {tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No}},
        {"TXINI", "I_CAM_EURO", {tNumeric, 7, 3, tcNormal, d_No}},
        {"TXINI", "I_RUTA_SIG", {tCaracter, 99, 0, tcNormal, d_Total}},
        {"TXINI", "I_VERDAT", {tCaracter, 7, 0, tcNormal, d_No}},
        {"TXINI", "I_MEMBRFAX", {tMemorandum, 10, 0, tcNormal, d_No}},
        {"TXFOR", "F_CODIGO", {tCaracter, 3, 0, tcPrimarykey, d_Lectura}},
        {"TXFOR", "F_NOMBRE_2", {tCaracter, 55, 0, tcNormal, d_Total}},
        {"TXEMP", "E_NUMERO", {tNumeric, 4, 0, tcPrimarykey, d_Lectura}},
        {"TXEMP", "E_SUBCTA", {tSubcompte, 8, 0, tcNormal, d_Total}},
        {"TXEMP", "E_TELEFONO", {tCaracter, 22, 0, tcNormal, d_Total}},
        {"TXEMP", "E_FPODERES", {tData, 8, 0, tcAdmetNull, d_Total}},
        {"TXEMP", "E_130_POR", {tNumeric, 6, 2, tcNormal, d_No}},
        {"TXEMP", "E_131_NMOD", {tCaracter, 4, 0, tcNormal, d_No}},
        {"TXEMP", "E_SII", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TXEMP", "E_IMAGEN", {tCaracter, 3, 0, tcNormal, d_No}},
        {"TXEMP", "E_CLAVE", {tNumeric, 3, 0, tcNormal, d_Total}},
        {"TXEMP", "OBSERVACIO", {tMemorandum, 10, 0, tcNormal, d_No}},
        {"TXMOD", "M_ORDEN", {tNumeric, 1, 0, tcPrimarykey, d_Lectura}},
        {"TXMOD", "M_EPI", {tCaracter, 6, 0, tcPrimarykey, d_Lectura}},
        {"TXMOD", "M_M_UR3", {tNumeric, 9, 2, tcNormal, d_Total}},
        {"TXMOD", "M_M_RN3", {tMoneda, 11, 2, tcNormal, d_Total}},
        {"TXMOD", "M_M_ICESP", {tNumeric, 5, 2, tcNormal, d_Total}},
        {"TXMOD", "M_I_CUOTAD", {tMoneda, 11, 2, tcNormal, d_Total}},
        {"TXMOD", "M_A_DIA2TR", {tNumeric, 2, 0, tcNormal, d_Total}},
        {"TXMOD", "M_P_HP18E", {tNumeric, 4, 0, tcNormal, d_Total}},
        {"TX111", "D_NUM_DEC", {tNumeric, 2, 0, tcPrimarykey, d_Total}},
        {"TX111", "D_IND_PRE", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TX111", "D_IBAN", {tCaracter, 34, 0, tcNormal, d_Total}},
        {"TX111", "D_025", {tNumeric, 6, 0, tcNormal, d_Total}},
        {"TX111", "D_026", {tMoneda, 14, 2, tcNormal, d_Total}},
        {"TX131", "D_A03", {tCaracter, 5, 0, tcNormal, d_Total}},
        {"TX131", "D_P05", {tNumeric, 6, 2, tcNormal, d_Total}},
        {"TX202", "D_008", {tNumeric, 16, 2, tcNormal, d_Total}},
        {"TX202", "D_016", {tNumeric, 14, 2, tcNormal, d_Total}},
        {"TX202", "D_029", {tNumeric, 6, 2, tcNormal, d_Total}},
        {"TX202", "D_VER2018A", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TX184", "D_IMPONET", {tMoneda, 13, 2, tcNormal, d_Total}},
        {"TX184A", "R_ICR_CBPG", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TX184A", "R_12", {tNumeric, 13, 2, tcNormal, d_Total}},
        {"TX184B", "R_PORPART", {tNumeric, 8, 4, tcNormal, d_Total}},
        {"TX190A", "R_SUBCLAVE", {tNumeric, 2, 0, tcPrimarykey, d_Total}},
        {"TX193A", "R_IMP_PNL", {tMoneda, 12, 2, tcNormal, d_Total}},
        {"TX303", "D_005", {tNumeric, 5, 2, tcNormal, d_Total}},
        {"TX303", "D_006", {tMoneda, 14, 2, tcNormal, d_Total}},
        {"TX303", "D_3IC", {tNumeric, 7, 5, tcNormal, d_Total}},
        {"TX303", "D_2Z", {tNumeric, 4, 2, tcNormal, d_Total}},
        {"TX303", "D_M4U07", {tNumeric, 11, 2, tcNormal, d_Total}},
        {"TX303", "D_E2IAE", {tCaracter, 6, 0, tcNormal, d_Total}},
        {"TX303", "D_CL03", {tNumeric, 1, 0, tcNormal, d_Total}},
        {"TX303", "D_065", {tNumeric, 6, 2, tcNormal, d_Total}},
        {"TX303", "D_515", {tCaracter, 3, 0, tcNormal, d_Total}},
        {"TX303", "D_518", {tCaracter, 1, 0, tcNormal, d_Total}},
        {"TX303", "D_519", {tNumeric, 6, 2, tcNormal, d_Total}},
        {"TX303", "D_OBSERVAC", {tMemorandum, 10, 0, tcNormal, d_No}},
        {"TX390", "D_N_GRUPO", {tCaracter, 7, 0, tcNormal, d_Total}},
        {"TX390", "D_RZSC00", {tCaracter, 37, 0, tcNormal, d_Total}},
        {"TX390", "D_FEPR02", {tData, 8, 0, tcNormal, d_Total}},
        {"TX390", "D_3G_00", {tNumeric, 2, 0, tcNormal, d_Total}},
        {"TX390", "D_AAI_03", {tNumeric, 5, 3, tcNormal, d_Total}},
        {"TX390", "D_089", {tNumeric, 5, 2, tcNormal, d_Total}},
        {"TX390", "D_7_114", {tCaracter, 3, 0, tcNormal, d_Total}},
        {"TX390", "D_IND_PRE", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TX200", "D_041", {tNumeric, 7, 2, tcNormal, d_Total}},
        {"TX200", "D_558", {tNumeric, 5, 2, tcNormal, d_Total}},
        {"TX200", "D_103E", {tNumeric, 8, 4, tcNormal, d_Total}},
        {"TX200", "D_NJIDEC", {tCaracter, 22, 0, tcNormal, d_Total}},
        {"TX200", "D_OFUNOMA2", {tCaracter, 35, 0, tcNormal, d_Total}},
        {"TX200", "D_1227", {tNumeric, 14, 4, tcNormal, d_Total}},
        {"TX200", "D_626", {tNumeric, 6, 2, tcNormal, d_Total}},
        {"TX200", "D_VER2017A", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TX200A", "R_EMPRESA", {tNumeric, 3, 0, tcPrimarykey, d_Lectura}},
        {"TX200A", "R_CONTENT", {tCaracter, 12, 0, tcPrimarykey, d_Lectura}},
        {"TX200A", "R_CLAVE7", {tCaracter, 5, 0, tcNormal, d_Total}},
        {"TX200A", "R_IMPORT07", {tMoneda, 14, 2, tcAdmetNull, d_Total}},
        {"TX200A", "R_POR_PRT", {tNumeric, 8, 4, tcAdmetNull, d_Total}},
        {"TX200A", "R_IMP_11P", {tMoneda, 14, 2, tcAdmetNull, d_Total}},
        {"TX340", "D_LRBI_R", {tMoneda, 13, 2, tcNormal, d_Total}},
        {"TX340", "D_FR_TOTAL", {tMoneda, 15, 2, tcNormal, d_Total}},
        {"TX340", "D_VER2012A", {tCaracter, 1, 0, tcNormal, d_No}},
        {"TX340A", "R_ID", {tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No}},
        {"TX340A", "R_EMPRESA", {tNumeric, 4, 0, tcNormal, d_Lectura}},
        {"TX340A", "R_NIF_DEC", {tCaracter, 14, 0, tcNormal, d_Total}},
        {"TX340B", "R_NUM_DOC", {tCaracter, 25, 0, tcNormal, d_Total}},
        {"TX340C", "R_DESC_BI", {tCaracter, 17, 0, tcNormal, d_Total}},
        {"TX340D", "R_CP", {tCaracter, 10, 0, tcNormal, d_Total}},
        {"TX347", "D_003", {tNumeric, 6, 0, tcNormal, d_Total}},
        {"TX349", "D_003", {tNumeric, 9, 0, tcNormal, d_Total}},
        {"TX347A", "R_NUM_DEC", {tNumeric, 4, 0, tcNormal, d_Total}},
        {"TX347A", "R_NIF_DEC", {tCaracter, 15, 0, tcNormal, d_Total}},
        {"TX347B", "R_NUM_DEC", {tNumeric, 2, 0, tcNormal, d_Total}},
        {"TX349A", "R_NIF_COM", {tCaracter, 15, 0, tcNormal, d_Total}},
        {"TXPER", "P_IMP_PER", {tMoneda, 10, 2, tcNormal, d_Total}},
        {"TXPER", "P_NIF_PER", {tCaracter, 9, 0, tcPrimarykey, d_Lectura}},
        {"TXANX", "X_FECHA", {tDataHora, 8, 0, tcNormal, d_Total}},
        {"TXANX", "X_ANEXO", {tMemorandum, 10, 0, tcNormal, d_Total}},
    };
    for (const auto& cas : casos) {
        // One operand must be a std::string, as two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(cas.Taula) + "." + cas.Camp);
        const int index = Taula(cas.Taula).DefCamps->IndexOf(cas.Camp);
        // Must hold before the field is fetched, because -1 is no valid index. Being an ASSERT it
        // ends the whole test, so the cases after a missing field are not run.
        ASSERT_GE(index, 0);
        const tM72DefinicioCamp& camp = *(*Taula(cas.Taula).DefCamps)[index];
        ComprovaForma(camp, cas.Forma);
        // The definitions leave the validation and activation functions of these fields null; a
        // function set in the definition of one of them would fail here.
        EXPECT_EQ(camp.FnValida, nullptr);
        EXPECT_EQ(camp.FnActiva, nullptr);
    }
}

TEST_F(TaulesEmpresaTXTest, PrimaryKeysInFieldOrder)
{
    // The key fields are expected in the order in which they stand in the table. The detail tables
    // with an R_ID have that as their whole key, and their company, period and number are ordinary
    // fields. Others build the key from the data: TX190A needs the NIF, both codes and the year of
    // accrual after the three common fields to tell two rows apart.
    const struct {
        const char* Taula;
        QStringList Clau;
    } casos[] = {
        {"TXACU", {"A_CODIGO"}},
        {"TXCNF", {"C_IDENT", "C_USUARIO"}},
        {"TXBLQ", {"B_ID"}},
        {"TXINI", {"I_ID"}},
        {"TXEMP", {"E_NUMERO"}},
        {"TXMOD", {"M_EMPRESA", "M_ORDEN", "M_EPI"}},
        {"TX303", {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"}},
        {"TX390", {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"}},
        {"TX200", {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"}},
        {"TX180A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_MODALID", "R_EJER_DEV", "R_REF_CAT"}},
        {"TX184A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_CLVSCA", "R_ORDEN"}},
        {"TX184B", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF", "R_CLVSCA", "R_ORDEN"}},
        {"TX190A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_CLAVE", "R_SUBCLAVE", "R_EJER_DEV"}},
        {"TX193A",
         {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_NIF_DEC", "R_CLAVE", "R_SUBCLAVE", "R_MODALID", "R_EJER_DEV"}},
        {"TX200A", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_CONTENT"}},
        {"TX200B", {"R_EMPRESA", "R_PERIODO", "R_NUM_DEC", "R_CASILLA"}},
        {"TX340A", {"R_ID"}},
        {"TX347A", {"R_ID"}},
        {"TX349A", {"R_ID"}},
        {"TXPER", {"P_MODELO", "P_EMPRESA", "P_NIF_PER", "P_LINEA"}},
        {"TXANX", {"X_TABLA", "X_CODIGO", "X_NOMBRE"}},
    };
    for (const auto& cas : casos) {
        QStringList clau;
        const tM72DefinicioCamps& c = *Taula(cas.Taula).DefCamps;
        // Walks the fields in table order and keeps both kinds of key, typed and generated, so the
        // result shows the order as well as the members.
        for (int i = 0; i < c.Count(); ++i)
            if (c[i]->Constraints == tcPrimarykey || c[i]->Constraints == tcPrimaryKeyGenerator)
                clau << c[i]->NomCamp;
        EXPECT_EQ(clau, cas.Clau) << cas.Taula;
    }
}

TEST_F(TaulesEmpresaTXTest, CaptionTextsFollowTitlePlusPosition)
{
    // A caption is looked up by number, the title of the table plus the position from 1:
    // OBSERVACIO is field 99 of TXEMP, so 2300 + 99 gives 2399. Inserting a field raises the
    // number of each one after it, and the texts of both languages must move along.
    const struct {
        const char* Taula;
        const char* Camp;
        int Texte;
    } casos[] = {
        {"TXEMP", "E_NUMERO", 2301}, {"TXEMP", "OBSERVACIO", 2399}, {"TX202", "D_VER2018A", 6268},
        {"TX303", "D_500", 12361},   {"TX390", "D_AD1_00", 14584},  {"TX200", "D_OFU_RNI3", 8297},
        {"TXMOD", "OBSERVACIO", 7426},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(Taula(cas.Taula).TitolFitxeriCamps + Posicio(cas.Taula, cas.Camp), cas.Texte)
            << cas.Taula << "." << cas.Camp;
}

// Every company table with a title has it in both languages and a caption for every field: search and
// record grids head their columns with them. Two kinds of field go unchecked. The model 200 header
// numbers its fields past the titles of its detail tables and of model 347, so a number there can
// caption only one of the two tables: the detail tables, which grids show, keep theirs. And a few fields wait for a wording (unclear meaning, or a
// number that another product's texts use); they stand in the list below, which a new caption must
// also leave.
TEST_F(TaulesEmpresaTXTest, TitlesAndCaptionsOfTheTablesInBothLanguages)
{
    // Reads from the global program object, so the answer depends on the language loaded last. A
    // number without text is expected to give an empty string.
    const auto text = [](int parNumero) { return GLOB()->Idioma->LlegeixText(parNumero); };
    // Fields still without a caption, as one regular expression per table. "D_4[HIJKLM]" stands
    // for six fields of TX303. A name added here also changes the total of 138 at the end.
    const QMap<QString, QString> senseTitol = {
        {"TXMOD", "M_I_UR4|M_A_DEDCM|M_A_DIA2TR|M_P_HORAS"},
        {"TX131", "D_P05"},
        {"TX202", "D_FINI_PIM|D_IND_GEM|D_ENT_(L02|L09|NAV|L101|CR)|D_OP12M|D_FPRO|D_CIFRAN"},
        {"TX303", "D_3D|D_M4U0[16]|D_4[HIJKLM]"},
        {"TX200", "D_CL_MAR0[1-9]|D_EC_(BAL|PYG)|D_NIF_SODE?|D_(NOM|NIF)_SEC|D_P02_(INF|ESP)|D_NRS_[1-3]|"
                  "D_NJI(DEC|COA)|D_NIF_GS[1-9]|D_NUM_PER|D_NIF_EP[1-5]|D_COO_[CE][0-9]+|"
                  "D_OFU_?(OPE|NIFT|NOMT|NIFA|NOMA|FCH|VAE|VAR|RNI)[1-5]|D_UTE_(BB|BDT|BDI|NO_T|SI_T)"},
        {"TX390", "D_[1-4]LORC"},
        {"TXSIIA", "R_NUM_ACU|R_IMP_SIVA|R_MES_IVA"},
    };
    // Tables whose numbering reaches into another's.
    const auto numeracio = [](const tM72DefTaula& parTaula) {
        // From the title number to the caption of the last field, both included: TX200 with its
        // 409 fields runs from 8000 to 8409.
        return std::pair{int(parTaula.TitolFitxeriCamps), parTaula.TitolFitxeriCamps + parTaula.DefCamps->Count()};
    };
    // True when the number lies in the range of another table, title included. Field 104 of TX200
    // has 8104, which is also the caption of R_CONTENT in TX200A. Tables with title number 0 have
    // no numbering and are passed over.
    const auto compartit = [&](const tM72DefTaula& parTaula, int parNumero) {
        for (const tM72DefTaula& altra : *taules)
            if (altra.Nom != parTaula.Nom && altra.TitolFitxeriCamps != 0 && numeracio(altra).first <= parNumero
                && parNumero <= numeracio(altra).second)
                return true;
        return false;
    };
    const auto pendent = [&](const QString& parTaula, const QString& parCamp) {
        // The pattern is anchored at both ends, so it must fit the whole field name and not just a
        // part of it. The test for the table comes first, because one without an entry has no
        // pattern.
        return senseTitol.contains(parTaula)
               && QRegularExpression(QRegularExpression::anchoredPattern(senseTitol[parTaula])).match(parCamp).hasMatch();
    };
    QSet<QString> ambNumerosCompartits;
    int pendents = 0;
    // Catalan goes first and Spanish last. Loading a language changes it for the whole test
    // binary, so the loop must end on 1, which the start-up loads and which the Spanish texts
    // checked after the loop need.
    for (int idioma : {2, 1}) {
        ProgramaTXDeProva::CarregaIdioma(idioma);
        SCOPED_TRACE(idioma);
        // Starts again for each language, so the total compared at the end is that of one pass and
        // not of both added together.
        pendents = 0;
        for (int i = 0; i < taules->size(); ++i) {
            const tM72DefTaula& t = taules->at(i);
            // Most SII books have no title number; book F's numbers are those of the period names.
            if (t.TitolFitxeriCamps == 0 || t.Nom == "TXSIIF")
                continue;
            SCOPED_TRACE(t.Nom.toStdString());
            // The title has its own text, at the number just before the first field's caption.
            EXPECT_FALSE(text(t.TitolFitxeriCamps).isEmpty());
            // Each field of a repeated block names its block, so no two columns read alike.
            QMap<QString, QString> vistos;
            // The three branches exclude one another and their order counts. A shared number is
            // noted and left, a field waiting for its wording must have no text, and any other
            // must have one. A waiting field with a shared number would thus not enter the count.
            for (int c = 0; c < t.DefCamps->Count(); ++c) {
                const int numero = t.TitolFitxeriCamps + c + 1;
                const QString& camp = t.DefCamps->Items(c)->NomCamp;
                if (compartit(t, numero)) {
                    ambNumerosCompartits.insert(t.Nom);
                } else if (pendent(t.Nom, camp)) {
                    // Checks the list from the other side: once the field gets its caption this
                    // fails, until the name is taken out of the list above.
                    EXPECT_TRUE(text(numero).isEmpty()) << camp.toStdString() << " has a caption now";
                    ++pendents;
                } else {
                    const QString titol = text(numero);
                    EXPECT_FALSE(titol.isEmpty()) << camp.toStdString();
                    // No caption may appear twice within a table. The map goes from caption to
                    // field, so the message can name the field that already has it.
                    EXPECT_FALSE(vistos.contains(titol)) << camp.toStdString() << " reads as " << vistos.value(titol).toStdString();
                    vistos.insert(titol, camp);
                }
            }
        }
        // Two texts checked by their wording show that the Catalan texts were really loaded; the
        // checks above would pass just as well with Spanish in both passes.
        if (idioma == 2) {
            EXPECT_EQ(text(Taula("TXMOD").TitolFitxeriCamps + Posicio("TXMOD", "M_A_NVEHIR")),
                      QStringLiteral("Nombre de vehicles (real)"));
            EXPECT_EQ(text(Taula("TX303").TitolFitxeriCamps + Posicio("TX303", "D_M2I07")),
                      QStringLiteral("Import del mòdul 7 de l'activitat B2"));
        }
    }
    // Follows from the ranges: TX200 covers 8000 to 8409, and within it lie TX200A from 8100 to
    // 8140, TX200B from 8200 to 8205 and the start of TX347 at 8400. Any other table in this set
    // means that a new title number or a grown table has run into its neighbour.
    EXPECT_EQ(ambNumerosCompartits, (QSet<QString>{"TX200", "TX200A", "TX200B", "TX347"}));
    // Number of waiting fields over all the tables. It drops when a caption is written and its
    // name leaves the list, and must be changed in the same step.
    EXPECT_EQ(pendents, 138);
    // Title, first field and second field of TXEMP, read by plain number to fix the start of the
    // numbering without help from the definitions.
    EXPECT_EQ(text(2300), QStringLiteral("Empresas"));
    EXPECT_EQ(text(2301), QStringLiteral("Número Empresa"));
    EXPECT_EQ(text(2302), QStringLiteral("Nombre"));
    // The boxes of a return by their number; a detail table's key fields.
    EXPECT_EQ(text(Taula("TX111").TitolFitxeriCamps + Posicio("TX111", "D_001")), QStringLiteral("Casilla 001"));
    EXPECT_EQ(text(Taula("TX190A").TitolFitxeriCamps + Posicio("TX190A", "R_NIF_DEC")), QStringLiteral("NIF del declarado"));
    // Samples of the exact Spanish wording, mainly from repeated blocks, where the caption has to
    // tell the module, the activity or the row. They catch texts shifted by one place, which the
    // checks for empty and repeated captions would let through.
    const struct {
        const char* Taula;
        const char* Camp;
        const char* Titol;
    } casos[] = {
        {"TXMOD", "M_M_UP1", "Unidades previstas del módulo 1 de IRPF"},
        {"TXMOD", "M_I_CU6", "Cuota del módulo 6 de IVA"},
        {"TXMOD", "M_P_HR18E", "Horas de hijos menores de 18 años (IVA, real)"},
        {"TX131", "D_R03", "Rendimiento neto de la actividad 3"},
        {"TX303", "D_REG_SIM", "Exclusivamente en régimen simplificado"},
        {"TX303", "D_4COD", "Código de la actividad A4"},
        {"TX303", "D_E1IAE", "Epígrafe IAE de la actividad B1"},
        {"TX303", "D_2Z", "Índice corrector de temporada de la actividad B2"},
        {"TX390", "D_MO3U05", "Unidades del módulo 5 de la actividad simplificada 3"},
        {"TX390", "D_AAK_05", "Cuota derivada de la actividad agrícola 5"},
        {"TX390", "D_9_118", "Porcentaje de la prorrata 9"},
        {"TX340", "D_OI_TOTAL", "Total de operaciones intracomunitarias"},
        {"TX340D", "R_PAIS_MI", "Estado miembro"},
        {"TX184A", "R_16", "Casilla 16"},
        {"TX184B", "R_MIEM3112", "Miembro a 31 de diciembre"},
        // The list rows of model 200 keep the numbers they share with the header's far boxes.
        {"TX200A", "R_CONTENT", "Código de contenido"},
        {"TX200A", "R_IMPORT10", "Importe 10"},
        {"TX200", "D_103B", "Casilla 103B"},
        {"TX200", "D_1260", "Casilla 1260"},
        {"TXSIIA", "R_CON_NIF", "NIF de la contraparte"},
        {"TXSIIC", "R_COB_IMP", "Importe cobrado"},
    };
    // Both languages were loaded in turn, and these comparisons work only because Spanish was the
    // last.
    for (const auto& cas : casos)
        EXPECT_EQ(text(Taula(cas.Taula).TitolFitxeriCamps + Posicio(cas.Taula, cas.Camp)), QString::fromUtf8(cas.Titol))
            << cas.Taula << "." << cas.Camp;
}

TEST_F(TaulesEmpresaTXTest, OnlyTheVatReturnIbanHasAnExplicitEmptyDefault)
{
    // The default is a variant that holds an empty string, which is not the same as no default at
    // all.
    const QVariant iban303 = Taula("TX303").DefCamps->Find("D_IBAN")->ValorPerDefecte;
    // The type has to be checked as well, because an invalid variant also converts to an empty
    // string and would pass the next line alone.
    EXPECT_EQ(iban303.typeId(), QMetaType::QString);
    EXPECT_TRUE(iban303.toString().isEmpty());
    // The same field in TX111 and another text field of TX303 have an invalid variant, so the
    // empty default belongs to this one field and not to the type or the table.
    EXPECT_FALSE(Taula("TX111").DefCamps->Find("D_IBAN")->ValorPerDefecte.isValid());
    EXPECT_FALSE(Taula("TX303").DefCamps->Find("D_NRC")->ValorPerDefecte.isValid());
    EXPECT_EQ(Taula("TX303").DefCamps->Find("D_001")->ValorPerDefecte, QVariant(0));
}

TEST(CalculaCampsPerDefecteTXEMPTest, SubaccountOfCustomerFromCompanyCode)
{
    // The subaccount is 43 followed by six places, which makes the eight characters of E_SUBCTA.
    // The code is trimmed, cut to its first six characters and filled with zeros on the left: "7"
    // gives 43000007, " 12 " gives 43000012, and "1234567" loses its last digit and gives
    // 43123456. The codes "123456" and "1234567" therefore share one subaccount.
    const struct {
        const char* Codi;
        const char* Subcompte;
    } casos[] = {
        {"7", "43000007"}, {"1234567", "43123456"}, {" 12 ", "43000012"}, {"123456", "43123456"}, {"", "43000000"},
    };
    for (const auto& cas : casos) {
        const tM72Opcions opcions = CalculaCampsPerDefecteTXEMP(cas.Codi);
        // Two options come back, the subaccount itself and an entry with a minus sign before the
        // same name; both must be present.
        EXPECT_EQ(opcions.Count(), 2) << cas.Codi;
        EXPECT_TRUE(opcions.ExisteixOpcio("-E_SUBCTA")) << cas.Codi;
        EXPECT_EQ(opcions.fBuscaValorOpcio("E_SUBCTA").toString(), cas.Subcompte) << cas.Codi;
    }
}

TEST(ExpandeixNomsTest, RangesKeepTheWidthOfTheirFirstNumber)
{
    // A range repeats the prefix and counts up, padding with zeros to the width of the first
    // number: D_008 to D_011 keeps three digits. Single names stand between ranges, with a blank
    // as separator.
    EXPECT_EQ(txcamps::ExpandeixNoms("D_008-D_011 D_037 D_1029-D_1031"),
              (QStringList{"D_008", "D_009", "D_010", "D_011", "D_037", "D_1029", "D_1030", "D_1031"}));
    // The width is a minimum: C9 has one digit, so C10 and C11 simply grow, while R_09 keeps its
    // zero and leads on to R_10.
    EXPECT_EQ(txcamps::ExpandeixNoms("D_COO_C9-D_COO_C11 R_09-R_10"),
              (QStringList{"D_COO_C9", "D_COO_C10", "D_COO_C11", "R_09", "R_10"}));
    // Refused in turn: a range that runs backwards, two different prefixes, ends without a number,
    // and more than two ends. The error is a logic_error, since such a text is a mistake in the
    // program's own definitions.
    for (const char* dolent : {"D_010-D_008", "D_001-E_003", "D_A-D_B", "D_1-D_2-D_3"})
        EXPECT_THROW(txcamps::ExpandeixNoms(dolent), std::logic_error) << dolent;
}

// Each kind of row names its fields as the returns' forms number them; a numbered block numbers
// "%1" first, its own families then "%2".
TEST(FilesTXTest, RowsNameTheirFieldsInTheOrderOfTheForm)
{
    using namespace txcamps;
    // Six rows make twelve fields. Llista spreads one shape over the names of its text. Serie
    // counts from 1 to 2 in two digits and takes two rows as members, so D_X and D_Y alternate,
    // and Digits gives the second a width of its own: D_X01, D_Y1, D_X02, D_Y2. Tira also
    // alternates two rows but gives each number to only one of them: D_008 comes from the first,
    // D_009 from the second.
    constexpr tFilaTX files[] = {
        Num("D_TIPO", 1),
        Llista(Car("D_A D_B01-D_B03", 2)),
        Serie(Num("D_X%1", 3), 1, 2, 2, 2),
        Digits(Mon("D_Y%1"), 1),
        Tira(Num("D_%1", 6), 8, 11, 2, 3),
        Mon("D_%1"),
    };
    // Rows for a numbered block: %1 takes the block's number and %2 the counter of the series,
    // here 9 and 10 in two digits.
    constexpr tFilaTX numerades[] = {
        Car("D_%1COD", 2),
        Serie(Mon("D_M%1U%2"), 9, 10, 2),
    };
    // The whole block is written for 3 before it is written for 4, so D_3COD and its series come
    // ahead of D_4COD.
    constexpr quint16 numeros[] = {3, 4};
    tM72DefinicioCamps camps;
    // Both calls append to the same list, so the fields of the second block follow those of the
    // first.
    AfegeixFiles(camps, tBlocTX{files});
    AfegeixFiles(camps, tBlocTX{numerades, numeros});

    const QStringList esperats{"D_TIPO", "D_A",    "D_B01",  "D_B02",    "D_B03",    "D_X01",    "D_Y1",
                               "D_X02",  "D_Y2",   "D_008",  "D_009",    "D_010",    "D_011",    "D_3COD",
                               "D_M3U09", "D_M3U10", "D_4COD", "D_M4U09", "D_M4U10"};
    QStringList noms;
    for (int i = 0; i < camps.Count(); ++i)
        noms << camps[i]->NomCamp;
    EXPECT_EQ(noms, esperats);
    // The members keep their own shapes: counts and amounts alternate in a strip.
    EXPECT_EQ(camps.Find("D_008")->Tipus, tNumeric);
    // The fields of a strip keep the shape of the row they come from, so the type alternates with
    // the number.
    EXPECT_EQ(camps.Find("D_009")->Tipus, tMoneda);
    EXPECT_EQ(camps.Find("D_Y2")->Tipus, tMoneda);
    // The length given to the list passes to each name it expands to, not only to the first.
    EXPECT_EQ(camps.Find("D_B02")->Longitud, 2);
}

}  // namespace

namespace {

// The start-up begins the positions on a worker thread before its application object; fixing
// them then waits for that list, whose positions and names are those of a list built at once.
TEST(PosicionsTaulesEmpresaTX, BegunOnAWorkerThreadTheyAreSetOnceFixed)
{
    // The names of the SII tables are built with this prefix, so it must be set before the
    // positions are begun.
    PosaPrefixTaulesSII(QStringLiteral("TX"));
    // Earlier tests may have fixed these globals already. Resetting them shows that the values
    // checked below were set by this run and are not left over.
    IndexTaulaTX303 = IndexTaulaTXSIIA = IndexTaulaTXBLQ = -1;
    NomTaulaTX303.clear();
    NomTaulaTXSIIA.clear();
    ComencaPosicionsTaulesEmpresaTX();
    // Waits for the list begun above, so the globals can be read as soon as it returns. Reading
    // them between the two calls would race with the worker thread.
    FixaPosicionsTaulesEmpresaTX();
    // The same positions as in the list of the first test: TX303 is its thirteenth row, TXSIIA
    // comes right after TXSII at 39, and the lock table closes the list at 54.
    EXPECT_EQ(IndexTaulaTX303, 12);
    EXPECT_EQ(NomTaulaTX303, QStringLiteral("TX303"));
    EXPECT_EQ(IndexTaulaTXSIIA, 40);
    EXPECT_EQ(NomTaulaTXSIIA, QStringLiteral("TXSIIA"));
    EXPECT_EQ(IndexTaulaTXBLQ, 54);
}

}  // namespace
