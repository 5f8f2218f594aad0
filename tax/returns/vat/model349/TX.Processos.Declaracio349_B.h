#pragma once

// Model 349, the summary return of intra-community operations: the header's four boxes recounted
// from the operations (TX349A) and rectifications (TX349B), the months a period reads, the
// grouping of the counterparties, and the rules of the window's detail editors, without the window.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include "TX.Defs.VarTX.h"

class DbConnection;
class tM72DadesDeThread;
class tM72Taula;

// Language texts of the refusals and messages of the window.
constexpr int cTexte349FaltaNIF = 35743;
constexpr int cTexte349FaltaClau = 35748;
constexpr int cTexte349FaltaPeriode = 35755;
constexpr int cTexte349EstatsCorrectes = 35754;
// A refusal that shows no message.
constexpr int cRefusa349SenseMissatge = -1;

bool Recalcula349(tM72Taula& parCapcalera);

// The first monthly return of the quarter's second month covers the month before it too: the
// period is "02", "05", "08" or "11", the month before lies in the same exercise and the company
// has no 349 for it.
bool EsMesDoble349(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode);
// The first and last month a period's import reads.
void MesosPeriode349(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int& parMesInici, int& parMesFi);

// The grouping key of a counterparty: its number (or the subaccount padded with "*") on 14
// characters and the digit of the subaccount's account group (400 "1", 410 "2", 430 "3",
// 440 "4", any other "0").
QString ClauAgrupacio349(const QString& parNIF, qint64 parSubcompte);
// The community number of a grouping key, without the "*" and the country's prefix.
QString NIFComunitariDeClau349(const QString& parClau, const QString& parPais);
// The intra-community prefix of an accounting subaccount's country and number; empty when none.
QString PrefixComunitari349(const QString& parCodiPais, const QString& parNIF);

// The 27 member-state codes the return accepts.
const QStringList& EstatsMembres349();
bool EsEstatMembre349(const QString& parCodi);

// A number typed with the page's country in front of it, without it.
QString TreuPrefixPais349(const QString& parNumero, const QString& parPais);

// Page 1 operations, 2 rectifications. The first refusal of a record (0 when it passes,
// cRefusa349SenseMissatge without a message) and the editor to focus.
int ValidaRegistre349(int parPagina, const QVariantMap& parValors, QString& parEditor);
int TexteConfirmacio349(int parPagina, int parTipus);

// The member-state check of one table of a return: the R_ID of the first row whose country is
// not a member state, 0 when the table has no rows, none when every row passes.
std::optional<qint64> PrimeraFilaForaUE349(DbConnection& parConnexio, const QString& parTaula, int parEmpresa,
                                           const QString& parPeriode, int parNumDec);
