// The old data-aware edit, combo and memo on a record window over a company table, after the
// converter's start-up: what they show of the stored record, what they write when left (read
// back with python3-dbf), the code edit's renumbering to an existing code, a refused value kept
// and named, and the maintenance bar's rights on the record.

#include "DataAwareFixture.h"

#include "M61DEDIT.h"

#include <QAbstractItemView>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Eight data-aware controls over one table, placed on the record window and bound to fields by
// name. The tests move focus between them, since leaving a control is what writes its field, then
// compare three places: the control's text, the bar's recorded state, and the file's own content
// through ValorFitxer. The expectations rest on the starting records: codes 0, 2 and 3 exist,
// record 1 is "CLIENTES VARIOS" with type "No", and record 3 has a blank payment form.
class DataAwareControls : public DataAwareFixture {
protected:
    void SetUp() override
    {
        DataAwareFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the check is
        // repeated here before the window is used. GoogleTest then leaves out the test body too,
        // and the pointers that are still null are not dereferenced.
        if (HasFatalFailure() || IsSkipped())
            return;
        codi_ = Control<TM61DEdit>("CODI", "D_CODIGO", "Código", 120, 10, 70);
        descripcio_ = Control<TM61DEdit>("DESCRIP", "D_NOMBRE", "Nombre", 120, 38, 300);
        import_ = Control<TM61DEdit>("IMPORTE", "D_IMPORTE", "Importe", 120, 66, 120);
        importNul_ = Control<TM61DEdit>("IMPNUL", "D_IMPNUL", "Recargo", 120, 94, 120);
        clau_ = Control<TM61DEdit>("CLAVE", "U_CLAVE", "Clave", 120, 122, 120);
        tipus_ = Control<TM61DCombo>("TIPO", "D_TIPO", "Tipo", 120, 150, 120);
        // This combo is given no list of stored values, unlike the next one; its field holds the
        // letter of the choice, so "Sí" is stored as "S".
        tipus_->PosaItems({QStringLiteral("Sí"), QStringLiteral("No")});
        forma_ = Control<TM61DCombo>("FORMA", "D_FORMA", "Forma de pago", 120, 178, 200);
        forma_->PosaItems({QStringLiteral("Contado"), QStringLiteral("Giro a 30 días")});
        // Paired by position with the shown items: "Contado" is stored as "01" and "Giro a 30
        // días" as "02". Adding or reordering one list without the other would store the wrong
        // code.
        forma_->PosaItemsFitxer({QStringLiteral("01"), QStringLiteral("02")});
        forma_->IndexDefecte = -1;
        notes_ = Control<TM61DMemo>("OBSERV", "D_OBSERV", "Observaciones", 560, 10, 400, 190);
        // Shown last, when the controls have their lists and defaults, so that the first record is
        // displayed with them in place.
        Mostra();
    }

    void VesARegistreProva(int parRegistre)
    {
        VesARegistre(taula_, parRegistre);
        // Lets queued events run after the move, so that the controls are read with the new record
        // in them.
        QApplication::processEvents();
    }

    // Null until SetUp has created the controls.
    TM61DEdit* codi_ = nullptr;
    TM61DEdit* descripcio_ = nullptr;
    TM61DEdit* import_ = nullptr;
    TM61DEdit* importNul_ = nullptr;
    TM61DEdit* clau_ = nullptr;
    TM61DCombo* tipus_ = nullptr;
    TM61DCombo* forma_ = nullptr;
    TM61DMemo* notes_ = nullptr;
};

