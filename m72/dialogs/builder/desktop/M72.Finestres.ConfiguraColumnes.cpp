/*
 * Lets the user choose which fields are shown, moving them between a grid of available fields and
 * a grid of visible ones. The lists and their rules live in fLogica: the buttons and drops change
 * it and then call Refresca, which copies both lists back into the grids. The constructor creates
 * and connects the controls, and FormCreate places them. Dragging is handled in eventFilter, with
 * fOrigenArrossega and fArrossegant holding the state between press, move and release. Nothing is
 * saved until BotoINTClick has checked the condition and calls Grava.
 */
#include "M72.Finestres.ConfiguraColumnes.h"

#include "Buttons.h"
#include "ControlTag.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.ConstructorExpressions.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Finestres.ConstructorExpressions.Obertura.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// The pale tint of a colour, as the framework's light backgrounds.
QColor Clar(const QColor& parColor)
{
    // A sixth of each channel's distance from white is kept. The red (234, 0, 0) becomes (252,
    // 213, 213) and the green (5, 122, 5) becomes (214, 233, 214), light enough to read text on.
    return QColor(255 - (255 - parColor.red()) / 6, 255 - (255 - parColor.green()) / 6, 255 - (255 - parColor.blue()) / 6);
}

}  // namespace

TM72FinestraCFGCol::TM72FinestraCFGCol(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions),
      fLogica(std::make_unique<tM72FinestraCFGCol_B>(parOpcions))
{
    setObjectName(QStringLiteral("TM72FinestraCFGCol"));
    setProperty("HelpContext", 23330);
    // The number is stored on the label as well as used for its text, because the tag is what a
    // control's language text is read by.
    const auto etiqueta = [this](const QString& parNom, int parTag) {
        auto* l = new tM72Label(this);
        l->setObjectName(parNom);
        l->setText(TextConstructor(parTag));
        PosaTag(l, parTag);
        return l;
    };
    LReixaCampsDisponibles = etiqueta(QStringLiteral("LReixaCampsDisponibles"), 1851);
    LReixaCampsVisibles = etiqueta(QStringLiteral("LReixaCampsVisibles"), 1852);
    const auto reixa = [this](const QString& parNom) {
        auto* r = new tM72StringGrid(this);
        r->setObjectName(parNom);
        r->PosaColCount(2);
        r->PosaOpcions({toGrid_MostraLiniesH, toGrid_MostraLiniesV, toGrid_CursorLineaEntera, toGrid_MultiSelect,
                        toGrid_PermetSelect, toGrid_ClickCeldaActivaEntraAEditor});
        r->Dades().TextIdioma = [](int parNum) { return TextConstructor(parNum); };
        // Mouse events of a scrolling view arrive at its viewport, so the drag needs the filter
        // here. The focus events reach the view itself, which gets the filter at the end of the
        // constructor.
        r->Site()->viewport()->installEventFilter(this);
        return r;
    };
    ReixaCampsDisponibles = reixa(QStringLiteral("ReixaCampsDisponibles"));
    ReixaCampsVisibles = reixa(QStringLiteral("ReixaCampsVisibles"));
    // fNumTaula must be a valid index of Taules, as at() does not answer for one outside the list.
    // Without a main thread the colour falls back to 0.
    const QColor color = ColorDeBGR(ThreadPrincipal() ? ThreadPrincipal()->Taules.at(fLogica->fNumTaula).Color : 0);
    ReixaCampsDisponibles->Dades().OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& p) {
        p.TitolNumIdioma = parCol == 0 ? 1854 : 1855;
        p.Visible = true;
        p.AmpladaAutomatica = parCol == 1;
        // The name column is fixed at ten average characters plus 8 pixels, so 78 pixels for a
        // font that averages 7. The description takes the automatic width.
        if (parCol == 0)
            p.AmpladaPixelsForcada = 10 * ReixaCampsDisponibles->fontMetrics().averageCharWidth() + 8;
        p.Enabled = true;
        // The name is read from column 0 whichever column is being painted, so the whole row gets
        // one tint: red if the field is already among the visible ones, green if it is still free
        // or the row is blank.
        const QString nom = ReixaCampsDisponibles->Cells(0, parRow);
        p.ColorFons = Clar(fLogica->EsVisible(nom) && !nom.isEmpty() ? QColor(0xEA, 0, 0) : QColor(0x05, 0x7A, 0x05));
    };
    ReixaCampsVisibles->Dades().OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& p) {
        p.TitolNumIdioma = 1856;
        // Column 0 holds the field's name and stays hidden, but the cells must be filled because
        // the test below reads them.
        p.Visible = parCol == 1;
        p.AmpladaAutomatica = parCol == 1;
        p.Enabled = true;
        // The normal background is left to one kind of row: an empty one that is not the last
        // while an insertion is open. That makes the place waiting for a field stand out, and the
        // other rows take the inactive colour.
        if (!(fLogica->fEstaEnInsercio && ReixaCampsVisibles->Cells(0, parRow).isEmpty() && !fLogica->EsUltimaFila(parRow)))
            p.ColorFons = ColorDeBGR(GLOB() ? GLOB()->InactiuFonsColor : 0xF0F0F0);
        if (fLogica->EsFilaFixa(parRow)) {
            p.FontName = QStringLiteral("Arial");
            p.FontSize = 9;
            p.FontStyle = 1;
        }
    };
    ReixaCampsDisponibles->PosaColor(color);
    ReixaCampsVisibles->PosaColor(color);

    // The line marks where a drop would land. It is a child of the window and not of the grid, so
    // eventFilter has to convert the row's position to window coordinates.
    LineaIndicadora = new QFrame(this);
    LineaIndicadora->setObjectName(QStringLiteral("LineaIndicadora"));
    LineaIndicadora->setStyleSheet(QStringLiteral("background: black"));
    LineaIndicadora->hide();
    BotoMouDreta = new tM72SpeedButton(this);
    BotoMouDreta->setObjectName(QStringLiteral("BotoMouDreta"));
    // Arrows of their own: no function key.
    BotoMouDreta->PosaTipusBoto(tM72Indefinit);
    BotoMouDreta->PosaTipusImatge(tBotoSiguiente);
    BotoMouEsquerra = new tM72SpeedButton(this);
    BotoMouEsquerra->setObjectName(QStringLiteral("BotoMouEsquerra"));
    BotoMouEsquerra->PosaTipusBoto(tM72Indefinit);
    BotoMouEsquerra->PosaTipusImatge(tBotoAnterior);
    CheckImatges = new tM72CheckBox(this);
    CheckImatges->setObjectName(QStringLiteral("CheckImatges"));
    CheckImatges->PosaCaption(TextConstructor(1864));
    CheckImatges->PosaChecked(fLogica->ImatgesMarcades);
    MarcCondicions = new tM72Marc(this);
    MarcCondicions->PosaCaption(TextConstructor(1862));
    LCondicions = etiqueta(QStringLiteral("LCondicions"), 1861);
    Condicions = new tM72Edit(this);
    Condicions->setObjectName(QStringLiteral("Condicions"));
    Condicions->ManualINTRO = true;
    Condicions->Longitud = 2000;
    Condicions->setMaxLength(2000);
    Condicions->setText(fLogica->Condicio);
    // The condition belongs to this one kind of configuration. BotoF3Click and BotoINTClick ask
    // whether the edit is visible instead of testing the kind again.
    const bool edGlo = fLogica->fTipusConfiguracio == kConfigEdGlo;
    for (QWidget* w : std::initializer_list<QWidget*>{MarcCondicions, LCondicions, Condicions})
        w->setVisible(edGlo);

    connect(BotoMouDreta, &QAbstractButton::clicked, this, &TM72FinestraCFGCol::BotoMouDretaClick);
    connect(BotoMouEsquerra, &QAbstractButton::clicked, this, &TM72FinestraCFGCol::BotoMouEsquerraClick);
    connect(BotoINS, &QAbstractButton::clicked, this, &TM72FinestraCFGCol::BotoINSClick);
    // The delete button and the left arrow share a handler, so both remove the selected visible
    // fields.
    connect(BotoSUP, &QAbstractButton::clicked, this, &TM72FinestraCFGCol::BotoMouEsquerraClick);
    connect(Boto2LinA, &tM72Boto2Lin::OnClick, this, &TM72FinestraCFGCol::Boto2LinAClick);
    connect(Boto2LinB, &tM72Boto2Lin::OnClick, this, &TM72FinestraCFGCol::Boto2LinBClick);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraCFGCol::BotoINTClick);
    // Each change of the text goes straight to fLogica, so ValidaCondicio and Grava work on what
    // is on the screen. The connection is made after the initial setText, which therefore does not
    // trigger it.
    connect(Condicions, &QLineEdit::textChanged, this, [this] { fLogica->Condicio = Condicions->text(); });
    connect(BotoF3, &QAbstractButton::clicked, this, &TM72FinestraCFGCol::BotoF3Click);
    // The edit, the accept button and the two views are watched for focus, which decides whether
    // F3 is enabled.
    for (QObject* o : std::initializer_list<QObject*>{Condicions, BotoINT, ReixaCampsDisponibles->Site(),
                                                      ReixaCampsVisibles->Site()})
        o->installEventFilter(this);
    Refresca();
}

