/*
 * Checks the expression builder: which tabs, tables, fields, functions and parameters it offers
 * for given options, how a chosen row is inserted into the text, and which expressions it accepts.
 * Options go in through the constructor, a test picks a tab and a row, and Accepta leaves its
 * result in the builder's own Opcions, where the test reads it. Most expected texts are looked up
 * by number in the program's text library, which has to be opened first. A last fixture creates a
 * company database on Firebird or MariaDB to list fields of a table that has no definition in
 * memory.
 */
#include "M72.ConstructorExpressions.h"

#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "Printers.h"
#include "RecordSource.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// Both objects are function statics, so the text library is opened once per process, on the first
// call, and stays open for the tests that follow.
tM72GLOB& GlobDeProva()
{
    static tM72GLOB glob{QStringList{}};
    static const bool obert = glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
    (void)obert;
    return glob;
}

// Expectations name a text by its number, so rewording a text in the library does not break them.
QString T(int parNum)
{
    return TextConstructor(parNum);
}

// Rows read from a list, with the table each column comes from.
class LectorProva : public tLLLectorRegistres {
public:
    explicit LectorProva(std::vector<tLLCampFont> parCamps) : fCamps(std::move(parCamps)) {}
    const std::vector<tLLCampFont>& Camps() const override { return fCamps; }
    // Reports the end at once: the query test needs the column descriptions and no rows.
    bool LlegeixSeguent(QVariantList&) override { return false; }

private:
    std::vector<tLLCampFont> fCamps;
};

constexpr int cTitolTXEMP = 350;  // field texts 351, 352... exist in the program's library

class ConstructorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobDeProva();
        // The program identity is shared by the whole process, so it is saved here and put back in
        // TearDown; otherwise the test identity would leak into later tests.
        fIdentitat = tM72Idioma::IdentitatPrograma();
        tM72IdentitatPrograma identitat = fIdentitat;
        identitat.Programa = QStringLiteral("TAXORA7");
        identitat.Programa2 = QStringLiteral("TX");
        tM72Idioma::PosaIdentitatPrograma(identitat);

        // The order of the Add calls matters: a field's title is the table's text number plus its
        // position, so E_PERSONA, the second, uses 352.
        tM72DefTaula& txemp = AfegeixDefTaula(context.Taules, QStringLiteral("TXEMP"), tM72BD_Empresa, cTitolTXEMP);
        txemp.Color = 0x00AA00;
        txemp.ForeignKeys = QStringLiteral("*E_CODPOST|TXCPO(P_CODIGO)");
        // Marked d_No like E_OCULTO, yet the key is still listed by the builder while E_OCULTO is
        // not.
        txemp.DefCamps->Add(QStringLiteral("E_NUMERO"), tNumericPositiu, tcPrimarykey, 4, 0, d_No, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_PERSONA"), tCaracter, tcNormal, 40, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_CODPOST"), tCaracter, tcNormal, 5, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_OCULTO"), tCaracter, tcNormal, 5, 0, d_No, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_ALTA"), tData, tcNormal, 8, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_CAPITAL"), tMoneda, tcNormal, 15, 2, d_Total, QVariant());
        tM72DefTaula& txini = AfegeixDefTaula(context.Taules, QStringLiteral("TXINI"), tM72BD_Empresa, 351);
        txini.DefCamps->Add(QStringLiteral("I_EJERCICIO"), tNumeric, tcPrimarykey, 4, 0, d_Total, QVariant());
        AfegeixDefTaula(context.Taules, QStringLiteral("IVA"), tM72BD_Empresa, 352)
            .DefCamps->Add(QStringLiteral("I_TIPO"), tNumeric, tcPrimarykey, 2, 0, d_Total, QVariant());
        // TXOCU is hidden by its flag and TXCPO lives in the common database; the list asked for
        // with "*" must contain neither.
        AfegeixDefTaula(context.Taules, QStringLiteral("TXOCU"), tM72BD_Empresa, 353).NoVisibleAConstructorExpressions = true;
        AfegeixDefTaula(context.Taules, QStringLiteral("TXCPO"), tM72BD_ComuM72, 354)
            .DefCamps->Add(QStringLiteral("P_CODIGO"), tCaracter, tcPrimarykey, 5, 0, d_Total, QVariant());
    }
    void TearDown() override { tM72Idioma::PosaIdentitatPrograma(fIdentitat); }

    // The builder keeps working with the fixture's context, so the returned object must be
    // released before the test ends, which a local variable does.
    std::unique_ptr<tM72ConstructorExpressions_B> Obre(std::initializer_list<std::pair<QString, QVariant>> parOpcions)
    {
        tM72Opcions opcions;
        for (const auto& [clau, valor] : parOpcions)
            opcions.fPosaValorOpcio(clau, valor);
        return std::make_unique<tM72ConstructorExpressions_B>(opcions, &context);
    }

    // Compares the whole first column, so a function must be given with its parameter and result
    // types. Returns -1 when no row matches; tests that go on to use a function row assert against
    // that first.
    static int FilaDe(const tM72ReixaConstructor& parReixa, const QString& parCol0)
    {
        for (int i = 0; i < parReixa.Files.size(); ++i)
            if (parReixa.Files.at(i).value(0) == parCol0)
                return i;
        return -1;
    }

    tM72DadesDeThread context;
    tM72IdentitatPrograma fIdentitat;
};

