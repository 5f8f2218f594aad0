// The report runner after the converter's start-up, called as the old listing run calls it: a
// report found by name in a library table (its definition zlib-compressed in the INFORME memo)
// or read from an .IFR file, previewed in the shared preview or printed to a PDF printer with
// the paper and orientation the report forces.

#include "CapturaFinestres.h"
#include "ProcesPython.h"
#include "FakePrinterService.h"
#include "INFORME3.h"
#include "OperationAccess.h"
#include "PREVIEW.h"
#include "ReportLibraryTable.h"
#include "StartedFramework.h"
#include "StdDialog.h"

#include "AliasDef.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "InformeImpressio.h"
#include "InformeStreaming.h"
#include "Llistats.Preview.Metafile.h"
#include "M61BOTO.h"
#include "M61TAULA.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Runs TInforme3 over a small client table and a report library that each test builds for itself.
// EscriuClients writes RUNCLI.DBF, Definicio serialises a report over it, EscriuLlibreria stores
// that under a name, and Prepara points a runner at the library and loads it. Modal windows are
// answered by handlers given to ResponModal, which must be armed before the call that opens the
// window, because that call returns only once the window is closed. The preview window is shared
// by the runners, so it is freed after each test.
class ReportRunnerTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    }
    // The preview goes first, while the framework it was built under is still up.
    void TearDown() override
    {
        AlliberaPreview();
        StartedFramework::TearDown();
    }
    // The shared pointer is cleared after the delete, otherwise the next test would be handed a
    // destroyed window. With no preview created the delete does nothing.
    static void AlliberaPreview()
    {
        delete DonaFPreview();
        PosaFPreview(nullptr);
    }

    // Builds the table with a generated Python script. Zero records still leaves a table with its
    // two fields, which the test of an empty report needs.
    void EscriuClients(int parRegistres)
    {
        // The path travels as an argument (sys.argv[1]) and not inside the script text, so its
        // characters need no quoting for Python.
        QString codi = QStringLiteral("import dbf,sys\n"
                                      "t=dbf.Table(sys.argv[1], 'NOMBRE C(20); IMPORTE N(10,3)', dbf_type='db3', "
                                      "codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n");
        // Both %1 marks take the same number: for i = 3 the line reads t.append(('Cliente 3',
        // 3.5)).
        for (int i = 1; i <= parRegistres; ++i)
            codi += QStringLiteral("t.append(('Cliente %1', %1.5))\n").arg(i);
        codi += QStringLiteral("t.close()\n");
        // A failed ASSERT leaves only this helper; the calling test goes on and then fails on the
        // missing data.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\RUNCLI.DBF"))}),
                  0);
    }

    // A definition over RUNCLI: the client's name in the detail, 3 decimals of its own.
    QByteArray Definicio(const std::function<void(TInforme&)>& parAjust = {})
    {
        // The report is a local that serves only to be serialised. Table, alias and items are
        // created with it as their owner, and what leaves the method is the byte stream.
        TInforme informe;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(false);
        // The sections are switched on and off above, so the loop sizes the final set. Heights are
        // negative because vertical measures grow upwards; 240 twips leave room for the items,
        // which are 200 high.
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("CLITaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("RUNCLI.DBF");
        // CLI is the name that binds the parts: the main table and the formula CLI.NOMBRE both
        // reach RUNCLI.DBF through this alias.
        auto* alias = new TAliasDef(&informe);
        alias->Name = QStringLiteral("AliasCLI");
        alias->Alias = QStringLiteral("CLI");
        alias->SetTaula(taula);
        informe.NomTaulaPrincipal = QStringLiteral("CLI");
        // Differs on purpose from the 2 decimals a new runner starts with, so a test can tell
        // which of the two was applied.
        informe.Setdecimals(3);
        // Margins of 2 cm all round, as a printed listing has.
        informe.SetMarIz(1134);
        informe.SetMarDe(1134);
        // Top and bottom carry the negative sign of vertical measures; 2 cm are 2 / 2.54 * 1440 =
        // 1134 twips.
        informe.SetMarSu(-1134);
        informe.SetMarIn(-1134);
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->Name = QStringLiteral("Item1");
        etiqueta->SetText(QStringLiteral("Clientes"));
        // The label sits in the page header and the formula in the detail, so a page reads
        // "Clientes" once and then one name for each record.
        etiqueta->SetPare(informe.Plana(informe.CapPlana));
        etiqueta->SetTBounds(0, 0, 2880, -200);
        auto* nom = new TFormula(&informe);
        nom->Name = QStringLiteral("Item2");
        nom->Text = QStringLiteral("TRIM(CLI.NOMBRE)");
        nom->SetPare(informe.Plana(informe.Detall));
        nom->SetTBounds(1440, 0, 2880, -200);
        // Runs last, so a test can override anything set above or add items before the report is
        // serialised. An empty function is skipped.
        if (parAjust)
            parAjust(informe);
        return informe.GuardaEnStream();
    }

    void EscriuLlibreria(const QList<QPair<QString, QByteArray>>& parInformes)
    {
        EscriuLlibreriaInformes(llibreria_, parInformes);
    }

    // The runner as the listing run prepares it: language file, then the library and the name.
    void Prepara(TInforme3& parRunner, const QString& parNom)
    {
        parRunner.SetFitxerIdioma(&textos_);
        // The library has to be in place before the name, because SetNom looks the report up at
        // once and throws if it can't be found.
        parRunner.Llibreria = &llibreria_;
        parRunner.SetNom(parNom);
    }

    // Tells the orientation from the page size pdfinfo reports: 842 x 595 gives "apaisada", 595 x
    // 842 "vertical". Output without a page size gives an empty string, which equals neither, so a
    // PDF that was not written fails the comparison.
    static QString PaginaPdf(const QString& parFitxer)
    {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {parFitxer});
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(pdfinfo.waitForFinished(30000));
        const QString sortida = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(sortida);
        if (!m.hasMatch())
            return {};
        return m.captured(1).toDouble() > m.captured(2).toDouble() ? QStringLiteral("apaisada")
                                                                   : QStringLiteral("vertical");
    }

    TFitxerDLL textos_;
    // Runners keep the address of this table and of the texts; as members, both outlive the
    // runners local to a test.
    TM61Taula llibreria_;
};

