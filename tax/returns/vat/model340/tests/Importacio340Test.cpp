// Model 340 from an accounting database on both engines: the books replaced and the header's
// totals set and recalculated in one transaction, a month without operations emptying them,
// the document keys kept without their first character, and the recalculation of the header.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio340.Importacio.h"
#include "TX.Processos.Declaracio340.ImportacioLedga.h"
#include "TX.Processos.Declaracio340_B.h"

#include <map>

namespace {

// The same number serves both databases: it is given, formatted, to the creation of the accounting
// database, and it is the E_NUMERO, D_EMPRESA and R_EMPRESA of the tax tables, so one constant
// ties the entries read to the books written.
constexpr int cEmpresa = 3401;

// The accounting company 3401 of 2018 of each engine, made once with the product's tables.
std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>>& Comptabilitats()
{
    // Held in a function's static, so the contexts outlive the single test: googletest builds a
    // new fixture for each test, and creating a database with its tables each time would repeat
    // the slowest step.
    static std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>> contextos;
    return contextos;
}

class Importacio340Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal assertion or a skip inside the base SetUp only leaves that function, so both are
        // asked for here before the context is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaEsquemesGermans();
        // The reference is to the map's own slot, made empty by operator[] the first time an
        // engine comes; assigning to lg below therefore fills the map, and the next test of that
        // engine skips the whole block.
        auto& lg = Comptabilitats()[GetParam()];
        if (!lg) {
            lg = CreaContextGerma(QStringLiteral("LG"), *context);
            ASSERT_TRUE(lg->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"),
                                                     FormataNumEmpresa(QString::number(cEmpresa)),
                                                     lg->GetConnexioEmpresa()));
            for (const tM72DefTaula& taula : lg->Taules)
                if (taula.TipusBaseDades == tM72BD_Empresa)
                    ASSERT_TRUE(lg->CreaTaula(lg->GetConnexioEmpresa(), taula, tM72DriverElementDefs{te_edEstructura}));
            lg->Programa2Forcat = QStringLiteral("LG");
            Lg().ExecSQL(QStringLiteral("DELETE FROM LGINI"));
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGINI (I_INI_EJER, I_FIN_EJER) VALUES (:I, :F)"),
                         DbParams({{"I", QDate(2018, 1, 1)}, {"F", QDate(2018, 12, 31)}}));
            lg->RefrescaValorsTaulaINI();
            // One client and one supplier are enough for the tests: the entry lines name them by
            // S_NUMERO, and the supplier's S_NIF is what the purchases book is later expected to
            // show as R_NIF_DEC.
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NIF) VALUES (43000001, 'CLIENTE', "
                                        "'B12345674')"));
            Lg().ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NIF) VALUES (40000001, 'PROVEEDOR', "
                                        "'A11111111')"));
            PosaThreadPrincipal(context);
        }
        comptabilitat = lg.get();
        // The accounting database is shared by the tests of an engine, so the lines left by an
        // earlier test have to go before this one adds its own.
        Lg().ExecSQL(QStringLiteral("DELETE FROM LGASS"));
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", cEmpresa}})) == 0)
            CreaEmpresa(cEmpresa);
        // Deleting and inserting the header gives each test a row for period 03 and declaration 0
        // whose totals nobody has set yet, whatever a previous run left there.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX340 WHERE D_EMPRESA=:e"), DbParams({{"e", cEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX340 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:e, '03', 0)"),
                           DbParams({{"e", cEmpresa}}));
    }

    DbConnection& Lg() { return Comptabilitats()[GetParam()]->GetConnexioEmpresa(); }

    void Linia(const char* parCodi, int parNumero, int parLinia, qint64 parSbc, const char* parDH, const char* parImport,
               const char* parClasse = "", const char* parTipus = "0")
    {
        // A sale is stored with the code V but with A in A_CODIGOBD, the column that the entries
        // are sorted and filtered by; other codes are the same in both. Lines without VAT keep the
        // default empty class and rate 0. Amounts come as text and go through Money, so no binary
        // fraction enters the table.
        const QString codi = QLatin1String(parCodi);
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, "
                                    "A_LINEA, A_DESCRIP, A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, "
                                    "A_USUARIO) VALUES (:C, :CBD, '0', 'A', :N, :D, :L, '', :CL, :T, :I, :S, :DH, ' ', 'P')"),
                     DbParams({{"C", codi},
                               {"CBD", codi == QLatin1String("V") ? QStringLiteral("A") : codi},
                               {"N", parNumero},
                               {"D", QDate(2018, 3, 15)},
                               {"L", parLinia},
                               {"CL", QLatin1String(parClasse)},
                               {"T", Money::fromString(QString::fromLatin1(parTipus)).toVariant()},
                               {"I", Money::fromString(QString::fromLatin1(parImport)).toVariant()},
                               {"S", parSbc},
                               {"DH", QLatin1String(parDH)}}));
    }

    QVariant Capcalera(const char* parCamp)
    {
        // A column name cannot be a bound parameter, so it is joined into the statement; only the
        // key's values are bound.
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX340 WHERE D_EMPRESA=:e AND D_PERIODO='03' AND D_NUM_DEC=0"),
                     DbParams({{"e", cEmpresa}}));
    }
    qint64 Files(const char* parTaula)
    {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(parTaula) + QStringLiteral(" WHERE R_EMPRESA=:e"),
                      DbParams({{"e", cEmpresa}}));
    }

    // Not owned: it points into the map of Comptabilitats and is set again by each SetUp.
    tTXDadesDeThread* comptabilitat = nullptr;
};