TM72FinestraCFGCol::~TM72FinestraCFGCol() = default;

void TM72FinestraCFGCol::FormCreate()
{
    // The base class goes first, because the geometry below is worked out from the positions and
    // sizes of its BotoConfig, BotoESC and Titol.
    TM72TRAREspecialF::FormCreate();
    const bool edGlo = fLogica->fTipusConfiguracio == kConfigEdGlo;
    // Equal minimum and maximum widths fix the width, which the absolute positions below count on.
    // The height has only a minimum.
    setMinimumWidth(797);
    setMaximumWidth(797);
    setMinimumHeight(454);
    resize(797, edGlo ? 540 : 470);
    Requadre->setGeometry(BotoConfig->x() + 1, 4, width() - 4, height() - 4 - BotoESC->height() - 5);
    const int titol = edGlo ? 1860 : 1850;
    PosaTag(Titol, titol);
    Titol->setText(TextConstructor(titol));
    // Named for what it does, not after the search window it serves.
    PosaTag(this, 1850);
    setWindowTitle(TextConstructor(1850));
    const int superior = Titol->y() + Titol->height() + 10;
    const int alcada = 380 - (fLogica->MostraCheckImatges() ? 0 : 0);
    LReixaCampsDisponibles->setGeometry(12, superior, 340, 18);
    LReixaCampsVisibles->setGeometry(420, superior, 340, 18);
    // The grid is 300 pixels high when the condition is shown and 340 otherwise; the 40 pixels of
    // difference help make room for the frame under it.
    ReixaCampsDisponibles->setGeometry(12, superior + 20, 360, edGlo ? alcada - 80 : alcada - 40);
    // The image check box, when shown, pushes the visible grid 26 pixels down. The same 26 are
    // taken off its height further on, so both grids end on the same line: 46 + 274 and 20 + 300
    // are both 320.
    const int visibleTop = fLogica->MostraCheckImatges() ? superior + 46 : superior + 20;
    CheckImatges->setGeometry(420, superior + 20, 200, 22);
    CheckImatges->setVisible(fLogica->MostraCheckImatges());
    ReixaCampsVisibles->setGeometry(420, visibleTop, 360, ReixaCampsDisponibles->height() - (visibleTop - superior - 20));
    BotoMouDreta->setGeometry(380, superior + 120, 32, 28);
    BotoMouEsquerra->setGeometry(380, superior + 160, 32, 28);
    // The frame starts 8 pixels under the grid, so it follows a change in the grid's height. It is
    // placed even when hidden, which has no visible effect.
    const int marc = ReixaCampsDisponibles->y() + ReixaCampsDisponibles->height() + 8;
    MarcCondicions->setGeometry(12, marc, 768, 56);
    LCondicions->setGeometry(24, marc + 24, 80, 20);
    Condicions->setGeometry(110, marc + 22, 656, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{BotoF2, BotoF4, BotoANTERIOR, BotoSEGUENT})
        w->hide();
    Boto2LinA->PosaCaption2Lin(TextConstructor(1853));
    Boto2LinA->PosaCaptionLlGran(QStringLiteral("I"));
    Boto2LinA->show();
    Boto2LinA->setEnabled(true);
    Boto2LinB->PosaCaption2Lin(TextConstructor(1858));
    Boto2LinB->PosaCaptionLlGran(QStringLiteral("F"));
    Boto2LinB->setVisible(edGlo);
    Boto2LinB->setEnabled(edGlo);
    // F3 starts disabled and is enabled by eventFilter when the condition receives the focus.
    BotoF3->setEnabled(false);
    Refresca();
}

