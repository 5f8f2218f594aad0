#include "StringGrid.h"

#include "ButtonKinds.h"
#include "GlobalColours.h"
#include "GridLook.h"
#include "GridViewParts.h"
#include "HelpHooks.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "Money.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

constexpr QRgb cQuasiBlanc = qRgb(252, 252, 252);

QColor ColorGlob(tM72Color parColor)
{
    return QColor::fromRgba(parColor);
}

QColor InactiuFonsColor() { return ColorGlob(GLOB() ? GLOB()->InactiuFonsColor : cColorFonsInactiuDefecte); }
QColor InactiuFontColor() { return ColorGlob(GLOB() ? GLOB()->InactiuFontColor : cColorNegre); }

QFont FontCelda(const tM72GridPropietatsCelda& p)
{
    QFont font;
    if (!p.FontName.isEmpty())
        font.setFamily(p.FontName);
    font.setPointSize(std::max(p.FontSize, 1));
    font.setBold(p.FontStyle & fsNegreta);
    font.setItalic(p.FontStyle & fsCursiva);
    font.setUnderline(p.FontStyle & fsSubratllat);
    font.setStrikeOut(p.FontStyle & fsRatllat);
    return font;
}

int DesplacamentText(tM72AlineacioCelda parAlineacio, int parAmplada, int parAmpladaText)
{
    if (parAlineacio == tM72alcDreta)
        return parAmplada - parAmpladaText - 4;
    if (parAlineacio == tM72alcCentrat)
        return (parAmplada - (parAmpladaText + 4)) / 2;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- in-place edit

tM72InplaceEdit::tM72InplaceEdit(tM72StringGrid* parReixa) : tM72Edit(parReixa), fReixa(parReixa)
{
    hide();
}

void tM72InplaceEdit::Configura(const tM72GridPropietatsCelda& p, const QString& parValor)
{
    // The type change must not run the leaving of the previous cell's value.
    fSemaforNoActualitzarReixa = true;
    PosaTipus(p.Tipus);
    fSemaforNoActualitzarReixa = false;
    PosaTipusBoto(p.TipusBotoDinsEdit);
    Longitud = p.Longitud.toInt();
    setMaxLength(Longitud > 0 ? Longitud : 32767);
    PosaLongitudDecimals(p.Decimals.toInt());
    PosaDataAmbAny4Digits(p.DataAmbAny4Digits);
    if (font() != FontCelda(p))
        setFont(FontCelda(p));
    tM72EditSetOpcions opcions = Opcions();
    opcions.setFlag(toe_SBCAceptaAsterisc, p.Tipus == tSubcompte && p.TipusSBCAdmetAsterisc);
    PosaOpcions(opcions);
    PosaFormatat(p.Formatat);
    if (p.Formatat)
        PosaTextSenseFormat(parValor);
    else
        setText(parValor);
    TexteInicial = p.DataAmbAny4Digits ? TextSenseFormat() : text();
    const bool numeric = p.Tipus == tNumeric || p.Tipus == tNumericPositiu || p.Tipus == tMoneda
                         || p.Tipus == tSubcompte;
    if (numeric && !p.PintarZero && TextAsCurrency() == Money()) {
        clear();
        TexteInicial.clear();
    }
    CampTaula = p.CampTaula;
    Majuscules = p.EditorMajuscules;
    setProperty(PropietatHelpContext, p.HelpContext);
    AutoSelect = true;
    DataAcceptaDia0Mes0Any0 = p.DataAcceptaDia0Mes0Any0;
    JaValidatOK = false;
}

void tM72InplaceEdit::keyPressEvent(QKeyEvent* event)
{
    if (!fReixa->EditKeyDown(event))
        tM72Edit::keyPressEvent(event);
}

void tM72InplaceEdit::focusOutEvent(QFocusEvent* event)
{
    // The grid validates and writes when the edit is left, not the typed edit's own leaving.
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (isVisible() && !fSemaforNoActualitzarReixa && !fReixa->fAmagant)
        fReixa->AmagaEditor(true);
}

// ---------------------------------------------------------------- in-place combo

tM72InplaceComboBox::tM72InplaceComboBox(tM72StringGrid* parReixa) : QComboBox(parReixa), fReixa(parReixa)
{
    hide();
    connect(this, &QComboBox::activated, this, [this](int) { fReixa->fComboTriat = true; });
}

void tM72InplaceComboBox::PosaItemsAEditCombo(const QString& parItems)
{
    clear();
    addItems(tM72StringGridModel::ItemsDeCombo(parItems));
}

void tM72InplaceComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (isVisible())
        fReixa->AmagaEditor(true);
}

void tM72InplaceComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The open list takes the focus too: only a real leaving stores the choice.
    if (isVisible() && !view()->isVisible() && !fReixa->fAmagant)
        fReixa->AmagaEditor(true);
}

