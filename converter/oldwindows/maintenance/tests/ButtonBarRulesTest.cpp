// The maintenance button bar's rules without its window: the table of cases A to H by mode and
// dataset state, the buttons' roles, the search by typed values over an old table, the copy of a
// record by reference, the picture fit, and the predefined-values document as python3-dbf and
// an XML reader see it in the configuration table.

#include "ExtraFieldFixture.h"
#include "ProcesPython.h"

#include "M61MANTB.Regles.h"
#include "M61TAULA.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using C = TM61Canvi;

// ---- Cases A to H

struct CasBotons {
    // Also becomes the test's name, so it must be unique in the list and hold just letters, digits
    // and underscores, as GoogleTest requires.
    const char* Nom;
    TM61PosaBotons Mode;
    TDataSetState Estat;
    // This flag and the next one separate cases that share mode and state: bPeu while browsing is
    // H, but E when EnEdicio is set; bBlanc while browsing is G, but E when AltaPendent is set.
    bool EnEdicio;
    bool AltaPendent;
    // The letter of the case, or 0 when no case applies and the buttons are expected to come back
    // as Igual.
    char Cas;
    // Expected: configuration, insert, delete, start, end, OK, exit and the three roles.
    C Config, INS, DEL, INI, FIN, OK, Salir;
    // Role numbers of the three buttons. The row without a case expects -1 in all three, and case
    // F expects it for insert and end.
    int RolINS, RolINI, RolFIN;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of CasBotons.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const CasBotons& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.Nom;
}

// No set-up is needed: CasBotonsM61 works on a plain input value, so neither a window nor a table
// is opened.
class ButtonBarCases : public ::testing::TestWithParam<CasBotons> {};

// A supervisor with full rights on a table with records, pictures off, F2 and F4 without
// handlers: the enabling each case gives.
TM61EntradaCasBotons Entrada(const CasBotons& parCas)
{
    // Members not named below keep the defaults of the input type, among them TeFitxa, FitxaOp and
    // PermetBaixaDesDeCodi, which the rights test switches on one group at a time.
    TM61EntradaCasBotons e;
    e.Mode = parCas.Mode;
    e.Estat = parCas.Estat;
    e.EnEdicio = parCas.EnEdicio;
    e.AltaPendent = parCas.AltaPendent;
    // These three rights go together here and are taken away together in the test of rights.
    e.AccesComplet = e.DretsRegistre = e.PotInserir = true;
    e.Supervisor = true;
    e.CampsExtraActius = true;
    e.EmpresaOberta = true;
    // Case H lights insert because the active sheet is the maintenance sheet; clearing
    // FullaMantActiva alone puts insert off.
    e.FullaMantActiva = e.EsFullaMant = true;
    e.HiHaRegistres = true;
    e.ValorsPredefinits = true;
    return e;
}

TEST_P(ButtonBarCases, EnablesTheButtonsOfItsCase)
{
    // The checks are EXPECT, so one run lists the wrong buttons of a case together with its
    // letter.
    const CasBotons& cas = GetParam();
    const TM61SortidaCasBotons s = CasBotonsM61(Entrada(cas));
    EXPECT_EQ(s.Cas, cas.Cas);
    EXPECT_EQ(s.Config, cas.Config);
    EXPECT_EQ(s.INS, cas.INS);
    EXPECT_EQ(s.DEL, cas.DEL);
    EXPECT_EQ(s.INI, cas.INI);
    EXPECT_EQ(s.FIN, cas.FIN);
    EXPECT_EQ(s.OK, cas.OK);
    EXPECT_EQ(s.Salir, cas.Salir);
    EXPECT_EQ(s.RolINS, cas.RolINS);
    EXPECT_EQ(s.RolINI, cas.RolINI);
    EXPECT_EQ(s.RolFIN, cas.RolFIN);
    // F1 has no column in the table because it is expected to be lit in each row that has a
    // letter. The row without a case leaves it out of the check.
    if (cas.Cas != 0)
        EXPECT_EQ(s.F1, C::On);
}

