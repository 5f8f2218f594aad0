/*
 * Tests the maintenance of a grid of lines that share a key: the header controls hold the key, and
 * the grid holds the lines stored under it. Moure goes from key to key, fills the header and loads
 * the grid; GravaReixa and GravaReixa3 replace the stored lines with the grid's rows inside a
 * transaction, the first through the table and the second through statements. Both saves must give
 * the same rows and, on failure, leave the old lines as they were. The fixture supplies the
 * tables, the companies and the meaning of the grid's columns, and reads stored lines back as
 * short texts to compare.
 */
#include "../../database/tests/ContextFixture.h"
#include "LiniesProva.h"
#include "DbConnection.h"
#include "M72.Finestres.MantenimentG_B.h"
#include "StringGridModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The payees' lines of the tax schema, and a company table they refer to; a table whose key
// is an amount.
tM72DefTaules DefinicionsMantenimentG_B()
{
    // The key has two decimals, so 1.5 and 15 can both be stored. They are the two values that get
    // confused when a decimal comma is lost.
    tM72DefTaula decimals = DefinicioNova(QStringLiteral("LINDEC"));
    decimals.DefCamps->Add("D_TIPO", tNumeric, tcPrimarykey, 5, 2, d_Total);
    decimals.DefCamps->Add("D_LINEA", tNumeric, tcPrimarykey, 5, 0, d_Total);
    decimals.DefCamps->Add("D_TEXTO", tCaracter, tcNormal, 20, 0, d_Total);
    return {DefinicioEmpresesProva(), DefinicioLiniesProva(), decimals};
}

// The starred P_LINEA puts the lines in order but does not belong to the key, so the lines that
// differ in it alone load and save together.
const QString cClauTXPER = QStringLiteral("P_MODELO;P_EMPRESA;P_NIF_PER;*P_LINEA");

// A description longer than 10 characters goes on in a continuation row ("~" in P_CLAVE).
class LiniesProva : public TM72MantGridF_B {
public:
    using TM72MantGridF_B::TM72MantGridF_B;
    // Off by default: then no row is split or cut, and the tests that do not mention it keep one
    // stored line per grid row.
    bool AmbDescripcioLlarga = false;
    bool fHiHaDescripcioLlarga(QString& parCampDescripcio, QString& parCampUsuari) override
    {
        parCampDescripcio = QStringLiteral("P_REF_CAT");
        parCampUsuari = QStringLiteral("P_CLAVE");
        return AmbDescripcioLlarga;
    }
    bool fCalDesdoblarPossibleDescripcioLlarga(tM72StringGridModel& parGrid, int parFila, QString& parCampDescripcio,
                                               QString& parDescripcio2Linea, QString& parCampUsuari) override
    {
        // Column 2 is the description. Exactly ten characters still fit; from eleven on, the rest
        // goes to a second line: "una descripción larga" splits into "una descri" and "pción
        // larga".
        const QString text = parGrid.Cells(2, parFila);
        if (!AmbDescripcioLlarga || text.size() <= 10)
            return TM72MantGridF_B::fCalDesdoblarPossibleDescripcioLlarga(parGrid, parFila, parCampDescripcio,
                                                                            parDescripcio2Linea, parCampUsuari);
        parCampDescripcio = QStringLiteral("P_REF_CAT");
        parDescripcio2Linea = text.mid(10);
        parCampUsuari = QStringLiteral("P_CLAVE");
        return true;
    }
    // The line itself keeps the first ten characters.
    void DespresEscriureCampsFila(tM72StringGridModel& parGrid, int parFila) override
    {
        // Must cut at the same place where the continuation begins, ten characters, or text would
        // be repeated or lost when the two lines are joined again.
        if (AmbDescripcioLlarga)
            Taula.SetFieldByName("P_REF_CAT", parGrid.Cells(2, parFila).left(10));
    }
    // The counterpart of the previous method for the save by statements, where the values travel
    // as parameters and not through the fields of Taula. A change to the cut has to be made in
    // both.
    void DespresEscriureParametresFila(tM72StringGridModel& parGrid, int parFila,
                                       QList<tM72ParametreFiles>& parParametres, int parNumParam) override
    {
        for (tM72ParametreFiles& parametre : parParametres)
            if (AmbDescripcioLlarga && parametre.Nom == "P_REF_CAT")
                parametre.Valors[parNumParam] = parGrid.Cells(2, parFila).left(10);
    }
};

class MantGridDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        const tM72DefTaules taules = DefinicionsMantenimentG_B();
        for (const tM72DefTaula& def : taules) {
            context->Taules.append(def);
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        }
        for (const tM72DefTaula& def : taules)
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
        // Odd numbers only, so company 2 is free for the test of the broken foreign key.
        for (int empresa : {1, 3, 5, 7, 9})
            connexio->ExecSQL("INSERT INTO TXEMP (E_NUMERO) VALUES (:E)", DbParams({{"E", empresa}}));
        // Date, key letter, description, amount: the columns of the payees' grid.
        grid.PosaColCount(4);
        grid.PosaFixedCols(0);
        // Ties a column to its field and type by position, so both arrays must keep the order in
        // which the tests write their rows. They are static, so the lambda captures nothing and
        // can outlive this method.
        grid.OnObtePropietatsCelda = [](int parCol, int, tM72GridPropietatsCelda& parPropietats) {
            static const char* camps[] = {"P_FECHA", "P_CLAVE", "P_REF_CAT", "P_IMP_PER"};
            static const tM72TipusDada tipus[] = {tData, tCaracter, tCaracter, tMoneda};
            parPropietats.Visible = true;
            parPropietats.Enabled = true;
            // A column outside the four keeps its visible and enabled marks but gets no field;
            // without this check the arrays would be read out of bounds.
            if (parCol < 0 || parCol > 3)
                return;
            parPropietats.CampTaula = QString::fromLatin1(camps[parCol]);
            parPropietats.Tipus = tipus[parCol];
            // Only the date column takes 00/00/0000 and shows years with four digits.
            parPropietats.DataAcceptaDia0Mes0Any0 = parCol == 0;
            parPropietats.DataAmbAny4Digits = parCol == 0;
        };
    }

    void TearDown() override
    {
        if (mant)
            mant->TancaTaules();
        mant.reset();
        ContextEmpresaFixtureP::TearDown();
    }

    tM72ControlEnllacat* Control(const QString& parNom, const QString& parCamp, tM72TipusDada parTipus)
    {
        controls.push_back(std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, parNom, parCamp, parTipus));
        llista << controls.back().get();
        return controls.back().get();
    }

    void ObreTXPER()
    {
        // The three header controls are created in the order of the key. They are made here and
        // not in the fixture's setup because the LINDEC test needs a header of its own.
        model = Control("Codi", "P_MODELO", tNumeric);
        empresa = Control("Empresa", "P_EMPRESA", tNumeric);
        nif = Control("Nif", "P_NIF_PER", tCaracter);
        mant = std::make_unique<LiniesProva>(nullptr, context.get());
        mant->Taula.TableName = "TXPER";
        // Names the field that a save fills with the running line number.
        mant->CampLINEA = "P_LINEA";
        mant->ObraTaules();
    }

    void Capcalera(const QString& parModel, const QString& parEmpresa, const QString& parNif)
    {
        model->Text = parModel;
        empresa->Text = parEmpresa;
        nif->Text = parNif;
    }

    void Linia(int parModel, int parEmpresa, const QString& parNif, int parLinia, const QString& parRef = "x")
    {
        // The date is left out and stays NULL, the key letter is A and the amount 1, so a line
        // made here reads back as "1:A:x:1" unless a description is given.
        connexio->ExecSQL("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_CLAVE,P_REF_CAT,P_IMP_PER) "
                          "VALUES (:M,:E,:N,:L,'A',:R,1)",
                          DbParams({{"M", parModel}, {"E", parEmpresa}, {"N", parNif}, {"L", parLinia}, {"R", parRef}}));
    }

    void Files(const QList<QStringList>& parFiles)
    {
        // The row count goes first, so that the cells written next exist. A shorter list of texts
        // would leave the remaining cells of its row as they were.
        grid.PosaRowCount(int(parFiles.size()));
        for (int r = 0; r < parFiles.size(); ++r)
            for (int c = 0; c < parFiles[r].size(); ++c)
                grid.PosaCells(c, r, parFiles[r][c]);
    }

    // "linea:clave:ref:importe" of every stored line of a key, in line order.
    QStringList Guardades(int parModel, int parEmpresa, const QString& parNif)
    {
        // The explicit order by line lets the tests compare whole lists; without it an engine may
        // return the rows in another order.
        auto query = connexio->Open("SELECT P_LINEA,P_CLAVE,P_REF_CAT,P_IMP_PER FROM TXPER WHERE P_MODELO=:M AND "
                                    "P_EMPRESA=:E AND P_NIF_PER=:N ORDER BY P_LINEA",
                                    DbParams({{"M", parModel}, {"E", parEmpresa}, {"N", parNif}}));
        QStringList files;
        while (query->Next())
            files << QStringLiteral("%1:%2:%3:%4")
                         .arg(query->Value(0).toString(), query->Value(1).toString(), query->Value(2).toString(),
                              Money::fromVariant(query->Value(3)).toString());
        return files;
    }

    QString GuardadesText(int parModel, int parEmpresa, const QString& parNif)
    {
        return Guardades(parModel, parEmpresa, parNif).join(u'|');
    }

    // Same order as the key fields, so it can be compared with a plain list of texts.
    QStringList Clau() const { return {model->Text, empresa->Text, nif->Text}; }

    DbConnection* connexio = nullptr;
    std::vector<std::unique_ptr<tM72ControlEnllacat>> controls;
    tM72LlistaObj llista;
    tM72ControlEnllacat* model = nullptr;
    tM72ControlEnllacat* empresa = nullptr;
    tM72ControlEnllacat* nif = nullptr;
    tM72StringGridModel grid;
    std::unique_ptr<LiniesProva> mant;
};

