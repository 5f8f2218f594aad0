#pragma once

// Model 190 lines of one company NIF from the old payroll salaries (PYSAL, data years from 2018):
// the salary work table SANIF and the two steps that differ from the accumulations' only in the
// fields they read and in where the Social Security contributions come from (PY190.Linies).

#include "PY190.Linies.h"

#include <QString>

#include <span>

class TM61Taula;

std::span<const tTRCampLlista> CampsSANIF();
// The concepts' unit values and quantities of a salary (VUNIT1 to 18, then CANT1 to 18) in the
// widths and decimals they are read at, from the salary record itself.
std::span<const tTRCampLlista> ConceptesSANIF();
inline const QString kClauSANIF = QStringLiteral("S_NIFEMP+S_NIFTRA+S_CT_INF_1");

// Appends to SANIF every salary record (period "0" left out) of every old payroll company whose
// E_NIF is the NIF; a record whose worker belongs to another company is skipped.
void CopiaSalarisNIF(const QString& parNIF, TM61Taula& parPYSAL, TM61Taula& parPYINI, TM61Taula& parSANIF,
                     TM61Taula& parPYTRA, tRegistresTreballador190& parRegistres, TM61Taula& parPYEMP);
// The NIF's lines into REGIS and its summaries from SANIF and PRNIF; the salaries'
// contributions fall back on the settlements of PYLCS, which the tables must name.
void CalculaFiguresSalaris(const QString& parNIF, const tTaules190& parTaules);
