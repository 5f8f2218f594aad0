/*
 * Turns the monthly payroll rows of one worker into lines of REGIS. For each row,
 * AcumulaRegistreTreballador190 adds the amounts to an accumulator, split by year of accrual and
 * by relation, with the exempt income held apart; at the end of the worker's group
 * GravaLiniesTreballador190 writes the lines and clears what it wrote. A tFont190 holds the field
 * names, so one path serves both the accumulations and the salaries. The calls work on the tables'
 * current records: PYTRA and PYEMP must stand on the row's worker and company before a row is
 * added. Field lookups are kept between rows and lines, keyed by the address of the name.
 */
#include "PY190.Treballador.h"

#include "OldRecordAccess.h"
#include "PY190.CopiaCamps.h"
#include "PY190.Salaris.h"
#include "PYVAR.Baixes.h"
#include "PYVAR.Dates.h"
#include "PYVAR.Registres.h"

#include "EngineBinding.h"
#include "FieldNumbers.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <vector>

namespace {

// The seeks on PYTRA, PYEMP and PYCON in this code all go through a tag of this same name, each on
// its own table.
const QString kTag1Treballador = QStringLiteral("TAG1");

// Builds the field names from the prefix of the source table. What differs beyond the prefix is
// the period field and where the contributions come from: one field for salaries, the sum of six
// for accumulations. Fields that belong to the other source stay empty.
tFont190 CreaFont190(bool parSalaris)
{
    const QString p = parSalaris ? QStringLiteral("S_") : QStringLiteral("A_");
    tFont190 font;
    font.Salaris = parSalaris;
    font.NIFEMP = p + QStringLiteral("NIFEMP");
    font.NIFTRA = p + QStringLiteral("NIFTRA");
    font.CT_INF_1 = p + QStringLiteral("CT_INF_1");
    font.ADMINIST = p + QStringLiteral("ADMINIST");
    font.NUMERO = p + QStringLiteral("NUMERO");
    font.NUMVAR = p + QStringLiteral("NUMVAR");
    // The period does not follow the prefix rule: the accumulations keep it under another name, so
    // it is spelled out for both.
    font.Periode = parSalaris ? QStringLiteral("S_PERIODO") : QStringLiteral("A_MESNORM");
    font.NUMEMP = p + QStringLiteral("NUMEMP");
    // Field numbers start at 1 and list positions at 0: VUNIT1 is VUNIT[0] and CANT18 is CANT[17].
    for (int n = 1; n <= 18; ++n) {
        font.VUNIT << p + QStringLiteral("VUNIT%1").arg(n);
        font.CANT << p + QStringLiteral("CANT%1").arg(n);
    }
    font.BREN_PDI = p + QStringLiteral("BREN_PDI");
    font.BREN_PES = p + QStringLiteral("BREN_PES");
    font.RREN_PDI = p + QStringLiteral("RREN_PDI");
    font.RREN_PES = p + QStringLiteral("RREN_PES");
    font.BEXENTA = p + QStringLiteral("BEXENTA");
    font.P_ENF_CC = p + QStringLiteral("P_ENF_CC");
    font.P_ENFACC = p + QStringLiteral("P_ENFACC");
    font.P_ENF_IM = p + QStringLiteral("P_ENF_IM");
    font.P_ENFAIM = p + QStringLiteral("P_ENFAIM");
    font.P_ENFEIM = p + QStringLiteral("P_ENFEIM");
    font.P_ACC_IM = p + QStringLiteral("P_ACC_IM");
    font.P_ACCAIM = p + QStringLiteral("P_ACCAIM");
    font.P_ACCEIM = p + QStringLiteral("P_ACCEIM");
    font.RET_IRPF = p + QStringLiteral("RET_IRPF");
    font.MES_IRPF = p + QStringLiteral("MES_IRPF");
    // Registre is filled for salaries alone, and its being empty is what tells ImportConcepte190
    // and CalculaConceptesExempts to read the concepts from the work table itself.
    if (parSalaris) {
        font.RETCC_M = QStringLiteral("S_RETCC_M");
        font.MANUAL = QStringLiteral("S_MANUAL");
        font.Registre = QStringLiteral("S_REGSAL");
    } else {
        for (const char* camp : {"A_RETCC", "A_RETDES", "A_RETFP", "A_RETHE", "A_RETHN", "A_RETRAE"})
            font.Cotitzacions << QString::fromLatin1(camp);
    }
    return font;
}

// Rounds on the raw units, of which 10000 make one, so a product of two amounts goes through the
// shared rounding without passing through floating point here.
Money Arrodoneix(const Money& parImport)
{
    return Money::fromUnits(ArrodoneixImport(parImport.units()));
}

// A rate given in hundredths of a percent, in the form an amount field gives it: 3700 becomes
// 370000 units, which is 37.0000, and so compares equal to a stored 37.00.
Money Percentatge(qint64 parCentesimes)
{
    return Money::fromUnits(parCentesimes * 100);
}

// Leaves PYTRA on the record found, so a caller that needs its earlier place has to save it before
// the call.
bool BuscaTreballador(TM61Taula& parPYTRA, qint64 parNumero, qint64 parVariacio)
{
    return BuscaRegistre(parPYTRA, kTag1Treballador, {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                         {QString::number(parNumero), QString::number(parVariacio)});
}

// Puts PYEMP on the company of the current PYTRA record. The seek is skipped when the company is
// already there, the usual case with consecutive rows of one company; end of table and empty table
// are tested first because then there is no record to compare.
void PosaEmpresaTreballador(TM61Taula& parPYEMP, TM61Taula& parPYTRA)
{
    const qint64 empresa = EnterCampPY(parPYTRA, QStringLiteral("T_NUMEMP"));
    if (parPYEMP.Eof() || parPYEMP.IsEmpty() || EnterCampPY(parPYEMP, QStringLiteral("E_NUMERO")) != empresa)
        BuscaRegistre(parPYEMP, kTag1Treballador, {QStringLiteral("E_NUMERO")}, {QString::number(empresa)});
}

// Looks for the record of class "C" with the agreement number of the current worker, and moves
// PYCON. The result must be tested before reading PYCON, since a worker may have no agreement
// there.
bool BuscaConveniColectiu(TM61Taula& parPYCON, TM61Taula& parPYTRA)
{
    return BuscaRegistre(parPYCON, kTag1Treballador, {QStringLiteral("C_CLAVE"), QStringLiteral("C_NUMERO")},
                         {QStringLiteral("C"), QString::number(EnterCampPY(parPYTRA, QStringLiteral("T_NUMCON")))});
}

// The dismissal part (class "I" without "D", "E", "T" or "P", for a leaver of the year) and the
// class "P" part of the row's concepts.
struct tConceptesExempts {
    // Both parts are taken out of the row's exempt income by AcumulaRegistreTreballador190; what
    // remains is the general part.
    Money Acomiadament;
    Money ClasseP;
};

// The row's unit value (0 to 17) or quantity (18 to 35) of a concept: from the work table, or for
// a salary from the salary record it was copied from (PYSAL already on it), read as the work
// table would have held it.
Money ImportConcepte190(const tFont190& parFont, int parConcepte, TM61Taula& parOrigen, TM61Taula* parMensuals)
{
    // The single index covers both lists: 2 is VUNIT3 and 20 is CANT[2], that is CANT3.
    // ConceptesSANIF keeps the same order, so the same index also finds the width and decimals.
    const QString& camp = parConcepte < 18 ? parFont.VUNIT[parConcepte] : parFont.CANT[parConcepte - 18];
    if (parFont.Registre.isEmpty())
        return ImportCampPY(parOrigen, camp);
    // A salary's concepts need parMensuals, which must be given for salaries and already stand on
    // the right record; CalculaConceptesExempts moves it there before the loop.
    return ImportComCopiat190(parMensuals->FieldByName(camp), ConceptesSANIF()[size_t(parConcepte)], parOrigen);
}

// Multiplies unit value by quantity for each of the 18 concepts and sorts the products by the
// class letters of the worker's agreement. It moves PYCON and, for salaries, the monthly table
// too; PYTRA must already be on the worker.
tConceptesExempts CalculaConceptesExempts(const tFont190& parFont, TM61Taula& parPYINI, TM61Taula& parPYTRA,
                                          TM61Taula& parPYCON, TM61Taula& parOrigen, TM61Taula* parMensuals)
{
    // The work row holds the record number of the salary it was copied from, so the concepts are
    // reached directly and without an index.
    if (!parFont.Registre.isEmpty())
        VesARegistre(*parMensuals, long(EnterCamp190(parOrigen.FieldByName(parFont.Registre))));
    // Without an agreement every class below is empty, both parts stay zero and the whole exempt
    // income of the row counts as general.
    const bool conveni = BuscaConveniColectiu(parPYCON, parPYTRA);
    const m61::TDateTime baixa = DataCampPY(parPYTRA, QStringLiteral("T_F_BAJA"));
    // A zero date means no leaving date. The year is compared with that of the data, so a worker
    // who left in another year has no dismissal part.
    const bool baixaAny = baixa != 0 && m61::AnyDeData(baixa) == DonaExerciciTaulaINI(parPYINI);
    tConceptesExempts exempts;
    for (int n = 0; n < 18; ++n) {
        const QString classe = conveni ? TextCampPY(parPYCON, QStringLiteral("C_CLARE%1").arg(n + 1)).toUpper() : QString();
        // Each product is rounded before it is added, so the total is a sum of rounded concepts
        // and not one rounding of the sum.
        const Money valor = Arrodoneix(ImportConcepte190(parFont, n, parOrigen, parMensuals)
                                       * ImportConcepte190(parFont, 18 + n, parOrigen, parMensuals));
        const bool excepte = classe.contains(u'D') || classe.contains(u'E') || classe.contains(u'T') || classe.contains(u'P');
        // The order decides mixed classes: "IP" fails the first test because of its "P" and goes
        // to the class "P" part. A plain "I" of a worker who did not leave in the year goes to
        // neither and so remains in the general part.
        if (baixaAny && classe.contains(u'I') && !excepte)
            exempts.Acomiadament += valor;
        else if (classe.contains(u'P'))
            exempts.ClasseP += valor;
    }
    return exempts;
}

// The row's money split in two: Diners plus PrestacionsIT gives back BREN_PDI, and RetencioDiners
// plus RetencioIT gives back RREN_PDI.
struct tImportsDiners {
    Money Diners, RetencioDiners, PrestacionsIT, RetencioIT;
};

// The temporary-incapacity benefits of a row come out of its monetary income.
tImportsDiners CalculaIncapacitatTemporal190(const tFont190& parFont, const tTaulesTreballador190& t)
{
    // The other tables must stand on this row's worker and company, since the sick-leave
    // calculation receives them as they are.
    TM61Taula& fila = t.Origen;
    // These four amounts count as benefit in full. P_ENFEIM depends on the worker's leave and is
    // settled below.
    Money prestacions = ImportCampPY(fila, parFont.P_ENF_IM) + ImportCampPY(fila, parFont.P_ENFAIM)
                        + ImportCampPY(fila, parFont.P_ACC_IM) + ImportCampPY(fila, parFont.P_ACCAIM);
    const Money complement = ImportCampPY(fila, parFont.P_ENFEIM);
    // The leave calculation needs nine tables, so it is run for rows that have this amount and for
    // no others.
    if (!complement.isZero()) {
        tPYDiesTrams dies{}, diesOQ{};
        const tPYTaulesBaixa taules{t.PYINI, t.PYCON, t.PYEMP, t.PYTRA, fila, t.PYINT, t.PYINIAnterior, t.PYTRAAnterior,
                                    t.PYINTAnterior};
        // When the check fails, the whole amount is benefit. When it holds, the amount itself is
        // left out and just the part worked out from the daily base is added.
        if (!TeComplementBaixa(taules, dies, diesOQ)) {
            prestacions += complement;
        } else if (const qint32 ordinaris = dies[1] - diesOQ[1]; ordinaris > 0) {
            // The second tranche's ordinary days: the 60 percent of the daily base is benefit.
            const Money base = ImportCampPY(fila, parFont.P_ENF_CC) + ImportCampPY(fila, parFont.P_ENFACC);
            // 6000 units are 0.6000. With 10 days in the tranche, 4 of them taken off, and a daily
            // base of 50.00, the benefit is 50.00 x 6 x 0.60 = 180.00. With no ordinary days left
            // nothing is added.
            prestacions += Arrodoneix(base * qint64(ordinaris) * Money::fromUnits(6000));
        }
    }
    tImportsDiners imports;
    imports.PrestacionsIT = prestacions;
    // In euros one rounding to cents of the exact product; pesetas round to units.
    const Money retencio = ImportCampPY(fila, parFont.RET_IRPF);
    // The rate is a percentage: 15.00 on benefits of 180.00 gives a withholding of 27.00 in either
    // branch; what changes is where the rounding falls.
    imports.RetencioIT = M61GLOB->Euros ? prestacions.percentInCents(retencio)
                                        : Arrodoneix(retencio * prestacions / Money(100));
    // The benefits' share is subtracted from the stored totals and not computed apart, so the
    // rounding difference stays in the money part and the totals of the row are kept.
    imports.Diners = ImportCampPY(fila, parFont.BREN_PDI) - prestacions;
    imports.RetencioDiners = ImportCampPY(fila, parFont.RREN_PDI) - imports.RetencioIT;
    return imports;
}

// Gives the worker's contributions for one row: the sum of the six withheld amounts of an
// accumulation, or the single amount of a salary with the settlements as a second source.
Money CotitzacionsRegistre(const tFont190& parFont, const tCampsFont190& c, const tTaulesTreballador190& t)
{
    Money cotitzacions;
    // Read from the fields' bytes, as the row's other amounts: every row asks them.
    if (!parFont.Salaris) {
        for (const TM61Camp& camp : c.Cotitzacions)
            cotitzacions += ImportCamp190(camp);
        return cotitzacions;
    }
    // The constructor of tCampsFont190 stores exactly one contribution field for salaries, so the
    // first is the whole list.
    cotitzacions = ImportCamp190(c.Cotitzacions.front());
    // A salary without its own contribution takes the worker's share of the settlements of its
    // period, unless it was entered by hand.
    if (cotitzacions.isZero() && !EsText190(*c.MANUAL, QLatin1StringView("*")) && t.PYLCS)
        cotitzacions = SumaQuotesTreballador(t.PYTRA, *t.PYLCS, c.Periode.AsString(), 0, QString(), {998});
    return cotitzacions;
}

// The family slots of the worker: each relative's age, whether computed whole and the disability.
struct tFamiliar {
    // Difference between years, not birthdays: someone born in 2010 is 10 through the whole of
    // 2020.
    int Edat = 0;
    bool Enter = false;
    int Minusvalia = 0;
    // Kept beside the age because ComputFill orders the descendants by it.
    int AnyNaixement = 0;
    // As stored; 1 means that the relative is counted whole, which Enter repeats as a flag.
    int Divisio = 0;
};

// The three fields of each of the 15 family slots, named once: every line of a worker asks them.
struct tCampsFamiliar {
    QString Any, Divisio, Minusvalia;
};
// Returns names that live until the program ends. The field cache knows a name by the address of
// its characters, so names rebuilt at each call could miss their entry or meet another's.
const std::array<tCampsFamiliar, 15>& CampsFamiliars()
{
    static const std::array<tCampsFamiliar, 15> camps = [] {
        std::array<tCampsFamiliar, 15> c;
        for (int n = 1; n <= 15; ++n) {
            // The slot number has two digits: slot 3 reads T_ANYHIJ03, T_DIVHIJ03 and T_MINHIJ03.
            const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            c[n - 1] = {QStringLiteral("T_ANYHIJ") + nn, QStringLiteral("T_DIVHIJ") + nn, QStringLiteral("T_MINHIJ") + nn};
        }
        return c;
    }();
    return camps;
}

// parCamps: PYTRA's fields found once, when a worker's lines read them again and again.
std::vector<tFamiliar> Familiars(TM61Taula& parPYTRA, int parAny, tCampsTaula190* parCamps)
{
    // With a cache the fields are found once for the worker table; without it each is looked up by
    // name. The values read are the same record's in both cases, so PYTRA must not move during the
    // loop.
    const auto text = [&](const QString& parCamp) { return parCamps ? (*parCamps)(parCamp).AsString() : TextCampPY(parPYTRA, parCamp); };
    std::vector<tFamiliar> familiars;
    for (const tCampsFamiliar& camps : CampsFamiliars()) {
        // The year of birth marks a slot as used. A slot with a blank year is passed over whatever
        // its other two fields hold, and used slots need not be consecutive.
        const QString any = m61::TreuEspais(text(camps.Any));
        if (any.isEmpty())
            continue;
        tFamiliar familiar;
        familiar.AnyNaixement = m61::TexteAEnter(any);
        familiar.Edat = parAny - familiar.AnyNaixement;
        familiar.Divisio = m61::TexteAEnter(text(camps.Divisio));
        familiar.Enter = familiar.Divisio == 1;
        familiar.Minusvalia = m61::TexteAEnter(text(camps.Minusvalia));
        familiars.push_back(familiar);
    }
    return familiars;
}

// Age by difference of years, as for the relatives, so that both can be compared. Without a birth
// date the result is the year itself, say 2019, which puts relatives with an ordinary birth year
// on the descendants' side in CompteFamiliars.
int EdatTreballador(TM61Taula& parPYTRA, int parAny)
{
    const m61::TDateTime naixement = DataCampPY(parPYTRA, QStringLiteral("T_F_NACI"));
    return parAny - (naixement == 0 ? 0 : m61::AnyDeData(naixement));
}

// A descendant is counted under 25, or at any age with a disability.
bool EsComptat(const tFamiliar& parFill)
{
    return parFill.Edat < 25 || (parFill.Minusvalia >= 1 && parFill.Minusvalia <= 3);
}

// Tells whether a relative belongs in one count. The selector is the position of the count's field
// in the two name lists of GravaLiniaTreballador190, so cases and lists have to change together.
// An unknown selector counts nobody.
bool CompleixSelector(const tFamiliar& f, int parSelector, bool parDescendent)
{
    // Code 2 answers to this group and also to its own selector, so such a relative is counted in
    // two fields.
    const bool minus12 = f.Minusvalia == 1 || f.Minusvalia == 2;
    if (parDescendent) {
        switch (parSelector) {
        case 0: return EsComptat(f);
        case 1: return EsComptat(f) && f.Enter;
        // The bands 0 to 2, 3 to 15 and 16 to 24 neither overlap nor leave a gap. Unlike selector
        // 0 they look at age alone, so a disabled descendant of 30 is in the total and in no band.
        case 2: return f.Edat < 3;
        case 3: return f.Edat < 3 && f.Enter;
        case 4: return f.Edat >= 3 && f.Edat <= 15;
        case 5: return f.Edat >= 16 && f.Edat <= 24;
        case 6: return minus12;
        case 7: return minus12 && f.Enter;
        case 8: return f.Minusvalia == 3;
        case 9: return f.Minusvalia == 3 && f.Enter;
        case 10: return f.Minusvalia == 2;
        case 11: return f.Minusvalia == 2 && f.Enter;
        default: return false;
        }
    }
    // Codes 2 and 3 change places with respect to the descendants: here 8 and 9 ask for 2, and 10
    // and 11 for 3, following the order of the ascendants' field list.
    switch (parSelector) {
    case 0: return true;
    case 1: return f.Enter;
    case 2: return f.Edat < 75;
    case 3: return f.Edat < 75 && f.Enter;
    case 4: return f.Edat >= 75;
    case 5: return f.Edat >= 75 && f.Enter;
    case 6: return minus12;
    case 7: return minus12 && f.Enter;
    case 8: return f.Minusvalia == 2;
    case 9: return f.Minusvalia == 2 && f.Enter;
    case 10: return f.Minusvalia == 3;
    case 11: return f.Minusvalia == 3 && f.Enter;
    default: return false;
    }
}

// The worker's relatives and age, read once for every count of a line.
struct tFamilia {
    std::vector<tFamiliar> Familiars;
    int Edat = 0;
};

// Reads the fifteen slots and the worker's age into memory; from here on the counts do not touch
// PYTRA.
tFamilia Familia(TM61Taula& parPYTRA, int parAny, tCampsTaula190* parCamps = nullptr)
{
    return {Familiars(parPYTRA, parAny, parCamps), EdatTreballador(parPYTRA, parAny)};
}

// No field read here says what kind of relative a slot holds: the age compared with the worker's
// decides. For a worker of 40, a relative of 12 is a descendant and one of 70 an ascendant; one of
// exactly 40 passes the test on both sides.
int CompteFamiliars(const tFamilia& parFamilia, int parSelector, bool parDescendents)
{
    int compte = 0;
    for (const tFamiliar& f : parFamilia.Familiars)
        if ((parDescendents ? f.Edat <= parFamilia.Edat : f.Edat >= parFamilia.Edat)
            && CompleixSelector(f, parSelector, parDescendents))
            ++compte;
    return compte;
}

// The division of the parK-th descendant counted (by year of birth), 0 when there is none.
int ComputFill(const tFamilia& parFamilia, int parK)
{
    // Each entry is the year of birth followed by the division, so sorting the texts sorts by year
    // and, within a year, by division. With "20101" and "20122", the second descendant gives 2.
    QStringList fills;
    for (const tFamiliar& f : parFamilia.Familiars)
        if (f.Edat <= parFamilia.Edat && !(f.Edat >= 25 && f.Minusvalia == 0))
            fills << QString::number(f.AnyNaixement) + QString::number(f.Divisio);
    std::sort(fills.begin(), fills.end());
    // parK starts at 1; a position beyond the list gives 0, which is what is written when the
    // worker has fewer descendants.
    if (parK < 1 || parK > fills.size())
        return 0;
    // The last character is the division, which therefore has to be a single digit.
    return m61::TexteAEnter(fills.at(parK - 1).right(1));
}

// Both NIFs are brought to nine characters, so the boundary between them is fixed and the texts of
// two rows can be compared as one key.
QString ClauGrup(const tFont190& parFont, TM61Taula& parOrigen)
{
    return m61::OmpleDreta(TextCampPY(parOrigen, parFont.NIFEMP), 9) + m61::OmpleDreta(TextCampPY(parOrigen, parFont.NIFTRA), 9);
}

// What identifies a line apart from its amounts. AnyMeritacio stays 0 for the current year and
// carries a year just for arrears.
struct tLiniaTreballador {
    QString Relacio;
    tClau190 Clau;
    int AnyMeritacio = 0;
};

// Appends one REGIS record from the block and from the current PYTRA record, which the caller must
// have set. Every line gets the identity and the amounts; the personal and family fields depend on
// the key.
void GravaLiniaTreballador190(const tTaulesTreballador190& t, const tLiniaTreballador& parLinia, const tBloc190& parBloc)
{
    TM61Taula& regis = t.REGIS;
    TM61Taula& tra = t.PYTRA;
    // The company is read from PYEMP below, so it has to follow the worker record before anything
    // is written.
    PosaEmpresaTreballador(t.PYEMP, tra);
    regis.Append();
    tCampsTaula190& camps = t.CampsREGIS;
    // The worker's fields found once for every line.
    tCampsTaula190& campsTra = t.CampsPYTRA;
    // The first field through its own assignment checks that the record is being edited: the
    // others go to the engine's assignment alone.
    camps("L_NUMEMP").SetAsInteger(EnterCampPY(t.PYEMP, QStringLiteral("E_NUMERO")));
    const auto text = [&camps](const char* parCamp, const QString& parValor) { camps.PosaText(parCamp, parValor); };
    const auto enter = [&camps](const char* parCamp, qint64 parValor) { camps.PosaEnter(parCamp, parValor); };
    const auto import = [&camps](const char* parCamp, const Money& parValor) { camps.PosaImport(parCamp, parValor); };
    text("L_NIFEMP", TextCampPY(t.PYEMP, QStringLiteral("E_NIF")));
    text("L_NIFTRA", campsTra("T_NIF").AsString());
    text("L_NIFREP", QString());
    // This field comes right after the company NIF in the REGIS index, so its blank takes part in
    // where the line sorts.
    text("L_ESPERCEP", QStringLiteral(" "));
    text("L_CLVPERC", parLinia.Clau.Clau);
    // Two digits with a leading zero: 1 is written "01" and 24 stays "24". The index key takes the
    // subkey at this width.
    text("L_SUBCLAVE", m61::OmpleEsquerra(QString::number(parLinia.Clau.Subclau), 2, QStringLiteral("0")));
    enter("L_ANODEVEN", parLinia.AnyMeritacio);
    enter("L_NUMTRA", campsTra("T_NUMERO").AsInteger());
    enter("L_NUMVAR", campsTra("T_NUMVAR").AsInteger());
    text("L_DESCTRA", campsTra("T_NOMBRE").AsString());
    text("L_CODPOS", DonaProvincia190(campsTra("T_LOCALIDA").AsString()));
    import("L_IMP_DIN", parBloc.Diners);
    import("L_RET_DIN", parBloc.RetencioDiners);
    import("L_IMP_ESP", parBloc.Especie);
    import("L_RET_ESPI", parBloc.IngresEspecie);
    import("L_RET_ESPR", parBloc.IngresRepercutit);
    import("L_PREST_IL", parBloc.PrestacionsIT);
    import("L_RPICE_IL", parBloc.RetencioIT);
    import("L_I_CTR_IL", Money());
    // All twelve months are written, zeros included; position 0 of the block is month 1 of the
    // field names.
    for (int m = 0; m < 12; ++m)
        camps.PosaImport(CampRetencioMes190(m + 1), parBloc.RetencionsMes[size_t(m)]);
    // Key "A" takes the personal, family and contribution fields, and key "E" with subkey 1 or 2
    // the contributions alone. Any other line, such as the exempt ones, leaves these fields as
    // Append set them.
    if (parLinia.Clau.Clau == QLatin1String("A")) {
        const int any = DonaExerciciTaulaINI(t.PYINI);
        const m61::TDateTime naixement = m61::DataADies(campsTra("T_F_NACI").AsDate());
        // A missing birth date is written as 0 and not as the year that the zero date would give.
        enter("L_F_NACI", naixement == 0 ? 0 : m61::AnyDeData(naixement));
        text("L_MINUSV", campsTra("T_MINUSV").AsString());
        text("L_SITUFAM", campsTra("T_SITU_PER").AsString());
        text("L_NIFCON", DonaNIFConjuge(tra));
        // The position in the list is the selector passed to CompleixSelector, so a name moved
        // here receives another count.
        const char* descendents[] = {"L_TOTHIJOS", "L_TOTHIENT", "L_HM3",     "L_HM3ENT",  "L_H316",  "L_H1625",
                                     "L_HMI3365",  "L_HM33ENT",  "L_HMIM65", "L_HMI65ENT", "L_HMOVRED", "L_HMVRDENT"};
        // One reading of the slots serves the 12 descendant counts, the 10 ascendant counts and
        // the 3 divisions that follow.
        const tFamilia familia = Familia(tra, any, &t.CampsPYTRA);
        for (int s = 0; s < 12; ++s)
            enter(descendents[s], CompteFamiliars(familia, s, true));
        // Selector 1 (every ascendant counted whole) has no field of its own.
        const char* ascendents[] = {nullptr,     nullptr,      "L_AM75",    "L_AM75ENT", "L_A75M",   "L_A75MENT",
                                    "L_AMI3365", "L_A3365ENT", "L_AMOVRED", "L_AMVRDENT", "L_AMIM65", "L_AM65ENT"};
        // Starts at 2 because the first two entries are null and have no field to write.
        for (int s = 2; s < 12; ++s)
            enter(ascendents[s], CompteFamiliars(familia, s, false));
        // The first three descendants by year of birth; those a worker does not have are written
        // as 0.
        const char* computs[] = {"L_COMPHIJ1", "L_COMPHIJ2", "L_COMPHIJ3"};
        for (int k = 1; k <= 3; ++k)
            enter(computs[k - 1], ComputFill(familia, k));
        text("L_RELACION", parLinia.Relacio);
        // Both marks are stored as "1" or "0", so a blank or any other letter in PYTRA becomes
        // "0".
        text("L_MOV_GEO", campsTra("T_MOVILI").AsString() == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("0"));
        text("L_PRESVIV", campsTra("T_PRESVIV").AsString() == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("0"));
        import("L_REDUCCI", campsTra("T_RED_RIRR").AsMoney());
        import("L_RETSS", parBloc.Cotitzacions);
        import("L_PENCOMP", campsTra("T_PEN_COMP").AsMoney());
        import("L_ANUHIJO", campsTra("T_ANU_HIJO").AsMoney());
    } else if (parLinia.Clau.Clau == QLatin1String("E") && (parLinia.Clau.Subclau == 1 || parLinia.Clau.Subclau == 2)) {
        import("L_RETSS", parBloc.Cotitzacions);
    }
    regis.Post();
}

}  // namespace

// Built at the first call and kept, so references to it and to its names stay valid for as long as
// the program runs.
const tFont190& FontAcumulats190()
{
    static const tFont190 font = CreaFont190(false);
    return font;
}

const tFont190& FontSalaris190()
{
    static const tFont190 font = CreaFont190(true);
    return font;
}

// Reads an amount straight from the record's bytes. Whatever is not a plain number of known size
// is left to the field's own conversion, so the shortcut changes the cost and not the rules for
// odd content.
Money ImportCamp190(const TM61Camp& parCamp)
{
    const QByteArrayView bytes = parCamp.IsMemo() ? QByteArrayView() : parCamp.BytesDelRegistre();
    // Blanks alone are zero; spaces alone, the commonest, are told at once.
    if (!bytes.isEmpty() && bytes.back() == ' ' && SonEspais190(bytes))
        return Money();
    const tNumeroLiteral190 numero = LlegeixNumeroLiteral190(bytes);
    if (!bytes.isEmpty() && numero.Complet && numero.Enters == 0 && !numero.Negatiu)
        return Money();
    // With at most 14 whole digits and 4 decimals the scaled value has at most 18 digits and fits
    // in 64 bits. A decimal point with no digits after it also goes to the field's own conversion.
    if (numero.Enters == 0 || numero.Enters > 14 || numero.Decimals == 0 || numero.Decimals > 4 || !numero.Complet)
        return parCamp.AsMoney();
    // The digits come without the point and are brought to four decimals: "12.5" is 125 with one
    // decimal, multiplied by ten three times to 125000 units. A number without a point has a
    // negative count, taken as 0, so "7" becomes 70000.
    qint64 unitats = qint64(numero.Xifres);
    for (int decimals = std::max(numero.Decimals, 0); decimals < 4; ++decimals)
        unitats *= 10;
    return Money::fromUnits(numero.Negatiu ? -unitats : unitats);
}

// The same shortcut for whole numbers. Up to 18 digits fit in 64 bits; a blank field, or one with
// a decimal point, takes the field's own conversion.
qint64 EnterCamp190(const TM61Camp& parCamp)
{
    const QByteArrayView bytes = parCamp.IsMemo() ? QByteArrayView() : parCamp.BytesDelRegistre();
    const tNumeroLiteral190 numero = LlegeixNumeroLiteral190(bytes);
    if (numero.Enters == 0 || numero.Enters > 18 || numero.Decimals >= 0 || !numero.Complet)
        return parCamp.AsInteger();
    const qint64 valor = qint64(numero.Xifres);
    return numero.Negatiu ? -valor : valor;
}

// Finds the fields of a source row once, to be read for every row as the table moves. The six
// benefit fields are listed in the order of the work table, which the comparison prepared in the
// body depends on.
tCampsFont190::tCampsFont190(const tFont190& parFont, TM61Taula& parOrigen)
    : NIFEMP(parOrigen.FieldByName(parFont.NIFEMP)),
      NIFTRA(parOrigen.FieldByName(parFont.NIFTRA)),
      CT_INF_1(parOrigen.FieldByName(parFont.CT_INF_1)),
      ADMINIST(parOrigen.FieldByName(parFont.ADMINIST)),
      NUMERO(parOrigen.FieldByName(parFont.NUMERO)),
      NUMVAR(parOrigen.FieldByName(parFont.NUMVAR)),
      Periode(parOrigen.FieldByName(parFont.Periode)),
      BREN_PDI(parOrigen.FieldByName(parFont.BREN_PDI)),
      RREN_PDI(parOrigen.FieldByName(parFont.RREN_PDI)),
      BREN_PES(parOrigen.FieldByName(parFont.BREN_PES)),
      RREN_PES(parOrigen.FieldByName(parFont.RREN_PES)),
      BEXENTA(parOrigen.FieldByName(parFont.BEXENTA)),
      MES_IRPF(parOrigen.FieldByName(parFont.MES_IRPF)),
      IT{parOrigen.FieldByName(parFont.P_ENF_IM), parOrigen.FieldByName(parFont.P_ENFAIM),
         parOrigen.FieldByName(parFont.P_ENFEIM), parOrigen.FieldByName(parFont.P_ACC_IM),
         parOrigen.FieldByName(parFont.P_ACCAIM), parOrigen.FieldByName(parFont.P_ACCEIM)}
{
    // MANUAL is set for salaries alone, and CotitzacionsRegistre reads it in its salary branch and
    // nowhere else.
    if (parFont.Salaris) {
        Cotitzacions.push_back(parOrigen.FieldByName(parFont.RETCC_M));
        MANUAL = parOrigen.FieldByName(parFont.MANUAL);
    } else {
        for (const QString& camp : parFont.Cotitzacions)
            Cotitzacions.push_back(parOrigen.FieldByName(camp));
    }
    // Prepares the bytes that the six benefit fields hold together when all are zero, for AmbIT to
    // compare in one step.
    QByteArray zeros;
    for (size_t i = 0; i < IT.size(); ++i) {
        // One comparison is valid just when the fields are numeric and touch each other in the
        // record. Otherwise the method leaves fZerosIT empty, and AmbIT then reads the fields one
        // by one.
        if (IT[i].IsMemo() || IT[i].DataType() != u'N'
            || (i > 0 && IT[i - 1].BytesDelRegistre().data() + IT[i - 1].Size() != IT[i].BytesDelRegistre().data()))
            return;
        // Zero as the copy stores it: right-aligned, with the field's decimals.
        const int decimals = IT[i].Decimals();
        const QByteArray zero = decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
        if (zero.size() > IT[i].Size())
            return;
        // For a field of width 11 with 2 decimals this is seven blanks and "0.00"; six such fields
        // make 66 bytes.
        zeros += QByteArray(IT[i].Size() - zero.size(), ' ') + zero;
    }
    // Stored after the loop has accepted all six fields, so a half-built pattern never reaches
    // AmbIT.
    fZerosIT = zeros;
}

bool tCampsFont190::AmbIT() const
{
    // Most salaries have no benefit at all: six zeros (or blanks) side by side are told in one look.
    if (!fZerosIT.isEmpty()) {
        // Starts at the first field and runs over the other five, which the constructor found to
        // be adjacent.
        const QByteArrayView bytes(IT[0].BytesDelRegistre().data(), fZerosIT.size());
        if (bytes == QByteArrayView(fZerosIT) || SonEspais190(bytes))
            return false;
    }
    // Reached also when some fields are blank and others zero, a mix that matches neither pattern;
    // the values then decide.
    return std::any_of(IT.begin(), IT.end(), [](const TM61Camp& parCamp) { return !ImportCamp190(parCamp).isZero(); });
}

// Finds a field by the address of its name, without comparing text. The characters must therefore
// stay at the same address while the cache lives, as literals and static names do; a temporary's
// address could later belong to another name. The same name at two addresses just makes two
// entries for one field.
tCampsTaula190::tCamp& tCampsTaula190::BuscaCamp(const void* parClau, const char* parLatin1, const QString* parNom)
{
    // A new line or row starts again from the first field asked.
    if (!fCamps.empty() && fCamps.front()->Clau == parClau) {
        // Both exits leave here the position after the field returned, so fields asked in a steady
        // order are expected in that order.
        fSeguent = 1;
        return *fCamps.front();
    }
    auto posicio = fPosicions.find(parClau);
    if (posicio == fPosicions.end()) {
        // The name is made only when the field is first met.
        const QString nom = parNom ? *parNom : QString::fromLatin1(parLatin1);
        const TM61Camp trobat = fTaula.FieldByName(nom);
        const bool memo = trobat.IsMemo();
        // Each entry is allocated apart, so the references handed out stay valid when the list
        // grows. Memo fields get neither the text nor the number mark, which keeps them off the
        // direct assignment in PosaBytes.
        fCamps.push_back(std::make_unique<tCamp>(tCamp{trobat, trobat.Decimals(), parClau, fTaula.DonaCampMotor(nom),
                                                       qsizetype(trobat.Size()), !memo && trobat.DataType() == u'C',
                                                       !memo && trobat.DataType() == u'N'}));
        posicio = fPosicions.emplace(parClau, fCamps.size() - 1).first;
    }
    fSeguent = posicio->second + 1;
    return *fCamps[posicio->second];
}

TM61Camp& tCampsTaula190::operator()(const char* parNom)
{
    return Camp(parNom, parNom, nullptr).Camp;
}

// The key is the address of the string's characters, so parNom must be a lasting string and not
// one built for the call.
TM61Camp& tCampsTaula190::operator()(const QString& parNom)
{
    return Camp(parNom.constData(), nullptr, &parNom).Camp;
}

// Writes without checking that the record is being edited, so the caller must have ensured it, for
// instance with a first assignment through the field itself.
void tCampsTaula190::PosaBytes(tCamp& parCamp, QByteArrayView parValor)
{
    // The engine's own assignment, without the field's checks around it, wherever it cannot
    // refuse: a text is cut to the width, a number fits once its blanks are left out.
    if (parCamp.Text || (parCamp.Numero && SenseEspaisNumero190(parValor).size() <= parCamp.Amplada)) {
        // The length goes with the pointer, so the value needs no closing zero; the buffers of the
        // callers have none.
        fTaula.Binding().f4assignN(parCamp.Motor, parValor.data(), unsigned(parValor.size()));
        return;
    }
    // Refused (too wide), or not of the record's bytes: as the field's assignment does it.
    parCamp.Camp.SetAsByteView(parValor);
}

// Writes a text by one of three ways: short plain ASCII from a buffer on the stack, other text
// encoded in the table's code page, and fields that are not character through their own
// conversion.
void tCampsTaula190::PosaText(const char* parNom, const QString& parValor)
{
    tCamp& camp = Camp(parNom, parNom, nullptr);
    // Plain ASCII is the same bytes in every code page the tables use.
    std::array<char, 64> ascii;
    if (camp.Text && parValor.size() <= qsizetype(ascii.size())
        && std::all_of(parValor.begin(), parValor.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        // The check above guarantees that each character fits in one byte and that 64 are enough,
        // so nothing is lost or cut here.
        std::transform(parValor.begin(), parValor.end(), ascii.begin(), [](QChar c) { return char(c.unicode()); });
        PosaBytes(camp, QByteArrayView(ascii.data(), parValor.size()));
        return;
    }
    if (!camp.Text) {
        camp.Camp.SetAsString(parValor);
        return;
    }
    PosaBytes(camp, CodificaCodePage(parValor, fTaula.PaginaCodi()));
}

namespace {

// The result points into parText, so the buffer must outlive it. The longest 64-bit number takes
// 20 characters with its sign, so 24 always suffice.
QByteArrayView TextEnter(qint64 parValor, std::array<char, 24>& parText)
{
    const auto resultat = std::to_chars(parText.data(), parText.data() + parText.size(), parValor);
    return QByteArrayView(parText.data(), resultat.ptr - parText.data());
}

}  // namespace

void tCampsTaula190::PosaEnter(const char* parNom, qint64 parValor)
{
    std::array<char, 24> text;
    PosaBytes(Camp(parNom, parNom, nullptr), TextEnter(parValor, text));
}

void tCampsTaula190::PosaImport(const char* parNom, const Money& parValor)
{
    tCamp& camp = Camp(parNom, parNom, nullptr);
    std::array<char, 32> text;
    // The decimals are the field's own, so one amount is written with as many as each field it
    // goes to has.
    PosaBytes(camp, TextImport(parValor, camp.Decimals, text));
}

// The versions that take a QString use its address as the key; they are for names kept for the
// whole run, like those of CampRetencioMes190.
void tCampsTaula190::PosaBytes(const QString& parNom, QByteArrayView parBytes)
{
    PosaBytes(Camp(parNom.constData(), nullptr, &parNom), parBytes);
}

void tCampsTaula190::PosaEnter(const QString& parNom, qint64 parValor)
{
    std::array<char, 24> text;
    PosaBytes(Camp(parNom.constData(), nullptr, &parNom), TextEnter(parValor, text));
}

void tCampsTaula190::PosaImport(const QString& parNom, const Money& parValor)
{
    tCamp& camp = Camp(parNom.constData(), nullptr, &parNom);
    std::array<char, 32> text;
    PosaBytes(camp, TextImport(parValor, camp.Decimals, text));
}

// Each amount is tested by itself and not through a total, because amounts of opposite sign could
// cancel out. Contributions alone are enough for a line; the monthly withholdings are not looked
// at.
bool tBloc190::TeImports() const
{
    return !Diners.isZero() || !RetencioDiners.isZero() || !PrestacionsIT.isZero() || !RetencioIT.isZero()
           || !Especie.isZero() || !IngresEspecie.isZero() || !IngresRepercutit.isZero() || !Cotitzacions.isZero();
}

// Leaves the accumulator ready for another worker. Forgetting the table makes the next
// ClauTreballador compute the key again, even if PYTRA stands on the same record number.
void AcumuladorTreballador190::Buida()
{
    fBlocs.fill(tBloc190());
    fExempts.fill(Money());
    Pendent = Money();
    RegistreTreballador = 0;
    BaixaTreballador = 0;
    fTaulaClau = nullptr;
}

// Keeps the key of the last worker record, since consecutive rows usually share it. It is computed
// again when the table or the record changes, and whenever the record number is 0, which
// identifies no record. A change of year in PYINI is not noticed, so Buida has to come between.
const tClau190& AcumuladorTreballador190::ClauTreballador(TM61Taula& parPYINI, TM61Taula& parPYTRA)
{
    const long registre = DonaRecNo(parPYTRA);
    if (fTaulaClau != &parPYTRA || fRegistreClau != registre || registre == 0) {
        fClau = DonaClauPercepcio190(parPYINI, parPYTRA);
        fTaulaClau = &parPYTRA;
        fRegistreClau = registre;
    }
    return fClau;
}

// parMes goes from 1 to 12. The names are made once and keep their addresses, as the field cache
// needs.
const QString& CampRetencioMes190(int parMes)
{
    static const std::array<QString, 12> camps = [] {
        std::array<QString, 12> noms;
        for (int m = 1; m <= 12; ++m)
            noms[size_t(m - 1)] = QStringLiteral("L_RET_M%1").arg(m);
        return noms;
    }();
    return camps[size_t(parMes - 1)];
}

// Gives the key and subkey of the current worker record: "A" with subkey 0 unless one of the rules
// holds. For example, contract "997" with T_CO_COTIZ "C", a rate of 19.00 and year 2019 gives "E"
// with subkey 2; the same record in 2014 meets no rule and remains "A".
tClau190 DonaClauPercepcio190(TM61Taula& parPYINI, TM61Taula& parPYTRA)
{
    const int any = DonaExerciciTaulaINI(parPYINI);
    const QString contracte = m61::TreuEspais(TextCampPY(parPYTRA, QStringLiteral("T_CLV_CONT")));
    const bool cotitzacioC = m61::TreuEspais(TextCampPY(parPYTRA, QStringLiteral("T_CO_COTIZ"))) == QLatin1String("C");
    const bool admin = TextCampPY(parPYTRA, QStringLiteral("T_NOM_CONT")).toUpper().contains(QLatin1String("ADMIN"));
    const Money percentatge = ImportCampPY(parPYTRA, QStringLiteral("T_POR_REFI"));
    const bool any2015 = any == 2015;
    const bool desDe2016 = any > 2015;
    // The conditions are worked out when the table is built; the loop below simply takes the last
    // one that holds.
    struct tRegla {
        bool Compleix;
        int Subclau;
    };
    // The rate of the withholding, the contract and the year tell the directors' and the
    // board members' keys; a later rule overrides an earlier one.
    const tRegla regles[] = {
        {cotitzacioC && percentatge == Percentatge(3700) && any2015, 1},
        {cotitzacioC && percentatge == Percentatge(1950) && any2015, 2},
        {contracte == QLatin1String("996") && cotitzacioC && percentatge == Percentatge(3500) && desDe2016, 1},
        {contracte == QLatin1String("997") && cotitzacioC && percentatge == Percentatge(1900) && desDe2016, 2},
        {contracte == QLatin1String("999") && admin && percentatge == Percentatge(3700) && any2015, 4},
        {contracte == QLatin1String("999") && admin && percentatge == Percentatge(1950) && any2015, 3},
        {contracte == QLatin1String("995") && admin && percentatge == Percentatge(1900) && desDe2016, 3},
        {contracte == QLatin1String("999") && admin && percentatge == Percentatge(3500) && desDe2016, 4},
    };
    tClau190 clau{QStringLiteral("A"), 0};
    for (const tRegla& regla : regles)
        if (regla.Compleix)
            clau = {QStringLiteral("E"), regla.Subclau};
    return clau;
}

// Tells whether a short contract stands without continuity: false when a contract that is not
// short begins the day after it ends, directly or through a chain of short contracts that follow
// each other without a gap. If the first ends on 10 March, another short one runs from 11 to 20
// March and an ordinary one starts on the 21st, the result is false.
bool EsContracteCurtSenseContinuitat(const tFont190& parFont, TM61Taula& parPYTRA, TM61Taula& parOrigen)
{
    // The search moves both tables while the caller is going through the rows, so their places are
    // kept here and put back before returning.
    tPosicioTaulaPY posicioOrigen(parOrigen);
    tPosicioTaulaPY posicioTreballadors(parPYTRA);
    const QString nifEmpresa = TextCampPY(parOrigen, parFont.NIFEMP);
    const QString nifTreballador = TextCampPY(parOrigen, parFont.NIFTRA);
    const qint64 numero = EnterCampPY(parOrigen, parFont.NUMERO);
    const qint64 variacio = EnterCampPY(parOrigen, parFont.NUMVAR);
    const QString clau = ClauGrup(parFont, parOrigen);
    // Taken before the first search, which moves PYTRA away from the worker record in question.
    m61::TDateTime fi = DataCampPY(parPYTRA, QStringLiteral("T_F_BAJA"));
    // Runs parTria on the worker record of every other contract of the same worker until it holds.
    const auto recorre = [&](const std::function<bool()>& parTria) {
        // The temporary index begins with the two NIFs, so the rows of the worker are together and
        // the loop can stop at the first row with another key.
        BuscaRegistreAproximat(parOrigen, DonaTagTemporal(parOrigen), {parFont.NIFEMP, parFont.NIFTRA},
                               {nifEmpresa, nifTreballador});
        for (; !parOrigen.Eof() && ClauGrup(parFont, parOrigen) == clau; parOrigen.Next()) {
            const qint64 n = EnterCampPY(parOrigen, parFont.NUMERO);
            const qint64 v = EnterCampPY(parOrigen, parFont.NUMVAR);
            // A contract has one row per month, so its own number and variation are skipped
            // wherever they appear; so are rows whose worker record is not found.
            if ((n == numero && v == variacio) || !BuscaTreballador(parPYTRA, n, v))
                continue;
            // On success PYTRA stays on the matching record, and the dates the test stored in the
            // outer variables are that record's.
            if (parTria())
                return true;
        }
        return false;
    };
    const auto curt = [&parPYTRA] { return TextCampPY(parPYTRA, QStringLiteral("T_CT_INF_1")) == QLatin1String("S"); };
    m61::TDateTime inici = 0;
    bool resultat = true;
    // Looks for a contract that is not short and starts after the end. If there is none, the
    // contract has no continuity and the result stays true.
    if (recorre([&] {
            inici = DataCampPY(parPYTRA, QStringLiteral("T_F_ALTA"));
            return !curt() && inici > fi;
        })) {
        for (;;) {
            // Dates count days, so the end plus one is the following day.
            if (fi + 1 == inici) {
                resultat = false;
                break;
            }
            m61::TDateTime seguent = 0;
            if (!recorre([&] {
                    seguent = DataCampPY(parPYTRA, QStringLiteral("T_F_BAJA"));
                    return curt() && DataCampPY(parPYTRA, QStringLiteral("T_F_ALTA")) == fi + 1 && seguent != 0;
                })
                || seguent <= fi)
                break;
            // The end moves forward to that of the linked short contract and the test is repeated.
            // The check before it demands a later date each time, which ensures that the loop
            // ends.
            fi = seguent;
        }
    }
    posicioOrigen.Restaura();
    posicioTreballadors.Restaura();
    return resultat;
}

// "2" for a short contract without continuity, "1" for the rest. The mark is looked at first, so
// unmarked rows are spared the search through the worker's contracts.
QString DonaTipusRelacio190(const tFont190& parFont, const TM61Camp& parCurt, TM61Taula& parPYTRA, TM61Taula& parOrigen)
{
    const bool curt = EsMarcaS190(parCurt) && EsContracteCurtSenseContinuitat(parFont, parPYTRA, parOrigen);
    return curt ? QStringLiteral("2") : QStringLiteral("1");
}

// Compares the bytes of a character field once the blanks that fill its width are taken off the
// end. Leading blanks count, unlike in EsTextSenseBlancs190. parText has to be plain ASCII.
bool EsText190(const TM61Camp& parCamp, QLatin1StringView parText)
{
    if (parCamp.IsMemo() || parCamp.DataType() != u'C')
        return parCamp.AsString() == parText;
    QByteArrayView bytes = parCamp.BytesDelRegistre();
    while (!bytes.isEmpty() && bytes.endsWith(' '))
        bytes.chop(1);
    return bytes == QByteArrayView(parText.data(), parText.size());
}

bool EsMarcaS190(const TM61Camp& parCamp)
{
    return EsText190(parCamp, QLatin1StringView("S"));
}

// Like EsText190 but with blanks ignored at both ends, so " AA" and "AA " both match "AA".
bool EsTextSenseBlancs190(const TM61Camp& parCamp, QLatin1StringView parText)
{
    if (parCamp.IsMemo() || parCamp.DataType() != u'C')
        return m61::TreuEspais(parCamp.AsString()) == parText;
    QByteArrayView bytes = parCamp.BytesDelRegistre();
    // Bytes from 0x80 read as other letters in each code page: their text tells.
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }))
        return m61::TreuEspais(parCamp.AsString()) == parText;
    // The blanks TreuEspais takes away: spaces and control characters.
    while (!bytes.isEmpty() && uchar(bytes.front()) <= 0x20)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && uchar(bytes.back()) <= 0x20)
        bytes.chop(1);
    return bytes == QByteArrayView(parText.data(), parText.size());
}

