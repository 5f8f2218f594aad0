#include "CapturaFinestres.h"
#include "DeviceInput.h"
#include "M72.BD.h"
#include "PointOfSaleDevices.h"
#include "Scales.h"
#include "TempInstallRoot.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A form with a typed edit holding the focus, the devices' typing installed, and a scale whose
// reading is there at its first wait step.
class DeviceInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallaEntradaDispositius();
        // The scale connects without the progress window: it has nothing to connect to.
        EntradaDispositius().AmbOperacioEnProces = nullptr;
        auto* layout = new QVBoxLayout(&formulari);
        edit = new tM72Edit(&formulari);
        seguent = new tM72Edit(&formulari);
        layout->addWidget(edit);
        layout->addWidget(seguent);
        formulari.resize(320, 80);
        formulari.show();
        QApplication::setActiveWindow(&formulari);
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit);
    }
    void TearDown() override
    {
        tM72Bascula::Finalitza();
        TancaPorts();
        EntradaDispositius() = tM72EntradaDispositius();
    }

    // A scale on no port; each request's reading is parLectura.
    void BasculaQueLlegeix(const QString& parLectura)
    {
        tM72DadesDeThread context;
        // No model of that name: the structure of escapes exists, the device stays unbound.
        CarregaEscapesDispositiu(tpvBascula, QStringLiteral("SENSE MODEL"), QStringLiteral("TX"), context);
        ASSERT_NE(EstructuraEscapes(), nullptr);
        tM72Bascula::Inicialitza();
        ASSERT_NE(tM72Bascula::BasculaActual(), nullptr);
        tM72Bascula::BasculaActual()->Dorm = [this, parLectura](int) {
            ++passos;
            EstructuraEscapes()->BasculaCadenaAPosarABufferTeclat = parLectura;
        };
    }

    void Tecla(QEvent::Type parTipus, int parTecla, Qt::KeyboardModifiers parMods)
    {
        QKeyEvent event(parTipus, parTecla, parMods);
        TeclaPesBascula(event, parTipus == QEvent::KeyPress);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    TempInstallRoot arrel;
    QWidget formulari;
    tM72Edit* edit = nullptr;
    tM72Edit* seguent = nullptr;
    int passos = 0;
};

TEST_F(DeviceInput, TextIsTypedAsCharactersWithEnterForTheLineEnd)
{
    TeclejaTextAlControlActiu(QStringLiteral("1,250\r\n"));
    EXPECT_EQ(edit->text(), QStringLiteral("1,250"));
    // Enter, once for the carriage return and line feed, took the focus on to the next field.
    EXPECT_EQ(QApplication::focusWidget(), seguent);
    // What the macro player would read as keys ("*" at the end is Enter there) stays text.
    TeclejaTextAlControlActiu(QStringLiteral(" {F5}*"));
    EXPECT_EQ(seguent->text(), QStringLiteral(" {F5}*"));
    EXPECT_EQ(QApplication::focusWidget(), seguent);
}

TEST_F(DeviceInput, CtrlOneAsksTheScaleOnceUntilCtrlIsReleased)
{
    edit->setText(QStringLiteral("99"));
    ASSERT_NO_FATAL_FAILURE(BasculaQueLlegeix(QStringLiteral("0,750\r\n")));
    Tecla(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    // The weight replaces the edit's text.
    EXPECT_EQ(edit->text(), QStringLiteral("0,750"));
    EXPECT_EQ(QApplication::focusWidget(), seguent);
    CapturaFinestra(&formulari, QStringLiteral("dispositivos_peso_en_campo"));
    const int primer = passos;
    EXPECT_GT(primer, 0);
    Tecla(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(passos, primer);
    Tecla(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    Tecla(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    EXPECT_GT(passos, primer);
    // With Alt held (AltGr) it is a typed character, not a request.
    const int segon = passos;
    Tecla(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    Tecla(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(passos, segon);
}

TEST_F(DeviceInput, WithoutAScaleCtrlOneTypesNothing)
{
    edit->setText(QStringLiteral("99"));
    ASSERT_NO_FATAL_FAILURE(BasculaQueLlegeix(QStringLiteral("0,750\r\n")));
    tM72Bascula::Finalitza();
    Tecla(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    Tecla(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("99"));
    EXPECT_EQ(passos, 0);
}

}  // namespace
