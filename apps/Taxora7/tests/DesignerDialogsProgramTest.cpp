// The report designer's structure tree as the adviser reaches it from the program's own
// start-up: "Listados" > "Empresas" > the general company list (TXEMLG01) > the design button.
// A click on a label's node marks its frame and the property dialog retitles the list, two
// column labels selected together move right by "+0,5", the tree's pop-up menu adds a page
// footer band and the label tool puts a text in it; the list printed afterwards shows it all.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Rtf.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Preview.h"
#include "RichTextEditor.h"
#include "M72.BD.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"
#include "TextItems.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// Typed into the title label and then looked for on the printed first page. It must stay different
// from LISTADO DE EMPRESAS, because the first test also checks that the old title is gone.
const QString cTitolNou = QStringLiteral("LISTADO DE CLIENTES");
const QString cPeu = QStringLiteral("PIE DEL LISTADO");
// Converted with toLatin1 and pasted raw into an RTF string, so it must stay within Latin-1 and
// hold no braces or backslashes.
const QString cMembreteOficina = QStringLiteral("ASESORIA TEXTOS DE PRUEBA");

// Shared ground of the tests: the adviser's session from the base class, the client companies that
// fill the list, and helpers that work the designer through real mouse and key events. The
// designer and its dialogs are modal, so a test first declares its RespostaModal answers and then
// clicks the button. The click comes back once the dialogs are closed, and the checks on stored
// and printed results follow it.
class DesignerDialogsProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        // A fatal failure or a skip in the base set-up leaves just that function, not this one.
        // Without the check the deletes and inserts below would run on a session that never
        // started.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        // A format stored by an earlier test would replace the shipped list. The tests count on
        // starting without one: the first needs a report with no page footer, and the refusal test
        // expects the stored format to be empty at its end. TearDown does not delete these rows,
        // so the cleaning has to be here.
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TXEMLG'"));
        // Enough client companies for the list to take more than one page.
        PosaClientsProva(700, 830);
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp ended in a fatal failure, so this can run
        // without the clients having been added. The order mirrors SetUp: the clients go before
        // the base class closes its part.
        TreuClientsProva(700, 830);
        PassesAssessor::TearDown();
    }

    // A click on a node's row, its band's row opened first with a double click when it is closed.
    static void ClicaNode(QTreeWidget* parArbre, QTreeWidgetItem* parItem)
    {
        // The assertion returns from this helper alone, which is why the tests wrap their calls in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(parItem, nullptr);
        // The walk goes from the nearest parent up, but the recursive call opens the outer rows
        // first. For a label in a closed band under a closed root, the call for the band opens the
        // root, then the band is clicked and double-clicked open, and the loop finds the root
        // already expanded.
        for (QTreeWidgetItem* pare = parItem->parent(); pare; pare = pare->parent())
            if (!pare->isExpanded()) {
                ClicaNode(parArbre, pare);
                // The recursive call has just scrolled to this row, so its rectangle lies in the
                // viewport. The double click toggles the row, so it must be sent to closed rows
                // alone; on an open one it would hide the child again.
                QTest::mouseDClick(parArbre->viewport(), Qt::LeftButton, {}, parArbre->visualItemRect(pare).center());
                QCoreApplication::processEvents();
            }
        // visualItemRect gives viewport coordinates. Without the scroll, a row further down would
        // have its centre outside the viewport and the click would miss it.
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
        // The event is sent straight to the viewport with both the local and the global point. The
        // menu has to open without blocking: if its handler waited for a choice, sendEvent would
        // not return and the click below would never be made.
        QContextMenuEvent event(QContextMenuEvent::Mouse, punt, arbre->viewport()->mapToGlobal(punt));
        QApplication::sendEvent(arbre->viewport(), &event);
        QMenu* menu = parDialeg->PopupMenu;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << "the tree's menu did not open";
        // A hidden action has no place in the menu to click on, and a disabled one would take the
        // click and do nothing. Checking here gives a failure that names the action instead of a
        // puzzling one later.
        ASSERT_TRUE(parAccio->isVisible() && parAccio->isEnabled()) << parAccio->text().toStdString();
        // The item is clicked at its drawn position rather than triggered, so the menu closes as
        // it does for a user. When the action opens a modal dialog, as the PDF import does, an
        // answer for it must already be registered.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(parAccio).center());
        QCoreApplication::processEvents();
    }

    // Gives the first band of that type in list order, or null. Null is also a wanted answer: the
    // first test uses it to show that the report has no page footer before the menu adds one.
    static tLLBanda* BandaDe(tLLInforme* parInforme, tLLTipoBanda parTipus)
    {
        for (tLLBanda* banda : parInforme->Bandas()->Llista())
            if (banda->TipoBanda == parTipus)
                return banda;
        return nullptr;
    }

    // The zone is the widget that shows a band on the page, and it is matched by the band pointer
    // it holds. Adding a band shows the page again, so the zone has to be looked up after such a
    // step.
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
        // The search covers nested children, and the visibility test drops editors left hidden in
        // the panel. LeftCm matches an editor named Edit_LeftCm in whatever case. A null result is
        // caught by Escriu, or by the caller's own assertion.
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
        // With the whole text selected, the first key replaces it. Without this the new text would
        // be inserted into the old one, so that a width of 6 would be mixed with the digits
        // already there.
        parEditor->selectAll();
        QTest::keyClicks(parEditor, parText);
        // Enter makes the property dialog take the value over, and the callers read the object's
        // property straight afterwards.
        QTest::keyClick(parEditor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The selected report run to its preview and exported from there; the PDF's name.
    QString ExportaLlistat(TM72LLISTF* parFinestra, const QString& parCaptura, tExportacio& parExportacio)
    {
        bool mostrada = false;
        PreviewIExportaLlistat(parFinestra, carpeta.path(), parCaptura, parExportacio, mostrada);
        // These checks are EXPECT because the function returns a value, and the ASSERT macros need
        // a void function. The name is returned even after a failure; XText then gives NaN if the
        // file cannot be loaded.
        EXPECT_TRUE(mostrada) << parCaptura.toStdString();
        EXPECT_TRUE(parExportacio.Missatges.isEmpty()) << parExportacio.Missatges.join(u'\n').toStdString();
        // The helper above writes the PDF into the same folder under the capture's name, and this
        // path has to agree with it.
        return carpeta.filePath(parCaptura + QStringLiteral(".pdf"));
    }

    // Where a text starts on the PDF's first page, in points from the paper's left edge; NaN
    // when it is not there.
    static double XText(const QString& parFitxer, const QString& parText)
    {
        QPdfDocument pdf;
        // An unreadable or empty document gives NaN as well. A NaN fails any later EXPECT_NEAR, so
        // a missing file cannot pass as a label that moved correctly.
        if (pdf.load(parFitxer) != QPdfDocument::Error::None || pdf.pageCount() == 0)
            return std::nan("");
        const QString text = pdf.getAllText(0).text();
        // The first occurrence counts, so the text looked for should not appear earlier on the
        // page than the heading meant. The callers compare two positions of the same text, which
        // cancels the paper margin.
        const qsizetype index = text.indexOf(parText);
        if (index < 0)
            return std::nan("");
        return pdf.getSelectionAtIndex(0, int(index), int(parText.size())).boundingRectangle().left();
    }

    // Deleted with its contents when the fixture is destroyed. GoogleTest builds a new fixture for
    // each test, so files of the same name in two tests do not meet.
    QTemporaryDir carpeta;
};

