// The old printer set-up and print dialogs after the converter's start-up, on a stand-in
// printer service: the set-up starts from the run's configuration (paper source preselected,
// orientation, paper), writes the choice back with the page's physical size (the length across
// a landscape page), leaves everything as it was when cancelled, and opens at the bottom right
// of the working area or, with the 1024-pixel switch, of the main form; the print dialog starts
// from the configuration and writes the printer's settings into it.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61PRNDL.h"
#include "M72.Defs.DialegsWindows.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Drives the set-up and print dialogs from code, against printers, trays and papers that are fixed
// lists in memory. The fixture starts the framework, fills the shared printer configuration and
// selects the second printer; a test then sets the dialog's fields and its OnShow callback and
// calls Execute. The callback works the open dialog: it copies what the widgets show into locals
// and closes the dialog, which lets Execute return. The checks then compare the locals, the
// configuration and the printer's device mode.
class ServeiImpressoresConfiguracio : public tM72ServeiImpressores {
public:
    QStringList Noms{QStringLiteral("Oficina laser"), QStringLiteral("HP LaserJet 4050 PCL")};
    QStringList Impressores() const override { return Noms; }
    // value(0) gives an empty name once a test has cleared the list, where at(0) would be out of
    // range.
    QString ImpressoraPerDefecte() const override { return Noms.value(0); }
    QList<tM72SafataImpressora> Safates(const QString&) const override
    {
        return {{QStringLiteral("Bandeja 1"), 15}, {QStringLiteral("Manual"), 4}};
    }
    QList<tM72PaperImpressora> Papers(const QString&) const override
    {
        // Sizes are in tenths of a millimetre, width first: 2100 by 2970 is A4's 210 by 297 mm.
        // The numbers 9 and 11 are what the tests look for in Paper and dmPaperSize.
        return {{QStringLiteral("A4"), 9, QSize(2100, 2970)}, {QStringLiteral("A5"), 11, QSize(1480, 2100)}};
    }
    bool EsColor(const QString&) const override { return false; }
    bool AfegeixFormulari(const QString&, const QString&, const QSize&) override { return false; }
};

class PrintDialogs : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        TW14ConfiguracioImpressora& config = ConfiguracioImpressoraM61();
        // The reference is to the shared configuration itself, so this blanks it before the test's
        // values go in; nothing set earlier in the process can show through.
        config = TW14ConfiguracioImpressora();
        config.Orientacio = 2;
        config.Paper = 9;
        config.Safata = 15;
        config.Copies = 1;
        // Index 1 is the second name in Noms, not the default printer, so a name written back
        // shows that the selected printer was used.
        impressora_.PosaPrinterIndex(1);
    }
    void TearDown() override
    {
        ConfiguracioImpressoraM61() = TW14ConfiguracioImpressora();
        StartedFramework::TearDown();
    }
    // Must stay above impressora_: members are built in the order of declaration, and the
    // printer's constructor takes this pointer.
    std::shared_ptr<ServeiImpressoresConfiguracio> servei_ = std::make_shared<ServeiImpressoresConfiguracio>();
    tM72Printer impressora_{servei_};
};