using S = TDataSetState;
// Values are positional: seven enablings, then the roles of insert, start and end. One letter can
// cover different buttons: E for bPeu lights OK and not the end button, while E for bBlanc or
// bEsCodi lights the end button and not OK. One mode can also give several letters: bBlanc is E,
// F, G or none, depending on state and pending insert.
INSTANTIATE_TEST_SUITE_P(
    ModeAndState, ButtonBarCases,
    ::testing::Values(
        CasBotons{"A_Consulta", bConsulta, S::dsBrowse, false, false, 'A', C::Off, C::Off, C::Off, C::Off, C::Off, C::Off, C::On, 1, 0, 2},
        CasBotons{"A_Borrant", bBorrant, S::dsBrowse, true, false, 'A', C::Off, C::Off, C::Off, C::Off, C::Off, C::Off, C::On, 1, 0, 2},
        CasBotons{"B_Busqueda", bBusquedaperunCamp, S::dsBrowse, false, false, 'B', C::Off, C::Off, C::Off, C::On, C::Off, C::Off, C::On, 1, 2, 0},
        CasBotons{"C_Global", bGlobal, S::dsBrowse, false, false, 'C', C::On, C::Igual, C::Off, C::Off, C::Off, C::Off, C::On, 0, 2, 2},
        CasBotons{"D_CodiBlanc", bEsCodi, S::dsInsert, false, false, 'D', C::On, C::Off, C::Off, C::On, C::On, C::Off, C::On, 1, 3, 1},
        CasBotons{"E_PeuEnEdicio", bPeu, S::dsBrowse, true, false, 'E', C::Off, C::Off, C::Off, C::On, C::Off, C::On, C::Off, 0, 1, 0},
        CasBotons{"E_BlancAltaPendent", bBlanc, S::dsBrowse, false, true, 'E', C::Off, C::Off, C::Off, C::On, C::On, C::Off, C::Off, 0, 1, 0},
        CasBotons{"E_CodiMostrat", bEsCodi, S::dsBrowse, true, false, 'E', C::Off, C::Off, C::Off, C::On, C::On, C::Off, C::Off, 0, 1, 0},
        CasBotons{"F_BlancInsert", bBlanc, S::dsInsert, false, false, 'F', C::Off, C::Off, C::Off, C::On, C::Off, C::Off, C::Off, -1, 1, -1},
        CasBotons{"G_BlancMostrat", bBlanc, S::dsBrowse, false, false, 'G', C::Off, C::On, C::Off, C::Off, C::Off, C::On, C::Off, 0, 2, 0},
        CasBotons{"G_BlancNoINS", bBlancNoINS, S::dsBrowse, false, false, 'G', C::Off, C::Off, C::Off, C::Off, C::Off, C::On, C::Off, 0, 2, 0},
        CasBotons{"H_Peu", bPeu, S::dsBrowse, false, false, 'H', C::On, C::On, C::On, C::On, C::Off, C::On, C::On, 1, 0, 2},
        CasBotons{"H_PeuInsert", bPeu, S::dsInsert, false, false, 'H', C::On, C::On, C::On, C::On, C::Off, C::On, C::On, 1, 0, 2},
        CasBotons{"Cap_BlancEdit", bBlanc, S::dsEdit, false, false, 0, C::Igual, C::Igual, C::Igual, C::Igual, C::Igual, C::Igual, C::Igual, -1, -1, -1}),
    [](const ::testing::TestParamInfo<CasBotons>& parInfo) { return std::string(parInfo.param.Nom); });

