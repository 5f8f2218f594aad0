// The old framework's buttons after the converter's start-up: the shared pictures and their
// variants, focus pictures with and without the themed look, the record buttons' repetition
// (the timer driven by hand), the big letter of the two-line button and F1's help context.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BOTO.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Starts the framework anew for each test and puts back the global settings that the tests change,
// so that the order of the tests does not matter for them.
class ButtonFamily : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
    void TearDown() override
    {
        // The focus test switches this global off and may stop at a failed assertion before
        // switching it on again.
        M61AspecteBotons.TemesActius = true;
        // The handler set by the F1 test refers to a list local to that test and must not be
        // called by a later one.
        OnMostraAjudaContext = nullptr;
        StartedFramework::TearDown();
    }
};

TEST(ButtonPictures, VariantsMapOnlyTheirOwnPictures)
{
    // One picture with its expected disabled, focused and plain variants. A variant equal to the
    // picture itself means that the mapping leaves it unchanged.
    struct Cas {
        tImatgeaPosar Imatge, Desactivada, Enfocada, Plana;
    };
    const Cas casos[] {
        {tTecla_F1, tTecla_F1_Desactivat, tTecla_F1, tTecla_F1},
        {tTecla_ESC, tTecla_ESC_Desactivat, tTecla_ESC, tTecla_ESC},
        {tTecla_F5, tTecla_F5, tTecla_F5, tTecla_F5},  // no disabled twin of its own
        {tBoto_ESC_Salir, tBoto_ESC_Salir, tBoto_ESC_SalirEnfocat, tBoto_ESC_Salir},
        {tBoto_INT_PantallaEnfocat, tBoto_INT_PantallaEnfocat, tBoto_INT_PantallaEnfocat, tBoto_INT_Pantalla},
        {tBoto_F3, tBoto_F3, tBoto_F3, tBoto_F3},
    };
    for (const Cas& cas : casos) {
        EXPECT_EQ(ImatgeDesactivadaM61(cas.Imatge), cas.Desactivada) << int(cas.Imatge);
        EXPECT_EQ(ImatgeEnfocadaM61(cas.Imatge), cas.Enfocada) << int(cas.Imatge);
        EXPECT_EQ(ImatgePlanaM61(cas.Imatge), cas.Plana) << int(cas.Imatge);
    }
    // Resource names do not simply follow the enumerators: the focused picture shares the name of
    // the plain one, and tCap has an empty name.
    EXPECT_EQ(NomRecursImatgeM61(tBoto_INT_AceptarEnfocat), QStringLiteral("BOTO_INT_ACEPTAR"));
    EXPECT_EQ(NomRecursImatgeM61(tBoto_Asterisc), QStringLiteral("BOTO_ASTERISK"));
    EXPECT_EQ(NomRecursImatgeM61(tTecla_ESC_Desactivat), QStringLiteral("TECLA_ESC_DESACTIVAT"));
    EXPECT_EQ(NomRecursImatgeM61(tCap), QString());
}

TEST_F(ButtonFamily, TheStartUpLoadsTheSharedPicturesInTheHighColourSet)
{
    EXPECT_TRUE(ImatgeM61(tCap).isNull());
    const QPixmap f1 = ImatgeM61(tBoto_F1);
    ASSERT_FALSE(f1.isNull());
    // The pixmaps are compared as images, since QPixmap has no comparison of contents of its own.
    EXPECT_EQ(f1.toImage(), QPixmap(QStringLiteral(":/botons/XBOTO_F1.png")).toImage());
    EXPECT_EQ(ImatgeM61(tBoto_ESC_SalirEnfocat).toImage(), ImatgeM61(tBoto_ESC_Salir).toImage());
    // Every picture of the table and the grids is there, in both sets.
    EXPECT_EQ(CarregaImatgesM61(false), QStringList());
    EXPECT_FALSE(ImatgeM61(tImatge_RePag).isNull());
    EXPECT_FALSE(ImatgeGridM61(QStringLiteral("DBGRIDCERCA")).isNull());
    // The sixteen-colour set on request.
    EXPECT_EQ(CarregaImatgesM61(true), QStringList());
    EXPECT_EQ(ImatgeM61(tBoto_F1).toImage(), QPixmap(QStringLiteral(":/botons/BOTO_F1.png")).toImage());
    // The loaded pictures are shared and TearDown does not reload them, so the high-colour set is
    // put back here.
    CarregaImatgesM61(false);
}

