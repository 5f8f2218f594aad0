/*
 * Drives a real string grid inside a shown window with simulated keys, clicks and scrolling, then
 * checks cell texts, editor state and painted pixels. The fixture answers the grid's requests for
 * cell properties from a table keyed by column, so a test fills that table and the cells first,
 * shows the window next and acts last. Helpers that send input also run the event loop, so
 * expectations see the settled state. One test works outside the fixture: it creates and deletes
 * its own windows to count what a grid still asks of a window that is being destroyed.
 */
#include "CapturaFinestres.h"
#include "GridLook.h"
#include "M72.Defs.Regional.h"
#include "StringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// A window holding one grid whose columns answer from a table the test fills.
class ReixaGui : public ::testing::Test {
protected:
    // Before the window: a shown window hides its grid while it goes, and the grid then asks
    // these handlers for its cells.
    std::map<int, std::function<void(int, tM72GridPropietatsCelda&)>> perColumna;
    // Row indices passed to the insert handler, in call order. Comparing the whole list also
    // reveals an insertion too many.
    QList<int> filesInserides;
    // Members are destroyed in reverse order of declaration, so the window and its child grid go
    // while the table and the list above still exist.
    QWidget finestra;
    tM72StringGrid* reixa = nullptr;

    void SetUp() override
    {
        // The tests write amounts with a decimal comma, as in 1234,5, so the regional format is
        // set before the grid is built.
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        finestra.resize(520, 260);
        // The window is the grid's Qt parent and deletes it, so the plain pointer needs no
        // cleanup.
        reixa = new tM72StringGrid(&finestra);
        reixa->setGeometry(10, 10, 500, 240);
        // Gives every cell a length of 12 and then lets the column's own entry change that or
        // anything else. The count check matters: operator[] on a column without an entry would
        // insert an empty function, and calling one throws.
        reixa->Dades().OnObtePropietatsCelda = [this](int c, int r, tM72GridPropietatsCelda& p) {
            p.Longitud = 12;
            if (perColumna.count(c))
                perColumna[c](r, p);
        };
        reixa->Dades().OnUsuariInsertaFila = [this](int r) { filesInserides.append(r); };
        reixa->PosaColCount(3);
    }

    // Tests that use perColumna fill it before calling this. The focus goes to the inner Site
    // widget, which is the one that receives the simulated keys. The fatal assertion returns from
    // this helper alone, so the calling test would carry on after a failure here.
    void Mostra()
    {
        reixa->AplicaColWidthsiTitols();
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        reixa->Site()->setFocus();
        QApplication::processEvents();
    }
    // Takes the row count from the outer list and writes the texts cell by cell. A row shorter
    // than the column count leaves its other cells unwritten: {"0"} fills just column 0 of three.
    void Omple(const QList<QStringList>& parFiles)
    {
        reixa->PosaRowCount(int(parFiles.size()));
        for (int r = 0; r < parFiles.size(); ++r)
            for (int c = 0; c < parFiles[r].size(); ++c)
                reixa->PosaCells(c, r, parFiles[r][c]);
    }
    void Tecla(QWidget* parDesti, Qt::Key parTecla, Qt::KeyboardModifiers parMod = Qt::NoModifier)
    {
        QTest::keyClick(parDesti, parTecla, parMod);
        QApplication::processEvents();
    }
    // The helpers take the column first, while the model's index takes the row first, hence the
    // swap. The point is in viewport coordinates, so clicks on it have to be sent to the viewport.
    QPoint CentreCelda(int parCol, int parRow)
    {
        return reixa->Site()->visualRect(reixa->Dades().index(parRow, parCol)).center();
    }
    // The offset is added to the cell's centre, which lets a test hit the upper or lower half of a
    // tall cell: with rows 36 pixels high, an offset of 10 down falls in the lower half.
    void Clica(int parCol, int parRow, QPoint parDesplacament = {})
    {
        QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, CentreCelda(parCol, parRow) + parDesplacament);
        QApplication::processEvents();
    }
};

