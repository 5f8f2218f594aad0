// The old report preview after the converter's start-up, reached as the old listing run reaches
// it: a report of a library table run by TInforme3 (Executa, Previsualitza), the shared preview
// answered from inside its own modal loop. Pages, zoom, the page box, thumbnails, the search,
// formula questions, field hints and the results the caller sees.

#include "CapturaFinestres.h"
#include "ProcesPython.h"
#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61PRWHC.h"
#include "M61SGRID.h"
#include "FakePrinterService.h"
#include "PdfPages.h"
#include "INFORME3.h"
#include "PREVIEW.Widgets.h"
#include "ReportLibraryTable.h"
#include "StartedFramework.h"

#include "AliasDef.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "Llistats.Preview.Cache.h"
#include "M61BOTO.h"
#include "M61PRNDL.Regles.h"
#include "M72.Defs.DialegsWindows.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "PreviewHintArea.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPdfDocument>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A client list: a name a row, and a question (a date) on the rows marked PREG.
class PreviewWindowTest : public StartedFramework {
protected:
    // The base start-up comes first, because Arrenca and the global printer configuration below
    // work on the framework it has prepared. The texts file is set before a test builds its
    // report, since both the definition and the runner receive a pointer to it.
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        // Each test starts from the run's first printer configuration (no printer chosen yet).
        ConfiguracioImpressoraM61() = TW14ConfiguracioImpressora();
    }
    // Undoes the global state a test may have changed: the two hint hooks, the hint mode, the
    // free-space probe, the shared preview window and the printer configuration. The base class
    // goes last, so all of this still happens with the framework up.
    void TearDown() override
    {
        DonaContingutHintPreview = nullptr;
        DonaAreaHintPreview = nullptr;
        ModeHintPreview = false;
        // An empty function takes out the probe that the page cache test installs. Without this
        // the tests that follow would keep seeing its tiny disk.
        PosaEspaiLliureTemporal({});
        // The preview is shared between runs, so it is deleted here and its pointer cleared
        // straight after. Otherwise the next test could reach a destroyed window.
        delete DonaFPreview();
        PosaFPreview(nullptr);
        ConfiguracioImpressoraM61() = TW14ConfiguracioImpressora();
        StartedFramework::TearDown();
    }

    // parNoms: the NOMBRE of each row; rows whose number is in parPreguntes ask a question.
    void EscriuClients(const QStringList& parNoms, const QList<int>& parPreguntes = {})
    {
        // The table is made by a Python script with the dbf module, in dBase III format and code
        // page 1252. With "-c" the first argument after the code is sys.argv[1], here the local
        // path of PRVCLI.DBF.
        QString codi = QStringLiteral("import dbf,sys\n"
                                      "t=dbf.Table(sys.argv[1], 'NOMBRE C(30); PREG L', dbf_type='db3', "
                                      "codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n");
        // Names go into single-quoted Python literals, so they must hold no apostrophe or
        // backslash. Rows count from 1 in parPreguntes while i counts from 0: {1, 25} marks the
        // rows written at i = 0 and i = 24.
        for (int i = 0; i < parNoms.size(); ++i)
            codi += QStringLiteral("t.append(('%1', %2))\n")
                        .arg(parNoms.at(i), parPreguntes.contains(i + 1) ? QStringLiteral("True") : QStringLiteral("False"));
        codi += QStringLiteral("t.close()\n");
        // A failed assertion here leaves this helper, not the test that called it. The test then
        // goes on with whatever table is there.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\PRVCLI.DBF"))}),
                  0);
    }

    // The number in the name is the row number, so a test can tell from printed text which rows a
    // page holds. Zero gives an empty list.
    static QStringList Clients(int parNombre)
    {
        QStringList noms;
        for (int i = 1; i <= parNombre; ++i)
            noms << QStringLiteral("Cliente %1").arg(i);
        return noms;
    }

    // Detail rows one inch high (about ten a page): the name, and the date question.
    QByteArray Definicio(const std::function<void(TInforme&)>& parAjust = {})
    {
        // The report is built in memory and returned as a stream; the local object is gone
        // afterwards. The table, its alias and the formulas refer to one another by name, so the
        // alias CLI must match the prefix in the formula texts.
        TInforme informe;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(false);
        // First every band gets the same small height, 240 units, a sixth of an inch at 1440 units
        // an inch. The detail band gets its own height after the loop, which would otherwise
        // overwrite it.
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
        // 1440 units make the row one inch high. The page counts expected by the tests rest on
        // this: 25 rows need at least three pages.
        informe.Plana(informe.Detall)->SetTBounds(0, 0, 9000, -1440);
        // This points at the file EscriuClients writes. Folder and name must stay in step with the
        // path used there.
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("CLITaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("PRVCLI.DBF");
        auto* alias = new TAliasDef(&informe);
        alias->Name = QStringLiteral("AliasCLI");
        alias->Alias = QStringLiteral("CLI");
        alias->SetTaula(taula);
        // The main table is given by its alias, CLI, not by the component name CLITaula.
        informe.NomTaulaPrincipal = QStringLiteral("CLI");
        auto* nom = new TFormula(&informe);
        nom->Name = QStringLiteral("Item1");
        nom->Text = QStringLiteral("TRIM(CLI.NOMBRE)");
        nom->SetPare(informe.Plana(informe.Detall));
        // The name starts at 1440 and is 4320 wide, so it ends at 5760, just where the question
        // begins. The two do not overlap on the row.
        nom->SetTBounds(1440, 0, 4320, -300);
        auto* pregunta = new TFormula(&informe);
        pregunta->Name = QStringLiteral("Item2");
        pregunta->Text = QStringLiteral("CLI.NOMBRE");
        // One question a record, and the condition below limits it to rows whose PREG is true.
        // Tests choose the pages that hold questions through parPreguntes alone.
        pregunta->TipusPreguntaUsuari = tTipusPreguntaUsuari::ttpu_Registre;
        pregunta->SetFormato(QStringLiteral("x"));
        pregunta->Condicion = QStringList{QStringLiteral("CLI.PREG")};
        pregunta->SetPare(informe.Plana(informe.Detall));
        pregunta->SetTBounds(5760, 0, 1440, -300);
        // The adjustment runs after the standard set-up and before the report is saved, so it can
        // override anything set above. An empty function is skipped, as calling it would throw.
        if (parAjust)
            parAjust(informe);
        return informe.GuardaEnStream();
    }

    // The library with the one report CLIENTES.
    void EscriuLlibreria(const QByteArray& parDefinicio)
    {
        // The name must be the one Previsualitza gives to SetNom, or the runner would look for a
        // report that is not in the library.
        EscriuLlibreriaInformes(llibreria_, {{QStringLiteral("CLIENTES"), parDefinicio}});
    }

    // Runs the library's report as the listing run does; parResposta acts inside the preview.
    int Previsualitza(const std::function<void(TFPreview&)>& parResposta, tM72Printer* parImpressora = nullptr,
                      const std::function<void(TInforme3&)>& parRunner = {})
    {
        // The answer is registered first and the modal run started last, because the run blocks
        // until the preview closes. The value returned is the result the caller of the preview
        // sees.
        TInforme3 runner;
        // The caller's changes come before the fixed settings, so printer, texts, library and
        // report name set below win over them. Other options, such as TipusBotoFi, stay as the
        // caller left them.
        if (parRunner)
            parRunner(runner);
        runner.Impressora = parImpressora;
        // The shared preview needs the same printer as the runner. It is touched only when a test
        // brings one, so the other tests keep its default.
        if (parImpressora)
            FPreviewCreat().Impressora = parImpressora;
        runner.SetFitxerIdioma(&textos_);
        runner.Llibreria = &llibreria_;
        runner.SetNom(QStringLiteral("CLIENTES"));
        ResponModal("TFPreview", [&](QWidget* parModal) {
            auto* preview = static_cast<TFPreview*>(parModal);
            parResposta(*preview);
            // Escape closes a preview that the answer left open; without it the modal loop would
            // not end. When the answer has already closed the window the key is not sent, and the
            // result of that close is kept.
            if (preview->isVisible())
                QTest::keyClick(preview, Qt::Key_Escape);
        });
        return runner.Previsualitza();
    }

    // The next message dialog is read into parText (its texts) and closed with Enter.
    static void LlegeixMissatge(QString& parText)
    {
        // The string is captured by reference and filled when the dialog appears, so it must
        // outlive this call. Texts of labels and text boxes are appended one after another with no
        // separator, and parText is not cleared first.
        ResponModal("TStdDialog", [&parText](QWidget* parModal) {
            for (QWidget* w : parModal->findChildren<QWidget*>())
                if (auto* label = qobject_cast<QLabel*>(w))
                    parText += label->text();
                else if (auto* caixa = qobject_cast<QTextEdit*>(w))
                    parText += caixa->toPlainText();
            QTest::keyClick(parModal, Qt::Key_Return);
        });
    }

    static void Tecla(QWidget* parControl, Qt::Key parTecla, Qt::KeyboardModifiers parMods = Qt::NoModifier)
    {
        QTest::keyClick(parControl, parTecla, parMods);
    }
    // The old text is selected first so that typing replaces it; otherwise "99" would be added to
    // the page number already there. Return makes the preview take the value.
    static void EscriuPagina(TFPreview& parPreview, const QString& parText)
    {
        parPreview.Edit1->setFocus();
        parPreview.Edit1->selectAll();
        QTest::keyClicks(parPreview.Edit1, parText);
        Tecla(parPreview.Edit1, Qt::Key_Return);
    }
    static QString Captura(TFPreview& parPreview, const QString& parNom)
    {
        // Pending layout and paint events run first, so the picture shows the state the test has
        // just set up.
        QApplication::processEvents();
        return CapturaFinestra(&parPreview, parNom);
    }
    // Counts the pixels in exactly the highlight colour, which tells whether a search result was
    // painted on the page.
    static int PixelsRemarcats(const QImage& parImatge)
    {
        int n = 0;
        // The constant keeps red in its lowest byte and blue in the third, the reverse of QRgb, so
        // the bytes are taken out one by one: 0x0000FF would give pure red. The comparison below
        // masks the alpha byte away.
        const QRgb remarcat = qRgb(cColorRemarcat & 0xFF, (cColorRemarcat >> 8) & 0xFF, (cColorRemarcat >> 16) & 0xFF);
        for (int y = 0; y < parImatge.height(); ++y)
            for (int x = 0; x < parImatge.width(); ++x)
                if ((parImatge.pixel(x, y) & 0xFFFFFF) == (remarcat & 0xFFFFFF))
                    ++n;
        return n;
    }

    // The report definition and the runner both hold a pointer to this object. As a member it
    // outlives the local runner of Previsualitza.
    TFitxerDLL textos_;
    // EscriuLlibreria fills this table and the runner reads the report from the same object, so it
    // must be written before Previsualitza is called.
    TM61Taula llibreria_;
};

