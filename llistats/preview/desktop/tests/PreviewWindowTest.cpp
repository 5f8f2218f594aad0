// The preview window on a list of companies read from embedded Firebird and from MariaDB.

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "EditRules.h"
#include "FakePrinterService.h"
#include "FirebirdFixture.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Preview.Widgets.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.GLOB.h"
#include "MainWindowMessages.h"
#include "MariaDbFixture.h"
#include "OperationProgressWindow.h"
#include "PreviewInstall.h"
#include "Printers.h"
#include "TextItems.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// SetUp inserts 2 * cPlanes = 80 rows and CreaDocument lays out two a page, so changing this
// number also moves the last page's expected texts, "79" and "80".
constexpr int cPlanes = 40;

// Equal red, green and blue mean a grey, black and white included. Alpha is not looked at.
bool esGris(QRgb p)
{
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

// Returns the page's texts in the order they were recorded. Each company gives its number and then
// its name, so page 1 reads 1, Empresa 1, 2, Empresa 2. Lines and other records are left out.
QStringList textosPagina(const tM72Metafile& parMeta)
{
    QStringList textos;
    for (const tLLDrawRecord& r : parMeta.Registres)
        if (r.Type == tLLDrawRecord::Text)
            textos << r.Texte;
    return textos;
}

// Every test runs once per engine and follows the same order: a document is built, Obre starts its
// run and creates the window, and Mostra drives it inside the modal loop. The expectations on
// collected values come after the loop, when the window has closed.
class PreviewWindowTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        const QString taula = QStringLiteral(
            "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40), E_FECHA DATE);\r\n");
        QString files;
        // Row i lands on page (i + 1) / 2, so row 5 is on page 3 and row 13 on page 7. Row 5 holds
        // the searched word twice, once in plain letters and once in accented capitals, so a
        // search for "lopez" has to ignore case and accents to find both. The search test depends
        // on these positions.
        for (int i = 1; i <= 2 * cPlanes; ++i) {
            QString nom = QStringLiteral("Empresa %1").arg(i);
            if (i == 5)
                nom = QStringLiteral("Gestoria Lopez y LÓPEZ");  // page 3, twice
            if (i == 13)
                nom = QStringLiteral("Lopez SL");  // page 7
            files += QStringLiteral("INSERT INTO TXEMP VALUES (%1, '%2', NULL);\r\n").arg(i).arg(nom);
        }
        // Both branches leave connexio pointing at a new database with an empty TXEMP table; only
        // the parameters and the CREATE DATABASE statement differ. The rows follow in one script
        // common to both.
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("P"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix() +
                                   QStringLiteral("P` DEFAULT CHARACTER SET utf8;\r\n") + taula);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("P.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("P.GDB") +
                                   QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taula);
        }
        connexio.ExecuteScript(files);
        connexio.Connect();
        glob = std::make_unique<tM72GLOB>(QStringList{});
        InstallaTraduccioEscriptori();
        // The texts are opened through glob's language object, so glob has to exist by now.
        glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
        servei = std::make_shared<ServeiFals>();
        impressora = std::make_unique<tM72Printer>(servei);
        impressora->ActivaImpressora(QStringLiteral("Color planta 2"));
        impressora->ActivaColor(true);
        // The services are shared by the whole process. Installing an empty set drops whatever an
        // earlier test left there, and also sets the handler that the hint test calls.
        InstallaFinestraPreview({});
    }

    // The window goes before the document, because it was given a raw pointer to it. The hooks are
    // global and some hold references to a test's local variables, so they are emptied before the
    // next test. The last line takes back the free space figure that the test without cache
    // replaces.
    void TearDown() override
    {
        finestra.reset();
        document.reset();
        OnHintAPreviewBuscaDades = {};
        OnHintAPreviewObreRegistre = {};
        OnHintPreviewFormula = {};
        PosaEspaiLliureTemporal({});
    }

    // Two companies a page: 40 pages.
    void CreaDocument(const QString& parWhere = QString(), bool parApaisat = false)
    {
        document = std::make_unique<tLLDocument>();
        auto* informe = new tLLInforme(document.get());
        // parWhere carries no trailing space, as the ORDER BY text begins with its own; an empty
        // one works too. The order is fixed because the tests expect given companies on given
        // pages.
        informe->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP ") + parWhere + QStringLiteral(" ORDER BY E_NUMERO");
        informe->Papel.Tipo = tLLTP_DINA4;
        if (parApaisat)
            informe->Papel.OrientacionInforme = tLLTO_Apaisado;
        tLLBanda* banda = informe->Bandas()->fGetBanda(0);
        // A portrait A4 page is 29.7 cm high: two bands of 13 cm take 26 and a third would need
        // 39. In landscape the height is 21 cm: two of 9 cm take 18 and a third would need 27.
        // Either way there are two companies a page.
        banda->HeightCm = parApaisat ? 9 : 13;
        auto* numero = new tLLFormula(banda);
        numero->Formula = QStringLiteral("E_NUMERO");
        numero->TipoCampo = tLLtcpNumerico;
        numero->WidthCm = 2;
        numero->HeightCm = 0.5;
        auto* nom = new tLLFormula(banda);
        nom->Formula = QStringLiteral("E_NOMBRE");
        nom->LeftCm = 3;
        nom->WidthCm = 9;
        nom->HeightCm = 0.5;
        document->Opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), QStringLiteral("Empresas"));
        document->Opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("LISTA_TXEMP"));
    }

    // Needs a document already built. The printer is chosen first, since both the run and the
    // window take it as it is at that moment. The run is started for the preview before the window
    // receives the document. A failed start leaves only this function, without creating a new
    // window.
    void Obre(const QString& parImpressora = QStringLiteral("Color planta 2"))
    {
        impressora->ActivaImpressora(parImpressora);
        ASSERT_TRUE(document->InicialitzaImprimir(&connexio, document->Opcions, impressora.get(), tLLTDIPreview));
        finestra.reset(new TLLPreviewF(nullptr, servei));
        finestra->Impressora().CopiaCaracteristiques(*impressora);
        finestra->PosaDocument(document.get());
        finestra->resize(1000, 700);
        // Message numbers are collected in missatges instead of being shown, so no message box can
        // stop the test.
        finestra->MostraMissatge = [this](int parText) { missatges << parText; };
    }

    // Shows the window and runs parCos inside its modal loop; the window's result.
    int Mostra(std::function<void()> parCos)
    {
        // The answer is registered before the window is shown, because ShowModalInicial does not
        // return until the window closes. parCos runs from inside that loop. If it has closed the
        // window itself, the window is no longer visible and the extra click is skipped.
        ResponModal("TLLPreviewF", [this, parCos](QWidget*) {
            parCos();
            // A failed assertion left the body early: the window still has to close.
            if (finestra && finestra->isVisible())
                finestra->Cancelar->click();
        });
        return finestra->ShowModalInicial();
    }

    MariaDbCaseDatabases mysql;
    // Members are destroyed in reverse order of declaration, so the document, whose run was
    // started on this connection, goes before it.
    DbConnection connexio;
    std::unique_ptr<tM72GLOB> glob;
    std::shared_ptr<ServeiFals> servei;
    std::unique_ptr<tM72Printer> impressora;
    std::unique_ptr<tLLDocument> document;
    std::unique_ptr<TLLPreviewF> finestra;
    // Message numbers in order of arrival. Tests compare the whole list, so an unexpected extra
    // message fails them too.
    QList<int> missatges;
};

