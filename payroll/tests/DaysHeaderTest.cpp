/*
 * Checks how the engine fills a payslip's header and how it reads the day calendar behind it. Each
 * test inserts worker, payslip and calendar rows, lets Prepara load them for one worker, variation
 * and period, then calls engine methods and compares datasets or returned dates. The engine object
 * holds the loaded rows between calls, so a test can alter a field with Canvia and call again
 * without a new Prepara. Rows inserted for a case have to be there before its Prepara.
 */
#include "DaysFixture.h"

namespace {

class DaysHeader : public tDaysTest {};

TEST_P(DaysHeader, TheHeaderFromTheWorkerRow)
{
    Treballador(10, 999, QDate(2017, 3, 1),
                {{QStringLiteral("T_RET_IRPF"), Money(8).toVariant()},
                 {QStringLiteral("T_HOR_CONT"), Money(20).toVariant()},
                 {QStringLiteral("T_OCUPACIO"), QStringLiteral("a")}});
    // The payslip starts with a manual mark and a comment, so the test can tell a field that is
    // overwritten from one that is left alone.
    Nomina(10, 999, " 6", {{QStringLiteral("S_COMENTA"), QStringLiteral("ANTERIOR")},
                           {QStringLiteral("S_MANUAL"), QStringLiteral("S")}});
    Prepara(10, 999, tpMes6);
    motor->OmpleCapcaleraNomina(QStringLiteral("   "));
    EXPECT_EQ(motor->dPYSAL->State(), dsBrowse);
    // The period keeps its padded two-character form, " 6", while S_MES_IRPF below holds the bare
    // month, "6".
    EXPECT_EQ(Text(motor->dPYSAL, "S_PERIODO"), QStringLiteral(" 6"));
    EXPECT_EQ(Text(motor->dPYSAL, "S_OCUPACIO"), QStringLiteral("a"));
    EXPECT_EQ(Text(motor->dPYSAL, "S_CLV_CONT"), QStringLiteral("100"));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_HOR_CONT"), Money(20));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_RET_IRPF"), Money(8));
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_PORCESP"), Money(8));
    EXPECT_EQ(Text(motor->dPYSAL, "S_MES_IRPF"), QStringLiteral("6"));
    // The row was inserted with "S", so the filling must have cleared it. A null QString compares
    // equal to an empty one, so either result passes.
    EXPECT_EQ(Text(motor->dPYSAL, "S_MANUAL"), QString());
    EXPECT_EQ(Text(motor->dPYSAL, "S_USUARIO"), context->LUsuari());
    // A blank comment keeps the payslip's; another replaces it.
    EXPECT_EQ(Text(motor->dPYSAL, "S_COMENTA"), QStringLiteral("ANTERIOR"));
    motor->OmpleCapcaleraNomina(QStringLiteral("REVISADA"));
    EXPECT_EQ(Text(motor->dPYSAL, "S_COMENTA"), QStringLiteral("REVISADA"));
}

// A fixed percentage goes on every payslip; for an extra pay, that of the current row 999.
TEST_P(DaysHeader, TheFixedWithholdingPercentage)
{
    // With a null parFix the T_POR_REFI field is left out of the row altogether, which is how
    // worker 11 comes to have no fixed percentage.
    const auto ret = [](const char* parFix, int parRetencio) {
        tValorsFilaPY valors{{QStringLiteral("T_RET_IRPF"), Money(parRetencio).toVariant()}};
        if (parFix)
            valors.emplace_back(QStringLiteral("T_POR_REFI"),
                                Money::fromString(QString::fromLatin1(parFix)).toVariant());
        return valors;
    };
    // Every row has its own figures, so the percentage found on the payslip shows which row and
    // which field it came from.
    Treballador(10, 1, QDate(2017, 3, 1), ret("12.5", 8));
    Treballador(10, 999, QDate(2018, 1, 1), ret("15", 9));
    Treballador(11, 1, QDate(2017, 3, 1), ret(nullptr, 7));
    Treballador(11, 999, QDate(2018, 1, 1), ret(nullptr, 6));
    // All cases calculate variation 1. Worker 10 gets 12.5 in June from that variation and 15 in
    // the extra pay from row 999. Worker 11 has no fixed percentage, so both periods fall back on
    // the 7 of variation 1 and the 6 of row 999 is not used.
    const struct {
        int Treballador;
        tPeriode Periode;
        const char* Percentatge;
    } casos[] = {{10, tpMes6, "12.5"}, {10, tpExtra1, "15"}, {11, tpMes6, "7"}, {11, tpExtra1, "7"}};
    for (const auto& cas : casos) {
        // Names the failing case as one number: the worker times 100 plus the period's enum value.
        SCOPED_TRACE(cas.Treballador * 100 + int(cas.Periode));
        Nomina(cas.Treballador, 1, TexteCodiPeriodeSou(cas.Periode).toLatin1().constData());
        Prepara(cas.Treballador, 1, cas.Periode);
        Money fix(-1);
        // The return value tells whether a fixed percentage exists, so it is true for worker 10
        // alone.
        EXPECT_EQ(tPYCalcul::TpcRetFixTreballador(cas.Periode, motor->dPYTRAx, motor->cPYTRAx_V, fix),
                  cas.Treballador == 10);
        motor->OmpleCapcaleraNomina(QString());
        EXPECT_EQ(Moneda(motor->dPYSAL, "S_RET_IRPF"), Money::fromString(QString::fromLatin1(cas.Percentatge)));
    }
}

