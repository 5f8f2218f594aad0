// The computations of models 111 and 123, the payroll, ledger and copy imports of 111, 115 and
// 123, and the converter's command line, on both engines.

#include "DbConnection.h"
#include "ImportFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.Declaracio111.h"
#include "TX.Declaracio123.h"
#include "TX.Importacio111.h"
#include "TX.Importacio115.h"
#include "TX.ImportacioRetencions.h"

#include <gtest/gtest.h>

namespace {

Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

}  // namespace

// Pins the exact argument text, including the leading blank and the double blank after -o111. A
// company of -1 drops the -n argument, a quarter is written as 2T and a month as two digits, and
// the last parameter adds -c.
TEST(Importacio111, ConverterCommandLine)
{
    EXPECT_EQ(LiniaConvertidor111(3, "2018", 7, peTrimestre2, "ADMIN", true),
              QStringLiteral(" -o111  -j3 -a2018 -n7 -m2T -zADMIN -c"));
    EXPECT_EQ(LiniaConvertidor111(3, "2018", -1, peMes05, "ADMIN", false), QStringLiteral(" -o111  -j3 -a2018 -m05 -zADMIN"));
    EXPECT_EQ(MesosPeriode(peTrimestre4), (QList<int>{10, 11, 12}));
    EXPECT_EQ(MesosPeriode(peMes05), QList<int>{5});
    // The annual period gives an empty list, not twelve months, so a caller cannot count on having
    // at least one month.
    EXPECT_TRUE(MesosPeriode(peAnual).isEmpty());
}

