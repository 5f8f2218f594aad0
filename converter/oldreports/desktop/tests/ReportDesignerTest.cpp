// The old report designer's window after the converter's start-up, opened as the listing's
// design command will open it: on a library row (its definition zlib-compressed in the INFORME
// memo) with the designer-open flag set (the user-level sheet) or not (the classic layout);
// saved back into the row, exported, closed by Esc, by the main window's click, by the default
// report; its keys and clipboard reached by real key presses and clicks.

#include "ReportDesignerSteps.h"
#include "ProcesPython.h"

#include "ALINEA.h"
#include "CambiaTamany.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "AliasDef.h"
#include "ModiTot.h"
#include "PaletaComponents.h"
#include "NouPanel.h"
#include "Regla.h"
#include "ReportDesignerBars.h"
#include "StdDialog.h"
#include "TM61FDLG.h"
#include "VistaPlanaDisseny.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Adds nothing to the steps it inherits; it only gives the suite its name. The tests share one
// pattern: Obre puts a library row in a designer window, ResponModal is told the answer before the
// action that opens a dialog, because that action returns only once the dialog has closed, and
// EsperaTancament waits until the window is gone. From then on the window pointer must not be
// used; the outcome is read from ResultatDarrerDissenyador and from the library row.
class ReportDesignerTest : public ReportDesignerSteps {};

TEST_F(ReportDesignerTest, ARowWithoutANameOpensNothing)
{
    // The definition is a good one, so the empty name is the sole reason left for the refusal.
    EscriuLlibreria(QStringLiteral("TXLRD.DBF"), {{QString(), Definicio()}});
    EXPECT_EQ(ObreDissenyadorLlibreria(&textos_, nullptr, llibreria_, nullptr), nullptr);
    EXPECT_TRUE(DissenyadorsOberts().isEmpty());
}

// Checks the user-level sheet by geometry: the frame's size, the rulers, and the report's sections
// laid from the two ends of the printable area.
TEST_F(ReportDesignerTest, TheUserLevelDesignerFramesAReportWithoutPaperAsA4)
{
    // Set before Obre, because the layout is chosen while the window opens.
    DissenyLlistatObert = true;
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    // A4 (11906 x 16838 twips): 794 pixels across, 297 mm of 4 pixels down.
    EXPECT_EQ(finestra->MiniGestorPareFulla->size(), QSize(794, 4 * 297));
    EXPECT_TRUE(finestra->MiniGestorPareFulla->isVisible());
    EXPECT_TRUE(finestra->PareRegles1->isVisible());
    EXPECT_TRUE(finestra->Regla1->isVisible());
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Diseño de listado: CLIENTES"));
    // Headers from the top of the printable area, footers from its bottom (the page footer
    // lowest), a bar in the ruler strip at each page's top and a mark per page.
    TInforme& informe = *finestra->Informe;
    // The height of the printable area, against which the footers are measured from below.
    const int zona = finestra->MiniGestorFulla->height();
    EXPECT_EQ(informe.Plana(informe.CapInforme)->Top(), 0);
    EXPECT_EQ(informe.Plana(informe.PeuPlana)->Top() + informe.Plana(informe.PeuPlana)->Height(), zona);
    EXPECT_LT(informe.Plana(informe.PeuInforme)->Top(), informe.Plana(informe.PeuPlana)->Top());
    // The bars belong to the ruler strip here; in the classic layout their parent is VistaInforme.
    EXPECT_EQ(TTitolF::De(informe.Titol(informe.Detall))->parentWidget(), finestra->PareRegles);
    EXPECT_EQ(finestra->VistaInforme->MarquesRegla().size(), informe.count());
    Captura(finestra, QStringLiteral("TFInforme_usuari"));
}