TEST_F(ConstructorTest, ExpressionsAreCheckedAgainstTheRequiredKindOfResult)
{
    // B wants a boolean but lets blank text through, M wants a number, C takes either here, and an
    // empty kind only asks that the expression compiles.
    const struct {
        QString tipus;
        QString text;
        bool valida;
    } casos[] = {
        {"B", "", true},       {"B", "   ", true},     {"B", "1=1", true},  {"B", "1+1", false},
        {"M", "1+1", true},    {"M", "1=1", false},    {"M", "2.5*3", true}, {"C", "1=1", true},
        {"C", "1+1", true},    {"", "Trim('a')", true}, {"", "1+", false},   {"", "NoExisteix(1)", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.tipus + " " + c.text).toStdString());
        // The variable list is there to make the builder create an evaluator; without one any text
        // is valid, as the last check shows.
        auto b = Obre({{cCEVariables, "Importe,N"}, {cCETipoResultado, c.tipus}});
        EXPECT_EQ(b->ValidaExpressio(c.text), c.valida);
        EXPECT_EQ(b->Accepta(c.text, false, {}), c.valida ? tM72ConstructorExpressions_B::raTanca
                                                           : tM72ConstructorExpressions_B::raInvalida);
        // The text comes back exactly as typed, so three spaces stay three spaces.
        if (c.valida)
            EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), c.text);
    }
    // Without an evaluator there is nothing to check against.
    EXPECT_TRUE(Obre({{cCETipoResultado, "B"}})->ValidaExpressio(QStringLiteral("1+")));
}

TEST_F(ConstructorTest, CalculationPlaceholdersCompileButAreReturnedAsTyped)
{
    // The cCEFormulasCalculo option is what makes @T, @A1 and @A2 compile. The same variables
    // without it refuse @T, and the accepted text keeps its placeholders instead of what they were
    // compiled as.
    auto b = Obre({{cCEVariables, "Base,N"}, {cCEFormulasCalculo, ""}, {cCETipoResultado, "M"}});
    EXPECT_EQ(b->Accepta(QStringLiteral("@T * 2 + @A1 - @A2"), false, {}), tM72ConstructorExpressions_B::raTanca);
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("@T * 2 + @A1 - @A2"));
    EXPECT_FALSE(Obre({{cCEVariables, "Base,N"}, {cCETipoResultado, "M"}})->ValidaExpressio(QStringLiteral("@T * 2")));
}

TEST_F(ConstructorTest, VariablesListGivesTypedVariables)
{
    // Entries are separated by $ and each is a name with an optional type after a comma. The
    // uneven blanks are deliberate: " Dia , D" must still give a variable called Dia.
    auto b = Obre({{cCEVariables, " Importe,N $ Dia , D$Nota,C $ Libre "}});
    ASSERT_TRUE(b->Avaluador);
    // The kind of result can be changed on an open builder. A number plus a date passes as M,
    // while the text variable Nota does not.
    b->TipusResultat = QStringLiteral("M");
    EXPECT_TRUE(b->ValidaExpressio(QStringLiteral("Importe+Dia")));
    EXPECT_FALSE(b->ValidaExpressio(QStringLiteral("Nota")));
    b->TipusResultat.clear();
    EXPECT_TRUE(b->ValidaExpressio(QStringLiteral("Nota+Libre")));
    // Only variables are offered, under their own family.
    EXPECT_EQ(b->ComboFamiliaFuncions.Items, QStringList{"Variables"});
    QStringList noms;
    for (const QStringList& f : b->ReixaFuncions.Files)
        noms << f.at(0);
    // The variables are offered in alphabetical order, not in that of the option.
    EXPECT_EQ(noms, (QStringList{"Dia", "Importe", "Libre", "Nota"}));
}

