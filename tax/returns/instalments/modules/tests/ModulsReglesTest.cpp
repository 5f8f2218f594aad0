// The modules regime's rules and computations on plain records, no database: corrective
// indices, staff units, the VAT quota, the income-tax chain and the payments on account.

#include "M72.Defs.Funcions.h"
#include "ModulsTestAmounts.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.Calculs.h"
#include "TX.Processos.Moduls.ImportacioDadesF.h"
#include "TX.Processos.Moduls_B.Calcul.h"
#include "DbConnection.h"

#include <gtest/gtest.h>

namespace {

// Indices come back as text, so they are compared as amounts: "1.5" and "1.50" are then the same
// index, and the number of decimals in the text does not matter.
Money Idx(const QString& parText)
{
    return IndexDeTexte(parText);
}

// Each case starts from a newly initialised record, so a field set for one case cannot reach the
// next.
tTXActivitatDades Activitat()
{
    tTXActivitatDades a;
    InicialitzaActivitatDades(a);
    return a;
}

}  // namespace

// Epigraph, state and activity data decide the index together. The same class 5 of 659.4A gives
// 0.95 for an existing record but 0.80 for one in etAlta, and 721.1 with two vehicles gives 1 or
// nothing at all.
TEST(ModulsRegles, SpecialIndexByEpigraphAndData)
{
    // An expected empty text and an expected "1" are different results: the first demands that no
    // index is given, the second that the neutral index is written out.
    struct Cas {
        const char* nom;
        QString epigraf;
        tEstat estat;
        int habit, tractors, vehicles;
        const char16_t* esperat;  // empty: none
    } casos[] = {
        {"722 with blanks, one tractor", QStringLiteral(" 722 "), etMostra, 0, 1, 0, u"0.75"},
        {"722 two tractors", QStringLiteral("722"), etMostra, 0, 2, 0, u"0.90"},
        {"757 one vehicle", QStringLiteral("757"), etMostra, 0, 0, 1, u"0.80"},
        {"722 nothing", QStringLiteral("722"), etMostra, 0, 0, 0, u""},
        {"659.4A class 0", QStringLiteral("659.4A"), etMostra, 0, 0, 0, u"0.80"},
        {"659.4A class 5", QStringLiteral("659.4A"), etMostra, 5, 0, 0, u"0.95"},
        {"659.4A class 6", QStringLiteral("659.4A"), etMostra, 6, 0, 0, u"1"},
        {"659.4A new", QStringLiteral("659.4A"), etAlta, 5, 0, 0, u"0.80"},
        {"721.2 class 3", QStringLiteral("721.2"), etMostra, 3, 0, 0, u"0.85"},
        {"721.2 class 0", QStringLiteral("721.2"), etMostra, 0, 0, 0, u"0.75"},
        {"721.1 two vehicles", QStringLiteral("721.1"), etMostra, 0, 0, 2, u"1"},
        {"721.1 new", QStringLiteral("721.1"), etAlta, 0, 0, 2, u""},
        {"other", QStringLiteral("653.2"), etMostra, 5, 1, 1, u""},
    };
    for (const Cas& c : casos) {
        tTXActivitatDades a = Activitat();
        a.M_A_HABIT = c.habit;
        a.M_A_TRACTR = c.tractors;
        a.M_A_NVEHIR = c.vehicles;
        // The index starts with a text that is no index, so the cases expecting none pass only if
        // the function clears what it finds.
        QString index = QStringLiteral("x");
        DonaIdxCorrEspecial(c.epigraf, c.estat, a, index, true);
        if (QStringView(c.esperat).isEmpty())
            EXPECT_TRUE(index.isEmpty()) << c.nom << " " << index.toStdString();
        else
            EXPECT_EQ(Idx(index), M(c.esperat)) << c.nom;
    }
}

