#pragma once

// Model 347 (annual statement of operations with third parties) from the accounting
// product's company database: the entries of the exercise are analysed one by one into a
// work table of rows per third party and entry (with the cash-basis collections and payments
// and the previous exercise's outstanding cash-basis invoices), which is then grouped per
// third party with the declaration threshold of 3,005.06 and the cash threshold of 6,000.00
// into parallel result lists. The object works on a database context whose company
// connection is the accounting database of the exercise and whose previous-year connection,
// when connected, is that of the exercise before.

#include "AccountingSettings.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class tLiniesComptabilitatLG;
class tM72DadesDeThread;

enum tLG347TipusCalcul {
    tCalcul347_TestHiHaDeclaratsCompresiVendes,
    tCalcul347_UnSolCalcul,
    tCalcul347_NomesCompres,
    tCalcul347_NomesVendes,
    tCalcul347_CompresiVendes,
    tCalcul347_NomesCreaEstructuraTaulaResultat
};

enum trc347 { trc347Ok, trc347Cancelat, trc347ErrorCreacio, trc347ErrorObertura };

// Threshold of the amount of operations, and of amounts received in cash.
inline const Money cLlindar347 = Money::fromUnits(30050600);
inline const Money cLlindarMetalic347 = Money(6000);

// Account groups of the model (first characters of the 8-digit subaccount).
bool EsSubcompteClient347(const QString& parSubcompte);
bool EsSubcompteProveidor347(const QString& parSubcompte);
bool EsSubcompteVenda347(const QString& parSubcompte);
int DonaTrimestre(int parMes);

class tLGCalcul347 {
public:
    explicit tLGCalcul347(tM72DadesDeThread& parThread);
    ~tLGCalcul347();
    tLGCalcul347(const tLGCalcul347&) = delete;
    tLGCalcul347& operator=(const tLGCalcul347&) = delete;

    // The subaccount of the one-third-party mode.
    QString NumSBC;
    // The exercise's lines when the caller has read them already (not owned), from the context's
    // company connection: a computation of both kinds for every third party takes the entries'
    // lines from them, and the test mode asks that connection no check of its lines' queries.
    const tLiniesComptabilitatLG* LiniesLlegides = nullptr;

    // Runs the computation once (an object computes once). Database errors rise.
    trc347 Calcula(tLG347TipusCalcul parTipusCalcul);
    // Runs it and gives the OPERA347 table of the declared subaccounts in a new connection
    // the caller owns; mode 5 only creates the empty table.
    trc347 CalculaiCreaTaulaTemporalAmbResultats(tLG347TipusCalcul parTipusCalcul, qint64 parSubcompte,
                                                tM72TaulaMemoria*& parTaulaResultat,
                                                std::unique_ptr<tM72ConnexioTemporal>& parConnexioLocal);

    // The sums of the per-premises pairs of an entry of the rent lists.
    Money SumaImportLloguers(int parIdx) const;
    Money SumaImportLloguersT(int parTrimestre, int parIdx) const;
    Money SumaImportMeritatLloguersIvaDeCaixa(int parIdx) const;
    Money SumaImportMeritatLloguersIvaDeCaixaAnt(int parIdx) const;

    // Asked at every pause of the walks: true cancels (the operation-in-progress window's flag).
    std::function<bool()> OnCancelat;

    // Result lists, parallel but the last one. Amounts are texts of MonedaATexte.
    QStringList LlistaSBC, LlistaVarisSBCperNIF, Llista3000, Llista3000_1T, Llista3000_2T, Llista3000_3T, Llista3000_4T,
        LlistaIvaDeCaixa, LlistaMeritatIvaDeCaixa, LlistaMeritatIvaDeCaixaAnt, LlistaMetalic, LlistaExerciciMetalic,
        LlistaSBCiImportLloguers, LlistaSBCiImportLloguers1T, LlistaSBCiImportLloguers2T, LlistaSBCiImportLloguers3T,
        LlistaSBCiImportLloguers4T, LlistaSBCiMeritatLloguersIvaDeCaixa, LlistaSBCiMeritatLloguersIvaDeCaixaAnt,
        LlistaLlogats, LlistaLlogats1T, LlistaLlogats2T, LlistaLlogats3T, LlistaLlogats4T, LlistaLLogatsIvaDeCaixa,
        LlistaLlogatsMeritatsIvaDeCaixa, LlistaLlogatsMeritatsIvaDeCaixaAnt, LlistaOpISP, LlistaOpISP_1T,
        LlistaOpISP_2T, LlistaOpISP_3T, LlistaOpISP_4T, LlistaDadesSbcte;
    QStringList LlistaSubcomptesQuePodenBuscarIvaCaixaExerciciAnt;

    bool ResultatTestHiHaDeclaratsCompresiVendes = false;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    friend struct Impl;
    QList<QStringList*> LlistesParalleles();
};

// Whether the company has any third party to declare (a test-mode computation); with parLinies
// the entries' lines are taken from those already read.
bool HiHaDeclarats347(tM72DadesDeThread& parThread, const tLiniesComptabilitatLG* parLinies = nullptr);
