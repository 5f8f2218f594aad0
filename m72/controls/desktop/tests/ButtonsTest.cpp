/*
 * Exercises the button controls: fixed sizes, pictures and key caps, captions, clicks, access
 * rights and focus. Painting is checked by grabbing a widget into an image and comparing pixels,
 * so those tests need no visible window. Clicks that reach the application are checked through
 * GlobProva, whose main window records the messages it receives and gives a preset reply. Tests
 * that depend on keyboard focus show a window and wait until it is active before going on.
 */
#include "Buttons.h"

#include "ButtonImageTable.h"
#include "CapturaFinestres.h"
#include "ControlsFixtures.h"
#include "HelpHooks.h"
#include "M72.Defs.Constants.Colors.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The point is in image pixels, which match widget coordinates while the device pixel ratio is 1.
QColor pixelDe(QWidget& parControl, const QPoint& parPunt)
{
    return parControl.grab().toImage().pixelColor(parPunt);
}

TEST(SpeedButton, KeepsItsSizeUnlessAllowedAnother)
{
    tM72SpeedButton boto;
    // The position is taken and the size refused: asking for 80 by 20 at (10, 20) leaves a 34 by
    // 34 button at (10, 20).
    boto.SetBounds(10, 20, 80, 20);
    EXPECT_EQ(boto.geometry(), QRect(10, 20, 34, 34));
    // Qt's own resize must meet the same limit, not just SetBounds.
    boto.resize(80, 20);
    EXPECT_EQ(boto.size(), QSize(34, 34));
    boto.PosaPotPendreMidaEspecial(true);
    boto.SetBounds(10, 20, 80, 20);
    EXPECT_EQ(boto.geometry(), QRect(10, 20, 80, 20));
}

TEST(SpeedButton, PictureIsTakenOnceForTheSameMember)
{
    tM72SpeedButton boto;
    boto.PosaTipusImatge(tBoto_F3);
    // An icon's cache key changes when the icon is replaced, so an equal key after the second call
    // shows that the picture was not set again.
    const qint64 clau = boto.icon().cacheKey();
    boto.PosaTipusImatge(tBoto_F3);
    EXPECT_EQ(boto.icon().cacheKey(), clau);
    boto.PosaTipusImatge(tBoto_F4);
    EXPECT_NE(boto.icon().cacheKey(), clau);
    EXPECT_EQ(boto.icon().pixmap(18, 18).toImage(), ImatgeBoto(tBoto_F4).toImage());
}

TEST(SpeedButton, AcceleratorAndKeyCap)
{
    tM72SpeedButton boto;
    boto.PosaTipusBoto(tM72TSB_SUP);
    EXPECT_EQ(boto.VK_TeclaAcceleradora(), 0x2E);
    // The flag masks the key and leaves the kind alone: the same button answers 0x2E before and 0
    // after.
    boto.TenirEnComptaAccelerador = false;
    EXPECT_EQ(boto.VK_TeclaAcceleradora(), 0);

    boto.PosaTipusBoto(tM72TSB_FIN);
    boto.setEnabled(false);
    EXPECT_EQ(boto.TeclaPintada(), tTecla_FIN_Desactivat);
    // The disabled cap is drawn at (6, 5) in the classic look.
    PosaEstilVisualActiu(false);
    const QImage tecla = ImatgeBoto(tTecla_FIN_Desactivat).toImage();
    // A point inside the cap picture; with the cap drawn at (6, 5) it falls on (17, 9) of the
    // button.
    const QPoint dins(11, 4);
    // A translucent pixel would blend with the button face and could not be compared directly.
    ASSERT_EQ(tecla.pixelColor(dins).alpha(), 255);
    EXPECT_EQ(pixelDe(boto, QPoint(6, 5) + dins), tecla.pixelColor(dins));
    // These four kinds have no key cap, and the margin expected for them is 4.
    for (auto tipus : {tM72TSB_Anterior, tM72TSB_Seguent, tM72TSB_Amunt, tM72TSB_Avall}) {
        boto.PosaTipusBoto(tipus);
        EXPECT_EQ(boto.TeclaPintada(), tCap);
        EXPECT_EQ(boto.Marge(), 4);
    }
}