TEST_F(ReixaGui, TypingALetterOpensTheEditAndEnterOnTheLastCellGrowsTheGrid)
{
    reixa->PosaOpcions({toGrid_PermetCreixer, toGrid_MostraLiniesH, toGrid_MostraLiniesV});
    // Column 0 stays plain text, column 1 becomes an amount and column 2 cannot be edited, so
    // Enter has two stops in the row and one cell to pass over.
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) { p.Tipus = tMoneda; };
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) { p.Editable = false; };
    Omple({{"", "", "fijo"}});
    Mostra();
    reixa->Dades().Posiciona(0, 0);
    // The first letter goes to the grid, which opens the editor with it. The letters after it are
    // sent to the editor itself, and together they make "alfa".
    QTest::keyClicks(reixa->Site(), "a");
    ASSERT_TRUE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->InplaceEdit()->text(), "a");
    QTest::keyClicks(reixa->InplaceEdit(), "lfa");
    QApplication::processEvents();
    Tecla(reixa->InplaceEdit(), Qt::Key_Return);
    // One Enter does three things: it writes the cell, moves to column 1 and opens the editor
    // there, with no further key needed.
    EXPECT_EQ(reixa->Cells(0, 0), "alfa");
    EXPECT_EQ(reixa->Col(), 1);
    EXPECT_TRUE(reixa->Dades().UsuariHaModificat);
    // Column 2 does not stop: Enter on the amount is the last cell and appends a row.
    ASSERT_TRUE(reixa->MostrantInplaceEdit());
    QTest::keyClicks(reixa->InplaceEdit(), "1234,5");
    CapturaFinestra(&finestra, QStringLiteral("ReixaTextEditant"));
    Tecla(reixa->InplaceEdit(), Qt::Key_Return);
    // The cell stores the amount as typed, without a thousands point or a padded decimal. The
    // editor is what later presents the same value as 1234,50.
    EXPECT_EQ(reixa->Cells(1, 0), "1234,5");
    EXPECT_EQ(reixa->RowCount(), 2);
    // The handler receives the index of the new row. The grid had one row, index 0, so the
    // appended one is 1.
    EXPECT_EQ(filesInserides, QList<int>({1}));
    EXPECT_EQ(reixa->Row(), 1);
    EXPECT_EQ(reixa->Col(), 0);
    EXPECT_TRUE(reixa->MostrantInplaceEdit());

    // A value the window refuses stays in the edit and nothing is written.
    Tecla(reixa->InplaceEdit(), Qt::Key_Escape);
    // Refuses exactly the text "12" and accepts everything else, so the refusal below can come
    // from nothing but this handler.
    reixa->OnValidaCell = [](int, int, QString& parText, bool) { return parText != "12"; };
    reixa->Dades().Posiciona(1, 0);
    Tecla(reixa->Site(), Qt::Key_Space);
    ASSERT_TRUE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->InplaceEdit()->TextSenseFormat(), "1234,50");  // Space types nothing
    reixa->InplaceEdit()->setText("12");
    Tecla(reixa->InplaceEdit(), Qt::Key_Return);
    EXPECT_TRUE(reixa->MostrantInplaceEdit());
    // Checked twice, after the refused Enter and again after Escape, because closing the editor is
    // a second moment at which the refused text could reach the cell.
    EXPECT_EQ(reixa->Cells(1, 0), "1234,5");
    Tecla(reixa->InplaceEdit(), Qt::Key_Escape);
    EXPECT_FALSE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->Cells(1, 0), "1234,5");

    // Typing on a cell that is not editable does nothing.
    reixa->Dades().Posiciona(2, 0);
    QTest::keyClicks(reixa->Site(), "z");
    EXPECT_FALSE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->Cells(2, 0), "fijo");
}

TEST_F(ReixaGui, TwoLineCellEditsItsLowerHalfIntoThePartnerColumn)
{
    // Columns 0 and 2 name each other as partners. Column 2 is not visible by itself, so its text
    // is reached through the lower half of the cell in column 0.
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) { p.ComparteixCeldaAmbColumna = 2; };
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) { p.Visible = false; p.ComparteixCeldaAmbColumna = 0; };
    reixa->PosaDefaultRowHeight(36);
    Omple({{"arriba", "b", "abajo"}});
    Mostra();
    // The cell is given the position first, so the click below lands on a cell that is already
    // current.
    reixa->Dades().Posiciona(0, 0);
    Clica(0, 0, QPoint(0, 10));  // below the middle of the focused cell
    ASSERT_TRUE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->InplaceEdit()->text(), "abajo");
    reixa->InplaceEdit()->setText("nuevo");
    Tecla(reixa->InplaceEdit(), Qt::Key_Escape);
    EXPECT_EQ(reixa->Cells(2, 0), "abajo");  // Escape writes nothing
    Clica(0, 0, QPoint(0, 10));
    reixa->InplaceEdit()->setText("nuevo");
    // Hiding the editor with true writes the pending text and reports success, in contrast to the
    // Escape above. The text goes to column 2, the half being edited, and column 0 keeps its own.
    ASSERT_TRUE(reixa->AmagaEditor(true));
    EXPECT_EQ(reixa->Cells(2, 0), "nuevo");
    EXPECT_EQ(reixa->Cells(0, 0), "arriba");
    Clica(0, 0, QPoint(0, -10));
    ASSERT_TRUE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->InplaceEdit()->text(), "arriba");
}

