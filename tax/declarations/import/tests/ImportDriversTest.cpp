// The sibling-product drivers on both engines: the accounting product's company databases
// (the accounting schema), and the commercial and payroll walks on a small schema of this
// test's own. The model importers here record what their hooks were given.

#include "AccountingSchema.h"
#include "ImportFixture.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "Printers.h"
#include "TX.ImportacioGermans.h"
#include "TX.ProcesImportacio.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The calls received by the importers' hooks, in order. The hooks are const and the importers
// outlive a test, so the record is kept outside them; SetUp empties it, and a test with two walks
// empties it in between.
QStringList gCrides;

QString NomBD(DbConnection& parConnexio)
{
    return parConnexio.Connected() ? parConnexio.Param(QStringLiteral("Database")) : QStringLiteral("-");
}

// The number of the company database the connection is on ("0605"), from its name's end.
QString NumeroBD(DbConnection& parConnexio)
{
    QString nom = NomBD(parConnexio);
    // The extension is cut only if the last dot comes after the last slash, so a dot in a
    // directory name does no harm: /a.b/X0605 and /a/X0605.FDB both give 0605. A closed connection
    // gives the dash unchanged.
    const qsizetype punt = nom.lastIndexOf(u'.');
    if (punt > nom.lastIndexOf(u'/'))
        nom = nom.left(punt);
    return nom.right(4);
}

// One small table of a sibling product: "<code>PRU" (P_CODI, P_TEXT).
template <char A, char B>
void EsquemaProva(tM72DefTaules& parTaules, tM72DadesDeThread*, const QString&)
{
    // The two letters are template arguments, so each product gets a function of its own with the
    // signature of a schema routine and no state to carry along.
    tM72DefTaula& taula = AfegeixDefTaula(parTaules, QString(QLatin1Char(A)) + QLatin1Char(B) + QStringLiteral("PRU"),
                                          tM72BD_Empresa, 0);
    AfegeixCamps(*taula.DefCamps, {QStringLiteral("P_CODI")}, tNumeric, 4, 0, d_Total, tcPrimarykey);
    AfegeixCamps(*taula.DefCamps, {QStringLiteral("P_TEXT")}, tCaracter, 20, 0, d_Total);
}

void EsquemaQueFalla(tM72DefTaules&, tM72DadesDeThread*, const QString&)
{
    // Fails while the definitions are being built, which is when the program's own routine has
    // been swapped out and must be put back.
    throw EM72Error(QStringLiteral("definiciones rotas"));
}

QString Text(tTXDadesDeThread& parContext, const QString& parTaula)
{
    auto query = parContext.GetConnexioEmpresa().Open(QStringLiteral("SELECT P_TEXT FROM ") + parTaula);
    // An empty table gives an empty text, so reading the wrong database shows up in the recorded
    // line instead of stopping the test.
    return query->Next() ? query->Value(0).toString().trimmed() : QString();
}