TEST(MantenimentGrid, TheKeyListGivesTheKeyThenTheOrderOfTheLines)
{
    struct Cas {
        const char* Especificacio;
        QStringList Clau;
        QStringList Ordre;
    };
    // The first field marked with * or + ends the key, and the rest count for the order only:
    // ";A;;+B;C" gives the key A and the order A, B, C, with the empty pieces skipped. An empty
    // specification falls back on the field given as first, here "PRIMER".
    const Cas casos[] = {
        {"A;B;*C", {"A", "B"}, {"A", "B", "C"}},
        {"", {"PRIMER"}, {"PRIMER"}},
        {";A;;+B;C", {"A"}, {"A", "B", "C"}},
        {"P_MODELO;P_EMPRESA;P_NIF_PER;*P_LINEA", {"P_MODELO", "P_EMPRESA", "P_NIF_PER"},
         {"P_MODELO", "P_EMPRESA", "P_NIF_PER", "P_LINEA"}},
    };
    for (const Cas& cas : casos) {
        QStringList clau, ordre;
        TM72MantGridF_B::PreparaCampsClau(QString::fromLatin1(cas.Especificacio), "PRIMER", clau, ordre);
        EXPECT_EQ(clau, cas.Clau) << cas.Especificacio;
        EXPECT_EQ(ordre, cas.Ordre) << cas.Especificacio;
    }
}

TEST_P(MantGridDb, NextAndPreviousWalkTheKeysInKeyOrder)
{
    for (auto [m, e] : {std::pair{1, 3}, {1, 5}, {1, 7}, {2, 1}, {0, 9}})
        Linia(m, e, "A", 1);
    Linia(1, 7, "A", 2);
    ObreTXPER();
    // Here the tax number is starred too, so a key is the pair of model and company, and moving on
    // means changing one of those.
    const QString especificacio = "P_MODELO;P_EMPRESA;*P_NIF_PER;*P_LINEA";
    // Starts from (1,5) in both directions. A successful move writes the key it reached into the
    // header, which is where the next move starts from; the loop ends at the first false.
    auto camina = [&](tM72MantenimentMoviment parMoviment) {
        Capcalera("1", "5", "");
        QStringList claus;
        while (mant->Moure(parMoviment, llista, grid, especificacio, true))
            claus << model->Text + u',' + empresa->Text;
        return claus;
    };
    // The pairs compare field by field from the left: (2,1) comes after (1,7) although company 1
    // is lower than 5. Comparing the company on its own would skip it, and would skip (0,9) on the
    // way back.
    EXPECT_EQ(camina(t40MRM_Seguent), QStringList({"1,7", "2,1"}));
    EXPECT_EQ(grid.RowCount(), 1) << "the last key shown is (2,1) with its one line";
    EXPECT_EQ(camina(t40MRM_Anterior), QStringList({"1,3", "0,9"}));

    Capcalera("1", "5", "");
    ASSERT_TRUE(mant->Moure(t40MRM_Seguent, llista, grid, especificacio, true));
    EXPECT_EQ(grid.RowCount(), 2) << "both lines of (1,7)";
    // Filling the grid from the database must not count as a change made by the user.
    EXPECT_FALSE(grid.UsuariHaModificat);
}

