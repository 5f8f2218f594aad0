#pragma once

// A part of LG.Calculs.PagamentFraccionat: the figures of a quarterly income-tax instalment
// under direct estimation (model 130) from the accounting product's books. The quarters of the
// exercise are walked up to the one asked for, since each quarter's instalment, the deduction
// for low yields and the negative results carried forward depend on the earlier ones.

#include "LG.Calculs.PagamentFraccionat.h"

#include <array>

// A previous year's yield that is not available: large enough to give no deduction.
inline const Money cRendimentNoDisponible130 = Money(9999999);

struct tFiguresPagamentFraccionat130 {
    Money Ingressos;           // [01] from the exercise's start to the quarter's end
    Money Despeses;            // [02]
    Money RendimentNet;        // [03]
    Money Vint;                // [04] 20 % of a positive net yield
    Money PagamentsAnteriors;  // [05]
    Money Retencions;          // [06]
    Money Pagament;            // [07]
    Money Deduccio;            // [13]
    Money NegatiusAplicats;    // [15]
    Money Resultat;            // after the deduction and the negative results
};

using tGrupsRendiment130 = std::array<Money, 16>;

// Modality "N" normal or "S" simplified; activity "E" business or "P" professional. The
// context's company connection is the accounting database of the exercise, its previous-year
// connection that of the previous exercise (connected or not). Database errors rise.
void CalculaPagamentFraccionat130(tM72DadesDeThread& parContext, const QString& parModalitat,
                                  const QString& parTipusActivitat, int parTrimestre, int parIdioma,
                                  tFiguresPagamentFraccionat130& parFigures);
void CalculaTrimestre130(tM72DadesDeThread& parContext, const QString& parModalitat, const QString& parTipusActivitat,
                         int parIdioma, Money& parRendimentReferencia, Money& parNegatius,
                         tFiguresPagamentFraccionat130& parFigures, const Money& parPagamentsAnteriors,
                         int parTrimestre);
void DonaGrupsRendiment130(tM72DadesDeThread& parContext, const QString& parModalitat, const QString& parTipusActivitat,
                           int parTrimestre, bool parAnyAnterior, int parIdioma, tGrupsRendiment130& parGrups);
void CalculaGrupsRendiment130(tM72DadesDeThread& parContext, int parUltimMes, bool parAnyAnterior, int parIdioma,
                              int parClasse, tGrupsRendiment130& parGrups);
// Debit minus credit from the exercise's first month to parUltimMes, to cents; income groups
// come out positive.
Money SaldoGrupComptes(tM72DadesDeThread& parContext, int parUltimMes, const tLlistaComptes& parComptes,
                       int parIdioma, bool parAnyAnterior);
bool MateixaLlistaComptes(const tLlistaComptes& parA, const tLlistaComptes& parB);
Money RendimentNet130(const QString& parModalitat, const tGrupsRendiment130& parGrups);
// The calendar year in which the quarter falls.
int ExerciciDelTrimestre(tM72DadesDeThread& parContext, int parTrimestre);
QString TexteTrimestreDelMes(int parMes);
// The deduction for low yields of a quarter of that year given the reference yield.
Money DeduccioTrimestre130(int parAny, int parTrimestre, const Money& parRendimentReferencia);
