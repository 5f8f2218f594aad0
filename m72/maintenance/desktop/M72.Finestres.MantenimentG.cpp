/*
 * Drives a maintenance window in which one code owns a grid of lines and, optionally, a panel of
 * remarks. Two values shared with the base class steer it: the state (empty, shown, adding,
 * modifying) and the position of the focus, from which the button bar is worked out. Reading goes
 * through MouReixa and ends in the shown state on the buttons; entering the grid turns that into
 * modifying, and AcceptaReixa saves and returns to shown. The remaining code splits the height
 * between grid and remarks, and sends keys and closing through those same paths.
 */
#include "M72.Finestres.MantenimentG.h"

#include "Buttons.h"
#include "ExtraFieldTabName.h"
#include "M72.BD.h"
#include "M72.Controls.Separa.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabBar>

namespace {

// These 5 pixels take part in every split of the tab: grid panel, splitter and remarks together
// make up its height.
constexpr int cAlcadaSplitter = 5;
constexpr int cAlcadaPeu = 25;

// Texts of the save's failure; the engine's own words go with the last one.
constexpr int cTextClauRepetida = 46420;
constexpr int cTextClauForana = 46421;
constexpr int cTextCampNul = 46422;
constexpr int cTextErrorMotor = 46423;

bool EsPosicioCapcalera(tM72Posicio parPosicio)
{
    // There is no lower bound: this relies on the header positions being the first ones of the
    // enumeration.
    return parPosicio <= poMRCodiUltim;
}

bool EsPosicioReixa(tM72Posicio parPosicio)
{
    return parPosicio >= poMRReixaCol1 && parPosicio <= poMRReixaColUltim;
}

bool EsPosicioPeu(tM72Posicio parPosicio)
{
    return parPosicio >= poMRPeu1 && parPosicio <= poMRPeu4;
}

}  // namespace

TM72MantGridF::TM72MantGridF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                             const QColor& parColorMarcs)
    : tM72MantMDIF(aOwner, parNumFinestra, parOpcions, parColorMarcs)
{
    setObjectName(QStringLiteral("M72MantGridF"));
    SplitterOBSERVACIO = new QWidget(Mant);
    SplitterOBSERVACIO->setObjectName(QStringLiteral("SplitterOBSERVACIO"));
    SplitterOBSERVACIO->setCursor(Qt::SizeVerCursor);
    // The splitter is a plain widget; its dragging is done in eventFilter.
    SplitterOBSERVACIO->installEventFilter(this);
    Reixa = new tM72StringGrid(PanellPrincipal);
    Reixa->setObjectName(QStringLiteral("Reixa"));
    PeuReixa = new tM72Separa(PanellPrincipal);
    PeuReixa->setObjectName(QStringLiteral("PeuReixa"));
    Descripcio = new tM72Descripcio(PanellPrincipal);
    Descripcio->setObjectName(QStringLiteral("Descripcio"));
    Reixa->installEventFilter(this);
    // The focus can land on the grid or on its inner site, so both are watched.
    Reixa->Site()->installEventFilter(this);
    BotoINT->installEventFilter(this);

    tM72StringGridModel& dades = Reixa->Dades();
    dades.OnObtePropietatsCelda = [this](int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) {
        ReixaObtePropietatsCelda(parCol, parRow, parPropietats);
    };
    dades.OnCellSelect = [this](int parCol, int parRow) { ReixaCellSelect(parCol, parRow); };
    // This callback empties the window and goes back to the code without asking.
    dades.OnPolsatRetroCol1Fila1 = [this] {
        PosaTotEnBlanc();
        TornaACodi();
    };

    connect(BotoANTERIOR, &QAbstractButton::clicked, this, [this] { BotoANTERIORClick(); });
    connect(BotoSEGUENT, &QAbstractButton::clicked, this, [this] { BotoSEGUENTClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoSUP, &QAbstractButton::clicked, this, [this] { BotoSUPClick(); });
    // After the base's clearing.
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });

    // Creation: the frames in the window's colour, the footer strip over the grid's edge.
    fAfegirLiniesALesExistents = false;
    Reixa->PosaColor(ColorMarcs);
    PeuReixa->PosaColor(ColorMarcs);
    // The strip overlaps the last two pixels of the grid, so it has to lie above it.
    PeuReixa->raise();
    PeuReixa->update();
    DistribueixMant();
}

TM72MantGridF::~TM72MantGridF()
{
    // The child widgets are destroyed later, by the QWidget destructor, when this class's members
    // are already gone; the grid's callbacks hold this pointer and must not be called then.
    Reixa->DropWindowHandlers(this);
    SplitterOBSERVACIO->removeEventFilter(this);
    BotoINT->removeEventFilter(this);
}

TM72MantGridF_B* TM72MantGridF::BackEnd() const
{
    // Null when there is no back end or it is of another class, which is why the callers test the
    // result.
    return qobject_cast<TM72MantGridF_B*>(tM72FillaMDIF::BackEnd());
}

QString TM72MantGridF::DonaCampCodi() const
{
    return Codi->CampTaula;
}

