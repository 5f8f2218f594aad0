// The run path on a tax company database of each engine: a fixed report over TXEMP exported
// to PDF and read back, the user's stored format, the preview's results through a stand-in
// window, the correspondence PDF and the clean-up of what a run was handed.

#include "DocumentStorage.h"
#include "EmpresaTXFixture.h"
#include "Llistats.Motor.Document.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.GLOB.h"
#include "Printers.h"
#include "ReportTestDocuments.h"
#include "ReportRender.h"
#include "TextItems.h"

#include <QFile>
#include <QPdfDocument>
#include <QPointer>
#include <QTemporaryDir>

#include <deque>

namespace {


// Builds a letterhead of a single 1 cm band with one recognisable text and returns it in the
// stored form of a definition. The fixture serves it as the master letterhead, and the first
// export test looks for this text in the PDF.
QByteArray Membrete()
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    tLLBanda* banda = informe->Bandas()->fGetBanda(0);
    banda->HeightCm = 1;
    auto* text = new tLLEtiqueta(banda);
    text->Textos << QStringLiteral("MEMBRETE DE PRUEBA");
    text->WidthCm = 8;
    text->HeightCm = 0.5;
    return TexteDocumentDefinicio(document);
}

// The preview window's stand-in: answers the results it is given, in order.
class PreviewSubstituta : public tM72PreviewLlista {
public:
    // The queue is held by reference and belongs to the fixture. Successive previews therefore go
    // on from where the last one stopped, and a test can check which answers were left unused.
    explicit PreviewSubstituta(std::deque<int>& parResultats) : fResultats(parResultats) {}
    tLLImpressora* Impressora() override { return nullptr; }
    void PosaDocument(std::unique_ptr<tLLDocument> parDocument) override { fDocument = std::move(parDocument); }
    tLLDocument* Document() override { return fDocument.get(); }
    // Hands the document over to the caller and leaves the preview without one, whereas Document
    // only lends it.
    std::unique_ptr<tLLDocument> TreuDocument() override { return std::move(fDocument); }
    void PosaMostrarPautat(tM72PautatPreview parPautat) override { Pautat = parPautat; }
    int ShowModalInicial() override
    {
        // As the window does: the first page is drawn before the window shows.
        if (ImprimeixPrimera && fDocument)
            fDocument->ImprimirPlana(fDocument->DonaSeguentPlanaaImprimir());
        return seguent();
    }
    // Only a repeated showing is counted. The first one goes through ShowModalInicial, so a
    // preview shown twice reads 1.
    int ShowModal() override
    {
        ++MostradaDeNou;
        return seguent();
    }

    tM72PautatPreview Pautat = tM72PautatPreview::No;
    int MostradaDeNou = 0;
    // Off by default, so a preview normally answers without asking its document for a page. Tests
    // that need the report's query to run through the preview switch it on.
    bool ImprimeixPrimera = false;

private:
    // Takes the next answer off the queue. An empty queue reads as an ordinary close, so a preview
    // a test didn't plan for ends at once, and front is never called on an empty deque.
    int seguent()
    {
        const int resultat = fResultats.empty() ? cResultatPreviewTancat : fResultats.front();
        if (!fResultats.empty())
            fResultats.pop_front();
        return resultat;
    }
    // The fixture's queue must outlive each preview made from it, including one that is kept after
    // its run.
    std::deque<int>& fResultats;
    std::unique_ptr<tLLDocument> fDocument;
};

