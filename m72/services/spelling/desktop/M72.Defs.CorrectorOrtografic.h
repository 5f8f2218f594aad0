#pragma once

// TM72CorrectorOrtografic: the program's one spell-checking service. It decides which main
// dictionary is used (the user's interface language, "M72SPEL1.ADM" in NORDIX7), which
// controls are checked while typing (the framework's RTF editors, memos and typed edits that
// register through messages 1896/1895 to the main window), keeps each user's configuration and
// user dictionaries in CONFIG, and runs the check dialog on the focused control (1894 -3,
// Ctrl+O, a memo's F2). The checker itself is built on first need and dropped by
// CalGuardarConfiguracio.

#include "SpellingControls.h"
#include "SpellingEngine.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class TM72MainF;

class TM72CorrectorOrtografic : public QObject {
    Q_OBJECT
public:
    explicit TM72CorrectorOrtografic(QObject* parOwner);
    ~TM72CorrectorOrtografic() override;

    // Nothing when the control is already in either list; parSempreActiu: checked while typing
    // even with live spelling off.
    void AfegeixControl(QWidget* parControl, bool parSempreActiu);
    void TreuControl(QWidget* parControl);
    bool LiveSpellingActiu() const { return FActiu; }
    void PosaLiveSpellingActiu(bool parActiu);
    // Checks the focused control with the dialog when it is a registered one.
    void IniciaCorreccio();
    // Saves the active user dictionary when it was modified.
    void GravaDiccionariUsuariActiu();
    // Drops the checker: the next use builds it again from the stored configuration.
    void CalGuardarConfiguracio();
    // The first main dictionary's title; empty without a checker or a main dictionary.
    QString NomIdiomaActiu();
    // The message 1894 command (0 off, 1 on, -1 toggle, -3 check now; others only ask): 1 when
    // live spelling is on afterwards, else 0.
    int ExecutaComanda(qintptr parComanda);

    // The checker; none until built and after CalGuardarConfiguracio.
    tM72MotorOrtografic* FAddictSpell() const { return fMotor.get(); }
    // The checker as a dialog needs it; none when the dictionaries are not installed.
    tM72MotorOrtografic* DonaMotor();
    // The user's configuration stored again from the checker (after the configuration dialog's OK).
    void GravaConfiguracio();
    // A user dictionary of a language whose load and save go to the user's rows.
    std::unique_ptr<tM72DiccionariUsuari> NouDiccionari(int parNumIdioma) const;

    QList<QWidget*> ControlsRegistrats() const;
    QList<QWidget*> ControlsSempreActius() const;
    // The controls whose text is marked while typing now.
    QList<QWidget*> ControlsAmbMarques() const;

    // The live marks of every registered control drawn again (the words or options changed).
    void RefrescaMarques();

    int WidthFinestraCorrector = 457;
    int HeightFinestraCorrector = 340;

private:
    bool ConstrueixMotor();
    void RegistraViu(QWidget* parControl);
    void DesregistraViu(QWidget* parControl);
    void PosaViuMotor(bool parActiu);

    bool FActiu = false;
    tM72ControlsOrtografics fControls;
    std::unique_ptr<tM72MotorOrtografic> fMotor;
};

// The service, created on first call and owned by the main window that InstallaCorrectorOrtografic
// was given; none before that.
TM72CorrectorOrtografic* DonaCorrectorOrtografic();
// The main window's spelling messages (1894 answered, 1895 and 1896 taken and passed on) and
// the user dictionary saved when the window closes.
void InstallaCorrectorOrtografic(TM72MainF& parPrincipal);