TEST_F(PreviewWindowTest, PagesZoomAndThePageBoxThenEscapeAnswersFour)
{
    // 35 rows of one inch make at least three pages, enough for first, middle and last page to
    // differ.
    EscriuClients(Clients(35));
    EscriuLlibreria(Definicio());
    // The starting values are mostly the opposite of what is expected below. If the answer did not
    // run, the checks would fail instead of passing on defaults.
    struct Vist {
        tAlgorismeZoom Mode = taz_Plana;
        double ZoomPetit = 0, ZoomGran = 0;
        bool FerPetit = true, FerGran = true;
        int PlanaZero = 0, PlanaLluny = 0, Darrera = 0, DespresPgDn = 0;
        bool SegPlanaAlFinal = true, PrimerAlFinal = false;
        bool ThumbsVisible = false;
        QString Titol;
    } vist;
    const int resultat = Previsualitza([&](TFPreview& p) {
        vist.Mode = p.AlgorismeZoom;
        vist.Titol = p.windowTitle();
        Captura(p, QStringLiteral("TFPreview_pagina1"));
        // The zoom moves in steps of 10. From 15 a full step would give 5, so the result is held
        // at the minimum of 10 and the button goes off.
        p.Zoom = 15;
        p.FerPetitClick();
        vist.ZoomPetit = p.Zoom;
        vist.FerPetit = p.FerPetit->isEnabled();
        // The same at the upper end: 195 plus 10 would be 205, which is held at 200.
        p.Zoom = 195;
        p.FerGranClick();
        vist.ZoomGran = p.Zoom;
        vist.FerGran = p.FerGran->isEnabled();
        p.RealClick();
        // 0 restores the page shown; past the end of the report its last page.
        Tecla(p.Edit1, Qt::Key_PageDown);
        EscriuPagina(p, QStringLiteral("0"));
        // The text of the box is read, not the current page, because the point is that the
        // rejected 0 is replaced by the page on show, 2 after the Page Down.
        vist.PlanaZero = p.Edit1->text().toInt();
        EscriuPagina(p, QStringLiteral("99"));
        vist.PlanaLluny = p.FPlanaActual;
        vist.Darrera = p.UltimaPlanaFull();
        vist.SegPlanaAlFinal = p.SegPlana->isEnabled();
        vist.PrimerAlFinal = p.Primer->isEnabled();
        // On the last page Page Down has nowhere to go and the page must stay the same.
        Tecla(p.Edit1, Qt::Key_PageDown);
        vist.DespresPgDn = p.FPlanaActual;
        Tecla(p.Edit1, Qt::Key_F5);
        vist.ThumbsVisible = p.ThumbsPanel->isVisible();
        Captura(p, QStringLiteral("TFPreview_miniatures"));
    });
    // Nothing in the answer closes the window, so this is the result of the Escape sent by
    // Previsualitza.
    EXPECT_EQ(resultat, 4);
    // A portrait A4 page opens at its real size on a 1024 screen.
    EXPECT_EQ(vist.Mode, taz_Cap);
    EXPECT_EQ(vist.ZoomPetit, 10);
    EXPECT_FALSE(vist.FerPetit);
    EXPECT_EQ(vist.ZoomGran, 200);
    EXPECT_FALSE(vist.FerGran);
    EXPECT_EQ(vist.PlanaZero, 2);
    EXPECT_GE(vist.Darrera, 3);
    EXPECT_EQ(vist.PlanaLluny, vist.Darrera);
    EXPECT_FALSE(vist.SegPlanaAlFinal);
    EXPECT_TRUE(vist.PrimerAlFinal);
    EXPECT_EQ(vist.DespresPgDn, vist.Darrera);
    EXPECT_TRUE(vist.ThumbsVisible);
}

