/*
 * Records the keys and mouse events of the program's own windows into macro files and plays them
 * back as Qt events sent to its widgets. An application-wide event filter feeds the recording,
 * while playback takes its steps from fCarregats on a timer, or in a plain loop for text macros.
 * IniciaGravacio and the Executa methods refuse to start while a macro is being recorded or
 * played. fPausat and fSuspes hold playback independently, and fEnviant marks the engine's own
 * events so that the filter lets them by. The free functions at the end act on the engine
 * registered with PosaMotorMacrosM61 and do nothing, or answer false, without one.
 */
#include "M61MACRO.Motor.h"

#include "M61Edit.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "M72.Macros.Motor.h"
#include "M72.Macros.h"
#include "OldMessages.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int kTextGravantMacro = 1110;
constexpr int kTextReproduintMacro = 1111;
constexpr int kTextErrorGravarMacro = 1113;
constexpr int kMissatgeIconaMacros = 2153;
// Counted in timer ticks of 1 ms, so about 30 ms at the least.
constexpr int kTicsEsperaSubmenuMacro = 30;
constexpr quint32 kMovimentsJuntsMacro = 300;  // ms between mouse moves played in one tick

// A QPointer turns null by itself when the engine is destroyed, so the free functions may still be
// called after that.
QPointer<TM61MotorMacros> gMotorMacrosM61;

// With Num Lock on, the pad's digits are stored as their bare virtual keys (no scan byte); the
// pad's divide key keeps its own key.
quint32 corregeixTeclatNumericMacro(quint32 parParaula, quint32 parSegon)
{
    // The low byte is the virtual key (0x6F) and the next one the scan code (0x35), the layout
    // enviaTecla takes apart at playback.
    if (parSegon == 0x8035)
        return 0x356F;
    const int vk = int(parParaula & 0xFF);
    // For example 0x4F61 has the low byte 97 and is stored as 0x61; key 110 is treated like the
    // digits, and other words pass unchanged.
    if ((vk >= 96 && vk <= 105) || vk == 110)
        return quint32(vk);
    return parParaula;
}

// Draws a red disc while recording and a green triangle while playing, with two white bars on top
// when paused.
QPixmap iconaMacros(bool parGravant, bool parPausat)
{
    QPixmap imatge(16, 16);
    imatge.fill(Qt::transparent);
    QPainter pintor(&imatge);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    if (parGravant) {
        pintor.setBrush(QColor(0xD0, 0x10, 0x10));
        pintor.drawEllipse(QRectF(2, 2, 12, 12));
    } else {
        pintor.setBrush(QColor(0x10, 0x90, 0x20));
        pintor.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(14, 8), QPointF(3, 14)}));
    }
    if (parPausat) {
        pintor.setBrush(Qt::white);
        pintor.drawRect(QRectF(5, 5, 2, 6));
        pintor.drawRect(QRectF(9, 5, 2, 6));
    }
    return imatge;
}

}  // namespace

TM61MotorMacros* MotorMacrosM61()
{
    return gMotorMacrosM61.data();
}

void PosaMotorMacrosM61(TM61MotorMacros* parMotor)
{
    gMotorMacrosM61 = parMotor;
}

TM61MotorMacros::TM61MotorMacros(QObject* parPare) : QObject(parPare)
{
    setObjectName(QStringLiteral("M61MotorMacros"));
    fTimer = new QTimer(this);
    fTimer->setInterval(1);
    connect(fTimer, &QTimer::timeout, this, [this] { ReprodueixPas(); });
    // Installed on the application, the filter sees the events of all its widgets, with no need to
    // register windows one by one.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* parAbans, QWidget*) {
        // A pause tied to a control ends when the focus leaves that control. With fControlPausat
        // null, as PausaMacro leaves it, focus changes resume nothing.
        if (fPausat && parAbans && parAbans == fControlPausat)
            ReprenMacro();
    });
}

