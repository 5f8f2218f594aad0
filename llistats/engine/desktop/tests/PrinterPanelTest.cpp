// The printer information panel over the stand-in printer service: a user's stored printers,
// what the panel shows before and after one is selected, and its colour and orientation clicks.

#include "M72.Controls.InfoImpre.h"

#include "CapturaFinestres.h"
#include "FakePrinterService.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.Defs.DialegsWindows.h"
#include "M72.GLOB.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the printer panel against a fake service with four printers, of which only "Color planta
// 2" does colour. The first test calls AplicaImpressoraUsuari and VistaInfoImpre without a widget.
// The others click on a real tM72InfoImpre at fixed points and compare the printer it holds, the
// view it last painted and the notices sent through OnCanviadaConfiguracio, which Clics collects.
// VistaPintada() tells only what was painted last, so the tests call grab() before reading it.
// Dialogs are answered by a function given to ResponModal before the click that opens them.
TEST(PrinterPanelRules, UsersPrinters)
{
    auto service = std::make_shared<ServeiFals>();
    tM72Printer printer(service);
    // A null first name leaves nothing selected: nothing shown but "B/N" and landscape.
    EXPECT_FALSE(AplicaImpressoraUsuari(printer, QVariant(), 2, QStringLiteral("S"), true));
    // The second argument follows the result of the call before it, false here and true further
    // down. With false the view stays blank, even though the service does have a default printer.
    tM72VistaInfoImpre vista = VistaInfoImpre(printer, false, QSize(335, 34), QStringLiteral("Color"));
    EXPECT_EQ(vista.NomImpressora, QString());
    EXPECT_EQ(vista.Paper, QString());
    EXPECT_EQ(vista.Color, QStringLiteral("B/N"));
    EXPECT_FALSE(vista.IconaColor);
    EXPECT_FALSE(vista.IconaVertical);
    // An empty second name is the default printer.
    EXPECT_TRUE(AplicaImpressoraUsuari(printer, QString(), 0, QString(), false));
    vista = VistaInfoImpre(printer, true, QSize(335, 34), QStringLiteral("Color"));
    EXPECT_EQ(vista.NomImpressora, QStringLiteral("Oficina laser"));
    EXPECT_EQ(vista.Paper, QStringLiteral("A4"));
    EXPECT_EQ(vista.Color, QStringLiteral("B/N"));
    EXPECT_TRUE(vista.IconaVertical);
    // Bin by position, colour on with "s".
    EXPECT_TRUE(AplicaImpressoraUsuari(printer, QStringLiteral("Color planta 2"), 2, QStringLiteral("s"), true));
    // Bin positions count from 1, so 2 is the fake's "Bandeja manual". The device mode stores that
    // bin's own number, 4, and not the position.
    EXPECT_EQ(printer.ModeDispositiu()->dmDefaultSource, 4);
    vista = VistaInfoImpre(printer, true, QSize(335, 30), QStringLiteral("Color"));
    EXPECT_EQ(vista.Color, QStringLiteral("Color"));
    EXPECT_TRUE(vista.IconaColor);
    // Places for a size of 335 by 30, where the calls above used a height of 34: 313 is 22 less
    // than the width, while 10 and 14 are 20 and 16 less than the height.
    EXPECT_EQ(vista.TopSegonaLinia, 14);
    EXPECT_EQ(vista.PosicioIconaOrientacio, QPoint(313, 10));
    // Same printer as before, now with "N": the colour switched on by the "s" call must not carry
    // over.
    EXPECT_TRUE(AplicaImpressoraUsuari(printer, QStringLiteral("Color planta 2"), 0, QStringLiteral("N"), true));
    EXPECT_FALSE(printer.EstaColorActivat());
}

// Keeps the panel's notices in the order they came, so a test can check what was reported, how
// often, or that nothing was.
struct Clics {
    QList<tM72InfoImpreConfiguracionsImpressoraCanviades> Canvis;
    void connecta(tM72InfoImpre& parPanell)
    {
        // The callback holds the address of this object, so it must stay where it is, neither
        // moved nor replaced by a copy, for as long as the panel can still report a change.
        parPanell.OnCanviadaConfiguracio = [this](QObject*, tM72InfoImpreConfiguracionsImpressoraCanviades parCanvis) {
            Canvis << parCanvis;
        };
    }
};

