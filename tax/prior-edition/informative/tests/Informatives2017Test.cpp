// The 2017 importers of models 180 and 193 and the 2017 draft of model 184 on a company of the 2017
// schema of each engine: payee keys one place shorter than the current ones, perceptions written
// into declaration 1 only with the later-return flag, and the draft's return 0 or 1. Each case
// keeps to company numbers of its own.

#include "Empresa2017Fixture.h"
#include "M72.BD.SQL.h"
#include "TX.Informatives.Importacio2017.h"
#include "TX.Informes.Declaracio184.Esborrany2017.h"

#include <gtest/gtest.h>

namespace {

using tCamps = QList<std::pair<QString, QVariant>>;

// 180 key: NIF at 8, modality 17, year 18, cadastral reference 22; 193: NIF 8, key 17, subkey 18,
// modality 20, year 21.
TEST(ClauPerceptor2017Test, EachFieldSitsOnePlaceEarlierThanInTheCurrentKey)
{
    // Positions in these keys are fixed widths, so each mid() offset is one less than the position
    // named above. Company takes 4 characters padded on the right, period 2 and declaration 1,
    // which puts the NIF at offset 7. With modality 1, year 4 and reference 25 the total is 7 + 9
    // + 1 + 4 + 25 = 46.
    const QString clau180 = ed2017::ClauPerceptor180(1, "AN", 1, "12345678Z", 1, 2017, "9872023VH5797S0001WX");
    EXPECT_EQ(clau180, QStringLiteral("1   AN112345678Z120179872023VH5797S0001WX     "));
    EXPECT_EQ(clau180.size(), 46);
    EXPECT_EQ(clau180.mid(7, 9), "12345678Z");
    EXPECT_EQ(clau180.mid(16, 1), "1");
    EXPECT_EQ(clau180.mid(17, 4), "2017");
    EXPECT_EQ(clau180.mid(21, 25).trimmed(), "9872023VH5797S0001WX");

    // An eight-character NIF shows the padding: "B1234567" fills its nine places with a trailing
    // space, so the key letter stays at offset 16. The subkey is two wide and left-aligned, "1 ",
    // hence the trimmed comparisons.
    const QString clau193 = ed2017::ClauPerceptor193(5, "AN", 0, "B1234567", "A", 1, 2, 2016);
    EXPECT_EQ(clau193, QStringLiteral("5   AN0B1234567 A1 22016"));
    EXPECT_EQ(clau193.mid(7, 9).trimmed(), "B1234567");
    EXPECT_EQ(clau193.mid(16, 1), "A");
    EXPECT_EQ(clau193.mid(17, 2).trimmed(), "1");
    EXPECT_EQ(clau193.mid(19, 1), "2");
    EXPECT_EQ(clau193.mid(20, 4), "2016");

    // One payee in declarations 0 and 1: the keys differ at position 7 only.
    const QString clau0 = ed2017::ClauPerceptor180(1, "AN", 0, "12345678Z", 1, 2017, "9872023VH5797S0001WX");
    // Counting the differences as well as locating them matters: the check inside the loop would
    // pass without ever running if both keys came out equal.
    int diferents = 0;
    for (int i = 0; i < clau0.size(); ++i)
        if (clau0[i] != clau180[i]) {
            ++diferents;
            EXPECT_EQ(i + 1, 7);
        }
    EXPECT_EQ(diferents, 1);

    // The current importers read the same fields from the key in their own layout.
    EXPECT_EQ(ed2017::ClauPerceptorEdicioActual(clau193), QStringLiteral("5   AN0 B1234567 A1 22016"));
    EXPECT_EQ(ed2017::ClauPerceptorEdicioActual(QString()), QString());
}

// Helpers for seeding rows through the connection of the engine under test and reading amounts
// back as text.
class Informatives2017Test : public Empresa2017Test {
protected:
    // Each column name doubles as its bind placeholder, so Empresa(6180) runs INSERT INTO TXEMP
    // (E_NUMERO,E_NOMBRE) VALUES (:E_NUMERO,:E_NOMBRE). A column may therefore appear only once in
    // the list. Values are bound, but table and column names go into the SQL as they are.
    void Insereix(const QString& parTaula, const tCamps& parCamps)
    {
        QStringList camps, valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            valors << u':' + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + camps.join(u',') + ") VALUES (" + valors.join(u',') + u')',
                           params);
    }
    void Declaracio(const QString& parModel, int parEmpresa, int parNumDec)
    {
        Insereix("TX" + parModel, {{"D_EMPRESA", parEmpresa}, {"D_PERIODO", "AN"}, {"D_NUM_DEC", parNumDec}});
    }
    void Empresa(int parNumero)
    {
        Insereix("TXEMP", {{"E_NUMERO", parNumero}, {"E_NOMBRE", QStringLiteral("EMPRESA %1").arg(parNumero)}});
    }
    // Only the first column of the first row is read, so the query must pin down a single row. A
    // missing row gives "none" and a null amount "null", which keeps both distinct from zero.
    // Other values pass through Money, so they compare equal to Money(n).toString() whatever type
    // the engine returns.
    QString Valor(const QString& parSql, const tM72Opcions& parParams)
    {
        auto q = Connexio().Open(parSql, parParams);
        return q->Next() ? (q->Value(0).isNull() ? QStringLiteral("null") : Money::fromVariant(q->Value(0)).toString())
                         : QStringLiteral("none");
    }
    static QVariant M(qint64 parEuros) { return Money(parEuros).toVariant(); }
};