TEST_F(PrintDialogs, TheSetUpStartsFromTheConfigurationAndWritesTheChoiceBack)
{
    TM61PrinterSetupDialog dialeg;
    dialeg.Impressora = &impressora_;
    // Differs from the configuration's 15, so the tray shown tells which of the two the dialog
    // used.
    dialeg.Safata = 4;
    QString titol, safata, paper;
    QStringList etiquetes;
    int orientacio = -1;
    QRect lloc;
    dialeg.OnShow = [&](QWidget* parDialeg) {
        auto* finestra = qobject_cast<TM72ConfigImpressoraF*>(parDialeg);
        ASSERT_NE(finestra, nullptr);
        titol = finestra->windowTitle();
        for (const QLabel* etiqueta : finestra->findChildren<QLabel*>())
            etiquetes << etiqueta->text();
        safata = finestra->ComboSafata->currentText();
        paper = finestra->ComboPaper->currentText();
        orientacio = finestra->GrupOrientacio->checkedId();
        lloc = finestra->frameGeometry();
        CapturaFinestra(finestra, QStringLiteral("configurar_impresora_antigua"));
        finestra->ComboPaper->setCurrentIndex(finestra->ComboPaper->findText(QStringLiteral("A5")));
        finestra->Botons->button(QDialogButtonBox::Ok)->click();
    };
    ASSERT_TRUE(dialeg.Execute());
    EXPECT_EQ(titol, QStringLiteral("Configurar impresora")) << "the old library's caption";
    EXPECT_TRUE(etiquetes.contains(QStringLiteral("Impresora:"))) << etiquetes.join('|').toStdString();
    EXPECT_TRUE(etiquetes.contains(QStringLiteral("Bandeja:")));
    EXPECT_EQ(safata, QStringLiteral("Manual")) << "the source asked for, not the configuration's";
    EXPECT_EQ(paper, QStringLiteral("A4"));
    // The button ids count differently from the configuration: id 1 here is the landscape that
    // Orientacio holds as 2.
    EXPECT_EQ(orientacio, 1) << "landscape, from the configuration";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last pixel inside, on both sides of the comparison. With an area 1920
    // wide starting at 0, right() is 1919 and the dialog's frame must end at 1917.
    EXPECT_EQ(lloc.right(), area.right() - 2);
    EXPECT_EQ(lloc.bottom(), area.bottom() - 2);

    const TW14ConfiguracioImpressora& config = ConfiguracioImpressoraM61();
    EXPECT_EQ(config.NomDispositiu, QStringLiteral("HP LaserJet 4050 PCL"));
    EXPECT_EQ(config.Paper, 11);
    EXPECT_EQ(config.Orientacio, 2);
    EXPECT_EQ(config.Safata, 4);
    // Landscape: the length is the page's physical width, A5's long side.
    EXPECT_EQ(config.LlargadaPaper, 2100);
    EXPECT_EQ(config.AmpladaPaper, 1480);
    ASSERT_TRUE(impressora_.ModeDispositiu());
    EXPECT_EQ(impressora_.ModeDispositiu()->dmPaperSize, 11);
    EXPECT_EQ(impressora_.ModeDispositiu()->dmDefaultSource, 4);
    EXPECT_TRUE(impressora_.Apaisada());
}

TEST_F(PrintDialogs, ACancelledSetUpLeavesPrinterAndConfigurationAsTheyWere)
{
    // A copy, not a reference: it has to keep the values from before the dialog ran.
    const tM72ModeDispositiu abans = *impressora_.ModeDispositiu();
    TM61PrinterSetupDialog dialeg;
    dialeg.Impressora = &impressora_;
    dialeg.OnShow = [](QWidget* parDialeg) {
        auto* finestra = qobject_cast<TM72ConfigImpressoraF*>(parDialeg);
        // A different paper is picked first, so that Cancel has a change to throw away.
        finestra->ComboPaper->setCurrentIndex(1);
        finestra->Botons->button(QDialogButtonBox::Cancel)->click();
    };
    EXPECT_FALSE(dialeg.Execute());
    EXPECT_EQ(impressora_.ModeDispositiu()->dmPaperSize, abans.dmPaperSize);
    EXPECT_EQ(impressora_.ModeDispositiu()->dmOrientation, abans.dmOrientation);
    EXPECT_EQ(ConfiguracioImpressoraM61().Paper, 9);
    // SetUp leaves the device name empty, so a name here would mean the cancelled dialog had
    // written to the configuration.
    EXPECT_EQ(ConfiguracioImpressoraM61().NomDispositiu, QString());

    // A printer object without printers has no device mode: false, nothing shown.
    auto buit = std::make_shared<ServeiImpressoresConfiguracio>();
    buit->Noms.clear();
    tM72Printer sense(buit);
    dialeg.Impressora = &sense;
    bool vist = false;
    dialeg.OnShow = [&](QWidget*) { vist = true; };
    EXPECT_FALSE(dialeg.Execute());
    EXPECT_FALSE(vist);
}