void TM72FinestraCFGCol::Refresca()
{
    const auto omple = [](tM72StringGrid* parReixa, const QList<tM72CampConfiguracio>& parCamps) {
        // The row is read before the count changes, so that the cursor can go back to it after the
        // refill.
        const int fila = parReixa->Row();
        // One row remains even for an empty list, and its two cells are blanked so that it does
        // not keep showing a field that has gone.
        parReixa->PosaRowCount(qMax(1, int(parCamps.size())));
        parReixa->PosaCells(0, 0, QString());
        parReixa->PosaCells(1, 0, QString());
        for (int i = 0; i < parCamps.size(); ++i) {
            parReixa->PosaCells(0, i, parCamps.at(i).Nom);
            parReixa->PosaCells(1, i, parCamps.at(i).Descripcio);
        }
        parReixa->AplicaColWidthsiTitols();
        // The cursor goes to column 1, the one that both grids show, on the former row or the last
        // one left: from row 7 with five fields remaining it goes to row 4.
        parReixa->Dades().Posiciona(parReixa == nullptr ? 0 : (parReixa->ColCount() > 1 ? 1 : 0),
                                    qBound(0, fila, int(parCamps.size()) - 1));
        parReixa->update();
    };
    omple(ReixaCampsDisponibles, fLogica->Disponibles);
    omple(ReixaCampsVisibles, fLogica->Visibles);
    if (fLogica->fTipusConfiguracio == kConfigEdGlo) {
        const int fila = ReixaCampsVisibles->Row();
        // The caption depends on whether the current row lies in the fixed block at the top. With
        // two fixed fields, rows 0 and 1 show text 1859 and row 2 onwards text 1858.
        Boto2LinB->PosaCaption2Lin(TextConstructor(fila >= fLogica->fNumCampsFixes ? 1858 : 1859));
    }
    BotoINS->setEnabled(true);
    BotoSUP->setEnabled(true);
}