// Each hook writes one line to gCrides with what the driver passed to it and what it finds through
// the context, which lets the tests compare whole walks as lists of texts.
class tProvaImportador : public tTXProcessosImportacio {
public:
    using tTXProcessosImportacio::tTXProcessosImportacio;
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parContext, tPeriode, bool parComplementaria, int,
                                 tTXErrorsImportacio& parErrors) const override
    {
        // QuinaTaulaEs gives a negative index for an unknown table, so lg=1 means that the context
        // knows the accounting tables at this moment. The booleans appear as 1 or 0.
        gCrides << QStringLiteral("LG %1 bd=%2 anterior=%3 compl=%4 lg=%5")
                       .arg(parEmpresa)
                       .arg(NumeroBD(parContext.GetConnexioEmpresa()))
                       .arg(parContext.ConnexioEmpresaAnterior().Connected())
                       .arg(parComplementaria)
                       .arg(parContext.QuinaTaulaEs(QStringLiteral("LGINI")) >= 0);
        // Company 616 notes a problem and still succeeds, whereas 606 below fails without noting
        // one, so the tests can tell the error list from the result.
        if (parEmpresa == 616)
            parErrors.Afegeix(parEmpresa, QStringLiteral("Sin subcuenta"));
        return parEmpresa != 606;
    }
    bool Importa1EmpresaDeLEDGA7Comunera(int parEmpresa, tTXDadesDeThread& parContext, tPeriode, bool, int,
                                         int parComunera, const Money& parPercentatge, const QString& parModalitat,
                                         const QString& parTipus, tTXErrorsImportacio&) const override
    {
        gCrides << QStringLiteral("130 %1 bd=%2 comunera=%3 %4 %5%6")
                       .arg(parEmpresa)
                       .arg(NumeroBD(parContext.GetConnexioEmpresa()))
                       .arg(parComunera)
                       .arg(parPercentatge.toString(), parModalitat, parTipus);
        return true;
    }
    bool Importa1EmpresaDeLEDGA7Pagina(int parEmpresa, tTXDadesDeThread&, tPeriode, bool, int, tTXErrorsImportacio&,
                                       const QString& parPagina) const override
    {
        gCrides << QStringLiteral("pagina %1 %2").arg(parEmpresa).arg(parPagina);
        return true;
    }
    bool Importa1EmpresaDeKORVA7(int parEmpresa, tTXDadesDeThread& parContext, tPeriode, bool, int,
                                 tTXErrorsImportacio&) const override
    {
        gCrides << QStringLiteral("KV %1 %2").arg(parEmpresa).arg(Text(parContext, QStringLiteral("KVPRU")));
        return true;
    }
    bool Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parContext, tPeriode, bool, int) const override
    {
        // The context comes as a pointer because one payroll route passes none. That route is
        // recorded as M61 and reported as failed, so the two results differ.
        gCrides << QStringLiteral("PY %1 %2").arg(parEmpresa).arg(parContext ? Text(*parContext, QStringLiteral("PYPRU"))
                                                                               : QStringLiteral("M61"));
        return parContext != nullptr;
    }
};

const tProvaImportador& Importador(const QString& parModel)
{
    static std::map<QString, std::unique_ptr<tProvaImportador>> importadors;
    auto& importador = importadors[parModel];
    if (!importador)
        importador = std::make_unique<tProvaImportador>(QStringLiteral("tTX72ProcessosImportacio") + parModel);
    return *importador;
}

// The sibling company databases of each engine, made once: accounting 2018 of 601, 605, 606,
// 607, 616 and 2017 of 601; commercial 2018 of 601; payroll 2018 of company 1 (the open one).
class EntornGermans : public ::testing::Environment {
public:
    static EntornGermans& Entorn()
    {
        // Google Test takes ownership of the environment and deletes it at the end; the static
        // only remembers the pointer, so it is registered once.
        static auto* entorn = static_cast<EntornGermans*>(::testing::AddGlobalTestEnvironment(new EntornGermans));
        return *entorn;
    }
    bool Prepara(tM72DadesDeThread& parPrincipal)
    {
        auto it = fCreades.find(parPrincipal.Engine);
        // The outcome is remembered per engine, failures included: after a failed attempt the
        // databases are not tried again, and each later test on that engine stops in SetUp.
        if (it != fCreades.end())
            return it->second;
        bool creades = true;
        const auto crea = [&](const QString& parPrograma2, const char* parAny, int parEmpresa, const QString& parText) {
            // A context of the sibling product is used because its Taules hold that product's
            // schema, from which the loop below creates the company tables.
            auto context = CreaContextGerma(parPrograma2, parPrincipal);
            DbConnection connexio;
            // Company 601 becomes 0601 here, the four digits that NumeroBD later reads from the
            // end of the database name.
            const QString numero = FormataNumEmpresa(QString::number(parEmpresa));
            if (!context->fCreaBDEmpresaSenseTaules(parPrograma2, QLatin1String(parAny), numero, connexio)) {
                creades = false;
                return;
            }
            for (const tM72DefTaula& taula : context->Taules)
                if (taula.TipusBaseDades == tM72BD_Empresa)
                    creades = context->CreaTaula(connexio, taula, tM72DriverElementDefs{te_edEstructura}) && creades;
            // Only KV and PY pass a text, as the accounting schema has no PRU table. The text
            // names product and company, so the hooks show which database was read.
            if (!parText.isEmpty())
                connexio.ExecSQL(QStringLiteral("INSERT INTO ") + parPrograma2 + QStringLiteral("PRU (P_CODI,P_TEXT) VALUES (1,:t)"),
                                 DbParams({{QStringLiteral("t"), parText}}));
            connexio.Disconnect();
        };
        // Companies 603, 608 and 609 get no database; the tests on missing companies depend on
        // that. Only 601 also gets one for 2017, to serve as its previous exercise.
        for (int empresa : {601, 605, 606, 607, 616})
            crea(QStringLiteral("LG"), "2018", empresa, QString());
        crea(QStringLiteral("LG"), "2017", 601, QString());
        crea(QStringLiteral("KV"), "2018", 601, QStringLiteral("comercial 601"));
        crea(QStringLiteral("PY"), "2018", 1, QStringLiteral("nominas 1"));
        fCreades[parPrincipal.Engine] = creades;
        return creades;
    }

private:
    std::map<tM72Engine, bool> fCreades;
};