// Each row that expects no index breaks one condition at a time: the epigraph 722, the units of
// salaried staff, a company's NIF or more than one premises. The blank and the lower-case letters
// in the x1234567L row show that neither changes the answer.
TEST(ModulsRegles, SmallCompanyIndex)
{
    // Slot 0 holds module 1 and slot 1 holds module 2. Units belong to a module only through this
    // shared position, which is why the loop below writes the staff units to uniR[0].
    const tModulsLinies moduls{1, 2, 0, 0, 0, 0, 0};
    // The salaried rows mark the limit: exactly 2 units still give 0.90, and 2.01 give none.
    // Without salaried staff the class chooses between 0.70, 0.75 and 0.80.
    struct Cas {
        const char* nom;
        QString epigraf, nif;
        const char16_t* assalariats;  // real units on module 1
        int habit;
        QString unLocal;
        const char16_t* esperat;
    } casos[] = {
        {"722 never", QStringLiteral(" 722 "), QStringLiteral("12345678Z"), u"0", 1, QStringLiteral("S"), u""},
        {"salaried 2.00", QStringLiteral("653.2"), QStringLiteral("12345678Z"), u"2", 1, QStringLiteral("S"), u"0.90"},
        {"salaried 2.01", QStringLiteral("653.2"), QStringLiteral("12345678Z"), u"2.01", 1, QStringLiteral("S"), u""},
        {"NIE x, class 1", QStringLiteral("653.2"), QStringLiteral(" x1234567L"), u"0", 1, QStringLiteral("s"), u"0.75"},
        {"class 4", QStringLiteral("653.2"), QStringLiteral("Y1234567X"), u"0", 4, QStringLiteral("S"), u"0.80"},
        {"class 0", QStringLiteral("653.2"), QStringLiteral("Y1234567X"), u"0", 0, QStringLiteral("S"), u"0.70"},
        {"company", QStringLiteral("653.2"), QStringLiteral("B12345678"), u"0", 1, QStringLiteral("S"), u""},
        {"two premises", QStringLiteral("653.2"), QStringLiteral("12345678Z"), u"0", 1, QStringLiteral("N"), u""},
    };
    for (const Cas& c : casos) {
        tTXActivitatDades a = Activitat();
        a.M_A_HABIT = c.habit;
        a.M_A_UNLOCR = c.unLocal;
        tUnitatsLinies uniR{};
        uniR[0] = M(c.assalariats);
        QString index = QStringLiteral("x");
        DonaIdxCorrEmpPetDim(c.epigraf, c.nif, etMostra, index, moduls, uniR, {}, true, a);
        if (QStringView(c.esperat).isEmpty())
            EXPECT_TRUE(index.isEmpty()) << c.nom;
        else
            EXPECT_EQ(Idx(index), M(c.esperat)) << c.nom;
    }
}

// One activity started in 2018 is followed through three exercises. The seasonal text is not
// passed to the second function, so the exclusion between both indices has to come from the
// activity record.
TEST(ModulsRegles, SeasonalAndNewActivityIndices)
{
    tTXActivitatDades a = Activitat();
    a.M_A_ANOINI = 2018;
    a.M_A_DIASAN = 60;
    // The placeholder makes the later emptiness check meaningful, since a function that left its
    // argument alone would fail it.
    QString temporada, nova = QStringLiteral("x");
    DonaIdxCorrTemporada(etMostra, a, temporada);
    DonaIdxCorrNovaActiv(etMostra, a, nova, 2018);
    EXPECT_EQ(Idx(temporada), M(u"1.50"));
    EXPECT_TRUE(nova.isEmpty()) << "a seasonal index excludes the new-activity one";

    // With 181 days the activity is no longer seasonal, which lets the new-activity index appear:
    // 0.80 in the starting year. The temporada text still holds 1.50 from the first call and must
    // be cleared by this one.
    a.M_A_DIASAN = 181;
    DonaIdxCorrTemporada(etMostra, a, temporada);
    DonaIdxCorrNovaActiv(etMostra, a, nova, 2018);
    EXPECT_TRUE(temporada.isEmpty());
    EXPECT_EQ(Idx(nova), M(u"0.80"));
    // The lower-case "s" counts as a yes and brings the second year to 0.70. In 2020, the third
    // year, the index disappears although the flag is still set.
    a.M_A_DISC33 = QStringLiteral("s");
    DonaIdxCorrNovaActiv(etMostra, a, nova, 2019);
    EXPECT_EQ(Idx(nova), M(u"0.70"));
    DonaIdxCorrNovaActiv(etMostra, a, nova, 2020);
    EXPECT_TRUE(nova.isEmpty());
}

