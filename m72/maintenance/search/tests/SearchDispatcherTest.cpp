/*
 * Follows a search from its message to the text written into the control. DespatxaBusqueda takes
 * the code and the F2 flag from a tM72Missatge and works through the callbacks of
 * tM72ServeisBusca, which here create a FinestraProva, describe the active control and catch what
 * is written. The window copies what it was asked into the fixture's Registre, lists its rows and
 * returns the answer prepared there. One fixture works without a company connection; the other
 * repeats the table lookups on Firebird and MariaDB.
 */
#include "SearchDispatcher.h"

#include "FirebirdFixture.h"
#include "MariaDbFixture.h"

#include "M72.BD.SQL.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// What a search window was asked and what it showed; kept after the window is closed.
struct Registre {
    // Obertes grows in the window's constructor and Tancades in TancaFinestra, so equal counts
    // mean that each window made was also closed.
    int Obertes = 0;
    int Tancades = 0;
    QStringList Taules;
    QList<tM72ConficioFiltreBusca> Filtres;
    QString Camp;
    QString Valor;
    bool F2 = false;
    bool Esborrar = false;
    QList<QVariantList> Files;  // the rows the window listed, in its order
    // Index into Files after sorting by key, not into the order in which the rows were added.
    int Fila = 0;               // the row chosen
    int Resposta = cBuscaTriat;
    bool Falla = false;         // the window raises while shown
};

// A search window that lists the rows of its table through the grid's SQL (in key order, as the
// grid shows them) and answers at once.
class FinestraProva : public tM72FinestraBuscarB {
public:
    // The record and the definitions belong to the fixture and are held by reference, so they must
    // outlive the window.
    FinestraProva(Registre& parR, DbConnection* parEmpresa, tM72DefTaules& parDefs)
        : r(parR), fEmpresa(parEmpresa), fDefs(parDefs)
    {
        ++r.Obertes;
    }
    bool MostrarF2() const override { return fF2; }
    void PosaMostrarF2(bool parMostrar) override { fF2 = parMostrar; }
    bool MostrarEsborrarRegistre() const override { return fEsborrar; }
    void PosaMostrarEsborrarRegistre(bool parMostrar) override { fEsborrar = parMostrar; }
    int MostraFinestra(const QString& parCamp, const QString& parValor, const QString&) override
    {
        // The request is copied before Falla is tested, so a test can make the window raise and
        // still check the table, conditions, field and flags it was given.
        r.Taules = Taules;
        r.Filtres = FiltresExterns;
        r.Camp = parCamp;
        r.Valor = parValor;
        r.F2 = fF2;
        r.Esborrar = fEsborrar;
        // Raising here skips llegeixFiles, which lets a test ask for tables that have a definition
        // but neither fields nor a connection.
        if (r.Falla)
            throw std::runtime_error("window failed");
        llegeixFiles();
        return r.Resposta;
    }
    // Postal codes return both columns joined by a blank, such as "08001 BARCELONA"; for other
    // tables the result is the first column alone.
    QString ValorResultat() const override
    {
        if (Taules[0] == QLatin1String("CODPOST"))
            return columna(0) + u' ' + columna(1);
        return columna(0);
    }
    QString ValorResultatColumna2() const override { return columna(1); }
    QString ValorResultatColumnaPYCTR_C_LINEA() const override { return {}; }
    QString ValorResultatTaula() const override { return Taules[0]; }
    void TancaFinestra() override
    {
        ++r.Tancades;
        // The window destroys itself, so it must live on the heap and must not be used after this
        // call. CreaFinestraBuscar hands it over in a unique_ptr, which must have released it by
        // now, or it would be deleted twice.
        delete this;
    }

private:
    // value() gives an empty result for a row or column out of range, so an empty list yields
    // empty text. trimmed() removes the padding of CHAR columns.
    QString columna(int parColumna) const { return r.Files.value(r.Fila).value(parColumna).toString().trimmed(); }

    void llegeixFiles()
    {
        // A connection set on the window goes before the company's. The lists built in memory
        // depend on this, because their fixture keeps empresa null.
        DbConnection* connexio = ConnexioEspecial ? ConnexioEspecial : fEmpresa;
        const tM72DefTaula* def = nullptr;
        // The loop does not stop at the first match, so if two definitions share a name the last
        // one is used.
        for (const tM72DefTaula& d : fDefs)
            if (d.Nom == Taules[0])
                def = &d;
        if (!def)
            throw std::runtime_error("no definition");
        tM72DBGridSQL sql;
        sql.Dialecte = SqlDialectOf(*connexio);
        sql.NomTaula = def->Nom;
        // Columns are requested in the order of the definition, which is why q->Value(i) below
        // belongs to field i.
        for (int i = 0; i < def->DefCamps->Count(); ++i)
            sql.CampsColumnes << def->DefCamps->Items(i)->NomCamp;
        // The first field serves as the key and gives the rows their order, so a definition
        // without fields cannot be listed.
        sql.CampsClau << sql.CampsColumnes.first();
        sql.AplicaFiltre(FiltresExterns, tobcf_and, {});
        const tM72SentenciaSQL select = sql.SelectPagina(0, 1000);
        auto q = connexio->OpenPositional(select.SQL, select.Valors);
        // The record outlives the window, so rows left by an earlier search must go first.
        r.Files.clear();
        while (q->Next()) {
            QVariantList fila;
            for (int i = 0; i < def->DefCamps->Count(); ++i)
                fila << q->Value(i);
            r.Files << fila;
        }
    }