// The translation gives every speed button its caption ("Ayuda", "Salir"): on a button with a
// picture it stays text and hint and is not painted over the picture; a button without one
// shows it when its face holds it whole, and otherwise shows no piece of it (a 27-pixel help
// tile of the side panel and "Servicios y Herramientas").
TEST(SpeedButton, CaptionIsPaintedOnlyWithoutAPictureAndWhole)
{
    // Builds a new button for each image, with the same kind, so two results with equal picture
    // and width can differ only through the caption. A width of 0 keeps the button's own size.
    auto cara = [](tM72TipusImatge parImatge, const QString& parText, int parAmplada = 0) {
        tM72SpeedButton boto;
        boto.PosaTipusBoto(tM72TSB_ESC);
        boto.PosaTipusImatge(parImatge);
        if (parAmplada > 0)
            boto.setFixedSize(parAmplada, 34);
        boto.setText(parText);
        return boto.grab().toImage();
    };
    EXPECT_EQ(cara(tBoto_ESC_Salir, QStringLiteral("Salir")), cara(tBoto_ESC_Salir, QString()));
    EXPECT_NE(cara(tCap, QStringLiteral("Salir"), 60), cara(tCap, QString(), 60));
    EXPECT_EQ(cara(tCap, QStringLiteral("Servicios y Herramientas"), 27), cara(tCap, QString(), 27));
    // Same 27-pixel width as the line above but a short text, so it is the caption's fit that
    // decides, not the button's width alone.
    EXPECT_NE(cara(tCap, QStringLiteral("C+"), 27), cara(tCap, QString(), 27));
}

TEST(SpeedButton, ClickRunsTheSearchOrTheLinkedCommandAfterItsOwnEvent)
{
    GlobProva glob;
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    // Focus is given only in an active window, and the Enter checked further down has to reach
    // this edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    tM72SpeedButton boto;
    QStringList ordre;
    QObject::connect(&boto, &tM72SpeedButton::OnClick, [&] { ordre.append(QStringLiteral("OnClick")); });

    // F2 with no command: nothing beyond its own event.
    boto.PosaTipusBoto(tM72TSB_F2);
    boto.click();
    EXPECT_EQ(ordre, QStringList{QStringLiteral("OnClick")});
    EXPECT_TRUE(glob.Principal.Rebuts.isEmpty());

    // The linked number travels as WParam: 1045 here must arrive as one M72MSG_ExecutaComanda
    // carrying 1045.
    boto.TagNumEnllac = 1045;
    boto.click();
    ASSERT_EQ(glob.Principal.Rebuts.size(), 1);
    EXPECT_EQ(glob.Principal.Rebuts[0].Numero, M72MSG_ExecutaComanda);
    EXPECT_EQ(glob.Principal.Rebuts[0].WParam, 1045);

    // A search code wins whatever the kind; a chosen value is confirmed with Enter.
    glob.Principal.Rebuts.clear();
    // The reply the main window will give to the search; a nonzero one counts as a value having
    // been chosen.
    glob.Principal.Resposta = 1;
    // TagNumEnllac is still 1045 and the kind still F2, yet a single M72MSG_Busca with WParam 33
    // is expected: the search replaces the command instead of adding to it.
    boto.F3BuscarATaula = 33;
    boto.MostrarF2aFinestraCerca = true;
    QSignalSpy retorn(&edit, &QLineEdit::returnPressed);
    boto.click();
    ASSERT_EQ(glob.Principal.Rebuts.size(), 1);
    EXPECT_EQ(glob.Principal.Rebuts[0].Numero, M72MSG_Busca);
    EXPECT_EQ(glob.Principal.Rebuts[0].WParam, 33);
    EXPECT_EQ(glob.Principal.Rebuts[0].LParam, 1);
    // Lets queued events run before counting, so an Enter that was posted rather than sent has
    // been delivered.
    QCoreApplication::processEvents();
    EXPECT_EQ(retorn.count(), 1);
    // With a reply of 0 nothing was chosen, and FerCerca reports that as false.
    glob.Principal.Resposta = 0;
    EXPECT_FALSE(boto.FerCerca());
}

