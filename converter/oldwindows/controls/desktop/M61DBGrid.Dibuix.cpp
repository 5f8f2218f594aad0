// TM61DBGrid: painting. Row colours (the owner's, the read-only colour, the permission routine's),
// titles with the order and search pictures and shortened captions, empty numbers hidden in
// global editing, search matches in $0040FF, and the two-colour border.

#include "M61DBGrid.h"

#include "DataControlBar.h"

#include "GridPatches.h"
#include "M61BOTO.h"
#include "FieldDictionary.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "PatternMatch.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace {

// Rows that cannot be changed: the colour of the framework's inactive controls.
const QColor kColorFilesNoModificables(0xFF, 0xFF, 0xE1);
// The remark gives the bytes as blue, green, red, so $0040FF is red 255, green 64, blue 0: an
// orange red.
const QColor kColorCoincidencia(0xFF, 0x40, 0x00);  // $0040FF

// The table stands on a shown row's record, without events, for the time of a question about
// that row; it goes back to where it stood whatever the question does.
class TTaulaALaFila {
public:
    // Members are built in the order they are declared, so the events are silenced before the
    // position is taken and before the move below.
    TTaulaALaFila(TM61Taula& parTaula, long parRegistre)
        : fTaula(parTaula), fSilenci(parTaula), fPosicio(parTaula.DonaPosicio())
    {
        // Only a real record number moves the table. A row being inserted carries -1 and a row
        // outside those shown gives 0, so both leave it where it stands. In edit or insert state
        // it is not moved either, as the record being written must stay current.
        if (parRegistre > 0 && parTaula.State() == TDataSetState::dsBrowse)
            parTaula.RestauraPosicio({parRegistre, false, false});
    }
    // The body runs before the members are destroyed, so fSilenci still holds while the table goes
    // back and this return raises no events.
    ~TTaulaALaFila() { fTaula.RestauraPosicio(fPosicio); }
    // A copy would put the table back a second time, perhaps after it had been moved on purpose,
    // so copying is off.
    TTaulaALaFila(const TTaulaALaFila&) = delete;
    TTaulaALaFila& operator=(const TTaulaALaFila&) = delete;

private:
    TM61Taula& fTaula;
    const TM61Taula::TSilenci fSilenci;
    const TPosicioTaula fPosicio;
};

// Turns Qt's flags into the codes DibuixaTexteCella takes: 1 right, 2 centred, 0 left. Flags with
// neither right nor centre, vertical ones alone included, give 0.
int AlineacioOld(Qt::Alignment parAlineacio)
{
    if (parAlineacio & Qt::AlignRight)
        return 1;
    if (parAlineacio & Qt::AlignHCenter)
        return 2;
    return 0;
}

}  // namespace