QString TM72MantGridF::TitolFinestra() const
{
    return windowTitle().isEmpty() ? TitolFitxer->text() : windowTitle();
}

bool TM72MantGridF::EsPestanyaMantNoPrincipal() const
{
    return EsPestanyaManteniment() && PageControl->currentWidget() != Mant;
}

// ---- Layout and heights

bool TM72MantGridF::ObservacionsVisibles() const
{
    // Asks whether the panel would show if its tab did. isVisible() would say no while another tab
    // is in front or the window is still hidden, and the layout would lose the remarks.
    return PanelOBSERVACIO->isVisibleTo(Mant);
}

int TM72MantGridF::AlcadaClientPestanya() const
{
    return Mant->height();
}

void TM72MantGridF::AjustaAlcadesMinimes(int& parAlcadaPrincipal, int& parAlcadaObservacions,
                                         bool parObservacionsVisibles)
{
    // Raises the heights in place and does not make them add up to the tab again;
    // SplitterOBSERVACIOCanResize uses that to detect a size that is not allowed.
    if (parAlcadaPrincipal < cAlcadaMinimaPrincipal)
        parAlcadaPrincipal = parObservacionsVisibles ? cAlcadaMinimaPrincipal : 311;
    if (parObservacionsVisibles && parAlcadaObservacions < cAlcadaMinimaObservacions)
        parAlcadaObservacions = cAlcadaMinimaObservacions;
}

void TM72MantGridF::PosaAlcadaObservacions(int parAlcada)
{
    fAlcadaObservacions = parAlcada;
    DistribueixMant();
}

bool TM72MantGridF::SplitterOBSERVACIOCanResize(int parNovaAlcadaObservacions) const
{
    // In a tab of 600, remarks of 150 leave 600 - 150 - 5 = 445 for the grid. The move is accepted
    // when the minimums would change neither figure.
    int principal = AlcadaClientPestanya() - parNovaAlcadaObservacions - cAlcadaSplitter;
    int observacions = parNovaAlcadaObservacions;
    const int principalAbans = principal;
    AjustaAlcadesMinimes(principal, observacions, ObservacionsVisibles());
    return principal == principalAbans && observacions == parNovaAlcadaObservacions;
}

bool TM72MantGridF::FormCanResize(int parNovaAlcada) const
{
    const int clientPestanya = AlcadaClientPestanya();
    const int minimObservacions = ObservacionsVisibles() ? cAlcadaMinimaObservacions : 0;
    const int actuals = PanellPrincipal->height() + (ObservacionsVisibles() ? PanelOBSERVACIO->height() : 0);
    // The tab height cancels out on both sides. What remains is that the two panels, plus the
    // growth of the window, must reach the sum of their minimums: panels of 500 and a window 60
    // lower have to fit in 440.
    return parNovaAlcada - height() + clientPestanya
           >= clientPestanya + cAlcadaMinimaPrincipal + minimObservacions - actuals;
}

void TM72MantGridF::FormResize()
{
    if (!ObservacionsVisibles())
        return;
    // When the window shrinks, the remarks pay for what the grid lacks: if the grid would end 20
    // under its minimum, the remarks lose 20, but they do not go under their own minimum.
    const int principal = AlcadaClientPestanya() - fAlcadaObservacions - cAlcadaSplitter;
    if (principal > cAlcadaMinimaPrincipal)
        fAlcadaObservacions = qMax(fAlcadaObservacions, cAlcadaMinimaObservacions);
    else
        fAlcadaObservacions = qMax(fAlcadaObservacions + principal - cAlcadaMinimaPrincipal, cAlcadaMinimaObservacions);
}

void TM72MantGridF::resizeEvent(QResizeEvent* event)
{
    tM72MantMDIF::resizeEvent(event);
    // An event that arrives before the constructor has created the grid and its footer stops at
    // the base class.
    if (!Reixa || !PeuReixa)
        return;
    // Corrects the stored height of the remarks before the layout reads it.
    FormResize();
    DistribueixMant();
    // The window is never made so low that the grid panel would fall under its minimum.
    const int obs = ObservacionsVisibles() ? cAlcadaMinimaObservacions + cAlcadaSplitter : 0;
    setMinimumHeight(qMax(height() - AlcadaClientPestanya(), 0) + cAlcadaMinimaPrincipal + obs);
}

