/*
 * Drives the database grid through real Qt widgets and checks two sides of it: what it shows on
 * screen and what reaches the TXMOV table. A test fills the table, adjusts columns through a
 * per-column override, opens the window, then sends keys, clicks or focus changes and reads the
 * result back by SQL. The order matters, because overrides are meant to be in place before the
 * grid is opened and asks for its columns. The first-page test does its own opening, since the
 * shared helper processes events and would hide the state before the count. A small second fixture
 * covers the read-only query grid without showing a window.
 */
#include "../../../../database/tests/ContextFixture.h"
#include "CapturaFinestres.h"
#include "DBGrid.h"
#include "DbTransactionScope.h"
#include "QueryGrid.h"
#include "GridLook.h"
#include "M72.Defs.Regional.h"
#include "Money.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// A window with one database grid over TXMOV of company 1: M_ID, M_CONCEPTO, M_IMPORTE,
// M_FECHA, M_TEXTO (a mark column) and the calculated "*M_IMPORTE".
class DBGridGui : public ContextEmpresaFixtureP {
protected:
    QWidget finestra;
    // Child of finestra, which deletes it along with itself. A test that deletes the grid earlier
    // must set this back to nullptr.
    tM72DBGrid* grid = nullptr;
    // Overrides keyed by column index. They run after the defaults are set, so they need to name
    // only the properties that differ.
    std::map<int, std::function<void(tM72GridPropietatsCelda&)>> perColumna;

    void PreparaEmpresa() override
    {
        // Typed amounts depend on this format: "1234,50" is read with a decimal comma. The working
        // date set next completes partial dates, so both must stay fixed for the expected values
        // to hold.
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        context->PosaDataUsuari(QDateTime(QDate(2018, 6, 15), QTime(0, 0)));
        finestra.resize(700, 420);
        grid = new tM72DBGrid(&finestra);
        grid->setGeometry(10, 10, 680, 400);
        grid->PosaColor(QColor(80, 120, 200));
        grid->PosaColCount(6);
        grid->OnObtePropietatsDBCelda = [this](tM72DBGrid*, tM72GridPropietatsCelda& p, int c, const QVariantList&,
                                               const QVariantList&) {
            // Both tables are indexed by the column number and must have as many entries as
            // PosaColCount was given, here 6. The leading asterisk marks the calculated column,
            // whose text comes from OnCalculaCamps.
            static const char* const camps[] = {"M_ID", "M_CONCEPTO", "M_IMPORTE", "M_FECHA", "M_TEXTO", "*M_IMPORTE"};
            static const tM72TipusDada tipus[] = {tNumeric, tCaracter, tMoneda, tData, tCaracter, tMoneda};
            p.CampTaula = QString::fromLatin1(camps[c]);
            p.Tipus = tipus[c];
            p.Visible = true;
            // Column 0, the row's M_ID, is the one column closed to editing by default; the Enter
            // test relies on the cursor skipping it.
            p.Editable = c != 0;
            p.Longitud = c == 2 ? 15 : 12;
            if (c == 2)
                p.Decimals = 2;
            if (c == 4)
                p.ValorsColumnaMarca = QStringLiteral("A;B;C;D;E;F;G;H;;");
            // Comes last so that a test's override wins over the values above.
            if (perColumna.count(c))
                perColumna[c](p);
        };
        // Builds the text from the first value passed in, so the row with M_ID 1 shows "x1". With
        // an empty list, value(0) yields an invalid QVariant instead of reading out of range.
        grid->OnCalculaCamps = [](tM72DBGrid*, int, const QVariantList& parValors, QString& parText) {
            parText = QStringLiteral("x") + tM72DBGridModel::TextDeValor(parValors.value(0));
        };
    }

    // Rows are numbered from 1 on each call, so the table has to be emptied before it is filled
    // again. Row 1 gets the amount 3.25, the date 2018-02-02 and the mark B; the remainders keep
    // months within 1 to 12, days within 1 to 28 and marks within A to H.
    void OmpleMoviments(int parFiles)
    {
        DbTransactionScope transaccio(context->ConnexioEmpresa());
        for (int i = 1; i <= parFiles; ++i)
            context->ConnexioEmpresa().ExecSQLPositional(
                QStringLiteral("INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_FECHA,M_TEXTO) VALUES (?,?,?,?,?)"),
                {i, QStringLiteral("Concepto %1").arg(i), QVariant::fromValue(Money::fromString(QString::number(i * 3) + ".25")),
                 QDate(2018, 1 + i % 12, 1 + i % 28), QString(QChar(u'A' + i % 8))});
        transaccio.Commit();
    }

