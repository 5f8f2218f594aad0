// The report designer as the adviser reaches it from the program's own start-up: the reports
// window's design button and the preview's "Definir" on the company list, and the letterhead of
// reports from "Membretes y Piés"; the title moved and widened with the mouse, the format stored
// once, printed from then on and left aside with the "N" mark; cancelling asks first; and users
// whose level or whose list's owner does not let them redesign it find "Definir" off.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Preview.h"
#include "M72.BD.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "ReportRunHooks.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"
#include "TextItems.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QPainter>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace programtest;

namespace {

constexpr int cLlistaEmpreses = 10032;  // its general company list, TXEMLG01
// Also the menu command number: the tests use it to find the menu action, to set a level's right
// on it and to run the command directly.
constexpr int cMembreteListados = 1027;
const QString cTitol = QStringLiteral("LISTADO DE EMPRESAS");
// Where the title starts in the PDF's text (moved down, it shares its line with the headers).
const QString cIniciTitol = QStringLiteral("LISTADO");
// Written to the master's settings in SetUp and searched for in the PDFs, so the letterhead test
// finds its line by a text that only this fixture supplies.
const QString cPresentador = QStringLiteral("ASESORIA MEMBRETE SL");
const QString cUsuari = QStringLiteral("ROSA");
const QString cClau = QStringLiteral("rosa1");

// Each test starts from the same tables: no stored format, no programmed list, the master
// letterhead and two known companies. The tests can therefore expect exact row counts and compare
// positions in the PDF before and after a change.
class GeneradorProgramaTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that method, so it has to
        // be checked here before the database is touched.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        // The stored formats and the programmed lists of earlier tests go, because FilesFormat()
        // is expected to give exactly 0 or 1 and one test adds its own list to the second group.
        Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO IN ('TXEMLG', 'TX_PROG_LEMP')"));
        // The letterhead of reports is the master's, with a presenter the PDF can be searched for.
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRETE=NULL, I_NOM_PRES=:P"),
                           DbParams({{QStringLiteral("P"), cPresentador}}));
        // The UPDATE went straight to the table, so the main thread is told to refresh its
        // settings values before any report is printed with them.
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
        // The adviser's client companies the list prints.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (701, 702)"));
        // The names matter as well as the numbers: the formulas test looks for this one in the
        // designer. The rows are not removed in TearDown, hence the DELETE before the inserts.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (701, 'ASESORIA PRIMERA SL')"));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (702, 'TALLERES SEGUNDA SA')"));
    }

    void TearDown() override
    {
        PassesAssessor::TearDown();
        // Three tests log in as a restricted user. Going back to the supervisor after each test
        // keeps that user's rights out of the next one.
        TornaSupervisor();
    }

    // Counts the rows that hold a format for the company list: 0 means the master is used and 1
    // means one design is stored. If the query gives no row the answer is -1, which no test
    // expects, so it shows as a failure.
    int FilesFormat()
    {
        auto q = Documents().Open(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS WHERE D_GRUPO='TXEMLG' AND D_NOMBRE='TXEMLG01'"));
        return q->Next() ? q->Value(0).toInt() : -1;
    }

    // The position in the array of fixed lists is also used as the row in ReixaFixes, where the
    // tests read the format mark. It is -1 when the class is not in the group, so callers check it
    // before using it as a row.
    static int FilaEmpreses(TM72LLISTF* parFinestra)
    {
        const tM72ArrayDefLlistesFixes fixes = parFinestra->Grup()->DefineixArrayLlistesFixes();
        for (int fila = 0; fila < fixes.size(); ++fila)
            if (fixes[fila].NomClasse == QLatin1String("TTXEMLGF"))
                return fila;
        return -1;
    }

    // The first item of the first band of the designer's first report that is not a letterhead:
    // the list's title, or the letterhead's first line when the letterhead itself is edited.
    static tLLfItem* PrimerItem(tLLGeneradorF* parGenerador)
    {
        // Looks only in the first report of the document, and a document with no reports gives
        // null.
        const QList<tLLInforme*> parts = parGenerador->Document()->Parts();
        if (parts.isEmpty())
            return nullptr;
        const QList<tLLBanda*> bandes = parts.first()->Bandas()->Llista();
        // A page letterhead is passed over unless it is the only band. With the bands letterhead
        // and title the title's item is returned; with the letterhead alone, as when the
        // letterhead itself is edited, its own first item is. Bands with no items are passed over
        // too.
        for (tLLBanda* banda : bandes)
            if ((banda->TipoBanda != tLLTB_MembretePagina || bandes.size() == 1) && !banda->Items().isEmpty())
                return banda->Items().first();
        return nullptr;
    }

    // A drag with the left button, in four steps, as the mouse moves it.
    static void Arrossega(QWidget* parZona, QPoint parDes, QPoint parFins)
    {
        // Sends each event directly to the widget and waits until it is handled. The button that
        // changed and the buttons held are separate arguments: a move changes none but holds the
        // left one, and the release names the left one but holds none.
        auto envia = [parZona](QEvent::Type parTipus, QPoint parPunt, Qt::MouseButton parBoto, Qt::MouseButtons parBotons) {
            QMouseEvent event(parTipus, QPointF(parPunt), QPointF(parZona->mapToGlobal(parPunt)), parBoto, parBotons,
                              Qt::NoModifier);
            QApplication::sendEvent(parZona, &event);
        };
        envia(QEvent::MouseButtonPress, parDes, Qt::LeftButton, Qt::LeftButton);
        // Multiplying before dividing makes the last step land exactly on parFins. For a drag of
        // (96, 38) the offsets are (24, 10), (48, 19), (72, 29) and (96, 38), because QPoint
        // rounds the halves; adding four rounded quarters would end at 40 instead of 38.
        for (int pas = 1; pas <= 4; ++pas)
            envia(QEvent::MouseMove, parDes + (parFins - parDes) * pas / 4, Qt::NoButton, Qt::LeftButton);
        envia(QEvent::MouseButtonRelease, parFins, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    // At zoom 100 the item dragged 96 px right and 38 px down, then its bottom-right handle 38 px right.
    static void MouItem(tLLGeneradorF* parGenerador, tLLfItem* parItem)
    {
        // The distances in pixels mean known centimetres only at this zoom: 96 pixels are one
        // inch, 2.54 cm, and 38 pixels are 1.0054 cm. The assertion below stops the drag if the
        // zoom did not take.
        parGenerador->ZoomTrackBar->setValue(100);
        QCoreApplication::processEvents();
        ASSERT_EQ(parGenerador->Zoom(), 100);
        tLLSprite* sprite = parGenerador->BuscaSprite(parItem);
        ASSERT_NE(sprite, nullptr) << "the item has no frame";
        QWidget* zona = sprite->ZonaAmbSprites;
        ASSERT_NE(zona, nullptr);
        const QPoint centre = sprite->Rect().center();
        Arrossega(zona, centre, centre + QPoint(96, 38));
        // The frame is looked up again after the drag, so nothing here depends on the earlier
        // pointer still being the item's frame.
        sprite = parGenerador->BuscaSprite(parItem);
        ASSERT_NE(sprite, nullptr);
        // The handles belong to a marked frame, and the next step reads the position of one of
        // them through this pointer.
        ASSERT_TRUE(sprite->EdicioMarquesSeleccio) << "the dragged frame is not marked";
        const QPoint mango = sprite->EdicioMarquesSeleccio->Posicio(tLLSpriteSPR_msM33).center();
        // The handle moves only sideways, so the width grows by 38 pixels and the height is left
        // alone.
        Arrossega(sprite->ZonaAmbSprites, mango, mango + QPoint(38, 0));
    }

    // Where the text starts on the PDF's first page, in points from the paper's left edge; NaN
    // when the text is not there.
    static double XText(const QString& parFitxer, const QString& parText)
    {
        // A file that does not load, a PDF with no pages and a missing text all give NaN. Callers
        // test for it on their first measurement; on later ones it needs no test, since a
        // comparison with NaN makes EXPECT_NEAR fail.
        QPdfDocument pdf;
        if (pdf.load(parFitxer) != QPdfDocument::Error::None || pdf.pageCount() == 0)
            return std::nan("");
        const int index = pdf.getAllText(0).text().indexOf(parText);
        if (index < 0)
            return std::nan("");
        // The selection covers just the characters of parText, so its left edge is that of the
        // text itself and not of the whole line it stands on.
        return pdf.getSelectionAtIndex(0, index, int(parText.size())).boundingRectangle().left();
    }

    // The selected report run to its preview from the run button and exported from there.
    QString ExportaLlistat(TM72LLISTF* parFinestra, const QString& parCaptura)
    {
        // The capture name also names the PDF, so each export within a test needs its own. The
        // path is returned even when the export failed; XText then finds no file and gives NaN.
        tExportacio exportacio;
        bool mostrada = false;
        PreviewIExportaLlistat(parFinestra, carpeta.path(), parCaptura, exportacio, mostrada);
        EXPECT_TRUE(mostrada) << parCaptura.toStdString();
        EXPECT_TRUE(exportacio.Missatges.isEmpty()) << exportacio.Missatges.join(u'\n').toStdString();
        return carpeta.filePath(parCaptura + QStringLiteral(".pdf"));
    }

    // The preview's "Definir" as the preview shows it for the selected report; the preview closed.
    bool DefinirDePreview(TM72LLISTF* parFinestra)
    {
        bool activat = false;
        // The answer has to be in place before the run button is clicked, because the preview is
        // modal and is answered while it is open. It reads the button's state first and then
        // cancels, so nothing is printed.
        RespostaModal<TLLPreviewF> preview([&activat](TLLPreviewF* parPreview) {
            activat = parPreview->DefinirLlistat->isEnabled();
            parPreview->Cancelar->click();
        });
        parFinestra->BotoINT->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        Clica(parFinestra->BotoINT);
        // When no preview comes, the result stays false, the very value the rights tests hope for.
        // This check keeps that case from passing as a disabled button.
        EXPECT_TRUE(preview.Respost()) << "the report did not reach the preview";
        return activat;
    }

    // googletest builds a new fixture for each test, so every test has its own folder, and its
    // PDFs are deleted with it.
    QTemporaryDir carpeta;
};

TEST_F(GeneradorProgramaTest, TheDesignButtonOpensTheDesignerAndTheMovedTitleIsPrintedUntilMarkedN)
{
    // Collects the text of the message boxes shown during the test. The checks below expect the
    // list to be empty, so an unexpected warning or error fails the test.
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    const int fila = FilaEmpreses(finestra);
    ASSERT_GE(fila, 0);
    // Measured before any design is stored. Later positions are compared with this one, so the
    // paper's margin cancels out and need not be known.
    const double abans = XText(ExportaLlistat(finestra, QStringLiteral("Taxora7_Generador_EmpresasMaster")), cIniciTitol);
    ASSERT_FALSE(std::isnan(abans)) << "the master's title is not in the PDF";

    ASSERT_TRUE(finestra->BotoConfig->isEnabled()) << "Definir is off for the supervisor";
    tLLfItem* titol = nullptr;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* parGenerador) {
        CapturaFinestra(parGenerador, QStringLiteral("Taxora7_Generador_Empresas"));
        titol = PrimerItem(parGenerador);
        // The first item has to be a label, which is what the title is. Any other kind means that
        // PrimerItem found something else, and moving it would prove nothing about the title.
        if (titol && dynamic_cast<tLLEtiqueta*>(titol)) {
            MouItem(parGenerador, titol);
            // 96 pixels give 2.54 cm, and 38 pixels give 1.00542 cm, which the item holds rounded
            // to three decimals as 1.005. The width includes the same 38-pixel step from the
            // handle.
            EXPECT_NEAR(titol->LeftCm, 2.540, 1e-9);
            EXPECT_NEAR(titol->TopCm, 1.005, 1e-9);
            EXPECT_NEAR(titol->WidthCm, 12.409, 1e-9);
            CapturaFinestra(parGenerador, QStringLiteral("Taxora7_Generador_EmpresasMovido"));
        } else {
            // A failure is added without returning, so that the accept button below is still
            // clicked; the modal designer would otherwise stay open.
            ADD_FAILURE() << "the designer does not show the list's title first";
        }
        parGenerador->BotoINT->click();
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "Definir opened no designer";
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();

    // One stored format, shown as such in the grid.
    EXPECT_EQ(FilesFormat(), 1);
    EXPECT_TRUE(FormatDesatLlistatEmpreses().contains(QStringLiteral("LeftCm = 2.54"))) << FormatDesatLlistatEmpreses().left(600).toStdString();
    // Column 1 holds the mark of the list's format: an asterisk while a stored format is in use,
    // and N once it has been set aside.
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, fila).trimmed(), QStringLiteral("*"));

    // Accepted again: still one row.
    RespostaModal<tLLGeneradorF> segon([](tLLGeneradorF* parGenerador) { parGenerador->BotoINT->click(); });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(segon.Respost());
    // Saving must replace the row of the first save; a second insert would make the count 2.
    EXPECT_EQ(FilesFormat(), 1);

    // Printed from now on: the title 2.54 cm (72 points) further right.
    const double despres = XText(ExportaLlistat(finestra, QStringLiteral("Taxora7_Generador_EmpresasFormato")), cIniciTitol);
    // The one-point tolerance, about a third of a millimetre, absorbs rounding in the PDF's text
    // rectangles but not a lost or partly applied move.
    EXPECT_NEAR(despres - abans, 72.0, 1.0);

    // "N": the master again.
    ASSERT_TRUE(finestra->BotoMarca->isEnabled());
    Clica(finestra->BotoMarca);
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, fila).trimmed(), QStringLiteral("N"));
    const double master = XText(ExportaLlistat(finestra, QStringLiteral("Taxora7_Generador_EmpresasN")), cIniciTitol);
    EXPECT_NEAR(master, abans, 0.5);
    // The mark does not delete the design: the row is still there although the report has gone
    // back to the master.
    EXPECT_EQ(FilesFormat(), 1);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
}