TEST_P(PreviewWindowTest, ADocumentWithoutPagesIsNotShown)
{
    // Company numbers start at 1, so the condition selects no rows and the document has no pages.
    // ShowModalInicial is called directly, without Mostra, because no modal loop is expected: it
    // returns 3 at once.
    CreaDocument(QStringLiteral("WHERE E_NUMERO < 0"));
    Obre();
    EXPECT_EQ(finestra->ShowModalInicial(), 3);
    EXPECT_FALSE(finestra->isVisible());
}

TEST_P(PreviewWindowTest, ResultsOfTheCommands)
{
    // Boto is the object name by which the button is looked up in the window, and Resultat is what
    // the modal loop has to return after a click on it.
    struct Cas {
        QString Boto;
        int Resultat;
    };
    // Does nothing when called: these cases check the window's result and not what the service
    // would do with the document.
    ServeisPreview().ExecutaDocument = [](tLLDocument*, tLLDestiDesDePreview, tM72Printer*) {};
    // "Definir" hands the document to the report designer, when there is one.
    ServeisPreview().PotDefinirLlistat = [] { return true; };
    for (const Cas& cas : {Cas{"Cancelar", 4}, Cas{"DefinirLlistat", 6}, Cas{"M72BotoF2", 13}, Cas{"Imprimir", 14}}) {
        CreaDocument();
        // Only the case with result 14 sets this option, which makes the Imprimir button show the
        // e-mail picture and return 14.
        if (cas.Resultat == 14)
            document->Opcions.fPosaValorOpcio(QStringLiteral("{PreviewTipoDocumento}"), QStringLiteral("1"));
        Obre();
        tM72TipusImatge imprimir = tCap;
        EXPECT_EQ(Mostra([this, cas, &imprimir] {
                      // The picture is read before the click, while the window is still open, and
                      // compared once the loop has ended.
                      imprimir = finestra->Imprimir->TipusImatge();
                      finestra->findChild<QToolButton*>(cas.Boto)->click();
                  }),
                  cas.Resultat)
            << cas.Boto.toStdString();
        // The e-mail document is sent, not printed: its button shows so.
        EXPECT_EQ(imprimir, cas.Resultat == 14 ? tBoto_FIN_eMail : tBoto_FIN_Impres);
        // Ends this run before the next turn replaces the document with a new one.
        document->FinalitzaImprimir();
    }
    ServeisPreview() = {};
    // F2 stays off while no sender is installed, and "Definir" while there is no designer.
    CreaDocument();
    Obre();
    bool f2 = true;
    bool definir = true;
    EXPECT_EQ(Mostra([this, &f2, &definir] {
                  f2 = finestra->M72BotoF2->isEnabled();
                  definir = finestra->DefinirLlistat->isEnabled();
                  // Escape has to give the same result as the Cancelar button, 4.
                  QTest::keyClick(finestra.get(), Qt::Key_Escape);
              }),
              4);
    EXPECT_FALSE(f2);
    EXPECT_FALSE(definir);
}