// Gathers what the imports need around the return tables: ledger payments in TXPER, a payroll
// schema with its rows, and a reader that turns the boxes of a period's returns into one string to
// compare.
class ImportacionsRetencionsTest : public ImportacioTest {
protected:
    // The boxes of the period's returns, "a|b|c" per return: amounts without trailing zeros.
    std::string Caselles(const char* parTaula, int parEmpresa, const char* parPeriode, const QString& parCamps)
    {
        QStringList files;
        // Table and column names cannot be bound as parameters and go in through arg; the company
        // and the period are bound.
        auto query = Connexio().Open(QStringLiteral("SELECT %1 FROM %2 WHERE D_EMPRESA=:E AND D_PERIODO=:P ORDER BY D_NUM_DEC")
                                         .arg(parCamps, QLatin1String(parTaula)),
                                     DbParams({{"E", parEmpresa}, {"P", QLatin1String(parPeriode)}}));
        while (query->Next()) {
            QStringList valors;
            for (int i = 0; i < query->FieldCount(); ++i) {
                const QVariant v = query->Value(i);
                // A null box prints as NULL so that it is not mistaken for a zero. Strings are
                // trimmed because fixed-width CHAR columns come back padded, and the rest goes
                // through Money, so a count of 2 and an amount of 2.00 both read as 2.
                valors << (v.isNull()                              ? QStringLiteral("NULL")
                           : v.typeId() == QMetaType::QString      ? v.toString().trimmed()
                                                                   : MonedaATextePunt(Money::fromVariant(v)));
            }
            files << valors.join(u'|');
        }
        return files.join(u';').toStdString();
    }
    // Adds one payment to the ledger. In these tests rows of model 190 feed return 111 and rows of
    // model 180 feed return 115. The date decides the period, and parAny is the accrual year, 0
    // when none is given.
    void Pagament(int parModel, int parEmpresa, const char* parNif, int parLinia, const QDate& parData, const char* parClau,
                  int parModalitat, const char* parBase, const char* parRetencio, int parAny = 0)
    {
        Fila(Connexio(), QStringLiteral("TXPER"),
             {{"P_MODELO", parModel},
              {"P_EMPRESA", parEmpresa},
              {"P_NIF_PER", QLatin1String(parNif)},
              {"P_LINEA", parLinia},
              {"P_FECHA", parData},
              {"P_CLAVE", QLatin1String(parClau)},
              {"P_MODALID", parModalitat},
              {"P_BASE_RET", M(parBase).toVariant()},
              {"P_IMP_RET", M(parRetencio).toVariant()},
              {"P_EJER_DEV", parAny}});
    }
    // The payroll product's tables, a small schema of this test's own beside the company's.
    void TaulesNomines()
    {
        // The query doubles as an existence check: it throws when PYPER is missing, and the
        // swallowed exception leads on to the creation below. When the tables are already there,
        // the method returns without touching them.
        try {
            Connexio().Open(QStringLiteral("SELECT COUNT(*) FROM PYPER"))->Next();
            return;
        } catch (const std::exception&) {
        }
        // Builds 48 column definitions, four amounts for each of twelve months, from P_BR_PDI1 to
        // P_RR_PES12. The default of 0 lets a row fill in one month and leave the others alone.
        QStringList mesos;
        for (int m = 1; m <= 12; ++m)
            for (const char* camp : {"P_BR_PDI", "P_BR_PES", "P_RR_PDI", "P_RR_PES"})
                mesos << QLatin1String(camp) + QString::number(m) + QStringLiteral(" NUMERIC(13,2) DEFAULT 0");
        // PYPER has to stay last in this list. The check above looks at that table alone, so
        // finding it must mean that the other three were created before it.
        for (const QString& sql :
             {QStringLiteral("CREATE TABLE PYEMP (E_NUMERO INTEGER NOT NULL, E_NIF VARCHAR(9), E_CLAVE111 CHAR(1))"),
              QStringLiteral("CREATE TABLE PYTRA (T_NUMEMP INTEGER, T_NUMERO INTEGER, T_NUMVAR INTEGER, T_NIF VARCHAR(9))"),
              QStringLiteral("CREATE TABLE PYSAL (S_NUMTRA INTEGER, S_NUMVAR INTEGER, S_MES_IRPF INTEGER, S_PERIODO CHAR(2), "
                             "S_BREN_PDI NUMERIC(13,2), S_BREN_PES NUMERIC(13,2), S_RREN_PDI NUMERIC(13,2), "
                             "S_RREN_PES NUMERIC(13,2))"),
              QStringLiteral("CREATE TABLE PYPER (P_NUMEMP INTEGER, P_NUMERO INTEGER, P_NIF VARCHAR(9), P_CLV_IRPF CHAR(1), "
                             "P_SUBCLAVE INTEGER, ")
                  + mesos.join(u',') + u')'})
            Connexio().ExecSQL(sql);
    }
    // PYSAL has no company column: a payslip reaches its company through the PYTRA row with the
    // same worker number and variant, which the test must insert itself. S_MES_IRPF carries the
    // month that places it in a period.
    void Salari(int parTreballador, int parVariant, int parMes, const char* parBase, const char* parRetencio,
                const char* parBaseEspecie = "0", const char* parIngresCompte = "0")
    {
        Fila(Connexio(), QStringLiteral("PYSAL"),
             {{"S_NUMTRA", parTreballador},
              {"S_NUMVAR", parVariant},
              {"S_MES_IRPF", parMes},
              {"S_PERIODO", QStringLiteral("01")},
              {"S_BREN_PDI", M(parBase).toVariant()},
              {"S_BREN_PES", M(parBaseEspecie).toVariant()},
              {"S_RREN_PDI", M(parRetencio).toVariant()},
              {"S_RREN_PES", M(parIngresCompte).toVariant()}});
    }
    // The month is part of the column name, so parMes 2 writes P_BR_PDI2, P_RR_PDI2 and their
    // in-kind pair. Each call inserts a new row, with the other months at their default of 0.
    void Perceptor(int parEmpresa, int parNumero, const char* parNif, const char* parClau, int parMes, const char* parBase,
                   const char* parRetencio, const char* parBaseEspecie = "0", const char* parIngresCompte = "0")
    {
        const QString m = QString::number(parMes);
        Fila(Connexio(), QStringLiteral("PYPER"),
             {{"P_NUMEMP", parEmpresa},
              {"P_NUMERO", parNumero},
              {"P_NIF", QLatin1String(parNif)},
              {"P_CLV_IRPF", QLatin1String(parClau)},
              {"P_SUBCLAVE", 0},
              {"P_BR_PDI" + m, M(parBase).toVariant()},
              {"P_RR_PDI" + m, M(parRetencio).toVariant()},
              {"P_BR_PES" + m, M(parBaseEspecie).toVariant()},
              {"P_RR_PES" + m, M(parIngresCompte).toVariant()}});
    }
};