// The list is printed once before any change to get the reference positions and page count. The
// edits then run inside the designer's answer, and the second print is compared with the first.
TEST_F(DesignerDialogsProgramTest, TheTreeMarksALabelAndItsMenuAddsAPageFooterThatTheLabelToolFills)
{
    // Gathers the texts of the message boxes that come up meanwhile. The empty check at the end
    // proves that editing and accepting raised none.
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->BotoConfig->isEnabled());
    tExportacio master;
    const QString pdfMaster = ExportaLlistat(finestra, QStringLiteral("Taxora7_Estructura_Master"), master);
    const double localidadAbans = XText(pdfMaster, QStringLiteral("Localidad"));
    const double domicilioAbans = XText(pdfMaster, QStringLiteral("Domicilio"));
    ASSERT_FALSE(std::isnan(localidadAbans) || std::isnan(domicilioAbans)) << master.Planes.value(0).toStdString();
    ASSERT_GT(master.Planes.size(), 1) << "the list fits one page: the footer cannot be seen on every page";

    // An ASSERT inside the answer below leaves just the lambda, and the test body goes on. The
    // flag is set after the footer's last step, so the body can tell whether the answer got that
    // far.
    bool peuAfegit = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        // Presses OK on whichever way the answer is left, including a failed ASSERT. The designer
        // is modal, so without this an early return would leave it open and the click that opened
        // it would not come back.
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        auto* dialeg = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr) << "no structure tree";
        EXPECT_EQ(g->DialegEstructura, dialeg);
        EXPECT_TRUE(g->PanelEstructura->isAncestorOf(dialeg));
        EXPECT_TRUE(dialeg->isVisible());
        QTreeWidget* arbre = dialeg->TreeView;
        ASSERT_GT(arbre->topLevelItemCount(), 0);
        // The expected caption is read from the program's own text table, so the check follows the
        // wording stored there instead of repeating it.
        EXPECT_EQ(arbre->topLevelItem(0)->text(0), TextDe(QStringLiteral("TXLANG01"), 4165));
        ASSERT_FALSE(g->Document()->Parts().isEmpty());
        tLLInforme* informe = g->Document()->Parts().first();

        // The title's node: its frame alone is marked.
        tLLEtiqueta* titol = nullptr;
        // Takes the first label outside the page letterhead band. The loops run on to the end, but
        // the test on titol keeps the first one found. Items that are not labels give a null cast
        // and are passed over.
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
        // The whole list is compared, so another component still selected would fail the check
        // too.
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{titol}));
        tLLSprite* frame = g->BuscaSprite(titol);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_Etiqueta"));

        // Its first text retitled in the property dialog: the node follows.
        ASSERT_NE(g->DialegPropietats, nullptr) << "no property dialog";
        // The property editor counts the texts from one and the list from zero: Texto1 is
        // Textos.value(0).
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("Texto1")), cTitolNou));
        EXPECT_EQ(titol->Textos.value(0), cTitolNou);
        // nodeTitol was fetched before the edit, so this relies on the tree changing the text of
        // the existing item. If a retitle ever rebuilt the tree, the node would have to be asked
        // for again with ItemDe.
        EXPECT_EQ(nodeTitol->text(0), TextDe(QStringLiteral("TXLANG01"), 4180) + QStringLiteral(": ") + cTitolNou);

        // Two column labels selected together (Ctrl) move right by half a centimetre.
        tLLEtiqueta* localidad = nullptr;
        tLLEtiqueta* domicilio = nullptr;
        // The two labels are found by their printed captions, the same texts that XText looks for
        // in the PDFs, so the labels moved here are the ones measured on paper.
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
        // ClicaNode cannot be used for the second label, because its plain click would drop the
        // first from the selection. No scroll is made here: the row has to be in view already
        // after the scroll to the other label.
        const QPoint punt = arbre->visualItemRect(dialeg->ItemDe(domicilio)).center();
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, Qt::ControlModifier, punt);
        QCoreApplication::processEvents();
        // List equality also compares the order: domicilio is expected first although it was
        // clicked second.
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{domicilio, localidad}));
        EXPECT_EQ(g->DialegPropietats->ObjectesReferenciats().size(), 2);
        // The leading plus makes the value an addition to each label's own position, with a comma
        // as decimal sign. Labels at 2 and 6 cm go to 2.5 and 6.5, so the gap between them stays.
        // A value without the sign, like the 6 given to WidthCm further down, is set as it stands.
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("LeftCm")), QStringLiteral("+0,5")));
        EXPECT_NEAR(localidad->LeftCm, localidadCm + 0.5, 1e-9);
        EXPECT_NEAR(domicilio->LeftCm, domicilioCm + 0.5, 1e-9);
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_DosEtiquetas"));

        // The menu on the detail band's node adds a page footer band, selected; offered once.
        tLLBanda* detall = BandaDe(informe, tLLTB_Detalle);
        ASSERT_NE(detall, nullptr);
        ASSERT_EQ(BandaDe(informe, tLLTB_PiePagina), nullptr) << "the master already has a page footer";
        // Until the menu is first opened the action has this fixed caption. After the menu has
        // been shown the caption comes from the text table, as the check after the call proves.
        EXPECT_EQ(dialeg->AfegirBandaPeuPagina->text(), QStringLiteral("Añadir Banda Pié Página"));
        ASSERT_NO_FATAL_FAILURE(MenuNode(dialeg, dialeg->ItemDe(detall), dialeg->AfegirBandaPeuPagina));
        EXPECT_EQ(dialeg->AfegirBandaPeuPagina->text(), TextDe(QStringLiteral("TXLANG01"), 4208));
        tLLBanda* peu = BandaDe(informe, tLLTB_PiePagina);
        ASSERT_NE(peu, nullptr) << "no page footer band";
        EXPECT_EQ(dialeg->ComponentNodeSeleccionat(), peu);
        // Fetched after the band was added, since its node did not exist before.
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
        const QPoint puntPeu = arbre->visualItemRect(nodePeu).center();
        // The menu is opened by hand because MenuNode asserts that the action is enabled, and here
        // it has to be disabled.
        QContextMenuEvent event(QContextMenuEvent::Mouse, puntPeu, arbre->viewport()->mapToGlobal(puntPeu));
        QApplication::sendEvent(arbre->viewport(), &event);
        EXPECT_FALSE(dialeg->AfegirBandaPeuPagina->isEnabled()) << "a second page footer is offered";
        // An open pop-up takes the mouse input, so it is closed before the label tool is used on
        // the page.
        dialeg->PopupMenu->hide();
        QCoreApplication::processEvents();

        // The label tool puts a label in the footer; its node appears under the band's.
        g->BotoEtiqueta->click();
        // Press and release fall on the same point, so no size is drawn and the label gets the
        // tool's own. The point is in pixels of the footer's zone, not of the page.
        QTest::mouseMove(zona, QPoint(300, 20));
        QTest::mousePress(zona, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseRelease(zona, Qt::LeftButton, {}, QPoint(300, 20));
        QCoreApplication::processEvents();
        // The band was created a moment ago and is empty, so its single item must be the one the
        // tool added.
        ASSERT_EQ(peu->Items().size(), 1);
        auto* pie = dynamic_cast<tLLEtiqueta*>(peu->Items().first());
        ASSERT_NE(pie, nullptr);
        QTreeWidgetItem* nodePie = dialeg->ItemDe(pie);
        ASSERT_NE(nodePie, nullptr);
        // The band's node is asked for again instead of using nodePeu, so the check holds even if
        // adding the item rebuilt the tree.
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
    // The answer above runs during this click, while the designer is open, so the stored format
    // can be read as soon as it returns.
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "the design button opened no designer";
    EXPECT_TRUE(peuAfegit);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();

    // The stored format carries the footer band with its label.
    const QString format = FormatDesatLlistatEmpreses();
    const qsizetype peu = format.indexOf(QStringLiteral("tLLTB_PiePagina"));
    EXPECT_GE(peu, 0) << format.left(800).toStdString();
    // The search starts at the footer's type, so labels stored before it do not count.
    EXPECT_GE(format.indexOf(QStringLiteral("object tLLEtiqueta"), peu), 0);

    // Run again: the new title, both labels half a centimetre (14.2 points) right, the footer
    // on every page.
    tExportacio formatNou;
    const QString pdf = ExportaLlistat(finestra, QStringLiteral("Taxora7_Estructura_Formato"), formatNou);
    // An equal page count shows that the new footer pushed no rows onto a further page. It is
    // fatal because the comparisons below would mean little between lists of different length.
    ASSERT_EQ(formatNou.Planes.size(), master.Planes.size());
    EXPECT_TRUE(formatNou.Planes.value(0).contains(cTitolNou)) << formatNou.Planes.value(0).toStdString();
    EXPECT_FALSE(formatNou.Planes.value(0).contains(QStringLiteral("LISTADO DE EMPRESAS")));
    for (int plana = 0; plana < formatNou.Planes.size(); ++plana)
        EXPECT_TRUE(formatNou.Planes[plana].contains(cPeu)) << "page " << plana + 1;
    // Half a centimetre is 0.5 / 2.54 * 72 = 14.17 points, and the tolerance accepts 14.0 to 14.4.
    // Only the difference matters, so the column may start anywhere on the paper.
    EXPECT_NEAR(XText(pdf, QStringLiteral("Localidad")) - localidadAbans, 14.2, 0.2);
    EXPECT_NEAR(XText(pdf, QStringLiteral("Domicilio")) - domicilioAbans, 14.2, 0.2);
}