TEST_P(PreviewWindowTest, NavigationKeysAndTheLastPageUnderACancellableProgressWindow)
{
    CreaDocument();
    Obre();
    QStringList pagina2, pagina1, ultima;
    int planaCancelada = 0;
    bool totImpres = true;
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        CapturaFinestra(f, QStringLiteral("Pagina"));
        // The tool bar shows pictures, not captions, and fits a 1024-pixel screen.
        EXPECT_LE(f->minimumSizeHint().width(), 1024);
        EXPECT_LE(f->frameGeometry().width(), f->screen()->availableGeometry().width());
        EXPECT_FALSE(f->BotoBuscaAnt->icon().isNull());
        EXPECT_FALSE(f->BotoBuscaSeg->icon().isNull());
        // Only the tool bar's direct children are checked, so buttons nested inside another
        // control are left out. A tM72SpeedButton tells its picture through TipusImatge and a
        // plain tool button through its icon.
        for (QToolButton* boto : f->BarraEines->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            auto* speed = qobject_cast<tM72SpeedButton*>(boto);
            EXPECT_TRUE(speed ? speed->TipusImatge() != tCap : !boto->icon().isNull()) << boto->objectName().toStdString();
            EXPECT_EQ(boto->width(), 34) << boto->objectName().toStdString();
        }
        EXPECT_EQ(f->Cancelar->TeclaPintada(), tTecla_ESC);
        EXPECT_EQ(f->Imprimir->TipusImatge(), tBoto_FIN_Impres);
        // Restored from maximised, it takes the main window's place and size.
        QMainWindow principal;
        // The main window is local to this body, so glob has to forget it, by the call with
        // nullptr below, before the body ends and destroys it.
        principal.setGeometry(12, 20, 1000, 700);
        glob->PosaFormulariPrincipal(&principal);
        f->showMaximized();
        // Changes of window state arrive as events. They are processed here so that the geometry
        // read next is the new one.
        QApplication::processEvents();
        EXPECT_LE(f->frameGeometry().width(), f->screen()->geometry().width());
        CapturaFinestra(f, QStringLiteral("Maximitzada"));
        f->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(f->geometry(), principal.geometry());
        glob->PosaFormulariPrincipal(nullptr);
        f->resize(1000, 700);
        QApplication::processEvents();
        EXPECT_EQ(f->Zoom, 100);  // portrait
        EXPECT_FALSE(f->Primer->isEnabled());
        QTest::keyClick(f, Qt::Key_PageDown);
        EXPECT_EQ(f->FPlanaActual, 2);
        pagina2 = textosPagina(f->Meta);
        // Typed 0 shows page 1.
        f->EditNumPag->setText("0");
        QTest::keyClick(f->EditNumPag, Qt::Key_Return);
        EXPECT_EQ(f->FPlanaActual, 1);
        pagina1 = textosPagina(f->Meta);
        // The last page renders under a progress window; cancelled, the last printed stays.
        ResponModal("TM72OENPRF", [](QWidget* parProgres) { static_cast<TM72OENPRF*>(parProgres)->PolsatCancelar = true; });
        QTest::keyClick(f, Qt::Key_PageDown, Qt::ControlModifier);
        planaCancelada = f->FPlanaActual;
        // Rendering stopped early, so the document must not count as wholly printed. The page
        // shown, the page box and the document's own page number have to agree on where it
        // stopped.
        totImpres = document->EstaTotImpres();
        EXPECT_EQ(f->EditNumPag->text().toInt(), planaCancelada);
        EXPECT_EQ(planaCancelada, document->NumPlanaDocument());
        // Ultim again, to the end; beyond the end shows the last page.
        ResponModal("TM72OENPRF", [](QWidget*) {});
        f->Ultim->click();
        f->EditNumPag->setText("999");
        QTest::keyClick(f->EditNumPag, Qt::Key_Return);
        ultima = textosPagina(f->Meta);
        EXPECT_EQ(f->FPlanaActual, cPlanes);
        EXPECT_FALSE(f->SegPlana->isEnabled());
        EXPECT_FALSE(f->Ultim->isEnabled());
        // One step adds 10: from 100 to 110.
        QTest::keyClick(f, '+');
        EXPECT_EQ(f->Zoom, 110);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(pagina1, (QStringList{"1", "Empresa 1", "2", "Empresa 2"}));
    EXPECT_EQ(pagina2, (QStringList{"3", "Empresa 3", "4", "Empresa 4"}));
    EXPECT_EQ(ultima, (QStringList{"79", "Empresa 79", "80", "Empresa 80"}));
    // The exact page depends on when the cancellation is noticed, so only the limits are checked:
    // at least page 1 and before page 40.
    EXPECT_LT(planaCancelada, cPlanes);
    EXPECT_GE(planaCancelada, 1);
    EXPECT_FALSE(totImpres);
}