TEST_F(ReportRunnerTest, ANameMissingFromTheLibraryIsRefusedAndLeavesNoReportLoaded)
{
    EscriuClients(3);
    EscriuLlibreria({{QStringLiteral("VENTAS"), Definicio()}});
    TInforme3 runner;
    runner.SetFitxerIdioma(&textos_);
    runner.Llibreria = &llibreria_;
    // Caught by hand and not with EXPECT_THROW because the wording of the message is checked too.
    try {
        runner.SetNom(QStringLiteral("X"));
        FAIL() << "an unknown report loaded";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QString::fromUtf8("Informe X no encontrado en librería"));
    }
    // The name asked for is kept although nothing was loaded; that is what lets DonaInforme repeat
    // the search.
    EXPECT_EQ(runner.Nom(), QStringLiteral("X"));
    EXPECT_EQ(runner.InformeCarregat(), nullptr);
    // Asking for it again looks it up again: the same refusal.
    EXPECT_THROW(runner.DonaInforme(), EM72Error);

    // Neither a file nor a library: nothing to load.
    TInforme3 sense;
    // Here the failure comes from DonaInforme itself, with a different message from that of a name
    // not found.
    try {
        sense.DonaInforme();
        FAIL() << "a report came from nowhere";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Informe No Cargado"));
    }

    // The row that is there loads, its definition inflated from the memo.
    Prepara(runner, QStringLiteral("VENTAS"));
    // The runner that was refused twice is used again, so a failed search must not block a later
    // good one.
    ASSERT_NE(runner.InformeCarregat(), nullptr);
    EXPECT_EQ(runner.InformeCarregat()->NomTaulaPrincipal, QStringLiteral("CLI"));
    EXPECT_EQ(runner.Nom(), QStringLiteral("VENTAS"));
}

