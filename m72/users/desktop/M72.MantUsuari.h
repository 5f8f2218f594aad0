#pragma once

// TM72MantUsuariMFF: the users window. A record window over USUARIOS of the common database:
// code, name, password and the mail accounts of each user. The supervisor mark is shown by the
// buttons only (a supervisor cannot be deleted); a user made with another as model takes its
// terminal settings but not its identity, password or mail accounts.

#include "M72.Finestres.MantenimentR.h"

#include <QPointer>

class QGroupBox;
class tM72NUSMFF_B;

class TM72MantUsuariMFF : public TM72MANTRF {
    Q_OBJECT
public:
    TM72MantUsuariMFF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Edit* Clave;
    QGroupBox* MarcCorreu;
    tM72Edit* EditU_E_MAIL;
    tM72Edit* EditU_SMTP_S;
    tM72Edit* EditU_SMTP_U;
    tM72Edit* EditU_SMTP_C;
    tM72Edit* EditU_POP3_S;
    tM72Edit* EditU_POP3_U;
    tM72Edit* EditU_POP3_C;
    tM72Edit* EditDiscEmp;
    tM72Edit* EditDiscDUP;

    // Also brings a changed name of the logged-in user to the main window's header.
    int GravaSiCal(bool parPreguntar, bool parForzarGravacio) override;
    void CarregaIdioma() override;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;

private:
    tM72NUSMFF_B* Logica() const;
    tM72Edit* CreaEdit(QWidget* parPare, const QString& parCamp, int parLongitud, bool parClau);
};

extern QPointer<TM72MantUsuariMFF> M72MantUsuariMFF;
