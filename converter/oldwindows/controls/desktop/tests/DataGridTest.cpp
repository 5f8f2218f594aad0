// The old data grid after the converter's start-up, on a company's customers table (python3-dbf):
// the rows it shows around the current record, the keys at the row's ends, appending, frozen
// columns, filters, cell editing (letters in numbers, dates, refused values, a check that
// raises, global editing), ordering by titles, the titles' pictures and shortened captions, the
// search highlight, the pop-up menu and the record bar; and the window's table controller
// ending the grid's search when the window's tables close.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "FieldDictionary.h"
#include "FormTranslation.h"
#include "M61CTTAU.h"
#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61TAULA.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "QuestionTranslation.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Global because the hook is a plain function without an object to count in. SetUp zeroes it, and
// tests zero it again before a step whose warnings they count.
int gAvisosGrid = 0;
void ComptaAvisGrid(int)
{
    ++gAvisosGrid;
}

// What the column search window shows the grid (its window is another unit's): an active column.
class TCercaColumnaProva : public IM61FinestraCercaGrid {
public:
    // -1 stands for no active search; the grid puts it back through PosaColumnaActiva when a
    // search ends.
    int Columna = -1;
    bool Substitucio = false;
    int TaulesTancades = 0;
    QList<bool> Continuacions;
    int ColumnaActiva() const override { return Columna; }
    void PosaColumnaActiva(int parColumna) override { Columna = parColumna; }
    bool ModeSubstitucio() const override { return Substitucio; }
    bool Ocupat() const override { return false; }
    // Keeps the directions in order, true for forward (Down) and false for backward (Up).
    void ContinuaCerca(bool parEndavant) override { Continuacions << parEndavant; }
    void TancaTaulaCopia() override { ++TaulesTancades; }
};

// Each test gets a fresh file of eight customers in slot 2, opened through a table controller, and
// a shown window with a five-column grid over it. Tests act through keys and clicks, then compare
// the grid's state with the table's current record, which Camp reads. The column order set in
// SetUp gives the indexes 0 to 4 that the tests use for code, name, zone, amount and date.
class OldDataGrid : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        // The hook is shared by the whole program, so the previous one is kept for TearDown to put
        // back.
        avisAnterior_ = PosaGanxoAvisSonor(ComptaAvisGrid);
        gAvisosGrid = 0;
        TM61GLOB& glob = *M61GLOB;
        glob.CodiEmpresa = QStringLiteral("01");
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../oldwindows/controls/tests/fixtures/make_grid_clients.py"),
                                     CamiLocal(QStringLiteral("C:\\VELTR\\")), QStringLiteral("TXCLI01.DBF")}),
                  0);
        // The same slot number is used when a test reopens the table and when it sets the access
        // to fields.
        M61DefFitx& definicio = glob.Fitxers[2];
        definicio.Nom = QStringLiteral("TXCLI");
        // Two index keys in one string, parted by a null character that is added as a QChar. The
        // first is the index TAG1, by code; the second is TAG2, by zone and then code.
        definicio.Claus = QStringLiteral("C_CODIGO") + QChar(0) + QStringLiteral("C_ZONA+C_CODIGO");
        definicio.Camps = std::make_unique<TCampoDefs>();
        definicio.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, quint8(TM61TipusEdit::tCaracter), 1);
        definicio.Camps->Afegeix(QStringLiteral("C_NOMBRE"), 30, 0, quint8(TM61TipusEdit::tCaracter), 2);
        definicio.Camps->Afegeix(QStringLiteral("C_ZONA"), 2, 0, quint8(TM61TipusEdit::tCaracter), 2);
        definicio.Camps->Afegeix(QStringLiteral("C_IMPORTE"), 12, 2, quint8(TM61TipusEdit::tMoneda_o_Null), 2);
        definicio.Camps->Afegeix(QStringLiteral("C_ALTA"), 8, 0, quint8(TM61TipusEdit::tData), 2);
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01.DBF"), true, definicio, glob.CarpetaEmpresa, false));

        formulari_ = std::make_unique<QWidget>();
        formulari_->setObjectName(QStringLiteral("TFMANTCLI"));
        formulari_->resize(640, 300);
        controlador_ = new M61CtrlTaules(formulari_.get());
        taula_.Name = QStringLiteral("TXCLI");
        taula_.Tag = 1;
        // The controller holds a pointer to the fixture's table and opens it itself, so that the
        // same controller can later close it and end the grid's search.
        controlador_->Taules << &taula_;
        controlador_->ObreTaulesFormulari();
        ASSERT_TRUE(taula_.Active());
        font_ = new TM61DataSource(formulari_.get());
        font_->PosaDataSet(&taula_);
        grid_ = new TM61DBGrid(formulari_.get());
        grid_->setObjectName(QStringLiteral("GridClients"));
        grid_->setGeometry(8, 8, 600, 200);
        grid_->Columns().Add(QStringLiteral("C_CODIGO"), QStringLiteral("Código"), 60);
        grid_->Columns().Add(QStringLiteral("C_NOMBRE"), QStringLiteral("Nombre"), 200);
        grid_->Columns().Add(QStringLiteral("C_ZONA"), QStringLiteral("Zona"), 50);
        TM61Column& importe = grid_->Columns().Add(QStringLiteral("C_IMPORTE"), QStringLiteral("Importe"), 110);
        importe.Alignment = Qt::AlignRight;
        // Three sections parted by semicolons. The first gives 80 as "80,00" and 1234.5 as
        // "1.234,50"; the last one is for zero, where a lone # leaves the cell empty.
        importe.DisplayFormat = QStringLiteral("###,###,###,###0.00;;#");
        grid_->Columns().Add(QStringLiteral("C_ALTA"), QStringLiteral("Alta"), 90);
        // Ties the zone column's title to the second index, whose key starts with that field.
        grid_->Tag2Camp = QStringLiteral("C_ZONA");
        grid_->PosaDataSource(font_);
        formulari_->show();
        // Row counts, focus and painting depend on a window that is really on screen, so the setup
        // waits for it and stops if it never comes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(formulari_.get()));
        grid_->setFocus();
        QApplication::processEvents();
    }
    // The window takes the grid, the source and the controller with it before the table closes, so
    // none of them reacts to the closing. The sound hook is restored after that.
    void TearDown() override
    {
        grid_ = nullptr;
        formulari_.reset();
        TancaTaula(taula_);
        PosaGanxoAvisSonor(avisAnterior_);
        StartedFramework::TearDown();
    }
    // Reads the table's current record, not a grid row, so it shows where the table stands as well
    // as what it stores.
    QString Camp(const char* parNom) { return taula_.FieldByName(QString::fromLatin1(parNom)).AsString(); }
    void Tecla(int parTecla, Qt::KeyboardModifiers parMods = Qt::NoModifier)
    {
        // Keys go to whatever has the focus: an open cell editor gets them before the grid does,
        // as with a real keyboard. The grid is the fallback when nothing is focused.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid_, Qt::Key(parTecla), parMods);
        QApplication::processEvents();
    }

    TM61Taula taula_;
    std::unique_ptr<QWidget> formulari_;
    M61CtrlTaules* controlador_ = nullptr;
    TM61DataSource* font_ = nullptr;
    TM61DBGrid* grid_ = nullptr;
    tM72GanxoAvisSonor avisAnterior_ = nullptr;
};