TEST_F(ConstructorTest, InsertingAFunctionLeavesTheCaretInsideItsParentheses)
{
    // Handed over as an address, so it is declared before the builder: locals are destroyed in
    // reverse order and the evaluator goes last.
    tLLAvaluador avaluador;
    auto b = Obre({{cCEFunciones, qintptr(&avaluador)}, {cCETablas, "TXEMP"}});
    b->PestanyaActiva = pcFuncions;
    b->ReixaFuncions.Fila = FilaDe(b->ReixaFuncions, QStringLiteral("MaxI(%1,%1,%1):%1").arg(T(382)));
    ASSERT_GE(b->ReixaFuncions.Fila, 0);
    // The arguments are the text, the caret position and the length of the selection. Three
    // parameters leave two commas, and caret 6 is just behind the parenthesis: one letter A, four
    // of MaxI and the bracket.
    auto r = b->InsereixSeleccio(QStringLiteral("A"), 1, 0);
    EXPECT_EQ(r.Text, QStringLiteral("AMaxI(,,)"));
    EXPECT_EQ(r.Cursor, 6);
    // A selection is replaced; a function of no arguments gets no parentheses of its own.
    b->ReixaFuncions.Fila = FilaDe(b->ReixaFuncions, QStringLiteral("Hoy:") + T(359));
    ASSERT_GE(b->ReixaFuncions.Fila, 0);
    // Two characters from position 2 are selected, so XX is replaced by the name and a blank.
    // There are no parentheses to enter, and the caret stays at 2.
    r = b->InsereixSeleccio(QStringLiteral("1+XX+2"), 2, 2);
    EXPECT_EQ(r.Text, QStringLiteral("1+Hoy +2")) << "the result type is no part of the call";
    EXPECT_EQ(r.Cursor, 2);

    b->PestanyaActiva = pcTaulesiCamps;
    b->ReixaTaulesiCamps.Fila = FilaDe(b->ReixaTaulesiCamps, QStringLiteral("E_PERSONA"));
    // A field is followed by a blank and the caret goes behind it: 1 for the bracket, 9 for
    // E_PERSONA and 1 for the blank make 11.
    r = b->InsereixSeleccio(QStringLiteral("(="), 1, 0);
    EXPECT_EQ(r.Text, QStringLiteral("(E_PERSONA ="));
    EXPECT_EQ(r.Cursor, 11);
}

TEST_F(ConstructorTest, ParametersAreListedInBracketsWithTheirType)
{
    // Options that are not the builder's own count as parameters. A name in braces is left out,
    // and so is cCEExpresion.
    auto b = Obre({{"Desde", QDate(2017, 1, 1)}, {"Ejercicio", 2017}, {"Marcado", true}, {"Nombre", "X"},
                   {"{Interno}", 1}, {cCEExpresion, ""}});
    EXPECT_TRUE(b->PestanyaVisible[pcParametres]);
    const QList<QStringList> esperat{{"[Desde]", "", T(363)}, {"[Ejercicio]", "", T(359)}, {"[Marcado]", "", T(0)},
                                     {"[Nombre]", "", T(358)}};
    EXPECT_EQ(b->ReixaParametres.Files, esperat);
    EXPECT_EQ(b->ReixaParametres.NumCaractersCol0, 10);
    b->PestanyaActiva = pcParametres;
    // Row 0 is used without choosing one, and a parameter gets no trailing blank, unlike a field.
    EXPECT_EQ(b->InsereixSeleccio(QString(), 0, 0).Text, QStringLiteral("[Desde]"));
}

