// The old string grid's list features after the converter's start-up: rows dragged from one
// grid to another in a column chooser (the target scrolled while the pointer rests below it),
// a picture in a cell or a title with its hint, cursor and action under the operation window,
// the title row's order cursors, and the transparent drawing of the point-of-sale button's glyph.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61SGRID.Arrossega.h"
#include "M61SGRID.h"
#include "OperationInProgress.h"
#include "OrderCursors.h"
#include "TransparentBitmap.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using T = TM61TipusEdit;

// Only the type and the length are set; the other fields keep their defaults.
TSTipusCella Cella(T parTipus, quint16 parLongitud)
{
    TSTipusCella tipus;
    tipus.Tipus = parTipus;
    tipus.Longitud = parLongitud;
    return tipus;
}

// Row 0 holds the title and the data starts at row 1, so the row count is one more than the list:
// 6 texts give 7 rows. The grid belongs to the parent widget passed in.
TM61SGrid* GridDeTitols(QWidget* parPare, const QString& parTitol, const QStringList& parFiles)
{
    auto* grid = new TM61SGrid(parPare);
    grid->PosaColumnes(1, 0);
    grid->PosaCells(0, 0, parTitol);
    grid->OnGetEditType = [](TM61SGrid*, int, int, TSTipusCella& parTipus) { parTipus = Cella(T::tCaracter, 40); };
    grid->PosaRowCount(int(parFiles.size()) + 1);
    for (int f = 0; f < parFiles.size(); ++f)
        grid->PosaCells(0, f + 1, parFiles[f]);
    grid->setColumnWidth(0, 220);
    return grid;
}

// Starts at row 1 to leave the title out.
QStringList Files(const TM61SGrid* parGrid)
{
    QStringList files;
    for (int f = 1; f < parGrid->RowCount(); ++f)
        files << parGrid->Cells(0, f);
    return files;
}

// The company list's column chooser: the columns left out on the left, the list's columns on
// the right; rows are dragged from the left grid and dropped before the row under the pointer.
struct SelectorColumnes {
    // The window owns both grids as children, so the two pointers below are good for as long as
    // this object lives. The handlers capture its address, so it must stay where it was built.
    QWidget Finestra;
    TM61SGrid* Disponibles = nullptr;
    TM61SGrid* Llistat = nullptr;
    // The states in the order the target's handler received them; it stays empty if that handler
    // was never called.
    QList<TDragState> Estats;
    // Becomes null by itself when the drag object is deleted, which is how a test sees that the
    // end of a drag frees it.
    QPointer<TM61SGridDragObject> Objecte;

