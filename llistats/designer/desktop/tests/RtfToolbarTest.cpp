// The RTF toolbar bound to an editor, driven with its buttons as a user does: the one-row
// layout, bold and line spacing on the text, a table from the grid, the zoom buttons, links
// (only web links reach the desktop), the right click, and files that cannot be read or written
// (warning 993 under caption 990, the editor's text kept).

#include "CapturaFinestres.h"
#include "Llistats.Generador.Rtf.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "RtfToolbarLogic.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Where QDesktopServices sends web links while a test runs.
class Navegador : public QObject {
    Q_OBJECT
public:
    // Filled by Obre and emptied by the link test before each click, so its size is the number of
    // openings that one click caused.
    QList<QUrl> Obertes;
public slots:
    // Called by name: setUrlHandler is given the string "Obre", so this has to stay a slot taking
    // one QUrl, and a rename must be repeated in those calls. The class is declared in a .cpp,
    // which is why the .moc is included at the end.
    void Obre(const QUrl& parUrl) { Obertes << parUrl; }
};

// Each test gets its own globals, window, toolbar and editor. The editor starts with the same
// two-paragraph letter, on which the expected words, margins and widths below depend.
class RtfToolbarTest : public ::testing::Test {
protected:
    // The globals come first because the text library is opened through glob->Idioma. The window
    // must be shown and exposed before a test starts, since isVisible(), cursorRect() and the
    // mouse positions need a laid-out window. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override
    {
        glob = std::make_unique<tM72GLOB>(QStringList{});
        InstallaTraduccioEscriptori();
        glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
        finestra = std::make_unique<QWidget>();
        finestra->resize(900, 500);
        auto* columna = new QVBoxLayout(finestra.get());
        barra = CreaBarraBotonsRTF(finestra.get());
        editor = new tM72EditorRTF(finestra.get());
        columna->addWidget(barra);
        columna->addWidget(editor);
        barra->PosaEditorRTF(editor);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        // Paper and margins are in twips, 1440 to the inch: 11906 by 16838 is upright A4 and 1134
        // is 20 mm. The line width, the table width and the page dialog's offered margins are all
        // checked against these numbers.
        ASSERT_TRUE(editor->CarregaRTF("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\paperw11906\\paperh16838"
                                       "\\margl1134\\margr1134\\margt1134\\margb1134\r\n\\pard\\f0\\fs20 Estimado cliente: "
                                       "le adjuntamos la liquidaci\\'f3n del trimestre.\\par Un saludo\\par}"));
    }

    void TearDown() override
    {
        // The window goes before the globals, so the toolbar and editor are destroyed while glob
        // still exists. Their raw pointers are not valid after this line.
        finestra.reset();
        glob.reset();
    }

    // The box of the next message: its text and caption, answered with its OK.
    static void CaixaAvis(QString& parText, QString& parTitol)
    {
        // The answer has to be set up before the call that shows the message, as that call waits
        // for the box to close. The strings are captured by reference, so they must outlive it.
        // The cast relies on the class name asked for here.
        ResponModal("TM72DLGF", [&parText, &parTitol](QWidget* parModal) {
            auto* caixa = static_cast<TM72DLGF*>(parModal);
            parText = caixa->Texto->toPlainText();
            parTitol = caixa->windowTitle();
            caixa->Aceptar->click();
        });
    }

    // Declared before the window, so that even without TearDown the members' reverse destruction
    // order would remove the widgets first.
    std::unique_ptr<tM72GLOB> glob;
    std::unique_ptr<QWidget> finestra;
    // Not owned here: the toolbar and the editor sit in the window's layout and are deleted with
    // it.
    TLLRTFGeneradorBarraBotons* barra = nullptr;
    tM72EditorRTF* editor = nullptr;
};

