// The report designer window on a small report of companies read from embedded Firebird and
// from MariaDB, driven with the mouse on its zones as a user does.

#include "CapturaFinestres.h"
#include "DesignUnits.h"
#include "FakePrinterService.h"
#include "FirebirdFixture.h"
#include "ImageItem.h"
#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Regla.h"
#include "Llistats.Generador.ScrollBox.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.GLOB.h"
#include "MariaDbFixture.h"
#include "Printers.h"
#include "ShapeItems.h"
#include "TextItems.h"
#include "Buttons.h"
#include "DesignerClipboard.h"
#include "Llistats.Preview.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Mouse events with the buttons held, as the zones read them.
void envia(QWidget* parZona, QEvent::Type parTipus, QPoint parPunt, Qt::MouseButton parBoto, Qt::MouseButtons parBotons,
           Qt::KeyboardModifiers parMods = Qt::NoModifier)
{
    QMouseEvent event(parTipus, QPointF(parPunt), parZona->mapToGlobal(QPointF(parPunt)), parBoto, parBotons, parMods);
    QApplication::sendEvent(parZona, &event);
}

// A press, a move in three steps and a release, from and to points given in the zone's
// coordinates at the press; a zone that moves meanwhile (the page footer growing upwards) gets
// them where the pointer then is.
void arrossega(QWidget* parZona, QPoint parDe, QPoint parA, Qt::KeyboardModifiers parMods = Qt::NoModifier)
{
    const QPoint origen = parZona->pos();
    auto local = [&](QPoint parPunt) { return parPunt + origen - parZona->pos(); };
    envia(parZona, QEvent::MouseMove, parDe, Qt::NoButton, Qt::NoButton, parMods);
    envia(parZona, QEvent::MouseButtonPress, parDe, Qt::LeftButton, Qt::LeftButton, parMods);
    for (int pas = 1; pas <= 3; ++pas)
        envia(parZona, QEvent::MouseMove, local(parDe + (parA - parDe) * pas / 3), Qt::NoButton, Qt::LeftButton,
              parMods);
    envia(parZona, QEvent::MouseButtonRelease, local(parA), Qt::LeftButton, Qt::NoButton, parMods);
}

class GeneradorTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        const QString taula = QStringLiteral(
            "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40));\r\n");
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("G"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix() +
                                   QStringLiteral("G` DEFAULT CHARACTER SET utf8;\r\n") + taula);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("G.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("G.GDB") +
                                   QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taula);
        }
        connexio.ExecuteScript(QStringLiteral("INSERT INTO TXEMP VALUES (1, 'Gestoria Lopez SL');\r\n"
                                              "INSERT INTO TXEMP VALUES (2, 'Asesores del Ebro SA');\r\n"));
        connexio.Connect();
        glob = std::make_unique<tM72GLOB>(QStringList{});
        InstallaTraduccioEscriptori();
        glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
        impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
        impressora->ActivaImpressora(QStringLiteral("Oficina laser"));
        CreaDocument();
    }

    void TearDown() override
    {
        if (document)
            document->FinalitzaImprimir();
        document.reset();
    }

    // A4 with 1 cm margins: two letterhead bands, the page header with the title, the detail
    // with the company's number and name, an empty report end band, the page footer.
    void CreaDocument()
    {
        document = std::make_unique<tLLDocument>();
        informe = new tLLInforme(document.get());
        informe->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP ORDER BY E_NUMERO");
        informe->Papel.Tipo = tLLTP_DINA4;
        informe->Papel.MargenIzquierdoCm = 1;
        informe->Papel.MargenSuperiorCm = 1;
        informe->Papel.MargenDerechoCm = 1;
        informe->Papel.MargenInferiorCm = 1;
        detall = informe->Bandas()->fGetBanda(0);
        detall->HeightCm = 1.5;
        capcalera = informe->AfegeixBanda(tLLTB_CabeceraPagina);
        capcalera->HeightCm = 2.0;
        final = informe->AfegeixBanda(tLLTB_FinalInforme);
        final->HeightCm = 0;
        peu = informe->AfegeixBanda(tLLTB_PiePagina);
        peu->HeightCm = 1.0;
        membrete1 = informe->AfegeixBanda(tLLTB_MembretePagina);
        membrete1->HeightCm = 1.2;
        membrete2 = informe->AfegeixBanda(tLLTB_MembretePagina);
        membrete2->HeightCm = 3.0;
        auto* nomEmpresa = new tLLEtiqueta(membrete1);
        nomEmpresa->Textos = {QStringLiteral("Asesoría Martínez")};
        nomEmpresa->WidthCm = 8;

        titol = new tLLEtiqueta(capcalera);
        titol->Textos = {QStringLiteral("Relación de empresas")};
        titol->LeftCm = 1.0;
        titol->TopCm = 0.2;
        titol->WidthCm = 10;
        titol->HeightCm = 0.8;
        titol->Fuente.Size = 14;
        titol->Fuente.Bold = true;
        auto* linia = new tLLLinea(capcalera);
        linia->LeftCm = 0;
        linia->TopCm = 1.1;
        linia->WidthCm = 19;

        auto* numero = new tLLFormula(detall);
        numero->Formula = QStringLiteral("E_NUMERO");
        numero->TipoCampo = tLLtcpNumerico;
        numero->WidthCm = 2;
        numero->HeightCm = 0.5;
        nom = new tLLFormula(detall);
        nom->Formula = QStringLiteral("E_NOMBRE");
        nom->LeftCm = 3;
        nom->TopCm = 0.3;
        nom->WidthCm = 9;
        nom->HeightCm = 0.5;
        buida = new tLLEtiqueta(detall);
        buida->LeftCm = 13;
        buida->WidthCm = 3;
        auto* pagina = new tLLEtiqueta(peu);
        pagina->Textos = {QStringLiteral("Página")};
        pagina->LeftCm = 16;
        pagina->TopCm = 0.2;
        document->Opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("LISTA_TXEMP"));
        // The run path starts the document for the preview before it opens the designer.
        ASSERT_TRUE(document->InicialitzaImprimir(&connexio, document->Opcions, impressora.get(), tLLTDIPreview));
    }

    // Opens the designer on the document and runs parCos inside its modal loop; what the entry
    // point answered.
    bool Obre(std::function<void(tLLGeneradorF&)> parCos, tLLEditantMembrete parMode = tLLem_No)
    {
        ResponModal("tLLGeneradorF", [parCos](QWidget* parModal) {
            auto* generador = qobject_cast<tLLGeneradorF*>(parModal);
            ASSERT_NE(generador, nullptr);
            parCos(*generador);
            // A failed assertion left the body early: the window still has to close.
            if (generador->isVisible())
                generador->BotoINT->click();
        });
        tLLGeneradorEntrada entrada;
        entrada.Document = document.get();
        entrada.EditantMembrete = parMode;
        return ObreGeneradorLlistats(entrada);
    }

    static tLLSpriteZonaAmbSprites* zonaDe(tLLGeneradorF& parGenerador, const QObject* parBanda)
    {
        for (tLLSpriteZonaAmbSprites* zona : parGenerador.Zones())
            if (zona->DadesPtr == parBanda)
                return zona;
        return nullptr;
    }

    static void OmplePantalla(tLLGeneradorF& parGenerador)
    {
        parGenerador.setGeometry(parGenerador.screen()->availableGeometry());
        QApplication::processEvents();
    }

    MariaDbCaseDatabases mysql;
    DbConnection connexio;
    std::unique_ptr<tM72GLOB> glob;
    std::unique_ptr<tM72Printer> impressora;
    std::unique_ptr<tLLDocument> document;
    tLLInforme* informe = nullptr;
    tLLBanda* membrete1 = nullptr;
    tLLBanda* membrete2 = nullptr;
    tLLBanda* capcalera = nullptr;
    tLLBanda* detall = nullptr;
    tLLBanda* final = nullptr;
    tLLBanda* peu = nullptr;
    tLLEtiqueta* titol = nullptr;
    tLLEtiqueta* buida = nullptr;
    tLLFormula* nom = nullptr;
};

