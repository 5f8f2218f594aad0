#pragma once

// Periods and declarations of the tax program: the period codes stored in D_PERIODO and the
// routines that every return model, the companies window, the filing base, the importers
// and the next-year rollover share; and the start-up that binds the tax schema to the
// framework.
//
// Routines that read the database or the logged-in user take a database context; none
// means the main thread's.

#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Tipus.h"
#include "Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <set>
#include <stdexcept>

class DbConnection;
class DbQuery;
class tLLAvaluador;
class tM72DadesDeThread;
class tM72Taula;

// ---- Periods

// Ordinals are compared and walked by the declaration routines: never reorder.
enum tPeriode {
    peAutomatic,  // none chosen: the window proposes one
    peAnual,
    peTrimestre1,
    peTrimestre2,
    peTrimestre3,
    peTrimestre4,
    peMes01,
    peMes02,
    peMes03,
    peMes04,
    peMes05,
    peMes06,
    peMes07,
    peMes08,
    peMes09,
    peMes10,
    peMes11,
    peMes12,
    peP1,  // instalment periods of model 202
    peP2,
    peP3
};
constexpr int cNumPeriodes = 21;

// The periods a model admits for a company.
using tConjuntPeriodesValids = std::set<tPeriode>;

// Code text of each period, as stored in two-character fields.
inline constexpr std::array<const char*, cNumPeriodes> CodisPeriode = {
    "",   "AN", "1T", "2T", "3T", "4T", "01", "02", "03", "04", "05",
    "06", "07", "08", "09", "10", "11", "12", "1P", "2P", "3P"};

QString TexteCodiPeriode(tPeriode parPeriode);
// Upper-cased and trimmed before comparing; peAutomatic when no code matches.
tPeriode PeriodeDeCodi(const QString& parCodi);
// The period before; parExerciciAnterior says whether it lies in the previous tax year (the
// first period of each kind gives the last of its kind).
tPeriode DonaPeriodeAnterior(tPeriode parPeriode, bool& parExerciciAnterior);
// First and last day of an annual, quarterly or monthly period; false (dates untouched) for
// peAutomatic and the instalment periods.
bool DonaDatesPeriode(int parAny, tPeriode parPeriode, QDate& parPrimera, QDate& parDarrera);

// The models that have returns ("111" ... "390", "SII").
const QStringList& ModelsDeclaracio();

// The periodicity by which a model is filed: "A", "T", "M", or "P" for model 202's
// instalments. With a company number, the company's own (TXEMP; empty when the company has
// no row or does not file the model); without, the model's from the forms table (TXFOR).
// Empty for a model that is not a return. Database errors rise.
QString DonaPeriodicitatModel(const QString& parModel, const QString& parEmpresa, DbConnection& parConnexio);
// The period to propose by a periodicity on the user's working date in a tax year: before the
// 21st of a month the previous month's (or quarter's) returns are still being filed.
tPeriode DonaPeriodeProposatPeriodicitat(const QString& parPeriodicitat, const QDate& parDataUsuari,
                                         int parExercici);
// The period a return window proposes: the periodicity from the connection (the context's
// company connection when none), the working date and the tax year (I_EJERCIC) from the
// context. peAutomatic when the connection is not open or nothing applies.
tPeriode DonaPeriodeProposatModel(const QString& parModel, const QString& parEmpresa,
                                  DbConnection* parConnexio = nullptr, tM72DadesDeThread* parContext = nullptr);

// The logged-in user's preferred period (TXACU); peAutomatic when the user has no row.
tPeriode DonaPeriodePreferitUsuari(tM72DadesDeThread* parContext = nullptr);
// Stores it, creating the user's row in the group "Predeterminado" when there is none;
// false when it could not be stored (a preference: nothing else is told).
bool GravaPeriodePreferitUsuari(tPeriode parPeriode, tM72DadesDeThread* parContext = nullptr);

// A routine of this unit that could not read or write the company's data; carries the
// message shown to the user.
class ETXDades : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// The context a routine works in: parContext, else the main thread's. Raises ETXDades when
// there is none.
tM72DadesDeThread& ContextDeclaracions(tM72DadesDeThread* parContext);

// Sets D_IND_PRE = "S" on the declaration parNumDeclaracio of the period (a code; "3" is
// "03") of the return whose table stands at parPosicioTaula of the context's definitions.
// Raises ETXDades when the statement fails or no such declaration exists.
void MarcaDeclaracioPresentada(int parPosicioTaula, const QString& parPeriode, int parNumDeclaracio,
                               const QString& parEmpresa, tM72DadesDeThread* parContext = nullptr);
