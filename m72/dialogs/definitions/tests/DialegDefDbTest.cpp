// Declared dialogs against a company database on both engines: condition and formula edits
// tried by their test queries, and remembered answers in the settings documents.

#include "../../../database/tests/ContextFixture.h"
#include "DialogValidation.h"
#include "M72.DialegDef.Configuracio.h"
#include "M72.DialegDef.h"
#include "M72.Defs.Configuracions.h"

#include <QDomDocument>

#include "DialegDefTestSupport.h"

namespace {

// A definition whose questions are supplied by the test. The class name is fixed because the
// settings documents are found by it: TTXPRUEBAF is stored under IDDLG_TXPRUEBAF, the name that
// Document() and the hand-written documents below use.
class DefinicioRecordada : public tM72DialegDEF {
public:
    // To be filled before CarregaDefinicioPreguntes, which takes its questions from here.
    tM72LisrDefArrayObjecteFormulari Declarats;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override { return Declarats; }
    QString NomClasse() const override { return QStringLiteral("TTXPRUEBAF"); }
};

// Builds the smallest record that can be remembered: a kind, the name that ties it to its control,
// and the store its answer goes to. With tM72tc_No the answer is not remembered.
tM72DialegDefObjecteFormulari Recordat(tM72DialegDefTipusObjecte parTipus, const QString& parNom, tM72TipusConfiguracio parOn)
{
    tM72DialegDefObjecteFormulari o;
    o.Tipus = parTipus;
    o.Name = parNom;
    o.GuardarAConfiguracio = parOn;
    return o;
}

// Runs on a company database, once per engine, with the helpers that fill a dialog and read back
// what was stored.
class DialegDefDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        // The documents are read and written for this same user, so the name has to match the one
        // used in Document() and in the tests.
        context->PosaLUsuari(QStringLiteral("ANA"));
        // Some answers are kept in the common database, which may not be open yet. ASSERT_TRUE
        // returns from the function it stands in, so a failure here ends this preparation.
        if (!context->ConnexioComu().Connected())
            ASSERT_TRUE(context->ObraBDComu());
    }

    // Gives the stored document as text, or an empty string when it cannot be loaded. The tests
    // rely on that to show that a kind of store was left untouched.
    QString Document(tM72TipusConfiguracio parTipus)
    {
        QByteArray bytes;
        if (!CarregaStreamConfiguracio(parTipus, QStringLiteral("IDDLG_TXPRUEBAF"), QStringLiteral("ANA"), context.get(), bytes))
            return {};
        return QString::fromUtf8(bytes);
    }

    // A dialog of an edit (common database, shared), a combo and a check box (company, per
    // user) and a password edit marked for remembering.
    void Prepara(DefinicioRecordada& parDef, tM72EstatDialeg& parEstat)
    {
        // The order matters: tests reach these records by position, 0 for Carpeta, 1 for Orden and
        // 2 for Detalle.
        parDef.Declarats = {Recordat(tM72DialegDefTipusObjecteEdit, QStringLiteral("Carpeta"), tM72tc_Si_Comu),
                            Recordat(tM72DialegDefTipusObjecteCombo, QStringLiteral("Orden"), tM72tc_Si_Empresa_Usuari),
                            Recordat(tM72DialegDefTipusObjecteCheckBox, QStringLiteral("Detalle"), tM72tc_Si_Empresa_Usuari),
                            Recordat(tM72DialegDefTipusObjecteEdit, QStringLiteral("password"), tM72tc_Si_Comu)};
        // The records behind Objectes() come from this call, so it has to follow the declaration.
        parDef.CarregaDefinicioPreguntes({});
        parEstat.Afegeix(QStringLiteral("Carpeta"), tM72ClasseControl::Edit).Text = QStringLiteral("C:\\EXPORTA");
        auto& orden = parEstat.Afegeix(QStringLiteral("Orden"), tM72ClasseControl::Combo);
        orden.Items = {QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("NIF")};
        // Parallel to Items: index 1 shows Nombre and is worth N. The third option has no value of
        // its own.
        orden.Valors = {QStringLiteral("C"), QStringLiteral("N"), QString()};
        orden.ItemIndex = 1;
        parEstat.Afegeix(QStringLiteral("Detalle"), tM72ClasseControl::CheckBox).Checked = true;
        parEstat.Afegeix(QStringLiteral("password"), tM72ClasseControl::Edit).Text = QStringLiteral("s3creta");
    }
};

