/*
 * Exercises what the payroll engine does with contribution data lines that already exist: joining
 * them across variations, marking them consolidated, listing their day ranges and clearing them,
 * plus the base codes, leave days and bonus ends. The database cases insert rows through
 * PreparaLinies, which loads them into the engine's datasets, then call the engine and compare its
 * answers or its cache rendered as text. Stored rows go in the callback of PreparaLinies, because
 * it runs after the worker and payslip are inserted and before the engine is prepared. The
 * conversion reduction is checked apart, on rows held in memory.
 */
#include "LinesFixture.h"

#include "PY.BonificacionsContracte.h"

#include <algorithm>

namespace {

class LinesUpkeep : public tLinesTest {
protected:
    // Sorted as text, so a case using it does not depend on the order in which the engine leaves
    // the lines after joining them.
    QStringList LiniesOrdenades()
    {
        QStringList linies = LiniesCache();
        linies.sort();
        return linies;
    }
};

// A worker who left on the 10th (cause 1) and came back on the 11th with the same data ends
// with one line a datum from the 1st to the 31st holding both values; a different part-time
// percentage on the earlier variation joins nothing.
TEST_P(LinesUpkeep, ContinuedVariationsJoin)
{
    for (const bool mateixesDades : {true, false}) {
        SCOPED_TRACE(mateixesDades ? "same data" : "another part-time percentage");
        // Both rounds insert the same worker, variations and line numbers, so the first round's
        // rows must go before the second is prepared.
        for (const char* taula : {"PYLBC", "PYSAL", "PYTRA"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        PreparaLinies(tpMes3, {{QStringLiteral("T_F_ALTA"), QDate(2018, 3, 11)}}, {}, QDate(), QString(), [&] {
            // Variation 1 ends on 10 March and variation 999 starts on the 11th, with no day
            // between them. The part-time percentage, 0 or 50, is the only datum that changes
            // between the rounds, so it alone decides whether the lines join.
            Treballador(10, 1, QDate(2017, 3, 1),
                        {{QStringLiteral("T_NASS"), cNass},
                         {QStringLiteral("T_CO_COTIZ"), QStringLiteral("P")},
                         {QStringLiteral("T_F_BAJA"), QDate(2018, 3, 10)},
                         {QStringLiteral("T_CAUSABAJ"), 1},
                         {QStringLiteral("T_PORCJORN"), Import(mateixesDades ? "0" : "50")}});
            // Lines join by code and their values add up: 1000.25 + 2100 gives 3100.25 for code
            // 500, and 1000 + 2100 gives 3100 for code 611, both over days 1-31.
            LiniaGuardada(1, " 3", 1, "L00", 3, 1, 10, 500, "1000.25");
            LiniaGuardada(1, " 3", 2, "L00", 3, 1, 10, 611, "1000");
            LiniaGuardada(999, " 3", 3, "L00", 3, 11, 31, 500, "2100");
            LiniaGuardada(999, " 3", 4, "L00", 3, 11, 31, 611, "2100");
        });
        // The result tells whether anything was joined, so it is false when the percentages
        // differ.
        EXPECT_EQ(motor->FusionaLiniesPYLBC(), mateixesDades);
        if (mateixesDades)
            EXPECT_EQ(LiniesOrdenades(), (QStringList{"L00 1-31 C 500 3100.25 B", "L00 1-31 C 611 3100 B"}));
        else
            EXPECT_EQ(LiniesOrdenades(), (QStringList{"L00 1-10 C 500 1000.25 B", "L00 1-10 C 611 1000 B",
                                                      "L00 11-31 C 500 2100 B", "L00 11-31 C 611 2100 B"}));
        // The worker's row stays where it was.
        EXPECT_EQ(Enter(motor->dPYTRAx, "T_NUMVAR"), 999);
    }
}

// The month's lines repeating February's are marked consolidated ("*", "R"); a value that
// differs, a first line from day 2, January and a daily group leave them as they are.
TEST_P(LinesUpkeep, ConsolidatedLines)
{
    // Each case after the first changes a single condition of it, so a failure points to the
    // condition that was not respected.
    const struct {
        const char* Cas;
        tPeriode Periode;
        int DiaInici;
        const char* ValorFebrer;
        int Grup;
        QStringList Linies;
    } casos[] = {
        {"same as February", tpMes3, 1, "2000", 1, {"L00 1-31 C 500 2000 * R", "L00 1-31 C 611 2000 * R"}},
        {"another value", tpMes3, 1, "1999.99", 1, {"L00 1-31 C 500 2000 B", "L00 1-31 C 611 2000 B"}},
        {"from day 2", tpMes3, 2, "2000", 1, {"L00 2-31 C 500 2000 B", "L00 2-31 C 611 2000 B"}},
        {"daily group", tpMes3, 1, "2000", 9, {"L00 1-31 C 500 2000 B", "L00 1-31 C 611 2000 B"}},
        {"January", tpMes1, 1, "2000", 1, {"L00 1-31 C 500 2000 B", "L00 1-31 C 611 2000 B"}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYLBC", "PYSAL", "PYTRA"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        const int mes = cas.Periode == tpMes1 ? 1 : 3;
        PreparaLinies(cas.Periode, {}, {{QStringLiteral("S_GRUPO"), cas.Grup}}, QDate(), QString(), [&] {
            const tValorsFilaPY regim{{QStringLiteral("C_REGIMEN"), QStringLiteral("0111")}};
            // February's lines end on day 28 and March's on day 31, yet the first case expects a
            // match: the last days need not be equal, as each line runs to the end of its own
            // month.
            LiniaGuardada(999, " 2", 1, "L00", 2, 1, 28, 500, "2000", regim);
            // Only code 611 takes the case's value, while code 500 repeats February's 2000
            // throughout. With 1999.99 the 500 line is expected to stay unmarked too, so one
            // differing line holds back the other.
            LiniaGuardada(999, " 2", 2, "L00", 2, 1, 28, 611, cas.ValorFebrer, regim);
        });
        // The month's own lines are added to the cache after preparing, so they exist when the
        // marking compares them with February's stored ones.
        motor->AfegeixLiniaPYLBC(mes, cas.DiaInici, 31, C, 500, QStringLiteral("2000"), false);
        motor->AfegeixLiniaPYLBC(mes, cas.DiaInici, 31, C, 611, QStringLiteral("2000"), false);
        motor->MarcaLiniesConsolidades();
        EXPECT_EQ(LiniesCache(), cas.Linies);
    }
}

// Base codes by kind of range, with and without the accident rate of the occupation.
TEST_P(LinesUpkeep, BaseCodes)
{
    PreparaLinies(tpMes3);
    // The three arrays are indexed by the kind of range, 0 to 6. Kinds 1 and 2 share the common
    // base code 500 with kind 0 but not its accident code, so the two codes have to be looked up
    // separately.
    const int cc[] = {500, 500, 500, 509, 509, 535, 536};
    const int atSense[] = {611, 613, 613, 613, 613, 634, 637};
    const int atAmb[] = {601, 603, 603, 603, 603, 635, 636};
    for (int tipus = 0; tipus <= 6; ++tipus) {
        SCOPED_TRACE(tipus);
        EXPECT_EQ(motor->DonaCodiBaseCC(tipus), cc[tipus]);
        // A null ILT means no accident rate of the occupation. It is set again in each round
        // because the previous one left 1.5 in the same row.
        Canvia(motor->dPYTRAx, "ILT", QVariant());
        EXPECT_EQ(motor->DonaCodiBaseAT(tipus), atSense[tipus]);
        Canvia(motor->dPYTRAx, "ILT", Import("1.5"));
        EXPECT_EQ(motor->DonaCodiBaseAT(tipus), atAmb[tipus]);
    }
}

// Clearing the variation's lines of the period leaves the earlier variation's and zeroes the
// training hours written; the day ranges of the "C" lines are listed once each.
TEST_P(LinesUpkeep, ClearingAndRangesOfTheLines)
{
    PreparaLinies(tpMes3, {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 20)}}, {}, QDate(), QString(), [&] {
        Treballador(10, 1, QDate(2017, 3, 1), {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 31)}});
        // Belongs to variation 1, so it must survive the clearing; its range 1-31 still counts in
        // the list of ranges.
        LiniaGuardada(1, " 3", 1, "L00", 3, 1, 31, 500, "5");
    });
    motor->AfegeixLiniaPYLBC(3, 1, 10, C, 500, QStringLiteral("1"), false);
    motor->AfegeixLiniaPYLBC(3, 1, 10, C, 611, QStringLiteral("1"), false);
    motor->AfegeixLiniaPYLBC(3, 11, 20, C, 500, QStringLiteral("2"), false);
    // An hours line: its range 1-20 must not appear among the ranges expected below.
    motor->AfegeixLiniaPYLBC(3, 1, 20, H, 1, QStringLiteral("3"), false);
    motor->AfegeixLiniaPYLBC(3, 21, 31, C, 500, QStringLiteral("4"), false);