TEST_P(MantGridDb, FirstAndLastStayWithinTheHeaderEvenWithAQuote)
{
    Linia(111, 1, "O'B", 1, "uno");
    Linia(111, 1, "O'B", 2, "dos");
    Linia(111, 1, "ZZ", 1, "otro");
    Linia(111, 3, "A", 1, "otra empresa");
    ObreTXPER();
    // Model and company are blank and do not restrict; the tax number does, so the first key is
    // looked for among those of "O'B", and its two lines load in line order.
    Capcalera("", "", "O'B");
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista, grid, cClauTXPER, true));
    EXPECT_EQ(Clau(), QStringList({"111", "1", "O'B"}));
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(2, 0), "uno");
    EXPECT_EQ(grid.Cells(2, 1), "dos");
    // The move before filled the whole header, so the last key within it is that same one.
    ASSERT_TRUE(mant->Moure(t40MRM_Ultim, llista, grid, cClauTXPER, true));
    EXPECT_EQ(nif->Text, "O'B");

    Capcalera("", "", "");
    // With a blank header the whole table counts. Company 3 decides before the tax number is
    // looked at, so "A" is the last key although "ZZ" sorts higher.
    ASSERT_TRUE(mant->Moure(t40MRM_Ultim, llista, grid, cClauTXPER, true));
    EXPECT_EQ(Clau(), QStringList({"111", "3", "A"}));
    Capcalera("", "", "' OR 1=1");
    EXPECT_FALSE(mant->Moure(t40MRM_Primer, llista, grid, cClauTXPER, true));
}

TEST_P(MantGridDb, ADecimalKeyTypedWithACommaIsANumber)
{
    connexio->ExecSQL("INSERT INTO LINDEC (D_TIPO,D_LINEA,D_TEXTO) VALUES (1.5,1,'uno y medio')");
    connexio->ExecSQL("INSERT INTO LINDEC (D_TIPO,D_LINEA,D_TEXTO) VALUES (15,1,'quince')");
    tM72ControlEnllacat* tipus = Control("Codi", "D_TIPO", tNumeric);
    mant = std::make_unique<LiniesProva>(nullptr, context.get());
    mant->Taula.TableName = "LINDEC";
    mant->ObraTaules();
    grid.OnObtePropietatsCelda = [](int, int, tM72GridPropietatsCelda& parPropietats) {
        parPropietats.Visible = true;
        parPropietats.CampTaula = "D_TEXTO";
    };
    grid.PosaColCount(1);
    // Comma and point must both reach the number 1.5. Dropping the separator would find "quince",
    // the row stored under 15.
    for (const char* text : {"1,5", "1.5"}) {
        tipus->Text = text;
        ASSERT_TRUE(mant->Moure(t40MRM_IniciaBuscar, llista, grid, "D_TIPO;*D_LINEA", true)) << text;
        EXPECT_EQ(grid.Cells(0, 0), "uno y medio") << text;
    }
    tipus->Text = "1,5";
    // The typed key also serves as the starting point of a move: the next key after 1.5 is 15.
    ASSERT_TRUE(mant->Moure(t40MRM_Seguent, llista, grid, "D_TIPO;*D_LINEA", true));
    EXPECT_EQ(grid.Cells(0, 0), "quince");
}

