// The net pay of the payslip with its quotas and deductions, the fixed net reached through the
// price of concept 4, and the seizure of pay by the legal scale.

#include "NetPayFixture.h"

namespace {

class NetPay : public tNetPayTest {
protected:
    // Accrued 1,500.00, withholding 150.00, the worker's quotas 70.50 + 23.25 + 1.50, an advance
    // of 100.00 and other deductions of 20.00: 1,134.75.
    void NominaAmbQuotes(int parNumero, tPeriode parPeriode, const tValorsFilaPY& parTreballador = {},
                         const tValorsFilaPY& parNomina = {})
    {
        Treballador(parNumero, 999, QDate(2017, 3, 1));
        const QString codi = TexteCodiPeriodeSou(parPeriode);
        Nomina(parNumero, 999, codi.toLatin1().constData());
        const struct {
            int Codi;
            const char* Quota;
        } linies[] = {{500, "70.50"}, {701, "23.25"}, {703, "1.50"}, {760, "10.00"}};
        for (const auto& linia : linies)
            Empresa().LiniaCotitzacio(QStringLiteral("C"), parNumero, 999, codi, 7, linia.Codi,
                                      QString::fromLatin1(linia.Quota), QStringLiteral("99.00"), 2018, 3);
        Prepara(parNumero, 999, parPeriode);
        CanviaFila(motor->dPYTRAx, parTreballador);
        CanviaFila(motor->dPYSAL, {{"S_S_DEVENG", V("1500")}, {"S_RREN_PDI", V("150")}, {"S_IMP_ANTI", V("100")},
                                   {"S_IMP_ODED", V("20")}, {"S_LIQUIDFI", QVariant()}});
        CanviaFila(motor->dPYSAL, parNomina);
    }

