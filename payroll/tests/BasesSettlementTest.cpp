#include "BasesFixture.h"

#include "DbConnection.h"
#include "TX.Defs.VarIni.h"

namespace {

class BasesSettlement : public tBasesTest {
protected:
    // Worker 10 leaving (cause 2) on the date, his payslip of that month prepared; no extra
    // pay configured on the agreement.
    void PreparaBaixa(const QDate& parBaixa)
    {
        PreparaNomina(PeriodeSouDeCodi(QStringLiteral("%1").arg(parBaixa.month(), 2)), 5, 30,
                      {{QStringLiteral("T_F_BAJA"), parBaixa}, {QStringLiteral("T_CAUSABAJ"), 2}});
        for (int paga = 1; paga <= 6; ++paga) {
            const QByteArray n = QByteArray::number(paga);
            Canvia(motor->dPYTRAx, ("C_PEPCOMP" + n).constData(), 0);
            Canvia(motor->dPYTRAx, ("C_PEG1CO" + n).constData(), QString());
            Canvia(motor->dPYTRAx, ("N_IMPPAG" + n).constData(), Import("0"));
        }
        Canvia(motor->dPYTRAx, "C_VACG1CO", QString());
    }

    void Paga(int parPaga, const QDate& parMeritacio, const QDate& parPagament, const char* parConceptes)
    {
        const QByteArray n = QByteArray::number(parPaga);
        Canvia(motor->dPYTRAx, ("C_PEPCOMP" + n).constData(), 6);
        Canvia(motor->dPYTRAx, ("C_PEFDEV" + n).constData(), parMeritacio);
        Canvia(motor->dPYTRAx, ("C_PEFPA" + n).constData(), parPagament);
        Canvia(motor->dPYTRAx, ("C_PEG1DI" + n).constData(), 30);
        Canvia(motor->dPYTRAx, ("C_PEG1CO" + n).constData(), QString::fromLatin1(parConceptes));
    }

    // The base lines the engine holds: "month first-last settlement code=value".
    QStringList Linies()
    {
        QStringList linies;
        for (motor->dPYLBC_V->First(); !motor->dPYLBC_V->Eof(); motor->dPYLBC_V->Next())
            linies << QStringLiteral("%1 %2-%3 %4 %5=%6")
                          .arg(Text(motor->dPYLBC_V, "C_MES_COT"), Text(motor->dPYLBC_V, "C_DIA_INI"),
                               Text(motor->dPYLBC_V, "C_DIA_FIN"), Text(motor->dPYLBC_V, "C_TIP_LIQ"),
                               Text(motor->dPYLBC_V, "C_CODIGO"),
                               TexteAMonedaPunt(Text(motor->dPYLBC_V, "C_VALOR")).toString());
        return linies;
    }
};

// Leaving on 20 September: the pay accrued January-June and paid on 30 June gives nothing;
// the one of July-December gives 30 × 82 / 184 = 13.37 days of concept 1 at 40.00.
TEST_P(BasesSettlement, ExtraPaysEarnedAndNotPaid)
{
    PreparaBaixa(QDate(2018, 9, 20));
    Concepte(1, "C", "20", "40.00");
    Paga(1, QDate(2018, 6, 30), QDate(2018, 6, 30), "1");
    motor->CalculaFiniquitPagues();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINPE_IM"), Money());

    Paga(2, QDate(2018, 12, 31), QDate(2018, 12, 20), "1");
    const std::vector<tPYCalculBasesProva::tPartPagaFiniquit> parts = Motor().CalculaDiesMeritatsPaga(2, 6, Money(30));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Dies, M("13.37"));
    motor->CalculaFiniquitPagues();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINPE_IM"), M("534.80"));

    // A fixed settlement stands; an extra pays' payslip settles nothing.
    Canvia(motor->dPYSAL, "S_FINPEXFI", Import("99.99"));
    motor->CalculaFiniquitPagues();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINPE_IM"), M("99.99"));
    Canvia(motor->dPYTRAx, "T_CALC_PEX", QStringLiteral("P"));
    motor->CalculaFiniquitPagues();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINPE_IM"), Money());
}

