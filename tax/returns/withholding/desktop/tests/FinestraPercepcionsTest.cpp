// The perceptions window offscreen on both engines: model codes, a payee's lines typed against
// the return's open declarations, the new-payee dialog hosting a model's payee frame, the
// clipboard of lines, and the opening on a payee from elsewhere.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "DeclarationDetailFrame.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "PayeeFrameRegistry.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Percepcions.Clipboard.h"
#include "TX.Percepcions.Finestra.h"
#include "TX.Percepcions.Linies.h"
#include "TX.PercepcionsNou.Finestra.h"
#include "TX.Perceptors.Claus.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMimeData>
#include <QTabBar>
#include <QTest>

namespace {

// A small payee frame of model 180: the payee box with NIF, name and postal code.
tTXMarcPerceptor MarcProva180(QWidget* parPare)
{
    tTXMarcPerceptor marc;
    // The box hangs from the frame and the edits from the box, so Qt deletes them with the frame;
    // the returned struct merely points at them.
    marc.Marc = new tDetallDeclaracioABS(parPare);
    marc.Marc->setObjectName("MarcProva180");
    auto* caixa = new QGroupBox(QStringLiteral("Perceptor"), marc.Marc);
    caixa->setGeometry(8, 8, 420, 110);
    auto* nif = new tM72Edit(caixa);
    nif->setObjectName("NifPerceptor");
    nif->CampTaula = "R_NIF_DEC";
    nif->setGeometry(10, 24, 100, 22);
    auto* nom = new tM72Edit(caixa);
    nom->setObjectName("Perceptor");
    // CampTaula ties the edit to a table column: the saving test types a name here and then reads
    // it back from R_NOMBRE in TX180A.
    nom->CampTaula = "R_NOMBRE";
    nom->setGeometry(120, 24, 280, 22);
    auto* cp = new tM72Edit(caixa);
    cp->setObjectName("CPostal");
    cp->CampTaula = "R_CP";
    cp->setGeometry(10, 60, 80, 22);
    // A group frame of its own, which the dialog colours.
    auto* grup = new tM72Marc(marc.Marc);
    // The saving test finds the group by this object name and checks its colour. No colour is set
    // here, so the one it reads comes from the dialog.
    grup->setObjectName("MarcProva");
    grup->setGeometry(4, 120, 420, 8);
    marc.Marc->resize(440, 130);
    marc.MarcPerceptors = caixa;
    // The tests cast NifPerceptor and Perceptor back to tM72Edit with static_cast, so both must
    // stay edits of that type.
    marc.NifPerceptor = nif;
    marc.Perceptor = nom;
    marc.UltimControl = cp;
    return marc;
}

// One window at a time, held in the global TXPERCF: Obre or TXMostraPercepcions opens it, Payee
// brings a payee into it, Linia fills grid rows, and TearDown deletes what a test left open.
class FinestraPercepcionsTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it has
        // to be asked for here before going on. The frame for 180 is registered further down if
        // none is there yet, since this runs again for each test.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        if (!TeMarcPerceptor("180"))
            RegistraMarcPerceptor("180", MarcProva180);
    }
    void TearDown() override
    {
        // A test that stopped early leaves its window open, and it must go before the base class
        // takes its fixture down. After a test that deleted the window itself the pointer is
        // already null.
        if (TXPERCF)
            delete TXPERCF.data();
        QApplication::processEvents();
        EmpresaTXTest::TearDown();
    }
    // The engine goes into the name so that the second run does not overwrite the first:
    // percepcions_190 and percepcions_190_mysql.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // The model is part of the table name, TX180 or TX190, which cannot be a bound parameter. A
    // null D_FECHA leaves the declaration open; a date makes it a presented one.
    void Declaracio(const char* parModel, int parEmpresa, int parNum, bool parPresentada)
    {
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX%1 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA) VALUES (:e,'AN',:n,:f)")
                               .arg(QLatin1String(parModel)),
                           DbParams({{"e", parEmpresa}, {"n", parNum},
                                     {"f", parPresentada ? QVariant(QDate(2019, 1, 20)) : QVariant()}}));
    }
    // Returns null when the window did not open. The ASSERT macros need a void function, so the
    // check here is an EXPECT and each caller asserts the pointer itself.
    TTXPERCF* Obre()
    {
        ObreFinestraMDISimple(TXPERCF, 10136);
        EXPECT_FALSE(TXPERCF.isNull());
        if (!TXPERCF)
            return nullptr;
        TXPERCF->resize(1000, 560);
        // Offscreen no window manager activates the window, and without an active window
        // focusWidget and the focus changes the tests rely on would not work.
        QApplication::setActiveWindow(TXPERCF);
        QApplication::processEvents();
        return TXPERCF;
    }
    // Model, company and NIF as the fields' validations take them.
    void Payee(TTXPERCF* parFinestra, const QString& parModel, int parEmpresa, const QString& parNif)
    {
        // CodiValida rewrites its argument, so it gets a copy: "115" goes in, "180" comes out, and
        // the translated model is what Codi shows.
        QString model = parModel;
        ASSERT_TRUE(parFinestra->CodiValida(model));
        parFinestra->Codi->PosaTextSenseFormat(model);
        // The company edit is asked for after the model is validated, because the window has more
        // than one: with model 180 the current one is visible while Empresa190 is hidden.
        parFinestra->EmpresaActual()->PosaTextSenseFormat(QString::number(parEmpresa));
        parFinestra->NIF->PosaTextSenseFormat(parNif);
        parFinestra->NIF->setFocus();
        QApplication::processEvents();
        // Called directly instead of sending Enter. This is the step that brings in the payee, so
        // model, company and NIF must all be in place before it.
        parFinestra->NIFIntro();
        QApplication::processEvents();
        // The cells are written below as the editor would leave them.
        parFinestra->Reixa->AmagaEditor(false);
    }
    // Writes the cells straight into the grid model without running ReixaValidaCell, so nothing is
    // derived from them. The position in the list is the column: in the rows below, index 3 is the
    // cadastral reference, 4 the modality, 8 the base and 9 the rate. Rows are added when missing,
    // and columns past the end of the list keep their content.
    static void Linia(tM72StringGridModel& parGrid, int parFila, const QStringList& parCells)
    {
        if (parGrid.RowCount() <= parFila)
            parGrid.PosaRowCount(parFila + 1);
        for (int c = 0; c < parCells.size(); ++c)
            parGrid.PosaCells(c, parFila, parCells[c]);
    }
};