QList<int> TM72FinestraCFGCol::Seleccionades(tM72StringGrid* parReixa) const
{
    QList<int> files;
    for (int f = 0; f < parReixa->RowCount(); ++f)
        if (parReixa->Dades().EstaFilaSeleccionada(f))
            files << f;
    // Without a marked row the current one counts as the selection, so callers receive at least
    // one row, and several come in ascending order.
    if (files.isEmpty())
        files << parReixa->Row();
    return files;
}

void TM72FinestraCFGCol::BotoMouDretaClick()
{
    // While an insertion is open the fields go to the current row of the visible grid, where the
    // place was opened. Otherwise -1 says that there is no particular destination.
    const int desti = fLogica->fEstaEnInsercio ? ReixaCampsVisibles->Row() : -1;
    fLogica->MouCampsSeleccionats(Seleccionades(ReixaCampsDisponibles), desti);
    Refresca();
}

void TM72FinestraCFGCol::BotoMouEsquerraClick()
{
    // Besides the two buttons, a drop from the visible grid onto the available one also ends here,
    // and it takes the whole selection with it.
    fLogica->TreuCampsVisibles(Seleccionades(ReixaCampsVisibles));
    Refresca();
}

void TM72FinestraCFGCol::BotoINSClick()
{
    // The place is opened at the current visible row and the focus then moves to the available
    // fields, where the user picks what goes into it. BotoMouDretaClick completes the insertion.
    fLogica->InsereixLloc(ReixaCampsVisibles->Row());
    Refresca();
    // Row 1 is chosen, or row 0 when it is the only one; Refresca leaves at least one row, so the
    // result is not negative.
    ReixaCampsDisponibles->Dades().Posiciona(0, qMin(1, ReixaCampsDisponibles->RowCount() - 1));
    ReixaCampsDisponibles->setFocus();
}

