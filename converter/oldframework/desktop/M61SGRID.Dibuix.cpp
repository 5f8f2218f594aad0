// TM61SGrid, fourth file: how the cells are painted (values by type, row colours of marks and
// selection, red negatives) over the old grids' painting of the empty area.

#include "M61SGRID.h"

#include "GridPatches.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "OrderCursors.h"
#include "PatternMatch.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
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

// The window's extra pictures, then the cell's own picture where it is hit-tested too; parRect
// is the cell in the painter's coordinates, those of the view that shows it.
void PintaImatgesCella(TM61SGrid* parGrid, QPainter& parPintor, int parColumna, int parFila, const QRect& parRect,
                       QStyle::State parEstat)
{
    if (parGrid->OnDrawCellAfegeixImatges)
        parGrid->OnDrawCellAfegeixImatges(parGrid, parColumna, parFila, parPintor, parRect, parEstat);
    QRect lloc;
    const TInfoImatgeCella info = parGrid->ImatgeDeCella(parColumna, parFila, &lloc);
    if (info.Imatge.isNull())
        return;
    parPintor.drawPixmap(lloc.topLeft(), info.Imatge);
    parGrid->CellaDibuixada = true;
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
        parPintor->setClipRect(rect);
        if (grid_->ColumnaDuesLinies(columna)) {
            // Two lines: the first at the top, the second from half the row's height.
            const bool nomesSegona = grid_->SegonaLinia(columna) > 1;
            m61sgrid::TTextCella primera = cella;
            m61sgrid::TTextCella segona = cella;
            primera.Text = nomesSegona ? QString() : m61sgrid::DonaLiniaCel(cella.Text, 1);
            segona.Text = nomesSegona ? QString(cella.Text).remove(QChar(13)) : m61sgrid::DonaLiniaCel(cella.Text, 2);
            PintaLinia(*parPintor, metriques, rect, 2, columna, primera);
            PintaLinia(*parPintor, metriques, rect, rect.height() / 2 + 2, columna, segona);
        } else {
            PintaLinia(*parPintor, metriques, rect, 2, columna, cella);
        }
        if (actual && enfocat && grid_->selectionBehavior() != QAbstractItemView::SelectRows) {
            parPintor->setPen(QPen(colors.Text, 1, Qt::DotLine));
            parPintor->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        PintaImatgesCella(grid_, *parPintor, columna, fila, rect, parOpcio.state);
        parPintor->restore();
    }

private:
    // One line of a cell's text, parDalt pixels from the cell's top, and its search highlight.
    void PintaLinia(QPainter& parPintor, const QFontMetrics& parMetriques, const QRect& parRect, int parDalt, int parColumna,
                    const m61sgrid::TTextCella& parCella) const
    {
        const int x = parCella.Dreta ? parRect.width() - parMetriques.horizontalAdvance(parCella.Text) - 3 : 2;
        parPintor.drawText(QRect(parRect.left() + x, parRect.top() + parDalt, parRect.width(), parRect.height() - parDalt),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, parCella.Text);
        PintaCoincidencia(parPintor, parMetriques, parRect, parDalt, parColumna, parCella);
    }

    // The search highlight: the matching part drawn again in $0040FF.
    void PintaCoincidencia(QPainter& parPintor, const QFontMetrics& parMetriques, const QRect& parRect, int parDalt,
                           int parColumna, const m61sgrid::TTextCella& parCella) const
    {
        if (parColumna != grid_->ColumnaCerca || grid_->TextCerca.trimmed().isEmpty()
            || !CoincideixPatro(grid_->TextCerca, parCella.Text))
            return;
        const TTrosCoincident tros = TrosCoincident(grid_->TextCerca, parCella.Text);
        const int x = parCella.Dreta ? parRect.width() - parMetriques.horizontalAdvance(tros.Tros) - 3
                                     : parMetriques.horizontalAdvance(tros.Prefix) + 2;
        parPintor.setPen(QColor(0xFF, 0x40, 0x00));
        parPintor.drawText(QRect(parRect.left() + x, parRect.top() + parDalt, parRect.width(), parRect.height() - parDalt),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tros.Tros);
    }

    TM61SGrid* grid_;
};