    tPYCalcul::tMatriuTramsDiesPYLBC trams;
    motor->DonaTramsDiesPYLBC(trams);
    QStringList vistos;
    // A first day of 0 marks a slot of the matrix without a range. The range 1-10, carried by
    // codes 500 and 611, is expected once.
    for (const auto& tram : trams)
        if (tram[0] != 0)
            vistos << QStringLiteral("%1-%2").arg(tram[0]).arg(tram[1]);
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"1-10", "1-31", "11-20", "21-31"}));

    Linies().fHoresFormacioPresencialGravadesCreta = 12;
    motor->EsborraLiniesPYLBCPeriode(tpMes3, 10, 999);
    EXPECT_EQ(LiniesCache(), (QStringList{"L00 1-31 C 500 5 B"}));
    EXPECT_EQ(Linies().fHoresFormacioPresencialGravadesCreta, 0);
}

// The calculated quota lines of the variation go; another variation's and those of no worker
// stay.
TEST_P(LinesUpkeep, CalculatedQuotaLinesCleared)
{
    PreparaLinies(tpMes3, {}, {}, QDate(), QString(), [&] {
        Treballador(10, 1, QDate(2017, 3, 1), {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 31)}});
        for (const int variacio : {999, 1})
            Empresa().LiniaCotitzacio(QStringLiteral("C"), 10, variacio, QStringLiteral(" 3"), 7, 998,
                                      QStringLiteral("1.00"), QStringLiteral("2.00"), 2018, 3);
    });
    tPYDataSet* c = motor->dPYLCS_V;
    c->Last();
    // Duplicates the last line, whose worker is then set to null, giving a third line that belongs
    // to no worker.
    c->CopiaRegistre(*c);
    Canvia(c, "L_NUMTRA", QVariant());
    const auto linies = [&] {
        QStringList vistes;
        for (c->First(); !c->Eof(); c->Next())
            vistes << Text(c, "L_ORIGEN") + (c->FieldByName(QStringLiteral("L_NUMTRA")).IsNull() ? QStringLiteral("-")
                                                                                                 : Text(c, "L_NUMTRA"))
                          + u'/' + Text(c, "L_NUMVAR");
        // "-" sorts before digits, so the line without a worker comes first and "C10/1" after it.
        vistes.sort();
        return vistes;
    };
    ASSERT_EQ(linies().size(), 3);
    motor->EsborraPYLCSCalculades(10, 999);
    QStringList queden = linies();
    ASSERT_EQ(queden.size(), 2);
    // Only the prefix is checked, since the copy keeps the variation of whichever line was last.
    EXPECT_TRUE(queden.first().startsWith(QLatin1String("C-/"))) << queden.first().toStdString();
    EXPECT_EQ(queden.last(), QStringLiteral("C10/1"));
}

