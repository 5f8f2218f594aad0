#pragma once

// The old keyboard macro engine inside the converter: one recording or one playback at a time
// for the whole program. It records the program's own key and mouse events (an application
// event filter; nothing typed into a password field) in the old stored form, through the
// current recorder's rules (a hot-key start skips the releases of its Control and Alt,
// Control+Alt+F5 to F12 released stops, Pause in an editing control pauses), and writes the
// ".MCR" file at the stop. Playback sends synthetic events to the program's widgets from a 1 ms
// timer, collapsing runs of mouse moves and sending printable keys in batches; a text macro is
// typed at once. The lock keys are left as the user has them. The same filter hands the keys
// to the function-key hook (M61MACRO.Tecles) after the recorder has seen them. A Pause key in an
// editing control pauses a recording or a playback until that control loses the focus.

#include "M61MACRO.h"
#include "M72.Macros.Motor.h"

#include <QObject>
#include <QPointer>
#include <QElapsedTimer>
#include <QStringList>

#include <functional>
#include <memory>

class QKeyEvent;
class QSystemTrayIcon;
class QTimer;
class tM72GravadorMacro;

class TM61MotorMacros : public QObject {
    Q_OBJECT
public:
    explicit TM61MotorMacros(QObject* parPare = nullptr);
    ~TM61MotorMacros() override;

    // The engine's state, shared with the framework (the data-entry controls, the old main
    // window and the access table read it).
    bool Gravant() const { return fGravant; }
    bool Reproduint() const { return fReproduint; }
    bool Pausat() const { return fPausat; }
    bool Suspes() const { return fSuspes; }
    // Set by the old main window: a submenu opened with the mouse makes playback wait 30 ticks;
    // while it is deactivated nothing is recorded.
    bool PeticioEspera = false;
    bool PeticioNoGravar = false;
    // Function-key events the function-key hook must still ignore.
    int Ignora = 0;
    // Macro files still to play after the current one, in order (the old macros window fills it).
    QStringList MacrosPendents;

    void IniciaGravacio(const QString& parNom, bool parPerTeclaRapida, bool parServidor);
    // Stops the recording and writes its file; a failed write is told to the user.
    void AturaGravacio();
    void AturaReproduccio();
    void AturaMacros();
    // Loads a file for playback; nothing while a recording or a playback runs. Raises EM72Error
    // on a read error after the file opened.
    void CarregaMacro(const QString& parNom, bool parServidor);
    void IniciaReproduccio();
    // Loads and plays a file; a file that opened but cannot be read is told and nothing plays.
    void ExecutaMacro(const QString& parNom, bool parServidor);
    // Types the text at once; nothing while a recording or a playback runs, or when the text has
    // more events than a macro holds.
    void ExecutaMacroText(const QString& parText);
    void PausaMacro();
    void ReprenMacro();
    void SuspenMacro();
    void ReprenMacroSuspesa();
    void ExecutaSeguentMacro();
    void InstallaReproduccio();
    void TreuReproduccio();
    // The player's Shift, Control and Alt released (the lock keys are not touched).
    void PreparaTeclat(bool parRestaura);
    // One playback step (the timer's tick).
    void ReprodueixPas();
    // The macro commands of the main window's menus enabled by their access, and the tray icon.
    void ActualitzaIconaMacros();
    void ActualitzaMenuMacros();
    // The tray icon's tip: text 1110 (recording) or 1111 (playing), a blank and the program's
    // name, at most 127 characters; empty while idle.
    QString TextIconaMacros() const { return fTextIcona; }
    // The events of the recording that runs (for the display of a running macro).
    const EsdevenimentsMacro& EsdevenimentsGravats() const { return fGravats; }
    // The loaded events still to play, and the next one's index.
    const EsdevenimentsMacro& EsdevenimentsCarregats() const { return fCarregats; }
    qsizetype Index() const { return fIndex; }

    // Keys after the recorder: the function-key hook (set while it is installed).
    std::function<void(QKeyEvent* Tecla, bool Premuda)> OnTecla;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void gravaTecla(QKeyEvent* parTecla, bool parPremuda);
    void gravaRatoli(QEvent* event, QWidget* parWidget);
    void desa(const EsdevenimentMacro& parEsdeveniment);
    void comprovaPausaGravacio();
    void enviaRatoli(const EsdevenimentMacro& parEsdeveniment);
    void enviaRoda(const EsdevenimentMacro& parEsdeveniment);
    void enviaTecla(const EsdevenimentMacro& parEsdeveniment);
    void enviaMoviments(const EsdevenimentMacro& parPrimer);
    quint32 tempsDesInici() const;

    bool fGravant = false;
    bool fReproduint = false;
    bool fPausat = false;
    bool fSuspes = false;
    bool fModeText = false;
    int fRetard = 0;
    QString fFitxer;
    bool fServidor = false;
    std::unique_ptr<tM72GravadorMacro> fGravador;
    EsdevenimentsMacro fGravats;
    EsdevenimentsMacro fCarregats;
    qsizetype fIndex = 0;
    QElapsedTimer fInici;
    QTimer* fTimer = nullptr;
    QSystemTrayIcon* fIcona = nullptr;
    QString fTextIcona;
    bool fEnviant = false;
    // The editing control a Pause key paused in: leaving it (or its end) resumes.
    QPointer<QWidget> fControlPausat;
    // A key travels from the focused control up to its window: it is seen once.
    const QEvent* fUltimaTecla = nullptr;
    int fUltimTipus = 0;
    int fUltimaClau = 0;
    quint64 fUltimMoment = 0;
    const QEvent* fUltimRatoli = nullptr;
    int fUltimTipusRatoli = 0;
    quint64 fUltimMomentRatoli = 0;
    // The player's keyboard.
    tM72TeclatReproductor fTeclat;
};

// The program's engine between InstallaMacrosAntics and TreuMacrosAntics; null outside.
TM61MotorMacros* MotorMacrosM61();
void PosaMotorMacrosM61(TM61MotorMacros* parMotor);

// The engine's routines as the old framework calls them; they do nothing without an engine.
void IniciaGravacio(const QString& parNom, bool parPerTeclaRapida, bool parServidor);
void AturaGravacio();
void AturaReproduccio();
void AturaMacros();
void ExecutaMacro(const QString& parNom, bool parServidor);
void ExecutaMacroText(const QString& parText);
void PausaMacro();
void ReprenMacro();
void SuspenMacro();
void ReprenMacroSuspesa();
void ExecutaSeguentMacro();
bool MacroGravant();
bool MacroReproduint();