    Money Liquid() { return Moneda(motor->dPYSAL, "S_LIQUIDO"); }
};

TEST_P(NetPay, TheNetOfQuotasAndDeductions)
{
    // The quota of the family link comes back to the worker, unless he is the employer's (3).
    NominaAmbQuotes(20, tpMes3, {{"T_VINC_FAM", 0}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1144.75"));
    NominaAmbQuotes(21, tpMes3, {{"T_VINC_FAM", 3}});
    const QString filtre = motor->dPYLCS_V->Filter();
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1134.75"));
    // The filter of the period's lines is given back.
    EXPECT_EQ(motor->dPYLCS_V->Filter(), filtre);

    // Income in kind, concepts keyed "P" and the seizure are not paid in money.
    NominaAmbQuotes(22, tpMes3, {{"T_VINC_FAM", 3}, {"C_CLARE5", QStringLiteral("P")}},
                    {{"S_BREN_PES", V("30")}, {"S_CANT5", V("2")}, {"S_VUNIT5", V("12.345")}, {"S_IMP_EMB", V("4.25")}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1134.75") - M("30") - M("24.69") - M("4.25"));
}

TEST_P(NetPay, TheQuotasFollowTheirLinesFromPassToPass)
{
    NominaAmbQuotes(24, tpMes3, {{"T_VINC_FAM", 0}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1144.75"));
    // A quota changed in the period's lines.
    for (motor->dPYLCS_V->First(); tPYCalcul::LlegeixEnter(motor->dPYLCS_V, "L_CODIGO"_camp) != 500;)
        motor->dPYLCS_V->Next();
    CanviaFila(motor->dPYLCS_V, {{"L_CUOTATRA", V("80.50")}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1134.75"));
    // The family link, then another variation of the worker, whose lines are none.
    CanviaFila(motor->dPYTRAx, {{"T_VINC_FAM", 3}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1124.75"));
    CanviaFila(motor->dPYTRAx, {{"T_NUMVAR", 998}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1230"));
}

TEST_P(NetPay, AFixedNetMovesThePriceOfConcept4)
{
    // 1,200.00 wanted against 1,134.75: with no quantity of concept 4 priced as one unit.
    NominaAmbQuotes(20, tpMes3, {{"T_VINC_FAM", 3}}, {{"S_LIQUIDFI", V("1200")}});
    EXPECT_FALSE(motor->CalculLiquid());
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT4"), M("65.25"));
    // A pass that comes no closer stores the net of that pass.
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1134.75"));

    NominaAmbQuotes(21, tpMes3, {{"T_VINC_FAM", 3}}, {{"S_LIQUIDFI", V("1200")}, {"S_CANT4", V("2")}, {"S_VUNIT4", V("10")}});
    EXPECT_FALSE(motor->CalculLiquid());
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT4"), M("42.625"));
    // Reached: stored at once.
    CanviaFila(motor->dPYSAL, {{"S_LIQUIDFI", V("1134.75")}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Liquid(), M("1134.75"));

    // Ignored on an extra pay and when concept 4 is keyed "P", "E" or "T".
    NominaAmbQuotes(22, tpExtra1, {{"T_VINC_FAM", 3}}, {{"S_LIQUIDFI", V("1200")}});
    EXPECT_TRUE(motor->CalculLiquid());
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT4"), Money());
    int treballador = 23;
    for (const QString clau : {QStringLiteral("1P"), QStringLiteral("1E"), QStringLiteral("T")}) {
        SCOPED_TRACE(clau.toStdString());
        NominaAmbQuotes(treballador++, tpMes3, {{"T_VINC_FAM", 3}, {"C_CLARE4", clau}}, {{"S_LIQUIDFI", V("1200")}});
        EXPECT_TRUE(motor->CalculLiquid());
        EXPECT_EQ(Liquid(), M("1134.75"));
        EXPECT_EQ(Moneda(motor->dPYSAL, "S_VUNIT4"), Money());
    }
}

// After 50 passes the adjustment stores the net it has.
TEST_P(NetPay, AFixedNetStopsAfterFiftyPasses)
{
    NominaAmbQuotes(20, tpMes3, {{"T_VINC_FAM", 3}}, {{"S_LIQUIDFI", V("1200")}});
    int passades = 0;
    for (Money deduccio; !motor->CalculLiquid() && passades < 60; ++passades) {
        // Each pass comes one cent closer, as a recalculation with the new price would.
        deduccio += M("0.01");
        CanviaFila(motor->dPYSAL, {{"S_IMP_ODED", (M("20") - deduccio).toVariant()}});
    }
    EXPECT_EQ(passades, 50);
    EXPECT_EQ(Liquid(), M("1135.25"));
}

class Seizure : public tNetPayTest {
protected:
    // The worker, a company-wide value that comes first in the cache's order, his seizure of
    // the debt from the start date, and his payslip of the period in IRPF month 3.
    void Escriu(int parNumero, const char* parDeute = "5000", const QDate& parInici = QDate(2018, 1, 1),
                tPeriode parPeriode = tpMes3)
    {
        Treballador(parNumero, 999, QDate(2017, 3, 1));
        Empresa().ValorSalarial(QVariant(), 7, 20, QStringLiteral(" 0"), QDate(2018, 1, 1), QStringLiteral("10"));
        Empresa().ValorSalarial(parNumero, 7, 30, QStringLiteral(" 0"), parInici, QString::fromLatin1(parDeute));
        Nomina(parNumero, 999, TexteCodiPeriodeSou(parPeriode).toLatin1().constData(),
               {{QStringLiteral("S_MES_IRPF"), 3}});
    }

    // Prepared for the period with the net given and nothing seized yet.
    void PreparaAmb(int parNumero, const char* parLiquid, tPeriode parPeriode = tpMes3,
                    const tValorsFilaPY& parTreballador = {})
    {
        Prepara(parNumero, 999, parPeriode);
        CanviaFila(motor->dPYTRAx, parTreballador);
        CanviaFila(motor->dPYSAL, {{"S_S_DEVENG", V(parLiquid)}, {"S_LIQUIDO", V(parLiquid)}, {"S_IMP_EMB", V("0")},
                                   {"S_LIQUIDFI", QVariant()}});
    }

    Money Embargat() { return Moneda(motor->dPYSAL, "S_IMP_EMB"); }

    // The end date of the worker's seizure in the cache.
    QDate FiEmbargament()
    {
        for (motor->dPYVSL_V->First(); !motor->dPYVSL_V->Eof(); motor->dPYVSL_V->Next())
            if (tPYCalcul::LlegeixEnter(motor->dPYVSL_V, "V_CONCEPTO") == 30)
                return tPYCalcul::LlegeixData(motor->dPYVSL_V, "V_FECH_FIN");
        return QDate();
    }
};

TEST_P(Seizure, TheLegalScaleOf2018)
{
    const struct {
        const char* Liquid;
        bool Prorrata;
        const char* Embargat;
    } casos[] = {
        {"1000", false, "79.23"},      // (1,000.00 - 735.90) × 30 %
        {"2000", false, "484.87"},     // 220.77 + 528.20 × 50 %
        {"1000", true, "42.44"},       // two prorated pays take 122.65 of minimum wage off
        {"735.90", false, "0"},        // the minimum wage exactly
        {"735.91", false, "0"},        // a cent over seizes nothing either: 0.003 to cents
        {"4000", false, "1870.64"},    // every bracket up to 3,679.50 and 90 % above it
    };
    int numero = 30;
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Liquid);
        tValorsFilaPY prorrata;
        if (cas.Prorrata)
            prorrata = {{"T_CALC_PEX", QStringLiteral("P")}, {"C_PEFDEV1", QDate(2018, 6, 30)},
                        {"C_PEFDEV2", QDate(2018, 12, 31)}};
        Escriu(++numero);
        PreparaAmb(numero, cas.Liquid, tpMes3, prorrata);
        motor->CalculaEmbargament(tPYctc_Calcul, -1);
        EXPECT_EQ(Embargat(), M(cas.Embargat));
        // The net is computed again with the seizure taken off.
        if (!M(cas.Embargat).isZero())
            EXPECT_EQ(Moneda(motor->dPYSAL, "S_LIQUIDO"), M(cas.Liquid) - M(cas.Embargat));
        EXPECT_FALSE(FiEmbargament().isValid());
    }
}

TEST_P(Seizure, ThePendingDebtClosesTheSeizure)
{
    Escriu(30, "300");
    Nomina(30, 999, " 1", {{QStringLiteral("S_MES_IRPF"), 1}, {QStringLiteral("S_IMP_EMB"), V("125")}});
    Nomina(30, 999, " 2", {{QStringLiteral("S_MES_IRPF"), 2}, {QStringLiteral("S_IMP_EMB"), V("125")}});
    PreparaAmb(30, "1000");
    EXPECT_EQ(motor->SumaImportsEmbargats(QDate(2018, 1, 1), 3), M("250"));
    EXPECT_EQ(motor->SumaImportsEmbargats(QDate(2018, 2, 1), 3), M("125"));
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), M("50"));
    EXPECT_EQ(FiEmbargament(), QDate(2018, 3, 31));
    // Closed, the seizure is not found again.
    CanviaFila(motor->dPYSAL, {{"S_IMP_EMB", V("0")}});
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), Money());

    // A recalculation only opens or closes the record.
    Escriu(31, "300");
    Nomina(31, 999, " 1", {{QStringLiteral("S_MES_IRPF"), 1}, {QStringLiteral("S_IMP_EMB"), V("300")}});
    PreparaAmb(31, "1000");
    motor->CalculaEmbargament(tPYctc_ReCalcul, -1);
    EXPECT_EQ(FiEmbargament(), QDate(2018, 3, 31));
    EXPECT_EQ(Embargat(), Money());
}

TEST_P(Seizure, OtherYearsAndPeriods)
{
    // 2016 on 2017's scale: (1,000.00 - 707.70) × 30 %.
    Escriu(30, "5000", QDate(2015, 1, 1));
    PreparaAmb(30, "1000");
    context->PosaExercici(QStringLiteral("2016"));
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), M("87.69"));
    context->PosaExercici(QStringLiteral("2018"));

    // A seizure starting after the month is not applied yet; the annual and the arrears
    // payslips seize nothing.
    Escriu(31, "5000", QDate(2018, 4, 1));
    PreparaAmb(31, "1000");
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), Money());
    Escriu(32, "5000", QDate(2018, 1, 1), tpAny);
    PreparaAmb(32, "1000", tpAny);
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), Money());
    Escriu(33, "5000", QDate(2018, 1, 1), tpAtrassos);
    PreparaAmb(33, "1000", tpAtrassos);
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), Money());
    // An extra pay seizes in its IRPF month.
    Escriu(34, "5000", QDate(2018, 3, 1), tpExtra1);
    PreparaAmb(34, "1000", tpExtra1);
    motor->CalculaEmbargament(tPYctc_Calcul, -1);
    EXPECT_EQ(Embargat(), M("79.23"));
    EXPECT_EQ(motor->DonaProrrataSMIPagues(), Money());
}

INSTANTIATE_TEST_SUITE_P(Motors, NetPay, ::testing::Values(te_FireBird, te_MySql), NomMotor);
INSTANTIATE_TEST_SUITE_P(Motors, Seizure, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
