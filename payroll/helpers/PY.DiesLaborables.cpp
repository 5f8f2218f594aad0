/*
 * Counts the days a part-time worker works in a range, asking of each date whether the weekday
 * pattern, the holiday string and up to four company holidays let it count. DiesTreballatsParcial
 * first trims the range to the registration, then settles the pattern, and only then walks the
 * days. Dates go through EsDiaLaborableEmpresa to EsDiaLaborable, except under pattern "I", where
 * the incidence calendar decides. No state is kept between calls.
 */
#include "PY.DiesLaborables.h"

#include "PY.Calendaris.h"
#include "PY.Contractes.h"
#include "PayrollFieldRoutines.h"
#include "PayrollLookups.h"
#include "PayrollRowValues.h"

namespace {

// Incidences that make a day not worked.
constexpr const char* cLletresNoTreballades = "MBEIOQFATSHR";

QString Patro(const tFilaPY& parTreballador)
{
    return TexteCampPY(parTreballador, QStringLiteral("T_DTP_DIAS")).trimmed();
}

bool EsJornadaParcial(const tFilaPY* parTreballador)
{
    return parTreballador && MonedaCampPY(*parTreballador, QStringLiteral("T_PORCJORN")) > Money();
}

// Qt numbers Monday 1 to Sunday 7, hence the minus 1. The date must be valid: dayOfWeek gives 0
// for an invalid one, and the index would fall before the array.
QChar LletraDiaSetmana(const QDate& parData)
{
    static const char lletres[] = "LMXJVSD";
    return QLatin1Char(lletres[parData.dayOfWeek() - 1]);
}

// A company holiday "dd/mm" as a day of the year; no date when it is not one.
QDate FestiuEmpresa(const QString& parDiaMes, int parAny)
{
    const QStringList parts = parDiaMes.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return {};
    bool diaCorrecte = false;
    bool mesCorrecte = false;
    const int dia = parts[0].trimmed().toInt(&diaCorrecte);
    const int mes = parts[1].trimmed().toInt(&mesCorrecte);
    // A day the year lacks, such as "29/02" in 2023, gives an invalid QDate, which equals no real
    // date.
    return diaCorrecte && mesCorrecte ? QDate(parAny, mes, dia) : QDate();
}

bool EsFestiuEmpresa(const tM72Opcions& parFestiusEmpresa, const QDate& parData)
{
    for (int n = 1; n <= 4; ++n) {
        const QString festiu = parFestiusEmpresa.fBuscaValorOpcio(QStringLiteral("E_FIESTA%1").arg(n)).toString();
        if (!festiu.trimmed().isEmpty() && FestiuEmpresa(festiu, parData.year()) == parData)
            return true;
    }
    return false;
}

// For keys accepted by EsClauContracte3, both an empty pattern and "I" become "lmxjv", so those
// contracts are counted by weekdays and not from the calendar.
QString PatroEfectiu(const QString& parPatro, const QString& parClau)
{
    if (!EsClauContracte3(parClau))
        return parPatro;
    return parPatro.isEmpty() || parPatro == QLatin1String("I") ? QString::fromLatin1(cPatroFixDiscontinuPY) : parPatro;
}

}  // namespace

bool EsJornadaParcialDies(const tFilaPY* parTreballador)
{
    if (!EsJornadaParcial(parTreballador))
        return false;
    const QString patro = Patro(*parTreballador);
    return !patro.isEmpty() && patro != QLatin1String("I");
}

bool EsJornadaParcialIrregular(const tFilaPY* parTreballador)
{
    return EsJornadaParcial(parTreballador) && Patro(*parTreballador) == QLatin1String("I");
}

bool EsInicialMajuscula(const QString& parText)
{
    const QChar primer = parText.isEmpty() ? QLatin1Char(' ') : parText.front();
    return !(primer >= QLatin1Char('a') && primer <= QLatin1Char('z'));
}

bool EsFestiu(const QString& parFestius, const QDate& parData)
{
    // Each month takes 31 places whatever its length, so 1 March is at 2 * 31 + 1 = 63.
    const QChar dia = LletraDelDia(parFestius, (parData.month() - 1) * 31 + parData.day());
    return dia == QLatin1Char('S') || dia == QLatin1Char('s');
}

