/*
 * Covers the functions behind the global edit grid and the layout of extra fields, without a
 * database. Column settings go from an XML document to a configuration and from there, filtered by
 * the table definition and the real column names, to the columns shown. Other tests follow the
 * sort list, the conditions and the list options built from them. The last two split a value list
 * and work out a tab order from control rectangles.
 */
#include "../../database/tests/TaulesProva.h"
#include "ExtraFieldLayout.h"
#include "GlobalEditColumns.h"
#include "M72.CampsExtra.Tipus0.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Holds one field for each rule of the column filter: a key, a plain text, a memo, a field with
// d_No and a read-only amount.
tM72DefTaula DefinicioClients()
{
    tM72DefTaula def = DefinicioNova(QStringLiteral("CLIENT"));
    def.DefCamps->Add("C_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    def.DefCamps->Add("C_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    def.DefCamps->Add("C_NOTA", tMemorandum, tcAdmetNull, 1, 0, d_Total);
    def.DefCamps->Add("C_SECRETO", tCaracter, tcAdmetNull, 10, 0, d_No);
    def.DefCamps->Add("C_IMPORTE", tMoneda, tcNormal, 15, 2, d_Lectura);
    return def;
}

QDomDocument Document(const QString& parXml)
{
    QDomDocument document;
    document.setContent(parXml);
    return document;
}

TEST(GlobalEditColumns, TheUsersDocumentGivesTheColumnsTheTableStillHasWithoutMemosAndHiddenFields)
{
    const tM72DefTaula def = DefinicioClients();
    // C_ALTA is in the table but not in the definition, to show how such a column is treated.
    const QStringList reals = {"C_CODIGO", "C_NOMBRE", "C_NOTA", "C_SECRETO", "C_IMPORTE", "C_ALTA"};
    tM72ConfigEdGlo config;
    ASSERT_TRUE(LlegeixConfigEdGlo(
        Document("<cfg_edglo><version>40.A</version><columnas>"
                 "<columna><campo>c_importe</campo><ancho>90</ancho></columna>"
                 "<columna><campo>C_BORRADO</campo><ancho>50</ancho></columna>"
                 "<columna><campo>C_NOTA</campo></columna>"
                 "<columna><campo>C_CODIGO</campo></columna></columnas>"
                 "<columnas_fijas>1</columnas_fijas><condicion>C_IMPORTE&gt;0</condicion></cfg_edglo>"),
        config));
    QStringList camps;
    QList<int> amplades;
    // c_importe matches despite its case and keeps width 90. C_BORRADO is not in the table and
    // C_NOTA is a memo, so both go. C_CODIGO has no width and gets 0. The order is that of the
    // document, not of the table.
    DonaColumnesEdGlo(def, reals, config, camps, amplades);
    EXPECT_EQ(camps, QStringList({"C_IMPORTE", "C_CODIGO"}));
    EXPECT_EQ(amplades, QList<int>({90, 0}));
    EXPECT_EQ(config.ColumnesFixes, 1);
    EXPECT_EQ(config.Condicio, "C_IMPORTE>0");

    // A newer document is not read: every column shows, fields unknown to the definition too.
    EXPECT_FALSE(LlegeixConfigEdGlo(
        Document("<cfg_edglo><version>40.B</version><columnas><columna><campo>C_NOMBRE</campo></columna>"
                 "</columnas></cfg_edglo>"),
        config));
    // The same config object is used again, so the failed read must leave none of the earlier
    // columns in it. C_NOTA and C_SECRETO stay out even when everything shows.
    DonaColumnesEdGlo(def, reals, config, camps, amplades);
    EXPECT_EQ(camps, QStringList({"C_CODIGO", "C_NOMBRE", "C_IMPORTE", "C_ALTA"}));
}

TEST(GlobalEditColumns, TheDocumentWrittenIsReadBackAndLeavesOutDefaults)
{
    const tM72DefTaula def = DefinicioClients();
    EXPECT_EQ(DonaNumColumnesFixesPerDefecte(def), 2) << "a single key field counts as two";
    EXPECT_EQ(DonaCampsClauEdGlo(def), "C_CODIGO");
    tM72ConfigEdGlo config;
    config.Camps = {"c_nombre", "C_CODIGO"};
    config.Amplades = {120, 60};
    config.ColumnesFixes = 2;
    QDomDocument document;
    // ColumnesFixes is equal to the default of 2 passed here, so the element isn't written.
    // Reading back then gives -1, which stands for "not given", and the caller has to apply the
    // default itself.
    EscriuConfigEdGlo(config, DonaNumColumnesFixesPerDefecte(def), document);
    const QString xml = document.toString();
    EXPECT_FALSE(xml.contains("columnas_fijas"));
    EXPECT_FALSE(xml.contains("condicion"));
    tM72ConfigEdGlo llegit;
    ASSERT_TRUE(LlegeixConfigEdGlo(document, llegit));
    // The lower-case name comes back in upper case.
    EXPECT_EQ(llegit.Camps, QStringList({"C_NOMBRE", "C_CODIGO"}));
    EXPECT_EQ(llegit.Amplades, QList<int>({120, 60}));
    EXPECT_EQ(llegit.ColumnesFixes, -1);
}

TEST(GlobalEditColumns, F2BuildsTheSortList)
{
    struct Cas {
        const char* abans;
        int col;
        bool shift;
        bool ctrl;
        const char* despres;
    };
    // The list holds column numbers, with a minus for descending. Without keys the column becomes
    // the only one and goes from ascending to descending to none; in "2,3" it isn't alone, so it
    // starts again as "3". Shift turns the sign of a listed column, Ctrl takes it out, and both
    // append a column that isn't listed. Column 0 needs "-0", which an integer could not hold
    // apart from 0.
    const Cas casos[] = {
        {"2,-5,7", 5, false, true, "2,7"},
        {"2,-5,7", 5, true, false, "2,5,7"},
        {"2,7", 5, true, false, "2,7,5"},
        {"2,7", 5, false, true, "2,7,5"},
        {"", 3, false, false, "3"},
        {"3", 3, false, false, "-3"},
        {"-3", 3, false, false, ""},
        {"2,3", 3, false, false, "3"},
        {"0", 0, false, false, "-0"},
        {"-0,4", 0, true, false, "0,4"},
        {"4,-0", 0, false, true, "4"},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(OrdenaColumnesEdGlo(c.abans, c.col, c.shift, c.ctrl), c.despres)
            << c.abans << " col " << c.col << " shift " << c.shift << " ctrl " << c.ctrl;
}

TEST(GlobalEditColumns, ConditionsAndListOptions)
{
    // A blank condition counts as none. The grid leaves a single condition bare, while the filter
    // for the global change puts it in parentheses.
    EXPECT_EQ(DonaCondicioReixaEdGlo("A=1", ""), "A=1");
    EXPECT_EQ(DonaCondicioReixaEdGlo(" ", "B=2"), "B=2");
    EXPECT_EQ(DonaCondicioReixaEdGlo("A=1", "B=2"), "(A=1) AND (B=2)");
    EXPECT_EQ(DonaFiltreCanviGlobalEdGlo("A=1", "B=2"), "(A=1) AND (B=2)");
    EXPECT_EQ(DonaFiltreCanviGlobalEdGlo("", "B=2"), "(B=2)");

    // The order "-1,2" indexes the full list A, B, C and not the visible one, which gives B
    // DESC,C. The condition meant for reading has its quotes turned into acute accents, while the
    // one for the WHERE clause keeps them.
    const tM72Opcions opcions =
        DonaOpcionsLlistaEdGlo({"A", "C"}, {"A", "B", "C"}, "T", "N='x'", "-1,2");
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_ListaCampos").toString(), "A,C");
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_ListaCamposEXPORT").toString(), "A,B,C");
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Tabla").toString(), "T");
    EXPECT_EQ(opcions.fBuscaValorOpcio("TextoCondicion").toString(), QString("N=\u00B4x\u00B4"));
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_CondicionWhere").toString(), "N='x'");
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_Orden").toString(), "B DESC,C");
    // With no condition and no order the options still get usable SQL: a condition that is true
    // for every row and an order by A.
    const tM72Opcions sense = DonaOpcionsLlistaEdGlo({"A"}, {"A", "B"}, "T", "", "");
    EXPECT_EQ(sense.fBuscaValorOpcio("Expresion_CondicionWhere").toString(), "(1=1)");
    EXPECT_EQ(sense.fBuscaValorOpcio("Expresion_Orden").toString(), "A");
}

// A "?" mark of a grid filter is named in order; one inside a literal is text.
TEST(GlobalEditColumns, MarksOutsideLiteralsAreNamedInOrder)
{
    // The callback gets a number from 1 that counts only the marks replaced. In the third case the
    // doubled quote doesn't end the literal, so its mark stays and B=? is still number 1.
    const auto nom = [](int parNumero) { return QStringLiteral(":p%1").arg(parNumero); };
    const struct {
        const char* abans;
        const char* despres;
    } casos[] = {
        {"A LIKE ? ESCAPE '!'", "A LIKE :p1 ESCAPE '!'"},
        {"(A='?') AND (B=?)", "(A='?') AND (B=:p1)"},
        {"(A='it''s ?') AND (B=?) AND (C=?)", "(A='it''s ?') AND (B=:p1) AND (C=:p2)"},
        {"A=\"?\" OR B=?", "A=\"?\" OR B=:p1"},
        {"A=1", "A=1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomenaMarquesSQL(QString::fromUtf8(c.abans), nom), QString::fromUtf8(c.despres)) << c.abans;

    // The value travels as an option of its own and the WHERE text refers to it by name. Only the
    // readable text has the value written into it.
    const tM72Opcions opcions = DonaOpcionsLlistaEdGlo({"A"}, {"A"}, "T", "(N LIKE ? ESCAPE '!')", "", {QStringLiteral("Do%")});
    EXPECT_EQ(opcions.fBuscaValorOpcio("Expresion_CondicionWhere").toString(), "(N LIKE [ValorCondicion1] ESCAPE '!')");
    EXPECT_EQ(opcions.fBuscaValorOpcio("ValorCondicion1").toString(), "Do%");
    EXPECT_EQ(opcions.fBuscaValorOpcio("TextoCondicion").toString(), QString("(N LIKE \u00B4Do%\u00B4 ESCAPE \u00B4!\u00B4)"));
}

TEST(ExtraFieldLayout, AValueListGivesTextsAndStoredCodes)
{
    // An entry is a code, a separator, a text and an end mark. Trailing blanks are removed from
    // both parts, and the third entry, which has no end mark, is left out of both lists.
    const QString valors = QString("01") + cM72SeparadorValorText + "Uno " + cM72FinalEntradaValors + "02 "
                           + cM72SeparadorValorText + "Dos" + cM72FinalEntradaValors + "03" + cM72SeparadorValorText
                           + "Sin final";
    QStringList items;
    QStringList fitxer;
    DonaValorsCampExtra(valors, items, fitxer);
    EXPECT_EQ(items, QStringList({"Uno", "Dos"}));
    EXPECT_EQ(fitxer, QStringList({"01", "02"}));
}

TEST(ExtraFieldLayout, ControlsInsideAFrameComeTogetherBeforeTheControlsBelowIt)
{
    // 0: edit at the top; 1: frame below it; 2, 3: edits inside the frame (3 left of 2);
    // 4: edit below the frame but left of everything; 5: a label-high edit beside the frame.
    const QList<tM72ControlTabulacio> controls = {
        {QRect(10, 10, 100, 20), false}, {QRect(10, 40, 300, 100), true},  {QRect(150, 70, 100, 20), false},
        {QRect(20, 70, 100, 20), false}, {QRect(0, 200, 100, 20), false},  {QRect(400, 45, 80, 20), false},
    };
    // The frame itself, index 1, isn't in the result. Control 5 comes before the frame's contents,
    // 3 goes before 2 because it is further left at the same height, and 4 is last because it lies
    // below, although its left edge is at 0.
    EXPECT_EQ(OrdenaTabulacioCampsExtra(controls), QList<int>({0, 5, 3, 2, 4}));
}

}  // namespace