TM61MotorMacros::~TM61MotorMacros()
{
    // Also freed as a child of the application while the application goes (qApp is null then).
    if (qApp)
        qApp->removeEventFilter(this);
    // The tray icon has no parent, so it is deleted by hand; the timer goes as a child of the
    // engine.
    delete fIcona;
}

// Milliseconds since fInici was last started, which IniciaGravacio does as its final step so that
// event times count from there. The 32-bit value wraps after about 49 days.
quint32 TM61MotorMacros::tempsDesInici() const
{
    return quint32(fInici.elapsed());
}

void TM61MotorMacros::IniciaGravacio(const QString& parNom, bool parPerTeclaRapida, bool parServidor)
{
    if (fGravant || fReproduint)
        return;
    PreparaTeclat(false);
    PeticioEspera = false;
    PeticioNoGravar = false;
    fSuspes = false;
    fFitxer = parNom;
    fServidor = parServidor;
    // The file exists from the start; an earlier macro of that name stays whole until the new
    // recording is written over it.
    if (!ExisteixFitxer(parNom, parServidor))
        GravaFitxerMacro(parNom, parServidor, {});
    fGravador = std::make_unique<tM72GravadorMacro>(!parPerTeclaRapida);
    fGravats.clear();
    fGravats.reserve(kMaximEsdevenimentsMacro);
    // The flags are set before ActualitzaIconaMacros, which picks the icon and its text from them.
    fGravant = true;
    fPausat = false;
    ActualitzaIconaMacros();
    fInici.start();
}

void TM61MotorMacros::AturaGravacio()
{
    // Set even when nothing is being recorded, since it stands before the test.
    Ignora = 2;
    if (!fGravant)
        return;
    // The state is cleared before the file is written and before a message can open, so events
    // arriving meanwhile are not recorded. This can run from inside gravaTecla, by way of desa, so
    // code there must test fGravador again after storing an event.
    fGravant = false;
    fPausat = false;
    fGravador.reset();
    ActualitzaIconaMacros();
    const QString error = GravaFitxerMacro(fFitxer, fServidor, fGravats);
    fGravats.clear();
    PreparaTeclat(true);
    if (!error.isEmpty())
        MostraMissatgeM61(M61GLOB->Texte(kTextErrorGravarMacro) + QStringLiteral("\n") + fFitxer
                              + QStringLiteral("\n") + error,
                          m61Error, m61b::Ok, 0, QString());
}

// Ends playback for good: the loaded events are dropped and the index returns to 0. fPausat and
// fSuspes are left as they are, and the names in MacrosPendents stay queued.
void TM61MotorMacros::AturaReproduccio()
{
    fReproduint = false;
    ActualitzaIconaMacros();
    TreuReproduccio();
    fCarregats.clear();
    fIndex = 0;
    PreparaTeclat(true);
    Ignora = 2;
}

void TM61MotorMacros::AturaMacros()
{
    if (fGravant)
        AturaGravacio();
    if (fReproduint)
        AturaReproduccio();
}

void TM61MotorMacros::CarregaMacro(const QString& parNom, bool parServidor)
{
    if (fGravant || fReproduint)
        return;
    // Emptied before the file is read, so that a load that throws leaves no events of an earlier
    // macro behind.
    fCarregats.clear();
    fIndex = 0;
    fCarregats = CarregaFitxerMacro(parNom, parServidor).Esdeveniments;
}

void TM61MotorMacros::IniciaReproduccio()
{
    // An empty macro never enters the playing state, so it shows no icon and starts no timer.
    if (fCarregats.isEmpty())
        return;
    PeticioEspera = false;
    PeticioNoGravar = false;
    PreparaTeclat(false);
    fReproduint = true;
    ActualitzaIconaMacros();
    fInici.start();
    InstallaReproduccio();
}