TEST_P(Importacio340Test, EveryOperationIsWrittenAndAnEmptyMonthEmptiesTheBooks)
{
    // Each invoice balances: 121 to the client against 100 of income and 21 of VAT at 21 %. Over
    // 250 invoices that makes a base of 25000 and a VAT of 5250, the figures behind the header's
    // checks further down.
    for (int n = 1; n <= 250; ++n) {
        Linia("V", n, 1, 43000001, "D", "121");
        Linia("V", n, 2, 70000001, "H", "100");
        Linia("V", n, 3, 47700001, "H", "21", "O", "21");
    }
    // The one purchase charges 100 of expense and 10 of VAT at 10 % against 110 owed to the
    // supplier, so its total differs from any figure of the sales.
    Linia("C", 1, 1, 60000001, "D", "100");
    Linia("C", 1, 2, 47200001, "D", "10", "O", "10");
    Linia("C", 1, 3, 40000001, "H", "110");
    // A row typed by hand in the investment goods book goes too.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX340C (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NUM_IVA) VALUES (:e, '03', 0, '1')"),
                       DbParams({{"e", cEmpresa}}));
    ASSERT_TRUE(tTX72ProcessosImportacio340::ImportaComptabilitat(*comptabilitat, cEmpresa, peMes03, 0, false));
    EXPECT_EQ(Files("TX340A"), 250);
    EXPECT_EQ(Files("TX340B"), 1);
    EXPECT_EQ(Files("TX340C"), 0);
    // R_NUM_IVA is looked up as text right-aligned in seven places. The document shows the series
    // A and the number 1 right-aligned in six, without the '0' that Linia puts in A_NUM_DOCE.
    EXPECT_EQ(Valor("SELECT R_NUM_DOC FROM TX340A WHERE R_EMPRESA=:e AND R_NUM_IVA='      1'", DbParams({{"e", cEmpresa}}))
                  .toString()
                  .trimmed(),
              QStringLiteral("A     1"));
    EXPECT_EQ(Valor("SELECT R_NIF_DEC FROM TX340B WHERE R_EMPRESA=:e", DbParams({{"e", cEmpresa}})).toString().trimmed(),
              QStringLiteral("A11111111"));
    EXPECT_EQ(Capcalera("D_FE_NUM").toInt(), 250);
    EXPECT_EQ(Money::fromVariant(Capcalera("D_FE_BIMP")), Money(25000));
    EXPECT_EQ(Money::fromVariant(Capcalera("D_FR_TOTAL")), Money(110));
    EXPECT_EQ(Capcalera("D_NUM_REG").toInt(), 251);
    // Both books add up here: 250 x 21 = 5250 of the sales and 10 of the purchase give 5260, just
    // as 250 and 1 records give the 251 of D_NUM_REG.
    EXPECT_EQ(Money::fromVariant(Capcalera("D_IMP_IVA")), Money(5260));
    EXPECT_EQ(Capcalera("D_USUARIO").toString().trimmed(), QStringLiteral("PROVES"));

    Lg().ExecSQL(QStringLiteral("DELETE FROM LGASS"));
    // An import that finds nothing still has to succeed. The header held 251 records from the
    // first import, so zeros here prove that the totals are worked out again and not just left
    // alone.
    ASSERT_TRUE(tTX72ProcessosImportacio340::ImportaComptabilitat(*comptabilitat, cEmpresa, peMes03, 0, true));
    EXPECT_EQ(Files("TX340A") + Files("TX340B"), 0);
    EXPECT_EQ(Capcalera("D_NUM_REG").toInt(), 0);
    EXPECT_TRUE(Money::fromVariant(Capcalera("D_TOTAL")).isZero());
    EXPECT_EQ(Capcalera("D_FE_NUM").toInt(), 0);
}