TEST_F(GeneradorProgramaTest, CancelAsksFirstAndNoKeepsTheDesigner)
{
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    // The report engine's question, answered No and then Yes.
    QStringList preguntes;
    // Two answers wait for the same kind of box, and each serves one question in the order they
    // were created. If they were served the other way round, the first Escape button click would
    // close the designer and the check on it would fail.
    RespostaModal<TLlistatsDLGF> no([&preguntes](TLlistatsDLGF* parCaixa) {
        preguntes << parCaixa->Texto->toPlainText();
        CapturaFinestra(parCaixa, QStringLiteral("Taxora7_Generador_Cancelar"));
        parCaixa->No->click();
    });
    RespostaModal<TLlistatsDLGF> si([&preguntes](TLlistatsDLGF* parCaixa) {
        preguntes << parCaixa->Texto->toPlainText();
        parCaixa->Si->click();
    });
    bool seguiaObert = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* parGenerador) {
        // The item is really moved, so the count of 0 at the end shows that a change was dropped
        // and not that there was none to store.
        if (tLLfItem* item = PrimerItem(parGenerador))
            MouItem(parGenerador, item);
        parGenerador->BotoESC->click();
        QCoreApplication::processEvents();
        // Read between the two cancels: after the No the designer must still be there, and after
        // the Yes it is gone.
        seguiaObert = parGenerador->isVisible();
        parGenerador->BotoESC->click();
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost());
    EXPECT_TRUE(seguiaObert) << "No closed the designer";
    const QString pregunta = TextDe(QStringLiteral("TXLANG01"), 4003);
    // Two equal entries prove that each cancel asked once, the second time as well as the first.
    EXPECT_EQ(preguntes, (QStringList{pregunta, pregunta}));
    EXPECT_EQ(FilesFormat(), 0);
}

