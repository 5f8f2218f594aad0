/*
 * Records what the user does with keyboard and mouse as a macro, plays macros back by sending Qt
 * events to the widgets, and starts both from the function keys. An application-wide event filter
 * hands keys first to the recorder and then to the function-key handling; playback takes its steps
 * from a list read from the database or made out of a text. Whether a macro is recording, playing
 * or idle is kept in the global object, while a pause is a flag of the engine beside that state.
 * Events the engine sends itself are marked while they are delivered, so that the filter neither
 * records them nor starts macros from them. Lock keys are saved and switched off when a recording
 * or playback starts, and put back when it ends.
 */
#include "M72.Macros.Motor.h"

#include "DbConnection.h"
#include "DeviceInput.h"
#include "M72.BD.h"
#include "M72.Controls.Hint.h"
#include "M72.GLOB.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The position of a vowel here is its position in the rows of cCompostes, so the three strings of
// letters must keep the same order: 'E' is at 6, and cCompostes[2][6] is 'É'.
const QString cVocals = QStringLiteral("aeiouAEIOU");
const QString cCompostes[] = {QString(), QStringLiteral("àèìòùÀÈÌÒÙ"), QStringLiteral("áéíóúÁÉÍÓÚ"),
                              QStringLiteral("äëïöüÄËÏÖÜ"), QStringLiteral("âêîôûÂÊÎÔÛ")};
// Indexed by the pending accent: 1 grave, 2 acute, 3 diaeresis, 4 circumflex. Position 0 means no
// accent and just fills the place, as the empty first row of cCompostes does.
const QString cMarques = QStringLiteral(" `´¨^");

struct tQtAVk {
    int Qt;
    int Vk;
};
// Searched in both directions, the first match winning, so the order matters where a code appears
// twice: 9 gives back Key_Tab, not Key_Backtab, and 13 gives Key_Return, not Key_Enter. The other
// way round, both keys of such a pair give the same virtual key.
constexpr tQtAVk cEspecials[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Dead_Grave, 186}, {Qt::Key_Dead_Circumflex, 186},
    {Qt::Key_Dead_Acute, 222}, {Qt::Key_Dead_Diaeresis, 222},
};

// The pad's operators, as the player gives them back.
constexpr tQtAVk cOperadorsTeclat[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

// Ranges are worked out and the rest is looked up: 116 gives F1 + 4, which is F5, and the pad's
// 103 gives Key_7. An unknown key gives 0, which TeclaReproduida takes as nothing to send unless
// the key has a printable character.
int qtDeVk(int parVk)
{
    if (parVk >= 112 && parVk <= 123)
        return Qt::Key_F1 + (parVk - 112);
    if ((parVk >= 'A' && parVk <= 'Z') || (parVk >= '0' && parVk <= '9'))
        return parVk;
    if (parVk >= 96 && parVk <= 105)
        return Qt::Key_0 + (parVk - 96);
    for (const tQtAVk& t : cEspecials)
        if (t.Vk == parVk)
            return t.Qt;
    for (const tQtAVk& t : cOperadorsTeclat)
        if (t.Vk == parVk)
            return t.Qt;
    return 0;
}

// 108 is left out: neither textTeclatNumeric nor the operators' table has an entry for it.
bool esTeclatNumeric(int parVk)
{
    return (parVk >= 96 && parVk <= 107) || (parVk >= 109 && parVk <= 111);
}

// The pad's characters do not depend on Shift or AltGr, so they are not asked of CaracterDeTecla.
QString textTeclatNumeric(int parVk)
{
    if (parVk >= 96 && parVk <= 105)
        return QString(QChar(u'0' + (parVk - 96)));
    switch (parVk) {
    case 106: return QStringLiteral("*");
    case 107: return QStringLiteral("+");
    case 109: return QStringLiteral("-");
    case 110: return QStringLiteral(".");
    case 111: return QStringLiteral("/");
    default: return QString();
    }
}

bool esExtesa(int parVk)
{
    return (parVk >= 33 && parVk <= 46) || parVk == 144 || parVk == 111;
}

}  // namespace

