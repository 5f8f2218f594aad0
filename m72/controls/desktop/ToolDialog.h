#pragma once

// TM72TRAREspecialF: the base of the framework's tool dialogs (search, global change, backup,
// company selection...): a sunken frame, a title, 520 pixels wide, and a button bar that shows
// F1 to F4, INS, SUP, INI, FIN, INT and ESC. Escape (the ESC button) closes with cancel;
// Backspace on the accept button goes back to the previous control.

#include "ButtonBarWindow.h"
#include "PassiveControls.h"
#include "ToolDialogLogic.h"

class TM72TRAREspecialF : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    TM72TRAREspecialF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Bevel* Requadre;
    tM72Label* Titol;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
};