TEST_P(ImportacionsRetencionsTest, Model111And123Computations)
{
    Empresa(Connexio(), 5601);
    Declaracio(Connexio(), "111", 5601, "1T", 0,
               {{"D_003", M("100").toVariant()}, {"D_006", M("20").toVariant()}, {"D_009", M("30").toVariant()},
                {"D_015", M("5").toVariant()}, {"D_027", M("7").toVariant()}, {"D_029", M("50").toVariant()}});
    Declaracio(Connexio(), "111", 5601, "2T", 0);
    Declaracio(Connexio(), "123", 5601, "1T", 0,
               {{"D_003", M("10").toVariant()}, {"D_004", M("1000").toVariant()}, {"D_005", M("2").toVariant()},
                {"D_007", M("3").toVariant()}});
    auto t111 = ObreDeclaracio(*context, "TX111", 5601, peTrimestre1, 0);
    EXPECT_TRUE(Recalcula111(*t111));
    // The total withheld is 100 + 20 + 30 + 5 + 7 = 162, and taking off the 50 in D_029 leaves
    // 112.
    EXPECT_EQ(Caselles("TX111", 5601, "1T", "D_028,D_030"), "162|112");
    EXPECT_FALSE(Recalcula111(*t111)) << "already right: nothing written";
    auto buida = ObreDeclaracio(*context, "TX111", 5601, peTrimestre2, 0);
    // The return value is left unchecked here; what matters is that a return with no amounts ends
    // with zeros in both boxes and not with nulls.
    Recalcula111(*buida);
    EXPECT_EQ(Caselles("TX111", 5601, "2T", "D_028,D_030"), "0|0");
    auto t123 = ObreDeclaracio(*context, "TX123", 5601, peTrimestre1, 0);
    EXPECT_TRUE(Recalcula123(*t123));
    // D_006 is 10 + 2 = 12 and D_008 is 12 - 3 = 9. The 1000 in D_004 is there to be noticed if it
    // ever entered the sum.
    EXPECT_EQ(Caselles("TX123", 5601, "1T", "D_006,D_008"), "12|9") << "[04] moves nothing";
}

TEST_P(ImportacionsRetencionsTest, LedgerFills111And115ByPeriodAndLeavesPresentedReturns)
{
    Empresa(Connexio(), 5401);
    Empresa(Connexio(), 5402);
    Declaracio(Connexio(), "111", 5401, "1T", 0);
    // A filled D_FECHA is what marks a return as presented. This company also gets a payment
    // below, so its zeros come from the skip and not from an empty ledger.
    Declaracio(Connexio(), "111", 5402, "1T", 0, {{"D_FECHA", QDate(2018, 4, 10)}});
    Declaracio(Connexio(), "115", 5401, "1T", 0, {{"D_004", M("10").toVariant()}});
    const QDate enero(2018, 1, 10);
    // One payee under three keys: base 100 + 100 + 10 = 210 and withholding 15 + 15 + 1 = 31. Year
    // 0 and 2018 count as the same accrual year and 2017 as another, which makes the count 2.
    Pagament(190, 5401, "X", 1, enero, "A", 1, "100", "15", 2017);
    Pagament(190, 5401, "X", 2, enero, "B", 1, "100", "15", 0);
    Pagament(190, 5401, "X", 3, enero, "C", 1, "10", "1", 2018);
    // Both bases reach the in-kind box, 50 + 40 = 90 for two payees, but only the 5 under key A is
    // added to the withholding.
    Pagament(190, 5401, "Y", 1, enero, "A", 3, "50", "5");
    Pagament(190, 5401, "Z", 1, enero, "B", 3, "40", "4");
    Pagament(190, 5401, "W", 1, enero, "L", 1, "999", "99");
    // Key J puts both modalities in the same boxes, 10 + 20 = 30 and 1 + 2 = 3, and counts the
    // payee once. Key G goes to boxes of its own.
    Pagament(190, 5401, "V", 1, enero, "J", 1, "10", "1");
    Pagament(190, 5401, "V", 2, enero, "J", 2, "20", "2");
    Pagament(190, 5401, "V", 3, enero, "G", 2, "30", "3");
    // The first day after the quarter. Its large amounts would stand out in every total if the
    // upper limit were one day too late.
    Pagament(190, 5401, "V", 4, QDate(2018, 4, 1), "A", 1, "5000", "500");
    Pagament(190, 5402, "X", 1, enero, "A", 1, "100", "15");
    Pagament(180, 5401, "R1", 1, enero, "", 1, "1000", "190");
    Pagament(180, 5401, "R1", 2, QDate(2018, 2, 1), "", 1, "1000", "190");
    // The last day of the quarter still counts. R1 has two payments but is one payee, so return
    // 115 shows 2 payees, a base of 2500 and 475 withheld.
    Pagament(180, 5401, "R2", 1, QDate(2018, 3, 31), "", 1, "500", "95");

    tTX72ProcessosImportacio111 i111;
    // With -1 no single company is chosen, so 5401 is filled without being named and 5402 is
    // passed over for being presented. The total is 31 + 5 + 3 + 3 = 42.
    EXPECT_TRUE(i111.ImportaPercepcions(*context, -1, peTrimestre1, false, 0, QString()));
    EXPECT_EQ(Caselles("TX111", 5401, "1T",
                       "D_001,D_002,D_003,D_004,D_005,D_006,D_010,D_011,D_012,D_025,D_026,D_027,D_028,D_030,D_USUARIO"),
              "2|210|31|2|90|5|1|30|3|1|30|3|42|42|PROVES")
        << "two accrual years count two; key L never; modality 3 withholds only under key A";
    EXPECT_EQ(Caselles("TX111", 5402, "1T", "D_001,D_028"), "0|0") << "presented: untouched";

    tTX72ProcessosImportacio115 i115;
    EXPECT_TRUE(i115.ImportaPercepcions(*context, 5401, peTrimestre1, false, 0, QString()));
    // The 10 already in D_004 survives the import and is deducted: 475 - 10 = 465.
    EXPECT_EQ(Caselles("TX115", 5401, "1T", "D_001,D_002,D_003,D_004,D_005"),
              "2|2500|475|10|465");
}