TEST_F(ButtonFamily, FocusPicturesFollowTheLookOfThePlatform)
{
    QDialog finestra;
    auto* sortir = new TM61BotoSalir(&finestra);
    auto* acceptar = new TM61BotoAceptar(&finestra);
    auto* pantalla = new TM61BotoPantalla(&finestra);
    acceptar->move(40, 0);
    pantalla->move(80, 0);
    finestra.show();
    // The focus changes below take effect only in an active window, so the test stops here if the
    // dialog does not become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    // Without themes the focused button shows its "Enfocat" picture and returns to the plain one
    // when the focus leaves it.
    M61AspecteBotons.TemesActius = false;
    sortir->setFocus();
    EXPECT_EQ(sortir->ImatgeMostrada(), tBoto_ESC_SalirEnfocat);
    acceptar->setFocus();
    EXPECT_EQ(sortir->ImatgeMostrada(), tBoto_ESC_Salir);
    EXPECT_EQ(acceptar->ImatgeMostrada(), tBoto_INT_AceptarEnfocat);
    pantalla->setFocus();
    EXPECT_EQ(acceptar->ImatgeMostrada(), tBoto_INT_Aceptar);
    EXPECT_EQ(pantalla->ImatgeMostrada(), tBoto_INT_PantallaEnfocat);
    CapturaFinestra(&finestra, QStringLiteral("botons_enfocats_sense_temes"));
    // An override of the focused picture shows at once on the focused button.
    pantalla->SetDibuixEnfocat(tBoto_INT_GravarEnfocat);
    EXPECT_EQ(pantalla->ImatgeMostrada(), tBoto_INT_GravarEnfocat);

    // The look changes while pantalla has the focus; the pictures are checked after the following
    // focus changes, not at the switch itself.
    M61AspecteBotons.TemesActius = true;
    sortir->setFocus();
    EXPECT_EQ(sortir->ImatgeMostrada(), tBoto_ESC_Salir);
    pantalla->setFocus();
    EXPECT_EQ(pantalla->ImatgeMostrada(), tBoto_INT_Gravar);  // the plain variant under the themed look
    acceptar->setFocus();
    EXPECT_EQ(acceptar->ImatgeMostrada(), tBoto_INT_Aceptar);
    // The override belongs to the focused state: once the focus has gone, the button shows its own
    // picture again, not the plain form of the override.
    EXPECT_EQ(pantalla->ImatgeMostrada(), tBoto_INT_Pantalla);
}

// Ticks are called by hand, so the count does not depend on real time: three ticks and the release
// make four clicks.
TEST_F(ButtonFamily, ARecordButtonRepeatsWhileHeldAndClicksOnceMoreOnRelease)
{
    QDialog finestra;
    auto* seguent = new TM61BotoSeguentReg(&finestra);
    int clics = 0;
    QObject::connect(seguent, &QAbstractButton::clicked, &finestra, [&] { ++clics; });
    finestra.show();

    QTest::mousePress(seguent, Qt::LeftButton);
    // The timer exists only while the button is held. This pointer is not used after the release,
    // when Temporitzador() is null.
    QTimer* rellotge = seguent->Repeticio().Temporitzador();
    ASSERT_NE(rellotge, nullptr);
    EXPECT_TRUE(rellotge->isActive());
    EXPECT_EQ(rellotge->interval(), 500);
    EXPECT_EQ(clics, 0);
    // The first tick clicks and shortens the interval from 500 to 100 milliseconds: a long wait
    // first, then quick repeats.
    seguent->Repeticio().Tic();
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(rellotge->interval(), 100);
    seguent->Repeticio().Tic();
    seguent->Repeticio().Tic();
    EXPECT_EQ(clics, 3);
    QTest::mouseRelease(seguent, Qt::LeftButton);
    EXPECT_EQ(seguent->Repeticio().Temporitzador(), nullptr);
    EXPECT_EQ(clics, 4);

    // The last record reached: the window disables the button and the repetition stops.
    QTest::mousePress(seguent, Qt::LeftButton);
    seguent->Repeticio().Tic();
    EXPECT_EQ(clics, 5);
    seguent->setEnabled(false);
    // A tick that finds the button disabled ends the repetition without clicking, so the count
    // stays at five.
    seguent->Repeticio().Tic();
    EXPECT_EQ(seguent->Repeticio().Temporitzador(), nullptr);
    EXPECT_EQ(clics, 5);
}

// Repetition is off by default here: the press creates no timer and the release gives the one
// ordinary click. Once it is on, a tick and the release add one click each, from 1 to 3.
TEST_F(ButtonFamily, ThePreviousButtonRepeatsOnlyWhenAskedAndWhileFocused)
{
    QDialog finestra;
    auto* anterior = new TM61BotoAnterior(&finestra);
    auto* altre = new TM61BotoAceptar(&finestra);
    altre->move(40, 0);
    int clics = 0;
    QObject::connect(anterior, &QAbstractButton::clicked, &finestra, [&] { ++clics; });
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_FALSE(anterior->RepeticioAutomatica());
    QTest::mousePress(anterior, Qt::LeftButton);
    EXPECT_EQ(anterior->Repeticio().Temporitzador(), nullptr);
    QTest::mouseRelease(anterior, Qt::LeftButton);
    EXPECT_EQ(clics, 1);

    anterior->PosaRepeticioAutomatica(true);
    QTest::mousePress(anterior, Qt::LeftButton);
    anterior->Repeticio().Tic();
    EXPECT_EQ(clics, 2);
    QTest::mouseRelease(anterior, Qt::LeftButton);
    EXPECT_EQ(clics, 3);
    // Held, then the focus goes elsewhere: no more repeated clicks (and the platform lets go
    // of the button, so the release does not click either).
    QTest::mousePress(anterior, Qt::LeftButton);
    // The focus moves while the button is still down, so the tick meets a button that is held but
    // not focused and must not click.
    altre->setFocus();
    anterior->Repeticio().Tic();
    QTest::mouseRelease(anterior, Qt::LeftButton);
    EXPECT_EQ(clics, 3);
}

