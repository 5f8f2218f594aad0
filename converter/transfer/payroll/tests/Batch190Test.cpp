// The model 190 import's batches of payee rows: a batch runs when its 100th row arrives, and the
// final call runs what is left (nothing after exactly 100).

#include "PY190.Importacio.h"

#include <gtest/gtest.h>

namespace {

TEST(Batch190, RunsAtTheHundredthRowAndTheRestAtTheEnd)
{
    struct Cas {
        int Files;
        int ExecutadesAbansDelFinal;
        int ExecutadesAlFinal;
    };
    const Cas casos[] = {{1, 0, 1}, {99, 0, 99}, {100, 100, 0}, {101, 100, 1}, {200, 200, 0}};
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Files);
        QList<int> executades;
        tLot190<tM72Opcions> lot([&executades](const tM72Opcions& parFila) { executades << parFila.fBuscaValorOpcio("n").toInt(); });
        for (int n = 1; n <= cas.Files; ++n)
            if (lot.Afegeix(DbParams({{"n", n}})))
                lot.Executa();
        EXPECT_EQ(executades.size(), cas.ExecutadesAbansDelFinal);
        const qsizetype abans = executades.size();
        if (lot.Comptador() > 0)
            lot.Executa();
        EXPECT_EQ(executades.size() - abans, cas.ExecutadesAlFinal);
        // Every row once, in order.
        ASSERT_EQ(executades.size(), cas.Files);
        for (int n = 0; n < cas.Files; ++n)
            EXPECT_EQ(executades[n], n + 1);
        EXPECT_EQ(lot.Comptador(), 0);
    }
}

}  // namespace