// Each text is accepted or refused by trying it against the table named in the control, so syntax
// errors and unknown columns are both caught.
TEST_P(DialegDefDb, ConditionAndFormulaEditsTriedOnTheirTables)
{
    DefinicioRecordada def;
    tM72DialegDefObjecteFormulari condicio;
    condicio.Tipus = tM72DialegDefTipusObjecteEditCondicions;
    condicio.Name = QStringLiteral("Condicion");
    // Starts as a copy of the condition, so the kind and the name both have to be replaced.
    tM72DialegDefObjecteFormulari formula = condicio;
    formula.Tipus = tM72DialegDefTipusObjecteEditFormules;
    formula.Name = QStringLiteral("Formula");
    def.Declarats = {condicio, formula};
    def.CarregaDefinicioPreguntes({});
    tM72EstatDialeg estat;
    estat.Afegeix(QStringLiteral("Condicion"), tM72ClasseControl::EditCondicions).Taules = QStringLiteral("TXMOV");
    auto& f = estat.Afegeix(QStringLiteral("Formula"), tM72ClasseControl::EditFormules);
    f.Taules = QStringLiteral("TXMOV");
    // Name and type pairs separated by $. They let a formula use names that are not columns, such
    // as BASE in the first formula case.
    f.VariablesFormules = QStringLiteral("BASE,N$NOMBRE,C");
    QList<int> avisos;
    tM72AvisosDialeg a;
    // The numbers are collected in avisos, which is captured by reference and must outlive the
    // calls.
    a.AvisNum = [&](int parNum) { avisos << parNum; };

    const struct {
        const char* control;
        const char* text;
        bool acceptat;
    } casos[] = {
        {"Condicion", "M_TEXTO ?", true},
        {"Condicion", "M_IMP > 3 AND ??", true},
        {"Condicion", "M_IMP = = 3", false},
        {"Condicion", "NO_EXISTE = 1", false},
        {"Formula", "M_IMPORTE * BASE", true},
        {"Formula", "+10%", true},
        {"Formula", "M_IMPORTE +* 2", false},
    };
    for (const auto& cas : casos) {
        // The list is shared by all the cases, so the notice of one refusal would otherwise be
        // counted in the next.
        avisos.clear();
        // ValidaControl takes the text by reference and may rewrite it, so each case works on its
        // own copy.
        QString text = QString::fromUtf8(cas.text);
        EXPECT_EQ(ValidaControl(def, estat, QString::fromLatin1(cas.control), text, true, context.get(), a), cas.acceptat)
            << cas.text;
        // A refusal gives notice 165 exactly once, and an accepted text gives none.
        EXPECT_EQ(avisos, cas.acceptat ? QList<int>{} : QList<int>{165}) << cas.text;
    }
    // The percentage needs no database at all.
    QString percentatge = QStringLiteral("+10%");
    // Passing a null context shows that a signed percentage is accepted before any query is tried.
    EXPECT_TRUE(ValidaControl(def, estat, QStringLiteral("Formula"), percentatge, true, nullptr, a));
}