TEST(ButtonBarRules, TheCasesWeighRightsSheetsAndRecords)
{
    // Entrada reads the mode, the state and the two flags of this row; the expected columns are
    // there to fill the structure and are not compared in this test.
    CasBotons peu{"H", bPeu, TDataSetState::dsBrowse, false, false, 'H', C::On, C::On, C::On, C::On, C::Off, C::On, C::On, 1, 0, 2};
    TM61EntradaCasBotons e = Entrada(peu);
    // Without full rights nothing of the record may go: no insert, delete, start or configuration.
    e.AccesComplet = e.DretsRegistre = e.PotInserir = false;
    // With the rights, the same input gives On for insert, delete, start and configuration, as the
    // H rows of the table have it.
    TM61SortidaCasBotons s = CasBotonsM61(e);
    EXPECT_EQ(s.INS, C::Off);
    EXPECT_EQ(s.DEL, C::Off);
    EXPECT_EQ(s.INI, C::Off);
    EXPECT_EQ(s.Config, C::Off);
    EXPECT_EQ(s.Imatges, C::Off);
    // Insert wants the sheet "Mant"; the end button prints only with a record sheet and its right.
    e = Entrada(peu);
    // The input is built anew before this change, so the rights removed above do not take part in
    // the answer.
    e.FullaMantActiva = false;
    EXPECT_EQ(CasBotonsM61(e).INS, C::Off);
    e = Entrada(peu);
    // Both members are set together; without them the end button is off in case H.
    e.TeFitxa = e.FitxaOp = true;
    EXPECT_EQ(CasBotonsM61(e).FIN, C::On);
    // Case D on an empty table: search, start and end go off; delete needs its own option.
    CasBotons codi{"D", bEsCodi, TDataSetState::dsInsert, false, false, 'D', C::On, C::Off, C::Off, C::On, C::On, C::Off, C::On, 1, 3, 1};
    e = Entrada(codi);
    // The same case with records has the start button lit, so the change comes from the empty
    // table alone.
    e.HiHaRegistres = false;
    s = CasBotonsM61(e);
    EXPECT_EQ(s.F3, C::Off);
    EXPECT_EQ(s.INI, C::Off);
    e = Entrada(codi);
    // Delete is off in the D row of the table; this option is the one difference that lights it.
    e.PermetBaixaDesDeCodi = true;
    EXPECT_EQ(CasBotonsM61(e).DEL, C::On);
    // A user who is no supervisor gets no configuration in case C or D.
    e.Supervisor = false;
    // The input still carries the delete option from above. The configuration button goes from On
    // to Off because of Supervisor.
    EXPECT_EQ(CasBotonsM61(e).Config, C::Off);
}

// The beep depends on two things at once: the table stands at an end, and the arrow towards that
// end was still lit before the call. An arrow that is already off gives no sound, as in the second
// row.
TEST(ButtonBarRules, CaseHBeepsAtTheEndAStillLitButtonPointsTo)
{
    struct Fila {
        // Inputs: the position at the first or last record, and whether each arrow was lit before
        // the call.
        bool Bof, Eof, AnteriorActiu, SeguentActiu;
        // Results: the beep and the new state of the two arrows.
        bool So, Anterior, Seguent;
    };
    const Fila files[] = {
        {true, false, true, true, true, false, true},    // first record, previous still lit
        {true, false, false, true, false, false, true},  // first record, previous already off
        {false, true, true, true, true, true, false},    // last record, next still lit
        {false, false, true, true, false, true, true},   // in the middle
        {true, true, false, false, false, false, false}, // the only record
    };
    for (const Fila& f : files) {
        // The fourth argument is the editing flag, false for these rows. First row traced: at the
        // start with "previous" lit, the answer is beep, previous off, next on.
        const TM61FletxesCasH fletxes = FletxesCasHM61(f.Bof, f.Eof, true, false, f.AnteriorActiu, f.SeguentActiu);
        EXPECT_EQ(fletxes.So, f.So);
        EXPECT_EQ(fletxes.Anterior, f.Anterior);
        EXPECT_EQ(fletxes.Seguent, f.Seguent);
    }
    // Editing keeps both off.
    const TM61FletxesCasH edicio = FletxesCasHM61(false, false, true, true, false, false);
    // Neither end was reached in that call, so the arrows would both be on if editing did not hold
    // them off.
    EXPECT_FALSE(edicio.Anterior || edicio.Seguent);
}

