/*
 * Checks how a search window decides what to show and where to start. The tests read the stored
 * column document, merge fixed, configured and condition fields into one list, add the grouping
 * conditions, turn typed text into a condition and pick the edit that gets the focus. Taula builds
 * table definitions in memory and Document parses XML from a string, so nothing here opens a
 * database.
 */
#include "SearchColumns.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

tM72DefTaula Taula(const QString& parNom, const QStringList& parCamps, int parFixes)
{
    tM72DefTaula t;
    t.Nom = parNom;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    // The first field becomes the primary key, because Count() is still 0 when the arguments of
    // its Add call are evaluated. Fields added later are normal ones.
    for (const QString& c : parCamps)
        t.DefCamps->Add(c, tCaracter, t.DefCamps->Count() == 0 ? tcPrimarykey : tcNormal, 10, 0, d_Total, QVariant());
    // Number of leading fields that CampsFixesBusca treats as fixed: with 2, TXEMP gives E_NUMERO
    // and E_NOMBRE.
    t.BusquedaNumColumnesFixes = parFixes;
    return t;
}

QDomDocument Document(const QString& parXml)
{
    QDomDocument d;
    d.setContent(parXml);
    return d;
}

TEST(SearchColumns, ColumnDocumentVersionFlagAndFields)
{
    const QString columnes = QStringLiteral("<columnas><columna><campo>E_NIF</campo></columna>"
                                            "<columna><campo>E_LOCALID</campo></columna></columnas>");
    // The accepted versions end at 40.A: 39.Z is read, while 40.B and 41.A are refused, and so is
    // a document without a version. A refused document must leave config as it was constructed,
    // with no fields and no images.
    struct Cas {
        const char* versio;
        bool llegit;
    } casos[] = {{"", false}, {"40.A", true}, {"39.Z", true}, {"40.B", false}, {"41.A", false}};
    for (const Cas& c : casos) {
        // An empty string leaves the whole version element out instead of writing an empty one.
        const QString versio = *c.versio ? QStringLiteral("<version>%1</version>").arg(QLatin1String(c.versio)) : QString();
        tM72ConfigColumnesBusca config;
        const bool llegit = LlegeixDocumentColumnesBusca(
            Document(QStringLiteral("<cfg_busca>") + versio + QStringLiteral("<mostrar_imagenes>s</mostrar_imagenes>")
                     + columnes + QStringLiteral("</cfg_busca>")),
            config);
        EXPECT_EQ(llegit, c.llegit) << c.versio;
        EXPECT_EQ(config.Camps, c.llegit ? (QStringList{"E_NIF", "E_LOCALID"}) : QStringList()) << c.versio;
        EXPECT_EQ(config.MostrarImatges, c.llegit) << c.versio;
    }
    EXPECT_EQ(IdentColumnesBusca(QStringLiteral("TXEMP")), QStringLiteral("BUSCA_COLS:TXEMP"));
}

TEST(SearchColumns, FixedConfiguredDroppedHiddenAndPicture)
{
    const tM72DefTaula txemp = Taula(QStringLiteral("TXEMP"), {"E_NUMERO", "E_NOMBRE", "E_NIF", "E_111", "E_SII"}, 2);
    tM72ConfigColumnesBusca config;
    config.Camps = {"E_NIF", "E_BORRADO", "E_NOMBRE"};  // a field since dropped; a fixed one again
    config.MostrarImatges = true;
    tM72ConficioFiltreBusca condicio;
    condicio.Camp = QStringLiteral("E_111");
    const QStringList fixes = CampsFixesBusca(txemp, false, {QStringLiteral("TXEMP")});
    EXPECT_EQ(fixes, (QStringList{"E_NUMERO", "E_NOMBRE"}));

    // E_BORRADO is skipped because the table has no such field, and E_NOMBRE is not repeated
    // because it is already fixed. E_111 is not configured but a condition uses it, so it is added
    // at the end and hidden. E_SII is in neither place and stays out. The document asks for
    // images, but the fifth argument is false and wins.
    tM72ColumnesBusca c = PreparaLlistaColumnes(txemp, fixes, config, true, false, {condicio});
    EXPECT_EQ(c.Camps, (QStringList{"E_NUMERO", "E_NOMBRE", "E_NIF", "E_111"}));
    EXPECT_EQ(c.Ocults, QStringList{"E_111"});
    EXPECT_EQ(c.NumCampsFixes, 2);
    EXPECT_FALSE(c.MostrarImatges);

    // Images on for the company and in the document: the picture column comes first.
    c = PreparaLlistaColumnes(txemp, fixes, config, true, true, {});
    EXPECT_EQ(c.Camps.first(), cColumnaImatge);
    // The picture column counts as fixed too: 1 + 2 = 3.
    EXPECT_EQ(c.NumCampsFixes, 3);
    EXPECT_TRUE(c.MostrarImatges);

    // A list that cannot be configured keeps its fixed columns only.
    c = PreparaLlistaColumnes(txemp, fixes, config, false, true, {});
    EXPECT_EQ(c.Camps, (QStringList{"E_NUMERO", "E_NOMBRE"}));

    // The payroll contracts read their line number hidden even though it is a fixed column.
    const tM72DefTaula pyctr = Taula(QStringLiteral("PYCTR"), {"C_CODCONT", "C_DESCONT", "C_IMPCONT", "C_BRD_IMP", "C_BRD_TPC",
                                                                "C_BRD_ANYS", "C_BRD_COLE", "C_LINEA"}, 2);
    // The configuration is empty and only two fields are declared fixed, yet PYCTR returns all
    // eight of its fields.
    c = PreparaLlistaColumnes(pyctr, CampsFixesBusca(pyctr, false, {}), {}, true, false, {});
    EXPECT_EQ(c.Camps.size(), 8);
    EXPECT_EQ(c.Ocults, QStringList{"C_LINEA"});
}

