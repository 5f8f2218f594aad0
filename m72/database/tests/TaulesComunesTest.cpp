/*
 * Checks the tables and fields that the common-schema functions build for a product, by turning
 * them into short text rows and comparing these with lists written out here. Tests reach the
 * schema by three routes: AfegeixTaulesComunes for a product's whole table list,
 * InicialitzaTaulesBDComuPrograma for the program's own part, and DefineixCampsUSUARIOS for the
 * fields of one module. The describing helpers feed the comparisons, while the name-building
 * helpers put together long expected lists from blocks that several modules share. Order counts
 * throughout, since the lists are compared element by element. The last test also sets a global
 * callback and clears it again.
 */
#include "M72.BD.Modul.h"
#include "M72.BD.TaulesComunes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// "NAME type length access[ PK|GEN]", in the notation of the schema tables.
QString describe(const tM72DefinicioCamp& camp)
{
    // These three arrays are indexed by the numeric value of the field's enums, so their order has
    // to follow the enumerators. A new enumerator in the middle would shift the texts, and one
    // past the end would read outside the array.
    static const char* const tipus[] = {"C", "N", "NP", "MON", "SUB", "M", "D", "H", "DH", "B"};
    static const char* const acces[] = {"no", "read", "full"};
    // The texts carry their own leading space, so a field with no constraint ends right after the
    // access word: "S_VERDAT C 7 no" against "S_ID N 4 no PK".
    static const char* const constraint[] = {"", " NULL", " PK", " GEN"};
    return QStringLiteral("%1 %2 %3 %4%5")
        .arg(camp.NomCamp, tipus[camp.Tipus])
        .arg(camp.Longitud)
        .arg(acces[camp.Acces], constraint[camp.Constraints]);
}

// Gives one text row per field, in definition order. Decimals has no place in the row, so it is
// checked here to be 0; the check is a non-fatal EXPECT because ASSERT cannot be used in a
// function that returns a value.
QStringList describeAll(const tM72DefinicioCamps& camps)
{
    QStringList result;
    for (int i = 0; i < camps.Count(); ++i) {
        EXPECT_EQ(camps[i]->Decimals, 0) << camps[i]->NomCamp.toStdString();
        result << describe(*camps[i]);
    }
    return result;
}

// Used where a test is about which fields exist and in what order; types and lengths are compared
// elsewhere through describe.
QStringList namesOf(const tM72DefinicioCamps& camps)
{
    QStringList names;
    for (int i = 0; i < camps.Count(); ++i)
        names << camps[i]->NomCamp;
    return names;
}

QStringList tableNames(const tM72DefTaules& taules)
{
    QStringList names;
    for (const tM72DefTaula& t : taules)
        names << t.Nom;
    return names;
}

// Returns the first table with that name, or nullptr if there is none. The pointer goes into the
// caller's list, so that list must stay alive and unchanged while the pointer is in use; the tests
// keep it in a local or reference variable for this reason.
const tM72DefTaula* findTable(const tM72DefTaules& taules, const QString& nom)
{
    for (const tM72DefTaula& t : taules)
        if (t.Nom == nom)
            return &t;
    return nullptr;
}

// Starts from an empty list, so positions in the result are exactly those the product's tables are
// appended at.
tM72DefTaules commonTablesOf(const QString& programa)
{
    tM72DefTaules taules;
    AfegeixTaulesComunes(taules, programa);
    return taules;
}

// Takes a module code such as "KV", not a product name, and fills the fields directly without
// building the table around them.
QStringList usuariosOf(const QString& modul)
{
    tM72DefinicioCamps camps;
    DefineixCampsUSUARIOS(modul, camps);
    return namesOf(camps);
}