// In a month already accumulated the payslip's own percentage stays, unless the worker has a
// fixed one.
TEST_P(DaysHeader, AClosedMonthKeepsItsPercentage)
{
    // There is no WHERE clause, so every PYEMP row gets the mark.
    Connexio().ExecSQL(QStringLiteral("UPDATE PYEMP SET E_MESACUM = :E_MESACUM"),
                       Opcions("E_MESACUM", QStringLiteral("SSSSSS")));
    Treballador(10, 999, QDate(2017, 3, 1), {{QStringLiteral("T_RET_IRPF"), Money(8).toVariant()}});
    Nomina(10, 999, " 3", {{QStringLiteral("S_RET_IRPF"), Money(11).toVariant()}});
    Prepara(10, 999, tpMes3);
    motor->OmpleCapcaleraNomina(QString());
    // The worker row offers 8 and the payslip holds 11. Getting 11 back shows that the ordinary
    // T_RET_IRPF is passed over in such a month.
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_RET_IRPF"), Money(11));
    // The change goes to the row already loaded, and the second call picks it up: the fixed 4
    // replaces the 11.
    Canvia(motor->dPYTRAx, "T_POR_REFI", Money(4).toVariant());
    motor->OmpleCapcaleraNomina(QString());
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_RET_IRPF"), Money(4));
}

// A company-wide advance of a span of months: the June payslip carries the advance of the
// month before the span, or 0 when the span began in January.
TEST_P(DaysHeader, AmountsCarriedFromBeforeACompanyWideValue)
{
    Treballador(10, 999, QDate(2017, 3, 1));
    Nomina(10, 999, " 1", {{QStringLiteral("S_IMP_ANTI"), Money(66).toVariant()}});
    Nomina(10, 999, " 2", {{QStringLiteral("S_IMP_ANTI"), Money(77).toVariant()},
                           {QStringLiteral("S_IMP_ODED"), Money(88).toVariant()}});
    Nomina(10, 999, " 6");
    // 123 and 5 are markers. An amount that comes back as its marker was not touched by the
    // engine, which differs from Money(), a zero the engine did set.
    const auto arrossegats = [&](tPeriode parPeriode) {
        Prepara(10, 999, parPeriode);
        std::pair<Money, Money> imports{Money(123), Money(5)};
        motor->DonaImportsArrossegats(imports.first, imports.second);
        return imports;
    };
    // A null worker makes the value company-wide. Concept 20 steers the first amount, S_IMP_ANTI,
    // and concept 21 the second, S_IMP_ODED. DiesMesSou supplies the day for the end date of the
    // span.
    const auto valor = [&](const QVariant& parTreballador, int parMesInici, int parMesFi, int parConcepte = 20) {
        Empresa().ValorSalarial(parTreballador, 7, parConcepte, QStringLiteral(" 0"), QDate(2018, parMesInici, 1), "50",
                                {{QStringLiteral("V_FECH_FIN"), QDate(2018, parMesFi, DiesMesSou(parMesFi, 2018))}});
    };
    // The worker's own value ahead of the company-wide one does not hide it.
    valor(10, 3, 5);
    valor(QVariant(), 3, 5);
    // The span runs from March to May, so June looks to February and finds 77, not January's 66.
    // No value of concept 21 exists yet, so the second amount keeps its marker.
    EXPECT_EQ(arrossegats(tpMes6), std::make_pair(Money(77), Money(5)));
    EXPECT_EQ(arrossegats(tpMes5), std::make_pair(Money(123), Money(5)));  // May is inside the span
    EXPECT_EQ(arrossegats(tpMes1), std::make_pair(Money(123), Money(5)));  // January carries nothing
    valor(QVariant(), 3, 5, 21);
    EXPECT_EQ(arrossegats(tpMes6), std::make_pair(Money(77), Money(88)));
    // This row joins the March one, and the January start prevails: the first amount becomes zero,
    // not 77. Concept 21 still starts in March and keeps its 88.
    valor(QVariant(), 1, 5);
    EXPECT_EQ(arrossegats(tpMes6), std::make_pair(Money(), Money(88)));
}