// Saves a dialog, looks at the raw documents and then loads them into a second dialog.
TEST_P(DialegDefDb, RememberedAnswersOneDocumentPerKind)
{
    {
        // The inner block destroys the definition and the state after saving, so what is read
        // later can come from the documents alone.
        DefinicioRecordada def;
        tM72EstatDialeg estat;
        Prepara(def, estat);
        GuardaConfiguracioSiCal(def, estat, context.get());
    }
    // The questions name two kinds of store, so two documents are expected, each holding the
    // answers marked for it.
    const QString comu = Document(tM72tc_Si_Comu);
    const QString empresa = Document(tM72tc_Si_Empresa_Usuari);
    EXPECT_TRUE(comu.contains(QStringLiteral("<nombre>Carpeta</nombre>"))) << comu.toStdString();
    EXPECT_TRUE(comu.contains(QStringLiteral("<version>40.A</version>"))) << comu.toStdString();
    EXPECT_FALSE(comu.contains(QStringLiteral("Orden")));
    EXPECT_FALSE(comu.contains(QStringLiteral("s3creta"))) << "a password is never stored";
    // Even the name of the control is left out, although Prepara marks it for the common store.
    EXPECT_FALSE(comu.contains(QStringLiteral("password")));
    // The combo is stored by value: ItemIndex 1 stands for N.
    EXPECT_TRUE(empresa.contains(QStringLiteral("<itemvalor>N</itemvalor>"))) << empresa.toStdString();
    EXPECT_TRUE(empresa.contains(QStringLiteral("<check>S</check>")));
    EXPECT_FALSE(empresa.contains(QStringLiteral("Carpeta")));
    // The two kinds that no question asked for stay without a document.
    EXPECT_TRUE(Document(tM72tc_Si_Comu_Usuari).isEmpty());
    EXPECT_TRUE(Document(tM72tc_Si_Empresa).isEmpty());

    // A new instance reads them back into its controls and its object records.
    DefinicioRecordada def;
    tM72EstatDialeg estat;
    Prepara(def, estat);
    // Prepara fills in the same answers that were saved. They are changed here, or the checks
    // below would pass without anything being loaded.
    estat.Control(QStringLiteral("Carpeta"))->Text.clear();
    estat.Control(QStringLiteral("Orden"))->ItemIndex = 0;
    estat.Control(QStringLiteral("Detalle"))->Checked = false;
    CarregaConfiguracioSiCal(def, estat, context.get());
    EXPECT_EQ(estat.Control(QStringLiteral("Carpeta"))->Text, QStringLiteral("C:\\EXPORTA"));
    EXPECT_EQ(estat.Control(QStringLiteral("Orden"))->ItemIndex, 1);
    EXPECT_TRUE(estat.Control(QStringLiteral("Detalle"))->Checked);
    // The loaded answers also become the defaults of the object records, at the positions given in
    // Prepara.
    EXPECT_EQ(def.Objectes()[0].ValorPredefinit.toString(), QStringLiteral("C:\\EXPORTA"));
    EXPECT_EQ(def.Objectes()[1].ItemIndexPredefinitRadiooCombo, 1);
    // Detalle was saved checked, and here the field comes back true for it.
    EXPECT_TRUE(def.Objectes()[2].CheckBoxValorPredefinitNoChecked);
}

