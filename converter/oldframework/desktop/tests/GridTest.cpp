// The old string grid after the converter's start-up: the editor at a cell's placeholder, rows
// appended and removed by Down, Enter leaving a grid that cannot grow, two-digit years, a
// refused value holding every way out, sorting by a column, the painting of a company list with
// several rows selected, and the reserved cell write.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "FormTranslation.h"
#include "GridPatches.h"
#include "M61BOTO.h"
#include "M61SGRID.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using T = TM61TipusEdit;

// The converter's company list: code, name, tax number, last closing, result; a hidden
// selection column.
struct FinestraEmpreses {
    QWidget Finestra;
    TM61SGrid* Grid = nullptr;
    QPushButton* Acceptar = nullptr;
    // One entry per data column, indexed by column. The grid reads it through OnGetEditType at
    // call time, so a test may replace the list after construction and the new types apply from
    // then on.
    QList<TSTipusCella> Tipus;

    // parEscritura decides whether the grid can be edited. Grid and Acceptar are children of
    // Finestra and are deleted with it. The edit type callback captures this, so the object has to
    // stay in place for as long as the grid can call it.
    explicit FinestraEmpreses(bool parEscritura)
    {
        Finestra.setObjectName(QStringLiteral("M61FEMPL"));
        Finestra.setWindowTitle(QStringLiteral("Empresas a transferir"));
        auto* disposicio = new QVBoxLayout(&Finestra);
        Grid = new TM61SGrid(&Finestra);
        Acceptar = new QPushButton(QStringLiteral("Aceptar"), &Finestra);
        disposicio->addWidget(Grid);
        disposicio->addWidget(Acceptar);
        // Five visible columns, 0 to 4, and one hidden column that takes index 5, the index given
        // to ColumnaSeleccio.
        Grid->PosaColumnes(5, 1);
        Grid->ColumnaSeleccio = 5;
        Grid->Escritura = parEscritura;
        const char* titols[] = {"Código", "Empresa", "NIF", "Último cierre", "Resultado"};
        for (int c = 0; c < 5; ++c)
            Grid->PosaCells(c, 0, QString::fromUtf8(titols[c]));
        Tipus = {Cella(T::tNumeric, 5), Cella(T::tCaracter, 30), Cella(T::tCaracter, 9), Cella(T::tData, 10),
                 Cella(T::tMoneda, 12, 2)};
        // The hidden column 5 has no entry in Tipus. The size check leaves parTipus as the grid
        // passed it in, where an unchecked at() would fail.
        Grid->OnGetEditType = [this](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
            if (parCol < Tipus.size())
                parTipus = Tipus.at(parCol);
        };
        Grid->setColumnWidth(0, 60);
        Grid->setColumnWidth(1, 260);
        Grid->setColumnWidth(2, 90);
        Grid->setColumnWidth(3, 95);
        Grid->setColumnWidth(4, 110);
        Finestra.resize(700, 420);
    }

    // Fills in just type, length and decimals; the other fields of the result keep the defaults of
    // TSTipusCella. It is static so that a test can build a replacement for Tipus.
    static TSTipusCella Cella(T parTipus, quint16 parLongitud, quint16 parDecimals = 0)
    {
        TSTipusCella tipus;
        tipus.Tipus = parTipus;
        tipus.Longitud = parLongitud;
        tipus.Decimals = parDecimals;
        return tipus;
    }

    // Row 0 holds the titles, so n lists need n + 1 rows and list f goes to row f + 1. A list
    // shorter than the columns leaves the remaining cells unwritten. ColumnaSeleccio must have its
    // final value before this call: with 5 each row gets an unselected "0" there, with -1 no such
    // cell is written.
    void Omple(const QList<QStringList>& parFiles)
    {
        Grid->PosaRowCount(int(parFiles.size()) + 1);
        for (int f = 0; f < parFiles.size(); ++f) {
            for (int c = 0; c < parFiles[f].size(); ++c)
                Grid->PosaCells(c, f + 1, parFiles[f][c]);
            if (Grid->ColumnaSeleccio >= 0)
                Grid->PosaCells(Grid->ColumnaSeleccio, f + 1, QStringLiteral("0"));
        }
    }