TEST_F(OldDataGrid, ShowsTheRowsAroundTheCurrentRecordAndFollowsItsMoves)
{
    // All eight customers fit at this height, so grid rows and records run in step: row 0 is
    // record 1.
    EXPECT_EQ(grid_->FilesMostrades(), 8);
    EXPECT_EQ(grid_->FilaActiva(), 0);
    EXPECT_EQ(grid_->TextCella(0, 1), QStringLiteral("Mariana Ruiz"));
    EXPECT_EQ(grid_->TextCella(0, 3), QStringLiteral("80,00"));
    EXPECT_EQ(grid_->TextCella(4, 3), QString());  // zero shows nothing with this format
    EXPECT_EQ(grid_->TextCella(6, 3), QStringLiteral("1.234,50"));
    EXPECT_EQ(grid_->TextCella(2, 4), QStringLiteral("31/12/2019"));
    // The record bar: backward buttons disabled at the first record.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000002"));
    EXPECT_EQ(grid_->FilaActiva(), 1);
    // The table is moved directly, not through the grid; the grid has to follow by itself once
    // events are processed.
    taula_.Last();
    QApplication::processEvents();
    EXPECT_EQ(grid_->FilaActiva(), 7);
    // Rows count from 0 and records from 1, so the last row, 7, holds record 8.
    EXPECT_EQ(grid_->RegistreFila(7), 8);
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_clientes"));
    // Visual styles are switched on for one picture only and off again, so that the following
    // steps run in the plain style.
    PosaEstilVisualActiu(true);
    formulari_->repaint();
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_clientes_temas"));
    PosaEstilVisualActiu(false);

    // A grid shorter than the table shows only the rows that fit, the current one among them.
    grid_->resize(600, 90);
    QApplication::processEvents();
    const int visibles = grid_->FilesVisibles();
    // The rest of the test means something only if some rows do not fit, so it stops here
    // otherwise.
    ASSERT_LT(visibles, 8);
    EXPECT_EQ(grid_->FilesMostrades(), visibles);
    // Coming from the last record, the current one stays on the bottom visible row.
    EXPECT_EQ(grid_->FilaActiva(), visibles - 1);
    EXPECT_EQ(grid_->RegistreFila(visibles - 1), 8);
    QTest::mouseClick(grid_->BarraRegistres->bs_Pri, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));
    EXPECT_EQ(grid_->FilaActiva(), 0);
    EXPECT_FALSE(grid_->BarraRegistres->bs_RegAnt->isEnabled());
    EXPECT_TRUE(grid_->BarraRegistres->bs_RegSeg->isEnabled());
    QTest::mouseClick(grid_->BarraRegistres->bs_PagSeg, Qt::LeftButton);
    QApplication::processEvents();
    // A page forward from record 1 lands on the record numbered like the visible rows: with 4
    // visible rows it goes to record 4, three further on, not to 5.
    EXPECT_EQ(DonaRecNo(taula_), visibles);
}

