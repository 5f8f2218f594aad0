/*
 * Rebuilds a worker's sickness episodes from calendars holding one character per day, and counts
 * their days of one month into six bands to decide whether the company complement is due.
 * DonaDretComplementIT drives the rest: it joins the merged calendars of two years and walks the
 * month, asking at each sick day for the episode's start, then its end, then its band counts, and
 * goes on after the end. Positions are 1-based, but some strings begin on 1 January of the
 * previous year, others on this year's or on the month's first day.
 */
#include "PayrollSickPay.h"

#include "DbConnection.h"
#include "PY.CalculIRPF.h"
#include "PayrollLookups.h"

namespace {

int DiesAny(int parAny)
{
    return QDate(parAny, 12, 31).dayOfYear();
}

// The blank stops scans that step past the end: with an "I" on day 31, DonaFiBaixaMes reads
// position 32 and gets a character that is no sickness code.
QChar At(const QString& parText, int parPosicio)  // 1-based; blank outside
{
    return parPosicio >= 1 && parPosicio <= parText.size() ? parText.at(parPosicio - 1) : QLatin1Char(' ');
}

bool En(QChar parCaracter, const char* parCodis)
{
    return QLatin1String(parCodis).contains(parCaracter);
}

}  // namespace

tVariacionsCalendariPY LlegeixVariacionsCalendariPY(DbConnection& parConnexio, int parTreballador)
{
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("TREBALLADOR"), parTreballador);
    // The left join keeps variations without a calendar row, which a null I_NUMTRA reveals. The
    // order matters, as the merge gives precedence to the earlier variation.
    const auto query = parConnexio.Open(
        QStringLiteral("SELECT T_NUMVAR, T_PORCJMAT, T_F_BAJA, I_DIAS, I_NUMTRA FROM PYTRA LEFT JOIN PYINT ON "
                       "I_NUMTRA=T_NUMERO AND I_NUMVAR=T_NUMVAR WHERE T_NUMERO=:TREBALLADOR ORDER BY T_NUMVAR"),
        parametres);
    tVariacionsCalendariPY variacions;
    while (query->Next())
        variacions.push_back({query->Value(0).toInt(), query->Value(1).toDouble(), query->Value(2).toDate(),
                              query->Value(3).toString(), !query->Value(4).isNull()});
    return variacions;
}

QString RecorreVariacionsTreballador(int parAny, const tVariacionsCalendariPY& parVariacions, int parUltimaVariacio,
                                     tMarquesCalendariPY parMarques)
{
    QString resultat;
    bool primer = true;
    for (const tVariacioCalendariPY& v : parVariacions) {
        if (!v.AmbCalendari || v.NumVar > parUltimaVariacio)
            continue;
        // A variation that ended in an earlier year is not current.
        if (v.FBaixa.isValid() && v.FBaixa.year() < parAny)
            continue;
        QString dies = OmpleCalendariAny(parAny, v.Dies);
        if (v.PorcJMat > 0 && (parMarques.Marca || parMarques.JornadaReduida))
            for (QChar& c : dies) {
                if (c == QLatin1Char('0') || c == QLatin1Char('j'))
                    continue;
                if (parMarques.JornadaReduida)
                    c = QLatin1Char('M');
                // Applied after the "M", so with both marks a day ends as 77 + 128 = 205, the
                // character a blank gets from the mark alone. Shifted letters no longer match the
                // sickness codes, so the episode functions need a calendar merged without marks.
                if (parMarques.Marca)
                    c = c == QLatin1Char(' ') ? QChar(205) : QChar(c.unicode() + 128);
            }
        if (primer) {
            resultat = dies;
            primer = false;
            continue;
        }
        // A day already set is kept, and a blank counts as set: "0E0" merged with "EF0" gives
        // "EE0".
        for (int i = 0; i < resultat.size() && i < dies.size(); ++i)
            if (resultat.at(i) == QLatin1Char('0') && dies.at(i) != QLatin1Char('0'))
                resultat[i] = dies.at(i);
    }
    return resultat.leftJustified(DiesAny(parAny), QLatin1Char(' '), true);
}

