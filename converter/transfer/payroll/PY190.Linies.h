#pragma once

// Model 190 lines of one company NIF from the old payroll data: the work tables the import
// creates (the copied monthly rows, the other perceptors and the lines REGIS), the summary of each
// company NIF of the lines (kept in memory: nothing reads it from a table),
// the copies into them and the computation of the lines: one per worker relation, key and year of
// accrual (PY190.Treballador), one per other perceptor and key, and the summary of the NIF. The
// same steps serve the accumulations (PYTRX, up to 2017) and the salaries (PYSAL, from 2018).

#include "FieldLists.h"
#include "M61TAULA.h"
#include "PY190.Treballador.h"

#include <QList>
#include <QString>

#include <array>
#include <map>
#include <span>
#include <utility>
#include <vector>

class TM61Taula;

// The work tables' fields, their temporary index expressions and the key layouts of the payroll
// key builder that the seeks on them take.
std::span<const tTRCampLlista> CampsTXNIF();
std::span<const tTRCampLlista> CampsPRNIF();
std::span<const tTRCampLlista> CampsREGIS();
inline const QString kClauTXNIF = QStringLiteral("A_NIFEMP+A_NIFTRA+A_CT_INF_1");
inline const QString kClauPRNIF = QStringLiteral("P_NIFEMP+P_NIFPER");
inline const QString kClauREGIS = QStringLiteral("L_NIFEMP+L_ESPERCEP+L_NIFTRA+UPPER(L_CLVPERC)+L_SUBCLAVE+STR(L_ANODEVEN,4)");
constexpr quint16 kTipusClauNIFs190 = 7;   // R(1,9) R(2,9)
constexpr quint16 kTipusClauREGIS = 6;     // R(1,9) 2 R(3,9) U(4) R(5,2) L(6,4)
// A temporary table's structure from a field list: text fields as characters, the rest numbers.
QList<M61EstrucCamp> EstructuraTaulaTreball190(std::span<const tTRCampLlista> parCamps);

class TM61TaulaAmbTemporal;

// The three work tables of one return (the copied monthly rows, PRNIF and REGIS), each on its
// temporary index, released (their files deleted) when it is done. Only the import reads them,
// on the objects that filled them: their records stay in memory, and their files go without
// them ever being written. Table errors of the creation reach the caller.
class tTaulesTreball190 {
public:
    explicit tTaulesTreball190(bool parSalaris);
    ~tTaulesTreball190();
    tTaulesTreball190(const tTaulesTreball190&) = delete;
    tTaulesTreball190& operator=(const tTaulesTreball190&) = delete;
    TM61TaulaAmbTemporal& Origen() { return *fOrigen; }
    TM61TaulaAmbTemporal& PRNIF() { return *fPRNIF; }
    TM61TaulaAmbTemporal& REGIS() { return *fREGIS; }

private:
    static void Crea(TM61TaulaAmbTemporal*& parTaula, const char* parAlias, std::span<const tTRCampLlista> parCamps,
                     const QString& parClau, quint16 parTipusClau);
    TM61TaulaAmbTemporal *fOrigen = nullptr, *fPRNIF = nullptr, *fREGIS = nullptr;
};

// Whether the worker record is a company director's contract for the year of the data.
bool EsContracteAdministrador(TM61Taula& parPYTRA, int parAny);

// The worker records found by number and variation, kept for the run of an import: the copy and
// then the lines of a return go to each worker's record, and PYTRA is not written meanwhile.
class tRegistresTreballador190 {
public:
    // PYTRA on the worker's record as the seek by TAG1 puts it (left where it is when already
    // there; at its end when there is none); a record found before is gone to by its number.
    void Posa(TM61Taula& parPYTRA, qint64 parNumero, qint64 parVariacio);

private:
    std::map<std::pair<qint64, qint64>, long> fRegistres;
};

// Appends to the work table every monthly row (period "0" left out) of every old payroll company
// whose E_NIF is the NIF, with the company and worker NIFs, the short-contract and director marks;
// a row whose worker belongs to another company is skipped. The NIF is compared in code.
void CopiaRegistresNIF190(const tFont190& parFont, const QString& parNIF, TM61Taula& parMensuals, TM61Taula& parPYINI,
                          TM61Taula& parPYEMP, TM61Taula& parPYTRA, tRegistresTreballador190& parRegistres,
                          TM61Taula& parTreball);
// The same from the accumulations into TXNIF.
void CopiaAcumulacionsNIF190(const QString& parNIF, TM61Taula& parPYTRX, TM61Taula& parPYINI, TM61Taula& parPYEMP,
                             TM61Taula& parPYTRA, tRegistresTreballador190& parRegistres, TM61Taula& parTXNIF);
// One PRNIF row per PYPER row, with its company's NIF.
void CopiaPerceptorsNIF190(TM61Taula& parPYPER, TM61Taula& parPYEMP, TM61Taula& parPRNIF);

// The summary of one company NIF of the lines, in the order of the lines' index.
struct tResum190 {
    QString NIF;
    qint64 Empresa = 0;
    qint64 Linies = 0;
    Money Percepcions, Retencions;
    std::array<Money, 12> RetencionsMes{};
};

// The tables of one NIF's computation; PYLCS only for salaries.
struct tTaules190 {
    TM61Taula& Origen;  // TXNIF or the salaries' work table, on its temporary index
    TM61Taula& PRNIF;
    TM61Taula& PYINIAnterior;
    TM61Taula& PYTRAAnterior;
    TM61Taula& PYINTAnterior;
    TM61Taula& PYINI;
    TM61Taula& PYPER;
    TM61Taula& PYINT;
    TM61Taula& PYTRA;
    tRegistresTreballador190& RegistresPYTRA;
    TM61Taula& PYEMP;
    TM61Taula& PYCON;
    TM61Taula* PYLCS;
    TM61Taula* Mensuals;  // PYSAL, whose records the salaries' work rows name; salaries only
    std::vector<tResum190>& Resums;
    TM61Taula& REGIS;
};

// Writes the NIF's worker lines and perceptor lines into REGIS and appends its summaries, opening the
// previous year's tables when the settings name a usable previous year. Amounts are taken as
// stored. Table errors reach the caller.
void ImportaLinies190(const tFont190& parFont, const QString& parNIF, const tTaules190& parTaules);
// The accumulations' computation.
void ImportaLinies190NIF(const QString& parNIF, const tTaules190& parTaules);

// The worker record's contribution revision (T_REV_DEVN of the current variation 999 of a worker
// without contribution group or a director), else 0.
Money DonaImportRevDevn(TM61Taula& parPYTRA);