TEST(ButtonBarRules, RolesGiveTheirGlyphsAndHints)
{
    // A role number selects both the picture and the number of the hint text; the same number
    // means something else for another button.
    EXPECT_EQ(RolBotoM61(TM61BotoRol::F3, 2).Glif, tBoto_F3_Desactivat);
    EXPECT_EQ(RolBotoM61(TM61BotoRol::F3, 2).Hint, 167);
    EXPECT_EQ(RolBotoM61(TM61BotoRol::INI, 3).Hint, 107);
    EXPECT_EQ(RolBotoM61(TM61BotoRol::FIN, 2).Glif, tBoto_FIN_Impres);
    // Asking for a role the button does not have gives hint 0 and no failure.
    EXPECT_EQ(RolBotoM61(TM61BotoRol::INS, 2).Hint, 0);  // insert has two roles only
    EXPECT_EQ(RolF3M61(bPeu, true), 2);
    EXPECT_EQ(RolF3M61(bGlobal, false), 1);
    // The sheet's name decides the role of F4: one that begins with HojaCamposAnadidos gives 2
    // here, while "Mant" in code mode gives 0.
    EXPECT_EQ(RolF4M61(bPeu, true, QStringLiteral("HojaCamposAnadidosCAMP_AFEGIT_1")), 2);
    EXPECT_EQ(RolF4M61(bEsCodi, true, QStringLiteral("Mant")), 0);
    // The OK button's hint changes with the mode even though the button is the same.
    EXPECT_EQ(HintAceptarM61(bBlancNoINS), 147);
    EXPECT_EQ(HintAceptarM61(bPeu), 95);
    // A digit after "Mant" is accepted. The added-fields sheet and "EdGlo" are refused, the latter
    // even with the second argument true.
    EXPECT_TRUE(EsNomFullaMantM61(QStringLiteral("Mant2"), false));
    EXPECT_FALSE(EsNomFullaMantM61(QStringLiteral("HojaCamposAnadidos"), false));
    EXPECT_FALSE(EsNomFullaMantM61(QStringLiteral("EdGlo"), true));
    // One name with both values of the second argument: "MAN2X" counts as a record sheet just when
    // that argument is true.
    EXPECT_TRUE(EsFullaRegistreM61(QStringLiteral("MAN2X"), true));
    EXPECT_FALSE(EsFullaRegistreM61(QStringLiteral("MAN2X"), false));
}

// ---- Search by typed values

TEST(ButtonBarRules, TextCriteriaFoldAccentsAndCase)
{
    // One criterion, one text and whether they match. The strings are UTF-8 bytes and go through
    // fromUtf8 below, or the accented letters would be compared as separate bytes.
    struct Fila {
        const char* Criteri;
        const char* Text;
        bool Coincideix;
    };
    // A leading "*" looks anywhere in the text; without it the match begins at the first letter,
    // so "ab" finds Abogados and not Cabo. "?" stands for exactly one character: "ab?d" takes ABXD
    // but not abd. The accent of "Á" is ignored, but "ñ" is a letter of its own, so peña does not
    // find PENA. A lone "*" accepts the text.
    const Fila files[] = {
        {"*abc", "Gestoría ÁBC Norte", true}, {"*abc", "AB C", false},  {"ab?d", "ABXD", true},
        {"ab?d", "abcd", true},               {"ab?d", "abd", false},   {"ab?d", "xbcd", false},
        {"ab", "Abogados", true},             {"ab", "Cabo", false},    {"ab", "A", false},
        {"peña", "PEÑA S.L.", true},          {"peña", "PENA S.L.", false},          {"*", "cualquiera", true},
    };
    for (const Fila& f : files)
        EXPECT_EQ(CoincideixCriteriTextM61(QString::fromUtf8(f.Criteri), QString::fromUtf8(f.Text)), f.Coincideix)
            << f.Criteri << " / " << f.Text;
    // For a numeric field the decimals decide: none gives a whole number, two give a real one.
    // Type "L" gives Cap.
    EXPECT_EQ(TipusCriteriCampM61(u'N', 0), TM61TipusCriteri::Enter);
    EXPECT_EQ(TipusCriteriCampM61(u'N', 2), TM61TipusCriteri::Real);
    EXPECT_EQ(TipusCriteriCampM61(u'L', 0), TM61TipusCriteri::Cap);
    // Field names are compared whole and without regard to case: c_fecha is found inside DTOS( ),
    // but C_NOMBRE is not found in C_NOMBRE2.
    EXPECT_TRUE(ConteFuncioClau(QStringLiteral("UPPER(C_NOMBRE)+DTOS(C_FECHA)"), QStringLiteral("c_fecha")));
    EXPECT_FALSE(ConteFuncioClau(QStringLiteral("C_NOMBRE2"), QStringLiteral("C_NOMBRE")));
}