void TM72MantGridF::DistribueixMant()
{
    if (!SplitterOBSERVACIO || !Reixa || !PeuReixa || !Descripcio)
        return;
    const QRect client = Mant->rect();
    const bool observacions = ObservacionsVisibles();
    SplitterOBSERVACIO->setVisible(observacions);
    const int alcadaObs = observacions ? fAlcadaObservacions : 0;
    // Example: a tab of 600 with remarks of 150 gives a grid panel of 445, the splitter at 445 and
    // the remarks from 450 to the end. In a very low tab the result stops at zero.
    const int principal = qMax(client.height() - alcadaObs - (observacions ? cAlcadaSplitter : 0), 0);
    PanellPrincipal->setGeometry(0, 0, client.width(), principal);
    LabelCodi->setGeometry(12, 16, 60, 18);
    Codi->setGeometry(76, 14, 120, 22);
    TitolFitxer->setGeometry(client.width() - 460, 8, 448, 30);
    TitolFitxer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Descripcio->setGeometry(client.width() - 460, 38, 448, 18);
    const int topReixa = AlcadaCapcalera + 12;
    // The grid keeps at least 40 pixels of height, even if that exceeds its panel.
    Reixa->setGeometry(12, topReixa, qMax(client.width() - 24, 0),
                       qMax(principal - topReixa - cAlcadaPeu - 4, 40));
    // Has to follow the grid's new geometry, because the footer is placed from it.
    ReixaResize();
    if (observacions) {
        SplitterOBSERVACIO->setGeometry(0, principal, client.width(), cAlcadaSplitter);
        PanelOBSERVACIO->setGeometry(0, principal + cAlcadaSplitter, client.width(), alcadaObs);
        LOBSERVACIO->setGeometry(12, 4, 200, 18);
        MemoEditOBSERVACIO->setGeometry(12, 24, qMax(client.width() - 24, 0), qMax(alcadaObs - 24 - 8, 0));
        PanelOBSERVACIOResize();
    }
}

void TM72MantGridF::ReixaResize()
{
    Reixa->AplicaColWidthsiTitols();
    if (PeuReixa->isVisibleTo(PanellPrincipal))
        PeuReixa->setGeometry(Reixa->x(), Reixa->y() + Reixa->height() - 2, Reixa->width(), cAlcadaPeu);
}

QString TM72MantGridF::IdentificadorAlcadaObservacions() const
{
    // metaObject() gives the class of the actual object, so a derived window with its own
    // meta-object keeps its own height.
    return ::IdentificadorAlcadaObservacions(QString::fromLatin1(metaObject()->className()));
}

void TM72MantGridF::CarregaAlcadaObservacions()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    const QString usuari = context ? context->LUsuari() : QString();
    PosaAlcadaObservacions(LlegeixAlcadaObservacions(QString::fromLatin1(metaObject()->className()), usuari,
                                                     AlcadaClientPestanya(), cAlcadaSplitter));
}

void TM72MantGridF::GravaAlcadaObservacions()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // The height is stored through the common connection, not the company's; without it the save
    // is skipped silently.
    if (!context || !context->ConnexioComu().Connected())
        return;
    ::GravaAlcadaObservacions(QString::fromLatin1(metaObject()->className()), context->LUsuari(),
                              fAlcadaObservacions);
}

// ---- Tables

void TM72MantGridF::ObraTaules()
{
    tM72MantMDIF::ObraTaules();
    PosaTotEnBlanc();
    TornaACodi();
    if (ObservacionsVisibles())
        CarregaAlcadaObservacions();
    // Loading the height already lays the tab out; this call covers the case in which the remarks
    // are hidden and nothing was loaded.
    DistribueixMant();
}

void TM72MantGridF::TancaTaules()
{
    tM72MantMDIF::TancaTaules();
    if (ObservacionsVisibles()) {
        try {
            GravaAlcadaObservacions();
        } catch (const EM72Error&) {
            // A convenience: it must not keep the company from closing.
        }
    }
    PosaTotEnBlanc();
    TornaACodi();
}

void TM72MantGridF::PosaTotEnBlanc()
{
    tM72MantMDIF::PosaTotEnBlanc();
    if (!Reixa)
        return;
    // The editor sits on a cell, so it is hidden before the rows disappear.
    Reixa->AmagaEditor(false);
    Reixa->PosaRowCount(0);
    // Lowered after the rows are removed, so that emptying the grid does not count as a change by
    // the user.
    Reixa->Dades().UsuariHaModificat = false;
    fAfegirLiniesALesExistents = false;
    ActivaPestanyesExtra(false);
}

void TM72MantGridF::ActivaPestanyesExtra(bool parEnabled)
{
    // The extra tabs belong to a loaded record: they are off while the window is empty and turned
    // on after a read or a save.
    for (int i = 0; i < PageControl->count(); ++i)
        if (EsPestanyaExtra(PageControl->widget(i)))
            PageControl->setTabEnabled(i, parEnabled);
    // The memo is written with the lines: a user who may not change them reads it only.
    MemoEditOBSERVACIO->PosaEnabled(parEnabled && TeDretModificar());
}

void TM72MantGridF::TornaACodi()
{
    // The code lives in the main tab, so that tab has to be in front before the focus can go
    // there.
    if (PageControl->currentWidget() != Mant)
        CanviaPestanya(PageControl->indexOf(Mant));
    PosaPosicio(poMRCodi);
    if (Codi->isVisible() && Codi->isEnabled())
        Codi->setFocus();
}

void TM72MantGridF::NotificacioLecturaReixa()
{
    // The state is set before the position because the button bar is worked out from both.
    PosaEstat(etMostra);
    PosaPosicio(poMRBotons);
    if (BotoINT->isVisible())
        BotoINT->setFocus();
    ActivaPestanyesExtra(true);
}

