// The detail frame's editors over a record grid of TX180A: what a stored record shows, a new
// record blank, enabling by tag and presentation, blanking, and the typed values saved back.

#include "DeclarationDetailFrame.h"
#include "DeclarationGrid.h"
#include "EmpresaTXFixture.h"
#include "Money.h"
#include "ChoiceFields.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Memo.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <gtest/gtest.h>

namespace {

// Four editors stand as children of a bare frame, and the tests hand that frame to the load,
// enable, blank and read functions. The tags drive the enabling: 1 is a key, open while adding and
// closed on a stored record; 2 is the reverse; 0 is open on a stored record.
class DetallDeclaracioFrameTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it has
        // to be checked here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        nif = Edit("R_NIF_DEC", tCaracter, 1);
        nom = Edit("R_NOMBRE", tCaracter, 0);
        base = Edit("R_IMP_BASE", tMoneda, 0);
        base->PosaLongitudDecimals(2);
        exercici = Edit("R_EJER_DEV", tCaracter, 2);
        // The field is text, but accepting digits alone makes it count as a number: a stored zero
        // then shows empty.
        exercici->CaractersValids = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9'};
    }
    // CampTaula ties the editor to its column, and the frame as parent deletes it.
    tM72Edit* Edit(const QString& parCamp, tM72TipusDada parTipus, int parTag)
    {
        auto* edit = new tM72Edit(&frame);
        edit->CampTaula = parCamp;
        edit->PosaTipus(parTipus);
        edit->setProperty("Tag", parTag);
        return edit;
    }
    // Answers a grid opened on a new return of period 0A, number 0, with no records yet. The
    // columns beyond the common six are added by the test that has editors for them.
    std::unique_ptr<tTXReixaDeclaracio> Reixa(int parEmpresa, const QStringList& parAltresColumnes = {})
    {
        CreaEmpresa(parEmpresa);
        Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'0A',0)",
                           DbParams({{"e", parEmpresa}}));
        auto reixa = std::make_unique<tTXReixaDeclaracio>(
            Connexio(), "180", u'A',
            QStringList{"R_NIF_DEC", "R_NOMBRE", "R_MODALID", "R_IMP_BASE", "R_EJER_DEV", "R_REF_CAT"}
                + parAltresColumnes);
        reixa->Obre(parEmpresa, "0A", 0);
        return reixa;
    }
    tDetallDeclaracioABS frame;
    tM72Edit* nif = nullptr;
    tM72Edit* nom = nullptr;
    tM72Edit* base = nullptr;
    tM72Edit* exercici = nullptr;
};

// One record goes through its whole life here: added, reloaded, closed for editing, blanked,
// changed by SQL and read again.
TEST_P(DetallDeclaracioFrameTest, ZeroShowsEmptyAndTypedValuesSaveBack)
{
    auto reixa = Reixa(821);
    reixa->ComencaAlta();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    // The second argument says the return is presented, the third that a record is being added.
    tDetallDeclaracioABS::ActivaEditors(&frame, false, true);
    EXPECT_TRUE(nif->isEnabled());
    EXPECT_FALSE(exercici->isEnabled());
    nif->setText("11111111H");
    nom->setText("PERCEPTOR");
    base->setText("0");
    exercici->setText("0");
    auto valors = tDetallDeclaracioABS::ValorsCamps(&frame);
    // These two columns have no editor in the frame, so ValorsCamps cannot supply them and they
    // are added by hand before saving.
    valors["R_MODALID"] = 1;
    valors["R_REF_CAT"] = "X";
    auto resultat = reixa->Grava(valors);
    ASSERT_TRUE(resultat.Correcte) << resultat.Error.toStdString();
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_BASE FROM TX180A WHERE R_EMPRESA=821")), Money());

    // The stored record: zero shows empty in the currency and digit-only editors.
    reixa->Abandona();
    reixa->PosaFila(0);
    // Emptied on purpose: the name found below can then come only from the load, not from what was
    // typed before.
    nom->clear();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(nif->text().trimmed(), "11111111H");
    EXPECT_EQ(nom->text().trimmed(), "PERCEPTOR");
    EXPECT_EQ(base->text(), "");
    EXPECT_EQ(exercici->text(), "");
    // Edited, the key editor closes; on a presented return nothing is editable.
    tDetallDeclaracioABS::ActivaEditors(&frame, false, false);
    EXPECT_FALSE(nif->isEnabled());
    EXPECT_TRUE(nom->isEnabled());
    EXPECT_TRUE(exercici->isEnabled());
    tDetallDeclaracioABS::ActivaEditors(&frame, true, false);
    for (auto* edit : {nif, nom, base, exercici})
        EXPECT_FALSE(edit->isEnabled()) << edit->CampTaula.toStdString();

    // Blanking keeps the key and the mandatory field, zeroes numbers, clears texts.
    base->setText("12,5");
    // Names the mandatory field to be spared. The blanked amount reads "0", unlike a loaded zero,
    // which shows empty.
    tDetallDeclaracioABS::PosaCampsEnBlanc(&frame, "R_EJER_DEV");
    EXPECT_EQ(nif->text().trimmed(), "11111111H");
    EXPECT_EQ(nom->text(), "");
    EXPECT_EQ(base->text(), "0");

    // A stored amount shows as the grid shows it, and reads back as the same value.
    Connexio().ExecSQL("UPDATE TX180A SET R_IMP_BASE=1234.5 WHERE R_EMPRESA=821");
    // The update went past the grid, so it is opened again to read the new amount.
    reixa->Obre(821, "0A", 0);
    reixa->PosaFila(0);
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(base->text().trimmed(), "1.234,50");
    // Compared as Money, so that the text's thousands point and decimal comma play no part.
    EXPECT_EQ(Money::fromVariant(tDetallDeclaracioABS::ValorsCamps(&frame).value("R_IMP_BASE")),
              Money::fromVariant(QVariant(1234.5)));

    // A new record starts blank.
    reixa->ComencaAlta();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(nif->text(), "");
}