// ---------------------------------------------------------------- site

tQ9GridSite::tQ9GridSite(tM72StringGrid* parReixa) : QTableView(parReixa), fReixa(parReixa)
{
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalHeader(new CapcaleraPintadaPerReixa<tM72StringGrid>(parReixa, QHeaderView::Fixed));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setItemDelegate(new DelegatPintatPerReixa<tM72StringGrid>(parReixa));
    setFocusPolicy(Qt::ClickFocus);
}

void tQ9GridSite::keyPressEvent(QKeyEvent* event)
{
    if (!fReixa->VistaKeyDown(event->key(), event->modifiers(), event->text(), true))
        event->ignore();
}

void tQ9GridSite::mousePressEvent(QMouseEvent* event)
{
    fPremut = true;
    fReixa->VistaMouseDown(event);
}

void tQ9GridSite::mouseReleaseEvent(QMouseEvent* event)
{
    fPremut = false;
    QTableView::mouseReleaseEvent(event);
}

void tQ9GridSite::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The platform sends both presses of a double click before it; one that comes alone stands
    // for both.
    if (!fPremut) {
        fReixa->VistaMouseDown(event);
        fReixa->VistaMouseDown(event);
    }
    fPremut = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && fReixa->OnCellDblClick)
        fReixa->OnCellDblClick(index.column(), index.row(), event->button(), event->modifiers());
}

void tQ9GridSite::wheelEvent(QWheelEvent* event)
{
    if (!fReixa->MostrantInplaceEdit() && !fReixa->MostrantInplaceComboBox() && event->angleDelta().y() != 0)
        fReixa->DesplacaUnaLinia(event->angleDelta().y() < 0);
    event->accept();
}

void tQ9GridSite::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void tQ9GridSite::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The blank area below the rows: each column in its own inactive colour, the lines carried on.
    QPainter painter(viewport());
    const QRect client = viewport()->rect();
    const int alcada = fReixa->DefaultRowHeight();
    int y0 = -1;
    const int files = fReixa->RowCount();
    for (int r = rowAt(0) < 0 ? files : rowAt(0); r < files && y0 + alcada <= client.bottom(); ++r)
        y0 += alcada;
    if (files > 0 && rowViewportPosition(files - 1) >= 0)
        y0 = rowViewportPosition(files - 1) + rowHeight(files - 1) - 1;
    int x0 = -1;
    for (int c = 0; c < fReixa->ColCount(); ++c)
        if (!isColumnHidden(c) && columnViewportPosition(c) + columnWidth(c) >= 0)
            x0 = std::max(x0, columnViewportPosition(c) + columnWidth(c) - 1);
    x0 = std::min(x0, client.right());
    painter.fillRect(QRect(QPoint(x0 + 1, 0), client.bottomRight()),
                     fReixa->isEnabled() ? QColor(cQuasiBlanc) : InactiuFonsColor());
    if (y0 >= client.bottom())
        return;
    const tM72StringGridOpcions opcions = fReixa->Dades().Opcions();
    int ultima = -1;
    for (int c = 0; c < fReixa->ColCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const QRect columna(columnViewportPosition(c), y0 + 1, columnWidth(c), client.bottom() - y0);
        painter.fillRect(columna, fReixa->ColorAreaBuida(c));
        ultima = c;
    }
    painter.setPen(QColor(192, 192, 192));
    if (opcions.Te(toGrid_MostraLiniesH) && alcada > 0)
        for (int y = y0; y <= client.bottom(); y += alcada)
            painter.drawLine(client.left(), y, x0, y);
    for (int c = 0; c < fReixa->ColCount(); ++c) {
        if (isColumnHidden(c) || (!opcions.Te(toGrid_MostraLiniesV) && c != ultima))
            continue;
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        if (x >= client.left() && x <= client.right())
            painter.drawLine(x, y0, x, client.bottom());
    }
}

// ---------------------------------------------------------------- grid

tM72StringGrid::tM72StringGrid(QWidget* parent)
    : tM72GridAbstracte(parent), fDades(std::make_unique<tM72StringGridModel>())
{
    RebreKeyDownsDeBotonera = true;
    fColor = palette().color(QPalette::Button);
    resize(400, 200);
    fDades->Editors = this;
    fDades->DecimalsMoneda = GLOB() ? GLOB()->DecimalsMoneda : 2;
    fDades->TextIdioma = [](int parNumero) {
        return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixSenseHint(parNumero) : QString();
    };
    fSite = new tQ9GridSite(this);
    fSite->setModel(fDades.get());
    fSite->setGeometry(rect().adjusted(2, 2, -2, -2));
    setFocusProxy(fSite);
    connect(fDades.get(), &tM72StringGridModel::CursorCanviat, this, &tM72StringGrid::SegueixCursor);
    connect(fDades.get(), &QAbstractItemModel::modelReset, this, &tM72StringGrid::AplicaColWidthsiTitols);
    connect(fSite->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int parCol) {
        if (ObtePropietatsCelda(parCol, 0).Ordenable != tM72Co_No)
            fDades->OrdenaPerColumna(parCol);
    });
    connect(fSite->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (MostrantInplaceEdit())
            AmagaEditor(false);
    });
    PosaDefaultRowHeight(fSite->fontMetrics().height() + 6);
}

