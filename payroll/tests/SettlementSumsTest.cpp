#include "SettlementSumsFixture.h"

#include "DbConnection.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PayrollSettlementRows.h"

namespace {

class SettlementSums : public tSettlementSumsTest {
protected:
    static Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }
};

// Rates stay while every posting of a code comes at the same one; a posting at another rate (0
// included) loses it for good, while the quotas keep adding.
TEST(SettlementSumsRates, MixedRatesLeaveNoRate)
{
    tPYSumatorisCostosSalarials sumes;
    const auto m = [](const char* parText) { return Money::fromString(QString::fromLatin1(parText)); };
    sumes.AcumulaCost(500, m("1000"), m("23.60"), m("236"), m("4.70"), m("47"));
    sumes.AcumulaCost(500, m("500"), m("23.60"), m("118"), m("4.70"), m("23.50"));
    EXPECT_EQ(CostosSumesPY(sumes), QStringList{"500 1500 23.6 354 4.7 70.5"});
    sumes.AcumulaCost(500, m("10"), m("23.60"), m("2.36"), m("0.00"), m("0.47"));
    EXPECT_EQ(CostosSumesPY(sumes), QStringList{"500 1510 23.6 356.36 0 70.97"});
    // Back at the first rate: the worker's rate stays lost.
    sumes.AcumulaCost(500, m("10"), m("23.60"), m("2.36"), m("4.70"), m("0.47"));
    EXPECT_EQ(CostosSumesPY(sumes), QStringList{"500 1520 23.6 358.72 0 71.44"});

    // A zero quota on an empty entry sets no rate: the first real quota brings its own.
    sumes.AcumulaCost(601, m("0"), m("9.99"), m("0"), m("0"), m("0"));
    EXPECT_EQ(CostSumesPY(sumes.SumesCostos.last()), QStringLiteral("601 0 0 0 0 0"));
    sumes.AcumulaCost(601, m("100"), m("1.50"), m("1.50"), m("0"), m("0"));
    EXPECT_EQ(CostSumesPY(sumes.SumesCostos.last()), QStringLiteral("601 100 1.5 1.5 0 0"));
    EXPECT_EQ(sumes.PosicioCost(601), 1);
    EXPECT_EQ(sumes.PosicioCost(700), -1);
    EXPECT_EQ(sumes.DonaPosicioCost(700), 2);
}

// In settlement mode the joint contributions go in groups whose base counts once per quota
// bracket; the codes that a settlement does not carry are left out; brackets always count.
TEST(SettlementSumsRates, SettlementModeFoldsJointContributions)
{
    const auto m = [](const char* parText) { return Money::fromString(QString::fromLatin1(parText)); };
    for (const tTipusSumaCostos mode : {tscLiquidacio, tscTrams}) {
        SCOPED_TRACE(int(mode));
        tPYSumatorisCostosSalarials sumes;
        sumes.TipusSuma = mode;
        for (const char* tram : {"C 1  7  P08123456789L002018 30111028123456789   10999 110",
                                 "C 1  7  P08123456789L002018 30111028123456789   10999 1131"}) {
            sumes.IdTramActual = QString::fromLatin1(tram);
            sumes.AcumulaCost(701, m("1000"), m("5.50"), m("55"), m("1.55"), m("15.50"));
            sumes.AcumulaCost(702, m("1000"), m("0.20"), m("2"), m("0"), m("0"));
            sumes.AcumulaCost(705, m("800"), m("5.50"), m("44"), m("0"), m("0"));
            sumes.AcumulaCost(709, m("800"), m("0.20"), m("1.60"), m("0"), m("0"));
            sumes.AcumulaCost(535, m("300"), m("23.60"), m("70.80"), m("0"), m("0"));
        }
        if (mode == tscLiquidacio) {
            // Code 700 counts the base of each bracket once; 200 takes one base per bracket and
            // per group (705 and 709 are of different groups).
            EXPECT_EQ(CostosSumesPY(sumes), (QStringList{"700 2000 0 114 0 31", "200 3200 0 91.2 0 0"}));
        } else {
            EXPECT_EQ(CostosSumesPY(sumes),
                      (QStringList{"701 2000 5.5 110 1.55 31", "702 2000 0.2 4 0 0", "705 1600 5.5 88 0 0",
                                   "709 1600 0.2 3.2 0 0", "535 600 23.6 141.6 0 0"}));
        }
        sumes.Clear();
        EXPECT_TRUE(sumes.SumesCostos.isEmpty());
        EXPECT_EQ(sumes.IdTramActual, QString(QChar(0xFF)));
        EXPECT_TRUE(sumes.IdTramTractatNormal.isEmpty());
        EXPECT_EQ(sumes.TipusSuma, mode);
    }
}