    Registre& r;
    DbConnection* fEmpresa;
    tM72DefTaules& fDefs;
    bool fF2 = false;
    bool fEsborrar = false;
};

// Supplies program texts by number. The twelve months come as one text separated by $, and a
// number not in the table gives an empty string.
QString textProva(int parNumero)
{
    static const QHash<int, QString> textos{
        {150, QStringLiteral("Enero$Febrero$Marzo$Abril$Mayo$Junio$Julio$Agosto$Septiembre$Octubre$Noviembre$Diciembre")},
        {155, QStringLiteral("Primer trimestre")}, {156, QStringLiteral("Segundo trimestre")},
        {157, QStringLiteral("Tercer trimestre")}, {158, QStringLiteral("Cuarto trimestre")},
        {159, QStringLiteral("Anual")}, {1830, QStringLiteral("10000000 CAPITAL")},
        {1831, QStringLiteral("57000000 CAJA, EUROS")}};
    return textos.value(parNumero);
}

QStringList codis(const QList<QVariantList>& parFiles)
{
    QStringList c;
    for (const QVariantList& f : parFiles)
        c << f.value(0).toString().trimmed();
    return c;
}

// Expected codes are written in the order of the calendar, but the window lists them by key.
// Sorting puts 01 to 12 before 1T to 4T, and AN last.
QStringList ordenats(QStringList parCodis)
{
    parCodis.sort();
    return parCodis;
}

// Lookups without a database: the lists built in memory, the hook, the company selection.
class DespatxaBusquedaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TXEMP and LGASP are the starting point: when a test compares defs.size() with 2, it
        // checks that the definition of a temporary list has been removed. Their order matters
        // too, because codes 0 and 1 select them by position.
        tM72DefTaula& txemp = AfegeixDefTaula(defs, QStringLiteral("TXEMP"), tM72BD_ComuPrograma, 0);
        txemp.DefCamps->Add(QStringLiteral("E_NUMERO"), tNumericPositiu, tcPrimarykey, 4, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_NOMBRE"), tCaracter, tcNormal, 40, 0, d_Total, QVariant());
        // LGASP has no fields, so the test that asks for it makes the window raise before it tries
        // to list rows.
        AfegeixDefTaula(defs, QStringLiteral("LGASP"), tM72BD_Empresa, 0);
        serveis.Text = textProva;
        serveis.DefTaules = &defs;
        serveis.Programa2 = QStringLiteral("TX");
        serveis.CreaFinestraBuscar = [this]() -> std::unique_ptr<tM72FinestraBuscarB> {
            return std::make_unique<FinestraProva>(r, empresa, defs);
        };
        // The control is copied at each call, so a test can change control after SetUp. Both
        // writers end in escrit; the one for companies joins company and year, as in 0012/2018.
        serveis.ControlActiu = [this] {
            tM72ControlBusca c = control;
            c.Escriu = [this](const QString& parText) { escrit = parText; };
            c.EscriuEmpresa = [this](const QString& parEmpresa, int parAny) { escrit = parEmpresa + u'/' + QString::number(parAny); };
            return c;
        };
    }
    // The hook is global, so one left in place would also be asked during the tests that follow.
    void TearDown() override { OnConfiguraBuscarPrograma = nullptr; }

    // Sends one search message and returns the result that the dispatcher left in it. A parF2
    // other than 0 asks for the maintenance window to be offered.
    qintptr Busca(int parCodi, qintptr parF2 = 0)
    {
        tM72Missatge m(M72MSG_Busca, parCodi, parF2);
        DespatxaBusqueda(m, serveis);
        return m.Resultat();
    }

    tM72DefTaules defs;
    tM72ServeisBusca serveis;
    tM72ControlBusca control = [] {
        tM72ControlBusca c;
        c.EsEdit = true;
        return c;
    }();
    DbConnection* empresa = nullptr;
    Registre r;
    QString escrit;
};