TEST_P(PreviewWindowTest, WithoutCacheGoingBackRendersThePageAgainAndSearchIsRefused)
{
    // Every path reports the same small amount of free space, and the window then works without
    // its page cache. It is set before the window is created.
    PosaEspaiLliureTemporal([](const QString&) { return 10.0; });
    CreaDocument();
    Obre();
    QStringList enrere;
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        EXPECT_FALSE(f->Cache->Activada());
        // Page 4 is shown first so that going back asks for a page already passed. With no cache
        // to read it from, page 3 has to be rendered again and still hold companies 5 and 6.
        f->VesAPlana(4);
        f->AntPlana->click();
        EXPECT_EQ(f->FPlanaActual, 3);
        enrere = textosPagina(f->Meta);
        EXPECT_FALSE(f->BotoThumbs->isEnabled());
        f->M72BotoF3->click();
        f->EditBusca->setText("Lopez");
        // Without a cache the search is refused with message 117, the only one expected in this
        // test.
        f->BotoBuscaSeg->click();
        f->Cancelar->click();
    });
    EXPECT_EQ(enrere, (QStringList{"5", "Gestoria Lopez y LÓPEZ", "6", "Empresa 6"}));
    EXPECT_EQ(missatges, (QList<int>{117}));
}

TEST_P(PreviewWindowTest, SearchWalksOccurrencesAndBlackAndWhiteGreysAllButTheHighlight)
{
    CreaDocument();
    Obre(QStringLiteral("Oficina laser"));
    // A search hit: the page shown and which occurrence on that page is highlighted, counted from
    // 1.
    struct Pas {
        int Plana;
        int Ocurrencia;
    };
    QList<Pas> passos;
    bool segDesactivat = false;
    QImage remarcada;
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        auto anota = [&] { passos << Pas{f->FPlanaActual, f->Meta.NumCoincidenciaARemarcar}; };
        QTest::keyClick(f, Qt::Key_F3);
        EXPECT_TRUE(f->PanelBuscar->isVisible());
        EXPECT_FALSE(f->BotoThumbs->isVisible());
        QTest::keyClicks(f->EditBusca, "lopez");
        // Return in the search box searches forward, as the button does. The hits then come as
        // page 3 first, page 3 second and page 7 first.
        QTest::keyClick(f->EditBusca, Qt::Key_Return);
        anota();
        // The picture is kept now, while the first hit is highlighted, since later steps show
        // other pages. Its pixels are examined after the window closes.
        remarcada = f->Bitmap;
        CapturaFinestra(f, QStringLiteral("Remarcat"));
        f->BotoBuscaSeg->click();
        anota();
        f->BotoBuscaSeg->click();
        anota();
        f->BotoBuscaSeg->click();  // nothing further: 120
        segDesactivat = !f->BotoBuscaSeg->isEnabled();
        // Going backwards from page 7 has to stop at the second occurrence on page 3, the nearest
        // one before it, and not at the first.
        f->BotoBuscaAnt->click();
        anota();
        QTest::keyClick(f, Qt::Key_F3);  // closed: no highlight
        EXPECT_EQ(f->Meta.NumCoincidenciaARemarcar, 0);
        EXPECT_TRUE(f->Meta.CadenaARemarcar.isEmpty());
        f->M72BotoF3->click();
        f->EditBusca->setText("   ");
        // Turned on by hand, so that the search for nothing but spaces is tried whatever state the
        // earlier failed search left the button in. It answers with message 119.
        f->BotoBuscaSeg->setEnabled(true);
        QTest::keyClick(f->EditBusca, Qt::Key_Return);
        f->Cancelar->click();
    });
    // Stops here if a hit is missing, since the lines below index all four entries.
    ASSERT_EQ(passos.size(), 4);
    EXPECT_EQ(passos[0].Plana, 3);
    EXPECT_EQ(passos[0].Ocurrencia, 1);
    EXPECT_EQ(passos[1].Plana, 3);
    EXPECT_EQ(passos[1].Ocurrencia, 2);
    EXPECT_EQ(passos[2].Plana, 7);
    EXPECT_EQ(passos[2].Ocurrencia, 1);
    EXPECT_EQ(passos[3].Plana, 3);
    EXPECT_EQ(passos[3].Ocurrencia, 2);
    EXPECT_TRUE(segDesactivat);
    EXPECT_EQ(missatges, (QList<int>{120, 119}));
    // Both flags are needed: a grey picture without any highlight would satisfy the second one
    // alone.
    bool hiHaRemarcat = false;
    bool totGris = true;
    for (int y = 0; y < remarcada.height(); ++y)
        for (int x = 0; x < remarcada.width(); ++x) {
            // Alpha is forced to 255 because qRgb builds opaque colours; otherwise equal colours
            // with different alpha would not match. Just the exact highlight colour is exempt from
            // being grey, so a shade between it and another colour makes totGris false.
            const QRgb p = remarcada.pixel(x, y) | 0xFF000000u;
            if (p == qRgb(51, 153, 254))
                hiHaRemarcat = true;
            else if (!esGris(p))
                totGris = false;
        }
    EXPECT_TRUE(hiHaRemarcat);
    EXPECT_TRUE(totGris);
}