TEST(PrinterPanel, ANewPanelWithoutAUsersPrinterShowsNothingButBlackAndWhite)
{
    tM72InfoImpre panel(nullptr, std::make_shared<ServeiFals>());
    panel.show();
    panel.grab();  // paints now
    CapturaFinestra(&panel, QStringLiteral("PanellSenseImpressora"));
    EXPECT_FALSE(panel.ImpressoraActivada());
    EXPECT_EQ(panel.VistaPintada().Color, QStringLiteral("B/N"));
    EXPECT_EQ(panel.VistaPintada().NomImpressora, QString());
    EXPECT_EQ(panel.size(), QSize(335, 34));
    // The test gave the panel no stored printer for a user, and this call then selects the default
    // one, the first name in the fake's list.
    panel.ActivaSegonsPropietats2Usuari();
    panel.grab();  // paints now
    EXPECT_TRUE(panel.ImpressoraActivada());
    EXPECT_EQ(panel.VistaPintada().NomImpressora, QStringLiteral("Oficina laser"));
    CapturaFinestra(&panel, QStringLiteral("PanellImpressoraPerDefecte"));
}

TEST(PrinterPanel, ColourClickOnAMonoPrinterAndTwoOrientationClicks)
{
    tM72GLOB glob{QStringList{}};
    InstallaTraduccioEscriptori();
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    tM72InfoImpre panel(nullptr, std::make_shared<ServeiFals>());
    panel.show();
    Clics clics;
    clics.connecta(panel);
    panel.ActivaImpressora(QStringLiteral("Oficina laser"));
    // Both points are 40 pixels in from the right edge. On a panel 335 wide they are (295, 5) and
    // (295, 25): colour is hit on the upper line, orientation on the lower one.
    const QPoint colour(panel.width() - 40, 5);
    const QPoint orientation(panel.width() - 40, 25);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, colour);
    EXPECT_FALSE(panel.Impressora().EstaColorActivat());
    QList<bool> portrait;
    // The first click turns the page to landscape and the second back to portrait, which is why
    // Apaisada() is false after the loop.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(&panel, Qt::LeftButton, {}, orientation);
        panel.grab();  // paints now
        portrait << panel.VistaPintada().IconaVertical;
        if (i == 0)
            CapturaFinestra(&panel, QStringLiteral("PanellApaisat"));
    }
    // The click on the mono printer still sends a notice, with the empty value 0, and each
    // orientation click sends its own. Selecting the printer in code sends none, or the list would
    // be longer.
    EXPECT_EQ(clics.Canvis, (QList<tM72InfoImpreConfiguracionsImpressoraCanviades>{0, tcic_orientacio, tcic_orientacio}));
    EXPECT_EQ(portrait, (QList<bool>{false, true}));
    EXPECT_FALSE(panel.Impressora().Apaisada());
    // On a colour printer the click switches it, both ways.
    panel.ActivaImpressora(QStringLiteral("Color planta 2"));
    // The starting state is read and not assumed, so the checks only ask that one click inverts it
    // and a second one restores it.
    const bool before = panel.Impressora().EstaColorActivat();
    QTest::mouseClick(&panel, Qt::LeftButton, {}, colour);
    EXPECT_NE(panel.Impressora().EstaColorActivat(), before);
    EXPECT_EQ(clics.Canvis.last(), tcic_color);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, colour);
    EXPECT_EQ(panel.Impressora().EstaColorActivat(), before);
    panel.grab();  // paints now
    // The label has to read "Color" whatever the value of before; it is the icon that tells
    // whether colour is on.
    EXPECT_EQ(panel.VistaPintada().Color, QStringLiteral("Color"));
    EXPECT_EQ(panel.VistaPintada().IconaColor, before);
    CapturaFinestra(&panel, QStringLiteral("PanellColor"));
}