tM72StringGrid::~tM72StringGrid()
{
    fDades->Editors = nullptr;
    if (fEdit)
        fEdit->fSemaforNoActualitzarReixa = true;
    fAmagant = true;
}

void tM72StringGrid::DropWindowHandlers(QObject* parFinestra)
{
    tM72StringGridModel& dades = *fDades;
    dades.OnObtePropietatsCelda = nullptr;
    dades.OnValidaLinea = nullptr;
    dades.OnCellSelect = nullptr;
    dades.OnUsuariInsertaFila = nullptr;
    dades.OnUsuariEsborraFilesSeleccionades = nullptr;
    dades.OnExecutaAutoIncrementa = nullptr;
    dades.OnPolsatINTROUltimaCasella = nullptr;
    dades.OnPolsatRetroCol1Fila1 = nullptr;
    OnValidaCell = nullptr;
    OnPolsatINTRO = nullptr;
    OnShowEditor = nullptr;
    OnCellClick = nullptr;
    OnCellDblClick = nullptr;
    OnMouseDown = nullptr;
    if (!parFinestra)
        return;
    for (QObject* objecte : std::initializer_list<QObject*>{this, fSite, fSite->viewport()})
        objecte->removeEventFilter(parFinestra);
    disconnect(fDades.get(), nullptr, parFinestra, nullptr);
    disconnect(this, nullptr, parFinestra, nullptr);
}

tM72GridPropietatsCelda tM72StringGrid::ObtePropietatsCelda(int parCol, int parRow)
{
    return fDades->ObtePropietatsCelda(parCol, parRow);
}

void tM72StringGrid::PosaColCount(int parCols)
{
    fDades->PosaColCount(parCols);
    AplicaColWidthsiTitols();
}

void tM72StringGrid::PosaOpcions(const tM72StringGridOpcions& parOpcions)
{
    fDades->PosaOpcions(parOpcions);
    fSite->viewport()->update();
}

void tM72StringGrid::PosaColor(const QColor& parColor)
{
    fColor = parColor;
    update();
    fSite->horizontalHeader()->viewport()->update();
}

int tM72StringGrid::DefaultRowHeight() const
{
    return fSite->verticalHeader()->defaultSectionSize();
}

void tM72StringGrid::PosaDefaultRowHeight(int parAlcada)
{
    fSite->verticalHeader()->setMinimumSectionSize(1);
    fSite->verticalHeader()->setDefaultSectionSize(parAlcada);
}

void tM72StringGrid::AplicaColWidthsiTitols()
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QList<tM72StringGridColumna> columnes = fDades->AplicaColWidthsiTitols(width() - 4, scrollBar);
    for (int c = 0; c < columnes.size(); ++c) {
        fSite->setColumnHidden(c, !columnes[c].Visible);
        if (columnes[c].Visible)
            fSite->setColumnWidth(c, columnes[c].Amplada);
    }
    fSite->horizontalHeader()->setVisible(fDades->FixedRows() > 0);
}

void tM72StringGrid::resizeEvent(QResizeEvent* event)
{
    tM72GridAbstracte::resizeEvent(event);
    fSite->setGeometry(rect().adjusted(2, 2, -2, -2));
    AplicaColWidthsiTitols();
}

void tM72StringGrid::focusInEvent(QFocusEvent* event)
{
    tM72GridAbstracte::focusInEvent(event);
    if (!MostrantInplaceEdit() && RowCount() > 0 && Row() < 0)
        fDades->CanviaFila(0);
}

void tM72StringGrid::paintEvent(QPaintEvent*)
{
    // A two-pixel frame: two rings in the pale tint, the outline in the colour, rounded corners.
    QPainter painter(this);
    PintaMarcReixa(painter, rect(), fColor);
}

void tM72StringGrid::SegueixCursor()
{
    if (Row() >= 0 && Col() >= 0 && Row() < RowCount())
        fSite->scrollTo(fDades->index(Row(), Col()));
    fSite->viewport()->update();
}

void tM72StringGrid::EnfocaSite()
{
    if (fSite->isVisible())
        fSite->setFocus();
}

QRect tM72StringGrid::RectangleCelda(int parCol, int parRow) const
{
    const QRect rect = fSite->visualRect(fDades->index(parRow, parCol));
    return rect.translated(fSite->viewport()->mapTo(this, QPoint(0, 0)));
}

