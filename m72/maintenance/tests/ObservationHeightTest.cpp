/*
 * Checks, on each engine of TAXORA_ENGINES, that a height is stored by window class and user and
 * is adjusted when read to the client area given. The steps share one database and depend on their
 * order.
 */
#include "../../database/tests/ContextFixture.h"
#include "ObservationHeight.h"

#include <gtest/gtest.h>

namespace {

class AlcadaObservacionsDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        if (!context->ConnexioComu().Connected())
            ASSERT_TRUE(context->ObraBDComu());
    }
};

TEST_P(AlcadaObservacionsDb, RememberedPerUserAndClassRaisedToTheMinimum)
{
    const QString classe = QStringLiteral("TM72ProvaF");
    // The class name goes into the identifier in capitals.
    EXPECT_EQ(IdentificadorAlcadaObservacions(classe), "IDMOBS_TM72PROVAF");
    EXPECT_EQ(LlegeixAlcadaObservacions(classe, "ANA", 1000, 6, context.get()), 200) << "nothing remembered";
    GravaAlcadaObservacions(classe, "ANA", 120, context.get());
    EXPECT_EQ(LlegeixAlcadaObservacions(classe, "ANA", 1000, 6, context.get()), 120);
    EXPECT_EQ(LlegeixAlcadaObservacions(classe, "PEP", 1000, 6, context.get()), 200) << "another user's";
    EXPECT_EQ(LlegeixAlcadaObservacions("TM72AltraF", "ANA", 1000, 6, context.get()), 200) << "another window's";
    // A client area that cannot hold it beside the main part and the splitter.
    EXPECT_EQ(LlegeixAlcadaObservacions(classe, "ANA", 120 + 261 + 5, 6, context.get()), 50);
    // 120 + 261 + 6 = 387 is the smallest area that holds the stored 120; one less gave 50 above,
    // and that read left the stored height as it was.
    EXPECT_EQ(LlegeixAlcadaObservacions(classe, "ANA", 120 + 261 + 6, 6, context.get()), 120);
    GravaAlcadaObservacions(classe, "ANA", 30, context.get());
    EXPECT_EQ(LlegeixAlcadaObservacions(classe, "ANA", 1000, 6, context.get()), 50);
}

INSTANTIATE_TEST_SUITE_P(Engines, AlcadaObservacionsDb, TAXORA_ENGINES);

}  // namespace
