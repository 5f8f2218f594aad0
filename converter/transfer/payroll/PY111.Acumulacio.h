#pragma once

// Model 111 withholding totals of one old payroll company, from its workers' IRPF accumulations
// (PYTRX up to 2017, PYSAL from 2018) and its other perceptors (PYPER), added into the import's
// totals table PYVIR: one row per period kind, order number and company NIF. The import calls it
// for every old payroll company of the return's NIF with the same lists of perceptors already
// counted, so that a perceptor found in several of them counts once.

#include "M61TAULA.h"
#include "Money.h"

#include <QList>
#include <QSet>
#include <QString>

// The totals table's fields, in file order: the 2017 layout (first field L_CLV110) and the 2018
// layout (L_CLV111); the rest is the same in both.
const QList<M61EstrucCamp>& CampsPYVIRTRX();
const QList<M61EstrucCamp>& CampsPYVIRSAL();
// The totals table's index expressions ("L_CLV110+STR(L_ORDRE,3)+L_NIF" and its 2018 form); the
// seeks on it take key layout 3 of the payroll key builder.
QString ClauPYVIRTRX();
QString ClauPYVIRSAL();
constexpr quint16 kTipusClauPYVIR = 3;

// The 21 totals of PYVIR in file order (L_TRADINUM .. L_PREESRET).
const QList<QString>& CampsTotalsPYVIR();

// NIFs (with a class suffix for perceptors) already counted in one return; looked up without
// regard to capitals.
class tPY111NIFsComptats {
public:
    bool Conte(const QString& parEntrada) const { return fEntrades.contains(parEntrada.toUpper()); }
    void Afegeix(const QString& parEntrada) { fEntrades.insert(parEntrada.toUpper()); }

private:
    QSet<QString> fEntrades;
};

// The four lists of one return: workers with cash income, workers with income in kind, and the
// PYPER perceptors in cash and in kind.
struct tPY111Comptats {
    tPY111NIFsComptats Treballadors;
    tPY111NIFsComptats TreballadorsEspecie;
    tPY111NIFsComptats PerceptorsDiners;
    tPY111NIFsComptats PerceptorsEspecie;
};

// The four IRPF amounts of a period, added exactly as read.
struct tPY111Imports {
    Money Diners;        // cash income
    Money Retencio;      // withholding on it
    Money Especie;       // value of income in kind
    Money IngresCompte;  // payment on account on it
};

// The worker record's accumulation (or salary) rows whose IRPF month lies from parPrimerMes to
// parDarrerMes, added into parImports; the accumulations table is left after the record's rows.
void SumaIRPFTreballadorTRX(TM61Taula& parPYTRA, TM61Taula& parPYTRX, int parPrimerMes, int parDarrerMes,
                            tPY111Imports& parImports);
void SumaIRPFTreballadorSAL(TM61Taula& parPYTRA, TM61Taula& parPYSAL, int parPrimerMes, int parDarrerMes,
                            tPY111Imports& parImports);
// The perceptor row's monthly amounts of months parPrimerMes to parDarrerMes (months below 1 and
// above 12 have no fields and add nothing), added into parImports.
void SumaIRPFPerceptor(TM61Taula& parPYPER, int parPrimerMes, int parDarrerMes, tPY111Imports& parImports);

// The company row's filing period kind: E_CLAVE110 when it is not blank, else "T".
QString DonaClau110Empresa(TM61Taula& parPYEMP);

// The company's figures for the period that ends in parDarrerMes (that month alone for kind "M",
// the three months up to it for any other kind) added into the PYVIR row of its kind, order number
// and NIF, created with the company's number when there is none; nothing is written when every
// figure is zero. PYVIR is open on its temporary index, PYTRA on "STR(T_NUMEMP,3)+T_NIF+
// STR(T_NUMERO,5)" (key layout 4), PYEMP on the company. Raises the old data layer's error.
void AcumulaRetencions111DeTRX(TM61Taula& parPYVIR, TM61Taula& parPYTRA, TM61Taula& parPYEMP, TM61Taula& parPYPER,
                               TM61Taula& parPYTRX, int parEmpresa, int parDarrerMes, int parOrdre,
                               tPY111Comptats& parComptats);
void AcumulaRetencions111DeSAL(TM61Taula& parPYVIR, TM61Taula& parPYTRA, TM61Taula& parPYEMP, TM61Taula& parPYPER,
                               TM61Taula& parPYSAL, int parEmpresa, int parDarrerMes, int parOrdre,
                               tPY111Comptats& parComptats);
