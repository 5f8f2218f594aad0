#include "../../../database/tests/ContextFixture.h"
#include "MdiChildLogic.h"

#include <gtest/gtest.h>

namespace {

class UserCache : public ContextFixtureP {};

class MitjaSenseTaules : public tM72FillaMDIF_B {
public:
    void ObraTaules() override {}
    void TancaTaules() override {}
};

TEST_P(UserCache, FillsFromTheCommonDatabaseInCodeOrder)
{
    ASSERT_TRUE(context->ObraBDComu());
    DbConnection& comu = context->ConnexioComu();
    comu.ExecSQL(QStringLiteral("DELETE FROM USUARIOS"));
    for (const auto& [codi, nom] : {std::pair{"PEP", "Pep Vidal"}, {"ANA", "Ana Ruiz"}})
        comu.ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER) VALUES (:C,:N,'N')"),
                     DbParams({{"C", QString::fromLatin1(codi)}, {"N", QString::fromUtf8(nom)}}));
    tM72CacheUsuaris cache;
    cache.Llista.append({QStringLiteral("VELL"), QStringLiteral("Antic")});
    MitjaSenseTaules mitja;
    mitja.CarregaCacheUsuaris(cache);
    ASSERT_EQ(cache.Llista.size(), 2);
    EXPECT_EQ(cache.Llista[0].Clau.trimmed(), QStringLiteral("ANA"));
    QString nom;
    EXPECT_TRUE(cache.BuscaUsuari(cache.Llista[1].Clau, nom));
    EXPECT_EQ(nom.trimmed(), QStringLiteral("Pep Vidal"));
    EXPECT_FALSE(cache.BuscaUsuari(QStringLiteral("VELL"), nom));
}

INSTANTIATE_TEST_SUITE_P(Engines, UserCache, TAXORA_ENGINES);

}  // namespace
