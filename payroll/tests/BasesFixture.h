#pragma once

// The cases of the bases: company 7 on agreement 1 (see DaysFixture.h) with the base limits of
// 2018 for groups 5 (900.00 and 3,600.00 a month), 9 (30.00 and 120.00 a day) and 12 (900.00
// and 3,600.00; the agrarian maxima B_MAXAGR as B_MAXIMA, B_MAXAGRJR 120.00 a day), a full-time worker with no other employer and his payslip of the period,
// prepared by the engine; each case then sets the payslip's figures on the engine's rows.

#include "DaysFixture.h"

#include "M72.Defs.Funcions.h"
#include "PY.Periodes.h"

#include <algorithm>

// The engine's multiple-employment bases, for the cases that read them.
class tPYCalculBasesProva : public tPYCalculProva {
public:
    using tPYCalcul::fPluriocupacio_BaseAT_ATUR;
    using tPYCalcul::fPluriocupacio_BaseAT_FOGASA;
    using tPYCalcul::fPluriocupacio_BaseAT_FP;
    using tPYCalcul::BaseDiariaDeSuma;
    using tPYCalcul::CalculaDiesMeritatsPaga;
    using tPYCalcul::tPartPagaFiniquit;
};

class tBasesTest : public tDaysTest {
protected:
    tBasesTest() { motor = std::make_unique<tPYCalculBasesProva>(); }

    void SetUp() override
    {
        tDaysTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Bases(5, "900", "3600");
        Bases(9, "30", "120");
        Bases(12, "900", "3600");
    }

    tPYCalculBasesProva& Motor() { return static_cast<tPYCalculBasesProva&>(*motor); }

    void Bases(int parGrup, const char* parMinima, const char* parMaxima)
    {
        Empresa().Insereix(QStringLiteral("PYBAS"), {{QStringLiteral("B_GRUPCOT"), parGrup},
                                                     {QStringLiteral("B_MINIMA"), Import(parMinima)},
                                                     {QStringLiteral("B_MAXIMA"), Import(parMaxima)},
                                                     {QStringLiteral("B_MAXAGR"), Import(parMaxima)},
                                                     {QStringLiteral("B_MAXAGRJR"), Import("120")}});
    }

    // Worker 10 of the group registered since 2017, a calendar without incidences, and his
    // payslip of the period with the registered days given, prepared.
    void PreparaNomina(tPeriode parPeriode, int parGrup, int parDiesAlta, const tValorsFilaPY& parTreballador = {},
                       const tValorsFilaPY& parNomina = {}, const QDate& parAlta = QDate(2017, 3, 1))
    {
        tValorsFilaPY treballador{{QStringLiteral("T_GRUPO"), parGrup}};
        Fusiona(treballador, parTreballador);
        Treballador(10, 999, parAlta, treballador);
        Calendari(10, 999, QDate(2018, 1, 1), QStringLiteral(" "));
        for (const auto& [periode, valors] : fAltresNomines)
            Empresa().Nomina(10, 999, TexteCodiPeriodeSou(periode), 7, valors);
        fAltresNomines.clear();
        tValorsFilaPY nomina{{QStringLiteral("S_GRUPO"), parGrup},
                             {QStringLiteral("S_CLV_CONT"), QStringLiteral("100")},
                             {QStringLiteral("S_DIASALTA"), parDiesAlta}};
        Fusiona(nomina, parNomina);
        Empresa().Nomina(10, 999, TexteCodiPeriodeSou(parPeriode), 7, nomina);
        Prepara(10, 999, parPeriode);
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->dPYSAL));
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->dPYTRAx));
        for (const char* camp : {"S_BASECCFI", "S_BASEATFI", "S_FINVACFI", "S_FINPEXFI", "S_BR_ENFCC", "S_BR_ENFAT",
                                 "S_BR_ACCCC", "S_BR_ACCAT", "S_BR_MATCC", "S_BR_MATAT"})
            Canvia(motor->dPYSAL, camp, QVariant());
    }

    // The values given replace the same columns' and add the others.
    static void Fusiona(tValorsFilaPY& parValors, const tValorsFilaPY& parAltres)
    {
        for (const auto& [camp, valor] : parAltres) {
            auto trobat = std::find_if(parValors.begin(), parValors.end(), [&camp = camp](const auto& parParell) { return parParell.first == camp; });
            if (trobat != parValors.end())
                trobat->second = valor;
            else
                parValors.emplace_back(camp, valor);
        }
    }

    // Another payslip of worker 10, written with the worker by PreparaNomina.
    void AltraNomina(tPeriode parPeriode, int parGrup, const tValorsFilaPY& parExtra)
    {
        tValorsFilaPY nomina{{QStringLiteral("S_GRUPO"), parGrup}, {QStringLiteral("S_CLV_CONT"), QStringLiteral("100")}};
        Fusiona(nomina, parExtra);
        fAltresNomines.emplace_back(parPeriode, nomina);
    }
    std::vector<std::pair<tPeriode, tValorsFilaPY>> fAltresNomines;

    // An arrears base line ("C", "L03") of worker 10 for a contribution month of 2018.
    void LiniaAtrassos(int parLinia, int parMes, int parCodi, const char* parValor)
    {
        Empresa().LiniaBase(10, 999, TexteCodiPeriodeSou(tpAtrassos), 7, parLinia, QStringLiteral("L03"), 2018, parMes,
                            {{QStringLiteral("C_TIP_DATO"), QStringLiteral("C")},
                             {QStringLiteral("C_CODIGO"), parCodi},
                             {QStringLiteral("C_VALOR"), QString::fromLatin1(parValor)}});
    }

    // Concept n of the agreement with its keys, and its quantity and price on the payslip.
    void Concepte(int parN, const char* parCotitzacio, const char* parQuantitat, const char* parPreu,
                  const char* parEstat = "")
    {
        const QByteArray n = QByteArray::number(parN);
        Canvia(motor->dPYTRAx, ("C_CLACO" + n).constData(), QString::fromLatin1(parCotitzacio));
        Canvia(motor->dPYTRAx, ("C_STACR" + n).constData(), QString::fromLatin1(parEstat));
        Canvia(motor->dPYSAL, ("S_CANT" + n).constData(), Import(parQuantitat));
        Canvia(motor->dPYSAL, ("S_VUNIT" + n).constData(), Import(parPreu));
    }

    // A special datum (pair n of T_CD_n_T / T_CD_n_V) of the worker row.
    void DadaEspecial(int parParella, const char* parTipus, const char* parValor)
    {
        const QByteArray n = QByteArray::number(parParella);
        Canvia(motor->dPYTRAx, ("T_CD_" + n + "_T").constData(), QString::fromLatin1(parTipus));
        Canvia(motor->dPYTRAx, ("T_CD_" + n + "_V").constData(), QString::fromLatin1(parValor));
    }

    static QVariant Import(const char* parText) { return Money::fromString(QString::fromLatin1(parText)).toVariant(); }
    static Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }
};