TEST(ModulsRegles, StaffUnits)
{
    // 900 of 1800 is one half, yet with a fourth argument of 1 the result is 1.25 and not 1.50, so
    // the half is not simply added.
    EXPECT_EQ(CalculaUnitatsPersonalNoAssalariat(Money(), Money(900), Money(1800), Money(1)), M(u"1.25"));
    EXPECT_EQ(CalculaUnitatsPersonalNoAssalariat(Money(), Money(900), Money(1800), M(u"1.5")), M(u"1.50"));
    // 1000 / 1800 is 0.55555..., kept to four decimals and rounded up to 0.5556.
    EXPECT_EQ(CalculaUnitatsPersonalNoAssalariat(Money(), Money(), Money(1000), Money()), M(u"0.5556"));
    // Modules 1 and 16 are added up, 1 + 0.5 = 1.50, while the 7 units in the slot of module 2
    // stay out.
    const tModulsLinies moduls{1, 16, 2, 0, 0, 0, 0};
    const tUnitatsLinies uniP{M(u"1"), M(u"0.5"), M(u"7"), {}, {}, {}, {}};
    EXPECT_EQ(CalculaUnitatsPersonalAssalariat(false, uniP, moduls, {}), M(u"1.50"));
    // The flag chooses the list of units. With true the second list is read, and it is empty here,
    // so the filled first one must not leak into the result.
    EXPECT_EQ(CalculaUnitatsPersonalAssalariat(true, uniP, moduls, {}), Money());
}

TEST(ModulsRegles, AnnualVatQuotaTakesTheLargerOfMinimumAndCorrected)
{
    const tTXActivitatDades a = Activitat();
    tQuotaIVAModul q;
    // The 60 is taken from the quota of 1000, leaving 940, and the 20 is a percentage of that
    // quota, giving a minimum of 200. The larger of both is the annual quota.
    CalculaQuotaIVAModul(etMostra, a, q, Money(), Money(60), Money(20), Money(), Money(1000), 2018);
    EXPECT_EQ(q.Corregida, M(u"940"));
    EXPECT_EQ(q.Minima, M(u"200"));
    EXPECT_EQ(q.Anual, M(u"940"));
    // Now only 1000 - 910 = 90 is left, so the minimum of 200 wins. The same q is reused on
    // purpose of comparison: each call must replace the earlier figures.
    CalculaQuotaIVAModul(etMostra, a, q, Money(), Money(910), Money(20), Money(), Money(1000), 2018);
    EXPECT_EQ(q.Corregida, M(u"90"));
    EXPECT_EQ(q.Anual, M(u"200"));

    tTXActivitatDades temporada = Activitat();
    temporada.M_A_DIASAN = 45;
    // 45 days give a coefficient of 1.5, and it multiplies both sides of the comparison: 940 x 1.5
    // = 1410 and 200 x 1.5 = 300.
    CalculaQuotaIVAModul(etMostra, temporada, q, Money(), Money(60), Money(20), Money(), Money(1000), 2018);
    EXPECT_EQ(q.Coeficient, M(u"1.5"));
    EXPECT_EQ(q.Corregida, M(u"1410"));
    EXPECT_EQ(q.Minima, M(u"300"));
    // In etAlta the same 45 days leave the coefficient at 1.
    CalculaQuotaIVAModul(etAlta, temporada, q, Money(), Money(60), Money(20), Money(), Money(1000), 2018);
    EXPECT_EQ(q.Coeficient, Money(1));
}

TEST(ModulsRegles, EmploymentIncentive)
{
    tTXActivitatDades a = Activitat();
    a.M_A_UPASAN = Money(1);
    const tModulsLinies moduls{1, 0, 0, 0, 0, 0, 0};
    const tUnitatsLinies rendiments{Money(1000), {}, {}, {}, {}, {}, {}};
    const tUnitatsLinies tres{Money(3), {}, {}, {}, {}, {}, {}};
    // Staff grew from 1 unit to 3. The 2 additional units count 0.40 each, 0.80, and the remaining
    // unit 0.10, so 0.90 x 1000 = 900.
    EXPECT_EQ(CalculaIncentiuOcupacio(etMostra, a, true, moduls, rendiments, tres, {}), M(u"900"));
    // With false the units come from the last list and the increase is not rewarded: 0.10 for the
    // first unit and 0.15 for each of the next two make 0.40, that is 400.
    EXPECT_EQ(CalculaIncentiuOcupacio(etMostra, a, false, moduls, rendiments, {}, tres), M(u"400"));
    const tUnitatsLinies deu{Money(10), {}, {}, {}, {}, {}, {}};
    // 0.10 + 0.30 + 0.40 + 0.75 + 0.30 x 2 = 2.15
    EXPECT_EQ(CalculaIncentiuOcupacio(etMostra, a, false, moduls, rendiments, {}, deu), M(u"2150"));
}