TEST_P(DaysHeader, ClassEAmongTheWithholdingClasses)
{
    Treballador(10, 999, QDate(2017, 3, 1));
    Prepara(10, 999, tpMes6);
    EXPECT_FALSE(motor->HiHaConcepteClasseE());
    // The class is found inside a longer text: "1E" counts although it is not equal to "E".
    Canvia(motor->dPYTRAx, "C_CLARE18", QStringLiteral("1E"));
    EXPECT_TRUE(motor->HiHaConcepteClasseE());
}

class DaysEpisodes : public tDaysTest {};

TEST_P(DaysEpisodes, TheEndsOfSicknessAndAccidentEpisodes)
{
    Treballador(10, 999, QDate(2017, 3, 1));
    // "I" on 3 March, "E" to the 12th; an accident on the 20th and 21st.
    Calendari(10, 999, QDate(2018, 3, 3), QStringLiteral("IEEEEEEEEE       AA"));
    Nomina(10, 999, " 3");
    Prepara(10, 999, tpMes3);
    // Starts as true so that the false expected below can only come from the call.
    bool mogut = true;
    EXPECT_EQ(motor->BusFinMalaltia(mogut, QDate(2018, 3, 3)), QDate(2018, 3, 12));
    EXPECT_FALSE(mogut);
    EXPECT_EQ(motor->BusFinAcc(QDate(2018, 3, 20)), QDate(2018, 3, 21));
    // No accident covers the 25th, so the end returned is the day before the date asked for. An
    // end earlier than its start stands for an empty episode.
    EXPECT_EQ(motor->BusFinAcc(QDate(2018, 3, 25)), QDate(2018, 3, 24));
    bool diaF = true;
    EXPECT_EQ(motor->BusIniMalaltia(diaF, QDate(2018, 3, 8)), QDate(2018, 3, 3));
    // Argument 0 asks for the sickness episode and 1 for the accident.
    EXPECT_EQ(motor->DataIniciIncapacitat(0), QDate(2018, 3, 3));
    EXPECT_EQ(motor->DataIniciIncapacitat(1), QDate(2018, 3, 20));
    // The benefit's contribution period: without a reference date, at the month's first day.
    Canvia(motor->dPYTRAx, "T_F_COT180", QDate(2018, 2, 28));
    EXPECT_TRUE(motor->EsCarenciaCoberta(motor->dPYTRAx, QDate()));
    // 2 March is later than the default reference, 1 March, so the period is not covered. Against
    // 30 March the same date is covered.
    Canvia(motor->dPYTRAx, "T_F_COT180", QDate(2018, 3, 2));
    EXPECT_FALSE(motor->EsCarenciaCoberta(motor->dPYTRAx, QDate()));
    EXPECT_TRUE(motor->EsCarenciaCoberta(motor->dPYTRAx, QDate(2018, 3, 30)));

    // An "F" on the 15th with nothing of another episode before it moves the end.
    Treballador(11, 999, QDate(2017, 3, 1));
    // The ten letters fill 3 to 12 March, two blanks follow on the 13th and 14th, and "F" falls on
    // the 15th.
    Calendari(11, 999, QDate(2018, 3, 3), QStringLiteral("IEEEEEEEEE  F"));
    Nomina(11, 999, " 3");
    Prepara(11, 999, tpMes3);
    EXPECT_EQ(motor->BusFinMalaltia(mogut, QDate(2018, 3, 3)), QDate(2018, 3, 15));
    EXPECT_TRUE(mogut);
    // In an extra pay there is no start of incapacity to give, so callers must expect an invalid
    // date.
    Prepara(11, 999, tpExtra1);
    EXPECT_FALSE(motor->DataIniciIncapacitat(0).isValid());

    // An episode opened in hospital ("Q" with no "I" before it) runs on over its days.
    Treballador(13, 999, QDate(2017, 3, 1));
    Calendari(13, 999, QDate(2018, 3, 3), QStringLiteral("QOOOEE"));
    Nomina(13, 999, " 3");
    Prepara(13, 999, tpMes3);
    EXPECT_EQ(motor->BusFinMalaltia(mogut, QDate(2018, 3, 3)), QDate(2018, 3, 8));
    EXPECT_FALSE(mogut);

    // An episode begun in February is judged at its first day in the March payslip.
    Treballador(12, 999, QDate(2017, 3, 1), {{QStringLiteral("T_F_COT180"), QDate(2018, 2, 27)}});
    // Ten letters from 25 February reach 6 March. T_F_COT180 is 27 February: early enough for 1
    // March but later than the episode's first day, so the last check is false.
    Calendari(12, 999, QDate(2018, 2, 25), QStringLiteral("IEEEEEEEEE"));
    Nomina(12, 999, " 3");
    Prepara(12, 999, tpMes3);
    EXPECT_EQ(motor->DataIniciIncapacitat(0), QDate(2018, 2, 25));
    EXPECT_FALSE(motor->EsCarenciaCoberta(motor->dPYTRAx, QDate()));
}