bool EsDiaLaborable(const QString& parFestius, const tM72Opcions& parFestiusEmpresa, const QString& parPatro,
                    const QDate& parData)
{
    const QChar lletra = LletraDiaSetmana(parData);
    // A capital settles the day before holidays are looked at: with "Lmxj" a holiday Monday counts
    // and a holiday Tuesday does not.
    if (parPatro.contains(lletra))
        return true;
    if (!parPatro.contains(lletra.toLower()))
        return false;
    return !EsFestiu(parFestius, parData) && !EsFestiuEmpresa(parFestiusEmpresa, parData);
}

bool EsDiaLaborableEmpresa(const QString& parFestius, const tFilaPY& parEmpresa, const QString& parPatro,
                           const QDate& parData)
{
    tM72Opcions festius;
    for (int n = 1; n <= 4; ++n) {
        const QString camp = QStringLiteral("E_FIESTA%1").arg(n);
        festius.fPosaValorOpcio(camp, TexteCampPY(parEmpresa, camp));
    }
    return EsDiaLaborable(parFestius, festius, parPatro, parData);
}

int DiesTreballatsParcial(const QString& parFestius, bool parIgnoraIncidencies, const tFilaPY& parTreballador,
                          const QString* parCalendari, const tFilaPY& parEmpresa, const QDate& parFi,
                          const QDate& parInici)
{
    const QString patroPropi = Patro(parTreballador);
    const QString clau = TexteCampPY(parTreballador, QStringLiteral("T_CLV_CONT"));
    const Money jornada = MonedaCampPY(parTreballador, QStringLiteral("T_PORCJORN"));
    if (patroPropi.isEmpty() && jornada.isZero() && !EsClauContracte3(clau))
        return 0;

    // A range of 1 to 31 March for a worker registered from the 10th to the 20th becomes 10 to 20.
    // If the registration misses the range, fi ends up before inici and the count is 0.
    QDate inici = parInici;
    QDate fi = parFi;
    const QDate alta = DataCampPY(parTreballador, QStringLiteral("T_F_ALTA"));
    const QDate baixa = DataCampPY(parTreballador, QStringLiteral("T_F_BAJA"));
    if (alta.isValid() && alta > inici)
        inici = alta;
    if (baixa.isValid() && baixa < fi)
        fi = baixa;

    // Without a pattern these workers count natural days, both ends included: 10 to 20 March gives
    // 10 + 1 = 11. Incidences are not deducted on this path.
    if (patroPropi.isEmpty() && jornada > Money()
        && (EsJornadaCompletaOCodiL(clau, parTreballador)
            || TexteCampPY(parTreballador, QStringLiteral("T_INACTIV")) == QLatin1String("3")))
        return qMax<int>(0, int(inici.daysTo(fi)) + 1);

    const QString patro = PatroEfectiu(patroPropi, clau);
    const bool irregular = patro == QLatin1String("I");
    QString calendari;
    if (!parIgnoraIncidencies || irregular)
        calendari = parCalendari ? DonaCalendariMes(inici.month(), inici.year(), *parCalendari)
                                 : QString(qMax<int>(0, int(inici.daysTo(fi)) + 1), QLatin1Char(' '));

    int dies = 0;
    for (QDate dia = inici; dia <= fi; dia = dia.addDays(1)) {
        const int posicio = dia.day();
        // Upper-casing makes the incidence letters match in either case. Under pattern "I" this
        // test must come first: an upper-case "B" is excluded here, although EsInicialMajuscula
        // would accept it.
        if (!parIgnoraIncidencies && QLatin1String(cLletresNoTreballades).contains(LletraDelDia(calendari, posicio).toUpper()))
            continue;
        if (!irregular) {
            if (EsDiaLaborableEmpresa(parFestius, parEmpresa, patro, dia))
                ++dies;
        } else if (posicio <= calendari.size() && EsInicialMajuscula(calendari.mid(posicio - 1, 1))) {
            ++dies;
        }
    }
    return dies;
}