TEST_P(GeneradorTest, OpensOnTheReportWithItsBandsAndGrabs)
{
    bool vist = false;
    EXPECT_TRUE(Obre([&](tLLGeneradorF& g) {
        vist = true;
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Generador de Listados"));
        EXPECT_EQ(g.InformeMostrat, informe);
        EXPECT_EQ(g.Zoom(), 78);
        EXPECT_EQ(g.ZoomTrackBar->value(), 78);
        EXPECT_EQ(g.ZoomTrackBar->minimum(), 10);
        EXPECT_EQ(g.ZoomTrackBar->maximum(), 300);
        EXPECT_TRUE(g.BotoFletxa->isChecked());
        EXPECT_FALSE(g.BotoDefectoInforme->isVisible());
        EXPECT_EQ(g.BotoEtiqueta->toolTip(), QStringLiteral("Añadir una etiqueta de texto"));
        EXPECT_EQ(g.BotoExportar->toolTip(), QStringLiteral("Exportar el listado a un fichero"));
        EXPECT_EQ(g.BotoESC->toolTip(), QStringLiteral("Salir (Esc)"));

        // Zones in band order: only the first letterhead, read-only; the free area; the footer last.
        const QList<tLLSpriteZonaAmbSprites*> zones = g.Zones();
        ASSERT_EQ(zones.size(), 6);
        EXPECT_EQ(zones[0]->DadesPtr, membrete1);
        EXPECT_TRUE(zones[0]->ReadOnly);
        EXPECT_EQ(zones[1]->DadesPtr, capcalera);
        EXPECT_EQ(zones[2]->DadesPtr, detall);
        EXPECT_EQ(zones[3]->DadesPtr, final);
        EXPECT_EQ(zones[4]->DadesPtr, peu);
        EXPECT_EQ(zones[5]->DadesPtr, nullptr);
        EXPECT_EQ(zonaDe(g, membrete2), nullptr);
        for (tLLSpriteZonaAmbSprites* zona : zones)
            EXPECT_FALSE(zona->ReadOnly && zona != zones[0]);
        // At 78 %: 1.2 cm is 35 px, 2 cm 59 px, a 0 cm band 1 px; the footer at the bottom.
        EXPECT_EQ(zones[0]->geometry(), QRect(0, 0, 561, 35));
        EXPECT_EQ(zones[1]->geometry(), QRect(0, 35, 561, 59));
        EXPECT_EQ(zones[2]->geometry(), QRect(0, 94, 561, 44));
        EXPECT_EQ(zones[3]->geometry(), QRect(0, 138, 561, 1));
        EXPECT_EQ(zones[4]->geometry(), QRect(0, 789, 561, 29));
        EXPECT_EQ(zones[5]->geometry(), QRect(0, 139, 561, 650));
        // Paper 21 x 29.7 cm and the printable area at the 1 cm margins.
        EXPECT_EQ(g.FullInforme->size(), QSize(619, 876));
        EXPECT_EQ(g.PanelInforme->geometry(), QRect(29, 29, 561, 818));
        // The title's frame at 1 cm, 0.2 cm: 29, 6; 10 x 0.8 cm.
        tLLSprite* frame = g.BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->ZonaAmbSprites, zones[1]);
        EXPECT_EQ(frame->Rect(), QRect(29, 6, 295, 24));
        // The report was started for printing with its query and its expressions compiled.
        EXPECT_NE(informe->Cursor(), nullptr);
        EXPECT_GE(nom->Formula_NumExpressio, 0);

        OmplePantalla(g);
        const QString png = CapturaFinestra(&g, QStringLiteral("Generador"));
        if (!png.isEmpty()) {
            g.ZoomTrackBar->setValue(100);
            CapturaFinestra(&g, QStringLiteral("Generador100"));
        }
    }));
    EXPECT_TRUE(vist);
}

TEST_P(GeneradorTest, DragAndResizeWriteCentimetres)
{
    Obre([&](tLLGeneradorF& g) {
        OmplePantalla(g);
        g.ZoomTrackBar->setValue(100);
        ASSERT_EQ(g.Zoom(), 100);
        tLLSpriteZonaAmbSprites* zona = zonaDe(g, capcalera);
        ASSERT_NE(zona, nullptr);
        tLLSprite* frame = g.BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->Rect(), QRect(38, 8, 378, 30));

        arrossega(zona, QPoint(60, 20), QPoint(60 + 96, 20 + 38));
        EXPECT_EQ(frame->Rect(), QRect(134, 46, 378, 30));
        EXPECT_DOUBLE_EQ(titol->LeftCm, 3.545);   // 134 px
        EXPECT_DOUBLE_EQ(titol->TopCm, 1.217);    // 46 px
        EXPECT_DOUBLE_EQ(titol->WidthCm, 10);
        EXPECT_EQ(frame->EstaSpriteMarcat(), tLLSpriteSPRM_Si);

        // The bottom-right handle of the marked title, 38 px to the right.
        const QPoint m33(134 + 378 - 4 + 2, 46 + 30 - 4 + 2);
        arrossega(zona, m33, m33 + QPoint(38, 0));
        EXPECT_EQ(frame->Rect(), QRect(134, 46, 416, 30));
        EXPECT_DOUBLE_EQ(titol->WidthCm, 11.007);  // 416 px
        EXPECT_DOUBLE_EQ(titol->LeftCm, 3.545);
        EXPECT_DOUBLE_EQ(titol->HeightCm, 0.8);
        CapturaFinestra(&g, QStringLiteral("GeneradorArrossegat"));
    });
}