    SelectorColumnes()
    {
        Finestra.setWindowTitle(QStringLiteral("Columnas del listado de empresas"));
        auto* disposicio = new QHBoxLayout(&Finestra);
        Disponibles = GridDeTitols(&Finestra, QStringLiteral("Columnas disponibles"),
                                   {"Domicilio", "Población", "Provincia", "Teléfono", "Correo electrónico",
                                    "Actividad (CNAE)"});
        Llistat = GridDeTitols(&Finestra, QStringLiteral("Columnas del listado"),
                               {"Código", "Empresa", "NIF", "Último cierre", "Resultado", "Régimen de IVA",
                                "Periodicidad", "Forma jurídica", "Gestor", "Fecha de alta", "Observaciones"});
        disposicio->addWidget(Disponibles);
        disposicio->addWidget(Llistat);
        Disponibles->setSelectionBehavior(QAbstractItemView::SelectRows);
        // With this mode a press followed by a move starts the drag; no test has to start one by
        // hand.
        Disponibles->DragMode = TDragMode::dmAutomatic;
        Disponibles->OnStartDrag = [this](TM61SGrid* parOrigen, TM61SGridDragObject*& parObjecte) {
            // The object ties the source to its target. It is created here but not deleted here:
            // it is gone once the drag has ended.
            parObjecte = new TM61SGridDragObject(parOrigen, Llistat);
            Objecte = parObjecte;
        };
        Llistat->OnDragOver = [this](TM61SGrid* parDesti, QObject* parFont, int, int parY, TDragState parEstat,
                                     bool& parAccepta) {
            Estats << parEstat;
            auto* objecte = qobject_cast<TM61SGridDragObject*>(parFont);
            // Accepts only a drag object that comes from the left grid; for any other source the
            // cast gives null and the answer is false.
            parAccepta = objecte && objecte->Origen == Disponibles;
            // The position is relative to the target's cell area, so a negative one is over the
            // titles or higher. There the list goes back one row, never past row 1; below the
            // bottom edge it goes one on. This is in addition to the step the drag object makes by
            // itself.
            if (parY < 0)
                parDesti->PosaTopRow(std::max(1, parDesti->TopRow() - 1));
            else if (parY > parDesti->viewport()->height())
                parDesti->verticalScrollBar()->setValue(parDesti->verticalScrollBar()->value() + 1);
        };
        Llistat->OnDragDrop = [](TM61SGrid* parDesti, QObject* parFont, int parX, int parY) {
            auto* objecte = qobject_cast<TM61SGridDragObject*>(parFont);
            int columna = 0;
            int fila = 0;
            parDesti->MouseToCell(parX, parY, columna, fila);
            // A drop on the titles or outside the rows has no row to go before, so the dragged
            // rows are added at the end.
            if (fila < 1)
                fila = parDesti->RowCount();
            // Both indexes advance together, which keeps the order: rows 2 and 3 dropped on row 3
            // arrive as 3 and 4, and the row that was there becomes 5.
            for (int origen = objecte->SeleccioDalt; origen <= objecte->SeleccioBaix; ++origen, ++fila) {
                parDesti->InsereixFilaA(fila);
                parDesti->PosaCells(0, fila, objecte->Origen->Cells(0, origen));
            }
            // The source rows go in one step after the copy; deleting them inside the loop would
            // shift the rows still to be read.
            objecte->Origen->EsborraFiles(objecte->SeleccioDalt, objecte->SeleccioBaix);
        };
        // The window is kept low so that the eleven columns on the right do not fit and there is
        // something to scroll.
        Finestra.resize(520, 190);
    }

    void Mostra()
    {
        Finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Finestra));
    }

    // A point of the target's cell area in the source's viewport (the press stays there).
    QPoint AlLlistat(const QPoint& parPunt) const
    {
        // Going through screen coordinates makes the result independent of how the layout places
        // the two grids.
        return Disponibles->viewport()->mapFromGlobal(Llistat->viewport()->mapToGlobal(parPunt));
    }

    QPoint CentreFila(TM61SGrid* parGrid, int parFila) const
    {
        // The model does not count the title, so row 2 of the grid is row 1 of the model.
        return parGrid->visualRect(parGrid->model()->index(parFila - 1, 0)).center();
    }
};

// The picture, title and button tests use this fixture too; all it adds is the started framework.
class GridDrag : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
};