    // Returns the stored texts from row 1 down, without the title, so a whole column can be
    // compared in one expectation.
    QStringList Columna(int parCol) const
    {
        QStringList valors;
        for (int f = 1; f < Grid->RowCount(); ++f)
            valors << Grid->Cells(parCol, f);
        return valors;
    }

    // Waits for activation because a widget gets keyboard focus only in the active window.
    // ASSERT_TRUE returns from this helper alone: on a timeout the failure is recorded, the grid
    // is not focused and the calling test still goes on.
    void Mostra()
    {
        Finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Finestra));
        Grid->setFocus();
    }
};

// Numbers are stored with a decimal comma and no thousands separator. The rows cover the edge
// cases: codes of different lengths, blank dates, a zero, a plain negative, and -0,004, which has
// no sign left at two decimals.
const QList<QStringList> kEmpreses = {
    {"12", "Construcciones Ebro, S.L.", "B50123456", "31/12/2017", "15230,455"},
    {"3", "Asesoría Pérez y Asociados", "B99111222", "", "-2480,5"},
    {"145", "Transportes Moncayo, S.A.", "A50998877", "31/12/2016", "98765,125"},
    {"7", "Comercial Aragón, S.L.", "B50445566", "30/06/2018", "-0,004"},
    {"60", "Talleres Delicias, S.C.", "J50667788", "", "0"},
};

class Grid : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
};

TEST_F(Grid, TheEditorOpensAtTheCellsPlaceholder)
{
    FinestraEmpreses f(true);
    f.Omple({{"1", "12_45"}, {"2", "12_"}});
    f.Mostra();
    // Two numberings are in use. setCurrentCell and model indexes take the row first and count
    // data rows from 0; Cells takes the column first and counts the title as row 0, as Row() does.
    // So setCurrentCell(0, 1) is the cell Cells(1, 1).
    f.Grid->setCurrentCell(0, 1);
    QTest::keyClick(f.Grid, Qt::Key_Return);
    ASSERT_TRUE(f.Grid->EditorVisible());
    // The underscore in "12_45" is a placeholder: the editor shows a blank there, puts the cursor
    // on it at position 2 and turns overwriting on, so that the first typed character fills the
    // blank.
    EXPECT_EQ(f.Grid->Editor()->text(), QStringLiteral("12 45"));
    EXPECT_EQ(f.Grid->Editor()->cursorPosition(), 2);
    EXPECT_TRUE(TM61Edit::ModeSobreescriure);
    // Validating also closes the editor, so the second half of the test starts from a cell that is
    // not being edited.
    EXPECT_TRUE(f.Grid->ValidaEditor());
    EXPECT_FALSE(f.Grid->EditorVisible());

    f.Grid->setCurrentCell(1, 1);
    QTest::keyClick(f.Grid, Qt::Key_Return);
    ASSERT_TRUE(f.Grid->EditorVisible());
    // With the placeholder at the end the blank is dropped. The cursor is again at 2, now the end
    // of the text, and overwriting has to be off; the flag is static, so it would otherwise still
    // be on from the first cell.
    EXPECT_EQ(f.Grid->Editor()->text(), QStringLiteral("12"));
    EXPECT_EQ(f.Grid->Editor()->cursorPosition(), 2);
    EXPECT_FALSE(TM61Edit::ModeSobreescriure);
}

