#pragma once

// New-record, activation and validation routines of the payroll product's table
// definitions, and the check-digit routines of the social security and CIAS numbers. Asked
// for an expression they give an SQL condition ("&" standing for the value in validations);
// otherwise they answer for one row or value. Settings and queries go through the main
// thread's database context.

#include "M72.Defs.Tipus.h"

#include <QString>

#include <functional>

// Shows a payroll message: a warning with OK, or a question with Yes and No (the answer is
// true for Yes). The window half of the program installs it; with none, nothing is shown
// and questions are answered No.
enum class tTipusMissatgePY { Avis, Informacio, Pregunta };
using tMostraMissatgePY = std::function<bool(tTipusMissatgePY parTipus, int parNumTexte, int parNumTitol)>;
extern tMostraMissatgePY OnMostraMissatgePY;

// Language texts of the payroll messages.
constexpr int cTitolPY = 175;
constexpr int cTitolEmpresaPY = 16000;
constexpr int cTitolTreballadorPY = 16300;
constexpr int cTexteNASSIncorrectePY = 15500;
constexpr int cTexteNASSCorrectePY = 15501;
constexpr int cTexteCIASIncorrectePY = 15502;
constexpr int cTexteCIASCorrectePY = 15503;

// The code lists the payroll product installs in the installation folder.
inline constexpr const char* cFitxerCNAEPY = "PYTCONN.xls";
inline constexpr const char* cFitxerOcupacionsPY = "PYOCUNN.xls";
inline constexpr const char* cFitxerCodisOcupacioPY = "PYOCUNOM.xls";
inline constexpr const char* cFitxerTitulacionsPY = "PYTIA.xls";

tM72Opcions CalculaValorsPerDefectePYCON(const QString& parCodi);
tM72Opcions CalculaValorsPerDefectePYPEI(const QString& parCodi);
tM72Opcions CalculaValorsPerDefectePYEMP(const QString& parCodi);
tM72Opcions CalculaValorsPerDefectePYPER(const QString& parCodi);
tM72Opcions CalculaValorsPerDefectePYTRA(const QString& parCodi);

#define PY_ACTIVA(nom)                                                                                          \
    bool nom(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,               \
             const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
#define PY_VALIDA(nom)                                                                                          \
    bool nom(const QString& parCampAValidar, bool parNomesRetornaExpressio, QString& parExpressio,               \
             QString& parValoraValidar, bool parPotMostrarMissatges)

PY_ACTIVA(ActivaSegonsIdiomes);
PY_ACTIVA(ActivaRegimInscripcio);
PY_ACTIVA(ActivaQuantitatVariable);
PY_ACTIVA(ActivaPreuUnitariVariable);
PY_ACTIVA(ActivaImportVariable);
PY_ACTIVA(ActivaDataFiVariable);
PY_ACTIVA(ActivaPercentatgeJornada);
PY_ACTIVA(ActivaDiesJornadaParcial);
PY_ACTIVA(ActivaNomesFitxaBase);

PY_VALIDA(ValidaNIFPY);
PY_VALIDA(ValidaIdentificacioNIF);
PY_VALIDA(ValidaCodiPais);
PY_VALIDA(ValidaCalcExt);
PY_VALIDA(ValidaCalcFin);
PY_VALIDA(ValidaClave111);
PY_VALIDA(ValidaCalcAT);
PY_VALIDA(ValidaConstruc);
PY_VALIDA(ValidaDiaFesta);
PY_VALIDA(ValidaCNAE);
PY_VALIDA(ValidaSexe);
PY_VALIDA(ValidaNASS);
PY_VALIDA(ValidaCIAS);
PY_VALIDA(ValidaCalcPex);
PY_VALIDA(ValidaCalcRbo);
PY_VALIDA(ValidaGrup);
PY_VALIDA(ValidaOcupacio);
PY_VALIDA(ValidaCausaBaixa);
PY_VALIDA(ValidaBenSGJ);
PY_VALIDA(ValidaExcDsmp);
PY_VALIDA(ValidaInactiv);
PY_VALIDA(ValidaExcSoci);
PY_VALIDA(ValidaVincFam);
PY_VALIDA(ValidaCBInem);
PY_VALIDA(ValidaCodiOcupacio);
PY_VALIDA(ValidaTitulacio);
PY_VALIDA(ValidaBoniRed);
PY_VALIDA(ValidaBasBoni);
PY_VALIDA(ValidaCopBasi);

#undef PY_ACTIVA
#undef PY_VALIDA

// The first character of the contract key is "3" (part-time contracts).
bool EsClauContracte3(const QString& parClau);
// The arrays' T_NUMVAR is 999, the worker's base row.
bool EsFitxaBaseTreballador(const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps);
// Whether the quantity (parQuantitat) or unit value of a variable pay concept may be typed.
// Raises the database error of the query.
bool ConcepteVariableEditable(int parEmpresa, int parTreballador, int parConcepte, bool parQuantitat,
                              const QString& parCodiPeriode);

// Remainder of a real division, with the sign of the dividend.
long double ModulReal(long double parDividend, long double parDivisor);
// Check digits of a social security number; may offer the corrected number.
bool ValidaDigitsControlNASS(QString& parNumero, int parLongitud, bool parMissatgeCorrecte, bool parMissatges);
// Check digit of a CIAS code; may offer the corrected code.
bool ValidaDigitControlCIAS(QString& parCodi, bool parMissatgeCorrecte, bool parMissatges);