void TM61MotorMacros::ExecutaMacro(const QString& parNom, bool parServidor)
{
    // While another macro runs nothing is loaded, and nothing is played that was not loaded
    // for this call.
    if (fGravant || fReproduint)
        return;
    // Flags left by a macro that was stopped while paused or suspended would make PausaMacro or
    // SuspenMacro ignore its call during this one.
    fPausat = false;
    fSuspes = false;
    try {
        CarregaMacro(parNom, parServidor);
    } catch (const EM72Error& error) {
        // A file that opened but cannot be read: told, and nothing is played.
        fCarregats.clear();
        MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, QString());
        return;
    }
    IniciaReproduccio();
}

void TM61MotorMacros::ExecutaMacroText(const QString& parText)
{
    if (fGravant || fReproduint)
        return;
    // Without a handler, or when the handler gives no events for the text, nothing is played.
    const std::optional<EsdevenimentsMacro> esdeveniments =
        OnEsdevenimentsTexteMacro ? OnEsdevenimentsTexteMacro(parText) : std::nullopt;
    if (!esdeveniments)
        return;
    fPausat = false;
    fSuspes = false;
    // Read by InstallaReproduccio, which then plays inside this call instead of starting the
    // timer. It is lowered again afterwards, so a text macro that paused midway goes on by timer
    // when resumed.
    fModeText = true;
    fCarregats = *esdeveniments;
    fIndex = 0;
    IniciaReproduccio();
    fModeText = false;
}

void TM61MotorMacros::PausaMacro()
{
    if (!fReproduint || fPausat || fSuspes)
        return;
    PreparaTeclat(true);
    fPausat = true;
    // No control is tied to this pause, so it lasts until ReprenMacro is called. fIndex is kept,
    // and playback continues with the event after the last one played.
    fControlPausat = nullptr;
    ActualitzaIconaMacros();
    TreuReproduccio();
}

void TM61MotorMacros::ReprenMacro()
{
    fControlPausat = nullptr;
    // A paused recording has no timer to restart: the recorder is told to go on and the filter
    // stores keys and mouse again.
    if (fGravant) {
        if (!fPausat)
            return;
        fPausat = false;
        if (fGravador)
            fGravador->Repren();
        ActualitzaIconaMacros();
        return;
    }
    if (!fReproduint || !fPausat)
        return;
    fPausat = false;
    ActualitzaIconaMacros();
    // If the macro is also suspended, only the pause is lifted; ReprenMacroSuspesa starts the
    // timer later.
    if (!fSuspes) {
        PreparaTeclat(false);
        fInici.start();
        InstallaReproduccio();
    }
}

void TM61MotorMacros::SuspenMacro()
{
    // A paused playback can be suspended too. The two flags are separate, and the timer is started
    // again only when both are clear.
    if (!fReproduint || fSuspes)
        return;
    PreparaTeclat(true);
    fSuspes = true;
    TreuReproduccio();
}

void TM61MotorMacros::ReprenMacroSuspesa()
{
    if (!fReproduint || !fSuspes)
        return;
    PreparaTeclat(false);
    fSuspes = false;
    fInici.start();
    // A playback paused before it was suspended waits for its resumption.
    if (!fPausat)
        InstallaReproduccio();
}

void TM61MotorMacros::ExecutaSeguentMacro()
{
    if (MacrosPendents.isEmpty())
        return;
    // Taken off the queue before it runs, so a macro that fails to load is not tried again.
    const QString nom = MacrosPendents.takeFirst();
    // This window would otherwise be the active one and receive the keys of the macro about to
    // start.
    if (QWidget* activa = QApplication::activeWindow())
        if (activa->objectName() == QLatin1String("M61MACFIF"))
            activa->close();
    ExecutaMacro(nom, true);
}

void TM61MotorMacros::InstallaReproduccio()
{
    // A wait cut short by a pause or suspension is not carried over.
    fRetard = 0;
    if (fTimer->isActive())
        return;
    if (fModeText) {
        // Runs until the macro ends, pauses or is suspended. The last step may start a pending
        // macro through ExecutaSeguentMacro; fModeText is still set then, so that one is played in
        // a nested loop as well.
        while (fReproduint && !fPausat && !fSuspes)
            ReprodueixPas();
        return;
    }
    fTimer->start();
}