// Replaces the hooks with ones that write into the lists below, so a test can check what the user
// would have been told without any window opening. Each test runs once for each engine.
class ReportRunTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be checked here before the context is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        // The program opens the common database at start-up; a freshly created company may not have.
        if (!context->ConnexioComuLlistats())
            context->ObraBDComu();
        // Comu dereferences this pointer, so the set-up must stop here when the common database
        // could not be opened.
        ASSERT_NE(context->ConnexioComuLlistats(), nullptr);
        // The companies stay in the database between tests, so they are created only when none
        // from 4101 upwards exists. The apostrophe in the first name has to come through unchanged
        // into the PDF text.
        if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO >= 4101")) == 0) {
            CreaEmpresa(4101, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Fusteria O'Neil SL")}}));
            CreaEmpresa(4102, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Assessors Ana SA")}}));
        }
        // A stored format takes the place of the master, so one left by an earlier test would
        // change what the other tests export for LISEMPRESAS01.
        Comu().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO=:G"),
                       DbParams({{QStringLiteral("G"), QStringLiteral("LISEMPRESAS")}}));
        // Has to be read before the new hooks go in, as TearDown puts this copy back.
        abans = HooksLlista();
        tM72HooksLlista hooks;
        // Plays the archive of master layouts. Each name it knows leads to a different outcome:
        // companies to list, no rows, a refused query, the letterhead or an entry without content.
        hooks.DonaLlistatMaster = [](const QString& parNom) -> QByteArray {
            if (parNom == QLatin1String("LISEMPRESAS01"))
                return DocumentEmpreses(QStringLiteral("E_NUMERO >= 4101"), QStringLiteral("Listado de empresas"));
            // A valid query that matches no company, for the runs that must report no data.
            if (parNom == QLatin1String("LISVACIO01"))
                return DocumentEmpreses(QStringLiteral("E_NUMERO < 0"), QStringLiteral("Vacio"));
            // Names a column that does not exist, so the engine refuses the query. That must be
            // kept apart from the empty result above.
            if (parNom == QLatin1String("LISERROR01"))
                return DocumentEmpreses(QStringLiteral("E_NUMERO_INEXISTENTE > 0"), QStringLiteral("Error"));
            if (parNom == QLatin1String("M72MembreteMasterLis"))
                return Membrete();
            if (parNom == QLatin1String("LISSINDISENO01"))
                return QByteArray("\r\n");  // an entry of the archive with nothing in it
            // Names that are not in the archive end here, LISNOENVIADO01 among them.
            throw EM72ArxiuMaster(QStringLiteral("No existe ") + parNom);
        };
        // Information is recorded by message number and errors by their text, in separate lists,
        // so a test can tell "no data" from a failure.
        hooks.MissatgeInformacio = [this](int parText) { missatges << parText; };
        hooks.MissatgeError = [this](const QString& parText) { errors << parText; };
        hooks.CreaPreview = [this](const tM72LISRDef&) -> std::unique_ptr<tM72PreviewLlista> {
            auto preview = std::make_unique<PreviewSubstituta>(resultats);
            // Only a plain pointer is kept, because the run takes over the preview. It may be
            // followed while the preview is known to be alive, as when it was kept for a record;
            // otherwise it can only be compared.
            ultimaPreview = preview.get();
            return preview;
        };
        hooks.PostaAFormulariPrincipal = [this](int parMissatge) { missatgesFinestra << parMissatge; };
        PosaHooksLlista(hooks);
    }

    void TearDown() override
    {
        // Any kept preview has to go first: it refers to resultats, which disappears together with
        // the fixture.
        PosaPreviewGuardada(nullptr);
        PosaHooksLlista(abans);
    }

    DbConnection& Comu() { return *context->ConnexioComuLlistats(); }

    // The previews made from now on draw their first page before answering.
    void hooksAmbPreviewQueImprimeix()
    {
        // Starts from the hooks in force and changes only the preview maker, so messages and
        // errors still reach the fixture's lists.
        tM72HooksLlista hooks = HooksLlista();
        hooks.CreaPreview = [this](const tM72LISRDef&) -> std::unique_ptr<tM72PreviewLlista> {
            auto preview = std::make_unique<PreviewSubstituta>(resultats);
            preview->ImprimeixPrimera = true;
            ultimaPreview = preview.get();
            return preview;
        };
        PosaHooksLlista(hooks);
    }

    // The usual options of a run. With {MembreteEnBlanco} at "N" the letterhead is expected on the
    // page.
    tM72Opcions Opcions(const QString& parNom = QStringLiteral("LISEMPRESAS01"))
    {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), parNom);
        opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), QStringLiteral("Listado de empresas"));
        opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"), QStringLiteral("N"));
        return opcions;
    }

    // Exports to a PDF file and reads its text back, one entry per page.
    QStringList ExportaPDF(tM72Opcions parOpcions)
    {
        // A new number for each export keeps a failed run from being mistaken for a good one by
        // reading the previous file.
        const QString fitxer = carpeta.filePath(QStringLiteral("llistat%1.pdf").arg(++numFitxer));
        parOpcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), fitxer);
        // The destination is passed as a variable because a run can change it, as sending from the
        // preview does.
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        tM72LISRDef().ExecutaDocument(desti, parOpcions);
        // This option marks a run that printed nothing. The options were taken by value, so the
        // mark can be checked only in here, not by the caller.
        EXPECT_FALSE(parOpcions.ExisteixOpcio(QStringLiteral("{Listado_No_Ha_Impreso}"))) << errors.join(u'\n').toStdString();
        QStringList planes;
        QPdfDocument pdf;
        // A missing or unreadable file gives an empty list and no failure, so callers check the
        // number of pages before they index it.
        if (pdf.load(fitxer) != QPdfDocument::Error::None)
            return planes;
        for (int i = 0; i < pdf.pageCount(); ++i) {
            // A4 is 210 mm wide, and 210 / 25.4 * 72 gives about 595.3 points. One point of
            // rounding is allowed.
            EXPECT_NEAR(pdf.pagePointSize(i).width(), 595.3, 1) << "A4";
            planes << pdf.getAllText(i).text();
        }
        return planes;
    }

    tM72HooksLlista abans;
    QList<int> missatges;
    QStringList errors;
    QList<int> missatgesFinestra;
    // The answers for the coming previews, used from the front. A test fills it before its run.
    std::deque<int> resultats;
    PreviewSubstituta* ultimaPreview = nullptr;
    QTemporaryDir carpeta;
    int numFitxer = 0;
};