// Documents written by hand show which versions are read and how a stored combo is matched to its
// options.
TEST_P(DialegDefDb, DocumentVersionsAndUnmarkedDialogs)
{
    // Writes the same contents under a given version. Orden appears twice: first with the value Z,
    // which is not among C, N and the blank one, and then with index 2, which exists.
    const auto grava = [&](const QString& parVersio) {
        QDomDocument document;
        document.setContent(QStringLiteral("<dlgcfg><version>") + parVersio
                            + QStringLiteral("</version><controles><edit><nombre>Carpeta</nombre><text>D:\\X</text></edit>"
                                             "<combobox><nombre>Orden</nombre><itemvalor>Z</itemvalor></combobox>"
                                             "<combobox><nombre>Orden</nombre><itemindex>2</itemindex></combobox>"
                                             "</controles></dlgcfg>"));
        GravaDocumentConfiguracio(tM72tc_Si_Comu, QStringLiteral("IDDLG_TXPRUEBAF"), QStringLiteral("ANA"), context.get(),
                                  document);
    };
    // Saving writes version 40.A. The later 40.B is ignored as a whole, while the earlier 39.Z is
    // still read.
    for (const auto& [versio, llegit] : {std::pair{QStringLiteral("40.B"), false}, std::pair{QStringLiteral("39.Z"), true}}) {
        grava(versio);
        DefinicioRecordada def;
        tM72EstatDialeg estat;
        Prepara(def, estat);
        // Prepara marks Orden for the company store. It has to be moved to the common one, or the
        // document under test would not be consulted for it.
        def.Objectes()[1].GuardarAConfiguracio = tM72tc_Si_Comu;
        CarregaConfiguracioSiCal(def, estat, context.get());
        // When the document is ignored, the control keeps the text that Prepara gave it.
        EXPECT_EQ(estat.Control(QStringLiteral("Carpeta"))->Text, llegit ? QStringLiteral("D:\\X") : QStringLiteral("C:\\EXPORTA"))
            << versio.toStdString();
        // A value no longer among the options changes nothing; the index of the next one does.
        EXPECT_EQ(estat.Control(QStringLiteral("Orden"))->ItemIndex, llegit ? 2 : 1) << versio.toStdString();
    }

    // Nothing marked: nothing read, nothing written.
    EsborraDocumentConfiguracio(tM72tc_Si_Comu, QStringLiteral("IDDLG_TXPRUEBAF"), QStringLiteral("ANA"), context.get());
    DefinicioRecordada def;
    def.Declarats = {Recordat(tM72DialegDefTipusObjecteEdit, QStringLiteral("Carpeta"), tM72tc_No)};
    def.CarregaDefinicioPreguntes({});
    tM72EstatDialeg estat;
    estat.Afegeix(QStringLiteral("Carpeta"), tM72ClasseControl::Edit).Text = QStringLiteral("E:\\");
    GuardaConfiguracioSiCal(def, estat, context.get());
    // One question marked tM72tc_No must leave no trace in any of these stores.
    for (auto tipus : {tM72tc_Si_Comu, tM72tc_Si_Comu_Usuari, tM72tc_Si_Empresa, tM72tc_Si_Empresa_Usuari})
        EXPECT_TRUE(Document(tipus).isEmpty());
}