TEST(SpeedButton, F1OpensHelpOnTheFocusedControl)
{
    QLineEdit edit;
    // The help number sits on the edit, not on the button: F1 must look up the focused control and
    // pass on its 321.
    edit.setProperty(PropietatHelpContext, 321);
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    QList<int> contexts;
    ConfiguracioAjuda().MostraContext = [&](int parContext) { contexts.append(parContext); };
    tM72SpeedButton boto;
    boto.PosaTipusBoto(tM72TSB_F1);
    boto.click();
    // The hook holds a reference to the local list and the configuration outlives this test, so it
    // must be cleared before the list goes away.
    ConfiguracioAjuda().MostraContext = nullptr;
    EXPECT_EQ(contexts, QList<int>{321});
}

TEST(LongButton, KindGivesTextResultAndPicture)
{
    QDialog dialeg;
    auto* boto = new tM72BotoLlarg(&dialeg);
    EXPECT_EQ(boto->size(), QSize(102, 34));
    EXPECT_EQ(boto->TipusBoto(), tM72TSBLL_Cancelar);
    EXPECT_EQ(boto->property("Tag").toInt(), 105);
    // Changing the kind replaces tag, modal result and picture together: the tag goes from 105 to
    // 107.
    boto->PosaTipusBoto(tM72TSBLL_Reintentar);
    EXPECT_EQ(boto->property("Tag").toInt(), 107);
    EXPECT_EQ(boto->ModalResult, mr::Retry);
    EXPECT_EQ(boto->icon().pixmap(16, 16).toImage(), ImatgeBoto(tBotoLlarg_Reintentar).toImage());
    // exec() blocks, so the click is queued beforehand and fires once the dialog's event loop
    // runs. The dialog must then close with the button's own ModalResult.
    QTimer::singleShot(0, boto, &QPushButton::click);
    EXPECT_EQ(dialeg.exec(), mr::Retry);
}

TEST(PushButton, SquareWithItsKeyCap)
{
    tM72Button boto;
    boto.SetBounds(5, 5, 100, 20);
    EXPECT_EQ(boto.size(), QSize(34, 34));
    EXPECT_EQ(boto.TipusBoto(), tM72TB_ESC);
    EXPECT_EQ(boto.TeclaPintada(), tTecla_ESC);
    boto.PosaTipusBoto(tM72TB_INT);
    // The cap depends on both kind and enabled state, so disabling the button must switch it to
    // the greyed variant.
    boto.setEnabled(false);
    EXPECT_EQ(boto.TeclaPintada(), tTecla_INT_Desactivat);
    boto.SetFocus();  // disabled: ignored
    EXPECT_FALSE(boto.hasFocus());
}

TEST(TwoLineButton, BigLetterCaptionAndGlyph)
{
    tM72Boto2Lin boto;
    EXPECT_EQ(boto.size(), QSize(102, 34));
    EXPECT_TRUE(boto.MostrarLletraGran());
    // A trailing "#" and blank are dropped, leaving "A".
    boto.PosaCaptionLlGran(QStringLiteral("A# "));
    EXPECT_EQ(boto.CaptionLlGran(), QStringLiteral("A"));
    // Each part around "#" keeps one letter, so "AB#C" becomes "A#C".
    boto.PosaCaptionLlGran(QStringLiteral("AB#C"));
    EXPECT_EQ(boto.CaptionLlGran(), QStringLiteral("A#C"));
    // The part before "$" is the key and the rest the caption. "SP" selects the space glyph and
    // clears the big letter, while the "f" further down becomes the big letter "F".
    boto.AdaptaCaptioniGlyphSegonsLang(QStringLiteral("SP$Espacio"));
    EXPECT_EQ(boto.GlyphEspecial(), tb2lg_Espai);
    EXPECT_EQ(boto.CaptionLlGran(), QString());
    EXPECT_EQ(boto.Caption2Lin(), QStringLiteral("Espacio"));
    EXPECT_FALSE(boto.icon().isNull());
    boto.AdaptaCaptioniGlyphSegonsLang(QStringLiteral("f$Filtrar"));
    EXPECT_EQ(boto.CaptionLlGran(), QStringLiteral("F"));
    EXPECT_EQ(boto.Caption2Lin(), QStringLiteral("Filtrar"));
    boto.PosaGlyphEspecial(tb2lg_Cap);
    EXPECT_TRUE(boto.icon().isNull());
}

