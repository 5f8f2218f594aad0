#include "M72.Defs.FilesTaula.h"

#include "DbConnection.h"

#include <gtest/gtest.h>

namespace {

// Row n of a table of three fields: a whole number, a text and a NULL every third row.
tM72ArrayOfVariant Fila(int parN)
{
    return {QVariant(qint64(parN)), QVariant(QStringLiteral("Fila %1").arg(parN)),
            parN % 3 == 0 ? QVariant() : QVariant(parN * 0.5)};
}

void EsperaFila(const tM72FilesTaula& parFiles, int parPos, int parN)
{
    const tM72ArrayOfVariant esperada = Fila(parN);
    for (int camp = 0; camp < 3; ++camp) {
        const QVariant& valor = parFiles.Valor(parPos, camp);
        ASSERT_EQ(valor.isValid(), esperada.at(camp).isValid()) << "row " << parPos << " field " << camp;
        ASSERT_EQ(valor, esperada.at(camp)) << "row " << parPos << " field " << camp;
        ASSERT_EQ(valor.metaType(), esperada.at(camp).metaType()) << "row " << parPos << " field " << camp;
    }
}

// Many more rows than the first blocks hold, so that most come from the large zones.
constexpr int cMoltesFiles = 20000;

TEST(FilesTaulaTest, RowsOfManyBlocksKeepTheirValuesTypesAndNulls)
{
    tM72FilesTaula files;
    files.Reinicia(3);
    for (int n = 0; n < cMoltesFiles; ++n)
        files.Afegeix(Fila(n));
    ASSERT_EQ(files.size(), cMoltesFiles);
    for (int pos = 0; pos < cMoltesFiles; ++pos)
        EsperaFila(files, pos, pos);
    EXPECT_EQ(files.Copia(cMoltesFiles - 1), Fila(cMoltesFiles - 1));
}

TEST(FilesTaulaTest, DeletingMovesEveryLaterRowUpAcrossBlocks)
{
    tM72FilesTaula files;
    files.Reinicia(3);
    for (int n = 0; n < cMoltesFiles; ++n)
        files.Afegeix(Fila(n));
    files.Esborra(1);
    files.Esborra(cMoltesFiles - 2);
    ASSERT_EQ(files.size(), cMoltesFiles - 2);
    EsperaFila(files, 0, 0);
    for (int pos = 1; pos < cMoltesFiles - 2; ++pos)
        EsperaFila(files, pos, pos + 1);

    // Emptied from the end, block after block, and filled again.
    while (!files.empty())
        files.Esborra(files.size() - 1);
    for (int n = 0; n < cMoltesFiles; ++n)
        files.Afegeix(Fila(n + 7));
    for (int pos = 0; pos < cMoltesFiles; pos += 97)
        EsperaFila(files, pos, pos + 7);
    EsperaFila(files, cMoltesFiles - 1, cMoltesFiles + 6);
}

TEST(FilesTaulaTest, ShortRowsAreFilledWithNullsAndSharedOnesStayIntact)
{
    tM72FilesTaula files;
    files.Reinicia(3);
    const tM72ArrayOfVariant compartida = Fila(4);
    files.Afegeix(tM72ArrayOfVariant(compartida));
    files.Afegeix({QVariant(qint64(9))});
    EXPECT_EQ(compartida, Fila(4));
    EsperaFila(files, 0, 4);
    EXPECT_EQ(files.Valor(1, 0), QVariant(qint64(9)));
    EXPECT_FALSE(files.Valor(1, 1).isValid());
    EXPECT_FALSE(files.Valor(1, 2).isValid());

    files.Substitueix(1, {QVariant(qint64(10)), QVariant(QStringLiteral("x"))});
    EXPECT_EQ(files.Copia(1), (tM72ArrayOfVariant{QVariant(qint64(10)), QVariant(QStringLiteral("x")), QVariant()}));
    files.Esborra(0);
    EXPECT_EQ(files.size(), 1);
    EXPECT_EQ(files.Valor(0, 0), QVariant(qint64(10)));
}

}  // namespace