TEST_F(GridDrag, SelectedRowsMoveToTheRowUnderThePointerOfTheOtherGrid)
{
    SelectorColumnes s;
    s.Mostra();
    QWidget* origen = s.Disponibles->viewport();
    // Población and Provincia selected, dragged onto NIF.
    QTest::mouseClick(origen, Qt::LeftButton, {}, s.CentreFila(s.Disponibles, 2));
    // Shift extends the selection from the row clicked before, giving rows 2 to 3, and the same
    // press is the one the drag starts from.
    QTest::mousePress(origen, Qt::LeftButton, Qt::ShiftModifier, s.CentreFila(s.Disponibles, 3));
    // 30 pixels are meant to pass the distance at which a press becomes a drag.
    QTest::mouseMove(origen, s.CentreFila(s.Disponibles, 3) + QPoint(30, 0));
    ASSERT_TRUE(s.Disponibles->Dragging());
    ASSERT_TRUE(s.Objecte);
    EXPECT_EQ(s.Objecte->SeleccioDalt, 2);
    EXPECT_EQ(s.Objecte->SeleccioBaix, 3);
    // The pointer is still over its own grid, which accepts nothing, hence the forbidden cursor.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(origen, s.AlLlistat(s.CentreFila(s.Llistat, 3)));
    EXPECT_EQ(s.Estats.value(0), TDragState::dsDragEnter);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseRelease(origen, Qt::LeftButton, {}, s.AlLlistat(s.CentreFila(s.Llistat, 3)));

    EXPECT_FALSE(s.Disponibles->Dragging());
    EXPECT_FALSE(s.Objecte) << "the drag object is freed when the drag ends";
    // The drag's cursor is an application override, so it has to be taken off at the end or it
    // would stay on over the whole program.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Files(s.Disponibles), QStringList({"Domicilio", "Teléfono", "Correo electrónico", "Actividad (CNAE)"}));
    EXPECT_EQ(Files(s.Llistat).mid(0, 6),
              QStringList({"Código", "Empresa", "Población", "Provincia", "NIF", "Último cierre"}));
    // The title and 11 rows made 12; two more have come in.
    EXPECT_EQ(s.Llistat->RowCount(), 14);
    CapturaFinestra(&s.Finestra, QStringLiteral("graella_selector_columnes"));
}

TEST_F(GridDrag, ADropRefusedByTheTargetMovesNothing)
{
    SelectorColumnes s;
    s.Mostra();
    QWidget* origen = s.Disponibles->viewport();
    QTest::mousePress(origen, Qt::LeftButton, {}, s.CentreFila(s.Disponibles, 1));
    QTest::mouseMove(origen, s.CentreFila(s.Disponibles, 1) + QPoint(30, 0));
    // Over its own grid the target's handler is not asked and nothing is accepted.
    QTest::mouseRelease(origen, Qt::LeftButton, {}, s.CentreFila(s.Disponibles, 4));
    EXPECT_TRUE(s.Estats.isEmpty());
    // Both counts are the initial ones, title included: 6 and 11 texts.
    EXPECT_EQ(s.Disponibles->RowCount(), 7);
    EXPECT_EQ(s.Llistat->RowCount(), 12);
}

TEST_F(GridDrag, ThePointerRestingBelowTheTargetScrollsItUntilItComesBack)
{
    SelectorColumnes s;
    s.Mostra();
    QWidget* origen = s.Disponibles->viewport();
    const int primera = s.Llistat->TopRow();
    QTest::mousePress(origen, Qt::LeftButton, {}, s.CentreFila(s.Disponibles, 1));
    QTest::mouseMove(origen, s.CentreFila(s.Disponibles, 1) + QPoint(30, 0));
    ASSERT_TRUE(s.Objecte);
    EXPECT_EQ(s.Objecte->Temporitzador().interval(), 100);
    // The steps that follow need rows left to scroll; at the end of its range the list would stand
    // still and the sums below would not hold.
    ASSERT_GT(s.Llistat->verticalScrollBar()->maximum(), 3);
    // Below the target's bottom edge, within its width.
    const QPoint sota(40, s.Llistat->height() + 6);
    QTest::mouseMove(origen, s.Disponibles->viewport()->mapFromGlobal(s.Llistat->mapToGlobal(sota)));
    EXPECT_TRUE(s.Objecte->Temporitzador().isActive());
    // The move alone has already scrolled the list through the target's handler; this is the base
    // for counting the steps.
    const int despresMoure = s.Llistat->TopRow();
    EXPECT_GT(despresMoure, primera);
    // Each tick of the timer scrolls on while the pointer rests there.
    s.Objecte->PasAutoDesplacament();
    // The steps are called directly instead of waiting for the timer, so the count does not depend
    // on the machine's speed. Each one scrolls a single row.
    s.Objecte->PasAutoDesplacament();
    EXPECT_EQ(s.Llistat->TopRow(), despresMoure + 2);
    // Back over the rows the timer stops; on the title band it scrolls back up, once by the
    // target's own drag-over and once by the step.
    QTest::mouseMove(origen, s.AlLlistat(s.CentreFila(s.Llistat, s.Llistat->TopRow() + 1)));
    EXPECT_FALSE(s.Objecte->Temporitzador().isActive());
    // The middle of the title band is above the cell area, so its position there is negative and
    // the target's handler goes back one row.
    const QPoint titols(40, s.Llistat->horizontalHeader()->height() / 2);
    QTest::mouseMove(origen, s.Disponibles->viewport()->mapFromGlobal(s.Llistat->mapToGlobal(titols)));
    EXPECT_TRUE(s.Objecte->Temporitzador().isActive());
    // Two rows down by the steps and two back up, one by the handler and one by the drag object's
    // own step, leave the list where it was.
    EXPECT_EQ(s.Llistat->TopRow(), despresMoure);
    // Let go over its own grid, the drag ends without moving a row.
    QTest::mouseRelease(origen, Qt::LeftButton, {}, s.CentreFila(s.Disponibles, 1));
}