// The title row: the title font, and the sort glyph of a sorted column with its text after it.
class TM61SGridCapcalera : public QHeaderView {
public:
    explicit TM61SGridCapcalera(TM61SGrid* parGrid)
        : QHeaderView(Qt::Horizontal, parGrid)
        , grid_(parGrid)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
        setMouseTracking(true);
        CarregaCursorsOrdre();
        if (M61GLOB && !M61GLOB->FontEdicio.isEmpty()) {
            QFont font = this->font();
            if (grid_->TipusLletra == 0)
                font = QFont(QStringLiteral("Tahoma"), 8);
            else if (grid_->TipusLletra == 4)
                font = QFont(QStringLiteral("VeltronaPR10"), 10, QFont::Bold);
            else
                font.setFamily(QStringLiteral("VeltronaPR9"));
            setFont(font);
        }
    }

protected:
    // Over the titles of a grid that tells its order, the cursor shows what a click does.
    void mouseMoveEvent(QMouseEvent* parEvent) override
    {
        QHeaderView::mouseMoveEvent(parEvent);
        const QPoint punt = parEvent->position().toPoint();
        const int columna = logicalIndexAt(punt);
        // A title's picture shows its hint and its cursor as a cell's does.
        grid_->MostraHintImatge(viewport(), punt, columna, 0);
        if (!grid_->OnInformaSiColumnaOrdenada)
            return;
        if (EsCursorPantalla(cursor(), kCursorOrdreAscendent) || EsCursorPantalla(cursor(), kCursorOrdreDescendent))
            unsetCursor();
        if (columna < 0)
            return;
        const bool ascendent = grid_->OnInformaSiColumnaOrdenada(columna) == TW17TipusOrdreSGrid::tosg_Ascendent;
        setCursor(CursorPantalla(ascendent ? kCursorOrdreDescendent : kCursorOrdreAscendent));
    }

    // A click on a title's picture runs its action, and is no title click (no order).
    void mousePressEvent(QMouseEvent* parEvent) override
    {
        const QPoint punt = parEvent->position().toPoint();
        if (grid_->ClicAImatge(punt, logicalIndexAt(punt), 0))
            return;
        QHeaderView::mousePressEvent(parEvent);
    }

    void paintSection(QPainter* parPintor, const QRect& parRect, int parColumna) const override
    {
        const TW17TipusOrdreSGrid ordre = grid_->OnInformaSiColumnaOrdenada ? grid_->OnInformaSiColumnaOrdenada(parColumna)
                                                                            : TW17TipusOrdreSGrid::tosg_Cap;
        // The platform draws the section's frame and background; the title text is the grid's.
        QStyleOptionHeader opcio;
        initStyleOption(&opcio);
        opcio.rect = parRect;
        opcio.section = parColumna;
        style()->drawControl(QStyle::CE_HeaderSection, &opcio, parPintor, this);
        QRect rectText = parRect;
        if (ordre != TW17TipusOrdreSGrid::tosg_Cap) {
            const QPixmap glif = ImatgeGridM61(ordre == TW17TipusOrdreSGrid::tosg_Ascendent ? QStringLiteral("DBGRIDORDREPUJA")
                                                                                            : QStringLiteral("DBGRIDORDREBAIXA"));
            const QRect rectGlif(parRect.left() + 3, parRect.top() + (parRect.height() - glif.height()) / 2, glif.width(),
                                 glif.height());
            parPintor->drawPixmap(rectGlif, glif);
            rectText.setLeft(rectGlif.right() + 4);
        }
        const QString titol = grid_->Cells(parColumna, 0);
        const int ampladaText = QFontMetrics(font()).horizontalAdvance(titol.trimmed());
        switch (Alineacio(parColumna)) {
        case TM61TipusAlineacio::taDreta:
            rectText.setLeft(std::max(rectText.left(), parRect.left() + parRect.width() - ampladaText - 5));
            break;
        case TM61TipusAlineacio::taCentrat:
            rectText.setLeft(std::max(rectText.left(), parRect.left() + (parRect.width() - ampladaText) / 2));
            break;
        case TM61TipusAlineacio::taEsquerra:
            rectText.setLeft(rectText.left() + 2);
            break;
        }
        parPintor->save();
        parPintor->setFont(font());
        parPintor->setPen(palette().color(QPalette::ButtonText));
        parPintor->drawText(rectText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, titol);
        parPintor->restore();
        // A sorted title shows its glyph and nothing more; the others take the pictures.
        if (ordre == TW17TipusOrdreSGrid::tosg_Cap) {
            parPintor->save();
            parPintor->setClipRect(parRect);
            PintaImatgesCella(grid_, *parPintor, parColumna, 0, parRect, QStyle::State_None);
            parPintor->restore();
        }
    }

    // Titles of numbers to the right, others to the left, unless the window says otherwise.
    TM61TipusAlineacio Alineacio(int parColumna) const
    {
        const TSTipusCella tipus = grid_->TipusDeCella(parColumna, 0);
        TM61TipusAlineacio alineacio = EsTipusNumeric(tipus.Tipus) ? TM61TipusAlineacio::taDreta : TM61TipusAlineacio::taEsquerra;
        if (grid_->OnGetAlineacio)
            grid_->OnGetAlineacio(grid_, parColumna, 0, alineacio);
        return alineacio;
    }

