#pragma once

// Model 130 (quarterly income-tax instalment under direct estimation): its logic half, the
// box computation that the window and the importer run on a return row, the reference
// magnitude of the deduction for low yields, the validation of boxes 13 and 15, and the
// importer, which copies returns between periods and imports the figures of the accounting
// product's books (of the company or of the community of property it belongs to).

#include "DeclarationLogic.h"
#include "LG.Calculs.PagamentFraccionat.Model130.h"
#include "Money.h"
#include "TX.ProcessosImportacio.h"

#include <array>
#include <functional>

class tM72Taula;

class tTXMantenimentDeclaracio130_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio130_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("130"), parContext)
    {
    }
};

// Boxes 01 to 19 (index 0 unused).
using tCaselles130 = std::array<Money, 20>;

// The computed boxes 03, 04, 07, 09, 11, 12, 14, 17 and 19 from the typed ones; Ceuta and
// Melilla pay 10 % and 1 % instead of 20 % and 2 %.
void CalculaCaselles130(tCaselles130& parCaselles, bool parCeutaMelilla);
// A postal code of Ceuta (51) or Melilla (52) at the start of the company's tax locality, or
// failing that of its locality.
bool EsCeutaMelilla130(DbConnection& parConnexio, int parEmpresa);
// Recomputes the current row; false, writing nothing, when every computed box holds its value.
// A row in browse is edited and posted; one the caller holds in edit or insert is left unposted.
bool Recalcula130(tM72Taula& parTaulaDeclaracio);
// Net yield of the last return of the previous year's fourth quarter; the sentinel when that
// database is not open, there is none, or it is 0.
Money MagnitutReferencia130(tM72DadesDeThread& parContext, int parEmpresa);
// Box 13 typed: between 0 and 100; a blank text becomes the deduction for the company's
// reference magnitude. False (message 31137) otherwise.
bool ValidaDeduccio130(tM72DadesDeThread& parContext, int parEmpresa, QString& parText);
// Box 15 against box 14: 0 when box 14 is not positive, else at most box 14 (message 31138).
bool ValidaNegatius130(const Money& parCasella14, const QString& parText);

// Asked before a first quarter's import takes the computed deduction (message 31190); the
// program installs the question box, unset answers No.
extern std::function<bool(int parText)> OnPreguntaSiNo130;


// The boxes an import from accounting writes: the figures, a co-owner's share of income,
// expenses, withholdings and earlier instalments, the deduction and the negative results.
tCaselles130 CasellesImportacio130(tFiguresPagamentFraccionat130 parFigures, const Money& parPercentatge,
                                   const Money& parDeduccio);
// The deduction an import writes: in the first quarter the computed one when the user accepts
// it, later the one of the company's first-quarter return.
Money DeduccioImportacio130(DbConnection& parConnexio, int parEmpresa, int parTrimestre,
                            const Money& parDeduccioCalculada);
// Recomputes the computed boxes of a return row from its other boxes (the company's
// Ceuta/Melilla rate read from its data); what changes is written to the row.
void RecalculaRegistre130(tM72DadesDeThread& parThread, tTXRegistre& parDesti);
// Writes the boxes into the return (one UPDATE) and recomputes it; false when the engine refused.
bool EscriuCaselles130(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec,
                       const tCaselles130& parCaselles, const QString& parUsuari);

class tTX72ProcessosImportacio130 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio130() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio130")) {}

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    bool Importa1EmpresaDeLEDGA7Comunera(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                         tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                         int parDeclaracioDesti, int parEmpresaComunera, const Money& parPercentatge,
                                         const QString& parModalitat, const QString& parTipus,
                                         tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    // The co-owner dialog for one company (OnDemanaDadesComunera130); false when cancelled.
    bool DemanaDadesComunera(int parEmpresa, int& parEmpresaComunera, Money& parPercentatge, QString& parModalitat,
                             QString& parTipus) const override;
};

constexpr int cOperacioFinestra130 = 10121;
constexpr int cTagLlistats130 = 10151;
constexpr int cTagLlistaFitxa130 = 10046;
constexpr int cTextDeduccio130 = 31137;
constexpr int cTextNegatius130 = 31138;
constexpr int cTextPreguntaDeduccio130 = 31190;

// Registers the importer of model 130; the program's start-up calls it.
void InstallaImportador130();