void TM61MotorMacros::TreuReproduccio()
{
    fTimer->stop();
}

// Forgets the modifier keys held so far, whichever value is passed, so a Control down before a
// pause does not affect the keys after it.
void TM61MotorMacros::PreparaTeclat(bool)
{
    fTeclat = {};
}

// Plays one step: the end of the macro is tested first, then a requested wait, then the running
// wait, and only then is an event sent. Recorded times set no pace here; they serve only to join
// mouse moves.
void TM61MotorMacros::ReprodueixPas()
{
    if (fIndex >= fCarregats.size()) {
        AturaReproduccio();
        ExecutaSeguentMacro();
        return;
    }
    if (PeticioEspera) {
        // This tick sets the wait, the next 30 count it down to 0 and the one after them plays the
        // next event.
        fRetard = kTicsEsperaSubmenuMacro;
        PeticioEspera = false;
        return;
    }
    if (fRetard > 0) {
        --fRetard;
        return;
    }
    // Copied, with the index already moved on, because the event's handler may stop the macro,
    // which empties fCarregats and zeroes fIndex while the event is still in use.
    EsdevenimentMacro actual = fCarregats[fIndex++];
    switch (actual.Missatge) {
    case MissatgeMacro::RatoliMogut: enviaMoviments(actual); return;
    case MissatgeMacro::EsquerraPremut:
    case MissatgeMacro::EsquerraAlliberat:
    case MissatgeMacro::DretPremut:
    case MissatgeMacro::DretAlliberat:
    // These four are played like the named button messages; enviaRatoli takes 161 and 164 as
    // presses, and 164 and 165 as the right button.
    case 161:
    case 162:
    case 164:
    case 165: enviaRatoli(actual); return;
    case MissatgeMacro::Roda: enviaRoda(actual); return;
    // System keys are sent one to a tick and never join the run of ordinary keys below.
    case MissatgeMacro::TeclaSistemaPremuda:
    case MissatgeMacro::TeclaSistemaAlliberada: enviaTecla(actual); return;
    case MissatgeMacro::TeclaPremuda:
    case MissatgeMacro::TeclaAlliberada: break;
    // An unknown message is skipped and uses up its tick.
    default: return;
    }
    // Sends a run of ordinary keys in one tick. A letter's press and release followed by Enter all
    // go together, but Enter (13, below 32) ends the tick, so whatever it opens gets a turn of the
    // event loop before the next key.
    for (;;) {
        // With an edit control active, the pause key is not sent but hands the control to the
        // user. fIndex is already past it, so resuming goes on with the next event. Elsewhere it
        // is sent as a plain key.
        if (actual.Missatge == MissatgeMacro::TeclaPremuda && actual.Parametre1 == ParaulaTecla::Pausa
            && EsControlEdicioActiu()) {
            fPausat = true;
            fControlPausat = QApplication::focusWidget();
            ActualitzaIconaMacros();
            TreuReproduccio();
            return;
        }
        enviaTecla(actual);
        // Sending the key may have stopped, paused or suspended the macro, so the state is tested
        // again before fCarregats is read.
        if (!fReproduint || fPausat || fSuspes || fIndex >= fCarregats.size())
            return;
        const EsdevenimentMacro& seguent = fCarregats[fIndex];
        if (seguent.Missatge != MissatgeMacro::TeclaPremuda && seguent.Missatge != MissatgeMacro::TeclaAlliberada)
            return;
        // A tick ends after a key below the space (Shift, Control, Alt, Enter and the like).
        if (int(actual.Parametre1 & 0xFF) < 32)
            return;
        actual = fCarregats[fIndex++];
    }
}