TEST_F(ConstructorTest, RichTextReferencesCarryTheLength)
{
    auto b = Obre({{cCEEsTextoRTF, ""}, {cCETablas, "TXEMP"}});
    EXPECT_TRUE(b->Boto2LinBVisible());
    b->ReixaTaulesiCamps.Fila = FilaDe(b->ReixaTaulesiCamps, QStringLiteral("E_PERSONA"));
    // The typed text is ignored and the chosen row is returned behind its length in four digits:
    // width 40 gives 0040.
    ASSERT_EQ(b->Accepta(QString(), false, {}), tM72ConstructorExpressions_B::raTanca);
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("0040E_PERSONA"));
    // The second argument stands for the other button and puts a question mark between length and
    // name.
    b->Accepta(QString(), true, {});
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("0040?E_PERSONA"));
    b->ReixaTaulesiCamps.Fila = FilaDe(b->ReixaTaulesiCamps, QStringLiteral("E_ALTA"));
    b->Accepta(QString(), false, {});
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("0008E_ALTA"));

    // The free-text rows ask their length; a cancelled question keeps the builder open.
    b->PestanyaActiva = pcParametres;
    ASSERT_EQ(b->ReixaParametres.Cella(1, 0), QStringLiteral("??"));
    b->ReixaParametres.Fila = 1;
    EXPECT_EQ(b->Accepta(QString(), false, [] { return std::optional<int>(25); }), tM72ConstructorExpressions_B::raTanca);
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("0025??"));
    EXPECT_EQ(b->Accepta(QString(), false, [] { return std::optional<int>(); }),
              tM72ConstructorExpressions_B::raSegueixObert);
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QString());
    // This row has a length of its own, 8, so it is accepted without a function to ask for one.
    b->ReixaParametres.Fila = 2;
    b->Accepta(QString(), false, {});
    EXPECT_EQ(b->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("0008FECHPROG"));

    auto sense = Obre({{cCEEsTextoRTF, ""}, {cCETextoRTFSinInterrogants, ""}, {cCETablas, "TXEMP"}});
    EXPECT_FALSE(sense->Boto2LinBVisible());
    EXPECT_FALSE(sense->PestanyaVisible[pcParametres]);
}

TEST_F(ConstructorTest, OneFieldModeAndHiddenTabs)
{
    // With "-" there is no table to choose from. Accepting still closes the builder, with an empty
    // result and without the typed text.
    auto buit = Obre({{cCESoloUnCampo, ""}, {cCETablas, "-"}});
    EXPECT_EQ(buit->Accepta(QStringLiteral("ignorat"), false, {}), tM72ConstructorExpressions_B::raTanca);
    EXPECT_EQ(buit->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QString());
    for (bool visible : buit->PestanyaVisible)
        EXPECT_FALSE(visible);

    auto un = Obre({{cCESoloUnCampo, ""}, {cCETablas, "TXEMP"}, {cCEFuncionesSQL, ""}});
    EXPECT_TRUE(un->PestanyaVisible[pcTaulesiCamps]);
    EXPECT_FALSE(un->PestanyaVisible[pcFuncions]);
    EXPECT_TRUE(un->PestanyaVisible[pcFuncionsSQL]);
    // A single table lends the builder its colour; with two tables, as checked at the end, the
    // general colour is used.
    EXPECT_EQ(un->Color, 0x00AA00u);
    // Row 1 is E_PERSONA because the key E_NUMERO takes row 0.
    un->ReixaTaulesiCamps.Fila = 1;
    un->Accepta(QString(), false, {});
    EXPECT_EQ(un->Opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("E_PERSONA"));
    EXPECT_EQ(Obre({{cCETablas, "TXEMP,TXINI"}})->Color, cColorConstructor);
}

TEST_F(ConstructorTest, FieldsOfADefinedTable)
{
    auto b = Obre({{cCETablas, "TXEMP"}});
    // The columns are name, title with any foreign reference, type with size, and K or F for a
    // key. The type is padded to 13 characters and the size to 4, with decimals behind it. E_ALTA
    // uses text +5 because the hidden E_OCULTO still takes +4.
    const QList<QStringList> esperat{
        {"E_NUMERO", T(cTitolTXEMP + 1), T(359).leftJustified(13) + "   4", "K"},
        {"E_PERSONA", T(cTitolTXEMP + 2), T(358).leftJustified(13) + "  40", ""},
        {"E_CODPOST", T(cTitolTXEMP + 3) + " TXCPO(P_CODIGO)", T(358).leftJustified(13) + "   5", "F"},
        {"E_ALTA", T(cTitolTXEMP + 5), T(363).leftJustified(13) + "   8", ""},
        {"E_CAPITAL", T(cTitolTXEMP + 6), T(360).leftJustified(13) + "  15.2", ""},
    };
    EXPECT_EQ(b->ReixaTaulesiCamps.Files, esperat);
    EXPECT_EQ(b->ReixaTaulesiCamps.NumCaractersCol0, 19);
    EXPECT_EQ(b->ComboTaula.Items, QStringList{"TXEMP - " + T(cTitolTXEMP)});
}