TEST_P(PreviewWindowTest, ZoomLimitsAndLandscapeFitsTheWidth)
{
    CreaDocument();
    Obre();
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        // A step of 10 from 195 would give 205, so the zoom has to stop at 200 and the button turn
        // off. At 200 the page is exactly twice its natural width. Below, 15 less 10 would give 5,
        // and it stops at 10.
        f->AplicaZoom(taz_Cap, 195);
        f->FerGran->click();
        EXPECT_EQ(f->Zoom, 200);
        EXPECT_FALSE(f->FerGran->isEnabled());
        EXPECT_EQ(f->ConteImatge->width(), f->TamanyPlana.width() * 2);
        f->AplicaZoom(taz_Cap, 15);
        f->FerPetit->click();
        EXPECT_EQ(f->Zoom, 10);
        EXPECT_FALSE(f->FerPetit->isEnabled());
        // A page narrower than the box is centred, unless by 35 pixels or less.
        // Centred (to the pixel the scroll box rounds to).
        EXPECT_NEAR(f->ConteImatge->x(), OffsetPagina(f->Contenedor->viewport()->width(), f->ConteImatge->width()), 1);
        // Spare room of 35 pixels would leave 17 on each side when halved, so a greater offset
        // shows that this small page really was centred.
        EXPECT_GT(f->ConteImatge->x(), 17);
        f->Cancelar->click();
    });
    // The first run is ended before CreaDocument replaces its document with the landscape one.
    document->FinalitzaImprimir();
    CreaDocument(QString(), true);
    Obre();
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        // A landscape document opens fitted to the width, unlike the portrait one, which opens at
        // 100. TamanyPlana is already turned, so its width is the longer side.
        EXPECT_EQ(f->AlgorismeZoom, taz_Horitzontal);
        EXPECT_GT(f->TamanyPlana.width(), f->TamanyPlana.height());
        EXPECT_LE(f->ConteImatge->width(), f->Contenedor->width());
        EXPECT_NE(f->Zoom, 100);
        f->Cancelar->click();
    });
}

TEST_P(PreviewWindowTest, ThumbnailsGrowWhileTheThreadRenders)
{
    CreaDocument();
    Obre();
    // Pages whose placeholder was seen while the thread was working, each noted once in a row.
    QList<int> marcadors;
    int finals = -1;
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        f->BotoThumbs->click();
        EXPECT_TRUE(f->ThumbsPanel->isVisible());
        const QSize thumb = f->DonaMidaThumb();
        EXPECT_EQ(thumb.width(), f->ThumbsPanel->width() - 40);
        while (f->ThreadEnMarxa()) {
            // One pass at a time: the thread waits on the main thread after every page, so a
            // pass moves it on by at most a page and no placeholder state is skipped.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // Painted at once rather than left for a later event, so that PaginesDibuixades
            // describes the state after this pass.
            f->ThumbsImage->repaint();
            const QList<int>& d = f->ThumbsImage->PaginesDibuixades;
            // A negative last entry is a placeholder for the page of that number. For example, -4
            // adds 4 to the list, and further passes that still end in -4 add nothing.
            if (!d.isEmpty() && d.last() < 0 && (marcadors.isEmpty() || marcadors.last() != -d.last()))
                marcadors << -d.last();
        }
        // Painted once more after the thread has ended, so that the count comes from the finished
        // strip.
        f->ThumbsImage->repaint();
        finals = int(f->ThumbsImage->PaginesDibuixades.size());
        EXPECT_TRUE(f->ThumbsTitol->text().endsWith(QString::number(cPlanes)));
        EXPECT_EQ(f->Cache->UltimaPagina(), cPlanes);
        CapturaFinestra(f, QStringLiteral("Miniatures"));
        // Shift and the wheel move the strip by one thumbnail, wherever the pointer is; Alt
        // turns the wheel off; without Shift the page scrolls, not the strip.
        auto roda = [](QWidget* parSota, Qt::KeyboardModifiers parModificadors) {
            // An angle of -120 is one notch of an ordinary wheel, turned towards the user. The
            // event goes straight to the given widget, so the real pointer's position plays no
            // part.
            QWheelEvent roda(QPointF(5, 5), parSota->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                             Qt::NoButton, parModificadors, Qt::NoScrollPhase, false);
            QApplication::sendEvent(parSota, &roda);
        };
        // One thumbnail is 1000 units of the bar. With room for two, the step from 0 to 1000
        // cannot be mistaken for reaching the end.
        ASSERT_GE(f->ThumbsScrollBarV->maximum(), 2000);
        f->ThumbsScrollBarV->setValue(0);
        roda(f->Imatge, Qt::ShiftModifier);
        EXPECT_EQ(f->ThumbsScrollBarV->value(), 1000);
        roda(f->ThumbsImage, Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(f->ThumbsScrollBarV->value(), 1000);
        QScrollBar* vertical = f->Contenedor->verticalScrollBar();
        vertical->setValue(0);
        roda(f->ThumbsImage, Qt::NoModifier);
        EXPECT_EQ(f->ThumbsScrollBarV->value(), 1000);
        // The page moves by a single step, or less if its bar ends sooner. When the whole page
        // fits, the bar is hidden and its value stays 0.
        EXPECT_EQ(vertical->value(), vertical->isVisible() ? std::min(vertical->singleStep(), vertical->maximum()) : 0);
        f->ThumbsScrollBarV->setValue(f->ThumbsScrollBarV->maximum());
        // At the end of the strip a further notch must leave the bar where it is.
        roda(f->Imatge, Qt::ShiftModifier);
        EXPECT_EQ(f->ThumbsScrollBarV->value(), f->ThumbsScrollBarV->maximum());
        // Now cached: pages come from the cache.
        f->VesAPlana(30);
        EXPECT_EQ(f->FPlanaActual, 30);
        f->Cancelar->click();
    });
    ASSERT_FALSE(marcadors.isEmpty());
    // Placeholders may only move forward, as the thread renders the pages in order.
    EXPECT_TRUE(std::is_sorted(marcadors.begin(), marcadors.end()));
    EXPECT_GE(finals, 1);
}