TEST_P(FinestraPercepcionsTest, ModelCodesChooseTheLedgersModel)
{
    TTXPERCF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->Estat(), etBuit);
    CapturaFinestra(finestra, Captura("percepcions_buida"));
    const std::pair<const char*, const char*> codis[] = {{"111", "190"}, {"115", "180"}, {"193", "193"}, {"180", "180"}};
    for (const auto& [codi, model] : codis) {
        // A fresh copy for each code, since the validation overwrites it with the model of the
        // ledger: 111 becomes 190, 115 becomes 180, and 193 and 180 stay as they are.
        QString text = QLatin1String(codi);
        EXPECT_TRUE(finestra->CodiValida(text)) << codi;
        EXPECT_EQ(text, QLatin1String(model));
        EXPECT_EQ(finestra->Model(), QLatin1String(model));
        EXPECT_EQ(finestra->TitolFitxer2->text(), QLatin1String(model));
        EXPECT_TRUE(finestra->EmpresaActual()->isVisibleTo(finestra));
    }
    EXPECT_FALSE(finestra->Empresa190->isVisibleTo(finestra));
    // A refused code leaves nothing behind: the text is blanked, and so is the title that still
    // showed 180 from the last code of the loop.
    QString text = "303";
    EXPECT_FALSE(finestra->CodiValida(text));
    EXPECT_EQ(text, QString());
    EXPECT_EQ(finestra->TitolFitxer2->text(), QString());
    // The model search is asked for: F3 waits in the model edit's queue.
    delete finestra;
    // Events still queued run now, with the window gone. TXPERCF has become null, so TearDown
    // finds nothing to delete.
    QApplication::processEvents();
}

