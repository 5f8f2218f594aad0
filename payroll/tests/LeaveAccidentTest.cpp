#include "LeaveFixture.h"

namespace {

class LeaveAccident : public tLeaveTest {
protected:
    // The month's accident with the stored daily bases given (null when empty).
    bool Calcula(const char* parBaseCC = "40", const char* parBaseAT = "40")
    {
        if (parBaseCC)
            Canvia(motor->dPYSAL, "S_BR_ACCCC", Import(parBaseCC));
        if (parBaseAT)
            Canvia(motor->dPYSAL, "S_BR_ACCAT", Import(parBaseAT));
        return motor->CalculAccident(tPYctc_Calcul);
    }

    // March's payslip of 30 days whose salary days are those the accident leaves.
    void PreparaMarc(const QDate& parDesDe, const QString& parLletres, const tValorsFilaPY& parConveni,
                     const tValorsFilaPY& parTreballador = {}, int parDiesSou = -1)
    {
        const int diesSou = parDiesSou >= 0 ? parDiesSou : 30 - int(parLletres.trimmed().size());
        PreparaBaixa(tpMes3, parDesDe, parLletres, parConveni, parTreballador,
                     {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Money(diesSou).toVariant()}});
    }
};

// An accident from the 10th to the 25th, benefit 75 % from the first day of a daily base of
// 40.00: 16 days, benefit 480.00 written as the month's 663 line.
TEST_P(LeaveAccident, FromTheTenthToTheTwentyFifth)
{
    PreparaMarc(QDate(2018, 3, 10), QString(16, u'A'), Tram("ACC", 1, 1, 75, 0), {}, 14);
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(DiesNomina("S_P_ACC_DI"), 16);
    EXPECT_EQ(ImportNomina("S_P_ACC_IM"), M("480"));
    EXPECT_EQ(ImportNomina("S_P_ACC_AT"), M("40"));
    EXPECT_EQ(DiesNomina("S_P_ACCADI"), 0);
    EXPECT_EQ(Trams(), QStringList{"10-25"});
    EXPECT_EQ(LiniesCodi(663), QStringList{"10-25 480"});
    EXPECT_EQ(LiniesCodi(500), QStringList{"10-25 640"});
}

// The money of ten accident days from 5 March with a daily salary of 60.00.
TEST_P(LeaveAccident, BenefitAndComplement)
{
    const struct {
        const char* Cas;
        QString Lletres;
        tValorsFilaPY Conveni;
        tValorsFilaPY Treballador;
        Money Prestacio, Complement;
        bool Complet;
    } casos[] = {
        // 50 % of 7 days and the whole base of the 3 hospital days.
        {"hospital days at the hospital percentage", QStringLiteral("AAATTTAAAA"), Tram("ACC", 1, 1, 75, 50, 100), {},
         M("300"), M("260"), false},
        {"999: the full salary less the benefit", QString(10, u'A'), Tram("ACC", 1, 1, 75, 999), {}, M("300"),
         M("300"), true},
        {"agrarian days without money", QString(10, u'A'), Tram("ACC", 1, 1, 75, 50),
         {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("B")}}, M("0"), M("0"), false},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        PreparaMarc(QDate(2018, 3, 5), cas.Lletres, cas.Conveni, cas.Treballador);
        Canvia(motor->dPYTRAx, "C_STACR1", QStringLiteral("M"));
        Canvia(motor->dPYTRAx, "C_STACR2", QString());
        Canvia(motor->dPYSAL, "S_VUNIT1", Import("60"));
        ASSERT_EQ(motor->CalculSouDAlta(true, false, true, false), M("60"));
        EXPECT_EQ(Calcula(), cas.Complet);
        EXPECT_EQ(DiesNomina("S_P_ACC_DI"), 10);
        EXPECT_EQ(ImportNomina("S_P_ACC_IM"), cas.Prestacio);
        EXPECT_EQ(ImportNomina("S_P_ACCEIM"), cas.Complement);
    }
}

// An accident since 20 February: March's ten days continue it, in the fields of a continued
// period.
TEST_P(LeaveAccident, AContinuedPeriod)
{
    PreparaMarc(QDate(2018, 2, 20), QString(19, u'A'), Tram("ACC", 1, 1, 75, 0), {}, 20);
    Calcula();
    EXPECT_EQ(DiesNomina("S_P_ACC_DI"), 0);
    EXPECT_EQ(DiesNomina("S_P_ACCADI"), 10);
    EXPECT_EQ(ImportNomina("S_P_ACCAIM"), M("300"));
    EXPECT_EQ(ImportNomina("S_P_ACCAAT"), M("40"));
    EXPECT_TRUE(ImportNomina("S_P_ACC_IM").isZero());
    EXPECT_EQ(LiniesCodi(663), QStringList{"1-10 300"});
}

// The day ranges of an accident from the 10th to the 25th with a second tranche from its sixth
// day: two benefit percentages give two ranges, one percentage one.
TEST_P(LeaveAccident, DayRangesByBenefitPercentage)
{
    const struct {
        const char* Cas;
        int SS2;
        QStringList Trams;
    } casos[] = {{"60 % then 75 %", 75, {"10-14", "15-25"}}, {"75 % both", 60, {"10-25"}}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        PreparaMarc(QDate(2018, 3, 10), QString(16, u'A'),
                    Taula({Tram("ACC", 1, 1, 60, 0), Tram("ACC", 2, 6, cas.SS2, 0)}), {}, 14);
        Calcula();
        EXPECT_EQ(Trams(), cas.Trams);
        EXPECT_EQ(DiesNomina("S_P_ACC_DI"), 16);
    }
}

// A maternity day before the accident does not stop the thirty-day adjustment of the accident
// days; one after it does.
TEST_P(LeaveAccident, OtherLeaveAfterTheAccidentStopsTheAdjustment)
{
    const struct {
        const char* Cas;
        QString Lletres;
        int Dies;
    } casos[] = {{"maternity before", QStringLiteral("M") + QString(10, u'A'), 9},
                 {"maternity after", QString(10, u'A') + QStringLiteral("M"), 10}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        for (const char* taula : {"PYTRA", "PYSAL", "PYINT", "PYPEI"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        // 30 registered days of which 20 salary days and the maternity day: the figure is 9.
        PreparaMarc(QDate(2018, 3, 10), cas.Lletres, Tram("ACC", 1, 1, 75, 0), {}, 20);
        Calcula();
        EXPECT_EQ(DiesNomina("S_P_ACC_DI"), cas.Dies);
    }
}

INSTANTIATE_TEST_SUITE_P(Motors, LeaveAccident, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
