// Contexts built on several threads at once: each builds its own table list while the
// positions and names of the tax tables, fixed at start-up, are only read. Run under the
// thread sanitizer as well (README, "Commands").

#include "M72.BD.Programa.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"
#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarTX.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>

namespace {

struct ResultatFil {
    int NumTaules = 0;
    QString TaulaTXEMP;
    QString TaulaTXSIIA;
    QString Programa2;
};

TEST(ContextsEnFils, TwoContextsBuiltAtOnceSeeTheTablesOfTheStartUp)
{
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    tM72Idioma::PosaIdentitatPrograma(identitat);
    InicialitzaProgramaTX();
    ASSERT_GE(IndexTaulaTXEMP, 0);
    ASSERT_GE(IndexTaulaTXSIIA, 0);

    std::atomic<int> preparats = 0;
    std::array<ResultatFil, 2> resultats;
    auto construeix = [&](int parFil) {
        // Both start building together, so that the builds overlap.
        ++preparats;
        while (preparats < 2)
            std::this_thread::yield();
        // One of them acts as another program meanwhile, on its own thread only.
        tM72IdentitatPrograma altre = programa::Identitat();
        altre.Programa2 = QStringLiteral("NX");
        std::unique_ptr<programa::IdentitatTemporal> temporal;
        if (parFil == 1)
            temporal = std::make_unique<programa::IdentitatTemporal>(altre);
        const auto context = std::make_unique<tM72DadesDeThread>();
        ResultatFil& r = resultats[parFil];
        r.NumTaules = int(context->Taules.size());
        r.TaulaTXEMP = context->Taules.at(IndexTaulaTXEMP).Nom;
        r.TaulaTXSIIA = context->Taules.at(IndexTaulaTXSIIA).Nom;
        r.Programa2 = programa::Programa2();
    };
    std::thread primer(construeix, 0);
    std::thread segon(construeix, 1);
    primer.join();
    segon.join();

    for (const ResultatFil& r : resultats) {
        EXPECT_GT(r.NumTaules, 55);
        EXPECT_EQ(r.TaulaTXEMP, QStringLiteral("TXEMP"));
        EXPECT_EQ(r.TaulaTXSIIA, QStringLiteral("TXSIIA"));
    }
    EXPECT_EQ(resultats[0].Programa2, QStringLiteral("TX"));
    EXPECT_EQ(resultats[1].Programa2, QStringLiteral("NX"));
    // The program's own identity was never touched.
    EXPECT_EQ(programa::Programa2(), QStringLiteral("TX"));
}

// A list built later, whatever it holds, leaves the positions of the start-up alone.
TEST(ContextsEnFils, LaterBuildsLeaveThePositionsAlone)
{
    FixaPosicionsTaulesEmpresaTX();
    const int posicioTXEMP = IndexTaulaTXEMP;
    const int posicioSII = IndexTaulaTXSII;
    tM72DefTaules nomesSII;
    DefineixTaulesSII(nomesSII, nullptr, QString());
    ASSERT_EQ(nomesSII.size(), 15);
    EXPECT_EQ(IndexTaulaTXSII, posicioSII);
    EXPECT_NE(IndexTaulaTXSII, 0);
    // The books are still bound to their company.
    EXPECT_EQ(nomesSII.at(1).ForeignKeys, QStringLiteral("R_EMPRESA|TXEMP(E_NUMERO)"));
    tM72DefTaules taules;
    DefineixTaulesEmpresaTX(taules, nullptr, QString());
    EXPECT_EQ(IndexTaulaTXEMP, posicioTXEMP);
    EXPECT_EQ(taules.at(posicioSII).Nom, NomTaulaTXSII);
}

}  // namespace