void TM72FinestraCFGCol::ReixaCampsDisponiblesExit()
{
    // Without an open insertion there is nothing to undo, and returning here spares the refill,
    // which would reposition both grids.
    if (!fLogica->fEstaEnInsercio)
        return;
    fLogica->CancelaInsercio();
    Refresca();
}

void TM72FinestraCFGCol::Boto2LinAClick()
{
    fLogica->CampsInicials();
    Refresca();
}

void TM72FinestraCFGCol::Boto2LinBClick()
{
    fLogica->CampFix(ReixaCampsVisibles->Row());
    Refresca();
}

void TM72FinestraCFGCol::BotoF3Click()
{
    // The button's state is tested too, so the builder opens only while eventFilter has F3
    // enabled, that is, while the condition was the last watched control to take the focus.
    if (!Condicions->isVisible() || !BotoF3->isEnabled())
        return;
    // Text that the builder leaves in the edit reaches fLogica through the textChanged connection,
    // so nothing is copied here.
    ObreConstructorTaulaSobreEdit(Condicions, TagDretAccesFinestra, fLogica->fNomTaula, true);
}

void TM72FinestraCFGCol::BotoINTClick()
{
    // A condition that fails the check keeps the window open with the focus on it, and nothing is
    // saved. A hidden condition is not checked.
    if (Condicions->isVisible() && !fLogica->ValidaCondicio()) {
        MissatgeDlgNum(1863, mtInformation, mbOK, 0, 1860, mbdOK);
        Condicions->setFocus();
        return;
    }
    // Unlike the condition, the check box is copied only on acceptance, and before Grava, which
    // would otherwise work with the old mark. Closing the window another way leaves the mark in
    // fLogica unchanged.
    fLogica->ImatgesMarcades = CheckImatges->Checked();
    fLogica->Grava();
    done(mr::Ok);
}

tM72StringGrid* TM72FinestraCFGCol::ReixaDe(QObject* parObjecte) const
{
    // Events come from a view or its viewport, not from the grid object, so the search climbs
    // through the parents. An object outside both grids, such as the condition, reaches the top
    // and gives null.
    for (QObject* o = parObjecte; o; o = o->parent()) {
        if (o == ReixaCampsDisponibles)
            return ReixaCampsDisponibles;
        if (o == ReixaCampsVisibles)
            return ReixaCampsVisibles;
    }
    return nullptr;
}

tM72StringGrid* TM72FinestraCFGCol::ReixaSota(const QPoint& parGlobal) const
{
    // The position is compared with both viewports because, while a button is held, Qt keeps
    // sending the mouse events to the widget that was pressed, whatever lies under the pointer.
    // Headers and scroll bars are outside the viewport and count as no grid.
    for (tM72StringGrid* reixa : {ReixaCampsDisponibles, ReixaCampsVisibles}) {
        QWidget* vista = reixa->Site()->viewport();
        if (vista->rect().contains(vista->mapFromGlobal(parGlobal)))
            return reixa;
    }
    return nullptr;
}

int TM72FinestraCFGCol::FilaA(tM72StringGrid* parReixa, const QPoint& parGlobal) const
{
    const QPoint punt = parReixa->Site()->viewport()->mapFromGlobal(parGlobal);
    const int fila = parReixa->Site()->rowAt(punt.y());
    // rowAt gives -1 in the blank area under the rows, which is taken as the last row, so a drop
    // there still has a target.
    return fila < 0 ? parReixa->RowCount() - 1 : fila;
}