class ImportacioGermansTest : public ImportacioTest {
protected:
    void SetUp() override
    {
        ImportacioTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before context is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        gCrides.clear();
        // The order matters: the program's schemas go in first and the small ones then replace KV
        // and PY, while the accounting schema stays the real one. All this comes before Prepara,
        // which creates the databases from the registered schemas.
        InstallaEsquemesGermans();
        RegistraEsquemaGerma(QStringLiteral("KV"), &EsquemaProva<'K', 'V'>);
        RegistraEsquemaGerma(QStringLiteral("PY"), &EsquemaProva<'P', 'Y'>);
        // The payroll walk reads the database of the open company, so company 1 is opened here and
        // is also the one given a payroll database.
        context->PosaNumEmpresa(QStringLiteral("1"));
        context->ObraBDComu();
        ASSERT_TRUE(EntornGermans::Entorn().Prepara(*context)) << "the sibling databases could not be made";
        // Replaces the preview: the rows of TEMPORAL are gathered in Llistes as model, number and
        // text, such as 303:616 Sin subcuenta.
        EntornImportacio().MostraLlistaErrors = [this](const QString& parModel, tTXErrorsImportacio& parErrors) {
            auto query = parErrors.Connexio->Open(QStringLiteral("SELECT NUMERO,ERRORES FROM TEMPORAL"));
            while (query->Next())
                Llistes << parModel + u':' + query->Value(0).toString() + u' ' + query->Value(1).toString();
        };
    }
    void TearDown() override
    {
        // The schema registry outlives the test, so the program's schemas are put back, also after
        // a test that registered a failing one.
        InstallaEsquemesGermans();
        ImportacioTest::TearDown();
    }
    // Returns of the period not yet presented for the companies, with the TXEMP fields.
    void Declaracions(const QString& parModel, const QString& parPeriode,
                      const QList<std::pair<int, QList<std::pair<QString, QVariant>>>>& parEmpreses)
    {
        for (const auto& [empresa, camps] : parEmpreses) {
            // The tests share the tax tables and several use 601, so a company is inserted only if
            // TXEMP lacks it. The fields given for a company that already exists are therefore not
            // written.
            if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", empresa}})) == 0)
                Empresa(Connexio(), empresa, camps);
            Declaracio(Connexio(), parModel, empresa, parPeriode, 0);
        }
    }
    QStringList Llistes;
};

TEST_P(ImportacioGermansTest, AccountingOneCompanyOpensItsDatabasesThroughItsOwnDefinitions)
{
    Declaracions("111", "1T", {{601, {}}});
    // The import works with the accounting definitions for a while, so the routine and the number
    // of tables are noted before it and compared afterwards.
    const auto definicioPrograma = ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa;
    const qsizetype taulesPrograma = context->Taules.size();
    EXPECT_TRUE(ImportaDeLEDGA7oKORVA7(Importador("111"), *context, "LEDGA7", 601, peTrimestre1, false, 0,
                                       Opcions(601, peTrimestre1)));
    // bd=0601 shows the company's own database, and anterior=1 that the one of 2017 was opened
    // too.
    EXPECT_EQ(gCrides, QStringList{"LG 601 bd=0601 anterior=1 compl=0 lg=1"});
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_TRUE(Llistes.isEmpty()) << "no problem noted: no list";
    EXPECT_EQ(ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa, definicioPrograma);
    EXPECT_EQ(context->Taules.size(), taulesPrograma);
    EXPECT_GE(context->QuinaTaulaEs(QStringLiteral("TX111")), 0);
    EXPECT_LT(context->QuinaTaulaEs(QStringLiteral("LGINI")), 0);
}