TEST_P(GeneradorTest, MovesAcrossBands)
{
    final->HeightCm = 1.0;
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        tLLSpriteZonaAmbSprites* zCapcalera = zonaDe(g, capcalera);
        tLLSpriteZonaAmbSprites* zDetall = zonaDe(g, detall);
        ASSERT_TRUE(zCapcalera && zDetall);
        ASSERT_EQ(zCapcalera->height(), 76);
        ASSERT_EQ(zDetall->y(), zCapcalera->y() + 76);

        // Above the first band (only the read-only letterhead there): it stops at 0.
        arrossega(zCapcalera, QPoint(60, 20), QPoint(60, -30));
        EXPECT_EQ(titol->parent(), capcalera);
        EXPECT_DOUBLE_EQ(titol->TopCm, 0);
        EXPECT_EQ(g.BuscaSprite(titol)->ZonaAmbSprites, zCapcalera);

        // Below the header's bottom: into the detail band, item and frame.
        arrossega(zCapcalera, QPoint(60, 10), QPoint(60, 10 + 90));
        EXPECT_EQ(titol->parent(), detall);
        tLLSprite* frame = g.BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->ZonaAmbSprites, zDetall);
        // 0 + 90 in the header is 90 - 76 = 14 in the detail.
        EXPECT_EQ(frame->Y(), 14);
        EXPECT_DOUBLE_EQ(titol->TopCm, 0.370);
        EXPECT_EQ(frame->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
        EXPECT_EQ(g.BuscaSprite(titol), frame);
        EXPECT_FALSE(capcalera->Items().contains(titol));

        // On down past the detail (57 px): the report end band takes it at 74 + 121 - 178.
        arrossega(zDetall, QPoint(60, 20), QPoint(60, 20 + 60));
        EXPECT_EQ(titol->parent(), final);
        tLLSpriteZonaAmbSprites* zFinal = zonaDe(g, final);
        frame = g.BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->ZonaAmbSprites, zFinal);
        EXPECT_EQ(frame->Y(), 17);
        // Below the last band lies the free area, which holds no items: the frame stops at the
        // band's height - 5 and its item stays in the band.
        arrossega(zFinal, QPoint(frame->X() + 5, 20), QPoint(frame->X() + 5, 200));
        EXPECT_EQ(titol->parent(), final);
        ASSERT_EQ(g.BuscaSprite(titol), frame);
        EXPECT_EQ(frame->ZonaAmbSprites, zFinal);
        EXPECT_EQ(frame->Y(), 38 - 5);
        EXPECT_DOUBLE_EQ(titol->TopCm, 0.873);

        // The letterhead zone is read-only: a frame there is never marked nor moved.
        tLLSpriteZonaAmbSprites* zMembrete = zonaDe(g, membrete1);
        ASSERT_EQ(zMembrete->LlistaSprites.Count(), 1);
        tLLSprite* empresa = zMembrete->LlistaSprites.Get(0);
        arrossega(zMembrete, QPoint(20, 10), QPoint(120, 60));
        EXPECT_EQ(empresa->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_EQ(empresa->Rect().topLeft(), QPoint(0, 0));
        EXPECT_EQ(membrete1->Items().size(), 1);
    });
}

TEST_P(GeneradorTest, ABandIsResizedByItsEdge)
{
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        tLLSpriteZonaAmbSprites* zDetall = zonaDe(g, detall);
        ASSERT_EQ(zDetall->height(), 57);
        const int top = zDetall->y();
        // 3 px above the bottom edge is the grip: no rubber band, the height follows the pointer.
        arrossega(zDetall, QPoint(400, 54), QPoint(400, 54 + 39));
        EXPECT_FALSE(g.RectangleMarcatge->isVisible());
        EXPECT_EQ(zDetall->height(), 93);
        EXPECT_DOUBLE_EQ(detall->HeightCm, 2.461);
        EXPECT_EQ(zDetall->y(), top);
        EXPECT_EQ(zonaDe(g, final)->y(), top + 93);

        // The page footer grows from its top edge.
        tLLSpriteZonaAmbSprites* zPeu = zonaDe(g, peu);
        ASSERT_EQ(zPeu->height(), 38);
        const int bottom = zPeu->geometry().bottom();
        arrossega(zPeu, QPoint(100, 2), QPoint(100, 2 - 19));
        // Its top edge followed the pointer 19 px up from 2 px below it.
        EXPECT_EQ(zPeu->height(), 38 + 17);
        EXPECT_EQ(zPeu->geometry().bottom(), bottom);
        EXPECT_DOUBLE_EQ(peu->HeightCm, 1.455);

        // 6 px above the edge is the band itself: a rubber band, no change of height.
        tLLSpriteZonaAmbSprites* zCapcalera = zonaDe(g, capcalera);
        envia(zCapcalera, QEvent::MouseMove, QPoint(600, 40), Qt::NoButton, Qt::NoButton);
        envia(zCapcalera, QEvent::MouseMove, QPoint(600, 70), Qt::NoButton, Qt::NoButton);
        envia(zCapcalera, QEvent::MouseButtonPress, QPoint(600, 70), Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(g.RectangleMarcatge->isHidden());
        envia(zCapcalera, QEvent::MouseButtonRelease, QPoint(600, 70), Qt::LeftButton, Qt::NoButton);
        EXPECT_DOUBLE_EQ(capcalera->HeightCm, 2.0);
        EXPECT_TRUE(g.RectangleMarcatge->isHidden());
    });
}

