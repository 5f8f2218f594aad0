/*
 * Checks how a compact array of declarations, cFamilies, expands into a field list, first directly
 * through AfegeixCamps and then inside a table built by AfegeixTaula. Both tests depend on the
 * nine fields that array yields, so changing a row also changes the counts and indexes expected
 * below.
 */
#include "FieldDeclarations.h"

#include <gtest/gtest.h>

namespace {

bool ValidaProva(const QString&, bool, QString&, QString&, bool)
{
    return true;
}

QStringList NomsDe(const tM72DefinicioCamps& parCamps)
{
    QStringList noms;
    for (int i = 0; i < parCamps.Count(); ++i)
        noms << parCamps.Items(i)->NomCamp;
    return noms;
}

// The numeric bounds are inclusive: 0, 2 gives B0, B1 and B2. The Q row has no range of its own
// and follows the one of the P row, 9 to 10, padded to two digits as in P09. In total that is 1 +
// 3 + 4 + 1 = 9 fields.
constexpr tM72DeclaracioSerie cFamilies[] = {
    {{"ID", tNumeric, 4, 0, tcPrimaryKeyGenerator, d_No}},
    {{"B%1", tCaracter, 1, 0, tcNormal, d_Total}, 0, 2},
    // Two alternating members, two digits: member 1 of each, then member 2 of each.
    {{"P%1", tMoneda, 14, 2, tcNormal, d_Lectura, cSenseDefecte}, 9, 10, 2, 2},
    {{"Q%1_X", tData, 8, 0, tcAdmetNull, d_Total, {}, nullptr, &ValidaProva}},
    {{"FI", tMemorandum, 10, 0, tcNormal, d_No, DefecteText("A")}},
};

TEST(DeclaracioCamps, NumberedAndAlternatingFamiliesKeepTheirOrderShapeAndRoutines)
{
    tM72DefinicioCamps camps;
    AfegeixCamps(camps, cFamilies);
    EXPECT_EQ(NomsDe(camps).join(u' ').toStdString(), "ID B0 B1 B2 P09 Q09_X P10 Q10_X FI");

    const tM72DefinicioCamp* p10 = camps.Find(QStringLiteral("P10"));
    EXPECT_EQ(p10->Tipus, tMoneda);
    EXPECT_EQ(p10->Longitud, 14);
    EXPECT_EQ(p10->Decimals, 2);
    EXPECT_EQ(p10->Acces, d_Lectura);
    // cSenseDefecte leaves the default NULL, whereas a tMoneda field declared without a default
    // would get 0.
    EXPECT_FALSE(p10->ValorPerDefecte.isValid());
    const tM72DefinicioCamp* q09 = camps.Find(QStringLiteral("Q09_X"));
    EXPECT_EQ(q09->Constraints, tcAdmetNull);
    EXPECT_EQ(q09->FnValida, &ValidaProva);
    // The B row states no default, so it receives the neutral one of its type.
    EXPECT_EQ(camps.Find(QStringLiteral("B2"))->ValorPerDefecte, DonaValorPerDefecteNeutre(tCaracter));
    EXPECT_EQ(camps.Find(QStringLiteral("FI"))->ValorPerDefecte, QVariant(QStringLiteral("A")));
}

TEST(DeclaracioCamps, ADeclaredTableCountsItsOwnFieldsAsDeclared)
{
    // FI is at index 8, so naming it as the first field not owned leaves 8 counted; without a name
    // all 9 count. B1 is at index 2, after ID and B0. cpSenseComptar leaves the count at 0.
    const struct {
        tM72CampsPropis Propis;
        const char* PrimerNoPropi;
        const char* UltimACopiar;
        int NumCampsNoExtra;
        bool PotTenirCampsExtra;
        int UltimACopiarIndex;
    } casos[] = {
        {cpSenseComptar, nullptr, nullptr, 0, false, -1},
        {cpAmbExtres, nullptr, nullptr, 9, true, -1},
        {cpAmbExtres, "FI", "B1", 8, true, 2},
        {cpSenseExtres, nullptr, "ID", 9, false, 0},
    };
    // A fresh list for each case keeps the size at one table.
    for (const auto& cas : casos) {
        tM72DefTaules taules;
        const tM72DefTaula& taula = AfegeixTaula(
            taules, {.Nom = "PROVA", .Titol = 7, .Camps = cFamilies, .TipusBaseDades = tM72BD_ComuPrograma,
                     .TagManteniment = 12, .Color = 0x123456, .BusquedaNumColumnesFixes = 3,
                     .ForeignKeys = "*ID|ALTRA(ID)", .Propis = cas.Propis, .PrimerNoPropi = cas.PrimerNoPropi,
                     .UltimACopiarDePredefinits = cas.UltimACopiar});
        ASSERT_EQ(taules.size(), 1);
        EXPECT_EQ(taula.Nom, "PROVA");
        EXPECT_EQ(taula.TipusBaseDades, tM72BD_ComuPrograma);
        EXPECT_EQ(taula.TitolFitxeriCamps, 7);
        EXPECT_EQ(taula.TagManteniment, 12);
        EXPECT_EQ(taula.Color, 0x123456u);
        EXPECT_EQ(taula.BusquedaNumColumnesFixes, 3);
        EXPECT_EQ(taula.ForeignKeys, "*ID|ALTRA(ID)");
        // All nine fields are present in every case; Propis and PrimerNoPropi change only what is
        // counted.
        EXPECT_EQ(taula.DefCamps->Count(), 9);
        EXPECT_EQ(taula.DefCamps->NumCampsNoExtra, cas.NumCampsNoExtra);
        EXPECT_EQ(taula.DefCamps->PotTenirCampsExtra, cas.PotTenirCampsExtra);
        EXPECT_EQ(taula.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari, cas.UltimACopiarIndex);
    }
}

}  // namespace