TEST_F(GeneradorProgramaTest, ThePreviewsDefinirOpensTheDesignerOnTheDocumentShown)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    bool activat = false;
    RespostaModal<TLLPreviewF> preview([&activat](TLLPreviewF* parPreview) {
        activat = parPreview->DefinirLlistat->isEnabled();
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_Generador_PreviewDefinir"));
        // With the button off the preview is cancelled instead, so the test ends with a clear
        // failure and not with a modal window left open.
        if (activat)
            parPreview->DefinirLlistat->click();
        else
            parPreview->Cancelar->click();
    });
    QString titol;
    // This answer is created before the run button is clicked, because the designer opens from
    // inside the preview's own answer, while that click is still being handled.
    RespostaModal<tLLGeneradorF> generador([&titol](tLLGeneradorF* parGenerador) {
        CapturaFinestra(parGenerador, QStringLiteral("Taxora7_Generador_DesdePreview"));
        // A missing item or one that is not a label leaves titol empty, and the comparison with
        // cTitol then reports it.
        if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(PrimerItem(parGenerador)))
            titol = etiqueta->Textos.value(0);
        parGenerador->BotoINT->click();
    });
    finestra->BotoINT->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    Clica(finestra->BotoINT);
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview.Respost());
    EXPECT_TRUE(activat) << "the preview's Definir is off";
    ASSERT_TRUE(generador.Respost()) << "Definir in the preview opened no designer";
    EXPECT_EQ(titol, cTitol);
    // Nothing was changed in the designer, yet accepting it stores the format all the same.
    EXPECT_EQ(FilesFormat(), 1);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
}