// The titles: background, picture, shortened caption, bold frozen columns.
class TM61DBGridTitols : public QHeaderView {
public:
    explicit TM61DBGridTitols(TM61DBGrid* parGrid) : QHeaderView(Qt::Horizontal, parGrid), fGrid(parGrid)
    {
        // A header made by hand starts out not clickable. Without this, sectionClicked would not
        // come and TitolClicat would not run.
        setSectionsClickable(true);
        setMouseTracking(true);
    }

protected:
    // Although const, it writes to the grid: fImatgeTitol and fTitolsMostrats keep the picture and
    // the shortened caption last drawn for each section.
    void paintSection(QPainter* parCanvas, const QRect& parRect, int parSeccio) const override
    {
        // Keeps the column lookup in range if the header asks for a section that fColumnes does
        // not hold.
        if (parSeccio < 0 || parSeccio >= fGrid->fColumnes.Count())
            return;
        const TM61Column& columna = fGrid->fColumnes[parSeccio];
        // This is the frozen count in force now, which MouCursor lowers while the cursor is among
        // the frozen columns. The bold below goes by the count asked for instead, so it stays.
        const bool fixa = parSeccio < fGrid->ColumnesFixesActuals;
        const bool linies = (fGrid->Options() & dgColLines) && (fGrid->Options() & dgRowLines);
        // The inset makes up for the frame of a frozen title. Its rect shrinks by 1 on each side
        // and the inset is 1, so the text starts at left + 2, the same as in an ordinary title
        // with inset 2.
        const int o = fixa && linies ? 1 : 2;
        QRect rect = parRect.adjusted(0, 0, -1, -1);
        if (fixa && linies)
            rect.adjust(1, 1, -1, -1);
        const QColor fons = columna.Title.Color.isValid() ? columna.Title.Color : fGrid->FixedColor;
        parCanvas->save();
        parCanvas->fillRect(parRect.adjusted(0, 0, -1, -1), fons);
        DibuixaOmbraInferior(*parCanvas, rect.adjusted(0, 0, 0, 1), fons);
        QFont lletra = columna.Title.Font;
        // Bold has to be set before the widths are measured below. Bold letters are usually wider,
        // and a caption measured in the plain font could run past its space.
        if (parSeccio < fGrid->FixedCols())
            lletra.setBold(true);
        parCanvas->setFont(lletra);
        // DibuixaTexteCella repaints the background with the brush's colour when it draws the
        // shadow. Without a brush it would leave that step out.
        parCanvas->setBrush(fons);
        int esquerra = rect.left();
        // ColumnaOrdenable answers whether the table is ordered by this column at this moment, not
        // whether it could be. The direction is asked for only when it is.
        const bool ordenada = fGrid->ColumnaOrdenable(parSeccio);
        const bool descendent = ordenada && fGrid->Taula() && fGrid->Taula()->Descendent();
        // The search picture stands over the column of the open search, and not while that window
        // is replacing text.
        const bool cerca = fGrid->FinestraCerca && fGrid->FinestraCerca->ColumnaActiva() == parSeccio
                           && !fGrid->FinestraCerca->ModeSubstitucio();
        // No value means a title without a picture. The text then starts at the left edge of the
        // rect.
        if (const std::optional<int> imatge = ImatgeTitolColumna(ordenada, descendent, cerca)) {
            const QPixmap glif = ImatgeGridM61(NomsImatgesTitol().at(*imatge));
            if (!glif.isNull()) {
                // The picture is centred in height and lowered by one pixel: 10 pixels high in a
                // rect of 20, it starts 6 below the top. The text starts one pixel after it.
                parCanvas->drawPixmap(esquerra, rect.top() + (rect.height() - glif.height()) / 2 + 1, glif);
                esquerra += glif.width() + 1;
            }
            fGrid->fImatgeTitol[parSeccio] = *imatge;
        } else {
            // Drops the entry left by an earlier painting, so the map holds only the titles that
            // show a picture now.
            fGrid->fImatgeTitol.remove(parSeccio);
        }
        // QRect::right() is the last pixel inside, hence the + 1. With left 0, right 49 and a
        // start at 10, 40 pixels are left for the text.
        const QRect espai(esquerra, rect.top(), rect.right() - esquerra + 1, rect.height());
        const QFontMetrics mides(lletra);
        // The caption is cut to the space less the inset, and measured with the same font that
        // draws it.
        const QString titol = EscurcaTitol(columna.Title.Caption, espai.width() - o,
                                           [&](const QString& parText) { return mides.horizontalAdvance(parText); });
        fGrid->fTitolsMostrats[parSeccio] = titol;
        parCanvas->setPen(Qt::black);
        DibuixaTexteCella(*parCanvas, espai, o, true, AlineacioOld(columna.Title.Alignment), titol, o);
        // The lines around title cells.
        parCanvas->setPen(fGrid->ColorVora.isValid() && fGrid->ColorVora != QColor(0, 0, 0) ? fGrid->ColorVora
                                                                                             : QColor(0x80, 0x80, 0x80));
        // The two lines run along the last column and the last row of parRect, the strip that the
        // background fill above left out.
        parCanvas->drawLine(parRect.right(), parRect.top(), parRect.right(), parRect.bottom());
        parCanvas->drawLine(parRect.left(), parRect.bottom(), parRect.right(), parRect.bottom());
        parCanvas->restore();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The cursor is cleared on each move and MouseSobreTitol sets it again only over a title
        // that can be ordered. Otherwise the order cursor would stay after leaving such a title.
        viewport()->unsetCursor();
        if (fGrid->EsEdiGlo || fGrid->PermetOrdenar)
            fGrid->MouseSobreTitol(event->modifiers(), int(event->position().x()), int(event->position().y()));
        // The owner's handler receives the header's own event, so the position counts from the
        // title row and not from the data cells.
        if (fGrid->OnMouseMove)
            fGrid->OnMouseMove(fGrid, event);
        QHeaderView::mouseMoveEvent(event);
    }

private:
    TM61DBGrid* fGrid;
};