QRect tM72StringGrid::CellRect(int, int parRow) const
{
    if (parRow < 0 || parRow >= RowCount())
        return {};
    QRect fila;
    for (int c = 0; c < ColCount(); ++c)
        if (!fSite->isColumnHidden(c))
            fila = fila.united(RectangleCelda(c, parRow));
    return fila;
}

void tM72StringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const
{
    const QModelIndex index = fSite->indexAt(fSite->viewport()->mapFrom(this, QPoint(X, Y)));
    ACol = index.isValid() ? index.column() : -1;
    ARow = index.isValid() ? index.row() : -1;
}

int tM72StringGrid::TopRow() const
{
    return fSite->rowAt(0);
}

void tM72StringGrid::PosaTopRow(int parRow)
{
    if (parRow >= 0 && parRow < RowCount())
        fSite->scrollTo(fDades->index(parRow, 0), QAbstractItemView::PositionAtTop);
}

int tM72StringGrid::VisibleRowCount() const
{
    return DefaultRowHeight() > 0 ? fSite->viewport()->height() / DefaultRowHeight() : 0;
}

// ---------------------------------------------------------------- drawing

void tM72StringGrid::PintaCelda(QPainter& parCanvas, const QRect& parRect, int parCol, int parRow)
{
    const tM72GridPropietatsCelda p = fDades->ObtePropietatsCelda(parCol, parRow);
    parCanvas.setFont(FontCelda(p));
    const tM72StringGridOpcions opcions = fDades->Opcions();
    const bool enfocada = fSite->hasFocus() || (fEdit && fEdit->hasFocus()) || (fCombo && fCombo->hasFocus());
    // A whole-line cursor always shows its focused row.
    const bool seleccionada = fDades->Seleccionant()
                                  ? fDades->EstaFilaSeleccionada(parRow)
                                        || (opcions.Te(toGrid_CursorLineaEntera) && parRow == fDades->Row())
                                  : fDades->EstaCeldaSeleccionada(parCol, parRow);
    const bool ressaltada = seleccionada && ((enfocada && !opcions.Te(toGrid_NoMostrarMaiCursor))
                                             || opcions.Te(toGrid_MostrarCursorQuanNoEnfocat));
    QColor colorText = ressaltada ? palette().color(QPalette::HighlightedText) : EdicioFontColor();
    const QColor fons = ressaltada ? palette().color(QPalette::Highlight)
                                   : (p.ColorFons.isValid() ? p.ColorFons : EdicioFonsColor());
    const QString valor = Cells(parCol, parRow);

    if (parCol < fDades->FixedCols()) {
        const QRect rect = parRect.adjusted(0, 0, -1, -1);
        PintaFonsCeldaFixa(parCanvas, rect, fColor);
        QFont font(QStringLiteral("VeltronaPR9"));
        font.setPointSize(9);
        parCanvas.setFont(font);
        const int desplacament = DesplacamentText(p.Alineacio, rect.width(), parCanvas.fontMetrics().horizontalAdvance(valor) - 4);
        parCanvas.setPen(EdicioFontColor());
        parCanvas.drawText(rect.left() + desplacament + 2, rect.top() + 1 + parCanvas.fontMetrics().ascent(), valor);
        return;
    }
    QRect rect = parRect.adjusted(0, 0, opcions.Te(toGrid_MostraLiniesV) ? -1 : 0, opcions.Te(toGrid_MostraLiniesH) ? -1 : 0);
    parCanvas.fillRect(parRect, QColor(192, 192, 192));
    parCanvas.fillRect(rect, fons);

    if (p.ValorsColumnaMarca.contains(u';')) {
        const int glyph = tM72StringGridModel::GlyphMarca(p.ValorsColumnaMarca, valor);
        if (glyph >= 0) {
            const QPixmap imatge = DonaImatgeReixa(glyph);
            const int meitat = imatge.width() / 2;
            parCanvas.drawPixmap(rect.left() + (rect.width() - meitat) / 2, rect.top(), imatge, 0, 0, meitat, imatge.height());
        }
        return;
    }
    if (p.TipusBotoDinsEdit == TbDropDownNoEditable) {
        const int amplada = 9;
        const QPoint punta(rect.right() - 3 - amplada / 2, rect.center().y() + 2);
        QPolygon triangle({QPoint(punta.x() - 4, punta.y() - 4), QPoint(punta.x() + 4, punta.y() - 4), punta});
        parCanvas.setPen(Qt::NoPen);
        parCanvas.setBrush(colorText);
        parCanvas.drawPolygon(triangle);
        parCanvas.setBrush(Qt::NoBrush);
    }
    if (p.UsarImageList) {
        if (!valor.isEmpty()) {
            const int index = TexteAEnter(valor);
            if (index >= 0 && index < ImageList.size()) {
                const QPixmap& imatge = ImageList.at(index);
                parCanvas.drawPixmap(rect.left() + 4, rect.top() + (rect.height() - imatge.height()) / 2, imatge);
            }
        }
        return;
    }
    const QString text = tM72StringGridModel::FormataTextCelda(valor, p);
    if (p.FontColor.isValid())
        colorText = p.FontColor;
    else if (p.NumericsNegatiusEnVermell && (p.Tipus == tNumeric || p.Tipus == tMoneda) && text.trimmed().startsWith(u'-'))
        colorText = QColor(255, 0, 0);
    else if ((!p.Enabled || !isEnabled()) && (!seleccionada || !(enfocada || opcions.Te(toGrid_MostrarCursorQuanNoEnfocat))))
        colorText = InactiuFontColor();
    parCanvas.setPen(colorText);
    const QFontMetrics metrica = parCanvas.fontMetrics();
    const int desplacament = DesplacamentText(p.Alineacio, rect.width(), metrica.horizontalAdvance(text));
    const bool dosLinies = fDades->TeSegonaLinia(p.ComparteixCeldaAmbColumna);
    parCanvas.drawText(rect.left() + desplacament + 2, rect.top() + 2 + metrica.ascent(), text);
    if (dosLinies) {
        const int mig = rect.top() + rect.height() / 2;
        parCanvas.drawText(rect.left() + desplacament + 2, mig + 3 + metrica.ascent(),
                           Cells(p.ComparteixCeldaAmbColumna, parRow));
    }
}

