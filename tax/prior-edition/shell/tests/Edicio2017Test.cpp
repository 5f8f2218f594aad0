// The 2017 edition's values and the kinds of later declaration its reports print, beside the
// current edition's.

#include "Edicio2017.h"
#include "M72.GLOB.h"
#include "TX.Llistats.Empreses.h"
#include "TX.Llistats.Empreses2017.h"
#include "TX.Perceptors.Claus.h"

#include <gtest/gtest.h>

namespace {

TEST(TipusDeclaracio2017, EachModelAdmitsOneKindAndTheCurrentEditionKeepsBoth)
{
    struct Cas {
        const char* Model;
        const char* Edicio2017;
        const char* Actual;
    };
    const Cas casos[] = {{"180", "S", "CS"}, {"184", "S", "CS"}, {"190", "S", "CS"}, {"193", "S", "CS"},
                         {"347", "S", "CS"}, {"349", "S", "CS"}, {"340", "S", "S"},   {"390", "S", "S"},
                         {"303", "C", "C"},  {"111", "C", "C"},  {" 190 ", "S", "CS"}, {"", "C", "C"},
                         {"abc", "C", "C"}};
    for (const Cas& c : casos) {
        EXPECT_EQ(ed2017::TipusDeclaracioModel(QString::fromLatin1(c.Model)), QLatin1String(c.Edicio2017)) << c.Model;
        EXPECT_EQ(TipusDeclaracioModel(QString::fromLatin1(c.Model)), QLatin1String(c.Actual)) << c.Model;
    }
}

// The edition registered before the start-up gives the global object its values in place of the
// build's, and its report variant; the current edition's values are the build's.
TEST(Edicio2017, ItsValuesReplaceTheCurrentEditionsInTheGlobalObject)
{
    tM72GLOB glob{QStringList{}};
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    PosaVersioProgramaTX(glob, QStringLiteral("2018"));
    EXPECT_EQ(glob.RevisioProgramaAny(), "2018");
    EXPECT_FALSE(glob.EsProgramaHistoric);
    EXPECT_EQ(glob.VerDat(), "17.B18B");
    EXPECT_EQ(glob.ExerciciHistoricCorrecte(), 0);
    EXPECT_EQ(OnTipusDeclaracioModel(QStringLiteral("190")), "CS");

    RegistraEdicioProgramaTX(ed2017::DonaEdicioPrograma2017);
    PosaVersioProgramaTX(glob, QStringLiteral("2018"));
    RegistraEdicioProgramaTX(nullptr);
    EXPECT_EQ(glob.DataCompilacioPrograma, "03/01/19");
    EXPECT_EQ(glob.RevisioProgramaAny(), "2017");
    EXPECT_TRUE(glob.EsProgramaHistoric);
    EXPECT_EQ(glob.VerDat(), "17.B177");
    EXPECT_EQ(glob.ExerciciHistoricCorrecte(), 2017);
    // The tax years it serves: 2017 only, and no exercise given.
    for (const auto& [any, serveix] : {std::pair{2017, true}, {0, true}, {2016, false}, {2018, false}})
        EXPECT_EQ(glob.ProgramaPotGestionarExercici(any), serveix) << any;
    EXPECT_EQ(OnTipusDeclaracioModel(QStringLiteral("190")), "S");
    EXPECT_EQ(OnTipusDeclaracioModel(QStringLiteral("303")), "C");
    // Key L's subkeys of 2017 end at 25.
    EXPECT_TRUE(OnValidaSubclau190(QStringLiteral("L"), QStringLiteral("25")));
    EXPECT_FALSE(OnValidaSubclau190(QStringLiteral("L"), QStringLiteral("26")));
    OnTipusDeclaracioModel = TipusDeclaracioModel;
    OnValidaSubclau190 = ::ValidaSubclau190;
}

}  // namespace
