#pragma once

// The logic half of the global change: one column of every row that meets the grid's
// condition and the user's is set to an SQL expression, after a test of the expression and
// a count of the rows. The expressions are the supervisor's own SQL by design; the change
// is refused outright to anyone else and to fields not open to global editing.

#include "M72.Defs.Tipus.h"

#include <QString>
#include <QVariantList>

class DbConnection;
class tM72DadesDeThread;

class TM72CanviGlobal_B {
public:
    enum tResultat {
        crNoPermes,     // not a supervisor, or the field is not fully editable
        crRes,          // both expressions blank: nothing to do
        crValorErroni,  // 855
        crCondicioErronia,  // 854
        crCapFila,      // 857
        crConfirmar     // 856 with Compta rows
    };

    // parContext: none is the main thread's. parValorsFiltre are the values of the "?" marks of
    // the grid's filter, in order; they are bound to the count and the update.
    TM72CanviGlobal_B(const QString& parTaula, const QString& parCamp, const QString& parFiltre,
                      tM72DadesDeThread* parContext = nullptr, const QVariantList& parValorsFiltre = {});

    // Supervisor and a d_Total field of a defined table.
    bool Permes() const;
    // Tests the value, builds the condition and counts the rows; the update waits for Executa.
    tResultat Prepara(const QString& parValor, const QString& parCondicions);
    int Compta() const { return fCompta; }
    const QString& SentenciaUpdate() const { return fUpdate; }
    // The prepared update, checked again; false when it failed or was not allowed.
    bool Executa();

private:
    DbConnection* Connexio() const;
    tM72DadesDeThread* Context() const;

    QString fTaula;
    QString fCamp;
    QString fFiltre;
    tM72DadesDeThread* fContext;
    int fNumTaula = -1;
    int fCompta = 0;
    QString fUpdate;
    tM72Opcions fParametres;
};
