#pragma once

// tM72NUSMFF_B: the logic half of the users window over USUARIOS of the common database, and
// the initial values of a user row by group of settings, which the terminal window uses too.
// A supervisor's row is never deleted, and the supervisor mark is never written from here.

#include "M72.Finestres.MantenimentR_B.h"

#include <QHash>
#include <QVariant>

// The groups of a user's settings.
enum TipusPestanyes { etpMant = 0, etpImpressio = 1, etpTPV = 2, etpTotesNoEdGlo = 3 };

// Writes the initial values of one group into the current record (in insert or edit state).
void PosaValorsInicialsUsuari(tM72Taula& parTaula, TipusPestanyes parTipus);

// A code, or a hidden user field, exactly "~" is refused.
bool ValorUsuariAcceptat(const QString& parValor);

// Columns that a user made from another keeps as its own (identity, password, mail accounts,
// supervisor mark); every other column takes the model's value.
bool CampPropiUsuari(const QString& parCamp);

class tM72NUSMFF_B : public TM72MANTRF_B {
    Q_OBJECT
public:
    using TM72MANTRF_B::TM72MANTRF_B;

    void ObraTaules() override;
    // New user: initial values of every group, then the controls. By reference the new row takes
    // the model's (the current record's) settings but none of its identity, password or mail
    // accounts. The new code's stored main-window placement is dropped. A failed insert leaves
    // the table on the record it showed.
    bool Alta(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
              QString& parCampError) override;
    // False, deleting nothing, for a supervisor.
    bool Esborra() override;
    // After the save the logged-in user's cached row is reloaded when the row is his.
    bool Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError) override;

    bool EsSupervisorActual() const;
    QHash<QString, QVariant> ValorsRegistreActual() const;

protected:
    // The user row cache of the logged-in user, when parCodi is his.
    void RecarregaUsuariSiCal(const QString& parCodi);
    void ObreUSUARIOS();
};