// The data cells: the row colour, empty numbers hidden, the owner's drawing, search matches.
class TM61DBGridDelegat : public QStyledItemDelegate {
public:
    explicit TM61DBGridDelegat(TM61DBGrid* parGrid) : QStyledItemDelegate(parGrid), fGrid(parGrid) {}

    // Each step paints over the one before: background, text, the owner's drawing, the search
    // match and last the focus frame. Changing the order would let the owner's drawing cover the
    // match.
    void paint(QPainter* parCanvas, const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        const int c = parIndex.column();
        const int r = parIndex.row();
        if (c >= fGrid->fColumnes.Count())
            return;
        const TM61Column& columna = fGrid->fColumnes[c];
        // This may run the owner's routine with the table standing on the row's record. The table
        // is back in its place when the call returns.
        const QColor fons = fGrid->ColorFila(r, c);
        const bool seleccionada = fGrid->EsCellaSeleccionada(r, c);
        const QRect rect = parOpcio.rect;
        parCanvas->save();
        parCanvas->fillRect(rect, seleccionada ? fGrid->palette().color(QPalette::Highlight) : fons);
        parCanvas->setFont(columna.Font);
        // The colour of selected text wins over the column's own, and a column without a colour is
        // drawn in black.
        parCanvas->setPen(seleccionada ? fGrid->palette().color(QPalette::HighlightedText)
                                       : (columna.FontColor.isValid() ? columna.FontColor : QColor(Qt::black)));
        const QString text = fGrid->TextCella(r, c);
        // The 2 pixel insets are those DibuixaCoincidencia uses for left-aligned text, so the
        // coloured piece falls exactly on the letters drawn here.
        if (!fGrid->AmagaTextCella(r, c))
            DibuixaTexteCella(*parCanvas, rect, 2, false, AlineacioOld(columna.Alignment), text, 2);
        if (fGrid->OnDrawColumnCell)
            fGrid->DibuixaCellaPropietari(*parCanvas, rect, r, c, seleccionada);
        // A search text of blanks alone marks nothing. The match is sought in the text shown, not
        // in the stored value.
        if (fGrid->ColumnaTexteCerca == c && !fGrid->TexteCerca.trimmed().isEmpty() && CoincideixPatro(fGrid->TexteCerca, text))
            DibuixaCoincidencia(text, fGrid->TexteCerca, kColorCoincidencia, &columna, rect, *parCanvas);
        // Under row selection each cell of the row counts as selected and would get a frame of its
        // own, so the dotted frame is kept for cell selection. The rect loses one pixel because
        // drawRect draws its right and bottom lines just past the size given.
        if (seleccionada && fGrid->hasFocus() && !(fGrid->Options() & dgRowSelect)) {
            parCanvas->setPen(QPen(fGrid->palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
            parCanvas->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        parCanvas->restore();
    }

private:
    TM61DBGrid* fGrid;
};

// The constructor runs this before it connects to horizontalHeader(). setHorizontalHeader replaces
// the view's header, and connections made to the earlier one would be lost with it.
void TM61DBGrid::InstallaDibuixGrid()
{
    auto* titols = new TM61DBGridTitols(this);
    setHorizontalHeader(titols);
    setItemDelegate(new TM61DBGridDelegat(this));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The first source that applies decides. An OnObteColorLinea shuts out the read-only colours even
// when it returns no valid colour, and the column's own colour stays. The caller must pass a
// column that exists, since it is not checked here.
QColor TM61DBGrid::ColorFila(int parFila, int parColumna)
{
    const TM61Column& columna = fColumnes[parColumna];
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active() || !fDataSource || !fDataSource->Enabled())
        return columna.Color;
    // Set before the owner's routine runs. That routine gets only the grid, and this tells it
    // which column is being painted.
    ColumnaPintada = parColumna;
    // From here until the return the table stands on the row's record, so OnObteColorLinea and
    // OnActiva judge this row and not the current one.
    const TTaulaALaFila fila(*taula, RegistreFila(parFila));
    QColor color = columna.Color;
    if (OnObteColorLinea) {
        const QColor propi = OnObteColorLinea(this);
        if (propi.isValid())
            color = propi;
    } else if (Rectificacio == TRectificacio::reCap) {
        color = kColorFilesNoModificables;
    } else if (EsEdiGlo && !columna.FieldName.isEmpty()) {
        // In global editing the dictionary's OnActiva can close a field for some records only, so
        // the same column may be coloured in one row and plain in the next.
        const TCampoDef* definicio = EntradaDiccionariCamp(IndexTaulaLlista(), columna.FieldName);
        if (definicio && definicio->OnActiva && !definicio->OnActiva(columna.FieldName, taula))
            color = kColorFilesNoModificables;
    }
    return color;
}

// A text is hidden when three things hold: the grid is in global editing, the field was empty when
// the row was read, and its dictionary type admits an empty value. A field without a dictionary
// entry keeps its text.
bool TM61DBGrid::AmagaTextCella(int parFila, int parColumna) const
{
    if (!EsEdiGlo || parFila < 0 || parFila >= int(fFiles.size()))
        return false;
    const TFila& fila = fFiles[size_t(parFila)];
    // Buits has one entry for each column there was when LlegeixFiles read the row. Adding a
    // column does not read the rows again, so the row can be shorter than fColumnes.
    if (parColumna >= fila.Buits.size() || !fila.Buits.at(parColumna))
        return false;
    const TCampoDef* definicio = EntradaDiccionariCamp(IndexTaulaLlista(), fColumnes[parColumna].FieldName);
    return definicio && TipusAdmetValorBuit(static_cast<TM61TipusEdit>(definicio->EditTipus));
}

bool TM61DBGrid::EsCellaSeleccionada(int parFila, int parColumna) const
{
    // Marked records are kept by record number, so the whole row shows as selected wherever it now
    // stands, with or without the focus.
    if (!fMarcats.isEmpty() && fMarcats.contains(RegistreFila(parFila)))
        return true;
    if (parFila != fFilaActiva)
        return false;
    // The current row shows only with the focus or with dgAlwaysShowSelection. Under row selection
    // the column does not matter; otherwise just the current cell counts.
    if (fOpcions & dgRowSelect)
        return (fOpcions & dgAlwaysShowSelection) || hasFocus();
    return parColumna == fColumnaActual && (hasFocus() || (fOpcions & dgAlwaysShowSelection));
}

// The caller has already checked that OnDrawColumnCell is set. With an open table the handler runs
// on the record of the painted row; with a closed one there is no record to stand on and it runs
// as it is.
void TM61DBGrid::DibuixaCellaPropietari(QPainter& parCanvas, const QRect& parRect, int parFila, int parColumna,
                                        bool parSeleccionada)
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active()) {
        OnDrawColumnCell(this, parCanvas, parRect, parColumna, parSeleccionada);
        return;
    }
    const TTaulaALaFila fila(*taula, RegistreFila(parFila));
    OnDrawColumnCell(this, parCanvas, parRect, parColumna, parSeleccionada);
}

void TM61DBGrid::paintEvent(QPaintEvent* event)
{
    // Has to come before the cells are painted: it may set Rectificacio, which ColorFila reads to
    // choose the read-only colour.
    PreparaEdicioGlobal();
    QTableView::paintEvent(event);
    QPainter pintor(viewport());
    PintaZonaBuidaGraella(this, pintor);
    // ColocaBarra takes the bar off its parent while the filter it depends on is off. A bar found
    // without a parent here goes back as soon as painting sees the table filtered.
    if (BarraRegistres && parentWidget() && !BarraRegistres->parentWidget() && (!BarraNomesFiltrat || (Taula() && Taula()->Filtered())))
        ColocaBarra();
}

void TM61DBGrid::PintaVora()
{
    // The frame: two inner-colour lines and the outer colour one pixel in from the edge.
    QPainter pintor(this);
    // In a grid 100 pixels wide the inner frames lie on columns 0 and 99, then 1 and 98. The last
    // one lies on 0 and 98, so it covers the first line at the left and top and the second at the
    // right and bottom. It must be drawn last.
    const QRect r = rect();
    pintor.setPen(ColorVoraInterior);
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
    pintor.drawRect(r.adjusted(1, 1, -2, -2));
    pintor.setPen(ColorVora);
    pintor.drawRect(r.adjusted(0, 0, -2, -2));
}

void DibuixaTexteCella(QPainter& parCanvas, const QRect& parRect, int parDesplX, bool parAmbOmbra, int parAlineacio,
                       const QString& parTexte, int parDesplY)
{
    // parAlineacio is 1 for right, 2 for centred and anything else for left. The painter's font
    // must be set before the call, as both the width and the baseline come from it.
    const QFontMetrics mides(parCanvas.font());
    const int amplada = mides.horizontalAdvance(parTexte);
    int x = parRect.left() + parDesplX;
    // Right alignment leaves 3 pixels free. In a cell 60 wide, a text of 40 starts at left + 17. A
    // text of 58 does not fit in 57, so it starts at the left inset and its beginning stays
    // readable.
    if (parAlineacio == 1 && amplada < parRect.width() - 3)
        x = parRect.right() + 1 - amplada - 3;
    else if (parAlineacio == 2)
        x = parRect.left() + parRect.width() / 2 - amplada / 2;
    parCanvas.save();
    // Intersecting keeps whatever clip the painter already has, so long text stays in the cell and
    // also in the area being repainted.
    parCanvas.setClipRect(parRect, Qt::IntersectClip);
    // The shadow needs the background under it again, and that comes from the brush the caller
    // set.
    if (parAmbOmbra && EstilVisualActiu() && parCanvas.brush().style() != Qt::NoBrush) {
        parCanvas.fillRect(parRect.adjusted(0, 0, 0, 1), parCanvas.brush().color());
        DibuixaOmbraInferior(parCanvas, parRect.adjusted(0, 0, 0, 1), parCanvas.brush().color());
    }
    // drawText takes the baseline, not the top of the letters, so the ascent is added.
    parCanvas.drawText(QPoint(x, parRect.top() + parDesplY + mides.ascent()), parTexte);
    parCanvas.restore();
}

void DibuixaCoincidencia(const QString& parTexte, const QString& parPatro, const QColor& parColor,
                         const TM61Column* parColumna, const QRect& parRect, QPainter& parCanvas)
{
    // Only the matching piece is drawn, over the text already there. The width of the part before
    // it gives its place. With no column the piece is placed from the corner of the rect, without
    // insets.
    const TTrosCoincident tros = TrosCoincident(parPatro, parTexte);
    const QFontMetrics mides(parCanvas.font());
    const int ampladaTros = mides.horizontalAdvance(tros.Tros);
    int x = mides.horizontalAdvance(tros.Prefix);
    int y = 0;
    if (parColumna) {
        y = 2;
        x = (parColumna->Alignment & Qt::AlignRight) ? parRect.width() - ampladaTros - 3 : x + 2;
    }
    parCanvas.save();
    parCanvas.setPen(parColor);
    parCanvas.setClipRect(parRect, Qt::IntersectClip);
    parCanvas.drawText(QPoint(parRect.left() + x, parRect.top() + y + mides.ascent()), tros.Tros);
    parCanvas.restore();
}

void TM61DBGrid::PreparaEdicioGlobal()
{
    // Called at each painting, but it does its work once. While the window has no maintenance bar
    // EdiGloIniciat stays false and the next painting tries again.
    TM61Taula* taula = Taula();
    if (!EsEdiGlo || EdiGloIniciat || !taula || !taula->Active())
        return;
    TM61BarraControlsDades* barra = BuscaBarraControls(FormulariDeControl(this));
    if (!barra)
        return;
    // Once, from the window's maintenance bar: rows change only with its rights to modify.
    Rectificacio = barra->PotModificarRegistre() ? TRectificacio::reModif : TRectificacio::reCap;
    EdiGloIniciat = true;
}
