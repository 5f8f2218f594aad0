/*
 * Drives a record-maintenance window as a state machine over Estat() (empty, showing, modifying,
 * just inserted, insert by reference) and Posicio() (code field or buttons). Keys and focus
 * changes arrive through eventFilter, FormKeyDown and the click handlers, and lead to a save in
 * GravaSiCal, an insert in AcceptaRegistre or a move in MouRegistre. A record that is to be shown
 * is announced through NotificacioLecturaRegistre, which brings the state, the extra-field cache
 * and the picture into line with it. Table work goes to the logic object from BackEnd(), which may
 * be null. Steps that must wait until a focus change has ended are posted as numbered messages and
 * resumed in event().
 */
#include "M72.Finestres.MantenimentR.h"

#include "ButtonImageTable.h"
#include "ChoiceFields.h"
#include "ExtraFieldTabName.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Busca.h"
#include "M72.GLOB.h"
#include "WindowOpeningRules.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScreen>
#include <QTabBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Numbers event() dispatches on. The first two are posted by CodiExit and BotoINTEnter, so that
// their work runs once the focus change that caused them is over.
constexpr int cMsgSeguentDeCodi = 1803;
constexpr int cMsgClicaFIN = 1804;
constexpr int cMsgCarregaImatge = 1774;
constexpr int cAmpladaReferencia = 1024;
// Texts for a code outside the range the file admits; MostraErrorGravacio has a Spanish sentence
// ready for each one in case the catalogue lacks it.
constexpr int cTextClauMaxima = 46402;
constexpr int cTextClauMinima = 46403;

// The tab-stop child of parPare with the highest tab order.
QWidget* DonaUltimControlTabulable(QWidget* parPare)
{
    if (!parPare)
        return nullptr;
    QWidget* darrer = nullptr;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to
    // parPare and isAncestorOf drops the controls outside it. The last match wins; null means
    // there was none.
    for (QWidget* w = parPare->nextInFocusChain(); w && w != parPare; w = w->nextInFocusChain())
        if (parPare->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(parPare))
            darrer = w;
    return darrer;
}

// The window that shows the record picture enlarged: closed by a click or any key.
class FinestraZoom : public QDialog {
public:
    FinestraZoom(QWidget* parPare, const QPixmap& parImatge, const QRect& parMonitor) : QDialog(parPare)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
        setObjectName(QStringLiteral("ZoomImatgeFitxa"));
        QPalette paleta = palette();
        // Black fills whatever part of the monitor the picture's rectangle leaves free.
        paleta.setColor(QPalette::Window, Qt::black);
        setPalette(paleta);
        setAutoFillBackground(true);
        setGeometry(parMonitor);
        Imatge = new QLabel(this);
        // The label stretches the pixmap to its own rectangle, so the proportions are those that
        // AmpliaImatgeAMonitor returns below.
        Imatge->setScaledContents(true);
        Imatge->setPixmap(parImatge);
        const tM72RectangleImatge r =
            AmpliaImatgeAMonitor(parMonitor.width(), parMonitor.height(), parImatge.width(), parImatge.height());
        Imatge->setGeometry(r.Left, r.Top, r.Width, r.Height);
        Imatge->installEventFilter(this);
    }
    QLabel* Imatge;

protected:
    void mousePressEvent(QMouseEvent*) override { accept(); }
    void keyPressEvent(QKeyEvent*) override { accept(); }
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (parObjecte == Imatge && event->type() == QEvent::MouseButtonPress) {
            // Returning true ends the click here. Passed on, the label would leave it to its
            // parent, and mousePressEvent would accept the dialog as well.
            accept();
            return true;
        }
        return QDialog::eventFilter(parObjecte, event);
    }
};

}  // namespace

// Adds the record controls to what the base has built. Overrides such as DistribueixMant,
// OmpleLlistaObjectes and PosaTotEnBlanc test one of these pointers and do only the base's part
// while it is null.
TM72MANTRF::TM72MANTRF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                       const QColor& parColorMarcs)
    : tM72MantMDIF(aOwner, parNumFinestra, parOpcions, parColorMarcs)
{
    setObjectName(QStringLiteral("M72MANTRF"));
    MarcGeneral = new QFrame(PanellPrincipal);
    MarcGeneral->setObjectName(QStringLiteral("MarcGeneral"));
    MarcGeneral->setFrameShape(QFrame::Box);
    // Puts the frame at the bottom of the stacking order, so that it does not cover the panel's
    // other controls.
    MarcGeneral->lower();
    LabelDescrip = new tM72Label(PanellPrincipal);
    LabelDescrip->setObjectName(QStringLiteral("LabelDescrip"));
    LabelDescrip->setText(QStringLiteral("Descripción"));
    ImatgeProcesEnCurs = new QLabel(PanellPrincipal);
    ImatgeProcesEnCurs->setObjectName(QStringLiteral("ImatgeProcesEnCurs"));
    ImatgeInfoCampsAfegits = new QLabel(PanellPrincipal);
    ImatgeInfoCampsAfegits->setObjectName(QStringLiteral("ImatgeInfoCampsAfegits"));
    Descrip = new tM72Edit(PanellPrincipal);
    Descrip->setObjectName(QStringLiteral("Descrip"));
    LabelDescrip->setBuddy(Descrip);
    PanellImatgeFitxa = new QWidget(Mant);
    PanellImatgeFitxa->setObjectName(QStringLiteral("PanellImatgeFitxa"));
    ImatgeFitxa = new QLabel(PanellImatgeFitxa);
    ImatgeFitxa->setObjectName(QStringLiteral("ImatgeFitxa"));
    // A QLabel has no click signal; eventFilter catches the press on the picture and enlarges it.
    ImatgeFitxa->installEventFilter(this);
    Descrip->installEventFilter(this);

    // The base ties these buttons to its own handling; the record window has its own.
    for (QAbstractButton* boto : {static_cast<QAbstractButton*>(BotoINT), static_cast<QAbstractButton*>(BotoF3),
                                  static_cast<QAbstractButton*>(BotoConfig)})
        disconnect(boto, &QAbstractButton::clicked, this, nullptr);
    // These connections must come after the disconnect above: it drops every link from clicked to
    // this object, lambdas with this as context included.
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    connect(BotoConfig, &QAbstractButton::clicked, this, [this] { BotoConfigClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick(); });
    connect(BotoSUP, &QAbstractButton::clicked, this, [this] { BotoSUPClick(); });
    connect(BotoANTERIOR, &QAbstractButton::clicked, this, [this] { BotoANTERIORClick(); });
    connect(BotoSEGUENT, &QAbstractButton::clicked, this, [this] { BotoSeguentClick(); });
    ImatgeFitxa->hide();
    // A virtual call made while the base is being constructed cannot reach this class's override,
    // so the layout is applied here, once the widgets exist.
    DistribueixMant();
}

TM72MANTRF::~TM72MANTRF()
{
    delete fZoomImatgeForm;
}

TM72MANTRF_B* TM72MANTRF::BackEnd() const
{
    // The cast gives null when there is no logic object or it is of another class, so callers test
    // the result before using it.
    return qobject_cast<TM72MANTRF_B*>(tM72MantMDIF::BackEnd());
}

