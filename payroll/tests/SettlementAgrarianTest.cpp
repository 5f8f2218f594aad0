#include "SettlementSumsFixture.h"

namespace {

Money MAgr(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

// The yearly constants by exercise, 2012-2031 and outside.
TEST(SettlementAgrarianConstants, FloorsAndRatesByExercise)
{
    const struct {
        int Any;
        const char *Mensual, *Diari, *TA, *TB;
    } casos[] = {{2011, "60.25", "2.62", "20.85", "8.10"}, {2012, "60.25", "2.62", "13.20", "6.15"},
                 {2014, "60.25", "2.62", "14.10", "6.50"}, {2015, "65.11", "2.83", "14.55", "6.68"},
                 {2016, "70.51", "3.07", "15.00", "6.83"}, {2017, "70.51", "3.07", "15.45", "6.97"},
                 {2018, "81.67", "3.55", "15.90", "7.11"}, {2026, "81.67", "3.55", "18.45", "7.40"},
                 {2031, "81.67", "3.55", "20.85", "8.10"}, {2035, "81.67", "3.55", "20.85", "8.10"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Any);
        EXPECT_EQ(DonaTopallsReduccioAgraria(cas.Any).Mensual, MAgr(cas.Mensual));
        EXPECT_EQ(DonaTopallsReduccioAgraria(cas.Any).Diari, MAgr(cas.Diari));
        EXPECT_EQ(DonaTipusReduccioAgraria(cas.Any).TA, MAgr(cas.TA));
        EXPECT_EQ(DonaTipusReduccioAgraria(cas.Any).TB, MAgr(cas.TB));
    }
}

class SettlementAgrarian : public tSettlementSumsTest {
protected:
    // An agrarian worker of kind "A", the regime's agrarian rates 23.60 (group 1) and 18.00.
    void PreparaAgrari(const tValorsFilaPY& parTreballador = {}, const QDate& parDesDe = QDate(),
                       const QString& parLletres = QString())
    {
        tValorsFilaPY treballador{{QStringLiteral("T_CO_COTIZ"), QStringLiteral("A")}};
        treballador.insert(treballador.end(), parTreballador.begin(), parTreballador.end());
        PreparaMes(tpMes3, treballador,
                   {{QStringLiteral("C_E_AGR_CC1"), Import("23.60")},
                    {QStringLiteral("C_E_AGR_CC2"), Import("18.00")},
                    {QStringLiteral("C_E_INT_FUN"), Import("5.00")}},
                   parDesDe, parLletres);
    }

    void BuidaTaules()
    {
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYCOT"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
    }

    tPYDadesPerBonificacions dades;
};

// The reduction and its rate by group, kind, mode and days; a floor never makes it negative.
TEST_P(SettlementAgrarian, ReductionByGroupKindAndDays)
{
    PreparaAgrari();
    const struct {
        const char* Cas;
        const char* Tipus;  // T_CO_COTIZ
        int Exercici, Grup, Mode, DiesDefecte, DiesPeriode;
        const char* BasePeriode;
        int Dies;
        const char* Base;
        bool Data35;
        const char *Import, *Taxa;
    } casos[] = {
        // 81.00 leaves 155.00 of the 236.00 quota, above the floor of 10 x 12.13 = 121.30.
        {"group 1, 10 days", "A", 2018, 1, cModeSEANormal, 10, 0, "0", 10, "1000", false, "114.7", "8.1"},
        {"group 1, more than 23 days", "A", 2018, 1, cModeSEANormal, 24, 0, "0", 24, "5000", false, "901", "8.1"},
        {"group 1, 23 days", "A", 2018, 1, cModeSEANormal, 23, 0, "0", 23, "5000", false, "901.01", "8.1"},
        {"group 1, incidences: no floor", "A", 2018, 1, cModeSEAIncidencies, 10, 0, "0", 10, "1000", false, "81",
         "8.1"},
        {"group 1, L13 takes the line's days", "A", 2018, 1, cModeSEALiquidacioL13, 0, 0, "0", 10, "1000", false,
         "114.7", "8.1"},
        {"group 1, the period's days and quota", "A", 2018, 1, cModeSEANormal, 5, 10, "1000", 5, "500", false, "114.7",
         "8.1"},
        {"group 1, kind B", "B", 2018, 1, cModeSEANormal, 0, 0, "0", 10, "1000", false, "143", "8.1"},
        {"35 years contributed", "A", 2018, 1, cModeSEANormal, 10, 0, "0", 10, "1000", true, "50", "5"},
        // 15.96 % by the formula on a daily base of 100.00; 360.00 - 319.20 is below 20 x 3.55.
        {"group 2, daily floor", "A", 2018, 2, cModeSEANormal, 20, 0, "0", 20, "2000", false, "289", "15.96"},
        {"group 2, 2015 floors", "A", 2015, 2, cModeSEANormal, 20, 0, "0", 20, "2000", false, "303.4", "15.53"},
        // The quota of 9.00 is already below the floor of 35.50: no reduction, not a surcharge.
        {"group 2, quota under the floor", "A", 2018, 2, cModeSEANormal, 10, 0, "0", 10, "50", false, "0", "7.11"},
        {"group 2, incidences", "A", 2035, 2, cModeSEAIncidencies, 10, 0, "0", 10, "1000", false, "208.5", "20.85"},
        {"group 2, kind B at the threshold", "B", 2018, 2, cModeSEANormal, 0, 0, "0", 10, "328.90", false, "23.38",
         "7.11"},
        {"group 2, kind B without days", "B", 2018, 2, cModeSEANormal, 0, 0, "0", 0, "1000", false, "0", "0"},
        {"not agrarian", "P", 2018, 1, cModeSEANormal, 10, 0, "0", 10, "1000", false, "0", "0"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        Canvia(motor->dPYTRAx, "T_CO_COTIZ", QString::fromLatin1(cas.Tipus));
        const tReduccioAgrariaPY r
            = CalculaReduccioAgrariaSEAExercici(cas.Exercici, motor->dPYTRAx, motor->cPYCOT, cas.Mode, cas.DiesDefecte,
                                                cas.Data35 ? QDate(2018, 3, 1) : QDate(), cas.Grup, cas.DiesPeriode,
                                                MAgr(cas.BasePeriode), cas.Dies, MAgr(cas.Base));
        EXPECT_EQ(r.Import, MAgr(cas.Import));
        EXPECT_EQ(r.Tipus, MAgr(cas.Taxa));
    }
    // The exercise is the thread's.
    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("A"));
    EXPECT_EQ(CalculaReduccioAgrariaSEA(context, motor->dPYTRAx, motor->cPYCOT, cModeSEAIncidencies, 10, QDate(), 2, 0,
                                        Money(), 10, MAgr("1000"))
                  .Tipus,
              MAgr("15.9"));
}

// The period's rate is settled only when the real workdays of the month pass 23: the days
// without a lower-case mark, the incidence days included. 24 days: 23 days on the period's
// bases of 1,150.00, a daily base of 50.00.
TEST_P(SettlementAgrarian, PeriodRateNeedsMoreThan23RealDays)
{
    const struct {
        int DiaIncidencia;
        const char* Taxa;
    } casos[] = {{20, "0"}, {24, "9.31"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.DiaIncidencia);
        BuidaTaules();
        PreparaAgrari({{QStringLiteral("T_GRUPO"), 2}}, QDate(2018, 3, cas.DiaIncidencia),
                      QStringLiteral("E") + QString(31 - cas.DiaIncidencia, u'x'));
        Base(3, 1, cas.DiaIncidencia - 1, 500, "1000");
        Base(3, cas.DiaIncidencia, 31, 500, "150");
        // Standing on the month's last bracket: the walk still takes the whole month.
        VesALinia(500, cas.DiaIncidencia);
        dades.InicialitzaDadesPerBonificacions(context, motor->dPYTRAx, motor->cPYTRAx_V, motor->dPYLBC_V,
                                               motor->cPYEMP, motor->dPYTRAx, motor->cPYINT, motor->cPYCOT, 2018, 3);
        EXPECT_TRUE(dades.PotAplicarReduccioCCAgrariSEA);
        EXPECT_EQ(dades.TipusReduccioSEAPeriode, MAgr(cas.Taxa));
        // The walk leaves the cache where it stood.
        EXPECT_EQ(Enter(motor->dPYLBC_V, "C_DIA_INI"), cas.DiaIncidencia);
    }
}

// A bracket's reduction posted as 586 and taken off 598 and 998: the period's rate where one was
// settled, the incidences' rate, and an "L13" line on its own real days.
TEST_P(SettlementAgrarian, BracketPostings)
{
    // Ten days of the month marked in lower case: 21 real workdays.
    PreparaAgrari({{QStringLiteral("T_GRUPO"), 2}}, QDate(2018, 3, 11), QString(10, u'x'));
    Base(3, 1, 31, 500, "1000");
    VesALinia(500, 1);
    const struct {
        const char* Cas;
        const char* TaxaPeriode;
        bool AmbIncidencies;
        const char* Liquidacio;
        const char* Import;
    } casos[] = {
        {"the period's rate", "9.31", false, "L00", "93.1"},
        {"incidences", "9.31", true, "L00", "159"},
        // 21 days: 8.65 % on a daily base of 47.62; 93.50 left is above 21 x 3.55.
        {"L13 ignores the period's rate", "9.31", false, "L13", "86.5"},
        {"no period rate", "0", false, "L00", "86.5"},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        Canvia(motor->dPYLBC_V, "C_TIP_LIQ", QString::fromLatin1(cas.Liquidacio));
        dades.TipusReduccioSEAPeriode = MAgr(cas.TaxaPeriode);
        tPYSumatorisCostosSalarials sumes;
        sumes.AcumulaReduccioSEA(context, motor->dPYTRAx, QDate(), MAgr("1000"), 2018, 3, cas.AmbIncidencies, 31,
                                 &dades, motor->cPYCOT, motor->cPYINT, motor->dPYLBC_V);
        const QString i = MAgr(cas.Import).toString();
        EXPECT_EQ(CostosSumesPY(sumes),
                  (QStringList{"586 0 0 " + i + " 0 0", "598 0 0 -" + i + " 0 0", "998 0 0 -" + i + " 0 0"}));
    }
    // Not agrarian: nothing.
    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("P"));
    tPYSumatorisCostosSalarials sumes;
    sumes.AcumulaReduccioSEA(context, motor->dPYTRAx, QDate(), MAgr("1000"), 2018, 3, false, 31, &dades, motor->cPYCOT,
                             motor->cPYINT, motor->dPYLBC_V);
    EXPECT_TRUE(sumes.SumesCostos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motors, SettlementAgrarian, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