TEST_F(ConstructorTest, TableListsPadShortNamesAndSkipHiddenTables)
{
    auto b = Obre({{cCETablas, "*"}});
    // Names are padded to five characters so that the titles line up; IVA gets two blanks before
    // the separator.
    EXPECT_EQ(b->ComboTaula.Items,
              (QStringList{"TXEMP - " + T(350), "TXINI - " + T(351), "IVA   - " + T(352)}));
    // Choosing a table fills the field grid again, here with the only field of IVA.
    b->ComboTaulaChange(2);
    EXPECT_EQ(b->ReixaTaulesiCamps.Files.value(0).value(0), QStringLiteral("I_TIPO"));

    // An unknown name is listed bare, with no fields; another program's table shows its name only.
    auto c = Obre({{cCETablas, QStringLiteral("XX,LGSBC") + QChar(2) + "0001"}});
    EXPECT_EQ(c->ComboTaula.Items, (QStringList{"XX   ", "LGSBC"}));
    EXPECT_TRUE(c->ReixaTaulesiCamps.Files.isEmpty());
    EXPECT_TRUE(c->Avaluador);
}

TEST_F(ConstructorTest, TemporaryTableAndItsTitle)
{
    tM72DefTaula temporal;
    // This definition is not made by AfegeixDefTaula, so its field list has to be created here
    // before anything is added to it.
    temporal.DefCamps = std::make_shared<tM72DefinicioCamps>();
    temporal.DefCamps->Add(QStringLiteral("T_UNO"), tCaracter, tcNormal, 10, 0, d_Total, QVariant());
    temporal.DefCamps->Add(QStringLiteral("T_DOS"), tCaracter, tcNormal, 10, 0, d_No, QVariant());
    temporal.DefCamps->Add(QStringLiteral("T_TRES"), tNumeric, tcNormal, 3, 0, d_Total, QVariant());
    // Without a title number the temporary table is not offered at all, even though it has visible
    // fields.
    auto sense = Obre({{cCETablas, "-"}, {cCEDefsTaulaTemporal, qintptr(&temporal)}});
    EXPECT_TRUE(sense->ComboTaula.Items.isEmpty());
    EXPECT_TRUE(sense->ReixaTaulesiCamps.Files.isEmpty());

    temporal.TitolFitxeriCamps = 360;
    auto amb = Obre({{cCETablas, "-"}, {cCEDefsTaulaTemporal, qintptr(&temporal)}});
    EXPECT_EQ(amb->ComboTaula.Items, QStringList{T(360)});
    // The numbering follows the defined fields here too: T_DOS is hidden but uses up 362, so
    // T_TRES gets 363.
    const QList<QStringList> esperat{{"T_UNO", T(361), T(358).leftJustified(13) + "  10", ""},
                                     {"T_TRES", T(363), T(359).leftJustified(13) + "   3", ""}};
    EXPECT_EQ(amb->ReixaTaulesiCamps.Files, esperat);
}

TEST_F(ConstructorTest, TablesOfAQueryStartWithTheInitialData)
{
    // The cursor takes ownership of the reader, while the query only points at the cursor. Both
    // must live as long as the builder, hence the order of declaration. P_CODIGO carries no table
    // name, yet TXCPO is expected in the list.
    tLLCursor cursor(std::make_unique<LectorProva>(std::vector<tLLCampFont>{
        {"E_PERSONA", "TXEMP", rdtString, true}, {"P_CODIGO", "", rdtString, true}, {"EXPR", "", rdtDouble, true}}));
    tM72QueryConstructor query{&cursor, QStringLiteral("SELECT E_PERSONA, P_CODIGO FROM TXEMP, TXCPO")};
    auto b = Obre({{cCEQuerySQL, qintptr(&query)}, {cCETablas, ""}});
    // TXINI comes first although the query does not mention it; the tables of the query follow.
    EXPECT_EQ(b->ComboTaula.Items,
              (QStringList{"TXINI - " + T(351), "TXEMP - " + T(350), "TXCPO - " + T(354)}));
    // The query's fields are functions, never offered; the standard variables are, except the
    // initial-data table's fields.
    EXPECT_TRUE(b->ValidaExpressio(QStringLiteral("Trim(E_PERSONA)+P_CODIGO")));
    EXPECT_EQ(FilaDe(b->ReixaFuncions, QStringLiteral("E_PERSONA")), -1);
    EXPECT_GE(FilaDe(b->ReixaFuncions, QStringLiteral("DECIMALESMONEDA")), 0);
    // Adds a variable named like a field of TXINI and fills the list again, to show that the name
    // is filtered out even when the evaluator knows it.
    b->Avaluador->AfegeixVariable(QStringLiteral("I_EJERCICIO"), qint32(2017));
    b->OmpleFuncionsInforme(true, b->Avaluador);
    EXPECT_EQ(FilaDe(b->ReixaFuncions, QStringLiteral("I_EJERCICIO")), -1);
}