void tM72StringGrid::PintaCapcalera(QPainter& parCanvas, const QRect& parRect, int parCol)
{
    PintaFonsCeldaFixa(parCanvas, parRect, fColor);
    QRect area = parRect.adjusted(4, 3, -4, -3);
    const tM72GridPropietatsCelda p = fDades->ObtePropietatsCelda(parCol, 0);
    const QString text = fDades->headerData(parCol, Qt::Horizontal, Qt::DisplayRole).toString();
    int glyph = -1;
    const int ordre = fDades->OrdreColumna(parCol);
    if (ordre != 0)
        glyph = ordre > 0 ? 1 : 2;
    else if (p.TitolText == u"*") {
        glyph = 5;
        area.setLeft(area.left() - 4);
    }
    if (glyph >= 0) {
        const QPixmap imatge = DonaImatgeReixa(glyph);
        const int amplada = glyph == 5 ? imatge.width() / 2 : imatge.width();
        parCanvas.drawPixmap(area.left(), area.top() + (area.height() - imatge.height()) / 2, imatge, 0, 0, amplada,
                             imatge.height());
        area.setLeft(area.left() + amplada);
    }
    if (glyph == 5)
        return;  // the asterisk is the title
    QFont font = FontCelda(p);
    font.setBold(parCol < fDades->FixedCols());
    parCanvas.setFont(font);
    parCanvas.setPen(EdicioFontColor());
    const Qt::Alignment alineacio = p.Alineacio == tM72alcDreta     ? Qt::AlignRight
                                    : p.Alineacio == tM72alcCentrat ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
    parCanvas.drawText(area, alineacio | Qt::AlignVCenter, text);
}

QColor tM72StringGrid::ColorAreaBuida(int parCol)
{
    const tM72GridPropietatsCelda p = fDades->ObtePropietatsCelda(parCol, -2);
    if (p.ColorFonsCeldesInactives.isValid())
        return p.ColorFonsCeldesInactives;
    return p.ColorFons == InactiuFonsColor() ? InactiuFonsColor() : QColor(cQuasiBlanc);
}

// ---------------------------------------------------------------- editors

bool tM72StringGrid::MostrantInplaceEdit() const
{
    return fEdit && fEdit->isVisible();
}

bool tM72StringGrid::MostrantInplaceComboBox() const
{
    return fCombo && fCombo->isVisible();
}

QString tM72StringGrid::ValorInplaceEdit() const
{
    return MostrantInplaceEdit() ? fEdit->text() : QString();
}

void tM72StringGrid::MostraEditor()
{
    if (!isEnabled() || Col() < 0 || Row() < 0 || fSite->isColumnHidden(Col()))
        return;
    int c = Col();
    const int r = Row();
    tM72GridPropietatsCelda p = fDades->ObtePropietatsCelda(c, r);
    if (!p.ValorsColumnaMarca.isEmpty())
        return;
    const bool segona = fDades->fEditantEditSegonDeCelda && p.ComparteixCeldaAmbColumna != -1;
    if (segona) {
        c = p.ComparteixCeldaAmbColumna;
        p = fDades->ObtePropietatsCelda(c, r);
    }
    if (!p.Editable)
        return;
    QRect rect = RectangleCelda(Col(), r).adjusted(-2, -2, 2, 2);
    if (p.TipusBotoDinsEdit == TbDropDownNoEditable) {
        if (!fCombo)
            fCombo = new tM72InplaceComboBox(this);
        fCombo->PosaItemsAEditCombo(p.ItemsCombo);
        fCombo->setCurrentIndex(fCombo->findText(Cells(c, r), Qt::MatchExactly));
        fComboTriat = false;
        fCombo->setGeometry(rect);
        fCombo->show();
        fCombo->setFocus();
        QApplication::processEvents();
        if (fCombo->isVisible())
            fCombo->showPopup();
        return;
    }
    if (!fEdit) {
        fEdit = new tM72InplaceEdit(this);
        fEdit->OnValida = [this](tM72Edit*, QString& parText, bool parMissatges) {
            return ValidaCeldaEditor(parText, parMissatges);
        };
    }
    fEdit->Configura(p, Cells(c, r));
    if (segona)
        rect.setTop(rect.top() + rect.height() / 2);
    fEdit->setGeometry(rect);
    ColumnaMostrantEditor = c;
    fEdit->show();
    if (OnShowEditor)
        OnShowEditor(fEdit);
    fEdit->setFocus();
    fEdit->selectAll();
}