// Turns one recorded key into the key, text and modifiers of a Qt event. parTeclat carries the
// held modifiers and the pending accent from one call to the next, so keys must be passed in the
// recorded order, releases included; a missed release would leave its modifier held. Answers
// nothing for a dead key or a key without a code.
std::optional<tM72TeclaReproduida> TeclaReproduida(int parVirtualKey, bool parPremuda, tM72TeclatReproductor& parTeclat)
{
    const int vk = parVirtualKey;
    switch (vk) {
    case 16: parTeclat.Shift = parPremuda; break;
    case 17: parTeclat.Control = parPremuda; break;
    case 18: parTeclat.Alt = parPremuda; break;
    default: break;
    }
    // Read after the switch has taken in this key, so Control followed by Alt counts as AltGr from
    // Alt's own press on.
    const bool altGr = parTeclat.Control && parTeclat.Alt;
    // A dead key sends nothing by itself: its press leaves the accent for the next printable key,
    // and its release is swallowed. With AltGr the same keys go on as ordinary ones and may give a
    // character.
    if ((vk == 222 || vk == 186) && !altGr) {
        if (parPremuda)
            parTeclat.Accent = vk == 186 ? (parTeclat.Shift ? 4 : 1) : (parTeclat.Shift ? 3 : 2);
        return std::nullopt;
    }
    const bool teclat = esTeclatNumeric(vk);
    tM72TeclaReproduida tecla;
    QString& text = tecla.Text;
    if (vk != 16 && vk != 17 && vk != 18) {
        if (teclat)
            text = textTeclatNumeric(vk);
        else if (vk == 9)
            text = QStringLiteral("\t");
        else if (vk == 8)
            text = QStringLiteral("\b");
        else if (vk == 27)
            text = QStringLiteral("\x1b");
        else
            text = CaracterDeTecla(vk, parTeclat.Shift, altGr);
        const int accent = parTeclat.Accent;
        // Only a press uses up the accent. After 222 without Shift (accent 2), 'a' becomes "á",
        // while 'n', which has no composed form here, becomes "´n".
        if (parPremuda && accent != 0 && !text.isEmpty() && text[0].isPrint()) {
            const qsizetype vocal = cVocals.indexOf(text[0]);
            text = vocal >= 0 ? QString(cCompostes[accent][vocal]) : QString(cMarques[accent]) + text;
            parTeclat.Accent = 0;
        }
    }
    tecla.Tecla = qtDeVk(vk);
    // A printing key takes the code of its first character in capitals, as Qt numbers its keys:
    // "á" gives the code of 'Á'. Pad keys keep the code from qtDeVk, and so do Tab, Backspace and
    // Escape, whose text does not print.
    if (!text.isEmpty() && text[0].isPrint() && !teclat)
        tecla.Tecla = text[0].toUpper().unicode();
    if (tecla.Tecla == 0)
        return std::nullopt;
    if (parTeclat.Shift)
        tecla.Modificadors |= Qt::ShiftModifier;
    // With AltGr the character is already in the text; sending Control and Alt too would make the
    // key look like a shortcut.
    if (!altGr) {
        if (parTeclat.Control)
            tecla.Modificadors |= Qt::ControlModifier;
        if (parTeclat.Alt)
            tecla.Modificadors |= Qt::AltModifier;
    }
    if (teclat)
        tecla.Modificadors |= Qt::KeypadModifier;
    return tecla;
}

// The engine belongs to the application object and is destroyed with it. The QPointer then turns
// null, and a later call builds another engine instead of answering a dangling one. The
// application object must exist before the first call for it to have an owner.
tM72MotorMacros& tM72MotorMacros::Instancia()
{
    static QPointer<tM72MotorMacros> motor;
    if (!motor)
        motor = new tM72MotorMacros;
    return *motor;
}

tM72MotorMacros::tM72MotorMacros() : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("M72MotorMacros"));
    fTimer = new QTimer(this);
    fTimer->setInterval(1);
    // Each step runs from a zero timer of its own, not from the playback timer: a step whose key
    // opens a modal window (the calculator) waits in that window's loop, where the playback timer
    // would not fire again, and the following steps have to type into that window.
    connect(fTimer, &QTimer::timeout, this, [this] {
        // At most one step waits in the queue at a time. The flag is cleared before the step runs,
        // not after, so that timer ticks inside a modal window opened by that step can queue the
        // following ones.
        if (fPasProgramat)
            return;
        fPasProgramat = true;
        QTimer::singleShot(0, this, [this] {
            fPasProgramat = false;
            // Asked again here because the macro may have been stopped or paused between the tick
            // and the step.
            if (GLOB() && GLOB()->MacrosEstat == tme_Reprodint && !fPausat)
                pas();
        });
    });
}

