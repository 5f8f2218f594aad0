/*
 * Checks the functions that read and rewrite day strings, where each character is the incidence
 * letter of one day and 1 January stands at index 0. The cases build short strings through
 * Calendari, wrap them in a one-entry variation list through UnaVariacio where a function wants
 * variations, and compare counts, dates or rewritten text with figures worked out by hand. Runs
 * and ranges that cross New Year need two strings, one for each exercise. No case shares state
 * with another, so they can run in any order.
 */
#include "PY.Calendaris.h"

#include "RulesRows.h"

namespace {

// A year's day string with letters put on given days.
QString Calendari(int parAny, std::initializer_list<std::pair<QDate, const char*>> parMarques)
{
    // One slot more than a leap year needs, all blank at first. The index is dayOfYear - 1, so 5
    // March 2018, day 64, lands at index 63. Marks are written in list order and a later one
    // overwrites an earlier one where they overlap. The text must end within the 367 slots, as
    // nothing here extends the string.
    QString dies(367, QLatin1Char(' '));
    for (const auto& [data, lletres] : parMarques) {
        Q_ASSERT(data.year() == parAny);
        // Decoding from UTF-8 matters for letters such as "ñ": two bytes in the source become one
        // character and so take up one day.
        const QString text = QString::fromUtf8(lletres);
        for (int i = 0; i < text.size(); ++i)
            dies[data.dayOfYear() - 1 + i] = text.at(i);
    }
    return dies;
}

tVariacionsCalendariPY UnaVariacio(int parVariacio, const QString& parDies)
{
    // The list's only entry carries an invalid date, so no leaving date can influence a case built
    // with it.
    return {{parVariacio, 0, QDate(), parDies, true}};
}

TEST(IncidenceLetters, StatusNumbers)
{
    const std::pair<const char*, int> casos[] = {{"B", 1}, {"v", 2},  {"e", 6},  {"E", 6},  {"R", 14}, {"ö", 15},
                                                 {"ð", 16}, {"ñ", 23}, {"Ñ", 23}, {"ò", 27}, {"J", 0},  {"", 0},
                                                 {" ", 0}, {"Ex", 6}};
    for (const auto& [lletra, codi] : casos) {
        const QString text = QString::fromUtf8(lletra);
        EXPECT_EQ(CodiIncidenciaDeLletra(text), codi) << lletra;
        // The overload for a single character must agree with the one for text, which goes by the
        // first letter: "Ex" gives 6, as "E" does. The empty text is left out because front()
        // needs at least one character.
        if (!text.isEmpty())
            EXPECT_EQ(CodiIncidenciaDeLletra(text.front()), codi) << lletra;
    }
}

TEST(IncidenceCounts, SicknessAndAccidentSetsStandForTheirRelatedLetters)
{
    // The seven letters fall on 5 to 11 March. Asking for "E" also takes F, I, O and Q, which
    // gives 2 + 4 = 6, and asking for "A" also takes T, which gives 1. The widening goes one way
    // only: "F" counts just itself.
    const QString dies = Calendari(2018, {{D(5, 3, 2018), "EEFIOQT"}});
    EXPECT_EQ(DiesCodisMesPeriode(2018, &dies, tpMes3, QStringLiteral("E")), 6);
    EXPECT_EQ(DiesCodisMesPeriode(2018, &dies, tpMes3, QStringLiteral("A")), 1);
    EXPECT_EQ(DiesCodisMesPeriode(2018, &dies, tpMes3, QStringLiteral("F")), 1);
    EXPECT_EQ(DiesCodisMesPeriode(2018, &dies, tpMes4, QStringLiteral("E")), 0);
    EXPECT_EQ(DiesCodisMesPeriode(2018, &dies, tpExtra1, QStringLiteral("E")), 0);
    EXPECT_EQ(DiesCodisMesPeriode(2018, nullptr, tpMes3, QStringLiteral("E")), 0);
    EXPECT_EQ(EstenLletresIncidencia(QStringLiteral("EA")), QStringLiteral("EAFIOQT"));
    // The F already asked for is not added a second time, and the letters keep the order in which
    // they were given.
    EXPECT_EQ(EstenLletresIncidencia(QStringLiteral("FE")), QStringLiteral("FEIOQ"));
}

TEST(IncidenceCounts, CaseSensitiveCountSkipsLowerCaseDays)
{
    const QString dies = Calendari(2018, {{D(1, 6, 2018), "HhRr"}});
    EXPECT_EQ(DiesCodisMesPeriode(2018, &dies, tpMes6, QStringLiteral("HR")), 2);
    EXPECT_EQ(DiesCodisMesPeriodeSenseMajuscules(2018, &dies, tpMes6, QStringLiteral("HR")), 4);
    EXPECT_EQ(DiesCodisMesPeriodeSenseMajuscules(2018, &dies, tpMes6, QStringLiteral("hr")), 4);
}

TEST(IncidenceCounts, RangeFromThePreviousExerciseCountsItsRowOnlyWhenConnected)
{
    const QString anterior = Calendari(2017, {{D(20, 12, 2017), "EEEEEEEEEEEE"}});
    const QString actual = Calendari(2018, {{D(1, 1, 2018), "EEEEEEEEEE"}});
    // The end date comes before the start date in this call. 20 to 31 December gives 12 days and 1
    // to 10 January gives 10, hence 22. Without the earlier string only the 10 remain.
    EXPECT_EQ(CompteDiesCodis(2018, &anterior, &actual, true, D(10, 1, 2018), D(20, 12, 2017), QStringLiteral("E")), 22);
    EXPECT_EQ(CompteDiesCodis(2018, nullptr, &actual, true, D(10, 1, 2018), D(20, 12, 2017), QStringLiteral("E")), 10);
    // A range that ends in the previous exercise does not reach this year's row.
    EXPECT_EQ(CompteDiesCodis(2018, &anterior, &actual, true, D(25, 12, 2017), D(20, 12, 2017), QStringLiteral("E")), 6);
    EXPECT_EQ(CompteDiesCodisPYINT(nullptr, D(10, 1, 2018), D(1, 1, 2018), QStringLiteral("E"), true), 0);
}

TEST(IncidenceCounts, ARangeCountsItsDaysAsTheTextStandsPastItsEndAsBlanks)
{
    struct tCas {
        const char16_t* Dies;
        QDate Inici;
        QDate Fi;
        const char16_t* Lletres;
        bool DistingeixMajuscules;
        int Esperats;
    };
    // These texts are as short as they look, not padded to a year, so the rows show what happens
    // beyond the last character. "EE" over 1 to 10 January has two letters and eight days past the
    // end, which count as blanks: 8 for " " and 10 for "E ".
    const tCas casos[] = {
        {u"EeEe", D(1, 1, 2018), D(4, 1, 2018), u"E", true, 2},
        {u"EeEe", D(1, 1, 2018), D(4, 1, 2018), u"e", true, 2},  // the letters are taken in upper case
        {u"EeEe", D(1, 1, 2018), D(4, 1, 2018), u"E", false, 4},
        {u"EeEe", D(2, 1, 2018), D(3, 1, 2018), u"E", false, 2},
        // Past the text's end every day is a blank.
        {u"EE", D(1, 1, 2018), D(10, 1, 2018), u" ", true, 8},
        {u"EE", D(1, 1, 2018), D(10, 1, 2018), u"E ", true, 10},
        {u"EE", D(5, 1, 2018), D(10, 1, 2018), u" ", true, 6},
        {u"EE", D(5, 1, 2018), D(10, 1, 2018), u"E", true, 0},
        {u"", D(1, 1, 2018), D(31, 1, 2018), u" ", true, 31},
        // Letters outside ASCII keep their own case mapping.
        {u"\u00e9\u00c9E", D(1, 1, 2018), D(3, 1, 2018), u"\u00c9", false, 2},
        {u"\u00e9\u00c9E", D(1, 1, 2018), D(3, 1, 2018), u"\u00c9", true, 1},
        {u"\u00e9\u00c9E", D(1, 1, 2018), D(3, 1, 2018), u"E", false, 1},
    };
    for (const tCas& cas : casos) {
        const QString dies = QString::fromUtf16(cas.Dies);
        const QString lletres = QString::fromUtf16(cas.Lletres);
        EXPECT_EQ(CompteDiesCodisPYINT(&dies, cas.Fi, cas.Inici, lletres, cas.DistingeixMajuscules), cas.Esperats)
            << QString::fromUtf16(cas.Dies).toStdString() << " " << QString::fromUtf16(cas.Lletres).toStdString() << " "
            << cas.DistingeixMajuscules << " " << cas.Inici.toString(Qt::ISODate).toStdString();
    }
}

TEST(NetRegisteredDays, DaysOffOfTheMonthTakenFromThePayslipsDays)
{
    const QString dies = Calendari(2018, {{D(5, 3, 2018), "HH"}, {D(5, 2, 2018), "HR"}, {D(5, 4, 2018), "hR"}});
    const auto nomina = [](const char* parPeriode, int parDiesAlta) {
        return Fila({{"S_PERIODO", QString::fromLatin1(parPeriode)}, {"S_DIASALTA", parDiesAlta}});
    };
    // March has 31 days and two of them are H, so 31 - 2 = 29, not 30 - 2 = 28. May, also of 31
    // days but with no day off, stays at the 30 on the payslip.
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina(" 3", 30), &dies), 29);  // 31 days paid as 30
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina(" 5", 30), &dies), 30);
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina(" 2", 28), &dies), 26);
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina(" 4", 30), &dies), 29);  // "h" is not a day off
    // One registered day less two days off stops at 0 instead of going negative.
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina(" 3", 1), &dies), 0);
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina("E1", 30), &dies), 30);
    EXPECT_EQ(DiesAltaNetsNomina(2018, nomina(" 3", 30), nullptr), 30);
}