// The counterpart of the user-level test: with the flag left alone there is no sheet and no ruler,
// and the pages are stacked, each one kTAlcada-free of gaps below its own bar.
TEST_F(ReportDesignerTest, TheClassicLayoutShowsThePagesUnderTheirTitleBars)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    EXPECT_FALSE(finestra->MiniGestorPareFulla->isVisible());
    EXPECT_FALSE(finestra->PareRegles1->isVisible());
    for (int i = 0; i < informe.count(); ++i) {
        const TTitol* titol = informe.Titol(i);
        // A page starts exactly where its bar ends, so a bar placed wrongly shows here as a page
        // out of step, with its index in the message.
        EXPECT_EQ(informe.Plana(i)->Top(), titol->Top() + TInforme::kAlcadaTitol) << i;
        EXPECT_EQ(TTitolF::De(titol)->parentWidget(), finestra->VistaInforme);
        // Each bar's sizing frame stands on its page's window.
        ASSERT_TRUE(TTitolF::De(titol)->MarcMida());
        EXPECT_EQ(TTitolF::De(titol)->MarcMida()->parentWidget(), TVistaPlanaDisseny::De(informe.Plana(i)));
    }
    EXPECT_EQ(informe.Titol(informe.Detall)->Caption, QStringLiteral("Detalle"));
    EXPECT_EQ(informe.Titol(informe.PeuPlana)->Caption, QStringLiteral("Pie de página"));
    Captura(finestra, QStringLiteral("TFInforme_clasico"));
}

TEST_F(ReportDesignerTest, ALibraryWithoutADefaultReportDisablesItsButton)
{
    // Each table is opened in turn through the same llibreria_, so the designer and the table are
    // both closed before the next round.
    for (const auto& [taula, habilitat] : {std::pair{"TXLRU.DBF", false}, std::pair{"TXLFD.DBF", false},
                                           std::pair{"TXLRD.DBF", true}}) {
        TFInforme* finestra = Obre(QString::fromLatin1(taula));
        EXPECT_EQ(finestra->BDefectoIFR->isEnabled(), habilitat) << taula;
        TancaSenseDesar(finestra);
        llibreria_.Close();
    }
}

// Follows one change along two ways out, the exported file and the compressed memo, and wants the
// same bytes from both. Python does the inflating, so an error shared by the program's own packing
// and unpacking cannot hide.
TEST_F(ReportDesignerTest, SavedRowInflatedByPythonIsTheExportedFile)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    // A change first: the label moves onto the formula's left edge.
    TItemInforme* etiqueta = ItemDetall<TETiqueta>(*finestra);
    TItemInforme* formula = ItemDetall<TFormula>(*finestra);
    // A plain click starts the selection and the Shift click adds to it. The count of two is
    // asserted first, since aligning a single item would prove nothing.
    ClicaItem(*finestra, *formula, Qt::NoModifier);
    ClicaItem(*finestra, *etiqueta, Qt::ShiftModifier);
    ASSERT_EQ(finestra->Informe->LlistaSeleccioPropia().count(), 2);
    QTest::mouseClick(finestra->BAlineaciones, Qt::LeftButton);
    // The alignment window is not modal: the click returns with it open, so its button is pressed
    // directly and no ResponModal is needed.
    ASSERT_TRUE(FAlineacions);
    QTest::mouseClick(FAlineacions->Esquerra, Qt::LeftButton);
    EXPECT_EQ(etiqueta->TLeft(), formula->TLeft());

    QTemporaryDir carpeta;
    const QString exportat = carpeta.filePath(QStringLiteral("CLIENTES.IFR"));
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        // The name typed into the dialog's name box, as the user does.
        auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Inside a lambda a failed ASSERT leaves only the lambda, not the test; the check on the
        // exported file below then stops the test.
        ASSERT_TRUE(nom);
        nom->setText(exportat);
        // QFileDialog declares accept as protected, while QDialog has it public; the call through
        // the base class still reaches the file dialog's own override.
        static_cast<QDialog*>(dialeg)->accept();
    });
    QTest::mouseClick(finestra->BExportar, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(exportat));

    // Nothing changes between the export and this save, which is what allows the two results to be
    // compared byte for byte.
    QTest::mouseClick(finestra->BGuardar, Qt::LeftButton);
    EsperaTancament();
    EXPECT_EQ(ResultatDarrerDissenyador, 1);
    // The table is closed before the Python process opens the same file.
    llibreria_.Close();
    QFile fitxer(exportat);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray ifr = fitxer.readAll();
    // TPF0 is the signature at the head of a binary Delphi component stream.
    EXPECT_TRUE(ifr.startsWith("TPF0"));
    EXPECT_EQ(MemoInflatPerPython(QStringLiteral("TXLRD.DBF")), ifr);
}