TEST_P(ReportRunTest, AFixedReportExportsToPdfWithTheCompaniesAndTheLetterhead)
{
    const QStringList planes = ExportaPDF(Opcions());
    // Stops the test before planes[0] is read from an empty list.
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Listado de empresas"))) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Fusteria O'Neil SL")));
    EXPECT_TRUE(planes[0].contains(QStringLiteral("Assessors Ana SA")));
    EXPECT_TRUE(planes[0].contains(QStringLiteral("MEMBRETE DE PRUEBA")));
    EXPECT_TRUE(missatges.isEmpty());
}

TEST_P(ReportRunTest, AStoredFormatIsStoredOnceAndReplacesTheMasterUnlessTheUserAsksForTheMaster)
{
    const tM72LISRDef definicio;
    // Both rounds save under the same name and group, so the second must replace the first and not
    // add a row.
    for (const QString& titol : {QStringLiteral("Primer formato"), QStringLiteral("Mi formato")}) {
        tLLDocument document;
        ASSERT_TRUE(CarregaDocumentDefinicio(document, DocumentEmpreses(QStringLiteral("E_NUMERO >= 4101"), titol), nullptr, true));
        ASSERT_TRUE(definicio.GravaDocumentATaula(context, document, QStringLiteral("LISEMPRESAS01"),
                                                  QStringLiteral("LISEMPRESAS")));
    }
    auto fila = Comu().Open(QStringLiteral("SELECT D_DOCUMENTO, D_USUARIO FROM DOCUMENTOS WHERE D_GRUPO='LISEMPRESAS'"));
    ASSERT_TRUE(fila->Next());
    EXPECT_TRUE(fila->Value(0).toString().contains(QStringLiteral("Mi formato")));
    // Trimmed because a fixed-width column may come back padded with spaces. PROVES is the user
    // the tests run as, which the overwriting test below also relies on.
    EXPECT_EQ(fila->Value(1).toString().trimmed(), "PROVES");
    EXPECT_FALSE(fila->Next());
    // Releases the result set before the exports use the database.
    fila.reset();

    const QStringList modificat = ExportaPDF(Opcions());
    ASSERT_EQ(modificat.size(), 1);
    EXPECT_TRUE(modificat[0].contains(QStringLiteral("Mi formato")));
    tM72Opcions master = Opcions();
    // The stored row stays where it is. This option only keeps the run from looking for it, so the
    // same name gives the master again.
    master.fPosaValorOpcio(QStringLiteral("{NoUsarFormatoModificado}"), QStringLiteral("S"));
    const QStringList original = ExportaPDF(master);
    ASSERT_EQ(original.size(), 1);
    EXPECT_TRUE(original[0].contains(QStringLiteral("Listado de empresas")));
    EXPECT_FALSE(original[0].contains(QStringLiteral("Mi formato")));
}