TEST_F(DataAwareControls, ShowsTheRecordZeroAmountsEmptyCodeZeroPasswordMasked)
{
    // Record 1: code 0, amount 0.00, no surcharge, password "SECRETO" stored scrambled.
    EXPECT_EQ(codi_->text(), QStringLiteral("0"));
    // An amount of zero is shown as an empty edit, while the code above shows its zero: 0 is a
    // valid code here.
    EXPECT_EQ(import_->text(), QString());
    EXPECT_EQ(importNul_->text(), QString());
    EXPECT_EQ(descripcio_->text(), QStringLiteral("CLIENTES VARIOS"));
    EXPECT_EQ(clau_->text(), QStringLiteral("SECRETO"));
    EXPECT_EQ(clau_->echoMode(), QLineEdit::Password);
    EXPECT_EQ(clau_->displayText().size(), 7);
    EXPECT_NE(clau_->displayText(), QStringLiteral("SECRETO"));
    EXPECT_EQ(tipus_->currentText(), QStringLiteral("No"));
    EXPECT_EQ(forma_->currentText(), QStringLiteral("Giro a 30 días"));
    EXPECT_EQ(notes_->toPlainText(), QStringLiteral("Cliente desde 1998"));
    CapturaFinestra(finestra_.get(), QStringLiteral("controles_datos"));

    VesARegistreProva(2);
    EXPECT_EQ(codi_->text(), QStringLiteral("2"));
    // Built from the program's own separators instead of a fixed "1.250,50", so the check does not
    // depend on the regional settings of the machine.
    EXPECT_EQ(import_->text(), QStringLiteral("1") + m61::SeparadorMilers() + QStringLiteral("250") + m61::SeparadorDecimal() + QStringLiteral("50"))
        << "the stored amount laid out with its two decimals";
    // With the separator removed only the digits 325 are compared; this line does not settle where
    // the decimals begin.
    EXPECT_EQ(importNul_->text().remove(m61::SeparadorDecimal()), QStringLiteral("325"));
    EXPECT_EQ(tipus_->currentText(), QStringLiteral("Sí"));
    EXPECT_EQ(forma_->currentText(), QStringLiteral("Contado"));
    // A stored value outside the list with IndexDefecte -1 shows nothing.
    VesARegistreProva(3);
    EXPECT_EQ(forma_->currentIndex(), -1);
    EXPECT_EQ(forma_->currentText(), QString());
}

TEST_F(DataAwareControls, LeavingWritesTheFieldPasswordsScrambledAndUpperCasedChoicesStoreTheirLetter)
{
    // Typing goes through key events, with the old text selected so that it is replaced. The write
    // happens at the next change of focus, which is why the file is read only after Enfoca on
    // another control.
    Enfoca(descripcio_);
    descripcio_->selectAll();
    Tecleja(descripcio_, QStringLiteral("VARIOS CONTADO"));
    EXPECT_TRUE(barra_->Modificat) << "typing tells the bar the record is being modified";
    Enfoca(clau_);
    EXPECT_FALSE(barra_->Modificat) << "leaving the field writes it and clears the mark";
    EXPECT_EQ(ValorFitxer(1, "D_NOMBRE").toString(), QStringLiteral("VARIOS CONTADO"));

    clau_->selectAll();
    Tecleja(clau_, QStringLiteral("clave1"));
    EXPECT_EQ(clau_->displayText().size(), 6);
    Enfoca(tipus_);
    // The typed "clave1" is upper-cased to "CLAVE1" before it is scrambled. The expected value
    // comes from the program's own function, so the next line also requires that the stored text
    // differs from the readable one.
    EXPECT_EQ(ValorFitxer(1, "U_CLAVE").toString().trimmed(), m61::DesxifraClau(QStringLiteral("CLAVE1")));
    EXPECT_NE(ValorFitxer(1, "U_CLAVE").toString().trimmed(), QStringLiteral("CLAVE1"));

    // "Sí" chosen in the combo stores "S".
    QTest::keyClick(tipus_, Qt::Key_Up);
    // Record 1 holds "No", index 1, so one Up reaches "Sí", index 0. The field is read only after
    // the focus has left the combo.
    EXPECT_EQ(tipus_->currentText(), QStringLiteral("Sí"));
    Enfoca(forma_);
    EXPECT_EQ(ValorFitxer(1, "D_TIPO").toString(), QStringLiteral("S"));
    // The payment form stores its code.
    QTest::keyClick(forma_, Qt::Key_Up);
    Enfoca(notes_);
    EXPECT_EQ(ValorFitxer(1, "D_FORMA").toString(), QStringLiteral("01"));
    // The memo: typed text written when it is left.
    notes_->moveCursor(QTextCursor::End);
    Tecleja(notes_, QStringLiteral(". Paga al contado"));
    Enfoca(descripcio_);
    EXPECT_EQ(ValorFitxer(1, "D_OBSERV").toString(), QStringLiteral("Cliente desde 1998. Paga al contado"));
}

TEST_F(DataAwareControls, AFieldDefinitionIsFoundOnlyForATableOfTheList)
{
    // The definition is looked up through the link's table name and field. The rest of the test
    // changes only that name, so a null result can come only from the table lookup.
    const TCampoDef* nom = DonaDefinicioCampEnllac(descripcio_->DataLink());
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->Longitud, 30);
    EXPECT_EQ(DonaDefinicioCampEnllac(clau_->DataLink())->EditTipus, quint8(TM61TipusEdit::tCaracter));
    // The module's display table has a slot number beyond the list: no definition, no reading
    // past the list's end.
    taula_.Name = M61GLOB->CodiModul + QStringLiteral("DSP");
    EXPECT_EQ(DonaDefinicioCampEnllac(descripcio_->DataLink()), nullptr);
    taula_.Name = QStringLiteral("NOEXISTE");
    EXPECT_EQ(DonaDefinicioCampEnllac(descripcio_->DataLink()), nullptr);
}