TEST_P(MantGridDb, SavedLinesAreNumberedWithContinuationsAndReadBackAsTyped)
{
    ObreTXPER();
    mant->AmbDescripcioLlarga = true;
    Capcalera("111", "1", "B12345678");
    Files({{"00/00/0000", "A", "primera", "12,50"},
           {"31/12/2018", "B", "una descripción larga", ""},
           {"", "C", "tercera", "-3"}});
    tM72BDError tipus = bdErr_Otro;
    QString camp = "x";
    ASSERT_TRUE(mant->GravaReixa(llista, grid, cClauTXPER, true, tipus, camp)) << mant->MissatgeError.toStdString();
    EXPECT_EQ(tipus, bdErr_No);
    EXPECT_TRUE(camp.isEmpty());
    EXPECT_FALSE(connexio->InTransaction());
    EXPECT_EQ(GuardadesText(111, 1, "B12345678"), "1:A:primera:12.5|2:B:una descri:0|3:~:pción larga:0|4:C:tercera:-3");
    // The date 00/00/0000 is stored as this fixed day, which keeps it apart from a blank date,
    // stored as NULL.
    EXPECT_EQ(ContextFixtureP::Valor(*connexio, "SELECT P_FECHA FROM TXPER WHERE P_LINEA=1").toDate(),
              QDate(1899, 12, 31));
    EXPECT_TRUE(ContextFixtureP::Valor(*connexio, "SELECT P_FECHA FROM TXPER WHERE P_LINEA=4").isNull());

    // Emptied so that the checks below see what the move loads and not the rows typed before.
    grid.PosaRowCount(0);
    ASSERT_TRUE(mant->Moure(t40MRM_IniciaBuscar, llista, grid, cClauTXPER, true));
    ASSERT_EQ(grid.RowCount(), 3) << "the continuation row joins its line";
    EXPECT_EQ(grid.Cells(0, 0), "00/00/0000");
    EXPECT_EQ(grid.Cells(0, 1), "31/12/2018");
    // The two pieces are joined without a separator, so the text returns exactly as typed. The
    // amount comes back as "12,5", without the final zero.
    EXPECT_EQ(grid.Cells(2, 1), "una descripción larga");
    EXPECT_EQ(grid.Cells(3, 0), "12,5");
    EXPECT_EQ(grid.Cells(1, 2), "C");

    // The same grid through the statement save gives the same rows.
    ASSERT_TRUE(mant->GravaReixa3(llista, grid, cClauTXPER, true, tipus, camp)) << mant->MissatgeError.toStdString();
    EXPECT_FALSE(connexio->InTransaction());
    EXPECT_EQ(GuardadesText(111, 1, "B12345678"), "1:A:primera:12.5|2:B:una descri:0|3:~:pción larga:0|4:C:tercera:-3");
}

TEST_P(MantGridDb, OneEmptyRowRemovesTheOldLinesAndSavesNone)
{
    Linia(111, 1, "N", 1);
    Linia(111, 1, "N", 2);
    Linia(111, 1, "OTRO", 1);
    ObreTXPER();
    Capcalera("111", "1", "N");
    // A single blank row is how a grid without lines looks. It must not become a line, but the old
    // lines of the key still go and the save counts as done.
    Files({{"", "", "", ""}});
    tM72BDError tipus = bdErr_Otro;
    QString camp;
    ASSERT_TRUE(mant->GravaReixa(llista, grid, cClauTXPER, true, tipus, camp));
    EXPECT_TRUE(Guardades(111, 1, "N").isEmpty());
    EXPECT_EQ(Guardades(111, 1, "OTRO").size(), 1);
    EXPECT_FALSE(connexio->InTransaction());
}

