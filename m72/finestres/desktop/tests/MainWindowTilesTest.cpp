/*
 * Checks how the main window's tiles, menu images and workspace logo are drawn and how a user
 * gives a tile another command. A tile string names picture numbers; loading it gives each tile
 * its command, glyph and caption and gives the menu items their shortcuts. A right click opens a
 * modal chooser, whose answer is written back into the string and applied to the tile at once. The
 * fixture logs a user in before building the window, and botoDret arranges the chooser's answer
 * before pressing the button. The logo's colour blending and placing are also tested as plain
 * functions, without a window.
 */
#include "M72.Finestres.Main.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "M72.MantTerminal.EscollirIcones.h"
#include "MainWindowPictures.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The glob is declared ahead of the window and so is destroyed after it. Unlike a test that reads
// modifier keys, these leave the window's own keyboard hook in place.
class MainWindowTiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
        ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        glob.PosaLUsuari(QStringLiteral("ANA"));
        glob.PosaNomUsuari(QStringLiteral("Ana Puig"));
        glob.PosaDataUsuari(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        finestra = std::make_unique<TM72MainF>();
        finestra->PosaAccioComanda(1016, [](QObject*) {});
        finestra->PosaAccioComanda(1017, [](QObject*) {});
        // The calculator is bound here as well as the company commands, so running it from a tile
        // opens nothing.
        finestra->PosaAccioComanda(1043, [](QObject*) {});
    }
    void TearDown() override { finestra.reset(); }

    void mostra(int parAmplada, int parAlcada)
    {
        // The size given is that of the whole window, menu bar included. That is precise enough
        // here, since the widths used, 1280 and 1024, lie well to either side of the 1251 layout
        // limit.
        finestra->resize(parAmplada, parAlcada);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        QCoreApplication::processEvents();
    }

    QLabel* etiqueta(int parTile) const
    {
        // The caption is looked up by object name, built from the function key number: 5 gives
        // BarraBotoLabelF5. The answer is null if the panel has no such label.
        return finestra->PanellLateral()->findChild<QLabel*>(QStringLiteral("BarraBotoLabelF%1").arg(parTile));
    }

    // A right-button press on the tile, the chooser answered by parResposta.
    void botoDret(int parTile, std::function<void(TM72MantTerminal_EscollirIconesMFF*)> parResposta)
    {
        // The answer has to be in place before the press, because the modal chooser holds up the
        // caller until it is closed. By the time botoDret returns the choice has been made, so
        // callers may capture locals by reference and read them right after.
        ResponModal([parResposta](QWidget* parModal) {
            auto* selector = qobject_cast<TM72MantTerminal_EscollirIconesMFF*>(parModal);
            // A fatal check inside the lambda leaves just the lambda; the helper and the test
            // carry on.
            ASSERT_NE(selector, nullptr);
            parResposta(selector);
        });
        QTest::mousePress(finestra->Tile(parTile), Qt::RightButton);
        QTest::mouseRelease(finestra->Tile(parTile), Qt::RightButton);
        QCoreApplication::processEvents();
    }

    tM72GLOB glob{QStringList{}};
    std::unique_ptr<TM72MainF> finestra;
};

TEST_F(MainWindowTiles, GlyphsCaptionsAndMenuImages)
{
    mostra(1280, 900);
    finestra->CarregaIconesiShortCuts(QStringLiteral("0101020599"));
    EXPECT_FALSE(finestra->Tile(5)->icon().isNull());
    EXPECT_FALSE(finestra->Tile(7)->icon().isNull());  // backup: a glyph though its item is hidden
    EXPECT_TRUE(finestra->Tile(8)->icon().isNull());   // picture 99: no command
    EXPECT_EQ(etiqueta(5)->text(), QStringLiteral("Empresas"));
    EXPECT_EQ(etiqueta(6)->text(), QStringLiteral("Calculadora"));
    EXPECT_EQ(etiqueta(8)->text(), QString());
    // Every bound command's menu item shows the image of its picture number.
    for (int tag : {1016, 1043, 1019, 1050})
        EXPECT_FALSE(finestra->AccioMenu(tag)->icon().isNull()) << tag;
    EXPECT_TRUE(finestra->AccioMenu(1018)->icon().isNull());
    // Icons cannot be compared with one another, so both are rendered at 16 x 16 and their pixels
    // compared. Picture 2 is the calculator's.
    EXPECT_EQ(finestra->AccioMenu(1043)->icon().pixmap(16, 16).toImage(),
              finestra->IconaMenu(2).pixmap(16, 16).toImage());
    // A window opened by a command takes its item's image.
    QWidget filla;
    finestra->PosaIconaFinestra(&filla, 1043);
    EXPECT_FALSE(filla.windowIcon().isNull());
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_Glyphs_1280"));

    // The compact header's tiles carry the same glyphs.
    mostra(1024, 700);
    // Below the limit the same tile object is moved into the header, so its glyph must survive the
    // change of parent.
    ASSERT_EQ(finestra->Tile(5)->parentWidget(), finestra->Capcalera());
    EXPECT_FALSE(finestra->Tile(5)->icon().isNull());
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_Glyphs_1024"));
}