// A formula drawn with its tool across the detail band's top-left corner starts inside the band,
// where it is seen and printed, never at a negative place in the margin.
TEST_F(DesignerDialogsProgramTest, AnItemDrawnAcrossTheBandsCornerStartsInsideTheBand)
{
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    tLLFormula* nova = nullptr;
    // This answer leaves with Cancel, so nothing drawn here is stored. Cancelling a changed report
    // makes the designer ask a question, which the second answer below takes.
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        tLLInforme* informe = g->Document()->Parts().first();
        tLLBanda* detall = BandaDe(informe, tLLTB_Detalle);
        ASSERT_NE(detall, nullptr);
        tLLSpriteZonaAmbSprites* zona = ZonaDe(g, detall);
        ASSERT_NE(zona, nullptr);
        // A copy of the list taken before drawing. The new item is then the one the copy lacks,
        // wherever in the band's list it was put.
        const QList<tLLfItem*> abans = detall->Items();
        g->BotoFormula->click();
        // A press and release 3 pixels across and 2 down from the zone's corner, close enough for
        // a frame laid around the point to reach over both edges.
        QTest::mouseMove(zona, QPoint(3, 2));
        QTest::mousePress(zona, Qt::LeftButton, {}, QPoint(3, 2));
        QTest::mouseRelease(zona, Qt::LeftButton, {}, QPoint(3, 2));
        QCoreApplication::processEvents();
        for (tLLfItem* item : detall->Items())
            if (!abans.contains(item))
                nova = dynamic_cast<tLLFormula*>(item);
        ASSERT_NE(nova, nullptr) << "the tool added no formula";
        EXPECT_GE(nova->LeftCm, 0.0);
        EXPECT_GE(nova->TopCm, 0.0);
        // The upper bounds matter as much as the zero: the item must stay at the corner, not be
        // moved off to some other valid place. At 96 dots per inch, 3 pixels are about 0.08 cm,
        // well under 0.2.
        EXPECT_LT(nova->LeftCm, 0.2);
        EXPECT_LT(nova->TopCm, 0.2);
        // The frame on screen is checked apart from the item's centimetres, since the two are
        // separate values and either could be negative alone.
        tLLSprite* marc = g->BuscaSprite(nova);
        ASSERT_NE(marc, nullptr);
        EXPECT_GE(marc->X(), 0);
        EXPECT_GE(marc->Y(), 0);
        CapturaFinestra(g, QStringLiteral("Taxora7_Generador_FormulaEnEsquina"));
        g->BotoESC->click();
    });
    // Says yes to the question on leaving without saving. It must exist before the click on the
    // design button, as it is needed while that click is still running.
    RespostaModal<TLlistatsDLGF> surt([](TLlistatsDLGF* parCaixa) { parCaixa->Si->click(); });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost());
}