// Declaration 0 presented and 1 open: lines are typed; the detail waits for declaration 0, so
// the new-payee dialog refuses to save (25924).
TEST_P(FinestraPercepcionsTest, LinesOfAPayeeAgainstTheOpenDeclaration)
{
    CreaEmpresa(9101, DbParams({{"E_NIF", "B91019101"}, {"E_NOMBRE", "PERCEPCIONES SL"}, {"E_180", "S"}}));
    Declaracio("180", 9101, 0, true);
    Declaracio("180", 9101, 1, false);
    TTXPERCF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    Payee(finestra, "115", 9101, "12345678Z");
    ASSERT_EQ(finestra->Estat(), etAlta) << "a payee without lines starts new";
    EXPECT_FALSE(finestra->PageControl->tabBar()->isVisible()) << "no tabs: the lines' page only";
    EXPECT_FALSE(finestra->PageControl->isTabVisible(finestra->PageControl->indexOf(finestra->EdGlo)));
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
    EXPECT_TRUE(finestra->DeclaracioOberta());
    // The caption shown when no name is found for the NIF; TX180A has no entry for this company.
    EXPECT_EQ(finestra->Descripcio->Caption(), "--- NO CONSTA ---");
    tM72StringGridModel& dades = finestra->Reixa->Dades();
    EXPECT_TRUE(dades.ObtePropietatsCelda(cPerBase, 0).Editable);
    EXPECT_FALSE(dades.ObtePropietatsCelda(cPerClave, 0).Editable) << "model 180 has no key";

    // 1.000,55 at 15 gives 150,0825, shown with two decimals.
    Linia(dades, 0, {"01/03/15", "", "", "REF1", "1", "", "", "", "1000,55"});
    QString porcentatge = "15";
    // The rate is validated while its cell is still empty: the base is read from the row, and the
    // withholding is written into its own column as a side effect.
    ASSERT_TRUE(finestra->ReixaValidaCell(cPerPorcenRetencion, 0, porcentatge, false));
    EXPECT_EQ(dades.Cells(cPerRetencion, 0), MonedaATexte(Money::fromString(u"150.0825")));
    // The validation is handed the text and the cell is filled here, as the editor would do on
    // leaving. Row 1 needs it: its blank rate is taken from this cell.
    dades.PosaCells(cPerPorcenRetencion, 0, porcentatge);
    // Backspace walking back from the start of a filled modality blanks it and stays; on the blank
    // cell it goes on to the cadastral reference.
    dades.Posiciona(cPerModalidad, 0);
    finestra->Reixa->EntraACellActual();
    QApplication::processEvents();
    tM72InplaceEdit* editor = finestra->Reixa->InplaceEdit();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->text().trimmed(), "1");
    editor->deselect();
    // With no selection and the caret at 0, Backspace has no character to delete in the edit
    // itself, so what follows is the walk back of the grid.
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(dades.Col(), cPerModalidad);
    EXPECT_TRUE(editor->text().trimmed().isEmpty()) << editor->text().toStdString();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(dades.Col(), cPerRefCat);
    EXPECT_TRUE(dades.Cells(cPerModalidad, 0).trimmed().isEmpty());
    // The editor is hidden before the cell is written directly. The modality must be "1" again,
    // because the first Backspace blanked it and row 1 is about to inherit it.
    finestra->Reixa->AmagaEditor(false);
    dades.PosaCells(cPerModalidad, 0, "1");
    // A later row's blank date, rate and modality come from the row above.
    Linia(dades, 1, {"", "", "", "REF1", "", "", "", "", "200"});
    // The three texts go in empty and come back filled from row 0: 01/03/15, 1 and 15. The
    // modality also writes its description into the neighbouring column.
    QString data, modalitat, percentatge2;
    ASSERT_TRUE(finestra->ReixaValidaCell(cPerFecha, 1, data, false));
    EXPECT_EQ(data, "01/03/15");
    ASSERT_TRUE(finestra->ReixaValidaCell(cPerModalidad, 1, modalitat, false));
    EXPECT_EQ(modalitat, "1");
    EXPECT_EQ(dades.Cells(cPerDescModalidad, 1), DescripcioModalitat("180", 1));
    QString modalitat3 = "3";
    EXPECT_FALSE(finestra->ReixaValidaCell(cPerModalidad, 1, modalitat3, false)) << "180 takes 1 or 2";
    ASSERT_TRUE(finestra->ReixaValidaCell(cPerPorcenRetencion, 1, percentatge2, false));
    EXPECT_EQ(percentatge2, "15");

    // The detail button waits for declaration 0; the dialog's FIN says the declaration is closed.
    dades.Posiciona(cPerRefCat, 0);
    finestra->PosaPosicio(poMRReixaCol4);
    EXPECT_FALSE(finestra->Boto2LinB->isEnabled());
    bool tancada = false, capturat = false;
    // The answer is arranged before the dialog exists: MostraDetallPerceptor blocks while the
    // dialog is open, and this handler runs inside that call. The message answer is nested for the
    // same reason, and must be set before BotoFINClick brings the message up.
    ResponModal("TTXPERNF", [&](QWidget* parDialeg) {
        auto* dialeg = static_cast<TTXPERNF*>(parDialeg);
        EXPECT_EQ(dialeg->OpcionsClau().fBuscaValorOpcio("R_NIF_DEC").toString(), "12345678Z");
        if (dialeg->Marc().NifPerceptor) {
            // The NIF comes from the window and is locked, so the entry cannot be saved under
            // another payee than the one whose line asked for it.
            EXPECT_FALSE(dialeg->Marc().NifPerceptor->isEnabled());
            EXPECT_EQ(static_cast<tM72Edit*>(dialeg->Marc().NifPerceptor)->text(), "12345678Z");
        }
        capturat = !CapturaFinestra(dialeg, Captura("percepcions_nou_perceptor")).isNull();
        ResponModal("TM72DLGF", [&](QWidget* parMissatge) {
            tancada = parMissatge->findChildren<QWidget*>().size() > 0;
            QTest::keyClick(parMissatge, Qt::Key_Return);
        });
        dialeg->BotoFINClick();
        EXPECT_EQ(dialeg->PosicioPerceptor(), poCampsPerceptor) << "the dialog stays on its fields";
        // Leaving by the escape button is what makes MostraDetallPerceptor return false.
        dialeg->BotoESC->click();
    });
    EXPECT_FALSE(finestra->MostraDetallPerceptor("180", finestra->DonaDeclaracioOberta()));
    // Set inside the message handler, so it also proves that the refusal was really shown; had no
    // message come up, it would still be false.
    EXPECT_TRUE(tancada);
    EXPECT_FALSE(finestra->MostrantDetall());
    // The refusal comes before any writing: no entry of the company is in the payees' table.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=9101"), 0);
    Q_UNUSED(capturat);
    CapturaFinestra(finestra, Captura("percepcions_linies"));
}