TEST_F(OldDataGrid, KeysAtTheRowsEndsWarnMoveOnOrAppend)
{
    // Left in column 0: the warning, and the cursor stays.
    Tecla(Qt::Key_Left);
    EXPECT_EQ(gAvisosGrid, 1);
    EXPECT_EQ(grid_->SelectedIndex(), 0);
    // Tab from the last column: column 0 of the next record.
    grid_->PosaSelectedIndex(4);
    // Right in the last column warns just as Left does in the first, while Tab from the same cell
    // goes on to the next record.
    Tecla(Qt::Key_Right);
    EXPECT_EQ(gAvisosGrid, 2);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(grid_->SelectedIndex(), 0);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000002"));
    // Shift+Tab in column 0: the last column of the previous record.
    grid_->AutoRetro = TAutoPos::apContinuaAlFinal;
    Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid_->SelectedIndex(), 4);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));

    // Down on the last row: the warning with reModif, a new row with reAlta.
    taula_.Last();
    grid_->Rectificacio = TRectificacio::reModif;
    // Zeroed so that the next check counts the warning of this Down alone.
    gAvisosGrid = 0;
    Tecla(Qt::Key_Down);
    EXPECT_EQ(gAvisosGrid, 1);
    EXPECT_EQ(taula_.State(), TDataSetState::dsBrowse);
    grid_->Rectificacio = TRectificacio::reAlta;
    int insercions = 0;
    // Returning true lets the new row go ahead. The counter is captured by reference, so the
    // function must not be called once the test body has ended.
    grid_->OnInserta = [&](TM61DBGrid*) {
        ++insercions;
        return true;
    };
    Tecla(Qt::Key_Down);
    EXPECT_EQ(taula_.State(), TDataSetState::dsInsert);
    EXPECT_EQ(insercions, 1);
    EXPECT_EQ(grid_->SelectedIndex(), 0);
    // The new row below the others (the oldest gives way when the grid is full).
    EXPECT_EQ(grid_->FilesMostrades(), std::min(9, grid_->FilesVisibles()));
    // The new row has no record number until it is stored, and -1 says so.
    EXPECT_EQ(grid_->RegistreFila(grid_->FilaActiva()), -1);
    // Drops the pending row so that TearDown closes a table that is not being inserted into.
    taula_.Cancel();
}

TEST_F(OldDataGrid, FrozenColumnsUnfreezeWhereTheCursorGoesAndFreezeAgainPastThem)
{
    // SetFixedCols states the wish, and ColumnesFixesActuals what holds now: the smaller of the
    // wish and the cursor's column. With 2 asked for, the cursor in column 1 leaves 1 frozen, in
    // column 0 none, and in column 3 both again.
    grid_->SetFixedCols(2);
    EXPECT_EQ(grid_->ColumnesFixesActuals, 2);
    EXPECT_TRUE(grid_->CanviFixes);
    grid_->PosaSelectedIndex(1);
    EXPECT_EQ(grid_->ColumnesFixesActuals, 1);
    grid_->PosaSelectedIndex(0);
    EXPECT_EQ(grid_->ColumnesFixesActuals, 0);
    grid_->PosaSelectedIndex(3);
    EXPECT_EQ(grid_->ColumnesFixesActuals, 2);
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_columnas_fijas"));
    // Asked for while the table is closed, the frozen columns come when it opens again.
    taula_.Close();
    grid_->SetFixedCols(3);
    // The wish for 3 waits while the table is closed, so the former 2 still shows. The cursor is
    // in column 3, so all three can freeze after the reopening.
    EXPECT_EQ(grid_->ColumnesFixesActuals, 2);
    ObreTaula(taula_, 2);
    QApplication::processEvents();
    EXPECT_EQ(grid_->ColumnesFixesActuals, 3);

    // The last column widens to fill the width, and then stays as it is.
    grid_->AjustaUltimaColumna();
    int suma = 0;
    // A column takes its width plus one pixel. With the widths of SetUp the first four use
    // 60+200+50+110+4 = 424, and the last column gets what remains of the viewport.
    for (int c = 0; c < 4; ++c)
        suma += grid_->Columns()[c].Width + 1;
    EXPECT_EQ(grid_->Columns()[4].Width, grid_->viewport()->width() - suma);
    const int amplada = grid_->Columns()[4].Width;
    // A second call must change nothing, or the column would drift with repeated adjustments.
    grid_->AjustaUltimaColumna();
    EXPECT_EQ(grid_->Columns()[4].Width, amplada);
}