bool TM72MantGridF::MouReixa(tM72MantenimentMoviment parMoviment)
{
    TM72MantGridF_B* logica = BackEnd();
    if (!logica)
        return false;
    Reixa->AmagaEditor(false);
    // Hands the logic the code currently on screen, from which it looks for the next, previous or
    // same record.
    ControlsALlista();
    const bool trobat = logica->Moure(parMoviment, vLlistaObj, Reixa->Dades(), DonaCampCodi(), true);
    // When nothing is found the header controls keep what they showed, and the false result tells
    // the caller not to announce a reading.
    if (trobat)
        LlistaAControls();
    Reixa->update();
    return trobat;
}

// ---- Grid events

void TM72MantGridF::ReixaObtePropietatsCelda(int, int, tM72GridPropietatsCelda& parPropietats)
{
    if (!TeDretModificar() && GLOB())
        parPropietats.ColorFons = ColorDeBGR(GLOB()->InactiuFonsColor);
}

void TM72MantGridF::ReixaCellSelect(int parCol, int)
{
    // Ignores selections made by code while the focus is elsewhere, such as during a load;
    // otherwise the position would jump into the grid and the button bar would follow it.
    if (!Reixa->hasFocus() && !Reixa->Site()->hasFocus() && !Reixa->MostrantInplaceEdit())
        return;
    const int columna = qMax(parCol, 0);
    // Column 0 is poMRReixaCol1, and columns beyond the last known position share
    // poMRReixaColUltim, so a wide grid does not run into the footer positions.
    PosaPosicio(tM72Posicio(qMin(int(poMRReixaCol1) + columna, int(poMRReixaColUltim))));
}

void TM72MantGridF::ReixaEnter()
{
    // Entering the grid of a shown record is what starts a modification; etAlta and etModificant
    // stay as they are.
    if (Estat() != etAlta && Estat() != etModificant) {
        PosaEstat(etModificant);
        RefrescaBotonsSegonsPosicio();
    }
    PosaPosicio(tM72Posicio(qMin(int(poMRReixaCol1) + qMax(Reixa->Col(), 0), int(poMRReixaColUltim))));
}

bool TM72MantGridF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (!Reixa || !PeuReixa)
        return tM72MantMDIF::eventFilter(parObjecte, event);
    if ((parObjecte == Reixa || parObjecte == Reixa->Site()) && event->type() == QEvent::FocusIn)
        ReixaEnter();
    // Leaving the remarks while adding or modifying marks the record as changed, whether or not
    // the text differs.
    if (parObjecte == MemoEditOBSERVACIO && event->type() == QEvent::FocusOut
        && (Estat() == etAltaPerReferencia || Estat() == etAlta || Estat() == etModificant))
        Reixa->Dades().UsuariHaModificat = true;
    if (parObjecte == Reixa && event->type() == QEvent::Resize)
        ReixaResize();
    if (parObjecte == BotoINT && event->type() == QEvent::FocusOut)
        BotoINTExit();
    if (parObjecte == SplitterOBSERVACIO) {
        // Every event of the splitter passes here: only the mouse's are mouse events.
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Global coordinates are needed because the splitter itself moves under the pointer
            // during the drag.
            fIniciArrossegament = int(static_cast<QMouseEvent*>(event)->globalPosition().y());
            return true;
        }
        if (event->type() == QEvent::MouseMove && fIniciArrossegament >= 0) {
            const int y = int(static_cast<QMouseEvent*>(event)->globalPosition().y());
            // The remarks lie below the splitter, so dragging 10 pixels down makes them 10 lower.
            const int nova = fAlcadaObservacions - (y - fIniciArrossegament);
            if (SplitterOBSERVACIOCanResize(nova)) {
                // The starting point advances just with an accepted move. After a refused one the
                // distance keeps counting from the last good place, and the splitter waits for the
                // pointer to come back.
                fIniciArrossegament = y;
                PosaAlcadaObservacions(nova);
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // A negative value means no drag is in progress; otherwise later mouse moves would
            // still resize the panels.
            fIniciArrossegament = -1;
            return true;
        }
    }
    return tM72MantMDIF::eventFilter(parObjecte, event);
}

// ---- Saving

void TM72MantGridF::MostraErrorGravacio()
{
    const QString missatge = BackEnd() ? BackEnd()->MissatgeError : QString();
    QString text;
    // The error type and field were filled in by GravaReixa. Three kinds have a text of their own;
    // any other shows the message left in the back end.
    switch (fTipusError) {
    case bdErr_ClaveRepetida:
        text = TextPrograma(cTextClauRepetida);
        break;
    case bdErr_ClaveForaneaNoExistente:
        text = TextPrograma(cTextClauForana).arg(fCampError);
        break;
    case bdErr_CampoNotNULL:
        text = TextPrograma(cTextCampNul).arg(fCampError);
        break;
    default:
        text = TextPrograma(cTextErrorMotor).arg(missatge);
    }
    MissatgeDlg(text, mtError, mbOK, 0, TitolFinestra(), mbdOK);
}