TEST_F(ReixaGui, DropDownKeepsAValueOutsideItsItemsUnlessTheUserChooses)
{
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) {
        p.TipusBotoDinsEdit = TbDropDownNoEditable;
        p.ItemsCombo = "Mensual|Trimestral|Anual";
    };
    // "Semestral" is not one of the three items, so the list opens with index -1 instead of
    // falling back to the first item.
    Omple({{"x", "Semestral", ""}});
    Mostra();
    reixa->Dades().Posiciona(1, 0);
    Tecla(reixa->Site(), Qt::Key_Space);
    ASSERT_TRUE(reixa->MostrantInplaceComboBox());
    EXPECT_EQ(reixa->InplaceComboBox()->currentIndex(), -1);
    EXPECT_TRUE(reixa->InplaceComboBox()->view()->isVisible());
    CapturaTotesLesFinestres(QStringLiteral("ReixaTextLlista"));
    // Closing the list without a choice must leave both the text and the modified flag alone; a
    // write of index -1 would blank the cell.
    reixa->InplaceComboBox()->hidePopup();
    QApplication::processEvents();
    EXPECT_FALSE(reixa->MostrantInplaceComboBox());
    EXPECT_EQ(reixa->Cells(1, 0), "Semestral");
    EXPECT_FALSE(reixa->Dades().UsuariHaModificat);

    Tecla(reixa->Site(), Qt::Key_Space);
    ASSERT_TRUE(reixa->MostrantInplaceComboBox());
    // Qt does not emit activated when the index is set by code, so the test emits it to stand for
    // the user's choice. Index 2 is "Anual".
    reixa->InplaceComboBox()->setCurrentIndex(2);
    emit reixa->InplaceComboBox()->activated(2);
    reixa->InplaceComboBox()->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(reixa->Cells(1, 0), "Anual");
    EXPECT_TRUE(reixa->Dades().UsuariHaModificat);
}

TEST_F(ReixaGui, ClicksOnAFocusedMarkCellStepItsValue)
{
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) {
        p.ValorsColumnaMarca = "X;Y;Z";
        p.Longitud = 5;
    };
    Omple({{"X", "", ""}});
    Mostra();
    reixa->Dades().Posiciona(0, 0);
    QStringList vistos;
    for (int i = 0; i < 3; ++i) {
        // The cell is already current, so each pass takes one step through X;Y;Z, and the third
        // wraps from Z back to X.
        Clica(0, 0);
        vistos.append(reixa->Cells(0, 0));
    }
    EXPECT_EQ(vistos, QStringList({"Y", "Z", "X"}));
    EXPECT_FALSE(reixa->MostrantInplaceEdit());
}