// A connection given through Connexio comes before the main thread's shared one. The answer can be
// null, and the callers then store, read or play nothing.
DbConnection* tM72MotorMacros::connexio() const
{
    if (Connexio)
        return Connexio();
    return GLOB() && GLOB()->ThreadPrincipal ? &GLOB()->ThreadPrincipal->ConnexioComu() : nullptr;
}

// Installed once: Qt moves a filter installed again to the front of the others, which would change
// the order they run in.
void tM72MotorMacros::ActivaHookTeclat()
{
    if (fInstal_lat)
        return;
    fInstal_lat = true;
    qApp->installEventFilter(this);
}

// Calls OnCanviEstat even when the state stays the same. Without the global object the state is
// not kept, and estat() answers idle.
void tM72MotorMacros::posaEstat(int parEstat)
{
    if (GLOB())
        GLOB()->MacrosEstat = tM72MacrosEstat(parEstat);
    if (OnCanviEstat)
        OnCanviEstat();
}

static tM72MacrosEstat estat()
{
    return GLOB() ? GLOB()->MacrosEstat : tme_Inactiu;
}

// Only a program shown on an X display has its lock keys there; elsewhere they are left alone.
static bool BloqueigsAccessibles()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A saved state means the locks are already off. Saving again would replace the user's own locks
// with the switched-off ones, and the restore would then lose them.
void tM72MotorMacros::desaIApagaBloqueigs()
{
    if (fBloqueigsDesats || !BloqueigsAccessibles())
        return;
    fBloqueigsDesats = keylocks::LlegeixBloqueigs();
    if (fBloqueigsDesats && *fBloqueigsDesats != keylocks::tEstatBloqueigs{})
        keylocks::PosaBloqueigs(keylocks::tEstatBloqueigs{});
}

void tM72MotorMacros::restauraBloqueigs()
{
    if (!fBloqueigsDesats)
        return;
    const keylocks::tEstatBloqueigs desats = *fBloqueigsDesats;
    // Emptied before the locks are written, so that the next recording or playback saves them
    // afresh.
    fBloqueigsDesats.reset();
    if (keylocks::LlegeixBloqueigs() != desats)
        keylocks::PosaBloqueigs(desats);
}

// Decides whether the pause key stops a playback and whether Shift+F4 types its text, and is
// passed to the recorder with the keys. Check boxes and radio buttons count through isCheckable();
// no focused widget counts as no text control.
bool tM72MotorMacros::EsControlText(const QWidget* parControl)
{
    if (!parControl)
        return false;
    if (qobject_cast<const QLineEdit*>(parControl) || qobject_cast<const QPlainTextEdit*>(parControl)
        || qobject_cast<const QTextEdit*>(parControl) || qobject_cast<const QComboBox*>(parControl))
        return true;
    if (const auto* boto = qobject_cast<const QAbstractButton*>(parControl))
        return boto->isCheckable();
    return false;
}

// The order of the tests matters, as several keys share a Qt code or have no usable text. Answers
// nothing when no test recognises the key, which is then not recorded.
std::optional<tM72TeclaMacro> tM72MotorMacros::TeclaDeEvent(const QKeyEvent& parEvent)
{
    const int key = parEvent.key();
    // Comes first because the pad's digits have the same Qt codes as the main row; the pad's 7
    // becomes 96 + 7 = 103. The other operators of the pad go on to the tests below.
    if (parEvent.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return tM72TeclaMacro{96 + key - Qt::Key_0, ScanDeVirtualKey(96 + key - Qt::Key_0), false};
        if (key == Qt::Key_Slash)
            return tM72TeclaMacro{111, 53, true};
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        const int vk = 112 + key - Qt::Key_F1;
        return tM72TeclaMacro{vk, ScanDeVirtualKey(vk), false};
    }
    for (const tQtAVk& t : cEspecials)
        if (t.Qt == key)
            return tM72TeclaMacro{t.Vk, ScanDeVirtualKey(t.Vk), esExtesa(t.Vk)};
    // Tested before the text, because with Control held the text of a letter is a control
    // character. Qt's codes for A to Z equal the virtual keys; capitals come from the Shift key,
    // recorded as a key of its own.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return tM72TeclaMacro{key, ScanDeVirtualKey(key), false};
    const QString text = parEvent.text();
    if (!text.isEmpty()) {
        if (auto tecla = TeclaDeCaracter(text[0]))
            return tecla->first;
        if (auto altGr = TeclaAltGrDeCaracter(text[0]))
            return altGr;
    }
    // For a key without a usable text: the character is taken from its Latin-1 code, in lower
    // case.
    if (key > 0 && key < 0x100) {
        if (auto tecla = TeclaDeCaracter(QChar(key).toLower()))
            return tecla->first;
    }
    return std::nullopt;
}