TEST_P(ImportacionsRetencionsTest, ACopyDeductsThePresentedReturnsResults)
{
    Empresa(Connexio(), 5501);
    // Each model keeps its result in a different box. The presented returns 0 and 1 add up to 100
    // - 150 = -50, a negative sum chosen because the models treat it differently.
    for (const char* model : {"111", "115", "123"}) {
        const QString resultat = QLatin1String(model) == QLatin1String("111")   ? QStringLiteral("D_030")
                                 : QLatin1String(model) == QLatin1String("115") ? QStringLiteral("D_005")
                                                                                : QStringLiteral("D_008");
        Declaracio(Connexio(), model, 5501, "1T", 0, {{"D_FECHA", QDate(2018, 4, 1)}, {resultat, M("100").toVariant()}});
        Declaracio(Connexio(), model, 5501, "1T", 1, {{"D_FECHA", QDate(2018, 4, 2)}, {resultat, M("-150").toVariant()}});
    }
    // Runs a copy with a single source box, D_003 = 70, into a target that holds nothing but its
    // key. The target's return number tells the import which earlier returns to deduct, so it has
    // to be set before the call.
    const auto copia = [this](const tTXProcessosImportacio& parImportador, const char* parTaula, int parNumDec) {
        tTXRegistre origen;
        origen.Posa("D_003", M("70").toVariant());
        tTXRegistre desti;
        desti.PosaLectura("D_EMPRESA", 5501);
        desti.PosaLectura("D_PERIODO", "1T");
        desti.PosaLectura("D_NUM_DEC", parNumDec);
        parImportador.CopiaCampsDeclaracio(*context, QLatin1String(parTaula), origen, desti);
        return desti;
    };
    tTX72ProcessosImportacio111 i111;
    tTX72ProcessosImportacio115 i115;
    tTX72ProcessosImportacio123 i123;
    const tTXRegistre r111 = copia(i111, "TX111", 2);
    EXPECT_EQ(Money::fromVariant(r111.Valor("D_029")), M("-50")) << "111 keeps a negative sum";
    // Deducting a negative sum raises the result: 70 - (-50) = 120.
    EXPECT_EQ(Money::fromVariant(r111.Valor("D_030")), M("120"));
    EXPECT_EQ(Money::fromVariant(copia(i115, "TX115", 2).Valor("D_004")), Money()) << "115 never deducts a negative sum";
    EXPECT_EQ(Money::fromVariant(copia(i123, "TX123", 2).Valor("D_007")), M("-50"));
    // The two presented returns are still in the table, but neither has a number below 0, so there
    // is nothing earlier to deduct.
    EXPECT_EQ(Money::fromVariant(copia(i111, "TX111", 0).Valor("D_029")), Money()) << "the first return deducts nothing";
}

