#pragma once

// The payee rules shared by the payees ledger and the annual withholding returns 180, 190 and
// 193: keys, subkeys, nature codes, accrual years, modality descriptions and the declaration
// still open for changes. Free routines without state.

#include <QString>

#include <functional>

class tM72DadesDeThread;

// Language text just below the first modality description of the model.
int DonaBaseTextosModalitat(const QString& parModel);
// The description after the first "#" of the modality's text; empty for value 0.
void DonaDescripcioModalitat(const QString& parModel, int parValor, QString& parDescripcio);
QString DescripcioModalitat(const QString& parModel, int parValor);
// The lowest declaration number of the company not yet presented; -1 when there is none.
// Database errors rise.
int DonaNumeroDeclaracioOberta(const QString& parModel, int parEmpresa, tM72DadesDeThread* parContext = nullptr);
// Blank, "0" or a year 1900..2100; the current exercise is blanked.
bool ValidaExerciciMeritacio(QString& parExercici, tM72DadesDeThread* parContext = nullptr);
bool EsClau190Valida(const QString& parClau);
bool Clau190AmbSubclau(const QString& parClau);
bool ValidaSubclau190(const QString& parClau, const QString& parSubclau);
// The subkey check of model 190 that the windows and the payees' lines use: ValidaSubclau190
// unless another year's edition puts its own in place at start-up.
extern std::function<bool(const QString& parClau, const QString& parSubclau)> OnValidaSubclau190;
bool ValidaComputFill190(const QString& parText);
bool Clau190AmbDadesPerceptor(const QString& parClau, const QString& parSubclau);
bool Clau190AmbDadesPerceptorAmpliades(const QString& parClau, const QString& parSubclau);
bool EsClau193Valida(const QString& parClau);
bool Clau193AmbExerciciMeritacio(const QString& parClau);
bool ValidaNaturalesa193(const QString& parClau, const QString& parNaturalesa);
// An accrual year a carry-over takes to the next exercise: 0, or the year before the current one.
bool EsMeritacioArrossegable(int parExercici, tM72DadesDeThread* parContext = nullptr);
// The exercise of the company database (I_EJERCIC).
int ExerciciActual(tM72DadesDeThread* parContext = nullptr);