void TM72MANTRF::FormCreate()
{
    tM72MantMDIF::FormCreate();
    ImatgeFitxa->hide();
    PosaEstat(etBuit);
    QPalette paleta = MarcGeneral->palette();
    // A QFrame::Box line is drawn in the WindowText colour, which is why the frame's colour is set
    // through that role.
    paleta.setColor(QPalette::WindowText, ColorMarcs);
    MarcGeneral->setPalette(paleta);
    ImatgeInfoCampsAfegits->setPixmap(ImatgeBoto(tImatge_C_Afegits));
    ImatgeInfoCampsAfegits->hide();
    ImatgeProcesEnCurs->hide();
    // Raises a minimum height that is set but too low, and leaves the rest alone. With a reference
    // of 700, a minimum of 600 becomes 700, while 800 and 0 (no minimum) stay as they are.
    const int alcadaEstandard = DonaAlcadaReferencia();
    if (minimumHeight() > 0 && minimumHeight() < alcadaEstandard)
        setMinimumHeight(alcadaEstandard);
    setMinimumWidth(cAmpladaReferencia);
    PageControl->setCurrentWidget(Mant);
    PosaTotEnBlanc();
    PosaPosicio(poMRCodi);
}

void TM72MANTRF::DistribueixMant()
{
    tM72MantMDIF::DistribueixMant();
    // The base may lay the window out before the record controls exist.
    if (!MarcGeneral)
        return;
    const QRect client = Mant->rect();
    PanellPrincipal->setGeometry(0, 0, client.width(), 82);
    MarcGeneral->setGeometry(4, 2, client.width() - 8, 76);
    LabelDescrip->setGeometry(12, 48, 60, 18);
    // The width follows the page up to 400 pixels: a page 900 wide gives 900 - 560 = 340, one 1000
    // wide would give 440 and is held at 400.
    Descrip->setGeometry(76, 46, qMin(client.width() - 560, 400), 22);
    // Placed from the middle of the frame. On a page 1000 wide the frame starts at 4 and is 992
    // wide, so this icon goes to 4 + 496 + 32 = 532 and the next one, 30 further on, to 562.
    ImatgeProcesEnCurs->setGeometry(MarcGeneral->x() + MarcGeneral->width() / 2 + 32, MarcGeneral->y() + 8, 24, 24);
    ImatgeInfoCampsAfegits->setGeometry(ImatgeProcesEnCurs->x() + 30, ImatgeProcesEnCurs->y(), 24, 24);
    PanellImatgeFitxa->setGeometry(client.width() - 180, 90, 170, 130);
}

void TM72MANTRF::OmpleLlistaObjectes()
{
    if (!Descrip)
        return tM72MantMDIF::OmpleLlistaObjectes();
    // The form's controls in creation order: the code first, as the logic half expects.
    AfegeixALlistaObjectes(Codi);
    // Controls sitting directly on an extra-field tab are left out of this pass. The order
    // matters: GravaSiCalUnCop takes the first entry of the list for the code.
    for (QWidget* w : Mant->findChildren<QWidget*>())
        if (!EsPestanyaExtra(w->parentWidget()))
            AfegeixALlistaObjectes(w);
    tM72MantMDIF::OmpleLlistaObjectes();
}

// ---- Notifications and positions

void TM72MANTRF::NotificacioLecturaRegistre()
{
    // The state must be set first: HiHaAlgunCampExtraPle answers false outside etMostra and
    // etModificant. The picture comes last because loading it refreshes the buttons.
    PosaEstat(etMostra);
    fCacheHiHaAlgunCampExtraPle = HiHaAlgunCampExtraPle();
    CarregaImatgeFitxa();
}

void TM72MANTRF::NotificacioGravacioRegistre(tEstat parNouEstat)
{
    PosaEstat(parNouEstat);
}

void TM72MANTRF::TornaACodi()
{
    // The page has to change before the focus: PotPrendreFocus refuses a control that is not
    // visible within the window, as the code is not while another page is in front.
    if (PageControl->currentWidget() != Mant)
        CanviaPestanya(PageControl->indexOf(Mant));
    PosaPosicio(poMRCodi);
    FocusA(Codi);
}

bool TM72MANTRF::PotPrendreFocus(const QWidget* parControl) const
{
    // Shown within the window: a window still being opened keeps the field it chose, and the
    // opening gives it the keys.
    return parControl && parControl->isVisibleTo(this) && parControl->isEnabled();
}

void TM72MANTRF::FocusA(QWidget* parControl)
{
    if (PotPrendreFocus(parControl))
        parControl->setFocus();
}

void TM72MANTRF::AcabaPosicionament()
{
    // The code edit is disabled at the buttons: left focused, Qt would hand its focus to the
    // next control (the observations) on the way.
    if (focusWidget() == Codi)
        Codi->clearFocus();
    PosaPosicio(poMRBotons);
    // The focus reaching BotoINT runs BotoINTEnter through eventFilter, which also clears
    // fCalEditarTotsElsCampsAlModificar.
    FocusA(BotoINT);
}

void TM72MANTRF::ControlSeguentACodi()
{
    // The search can find nothing or come round to the code itself; in both cases the focus stays
    // where it is.
    QWidget* seguent = DonaSeguentControl(PanellPrincipal->parentWidget(), Codi, true);
    if (seguent && seguent != Codi)
        seguent->setFocus();
}

bool TM72MANTRF::TextCodiBuit() const
{
    // A code made of blanks counts as empty.
    return Codi->TextSenseFormat().trimmed().isEmpty();
}

// Clears the window and the flags tied to the record that was shown. The buttons are refreshed
// last because their state is worked out from those flags.
void TM72MANTRF::PosaTotEnBlanc()
{
    tM72MantMDIF::PosaTotEnBlanc();
    if (!ImatgeFitxa)
        return;
    ImatgeFitxa->setProperty("tag", 0);
    ImatgeFitxa->setPixmap(QPixmap());
    ImatgeFitxa->hide();
    BuscantSequencial = false;
    fCalEditarTotsElsCampsAlModificar = false;
    fCacheHiHaAlgunCampExtraPle = false;
    TM72MANTRF_B* logica = BackEnd();
    // A search or a move may have left the table in another order; it goes back to the code's
    // order, provided the table is open and has that field.
    if (logica && logica->Taula.Active() && logica->Taula.FindField(Codi->CampTaula))
        logica->OrdenaPer(Codi->CampTaula);
    RefrescaBotonsSegonsPosicio();
}

void TM72MANTRF::PosaPosicio(tM72Posicio parPosicio)
{
    // The previous position is kept only on a real change, so repeated calls with the current one,
    // made to refresh the buttons, do not lose it. BotoINTClick depends on this.
    if (parPosicio != Posicio())
        fPosicioPrevia = Posicio();
    tM72MantMDIF::PosaPosicio(parPosicio);
}

// Reads the shown record again when the window comes to the front. It works in etMostra alone, so
// an edit or an insert in progress is not touched.
void TM72MANTRF::RefrescaValorsCarregats()
{
    if (Estat() != etMostra || !BackEnd())
        return;
    // What the user typed and has not saved stays: the window comes back to the front after
    // every message box, also the one that asks whether to save it.
    ControlsALlista();
    if (PrimerControlCanviat(vLlistaObj, &BackEnd()->Taula.Definicio()))
        return;
    bool mostrat = false;
    // The set of extra fields has changed, so the tables are closed and opened again. The calls
    // name the base on purpose: this class's own versions would also blank the window and send the
    // focus to the code. The first record is shown afterwards.
    if (HaCanviatEstructuraCampsExtra) {
        PosaTotEnBlanc();
        tM72MantMDIF::TancaTaules();
        tM72MantMDIF::ObraTaules();
        mostrat = MouRegistre(t40MRM_Primer);
    } else {
        mostrat = MouRegistre(t40MRM_RegActual);
    }
    if (mostrat) {
        NotificacioLecturaRegistre();
        PosaPosicio(poMRBotons);
    }
}

// ---- Tables