TEST_F(PreviewWindowTest, TheFinalButtonAcceptsWithFiveAndRedefineAnswersSix)
{
    // Only row 1 asks, so the question is on the page that shows first and can take the focus
    // without any page change.
    EscriuClients(Clients(3), {1});
    EscriuLlibreria(Definicio());
    // A final button that sends: print-accepts; a question with the focus takes the first click.
    bool focusPregunta = false, obertaDespresPrimer = false;
    const int accepta = Previsualitza(
        [&](TFPreview& p) {
            QApplication::processEvents();
            // An assertion inside the answer leaves only the lambda. Previsualitza then sends
            // Escape, so a failure ends the run and does not leave it waiting in the modal loop.
            ASSERT_FALSE(p.Preguntes().isEmpty());
            p.Preguntes().first()->setFocus();
            focusPregunta = qobject_cast<tPreguntaFormulaAntiga*>(QApplication::focusWidget()) != nullptr;
            // With the focus in a question the first click only moves it to the page box, and the
            // preview stays open. The second click, with no question in focus, accepts and closes
            // it.
            p.Imprimir->click();
            obertaDespresPrimer = p.isVisible() && QApplication::focusWidget() == p.Edit1;
            p.Imprimir->click();
        },
        nullptr, [](TInforme3& parRunner) { parRunner.TipusBotoFi = 2; });
    EXPECT_TRUE(focusPregunta);
    EXPECT_TRUE(obertaDespresPrimer);
    EXPECT_EQ(accepta, 5);

    // Without a module prefix the library's own user reports may be redefined by anyone.
    M61GLOB->CodiModulFitxers.clear();
    // The user is made an ordinary one, so the enabled button below can only come from the empty
    // module prefix.
    M61GLOB->UsuariSupervisor = false;
    bool definir = false;
    const int redefineix = Previsualitza([&](TFPreview& p) {
        definir = p.DefinirLlistat->isEnabled();
        // This click closes the preview itself, so the Escape of Previsualitza is skipped and 6
        // reaches the caller.
        p.DefinirLlistat->click();
    });
    EXPECT_TRUE(definir);
    EXPECT_EQ(redefineix, 6);
}

TEST_F(PreviewWindowTest, PrintingFromThePreviewPrintsTheWholeReportAndKeepsThePreviewOpen)
{
    EscriuClients(Clients(25));
    EscriuLlibreria(Definicio());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
    // The fake service stands in for the system's printers, and the output goes to a PDF file that
    // the test can read back.
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    impressora.PosaFitxerPDF(pdf);
    // The flag is global, so it is cleared here; a true value afterwards must come from this
    // print.
    ImpresDesDePreview = false;
    bool dialeg = false, oberta = false;
    int plana = 0;
    Previsualitza(
        [&](TFPreview& p) {
            // Printing starts from page 2. The PDF must still begin with client 1, which shows
            // that the whole report is printed, and the preview must still be on page 2
            // afterwards.
            Tecla(p.Edit1, Qt::Key_PageDown);
            // The answer must be registered before the click, because the click does not return
            // until the print dialog is closed.
            ResponModal("QPrintDialog", [&](QWidget* parModal) {
                dialeg = true;
                static_cast<QDialog*>(parModal)->accept();
            });
            p.Imprimir->click();
            QApplication::processEvents();
            oberta = p.isVisible();
            plana = p.FPlanaActual;
        },
        &impressora);
    EXPECT_TRUE(dialeg);
    EXPECT_TRUE(oberta);
    EXPECT_EQ(plana, 2);
    EXPECT_TRUE(ImpresDesDePreview);
    const QStringList planes = PlanesPDF(pdf, true);
    // Three pages are asserted, not just expected, because first() on an empty list would be
    // invalid.
    ASSERT_GE(planes.size(), 3);
    EXPECT_TRUE(planes.first().startsWith(QStringLiteral("Cliente 1 Cliente 2"))) << planes.first().toStdString();
    EXPECT_TRUE(planes.join(u' ').contains(QStringLiteral("Cliente 25")));
}