// Every fixed common table, field by field.
const std::map<QString, QStringList>& expectedFields()
{
    // The map sorts by table name, so it says nothing about table order; only the order of fields
    // within a table is meaningful. USUARIOS is left out because its fields depend on the module,
    // and has its own tests below.
    static const std::map<QString, QStringList> fields{
        {"INI", {"S_ID N 4 no PK", "S_VERDAT C 7 no"}},
        {"ANEXOS",
         {"X_TABLA C 5 full PK", "X_CODIGO C 13 full PK", "X_NOMBRE C 70 full PK",
          "X_EXTENSION C 7 full", "X_AFICHA C 1 full", "X_FECHA DH 8 full", "X_ANEXO M 10 full"}},
        {"CODPOST", {"C_CODPOSTA C 5 full PK", "C_POBLACIO C 34 full PK"}},
        {"TEXTOS",
         {"X_CARPETA1 C 15 full PK", "X_CARPETA2 C 15 full PK", "X_CARPETA3 C 15 full PK",
          "X_CARPETA4 C 15 full PK", "X_CARPETA5 C 15 full PK", "X_NOMBRE C 80 full PK",
          "X_ACCESO C 1 full", "X_USUARIO C 10 full", "X_FECHA D 8 full", "X_TEXTO M 10 full"}},
        {"BLQ", {"B_ID C 16 read PK"}},
        {"CORRESPGES",
         {"G_USUARIO C 10 no PK", "G_GRUPO NP 2 full PK", "G_NOMBRE C 30 full",
          "G_DESTINO C 30 no", "G_CONDIC C 100 no", "G_ASUNTO C 100 full", "G_CAMPO C 30 no"}},
        {"DOCUMENTOS",
         {"D_GRUPO C 15 full PK", "D_NOMBRE C 50 full PK", "D_ACCESO C 1 full",
          "D_USUARIO C 10 full", "D_DOCUMENTO M 10 full"}},
        {"MACROS", {"M_IDENT C 31 full PK", "M_USUARIO C 10 full PK", "M_DATOS M 20 full"}},
        {"CONFIG", {"C_IDENT C 20 full PK", "C_USUARIO C 10 full PK", "C_DATOS M 10 full"}},
        {"CONFIGIMPORT",
         {"D_NOMBRE C 50 full PK", "D_ARCHIVO C 40 full", "D_RUTA C 100 full",
          "D_DOCUMENTO M 10 full"}},
        {"CFGDSP",
         {"D_CODIGO C 1 full PK", "D_DESCRIP C 41 full PK", "D_ACCESO C 40 full",
          "D_INICIO C 40 full", "D_FINAL C 40 full", "D_EXPA_ON C 40 full",
          "D_EXPA_OFF C 40 full", "D_SUBR_ON C 40 full", "D_SUBR_OFF C 40 full",
          "D_COLR_ON C 40 full", "D_COLR_OFF C 40 full", "D_CORTE C 40 full",
          "D_ZUMBADOR C 40 full", "D_ADIC_1 C 200 full", "D_ADIC_2 C 40 full",
          "D_ADIC_3 C 40 full"}},
        {"ACCESOS", {"A_NOMBRE C 30 full PK", "A_ACCESO M 20 full"}},
        {"PSCFG",
         {"I_ID N 6 no GEN", "I_NOME C 20 full", "I_NUMF C 15 full", "I_DCON N 3 full",
          "I_ULTR D 8 full", "I_PMOD C 40 full", "I_CMOD C 3 full", "I_OCPREF C 4 full",
          "I_OCEXCE C 6 full", "I_SMTP_S C 60 full", "I_SMTP_U C 60 full", "I_SMTP_C C 60 full",
          "I_CONFLECT N 3 full", "I_E_MAIL C 60 full", "I_POP3_S C 60 full",
          "I_POP3_U C 60 full", "I_POP3_C C 60 full"}},
        {"SPOOLER",
         {"S_ID N 10 no GEN", "S_ESTADO C 1 full", "S_DIAHORA C 14 full", "S_DIAHORAO C 14 full",
          "S_SERIE C 1 full", "S_REINT N 1 full", "S_EMPRESA C 6 full", "S_EJERCICIO C 4 full",
          "S_REMPRESA C 40 full", "S_RPERSONA C 30 full", "S_CODUSU C 10 full",
          "S_E_MAIL C 60 no", "S_SMTP_S C 60 no", "S_SMTP_U C 60 no", "S_SMTP_C C 60 no",
          "S_DEMPRESA C 30 full", "S_DPERSONA C 40 full", "S_DTIPO C 1 full",
          "S_DADDR C 60 full", "S_ASUNTO C 60 full", "S_MENSAJE M 10 full",
          "S_ID_PS7 N 6 no", "S_MOTIVO C 250 no"}},
    };
    return fields;
}