// With declaration 0 open the dialog saves the entry under it, and the line finds it.
TEST_P(FinestraPercepcionsTest, TheNewPayeeDialogSavesTheEntry)
{
    CreaEmpresa(9102, DbParams({{"E_NIF", "B91029102"}, {"E_180", "S"}}));
    Declaracio("180", 9102, 0, false);
    TTXPERCF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    Payee(finestra, "180", 9102, "12345678Z");
    tM72StringGridModel& dades = finestra->Reixa->Dades();
    Linia(dades, 0, {"01/09/18", "", "", "REF2", "2", "", "", "", "100", "19"});
    dades.Posiciona(cPerRefCat, 0);
    // The same grid row is counted before and after the dialog, 0 and then 1, so the difference is
    // the entry that the dialog saved.
    EXPECT_EQ(CompteEntradesPercepcio("180", 9102, "12345678Z", dades, 0), 0);
    ResponModal("TTXPERNF", [&](QWidget* parDialeg) {
        auto* dialeg = static_cast<TTXPERNF*>(parDialeg);
        ASSERT_NE(dialeg->Marc().Perceptor, nullptr);
        auto* grup = dialeg->findChild<tM72Marc*>("MarcProva");
        ASSERT_NE(grup, nullptr);
        EXPECT_EQ(grup->ColorMarc(), QColor(0, 117, 234));
        static_cast<tM72Edit*>(dialeg->Marc().Perceptor)->setText("PERCEPTOR NUEVO");
        dialeg->BotoFINClick();
        // Saving takes two steps: BotoFINClick accepts the fields and moves to the buttons, and
        // then BotoINT is enabled and its click stores the entry and closes the dialog.
        EXPECT_EQ(dialeg->PosicioPerceptor(), poBotonsPerceptor);
        EXPECT_TRUE(dialeg->BotoINT->isEnabled());
        dialeg->BotoINT->click();
    });
    EXPECT_TRUE(finestra->MostraDetallPerceptor("180", 0));
    // The entry takes its reference and modality from the line the cursor was on, REF2 and 2, not
    // from anything typed in the dialog.
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=9102 AND R_NIF_DEC='12345678Z' AND R_REF_CAT='REF2' "
                    "AND R_MODALID=2")
                  .toString()
                  .trimmed(),
              "PERCEPTOR NUEVO");
    EXPECT_EQ(CompteEntradesPercepcio("180", 9102, "12345678Z", dades, 0), 1);
    EXPECT_TRUE(finestra->ReixaValidaLinea(0, false)) << "the entry exists now";
    // The caption is refreshed by hand here, as the name entered the table after the payee had
    // been loaded.
    finestra->MostraNomPerceptor();
    EXPECT_EQ(finestra->Descripcio->Caption(), "PERCEPTOR NUEVO");
    // The window then saves the payee's line under its model, company and NIF.
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXPER WHERE P_MODELO=180 AND P_EMPRESA=9102 AND P_NIF_PER='12345678Z'"), 1);
}