TEST_F(PrintDialogs, WithThe1024SwitchTheDialogOpensAtTheMainFormsCorner)
{
    M61GLOB->Indicadors |= kInd1024;
    principal_->setGeometry(100, 80, 700, 500);
    TM61PrinterSetupDialog dialeg;
    dialeg.Impressora = &impressora_;
    QRect lloc;
    dialeg.OnShow = [&](QWidget* parDialeg) {
        lloc = parDialeg->frameGeometry();
        qobject_cast<TM72ConfigImpressoraF*>(parDialeg)->Botons->button(QDialogButtonBox::Cancel)->click();
    };
    dialeg.Execute();
    const int marge = MargeDialegImpressio1024(TemesActiusPrograma());
    const QRect principal = principal_->frameGeometry();
    // Adding 1 turns the last pixel inside into the edge. If the hidden form has no frame, its
    // right edge is 100 + 700 = 800 and its bottom edge 80 + 500 = 580, and the dialog ends the
    // margin short of both.
    EXPECT_EQ(lloc.right() + 1, principal.x() + principal.width() - marge);
    EXPECT_EQ(lloc.bottom() + 1, principal.y() + principal.height() - marge);
}

TEST_F(PrintDialogs, TheConfigurationGoesIntoADeviceModeAndBack)
{
    TW14ConfiguracioImpressora config = ConfiguracioImpressoraM61();
    config.NomDispositiu = QStringLiteral("Otro modelo");
    config.ExtraDispositiu = QByteArray("\x01\x02", 2);
    config.Paper = 11;
    config.Safata = 4;
    // Saved for another printer: its standard fields apply all the same.
    ASSERT_TRUE(AplicaConfiguracioImpressora(config, impressora_));
    const tM72ModeDispositiu& mode = *impressora_.ModeDispositiu();
    EXPECT_EQ(mode.dmPaperSize, 11);
    EXPECT_EQ(mode.dmOrientation, 2);
    EXPECT_EQ(mode.dmDefaultSource, 4);
    // The same config is read back into, so the foreign name and the two driver bytes must be
    // replaced, not merely left alone.
    LlegeixConfiguracioImpressora(mode, impressora_.NomImpressora(), config);
    EXPECT_EQ(config.NomDispositiu, QStringLiteral("HP LaserJet 4050 PCL"));
    EXPECT_TRUE(config.ExtraDispositiu.isEmpty()) << "this device mode carries no driver data";
    auto buit = std::make_shared<ServeiImpressoresConfiguracio>();
    buit->Noms.clear();
    tM72Printer sense(buit);
    EXPECT_FALSE(AplicaConfiguracioImpressora(config, sense));
}

TEST_F(PrintDialogs, ThePrintDialogStartsFromTheConfigurationAndWritesIntoIt)
{
    QPrinter impressora(QPrinter::ScreenResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arrel_.file(QStringLiteral("prova.pdf")));
    ConfiguracioImpressoraM61().Paper = 11;
    TM61PrintDialog dialeg;
    dialeg.Impressora = &impressora;
    // 3 against the configuration's 1: the check after Execute shows that the dialog's count is
    // the one kept.
    dialeg.Copies = 3;
    QPageLayout::Orientation orientacio = QPageLayout::Portrait;
    QRect lloc;
    dialeg.OnShow = [&](QWidget* parDialeg) {
        // Read while the dialog is open and before it is accepted, so landscape here comes from
        // the configuration and not from a choice in the dialog.
        orientacio = impressora.pageLayout().orientation();
        lloc = parDialeg->frameGeometry();
        CapturaFinestra(parDialeg, QStringLiteral("imprimir_antiguo_apaisado"));
        qobject_cast<QDialog*>(parDialeg)->accept();
    };
    ASSERT_TRUE(dialeg.Execute());
    EXPECT_EQ(orientacio, QPageLayout::Landscape);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(lloc.right(), area.right() - 2);
    const TW14ConfiguracioImpressora& config = ConfiguracioImpressoraM61();
    EXPECT_EQ(config.Orientacio, 2);
    EXPECT_EQ(config.Paper, 11);
    EXPECT_EQ(config.Copies, 3);
    EXPECT_EQ(dialeg.Copies, 3);
}

}  // namespace