TEST_F(DespatxaBusquedaTest, PeriodListsOfferTheirRowsAndWriteTheCodeBack)
{
    const QStringList trimestres{"1T", "2T", "3T", "4T"};
    const QStringList mesos{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    // 10130 has a row with an empty code, which sorts before 01 and carries the text AUTO.
    const struct {
        int codi;
        QStringList files;
    } casos[] = {
        {10052, trimestres + mesos + QStringList{"AN"}},
        {10097, mesos},
        {10094, trimestres + QStringList{"AN"}},
        {10099, {"1P", "2P", "3P"}},
        {10130, QStringList{""} + trimestres + mesos + QStringList{"AN"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codi);
        // Row 1 is chosen so that writing back the first row by mistake would be noticed: 10094
        // must write 2T and 10097 must write 02.
        r.Fila = 1;
        // The message asks for F2 here, so the false expected below comes from the rule for
        // periods and not from the message.
        EXPECT_EQ(Busca(c.codi, 1), cBuscaTriat);
        EXPECT_EQ(codis(r.Files), ordenats(c.files));
        EXPECT_EQ(r.Taules, QStringList{"PERIODOS"});
        EXPECT_EQ(r.Camp, QStringLiteral("PERIODO"));
        EXPECT_FALSE(r.F2);  // periods never offer the maintenance window
        EXPECT_EQ(escrit, ordenats(c.files).at(1));
        EXPECT_EQ(defs.size(), 2);  // the list's definition is gone again
    }
    Busca(10130);
    EXPECT_EQ(r.Files.first().value(1).toString(), QStringLiteral("AUTO"));
    Busca(10052);
    EXPECT_EQ(r.Files.value(0).value(1).toString(), QStringLiteral("Enero"));
    // The months take rows 0 to 11, so the first quarter is row 12.
    EXPECT_EQ(r.Files.value(12).value(1).toString(), QStringLiteral("Primer trimestre"));
}

TEST_F(DespatxaBusquedaTest, AWindowThatRaisesLeavesNoStaleList)
{
    r.Falla = true;
    // The exception must reach the caller, but the window is closed and the temporary definition
    // removed on the way. A PERIODOS definition left behind would share its name with the next
    // list of periods.
    EXPECT_THROW(Busca(10097), std::runtime_error);
    EXPECT_EQ(defs.size(), 2);
    EXPECT_EQ(r.Tancades, r.Obertes);
    r.Falla = false;
    r.Fila = 2;
    EXPECT_EQ(Busca(10096), cBuscaTriat);  // another list of the same name is built afresh
    EXPECT_EQ(codis(r.Files), (QStringList{"1T", "2T", "3T", "4T"}));
    EXPECT_EQ(escrit, QStringLiteral("3T"));
}

TEST_F(DespatxaBusquedaTest, CancelAndF2WriteNothingAndUnclaimedCodesShowNothing)
{
    control.Text = QStringLiteral("02");
    r.Resposta = cBuscaCancelat;
    EXPECT_EQ(Busca(10097), cBuscaCancelat);
    // The text of the control reaches the window as its starting value.
    EXPECT_EQ(r.Valor, QStringLiteral("02"));
    r.Resposta = cBuscaF2;
    EXPECT_EQ(Busca(10097), cBuscaF2);
    // Neither cancelling nor F2 may touch the control; in this fixture the answer cBuscaTriat is
    // the one followed by a write.
    EXPECT_TRUE(escrit.isEmpty());
    const int obertes = r.Obertes;
    EXPECT_EQ(Busca(99999), 0);
    EXPECT_EQ(Busca(10006), cBuscaCancelat);  // no editor service: nothing opens
    EXPECT_EQ(r.Tancades, r.Obertes);
    EXPECT_EQ(r.Obertes, obertes + 1);  // only the unclaimed code made (and closed) a window
}

TEST_F(DespatxaBusquedaTest, TextListsAndTheChartOfAccountsFallback)
{
    r.Fila = 1;
    // The rows come from texts 1830 and 1831. Only the first blank separates code from
    // description, so the second row keeps "CAJA, EUROS" whole.
    EXPECT_EQ(Busca(10041), cBuscaTriat);
    EXPECT_EQ(codis(r.Files), (QStringList{"10000000", "57000000"}));
    EXPECT_EQ(r.Files.value(1).value(1).toString(), QStringLiteral("CAJA, EUROS"));
    EXPECT_EQ(r.Camp, QStringLiteral("S_NUMERO"));
    EXPECT_EQ(escrit, QStringLiteral("57000000"));

    r.Fila = 0;
    Busca(10150);
    ASSERT_EQ(r.Files.size(), 27);
    EXPECT_EQ(codis(r.Files).mid(0, 3), (QStringList{"AT", "BE", "BG"}));
    EXPECT_TRUE(codis(r.Files).contains(QStringLiteral("EL")));
    EXPECT_FALSE(codis(r.Files).contains(QStringLiteral("ES")));

    Busca(10073);
    EXPECT_EQ(r.Files.size(), 52);
    // Codes are padded to two digits, so their order as text is also their order as numbers: row 7
    // holds 08.
    EXPECT_EQ(r.Files.value(7).value(0).toString(), QStringLiteral("08"));
    EXPECT_EQ(defs.size(), 2);
}

// Lists of the commercial and support products, and their tables where this program does not
// define them: the user is told which product the search needs, nothing is shown, 2 is answered.
TEST_F(DespatxaBusquedaTest, OtherProductsListsAreRefusedWithAMessage)
{
    QStringList avisos;
    serveis.Avisa = [&](const QString& parText) { avisos << parText; };
    // Text 46500 is the pattern: %1 receives the name of the product, from 46501 or 46504, and %2
    // the table. Other numbers still go to textProva, so the usual lists keep their texts.
    serveis.Text = [](int parNumero) {
        return parNumero == 46500 ? QStringLiteral("Datos del programa %1 (tabla %2)")
               : parNumero == 46501 ? QStringLiteral("comercial")
               : parNumero == 46504 ? QStringLiteral("de soporte")
               : parNumero == 46505 ? QStringLiteral("No disponible")
                                    : textProva(parNumero);
    };
    const int obertes = r.Obertes;
    EXPECT_EQ(Busca(10028), cBuscaCancelat);  // sections of the commercial product
    EXPECT_EQ(Busca(10064), cBuscaCancelat);  // incidents of the support product
    EXPECT_EQ(Busca(10027), cBuscaCancelat);  // the sections table itself, not defined here
    EXPECT_EQ(r.Obertes, obertes + 1);        // only the last got as far as a window, never shown
    EXPECT_EQ(r.Tancades, r.Obertes);
    EXPECT_EQ(avisos, (QStringList{"Datos del programa comercial (tabla KVSEC)", "Datos del programa de soporte (tabla NXIND)",
                                   "Datos del programa comercial (tabla KVSEC)"}));
    // Where that product's table is defined, its list is still not built here.
    AfegeixDefTaula(defs, QStringLiteral("KVMCB"), tM72BD_Empresa, 0);
    // Having the definition is not enough for 10071: the answer is still a cancel, and the message
    // is text 46505 instead of the one naming the product.
    EXPECT_EQ(Busca(10071), cBuscaCancelat);
    EXPECT_EQ(avisos.last(), QStringLiteral("No disponible"));
    EXPECT_TRUE(escrit.isEmpty());

    // Where the product's tables are defined, their rules show them.
    AfegeixDefTaula(defs, QStringLiteral("KVSEC"), tM72BD_Empresa, 0);
    AfegeixDefTaula(defs, QStringLiteral("KVVEN"), tM72BD_Empresa, 0);
    r.Falla = true;  // only what the window was asked matters here
    EXPECT_THROW(Busca(10027), std::runtime_error);
    EXPECT_EQ(r.Taules, QStringList{"KVSEC"});
    EXPECT_EQ(r.Camp, QStringLiteral("S_NOMBRE"));
    EXPECT_THROW(Busca(10067), std::runtime_error);
    EXPECT_EQ(r.Taules, QStringList{"KVVEN"});
    // KVVEN is asked for with four conditions; the last has value 6 and is joined with or.
    ASSERT_EQ(r.Filtres.size(), 4);
    EXPECT_EQ(r.Filtres[3].Valor.toInt(), 6);
    EXPECT_EQ(r.Filtres[3].OperadorBoolea, tobcf_or);
    // Three refusals for missing tables and one for KVMCB make four, so the two searches just made
    // added no message.
    EXPECT_EQ(avisos.size(), 4);
}

TEST_F(DespatxaBusquedaTest, DefinitionIndexesAndTheirConditions)
{
    empresa = nullptr;
    r.Falla = true;  // only what the window was asked matters here
    // Small codes are positions in defs: 1 is LGASP and 0 is TXEMP. LGASP brings its own condition
    // on P_LINEA, while TXEMP has none and passes on the F2 flag of the message.
    EXPECT_THROW(Busca(1), std::runtime_error);
    EXPECT_EQ(r.Taules, QStringList{"LGASP"});
    ASSERT_EQ(r.Filtres.size(), 1);
    EXPECT_EQ(r.Filtres[0].Camp, QStringLiteral("P_LINEA"));
    EXPECT_EQ(r.Filtres[0].Valor.toString(), QStringLiteral("1"));
    EXPECT_THROW(Busca(0, 1), std::runtime_error);
    EXPECT_EQ(r.Taules, QStringList{"TXEMP"});
    EXPECT_TRUE(r.Filtres.isEmpty());
    EXPECT_TRUE(r.F2);
}

TEST_F(DespatxaBusquedaTest, CompanySelectionGetsItsArgumentsAndAnswersTheQuestion)
{
    tM72ParamsSeleccioEmpresa vist;
    // Keeps a copy of the parameters for the checks and changes company and year through the
    // references. The year goes in as 2017 and must be written as the 2018 set here.
    serveis.SeleccionaEmpresaExercici = [&](const tM72ParamsSeleccioEmpresa& p, QString& parEmpresa, int& parAny) {
        vist = p;
        parEmpresa = QStringLiteral("0012");
        parAny = 2018;
        return 1;
    };
    control.DinsPregunta = true;
    control.Any = 2017;
    EXPECT_EQ(Busca(10004), 1);
    EXPECT_FALSE(vist.PotCanviarExercici);
    EXPECT_EQ(vist.Any, 2017);
    EXPECT_EQ(vist.Modul, QStringLiteral("TX"));
    EXPECT_EQ(escrit, QStringLiteral("0012/2018"));
    // 10035 lets the year be changed, which 10004 does not. 10200 asks for module KV although
    // Programa2 is TX, so the module comes from the code there.
    EXPECT_EQ(Busca(10035), 1);
    EXPECT_TRUE(vist.MostrarNNNN && vist.AmagaEmpresaOberta && vist.PotCanviarExercici);
    EXPECT_EQ(Busca(10200), 1);
    EXPECT_EQ(vist.Modul, QStringLiteral("KV"));
    EXPECT_EQ(r.Obertes, 0);
}

TEST_F(DespatxaBusquedaTest, TheProgramsHookBuildsItsOwnList)
{
    // Returning false leaves the code to the built-in rules, as 10097 shows at the end. For 10151
    // the definition and its fields are added before the rows, because OmpleTaulaTemporal is given
    // only values and no table or field names.
    OnConfiguraBuscarPrograma = [](int parCodi, tM72ContextBusca& c) {
        if (parCodi != 10151)
            return false;
        tM72DefTaula& def = AfegeixDefTemporal(*c.Serveis.DefTaules, QStringLiteral("CLAVES"), 0, cColorBlau, 2);
        AfegeixCampText(def, QStringLiteral("CLAVE"), 1);
        AfegeixCampText(def, QStringLiteral("DESCRIPCION"), 40);
        OmpleTaulaTemporal(c, {{"E", "Entregas"}, {"A", "Adquisiciones"}});
        c.Finestra.PosaMostrarF2(true);
        return true;
    };
    r.Fila = 1;
    EXPECT_EQ(Busca(10151), cBuscaTriat);
    // The rows were added as E and A but are listed by key, so row 1 is E.
    EXPECT_EQ(codis(r.Files), (QStringList{"A", "E"}));
    EXPECT_TRUE(r.F2);  // the hook's flags, not the message's
    EXPECT_EQ(escrit, QStringLiteral("E"));
    EXPECT_EQ(defs.size(), 2);
    EXPECT_EQ(Busca(10097), cBuscaTriat);  // codes the hook leaves keep their rule
}

TEST_F(DespatxaBusquedaTest, ANonEditControlGetsTheNumberOf10234)
{
    // This hook claims whatever code it is given, so a test that uses it can only look at its own
    // list.
    OnConfiguraBuscarPrograma = [](int, tM72ContextBusca& c) {
        AfegeixCampText(AfegeixDefTemporal(*c.Serveis.DefTaules, QStringLiteral("N"), 0, cColorBlau, 1),
                        QStringLiteral("N"), 3);
        OmpleTaulaTemporal(c, {{"007"}, {"042"}});
        return true;
    };
    control.EsEdit = false;
    r.Fila = 1;
    // With no edit to write into, the chosen code is returned as a number in the message, so 042
    // becomes 42. Cancelling gives -1 instead of cBuscaCancelat, which keeps it apart from the
    // numbers of the rows.
    EXPECT_EQ(Busca(10234), 42);
    r.Resposta = cBuscaCancelat;
    EXPECT_EQ(Busca(10234), -1);
    EXPECT_TRUE(escrit.isEmpty());
}

TEST_F(DespatxaBusquedaTest, FileDialogsAndTheBankAccountCheck)
{
    QList<tM72DialegObrirFitxer> dialegs;
    QString tria = QStringLiteral("/arrel/Factures/Fra-1.pdf");
    // tria is captured by reference, so changing it between calls changes the file the dialog
    // returns.
    serveis.ObreFitxer = [&](const tM72DialegObrirFitxer& d) {
        dialegs << d;
        return tria;
    };
    QString mogut;
    control.CarpetaVeina = QStringLiteral("/arrel/Envios/");
    control.MouCarpetaVeina = [&](const QString& parCarpeta) { mogut = parCarpeta; };
    // 10133 writes the full path in capitals, while 10323 keeps the letter case and writes only
    // the file name.
    EXPECT_EQ(Busca(10133), cBuscaTriat);
    EXPECT_EQ(escrit, QStringLiteral("/ARREL/FACTURES/FRA-1.PDF"));
    tria = QStringLiteral("/arrel/Envios/lote.xml");
    EXPECT_EQ(Busca(10323), cBuscaTriat);
    EXPECT_EQ(escrit, QStringLiteral("lote.xml"));  // the name alone; the tree goes to its folder
    // The folder of the chosen file is passed on with a fixed prefix in front, and it keeps its
    // final slash.
    EXPECT_EQ(mogut, QStringLiteral("DESKTOP\\DRIVES\\/arrel/Envios/"));
    ASSERT_EQ(dialegs.size(), 2);
    EXPECT_EQ(dialegs[0].NomFitxer, QStringLiteral("*.PDF"));
    EXPECT_EQ(dialegs[1].NomFitxer, QStringLiteral("*.XML"));
    EXPECT_EQ(dialegs[1].CarpetaInicial, QStringLiteral("/arrel/Envios/"));
    escrit.clear();
    tria.clear();  // cancelled
    EXPECT_EQ(Busca(10142), cBuscaCancelat);
    EXPECT_TRUE(escrit.isEmpty());
    EXPECT_EQ(r.Obertes, 0);  // no search window for any of them

    QList<int> enviats;
    serveis.EnviaAPrincipal = [&](int parMissatge, qintptr, qintptr) {
        enviats << parMissatge;
        return qintptr(0);
    };
    // 10044 asks for no file and opens no window: it only sends one message to the main window.
    EXPECT_EQ(Busca(10044), 0);
    EXPECT_EQ(enviats, QList<int>{M72MSG_ValidaCompteBancari});
}

TEST_F(DespatxaBusquedaTest, ExpressionAndPaymentTermsEditsOpenTheirOwnEditor)
{
    QList<int> oberts;
    std::optional<QString> resposta = QStringLiteral("(E_NUMERO>3)");
    // A text means that the editor was accepted, and an optional without a value that it was
    // cancelled.
    serveis.ObreEditorDelControl = [&](int parCodi) {
        oberts << parCodi;
        return resposta;
    };
    control.EsEdit = true;
    EXPECT_EQ(Busca(10006), cBuscaTriat);
    EXPECT_EQ(escrit, QStringLiteral("(E_NUMERO>3)"));
    resposta = QStringLiteral("0303030");
    EXPECT_EQ(Busca(10029), cBuscaTriat);
    EXPECT_EQ(escrit, QStringLiteral("0303030"));
    escrit.clear();
    resposta.reset();  // cancelled, or a control without such an editor
    EXPECT_EQ(Busca(10140), cBuscaCancelat);
    EXPECT_TRUE(escrit.isEmpty());
    control.EsEdit = false;  // not an edit: nothing is opened
    EXPECT_EQ(Busca(10054), cBuscaCancelat);
    // 10054 is missing because the editor is not called at all when the control is not an edit.
    EXPECT_EQ(oberts, (QList<int>{10006, 10029, 10140}));
    EXPECT_EQ(r.Obertes, 0);
}

TEST(SearchPieces, PreFillSplitAndLetters)
{
    // 10022 needs five digits at the start: "08001 BARCELONA" gives 08001, but 0800A and 080 give
    // nothing. 10050 drops the minus sign. 10269 pads to four digits and 10285 to three; 10305
    // trims before it pads, while 10287 leaves an empty text empty. 10270 keeps two characters,
    // and 10101 passes its text unchanged.
    const struct {
        int codi;
        QString text, esperat;
    } prefills[] = {
        {10022, "08001 BARCELONA", "08001"}, {10022, "0800A", ""}, {10022, "080", ""},
        {10050, "-35", "35"}, {10269, "7", "0007"}, {10285, "7", "007"}, {10287, "", ""},
        {10270, "ABCD", "AB"}, {10305, " 12 ", "0012"}, {10101, "UNO", "UNO"},
    };
    for (const auto& p : prefills)
        EXPECT_EQ(ValorPredefinit(p.codi, p.text), p.esperat) << p.codi << " " << p.text.toStdString();

    QString prefix, valor;
    // Splits a leading number from the letters after it and overwrites both output strings at each
    // call. The separator passed in may be part of the number, so "-1,5XYZ" gives -1,5; at most
    // two letters are kept, so the Z is lost.
    SeparaPrefix(QStringLiteral("12AB"), u',', prefix, valor);
    EXPECT_EQ(prefix, QStringLiteral("12"));
    EXPECT_EQ(valor, QStringLiteral("AB"));
    SeparaPrefix(QStringLiteral("123"), u',', prefix, valor);
    EXPECT_EQ(prefix, QStringLiteral("123"));
    EXPECT_TRUE(valor.isEmpty());
    SeparaPrefix(QStringLiteral("-1,5XYZ"), u',', prefix, valor);
    EXPECT_EQ(prefix, QStringLiteral("-1,5"));
    EXPECT_EQ(valor, QStringLiteral("XY"));
    SeparaPrefix(QStringLiteral("12X"), u',', prefix, valor);  // the last character is never a split
    EXPECT_EQ(prefix, QStringLiteral("12X"));

    // The X gives way to the chosen letter: M turns EAX into EAM. A is already there and is not
    // repeated, which leaves EA.
    EXPECT_EQ(CombinaLletres(QStringLiteral("EAX"), QStringLiteral("EAX"), QStringLiteral("M")), QStringLiteral("EAM"));
    EXPECT_EQ(CombinaLletres(QStringLiteral("EAX"), QStringLiteral("EAX"), QStringLiteral("A")), QStringLiteral("EA"));
}

// The table lookups on an embedded Firebird file and on the private MariaDB server.
class DespatxaBusquedaDb : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        // Both engines create the same tables. Only the CREATE DATABASE statement differs, and
        // each branch puts its own in front of this script.
        const QString taules = QStringLiteral(
            "CREATE TABLE LGSBC (S_NUMERO CHAR(8) NOT NULL PRIMARY KEY, S_CONCEPTO VARCHAR(30));\r\n"
            "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40));\r\n"
            "CREATE TABLE CODPOST (C_CODPOSTA CHAR(5) NOT NULL, C_POBLACIO VARCHAR(34) NOT NULL);\r\n");
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            // The connection names the database that the script below creates. Both build the name
            // from mysql.Prefix() and S, so they must change together.
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("S"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                   + QStringLiteral("S` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n") + taules);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("S.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("S.GDB")
                                   + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taules);
        }
        // The accounts are chosen so that each range tested keeps some and leaves others out;
        // 10000000 belongs to none of them.
        connexio.ExecuteScript(QStringLiteral(
            "INSERT INTO LGSBC VALUES ('10000000', 'CAPITAL');\r\n"
            "INSERT INTO LGSBC VALUES ('17300001', 'DEUDA LARGO PLAZO');\r\n"
            "INSERT INTO LGSBC VALUES ('40000001', 'PROVEEDOR');\r\n"
            "INSERT INTO LGSBC VALUES ('41000005', 'ACREEDOR');\r\n"
            "INSERT INTO LGSBC VALUES ('52300002', 'PRESTAMO CORTO');\r\n"
            "INSERT INTO LGSBC VALUES ('57200003', 'BANCO');\r\n"
            "INSERT INTO LGSBC VALUES ('70000000', 'VENTAS');\r\n"
            "INSERT INTO TXEMP VALUES (3, 'TRES, S.C.');\r\n"
            "INSERT INTO TXEMP VALUES (12, 'DOCE, S.L.');\r\n"
            "INSERT INTO CODPOST VALUES ('08001', 'BARCELONA');\r\n"
            "INSERT INTO CODPOST VALUES ('08002', 'BARCELONA');\r\n"));

        // The window builds its SELECT from these definitions, so their field names must match the
        // columns created above.
        tM72DefTaula& lgsbc = AfegeixDefTaula(defs, QStringLiteral("LGSBC"), tM72BD_Empresa, 0);
        lgsbc.DefCamps->Add(QStringLiteral("S_NUMERO"), tSubcompte, tcPrimarykey, 8, 0, d_Total, QVariant());
        lgsbc.DefCamps->Add(QStringLiteral("S_CONCEPTO"), tCaracter, tcNormal, 30, 0, d_Total, QVariant());
        tM72DefTaula& txemp = AfegeixDefTaula(defs, QStringLiteral("TXEMP"), tM72BD_ComuPrograma, 0);
        txemp.DefCamps->Add(QStringLiteral("E_NUMERO"), tNumericPositiu, tcPrimarykey, 4, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_NOMBRE"), tCaracter, tcNormal, 40, 0, d_Total, QVariant());
        tM72DefTaula& codpost = AfegeixDefTaula(defs, QStringLiteral("CODPOST"), tM72BD_ComuM72, 0);
        codpost.DefCamps->Add(QStringLiteral("C_CODPOSTA"), tCaracter, tcPrimarykey, 5, 0, d_Total, QVariant());
        codpost.DefCamps->Add(QStringLiteral("C_POBLACIO"), tCaracter, tcNormal, 34, 0, d_Total, QVariant());

        serveis.DefTaules = &defs;
        serveis.CreaFinestraBuscar = [this]() -> std::unique_ptr<tM72FinestraBuscarB> {
            return std::make_unique<FinestraProva>(r, &connexio, defs);
        };
        // One connection serves as both the company's and the one for texts, so every table can
        // live in a single database.
        serveis.ConnexioTextes = [this] { return &connexio; };
        serveis.ControlActiu = [this] {
            tM72ControlBusca c;
            c.EsEdit = true;
            c.Text = text;
            c.Escriu = [this](const QString& parText) { escrit = parText; };
            return c;
        };
    }

    qintptr Busca(int parCodi)
    {
        tM72Missatge m(M72MSG_Busca, parCodi, 0);
        DespatxaBusqueda(m, serveis);
        return m.Resultat();
    }

    // Declared before connexio and therefore destroyed after it, so the connection goes before the
    // object that gave it its parameters.
    MariaDbCaseDatabases mysql;
    DbConnection connexio;
    tM72DefTaules defs;
    tM72ServeisBusca serveis;
    Registre r;
    QString text;
    QString escrit;
};