// Model 190: key G subkey 4 ends on 12 July 2015; with declarations 0 and 1 presented the lines
// are read-only.
TEST_P(FinestraPercepcionsTest, Model190KeyG4AndClosedDeclarations)
{
    CreaEmpresa(9103, DbParams({{"E_NIF", "B91039103"}, {"E_190", "S"}}));
    Declaracio("190", 9103, 0, false);
    // The payee exists in the return but has no lines in the ledger, so name, key and subkey can
    // come from nowhere but this row.
    Connexio().ExecSQL("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV,R_NOMBRE) "
                       "VALUES (9103,'AN',0,'12345678Z','G',4,0,'GE CUATRO')");
    TTXPERCF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    Payee(finestra, "111", 9103, "12345678Z");
    ASSERT_EQ(finestra->Model(), "190");
    EXPECT_EQ(finestra->Descripcio->Caption(), "GE CUATRO");
    tM72StringGridModel& dades = finestra->Reixa->Dades();
    QString data = "11/07/15";
    // Validating the date of an empty line also proposes the key and subkey, G and 4. The date
    // cell itself is filled by the test afterwards.
    ASSERT_TRUE(finestra->ReixaValidaCell(cPerFecha, 0, data, false));
    EXPECT_EQ(dades.Cells(cPerClave, 0), "G") << "the payee's key in the return";
    EXPECT_EQ(dades.Cells(cPerSubclave, 0), "4");
    dades.PosaCells(cPerFecha, 0, data);
    dades.PosaCells(cPerModalidad, 0, "1");
    // 11/07/15 is the last day that passes with G4, and 12/07/15 the first one refused. The last
    // argument asks for a message: false checks silently, true shows the dialog that the handler
    // below must answer, or the call would wait for it.
    EXPECT_TRUE(finestra->ReixaValidaLinea(0, false));
    dades.PosaCells(cPerFecha, 0, "12/07/15");
    int missatge = 0;
    ResponModal("TM72DLGF", [&](QWidget* parMissatge) {
        missatge = 1;
        QTest::keyClick(parMissatge, Qt::Key_Return);
    });
    EXPECT_FALSE(finestra->ReixaValidaLinea(0, true));
    EXPECT_EQ(missatge, 1);
    // The refused line leaves the cursor on the subkey, the cell that has to change, and not on
    // the date.
    EXPECT_EQ(dades.Col(), cPerSubclave);
    CapturaFinestra(finestra, Captura("percepcions_190"));

    // Presented 0 and 1: the grid is read-only and no line passes.
    delete finestra;
    QApplication::processEvents();
    // Declaration 0 is the one row this touches; number 1 is inserted afterwards, already
    // presented. The window was deleted first, so the new one reads both as closed.
    Connexio().ExecSQL("UPDATE TX190 SET D_FECHA=:f WHERE D_EMPRESA=9103", DbParams({{"f", QDate(2019, 1, 20)}}));
    Declaracio("190", 9103, 1, true);
    finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    Payee(finestra, "190", 9103, "12345678Z");
    EXPECT_FALSE(finestra->DeclaracioOberta());
    EXPECT_NE(finestra->Estat(), etAlta) << "no new payee on closed returns";
    // The date is the column to look at because it takes input in an open return, whereas the key
    // is closed for model 180 whatever the state.
    EXPECT_FALSE(finestra->Reixa->Dades().ObtePropietatsCelda(cPerFecha, 0).Editable);
}