// The month's days of the variation limited by a leave of n days from a date.
TEST_P(LinesUpkeep, DaysOfTheVariationWithinALeave)
{
    PreparaLinies(tpMes3);
    const struct {
        int Dies;
        QDate Data;
        int Primer, Darrer;
    } casos[] = {{10, QDate(2018, 3, 5), 5, 14}, {15, QDate(2018, 2, 20), 1, 15}, {30, QDate(2018, 3, 25), 25, 31},
                 {5, QDate(), 1, 31}};
    // The start day counts, so 10 days from 5 March give 5-14. A leave begun before the month
    // counts its days from the 1st (15 days give 1-15), one running past it is cut at 31, and a
    // null date leaves the whole month.
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Data.toString(Qt::ISODate).toStdString());
        // Starting at -1, which is no valid day, shows up a method that leaves its outputs
        // unwritten.
        int primer = -1, darrer = -1;
        motor->DonaDiesIniciFiVariacio(primer, darrer, cas.Dies, cas.Data);
        EXPECT_EQ(primer, cas.Primer);
        EXPECT_EQ(darrer, cas.Darrer);
    }
    // Reduced-hours maternity: the registration days only.
    Canvia(motor->dPYTRAx, "T_PORCJMAT", Import("10"));
    // The same leave gave 5-14 above; with T_PORCJMAT set it no longer limits the days.
    int primer = -1, darrer = -1;
    motor->DonaDiesIniciFiVariacio(primer, darrer, 10, QDate(2018, 3, 5));
    EXPECT_EQ(std::pair(primer, darrer), std::pair(1, 31));
}