// A question control and a combo box in the record grid's detail: zero empty in the question,
// the combo on its stored value, blanking to "0" and the first item, the combo's value saved to
// the numeric field as an integer.
TEST_P(DetallDeclaracioFrameTest, QuestionAndComboEditorsFollowTheRecord)
{
    auto* provincia = new tM72Preg(&frame);
    provincia->PosaTipus(tM72PregMes);
    provincia->PosaCampTaula("R_PROVIN");
    auto* situacio = new tM72ComboBox(&frame);
    situacio->CampTaula = "R_SITUACIO";
    situacio->addItems({"Uno", "Dos", "Tres"});
    // Runs parallel to the items: index 1 shows "Dos" and stands for the stored value 2.
    situacio->ItemsFitxer = {"1", "2", "3"};
    situacio->setProperty("Tag", 2);
    auto reixa = Reixa(823, {"R_PROVIN", "R_SITUACIO"});
    reixa->ComencaAlta();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(situacio->currentIndex(), -1) << "a new record starts with no item";
    tDetallDeclaracioABS::ActivaEditors(&frame, false, true);
    EXPECT_TRUE(situacio->isEnabled()) << "a combo box with a positive tag while adding";
    nif->setText("11111111H");
    provincia->PosaText("3");
    situacio->setCurrentIndex(1);
    // Tells ValorsCamps the column's type, by which the combo's "2" comes back as the integer 2
    // instead of text.
    auto tipus = [&reixa](const QString& parCamp) { return reixa->TipusCamp(parCamp); };
    auto valors = tDetallDeclaracioABS::ValorsCamps(&frame, tipus);
    EXPECT_EQ(valors.value("R_SITUACIO"), QVariant(qlonglong(2)));
    valors["R_MODALID"] = 1;
    valors["R_REF_CAT"] = "X";
    const tTXResultatReixa resultat = reixa->Grava(valors);
    ASSERT_TRUE(resultat.Correcte) << resultat.Error.toStdString();
    EXPECT_EQ(Valor("SELECT R_SITUACIO FROM TX180A WHERE R_EMPRESA=823").toInt(), 2);
    EXPECT_EQ(Valor("SELECT R_PROVIN FROM TX180A WHERE R_EMPRESA=823").toInt(), 3);

    reixa->Abandona();
    reixa->PosaFila(0);
    // Moved off the stored item first, so that index 1 below proves the load set it.
    situacio->setCurrentIndex(-1);
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(provincia->Text().trimmed(), "3");
    EXPECT_FALSE(provincia->TexteDescripcio().isEmpty()) << "the description refreshed";
    EXPECT_EQ(situacio->currentIndex(), 1);
    // No field is spared here. The combo lands on its first item, not on none, which is why its
    // value reads 1 below.
    tDetallDeclaracioABS::PosaCampsEnBlanc(&frame, "");
    EXPECT_EQ(provincia->Text().trimmed(), "0");
    EXPECT_EQ(situacio->currentIndex(), 0);
    EXPECT_EQ(tDetallDeclaracioABS::ValorsCamps(&frame, tipus).value("R_SITUACIO"), QVariant(qlonglong(1)));
}