bool TM72MantGridF::AcceptaReixa()
{
    tM72StringGridModel& dades = Reixa->Dades();
    const bool permetBlancs = dades.Opcions().Te(toGrid_PermetFilesEnBlanc);
    // A blank current row is dropped before validation, so an unfilled last line does not stop the
    // save.
    if (!permetBlancs && dades.Row() >= 0 && dades.Row() < dades.RowCount() && dades.EstaFilaBuida(dades.Row()))
        dades.EsborraFiles(dades.Row());
    if (!Reixa->ValidaEditoriLinea(true)) {
        QApplication::beep();
        return false;
    }
    const tEstat estat = Estat();
    // Blank rows at the end go even where blank lines are allowed.
    while (dades.RowCount() > 0 && dades.EstaFilaBuida(dades.RowCount() - 1))
        dades.EsborraFiles(dades.RowCount() - 1);
    if (!permetBlancs)
        for (int r = dades.RowCount() - 1; r >= 0; --r)
            if (dades.EstaFilaBuida(r))
                dades.EsborraFiles(r);
    // When an existing record is modified its stored lines are replaced by the grid's. A new
    // record, or lines added to existing ones, must not delete anything first.
    const bool esborrar = !(estat == etAltaPerReferencia || estat == etAlta || fAfegirLiniesALesExistents);
    TM72MantGridF_B* logica = BackEnd();
    if (!logica)
        return false;
    ControlsALlista();
    const bool gravat = logica->GravaReixa(vLlistaObj, dades, DonaCampCodi(), esborrar, fTipusError, fCampError);
    if (!gravat) {
        // The grid keeps what the user typed and the window its state: nothing is lost.
        MostraErrorGravacio();
        return false;
    }
    PosaEstat(etMostra);
    PosaPosicio(poMRBotons);
    if (BotoINT->isVisible())
        BotoINT->setFocus();
    if (fAfegirLiniesALesExistents) {
        // The grid held just the added lines, so the record is read again to show them together
        // with the old ones.
        MouReixa(t40MRM_IniciaBuscar);
        fAfegirLiniesALesExistents = false;
    }
    ActivaPestanyesExtra(true);
    // Leaves one blank row so that there is a cell to enter.
    if (dades.RowCount() == 0)
        dades.PosaRowCount(1);
    // Comes after the changes of rows above, so that they do not leave the record marked as
    // modified.
    dades.UsuariHaModificat = false;
    RefrescaBotonsSegonsPosicio();
    return true;
}

// ---- Buttons

void TM72MantGridF::BotoANTERIORClick()
{
    if (PageControl->currentWidget() == EdGlo)
        return;
    // When the move finds no record, state and position stay as they were.
    if (MouReixa(t40MRM_Anterior))
        NotificacioLecturaReixa();
}

void TM72MantGridF::BotoSEGUENTClick()
{
    if (PageControl->currentWidget() == EdGlo)
        return;
    if (MouReixa(t40MRM_Seguent))
        NotificacioLecturaReixa();
}

void TM72MantGridF::BotoFINClick()
{
    if (PageControl->currentWidget() == EdGlo)
        return;
    // One button with two uses: with the window empty it goes to the last record, in any other
    // state it saves.
    if (Estat() != etBuit) {
        AcceptaReixa();
        return;
    }
    if (MouReixa(t40MRM_Ultim))
        NotificacioLecturaReixa();
}

void TM72MantGridF::BotoINIClick()
{
    if (PageControl->currentWidget() == EdGlo)
        return;
    tM72StringGridModel& dades = Reixa->Dades();
    switch (Estat()) {
    case etBuit:
        if (MouReixa(t40MRM_Primer))
            NotificacioLecturaReixa();
        return;
    case etAlta:
        // A new record with nothing typed is dropped without asking.
        if (dades.RowCount() == 0 || (dades.RowCount() == 1 && dades.EstaFilaBuida(0))) {
            PosaTotEnBlanc();
            TornaACodi();
            return;
        }
        [[fallthrough]];
    case etAltaPerReferencia:
    case etModificant: {
        const bool afegint = Estat() != etModificant;
        if (MissatgeDlgTitol(afegint ? 1901 : 1900, mtConfirmation, mbYes | mbNo, 0, TitolFinestra(), mbdYes)
            != mr::Yes)
            return;
        Reixa->AmagaEditor(false);
        PosaEstat(etMostra);
        PosaPosicio(poMRBotons);
        // An abandoned modification reads the stored record again. A new record has nothing to
        // read, and one that is no longer found is treated alike: the window is emptied.
        if (!afegint && MouReixa(t40MRM_IniciaBuscar)) {
            NotificacioLecturaReixa();
            return;
        }
        PosaTotEnBlanc();
        TornaACodi();
        return;
    }
    case etMostra:
        if (PageControl->currentWidget() == Mant) {
            dades.Posiciona(0, 0);
            // Giving the grid the focus reaches ReixaEnter through the event filter, and that
            // changes the state to modifying.
            Reixa->setFocus();
            Reixa->EntraACellActual();
        } else if (EsPestanyaManteniment()) {
            QWidget* pestanya = PageControl->currentWidget();
            // The focus chain also runs through widgets outside the tab, so the next one is
            // accepted just if it belongs to this tab.
            if (QWidget* primer = pestanya->nextInFocusChain(); primer && pestanya->isAncestorOf(primer))
                primer->setFocus();
        }
        return;
    }
}