QString DonaCalendariDosAnys(int parAny, const tVariacionsCalendariPY* parAnterior,
                             const tVariacionsCalendariPY& parActual, int parVariacio, tMarquesCalendariPY parMarques)
{
    // The blank year needs the previous year's real length, since positions become dates by
    // counting days: for 2021 the first part takes 366 characters and 1 January 2021 is position
    // 367.
    const QString anterior = parAnterior ? RecorreVariacionsTreballador(parAny - 1, *parAnterior, 999, parMarques)
                                         : QString(DiesAny(parAny - 1), QLatin1Char(' '));
    return anterior + RecorreVariacionsTreballador(parAny, parActual, parVariacio, parMarques);
}

QDate DonaIniciBaixa(int parAny, const QString& parDosAnys, const QDate& parData, bool parBuscaRecaiguda,
                     bool& parRecaiguda)
{
    const QDate origen(parAny - 1, 1, 1);
    const auto data = [&](int parPosicio) { return origen.addDays(parPosicio - 1); };
    int p = int(origen.daysTo(parData)) + 1;
    parRecaiguda = parBuscaRecaiguda && At(parDosAnys, p) == QLatin1Char('F');
    // Stops on the character before the run. An "I" or "Q" there is the episode's first day;
    // anything else lies outside it, so the episode starts a day later.
    while (p > 1 && En(At(parDosAnys, p), "EFO"))
        --p;
    if (En(At(parDosAnys, p), "IQ"))
        return data(p);
    QDate inici = data(p + 1);
    if (!parRecaiguda)
        return inici;
    // A relapse continues an earlier episode: look back for its start.
    while (p >= 1) {
        // With "IEE--FF" on positions 1 to 7 and the date on 7, the first loop stops at 5; this
        // one skips the dashes, crosses "EE" and returns the day of the "I", position 1. If no
        // earlier episode turns up, the earliest "F" met stands.
        const QChar c = At(parDosAnys, p);
        if (c == QLatin1Char('F')) {
            inici = data(p);
            --p;
        } else if (En(c, "EO")) {
            while (p > 1 && En(At(parDosAnys, p - 1), "EO"))
                --p;
            inici = data(p);
            if (p > 1 && En(At(parDosAnys, p - 1), "IQ"))
                return data(p - 1);
            return inici;
        } else if (En(c, "IQ")) {
            return data(p);
        } else {
            --p;
        }
    }
    return inici;
}

QDate DonaFiBaixaMes(const QString& parMes, const QDate& parData, bool& parRecaiguda)
{
    int p = parData.day();
    if (At(parMes, p) == QLatin1Char('I'))
        ++p;
    if (At(parMes, p) == QLatin1Char('Q'))
        ++p;
    while (p <= parMes.size() && En(At(parMes, p), "EFO"))
        ++p;
    // Never before the date itself, even if its character matched nothing above, so the caller's
    // jump to the day after the end always advances.
    int fi = qMax(p - 1, parData.day());
    // In "IEE--FF" from day 1 the end moves from 3 to 7, while a new "E", "O", "Q" or "I" ends the
    // search. The flag is set but never cleared here, which keeps a relapse DonaIniciBaixa has
    // reported.
    for (; p <= parMes.size(); ++p) {
        const QChar c = At(parMes, p);
        if (c == QLatin1Char('F')) {
            fi = p;
            parRecaiguda = true;
        } else if (En(c, "EOQI")) {
            break;
        }
    }
    return QDate(parData.year(), parData.month(), fi);
}