TEST_P(GeneradorTest, ARubberBandAcrossTwoBandsMarksInBoth)
{
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        tLLSpriteZonaAmbSprites* zCapcalera = zonaDe(g, capcalera);
        // From an empty place of the header down into the detail, over the title and the name.
        envia(zCapcalera, QEvent::MouseMove, QPoint(30, 4), Qt::NoButton, Qt::NoButton);
        envia(zCapcalera, QEvent::MouseButtonPress, QPoint(30, 4), Qt::LeftButton, Qt::LeftButton);
        envia(zCapcalera, QEvent::MouseMove, QPoint(200, 60), Qt::NoButton, Qt::LeftButton);
        envia(zCapcalera, QEvent::MouseMove, QPoint(200, 100), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(g.RectangleMarcatge->geometry(), QRect(30, zCapcalera->y() + 4, 171, 97));
        envia(zCapcalera, QEvent::MouseButtonRelease, QPoint(200, 100), Qt::LeftButton, Qt::NoButton);
        EXPECT_NE(g.BuscaSprite(titol)->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_NE(g.BuscaSprite(nom)->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_EQ(g.BuscaSprite(buida)->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_TRUE(g.RectangleMarcatge->isHidden());
        // Dragging the group moves both, each in its own band.
        const double nomLeft = nom->LeftCm;
        arrossega(zCapcalera, QPoint(60, 20), QPoint(60 + 38, 20));
        EXPECT_DOUBLE_EQ(titol->LeftCm, 2.011);
        EXPECT_DOUBLE_EQ(nom->LeftCm, DesignPixelsACm(DesignCmAPixels(nomLeft, 96, 100) + 38, 96, 100));
        EXPECT_EQ(nom->parent(), detall);
        CapturaFinestra(&g, QStringLiteral("GeneradorGrup"));
        // Down 80 px: the title into the detail, the number and the name into the report end.
        arrossega(zCapcalera, QPoint(100, 20), QPoint(100, 20 + 80));
        EXPECT_EQ(titol->parent(), detall);
        EXPECT_EQ(g.BuscaSprite(titol)->Y(), 8 + 80 - 76);
        EXPECT_EQ(nom->parent(), final);
        // Frames over several zones make one group with one first member.
        int primers = 0;
        int grup = 0;
        for (tLLSpriteZonaAmbSprites* zona : g.Zones())
            for (tLLSprite* sprite : zona->LlistaSprites) {
                primers += sprite->EstaSpriteMarcat() == tLLSpriteSPRM_PrimerGrup ? 1 : 0;
                grup += sprite->EstaSpriteMarcat() == tLLSpriteSPRM_Grup ? 1 : 0;
            }
        EXPECT_EQ(primers, 1);
        EXPECT_EQ(grup, 2);
    });
}

TEST_P(GeneradorTest, ZoomLimitsAndTheSameZoomTwice)
{
    Obre([&](tLLGeneradorF& g) {
        tLLSprite* frame = g.BuscaSprite(titol);
        struct Cas {
            int posicio;
            int zoom;
            QRect frame;
        };
        for (const Cas& cas : {Cas{300, 300, QRect(113, 23, 1134, 91)}, Cas{5, 10, QRect(4, 1, 38, 3)},
                               Cas{301, 300, QRect(113, 23, 1134, 91)}, Cas{78, 78, QRect(29, 6, 295, 24)}}) {
            g.ZoomTrackBar->setValue(cas.posicio);
            EXPECT_EQ(g.Zoom(), cas.zoom) << cas.posicio;
            EXPECT_EQ(frame->Rect(), cas.frame) << cas.posicio;
            EXPECT_EQ(g.ReglaH->Zoom(), cas.zoom);
        }
        // Writing the zoom it has changes nothing, and writing the zoom does not move the bar.
        frame->PosaX(0);
        g.PosaZoom(78);
        EXPECT_EQ(frame->X(), 0);
        g.PosaZoom(150);
        EXPECT_EQ(g.ZoomTrackBar->value(), 78);
        EXPECT_EQ(frame->X(), 57);
    });
}

// The structure dialog taken by its caption and dragged onto the paper floats there; the dock
// panel it left is a strip of 10 pixels. Dragged by its caption back onto that strip it docks
// again, and the panel is 300 pixels wide.
TEST_P(GeneradorTest, TheStructureDialogIsDraggedOutByItsCaptionAndDroppedBack)
{
    Obre([&](tLLGeneradorF& g) {
        QDockWidget* dock = g.DockEstructura;
        QWidget* caption = dock->titleBarWidget();
        ASSERT_NE(caption, nullptr);
        auto* dialeg = g.findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr);
        // Mouse events on the caption, with the pointer's screen position: the dock window
        // follows the pointer while the button is held.
        auto envia = [caption](QEvent::Type parTipus, QPoint parGlobal, Qt::MouseButton parBoto,
                               Qt::MouseButtons parBotons) {
            QMouseEvent event(parTipus, QPointF(caption->mapFromGlobal(parGlobal)), QPointF(parGlobal), parBoto,
                              parBotons, Qt::NoModifier);
            QApplication::sendEvent(caption, &event);
            QApplication::processEvents();
        };
        auto arrossega = [&](QPoint parFins) {
            const QPoint inici = caption->mapToGlobal(caption->rect().center());
            envia(QEvent::MouseButtonPress, inici, Qt::LeftButton, Qt::LeftButton);
            for (int pas = 1; pas <= 6; ++pas)
                envia(QEvent::MouseMove, inici + (parFins - inici) * pas / 6, Qt::NoButton, Qt::LeftButton);
            envia(QEvent::MouseButtonRelease, parFins, Qt::LeftButton, Qt::NoButton);
        };

        arrossega(g.ScrollBoxInforme->mapToGlobal(QPoint(200, 200)));
        ASSERT_TRUE(dock->isFloating()) << "the dialog did not leave the panel";
        EXPECT_EQ(g.PanelPerDockDialegs->width(), tLLGeneradorF::cAmpladaPanelDockBuit);
        EXPECT_EQ(dialeg->ObjecteContenidorDock, nullptr);
        EXPECT_TRUE(dialeg->isVisible());

        arrossega(g.PanelPerDockDialegs->mapToGlobal(QPoint(5, 40)));
        EXPECT_FALSE(dock->isFloating()) << "the dialog dropped on the panel did not dock";
        EXPECT_EQ(g.PanelPerDockDialegs->width(), tLLGeneradorF::cAmpladaPanelDockAcoblat);
        EXPECT_EQ(dialeg->ObjecteContenidorDock, g.PanelPerDockDialegs);
        EXPECT_TRUE(g.PanelPerDockDialegs->isAncestorOf(dialeg));
    });
}

TEST_P(GeneradorTest, CancelAsksAndNoKeepsTheWindow)
{
    QString pregunta;
    bool seguiaObert = false;
    EXPECT_FALSE(Obre([&](tLLGeneradorF& g) {
        ResponModal("TLlistatsDLGF", [&](QWidget* parModal) {
            auto* caixa = static_cast<TLlistatsDLGF*>(parModal);
            pregunta = caixa->Texto->toPlainText();
            caixa->No->click();
        });
        g.BotoESC->click();
        seguiaObert = g.isVisible();
        // Escape asks too; Yes closes without OK.
        ResponModal("TLlistatsDLGF", [](QWidget* parModal) { static_cast<TLlistatsDLGF*>(parModal)->Si->click(); });
        QTest::keyClick(&g, Qt::Key_Escape);
    }));
    EXPECT_EQ(pregunta, QStringLiteral("¿Desea salir del generador de listados sin guardar los cambios?"));
    EXPECT_TRUE(seguiaObert);
}

TEST_P(GeneradorTest, ClipboardKeysBelongToEditBoxes)
{
    Obre([&](tLLGeneradorF& g) {
        // An edit box of the window keeps its own Ctrl+C.
        auto* editor = new QLineEdit(QStringLiteral("12,409"), g.PanelPropietats);
        editor->show();
        editor->setFocus();
        editor->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("abans"));
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12,409"));
        // And its own Ctrl+V.
        editor->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("abans"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), QStringLiteral("abans"));
        delete editor;
    });
}

