/*
 * Runs a modal pick list: MostraFinestraBusqueda builds the dialog, lets the caller's fill routine
 * load the grid and set the options, then calls Prepara, exec and Resposta in that order. Grid row
 * 0 holds the titles, so data rows run from 1 to RowCount() - 1. Keys, wheel turns and double
 * clicks pass through eventFilter, which moves the current row or closes with a result code.
 * ColumnaBusca, Descendent and UltimaColumnaOrdenada tie sorting to searching, and the grid's
 * TextCerca holds the active pattern. Options must be set before Prepara, which derives layout and
 * focus from them.
 */
#include "M61BUSGR.h"

#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BUSCA.Regles.h"
#include "M61BUSGR.Regles.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

TM61BUSGRF* M61BUSGRF = nullptr;

TM61BUSGRF::TM61BUSGRF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61BUSGRF"));
    setWindowTitle(QStringLiteral("Búsqueda"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("Tag", 252);
    setProperty("HelpContext", 0);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent, which
    // places the children, does not run before they exist.
    resize(339, 305);

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Panell = new QFrame(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setFrameShape(QFrame::NoFrame);
    GridCerca = new TM61SGrid(Panell);
    GridCerca->setObjectName(QStringLiteral("GridCerca"));
    GridCerca->setProperty("Tag", 31210);
    GridCerca->PosaColumnes(3, 0);
    GridCerca->PosaRowCount(2);
    GridCerca->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCerca->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridCerca->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridCerca->Escritura = false;
    GridCerca->FixarRowSelect = true;
    GridCerca->PermetCreixer = false;
    GridCerca->PermetInserir = false;
    GridCerca->AutoPos = TSAutoPos::apNo;
    GridCerca->AutoRetro = TSAutoPos::apNo;
    GridCerca->move(16, 41);
    GridCerca->horizontalHeader()->setFixedHeight(19);
    GridCerca->verticalHeader()->setDefaultSectionSize(19);
    GridCerca->PosaColorVora(0x057A05);
    GridCerca->PosaColorVoraInterior(0xD5FFD5);
    // The fixed (title) row's colour.
    QPalette paletaTitols = GridCerca->horizontalHeader()->palette();
    paletaTitols.setColor(QPalette::Button, QColor(0xD5, 0xFF, 0xD5));
    GridCerca->horizontalHeader()->setPalette(paletaTitols);
    CodiBusca = new TM61Edit(Panell);
    CodiBusca->setObjectName(QStringLiteral("CodiBusca"));
    ConcepteBusca = new TM61Edit(Panell);
    ConcepteBusca->setObjectName(QStringLiteral("ConcepteBusca"));
    for (TM61Edit* edit : {CodiBusca, ConcepteBusca}) {
        edit->AutoSelect = false;
        edit->ManualIntroRetro = true;
        edit->ColorFix = Qt::white;
        edit->PintaColorFix = true;
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // Only typing in the shown, focused edit starts a search. Prepara sets both texts
            // while the window is still hidden, so it calls CercaIncremental itself once both are
            // in place.
            if (edit->hasFocus() && edit->isVisible())
                CercaIncremental();
        });
    }
    CodiBusca->setGeometry(16, 16, 56, 21);
    ConcepteBusca->setGeometry(74, 16, 200, 21);
    setTabOrder(CodiBusca, ConcepteBusca);

    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF1->setProperty("Tag", 157);
    M61BotoF2 = new TM61BotoF2(this);
    M61BotoF2->setObjectName(QStringLiteral("M61BotoF2"));
    M61BotoF2->setProperty("Tag", 159);
    M61BotoF2->hide();
    connect(M61BotoF2, &QAbstractButton::clicked, this, [this] { done(6); });
    M61BotoF3 = new TM61BotoF3(this);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setProperty("Tag", 162);
    M61BotoF3->setEnabled(false);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->setProperty("Tag", 100);
    Aceptar->ModalResult = 0;
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    Sortir = new TM61BotoSalir(this);
    Sortir->setObjectName(QStringLiteral("Sortir"));
    Sortir->setProperty("Tag", 166);
    Sortir->ModalResult = 2;
    Sortir->setFocusPolicy(Qt::NoFocus);

    GridCerca->installEventFilter(this);
    GridCerca->viewport()->installEventFilter(this);
    GridCerca->OnGetEditType = [this](TM61SGrid* parGrid, int parCol, int parRow, TSTipusCella& parTipus) {
        if (!TipusEdit)
            return;
        // TipusEdit takes int references, so both numbers go through local ints and are cast back
        // to 16 bits. A callback must keep them within 0 to 65535: a length of 70000 would come
        // back as 4464.
        int longitud = parTipus.Longitud, decimals = parTipus.Decimals;
        TipusEdit(parGrid, parCol, parRow, parTipus.Tipus, longitud, decimals, parTipus.Formatat);
        parTipus.Longitud = quint16(longitud);
        parTipus.Decimals = quint16(decimals);
    };
    GridCerca->OnTitolClick = [this](int parColumna) { TitolClick(parColumna, true); };
    GridCerca->OnObteColor = [this](int, int parFila) {
        // The current row keeps the grid's active colour even while an edit has the focus; the
        // others take the framework's grid colour.
        if (parFila == GridCerca->Row())
            return M61GLOB ? ColorDeBGR(quint32(M61GLOB->ColorFonsCampActiu)) : QColor(0xFF, 0xFF, 0xE1);
        return M61GLOB ? ColorDeBGR(quint32(M61GLOB->ColorFonsCamp)) : QColor(Qt::white);
    };
    M61BotoF1->setEnabled(property("HelpContext").toInt() > 0);
}