TEST_F(OldDataGrid, FiltersOnAndOffWithTheirMark)
{
    auto* filtrat = new QLabel(QStringLiteral("Filtrado"), formulari_.get());
    // PosaFiltreGrid is not handed these labels; their object names and their place in the grid's
    // window are what tie them to it, so the names must match exactly.
    filtrat->setObjectName(QStringLiteral("DBGRIDFILTRADO"));
    auto* imatge = new QLabel(filtrat);
    imatge->setObjectName(QStringLiteral("ImatgeFiltratEdGlo"));
    auto* gris = new QLabel(filtrat);
    gris->setObjectName(QStringLiteral("ImatgeFiltratEdGloGRIS"));
    filtrat->show();
    // Two conditions are joined into one filter, the second argument first, both in parentheses.
    // The table holds a normalised text, so the expected one goes through NormalitzaFiltre before
    // comparing.
    PosaFiltreGrid(grid_, taula_, QStringLiteral("C_ZONA='A'"), QStringLiteral("C_IMPORTE>100"));
    EXPECT_TRUE(taula_.Filtered());
    EXPECT_EQ(taula_.Filter(), NormalitzaFiltre(QStringLiteral("(C_IMPORTE>100) and (C_ZONA='A')")));
    EXPECT_FALSE(taula_.NumeracioSequencial);
    EXPECT_TRUE(filtrat->isVisible());
    // isVisibleTo asks about the picture's own state inside the label, apart from whether the
    // window is on screen.
    EXPECT_TRUE(imatge->isVisibleTo(filtrat));
    EXPECT_FALSE(gris->isVisibleTo(filtrat));
    EXPECT_EQ(grid_->FilesMostrades(), 2);  // María López and Número Uno
    EXPECT_EQ(grid_->TextCella(1, 1), QStringLiteral("Número Uno"));

    // A bar shown only while the table is filtered.
    grid_->BarraNomesFiltrat = true;
    taula_.First();
    QApplication::processEvents();
    EXPECT_TRUE(grid_->BarraRegistres->isVisible());
    // With both conditions empty the filter is taken off: the mark and the bar hide, and the eight
    // rows return.
    PosaFiltreGrid(grid_, taula_, QString(), QString());
    QApplication::processEvents();
    EXPECT_FALSE(grid_->BarraRegistres->isVisible());
    EXPECT_FALSE(taula_.Filtered());
    EXPECT_TRUE(taula_.Filter().isEmpty());
    EXPECT_TRUE(taula_.NumeracioSequencial);
    EXPECT_FALSE(filtrat->isVisible());
    EXPECT_EQ(grid_->FilesMostrades(), 8);
}

TEST_F(OldDataGrid, CellEditingLettersInNumbersDatesAndRefusedValues)
{
    // The editing steps below need a mode that allows changes to existing records.
    grid_->Rectificacio = TRectificacio::reModif;
    // A letter in a numeric cell opens an empty editor; a digit opens it holding the digit.
    grid_->PosaSelectedIndex(3);
    QTest::keyClicks(grid_, QStringLiteral("a"));
    ASSERT_NE(grid_->EditorCellaActual, nullptr);
    // EditorCellaActual points to one of two editors, the numeric one for amounts or the text one
    // for names and dates; which one is in use depends on the column.
    EXPECT_EQ(grid_->EditorCellaActual, grid_->EditorCellaNumeric);
    EXPECT_TRUE(grid_->EditorCellaActual->isVisible());
    EXPECT_EQ(grid_->EditorCellaActual->text(), QString());
    EXPECT_EQ(grid_->EditorCellaActual->Decimals(), 2);  // money in euros
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_editor_numerico"));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(grid_->EditorCellaActual->isVisible());
    // The field's text is the stored form with a point, "80.00", while the cell shows "80,00".
    EXPECT_EQ(Camp("C_IMPORTE"), QStringLiteral("80.00"));

    // "5" in a date is the 5th of this month.
    grid_->AutoPos = TAutoPos::apNo;
    grid_->PosaSelectedIndex(4);
    QTest::keyClicks(grid_, QStringLiteral("5"));
    ASSERT_TRUE(grid_->EditorCellaActual->isVisible());
    EXPECT_EQ(grid_->EditorCellaActual, grid_->EditorCellaTexte);
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(grid_->EditorCellaTexte->isVisible());
    const QDate avui = QDate::currentDate();
    EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_ALTA")).AsDate(), QDate(avui.year(), avui.month(), 5));

    // 31/12/30 is 2030, 31/12/81 1981.
    struct Cas {
        const char* Text;
        QDate Data;
    };
    // Two-digit years split between centuries somewhere between 30 and 81. Insert opens the editor
    // on the stored date and setText replaces it whole, so the first case leaves nothing behind
    // for the second.
    for (const Cas& cas : {Cas{"31/12/30", QDate(2030, 12, 31)}, Cas{"31/12/81", QDate(1981, 12, 31)}}) {
        Tecla(Qt::Key_Insert);
        ASSERT_TRUE(grid_->EditorCellaTexte->isVisible());
        grid_->EditorCellaTexte->setText(QString::fromLatin1(cas.Text));
        Tecla(Qt::Key_Return);
        EXPECT_EQ(taula_.FieldByName(QStringLiteral("C_ALTA")).AsDate(), cas.Data) << cas.Text;
    }

    // A refused value keeps the editor and the record.
    grid_->PosaSelectedIndex(1);
    // The text comes by reference, so a check could also change it; this one refuses whatever
    // starts with X and accepts the rest.
    grid_->OnValida = [](const QString&, QString& parText) { return !parText.startsWith(u'X'); };
    QTest::keyClicks(grid_, QStringLiteral("X"));
    ASSERT_TRUE(grid_->EditorCellaTexte->isVisible());
    gAvisosGrid = 0;
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(grid_->EditorCellaTexte->isVisible());
    EXPECT_EQ(gAvisosGrid, 1);
    // Ending the edit from code answers false as long as the value is refused, so callers must
    // look at the result before moving on. The Down that follows shows that the keyboard is held
    // back too.
    EXPECT_FALSE(grid_->AcabaEdicio());
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));
    EXPECT_EQ(Camp("C_NOMBRE"), QStringLiteral("Mariana Ruiz"));
    // A click on another row does not move either.
    const QRect fila3 = grid_->RectCella(1, 3);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, fila3.center());
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));

    // A check that raises refuses the value too (it used to count as accepted).
    grid_->OnValida = [](const QString&, QString&) -> bool { throw EM72Error(QStringLiteral("fallo al validar")); };
    EXPECT_FALSE(grid_->AcabaEdicio());
    EXPECT_TRUE(grid_->EditorCellaTexte->isVisible());
    EXPECT_EQ(Camp("C_NOMBRE"), QStringLiteral("Mariana Ruiz"));
    // The exception must stop inside the grid on the keyboard path as well: the editor stays open
    // and neither record nor value changes.
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(grid_->EditorCellaTexte->isVisible());
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));
    EXPECT_EQ(Camp("C_NOMBRE"), QStringLiteral("Mariana Ruiz"));

    // With no check set the pending edit can end, and the new text reaches the table's field.
    grid_->OnValida = nullptr;
    grid_->EditorCellaTexte->setText(QStringLiteral("Mariana Ruiz Soler"));
    EXPECT_TRUE(grid_->AcabaEdicio());
    EXPECT_EQ(Camp("C_NOMBRE"), QStringLiteral("Mariana Ruiz Soler"));

    // Insert opens the editor on the stored text with the caret at its start; Backspace there
    // leaves the cell, and with Backspace positioning moves to the previous column.
    grid_->AutoPos = TAutoPos::apEsParaAlFinal;
    // Backspace at the caret's start uses the backward setting: the cursor goes from column 1 to 0
    // and the text stays as it was, since there is nothing to its left to erase.
    grid_->AutoRetro = TAutoPos::apEsParaAlFinal;
    Tecla(Qt::Key_Insert);
    ASSERT_TRUE(grid_->EditorCellaTexte->isVisible());
    EXPECT_EQ(grid_->EditorCellaTexte->text(), QStringLiteral("Mariana Ruiz Soler"));
    EXPECT_EQ(grid_->EditorCellaTexte->cursorPosition(), 0);
    Tecla(Qt::Key_Backspace);
    EXPECT_FALSE(grid_->EditorCellaTexte->isVisible());
    EXPECT_EQ(grid_->SelectedIndex(), 0);
    EXPECT_EQ(Camp("C_NOMBRE"), QStringLiteral("Mariana Ruiz Soler"));
}