// Looks for the letter anywhere in the field and tells capitals from small letters; non-ASCII
// content is searched as decoded text.
bool TeLletra190(const TM61Camp& parCamp, char parLletra)
{
    if (parCamp.IsMemo() || parCamp.DataType() != u'C')
        return parCamp.AsString().contains(QLatin1Char(parLletra));
    const QByteArrayView bytes = parCamp.BytesDelRegistre();
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }))
        return parCamp.AsString().contains(QLatin1Char(parLletra));
    return bytes.contains(parLletra);
}

// Tells whether any of the 18 concept classes of the worker's agreement contains "E" in either
// case. A worker without an agreement counts as having none. Moves PYCON.
bool ConveniTeConcepteEspecie(TM61Taula& parPYCON, TM61Taula& parPYTRA)
{
    if (!BuscaConveniColectiu(parPYCON, parPYTRA))
        return false;
    for (int n = 1; n <= 18; ++n)
        if (TextCampPY(parPYCON, QStringLiteral("C_CLARE%1").arg(n)).toUpper().contains(u'E'))
            return true;
    return false;
}

// Adds one row to the block of its year of accrual and relation. The amounts are added and nothing
// is written to the tables, though PYCON and, for a row with exempt income, the salary table may
// move.
void AcumulaRegistreTreballador190(const tFont190& parFont, const tCampsFont190& c, AcumuladorTreballador190& parAcumulador,
                                   const tTaulesTreballador190& t)
{
    TM61Taula& fila = t.Origen;
    const tClau190 clau = parAcumulador.ClauTreballador(t.PYINI, t.PYTRA);
    // Read for every row: an amount that cannot be read raises whatever the key.
    const bool ambIT = c.AmbIT();
    tImportsDiners diners;
    // Benefits are taken apart just for key "A" and for periods without a letter "A". In the other
    // rows they stay inside the money income, and the benefit amounts of the block do not change.
    const bool incapacitat = clau.Clau == QLatin1String("A") && !TeLletra190(c.Periode, 'A') && ambIT;
    if (incapacitat) {
        diners = CalculaIncapacitatTemporal190(parFont, t);
    } else {
        diners.Diners = ImportCamp190(c.BREN_PDI);
        diners.RetencioDiners = ImportCamp190(c.RREN_PDI);
    }
    // Arrears go to the previous year only where the company declares them by year of accrual.
    const bool atrasos = EsTextSenseBlancs190(c.Periode, QLatin1StringView("AA"))
                         && m61::TreuEspais(TextCampPY(t.PYEMP, QStringLiteral("E_CALC_AT"))) == QLatin1String("D");
    const int exercici = atrasos ? AcumuladorTreballador190::kAtrasos : AcumuladorTreballador190::kActual;
    // The relation is worked out for each row, so a worker with short and ordinary contracts fills
    // two blocks and gets a line for each.
    tBloc190& bloc = parAcumulador.Bloc(exercici, DonaTipusRelacio190(parFont, c.CT_INF_1, t.PYTRA, fila) == QLatin1String("2"));
    // This is the withholding on the income in kind; the income itself is BREN_PES, added further
    // down.
    const Money especie = ImportCamp190(c.RREN_PES);
    bloc.Diners += diners.Diners;
    bloc.RetencioDiners += diners.RetencioDiners;
    bloc.PrestacionsIT += diners.PrestacionsIT;
    bloc.RetencioIT += diners.RetencioIT;
    bloc.Especie += ImportCamp190(c.BREN_PES);
    bloc.IngresEspecie += especie;
    // Without an in-kind concept in the agreement the amount is also added as passed on to the
    // worker. A zero amount avoids the search.
    if (!especie.isZero() && !ConveniTeConcepteEspecie(t.PYCON, t.PYTRA))
        bloc.IngresRepercutit += especie;
    bloc.Cotitzacions += CotitzacionsRegistre(parFont, c, t);
    // A month outside 1 to 12 adds nothing to the monthly figures, while the yearly ones already
    // have the row. Month 3 goes to position 2.
    const qint64 mes = EnterCamp190(c.MES_IRPF);
    // The month's withholding is the field's, which the row's money withholding is unless the
    // benefits came out of it.
    if (mes >= 1 && mes <= 12)
        bloc.RetencionsMes[size_t(mes - 1)] += (incapacitat ? ImportCamp190(c.RREN_PDI) : diners.RetencioDiners) + especie;
    // A pending contribution goes whole to the first row that is not arrears, and is cleared at
    // once so that the next row does not add it again.
    if (!atrasos && !parAcumulador.Pendent.isZero()) {
        bloc.Cotitzacions += parAcumulador.Pendent;
        parAcumulador.Pendent = Money();
    }
    // The general part is the remainder, so the three always add up to the field: 1000.00 with
    // 600.00 of dismissal and 100.00 of class "P" leaves 300.00.
    const Money exempt = ImportCamp190(c.BEXENTA);
    if (!exempt.isZero()) {
        const tConceptesExempts parts = CalculaConceptesExempts(parFont, t.PYINI, t.PYTRA, t.PYCON, fila, t.Mensuals);
        parAcumulador.Exempt(exercici, AcumuladorTreballador190::kGeneral) += exempt - parts.Acomiadament - parts.ClasseP;
        parAcumulador.Exempt(exercici, AcumuladorTreballador190::kSeverance) += parts.Acomiadament;
        parAcumulador.Exempt(exercici, AcumuladorTreballador190::kClasseP) += parts.ClasseP;
    }
    // Chooses the worker record that will give the personal data of the lines. A row without a
    // leaving date takes the place at once; a dated one does so when it is later than the date
    // held.
    const m61::TDateTime baixa = m61::DataADies(t.CampsPYTRA("T_F_BAJA").AsDate());
    if (baixa == 0 || baixa > parAcumulador.BaixaTreballador) {
        parAcumulador.RegistreTreballador = DonaRecNo(t.PYTRA);
        parAcumulador.BaixaTreballador = baixa;
    }
}

