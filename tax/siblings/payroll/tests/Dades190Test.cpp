/*
 * Loads the annual withholding data of one company NIF from a real database and compares the
 * resulting lines, header and family counts with figures worked by hand. Tests insert workers,
 * payrolls and other payees through the fixture, then call Linies, which runs the load and turns
 * each line into text. The loaded tables stay in the fixture, so ValorLinia and the header checks
 * have to come after that call. Operation 1 builds a header; operation 0 gives a listing that has
 * no header but marks doubtful withholdings. Every test runs on Firebird and on MySQL.
 */
#include "NominaFixture.h"
#include "Money.h"
#include "PY.Dades190.h"
#include "PayrollTestAmounts.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

class Dades190 : public NominaTest {
protected:
    void SetUp() override
    {
        NominaTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The three letters classify the payroll concepts by position: the first goes with
        // S_VUNIT1 and S_CANT1, the second with S_VUNIT2 and S_CANT2.
        Executa(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR, C_CLARE1, C_CLARE2, C_CLARE3) VALUES "
                               "(1, 'METAL', 'I', 'P', 'E')"));
        Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NIF, E_NUMCON, E_CALC_AT) VALUES "
                               "(7, 'TALLERES', 'B12345678', 1, 'D')"));
        // A second company under another NIF, with no workers.
        Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NIF) VALUES (8, 'OTRA', 'A00000000')"));
    }

    // Inserts a worker of company 7 with ordinary defaults; parAltres adds columns or replaces
    // defaults. Passing T_CO_COTIZ "A", for instance, overrides the "G" set below.
    void Treballador(int parNumero, const char* parNIF, std::initializer_list<std::pair<const char*, QVariant>> parAltres = {})
    {
        QStringList camps{QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR"), QStringLiteral("T_NOMBRE"),
                          QStringLiteral("T_NUMEMP"), QStringLiteral("T_NUMCON"), QStringLiteral("T_NIF"),
                          QStringLiteral("T_LOCALIDA"), QStringLiteral("T_F_NACI"), QStringLiteral("T_CO_COTIZ"),
                          QStringLiteral("T_CLV_CONT")};
        tM72Opcions p;
        p.fPosaValorOpcio(QStringLiteral("T_NUMERO"), parNumero);
        p.fPosaValorOpcio(QStringLiteral("T_NUMVAR"), 999);
        p.fPosaValorOpcio(QStringLiteral("T_NOMBRE"), QStringLiteral("TRABAJADOR %1").arg(parNumero));
        p.fPosaValorOpcio(QStringLiteral("T_NUMEMP"), 7);
        p.fPosaValorOpcio(QStringLiteral("T_NUMCON"), 1);
        p.fPosaValorOpcio(QStringLiteral("T_NIF"), QString::fromLatin1(parNIF));
        p.fPosaValorOpcio(QStringLiteral("T_LOCALIDA"), QStringLiteral("08001 BARCELONA"));
        p.fPosaValorOpcio(QStringLiteral("T_F_NACI"), QDate(1980, 5, 1));
        p.fPosaValorOpcio(QStringLiteral("T_CO_COTIZ"), QStringLiteral("G"));
        p.fPosaValorOpcio(QStringLiteral("T_CLV_CONT"), QStringLiteral("100"));
        for (const auto& [camp, valor] : parAltres) {
            // A column already in the list is not added again, since an INSERT may not name it
            // twice; its value is simply replaced.
            if (!camps.contains(QLatin1String(camp)))
                camps << QLatin1String(camp);
            p.fPosaValorOpcio(QLatin1String(camp), valor);
        }
        // The column names serve as parameter names too: T_NUMERO,T_NUMVAR becomes
        // :T_NUMERO,:T_NUMVAR. The leading colon comes from the literal, the others from the
        // separator.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO PYTRA (") + camps.join(u',') + QStringLiteral(") VALUES (:")
                               + camps.join(QStringLiteral(",:")) + u')',
                           p);
    }

    // Works like Treballador. Each payroll carries a contribution of 50 unless told otherwise, so
    // the "ss" figure of a line shows how many payrolls went into it: 150 means three.
    void Nomina(int parTreballador, const char* parPeriode, std::initializer_list<std::pair<const char*, QVariant>> parValors)
    {
        QStringList camps{QStringLiteral("S_NUMTRA"), QStringLiteral("S_NUMVAR"), QStringLiteral("S_PERIODO"),
                          QStringLiteral("S_NUMEMP"), QStringLiteral("S_RETCC_M")};
        tM72Opcions p;
        p.fPosaValorOpcio(QStringLiteral("S_NUMTRA"), parTreballador);
        p.fPosaValorOpcio(QStringLiteral("S_NUMVAR"), 999);
        p.fPosaValorOpcio(QStringLiteral("S_PERIODO"), QString::fromLatin1(parPeriode));
        p.fPosaValorOpcio(QStringLiteral("S_NUMEMP"), 7);
        p.fPosaValorOpcio(QStringLiteral("S_RETCC_M"), D("50").toVariant());
        for (const auto& [camp, valor] : parValors) {
            if (!camps.contains(QLatin1String(camp)))
                camps << QLatin1String(camp);
            p.fPosaValorOpcio(QLatin1String(camp), valor);
        }
        Connexio().ExecSQL(QStringLiteral("INSERT INTO PYSAL (") + camps.join(u',') + QStringLiteral(") VALUES (:")
                               + camps.join(QStringLiteral(",:")) + u')',
                           p);
    }

    // "key subkey year relation: amounts..." per PYTEM line, in order.
    QStringList Linies(int parOperacio = 1)
    {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("Operacion"), parOperacio);
        // Drops the tables of an earlier load, so a header found afterwards belongs to this one.
        // References taken from taules before this point must not be used again.
        taules = tTaulesRetencions190();
        CarregaDadesRetencions190(*context, QStringLiteral("B12345678"), opcions, taules);
        // The load leaves the address of its connection in the options, as a number; it must be
        // the one that taules holds.
        EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{ConnexioSeleccio}")).value<quintptr>(),
                  quintptr(taules.ConnexioPYTEM.get()));
        QStringList linies;
        tM72TaulaMemoria& t = *taules.PYTEM;
        // HasCurrent covers the empty table, where the body never runs; otherwise the loop ends
        // through Eof after moving past the last line.
        for (t.First(); t.HasCurrent();) {
            const auto m = [&](const char* parCamp) { return Money::fromVariant(t.FieldValue(QLatin1String(parCamp))).toString(); };
            linies << QStringLiteral("%1%2 %3 r%4 %5: din %6/%7 esp %8/%9/%10 il %11/%12 ss %13 m1 %14 ok '%15'")
                          .arg(t.FieldValue("L_CLVPERC").toString(), t.FieldValue("L_SUBCLAVE").toString(),
                               t.FieldValue("L_ANODEVEN").toString(), t.FieldValue("L_RELACION").toString(),
                               t.FieldValue("L_NIFTRA").toString(), m("L_IMP_DIN"), m("L_RET_DIN"), m("L_IMP_ESP"),
                               m("L_RET_ESPI"), m("L_RET_ESPR"), m("L_PREST_IL"), m("L_RPICE_IL"), m("L_RETSS"),
                               m("L_RET_M1"), t.FieldValue("L_RET_OK").toString());
            t.Next();
            if (t.Eof())
                break;
        }
        return linies;
    }

    // parFila counts from 0 in the order of Linies and is not checked against the number of lines.
    // The call moves the table's cursor.
    QVariant ValorLinia(int parFila, const char* parCamp)
    {
        tM72TaulaMemoria& t = *taules.PYTEM;
        t.First();
        for (int i = 0; i < parFila; ++i)
            t.Next();
        return t.FieldValue(QLatin1String(parCamp));
    }

    // Kept as a member so that lines and header can still be read after Linies returns.
    tTaulesRetencions190 taules;
};