TEST_F(ReportRunnerTest, DecimalsAndLanguageMinusOneKeepTheReportsOwn)
{
    EscriuClients(1);
    EscriuLlibreria({{QStringLiteral("VENTAS"), Definicio([](TInforme& i) { i.Setidioma(1); })}});
    TInforme3 runner;
    // Set before any report is loaded: the runner has to remember the -1 and apply it when SetNom
    // loads the definition.
    runner.SetDecimals(-1);
    Prepara(runner, QStringLiteral("VENTAS"));
    EXPECT_EQ(runner.InformeCarregat()->decimals(), 3);
    EXPECT_EQ(runner.InformeCarregat()->idioma(), 1);
    // With a report loaded the change takes effect at once. The sequence 3, 5, 3 shows that the
    // designed value is kept aside and not lost when it is overridden.
    runner.SetDecimals(5);
    EXPECT_EQ(runner.InformeCarregat()->decimals(), 5);
    runner.SetDecimals(-1);
    EXPECT_EQ(runner.InformeCarregat()->decimals(), 3);
    runner.SetIdioma(0);
    EXPECT_EQ(runner.InformeCarregat()->idioma(), 0);
    // A new runner with the defaults (2 decimals at creation) applies its own.
    TInforme3 perDefecte;
    // No SetDecimals call here, so the runner's 2 replaces the 3 stored in the definition.
    Prepara(perDefecte, QStringLiteral("VENTAS"));
    EXPECT_EQ(perDefecte.InformeCarregat()->decimals(), 2);
}