TEST_F(OldDataGrid, GlobalEditingTakesOnlyFieldsTheDictionaryAllows)
{
    grid_->EsEdiGlo = true;
    grid_->Rectificacio = TRectificacio::reModif;
    // Grants access to two of the five fields; the code and the zone get none here, and so refuse
    // editing below.
    PosaAccesCamp(2, QStringLiteral("C_NOMBRE"), 2);
    PosaAccesCamp(2, QStringLiteral("C_IMPORTE"), 2);
    // The permission routine of the amount refuses the customers of zone B.
    M61GLOB->Fitxers[2].Camps->DonaCamp(QStringLiteral("C_IMPORTE")).OnActiva = [](const QString&, TM61Taula* parTaula) {
        return parTaula->FieldByName(QStringLiteral("C_ZONA")).AsString() != QLatin1String("B");
    };
    struct Cas {
        int Columna;
        bool Edita;
    };
    // Columns 0 and 2 fail for lack of access, while column 3 has access but is refused by the
    // permission routine, since the first customer is in zone B. Typing a digit, PreValidaColumna
    // and Insert must agree in every case.
    for (const Cas& cas : {Cas{0, false}, Cas{1, true}, Cas{2, false}, Cas{3, false}}) {
        grid_->PosaSelectedIndex(cas.Columna);
        QTest::keyClicks(grid_, QStringLiteral("7"));
        // No editor is chosen until one has been opened, so the pointer is tested before its
        // visibility.
        const bool obert = grid_->EditorCellaActual && grid_->EditorCellaActual->isVisible();
        EXPECT_EQ(obert, cas.Edita) << cas.Columna;
        EXPECT_EQ(grid_->PreValidaColumna(cas.Columna), cas.Edita) << cas.Columna;
        if (obert)
            Tecla(Qt::Key_Escape);
        Tecla(Qt::Key_Insert);
        EXPECT_EQ(grid_->EditorCellaActual && grid_->EditorCellaActual->isVisible(), cas.Edita) << cas.Columna;
        if (grid_->EditorCellaActual && grid_->EditorCellaActual->isVisible())
            Tecla(Qt::Key_Escape);
    }
    // Zone A: the amount may be changed; the row paints in the grid's colour, not the read-only one.
    Tecla(Qt::Key_Down);
    grid_->PosaSelectedIndex(3);
    QTest::keyClicks(grid_, QStringLiteral("7"));
    EXPECT_TRUE(grid_->EditorCellaActual->isVisible());
    Tecla(Qt::Key_Escape);
    // ColorFila takes the row first, from 0: row 1 is the zone A customer just edited, row 0 the
    // refused one in zone B.
    EXPECT_EQ(grid_->ColorFila(1, 3), QColor(Qt::white));
    EXPECT_NE(grid_->ColorFila(0, 3), QColor(Qt::white));
}