// The two names differ in case alone, so the test has meaning on a file system that tells cases
// apart. It guards against a save that finds the capitals' file and writes over it.
TEST_F(ReportDesignerTest, ExportWritesTheFileChosenAndNoOtherOfItsNameInCapitals)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    QTemporaryDir carpeta;
    const QString altre = carpeta.filePath(QStringLiteral("CLIENTES.IFR"));
    {
        // The block ends the QFile's life, which flushes and closes it before the export runs.
        QFile f(altre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text that does not begin with TPF0, so an export written to the wrong file could
        // not pass unnoticed.
        f.write("otro listado");
    }
    const QString triat = carpeta.filePath(QStringLiteral("clientes.ifr"));
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* nom = parModal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(nom);
        nom->setText(triat);
        static_cast<QDialog*>(parModal)->accept();
    });
    QTest::mouseClick(finestra->BExportar, Qt::LeftButton);
    QFile fitxer(triat);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fitxer.readAll().startsWith("TPF0"));
    QFile intacte(altre);
    ASSERT_TRUE(intacte.open(QIODevice::ReadOnly));
    EXPECT_EQ(intacte.readAll(), QByteArray("otro listado"));
    TancaSenseDesar(finestra);
}

// Takes the Esc key through the question to the stored row, then reads that row back as a report.
TEST_F(ReportDesignerTest, EscAsksAndYesSavesTheReport)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    // Kept in its compressed form, to be compared with the memo after the save.
    const QByteArray abans = llibreria_.FieldByName(QStringLiteral("INFORME")).AsBytes();
    // Heights in twips are negative, since the vertical axis grows upwards: -1134 is 20 mm (20 *
    // 1440 / 25.4 = 1133.9). The change gives the designer something to ask about.
    finestra->Informe->Plana(finestra->Informe->Detall)->SetTHeight(-1134);
    QString pregunta;
    ResponModal("TStdDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TStdDialog*>(parModal);
        pregunta = dialeg->Texto->toPlainText();
        Captura(parModal, QStringLiteral("TFInforme_pregunta_cierre"));
        dialeg->bSi->click();
    });
    QTest::keyClick(finestra->ParePlana, Qt::Key_Escape);
    EsperaTancament();
    EXPECT_EQ(pregunta.trimmed(), QStringLiteral("¿Desea guardar los cambios del listado CLIENTES antes de salir?"));
    EXPECT_EQ(ResultatDarrerDissenyador, 1);
    llibreria_.Obre();
    llibreria_.First();
    const QByteArray despres = llibreria_.FieldByName(QStringLiteral("INFORME")).AsBytes();
    EXPECT_NE(despres, abans);
    TInforme llegit;
    // Different bytes alone would not prove a good save; the memo is inflated and loaded into a
    // fresh report, and the new height must be in it.
    llegit.LlegeixDeStreamTolerant(DescomprimeixZlib(despres));
    EXPECT_EQ(llegit.Plana(llegit.Detall)->THeight(), -1134);
}