TEST_P(PreviewWindowTest, AClickOnAFieldWithItsHintOpensTheRecord)
{
    // Decides for a printed field whether it has a hint. Just E_NUMERO is accepted, with table 7
    // and the field's value as key, so page 1 keeps two hint fields, one per company, and the name
    // fields give none.
    OnHintPreviewFormula = [](const QString& parFont, const QVariant& parValor, tLLAvaluador*, int& parTaula,
                              QString& parClau) {
        QString expressio = parFont;
        if (!tM72HintAPreview::EsExpressioHintAPreview({}, expressio) || expressio != QLatin1String("E_NUMERO"))
            return false;
        parTaula = 7;
        parClau = parValor.toString();
        return true;
    };
    OnHintAPreviewBuscaDades = [](int parTaula, const QString& parClau, tLLDadesHintAPreview& d) {
        d.Captions = {QStringLiteral("Empresa")};
        d.Valors = {QStringLiteral("Nº ") + parClau};
        // The title carries an image number after character 2. The hint has to show it as a
        // picture ahead of the text: "Empresas" with 12 becomes IMGLST:12.BMP followed by
        // Empresas.
        d.Titol = QStringLiteral("Empresas") + QChar(2) + QStringLiteral("12");
        d.TaulaObrir = parTaula;
        d.ClauObrir = parClau;
        return true;
    };
    QList<QPair<int, QString>> oberts;
    OnHintAPreviewObreRegistre = [&oberts](int t, const QString& c) { oberts << qMakePair(t, c); };
    CreaDocument();
    Obre();
    // Starts switched off, so that the click on BotoHint below is what turns it on.
    glob->HintAPreviewActiu = false;
    QString hint;
    const int resultat = Mostra([&] {
        TLLPreviewF* f = finestra.get();
        ASSERT_EQ(f->vLlistaCamps.size(), 2);
        f->BotoHint->click();
        ASSERT_TRUE(glob->HintAPreviewActiu);
        // The second hint field of page 1 is the number of company 2, which is why the key
        // expected further down is "2". The point lies just inside its rectangle.
        const QRect camp = f->vLlistaCamps.at(1).Marc;
        const QPoint punt(camp.left() + 2, camp.top() + 1);
        QMouseEvent moviment(QEvent::MouseMove, QPointF(punt), QPointF(f->Imatge->mapToGlobal(punt)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        // The hint is set while the move is handled, so it can be read straight after. It is read
        // before the click, since the click ends the modal loop.
        QApplication::sendEvent(f->Imatge, &moviment);
        hint = f->Imatge->toolTip();
        QTest::mouseClick(f->Imatge, Qt::LeftButton, {}, punt);
    });
    glob->HintAPreviewActiu = false;
    EXPECT_EQ(resultat, 12);
    EXPECT_TRUE(hint.startsWith(QStringLiteral("+*<html>")));
    EXPECT_TRUE(hint.contains(QStringLiteral("src=\"IMGLST:12.BMP\">&nbsp;&nbsp;Empresas")));
    // The window object outlives its loop and still holds the table and key of the field clicked,
    // which the handler needs later.
    EXPECT_EQ(finestra->LlistaCongeladaTaula, 7);
    EXPECT_EQ(finestra->LlistaCongeladaClau, "2");
    // The kept window answers 1131 through the main window.
    glob->PosaFinestraPreview(finestra.get());
    ASSERT_TRUE(OnObreLlistaCongeladaPreview);
    // Goes through the handler installed in SetUp, which casts the registered object back to the
    // preview window and passes its table and key to the hook above.
    OnObreLlistaCongeladaPreview(glob->FinestraPreview());
    EXPECT_EQ(oberts, (QList<QPair<int, QString>>{{7, "2"}}));
    // glob must not keep the window's pointer once TearDown destroys it.
    glob->PosaFinestraPreview(nullptr);
}


TEST_P(PreviewWindowTest, QuestionsTakeAnswersMoveWithEnterAndBackspaceAndGoToTheNextRun)
{
    document = std::make_unique<tLLDocument>();
    auto* informe = new tLLInforme(document.get());
    // Five companies at two a page give three pages: 1 and 2, 3 and 4, and 5 alone.
    informe->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE, E_FECHA FROM TXEMP WHERE E_NUMERO <= 5 ORDER BY E_NUMERO");
    informe->Papel.Tipo = tLLTP_DINA4;
    tLLBanda* banda = informe->Bandas()->fGetBanda(0);
    banda->HeightCm = 13;
    // The order of these entries is the order of the questions on the page: name 1, number 2, date
    // 3. The indexes used below rely on it.
    const struct {
        const char* Formula;
        tLLTipoCampoFormula Tipus;
        double Left;
    } camps[] = {{"E_NOMBRE", tLLtcpCaracter, 0}, {"E_NUMERO", tLLtcpNumerico, 8}, {"E_FECHA", tLLtcpFecha, 12}};
    for (const auto& c : camps) {
        auto* f = new tLLFormula(banda);
        f->Formula = QString::fromLatin1(c.Formula);
        f->TipoCampo = c.Tipus;
        f->LeftCm = c.Left;
        f->WidthCm = 3;
        f->HeightCm = 0.5;
        // A small size shows both ends of the scaling: at 200 % it becomes 8, while at 10 % it
        // would be 0.4 and is held at 1.
        f->Fuente.Size = 4;
        f->PreguntarAlImprimir = true;
        // Questions on pages 1 and 3 only.
        f->FormulaCondicionImpresion = QStringLiteral("(E_NUMERO = 1) OR (E_NUMERO = 5)");
    }
    Obre();
    QStringList recorregut;
    QString data35, data5;
    int font200 = 0, font10 = 0;
    QList<PreguntesList> rebudes;
    // Called by the click on Imprimir while the window is still open. The answers travel inside
    // the document's options, and they are copied out here to be checked after the loop.
    ServeisPreview().ExecutaDocument = [&rebudes](tLLDocument* d, tLLDestiDesDePreview parDesti, tM72Printer* p) {
        EXPECT_EQ(parDesti, tLLDestiDesDePreview::Impressora);
        EXPECT_NE(p, nullptr);
        rebudes = d->Opcions.fBuscaValorOpcio(QStringLiteral("LlistaEditPreguntesINDIVIDUALS"))
                      .value<tLLRespostesPreguntes>()
                      .Llista();
        // Page 3 is the one shown when Imprimir is clicked, so the range has to cover that page
        // alone.
        EXPECT_EQ(d->Opcions.fBuscaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}")).toString(), "3-3-");
    };
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        // Notes the page and the number of the question that has the focus, as in "1:2", or "?"
        // when the focus is on something else.
        auto anota = [&] {
            auto* p = qobject_cast<tPreguntaFormula*>(QApplication::focusWidget());
            recorregut << (p ? QStringLiteral("%1:%2").arg(f->FPlanaActual).arg(p->Comptador) : QStringLiteral("?"));
        };
        QList<tPreguntaFormula*> preguntes = f->Preguntes();
        ASSERT_EQ(preguntes.size(), 3);
        // Carets: 2 pixels thin; the date field's covers the character under it, a character
        // field's only in overwrite mode.
        EXPECT_EQ(preguntes[0]->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, preguntes[0]), 2);
        EXPECT_EQ(preguntes[2]->Tipus, tData);
        preguntes[2]->setText(QStringLiteral("5"));
        preguntes[2]->setFocus();
        // Before the "5" there is a character under the caret, so it is wide. At position 1, past
        // the text, there is none and it is thin.
        preguntes[2]->setCursorPosition(0);
        EXPECT_TRUE(preguntes[2]->CaretAmple());
        preguntes[2]->setCursorPosition(1);
        EXPECT_FALSE(preguntes[2]->CaretAmple());
        preguntes[2]->setText(QString());
        preguntes[0]->setFocus();
        preguntes[0]->setCursorPosition(0);
        EXPECT_FALSE(preguntes[0]->CaretAmple());
        // The overwrite mode is a global variable, so it is put back as soon as the caret has been
        // checked.
        ModeSobreescriure = true;
        EXPECT_TRUE(preguntes[0]->CaretAmple());
        ModeSobreescriure = false;
        anota();
        QTest::keyClick(preguntes[0], Qt::Key_Return);
        anota();
        // The date field: "35" is emptied, "5" completed.
        preguntes[2]->setFocus();
        preguntes[2]->selectAll();
        QTest::keyClicks(preguntes[2], "35");
        // Moving the focus away is what makes the date field check its text. No month has a day
        // 35, so the field is left empty.
        preguntes[1]->setFocus();
        data35 = preguntes[2]->text();
        preguntes[2]->setFocus();
        preguntes[2]->selectAll();
        QTest::keyClicks(preguntes[2], "5");
        preguntes[1]->setFocus();
        data5 = preguntes[2]->text();
        preguntes[0]->setFocus();
        preguntes[0]->selectAll();
        QTest::keyClicks(preguntes[0], "Nueva SA");
        // Two Returns go from the first question to the third. The next one leaves the page, and
        // since page 2 has no questions it arrives at the first one of page 3.
        QTest::keyClick(preguntes[0], Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        anota();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on to page 3, skipping page 2
        anota();
        CapturaFinestra(f, QStringLiteral("Preguntes"));
        QCoreApplication::processEvents();  // the field selects its text once focused
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);  // whole text selected: back to page 1
        anota();
        // Backspace had returned to page 1, so page 3 is shown again. The questions are then asked
        // for afresh, as the list taken at the start belonged to page 1.
        f->VesAPlana(3);
        f->AplicaZoom(taz_Cap, 200);
        font200 = f->Preguntes().at(0)->font().pointSize();
        f->AplicaZoom(taz_Cap, 10);
        font10 = f->Preguntes().at(0)->font().pointSize();
        f->Imprimir->click();
        // Printing leaves the window open here, so it still has to be closed.
        f->Cancelar->click();
    });
    // The service holds a reference to rebudes, a local of this test, so it is dropped before the
    // test ends.
    ServeisPreview() = {};
    EXPECT_EQ(recorregut, (QStringList{"1:1", "1:2", "1:3", "3:1", "1:3"}));
    EXPECT_TRUE(data35.isEmpty());
    // Only the day is checked, because the rest of the completed date is not fixed by what was
    // typed.
    EXPECT_TRUE(data5.startsWith(QStringLiteral("05/")));
    EXPECT_EQ(font200, 8);
    EXPECT_EQ(font10, 1);
    // Three questions for each of companies 1 and 5 make six. The first is the name typed on page
    // 1, which is sent too even though only page 3 is printed.
    ASSERT_EQ(informe->LlistaEditPreguntesINDIVIDUALS.size(), 6);
    EXPECT_EQ(informe->LlistaEditPreguntesINDIVIDUALS.at(0).Valor, "Nueva SA");
    ASSERT_EQ(rebudes.size(), 6);
    EXPECT_EQ(rebudes.at(0).Valor, "Nueva SA");
}