// The string-grid form: a payee not yet stored starts from the grid's cells and the key options,
// is inserted with the frame's values (radio group, memo, question) and written back into the
// grid's row; read again it shows what was saved; a refusal keeps the record and says why.
TEST_P(DetallDeclaracioFrameTest, StringGridRecordReadByKeyAndSavedBack)
{
    // No TX180 header is inserted: the record is located by the grid's cells and the key options
    // alone.
    CreaEmpresa(822);
    auto* situacio = new tM72RadioGroup(&frame);
    situacio->CampTaula = "R_SITUACIO";
    situacio->PosaItems({"Uno", "Dos"});
    situacio->ItemsFitxer = {"1", "2"};
    auto* representant = new tM72Memo(&frame);
    representant->CampTaula = "R_NIF_REP";
    auto* provincia = new tM72Preg(&frame);
    provincia->PosaTipus(tM72PregMes);
    provincia->PosaCampTaula("R_PROVIN");
    auto* postal = new tM72Descripcio(&frame);
    postal->CampTaula = "R_CP";

    tM72StringGrid grid;
    const QStringList columnes{"R_NIF_DEC", "R_NOMBRE", "R_IMP_BASE"};
    // Names the field behind each grid column, which lets the frame match its editors to cells.
    // The column list is captured by value and so lives as long as the callback.
    grid.Dades().OnObtePropietatsCelda = [columnes](int parCol, int, tM72GridPropietatsCelda& parPropietats) {
        parPropietats.CampTaula = columnes.value(parCol);
        parPropietats.Enabled = true;
    };
    grid.PosaColCount(3);
    grid.PosaRowCount(2);
    grid.PosaCells(0, 1, "33333333P");
    grid.PosaCells(1, 1, "DEL GRID");
    // The frame works on the grid's current row, so row 1, the one just filled, is made current
    // before loading.
    ASSERT_TRUE(grid.Dades().Posiciona(0, 1));
    // Supplies the key fields that have no column in the grid; the NIF comes from the cell.
    // R_EJER_DEV reaches its editor from here, as 2017.
    tM72Opcions clau = DbParams({{"R_EMPRESA", 822}, {"R_PERIODO", "0A"}, {"R_NUM_DEC", 0}, {"R_MODALID", 1},
                                 {"R_EJER_DEV", 2017}, {"R_REF_CAT", "REF"}});
    const int taula = context->QuinaTaulaEs("TX180A");

    frame.CarregaCamps(taula, &grid, clau);
    EXPECT_EQ(nif->text(), "33333333P");
    EXPECT_FALSE(nif->isEnabled()) << "a key field";
    EXPECT_EQ(nom->text(), "DEL GRID");
    EXPECT_EQ(exercici->text(), "2017");
    EXPECT_EQ(situacio->ItemIndex(), -1);
    nom->setText("PAGADOR");
    base->setText("10,5");
    situacio->PosaItemIndex(1);
    representant->setPlainText("B1");
    provincia->PosaText("3");
    ASSERT_TRUE(frame.GravaCamps(taula, &grid, clau)) << frame.DarrerError().toStdString();
    auto fila = Connexio().Open("SELECT R_NOMBRE,R_IMP_BASE,R_SITUACIO,R_NIF_REP,R_PROVIN,R_EJER_DEV FROM TX180A "
                                "WHERE R_EMPRESA=822 AND R_NIF_DEC='33333333P'");
    ASSERT_TRUE(fila->Next());
    EXPECT_EQ(fila->Value(0).toString().trimmed(), "PAGADOR");
    EXPECT_EQ(Money::fromVariant(fila->Value(1)), Money::fromString(u"10.5"));
    EXPECT_EQ(fila->Value(2).toInt(), 2);
    EXPECT_EQ(fila->Value(3).toString().trimmed(), "B1");
    EXPECT_EQ(fila->Value(4).toInt(), 3);
    EXPECT_EQ(fila->Value(5).toInt(), 2017);
    EXPECT_EQ(grid.Cells(1, 1), "PAGADOR") << "the row shows what was saved";
    EXPECT_EQ(grid.Cells(2, 1), MonedaATexte(Money::fromString(u"10.5")));

    // Three editors are emptied so that the second load has to bring the values back from the
    // table.
    nom->clear();
    situacio->PosaItemIndex(-1);
    representant->clear();
    frame.CarregaCamps(taula, &grid, clau);
    EXPECT_EQ(nom->text(), "PAGADOR");
    EXPECT_EQ(situacio->ItemIndex(), 1);
    EXPECT_EQ(representant->toPlainText().trimmed(), "B1");
    EXPECT_EQ(provincia->Text().trimmed(), "3");
    // Eighty characters are more than the save accepts for the name; the stored "PAGADOR" and the
    // single record must survive the refusal.
    nom->setText(QString(80, u'x'));
    EXPECT_FALSE(frame.GravaCamps(taula, &grid, clau));
    EXPECT_FALSE(frame.DarrerError().isEmpty());
    EXPECT_EQ(Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=822").toString().trimmed(), "PAGADOR");
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=822"), 1);
}

// Runs the three tests on both engines, six runs in all, named by NomEngine.
INSTANTIATE_TEST_SUITE_P(Motors, DetallDeclaracioFrameTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