TEST_F(RtfToolbarTest, TwoRowsOrOneAndTheButtonsWork)
{
    EXPECT_EQ(barra->height(), 78);
    for (QWidget* w : std::initializer_list<QWidget*>{barra->BotoPAGINA, barra->BotoTABLA, barra->BotoREAL,
                                                      barra->LiniaHoritzontal, barra->BotoNEGRETA, barra->ComboInterlineat})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(barra->BotoTABLA->isEnabled());
    CapturaFinestra(finestra.get(), QStringLiteral("barra_rtf_dues_linies"));

    barra->PosaNomesUnaLinea(true);
    // The layout adapts through posted events, so they are run before the new height is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(barra->height(), 36);
    for (QWidget* w : std::initializer_list<QWidget*>{barra->BotoPAGINA, barra->BotoMEMBRETE, barra->BotoCAMPOS,
                                                      barra->BotoTABLA, barra->BotoREAL, barra->BotoLINIA, barra->BotoF2,
                                                      barra->BotoBUSCAR, barra->BotoUNDO, barra->LiniaHoritzontal})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{barra->BotoNEGRETA, barra->BotoCENTRE, static_cast<QWidget*>(barra->ComboFontName),
                                                      barra->ComboInterlineat, barra->BotoBORDERS, barra->BotoLINK})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    CapturaFinestra(finestra.get(), QStringLiteral("barra_rtf_una_linia"));
    barra->PosaNomesUnaLinea(false);

    // Bold on the selected word, 1,5 lines on its paragraph: the RTF says so.
    QTextCursor cursor(editor->document());
    // NextWord stops at the start of the following word, so the selection is "Estimado" and the
    // space after it.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    barra->BotoNEGRETA->click();
    EXPECT_TRUE(barra->BotoNEGRETA->isChecked());
    barra->ComboInterlineat->setCurrentIndex(2);
    // setCurrentIndex() alone doesn't emit activated(), which Qt reserves for a choice by the
    // user, so the test emits it to act as one.
    emit barra->ComboInterlineat->activated(2);
    const QByteArray rtf = editor->RTF();
    EXPECT_TRUE(rtf.contains("\\b Estimado")) << rtf.toStdString();
    // With \slmult1 the spacing counts in 240ths of a line: 360 / 240 = 1.5 lines.
    EXPECT_TRUE(rtf.contains("\\sl360\\slmult1")) << rtf.toStdString();
    // The combo follows the caret: the second paragraph has single spacing.
    cursor.movePosition(QTextCursor::End);
    // The cursor is a copy of its own; the editor's caret moves only when it is handed back with
    // setTextCursor(), and that is what the combo has to follow.
    editor->setTextCursor(cursor);
    EXPECT_EQ(barra->ComboInterlineat->currentIndex(), 0);
    cursor.movePosition(QTextCursor::Start);
    editor->setTextCursor(cursor);
    EXPECT_EQ(barra->ComboInterlineat->currentIndex(), 2);

    // Real size: lines as long as on the paper (A4 less 2 cm each side: 17 cm), at 100 %.
    barra->BotoREAL->click();
    EXPECT_TRUE(barra->BotoREAL->isChecked());
    EXPECT_FALSE(barra->BotoLINIA->isChecked());
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::FixedPixelWidth);
    // 11906 - 2 x 1134 = 9638 twips; at 96 dpi a pixel is 15 twips, so 642.5, rounded up to 643.
    EXPECT_EQ(editor->lineWrapColumnOrWidth(), 643);
    // Zooming out leaves 100 %, so the real-size button has to come up by itself.
    barra->BotoZOOMOUT->click();
    EXPECT_FALSE(barra->BotoREAL->isChecked());
    barra->BotoLINIA->click();
    EXPECT_TRUE(barra->BotoLINIA->isChecked());
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::WidgetWidth);
}