TEST_P(Importacio340Test, RecalculationWritesOnlyWhatDiffersAndAlwaysPosts)
{
    // One record of 121 in TX340A and one of 50 in TX340D give the header 2 records and a total of
    // 171; a book without rows has to count 0, as D_BV_NUM checks.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX340A (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NUM_IVA, R_B_IMPO, R_IMP_IVA, "
                                      "R_TOTAL) VALUES (:e, '03', 0, '1', :b, :i, :t)"),
                       DbParams({{"e", cEmpresa}, {"b", Money(100).toVariant()}, {"i", Money(21).toVariant()},
                                 {"t", Money(121).toVariant()}}));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX340D (R_EMPRESA, R_PERIODO, R_NUM_DEC, R_NUM_IVA, R_B_IMPO, R_IMP_IVA, "
                                      "R_TOTAL) VALUES (:e, '03', 0, '1', :b, 0, :b)"),
                       DbParams({{"e", cEmpresa}, {"b", Money(50).toVariant()}}));
    tM72Taula t(context);
    t.Connection = &Connexio();
    t.TableName = QStringLiteral("TX340");
    t.Q9CustomWhere = QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO='03')");
    t.Params = DbParams({{"E", cEmpresa}});
    t.Open();
    // The first call finds totals that differ from the stored ones and answers true; the second
    // finds them equal and answers false.
    EXPECT_TRUE(Recalcula340(t));
    EXPECT_FALSE(Recalcula340(t));
    // The table is left in edit with a field that the totals do not touch. The recalculation has
    // nothing to change and answers false, yet it must post the pending edit: the state is back to
    // browse and CE1 is then read by a separate query.
    t.Edit();
    t.SetFieldByName(QStringLiteral("D_CE_IVA"), QStringLiteral("CE1"));
    EXPECT_FALSE(Recalcula340(t));
    EXPECT_EQ(t.State(), dsBrowse);
    t.Close();
    EXPECT_EQ(Capcalera("D_CE_IVA").toString().trimmed(), QStringLiteral("CE1"));
    EXPECT_EQ(Capcalera("D_NUM_REG").toInt(), 2);
    EXPECT_EQ(Money::fromVariant(Capcalera("D_TOTAL")), Money(171));
    EXPECT_EQ(Capcalera("D_OI_NUM").toInt(), 1);
    EXPECT_EQ(Capcalera("D_BV_NUM").toInt(), 0);
}

