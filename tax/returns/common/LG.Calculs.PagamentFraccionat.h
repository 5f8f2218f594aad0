#pragma once

// Balances of ranges of accounts in the accounting product's company database: the debit
// and credit of a span of months, with the opening entry, the previous year's and the
// opening balance, the twelve monthly balances on request and the title of the accounts'
// group. One query per call, on the context's company connection (the accounting database
// of the exercise) or on its previous-year connection.

#include "Money.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

class tM72DadesDeThread;

// Title of a result that no row has touched (the character of code 1).
inline const QString cTitolSenseFiles = QString(QChar(1));

struct tResultatCalculaSubcomptes {
    Money SaldoDMes;  // debit of the months asked for
    Money SaldoHMes;  // credit of the months asked for
    Money SaldoDAcu;  // the same plus the opening-entry debit
    Money SaldoHAcu;  // the same plus the opening-entry credit
    Money SaldoPre;   // always 0
    Money SaldoAnt;   // previous year's debit minus credit
    Money SaldoIni;   // opening-entry debit minus credit
    std::array<Money, 12> SaldoMes{};  // debit minus credit of each month, filled on request
    QString Titol = cTitolSenseFiles;
};

// Account prefixes (account, group or subaccount numbers); the list ends at its first 0.
using tLlistaComptes = std::vector<qint64>;

// The first and last subaccount numbers (eight digits) of an account, group or subaccount number.
std::pair<qint64, qint64> RangSubcomptes(qint64 parCompte);
// The first of the two texts when the flag is set, else the second.
QString TriaTexte(bool parCondicio, const QString& parSiCert, const QString& parSiFals);

// The figures of the accounts on the accounting database of the current exercise. Set 0 reads
// the A columns, 1 the I columns, any other both; kind 3 leaves the span's debit and credit at
// 0; language 2 takes the Catalan group names. A department code keeps the subaccounts whose
// last digits (as many as I_NUM_DEP has) match it, "*" standing for any one character.
// Database errors rise.
void CalculaSubcomptes(tM72DadesDeThread& parContext, const tLlistaComptes& parComptes, int parPrimerMes,
                       int parUltimMes, int parJoc, const QString& parDepartament, int parTipus, bool parMensual,
                       int parIdioma, tResultatCalculaSubcomptes& parResultat);
// The same on the previous exercise's accounting database (the caller checks it is connected).
void CalculaSubcomptesAnyAnterior(tM72DadesDeThread& parContext, const tLlistaComptes& parComptes, int parPrimerMes,
                                  int parUltimMes, int parJoc, const QString& parDepartament, int parTipus,
                                  bool parMensual, int parIdioma, tResultatCalculaSubcomptes& parResultat);
void CalculaSaldosComptes(tM72DadesDeThread& parContext, const tLlistaComptes& parComptes, int parPrimerMes,
                          int parUltimMes, int parJoc, const QString& parDepartament, int parTipus, bool parMensual,
                          int parIdioma, bool parAnyAnterior, tResultatCalculaSubcomptes& parResultat);
