#pragma once

// TM72FinestraAmbBotonsF: the window with the standard button bar along its bottom edge (a
// configuration button, four two-line buttons, F1 to F4, previous and next, INS, SUP, INI,
// FIN, INT and ESC). Every MDI child, tool dialog and process window derives from it. A window
// states what its buttons and up to 27 controls of its own show by filling the 44 change
// records (fPreparaSetPosicio) that RefrescaBotonsSegonsPosicio then applies.

#include "BaseWindow.h"
#include "ButtonBarRules.h"
#include "Buttons.h"

#include <QList>

#include <functional>

// One programmed command that has an icon on the main window's buttons.
struct tM72DefinicioIconaBoto {
    int NumComanda = 0;
    int NumIcona = 0;
};
// The main window's icon definitions of its programmed commands; it installs the hook.
using tM72ObteDefinicionsIconesBotons = std::function<QList<tM72DefinicioIconaBoto>()>;
void PosaOnObteDefinicionsIconesBotonsPrograma(tM72ObteDefinicionsIconesBotons parHook);

// Shows the programmed command parNumComanda on a speed button: its icon "BOTONnn", the text
// parNumText as tag and hint, and the command as TagNumEnllac; without an icon for the command,
// the standard F2 picture and no tag. Nothing until the main window installed its definitions.
// A missing icon picture raises EM72Error.
void AssignaEnllacBoto(tM72SpeedButton* parBoto, int parNumComanda, int parNumText);

class TM72FinestraAmbBotonsF : public TM72FinestraF {
    Q_OBJECT
public:
    TM72FinestraAmbBotonsF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72SpeedButton* BotoConfig;
    tM72Boto2Lin* Boto2LinA;
    tM72Boto2Lin* Boto2LinB;
    tM72Boto2Lin* Boto2LinC;
    tM72Boto2Lin* Boto2LinD;
    tM72SpeedButton* BotoF1;
    tM72SpeedButton* BotoF2;
    tM72SpeedButton* BotoF3;
    tM72SpeedButton* BotoF4;
    tM72SpeedButton* BotoANTERIOR;
    tM72SpeedButton* BotoSEGUENT;
    tM72SpeedButton* BotoINS;
    tM72SpeedButton* BotoSUP;
    tM72SpeedButton* BotoINI;
    tM72SpeedButton* BotoFIN;
    tM72SpeedButton* BotoESC;
    tM72Button* BotoINT;

    // The standard button of a record index tBotoConfig..tBotoESC; none for others.
    QWidget* BotoEstandard(tControlsAModificar parControl) const;

    // Fills the records and applies them.
    void RefrescaBotonsSegonsPosicio();
    // Applies one record to one control (a button, a page of a tab control, an edit...).
    static void fExecuta1PropietatSetPosicio(QWidget* parControl, const tModificacions& parModificacions);

protected:
    // Fills the records for the current state: the base gives every record its defaults.
    virtual void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons);
    // Applies the records: the base applies records 27 to 43 to the standard buttons.
    virtual void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacionsAFerABotons);
    // Translates the window, then lays the bar out once.
    void FormCreate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ColocaBarra();
    QSize fMidaAnterior;
};