// An item of the detail band dragged up into the band above: the band it left is painted again,
// so the screen shows no copy of the item at its old place.
TEST_F(DesignerDialogsProgramTest, AnItemDraggedIntoAnotherBandLeavesNoCopyBehind)
{
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        tLLInforme* informe = g->Document()->Parts().first();
        tLLBanda* detall = BandaDe(informe, tLLTB_Detalle);
        ASSERT_NE(detall, nullptr);
        tLLSpriteZonaAmbSprites* zona = ZonaDe(g, detall);
        ASSERT_NE(zona, nullptr);
        // The test later reads real screen pixels, so the window must be shown before anything is
        // dragged in it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
        tLLSprite* marc = nullptr;
        // Takes the first visible frame over 6 pixels in both directions, so that a press on its
        // centre stays clear of the edges.
        for (tLLSprite* sprite : zona->LlistaSprites)
            if (sprite->Visible && sprite->Width() > 6 && sprite->Height() > 6 && !marc)
                marc = sprite;
        ASSERT_NE(marc, nullptr) << "the detail band has no item";
        tLLfItem* item = dynamic_cast<tLLfItem*>(marc->DadesPtr);
        ASSERT_NE(item, nullptr);
        // Copied before the drag, because the frame's own rectangle changes with it. These are the
        // zone coordinates compared pixel by pixel at the end.
        const QRect abans = marc->Rect();
        const QPoint agafa = abans.center();
        QTest::mouseMove(zona, agafa);
        QTest::mousePress(zona, Qt::LeftButton, {}, agafa);
        QCoreApplication::processEvents();
        // Up by the item's own top and a little more: into the band above.
        const QPoint deixa = agafa - QPoint(0, abans.top() + abans.height() / 2 + 6);
        // A short move comes first, so the drag starts over the item before the jump, as with a
        // real mouse. The events keep going to the original zone, with a negative height, because
        // a widget that took the press goes on receiving the mouse until the release.
        QTest::mouseMove(zona, agafa - QPoint(0, 2));
        QTest::mouseMove(zona, deixa);
        QTest::mouseRelease(zona, Qt::LeftButton, {}, deixa);
        QCoreApplication::processEvents();
        ASSERT_NE(item->parent(), detall) << "the item stayed in the detail band";
        // What the screen holds at the old place against the band painted afresh.
        const QImage pantalla = g->screen()->grabWindow(g->winId()).toImage();
        const QImage fresca = zona->grab().toImage();
        // The screen image covers the whole window and the fresh one just the zone, so the zone's
        // origin inside the window is added to each point before comparing.
        const QPoint origen = zona->mapTo(g, QPoint(0, 0));
        int diferents = 0;
        // The limits on the image size cut off any part of the old rectangle that reached beyond
        // the zone. The bounds are inclusive because QRect's bottom and right are the last pixels
        // inside it.
        for (int y = abans.top(); y <= abans.bottom() && y < fresca.height(); ++y)
            for (int x = abans.left(); x <= abans.right() && x < fresca.width(); ++x)
                if (pantalla.pixel(origen + QPoint(x, y)) != fresca.pixel(x, y))
                    ++diferents;
        EXPECT_EQ(diferents, 0);
        CapturaFinestra(g, QStringLiteral("Taxora7_Generador_ItemMovidoDeBanda"));
        g->BotoESC->click();
    });
    RespostaModal<TLlistatsDLGF> surt([](TLlistatsDLGF* parCaixa) { parCaixa->Si->click(); });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost());
}