void TM72MANTRF::ObraTaules()
{
    tM72MantMDIF::ObraTaules();
    tM72DadesDeThread* context = ThreadPrincipal();
    TM72MANTRF_B* logica = BackEnd();
    // -1 stands for no context, no logic object or an unknown table; the hooking of validators
    // below is then skipped.
    const int index = context && logica ? context->QuinaTaulaEs(logica->Taula.TableName) : -1;
    if (index >= 0 && context->Taules.at(index).DefCamps) {
        const tM72DefinicioCamps& camps = *context->Taules.at(index).DefCamps;
        for (tM72Edit* edit : findChildren<tM72Edit*>()) {
            // Each edit tied to a field of the table gets that field's validation function. Edits
            // with no field, or with one the definition does not have, keep what they had.
            const int i = edit->CampTaula.isEmpty() ? -1 : camps.IndexOf(edit->CampTaula);
            if (i >= 0)
                edit->OnValidaSegonsCamp = camps.Items(i)->FnValida;
        }
    }
    PosaTotEnBlanc();
    TornaACodi();
}

// Asks about unsaved edits. An answer of no gives 7 and lets the window close; a failed save gives
// 7 too, and fGravacioFallida tells the two apart.
bool TM72MANTRF::PotTancarTaules()
{
    if (!tM72MantMDIF::PotTancarTaules())
        return false;
    const int resposta = GravaSiCal(true, false);
    // A save the user asked for that failed keeps the window: closing would drop the edits.
    return resposta != 2 && !fGravacioFallida;
}

void TM72MANTRF::TancaTaules()
{
    tM72MantMDIF::TancaTaules();
    PosaTotEnBlanc();
    TornaACodi();
}

bool TM72MANTRF::FormCloseQuery()
{
    // The base is asked first; if it refuses, the user is not asked about saving.
    return tM72MantMDIF::FormCloseQuery() && PotTancarTaules();
}

void TM72MANTRF::closeEvent(QCloseEvent* event)
{
    tM72MantMDIF::closeEvent(event);
    // The base decides whether the close goes ahead, and the tables are closed only after that. A
    // refused close leaves the record as it was.
    if (event->isAccepted())
        TancaTaules();
}

// ---- Save, insert and errors

int TM72MANTRF::Pregunta(int parNumText)
{
    // Callers compare the result with 6 for yes and 7 for no.
    return MissatgeDlgTitol(parNumText, mtConfirmation, mbYes | mbNo, 0, windowTitle(), mbdOK);
}

// Returns 6 when the caller may go on (saved, or nothing to save), 7 when the user said no, the
// code is blank, the focus did not leave or the save failed, and 2 when the edited field failed
// its check or the question ended without yes or no. With parPreguntar false the save goes ahead
// unasked.
int TM72MANTRF::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    // Leaving the field being edited may ask for the same save again (the code field's exit).
    if (fGravant)
        return 7;
    // Example of the nested call: clearing the focus of the code below runs CodiExit, which calls
    // GravaSiCal again, gets 7 at once and so posts nothing.
    fGravant = true;
    const int resultat = GravaSiCalUnCop(parPreguntar, parForzarGravacio);
    fGravant = false;
    return resultat;
}

int TM72MANTRF::GravaSiCalUnCop(bool parPreguntar, bool parForzarGravacio)
{
    fGravacioFallida = false;
    TM72MANTRF_B* logica = BackEnd();
    if (Estat() == etBuit || !logica)
        return 6;
    // A user with neither right has nothing to save, so 6 lets the caller move on.
    if (!TeDretModificar() && !TeDretAlta())
        return 6;
    // In a window of many records, a blank code cannot be saved. BotoFINClick reacts to this 7 by
    // taking the user back to the code.
    if (!fUnSolRegistre && !vLlistaObj.isEmpty() && vLlistaObj.first()->Tipus == tM72TipusControl::Edit
        && TextCodiBuit())
        return 7;
    // The typed values must be copied into vLlistaObj before the comparison, which works on that
    // list.
    ControlsALlista();
    if (!parForzarGravacio) {
        // Without a forced save, a record equal to its original values just goes back to etMostra.
        // A forced save skips both this test and the check of the field being edited.
        tM72ControlEnllacat* canviat = PrimerControlCanviat(vLlistaObj, &logica->Taula.Definicio());
        if (!canviat) {
            PosaEstat(etMostra);
            RefrescaBotonsSegonsPosicio();
            return 6;
        }
        // The field still being edited has not gone through its exit validation, so it is
        // validated here, before the user is asked anything. This covers the first changed control
        // if it is the one with the focus.
        QWidget* widget = WidgetDeControl(canviat);
        if (widget && widget == focusWidget()) {
            if (auto* edit = qobject_cast<tM72Edit*>(widget)) {
                if (!edit->Valida(true))
                    return 2;
                edit->JaValidatOK = true;
            }
        } else if (auto* preg = qobject_cast<tM72Preg*>(widget); preg && preg->isAncestorOf(focusWidget())) {
            // The focus is in a widget inside the question control, so that control is found by
            // ancestry and validated as a whole.
            if (!preg->Valida(true))
                return 2;
        }
    }
    const int resposta = parPreguntar ? Pregunta(200) : 6;
    if (resposta == 7)
        return 7;
    if (resposta != 6)
        return 2;
    // Leaving the field runs its exit validation; one that keeps the focus refuses.
    QWidget* actiu = focusWidget();
    // BotoINT keeps the focus: losing it would make eventFilter set the position back to poMRCodi.
    if (actiu && isAncestorOf(actiu) && actiu != BotoINT) {
        actiu->clearFocus();
        // Lets whatever the exit posted run first, so that the test below sees where the focus has
        // really ended up.
        QApplication::processEvents();
        if (focusWidget() == actiu)
            return 7;
    }
    // The search filter is suspended for the save and put back whether it succeeds or not. After a
    // good save the current record is read again under the restored filter.
    const bool buscant = BuscantSequencial;
    if (buscant)
        logica->SuspenFiltreBusca();
    tM72BDError tipusError = bdErr_No;
    QString campError;
    const bool gravat = GravaRegistre(tipusError, campError);
    int resultat = 6;
    if (gravat) {
        NotificacioGravacioRegistre(etMostra);
    } else {
        // A failed save from etMostra becomes etModificant, because the edits are still pending;
        // the other states stay as they are.
        PosaEstat(Estat() == etMostra ? etModificant : Estat());
        fGravacioFallida = true;
        MostraErrorGravacio(tipusError, campError);
        // The field being edited keeps the focus unless the message put it on the culprit.
        if (actiu && isAncestorOf(actiu) && !focusWidget())
            actiu->setFocus();
        resultat = 7;
    }
    if (buscant) {
        logica->RestableixFiltreBusca();
        if (gravat && MouRegistre(t40MRM_RegActual))
            NotificacioLecturaRegistre();
    }
    RefrescaBotonsSegonsPosicio();
    return resultat;
}

// Inserts the record held in the controls. True means it is in the table and the state is etAlta.
// On a false result any message has already been shown, so callers only stop.
bool TM72MANTRF::AcceptaRegistre(tM72BDError& parTipusError)
{
    parTipusError = bdErr_No;
    TM72MANTRF_B* logica = BackEnd();
    if (!logica)
        return false;
    // A code field that is not visible is not validated.
    if (Codi->isVisible()) {
        QString codi = Codi->TextSenseFormat();
        if (!Codi->Valida(codi, false, false))
            return false;
    }
    // Read now because the notification further down changes the state.
    const bool perReferencia = Estat() == etAltaPerReferencia;
    ControlsALlista();
    QString campError;
    const bool inserit = logica->Alta(vLlistaObj, perReferencia, parTipusError, campError);
    // A refused insert leaves the window as the user left it (the defaults and the number it
    // tried are not shown), so that he mends the code or a value and tries again.
    if (inserit)
        LlistaAControls();
    if (inserit) {
        NotificacioGravacioRegistre(etAlta);
        RefrescaBotonsSegonsPosicio();
        return true;
    }
    // In an ordinary insert a repeated code is no error: the existing record is looked up and
    // shown. The result is still false, since nothing was inserted. By reference, the user gets
    // the message instead.
    if (parTipusError == bdErr_ClaveRepetida && !perReferencia) {
        if (MouRegistre(t40MRM_BuscarCodi)) {
            NotificacioLecturaRegistre();
            AcabaPosicionament();
        }
        return false;
    }
    MostraErrorGravacio(parTipusError, campError);
    return false;
}