    // Sets table, connection, options and widths before activating, then waits until the window is
    // exposed so that focus, geometry and key events mean something. It returns void because
    // ASSERT_TRUE leaves the function with a plain return; that return ends this helper, not the
    // calling test.
    void Obre(tM72DBGridOpcions parOpcions = {})
    {
        grid->PosaNomTaula(QStringLiteral("TXMOV"));
        grid->PosaConnection(&context->ConnexioEmpresa());
        grid->PosaOpcions(parOpcions);
        grid->AplicaColWidthsiTitols(-1);
        grid->PosaActive(true);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        grid->setFocus();
        QApplication::processEvents();
    }

    QVariant ValorBD(const QString& parSQL) { return Valor(context->ConnexioEmpresa(), parSQL); }

    // The key goes to whichever widget has the focus, which may be the grid or its open editor.
    // Events are processed afterwards so that queued reactions are done before the test checks
    // anything.
    void Tecla(Qt::Key parTecla, const QString& parText = QString())
    {
        QTest::keyClick(QApplication::focusWidget(), parTecla, Qt::NoModifier);
        (void)parText;
        QApplication::processEvents();
    }
    void Escriu(const QString& parText)
    {
        // The focused widget is looked up once, so the whole text goes to it even if the focus
        // moves while typing.
        QTest::keyClicks(QApplication::focusWidget(), parText);
        QApplication::processEvents();
    }
    // Focuses a cell and leaves it with the editor's text.
    void EditaCelda(int parRow, int parCol, const QString& parText)
    {
        grid->Site()->setCurrentIndex(grid->Model().index(parRow, parCol));
        grid->setFocus();
        grid->MostraEditor();
        QApplication::processEvents();
        ASSERT_TRUE(grid->EditorInPlaceVisible());
        // Clearing the old text first makes an empty parText a real edit to nothing, as no key is
        // sent in that case.
        grid->InplaceDBEdit()->selectAll();
        grid->InplaceDBEdit()->del();
        Escriu(parText);
        // Taking the focus away from the editor is what makes the grid accept the text; without it
        // the cell would still be in edit.
        grid->Site()->setFocus();
        QApplication::processEvents();
    }
};

