#pragma once

// The rules of the perceptions window's lines, apart from the window: which model a typed code
// stands for, which cells may be edited, which modalities a line takes, the withholding derived
// from base and percentage, the consistency of percentages and multipliers between lines and
// whether the line's payee has its entry in the model's return.

#include <QDate>
#include <QString>

class tM72DadesDeThread;
class tM72StringGridModel;

// The grid's columns.
enum tTXColPercepcio {
    cPerFecha = 0,
    cPerClave = 1,
    cPerSubclave = 2,
    cPerRefCat = 3,
    cPerModalidad = 4,
    cPerDescModalidad = 5,
    cPerPercepcion = 6,
    cPerMultiplicador = 7,
    cPerBase = 8,
    cPerPorcenRetencion = 9,
    cPerRetencion = 10,
    cPerEjercicio = 11,
    cPerNumColumnes = 12
};

// "111" is kept in model 190 and "115" in 180; "180", "190" and "193" stand for themselves; any
// other code is no model of the ledger (empty).
QString ModelDePercepcions(const QString& parCodi);

// Whether the column may be typed in a line of the model with that key (rights and the open
// declaration apart).
bool ColumnaPercepcioEditable(const QString& parModel, int parColumna, const QString& parClau);

// Modalities a line takes: 180 and 193 1 or 2; 190 1..6 with key A, 1..4 with key B subkey 01,
// 1..3 otherwise; any other model any value.
bool ModalitatPercepcioAdmesa(const QString& parModel, const QString& parClau, const QString& parSubclau, int parValor);

// Whether a line may show its payee's entry (the detail button).
bool PotMostrarDetallPercepcio(const QString& parModel, const QString& parClau, const QString& parSubclau,
                               const QString& parModalitat);

// Base x percentage / 100 in ten-thousandths, the percentage taken to the nearest ten-thousandth,
// as the grid's money text; empty for a zero result.
QString RetencioDerivada(const QString& parBase, const QString& parPercentatge);

// Key G subkey 4 is no longer a key from 12 July 2015 on.
bool ClauG4Refusada(const QString& parClau, const QString& parSubclau, const QDate& parData);

// The date of a grid cell ("dd/MM/yy"); today for a blank or wrong one.
QDate DataDeCellaPercepcio(const QString& parText);
// Withholding rates changed on 12 July 2015: class 1 before, 2 from that day on; 0 is any date.
int ClasseDataPercepcio(const QDate& parData);
bool DataDinsTram(const QDate& parData, int parClasse);

// False when another row of the date class with the same modality and accrual year holds
// another percentage (compared as amounts).
bool PercentatgeCoherent(const tM72StringGridModel& parGrid, int parFila, const QString& parPercentatge, int parClasse);
// Copies the row's percentage into every row of the class with the same modality and accrual
// year (and, with parAmbRefCat, the same cadastral reference), deriving their withholding again.
void AplicaPercentatge(tM72StringGridModel& parGrid, int parFila, int parClasse, bool parAmbRefCat, bool parDerivaRetencio);
// False when another row with the same key, subkey, modality and accrual year holds another
// multiplier text.
bool MultiplicadorCoherent(const tM72StringGridModel& parGrid, int parFila, const QString& parMultiplicador);
void AplicaMultiplicador(tM72StringGridModel& parGrid, int parFila);

// Whether every cell of the row is blank.
bool EsLiniaPercepcioBuida(const tM72StringGridModel& parGrid, int parFila);

// How many entries of the model's return (any declaration, period "AN") match the payee and the
// line: 190 key, subkey and accrual year; 193 also modality; 180 cadastral reference, modality
// and accrual year. Database errors rise.
int CompteEntradesPercepcio(const QString& parModel, int parEmpresa, const QString& parNif,
                            const tM72StringGridModel& parGrid, int parFila, tM72DadesDeThread* parContext = nullptr);