TEST(PrinterPanel, ACancelledSetUpDialogChangesNothingAndTellsNoOne)
{
    tM72InfoImpre panel(nullptr, std::make_shared<ServeiFals>());
    panel.show();
    Clics clics;
    clics.connecta(panel);
    panel.ActivaImpressora(QStringLiteral("Etiquetas"));
    // Without this flag a click that opened no dialog would pass the remaining checks, as nothing
    // would have changed then either.
    bool shown = false;
    // The answer is registered before the click, because the click does not return until the modal
    // dialog has closed.
    ResponModal([&](QWidget* parModal) {
        shown = true;
        parModal->close();
    });
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(70, 5));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(clics.Canvis.isEmpty());
    EXPECT_EQ(panel.Impressora().NomImpressora(), QStringLiteral("Etiquetas:USB001"));
}

// The set-up dialog's choices on the panel's printer: printer, paper, bin, orientation, colour.
// Accepted, the printer takes them all; cancelled after the same choices, it keeps its own.
TEST(PrinterPanel, SetUpDialogChoicesReachThePrinterOnlyWhenAccepted)
{
    tM72GLOB glob{QStringList{}};
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    for (const bool acceptar : {false, true}) {
        tM72InfoImpre panel(nullptr, std::make_shared<ServeiFals>());
        panel.show();
        Clics clics;
        clics.connecta(panel);
        panel.ActivaImpressora(QStringLiteral("Oficina laser"));
        QString titol, etiquetaColor;
        bool colorMono = true;
        ResponModal("TM72ConfigImpressoraF", [&](QWidget* parModal) {
            // The cast checks nothing by itself; it relies on the class name passed to ResponModal
            // to pick the right window.
            auto* f = static_cast<TM72ConfigImpressoraF*>(parModal);
            titol = f->windowTitle();
            // Read before the printer is changed below, while the mono "Oficina laser" is still
            // the one chosen.
            colorMono = f->CheckColor->isEnabled();
            // The printer is chosen first because the colour box is disabled while a mono printer
            // is selected.
            f->ComboImpressora->setCurrentIndex(3);  // "Color planta 2"
            f->ComboPaper->setCurrentIndex(1);       // A5
            f->ComboSafata->setCurrentIndex(1);      // the manual bin
            f->GrupOrientacio->button(1)->click();
            f->CheckColor->setChecked(true);
            etiquetaColor = f->CheckColor->text();
            if (acceptar)
                CapturaFinestra(f, QStringLiteral("ConfigurarImpresora"));
            f->Botons->button(acceptar ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        // Copied by value, since the pointer would show later changes too. The function above runs
        // only during the click below, so this is still the state before the dialog.
        const tM72ModeDispositiu abans = *panel.Impressora().ModeDispositiu();
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(70, 5));
        EXPECT_EQ(titol, QStringLiteral("Configurar impresora"));
        EXPECT_EQ(etiquetaColor, QStringLiteral("Imprimir en color"));
        EXPECT_FALSE(colorMono) << "a mono printer offers no colour";
        tM72Printer& p = panel.Impressora();
        if (!acceptar) {
            EXPECT_TRUE(clics.Canvis.isEmpty());
            EXPECT_EQ(p.NomImpressora(), QStringLiteral("Oficina laser"));
            EXPECT_EQ(p.GetPaperID(), 9);
            const tM72ModeDispositiu despres = *p.ModeDispositiu();
            EXPECT_EQ(despres.dmOrientation, abans.dmOrientation);
            EXPECT_EQ(despres.dmPaperSize, abans.dmPaperSize);
            EXPECT_EQ(despres.dmDefaultSource, abans.dmDefaultSource);
            EXPECT_EQ(despres.dmColor, abans.dmColor);
            continue;
        }
        // Five settings changed in the dialog give a single notice, tcic_dialeg, and not one for
        // each setting.
        EXPECT_EQ(clics.Canvis, (QList<tM72InfoImpreConfiguracionsImpressoraCanviades>{tcic_dialeg}));
        EXPECT_EQ(p.NomImpressora(), QStringLiteral("Color planta 2"));
        // The printer receives the fake's own numbers, 11 for A5 and 4 for the manual bin,
        // although both were picked at index 1 of their lists.
        EXPECT_EQ(p.GetPaperID(), 11);
        EXPECT_EQ(p.ModeDispositiu()->dmDefaultSource, 4);
        EXPECT_TRUE(p.Apaisada());
        EXPECT_TRUE(p.EstaColorActivat());
        panel.grab();
        EXPECT_EQ(panel.VistaPintada().NomImpressora, QStringLiteral("Color planta 2"));
    }
}

}  // namespace