TEST_P(DBGridGui, ShowsColumnsCaptionsMarksAndAFrozenBand)
{
    OmpleMoviments(60);
    perColumna[1] = [](tM72GridPropietatsCelda& p) { p.AmpladaAutomatica = true; };
    Obre(tM72DBGridOpcions({todbGrid_PermetOrdenarColumnes, todbGrid_PermetMoureColumnes}));
    EXPECT_EQ(grid->TitolColumna(5), QStringLiteral("*M_IMPORTE"));
    EXPECT_EQ(grid->Model().CampColumna(5), QStringLiteral("M_IMPORTE"));
    EXPECT_EQ(grid->ObteValorCamp(5, 0), QStringLiteral("x1"));
    // The automatic column takes what the others leave.
    int suma = 0;
    for (int c = 0; c < grid->ColCount(); ++c)
        suma += grid->ColWidths(c);
    // The scroll bar's width counts as taken, so the automatic column fills only what is left
    // beside it.
    EXPECT_EQ(suma + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent), grid->Control()->width());

    // A hidden band keeps no entry per row; a shown one shares the rows and the selection.
    EXPECT_EQ(grid->VistaBanda0()->verticalHeader()->count(), 0);
    grid->PosaFixedCols(1);
    QApplication::processEvents();
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_TRUE(grid->VistaBanda0()->isVisible());
    EXPECT_EQ(grid->VistaBanda0()->verticalHeader()->count(), 60);
    EXPECT_EQ(grid->VistaBanda0()->selectionModel(), grid->Site()->selectionModel());
    EXPECT_FALSE(grid->Site()->isColumnHidden(1));
    EXPECT_TRUE(grid->Site()->isColumnHidden(0));
    EXPECT_EQ(grid->DonaIndexDeIndexVisible(0), 0);
    // The two lookups answer differently for a position that does not exist: ColIndex falls back
    // to 0, DonaIndexDeIndexVisible gives -1.
    EXPECT_EQ(grid->ColIndex(99), 0);
    EXPECT_EQ(grid->DonaIndexDeIndexVisible(99), -1);
    // The list holds field names without the asterisk, so M_IMPORTE appears twice.
    EXPECT_EQ(grid->DonaLlistaColumnes(QStringLiteral(";")),
              QStringLiteral("M_ID;M_CONCEPTO;M_IMPORTE;M_FECHA;M_TEXTO;M_IMPORTE"));

    // A column moved into band 0 freezes; moving every column there freezes none.
    grid->MouColumna(4, 0, 1);
    QApplication::processEvents();
    EXPECT_EQ(grid->FixedCols(), 2);
    EXPECT_EQ(grid->ColIndex(1), 4);

    // A header click sorts by that column; a second reverses it.
    const QRect capcalera = grid->Site()->horizontalHeader()->rect();
    // Computed after the column moves, since they shift the sections. Ten pixels in keeps the
    // click off the section's edge, where a header takes a press as a resize.
    const int x = grid->Site()->horizontalHeader()->sectionViewportPosition(2) + 10;
    QTest::mouseClick(grid->Site()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, capcalera.height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(grid->ColumnesOrdenades(), QStringLiteral("2"));
    QTest::mouseClick(grid->Site()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, capcalera.height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(grid->ColumnesOrdenades(), QStringLiteral("-2"));
    // Descending order puts row 60 first, with 60 * 3 and ".25" giving 180.25.
    EXPECT_EQ(Money::fromVariant(grid->ObteValorDBFilaActiva(2)), Money::fromString(u"180.25"));
    CapturaFinestra(&finestra, QStringLiteral("dbgrid_banda_fixa_ordre_marques"));

    // Band 0 already holds columns 0 and 4. This brings in the rest, and with all six there the
    // grid treats none as frozen and hides the band.
    for (const int c : {0, 1, 2, 3, 5})
        grid->MouColumna(c, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_FALSE(grid->VistaBanda0()->isVisible());
    EXPECT_EQ(grid->VistaBanda0()->verticalHeader()->count(), 0);
}

TEST_P(DBGridGui, CentresTheViewAndKeepsTheBarWhenAllRowsFit)
{
    OmpleMoviments(5);
    Obre();
    QScrollBar* barra = grid->Site()->verticalScrollBar();
    // With five rows there is nothing to scroll, yet the bar stays visible and is merely disabled.
    EXPECT_TRUE(barra->isVisible());
    EXPECT_FALSE(barra->isEnabled());
    CapturaFinestra(&finestra, QStringLiteral("dbgrid_poques_files"));

    OmpleMoviments(0);
    context->ConnexioEmpresa().ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
    OmpleMoviments(200);
    grid->Refresh();
    // Thirty rows on screen.
    grid->SetDefaultRowHeight(10);
    int alcada = grid->height();
    // Changes the height pixel by pixel until exactly 30 rows fit, as the frame and header heights
    // depend on the style. The bounds of 50 and 1000 end the loop if 30 is never reached, and the
    // assertion after it then stops the test.
    while (grid->VisibleRowCount() != 30 && alcada > 50 && alcada < 1000) {
        alcada += grid->VisibleRowCount() > 30 ? -1 : 1;
        grid->resize(grid->width(), alcada);
        QApplication::processEvents();
    }
    ASSERT_EQ(grid->VisibleRowCount(), 30);
    EXPECT_TRUE(barra->isEnabled());
    // Both cases start with the bar at 0 and lie either side of the turning point for 30 visible
    // rows. Row 20 leaves the top at 0; row 21 moves the top to 20, so the focused row becomes the
    // second on screen.
    grid->PosaRow(20);
    barra->setValue(0);
    grid->CentraView();
    EXPECT_EQ(grid->TopRow(), 0);
    grid->PosaRow(21);
    barra->setValue(0);
    grid->CentraView();
    EXPECT_EQ(grid->TopRow(), 20);
    // Scrolling keeps the focused row on screen.
    barra->setValue(100);
    QApplication::processEvents();
    EXPECT_EQ(grid->Row(), 100);
}

// The screen comes before the count: a table of more rows than a page shows its first page
// at once, the count runs after the paint and the scroll range follows it without moving the
// focus; a key that moves goes by the whole count even before it came.
TEST_P(DBGridGui, PaintsTheFirstPageBeforeTheRowsAreCounted)
{
    OmpleMoviments(250);
    // The window is exposed while the grid is still closed, so its initial painting is over before
    // the filter below starts counting.
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    tM72DBGridModel& model = grid->Model();
    ASSERT_EQ(model.FilesPerPagina(), 40);
    // Whether the rows were counted when the rows first reached the screen.
    struct PrimerPintat : QObject {
        tM72DBGridModel* Model = nullptr;
        int Pintats = 0;
        // Starts as true so that the check further down also fails if no paint event ever arrives.
        bool CompteAlPrimer = true;
        bool eventFilter(QObject*, QEvent* parEvent) override
        {
            if (parEvent->type() == QEvent::Paint && Pintats++ == 0)
                CompteAlPrimer = Model->CompteExacte();
            // Returning false lets the paint event go on to the viewport; the filter only watches.
            return false;
        }
    } pintat;
    pintat.Model = &model;
    grid->Site()->viewport()->installEventFilter(&pintat);
    grid->PosaNomTaula(QStringLiteral("TXMOV"));
    grid->PosaConnection(&context->ConnexioEmpresa());
    grid->AplicaColWidthsiTitols(-1);
    // Nothing from here to the first CompteExacte check may process events, or the pending count
    // could run and the uncounted state would be gone.
    grid->PosaActive(true);
    QScrollBar* barra = grid->Site()->verticalScrollBar();
    const int filesPantalla = grid->VisibleRowCount();
    ASSERT_GT(filesPantalla, 5);
    // Fewer visible rows than the page's 40 means one page read fills the screen, which the
    // LecturesPagina check expects.
    ASSERT_LT(filesPantalla, 40);
    // Not counted yet: the first page is there and the focus is on its first row.
    ASSERT_FALSE(model.CompteExacte());
    EXPECT_EQ(model.rowCount(), 40);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(model.Text(39, 1), QStringLiteral("Concepto 40"));
    EXPECT_EQ(model.LecturesPagina(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.CompteExacte(); }));
    EXPECT_GE(pintat.Pintats, 1);
    EXPECT_FALSE(pintat.CompteAlPrimer);
    EXPECT_EQ(model.rowCount(), 250);
    // The range is waited for separately because it may follow the count later. The bar's top
    // value is the row count less the visible rows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return barra->maximum() == 250 - filesPantalla; }));
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->ObteValorDBFilaActiva(1).toString(), QStringLiteral("Concepto 1"));
    CapturaFinestra(&finestra, QStringLiteral("dbgrid_primera_pagina_comptada"));

    // Opened again, Ctrl+End goes to the last of the 250 rows before the count came.
    grid->PosaActive(false);
    grid->PosaActive(true);
    ASSERT_FALSE(model.CompteExacte());
    EXPECT_EQ(model.rowCount(), 40);
    QKeyEvent fi(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    // sendEvent calls the handler directly and does not process queued events, so an exact count
    // right after it was forced by the key and not by the deferred count.
    QApplication::sendEvent(grid->Site(), &fi);
    EXPECT_TRUE(model.CompteExacte());
    EXPECT_EQ(grid->Row(), 249);
    EXPECT_EQ(grid->ObteValorDBFilaActiva(1).toString(), QStringLiteral("Concepto 250"));
    QApplication::processEvents();
    EXPECT_EQ(barra->value(), 250 - filesPantalla);

    // Rows that one page holds whole need no count; fewer rows after a refresh leave the end.
    model.PosaFilesPerPagina(300);
    grid->PosaActive(false);
    grid->PosaActive(true);
    EXPECT_TRUE(model.CompteExacte());
    EXPECT_EQ(model.rowCount(), 250);
    model.PosaFilesPerPagina(40);
    context->ConnexioEmpresa().ExecSQL(QStringLiteral("DELETE FROM TXMOV WHERE M_ID > 200"));
    grid->PosaRow(10);
    grid->Refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.CompteExacte(); }));
    EXPECT_EQ(model.rowCount(), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barra->maximum() == 200 - filesPantalla; }));
    EXPECT_EQ(grid->Row(), 10);
    EXPECT_EQ(model.Text(199, 1), QStringLiteral("Concepto 200"));

    // Under another condition the rows are the new ones at once, never the old ones' count.
    grid->PosaRow(2);
    // Five rows fit in a page of 40, so the count is exact without waiting. The focus on row 2
    // still exists among them and shows the third row.
    model.Consulta().FiltreAfegit = QStringLiteral("(M_ID <= 5)");
    grid->Refresh();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_TRUE(model.CompteExacte());
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->ObteValorDBFilaActiva(1).toString(), QStringLiteral("Concepto 3"));
}