QString TM72MANTRF::TitolCamp(const QString& parCamp) const
{
    tM72DadesDeThread* context = ThreadPrincipal();
    TM72MANTRF_B* logica = BackEnd();
    const int index = context && logica ? context->QuinaTaulaEs(logica->Taula.TableName) : -1;
    if (index > 0 && context->Taules.at(index).DefCamps) {
        const tM72DefTaula& def = context->Taules.at(index);
        const int i = def.DefCamps->IndexOf(parCamp);
        // The field titles follow the file's title in field order. With a base number of 5000, the
        // field at index 2 has its title in text 5003.
        if (i >= 0)
            return TextPrograma(def.TitolFitxeriCamps + i + 1);
    }
    // With no title found, the message shows the field's own name.
    return parCamp;
}

void TM72MANTRF::EnfocaCampError(const QString& parCamp)
{
    if (parCamp.isEmpty())
        return;
    // Names are compared without outer blanks and without regard to case. The loop goes on after a
    // match, so if several controls share the field the last visible, enabled one ends up with the
    // focus.
    for (tM72ControlEnllacat* control : vLlistaObj) {
        QWidget* w = WidgetDeControl(control);
        if (!w || control->CampTaula.trimmed().compare(parCamp, Qt::CaseInsensitive) != 0)
            continue;
        if (w->isVisible() && w->isEnabled()) {
            PosaPosicio(poMRCodi);
            w->setFocus();
        }
    }
}

void TM72MANTRF::MostraErrorGravacio(tM72BDError parTipusError, const QString& parCampError)
{
    switch (parTipusError) {
    case bdErr_ClaveRepetida:
        MissatgeDlgTitol(Estat() == etAltaPerReferencia ? 1554 : 1552, mtConfirmation, mbOK, 0, windowTitle(), mbdOK);
        FocusA(Codi);
        break;
    case bdErr_ClaveForaneaNoExistente:
    case bdErr_CampoNotNULL: {
        // A broken foreign key is reported with the field's title, an empty mandatory field with
        // the name as received.
        const bool clau = parTipusError == bdErr_ClaveForaneaNoExistente;
        const QString argument = clau ? TitolCamp(parCampError) : parCampError;
        const QString text = TextPrograma(clau ? 1558 : 1553).replace(QStringLiteral("%s"), argument);
        MissatgeDlg(text, mtConfirmation, mbOK, 0, windowTitle(), mbdOK);
        EnfocaCampError(parCampError);
        break;
    }
    // The update found no row to change, so the values on screen are inserted instead. An error in
    // that insert is reported by AcceptaRegistre, which calls back here with the new error.
    case bdErr_NingunRegistroActualizado: {
        tM72BDError error = bdErr_No;
        if (AcceptaRegistre(error)) {
            PosaEstat(etMostra);
            AcabaPosicionament();
        }
        break;
    }
    case bdErr_ClaveMaximaSuperada:
    case bdErr_ClaveMinimaNoSuperada: {
        const bool maxim = parTipusError == bdErr_ClaveMaximaSuperada;
        // Only the part of the text before the first bar is shown: "A|B" gives "A".
        MissatgeDlg(TextProgramaODefecte(maxim ? cTextClauMaxima : cTextClauMinima,
                                         maxim ? QStringLiteral("El código supera el máximo que admite el fichero.")
                                               : QStringLiteral("El código no llega al mínimo que admite el fichero."))
                        .section(u'|', 0, 0),
                    mtConfirmation, mbOK, 0, windowTitle(), mbdOK);
        FocusA(Codi);
        Codi->selectAll();
        break;
    }
    case bdErr_Otro: {
        // A lock conflict or a value the column cannot hold: the engine says which.
        TM72MANTRF_B* logica = BackEnd();
        const QString detall = logica ? logica->MissatgeError : QString();
        MissatgeDlg(TextPrograma(46400).replace(QStringLiteral("%s"), detall), mtError, mbOK, 0, windowTitle(), mbdOK);
        break;
    }
    default:
        break;
    }
}

// ---- Code field

void TM72MANTRF::CodiEnter()
{
    // Going back to the code right after an insert cancels it if no other linked edit has been
    // filled in: BotoINIClick deletes the new record in etAlta. One edit with text is enough to
    // keep it.
    if (Estat() != etAlta)
        return;
    for (tM72Edit* edit : findChildren<tM72Edit*>())
        if (edit != Codi && ControlDeWidget(edit) && !edit->TextSenseFormat().trimmed().isEmpty())
            return;
    BotoINIClick();
}

// Handles Enter in the code: saves a pending change, completes an insert by reference, or looks
// the code up and otherwise inserts it. Each path returns true, so the key is consumed.
bool TM72MANTRF::CodiKeyDown()
{
    // An empty code is accepted only if the logic object allows inserts without one; otherwise
    // Enter does nothing.
    if (TextCodiBuit() && !(BackEnd() && BackEnd()->AcceptaAltesAmbCodiEnBlanc()))
        return true;
    // Drops the sign and the leading zeros of a positive code: "-007" becomes "7".
    if (!TextCodiBuit() && Codi->Tipus() == tNumericPositiu)
        Codi->PosaTextSenseFormat(QString::number(qAbs(Codi->TextSenseFormat().trimmed().toLongLong())));
    switch (Estat()) {
    case etModificant:
        if (GravaSiCal(false, false) == 6)
            ControlSeguentACodi();
        return true;
    case etAltaPerReferencia: {
        tM72BDError error = bdErr_No;
        if (AcceptaRegistre(error))
            ControlSeguentACodi();
        return true;
    }
    default:
        break;
    }
    bool trobat = false;
    if (!TextCodiBuit()) {
        // Leaving the edit runs its exit validation before the code is looked up.
        Codi->clearFocus();
        // The focus comes back at once, so the code is still the active field if the lookup finds
        // nothing.
        Codi->setFocus();
        trobat = MouRegistre(t40MRM_BuscarCodi);
    }
    if (trobat) {
        NotificacioLecturaRegistre();
        AcabaPosicionament();
        return true;
    }
    // The code was not found. A user allowed to add gets the record inserted straight away and
    // goes on to the description; anyone else is sent to the F3 button when it is enabled.
    if (TeDretAlta()) {
        tM72BDError error = bdErr_No;
        if (AcceptaRegistre(error)) {
            if (Descrip->isVisible() && Descrip->isEnabled())
                Descrip->setFocus();
            else
                ControlSeguentACodi();
        }
    } else if (BotoF3->isEnabled()) {
        Codi->setFocus();
        BotoF3->click();
    }
    return true;
}

void TM72MANTRF::CodiExit()
{
    // The focus is still on its way when this runs, so the step to the next control is posted.
    // event() then takes it only if no control of the window has received the focus.
    if (Estat() == etModificant && GravaSiCal(false, false) == 6)
        QCoreApplication::postEvent(this, new tM72Missatge(cMsgSeguentDeCodi));
}

// ---- Buttons