TEST_P(DaysEpisodes, DaysOutsideRegistrationMarked)
{
    Treballador(10, 999, QDate(2018, 3, 10), {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 20)}});
    Calendari(10, 999, QDate(2018, 3, 12), QStringLiteral("E"));
    Nomina(10, 999, " 3");
    Prepara(10, 999, tpMes3);
    motor->MarcaDiesForaDAlta();
    const QString marcat = DonaCalendariMes(3, 2018, Text(motor->cPYINT, "I_DIAS"));
    // Registration runs from the 10th to the 20th, both included. Days 1 to 9 and 21 to 31 become
    // '0', while the eleven days between keep their content, with the "E" still on the 12th.
    EXPECT_EQ(marcat, QString(9, u'0') + QStringLiteral("  E        ") + QString(11, u'0'));
    // 59 is January's 31 days plus February's 28, the part of the year's text that precedes March.
    EXPECT_EQ(Text(motor->cPYINT, "I_DIAS").left(59), QString(59, u' '));  // January and February untouched
    // A month that holds neither the start nor the end is left as it was.
    Prepara(10, 999, tpMes2);
    const QString febrer = Text(motor->cPYINT, "I_DIAS");
    motor->MarcaDiesForaDAlta();
    EXPECT_EQ(Text(motor->cPYINT, "I_DIAS"), febrer);
}

TEST_P(DaysEpisodes, AnArtistsMonthWithoutIncidenceWorkedDayByDay)
{
    // The value "R" in T_CO_COTIZ is what makes workers 10 and 11 artists here; worker 12 lacks it
    // and serves as the contrast.
    const tValorsFilaPY artista{{QStringLiteral("T_CO_COTIZ"), QStringLiteral("R")}};
    Treballador(10, 999, QDate(2018, 3, 10), artista);
    Treballador(11, 999, QDate(2018, 3, 10), artista);
    Treballador(12, 999, QDate(2018, 3, 10));
    // The days before registration are written as '0' by hand, because marca does not call
    // MarcaDiesForaDAlta.
    Calendari(10, 999, QDate(2018, 3, 1), QString(9, u'0'));
    Calendari(11, 999, QDate(2018, 3, 11), QStringLiteral("E"));
    Calendari(12, 999, QDate(2018, 3, 1), QString(9, u'0'));
    for (int treballador : {10, 11, 12})
        Nomina(treballador, 999, " 3");
    const auto marca = [&](int parTreballador) {
        Prepara(parTreballador, 999, tpMes3);
        motor->MarcaDiesTreballatsJ();
        return DonaCalendariMes(3, 2018, Text(motor->cPYINT, "I_DIAS"));
    };
    // Nine '0' days stay and the 22 days from the 10th to the 31st become 'j', 31 in all. The '0'
    // marks do not count as an incidence.
    EXPECT_EQ(marca(10), QString(9, u'0') + QString(22, u'j'));
    // One "E" on the 11th is enough for the whole month to stay unmarked, blank days included.
    EXPECT_EQ(marca(11), QStringLiteral("          E") + QString(20, u' '));
    EXPECT_EQ(marca(12), QString(9, u'0') + QString(22, u' '));  // not an artist
}

// Each test above runs once on Firebird and once on MySQL, so the expectations must hold for both.
INSTANTIATE_TEST_SUITE_P(Motors, DaysHeader, ::testing::Values(te_FireBird, te_MySql), NomMotor);
INSTANTIATE_TEST_SUITE_P(Motors, DaysEpisodes, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