// The first character is kept, and a "#" with the character after it is kept as well: "AB#C" loses
// only its "B". In "F# " a space follows the hash, so the pair is dropped.
TEST_F(ButtonFamily, TheBigLetterKeepsOneCharacterOrItsHashPair)
{
    TM61Boto2Lin boto;
    const QList<QPair<QString, QString>> casos {
        {QStringLiteral("Filtro"), QStringLiteral("F")},
        {QStringLiteral("F#2"), QStringLiteral("F#2")},
        {QStringLiteral("F# "), QStringLiteral("F")},
        {QStringLiteral("AB#C"), QStringLiteral("A#C")},
    };
    for (const auto& [valor, esperat] : casos) {
        boto.PosaCaptionLlGran(valor);
        EXPECT_EQ(boto.CaptionLlGran(), esperat) << valor.toStdString();
    }
}

// The help context is looked for in the focused control, then in its window, and is 1 when nothing
// has the focus. The three clicks take these cases in turn: 77, 40 and 1.
TEST_F(ButtonFamily, F1AsksForTheHelpOfTheFocusedControlOrContextOne)
{
    QList<int> contextos;
    OnMostraAjudaContext = [&](int parContext) { contextos << parContext; };
    QDialog finestra;
    finestra.setProperty("HelpContext", 40);
    auto* f1 = new TM61BotoF1(&finestra);
    auto* codi = new QLineEdit(&finestra);
    // This edit gets no HelpContext of its own, so the dialog's 40 has to answer for it.
    auto* nom = new QLineEdit(&finestra);
    codi->setProperty("HelpContext", 77);
    codi->move(0, 40);
    nom->move(0, 70);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    codi->setFocus();
    f1->click();
    // Lets anything that the click queued run before the focus moves on; otherwise a request could
    // see the next control.
    QCoreApplication::processEvents();
    nom->setFocus();
    f1->click();
    QCoreApplication::processEvents();
    // Hiding, deactivating and clearing the focus together make sure that no widget has it.
    // click() still works on a hidden button, as long as it is enabled.
    finestra.hide();
    QApplication::setActiveWindow(nullptr);
    QWidget* enfocat = QApplication::focusWidget();
    if (enfocat)
        enfocat->clearFocus();
    f1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(contextos, (QList<int> {77, 40, 1}));
}

TEST_F(ButtonFamily, AButtonBarShowsItsPicturesAndKeys)
{
    QDialog finestra;
    finestra.resize(480, 90);
    QList<QAbstractButton*> botons {new TM61BotoF1(&finestra), new TM61BotoF2(&finestra), new TM61BotoF3(&finestra),
                                    new TM61BotoF4(&finestra), new TM61BotoINS(&finestra), new TM61BotoDEL(&finestra),
                                    new TM61BotoINI(&finestra), new TM61BotoFIN(&finestra), new TM61BotoAnteriorReg(&finestra),
                                    new TM61BotoSeguentReg(&finestra), new TM61BotoAceptar(&finestra), new TM61BotoSalir(&finestra)};
    for (int i = 0; i < botons.size(); ++i) {
        // Buttons 34 pixels wide at steps of 38 leave gaps of 4; the twelfth ends at 4 + 38 * 11 +
        // 34 = 456, inside the 480 of the dialog.
        botons[i]->move(4 + 38 * i, 8);
        EXPECT_EQ(botons[i]->size(), QSize(34, 34)) << i;
    }
    // Disables the DEL button, so that the captured bar also shows a disabled one.
    botons[5]->setEnabled(false);
    auto* dues = new TM61Boto2Lin(&finestra);
    dues->move(4, 50);
    dues->PosaCaption2Lin(QStringLiteral("Buscar#empresa"));
    dues->PosaCaptionLlGran(QStringLiteral("B"));
    auto* pagina = new TM61Boto2Lin(&finestra);
    pagina->move(240, 50);
    pagina->PosaGlyphEspecial(t06b2lg_RePag);
    pagina->PosaCaption2Lin(QStringLiteral("Página#anterior"));
    auto* llarg = new TM61BotoPRNLlarg(&finestra);
    llarg->move(120, 50);
    EXPECT_EQ(llarg->size(), QSize(102, 34));
    // The test sets no Tag itself, so these two numbers come from the buttons' own construction.
    EXPECT_EQ(llarg->property("Tag").toInt(), 104);
    EXPECT_EQ(botons[0]->property("Tag").toInt(), 157);
    finestra.show();
    const QString fitxer = CapturaFinestra(&finestra, QStringLiteral("barra_botons"));
    Q_UNUSED(fitxer);
    // The key picture is drawn over the face of a key button (F3's corner differs from the
    // same face without it).
    const QImage cara = botons[2]->grab().toImage();
    EXPECT_NE(cara.pixel(9, 7), cara.pixel(20, 2));
}

}  // namespace
