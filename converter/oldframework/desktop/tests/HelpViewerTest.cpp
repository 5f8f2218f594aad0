// The old help window after the framework's start-up, on the help archive the build compiles: the
// page of a help number and of an anchor, the history, the font sizes, the keys floating and
// docked, the search, a chapter printed to PDF and the links of the pages (the maker's web pages,
// program links, a go-there link that runs a menu command whose window is modal).

#include "CapturaFinestres.h"
#include "HelpArchive.h"
#include "M61AjudaEnllacos.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61HELP3F.Regles.h"
#include "M61HELP3F.h"
#include "M61TRAR.h"
#include "StartedFramework.h"
#include "W21VisorHTML.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Takes the addresses the desktop would open in its browser.
class tReceptorAdreces : public QObject {
    Q_OBJECT
public:
    QStringList Adreces;
public slots:
    void Obre(const QUrl& parUrl) { Adreces << parUrl.toString(); }
};

QString TextVisor(const tW21VisorHTML* parVisor)
{
    return parVisor->document()->toPlainText();
}

class HelpViewerTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        // The application's help file, as the converter names it; pages come from its ".chm".
        const QString fitxer = QStringLiteral(TAXORA_HELP_FIXTURE);
        PosaFitxerAjudaAplicacioM61(fitxer.left(fitxer.lastIndexOf(u'.')) + QStringLiteral(".hlp"));
    }
    void TearDown() override
    {
        PosaFitxerAjudaAplicacioM61(QString());
        StartedFramework::TearDown();
    }

    // What the old shell's help handler does on a help request: the window created once into its
    // reference, the page shown.
    TM61HELP3F* MostraAjuda(int parPagina, bool parSempreFlotant = false)
    {
        TM61HELP3F*& referencia = parSempreFlotant ? AjudaFlotant : AjudaPrincipal;
        if (!referencia)
            referencia = parSempreFlotant ? new tM61HELP3FObligaNoDocked() : new TM61HELP3F();
        referencia->MostraPaginaAjuda(QString(), parPagina, !parSempreFlotant);
        referencia->show();
        QApplication::processEvents();
        return referencia;
    }
};

TEST_F(HelpViewerTest, ShowsThePageOfANumberAndOfAnAnchor)
{
    EXPECT_EQ(DonaFitxerPagina(42), QStringLiteral("idh_00042.htm"));
    EXPECT_EQ(DonaFitxerPagina(1201), QStringLiteral("idh_01200.htm#idh_01201"));
    const QByteArray strings("idh_01234.htm#idh_05678\0idh_0123.htm#idh_05679\0", 48);
    EXPECT_EQ(DonaPaginaIDH(5678, LlegeixMapaAncoratges(strings)), QStringLiteral("idh_01234.htm#idh_05678"));
    EXPECT_EQ(DonaPaginaIDH(5679, LlegeixMapaAncoratges(strings)), QStringLiteral("idh_05679.htm"));

    TM61HELP3F* ajuda = MostraAjuda(1202);
    CapturaFinestra(ajuda, QStringLiteral("ayuda_antigua_abierta"));
    EXPECT_EQ(ajuda->objectName(), QStringLiteral("M61HELP3F"));
    EXPECT_EQ(ajuda->PaginaActual, 1202);
    EXPECT_TRUE(TextVisor(ajuda->VisorPagina).contains(QStringLiteral("la razón social")));
    // The floating window takes the left half of the work area when no place is stored.
    const QRect area = AreaTreball();
    EXPECT_EQ(ajuda->frameGeometry().left(), area.left()) << ajuda->geometry().left();
    EXPECT_EQ(ajuda->frameGeometry().width(), area.width() / 2);
    // The toolbar's hints and the page menu come from the converter's texts.
    EXPECT_EQ(ajuda->BtnAnterior->toolTip(), QStringLiteral("Página anterior"));
    EXPECT_EQ(ajuda->ImprimirCapItulo1->text(), QStringLiteral("Imprimir Capítulo"));
    // Program links hidden: no "Ir al NIF" link text on the floating window's page.
    TM61HELP3F* flotant = MostraAjuda(1200, true);
    EXPECT_FALSE(TextVisor(flotant->VisorPagina).contains(QStringLiteral("Ir al NIF")));
    EXPECT_TRUE(TextVisor(AjudaPrincipal->VisorPagina).contains(QStringLiteral("la razón social")));
    flotant->close();
    CapturaFinestra(ajuda, QStringLiteral("ayuda_antigua_tras_flotante"));
}