// Losing the activation closes the designer, except to the help window. Both cases are tried on
// one window, the exception first, because the other ends it.
TEST_F(ReportDesignerTest, TheMainWindowsClickClosesTheDesignerThroughTheQuestion)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    principal_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal_.get()));
    // The help window takes the activation without closing the designer.
    QWidget ajuda;
    // A plain QWidget stands in for the help window, so the object name is the only thing that can
    // mark it as such.
    ajuda.setObjectName(QStringLiteral("TM61HELP3F"));
    ajuda.show();
    ajuda.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ajuda));
    // Lets the events already queued run, so that a closing set off by the activation would have
    // happened before the check.
    QTest::qWait(0);
    ASSERT_TRUE(DissenyadorsOberts().contains(finestra));
    // The designer must be active again, or the main window's activation would take nothing from
    // it.
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    bool preguntat = false;
    ResponModal("TStdDialog", [&](QWidget* parModal) {
        preguntat = true;
        static_cast<TStdDialog*>(parModal)->bNo->click();
    });
    QTest::mouseClick(principal_.get(), Qt::LeftButton);
    // QTest sends the click straight to the widget, so the activation that a real click brings
    // with it has to be asked for separately.
    principal_->activateWindow();
    EsperaTancament();
    EXPECT_TRUE(preguntat);
    // Answering No gives 3, where the tests that save get 1.
    EXPECT_EQ(ResultatDarrerDissenyador, 3);
}

// Presses the same button twice: a question closed without an answer changes nothing, and only Yes
// removes the row and closes the window, with the same result 1 as a save.
TEST_F(ReportDesignerTest, TheDefaultReportIsRemovedOnYesOnly)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    // Closing the question keeps the user's copy.
    ResponModal("TStdDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->reject(); });
    QTest::mouseClick(finestra->BDefectoIFR, Qt::LeftButton);
    ASSERT_TRUE(DissenyadorsOberts().contains(finestra));
    ResponModal("TStdDialog", [](QWidget* parModal) { static_cast<TStdDialog*>(parModal)->bSi->click(); });
    QTest::mouseClick(finestra->BDefectoIFR, Qt::LeftButton);
    EsperaTancament();
    EXPECT_EQ(ResultatDarrerDissenyador, 1);
    llibreria_.Obre();
    llibreria_.PosaMostraEsborrats(1);
    llibreria_.First();
    // Eof straight after First means that the table has no row to offer.
    EXPECT_TRUE(llibreria_.Eof());
}

// Goes through the keys in an order where each check depends on the one before: nothing copied,
// copied, nothing pasted without a current page, pasted.
TEST_F(ReportDesignerTest, CtrlCCopiesCtrlShiftCNothingAndPasteGoesThreeMillimetresOff)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    // Emptied first, so that components left by an earlier copy cannot be taken for this one's.
    QApplication::clipboard()->clear();
    TItemInforme* formula = ItemDetall<TFormula>(*finestra);
    ClicaItem(*finestra, *formula, Qt::NoModifier);
    EXPECT_TRUE(finestra->BCopiar->isEnabled());
    // Tried before the real copy, while the clipboard is still empty; afterwards its format would
    // be there anyway.
    QTest::keyClick(finestra->ParePlana, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    EXPECT_FALSE(mime && mime->hasFormat(QString::fromLatin1(kMimeComponentsDisseny)));
    QTest::keyClick(finestra->ParePlana, Qt::Key_C, Qt::ControlModifier);
    // Asked for again, since the pointer got before the copy is not to be relied on once the
    // clipboard has changed.
    mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime && mime->hasFormat(QString::fromLatin1(kMimeComponentsDisseny)));
    EXPECT_TRUE(finestra->BPegar->isEnabled());

    TPlanaDisseny& detall = *finestra->Informe->Plana(finestra->Informe->Detall);
    const int abans = int(detall.Controls().size());
    // No page pressed yet: nothing is pasted; a press on the detail makes it the current one.
    QTest::keyClick(finestra->ParePlana, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(detall.Controls().size(), abans);
    TVistaPlanaDisseny* vistaDetall = TVistaPlanaDisseny::De(&detall);
    // A press in the page's top right corner, 5 pixels in from each edge. The paste needs a
    // current page, and the next assertion confirms that this press made the detail the one.
    QTest::mouseClick(vistaDetall, Qt::LeftButton, Qt::NoModifier, QPoint(vistaDetall->width() - 5, 5));
    ASSERT_EQ(finestra->Informe->PlanaActual(), detall.Tag);
    // Pasted twice on purpose: both copies must land at the same offset from the original, so the
    // second is not shifted from the first.
    QTest::keyClick(finestra->ParePlana, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(finestra->ParePlana, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(detall.Controls().size(), abans + 2);
    const qint32 tres = m61::MmATwips(3);
    // Pasted items are added at the end of the page's controls, so the copies are the entries from
    // the old count onwards.
    for (int i = abans; i < abans + 2; ++i) {
        auto* copia = dynamic_cast<TItemInforme*>(detall.Controls()[i]);
        ASSERT_TRUE(copia);
        EXPECT_EQ(copia->TLeft(), formula->TLeft() + tres);
        // Three millimetres, about 170 twips, is subtracted here because tops are negative
        // downwards: the copy lies to the right of the formula and below it.
        EXPECT_EQ(copia->TTop(), formula->TTop() - tres);
        EXPECT_TRUE(TVistaPlanaDisseny::De(&detall)->VistaItem(copia));
    }
    Captura(finestra, QStringLiteral("TFInforme_pegado"));
}

// One key press on a mixed selection: the label goes without a question of its own, the formula
// stays because its question is answered No. An answer for one item must not decide for the other.
TEST_F(ReportDesignerTest, DeleteAsksForAFormulaWithAnIdentifierAndNoKeepsIt)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TItemInforme* etiqueta = ItemDetall<TETiqueta>(*finestra);
    auto* formula = static_cast<TFormula*>(ItemDetall<TFormula>(*finestra));
    ClicaItem(*finestra, *etiqueta, Qt::NoModifier);
    ClicaItem(*finestra, *formula, Qt::ShiftModifier);
    QString pregunta;
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        pregunta = dialeg->Texto->toPlainText();
        dialeg->No->click();
    });
    // A QPointer turns null when its object is destroyed, so it can be tested after the deletion,
    // when a plain pointer could dangle.
    QPointer<TItemInforme> etiquetaViva(etiqueta), formulaViva(formula);
    QTest::keyClick(finestra->ParePlana, Qt::Key_Delete);
    EXPECT_TRUE(pregunta.contains(QStringLiteral("NOMBRE")));
    EXPECT_TRUE(formulaViva);
    EXPECT_FALSE(etiquetaViva);
}