TEST_F(RtfToolbarTest, ThePageDialogGetsTheTextsPaperAndItsAnswerSetsOrientationMarginsAndPageNumber)
{
    // The page set-up dialog is opened by the name it was registered with.
    ASSERT_FALSE(barra->BotoPAGINA->isEnabled()) << "no page dialog is registered yet";
    tM72Opcions ofert;
    bool numero = true;
    // The same options object carries the proposal in and the answer out. The handler copies what
    // it was offered before overwriting it, so the checks after the click can tell the two apart.
    RegistraDialegRTF(cDialegPaginaRTF, [&](tM72Opcions& parOpcions) {
        ofert = parOpcions;
        parOpcions.fPosaValorOpcio(QStringLiteral("Papel"), 1);
        parOpcions.fPosaValorOpcio(QStringLiteral("Orientacion"), 1);
        parOpcions.fPosaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina"), numero);
        // The dialog answers in twips: 25 mm on the left, 20 on the other sides.
        parOpcions.fPosaValorOpcio(QStringLiteral("Margen_Izquierdo"), 1417);
        for (const char* lloc : {"Margen_Derecho", "Margen_Superior", "Margen_Inferior"})
            parOpcions.fPosaValorOpcio(QLatin1String(lloc), 1134);
        return 1;
    });
    // The registration outlives the test, while the handler refers to its local variables. The
    // guard puts an empty handler back even when an ASSERT leaves early, and runs before those
    // variables are gone.
    auto treu = qScopeGuard([] { RegistraDialegRTF(cDialegPaginaRTF, {}); });
    // SetUp bound the editor when no page dialog existed; binding it again lets the toolbar work
    // out the button's state anew.
    barra->PosaEditorRTF(editor);
    ASSERT_TRUE(barra->BotoPAGINA->isEnabled());

    barra->BotoPAGINA->click();
    EXPECT_EQ(ofert.fBuscaValorOpcio(QStringLiteral("Papel")).toInt(), 1);
    // The margin is offered in millimetres but answered in twips: 1134 / 1440 x 25.4 = 20.
    EXPECT_EQ(ofert.fBuscaValorOpcio(QStringLiteral("Margen_Izquierdo")).toInt(), 20);
    EXPECT_FALSE(ofert.fBuscaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina")).toBool());
    // A4 landscape, the new margin and the page number footer, written in the text.
    EXPECT_EQ(editor->Pagina.PaperWidth, 16838);
    // Landscape swaps the sides: the 11906 that was the width is now the height.
    EXPECT_EQ(editor->Pagina.PaperHeight, 11906);
    EXPECT_EQ(editor->Pagina.MarginLeft, 1417);
    EXPECT_EQ(editor->Pagina.MarginTop, 1134);
    QByteArray rtf = editor->RTF();
    EXPECT_TRUE(rtf.contains("\\paperw16838\\paperh11906")) << rtf.left(400).toStdString();
    EXPECT_TRUE(rtf.contains("{\\footer ")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("- }{\\field{\\*\\fldinst{PAGE}}")) << rtf.toStdString();

    // Landscape A4 is offered as A4 again, with the page number on; turned off, the footer goes.
    numero = false;
    // The handler holds numero by reference, so this second run answers with the page number off,
    // although it is still offered as on from the first answer.
    barra->BotoPAGINA->click();
    EXPECT_EQ(ofert.fBuscaValorOpcio(QStringLiteral("Papel")).toInt(), 1);
    EXPECT_EQ(ofert.fBuscaValorOpcio(QStringLiteral("Orientacion")).toInt(), 1);
    EXPECT_TRUE(ofert.fBuscaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina")).toBool());
    rtf = editor->RTF();
    EXPECT_FALSE(rtf.contains("{\\footer")) << rtf.toStdString();
}

TEST_F(RtfToolbarTest, ATableFromTheGridIsRuledAndCellsMerge)
{
    QTextCursor fi(editor->document());
    fi.movePosition(QTextCursor::End);
    editor->setTextCursor(fi);
    bool triat = false;
    // Declared apart from its body so that the lambda can refer to itself and be queued again.
    std::function<void()> tria;
    tria = [&] {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* graella = popup ? popup->findChild<QWidget*>(QStringLiteral("GraellaTaula")) : nullptr;
        if (!graella) {
            // The popup may not be up yet when the timer fires, so the search is queued again for
            // the next turn of the event loop.
            QTimer::singleShot(0, tria);
            return;
        }
        CapturaFinestra(popup, QStringLiteral("barra_rtf_graella"));
        // With cells of 18 px the point is (45, 27): x lies in the third column (36 to 54) and y
        // in the second row (18 to 36).
        const QPointF punt(2.5 * 18, 1.5 * 18);  // 2 rows, 3 columns
        QMouseEvent deixa(QEvent::MouseButtonRelease, punt, graella->mapToGlobal(punt), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(graella, &deixa);
        triat = true;
    };
    // Queued before the click because the popup is handled while click() is still running; the
    // ASSERT right after it counts on the choice having been made by then.
    QTimer::singleShot(0, tria);
    barra->BotoTABLA->click();
    ASSERT_TRUE(triat);
    QTextTable* taula = editor->textCursor().currentTable();
    ASSERT_NE(taula, nullptr);
    EXPECT_EQ(taula->rows(), 2);
    EXPECT_EQ(taula->columns(), 3);
    const QStringList textos = {QStringLiteral("Modelo"), QStringLiteral("Periodo"), QStringLiteral("Resultado"),
                                QStringLiteral("303"), QStringLiteral("3T"), QStringLiteral("A ingresar 1.520,00")};
    for (int i = 0; i < textos.size(); ++i) {
        // The list runs row by row: item 4, "3T", goes to row 4 / 3 = 1, column 4 % 3 = 1.
        editor->setTextCursor(taula->cellAt(i / 3, i % 3).firstCursorPosition());
        QTest::keyClicks(editor, textos.at(i));
    }
    // Three columns across the text's width, every side ruled.
    const QList<QTextLength> amples = taula->format().columnWidthConstraints();
    ASSERT_EQ(amples.size(), 3);
    // The text is 9638 twips wide, so each column should take a third of that; the half unit
    // allows for rounding.
    EXPECT_NEAR(amples.at(0).rawValue() * 3, rtf::TwipsToUnits(11906 - 2 * 1134), 0.5);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(taula->cellAt(1, c).format().intProperty(rtf::CellBordersProperty), 15);
    CapturaFinestra(finestra.get(), QStringLiteral("barra_rtf_taula"));

    // The written text reads back with the same table.
    rtf::RichText llegit;
    ASSERT_TRUE(rtf::ReadRich(editor->RTF(), llegit));
    int taules = 0;
    // The walk goes over paragraphs, and a table holds at least one for each cell. Only the
    // paragraph in cell (0, 0) is counted, so the table counts once.
    for (QTextBlock b = llegit.Body->begin(); b.isValid(); b = b.next())
        if (QTextTable* t = QTextCursor(b).currentTable(); t && t->cellAt(b.position()).row() == 0
                                                            && t->cellAt(b.position()).column() == 0) {
            ++taules;
            EXPECT_EQ(t->rows(), 2);
            EXPECT_EQ(t->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("A ingresar 1.520,00"));
        }
    EXPECT_EQ(taules, 1);

    // The first row's two last cells become one, and split again.
    QTextCursor seleccio = taula->cellAt(0, 1).firstCursorPosition();
    // The selection must reach from inside the first cell to inside the last one for the merge to
    // cover both.
    seleccio.setPosition(taula->cellAt(0, 2).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    editor->setTextCursor(seleccio);
    barra->BotoUNIR->click();
    EXPECT_EQ(taula->cellAt(0, 1).columnSpan(), 2);
    editor->setTextCursor(taula->cellAt(0, 1).firstCursorPosition());
    barra->BotoPARTIR->click();
    EXPECT_EQ(taula->cellAt(0, 1).columnSpan(), 1);
}

TEST_F(RtfToolbarTest, OnlyWebLinksAreOpenedAndARightClickMovesTheCaret)
{
    Navegador navegador;
    // The file and mailto schemes are caught too, so a link opened by mistake shows up in Obertes
    // instead of reaching the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &navegador, "Obre");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &navegador, "Obre");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "Obre");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &navegador, "Obre");
    struct Cas {
        const char* Adreca;
        bool Obert;
    };
    // The last case has a web address in the middle of a command: containing one is not enough to
    // be opened.
    const Cas casos[] = {{"https://sede.agenciatributaria.gob.es", true}, {"http://www.example.es/ayuda", true},
                         {"mailto:asesor@example.es", false}, {"file:///etc/passwd", false},
                         {"cmd /c start http://x", false}};
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.Adreca);
        editor->clear();
        QTextCharFormat enllac;
        enllac.setAnchor(true);
        enllac.setAnchorHref(QString::fromLatin1(c.Adreca));
        editor->textCursor().insertText(QStringLiteral("pulse aquí para abrir"), enllac);
        // The caret's rectangle at position 0 lies at the left edge of the first letter; 8 px to
        // the right falls inside the link, which the next line confirms.
        const QPoint punt = editor->cursorRect(QTextCursor(editor->document())).center() + QPoint(8, 0);
        ASSERT_EQ(editor->anchorAt(punt), QString::fromLatin1(c.Adreca));
        navegador.Obertes.clear();
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, punt);
        EXPECT_EQ(navegador.Obertes.size(), c.Obert ? 1 : 0);
        if (c.Obert && !navegador.Obertes.isEmpty())
            EXPECT_EQ(navegador.Obertes.first(), QUrl(QString::fromLatin1(c.Adreca)));
    }
    // Handlers are set for the whole process, so they are taken off before later tests run.
    for (const char* esquema : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(esquema));

    // A right click without a selection puts the caret where the click was.
    editor->setPlainText(QStringLiteral("Primera línea\nSegunda línea"));
    // The caret starts in the first line, so finding it in block 1 proves that the press moved it.
    // The check comes before the release: the press alone must do it.
    editor->moveCursor(QTextCursor::Start);
    const QPoint segona = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(1))).center();
    QTest::mousePress(editor->viewport(), Qt::RightButton, Qt::NoModifier, segona);
    EXPECT_EQ(editor->textCursor().blockNumber(), 1);
    QTest::mouseRelease(editor->viewport(), Qt::RightButton, Qt::NoModifier, segona);
}

