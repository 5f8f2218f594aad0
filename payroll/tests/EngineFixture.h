/*
 * Supplies the base data and the helpers for tests that run the payroll engine against a company
 * database. SetUp fills the agreement, companies, rates and workers; a derived test adds payslips,
 * bases, lines, values and calendars through short helpers that fix the year 2018 and the usual
 * defaults. The tests then drive the engine held in motor and read its datasets with FilesVisibles
 * and Enter.
 */
#pragma once

// The engine's cases on a payroll company database of 2018, one per engine: a company 7 with
// worker 1 (variations 1, 2 and 999) and worker 2, and a company 8 with worker 3.

#include "PY.Calcul.h"
#include "PY.DataSet.h"
#include "PayrollTestCompany.h"

#include <gtest/gtest.h>

#include <memory>

// The engine's protected parts, for the cases that look into them.
class tPYCalculProva : public tPYCalcul {
public:
    using tPYCalcul::fDatasetsExterns;
    using tPYCalcul::fPeriodeACalcular;
};

class tEngineTest : public tNominaProvaTest {
protected:
    // A derived SetUp must call this one first and repeat the check, because a return here does
    // not stop the derived function.
    void SetUp() override
    {
        tNominaProvaTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        OmpleEmpreses();
    }

    // Callable on its own, for a test that opens another company and needs the same rows there.
    // The agreement goes in first, then the companies that name it, then the workers that name
    // both.
    void OmpleEmpreses()
    {
        const tEmpresaNominaProva empresa = Empresa();
        empresa.Conveni(1);
        empresa.Empresa(7, 1, {{QStringLiteral("E_E_CNAE"), QStringLiteral("0111")}});
        empresa.Empresa(8, 1, {{QStringLiteral("E_E_CNAE"), QStringLiteral("0111")}});
        // Gives two sources for the same pair of rates: occupation "A" with 1.5 and 2.5, and
        // activity 0111, that of both companies, with 3.1 and 4.2. The different figures show
        // which source was used.
        empresa.Insereix(QStringLiteral("PYOCU"), {{QStringLiteral("E_CODIGO"), QStringLiteral("A")},
                                                   {QStringLiteral("E_ILT"), Money::fromString(u"1.5").toVariant()},
                                                   {QStringLiteral("E_IMS"), Money::fromString(u"2.5").toVariant()}});
        empresa.Insereix(QStringLiteral("PYTCO"), {{QStringLiteral("T_CL_CNAE"), QStringLiteral("0111")},
                                                   {QStringLiteral("T_TPC_IT"), Money::fromString(u"3.1").toVariant()},
                                                   {QStringLiteral("T_TPC_IMS"), Money::fromString(u"4.2").toVariant()}});
        Treballador(1, 1, 7, "A");
        Treballador(1, 2, 7, "A");
        // The empty occupation is deliberate: this row has to take its rates from the activity.
        Treballador(1, 999, 7, "");
        Treballador(2, 999, 7, "");
        Treballador(3, 999, 8, "");
    }

    // A variation from 1 March 2017: registered in every month of 2018.
    void Treballador(int parNumero, int parVariacio, int parEmpresa, const char* parOcupacio)
    {
        Empresa().Treballador(parNumero, parVariacio, parEmpresa, 1, QDate(2017, 3, 1),
                              {{QStringLiteral("T_OCUPACIO"), QString::fromLatin1(parOcupacio)}});
    }

    // Periods are two characters wide, so a single-digit month needs its leading blank: " 1" for
    // January.
    void Nomina(int parTreballador, int parVariacio, const char* parPeriode, int parEmpresa = 7)
    {
        Empresa().Nomina(parTreballador, parVariacio, QString::fromLatin1(parPeriode), parEmpresa);
    }

    // A contribution-base line of 2018 with its state and reconciliation mark.
    void Base(int parTreballador, int parVariacio, const char* parPeriode, const char* parTipus, int parLinia,
              int parEmpresa = 7, const char* parEstat = "", const char* parConciliat = "*", int parMes = 1)
    {
        Empresa().LiniaBase(parTreballador, parVariacio, QString::fromLatin1(parPeriode), parEmpresa, parLinia,
                            QString::fromLatin1(parTipus), 2018, parMes,
                            {{QStringLiteral("C_ESTADO"), QString::fromLatin1(parEstat)},
                             {QStringLiteral("C_IND_CONS"), QString::fromLatin1(parConciliat)}});
    }

    // Every line gets day or month 1 of 2018, code 998 and fixed amounts, so tests tell lines
    // apart by origin, type, worker and period.
    void Linia(int parTreballador, int parVariacio, const char* parPeriode, const char* parOrigen,
               const char* parTipus = "L00", int parEmpresa = 7)
    {
        Empresa().LiniaCotitzacio(QString::fromLatin1(parOrigen), parTreballador, parVariacio,
                                  QString::fromLatin1(parPeriode), parEmpresa, 998, QStringLiteral("1.00"),
                                  QStringLiteral("2.00"), 2018, 1,
                                  {{QStringLiteral("L_TIP_LIQ"), QString::fromLatin1(parTipus)}});
    }

    // A null parTreballador inserts a value for the whole company. The period " 1" and the start
    // on 1 January are fixed.
    void Valor(const QVariant& parTreballador, int parEmpresa, int parConcepte = 20, int parImport = 10)
    {
        Empresa().ValorSalarial(parTreballador, parEmpresa, parConcepte, QStringLiteral(" 1"), QDate(2018, 1, 1),
                                QString::number(parImport));
    }

    // One letter per day: 365 of them cover 2018, which is not a leap year.
    void Calendari(int parTreballador, int parVariacio)
    {
        Empresa().Calendari(parTreballador, parVariacio, QString(365, u'E'));
    }

    // The rows a dataset shows through its filter.
    static int FilesVisibles(tPYDataSet* parDataSet)
    {
        // Counts by walking the rows, because RecordCount also includes those the filter hides.
        // The cursor ends on the first visible row, so any earlier position is lost and the fields
        // can be read straight after.
        int files = 0;
        for (parDataSet->First(); !parDataSet->Eof(); parDataSet->Next())
            ++files;
        parDataSet->First();
        return files;
    }

    // Reads the current row, so the cursor must already be on the row wanted.
    static int Enter(tPYDataSet* parDataSet, const char* parCamp)
    {
        return int(parDataSet->FieldByName(QLatin1String(parCamp)).AsInteger());
    }

    // Googletest builds a new fixture object for each test, so no engine state passes from one
    // test to the next.
    std::unique_ptr<tPYCalculProva> motor = std::make_unique<tPYCalculProva>();
};