// Over the limit the cut must do neither half of its work: no item leaves the page and nothing
// reaches the clipboard.
TEST_F(ReportDesignerTest, WithMoreThanTwoHundredSelectedCutDeletesNothing)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    for (int i = 0; i < 200; ++i) {
        auto* e = new TETiqueta(&informe);
        e->SetPare(&detall);
        // Wide and closely set, the labels overlap; the last starts at 100 + 199 * 40 = 8060
        // twips. The negative top and height put them below the page's upper edge.
        e->SetTBounds(100 + i * 40, -100, 300, -150);
    }
    // The labels were put straight into the report, so the window has to be refreshed before the
    // band can find them on the page.
    finestra->Refresca();
    // A band over the whole detail selects every item on it (202).
    TVistaPlanaDisseny* vista = TVistaPlanaDisseny::De(&detall);
    QTest::mousePress(vista, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // Built by hand so that the event carries the left button as held down, which is what tells a
    // drag from a passing pointer.
    QMouseEvent moure(QEvent::MouseMove, QPointF(vista->width() - 2, vista->height() - 2),
                      vista->mapToGlobal(QPointF(vista->width() - 2, vista->height() - 2)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &moure);
    QTest::mouseRelease(vista, Qt::LeftButton, Qt::NoModifier, QPoint(vista->width() - 2, vista->height() - 2));
    // Without this check the test could pass with a selection too small to meet the limit.
    ASSERT_GT(informe.LlistaSeleccioPropia().count(), 200);
    const int abans = int(detall.Controls().size());
    QApplication::clipboard()->clear();
    QTest::keyClick(finestra->ParePlana, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(detall.Controls().size(), abans);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    EXPECT_FALSE(mime && mime->hasFormat(QString::fromLatin1(kMimeComponentsDisseny)));
}

// A bar is the lower edge of the page above it: the bar taken is the one after the detail, and the
// detail's height is what changes.
TEST_F(ReportDesignerTest, DraggingATitleBarSetsTheHeightOfThePageAbove)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    TTitolF* barra = TTitolF::De(informe.Titol(informe.Detall + 1));
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    const int alcada = detall.Height();
    QTest::mousePress(barra, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    // The pointer goes from y 5 to y 45 within the bar, which is the 40 pixels expected below.
    QMouseEvent moure(QEvent::MouseMove, QPointF(20, 45), barra->mapToGlobal(QPointF(20, 45)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &moure);
    // Taken between the move and the release, to show the window in mid-drag.
    Captura(finestra, QStringLiteral("TFInforme_arrastre_titulo"));
    QTest::mouseRelease(barra, Qt::LeftButton, Qt::NoModifier, QPoint(20, 45));
    EXPECT_EQ(detall.Height(), alcada + 40);
    // The height in twips must follow the one in pixels, because the twips are what the report
    // stores.
    EXPECT_EQ(detall.THeight(), m61::PixelsATwips(QPoint(0, alcada + 40)).y());
    const TTitol* seguent = informe.Titol(informe.Detall + 1);
    // The next bar has to close up to the page's new lower edge, with neither gap nor overlap.
    EXPECT_EQ(seguent->Top(), detall.Top() + detall.Height());
}

// Footers hang from the bottom of the sheet, so dragging the bar up makes the footer taller while
// its lower edge stays in place.
TEST_F(ReportDesignerTest, InTheUserLevelDesignerAFooterBarDragsByWholeMillimetres)
{
    DissenyLlistatObert = true;
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    TPlanaDisseny& peu = *informe.Plana(informe.PeuPlana);
    const qint32 baix = peu.Top() + peu.Height();
    TTitolF* barra = TTitolF::De(informe.Titol(informe.PeuPlana));
    ASSERT_TRUE(barra && barra->isVisible());
    // 21 pixels up: 5 whole millimetres (20 pixels) more for the page footer.
    QTest::mousePress(barra, Qt::LeftButton, Qt::NoModifier, QPoint(5, 2));
    // No move is sent in between: the release alone, 21 pixels above the press, must be enough to
    // set the height.
    QTest::mouseRelease(barra, Qt::LeftButton, Qt::NoModifier, QPoint(5, 2 - 21));
    EXPECT_EQ(peu.Top() + peu.Height(), baix);
    // Pixels to the nearest millimetre (4 pixels each), then to twips, with 127 added to round the
    // division by 254. A height of 80 gives (80 + 2) / 4 = 20 mm, and (20 * 14400 + 127) / 254 =
    // 1134, so -1134.
    EXPECT_EQ(peu.THeight(), -((((peu.Height()) + 2) / 4) * 14400 + 127) / 254);
    EXPECT_EQ(peu.Height() % 4, 0);
}

// Closing a section renumbers the pages and replaces the bars while one of them is being dragged.
// The checks look for bars still tied to an earlier title and for sizing frames left behind.
TEST_F(ReportDesignerTest, BarsMadeAgainAfterASectionClosesShowTheirNewPages)
{
    DissenyLlistatObert = true;
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    // The footer is brought to nothing directly and the header by the drag; with both at zero the
    // report is expected to say it has neither.
    informe.Plana(informe.PeuInforme)->SetTHeight(0);
    finestra->Refresca();
    // Dragged up to nothing, the report header closes and every bar is made again.
    TTitolF* barra = TTitolF::De(informe.Titol(informe.CapPlana));
    ASSERT_TRUE(barra && barra->isVisible());
    QTest::mousePress(barra, Qt::LeftButton, Qt::NoModifier, QPoint(5, 2));
    // Far more than the header's height, so the drag is held at zero. The bars are made again
    // after it, so barra is not used from here on.
    QTest::mouseRelease(barra, Qt::LeftButton, Qt::NoModifier, QPoint(5, -400));
    ASSERT_FALSE(informe.CapiPeuInforme());
    // There is one bar more than there are pages, hence the <=; count is read after the closing,
    // when there are fewer pages.
    for (int i = 0; i <= informe.count(); ++i) {
        const TTitol* titol = informe.Titol(i);
        ASSERT_TRUE(titol) << i;
        TTitolF* nova = TTitolF::De(titol);
        ASSERT_TRUE(nova) << i;
        EXPECT_EQ(nova->Titol(), titol) << i;
        EXPECT_EQ(nova->geometry(), QRect(titol->Left(), titol->Top(), titol->Width(), titol->Height())) << i;
    }
    EXPECT_EQ(finestra->VistaInforme->Titols().size(), informe.count() + 1);
    // Each page keeps the one sizing frame of its present bar.
    for (int i = 0; i < informe.count(); ++i) {
        const QList<QWidget*> fills = TVistaPlanaDisseny::De(informe.Plana(i))->findChildren<QWidget*>();
        // Counted by dynamic_cast, which goes by the object's run-time type and needs no
        // meta-object of the class. A frame surviving from an earlier bar would make the count
        // two.
        EXPECT_EQ(std::count_if(fills.begin(), fills.end(),
                                [](QWidget* parFill) { return dynamic_cast<TCambiaTamany*>(parFill) != nullptr; }),
                  1)
            << i;
    }
}

TEST_F(ReportDesignerTest, TheItemMenuDeletesAfterItsQuestion)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    QPointer<TItemInforme> etiqueta(ItemDetall<TETiqueta>(*finestra));
    // From the item to its page, from the page to its view, and from there to the item's own view,
    // the widget that receives the right click.
    TVistaItemDisseny* vista = TVistaPlanaDisseny::De(static_cast<TPlanaDisseny*>(etiqueta->Pare()))->VistaItem(etiqueta);
    ASSERT_TRUE(vista);
    QStringList entrades;
    ResponModal("TStdDialog", [](QWidget* parModal) { static_cast<TStdDialog*>(parModal)->bAceptar->click(); });
    // The menu is a popup and holds the call that opens it, so the timer is set beforehand and
    // fires inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            entrades.append(a->text());
        // The first entry is Eliminar; its question is met by the answer prepared above.
        menu->actions().first()->trigger();
        menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(3, 3), vista->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(vista, &clic);
    // Waits for the item to be destroyed, which need not have happened when the event returns.
    QTRY_VERIFY(!etiqueta);
    // The empty string in the list is the separator's text.
    EXPECT_EQ(entrades, (QStringList{"Eliminar", "Traer al frente", "Enviar al fondo", QString(), "Propiedades..."}));
}

// The designer does not load the file itself: it leaves the path in FitxerImportar, closes with 5,
// and the test then plays the caller's part.
TEST_F(ReportDesignerTest, ImportChoosesAFileAndClosesWithFiveTheCallerOpensIt)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("nuevo.ifr"));
    {
        QFile f(fitxer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file holds the definition as it is, without the compression used in the memo.
        f.write(Definicio());
    }
    // Cleared so that a path left by an earlier import cannot satisfy the check.
    FitxerImportar.clear();
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* nom = parModal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(nom);
        nom->setText(fitxer);
        static_cast<QDialog*>(parModal)->accept();
    });
    QTest::mouseClick(finestra->BImportar, Qt::LeftButton);
    EsperaTancament();
    EXPECT_EQ(ResultatDarrerDissenyador, 5);
    EXPECT_EQ(FitxerImportar, fitxer);
    // The caller opens a new window on the file it names.
    TFInforme* nova = ObreDissenyador(nullptr, &textos_, nullptr, nullptr, FitxerImportar);
    ASSERT_TRUE(nova);
    // Opened from a file, the window takes its title from the file's name, as there is no row to
    // name it.
    EXPECT_EQ(nova->windowTitle(), QStringLiteral("Diseño de listado: nuevo.ifr"));
    EXPECT_EQ(nova->Informe->count(), 5);
    delete nova;
}