TEST_F(Grid, DownAppendsAfterAFilledRowAndRemovesABlankMiddleRow)
{
    FinestraEmpreses f(true);
    f.Omple({{"1", "Uno"}, {"", ""}, {"3", "Tres"}});
    f.Mostra();
    // A blank middle row goes and the cursor stays where it was.
    f.Grid->setCurrentCell(1, 0);
    // The current row is row 2, whose code and name are empty. Its selection cell holds "0", which
    // does not make it count as filled. After the removal Row() is still 2, but that row is now
    // "Tres".
    QTest::keyClick(f.Grid, Qt::Key_Down);
    EXPECT_EQ(f.Grid->RowCount(), 3);
    EXPECT_EQ(f.Columna(1), (QStringList{"Uno", "Tres"}));
    EXPECT_EQ(f.Grid->Row(), 2);
    // On the last, filled row Down appends a row and starts typing in it.
    QTest::keyClick(f.Grid, Qt::Key_Down);
    EXPECT_EQ(f.Grid->RowCount(), 4);
    EXPECT_EQ(f.Grid->Row(), 3);
    EXPECT_TRUE(f.Grid->EditorVisible());
    // On that blank last row Down appends nothing more.
    QTest::keyClick(f.Grid->Editor(), Qt::Key_Down);
    EXPECT_EQ(f.Grid->RowCount(), 4);
    // An appended row gets its "0" in the hidden selection column, just like the rows written by
    // Omple.
    EXPECT_EQ(f.Grid->Cells(5, 3), QStringLiteral("0"));
}

