#include "TX.Defs.Paisos.h"

#include "PaisosEsperats.h"

#include <gtest/gtest.h>

namespace {

bool NomesDigitsSenseZerosDavant(QStringView parText)
{
    if (parText.isEmpty() || (parText.size() > 1 && parText[0] == u'0'))
        return false;
    for (QChar c : parText)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

TEST(TaulaPaisosTest, RowsKeepTheirStoredForm)
{
    ASSERT_EQ(TaulaPaisos.size(), 256u);
    int ambPrefix = 0;
    for (std::size_t i = 0; i < TaulaPaisos.size(); ++i) {
        const tTXPais& pais = TaulaPaisos[i];
        SCOPED_TRACE(pais.Nom.toString().toStdString());
        EXPECT_EQ(pais.CodiPropi.size(), 3);
        EXPECT_EQ(pais.Nom.size(), 20);
        EXPECT_EQ(pais.ISO.size(), 2);
        EXPECT_TRUE(pais.PrefixIVA.isEmpty() || pais.PrefixIVA.size() == 2);
        EXPECT_TRUE(NomesDigitsSenseZerosDavant(pais.Numero));
        EXPECT_EQ(pais.CodiPropi.trimmed().isEmpty(), i < 12);
        if (i > 12) {
            EXPECT_LT(TaulaPaisos[i - 1].CodiPropi.trimmed().compare(pais.CodiPropi.trimmed()), 0);
        }
        if (!pais.PrefixIVA.isEmpty()) {
            ++ambPrefix;
            EXPECT_EQ(pais.PrefixIVA, pais.ISO == u"GR" ? u"EL" : pais.ISO);
        }
    }
    EXPECT_EQ(ambPrefix, 28);
}

// Every row against the published list, padded as the table stores it.
TEST(TaulaPaisosTest, EveryRowAsListed)
{
    ASSERT_EQ(std::size(PaisosEsperats), TaulaPaisos.size());
    for (std::size_t i = 0; i < TaulaPaisos.size(); ++i) {
        const PaisEsperat& esperat = PaisosEsperats[i];
        const tTXPais& pais = TaulaPaisos[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + esperat.Nom);
        EXPECT_EQ(pais.CodiPropi, QString::fromUtf8(esperat.Codi).leftJustified(3));
        EXPECT_EQ(pais.Nom, QString::fromUtf8(esperat.Nom).leftJustified(20));
        EXPECT_EQ(pais.ISO, QString::fromUtf8(esperat.ISO).leftJustified(2));
        EXPECT_EQ(pais.PrefixIVA, QString::fromUtf8(esperat.PrefixIVA));
        EXPECT_EQ(pais.Numero, QString::fromUtf8(esperat.Numero));
    }
}

TEST(PaisosLookupsTest, CodesNamesAndPrefixes)
{
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral("e")), QStringLiteral("ES "));
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral(" gb ")), QStringLiteral("GB "));
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral("USA")), QStringLiteral("US "));
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral("ADN")), QStringLiteral("   "));
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral("XYZW")), QStringLiteral("XYZ"));
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral("ñ")), QStringLiteral("Ñ  "));
    EXPECT_EQ(DonaCodiPaisISO(QString()), QStringLiteral("   "));
    EXPECT_EQ(DonaCodiPaisISO(QStringLiteral("   ")), QStringLiteral("   "));

    EXPECT_EQ(DonaNomPaisISO(QStringLiteral("fr")), QStringLiteral("FRANCIA"));
    EXPECT_EQ(DonaNomPaisISO(QStringLiteral("XB")), QStringLiteral("BANCO CENTR. EUROPEO"));
    EXPECT_EQ(DonaNomPaisISO(QStringLiteral(" qq ")), QStringLiteral("QQ"));
    // The rows without an ISO code are not found by an empty one.
    EXPECT_EQ(DonaNomPaisISO(QStringLiteral("  ")), QString());

    EXPECT_EQ(DonaPrefixIVAPais(QStringLiteral("GR")), QStringLiteral("EL"));
    EXPECT_EQ(DonaPrefixIVAPais(QStringLiteral("de")), QStringLiteral("DE"));
    EXPECT_EQ(DonaPrefixIVAPais(QStringLiteral("US")), QString());
    EXPECT_EQ(DonaPrefixIVAPais(QStringLiteral("EL")), QString());
    EXPECT_EQ(DonaPrefixIVAPais(QString()), QString());

    EXPECT_TRUE(EsPrefixIVAPaisUE(QStringLiteral("EL")));
    EXPECT_TRUE(EsPrefixIVAPaisUE(QStringLiteral(" de ")));
    EXPECT_FALSE(EsPrefixIVAPaisUE(QStringLiteral("GR")));
    EXPECT_FALSE(EsPrefixIVAPaisUE(QStringLiteral("US")));
    EXPECT_FALSE(EsPrefixIVAPaisUE(QString()));
}

} // namespace
