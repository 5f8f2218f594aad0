#pragma once

// What the annual informative returns 180, 190 and 193 share: the three header totals computed
// from the payee rows, the guard on deleting payees that the perceptions ledger feeds, one header
// stamped and recalculated after an import, and the statements that write payee rows 100 at a time.

#include "M72.Defs.Tipus.h"
#include "TX.Defs.VarTX.h"

#include <QList>
#include <QString>

#include <functional>

class DbConnection;
class tM72DadesDeThread;
class tM72Taula;

// Runs parSQL (three columns: count, base, withholding; parameters empresa, periodo, numdec) for
// the header row's key and stores them in D_001, D_002, D_003; an empty sum is 0. False, writing
// nothing, when the three already hold those values (a null box never does); a row in browse is edited and posted,
// one the caller holds in edit or insert is left unposted.
bool RecalculaTotalsInformativa(tM72Taula& parCapcalera, const QString& parSQL);

// The language text that refuses deleting payee rows of a return (0: allowed). A complementary
// return ("C" with a number above 0) may always delete; all rows (parTotes) are refused with 26009
// when the ledger holds any payment of the model and company; one row with 26010 when it holds one
// matching every condition (field of TXPER, value).
int TexteEsborramentPerceptors(DbConnection& parConnexio, int parModel, int parEmpresa, int parNumDec,
                               const QString& parComSus, bool parTotes,
                               const QList<std::pair<QString, QVariant>>& parCondicions);

// The model's header row of that key opened on its own, D_USUARIO stamped with the user's code,
// parRecalcula run on it and posted; nothing when the row is missing.
void ObreDeclaracioInformativa(tM72DadesDeThread& parThread, const QString& parModel, int parEmpresa,
                               const QString& parPeriode, int parNumDec,
                               const std::function<bool(tM72Taula&)>& parRecalcula);

// Rows of one statement sent 100 at a time.
class tTXLotsSentencia {
public:
    tTXLotsSentencia(DbConnection& parConnexio, const QString& parSQL);
    void Afegeix(const tM72Opcions& parFila);
    int Pendents() const { return int(fFiles.size()); }
    // Sends the pending rows; the engine's refusal rises.
    void Executa();

private:
    DbConnection& fConnexio;
    QString fSQL;
    QList<tM72Opcions> fFiles;
};

// The withholding proposed on a base and a percentage typed as text: base x percentage rounded to
// cents, then divided by 100 (exact fixed-point arithmetic), as plain number text.
QString RetencioProposada(const QString& parBase, const QString& parPercentatge);

// One field of a payee key string (positions counted from 1), trimmed.
QString CampClauPerceptor(const QString& parClau, int parDesDe, int parFinsA);

// The companies whose number-0 return of parPeriodeDesti a copy from parConnexioOrigen filled:
// the company given, or, for -1, every company with a return of the origin period there and an
// open one here.
QList<int> EmpresesCopiades(tM72DadesDeThread& parThread, const QString& parModel, int parEmpresa,
                            DbConnection& parConnexioOrigen, tPeriode parPeriodeOrigen, const QString& parPeriodeDesti);

// After last year's returns were copied into number 0 of parPeriodeDesti: each company's payee
// rows get parAssignacions ("R_IMP_BASE=0,R_IMP_RET=0": the amounts never carried over) and its
// return is recomputed with parRecalcula, one transaction per company.
void BuidaImportsCopiats(tM72DadesDeThread& parThread, const QString& parModel, int parEmpresa,
                         DbConnection& parConnexioOrigen, tPeriode parPeriodeOrigen, const QString& parPeriodeDesti,
                         const QString& parAssignacions, const std::function<bool(tM72Taula&)>& parRecalcula);