TEST_F(GeneradorProgramaTest, AfterThePreviewTheDesignersFormulasStillShowTheFirstCompany)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    ASSERT_GE(FilaEmpreses(finestra), 0);
    QStringList abans;
    QStringList despres;
    bool preview = false;
    bool ambAvaluador = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* parGenerador) {
        tLLInforme* informe = parGenerador->InformeMostrat;
        // The window is accepted before returning, because leaving this function does not close
        // it.
        if (!informe) {
            ADD_FAILURE() << "the designer shows no report";
            parGenerador->BotoINT->click();
            return;
        }
        // Works out every band formula afresh at the moment it is called, in the report's order,
        // so the lists from before and after the preview can be compared directly. The two output
        // values are needed by the call but not compared.
        const auto valors = [informe] {
            QStringList textos;
            for (tLLFormula* formula : informe->FormulesBandes()) {
                QVariant numeric;
                bool negatiu = false;
                textos << formula->TexteFormula(informe, false, numeric, negatiu);
            }
            return textos;
        };
        abans = valors();
        // Nested in the designer's answer, since the preview opens on top of the designer. It is
        // ready before the button that opens the preview is clicked.
        RespostaModal<TLLPreviewF> vista([&preview](TLLPreviewF* parPreview) {
            preview = true;
            parPreview->Cancelar->click();
        });
        parGenerador->BotoPreview->click();
        QCoreApplication::processEvents();
        // The preview runs the same report that the designer shows. The evaluator is checked apart
        // from the texts, so a report left without one is told from one whose values moved on to
        // another company.
        ambAvaluador = informe->Avaluador != nullptr;
        despres = valors();
        parGenerador->BotoINT->click();
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "Definir opened no designer";
    EXPECT_TRUE(preview) << "the designer's preview button showed no preview";
    ASSERT_FALSE(abans.isEmpty()) << "the list has no formula";
    EXPECT_TRUE(abans.join(u'|').contains(QStringLiteral("ASESORIA PRIMERA SL"))) << abans.join(u'|').toStdString();
    EXPECT_TRUE(ambAvaluador) << "the report is left without its evaluator";
    // Joined into one string each, so that a failure prints all the values side by side and a
    // different number of formulas shows too.
    EXPECT_EQ(despres.join(u'|').toStdString(), abans.join(u'|').toStdString());
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
}