bool TM72FinestraCFGCol::eventFilter(QObject* parObjecte, QEvent* event)
{
    // F3 builds the condition while it is being typed: entering it enables the button, entering
    // a grid or the accept button disables it.
    if (event->type() == QEvent::FocusIn
        && (parObjecte == Condicions || parObjecte == BotoINT || parObjecte == ReixaCampsDisponibles->Site()
            || parObjecte == ReixaCampsVisibles->Site()))
        BotoF3->setEnabled(parObjecte == Condicions);
    // The condition and the accept button were watched for focus only, so their events leave here
    // for the base class.
    tM72StringGrid* reixa = ReixaDe(parObjecte);
    if (!reixa)
        return TM72TRAREspecialF::eventFilter(parObjecte, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        fArrossegant = false;
        // A plain left press only notes where a drag could start; it becomes one with the first
        // move. Shift is left out so that extending a selection does not drag rows, and the press
        // still goes on to the grid, which selects as usual.
        fOrigenArrossega = e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) ? reixa : nullptr;
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The press was seen: the button is still down until its release comes.
        if (!fOrigenArrossega)
            break;
        if (!fArrossegant) {
            // An open insertion is cancelled before the drag begins, so that the target rows are
            // counted on a list without the empty place.
            if (fOrigenArrossega == ReixaCampsDisponibles)
                ReixaCampsDisponiblesExit();
            else if (fLogica->EsUltimaFila(ReixaCampsVisibles->Row())
                     || (fLogica->fTipusConfiguracio == kConfigBusca && fLogica->EsFilaFixa(ReixaCampsVisibles->Row()))) {
                // The last row, and in the search configuration the fixed rows, cannot be dragged.
                // Forgetting the origin makes the remaining moves of this press do nothing.
                fOrigenArrossega = nullptr;
                break;
            }
            fArrossegant = true;
        }
        if (ReixaSota(e->globalPosition().toPoint()) == ReixaCampsVisibles) {
            const int fila = FilaA(ReixaCampsVisibles, e->globalPosition().toPoint());
            if (fLogica->AcceptaDrop(fila)) {
                // The rectangle is taken from column 1 because column 0 is hidden in this grid.
                // Its top edge is where the line goes, so the drop is announced above the row.
                const QRect r = ReixaCampsVisibles->Site()->visualRect(ReixaCampsVisibles->Site()->model()->index(fila, 1));
                const QPoint origen = ReixaCampsVisibles->Site()->viewport()->mapTo(this, r.topLeft());
                LineaIndicadora->setGeometry(ReixaCampsVisibles->x(), origen.y(),
                                             ReixaCampsVisibles->width() - ReixaCampsVisibles->Site()->verticalScrollBar()->sizeHint().width() - 2, 2);
                LineaIndicadora->show();
                LineaIndicadora->raise();
                break;
            }
        }
        // This is reached when the pointer is off the visible grid or over a row that refuses the
        // drop; an accepted row leaves the switch earlier and keeps the line on.
        LineaIndicadora->hide();
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        LineaIndicadora->hide();
        // The origin is copied before the state is cleared, so each way out below leaves the next
        // press with a fresh start. A click without movement gives null and goes to the grid as an
        // ordinary release.
        tM72StringGrid* origen = fArrossegant ? fOrigenArrossega : nullptr;
        fArrossegant = false;
        fOrigenArrossega = nullptr;
        if (!origen)
            break;
        tM72StringGrid* desti = ReixaSota(e->globalPosition().toPoint());
        if (desti == ReixaCampsVisibles) {
            const int fila = FilaA(ReixaCampsVisibles, e->globalPosition().toPoint());
            if (!fLogica->AcceptaDrop(fila))
                break;
            if (origen == ReixaCampsDisponibles) {
                // This is asked before the move, because adding fields changes which rows the
                // fixed block covers.
                const bool fixa = fLogica->EsFilaFixa(fila);
                fLogica->MouCampsSeleccionats(Seleccionades(ReixaCampsDisponibles), fila);
                if (fixa)
                    ++fLogica->fNumCampsFixes;
            } else
                fLogica->MouFilaVisible(ReixaCampsVisibles->Row(), fila);
            // The lists have just been refilled, so the release is consumed here and the grid does
            // not apply it to rows that have changed.
            Refresca();
            return true;
        }
        if (desti == ReixaCampsDisponibles && origen == ReixaCampsVisibles) {
            BotoMouEsquerraClick();
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Presses and moves are passed on even during a drag, so the grid goes on handling its own
    // selection.
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}