// Puts a real table with three records behind the rules, with its definition in the global list.
// The file and the definition must name the same fields; NOTAS is in the file but not in the
// definition, and that is what makes it an added field.
class ButtonBarTable : public ExtraFieldFixture {
protected:
    // Clients table of slot 21: code, name, amount (money or empty), date, three property
    // fields, and the added field NOTAS, with its records.
    void SetUp() override
    {
        // The base prepares the surroundings first, and TearDown goes the other way round: the
        // table is closed before the base cleans up.
        ExtraFieldFixture::SetUp();
        // A reference, not a copy: the tests later hand this same slot to the rules.
        M61DefFitx& slot = M61GLOB->Fitxers[kTaulaClients];
        slot.Nom = QStringLiteral("TXCLI");
        slot.Camps = std::make_unique<TCampoDefs>();
        slot.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
        slot.Camps->Afegeix(QStringLiteral("C_NOMBRE"), 30, 0, 0, 2);
        // The edit type says that the amount may be empty, which is different from 0. The copy and
        // the predefined values both depend on it.
        slot.Camps->Afegeix(QStringLiteral("C_IMPORTE"), 12, 2, quint8(TM61TipusEdit::tMoneda_o_Null), 2);
        slot.Camps->Afegeix(QStringLiteral("C_FECHA"), 8, 0, quint8(TM61TipusEdit::tData), 2);
        slot.Camps->Afegeix(QStringLiteral("C_TIPO"), 1, 0, 0, 2);
        slot.Camps->Afegeix(QStringLiteral("C_CLAVE"), 8, 0, 0, 2);
        // Must agree with the six fields added above.
        slot.CampsTitolats = 6;
        slot.Claus = QStringLiteral("C_CODIGO");
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
        // Name, field type, length and decimals. Type 1 is used for text, 6 for numbers and 9 for
        // dates.
        taula.CreaTaula({{QStringLiteral("C_CODIGO"), 1, 6, 0},
                         {QStringLiteral("C_NOMBRE"), 1, 30, 0},
                         {QStringLiteral("C_IMPORTE"), 6, 12, 2},
                         {QStringLiteral("C_FECHA"), 9, 8, 0},
                         {QStringLiteral("C_TIPO"), 1, 1, 0},
                         {QStringLiteral("C_CLAVE"), 1, 8, 0},
                         {QStringLiteral("NOTAS"), 1, 20, 0}});
        taula.Close();
        // The creating handle is closed by now, so the index is built on a file nobody holds open.
        // taula_ opens it afterwards, with the index already there.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01"), true, slot, OldDataFixture::Carpeta(), false));
        // The name in the list, without company number or extension; the predefined values are
        // stored under it as VPREDEF_TXCLI.
        taula_.Name = QStringLiteral("TXCLI");
        taula_.SetSubdir(OldDataFixture::Carpeta());
        taula_.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula_.Obre();
        // The records are chosen for the searches: 000002 and 000003 contain "abc" once accents
        // are folded, 000001 and 000003 begin with "ab", and the same two share date and type.
        // 000002 has no amount.
        Afegeix("000001", "Abogados Peña", "120,50", QDate(2026, 3, 1), "A", "x1", "uno");
        Afegeix("000002", "Gestoría ÁBC Norte", "", QDate(2026, 3, 2), "B", "x2", "");
        Afegeix("000003", "abcd Asesores", "7", QDate(2026, 3, 1), "A", "x3", "tres");
        taula_.First();
    }
    void TearDown() override
    {
        taula_.Close();
        ExtraFieldFixture::TearDown();
    }
    void Afegeix(const char* parCodi, const char* parNom, const char* parImport, const QDate& parData, const char* parTipus,
                 const char* parClau, const char* parNotes)
    {
        // Insert opens a blank record and Post stores it; field values set in between belong to
        // that record.
        taula_.Insert();
        taula_.FieldByName(QStringLiteral("C_CODIGO")).SetAsString(QString::fromUtf8(parCodi));
        taula_.FieldByName(QStringLiteral("C_NOMBRE")).SetAsString(QString::fromUtf8(parNom));
        // An empty amount is not assigned at all, so the field stays empty and does not become 0.
        // The decimal comma is turned into a point before the assignment: "120,50" goes in as
        // "120.50".
        if (*parImport)
            taula_.FieldByName(QStringLiteral("C_IMPORTE")).SetAsString(QString::fromUtf8(parImport).replace(u',', u'.'));
        taula_.FieldByName(QStringLiteral("C_FECHA")).SetAsDate(parData);
        taula_.FieldByName(QStringLiteral("C_TIPO")).SetAsString(QString::fromUtf8(parTipus));
        taula_.FieldByName(QStringLiteral("C_CLAVE")).SetAsString(QString::fromUtf8(parClau));
        taula_.FieldByName(QStringLiteral("NOTAS")).SetAsString(QString::fromUtf8(parNotes));
        taula_.Post();
    }
    // Code of the current record, by which the tests tell where a search has stopped.
    QString Codi() { return taula_.FieldByName(QStringLiteral("C_CODIGO")).AsString(); }