// The company list with a search picture at the right end of the name of the companies that
// have notes; clicking it runs the search under the operation window.
constexpr int kTextBusca = 162;  // "F3|Buscar (F3)"

// The handlers write what they saw into the fields, because the operation window is already closed
// when the test gets control back. They capture this object's address, so it must not move.
struct LlistaAmbImatges {
    QWidget Finestra;
    TM61SGrid* Grid = nullptr;
    int Accions = 0;
    QString TitolFinestra;
    int AlcadaFinestra = 0;
    QString FilaAccio;

    LlistaAmbImatges()
    {
        Finestra.setWindowTitle(QStringLiteral("Empresas"));
        auto* disposicio = new QVBoxLayout(&Finestra);
        Grid = new TM61SGrid(&Finestra);
        disposicio->addWidget(Grid);
        Grid->PosaColumnes(3, 0);
        Grid->PosaCells(0, 0, QString::fromUtf8("Código"));
        Grid->PosaCells(1, 0, QStringLiteral("Empresa"));
        Grid->PosaCells(2, 0, QStringLiteral("NIF"));
        const QList<QStringList> files = {{"12", "Construcciones Ebro, S.L.", "B50123456"},
                                          {"3", "Asesoría Pérez y Asociados", "B99111222"},
                                          {"145", "Transportes Moncayo, S.A.", "A50998877"}};
        Grid->PosaRowCount(4);
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c)
                Grid->PosaCells(c, f + 1, files[f][c]);
        Grid->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
            // The code column is numeric with 5 places; the other two take text.
            parTipus = parCol == 0 ? Cella(T::tNumeric, 5) : Cella(T::tCaracter, 30);
        };
        Grid->OnCellGetInfoImatge = [this](TM61SGrid* parGrid, int parCol, int parRow, TInfoImatgeCella& parInfo) {
            // Returning with the information untouched means no picture. Row 2, "Asesoría Pérez y
            // Asociados", is the one without; row 0 passes this condition, so it covers the title
            // of the company column as well.
            if (parCol != 1 || parRow == 2)
                return;
            parInfo.Imatge = ImatgeGridM61(QStringLiteral("DBGRIDCERCA"));
            // A left of -1 puts the picture at the right end of the cell, 2 pixels from its top,
            // and the zero width and height leave it at its own size.
            parInfo.Rect = QRect(-1, 2, 0, 0);
            parInfo.Tag = kTextBusca;
            parInfo.Cursor = QCursor(Qt::PointingHandCursor);
            // The row is captured by value because the click comes long after this handler has
            // returned.
            parInfo.CallBack = [this, parGrid, parRow](TM61SGrid*) {
                ++Accions;
                FilaAccio = parGrid->Cells(1, parRow);
                // If no operation window is up, the title stays empty and the height 0, and the
                // test's comparisons fail.
                if (auto* finestra = qobject_cast<TM61OENPRF*>(QApplication::activeModalWidget())) {
                    TitolFinestra = finestra->windowTitle();
                    AlcadaFinestra = finestra->height();
                    CapturaFinestra(finestra, QStringLiteral("graella_imatge_accio"));
                }
            };
        };
        Grid->setColumnWidth(0, 60);
        Grid->setColumnWidth(1, 260);
        Grid->setColumnWidth(2, 100);
        Finestra.resize(460, 200);
    }

    QRect Imatge(int parFila) const
    {
        const QRect cella = Grid->visualRect(Grid->model()->index(parFila - 1, 1));
        const QSize mida = ImatgeGridM61(QStringLiteral("DBGRIDCERCA")).deviceIndependentSize().toSize();
        // right() is the last pixel inside the cell, hence the 1 added: in a cell from 60 to 319 a
        // picture 16 wide would take 304 to 319.
        return QRect(QPoint(cella.right() + 1 - mida.width(), cella.top() + 2), mida);
    }
};