// The same for the declarations parNumDeclaracio of the period of every company of
// parEmpreses, a few statements for many companies; raises ETXDades as that routine does
// when one of them does not exist.
void MarcaDeclaracionsPresentades(int parPosicioTaula, const QString& parPeriode, int parNumDeclaracio,
                                  const QList<int>& parEmpreses, tM72DadesDeThread* parContext = nullptr);

// ---- Declaration records

// SQL statements that a caller runs in one batch on the company connection with the company
// number as the named parameter EMPRESA (ExecutaSQLAmbOpcions).
using tTXArraySQL = QStringList;

// The box (or boxes joined by "+") that holds a model's result, and the later declarations
// it allows ("C" complementary, "S" substitutive, "C/S"). An unknown model empties the box
// and leaves the kinds alone.
void DonaCasellaResultatModel(const QString& parModel, QString& parTipus, QString& parCasella);
// The sum of the money values of the fields named in the box text; 0 for an empty text.
Money SumaCampsDataset(const std::function<QVariant(const QString&)>& parValorCamp, const QString& parCaselles);
Money SumaCampsDataset(const tM72Taula& parDataset, const QString& parCaselles);
Money SumaCampsDataset(const DbQuery& parDataset, const QString& parCaselles);

// "1T" to "4T" to model 202's "1P", "2P", "2P", "3P", and back ("2P" is "3T").
QString PeriodeTrimestralAPagamentFraccionat(const QString& parPeriode);
QString PeriodePagamentFraccionatATrimestral(const QString& parPeriode);

// Model 130's deduction by the previous year's net income.
Money DeduccioRendiments130(const Money& parRendimentsAnyAnterior);

// The highest declaration number of the company and period in the table; 0 when there is
// none; -1 when nothing could be read (no open company connection). With parNomesPresentades
// only presented declarations count (D_FECHA set, and equal to parData when it is a date);
// without it parData is ignored.
int DonaUltimNumeroDeclaracio(tM72DadesDeThread& parContext, const QString& parTaula, const QString& parEmpresa,
                              const QDate& parData, bool parNomesPresentades, tPeriode parPeriode);

// Appends the DELETE statements of a company's declarations of the model in the periods
// parPrimer to parUltim (the SII tables: all rows of the company), detail tables first.
void DonaSQLEsborraDeclaracionsPeriode(const QString& parModel, tPeriode parPrimer, tPeriode parUltim,
                                       tTXArraySQL& parSQL, tM72DadesDeThread* parContext = nullptr);
// Appends one INSERT per period from parPrimer to parUltim that creates an empty first
// declaration of the model (the SII header: one row), user and rate boxes filled.
void DonaSQLCreaDeclaracionsPeriodes(const QString& parModel, tPeriode parPrimer, tPeriode parUltim,
                                     tTXArraySQL& parSQL, tM72DadesDeThread* parContext = nullptr);

// For the second month of a quarter (02, 05, 08, 11): true when the company has no model 349
// declaration of the month before, so that the monthly import takes that month in too.
// False for every other period, and when nothing could be read.
bool EsSegonMesSense349(const QString& parEmpresa, tPeriode parPeriode, tM72DadesDeThread* parContext = nullptr);

// The report variable PERIODO for a report's options: when they hold the key "periodo" with
// the code v, v + "-" + the period's name (language text 20000 + the period's ordinal, read
// through parLlegeixText in the report's language). False when the options have no period.
bool DonaVariablePeriodeInforme(const tM72Opcions& parOpcionsInforme,
                                const std::function<QString(int)>& parLlegeixText, QString& parValor);
constexpr int cPrimerTextNomPeriode = 20000;
// The report engine's hook run when a report opens its data: a report whose options hold
// "periodo" gets the variable PERIODO in its own language. Other evaluators are left alone.
void AfegeixVariablePeriodeInforme(tLLAvaluador* parAvaluador, tM72DadesDeThread* parContext);

// ---- Start-up and the rows of a new company database

// Makes "TX" the program's module code, installs the tax company tables and the filling of a
// new company database as the database context's company hooks, and the report engine's
// evaluator hooks (the program's variables and functions, the period variable).
void InicialitzaProgramaTX();

// The company hook that fills a new database: completes the first TXINI row (which the
// database layer has just inserted) and loads the forms rows of TXFOR. Database errors rise.
bool InicialitzaTaulesEmpresaTX(tM72DefTaules& parDefTaules, DbConnection& parConnexioEmpresa,
                                int parExerciciCreacio);
// Inserts the rows of consecutive row resources from parPrimerRecurs into the columns (joined
// by ",") of the table, values as parameters, all in one transaction (the caller's when one
// is open). Returns the number of rows inserted.
int InsereixFilesDeRecursos(const QString& parTaula, const QString& parColumnes, int parPrimerRecurs,
                            DbConnection& parConnexio);