    TM61Taula taula_;
};

TEST_F(ButtonBarTable, SearchByValuesStepsAmongTheMatches)
{
    const QStringList nom{QStringLiteral("C_NOMBRE")};
    // The first argument is the kind of step: 0 searches from the top, 1 goes to the next match, 2
    // to the previous one and 3 to the last. Here 0 passes 000001 and stops at 000002, whose "ÁBC"
    // folds to "abc".
    ASSERT_TRUE(BuscaRegistrePerValors(0, nom, {QStringLiteral("*abc")}, taula_));
    EXPECT_EQ(Codi(), QStringLiteral("000002"));
    ASSERT_TRUE(BuscaRegistrePerValors(1, nom, {QStringLiteral("*abc")}, taula_));
    EXPECT_EQ(Codi(), QStringLiteral("000003"));
    // No further match: the table stays where the step started.
    EXPECT_FALSE(BuscaRegistrePerValors(1, nom, {QStringLiteral("*abc")}, taula_));
    EXPECT_EQ(Codi(), QStringLiteral("000003"));
    ASSERT_TRUE(BuscaRegistrePerValors(2, nom, {QStringLiteral("*abc")}, taula_));
    EXPECT_EQ(Codi(), QStringLiteral("000002"));
    ASSERT_TRUE(BuscaRegistrePerValors(3, nom, {QStringLiteral("ab")}, taula_));
    // From 000002 the last record that begins with "ab" is 000003; 000001 also matches but comes
    // first.
    EXPECT_EQ(Codi(), QStringLiteral("000003"));
    // Every criterion must hold: a date and a letter.
    ASSERT_TRUE(BuscaRegistrePerValors(0, {QStringLiteral("C_FECHA"), QStringLiteral("C_TIPO")},
                                       {QStringLiteral("01/03/26"), QStringLiteral("a")}, taula_));
    // 000001 and 000003 both meet the two criteria, and step 0 gives the first although the search
    // began on 000003. The year 26 is read as 2026, and "a" finds "A".
    EXPECT_EQ(Codi(), QStringLiteral("000001"));
    // A date that does not convert stands for 31/12/4000 and finds nothing.
    taula_.First();
    EXPECT_FALSE(BuscaRegistrePerValors(0, {QStringLiteral("C_FECHA")}, {QStringLiteral("32/13/26")}, taula_));
    // A failed search from the top also has to bring the table back to the record it was on.
    EXPECT_EQ(Codi(), QStringLiteral("000001"));
    // Numbers compare as numbers.
    ASSERT_TRUE(BuscaRegistrePerValors(0, {QStringLiteral("C_IMPORTE")}, {QStringLiteral("7")}, taula_));
    // The amount is stored with two decimals, so comparing it as text with "7" would depend on how
    // it is written.
    EXPECT_EQ(Codi(), QStringLiteral("000003"));
}