TEST_P(ImportacionsRetencionsTest, PayrollByQuarterAndMonth)
{
    TaulesNomines();
    Empresa(Connexio(), 5301);
    Empresa(Connexio(), 5303);
    Declaracio(Connexio(), "111", 5301, "1T", 0);
    Declaracio(Connexio(), "111", 5301, "02", 0);
    Declaracio(Connexio(), "111", 5303, "1T", 0, {{"D_FECHA", QDate(2018, 4, 10)}});
    Connexio().ExecSQL("INSERT INTO PYEMP (E_NUMERO,E_NIF,E_CLAVE111) VALUES (5301,'B1','T')");
    // Company 5302 has no return of its own. It shares NIF B1 and key T with 5301, so its pay is
    // declared in 5301's return.
    Connexio().ExecSQL("INSERT INTO PYEMP (E_NUMERO,E_NIF,E_CLAVE111) VALUES (5302,'B1','T')");
    Connexio().ExecSQL("INSERT INTO PYEMP (E_NUMERO,E_NIF,E_CLAVE111) VALUES (5303,'B3','T')");
    Connexio().ExecSQL("INSERT INTO PYTRA (T_NUMEMP,T_NUMERO,T_NUMVAR,T_NIF) VALUES (5301,53011,0,'W1')");
    // A second variant of the same worker with the same NIF. Payslips of both variants add up, but
    // W1 is counted as one payee.
    Connexio().ExecSQL("INSERT INTO PYTRA (T_NUMEMP,T_NUMERO,T_NUMVAR,T_NIF) VALUES (5301,53011,1,'W1')");
    Connexio().ExecSQL("INSERT INTO PYTRA (T_NUMEMP,T_NUMERO,T_NUMVAR,T_NIF) VALUES (5302,53021,0,'W2')");
    Connexio().ExecSQL("INSERT INTO PYTRA (T_NUMEMP,T_NUMERO,T_NUMVAR,T_NIF) VALUES (5301,53013,0,'W3')");
    Connexio().ExecSQL("INSERT INTO PYTRA (T_NUMEMP,T_NUMERO,T_NUMVAR,T_NIF) VALUES (5303,53031,0,'W9')");
    // Inside the quarter, cash pay gives 1000 + 500 + 2000 = 3500 and withholding 150 + 75 + 300 =
    // 525 for W1 and W2. The April payslip falls outside.
    Salari(53011, 0, 1, "1000", "150");
    Salari(53011, 1, 2, "500", "75");
    Salari(53011, 0, 4, "777", "77");
    // Carries pay in kind besides the cash: 100 and 20 go to D_005 and D_006, and W2 is counted in
    // both groups.
    Salari(53021, 0, 3, "2000", "300", "100", "20");
    // A withholding without a base contributes nothing: neither W3 nor the 50 appears in the
    // expected boxes.
    Salari(53013, 0, 1, "0", "50");
    Salari(53031, 0, 1, "9999", "999");
    Perceptor(5302, 1, "P1", "G", 2, "400", "60");
    Perceptor(5301, 1, "PL", "L", 1, "999", "99");
    // For key J cash and in-kind amounts share the boxes: 100 + 50 = 150 and 15 + 5 = 20, for one
    // payee.
    Perceptor(5301, 2, "P2", "J", 1, "100", "15", "50", "5");

    tTX72ProcessosImportacio111 importador;
    importador.ImportaDadesSALARO7(*context, Connexio(), -1, peTrimestre1, false, 0);
    // The last box is the sum of the four withholdings: 525 + 20 + 60 + 20 = 625.
    EXPECT_EQ(Caselles("TX111", 5301, "1T", "D_001,D_002,D_003,D_004,D_005,D_006,D_007,D_008,D_009,D_025,D_026,D_027,D_028"),
              "2|3500|525|1|100|20|1|400|60|1|150|20|625")
        << "both companies of the NIF and key, two contracts once, a zero base nothing, key L never, image rights once";
    EXPECT_EQ(Caselles("TX111", 5303, "1T", "D_001"), "0") << "presented: untouched";
    // The monthly return takes February alone: W1's payslip of 500 with 75 and P1's 400 with 60,
    // so the result is 75 + 60 = 135.
    importador.ImportaDadesSALARO7(*context, Connexio(), 5301, peMes02, false, 0);
    EXPECT_EQ(Caselles("TX111", 5301, "02", "D_001,D_002,D_003,D_007,D_008,D_030"),
              "1|500|75|1|400|135");
}

INSTANTIATE_TEST_SUITE_P(Motors, ImportacionsRetencionsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