// Does not look at the state, so call it while idle, as teclaHook does: a recording under way
// would lose its recorder and its events.
void tM72MotorMacros::IniciaGravacioMacro(tM72TipusMacro parTipus, const QString& parUsuari, const QString& parNom)
{
    fTipus = parTipus;
    fUsuari = parUsuari;
    fNom = parNom;
    // Made before the state changes, since the filter needs both the state and the recorder, and
    // posaEstat already tells others that recording has begun.
    fGravador = std::make_unique<tM72GravadorMacro>(parTipus == tm_MacroFinestra);
    fPausat = false;
    desaIApagaBloqueigs();
    fInici.start();
    posaEstat(tme_Gravant);
}

// Ends the recording and stores it under the type, user and name given at the start. The events
// stay in fUltimaGravacio even when there is no connection or the storing fails, and the locks are
// put back in those cases too.
void tM72MotorMacros::aturaGravacio()
{
    fSaltaFuncio = 1;
    if (estat() != tme_Gravant)
        return;
    posaEstat(tme_Inactiu);
    fUltimaGravacio = fGravador ? fGravador->Events() : tM72EventsMacro();
    fGravador.reset();
    if (DbConnection* c = connexio()) {
        try {
            tM72Macro::GravaMacroaBD(*c, fTipus, fUsuari, fNom, fUltimaGravacio);
        } catch (const std::exception&) {
            // A recording that cannot be stored is lost, as on the other workstations.
        }
    }
    restauraBloqueigs();
}

// Does nothing unless idle, so a playback cannot replace another one. A missing connection or a
// failed read leaves an empty list, which iniciaReproduccio takes as nothing to play.
void tM72MotorMacros::ReprodueixMacroBD(tM72TipusMacro parTipus, const QString& parUsuari, const QString& parNom)
{
    if (estat() != tme_Inactiu)
        return;
    fPausat = false;
    DbConnection* c = connexio();
    try {
        fLlista = c ? tM72Macro::LLegeixMacroDeBD(*c, parTipus, parUsuari, parNom) : tM72EventsMacro();
    } catch (const std::exception&) {
        fLlista.clear();
    }
    fPosicio = 0;
    iniciaReproduccio();
}

// Plays the text within the call itself, without the timer; fSincron tells iniciaReproduccio so.
void tM72MotorMacros::ExecutaMacroText(const QString& parText)
{
    if (estat() != tme_Inactiu)
        return;
    fPausat = false;
    fSincron = true;
    fLlista = tM72Macro::TransformaStringAMacro(parText);
    fPosicio = 0;
    iniciaReproduccio();
}

void tM72MotorMacros::iniciaReproduccio()
{
    if (fLlista.isEmpty()) {
        // Cleared here as well, or the next macro from the database would be played without the
        // timer.
        fSincron = false;
        return;
    }
    // No modifier or accent left over from an earlier macro may reach the first key.
    fTeclat = {};
    desaIApagaBloqueigs();
    posaEstat(tme_Reprodint);
    fInici.start();
    if (fTimer->isActive())
        return;
    if (fSincron) {
        // Ends by itself: with the list used up, pas() calls aturaReproduccio, which sets the
        // state to idle. A pause also leaves the loop, with list and position kept.
        while (estat() == tme_Reprodint && !fPausat)
            pas();
        fSincron = false;
    } else {
        fTimer->start();
    }
}

