// TM61SGrid, fourth file: how the cells are painted (values by type, row colours of marks and
// selection, red negatives) over the old grids' painting of the empty area.

#include "M61SGRID.h"

#include "GridPatches.h"
#include "M61VGLOB.h"
#include "PatternMatch.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// A colour of the global module ($BBGGRR, or a negative system colour).
QColor ColorDeModul(qint32 parColor, const QPalette& parPaleta)
{
    if (parColor == kColorTextFinestra)
        return parPaleta.color(QPalette::Text);
    if (parColor == kColorFinestra)
        return parPaleta.color(QPalette::Base);
    return QColor(parColor & 0xFF, (parColor >> 8) & 0xFF, (parColor >> 16) & 0xFF);
}

struct TColorsFila {
    QColor Fons;
    QColor Text;
};

TColorsFila ColorsNormals(const QPalette& parPaleta)
{
    if (!M61GLOB)
        return {Qt::white, Qt::black};
    return {ColorDeModul(M61GLOB->ColorFonsCamp, parPaleta), ColorDeModul(M61GLOB->ColorTextCamp, parPaleta)};
}

TColorsFila ColorsRessaltats(const QPalette& parPaleta)
{
    if (!M61GLOB)
        return {QColor(0xFF, 0xFF, 0xE1), parPaleta.color(QPalette::Text)};
    return {ColorDeModul(M61GLOB->ColorFonsCampActiu, parPaleta), ColorDeModul(M61GLOB->ColorTextCampActiu, parPaleta)};
}

class TM61SGridDelegat : public QStyledItemDelegate {
public:
    explicit TM61SGridDelegat(TM61SGrid* parGrid)
        : QStyledItemDelegate(parGrid)
        , grid_(parGrid)
    {
    }

    void paint(QPainter* parPintor, const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        const int columna = parIndex.column();
        const int fila = parIndex.row() + 1;
        const QRect rect = parOpcio.rect;
        const QPalette& paleta = grid_->palette();
        const bool enfocat = grid_->hasFocus() || (grid_->Editor() && grid_->Editor()->hasFocus());
        const bool seleccionat = parOpcio.state & QStyle::State_Selected;
        const bool actual = parIndex == grid_->currentIndex();
        // Qt marks the whole selection; the old grid highlights the current cell, or the row
        // with whole-row selection, while the grid has the focus.
        const bool ressaltat = enfocat && seleccionat && (actual || grid_->selectionBehavior() == QAbstractItemView::SelectRows);

        const TSTipusCella tipus = grid_->TipusDeCella(columna, fila);
        const m61sgrid::TTextCella cella = m61sgrid::TextACella(tipus, grid_->Cells(columna, fila));

        TColorsFila colors = ColorsNormals(paleta);
        if (grid_->OnObteColor && !ressaltat)
            colors.Fons = grid_->OnObteColor(columna, fila);
        if (grid_->ColumnaMarca >= 0 && !grid_->OnObteColor && !ressaltat)
            colors = grid_->FilaMarcada(fila) ? ColorsRessaltats(paleta) : ColorsNormals(paleta);
        if (colors.Fons == ColorsRessaltats(paleta).Fons)
            colors.Text = ColorsRessaltats(paleta).Text;
        if (grid_->OnObteColorFont)
            colors.Text = grid_->OnObteColorFont(columna, fila);
        if (grid_->ColumnaSeleccio >= 0 && grid_->FilaSeleccionada(fila))
            colors = {paleta.color(QPalette::Highlight), Qt::white};
        if (ressaltat)
            colors = {paleta.color(QPalette::Highlight), paleta.color(QPalette::HighlightedText)};

        if (cella.Negatiu) {
            const bool gridRessaltat = paleta.color(QPalette::Base) == ColorsRessaltats(paleta).Fons;
            const bool estatBuit = !seleccionat && !(actual && enfocat);
            if (m61sgrid::PintaVermell(gridRessaltat, estatBuit, seleccionat && !actual, grid_->Escritura, enfocat))
                colors.Text = Qt::red;
        }

        parPintor->save();
        parPintor->fillRect(rect, colors.Fons);
        QFont font = grid_->font();
        if (cella.LletraPetita)
            font = QFont(QStringLiteral("VeltronaTW6"), 6);
        parPintor->setFont(font);
        parPintor->setPen(colors.Text);
        const QFontMetrics metriques(font);
        const int x = cella.Dreta ? rect.width() - metriques.horizontalAdvance(cella.Text) - 3 : 2;
        parPintor->setClipRect(rect);
        parPintor->drawText(QRect(rect.left() + x, rect.top() + 2, rect.width(), rect.height() - 2),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cella.Text);
        PintaCoincidencia(*parPintor, metriques, rect, columna, cella);
        if (actual && enfocat && grid_->selectionBehavior() != QAbstractItemView::SelectRows) {
            parPintor->setPen(QPen(colors.Text, 1, Qt::DotLine));
            parPintor->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        parPintor->restore();
    }

private:
    // The search highlight: the matching part drawn again in $0040FF.
    void PintaCoincidencia(QPainter& parPintor, const QFontMetrics& parMetriques, const QRect& parRect, int parColumna,
                           const m61sgrid::TTextCella& parCella) const
    {
        if (parColumna != grid_->ColumnaCerca || grid_->TextCerca.trimmed().isEmpty()
            || !CoincideixPatro(grid_->TextCerca, parCella.Text))
            return;
        const TTrosCoincident tros = TrosCoincident(grid_->TextCerca, parCella.Text);
        const int x = parCella.Dreta ? parRect.width() - parMetriques.horizontalAdvance(tros.Tros) - 3
                                     : parMetriques.horizontalAdvance(tros.Prefix) + 2;
        parPintor.setPen(QColor(0xFF, 0x40, 0x00));
        parPintor.drawText(QRect(parRect.left() + x, parRect.top() + 2, parRect.width(), parRect.height() - 2),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tros.Tros);
    }

    TM61SGrid* grid_;
};

}  // namespace

void InstallaDibuixGrid(TM61SGrid* parGrid)
{
    parGrid->setItemDelegate(new TM61SGridDelegat(parGrid));
    QPalette paleta = parGrid->palette();
    paleta.setColor(QPalette::Base, ColorsNormals(paleta).Fons);
    parGrid->setPalette(paleta);
}

void TM61SGrid::paintEvent(QPaintEvent* parEvent)
{
    if (OnInformaSiColumnaOrdenada) {
        for (int columna = 0; columna < ColCount(); ++columna) {
            const TW17TipusOrdreSGrid ordre = OnInformaSiColumnaOrdenada(columna);
            if (ordre != TW17TipusOrdreSGrid::tosg_Cap) {
                horizontalHeader()->setSortIndicatorShown(true);
                horizontalHeader()->setSortIndicator(columna, ordre == TW17TipusOrdreSGrid::tosg_Ascendent ? Qt::AscendingOrder
                                                                                                       : Qt::DescendingOrder);
            }
        }
    }
    QTableWidget::paintEvent(parEvent);
    QPainter pintor(viewport());
    PintaZonaBuidaGraella(this, pintor);
}
