/*
 * Works out when a return falls due and which period is open for filing on a given date. Three
 * constant tables, for quarters, months and years, hold a day and month per model.
 * DataVencimentModel picks the entry and Data turns it into a real date moved off the weekend.
 * PeriodeCorrentModel goes the other way: from a periodicity and a working date it tries the
 * candidate periods until one window holds the date. There is no state besides the tables, each
 * built on first use.
 */
#include "FilingDeadlines.h"

#include <QHash>

#include <array>

namespace {

struct tDiaMes {
    int Dia = 0;
    int Mes = 0;
    // The due date falls in the year after the exercise, as for a fourth quarter filed in January.
    bool AnySeguent = false;
};

using tTrimestres = std::array<tDiaMes, 4>;
using tMesos = std::array<tDiaMes, 12>;

const QHash<QString, tTrimestres>& Trimestrals()
{
    static const QHash<QString, tTrimestres> taula = [] {
        QHash<QString, tTrimestres> t;
        const tTrimestres retencions = {{{20, 4}, {20, 7}, {20, 10}, {20, 1, true}}};
        const tTrimestres iva = {{{20, 4}, {20, 7}, {20, 10}, {30, 1, true}}};
        for (const char* model : {"111", "115", "123"})
            t.insert(QLatin1String(model), retencions);
        for (const char* model : {"130", "131", "303", "340", "349"})
            t.insert(QLatin1String(model), iva);
        // The second and third quarters of 202 share 20 October, so their windows coincide and a
        // search with no period asked stops at the second.
        t.insert(QStringLiteral("202"), {{{20, 4}, {20, 10}, {20, 10}, {20, 12}}});
        return t;
    }();
    return taula;
}

const QHash<QString, tMesos>& Mensuals()
{
    static const QHash<QString, tMesos> taula = [] {
        QHash<QString, tMesos> t;
        // July and August are both due on 20 September.
        tMesos retencions = {{{20, 2}, {20, 3}, {20, 4}, {20, 5}, {20, 6}, {20, 7}, {20, 9}, {20, 9}, {20, 10},
                              {20, 11}, {20, 12}, {20, 1, true}}};
        for (const char* model : {"111", "115", "123"})
            t.insert(QLatin1String(model), retencions);
        // The models inserted above keep their own copy, so this changes December only for the
        // models that follow: 30 January instead of 20.
        retencions[11] = {30, 1, true};
        for (const char* model : {"303", "340", "349"})
            t.insert(QLatin1String(model), retencions);
        return t;
    }();
    return taula;
}

const QHash<QString, tDiaMes>& Anuals()
{
    static const QHash<QString, tDiaMes> taula = {
        {QStringLiteral("180"), {31, 1, true}}, {QStringLiteral("184"), {28, 2, true}},
        {QStringLiteral("190"), {31, 1, true}}, {QStringLiteral("193"), {31, 1, true}},
        {QStringLiteral("200"), {25, 7, true}}, {QStringLiteral("347"), {28, 2, true}},
        {QStringLiteral("349"), {30, 1, true}}, {QStringLiteral("390"), {30, 1, true}}};
    return taula;
}

QDate Data(const tDiaMes& parDiaMes, int parExercici)
{
    // A model missing from Anuals() arrives here as a default tDiaMes with day 0, which becomes an
    // invalid date meaning "no deadline".
    if (parDiaMes.Dia == 0)
        return {};
    return DiaHabilVenciment(QDate(parExercici + (parDiaMes.AnySeguent ? 1 : 0), parDiaMes.Mes, parDiaMes.Dia));
}

// The asked period when its window holds the date; with none asked the first that does.
tPeriode PrimerAmbFinestra(const QString& parModel, tPeriode parPrimer, tPeriode parDarrer, tPeriode parDemanat,
                           int parExercici, const QDate& parData)
{
    const auto conte = [&](tPeriode p) {
        const QDate venciment = DataVencimentModel(parModel, p, parExercici);
        return venciment.isValid() && FinestraVencimentConte(venciment, parData);
    };
    // An asked period is never replaced by another: outside its window the answer is peAutomatic.
    if (parDemanat != peAutomatic)
        return conte(parDemanat) ? parDemanat : peAutomatic;
    // Periods are tried in ascending order and the first hit wins. The loop and the table indexes
    // both rely on the tPeriode values of the quarters, and of the months, being consecutive.
    for (int p = parPrimer; p <= parDarrer; ++p)
        if (conte(tPeriode(p)))
            return tPeriode(p);
    return peAutomatic;
}

}  // namespace

bool EsPeriodeTrimestre(tPeriode p)
{
    return p >= peTrimestre1 && p <= peTrimestre4;
}

bool EsPeriodeMes(tPeriode p)
{
    return p >= peMes01 && p <= peMes12;
}

QDate DiaHabilVenciment(const QDate& parData)
{
    if (parData.dayOfWeek() == Qt::Saturday)
        return parData.addDays(2);
    if (parData.dayOfWeek() == Qt::Sunday)
        return parData.addDays(1);
    return parData;
}

bool FinestraVencimentConte(const QDate& parVenciment, const QDate& parDataTreball)
{
    // The lower bound is exclusive and the upper inclusive: a due date of 20 April accepts 21
    // March to 20 April.
    return parVenciment.addDays(-31) < parDataTreball && parDataTreball <= parVenciment;
}

QDate DataVencimentModel(const QString& parModel, tPeriode parPeriode, int parExercici)
{
    const QString model = parModel.trimmed();
    if (parPeriode == peAnual)
        return Data(Anuals().value(model), parExercici);
    // The offset from the first quarter is the array index. For model 111, exercise 2023, the
    // fourth quarter takes entry 3, 20 January 2024, a Saturday, and so gives Monday 22 January.
    if (EsPeriodeTrimestre(parPeriode))
        return Trimestrals().contains(model) ? Data(Trimestrals().value(model)[parPeriode - peTrimestre1], parExercici)
                                             : QDate();
    if (EsPeriodeMes(parPeriode))
        return Mensuals().contains(model) ? Data(Mensuals().value(model)[parPeriode - peMes01], parExercici) : QDate();
    return {};
}

tPeriode PeriodeCorrentModel(const QString& parModel, const QString& parPeriodicitat, tPeriode parDemanat,
                             int parExercici, const QDate& parDataTreball)
{
    // The periodicity picks the table, which matters for a model such as 349 that is in all three.
    // For 303 with "T", exercise 2024 and working date 10 April 2024, the first quarter is due on
    // Monday 22 April, its window opens on 23 March, and peTrimestre1 is returned.
    const QString periodicitat = parPeriodicitat.trimmed().toUpper();
    if (periodicitat == QLatin1String("A") && (parDemanat == peAutomatic || parDemanat == peAnual))
        return PrimerAmbFinestra(parModel, peAnual, peAnual, parDemanat, parExercici, parDataTreball);
    if (periodicitat == QLatin1String("T") && (parDemanat == peAutomatic || EsPeriodeTrimestre(parDemanat)))
        return PrimerAmbFinestra(parModel, peTrimestre1, peTrimestre4, parDemanat, parExercici, parDataTreball);
    if (periodicitat == QLatin1String("M") && (parDemanat == peAutomatic || EsPeriodeMes(parDemanat)))
        return PrimerAmbFinestra(parModel, peMes01, peMes12, parDemanat, parExercici, parDataTreball);
    return peAutomatic;
}