void TM61MotorMacros::enviaMoviments(const EsdevenimentMacro& parPrimer)
{
    EsdevenimentMacro darrer = parPrimer;
    QCursor::setPos(int(darrer.Parametre1), int(darrer.Parametre2));
    // Each gap is measured from the move before it, not from the first: at times 1000, 1200, 1450
    // and 1800 the first three are joined, and the last, 350 ms later, waits for the next tick.
    while (fIndex < fCarregats.size() && fCarregats[fIndex].Missatge == MissatgeMacro::RatoliMogut
           && fCarregats[fIndex].Temps - darrer.Temps <= kMovimentsJuntsMacro) {
        darrer = fCarregats[fIndex++];
        QCursor::setPos(int(darrer.Parametre1), int(darrer.Parametre2));
    }
    QCursor::setPos(int(darrer.Parametre1), int(darrer.Parametre2));
}

void TM61MotorMacros::enviaRatoli(const EsdevenimentMacro& parEsdeveniment)
{
    // The program's own events: the click goes where it was recorded (the moves between clicks
    // are not all seen by the program).
    const QPoint punt(int(parEsdeveniment.Parametre1), int(parEsdeveniment.Parametre2));
    QCursor::setPos(punt);
    // Null when no widget of this program lies at the point; the click is then dropped.
    QWidget* desti = QApplication::widgetAt(punt);
    if (!desti)
        return;
    const quint32 m = parEsdeveniment.Missatge;
    const bool premut = m == MissatgeMacro::EsquerraPremut || m == MissatgeMacro::DretPremut || m == 161 || m == 164;
    const bool dret = m == MissatgeMacro::DretPremut || m == MissatgeMacro::DretAlliberat || m == 164 || m == 165;
    const Qt::MouseButton boto = dret ? Qt::RightButton : Qt::LeftButton;
    // The buttons field gives the state after the event, so a release carries none.
    QMouseEvent event(premut ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, desti->mapFromGlobal(punt), punt,
                      boto, premut ? boto : Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the flag covers the whole delivery and the
    // filter neither records the event nor passes it to OnTecla.
    fEnviant = true;
    QApplication::sendEvent(desti, &event);
    fEnviant = false;
}

void TM61MotorMacros::enviaRoda(const EsdevenimentMacro& parEsdeveniment)
{
    // The wheel turns whatever lies under the cursor now; the x stored with the event is not used.
    const QPoint punt = QCursor::pos();
    QWidget* desti = QApplication::widgetAt(punt);
    if (!desti)
        return;
    // Stored with its sign reversed: played back with the sign it had.
    const int distancia = -qint32(parEsdeveniment.Parametre2);
    QWheelEvent event(desti->mapFromGlobal(punt), punt, QPoint(), QPoint(0, distancia), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    fEnviant = true;
    QApplication::sendEvent(desti, &event);
    fEnviant = false;
}

// Takes the virtual key from the low byte and the scan code from the next, and sends the key to
// the focused widget, or to the active window when nothing has the focus. With neither, the key is
// dropped.
void TM61MotorMacros::enviaTecla(const EsdevenimentMacro& parEsdeveniment)
{
    const bool premuda = parEsdeveniment.Missatge == MissatgeMacro::TeclaPremuda
                         || parEsdeveniment.Missatge == MissatgeMacro::TeclaSistemaPremuda;
    const int vk = int(parEsdeveniment.Parametre1 & 0xFF);
    std::optional<tM72TeclaReproduida> tecla = TeclaReproduida(vk, premuda, fTeclat);
    if (!tecla)
        return;
    // Control or Alt without the other types no character.
    const bool altGr = fTeclat.Control && fTeclat.Alt;
    // Control with C must arrive as a shortcut and not type a "c". Control and Alt together act as
    // AltGr, whose character is kept.
    if (!altGr && (fTeclat.Control || fTeclat.Alt) && !tecla->Text.isEmpty() && tecla->Text[0].isPrint())
        tecla->Text.clear();
    QWidget* desti = QApplication::focusWidget();
    if (!desti)
        desti = QApplication::activeWindow();
    if (!desti)
        return;
    // X11 key codes lie 8 above the keyboard's scan codes: the stored word 0x356F gives 53 + 8 =
    // 61, with 111 as the virtual key.
    QKeyEvent event(premuda ? QEvent::KeyPress : QEvent::KeyRelease, tecla->Tecla, tecla->Modificadors,
                    quint32(parEsdeveniment.Parametre1 >> 8 & 0xFF) + 8, quint32(vk), 0, tecla->Text);
    fEnviant = true;
    QApplication::sendEvent(desti, &event);
    fEnviant = false;
}

void TM61MotorMacros::ActualitzaMenuMacros()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    // Looks only at the entries directly inside each top menu, not in submenus. An entry without a
    // Tag reads as 0 and is left alone.
    for (QMenuBar* barra : principal->findChildren<QMenuBar*>()) {
        for (QAction* superior : barra->actions()) {
            QMenu* menu = superior->menu();
            if (!menu)
                continue;
            for (QAction* item : menu->actions()) {
                const int tag = item->property("Tag").toInt();
                if (tag == 10301 || tag == 10302 || tag == 10304)
                    item->setEnabled(DonaNivellAccesOperacio(tag) != 0);
            }
        }
    }
}

void TM61MotorMacros::ActualitzaIconaMacros()
{
    // Done before the early returns, so the menu entries are refreshed even when there is no icon
    // to show.
    ActualitzaMenuMacros();
    if (!fGravant && !fReproduint) {
        fTextIcona.clear();
        delete fIcona;
        fIcona = nullptr;
        return;
    }
    const QString nom = M61GLOB ? M61GLOB->NomPrograma : QString();
    const QString text = M61GLOB ? M61GLOB->Texte(fGravant ? kTextGravantMacro : kTextReproduintMacro) : QString();
    fTextIcona = (text + u' ' + nom).left(127);
    // fTextIcona is already set at this point, so the text exists on desktops without a tray too.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // One icon serves the whole macro; pausing and resuming only change its picture and text.
    if (!fIcona) {
        fIcona = new QSystemTrayIcon();
        // The icon's clicks go to the old main window, which stops the macro.
        connect(fIcona, &QSystemTrayIcon::activated, this, [](QSystemTrayIcon::ActivationReason parRao) {
            PostaMissatgePrincipalM61(kMissatgeIconaMacros, int(parRao));
        });
    }
    fIcona->setIcon(iconaMacros(fGravant, fPausat));
    fIcona->setToolTip(fTextIcona);
    fIcona->show();
}

void TM61MotorMacros::desa(const EsdevenimentMacro& parEsdeveniment)
{
    // Reaching the limit ends the recording and writes the file at once, so after this call
    // fGravador may be null and fGravats empty.
    fGravats.append(parEsdeveniment);
    if (fGravats.size() >= kMaximEsdevenimentsMacro)
        AturaGravacio();
}

void TM61MotorMacros::comprovaPausaGravacio()
{
    // Acts only on the change to paused, so the sound is heard once. The focused control is
    // remembered, and the recording resumes when the focus leaves it; what is typed there
    // meanwhile is not stored.
    if (fGravador && fGravador->Pausat() && !fPausat) {
        fPausat = true;
        fControlPausat = QApplication::focusWidget();
        SoAvis(48);
        ActualitzaIconaMacros();
    }
}

void TM61MotorMacros::gravaTecla(QKeyEvent* parTecla, bool parPremuda)
{
    const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    // What goes into a password field is never kept in a macro file.
    if (edit && edit->echoMode() != QLineEdit::Normal)
        return;
    const Qt::KeyboardModifiers modificadors = parTecla->modifiers();
    const bool control = modificadors & Qt::ControlModifier;
    const bool alt = modificadors & Qt::AltModifier;
    // Passes one key to the recorder and stores the event it adds. A key that adds none leaves the
    // list's size unchanged and nothing is saved, though it may still pause or stop the recording.
    auto una = [&](quint32 parMissatge, const tM72TeclaMacro& parClau, bool parControl, bool parAlt) {
        // The AltGr branch calls this twice, and the first call may already have ended the
        // recording.
        if (!fGravant || !fGravador)
            return;
        const qsizetype abans = fGravador->Events().size();
        const auto resultat =
            fGravador->Tecla(parMissatge, parClau, parControl, parAlt, EsControlEdicioActiu(), tempsDesInici());
        if (fGravador->Events().size() > abans) {
            const tM72EventMacro& e = fGravador->Events().constLast();
            const quint32 primer = parMissatge == MissatgeMacro::TeclaPremuda || parMissatge == MissatgeMacro::TeclaAlliberada
                                       ? corregeixTeclatNumericMacro(e.ParamL, e.ParamH)
                                       : e.ParamL;
            desa({e.Message, primer, e.ParamH, e.Time, 0});
        }
        comprovaPausaGravacio();
        if (resultat == tM72GravadorMacro::tResultat::Aturar)
            AturaGravacio();
    };
    // AltGr is stored as Control and then Alt, released in the opposite order. The two flags give
    // the modifiers already held before each step, which is why Alt goes down with Control marked
    // as held.
    if (parTecla->key() == Qt::Key_AltGr) {
        const tM72TeclaMacro teclaControl{17, 29, false};
        const tM72TeclaMacro teclaAlt{18, 56, false};
        if (parPremuda) {
            una(MissatgeMacro::TeclaSistemaPremuda, teclaControl, false, false);
            una(MissatgeMacro::TeclaSistemaPremuda, teclaAlt, true, false);
        } else {
            una(MissatgeMacro::TeclaSistemaAlliberada, teclaAlt, true, true);
            una(MissatgeMacro::TeclaAlliberada, teclaControl, true, false);
        }
        return;
    }
    const std::optional<tM72TeclaMacro> clau = tM72MotorMacros::TeclaDeEvent(*parTecla);
    if (!clau)
        return;
    // Keys typed with Alt held travel as the system's keys.
    const bool sistema = alt && !control;
    const quint32 missatge = parPremuda ? (sistema || clau->VirtualKey == 18 ? MissatgeMacro::TeclaSistemaPremuda
                                                                             : MissatgeMacro::TeclaPremuda)
                                        : (sistema || clau->VirtualKey == 18 ? MissatgeMacro::TeclaSistemaAlliberada
                                                                             : MissatgeMacro::TeclaAlliberada);
    una(missatge, *clau, control, alt);
}

void TM61MotorMacros::gravaRatoli(QEvent* event, QWidget* parWidget)
{
    // The player's own events never arrive here (it is not recording while it plays).
    if (fPausat || PeticioNoGravar)
        return;
    if (event->type() == QEvent::Wheel) {
        auto* roda = static_cast<QWheelEvent*>(event);
        const QPoint punt = roda->globalPosition().toPoint();
        // A wheel event also reaches the parents of the widget it was meant for; only the one
        // directly under the mouse is recorded.
        if (parWidget != QApplication::widgetAt(punt))
            return;
        // The distance is kept with its sign reversed, as the old files hold it.
        desa({MissatgeMacro::Roda, quint32(punt.x()), quint32(-roda->angleDelta().y()), tempsDesInici(), 0});
        return;
    }
    auto* ratoli = static_cast<QMouseEvent*>(event);
    const QPoint punt = ratoli->globalPosition().toPoint();
    // An event travels up from the widget under the mouse to its parents: it is seen once.
    const bool repetit = fUltimRatoli == event && fUltimTipusRatoli == int(event->type())
                         && fUltimMomentRatoli == ratoli->timestamp();
    fUltimRatoli = event;
    fUltimTipusRatoli = int(event->type());
    fUltimMomentRatoli = ratoli->timestamp();
    if (repetit)
        return;
    quint32 missatge = MissatgeMacro::RatoliMogut;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const bool premut = event->type() == QEvent::MouseButtonPress;
        const bool dret = ratoli->button() == Qt::RightButton;
        missatge = premut ? (dret ? MissatgeMacro::DretPremut : MissatgeMacro::EsquerraPremut)
                          : (dret ? MissatgeMacro::DretAlliberat : MissatgeMacro::EsquerraAlliberat);
    } else if (ratoli->buttons() == Qt::NoButton) {
        return;
    }
    // A negative coordinate, as on a monitor left of the main one, survives the unsigned field: -5
    // is stored as 4294967291 and cast back to -5 at playback.
    desa({missatge, quint32(punt.x()), quint32(punt.y()), tempsDesInici(), 0});
}