TM61BUSGRF::~TM61BUSGRF()
{
    if (M61BUSGRF == this)
        M61BUSGRF = nullptr;
}

QStringList TM61BUSGRF::CellesColumna(int parColumna) const
{
    QStringList celles;
    for (int fila = 1; fila < GridCerca->RowCount(); ++fila)
        celles << GridCerca->Cells(parColumna, fila);
    return celles;
}

// Every column but 0 searches with ConcepteBusca. The edits are read even when hidden, which lets
// Prepara use them to carry the caller's texts into the first search of a list without edits.
QString TM61BUSGRF::TextCerca() const
{
    return (ColumnaBusca != 0 ? ConcepteBusca : CodiBusca)->text().trimmed();
}

// Rows outside 1 to RowCount() - 1 are ignored, so callers can pass on the result of a failed
// search unchecked. A negative Col(), with no current cell, becomes column 0.
void TM61BUSGRF::VesAFila(int parFila)
{
    if (parFila < 1 || parFila >= GridCerca->RowCount())
        return;
    GridCerca->VesACella(std::max(0, GridCerca->Col()), parFila);
}

// Searches ColumnaBusca for the edit's text and brings the match to the top of the grid. When
// nothing matches, the current row and the scroll position stay.
void TM61BUSGRF::CercaIncremental()
{
    const QString text = TextCerca();
    if (text.isEmpty()) {
        if (Ordenable) {
            VesAFila(1);
            GridCerca->PosaTopRow(1);
        }
        return;
    }
    // A pattern is left in the grid, where TeclaNavegacio uses it to step from match to match.
    // Plain text must clear it, or the arrow keys would go on jumping between the old pattern's
    // rows.
    if (EsTextPatroCerca(text)) {
        GridCerca->TextCerca = text;
        GridCerca->ColumnaCerca = ColumnaBusca;
    } else {
        GridCerca->TextCerca.clear();
        GridCerca->ColumnaCerca = -1;
    }
    const int fila = FilaCercaIncremental(CellesColumna(ColumnaBusca), text);
    if (fila > 0) {
        VesAFila(fila);
        GridCerca->PosaTopRow(fila);
    }
    GridCerca->viewport()->update();
}

// Sorts by a column and makes it the search column. Repeating the same column flips the direction:
// from the initial -1, column 2 sorts ascending, 2 again descending, and column 0 then starts
// ascending. With the edits in use the order is always ascending.
void TM61BUSGRF::TitolClick(int parColumna, bool parAmbRatoli)
{
    if (AmbEditsBusca && parColumna > 1)
        return;
    // A list that may not be sorted still accepts the call from Prepara before it is shown, which
    // puts a nonzero search column in order; column 0 keeps the order in which the rows were
    // filled.
    if (!AmbEditsBusca && !Ordenable && (isVisible() || parColumna == 0))
        return;
    if (AmbEditsBusca && parAmbRatoli)
        return;
    Descendent = parColumna == UltimaColumnaOrdenada && !AmbEditsBusca ? !Descendent : false;
    ColumnaBusca = parColumna;
    UltimaColumnaOrdenada = parColumna;
    GridCerca->OrdenaPerColumna(parColumna, Descendent);
}