TEST_P(GeneradorTest, EmptyLabelsAndBandBackgrounds)
{
    // The header prints labels 15 cm wide.
    capcalera->NumeroEtiquetasLinea = 2;
    capcalera->WidthCm = 15;
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        tLLSpriteZonaAmbSprites* zDetall = zonaDe(g, detall);
        // Composed as a paint does, whether the zone is scrolled into view or not.
        g.PanelInforme->ComposaWorkSpace();
        zDetall->ComposaWorkSpace();
        const QImage imatge = zDetall->WorkSpace.copy();
        tLLSprite* frame = g.BuscaSprite(buida);
        // A dotted outline in very light grey along the frame's top and left edges, nothing inside.
        int clars = 0;
        int altres = 0;
        for (int x = frame->X(); x < frame->X() + frame->Width(); ++x) {
            const QRgb p = imatge.pixel(x, frame->Y());
            clars += p == qRgb(238, 238, 238) ? 1 : 0;
            altres += p != qRgb(238, 238, 238) && p != qRgb(255, 255, 255) ? 1 : 0;
        }
        EXPECT_GT(clars, frame->Width() / 4);
        EXPECT_EQ(altres, 0);
        EXPECT_EQ(imatge.pixel(frame->X() + 5, frame->Y() + 5), qRgb(255, 255, 255));
        // A label with text has none.
        tLLSprite* pagina = g.BuscaSprite(zonaDe(g, peu)->LlistaSprites.Get(0)->DadesPtr);
        ASSERT_NE(pagina, nullptr);
        zonaDe(g, peu)->ComposaWorkSpace();
        const QImage peuImatge = zonaDe(g, peu)->WorkSpace.copy();
        ASSERT_TRUE(peuImatge.rect().contains(pagina->Rect()));
        for (int x = pagina->X(); x < pagina->X() + pagina->Width(); ++x)
            EXPECT_NE(peuImatge.pixel(x, pagina->Y()), qRgb(238, 238, 238)) << x;
        // The band's bottom row is a dotted silver line.
        EXPECT_EQ(imatge.pixel(0, zDetall->height() - 1), qRgb(192, 192, 192));
        EXPECT_EQ(imatge.pixel(1, zDetall->height() - 1), qRgb(255, 255, 255));
        EXPECT_EQ(imatge.pixel(2, zDetall->height() - 1), qRgb(192, 192, 192));
        // Right of the label width (567 px) the band is silver, with a dotted line at the edge.
        tLLSpriteZonaAmbSprites* zCapcalera = zonaDe(g, capcalera);
        zCapcalera->ComposaWorkSpace();
        const QImage capcaleraImatge = zCapcalera->WorkSpace.copy();
        EXPECT_EQ(capcaleraImatge.pixel(650, 20), qRgb(192, 192, 192));
        EXPECT_EQ(capcaleraImatge.pixel(560, 20), qRgb(255, 255, 255));
        EXPECT_EQ(capcaleraImatge.pixel(567, 0), QColor(Qt::gray).rgb());
        EXPECT_EQ(capcaleraImatge.pixel(567, 1), qRgb(192, 192, 192));
    });
}

