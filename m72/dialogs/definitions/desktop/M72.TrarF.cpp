/*
 * Shows a definition's questions in a modal window and runs its process from the window's buttons
 * and keys. ExecutaDialegTractament builds the panel, fits the window to it, sets
 * DefinicioFinestraTractamentActual and enters exec(). From there the process buttons, and Enter
 * on the accept button, lead to ExecutaBoto, which gives the definition a set of callbacks; a
 * non-zero result can end the modal loop. That pointer is also the switch for the window: while it
 * is null, before the panel is ready and after exec() returns, the process buttons, the focus
 * refresh and the key handling do nothing of their own.
 */
#include "M72.TrarF.h"

#include "M72.GLOB.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// The function-local static is built on first use, so a hook can be installed even during static
// initialisation of another unit.
tM72TextGrupMenu& HookGrupMenu()
{
    static tM72TextGrupMenu hook;
    return hook;
}

// A string passes through unchanged; any other variant is taken as a text number and looked up in
// the current language. Without a GLOB or a language the result is an empty string.
QString Text(const QVariant& parValor)
{
    if (parValor.typeId() == QMetaType::QString)
        return parValor.toString();
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(parValor.toInt()) : QString();
}

// Puts the button's right edge parSeparacio pixels before parDreta and keeps its height on the
// bar: with parDreta at x 400, a gap of 8 and a width of 80 it lands at 312. It reads the
// neighbour's present position, so a chain of calls has to go from right to left.
void ColocaEsquerra(QWidget* parBoto, const QWidget* parDreta, int parSeparacio = 0)
{
    parBoto->move(parDreta->x() - parSeparacio - parBoto->width(), parBoto->y());
}

}  // namespace

void PosaOnTextGrupMenu(tM72TextGrupMenu parHook)
{
    HookGrupMenu() = std::move(parHook);
}

QString TextGrupMenu(int parComanda)
{
    return HookGrupMenu() ? HookGrupMenu()(parComanda) : QString();
}

TM72TRARF::TM72TRARF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72TRARF"));
    setMinimumSize(500, 200);
    resize(534, 457);
    Requadre = new tM72Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setGeometry(3, 3, 530, 415);
    // The frame is created after the base class's widgets and would be stacked above its siblings,
    // so it is sent to the back.
    Requadre->lower();
    FinestraOpcions = new QWidget(this);
    FinestraOpcions->setObjectName(QStringLiteral("FinestraOpcions"));
    FinestraOpcions->setGeometry(8, 8, 506, 377);
    FinestraOpcions->setAutoFillBackground(true);
    BotoConfig->hide();
    // The optional buttons start hidden and wait for a refresh to show them. The casts give the
    // initializer list one element type.
    for (QWidget* boto : {static_cast<QWidget*>(Boto2LinA), static_cast<QWidget*>(Boto2LinB),
                          static_cast<QWidget*>(Boto2LinC), static_cast<QWidget*>(Boto2LinD),
                          static_cast<QWidget*>(BotoF2), static_cast<QWidget*>(BotoF4),
                          static_cast<QWidget*>(BotoANTERIOR), static_cast<QWidget*>(BotoSEGUENT),
                          static_cast<QWidget*>(BotoINS), static_cast<QWidget*>(BotoSUP),
                          static_cast<QWidget*>(BotoINI), static_cast<QWidget*>(BotoFIN)})
        boto->hide();
    BotoF3->setEnabled(false);
    setTabOrder(FinestraOpcions, BotoINT);

    // The accept button has its own handler because a process that throws must still close the
    // window.
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    for (QAbstractButton* boto : {static_cast<QAbstractButton*>(BotoF4), static_cast<QAbstractButton*>(BotoINI),
                                  static_cast<QAbstractButton*>(BotoFIN)})
        connect(boto, &QAbstractButton::clicked, this, [this, boto] {
            if (!DefinicioFinestraTractamentActual)
                return;
            if (const int resultat = ExecutaBoto(boto))
                done(resultat);
        });
    // The result is dropped here, so A and B leave the window open whatever the process returns.
    for (QAbstractButton* boto : {static_cast<QAbstractButton*>(Boto2LinA), static_cast<QAbstractButton*>(Boto2LinB)})
        connect(boto, &QAbstractButton::clicked, this, [this, boto] {
            if (DefinicioFinestraTractamentActual)
                ExecutaBoto(boto);
        });
    connect(BotoESC, &QAbstractButton::clicked, this, [this] { done(mr::Cancel); });
    // The signal covers the whole application and carries a null widget when focus leaves it,
    // hence the null and ancestor tests.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        if (parAra && isAncestorOf(parAra) && DefinicioFinestraTractamentActual)
            RefrescaBotonsSegonsPosicio();
    });
    // Keys are delivered to the focused child, not to the window, so the filter sits on the
    // application and sees them first.
    qApp->installEventFilter(this);
}

