// The payee rules of the annual withholding returns and the open declaration of a model, on both
// engines.

#include "EmpresaTXFixture.h"
#include "TX.Perceptors.Claus.h"

#include <gtest/gtest.h>

TEST(PerceptorsClaus, KeysSubkeysAndNatures)
{
    struct Cas {
        const char* Clau;
        const char* Subclau;
        bool Valida;
    };
    const Cas subclaus190[] = {{"L", "1", true}, {"L", "28", true}, {"L", "29", false}, {"L", "0", false},
                               {"B", "", false}, {"B", "3", true},  {"A", "", true},    {"J", "99", true},
                               {"E", "4", true}, {"E", "5", false}, {" K ", "3", true}};
    for (const Cas& c : subclaus190)
        EXPECT_EQ(ValidaSubclau190(c.Clau, c.Subclau), c.Valida) << c.Clau << "/" << c.Subclau;
    const Cas naturaleses193[] = {{"C", "1", true}, {"C", "12", true}, {"C", "13", false}, {"A", "8", true},
                                  {"A", "9", false}, {"D", "0", false}, {"X", "50", true}};
    for (const Cas& c : naturaleses193)
        EXPECT_EQ(ValidaNaturalesa193(c.Clau, c.Subclau), c.Valida) << c.Clau << "/" << c.Subclau;

    EXPECT_TRUE(EsClau190Valida("AB")) << "ordinal text order";
    EXPECT_FALSE(EsClau190Valida("a"));
    EXPECT_FALSE(EsClau190Valida("M"));
    EXPECT_FALSE(EsClau190Valida(""));
    EXPECT_TRUE(Clau190AmbSubclau("")) << "an empty key takes a subkey";
    EXPECT_FALSE(Clau190AmbSubclau("A"));
    EXPECT_TRUE(Clau190AmbSubclau("L"));
    EXPECT_FALSE(Clau193AmbExerciciMeritacio("C")) << "C: no accrual year";
    EXPECT_TRUE(Clau193AmbExerciciMeritacio(""));
    EXPECT_TRUE(Clau193AmbExerciciMeritacio("D"));
    EXPECT_TRUE(EsClau193Valida("D"));
    EXPECT_FALSE(EsClau193Valida("E"));
    EXPECT_TRUE(Clau190AmbDadesPerceptor("C", ""));
    EXPECT_TRUE(Clau190AmbDadesPerceptor("B", "03"));
    EXPECT_FALSE(Clau190AmbDadesPerceptor("B", "2"));
    EXPECT_FALSE(Clau190AmbDadesPerceptor("E", "1"));
    EXPECT_TRUE(Clau190AmbDadesPerceptorAmpliades("E", "1"));
    EXPECT_FALSE(Clau190AmbDadesPerceptorAmpliades("E", "3"));
    EXPECT_TRUE(ValidaComputFill190(" 2 "));
    EXPECT_FALSE(ValidaComputFill190("3"));
    EXPECT_EQ(DonaBaseTextosModalitat("190"), 10583);
    EXPECT_EQ(DonaBaseTextosModalitat("193"), 10556);
    EXPECT_EQ(DonaBaseTextosModalitat("180"), 10545);
    EXPECT_EQ(DescripcioModalitat("190", 0), QString());
}

class PerceptorsClausTest : public EmpresaTXTest {};

TEST_P(PerceptorsClausTest, AccrualYearsAgainstTheExercise)
{
    for (const char* acceptat : {"", "0", "1900", "2100", "2017"}) {
        QString any = QLatin1String(acceptat);
        EXPECT_TRUE(ValidaExerciciMeritacio(any)) << acceptat;
        EXPECT_EQ(any, QLatin1String(acceptat)) << "left as typed";
    }
    for (const char* refusat : {"1899", "2101", "abc"}) {
        QString any = QLatin1String(refusat);
        EXPECT_FALSE(ValidaExerciciMeritacio(any)) << refusat;
        EXPECT_EQ(any, QLatin1String(refusat));
    }
    QString actual = QStringLiteral("2018");
    EXPECT_TRUE(ValidaExerciciMeritacio(actual));
    EXPECT_EQ(actual, QString()) << "the current exercise is blanked";
    EXPECT_TRUE(EsMeritacioArrossegable(0));
    EXPECT_TRUE(EsMeritacioArrossegable(2017));
    EXPECT_FALSE(EsMeritacioArrossegable(2016));
}

TEST_P(PerceptorsClausTest, TheOpenDeclarationIsTheLowestNotPresented)
{
    CreaEmpresa(5101);
    CreaEmpresa(5102);
    const auto capcalera = [this](const char* parModel, int parEmpresa, int parNumDec, const QVariant& parData) {
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX%1 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA) VALUES "
                                          "(:E,'AN',:N,:F)")
                               .arg(QLatin1String(parModel)),
                           DbParams({{"E", parEmpresa}, {"N", parNumDec}, {"F", parData}}));
    };
    EXPECT_EQ(DonaNumeroDeclaracioOberta("190", 5101), -1) << "none exists";
    capcalera("190", 5101, 0, QDate(2019, 1, 20));
    capcalera("190", 5101, 1, QVariant(QMetaType(QMetaType::QDate)));
    capcalera("190", 5101, 2, QVariant(QMetaType(QMetaType::QDate)));
    EXPECT_EQ(DonaNumeroDeclaracioOberta("190", 5101), 1);
    capcalera("193", 5102, 0, QDate(2019, 1, 20));
    capcalera("193", 5102, 1, QDate(2019, 2, 20));
    EXPECT_EQ(DonaNumeroDeclaracioOberta("193", 5102), -1) << "every one presented";
    capcalera("180", 5102, 0, QDate(1899, 12, 30));
    EXPECT_EQ(DonaNumeroDeclaracioOberta("180", 5102), 0) << "the empty date counts as not presented";
}

INSTANTIATE_TEST_SUITE_P(Motors, PerceptorsClausTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