TEST_F(OldDataGrid, TitlesOrderTheTableAndShowTheirPictures)
{
    grid_->PermetOrdenar = true;
    auto clicTitol = [&](int parColumna) {
        // Mouse events of a header belong to its viewport; the click lands 5 pixels inside the
        // column, clear of the border where a drag would resize it.
        QTest::mouseClick(grid_->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid_->horizontalHeader()->sectionViewportPosition(parColumna) + 5, 5));
        QApplication::processEvents();
    };
    // The Tag2Camp title: TAG2 up, down, up.
    clicTitol(2);
    EXPECT_EQ(taula_.IndexName(), QStringLiteral("TAG2"));
    EXPECT_FALSE(taula_.Descendent());
    // The repaint is forced so that the picture read next belongs to the new order: 1 for
    // ascending and 2 for descending.
    grid_->repaint();
    EXPECT_EQ(grid_->ImatgeTitol(2), 1);
    clicTitol(2);
    EXPECT_TRUE(taula_.Descendent());
    grid_->horizontalHeader()->viewport()->repaint();
    EXPECT_EQ(grid_->ImatgeTitol(2), 2);
    // A search on the column: picture 4.
    TCercaColumnaProva cerca;
    // The grid keeps a bare pointer to this local object, so it has to be taken away again before
    // the object goes out of scope.
    grid_->FinestraCerca = &cerca;
    cerca.Columna = 2;
    grid_->horizontalHeader()->viewport()->repaint();
    // An active search outranks the order: the title still sorts descending but shows 4 instead of
    // 2.
    EXPECT_EQ(grid_->ImatgeTitol(2), 4);
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_orden_descendente_busqueda"));
    RestauraCercaGrid(grid_);
    EXPECT_EQ(cerca.Columna, -1);
    grid_->FinestraCerca = nullptr;
    // The third click turns the order up again, which also shows that the search left the order
    // alone.
    clicTitol(2);
    EXPECT_FALSE(taula_.Descendent());

    // A character column without an index: a temporary index on UPPER(field).
    clicTitol(1);
    ASSERT_FALSE(taula_.IndexTemporal.isEmpty());
    EXPECT_TRUE(ColumnaIndexTemporal(grid_, 1));
    EXPECT_TRUE(grid_->ColumnaOrdenable(1));
    // The zone column answers false although its title sorts through TAG2, so this call does not
    // tell whether a title reacts to clicks.
    EXPECT_FALSE(grid_->ColumnaOrdenable(2));
    // Goes to the start of the new order, so that row 1 is the second name by capital letters and
    // not the second record.
    taula_.First();
    QApplication::processEvents();
    EXPECT_EQ(grid_->TextCella(1, 1), QStringLiteral("GARCIA PEREZ, JUAN"));
    // Detaching the grid drops the temporary index and selects TAG1 again.
    grid_->PosaDataSource(nullptr);
    EXPECT_TRUE(taula_.IndexTemporal.isEmpty());
    EXPECT_EQ(taula_.IndexName(), QStringLiteral("TAG1"));
}

TEST_F(OldDataGrid, NarrowTitlesShortenAndSearchMatchesShowInTheSignalColour)
{
    grid_->Columns()[0].Title.Caption = QStringLiteral("Número");
    // The column has room for "Núme." and five pixels more, yet the result is one letter shorter,
    // because the title keeps a wider margin than that.
    grid_->Columns()[0].Width = QFontMetrics(grid_->Columns()[0].Title.Font).horizontalAdvance(QStringLiteral("Núme.")) + 5;
    // Caption and width were written straight into the column, so the header has to be told to
    // take them over.
    grid_->Columns().Actualitza();
    grid_->horizontalHeader()->viewport()->repaint();
    EXPECT_EQ(grid_->TitolMostrat(0), QStringLiteral("Núm."));

    // The leading star allows a match inside the text: "Mariana" does not start with ANA but
    // contains it, and capitals make no difference.
    grid_->TexteCerca = QStringLiteral("*ANA");
    grid_->ColumnaTexteCerca = 1;
    grid_->viewport()->repaint();
    const QImage imatge = grid_->viewport()->grab().toImage();
    // Pixels of the signal colour $0040FF (red-orange), antialiased edges included.
    auto senyal = [&](const QRect& parZona) {
        int n = 0;
        for (int x = parZona.left(); x <= parZona.right(); ++x)
            for (int y = parZona.top(); y <= parZona.bottom(); ++y) {
                const QColor c = imatge.pixelColor(x, y);
                // $0040FF is in blue-green-red order, so it is red 255, green 64, blue 0 and
                // passes the three conditions. White has no difference between red and blue and
                // fails. A pixel three parts signal and one part white, about 255, 112, 64, still
                // counts.
                n += c.red() > 160 && c.red() - c.blue() > 100 && c.green() < 150 ? 1 : 0;
            }
        return n;
    };
    const QRect cella = grid_->RectCella(1, 1);
    EXPECT_GT(senyal(cella), 0);
    // Only "ana" of Mariana, from its fifth character on: nothing left of it.
    const int inici = cella.left() + 2 + QFontMetrics(grid_->Columns()[1].Font).horizontalAdvance(QStringLiteral("Mari"));
    EXPECT_EQ(senyal(QRect(QPoint(cella.left(), cella.top()), QPoint(inici - 2, cella.bottom()))), 0);
    // Row 2 (María López) does not match: no signal colour there.
    EXPECT_EQ(senyal(grid_->RectCella(1, 2)), 0);
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_busqueda_ana"));
}

