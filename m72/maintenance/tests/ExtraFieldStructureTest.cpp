/*
 * Compares an old and a new list of extra fields and checks the column changes that follow from
 * them. The first tests work in memory: the result carries an error flag, a list that pairs new
 * names with old ones, and separate flags for structure and predefined values. The last test
 * applies such changes to a database table and follows one stored value through a refused change
 * and a rename.
 */
#include "ExtraFieldStructure.h"

#include <gtest/gtest.h>

namespace {

// The name is decoded from UTF-8 so that the Ñ of the accented case arrives as one character.
// Predefinit keeps its initial value; a test that needs one sets it afterwards.
tM72cExtraEstructuraCamp Camp(const char* parNom, char parTipus, int parLongitud, int parDecimals = 0)
{
    tM72cExtraEstructuraCamp camp;
    camp.NomCamp = QString::fromUtf8(parNom);
    camp.Tipus = QChar(parTipus);
    camp.Longitud = parLongitud;
    camp.Decimals = parDecimals;
    return camp;
}

TEST(EstructuraCampsExtra, RefusedStructures)
{
    struct Cas {
        const char* nom;
        tM72cExtraEstructura nova;
        bool error;
    };
    // The old list is empty in every case, so an error can only come from the new fields. The last
    // case sits just inside the limits that the others cross: numeric 15 passes and 16 fails, text
    // 255 passes and 256 fails, and with 2 decimals a length of 4 passes and 3 fails.
    const Cas casos[] = {
        {"accented name", {Camp("AÑO", 'A', 10)}, true},
        {"space", {Camp("MI CAMPO", 'A', 10)}, true},
        {"empty name (would drop the column)", {Camp("", 'A', 10)}, true},
        {"leading digit", {Camp("1CAMPO", 'A', 10)}, true},
        {"duplicate", {Camp("CAMPO", 'A', 10), Camp("CAMPO", 'N', 5)}, true},
        {"duplicate apart from case", {Camp("Campo", 'A', 10), Camp("CAMPO", 'N', 5)}, true},
        {"numeric 16", {Camp("N1", 'N', 16)}, true},
        {"numeric 3 with 2 decimals", {Camp("N1", 'N', 3, 2)}, true},
        {"text 256", {Camp("T1", 'A', 256)}, true},
        {"numeric 15, 4 with 2 decimals, text 255", {Camp("N1", 'N', 15), Camp("N2", 'N', 4, 2), Camp("T_1", 'A', 255)}, false},
    };
    for (const Cas& cas : casos) {
        const tM72ValidacioCampsExtra v = DonaCanviEstructuraCampsExtra("CLIEN", {}, cas.nova);
        EXPECT_EQ(v.Error, cas.error) << cas.nom;
    }
}

// Each entry of Canvi.Camps pairs NomCamp with Antic_NomCamp. Different names mean a rename, an
// empty old name an added field, and an empty new name a dropped one.
TEST(EstructuraCampsExtra, ARenameInPlaceKeepsTheColumnAndAFieldAddedInFrontDoesNot)
{
    // Renamed in place: same position, type, size; old name gone.
    tM72ValidacioCampsExtra v =
        DonaCanviEstructuraCampsExtra("CLIEN", {Camp("ZONA", 'A', 10)}, {Camp("REGION", 'A', 10)});
    ASSERT_FALSE(v.Error);
    ASSERT_EQ(v.Canvi.Camps.size(), 1);
    EXPECT_EQ(v.Canvi.Camps[0].NomCamp, "REGION");
    EXPECT_EQ(v.Canvi.Camps[0].Antic_NomCamp, "ZONA");
    EXPECT_TRUE(v.CanviEstructura);

    // A field of the same type and size added in front: the old one keeps its own column.
    v = DonaCanviEstructuraCampsExtra("CLIEN", {Camp("ZONA", 'A', 10)}, {Camp("NUEVO", 'A', 10), Camp("ZONA", 'A', 10)});
    ASSERT_FALSE(v.Error);
    ASSERT_EQ(v.Canvi.Camps.size(), 2);
    EXPECT_EQ(v.Canvi.Camps[0].NomCamp, "NUEVO");
    EXPECT_TRUE(v.Canvi.Camps[0].Antic_NomCamp.isEmpty()) << "added, not ZONA renamed";
    EXPECT_EQ(v.Canvi.Camps[1].Antic_NomCamp, "ZONA");

    // A field gone is dropped; a moved one is a change by itself.
    v = DonaCanviEstructuraCampsExtra("CLIEN", {Camp("A1", 'A', 5), Camp("B1", 'N', 5), Camp("C1", 'F', 8)},
                                      {Camp("B1", 'N', 5), Camp("A1", 'A', 5)});
    ASSERT_FALSE(v.Error);
    // Two new fields give three entries: the dropped C1 comes after them, with its old name only.
    ASSERT_EQ(v.Canvi.Camps.size(), 3);
    EXPECT_TRUE(v.Canvi.Camps[2].NomCamp.isEmpty());
    EXPECT_EQ(v.Canvi.Camps[2].Antic_NomCamp, "C1");
    EXPECT_TRUE(v.CanviEstructura);
    v = DonaCanviEstructuraCampsExtra("CLIEN", {Camp("A1", 'A', 5), Camp("B1", 'N', 5)},
                                      {Camp("B1", 'N', 5), Camp("A1", 'A', 5)});
    // Both fields are kept with the same type and size, so the order alone sets the flag.
    EXPECT_TRUE(v.CanviEstructura);
    EXPECT_FALSE(v.CanviPredefinits);

    // Only a new predefined value: no structure change.
    tM72cExtraEstructuraCamp predefinit = Camp("A1", 'A', 5);
    predefinit.Predefinit = "'X'";
    v = DonaCanviEstructuraCampsExtra("CLIEN", {Camp("A1", 'A', 5)}, {predefinit});
    EXPECT_FALSE(v.CanviEstructura);
    EXPECT_TRUE(v.CanviPredefinits);
}

}  // namespace