TEST_P(ImportacioGermansTest, EveryCompanyOf130ReadsTheCoOwnersDatabaseAndNamesTheMissing)
{
    // 605 gets a company record but no return: it takes part only as the co-owner whose database
    // is read for 602.
    Empresa(Connexio(), 605);
    Declaracions("130", "2T",
                 {{602, {{"E_130_NCON", "605"}, {"E_130_POR", Money::fromString(u"37.75").toVariant()},
                         {"E_130_MOD", "A"}, {"E_130_TIP", "C"}}},
                  {603, {}},
                  {607, {{"E_130_POR", Money().toVariant()}}},
                  {608, {{"E_130_NCON", "609"}}}});
    EXPECT_FALSE(ImportaDeLEDGA7oKORVA7(Importador("130"), *context, "LEDGA7", -1, peTrimestre2, true, 0,
                                        Opcions(-1, peTrimestre2)));
    // 602 names 605 in E_130_NCON, so database 0605 is read, and its 37.75 is recorded as 37. 607
    // names nobody and has a percentage of zero, which gives its own database and 100. 603 has no
    // database and 608 points to 609, which has none; the warning names the companies that have
    // the returns, 603 and 608.
    EXPECT_EQ(gCrides, (QStringList{"130 602 bd=0605 comunera=605 37 AC", "130 607 bd=0607 comunera=607 100 "}));
    EXPECT_EQ(Avisos, QStringList{TextImportacio(25732, {"LEDGA7", "603,608"})});

    // Another page calls the page hook, model 130 too.
    gCrides.clear();
    EXPECT_TRUE(ImportaDeLEDGA7oKORVA7(Importador("130"), *context, "LEDGA7", 602, peTrimestre2, false, 0,
                                       Opcions(602, peTrimestre2, false, 0, "pestanya2")));
    EXPECT_EQ(gCrides, QStringList{"pagina 602 pestanya2"});
}

TEST_P(ImportacioGermansTest, AllCompaniesSucceedOrOneFailsAndProblemsAreListed)
{
    Declaracions("303", "3T", {{601, {}}, {616, {}}});
    EXPECT_TRUE(ImportaDeLEDGA7oKORVA7(Importador("303"), *context, "LEDGA7", -1, peTrimestre3, false, 0,
                                       Opcions(-1, peTrimestre3)));
    // A noted problem does not make the import fail: 616 ends well, so there is a list but no
    // warning and the result is true.
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_EQ(gCrides.size(), 2);
    EXPECT_EQ(Llistes, QStringList{"303:616 Sin subcuenta"});

    Declaracions("303", "4T", {{606, {}}});
    EXPECT_FALSE(ImportaDeLEDGA7oKORVA7(Importador("303"), *context, "LEDGA7", 606, peTrimestre4, false, 0,
                                        Opcions(606, peTrimestre4)));
    // The database of 606 opens and the hook itself fails, which has its own text, 25760, apart
    // from 25732 for companies whose database could not be read.
    EXPECT_EQ(Avisos, QStringList{TextImportacio(25760, {"LEDGA7"})});
}

TEST_P(ImportacioGermansTest, AListedDatabaseThatDoesNotOpenIsNamedAndTheWalkGoesOn)
{
    if (MySql())
        GTEST_SKIP() << "a listed MariaDB database always opens";
    // A file of the accounting product's name that is no database.
    QString modelBD;
    // The directory and the file name are taken from a real database of 2018, so the broken file
    // has a name the driver recognises; only 0605 becomes 0617.
    const QString dades = QFileInfo(NomBD(context->GetConnexioEmpresa())).absolutePath();
    for (const QString& nom : QDir(dades).entryList(QDir::Files))
        if (nom.contains(QLatin1String("2018")) && nom.contains(QLatin1String("0605")))
            modelBD = nom;
    ASSERT_FALSE(modelBD.isEmpty());
    QFile trencada(dades + u'/' + QString(modelBD).replace(QLatin1String("0605"), QLatin1String("0617")));
    ASSERT_TRUE(trencada.open(QIODevice::WriteOnly));
    trencada.write(QByteArray(4096, 'x'));
    trencada.close();
    Declaracions("111", "2T", {{617, {}}, {616, {}}});
    EXPECT_FALSE(ImportaDeLEDGA7oKORVA7(Importador("111"), *context, "LEDGA7", -1, peTrimestre2, false, 0,
                                        Opcions(-1, peTrimestre2)));
    EXPECT_EQ(Avisos, QStringList{TextImportacio(25732, {"LEDGA7", "617"})});
    // The one call is that of 616, whose database is good: the unreadable one of 617 costs only
    // its own company.
    EXPECT_EQ(gCrides.size(), 1);
    // Removed so that later cases in the same directory do not find it.
    trencada.remove();
}