// Serves both the natural end and a stop half-way. Just the natural end, in pas(), goes on to the
// pending macros.
void tM72MotorMacros::aturaReproduccio()
{
    posaEstat(tme_Inactiu);
    fTimer->stop();
    fLlista.clear();
    fPosicio = 0;
    restauraBloqueigs();
    fSaltaFuncio = 1;
}

void tM72MotorMacros::AturaMacroActiva()
{
    if (estat() == tme_Gravant)
        aturaGravacio();
    else if (estat() == tme_Reprodint)
        aturaReproduccio();
}

// Holds the playback while a window opens. The state stays at playing and list and position are
// kept, so OnCanviEstat is called directly instead of through posaEstat. The locks are given back
// for the duration of the pause.
void tM72MotorMacros::PausaMacroPerObertura()
{
    if (estat() != tme_Reprodint || fPausat)
        return;
    restauraBloqueigs();
    fPausat = true;
    fTimer->stop();
    if (OnCanviEstat)
        OnCanviEstat();
}

// In a recording it lets the recorder go on; in a playback it acts only if paused, switching the
// locks off again and continuing at the saved position. When idle it does nothing.
void tM72MotorMacros::ReprenMacroDespresObertura()
{
    if (estat() == tme_Gravant) {
        fPausat = false;
        if (fGravador)
            fGravador->Repren();
        if (OnCanviEstat)
            OnCanviEstat();
    } else if (estat() == tme_Reprodint && fPausat) {
        fPausat = false;
        desaIApagaBloqueigs();
        if (OnCanviEstat)
            OnCanviEstat();
        if (fSincron) {
            // A text macro goes on at once, after the window's own opening.
            QTimer::singleShot(0, this, [this] {
                while (estat() == tme_Reprodint && !fPausat)
                    pas();
            });
        } else {
            fTimer->start();
        }
    }
}

// Takes one name from the front of the queue; the others wait for the end of that macro. The
// window with the list of macros is closed first if it is the active modal one, so that the keys
// do not land in it.
void tM72MotorMacros::seguentPendent()
{
    if (MacrosPendents.isEmpty())
        return;
    const QString nom = MacrosPendents.takeFirst();
    if (QWidget* activa = QApplication::activeModalWidget())
        if (activa->objectName().toUpper() == QLatin1String("M72MACROSFINESTRAF"))
            activa->close();
    ReprodueixMacroBD(tm_MacroFinestra, QString(), nom);
}