TM72TRARF::~TM72TRARF()
{
    qApp->removeEventFilter(this);
}

void TM72TRARF::FormCreate()
{
    TM72FinestraAmbBotonsF::FormCreate();
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    resize(520, height());
    // Only these buttons are placed here; the constructor hid the ones that may stand between
    // them, and fExecutaPropietatsSetPosicio lays the bar out again if they appear.
    ColocaEsquerra(BotoF3, BotoINT, 8);
    ColocaEsquerra(BotoF1, BotoF3);
}

void TM72TRARF::BotoINTClick()
{
    if (!DefinicioFinestraTractamentActual)
        return;
    int resultat = 0;
    // ExecutaBoto makes the window transparent before the process runs, and an exception skips the
    // line that restores it, so the opacity is set back here.
    try {
        resultat = ExecutaBoto(BotoINT);
    } catch (...) {
        // The error goes on to the framework's error window; the window closes with Cancel.
        setWindowOpacity(1.0);
        done(mr::Cancel);
        throw;
    }
    if (resultat)
        done(resultat);
}

// The callbacks capture this and read Panell when they are called, so the returned environment
// must not outlive the window.
tM72EntornProces TM72TRARF::EntornProces()
{
    tM72EntornProces entorn;
    entorn.Respostes = [this] { return Panell->ConstrueixOpcionsDialeg(); };
    entorn.Confirma = [](const QVariant& parTitol, const QVariant& parText, tM72BotonsDlg parBotons) {
        return MissatgeDlg(Text(parText), mtInformation, parBotons, 0, Text(parTitol), mbdOK);
    };
    entorn.ExecutaOEnPro = [](const tM72ParemetresProces& p, const std::function<void()>& parCallBack) {
        // The progress window offers cancelling only if mbCancel is among the process's buttons.
        // The callback is captured by reference and so must run before this call returns.
        ExecutaAmbOperacioEnProces(p.OEnproTitol, p.OEnProDescripcio, (p.OEnProBotons & mbCancel) != 0,
                                   [&](TM72OENPRF*) { parCallBack(); });
    };
    entorn.Enfoca = [this](const QString& parNom) {
        // A name without a control, or a disabled or hidden control, leaves the focus where it is.
        if (QWidget* control = Panell->Control(parNom))
            if (control->isEnabled() && !control->isHidden())
                control->setFocus(Qt::OtherFocusReason);
    };
    entorn.GuardaConfiguracio = [this] { Panell->GuardaConfiguracio(); };
    return entorn;
}

int TM72TRARF::ExecutaBoto(QObject* parBoto)
{
    tM72TrarDef* def = DefinicioFinestraTractamentActual;
    const bool esF4 = parBoto == BotoF4;
    const bool esA = parBoto == Boto2LinA;
    const bool esB = parBoto == Boto2LinB;
    // The process's own windows stand alone while it runs (hiding would end the modal loop).
    const bool amaga = !esF4 && !esA && !esB;
    if (amaga)
        setWindowOpacity(0.0);
    // The mark is set before the process runs, so the process can read which button started it.
    // The accept button passes an empty name, which leaves A marked "N" after an earlier press had
    // made it "S".
    def->MarcaBotoPolsat(esF4 ? QStringLiteral("{PulsadoF4EnTratamiento}")
                         : esA ? QStringLiteral("{PulsadoBoto2LinAEnTratamiento}")
                         : esB ? QStringLiteral("{PulsadoBoto2LinBEnTratamiento}")
                               : QString());
    // Refreshing after the mark lets the buttons be prepared with A already recorded as pressed.
    if (esA)
        RefrescaBotonsSegonsPosicio();
    // INI and FIN only move the focus. They return before the process is reached, so each has to
    // undo the transparency set above.
    if (parBoto == BotoINI) {
        if (QWidget* primer = Panell->DonaPrimerControl())
            primer->setFocus(Qt::OtherFocusReason);
        setWindowOpacity(1.0);
        return 0;
    }
    if (parBoto == BotoFIN) {
        if (BotoINT->isEnabled() && !BotoINT->isHidden())
            BotoINT->setFocus(Qt::OtherFocusReason);
        setWindowOpacity(1.0);
        return 0;
    }
    const int resultat = def->ExecutaTractament(EntornProces());
    // With a non-zero result the window stays transparent, as the caller is about to close it.
    if (resultat == 0 && amaga)
        setWindowOpacity(1.0);
    return resultat;
}

