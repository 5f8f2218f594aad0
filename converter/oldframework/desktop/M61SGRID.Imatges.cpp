// TM61SGrid, sixth file: the pictures inside cells, their hints under the mouse and the
// actions a click on them runs under the operation-in-progress window.

#include "M61SGRID.h"

#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "OperationInProgress.h"

#include <QApplication>
#include <QHeaderView>
#include <QToolTip>

namespace {

// The language text of a picture's tag: its text part and its hint part.
struct TTextImatge {
    QString Text;
    QString Hint;
};

// Without a language object both parts stay empty, and the callers take an empty hint as nothing
// to show or run.
TTextImatge TextDeTag(int parTag)
{
    TTextImatge text;
    if (M61GLOB && M61GLOB->Idioma)
        M61GLOB->Idioma->SeparaTextIHint(parTag, text.Text, text.Hint);
    return text;
}

// The text the old framework showed when a picture's action starts.
constexpr int kTextOperacioEnCurs = 109;

}  // namespace

// Grid row 0 is the header, so its rectangle comes from the header's own sections, and grid row 3
// is model row 2.
QRect TM61SGrid::RectCellaPantalla(int parCol, int parRow) const
{
    if (parRow == 0) {
        const QHeaderView* titols = horizontalHeader();
        return QRect(titols->sectionViewportPosition(parCol), 0, titols->sectionSize(parCol), titols->height());
    }
    return visualRect(model()->index(parRow - 1, parCol));
}

// The result is usable only when its Imatge is not null, and parRectPantalla is written in that
// case alone. A parRow equal to rowCount() is valid, because row 0 is the header.
TInfoImatgeCella TM61SGrid::ImatgeDeCella(int parCol, int parRow, QRect* parRectPantalla)
{
    TInfoImatgeCella info;
    if (!OnCellGetInfoImatge || parCol < 0 || parCol >= columnCount() || parRow < 0 || parRow > rowCount())
        return info;
    const QRect cella = RectCellaPantalla(parCol, parRow);
    info.Rect = QRect(0, 0, cella.width(), cella.height());
    OnCellGetInfoImatge(this, parCol, parRow, info);
    if (info.Imatge.isNull())
        return info;
    const QSize mida = info.Imatge.deviceIndependentSize().toSize();
    // A negative left aligns the picture to the cell's right edge: a cell at 100, 80 wide, with a
    // picture 16 wide gives x = 164.
    const int x = info.Rect.left() < 0 ? cella.left() + cella.width() - mida.width() : cella.left() + info.Rect.left();
    if (parRectPantalla)
        *parRectPantalla = QRect(QPoint(x, cella.top() + info.Rect.top()), mida);
    return info;
}

void TM61SGrid::MostraHintImatge(QWidget* parVista, const QPoint& parPunt, int parCol, int parRow)
{
    if (!OnCellGetInfoImatge)
        return;
    // Cleared first, so that moving off the picture also removes the earlier hint and cursor.
    QToolTip::hideText();
    parVista->unsetCursor();
    QRect lloc;
    const TInfoImatgeCella info = ImatgeDeCella(parCol, parRow, &lloc);
    if (info.Imatge.isNull() || !lloc.contains(parPunt))
        return;
    const QString hint = TextDeTag(info.Tag).Hint;
    if (hint.trimmed().isEmpty())
        return;
    QToolTip::showText(parVista->mapToGlobal(parPunt), hint, parVista, lloc);
    parVista->setCursor(info.Cursor);
}

bool TM61SGrid::ClicAImatge(const QPoint& parPunt, int parCol, int parRow)
{
    if (!OnCellGetInfoImatge)
        return false;
    QRect lloc;
    const TInfoImatgeCella info = ImatgeDeCella(parCol, parRow, &lloc);
    const TTextImatge text = TextDeTag(info.Tag);
    // A picture without a hint does not react to clicks even if it has a CallBack; false lets the
    // caller handle an ordinary click.
    if (info.Imatge.isNull() || !info.CallBack || text.Hint.trimmed().isEmpty() || !lloc.contains(parPunt))
        return false;
    QCoreApplication::processEvents();
    // info is captured by reference, so the action has to run before this call returns.
    ExecutaAmbFinestraProces(info.Tag, kTextOperacioEnCurs, false, [this, &info](TM61OENPRF&) { info.CallBack(this); });
    return true;
}