TEST_F(DataAwareControls, RenamingToAnExistingCodeGives171AndKeepsTheRecord)
{
    int renumerats = 0;
    // Stands in for the window's renumbering: it counts the calls and reports success without
    // changing the record, which shows whether the control passed the code on.
    barra_->OnCanviarCodi = [&] {
        ++renumerats;
        return true;
    };
    Enfoca(codi_);
    codi_->selectAll();
    Tecleja(codi_, QStringLiteral("3"));
    QString missatge;
    // The reply is prepared before the focus moves, because the message comes up while the code
    // edit is being left.
    RespostaMissatge(&missatge, QStringLiteral("codigo_existente"));
    Enfoca(descripcio_);
    EXPECT_EQ(missatge, M61GLOB->Texte(171) + TexteSenseHintM61(11822) + QStringLiteral("."));
    EXPECT_TRUE(missatge.startsWith(QStringLiteral("Ya existe un registro con este código")));
    // The existing code 3 is stopped before the window's handler is reached, and the edit goes
    // back to the stored 0.
    EXPECT_EQ(renumerats, 0);
    EXPECT_EQ(codi_->text(), QStringLiteral("0"));
    // The fallback of -1 keeps a value that is not a number from passing as the expected code 0.
    EXPECT_EQ(ValorFitxer(1, "D_CODIGO").toInt(-1), 0);

    // A free code is handed to the window's renumbering.
    Enfoca(codi_);
    codi_->selectAll();
    Tecleja(codi_, QStringLiteral("9"));
    Enfoca(descripcio_);
    EXPECT_EQ(renumerats, 1);
}

TEST_F(DataAwareControls, ARefusedValueNamesTheFieldAndStaysOnScreen)
{
    Enfoca(descripcio_);
    descripcio_->selectAll();
    // Omega has no place in the table's code page.
    Tecleja(descripcio_, QStringLiteral("ΩMEGA"));
    QString missatge;
    RespostaMissatge(&missatge, QStringLiteral("valor_rechazado"));
    Enfoca(import_);
    EXPECT_TRUE(missatge.contains(QStringLiteral("D_NOMBRE."))) << missatge.toStdString();
    EXPECT_TRUE(missatge.startsWith(M61GLOB->Texte(18124))) << missatge.toStdString();
    EXPECT_EQ(descripcio_->text(), QStringLiteral("ΩMEGA"));
    EXPECT_EQ(ValorFitxer(1, "D_NOMBRE").toString(), QStringLiteral("CLIENTES VARIOS"));
    // The link stays modified after the refusal. That mark is what makes the next exit try again;
    // were it cleared, the corrected text below would have to be marked anew.
    EXPECT_TRUE(descripcio_->DataLink().Modified()) << "the change waits to be written again";

    // Corrected, it is written on the next exit.
    Enfoca(descripcio_);
    descripcio_->selectAll();
    Tecleja(descripcio_, QStringLiteral("OMEGA"));
    Enfoca(import_);
    EXPECT_EQ(ValorFitxer(1, "D_NOMBRE").toString(), QStringLiteral("OMEGA"));
}