void TM61BUSGRF::ConfiguraEdit(TM61Edit* parEdit, int parColumna, int parPixelsCaracter)
{
    TSTipusCella tipus = GridCerca->TipusDeCella(parColumna, 1);
    const int longitud = m61sgrid::LongitudSenseCodis(tipus.Longitud);
    parEdit->setMaxLength(std::max(1, longitud));
    parEdit->PosaDecimals(quint8(tipus.Decimals));
    parEdit->PosaEditTipus(tipus.Tipus);
    parEdit->setFont(GridCerca->font());
    parEdit->resize(AmpladaEditBusgr(longitud, parPixelsCaracter), parEdit->height());
    GridCerca->setColumnWidth(parColumna, parEdit->width());
}

void TM61BUSGRF::DimensionaColumnes()
{
    const int pixels = PixelsCaracterBusgr(GridCerca->TipusLletra);
    // Starts from the scroll bar, which is always shown, plus 3 pixels; the columns then add their
    // widths and a pixel each for grid lines. Prepara derives the window's width from the sum.
    int amplada = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 3;
    for (int columna = 0; columna < GridCerca->ColCount(); ++columna) {
        if (AmbEditsBusca && columna <= 1) {
            ConfiguraEdit(columna == 0 ? CodiBusca : ConcepteBusca, columna, pixels);
            // Column 0 has been sized by now, so CodiBusca's width is final: at x 16 and 80 wide,
            // it puts ConcepteBusca at 99.
            if (columna == 1)
                ConcepteBusca->move(CodiBusca->x() + CodiBusca->width() + 3, CodiBusca->y());
        } else {
            const TSTipusCella tipus = GridCerca->TipusDeCella(columna, 1);
            const int ample = AmpladaColumnaBusgr(columna, tipus.Longitud, pixels);
            GridCerca->setColumnWidth(columna, ample);
            GridCerca->setColumnHidden(columna, ample == 0);
        }
        amplada += GridCerca->columnWidth(columna) + (GridCerca->showGrid() ? 1 : 0);
    }
    GridCerca->resize(amplada, GridCerca->height());
}