TEST_F(GeneradorProgramaTest, TheLetterheadOfReportsIsEditedStoredAndPrintedByTheNextReport)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    // The reports print their letterhead.
    if (finestra->BotoMembret->TipusImatge() == tBoto_MembretBlanc)
        Clica(finestra->BotoMembret);
    // The presenter's name stands in the letterhead, so its position tells where the letterhead
    // was printed.
    const double abans = XText(ExportaLlistat(finestra, QStringLiteral("Taxora7_Generador_MembreteMaster")), cPresentador);
    ASSERT_FALSE(std::isnan(abans)) << "the master letterhead is not printed";

    QAction* accio = principal->AccioMenu(cMembreteListados);
    ASSERT_NE(accio, nullptr);
    ASSERT_TRUE(accio->isVisible() && accio->isEnabled());
    bool modeMembrete = false;
    bool senseVistaPrevia = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* parGenerador) {
        modeMembrete = parGenerador->EditantMembrete() == tLLem_MembreteLlistats;
        senseVistaPrevia = !parGenerador->BotoPreview->isEnabled();
        CapturaFinestra(parGenerador, QStringLiteral("Taxora7_Generador_MembreteListados"));
        // The letterhead is the only band here, so PrimerItem does not pass it over and returns
        // its first line.
        tLLfItem* presentador = PrimerItem(parGenerador);
        if (presentador)
            MouItem(parGenerador, presentador);
        else
            ADD_FAILURE() << "the letterhead has no item";
        parGenerador->BotoINT->click();
    });
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "Membrete Listados opened no designer";
    EXPECT_TRUE(modeMembrete);
    EXPECT_TRUE(senseVistaPrevia);
    // This design goes to the settings row and not to the formats table. SetUp set the column to
    // null, so the text found can only come from this save.
    const QString desat = Glob().ThreadPrincipal->ValorINI(QStringLiteral("I_MEMBRETE")).toString();
    EXPECT_TRUE(desat.contains(QStringLiteral("LeftCm = 2.54"))) << desat.left(400).toStdString();

    TornaActivacio();
    // The report window opened before the edit is used again, so the new letterhead has to reach
    // it without the window being reopened.
    const double despres = XText(ExportaLlistat(finestra, QStringLiteral("Taxora7_Generador_MembreteNuevo")), cPresentador);
    EXPECT_NEAR(despres - abans, 72.0, 1.0);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
}

