// The payees ledger's lookups on both engines: the payee to move to and a payee's key in the return.

#include "ImportFixture.h"
#include "TX.Percepcions_B.h"

#include <gtest/gtest.h>

class PercepcionsTest : public ImportacioTest {
protected:
    void Linia(int parModel, int parEmpresa, const QString& parNif, int parLinia = 1)
    {
        Fila(Connexio(), QStringLiteral("TXPER"),
             {{"P_MODELO", parModel}, {"P_EMPRESA", parEmpresa}, {"P_NIF_PER", parNif}, {"P_LINEA", parLinia},
              {"P_FECHA", QDate(2018, 5, 1)}});
    }
};

TEST_P(PercepcionsTest, MovingBetweenPayeesOfAModelAndCompany)
{
    Empresa(Connexio(), 5801);
    Empresa(Connexio(), 5802);
    Linia(190, 5801, "B2");
    Linia(190, 5801, "B2", 2);
    Linia(190, 5801, "A'1");
    Linia(190, 5801, "C3");
    Linia(180, 5801, "A0");
    Linia(190, 5802, "A0");
    EXPECT_EQ(CercaPerceptor(mpBuscar, 190, 5801, "  "), QStringLiteral("A'1")) << "a blank NIF: the first payee";
    EXPECT_EQ(CercaPerceptor(mpBuscar, 190, 5801, "A'1"), QStringLiteral("A'1")) << "a quote is a value";
    EXPECT_EQ(CercaPerceptor(mpBuscar, 190, 5801, "X' OR '1'"), QString());
    EXPECT_EQ(CercaPerceptor(mpBuscar, 190, 5801, "A\\'1"), QString()) << "a backslash is a value too";
    EXPECT_EQ(CercaPerceptor(mpSeguent, 190, 5801, "A'1"), QStringLiteral("B2"));
    EXPECT_EQ(CercaPerceptor(mpAnterior, 190, 5801, "C3"), QStringLiteral("B2"));
    EXPECT_EQ(CercaPerceptor(mpSeguent, 190, 5801, "C3"), QString()) << "next from the last finds nothing";
    EXPECT_EQ(CercaPerceptor(mpUltim, 190, 5801, ""), QStringLiteral("C3"));
    EXPECT_EQ(CercaPerceptor(mpPrimer, 180, 5801, ""), QStringLiteral("A0"));
}

TEST_P(PercepcionsTest, APayeesKeyIsTheLowestDeclarationsFirstEntry)
{
    Empresa(Connexio(), 5803);
    Declaracio(Connexio(), "190", 5803, "AN", 0);
    Declaracio(Connexio(), "190", 5803, "AN", 1);
    Declaracio(Connexio(), "193", 5803, "AN", 0);
    const auto entrada = [this](const char* parTaula, int parNumDec, const char* parNif, const char* parClau, int parSubclau) {
        QList<std::pair<QString, QVariant>> camps{
            {"R_EMPRESA", 5803}, {"R_PERIODO", QStringLiteral("AN")}, {"R_NUM_DEC", parNumDec},
            {"R_NIF_DEC", QLatin1String(parNif)}, {"R_CLAVE", QLatin1String(parClau)}, {"R_SUBCLAVE", parSubclau},
            {"R_EJER_DEV", 0}};
        if (QLatin1String(parTaula) == QLatin1String("TX193A"))
            camps.append({"R_MODALID", 1});
        Fila(Connexio(), QLatin1String(parTaula), camps);
    };
    entrada("TX190A", 1, "N1", "B", 2);
    entrada("TX190A", 0, "N1", "G", 3);
    entrada("TX190A", 0, "N2", "A", 0);
    entrada("TX193A", 0, "N1", "C", 12);
    QString clau, subclau;
    EXPECT_TRUE(ObtindreClauiSubclauPerceptors(190, 5803, "N1", clau, subclau));
    EXPECT_EQ(clau + u'/' + subclau, QStringLiteral("G/3"));
    EXPECT_TRUE(ObtindreClauiSubclauPerceptors(190, 5803, "N2", clau, subclau));
    EXPECT_EQ(clau + u'/' + subclau, QStringLiteral("A/")) << "subkey 0 comes back blank";
    EXPECT_TRUE(ObtindreClauiSubclauPerceptors(193, 5803, "N1", clau, subclau));
    EXPECT_EQ(clau + u'/' + subclau, QStringLiteral("C/12"));
    EXPECT_FALSE(ObtindreClauiSubclauPerceptors(190, 5803, "N9", clau, subclau));
    EXPECT_EQ(clau + subclau, QString());
    EXPECT_FALSE(ObtindreClauiSubclauPerceptors(180, 5803, "N1", clau, subclau)) << "180 has no keys";
}

INSTANTIATE_TEST_SUITE_P(Motors, PercepcionsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