// The 38 USUARIOS fields that modules without extra rows also have. Positions matter: the first 36
// entries, up to U_I_COLOR, are the common head and the last two the common tail, and other
// modules insert their rows between them. A field added to the head means changing the 36 used
// further down.
const QStringList usuariosTX{
    "U_CODIGO C 10 read PK", "U_NOMBRE C 30 full",    "U_CLAVE C 120 no",
    "U_SUPER C 1 no",        "U_IDIOMA N 2 no",       "U_DISCEMP C 1 no",
    "U_DISCDUP C 1 no",      "U_U_EMPRESA N 6 read",  "U_U_EJERCICIO N 4 no",
    "U_U_FECHA D 16 no",     "U_CAM_FECHA C 1 no",    "U_ICONOS C 18 no",
    "U_TECPRO2 C 40 no",     "U_TECPRO3 C 40 no",     "U_TECPRO4 C 40 no",
    "U_TECPRO5 C 40 no",     "U_TECPRO6 C 40 no",     "U_TECPRO7 C 40 no",
    "U_TECPRO8 C 40 no",     "U_CACOL_TX C 8 no",     "U_CACOL_FO C 8 no",
    "U_CICOL_TX C 8 no",     "U_CICOL_FO C 8 no",     "U_E_MAIL C 60 full",
    "U_SMTP_S C 60 no",      "U_SMTP_U C 60 no",      "U_SMTP_C C 60 no",
    "U_POP3_S C 60 no",      "U_POP3_U C 60 no",      "U_POP3_C C 60 no",
    "U_I_NOMBRE C 132 no",   "U_I_BANDEJA N 3 no",    "U_I_IDIOMA N 2 no",
    "U_I_MEMBR C 1 no",      "U_I_PAUTA C 1 no",      "U_I_COLOR C 1 no",
    "U_IMAGEN M 10 no",      "U_A_ACTIVO C 20 no",
};

// Expands each code into three consecutive field names: "OTFX" becomes U_FMTOTFX, U_FOTFX_I and
// U_FOTFX_B. Eleven codes therefore give 33 names.
QStringList triplets(std::initializer_list<const char*> codis)
{
    QStringList names;
    for (const char* codi : codis)
        names << QStringLiteral("U_FMT%1").arg(codi) << QStringLiteral("U_F%1_I").arg(codi)
              << QStringLiteral("U_F%1_B").arg(codi);
    return names;
}

// Repeats the six U_I_ names that close the common head with a suffix added, so "_2" gives
// U_I_NOMBRE_2 through U_I_COLOR_2.
QStringList printerSet(const QString& sufix)
{
    QStringList names;
    for (const char* n : {"U_I_NOMBRE", "U_I_BANDEJA", "U_I_IDIOMA", "U_I_MEMBR", "U_I_PAUTA",
                          "U_I_COLOR"})
        names << QString::fromLatin1(n) + sufix;
    return names;
}

// True when `part` occurs as a contiguous run of `whole`.
bool containsRun(const QStringList& whole, const QStringList& part)
{
    // Adding part.size() to i, rather than subtracting it from the whole, keeps the bound plain:
    // with 4 names and a part of 2, i runs from 0 to 2. A part longer than the whole never enters
    // the loop and gives false; an empty part matches at once.
    for (qsizetype i = 0; i + part.size() <= whole.size(); ++i)
        if (whole.mid(i, part.size()) == part)
            return true;
    return false;
}

// The codes can't be derived from the product names (PLEXORA7 gives ZP, ZENTA7 gives BY), so the
// pairs are listed one by one. An unknown or empty name gives an empty code.
TEST(TaulesComunesTest, ModuleCodeOfEachProduct)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NORDIX7", "NX"}, {"KORVA7", "KV"},  {"DURMA7", "DU"},   {"SILVEX7", "SV"},
        {"LEDGA7", "LG"},  {"PLEXORA7", "ZP"}, {"SALARO7", "PY"}, {"BORKA7", "VQ"},
        {"TAXORA7", "TX"}, {"LUMIA7", "LM"},  {"ZENTA7", "BY"},  {"OTRO7", ""},
        {"", ""},
    };
    for (const auto& [producte, modul] : cases)
        EXPECT_EQ(DonaModulPrograma(producte), QString::fromLatin1(modul)) << producte;
}

