// The old string grid's two-line cells after the converter's start-up: a column whose cells hold
// two lines edited in turn (Enter goes down to the second, Backspace at its start back up, a
// click in the lower half edits the second at once), and a column whose single value stands in
// the lower half of a double-height row.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61SGRID.h"

#include <QHeaderView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The companies with their address under the name, and the tax number low in its cell.
struct LlistaDuesLinies {
    QWidget Finestra;
    TM61SGrid* Grid = nullptr;

    LlistaDuesLinies()
    {
        Finestra.setWindowTitle(QStringLiteral("Empresas y domicilios"));
        auto* disposicio = new QVBoxLayout(&Finestra);
        Grid = new TM61SGrid(&Finestra);
        disposicio->addWidget(Grid);
        Grid->Escritura = true;
        Grid->PosaColumnes(3, 0);
        Grid->PosaCells(0, 0, QString::fromUtf8("Código"));
        Grid->PosaCells(1, 0, QStringLiteral("Empresa / Domicilio"));
        Grid->PosaCells(2, 0, QStringLiteral("NIF"));
        Grid->PosaLiniesCella(1, 2);
        Grid->PosaSegonaLinia(2, 2);
        Grid->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
            parTipus.Tipus = parCol == 0 ? TM61TipusEdit::tNumeric : TM61TipusEdit::tCaracter;
            parTipus.Longitud = parCol == 0 ? 5 : 40;
        };
        Grid->verticalHeader()->setDefaultSectionSize(38);
        Grid->PosaRowCount(3);
        Grid->PosaCells(0, 1, QStringLiteral("12"));
        Grid->PosaCells(1, 1, QStringLiteral("Construcciones Ebro, S.L.") + QChar(13) + QStringLiteral("Paseo de la Ribera, 14"));
        Grid->PosaCells(2, 1, QStringLiteral("B50123456"));
        Grid->PosaCells(0, 2, QStringLiteral("145"));
        Grid->PosaCells(1, 2, QStringLiteral("Transportes Moncayo, S.A.") + QChar(13) + QStringLiteral("Polígono Malpica, nave 7"));
        Grid->PosaCells(2, 2, QStringLiteral("A50998877"));
        Grid->setColumnWidth(0, 60);
        Grid->setColumnWidth(1, 260);
        Grid->setColumnWidth(2, 110);
        Finestra.resize(480, 200);
    }

    QRect RectCella(int parCol, int parFila) const { return Grid->visualRect(Grid->model()->index(parFila - 1, parCol)); }
};

class GridTwoLines : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
};

TEST_F(GridTwoLines, EnterEditsTheSecondLineAndBackspaceAtItsStartGoesBackUp)
{
    LlistaDuesLinies l;
    l.Finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.Finestra));
    l.Grid->setFocus();
    l.Grid->setCurrentCell(0, 1);
    QTest::keyClick(l.Grid, Qt::Key_Return);
    ASSERT_TRUE(l.Grid->EditorVisible());
    TM61SInplaceEdit* editor = l.Grid->Editor();
    const QRect cella = l.RectCella(1, 1);
    EXPECT_EQ(editor->text(), QStringLiteral("Construcciones Ebro, S.L."));
    EXPECT_EQ(editor->y(), cella.top() - 1);
    EXPECT_EQ(editor->height(), cella.height() - 19 + 2) << "a 38-pixel row edits one line of 19";

    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(l.Grid->EditorVisible());
    EXPECT_EQ(editor->LiniaActual, 2);
    EXPECT_EQ(editor->text(), QStringLiteral("Paseo de la Ribera, 14"));
    EXPECT_EQ(editor->selectedText(), editor->text());
    EXPECT_EQ(editor->y(), cella.top() - 1 + 19);

    // Backspace at the start of the second line keeps it and goes back to the first.
    editor->setText(QStringLiteral("Paseo de la Ribera, 16"));
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->LiniaActual, 1);
    EXPECT_EQ(editor->text(), QStringLiteral("Construcciones Ebro, S.L. "));
    EXPECT_EQ(editor->y(), cella.top() - 1);
    EXPECT_EQ(l.Grid->Cells(1, 1),
              QStringLiteral("Construcciones Ebro, S.L.") + QChar(13) + QStringLiteral("Paseo de la Ribera, 16"));

    // The first line changed, then the second confirmed: both stored, the cursor moves on.
    QTest::keyClicks(editor, QStringLiteral("Ebro Obras, S.L."));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(editor->LiniaActual, 2);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(l.Grid->Cells(1, 1), QStringLiteral("Ebro Obras, S.L.") + QChar(13) + QStringLiteral("Paseo de la Ribera, 16"));
    EXPECT_EQ(l.Grid->Col(), 2);
}

TEST_F(GridTwoLines, AClickInTheLowerHalfEditsTheSecondLineAndALowColumnEditsLow)
{
    LlistaDuesLinies l;
    l.Finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&l.Finestra));
    l.Grid->setFocus();
    l.Grid->setCurrentCell(1, 1);
    QTest::mouseClick(l.Grid->viewport(), Qt::LeftButton, {}, l.RectCella(1, 2).center() + QPoint(0, 8));
    QTest::mouseClick(l.Grid->viewport(), Qt::LeftButton, {}, l.RectCella(1, 2).center() + QPoint(0, 8));
    ASSERT_TRUE(l.Grid->EditorVisible());
    EXPECT_EQ(l.Grid->Editor()->LiniaActual, 2);
    EXPECT_EQ(l.Grid->Editor()->text(), QString::fromUtf8("Polígono Malpica, nave 7"));
    ASSERT_TRUE(l.Grid->ValidaEditor());

    // The tax number column is edited in the lower half of its cell, on its single value.
    l.Grid->setCurrentCell(0, 2);
    l.Grid->setFocus();
    QTest::keyClick(l.Grid, Qt::Key_Return);
    ASSERT_TRUE(l.Grid->EditorVisible());
    EXPECT_EQ(l.Grid->Editor()->y(), l.RectCella(2, 1).top() - 1 + 19);
    EXPECT_EQ(l.Grid->Editor()->text(), QStringLiteral("B50123456"));
    ASSERT_TRUE(l.Grid->ValidaEditor());
    l.Grid->setCurrentCell(1, 1);
    QApplication::processEvents();

    // Both lines are painted: the second line's half of the name column holds text too, and the
    // tax number column's upper half stays empty.
    const QImage imatge = l.Grid->viewport()->grab().toImage();
    const auto tinta = [&imatge](const QRect& parZona) {
        int punts = 0;
        for (int y = parZona.top(); y <= parZona.bottom(); ++y)
            for (int x = parZona.left(); x <= parZona.right(); ++x)
                punts += qGray(imatge.pixel(x, y)) < 128;
        return punts;
    };
    const QRect nom = l.RectCella(1, 2).adjusted(2, 1, -2, -1);
    EXPECT_GT(tinta(nom.adjusted(0, 0, 0, -19)), 20);
    EXPECT_GT(tinta(nom.adjusted(0, 19, 0, 0)), 20);
    const QRect nif = l.RectCella(2, 2).adjusted(2, 1, -2, -1);
    EXPECT_EQ(tinta(nif.adjusted(0, 0, 0, -19)), 0);
    EXPECT_GT(tinta(nif.adjusted(0, 19, 0, 0)), 20);
    CapturaFinestra(&l.Finestra, QStringLiteral("graella_dues_linies"));
}

}  // namespace