TEST_F(ReportDesignerTest, AnUnreadableFileRaisesAndLeavesNoWindow)
{
    QTemporaryDir carpeta;
    const QString fitxer = carpeta.filePath(QStringLiteral("DANYAT.IFR"));
    {
        QFile f(fitxer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the first 200 bytes, so the reading breaks off in the middle of the definition.
        f.write(Definicio().left(200));
    }
    EXPECT_THROW(ObreDissenyador(nullptr, &textos_, nullptr, nullptr, fitxer), EM72Error);
    EXPECT_TRUE(DissenyadorsOberts().isEmpty());
    // No override cursor may be left: a failed load must undo the busy cursor too.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(ReportDesignerTest, TheImageToolIsEnabledOnlyForDataThatOffersRecordPictures)
{
    // Makes two dBase III tables at the paths passed as arguments. They differ in what matters
    // here: the first has a C_IMAGEN field, the second has no image field.
    const QString codi = QStringLiteral(
        "import dbf,sys\n"
        "dbf.Table(sys.argv[1], 'C_CODIGO C(6); C_IMAGEN C(40)', dbf_type='db3').open(dbf.READ_WRITE).close()\n"
        "dbf.Table(sys.argv[2], 'P_CODIGO C(6); P_NOMBRE C(40)', dbf_type='db3').open(dbf.READ_WRITE).close()\n");
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\CLIIMG.DBF")),
                                 CamiLocal(QStringLiteral("C:\\VELTR\\PROV.DBF"))}),
              0);
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    // The listing's design command gives the designer's evaluator the running report's aliases.
    TLlistaAliases aliases(nullptr);
    const auto taula = [&](const char* parNom) {
        auto* t = new NouTTableInforme(&aliases);
        t->Subdir = QStringLiteral("C:\\VELTR\\");
        t->TableName = QString::fromLatin1(parNom);
        t->Obre();
        return t;
    };
    // The table without pictures goes in first, so the button is seen disabled before the other
    // table enables it.
    aliases.AfegeixAlias(QStringLiteral("PRO"), taula("PROV.DBF"), true);
    finestra->Informe->Avaluador()->SetLlistaAliases(&aliases);
    RevisaImatgesInforme(*finestra);
    EXPECT_FALSE(finestra->PaletaComponents->Boto(7)->isEnabled());
    aliases.AfegeixAlias(QStringLiteral("CLI"), taula("CLIIMG.DBF"), true);
    RevisaImatgesInforme(*finestra);
    EXPECT_TRUE(finestra->PaletaComponents->Boto(7)->isEnabled());
    // The evaluator was given the address of a local list that ends with this test, while the
    // designer is still open; its own list goes back first.
    finestra->Informe->Avaluador()->SetLlistaAliases(&finestra->Informe->LlistaAliasesPropia());
}