// Writes the lines of a worker's group and leaves its blocks and exempt amounts at zero. At least
// one row must have been added since Buida, because the worker record is the one chosen while
// adding.
void GravaLiniesTreballador190(AcumuladorTreballador190& parAcumulador, const tTaulesTreballador190& t)
{
    tPosicioTaulaPY posicio(t.PYTRA);
    VesARegistre(t.PYTRA, parAcumulador.RegistreTreballador);
    PosaEmpresaTreballador(t.PYEMP, t.PYTRA);
    // All the blocks take the key of the chosen record, even when rows of another variation were
    // added under a different one.
    const tClau190 clau = DonaClauPercepcio190(t.PYINI, t.PYTRA);
    // A worker with T_CO_COTIZ "A" gets relation "4" in place of "1"; the lines of short contracts
    // keep "2".
    const QString relacio1 = TextCampPY(t.PYTRA, QStringLiteral("T_CO_COTIZ")) == QLatin1String("A") ? QStringLiteral("4")
                                                                                                   : QStringLiteral("1");
    const int any = DonaExerciciTaulaINI(t.PYINI);
    using A = AcumuladorTreballador190;
    struct tOrdre {
        int Exercici;
        bool Relacio2;
    };
    // Arrears go before the current year and, within each, the ordinary relation before the short
    // one. REGIS receives the records in this order.
    for (const tOrdre& ordre : {tOrdre{A::kAtrasos, false}, {A::kAtrasos, true}, {A::kActual, false}, {A::kActual, true}}) {
        tBloc190& bloc = parAcumulador.Bloc(ordre.Exercici, ordre.Relacio2);
        // Arrears carry the year before that of the data, 2018 for data of 2019, and the current
        // year is written as 0.
        if (bloc.TeImports())
            GravaLiniaTreballador190(t, {ordre.Relacio2 ? QStringLiteral("2") : relacio1, clau,
                                         ordre.Exercici == A::kAtrasos ? any - 1 : 0},
                                     bloc);
        // Cleared also without a line (monthly withholdings alone write none): nothing passes to
        // the next group.
        bloc = tBloc190();
    }
    struct tExempt {
        int Tipus;
        int Subclau;
    };
    // Each kind of exempt income has its subkey under key "L": 1 for the general part, 5 for
    // dismissal and 24 for class "P".
    for (const tExempt& exempt : {tExempt{A::kGeneral, 1}, {A::kSeverance, 5}, {A::kClasseP, 24}}) {
        for (const int exercici : {A::kAtrasos, A::kActual}) {
            Money& import = parAcumulador.Exempt(exercici, exempt.Tipus);
            if (import.isZero())
                continue;
            // A fresh block with one amount, in kind for class "P" and in money for the rest, so
            // the line shows zero withholdings and contributions.
            tBloc190 bloc;
            (exempt.Tipus == A::kClasseP ? bloc.Especie : bloc.Diners) = import;
            GravaLiniaTreballador190(t, {QStringLiteral(" "), {QStringLiteral("L"), exempt.Subclau},
                                         exercici == A::kAtrasos ? any - 1 : 0},
                                     bloc);
            import = Money();
        }
    }
    // PYTRA returns to the record it had on entry, and PYEMP, whose place was not kept, is set
    // again from it for the rows that follow.
    posicio.Restaura();
    PosaEmpresaTreballador(t.PYEMP, t.PYTRA);
}

