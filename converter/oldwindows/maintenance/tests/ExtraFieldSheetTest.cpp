// The rules of the extra-field sheets without widgets: the kind of controls a sheet gets, the
// added fields' types, memo and edit sizes, accelerators, the value a list allows, the layout a
// maintenance window prepares (stored, or default sheets without the observations memo), the
// record caption and the grid's whole rows, and the grid listing's column widths and headers.

#include "ExtraFieldFixture.h"

#include "M61EGP.Regles.h"
#include "M61MANTR.Regles.h"
#include "W22CExtra.Elements.h"
#include "W22CExtra.h"

#include <gtest/gtest.h>

namespace {

using ExtraFieldSheet = ExtraFieldFixture;

// Its first five fields are the arguments of DonaModeCampsExtra in call order; Esperat is the mode
// that must come back.
struct TCasMode {
    bool Disseny;
    bool Auxiliar;
    int Fitxer;
    const char* Programa;
    const char* Taula;
    TM61ModeCampsExtra Esperat;
};

TEST(ExtraFieldSheetRules, TheSheetModeFollowsTheOwnerTheTableAndTheProgram)
{
    // The rows show which condition wins. Disseny beats Auxiliar and the file 17 case, and
    // Auxiliar gives Simple for the same TXCLI call that yields Dades in the last row. LGASC is
    // Simple under LEDGA7 and VQASC under BORKA7; with the programs changed round, both give
    // Dades. KVCRM is Simple even under TRANS.
    const TCasMode casos[] = {
        {true, false, 21, "TRANS", "TXCLI", TM61ModeCampsExtra::Disseny},
        {true, true, 17, "TRANS", "TXINI", TM61ModeCampsExtra::Disseny},
        {false, true, 21, "TRANS", "TXCLI", TM61ModeCampsExtra::Simple},
        {false, false, 17, "TRANS", "TXINI", TM61ModeCampsExtra::Simple},
        {false, false, 30, "LEDGA7", "LGASC", TM61ModeCampsExtra::Simple},
        {false, false, 30, "TRANS", "LGASC", TM61ModeCampsExtra::Dades},
        {false, false, 30, "BORKA7", "VQASC", TM61ModeCampsExtra::Simple},
        {false, false, 30, "LEDGA7", "VQASC", TM61ModeCampsExtra::Dades},
        {false, false, 30, "TRANS", "KVCRM", TM61ModeCampsExtra::Simple},
        {false, false, 21, "TRANS", "TXCLI", TM61ModeCampsExtra::Dades},
    };
    for (const TCasMode& cas : casos)
        EXPECT_EQ(DonaModeCampsExtra(cas.Disseny, cas.Auxiliar, cas.Fitxer, QString::fromLatin1(cas.Programa),
                                     QString::fromLatin1(cas.Taula)),
                  cas.Esperat)
            << cas.Programa << " " << cas.Taula;
}

TEST(ExtraFieldSheetRules, AcceleratorsAreUniqueAndKeepTheOnesGiven)
{
    // Captions are handled from left to right, and each takes its first letter still free.
    // "Código" takes C, so "Cuenta" finds C used and falls back to U; "&Banco" keeps the mark it
    // came with.
    EXPECT_EQ(PosaAcceleradorsCaptions({QStringLiteral("Código"), QStringLiteral("Cuenta"), QStringLiteral("&Banco")}),
              QStringList({QStringLiteral("&Código"), QStringLiteral("C&uenta"), QStringLiteral("&Banco")}));
    // Blanks and "_" are skipped; a caption with no free letter stays; lower case counts as upper.
    EXPECT_EQ(PosaAcceleradorsCaptions({QStringLiteral("ab"), QStringLiteral("_ A b"), QStringLiteral("BA"), QStringLiteral("c_d")}),
              QStringList({QStringLiteral("&ab"), QStringLiteral("_ A &b"), QStringLiteral("BA"), QStringLiteral("&c_d")}));
    // An "&" given later still marks its letter, but only once it is reached.
    EXPECT_EQ(PosaAcceleradorsCaptions({QStringLiteral("Xa"), QStringLiteral("Y&X")}),
              QStringList({QStringLiteral("&Xa"), QStringLiteral("Y&X")}));
}

TEST(ExtraFieldSheetRules, MemoAndEditSizes)
{
    // A width-0 memo at x 101 in a box 400 wide: 400 - 101 - 17.
    EXPECT_EQ(AmpladaMemoCampExtra(0, 101, 20, 400, 200, 17), 282);
    // Starting below the box's height it loses a scroll bar's width too.
    EXPECT_EQ(AmpladaMemoCampExtra(0, 101, 250, 400, 200, 17), 265);
    // A width other than 0 is returned as given, whatever the box measures.
    EXPECT_EQ(AmpladaMemoCampExtra(150, 101, 20, 400, 200, 17), 150);
    // Height 0 means down to the bottom of the box less 12: 200 - 20 - 12 = 168.
    EXPECT_EQ(AlcadaMemoCampExtra(0, 20, 200), 168);
    // A memo that starts below the box's height cannot subtract its own y, so it gets 200 - 12 =
    // 188.
    EXPECT_EQ(AlcadaMemoCampExtra(0, 250, 200), 188);
    EXPECT_EQ(AlcadaMemoCampExtra(90, 20, 200), 90);
    EXPECT_EQ(AmpladaEditCampExtra(10), 87);
    EXPECT_EQ(AmpladaLlistaValorsCampExtra(16, 4), 58);
}

TEST(ExtraFieldSheetRules, TheValueListAllowsOnlyItsValues)
{
    // The sheet and its editors are Qt children of this object, so they are deleted with it and
    // the bare new calls below need no delete. It must stay alive as long as the pointers to them
    // are used.
    tW22CExtra_Definicio definicio;
    auto* fulla = new tCExtra_ScrollBox(&definicio);
    auto* sn = new tCExtra_Editor(fulla);
    sn->FCampo = QStringLiteral("ACTIVO");
    // A value list opens and closes with character 2, which also separates the entries; within an
    // entry, character 1 stands between the stored value and its description. This one holds S for
    // "Sí" and N for "No".
    sn->FValores = QString(QChar(2)) + u'S' + QChar(1) + QStringLiteral("Sí") + QChar(2) + u'N' + QChar(1) + QStringLiteral("No")
                   + QChar(2);
    auto* lliure = new tCExtra_Editor(fulla);
    lliure->FCampo = QStringLiteral("NOTA");
    // A list made of blanks counts as no list, so NOTA takes whatever is entered.
    lliure->FValores = QStringLiteral("  ");
    // The comparison is with the stored value, exactly: "s" fails on case, "Sí" because it is a
    // description, and the empty text because no entry is empty. ALTRE has no element in the
    // layout, so nothing restricts it.
    const struct {
        const char* Camp;
        const char* Valor;
        bool Permes;
    } casos[] = {{"ACTIVO", "S", true}, {"ACTIVO", "N", true}, {"ACTIVO", "s", false}, {"ACTIVO", "Sí", false},
                 {"ACTIVO", "", false}, {"NOTA", "qualsevol", true}, {"ALTRE", "x", true}};
    for (const auto& cas : casos)
        EXPECT_EQ(ValorPermesCampExtra(definicio, QString::fromLatin1(cas.Camp), QString::fromUtf8(cas.Valor)), cas.Permes)
            << cas.Camp << "=" << cas.Valor;
    // The descriptions are dropped and the values keep their order in the list.
    EXPECT_EQ(ValorsLlistaCampExtra(sn->FValores), QStringList({QStringLiteral("S"), QStringLiteral("N")}));
}

TEST(ExtraFieldSheetRules, RecordCaptionGridRowsAndSheetNames)
{
    EXPECT_EQ(TextDescripcioRegistre(QStringLiteral("000001"), QStringLiteral("Clientes"), {QStringLiteral("000001")}),
              QStringLiteral("Clientes   000001"));
    // Three blanks follow the title and five separate one value from the next.
    EXPECT_EQ(TextDescripcioRegistre(QStringLiteral("7"), QStringLiteral("Clientes"), {QStringLiteral("7"), QStringLiteral("Ana")}),
              QStringLiteral("Clientes   7     Ana"));
    // A blank first argument gives no caption at all, even though the list of values is not empty.
    EXPECT_EQ(TextDescripcioRegistre(QStringLiteral("  "), QStringLiteral("Clientes"), {QStringLiteral("7")}), QString());
    // The height is 4 pixels plus as many whole rows of 20 as fit in the client height less 45.
    // For client 100 that leaves 55, so two rows fit and the height is 44. The step of 37 makes
    // the remainder vary from one height to the next.
    for (int client = 100; client < 700; client += 37) {
        const int alcada = AlcadaGraellaManteniment(client, false);
        EXPECT_EQ((alcada - 4) % 20, 0) << client;
        // Together with the next check this pins the row count: the rows fit, and one more would
        // not.
        EXPECT_LE(alcada - 4, client - 45) << client;
        EXPECT_GT(alcada - 4 + 20, client - 45) << client;
        // With the flag set the height is 2 pixels less, so 42 for client 100.
        EXPECT_EQ(AlcadaGraellaManteniment(client, true), alcada - 2);
    }
    EXPECT_TRUE(EsNomFullaMant(QStringLiteral("Mant"), false));
    EXPECT_TRUE(EsNomFullaMant(QStringLiteral("MANTDADES"), false));
    // The flag does not let in just anything: "EdGlo" is refused although it is set.
    EXPECT_FALSE(EsNomFullaMant(QStringLiteral("EdGlo"), true));
    EXPECT_TRUE(EsNomFullaMant(QStringLiteral("HojaCamposAnadidosCAMP_AFEGIT_2"), true));
    EXPECT_FALSE(EsNomFullaMant(QStringLiteral("HojaCamposAnadidos"), false));
    // The large-screen rule: at least 1024 wide and higher than 760 (800 beyond 1024 wide).
    EXPECT_FALSE(EsPantallaGranCampsExtra(800, 600));
    EXPECT_FALSE(EsPantallaGranCampsExtra(1000, 900));
    EXPECT_TRUE(EsPantallaGranCampsExtra(1024, 768));
    // The bound is exclusive: 800 is not higher than 800, while 768 passes at exactly 1024 wide
    // because the limit there is 760.
    EXPECT_FALSE(EsPantallaGranCampsExtra(1280, 800));
    EXPECT_TRUE(EsPantallaGranCampsExtra(1280, 1024));
    // The observations memo grows the minimum height only on wide, tall monitors.
    EXPECT_EQ(AlcadaMinimaManteniment(600, true, 1280, 1024, false, true), 672);
    // The last argument is worth 24 pixels: 600 grows by 72 with it and by 48 without it.
    EXPECT_EQ(AlcadaMinimaManteniment(600, true, 1280, 1024, false, false), 648);
    // 1024 by 768 counts as large in the rule above, yet the minimum does not grow there; the two
    // rules have different limits and must not be merged.
    EXPECT_EQ(AlcadaMinimaManteniment(600, true, 1024, 768, false, true), 600);
    EXPECT_EQ(AlcadaMinimaManteniment(600, true, 1280, 1024, true, true), 600);
    EXPECT_EQ(AlcadaMinimaManteniment(600, false, 1280, 1024, false, true), 600);
}

TEST(ExtraFieldSheetRules, GridListingWidthsHeadersAndOrder)
{
    // A narrowed column: (width - O - 4) / (width("0") - O); at its default width the field's.
    EXPECT_EQ(AmpladaCaractersColumna(60, 84, 10, 0, 8), 7);
    // (60 - 1 - 4) / (8 - 1) is 55 / 7, which is cut to 7 and not rounded to 8.
    EXPECT_EQ(AmpladaCaractersColumna(60, 84, 10, 1, 8), 7);
    EXPECT_EQ(AmpladaCaractersColumna(84, 84, 10, 0, 8), 10);
    const QString text = QStringLiteral("Código|  Código del cliente ");
    // The text holds two titles parted by a bar. The one after the bar is preferred and trimmed;
    // if it is empty the one before it serves, and with no text the field name does.
    EXPECT_EQ(TitolColumnaGraella(0, 3, text, QStringLiteral("C_CODIGO")), QStringLiteral("Código del cliente"));
    EXPECT_EQ(TitolColumnaGraella(0, 3, QStringLiteral("Nombre|"), QStringLiteral("C_NOMBRE")), QStringLiteral("Nombre"));
    EXPECT_EQ(TitolColumnaGraella(0, 3, QString(), QStringLiteral("C_NOMBRE")), QStringLiteral("C_NOMBRE"));
    // When the first argument reaches the second, here 3 and 3, the text is ignored and the field
    // name is the header.
    EXPECT_EQ(TitolColumnaGraella(3, 3, text, QStringLiteral("OTRO")), QStringLiteral("OTRO"));
    // A number above 0 gives the order as TAG and that number. With 0 the field itself is the
    // order, wrapped in UPPER unless the last argument is true.
    EXPECT_EQ(OrdreColumnaGraella(2, QStringLiteral("C_NOMBRE"), false), QStringLiteral("TAG2"));
    EXPECT_EQ(OrdreColumnaGraella(0, QStringLiteral("C_NOMBRE"), false), QStringLiteral("UPPER(C_NOMBRE)"));
    EXPECT_EQ(OrdreColumnaGraella(0, QStringLiteral("C_IMPORTE"), true), QStringLiteral("C_IMPORTE"));
    TM61ColumnesGraella columnes;
    columnes.Fitxer = 21;
    columnes.Amplades = QStringLiteral("6\r10");
    columnes.Descendent = true;
    const QStringList parametres = ParametresLlistatGraella(columnes, QStringLiteral("Clientes"), QStringLiteral("Clients"),
                                                            QStringLiteral("TRANS"), QStringLiteral("TXCLI"));
    // The parameters are known by position alone, so one inserted in the middle shifts those after
    // it. The size is an ASSERT so that at() is not reached with an index beyond the list.
    ASSERT_EQ(parametres.size(), 15);
    EXPECT_EQ(parametres.at(0), QStringLiteral("N"));
    EXPECT_EQ(parametres.at(2), QStringLiteral("21"));
    EXPECT_EQ(parametres.at(5), QStringLiteral("Clientes\rClients"));
    EXPECT_EQ(parametres.at(10), QStringLiteral("S"));
    EXPECT_EQ(parametres.at(14), QString(QChar(2)) + QStringLiteral("PREVIEWSINMODIF") + QChar(2));
}

TEST_F(ExtraFieldSheet, AddedFieldTypesComeFromTheDictionaryOnly)
{
    Clients({{"IMPORTE_12", 9, 6, 12}, {"NOTAS", 16, 16, 10}});
    // Starting at -1 shows that the call really fills in the type and the length, since neither
    // expected value is -1.
    int tipus = -1, decimals = -1, longitud = -1;
    ASSERT_TRUE(DonaTipusCampAfegit(kTaulaClients, QStringLiteral("IMPORTE_12"), tipus, decimals, longitud));
    EXPECT_EQ(tipus, 9);
    EXPECT_EQ(longitud, 12);
    EXPECT_TRUE(DonaTipusCampAfegit(kTaulaClients, QStringLiteral("NOTAS"), tipus, decimals, longitud));
    EXPECT_EQ(tipus, 16);
    // The standard field, another case and a removed field are not added fields.
    EXPECT_FALSE(DonaTipusCampAfegit(kTaulaClients, QStringLiteral("C_CODIGO"), tipus, decimals, longitud));
    // Field names are matched with their case: "notas" is not found although NOTAS is.
    EXPECT_FALSE(DonaTipusCampAfegit(kTaulaClients, QStringLiteral("notas"), tipus, decimals, longitud));
    EXPECT_FALSE(DonaTipusCampAfegit(kTaulaClients, QStringLiteral("OTRO"), tipus, decimals, longitud));
}

TEST_F(ExtraFieldSheet, AWindowsLayoutIsTheStoredOneOrThreeDefaultSheetsWithoutTheObservationsMemo)
{
    Clients({{"OTRO", 0, 1, 5}, {"OBSERVACIO", 16, 16, 10}});
    tW22CExtra_Definicio definicio;
    // Nothing stored: three default sheets named by text 222; the memo left out on a large screen.
    EXPECT_FALSE(PreparaDefinicioCampsExtra(kTaulaClients, &definicio, true, true));
    EXPECT_EQ(definicio.FNomTaula, QStringLiteral("TXCLI"));
    const QObjectList fulles = definicio.children();
    ASSERT_EQ(fulles.size(), 3);
    EXPECT_EQ(static_cast<tCExtra_ScrollBox*>(fulles.at(0))->FNombre, QStringLiteral("Campos Extra"));
    QStringList camps;
    // The cast keeps the elements that have a label and a field and passes over other kinds of
    // children.
    for (QObject* element : fulles.at(0)->children())
        if (auto* ambEtiqueta = dynamic_cast<tCExtra_AmbEtiqueta*>(element))
            camps << ambEtiqueta->FCampo;
    EXPECT_EQ(camps, QStringList({QStringLiteral("OTRO")}));
    // On a small screen, or for a window that is no maintenance window, the memo stays.
    EXPECT_FALSE(PreparaDefinicioCampsExtra(kTaulaClients, &definicio, true, false));
    EXPECT_EQ(definicio.children().at(0)->children().size(), 2);
    EXPECT_FALSE(PreparaDefinicioCampsExtra(kTaulaClients, &definicio, false, true));
    // The definition is emptied before it is filled again: one sheet is left here, not the earlier
    // ones plus a new one. Outside a maintenance window the default is a single sheet.
    EXPECT_EQ(definicio.children().size(), 1);
    EXPECT_EQ(definicio.children().at(0)->children().size(), 2);

    // A stored layout is read as it stands, memo and all.
    GravaText(QStringLiteral("C_EXTRA_TXCLI"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><C_EXTRA_TXCLI><VERSION>000001</VERSION>"
                             "<hoja><nombre>Datos</nombre><memo><campo>OBSERVACIO</campo></memo></hoja></C_EXTRA_TXCLI>"));
    // These are the same flags that left the memo out of the default sheets, so the difference
    // comes from the stored text alone.
    EXPECT_TRUE(PreparaDefinicioCampsExtra(kTaulaClients, &definicio, true, true));
    ASSERT_EQ(definicio.children().size(), 1);
    EXPECT_EQ(static_cast<tCExtra_ScrollBox*>(definicio.children().at(0))->FNombre, QStringLiteral("Datos"));
    ASSERT_EQ(definicio.children().at(0)->children().size(), 1);
    EXPECT_EQ(dynamic_cast<tCExtra_Memo*>(definicio.children().at(0)->children().at(0))->FCampo, QStringLiteral("OBSERVACIO"));
    BuidaDefinicioCampsExtra(definicio);
    EXPECT_TRUE(definicio.children().isEmpty());
}

}  // namespace