TEST_F(GridDrag, ACellsPictureShowsItsHintAndCursorAndRunsItsActionUnderTheOperationWindow)
{
    LlistaAmbImatges l;
    l.Finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.Finestra));
    ASSERT_FALSE(ImatgeGridM61(QStringLiteral("DBGRIDCERCA")).isNull());
    // Puts the current row at 1, so that later it can be told whether a click was taken by the
    // picture or moved the grid's row.
    l.Grid->setCurrentCell(0, 0);
    QWidget* vista = l.Grid->viewport();

    // Drawn at the right end of the cell.
    QApplication::processEvents();
    const QImage pintat = l.Grid->viewport()->grab().toImage();
    const QRect imatge = l.Imatge(1);
    // Only fully opaque pixels are compared, since the half-transparent ones are mixed with the
    // cell's background.
    const QImage esperada = ImatgeGridM61(QStringLiteral("DBGRIDCERCA")).toImage().convertToFormat(QImage::Format_ARGB32);
    int iguals = 0;
    int opacs = 0;
    for (int y = 0; y < esperada.height(); ++y)
        for (int x = 0; x < esperada.width(); ++x)
            if (qAlpha(esperada.pixel(x, y)) == 255) {
                ++opacs;
                iguals += pintat.pixel(imatge.left() + x, imatge.top() + y) == esperada.pixel(x, y);
            }
    // Without this an empty or fully transparent picture would pass the next comparison with 0
    // equal to 0.
    EXPECT_GT(opacs, 0);
    EXPECT_EQ(iguals, opacs);

    // The hint and the cursor over the picture, nothing beside it or on a row without picture.
    QTest::mouseMove(vista, imatge.center());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Buscar (F3)"));
    EXPECT_EQ(vista->cursor().shape(), Qt::PointingHandCursor);
    // 60 pixels to the left is still inside the same cell, so it is the picture that sets the
    // cursor, not the cell.
    QTest::mouseMove(vista, imatge.center() - QPoint(60, 0));
    EXPECT_EQ(vista->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(vista, l.Imatge(2).center());
    EXPECT_EQ(vista->cursor().shape(), Qt::ArrowCursor);
    CapturaFinestra(&l.Finestra, QStringLiteral("graella_imatges"));

    // A click on the picture runs the action under the operation window; the cursor stays.
    QTest::mouseClick(vista, Qt::LeftButton, {}, l.Imatge(3).center());
    EXPECT_EQ(l.Accions, 1);
    EXPECT_EQ(l.FilaAccio, QStringLiteral("Transportes Moncayo, S.A."));
    // The first part of the text "F3|Buscar (F3)" is the window's title; the second was the hint
    // above.
    EXPECT_EQ(l.TitolFinestra, QStringLiteral("F3"));
    EXPECT_EQ(l.AlcadaFinestra, 127);
    // The picture took the click on row 3, so the grid's current row is still 1.
    EXPECT_EQ(l.Grid->Row(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Beside the picture the click is the grid's.
    QTest::mouseClick(vista, Qt::LeftButton, {}, l.Imatge(3).center() - QPoint(60, 0));
    EXPECT_EQ(l.Accions, 1);
    EXPECT_EQ(l.Grid->Row(), 3);

    // Scrolled sideways, the picture is still hit at the right end of the cell on screen.
    l.Grid->setColumnWidth(2, 400);
    l.Grid->horizontalScrollBar()->setValue(40);
    QApplication::processEvents();
    QTest::mouseClick(vista, Qt::LeftButton, {}, l.Imatge(1).center());
    EXPECT_EQ(l.Accions, 2);
    EXPECT_EQ(l.FilaAccio, QStringLiteral("Construcciones Ebro, S.L."));
}

// A picture in a title: the NIF title's search picture runs the search instead of ordering; the
// code column, sorted, shows only its glyph.
TEST_F(GridDrag, ATitlesPictureShowsItsHintAndRunsItsActionInsteadOfOrdering)
{
    LlistaAmbImatges l;
    QPixmap lupa(10, 10);
    // One plain colour, so the picture's pixels can be counted in the painted title.
    const QColor colorLupa(200, 0, 120);
    lupa.fill(colorLupa);
    QList<int> ordenades;
    int accionsTitol = 0;
    bool sotaFinestraProces = false;
    l.Grid->OnTitolClick = [&](int parCol) { ordenades << parCol; };
    l.Grid->OnInformaSiColumnaOrdenada = [](int parCol) {
        return parCol == 0 ? TW17TipusOrdreSGrid::tosg_Ascendent : TW17TipusOrdreSGrid::tosg_Cap;
    };
    // The handler is copied before it is replaced; the new one passes the data rows on to this
    // copy and would otherwise call itself.
    const auto imatgesCelles = l.Grid->OnCellGetInfoImatge;
    l.Grid->OnCellGetInfoImatge = [&](TM61SGrid* parGrid, int parCol, int parRow, TInfoImatgeCella& parInfo) {
        if (parRow > 0) {
            imatgesCelles(parGrid, parCol, parRow, parInfo);
            return;
        }
        // The company's title gets no picture. The code's title does get one here, but as that
        // column is sorted the grid leaves it out in favour of the order glyph.
        if (parCol == 1)
            return;
        parInfo.Imatge = lupa;
        parInfo.Rect = QRect(-1, 3, 0, 0);
        parInfo.Tag = kTextBusca;
        parInfo.Cursor = QCursor(Qt::PointingHandCursor);
        parInfo.CallBack = [&](TM61SGrid*) {
            ++accionsTitol;
            sotaFinestraProces = qobject_cast<TM61OENPRF*>(QApplication::activeModalWidget()) != nullptr;
        };
    };
    l.Finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.Finestra));
    QHeaderView* titols = l.Grid->horizontalHeader();
    QWidget* vista = titols->viewport();
    QApplication::processEvents();

    // Drawn at the right end of the NIF title, 3 pixels from its top; not in the sorted title.
    const QImage pintat = vista->grab().toImage();
    // Counts the pixels of the picture's colour within the width of one title.
    const auto pixelsLupa = [&](int parCol) {
        int n = 0;
        const int esquerra = titols->sectionViewportPosition(parCol);
        for (int y = 0; y < pintat.height(); ++y)
            for (int x = esquerra; x < esquerra + titols->sectionSize(parCol); ++x)
                n += pintat.pixelColor(x, y) == colorLupa;
        return n;
    };
    // The picture is 10 by 10, so 100 pixels mean that it is drawn whole and not scaled.
    EXPECT_EQ(pixelsLupa(2), 100);
    EXPECT_EQ(pixelsLupa(0), 0);
    // This is the first pixel past the title: the picture takes dreta - 10 to dreta - 1 across and
    // 3 to 12 down, which puts the point tested below in its middle.
    const int dreta = titols->sectionViewportPosition(2) + titols->sectionSize(2);
    EXPECT_EQ(pintat.pixelColor(dreta - 10, 3), colorLupa);
    EXPECT_NE(pintat.pixelColor(dreta - 11, 3), colorLupa);
    const QPoint sobreLupa(dreta - 5, 8);

    // Its hint and cursor over it; beside it the title's order cursor.
    QTest::mouseMove(vista, sobreLupa);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Buscar (F3)"));
    EXPECT_EQ(vista->cursor().shape(), Qt::PointingHandCursor);
    CapturaFinestra(&l.Finestra, QStringLiteral("graella_imatge_titol"));
    QTest::mouseMove(vista, sobreLupa - QPoint(40, 0));
    EXPECT_NE(vista->cursor().shape(), Qt::PointingHandCursor);
    // The NIF column is not sorted, so a click there would order it upwards, and that is what the
    // cursor announces.
    EXPECT_TRUE(EsCursorPantalla(vista->cursor(), kCursorOrdreAscendent));

    // A click on it runs the action under the operation window and orders nothing.
    QTest::mouseClick(vista, Qt::LeftButton, {}, sobreLupa);
    EXPECT_EQ(accionsTitol, 1);
    EXPECT_TRUE(sotaFinestraProces);
    EXPECT_TRUE(ordenades.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(vista, Qt::LeftButton, {}, sobreLupa - QPoint(40, 0));
    EXPECT_EQ(accionsTitol, 1);
    // Only the click beside the picture reaches the title, and it asks to order column 2 once.
    EXPECT_EQ(ordenades, QList<int>({2}));
}

TEST_F(GridDrag, TheTitleRowShowsWhatAClickWouldOrder)
{
    LlistaAmbImatges l;
    l.Grid->OnInformaSiColumnaOrdenada = [](int parCol) {
        return parCol == 1 ? TW17TipusOrdreSGrid::tosg_Ascendent : TW17TipusOrdreSGrid::tosg_Cap;
    };
    l.Finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.Finestra));
    QHeaderView* titols = l.Grid->horizontalHeader();
    const auto centre = [titols](int parCol) {
        return QPoint(titols->sectionViewportPosition(parCol) + titols->sectionSize(parCol) / 2, titols->height() / 2);
    };
    QTest::mouseMove(titols->viewport(), centre(1));
    // The cursor tells the next order, not the present one: the company column is already
    // ascending, so a click would turn it round.
    EXPECT_TRUE(EsCursorPantalla(titols->cursor(), kCursorOrdreDescendent));
    QTest::mouseMove(titols->viewport(), centre(2));
    EXPECT_TRUE(EsCursorPantalla(titols->cursor(), kCursorOrdreAscendent));
    EXPECT_FALSE(EsCursorPantalla(titols->cursor(), kCursorOrdreDescendent));

    // The three cursors: the arrow with the order's sign.
    QWidget mostra;
    mostra.setWindowTitle(QStringLiteral("Cursores de ordenación"));
    auto* disposicio = new QHBoxLayout(&mostra);
    for (const int numero : {kCursorOrdreAscendent, kCursorOrdreDescendent, kCursorOrdreNatural}) {
        auto* etiqueta = new QLabel(&mostra);
        // The pictures are enlarged for the capture; the check before that only asks that each
        // cursor has one.
        const QPixmap imatge = CursorPantalla(numero).pixmap();
        ASSERT_FALSE(imatge.isNull());
        etiqueta->setPixmap(imatge.scaled(96, 96));
        disposicio->addWidget(etiqueta);
    }
    mostra.show();
    CapturaFinestra(&mostra, QStringLiteral("cursors_ordre"));
}