TEST_P(GeneradorTest, ALabelIsAddedWithItsToolAndStretchedFromTheClick)
{
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        tLLSpriteZonaAmbSprites* zona = zonaDe(g, capcalera);
        const int abans = int(capcalera->Items().size());
        g.BotoEtiqueta->click();
        EXPECT_EQ(zona->OperacioCursor(), tLLSpriteOPZ_Alta);
        ASSERT_NE(zona->SpriteCursor, nullptr);
        // The letterhead takes nothing.
        EXPECT_EQ(zonaDe(g, membrete1)->OperacioCursor(), tLLSpriteOPZ_Seleccio);
        envia(zona, QEvent::MouseMove, QPoint(300, 40), Qt::NoButton, Qt::NoButton);
        envia(zona, QEvent::MouseButtonPress, QPoint(300, 40), Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(capcalera->Items().size(), abans + 1);
        auto* nova = dynamic_cast<tLLEtiqueta*>(capcalera->Items().last());
        ASSERT_NE(nova, nullptr);
        // Centred on the click: a 2 x 0.5 cm label is 76 x 19 px.
        EXPECT_DOUBLE_EQ(nova->LeftCm, 6.932);  // 300 - 38
        EXPECT_DOUBLE_EQ(nova->TopCm, 0.820);   // 40 - 9
        EXPECT_TRUE(g.BotoFletxa->isChecked());
        tLLSprite* frame = g.BuscaSprite(nova);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
        // Dragging on from the click stretches it by its bottom-right corner.
        envia(zona, QEvent::MouseMove, QPoint(330, 50), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(zona->OperacioCursor(), tLLSpriteOPZ_Seleccio);
        envia(zona, QEvent::MouseMove, QPoint(360, 70), Qt::NoButton, Qt::LeftButton);
        envia(zona, QEvent::MouseButtonRelease, QPoint(360, 70), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(frame->Rect(), QRect(262, 31, 76 + 60, 19 + 30));
        EXPECT_DOUBLE_EQ(nova->WidthCm, 3.598);
        EXPECT_DOUBLE_EQ(nova->HeightCm, 1.296);
        EXPECT_DOUBLE_EQ(nova->LeftCm, 6.932);
        // With the selection tool a click adds nothing.
        envia(zona, QEvent::MouseButtonPress, QPoint(600, 20), Qt::LeftButton, Qt::LeftButton);
        envia(zona, QEvent::MouseButtonRelease, QPoint(600, 20), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(capcalera->Items().size(), abans + 1);
        CapturaFinestra(&g, QStringLiteral("GeneradorEtiquetaNova"));
    });
}

TEST_P(GeneradorTest, PopUpMenuPastesOnlyTheDesignersFormat)
{
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        tLLSpriteZonaAmbSprites* zona = zonaDe(g, capcalera);
        for (bool format : {false, true}) {
            auto* dades = new QMimeData;
            dades->setText(QStringLiteral("Relación"));
            if (format)
                dades->setData(kFormatClipboardDisseny, TexteClipboardItems({titol}));
            QApplication::clipboard()->setMimeData(dades);
            envia(zona, QEvent::MouseButtonPress, QPoint(60, 20), Qt::RightButton, Qt::RightButton);
            envia(zona, QEvent::MouseButtonRelease, QPoint(60, 20), Qt::RightButton, Qt::NoButton);
            EXPECT_TRUE(g.PopupMenu->isVisible());
            EXPECT_EQ(g.PopUpItemPegar->isEnabled(), format);
            EXPECT_EQ(g.SpritePopUp, g.BuscaSprite(titol));
            if (format)
                CapturaFinestra(g.PopupMenu, QStringLiteral("GeneradorMenu"));
            g.PopupMenu->hide();
        }
        // The right press left the title where it was among its band's items.
        EXPECT_EQ(capcalera->Items().first(), titol);
    });
}