// Only watches: it answers false on every path, so no event is withheld from its widget.
bool TM61MotorMacros::eventFilter(QObject* parObjecte, QEvent* event)
{
    const QEvent::Type tipus = event->type();
    if (fEnviant)
        return false;
    // Every event of the program passes here: only keys, and the mouse while recording, go on.
    const bool tecla = tipus == QEvent::KeyPress || tipus == QEvent::KeyRelease;
    const bool ratoli = tipus == QEvent::MouseButtonPress || tipus == QEvent::MouseButtonRelease
                        || tipus == QEvent::MouseMove || tipus == QEvent::Wheel;
    if (!(tecla && (fGravant || OnTecla)) && !(ratoli && fGravant))
        return false;
    // Qt also delivers keys to the window object behind a widget; objects that are not widgets are
    // skipped so that such a key does not count twice.
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    if (!widget)
        return false;
    if (tecla) {
        auto* teclaPremuda = static_cast<QKeyEvent*>(event);
        // The same event again, on the parents it travels up to: seen once.
        const bool repetit = fUltimaTecla == event && fUltimTipus == int(tipus) && fUltimaClau == teclaPremuda->key()
                             && fUltimMoment == teclaPremuda->timestamp();
        fUltimaTecla = event;
        fUltimTipus = int(tipus);
        fUltimaClau = teclaPremuda->key();
        fUltimMoment = teclaPremuda->timestamp();
        if (repetit)
            return false;
        const bool premuda = tipus == QEvent::KeyPress;
        // Recorded before OnTecla is told, so a key press that starts a recording is not part of
        // it.
        if (fGravant && !fPausat && !PeticioNoGravar)
            gravaTecla(teclaPremuda, premuda);
        // Auto-repeat is kept from OnTecla, though the recording above does receive it.
        if (OnTecla && !teclaPremuda->isAutoRepeat()) {
            OnTecla(teclaPremuda, premuda);
            // A window the key opened ran its own loop: this key, still travelling up, opens
            // nothing again.
            fUltimaTecla = event;
            fUltimTipus = int(tipus);
            fUltimaClau = teclaPremuda->key();
            fUltimMoment = teclaPremuda->timestamp();
        }
        return false;
    }
    if (ratoli)
        gravaRatoli(event, widget);
    return false;
}

void IniciaGravacio(const QString& parNom, bool parPerTeclaRapida, bool parServidor)
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->IniciaGravacio(parNom, parPerTeclaRapida, parServidor);
}

void AturaGravacio()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->AturaGravacio();
}

void AturaReproduccio()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->AturaReproduccio();
}

void AturaMacros()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->AturaMacros();
}

void ExecutaMacro(const QString& parNom, bool parServidor)
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->ExecutaMacro(parNom, parServidor);
}

void ExecutaMacroText(const QString& parText)
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->ExecutaMacroText(parText);
}

void PausaMacro()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->PausaMacro();
}

void ReprenMacro()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->ReprenMacro();
}

void SuspenMacro()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->SuspenMacro();
}

void ReprenMacroSuspesa()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->ReprenMacroSuspesa();
}

void ExecutaSeguentMacro()
{
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->ExecutaSeguentMacro();
}

bool MacroGravant()
{
    return MotorMacrosM61() && MotorMacrosM61()->Gravant();
}

bool MacroReproduint()
{
    return MotorMacrosM61() && MotorMacrosM61()->Reproduint();
}