TEST_F(RtfToolbarTest, AFileThatCannotBeReadOrWrittenIsSaidAndTheTextStays)
{
    QTemporaryDir carpeta;
    const QString abans = editor->toPlainText();
    // The RTF is compared as well as the plain text, since a failed import could leave the words
    // alone and still change their format.
    const QByteArray rtfAbans = editor->RTF();
    const QString rota = carpeta.filePath(QStringLiteral("rota.rtf"));
    QFile f(rota);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The opening brace is never closed, which makes the file unreadable as RTF.
    f.write("{\\rtf1\\ansi \\pard Texto a medias sin cerrar\\par ");
    f.close();

    QString text, titol;
    CaixaAvis(text, titol);
    EXPECT_FALSE(barra->ImportaFitxer(rota));
    EXPECT_EQ(text, glob->Idioma->LlegeixText(993));
    EXPECT_EQ(titol.trimmed(), glob->Idioma->LlegeixText(990).trimmed());
    EXPECT_EQ(editor->toPlainText(), abans);
    EXPECT_EQ(editor->RTF(), rtfAbans);

    // A text file in Windows-1252 is read as such.
    const QString txt = carpeta.filePath(QStringLiteral("nota.TXT"));
    QFile t(txt);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // In Windows-1252 \xf3 is ó and \xf1 is ñ, one byte each; read as UTF-8 they would be invalid.
    t.write("Liquidaci\xf3n del a\xf1o\r\n");
    t.close();
    EXPECT_TRUE(barra->ImportaFitxer(txt));
    EXPECT_EQ(editor->toPlainText().trimmed(), QString::fromUtf8("Liquidación del año"));

    // Written where no folder is: the warning; through the dialog it opens again until cancelled.
    text.clear();
    CaixaAvis(text, titol);
    EXPECT_FALSE(barra->ExportaFitxer(carpeta.filePath(QStringLiteral("no/hay/carta.rtf"))));
    EXPECT_EQ(text, glob->Idioma->LlegeixText(993));
    int dialegs = 0;
    // Three boxes are answered in turn: the dialog with an impossible path, the warning, and the
    // dialog again, now cancelled. All three are set up before ExportaArxiu(), which returns only
    // when the last one closes.
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        ++dialegs;
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(carpeta.filePath(QStringLiteral("no/hay/carta")));
        QTest::keyClick(dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
        // A dialog still open after Return would keep the test waiting, so it is closed here.
        if (dialeg->isVisible())
            dialeg->reject();
    });
    CaixaAvis(text, titol);
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        ++dialegs;
        static_cast<QFileDialog*>(parModal)->reject();
    });
    EXPECT_FALSE(barra->ExportaArxiu());
    EXPECT_EQ(dialegs, 2);

    // A name without extension with the text filter: ".txt".
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        dialeg->selectNameFilter(QStringLiteral("Documento Texto (*.txt *.TXT)"));
        dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(carpeta.filePath(QStringLiteral("nota2")));
        QTest::keyClick(dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
        if (dialeg->isVisible())
            dialeg->reject();
    });
    // The text saved is the note imported above, which replaced the letter in the editor.
    EXPECT_TRUE(barra->ExportaArxiu());
    QFile escrit(carpeta.filePath(QStringLiteral("nota2.txt")));
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly));
    // The note came in as Windows-1252 but is read back here as UTF-8, so the export has to write
    // accented letters in that encoding.
    EXPECT_EQ(QString::fromUtf8(escrit.readAll()).trimmed(), QString::fromUtf8("Liquidación del año"));
}

}  // namespace

#include "RtfToolbarTest.moc"
