#include "SettlementLinesFixture.h"

#include "M72.Defs.Funcions.h"

namespace {

class SettlementBonuses : public tSettlementLinesTest {
protected:
    // The employer quota the sums hold under the code; "none" without the code.
    QString QuotaEmpresa(const tPYSumatorisCostosSalarials& parSumes, int parCodi) const
    {
        const int i = parSumes.PosicioCost(parCodi);
        return i < 0 ? QStringLiteral("none") : parSumes.SumesCostos[i].QuotaEmpresa.toString();
    }

    void Revisa(int parMes = 3)
    {
        dades.InicialitzaDadesPerBonificacions(context, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               2018, parMes);
        dades.RevisaBonificacionsPerContracte(motor->dPYTRAx, 2018, parMes);
    }
};

// The fixed monthly amount of a contract bonus in proportion to part time: by steps before
// 8 March 2009, part time plus 30 points from then on.
TEST_P(SettlementBonuses, FixedContractAmountByPartTime)
{
    PreparaMes(tpMes3);
    const struct {
        QDate Data;
        const char* Jornada;
        int Colectiu;
        const char* Import;
        tTipusBonificacioContracte Tipus;
    } casos[] = {
        {QDate(2009, 1, 1), "60", 0, "75", tbcBonificacio},  {QDate(2009, 4, 1), "60", 0, "90", tbcBonificacio},
        {QDate(2009, 4, 1), "80", 0, "100", tbcBonificacio}, {QDate(2009, 1, 1), "0", 0, "100", tbcBonificacio},
        {QDate(2009, 1, 1), "20", 0, "25", tbcBonificacio},  {QDate(2009, 1, 1), "60", 1813, "75", tbcReduccio},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(cas.Data.toString(Qt::ISODate), cas.Jornada).arg(cas.Colectiu).toStdString());
        Treballador("T_BRD_FECH", cas.Data);
        Treballador("T_BRD_IMP", Import("100"));
        Treballador("T_PORCJORN", Import(cas.Jornada));
        Treballador("T_BRD_COLE", cas.Colectiu);
        Revisa();
        EXPECT_EQ(dades.ImportFixBonificacioContracte, M(cas.Import));
        EXPECT_EQ(dades.TipusBonificacioContracte, cas.Tipus);
    }
    // Group 0: no contract bonus.
    Treballador("T_GRUPO", 0);
    Revisa();
    EXPECT_EQ(dades.TipusBonificacioContracte, tbcCap);
    EXPECT_TRUE(dades.ImportFixBonificacioContracte.isZero());
}

// A percentage bonus whose anniversary (the 15th) falls in the month: the percentage before it
// and the one from it; the split flag only when the bonus stops there.
TEST_P(SettlementBonuses, PercentagesAroundTheAnniversary)
{
    PreparaMes(tpMes3);
    const struct {
        const char* Segon;
        QDate Baixa;
        int Mes;
        const char* Primer;
        const char* Posterior;
        bool Partida;
    } casos[] = {
        {"0", QDate(), 3, "50", "0", true},
        {"25", QDate(), 3, "50", "25", false},
        {"0", QDate(2018, 3, 10), 3, "50", "0", false},
        {"25", QDate(), 4, "25", "0", false},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Segon) + " month " + std::to_string(cas.Mes));
        Treballador("T_F_BONIF", QDate(2017, 3, 15));
        Treballador("T_BONI_RED", QStringLiteral("B"));
        Treballador("T_BONIF_1", Import("50"));
        Treballador("T_BONIF_2", Import(cas.Segon));
        Treballador("T_F_BAJA", cas.Baixa.isValid() ? QVariant(cas.Baixa) : QVariant());
        Revisa(cas.Mes);
        EXPECT_EQ(dades.TipusBonificacioContracte, tbcBonificacio);
        EXPECT_EQ(dades.TPCBonificacioContracte1, M(cas.Primer));
        EXPECT_EQ(dades.TPCBonificacioContracte2, M(cas.Posterior));
        EXPECT_EQ(dades.HiHaBonificacioContractePerTPCPartida, cas.Partida);
    }
}