TEST(Regles340, EditorsAndRefusalsOfABookRecord)
{
    // The declared party's number and the representative's exclude each other.
    EXPECT_FALSE(EditorActiu340("NifDecl_FE", {{"NifRepres_FE", "12345678Z"}}, true));
    // A blank number counts as none, so it does not switch the other field off.
    EXPECT_TRUE(EditorActiu340("NifDecl_FE", {{"NifRepres_FE", " "}}, true));
    EXPECT_FALSE(EditorActiu340("NifRepres_OI", {{"NifDecl_OI", "X"}}, true));
    EXPECT_TRUE(EditorActiu340("Pais_FR", {{"IdNIF_FR", "3"}}, true));
    EXPECT_FALSE(EditorActiu340("Pais_FR", {{"IdNIF_FR", "2"}}, true));
    // The expected state of the property, cash and collection fields for one operation key.
    struct Cas {
        const char* Clau;
        bool Immoble, Metalic, Cobrament;
    };
    for (const Cas& c : {Cas{"R", true, false, false}, Cas{"", false, true, false}, Cas{"Z", false, false, true},
                         Cas{"8", true, false, true}, Cas{"X", false, false, false}}) {
        SCOPED_TRACE(c.Clau);
        // The key goes in under the names of both books, because IBANPag_FR is a field of the
        // purchases side and the others belong to the sales side.
        const QVariantMap v{{"Clau_FE", QLatin1String(c.Clau)}, {"Clau_FR", QLatin1String(c.Clau)}};
        EXPECT_EQ(EditorActiu340("SitImmoble_FE", v, true), c.Immoble);
        EXPECT_EQ(EditorActiu340("RefCadastral_FE", v, true), c.Immoble);
        EXPECT_EQ(EditorActiu340("ImportMetalic_FE", v, true), c.Metalic);
        EXPECT_EQ(EditorActiu340("DataCob_FE", v, true), c.Cobrament);
        EXPECT_EQ(EditorActiu340("IBANPag_FR", v, true), c.Cobrament);
    }
    EXPECT_FALSE(EditorActiu340("D_LRBI_P", {}, false));

    QString editor;
    // Each case fills in what the one before lacked, so the refusal moves on to the next check;
    // the order of the checks matters as much as the texts. The final complete record answers 0.
    EXPECT_EQ(ValidaRegistre340(0, {{"NoIVA_FE", " "}}, editor), cTexte340FaltaNumero);
    EXPECT_EQ(editor, QStringLiteral("NoIVA_FE"));
    EXPECT_EQ(ValidaRegistre340(1, {{"NoIVA_FR", "1"}, {"IdNIF_FR", ""}}, editor), cTexte340FaltaTipusNIF);
    EXPECT_EQ(ValidaRegistre340(1, {{"NoIVA_FR", "1"}, {"IdNIF_FR", "3"}, {"Pais_FR", ""}}, editor), cTexte340FaltaPais);
    EXPECT_EQ(ValidaRegistre340(3, {{"NoIVA_OI", "1"}, {"Tipus_OI", ""}}, editor), cTexte340FaltaTipusOperacio);
    EXPECT_EQ(ValidaRegistre340(3, {{"NoIVA_OI", "1"}, {"Tipus_OI", "A"}, {"IdD_OI", ""}}, editor),
              cTexte340FaltaClauDeclarat);
    EXPECT_EQ(ValidaRegistre340(3, {{"NoIVA_OI", "1"}, {"Tipus_OI", "A"}, {"IdD_OI", "D"}, {"PaisUE_OI", ""}}, editor),
              cTexte340FaltaPais);
    EXPECT_EQ(ValidaRegistre340(0, {{"NoIVA_FE", "1"}}, editor), 0);
    EXPECT_EQ(TexteConfirmacio340(1, 0), 36222);
    EXPECT_EQ(TexteConfirmacio340(3, 2), 36198);
    // Only the eight-character key loses its first character; a text of seven characters or a
    // longer one starting with words comes back whole.
    EXPECT_EQ(DocumentLlibre340(QStringLiteral("0A     1")), QStringLiteral("A     1"));
    EXPECT_EQ(DocumentLlibre340(QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(DocumentLlibre340(QStringLiteral("FALTA DUA 0A     2")), QStringLiteral("FALTA DUA 0A     2"));
}

TEST(Ordre340, TheOrderQuestionAnswersNumberOrDate)
{
    tTXProcessosImportacioLedga340 definicio;
    const tM72LisrDefArrayObjecteFormulari preguntes = definicio.DefineixPreguntes(nullptr);
    ASSERT_EQ(preguntes.size(), 2);
    EXPECT_EQ(preguntes[0].Tipus, tM72DialegDefTipusObjecteTitol);
    EXPECT_EQ(preguntes[0].Tag, cTexte340TitolOrdre);
    EXPECT_EQ(preguntes[1].Tipus, tM72DialegDefTipusObjecteRadioGroup);
    EXPECT_EQ(preguntes[1].Name, QStringLiteral("Orden"));
    EXPECT_EQ(preguntes[1].Tag, cTexte340PreguntaOrdre);
    EXPECT_EQ(preguntes[1].ValorsResultatRadiooCombo, QStringLiteral("N$F"));
    tM72ParemetresProces parametres;
    // Set to cancelled beforehand, so that rp_Ok afterwards can only come from ExecutaProces.
    parametres.Resultat = rp_Cancelat;
    definicio.ExecutaProces(parametres);
    EXPECT_EQ(parametres.Resultat, rp_Ok);
}

// Only the TEST_P cases run once for each engine; the rule and order tests are plain TEST and run
// a single time.
INSTANTIATE_TEST_SUITE_P(Engines, Importacio340Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