// Plays one step: a mouse button, a run of mouse moves, a wheel turn or a run of keys. Taking the
// position past the end finishes the macro.
void tM72MotorMacros::pas()
{
    if (fPosicio >= fLlista.size()) {
        // Must come before seguentPendent, as ReprodueixMacroBD refuses to start unless the state
        // is idle.
        aturaReproduccio();
        seguentPendent();
        return;
    }
    // Copied, not referenced: the event sent below may stop the macro, which empties the list.
    const tM72EventMacro e = fLlista[fPosicio++];
    switch (e.Message) {
    case MacroMsg::LButtonDown:
    case MacroMsg::LButtonUp:
    case MacroMsg::RButtonDown:
    case MacroMsg::RButtonUp:
    case 161:
    case 162:
    case 164:
    case 165: {
        // The recorded point is in screen coordinates, so the click goes to whatever widget is
        // there now. With none there, the step is dropped and the macro goes on.
        const QPoint punt(int(e.ParamL), int(e.ParamH));
        QWidget* w = QApplication::widgetAt(punt);
        if (!w)
            return;
        // 161 and 162 are played as press and release of the left button, 164 and 165 as those of
        // the right one.
        const bool premut = e.Message == MacroMsg::LButtonDown || e.Message == MacroMsg::RButtonDown
                            || e.Message == 161 || e.Message == 164;
        const Qt::MouseButton boto =
            (e.Message == MacroMsg::RButtonDown || e.Message == MacroMsg::RButtonUp || e.Message == 164 || e.Message == 165)
                ? Qt::RightButton
                : Qt::LeftButton;
        // Qt reports the buttons still held after the event, so a press includes its own button
        // and a release does not.
        QMouseEvent ev(premut ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, w->mapFromGlobal(punt), punt,
                       boto, premut ? boto : Qt::NoButton, Qt::NoModifier);
        fEnviant = true;
        QApplication::sendEvent(w, &ev);
        fEnviant = false;
        return;
    }
    case MacroMsg::MouseMove: {
        // Moves at most 300 ms after the one before are joined and the cursor jumps to the last of
        // them. With times 0, 200, 450 and 800 the gaps are 200, 250 and 350: the cursor goes to
        // the point of 450, and 800 is left for the next step.
        tM72EventMacro darrer = e;
        while (fPosicio < fLlista.size() && fLlista[fPosicio].Message == MacroMsg::MouseMove
               && fLlista[fPosicio].Time - darrer.Time <= 300)
            darrer = fLlista[fPosicio++];
        QCursor::setPos(int(darrer.ParamL), int(darrer.ParamH));
        return;
    }
    case MacroMsg::MouseWheel: {
        // The wheel turns where the mouse is now, not where it was recorded. A ParamH of 1 gives
        // 120, one notch up in Qt's units; another value gives one notch down.
        const QPoint punt = QCursor::pos();
        if (QWidget* w = QApplication::widgetAt(punt)) {
            QWheelEvent ev(w->mapFromGlobal(punt), punt, QPoint(), QPoint(0, e.ParamH == 1 ? 120 : -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
            fEnviant = true;
            QApplication::sendEvent(w, &ev);
            fEnviant = false;
        }
        return;
    }
    default: break;
    }
    tM72EventMacro actual = e;
    // Sends keys in a run until one that may change the focus or open a window, so that the event
    // loop can act on it first. Virtual keys below 32, such as Tab (9) and Enter (13), and system
    // keys end the run. With A down, A up, Enter down, Enter up, the first step sends three events
    // and the last one waits.
    for (;;) {
        const int vk = int(actual.ParamL & 0xFF);
        // The pause key itself is not sent while a text control has the focus. The position is
        // already past it, so resuming goes on with the following event; elsewhere it is sent like
        // other keys.
        if (actual.Message == MacroMsg::KeyDown && actual.ParamL == MacroKey::Pausa
            && EsControlText(QApplication::focusWidget())) {
            fPausat = true;
            fTimer->stop();
            if (OnCanviEstat)
                OnCanviEstat();
            return;
        }
        enviaTecla(actual);
        if (actual.Message == MacroMsg::SysKeyDown || actual.Message == MacroMsg::SysKeyUp)
            return;
        // The key just sent may have stopped or paused the macro or emptied the list, so this is
        // checked before the list is read again.
        if (estat() != tme_Reprodint || fPausat || fPosicio >= fLlista.size())
            return;
        const tM72EventMacro& seguent = fLlista[fPosicio];
        if ((seguent.Message != MacroMsg::KeyDown && seguent.Message != MacroMsg::KeyUp) || vk < 32)
            return;
        actual = fLlista[fPosicio++];
    }
}

void tM72MotorMacros::enviaTecla(const tM72EventMacro& parEvent)
{
    const bool premuda = parEvent.Message == MacroMsg::KeyDown || parEvent.Message == MacroMsg::SysKeyDown;
    const int vk = int(parEvent.ParamL & 0xFF);
    // Called before a receiver is looked for, so that held modifiers and accents are followed even
    // when no window can take the key.
    std::optional<tM72TeclaReproduida> tecla = TeclaReproduida(vk, premuda, fTeclat);
    if (!tecla)
        return;
    // Control without Alt types no character.
    if (fTeclat.Control && !fTeclat.Alt && !tecla->Text.isEmpty() && tecla->Text[0].isPrint())
        tecla->Text.clear();
    // A window without a focused widget still gets the key, as Qt would do with a real one.
    QWidget* desti = QApplication::focusWidget();
    if (!desti)
        desti = QApplication::activeWindow();
    if (!desti)
        return;
    // The low byte of ParamL is the virtual key and the next one the scan code. X key codes are 8
    // higher than these scan codes: Control, with scan 29 and key 17, gives 37.
    QKeyEvent ev(premuda ? QEvent::KeyPress : QEvent::KeyRelease, tecla->Tecla, tecla->Modificadors,
                 quint32(parEvent.ParamL >> 8 & 0xFF) + 8, quint32(vk), 0, tecla->Text);
    fEnviant = true;
    QApplication::sendEvent(desti, &ev);
    fEnviant = false;
}

// Passes a key to the recorder with the milliseconds since the start. The recorder is tested in
// each call because the call before may have ended the recording, as can happen between the two
// events of AltGr.
void tM72MotorMacros::grava(quint32 parMissatge, const tM72TeclaMacro& parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (!fGravador)
        return;
    const bool control = parModificadors & Qt::ControlModifier;
    const bool alt = parModificadors & Qt::AltModifier;
    const auto resultat = fGravador->Tecla(parMissatge, parTecla, control, alt,
                                           EsControlText(QApplication::focusWidget()), quint32(fInici.elapsed()));
    if (fGravador->Pausat() && OnCanviEstat)
        OnCanviEstat();
    if (resultat == tM72GravadorMacro::tResultat::Aturar)
        aturaGravacio();
}

// The function keys, in order of precedence: Print, Shift+F1, the keys TeclaPesBascula takes, then
// F2 to F12. Ctrl+Alt on a programmable tile from F5 up records its macro, the key without Shift
// or Alt plays it, and Shift with F2 to F8 plays the user's text for that key.
void tM72MotorMacros::teclaHook(QKeyEvent* parEvent, bool parPremuda)
{
    const int key = parEvent->key();
    if (key != Qt::Key_F1 && key != Qt::Key_Escape)
        if (TM72Hint* hint = TM72Hint::Actual())
            hint->hide();
    const Qt::KeyboardModifiers mods = parEvent->modifiers();
    if (key == Qt::Key_Print && parPremuda) {
        // The handler may run an event loop of its own; the guard keeps a second press from
        // entering it again.
        if (!fGuardaImpPant && OnImprimirPantalla) {
            fGuardaImpPant = true;
            OnImprimirPantalla();
            fGuardaImpPant = false;
        }
        return;
    }
    if (key == Qt::Key_F1 && (mods & Qt::ShiftModifier) && parPremuda) {
        if (!fGuardaInfo && OnInfoTeclesProgramables && GLOB() && GLOB()->FormulariPrincipal() && qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) && qobject_cast<QWidget*>(GLOB()->FormulariPrincipal())->isVisible()) {
            fGuardaInfo = true;
            OnInfoTeclesProgramables();
            fGuardaInfo = false;
        }
        return;
    }
    if (TeclaPesBascula(*parEvent, parPremuda))
        return;
    if (key < Qt::Key_F2 || key > Qt::Key_F12)
        return;
    // While a macro records or plays, even paused, function keys start nothing.
    if (estat() != tme_Inactiu)
        return;
    // The key that ended a recording or a playback does not start another.
    if (fSaltaFuncio > 0) {
        --fSaltaFuncio;
        return;
    }
    // Macros start on the release. The filter records before it calls this, so the function key
    // that starts a recording is not part of it.
    if (parPremuda)
        return;
    const int n = key - Qt::Key_F1 + 1;
    const QString usuari = Usuari ? Usuari() : (GLOB() ? GLOB()->LUsuari() : QString());
    const bool tile = n >= 5 && TileProgramable && TileProgramable(n);
    if (mods & Qt::AltModifier) {
        // Alt without Control does nothing, and leaving here keeps Alt combinations away from the
        // plain and Shift cases below.
        if (tile && (mods & Qt::ControlModifier))
            IniciaGravacioMacro(tm_MacroBoto, usuari, QString::number(n));
        return;
    }
    if (!(mods & Qt::ShiftModifier)) {
        if (tile)
            ReprodueixMacroBD(tm_MacroBoto, usuari, QString::number(n));
        return;
    }
    if (n > 8 || (n == 4 && !EsControlText(QApplication::focusWidget())))
        return;
    DbConnection* c = connexio();
    if (!c)
        return;
    try {
        // The number forms part of the column name, which cannot be a bound parameter; here it
        // lies between 2 and 8, so F6 reads U_TECPRO6. A missing user or a null text plays
        // nothing.
        auto consulta = c->Open(QStringLiteral("SELECT U_TECPRO%1 FROM USUARIOS WHERE U_CODIGO=:codigo").arg(n),
                                DbParams({{QStringLiteral("codigo"), usuari}}));
        if (consulta->Next() && !consulta->Value(0).isNull())
            ExecutaMacroText(consulta->Value(0).toString());
    } catch (const std::exception&) {
    }
}

// Answers false on every path: it watches events and never withholds one from its widget.
bool tM72MotorMacros::eventFilter(QObject* parObjecte, QEvent* event)
{
    const QEvent::Type tipus = event->type();
    if (fEnviant || (tipus != QEvent::KeyPress && tipus != QEvent::KeyRelease && tipus != QEvent::MouseButtonPress
                     && tipus != QEvent::MouseButtonRelease && tipus != QEvent::Wheel))
        return false;
    QWidget* focus = QApplication::focusWidget();
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    // Qt delivers input to the native window's object before the widgets; that object is not a
    // widget and is skipped here.
    if (!widget)
        return false;
    if (tipus == QEvent::KeyPress || tipus == QEvent::KeyRelease) {
        // The same event again (on the parents it travels up to, or handed on): handled once.
        auto* tecla = static_cast<QKeyEvent*>(event);
        // The address alone would not do, as a later event can be built at the same place in
        // memory; type, key and timestamp tell the two apart.
        const tIdentitatTecla identitat{event, tipus, tecla->key(), tecla->timestamp()};
        const bool propagat = identitat == fUltimaTecla;
        fUltimaTecla = identitat;
        if (propagat)
            return false;
        const bool premuda = tipus == QEvent::KeyPress;
        if (estat() == tme_Gravant && !fPausat && fGravador) {
            const auto* edit = qobject_cast<const QLineEdit*>(focus);
            // Stored in clear in a shared table: what goes into a password field is left out.
            const bool clau = edit && edit->echoMode() != QLineEdit::Normal;
            if (!clau) {
                // AltGr is stored as Control and then Alt, the pair TeclaReproduida reads as
                // AltGr, and released in reverse order. After both presses the following key gives
                // its AltGr character.
                if (tecla->key() == Qt::Key_AltGr) {
                    const auto control = tM72TeclaMacro{17, 29, false};
                    const auto alt = tM72TeclaMacro{18, 56, false};
                    if (premuda) {
                        grava(MacroMsg::SysKeyDown, control, Qt::NoModifier);
                        grava(MacroMsg::SysKeyDown, alt, Qt::NoModifier);
                    } else {
                        grava(MacroMsg::SysKeyUp, alt, Qt::NoModifier);
                        grava(MacroMsg::KeyUp, control, Qt::NoModifier);
                    }
                } else if (auto t = TeclaDeEvent(*tecla)) {
                    grava(premuda ? MacroMsg::KeyDown : MacroMsg::KeyUp, *t, tecla->modifiers());
                }
            }
        }
        // Repeats of a held key are recorded above but do not reach the function-key handling.
        if (!tecla->isAutoRepeat()) {
            teclaHook(tecla, premuda);
            // A window the key opened ran its own loop and saw other keys: this key, still on its
            // way up to the parents, is the same one and opens nothing again.
            fUltimaTecla = identitat;
        }
        return false;
    }
    // Mouse events are of interest just to a running recording, and only those from the window
    // system: clicks sent by program code are not the user's.
    if (estat() != tme_Gravant || fPausat || !fGravador || !event->spontaneous())
        return false;
    if (tipus == QEvent::Wheel) {
        if (widget != QApplication::widgetAt(static_cast<QWheelEvent*>(event)->globalPosition().toPoint()))
            return false;
        auto* roda = static_cast<QWheelEvent*>(event);
        // The second value is the direction, not a height: 1 for up and 0 for down, as pas() reads
        // it back.
        fGravador->Ratoli(MacroMsg::MouseWheel, int(roda->globalPosition().x()), roda->angleDelta().y() > 0 ? 1 : 0,
                          quint32(fInici.elapsed()));
        return false;
    }
    auto* ratoli = static_cast<QMouseEvent*>(event);
    const bool dret = ratoli->button() == Qt::RightButton;
    const quint32 missatge = tipus == QEvent::MouseButtonPress ? (dret ? MacroMsg::RButtonDown : MacroMsg::LButtonDown)
                                                               : (dret ? MacroMsg::RButtonUp : MacroMsg::LButtonUp);
    const QPoint punt = ratoli->globalPosition().toPoint();
    // A press travels up from the widget under the mouse: it is seen once.
    if (widget != QApplication::widgetAt(punt))
        return false;
    fGravador->Ratoli(missatge, punt.x(), punt.y(), quint32(fInici.elapsed()));
    return false;
}