void TM72TRARF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacions);
    // The base class can refresh the buttons while the window is still being made, before there is
    // a definition or a panel.
    if (!DefinicioFinestraTractamentActual || !Panell)
        return;
    fEstatFocus = tM72EstatControl();
    tM72FocusDialeg focus = Panell->Focus(fEstatFocus);
    // The accept button lies outside the question panel, so the window adds this part of the focus
    // state itself.
    focus.BotoAcceptar = focusWidget() == BotoINT;
    DefinicioFinestraTractamentActual->fPreparaBotons(parModificacions, focus, true, HelpContextFinestra != 0);
}

void TM72TRARF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!DefinicioFinestraTractamentActual)
        return;
    const bool ambF4 = parModificacions[tBotoF4].pVisible;
    // With none of these buttons showing, the bar keeps the places it already has.
    if (!parModificacions[tBotoINI].pVisible && !ambF4 && !parModificacions[tBoto2LinA].pVisible
        && !parModificacions[tBoto2LinB].pVisible)
        return;
    // Right to left, each button ending where the next one starts.
    ColocaEsquerra(BotoFIN, BotoINT);
    ColocaEsquerra(BotoINI, BotoFIN);
    if (ambF4) {
        ColocaEsquerra(BotoF4, BotoINI, 8);
        ColocaEsquerra(BotoF3, BotoF4);
        ColocaEsquerra(BotoF2, BotoF3);
        ColocaEsquerra(BotoF1, BotoF2);
    } else {
        ColocaEsquerra(BotoF3, BotoINI, 8);
        ColocaEsquerra(BotoF1, BotoF3);
    }
}

QWidget* TM72TRARF::DarrerControl() const
{
    return DonaSeguentControl(FinestraOpcions, nullptr, false);
}