// Runs after the fill routine and before exec, and its steps build on each other. Column widths
// give the grid's width, which gives the window's. Without edits, sorting comes before the search
// for the caller's texts, since a later sort could move the match. Marking comes last because it
// starts from the row then current.
void TM61BUSGRF::Prepara(const QString& parCodi, const QString& parDescripcio)
{
    CodiBusca->setVisible(AmbEditsBusca);
    ConcepteBusca->setVisible(AmbEditsBusca && GridCerca->ColCount() > 1);
    if (AmbEditsBusca)
        Ordenable = false;
    if (Ordenable)
        GridCerca->OnInformaSiColumnaOrdenada = [this](int parColumna) {
            if (parColumna != ColumnaBusca)
                return TW17TipusOrdreSGrid::tosg_Cap;
            return Descendent ? TW17TipusOrdreSGrid::tosg_Descendent : TW17TipusOrdreSGrid::tosg_Ascendent;
        };
    // With edits, Tab skips the OK button and the grid, which then takes the focus only by a
    // click; eventFilter still lets the arrow keys pressed in an edit move the grid's row.
    const Qt::FocusPolicy politica = AmbEditsBusca ? Qt::NoFocus : Qt::StrongFocus;
    GridCerca->setFocusPolicy(AmbEditsBusca ? Qt::ClickFocus : Qt::StrongFocus);
    Aceptar->setFocusPolicy(politica);
    if (M61GLOB && M61GLOB->Idioma) {
        // Titles the fill routine wrote stay where the grid's text number gives none.
        QStringList titols;
        for (int columna = 0; columna < GridCerca->ColCount(); ++columna)
            titols << GridCerca->Cells(columna, 0);
        PosaIdioma(*M61GLOB->Idioma, this);
        for (int columna = 0; columna < titols.size(); ++columna)
            if (GridCerca->Cells(columna, 0).trimmed().isEmpty())
                GridCerca->PosaCells(columna, 0, titols.at(columna));
    }
    DimensionaColumnes();
    AmpladaFinestra = AmpladaFinestraBusgr(GridCerca->width(), TemesActius());
    GridCerca->move(GridCerca->x(), AmbEditsBusca ? 41 : 16);
    const QPair<int, int> limits = LimitsAlcadaBusgr(AmbEditsBusca, TemesActius());
    // Without the edits the window gives up 5 pixels, so a height of 305 becomes 300 before the
    // limits apply. Equal minimum and maximum widths then leave only the height free to change.
    int alcada = std::clamp(height() - (AmbEditsBusca ? 0 : 5), limits.first, limits.second);
    setMinimumSize(AmpladaFinestra, limits.first);
    setMaximumSize(AmpladaFinestra, limits.second);
    resize(AmpladaFinestra, alcada);
    PosicionaFinestra(this);
    fPreparada = true;
    if (AmbEditsBusca)
        (ColumnaBusca != 0 ? ConcepteBusca : CodiBusca)->setFocus();
    else
        TitolClick(ColumnaBusca);
    if (MultiSeleccio) {
        // The mark column goes after the existing ones, so with 3 columns its index is 3. It is
        // added after DimensionaColumnes, which therefore neither sizes it nor counts it in the
        // window's width.
        const int marques = GridCerca->columnCount();
        GridCerca->PosaColumnes(GridCerca->ColCount(), 1);
        GridCerca->setColumnHidden(marques, true);
        for (int fila = 1; fila < GridCerca->RowCount(); ++fila)
            GridCerca->PosaCells(marques, fila, QStringLiteral("0"));
        GridCerca->ColumnaSeleccio = marques;
        GridCerca->PermetSeleccioRang = true;
        GridCerca->setFocus();
    }
    if (!parCodi.trimmed().isEmpty() || !parDescripcio.trimmed().isEmpty()) {
        CodiBusca->setText(parCodi);
        ConcepteBusca->setText(parDescripcio);
        CercaIncremental();
    } else {
        VesAFila(1);
    }
    if (MultiSeleccio)
        GridCerca->MarcaSeleccio(GridCerca->Row(), true, true);
}

QStringList TM61BUSGRF::TextosMarcats(int parColumna) const
{
    QStringList textos;
    for (int fila = 1; fila < GridCerca->RowCount(); ++fila)
        if (GridCerca->FilaSeleccionada(fila) && !GridCerca->FilaEnBlanc(fila))
            textos << GridCerca->Cells(parColumna, fila);
    return textos;
}

// Turns the modal result into the caller's answer. Codes other than 1 and 6, such as the 0 that Qt
// gives when the window is closed from its frame, become 2 and leave both texts as they were.
int TM61BUSGRF::Resposta(int parResultat, QString& parCodi, QString& parDescripcio)
{
    if (parResultat != 1 && parResultat != 6)
        return 2;
    const int fila = GridCerca->Row();
    if (MultiSeleccio) {
        QStringList codis = TextosMarcats(ColumnaRetorn);
        QStringList descripcions = TextosMarcats(1);
        if (codis.isEmpty() && !GridCerca->FilaEnBlanc(fila)) {
            codis << GridCerca->Cells(ColumnaRetorn, fila);
            descripcions << GridCerca->Cells(1, fila);
        }
        parCodi = UneixSeleccioBusgr(codis);
        parDescripcio = UneixSeleccioBusgr(descripcions);
        return parResultat;
    }
    // Two rows mean the titles and one data row. When that one is blank the list is empty, so even
    // OK answers 2 and clears the texts.
    if (GridCerca->RowCount() == 2 && GridCerca->FilaEnBlanc(1)) {
        parCodi.clear();
        parDescripcio.clear();
        return 2;
    }
    if (fila >= 1 && !GridCerca->FilaEnBlanc(fila)) {
        parCodi = GridCerca->Cells(ColumnaRetorn, fila);
        parDescripcio = GridCerca->Cells(1, fila);
    }
    return parResultat;
}