// A main window whose calculator's picture can be changed, as another program's definitions would.
class FinestraPictureCalculadora : public TM72MainF {
public:
    // The base class's list is taken as it is and just the calculator's picture number is
    // replaced. The field is read at each call, so a new value counts from the next time the
    // window asks for its definitions; 0 keeps the base's number.
    tM72ArrayDeficinioIconos OnObteDefinicionsIconesBotonsPrograma(QString& parCadenaDefecte) const override
    {
        tM72ArrayDeficinioIconos definicions = TM72MainF::OnObteDefinicionsIconesBotonsPrograma(parCadenaDefecte);
        for (tM72DeficinioIcono& definicio : definicions)
            if (definicio.TagAccess == 1043 && PictureCalculadora != 0)
                definicio.NumeroBitmap = PictureCalculadora;
        return definicions;
    }
    int PictureCalculadora = 0;
};

TEST_F(MainWindowTiles, MenuImagesDrawnBeforeTheLogInAreTheOnesItDraws)
{
    // The fixture's window goes first, so that two main windows do not exist side by side on the
    // same glob.
    finestra.reset();
    auto propia = std::make_unique<FinestraPictureCalculadora>();
    // The fixture's pointer has the base type, so a reference to the derived window is kept for
    // changing the picture later. Moving the pointer does not move the object, and the reference
    // stays valid.
    FinestraPictureCalculadora& principal = *propia;
    finestra = std::move(propia);
    finestra->PosaAccioComanda(1016, [](QObject*) {});
    finestra->PosaAccioComanda(1043, [](QObject*) {});
    const auto imatge = [this](int parTag) { return finestra->AccioMenu(parTag)->icon().pixmap(16, 16).toImage(); };

    // The start-up's images, before anybody logs in, and the log-in's after them: the same.
    finestra->PreparaIconesMenus();
    EXPECT_EQ(imatge(1043), finestra->IconaMenu(2).pixmap(16, 16).toImage());
    // Drawing the images ahead gives no shortcut yet; keys come with the user's tile string.
    EXPECT_EQ(finestra->AccioMenu(1043)->shortcut(), QKeySequence());
    // The cache key identifies the icon's contents in memory. Finding the same key after the
    // log-in proves that the image was kept, where comparing pixels could not tell it from an
    // identical redraw.
    const qint64 companyies = finestra->AccioMenu(1016)->icon().cacheKey();
    ASSERT_FALSE(finestra->IconaMenu(5).isNull());
    principal.PictureCalculadora = 5;
    mostra(1280, 900);
    finestra->CarregaIconesiShortCuts(QStringLiteral("0101020599"));
    // An item whose picture changed is drawn again; the others keep the image drawn ahead.
    EXPECT_EQ(imatge(1043), finestra->IconaMenu(5).pixmap(16, 16).toImage());
    EXPECT_NE(imatge(1043), finestra->IconaMenu(2).pixmap(16, 16).toImage());
    EXPECT_EQ(finestra->AccioMenu(1016)->icon().cacheKey(), companyies);
    EXPECT_FALSE(imatge(1016).isNull());
    // The log-in still gives the tiles' keys: the calculator, now picture 05, sits on the third
    // tile (F7).
    EXPECT_EQ(finestra->AccioMenu(1043)->shortcut().toString(), QKeySequence(Qt::Key_F7).toString());
}

TEST_F(MainWindowTiles, HelpTilesFollowTheirItems)
{
    // These two tiles are fetched by object name from the side panel. They depend on their menu
    // items and not on the tile string, which this test does not load.
    auto* f13 = finestra->PanellLateral()->findChild<tM72SpeedButton*>(QStringLiteral("SpeedButton13"));
    auto* f14 = finestra->PanellLateral()->findChild<tM72SpeedButton*>(QStringLiteral("SpeedButton14"));
    ASSERT_NE(f13, nullptr);
    ASSERT_NE(f14, nullptr);
    EXPECT_FALSE(f13->icon().isNull());
    EXPECT_FALSE(f14->icon().isNull());
    mostra(1280, 1000);
    EXPECT_FALSE(f13->isVisible());  // no user guide yet
    EXPECT_FALSE(etiqueta(13)->isVisible());
    finestra->PosaAccioComanda(1060, [](QObject*) {});
    // Binding an action to 1060 makes its item available, and refreshing the header is what brings
    // the tile and its caption into line. The F14 tile has gained no action and stays hidden.
    finestra->ActualitzaCapcalera();
    EXPECT_TRUE(f13->isVisible());
    EXPECT_TRUE(etiqueta(13)->isVisible());
    EXPECT_FALSE(f14->isVisible());
}