TEST_P(Dades190, EmptyCompanyGivesNoLinesAndAZeroHeader)
{
    Executa(QStringLiteral("DELETE FROM PYEMP WHERE E_NUMERO=8"));
    // Company 7 exists but has no workers: no lines come out, yet the header is still written,
    // with the NIF that was asked for and a company number of 0.
    EXPECT_TRUE(Linies().isEmpty());
    tM72TaulaMemoria& capsa = *taules.CAPSA;
    EXPECT_EQ(capsa.RecordCount(), 1);
    capsa.First();
    EXPECT_EQ(capsa.FieldValue("L_NIFEMP").toString(), "B12345678");
    EXPECT_EQ(capsa.FieldValue("L_NUMEMP").toInt(), 0);
    EXPECT_EQ(capsa.FieldValue("L_NUMPERC").toInt(), 0);
    EXPECT_TRUE(Money::fromVariant(capsa.FieldValue("L_SUMAPERC")).isZero());
    // The capsa reference above is stale from here on, because Linies replaces the tables.
    Linies(0);
    EXPECT_EQ(taules.CAPSA, nullptr);
}

TEST_P(Dades190, SickLeaveArrearsExemptIncomeAndTheHeader)
{
    Treballador(1, "11111111H");
    // January: 1,000.00 with 150.00 withheld at 15 %, of which 200.00 sick pay (30.00 withheld):
    // 800.00 / 120.00 without IL, plus the arrears of the year 300.00 / 45.00.
    Nomina(1, " 1", {{"S_BREN_PDI", D("1000").toVariant()}, {"S_RREN_PDI", D("150").toVariant()},
                     {"S_RET_IRPF", D("15").toVariant()}, {"S_P_ENF_IM", D("120").toVariant()},
                     {"S_P_ACC_IM", D("80").toVariant()}, {"S_MES_IRPF", 1}});
    // Arrears of the year keep everything as money perceptions.
    Nomina(1, "A", {{"S_BREN_PDI", D("300").toVariant()}, {"S_RREN_PDI", D("45").toVariant()},
                    {"S_P_ENF_IM", D("10").toVariant()}, {"S_MES_IRPF", 13}});
    // Arrears of the previous year under a company that calculates them apart ("D").
    Nomina(1, "AA", {{"S_BREN_PDI", D("400").toVariant()}, {"S_RREN_PDI", D("60").toVariant()}});
    // December: exempt 1,000.00 of which a dismissal concept (I) of 300.00 and an in-kind one (P) of 100.00.
    Executa(QStringLiteral("UPDATE PYTRA SET T_F_BAJA=:BAIXA WHERE T_NUMERO=1"), {{"BAIXA", QDate(2018, 12, 20)}});
    // Concept 1 is 150 x 2 = 300 and concept 2 is 100 x 1 = 100. They leave 1,000 - 300 - 100 =
    // 600 of the exempt amount for the general line, L01.
    Nomina(1, "12", {{"S_BEXENTA", D("1000").toVariant()}, {"S_VUNIT1", D("150").toVariant()}, {"S_CANT1", D("2").toVariant()},
                     {"S_VUNIT2", D("100").toVariant()}, {"S_CANT2", D("1").toVariant()}});
    // The arrears of the previous year get a line of their own, with year 2017 and one payroll's
    // contribution. The other three payrolls share the second line: 800 + 300 = 1,100 and 120 + 45
    // = 165, with the sick pay held apart as 200/30.
    const QStringList linies = Linies();
    EXPECT_EQ(linies.join(u'\n').toStdString(),
              "A00 2017 r1 11111111H: din 400/60 esp 0/0/0 il 0/0 ss 50 m1 0 ok ''\n"
              "A00 0 r1 11111111H: din 1100/165 esp 0/0/0 il 200/30 ss 150 m1 150 ok ''\n"
              "L01 0 r 11111111H: din 600/0 esp 0/0/0 il 0/0 ss 0 m1 0 ok ''\n"
              "L05 0 r 11111111H: din 300/0 esp 0/0/0 il 0/0 ss 0 m1 0 ok ''\n"
              "L24 0 r 11111111H: din 0/0 esp 100/0/0 il 0/0 ss 0 m1 0 ok ''");
    // The first two digits of the postcode that opens T_LOCALIDA.
    EXPECT_EQ(ValorLinia(0, "L_CODPOS").toString(), "08");
    EXPECT_EQ(ValorLinia(0, "L_F_NACI").toInt(), 1980);
    // Birth data is absent from the exempt line, though it belongs to the same worker.
    EXPECT_TRUE(ValorLinia(2, "L_F_NACI").isNull());

    tM72TaulaMemoria& capsa = *taules.CAPSA;
    capsa.First();
    // Counts lines, not people: one worker accounts for all five.
    EXPECT_EQ(capsa.FieldValue("L_NUMPERC").toInt(), 5);
    EXPECT_EQ(capsa.FieldValue("L_NUMEMP").toInt(), 7);
    EXPECT_EQ(Money::fromVariant(capsa.FieldValue("L_SUMAPERC")), D("2700"));  // 400 + 1,100 + 200 + 600 + 300 + 100
    EXPECT_EQ(Money::fromVariant(capsa.FieldValue("L_RET_PERC")), D("255"));   // 60 + 165 + 30
    // January's whole withholding, sick pay part included (120 + 30). The arrears carry month 13
    // and stay out.
    EXPECT_EQ(Money::fromVariant(capsa.FieldValue("L_RET_M1")), D("150"));
}