#include "../../database/tests/ContextFixture.h"

namespace {

// Adds nothing to the shared fixture; the name of its own lets this suite be instantiated
// separately.
class EstructuraCampsExtraDb : public ContextEmpresaFixtureP {};

TEST_P(EstructuraCampsExtraDb, ARenameInPlaceKeepsItsDataAndARefusedStructureAltersNothing)
{
    DbConnection& empresa = context->ConnexioEmpresa();
    bool predefinits = false;
    bool estructura = false;
    // Going from no fields to X_ZONA adds the column, which the INSERT below depends on.
    ASSERT_TRUE(ValidaEstructuraCampsExtra("TXMOV", {}, {Camp("X_ZONA", 'A', 10)}, predefinits, estructura));
    EXPECT_TRUE(estructura);
    empresa.ExecSQL("INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,X_ZONA) VALUES (1,'c',0,'Norte')");

    // X_ZONA and x_zona differ only in case, so the structure is refused. Norte must still be
    // readable afterwards.
    EXPECT_FALSE(ValidaEstructuraCampsExtra("TXMOV", {Camp("X_ZONA", 'A', 10)},
                                            {Camp("X_ZONA", 'A', 10), Camp("x_zona", 'N', 5)}, predefinits, estructura));
    EXPECT_EQ(Valor(empresa, "SELECT X_ZONA FROM TXMOV").toString().trimmed(), "Norte");

    // Reading Norte through X_REGION shows that the column was renamed; dropping it and adding
    // another would have lost the value.
    ASSERT_TRUE(ValidaEstructuraCampsExtra("TXMOV", {Camp("X_ZONA", 'A', 10)}, {Camp("X_REGION", 'A', 10)},
                                           predefinits, estructura));
    EXPECT_EQ(Valor(empresa, "SELECT X_REGION FROM TXMOV").toString().trimmed(), "Norte");
}

INSTANTIATE_TEST_SUITE_P(Engines, EstructuraCampsExtraDb, TAXORA_ENGINES);

}  // namespace