TEST_P(ImportacioGermansTest, CommercialAndPayrollWalksReadTheirOwnSchema)
{
    Declaracions("340", "01", {{601, {}}, {603, {}}});
    EXPECT_FALSE(ImportaDeLEDGA7oKORVA7(Importador("340"), *context, "KORVA7", -1, peMes01, false, 0, Opcions(-1, peMes01)));
    EXPECT_EQ(gCrides, QStringList{"KV 601 comercial 601"});
    // 603 has a return of the period but no commercial database, so it is named while 601 is still
    // imported.
    EXPECT_EQ(Avisos, QStringList{TextImportacio(25732, {"KORVA7", "603"})});

    gCrides.clear();
    // The hook gets company 601, but the text comes from the payroll database of company 1, the
    // open one. With the last argument true no context is passed, the hook records M61 and its
    // false becomes the result.
    EXPECT_TRUE(ImportaDeSALARO7(Importador("190"), *context, 601, peAnual, false, 0, false));
    EXPECT_FALSE(ImportaDeSALARO7(Importador("190"), *context, 601, peAnual, false, 0, true));
    EXPECT_EQ(gCrides, (QStringList{"PY 601 nominas 1", "PY 601 M61"}));
}

TEST_P(ImportacioGermansTest, UnknownProductAndABrokenSchemaLeaveTheProgramsDefinitions)
{
    // A try block is used because the message is checked as well as the type; ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        ImportaDeLEDGA7oKORVA7(Importador("111"), *context, "LEDGA8", 601, peTrimestre1, false, 0, Opcions(601, peTrimestre1));
        ADD_FAILURE() << "no exception";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), "Programa no soportado");
    }
    const auto definicioPrograma = ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa;
    RegistraEsquemaGerma(QStringLiteral("KV"), &EsquemaQueFalla);
    Declaracions("340", "02", {{601, {}}});
    EXPECT_THROW(ImportaDeLEDGA7oKORVA7(Importador("340"), *context, "KORVA7", 601, peMes02, false, 0, Opcions(601, peMes02)),
                 EM72Error);
    EXPECT_EQ(ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa, definicioPrograma);
    // A new context takes its tables from the configured routine, so a sibling's routine left
    // behind by the exception would show here as a missing TX340.
    tM72DadesDeThread nou;
    EXPECT_GE(nou.QuinaTaulaEs(QStringLiteral("TX340")), 0) << "a context built afterwards has the program's tables";
    // A sibling context keeps its own routine when it builds its definitions again.
    tTXDadesDeThread germa(&EsquemaProva<'K', 'V'>);
    // Building the definitions again must use the routine given to the constructor: KVPRU is still
    // there and TX340 has not come in.
    germa.InicialitzaDefinicioTaules(QString(), true);
    EXPECT_GE(germa.QuinaTaulaEs(QStringLiteral("KVPRU")), 0);
    EXPECT_LT(germa.QuinaTaulaEs(QStringLiteral("TX340")), 0);
}

TEST_P(ImportacioGermansTest, TheProcessRunsTheAccountingImportUnderTheProgressWindow)
{
    Declaracions("115", "1T", {{601, {}}});
    tTXProcesImportacio proces(Importador("115"));
    // The confirmation is accepted this time, so the process goes on to the progress text and the
    // walk. In this file only 601 has a return of model 115 in 1T, hence a single call although
    // all companies were asked for.
    EXPECT_EQ(Executa(proces, Opcions(-1, peTrimestre1), "LEDGA7"), mrOk);
    EXPECT_EQ(Confirmacions, QStringList{"100:" + TextImportacio(25754, {"LEDGA7", "1T"})});
    EXPECT_EQ(Progressos, QStringList{TextImportacio(25757, {"LEDGA7"})});
    EXPECT_EQ(gCrides, QStringList{"LG 601 bd=0601 anterior=1 compl=0 lg=1"});
}

INSTANTIATE_TEST_SUITE_P(Engines, ImportacioGermansTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