void TM61BUSGRF::AceptarClick()
{
    if (MultiSeleccio && LongitudMaxima > 0) {
        // Rows that are selected but not yet marked are marked first, so the length check counts
        // them too. Model row 0 is grid row 1, hence fila - 1.
        for (int fila = 1; fila < GridCerca->RowCount(); ++fila)
            if (GridCerca->selectionModel()->isRowSelected(fila - 1, {}))
                GridCerca->MarcaSeleccio(fila, true, false);
        GridCerca->viewport()->update();
        QStringList descripcions = TextosMarcats(1);
        if (descripcions.isEmpty())
            descripcions << GridCerca->Cells(1, GridCerca->Row());
        // The joined text counts one separator per row: "AB" and "CDE" make 2 + 1 + 3 + 1 = 7
        // characters, so a LongitudMaxima of 7 accepts them and 6 refuses. Refusing returns
        // without calling done, and the window stays open.
        if (UneixSeleccioBusgr(descripcions).size() > LongitudMaxima) {
            MostraMissatgeIdioma(264, m61Avis, m61b::Ok, 0, 252);
            GridCerca->setFocus();
            return;
        }
    }
    done(1);
}

// Returns true when the key is used up. With MultiSeleccio the result is false throughout: without
// Ctrl the key is left to the grid, and with Ctrl the row moves here but the event still goes on.
bool TM61BUSGRF::TeclaNavegacio(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (MultiSeleccio && !(parModificadors & Qt::ControlModifier))
        return false;
    const int fila = GridCerca->Row();
    const int darrera = GridCerca->RowCount() - 1;
    // While a pattern is active, the page keys act like the arrows and go to the neighbouring
    // match; Home and End move nothing and, with single selection, are swallowed.
    if (!GridCerca->TextCerca.isEmpty()) {
        const QStringList celles = CellesColumna(ColumnaBusca);
        if (parTecla == Qt::Key_Up || parTecla == Qt::Key_PageUp)
            VesAFila(FilaPatroVeina(celles, GridCerca->TextCerca, fila, false));
        else if (parTecla == Qt::Key_Down || parTecla == Qt::Key_PageDown)
            VesAFila(FilaPatroVeina(celles, GridCerca->TextCerca, fila, true));
        return !MultiSeleccio;
    }
    const int primeraVisible = std::max(1, GridCerca->TopRow());
    // A viewport 190 pixels high with rows of 19 shows 10, so from top row 5 the last visible one
    // is 5 + 10 - 1 = 14, or the last row of a shorter list. The inner max prevents a division by
    // zero.
    const int visibles = std::max(1, GridCerca->viewport()->height() / std::max(1, GridCerca->verticalHeader()->defaultSectionSize()));
    const int darreraVisible = std::min(darrera, primeraVisible + visibles - 1);
    switch (parTecla) {
    case Qt::Key_Up:
        VesAFila(std::max(1, fila - 1));
        break;
    case Qt::Key_Down:
        VesAFila(std::min(darrera, fila + 1));
        break;
    case Qt::Key_Home:
        VesAFila(1);
        break;
    case Qt::Key_End:
        VesAFila(darrera);
        break;
    case Qt::Key_PageUp:
        VesAFila(FilaPaginaBusgr(fila, primeraVisible, darreraVisible, darrera, false));
        break;
    case Qt::Key_PageDown:
        VesAFila(FilaPaginaBusgr(fila, primeraVisible, darreraVisible, darrera, true));
        break;
    default:
        return false;
    }
    return !MultiSeleccio;
}