bool tM72StringGrid::ValidaCeldaEditor(QString& parText, bool parMostrarMissatges)
{
    if (!isEnabled() || !OnValidaCell || Row() < 0)
        return true;
    return OnValidaCell(Col(), Row(), parText, parMostrarMissatges);
}

bool tM72StringGrid::ValidaIEscriuEdit(bool parMostrarMissatges)
{
    if (fDades->fSemaforNoValidaCelda)
        return true;
    QString valor = fEdit->TextSenseFormat();
    const QString text = fEdit->text();
    if (!fEdit->Valida(valor, parMostrarMissatges, true)) {
        fEdit->setText(text);
        return false;
    }
    fEdit->JaValidatOK = true;
    if (Row() >= 0 && Col() >= 0) {
        int c = Col();
        const tM72GridPropietatsCelda p = fDades->ObtePropietatsCelda(c, Row());
        if (fDades->fEditantEditSegonDeCelda && p.ComparteixCeldaAmbColumna != -1)
            c = p.ComparteixCeldaAmbColumna;
        if (valor != Cells(c, Row())) {
            fDades->UsuariHaModificat = true;
            PosaCells(c, Row(), valor);
        }
    }
    ColumnaMostrantEditor = -1;
    return true;
}

void tM72StringGrid::EscriuCombo()
{
    // Only a choice is written: leaving without choosing keeps a value that is not in the list.
    if (!fComboTriat || Row() < 0 || Col() < 0)
        return;
    const QString text = fCombo->currentIndex() >= 0 ? fCombo->currentText() : QString();
    if (text != Cells(Col(), Row())) {
        fDades->UsuariHaModificat = true;
        PosaCells(Col(), Row(), text);
    }
}

bool tM72StringGrid::AmagaEditor(bool parAcceptaCanvis)
{
    if (fAmagant)
        return true;
    fAmagant = true;
    bool amagat = true;
    if (MostrantInplaceEdit()) {
        if (!parAcceptaCanvis)
            fEdit->setText(fEdit->TexteInicial);
        if (parAcceptaCanvis ? ValidaIEscriuEdit(true) : true) {
            ColumnaMostrantEditor = -1;
            fEdit->hide();
            EnfocaSite();
        } else {
            amagat = false;
        }
    }
    if (MostrantInplaceComboBox()) {
        if (parAcceptaCanvis)
            EscriuCombo();
        fCombo->hide();
        EnfocaSite();
    }
    fAmagant = false;
    fSite->viewport()->update();
    return amagat;
}

void tM72StringGrid::PosaValorACeldaActiva(const QString& parValor)
{
    if (MostrantInplaceEdit())
        fEdit->PosaTextSenseFormat(parValor);
    else if (MostrantInplaceComboBox())
        fCombo->setCurrentText(parValor);
    else if (Row() >= 0 && Col() >= 0)
        PosaCells(Col(), Row(), parValor);
}

QString tM72StringGrid::ObteValorDeCeldaActiva() const
{
    if (MostrantInplaceEdit())
        return fEdit->TextSenseFormat();
    if (MostrantInplaceComboBox())
        return fCombo->currentText();
    return Row() >= 0 && Col() >= 0 ? Cells(Col(), Row()) : QString();
}

bool tM72StringGrid::ValidaEditoriLinea(bool parMostrarMissatges)
{
    if (MostrantInplaceEdit() && !fEdit->Valida(parMostrarMissatges))
        return false;
    return fDades->ValidaLineaActual(true);
}

// ---------------------------------------------------------------- keys and mouse

void tM72StringGrid::Intro()
{
    bool quedarse = false;
    if (OnPolsatINTRO)
        OnPolsatINTRO(quedarse);
    if (!quedarse)
        fDades->AutoIncrementa(true);
}

