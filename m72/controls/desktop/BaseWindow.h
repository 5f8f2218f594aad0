#pragma once

// TM72FinestraF, the base of every window of the program (main window, MDI children,
// dialogs, the message box). It keeps the options and the operation number the window was
// opened with, answers the three access-right questions for that operation, translates itself
// (and again on message 1527), routes function keys to the buttons of its button bar, passes
// navigation keys and the mouse wheel to its main grid while the grid has no focus, moves the
// focus with Tab in its own order and shows context help.
//
// The window sees every key before the focused control does: one application-wide event
// filter hands each key to the nearest TM72FinestraF of the receiver.

#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Tipus.h"
#include "WindowRights.h"

#include <QDialog>
#include <QIcon>

#include <functional>

class tM72GridAbstracte;

// The icon of the main-menu item of an operation; the main window installs it.
using tM72DonaIconaOperacio = std::function<QIcon(int parOperacio)>;
void PosaOnDonaIconaOperacio(tM72DonaIconaOperacio parHook);

class TM72FinestraF : public QDialog, public tM72DretsFinestra {
    Q_OBJECT
public:
    TM72FinestraF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72FinestraF() override;

    // A copy of the options the window was opened with; a window may add answers for its caller.
    tM72Opcions Opcions;
    // The operation number: the window's access-right identifier.
    const int TagDretAccesFinestra;

    // The first visible grid, in component order, that takes the button bar's keys; none when
    // there is none.
    virtual tM72GridAbstracte* DonaReixaPrincipal() const;
    // Translates the window through the global object's language texts.
    virtual void CarregaIdioma();
    bool TeDretModificar() const override;
    bool TeDretAlta() const override;
    bool TeDretLectura() const;
    // The current profile's level for TagDretAccesFinestra (AcTotal without a rights registry).
    tM72Acces DonaAccesFinestra() const;

    // The key handling of the form, before the focused control; parTecla is a virtual-key code.
    // True when the key was consumed.
    virtual bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors);
    // The wheel, before the control under the mouse; true when handled.
    virtual bool FormMouseWheel(int parDelta, Qt::KeyboardModifiers parModificadors);
    // Context help for a control of the window (the window itself when none).
    void MostraAjudaContext(QWidget* parControl);

protected:
    // Runs once, before the window is first shown: translates it.
    virtual void FormCreate();
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class tDecisioBoto { Cap, Consumida, DeixadaAlControl };
    tDecisioBoto ProcessaBotons(int parTecla, Qt::KeyboardModifiers parModificadors);
    bool ProcessaNavegacio(int parTecla, Qt::KeyboardModifiers parModificadors);
    void ProcessaTab(bool parEnrere);

    bool fCreat = false;
};

// The help context that a hint gives ("+h=105", or "+h=+5" added to parContextFinestra); the
// control's own context (parContextControl) when the hint names none or not a number.
int ContextAjudaDeHint(const QString& parHint, int parContextFinestra, int parContextControl);