TEST_P(ReportRunTest, AStoreTheDatabaseRefusesSaysWhyAndStoresNothing)
{
    tLLDocument document;
    // At 27 characters the group is far too long for its column; the names test above already
    // treats 16 as too many.
    const QString grup = QStringLiteral("LISEMPRESAS_DEMASIADO_LARGO");
    EXPECT_FALSE(tM72LISRDef().GravaDocumentATaula(context, document, QStringLiteral("X"), grup));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    // Counting by name and not by group would also find a row that had been stored under a
    // shortened group.
    auto fila = Comu().Open(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS WHERE D_NOMBRE='X'"));
    ASSERT_TRUE(fila->Next());
    EXPECT_EQ(fila->Value(0).toInt(), 0);
}

TEST_P(ReportRunTest, AnotherUsersReadOnlyOrPrivateDocumentIsNeverOverwritten)
{
    struct Cas {
        const char* Nom;
        const char* Acces;
        const char* Usuari;
        bool Desat;
    };
    // Another user's document is refused with access R or V and accepted with U or a blank. The
    // last row shows that R does not hold back the owner.
    const Cas casos[] = {{"AJENO_R", "R", "OTRO", false}, {"AJENO_V", "V", "OTRO", false},
                         {"AJENO_U", "U", "OTRO", true},  {"AJENO_BLANCO", "", "OTRO", true},
                         {"PROPIO_R", "R", "PROVES", true}};
    const tM72LISRDef definicio;
    for (const Cas& cas : casos) {
        // The old content is a plain word without "Cambiado", so the check further down can tell a
        // replaced document from an untouched one.
        Comu().ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                      "VALUES ('TX_PROG_LEMP', :N, :A, :U, 'antes')"),
                       DbParams({{QStringLiteral("N"), QString::fromUtf8(cas.Nom)},
                                 {QStringLiteral("A"), QString::fromUtf8(cas.Acces)},
                                 {QStringLiteral("U"), QString::fromUtf8(cas.Usuari)}}));
        // Cleared in each round, so the count below belongs to this save alone: one error for a
        // refusal and none for a success.
        errors.clear();
        tLLDocument document;
        ASSERT_TRUE(CarregaDocumentDefinicio(document, DocumentEmpreses(QString(), QStringLiteral("Cambiado")), nullptr, true));
        EXPECT_EQ(definicio.GravaDocumentATaula(context, document, QString::fromUtf8(cas.Nom),
                                                QStringLiteral("TX_PROG_LEMP")),
                  cas.Desat)
            << cas.Nom;
        EXPECT_EQ(errors.size(), cas.Desat ? 0 : 1) << cas.Nom;
        auto fila = Comu().Open(QStringLiteral("SELECT D_DOCUMENTO, D_ACCESO, D_USUARIO FROM DOCUMENTOS "
                                               "WHERE D_GRUPO='TX_PROG_LEMP' AND D_NOMBRE=:N"),
                                DbParams({{QStringLiteral("N"), QString::fromUtf8(cas.Nom)}}));
        ASSERT_TRUE(fila->Next());
        EXPECT_EQ(fila->Value(0).toString().contains(QStringLiteral("Cambiado")), cas.Desat) << cas.Nom;
        // The owner and the access stay those of the row.
        EXPECT_EQ(fila->Value(1).toString().trimmed(), QString::fromUtf8(cas.Acces)) << cas.Nom;
        EXPECT_EQ(fila->Value(2).toString().trimmed(), QString::fromUtf8(cas.Usuari)) << cas.Nom;
        EXPECT_FALSE(fila->Next());
    }
    // A supervisor may replace any of them.
    EXPECT_TRUE(PotSobreescriureDocument(QStringLiteral("V"), QStringLiteral("OTRO"), QStringLiteral("PROVES"), true));
    // The rule is called directly here with its last argument false, and another user's R document
    // is refused just as in the AJENO_R row.
    EXPECT_FALSE(PotSobreescriureDocument(QStringLiteral("R"), QStringLiteral("OTRO"), QStringLiteral("PROVES"), false));
}

TEST_P(ReportRunTest, AnExportWithoutPagesSaysSoUnlessTheCallerAsksForSilence)
{
    // Either no readable file or a single page is accepted. What matters is the message that
    // follows.
    EXPECT_TRUE(ExportaPDF(Opcions(QStringLiteral("LISVACIO01"))).size() <= 1);
    EXPECT_EQ(missatges, QList<int>{124});
    tM72Opcions silenci = Opcions(QStringLiteral("LISVACIO01"));
    silenci.fPosaValorOpcio(QStringLiteral("{NoMostrarMensajeNoHayDatos}"), QStringLiteral("S"));
    ExportaPDF(silenci);
    // The list is not cleared between the runs, so the same single 124 means that the silent run
    // added nothing.
    EXPECT_EQ(missatges, QList<int>{124});
}

