// The report designer's structure tree as the adviser reaches it from the program's own
// start-up: "Listados" > "Empresas" > the general company list (TXEMLG01) > the design button.
// A click on a label's node marks its frame and the property dialog retitles the list, two
// column labels selected together move right by "+0,5", the tree's pop-up menu adds a page
// footer band and the label tool puts a text in it; the list printed afterwards shows it all.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "TaxMainWindow.h"
#include "TextItems.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cGrupEmpreses = 10106;  // "Listados" > "Empresas"
const QString cTitolNou = QStringLiteral("LISTADO DE CLIENTES");
const QString cPeu = QStringLiteral("PIE DEL LISTADO");

class DesignerDialogsProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TXEMLG'"));
        // Enough client companies for the list to take more than one page.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 700 AND 899"));
        for (int numero = 700; numero < 830; ++numero)
            Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (:N, :M)"),
                               DbParams({{QStringLiteral("N"), numero},
                                         {QStringLiteral("M"), QStringLiteral("CLIENTE %1 SL").arg(numero)}}));
    }

    void TearDown() override
    {
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 700 AND 899"));
        PassesAssessor::TearDown();
    }

    DbConnection& Documents() { return *Glob().ThreadPrincipal->ConnexioComuLlistats(); }

    QString FormatDesat()
    {
        auto q = Documents().Open(
            QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS WHERE D_GRUPO='TXEMLG' AND D_NOMBRE='TXEMLG01'"));
        return q->Next() ? q->Value(0).toString() : QString();
    }

    TM72LLISTF* LlistatEmpreses()
    {
        QAction* accio = principal->AccioMenu(cGrupEmpreses);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* finestra = TriaFilaLlistats(QStringLiteral("TTXEMLGF"));
        if (finestra) {
            TornaActivacio();
            QCoreApplication::processEvents();
        }
        return finestra;
    }

    // A click on a node's row, its band's row opened first with a double click when it is closed.
    static void ClicaNode(QTreeWidget* parArbre, QTreeWidgetItem* parItem)
    {
        ASSERT_NE(parItem, nullptr);
        for (QTreeWidgetItem* pare = parItem->parent(); pare; pare = pare->parent())
            if (!pare->isExpanded()) {
                ClicaNode(parArbre, pare);
                QTest::mouseDClick(parArbre->viewport(), Qt::LeftButton, {}, parArbre->visualItemRect(pare).center());
                QCoreApplication::processEvents();
            }
        parArbre->scrollToItem(parItem);
        const QPoint punt = parArbre->visualItemRect(parItem).center();
        QTest::mouseClick(parArbre->viewport(), Qt::LeftButton, {}, punt);
        QCoreApplication::processEvents();
    }

    // The tree's pop-up menu on a node, and a click on one of its items.
    static void MenuNode(TLLDlgEstructuraF* parDialeg, QTreeWidgetItem* parItem, QAction* parAccio)
    {
        ASSERT_NE(parItem, nullptr);
        QTreeWidget* arbre = parDialeg->TreeView;
        arbre->scrollToItem(parItem);
        const QPoint punt = arbre->visualItemRect(parItem).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, punt, arbre->viewport()->mapToGlobal(punt));
        QApplication::sendEvent(arbre->viewport(), &event);
        QMenu* menu = parDialeg->PopupMenu;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << "the tree's menu did not open";
        ASSERT_TRUE(parAccio->isVisible() && parAccio->isEnabled()) << parAccio->text().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(parAccio).center());
        QCoreApplication::processEvents();
    }

    static tLLBanda* BandaDe(tLLInforme* parInforme, tLLTipoBanda parTipus)
    {
        for (tLLBanda* banda : parInforme->Bandas()->Llista())
            if (banda->TipoBanda == parTipus)
                return banda;
        return nullptr;
    }

    static tLLSpriteZonaAmbSprites* ZonaDe(tLLGeneradorF* parGenerador, tLLBanda* parBanda)
    {
        for (tLLSpriteZonaAmbSprites* zona : parGenerador->Zones())
            if (zona->DadesPtr == parBanda)
                return zona;
        return nullptr;
    }

    // The property dialog's line editor of a property, none when not shown.
    static QLineEdit* EditorPropietat(tLLGeneradorF* parGenerador, const QString& parPropietat)
    {
        for (QLineEdit* editor : parGenerador->PanelPropietats->findChildren<QLineEdit*>())
            if (editor->isVisible()
                && editor->objectName().compare(QStringLiteral("Edit_") + parPropietat, Qt::CaseInsensitive) == 0)
                return editor;
        return nullptr;
    }

    // The text typed over the editor's, then Enter.
    static void Escriu(QLineEdit* parEditor, const QString& parText)
    {
        ASSERT_NE(parEditor, nullptr);
        parEditor->setFocus(Qt::MouseFocusReason);
        parEditor->selectAll();
        QTest::keyClicks(parEditor, parText);
        QTest::keyClick(parEditor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The selected report run to its preview and exported from there; the PDF's name.
    QString ExportaLlistat(TM72LLISTF* parFinestra, const QString& parCaptura, tExportacio& parExportacio)
    {
        bool mostrada = false;
        PreviewIExportaLlistat(parFinestra, carpeta.path(), parCaptura, parExportacio, mostrada);
        EXPECT_TRUE(mostrada) << parCaptura.toStdString();
        EXPECT_TRUE(parExportacio.Missatges.isEmpty()) << parExportacio.Missatges.join(u'\n').toStdString();
        return carpeta.filePath(parCaptura + QStringLiteral(".pdf"));
    }

    // Where a text starts on the PDF's first page, in points from the paper's left edge; NaN
    // when it is not there.
    static double XText(const QString& parFitxer, const QString& parText)
    {
        QPdfDocument pdf;
        if (pdf.load(parFitxer) != QPdfDocument::Error::None || pdf.pageCount() == 0)
            return std::nan("");
        const QString text = pdf.getAllText(0).text();
        const qsizetype index = text.indexOf(parText);
        if (index < 0)
            return std::nan("");
        return pdf.getSelectionAtIndex(0, int(index), int(parText.size())).boundingRectangle().left();
    }

    QTemporaryDir carpeta;
};

TEST_F(DesignerDialogsProgramTest, TheTreeMarksALabelAndItsMenuAddsAPageFooterThatTheLabelToolFills)
{
    Caixes caixes;
    TM72LLISTF* finestra = LlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->BotoConfig->isEnabled());
    tExportacio master;
    const QString pdfMaster = ExportaLlistat(finestra, QStringLiteral("Taxora7_Estructura_Master"), master);
    const double localidadAbans = XText(pdfMaster, QStringLiteral("Localidad"));
    const double domicilioAbans = XText(pdfMaster, QStringLiteral("Domicilio"));
    ASSERT_FALSE(std::isnan(localidadAbans) || std::isnan(domicilioAbans)) << master.Planes.value(0).toStdString();
    ASSERT_GT(master.Planes.size(), 1) << "the list fits one page: the footer cannot be seen on every page";

    bool peuAfegit = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        auto* dialeg = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr) << "no structure tree";
        EXPECT_EQ(g->DialegEstructura, dialeg);
        EXPECT_TRUE(g->PanelEstructura->isAncestorOf(dialeg));
        EXPECT_TRUE(dialeg->isVisible());
        QTreeWidget* arbre = dialeg->TreeView;
        ASSERT_GT(arbre->topLevelItemCount(), 0);
        EXPECT_EQ(arbre->topLevelItem(0)->text(0), TextDe(QStringLiteral("TXLANG01"), 4165));
        ASSERT_FALSE(g->Document()->Parts().isEmpty());
        tLLInforme* informe = g->Document()->Parts().first();

        // The title's node: its frame alone is marked.
        tLLEtiqueta* titol = nullptr;
        for (tLLBanda* banda : informe->Bandas()->Llista())
            for (tLLfItem* item : banda->Items())
                if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(item);
                    !titol && etiqueta && banda->TipoBanda != tLLTB_MembretePagina)
                    titol = etiqueta;
        ASSERT_NE(titol, nullptr);
        QTreeWidgetItem* nodeTitol = dialeg->ItemDe(titol);
        ASSERT_NO_FATAL_FAILURE(ClicaNode(arbre, nodeTitol));
        EXPECT_EQ(nodeTitol->text(0), TextDe(QStringLiteral("TXLANG01"), 4180) + QStringLiteral(": ")
                                          + titol->Textos.value(0));
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{titol}));
        tLLSprite* frame = g->BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_Etiqueta"));

        // Its first text retitled in the property dialog: the node follows.
        ASSERT_NE(g->DialegPropietats, nullptr) << "no property dialog";
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("Texto1")), cTitolNou));
        EXPECT_EQ(titol->Textos.value(0), cTitolNou);
        EXPECT_EQ(nodeTitol->text(0), TextDe(QStringLiteral("TXLANG01"), 4180) + QStringLiteral(": ") + cTitolNou);

        // Two column labels selected together (Ctrl) move right by half a centimetre.
        tLLEtiqueta* localidad = nullptr;
        tLLEtiqueta* domicilio = nullptr;
        for (tLLfItem* item : BandaDe(informe, tLLTB_CabeceraPagina)->Items())
            if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(item)) {
                if (etiqueta->Textos.value(0) == QLatin1String("Localidad"))
                    localidad = etiqueta;
                if (etiqueta->Textos.value(0) == QLatin1String("Domicilio"))
                    domicilio = etiqueta;
            }
        ASSERT_TRUE(localidad && domicilio);
        const double localidadCm = localidad->LeftCm;
        const double domicilioCm = domicilio->LeftCm;
        ASSERT_NO_FATAL_FAILURE(ClicaNode(arbre, dialeg->ItemDe(localidad)));
        const QPoint punt = arbre->visualItemRect(dialeg->ItemDe(domicilio)).center();
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, Qt::ControlModifier, punt);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{domicilio, localidad}));
        EXPECT_EQ(g->DialegPropietats->ObjectesReferenciats().size(), 2);
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("LeftCm")), QStringLiteral("+0,5")));
        EXPECT_NEAR(localidad->LeftCm, localidadCm + 0.5, 1e-9);
        EXPECT_NEAR(domicilio->LeftCm, domicilioCm + 0.5, 1e-9);
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_DosEtiquetas"));

        // The menu on the detail band's node adds a page footer band, selected; offered once.
        tLLBanda* detall = BandaDe(informe, tLLTB_Detalle);
        ASSERT_NE(detall, nullptr);
        ASSERT_EQ(BandaDe(informe, tLLTB_PiePagina), nullptr) << "the master already has a page footer";
        EXPECT_EQ(dialeg->AfegirBandaPeuPagina->text(), QStringLiteral("Añadir Banda Pié Página"));
        ASSERT_NO_FATAL_FAILURE(MenuNode(dialeg, dialeg->ItemDe(detall), dialeg->AfegirBandaPeuPagina));
        EXPECT_EQ(dialeg->AfegirBandaPeuPagina->text(), TextDe(QStringLiteral("TXLANG01"), 4208));
        tLLBanda* peu = BandaDe(informe, tLLTB_PiePagina);
        ASSERT_NE(peu, nullptr) << "no page footer band";
        EXPECT_EQ(dialeg->ComponentNodeSeleccionat(), peu);
        QTreeWidgetItem* nodePeu = dialeg->ItemDe(peu);
        ASSERT_NE(nodePeu, nullptr);
        EXPECT_TRUE(nodePeu->isSelected());
        EXPECT_EQ(nodePeu->text(0), TextDe(QStringLiteral("TXLANG01"), 4179) + QStringLiteral(": ")
                                        + TextDe(QStringLiteral("TXLANG01"), 4177));
        // A band's node leaves no frame marked (the page was shown again with the new band).
        for (tLLSpriteZonaAmbSprites* z : g->Zones())
            for (tLLSprite* sprite : z->LlistaSprites)
                EXPECT_EQ(sprite->EstaSpriteMarcat(), tLLSpriteSPRM_No) << z->objectName().toStdString();
        tLLSpriteZonaAmbSprites* zona = ZonaDe(g, peu);
        ASSERT_NE(zona, nullptr) << "the page shows no zone for the new band";
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_Banda"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, arbre->visualItemRect(nodePeu).center());
        QApplication::sendEvent(arbre->viewport(), &event);
        EXPECT_FALSE(dialeg->AfegirBandaPeuPagina->isEnabled()) << "a second page footer is offered";
        dialeg->PopupMenu->hide();
        QCoreApplication::processEvents();

        // The label tool puts a label in the footer; its node appears under the band's.
        g->BotoEtiqueta->click();
        QTest::mouseMove(zona, QPoint(300, 20));
        QTest::mousePress(zona, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseRelease(zona, Qt::LeftButton, {}, QPoint(300, 20));
        QCoreApplication::processEvents();
        ASSERT_EQ(peu->Items().size(), 1);
        auto* pie = dynamic_cast<tLLEtiqueta*>(peu->Items().first());
        ASSERT_NE(pie, nullptr);
        QTreeWidgetItem* nodePie = dialeg->ItemDe(pie);
        ASSERT_NE(nodePie, nullptr);
        EXPECT_EQ(nodePie->parent(), dialeg->ItemDe(peu));
        // The new label's text typed in its property editor.
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("Texto1")), cPeu));
        EXPECT_EQ(pie->Textos.value(0), cPeu);
        // Wide enough for the whole text (a new label is 2 cm wide and cuts what does not fit).
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("WidthCm")), QStringLiteral("6")));
        EXPECT_DOUBLE_EQ(pie->WidthCm, 6.0);
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_EtiquetaPie"));
        peuAfegit = true;

        // The report part's node: selected alone.
        ASSERT_NO_FATAL_FAILURE(ClicaNode(arbre, dialeg->ItemDe(informe)));
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{informe}));
        EXPECT_EQ(arbre->selectedItems().size(), 1);
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_Informe"));
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "the design button opened no designer";
    EXPECT_TRUE(peuAfegit);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();

    // The stored format carries the footer band with its label.
    const QString format = FormatDesat();
    const qsizetype peu = format.indexOf(QStringLiteral("tLLTB_PiePagina"));
    EXPECT_GE(peu, 0) << format.left(800).toStdString();
    EXPECT_GE(format.indexOf(QStringLiteral("object tLLEtiqueta"), peu), 0);

    // Run again: the new title, both labels half a centimetre (14.2 points) right, the footer
    // on every page.
    tExportacio formatNou;
    const QString pdf = ExportaLlistat(finestra, QStringLiteral("Taxora7_Estructura_Formato"), formatNou);
    ASSERT_EQ(formatNou.Planes.size(), master.Planes.size());
    EXPECT_TRUE(formatNou.Planes.value(0).contains(cTitolNou)) << formatNou.Planes.value(0).toStdString();
    EXPECT_FALSE(formatNou.Planes.value(0).contains(QStringLiteral("LISTADO DE EMPRESAS")));
    for (int plana = 0; plana < formatNou.Planes.size(); ++plana)
        EXPECT_TRUE(formatNou.Planes[plana].contains(cPeu)) << "page " << plana + 1;
    EXPECT_NEAR(XText(pdf, QStringLiteral("Localidad")) - localidadAbans, 14.2, 0.2);
    EXPECT_NEAR(XText(pdf, QStringLiteral("Domicilio")) - domicilioAbans, 14.2, 0.2);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