// The days on which a bonus tranche closes.
TEST_P(LinesUpkeep, BonusTrancheEnds)
{
    // A tranche closes on the day before its anniversary: two years from 1 March 2016 end on 28
    // February 2018, and six months from 10 January on 9 July. A leaving date closes the
    // collective bonus earlier, on the last day worked. The conversion reduction starting on 1
    // December 2017 still covers February 2018, so the two-year bonus does not close then.
    const struct {
        const char* Cas;
        tPeriode Periode;
        tValorsFilaPY Treballador;
        std::vector<std::pair<QDate, bool>> Dies;
    } casos[] = {
        {"youth guarantee from 10 January",
         tpMes7,
         {{QStringLiteral("T_BEN_SGJ"), 1}, {QStringLiteral("T_F_ALTA"), QDate(2018, 1, 10)}},
         {{QDate(2018, 7, 9), true}, {QDate(2018, 7, 10), false}, {QDate(2018, 7, 8), false}}},
        {"2-year bonus from 1 March 2016",
         tpMes2,
         {{QStringLiteral("T_BRD_FECH"), QDate(2016, 3, 1)},
          {QStringLiteral("T_BRD_IMP"), Import("100")},
          {QStringLiteral("T_BRD_ANYS"), 2}},
         {{QDate(2018, 2, 28), true}, {QDate(2018, 2, 27), false}}},
        {"the same while a conversion reduction is in force",
         tpMes2,
         {{QStringLiteral("T_BRD_FECH"), QDate(2016, 3, 1)},
          {QStringLiteral("T_BRD_IMP"), Import("100")},
          {QStringLiteral("T_BRD_ANYS"), 2},
          {QStringLiteral("T_CLV_CONT"), QStringLiteral("250")},
          {QStringLiteral("T_CON_DES"), QStringLiteral("C")},
          {QStringLiteral("T_F_BONIF"), QDate(2017, 12, 1)},
          {QStringLiteral("T_BONI_RED"), QStringLiteral("R")}},
         {{QDate(2018, 2, 28), false}}},
        {"four-year bonus changing on its anniversary",
         tpMes5,
         {{QStringLiteral("T_F_BONIF"), QDate(2017, 6, 1)},
          {QStringLiteral("T_BONIF_1"), Import("50")},
          {QStringLiteral("T_BONIF_2"), Import("30")}},
         {{QDate(2018, 5, 31), true}, {QDate(2018, 5, 30), false}}},
        {"collective 3262 of one year from 1 March 2017",
         tpMes2,
         {{QStringLiteral("T_BRD_COLE"), 3262}, {QStringLiteral("T_BRD_ANYS"), 1}},
         {{QDate(2018, 2, 28), true}, {QDate(2018, 2, 27), false}}},
        {"collective 3262 left on 20 February",
         tpMes2,
         {{QStringLiteral("T_BRD_COLE"), 3262}, {QStringLiteral("T_BRD_ANYS"), 1},
          {QStringLiteral("T_F_BAJA"), QDate(2018, 2, 20)}},
         {{QDate(2018, 2, 20), true}, {QDate(2018, 2, 28), false}}},
        {"35 years contributed from 10 March",
         tpMes3,
         {{QStringLiteral("T_F_COT35A"), QDate(2018, 3, 10)}},
         {{QDate(2018, 3, 9), true}, {QDate(2018, 3, 10), false}}},
        {"no bonus", tpMes3, {}, {{QDate(2018, 3, 15), false}, {QDate(2018, 3, 31), false}}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYSAL", "PYTRA"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        // The period prepared is the month of the days asked about, so the engine holds the
        // payslip that corresponds to them.
        PreparaLinies(cas.Periode, cas.Treballador);
        for (const auto& [dia, esperat] : cas.Dies)
            EXPECT_EQ(motor->EsDiaBonificat(dia), esperat) << dia.toString(Qt::ISODate).toStdString();
    }
}

// The conversion reduction is in force from T_F_BONIF to twelve months later, both included,
// for keys "250" and "209" of an unemployed worker ("C", "D", "E") under a reduction.
TEST(LinesConversionReduction, TableOfCases)
{
    // Builds the worker's row in memory, so these cases need neither a database nor a prepared
    // engine.
    const auto fila = [](const char* parClau, const char* parDesocupat, const char* parTipus) {
        tFilaPYMemoria f;
        f.Valors = {{QStringLiteral("T_CLV_CONT"), QString::fromLatin1(parClau)},
                    {QStringLiteral("T_CON_DES"), QString::fromLatin1(parDesocupat)},
                    {QStringLiteral("T_F_BONIF"), QDate(2018, 1, 15)},
                    {QStringLiteral("T_BONI_RED"), QString::fromLatin1(parTipus)}};
        return f;
    };
    // With the start on 15 January 2018, the results fit a month judged by its first day: 1
    // January 2018 is too early, 1 January 2019 still falls within the twelve months and 1
    // February 2019 does not. The "D" case is therefore false because of its month, not its
    // letter.
    const struct {
        const char* Clau;
        const char* Desocupat;
        const char* Tipus;
        int Any, Mes;
        bool Esperat;
    } casos[] = {{"250", "C", "R", 2018, 2, true},  {"209", "E", "R", 2019, 1, true},  {"250", "D", "R", 2018, 1, false},
                 {"250", "C", "R", 2019, 2, false}, {"100", "C", "R", 2018, 2, false}, {"250", "X", "R", 2018, 2, false},
                 {"250", "", "R", 2018, 2, false},  {"250", "C", "B", 2018, 2, false}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Clau) + " " + cas.Desocupat + cas.Tipus + " " + std::to_string(cas.Mes) + "/"
                     + std::to_string(cas.Any));
        EXPECT_EQ(EsReduccioConversioVigent(fila(cas.Clau, cas.Desocupat, cas.Tipus), cas.Any, cas.Mes), cas.Esperat);
    }
    tFilaPYMemoria senseData = fila("250", "C", "R");
    // Key, letter, type and month are those of the first case, which is true, so the missing date
    // alone makes the result false.
    senseData.Valors.remove(QStringLiteral("T_F_BONIF"));
    EXPECT_FALSE(EsReduccioConversioVigent(senseData, 2018, 2));
}

// Runs the TEST_P cases once on Firebird and once on MySQL; the plain TEST above is not repeated.
INSTANTIATE_TEST_SUITE_P(Motors, LinesUpkeep, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
