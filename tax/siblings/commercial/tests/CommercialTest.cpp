/*
 * Checks the commercial table definitions, the field routines and the settings helpers. The plain
 * tests need no database: they build the schema with a null context or call the routines directly.
 * The BaseComercial tests run once per engine on a real company, where Ini writes settings and the
 * helpers then read them through the shared context. The last of them compares two ways of
 * creating the tables by their resulting catalogues.
 */
#include "ComercialFixture.h"
#include "CommercialFieldRoutines.h"
#include "CommercialSchema.h"
#include "CommercialSettings.h"
#include "FirebirdCatalogue.h"
#include "M72.BD.SQL.h"

#include <gtest/gtest.h>

namespace {

// Throws for an unknown name, so a misspelt table fails the test instead of yielding a wrong
// definition. The reference points into the given array, which must outlive it.
const tM72DefTaula& Taula(const tM72DefTaules& parTaules, const char* parNom)
{
    for (const tM72DefTaula& t : parTaules)
        if (t.Nom == QLatin1String(parNom))
            return t;
    throw std::runtime_error(parNom);
}

// Keeps the order of the array, so comparing the joined names checks both which tables are hidden
// and their sequence.
QStringList Ocultes(const tM72DefTaules& parTaules)
{
    QStringList noms;
    for (const tM72DefTaula& t : parTaules)
        if (t.NoVisibleAConstructorExpressions)
            noms << t.Nom;
    return noms;
}

TEST(TaulesComercial, TheFortyTablesInOrderWithTheirFieldCounts)
{
    tM72DefTaules taules;
    // A foreign table goes in first to prove that the definition drops what the array held: TXEMP
    // must not appear in the list below.
    AfegeixDefTaula(taules, QStringLiteral("TXEMP"), tM72BD_Empresa, 0);
    DefineixTaulesEmpresaKV(taules, nullptr, QStringLiteral("TAXORA7"));
    QStringList noms;
    for (const tM72DefTaula& t : taules)
        noms << QStringLiteral("%1:%2").arg(t.Nom).arg(t.DefCamps->Count());
    // Each entry is the table name and its number of fields, so a field added or removed shows up
    // here as a changed count.
    EXPECT_EQ(noms.join(u' ').toStdString(),
              "KVBLQ:2 KVINI:196 KVACU:2 KVCNF:3 KVMCB:12 KVSEC:20 KVPRO:50 KVVEN:31 KVCLI:62 KVPCL:62 KVART:67 "
              "KVARA:2 KVNFA:2 KVAPE:9 KVBAR:6 KVDMM:3 KVPAR:5 KVSMA:6 KVPRM:24 KVESC:8 KVLIN:31 KVFAC:53 KVREC:21 "
              "KVREV:23 KVLNV:15 KVOTR:25 KVCRM:17 KVCRC:2 KVANX:7 KVCVC:26 KVCLG:9 KVMOV:12 KVMES:23 KVRME:10 "
              "KVTPV:21 KVTPL:11 KVTIK:15 KVCAJ:17 KVMEZ:5 KVREG:14");
    EXPECT_EQ(taules.size(), cNumTaulesKV);
    // Lower case on purpose: the program code is matched without regard to case.
    EXPECT_EQ(DonaDefinicioTaulesEmpresaKV(QStringLiteral("kv")), &DefineixTaulesEmpresaKV);
    EXPECT_EQ(DonaDefinicioTaulesEmpresaKV(QStringLiteral("PY")), nullptr);
}

TEST(TaulesComercial, HiddenTablesAndProgramDependentAccess)
{
    // The null context leaves the program name as the one thing that varies between these schemas.
    const auto defineix = [](const char* parPrograma) {
        tM72DefTaules taules;
        DefineixTaulesEmpresaKV(taules, nullptr, QString::fromLatin1(parPrograma));
        return taules;
    };
    // The tax program with no settings: every flag off.
    const tM72DefTaules tax = defineix("TAXORA7");
    EXPECT_EQ(Ocultes(tax).join(u' ').toStdString(),
              "KVBLQ KVACU KVCNF KVPRO KVPCL KVARA KVNFA KVAPE KVBAR KVDMM KVPAR KVSMA KVREC KVLNV KVOTR KVCRC KVANX "
              "KVCVC KVMOV KVMES KVRME KVMEZ KVREG");
    const tM72DefTaules korva = defineix("KORVA7");
    EXPECT_FALSE(Taula(korva, "KVPRO").NoVisibleAConstructorExpressions);
    EXPECT_TRUE(Taula(korva, "KVPCL").NoVisibleAConstructorExpressions);
    // This table is visible for the tax program, as it is missing from the list above, so the
    // program name can hide tables as well as show them.
    EXPECT_TRUE(Taula(korva, "KVTPV").NoVisibleAConstructorExpressions);
    // A name with trailing blanks matches none of the named programs.
    EXPECT_TRUE(Taula(defineix("KORVA7 "), "KVPRO").NoVisibleAConstructorExpressions);

    // Looks up the access of one KVVEN field. The result of Find is dereferenced directly, so the
    // field name must exist.
    const auto acces = [](const tM72DefTaules& parTaules, const char* parCamp) {
        return Taula(parTaules, "KVVEN").DefCamps->Find(QLatin1String(parCamp))->Acces;
    };
    const tM72DefTaules durma = defineix("DURMA7"), silvex = defineix("SILVEX7");
    // DURMA7 closes all three fields, while SILVEX7 closes V_RET_IRPF and leaves V_ALMACEN open;
    // the tax program is the control case.
    for (const char* camp : {"V_ALMACEN", "V_RUTA_ENV", "V_RET_IRPF"}) {
        EXPECT_EQ(acces(durma, camp), d_No) << camp;
        EXPECT_EQ(acces(tax, camp), d_Total) << camp;
    }
    EXPECT_EQ(acces(silvex, "V_RET_IRPF"), d_No);
    EXPECT_EQ(acces(silvex, "V_ALMACEN"), d_Total);
    EXPECT_FALSE(Taula(durma, "KVMES").NoVisibleAConstructorExpressions);
    EXPECT_TRUE(Taula(durma, "KVPRM").NoVisibleAConstructorExpressions);
    EXPECT_TRUE(Taula(silvex, "KVCRM").NoVisibleAConstructorExpressions);

    // Potential customers: the customers' fields, some read-only, their own carriage check.
    const tM72DefinicioCamps& pcl = *Taula(tax, "KVPCL").DefCamps;
    const tM72DefinicioCamps& cli = *Taula(tax, "KVCLI").DefCamps;
    EXPECT_EQ(pcl.Find(QStringLiteral("C_RIESGO"))->Acces, d_No);
    EXPECT_NE(cli.Find(QStringLiteral("C_RIESGO"))->Acces, d_No);
    EXPECT_EQ(pcl.Find(QStringLiteral("C_PORTES"))->FnValida, &ValidaPortsPotencial);
    EXPECT_EQ(cli.Find(QStringLiteral("C_PORTES"))->FnValida, &ValidaPortsClient);
    EXPECT_EQ(pcl.Find(QStringLiteral("C_ALMACEN"))->FnActiva, nullptr);
    EXPECT_NE(cli.Find(QStringLiteral("C_ALMACEN"))->FnActiva, nullptr);
    // Standard fields and predefined values.
    const tM72DefinicioCamps& art = *Taula(tax, "KVART").DefCamps;
    // The boundaries are checked by field name rather than by number, so the test tells which
    // field sits at the limit and not merely how many precede it.
    EXPECT_EQ(art.Items(art.NumCampsNoExtra)->NomCamp, "OBSERVACIO");
    EXPECT_EQ(art.Items(art.UltimNumCampNoExtraACopiarDePredefinitsUsuari)->NomCamp, "A_ESCAND");
    const tM72DefinicioCamps& sec = *Taula(tax, "KVSEC").DefCamps;
    EXPECT_EQ(sec.Items(sec.NumCampsNoExtra)->NomCamp, "OBSERVACIO");
    EXPECT_FALSE(Taula(tax, "KVFAC").DefCamps->PotTenirCampsExtra);
    // Equal to the full field count of KVINI in the first test: no field of this table is counted
    // as extra.
    EXPECT_EQ(Taula(tax, "KVINI").DefCamps->NumCampsNoExtra, 196);
    // Explicit defaults.
    const tM72DefinicioCamps& bar = *Taula(tax, "KVBAR").DefCamps;
    // An invalid variant means that no default is given at all, which is different from a default
    // of 0 or of empty text.
    EXPECT_FALSE(bar.Find(QStringLiteral("B_PV"))->ValorPerDefecte.isValid());
    EXPECT_EQ(Taula(tax, "KVVEN").DefCamps->Find(QStringLiteral("V_TIP_COM"))->ValorPerDefecte.toInt(), 0);
    EXPECT_EQ(Taula(tax, "KVCVC").DefCamps->Find(QStringLiteral("V_REC_PRE"))->ValorPerDefecte.toString(), "S");
    EXPECT_EQ(Taula(tax, "KVCLG").ForeignKeys, "*L_TERMINAL|KVCVC(V_REGISTRO)");
}

TEST(RutinesComercial, ValidationsAndNewRecordProposals)
{
    // Desat is the text that the routine leaves in the value. It is checked for refused values
    // too, because they can be rewritten as well: ValidaTarifa refuses "x" and leaves "X".
    struct Cas {
        tM72ValidaEvent Rutina;
        const char* Valor;
        bool Valid;
        const char* Desat;
    };
    const Cas casos[] = {
        {&ValidaHora, "0930", true, "09:30"},   {&ValidaHora, "09", true, "09:00"},    {&ValidaHora, "24:00", false, "24:00"},
        {&ValidaHora, "09:60", false, "09:60"}, {&ValidaHora, "09.30", true, "09:30"}, {&ValidaHora, "9:30", false, "9::30"},
        {&ValidaHora, "", false, ""},           {&ValidaSerie, " ", true, "A"},        {&ValidaSerie, "u", true, "U"},
        {&ValidaSerie, "V", false, "V"},        {&ValidaSerie, "7", true, "7"},        {&ValidaSerieOBuida, "", true, ""},
        {&ValidaClasseIVAClient, "c", true, "C"}, {&ValidaClasseIVAClient, "", false, ""},
        {&ValidaClasseIVAProveidor, "", false, ""}, {&ValidaClasseIVAProveidor, "j", true, "J"},
        {&ValidaTarifa, "5", true, "5"},        {&ValidaTarifa, "6", false, "6"},      {&ValidaTarifa, "x", false, "X"},
        {&ValidaTipusIVA, "3", true, "3"},      {&ValidaTipusIVA, "4", false, "4"},    {&ValidaSiNo, "s", true, "S"},
        {&ValidaSiNo, "x", false, "X"},         {&ValidaCodiBanc, "0049", true, "0049"}, {&ValidaCodiBanc, "49", false, "49"},
        {&ValidaCodiBanc, "00A9", false, "00A9"}, {&ValidaCodiVGR, "g", true, "G"},    {&ValidaCodiDS, "", true, ""},
        {&ValidaCodiC, "D", false, "D"},        {&ValidaPortsClient, "p", true, "P"},  {&ValidaSempre, "x", true, "x"},
    };
    QList<int> missatges;
    // The hook is global and the lambda holds a reference to a local list, so it has to be removed
    // before the test ends. The loop uses EXPECT and not ASSERT, so a failed case still reaches
    // the reset below.
    OnMostraMissatgeKV = [&](tTipusMissatgeKV, int parTexte, int, const QString&) { missatges << parTexte; };
    for (const Cas& c : casos) {
        QString valor = QString::fromLatin1(c.Valor), expressio;
        // The false asks for a check of the value itself; the SQL test further down passes true to
        // obtain a condition instead.
        EXPECT_EQ(c.Rutina(QString(), false, expressio, valor, true), c.Valid) << "'" << c.Valor << "'";
        EXPECT_EQ(valor.toStdString(), c.Desat) << "'" << c.Valor << "'";
    }
    OnMostraMissatgeKV = nullptr;
    EXPECT_TRUE(missatges.contains(39575));
    EXPECT_TRUE(missatges.contains(50133));

    const tM72Opcions proveidor = CalculaDefecteProveidor(QStringLiteral("123"));
    // The proposed account has eight digits with the code at its right end: 123 gives 40000123,
    // and 7 gives 43000007 for a potential customer. A code that already has eight digits is taken
    // as it is.
    EXPECT_EQ(proveidor.fBuscaValorOpcio(QStringLiteral("P_SUBCTA")).toString(), "40000123");
    EXPECT_EQ(CalculaDefecteProveidor(QStringLiteral("12345678")).fBuscaValorOpcio(QStringLiteral("P_SUBCTA")).toString(),
              "12345678");
    EXPECT_TRUE(proveidor.ExisteixOpcio(QStringLiteral("-P_NIF")));
    EXPECT_EQ(CalculaDefecteClient(QStringLiteral("0")).fBuscaValorOpcio(QStringLiteral("C_ALB_VAL")).toString(), "N");
    EXPECT_EQ(CalculaDefecteClientPotencial(QStringLiteral("7")).fBuscaValorOpcio(QStringLiteral("C_SUBCTA")).toString(),
              "43000007");
    EXPECT_EQ(CalculaDefecteVenedor(QString()).fBuscaValorOpcio(QStringLiteral("V_PSW_TPV")).toString(), "");
    EXPECT_EQ(CalculaDefecteTerminal(QString()).Count(), 10);

    QString expressio;
    EXPECT_TRUE(ActivaSegonsTipusComissio(QString(), false, expressio, {}, {}));
    // The two lists pair field names with their values: commission type 0 turns the field off,
    // while empty lists leave it on.
    EXPECT_FALSE(ActivaSegonsTipusComissio(QString(), false, expressio, {QStringLiteral("V_TIP_COM")}, {QStringLiteral("0")}));
    // Without a global object every right is total.
    EXPECT_TRUE(ActivaPreuCompra(QString(), true, expressio, {}, {}));
    // In expression mode the answer is also written as SQL, and a total right becomes a condition
    // that holds for every row.
    EXPECT_EQ(expressio, "(1=1)");

    QString article, talla, color;
    // Two blanks count as one separator, so M is the size. Taken singly, the second blank would
    // move it to the colour.
    SeparaArticleTallaColor(QStringLiteral("SHIRT  M"), article, talla, color);
    EXPECT_EQ(article + u'|' + talla + u'|' + color, "SHIRT|M|");
    SeparaArticleTallaColor(QStringLiteral("ART M RED"), article, talla, color);
    EXPECT_EQ(article + u'|' + talla + u'|' + color, "ART|M|RED");
    EXPECT_EQ(DonaPosicioEnLlista(QStringLiteral("m"), {QStringLiteral("S"), QStringLiteral("M")}), " 01");
    // The list has 124 entries, so "123" stands at position 123, and the two-character limit of
    // the position text leaves "12".
    QStringList llarga;
    for (int i = 0; i <= 123; ++i)
        llarga << QString::number(i);
    EXPECT_EQ(DonaPosicioEnLlista(QStringLiteral("123"), llarga), " 12");
    EXPECT_EQ(DonaPosicioEnLlista(QStringLiteral("XL"), llarga), "$XL");
    // The order is VAT 1-3, surcharge 1-3, withholding. Surcharge type 3 therefore reads index 5,
    // which holds 0.5.
    tPercentatgesKV percentatges{Money(21), Money(10), Money(4), Money::fromString(u"5.2"), Money::fromString(u"1.4"),
                                 Money::fromString(u"0.5"), Money(15)};
    EXPECT_EQ(DonaPercentatgeIVADeTipus(0, percentatges), Money());
    EXPECT_EQ(DonaPercentatgeIVADeTipus(4, percentatges), Money());
    EXPECT_EQ(DonaPercentatgeIVADeTipus(2, percentatges), Money(10));
    EXPECT_EQ(DonaPercentatgeREDeTipus(3, percentatges), Money::fromString(u"0.5"));
}

class BaseComercial : public ComercialTest {
protected:
    // Stores settings and then refreshes the context, since the helpers read its cached values and
    // not the table. The column name is joined into the statement because SQL takes no parameter
    // for a name; the value is bound. Settings not named in a call keep what an earlier call in
    // the same test gave them.
    void Ini(std::initializer_list<std::pair<const char*, QVariant>> parValors)
    {
        for (const auto& [camp, valor] : parValors)
            Executa(QStringLiteral("UPDATE KVINI SET ") + QLatin1String(camp) + QStringLiteral("=:VALOR"),
                    {{"VALOR", valor}});
        context->RefrescaValorsTaulaINI();
    }
};

TEST_P(BaseComercial, CreatedDatabaseAndTheSettingsFlagsOfTheCompany)
{
    auto query = Connexio().Open(QStringLiteral("SELECT * FROM KVINI"));
    EXPECT_EQ(query->FieldCount(), 196);
    // Releases the query on KVINI before the statements that follow.
    query.reset();
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM KVART")), 0);
    Executa(QStringLiteral("INSERT INTO KVVEN (V_NUMERO, V_NOMBRE) VALUES (1, 'ANA')"));
    Executa(QStringLiteral("INSERT INTO KVCLI (C_NUMERO, C_NUM_VEN) VALUES (1, 1)"));
    // Salesperson 9 does not exist, so the foreign key must refuse the row; the line before shows
    // that the same insert works with salesperson 1.
    EXPECT_ANY_THROW(Executa(QStringLiteral("INSERT INTO KVCLI (C_NUMERO, C_NUM_VEN) VALUES (2, 9)")));
    // Discards the two inserted rows, then opens a new transaction for the statements of Ini
    // below.
    Connexio().Rollback();
    Connexio().StartTransaction();

    // The schema is built again at each call, because the settings are read while the tables are
    // being defined; a schema made earlier would not follow a later change.
    const auto pcl = [&](const char* parPrograma) {
        tM72DefTaules taules;
        DefineixTaulesEmpresaKV(taules, context, QString::fromLatin1(parPrograma));
        return Taula(taules, "KVPCL").NoVisibleAConstructorExpressions;
    };
    // The lower-case "s" checks that a yes is accepted in either case.
    Ini({{"I_PRECLI", QStringLiteral("s")}, {"I_MULTIALM", QStringLiteral("S")}});
    EXPECT_FALSE(pcl("NORDIX7"));
    EXPECT_FALSE(pcl("KORVA7"));
    EXPECT_TRUE(pcl("TAXORA7"));
    // I_MULTIALM is on for both programs here, so the different result for KVSMA comes from the
    // program name.
    tM72DefTaules durma;
    DefineixTaulesEmpresaKV(durma, context, QStringLiteral("DURMA7"));
    EXPECT_TRUE(Taula(durma, "KVSMA").NoVisibleAConstructorExpressions);
    tM72DefTaules korva;
    DefineixTaulesEmpresaKV(korva, context, QStringLiteral("KORVA7"));
    EXPECT_FALSE(Taula(korva, "KVSMA").NoVisibleAConstructorExpressions);
    Ini({{"I_PRECLI", QStringLiteral("N")}});
    EXPECT_TRUE(pcl("NORDIX7"));
    EXPECT_TRUE(pcl("KORVA7"));
}

TEST_P(BaseComercial, SettingsHelpersOnTheCompany)
{
    // The lower-case "b" is not a listed letter and gives 0; the capital in the next step gives 6.
    Ini({{"I_VEN_CV1", QStringLiteral("b")}, {"I_VEN_CV2", QStringLiteral("B")}});
    EXPECT_EQ(DonaTipusCV1(false, context), 0);
    Ini({{"I_VEN_CV1", QStringLiteral("B")}});
    EXPECT_EQ(DonaTipusCV1(false, context), 6);
    EXPECT_EQ(DonaTipusCV2(false, context), 0);  // repeats the first
    // The same letter as on the sale side, but B has no kind for purchases.
    Ini({{"I_COM_CV1", QStringLiteral("B")}});
    EXPECT_EQ(DonaTipusCV1(true, context), 0);
    // Equal settings again, yet kind 8 is exempt from the repetition rule that gave 0 for "B".
    Ini({{"I_VEN_CV1", QStringLiteral("I")}, {"I_VEN_CV2", QStringLiteral("I")}});
    EXPECT_EQ(DonaTipusCV2(false, context), 8);
    // Both single settings still hold "I", so their 0 comes from the combined kind alone.
    Ini({{"I_VEN_CV12", QStringLiteral("R")}});
    EXPECT_EQ(DonaTipusCV1(false, context), 0);
    EXPECT_EQ(DonaTipusCV2(false, context), 0);
    EXPECT_EQ(DonaTipusCV12(false, context), 1);

    Ini({{"I_OTALL", QStringLiteral("S|M|L")}, {"I_OCOL", QStringLiteral("RED|BLUE")}, {"I_TALL_COL", QStringLiteral("S")}});
    // M and BLUE each stand at position 1 in their lists, counting from 0, hence " 01" twice.
    EXPECT_EQ(DonaCodiOrdreTallaColor(context, QStringLiteral("SHIRT M BLUE")), "SHIRT 01 01");
    // XL is not in the list, so its own text follows the "$"; the colour is still found.
    EXPECT_EQ(DonaCodiOrdreTallaColor(context, QStringLiteral("SHIRT XL BLUE")), "SHIRT$XL 01");
    EXPECT_EQ(CalculaDefecteArticle(QStringLiteral("shirt m blue")).fBuscaValorOpcio(QStringLiteral("A_OTALLCOL")).toString(),
              "SHIRT 01 01");
    Ini({{"I_OCOL", QString("")}});
    // Without a colour list the colour falls back to its text, while the size keeps its position.
    EXPECT_EQ(DonaCodiOrdreTallaColor(context, QStringLiteral("SHIRT M BLUE")), "SHIRT 01$BLUE");
    Ini({{"I_IVA2", Money(10).toVariant()}, {"I_RE1", Money::fromString(u"5.2").toVariant()}, {"I_DTO_PV3", QStringLiteral("m")}});
    // Index 1 reads I_IVA2 and index 3 the first surcharge, I_RE1. Index 6 is past the last
    // setting and gives 0.
    EXPECT_EQ(DonaPercentatgeIVAKV(1, context), Money(10));
    EXPECT_EQ(DonaPercentatgeIVAKV(3, context), Money::fromString(u"5.2"));
    EXPECT_EQ(DonaPercentatgeIVAKV(6, context), Money());
    EXPECT_TRUE(TePreuVenda3PerMarge(context));
    EXPECT_FALSE(TeSupIRPF(nullptr));
}

// Every condition the global edit may add runs as SQL on the engine.
TEST_P(BaseComercial, ExpressionModeConditionsAreValidSQL)
{
    // Passa tells whether the generated condition should hold for Valor.
    struct Condicio {
        tM72ValidaEvent Rutina;
        const char* Valor;
        bool Passa;
    };
    const Condicio condicions[] = {
        {&ValidaPortsClient, "", true},       {&ValidaPortsClient, "X", false},   {&ValidaTarifa, "5", true},
        {&ValidaClasseIVAProveidor, "J", true}, {&ValidaClasseIVAClient, "C", false}, {&ValidaSerie, "U", true},
        {&ValidaSerie, "V", false},           {&ValidaSerieOBuida, "", true},     {&ValidaTipusIVA, "3", true},
        {&ValidaTipusIVA, "4", false},        {&ValidaSiNo, "S", true},           {&ValidaCodiVGR, "", true},
        {&ValidaCodiDS, "X", false},          {&ValidaCodiC, "C", true},          {&ValidaCodiBanc, "0049", true},
        {&ValidaCodiBanc, "049", false},      {&ValidaHora, "09:30", true},       {&ValidaHora, "09:75", false},
    };
    // The table needs exactly one row: the conditions test a literal and no column, so the count
    // is 1 when the condition holds and 0 when it does not.
    Executa(QStringLiteral("INSERT INTO KVACU (A_CODIGO, A_GRUPO) VALUES ('X', 'UNA')"));
    for (const Condicio& c : condicions) {
        QString expressio, valor;
        // ASSERT, because the query below is built from the expression that this call fills in.
        ASSERT_TRUE(c.Rutina(QString(), true, expressio, valor, false));
        // The "&" in the expression stands for the value being tested and is replaced by a quoted
        // literal, here '5' for the ValidaTarifa case.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM KVACU WHERE ")
                            + expressio.replace(u'&', QLatin1Char('\'') + QLatin1String(c.Valor) + QLatin1Char('\''));
        // Starts at -1, a count that no query returns, so a statement that throws cannot pass for
        // a result of 0.
        qint64 files = -1;
        EXPECT_NO_THROW(files = Compta(ExpandeixEscapesSQL(sql, GetParam()))) << sql.toStdString();
        EXPECT_EQ(files, c.Passa ? 1 : 0) << sql.toStdString();
    }
}

// The commercial company's tables all go to the engine in one transaction, its procedures and
// the triggers that call them too: the database is the one that their scripts make each in a
// transaction of its own, every name, number and compiled trigger and procedure the same.
TEST_P(BaseComercial, OneTransactionForTheTablesMakesTheSameCatalogueAsOneEach)
{
    if (GetParam() == te_MySql)
        GTEST_SKIP() << "MariaDB commits each DDL statement itself";
    // Declared before the connection and so destroyed after it: the folder outlives the database
    // opened inside it.
    const TempInstallRoot carpeta;
    DbConnection taulaATaula;
    CreaBDBuidaAlCostat(Connexio(), carpeta.file(QStringLiteral("TAULA_A_TAULA.GDB")), taulaATaula);
    ASSERT_EQ(CreaTaulesEmpresaUnaAUna(*context, QStringLiteral("KV"), taulaATaula), 40);
    // The database built table by table gives the reference, and the one that the fixture created
    // is measured against it.
    const QStringList esperat = CatalegFireBird(taulaATaula);
    // Guards the comparison below, which two empty catalogues would also pass.
    EXPECT_GT(esperat.filter(QStringLiteral("KVSMA")).size(), 0);
    EXPECT_EQ(CatalegFireBird(Connexio()), esperat);
    // Removes the second database through its own connection, before that connection and the
    // folder go out of scope.
    taulaATaula.ExecuteScript(QStringLiteral("DROP DATABASE"));
}

// Runs every BaseComercial test on both engines; NomMotor supplies the engine part of the test
// names.
INSTANTIATE_TEST_SUITE_P(Motors, BaseComercial, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