void TM72MANTRF::BotoINIClick()
{
    TM72MANTRF_B* logica = BackEnd();
    // What the button does depends on the state: go to the code or the first record, give up an
    // insert, undo the field being edited, or start editing the whole record.
    switch (Estat()) {
    case etBuit:
        // From another control, the button only brings the user back to a blank code; pressed
        // while in the code, it goes to the first record.
        if (focusWidget() != Codi) {
            PosaTotEnBlanc();
            TornaACodi();
            return;
        }
        Codi->setText(TreuComodinsCodi(Codi->text()));
        // The order must be set before the move, since it decides which record is the first.
        OrdenaPerCampActiu();
        PosaEstat(etMostra);
        PosaPosicio(poMRBotons);
        if (focusWidget())
            focusWidget()->clearFocus();
        if (MouRegistre(t40MRM_Primer))
            NotificacioLecturaRegistre();
        else
            PosaTotEnBlanc();
        AcabaPosicionament();
        return;
    case etAltaPerReferencia:
        PosaEstat(etMostra);
        // Nothing has been inserted yet and the table is still on the record used as reference, so
        // its code is shown again. The original values are set with it, or the next comparison
        // would take the code for a change.
        if (logica && logica->Taula.FindField(Codi->CampTaula)) {
            const QString codi = tM72MantMDI_B::TextDeValorCamp(logica->Taula.FieldByName(Codi->CampTaula)).trimmed();
            Codi->PosaTextSenseFormat(codi);
            Codi->vOriginal = codi;
            if (tM72ControlEnllacat* c = ControlDeWidget(Codi))
                c->Text = c->vOriginal = codi;
        }
        AcabaPosicionament();
        return;
    case etAlta:
        // In etAlta the record is already in the table, so giving up means deleting it.
        if (logica)
            logica->Esborra();
        PosaEstat(etBuit);
        PosaTotEnBlanc();
        TornaACodi();
        return;
    case etModificant: {
        QWidget* actiu = focusWidget();
        tM72ControlEnllacat* control = ControlDeWidget(actiu);
        // In a question control the focus is on an inner widget, while the linked control is its
        // parent.
        if (!control && actiu && qobject_cast<tM72Preg*>(actiu->parentWidget()))
            control = ControlDeWidget(actiu->parentWidget());
        if (!control)
            return;
        // Only the control being edited goes back to its original value; changes in other fields
        // stay and are still pending.
        if (auto* edit = qobject_cast<tM72Edit*>(actiu); edit && control->Tipus == tM72TipusControl::Edit) {
            edit->PosaTextSenseFormat(edit->vOriginal);
        } else if (auto* check = qobject_cast<tM72CheckBox*>(actiu)) {
            check->PosaChecked(control->CheckedOriginal);
        } else if (auto* combo = qobject_cast<tM72ComboBox*>(actiu)) {
            combo->setCurrentIndex(control->IndexOriginal);
        } else if (auto* memo = qobject_cast<tM72Memo*>(actiu)) {
            memo->setPlainText(memo->VOriginal);
        } else if (auto* preg = qobject_cast<tM72Preg*>(actiu->parentWidget())) {
            preg->PosaTextSenseFormat(control->vOriginal);
        } else if (auto* radio = qobject_cast<tM72RadioGroup*>(actiu->parentWidget())) {
            radio->PosaItemIndex(control->IndexOriginal);
        }
        RefrescaBotonsSegonsPosicio();
        return;
    }
    case etMostra:
        // From here on Enter no longer saves field by field in FormKeyDown, and finishing the
        // record goes on to the extra-field tab.
        fCalEditarTotsElsCampsAlModificar = true;
        if (PageControl->currentWidget() == Mant) {
            if (Codi->isEnabled() && Codi->isVisible())
                Codi->setFocus();
            else
                FocusA(Descrip);
        } else if (QWidget* primer = DonaSeguentControl(PageControl->currentWidget(), nullptr, true)) {
            primer->setFocus();
        }
        return;
    }
}

void TM72MANTRF::BotoFINClick()
{
    // With no record shown, the button goes to the last one in the order of the active field.
    if (Estat() == etBuit) {
        Codi->setText(TreuComodinsCodi(Codi->text()));
        OrdenaPerCampActiu();
        if (MouRegistre(t40MRM_Ultim))
            NotificacioLecturaRegistre();
        AcabaPosicionament();
        return;
    }
    if (Estat() == etAltaPerReferencia) {
        tM72BDError error = bdErr_No;
        if (AcceptaRegistre(error)) {
            // AcceptaRegistre leaves the state at etAlta; the record was complete before being
            // accepted, so it goes straight to etMostra.
            PosaEstat(etMostra);
            AcabaPosicionament();
        }
        return;
    }
    if (GravaSiCal(false, false) == 6)
        AcabaPosicionament();
    else if (TextCodiBuit())
        FocusA(Codi);
}

void TM72MANTRF::BotoINSClick()
{
    // Nothing is written at this point: the shown values stay as the model for the new record,
    // which AcceptaRegistre inserts later.
    PosaEstat(etAltaPerReferencia);
    // A character code stays as a starting text to change; codes of other types are cleared.
    if (Codi->Tipus() != tCaracter)
        Codi->clear();
    PosaPosicio(poMRCodi);
    Codi->setFocus();
    RefrescaBotonsSegonsPosicio();
}

void TM72MANTRF::BotoSUPClick()
{
    if (MissatgeDlgTitol(1550, mtWarning, mbYes | mbNo, 0, windowTitle(), mbdOK) != 6)
        return;
    TM72MANTRF_B* logica = BackEnd();
    if (!logica)
        return;
    // Taken before the deletion, because the attachments are looked up by this code afterwards.
    const QString codi = Codi->TextSenseFormat().trimmed();
    // The attachments go only once the record has been deleted, and only if the picture panel is
    // visible and a handler is set.
    if (EsborraRegistre() && PanellImatgeFitxa->isVisible() && OnEsborraAnnexosRegistre)
        OnEsborraAnnexosRegistre(logica->Taula.TableName, codi);
    // After the last record is gone there is nothing to show, so the window returns to its empty
    // state at the code.
    if (logica->Taula.IsEmpty()) {
        PosaEstat(etBuit);
        PosaPosicio(poMRCodi);
        PosaTotEnBlanc();
        TornaACodi();
        return;
    }
    if (MouRegistre(t40MRM_RegActual)) {
        NotificacioLecturaRegistre();
        PosaPosicio(poMRBotons);
    }
}

void TM72MANTRF::MouRegistreAmbPregunta(tM72MantenimentMoviment parMoviment)
{
    // processEvents below can deliver another click while a move is still under way; the flag
    // makes that click do nothing.
    if (fSemaforFentMoure)
        return;
    fSemaforFentMoure = true;
    // The move happens only on 6. An answer of no, a refused field or a failed save leaves the
    // user on the same record.
    if (GravaSiCal(true, false) == 6) {
        if (MouRegistre(parMoviment))
            NotificacioLecturaRegistre();
        else if (BuscantSequencial)
            MissatgeDlgTitol(1557, mtInformation, mbOK, 0, windowTitle(), mbdOK);
        PosaPosicio(poMRBotons);
        FocusA(BotoINT);
        QApplication::processEvents();
    }
    fSemaforFentMoure = false;
}

void TM72MANTRF::BotoANTERIORClick()
{
    MouRegistreAmbPregunta(t40MRM_Anterior);
}

void TM72MANTRF::BotoSeguentClick()
{
    MouRegistreAmbPregunta(t40MRM_Seguent);
}

void TM72MANTRF::BotoINTEnter()
{
    // In these three states the record still has to be confirmed, which needs a code; without one
    // the focus goes back to it.
    const bool inserint = Estat() == etAltaPerReferencia || Estat() == etAlta || Estat() == etModificant;
    if (inserint && TextCodiBuit()) {
        Codi->setFocus();
        return;
    }
    fCalEditarTotsElsCampsAlModificar = false;
    // The click is posted because this runs inside the focus change, and the save it starts moves
    // the focus again.
    if (inserint)
        QCoreApplication::postEvent(this, new tM72Missatge(cMsgClicaFIN));
    else
        PosaPosicio(poMRBotons);
}