// Substitutes of a maternity leave give a range each, a substitute of the pregnancy-risk leave
// the next one; another worker's substitute and one not active in the month give none.
TEST_P(SettlementBonuses, SubstitutionRanges)
{
    PreparaMes(tpMes3, {}, {}, QDate(2018, 3, 5), QStringLiteral("MMMMMMMMMMBBBBB"));
    const auto substitut = [&](int parNumero, const QDate& parAlta, const QDate& parBaixa, int parSubstituit,
                               const char* parCausa) {
        tValorsFilaPY valors{{QStringLiteral("T_NTRA_SUB"), parSubstituit},
                             {QStringLiteral("T_CAUS_SUB"), QString::fromLatin1(parCausa)}};
        if (parBaixa.isValid())
            valors.emplace_back(QStringLiteral("T_F_BAJA"), parBaixa);
        tLinesTest::Treballador(parNumero, 999, parAlta, valors);
    };
    substitut(20, QDate(2018, 3, 5), QDate(2018, 3, 9), 10, "F");
    substitut(21, QDate(2018, 3, 10), QDate(2018, 3, 14), 10, "F");
    substitut(22, QDate(2018, 3, 15), QDate(), 10, "I");
    substitut(23, QDate(2018, 3, 5), QDate(), 11, "F");
    substitut(24, QDate(2018, 5, 1), QDate(), 10, "F");
    dades.OmpleDatesSubstitucioMaternitat_o_Risc(context, motor->dPYTRAx, motor->cPYINT, 2018, 3);
    EXPECT_TRUE(dades.MaternitatBonificada);
    EXPECT_TRUE(dades.RiscEmbarasBonificat);
    EXPECT_EQ(dades.DatesInicialsMatREmb, (QVector<QDate>{QDate(2018, 3, 5), QDate(2018, 3, 10), QDate(2018, 3, 15)}));
    EXPECT_EQ(dades.DatesFinalsMatRemb, (QVector<QDate>{QDate(2018, 3, 9), QDate(2018, 3, 14), QDate()}));

    // A yearly settlement looks for none.
    tPYDadesPerBonificacions anual;
    anual.OmpleDatesSubstitucioMaternitat_o_Risc(context, motor->dPYTRAx, motor->cPYINT, 2018, 0);
    EXPECT_FALSE(anual.MaternitatBonificada);
    EXPECT_EQ(anual.DatesInicialsMatREmb.size(), 1);
}

// A fixed bonus of 100.00 over brackets of 10, 10 and 11 days: the last takes what is left; a
// bracket ending on February's last day counts the month as 30 days.
TEST_P(SettlementBonuses, FixedBonusOverBrackets)
{
    PreparaMes(tpMes3);
    Base(3, 1, 10, 500, "1000");
    Base(3, 11, 20, 500, "1000");
    Base(3, 21, 31, 500, "1000");
    Base(2, 1, 28, 500, "1000");
    dades.ImportFixBonificacioContracte = M("100");
    dades.TipusBonificacioContracte = tbcBonificacio;
    QStringList quotes;
    for (const auto& [ini, fi] : {std::pair(1, 10), std::pair(11, 20), std::pair(21, 31)}) {
        VesALinia(500, ini);
        tPYSumatorisCostosSalarials tram;
        tram.AcumulaBonificacioImportFix(context, motor->dPYTRAx, 3, 2018, false, fi - ini + 1, &dades, motor->dPYLBC_V);
        quotes << QuotaEmpresa(tram, 760);
    }
    EXPECT_EQ(quotes, (QStringList{"33.33", "33.33", "33.34"}));
    EXPECT_EQ(dades.ImportFixBonificacioJaAplicat, M("100"));

    tPYDataSet* c = motor->dPYLBC_V;
    for (c->First(); !c->Eof(); c->Next())
        if (Enter(c, "C_MES_COT") == 2)
            break;
    dades.ImportFixBonificacioJaAplicat = Money();
    dades.TipusBonificacioContracte = tbcReduccio;
    tPYSumatorisCostosSalarials febrer;
    febrer.AcumulaBonificacioImportFix(context, motor->dPYTRAx, 2, 2018, false, 28, &dades, c);
    EXPECT_EQ(QuotaEmpresa(febrer, 571), QStringLiteral("100"));
    EXPECT_EQ(QuotaEmpresa(febrer, 598), QStringLiteral("-100"));
}