// A merge text's two individual questions over three companies: the page shows an input field
// over each marker, what is typed there goes into the text's list of six entries, and printing
// from the preview sends the six answers with the document.
TEST_P(PreviewWindowTest, AMergeTextsQuestionsAreTypedOnItsPageAndTravelWithThePrint)
{
    document = std::make_unique<tLLDocument>();
    auto* fusio = new tLLFusionRTF(document.get());
    fusio->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP WHERE E_NUMERO <= 3 ORDER BY E_NUMERO");
    auto* text = new tLLRTF(fusio);
    // The two merge fields with a question mark ask for a value; the name has none and is simply
    // printed. The last one is a quoted text, which appears in its input field as the initial
    // answer, "30 dias".
    ASSERT_TRUE(text->CarregaTexte("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 "
                                   "{\\field{\\*\\fldinst MERGEFIELD 0030E_NOMBRE}{\\fldrslt x}} cuota "
                                   "{\\field{\\*\\fldinst MERGEFIELD 0010E_NUMERO?}{\\fldrslt x}} plazo "
                                   "{\\field{\\*\\fldinst MERGEFIELD \"0010'30 dias'?\"}{\\fldrslt x}}\\par}"));
    Obre();
    QList<PreguntesList> rebudes;
    int camps = -1;
    ServeisPreview().ExecutaDocument = [&rebudes](tLLDocument* d, tLLDestiDesDePreview, tM72Printer*) {
        rebudes = d->Opcions.fBuscaValorOpcio(QStringLiteral("LlistaEditPreguntesINDIVIDUALS"))
                      .value<tLLRespostesPreguntes>()
                      .Llista();
    };
    Mostra([&] {
        TLLPreviewF* f = finestra.get();
        QList<tPreguntaFormula*> preguntes = f->Preguntes();
        camps = int(preguntes.size());
        ASSERT_EQ(preguntes.size(), 2);
        EXPECT_EQ(preguntes[1]->text(), QStringLiteral("30 dias"));
        preguntes[1]->setFocus();
        // Selecting everything first makes the typed text replace the initial answer instead of
        // being added to it.
        preguntes[1]->selectAll();
        QTest::keyClicks(preguntes[1], "60 dias");
        preguntes[0]->setFocus();
        CapturaFinestra(f, QStringLiteral("PreguntesRTF"));
        f->Imprimir->click();
        f->Cancelar->click();
    });
    ServeisPreview() = {};
    // Gathered for the failure message below, so that a wrong number of fields shows which entries
    // the text really had.
    QStringList entrades;
    for (const PreguntesList& e : text->LlistaEditPreguntesINDIVIDUALS)
        entrades << e.PREGF_IdFormula + u'=' + e.Valor;
    EXPECT_EQ(camps, 2) << entrades.join(u' ').toStdString();
    ASSERT_GE(text->LlistaEditPreguntesINDIVIDUALS.size(), 2);
    // Entry 1 is the second question of the first company, the one typed over on the page. The
    // copy sent with the print has to hold the same answer.
    EXPECT_EQ(text->LlistaEditPreguntesINDIVIDUALS.at(1).Valor, QStringLiteral("60 dias"));
    ASSERT_GE(rebudes.size(), 2);
    EXPECT_EQ(rebudes.at(1).Valor, QStringLiteral("60 dias"));
    // The document has one merge and the merge has one text, so both position numbers are 0.
    EXPECT_EQ(rebudes.at(1).NumInforme_o_FusioRTF, 0);
    EXPECT_EQ(rebudes.at(1).NumRTFDinsFusioRTF, 0);
}

// Runs each test of the fixture once per engine and puts the engine's name in the test's name, so
// a failure shows which database it belongs to.
INSTANTIATE_TEST_SUITE_P(Engines, PreviewWindowTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MariaDB" : "Firebird"; });

}  // namespace