// A signed Facturae export, which needs the signing module this installation lacks, says why it
// writes nothing.
TEST_P(ReportRunTest, ASignedFacturaeExportSaysWhyItWritesNothing)
{
    tM72Opcions opcions = Opcions();
    const QString fitxer = carpeta.filePath(QStringLiteral("factura.xsig"));
    opcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), fitxer);
    // The export kind travels in the options as a plain integer. With this one the run must stop
    // with an error and not leave an unsigned file behind.
    opcions.fPosaValorOpcio(QStringLiteral("{TipoExportacion}"), int(tLLTDIExportFacturae32sig));
    tM72DestiLlista desti = tM72DestiLlistaExporta;
    tM72LISRDef().ExecutaDocument(desti, opcions);
    ASSERT_EQ(errors.size(), 1) << "refused without a word";
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Facturae firmada"))) << errors.first().toStdString();
    EXPECT_FALSE(QFile::exists(fitxer));
}

// A query the engine refuses is an error with the engine's words, silenced by nothing; it is
// not "no data".
TEST_P(ReportRunTest, AQueryTheEngineRefusesIsShownAsAnErrorNotAsNoData)
{
    // The second round asks for silence about missing data, which must not hide an error.
    for (const bool silenci : {false, true}) {
        tM72Opcions opcions = Opcions(QStringLiteral("LISERROR01"));
        if (silenci)
            opcions.fPosaValorOpcio(QStringLiteral("{NoMostrarMensajeNoHayDatos}"), QStringLiteral("S"));
        opcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), carpeta.filePath(QStringLiteral("error.pdf")));
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        tM72LISRDef().ExecutaDocument(desti, opcions);
    }
    resultats = {cResultatPreviewSensePlanes};
    hooksAmbPreviewQueImprimeix();
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    tM72Opcions opcions = Opcions(QStringLiteral("LISERROR01"));
    tM72LISRDef().ExecutaDocument(desti, opcions);
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{Listado_No_Ha_Impreso}")).toString(), "S");

    EXPECT_TRUE(missatges.isEmpty()) << "reported as no data";
    // Two exports and one preview, each with exactly one error.
    ASSERT_EQ(errors.size(), 3);
    for (const QString& error : errors) {
        // Case is ignored because an engine may change the case of the column name in its message.
        EXPECT_TRUE(error.contains(QStringLiteral("E_NUMERO_INEXISTENTE"), Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_TRUE(error.startsWith(TextLlista(125))) << error.toStdString();
    }
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("error.pdf"))));
}

TEST_P(ReportRunTest, AReportWhoseLayoutIsNotShippedIsAnErrorNamingItNotNoData)
{
    struct Cas {
        const char* Nom;
        tM72DestiLlista Desti;
    };
    // LISNOENVIADO01 makes the archive throw, and LISSINDISENO01 gives an entry holding just a
    // line break. Both must end in the same kind of error, whatever the destination.
    const Cas cases[] = {{"LISNOENVIADO01", tM72DestiLlistaPantalla}, {"LISNOENVIADO01", tM72DestiLlistaExporta},
                         {"LISSINDISENO01", tM72DestiLlistaPantalla}, {"LISSINDISENO01", tM72DestiLlistaExporta},
                         {"LISSINDISENO01", tM72DestiLlistaImpressora}};
    for (const Cas& c : cases) {
        SCOPED_TRACE(std::string(c.Nom) + " to " + std::to_string(int(c.Desti)));
        missatges.clear();
        tM72Opcions opcions = Opcions(QString::fromLatin1(c.Nom));
        opcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), carpeta.filePath(QStringLiteral("sin.pdf")));
        tM72DestiLlista desti = c.Desti;
        // Stays empty if nothing is thrown, so the checks below also fail for a run that ends
        // quietly.
        QString missatge;
        try {
            tM72LISRDef().ExecutaDocument(desti, opcions);
        } catch (const EM72Error& error) {
            missatge = error.Missatge();
        }
        EXPECT_TRUE(missatge.contains(QString::fromLatin1(c.Nom))) << missatge.toStdString();
        EXPECT_TRUE(missatge.contains(QStringLiteral("no está en la instalación"))) << missatge.toStdString();
        EXPECT_TRUE(missatges.isEmpty()) << "reported as no data";
        EXPECT_EQ(ultimaPreview, nullptr) << "a preview was opened";
        // Reset so that one case that opens a preview does not make the following ones fail too.
        ultimaPreview = nullptr;
    }
}