TEST(TaulesComunesTest, TablesAppendInDatabaseOrderPerProduct)
{
    // The expected order is these four tables, the six of inici, the product's own remainder, then
    // the two of correspondencia. TAXORA7 thus has 4 + 6 + 1 + 2 = 13 tables and DURMA7 has 15.
    const QStringList familia{"INI", "ANEXOS", "CODPOST", "TEXTOS"};
    const QStringList correspondencia{"PSCFG", "SPOOLER"};
    const QStringList inici{"BLQ", "USUARIOS", "CORRESPGES", "DOCUMENTOS", "MACROS", "CONFIG"};
    const std::pair<const char*, QStringList> cases[] = {
        {"TAXORA7", {"ACCESOS"}},
        {"KORVA7", {"CONFIGIMPORT", "ACCESOS"}},
        {"NORDIX7", {"CONFIGIMPORT", "ACCESOS"}},
        {"DURMA7", {"CONFIGIMPORT", "CFGDSP", "ACCESOS"}},
        {"SILVEX7", {"CONFIGIMPORT", "CFGDSP", "ACCESOS"}},
        {"LUMIA7", {"ACCESOS"}},
    };
    for (const auto& [programa, resta] : cases) {
        const tM72DefTaules taules = commonTablesOf(programa);
        EXPECT_EQ(tableNames(taules), familia + inici + resta + correspondencia) << programa;
        for (const tM72DefTaula& t : taules) {
            // The database is decided by group: the familia tables go to tM72BD_ComuM72, PSCFG and
            // SPOOLER to tM72BD_Correspondencia, and whatever is in neither list to
            // tM72BD_ComuPrograma.
            const tM72TipusBaseDades expected = familia.contains(t.Nom) ? tM72BD_ComuM72
                : correspondencia.contains(t.Nom)                        ? tM72BD_Correspondencia
                                                                         : tM72BD_ComuPrograma;
            EXPECT_EQ(t.TipusBaseDades, expected) << t.Nom.toStdString();
        }
    }

    // Appending to a list that already holds company tables keeps them first.
    tM72DefTaules taules(1);
    // The list begins with one table already in it. BLQ must then land at index 1, because this
    // call adds the program's tables without the INI group that precedes them in the full list.
    taules[0].Nom = QStringLiteral("TXEMP");
    InicialitzaTaulesBDComuPrograma(taules, "TAXORA7");
    EXPECT_EQ(taules.first().Nom, "TXEMP");
    EXPECT_EQ(taules.at(1).Nom, "BLQ");
}

TEST(TaulesComunesTest, EveryFixedTableHasItsFieldsInOrder)
{
    // DURMA7 has both CONFIGIMPORT and CFGDSP, which some products lack, so every table named in
    // expectedFields can be found in its list.
    const tM72DefTaules taules = commonTablesOf("DURMA7");
    for (const auto& [nom, fields] : expectedFields()) {
        const tM72DefTaula* t = findTable(taules, nom);
        // Fatal on purpose: the next lines dereference the pointer, so a missing table has to end
        // the test here.
        ASSERT_NE(t, nullptr) << nom.toStdString();
        EXPECT_EQ(describeAll(*t->DefCamps), fields) << nom.toStdString();
        EXPECT_FALSE(t->DefCamps->PotTenirCampsExtra) << nom.toStdString();
    }
}