// A formula emptied in its editor (typed, undone with Ctrl+Z, cleared) and the designer accepted:
// the designer refuses it with its message, keeps the window open and stores nothing.
TEST_F(DesignerDialogsProgramTest, AnEmptiedFormulaIsRefusedOnOkAndNothingIsStored)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    // Starts as false, so the check after the designer closes also fails when the answer stopped
    // before pressing OK.
    bool seguiaObert = false;
    QString formulaDesada;
    // There is no guard that presses OK here, since OK is what must be refused. The answer closes
    // the window itself with Cancel at the end.
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto* dialeg = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr);
        tLLInforme* informe = g->Document()->Parts().first();
        tLLFormula* formula = nullptr;
        // Takes the first formula in the detail band and ignores those in other bands.
        for (tLLBanda* banda : informe->Bandas()->Llista())
            for (tLLfItem* item : banda->Items())
                if (auto* f = dynamic_cast<tLLFormula*>(item); !formula && f && banda->TipoBanda == tLLTB_Detalle)
                    formula = f;
        ASSERT_NE(formula, nullptr) << "the list has no formula in its detail band";
        formulaDesada = formula->Formula;
        ASSERT_NO_FATAL_FAILURE(ClicaNode(dialeg->TreeView, dialeg->ItemDe(formula)));
        QLineEdit* editor = EditorPropietat(g, QStringLiteral("Formula"));
        ASSERT_NE(editor, nullptr) << "no formula editor";
        editor->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        // A new text typed, undone, and the rest cleared: the editor is left empty.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, QStringLiteral("X"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        ASSERT_TRUE(editor->text().isEmpty());
        // No Enter was pressed in the editor, so the empty text is refused only if accepting first
        // takes over what is still being edited. The refusal box opens during this click and is
        // answered before it returns.
        g->BotoINT->click();
        QCoreApplication::processEvents();
        seguiaObert = g->isVisible();
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{formula})) << "the refused formula is not shown";
        // Cancel is pressed only if the designer is still open. It raises the question on leaving
        // without saving, the second box the test expects.
        if (seguiaObert)
            g->BotoESC->click();
    });
    // The designer's refusal, then its question on leaving without saving.
    QStringList missatges;
    // Both answers wait for the same kind of box and serve in the order declared: this one takes
    // the refusal and presses Aceptar, the next takes the question and presses Si. Swapping them
    // would press the wrong button in each box.
    RespostaModal<TLlistatsDLGF> refus([&missatges](TLlistatsDLGF* parCaixa) {
        missatges << parCaixa->Texto->toPlainText();
        CapturaFinestra(parCaixa, QStringLiteral("Taxora7_Generador_FormulaVacia"));
        parCaixa->Aceptar->click();
    });
    RespostaModal<TLlistatsDLGF> surt([&missatges](TLlistatsDLGF* parCaixa) {
        missatges << parCaixa->Texto->toPlainText();
        parCaixa->Si->click();
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "the design button opened no designer";
    EXPECT_TRUE(seguiaObert) << "OK closed the designer with an empty formula";
    // Compares the number and the order of the messages too: the refusal first, then the question
    // on leaving.
    EXPECT_EQ(missatges, (QStringList{TextDe(QStringLiteral("TXLANG01"), 4658), TextDe(QStringLiteral("TXLANG01"), 4003)}));
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    // Empty means that no format is stored for the list. This can be told because SetUp deleted
    // the stored ones.
    EXPECT_TRUE(FormatDesatLlistatEmpreses().isEmpty()) << "a format with an empty formula was stored";
}

// After a preview, which closes the report's rows: a formula that does not compile is refused on
// OK with the designer's message and the designer stays open; a sound formula naming the same
// field is accepted and stored.
TEST_F(DesignerDialogsProgramTest, AFormulaThatDoesNotCompileIsRefusedAndASoundOneIsStoredAfterAPreview)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    bool seguiaObert = false;
    QString senseCompilar, correcta;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto* dialeg = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr);
        tLLInforme* informe = g->Document()->Parts().first();
        tLLFormula* formula = nullptr;
        for (tLLBanda* banda : informe->Bandas()->Llista())
            for (tLLfItem* item : banda->Items())
                if (auto* f = dynamic_cast<tLLFormula*>(item); !formula && f && banda->TipoBanda == tLLTB_Detalle)
                    formula = f;
        ASSERT_NE(formula, nullptr) << "the list has no formula in its detail band";
        ASSERT_FALSE(formula->Formula.trimmed().isEmpty());
        // Both texts are built from the list's own formula, so they name a field that exists. For
        // a formula A they are A +* ( and (A). The first has two operators in a row and an open
        // parenthesis; the second has the same value as A but a different text, so it can be
        // recognised in the stored format.
        senseCompilar = formula->Formula + QStringLiteral(" +* (");
        correcta = u'(' + formula->Formula + u')';
        // The preview's answer lives just for one call, so the two previews of this test do not
        // share it. The preview is closed with Cancelar before the click on the button returns.
        const auto previsualitza = [g] {
            RespostaModal<TLLPreviewF> preview([](TLLPreviewF* parPreview) { parPreview->Cancelar->click(); });
            g->BotoPreview->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(preview.Respost()) << "the preview did not open";
        };
        previsualitza();
        ASSERT_NO_FATAL_FAILURE(ClicaNode(dialeg->TreeView, dialeg->ItemDe(formula)));
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("Formula")), senseCompilar));
        // The property dialog takes the text as it is, even though it does not compile. That shows
        // the refusal below comes from OK and not from the editor.
        ASSERT_EQ(formula->Formula, senseCompilar);
        g->BotoINT->click();
        QCoreApplication::processEvents();
        seguiaObert = g->isVisible();
        EXPECT_EQ(dialeg->ComponentsSeleccionats(), (QList<QObject*>{formula})) << "the refused formula is not shown";
        // If OK did close the designer, the steps below would work on a closed window. The failure
        // is reported after the answer, from seguiaObert.
        if (!seguiaObert)
            return;
        ASSERT_NO_FATAL_FAILURE(ClicaNode(dialeg->TreeView, dialeg->ItemDe(formula)));
        ASSERT_NO_FATAL_FAILURE(Escriu(EditorPropietat(g, QStringLiteral("Formula")), correcta));
        // A second preview, so that the sound formula also meets OK after the rows were closed.
        // That is the harder case, because the formula names a field of those rows.
        previsualitza();
        g->BotoINT->click();
    });
    QStringList missatges;
    // One refusal is expected in the whole test. The list with a single message, compared below,
    // shows that the second OK raised none.
    RespostaModal<TLlistatsDLGF> refus([&missatges](TLlistatsDLGF* parCaixa) {
        missatges << parCaixa->Texto->toPlainText();
        CapturaFinestra(parCaixa, QStringLiteral("Taxora7_Generador_FormulaIncorrecta"));
        parCaixa->Aceptar->click();
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "the design button opened no designer";
    EXPECT_TRUE(seguiaObert) << "OK closed the designer with a formula that does not compile";
    EXPECT_EQ(missatges, QStringList{TextDe(QStringLiteral("TXLANG01"), 4659)});
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    const QString desat = FormatDesatLlistatEmpreses();
    // The stored format holds the formula's text literally, so the added parentheses are enough to
    // tell the new formula from the shipped one.
    EXPECT_TRUE(desat.contains(correcta)) << "the sound formula was not stored";
    EXPECT_FALSE(desat.contains(senseCompilar));
}

// Goes through the parts a document can take besides its report. After each addition the test
// checks that the new node is selected and, for the text and the PDF, that the designer switched
// to the matching view; the deletions then show which parts may go.
TEST_F(DesignerDialogsProgramTest, TheTreesMenuAddsAMergeTextAPdfPartAndAGroupThatDeleteKeepsWhileABandUsesIt)
{
    // A one-page PDF of the adviser's, to embed.
    const QString fitxerPdf = carpeta.filePath(QStringLiteral("Condiciones generales.pdf"));
    {
        // The writer completes the file when it is destroyed, so the inner block must end before
        // the designer imports it. The painter is declared after the writer and is therefore
        // destroyed first, as it has to be.
        QPdfWriter escriptor(fitxerPdf);
        QPainter pintor(&escriptor);
        QFont lletra = pintor.font();
        lletra.setPointSize(24);
        pintor.setFont(lletra);
        // The units are the writer's own. At its default of 1200 dots per inch the text starts one
        // inch across and 1.33 inches down.
        pintor.drawText(QPointF(1200, 1600), QStringLiteral("CONDICIONES GENERALES"));
    }
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);

    bool fet = false;
    RespostaModal<QFileDialog> obrePdf([&fitxerPdf](QFileDialog* parDialeg) {
        EXPECT_EQ(parDialeg->windowTitle(), QStringLiteral("Importar PDF"));
        EXPECT_EQ(parDialeg->nameFilters(), QStringList{QStringLiteral("Documento PDF (*.pdf)")});
        // fileNameEdit is the name field of Qt's own file dialog; a native dialog of the platform
        // would not have it.
        auto* nom = parDialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Failures are recorded with ADD_FAILURE and the dialog is rejected. An ASSERT would
        // return with the modal dialog still open, and the menu click waiting for it would not
        // end.
        if (!nom) {
            ADD_FAILURE() << "the file dialog has no name edit";
            parDialeg->reject();
            return;
        }
        nom->setText(fitxerPdf);
        QTest::keyClick(nom, Qt::Key_Return);
        // After Enter the dialog is still visible only if it did not accept the name. Rejecting it
        // lets the test go on to report the failure.
        if (parDialeg->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take the PDF";
            parDialeg->reject();
        }
    });
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        auto* dialeg = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr);
        tLLDocument* document = g->Document();
        tLLInforme* informe = document->Parts().first();
        QTreeWidgetItem* arrel = dialeg->TreeView->topLevelItem(0);

        // A merge part from the document's menu: its text shown under the RTF toolbar.
        ASSERT_NO_FATAL_FAILURE(MenuNode(dialeg, arrel, dialeg->AfegirFusioTextes));
        const QList<tLLFusionRTF*> fusions = document->Components<tLLFusionRTF>();
        ASSERT_EQ(fusions.size(), 1);
        tLLRTF* texte = fusions.first()->Textos().value(0);
        ASSERT_NE(texte, nullptr);
        EXPECT_EQ(g->RTFMostrat, texte);
        EXPECT_EQ(dialeg->ComponentNodeSeleccionat(), fusions.first());
        ASSERT_NE(g->EditorRTF, nullptr);
        EXPECT_TRUE(g->EditorRTF->isVisible());
        ASSERT_NE(g->BarraBotonsRTF, nullptr);
        EXPECT_TRUE(g->BarraBotonsRTF->isVisible());
        EXPECT_FALSE(g->PanelBotonsInforme->isVisible());
        // The caption here ends in a bare space, while that of the PDF part further down has its
        // title after the space.
        EXPECT_EQ(dialeg->ItemDe(texte)->text(0), TextDe(QStringLiteral("TXLANG01"), 4193) + u' ');
        g->EditorRTF->setFocus();
        QTest::keyClicks(g->EditorRTF, QStringLiteral("Estimado cliente"));
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_Texto"));

        // Back to the report: the page again, and the text keeps what was typed.
        ASSERT_NO_FATAL_FAILURE(ClicaNode(dialeg->TreeView, dialeg->ItemDe(informe)));
        EXPECT_EQ(g->InformeMostrat, informe);
        EXPECT_FALSE(g->EditorRTF->isVisible());
        EXPECT_TRUE(g->PanelBotonsInforme->isVisible());
        // Read from the part's own text after the editor was hidden, so it shows that leaving the
        // view handed over what was typed.
        EXPECT_TRUE(texte->RTF.Body->toPlainText().contains(QStringLiteral("Estimado cliente")))
            << texte->RTF.Body->toPlainText().toStdString();

        // A PDF part from a file, titled by the file's name and shown.
        ASSERT_NO_FATAL_FAILURE(MenuNode(dialeg, dialeg->TreeView->topLevelItem(0), dialeg->AfegirPDF));
        EXPECT_TRUE(obrePdf.Respost());
        const QList<tLLPDF*> pdfs = document->Components<tLLPDF>();
        ASSERT_EQ(pdfs.size(), 1);
        // The title is the file name without its folder and without the .pdf ending.
        EXPECT_EQ(pdfs.first()->Titulo, QStringLiteral("Condiciones generales"));
        EXPECT_EQ(g->PDFMostrat, pdfs.first());
        ASSERT_NE(g->PanellPDF, nullptr);
        EXPECT_TRUE(g->PanellPDF->isVisible());
        EXPECT_EQ(dialeg->ItemDe(pdfs.first())->text(0),
                  TextDe(QStringLiteral("TXLANG01"), 4197) + QStringLiteral(" Condiciones generales"));
        CapturaFinestra(g, QStringLiteral("Taxora7_Estructura_PDF"));

        // A group header band on a report without groups makes the group, whose node is selected.
        ASSERT_EQ(informe->Grupos()->Count(), 0);
        ASSERT_NO_FATAL_FAILURE(MenuNode(dialeg, dialeg->ItemDe(informe), dialeg->AfegirBandaCabeceraGrupo));
        ASSERT_EQ(informe->Grupos()->Count(), 1);
        tLLGrupo* grup = informe->Grupos()->fGetGrupo(0);
        EXPECT_EQ(dialeg->ComponentNodeSeleccionat(), grup);
        ASSERT_NE(BandaDe(informe, tLLTB_CabeceraGrupo), nullptr);
        // Band and group are tied by this name, and it is what makes the group count as used when
        // Delete is tried below.
        EXPECT_EQ(BandaDe(informe, tLLTB_CabeceraGrupo)->NombreGrupo, grup->NombreGrupo);

        // Delete on the group's node: the band uses it, so it stays with message 4162.
        g->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(g));
        dialeg->TreeView->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(dialeg->TreeView, Qt::Key_Delete);
        QCoreApplication::processEvents();
        EXPECT_EQ(informe->Grupos()->Count(), 1);
        // The box was answered while the key was handled. Looking for the text among those
        // gathered leaves room for other messages; the count above is what proves that the group
        // stayed.
        EXPECT_TRUE(caixes.Textos.contains(TextDe(QStringLiteral("TXLANG01"), 4162))) << caixes.Textos.join(u'\n').toStdString();

        // Delete on the PDF part's node: a document of three parts loses it.
        g->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(g));
        ASSERT_NO_FATAL_FAILURE(ClicaNode(dialeg->TreeView, dialeg->ItemDe(pdfs.first())));
        dialeg->TreeView->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(dialeg->TreeView, Qt::Key_Delete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(document->Components<tLLPDF>().isEmpty());
        // The report, the merge text and the PDF made three parts, so two must be left.
        EXPECT_EQ(document->PartsDocument().size(), 2);
        fet = true;
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost());
    EXPECT_TRUE(fet);
    // Stored with the merge part and its text, without the deleted PDF part.
    const QString format = FormatDesatLlistatEmpreses();
    EXPECT_GE(format.indexOf(QStringLiteral("object tLLFusionRTF")), 0) << format.left(400).toStdString();
    // A negative index means that the word is nowhere in the format, so the deleted part left
    // nothing behind in what was stored.
    EXPECT_LT(format.indexOf(QStringLiteral("object tLLPDF")), 0);
}