// A double click is its two presses: one that comes alone steps the mark twice, one after the
// presses the platform sends with it nothing more. A click in a window that is not active yet
// still focuses the grid there and goes on as in an active one.
TEST_F(ReixaGui, ADoubleClickIsItsSecondPressAndAClickInAnInactiveWindowGoesOn)
{
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) {
        p.ValorsColumnaMarca = "X;Y;Z";
        p.Longitud = 5;
    };
    reixa->PosaOpcions({toGrid_ClickCeldaActivaEntraAEditor, toGrid_MostraLiniesH, toGrid_MostraLiniesV});
    Omple({{"X", "uno", ""}, {"X", "dos", ""}});
    Mostra();
    reixa->Dades().Posiciona(0, 0);
    // This double click comes with no separate press before it, so it counts for both: X goes to Y
    // and then to Z.
    QTest::mouseDClick(reixa->Site()->viewport(), Qt::LeftButton, {}, CentreCelda(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(reixa->Cells(0, 0), "Z");
    // A single click takes Z round to X. The press that follows makes it Y, and the double click
    // after that press adds nothing, so the cell ends at Y and not at Z.
    Clica(0, 0);
    QTest::mousePress(reixa->Site()->viewport(), Qt::LeftButton, {}, CentreCelda(0, 0));
    QTest::mouseDClick(reixa->Site()->viewport(), Qt::LeftButton, {}, CentreCelda(0, 0));
    QTest::mouseRelease(reixa->Site()->viewport(), Qt::LeftButton, {}, CentreCelda(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(reixa->Cells(0, 0), "Y");

    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    Clica(1, 1);
    // Confirms that the grid's window is inactive. In that state hasFocus would be false, so the
    // next check asks the window for its own focus widget, which Qt keeps whether or not the
    // window is active.
    ASSERT_NE(QApplication::activeWindow(), &finestra);
    EXPECT_EQ(finestra.focusWidget(), reixa->Site());
    EXPECT_EQ(reixa->Row(), 1);
    EXPECT_EQ(reixa->Col(), 1);
    Clica(1, 1);
    EXPECT_TRUE(reixa->MostrantInplaceEdit()) << "the second click on the cell opens its editor";
}

// Pixels of a grab that are not the cell's background, nor grey lines, nor black or white.
int PixelsDeColor(const QImage& parImatge, const QRect& parRect, const std::function<bool(QColor)>& parEs)
{
    int n = 0;
    // A QRect's bottom and right are the last coordinates inside it, so the loops include them. An
    // empty rectangle gives 0.
    for (int y = parRect.top(); y <= parRect.bottom(); ++y)
        for (int x = parRect.left(); x <= parRect.right(); ++x)
            n += parEs(parImatge.pixelColor(x, y));
    return n;
}

TEST_F(ReixaGui, GlyphsOfMarksAndSortOrderAreDrawn)
{
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) {
        p.ValorsColumnaMarca = "A;B;C";
        p.Longitud = 6;
        p.TitolText = "*";
    };
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) {
        p.TitolText = "Importe";
        p.Tipus = tMoneda;
        p.Ordenable = tM72Co_Si;
        p.NumericsNegatiusEnVermell = true;
    };
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) {
        p.TitolText = "Concepto";
        p.AmpladaAutomatica = true;
        p.ColorFonsCeldesInactives = QColor(200, 230, 255);
    };
    Omple({{"A", "10", "uno"}, {"B", "9", "dos"}, {"C", "-3", "tres"}});
    Mostra();
    // Sorts column 1 in descending order. By value that is 10, 9, -3; compared as text, 9 would
    // come before 10. The rows were already entered in this order, so marks A, B and C stay in
    // rows 0, 1 and 2.
    reixa->Dades().PosaColumnesOrdenades("-1");
    EXPECT_EQ(reixa->Cells(1, 0), "10");  // by value: 10, 9, -3
    EXPECT_EQ(reixa->Cells(1, 2), "-3");
    // Moves the current cell to column 2, away from the two columns whose glyph and amount colours
    // are counted below.
    reixa->Dades().Posiciona(2, 0);
    QApplication::processEvents();
    // Widget coordinates are used below as pixel positions in this image, which holds at a device
    // pixel ratio of 1.
    const QImage imatge = reixa->grab().toImage();
    CapturaFinestra(&finestra, QStringLiteral("ReixaTextMarquesIOrdre"));

    auto vermellGlyph = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    auto grisGlyph = [](QColor c) { return qAbs(c.red() - 128) < 30 && qAbs(c.green() - 128) < 30 && qAbs(c.blue() - 128) < 30; };
    // Shrinks the cell's rectangle so that the grid lines around it do not enter the colour
    // counts.
    auto celda = [&](int c, int r) { return reixa->RectangleCelda(c, r).adjusted(1, 1, -2, -2); };
    int col = 0, fila = 0;
    reixa->MouseToCell(celda(1, 2).center().x(), celda(1, 2).center().y(), col, fila);
    EXPECT_EQ(std::make_pair(col, fila), std::make_pair(1, 2));
    // Forty pixels below the last row there is no cell, and both outputs become -1.
    reixa->MouseToCell(celda(1, 2).center().x(), celda(1, 2).bottom() + 40, col, fila);
    EXPECT_EQ(std::make_pair(col, fila), std::make_pair(-1, -1));
    EXPECT_TRUE(reixa->CellRect(0, 3).isEmpty());
    EXPECT_TRUE(reixa->CellRect(0, 2).contains(celda(2, 2)));
    // Rows after sorting: 10 (A), 9 (B), -3 (C).
    EXPECT_EQ(PixelsDeColor(imatge, celda(0, 0), vermellGlyph), 0);
    EXPECT_GT(PixelsDeColor(imatge, celda(0, 1), vermellGlyph), 5);
    EXPECT_GT(PixelsDeColor(imatge, celda(0, 2), grisGlyph), 5);
    EXPECT_GT(PixelsDeColor(imatge, celda(1, 2), vermellGlyph), 3);  // negative amount in red
    EXPECT_EQ(PixelsDeColor(imatge, celda(1, 1), vermellGlyph), 0);

    // Headers: the asterisk glyph for "*", the descending arrow before "Importe".
    QHeaderView* capcalera = reixa->Site()->horizontalHeader();
    // The header is nested inside the grid, so its origin is translated to the grid's coordinates,
    // the ones the grabbed image uses.
    const QPoint origen = capcalera->mapTo(reixa, QPoint(0, 0));
    auto rectCapcalera = [&](int c) {
        return QRect(origen.x() + capcalera->sectionViewportPosition(c), origen.y(), capcalera->sectionSize(c),
                     capcalera->height()).adjusted(2, 2, -2, -2);
    };
    EXPECT_GT(PixelsDeColor(imatge, rectCapcalera(0), vermellGlyph), 5);
    const QRect fletxa = rectCapcalera(1).adjusted(-2, -2, 2, 2);
    const QImage baixa = DonaImatgeReixa(2).toImage();
    int coincidents = 0;
    // Looks for the arrow without knowing its exact place: the 17 by 17 picture is slid over the
    // start of the header, and for each offset the opaque pixels that match exactly are counted.
    // Translucent ones are left out because they blend with the background. The best offset wins.
    for (int y = -4; y < fletxa.height(); ++y)
        for (int x = 0; x < 10; ++x) {
            int iguals = 0;
            for (int gy = 0; gy < 17; ++gy)
                for (int gx = 0; gx < 17; ++gx)
                    if (qAlpha(baixa.pixel(gx, gy)) == 255 && imatge.rect().contains(fletxa.left() + x + gx, fletxa.top() + y + gy))
                        iguals += imatge.pixelColor(fletxa.left() + x + gx, fletxa.top() + y + gy) == baixa.pixelColor(gx, gy);
            coincidents = std::max(coincidents, iguals);
        }
    // The number of opaque pixels is the full score. It has to exceed 10, or a blank picture would
    // match anywhere with a score of zero.
    int opacs = 0;
    for (int gy = 0; gy < 17; ++gy)
        for (int gx = 0; gx < 17; ++gx)
            opacs += qAlpha(baixa.pixel(gx, gy)) == 255;
    EXPECT_GT(opacs, 10);
    EXPECT_EQ(coincidents, opacs);

    // Below the rows, the automatic column takes its own inactive colour.
    const QRect ultima = reixa->RectangleCelda(2, 2);
    // Both samples lie 15 pixels under the last row: column 2 shows the colour from its
    // properties, while column 0, which sets none, shows a near white.
    EXPECT_EQ(imatge.pixelColor(ultima.center().x(), ultima.bottom() + 15), QColor(200, 230, 255));
    EXPECT_EQ(imatge.pixelColor(celda(0, 2).center().x(), ultima.bottom() + 15), QColor(252, 252, 252));
}