void TM72MANTRF::BotoINTClick()
{
    // Both are read before PosaTotEnBlanc blanks the code, since they are handed to the calling
    // window further down.
    const QString codi = Codi->TextSenseFormat();
    const QString origen = NomFormMDIOrigen;
    // Example: Enter on a found code moves from poMRCodi to poMRBotons, and the first click only
    // marks that as seen. The next click finds poMRBotons as the previous position and clears the
    // window.
    if (Posicio() == poMRBotons && fPosicioPrevia == poMRCodi) {
        // The click that follows the Enter which brought the focus here.
        fPosicioPrevia = poMRBotons;
    } else {
        if (BuscantSequencial && BackEnd()) {
            MouRegistre(t40MRM_CancelaBuscar);
            BuscantSequencial = false;
        }
        PosaTotEnBlanc();
        if (objectName().toUpper() != QLatin1String("PYIRPFMF"))
            PageControl->setCurrentWidget(Mant);
        PosaPosicio(Posicio());
        Codi->setFocus();
    }
    AnullaPuntersRegistrats();
    // When another window asked for a code, it is written into that window's focused edit. The
    // types must match, except that the two numeric ones are interchangeable.
    if (!origen.isEmpty()) {
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->objectName() != origen || !qobject_cast<tM72FillaMDIF*>(w))
                continue;
            auto* edit = qobject_cast<tM72Edit*>(w->focusWidget());
            const bool numeric = [](tM72TipusDada t) { return t == tNumeric || t == tNumericPositiu; }(Codi->Tipus());
            if (edit && (edit->Tipus() == Codi->Tipus()
                         || (numeric && (edit->Tipus() == tNumeric || edit->Tipus() == tNumericPositiu))))
                edit->PosaTextSenseFormat(codi);
        }
    }
    // Cleared so that a later click does not hand over a code again.
    NomFormMDIOrigen.clear();
}

// ---- Keys

void TM72MANTRF::SetUltimControl(QWidget* parControl)
{
    fUltimControl = parControl;
    // ManualINTRO keeps the edit out of the quick save in FormKeyDown, so that Enter here goes on
    // to the observations or completes the record.
    if (auto* edit = qobject_cast<tM72Edit*>(parControl))
        edit->ManualINTRO = true;
}

bool TM72MANTRF::EsEditAmbEnterPropi(QWidget* parControl) const
{
    auto* edit = qobject_cast<tM72Edit*>(parControl);
    // An edit on which the property was never set answers false.
    return edit && edit->property("EnterPropi").toBool();
}

void TM72MANTRF::CompletaRegistre(bool parEraAlta)
{
    // Read before the click, because the save puts the focus on BotoINT and BotoINTEnter clears
    // the flag.
    const bool totsElsCamps = fCalEditarTotsElsCampsAlModificar;
    if (BotoFIN->isEnabled())
        BotoFIN->click();
    if (totsElsCamps || parEraAlta)
        PassaAPestanyaExtra();
}

