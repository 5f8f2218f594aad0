#pragma once

// Opening the program's windows: MDI children through the open-or-focus rule on the caller's
// instance variable (ObreFinestraMDI), dialogs modally with their options copied back on OK
// (ObreFinestraModal), both created by CreaFinestra with an options list and an operation
// number (the window's access-right identifier).

#include "BaseWindow.h"
#include "ButtonBarWindow.h"
#include "WindowOpeningRules.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <type_traits>

class QMdiArea;

// The macro player's hooks around an opening: the first pauses a running playback, the second
// resumes it.
void PosaHooksMacroObertura(std::function<void()> parPausa, std::function<void()> parRepren);

namespace WindowOpeningDetail {
// Pending messages, unless a macro is being played back.
void ProcessaMissatgesSiNoMacro();
void PausaMacro();
void ReprenMacro();
// Puts a new window in the main window's MDI area (as a top-level window without one), shows
// and focuses it, maximised when the active MDI child is.
void MostraNovaFinestraMDI(QWidget* parFinestra);
// Brings an open window to the front.
void MostraFinestraOberta(QWidget* parFinestra);
// Hands a new MDI child its calling control (the edit, question or grid site it stands in)
// and the main window's forced code.
void AplicaCridador(QWidget* parFinestra, QObject* parCridador);
// Empties the main window's CodiForcarPerEnllacF2.
void BuidaCodiForcat();
// What CreaFinestra does after constructing: translate, place, shortcut, clear variables.
void PreparaFinestraCreada(QWidget* parFinestra);
// The hidden Ctrl+Alt+Z that shows text numbers instead of texts.
void AfegeixDrecera(QWidget* parFinestra);
// A window without a help context of its own takes that of the menu item that opens it.
void PosaContextAjudaComanda(QWidget* parFinestra);

template <typename T>
T* Construeix(int parOperacio, const tM72Opcions& parOpcions)
{
    if constexpr (std::is_base_of_v<TM72FinestraF, T>)
        return new T(nullptr, parOperacio, parOpcions);
    else
        return new T(nullptr);
}
}  // namespace WindowOpeningDetail

// Shows the window in parVariable, or creates one of class T, stores it there at once and
// shows it. A constructor that raises leaves the variable none; the opening flag of the global
// object is cleared on every path. parCridador is the calling control (may be none): a new
// record window shows its code, or the code the main window's CodiForcarPerEnllacF2 forces,
// which every opening empties.
template <typename T>
void ObreFinestraMDI(QPointer<T>& parVariable, int parOperacio, const tM72Opcions& parOpcions,
                     QObject* parCridador = nullptr)
{
    using namespace WindowOpeningDetail;
    tM72SemaforObrintFinestra semafor;
    // The forced code serves this opening only, also when it fails.
    struct tBuidaCodi {
        ~tBuidaCodi() { BuidaCodiForcat(); }
    } buidaCodi;
    ProcessaMissatgesSiNoMacro();
    PausaMacro();
    AnullaPuntersRegistrats();
    if (parVariable) {
        MostraFinestraOberta(parVariable);
    } else {
        try {
            parVariable = Construeix<T>(parOperacio, parOpcions);
        } catch (...) {
            parVariable = nullptr;
            throw;
        }
        MostraNovaFinestraMDI(parVariable);
        AfegeixDrecera(parVariable);
        PosaContextAjudaComanda(parVariable);
        ProcessaMissatgesSiNoMacro();
        if (parVariable)
            AplicaCridador(parVariable, parCridador);
    }
    ReprenMacro();
}

template <typename T>
void ObreFinestraMDISimple(QPointer<T>& parVariable, int parOperacio)
{
    ObreFinestraMDI(parVariable, parOperacio, tM72Opcions{}, nullptr);
}
template <typename T>
void ObreFinestraMDIOpcions(QPointer<T>& parVariable, int parOperacio, const tM72Opcions& parOpcions)
{
    ObreFinestraMDI(parVariable, parOperacio, parOpcions, nullptr);
}
template <typename T>
void ObreFinestraMDIDesDe(QPointer<T>& parVariable, int parOperacio, QObject* parCridador)
{
    ObreFinestraMDI(parVariable, parOperacio, tM72Opcions{}, parCridador);
}

// Creates, translates, sizes and places a window; the caller owns it.
template <typename T>
T* CreaFinestra(int parOperacio, const tM72Opcions& parOpcions)
{
    T* finestra = WindowOpeningDetail::Construeix<T>(parOperacio, parOpcions);
    WindowOpeningDetail::PreparaFinestraCreada(finestra);
    return finestra;
}

// Shows a window modally; on OK or Yes the caller's options become the window's.
template <typename T>
int ObreFinestraModal(int parOperacio, tM72Opcions& parOpcions)
{
    std::unique_ptr<T> finestra(CreaFinestra<T>(parOperacio, parOpcions));
    const int resultat = finestra->exec();
    if constexpr (std::is_base_of_v<TM72FinestraF, T>)
        if (resultat == mr::Ok || resultat == mr::Yes)
            parOpcions = finestra->Opcions;
    return resultat;
}
template <typename T>
int ObreFinestraModalSimple(int parOperacio)
{
    tM72Opcions opcions;
    return ObreFinestraModal<T>(parOperacio, opcions);
}

// The field a window chose for itself (its focus), else its first field in tab order; the
// window itself when it has none.
QWidget* CampInicialFinestra(QWidget* parFinestra);
// Asks every MDI child to close, the last first.
void TancaTotesFinestresMDI();
// The first MDI child whose object name is exactly parNom; none for an empty name.
QWidget* BuscaFinestraMDIPerNom(const QString& parNom);
// The main window's MDI area; none without one.
QMdiArea* AreaMDI();