TEST_F(OldDataGrid, ThePopUpMenuAndTheWindowsTableControllerEndTheSearch)
{
    // A sixth column, index 5, without a field: it has a title and can be clicked, but there is
    // nothing to search in it.
    grid_->Columns().Add(QString(), QStringLiteral("Libre"), 40);
    TCercaColumnaProva cerca;
    grid_->FinestraCerca = &cerca;
    QList<QPair<int, bool>> obertes;
    // The function is static, shared by the grids of the whole program, so the one in place is
    // saved and put back after the menu steps.
    const auto anterior = TM61DBGrid::OnObreCercaColumna;
    TM61DBGrid::OnObreCercaColumna = [&](TM61DBGrid*, int parColumna, bool parSubstituir) {
        obertes << qMakePair(parColumna, parSubstituir);
    };
    for (int columna : {1, 5}) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, grid_->RectCella(columna, 1).center(),
                               grid_->viewport()->mapToGlobal(grid_->RectCella(columna, 1).center()));
        // The event is delivered at once and the menu opens without blocking, so its items can be
        // examined on the next line.
        QApplication::sendEvent(grid_, &menu);
        const QList<QAction*> items = grid_->MenuCerca->actions();
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Ordenar por esta columna"));
        EXPECT_EQ(items[1]->text(), QStringLiteral("Buscar en esta columna"));
        EXPECT_EQ(items[1]->isEnabled(), columna == 1) << columna;
        EXPECT_FALSE(items[3]->isEnabled());
        if (columna == 1)
            CapturaFinestra(grid_->MenuCerca, QStringLiteral("grid_menu"));
        grid_->MenuCerca->hide();
        if (columna == 1)
            items[1]->trigger();
    }
    // One entry: the search item was triggered for column 1 alone, and it asks for a search
    // without replacement.
    EXPECT_EQ(obertes, (QList<QPair<int, bool>>{qMakePair(1, false)}));
    TM61DBGrid::OnObreCercaColumna = anterior;

    // Up and Down go on with an active search.
    cerca.Columna = 1;
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(cerca.Continuacions, (QList<bool>{true, false}));
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));

    // The window's tables closing end the search and close the search window's table.
    grid_->TexteCerca = QStringLiteral("MAR");
    grid_->ColumnaTexteCerca = 1;
    // The controller is asked, not the grid: it has to find the grid of its window, end the
    // search, have the search window close its own table, and then close the customers table.
    controlador_->TancaTaulesFormulari();
    EXPECT_EQ(cerca.TaulesTancades, 1);
    EXPECT_EQ(cerca.Columna, -1);
    EXPECT_TRUE(grid_->TexteCerca.isEmpty());
    EXPECT_EQ(grid_->ColumnaTexteCerca, -1);
    EXPECT_FALSE(taula_.Active());
    // The search window object is local to this test, and the grid is destroyed later, in
    // TearDown.
    grid_->FinestraCerca = nullptr;
}