TEST_F(DataAwareControls, WithoutRightsAClickLandsOnOkAndNothingIsWritten)
{
    barra_->Drets = TM61DretsRegistre::Cap;
    // The casts give the three control classes one element type, which the braced list needs. The
    // modes are cleared on each turn, so a bPeu found there was caused by the control just focused
    // and not by an earlier one.
    for (QWidget* control : {static_cast<QWidget*>(descripcio_), static_cast<QWidget*>(tipus_), static_cast<QWidget*>(notes_)}) {
        barra_->Modes.clear();
        Enfoca(control);
        EXPECT_TRUE(barra_->Ok->hasFocus()) << control->objectName().toStdString();
        EXPECT_TRUE(barra_->Modes.contains(bPeu)) << control->objectName().toStdString();
    }
    // A change that reaches the link anyway is not written: the bar's rights decide.
    descripcio_->setText(QStringLiteral("SIN PERMISO"));
    // Marks and updates the link directly, going round the focus handling tested above. The link
    // must still consult the rights, and the edit returns to the stored text.
    descripcio_->DataLink().MarcaModificat();
    descripcio_->DataLink().UpdateRecord();
    EXPECT_EQ(ValorFitxer(1, "D_NOMBRE").toString(), QStringLiteral("CLIENTES VARIOS"));
    EXPECT_EQ(descripcio_->text(), QStringLiteral("CLIENTES VARIOS"));

    // Limited rights: the record just created may still change; an older one may not.
    barra_->Drets = TM61DretsRegistre::LimitatEnCreacio;
    barra_->AcabatDeCrear = true;
    Enfoca(descripcio_);
    EXPECT_TRUE(descripcio_->hasFocus());
    descripcio_->selectAll();
    Tecleja(descripcio_, QStringLiteral("NUEVO"));
    Enfoca(import_);
    EXPECT_EQ(ValorFitxer(1, "D_NOMBRE").toString(), QStringLiteral("NUEVO"));
    // Only this flag changes between the two halves: with the same limited rights, the same field
    // accepts focus before and sends it to OK after.
    barra_->AcabatDeCrear = false;
    Enfoca(descripcio_);
    EXPECT_TRUE(barra_->Ok->hasFocus());
}

TEST_F(DataAwareControls, ComboWithNothingChosenWritesNothingMemoWithoutActiveControlWrites)
{
    VesARegistreProva(3);
    ASSERT_EQ(forma_->currentIndex(), -1);
    // Without the mark there would be no pending change, and an unwritten field would prove
    // nothing about the empty choice.
    forma_->DataLink().MarcaModificat();
    forma_->UpdateData();
    EXPECT_EQ(ValorFitxer(3, "D_FORMA").toString().trimmed(), QString()) << "the old combo wrote the first stored value";

    // A window closing has no active control left: the typed notes are written all the same.
    notes_->setPlainText(QStringLiteral("Llamar antes de las 10"));
    // Takes the focus away from the memo and gives it to the window itself, so the pending text
    // has to be found by EscriuCanvisPendents and not by way of the focused control.
    finestra_->setFocus();
    QApplication::processEvents();
    EscriuCanvisPendents(finestra_.get());
    EXPECT_EQ(ValorFitxer(3, "D_OBSERV").toString(), QStringLiteral("Llamar antes de las 10"));
}

TEST_F(DataAwareControls, ATypedNewCodeIsRefusedWhenTakenAndPositionsTheWindowWhenFree)
{
    // In code entry the typed text names a new record, so Return checks it against the existing
    // codes: 2 is taken and leaves the bar in bEsCodi, 7 is free and positions the window.
    barra_->EntradaCodi = true;
    Enfoca(codi_);
    codi_->setText(QString());
    Tecleja(codi_, QStringLiteral("2"));
    QString missatge;
    RespostaMissatge(&missatge, QStringLiteral("codigo_nuevo_existente"));
    QTest::keyClick(codi_, Qt::Key_Return);
    EXPECT_TRUE(missatge.startsWith(M61GLOB->Texte(171))) << missatge.toStdString();
    EXPECT_TRUE(barra_->CodisPosicionats.isEmpty());
    // value() gives a default for an index out of range, so an empty list of modes fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(barra_->Modes.value(barra_->Modes.size() - 1), bEsCodi);

    Enfoca(codi_);
    codi_->selectAll();
    Tecleja(codi_, QStringLiteral("7"));
    QTest::keyClick(codi_, Qt::Key_Return);
    EXPECT_EQ(barra_->CodisPosicionats, QStringList{QStringLiteral("7")});
    EXPECT_TRUE(codi_->CodiValidat);
    EXPECT_FALSE(barra_->EntradaCodi) << "the bar left its code entry";
    EXPECT_TRUE(descripcio_->hasFocus());
    EXPECT_EQ(barra_->Cancel_lats, 0);
}

