/*
 * Acts on keys the macro engine has already handled, through one function that the engine calls by
 * way of OnTecla. Enabling and installing are separate states: installing does nothing until the
 * keys are enabled and an engine exists, so the engine has to be in place first. The flags are
 * shared by the whole program; they bar re-entry while a window opened by a key is still up, and
 * carry a device reading from its request to the release of Control.
 */
#include "M61MACRO.Tecles.h"

#include "DataServer.h"
#include "M61MACFI.h"
#include "M61MACRO.Motor.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Controls.Hint.h"
#include "M72.Defs.Errors.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

std::function<void()> OnImprimirPantallaM61;

namespace {

constexpr int kTagBotoMacroFuncio = 1122;

bool gTeclesActivades = false;
bool gGanxoInstallat = false;
bool gGuardaMajF1 = false;
bool gGuardaImprimirPantalla = false;
bool gLecturaDemanada = false;
TM61MACFI* gFinestraMacfi = nullptr;

// A button without a Tag property reads as 0 and so does not count, nor does a missing main
// window.
bool teBotoMacroFuncio(int parN)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return false;
    const QObject* boto = principal->findChild<QObject*>(QStringLiteral("SpeedButton%1").arg(parN));
    return boto && boto->property("Tag").toInt() == kTagBotoMacroFuncio;
}

// The current user's programmable text n; none when the user's record is not found.
std::optional<QString> textProgramableUsuari(int parN)
{
    // A database error ends like an unknown user: no text, and the key types nothing.
    try {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        if (!BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)}))
            return std::nullopt;
        return usuaris.FieldByName(QStringLiteral("U_TECPRO%1").arg(parN)).AsString();
    } catch (const EM72Error&) {
        return std::nullopt;
    }
}

}  // namespace

void GanxoTecles(QKeyEvent* parTecla, bool parPremuda)
{
    if (!gGanxoInstallat || !M61GLOB)
        return;
    const int clau = parTecla->key();
    const Qt::KeyboardModifiers modificadors = parTecla->modifiers();
    if (clau != Qt::Key_F1 && clau != Qt::Key_Escape)
        if (TM72Hint* hint = TM72Hint::Actual())
            hint->hide();
    // The flag is cleared before playback starts, so a further release of Control cannot play the
    // same reading again.
    if (clau == Qt::Key_Control && !parPremuda && gLecturaDemanada) {
        gLecturaDemanada = false;
        ExecutaMacro(NomMacroLectura(), false);
    }
    if (clau == Qt::Key_Print && parPremuda && !gGuardaImprimirPantalla && OnImprimirPantallaM61) {
        gGuardaImprimirPantalla = true;
        OnImprimirPantallaM61();
        gGuardaImprimirPantalla = false;
    }
    // While a reading is pending, the auto-repeat of the 1 key asks for nothing more. AltGr+1 is
    // left out because it types a character.
    if (clau == Qt::Key_1 && parPremuda && !gLecturaDemanada && (modificadors & Qt::ControlModifier)
        && !(modificadors & Qt::GroupSwitchModifier) && OnEstructuraDispositiusExisteix && OnEstructuraDispositiusExisteix()) {
        gLecturaDemanada = true;
        // The previous reading is removed before the request, so that the release of Control does
        // not type an old one.
        EsborraFitxer(NomMacroLectura(), false);
        if (OnDemanaLecturaDispositiu)
            OnDemanaLecturaDispositiu();
    }
    if (clau == Qt::Key_F1 && parPremuda && (modificadors & Qt::ShiftModifier) && !gGuardaMajF1) {
        gGuardaMajF1 = true;
        ExecutaFinestraModal(gFinestraMacfi, 0);
        gGuardaMajF1 = false;
    }
    if (clau < Qt::Key_F2 || clau > Qt::Key_F12)
        return;
    TM61MotorMacros* motor = MotorMacrosM61();
    if (!motor || motor->Gravant() || motor->Reproduint())
        return;
    // The counter drops by one per event, not per keystroke: 2 swallows the press and the release
    // of one F5. Events during a recording or a playback return earlier and leave it unchanged.
    if (motor->Ignora > 0) {
        --motor->Ignora;
        return;
    }
    if (parPremuda)
        return;
    const int n = clau - Qt::Key_F1 + 1;
    // Any Alt combination ends here, so Alt+F5 never plays a macro. Control without Alt is not
    // tested, so Control+F5 goes on to play like F5 alone.
    if (modificadors & Qt::AltModifier) {
        if (n >= 5 && teBotoMacroFuncio(n) && (modificadors & Qt::ControlModifier))
            motor->IniciaGravacio(NomMacroFuncio(n), true, true);
        return;
    }
    if (!(modificadors & Qt::ShiftModifier)) {
        if (n >= 5 && teBotoMacroFuncio(n))
            motor->ExecutaMacro(NomMacroFuncio(n), true);
        return;
    }
    // Shift+F4 types its text only while an editing control is active.
    if (n > 8 || (n == 4 && !EsControlEdicioActiu()))
        return;
    if (const std::optional<QString> text = textProgramableUsuari(n))
        motor->ExecutaMacroText(*text);
}

void InstallaGanxoTecles()
{
    TM61MotorMacros* motor = MotorMacrosM61();
    if (!gTeclesActivades || gGanxoInstallat || !motor)
        return;
    motor->Ignora = 0;
    motor->OnTecla = GanxoTecles;
    gGanxoInstallat = true;
}

void TreuGanxoTecles()
{
    if (!gGanxoInstallat)
        return;
    // The engine may already be gone; the flag is still reset, so a later install can succeed.
    if (TM61MotorMacros* motor = MotorMacrosM61())
        motor->OnTecla = nullptr;
    gGanxoInstallat = false;
}

bool GanxoTeclesInstallat()
{
    return gGanxoInstallat;
}

void ActivaTeclesMacro()
{
    if (!M61GLOB || (M61GLOB->Indicadors & kIndAudiovisual))
        return;
    gTeclesActivades = true;
    InstallaGanxoTecles();
}

void DesactivaTeclesMacro()
{
    TreuGanxoTecles();
    gTeclesActivades = false;
    gLecturaDemanada = false;
}
