// The old data-aware check box and radio group on a record window over a company table, after the
// converter's start-up: what they show of the stored texts, what they store when left (read back
// with python3-dbf), leaving through the cancel button, Insert on a group and a Values list too
// short for the chosen item.

#include "../../../controls/desktop/tests/DataAwareFixture.h"

#include "M61DCHECK.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class DataCheckControls : public DataAwareFixture {
protected:
    void SetUp() override
    {
        DataAwareFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        descripcio_ = Control<TM61DEdit>("DESCRIP", "D_NOMBRE", "Nombre", 120, 10, 300);
        actiu_ = Control<TM61DCheckBox>("ACTIVO", "D_ACTIVO", "Activo", 120, 40, 200);
        actiu_->setText(QStringLiteral("Cliente activo"));
        actiu_->ValueChecked = QStringLiteral("S");
        actiu_->ValueUnChecked = QStringLiteral("N");
        mode_ = Control<TMD61RadioGroup>("MODO", "D_MODO", "Modo", 120, 70, 300, 110);
        mode_->setTitle(QStringLiteral("Modo de envío"));
        mode_->PosaItems({QStringLiteral("Correo"), QStringLiteral("Mensajero"), QStringLiteral("Recogida")});
        mode_->PosaValues({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        cancelar_ = new QPushButton(QStringLiteral("Cancelar"), finestra_.get());
        cancelar_->setObjectName(QStringLiteral("BtnCancelar"));
        cancelar_->setGeometry(450, 70, 100, 30);
        Mostra();
        mode_->DataChange();
    }

    TM61DEdit* descripcio_ = nullptr;
    TM61DCheckBox* actiu_ = nullptr;
    TMD61RadioGroup* mode_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};

TEST_F(DataCheckControls, CheckBoxShowsLowerCaseMarkTickedAndStoresUpperCaseWhenLeft)
{
    // Record 1 holds "s": ticked against ValueChecked "S".
    EXPECT_TRUE(actiu_->Checked());
    EXPECT_EQ(mode_->ItemIndex(), 1);
    CapturaFinestra(finestra_.get(), QStringLiteral("casilla_y_grupo"));
    VesARegistre(taula_, 2);
    QApplication::processEvents();
    EXPECT_FALSE(actiu_->Checked());
    EXPECT_EQ(mode_->ItemIndex(), 0);

    Enfoca(actiu_);
    QTest::keyClick(actiu_, Qt::Key_Space);
    EXPECT_TRUE(actiu_->Checked());
    Enfoca(descripcio_);
    EXPECT_EQ(ValorFitxer(2, "D_ACTIVO").toString(), QStringLiteral("S"));
    // And back: unticked stores "N".
    Enfoca(actiu_);
    QTest::keyClick(actiu_, Qt::Key_Space);
    Enfoca(descripcio_);
    EXPECT_EQ(ValorFitxer(2, "D_ACTIVO").toString(), QStringLiteral("N"));
}

TEST_F(DataCheckControls, WithoutFullAccessTheCheckBoxHandsTheFocusToOk)
{
    barra_->Drets = TM61DretsRegistre::LimitatEnCreacio;
    Enfoca(actiu_);
    EXPECT_TRUE(barra_->Ok->hasFocus());
    EXPECT_EQ(barra_->Modes.value(0), bBlanc) << "a ticked box puts the bar in bBlanc first";
}

TEST_F(DataCheckControls, WithoutTheRightToChangeTheRecordNothingIsStored)
{
    barra_->Drets = TM61DretsRegistre::Cap;
    const QVariant actiu = ValorFitxer(2, "D_ACTIVO");
    const QVariant modo = ValorFitxer(1, "D_MODO");
    actiu_->setChecked(!actiu_->Checked());
    actiu_->DataLink().MarcaModificat();
    actiu_->UpdateData();
    mode_->PosaItemIndex((mode_->ItemIndex() + 1) % 3);
    mode_->DataLink().MarcaModificat();
    mode_->UpdateData();
    EXPECT_EQ(ValorFitxer(2, "D_ACTIVO"), actiu);
    EXPECT_EQ(ValorFitxer(1, "D_MODO"), modo);
}

TEST_F(DataCheckControls, RadioGroupStoresTheChosenValueInsertWrapsCancelLeavesTheFieldAlone)
{
    QRadioButton* recollida = mode_->Boto(2);
    Enfoca(mode_->Boto(1));
    // Insert on the last item selects the first.
    mode_->PosaItemIndex(2);
    QTest::keyClick(recollida, Qt::Key_Insert);
    EXPECT_EQ(mode_->ItemIndex(), 0);
    Enfoca(descripcio_);
    EXPECT_EQ(ValorFitxer(1, "D_MODO").toString(), QStringLiteral("A"));

    // Leaving through the cancel button: the table is read again, the field stays "A".
    Enfoca(mode_->Boto(0));
    QTest::keyClick(mode_->Boto(0), Qt::Key_Insert);
    EXPECT_EQ(mode_->ItemIndex(), 1);
    Enfoca(cancelar_);
    EXPECT_EQ(ValorFitxer(1, "D_MODO").toString(), QStringLiteral("A"));
    EXPECT_EQ(mode_->ItemIndex(), 0) << "the refreshed table shows the stored item again";
}

TEST_F(DataCheckControls, ValuesShorterThanTheItemsRaiseTheOldError)
{
    mode_->PosaValues({QStringLiteral("A"), QStringLiteral("B")});
    Enfoca(mode_->Boto(0));
    mode_->PosaItemIndex(2);
    mode_->DataLink().MarcaModificat();
    try {
        mode_->UpdateData();
        ADD_FAILURE() << "no error raised";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("TMD61RadioGroup : Elemento no incluido en lista Values"));
    }
    EXPECT_EQ(ValorFitxer(1, "D_MODO").toString(), QStringLiteral("B"));
}

}  // namespace
