// Counted temporary tables and temporary indexes: creation by alias, exclusive filling and shared
// reading, unique keys, sharing between objects and the files each release leaves or removes.

#include "CorrespondenceFixture.h"

#include "AliasDef.h"
#include "ValorAval.h"
#include "DataServer.h"
#include "TemporaryTables.h"

#include <QFile>

namespace {

// The field without a name ends the list, so L_FORA must not reach the table. L_ORDRE is 3 wide,
// the same width the keys below give it with STR.
const QList<M61EstrucCamp> kCampsRetencions{{QStringLiteral("L_NIF"), 1, 9, 0},
                                            {QStringLiteral("L_ORDRE"), 3, 3, 0},
                                            {QStringLiteral("L_NOTA"), 16, 10, 0},
                                            {QString(), 1, 5, 0},
                                            {QStringLiteral("L_FORA"), 1, 5, 0}};

// The tests follow one pattern: create a table, activate an index, note the file names, release
// both and look at what is left on disk or in memory. Releases must match creations, or the
// application's owner still counts a table in TearDown.
class TemporaryTable : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Nothing a test made may stay with the application for the next one.
        EXPECT_EQ(TM61PropietariTemporals::Aplicacio().Nombre(), 0);
    }

    // Takes the table's full name and changes its extension, which gives the ".DBF" or the ".FPT"
    // that goes with it.
    QString Local(const TM61Taula& parTaula, const QString& parExtensio) const
    {
        return CamiLocal(TreuExtensio(parTaula.DonaNomComplet()) + parExtensio);
    }
    // The temporary ".CDX" (the engine keeps the indexes this process builds in memory, under
    // the file's name).
    static QString FitxerIndex(const TM61Taula& parTaula)
    {
        // Kept in the old path form, under which the index in memory is looked up. It has to be
        // asked for before the last release, which empties IndexTemporal.
        return parTaula.Subdir() + TreuExtensio(parTaula.IndexTemporal) + QStringLiteral(".CDX");
    }
    static bool Existeix(const QString& parFitxer)
    {
        // An index counts as present if it is in memory or on disk. Other names must come already
        // converted to local paths.
        return parFitxer.endsWith(QLatin1String(".CDX")) ? ExisteixIndexEnMemoria(parFitxer) || QFile::exists(CamiLocal(parFitxer))
                                                          : QFile::exists(parFitxer);
    }
    static void Afegeix(TM61Taula& parTaula, const QString& parNif, int parOrdre)
    {
        parTaula.Append();
        parTaula.FieldByName(QStringLiteral("L_NIF")).SetAsString(parNif);
        parTaula.FieldByName(QStringLiteral("L_ORDRE")).SetAsInteger(parOrdre);
        parTaula.Post();
    }
    // Walks the table in the order of its current index and gives, for example, "A1/2". The number
    // tells rows with equal keys apart and shows which of them the index kept.
    static QStringList NifsEnOrdre(TM61Taula& parTaula)
    {
        QStringList nifs;
        for (parTaula.First(); !parTaula.Eof(); parTaula.Next())
            nifs << parTaula.FieldByName(QStringLiteral("L_NIF")).AsString() + QLatin1Char('/')
                        + QString::number(parTaula.FieldByName(QStringLiteral("L_ORDRE")).AsInteger());
        return nifs;
    }

    OldDataFixture fixture_;
};