bool TM72MANTRF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    QWidget* actiu = focusWidget();
    // Taken at the start, because the clicks below can change the state and CompletaRegistre needs
    // the earlier one.
    const bool eraAlta = Estat() == etAlta;
    if (parTecla == VK::Retroces && actiu == Descrip && (Estat() == etAltaPerReferencia || Estat() == etAlta)
        && Descrip->text().trimmed().isEmpty() && BotoINI->isEnabled())
        BotoINI->click();
    // Quick edit: while a single field is being changed, Enter in a plain edit, a combo or a check
    // box saves at once. The code, the last control and edits with their own Enter are handled
    // elsewhere.
    if (parTecla == VK::Retorn && Estat() == etModificant && BotoFIN->isEnabled() && !fCalEditarTotsElsCampsAlModificar
        && actiu && !actiu->inherits("tM72InplaceEdit")) {
        auto* edit = qobject_cast<tM72Edit*>(actiu);
        const bool pla = edit && !edit->ManualINTRO && !EsEditAmbEnterPropi(edit) && edit != Codi;
        if (pla || qobject_cast<tM72ComboBox*>(actiu) || qobject_cast<tM72CheckBox*>(actiu)) {
            BotoFIN->click();
            return true;
        }
    }
    if (parTecla == VK::Retorn && actiu == Descrip && Estat() != etBuit && PageControl->currentWidget() == Mant
        && Descrip != fUltimControl) {
        // The name closes the header panel: Enter goes on to the record's first field below it.
        QWidget* seguent = DonaSeguentControl(Mant, Descrip, true);
        if (seguent && seguent != Codi) {
            // With the Tab reason, a line edit selects its text on entry, as if the user had
            // tabbed into it.
            seguent->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (parTecla == VK::Retorn && actiu && PageControl->currentWidget() == Mant) {
        const bool obsVisible = PanelOBSERVACIO->isVisible() && MemoEditOBSERVACIO->isVisible();
        // Must come before the test that completes the record on the same control, or Enter would
        // never reach the observations.
        if (actiu == fUltimControl && obsVisible) {
            MemoEditOBSERVACIO->setFocus();
            MemoEditOBSERVACIO->selectAll();
            return true;
        }
        auto* memo = qobject_cast<tM72Memo*>(actiu);
        // Observations are entered with everything selected, so an Enter straight away moves on.
        // Once the user has placed the cursor in the text, Enter is left to the memo.
        const bool totSeleccionat = memo && (memo->toPlainText().isEmpty()
                                             || memo->textCursor().selectedText().size() == memo->toPlainText().size());
        if (memo == MemoEditOBSERVACIO && totSeleccionat && MemoEditOBSERVACIO2 && MemoEditOBSERVACIO2->isVisible()) {
            MemoEditOBSERVACIO2->setFocus();
            MemoEditOBSERVACIO2->selectAll();
            return true;
        }
        if (memo && (memo == MemoEditOBSERVACIO || memo == MemoEditOBSERVACIO2) && totSeleccionat) {
            CompletaRegistre(eraAlta);
            return true;
        }
        if (actiu == fUltimControl && !EsEditAmbEnterPropi(actiu)) {
            CompletaRegistre(eraAlta);
            return true;
        }
    }
    // On an extra-field tab, Enter in the last tab stop of the scroll box completes the record. A
    // memo counts as finished only if it is empty or its cursor is at the start.
    if (parTecla == VK::Retorn && actiu && EsPestanyaManteniment() && PageControl->currentWidget() != Mant) {
        QWidget* scroll = PageControl->currentWidget()->findChild<QWidget*>(QStringLiteral("scrollbox"));
        auto* memo = qobject_cast<tM72Memo*>(actiu);
        const bool memoAlFinal = !memo || memo->textCursor().position() == 0 || memo->toPlainText().isEmpty();
        if (scroll && memoAlFinal && actiu == DonaUltimControlTabulable(scroll)) {
            CompletaRegistre(eraAlta);
            return true;
        }
    }
    if (parTecla == VK::Retroces && TornaEnrereDesDeMemo(qobject_cast<tM72Memo*>(actiu)))
        return true;
    // Backspace on BotoINT walks the same way back: second observations, first observations, then
    // the last control if it is an edit. With none of these, the base gets the key.
    if (parTecla == VK::Retroces && actiu == BotoINT && PageControl->currentWidget() == Mant) {
        if (MemoEditOBSERVACIO2 && MemoEditOBSERVACIO2->isVisible()) {
            MemoEditOBSERVACIO2->setFocus();
            MemoEditOBSERVACIO2->selectAll();
        } else if (PanelOBSERVACIO->isVisible() && MemoEditOBSERVACIO->isVisible()) {
            MemoEditOBSERVACIO->setFocus();
            MemoEditOBSERVACIO->selectAll();
        } else if (qobject_cast<tM72Edit*>(fUltimControl.data())) {
            FocusA(fUltimControl);
        } else {
            return tM72MantMDIF::FormKeyDown(parTecla, parModificadors);
        }
        return true;
    }
    return tM72MantMDIF::FormKeyDown(parTecla, parModificadors);
}

// Backspace at the start of an observations memo (or over its whole text) walks back: from the
// second memo to the first, from the first to the record's last control.
bool TM72MANTRF::TornaEnrereDesDeMemo(tM72Memo* parMemo)
{
    if (!parMemo || (parMemo != MemoEditOBSERVACIO && parMemo != MemoEditOBSERVACIO2))
        return false;
    QTextCursor cursor = parMemo->textCursor();
    const bool totSeleccionat = cursor.hasSelection() && cursor.selectedText().size() == parMemo->toPlainText().size();
    // Anywhere else in the text, Backspace keeps its normal effect.
    if (!totSeleccionat && cursor.position() != 0)
        return false;
    cursor.clearSelection();
    // textCursor() returned a copy, so the cleared selection takes effect only when the cursor is
    // set again.
    parMemo->setTextCursor(cursor);
    if (parMemo == MemoEditOBSERVACIO2 && MemoEditOBSERVACIO->isVisible() && MemoEditOBSERVACIO->isEnabled()) {
        MemoEditOBSERVACIO->setFocus();
        MemoEditOBSERVACIO->selectAll();
        return true;
    }
    auto* ultim = qobject_cast<tM72Edit*>(fUltimControl.data());
    if (ultim && ultim->isVisible() && ultim->isEnabled()) {
        FocusA(ultim);
        ultim->selectAll();
    }
    return true;
}

// Goes on to the tab after the current one once the main page is complete, if the table can have
// extra fields and the user may modify.
void TM72MANTRF::PassaAPestanyaExtra()
{
    TM72MANTRF_B* logica = BackEnd();
    tM72DadesDeThread* context = ThreadPrincipal();
    if (NoMostrarPestanyesCampsExtra || !TeDretModificar() || !logica || !context)
        return;
    const int index = context->QuinaTaulaEs(logica->Taula.TableName);
    if (index < 0 || !context->Taules.at(index).DefCamps || !context->Taules.at(index).DefCamps->PotTenirCampsExtra)
        return;
    const int seguent = PageControl->currentIndex() + 1;
    // The last tab is never a target. With 5 tabs, going from 0 to 1 is accepted, and going from 3
    // to 4 stops here.
    if (seguent >= PageControl->count() - 1)
        return;
    // For this table the next tab is taken whatever it is, and editing is not started in it.
    const bool usuaris = logica->Taula.TableName.compare(QLatin1String("USUARIOS"), Qt::CaseInsensitive) == 0;
    if (usuaris || EsPestanyaExtra(PageControl->widget(seguent))) {
        // The tab must change first: in etMostra, BotoINIClick focuses the first control of the
        // page that is current at that moment.
        CanviaPestanya(seguent);
        if (!usuaris)
            BotoINIClick();
    }
}

// ---- Bar

tM72EstatBarraRegistre TM72MANTRF::EstatBarra() const
{
    using C = tM72ControlActiuRegistre;
    // Collects in one value what PreparaBarraRegistre needs to decide on the buttons, so that the
    // decision does not touch the widgets or the table.
    tM72EstatBarraRegistre e;
    e.Estat = Estat();
    // Any position other than poMRBotons is reported as poMRCodi.
    e.Posicio = Posicio() == poMRBotons ? poMRBotons : poMRCodi;
    QWidget* pestanya = PageControl->currentWidget();
    e.Pestanya = pestanya == Mant        ? tM72PestanyaRegistre::Mant
                 : pestanya == EdGlo     ? tM72PestanyaRegistre::EdGlo
                 : EsPestanyaManteniment() ? tM72PestanyaRegistre::Extra
                                         : tM72PestanyaRegistre::Altra;
    QWidget* actiu = focusWidget();
    if (actiu && !isAncestorOf(actiu))
        actiu = nullptr;
    // The order of the tests matters: the code is an edit too, so it has to be recognised before
    // the general case.
    if (!actiu)
        e.ControlActiu = C::Cap;
    else if (actiu == Codi)
        e.ControlActiu = C::Codi;
    else if (auto* edit = qobject_cast<tM72Edit*>(actiu))
        e.ControlActiu = edit->echoMode() != QLineEdit::Normal ? C::EditClau : C::Edit;
    else if (qobject_cast<tM72Memo*>(actiu))
        e.ControlActiu = C::Memo;
    else if (qobject_cast<tM72CheckBox*>(actiu))
        e.ControlActiu = C::CheckBox;
    else if (qobject_cast<QAbstractButton*>(actiu))
        e.ControlActiu = C::Boto;
    else
        e.ControlActiu = C::Altre;
    if (auto* edit = qobject_cast<tM72Edit*>(actiu)) {
        // Compared with the original value, so typing a change and undoing it by hand counts as no
        // difference.
        e.EditDifereix = edit->TextSenseFormat() != edit->vOriginal;
        e.ControlDinsPregunta = qobject_cast<tM72Preg*>(edit->parentWidget()) != nullptr;
    }
    TM72MANTRF_B* logica = BackEnd();
    e.TeLogica = logica != nullptr;
    if (auto* memo = qobject_cast<tM72Memo*>(actiu); memo && logica && logica->Taula.Active()) {
        const tM72DefTaula& def = logica->Taula.Definicio();
        const int i = def.DefCamps ? def.DefCamps->IndexOf(memo->CampTaula) : -1;
        e.MemoAccesTotal = i >= 0 && def.DefCamps->Items(i)->Acces == d_Total;
    }
    e.PermetreAltes = PermetreAltes;
    e.PermetreBaixes = PermetreBaixes;
    e.PermetreModificarCodi = PermetreModificarCodi;
    e.DretModificar = TeDretModificar();
    e.DretAlta = TeDretAlta();
    e.HiHaDissenyCampsExtra = static_cast<bool>(OnObreDissenyCampsExtra);
    e.ColumnesEdGloConfigurables = fColumnesEdGloConfigurables;
    e.BuscantSequencial = BuscantSequencial;
    // Limits and emptiness are read only while the table is open; otherwise these members keep
    // their initial values.
    if (logica && logica->Taula.Active()) {
        const tM72DefTaula& def = logica->Taula.Definicio();
        e.PotTenirCampsExtra = def.DefCamps && def.DefCamps->PotTenirCampsExtra;
        e.IniciTaula = logica->Taula.Bof();
        e.FiTaula = logica->Taula.Eof();
        e.TaulaBuida = logica->Taula.IsEmpty();
    }
    return e;
}

void TM72MANTRF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72MantMDIF::fPreparaSetPosicio(parModificacions);
    if (!ImatgeFitxa)
        return;
    tM72EstatBarraRegistre e = EstatBarra();
    // The base has just decided whether deleting is enabled; its answer is passed on before the
    // record rules rewrite the map.
    e.BaseSUP = parModificacions[tBotoSUP].pEnabled;
    PreparaBarraRegistre(e, parModificacions);
}

void TM72MANTRF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72MantMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!ImatgeFitxa)
        return;
    // One icon serves both notices, and an insert by reference takes precedence over a search in
    // progress.
    if (Estat() == etAltaPerReferencia) {
        ImatgeProcesEnCurs->setPixmap(ImatgeBoto(tImatge_Referencia));
        ImatgeProcesEnCurs->show();
    } else if (BuscantSequencial) {
        ImatgeProcesEnCurs->setPixmap(ImatgeBoto(tImatge_Buscar));
        ImatgeProcesEnCurs->show();
    } else {
        ImatgeProcesEnCurs->hide();
    }
    ImatgeInfoCampsAfegits->setVisible(fCacheHiHaAlgunCampExtraPle);
}