// The ledger's sums go into the payee of declaration 1 named by its 2017 key; declaration 0's row
// of the same payee keeps its amounts.
TEST_P(Informatives2017Test, Model180PerceptionsGoIntoDeclarationOneByThe2017Key)
{
    // The seeded payees carry a base of 7 and the ledger rows 1000, so each amount read later
    // tells whether that row was rewritten.
    const int e = 6180;
    Empresa(e);
    for (const int numDec : {0, 1}) {
        Declaracio("180", e, numDec);
        for (const char* nif : {"11111111H", "22222222J"})
            Insereix("TX180A", {{"R_EMPRESA", e}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", numDec},
                                {"R_NIF_DEC", QLatin1String(nif)}, {"R_MODALID", 1}, {"R_EJER_DEV", 0},
                                {"R_REF_CAT", "REF1"}, {"R_NOMBRE", "LLOGATER"}, {"R_IMP_BASE", M(7)},
                                {"R_TPC_RET", M(19)}, {"R_IMP_RET", M(1)}});
    }
    for (const char* nif : {"11111111H", "22222222J"})
        Insereix("TXPER", {{"P_MODELO", 180}, {"P_EMPRESA", e}, {"P_NIF_PER", QLatin1String(nif)}, {"P_LINEA", 1},
                           {"P_FECHA", QDate(2017, 3, 1)}, {"P_REF_CAT", "REF1"}, {"P_MODALID", 1}, {"P_EJER_DEV", 0},
                           {"P_BASE_RET", M(1000)}, {"P_IMP_RET", M(190)}, {"P_POR_RET", M(19)}});
    const ed2017::tTX72ProcessosImportacio180 importador;
    // The key has to match the seeded rows in every field, including the year 0 and the reference,
    // and names only the first of the two payees.
    const QString clau = ed2017::ClauPerceptor180(e, "AN", 1, "11111111H", 1, 0, "REF1");
    // The number handed is not what is written: the flag makes it declaration 1.
    ASSERT_TRUE(importador.ImportaPercepcions(*context, e, peAnual, true, 7, clau));
    const auto base = [&](int parNumDec, const char* parNif) {
        return Valor("SELECT R_IMP_BASE FROM TX180A WHERE R_EMPRESA=:e AND R_NUM_DEC=:n AND R_NIF_DEC=:f",
                     DbParams({{"e", e}, {"n", parNumDec}, {"f", QLatin1String(parNif)}}));
    };
    EXPECT_EQ(base(1, "11111111H"), Money(1000).toString());
    EXPECT_EQ(base(1, "22222222J"), Money(7).toString()) << "another payee than the key's";
    EXPECT_EQ(base(0, "11111111H"), Money(7).toString());
    // The header total covers both payees of declaration 1: 1000 from the imported one plus the
    // untouched 7 of the other.
    EXPECT_EQ(Valor("SELECT D_002 FROM TX180 WHERE D_EMPRESA=:e AND D_NUM_DEC=1", DbParams({{"e", e}})),
              Money(1007).toString());

    // All payees, without the flag: declaration 0 only.
    ASSERT_TRUE(importador.ImportaPercepcions(*context, e, peAnual, false, 1, QString()));
    EXPECT_EQ(base(0, "11111111H"), Money(1000).toString());
    EXPECT_EQ(base(0, "22222222J"), Money(1000).toString());
    EXPECT_EQ(base(1, "22222222J"), Money(7).toString());
}