tDiesBandesMalaltiaPY ComptaDiesBandesMalaltia(int parAny, const QString& parCalendari, const QString& parDosAnys,
                                              const tEpisodiMalaltiaPY& parEpisodi,
                                              const tDiesTramsPY& parInicisBanda, const QDate& parAlta)
{
    tDiesBandesMalaltiaPY bandes;
    const auto hospital = [](QChar parLletra) { return En(parLletra.toUpper(), "OQ"); };
    if (!parEpisodi.DiesF) {
        int posicio = parEpisodi.DiaTrobat.dayOfYear();
        for (int k = 1; k <= 6; ++k) {
            const int desDeDia = parInicisBanda[std::size_t(k)];
            if (desDeDia == 0)
                continue;
            // The last band, or one whose next band is not used, runs to day 999 of the episode.
            const int seguent = k < 6 && parInicisBanda[std::size_t(k + 1)] != 0 ? parInicisBanda[std::size_t(k + 1)] : 999;
            // Episode days are numbered from 1, hence the minus 1 and minus 2: for a start on 10
            // March, a band from day 4 with the next at 16 covers 13 to 24 March.
            const int n = DiesSolapats(parEpisodi.DesDe, parEpisodi.FinsA, parEpisodi.Inici.addDays(desDeDia - 1),
                                       parEpisodi.Inici.addDays(seguent - 2));
            if (n <= 0)
                continue;
            for (int i = 0; i < n; ++i) {
                const QChar lletra = At(parCalendari, posicio + i);
                bandes.Hospital[std::size_t(k)] += hospital(lletra) ? 1 : 0;
                bandes.Majuscules[std::size_t(k)] += lletra.isUpper() ? 1 : 0;
            }
            posicio += n;
            bandes.Dies[std::size_t(k)] += n;
        }
        return bandes;
    }
    // Days of the episode in order, through both years, numbered from 1.
    const QDate origen(parAny - 1, 1, 1);
    int n = 0;
    for (QDate d = qMax(parEpisodi.Inici, origen); d <= parEpisodi.Fi; d = d.addDays(1)) {
        const QChar lletra = At(parDosAnys, int(origen.daysTo(d)) + 1);
        if (!En(lletra.toUpper(), "EFIOQ"))
            continue;
        ++n;
        // The number has already gone up, so skipped days still push later ones along: after three
        // sick days in February, a relapse on 10 and 11 March holds days 4 and 5.
        if (d.year() != parAny || d.month() != parEpisodi.DesDe.month() || (parAlta.isValid() && d < parAlta))
            continue;
        for (int k = 1; k <= 6; ++k) {
            const int desDeDia = parInicisBanda[std::size_t(k)];
            const int seguent = k < 6 ? parInicisBanda[std::size_t(k + 1)] : 0;
            if (desDeDia != 0 && desDeDia <= n && (seguent == 0 || n < seguent)) {
                ++bandes.Dies[std::size_t(k)];
                bandes.Hospital[std::size_t(k)] += hospital(lletra) ? 1 : 0;
                bandes.Majuscules[std::size_t(k)] += lletra.isUpper() ? 1 : 0;
                break;
            }
        }
    }
    return bandes;
}

