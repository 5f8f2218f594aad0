#pragma once

// tW23CorrectorOrtografic: the old framework's one spell-checking service (unit M61SPEL). It
// keeps the edit controls that take part in spell checking (the memos and rich-text editors
// register and unregister themselves through messages 1896 and 1895 to the old main window),
// switches checking while typing on and off (1894), checks the focused control on request
// (1894 with -3, Ctrl+O) in the spelling dialog TM61SPELVF, opens the configuration window
// TM61SPELCF, and keeps each user's configuration and user dictionaries in the installation's
// files (M61SPEL.Regles.h). The engine is the program's hunspell checker, built on first need.

#include "M61SPEL.Regles.h"
#include "SpellingControls.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;
class TM61SPELVF;

class tW23CorrectorOrtografic : public QObject {
    Q_OBJECT
public:
    explicit tW23CorrectorOrtografic(QObject* parOwner);
    ~tW23CorrectorOrtografic() override;

    // The engine; none until first needed and after AlliberaMotor.
    tM72MotorOrtografic* Motor() const { return fMotor.get(); }
    bool CorreccioViva = false;
    int AmpladaDialeg = 457;
    int AlcadaDialeg = 340;
    // The configuration the engine works with (read from the user's file, saved after the
    // configuration window's OK).
    tM61ConfiguracioSpel Configuracio;

    // Nothing when the control is in either list already; parSempre: checked while typing
    // whatever CorreccioViva says.
    void RegistraControl(QWidget* parControl, bool parSempre);
    void DesregistraControl(QWidget* parControl);
    void PosaCorreccioViva(bool parActiva);
    bool DonaCorreccioViva() const { return CorreccioViva; }
    // The focused control checked now in the spelling dialog (when it is a registered one).
    void CorregeixControlActiu();
    // Saves the active user dictionary (when it changed); a file that cannot be written is named
    // to the user.
    void GravaDiccionariUsuari();
    // Drops the engine; the next request builds it again from the user's file.
    void AlliberaMotor();
    // The first main dictionary's title, empty without one.
    QString DonaNomDiccionariPrincipal() const;
    // The user's configuration file, on this system.
    QString DonaNomConfiguracio() const;
    // The user dictionary file of a language, on this system.
    QString DonaNomDiccionariUsuari(int parIdioma) const;
    // The dictionary folder on this system that holds the main dictionaries in use.
    QString DonaCarpetaDiccionaris() const;

    // The registered controls (checked while typing when CorreccioViva is on) and those
    // always checked.
    QList<QWidget*> Controls() const;
    QList<QWidget*> ControlsSempreVius() const;

    // The engine's events.
    bool InicialitzaMotor();
    void CarregaConfiguracio();
    // False when the user's configuration file cannot be written.
    bool GravaConfiguracio();
    // Opens the configuration window; after OK the configuration is saved (a file that cannot be
    // written is named to the user) and applied.
    int MostraConfiguracio();
    // The engine's string of an id (the table of the old engine's strings), empty for others.
    enum tTexteMotor { tmTitol, tmFinal, tmFinalSeleccio, tmMenuSenseSuggeriments, tmMenuIgnora, tmMenuIgnoraTotes,
                       tmMenuAfegeix, tmMenuCanviaTotes, tmMenuAutoCorreccio, tmMenuOrtografia };
    QString DonaTexteMotor(tTexteMotor parTexte) const;
    void MostraMissatgeFinal();
    // The spelling dialog of a check, owned by parOwner.
    TM61SPELVF* CreaDialegCorreccio(QWidget* parOwner);

    // The configuration applied to the engine (main dictionaries, folder, options, quotes) and
    // its user dictionary dropped to be made again for the active one.
    void AplicaConfiguracio();
    // The live marks of every registered control drawn again.
    void RefrescaMarques();

private:
    void PosaMarques(QWidget* parControl);
    void TreuMarques(QWidget* parControl);
    bool DiccionarisInstallats() const;
    QString CarpetaPrograma() const;

    tM72ControlsOrtografics fControls;
    std::unique_ptr<tM72MotorOrtografic> fMotor;
};

// The service: created on first use, owned by the old main window (the application when there
// is none yet).
tW23CorrectorOrtografic* DonaCorrector();
// The service when it exists (no creation).
tW23CorrectorOrtografic* CorrectorExistent();
// The main window's spelling messages: 1894 (wParam 0, 1, -1, -3; the result 1 when checking
// while typing is on), 1895 unregisters, 1896 registers the control of wParam.
bool TractaMissatgeCorrector(int parNumero, qintptr parParametre, qintptr& parResultat);