TEST_F(ConstructorTest, ForeignKeysAndModuleCodes)
{
    // References are separated by commas and a leading asterisk is not part of the field name.
    // Inside the parentheses a semicolon separates fields, so B_C;B_D comes back whole. The search
    // distinguishes upper and lower case.
    const QString fks = QStringLiteral("E_A|TXA(A_C),*E_B|TXB(B_C;B_D)");
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaReferenciaForeignKey("E_A", fks), QStringLiteral("TXA(A_C)"));
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaReferenciaForeignKey("E_B", fks), QStringLiteral("TXB(B_C;B_D)"));
    EXPECT_FALSE(tM72ConstructorExpressions_B::DonaReferenciaForeignKey("e_a", fks));
    EXPECT_FALSE(tM72ConstructorExpressions_B::DonaReferenciaForeignKey("E_C", fks));
    for (const char* codi : {"LG", "KV", "LM", "TX", "PY", "VQ"})
        EXPECT_TRUE(tM72ConstructorExpressions_B::EsCodiModul(QString::fromLatin1(codi)));
    EXPECT_FALSE(tM72ConstructorExpressions_B::EsCodiModul(QStringLiteral("XX")));
}

// Adds nothing to the set-up; it reports the catalogue tests under a suite name of their own.
class CatalegTest : public ConstructorTest {};

TEST_F(CatalegTest, FunctionsAreDescribedWithLocalTypeNamesAndFamilies)
{
    TFunctionClass abs;
    abs.SetName(QStringLiteral("Abs"));
    // The part before the bar is the family. The parameter name Value is replaced in the
    // description by the name of its type.
    abs.SetPrototype(QStringLiteral("Math|Abs(Value)"));
    abs.SetInputDataCount(1);
    abs.SetInputDataTypes(0, rdtInteger);
    abs.SetIFunctionAddr([](const void* const*, int) -> qint32 { return 0; });
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaDescripcioFuncio(abs), "Math|Abs(" + T(382) + "):" + T(382));
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaNomFamilia("Math"), T(385));
    // With no prototype the family falls back to Informes and no parentheses are written. The
    // result type comes from the kind of function address that was set.
    TFunctionClass buida;
    buida.SetName(QStringLiteral("Pagina"));
    buida.SetBFunctionAddr([](const void* const*, int) { return true; });
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaDescripcioFuncio(buida), "Informes|Pagina:" + T(380));
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaNomFamilia("Informes"), T(389));
    // A family without a translated name is shown as it is.
    EXPECT_EQ(tM72ConstructorExpressions_B::DonaNomFamilia("Otra"), QStringLiteral("Otra"));
}