bool TM61BUSGRF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const int codi = tecla->key();
        if (codi == Qt::Key_F1) {
            if (M61BotoF1->isEnabled())
                M61BotoF1->click();
            return true;
        }
        const bool enter = codi == Qt::Key_Return || codi == Qt::Key_Enter;
        if (enter && MultiSeleccio) {
            AceptarClick();
            return true;
        }
        if (codi == Qt::Key_PageUp || codi == Qt::Key_PageDown || codi == Qt::Key_Home || codi == Qt::Key_End ||
            codi == Qt::Key_Up || codi == Qt::Key_Down) {
            if (TeclaNavegacio(codi, tecla->modifiers()))
                return true;
        }
        if (codi == Qt::Key_Escape) {
            done(2);
            return true;
        }
        if (parObjecte == GridCerca) {
            if (enter) {
                AceptarClick();
                return true;
            }
            // Without edits, Tab moves the search column and the sort of a sortable list onwards:
            // with 3 columns it goes 0, 1, 2 and back to 0.
            if (codi == Qt::Key_Tab) {
                if (AmbEditsBusca)
                    CodiBusca->setFocus();
                else
                    TitolClick(ColumnaBusca + 1 < GridCerca->ColCount() ? ColumnaBusca + 1 : 0);
                return true;
            }
        }
        if (auto* edit = qobject_cast<TM61Edit*>(parObjecte); edit && (edit == CodiBusca || edit == ConcepteBusca)) {
            if (enter) {
                Aceptar->click();
                return true;
            }
            // Backspace at the start of one edit jumps to the other if it is visible, and the
            // FocusIn step below then clears the edit just left.
            if (codi == Qt::Key_Backspace && edit->cursorPosition() == 0) {
                TM61Edit* altre = edit == CodiBusca ? ConcepteBusca : CodiBusca;
                if (altre->isVisible())
                    altre->setFocus();
                return true;
            }
        }
    }
    // Entering an edit makes its column the search column, sorted ascending, and empties the other
    // edit with its signals blocked, so that textChanged is not emitted. The event is not
    // consumed, because the edit itself still needs it.
    if (event->type() == QEvent::FocusIn && AmbEditsBusca && (parObjecte == CodiBusca || parObjecte == ConcepteBusca)) {
        const int columna = parObjecte == CodiBusca ? 0 : 1;
        QSignalBlocker bloqueig(columna == 0 ? ConcepteBusca : CodiBusca);
        (columna == 0 ? ConcepteBusca : CodiBusca)->clear();
        ColumnaBusca = columna;
        UltimaColumnaOrdenada = columna;
        Descendent = false;
        GridCerca->OrdenaPerColumna(columna, false);
    }
    // The title row is the grid's header, whose presses never reach its rows' viewport: a double
    // click there does not accept.
    if (parObjecte == GridCerca->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            AceptarClick();
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            auto* roda = static_cast<QWheelEvent*>(event);
            // Each wheel event moves the current row by one at most, however far the wheel turned,
            // instead of scrolling. With Alt held, the event goes on to the grid.
            if (!(roda->modifiers() & Qt::AltModifier)) {
                const int fila = GridCerca->Row();
                if (roda->angleDelta().y() > 0)
                    VesAFila(std::max(1, fila - 1));
                else if (roda->angleDelta().y() < 0)
                    VesAFila(std::min(GridCerca->RowCount() - 1, fila + 1));
                return true;
            }
        }
    }
    return QDialog::eventFilter(parObjecte, event);
}

void TM61BUSGRF::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ColocaBotons({Sortir, Aceptar, nullptr, M61BotoF3, M61BotoF2, M61BotoF1});
    if (TemesActius()) {
        Requadre->setGeometry(5, 2, width() - 7, height() - 40);
        Panell->setGeometry(8, 5, Requadre->width() - 8, Requadre->height() - 8);
    } else {
        Requadre->setGeometry(4, 2, width() - 8, height() - 40);
        Panell->setGeometry(7, 5, Requadre->width() - 5, Requadre->height() - 5);
    }
    // Only the height follows the window; the width stays as DimensionaColumnes set it. At 339 by
    // 305 without themes, Panell is 260 high, so a grid at y 41 passes 260 - 41 - 18 = 201.
    GridCerca->resize(GridCerca->width(), AlcadaGridBusgr(Panell->height() - GridCerca->y() - 18));
}

void TM61BUSGRF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (property("HelpContext").toInt() == 0)
        M61BotoF1->setEnabled(false);
}

int MostraFinestraBusqueda(const TOmpleBusgr& parOmple, QWidget* parPropietari, QString& parCodi, QString& parDescripcio)
{
    TM61BUSGRF finestra(FinestraPrincipalM61());
    // Set before the fill routine runs, so that code called from it can already reach the window.
    M61BUSGRF = &finestra;
    if (parOmple)
        parOmple(parPropietari, &finestra);
    finestra.Prepara(parCodi, parDescripcio);
    const int resultat = finestra.Resposta(finestra.exec(), parCodi, parDescripcio);
    M61BUSGRF = nullptr;
    return resultat;
}

// Gives the same window and answer as MostraFinestraBusqueda; whether several rows can be marked
// depends on the fill routine setting MultiSeleccio.
int MostraLlistaSeleccio(const TOmpleBusgr& parOmple, QWidget* parPropietari, QString& parCodi, QString& parDescripcio)
{
    return MostraFinestraBusqueda(parOmple, parPropietari, parCodi, parDescripcio);
}