// "Listados" > "Empresas": a new user text made from the shipped one (INS), opened in the
// designer; its "Campos" button turns the builder's answer into a merge field of the letter, and
// the letters printed afterwards carry each company's own name there.
// The file dialog answered with parFitxer typed into its name.
void RespostaNomFitxer(const QString& parFitxer, const QString& parTitol, bool& parVist)
{
    ResponModal("QFileDialog", [parFitxer, parTitol, &parVist](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        // Set before the checks, so the caller can tell a dialog that never opened from one that
        // opened with something wrong in it.
        parVist = true;
        EXPECT_EQ(dialeg->windowTitle(), parTitol);
        auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nom) {
            ADD_FAILURE() << "the file dialog has no name edit";
            dialeg->reject();
            return;
        }
        nom->setText(parFitxer);
        QTest::keyClick(nom, Qt::Key_Return);
        // A dialog that did not take the name is closed without a failure of its own, so that the
        // modal loop ends. The callers notice it from the file or the part they compare
        // afterwards.
        if (dialeg->isVisible())
            dialeg->reject();
    });
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray LlegeixFitxer(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

// One PDF part goes through import, export, replacement and a refused file. The bytes are compared
// at every step, so a part that was merely rebuilt with similar pages would not pass.
TEST_F(DesignerDialogsProgramTest, APdfPartsExportAndImportButtonsExchangeItsFile)
{
    // Two PDFs of the adviser's, and one too large for a report.
    const auto escriuPdf = [this](const QString& parNom, int parPlanes) {
        const QString fitxer = carpeta.filePath(parNom);
        QPdfWriter escriptor(fitxer);
        QPainter pintor(&escriptor);
        for (int p = 0; p < parPlanes; ++p) {
            // The writer starts with a first page of its own, so a new one is asked for just from
            // the second on. For two pages the loop draws, adds a page and draws, and leaves no
            // blank sheet.
            if (p > 0)
                escriptor.newPage();
            pintor.drawText(QPointF(1200, 1600), QStringLiteral("PAGINA %1").arg(p + 1));
        }
        return fitxer;
    };
    const QString primer = escriuPdf(QStringLiteral("Tarifas.pdf"), 1);
    const QString segon = escriuPdf(QStringLiteral("Tarifas nuevas.pdf"), 2);
    const QString gran = carpeta.filePath(QStringLiteral("Catalogo.pdf"));
    {
        // The inner block closes the file, and so writes it out in full, before the designer reads
        // it.
        QFile fitxer(gran);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("%PDF-1.4\n");
        // 13 * 1024 * 1024 is 13,631,488 bytes, above the 12 MB named in the refusal. The PDF
        // signature written first keeps the size as the thing to complain about.
        fitxer.write(QByteArray(13 * 1024 * 1024, ' '));
    }
    const QString exportat = carpeta.filePath(QStringLiteral("Tarifas exportadas"));
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    bool fet = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        auto* dialeg = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(dialeg, nullptr);
        bool vist = false;
        RespostaNomFitxer(primer, QStringLiteral("Importar PDF"), vist);
        ASSERT_NO_FATAL_FAILURE(MenuNode(dialeg, dialeg->TreeView->topLevelItem(0), dialeg->AfegirPDF));
        const QList<tLLPDF*> pdfs = g->Document()->Components<tLLPDF>();
        ASSERT_EQ(pdfs.size(), 1);
        tLLPDF* pdf = pdfs.first();
        ASSERT_EQ(dialeg->ComponentNodeSeleccionat(), pdf);
        // Compared with == inside ASSERT_TRUE, because ASSERT_EQ would print both binary files on
        // a failure.
        ASSERT_TRUE(pdf->Contingut() == LlegeixFitxer(primer));

        // Export: the part's PDF written, ".pdf" added to a name without it.
        vist = false;
        RespostaNomFitxer(exportat, QStringLiteral("Exportar PDF"), vist);
        g->BotoExportar->click();
        EXPECT_TRUE(vist) << "export showed no dialog";
        EXPECT_TRUE(LlegeixFitxer(exportat + QStringLiteral(".pdf")) == LlegeixFitxer(primer)) << "the file is not the part's PDF";

        // Import: the part's pages replaced and shown again.
        vist = false;
        RespostaNomFitxer(segon, QStringLiteral("Importar PDF"), vist);
        g->BotoImportar->click();
        EXPECT_TRUE(vist) << "import showed no dialog";
        EXPECT_TRUE(pdf->Contingut() == LlegeixFitxer(segon)) << "the part keeps its former pages";
        // Read through the pointer taken before the import: the pages are replaced inside the same
        // part, and no second part is added in its place.
        EXPECT_EQ(pdf->NombrePlanes(), 2);
        EXPECT_EQ(g->PDFMostrat, pdf);
        // Also clears the ground for the refused file: with no message so far, the single one
        // counted below must be its refusal.
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
        CapturaFinestra(g, QStringLiteral("Taxora7_Generador_PDFImportado"));

        // Too large: the part keeps its pages and the user is told why.
        vist = false;
        RespostaNomFitxer(gran, QStringLiteral("Importar PDF"), vist);
        g->BotoImportar->click();
        EXPECT_TRUE(vist);
        EXPECT_TRUE(pdf->Contingut() == LlegeixFitxer(segon)) << "a refused file changed the part";
        // Fatal, because first() on an empty list is not allowed.
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("Catalogo.pdf"))) << caixes.Textos.first().toStdString();
        // The message states the limit and not the file's size, which would be 13,0 MB. The
        // decimal comma is part of the expected text.
        EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("12,0 MB"))) << caixes.Textos.first().toStdString();
        fet = true;
        // The part deleted again from its node before the designer is accepted.
        g->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(g));
        ASSERT_NO_FATAL_FAILURE(ClicaNode(dialeg->TreeView, dialeg->ItemDe(pdf)));
        dialeg->TreeView->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(dialeg->TreeView, Qt::Key_Delete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(g->Document()->Components<tLLPDF>().isEmpty());
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost());
    EXPECT_TRUE(fet);
}

