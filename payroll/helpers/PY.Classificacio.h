#pragma once

// The questions every part of the payslip calculation asks about a worker: contribution code
// and regime, contribution group, monthly or daily payslip, the company's contribution account
// and the year's corrections. Each reads the rows it is given (the worker row of PYTRA, a
// payslip of PYSAL, a company row of PYEMP) and changes nothing; texts compare exactly.

#include "M72.Defs.Tipus.h"
#include "Money.h"
#include "PY.CalculIRPF.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <functional>

// T_CO_COTIZ is "A", "B", "A" or "B", "R", "E".
bool EsCotitzacioTipusA(const tFilaPY& parTreballador);
bool EsCotitzacioTipusB(const tFilaPY& parTreballador);
bool EsCotitzacioTipusAoB(const tFilaPY& parTreballador);
bool EsCotitzacioTipusR(const tFilaPY& parTreballador);
bool EsCotitzacioTipusE(const tFilaPY& parTreballador);
// The same on T_CO_COTIZ's text already read, for a caller that asks several of them.
bool EsCodiCotitzacioA(QStringView parCodi);
bool EsCodiCotitzacioB(QStringView parCodi);
bool EsCodiCotitzacioR(QStringView parCodi);
bool EsCodiCotitzacioE(QStringView parCodi);
bool EsCodiCotitzacioAoB(QStringView parCodi);
// Code "A" or "B" with T_EXC_DSMP or T_VINC_FAM not 0.
bool EsExclosDesocupacio(const tFilaPY& parTreballador);
// The payslip's S_GRUPO is below 8, or else the worker's T_CALC_RBO is "M".
bool EsCotitzacioMensual(const tFilaPY& parTreballador, const tFilaPY& parNomina);

// 0 for key "999", else T_GRUPO; a daily group (above 7) of a monthly-paid worker is 7.
int DonaGrupCotitzacio(const tFilaPY& parTreballador);
// The same on the payslip's S_CLV_CONT and S_GRUPO.
int DonaGrupCotitzacioRebut(const tFilaPY& parTreballador, const tFilaPY& parNomina);
// Groups up to this one are monthly; those above, daily.
constexpr int cGrupMensualMaxim = 7;

// The same on a key and a group already read; parEsMensual tells whether the worker's
// T_CALC_RBO is "M", asked only for a daily group.
template <class tEsMensual>
int GrupCotitzacioSegonsClau(QStringView parClau, int parGrup, tEsMensual&& parEsMensual)
{
    if (parClau == QLatin1String("999"))
        return 0;
    if (parGrup > cGrupMensualMaxim && parEsMensual())
        return cGrupMensualMaxim;
    return parGrup;
}

// C_STACR1 of the agreement of that number read from the company's PYCON; empty when there is
// no such agreement. The engine reads it through the company connection.
using tLlegeixEstatCriteri1PY = std::function<QString(int parNumConveni)>;
// "M" or "D": the worker's T_CALC_RBO for group 0 and keys "999" and "995"; "M" for a monthly
// group; for a daily group "M" only when the agreement's first criterion status is "M", read
// from parConveni when it stands on the worker's agreement, else through parLlegeix.
QString DonaTipusCalculRebut(const tFilaPY& parTreballador, const tFilaPY* parConveni,
                             const tLlegeixEstatCriteri1PY& parLlegeix);
QString DonaCotitzacioDesocupacio(const tFilaPY& parTreballador);

// The four characters after REGIMEN=" in the company's memo COMENTARIO; empty without it.
QString DonaRegimComentari(const tFilaPY& parEmpresa);
// The letters E_CO_NISS1..4 hold "A" or else "N"; hold "R".
bool TeCCCTipusAoN(const tFilaPY& parEmpresa);
bool TeCCCTipusR(const tFilaPY& parEmpresa);
// The settlement's regime: "0163", "0112", the memo's code or "0111"; from the worker's code
// when a worker row is given, else from the company's account letters.
QString DonaCodiRegim(const tFilaPY* parTreballador, const tFilaPY& parEmpresa);
// The contribution account (E_NISSn) of a contribution letter; "T" gives eleven blanks and "B"
// is looked up as "A"; the fourth account when no letter matches.
QString DonaCCCEmpresa(const tFilaPY& parEmpresa, const QString& parLletra);

// The 2018 monthly bases of groups 2 to 8 given with the first figures of that year replaced
// by the corrected ones; every other amount, year or group unchanged.
Money AjustaBasesExercici(const QString& parExercici, int parGrup, const Money& parImport);
// The date from which the 35-years-contributed exemption applies in the month (0: the year);
// no date when it does not apply.
QDate DonaDataCotitzacio35Anys(const tFilaPY& parTreballador, const tFilaPY* parConveni,
                               const tLlegeixEstatCriteri1PY& parLlegeix, int parAny, int parMes);