TEST_F(GeneradorProgramaTest, ALevelBelowTotalOnTheListHasDefinirOffInBothWindows)
{
    // Reading is allowed on the list but not full access: the user can still run the report to its
    // preview, and only the design button is expected to be off.
    DefineixNivell(QStringLiteral("Empresas sin definir"), {{cLlistaEmpreses, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Empresas sin definir")));
    // Checks the condition the test rests on; with full access the buttons would rightly be on.
    ASSERT_NE(Glob().DretsAcces->QuinAccesHiHa(cLlistaEmpreses, true), AcTotal);
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->DonaReixaActiva(), finestra->ReixaFixes);
    EXPECT_FALSE(finestra->BotoConfig->isEnabled());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Generador_SinDerechos"));
    EXPECT_FALSE(DefinirDePreview(finestra)) << "the preview offers Definir to a user who may not redesign";
    EXPECT_EQ(FilesFormat(), 0);
}

TEST_F(GeneradorProgramaTest, AnotherUsersReadOnlyListHasDefinirOffForANonSupervisor)
{
    // Added before the window opens, so that it is there when the grid fills. It has another owner
    // and read-only access, and its content is the master's own, so the report can really be run.
    Documents().ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                       "VALUES ('TX_PROG_LEMP', 'De Pedro', 'R', 'PEDRO', :D)"),
                        DbParams({{QStringLiteral("D"), QString::fromUtf8(DonaLlistatMaster(QStringLiteral("TX_PROG_LEMP")))}}));
    // The level carries no restriction of its own here, so what turns the button off is the list's
    // owner and access.
    DefineixNivell(QStringLiteral("Todo"), {});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Todo")));
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    tM72StringGrid* llistes = finestra->ReixaLProg;
    int fila = -1;
    // The row is found by name, because the grid can hold other lists. It stays at -1 when the
    // list is not there, and the assertion below stops before that is used as a row.
    for (int i = 0; i < llistes->RowCount(); ++i)
        if (llistes->Cells(1, i) == QLatin1String("De Pedro"))
            fila = i;
    ASSERT_GE(fila, 0) << "the other user's list is not listed";
    // The access stored as a capital R shows as a small r for this user, who is not the owner.
    EXPECT_EQ(llistes->Cells(4, fila), QStringLiteral("r"));
    TornaActivacio();
    // A real click on the cell is what makes this grid the active one. The cell's rectangle is in
    // the viewport's coordinates, so the click goes to the viewport and not to the grid widget.
    QTest::mouseClick(llistes->Site()->viewport(), Qt::LeftButton, {},
                      llistes->Site()->visualRect(llistes->Dades().index(fila, 1)).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->DonaReixaActiva(), llistes);
    EXPECT_FALSE(finestra->BotoConfig->isEnabled());
    EXPECT_FALSE(DefinirDePreview(finestra));
}