private:
    TM61SGrid* grid_;
};

}  // namespace

void InstallaDibuixGrid(TM61SGrid* parGrid)
{
    auto* capcalera = new TM61SGridCapcalera(parGrid);
    parGrid->setHorizontalHeader(capcalera);
    // A title click sorts (OnTitolClick); it selects no column and leaves the cursor alone.
    QObject::disconnect(capcalera, &QHeaderView::sectionPressed, parGrid, nullptr);
    QObject::disconnect(capcalera, &QHeaderView::sectionEntered, parGrid, nullptr);
    parGrid->setItemDelegate(new TM61SGridDelegat(parGrid));
    QPalette paleta = parGrid->palette();
    paleta.setColor(QPalette::Base, ColorsNormals(paleta).Fons);
    parGrid->setPalette(paleta);
}

void TM61SGrid::paintEvent(QPaintEvent* parEvent)
{
    QTableWidget::paintEvent(parEvent);
    QPainter pintor(viewport());
    PintaZonaBuidaGraella(this, pintor);
}

void TM61SGrid::PosaColorVora(quint32 parColor)
{
    colorVora_ = parColor;
    // Two pixels of frame hold the three frames of the own border.
    if (colorVora_ != 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(2);
    }
    update();
}

void TM61SGrid::PosaColorVoraInterior(quint32 parColor)
{
    colorVoraInterior_ = parColor;
    update();
}

bool TM61SGrid::event(QEvent* parEvent)
{
    const bool resultat = QTableWidget::event(parEvent);
    if (parEvent->type() == QEvent::Paint && frameShape() != QFrame::NoFrame && colorVora_ != 0) {
        QPainter pintor(this);
        const QColor interior = ColorDeModul(qint32(colorVoraInterior_), palette());
        pintor.setPen(interior);
        pintor.drawRect(0, 0, width() - 1, height() - 1);
        pintor.drawRect(1, 1, width() - 3, height() - 3);
        pintor.setPen(ColorDeModul(qint32(colorVora_), palette()));
        pintor.drawRect(0, 0, width() - 2, height() - 2);
    }
    return resultat;
}