// The clipboard: every row without a selection; a 190 copy never pastes into 180; a paste in the
// middle pushes the rows below down.
TEST_P(FinestraPercepcionsTest, LinesCopiedAndPastedByModel)
{
    tM72StringGridModel origen;
    origen.PosaColCount(cPerNumColumnes);
    origen.PosaRowCount(3);
    origen.PosaCells(cPerFecha, 0, "01/01/18");
    origen.PosaCells(cPerBase, 0, "100");
    origen.PosaCells(cPerFecha, 2, "03/01/18");
    origen.PosaCells(cPerDescModalidad, 2, "Dinerarias");
    // Both row numbers are inclusive, 0 to 2 here. Row 1 was left blank on purpose, to see that it
    // is copied as well.
    CopiaLiniesPercepcions("190", origen, 0, origen.RowCount() - 1);
    EXPECT_TRUE(ClipboardTePercepcions("190"));
    EXPECT_FALSE(ClipboardTePercepcions("180"));

    tM72StringGridModel desti;
    desti.PosaColCount(cPerNumColumnes);
    desti.PosaRowCount(2);
    desti.PosaCells(cPerFecha, 0, "A");
    desti.PosaCells(cPerFecha, 1, "B");
    // Another model's lines give -1 and leave the target untouched, still with its two rows.
    EXPECT_EQ(EnganxaLiniesPercepcions("180", desti, 1), -1);
    EXPECT_EQ(desti.RowCount(), 2);
    // The result is the row after the last one pasted: three lines from row 1 fill rows 1 to 3, so
    // 4. The grid grows from 2 to 5 rows, and "B" moves from row 1 to row 4.
    EXPECT_EQ(EnganxaLiniesPercepcions("190", desti, 1), 4);
    ASSERT_EQ(desti.RowCount(), 5);
    EXPECT_EQ(desti.Cells(cPerFecha, 0), "A");
    EXPECT_EQ(desti.Cells(cPerFecha, 1), "01/01/18");
    EXPECT_EQ(desti.Cells(cPerBase, 1), "100");
    EXPECT_TRUE(EsLiniaPercepcioBuida(desti, 2)) << "a blank row travels too";
    EXPECT_EQ(desti.Cells(cPerDescModalidad, 3), "Dinerarias");
    EXPECT_EQ(desti.Cells(cPerFecha, 4), "B");
    QApplication::clipboard()->clear();
    EXPECT_EQ(EnganxaLiniesPercepcions("190", desti, 0), -1) << "an emptied clipboard pastes nothing";
}

// Opened on a payee from elsewhere: a shown payee is replaced; lines being typed are kept.
TEST_P(FinestraPercepcionsTest, OpeningOnAPayee)
{
    CreaEmpresa(9104, DbParams({{"E_NIF", "B91049104"}, {"E_180", "S"}}));
    Declaracio("180", 9104, 0, false);
    for (const char* nif : {"11111111H", "22222222J"})
        Connexio().ExecSQL("INSERT INTO TXPER (P_MODELO,P_EMPRESA,P_NIF_PER,P_LINEA,P_FECHA,P_MODALID) "
                           "VALUES (180,9104,:n,1,:f,1)",
                           DbParams({{"n", QLatin1String(nif)}, {"f", QDate(2018, 2, 1)}}));
    // The static call opens the window by itself when there is none, so Obre is not used in this
    // test.
    TTXPERCF::TXMostraPercepcions("180", 9104, "11111111H");
    ASSERT_FALSE(TXPERCF.isNull());
    EXPECT_EQ(TXPERCF->NIF->TextSenseFormat().trimmed(), "11111111H");
    // The stored line has just the modality number; its description is worked out when the lines
    // are loaded.
    EXPECT_EQ(TXPERCF->Reixa->Dades().Cells(cPerDescModalidad, 0), DescripcioModalitat("180", 1));
    // Offscreen the grid may take the focus (modifying); the payee as the user sees it: shown.
    TXPERCF->PosaEstat(etMostra);
    TTXPERCF::TXMostraPercepcions("180", 9104, "22222222J");
    EXPECT_EQ(TXPERCF->NIF->TextSenseFormat().trimmed(), "22222222J");
    // The state alone decides here: no cell has been changed, yet while modifying the request for
    // another payee is ignored and 22222222J stays.
    TXPERCF->PosaEstat(etModificant);
    TTXPERCF::TXMostraPercepcions("180", 9104, "11111111H");
    EXPECT_EQ(TXPERCF->NIF->TextSenseFormat().trimmed(), "22222222J") << "typing is never thrown away";
    EXPECT_EQ(TXPERCF->Estat(), etModificant);
    CapturaFinestra(TXPERCF, Captura("percepcions_perceptor"));
    // Back to shown, so that TearDown does not delete the window in the middle of an edit.
    TXPERCF->PosaEstat(etMostra);
}

}  // namespace

// Each test runs once per engine, with NomEngine naming the runs. The fixture's unnamed namespace
// is closed by now, but its names remain visible in this same source file.
INSTANTIATE_TEST_SUITE_P(Motors, FinestraPercepcionsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