// The image of the language button follows the language number stored for the company or worker
// typed in: 2 gives tBoto_Catala and 1 gives tBoto_Espanyol.
TEST_P(DialegDefDb, PayrollLanguageButtonFollowsTheCompanyOrWorker)
{
    DbConnection& c = context->ConnexioEmpresa();
    c.ExecSQL(QStringLiteral("CREATE TABLE PYEMP (E_NUMERO INTEGER, E_IDIOMA INTEGER)"));
    c.ExecSQL(QStringLiteral("CREATE TABLE PYTRA (T_NUMERO INTEGER, T_NUMVAR INTEGER, T_IDIOMA INTEGER)"));
    // Worker 6 has two rows with different languages. Reading variant 1 instead of 999 would give
    // tBoto_Catala, so the expected tBoto_Espanyol tells them apart.
    for (const char* sql : {"INSERT INTO PYEMP VALUES (1, 2)", "INSERT INTO PYEMP VALUES (2, 1)",
                            "INSERT INTO PYEMP VALUES (3, 7)", "INSERT INTO PYTRA VALUES (5, 999, 2)",
                            "INSERT INTO PYTRA VALUES (6, 999, 1)", "INSERT INTO PYTRA VALUES (6, 1, 2)"})
        c.ExecSQL(QString::fromLatin1(sql));

    DefinicioRecordada def;
    auto empresa = Recordat(tM72DialegDefTipusObjectePreg, QStringLiteral("Empresa"), tM72tc_No);
    empresa.PYEMP_PYTRA_CanviaIdiomaAllista = true;
    auto treballador = Recordat(tM72DialegDefTipusObjectePreg, QStringLiteral("Trabajador"), tM72tc_No);
    treballador.PYEMP_PYTRA_CanviaIdiomaAllista = true;
    // Has no mark, so it must not touch the button even with a company number that exists.
    auto senseMarca = Recordat(tM72DialegDefTipusObjectePreg, QStringLiteral("Otra"), tM72tc_No);
    def.Declarats = {empresa, treballador, senseMarca};
    def.CarregaDefinicioPreguntes({});

    // The product is global state shared with other tests. The former one is kept so that it can
    // be put back further down.
    const QString modul = GlobDeProva().Programa2();
    GlobDeProva().PosaPrograma2(QStringLiteral("PY"));
    const struct {
        const char* control;
        tM72PregTipus tipus;
        const char* numero;
        tM72TipusImatge esperat;
    } casos[] = {
        {"Empresa", tM72PregPYEmpresa, "1", tBoto_Catala},
        {"Empresa", tM72PregPYEmpresaConstruccio, "2", tBoto_Espanyol},
        {"Empresa", tM72PregPYEmpresa, "3", tBoto_Espanyol},  // no language of its own: the user's (none)
        {"Empresa", tM72PregPYEmpresa, "4", tCap},            // no row: unchanged
        {"Empresa", tM72PregPYEmpresa, " ", tCap},
        {"Trabajador", tM72PregPYTreballador, "5", tBoto_Catala},
        {"Trabajador", tM72PregPYTreballadorSiltraNoConsolidat, "6", tBoto_Espanyol},  // only variant 999
        {"Trabajador", tM72PregLGSBC, "5", tCap},
        {"Otra", tM72PregPYEmpresa, "1", tCap},
    };
    for (const auto& cas : casos) {
        // A new state per case, so that an image set by one case cannot be taken for the result of
        // the next.
        tM72EstatDialeg estat;
        // The three questions get the same kind, which leaves the mark in the definition as the
        // difference between Empresa and Otra.
        for (const char* nom : {"Empresa", "Trabajador", "Otra"})
            estat.Afegeix(QString::fromLatin1(nom), tM72ClasseControl::Preg).TipusPreg = cas.tipus;
        QString text = QString::fromLatin1(cas.numero);
        EXPECT_TRUE(ValidaControl(def, estat, QString::fromLatin1(cas.control), text, false, context.get(), {}));
        EXPECT_EQ(estat.ImatgeBotoIdioma, cas.esperat) << cas.control << " " << cas.numero;
    }
    // A hidden question, or another product, leaves the button alone.
    tM72EstatDialeg amagat;
    // Repeats the first case, which gave tBoto_Catala, with the question hidden as the one change.
    auto& e = amagat.Afegeix(QStringLiteral("Empresa"), tM72ClasseControl::Preg);
    e.TipusPreg = tM72PregPYEmpresa;
    e.Visible = false;
    QString u = QStringLiteral("1");
    ValidaControl(def, amagat, QStringLiteral("Empresa"), u, false, context.get(), {});
    EXPECT_EQ(amagat.ImatgeBotoIdioma, tCap);
    // Restores the product and at the same time prepares the last check, which needs one other
    // than PY.
    GlobDeProva().PosaPrograma2(modul);
    tM72EstatDialeg altre;
    altre.Afegeix(QStringLiteral("Empresa"), tM72ClasseControl::Preg).TipusPreg = tM72PregPYEmpresa;
    ValidaControl(def, altre, QStringLiteral("Empresa"), u, false, context.get(), {});
    EXPECT_EQ(altre.ImatgeBotoIdioma, tCap);
}

// Runs each TEST_P above once for each engine in the list.
INSTANTIATE_TEST_SUITE_P(Engines, DialegDefDb, TAXORA_ENGINES);

}  // namespace