TEST_P(Dades190, KeysRelationsOtherPayeesAndFamily)
{
    // A board member: key E, subkey 01, contributions but no personal data.
    Treballador(2, "22222222J", {{"T_CLV_CONT", QStringLiteral("996")}, {"T_CO_COTIZ", QStringLiteral("C")},
                                 {"T_POR_REFI", D("35").toVariant()}, {"T_SITU_PER", 2}});
    // Paid in January, so all 700 also shows up as "m1"; the February payroll of the next worker
    // leaves that figure at 0.
    Nomina(2, " 1", {{"S_BREN_PDI", D("2000").toVariant()}, {"S_RREN_PDI", D("700").toVariant()}, {"S_MES_IRPF", 1}});
    // An agrarian worker: relation 4. Children of 2 (whole) and 30 (disabled), a slot of his own
    // age (counted nowhere), a parent of 80 shared.
    Treballador(3, "33333333P", {{"T_CO_COTIZ", QStringLiteral("A")}, {"T_ANYHIJ01", QStringLiteral("2016")},
                                 {"T_DIVHIJ01", 1}, {"T_ANYHIJ02", QStringLiteral("1988")}, {"T_DIVHIJ02", 2},
                                 {"T_MINHIJ02", 3}, {"T_ANYHIJ03", QStringLiteral("1980")}, {"T_DIVHIJ03", 1},
                                 {"T_ANYHIJ04", QStringLiteral("1938")}, {"T_DIVHIJ04", 2}});
    Nomina(3, " 2", {{"S_BREN_PDI", D("900").toVariant()}, {"S_RREN_PDI", D("90").toVariant()}, {"S_MES_IRPF", 2}});
    // Two periods of money payments add up to 300/45. Of these, the 15 of the first period is what
    // reaches "m1".
    Executa(QStringLiteral("INSERT INTO PYPER (P_NUMERO, P_NOMBRE, P_NIF, P_NUMEMP, P_CLV_IRPF, P_SUBCLAVE, "
                           "P_REPERCUT, P_BR_PDI1, P_RR_PDI1, P_BR_PDI2, P_RR_PDI2) VALUES "
                           "(1, 'ASESOR', '44444444A', 7, 'G', 1, 'P', 100, 15, 200, 30)"));
    // Same NIF, key and subkey as the payee before, so both merge into one G01 line although
    // P_REPERCUT differs: 300 + 50 = 350 and 45 + 5 = 50.
    Executa(QStringLiteral("INSERT INTO PYPER (P_NUMERO, P_NOMBRE, P_NIF, P_NUMEMP, P_CLV_IRPF, P_SUBCLAVE, "
                           "P_REPERCUT, P_BR_PDI3, P_RR_PDI3) VALUES (2, 'ASESOR', '44444444A', 7, 'G', 1, 'N', 50, 5)"));
    // Same NIF under another key, hence a separate line. The PES columns hold payments in kind, so
    // 40/8 lands in the "esp" figures and leaves "din" at 0.
    Executa(QStringLiteral("INSERT INTO PYPER (P_NUMERO, P_NOMBRE, P_NIF, P_NUMEMP, P_CLV_IRPF, P_SUBCLAVE, "
                           "P_BR_PES1, P_RR_PES1, P_REPERCUT) VALUES (3, 'ASESOR', '44444444A', 7, 'H', 2, 40, 8, 'P')"));
    const QStringList linies = Linies();
    EXPECT_EQ(linies.join(u'\n').toStdString(),
              "E01 0 r 22222222J: din 2000/700 esp 0/0/0 il 0/0 ss 50 m1 700 ok ''\n"
              "A00 0 r4 33333333P: din 900/90 esp 0/0/0 il 0/0 ss 50 m1 0 ok ''\n"
              "G01 0 r 44444444A: din 350/50 esp 0/0/0 il 0/0 ss 0 m1 15 ok ''\n"
              "H02 0 r 44444444A: din 0/0 esp 40/8/8 il 0/0 ss 0 m1 8 ok ''");
    EXPECT_TRUE(ValorLinia(0, "L_NIFCON").isNull());
    // The child born in 2016 is 2 years old in 2018 and has divisor 1, so it counts both in the
    // total and in the whole ones.
    EXPECT_EQ(ValorLinia(1, "L_HM3").toInt(), 1);
    EXPECT_EQ(ValorLinia(1, "L_HM3ENT").toInt(), 1);
    // The child of 30 counts here through the disability degree 3.
    EXPECT_EQ(ValorLinia(1, "L_HMIM65").toInt(), 1);
    // Two children, as the slot with the worker's own birth year is left out; one of them is
    // whole, because the other has divisor 2.
    EXPECT_EQ(ValorLinia(1, "L_TOTHIJOS").toInt(), 2);
    EXPECT_EQ(ValorLinia(1, "L_TOTHIENT").toInt(), 1);
    // The parent of 80 has divisor 2: counted among those of 75 or more, but not among the whole
    // ones.
    EXPECT_EQ(ValorLinia(1, "L_A75M").toInt(), 1);
    EXPECT_EQ(ValorLinia(1, "L_A75MENT").toInt(), 0);
    EXPECT_EQ(ValorLinia(1, "L_AMIM65").toInt(), 0);
    // Each child gives a text of birth year and divisor, and the last digit is what is stored.
    // Sorted, 1988 comes before 2016 although it sits in the second slot, so the values are 2 and
    // then 1.
    EXPECT_EQ(ValorLinia(1, "L_COMPHIJ1").toInt(), 2);  // "19882", then "20161"
    EXPECT_EQ(ValorLinia(1, "L_COMPHIJ2").toInt(), 1);
    EXPECT_EQ(ValorLinia(2, "L_ESPERCEP").toString(), "S");
}