TEST_F(ReportDesignerTest, ASaveTheTableRefusesSaysSoAndKeepsTheDesignerOpen)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    const QByteArray abans = llibreria_.FieldByName(QStringLiteral("INFORME")).AsBytes();
    llibreria_.Close();
    // The table is reopened read-only under the open designer and put back on its first row, so
    // that the save fails at the table and not for want of a row.
    llibreria_.SetReadOnly(true);
    llibreria_.Obre();
    llibreria_.First();
    QString missatge;
    ResponModal("TStdDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TStdDialog*>(parModal);
        missatge = dialeg->Texto->toPlainText();
        dialeg->bAceptar->click();
    });
    QTest::mouseClick(finestra->BGuardar, Qt::LeftButton);
    EXPECT_FALSE(missatge.isEmpty());
    ASSERT_TRUE(DissenyadorsOberts().contains(finestra));
    EXPECT_NE(finestra->ModalResult, 10);
    // The refused save must leave the stored memo exactly as it was.
    EXPECT_EQ(llibreria_.FieldByName(QStringLiteral("INFORME")).AsBytes(), abans);
    // The items keep the places the page shows.
    TItemInforme* formula = ItemDetall<TFormula>(*finestra);
    // Width in pixels and in twips must still agree, so a failed save may not leave the items in
    // other units or places.
    EXPECT_EQ(formula->Width(), m61::TwipsAPixels(QPoint(formula->TWidth(), 0)).x());
}

}  // namespace