TEST_P(DBGridGui, TypingEditsTheCellAndWritesItBack)
{
    OmpleMoviments(3);
    Obre();
    grid->Site()->setCurrentIndex(grid->Model().index(0, 1));
    grid->setFocus();
    // A printable key opens the editor holding just that character, while the space bar further
    // down opens it with the cell's text kept.
    Tecla(Qt::Key_5);
    ASSERT_TRUE(grid->EditorInPlaceVisible());
    EXPECT_EQ(grid->InplaceDBEdit()->text(), QStringLiteral("5"));
    CapturaFinestra(&finestra, QStringLiteral("dbgrid_editor"));
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(grid->EditorInPlaceVisible());
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=1")).toString(), QStringLiteral("5"));

    grid->Site()->setCurrentIndex(grid->Model().index(1, 1));
    Tecla(Qt::Key_Space);
    ASSERT_TRUE(grid->EditorInPlaceVisible());
    EXPECT_EQ(grid->InplaceDBEdit()->text(), QStringLiteral("Concepto 2"));
    grid->setFocus();
    QApplication::processEvents();

    EditaCelda(0, 2, QStringLiteral("1234,50"));
    EXPECT_EQ(Money::fromVariant(ValorBD(QStringLiteral("SELECT M_IMPORTE FROM TXMOV WHERE M_ID=1"))),
              Money::fromString(u"1234.5"));
    // Row 2 held 2018-03-03. The lone "3" is taken as a day, and the month and year come from the
    // working date 2018-06-15, not from the old value, giving 2018-06-03.
    EditaCelda(1, 3, QStringLiteral("3"));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_FECHA FROM TXMOV WHERE M_ID=2")).toDate(), QDate(2018, 6, 3));
    // Clearing an amount stores NULL, not zero.
    EditaCelda(2, 2, QString());
    EXPECT_TRUE(ValorBD(QStringLiteral("SELECT M_IMPORTE FROM TXMOV WHERE M_ID=3")).isNull());
}

