#pragma once

// The worker's special-condition pairs, the tests on contract keys and the data of the
// contribution bonuses. Each reads the row it is given and changes nothing; key and name
// comparisons are exact (case-sensitive).

#include "M72.Defs.Tipus.h"
#include "Money.h"
#include "PY.CalculIRPF.h"
#include "PY.Periodes.h"

#include <QDate>
#include <QList>
#include <QString>

// Special-condition pairs: T_CD_n_T (one-letter type) and T_CD_n_V (value), n from 1 to 5.
// The value of the first pair of that type; empty when none.
QString DonaValorCDDeLlista(const tM72Opcions& parOpcions, const QString& parTipus);
QString DonaValorCDTreballador(const tFilaPY& parTreballador, const QString& parTipus);
bool TeCDTipusO(const tFilaPY& parTreballador);
QString DonaCodiTreballador(const tFilaPY& parTreballador, const QString& parTipus);
bool TeCodiO(const tFilaPY& parTreballador);

// Training contract on the payslip (S_CLV_CONT) or on the worker (T_CLV_CONT): "421A" with code
// "F", or "421" with code "F" and a start strictly after 16/05/1997.
bool EsContracteFormacio(const tFilaPY& parTreballador, const tFilaPY& parNomina);
// The same on the payslip's S_CLV_CONT and the worker's T_CO_COTIZ already read.
bool EsContracteFormacio(const QString& parClauNomina, const QString& parCodiCotitzacio,
                         const tFilaPY& parTreballador);
bool EsContracteFormacioTreballador(const tFilaPY& parTreballador);
bool EsClauContracteTemporal(const QString& parClau);
bool EsClauTemporalGeneral(const QString& parClau);
// The key does not start with "2", "5" or "3", or else the worker has a pair of type "L".
bool EsJornadaCompletaOCodiL(const QString& parClau, const tFilaPY& parTreballador);
bool EsCodiRegimEspecial(const QString& parLletra, int parNumero);
bool EsCodi563o663(int parNumero);
bool EsCodiC300(const QString& parLletra, int parNumero);

// A temporary contract of code "G" under seven days, counting the earlier variations it
// continues without gap (each ended by a change of conditions). parPosicio is the worker's
// row in parVariacions (the worker's variations in order); parTreballador is that row.
bool EsContracteCurtaDurada(const tFilaPY& parTreballador, const tVariacionsTreballadorPY& parVariacions,
                            int parPosicio);

bool EsColectiu4204o4208(const tFilaPY& parTreballador);
bool EsContracte150Majors45(const tFilaPY& parTreballador);
bool EsBonificacioEmprenedors(const tFilaPY& parTreballador);
// A fixed-discontinuous key ("300", "309", "330", "339", "350", "389") of a worker whose pair
// of type "1" is "S", in a company whose activity division (E_E_CNAE) is not one of the
// excluded divisions.
bool EsFixDiscontinuBonificable(const tFilaPY& parTreballador, const tFilaPY& parEmpresa,
                                const QList<int>& parDivisionsExcloses);
// T_BRD_IMP; 0 without T_BRD_FECH, or from the anniversary after T_BRD_ANYS years (0: no end).
Money DonaBonificacioImport(const tFilaPY& parTreballador, const QDate& parData);
// T_BONIF_1 before the first anniversary of T_F_BONIF, _2 before the second, _3 before the
// third, _4 from then on.
Money DonaBonificacioTram(const tFilaPY& parTreballador, const QDate& parData);