TEST_P(Dades190, ListingModeMarksWithholdingsThatMissTheComputedQuota)
{
    // A flat 10 % scale and no reductions or minimum.
    Executa(QStringLiteral("INSERT INTO PYIRP (R_CR_TPC1, R_CR_BH2, R_CR_BH3, R_CR_BH4, R_CR_BH5) VALUES "
                           "(10, 999999, 999999, 999999, 999999)"));
    // 10 % of 12,000: a quota of 1,200; only 600 withheld and December paid: marked.
    Treballador(4, "55555555K", {{"T_REF_DEVN", D("12000").toVariant()}, {"T_SITU_PER", 3}});
    // Net pay is 12,000 - 600 = 11,400. With 600 withheld against a quota of 1,200, the line is
    // marked.
    Nomina(4, "12", {{"S_BREN_PDI", D("12000").toVariant()}, {"S_RREN_PDI", D("600").toVariant()},
                     {"S_LIQUIDO", D("11400").toVariant()}});
    // The same but the last monthly base is 0: not marked.
    Treballador(5, "66666666Q", {{"T_REF_DEVN", D("12000").toVariant()}, {"T_SITU_PER", 3}});
    // The same shortfall of 600, but the pay sits in an extra period and the December payroll
    // below has no base, just a net amount.
    Nomina(5, "E1", {{"S_BREN_PDI", D("12000").toVariant()}, {"S_RREN_PDI", D("600").toVariant()}});
    Nomina(5, "12", {{"S_LIQUIDO", D("10").toVariant()}});
    // Withheld as computed: not marked.
    Treballador(6, "77777777B", {{"T_REF_DEVN", D("12000").toVariant()}, {"T_SITU_PER", 3}});
    // 1,200 withheld equals the quota, and the net pay is 12,000 - 1,200 = 10,800.
    Nomina(6, "12", {{"S_BREN_PDI", D("12000").toVariant()}, {"S_RREN_PDI", D("1200").toVariant()},
                     {"S_LIQUIDO", D("10800").toVariant()}});
    // The mark is an asterisk or a blank in this mode; under operation 1 the field stays empty, as
    // the "ok ''" of the other tests shows.
    const QStringList linies = Linies(0);
    // ASSERT ends the test on a wrong count, before the list is indexed below.
    ASSERT_EQ(linies.size(), 3);
    EXPECT_TRUE(linies[0].endsWith(QStringLiteral("ok '*'"))) << linies[0].toStdString();
    EXPECT_TRUE(linies[1].endsWith(QStringLiteral("ok ' '"))) << linies[1].toStdString();
    EXPECT_TRUE(linies[2].endsWith(QStringLiteral("ok ' '"))) << linies[2].toStdString();
}

// Each test runs once per engine, with NomMotor supplying the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Motors, Dades190, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