TEST(IncidenceRuns, FirstDayOfACode)
{
    const QString dies = Calendari(2018, {{D(9, 2, 2018), "VV"}});
    const tVariacionsCalendariPY variacions = UnaVariacio(999, dies);
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("V"), nullptr, variacions, 999), D(9, 2, 2018));
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("v"), nullptr, variacions, 999), D(9, 2, 2018));
    // 1 January is also the answer when the letter or the variation is not found, so a caller
    // can't tell that result from a code that really starts on that day.
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("M"), nullptr, variacions, 999), D(1, 1, 2018));
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("V"), nullptr, variacions, 3), D(1, 1, 2018));

    // On 1 January the code may have begun in the previous exercise.
    const tVariacionsCalendariPY gener = UnaVariacio(999, Calendari(2018, {{D(1, 1, 2018), "M"}}));
    // The four days run from 28 to 31 December and join the M of 1 January, so the search goes
    // back over New Year to the 28th.
    const tVariacionsCalendariPY anteriors = UnaVariacio(999, Calendari(2017, {{D(28, 12, 2017), "MMMM"}}));
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("M"), &anteriors, gener, 999), D(28, 12, 2017));
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("M"), nullptr, gener, 999), D(1, 1, 2018));
}

TEST(IncidenceRuns, VariationsBuiltFromWorkerAndCalendarRows)
{
    const tFilaPYMemoria primera = Fila({{"T_NUMVAR", 1}, {"T_F_BAJA", D(30, 4, 2018)}});
    const tFilaPYMemoria actual = Fila({{"T_NUMVAR", 999}, {"T_F_BAJA", QVariant()}});
    // The second mark overwrites the last two zeros, so 3 and 4 March hold "0" and 5 and 6 March
    // hold "M".
    const tFilaPYMemoria calendari = Fila({{"I_DIAS", Calendari(2018, {{D(3, 3, 2018), "0000"}, {D(5, 3, 2018), "MM"}})}});
    const tFilaPYMemoria calendariActual = Fila({{"I_DIAS", Calendari(2018, {{D(3, 3, 2018), "BB"}})}});
    const tVariacionsCalendariPY ambCalendari{VariacioCalendariDeFiles(primera, &calendari),
                                              VariacioCalendariDeFiles(actual, &calendariActual)};
    EXPECT_EQ(ambCalendari[0].FBaixa, D(30, 4, 2018));
    EXPECT_FALSE(ambCalendari[1].FBaixa.isValid());
    // The first variation's "0" days are filled from the later one.
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("B"), nullptr, ambCalendari, 999), D(3, 3, 2018));
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("M"), nullptr, ambCalendari, 1), D(5, 3, 2018));
    const tVariacionsCalendariPY senseCalendari{VariacioCalendariDeFiles(primera, nullptr)};
    EXPECT_EQ(DonaDataPrimeraIncidencia(2018, QStringLiteral("M"), nullptr, senseCalendari, 1), D(1, 1, 2018));
}

