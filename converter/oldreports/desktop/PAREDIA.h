#pragma once

// TFPareDia: the base form of the old designer's property dialogs. A framed panel with a
// title over a row of buttons (help, search, start, end, OK, cancel, additional data, apply)
// and the keys of the old dialogs: Enter walks the fields (to OK after the last one, outside
// start mode), End jumps to OK, Backspace at the start of a field steps back, Esc cancels,
// "D" and "A" on OK open the additional data and apply. Closing runs the values' OnClose with
// the modal result (1 OK, 2 cancel, 4 apply): a close action caNone keeps the dialog open.
// The unit also holds MostraCalculadora.

#include "../ItemDialogRules.h"

#include <QDialog>
#include <QList>

#include <memory>

class QAbstractButton;
class QLabel;
class QWidget;
class TFitxerDLL;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoSalir;

class TFPareDia : public QDialog {
    Q_OBJECT
public:
    // Over values the caller keeps (null: the dialog keeps its own TValorsPareDia).
    explicit TFPareDia(QWidget* parPare = nullptr, TValorsPareDia* parValors = nullptr);
    ~TFPareDia() override;

    TValorsPareDia& Valors() { return *fValors; }
    const TValorsPareDia& Valors() const { return *fValors; }

    TM61Bevel* Requadre;
    QWidget* Panell;
    QLabel* Titol;
    TM61Boto2Lin* InfCompl;
    TM61Boto2Lin* AplicaCanvis;
    TM61BotoF1* M61BotoF1;
    TM61BotoF3* M61BotoF3;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BOTOFIN;
    TM61BotoAceptar* BAceptar;
    TM61BotoSalir* BCancelar;

    bool ModeInici() const { return fModeInici; }
    // The one new virtual of the dialogs: every derived one calls the inherited first.
    virtual void SetFitxerIdioma(TFitxerDLL* parFitxer);
    TFitxerDLL* FitxerIdioma() const { return fValors->FitxerIdioma; }
    // Lays the dialog out around Panell; the buttons along the bottom (a null entry is a gap;
    // an empty list: cancel, OK, a gap, F3, F1).
    void AjustaFinestra(const QList<QAbstractButton*>& parBotons);

    // The values into the controls, and the controls into the values (before OnClose).
    virtual void CarregaValors() {}
    virtual void DesaValors() {}

    // Handlers of the form (derived dialogs call the inherited ones).
    virtual void BotoINIClick();
    virtual void BOTOFINClick();
    virtual void BAceptarEnter();
    virtual void BAceptarExit();
    virtual void BAceptarClick();
    virtual void AplicaCanvisClick();
    virtual void M61BotoF3Click();
    // Backspace on OK or cancel: the last focusable field of the panel takes the focus; true
    // when the key was taken.
    virtual bool BotonsKeyDown(int parTecla);

    // Closing with a result runs OnClose first; caNone keeps the dialog open.
    void done(int parResultat) override;

protected:
    // Protected for the derived forms' own key handling.
    bool FormKeyDown(QKeyEvent* parTecla);
    bool FormKeyPress(QKeyEvent* parTecla);
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;
    // Moves the focus one field on (or back) among the dialog's focusable controls.
    void EnfocaSeguent(bool parEndavant);
    // Enter: the next field in start mode, OK otherwise.
    void AvancaEnter();
    bool fModeInici = false;
    bool fEmpassaRetro = false;

private:
    std::unique_ptr<TValorsPareDia> fValorsPropis;
    TValorsPareDia* fValors;
};

// The pop-up calculator on a fixed-point amount (value × 10000): the amount it shows on OK,
// the one it was given otherwise.
qint64 MostraCalculadora(int parDecimals, qint64 parValor);

// Sets OnMostraDialegPropietats: each values class is shown by its dialog class.
void InstallaDialegsPropietats();
void TreuDialegsPropietats();
// The dialog class that shows values of that ClasseDialeg (other units register theirs).
using TCreaDialegPropietats = std::function<TFPareDia*(TValorsPareDia& Valors, QWidget* Pare)>;
void RegistraDialegPropietats(const QByteArray& parClasse, TCreaDialegPropietats parCrea);
// Shows the dialog of the values modally (their OnClose runs on each close); answers the modal
// result; 0 when no dialog class is registered for them.
int MostraDialegPropietats(TValorsPareDia& parValors);