TEST(ModulsRegles, IncomeTaxChain)
{
    tRegistreCalculIRPF r;
    r.Estat = etMostra;
    r.Exercici = 2018;
    r.Epigraf = QStringLiteral("653.2");
    r.Nif = QStringLiteral("B12345678");
    r.TXActivitatDades = Activitat();
    r.TXActivitatDades.M_A_RED5 = QStringLiteral("s");
    r.TXActivitatDades.M_A_PROPAR = Money(50);
    r.RendimentPrevi = Money(10000);
    r.CalculSobreReal = true;
    // The flag M_A_RED5 takes 5 % off, 10000 to 9500, and the 50 % share leaves 4750.
    CalculaRegistreIRPF(r);
    EXPECT_EQ(r.RendimentNet, M(u"4750"));
    EXPECT_EQ(r.RendimentAnual, M(u"4750"));

    // Excess over the epigraph's maximum.
    tRegistreCalculIRPF e;
    e.Estat = etMostra;
    e.Exercici = 2018;
    e.Epigraf = QStringLiteral("653.2");
    // A NIF starting with B gets no small-company index, as the company row of SmallCompanyIndex
    // shows, so the excess index acts alone here.
    e.Nif = QStringLiteral("B12345678");
    e.ImportMaxEpigraf = Money(20000);
    e.RendimentPrevi = Money(25000);
    CalculaRegistreIRPF(e);
    EXPECT_EQ(Idx(e.IdxCorrExces), M(u"1.30"));
    // Only the part above the maximum is multiplied: 20000 + 5000 x 1.30 = 26500. The reduced
    // yield below is taken before that index and stays at 25000.
    EXPECT_EQ(e.RendimentNet, M(u"26500"));
    EXPECT_EQ(e.RendimentMinorat, M(u"25000"));

    // Incentives above the previous yield never make it negative.
    tRegistreCalculIRPF n = e;
    // The copy carries the results of the first computation along. 25000 - 30000 would be -5000,
    // and the recomputed value has to stop at zero.
    n.TXActivitatDades.M_A_ININVP = Money(30000);
    CalculaRegistreIRPF(n);
    EXPECT_EQ(n.RendimentMinorat, Money());
}

TEST(ModulsRegles, InstalmentPercentageAndQuarters)
{
    // The rate is 2, 3 or 4 % for none, one, or two and more persons, and an "S" in either case
    // halves it. On 10000, a rate of 1.5 means 150 in each quarter.
    struct Cas {
        int persones;
        QString ceuta;
        const char16_t* tpc;
    } casos[] = {{0, QString(), u"2"}, {1, QString(), u"3"}, {2, QString(), u"4"}, {5, QString(), u"4"},
                 {0, QStringLiteral("S"), u"1"}, {1, QStringLiteral("s"), u"1.5"}, {3, QStringLiteral("S"), u"2"}};
    for (const Cas& c : casos) {
        tRegistreCalculIRPF r;
        r.Estat = etMostra;
        r.Exercici = 2018;
        r.Nif = QStringLiteral("B1");
        r.TXActivitatDades.M_A_PERS = c.persones;
        r.TXActivitatDades.M_A_DEDCM = c.ceuta;
        r.RendimentPrevi = Money(10000);
        CalculaRegistreIRPF(r);
        EXPECT_EQ(r.TpcPagFraccionat, M(c.tpc)) << c.persones;
        // No days at all: every quarter pays the whole base.
        for (const Money& p : r.PagFrac)
            EXPECT_EQ(p, ArrodoneixCentims(Money(10000) * M(c.tpc) / Money(100)));
    }
    tRegistreCalculIRPF r;
    r.Estat = etMostra;
    r.Exercici = 2018;
    r.Nif = QStringLiteral("B1");
    r.TXActivitatDades.M_A_DIASAN = 90;
    // The slots count from zero, so [2] is the third quarter. All 90 days fall there, and the
    // quarters without days must pay nothing.
    r.TXActivitatDades.M_A_DIAnTP[2] = 90;
    r.RendimentPrevi = Money(10000);
    CalculaRegistreIRPF(r);
    EXPECT_EQ(Idx(r.IdxCorrTemporada), M(u"1.35"));
    EXPECT_EQ(r.PagFrac[2], Money(270)) << "2 % of 13,500 in the only quarter of a 90-day season";
    EXPECT_EQ(r.PagFrac[0], Money());
    EXPECT_EQ(r.PagFrac[3], Money());
}

