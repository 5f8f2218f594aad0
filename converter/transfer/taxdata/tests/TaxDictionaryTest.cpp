/*
 * Checks the table list and field dictionaries that the tax data module leaves in the global
 * state, against values written out by hand here. The fixture supplies the module, and the tests
 * read the slots of M61GLOB->Fitxers directly through Slot(). They cover names, tags, texts,
 * colours, field counts, single field definitions and attached events. The last test changes the
 * slots and runs the registration again to show that it rebuilds them.
 */
#include "TaxTablesFixture.h"

#include "TXVAR.Camps.Generals.h"

#include "FieldDictionary.h"
#include "M61Edit.Regles.h"
#include "TableList.h"

namespace {

// Gives the live slot, not a copy, so a test that writes through it changes the global list.
M61DefFitx& Slot(int parSlot)
{
    return M61GLOB->Fitxers[size_t(parSlot)];
}

struct tTaulaEsperada {
    int Slot;
    const char* Nom;
    int Camps;
};

// Every table of the module with the number of fields its list states.
const tTaulaEsperada kTaules[] = {
    {6, "M61CP", 2},    {7, "M61PA", 4},    {8, "M61IA", 3},    {17, "TXINI", 25},  {19, "TXACU", 3},
    {20, "TXCNF", 2},   {21, "TXFOR", 12},  {22, "TXEMP", 97},  {23, "TXMOD", 126}, {24, "TX110", 36},
    {25, "TX115", 17},  {26, "TX123", 20},  {27, "TX130", 31},  {28, "TX131", 47},  {29, "TX202", 72},
    {30, "TX303", 353}, {31, "TX180", 12},  {32, "TXA80", 30},  {33, "TX190", 12},  {34, "TXA90", 53},
    {35, "TX193", 12},  {36, "TXA93", 18},  {37, "TX340", 32},  {38, "TXA40", 34},  {39, "TXB40", 27},
    {40, "TXC40", 22},  {41, "TXD40", 27},  {42, "TX347", 13},  {43, "TXA47", 27},  {44, "TXB47", 25},
    {45, "TX349", 12},  {46, "TXA49", 8},   {47, "TXB49", 11},  {48, "TX390", 562}, {49, "TX184", 17},
    {50, "TXA84", 29},  {51, "TXB84", 23},  {52, "TX200", 397}, {53, "TXA00", 40},  {54, "TXB00", 5},
    {55, "TXPER", 14},  {58, "TXADH", 2},   {59, "TXBAN", 2},   {60, "TXAAE", 2},   {61, "TXEPI", 7},
    {62, "TXIRP", 8},   {63, "TXIVA", 8},
};

TEST_F(TaxTablesTest, EveryTableHoldsTheFieldsItsListStatesAsItsOwnCount)
{
    // Keeps a row from being dropped unnoticed, since the loop checks just the rows that are
    // there.
    ASSERT_EQ(std::size(kTaules), 47u);
    for (const tTaulaEsperada& taula : kTaules) {
        SCOPED_TRACE(taula.Nom);
        const M61DefFitx& slot = Slot(taula.Slot);
        EXPECT_EQ(slot.Nom, QLatin1String(taula.Nom));
        // Stops the test here when there is no list, because the next line dereferences it.
        ASSERT_TRUE(slot.Camps);
        EXPECT_EQ(slot.Camps->Nombre(), taula.Camps);
        EXPECT_EQ(slot.CampsTitolats, taula.Camps);
    }
    // The users table and the user report library come from the framework's own lists.
    EXPECT_GT(Slot(0).Camps->Nombre(), 0);
    EXPECT_EQ(Slot(0).CampsTitolats, Slot(0).Camps->Nombre());
    EXPECT_EQ(Slot(3).CampsTitolats, 4);
}

TEST_F(TaxTablesTest, SlotsWithoutTablesKeepEmptyListsAndTheSettingsTableNone)
{
    // Slots 1, 2, 4 and 5 have a row without a field function and the others have no row at all;
    // both kinds end with an empty list rather than a null one.
    for (int slot : {1, 2, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 56, 57}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Slot(slot).Camps);
        EXPECT_EQ(Slot(slot).Camps->Nombre(), 0);
        EXPECT_EQ(Slot(slot).CampsTitolats, 0);
    }
    // Slot 18 is left out when the lists are created, yet its row still supplies the name and
    // caption text.
    EXPECT_FALSE(Slot(18).Camps);
    EXPECT_EQ(Slot(18).Nom, QStringLiteral("TXINC"));
    EXPECT_EQ(Slot(18).TextTaula, 11570);
    EXPECT_TRUE(Slot(18).Claus.isEmpty());
    EXPECT_TRUE(Slot(17).Claus.isEmpty());
    EXPECT_EQ(Slot(17).TextOrdres, 0);
    for (int slot : {64, 65}) {
        // These two lie above the last slot that gets a list.
        EXPECT_FALSE(Slot(slot).Camps);
        EXPECT_EQ(Slot(slot).Claus, QStringLiteral("C_GRUPO"));
    }
    // The company tables end at the first free slot, the common ones follow the next.
    EXPECT_TRUE(Slot(56).Nom.isEmpty());
    EXPECT_TRUE(Slot(57).Nom.isEmpty());
}