TEST(TaulesComunesTest, TableAttributes)
{
    // One expected row per table. The color flag stands for 0xEA7500 when true and 0 when false,
    // and hidden is compared with NoVisibleAConstructorExpressions.
    struct Case {
        const char* nom;
        quint16 titol;
        bool color;
        bool noConfigurable;
        bool hidden;
        int columnesFixes;
        quint16 tag;
        const char* foreignKeys;
    };
    const Case cases[] = {
        {"INI", 0, false, true, true, 0, 0, ""},
        {"ANEXOS", 8900, true, true, false, 0, 0, ""},
        {"CODPOST", 9475, true, true, false, 0, 0, ""},
        {"TEXTOS", 8920, true, true, false, 0, 0, ""},
        {"BLQ", 8935, false, true, true, 0, 0, ""},
        {"USUARIOS", 9000, true, false, false, 0, 0, ""},
        {"CORRESPGES", 9140, true, true, false, 3, 1044, "*G_USUARIO|USUARIOS(U_CODIGO)"},
        {"DOCUMENTOS", 8950, true, true, false, 0, 0, ""},
        {"MACROS", 8960, true, true, false, 0, 0, ""},
        {"CONFIG", 8970, true, true, false, 0, 0, ""},
        {"CONFIGIMPORT", 8990, true, true, false, 0, 0, ""},
        {"CFGDSP", 8850, false, true, false, 0, 0, ""},
        {"ACCESOS", 8980, true, true, false, 0, 0, ""},
        {"PSCFG", 5580, true, true, true, 0, 0, ""},
        {"SPOOLER", 5639, true, true, false, 0, 0, ""},
    };
    const tM72DefTaules taules = commonTablesOf("SILVEX7");
    // The loop walks the expected rows, not the real tables, so an extra table would go unnoticed
    // without this count of 15.
    ASSERT_EQ(taules.size(), std::size(cases));
    for (const Case& c : cases) {
        const tM72DefTaula* t = findTable(taules, c.nom);
        ASSERT_NE(t, nullptr) << c.nom;
        EXPECT_EQ(t->TitolFitxeriCamps, c.titol) << c.nom;
        EXPECT_EQ(t->Color, c.color ? 0xEA7500u : 0u) << c.nom;
        EXPECT_EQ(t->BusquedaNoConfigurable, c.noConfigurable) << c.nom;
        EXPECT_EQ(t->NoVisibleAConstructorExpressions, c.hidden) << c.nom;
        EXPECT_EQ(t->BusquedaNumColumnesFixes, c.columnesFixes) << c.nom;
        EXPECT_EQ(t->TagManteniment, c.tag) << c.nom;
        EXPECT_EQ(t->ForeignKeys, QString::fromLatin1(c.foreignKeys)) << c.nom;
        // Only USUARIOS has a function that computes defaults. Wrapping the name in QByteArray
        // compares its characters; comparing the raw pointers would not.
        EXPECT_EQ(t->OnCalculaCampsPerDefecte != nullptr, QByteArray(c.nom) == "USUARIOS") << c.nom;
    }
}

TEST(TaulesComunesTest, DefaultsOfTheCommonTables)
{
    const tM72DefTaules taules = commonTablesOf("TAXORA7");
    // Looks up a field by table and name in the list above. The table must be one that TAXORA7
    // has, as the result of findTable is dereferenced directly.
    const auto camp = [&](const char* taula, const char* nom) {
        return findTable(taules, taula)->DefCamps->Find(nom);
    };
    // INI declares empty text on both fields, the number included.
    for (const char* nom : {"S_ID", "S_VERDAT"}) {
        // The type is checked as well as the text, because an invalid QVariant also converts to an
        // empty string and would pass the second check alone.
        const QVariant value = camp("INI", nom)->ValorPerDefecte;
        EXPECT_EQ(value.typeId(), QMetaType::QString) << nom;
        EXPECT_TRUE(value.toString().isEmpty()) << nom;
    }
    EXPECT_EQ(camp("SPOOLER", "S_ID_PS7")->ValorPerDefecte, QVariant(0));
    EXPECT_EQ(camp("SPOOLER", "S_REINT")->ValorPerDefecte, QVariant(0));
    EXPECT_EQ(camp("ANEXOS", "X_ANEXO")->ValorPerDefecte, QVariant(1));
    // No default at all is an invalid QVariant, which is different from the 0, 1 or empty text of
    // the fields above.
    EXPECT_FALSE(camp("ANEXOS", "X_FECHA")->ValorPerDefecte.isValid());
    EXPECT_FALSE(camp("USUARIOS", "U_NOMBRE")->ValorPerDefecte.isValid());
}