TEST_F(CatalegTest, ReportFunctionsGetTheirDescriptionsInOrderAndFilterByFamily)
{
    tLLAvaluador avaluador;
    avaluador.AfegeixVariable(QStringLiteral("Pagina"), qint32(1));
    auto b = Obre({{cCEFunciones, qintptr(&avaluador)}});
    EXPECT_TRUE(b->PestanyaVisible[pcFuncions]);
    EXPECT_EQ(b->ComboFamiliaFuncions.Items.value(0), T(371));
    EXPECT_TRUE(b->ComboFamiliaFuncions.Items.contains(T(385)));
    EXPECT_TRUE(b->ComboFamiliaFuncions.Items.contains(QStringLiteral("Variables")));
    EXPECT_GE(FilaDe(b->ReixaFuncions, QStringLiteral("Pagina")), 0);
    // Every function has its own description, the overloaded ones once per kind.
    const QList<QStringList> files = b->ReixaFuncions.Files;
    const int absI = FilaDe(b->ReixaFuncions, "AbsI(" + T(382) + "):" + T(382));
    ASSERT_EQ(absI, 0);
    EXPECT_EQ(files.at(absI).at(1), T(400));
    // The longer form of CaseS must not appear as a row of its own.
    const int synonyms = FilaDe(b->ReixaFuncions, "CaseS(" + T(382) + "," + T(381) + "," + T(381) + "," + T(381) + "):" + T(381));
    EXPECT_EQ(synonyms, -1);
    const int iif = FilaDe(b->ReixaFuncions, "Iif(" + T(380) + "," + T(382) + "," + T(382) + "):" + T(382));
    ASSERT_GE(iif, 0);
    EXPECT_FALSE(files.at(iif).at(1).isEmpty());
    // Ties the texts to the function list: if text 474 is filled for a new function, this number
    // has to move with it.
    EXPECT_TRUE(T(474).isEmpty()) << "the description texts end with the last function";
    for (const QStringList& f : files)
        EXPECT_FALSE(f.at(1).isEmpty()) << f.at(0).toStdString();
    int mesLlarga = 0;
    for (const QStringList& f : files)
        mesLlarga = qMax(mesLlarga, int(f.at(0).size()));
    // The width follows the longest entry but stays between 6 and 60 characters, so a very long
    // signature cannot stretch the column further.
    EXPECT_EQ(b->ReixaFuncions.NumCaractersCol0, qBound(6, mesLlarga, 60));

    const int math = int(b->ComboFamiliaFuncions.Items.indexOf(T(385)));
    b->ComboFamiliaFuncionsChange(math);
    EXPECT_GT(b->ReixaFuncions.Files.size(), 10);
    EXPECT_LT(b->ReixaFuncions.Files.size(), files.size());
    for (const QStringList& f : b->ReixaFuncions.Files)
        EXPECT_FALSE(f.at(0).startsWith(QLatin1String("Trim"))) << f.at(0).toStdString();
}

TEST_F(CatalegTest, SqlCatalogueComesFromTheNumberedTexts)
{
    auto b = Obre({{cCEFuncionesSQL, ""}, {cCETablas, "-"}});
    EXPECT_TRUE(b->PestanyaVisible[pcFuncionsSQL]);
    int textos = 0;
    // The catalogue has no stored size: it runs from text 500 to the first empty one, so a gap in
    // the numbering would cut it short.
    while (!T(500 + textos).isEmpty())
        ++textos;
    EXPECT_EQ(b->ReixaFuncionsSQL.Files.size(), textos);
    // Each text is split at #, and its second and third parts fill the two columns.
    EXPECT_EQ(b->ReixaFuncionsSQL.Files.at(0),
              (QStringList{T(500).section('#', 1, 1), T(500).section('#', 2, 2)}));
    EXPECT_EQ(b->ComboFamiliaFuncionsSQL.Items.value(0), T(371));
    b->PestanyaActiva = pcFuncionsSQL;
    b->ReixaFuncionsSQL.Fila = FilaDe(b->ReixaFuncionsSQL, QStringLiteral("ROUND(Número, Decimales)"));
    ASSERT_GE(b->ReixaFuncionsSQL.Fila, 0);
    // The parameter names are dropped and the comma between them stays.
    EXPECT_EQ(b->InsereixSeleccio(QString(), 0, 0).Text, QStringLiteral("ROUND(,)"));
}

TEST(PreguntarValor, AsksALengthFrom2To999)
{
    tM72PreguntarValor p;
    const auto objectes = p.DefineixPreguntes(nullptr);
    ASSERT_EQ(objectes.size(), 2);
    EXPECT_EQ(objectes.at(0).Tag, 375);
    EXPECT_EQ(objectes.at(1).Name, QStringLiteral("Longitud"));
    EXPECT_EQ(objectes.at(1).TipusEdit, tNumericPositiu);
    // The upper limit of 999 fits in the four digits that carry the length in a rich text
    // reference, and the smallest length is also the one proposed.
    EXPECT_EQ(objectes.at(1).Minim.toInt(), 2);
    EXPECT_EQ(objectes.at(1).Maxim.toInt(), 999);
    EXPECT_EQ(objectes.at(1).ValorPredefinit.toInt(), 2);
}

}  // namespace