TEST_F(TemporaryTable, AnImportFillsItExclusivelyReadsItSharedInKeyOrderAndLeavesNoFile)
{
    // The creator takes the pointer by reference and fills it; true means that a new table was
    // made.
    TM61TaulaAmbTemporal* taula = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(taula, QStringLiteral("PYVIR"), nullptr, kCampsRetencions));
    ASSERT_NE(taula, nullptr);
    EXPECT_TRUE(taula->Exclusive);
    EXPECT_TRUE(taula->Active());
    EXPECT_TRUE(taula->TableName().startsWith(QLatin1String("Q9TMP")));
    EXPECT_EQ(taula->Subdir(), M61GLOB->CarpetaEmpresa);
    // The fields up to the first without a name.
    EXPECT_EQ(taula->FieldNames(), QStringList({"L_NIF", "L_ORDRE", "L_NOTA"}));
    // NomTemporal is a further file in the table's folder, which has to disappear along with the
    // table.
    const QString placeholder = CamiLocal(taula->Subdir() + taula->NomTemporal);
    EXPECT_TRUE(QFile::exists(placeholder));
    EXPECT_TRUE(QFile::exists(Local(*taula, ".FPT")));

    // STR pads the number to three places, so the text key sorts the orders as numbers. The rows
    // go in as B2/1, A1/2, A1/1, so the order read later can come only from the index.
    taula->ActivaIndexTemporal(QStringLiteral("L_NIF+STR(L_ORDRE,3)"), 6);
    EXPECT_EQ(taula->OrdreTemporal, 6);
    Afegeix(*taula, QStringLiteral("B2"), 1);
    Afegeix(*taula, QStringLiteral("A1"), 2);
    Afegeix(*taula, QStringLiteral("A1"), 1);
    // Reopening must bring the temporary index back as the current one, as the next checks show.
    ObreCompartidaTemporal(taula);
    EXPECT_FALSE(taula->Exclusive);
    EXPECT_EQ(taula->IndexName(), DonaTagTemporal(*taula));
    EXPECT_EQ(NifsEnOrdre(*taula), QStringList({"A1/1", "A1/2", "B2/1"}));

    const QString index = FitxerIndex(*taula);
    EXPECT_TRUE(Existeix(index));
    AlliberaIndexTemporal(*taula);
    EXPECT_FALSE(Existeix(index));
    EXPECT_EQ(taula->ExistenciaIndex, nullptr);
    // Names are taken now because the release sets the pointer to null.
    const QString dbf = Local(*taula, ".DBF"), fpt = Local(*taula, ".FPT");
    AlliberaTaulaTemporal(taula);
    EXPECT_EQ(taula, nullptr);
    for (const QString& fitxer : {dbf, fpt, placeholder})
        EXPECT_FALSE(Existeix(fitxer)) << fitxer.toStdString();
}

TEST_F(TemporaryTable, AnAliasAlreadyListedGivesItsTableBackAndCountsNothing)
{
    TLlistaAliases llista(nullptr);
    TM61TaulaAmbTemporal* primera = nullptr;
    // The alias is given in lower case and listed in capitals.
    ASSERT_TRUE(CreaTaulaAmbTemporal(primera, QStringLiteral("m6empl"), &llista, kCampsRetencions));
    ASSERT_EQ(llista.Lista.size(), 1);
    EXPECT_EQ(llista.Lista[0].Alias(), QStringLiteral("M6EMPL"));
    EXPECT_FALSE(llista.Lista[0].Visible);
    EXPECT_EQ(DonaTaulaAmbTemporalAlias(llista, QStringLiteral("M6EMPL")), primera);

    TM61TaulaAmbTemporal* segona = nullptr;
    // False means that nothing was created, yet the pointer receives the table already listed. The
    // request for exclusive use has no effect on it and no user is added, so this second call must
    // not be paired with a release of its own.
    EXPECT_FALSE(CreaTaulaAmbTemporalExclusiva(segona, QStringLiteral("M6EMPL"), &llista, kCampsRetencions));
    EXPECT_EQ(segona, primera);
    EXPECT_EQ(primera->ExistenciaTaula->Usuaris, 1u);
    EXPECT_FALSE(primera->Exclusive);
    EXPECT_EQ(llista.Lista.size(), 1);
    EXPECT_EQ(TM61PropietariTemporals::Aplicacio().Nombre(), 1);

    // Released by its alias: the files go, the entry stays without its table.
    const QString dbf = Local(*primera, ".DBF");
    // The alias is found whatever its case. Releasing it again, or releasing one that isn't
    // listed, does nothing.
    AlliberaTaulaTemporalAlias(QStringLiteral("m6empl"), llista);
    EXPECT_FALSE(QFile::exists(dbf));
    ASSERT_EQ(llista.Lista.size(), 1);
    EXPECT_EQ(llista.Lista[0].Taula, nullptr);
    EXPECT_NO_THROW(AlliberaTaulaTemporalAlias(QStringLiteral("M6EMPL"), llista));
    EXPECT_NO_THROW(AlliberaTaulaTemporalAlias(QStringLiteral("CAP"), llista));
}

TEST_F(TemporaryTable, AnEmptyAliasIsTheModuleCodeAndTmpAndItsFieldsReachTheReport)
{
    TLlistaAliases llista(nullptr);
    TM61TaulaAmbTemporal* taula = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporal(taula, QString(), &llista, kCampsRetencions));
    ASSERT_EQ(llista.Lista.size(), 1);
    EXPECT_EQ(llista.Lista[0].Alias(), QStringLiteral("TXTMP"));
    Afegeix(*taula, QStringLiteral("12345678Z"), 4);
    // Puts the table on its single row, the one whose value the list's field has to give.
    taula->First();
    bool ambigu = false;
    TIdenCamp* camp = llista.BuscaCamp(QStringLiteral("L_NIF"), QStringLiteral("TXTMP"), ambigu);
    ASSERT_NE(camp, nullptr);
    TValorAval valor;
    camp->DonaValor(valor);
    EXPECT_EQ(valor.Texte().trimmed(), QStringLiteral("12345678Z"));
    AlliberaTaulaTemporalAlias(QStringLiteral("TXTMP"), llista);
}

