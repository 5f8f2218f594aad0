#include "M72.Defs.FilesTaula.h"

#include "DbConnection.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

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

// The memory of the tables that went is handed to the ones that come, on any thread: two
// threads make, check and drop large tables over and over, and each finds only its own rows
// there, with the NULLs that fill its short ones.
TEST(FilesTaulaTest, TablesMadeAfterOthersOnTwoThreadsHoldOnlyTheirOwnRows)
{
    const auto fesTaules = [](int parPrimera, bool& parBe) {
        parBe = true;
        for (int volta = 0; volta < 4 && parBe; ++volta) {
            tM72FilesTaula files;
            files.Reinicia(3);
            const int desplacament = parPrimera + volta;
            for (int n = 0; n < cMoltesFiles; ++n)
                if (n % 5 == 0)
                    files.Afegeix({QVariant(qint64(n + desplacament))});
                else
                    files.Afegeix(Fila(n + desplacament));
            for (int pos = 0; pos < cMoltesFiles && parBe; ++pos) {
                const tM72ArrayOfVariant esperada = pos % 5 == 0 ? tM72ArrayOfVariant{QVariant(qint64(pos + desplacament)),
                                                                                      QVariant(), QVariant()}
                                                                 : Fila(pos + desplacament);
                parBe = files.Copia(pos) == esperada && files.Valor(pos, 1).isValid() == esperada.at(1).isValid();
            }
        }
    };
    bool be1 = false;
    bool be2 = false;
    std::thread fil(fesTaules, 1000000, std::ref(be2));
    fesTaules(0, be1);
    fil.join();
    EXPECT_TRUE(be1);
    EXPECT_TRUE(be2);
}

// A query of parFiles rows made by Fila, that fails instead of giving row parFallaA.
class QueryDeFiles : public DbQuery {
public:
    QueryDeFiles(int parFiles, int parFallaA = -1) : fFiles(parFiles), fFallaA(parFallaA) {}
    int FieldCount() const override { return 3; }
    QString FieldName(int parIndex) const override { return QStringLiteral("C%1").arg(parIndex); }
    DbColumnType FieldType(int) const override { return {}; }
    bool Next() override
    {
        if (++fActual == fFallaA)
            throw std::runtime_error("the connection went away");
        return fActual < fFiles;
    }
    QVariant Value(int parIndex) const override { return Fila(fActual).at(parIndex); }
    tM72ArrayOfVariant Values() const override { return Fila(fActual); }

private:
    int fFiles;
    int fFallaA;
    int fActual = -1;
};

// The rows of three fields that one block holds.
constexpr int cFilesPerBloc = 2048 / 3;

// A query that ends, or fails, just as a new block was taken for its next row leaves the rows
// it gave and no empty block behind: deleting the last row and adding more go on as before.
TEST(FilesTaulaTest, RowsTakenFromAQueryEndWhereItEndsOrFails)
{
    for (const int fallaA : {-1, 2 * cFilesPerBloc}) {
        tM72FilesTaula files;
        files.Reinicia(3);
        QueryDeFiles query(2 * cFilesPerBloc, fallaA);
        const auto llegeix = [&] {
            while (files.AfegeixSeguentDeQuery(query)) {
            }
        };
        if (fallaA < 0)
            llegeix();
        else
            EXPECT_THROW(llegeix(), std::runtime_error);
        ASSERT_EQ(files.size(), 2 * cFilesPerBloc) << fallaA;
        EsperaFila(files, 0, 0);
        EsperaFila(files, 2 * cFilesPerBloc - 1, 2 * cFilesPerBloc - 1);
        files.Esborra(files.size() - 1);
        files.Afegeix(Fila(7));
        files.Afegeix(Fila(8));
        ASSERT_EQ(files.size(), 2 * cFilesPerBloc + 1);
        EsperaFila(files, 2 * cFilesPerBloc - 2, 2 * cFilesPerBloc - 2);
        EsperaFila(files, 2 * cFilesPerBloc - 1, 7);
        EsperaFila(files, 2 * cFilesPerBloc, 8);
    }
}

}  // namespace
