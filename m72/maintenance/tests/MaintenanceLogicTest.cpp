/*
 * Drives the maintenance logic half through moves, searches, saves, inserts and deletes on small
 * tables, and checks both the linked controls and the rows left behind. The fixture creates the
 * tables but opens none: a test adds rows, creates its controls and calls Obre, after which Moure
 * fills the controls and Grava or GravaNou writes them back. Failures are expected as an error
 * kind, in places with the field at fault, and the attachment handlers record which code changes
 * were passed on. Two tests at the end need no database: one clears controls in memory, the other
 * computes where a picture goes in its panel.
 */
#include "../../database/tests/ContextFixture.h"
#include "../../database/tests/TaulesProva.h"
#include "M72.Defs.FuncionsSistema.h"
#include "MaintenanceLogic.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The order of the returned list is the order of creation, so PAISES has to stay ahead of CLIENT,
// whose foreign key refers to it.
tM72DefTaules DefinicionsProva()
{
    tM72DefTaula paisos = DefinicioNova(QStringLiteral("PAISES"));
    paisos.DefCamps->Add("P_CODIGO", tCaracter, tcPrimarykey, 2, 0, d_Total);
    paisos.DefCamps->Add("P_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);

    tM72DefTaula articles = DefinicioNova(QStringLiteral("KVART"));
    articles.DefCamps->Add("A_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    articles.DefCamps->Add("A_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);

    tM72DefTaula treballadors = DefinicioNova(QStringLiteral("PYTRA"));
    treballadors.DefCamps->Add("T_CODIGO", tCaracter, tcPrimarykey, 6, 0, d_Total);
    treballadors.DefCamps->Add("T_NUMVAR", tNumeric, tcPrimarykey, 3, 0, d_Total);
    treballadors.DefCamps->Add("T_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);

    tM72DefTaula clients = DefinicioNova(QStringLiteral("CLIENT"));
    clients.ForeignKeys = QStringLiteral("C_CODPAIS|PAISES(P_CODIGO)");
    tM72DefinicioCamps& c = *clients.DefCamps;
    c.Add("C_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    c.Add("C_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("C_CODPAIS", tCaracter, tcAdmetNull, 2, 0, d_Total);
    c.Add("C_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    c.Add("C_DESCUENTO", tMoneda, tcAdmetNull, 15, 2, d_Total);
    c.Add("C_CLAVE", tCaracter, tcAdmetNull, 30, 0, d_Total);
    tM72DefTaula series = DefinicioNova(QStringLiteral("SERIE"));
    // The key is a generated number and the code that users see is S_CODIGO, an ordinary field.
    // The test of the global edit row needs this split between key and code.
    series.DefCamps->Add("S_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, d_Total);
    series.DefCamps->Add("S_CODIGO", tCaracter, tcNormal, 10, 0, d_Total);
    return {paisos, articles, treballadors, clients, series};
}

// The logic half with the attachments of the open company switched on.
class MantProva : public tM72MantMDI_B {
public:
    using tM72MantMDI_B::tM72MantMDI_B;
    // Answers yes whatever the company's data says, so that the tests can watch the move and copy
    // handlers being called.
    bool AnnexosActius() const override { return true; }
};

// Unlike a fixture with a ready record, mant stays null until a test calls Obre, because the tests
// work on different tables.
class MantDb : public ContextEmpresaFixtureP {
protected:
    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        const tM72DefTaules taules = DefinicionsProva();
        for (const tM72DefTaula& def : taules) {
            context->Taules.append(def);
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        }
        // A second pass over the whole list: by now all five tables exist, so nothing it creates
        // can miss a table that comes later in the list.
        for (const tM72DefTaula& def : taules)
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
        // The one country there is: "ES" satisfies the foreign key of CLIENT and a code such as
        // "XX" breaks it.
        connexio->ExecSQL("INSERT INTO PAISES (P_CODIGO,P_NOMBRE) VALUES ('ES','España')");
    }

    void TearDown() override
    {
        // The handlers set by tests capture local variables by reference, and those are gone once
        // the test body ends. They are dropped first, so that closing the tables cannot call into
        // them.
        OnMouAnnexosRegistre = nullptr;
        OnCopiaAnnexosRegistre = nullptr;
        if (mant)
            mant->TancaTaules();
        mant.reset();
        ContextEmpresaFixtureP::TearDown();
    }

    tM72ControlEnllacat* Control(tM72TipusControl parTipus, const QString& parNom, const QString& parCamp,
                                 tM72TipusDada parTipusDada = tCaracter)
    {
        controls.push_back(std::make_unique<tM72ControlEnllacat>(parTipus, parNom, parCamp, parTipusDada));
        // The position in the list follows the order of creation. The PYTRA test counts on it when
        // it takes the variation edit out by index.
        llista << controls.back().get();
        return controls.back().get();
    }

    void Obre(const QString& parTaula)
    {
        // A second call replaces the logic half and destroys the earlier one, so a test that
        // changes table closes the old tables first. The table name must be set before ObraTaules.
        mant = std::make_unique<MantProva>(nullptr, context.get());
        mant->Taula.TableName = parTaula;
        mant->ObraTaules();
    }

    void Insereix(const QString& parSQL) { connexio->ExecSQL(parSQL); }
    QVariant Valor(const QString& parSQL) { return ContextFixtureP::Valor(*connexio, parSQL); }

    DbConnection* connexio = nullptr;
    std::vector<std::unique_ptr<tM72ControlEnllacat>> controls;
    tM72LlistaObj llista;
    std::unique_ptr<MantProva> mant;
};

TEST_P(MantDb, EveryMoveOnAnEmptyTableAnswersFalseAndTheEndsLeaveTheControlsAlone)
{
    tM72ControlEnllacat* codi = Control(tM72TipusControl::Edit, "Codi", "C_CODIGO");
    tM72ControlEnllacat* nom = Control(tM72TipusControl::Edit, "Nombre", "C_NOMBRE");
    Obre("CLIENT");
    for (tM72MantenimentMoviment moviment :
         {t40MRM_Primer, t40MRM_Anterior, t40MRM_Seguent, t40MRM_Ultim, t40MRM_BuscarCodi, t40MRM_IniciaBuscar,
          t40MRM_CancelaBuscar, t40MRM_RegActual}) {
        // Set again for each movement, so that the search by code has something to look for
        // whatever the previous movement did to the control.
        codi->Text = "X";
        EXPECT_FALSE(mant->Moure(moviment, llista)) << "movement " << int(moviment);
    }

    Insereix("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('1','Uno',0)");
    Insereix("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('2','Dos',0)");
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista)) << "the rows of others show on a re-read";
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    EXPECT_EQ(nom->Text, "Uno");
    // A mark that is not in the database: if the refused move reloaded the record, "Uno" would
    // come back and the text the user had typed would be lost.
    nom->Text = "tocado";
    EXPECT_FALSE(mant->Moure(t40MRM_Anterior, llista));
    EXPECT_EQ(nom->Text, "tocado");
    ASSERT_TRUE(mant->Moure(t40MRM_Ultim, llista));
    EXPECT_EQ(codi->Text, "2");
    nom->Text = "tocado";
    EXPECT_FALSE(mant->Moure(t40MRM_Seguent, llista));
    EXPECT_EQ(nom->Text, "tocado");
    EXPECT_EQ(codi->Text, "2");
}

TEST_P(MantDb, KvartArticleZeroIsNeverReached)
{
    for (const char* codi : {"0", "1", "2"})
        Insereix(QStringLiteral("INSERT INTO KVART (A_CODIGO,A_NOMBRE) VALUES ('%1','Art %1')").arg(codi));
    // The rows are "0", "1" and "2" and the search "art*" fits all three names, yet the moves must
    // start at "1" and the search must count 2 rows.
    tM72ControlEnllacat* codi = Control(tM72TipusControl::Edit, "Codi", "A_CODIGO");
    Control(tM72TipusControl::Edit, "Nombre", "A_NOMBRE")->vBusca = "art*";
    Obre("KVART");
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    EXPECT_EQ(codi->Text, "1");
    EXPECT_FALSE(mant->Moure(t40MRM_Anterior, llista));
    ASSERT_TRUE(mant->Moure(t40MRM_Ultim, llista));
    EXPECT_EQ(codi->Text, "2");
    ASSERT_TRUE(mant->Moure(t40MRM_IniciaBuscar, llista));
    EXPECT_EQ(codi->Text, "1");
    EXPECT_EQ(mant->Taula.RecordCount(), 2);
    ASSERT_TRUE(mant->Moure(t40MRM_CancelaBuscar, llista));
    // The row with code "0" does exist, so a false answer here comes from the exclusion and not
    // from missing data.
    codi->Text = "0";
    EXPECT_FALSE(mant->Moure(t40MRM_BuscarCodi, llista));
    codi->Text = "2";
    EXPECT_TRUE(mant->Moure(t40MRM_BuscarCodi, llista));
}

TEST_P(MantDb, PytraIsFoundByCodeAndVariation999)
{
    Insereix("INSERT INTO PYTRA (T_CODIGO,T_NUMVAR,T_NOMBRE) VALUES ('7',1,'Primera')");
    Insereix("INSERT INTO PYTRA (T_CODIGO,T_NUMVAR,T_NOMBRE) VALUES ('7',999,'Vigente')");
    Insereix("INSERT INTO PYTRA (T_CODIGO,T_NUMVAR,T_NOMBRE) VALUES ('8',1,'Otro')");
    tM72ControlEnllacat* codi = Control(tM72TipusControl::Edit, "Codi", "T_CODIGO");
    tM72ControlEnllacat* variacio = Control(tM72TipusControl::Edit, "Variacion", "T_NUMVAR", tNumeric);
    tM72ControlEnllacat* nom = Control(tM72TipusControl::Edit, "Nombre", "T_NOMBRE");
    Obre("PYTRA");
    // With the filter on, the code alone identifies the worker: "7" has variations 1 and 999 and
    // the second is the one found, although the variation edit is blank.
    mant->ActivatFiltrePYTRA999 = true;
    codi->Text = "7";
    ASSERT_TRUE(mant->Moure(t40MRM_BuscarCodi, llista));
    EXPECT_EQ(nom->Text, "Vigente");
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    EXPECT_EQ(mant->Taula.RecordCount(), 1) << "only variation 999 is shown";

    mant->ActivatFiltrePYTRA999 = false;
    codi->Text = "7";
    // With the filter off both key fields count, so 7 with variation 1 finds "Primera", and the
    // three rows are visible again.
    variacio->Text = "1";
    ASSERT_TRUE(mant->Moure(t40MRM_BuscarCodi, llista));
    EXPECT_EQ(nom->Text, "Primera");
    EXPECT_EQ(mant->Taula.RecordCount(), 3);

    // A window without the variation edit is a programming fault, told at once.
    llista.removeAt(1);
    // The edit was taken out of the list but is still owned by the controls vector. With the
    // filter off the search needs both key fields, and the missing one must raise an error instead
    // of matching on the code alone.
    EXPECT_THROW(mant->Moure(t40MRM_BuscarCodi, llista), EM72Error);
}

TEST_P(MantDb, ASearchWithAnAsteriskMatchesFromTheStartAndTakesQuotesAsText)
{
    // For "ab*c" the rows divide like this: "ABC" fits with nothing under the asterisk, "abxc"
    // with an x and "AB'C" with a quote; "XABC" fails because it does not begin with ab, and
    // "AB'Z" because it has no c. Upper and lower case count as equal.
    const char* noms[][2] = {{"1", "ABC"}, {"2", "abxc"}, {"3", "XABC"}, {"4", "AB'C"}, {"5", "AB'Z"}};
    // The values go in as parameters, since two of the names contain a quote that would end a
    // literal.
    for (auto& fila : noms)
        connexio->ExecSQL("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES (:C,:N,0)",
                          DbParams({{"C", fila[0]}, {"N", fila[1]}}));
    tM72ControlEnllacat* codi = Control(tM72TipusControl::Edit, "Codi", "C_CODIGO");
    tM72ControlEnllacat* nom = Control(tM72TipusControl::Edit, "Nombre", "C_NOMBRE");
    Obre("CLIENT");
    // Runs a search to its end: IniciaBuscar loads the first match, Seguent the following ones,
    // and the first false stops the loop. An empty list therefore means that the search itself
    // answered false.
    auto trobats = [&](const QString& parBusca) {
        nom->vBusca = parBusca;
        QStringList codis;
        for (bool hi = mant->Moure(t40MRM_IniciaBuscar, llista); hi; hi = mant->Moure(t40MRM_Seguent, llista))
            codis << codi->Text;
        return codis;
    };
    EXPECT_EQ(trobats("ab*c"), QStringList({"1", "2", "4"}));
    EXPECT_EQ(trobats("ab'*c"), QStringList({"4"}));
    // Pasted into the statement, this text would select all five rows. Taken as a plain value it
    // fits no name.
    EXPECT_EQ(trobats("x' OR 1=1 --"), QStringList());
    EXPECT_FALSE(mant->Moure(t40MRM_CancelaBuscar, llista)) << "cancelled on an empty result";
    nom->vBusca.clear();
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    // The earlier search found nothing, so a count of 5 shows that its condition went away
    // together with the search text.
    EXPECT_EQ(mant->Taula.RecordCount(), 5);
}

TEST_P(MantDb, SaveErrorsComeBackAsKindsWithTheirFieldAndAttachmentsFollowOnlyASavedCode)
{
    Insereix("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('1','Uno',0)");
    Insereix("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('2','Dos',0)");
    QStringList moguts;
    OnMouAnnexosRegistre = [&](const QString& parTaula, const QString& parVell, const QString& parNou) {
        moguts << parTaula + ":" + parVell + ">" + parNou;
    };
    tM72ControlEnllacat* codi = Control(tM72TipusControl::Edit, "Codi", "C_CODIGO");
    tM72ControlEnllacat* pais = Control(tM72TipusControl::Preg, "Pais", "C_CODPAIS");
    Obre("CLIENT");
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));

    // The same two variables serve for all the saves below, so a call must set the kind itself and
    // not leave the one before it.
    tM72BDError tipus = bdErr_Otro;
    QString camp;
    codi->Text = "2";
    EXPECT_FALSE(mant->Grava(llista, tipus, camp));
    EXPECT_EQ(tipus, bdErr_ClaveRepetida);
    EXPECT_TRUE(moguts.isEmpty()) << "a refused code takes no attachments";

    // Reading the record again discards the refused code "2"; otherwise the next save would fail
    // on the repeated key before reaching the country.
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    pais->Text = "XX";
    EXPECT_FALSE(mant->Grava(llista, tipus, camp));
    EXPECT_EQ(tipus, bdErr_ClaveForaneaNoExistente);
    EXPECT_EQ(camp.toUpper(), "C_CODPAIS");

    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    // Removes the row while it is still shown. The country is then changed so that there is
    // something to write, and the update finds no row to change.
    connexio->ExecSQL("DELETE FROM CLIENT WHERE C_CODIGO = '1'");
    pais->Text = "ES";
    EXPECT_FALSE(mant->Grava(llista, tipus, camp));
    EXPECT_EQ(tipus, bdErr_NingunRegistroActualizado);

    // Record 1 is gone, so the first one is now 2. Its new code 3 is free, and "2>3" must be the
    // single entry although the code change to 2 was tried earlier.
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    codi->Text = "3";
    EXPECT_TRUE(mant->Grava(llista, tipus, camp));
    EXPECT_EQ(tipus, bdErr_No);
    EXPECT_EQ(moguts, QStringList({"CLIENT:2>3"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CLIENT WHERE C_CODIGO = '3'").toInt(), 1);
}

TEST_P(MantDb, AnInsertIsRetriedWithTheForeignKeyQuestionEmptied)
{
    QStringList copiats;
    OnCopiaAnnexosRegistre = [&](const QString&, const QString& parVell, const QString& parNou) {
        copiats << parVell + ">" + parNou;
    };
    Insereix("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('1','Uno',0)");
    tM72ControlEnllacat* codi = Control(tM72TipusControl::Edit, "Codi", "C_CODIGO");
    Control(tM72TipusControl::Edit, "Nombre", "C_NOMBRE");
    tM72ControlEnllacat* pais = Control(tM72TipusControl::Preg, "Pais", "C_CODPAIS");
    Obre("CLIENT");
    ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));

    // By reference onto an existing code: refused, nothing copied, back on the shown record.
    tM72BDError tipus = bdErr_Otro;
    QString camp;
    // The code is that of the record on screen, so the insert breaks the primary key. That is no
    // foreign key problem, so the retry does not apply and the error comes back.
    codi->Text = "1";
    EXPECT_FALSE(mant->GravaNou(llista, false, camp, tipus));
    EXPECT_EQ(tipus, bdErr_ClaveRepetida);
    EXPECT_TRUE(copiats.isEmpty());

    // With 1 as the original and 9 as the text, the copy handler must be told "1>9".
    codi->vOriginal = "1";
    codi->Text = "9";
    pais->Text = "XX";
    // The country "XX" does not exist, but the insert still succeeds: the question is emptied and
    // the row goes in with a NULL country, which the field admits. The user sees the change
    // because the control is blank too.
    ASSERT_TRUE(mant->GravaNou(llista, false, camp, tipus));
    EXPECT_EQ(tipus, bdErr_No);
    EXPECT_TRUE(pais->Text.isEmpty());
    EXPECT_TRUE(Valor("SELECT C_CODPAIS FROM CLIENT WHERE C_CODIGO = '9'").isNull());
    EXPECT_EQ(Valor("SELECT C_NOMBRE FROM CLIENT WHERE C_CODIGO = '9'").toString().trimmed(), "Uno");
    EXPECT_EQ(copiats, QStringList({"1>9"}));
}

TEST_P(MantDb, DeletingMovesToTheNeighbourAndTheLastDeleteLeavesTheTableEmpty)
{
    for (const char* c : {"1", "2"})
        Insereix(QStringLiteral("INSERT INTO CLIENT (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('%1','N',0)").arg(c));
    Control(tM72TipusControl::Edit, "Codi", "C_CODIGO");
    Obre("CLIENT");
    ASSERT_TRUE(mant->Moure(t40MRM_Ultim, llista));
    // Deleting the last record, 2, has no next one to go to, so the table ends on 1. Deleting that
    // one too still answers true, with the table empty.
    EXPECT_TRUE(mant->Esborra());
    EXPECT_EQ(mant->Taula.FieldByName("C_CODIGO").toString(), "1");
    EXPECT_TRUE(mant->Esborra());
    EXPECT_TRUE(mant->Taula.IsEmpty());
}

TEST_P(MantDb, TheGlobalEditRowGivesTheCodeToReadEvenWhenTheKeyIsAnotherField)
{
    Insereix("INSERT INTO SERIE (S_ID,S_CODIGO) VALUES (41,'FAC')");
    Control(tM72TipusControl::Edit, "Codi", "S_CODIGO");
    Obre("SERIE");
    QString codi;
    // The row with key 41 has to be read to learn its code "FAC". Key 42 has no row, and two
    // values do not fit a key of one field, so both answer false.
    ASSERT_TRUE(mant->DonaCodiDeClauEdGlo(llista, {41}, codi));
    EXPECT_EQ(codi, "FAC");
    EXPECT_FALSE(mant->DonaCodiDeClauEdGlo(llista, {42}, codi));
    EXPECT_FALSE(mant->DonaCodiDeClauEdGlo(llista, {41, 1}, codi));

    // Where the code is the key, the key is the code.
    mant->TancaTaules();
    // The list points into the controls, so the two are emptied together before anything uses the
    // list again.
    controls.clear();
    llista.clear();
    Control(tM72TipusControl::Edit, "Codi", "C_CODIGO");
    Obre("CLIENT");
    // No client was inserted in this test: the code "7" is handed back without needing a row.
    ASSERT_TRUE(mant->DonaCodiDeClauEdGlo(llista, {"7"}, codi));
    EXPECT_EQ(codi, "7");
}

INSTANTIATE_TEST_SUITE_P(Engines, MantDb, TAXORA_ENGINES);

// Text, original and search values must all go, or a later save would compare with data of the
// previous record. A combo without selection is index -1 and gives an empty value; an unchecked
// box gives "N", not blank.
TEST(ControlsEnllacats, ClearingEmptiesEveryKindAndEnablesIt)
{
    tM72ControlEnllacat edit(tM72TipusControl::Edit, "Nombre", "N");
    edit.Text = edit.vOriginal = edit.vBusca = "x";
    edit.Enabled = false;
    tM72ControlEnllacat combo(tM72TipusControl::ComboBox, "Tipo", "T");
    combo.ItemsFitxer = QStringList{"01", "02"};
    combo.Index = 1;
    combo.IndexBusca = 1;
    combo.Enabled = false;
    tM72ControlEnllacat check(tM72TipusControl::CheckBox, "Activo", "A");
    check.Checked = check.CheckedOriginal = true;
    PosaLlistaObjEnBlanc({&edit, &combo, &check});
    EXPECT_TRUE(edit.Text.isEmpty() && edit.vOriginal.isEmpty() && edit.vBusca.isEmpty());
    EXPECT_EQ(combo.Index, -1);
    EXPECT_EQ(combo.IndexBusca, -1);
    EXPECT_EQ(combo.ValorFitxerActual(), "");
    EXPECT_FALSE(check.Checked);
    EXPECT_EQ(check.ValorFitxerActual(), "N");
    EXPECT_TRUE(edit.Enabled && combo.Enabled && check.Enabled);
}

TEST(ControlsEnllacats, APictureFitsItsPanelInTheBottomRightCorner)
{
    struct Cas {
        int pw, ph, iw, ih;
        tM72RectangleImatge esperat;
    };
    // In the first case 200/400 gives half size, 200 by 50, placed at top 100 - 50 = 50. In the
    // third, 300/7 is kept as 42857 thousandths: the height is 7 * 42857 / 1000 = 299 and the
    // width 3 * 42857 / 1000 = 128, which leaves left 172 and top 1. Rounding instead of
    // truncating would move the picture by a pixel. A picture without width gives a rectangle of
    // zeros.
    const Cas casos[] = {
        {200, 100, 400, 100, {0, 50, 200, 50}},    // width decides
        {200, 100, 100, 200, {150, 0, 50, 100}},   // height decides
        {300, 300, 3, 7, {172, 1, 128, 299}},      // factor 42857 thousandths: truncated, a pixel short
        {100, 100, 0, 50, {0, 0, 0, 0}},           // no picture
    };
    for (const Cas& cas : casos) {
        const tM72RectangleImatge r = EncaixaImatgeAPanell(cas.pw, cas.ph, cas.iw, cas.ih);
        EXPECT_EQ(r.Left, cas.esperat.Left);
        EXPECT_EQ(r.Top, cas.esperat.Top);
        EXPECT_EQ(r.Width, cas.esperat.Width);
        EXPECT_EQ(r.Height, cas.esperat.Height);
    }
}

}  // namespace