void TM72MantGridF::BotoSUPClick()
{
    if (PageControl->currentWidget() == EdGlo)
        return;
    // On the buttons this deletes the whole record; inside the grid it removes the selected lines,
    // which reach the database when the record is saved.
    if (Posicio() == poMRBotons) {
        // Cancel is the default answer, so the record is deleted just on an explicit OK.
        if (MissatgeDlgTitol(1902, mtConfirmation, mbOK | mbCancel, 0, TitolFinestra(), mbdCancel) != mr::Ok)
            return;
        TM72MantGridF_B* logica = BackEnd();
        if (!logica)
            return;
        ControlsALlista();
        logica->EsborraoRenombra(vLlistaObj, DonaCampCodi(), false);
        PosaTotEnBlanc();
        TornaACodi();
        return;
    }
    if (EsPosicioReixa(Posicio())) {
        tM72StringGridModel& dades = Reixa->Dades();
        // A window can set this callback to refuse the deletion by returning false.
        if (dades.OnUsuariEsborraFilesSeleccionades && !dades.OnUsuariEsborraFilesSeleccionades())
            return;
        dades.EsborraFilesSeleccionades();
        if (dades.RowCount() == 0)
            dades.PosaRowCount(1);
        dades.UsuariHaModificat = true;
    }
}

void TM72MantGridF::BotoINTClick()
{
    TornaACodi();
}

void TM72MantGridF::BotoINTExit()
{
    // On an extra tab, leaving the button ends the poMRBotons position. The bar then enables the
    // save button and shows the cancel image on the first one.
    if (EsPestanyaMantNoPrincipal())
        PosaPosicio(poMRCodi);
}

// ---- Keys and closing

bool TM72MantGridF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const bool senseModificadors =
        !(parModificadors & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // These keys are taken before the base class sees them, and just on the main tab with the
    // focus on the buttons.
    if (Posicio() == poMRBotons && PageControl->currentWidget() == Mant) {
        if ((parTecla == VK::Amunt || parTecla == VK::Avall) && senseModificadors) {
            Reixa->DesplacaUnaLinia(parTecla == VK::Avall);
            return true;
        }
        if (parTecla == VK::Retroces && TeDretModificar()) {
            tM72StringGridModel& dades = Reixa->Dades();
            // Backspace goes back into the grid on a blank last line, adding one if needed: three
            // filled rows become four and the cursor goes to row 3; if the third was blank, it
            // goes to row 2. The test for zero rows comes first because the index would be -1.
            if (dades.RowCount() == 0 || !dades.EstaFilaBuida(dades.RowCount() - 1))
                dades.PosaRowCount(dades.RowCount() + 1);
            dades.Posiciona(0, dades.RowCount() - 1);
            Reixa->setFocus();
            Reixa->EntraACellActual();
            return true;
        }
    }
    if (tM72MantMDIF::FormKeyDown(parTecla, parModificadors))
        return true;
    if (!EsPestanyaMantNoPrincipal())
        return false;
    // The scroll area of an extra tab is found by its object name; without it, the Enter and
    // Backspace handling below does not apply.
    QWidget* scroll = PageControl->currentWidget()->findChild<QWidget*>(QStringLiteral("scrollbox"));
    QWidget* ultim = scroll ? DonaUltimControlTabulable(scroll) : nullptr;
    if (parTecla == VK::Retorn && ultim) {
        QWidget* focus = QApplication::focusWidget();
        // The focus may be on an inner child of the last control, so its ancestors count too.
        // Enter there saves through the button, as a click would.
        if (focus && (focus == ultim || ultim->isAncestorOf(focus)) && BotoFIN->isEnabled()) {
            BotoFIN->click();
            return true;
        }
        if (focus && qobject_cast<QComboBox*>(focus) && scroll->isAncestorOf(focus)) {
            QWidget* seguent = focus->nextInFocusChain();
            if (seguent && scroll->isAncestorOf(seguent) && seguent->isEnabled() && seguent->isVisible())
                seguent->setFocus();
            // Enter in a combo box is consumed even if there is no next control to go to.
            return true;
        }
    }
    // Backspace on the buttons returns to the last field, the reverse of Enter.
    if (parTecla == VK::Retroces && Posicio() == poMRBotons && ultim && ultim->isEnabled() && ultim->isVisible()) {
        ultim->setFocus();
        return true;
    }
    return false;
}