TEST_P(ReportRunTest, APreviewClosedToOpenARecordIsKeptAndShownAgain)
{
    // The run takes the first answer and the two later calls one each. The first two keep the
    // preview and the third closes it for good.
    resultats = {cResultatPreviewObreRegistre, cResultatPreviewObreRegistre, cResultatPreviewTancat};
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    tM72Opcions opcions = Opcions();
    opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), QStringLiteral("S"));
    tM72LISRDef().ExecutaDocument(desti, opcions);
    // A QPointer turns null when its object is deleted, which lets the test prove the freeing
    // without touching freed memory.
    QPointer<QObject> guardada = PreviewGuardada();
    ASSERT_EQ(guardada.data(), ultimaPreview);
    EXPECT_EQ(ultimaPreview->Pautat, tM72PautatPreview::Si);
    ASSERT_NE(ultimaPreview->Document(), nullptr);
    // The message is posted to the main window once, and the preview keeps its document meanwhile
    // so that it can be shown again.
    EXPECT_EQ(missatgesFinestra, QList<int>{cMissatgeObreRegistreHint});

    tM72LISRDef::ContinuaPreviewAnterior();
    EXPECT_EQ(ultimaPreview->MostradaDeNou, 1);
    EXPECT_EQ(PreviewGuardada(), ultimaPreview);
    tM72LISRDef::ContinuaPreviewAnterior();
    EXPECT_TRUE(guardada.isNull()) << "a preview closed otherwise is freed";
    EXPECT_EQ(PreviewGuardada(), nullptr);
    tM72LISRDef::ContinuaPreviewAnterior();  // nothing kept: nothing happens
}

TEST_P(ReportRunTest, APreviewWithoutPagesSaysSoAndMarksTheReportNotPrinted)
{
    resultats = {cResultatPreviewSensePlanes};
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    tM72Opcions opcions = Opcions(QStringLiteral("LISVACIO01"));
    tM72LISRDef().ExecutaDocument(desti, opcions);
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{Listado_No_Ha_Impreso}")).toString(), "S");
    // The screen reports an empty report with 123, while an export uses 124.
    EXPECT_EQ(missatges, QList<int>{123});
    EXPECT_EQ(PreviewGuardada(), nullptr);
}

TEST_P(ReportRunTest, SendingFromThePreviewAsksThePageRangeAndSendsThePdf)
{
    struct Enviament {
        int Taula;
        int Codi;
        QString Assumpte, Fitxer, Nom;
        QByteArray Contingut;
    };
    QList<Enviament> enviats;
    // One answer for each round: "#" stands for a cancelled question and "1-1" for the first page.
    // takeFirst needs an entry each time, so the range may be asked only once per run.
    QStringList rangs{QStringLiteral("#"), QStringLiteral("1-1")};
    // These hooks refer to local variables of the test, so they must not be called after it ends.
    // TearDown replaces them.
    HooksLlista().PreguntaIntervalPagines = [&] { return rangs.takeFirst(); };
    HooksLlista().Envia = [&](int parTaula, int parCodi, const QString& parAssumpte, const QString& parFitxer,
                              const QString& parNom) {
        // The file is read while the hook runs, so the check on the content does not depend on how
        // long the run keeps it.
        QFile fitxer(parFitxer);
        fitxer.open(QIODevice::ReadOnly);
        enviats << Enviament{parTaula, parCodi, parAssumpte, parFitxer, parNom, fitxer.readAll()};
    };
    for (int intent = 0; intent < 2; ++intent) {
        resultats = {cResultatPreviewEnviaCorrespondencia};
        tM72DestiLlista desti = tM72DestiLlistaPantalla;
        tM72Opcions opcions = Opcions();
        opcions.fPosaValorOpcio(QStringLiteral("{TablaDestinatarioCorrespondencia}"), QStringLiteral("TXEMP"));
        // The number is given with leading spaces, as padded keys are, and must reach the hook as
        // 4101.
        opcions.fPosaValorOpcio(QStringLiteral("{NumeroDestinatarioCorrespondencia}"), QStringLiteral("  4101"));
        tM72LISRDef().ExecutaDocument(desti, opcions);
        // The destination changes to correspondence even when the range is cancelled, so it does
        // not tell whether something was sent.
        EXPECT_EQ(desti, tM72DestiLlistaCorrespondencia);
        if (intent == 0) {
            EXPECT_TRUE(enviats.isEmpty()) << "a cancelled range sends nothing";
            continue;
        }
        EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}")).toString(), "1-1");
        EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{CierraVentanaLista}")).toString(), "S");
    }
    ASSERT_EQ(enviats.size(), 1);
    EXPECT_EQ(enviats[0].Taula, context->QuinaTaulaEs(QStringLiteral("TXEMP")));
    EXPECT_EQ(enviats[0].Codi, 4101);
    EXPECT_EQ(enviats[0].Assumpte, "Listado de empresas");
    // The file name is the description with its spaces turned into underscores and .pdf added,
    // while the subject keeps the text as it was.
    EXPECT_EQ(enviats[0].Nom, "Listado_de_empresas.pdf");
    EXPECT_TRUE(enviats[0].Contingut.startsWith("%PDF"));
    // The test gave no file name, so the path was chosen by the run and is removed here by hand.
    QFile::remove(enviats[0].Fitxer);
}