TEST(IncidenceRuns, RelapseRunEndingAtADate)
{
    const tVariacionsCalendariPY variacions = UnaVariacio(999, Calendari(2018, {{D(10, 1, 2018), "FFFFFF"}}));
    // The three outcomes differ: a date inside the run gives the run's first day, a date without
    // the letter gives the day after it, and a variation that is not in the list gives the date
    // itself.
    EXPECT_EQ(DonaIniciTramDiesF(2018, nullptr, variacions, 999, D(15, 1, 2018)), D(10, 1, 2018));
    EXPECT_EQ(DonaIniciTramDiesF(2018, nullptr, variacions, 999, D(20, 1, 2018)), D(21, 1, 2018));
    EXPECT_EQ(DonaIniciTramDiesF(2018, nullptr, variacions, 3, D(15, 1, 2018)), D(15, 1, 2018));
    // A run from the previous exercise, through the two-year calendar.
    const tVariacionsCalendariPY gener = UnaVariacio(999, Calendari(2018, {{D(1, 1, 2018), "FFF"}}));
    const tVariacionsCalendariPY anteriors = UnaVariacio(999, Calendari(2017, {{D(30, 12, 2017), "FF"}}));
    EXPECT_EQ(DonaIniciTramDiesF(2018, &anteriors, gener, 999, D(3, 1, 2018)), D(30, 12, 2017));
}

