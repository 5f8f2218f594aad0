/*
 * Moves an activity between its TXMOD row and its record, and derives from the record the
 * corrective indices, staff units and annual VAT quota. Reading and inserting both walk the field
 * list of CampsActivitat, so the two stay in step. The index routines build on one another: the
 * new-activity index gives way to a seasonal one, and the small-business index rests on the
 * salaried units. The VAT quota takes its coefficient from the same season bands, but with a
 * neutral 1 where the index would be empty. The state etAlta marks an activity for which most
 * stored data is ignored.
 */
#include "TX.Processos.Moduls.Comu.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "ModulesCents.h"

#include <QDate>

namespace {

// Picks the real or the forecast flag; an empty flag counts as no.
bool EsCert(bool parSobreReal, const QString& parReal, const QString& parPrevist)
{
    return (parSobreReal ? parReal : parPrevist).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// The index of a season of so many days; 0 outside the three bands.
Money IndexTemporada(int parDies)
{
    // Both ends of a band belong to it: 60 days give 1.50, 61 give 1.35, 180 give 1.25 and 181
    // give 0. The 0 means no season, so a caller that multiplies must replace it first.
    if (parDies >= 1 && parDies <= 60)
        return Cent(150);
    if (parDies >= 61 && parDies <= 120)
        return Cent(135);
    if (parDies >= 121 && parDies <= 180)
        return Cent(125);
    return Money();
}

// Natural persons hold a DNI (a digit first) or an NIE (X, Y or Z first).
bool EsNifPersonaFisica(const QString& parNif)
{
    const QString nif = parNif.trimmed();
    // The empty text has to leave here, because at(0) needs at least one character.
    if (nif.isEmpty())
        return false;
    const QChar primer = nif.at(0).toUpper();
    return primer.isDigit() || primer == u'X' || primer == u'Y' || primer == u'Z';
}

}  // namespace

void ActivitatDeTaula(const DbQuery& parQuery, tTXActivitatDades& parDades)
{
    for (const tTXCampActivitat& camp : CampsActivitat())
        PosaValorCampActivitat(parDades, camp, parQuery.Value(camp.Nom));
}

void AfegeixActivitatATaula(const tTXActivitatDades& parDades, tM72DadesDeThread& parContext, DbConnection& parConnexio)
{
    const int taula = parContext.QuinaTaulaEs(QStringLiteral("TXMOD"));
    // A negative position means the context does not define TXMOD; raising here keeps it from
    // being used as an index into DefTaules.
    if (taula < 0)
        throw EM72Error(QStringLiteral("TXMOD"));
    // The map points at the entries of CampsActivitat rather than copying them, so those entries
    // must outlive the loop below.
    QHash<QString, const tTXCampActivitat*> perNom;
    for (const tTXCampActivitat& camp : CampsActivitat())
        perNom.insert(camp.Nom, &camp);
    const tM72DefinicioCamps& camps = *parContext.DefTaules()[taula].DefCamps;
    QStringList noms, parametres;
    tM72Opcions valors;
    for (int i = 0; i < camps.Count(); ++i) {
        // The lookup is case-sensitive: a field whose name in CampsActivitat is not in upper case
        // would not be found, and its column would be skipped.
        const QString nom = camps[i]->NomCamp.toUpper();
        const tTXCampActivitat* camp = perNom.value(nom);
        // Only a user's extra field is unknown to the record: it keeps its column default.
        if (!camp)
            continue;
        // Name and placeholder are appended together so that the nth column meets the nth
        // parameter. The value is stored under the placeholder's name without its colon.
        noms << nom;
        parametres << QStringLiteral(":p") + nom;
        valors.fPosaValorOpcio(QStringLiteral("p") + nom, ValorCampActivitat(parDades, *camp));
    }
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO TXMOD (") + noms.join(u',') + QStringLiteral(") VALUES (")
                            + parametres.join(u',') + u')',
                        valors);
}

bool ActivitatTeDadesReals(const tTXActivitatDades& a)
{
    // Any non-zero figure is enough, and the first one found ends the search. Forecast figures are
    // not looked at.
    for (const Money& u : a.M_M_URn)
        if (!u.isZero())
            return true;
    for (const Money& u : a.M_I_URn)
        if (!u.isZero())
            return true;
    for (int d : a.M_A_DIAnTR)
        if (d != 0)
            return true;
    if (a.M_A_UNLOCR == QLatin1String("S") || a.M_A_NVEHIR != 0 || a.M_A_CARGAR == QLatin1String("S")
        || a.M_A_TRACTR != 0 || !a.M_A_ININVR.isZero())
        return true;
    for (int h : {a.M_P_AHR, a.M_P_AHR19, a.M_P_AHRD, a.M_P_HRT, a.M_P_HRC, a.M_P_HR18, a.M_P_AHRE, a.M_P_AHR19E,
                  a.M_P_AHRDE, a.M_P_HRTE, a.M_P_HRCE, a.M_P_HR18E})
        if (h != 0)
            return true;
    return false;
}

int ExerciciModuls()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return 0;
    // Text whose first four characters are not a number also gives 0, the same as having no
    // context.
    return context->ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed().left(4).toInt();
}