TEST_F(MainWindowTiles, LogoCentredAndBlendedIntoTheWorkspace)
{
    mostra(1280, 900);
    QLabel* logo = finestra->LogoGran();
    ASSERT_NE(logo, nullptr);
    const QImage imatge = logo->pixmap().toImage();
    ASSERT_EQ(imatge.size(), QSize(600, 193));
    // A corner pixel of the logo must have the exact workspace colour, otherwise a rectangle would
    // show around it.
    EXPECT_EQ(imatge.pixelColor(0, 0), finestra->AreaMDI()->background().color());
    const QSize area = finestra->AreaMDI()->viewport()->size();
    EXPECT_EQ(logo->geometry(), DonaLlocLogo(area, imatge.size()));
    // The rectangle above is checked with the function that places it, so these lines measure the
    // centring independently. One pixel is allowed for integer rounding: a 600 wide logo at 244
    // has its centre at 543, while half of 1089 is 544.
    EXPECT_LE(std::abs(logo->geometry().center().x() - area.width() / 2), 1);
    EXPECT_LE(std::abs(logo->geometry().center().y() - area.height() / 2), 1);
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_Logo"));
}

TEST(MainWindowPictures, LogoBlendAndPlace)
{
    QImage logo(3, 2, QImage::Format_RGB32);
    logo.fill(Qt::white);
    logo.setPixelColor(1, 0, Qt::blue);
    logo.setPixelColor(2, 1, QColor(254, 255, 255));  // near the background: kept
    // Just the pixels that equal the logo's white exactly take the new colour. (0, 0) and (0, 1)
    // turn grey, while blue and the almost white 254, 255, 255 are left alone.
    const QImage fos = FonLogoAmbFons(logo, QColor(128, 128, 128));
    EXPECT_EQ(fos.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(fos.pixelColor(0, 1), QColor(128, 128, 128));
    EXPECT_EQ(fos.pixelColor(1, 0), QColor(Qt::blue));
    EXPECT_EQ(fos.pixelColor(2, 1), QColor(254, 255, 255));
    EXPECT_TRUE(FonLogoAmbFons(QImage(), Qt::gray).isNull());
    // Half the free space goes on each side, rounded down: (1089 - 600) / 2 = 244 and (853 - 193)
    // / 2 = 330.
    EXPECT_EQ(DonaLlocLogo({1089, 853}, {600, 193}), QRect(244, 330, 600, 193));
    // An area smaller than the logo would give negative offsets; they are held at 0, and the logo
    // keeps its full size.
    EXPECT_EQ(DonaLlocLogo({500, 100}, {600, 193}), QRect(0, 0, 600, 193));
}

TEST_F(MainWindowTiles, RightClickChoosesTheTilesCommand)
{
    mostra(1280, 900);
    finestra->CarregaIconesiShortCuts(QStringLiteral("01010203"));
    QStringList vistes;
    int valorInicial = 0;
    botoDret(9, [&](TM72MantTerminal_EscollirIconesMFF* parSelector) {
        // The chooser receives the tile's present picture number in its "valor" option, 0 when the
        // tile has none.
        valorInicial = parSelector->Opcions.fBuscaValorOpcio(QStringLiteral("valor")).toInt();
        // Column 0 carries the picture number as user data beside its icon, and column 1 the
        // command's name. Joining them yields entries such as "2 Calculadora" and checks content
        // and order together.
        for (int fila = 0; fila < parSelector->Reixa->rowCount(); ++fila)
            vistes << parSelector->Reixa->item(fila, 0)->data(Qt::UserRole).toString() + u' '
                          + parSelector->Reixa->item(fila, 1)->text();
        EXPECT_FALSE(parSelector->Reixa->item(0, 0)->icon().isNull());
        EXPECT_EQ(parSelector->windowTitle(), QStringLiteral("Comando para la tecla F9"));
        CapturaFinestra(parSelector, QStringLiteral("EscollirIcones"));
        // The row is found by its text, so the choice does not rest on the position of the
        // calculator in the list.
        const QList<QTableWidgetItem*> calculadora = parSelector->Reixa->findItems(QStringLiteral("Calculadora"), Qt::MatchExactly);
        ASSERT_EQ(calculadora.size(), 1);
        parSelector->Reixa->selectRow(calculadora.first()->row());
        parSelector->BotoINT->click();
    });
    EXPECT_EQ(valorInicial, 0);  // F9 was beyond the string
    // Only commands with a window: company selection, the backup, the calculator, and the last list.
    EXPECT_EQ(vistes, (QStringList{QStringLiteral("1 Seleccionar Empresa"), QStringLiteral("5 Copia de Seguridad"),
                                   QStringLiteral("2 Calculadora"), QStringLiteral("6 Volver Última Lista")}));
    // The string is padded with blanks to 18 characters: the leading pair and one pair for each
    // tile from F5 to F12. After 01, 02 and 03 for F5 to F7 comes a blank pair for F8, then 02 for
    // F9 and three blank pairs.
    EXPECT_EQ(finestra->CadenaIconesUsuari(), QStringLiteral("01010203  02      "));
    EXPECT_EQ(finestra->Tile(9)->property("Tag").toInt(), 1043);
    EXPECT_FALSE(finestra->Tile(9)->icon().isNull());
    EXPECT_EQ(etiqueta(9)->text(), QStringLiteral("Calculadora"));
    // F6 still holds the calculator too, but the menu item now shows the key of the tile just
    // chosen.
    EXPECT_EQ(finestra->AccioMenu(1043)->shortcut(), QKeySequence(Qt::Key_F9));
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_TileEscollit"));

    // Escape cancels: nothing changes.
    botoDret(5, [](TM72MantTerminal_EscollirIconesMFF* parSelector) {
        EXPECT_EQ(parSelector->Reixa->currentRow(), 0);  // F5 holds picture 1
        QTest::keyClick(parSelector->Reixa, Qt::Key_Escape);
    });
    EXPECT_EQ(finestra->CadenaIconesUsuari(), QStringLiteral("01010203  02      "));
}

TEST_F(MainWindowTiles, AChosenCommandTakesTheUsersRights)
{
    // The rights are stored in the glob this time, where they remain available when the chosen
    // command is applied to its tile.
    glob.DretsAcces = std::make_unique<tM72DretsAcces>();
    glob.DretsAcces->DefineixAcces(1043, {AcNingun, AcTotal}, AcNingun, {aoTancada, aoOberta});
    glob.DretsAcces->DefineixAcces(1016, {AcNingun, AcTotal}, AcTotal, {aoTancada, aoOberta});
    mostra(1280, 900);
    finestra->CarregaIconesiShortCuts(QStringLiteral("0101"));
    // The rights are applied while F6 is still empty. The tile found disabled at the end must
    // therefore have taken its state from the choice itself.
    glob.DretsAcces->AjustaConfiguracioCarregada();
    // Enter accepts the selected row.
    botoDret(6, [](TM72MantTerminal_EscollirIconesMFF* parSelector) {
        parSelector->Reixa->selectRow(2);
        // Checks that the third row really is the calculator before Enter accepts it.
        ASSERT_EQ(parSelector->Files[2].NumeroBitmap, 2);
        QTest::keyClick(parSelector->Reixa, Qt::Key_Return);
    });
    // The leading pair, 01 for F5 and the new 02 for F6 make six characters, and twelve blanks
    // fill the string up to 18.
    EXPECT_EQ(finestra->CadenaIconesUsuari(), QStringLiteral("010102            "));
    EXPECT_EQ(finestra->Tile(6)->property("Tag").toInt(), 1043);
    EXPECT_FALSE(finestra->Tile(6)->isEnabled());  // the calculator is denied
    EXPECT_TRUE(finestra->Tile(5)->isEnabled());
}

TEST_F(MainWindowTiles, MaximisedFillsTheAvailableScreen)
{
    finestra->CarregaIconesiShortCuts(QStringLiteral("010102030405060700"));
    finestra->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QCoreApplication::processEvents();
    finestra->RefrescaCapcalera();
    // The frame is compared rather than the client area, so title bar and borders must fit in the
    // available space too.
    EXPECT_EQ(finestra->frameGeometry(), finestra->screen()->availableGeometry());
    // The capture's name holds the full screen size, so runs on different screens do not overwrite
    // each other's picture.
    const QSize pantalla = finestra->screen()->geometry().size();
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_%1x%2").arg(pantalla.width()).arg(pantalla.height()));
}

}  // namespace