TEST_P(DBGridGui, EnterAdvancesToEditableCellsAndStopsAtTheLast)
{
    OmpleMoviments(2);
    // With column 5 closed as well as column 0, Enter from row 0, column 4 has to pass over both
    // and lands on row 1, column 1. On the last row no editable cell follows, so the cursor stays
    // put.
    perColumna[5] = [](tM72GridPropietatsCelda& p) { p.Editable = false; };
    Obre();
    grid->Site()->setCurrentIndex(grid->Model().index(0, 4));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    grid->Site()->setCurrentIndex(grid->Model().index(1, 4));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 4);
}

TEST_P(DBGridGui, WholeRowModeNeverEdits)
{
    OmpleMoviments(3);
    Obre(tM72DBGridOpcions({todbGrid_CursorLineaEntera}));
    const QRect celda = grid->Site()->visualRect(grid->Model().index(1, 1));
    QTest::mouseClick(grid->Site()->viewport(), Qt::LeftButton, {}, celda.center());
    // The second click falls on the cell that is already current, a gesture that must not open the
    // editor in this mode either.
    QTest::mouseClick(grid->Site()->viewport(), Qt::LeftButton, {}, celda.center());
    Tecla(Qt::Key_7);
    EXPECT_FALSE(grid->EditorInPlaceVisible());
    // Select all and delete.
    grid->SeleccionaTot();
    EXPECT_EQ(grid->FilesSeleccionades().size(), 3);
    grid->EsborraFilesSeleccionades();
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT COUNT(*) FROM TXMOV")).toInt(), 0);
    EXPECT_EQ(grid->Model().RowCount(), 0);
}