TEST_F(ButtonBarTable, TheBlankRecordOfTheInsertStateIsNeverStored)
{
    // Insert alone stores nothing. SurtDeInsercioM61 has to give the blank record up without a
    // Post, or the count would become 4.
    taula_.Insert();
    SurtDeInsercioM61(taula_);
    EXPECT_EQ(taula_.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(taula_.RecordCount(), 3);
}

TEST_F(ButtonBarTable, CopyByReferenceKeepsEmptyNullableFieldsEmpty)
{
    const M61DefFitx& slot = M61GLOB->Fitxers[kTaulaClients];
    // A second handle on the same file keeps its own position, so it can stay on 000002 while
    // taula_ is filling a new record.
    TM61Taula origen;
    origen.SetSubdir(OldDataFixture::Carpeta());
    origen.SetTableName(QStringLiteral("TXCLI01.DBF"));
    origen.Obre();
    origen.First();
    origen.Next();  // 000002: no amount
    SurtDeInsercioM61(taula_);
    ASSERT_TRUE(AfegeixRegistreDirecte(taula_));
    // The new code is set before the copy, so the check on 000009 below proves that the copy does
    // not overwrite the key with 000002.
    taula_.FieldByName(QStringLiteral("C_CODIGO")).SetAsString(QStringLiteral("000009"));
    CopiaCampsPerReferenciaM61(origen, taula_, &slot);
    taula_.Post();
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_CODIGO")).AsString(), QStringLiteral("000009"));
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QStringLiteral("Gestoría ÁBC Norte"));
    // Reading an empty number and writing it back as a value would store 0; the definition passed
    // to the copy is what marks the field as one that may be empty.
    EXPECT_TRUE(taula_.FieldByName(QStringLiteral("C_IMPORTE")).IsEmpty());  // empty, not 0
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_FECHA")).AsDate(), QDate(2026, 3, 2));
    origen.Close();
}

TEST_F(ButtonBarTable, TheSbcTableKeepsItsPropertyFieldsOnlyBetweenAccounts430)
{
    TM61Taula origen, desti;
    const QList<M61EstrucCamp> estructura{{QStringLiteral("S_NUMERO"), 1, 10, 0}, {QStringLiteral("S_FINCA"), 1, 10, 0},
                                          {QStringLiteral("S_REF_CAD"), 1, 20, 0}, {QStringLiteral("S_PROPIET"), 6, 4, 0},
                                          {QStringLiteral("S_BLOQUE"), 6, 4, 0}};
    // Both tables come out of the loop in insert state, so their fields can be set at once.
    for (TM61Taula* taula : {&origen, &desti}) {
        taula->SetSubdir(OldDataFixture::Carpeta());
        taula->SetTableName(taula == &origen ? QStringLiteral("VQSBCA.DBF") : QStringLiteral("VQSBCB.DBF"));
        taula->CreaTaula(estructura);
        taula->Insert();
    }
    origen.FieldByName(QStringLiteral("S_NUMERO")).SetAsString(QStringLiteral("4300001"));
    origen.FieldByName(QStringLiteral("S_FINCA")).SetAsString(QStringLiteral("F-12"));
    origen.FieldByName(QStringLiteral("S_REF_CAD")).SetAsString(QStringLiteral("9872023VH5797S"));
    origen.FieldByName(QStringLiteral("S_PROPIET")).SetAsInteger(3);
    origen.FieldByName(QStringLiteral("S_BLOQUE")).SetAsInteger(2);
    // The source is stored, but the target stays in insert state because the rule writes into its
    // fields.
    origen.Post();
    desti.FieldByName(QStringLiteral("S_NUMERO")).SetAsString(QStringLiteral("4300002"));
    // The rule is chosen by the table name passed in, not by the files, which are called VQSBCA
    // and VQSBCB. 4300001 and 4300002 both begin with 430, so the property fields are carried
    // over.
    EXPECT_TRUE(CompletaCopiaPerTaulaM61(QStringLiteral("VQSBC01.DBF"), origen, desti, QString()));
    EXPECT_EQ(desti.FieldByName(QStringLiteral("S_FINCA")).AsString(), QStringLiteral("F-12"));
    EXPECT_EQ(desti.FieldByName(QStringLiteral("S_REF_CAD")).AsString(), QStringLiteral("9872023VH5797S"));
    EXPECT_EQ(desti.FieldByName(QStringLiteral("S_PROPIET")).AsInteger(), 3);
    EXPECT_EQ(desti.FieldByName(QStringLiteral("S_BLOQUE")).AsInteger(), 2);
    // The same unsaved record now becomes an account outside 430. S_FINCA is emptied first, so
    // that a value in it afterwards could come just from the copy.
    desti.FieldByName(QStringLiteral("S_NUMERO")).SetAsString(QStringLiteral("5720001"));
    desti.FieldByName(QStringLiteral("S_FINCA")).SetAsString(QString());
    EXPECT_FALSE(CompletaCopiaPerTaulaM61(QStringLiteral("VQSBC01.DBF"), origen, desti, QString()));
    EXPECT_TRUE(desti.FieldByName(QStringLiteral("S_FINCA")).AsString().isEmpty());
    desti.Post();
    origen.Close();
    desti.Close();
}