// Two windows follow each other on INS: the properties of the new text and then the designer, with
// the builder opened from inside the designer. The text is then printed to prove that the field
// typed in the letter is filled for each company.
TEST_F(DesignerDialogsProgramTest, ANewUserTextTakesAFieldFromTheBuilderThatEachCompanysLetterFills)
{
    const QString nom = QStringLiteral("Carta con atención");
    const QString atencio = QStringLiteral("Destinatario: ");
    // The common set-up deletes just the list's own group, so this one is cleared both before the
    // test and after it. A text left by an interrupted run would carry the same name.
    auto esborra = [this] {
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_TEMP'"));
    };
    esborra();
    // The office's text letterhead.
    {
        tLLDocument membrete;
        auto* textos = new tLLFusionRTF(&membrete);
        auto* text = new tLLRTF(textos);
        // In RTF the font size counts half points, so fs20 is 10 points. The office's name is
        // inserted as plain Latin-1 bytes between the RTF codes.
        ASSERT_TRUE(text->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 "
                                       + cMembreteOficina.toLatin1() + "\\par}"));
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=:M"),
                           DbParams({{QStringLiteral("M"), QString::fromLatin1(TexteDocumentDefinicio(membrete))}}));
        // Follows each UPDATE of the table in this test, so that the running program works with
        // the new letterhead and not with values it read before.
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    }
    // Runs on any return from here on, failed assertions included. It is declared before the
    // dialog answers, so they are destroyed first and it comes last.
    auto neteja = qScopeGuard([&] {
        esborra();
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRTXT=NULL"));
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    });
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);

    // The shipped text's row, then INS: the new text's name and the condition that asks for the
    // companies.
    tM72StringGrid* reixa = finestra->ReixaLProg;
    int master = -1;
    // Cells takes the column first and then the row. A row counts when columns 0 and 3 both hold
    // 1, and the last such row is kept; -1 means that there was none.
    for (int i = 0; i < reixa->RowCount(); ++i)
        if (reixa->Cells(0, i) == QLatin1String("1") && reixa->Cells(3, i) == QLatin1String("1"))
            master = i;
    ASSERT_GE(master, 0) << "the companies have no shipped text";
    finestra->ActivaReixa(reixa, master);
    // The state of the buttons depends on the active grid and its row, so it is refreshed after
    // the row is chosen and before BotoINS is checked.
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoINS->isEnabled());
    RespostaModal<TM72TRARF> propietats([&](TM72TRARF* parFinestra) {
        auto* nomText = parFinestra->findChild<QLineEdit*>(QStringLiteral("Nombre"));
        auto* condicio = parFinestra->findChild<QLineEdit*>(QStringLiteral("PreguntaCondic"));
        // Leaves through the dialog's own Cancel after recording the failure, since an ASSERT
        // would leave the modal dialog open and INS waiting.
        if (!nomText || !condicio) {
            ADD_FAILURE() << "the properties dialog has no name or no condition";
            parFinestra->BotoESC->click();
            return;
        }
        nomText->setText(nom);
        // The two question marks make the program ask for the company number when printing: this
        // is what produces the two fields, from and to, filled in near the end of the test.
        condicio->setText(QStringLiteral("E_NUMERO??"));
        parFinestra->BotoINT->click();
    });
    bool inserit = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        ASSERT_NE(g->BarraBotonsRTF, nullptr) << "the designer shows no text";
        ASSERT_NE(g->EditorRTF, nullptr);
        tM72EditorRTF* editor = g->EditorRTF;
        EXPECT_TRUE(editor->isVisible());
        TLLRTFGeneradorBarraBotons& barra = *g->BarraBotonsRTF;
        ASSERT_TRUE(barra.BotoCAMPOS->isEnabled());

        // At the end of the letter, a line typed and the field from the builder.
        QTextCursor fi(editor->document());
        fi.movePosition(QTextCursor::End);
        editor->setTextCursor(fi);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, atencio);
        bool ofereixNom = false;
        // Gathers what the builder showed, just to explain a failure of ofereixNom.
        QStringList camps;
        RespostaModal<TM72ConstructorExpressionsF> constructor([&](TM72ConstructorExpressionsF* f) {
            // The builder offers the tables of the letter's query; the companies' one lists the
            // name. Its answer: twelve characters of it.
            const int empreses = f->ComboTaula->findText(QStringLiteral("TXEMP"), Qt::MatchStartsWith);
            camps << f->ComboTaula->itemText(0);
            if (empreses >= 0) {
                f->ComboTaula->setCurrentIndex(empreses);
                // Qt emits activated for a choice made by the user and not for setCurrentIndex. It
                // is emitted by hand so the dialog lists the fields of the chosen table.
                emit f->ComboTaula->activated(empreses);
            }
            for (int fila = 0; fila < f->ReixaTaulesiCamps->RowCount(); ++fila) {
                ofereixNom = ofereixNom || f->ReixaTaulesiCamps->Cells(0, fila) == QLatin1String("E_NOMBRE");
                camps << f->ReixaTaulesiCamps->Cells(0, fila);
            }
            camps << QStringLiteral("|") << f->ComboTaula->currentText();
            CapturaFinestra(f, QStringLiteral("Taxora7_TextoUsuario_Constructor"));
            // The builder hands its answer back through this option. The leading 0012 is the width
            // and the rest the field's name, so the letter must show a place of twelve characters.
            f->Opcions.fPosaValorOpcio(QStringLiteral("#expresion#"), QStringLiteral("0012E_NOMBRE"));
            // Ends the dialog with OK without pressing its button, so the option just set is what
            // the caller reads.
            f->done(mr::Ok);
        });
        barra.BotoCAMPOS->click();
        ASSERT_TRUE(constructor.Respost()) << "Campos opened no builder";
        EXPECT_TRUE(ofereixNom) << "the builder does not offer the company's name: "
                                << camps.join(u' ').toStdString();
        EXPECT_EQ(g->focusWidget(), editor);
        // The field is looked for in the document itself by its full name with the width, not by
        // the text it shows, which is different.
        const QList<rtf::MergeFieldRef> fusio = rtf::MergeFields(*editor->document());
        const auto camp = std::find_if(fusio.begin(), fusio.end(), [](const rtf::MergeFieldRef& c) {
            return c.Name == QLatin1String("0012E_NOMBRE");
        });
        ASSERT_NE(camp, fusio.end()) << "no field 0012E_NOMBRE";
        QTextCursor text(editor->document());
        text.setPosition(camp->Position);
        text.setPosition(camp->Position + camp->Length, QTextCursor::KeepAnchor);
        // The visible placeholder is the field's name filled up to the width: E_NOMBRE has 8
        // characters, and a space and XXX make 12.
        EXPECT_EQ(text.selectedText(), QStringLiteral("E_NOMBRE XXX"));
        EXPECT_EQ(text.block().text(), atencio + QStringLiteral("E_NOMBRE XXX"));
        CapturaFinestra(g, QStringLiteral("Taxora7_TextoUsuario_Campo"));

        // The letterhead button: the text's own header goes, and the office's comes back.
        ASSERT_TRUE(tLLRTF::TeMembrete(editor->TextRic()));
        ASSERT_TRUE(barra.BotoMEMBRETE->isEnabled());
        barra.BotoMEMBRETE->click();
        EXPECT_FALSE(tLLRTF::TeMembrete(editor->TextRic()));
        // The button's picture changes with the text's state: BOTOMEMBRETE when it has no
        // letterhead, BOTOMEMBRETEBLANC when it has one.
        EXPECT_EQ(barra.BotoMEMBRETE->property("ImatgeMembrete").toString(), QStringLiteral("BOTOMEMBRETE"));
        EXPECT_FALSE(editor->RTF().contains("{\\header"));
        EXPECT_TRUE(barra.BotoMEMBRETE->isEnabled());
        barra.BotoMEMBRETE->click();
        EXPECT_TRUE(tLLRTF::TeMembrete(editor->TextRic()));
        EXPECT_EQ(barra.BotoMEMBRETE->property("ImatgeMembrete").toString(), QStringLiteral("BOTOMEMBRETEBLANC"));
        EXPECT_TRUE(editor->RTF().contains("{\\header")) << editor->RTF().left(1500).toStdString();
        // The office's text stands in the table and not in the shipped letter's wording, so
        // finding it shows that the second click brought the stored letterhead and did not merely
        // undo the first.
        EXPECT_TRUE(editor->RTF().contains(cMembreteOficina.toLatin1())) << editor->RTF().left(1500).toStdString();
        inserit = true;
    });
    Clica(finestra->BotoINS);
    QCoreApplication::processEvents();
    ASSERT_TRUE(propietats.Respost());
    ASSERT_TRUE(generador.Respost()) << "INS opened no designer on the new text";
    ASSERT_EQ(finestra->DonaReixaActiva(), reixa);
    // The print further down runs the selected row, so this must be the new text and not the
    // shipped one it was made from.
    ASSERT_EQ(reixa->Cells(1, reixa->Row()), nom) << "the new text is not the selected row";

    ASSERT_TRUE(inserit);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();

    // Printed for three companies: each letter names its company after the typed line.
    finestra->activateWindow();
    QCoreApplication::processEvents();
    auto* desde = finestra->FinestraOpcions->findChild<QLineEdit*>(QStringLiteral("_PREGUSU1_"));
    auto* fins = finestra->FinestraOpcions->findChild<QLineEdit*>(QStringLiteral("_PREGUSU2_"));
    ASSERT_NE(desde, nullptr) << "the text's condition asks nothing";
    ASSERT_NE(fins, nullptr);
    for (const auto& [edit, valor] : {std::pair{desde, "700"}, std::pair{fins, "702"}}) {
        edit->setFocus();
        QCoreApplication::processEvents();
        // Selected after the focus events have run, so whatever they did to the selection, the
        // typed number replaces the old value.
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(valor));
    }
    tExportacio cartes;
    const QString pdf = ExportaLlistat(finestra, QStringLiteral("Taxora7_TextoUsuario_Cartas"), cartes);
    // Three companies from 700 to 702 and one page for each letter. The loop below reads the pages
    // by index, so the count is fatal.
    ASSERT_EQ(cartes.Planes.size(), 3) << cartes.Planes.join(u'\n').toStdString();
    for (int k = 0; k < 3; ++k) {
        const QString& plana = cartes.Planes[k];
        const QString empresa = QStringLiteral("CLIENTE %1 SL").arg(700 + k);
        // The field is twelve characters wide: CLIENTE 700 SL is cut to CLIENTE 700 and a space,
        // and the space is trimmed because it may not survive in the PDF's text. The first page
        // must therefore contain Destinatario: CLIENTE 700.
        EXPECT_TRUE(plana.contains(atencio + empresa.left(12).trimmed())) << k << plana.toStdString();
        EXPECT_TRUE(plana.contains(cMembreteOficina)) << k << plana.toStdString();
        // XXX is the filling of the placeholder in the designer, so finding it on paper would mean
        // that the field was printed and not replaced.
        EXPECT_FALSE(plana.contains(QStringLiteral("XXX"))) << k << plana.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