TEST_F(PreviewWindowTest, ExportingFromThePreviewWritesThePdfAndTheReportShowsAgainFromPageOne)
{
    EscriuClients(Clients(25));
    EscriuLlibreria(Definicio());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("exportat.pdf"));
    int plana = 0;
    bool oberta = false;
    Previsualitza([&](TFPreview& p) {
        // Moving to page 2 first gives the page check below its meaning: the return to page 1 must
        // come from the export showing the report again.
        Tecla(p.Edit1, Qt::Key_PageDown);
        ResponModal("QFileDialog", [&](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            // The PDF filter is looked up by its text, so the test does not depend on the order of
            // the export formats.
            const QStringList filtres = dialeg->nameFilters();
            for (const QString& filtre : filtres)
                if (filtre.contains(QStringLiteral("PDF")))
                    dialeg->selectNameFilter(filtre);
            // The line edit is found by the object name it has in Qt's own file dialog, so this
            // needs that dialog and not one of the system.
            dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            // The cast to QDialog is needed because accept() is protected in QFileDialog and
            // public in its base. The call is virtual, so the file dialog's own handling still
            // runs.
            static_cast<QDialog*>(dialeg)->accept();
        });
        Tecla(p.Edit1, Qt::Key_F4);
        QApplication::processEvents();
        oberta = p.isVisible();
        plana = p.FPlanaActual;
    });
    EXPECT_TRUE(oberta);
    EXPECT_EQ(plana, 1);
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_GE(planes.size(), 3);
    EXPECT_TRUE(planes.first().startsWith(QStringLiteral("Cliente 1 Cliente 2"))) << planes.first().toStdString();
}

TEST_F(PreviewWindowTest, APortraitReportGetsPortraitBackAfterThePrinterSetUp)
{
    EscriuClients(Clients(3));
    // The orientation is fixed to portrait in the definition itself, which is what has to win over
    // the user's choice later.
    EscriuLlibreria(Definicio([](TInforme& i) { i.Orientacion = TOrientacion::toForzarVertical; }));
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    bool dialeg = false;
    // Zero is neither the expected 1 nor a value the test accepts, so a configuration that was not
    // read shows up as a failure.
    quint8 orientacio = 0;
    Previsualitza(
        [&](TFPreview& p) {
            ResponModal("TM72ConfigImpressoraF", [&](QWidget* parDialeg) {
                // The dialog takes its captions and place from a zero timer of its own: the user
                // answers after that.
                QTimer::singleShot(0, parDialeg, [&, parDialeg] {
                    // parDialeg is captured by copy because the outer lambda has returned when the
                    // timer fires. The locals taken by reference are still there, since the click
                    // on Config has not returned yet.
                    auto* finestra = qobject_cast<TM72ConfigImpressoraF*>(parDialeg);
                    ASSERT_NE(finestra, nullptr);
                    dialeg = true;
                    // The user chooses landscape.
                    finestra->GrupOrientacio->button(1)->click();
                    CapturaFinestra(finestra, QStringLiteral("TFPreview_configuracio"));
                    finestra->Botons->button(QDialogButtonBox::Ok)->click();
                });
            });
            // A disabled button ignores click(), so it is enabled by hand to reach the dialog
            // whatever the state of the preview.
            p.Config->setEnabled(true);
            p.Config->click();
            orientacio = ConfiguracioImpressoraM61().Orientacio;
        },
        &impressora);
    // The assertion within the timer only leaves its lambda, so this one stops the test when the
    // dialog was not answered.
    ASSERT_TRUE(dialeg);
    // The report's fixed orientation wins over the choice, in the configuration and the printer.
    EXPECT_EQ(orientacio, 1);
    EXPECT_FALSE(impressora.Apaisada());
}

TEST_F(PreviewWindowTest, LandscapeChosenInThePrinterSetUpIsHowTheReportPrints)
{
    EscriuClients(Clients(3));
    // Unlike the test before, the definition fixes no orientation, so the choice made in the
    // dialog must hold up to the printed page.
    EscriuLlibreria(Definicio());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("apaisat.pdf"));
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    impressora.PosaFitxerPDF(pdf);
    bool configurada = false, impresa = false;
    Previsualitza(
        [&](TFPreview& p) {
            ResponModal("TM72ConfigImpressoraF", [&](QWidget* parDialeg) {
                QTimer::singleShot(0, parDialeg, [&, parDialeg] {
                    auto* finestra = qobject_cast<TM72ConfigImpressoraF*>(parDialeg);
                    ASSERT_NE(finestra, nullptr);
                    configurada = true;
                    finestra->GrupOrientacio->button(1)->click();
                    finestra->Botons->button(QDialogButtonBox::Ok)->click();
                });
            });
            p.Config->setEnabled(true);
            p.Config->click();
            // The second answer is registered once the set-up dialog has closed. The two dialogs
            // therefore come one after the other, first configuration and then printing.
            ResponModal("QPrintDialog", [&](QWidget* parModal) {
                impresa = true;
                static_cast<QDialog*>(parModal)->accept();
            });
            p.Imprimir->click();
            QApplication::processEvents();
        },
        &impressora);
    ASSERT_TRUE(configurada);
    ASSERT_TRUE(impresa);
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_GE(document.pageCount(), 1);
    const QSizeF full = document.pagePointSize(0);
    // The page size in points is compared by shape only, so the test does not depend on the exact
    // paper.
    EXPECT_GT(full.width(), full.height());
}