// The function names the cases MariaDB and Firebird, so a failure shows its engine instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Engines, DespatxaBusquedaDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MariaDB" : "Firebird"; });

TEST_P(DespatxaBusquedaDb, TheAccountingDatabasesAccountsOrNothing)
{
    EXPECT_EQ(Busca(10008), cBuscaCancelat);  // no accounting database: nothing is shown
    // The list of tables is filled in MostraFinestra, so its being empty proves that no window was
    // shown.
    EXPECT_TRUE(r.Taules.isEmpty());
    serveis.ConnexioComptabilitat = [this] { return &connexio; };
    const qsizetype abans = defs.size();
    EXPECT_EQ(Busca(10008), cBuscaTriat);
    EXPECT_EQ(r.Taules, QStringList{"LGSBC"});
    EXPECT_EQ(r.Camp, QStringLiteral("S_NUMERO"));
    EXPECT_FALSE(r.Files.isEmpty());
    EXPECT_EQ(escrit, codis(r.Files).first());
    EXPECT_EQ(defs.size(), abans);
    EXPECT_TRUE(connexio.Connected());  // the accounting connection is not the search's to close
}

TEST_P(DespatxaBusquedaDb, AccountRangesKeepOnlyTheirAccounts)
{
    // Accounts are expected in key order, so with Fila at 0 the first one is written back. The
    // ranges overlap: 52300002 belongs to 10000 as well as to 10001, and 10143 keeps the same four
    // accounts as 10001.
    const struct {
        int codi;
        QStringList comptes;
    } casos[] = {
        {10000, {"52300002", "57200003"}},
        {10001, {"17300001", "40000001", "41000005", "52300002"}},
        {10007, {"70000000"}},
        {10143, {"17300001", "40000001", "41000005", "52300002"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codi);
        EXPECT_EQ(Busca(c.codi), cBuscaTriat);
        EXPECT_EQ(codis(r.Files), c.comptes);
        EXPECT_EQ(r.Camp, QStringLiteral("S_NUMERO"));
        EXPECT_EQ(escrit, c.comptes.first());
    }
}

TEST_P(DespatxaBusquedaDb, CompaniesByNameAndPostalCodesWithTheirTown)
{
    // E_NUMERO is an integer, so 3 comes before 12 and row 1 is DOCE, S.L. This search writes the
    // name, the second column, and not the number.
    r.Fila = 1;
    EXPECT_EQ(Busca(10101), cBuscaTriat);
    EXPECT_EQ(r.Camp, QStringLiteral("E_NOMBRE"));
    EXPECT_EQ(escrit, QStringLiteral("DOCE, S.L."));

    // The edit holds code and town, but only the code may start the search. Choosing row 0 joins
    // both again, so the edit ends with the text it had.
    text = QStringLiteral("08001 BARCELONA");
    r.Fila = 0;
    EXPECT_EQ(Busca(10022), cBuscaTriat);
    EXPECT_EQ(r.Valor, QStringLiteral("08001"));
    EXPECT_EQ(r.Camp, QStringLiteral("C_CODPOSTA"));
    EXPECT_TRUE(r.Esborrar);
    EXPECT_FALSE(r.F2);
    EXPECT_EQ(escrit, QStringLiteral("08001 BARCELONA"));

    // Without this connection a window is still created, but the search answers as cancelled and
    // the window must be closed, which the two counters confirm.
    serveis.ConnexioTextes = [] { return static_cast<DbConnection*>(nullptr); };
    const int obertes = r.Obertes;
    EXPECT_EQ(Busca(10022), cBuscaCancelat);
    EXPECT_EQ(r.Obertes, obertes + 1);
    EXPECT_EQ(r.Tancades, r.Obertes);
}

}  // namespace