// A reduction goes negated under 598 and 998; a bonus under 798 and 998, as 765 only for an
// agrarian worker when asked.
TEST_P(SettlementSums, ReductionAndBonusPostings)
{
    PreparaMes(tpMes3, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("A")}});
    tPYSumatorisCostosSalarials sumes;
    sumes.AcumulaReduccio(571, M("10"), M("2"));
    sumes.AcumulaBonificacio(true, motor->dPYTRAx, M("5"), M("0"));
    sumes.AcumulaBonificacio(false, motor->dPYTRAx, M("3"), M("1"));
    EXPECT_EQ(CostosSumesPY(sumes), (QStringList{"571 0 0 10 0 2", "598 0 0 -10 0 -2", "998 0 0 -18 0 -3",
                                                 "765 0 0 5 0 0", "798 0 0 -8 0 -1", "760 0 0 3 0 1"}));
    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("P"));
    sumes.Clear();
    sumes.AcumulaBonificacio(true, motor->dPYTRAx, M("5"), M("0"));
    EXPECT_EQ(sumes.SumesCostos.first().Codi, 760);
}

// A bracket key is each part padded or cut to its width, as the text routines pad and cut:
// blanks, empty texts, long texts, negative and wide numbers.
TEST(SettlementSumsKeys, EveryPartTakesItsWidthAsThePaddingRoutinesGiveIt)
{
    using costossalarialspy::NassCS;
    using costossalarialspy::NumeroCS;
    const auto esperada = [](const tClauTramPY& c) {
        const QString grup = OmpleEsquerra(c.Origen.trimmed(), 1) + OmpleDreta(c.Periode, 2)
                             + NumeroCS(c.NumEmpresa, 3) + OmpleDreta(c.CCC.trimmed(), 11)
                             + OmpleDreta(c.TipusLiquidacio.trimmed(), 3) + NumeroCS(c.AnyCot, 4)
                             + NumeroCS(c.MesCot, 2) + OmpleEsquerra(c.Regim.trimmed(), 4, QStringLiteral("0"))
                             + NassCS(c.NASS) + NumeroCS(c.NumTreballador, 5) + NumeroCS(c.NumVariacio, 3);
        return std::pair{grup, grup + NumeroCS(c.DiaInici, 2) + NumeroCS(c.DiaFi, 2)};
    };
    tClauTramPY buida;
    tClauTramPY tipica{QStringLiteral("C"), QStringLiteral(" 3"), 7, QStringLiteral("08123456789"),
                       QStringLiteral("L00"), 2018, 3, QStringLiteral("111"), QStringLiteral("28123456789"),
                       10, 999, 1, 31};
    tClauTramPY llarga{QStringLiteral(" CX "), QStringLiteral("E2X"), 12345, QStringLiteral(" 0812345678901234 "),
                       QStringLiteral("L13X"), 20189, -3, QStringLiteral("011122"), QStringLiteral("1234567890123"),
                       -7, 1000, 123, -1};
    tClauTramPY blancs{QStringLiteral("  "), QStringLiteral(""), -99, QStringLiteral("   "), QStringLiteral(" "),
                       0, 12, QStringLiteral(" 1 "), QStringLiteral(" 5 "), 99999, 0, 0, 9};
    for (const tClauTramPY& clau : {buida, tipica, llarga, blancs}) {
        const auto [grup, tram] = esperada(clau);
        EXPECT_EQ(ConstrueixClauGrupTreballadorPY(clau), grup);
        EXPECT_EQ(ConstrueixClauTramPY(clau), tram);
    }
}