TEST_F(TaxTablesTest, NamesComeFromTheModuleCodeAndTheCommonFilesCutToFive)
{
    const struct {
        int Slot;
        const char* Nom;
    } casos[] = {{0, "M61US"}, {1, "TXLRM"}, {2, "TXLRD"}, {3, "TXLRU"}, {4, "TXLFD"},
                 {5, "TXGEF"}, {6, "M61CP"}, {7, "M61PA"}, {8, "M61IA"}};
    for (const auto& cas : casos)
        EXPECT_EQ(Slot(cas.Slot).Nom, QLatin1String(cas.Nom)) << cas.Slot;
    // The look-up shortens file names in the same way, so "M61IAE" finds the slot named "M61IA".
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("M61IAE.DBF")), 8);
    // The folder and extension are ignored and "TXA0001" is cut to "TXA00", the name of slot 53;
    // the digits that follow the stem play no part.
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("C:\\VELTR\\TXA0001.DBF")), 53);
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("TXIVA.DBF")), 63);
}

TEST_F(TaxTablesTest, TagsAreStoredAsWrittenAndSeparatedByZero)
{
    const QChar zero(0);
    // Slots 24 and 45 differ only in the blank after the first comma, and slot 36 has such a blank
    // in its first tag but not in its second. Slot 7 uses all four tag places, hence three
    // separators.
    const struct {
        int Slot;
        QString Claus;
    } casos[] = {
        {24, QStringLiteral("STR(D_EMPRESA, 3)+D_PERIODO+STR(D_NUM_DEC,1)")},
        {45, QStringLiteral("STR(D_EMPRESA,3)+D_PERIODO+STR(D_NUM_DEC,1)")},
        {7, QStringLiteral("P_CODPAIS") + zero + QStringLiteral("UPPER(P_NOMPAIS)") + zero + QStringLiteral("P_CODISO") + zero
                + QStringLiteral("P_CODNOMI")},
        {36, QStringLiteral("STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_MODALID,1)"
                            "+STR(R_EJER_DEV, 4)")
                 + zero + QStringLiteral("STR(R_EMPRESA,3)+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_MODALID,1)+STR(R_EJER_DEV,4)")
                 + zero + QStringLiteral("R_NIF_DEC+STR(R_EMPRESA,3)+R_CLAVE")},
        {53, QStringLiteral("STR(R_EMPRESA, 3)+R_PERIODO+STR(R_NUM_DEC,1)+R_CONTENT")},
        {5, QStringLiteral("G_USUARIO+G_GRUPO")},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(Slot(cas.Slot).Claus, cas.Claus) << cas.Slot;
}

TEST_F(TaxTablesTest, TextsMenuTagsAndColoursOfTheSlots)
{
    const struct {
        int Slot;
        int Ordres, Taula, Menu;
        quint32 Titol, Reixa;
    } casos[] = {
        {22, 4540, 2300, 10102, 0x057A05, 0xD5FFD5},  // green
        {23, 4785, 7300, 10137, 0x004080, 0xCAE4FF},  // brown
        {21, 4530, 2250, 0, 0x004080, 0xCAE4FF},
        {32, 4660, 9200, 0, 0xEA7500, 0xFFEAD5},  // blue
        {5, 0, 0, 0, 0xEA7500, 0xFFEAD5},
        {64, 0, 0, 0, 0, 0},  // no colours
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Slot);
        EXPECT_EQ(Slot(cas.Slot).TextOrdres, cas.Ordres);
        EXPECT_EQ(Slot(cas.Slot).TextTaula, cas.Taula);
        EXPECT_EQ(Slot(cas.Slot).Operacio, cas.Menu);
        EXPECT_EQ(Slot(cas.Slot).ColorVora, cas.Titol);
        EXPECT_EQ(Slot(cas.Slot).ColorVoraInterior, cas.Reixa);
    }
}