TEST(ModulsRegles, VatChainBaseAndPaymentsOnAccount)
{
    tRegistreCalculIVA r;
    r.Estat = etMostra;
    r.Exercici = 2018;
    r.TpcACompte = Money(4);
    // A line holds, in order, its presence, the estimated units, the real units, the quota per
    // unit and the module number. The sum is 900 + 100 = 1000, and 90 days raise it by 1.35 to
    // 1350.
    r.Linies[0] = {true, Money(1), {}, Money(900), 5};
    r.Linies[1] = {true, Money(1), {}, Money(100), 60};
    r.TXActivitatDades.M_A_DIASAN = 90;
    r.TXActivitatDades.M_A_DIAnTP[0] = 45;
    r.Comissions = {Money(10), Money(10), Money(10), Money(10)};
    CalculaRegistreIVA(r);
    EXPECT_EQ(r.SumaQuotes, Money(1000));
    EXPECT_EQ(Idx(r.IdxTemporada), M(u"1.35"));
    EXPECT_EQ(r.QuotaCorregida, Money(1350));
    EXPECT_EQ(r.BaseACompte, M(u"49.95")) << "(4 % of 1,215) + (1 % of 135)";

    tRegistreCalculIVA base37 = r;
    // Without days there is no seasonal index, so the base falls back to 900 x 4 % + 100 x 1 %.
    base37.TXActivitatDades.M_A_DIASAN = 0;
    CalculaRegistreIVA(base37);
    EXPECT_EQ(base37.BaseACompte, M(u"37")) << "module 60 pays 1 %: 36.00 + 1.00";
    EXPECT_EQ(r.Comissio, Money()) << "no commission coefficient, no commissions";

    tTXActivitatDades a = Activitat();
    a.M_A_DIASAN = 90;
    a.M_A_DIAnTP[0] = 45;
    std::array<Money, 3> pagaments{};
    // The first quarter has 45 of the 90 days, so it pays 37 x 45 / 90 = 18.50, plus 10 x 0.5 = 5
    // of commissions. The other two quarters have a base too, but no days, and pay nothing.
    CalculaIngressosACompteIVA(etMostra, a, {Money(37), Money(37), Money(37)}, {Money(10), Money(), Money()},
                               M(u"0.5"), pagaments, 2018);
    EXPECT_EQ(pagaments[0], M(u"23.50")) << "18.50 plus half of the commissions";
    EXPECT_EQ(pagaments[1], Money());
    EXPECT_EQ(pagaments[2], Money());

    tRegistreCalculIVA real;
    real.Estat = etMostra;
    real.Exercici = 2018;
    real.CalculSobreReal = true;
    real.TpcQuotaMinima = Money(20);
    real.IVASuportatTeclejat = Money(50);
    // With CalculSobreReal the real units in the third position count, so this line is worth 1 x
    // 1000 although its estimated units are empty.
    real.Linies[0] = {true, {}, Money(1), Money(1000), 5};
    real.Linies[1] = {true, {}, {}, Money(), 6};
    CalculaRegistreIVA(real);
    // The 50 typed in is increased by 1 % of the 1000 quota, giving 60. The annual quota is then
    // 1000 - 60 = 940, above the 20 % minimum of 200.
    EXPECT_EQ(real.IVAOperacionsCorrents, Money(60));
    EXPECT_EQ(real.QuotaAnual, Money(940));
}

