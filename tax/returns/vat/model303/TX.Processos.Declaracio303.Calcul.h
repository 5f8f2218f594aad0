#pragma once

// Model 303 (periodic VAT self-assessment), the logic half of its window: the box computation
// that the importers and the window run on a row of TX303, the checks of typed boxes, the
// accrued quota proposed from base and rate, the VAT breakdown's exchange with its dialog and
// the carry-forward of a presented return into the next period. A split of the unit
// TX.Processos.Declaracio303 that links no widgets.

#include "DeclarationLogic.h"
#include "M72.Defs.Tipus.h"
#include "Money.h"
#include "TX.Defs.VarTX.h"

#include <QString>

class tM72Taula;
class tM72DadesDeThread;

class tTXMantenimentDeclaracio303_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio303_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("303"), parContext)
    {
    }
};

// Operation numbers of the model's window, report group and draft sheet.
constexpr int cOperacioFinestra303 = 10147;
constexpr int cTagLlistats303 = 10167;
constexpr int cTagLlistaFitxa303 = 10064;

// The rate suffixes of the breakdown of boxes [28] to [39], in order.
const QStringList& SufixosDesglos303();
// "D_028" .. "D_039".
QString CampCasella303(int parCasella);

// Derives every computed box of the current row, its result kind and payment choice, and
// writes what changed. True when the row is in edit or insert state at the end: it is then
// posted, unless the caller was editing: the row is then left in edit with every box written
// into it, so that the caller's post stores its edit and the computed boxes together. Its writes are one
// transaction of the table's connection (or part of the caller's, when one is open): an error
// rolls them back and rises, the table showing the stored row again.
bool Recalcula303(tM72Taula& parTaulaDeclaracio);

// [64] x [65] / 100 brought to four decimals (ties to even), then to cents.
Money PartAtribuible303(const Money& parSuma, const Money& parPercentatge);
// [64] of an imported return: [46] + the simplified regime's [58] when not negative + [76].
Money SumaResultatsImportats303(const Money& par46, const Money& par58, const Money& par76);
// base x rate / 100 to cents; 0 when either is zero (the quota editor is then emptied).
Money CalculaQuotaDevengada(const Money& parBase, const Money& parTipus);
// The accrued rows: base, rate and quota boxes, in form order.
struct tFilaDevengat303 {
    int Base, Tipus, Quota;
};
const QList<tFilaDevengat303>& FilesDevengat303();

// Monthly-refund return: the company in the SII or a monthly period.
bool EsDeclaracioMensual(bool parEmpresaSII, tPeriode parPeriode);

// ---- Checks of typed boxes (true: accepted)
// The pair's typed base and quota against its stored breakdown (no breakdown: accepted).
bool DesglosQuadra303(const tM72Taula& parTaula, int parParella, const Money& parBase, const Money& parQuota);
// CNAE: empty or three digits.
bool ValidaCNAE303(const QString& parValor);
// Pro-rata kind: upper-cased in place; empty, "E" or "G".
bool ValidaTipusProrrata303(QString& parValor);
// Zero or positive amount (empty is zero).
bool ValidaImportPositiu303(const QString& parValor);
// A percentage from 0 to 100.
bool ValidaPercentatge303(const QString& parValor);
// Whether an epigraph fits the filed heading: four characters once its dot is gone.
bool EpigrafCapAlFitxer(const QString& parValor);
// An IAE epigraph of the activity kind parClau (empty or 0: kind 1); parDescripcio gets its
// text (up to 300 characters). Empty values are accepted with no text. With no IAE list in the
// installation (parSenseLlista set) any code of a heading's form is accepted unchecked. Either
// way a code the filed heading cannot hold is refused.
bool ValidaEpigraf303(const QString& parValor, const QString& parClau, QString& parDescripcio,
                      bool& parTrobat, bool& parSenseLlista);

// ---- VAT breakdown of the deductible pairs (0: [28]/[29] .. 5: [38]/[39])
// The options the breakdown dialog is opened with.
tM72Opcions OpcionsDesglosIVA(const tM72Taula& parTaula, int parParella);
// The dialog's answer stored in the row with the boxes computed from it, in one transaction
// (posted unless the caller was editing: then left in edit for the caller's post).
void GravaDesglosIVA(tM72Taula& parTaula, const tM72Opcions& parOpcions);

// ---- Presentation date
// The next period's first return (not presented) gets the monthly-refund flag and the amount to
// compensate of the presented return, then is recomputed, in one transaction. Nothing for 4T, 12
// and AN. False, nothing written, when the statement fails.
bool TraspassaPeriodeSeguent303(tM72DadesDeThread& parContext, const tM72Taula& parTaula, bool parEmpresaSII);
// The same with the monthly-refund register D_REG_DEV of the next return given ("S" when true).
bool TraspassaPeriodeSeguent303Devolucio(tM72DadesDeThread& parContext, const tM72Taula& parTaula,
                                         bool parRegimDevolucio);
// What a return leaves to compensate in the next period: [72] of a negative result unless it
// asked for a refund ("D").
Money ACompensarSeguent303(const QVariant& parResultat, const QVariant& parACompensar, const QVariant& parCobro);