TEST_F(TaxTablesTest, FieldsCarryWidthDecimalsKindAndAccessOfTheirList)
{
    using enum TM61TipusEdit;
    // Positions count from zero. Several rows pin a list's last field: E_CLAVE at 96 closes the 97
    // fields of TXEMP and OBSERVAC at 35 the 36 of TX110.
    const struct {
        int Slot;
        const char* Nom;
        int Posicio;  // -1: anywhere
        int Longitud, Decimals;
        TM61TipusEdit Tipus;
        int Acces;
    } casos[] = {
        {22, "E_NUMERO", 0, 3, 0, tNumericPositiu, 1},
        {22, "E_SUBCTA", 14, 8, 0, tSubcompte, 2},
        {22, "E_130_POR", 40, 6, 2, tNumeric, 0},
        {22, "E_CLAVE", 96, 3, 0, tNumeric, 2},
        {24, "D_CCC", -1, 20, 0, tNumeric, 2},
        {29, "D_CCC", -1, 34, 0, tNumeric, 2},
        {30, "D_CCC", -1, 34, 0, tCaracter, 2},
        {52, "D_CCC", -1, 34, 0, tCaracter, 2},
        {24, "D_025", 29, 6, 0, tNumeric, 2},
        {24, "OBSERVAC", 35, 10, 0, ttMemo, 0},
        {29, "D_036", 30, 14, 2, tMoneda, 2},
        {30, "D_028_21", -1, 14, 2, tMoneda, 2},
        {30, "D_4M", -1, 14, 2, tMoneda, 2},
        {30, "D_M4U07", -1, 11, 2, tNumeric, 2},
        {39, "R_NUM_DOC", 17, 25, 0, tCaracter, 2},
        {38, "R_NUM_DOC", 17, 8, 0, tCaracter, 2},
        {43, "R_NIF_DEC", 3, 15, 0, tCaracter, 2},
        {48, "D_500", 61, 14, 2, tMoneda, 2},
        {48, "D_9_118", -1, 6, 2, tNumeric, 2},
        {52, "D_1031", -1, 14, 2, tMoneda, 2},
        {52, "D_COO_C11", -1, 14, 2, tMoneda, 2},
        {52, "D_COO_E11", -1, 14, 2, tMoneda, 2},
        {52, "D_OFU_RNI5", -1, 14, 2, tMoneda, 2},
        {52, "D_FCH_INI", 13, 8, 0, tData, 2},
        {53, "R_CONTENT", 3, 12, 0, tCaracter, 1},
        {53, "R_POR_PRT", 21, 8, 4, tNumeric, 2},
        {53, "R_IMPORT13", 39, 14, 2, tMoneda, 2},
        {17, "I_CAM_EURO", 22, 7, 3, tNumeric, 0},
        {8, "I_CLAVE", 2, 1, 0, tNumericPositiu, 1},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Nom) + " of slot " + std::to_string(cas.Slot));
        const TCampoDefs& camps = *Slot(cas.Slot).Camps;
        const int posicio = camps.IndexDe(QLatin1String(cas.Nom));
        // An unknown name gives -1, which must not reach DonaCampIndex below.
        ASSERT_GE(posicio, 0);
        if (cas.Posicio >= 0) {
            EXPECT_EQ(posicio, cas.Posicio);
        }
        const TCampoDef& camp = camps.DonaCampIndex(posicio);
        EXPECT_EQ(camp.Longitud, cas.Longitud);
        EXPECT_EQ(camp.Decimals, cas.Decimals);
        // The definition keeps the edit kind as a number, so the enum value is converted before
        // comparing.
        EXPECT_EQ(camp.EditTipus, quint8(cas.Tipus));
        EXPECT_EQ(camp.Classe, cas.Acces);
    }
    // Boxes that do not exist: TX110 jumps from D_018 to D_025, the E group of TX200 has no tenth.
    EXPECT_EQ(Slot(24).Camps->IndexDe(QStringLiteral("D_019")), -1);
    // Adjacent positions prove that no box was slipped in between, which looking for a single
    // absent name would not show.
    EXPECT_EQ(Slot(24).Camps->IndexDe(QStringLiteral("D_025")), Slot(24).Camps->IndexDe(QStringLiteral("D_018")) + 1);
    EXPECT_EQ(Slot(52).Camps->IndexDe(QStringLiteral("D_COO_E10")), -1);
    EXPECT_EQ(Slot(48).Camps->IndexDe(QStringLiteral("D_500")), Slot(48).Camps->IndexDe(QStringLiteral("D_006")) + 1);
}