// The flat-rate reduction by days of the month, the rest in the bracket that ends the month; a
// percentage that changes on the anniversary day: the month's first percentage before it, the
// later one from it.
TEST_P(SettlementBonuses, FlatRateAndPercentageBrackets)
{
    PreparaMes(tpMes3);
    Base(3, 1, 30, 500, "1000");
    Base(3, 31, 31, 500, "1000");
    Money jaAplicat;
    QStringList quotes;
    for (const auto& [ini, fi] : {std::pair(1, 30), std::pair(31, 31)}) {
        VesALinia(500, ini);
        tPYSumatorisCostosSalarials tram;
        tram.AcumulaBonificacioTarifaReduida(jaAplicat, motor->dPYTRAx, 2018, 3, fi - ini + 1, motor->dPYLBC_V, M("50"));
        quotes << QuotaEmpresa(tram, 571);
    }
    EXPECT_EQ(quotes, (QStringList{"48.39", "1.61"}));
    EXPECT_EQ(jaAplicat, M("50"));

    Base(3, 15, 30, 509, "1000");
    Treballador("T_F_BONIF", QDate(2017, 3, 15));
    dades.TipusBonificacioContracte = tbcBonificacio;
    dades.TPCBonificacioContracte1 = M("50");
    dades.TPCBonificacioContracte2 = M("25");
    quotes.clear();
    for (const auto& [codi, ini] : {std::pair(500, 1), std::pair(509, 15)}) {
        VesALinia(codi, ini);
        tPYSumatorisCostosSalarials tram;
        tram.AcumulaBonificacioPercentatge(motor->dPYTRAx, motor->dPYLBC_V, 3, false, &dades, M("100"), M("10"));
        quotes << QuotaEmpresa(tram, 760);
    }
    EXPECT_EQ(quotes, (QStringList{"50", "25"}));
}

// Half the quota for tourism is posted even when it is 0; Ceuta and Melilla's only when not 0;
// the ERO percentage applies as given, to the ten-thousandth.
TEST_P(SettlementBonuses, HalfQuotaAndEroBonuses)
{
    PreparaMes(tpMes3);
    tPYSumatorisCostosSalarials sumes0;
    sumes0.AcumulaBonificacioTurisme(motor->dPYTRAx, false, Money());
    sumes0.AcumulaBonificacioCeutaMelilla(motor->dPYTRAx, false, Money());
    EXPECT_EQ(CostosSumesPY(sumes0), (QStringList{"760 0 0 0 0 0", "798 0 0 0 0 0", "998 0 0 0 0 0"}));

    Treballador("T_CD_1_T", QStringLiteral("Q"));
    Treballador("T_CD_1_V", QStringLiteral("12") + SeparadorDecimal() + QStringLiteral("50"));
    QStringList quotes;
    for (const char* quota : {"100", "33.33"}) {
        tPYSumatorisCostosSalarials ero;
        ero.AcumulaBonificacioERO(motor->dPYTRAx, false, M(quota));
        quotes << QuotaEmpresa(ero, 760);
    }
    EXPECT_EQ(quotes, (QStringList{"12.5", "4.1662"}));
}

// The cap correction gives back, in the slots holding a bonus, what the employer quotas fall
// below 0 when all slots add up below 0; a line from day 32 counts for nothing.
TEST_P(SettlementBonuses, CapCorrectionOfTheGroup)
{
    PreparaMes(tpMes3);
    Base(3, 1, 10, 500, "1000");
    VesALinia(500, 1);
    dades.IdGrupTreballador = ConstrueixClauGrupTreballadorPY(ClauTramDeLiniaPYLBC(motor->dPYLBC_V));
    const auto linia = [&](int parCodi, int parDia, const char* parEmpresa) {
        AfegeixLiniaPYLCS(motor->dPYLBC_V, motor->dPYLCS_V, parCodi, Money(), Money(), Money(), Money(), M(parEmpresa));
        tPYDataSet* c = motor->dPYLCS_V;
        c->Last();
        Canvia(c, "L_DIA_INI", parDia);
    };
    linia(760, 1, "30");
    linia(798, 1, "-30");
    linia(998, 1, "-10");
    linia(998, 11, "20");
    linia(998, 32, "-100");
    dades.CorregeixSiCalTopallBonificacions(motor->dPYLCS_V);
    const QStringList abans = QuotesCache();
    EXPECT_EQ(abans, (QStringList{"760 1-10 0 0 30 0 0", "798 1-10 0 0 -30 0 0", "998 1-10 0 0 -10 0 0",
                                  "998 11-10 0 0 20 0 0", "998 32-10 0 0 -100 0 0"}));

    tPYDataSet* c = motor->dPYLCS_V;
    for (c->First(); !c->Eof(); c->Next())
        if (Enter(c, "L_DIA_INI") == 11)
            Canvia(c, "L_CUOTAEMP", Import("5"));
    dades.CorregeixSiCalTopallBonificacions(motor->dPYLCS_V);
    EXPECT_EQ(QuotesCache(), (QStringList{"760 1-10 0 0 20 0 0", "798 1-10 0 0 -20 0 0", "998 1-10 0 0 0 0 0",
                                          "998 11-10 0 0 5 0 0", "998 32-10 0 0 -100 0 0"}));
}

INSTANTIATE_TEST_SUITE_P(Motors, SettlementBonuses, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