TEST_F(PreviewWindowTest, TheWindowsKeysReachTheLastPageTheRuledPaperTheCaptionAndTheDesignerMode)
{
    EscriuClients(Clients(35));
    EscriuLlibreria(Definicio());
    // ProgramadorDesactivat starts at 9, a value the mode does not take in this test, so a check
    // that was not reached cannot look like a real result.
    struct Vist {
        int Darrera = 0, Primera = 0;
        quint8 Pautat = 0;
        QString Glif, Titol;
        quint8 Programador = 0, ProgramadorDesactivat = 9;
        bool PlusNoEscrit = false;
        double ZoomMes = 0;
    } vist;
    // The designer mode is global and outlasts the window. It is set to 0 here for a known start
    // and again at the end for the tests that follow.
    ModeProgramador = 0;
    Previsualitza([&](TFPreview& p) {
        // Control with Page Down goes straight to the last page, and with Page Up back to the
        // first. The later check of the page box text relies on being on page 1 again.
        Tecla(p.Edit1, Qt::Key_PageDown, Qt::ControlModifier);
        vist.Darrera = p.FPlanaActual;
        Tecla(p.Edit1, Qt::Key_PageUp, Qt::ControlModifier);
        vist.Primera = p.FPlanaActual;
        Tecla(p.Edit1, Qt::Key_F6);
        vist.Pautat = p.Informe()->ModePautat;
        vist.Glif = p.BotoPautat->property("Glyph").toString();
        // The text is set just before the key, which puts it in the window title; the test
        // compares the two.
        p.TextIdentitat = QStringLiteral("TXLRU.DBF - CLIENTES");
        Tecla(p.Edit1, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        vist.Titol = p.windowTitle();
        Tecla(p.Edit1, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        vist.Programador = ModeProgramador;
        // With permission withdrawn the same key must have no effect, so the mode stays at the 1
        // set by the first press.
        p.PermetModeProgramador = false;
        Tecla(p.Edit1, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        vist.ProgramadorDesactivat = ModeProgramador;
        // "+" zooms in (only the search box and the questions keep it); the page box does not get it.
        const double zoom = p.Zoom;
        // The zoom is measured as a difference, so the check holds whatever zoom the preview
        // opened with: one press adds 10.
        QTest::keyClicks(p.Edit1, QStringLiteral("+"));
        vist.PlusNoEscrit = p.Edit1->text() == QLatin1String("1");
        vist.ZoomMes = p.Zoom - zoom;
    });
    EXPECT_GE(vist.Darrera, 3);
    EXPECT_EQ(vist.Primera, 1);
    EXPECT_EQ(vist.Pautat, 1);
    EXPECT_EQ(vist.Glif, QStringLiteral("BOTOPAUTAT"));
    EXPECT_EQ(vist.Titol, QStringLiteral("TXLRU.DBF - CLIENTES"));
    EXPECT_EQ(vist.Programador, 1);
    EXPECT_EQ(vist.ProgramadorDesactivat, 1);
    EXPECT_TRUE(vist.PlusNoEscrit);
    EXPECT_EQ(vist.ZoomMes, 10);
    ModeProgramador = 0;
}

TEST_F(PreviewWindowTest, ALandscapeReportOpensFittedToTheWidth)
{
    EscriuClients(Clients(3));
    EscriuLlibreria(Definicio([](TInforme& i) { i.Orientacion = TOrientacion::toForzarApaisada; }));
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    // The printer has to start in portrait. Otherwise a landscape page could come from the printer
    // and not from the report.
    ASSERT_FALSE(impressora.Apaisada());
    // It starts as the mode a portrait page opens with, so the check fails if the preview did not
    // choose the width.
    tAlgorismeZoom mode = taz_Cap;
    QSize plana;
    Previsualitza(
        [&](TFPreview& p) {
            mode = p.AlgorismeZoom;
            plana = p.TamanyPlana;
            Captura(p, QStringLiteral("TFPreview_apaisat"));
        },
        &impressora);
    // The page shape is asserted before the zoom mode, so a failure tells a wrong page size apart
    // from a wrong choice of zoom.
    ASSERT_GT(plana.width(), plana.height()) << "the runner gave the preview a portrait page";
    EXPECT_EQ(mode, taz_Horitzontal);
}

TEST_F(PreviewWindowTest, TheStripShowsThePagesProducedAndAClickOnOneShowsIt)
{
    EscriuClients(Clients(35));
    EscriuLlibreria(Definicio());
    int titolPlanes = 0, clicada = 0, marcX = 0;
    bool marc = false;
    Previsualitza([&](TFPreview& p) {
        p.BotoThumbsClick();
        // The thread renders the rest of the report behind the strip.
        QTRY_VERIFY_WITH_TIMEOUT(p.InformeComplet() && !p.ThreadEnMarxa(), 20000);
        // Events the page thread has queued are handled before the strip is redrawn, so the
        // caption and the thumbnails cover the finished report.
        QApplication::processEvents();
        p.DibuixaMiniatures(true);
        titolPlanes = p.Cache->UltimaPagina();
        // The caption is built from the language file's text 353 and the number of pages in the
        // cache, so the test does not depend on the wording.
        EXPECT_EQ(p.ThumbsTitol->text(), p.Text(353) + QString::number(titolPlanes));
        // The page under the second slot.
        const QSize thumb = p.DonaMidaMiniatura();
        // The point lies one thumbnail height plus 60 pixels down. With a height of 100 that is y
        // = 160, past the first page and its gap and a little inside the second.
        QTest::mouseRelease(p.ThumbsImage, Qt::LeftButton, {}, QPoint(40, 20 + thumb.height() + 30 + 10));
        clicada = p.FPlanaActual;
        marc = p.MarcEnfocThumb->isVisible();
        marcX = p.MarcEnfocThumb->x();
        Captura(p, QStringLiteral("TFPreview_miniatures_plana2"));
    });
    EXPECT_GE(titolPlanes, 3);
    EXPECT_EQ(clicada, 2);
    EXPECT_TRUE(marc);
    EXPECT_EQ(marcX, 18);
}

TEST_F(PreviewWindowTest, SearchFindsNumbersWithAndWithoutPointsAndSaysWhenThereAreNoMore)
{
    // Three forms of the number go into the first three rows and the other names hold no 1234. The
    // matches are therefore known in number and order.
    QStringList noms = Clients(25);
    noms[0] = QStringLiteral("Importe 1.234");
    noms[1] = QStringLiteral("Total 1234");
    noms[2] = QStringLiteral("Suma 12.345.678");
    EscriuClients(noms);
    EscriuLlibreria(Definicio());
    struct Vist {
        int Primera = 0, Segona = 0, Tercera = 0, Remarcats = 0, Numeric = 0;
        QString AlFinal;
        bool SegAlFinal = true;
    } vist;
    Previsualitza([&](TFPreview& p) {
        // The answer waits for the message of the fourth search. The three searches before it
        // succeed and open no dialog.
        LlegeixMissatge(vist.AlFinal);
        Tecla(p.Edit1, Qt::Key_F3);
        EXPECT_TRUE(p.PanelBuscar->isVisible());
        // The points are ignored when numbers are compared, so "1.234" matches both 1.234 and
        // 1234.
        QTest::keyClicks(p.EditBusca, QStringLiteral("1.234"));
        Tecla(p.EditBusca, Qt::Key_Return);
        vist.Primera = p.Meta->NumCoincidenciaARemarcar;
        // The match must be painted on the page bitmap too, not just counted. More than 20 pixels
        // is a loose limit that does not depend on the exact size of the mark.
        vist.Remarcats = PixelsRemarcats(p.Bitmap);
        Captura(p, QStringLiteral("TFPreview_cerca"));
        // In these calls 2 asks for the next match, while 0 starts a new search, as done below for
        // the second text.
        p.Busca(2);
        vist.Segona = p.Meta->NumCoincidenciaARemarcar;
        // 12.345.678 holds 1234 too; no fourth one anywhere in the report.
        p.Busca(2);
        vist.Tercera = p.Meta->NumCoincidenciaARemarcar;
        // There is no fourth match, so this call brings up the message read into AlFinal and
        // leaves the next button off.
        p.Busca(2);
        vist.SegAlFinal = p.BotoBuscaSeg->isEnabled();
        // 5678 is found inside 12.345.678.
        p.EditBusca->setText(QStringLiteral("5678"));
        // Without its points the third name is 12345678, which ends in 5678. The count starts
        // again at 1 because this is a new search.
        p.Busca(0);
        vist.Numeric = p.Meta->NumCoincidenciaARemarcar;
    });
    EXPECT_EQ(vist.Primera, 1);
    EXPECT_GT(vist.Remarcats, 20);
    EXPECT_EQ(vist.Segona, 2);
    EXPECT_EQ(vist.Tercera, 3);
    EXPECT_EQ(vist.AlFinal, QStringLiteral("No hay más coincidencias en esa dirección."));
    EXPECT_FALSE(vist.SegAlFinal);
    EXPECT_EQ(vist.Numeric, 1);
}

TEST_F(PreviewWindowTest, ATextFoundNowhereIsToldInTheMessageDialog)
{
    // The names all begin with "Cliente", so the text searched for below cannot occur in the
    // report.
    EscriuClients(Clients(12));
    EscriuLlibreria(Definicio());
    QString titol, text;
    Previsualitza([&](TFPreview& p) {
        Tecla(p.Edit1, Qt::Key_F3);
        QTest::keyClicks(p.EditBusca, QStringLiteral("Proveedor"));
        // The dialog is read here and not through LlegeixMissatge because its title is needed as
        // well. It is registered before Return, which starts the search and waits for the message.
        ResponModal("TStdDialog", [&](QWidget* parModal) {
            titol = parModal->windowTitle();
            for (QWidget* w : parModal->findChildren<QWidget*>())
                if (auto* label = qobject_cast<QLabel*>(w))
                    text += label->text();
                else if (auto* caixa = qobject_cast<QTextEdit*>(w))
                    text += caixa->toPlainText();
            CapturaFinestra(parModal, QStringLiteral("TFPreview_cerca_351"));
            QTest::keyClick(parModal, Qt::Key_Return);
        });
        Tecla(p.EditBusca, Qt::Key_Return);
    });
    EXPECT_EQ(titol, QString::fromUtf8("Búsqueda"));
    EXPECT_TRUE(text.contains(QStringLiteral("No se ha encontrado el texto buscado."))) << text.toStdString();
}

TEST_F(PreviewWindowTest, WithThePageCacheOffTheSearchSaysSoAndTheStripIsUnavailable)
{
    EscriuClients(Clients(5));
    EscriuLlibreria(Definicio());
    // The probe reports the same small amount of free space for any path. It has to be in place
    // before the preview runs, as the cache is then left off; TearDown takes it out.
    PosaEspaiLliureTemporal([](const QString&) { return 1000.0; });
    QString missatge;
    bool thumbs = true;
    Previsualitza([&](TFPreview& p) {
        LlegeixMissatge(missatge);
        thumbs = p.BotoThumbs->isEnabled();
        // The text is set directly and the search called without opening its panel, so the message
        // checked is that of the search itself.
        p.EditBusca->setText(QStringLiteral("Cliente"));
        p.Busca(0);
    });
    EXPECT_FALSE(thumbs);
    EXPECT_EQ(missatge, QStringLiteral("La búsqueda no está disponible: la caché de páginas está desactivada por falta de "
                                       "espacio en disco."));
}

TEST_F(PreviewWindowTest, QuestionsOnPagesOneAndThreeEnterGoesThroughPageTwo)
{
    // With about ten rows a page, row 1 falls on page 1 and row 25 on page 3, and page 2 has no
    // question. Enter must therefore pass over a whole page.
    EscriuClients(Clients(35), {1, 25});
    EscriuLlibreria(Definicio());
    struct Vist {
        int PreguntesPlana1 = 0, PlanaDespresEnter = 0, PreguntaEnfocada = -1;
        QString Resposta, DataInvalida;
        int FontA10 = 0;
        QColor Fons;
        TM61TipusEdit Tipus = TM61TipusEdit::tCaracter;
    } vist;
    Previsualitza([&](TFPreview& p) {
        QApplication::processEvents();
        const QList<tPreguntaFormulaAntiga*> preguntes = p.Preguntes();
        vist.PreguntesPlana1 = int(preguntes.size());
        ASSERT_EQ(preguntes.size(), 1);
        tPreguntaFormulaAntiga* primera = preguntes.first();
        vist.Tipus = primera->EditTipus();
        vist.Fons = primera->palette().color(QPalette::Base);
        primera->setFocus();
        // Only the digits are typed. The answer is kept with its separators, so 311224 is stored
        // as 31/12/24 under the number of the question.
        QTest::keyClicks(primera, QStringLiteral("311224"));
        vist.Resposta = p.Informe()->RespostesPreguntes.value(primera->IDPreg);
        Captura(p, QStringLiteral("TFPreview_pregunta"));
        Tecla(primera, Qt::Key_Return);
        QApplication::processEvents();
        vist.PlanaDespresEnter = p.FPlanaActual;
        // If the focus is not in a question the cast gives null and -1 is recorded, so the check
        // on the number fails without a crash.
        auto* enfocada = qobject_cast<tPreguntaFormulaAntiga*>(QApplication::focusWidget());
        vist.PreguntaEnfocada = enfocada ? enfocada->IDPreg : -1;
        // A date that does not exist is cleared when the question is left.
        if (enfocada) {
            enfocada->selectAll();
            // 31 February fits the form of a date but does not exist. It is checked when the focus
            // moves to the page box, so the text is read after that.
            QTest::keyClicks(enfocada, QStringLiteral("310224"));
            p.Edit1->setFocus();
            vist.DataInvalida = enfocada->text();
        }
        // At 10 % a font of size 8 becomes size 1.
        while (p.FerPetit->isEnabled())
            p.FerPetitClick();
        // The questions are asked for again after the zoom, and the pointers from the earlier list
        // are not used.
        const QList<tPreguntaFormulaAntiga*> petites = p.Preguntes();
        if (!petites.isEmpty())
            vist.FontA10 = petites.first()->font().pointSize();
    });
    EXPECT_EQ(vist.PreguntesPlana1, 1);
    EXPECT_EQ(vist.Tipus, TM61TipusEdit::tData);
    EXPECT_EQ(vist.Fons, QColor(234, 237, 251));
    EXPECT_EQ(vist.Resposta, QStringLiteral("31/12/24"));
    EXPECT_EQ(vist.PlanaDespresEnter, 3);
    // The second question has number 1 although it is on row 25, so the numbers count questions
    // and not rows.
    EXPECT_EQ(vist.PreguntaEnfocada, 1);
    EXPECT_TRUE(vist.DataInvalida.isEmpty()) << vist.DataInvalida.toStdString();
    EXPECT_EQ(vist.FontA10, 1);
}

TEST_F(PreviewWindowTest, InTheConverterTheHintButtonIsOffAndWithoutAHookTheHintModeShowsNothing)
{
    EscriuClients(Clients(3));
    EscriuLlibreria(Definicio());
    // Both results start with values that differ from the expected ones, true and "no", so the
    // answer must really have changed them.
    bool hint = true;
    QString html = QStringLiteral("no");
    Previsualitza([&](TFPreview& p) {
        hint = p.BotoHint->isEnabled();
        // The mode is switched on by hand because the button that would do so is off here.
        ModeHintPreview = true;
        QTest::mouseMove(p.Imatge, QPoint(200, 120));
        // The search for a hint takes a screen position, so the point on the page image is
        // converted to global coordinates.
        p.BuclePreviewBuscaDadesHintFormula(p.Imatge->mapToGlobal(QPoint(200, 120)));
        html = p.HintActual;
        // A left click without a hint does not close the window.
        QTest::mouseClick(p.Imatge, Qt::LeftButton, {}, QPoint(200, 120));
        EXPECT_TRUE(p.isVisible());
    });
    EXPECT_FALSE(hint);
    EXPECT_TRUE(html.isEmpty());
}

TEST_F(PreviewWindowTest, AFieldHintIsEscapedAndALeftClickOnItAnswersEight)
{
    // The embedding program's two hooks (the converter installs none): the name field of every
    // row is a hint area of table slot 5, the hint lists two titles.
    EscriuClients(Clients(3));
    EscriuLlibreria(Definicio());
    M61GLOB->CodiModulFitxers.clear();
    // Returning false means the formula gets no hint area, so only the name field of the rows has
    // one. The table and key given here are what the content hook receives later.
    DonaAreaHintPreview = [](const TFormula& parFormula, int& parTaula, QString& parClau) {
        if (parFormula.Name != QLatin1String("Item1"))
            return false;
        parTaula = 5;
        parClau = QStringLiteral("CLAU");
        return true;
    };
    // The lists run in parallel: name, title and description at the same index belong to one
    // field. The texts hold "<" and "&" on purpose, to see how they are written into the HTML.
    DonaContingutHintPreview = [](int parTaula, const QString& parClau, int& parTaulaHint, quint32& parColor,
                                  QStringList& parNoms, QStringList& parDescripcions, QStringList& parTitols,
                                  int& parImatge, QString& parCapcalera, QString& parClauHint) {
        parTaulaHint = parTaula;
        parClauHint = parClau;
        parColor = 0xE1FFFF;
        parNoms = QStringList{QStringLiteral("NOMBRE"), QStringLiteral("SALDO")};
        parTitols = QStringList{QStringLiteral("Nombre <cliente>"), QStringLiteral("Saldo")};
        parDescripcions = QStringList{QStringLiteral("A & B"), QString()};
        parImatge = 0;
        parCapcalera = QStringLiteral("Cliente <1>");
        return true;
    };
    QString html;
    bool hintActiu = false;
    const int resultat = Previsualitza([&](TFPreview& p) {
        hintActiu = p.BotoHint->isEnabled();
        // The button works as a switch and the mode is global, so it is pressed only when the mode
        // is off.
        if (!ModeHintPreview)
            p.BotoHintClick();
        // The areas are recorded while the page is produced, so the hook must be set before the
        // run. Without an area, first() below would have nothing to return.
        ASSERT_FALSE(p.AreesPlanaMostrada.isEmpty()) << "the report recorded no hint area";
        const QPoint centre = p.AreesPlanaMostrada.first().Marc.center();
        // The area is kept in page units at 100 %, so its centre is scaled by the zoom: x = 200 at
        // 150 % becomes 300 on the image.
        const QPoint punt(int(centre.x() * p.Zoom / 100), int(centre.y() * p.Zoom / 100) - 4);
        p.BuclePreviewBuscaDadesHintFormula(p.Imatge->mapToGlobal(punt));
        html = p.HintActual;
        // The hint is a window of its own over the preview.
        QApplication::processEvents();
        CapturaTotesLesFinestres(QStringLiteral("TFPreview_hint"));
        // The click must fall on the same point the hint was looked up for. It closes the preview
        // with result 8, so no Escape follows.
        QTest::mouseClick(p.Imatge, Qt::LeftButton, {}, punt);
    });
    EXPECT_TRUE(hintActiu);
    EXPECT_EQ(resultat, 8);
    EXPECT_TRUE(html.startsWith(QStringLiteral("+*<html>")));
    // Only the opening bracket is replaced, so the closing one stays as it is in the expected
    // text.
    EXPECT_TRUE(html.contains(QStringLiteral("Nombre &lt;cliente>")));
    // The ampersand becomes a space, and with the two around it that makes three spaces between A
    // and B.
    EXPECT_TRUE(html.contains(QStringLiteral("A   B"))) << html.toStdString();
    // The heading is the record's text too: escaped like the rows.
    EXPECT_TRUE(html.contains(QStringLiteral("Cliente &lt;1>"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<1>")));
}

TEST_F(PreviewWindowTest, ARightClickOnAFieldHintOpensTheChooserWhichWritesTheTablesHintFile)
{
    EscriuClients(Clients(3));
    EscriuLlibreria(Definicio());
    M61GLOB->CodiModulFitxers.clear();
    // A free slot of the table list for the clients (their fields, no captions of their own).
    int slot = -1;
    // A slot counts as free when its name is empty. The search starts at 40 and stops at the first
    // one found.
    for (int i = 40; i < kNombreFitxers && slot < 0; ++i)
        if (M61GLOB->Fitxers[size_t(i)].Nom.isEmpty())
            slot = i;
    ASSERT_GE(slot, 0);
    // This is a reference into the global table list, so what is filled in here must be emptied
    // again at the end of the test.
    M61DefFitx& definicio = M61GLOB->Fitxers[size_t(slot)];
    definicio.Nom = QStringLiteral("PRVCLI");
    definicio.Camps = std::make_unique<TCampoDefs>();
    definicio.Camps->Afegeix(QStringLiteral("NOMBRE"), 30, 0, 0, 2);
    definicio.Camps->Afegeix(QStringLiteral("PREG"), 1, 0, 0, 2);
    definicio.Camps->Afegeix(QStringLiteral("CLAVE"), 10, 0, 0, 2);
    // The slot is captured by value, so the hook does not depend on the test's local variable
    // while it stays installed. TearDown removes it.
    DonaAreaHintPreview = [slot](const TFormula& parFormula, int& parTaula, QString& parClau) {
        parTaula = slot;
        parClau = QStringLiteral("1");
        return parFormula.Name == QLatin1String("Item1");
    };
    DonaContingutHintPreview = [](int parTaula, const QString& parClau, int& parTaulaHint, quint32& parColor,
                                  QStringList& parNoms, QStringList& parDescripcions, QStringList& parTitols,
                                  int& parImatge, QString& parCapcalera, QString& parClauHint) {
        parTaulaHint = parTaula;
        parClauHint = parClau;
        parColor = 0xFFFFFF;
        parNoms = QStringList{QStringLiteral("NOMBRE"), QStringLiteral("PREG")};
        parTitols = parNoms;
        parDescripcions = QStringList{QStringLiteral("Cliente 1"), QStringLiteral("No")};
        parImatge = 0;
        parCapcalera.clear();
        return true;
    };
    QStringList presentats, disponibles, ambDeixat;
    QString fitxer;
    Previsualitza([&](TFPreview& p) {
        if (!ModeHintPreview)
            p.BotoHintClick();
        ASSERT_FALSE(p.AreesPlanaMostrada.isEmpty()) << "the report recorded no hint area";
        const QPoint centre = p.AreesPlanaMostrada.first().Marc.center();
        const QPoint punt(int(centre.x() * p.Zoom / 100), int(centre.y() * p.Zoom / 100) - 4);
        p.BuclePreviewBuscaDadesHintFormula(p.Imatge->mapToGlobal(punt));
        // The path is asked for while the preview is open, and is kept so the file can be read and
        // deleted after the run.
        fitxer = p.FitxerHintTaula(slot, 0);
        // The chooser opens from within the right click, which returns once the chooser is closed,
        // so its answer is registered beforehand.
        ResponModal("TM61PRWHCF", [&](QWidget* parModal) {
            auto* tria = static_cast<TM61PRWHCF*>(parModal);
            // Row 0 holds the headings, so the fields start at row 1, with the name in column 1.
            for (int fila = 1; fila < tria->Disponibles->RowCount(); ++fila)
                disponibles << tria->Disponibles->Cells(1, fila);
            presentats = tria->CampsPresentats();
            CapturaFinestra(tria, QStringLiteral("TM61PRWHCF"));
            // CLAVE dropped on the first row goes in there; the state row then goes.
            tria->InsereixCampsA(1, 3, 3);
            ambDeixat = tria->CampsPresentats();
            // After the insertion PREG is on row 3. Deleting that row leaves CLAVE and NOMBRE,
            // which are written to the file in this order when OK is pressed.
            tria->Presentados->VesACella(0, 3);
            tria->Presentados->setFocus();
            tria->BotoDELClick();
            tria->BotoOKClick();
        });
        QTest::mouseClick(p.Imatge, Qt::RightButton, {}, punt);
    });
    EXPECT_EQ(disponibles, (QStringList{QStringLiteral("NOMBRE"), QStringLiteral("PREG"), QStringLiteral("CLAVE")}));
    EXPECT_EQ(presentats, (QStringList{QStringLiteral("NOMBRE"), QStringLiteral("PREG")}));
    EXPECT_EQ(ambDeixat, (QStringList{QStringLiteral("CLAVE"), QStringLiteral("NOMBRE"), QStringLiteral("PREG")}));
    QString camps;
    ASSERT_TRUE(LlegeixCampsHint(fitxer, camps)) << fitxer.toStdString();
    EXPECT_EQ(camps, QStringLiteral("CLAVE;NOMBRE"));
    // The file is deleted so that a later run starts with the fields the hook gives and not with
    // this choice.
    EsborraFitxer(fitxer, false);
    // An empty name marks the slot as free again, so the global list is left as the test found it.
    definicio.Nom.clear();
    definicio.Camps.reset();
}

}  // namespace