TEST_F(DataAwareControls, AnEmptyCodeOfANewRecordTakesTheNextNumberAndTheWindowCreatesIt)
{
    // ValidaCodi only works out the number; this handler does the creation, copying the edit's
    // value into the inserted record and posting it. The record must therefore be in insertion
    // before ValidaCodi is called.
    barra_->OnDonarAlta = [&] {
        taula_.FieldByName(QStringLiteral("D_CODIGO")).SetAsString(codi_->Valor());
        taula_.Post();
        return true;
    };
    taula_.Insert();
    QApplication::processEvents();
    codi_->setText(QString());
    EXPECT_TRUE(codi_->ValidaCodi(true));
    EXPECT_EQ(codi_->text(), QStringLiteral("4")) << "the last code 3 plus one";
    EXPECT_TRUE(codi_->CodiValidat);
    EXPECT_FALSE(codi_->DonantAlta);
    // The new record follows the three existing ones, so it is read at position 4, which here
    // happens to equal its code.
    EXPECT_EQ(ValorFitxer(4, "D_CODIGO").toInt(-1), 4);

    // A typed code that exists is no new record: the bar goes to its OK button.
    taula_.Insert();
    QApplication::processEvents();
    codi_->setText(QStringLiteral("2"));
    // Set to true beforehand so that the false expected below shows that the refusal cleared it.
    barra_->AcabatDeCrear = true;
    EXPECT_FALSE(codi_->ValidaCodi(true));
    EXPECT_FALSE(barra_->AcabatDeCrear);
    EXPECT_EQ(barra_->Modes.value(barra_->Modes.size() - 1), bPeu);
    // The window shows the record of that code; the blank one is not kept.
    EXPECT_EQ(taula_.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(descripcio_->text(), QStringLiteral("CABRERA ROS, EVA"));
    EXPECT_EQ(codi_->text(), QStringLiteral("2"));
    // Position 5 would hold the second inserted record; the fixture's text for a missing record
    // shows that it was dropped and not posted blank.
    EXPECT_EQ(ValorFitxer(5, "D_CODIGO").toString(), QStringLiteral("(no record)"));
}

TEST_F(DataAwareControls, ComboInsertOpensOnlyOnTheFirstItemFreeTextHoldsTheValueDisabledShowsNothing)
{
    tipus_->DesplegaAlFerINS = TOperacioAlFerIns::tINSDesplegaSiPrimer;
    Enfoca(tipus_);
    ASSERT_EQ(tipus_->currentIndex(), 1);
    QTest::keyClick(tipus_, Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_FALSE(tipus_->view()->isVisible()) << "\"No\" is not the first item";
    // Moves to the first item, the one condition that tINSDesplegaSiPrimer sets for opening, so
    // the same key now drops the list.
    tipus_->setCurrentIndex(0);
    QTest::keyClick(tipus_, Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_TRUE(tipus_->view()->isVisible());
    CapturaFinestra(finestra_.get(), QStringLiteral("combo_desplegado"));
    tipus_->hidePopup();

    // Free text: the list is the stored value alone, on every record.
    forma_->TextLliure = true;
    // Record 1 is current at this point, so starting with 2 makes both turns a real move. The list
    // must be rebuilt each time: "01" for record 2, then "02" for record 1, with the single entry
    // selected.
    for (int registre : {2, 1}) {
        VesARegistreProva(registre);
        EXPECT_EQ(forma_->Items(), QStringList{registre == 2 ? QStringLiteral("01") : QStringLiteral("02")});
        EXPECT_EQ(forma_->currentIndex(), 0);
    }

    // Disabled without MostraItemsenDesactivat: background and text in the button face.
    tipus_->MostraItemsenDesactivat = false;
    tipus_->setEnabled(false);
    const QImage imatge = tipus_->grab().toImage();
    // Read after the control is disabled, so the colour is the one its palette gives in that
    // state.
    const QColor cara = tipus_->palette().color(QPalette::Button);
    int tinta = 0;
    // Leaves out a border of two pixels, where the frame is drawn, and counts the pixels that
    // differ from the face colour. A single pixel of text or arrow inside it makes the count
    // non-zero.
    for (int y = 2; y < imatge.height() - 2; ++y)
        for (int x = 2; x < imatge.width() - 2; ++x)
            if (imatge.pixelColor(x, y) != cara)
                ++tinta;
    EXPECT_EQ(tinta, 0);
}

TEST_F(DataAwareControls, EscapeShowsTheStoredValueAgainAndEnterInBrowsingGoesToOk)
{
    Enfoca(descripcio_);
    descripcio_->selectAll();
    Tecleja(descripcio_, QStringLiteral("BORRADOR"));
    QTest::keyClick(descripcio_, Qt::Key_Escape);
    EXPECT_EQ(descripcio_->text(), QStringLiteral("CLIENTES VARIOS"));
    EXPECT_FALSE(barra_->Modificat);
    // After Escape nothing is pending, so Return moves on to OK, and the last check confirms that
    // the abandoned "BORRADOR" did not reach the file.
    QTest::keyClick(descripcio_, Qt::Key_Return);
    EXPECT_TRUE(barra_->Ok->hasFocus());
    EXPECT_EQ(ValorFitxer(1, "D_NOMBRE").toString(), QStringLiteral("CLIENTES VARIOS"));
}

}  // namespace