bool TM72TRARF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The filter sees every event of the application, so other event types go straight to the
    // base. The active-window test leaves keys typed in a box above this window alone.
    if (event->type() != QEvent::KeyPress || !isActiveWindow() || !DefinicioFinestraTractamentActual)
        return TM72FinestraAmbBotonsF::eventFilter(parObjecte, event);
    auto* tecla = static_cast<QKeyEvent*>(event);
    QWidget* focus = focusWidget();
    // Qt offers an unaccepted key to the focused widget's parents in turn, and the filter is
    // called for each. The isWidgetType test guards the cast, since keys also pass through the
    // window's QWindow object.
    if (!focus || !(parObjecte == focus || (parObjecte->isWidgetType() && static_cast<QWidget*>(parObjecte)->isAncestorOf(focus))))
        return TM72FinestraAmbBotonsF::eventFilter(parObjecte, event);
    // Only the first delivery of the key (to the focused widget) is looked at.
    if (parObjecte != focus)
        return false;
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (enter && focus == BotoINT) {
        BotoINT->click();
        return true;
    }
    if (enter) {
        QWidget* darrer = DarrerControl();
        // The last question may be a composite whose inner editor holds the focus, hence the
        // ancestor test.
        if (darrer && (focus == darrer || darrer->isAncestorOf(focus))) {
            // The last question validates as it is left; a refused text keeps the focus.
            if (auto* edit = qobject_cast<tM72Edit*>(focus))
                if (!edit->Valida(true))
                    return true;
            BotoINT->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Enter on an earlier question is left to the control itself.
        return false;
    }
    // Backspace on the accept button steps back to the last question; the key is consumed even if
    // there is none to go to.
    if (tecla->key() == Qt::Key_Backspace && focus == BotoINT) {
        if (QWidget* darrer = DarrerControl(); darrer && darrer->isEnabled())
            darrer->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

int ExecutaDialegTractament(TM72TRARF* parFinestra, tM72TrarDef* parDefinicio, int parNumCaption, int parHelpContext,
                            tM72Opcions& parRespostes, const tM72Opcions& parOpcionsConstants)
{
    if (parNumCaption != 0) {
        tM72GLOB* glob = GLOB();
        const QString text = glob && glob->Idioma ? glob->Idioma->LlegeixText(parNumCaption) : QString();
        const QString grup = TextGrupMenu(parNumCaption);
        // A group text "Imprimir %s" with the caption "&Modelo" gives "Imprimir Modelo"; a group
        // text without %s is ignored. Removing the ampersand drops the menu's shortcut mark.
        QString caption = grup.contains(QStringLiteral("%s")) ? QString(grup).replace(QStringLiteral("%s"), text) : text;
        parFinestra->setWindowTitle(caption.remove(u'&'));
    }
    // A CaptionVentana option wins over the numbered caption, since it is applied later.
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("CaptionVentana")))
        parFinestra->setWindowTitle(parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("CaptionVentana")).toString());
    parFinestra->HelpContextFinestra = parHelpContext;

    parFinestra->Panell = new tM72PanellDialeg(parDefinicio, parFinestra->FinestraOpcions, true);
    parFinestra->Panell->Avisos.AvisNum = [](int parNum) { MissatgeDlgNum(parNum, mtWarning, mbOK, 0, 100, mbdOK); };
    parFinestra->Panell->Avisos.Informa = [](const QString& parText) {
        MissatgeDlgText(parText, mtInformation, mbOK, 0, 100, mbdOK);
    };
    parFinestra->Panell->OnRefrescaBotons = [parFinestra] { parFinestra->RefrescaBotonsSegonsPosicio(); };
    // The message and refresh callbacks are set first, so they are in place while the controls are
    // built.
    parFinestra->Panell->ConstrueixFormulari(parOpcionsConstants);

    // The lower edge stays put and the top moves. A panel 221 high gives a window of 309 and a
    // frame of 267; a window at y 100 and 457 high ends at 557, so its new top is 248.
    const int bottom = parFinestra->y() + parFinestra->height();
    const int alcada = parFinestra->FinestraOpcions->height() + 88;
    parFinestra->setGeometry(parFinestra->x(), bottom - alcada, parFinestra->width(), alcada);
    // A short form can need less than the minimum of 200: a panel of 60 needs 148. Qt held the
    // geometry above to the old minimum, so the height is set again once the minimum is lowered.
    parFinestra->setMinimumHeight(qMin(parFinestra->minimumHeight(), alcada));
    parFinestra->resize(parFinestra->width(), alcada);
    parFinestra->Requadre->setGeometry(3, 3, parFinestra->width() - 4, alcada - 42);
    // Set only now, so focus changes and keys during the building do not reach a half-made form.
    parFinestra->DefinicioFinestraTractamentActual = parDefinicio;

    QWidget* enfocar = nullptr;
    // Names are compared without regard to case. If the named control does not exist, nothing is
    // focused here; the first control is used only when the option is absent.
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("{ControlAEnfocar}"))) {
        const QString nom = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("{ControlAEnfocar}")).toString().toUpper();
        for (QWidget* w : parFinestra->FinestraOpcions->findChildren<QWidget*>())
            if (w->objectName().toUpper() == nom) {
                enfocar = w;
                break;
            }
    } else {
        enfocar = parFinestra->Panell->DonaPrimerControl();
    }
    if (enfocar && enfocar->isEnabled())
        enfocar->setFocus(Qt::OtherFocusReason);

    const int resultat = parFinestra->exec();
    // The answers are copied whatever the result, so after Cancel the caller still receives what
    // the definition holds.
    parRespostes = parDefinicio->OpcionsResposta;
    parFinestra->DefinicioFinestraTractamentActual = nullptr;
    return resultat;
}