TEST_F(ReixaGui, CtrlDeleteRemovesTheSelectedRowsAndShiftSelects)
{
    reixa->PosaOpcions({toGrid_PermetEsborrar, toGrid_PermetSelect, toGrid_MultiSelect, toGrid_PermetFilesEnBlanc});
    Omple({{"0"}, {"1"}, {"2"}, {"3"}});
    Mostra();
    reixa->Dades().Posiciona(0, 1);
    // Shift alone starts the selection on row 1, and Shift with Down extends it to row 2, which
    // makes two rows.
    Tecla(reixa->Site(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(reixa->Dades().Seleccionant());
    Tecla(reixa->Site(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(reixa->Dades().NumFilesSeleccionades(), 2);
    CapturaFinestra(&finestra, QStringLiteral("ReixaTextSeleccio"));
    Tecla(reixa->Site(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(reixa->RowCount(), 2);
    // Rows "1" and "2" are gone, so "3" moves up to index 1, where the current row stays.
    EXPECT_EQ(reixa->Cells(0, 1), "3");
    EXPECT_EQ(reixa->Row(), 1);
    EXPECT_FALSE(reixa->Dades().Seleccionant());
    Tecla(reixa->Site(), Qt::Key_Up);
    EXPECT_EQ(reixa->Row(), 0);
}

TEST_F(ReixaGui, ScrollingWhileEditingDropsTheTypedText)
{
    QList<QStringList> files;
    // Forty rows are far more than a grid 240 pixels high can show, so the scroll bar has room to
    // move to 10.
    for (int i = 0; i < 40; ++i)
        files.append({QString::number(i)});
    Omple(files);
    Mostra();
    reixa->Dades().Posiciona(0, 0);
    QTest::keyClicks(reixa->Site(), "q");
    ASSERT_TRUE(reixa->MostrantInplaceEdit());
    reixa->Site()->verticalScrollBar()->setValue(10);
    QApplication::processEvents();
    EXPECT_FALSE(reixa->MostrantInplaceEdit());
    EXPECT_EQ(reixa->Cells(0, 0), "0");
}

// A window over a grid, as the framework's windows are dialogs: what its grid asked of it
// once its destructor had begun is counted outside it.
class FinestraAmbReixa : public QDialog {
public:
    // The flag and the counter belong to the caller, and the handlers refer to them directly. They
    // can therefore be called, and the count read, while this window is being destroyed and after
    // it is gone.
    FinestraAmbReixa(bool parTreuGestors, bool& parAnant, int& parPreguntesAnant)
        : fTreuGestors(parTreuGestors), fAnant(parAnant)
    {
        resize(300, 200);
        reixa = new tM72StringGrid(this);
        reixa->setGeometry(0, 0, 300, 200);
        reixa->Dades().OnObtePropietatsCelda = [&parAnant, &parPreguntesAnant](int, int, tM72GridPropietatsCelda&) {
            if (parAnant)
                ++parPreguntesAnant;
        };
        reixa->OnCellClick = [&parAnant, &parPreguntesAnant](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
            if (parAnant)
                ++parPreguntesAnant;
        };
        reixa->PosaColCount(3);
        reixa->PosaRowCount(2);
    }
    ~FinestraAmbReixa() override
    {
        // Raised before anything is torn down. The grid is a child and is deleted later, by the
        // base class destructor, so calls made in between are counted.
        fAnant = true;
        if (fTreuGestors)
            reixa->DropWindowHandlers(this);
    }
    tM72StringGrid* reixa = nullptr;

private:
    bool fTreuGestors;
    bool& fAnant;
};

TEST(ReixaFinestra, AShownWindowThatGoesDropsItsHandlersFiltersAndConnectionsFromItsGrid)
{
    // The premise: deleting a shown window hides its grid, and the grid asks for its cells.
    for (const bool treuGestors : {false, true}) {
        SCOPED_TRACE(treuGestors ? "handlers dropped" : "handlers kept");
        bool anant = false;
        int preguntesAnant = 0;
        auto* finestra = new FinestraAmbReixa(treuGestors, anant, preguntesAnant);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        // Closing its tables empties the grid just before the window goes.
        finestra->reixa->PosaRowCount(0);
        delete finestra;
        if (treuGestors)
            EXPECT_EQ(preguntesAnant, 0);
        else
            EXPECT_GT(preguntesAnant, 0);
    }

    // The window's filters and connections go with its handlers; the grid's own texts stay.
    QWidget finestra;
    auto* reixa = new tM72StringGrid(&finestra);
    reixa->PosaColCount(2);
    reixa->PosaRowCount(1);
    // Serves both as an event filter and as the context object of the connection below, so a
    // single pointer identifies what DropWindowHandlers has to remove. It returns false to let
    // events continue.
    struct Filtre : QObject {
        int vistos = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++vistos;
            return false;
        }
    } filtre;
    int canvis = 0;
    reixa->installEventFilter(&filtre);
    reixa->Site()->installEventFilter(&filtre);
    QObject::connect(&reixa->Dades(), &QAbstractItemModel::dataChanged, &filtre, [&canvis] { ++canvis; });
    reixa->Dades().OnValidaLinea = [](int, bool) { return false; };
    reixa->DropWindowHandlers(&filtre);
    EXPECT_FALSE(reixa->Dades().OnValidaLinea);
    EXPECT_TRUE(reixa->Dades().TextIdioma);
    // Showing the window sends events to the grid, and writing a cell changes the model. Either
    // counter would rise if its filter or connection were still in place.
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    reixa->PosaCells(0, 0, QStringLiteral("x"));
    QApplication::processEvents();
    EXPECT_EQ(filtre.vistos, 0);
    EXPECT_EQ(canvis, 0);
    EXPECT_EQ(reixa->Cells(0, 0), "x");
}

}  // namespace