TEST(TaulesComunesTest, UsuariosOfTheTaxProgramHasOnlyTheCommonRows)
{
    const tM72DefTaules taules = commonTablesOf("TAXORA7");
    const tM72DefTaula* usuarios = findTable(taules, "USUARIOS");
    ASSERT_NE(usuarios, nullptr);
    EXPECT_EQ(usuarios->TitolFitxeriCamps, 8700);
    EXPECT_EQ(describeAll(*usuarios->DefCamps), usuariosTX);
    EXPECT_TRUE(usuarios->DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(usuarios->DefCamps->NumCampsNoExtra, int(usuariosTX.size()));

    // Keeps the part before the first space, so "U_CODIGO C 10 read PK" is reduced to "U_CODIGO".
    QStringList commonNames;
    for (const QString& d : usuariosTX)
        commonNames << d.section(' ', 0, 0);
    // A product outside the family, and modules with no extra rows, get the same list.
    for (const char* modul : {"", "NX", "VQ", "BY"})
        EXPECT_EQ(usuariosOf(modul), commonNames) << modul;
    // An unknown product still gets a USUARIOS table with the common fields, but with title 9000,
    // where TAXORA7 has 8700.
    tM72DefTaules unknown;
    InicialitzaTaulesBDComuPrograma(unknown, "OTRO7");
    EXPECT_EQ(namesOf(*findTable(unknown, "USUARIOS")->DefCamps), commonNames);
    EXPECT_EQ(findTable(unknown, "USUARIOS")->TitolFitxeriCamps, 9000);

    QStringList withIcons = commonNames;
    // The extra field goes directly after U_ICONOS, which is at index 11, so it takes index 12 and
    // moves the rest down by one.
    withIcons.insert(withIcons.indexOf("U_ICONOS") + 1, "U_ICONOS_M");
    EXPECT_EQ(usuariosOf("LG"), withIcons);
    EXPECT_EQ(usuariosOf("ZP"), withIcons);
}

TEST(TaulesComunesTest, UsuariosOfModulesWithPrintFormats)
{
    // Takes the first 36 common names; U_IMAGEN and U_A_ACTIVO, which follow them in usuariosTX,
    // come back as tail after the module's own rows.
    QStringList head;
    for (const QString& d : usuariosTX.mid(0, 36))
        head << d.section(' ', 0, 0);
    const QStringList tail{"U_IMAGEN", "U_A_ACTIVO"};
    const QStringList pos{"U_CAJ_COD", "U_CAJ_POR", "U_CAJ_CFG", "U_VIS_COD", "U_VIS_POR",
                          "U_VIS_CFG", "U_LCB_COD", "U_LCB_POR", "U_LCB_CFG", "U_BAS_COD",
                          "U_BAS_POR", "U_BAS_CFG", "U_LTC_COD", "U_LTC_POR", "U_LTC_CFG"};
    const QStringList kvFormats =
        triplets({"OTFX", "VECP", "VECC", "VECA", "VECF", "CBRR", "COCP", "CORP", "COEF", "PARX",
                  "PARP"});
    const QStringList tpvFormats = triplets({"VETK", "VTCA", "VTCF", "TPMC", "TPVX", "TPVZ"});

    // The blocks are joined in field order, so moving one is a real change of expectation. In DU,
    // for instance, the U_I_ELA and U_FMTELA names stand between the "_3" printer set and pos,
    // while in SV pos follows that set directly.
    const std::pair<const char*, QStringList> cases[] = {
        {"KV", head + printerSet("_2") + kvFormats + tail},
        {"PY", head + printerSet("_2") + triplets({"RECR", "RECC", "CFLC"}) + tail},
        {"LM", head + printerSet("_2")
                   + triplets({"FIEN", "PAEN", "TICK", "CARG", "DEPO", "MOVC", "FAAG", "FACL",
                               "RECR"})
                   + printerSet("_3") + pos + QStringList{"U_DNI_COD", "U_DNI_CFG", "U_TIPTPV",
                                                          "U_TPTTAC"}
                   + tail},
        {"SV", head + printerSet("_2") + kvFormats + tpvFormats + printerSet("_3") + pos
                   + QStringList{"U_LTF_COD", "U_LTF_CFG", "U_TIPTPV", "U_TPTTAC"} + tail},
        {"DU", head + printerSet("_2") + kvFormats + tpvFormats + printerSet("_3")
                   + QStringList{"U_I_ELA1", "U_FMTELA1", "U_I_ELA2", "U_FMTELA2", "U_I_ELA3",
                                 "U_FMTELA3"}
                   + pos
                   + QStringList{"U_LTF_COD", "U_LTF_CFG", "U_TIPTPV", "U_TPTTAC", "U_TPTDMH",
                                 "U_TPTDMV"}
                   + tail},
    };
    // Totals written by hand, independent of the helpers that build the lists. KV is 36 + 6 + 33 +
    // 2 = 77; DU is 36 + 6 + 33 + 18 + 6 + 6 + 15 + 6 + 2 = 128.
    const std::map<QString, int> counts{{"KV", 77}, {"PY", 53}, {"LM", 96}, {"SV", 120}, {"DU", 128}};
    for (const auto& [modul, expected] : cases) {
        const QStringList names = usuariosOf(modul);
        EXPECT_EQ(names, expected) << modul;
        EXPECT_EQ(names.size(), counts.at(modul)) << modul;
    }
    // Spells out one triplet and the start of the next literally, so the naming and order are also
    // checked without relying on triplets().
    EXPECT_TRUE(containsRun(usuariosOf("PY"), {"U_FMTRECR", "U_FRECR_I", "U_FRECR_B", "U_FMTRECC"}));
}

// Checks type, length and access on a sample of the module rows, which the name lists above leave
// open. DU supplies most of them; LM is needed for the U_DNI_ fields and the RECR format, which DU
// does not have.
TEST(TaulesComunesTest, UsuariosLengthsOfTheModuleRows)
{
    tM72DefinicioCamps du;
    DefineixCampsUSUARIOS("DU", du);
    tM72DefinicioCamps lm;
    DefineixCampsUSUARIOS("LM", lm);
    const std::pair<const tM72DefinicioCamps*, const char*> cases[] = {
        {&du, "U_I_NOMBRE_2 C 132 no"}, {&du, "U_I_BANDEJA_2 N 3 no"}, {&du, "U_I_IDIOMA_3 N 2 no"},
        {&du, "U_I_COLOR_3 C 1 no"},    {&du, "U_FMTOTFX C 26 no"},    {&du, "U_FOTFX_I N 1 no"},
        {&du, "U_FOTFX_B N 3 no"},      {&du, "U_I_ELA2 C 50 no"},     {&du, "U_FMTELA3 C 26 no"},
        {&du, "U_CAJ_COD C 41 no"},     {&du, "U_VIS_POR C 50 no"},    {&du, "U_BAS_CFG C 20 no"},
        {&du, "U_LTC_CFG C 60 no"},     {&du, "U_LTF_COD C 41 no"},    {&du, "U_LTF_CFG C 100 no"},
        {&du, "U_TIPTPV C 1 no"},       {&du, "U_TPTTAC M 10 no"},     {&du, "U_TPTDMV M 10 no"},
        {&lm, "U_DNI_COD C 41 no"},     {&lm, "U_DNI_CFG C 60 no"},    {&lm, "U_FRECR_B N 3 no"},
    };
    for (const auto& [camps, expected] : cases) {
        // The first word of the expected row doubles as the lookup key, so it must name a field
        // that exists in the chosen list.
        const QString nom = QString::fromLatin1(expected).section(' ', 0, 0);
        EXPECT_EQ(describe(*camps->Find(nom)), QString::fromLatin1(expected));
    }
}

TEST(TaulesComunesTest, NewUserInheritsTheCurrentUsersDrives)
{
    tM72Opcions valors = CalculaValorsPerDefecteUSUARIOS("PEPE");
    // Both options must be present even with no callback set; the next two checks then show that
    // they carry no value.
    ASSERT_EQ(valors.Count(), 2);
    EXPECT_FALSE(valors.fBuscaValorOpcio("U_DISCEMP").isValid());
    EXPECT_FALSE(valors.fBuscaValorOpcio("U_DISCDUP").isValid());

    // Answers D for U_DISCEMP and E for any other field, so two swapped values would show up.
    OnValorUsuariPrincipal = [](const QString& camp) {
        return QVariant(camp == "U_DISCEMP" ? QStringLiteral("D") : QStringLiteral("E"));
    };
    valors = CalculaValorsPerDefecteUSUARIOS("");
    // The callback is global, so it is cleared before the checks to keep it from reaching other
    // tests; valors already holds the computed values.
    OnValorUsuariPrincipal = nullptr;
    EXPECT_EQ(valors.fBuscaValorOpcio("U_DISCEMP").toString(), "D");
    EXPECT_EQ(valors.fBuscaValorOpcio("U_DISCDUP").toString(), "E");

    const tM72DefTaules taules = commonTablesOf("TAXORA7");
    // Ties the function called directly above to the table, by comparing the stored function
    // pointer with its address.
    EXPECT_EQ(findTable(taules, "USUARIOS")->OnCalculaCampsPerDefecte, &CalculaValorsPerDefecteUSUARIOS);
}

}  // namespace