TEST(IncidenceRuns, AccidentRunFromThePreviousExercise)
{
    const tVariacionsCalendariPY gener = UnaVariacio(999, Calendari(2018, {{D(1, 1, 2018), "AAAAATTTTT"}}));
    const tVariacionsCalendariPY anteriors =
        UnaVariacio(999, Calendari(2017, {{D(20, 12, 2017), "AAAAAATTTTTT"}}));
    // A and T form one run here. From 8 January the search passes T and A back to 1 January, then
    // 31 to 26 December (T) and 25 to 20 December (A).
    EXPECT_EQ(DonaIniciTramAccident(2018, &anteriors, gener, 999, D(8, 1, 2018)), D(20, 12, 2017));
    EXPECT_EQ(DonaIniciTramAccident(2018, nullptr, gener, 999, D(8, 1, 2018)), D(1, 1, 2018));
    const tVariacionsCalendariPY marc = UnaVariacio(999, Calendari(2018, {{D(5, 3, 2018), "AATA"}}));
    EXPECT_EQ(DonaIniciTramAccident(2018, &anteriors, marc, 999, D(8, 3, 2018)), D(5, 3, 2018));
}

TEST(MonthWriting, ARunThatWentOnIntoTheNextMonthIsCarriedOrCleared)
{
    // The old March ended in a sickness that went on to 3 April.
    const QString vell = Calendari(2018, {{D(20, 3, 2018), "EEEEEEEEEEEEEEE"}, {D(10, 4, 2018), "V"}});
    // The new month is 31 characters long, blank up to the 30th and with its only letter on the
    // 31st, so it still ends in an incidence.
    const QString marc = QString(30, QLatin1Char(' ')) + QLatin1Char('I');

    // With the first two flags set, the three April days of the old run stay as they were. Setting
    // the third as well turns them into lower case, and setting only the first blanks them. The V
    // of 10 April is not part of the run and survives each time.
    const QString portat = DonaCalendariAmbMes(vell, 2018, 3, marc, {true, true, false});
    EXPECT_EQ(portat.size(), 367);
    EXPECT_EQ(portat.mid(D(1, 3, 2018).dayOfYear() - 1, 31), marc);
    EXPECT_EQ(portat.mid(D(1, 4, 2018).dayOfYear() - 1, 10), QStringLiteral("EEE      V"));
    EXPECT_EQ(DonaCalendariAmbMes(vell, 2018, 3, marc, {true, true, true}).mid(D(1, 4, 2018).dayOfYear() - 1, 4),
              QStringLiteral("eee "));
    EXPECT_EQ(DonaCalendariAmbMes(vell, 2018, 3, marc, {true, false, false}).mid(D(1, 4, 2018).dayOfYear() - 1, 10),
              QStringLiteral("         V"));
    EXPECT_EQ(DonaCalendariAmbMes(vell, 2018, 3, marc, {}).mid(D(1, 4, 2018).dayOfYear() - 1, 10),
              QStringLiteral("EEE      V"));
    EXPECT_EQ(portat.left(D(1, 3, 2018).dayOfYear() - 1), vell.left(D(1, 3, 2018).dayOfYear() - 1));
}

TEST(MonthWriting, DaysZeroAreKeptAndDayThreeSixtySixIsBlankInACommonYear)
{
    QString vell(367, QLatin1Char('X'));
    vell[D(1, 5, 2018).dayOfYear() - 1] = QLatin1Char('0');
    vell[D(31, 3, 2018).dayOfYear() - 1] = QLatin1Char('0');
    vell[D(1, 4, 2018).dayOfYear() - 1] = QLatin1Char('0');
    vell[D(2, 4, 2018).dayOfYear() - 1] = QLatin1Char('0');
    // The zeros run from 31 March to 2 April, across the month's end, yet the flags that act on a
    // continuing run leave the two in April alone.
    const QString nou = DonaCalendariAmbMes(vell, 2018, 3, QStringLiteral("Q"), {true, true, false});
    EXPECT_EQ(nou.at(365), QLatin1Char(' '));
    EXPECT_EQ(nou.mid(D(1, 4, 2018).dayOfYear() - 1, 3), QStringLiteral("00X"));
    // In a leap year index 365 is 31 December. Here it is blank because December was rewritten
    // with a "B" on the 1st only, while in the next case only February is rewritten and the old X
    // stays.
    EXPECT_EQ(DonaCalendariAmbMes(QString(), 2020, 12, QStringLiteral("B"), {}).at(365), QLatin1Char(' '));
    EXPECT_EQ(DonaCalendariAmbMes(vell, 2020, 2, QString(), {}).at(365), QLatin1Char('X'));  // 31 December 2020
}

}  // namespace