bool tM72StringGrid::EditKeyDown(QKeyEvent* parEvent)
{
    const int tecla = parEvent->key();
    const bool ctrl = parEvent->modifiers() & Qt::ControlModifier;
    const tM72StringGridOpcions opcions = fDades->Opcions();
    const bool filaBuida = Row() >= 0 && fDades->EstaFilaBuida(Row());
    auto validaSenseMissatges = [this] {
        QString valor = fEdit->TextSenseFormat();
        return fEdit->Valida(valor, false, true);
    };
    if (tecla == Qt::Key_Insert && ctrl && opcions.Te(toGrid_PermetInsertar)) {
        if (!opcions.Te(toGrid_PermetFilesEnBlanc) && filaBuida)
            return true;
        if (validaSenseMissatges() && AmagaEditor(true))
            VistaKeyDown(tecla, parEvent->modifiers(), {}, false);
        return true;
    }
    if (tecla == Qt::Key_Delete && ctrl && opcions.Te(toGrid_PermetEsborrar)) {
        VistaKeyDown(tecla, parEvent->modifiers(), {}, false);
        return true;
    }
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
        if (!filaBuida && !validaSenseMissatges())
            return false;
        AmagaEditor(!(filaBuida && !opcions.Te(toGrid_PermetFilesEnBlanc)));
        VistaKeyDown(tecla, parEvent->modifiers(), {}, true);
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        Intro();
        return true;
    }
    if (tecla == Qt::Key_Backspace && fEdit->cursorPosition() == 0 && !fEdit->hasSelectedText()) {
        fDades->AutoIncrementa(false);
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        fEdit->setText(fEdit->TexteInicial);
        AmagaEditor(false);
        return true;
    }
    return false;
}

bool tM72StringGrid::VistaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors, const QString& parText,
                                  bool parDelSite)
{
    tM72StringGridModel& dades = *fDades;
    const tM72StringGridOpcions opcions = dades.Opcions();
    const bool ctrl = parModificadors & Qt::ControlModifier;
    const bool shift = parModificadors & Qt::ShiftModifier;
    const bool liniaEntera = opcions.Te(toGrid_CursorLineaEntera);

    if (parTecla == Qt::Key_Shift) {
        if (opcions.Te(toGrid_PermetSelect) && !liniaEntera && !dades.Seleccionant())
            dades.EntraModeSeleccio();
        return true;
    }
    if (parTecla == Qt::Key_Insert && ctrl && opcions.Te(toGrid_PermetInsertar)) {
        if (dades.InsertaFilaUsuari() >= 0 || dades.Row() >= 0) {
            dades.CanviaColumna(0);
            MostraEditor();
        }
        return true;
    }
    if (parTecla == Qt::Key_Delete && ctrl && opcions.Te(toGrid_PermetEsborrar)) {
        AmagaEditor(false);
        dades.EsborraFilesUsuari();
        return true;
    }
    if (MostrantInplaceComboBox())
        return true;
    switch (parTecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Intro();
        return true;
    case Qt::Key_Backspace:
        dades.AutoIncrementa(false);
        return true;
    case Qt::Key_Down:
        if (dades.Row() == RowCount() - 1 && opcions.Te(toGrid_PermetCreixer) && !parModificadors) {
            if (!opcions.Te(toGrid_PermetFilesEnBlanc) && dades.EstaFilaBuida(dades.Row()))
                return true;
            const int nova = dades.AfegeixFilaUsuari();
            if (nova >= 0) {
                dades.Posiciona(0, nova) || dades.CanviaFila(nova);
                MostraEditor();
            }
            return true;
        }
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if ((parTecla == Qt::Key_Home || parTecla == Qt::Key_End) && !ctrl) {
            int c = parTecla == Qt::Key_Home ? dades.FixedCols() : ColCount() - 1;
            const int pas = parTecla == Qt::Key_Home ? 1 : -1;
            while (c >= dades.FixedCols() && c < ColCount() && (fSite->isColumnHidden(c) || !dades.CanviaColumna(c)))
                c += pas;
            return true;
        }
        if (!shift)
            dades.ReiniciaModeSeleccio();
        const int pagina = std::max(fSite->viewport()->height() / std::max(DefaultRowHeight(), 1), 1);
        int objectiu = dades.Row();
        switch (parTecla) {
        case Qt::Key_Up: objectiu -= 1; break;
        case Qt::Key_Down: objectiu += 1; break;
        case Qt::Key_PageUp: objectiu -= pagina; break;
        case Qt::Key_PageDown: objectiu += pagina; break;
        case Qt::Key_Home: objectiu = 0; break;
        default: objectiu = RowCount() - 1; break;
        }
        objectiu = std::clamp(objectiu, 0, std::max(RowCount() - 1, 0));
        dades.CanviaFila(objectiu, parModificadors);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (dades.Seleccionant())
            dades.ReiniciaModeSeleccio();
        const int pas = parTecla == Qt::Key_Left ? -1 : 1;
        for (int c = dades.Col() + pas; c >= dades.FixedCols() && c < ColCount(); c += pas)
            if (!fSite->isColumnHidden(c) && dades.CanviaColumna(c))
                break;
        return true;
    }
    case Qt::Key_Delete:
        if (!parModificadors) {
            MostraEditor();
            if (MostrantInplaceEdit())
                fEdit->clear();
        }
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Insert:
    case Qt::Key_Control:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (liniaEntera)
        return false;
    dades.ReiniciaModeSeleccio();
    if (!parDelSite || dades.Row() < 0 || dades.Col() < 0)
        return true;
    const tM72GridPropietatsCelda p = dades.ObtePropietatsCelda(dades.Col(), dades.Row());
    if (!p.Editable || !p.ValorsColumnaMarca.isEmpty())
        return true;
    dades.fEditantEditSegonDeCelda = false;
    MostraEditor();
    if (parTecla != Qt::Key_Space && MostrantInplaceEdit() && !parText.isEmpty()) {
        QKeyEvent tecla(QEvent::KeyPress, parTecla, parModificadors, parText);
        QCoreApplication::sendEvent(fEdit, &tecla);
    }
    return true;
}

