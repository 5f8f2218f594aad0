#pragma once

// The relation of a period's VAT operations built from the accounting product's journal: one
// row per VAT line of an issued or received invoice, the cash-basis collections and payments
// (key "Z"), the previous year's cash-basis invoices still unpaid on 31 December, and the
// customers paid more than 6,000.00 in cash. The rows go to the memory table "LGTEM" on a new
// in-memory connection the caller owns; the model 340 and SII imports read it by SQL. Also
// the per-type totals of the table, the exercise year of a span of months and the amounts by
// VAT kind of a commercial-product invoice.

#include "CommercialSettings.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Tipus.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

class DbQuery;
class tM72DadesDeThread;

// The counterpart of a row.
struct t340Subcompte {
    qint64 Numero = 0;
    QString Concepte, Domicili, Poblacio, CPostal, Nif;
    int TipusNif = 0;  // 1 Spanish, 2 EU VAT number, 3 foreign with number, 6 foreign without, 0 none
    QString vPaisISO, ReferenciaCadastral, DescripcioFactura, FAC_INI, FAC_FIN;
    QDate FECH_CON, FECH_FAC;
    bool ErrorImportaDescripcio = false;
    bool EsPROIvaCaixa = false;
};

// The definition of LGTEM, its 40 fields in order.
tM72DefTaula DefinicioTaulaOperacionsIVA();

// Builds the relation of the days from parInici to parFi. parContext's company connection is
// the accounting database of the period's year; its previous-year connection, when connected,
// that of the year before. parOrdenaPerData orders each series by date before the number;
// parTotalsFactura fills R_TOT_IVA and R_TOT_FAC; parSII is the SII import's mode. The table
// comes back on its last row; it lives in parConnexio (empty on entry), which the caller frees.
// Database errors rise; the connection already given stays the caller's.
tM72TaulaMemoria& CreaTaulaOperacionsIVA(tM72DadesDeThread& parContext,
                                         std::unique_ptr<tM72ConnexioTemporal>& parConnexio, bool parOrdenaPerData,
                                         const QDate& parInici, const QDate& parFi, bool parTotalsFactura,
                                         bool parSII);

// Counts and sums of the issued ("E") and received ("R") rows of LGTEM; zeros when the
// connection is null or the table cannot be read.
struct tTotalsOperacionsIVA {
    int NumEmeses = 0, NumRebudes = 0;
    Money BaseEmeses, BaseRebudes, IVAEmeses, IVARebudes, TotalEmeses, TotalRebudes;
};
void DonaTotalsOperacionsIVA(tM72ConnexioTemporal* parConnexio, tTotalsOperacionsIVA& parTotals);

// The year the months belong to in the accounting company's exercise: the year of I_INI_EJER,
// the working date's year for a span starting in January while the journal holds lines after
// I_FIN_EJER, one more when the whole span would fall before the exercise start.
int DonaAnyExercici(tM72DadesDeThread& parContext, int parPrimerMes, int parUltimMes);
// First and last day of the month in its exercise year.
void DonaDatesPeriodeMes(tM72DadesDeThread& parContext, int parMes, QDate& parInici, QDate& parFi);

// Amounts of a commercial-product invoice by VAT kind 0 to 4: three amounts of the caller, then
// base, VAT and surcharge; their sums, the withholding and the net total.
struct tImportsFacturaKV {
    static constexpr int cBase = 3, cIVA = 4, cRecarrec = 5;
    std::array<std::array<Money, 6>, 5> Tipus{};
    std::array<Money, 6> Sumes{};
    Money Retencio, TotalNet;
};
// Whether the invoice has lines of each VAT kind 0 to 4.
using tTipusPresentsKV = std::array<bool, 5>;

// Fills base, VAT and surcharge of each kind present from the invoice's columns (kinds 1, 2,
// 3, 4, 0 take columns 1 to 3 in turn) and the rates list from the invoice.
void DonaImportsFacturaKV(const DbQuery& parFactura, tImportsFacturaKV& parImports, tPercentatgesKV& parPercentatges,
                          const tTipusPresentsKV& parTipusPresents);
// Sums, sale or purchase withholding and net total. parOpcions holds C_CL_IVA or P_CL_IVA.
void CalculaTotalsFacturaKV(tImportsFacturaKV& parImports, tPercentatgesKV parPercentatges, bool parVenda,
                            const tM72Opcions& parOpcionsClient, const tM72Opcions& parOpcionsProveidor,
                            bool parSenseRetencioVenda, bool parSenseRetencions, tM72DadesDeThread* parContext);