TEST(TwoLineButton, OneOrTwoLinesOfCaption)
{
    // Drawn in black on a white face: a caption split by "#" has ink in both halves.
    auto tinta = [](const QString& parCaption) {
        tM72Boto2Lin boto;
        // The big letter would add ink of its own and spoil the count.
        boto.PosaMostrarLletraGran(false);
        boto.PosaCaption2Lin(parCaption);
        boto.OnPaint = nullptr;
        const QImage imatge = boto.grab().toImage();
        int dalt = 0;
        int baix = 0;
        // Counts dark pixels in rows 2 to 31 and columns 10 to 94, which leaves the edges out;
        // rows below 16 count as the upper half.
        for (int y = 2; y < 32; ++y)
            for (int x = 10; x < 95; ++x)
                if (imatge.pixelColor(x, y).lightness() < 80)
                    (y < 16 ? dalt : baix)++;
        return std::pair{dalt, baix};
    };
    const auto [dalt2, baix2] = tinta(QStringLiteral("Cerrar#ventana"));
    EXPECT_GT(dalt2, 0);
    EXPECT_GT(baix2, 0);
    const auto [dalt1, baix1] = tinta(QStringLiteral("Cerrar"));
    EXPECT_GT(dalt1 + baix1, 0);
    // A single line may touch both halves, but it must leave less ink in the upper one than the
    // first line of a split caption does.
    EXPECT_LT(dalt1, dalt2);
}

TEST(TwoLineButton, EnablingFollowsTheAccessRightAndStaysOffWithoutAnAnswer)
{
    tM72Boto2Lin boto;
    boto.setProperty("Tag", 500);
    // Starting disabled means a later true has to come from a granted right.
    boto.setEnabled(false);
    {
        GlobProva glob;
        glob.Glob.DretsAcces->DefineixAcces(500, {AcNingun, AcLectura, AcTotal}, AcTotal, {aoOberta});
        // With no access the request to enable is refused; with read access, further down, it is
        // granted.
        glob.Glob.DretsAcces->ModificaAcces(500, AcNingun);
        boto.PosaEnabledAmbAcces(true);
        EXPECT_FALSE(boto.EnabledAmbAcces());
        glob.Glob.DretsAcces->ModificaAcces(500, AcLectura);
        boto.PosaEnabledAmbAcces(true);
        EXPECT_TRUE(boto.EnabledAmbAcces());
        // Asking for false disables the button even though the right is still there.
        boto.PosaEnabledAmbAcces(false);
        EXPECT_FALSE(boto.EnabledAmbAcces());
        // No registry to ask: the button does not open up.
        glob.Glob.DretsAcces.reset();
        boto.PosaEnabledAmbAcces(true);
        EXPECT_FALSE(boto.EnabledAmbAcces());
    }
    // Tag 0 names no right to check, so the button may be enabled although the registry and the
    // whole test environment are gone by now.
    boto.setProperty("Tag", 0);
    boto.PosaEnabledAmbAcces(true);
    EXPECT_TRUE(boto.EnabledAmbAcces());
}

TEST(NoReturnButton, EnterMovesTheFocusOn)
{
    QWidget finestra;
    auto* boto = new tM72BotoNoReturn(&finestra);
    // Created after the button, so it comes next in the window's tab order; Enter is expected to
    // move there without a click being counted.
    auto* seguent = new QLineEdit(&finestra);
    QSignalSpy clics(boto, &QPushButton::clicked);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    boto->setFocus();
    QTest::keyClick(boto, Qt::Key_Return);
    EXPECT_EQ(clics.count(), 0);
    EXPECT_TRUE(seguent->hasFocus());
}

}  // namespace