QWidget* TM72MantGridF::DonaUltimControlTabulable(QWidget* parContenidor)
{
    // The focus chain is the tab order; the last of the container's stops in it.
    QWidget* ultim = nullptr;
    QWidget* actual = parContenidor->nextInFocusChain();
    // The chain is circular, so the walk ends on returning to the container; the step limit covers
    // a chain that does not lead back. Visibility is measured against the container, so the answer
    // is the same while its tab is hidden.
    for (int pas = 0; actual && actual != parContenidor && pas < 10000; ++pas, actual = actual->nextInFocusChain())
        if (parContenidor->isAncestorOf(actual) && (actual->focusPolicy() & Qt::TabFocus) && actual->isEnabled()
            && actual->isVisibleTo(parContenidor))
            ultim = actual;
    return ultim;
}

bool TM72MantGridF::FormCloseQuery()
{
    if (!tM72MantMDIF::FormCloseQuery())
        return false;
    tM72StringGridModel& dades = Reixa->Dades();
    tM72DadesDeThread* context = ThreadPrincipal();
    const bool buida = dades.RowCount() == 0 || (dades.RowCount() == 1 && dades.EstaFilaBuida(0));
    // A cell typed into on a shown record is a change too, though the state has not moved yet.
    const tM72InplaceEdit* editor = Reixa->MostrantInplaceEdit() ? Reixa->InplaceEdit() : nullptr;
    const bool celdaCanviada = editor && editor->text() != editor->TexteInicial;
    // Closes without asking when there is nothing to lose: an empty window, a shown record with no
    // altered cell, no open editor and no recorded change, a blank new record, or no company
    // connection to save through.
    if (Estat() == etBuit || (Estat() == etMostra && !celdaCanviada)
        || (!Reixa->MostrantInplaceEdit() && !Reixa->MostrantInplaceComboBox() && !dades.UsuariHaModificat)
        || (Estat() == etAlta && buida) || !context || !context->GetConnexioEmpresa().Connected())
        return true;
    const int resposta = MissatgeDlgTitol(1903, mtConfirmation, mbYes | mbNo, 0, TitolFinestra(), mbdYes);
    // No closes and drops the changes; any answer other than Yes or No keeps the window open.
    if (resposta == mr::No)
        return true;
    if (resposta != mr::Yes)
        return false;
    if (Reixa->isEnabled() && !Reixa->ValidaEditoriLinea(true))
        return false;
    if (!BotoFIN->isEnabled())
        return false;
    BotoFIN->click();
    // The click saves before returning, and a failed save leaves the state as it was, so the state
    // tells whether the window may close.
    return Estat() == etBuit || Estat() == etMostra;
}

// ---- Button bar