TEST_F(GeneradorProgramaTest, ALevelDenyingTheLetterheadOfReportsDisablesItsItem)
{
    DefineixNivell(QStringLiteral("Sin membretes"), {{cMembreteListados, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Sin membretes")));
    QAction* accio = principal->AccioMenu(cMembreteListados);
    ASSERT_NE(accio, nullptr);
    // "Membretes y Piés" opened as the user opens it.
    QMenu* membretes = principal->MenuDeTag(1026);
    ASSERT_NE(membretes, nullptr);
    // popup() returns at once, unlike exec(), so the item's state can be read while the menu is
    // open.
    membretes->popup(principal->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(accio->isEnabled());
    membretes->hide();
    // Nor does its command number reach it.
    // A designer that opened all the same is closed; the answer stays pending after the test,
    // so it leaves alone the designers of the tests that follow.
    auto activa = std::make_shared<bool>(true);
    // Both flags are shared and captured by value because the pending answer can outlive this
    // test; references to local variables would then dangle.
    auto obert = std::make_shared<bool>(false);
    ResponModal("tLLGeneradorF", [activa, obert](QWidget* parModal) {
        if (!*activa)
            return;
        *obert = true;
        // Closing the designer here lets the command return and the test report a failure, where
        // an unanswered modal window would block it.
        static_cast<QDialog*>(parModal)->accept();
    });
    // Runs the command by its number, past the disabled menu action, so the right has to be
    // checked by the command as well.
    principal->ExecutaComandaMenu(cMembreteListados, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(*obert);
    *activa = false;
}

// The structure and property dialogs dragged out of the designer float above it and keep
// working there; the dock panel they leave narrows to a strip of 10 pixels, and a dialog
// dropped back widens it to 300.
TEST_F(GeneradorProgramaTest, TheDialogsFloatAboveTheDesignerAndDockBackIntoItsPanel)
{
    Caixes caixes;
    TM72LLISTF* finestra = ObreLlistatEmpreses();
    ASSERT_NE(finestra, nullptr);
    bool fet = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        // The guard accepts the designer however this function is left. A failed ASSERT returns
        // from it early, and without the guard the modal window would stay open.
        auto accepta = qScopeGuard([g] { g->BotoINT->click(); });
        auto* estructura = g->findChild<TLLDlgEstructuraF*>();
        ASSERT_NE(estructura, nullptr);
        QMainWindow* panel = g->PanelPerDockDialegs;
        EXPECT_EQ(estructura->ObjecteContenidorDock, panel);
        EXPECT_EQ(g->DockEstructura->windowTitle(), TextDe(QStringLiteral("TXLANG01"), 4656));
        EXPECT_EQ(g->DockPropietats->windowTitle(), TextDe(QStringLiteral("TXLANG01"), 4657));

        // The structure dialog dragged out: it floats as a tool window of the designer's, so
        // the window system keeps it above the designer.
        g->DockEstructura->setFloating(true);
        QCoreApplication::processEvents();
        ASSERT_TRUE(g->DockEstructura->isFloating());
        EXPECT_TRUE(g->DockEstructura->isVisible());
        // windowFlags() also carries hint bits, so the mask is needed to compare the window type
        // alone.
        EXPECT_EQ(g->DockEstructura->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        ASSERT_NE(g->DockEstructura->windowHandle(), nullptr);
        // The transient parent is what ties the floating window to the designer for the window
        // system.
        EXPECT_EQ(g->DockEstructura->windowHandle()->transientParent(), g->windowHandle());
        EXPECT_EQ(panel->width(), tLLGeneradorF::cAmpladaPanelDockBuit);
        EXPECT_EQ(estructura->ObjecteContenidorDock, nullptr);
        EXPECT_TRUE(g->PanelEstructura->isAncestorOf(estructura));
        // Of the 40 pixels allowed, 10 are the strip left by the panel and 30 remain for whatever
        // else stands beside the paper.
        EXPECT_GT(g->ContenidorInformeiRegles->width(), g->width() - 40) << "the paper did not take the room";

        // Floating, the tree still drives the property dialog: the title's node selects it.
        tLLfItem* titol = PrimerItem(g);
        ASSERT_NE(titol, nullptr);
        estructura->SeleccionaComponents({titol});
        // Called directly after the selection, so that the property dialog is filled from the node
        // now active in the tree.
        estructura->CanviatTreeNodeActiu();
        QCoreApplication::processEvents();
        ASSERT_NE(g->DialegPropietats, nullptr);
        EXPECT_EQ(g->DialegPropietats->ObjectesReferenciats(), QList<QObject*>{titol});

        // The designer with the dialog floating over its paper, as the adviser sees them.
        g->DockEstructura->move(g->mapToGlobal(QPoint(g->width() - g->DockEstructura->width() - 40, 40)));
        QCoreApplication::processEvents();
        // grab() draws only the designer and its children. The floating dialog is a window of its
        // own, so it is grabbed apart and painted in at its place.
        QPixmap captura = g->grab();
        {
            // The inner block ends the painter before the picture is saved.
            QPainter pintor(&captura);
            // A floating dock's position is in screen coordinates and has to be turned into the
            // designer's.
            pintor.drawPixmap(g->mapFromGlobal(g->DockEstructura->pos()), g->DockEstructura->grab());
        }
        if (!DirectoriCaptures().isEmpty())
            captura.save(QDir(DirectoriCaptures()).filePath(QStringLiteral("Taxora7_Generador_EstructuraFlotante.png")));

        // Dropped back: docked in its panel, which is 300 pixels wide again.
        g->DockEstructura->setFloating(false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(g->DockEstructura->isFloating());
        EXPECT_EQ(panel->width(), tLLGeneradorF::cAmpladaPanelDockAcoblat);
        EXPECT_EQ(estructura->ObjecteContenidorDock, panel);
        EXPECT_TRUE(panel->isAncestorOf(estructura));

        // The property dialog the same way.
        g->DockPropietats->setFloating(true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(g->DockPropietats->isFloating());
        EXPECT_EQ(panel->width(), tLLGeneradorF::cAmpladaPanelDockBuit);
        EXPECT_TRUE(g->PanelPropietats->isAncestorOf(g->DialegPropietats->Widget()));
        g->DockPropietats->setFloating(false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(g->DockPropietats->isFloating());
        EXPECT_EQ(panel->width(), tLLGeneradorF::cAmpladaPanelDockAcoblat);
        CapturaFinestra(g, QStringLiteral("Taxora7_Generador_DialogosAcoplados"));
        fet = true;
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    ASSERT_TRUE(generador.Respost()) << "Definir opened no designer";
    // An ASSERT that fails inside the designer's answer leaves only that function; the flag, set
    // as its last step, shows that the checks ran to the end.
    EXPECT_TRUE(fet);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
