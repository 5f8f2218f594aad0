#pragma once

// A small payroll company of the tests' own, on the payroll schema of both engines: the
// company database of 2018 without a previous exercise (company 1, made once per engine by
// the sibling products' fixture), and one of 2018 whose 2017 database is open as the previous
// exercise (company 2, made once per engine on first use). Every case works inside
// transactions of its own on both exercises, rolled back when it ends.
//
// tEmpresaNominaProva writes the rows: one routine per table with the fields a case usually
// needs, the rest left to the columns' defaults unless given.

#include "NominaFixture.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// Column values of one row, by column name; they override the routine's own.
using tValorsFilaPY = std::vector<std::pair<QString, QVariant>>;

// The rows of one payroll company database. Values always go as parameters; an engine error
// rises as it comes (DbEngineError).
class tEmpresaNominaProva {
public:
    explicit tEmpresaNominaProva(DbConnection& parConnexio) : fConnexio(parConnexio) {}

    DbConnection& Connexio() const { return fConnexio; }

    // One row of any table.
    void Insereix(const QString& parTaula, const tValorsFilaPY& parValors) const;
    // COUNT(*) (or any single value) of a query with named parameters.
    qint64 Compta(const QString& parSQL, const tValorsFilaPY& parParams = {}) const;

    // PYCON: the agreement, criteria 1 and 2 active ("S") with contribution class "1".
    void Conveni(int parConveni, const tValorsFilaPY& parExtra = {}) const;
    // PYNIV: a level of the agreement; criterion 1 amount parSalariBase, extra pays 1 and 2 as much.
    void Nivell(int parConveni, const QString& parNivell, const QString& parSalariBase,
                const tValorsFilaPY& parExtra = {}) const;
    // PYEMP: the company on the agreement, with a contribution account and its activity.
    void Empresa(int parEmpresa, int parConveni, const tValorsFilaPY& parExtra = {}) const;
    // PYPEI "E": the company's agreement parameters (sickness tranches 1-3, 4-20, 21 on).
    void ParametresEmpresa(int parEmpresa, int parConveni, const tValorsFilaPY& parExtra = {}) const;
    // PYTRA: a variation of a worker (999 the current row) from parAlta, group 1, level "A",
    // contract key "100".
    void Treballador(int parTreballador, int parVariacio, int parEmpresa, int parConveni, const QDate& parAlta,
                     const tValorsFilaPY& parExtra = {}) const;
    // PYINT: the variation's day calendar of the year.
    void Calendari(int parTreballador, int parVariacio, const QString& parDies) const;
    // PYSAL: a payslip of the period code (" 1".."12", "E1"..., "A", "AA").
    void Nomina(int parTreballador, int parVariacio, const QString& parPeriode, int parEmpresa,
                const tValorsFilaPY& parExtra = {}) const;
    // PYLBC: a contribution-base line of a settlement of the exercise's month.
    void LiniaBase(int parTreballador, int parVariacio, const QString& parPeriode, int parEmpresa, int parLinia,
                   const QString& parTipLiq, int parAny, int parMes, const tValorsFilaPY& parExtra = {}) const;
    // PYLCS: a contribution quota line of that origin ("C" calculated, "I" entered ...).
    void LiniaCotitzacio(const QString& parOrigen, int parTreballador, int parVariacio, const QString& parPeriode,
                         int parEmpresa, int parCodi, const QString& parCuotaTra, const QString& parCuotaEmp,
                         int parAny, int parMes, const tValorsFilaPY& parExtra = {}) const;
    // PYVSL: a salary value of a worker (null worker: company-wide) and concept.
    void ValorSalarial(const QVariant& parTreballador, int parEmpresa, int parConcepte, const QString& parPeriode,
                       const QDate& parInici, const QString& parImport, const tValorsFilaPY& parExtra = {}) const;
    // PYBAS: the base limits of a contribution group.
    void BasesGrup(int parGrup, const QString& parMinima, const QString& parMaxima) const;
    // PYCOT: the contribution rates (one row): common contingencies 23.60/4.70 unless given.
    void Cotitzacions(const tValorsFilaPY& parExtra = {}) const;

    // The small company: agreement 1 with level "A" (1200.00 a month), company parEmpresa
    // with its parameters, group 1 limits and the rates; worker 1 with variations 1 (from 1
    // January of parAny), 2 (from 1 March) and 999 (current), an "E" (working) calendar for
    // each, and worker 2 with variation 999 only.
    void OmpleEmpresaPetita(int parEmpresa, int parAny) const;

private:
    DbConnection& fConnexio;
};

// Deletes every row of every payroll table (for cases whose work commits).
void BuidaTaulesNominaPY(DbConnection& parConnexio);

// The company of 2018 whose 2017 database is open as the previous exercise; null when it
// could not be made.
tM72DadesDeThread* ContextNominaAmbAnterior(tM72Engine parEngine);

// A case on the payroll company of one engine (company 1 of 2018, no previous exercise) as the
// main thread's context, inside a transaction.
class tNominaProvaTest : public NominaTest {
protected:
    void TearDown() override;

    tEmpresaNominaProva Empresa() { return tEmpresaNominaProva(Connexio()); }

    // Switches the case to company 2 of 2018 with 2017 as the previous exercise (both in a
    // transaction of the case); gives that context, also made the main one.
    tM72DadesDeThread* UsaEmpresaAmbAnterior();
    tEmpresaNominaProva EmpresaAnterior() { return tEmpresaNominaProva(context->ConnexioEmpresaAnterior()); }

private:
    tM72DadesDeThread* fContextAmbAnterior = nullptr;
};

inline std::string NomMotorNomina(const ::testing::TestParamInfo<tM72Engine>& parInfo)
{
    return NomMotor(parInfo);
}