void TM72MantGridF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    // The base fills in its values first; what follows overrides them, and entries not touched
    // here keep the base's decision.
    tM72MantMDIF::fPreparaSetPosicio(parModificacions);
    if (!Reixa)
        return;
    const bool edGlo = PageControl->currentWidget() == EdGlo;
    const bool altraMant = EsPestanyaMantNoPrincipal();
    const tM72Posicio posicio = Posicio();
    const bool capcalera = EsPosicioCapcalera(posicio);
    const bool reixa = EsPosicioReixa(posicio);
    const bool peu = EsPosicioPeu(posicio);
    const bool botons = posicio == poMRBotons;
    const tEstat estat = Estat();
    const bool modificar = TeDretModificar();

    // The grid cannot be entered while no record is loaded, nor by a user without the right to
    // modify.
    parModificacions[tModReixa].pEnabled = estat != etBuit && modificar;

    if (edGlo) {
        parModificacions[tBotoConfig].pTipusImatge = tBoto_ConfigReixa;
        parModificacions[tBotoConfig].pTag = 5034;
    }
    parModificacions[tBotoF1].pEnabled = true;
    parModificacions[tBotoF1].pTag = 5002;

    tModificacions& f2 = parModificacions[tBotoF2];
    if (!edGlo && (peu || botons))
        f2.pEnabled = false;
    if (edGlo)
        f2.pTag = 10232, f2.pEnllac = 0;
    else if (capcalera || reixa)
        f2.pTag = 5003;
    else
        f2.pTag = 10232;

    tModificacions& f3 = parModificacions[tBotoF3];
    // Outside global editing the search is offered just from the header of an empty window, where
    // replacing the contents loses nothing.
    f3.pEnabled = edGlo || (PageControl->currentWidget() == Mant && estat == etBuit && capcalera);
    f3.pTag = edGlo ? 5036 : 5005;

    tModificacions& f4 = parModificacions[tBotoF4];
    if (!edGlo) {
        f4.pTag = 5007;
        f4.pTipusImatge = tBoto_F4_Fitxa;
        // This can turn the button off inside the grid, but it does not turn on what the base left
        // off.
        if (estat != etBuit)
            f4.pEnabled = f4.pEnabled && !reixa;
    }

    for (tControlsAModificar boto : {tBotoANT, tBotoSIG}) {
        parModificacions[boto].pEnabled = !edGlo && estat != etBuit && botons;
        parModificacions[boto].pTag = boto == tBotoANT ? 5009 : 5010;
    }

    tModificacions& ins = parModificacions[tBotoINS];
    // A header with a record loaded matches neither branch and keeps the base's values.
    if (altraMant || peu || posicio == poMRReixaEdGlo || (capcalera && estat == etBuit)) {
        ins.pEnabled = false;
    } else if (botons || reixa) {
        ins.pEnabled = estat != etBuit;
        ins.pTipusImatge = tBoto_INS_Copiar;
        ins.pTag = botons ? 19302 : 19301;
    }

    tModificacions& sup = parModificacions[tBotoSUP];
    // Three separate cases: a shown record from the buttons, selected lines in the grid, or a
    // supervisor on the header of an empty window.
    sup.pEnabled = !edGlo && modificar
                   && ((estat == etMostra && botons) || (reixa && Reixa->Dades().NumFilesSeleccionades() > 0)
                       || (estat == etBuit && capcalera && EsSupervisorMant()));
    sup.pTag = estat == etBuit ? 5026 : (estat == etMostra && botons ? 5013 : 5025);

    tModificacions& ini = parModificacions[tBotoINI];
    // Without the right to modify, just the rectifying of a shown record on the main tab is
    // refused; going to the first record and cancelling stay available.
    ini.pEnabled = !edGlo && (!(estat == etMostra && botons && PageControl->currentWidget() == Mant) || modificar);
    if (altraMant) {
        ini.pTipusImatge = botons ? tBoto_INI_Rectificar : tBoto_INI_Cancelar;
        ini.pTag = botons ? 5014 : 5015;
    } else if (estat == etMostra && botons) {
        ini.pTipusImatge = tBoto_INI_Rectificar;
        ini.pTag = 5014;
    } else if (estat == etBuit) {
        ini.pTipusImatge = tBoto_INI_Primer;
        ini.pTag = 5017;
    } else {
        ini.pTipusImatge = tBoto_INI_Cancelar;
        ini.pTag = 5015;
    }

    tModificacions& fin = parModificacions[tBotoFIN];
    if (altraMant) {
        // On an extra tab the button saves, so it is enabled as soon as the focus leaves the
        // buttons.
        fin.pEnabled = !botons;
        fin.pTipusImatge = tBoto_FIN_Final;
        fin.pTag = 5018;
    } else {
        fin.pEnabled = !edGlo && (!(capcalera || peu || posicio == poMRReixaEdGlo) || estat == etBuit);
        if (edGlo) {
            fin.pTipusImatge = tBoto_FIN_Ultim;
            fin.pTag = 5019;
        } else if (estat == etMostra && botons) {
            fin.pTipusImatge = tBoto_FIN_Impres;
            fin.pTag = 5020;
        } else if (!reixa && Codi->isEnabled()) {
            fin.pTipusImatge = tBoto_FIN_Ultim;
            fin.pTag = 5019;
        } else {
            fin.pTipusImatge = tBoto_FIN_Final;
            fin.pTag = 5018;
        }
    }

    parModificacions[tBotoINT].pEnabled = estat == etMostra && botons;
    parModificacions[tBotoINT].pTag = 5021;
    // While a record is being added or modified the window is not left with this button; it has to
    // be saved or cancelled first. Global editing is exempt.
    parModificacions[tBotoESC].pEnabled = estat == etBuit || estat == etMostra || edGlo;
    parModificacions[tBotoESC].pTag = 5023;
}

void TM72MantGridF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72MantMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    // The grid is created by this class, so its entry is applied here, after the base has dealt
    // with its own controls.
    if (Reixa)
        fExecuta1PropietatSetPosicio(Reixa, parModificacions[tModReixa]);
}

// ---- Users

QString TM72MantGridF::CalculaNomUsuaris(int parColumnaCodiUsuari)
{
    const tM72Posicio posicio = Posicio();
    const bool enReixa = posicio >= poMRReixaCol1 && posicio <= poMRReixaCol7;
    const bool alPeu = posicio >= poMRPeu1 && posicio <= poMRBotons;
    if (!enReixa && !alPeu)
        return QString();
    // The users are loaded on first need and kept; an empty list is asked for again on the next
    // call.
    if (CacheUsuaris.Llista.isEmpty() && BackEnd())
        BackEnd()->CarregaCacheUsuaris(CacheUsuaris);
    const tM72StringGridModel& dades = Reixa->Dades();
    QStringList codis;
    // Inside the grid just the current line's user counts. From the footer to the buttons the
    // users of all lines are gathered, without repeats and in order of appearance.
    if (enReixa) {
        if (dades.Row() >= 0)
            codis << dades.Cells(parColumnaCodiUsuari, dades.Row());
    } else {
        for (int r = 0; r < dades.RowCount(); ++r) {
            const QString codi = dades.Cells(parColumnaCodiUsuari, r);
            if (!codis.contains(codi))
                codis << codi;
        }
    }
    QStringList noms;
    for (const QString& codi : codis) {
        QString nom;
        // An unknown code stands for itself: with codes A, B, A and just A known, as Anna, the
        // result is "Anna,B". The text is cut at 1000 characters, even in the middle of a name.
        noms << (CacheUsuaris.BuscaUsuari(codi, nom) ? nom : codi);
    }
    return noms.join(u',').left(1000);
}