TEST(SearchColumns, GroupingConditions)
{
    QList<tM72ConficioFiltreBusca> filtres;
    tM72ConficioFiltreBusca vella;
    vella.Camp = QStringLiteral("C_NUM_VEN");
    vella.Valor = 9;
    filtres << vella;
    // The earlier condition on C_NUM_VEN with value 9 has to go, or the list would have four
    // entries. The text is split at commas, blanks are trimmed and the empty piece is skipped, so
    // "4, 5,,6" gives 4, 5 and 6. They are joined with or, since one field cannot equal three
    // values at once.
    AplicaCondicionsAgrupacio(QStringLiteral("KVCLI"), filtres, false, {}, QStringLiteral("4, 5,,6"), {});
    ASSERT_EQ(filtres.size(), 3);
    QStringList valors;
    for (const auto& f : filtres) {
        EXPECT_EQ(f.Camp, QStringLiteral("C_NUM_VEN"));
        EXPECT_EQ(f.OperadorBoolea, tobcf_or);
        valors << f.Valor.toString();
    }
    EXPECT_EQ(valors, (QStringList{"4", "5", "6"}));

    filtres.clear();
    // The list is passed by reference and changed in place, so it is cleared between calls to
    // count what each table adds by itself.
    AplicaCondicionsAgrupacio(QStringLiteral("KVART"), filtres, false, QStringLiteral("300"), {}, {});
    EXPECT_EQ(filtres.size(), 6);
    filtres.clear();
    // PYTRA gets its condition with value 999 even though all the text arguments are empty.
    AplicaCondicionsAgrupacio(QStringLiteral("PYTRA"), filtres, false, {}, {}, {});
    ASSERT_EQ(filtres.size(), 1);
    EXPECT_EQ(filtres.first().Valor.toInt(), 999);
}

TEST(SearchColumns, TypedTextCondition)
{
    // Shorter than the field: begins with; as long or longer, cut to the field: equal.
    struct Cas {
        const char* text;
        int longitud;
        tM72CondicioFiltre condicio;
        const char* valor;
    } casos[] = {{"A", 2, tcf_Like, "A*"}, {"AB", 2, tcf_Igual, "AB"}, {"ABC", 2, tcf_Igual, "AB"}, {"PRI", 20, tcf_Like, "PRI*"}};
    for (const Cas& c : casos) {
        // With a field length of 2, A is shorter and becomes the pattern A*, while ABC is cut to
        // AB and compared with tcf_Igual.
        const tM72ConficioFiltreBusca f = CondicioTextTeclejat(QStringLiteral("D_CODIGO"), QLatin1String(c.text), c.longitud);
        EXPECT_EQ(f.Condicio, c.condicio) << c.text;
        EXPECT_EQ(f.Valor.toString(), QLatin1String(c.valor)) << c.text;
    }
    // The begins-with SQL trims a CHAR's padding on Firebird only.
    EXPECT_TRUE(CondicioLikeSQL(SqlDialect::Firebird, QStringLiteral("D_CODIGO"), true).contains(QStringLiteral("TRIM")));
    EXPECT_FALSE(CondicioLikeSQL(SqlDialect::MySql, QStringLiteral("D_CODIGO"), true).contains(QStringLiteral("TRIM")));
}

TEST(SearchColumns, EditFocusedOnOpening)
{
    // Without a value the code's edit is passed over; with one, the field's own edit.
    const QStringList emp = {"E_NUMERO", "E_NOMBRE", "", "E_NIF"};
    const QStringList art = {"A_CODIGO", "A_REF_PROV", "A_DESCRIP"};
    // columna is the position in edits, and -1 means that no edit fits, as for E_LOCALID or when
    // all the edits are empty. The empty name in emp still takes a position, so E_NIF is 3.
    // Without a value KVART goes past A_REF_PROV to A_DESCRIP. NXGAR, CLAUS190 and PYCTR stay on
    // edit 0 even without a value.
    struct Cas {
        QStringList edits;
        const char* taula;
        const char* camp;
        bool senseValor;
        const char* programa2;
        int columna;
    } casos[] = {
        {emp, "TXEMP", "E_NUMERO", true, "TX", 1},
        {emp, "TXEMP", "E_NUMERO", false, "TX", 0},
        {emp, "TXEMP", "", true, "TX", 1},
        {emp, "TXEMP", "", false, "TX", 0},
        {emp, "TXEMP", "E_NIF", true, "TX", 3},
        {emp, "TXEMP", "E_LOCALID", false, "TX", -1},
        {{"REGISTRE", "NOMBRE"}, "NXGAR", "REGISTRE", true, "NX", 0},
        {art, "KVART", "A_CODIGO", true, "KV", 2},
        {art, "KVART", "A_CODIGO", false, "KV", 0},
        {{"CLAVE", "DESCRIPCION"}, "CLAUS190", "CLAVE", true, "TX", 0},
        {{"CLAVE", "DESCRIPCION"}, "CLAUS190", "DESCRIPCION", false, "TX", 0},
        {{"C_CODCONT", "C_DESCONT"}, "PYCTR", "", true, "PY", 0},
        {{"", ""}, "TXEMP", "", true, "TX", -1},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(ColumnaEditCamp(c.edits, QLatin1String(c.taula), QLatin1String(c.camp), c.senseValor,
                                  QLatin1String(c.programa2), QString()),
                  c.columna)
            << c.taula << " " << c.camp << " " << c.senseValor;
    // The other product's articles table is searched by its description.
    EXPECT_EQ(ColumnaEditCamp({"CODIGO", "DESCRIP"}, "ART_DURMA", "CODIGO", false, "KV", "DU"), 1);
}

}  // namespace