TEST_F(Grid, EnterOnTheLastEditableCellOfAGridThatCannotGrowMovesOn)
{
    FinestraEmpreses f(true);
    // Types, columns and ColumnaSeleccio are changed before Omple, which would otherwise write "0"
    // into column 5 of a grid that now has just two columns.
    f.Tipus = {FinestraEmpreses::Cella(T::tNumeric, 5), FinestraEmpreses::Cella(T::tCaracter, 30)};
    f.Grid->PosaColumnes(2, 0);
    f.Grid->ColumnaSeleccio = -1;
    f.Grid->PermetCreixer = false;
    f.Omple({{"1", "Uno"}, {"2", "Dos"}});
    f.Mostra();
    f.Grid->setCurrentCell(1, 1);
    QTest::keyClick(f.Grid, Qt::Key_Tab);  // Tab stays in the grid
    EXPECT_EQ(QApplication::focusWidget(), f.Grid);
    QTest::keyClick(f.Grid, Qt::Key_Return);
    ASSERT_TRUE(f.Grid->EditorVisible());
    QTest::keyClick(f.Grid->Editor(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Grid->Editor());
    // The value has no placeholder, so the typed text is added after "Dos".
    QTest::keyClicks(f.Grid->Editor(), QStringLiteral(" bis"));
    QTest::keyClick(f.Grid->Editor(), Qt::Key_Return);
    // Runs the pending events before the focus is read. With no next cell and no row to add, Enter
    // stores the text and passes the focus to the button.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Acceptar);
    EXPECT_EQ(f.Grid->Cells(1, 2), QStringLiteral("Dos bis"));
    // The title and two data rows: Enter added nothing.
    EXPECT_EQ(f.Grid->RowCount(), 3);
}

TEST_F(Grid, TwoDigitYearsTakeTheirCenturyFromThePivot)
{
    FinestraEmpreses f(true);
    f.Omple({{"1", "Uno", "", ""}, {"2", "Dos", "", ""}});
    f.Mostra();
    // The two years lie on either side of the pivot: 80 becomes 2080 and 81 becomes 1981. The
    // digits are typed as day, month and year without separators and stored with slashes and four
    // digits.
    for (const auto& [fila, tecleig, desat] : {std::tuple{0, "050680", "05/06/2080"}, {1, "050681", "05/06/1981"}}) {
        f.Grid->setCurrentCell(fila, 3);
        const QString tecles = QString::fromLatin1(tecleig);
        // The first digit goes to the grid, opens the editor and becomes its first character. The
        // editor then has the focus, so the other five digits are sent there.
        QTest::keyClick(f.Grid, tecles.at(0).toLatin1());
        ASSERT_TRUE(f.Grid->EditorVisible()) << tecleig;
        QTest::keyClicks(f.Grid->Editor(), tecles.mid(1));
        QTest::keyClick(f.Grid->Editor(), Qt::Key_Return);
        EXPECT_EQ(f.Grid->Cells(3, fila + 1), QString::fromLatin1(desat)) << tecleig;
    }
}

TEST_F(Grid, ARefusedValueHoldsEveryWayOut)
{
    FinestraEmpreses f(true);
    QList<QStringList> files;
    // Thirty data rows are more than the window can show, which gives the vertical scroll bar a
    // range to move in further down.
    for (int i = 0; i < 6; ++i)
        files << kEmpreses;
    f.Omple(files);
    // Returning false refuses the value. Ignoring case makes the test independent of whether the
    // key click produces "x" or "X".
    f.Grid->OnValida = [](TM61SGrid*, QString& parValor) { return parValor.compare(QStringLiteral("X"), Qt::CaseInsensitive) != 0; };
    f.Mostra();
    f.Grid->setCurrentCell(1, 2);
    QTest::keyClick(f.Grid, Qt::Key_X);
    ASSERT_TRUE(f.Grid->EditorVisible());
    QTest::keyClick(f.Grid->Editor(), Qt::Key_Return);
    EXPECT_TRUE(f.Grid->EditorVisible());
    EXPECT_EQ(f.Grid->Row(), 2);
    QTest::keyClick(f.Grid->Editor(), Qt::Key_Down);
    EXPECT_EQ(f.Grid->Row(), 2);
    EXPECT_TRUE(f.Grid->EditorVisible());
    // Moving the focus away is one more way out. The events are processed first, and then the
    // editor must have the focus again.
    f.Acceptar->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Grid->Editor());
    // The refused text never reached the cell, which still holds its earlier value.
    EXPECT_EQ(f.Grid->Cells(2, 2), QStringLiteral("B99111222"));
    const QPoint lloc = f.Grid->Editor()->pos();
    // The editor must stay where it is when the scroll bar is moved by two steps, so its position
    // before and after is compared.
    f.Grid->verticalScrollBar()->setValue(f.Grid->verticalScrollBar()->value() + 2);
    EXPECT_EQ(f.Grid->Editor()->pos(), lloc);
    EXPECT_EQ(f.Grid->Row(), 2);
    // Corrected, the value goes in and the cursor moves on.
    f.Grid->Editor()->setText(QStringLiteral("B99111223"));
    QTest::keyClick(f.Grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(f.Grid->Cells(2, 2), QStringLiteral("B99111223"));
    EXPECT_EQ(f.Grid->Col(), 3);
}

TEST_F(Grid, SortingByAColumnKeepsTheCursorOnItsRow)
{
    FinestraEmpreses f(false);
    f.Omple(kEmpreses);
    // The sort state lives in the test, not in the grid. Both callbacks below capture it by
    // reference: one changes it and sorts, the other reports it for the titles.
    int ordenada = -1;
    bool descendent = false;
    f.Grid->OnTitolClick = [&](int parColumna) {
        // This must be worked out before ordenada changes. The first click on column 4 compares 4
        // with -1 and sorts ascending; a second click would find 4 equal to 4 and turn the order
        // round. With the lines swapped the first click would already sort descending.
        descendent = parColumna == ordenada && !descendent;
        ordenada = parColumna;
        f.Grid->OrdenaPerColumna(parColumna, descendent);
    };
    f.Grid->OnInformaSiColumnaOrdenada = [&](int parColumna) {
        if (parColumna != ordenada)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return descendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
    };
    f.Mostra();
    f.Grid->setCurrentCell(2, 1);  // Transportes Moncayo
    // A click on the amount's title sorts by it.
    const QHeaderView* titols = f.Grid->horizontalHeader();
    // The click lands 30 pixels inside the section, away from its edge, where a header takes the
    // mouse for resizing.
    QTest::mouseClick(titols->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(titols->sectionViewportPosition(4) + 30, titols->height() / 2));
    // Right-aligned formatted text: shorter numbers first, negatives by their text.
    EXPECT_EQ(f.Columna(4), (QStringList{"0", "-0,004", "-2480,5", "15230,455", "98765,125"}));
    EXPECT_EQ(f.Grid->Cells(1, f.Grid->Row()), QStringLiteral("Transportes Moncayo, S.A."));
    CapturaFinestra(&f.Finestra, QStringLiteral("graella_empreses_ordenada"));
    // Called directly, so the two callbacks' state is not touched. The numeric column sorts 3, 7,
    // 12, 60, 145; plain text order would put "12" and "145" before "3".
    f.Grid->OrdenaPerColumna(0, false);
    EXPECT_EQ(f.Columna(0), (QStringList{"3", "7", "12", "60", "145"}));
    EXPECT_EQ(f.Grid->Cells(1, f.Grid->Row()), QStringLiteral("Transportes Moncayo, S.A."));
    f.Grid->OrdenaPerColumna(3, false);
    // Dates sort by calendar, blanks first. As plain text "30/06/2018" would come before both
    // dates that start with 31.
    EXPECT_EQ(f.Columna(3), (QStringList{"", "", "31/12/2016", "31/12/2017", "30/06/2018"}));
    f.Grid->OrdenaPerColumna(3, true);
    EXPECT_EQ(f.Columna(3).first(), QStringLiteral("30/06/2018"));
    EXPECT_EQ(f.Grid->Cells(1, f.Grid->Row()), QStringLiteral("Transportes Moncayo, S.A."));
    // Every cell moved with its row, hidden ones included.
    for (int fila = 1; fila < f.Grid->RowCount(); ++fila)
        EXPECT_EQ(f.Grid->Cells(5, fila), QStringLiteral("0"));
    // Without the type query nothing moves.
    f.Grid->OnGetEditType = nullptr;
    const QStringList abans = f.Columna(1);
    f.Grid->OrdenaPerColumna(1, false);
    EXPECT_EQ(f.Columna(1), abans);
}

TEST_F(Grid, TheReservedWriteHoldsRepaintingUntilResumed)
{
    FinestraEmpreses f(false);
    f.Omple(kEmpreses);
    f.Mostra();
    // This column and row pair names no cell. It is a command that stops repainting, and the
    // checks below show it in the grid's own flag and in the viewport.
    f.Grid->PosaCells(-123456, -1, QString());
    EXPECT_TRUE(f.Grid->RepintatBloquejat());
    EXPECT_FALSE(f.Grid->viewport()->updatesEnabled());
    f.Grid->PosaCells(1, 1, QStringLiteral("Nueva"));
    EXPECT_EQ(f.Grid->Cells(1, 1), QStringLiteral("Nueva"));
    EXPECT_EQ(f.Grid->RowCount(), 6);  // no reserved row was written
    // The argument reads the other way round from the name: true resumes repainting.
    f.Grid->BloquejaRepintat(true);
    EXPECT_TRUE(f.Grid->viewport()->updatesEnabled());
}

// Reads a pixel of a window image at a point given in the coordinates of parDe, which must lie
// inside parFinestra for mapTo to work. Image pixels and widget coordinates are taken as equal,
// which holds at a device pixel ratio of 1.
QColor Pixel(const QImage& parImatge, const QWidget* parDe, const QWidget* parFinestra, QPoint parPunt)
{
    return parImatge.pixelColor(parDe->mapTo(parFinestra, parPunt));
}

TEST_F(Grid, ACompanyListWithSeveralRowsSelected)
{
    FinestraEmpreses f(false);
    f.Omple(kEmpreses);
    f.Mostra();
    f.Grid->setCurrentCell(0, 0);
    // Space selects row 1, and each Shift+Down moves on and adds the row it reaches, which gives
    // rows 1 to 3.
    QTest::keyClick(f.Grid, Qt::Key_Space);
    QTest::keyClick(f.Grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(f.Grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(f.Grid->FilaSeleccionada(1));
    EXPECT_TRUE(f.Grid->FilaSeleccionada(2));
    EXPECT_TRUE(f.Grid->FilaSeleccionada(3));
    EXPECT_FALSE(f.Grid->FilaSeleccionada(4));
    // Ctrl+Down moves nothing; Ctrl+Space takes the current row out and the cursor goes to the
    // nearest selected row above; other keys are ignored.
    QTest::keyClick(f.Grid, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(f.Grid->Row(), 3);
    QTest::keyClick(f.Grid, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(f.Grid->FilaSeleccionada(3));
    EXPECT_EQ(f.Grid->Row(), 2);
    QTest::keyClick(f.Grid, Qt::Key_A);
    EXPECT_EQ(f.Grid->Row(), 2);
    EXPECT_EQ(f.Grid->Cells(1, 2), QString::fromUtf8("Asesoría Pérez y Asociados"));
    // A Ctrl click adds row 5.
    const QRect fila5 = f.Grid->visualRect(f.Grid->model()->index(4, 1));
    QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, Qt::ControlModifier, fila5.center());
    EXPECT_TRUE(f.Grid->FilaSeleccionada(5));
    EXPECT_TRUE(f.Grid->FilaSeleccionada(1));
    EXPECT_TRUE(f.Grid->FilaSeleccionada(2));
    f.Grid->ColumnaCerca = 1;
    f.Grid->TextCerca = QStringLiteral("*S.L");
    // Moves the current cell to row 1, so that the selected row sampled below, row 2, is not the
    // current one.
    f.Grid->setCurrentCell(0, 1);
    QApplication::processEvents();

    const QString fitxer = CapturaFinestra(&f.Finestra, QStringLiteral("graella_empreses_seleccio"));
    const QImage imatge = f.Finestra.grab().toImage();
    const QRect resultat2 = f.Grid->visualRect(f.Grid->model()->index(1, 4));  // row 2, selected
    const QRect resultatLliure = f.Grid->visualRect(f.Grid->model()->index(3, 4));  // row 4, not selected
    EXPECT_EQ(f.Grid->Cells(4, 3), QStringLiteral("98765,125"));
    // The selected rows take the system highlight; a row left out stays white.
    EXPECT_EQ(Pixel(imatge, f.Grid->viewport(), &f.Finestra, resultat2.topLeft() + QPoint(1, 1)),
              f.Grid->palette().color(QPalette::Highlight));
    EXPECT_EQ(Pixel(imatge, f.Grid->viewport(), &f.Finestra, resultatLliure.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    // The search highlight redraws "S.L" of row 4 (not selected) in its own colour.
    const QRect nom4 = f.Grid->visualRect(f.Grid->model()->index(3, 1));
    int coincidencia = 0;
    for (int x = nom4.left(); x < nom4.right(); ++x)
        for (int y = nom4.top(); y < nom4.bottom(); ++y)
        {
            const QColor c = Pixel(imatge, f.Grid->viewport(), &f.Finestra, QPoint(x, y));
            // Adds 1 for a matching pixel and 0 otherwise. The colour is written as blue, green,
            // red, so it is red 255, green 64, blue 0; the wide limits also accept pixels blended
            // with the white background.
            coincidencia += c.red() > 200 && c.green() < 160 && c.blue() < 120;  // $0040FF, antialiased
        }
    EXPECT_GT(coincidencia, 5);
    // Empty rows of the default height run to the bottom, with the data lines.
    const int finalFiles = f.Grid->rowViewportPosition(4) + f.Grid->rowHeight(4);
    const int alcada = f.Grid->verticalHeader()->defaultSectionSize();
    int linies = 0;
    // x = 30 is the middle of the first column, which is 60 wide, so no vertical line is hit and
    // only horizontal lines are counted.
    for (int y = finalFiles; y < f.Grid->viewport()->height(); ++y)
        if (Pixel(imatge, f.Grid->viewport(), &f.Finestra, QPoint(30, y)) == ColorLiniesDades(Qt::white))
            ++linies;
    // One line fewer than the whole rows that fit is accepted. For example, 250 pixels left at 20
    // per row give 12 rows, so at least 11 lines are needed.
    EXPECT_GE(linies, (f.Grid->viewport()->height() - finalFiles) / alcada - 1);
    // A button-face band right of the columns.
    const int finalColumnes = f.Grid->columnViewportPosition(4) + f.Grid->columnWidth(4);
    // The columns add up to 615 pixels in a window 700 wide. The check makes sure that the sampled
    // point still lies inside the viewport.
    ASSERT_LT(finalColumnes + 5, f.Grid->viewport()->width()) << fitxer.toStdString();
    EXPECT_EQ(Pixel(imatge, f.Grid->viewport(), &f.Finestra, QPoint(finalColumnes + 5, 5)),
              f.Grid->palette().color(QPalette::Button));
}

TEST_F(Grid, ANegativeAmountIsRedExceptInTheFocusedSelectedCell)
{
    FinestraEmpreses f(true);
    f.Grid->ColumnaSeleccio = -1;
    f.Omple(kEmpreses);
    f.Mostra();
    f.Grid->setCurrentCell(1, 4);  // -2.480,50, focused
    QApplication::processEvents();
    // Counts the pure red pixels in the amount cell of a data row counted from 0. The viewport
    // itself is grabbed, so visualRect can be used without mapping. Blended edge pixels do not
    // count, which is why the expectations are just zero or more than zero.
    auto rojos = [&](int parFila) {
        const QImage imatge = f.Grid->viewport()->grab().toImage();
        const QRect rect = f.Grid->visualRect(f.Grid->model()->index(parFila, 4));
        int n = 0;
        for (int x = rect.left(); x < rect.right(); ++x)
            for (int y = rect.top(); y < rect.bottom(); ++y)
                if (imatge.pixelColor(x, y) == QColor(Qt::red))
                    ++n;
        return n;
    };
    EXPECT_EQ(rojos(1), 0);
    // The current cell moves up a row, so the same amount is now drawn as an ordinary cell and
    // shows its red.
    f.Grid->setCurrentCell(0, 4);
    QApplication::processEvents();
    EXPECT_GT(rojos(1), 0);
    EXPECT_EQ(rojos(3), 0);  // -0,004 rounds to 0,00: no sign
    CapturaFinestra(&f.Finestra, QStringLiteral("graella_empreses_negatius"));
}

TEST_F(Grid, TheInsertButtonFollowsTheFocusOfAWritableGrid)
{
    FinestraEmpreses f(true);
    auto* inserir = new TM61BotoINS(&f.Finestra);
    f.Finestra.layout()->addWidget(inserir);
    f.Omple(kEmpreses);
    f.Mostra();
    QApplication::processEvents();
    EXPECT_TRUE(inserir->isEnabled());
    f.Acceptar->setFocus();
    EXPECT_FALSE(inserir->isEnabled());
    // The grid is writable and gets the focus back, but the pre-check refuses column 0, so the
    // button has to stay disabled.
    f.Grid->OnPreValida = [](TM61SGrid* parGrid) { return parGrid->Col() != 0; };
    f.Grid->setCurrentCell(0, 0);
    f.Grid->setFocus();
    EXPECT_FALSE(inserir->isEnabled());
}

TEST_F(Grid, AClickOnTheCurrentCellOpensTheEditorButNotTheClickThatBringsTheFocus)
{
    FinestraEmpreses f(true);
    f.Omple(kEmpreses);
    f.Mostra();
    // The focus is moved away before the cell is made current. The first click therefore lands on
    // a cell that is already current and does nothing but bring the focus; the second opens the
    // editor.
    f.Acceptar->setFocus();
    f.Grid->setCurrentCell(0, 1);
    const QPoint centre = f.Grid->visualRect(f.Grid->model()->index(0, 1)).center();
    QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(f.Grid->hasFocus());
    EXPECT_FALSE(f.Grid->EditorVisible());
    QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(f.Grid->EditorVisible());
    EXPECT_EQ(f.Grid->Editor()->text(), QStringLiteral("Construcciones Ebro, S.L."));
}

TEST_F(Grid, TheWheelPastTheLastRowAsksForARowAndDoesNothingWhileEditing)
{
    FinestraEmpreses f(true);
    f.Omple(kEmpreses);
    f.Mostra();
    f.Grid->setCurrentCell(4, 1);
    const QPoint centre = f.Grid->viewport()->rect().center();
    // An angle of -120 is one notch of the wheel towards the user. The cursor is on the last data
    // row, so the notch appends a row: six rows with the title become seven, and the editor opens.
    QWheelEvent avall(centre, f.Grid->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.Grid->viewport(), &avall);
    QApplication::processEvents();
    EXPECT_EQ(f.Grid->RowCount(), 7);
    ASSERT_TRUE(f.Grid->EditorVisible());
    QApplication::sendEvent(f.Grid->viewport(), &avall);
    QApplication::processEvents();
    EXPECT_EQ(f.Grid->RowCount(), 7);
}

TEST_F(Grid, AnOwnBorderInTwoColours)
{
    FinestraEmpreses f(false);
    f.Omple(kEmpreses);
    f.Mostra();
    const QImage sense = f.Grid->grab().toImage();
    EXPECT_NE(sense.pixelColor(0, 0), QColor(0x00, 0x00, 0x80));
    f.Grid->PosaColorVora(0x800000);  // $BBGGRR: navy
    const QImage amb = f.Grid->grab().toImage();
    EXPECT_EQ(amb.pixelColor(0, 0), QColor(0x00, 0x00, 0x80));
    // The two colours change places between the rings: the outer one is navy at the top left and
    // grey at the right, the inner one grey at the top left and navy at the right.
    EXPECT_EQ(amb.pixelColor(amb.width() - 1, 5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(amb.pixelColor(1, 1), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(amb.pixelColor(amb.width() - 2, 5), QColor(0x00, 0x00, 0x80));
}

// Adds nothing to QWidget but its own class name in Qt's meta-object system, through Q_OBJECT.
// That macro is the reason for including GridTest.moc at the end.
class TM61DBBarraScrollV : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

TEST(GridPatches, TheRecordScrollBarButtonsFollowTheDatasetsEnds)
{
    QWidget grid;
    auto* barra = new TM61DBBarraScrollV(&grid);
    QList<QWidget*> botons;
    // The last two names differ only in case. "bs_ult" must never be disabled, so the seventh
    // digit of each state below stays 1.
    for (const char* nom : {"bs_Pri", "bs_PagAnt", "bs_RegAnt", "bs_RegSeg", "bs_PagSeg", "bs_Ult", "bs_ult"}) {
        botons << new QWidget(barra);
        botons.last()->setObjectName(QString::fromLatin1(nom));
    }
    // Gives one digit per button in the order of the names, 1 for enabled.
    auto estats = [&] {
        QString s;
        for (QWidget* boto : botons)
            s += boto->isEnabled() ? u'1' : u'0';
        return s;
    };
    ActualitzaBotonsBarraRegistres(&grid, true, true, false);
    EXPECT_EQ(estats(), QStringLiteral("0001111"));  // names are compared with their case
    ActualitzaBotonsBarraRegistres(&grid, true, true, true);
    EXPECT_EQ(estats(), QStringLiteral("0000001"));
    // With the first argument false all buttons are enabled again, although both end flags are
    // still true.
    ActualitzaBotonsBarraRegistres(&grid, false, true, true);
    EXPECT_EQ(estats(), QStringLiteral("1111111"));
    EXPECT_EQ(ColorLiniesDades(QColor(0xC0, 0xC0, 0xC0)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(ColorLiniesDades(Qt::white), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(Grid, ColumnTitlesComeFromTheLanguageTexts)
{
    FinestraEmpreses f(false);
    // The Tag is the number of the first title, and each column adds its index: column 4 takes
    // text 700 + 4 = 704.
    f.Grid->setProperty("Tag", 700);
    TM61Idioma& idioma = *M61GLOB->Idioma;
    // In this mode the titles come out as their text numbers, so the test depends on no translated
    // wording. The language object is shared through M61GLOB, so the mode is set to 1 again right
    // after the call.
    idioma.Mode = 2;
    PosaIdioma(idioma, &f.Finestra);
    idioma.Mode = 1;
    EXPECT_EQ(f.Grid->Cells(0, 0), QStringLiteral("700"));
    EXPECT_EQ(f.Grid->Cells(4, 0), QStringLiteral("704"));
}

}  // namespace

#include "GridTest.moc"