#include "FirebirdFixture.h"
#include "MariaDbFixture.h"

#include <QDir>

namespace {

// A table of the accounting sibling's company database, on an embedded Firebird file and on the
// private MariaDB server.
class AltreProgramaDb : public FirebirdTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        GlobDeProva();
        if (GetParam()) {
            TAXORA_REQUIRE_MARIADB();
            // The engine and the server have to be set before DonaDriver is asked below, so that
            // the company is created on the engine under test.
            context.Engine = te_MySql;
            context.IPServidor = mysql.ServerString();
        } else {
            context.IPServidor = EmbeddedServer();
            // The folder is made before the company database is created in the Firebird case.
            QDir().mkpath(root.file(QStringLiteral("DATOS")));
        }
        context.PosaExercici(QStringLiteral("2018"));
        // A failed assertion in SetUp stops Google Test from running the body, so the test never
        // works on a company that was not created.
        ASSERT_TRUE(context.DonaDriver().Driver_CreaBDEmpresa(context.IPServidor, QStringLiteral("LG"),
                                                              QStringLiteral("2018"), QStringLiteral("0001"),
                                                              context.DiscEmpresesFireBird(), empresa));
        empresa.ExecSQL(QStringLiteral("CREATE TABLE LGSBC (S_NUMERO INTEGER NOT NULL PRIMARY KEY, S_CONCEPTO VARCHAR(30), "
                                       "S_SALDO NUMERIC(15,2), S_ALTA DATE)"));
        // The table is ready and this connection is no longer needed; the builder gets only the
        // context, not this object.
        empresa.Disconnect();
    }

    MariaDbCaseDatabases mysql;
    tM72DadesDeThread context;
    DbConnection empresa;
};

INSTANTIATE_TEST_SUITE_P(Engines, AltreProgramaDb, ::testing::Values(false, true),
                         [](const auto& parInfo) { return parInfo.param ? "MariaDB" : "Firebird"; });

TEST_P(AltreProgramaDb, FieldsOfAnotherProgramsCompanyTable)
{
    tM72Opcions opcions;
    // LGSBC is not among the definitions in the context, so its fields have to come from the table
    // created in SetUp.
    opcions.fPosaValorOpcio(cCETablas, QStringLiteral("LGSBC") + QChar(2) + QStringLiteral("0001"));
    tM72ConstructorExpressions_B b(opcions, &context);
    EXPECT_EQ(b.ComboTaula.Items, QStringList{"LGSBC"});
    // Fields read from the database have no title, no size and no key mark, even S_NUMERO, which
    // is the primary key.
    const QList<QStringList> esperat{{"S_NUMERO", "", T(361), ""}, {"S_CONCEPTO", "", T(358), ""},
                                     {"S_SALDO", "", T(360), ""}, {"S_ALTA", "", T(363), ""}};
    EXPECT_EQ(b.ReixaTaulesiCamps.Files, esperat);
    // The evaluator knows the table's fields.
    EXPECT_TRUE(b.ValidaExpressio(QStringLiteral("Trim(S_CONCEPTO)")));

    // A company that does not exist lists nothing, or raises the engine's error; a name that is
    // no identifier is never run.
    tM72Opcions altra;
    altra.fPosaValorOpcio(cCETablas, QStringLiteral("LGSBC") + QChar(2) + QStringLiteral("0002"));
    // Either outcome passes, an empty grid or an EM72Error; another type of exception would make
    // the test fail.
    try {
        tM72ConstructorExpressions_B c(altra, &context);
        EXPECT_TRUE(c.ReixaTaulesiCamps.Files.isEmpty());
    } catch (const EM72Error&) {
        // Raised while opening: it reaches whoever changed the table.
    }
    tM72Opcions dolenta;
    // The semicolon makes the name unfit as an identifier. The builder must still open, with no
    // fields and no exception.
    dolenta.fPosaValorOpcio(cCETablas, QStringLiteral("LGX;Y") + QChar(2) + QStringLiteral("0001"));
    tM72ConstructorExpressions_B d(dolenta, &context);
    EXPECT_TRUE(d.ReixaTaulesiCamps.Files.isEmpty());
}

}  // namespace