TEST_P(Informatives2017Test, Model193PerceptionsGoIntoDeclarationOneByThe2017Key)
{
    const int e = 6193;
    Empresa(e);
    for (const int numDec : {0, 1}) {
        Declaracio("193", e, numDec);
        Insereix("TX193A", {{"R_EMPRESA", e}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", numDec}, {"R_NIF_DEC", "11111111H"},
                            {"R_NOMBRE", "INVERSOR"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1}, {"R_MODALID", 1},
                            {"R_EJER_DEV", 0}, {"R_IMP_PER", M(3)}, {"R_IMP_BASE", M(3)}, {"R_IMP_RET", M(1)}});
    }
    // The perception (1000) and the base (900) differ on purpose, so a mix-up of the two columns
    // would show in R_IMP_PER. The withholding agrees with them: 19% of 900 is 171.
    Insereix("TXPER", {{"P_MODELO", 193}, {"P_EMPRESA", e}, {"P_NIF_PER", "11111111H"}, {"P_LINEA", 1},
                       {"P_CLAVE", "A"}, {"P_SUBCLAVE", 1}, {"P_MODALID", 1}, {"P_EJER_DEV", 0},
                       {"P_IMP_PER", M(1000)}, {"P_BASE_RET", M(900)}, {"P_IMP_RET", M(171)}, {"P_POR_RET", M(19)}});
    const ed2017::tTX72ProcessosImportacio193 importador;
    // The number handed, 3, belongs to no seeded declaration; the row can change only if the flag
    // decides on declaration 1.
    ASSERT_TRUE(importador.ImportaPercepcions(*context, e, peAnual, true, 3,
                                              ed2017::ClauPerceptor193(e, "AN", 1, "11111111H", "A", 1, 1, 0)));
    const auto percepcio = [&](int parNumDec) {
        return Valor("SELECT R_IMP_PER FROM TX193A WHERE R_EMPRESA=:e AND R_NUM_DEC=:n", DbParams({{"e", e}, {"n", parNumDec}}));
    };
    EXPECT_EQ(percepcio(1), Money(1000).toString());
    EXPECT_EQ(percepcio(0), Money(3).toString());
}

// "C" is declaration 1, anything else 0; a return that does not exist has neither rents nor members.
TEST_P(Informatives2017Test, Model184DraftReportsDeclarationZeroOrOneAndFalseWithoutIt)
{
    const int e = 6184;
    Empresa(e);
    Declaracio("184", e, 0);
    // The two declarations are seeded crosswise: 0 has a row only in TX184A and 1 only in TX184B.
    // Reading the wrong declaration would swap both flags instead of passing unnoticed.
    Insereix("TX184A", {{"R_EMPRESA", e}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_CLVSCA", "A"}, {"R_ORDEN", 1}, {"R_NIF", "11111111H"}});
    Declaracio("184", e, 1);
    Insereix("TX184B", {{"R_EMPRESA", e}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 1}, {"R_CLVSCA", "A"}, {"R_ORDEN", 1}, {"R_NIF", "11111111H"}});
    struct Cas {
        int empresa;
        const char* declaracions;
        int numero;
        bool rendes, membres;
    };
    // Company e + 1 has no rows at all, neither company nor return. The declaration number must
    // still come out of the options alone, while both existence flags are false.
    for (const Cas c : {Cas{e, "C", 1, false, true}, Cas{e, "N", 0, true, false}, Cas{e, "", 0, true, false},
                        Cas{e + 1, "C", 1, false, false}, Cas{e + 1, "N", 0, false, false}}) {
        // Names the failing case in the output, for example "6184C", since all cases share the
        // same expectations.
        SCOPED_TRACE(std::to_string(c.empresa) + c.declaracions);
        tM72Opcions opcions = DbParams({{"NumeroEmpresa", c.empresa}, {"Periodo", "AN"}, {"Declaraciones", c.declaracions},
                                        {"Fecha", QDate(2018, 1, 30)}});
        EXPECT_EQ(ed2017::NumeroDeclaracioEsborrany184(opcions), c.numero);
        const auto [rendes, membres] = ed2017::HiHaRendesIMembres184(Connexio(), opcions);
        EXPECT_EQ(rendes, c.rendes);
        EXPECT_EQ(membres, c.membres);
    }
}

// The other cases build the importers directly or call the free functions, so they do not depend
// on whether this registration has run. It runs for each engine, so installing twice in one
// process must be harmless.
TEST_P(Informatives2017Test, TheInstallReplacesTheCurrentImportersAndDraft)
{
    ed2017::InstallaImportadors180i1932017();
    ed2017::InstallaEsborrany1842017();
    // The created object is a temporary that lives until the end of the full expression, so the
    // raw pointer from get() may be inspected here but not kept. The global classes share these
    // names, so the ed2017 qualifier is what makes the cast prove the replacement.
    EXPECT_NE(dynamic_cast<ed2017::tTX72ProcessosImportacio180*>(CreaImportadorModel("180").get()), nullptr);
    EXPECT_NE(dynamic_cast<ed2017::tTX72ProcessosImportacio193*>(CreaImportadorModel("193").get()), nullptr);
    EXPECT_NE(dynamic_cast<ed2017::tTXB184F*>(CreaEsborranyModel("184").get()), nullptr);
}

// Runs each TEST_P above once per engine. The key test is a plain TEST, as it only builds strings
// and needs no database.
INSTANTIATE_TEST_SUITE_P(Engines, Informatives2017Test, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