// ---- Picture and extra fields

void TM72MANTRF::MostraAnnexos(bool parAdmetImatges)
{
    if (OnMostraAnnexosRegistre && BackEnd())
        OnMostraAnnexosRegistre(BackEnd()->Taula.TableName, Codi->TextSenseFormat().trimmed(), parAdmetImatges,
                                TagDretAccesFinestra);
}

bool TM72MANTRF::HiHaImatgesoAnnexesAnnexes() const
{
    // CarregaImatgeFitxa sets this mark to 1 when the record has attachments, and PosaTotEnBlanc
    // puts it back to 0.
    return ImatgeFitxa->property("tag").toInt() == 1;
}

void TM72MANTRF::CarregaImatgeFitxa()
{
    TM72MANTRF_B* logica = BackEnd();
    if (!logica || !tM72GLOB::ImatgesiAnexosActivat(ThreadPrincipal()))
        return;
    bool hiHaAnnex = false;
    CarregaImatge(ImatgeFitxa, logica->Taula, hiHaAnnex);
    ImatgeFitxa->setProperty("tag", hiHaAnnex ? 1 : 0);
    // Refreshed after the mark is set, so that the buttons take it into account.
    RefrescaBotonsSegonsPosicio();
}

void TM72MANTRF::AmpliaImatgeFitxa()
{
    const QPixmap imatge = ImatgeFitxa->pixmap();
    // With no picture there is nothing to enlarge, and the scaling needs sizes other than zero.
    if (imatge.isNull() || imatge.width() == 0 || imatge.height() == 0)
        return;
    QWidget* principal = FinestraPrincipalPantalla();
    // The picture opens on the monitor of the main window, or on the primary one if that window
    // has none.
    QScreen* monitor = principal && principal->screen() ? principal->screen() : QGuiApplication::primaryScreen();
    auto* zoom = new FinestraZoom(this, imatge, monitor->geometry());
    fZoomImatgeForm = zoom;
    zoom->exec();
    delete zoom;
}

bool TM72MANTRF::HiHaAlgunCampExtraPle() const
{
    // In the other states the extra fields are not examined and count as empty.
    if (Estat() != etModificant && Estat() != etMostra)
        return false;
    for (int i = 0; i < PageControl->count(); ++i) {
        QWidget* pestanya = PageControl->widget(i);
        if (!EsPestanyaExtra(pestanya))
            continue;
        for (QWidget* scroll : pestanya->findChildren<QWidget*>(QStringLiteral("scrollbox")))
            for (QWidget* c : scroll->findChildren<QWidget*>()) {
                // A combo counts as filled when an entry is chosen. The edit inside a combo is
                // skipped below, so its text does not count by itself.
                if (qobject_cast<tM72ComboBox*>(c) && static_cast<tM72ComboBox*>(c)->currentIndex() >= 0)
                    return true;
                if (auto* e = qobject_cast<tM72Edit*>(c); e && !qobject_cast<QComboBox*>(e->parentWidget())
                                                          && !e->text().trimmed().isEmpty())
                    return true;
                if (auto* check = qobject_cast<tM72CheckBox*>(c); check && check->Checked())
                    return true;
                if (auto* radio = qobject_cast<tM72RadioGroup*>(c); radio && radio->ItemIndex() >= 0)
                    return true;
                if (auto* memo = qobject_cast<tM72Memo*>(c); memo && !memo->toPlainText().isEmpty())
                    return true;
            }
    }
    return false;
}

// ---- Events

void TM72MANTRF::PageControlChange()
{
    tM72MantMDIF::PageControlChange();
    PosaPosicio(Posicio());
    if (Estat() == etBuit || !EsPestanyaManteniment())
        return;
    // Reaching a maintenance tab with changes pending confirms them through the FIN button, just
    // as Enter would.
    if (Estat() == etAltaPerReferencia || Estat() == etAlta || Estat() == etModificant) {
        PosaPosicio(poMRBotons);
        if (BotoFIN->isEnabled())
            BotoFIN->click();
    } else if (Estat() == etMostra) {
        FocusA(BotoINT);
    }
}

bool TM72MANTRF::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()) {
        switch (static_cast<tM72Missatge*>(event)->Numero()) {
        case M72MSG_ControlEnfocat: {
            auto* missatge = static_cast<tM72Missatge*>(event);
            // The focus came from the window being activated, not from the user entering the code,
            // so the shown record must not pass to etModificant.
            if (fCodiPerActivacio && missatge->WParam() == reinterpret_cast<qintptr>(Codi))
                return true;
            QWidget* actiu = focusWidget();
            // Entering any control that is not a button while a record is shown starts its
            // modification.
            if (!qobject_cast<QAbstractButton*>(actiu)) {
                if (Estat() == etMostra)
                    PosaEstat(etModificant);
                PosaPosicio(poMRCodi);
            }
            return true;
        }
        case M72MSG_TextCanviat:
            // Setting the same position again updates the buttons, since the text may now differ
            // from the original or match it once more.
            if (Estat() == etModificant)
                PosaPosicio(Posicio());
            return true;
        case cMsgSeguentDeCodi:
            // If the user has already gone to another control of this window, that choice is
            // respected.
            if (!focusWidget() || !isAncestorOf(focusWidget()))
                ControlSeguentACodi();
            return true;
        case cMsgClicaFIN:
            if (BotoFIN->isEnabled())
                BotoFIN->click();
            return true;
        case cMsgCarregaImatge:
            CarregaImatgeFitxa();
            return true;
        default:
            break;
        }
    }
    // Coming back to the front reads the shown record again, except while extra fields are being
    // designed. The event still goes on to the base.
    if (event->type() == QEvent::WindowActivate && !CExtraFrameDisseny())
        RefrescaValorsCarregats();
    return tM72MantMDIF::event(event);
}

bool TM72MANTRF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // A control does not enter or leave when only its window gains or loses the activation
    // (a message box in front of it).
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const Qt::FocusReason motiu = static_cast<QFocusEvent*>(event)->reason();
        const bool perActivacio = motiu == Qt::ActiveWindowFocusReason || motiu == Qt::PopupFocusReason;
        // The code the window's opening focused has not been entered by the user yet.
        if (parObjecte == Codi && (event->type() == QEvent::FocusIn || !perActivacio))
            fCodiPerActivacio = event->type() == QEvent::FocusIn && perActivacio;
        // Activation changes go straight to the base, so neither CodiEnter and CodiExit nor their
        // BotoINT counterparts run because of a message box.
        if ((parObjecte == Codi || parObjecte == BotoINT) && perActivacio)
            return tM72MantMDIF::eventFilter(parObjecte, event);
    }
    if (parObjecte == Codi && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && CodiKeyDown())
            return true;
    }
    if (parObjecte == Codi && event->type() == QEvent::FocusIn) {
        // The base handles the entry first. Its result is kept because CodiEnter may delete the
        // record and move the focus before returning.
        const bool resultat = tM72MantMDIF::eventFilter(parObjecte, event);
        CodiEnter();
        return resultat;
    }
    if (parObjecte == Codi && event->type() == QEvent::FocusOut)
        CodiExit();
    if (parObjecte == BotoINT && event->type() == QEvent::FocusIn) {
        const bool resultat = tM72MantMDIF::eventFilter(parObjecte, event);
        BotoINTEnter();
        return resultat;
    }
    // Leaving BotoINT puts the window back at the code position.
    if (parObjecte == BotoINT && event->type() == QEvent::FocusOut)
        PosaPosicio(poMRCodi);
    if (parObjecte == ImatgeFitxa && event->type() == QEvent::MouseButtonPress) {
        AmpliaImatgeFitxa();
        return true;
    }
    return tM72MantMDIF::eventFilter(parObjecte, event);
}