TEST(ButtonBarRules, APictureFitsThePanelAtItsBottomRight)
{
    // The width is the limit: 168/1000 of 500 is 84 high, and 126 - 84 = 42 is the top.
    EXPECT_EQ(AjustaImatgePanellM61(168, 126, 1000, 500), QRect(0, 42, 168, 84));
    // Here the height is the limit: 126/300 of 100 is 42 wide, and 168 - 42 = 126 is the left
    // edge.
    EXPECT_EQ(AjustaImatgePanellM61(168, 126, 100, 300), QRect(126, 0, 42, 126));
    // On the full screen the picture is centred: 1024 wide gives 512 high, and (768 - 512) / 2 =
    // 128 is the top.
    EXPECT_EQ(AjustaImatgePantallaM61(1024, 768, 1000, 500), QRect(0, 128, 1024, 512));
    // An empty picture must not lead to a division by zero; it gives an empty rectangle at the
    // corner.
    EXPECT_EQ(AjustaImatgePanellM61(168, 126, 0, 0), QRect(168, 126, 0, 0));
}

TEST_F(ButtonBarTable, PredefinedValuesAsPythonDbfAndAnXmlReaderSeeThem)
{
    taula_.First();
    taula_.Next();  // 000002: empty amount, type "B"
    // This list and the next are read in pairs by position, so they must have the same length.
    const QStringList camps{QStringLiteral("C_TIPO"), QStringLiteral("*C_CLAVE"), QStringLiteral("C_NOMBRE")};
    const QStringList valors{QStringLiteral("B"), QString(), QStringLiteral(" ")};
    const QDomDocument document = DocumentValorsPredefinitsM61(taula_, taula_.Name, &M61GLOB->Fitxers[kTaulaClients], camps, valors);
    // The document has to be on disk before Python starts, since Python opens the configuration
    // table by itself.
    GravaDocumentXML(IdentificadorValorsPredefinitsM61(taula_.Name), document);

    // The dbf module gives the field as decoded text. The script encodes it again with the table's
    // code page, so that the XML reader gets bytes and decodes them itself.
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import dbf,sys,json,xml.etree.ElementTree as ET\n"
                                 "t=dbf.Table(sys.argv[1]);t.open(dbf.READ_ONLY)\n"
                                 "r=[x for x in t if x.c_ident.strip()=='VPREDEF_TXCLI'][0]\n"
                                 "e=ET.fromstring(r.c_datos.encode(t.codepage.name))\n"
                                 "print(json.dumps({'root':e.tag,'version':e[0].tag+'='+e[0].text,"
                                 "'campos':[[c.find('NOMBRE').text,c.find('VALOR').text or ''] for c in e.findall('CAMPO')]}))\n"),
                  fixture_.Local(QStringLiteral("TXCNF01.DBF"))});
    ASSERT_TRUE(python.waitForFinished());
    // An exception in the script shows up here with its message and not later as an empty list.
    ASSERT_EQ(python.readAllStandardError(), QByteArray());
    const QJsonObject llegit = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(llegit.value(QStringLiteral("root")).toString(), QStringLiteral("VPREDEF_TXCLI"));
    // The script takes the first child of the root, so VERSION has to stand before the fields.
    EXPECT_EQ(llegit.value(QStringLiteral("version")).toString(), QStringLiteral("VERSION=000001"));
    QStringList campos;
    // Each pair becomes NAME=value; comparing lists also fixes the order of the fields.
    for (const QJsonValue& camp : llegit.value(QStringLiteral("campos")).toArray())
        campos << camp.toArray().at(0).toString() + u'=' + camp.toArray().at(1).toString();
    // C_TIPO equals its listed default, C_CLAVE is listed with "*", C_NOMBRE has a blank default:
    // none is written; the empty nullable amount is "null_value"; the added field follows.
    EXPECT_EQ(campos, QStringList({QStringLiteral("C_CODIGO=000002"), QStringLiteral("C_IMPORTE=null_value"),
                                   QStringLiteral("C_FECHA=02/03/2026"), QStringLiteral("NOTAS=")}));
}

}  // namespace