// Reads the relatives again at each call; for many counts of one worker it costs less to read them
// once, as the REGIS line does.
int CompteDescendents(TM61Taula& parPYTRA, int parAny, int parSelector)
{
    return CompteFamiliars(Familia(parPYTRA, parAny), parSelector, true);
}

int CompteAscendents(TM61Taula& parPYTRA, int parAny, int parSelector)
{
    return CompteFamiliars(Familia(parPYTRA, parAny), parSelector, false);
}

// parK starts at 1, and the result is 0 when the worker has fewer descendants counted.
int DonaComputFill(TM61Taula& parPYTRA, int parAny, int parK)
{
    return ComputFill(Familia(parPYTRA, parAny), parK);
}

// The spouse's NIF counts only with family situation 2. In the others the result is nine blanks,
// even if PYTRA holds a NIF, so the field has the same width in every case.
QString DonaNIFConjuge(TM61Taula& parPYTRA)
{
    if (m61::TexteAEnter(TextCampPY(parPYTRA, QStringLiteral("T_SITU_PER"))) != 2)
        return QString(9, u' ');
    return m61::OmpleEsquerra(TextCampPY(parPYTRA, QStringLiteral("T_NIF_CONY")), 9);
}

// Takes the province from the two digits that open the locality text: "08012" gives "08". A text
// that is shorter or starts otherwise gives two blanks.
QString DonaProvincia190(const QString& parLocalitat)
{
    if (parLocalitat.size() >= 2 && parLocalitat.at(0).isDigit() && parLocalitat.at(1).isDigit())
        return parLocalitat.left(2);
    return QStringLiteral("  ");
}