TEST(ModulsDefinicions, ExcludedEpigraphsAndExerciseFolder)
{
    EXPECT_TRUE(EsEpigrafExclosModuls2016(QStringLiteral("504.81")));
    EXPECT_TRUE(EsEpigrafExclosModuls2016(QStringLiteral("314")));
    EXPECT_FALSE(EsEpigrafExclosModuls2016(QStringLiteral("316.1")));
    EXPECT_FALSE(EsEpigrafExclosModuls2016(QStringLiteral("505.8")));
    // A year later than the second argument is brought down to it, while an earlier one is kept.
    // The trailing blank does not disturb the comparison.
    EXPECT_EQ(DonaSubcarpetaExercici(QStringLiteral("2019 "), QStringLiteral("2018")), QStringLiteral("NN2018/"));
    EXPECT_EQ(DonaSubcarpetaExercici(QStringLiteral("2017"), QStringLiteral("2018")), QStringLiteral("NN2017/"));
}

TEST(ModulsDefinicions, ImportOptionsDialogOffersWhatCanBeRead)
{
    tTXModulsImportacioDadesF dialeg;
    const auto objectes = dialeg.DefineixPreguntes(nullptr, DbParams({{"pHiHaEmpresaLEDGA7", true}}));
    // The checks below index the list by position, so a different number of questions must stop
    // the test here. A question added in the middle shifts all the positions after it.
    ASSERT_EQ(objectes.size(), 8);
    EXPECT_EQ(objectes[0].Tag, 28600);
    EXPECT_EQ(objectes[3].Name, "CBQuotesSup");
    EXPECT_EQ(objectes[3].ValorsResultatChecked_NoChecked, "S$N");
    EXPECT_EQ(objectes[3].FormulaEnabled, "(TRUE)");
    EXPECT_EQ(objectes[5].FormulaEnabled, "(TRUE)");
    EXPECT_EQ(objectes[7].Name, "CBExerciciAnterior");
    EXPECT_EQ(objectes[7].FormulaEnabled, "(FALSE)") << "no previous year's database open";
    // Without the accounting company the questions at positions 2 and 3 are still offered, but
    // disabled.
    const auto senseComptabilitat = dialeg.DefineixPreguntes(nullptr, DbParams({{"pHiHaEmpresaLEDGA7", false}}));
    EXPECT_EQ(senseComptabilitat[2].FormulaEnabled, "(FALSE)");
    EXPECT_EQ(senseComptabilitat[3].FormulaEnabled, "(FALSE)");
}

TEST(ModulsRegles, RecomputedActivityKeepsTheAppliedSeasonalIndexAndClearsLinesWithoutModule)
{
    tTXModulsEpigraf moduls;
    moduls.IRPF[0] = {true, 1, QStringLiteral("Asalariado"), QStringLiteral("Persona"), Money(1000)};
    moduls.IRPF[1] = {true, 2, QStringLiteral("No asalariado"), QStringLiteral("Persona"), Money(2000)};
    // The VAT lines mirror the income-tax ones (both staff modules are VAT module 26).
    moduls.IVA[0] = {true, 26, QStringLiteral("Personal"), QStringLiteral("Persona"), Money(100)};
    moduls.Epigraf.E_TPC_CTA = Money(4);
    tTXEmpresaDades empresa;
    empresa.E_NIF = QStringLiteral("B12345678");
    tTXActivitatDades a;
    a.M_EPI = QStringLiteral("T1");
    a.M_A_DIASAN = 60;
    a.M_M_UPn[0] = Money(1);
    a.M_M_UPn[3] = Money(9);  // a line the epigraph has no module for
    a.M_I_UPn[0] = Money(2);
    a.M_I_ICTEMP = M(u"1.25");  // stale
    // The seasonal index is worked out again from the 60 days and written to both the income-tax
    // and the VAT side, replacing the stale 1.25.
    RecalculaActivitat(etMostra, empresa, moduls, a, 2018);
    EXPECT_EQ(a.M_M_ICTEMP, M(u"1.5"));
    EXPECT_EQ(a.M_I_ICTEMP, M(u"1.5")) << "the index the VAT quota was multiplied by";
    // 2 units x 100 x 1.5 = 300. With the stale index it would have been 250.
    EXPECT_EQ(a.M_I_CUOTAD, Money(300));
    EXPECT_EQ(a.M_M_UPn[3], Money()) << "no module, no units";
    // One unit x 1000: neither the seasonal index nor the 9 units of the line without module enter
    // the previous yield.
    EXPECT_EQ(a.M_M_RNPREV, Money(1000));
}