TEST_P(ReportRunTest, AHandedTemporaryConnectionIsFreedUnlessTheCallerKeepsIt)
{
    for (const bool guarda : {false, true}) {
        tM72ConnexioLlistat connexio;
        std::unique_ptr<tM72ConnexioTemporal> temporal;
        // A copy, so that preparing the temporary table cannot alter the definition the context
        // shares.
        tM72DefTaula definicio = context->Taules.at(context->QuinaTaulaEs(QStringLiteral("TXEMP")));
        CreaTaulaTemporal(temporal, definicio, false);
        connexio.Temporal = std::move(temporal);
        tM72DestiLlista desti = tM72DestiLlistaPantalla;
        // The name is blank, yet the clean-up must still take place: the temporary connection is
        // freed even when there is no report to run.
        tM72Opcions opcions = Opcions(QStringLiteral(" "));
        if (guarda)
            opcions.fPosaValorOpcio(QStringLiteral("{NoBorrarTablaTemporal}"), QStringLiteral("S"));
        tM72LISRDef().ExecutaDocument(desti, opcions, nullptr, nullptr, &connexio);
        // The run empties the caller's pointer unless {NoBorrarTablaTemporal} is set.
        EXPECT_EQ(connexio.Temporal != nullptr, guarda);
    }
    // The company's own connection is never the run's to free.
    tM72ConnexioLlistat empresa;
    // Only the borrowed connection is filled in and Temporal stays null, so the run has nothing of
    // its own to free.
    empresa.Connexio = &Connexio();
    tM72DestiLlista desti = tM72DestiLlistaPantalla;
    tM72Opcions opcions = Opcions();
    tM72LISRDef().ExecutaDocument(desti, opcions, nullptr, nullptr, &empresa);
    EXPECT_TRUE(Connexio().Connected());
}

TEST_P(ReportRunTest, ACanvasRunWithoutACanvasRaisesAndAnEmptyNameRunsNothing)
{
    // This destination draws on a canvas given by the caller, and the call below passes none.
    tM72DestiLlista desti = tM72DestiLlistaPrimeraPlanaACanvas;
    tM72Opcions opcions = Opcions();
    try {
        tM72LISRDef().ExecutaDocument(desti, opcions);
        ADD_FAILURE() << "no exception";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), "Parámetro parCanvas sin especificar");
    }
    // Queued so that a preview opened by mistake would use it up. It must still be there at the
    // end, which shows that the empty name stopped the run before any window.
    resultats = {cResultatPreviewObreRegistre};
    desti = tM72DestiLlistaPantalla;
    tM72Opcions buit;
    buit.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QString());
    tM72LISRDef().ExecutaDocument(desti, buit);
    EXPECT_EQ(ultimaPreview, nullptr);
    EXPECT_EQ(resultats.size(), 1u);
}

// Runs each test of the fixture once on Firebird and once on MySQL, with NomEngine naming the
// variant.
INSTANTIATE_TEST_SUITE_P(Engines, ReportRunTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