bool DonaDretComplementIT(int parAny, DbConnection& parConnexio, DbConnection* parAnterior, const tFilaPY& parFila,
                          tDiesTramsPY& parDies, tDiesTramsPY& parExclosos)
{
    parDies.fill(0);
    parExclosos.fill(0);
    const auto enter = [&](const QString& parCamp) { return parFila.Valor(parCamp).toInt(); };
    const int treballador = enter(QStringLiteral("T_NUMERO"));
    const int variacio = enter(QStringLiteral("T_NUMVAR"));
    const tVariacionsCalendariPY actual = LlegeixVariacionsCalendariPY(parConnexio, treballador);
    tVariacionsCalendariPY anterior;
    const bool ambAnterior = parAnterior && parAnterior->Connected();
    if (ambAnterior)
        anterior = LlegeixVariacionsCalendariPY(*parAnterior, treballador);

    bool ambFilaCalendari = false;
    for (const tVariacioCalendariPY& v : actual)
        ambFilaCalendari = ambFilaCalendari || (v.NumVar == variacio && v.AmbCalendari);
    const QString dosAnys = DonaCalendariDosAnys(parAny, ambAnterior ? &anterior : nullptr, actual, variacio);

    const int mes = parFila.Valor(QStringLiteral("S_PERIODO")).toString().trimmed().toInt();
    tDiesTramsPY inicisTram{};
    for (int k = 1; k <= 6; ++k)
        inicisTram[std::size_t(k)] = enter(QStringLiteral("C_PENFDI_%1").arg(k));
    if (mes >= 1 && mes <= 12) {
        const QString calendari = OmpleCalendariAny(parAny, parFila.Valor(QStringLiteral("I_DIAS")).toString());
        const QString calendariMes = DonaCalendariMes(mes, parAny, calendari);
        const QDate primerDia(parAny, mes, 1);
        const QDate ultimDia(parAny, mes, DiesMesSou(mes, parAny));
        const QDate alta = parFila.Valor(QStringLiteral("T_F_ALTA")).toDate();
        const bool reinicia = enter(QStringLiteral("S_P_ENFADI")) != 0;
        QDate dia = primerDia;
        while (dia <= ultimDia) {
            const QChar codi = At(calendari, dia.dayOfYear()).toUpper();
            if (!En(codi, "EFIOQ")) {
                dia = dia.addDays(1);
                continue;
            }
            int suma = 0;
            for (int k = 1; k <= 6; ++k)
                suma += parDies[std::size_t(k)];
            // With S_P_ENFADI set, a further episode discards the earlier counts, so the bands end
            // up holding the month's last one; otherwise the episodes add up.
            if (suma != 0 && reinicia) {
                parDies.fill(0);
                parExclosos.fill(0);
            }
            bool recaiguda = false;
            const QDate inici = ambFilaCalendari ? DonaIniciBaixa(parAny, dosAnys, dia, true, recaiguda)
                                                 : QDate(parAny, 1, 1);
            // Has to follow DonaIniciBaixa, which overwrites the flag; the other way round, a
            // relapse found later in the month would be lost.
            const QDate fi = DonaFiBaixaMes(calendariMes, dia, recaiguda);
            QDate desDe = qMax(inici, primerDia);
            // An episode with "F" days is not cut here, because the count tests each of its days
            // against the registration date.
            if (!recaiguda && alta.isValid())
                desDe = qMax(desDe, alta);
            const QDate finsA = qMin(fi, ultimDia);
            const tEpisodiMalaltiaPY episodi{inici, fi, desDe, finsA, dia, recaiguda};
            const tDiesBandesMalaltiaPY bandes =
                ComptaDiesBandesMalaltia(parAny, calendari, dosAnys, episodi, inicisTram, alta);
            for (int k = 1; k <= 6; ++k) {
                parDies[std::size_t(k)] += bandes.Dies[std::size_t(k)];
                parExclosos[std::size_t(k)] += bandes.Hospital[std::size_t(k)];
            }
            dia = fi.addDays(1);
        }
    }
    const QString g = parFila.Valor(QStringLiteral("S_GRUPO")).toInt() > 7 ? QStringLiteral("8") : QStringLiteral("1");
    for (int k = 1; k <= 6; ++k) {
        const int percentatge = enter(QStringLiteral("C_PENFG%1_%2").arg(g).arg(k));
        // Band 2 needs more than 60: with 60 and five computable days it gives no right, with 75
        // it does. Hospital days are judged below by their own percentage, without that threshold.
        const bool ambPercentatge = k == 2 ? percentatge > 60 : percentatge != 0;
        const int computables = parDies[std::size_t(k)] - parExclosos[std::size_t(k)];
        if (ambPercentatge && computables > 0)
            return true;
        if (enter(QStringLiteral("C_PENHG%1_%2").arg(g).arg(k)) != 0 && parExclosos[std::size_t(k)] != 0)
            return true;
    }
    return false;
}