TEST_F(ReportRunnerTest, ExecutaPreviewsTheLibraryReportInTheSharedPreview)
{
    EscriuClients(40);
    EscriuLlibreria({{QStringLiteral("VENTAS"), Definicio()}});
    TInforme3 runner;
    Prepara(runner, QStringLiteral("VENTAS"));
    // Set against TipusBotoFi on the next line, to show which of the two decides about the printer
    // set-up button.
    runner.PermetConfigurar = false;
    runner.TipusBotoFi = 1;
    runner.TitolPreview = QStringLiteral("Listado de clientes");
    // Each flag starts at the opposite of the value expected below, so the test fails if the
    // handler never runs.
    struct Vist {
        bool Config = false, Definir = true, Enviar = true, Exportar = false, Accepta = false;
        QString Titol, Identitat, HintExportar, HintImprimir;
        int Planes = 0;
    } vist;
    // Everything is read while the window is open and checked after Executa returns. The cast
    // relies on the class name given to ResponModal.
    ResponModal("TFPreview", [&](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        vist.Config = preview->Config->isEnabled();
        vist.Definir = preview->DefinirLlistat->isEnabled();
        vist.Enviar = preview->M61BotoF2->isEnabled();
        vist.Exportar = preview->M61BotoF4->isEnabled();
        vist.Accepta = preview->ImprimirEsAcceptar;
        vist.Titol = preview->windowTitle();
        vist.Identitat = preview->TextIdentitat;
        vist.HintExportar = preview->M61BotoF4->toolTip();
        vist.HintImprimir = preview->Imprimir->toolTip();
        vist.Planes = preview->Execucio()->PlanesGenerades();
        CapturaFinestra(preview, QStringLiteral("TFPreview_runner"));
        // Escape closes the preview; without it Executa would not return.
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    runner.Executa();
    // TipusBotoFi 1 enables the printer set-up whatever PermetConfigurar says; the converter's
    // module prefix leaves define-report and e-mail/fax off.
    EXPECT_TRUE(vist.Config);
    EXPECT_FALSE(vist.Definir);
    EXPECT_FALSE(vist.Enviar);
    EXPECT_TRUE(vist.Exportar);
    EXPECT_TRUE(vist.Accepta);
    EXPECT_EQ(vist.Titol, QStringLiteral("Listado de clientes"));
    EXPECT_EQ(vist.Identitat, QStringLiteral("TXLRU.DBF - VENTAS"));
    EXPECT_EQ(vist.HintExportar.toStdString(), "Exportar (F4) a: Texto,   Texto Delimitado,   Excel,   Excel con "
                                               "Títulos,   Documento PDF,   Facturae v3.2 firmada");
    // The final button's hint of kind 1 from the framework's own texts.
    EXPECT_EQ(vist.HintImprimir, QStringLiteral("Imprimir los documentos"));
    EXPECT_GE(vist.Planes, 1);
    // Closed: hidden and the report stopped (its tables put back).
    EXPECT_FALSE(DonaFPreview()->isVisible());
    // The check goes through the runner because the report stays loaded after the preview closes.
    EXPECT_FALSE(runner.InformeCarregat()->Executant());
}

// A data model's letterhead variable: the runner hands the loaded report's evaluator to the
// preparation hook before the preview renders the report, and the page header's formula
// TITULO_MEMBRETE shows what the hook defined.
TEST_F(ReportRunnerTest, TheLetterheadVariableADataModelPreparesIsShownInThePageHeader)
{
    EscriuClients(3);
    // The stored definition only names the variable TITULO_MEMBRETE; its value has to come from
    // the hook at run time.
    EscriuLlibreria({{QStringLiteral("M61RTFM01"), Definicio([](TInforme& parInforme) {
                          auto* membrete = new TFormula(&parInforme);
                          membrete->Name = QStringLiteral("Item3");
                          membrete->Text = QStringLiteral("TITULO_MEMBRETE");
                          membrete->SetPare(parInforme.Plana(parInforme.CapPlana));
                          membrete->SetTBounds(4320, 0, 2880, -200);
                      })}});
    const auto anterior = OnPreparaVariablesInforme;
    QStringList noms;
    OnPreparaVariablesInforme = [&noms](const QString& parNom, TAvaluadorBasic& parAvaluador) {
        // Collecting the names in a list also counts the calls: the comparison with a one-element
        // list below fails if the hook runs twice.
        noms << parNom;
        parAvaluador.DefineixVariable(QStringLiteral("TITULO_MEMBRETE"), TValorAval::Text(QStringLiteral("Talleres del Sur SL")));
    };
    TInforme3 runner;
    Prepara(runner, QStringLiteral("M61RTFM01"));
    QStringList textos;
    ResponModal("TFPreview", [&textos](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        // The preview's recorded drawing is read for its text records, so the check covers what
        // was drawn on the page and not just the evaluator's state.
        if (preview->Meta)
            for (const tLLDrawRecord& registre : preview->Meta->Registres)
                if (registre.Type == tLLDrawRecord::Text)
                    textos << registre.Texte.trimmed();
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    runner.Executa();
    // The hook is global and the lambda holds a reference to the local noms, so it must not
    // outlive this test.
    OnPreparaVariablesInforme = anterior;
    EXPECT_EQ(noms, QStringList{QStringLiteral("M61RTFM01")});
    EXPECT_TRUE(textos.contains(QStringLiteral("Talleres del Sur SL"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Cliente 1"))) << textos.join(u'|').toStdString();
}

TEST_F(ReportRunnerTest, AReportWithoutRecordsSaysSoAndAnswersFour)
{
    // The table exists but has no rows, so the run finds its data source and stops for lack of
    // records, not for a missing file.
    EscriuClients(0);
    EscriuLlibreria({{QStringLiteral("VACIO"), Definicio()}});
    TInforme3 runner;
    Prepara(runner, QStringLiteral("VACIO"));
    QString missatge, titol;
    ResponModal("TStdDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TStdDialog*>(parModal);
        missatge = dialeg->Texto->toPlainText();
        titol = dialeg->windowTitle();
        CapturaFinestra(parModal, QStringLiteral("Runner_45019"));
        QTest::keyClick(parModal, Qt::Key_Return);
    });
    EXPECT_EQ(runner.Previsualitza(), 4);
    EXPECT_EQ(missatge.trimmed(), QString::fromUtf8("No hay ningún registro que imprimir"));
    EXPECT_EQ(titol, QStringLiteral("Aviso"));
    // The shared preview object exists by now but was not left on screen.
    EXPECT_FALSE(DonaFPreview()->isVisible());
}

TEST_F(ReportRunnerTest, AUserWithoutTheSendingLevelGetsNoSendButton)
{
    EscriuClients(2);
    EscriuLlibreria({{QStringLiteral("VENTAS"), Definicio()}});
    // A company open and no module prefix: the level of operation 10232 decides.
    M61GLOB->CodiEmpresa = QStringLiteral("01");
    M61GLOB->CodiModulFitxers.clear();
    for (int nivell : {0, 3}) {
        // The level must be set before the runner is created: PermetEnviar is already decided when
        // the constructor returns.
        PosaNivellOperacio(232, nivell);
        TInforme3 runner;
        EXPECT_EQ(runner.PermetEnviar, nivell > 0) << nivell;
        Prepara(runner, QStringLiteral("VENTAS"));
        // Starts at the wrong answer: true for level 0, false for level 3. A preview that never
        // opens therefore fails the check.
        bool enviar = !nivell;
        ResponModal("TFPreview", [&](QWidget* parModal) {
            enviar = static_cast<TFPreview*>(parModal)->M61BotoF2->isEnabled();
            QTest::keyClick(parModal, Qt::Key_Escape);
        });
        runner.Previsualitza();
        EXPECT_EQ(enviar, nivell > 0) << nivell;
    }
}

TEST_F(ReportRunnerTest, ForcedLandscapePrintsSoAndLeavesThePrinterPortraitAlsoAfterAFailure)
{
    EscriuClients(5);
    const auto apaisat = [](TInforme& i) { i.Orientacion = TOrientacion::toForzarApaisada; };
    EscriuLlibreria({{QStringLiteral("APAISADO"), Definicio(apaisat)}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("apaisado.pdf"));
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    impressora.PosaFitxerPDF(pdf);
    // The later checks for portrait prove nothing unless the printer starts that way.
    ASSERT_FALSE(impressora.Apaisada());
    {
        // The scope destroys the runner before the PDF and the printer are examined.
        TInforme3 runner;
        runner.Impressora = &impressora;
        runner.Preview = false;
        runner.ShowPrintDialog = false;
        Prepara(runner, QStringLiteral("APAISADO"));
        // The empty handler accepts the printing window and leaves it to close by itself when the
        // job ends.
        ResponModal("TDiaPrinting", [](QWidget*) {});
        runner.Executa();
    }
    // The two checks belong together: the page came out landscape, yet the printer is portrait
    // again, so the change lasted only for the job.
    EXPECT_EQ(PaginaPdf(pdf), QStringLiteral("apaisada"));
    EXPECT_FALSE(impressora.Apaisada());

    // The same report over a table that is gone: the run fails, the printer is put back.
    QFile::remove(CamiLocal(QStringLiteral("C:\\VELTR\\RUNCLI.DBF")));
    TInforme3 runner;
    runner.Impressora = &impressora;
    runner.Preview = false;
    runner.ShowPrintDialog = false;
    Prepara(runner, QStringLiteral("APAISADO"));
    EXPECT_THROW(runner.Executa(), EM72Error);
    // The exception leaves Executa midway, so the orientation has to be put back on the failure
    // path as well.
    EXPECT_FALSE(impressora.Apaisada());
}

TEST_F(ReportRunnerTest, AReportForcingNothingLeavesThePrinterAsItWas)
{
    EscriuClients(2);
    EscriuLlibreria({{QStringLiteral("VENTAS"), Definicio()}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vertical.pdf"));
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    impressora.PosaFitxerPDF(pdf);
    // Landscape is set on the printer beforehand, so a runner that imposed portrait would show up
    // both in the page and in the settings.
    impressora.PosaApaisada(true);
    // A copy by value: through the pointer, "before" and "after" would be the same object and the
    // comparison could not fail.
    const tM72ModeDispositiu abans = *impressora.ModeDispositiu();
    TInforme3 runner;
    runner.Impressora = &impressora;
    runner.Preview = false;
    runner.ShowPrintDialog = false;
    Prepara(runner, QStringLiteral("VENTAS"));
    runner.Executa();
    // The page follows the printer's own landscape; "vertical" in the file name has no bearing on
    // it.
    EXPECT_EQ(PaginaPdf(pdf), QStringLiteral("apaisada"));
    EXPECT_EQ(impressora.ModeDispositiu()->dmOrientation, abans.dmOrientation);
    EXPECT_EQ(impressora.ModeDispositiu()->dmPaperSize, abans.dmPaperSize);
}

TEST_F(ReportRunnerTest, AReportFileWithoutAFolderTakesItsPicturesFromTheCurrentFolder)
{
    EscriuClients(1);
    QTemporaryDir dir;
    QFile fitxer(dir.filePath(QStringLiteral("VENTAS.IFR")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(Definicio());
    // Closed so that the bytes are on disk before the runner reads the file.
    fitxer.close();
    const QString actual = QDir::currentPath();
    QDir::setCurrent(dir.path());
    TInforme3 runner;
    runner.SetFitxerIdioma(&textos_);
    runner.SetFitxerInforme(QStringLiteral("VENTAS.IFR"));
    // Compared with the folder as QDir gives it back, since that can be spelt differently from
    // dir.path(), for example through a symbolic link.
    EXPECT_EQ(CarpetaImatgesInforme(), QDir::currentPath());
    ASSERT_NE(runner.InformeCarregat(), nullptr);
    // The current folder belongs to the whole process; it is put back before the temporary one is
    // deleted.
    QDir::setCurrent(actual);
    // A file that is not there: no report, no name.
    EXPECT_THROW(runner.SetFitxerInforme(dir.filePath(QStringLiteral("NO.IFR"))), EM72Error);
    // The runner held VENTAS.IFR until now; the failed load drops the old report and its name, so
    // it can't be run by mistake as the new one.
    EXPECT_TRUE(runner.FitxerInforme().isEmpty());
    EXPECT_EQ(runner.InformeCarregat(), nullptr);
}

TEST_F(ReportRunnerTest, AnOwnNextHandlerDrivesTheMainTableAndAnEmptyOneGivesTheReportsBack)
{
    EscriuClients(4);
    EscriuLlibreria({{QStringLiteral("VENTAS"), Definicio()}});
    TInforme3 runner;
    Prepara(runner, QStringLiteral("VENTAS"));
    int crides = 0;
    // The caller's traversal ends after the first record.
    runner.SetOnNext([&](TInforme&, TOperacioNext parOperacio) {
        if (parOperacio == TOperacioNext::toNext)
            ++crides;
        // True answers that the table has ended. It is given for toNext only, so the first record
        // is printed and the first step beyond it stops the run.
        return parOperacio == TOperacioNext::toNext;
    });
    // Renders page 1 on a recording canvas and returns its texts. Atura ends the run, so the
    // second call starts again from the first record.
    const auto textos = [&] {
        TInforme& informe = *runner.DonaInforme();
        tLLCanvasGravador gravador(96);
        TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciPreview);
        informe.ImprimeixPagina(&canvas, 1);
        informe.Atura();
        return gravador.Textos();
    };
    EXPECT_EQ(textos(), (QStringList{"Clientes", "Cliente 1"}));
    EXPECT_GE(crides, 1);
    // An empty function removes the caller's handler, and the same loaded report goes through all
    // four records again.
    runner.SetOnNext({});
    EXPECT_EQ(textos(), (QStringList{"Clientes", "Cliente 1", "Cliente 2", "Cliente 3", "Cliente 4"}));
}

}  // namespace
