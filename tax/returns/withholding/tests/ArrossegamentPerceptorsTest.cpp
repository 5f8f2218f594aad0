// Carrying last year's payees into the current exercise's first annual return, on both engines.

#include "ImportFixture.h"
#include "TX.Perceptors.Arrossega.h"

#include <gtest/gtest.h>

// Extends the import fixture with a writer of TX190A entries and a reader that flattens a table to
// one string, so that a test can compare everything a company holds in a single expectation.
class ArrossegamentPerceptorsTest : public ImportacioTest {
protected:
    // Writes one annual entry of model 190. The connection decides the exercise it belongs to,
    // parAny goes to R_EJER_DEV with 0 for no accrual year of its own, and the amount travels as
    // text so that no floating point value is involved.
    void Entrada190(DbConnection& parConnexio, int parEmpresa, int parNumDec, const char* parNif, const char* parClau,
                    int parSubclau, int parAny, const char* parNom, const char* parImport = "0")
    {
        Fila(parConnexio, QStringLiteral("TX190A"),
             {{"R_EMPRESA", parEmpresa},
              {"R_PERIODO", QStringLiteral("AN")},
              {"R_NUM_DEC", parNumDec},
              {"R_NIF_DEC", QLatin1String(parNif)},
              {"R_CLAVE", QLatin1String(parClau)},
              {"R_SUBCLAVE", parSubclau},
              {"R_EJER_DEV", parAny},
              {"R_NOMBRE", QLatin1String(parNom)},
              {"R_PER_DIN", Money::fromString(QString::fromLatin1(parImport)).toVariant()}});
    }
    // R_NUM_DEC is put in front of the requested columns and the same list does the ordering, so
    // the string does not depend on insertion order or engine. The filter is on the company alone:
    // an entry written under an unexpected return number shows up too.
    std::string Entrades(const char* parTaula, int parEmpresa, const QString& parCamps)
    {
        return Files(QStringLiteral("SELECT R_NUM_DEC,%1 FROM %2 WHERE R_EMPRESA=:E ORDER BY R_NUM_DEC,%1")
                         .arg(parCamps, QLatin1String(parTaula)),
                     DbParams({{"E", parEmpresa}}))
            .join(u';')
            .toStdString();
    }
};

TEST_P(ArrossegamentPerceptorsTest, Model190KeysAccrualYearsAndARerun)
{
    DbConnection& anterior = ObreAnyAnterior();
    Empresa(anterior, 5701);
    Empresa(Connexio(), 5701);
    Declaracio(anterior, "190", 5701, "AN", 0);
    Declaracio(anterior, "190", 5701, "AN", 1);
    // This payee is only in return 0 and is missing from the expected string: the entries carried
    // are those of return 1, the last one of the previous exercise.
    Entrada190(anterior, 5701, 0, "N9", "A", 0, 0, "SOLO EN LA PRIMERA");
    // Subkey 5 under key A has to meet the current A/0 entry instead of creating another. The name
    // is carried over, the 900 is not: the amount ends at 0.
    Entrada190(anterior, 5701, 1, "N1", "A", 5, 0, "NUEVO NOMBRE", "900");
    // B/4 arrives as B/3, while N3's entry, already B/3 last year, is not carried, and neither is
    // G/4. An accrual year of 2016 also leaves N5 out.
    Entrada190(anterior, 5701, 1, "N2", "B", 4, 0, "B CUATRO");
    Entrada190(anterior, 5701, 1, "N3", "B", 3, 0, "B TRES");
    Entrada190(anterior, 5701, 1, "N4", "G", 4, 0, "G CUATRO");
    Entrada190(anterior, 5701, 1, "N5", "C", 0, 2016, "DOS EJERCICIOS ATRAS");
    // Both N6 entries collapse into one with accrual year 0, and the name that remains is the one
    // of the 2017 row.
    Entrada190(anterior, 5701, 1, "N6", "C", 0, 0, "N6 DEL EJERCICIO");
    Entrada190(anterior, 5701, 1, "N6", "C", 0, 2017, "N6 ATRASO");
    Declaracio(Connexio(), "190", 5701, "AN", 0);
    Entrada190(Connexio(), 5701, 0, "N1", "A", 0, 0, "NOMBRE VIEJO", "500");
    // Differs from the row above in the accrual year alone. It must come out with its name and its
    // 77 intact, which shows that the year is part of the match.
    Entrada190(Connexio(), 5701, 0, "N1", "A", 0, 2017, "OTRO EJERCICIO", "77");

    tResultatArrossegament r = ImportaPerceptors190(5701, *context);
    ASSERT_TRUE(r.Correcte) << r.Error.toStdString();
    EXPECT_EQ(r.Actualitzacions, 1);
    EXPECT_EQ(r.Insercions, 2) << "B/4 as B/3, the two N6 entries as one";
    const std::string esperat = "0|N1|A|0|0|NUEVO NOMBRE|0;0|N1|A|0|2017|OTRO EJERCICIO|77;0|N2|B|3|0|B CUATRO|0;"
                                "0|N6|C|0|0|N6 ATRASO|0";
    EXPECT_EQ(Entrades("TX190A", 5701, "R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PER_DIN"), esperat);
    EXPECT_EQ(Files("SELECT D_USUARIO FROM TX190 WHERE D_EMPRESA=5701"), QStringList{"PROVES"});

    // A planted amount makes the rerun's zeroing visible. The three updates are N1 with year 0 and
    // the two entries inserted by the first run; N1 with 2017 is still not touched.
    Connexio().ExecSQL("UPDATE TX190A SET R_PER_DIN=333 WHERE R_EMPRESA=5701 AND R_NIF_DEC='N2'");
    r = ImportaPerceptors190(5701, *context);
    EXPECT_EQ(r.Insercions, 0);
    EXPECT_EQ(r.Actualitzacions, 3) << "a rerun updates and zeroes the amounts";
    EXPECT_EQ(Entrades("TX190A", 5701, "R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PER_DIN"), esperat);
}