TEST_F(TaxTablesTest, FieldsAreCaptionedByTheTableTextAfterTheirPosition)
{
    // The expected captions come from this set of texts, so it has to be loaded before they are
    // asked for.
    OldDataFixture::CarregaTextsConvertidor(2);
    EXPECT_EQ(M61GLOB->Texte(Slot(22).TextTaula), QStringLiteral("Empreses"));
    // Captions are requested by position, not by field name; the last check ties position 1 to
    // E_NOMBRE, so reordering the list shows up here.
    EXPECT_EQ(DonaTitolCamp(22, 0), QStringLiteral("Número Empresa"));
    EXPECT_EQ(DonaTitolCamp(22, 1), QStringLiteral("Nom"));
    EXPECT_EQ(Slot(22).Camps->DonaCampIndex(1).Nom, QStringLiteral("E_NOMBRE"));
}

TEST_F(TaxTablesTest, TheFieldEventsOfTheListsAreAttached)
{
    int validacions = 0;
    int activacions = 0;
    for (const M61DefFitx& slot : M61GLOB->Fitxers) {
        // Slots such as 18, 64 and 65 have no list to walk through.
        if (!slot.Camps)
            continue;
        for (int i = 0; i < slot.Camps->Nombre(); ++i) {
            // An attached routine converts to true and adds one; an empty one adds nothing.
            validacions += bool(slot.Camps->DonaCampIndex(i).OnValida);
            activacions += bool(slot.Camps->DonaCampIndex(i).OnActiva);
        }
    }
    // The sixteen model flags; their flags' and options' routines, the informative payments, the
    // complementary-only boxes and the last-period box.
    EXPECT_EQ(validacions, 16);
    // Comes to 73. There are 40 option fields for 16 models, so some models' options routine
    // serves more than one field.
    EXPECT_EQ(activacions, 16 + 40 + 8 + 8 + 1);
    const TCampoDefs& empreses = *Slot(22).Camps;
    EXPECT_TRUE(empreses.DonaCamp(QStringLiteral("E_303")).OnValida);
    // The flag itself takes a yes or no answer, while the option field that goes with it is not
    // checked by that routine.
    EXPECT_FALSE(empreses.DonaCamp(QStringLiteral("E_303_PER")).OnValida);
    EXPECT_FALSE(empreses.DonaCamp(QStringLiteral("E_NOMBRE")).OnActiva);
    EXPECT_FALSE(Slot(30).Camps->DonaCamp(QStringLiteral("D_045")).OnActiva);
}

TEST_F(TaxTablesTest, RegisteringAgainGivesTheSameListsAndClearsTheSharedTables)
{
    TM61Taula compartida;
    // A local object stands in the global slot, so the registration below must clear the pointer
    // before the test ends and the object is gone.
    Slot(22).Taula = &compartida;
    // Any value other than zero would do; it shows that the second run resets the counter in every
    // slot.
    for (M61DefFitx& slot : M61GLOB->Fitxers)
        slot.NombreCamps = 5;
    // Filling a list that is already full has to start it afresh; appending would give 194 fields
    // instead of 97.
    DefineixCampsTXEMP(*Slot(22).Camps);
    EXPECT_EQ(Slot(22).Camps->Nombre(), 97);
    fModul->DataModule3Create();
    EXPECT_EQ(Slot(22).Taula, nullptr);
    EXPECT_EQ(Slot(22).Camps->Nombre(), 97);
    EXPECT_EQ(Slot(48).Camps->Nombre(), 562);
    for (const M61DefFitx& slot : M61GLOB->Fitxers)
        EXPECT_EQ(slot.NombreCamps, 0);
    // Looking up each field's name must lead back to its own position. Two fields with the same
    // name would share one answer, and one of them would fail here.
    for (int i = 0; i < Slot(22).Camps->Nombre(); ++i)
        EXPECT_EQ(Slot(22).Camps->IndexDe(Slot(22).Camps->DonaCampIndex(i).Nom), i);
}

}  // namespace