TEST(TransparentBitmap, PixelsOfTheTransparentColourLeaveTheCanvasAsItWas)
{
    QPixmap glif(4, 2);
    // The glyph is 4 by 2 pixels: blue in columns 1 and 2, the transparent colour in 0 and 3.
    glif.fill(Qt::magenta);
    {
        QPainter p(&glif);
        p.fillRect(1, 0, 2, 2, Qt::blue);
    }
    struct Cas {
        // False draws the glyph at its own size from the rectangle's top left corner; true
        // stretches it to fill the rectangle.
        bool Estira;
        QRect Rect;
        QList<QPair<QPoint, QColor>> Pixels;
    };
    // Unstretched at (2, 2) the blue falls on columns 3 and 4 of rows 2 and 3, so (5, 3) is
    // transparent and (3, 4) lies below the glyph. Stretched from 4 by 2 to 8 by 4 each pixel
    // doubles and the blue takes columns 2 to 5, so (5, 3) is blue and (6, 2) is not.
    const QList<Cas> casos = {
        {false, QRect(2, 2, 20, 20), {{{2, 2}, Qt::white}, {{3, 2}, Qt::blue}, {{4, 3}, Qt::blue}, {{5, 3}, Qt::white}, {{3, 4}, Qt::white}}},
        {true, QRect(0, 0, 8, 4), {{{1, 1}, Qt::white}, {{2, 0}, Qt::blue}, {{5, 3}, Qt::blue}, {{6, 2}, Qt::white}}},
    };
    for (const Cas& cas : casos) {
        QImage tela(10, 10, QImage::Format_ARGB32);
        tela.fill(Qt::white);
        QPainter pintor(&tela);
        DibuixaBitmapTransparent(pintor, glif, cas.Rect, cas.Estira, QColor(Qt::magenta));
        // The painter is closed before the image is read, so all its drawing is in the pixels.
        pintor.end();
        for (const auto& [punt, color] : cas.Pixels)
            EXPECT_EQ(tela.pixelColor(punt), color) << "stretch " << cas.Estira << " at " << punt.x() << "," << punt.y();
    }
}