TEST_P(GeneradorTest, PreviewShowsTheDocumentAndGivesItsPrinterBack)
{
    document->Opcions.fPosaValorOpcio(QStringLiteral("{MostrarGenerador}"), QStringLiteral("S"));
    tLLImpressora* propia = document->Impressora;
    QString pagines;
    Obre([&](tLLGeneradorF& g) {
        ResponModal("TLLPreviewF", [&](QWidget* parModal) {
            auto* preview = static_cast<TLLPreviewF*>(parModal);
            pagines = preview->LabelPag->text();
            EXPECT_FALSE(preview->HintApreviewLinksActivats);
            EXPECT_NE(preview->Document(), nullptr);
            preview->Cancelar->click();
        });
        g.BotoPreview->click();
        EXPECT_FALSE(pagines.isEmpty());
        EXPECT_EQ(document->Impressora, propia);
        // The preview paints as printing does, and so does everything after it.
        EXPECT_EQ(document->Opcions.fBuscaValorOpcio(QStringLiteral("{MostrarGenerador}")).toString(),
                  QStringLiteral("N"));
    });
}

TEST_P(GeneradorTest, AnImageTakesThePicturesProportions)
{
    QImage imatge(400, 200, QImage::Format_RGB32);
    imatge.fill(QColor(30, 90, 160));
    const QString fitxer = root.file("logotipo.png");
    ASSERT_TRUE(imatge.save(fitxer));
    Obre([&](tLLGeneradorF& g) {
        g.ZoomTrackBar->setValue(100);
        // No file chosen: the selection tool comes back and nothing is being added.
        ResponModal("QFileDialog", [](QWidget* parModal) { static_cast<QFileDialog*>(parModal)->reject(); });
        g.BotoImatge->click();
        EXPECT_TRUE(g.BotoFletxa->isChecked());
        tLLSpriteZonaAmbSprites* zona = zonaDe(g, detall);
        EXPECT_EQ(zona->OperacioCursor(), tLLSpriteOPZ_Seleccio);

        ResponModal("QFileDialog", [&](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setText(fitxer);
            QTest::keyClick(nom, Qt::Key_Return);
            if (dialeg->isVisible())
                dialeg->reject();
        });
        g.BotoImatge->click();
        ASSERT_EQ(zona->OperacioCursor(), tLLSpriteOPZ_Alta);
        // 2 cm wide, half of it high: 76 x 38 px.
        ASSERT_NE(zona->SpriteCursor, nullptr);
        EXPECT_EQ(zona->SpriteCursor->Width(), 76);
        EXPECT_EQ(zona->SpriteCursor->Height(), 38);
        envia(zona, QEvent::MouseMove, QPoint(500, 25), Qt::NoButton, Qt::NoButton);
        envia(zona, QEvent::MouseButtonPress, QPoint(500, 25), Qt::LeftButton, Qt::LeftButton);
        envia(zona, QEvent::MouseButtonRelease, QPoint(500, 25), Qt::LeftButton, Qt::NoButton);
        auto* nova = dynamic_cast<tLLImagen*>(detall->Items().last());
        ASSERT_NE(nova, nullptr);
        EXPECT_DOUBLE_EQ(nova->WidthCm, 2);
        EXPECT_DOUBLE_EQ(nova->HeightCm, 1);
        EXPECT_EQ(nova->ImagenBinario.size(), QSize(400, 200));
        EXPECT_DOUBLE_EQ(nova->LeftCm, 12.224);  // 500 - 38 px
        CapturaFinestra(&g, QStringLiteral("GeneradorImatge"));
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneradorTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MariaDB" : "Firebird"; });

}  // namespace