int DiesAny(int parAny)
{
    return QDate::isLeapYear(parAny) ? 366 : 365;
}

Money CalculaUnitatsPersonalAssalariat(bool parSobreReal, const tUnitatsLinies& parUniP, const tModulsLinies& parModuls,
                                       const tUnitatsLinies& parUniR)
{
    Money suma;
    // The arrays run in parallel: position i is the same line in each, and several lines of one
    // module add up.
    for (int i = 0; i < cLiniesIRPF; ++i)
        if (parModuls[i] == 1 || parModuls[i] == 15 || parModuls[i] == 16)
            suma += parSobreReal ? parUniR[i] : parUniP[i];
    return suma;
}

Money CalculaUnitatsPersonalNoAssalariat(const Money& parHoresFills, const Money& parHoresConjuge,
                                         const Money& parHoresTitular, const Money& parUnitatsAssalariades)
{
    // One division each, so the unit is rounded once.
    if (parUnitatsAssalariades <= Money(1) && parHoresTitular >= Money(1800))
        return (parHoresTitular * 2 + parHoresConjuge + parHoresFills) / Money(3600);
    // Here everyone's hours count in full. With 1,800 holder and 900 spouse hours this gives 2,700
    // / 1,800 = 1.5; the branch above would give (3,600 + 900) / 3,600 = 1.25.
    return (parHoresFills + parHoresTitular + parHoresConjuge) / Money(1800);
}

void DonaIdxCorrEspecial(const QString& parEpigraf, tEstat parEstat, const tTXActivitatDades& parDades, QString& parIndex,
                         bool parSobreReal)
{
    const QString epigraf = parEpigraf.trimmed();
    const bool alta = parEstat == etAlta;
    Money index;
    const int vehicles = parSobreReal ? parDades.M_A_NVEHIR : parDades.M_A_NVEHIP;
    const auto perVehicles = [&] { return vehicles == 1 ? Cent(80) : vehicles > 1 ? Cent(100) : Money(); };
    // A new activity takes the lowest index of this epigraph and of 721.2, whatever M_A_HABIT
    // holds.
    if (epigraf == QLatin1String("659.4A")) {
        const int h = parDades.M_A_HABIT;
        index = alta ? Cent(80) : h == 5 ? Cent(95) : h == 6 ? Cent(100) : Cent(80);
    } else if (epigraf == QLatin1String("721.2")) {
        const int h = parDades.M_A_HABIT;
        if (alta)
            index = Cent(75);
        else if (h == 1 || h == 2)
            index = Cent(80);
        else if (h == 3)
            index = Cent(85);
        else if (h == 4)
            index = Cent(90);
        else if (h == 5 || h == 6)
            index = Cent(100);
        else
            index = Cent(75);
    } else if (!alta && (epigraf == QLatin1String("721.1") || epigraf == QLatin1String("721.3"))) {
        // These epigraphs depend on vehicles or tractors, so a new activity gets no index for
        // them.
        index = perVehicles();
    } else if (!alta && (epigraf == QLatin1String("722") || epigraf == QLatin1String("757"))) {
        const int tractors = parSobreReal ? parDades.M_A_TRACTR : parDades.M_A_TRACTP;
        // Tractors go before vehicles: one tractor and three vehicles give 0.75, while three
        // vehicles without a tractor give 1.00.
        index = tractors != 0 ? (tractors == 1 ? Cent(75) : Cent(90)) : perVehicles();
    }
    // An index left at 0 clears the text, so a value from an earlier call does not linger.
    parIndex = index.isZero() ? QString() : TexteIndex(index);
}

void DonaIdxCorrEmpPetDim(const QString& parEpigraf, const QString& parNif, tEstat parEstat, QString& parIndex,
                          const tModulsLinies& parModuls, const tUnitatsLinies& parUniR, const tUnitatsLinies& parUniP,
                          bool parSobreReal, const tTXActivitatDades& parDades)
{
    // Cleared first, so that each early return below means the index does not apply.
    parIndex.clear();
    const QString epigraf = parEpigraf.trimmed();
    // These epigraphs have their own rule in DonaIdxCorrEspecial. 659.4A is not excluded and can
    // receive both indices.
    for (const char* exclos : {"721.2", "721.1", "721.3", "722", "757"})
        if (epigraf == QLatin1String(exclos))
            return;
    const bool alta = parEstat == etAlta;
    Money persones;
    // A new activity on forecast figures keeps 0 persons. Real figures use the salaried units,
    // which may be fractions.
    if (parSobreReal)
        persones = CalculaUnitatsPersonalAssalariat(true, parUniP, parModuls, parUniR);
    else if (!alta)
        persones = Money(parDades.M_A_PERS);
    // Exactly 2 persons still qualify; 2.01 do not.
    if (persones > Money(2) || !EsNifPersonaFisica(parNif))
        return;
    // An existing activity must pass these conditions too; one failure is enough to lose the
    // index.
    if (!alta) {
        const bool unLocal = EsCert(parSobreReal, parDades.M_A_UNLOCR, parDades.M_A_UNLOCP);
        const int vehicles = parSobreReal ? parDades.M_A_NVEHIR : parDades.M_A_NVEHIP;
        const QString& carrega = parSobreReal ? parDades.M_A_CARGAR : parDades.M_A_CARGAP;
        if (!parDades.M_A_PROPAR.isZero() || !unLocal || vehicles > 1 || carrega == QLatin1String("S"))
            return;
    }
    Money index;
    // Any salaried fraction, even 0.5, gives 0.90 regardless of M_A_HABIT, which matters only with
    // no staff.
    if (persones > Money())
        index = Cent(90);
    else if (parDades.M_A_HABIT == 1)
        index = Cent(75);
    else if (parDades.M_A_HABIT >= 2 && parDades.M_A_HABIT <= 6)
        index = Cent(80);
    else
        index = Cent(70);
    parIndex = TexteIndex(index);
}