TEST_F(OldDataGrid, F3AndCtrlF3PressTheOwnersSearchAndGlobalChangeButtons)
{
    auto* f3 = new TM61BotoF3(formulari_.get());
    auto* canvi = new TM61Boto2Lin(formulari_.get());
    // The tag is what marks the global change button: the other one is of the same class with 225
    // and must not be pressed.
    canvi->setProperty("Tag", 226);
    auto* altre = new TM61Boto2Lin(formulari_.get());
    altre->setProperty("Tag", 225);
    // Children created after their window was shown stay hidden until they are shown themselves.
    for (QWidget* boto : {static_cast<QWidget*>(f3), static_cast<QWidget*>(canvi), static_cast<QWidget*>(altre)})
        boto->show();
    int premutsF3 = 0, premutsCanvi = 0, premutsAltre = 0;
    QObject::connect(f3, &QAbstractButton::clicked, [&] { ++premutsF3; });
    QObject::connect(canvi, &QAbstractButton::clicked, [&] { ++premutsCanvi; });
    QObject::connect(altre, &QAbstractButton::clicked, [&] { ++premutsAltre; });
    // The keys are sent to the focused widget, and it must be the grid that passes them on to the
    // buttons.
    grid_->setFocus();
    Tecla(Qt::Key_F3);
    Tecla(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(premutsF3, 1);
    EXPECT_EQ(premutsCanvi, 1);
    EXPECT_EQ(premutsAltre, 0);
    // A disabled button is not pressed.
    f3->setEnabled(false);
    Tecla(Qt::Key_F3);
    EXPECT_EQ(premutsF3, 1);
    // Ctrl+Down and Ctrl+Up: the last and the first record.
    Tecla(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000008"));
    Tecla(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000001"));
}

TEST_F(OldDataGrid, ShiftClickMarksRowsThatDeleteTakesAway)
{
    // Marking needs this permission, and the test also turns on whole-row selection, added to the
    // options already set.
    grid_->DeixaMarcar = true;
    grid_->PosaOptions(grid_->Options() | dgRowSelect);
    // A click without Shift marks nothing.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->RectCella(1, 2).center());
    EXPECT_TRUE(grid_->RegistresMarcats().isEmpty());
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000002"));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::ShiftModifier, grid_->RectCella(1, 4).center());
    // The range runs from the record that was current, 2, to the one clicked, 4, with both ends
    // included. The clicked one becomes current.
    EXPECT_EQ(grid_->RegistresMarcats(), (QList<long>{2, 3, 4}));
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000004"));
    CapturaFinestra(formulari_.get(), QStringLiteral("grid_filas_marcadas"));
    Tecla(Qt::Key_Delete);
    EXPECT_TRUE(grid_->RegistresMarcats().isEmpty());
    QStringList codis;
    // Walks the table itself, so it proves that the three records are gone from it and not merely
    // from the grid's rows.
    for (taula_.First(); !taula_.Eof(); taula_.Next())
        codis << Camp("C_CODIGO");
    EXPECT_EQ(codis, (QStringList{QStringLiteral("000001"), QStringLiteral("000005"), QStringLiteral("000006"),
                                  QStringLiteral("000007"), QStringLiteral("000008")}));
    taula_.First();
    QApplication::processEvents();
    EXPECT_EQ(grid_->FilesMostrades(), 5);
}

TEST_F(OldDataGrid, TheWheelMovesOneRecordUnlessAltIsHeld)
{
    // An angle of -120 is one notch of a usual wheel towards the user, and it stands for a single
    // record here, not for several lines of scrolling.
    QWheelEvent avall(QPointF(50, 50), grid_->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid_->viewport(), &avall);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000002"));
    QWheelEvent ambAlt(QPointF(50, 50), grid_->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::AltModifier, Qt::NoScrollPhase, false);
    // The same notch with Alt leaves the record at 2, so the first move is neither repeated nor
    // undone.
    QApplication::sendEvent(grid_->viewport(), &ambAlt);
    EXPECT_EQ(Camp("C_CODIGO"), QStringLiteral("000002"));
}

TEST_F(OldDataGrid, TheMenusSearchItemOpensTheColumnSearchWindowFromStartUp)
{
    // The start-up routine made the grids open the column search window.
    ASSERT_TRUE(TM61DBGrid::OnObreCercaColumna);
    QString classe;
    // Set up before the trigger, because the search window is modal: trigger does not return until
    // this answer has closed it with Escape.
    ResponModal([&](QWidget* parModal) {
        classe = QString::fromLatin1(parModal->metaObject()->className());
        CapturaFinestra(parModal, QStringLiteral("grid_ventana_buscar"));
        QTest::keyClick(parModal, Qt::Key_Escape);
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, grid_->RectCella(1, 1).center(),
                           grid_->viewport()->mapToGlobal(grid_->RectCella(1, 1).center()));
    QApplication::sendEvent(grid_, &menu);
    grid_->MenuCerca->hide();
    grid_->MenuCerca->actions().at(1)->trigger();
    // The class name was noted while the window was open, so it also proves that the answer ran;
    // otherwise it would be empty.
    EXPECT_EQ(classe, QStringLiteral("TM61FinestraBusca"));
    ASSERT_NE(grid_->FinestraCerca, nullptr);
    // Closed other than with OK: no search stays active.
    EXPECT_EQ(grid_->FinestraCerca->ColumnaActiva(), -1);
}

TEST_F(OldDataGrid, TheWindowsTranslationRetitlesMarkedGridsAndTheQuestionsAllWord)
{
    // No titled fields in the slot: the layouts' titles are the field names.
    grid_->Columns()[1].Title.Caption = QStringLiteral("Nombre");
    // The grid is not marked yet, so its titles must come through the translation untouched; the
    // same call after TradueixColumnes is set changes them.
    PosaIdioma(*M61GLOB->Idioma, formulari_.get());
    EXPECT_EQ(grid_->Columns()[1].Title.Caption, QStringLiteral("Nombre"));
    grid_->TradueixColumnes = true;
    PosaIdioma(*M61GLOB->Idioma, formulari_.get());
    EXPECT_EQ(grid_->Columns()[1].Title.Caption, QStringLiteral("C_NOMBRE"));

    // A question control with an empty value and "TOTS" in its second edit reads "TODOS" in Spanish.
    auto* pregunta = new QWidget(formulari_.get());
    auto* valor = new QLineEdit(pregunta);
    auto* segon = new QLineEdit(pregunta);
    // Registers the three widgets once; from then on PosaIdioma rewrites the second edit, which is
    // why the loop calls only that.
    TradueixPreguntaTots(pregunta, valor, segon);
    struct Cas {
        const char* Valor;
        const char* Segon;
        const char* Esperat;
    };
    // The word is translated when the value is empty or blank, whatever its case: "totes" becomes
    // "TODAS". A value of "12" keeps "TOTS", and any other text such as "Clientes" stays even with
    // an empty value.
    for (const Cas& cas : {Cas{"", "TOTS", "TODOS"}, Cas{" ", "totes", "TODAS"}, Cas{"12", "TOTS", "TOTS"},
                           Cas{"", "Clientes", "Clientes"}}) {
        // Both edits are set again for each case, since the previous translation may have replaced
        // the second one.
        valor->setText(QString::fromLatin1(cas.Valor));
        segon->setText(QString::fromLatin1(cas.Segon));
        PosaIdioma(*M61GLOB->Idioma, formulari_.get());
        EXPECT_EQ(segon->text(), QString::fromLatin1(cas.Esperat)) << cas.Segon;
    }
}

}  // namespace
