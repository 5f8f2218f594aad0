#pragma once

// The cases of boxes, limits, extra pays and totals: company 7 on agreement 1 (see
// DaysFixture.h) with the base limits of groups 1, 8, 12 and 13, a worker's variation and
// its payslip written to the database and prepared by the engine; each case then sets the
// agreement's keys and the payslip's figures on the engine's rows.

#include "DaysFixture.h"

#include "M72.Defs.Funcions.h"
#include "Printers.h"

// The engine's arrears adjustment, for the totals that add it.
class tPYCalculConceptesProva : public tPYCalculProva {
public:
    using tPYCalcul::fImportAjustEndarreriments;
};

class tConceptsTest : public tDaysTest {
protected:
    tConceptsTest() { motor = std::make_unique<tPYCalculConceptesProva>(); }

    void SetUp() override
    {
        tDaysTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Bases(1, "1199.10", "3803.70");
        Bases(8, "39.97", "126.79");
        Bases(12, "858.60", "3803.70");
        Bases(13, "300.00", "0");
    }

    tPYCalculConceptesProva& Motor() { return static_cast<tPYCalculConceptesProva&>(*motor); }

    void Bases(int parGrup, const char* parMinima, const char* parMaxima, const tValorsFilaPY& parExtra = {})
    {
        tValorsFilaPY valors{{QStringLiteral("B_GRUPCOT"), parGrup},
                             {QStringLiteral("B_MINIMA"), Import(parMinima)},
                             {QStringLiteral("B_MAXIMA"), Import(parMaxima)}};
        valors.insert(valors.end(), parExtra.begin(), parExtra.end());
        Empresa().Insereix(QStringLiteral("PYBAS"), valors);
    }

    // Worker 10 of group 1 registered since 2017 and his payslip of the period, prepared.
    // parLletres: the calendar's letters from parDesDe on (no calendar row without them).
    void PreparaNomina(tPeriode parPeriode, const tValorsFilaPY& parTreballador = {},
                       const tValorsFilaPY& parNomina = {}, const QDate& parDesDe = QDate(),
                       const QString& parLletres = QString())
    {
        Treballador(10, 999, QDate(2017, 3, 1), parTreballador);
        if (!parLletres.isEmpty())
            Calendari(10, 999, parDesDe, parLletres);
        tValorsFilaPY nomina{{QStringLiteral("S_GRUPO"), 1}, {QStringLiteral("S_CLV_CONT"), QStringLiteral("100")}};
        nomina.insert(nomina.end(), parNomina.begin(), parNomina.end());
        Empresa().Nomina(10, 999, TexteCodiPeriodeSou(parPeriode), 7, nomina);
        Prepara(10, 999, parPeriode);
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->dPYSAL));
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->dPYTRAx));
        TreuFixos();
    }

    // The payslip's fixed figures and regulatory bases unset, as the calculation's reset
    // leaves them (the columns' defaults store 0).
    void TreuFixos()
    {
        for (const char* camp : {"S_BR_ENFCC", "S_BR_ENFAT", "S_BR_ACCCC", "S_BR_ACCAT", "S_BR_MATCC", "S_BR_MATAT",
                                 "S_DEVENGFI", "S_PRORPEFI", "S_FINVACFI", "S_FINPEXFI", "S_DIASVAFI"})
            PosaNul(motor->dPYSAL, camp);
    }

    // Concept n of the agreement with its keys, and its quantity and price on the payslip.
    void Concepte(int parN, const char* parCotitzacio, const char* parRetencio, const char* parQuantitat,
                  const char* parPreu, const char* parEstat = "")
    {
        const QByteArray n = QByteArray::number(parN);
        Canvia(motor->dPYTRAx, ("C_CLACO" + n).constData(), QString::fromLatin1(parCotitzacio));
        Canvia(motor->dPYTRAx, ("C_CLARE" + n).constData(), QString::fromLatin1(parRetencio));
        Canvia(motor->dPYTRAx, ("C_STACR" + n).constData(), QString::fromLatin1(parEstat));
        Canvia(motor->dPYSAL, ("S_CANT" + n).constData(), Import(parQuantitat));
        Canvia(motor->dPYSAL, ("S_VUNIT" + n).constData(), Import(parPreu));
    }

    static QVariant Import(const char* parText)
    {
        return Money::fromString(QString::fromLatin1(parText)).toVariant();
    }
    static Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

    Money Casella(const char* parFila, const char* parColumna)
    {
        return motor->CalculaCasella(QLatin1String(parFila), QLatin1String(parColumna));
    }

    static void PosaNul(tPYDataSet* parDataSet, const char* parCamp) { Canvia(parDataSet, parCamp, QVariant()); }
};