// 12.5 vacation days owed on leaving on 25 March: the amount at concept 1's price, and the
// lines of 13 days after the leaving day, 26-31 March and 1-7 April, the base split 6/13 and
// 7/13; a company that writes no vacation lines gets the amount alone.
TEST_P(BasesSettlement, VacationOwedWithItsLinesAfterLeaving)
{
    PreparaBaixa(QDate(2018, 3, 25));
    Concepte(1, "C", "25", "40.00");
    Canvia(motor->dPYTRAx, "C_VACG1CO", QStringLiteral("1"));
    Canvia(motor->dPYSAL, "S_DIASVAFI", Import("12.5"));
    motor->dPYLBC_V->EmptyDataSet();
    motor->CalculaFiniquitVacances();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINVA_IM"), M("500"));
    const QString codiAT = QString::number(motor->DonaCodiBaseAT(0));
    // In the cache's order of first day.
    EXPECT_EQ(Linies(), (QStringList{QStringLiteral("4 1-7 L13 500=269.23"),
                                    QStringLiteral("4 1-7 L13 ") + codiAT + QStringLiteral("=269.23"),
                                    QStringLiteral("3 26-31 L13 500=230.77"),
                                    QStringLiteral("3 26-31 L13 ") + codiAT + QStringLiteral("=230.77")}));

    // Written, the lines read back by plain SQL: ranges, codes, "." amounts, no mark.
    tPYCalcul::EscriuaBD(context, motor->dPYLBC_V, NumTaulaPYLBC);
    const std::unique_ptr<DbQuery> escrites = Connexio().Open(
        QStringLiteral("SELECT C_MES_COT, C_DIA_INI, C_DIA_FIN, C_TIP_LIQ, C_CODIGO, C_VALOR, C_IND_CONS FROM PYLBC "
                       "WHERE C_NUMTRA=10 ORDER BY C_MES_COT, C_CODIGO"));
    QStringList filas;
    while (escrites->Next())
        filas << QStringLiteral("%1 %2-%3 %4 %5=%6 [%7]")
                     .arg(escrites->Value(0).toInt())
                     .arg(escrites->Value(1).toInt())
                     .arg(escrites->Value(2).toInt())
                     .arg(escrites->Value(3).toString().trimmed())
                     .arg(escrites->Value(4).toInt())
                     .arg(escrites->Value(5).toString().trimmed(), escrites->Value(6).toString().trimmed());
    EXPECT_EQ(filas, (QStringList{QStringLiteral("3 26-31 L13 500=230.77 []"),
                                  QStringLiteral("3 26-31 L13 ") + codiAT + QStringLiteral("=230.77 []"),
                                  QStringLiteral("4 1-7 L13 500=269.23 []"),
                                  QStringLiteral("4 1-7 L13 ") + codiAT + QStringLiteral("=269.23 []")}));

    motor->dPYLBC_V->EmptyDataSet();
    Canvia(motor->cPYEMP, "E_CALC_FIN", QStringLiteral("S"));
    motor->CalculaFiniquitVacances();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINVA_IM"), M("500"));
    EXPECT_TRUE(Linies().isEmpty());
}

// A vacation owed above the maxima: the common lines at group 5's 120.00 a day, the
// professional ones at a general maximum of 3,601.00 / 30 = 120.0333 a day, to cents: 6 days
// 720.20 and 7 days 840.23.
TEST_P(BasesSettlement, VacationLinesAtTheGeneralMaximumToCents)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYBAS SET B_MAXIMA=3601 WHERE B_GRUPCOT=12"));
    PreparaBaixa(QDate(2018, 3, 25));
    Concepte(1, "C", "25", "400.00");
    Canvia(motor->dPYTRAx, "C_VACG1CO", QStringLiteral("1"));
    Canvia(motor->dPYSAL, "S_DIASVAFI", Import("12.5"));
    motor->dPYLBC_V->EmptyDataSet();
    motor->CalculaFiniquitVacances();
    EXPECT_EQ(Moneda(motor->dPYSAL, "S_FINVA_IM"), M("5000"));
    const QString codiAT = QString::number(motor->DonaCodiBaseAT(0));
    EXPECT_EQ(Linies(), (QStringList{QStringLiteral("4 1-7 L13 500=840"),
                                    QStringLiteral("4 1-7 L13 ") + codiAT + QStringLiteral("=840.23"),
                                    QStringLiteral("3 26-31 L13 500=720"),
                                    QStringLiteral("3 26-31 L13 ") + codiAT + QStringLiteral("=720.2")}));
}

INSTANTIATE_TEST_SUITE_P(Motors, BasesSettlement, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