TEST_P(MantGridDb, AFailedLineRollsBackTheDeletionOfTheOldOnes)
{
    Linia(111, 1, "N", 1, "vieja 1");
    Linia(111, 1, "N", 2, "vieja 2");
    ObreTXPER();
    Capcalera("111", "1", "N");
    // The second line's key letter does not fit its one-character column.
    Files({{"", "A", "nueva", "1"}, {"", "XYZ", "nueva", "2"}});
    const QStringList viejas = {"1:A:vieja 1:1", "2:A:vieja 2:1"};
    // The first new row is valid and the second is not, so when the failure comes the old lines
    // are already deleted and one new line may be in. Both ways of saving must undo all of it and
    // close the transaction.
    for (bool perSentencia : {false, true}) {
        tM72BDError tipus = bdErr_No;
        QString camp;
        const bool gravat = perSentencia ? mant->GravaReixa3(llista, grid, cClauTXPER, true, tipus, camp)
                                         : mant->GravaReixa(llista, grid, cClauTXPER, true, tipus, camp);
        EXPECT_FALSE(gravat) << perSentencia;
        EXPECT_EQ(tipus, bdErr_Otro) << perSentencia;
        EXPECT_FALSE(mant->MissatgeError.isEmpty()) << "the engine's words for the user";
        EXPECT_FALSE(connexio->InTransaction()) << perSentencia;
        EXPECT_EQ(Guardades(111, 1, "N"), viejas) << perSentencia;
    }
    // A later commit must not make the deletion stick.
    connexio->StartTransaction();
    connexio->Commit();
    EXPECT_EQ(Guardades(111, 1, "N"), viejas);

    // A company that does not exist is a foreign key.
    Capcalera("111", "2", "N");
    // Company 2 is not in TXEMP. The row itself fits its columns, so the foreign key is what stops
    // the save, and it must be told apart from the general bdErr_Otro above.
    Files({{"", "A", "nueva", "1"}});
    tM72BDError tipus = bdErr_No;
    QString camp;
    EXPECT_FALSE(mant->GravaReixa3(llista, grid, cClauTXPER, true, tipus, camp));
    EXPECT_EQ(tipus, bdErr_ClaveForaneaNoExistente);
    EXPECT_FALSE(connexio->InTransaction());
}

TEST_P(MantGridDb, ALineLockedByAnotherUserStopsTheStatementSaveAfterTheWait)
{
    Linia(111, 1, "N", 1, "vieja");
    ObreTXPER();
    DbConnection altra;
    // A second connection to the same database plays the other user. Its transaction stays open
    // after the update, which keeps the line locked.
    altra.Params() = connexio->Params();
    altra.Connect();
    altra.StartTransaction();
    altra.ExecSQL("UPDATE TXPER SET P_REF_CAT='de otro' WHERE P_NIF_PER='N'");

    // No waiting, so the save gives up on the locked line at once and the test does not stand
    // still.
    mant->EsperaMaximaBloqueigMs = 0;
    Capcalera("111", "1", "N");
    Files({{"", "A", "nueva", "1"}});
    tM72BDError tipus = bdErr_No;
    QString camp;
    EXPECT_FALSE(mant->GravaReixa3(llista, grid, cClauTXPER, true, tipus, camp));
    EXPECT_EQ(tipus, bdErr_Otro);
    EXPECT_FALSE(mant->MissatgeError.isEmpty());
    EXPECT_FALSE(connexio->InTransaction());
    // Releases the line and discards "de otro". The same save, with the same header and grid, must
    // then go through, which shows that the refused attempt left nothing behind.
    altra.Rollback();

    ASSERT_TRUE(mant->GravaReixa3(llista, grid, cClauTXPER, true, tipus, camp)) << mant->MissatgeError.toStdString();
    EXPECT_EQ(Guardades(111, 1, "N"), QStringList({"1:A:nueva:1"}));
}

TEST_P(MantGridDb, DeletingAKeyRemovesOnlyItsLines)
{
    Linia(111, 1, "N", 1);
    Linia(111, 1, "N", 2);
    Linia(111, 1, "M", 1);
    ObreTXPER();
    Capcalera("111", "1", "N");
    // The header alone says which lines go, both of them here. The key of "M" differs just in the
    // tax number, so its surviving line shows that all three fields are compared.
    EXPECT_TRUE(mant->EsborraoRenombra(llista, cClauTXPER, false));
    EXPECT_TRUE(Guardades(111, 1, "N").isEmpty());
    EXPECT_EQ(Guardades(111, 1, "M").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, MantGridDb, TAXORA_ENGINES);

}  // namespace