TEST_F(GridDrag, ThePointOfSaleButtonsGlyphLeavesOutItsBackground)
{
    QWidget forma;
    forma.setWindowTitle(QStringLiteral("Teclado TPV"));
    forma.resize(200, 90);
    // Enabled half on the left, disabled on the right; the top-left pixel's magenta is the
    // background.
    QPixmap glif(48, 24);
    glif.fill(Qt::magenta);
    {
        QPainter p(&glif);
        // Without a pen the shapes have no outline in another colour, and each pixel is either
        // background or fill.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::darkGreen);
        p.drawPolygon(QPolygon({{2, 12}, {8, 6}, {10, 14}, {20, 2}, {22, 8}, {10, 22}}));
        p.setBrush(Qt::gray);
        p.drawPolygon(QPolygon({{26, 12}, {32, 6}, {34, 14}, {44, 2}, {46, 8}, {34, 22}}));
    }
    auto* boto = new tW20BotoTPV(&forma);
    boto->setGeometry(10, 10, 70, 70);
    boto->setIcon(QIcon(glif));
    // The same two-to-one shape as the whole pixmap, at half its size.
    boto->setIconSize(QSize(24, 12));
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
    const QImage imatge = boto->grab().toImage();
    int magentes = 0;
    int verds = 0;
    for (int y = 0; y < imatge.height(); ++y)
        for (int x = 0; x < imatge.width(); ++x) {
            // Only exact matches count, over the whole button and not just the glyph's area.
            magentes += imatge.pixelColor(x, y) == QColor(Qt::magenta);
            verds += imatge.pixelColor(x, y) == QColor(Qt::darkGreen);
        }
    EXPECT_EQ(magentes, 0);
    // Shows that the glyph was drawn at all; with nothing painted the absence of magenta would
    // prove nothing.
    EXPECT_GT(verds, 0);
    CapturaFinestra(&forma, QStringLiteral("boto_tpv_glif"));
}

}  // namespace