void DonaIdxCorrTemporada(tEstat parEstat, const tTXActivitatDades& parDades, QString& parIndex)
{
    const Money index = parEstat == etAlta ? Money() : IndexTemporada(parDades.M_A_DIASAN);
    parIndex = index.isZero() ? QString() : TexteIndex(index);
}

void DonaIdxCorrNovaActiv(tEstat parEstat, const tTXActivitatDades& parDades, QString& parIndex, int parExercici)
{
    parIndex.clear();
    QString temporada;
    // A seasonal index excludes this one: an activity started this exercise with 100 season days
    // gets 1.35 there and nothing here.
    DonaIdxCorrTemporada(parEstat, parDades, temporada);
    if (!IndexDeTexte(temporada).isZero())
        return;
    // A new activity counts as started in year 0, which matches no real exercise.
    const int inici = parEstat == etAlta ? 0 : parDades.M_A_ANOINI;
    const int exercici = parExercici != 0 ? parExercici : ExerciciModuls();
    const bool discapacitat = EsMarcaSi(parDades.M_A_DISC33);
    // For exercise 2024, a start in 2024 gives 0.80 (0.60 with the disability mark), one in 2023
    // gives 0.90 (0.70), and an earlier one gives none.
    if (inici == exercici)
        parIndex = TexteIndex(discapacitat ? Cent(60) : Cent(80));
    else if (inici + 1 == exercici)
        parIndex = TexteIndex(discapacitat ? Cent(70) : Cent(90));
}

Money CoeficientTemporada(tEstat parEstat, const tTXActivitatDades& parDades, int parExercici)
{
    // A full year of 365 or 366 days lies outside the season bands, so a new activity ends up with
    // 1.
    const int dies = parEstat == etAlta ? DiesAny(parExercici) : parDades.M_A_DIASAN;
    const Money index = IndexTemporada(dies);
    // The result is a factor, and a 0 would wipe out the quota.
    return index.isZero() ? Money(1) : index;
}

void CalculaQuotaIVAModul(tEstat parEstat, const tTXActivitatDades& parDades, tQuotaIVAModul& parQuota,
                          const Money& parDevolucioIVAEstranger, const Money& parIVAOperacionsCorrents,
                          const Money& parTpcQuotaMinima, const Money& parComissions, const Money& parSumaQuotes,
                          int parExercici)
{
    const int exercici = parExercici != 0 ? parExercici : ExerciciModuls();
    // The accrued quota, deductions and coefficient must be set before the corrected and minimum
    // quotas, which read them back from the record.
    parQuota.Meritada = parSumaQuotes + parComissions;
    parQuota.Deduccions = Money();
    parQuota.Coeficient = CoeficientTemporada(parEstat, parDades, exercici);
    // Rounded once, after the product: 1,000 accrued less 400 for current operations over 100
    // season days gives 600 * 1.35 = 810.00.
    parQuota.Corregida = ArrodoneixCentims((parQuota.Meritada - parQuota.Deduccions - parIVAOperacionsCorrents)
                                           * parQuota.Coeficient);
    // The foreign refund is added after the coefficient, so the season does not scale it. With
    // 1,000 accrued, 20 percent, 1.35 and a refund of 50, the minimum is 270 + 50 = 320.
    parQuota.Minima = ArrodoneixCentims(parQuota.Meritada * (parTpcQuotaMinima / Money(100)) * parQuota.Coeficient
                                        + parDevolucioIVAEstranger);
    // The corrected quota turns negative when current-operations VAT exceeds the accrued quota;
    // with non-negative inputs the minimum then stands.
    parQuota.Anual = parQuota.Minima >= parQuota.Corregida ? parQuota.Minima : parQuota.Corregida;
}

QString TexteIndex(const Money& parIndex)
{
    return MonedaATexte(parIndex);
}

Money IndexDeTexte(const QString& parIndex)
{
    return TexteAMoneda(parIndex);
}

bool EsMarcaSi(const QString& parFlag)
{
    return parFlag.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}