TEST_F(HelpViewerTest, HistoryKeepsThirtyOnePagesAndGoesOnFromTheLast)
{
    TM61HELP3F* ajuda = MostraAjuda(3);
    MostraAjuda(5);
    MostraAjuda(5);
    ajuda->BtnAnterior->click();
    EXPECT_EQ(ajuda->PaginaActual, 3);
    EXPECT_TRUE(ajuda->BtnSeguent->isEnabled());
    MostraAjuda(7);
    EXPECT_EQ(ajuda->VisorPagina->Historia, QStringList({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
    EXPECT_EQ(ajuda->VisorPagina->IndexHistoria, 2);
    EXPECT_FALSE(ajuda->BtnSeguent->isEnabled());
    for (int pagina = 100; ajuda->VisorPagina->Historia.size() < 31; ++pagina)
        MostraAjuda(pagina);
    MostraAjuda(1200);
    EXPECT_EQ(ajuda->VisorPagina->Historia.size(), 31);
    EXPECT_EQ(ajuda->VisorPagina->Historia.first(), QStringLiteral("5"));
    EXPECT_EQ(ajuda->VisorPagina->IndexHistoria, 30);
    ajuda->BtnAnterior->click();
    EXPECT_EQ(ajuda->PaginaActual, ajuda->VisorPagina->Historia.at(29).toInt());
    // Links between pages ask for their numbers: an anchor's, the contents'.
    ajuda->VisorPagina->EnllacClicat(QStringLiteral("idh_00456.htm#IDH_00789"));
    EXPECT_EQ(ajuda->PaginaActual, 789);
    ajuda->VisorPagina->EnllacClicat(QStringLiteral("idh_00000.htm"));
    EXPECT_EQ(ajuda->PaginaActual, 0);
    EXPECT_TRUE(TextVisor(ajuda->VisorPagina).contains(QStringLiteral("Primeros pasos")));
}

TEST_F(HelpViewerTest, FontSizesCycleAndKeysFollowTheDocking)
{
    TM61HELP3F* ajuda = MostraAjuda(1200);
    QList<int> mides;
    for (int i = 0; i < 3; ++i) {
        ajuda->BtnTamanyFont->click();
        mides << ajuda->VisorPagina->MidaFont();
    }
    EXPECT_EQ(mides, QList<int>({10, 12, 8}));
    ajuda->VisorPagina->PosaMidaFont(9);
    ajuda->BtnTamanyFont->click();
    EXPECT_EQ(ajuda->VisorPagina->MidaFont(), 8);
    EXPECT_EQ(ajuda->PaginaActual, 1200);

    // Docked, the dockable window leaves its keys alone: Escape does not close it.
    M61GLOB->AjudaAcoblada = true;
    QPointer<TM61HELP3F> principal = ajuda;
    QTest::keyClick(ajuda->VisorPagina, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_TRUE(principal);
    EXPECT_TRUE(ajuda->isVisible());
    // The always-floating window closes with Escape, docked or not.
    QPointer<TM61HELP3F> flotant = MostraAjuda(1200, true);
    QTest::keyClick(flotant->VisorPagina, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(flotant.isNull());
    EXPECT_EQ(AjudaFlotant, nullptr);
    // Floating again, Escape closes the dockable window too and its reference goes.
    M61GLOB->AjudaAcoblada = false;
    QTest::keyClick(ajuda->VisorPagina, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal.isNull());
    EXPECT_EQ(AjudaPrincipal, nullptr);
}

TEST_F(HelpViewerTest, SearchListsTitleMatchesFirstAndHighlightsWhileOpen)
{
    TM61HELP3F* ajuda = MostraAjuda(5);
    QTest::keyClick(ajuda->VisorPagina, Qt::Key_F3);
    ASSERT_TRUE(ajuda->PanellBusca->isVisible());
    EXPECT_GE(ajuda->PanellBusca->height(), 60);
    EXPECT_EQ(ajuda->BtnBuscar->toolTip(), HintM61(17009));
    QTest::keyClicks(ajuda->EditBusca, QStringLiteral("empresa"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    EXPECT_EQ(ajuda->TextCercaAjuda, QStringLiteral("EMPRESA"));
    const QString resultats = ajuda->VisorResultats->FontDocument();
    const qsizetype empreses = resultats.indexOf(QStringLiteral("idh_01200.htm\">Empresas"));
    const qsizetype seleccio = resultats.indexOf(QStringLiteral("idh_00100.htm\">Selecci"));
    const qsizetype guia = resultats.indexOf(QStringLiteral("idh_00005.htm\">Gu"));
    ASSERT_GE(empreses, 0);
    EXPECT_LT(empreses, seleccio);
    EXPECT_LT(seleccio, guia);
    EXPECT_EQ(ajuda->VisorResultats->Remarques().size(),
              int(TextVisor(ajuda->VisorResultats).toUpper().count(QStringLiteral("EMPRESA"))));
    // A result opens its page with the word highlighted there.
    ajuda->VisorResultats->EnllacClicat(QStringLiteral("idh_00100.htm"));
    EXPECT_EQ(ajuda->PaginaActual, 100);
    EXPECT_EQ(ajuda->VisorPagina->Remarques().size(),
              int(TextVisor(ajuda->VisorPagina).toUpper().count(QStringLiteral("EMPRESA"))));
    CapturaFinestra(ajuda, QStringLiteral("ayuda_antigua_busqueda"));
    // A new font size runs the search again at that size.
    ajuda->BtnTamanyFont->click();
    QApplication::processEvents();
    EXPECT_EQ(ajuda->VisorResultats->MidaFont(), 10);
    EXPECT_EQ(ajuda->TextCercaAjuda, QStringLiteral("EMPRESA"));
    // Two words are no word of the index: text 17004 alone, and no search stays active.
    ajuda->EditBusca->setText(QStringLiteral("empresa ayuda"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    EXPECT_TRUE(ajuda->TextCercaAjuda.isEmpty());
    EXPECT_EQ(ajuda->VisorResultats->FontDocument(), PaginaSenseResultatsAjuda(TexteSenseHintM61(17004)));
    // Closing the panel removes every highlight.
    ajuda->EditBusca->setText(QStringLiteral("empresa"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    ajuda->VisorResultats->EnllacClicat(QStringLiteral("idh_01200.htm"));
    ASSERT_FALSE(ajuda->VisorPagina->Remarques().isEmpty());
    ajuda->BtnBuscar->click();
    EXPECT_FALSE(ajuda->PanellBusca->isVisible());
    EXPECT_TRUE(ajuda->VisorPagina->Remarques().isEmpty());
    EXPECT_EQ(ajuda->BtnBuscar->toolTip(), QStringLiteral("Buscar"));
}

TEST_F(HelpViewerTest, ChapterPrintedToPdfHoldsTheParentAndItsDescendants)
{
    TM61HELP3F* ajuda = MostraAjuda(1200);
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("capitulo.pdf"));
    // The printer chosen in the print dialog (print with Ctrl, or "Imprimir") stays.
    ResponModal("QPrintDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<QPrintDialog*>(parModal);
        dialeg->accept();
        dialeg->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialeg->printer()->setOutputFileName(pdf);
    });
    ajuda->Imprimir1->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    QFile::remove(pdf);
    ajuda->ImprimirCapItulo1->trigger();
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    QString text;
    for (int p = 0; p < document.pageCount(); ++p)
        text += document.getAllText(p).text();
    EXPECT_TRUE(text.contains(QStringLiteral("La ventana principal")));
    EXPECT_TRUE(text.contains(QStringLiteral("Selección de empresa")));
    EXPECT_TRUE(text.contains(QStringLiteral("se dan de alta")));
    EXPECT_FALSE(text.contains(QStringLiteral("Esta guía explica")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ir al NIF")));
    // A page outside the contents prints nothing.
    QFile::remove(pdf);
    MostraAjuda(4444);
    ajuda->ImprimirCapItulo1->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(HelpViewerTest, WebPagesOpenInTheBrowserAndProgramLinksDoNothing)
{
    QFile ini(arrel_.file(QStringLiteral("FABRICANTE.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Fabricante]\r\nWeb=https://www.veltrona.es\r\n");
    ini.close();
    tReceptorAdreces receptor;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &receptor, "Obre");
    TM61HELP3F* ajuda = MostraAjuda(1200);
    ajuda->VisorPagina->EnllacClicat(QStringLiteral("https://www.veltrona.es/cursos.html"));
    ajuda->VisorPagina->EnllacClicat(QStringLiteral("https://www.veltrona.es/q9complementos.php"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(receptor.Adreces, QStringList({QStringLiteral("https://www.veltrona.es/cursos.html"),
                                             QStringLiteral("https://www.veltrona.es/q9complementos.php?idi=esp&prg=&nreg=")}));
    // A page link stays the viewer's; another site's address is not the maker's.
    EXPECT_FALSE(ajuda->ClicEnllac(ajuda->VisorPagina, QStringLiteral("idh_00100.htm")));
    EXPECT_FALSE(ajuda->ClicEnllac(ajuda->VisorPagina, QStringLiteral("https://www.agenciatributaria.es/")));
}


// Counts the layout messages (1257) the old main window receives.
class tComptadorMissatges : public QObject {
public:
    int Missatges1257 = 0;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (event->type() == TM61MissatgeEvent::Tipus() && static_cast<TM61MissatgeEvent*>(event)->Missatge == 1257)
            ++Missatges1257;
        return QObject::eventFilter(parObjecte, event);
    }
};

TEST_F(HelpViewerTest, DocksIntoTheMainWindowsPanelUnlessTheScreenIsReduced)
{
    // The old main window's right-hand area and its frame mark.
    auto* panell = new QWidget(principal_.get());
    panell->setObjectName(QStringLiteral("PanelV1024"));
    panell->setGeometry(1020, 40, 191, 500);
    auto* marc = new QWidget(principal_.get());
    marc->setObjectName(QStringLiteral("PaintBoxMarcHelpDocked"));
    tComptadorMissatges comptador;
    principal_->installEventFilter(&comptador);
    TM61HELP3F* ajuda = MostraAjuda(1200);
    const bool reduida = EsPantallaReduida(DonaPantallaM61());
    EXPECT_EQ(ajuda->BtnDock->isVisible(), !reduida);
    ajuda->BtnDock->click();
    QApplication::processEvents();
    if (reduida) {
        // No docking in the reduced layout.
        EXPECT_FALSE(M61GLOB->AjudaAcoblada);
        return;
    }
    ASSERT_TRUE(M61GLOB->AjudaAcoblada);
    EXPECT_TRUE(ajuda->EstatAcoblatColocat);
    EXPECT_EQ(panell->width(), principal_->width() - 1020 - 30);
    EXPECT_FALSE(marc->isHidden());
    EXPECT_EQ(ajuda->geometry(), QRect(panell->mapToGlobal(QPoint(0, 0)), panell->size()));
    EXPECT_TRUE(ajuda->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_GE(comptador.Missatges1257, 1);
    CapturaFinestra(ajuda, QStringLiteral("ayuda_antigua_acoplada"));
    // A second placement in the same state leaves the main window's layout alone.
    const int missatges = comptador.Missatges1257;
    TM61HELP3F::ColocaAjudaActual(false, true);
    QApplication::processEvents();
    EXPECT_EQ(comptador.Missatges1257, missatges);
    // Undocking goes back to the stored floating place (none stored while docked).
    ajuda->BtnDock->click();
    QApplication::processEvents();
    EXPECT_FALSE(M61GLOB->AjudaAcoblada);
    EXPECT_EQ(panell->width(), 191);
    EXPECT_TRUE(marc->isHidden());
    EXPECT_FALSE(ajuda->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_LE(std::abs(ajuda->frameGeometry().left() - AreaTreball().left()), 2);
    // "Cerrar" while docked closes the window and lays the main window out without it.
    ajuda->BtnDock->click();
    QPointer<TM61HELP3F> oberta = ajuda;
    ajuda->Cerrar1->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oberta.isNull());
    EXPECT_FALSE(M61GLOB->AjudaAcoblada);
    EXPECT_EQ(panell->width(), 191);
    principal_->removeEventFilter(&comptador);
}

TEST_F(HelpViewerTest, KeepsItsPlaceStaysUsableAndAnswersItsPictures)
{
    TM61HELP3F* ajuda = MostraAjuda(1200);
    EXPECT_EQ(ajuda->minimumSize(), QSize(260, 200));
    const QRect area = AreaTreball();
    ajuda->setGeometry(area.left() + 100, area.top() + 80, 400, 300);
    ajuda->GuardaPosicioAjuda();
    EXPECT_EQ(M61GLOB->PosicioAjuda[0], 0);
    EXPECT_EQ(M61GLOB->PosicioAjuda[3], 400 * 9999 / QGuiApplication::primaryScreen()->geometry().width());
    ajuda->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TM61HELP3F* nova = MostraAjuda(1200);
    EXPECT_LE(std::abs(nova->frameGeometry().left() - (area.left() + 100)), 2);
    EXPECT_LE(std::abs(nova->frameGeometry().width() - 400), 2);
    // Disabled by a modal window, it enables itself again.
    nova->setEnabled(false);
    QApplication::processEvents();
    EXPECT_TRUE(nova->isEnabled());
    // Copy only with a selection.
    nova->PopupMenuPopup();
    EXPECT_FALSE(nova->Copiar1->isEnabled());
    nova->SeleccionarTodo1->trigger();
    nova->PopupMenuPopup();
    EXPECT_TRUE(nova->Copiar1->isEnabled());
    // A menu command's icon by its tag; none for 0 or a tag no item carries.
    auto* menu = new QMenuBar(principal_.get());
    QAction* item = menu->addMenu(QStringLiteral("Empresa"))->addAction(QStringLiteral("Empresas"));
    item->setProperty("Tag", 10102);
    QPixmap icona(16, 16);
    icona.fill(Qt::white);
    QPainter(&icona).fillRect(4, 4, 8, 8, Qt::red);
    item->setIcon(QIcon(icona));
    EXPECT_EQ(nova->VisorPagina->DonaImatgeAjuda(QStringLiteral("IMGLST:10102")).size(), QSize(16, 16));
    for (const char* nom : {"IMGLST:0", "IMGLST:777"}) {
        const QImage buida = nova->VisorPagina->DonaImatgeAjuda(QString::fromLatin1(nom));
        EXPECT_EQ(buida.size(), QSize(1, 16)) << nom;
        EXPECT_EQ(qAlpha(buida.pixel(0, 8)), 0) << nom;
    }
    EXPECT_EQ(nova->VisorPagina->DonaImatgeAjuda(QStringLiteral("IMGLST:10102")).pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(nova->VisorPagina->DonaImatgeAjuda(QStringLiteral("otra.bmp")).isNull());
    // The hint of a help number: its paragraph.
    EXPECT_EQ(DonaSeccioAjuda(1202),
              QStringLiteral("++<html><p>Nombre: la raz\u00f3n social tal como figura en la Agencia Tributaria.</p>"));
    EXPECT_TRUE(DonaSeccioAjuda(4444).isEmpty());
}


TEST_F(HelpViewerTest, DockedWindowGivesTheActivationBackUnlessTheSearchEditHasTheFocus)
{
    QWidget programa;
    programa.setObjectName(QStringLiteral("TM61FINESTRA"));
    programa.setGeometry(AreaTreball().adjusted(100, 100, -100, -100));
    programa.show();
    TM61HELP3F* ajuda = MostraAjuda(1200);
    M61GLOB->AjudaAcoblada = true;
    programa.activateWindow();
    QApplication::processEvents();
    ajuda->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), ajuda);
    // The activation starts the 200 ms timer; its tick posts 1132, which activates the program.
    EXPECT_TRUE(ajuda->Timer1->isActive());
    EXPECT_EQ(ajuda->Timer1->interval(), 200);
    ajuda->Timer1Timer();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &programa);
    // With the search edit focused the help window keeps the activation.
    ajuda->activateWindow();
    ajuda->BtnBuscar->click();
    ajuda->EditBusca->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), ajuda->EditBusca);
    ajuda->Timer1Timer();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), ajuda);
    M61GLOB->AjudaAcoblada = false;
}


TEST_F(HelpViewerTest, CatalanHintsAndWindowsFreedWithTheFramework)
{
    QPointer<TM61HELP3F> ajuda = MostraAjuda(1200);
    QPointer<TM61HELP3F> flotant = MostraAjuda(1200, true);
    // The framework's end frees the help windows before the global module goes.
    principal_.reset();
    PosaFinestraPrincipalM61(nullptr);
    FinalitzaMarcAntic();
    AlliberaConnexionsCB();
    EXPECT_TRUE(ajuda.isNull());
    EXPECT_TRUE(flotant.isNull());
    EXPECT_EQ(AjudaPrincipal, nullptr);
    EXPECT_EQ(AjudaFlotant, nullptr);
    // Started in Catalan: the toolbar's hints in Catalan; the menu keeps its designed captions
    // where the Catalan library has no text.
    Arrenca({QStringLiteral("-icat")});
    TM61HELP3F* catala = MostraAjuda(1200);
    EXPECT_EQ(catala->BtnAnterior->toolTip(), QStringLiteral("Pàgina anterior"));
    EXPECT_EQ(catala->BtnBuscar->toolTip(), QStringLiteral("Cercar"));
    EXPECT_EQ(catala->Cerrar1->text(), QStringLiteral("Cerrar"));
    EXPECT_TRUE(TextVisor(catala->VisorPagina).contains(QStringLiteral("la razón social")));
}

// A window opened modally by a menu command, as the converter's windows are: a process dialog
// with the field a help link names.
class tDialegEnllac : public TTM61TRAR {
public:
    tDialegEnllac()
    {
        setProperty("Tag", 7);
        Camp = new TM61CheckBox(this);
        Camp->setProperty("Tag", 15);
        Camp->setText(QStringLiteral("Con copia"));
        Altre = new TM61CheckBox(this);
        Altre->move(0, 30);
    }
    TM61CheckBox* Camp;
    TM61CheckBox* Altre;
};

TEST_F(HelpViewerTest, GoThereLinkRunsTheMenuCommandAndFocusesTheModalWindowsField)
{
    const QString enllac = QStringLiteral("#?tagmenu=120&tagfinestra=7&tagsheet=2&tagfocus=15#");
    EXPECT_EQ(QList<int>({DonaValorEnllacAjuda(enllac, 0), DonaValorEnllacAjuda(enllac, 1), DonaValorEnllacAjuda(enllac, 2),
                          DonaValorEnllacAjuda(enllac, 3), DonaValorEnllacAjuda(enllac, 4)}),
              QList<int>({120, 7, 2, 15, 0}));
    // The old main window's menu, item tag 120 opening the dialog modally.
    auto* menu = new QMenuBar(principal_.get());
    QMenu* fitxer = menu->addMenu(QStringLiteral("Fichero"));
    QAction* item = fitxer->addAction(QStringLiteral("Envío"));
    item->setProperty("Tag", 120);
    QString enllacRebut;
    bool campEnfocat = false;
    QObject::connect(item, &QAction::triggered, [&] {
        tDialegEnllac dialeg;
        enllacRebut = AjudaPrincipal ? AjudaPrincipal->EnllacPendent : QString();
        ResponModal([&](QWidget* parModal) {
            QApplication::processEvents();
            campEnfocat = dialeg.focusWidget() == dialeg.Camp;
            parModal->close();
        });
        dialeg.exec();
    });
    // The page's object gives the command; the window it names is not open, so its menu command
    // opens it.
    TM61HELP3F* ajuda = MostraAjuda(1200);
    const QString pagina = QStringLiteral(
        "<html><body><a href=\"javascript:hhctrl_9.hhclick()\">Enviar</a><object id=hhctrl_9 type=\"x\">"
        "<param name=\"Item1\" value=\",#?tagmenu=120&tagfinestra=7&tagfocus=15#,\"></object></body></html>");
    ajuda->VisorPagina->CarregaHtml(pagina);
    EXPECT_TRUE(ajuda->ClicEnllac(ajuda->VisorPagina, QStringLiteral("javascript:hhctrl_9.hhclick()")));
    EXPECT_EQ(enllacRebut, QStringLiteral("#?tagmenu=120&tagfinestra=7&tagfocus=15#"));
    EXPECT_TRUE(campEnfocat);
    EXPECT_TRUE(ajuda->EnllacPendent.isEmpty());
    // With the window of the link's tag open, the link goes to it and runs no menu command.
    int ordres = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++ordres; });
    QWidget oberta;
    oberta.setProperty("Tag", 7);
    auto* primer = new TM61CheckBox(&oberta);
    auto* campObert = new TM61CheckBox(&oberta);
    campObert->setProperty("Tag", 15);
    campObert->move(0, 30);
    oberta.show();
    primer->setFocus();
    ASSERT_EQ(oberta.focusWidget(), primer);
    const QString directe = QStringLiteral(
        "<object id=hhctrl_7><param name=\"Item1\" value=\",#?tagmenu=120&tagfinestra=7&tagfocus=15#,\"></object>");
    ajuda->VisorPagina->CarregaHtml(directe);
    QApplication::processEvents();
    EXPECT_TRUE(ajuda->ClicEnllac(ajuda->VisorPagina, QStringLiteral("javascript:hhctrl_7.hhclick()")));
    EXPECT_EQ(ordres, 0);
    EXPECT_EQ(oberta.focusWidget(), campObert);
    // While a modal dialog is open only a modal window with the tag is reached, and the menu is
    // not searched.
    primer->setFocus();
    QDialog modal;
    ResponModal([&](QWidget* parModal) {
        ajuda->ClicEnllac(ajuda->VisorPagina, QStringLiteral("javascript:hhctrl_7.hhclick()"));
        parModal->close();
    });
    modal.exec();
    EXPECT_EQ(ordres, 0);
    EXPECT_EQ(oberta.focusWidget(), primer);
    // A program of the other platform is left alone (handled, nothing run).
    ajuda->VisorPagina->CarregaHtml(QStringLiteral(
        "<object id=hhctrl_2><param name=\"Item1\" value=\",C:\\VELTR\\M61DESIN.exe,/Q\"></object>"));
    EXPECT_TRUE(ajuda->ClicEnllac(ajuda->VisorPagina, QStringLiteral("javascript:hhctrl_2.hhclick()")));
}

}  // namespace

#include "HelpViewerTest.moc"
