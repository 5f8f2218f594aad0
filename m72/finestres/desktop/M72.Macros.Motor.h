#pragma once

// The macro recorder and player inside the program, and the framework's key hook. There are no
// system-wide hooks here: an application event filter records the program's own key and mouse
// events in the stored form (Windows virtual key + 256 × PC scan code of the Spanish layout),
// and the player sends synthetic events to the program's widgets, turning keys back into text
// through that layout (dead keys compose). The same filter reacts to the macro keys (Ctrl+Alt+F5
// to F12 record a tile macro, F5 to F12 play it, Shift+F2 to F8 type programmed keys), Print
// Screen, Shift+F1 and hides the help hint. Keys typed into password fields are never recorded.

#include "KeyLocks.h"
#include "M72.Macros.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QKeyEvent;
class QTimer;
class QWidget;

// A player's keyboard: the Shift, Control and Alt its events hold down, and the accent a dead key
// left waiting (1 grave, 2 acute, 3 diaeresis, 4 circumflex; 0 none).
struct tM72TeclatReproductor {
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
    int Accent = 0;
};
// What a stored key gives the program when a player sends it, on the Spanish layout, after it has
// moved the player's keyboard. Control and Alt held together are AltGr. A dead key ("`" and "^"
// on 186, "´" and "¨" on 222, without AltGr) leaves its accent waiting for the next printable
// character and gives nothing, as does a key the program has none for. The pad's keys type their
// own character and travel as the pad's.
struct tM72TeclaReproduida {
    int Tecla = 0;
    QString Text;
    Qt::KeyboardModifiers Modificadors;
};
std::optional<tM72TeclaReproduida> TeclaReproduida(int parVirtualKey, bool parPremuda, tM72TeclatReproductor& parTeclat);

class tM72MotorMacros : public QObject {
public:
    // The program's one engine (made on first use, owned by the application).
    static tM72MotorMacros& Instancia();

    // The common connection that holds MACROS and USUARIOS; none: the main context's.
    std::function<DbConnection*()> Connexio;
    // Print Screen and Shift+F1 windows (the program installs them).
    std::function<void()> OnImprimirPantalla;
    std::function<void()> OnInfoTeclesProgramables;
    // Whether the main window's tile Fn is set as programmed keys (tag 1045).
    std::function<bool(int parN)> TileProgramable;
    // The user code whose tile macros and programmed keys are meant.
    std::function<QString()> Usuari;
    // Called at every state change (the menu item 1040's enabling, an icon...).
    std::function<void()> OnCanviEstat;

    void IniciaGravacioMacro(tM72TipusMacro parTipus, const QString& parUsuari, const QString& parNom);
    void ReprodueixMacroBD(tM72TipusMacro parTipus, const QString& parUsuari, const QString& parNom);
    void ExecutaMacroText(const QString& parText);
    void AturaMacroActiva();
    void PausaMacroPerObertura();
    void ReprenMacroDespresObertura();
    // The window macros still to play after the current one, in order.
    QStringList MacrosPendents;

    bool Pausat() const { return fPausat; }
    tM72TipusMacro TipusGravant() const { return fTipus; }
    QString NomGravant() const { return fNom; }
    // The events the last recording stored (for tests and the display form).
    const tM72EventsMacro& UltimaGravacio() const { return fUltimaGravacio; }
    // Installs the filter on the application (start-up).
    void ActivaHookTeclat();

    // Whether the focused widget is a text control of the framework (typed edits, in-place
    // edits, combos, memos, check boxes, radio groups).
    static bool EsControlText(const QWidget* parControl);
    // The stored key of a program key event; none for keys the layout cannot place.
    static std::optional<tM72TeclaMacro> TeclaDeEvent(const QKeyEvent& parEvent);

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tM72MotorMacros();
    DbConnection* connexio() const;
    void posaEstat(int parEstat);
    void aturaGravacio();
    void aturaReproduccio();
    void iniciaReproduccio();
    void pas();
    void enviaTecla(const tM72EventMacro& parEvent);
    void seguentPendent();
    void teclaHook(QKeyEvent* parEvent, bool parPremuda);
    void grava(quint32 parMissatge, const tM72TeclaMacro& parTecla, Qt::KeyboardModifiers parModificadors);

    bool fPausat = false;
    tM72TipusMacro fTipus = tm_MacroFinestra;
    QString fUsuari;
    QString fNom;
    QElapsedTimer fInici;
    std::unique_ptr<tM72GravadorMacro> fGravador;
    tM72EventsMacro fUltimaGravacio;
    tM72EventsMacro fLlista;
    qsizetype fPosicio = 0;
    QTimer* fTimer = nullptr;
    bool fPasProgramat = false;
    bool fSincron = false;
    int fSaltaFuncio = 0;
    bool fGuardaImpPant = false;
    bool fGuardaInfo = false;
    bool fInstal_lat = false;
    bool fEnviant = false;
    // A key travels from the focused control up to its window: it is handled once.
    struct tIdentitatTecla {
        const QEvent* Event = nullptr;
        int Tipus = 0;
        int Tecla = 0;
        quint64 Moment = 0;
        bool operator==(const tIdentitatTecla&) const = default;
    };
    tIdentitatTecla fUltimaTecla;
    // The player's keyboard state.
    tM72TeclatReproductor fTeclat;
    // The lock keys as a recording or playback found them, switched off while it runs (where
    // the display server lets them be read and set).
    void desaIApagaBloqueigs();
    void restauraBloqueigs();
    std::optional<keylocks::tEstatBloqueigs> fBloqueigsDesats;
};