void tM72StringGrid::VistaMouseDown(QMouseEvent* parEvent)
{
    tM72StringGridModel& dades = *fDades;
    const QPoint punt = parEvent->position().toPoint();
    const QModelIndex index = fSite->indexAt(punt);
    const int colAbans = dades.Col(), filaAbans = dades.Row();
    const int seleccionadesAbans = dades.NumFilesSeleccionades();
    const bool ctrl = parEvent->modifiers() & Qt::ControlModifier;
    const bool shift = parEvent->modifiers() & Qt::ShiftModifier;
    const bool liniaEntera = dades.Opcions().Te(toGrid_CursorLineaEntera);

    if (index.isValid() && index.column() == colAbans && index.row() == filaAbans) {
        const tM72GridPropietatsCelda p = dades.ObtePropietatsCelda(colAbans, filaAbans);
        if (p.Editable && !p.ValorsColumnaMarca.isEmpty()) {
            dades.PasValorMarca();
            fSite->viewport()->update();
        }
    }
    if (!ctrl && !shift && !liniaEntera && dades.Seleccionant())
        dades.ReiniciaModeSeleccio();
    if (OnMouseDown)
        OnMouseDown(parEvent->button(), parEvent->modifiers(), punt);

    // The platform's part: focus and the cell under the pointer.
    fSite->setFocus(Qt::MouseFocusReason);
    if (index.isValid()) {
        if (index.row() != dades.Row())
            dades.CanviaFila(index.row(), parEvent->modifiers());
        if (index.row() == dades.Row())
            dades.CanviaColumna(index.column());
        if (OnCellClick)
            OnCellClick(index.column(), index.row(), parEvent->button(), parEvent->modifiers());
    }
    // A window that is not active yet keeps the focus for when it is.
    if (!fSite->hasFocus() && !(!window()->isActiveWindow() && window()->focusWidget() == fSite))
        return;
    if (index.isValid() && ctrl && seleccionadesAbans == 0 && !liniaEntera) {
        dades.EntraModeSeleccio();
    } else if (index.isValid() && ctrl && dades.Seleccionant()) {
        dades.SeleccionaFila(index.row(), !dades.EstaFilaSeleccionada(index.row()) || index.row() == dades.Row());
    } else if (index.isValid() && index.column() == colAbans && index.row() == filaAbans && !ctrl
               && dades.Opcions().Te(toGrid_ClickCeldaActivaEntraAEditor)) {
        const tM72GridPropietatsCelda p = dades.ObtePropietatsCelda(colAbans, filaAbans);
        if (p.Editable && p.ValorsColumnaMarca.isEmpty()) {
            const QRect rect = fSite->visualRect(index);
            dades.fEditantEditSegonDeCelda = p.ComparteixCeldaAmbColumna != -1 && punt.y() > rect.center().y();
            MostraEditor();
        }
    } else if (!index.isValid() && punt.y() > 0) {
        if (!dades.Opcions().Te(toGrid_PermetFilesEnBlanc) && dades.Row() >= 0 && dades.EstaFilaBuida(dades.Row())
            && RowCount() > 1) {
            AmagaEditor(false);
            dades.EsborraFiles(dades.Row());
        } else if (!MostrantInplaceEdit() && RowCount() > 0) {
            dades.CanviaFila(RowCount() - 1);
        }
        fSite->viewport()->update();
    }
}

void tM72StringGrid::SimulaKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    VistaKeyDown(TeclaQtDeVK(parTecla), parModificadors, {}, false);
}

void tM72StringGrid::DesplacaUnaLinia(bool parAvall)
{
    if (RowCount() == 0)
        return;
    fDades->CanviaFila(std::clamp(Row() + (parAvall ? 1 : -1), 0, RowCount() - 1));
}