TEST_P(DBGridGui, ADelayedPostIsWrittenOnLeavingTheRowAndOnClosing)
{
    OmpleMoviments(3);
    Obre(tM72DBGridOpcions({todbGrid_PostRetardat}));
    EditaCelda(0, 1, QStringLiteral("primer"));
    // Leaving the editor is not leaving the row, so the new text is held in the grid and the table
    // still has the old one.
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=1")).toString(), QStringLiteral("Concepto 1"));
    grid->Site()->setCurrentIndex(grid->Model().index(1, 1));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=1")).toString(), QStringLiteral("primer"));
    EditaCelda(1, 1, QStringLiteral("segon"));
    // Destroying the grid has to write the pending edit of row 1, so the connection must still be
    // open here. Deleting the widget also removes it from finestra, which therefore will not
    // delete it again.
    delete grid;
    grid = nullptr;
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=2")).toString(), QStringLiteral("segon"));
}

TEST_P(DBGridGui, ADatabaseErrorIsShownAndTheEditorStays)
{
    OmpleMoviments(2);
    // Raised above the 60 characters typed below, which the default length of 12 would not cover.
    perColumna[1] = [](tM72GridPropietatsCelda& p) { p.Longitud = 80; };
    Obre();
    QString text;
    QString titol;
    // Set up before the edit, because the message box opens inside EditaCelda when the focus
    // leaves the editor. If another kind of window came up, text would stay empty and the check
    // after the edit would fail.
    ResponModal([&](QWidget* parModal) {
        auto* caixa = qobject_cast<QMessageBox*>(parModal);
        ASSERT_NE(caixa, nullptr);
        text = caixa->text();
        titol = caixa->windowTitle();
        EXPECT_EQ(caixa->icon(), QMessageBox::Warning);
        caixa->accept();
    });
    EditaCelda(0, 1, QString(60, u'x'));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(grid->EditorInPlaceVisible());
    // The refused text reaches neither the grid's value nor the table; it remains only in the open
    // editor.
    EXPECT_EQ(grid->ObteValorDBFilaActiva(1).toString(), QStringLiteral("Concepto 1"));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=1")).toString(), QStringLiteral("Concepto 1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DBGridGui, TAXORA_ENGINES);

}  // namespace

namespace {

class QueryGridGui : public ContextEmpresaFixtureP {};

TEST_P(QueryGridGui, ReadsEveryRowAndKeepsTheSortTextOnly)
{
    DbConnection& c = context->ConnexioEmpresa();
    // Inserted out of order, so that finding c3 first can be credited to the query's ORDER BY.
    for (const int i : {3, 1, 2})
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TXMOV (M_ID,M_CONCEPTO) VALUES (?,?)"), {i, QStringLiteral("c%1").arg(i)});
    QWidget finestra;
    // Declared after its parent so that it is destroyed first and detaches itself; the other way
    // round, the parent would try to delete an object on the stack.
    tM72DGrid grid(&finestra);
    grid.Query().Connection = &c;
    grid.Query().SQL = QStringLiteral("SELECT M_ID, M_CONCEPTO FROM TXMOV ORDER BY M_CONCEPTO DESC");
    grid.PosaActive(true);
    ASSERT_EQ(grid.Query().rowCount(), 3);
    // Read as a sort, this text would order by column 1 ascending and put c1 first. The grid
    // returns the text unchanged and the rows keep the query's own order. The column list is text
    // because a number could not carry the minus of "-0".
    grid.PosaColumnesOrdenades(QStringLiteral("1,-0"));
    EXPECT_EQ(grid.ColumnesOrdenades(), QStringLiteral("1,-0"));
    EXPECT_EQ(grid.Query().data(grid.Query().index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("c3"));
    EXPECT_EQ(grid.Query().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("M_CONCEPTO"));
}

INSTANTIATE_TEST_SUITE_P(Engines, QueryGridGui, TAXORA_ENGINES);

}  // namespace