TEST_P(ArrossegamentPerceptorsTest, InsertsInBatchesOf100UnderDeclarationZero)
{
    DbConnection& anterior = ObreAnyAnterior();
    Empresa(anterior, 5702);
    Empresa(Connexio(), 5702);
    Declaracio(anterior, "180", 5702, "AN", 0);
    // Each NIF is the index padded to nine digits, so 7 gives 000000007 with REF7. All 250 entries
    // are distinct and none can merge with another, which keeps the batch sizes predictable.
    for (int i = 0; i < 250; ++i)
        Fila(anterior, QStringLiteral("TX180A"),
             {{"R_EMPRESA", 5702},
              {"R_PERIODO", QStringLiteral("AN")},
              {"R_NUM_DEC", 0},
              {"R_NIF_DEC", QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0'))},
              {"R_REF_CAT", QStringLiteral("REF%1").arg(i)},
              {"R_MODALID", 1},
              {"R_EJER_DEV", 0},
              {"R_NOMBRE", QStringLiteral("ARRENDADOR %1").arg(i)},
              {"R_IMP_BASE", Money(1000).toVariant()}});
    // The sign tells the kind of batch: 100 inserted rows are noted as 100 and 100 updated ones as
    // -100. One comparison thus covers sizes, order and the absence of updates.
    QList<int> lots;
    const tResultatArrossegament r = ImportaPerceptors(
        "180", 5702, *context, [&lots](bool parInsercio, int parFiles) { lots << (parInsercio ? parFiles : -parFiles); });
    ASSERT_TRUE(r.Correcte) << r.Error.toStdString();
    EXPECT_EQ(lots, (QList<int>{100, 100, 50}));
    // Reads as count, sum and lowest return number. The sum is 0 although every source entry had a
    // base of 1000.
    EXPECT_EQ(Files("SELECT COUNT(*),SUM(R_IMP_BASE),MIN(R_NUM_DEC) FROM TX180A WHERE R_EMPRESA=5702"),
              QStringList{"250|0|0"});
}

TEST_P(ArrossegamentPerceptorsTest, AFailureRollsEverythingBackAndGivesTheEnginesMessage)
{
    DbConnection& anterior = ObreAnyAnterior();
    Empresa(anterior, 5703);
    Declaracio(anterior, "193", 5703, "AN", 0);
    Fila(anterior, QStringLiteral("TX193A"),
         {{"R_EMPRESA", 5703}, {"R_PERIODO", QStringLiteral("AN")}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", QStringLiteral("Q1")},
          {"R_CLAVE", QStringLiteral("A")}, {"R_SUBCLAVE", 1}, {"R_MODALID", 1}, {"R_EJER_DEV", 0}});
    // The company does not exist in the current exercise: its return cannot be written.
    const tResultatArrossegament r = ImportaPerceptors193(5703, *context);
    EXPECT_FALSE(r.Correcte);
    EXPECT_FALSE(r.Error.isEmpty());
    // Both the entries and the return's own row are counted, because a header left behind would
    // also be a partial import.
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX193A WHERE R_EMPRESA=5703"), QStringList{"0"});
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX193 WHERE D_EMPRESA=5703"), QStringList{"0"});
}

TEST_P(ArrossegamentPerceptorsTest, NothingWithoutThePreviousExercise)
{
    // Guards the premise: this test never calls ObreAnyAnterior, and with an open previous
    // exercise the zero counts below would prove nothing about its absence. Having no source is an
    // empty success, not an error.
    ASSERT_FALSE(context->ConnexioEmpresaAnterior().Connected());
    const tResultatArrossegament r = ImportaPerceptors190(5701, *context);
    EXPECT_TRUE(r.Correcte);
    EXPECT_EQ(r.Insercions + r.Actualitzacions, 0);
}

// Runs each test above once per engine, with NomEngine supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Motors, ArrossegamentPerceptorsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