TEST_F(TemporaryTable, TheIndexStaysUntilItsLastUserReleasesIt)
{
    TM61TaulaAmbTemporal* taula = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporal(taula, QStringLiteral("T"), nullptr, kCampsRetencions));
    Afegeix(*taula, QStringLiteral("B"), 1);
    Afegeix(*taula, QStringLiteral("A"), 1);
    taula->ActivaIndexTemporal(QStringLiteral("L_NIF"), 3);
    const QString index = FitxerIndex(*taula);
    // Deselects the index without releasing it, so that the activation below has something to
    // restore.
    taula->SetIndexName(QString());
    // A second activation selects the same index again.
    taula->ActivaIndexTemporal(QStringLiteral("L_NIF"), 3);
    // Each activation counts as a user, even on the same table, so two releases are needed before
    // the index goes.
    EXPECT_EQ(taula->ExistenciaIndex->Usuaris, 2u);
    EXPECT_EQ(taula->IndexName(), DonaTagTemporal(*taula));
    EXPECT_EQ(NifsEnOrdre(*taula), QStringList({"A/1", "B/1"}));
    AlliberaIndexTemporal(*taula);
    EXPECT_TRUE(Existeix(index));
    EXPECT_EQ(taula->ExistenciaIndex->Usuaris, 1u);
    AlliberaIndexTemporal(*taula);
    EXPECT_FALSE(Existeix(index));
    // With the last user the name is cleared as well, which lets one release too many pass without
    // effect.
    EXPECT_TRUE(taula->IndexTemporal.isEmpty());
    AlliberaIndexTemporal(*taula);  // none left: nothing
    AlliberaTaulaTemporal(taula);
}

TEST_F(TemporaryTable, AStarredKeyKeepsOnlyTheFirstOfEqualKeysInTheIndex)
{
    TM61TaulaAmbTemporal* taula = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(taula, QStringLiteral("T"), nullptr, kCampsRetencions));
    Afegeix(*taula, QStringLiteral("X1"), 1);
    Afegeix(*taula, QStringLiteral("X1"), 2);
    Afegeix(*taula, QStringLiteral("A0"), 3);
    // The star asks for unique keys and isn't part of the expression. Of X1/1 and X1/2 the index
    // keeps the row added first, while both stay in the table.
    taula->ActivaIndexTemporal(QStringLiteral("*L_NIF"), 5);
    EXPECT_EQ(NifsEnOrdre(*taula), QStringList({"A0/3", "X1/1"}));
    // Appended after the build, a repeated key stays out of the index without an error.
    EXPECT_NO_THROW(Afegeix(*taula, QStringLiteral("A0"), 4));
    // The row A0/4 was stored, but a walk through the index doesn't meet it.
    EXPECT_EQ(NifsEnOrdre(*taula), QStringList({"A0/3", "X1/1"}));
    AlliberaIndexTemporal(*taula);
    AlliberaTaulaTemporal(taula);
}

TEST_F(TemporaryTable, ASharedTableLosesItsFilesOnlyWithItsLastUser)
{
    TM61TaulaAmbTemporal* primera = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(primera, QStringLiteral("T"), nullptr, kCampsRetencions));
    Afegeix(*primera, QStringLiteral("C3"), 1);
    primera->ActivaIndexTemporal(QStringLiteral("L_NIF"), 7);
    // The exclusive use has to end before a second object can open the same files.
    ObreCompartidaTemporal(primera);

    // A print job's copy: its own owner, the same files, counter and index.
    TM61PropietariTemporals treball;
    TM61TaulaAmbTemporal* segona = &ComparteixTaulaTemporal(*primera, treball);
    // Table and index have separate counters, so the index is shared in a step of its own.
    ComparteixIndexTemporal(*segona, *primera);
    EXPECT_EQ(primera->ExistenciaTaula->Usuaris, 2u);
    EXPECT_EQ(primera->ExistenciaIndex->Usuaris, 2u);
    EXPECT_EQ(segona->IndexName(), DonaTagTemporal(*primera));
    EXPECT_EQ(segona->OrdreTemporal, 7);
    EXPECT_EQ(NifsEnOrdre(*segona), QStringList({"C3/1"}));

    const QString dbf = Local(*primera, ".DBF"), fpt = Local(*primera, ".FPT");
    const QString placeholder = CamiLocal(primera->Subdir() + primera->NomTemporal);
    const QString index = FitxerIndex(*primera);
    // The first user leaves while the second still reads. Both counters drop from 2 to 1, so files
    // and index must remain.
    AlliberaIndexTemporal(*primera);
    AlliberaTaulaTemporal(primera);
    for (const QString& fitxer : {dbf, fpt, placeholder, index})
        EXPECT_TRUE(Existeix(fitxer)) << fitxer.toStdString();
    EXPECT_EQ(NifsEnOrdre(*segona), QStringList({"C3/1"}));
    AlliberaIndexTemporal(*segona);
    AlliberaTaulaTemporal(segona);
    // The job's owner must be empty by now, as its table was released through the counter.
    EXPECT_EQ(treball.Nombre(), 0);
    for (const QString& fitxer : {dbf, fpt, placeholder, index})
        EXPECT_FALSE(Existeix(fitxer)) << fitxer.toStdString();
}

