#include "ComptabilitatFixture.h"
#include "LG.Calculs.PagamentFraccionat.h"

#include <gtest/gtest.h>

namespace {

class SaldosComptes : public ComptabilitatTest {
protected:
    // A subaccount with the given balance columns.
    void Saldos(qint64 parSubcompte, std::initializer_list<std::pair<const char*, const char*>> parColumnes,
                bool parAnterior = false)
    {
        Subcompte(parSubcompte, QString(), QString(), QString(), parAnterior);
        for (const auto& [columna, import] : parColumnes)
            (parAnterior ? Anterior() : Connexio())
                .ExecSQL(QStringLiteral("UPDATE LGSBC SET %1=:IMPORT WHERE S_NUMERO=:NUM").arg(QLatin1String(columna)),
                         DbParams({{"IMPORT", Diners(import).toVariant()}, {"NUM", parSubcompte}}));
    }

    void Dades()
    {
        Connexio().ExecSQL(QStringLiteral("INSERT INTO LGGSC (G_NUMERO, G_NOMBRE_1, G_NOMBRE_2) VALUES (70, 'VENTAS', 'VENDES')"));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO LGGSC (G_NUMERO, G_NOMBRE_1, G_NOMBRE_2) VALUES (430, 'CLIENTES', 'CLIENTS')"));
        Saldos(69999999, {{"S_SUMA01_D", "1000"}});
        Saldos(70000000, {{"S_SUMA07_H", "100"}, {"S_SUMA03_H", "30"}, {"S_SUMA05_H", "5"}, {"S_SUMA00_H", "7"},
                          {"S_SALANT_H", "50"}, {"S_SUMI07_H", "11"}});
        Saldos(70999999, {{"S_SUMA12_H", "200"}, {"S_SUMA01_H", "1"}});
        Saldos(71000000, {{"S_SUMA07_H", "9999"}});
        Saldos(43000001, {{"S_SUMA02_D", "40"}, {"S_SUMA00_D", "400"}});
        Saldos(44000001, {{"S_SUMA02_D", "4000"}});
    }
};

TEST_P(SaldosComptes, RangesSpansSetsAndTitles)
{
    Dades();
    struct Cas {
        const char* Nom;
        tLlistaComptes Comptes;
        int Primer, Ultim, Joc, Tipus;
        const char *DMes, *HMes, *DAcu, *HAcu, *Ant, *Ini;
        QString Titol;
    };
    const Cas casos[] = {
        {"prefix 70 keeps 70000000-70999999", {70}, 1, 12, 0, 0, "0", "336", "0", "343", "-50", "-7", "VENTAS"},
        {"months 7..3 wrap round December", {70}, 7, 3, 0, 0, "0", "331", "0", "338", "-50", "-7", "VENTAS"},
        {"both sets", {70}, 7, 12, 2, 0, "0", "311", "0", "318", "-50", "-7", "VENTAS"},
        {"the list stops at its first 0; two digits take the title of that group", {43, 0, 44}, 1, 12, 0, 0, "40", "0", "440", "0", "0", "400", ""},
        {"three digits take the title of their group", {430}, 1, 12, 0, 0, "40", "0", "440", "0", "0", "400", "CLIENTES"},
        {"kind 3 with 0..0: the opening entry", {70}, 0, 0, 0, 3, "0", "0", "0", "7", "-50", "-7", "VENTAS"},
        {"nothing matches", {999}, 1, 12, 0, 0, "0", "0", "0", "0", "0", "0", cTitolSenseFiles},
        {"a subaccount is titled by its name", {43000001}, 1, 12, 0, 0, "40", "0", "440", "0", "0", "400",
         QStringLiteral("SUBCUENTA 43000001")},
        {"no range: every subaccount", {0}, 1, 12, 0, 0, "5040", "10335", "5440", "10342", "-50", "393", QString()},
    };
    for (const Cas& c : casos) {
        tResultatCalculaSubcomptes r;
        r.SaldoPre = Money(5);
        CalculaSubcomptes(*context, c.Comptes, c.Primer, c.Ultim, c.Joc, QString(), c.Tipus, false, 1, r);
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(r.SaldoDMes, Diners(c.DMes));
        EXPECT_EQ(r.SaldoHMes, Diners(c.HMes));
        EXPECT_EQ(r.SaldoDAcu, Diners(c.DAcu));
        EXPECT_EQ(r.SaldoHAcu, Diners(c.HAcu));
        EXPECT_EQ(r.SaldoAnt, Diners(c.Ant));
        EXPECT_EQ(r.SaldoIni, Diners(c.Ini));
        EXPECT_EQ(r.SaldoPre, Money());
        if (!c.Titol.isNull())
            EXPECT_EQ(r.Titol, c.Titol);
    }
}

TEST_P(SaldosComptes, MonthlyBalancesDepartmentsLanguageAndThePreviousExercise)
{
    Dades();
    tResultatCalculaSubcomptes r;
    r.SaldoMes.fill(Money(3));
    CalculaSubcomptes(*context, {70}, 1, 12, 0, QString(), 0, false, 2, r);
    EXPECT_EQ(r.SaldoMes[6], Money(3)) << "not asked for: kept";
    EXPECT_EQ(r.Titol, "VENDES");
    CalculaSubcomptes(*context, {70}, 1, 12, 0, QString(), 0, true, 1, r);
    EXPECT_EQ(r.SaldoMes[0], Diners("-1"));
    EXPECT_EQ(r.SaldoMes[6], Diners("-100"));
    EXPECT_EQ(r.SaldoMes[11], Diners("-200"));
    EXPECT_EQ(r.SaldoMes[1], Money());

    Ini({{"I_NUM_DEP", 10}});
    CalculaSubcomptes(*context, {70}, 1, 12, 0, QStringLiteral("0*"), 0, false, 1, r);
    EXPECT_EQ(r.SaldoHMes, Diners("135"));
    CalculaSubcomptes(*context, {70}, 1, 12, 0, QStringLiteral("99"), 0, false, 1, r);
    EXPECT_EQ(r.SaldoHMes, Diners("201"));
    CalculaSubcomptes(*context, {70}, 1, 12, 0, QStringLiteral("9' OR '1'='1"), 0, false, 1, r);
    EXPECT_EQ(r.SaldoHMes, Money()) << "the code is a value, never SQL";

    ASSERT_TRUE(Anterior().Connected());
    Saldos(70000000, {{"S_SUMA01_H", "3"}}, true);
    CalculaSubcomptesAnyAnterior(*context, {70}, 1, 12, 0, QString(), 0, false, 1, r);
    EXPECT_EQ(r.SaldoHMes, Diners("3"));
}

INSTANTIATE_TEST_SUITE_P(Motors, SaldosComptes, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
