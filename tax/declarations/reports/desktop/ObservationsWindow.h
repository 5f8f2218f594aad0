#pragma once

// TTXDeclaracionsObs: the modal window in which the observations of a return are read and
// edited when the return window has no room for them. Opened with the options of its logic
// half and the caller's access-right number; on OK "observacion" holds the text.

#include "ButtonBarWindow.h"
#include "ObservationsLogic.h"

class tM72Label;
class tM72Memo;

class TTXDeclaracionsObs : public TM72FinestraAmbBotonsF {
    Q_OBJECT
public:
    TTXDeclaracionsObs(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Label* Titol;
    tM72Memo* Memo;

    void BotoINTClick();
    void BotoESCClick();
    void BotoFINClick();
    void BotoINIClick();
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    bool MemoActiu() const { return fMemoActiu; }

protected:
    // The user's level for the window's operation.
    virtual tM72Acces Acces() const { return DonaAccesFinestra(); }
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tTXDeclaracionsObs_B fLogica;
    bool fMemoActiu = true;
};