// The bracket key of a base line, its worker-group key and its split back.
TEST_P(SettlementSums, BracketKeyOfABaseLine)
{
    PreparaMes(tpMes3);
    Base(3, 1, 31, 500, "1500");
    VesALinia(500, 1);
    const tClauTramPY clau = ClauTramDeLiniaPYLBC(motor->dPYLBC_V);
    const QString tram = ConstrueixClauTramPY(clau);
    ASSERT_EQ(tram.size(), 54);
    EXPECT_EQ(tram.left(50), ConstrueixClauGrupTreballadorPY(clau));
    EXPECT_EQ(tram.mid(0, 3), QStringLiteral("C 3"));
    EXPECT_EQ(tram.mid(3, 3), QStringLiteral("  7"));
    EXPECT_EQ(tram.mid(17, 9), QStringLiteral("L002018 3"));
    EXPECT_EQ(tram.mid(30, 12), QStringLiteral("028123456789"));
    EXPECT_EQ(tram.mid(42, 12), QStringLiteral("   10999 131"));
    const tClauTramPY tornada = DescomposaClauTramPY(tram);
    EXPECT_EQ(tornada.Periode, QStringLiteral(" 3"));
    EXPECT_EQ(tornada.NumEmpresa, 7);
    EXPECT_EQ(tornada.TipusLiquidacio, QStringLiteral("L00"));
    EXPECT_EQ(tornada.AnyCot, 2018);
    EXPECT_EQ(tornada.MesCot, 3);
    EXPECT_EQ(tornada.NASS, QStringLiteral("028123456789"));
    EXPECT_EQ(tornada.NumTreballador, 10);
    EXPECT_EQ(tornada.NumVariacio, 999);
    EXPECT_EQ(tornada.DiaInici, 1);
    EXPECT_EQ(tornada.DiaFi, 31);
    // The period given instead of the line's, and a long value cut to its width.
    tClauTramPY llarga = clau;
    llarga.CCC = QStringLiteral("0812345678901234");
    EXPECT_EQ(ConstrueixClauTramPY(llarga).mid(6, 11), QStringLiteral("08123456789"));
    EXPECT_EQ(ClauTramDeLiniaPYLBC(motor->dPYLBC_V, QStringLiteral("A")).Periode, QStringLiteral("A "));
    EXPECT_EQ(FormataPeriodePY(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(FormataPeriodePY(QStringLiteral("E2")), QStringLiteral("E2"));
    EXPECT_EQ(FormataPeriodePY(QString()), QStringLiteral(" 0"));
}

// The sums of a bracket written as quota lines keyed by the group: a second writing of the same
// key, day and code replaces the amounts; a writing with no sums only clears; the lines reach
// PYLCS as they are.
TEST_P(SettlementSums, WritesQuotaLinesAndReplacesThem)
{
    PreparaMes(tpMes3);
    Base(3, 1, 31, 500, "1500");
    VesALinia(500, 1);
    const QString tram = ConstrueixClauTramPY(ClauTramDeLiniaPYLBC(motor->dPYLBC_V));
    tPYSumatorisCostosSalarials sumes;
    sumes.IdGrupSuma = tram;
    sumes.AcumulaCost(500, M("1500"), M("23.60"), M("354"), M("4.70"), M("70.50"));
    sumes.AcumulaCost(998, M("0"), M("0"), M("354"), M("0"), M("70.50"));
    sumes.GravaSumesATaulaCostos(motor->dPYLCS_V);
    EXPECT_TRUE(sumes.IdGrupSuma.isEmpty());
    EXPECT_TRUE(sumes.SumesCostos.isEmpty());
    EXPECT_EQ(QuotesCache(), (QStringList{"500 1-31 1500 23.6 354 4.7 70.5", "998 1-31 0 0 354 0 70.5"}));
    // A quota line gives back the bracket key of the base line it came from.
    motor->dPYLCS_V->First();
    sumes.AssignaIdTram(motor->dPYLCS_V);
    EXPECT_EQ(sumes.IdTramActual, tram);

    sumes.IdGrupSuma = tram;
    sumes.AcumulaCost(500, M("1000"), M("23.60"), M("236"), M("4.70"), M("47"));
    sumes.GravaSumesATaulaCostos(motor->dPYLCS_V);
    EXPECT_EQ(QuotesCache(), (QStringList{"500 1-31 1000 23.6 236 4.7 47", "998 1-31 0 0 354 0 70.5"}));

    sumes.IdGrupSuma = tram;
    sumes.GravaSumesATaulaCostos(motor->dPYLCS_V);
    EXPECT_TRUE(sumes.IdGrupSuma.isEmpty());
    EXPECT_EQ(QuotesCache().size(), 2);

    // A line of the engine's own building beside them, then all of them stored.
    AfegeixLiniaPYLCS(motor->dPYLBC_V, motor->dPYLCS_V, 611, M("1500"), M("0"), M("0"), M("1.10"), M("16.50"));
    tPYCalcul::EscriuaBD(context, motor->dPYLCS_V, NumTaulaPYLCS);
    QStringList guardades;
    const std::unique_ptr<DbQuery> q = Connexio().Open(QStringLiteral(
        "SELECT L_ORIGEN, L_PERIODO, L_NUMEMP, L_TIP_LIQ, L_ANO_COT, L_MES_COT, L_NASS, L_NUMTRA, L_NUMVAR, "
        "L_DIA_INI, L_DIA_FIN, L_CODIGO, L_BASE, L_CUOTAEMP, L_CUOTATRA, L_ESTADO FROM PYLCS ORDER BY L_CODIGO"));
    while (q->Next()) {
        QStringList camps;
        for (int i = 0; i < 16; ++i)
            camps << (i >= 12 && i <= 14 ? Money::fromVariant(q->Value(i)).toString()
                                         : q->Value(i).toString().trimmed());
        guardades << camps.join(u'|');
    }
    EXPECT_EQ(guardades, (QStringList{"C|3|7|L00|2018|3|028123456789|10|999|1|31|500|1000|236|47|B",
                                      "C|3|7|L00|2018|3|028123456789|10|999|1|31|611|1500|16.5|0|B",
                                      "C|3|7|L00|2018|3|028123456789|10|999|1|31|998|0|354|70.5|B"}));
}

// A group key without a worker writes lines with no affiliation number, worker or variation,
// and the period "A" as "A".
TEST_P(SettlementSums, CompanyLevelLines)
{
    PreparaMes(tpMes3);
    tClauTramPY clau;
    clau.Origen = QStringLiteral("C");
    clau.Periode = FormataPeriodePY(QStringLiteral("A"));
    clau.NumEmpresa = 7;
    clau.CCC = QStringLiteral("08123456789");
    clau.TipusLiquidacio = QStringLiteral("L03");
    clau.AnyCot = 2017;
    clau.MesCot = 12;
    clau.Regim = QStringLiteral("111");
    clau.DiaInici = 1;
    clau.DiaFi = 31;
    tPYSumatorisCostosSalarials sumes;
    sumes.IdGrupSuma = ConstrueixClauTramPY(clau);
    sumes.AcumulaCost(800, M("0"), M("0"), M("12.34"), M("0"), M("0"));
    // The engine's view shows one worker's lines: these go to a dataset of their own.
    tPYDataSet linies;
    linies.CopiaEstructura(context->Taules, NumTaulaPYLCS, *motor->dPYLCS_V);
    sumes.GravaSumesATaulaCostos(&linies);
    tPYDataSet* c = &linies;
    c->First();
    ASSERT_FALSE(c->Eof());
    EXPECT_EQ(Text(c, "L_PERIODO"), QStringLiteral("A"));
    EXPECT_EQ(Text(c, "L_NASS"), QString());
    EXPECT_TRUE(c->FieldByName(QStringLiteral("L_NUMTRA")).IsNull());
    EXPECT_TRUE(c->FieldByName(QStringLiteral("L_NUMVAR")).IsNull());
    EXPECT_EQ(Text(c, "L_REGIMEN"), QStringLiteral("0111"));
    EXPECT_EQ(Moneda(c, "L_CUOTAEMP"), M("12.34"));

    // A base line without a worker gives a quota line without one.
    Base(3, 1, 31, 800, "5");
    VesALinia(800, 1);
    Canvia(motor->dPYLBC_V, "C_NUMTRA", QVariant());
    AfegeixLiniaPYLCS(motor->dPYLBC_V, &linies, 800, M("0"), M("0"), M("0"), M("0"), M("5"));
    c->Last();
    EXPECT_EQ(Enter(c, "L_CODIGO"), 800);
    EXPECT_EQ(Text(c, "L_NASS"), QString());
    EXPECT_TRUE(c->FieldByName(QStringLiteral("L_NUMTRA")).IsNull());
    EXPECT_TRUE(c->FieldByName(QStringLiteral("L_NUMVAR")).IsNull());
    EXPECT_EQ(Text(c, "L_ORIGEN") + Text(c, "L_ESTADO"), QStringLiteral("CB"));
}

// The two temporary-table writers of a settlement: the detail row carries the first code only,
// the summary row its totals (also with no sums), both the identity of the key (a company-level
// key leaves the worker columns empty) and the caller's extra columns.
TEST(SettlementSumsTemporary, DetailAndSummaryRows)
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("TMPLIQ");
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    c.Add("ID", tNumeric, tcNormal, 8, 0, d_Total);
    for (const char* text : {"T_NOMEMP", "T_REGIMEN", "T_CCCEMP", "T_TIPLIQ", "T_NASS", "T_NOMTRA"})
        c.Add(text, tCaracter, tcNormal, 30, 0, d_Total);
    for (const char* numero : {"T_NUMEMP", "T_ANO_COT", "T_MES_COT", "T_TRAB", "T_NUMVAR", "T_CODIGO"})
        c.Add(numero, tNumeric, tcNormal, 5, 0, d_Total);
    for (const char* import : {"T_BASE", "T_PORCEN", "T_IMPORTE", "T_BASE_CC", "T_LIQU_CC", "T_BASE_AT", "T_LIQU_AT",
                               "T_BONI_RED", "T_LIQU_OTR", "T_TOTAL"})
        c.Add(import, tMoneda, tcNormal, 15, 4, d_Total);
    c.Add("X_EXTRA", tCaracter, tcNormal, 10, 0, d_Total);
    def.TitolFitxeriCamps = quint16(c.Count() - 1);
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    tM72TaulaMemoria& taula = CreaTaulaTemporal(connexio, def, false);

    const QString empresa = QStringLiteral("C  708123456789L002018 30111")
                            + QStringLiteral("TALLERES 7").leftJustified(30) + QStringLiteral("   ");
    ASSERT_EQ(empresa.size(), 61);
    const QString treballador = empresa + QStringLiteral("028123456789   10999") + QStringLiteral("PEREZ");
    const auto m = [](const char* parText) { return Money::fromString(QString::fromLatin1(parText)); };

    tPYSumatorisCostosSalarials sumes;
    sumes.TipusSuma = tscLiquidacio;
    sumes.IdGrupSuma = treballador;
    sumes.AcumulaCost(500, m("1500"), m("23.60"), m("354"), m("4.70"), m("70.50"));
    sumes.AcumulaCost(598, m("0"), m("0"), m("354"), m("0"), m("70.50"));
    sumes.GravaSumesATemporalDetallLiquidacio(taula, {QStringLiteral("det")});
    EXPECT_TRUE(sumes.SumesCostos.isEmpty());
    // Nothing to write: no row, and the number is kept.
    sumes.GravaSumesATemporalDetallLiquidacio(taula, {});

    sumes.IdGrupSuma = treballador;
    sumes.AcumulaCost(500, m("1500"), m("23.60"), m("354"), m("4.70"), m("70.50"));
    sumes.AcumulaCost(509, m("100"), m("23.60"), m("23.60"), m("0"), m("0"));
    sumes.AcumulaCost(601, m("1500"), m("1.50"), m("22.50"), m("0"), m("0"));
    sumes.AcumulaCost(598, m("0"), m("0"), m("377.60"), m("0"), m("70.50"));
    sumes.AcumulaCost(698, m("0"), m("0"), m("22.50"), m("0"), m("0"));
    sumes.AcumulaReduccio(571, m("10"), m("0"));
    sumes.AcumulaCost(586, m("0"), m("0"), m("5"), m("0"), m("0"));
    sumes.AcumulaCost(798, m("0"), m("0"), m("7"), m("0"), m("1"));
    sumes.AcumulaCost(998, m("0"), m("0"), m("400"), m("0"), m("71.50"));
    sumes.GravaSumesATemporalResumLiquidacio(taula, {QStringLiteral("res")});
    sumes.IdGrupSuma = empresa;
    sumes.GravaSumesATemporalResumLiquidacio(taula, {});
    EXPECT_EQ(sumes.IDClauPrimariaTaula, 4);

    QStringList files;
    const std::unique_ptr<DbQuery> q = connexio->Open(QStringLiteral(
        "SELECT ID, T_NUMEMP, T_NOMEMP, T_REGIMEN, T_CCCEMP, T_TIPLIQ, T_ANO_COT, T_MES_COT, T_NASS, T_TRAB, "
        "T_NUMVAR, T_NOMTRA, T_CODIGO, T_BASE, T_PORCEN, T_IMPORTE, T_BASE_CC, T_LIQU_CC, T_BASE_AT, T_LIQU_AT, "
        "T_BONI_RED, T_LIQU_OTR, T_TOTAL, X_EXTRA FROM TMPLIQ ORDER BY ID"));
    while (q->Next()) {
        QStringList camps;
        for (int i = 0; i < 24; ++i)
            camps << (i >= 13 && i <= 22
                          ? (q->Value(i).isNull() ? QStringLiteral("-") : Money::fromVariant(q->Value(i)).toString())
                          : q->Value(i).toString());
        files << camps.join(u'|');
    }
    EXPECT_EQ(files,
              (QStringList{
                  "1|7|TALLERES "
                  "7|0111|08123456789|L00|2018|3|028123456789|10|999|PEREZ|500|1500|28.3|424.5|-|-|-|-|-|-|-|det",
                  "2|7|TALLERES "
                  "7|0111|08123456789|L00|2018|3|028123456789|10|999|PEREZ||-|-|-|1600|438.1|1500|22.5|15|8|461.5|res",
                  "3|7|TALLERES 7|0111|08123456789|L00|2018|3||0|0|||-|-|-|0|0|0|0|0|0|0|"}));
}

INSTANTIATE_TEST_SUITE_P(Motors, SettlementSums, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