TEST_F(TemporaryTable, TheCounterHoldsMoreThan255Users)
{
    TM61TaulaAmbTemporal* primera = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporal(primera, QStringLiteral("T"), nullptr, kCampsRetencions));
    // Set by hand in place of 255 real users. One more gives 256, where a counter of one byte
    // would go back to 0 and the next releases would no longer match the users.
    primera->ExistenciaTaula->Usuaris = 255;
    TM61PropietariTemporals treball;
    TM61TaulaAmbTemporal* altra = &ComparteixTaulaTemporal(*primera, treball);
    EXPECT_EQ(primera->ExistenciaTaula->Usuaris, 256u);
    const QString dbf = Local(*primera, ".DBF");
    AlliberaTaulaTemporal(altra);
    EXPECT_TRUE(QFile::exists(dbf));
    EXPECT_EQ(primera->ExistenciaTaula->Usuaris, 255u);
    // Back to the one real user; from 255 the release would leave 254, and the files would stay.
    primera->ExistenciaTaula->Usuaris = 1;
    AlliberaTaulaTemporal(primera);
    EXPECT_FALSE(QFile::exists(dbf));
}

TEST_F(TemporaryTable, SharingWhatIsNotExclusiveOrNotOpenChangesNoMoreThanItMust)
{
    // A null pointer is accepted by both calls and stays null.
    ObreCompartidaTemporal(nullptr);
    TM61TaulaAmbTemporal* nul = nullptr;
    AlliberaTaulaTemporal(nul);
    EXPECT_EQ(nul, nullptr);

    TM61TaulaAmbTemporal* taula = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporal(taula, QStringLiteral("T"), nullptr, kCampsRetencions));
    Afegeix(*taula, QStringLiteral("A"), 1);
    taula->ActivaIndexTemporal(QStringLiteral("L_NIF"), 3);
    ObreCompartidaTemporal(taula);  // not exclusive: untouched
    EXPECT_TRUE(taula->Active());
    EXPECT_EQ(taula->IndexName(), DonaTagTemporal(*taula));
    taula->Close();
    // Changed by hand on a closed table, which leaves a mode to correct but nothing to reopen.
    taula->Exclusive = true;
    ObreCompartidaTemporal(taula);  // closed: only the mode changes
    EXPECT_FALSE(taula->Exclusive);
    EXPECT_FALSE(taula->Active());
    // Closing the table released nothing: the index and the table still have their user and are
    // given back here.
    AlliberaIndexTemporal(*taula);
    AlliberaTaulaTemporal(taula);
}

TEST_F(TemporaryTable, AnIndexOnAnOrdinaryTableGoesAndLeavesTheTableAlone)
{
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("payroll"), fixture_.Local(QString())));
    // An ordinary table opened from an existing file, not made by the creators above. It can carry
    // a temporary index all the same.
    TM61TaulaAmbTemporal treballadors;
    treballadors.SetSubdir(OldDataFixture::Carpeta());
    treballadors.SetTableName(QStringLiteral("PYTRA01.DBF"));
    treballadors.Obre();
    // The numbers are padded to a fixed width so that the joined key compares column by column.
    treballadors.ActivaIndexTemporal(QStringLiteral("STR(T_NUMEMP,3)+T_NIF+STR(T_NUMERO,5)"), 4);
    EXPECT_EQ(treballadors.OrdreTemporal, 4);
    QStringList ordre;
    for (treballadors.First(); !treballadors.Eof(); treballadors.Next())
        ordre << treballadors.FieldByName(QStringLiteral("T_NIF")).AsString();
    EXPECT_EQ(ordre, QStringList({"00000000T", "22222222J", "11111111H"}));
    // Noted before the release, after which the name can't be built any more.
    const QString index = FitxerIndex(treballadors);
    AlliberaIndexTemporal(treballadors);
    EXPECT_FALSE(Existeix(index));
    treballadors.Close();
    EXPECT_TRUE(QFile::exists(fixture_.Local(QStringLiteral("PYTRA01.DBF"))));
    // The table was never counted as temporary, so there is just the index to release and the
    // table is simply closed.
    EXPECT_EQ(treballadors.ExistenciaTaula, nullptr);
}

}  // namespace
