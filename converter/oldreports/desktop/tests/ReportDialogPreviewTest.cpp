// The designer's own preview from its preview button: no printer says so and shows nothing, a
// report with pages is shown in the designer's preview window (without the designer-mode key,
// printing and sending off while it shows), an empty result says so; afterwards the report is
// back as designed (reference margins, filter) and sending follows the user's level.

#include "ReportDialogSteps.h"

#include "FakePrinterService.h"
#include "M61PRNDL.Regles.h"
#include "OperationAccess.h"
#include "InformeImpressio.h"
#include "PREVIEW.h"
#include "TM61FDLG.h"

#include <QTextEdit>

namespace {

// Both ways of finding a printer are closed: the list of names is emptied and the default name is
// empty.
class ServeiSenseImpressores : public ServeiFals {
public:
    ServeiSenseImpressores() { Noms.clear(); }
    QString ImpressoraPerDefecte() const override { return {}; }
};

class ReportDialogPreviewTest : public ReportDialogSteps {
protected:
    // The preview writes the report's paper into the framework's printer settings, and the
    // Ctrl+Alt+D test could leave ModeProgramador on. Both are global, so they are reset before
    // the base class tears down.
    void TearDown() override
    {
        ConfiguracioImpressoraM61() = TW14ConfiguracioImpressora();
        ModeProgramador = 0;
        ReportDialogSteps::TearDown();
    }
};

TEST_F(ReportDialogPreviewTest, WithoutAPrinterThePreviewSaysSoAndShowsNothing)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    // The printer is a local that the window knows by a plain pointer. That is why the pointer is
    // set back to null at the end of the test, before the local goes out of scope.
    tM72Printer impressora{std::make_shared<ServeiSenseImpressores>()};
    finestra->Impressora = &impressora;
    QString missatge;
    bool preview = false;
    // This message comes in a TM61FDLG and not in the engine's TStdDialog, so ResponMissatge,
    // which waits for the latter, would not answer it.
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        missatge = static_cast<TM61FDLG*>(parModal)->Texto->toPlainText().trimmed();
        // Checked while the message is still up. The pointer can be null when no preview has been
        // made yet, which counts as not visible.
        preview = PreviewDissenyador && PreviewDissenyador->isVisible();
        static_cast<QDialog*>(parModal)->done(1);
    });
    Prem(finestra->BPantalla);
    EXPECT_EQ(missatge, M61GLOB->Idioma->LlegeixSenseHint(221).trimmed());
    EXPECT_FALSE(preview);
    finestra->Impressora = nullptr;
}

TEST_F(ReportDialogPreviewTest, ThePreviewShowsThePagesAndTheDesignComesBackAsItWas)
{
    M61GLOB->CodiEmpresa = QStringLiteral("01");
    M61GLOB->CodiModulFitxers.clear();
    // Set before the designer opens: at the end sending has to be enabled under this level.
    PosaNivellOperacio(232, 0);
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    finestra->Impressora = &impressora;
    TInforme& informe = *finestra->Informe;
    // Moves the current top margin away from the reference one. After the preview MarSu must equal
    // the reference again, so -900 may neither remain nor have become the reference.
    informe.SetMarSu(-900);
    // Both flags start at the value that fails, so the test cannot pass if the preview never
    // opened and the answer never ran.
    bool imprimirActiu = true, modeCanviat = true;
    int planes = 0;
    QString titol;
    ResponModal("TFPreview", [&](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        Captura(preview, QStringLiteral("TFPreview_dissenyador"));
        imprimirActiu = preview->Imprimir->isEnabled();
        // Without a run the count is 0, and the expectation of more than 0 pages fails instead of
        // a null pointer being followed.
        planes = preview->Execucio() ? preview->Execucio()->PlanesGenerades() : 0;
        titol = preview->windowTitle();
        QTest::keyClick(preview, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        modeCanviat = ModeProgramador != 0;
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    Prem(finestra->BPantalla);
    EXPECT_GT(planes, 0);
    EXPECT_FALSE(imprimirActiu);
    EXPECT_FALSE(modeCanviat) << "Ctrl+Alt+D switched the designer mode in the designer's preview";
    // Back as designed: the reference margins, and sending as the level of 10232 allows.
    EXPECT_NE(informe.DonaMarSuOriginal(), -900);
    EXPECT_EQ(informe.MarSu(), informe.DonaMarSuOriginal());
    EXPECT_EQ(informe.MarIz(), informe.DonaMarIzOriginal());
    // Escape closes the preview but does not destroy it: the pointer is still set, and the buttons
    // can be looked at in their state after the preview.
    ASSERT_TRUE(PreviewDissenyador);
    auto* preview = static_cast<TFPreview*>(PreviewDissenyador.data());
    EXPECT_FALSE(preview->M61BotoF2->isEnabled());
    EXPECT_TRUE(preview->Imprimir->isEnabled());
    EXPECT_TRUE(preview->M61BotoF4->isEnabled());
    // A second preview reuses the window.
    ResponModal("TFPreview", [](QWidget* parModal) { QTest::keyClick(parModal, Qt::Key_Escape); });
    Prem(finestra->BPantalla);
    EXPECT_EQ(PreviewDissenyador.data(), preview);
    finestra->Impressora = nullptr;
}

TEST_F(ReportDialogPreviewTest, AnEmptyResultSaysSoAndTheFilterStaysAsDesigned)
{
    // The file holds ANA, BERTA and CARLOS, so this valid filter runs and keeps no row.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        for (TComponentInforme* c : i.Components())
            if (auto* alias = dynamic_cast<TAliasDef*>(c))
                alias->Filtre = QStringList{QStringLiteral("CLI.NOMBRE = 'NADIE'")};
    });
    ASSERT_TRUE(finestra);
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    finestra->Impressora = &impressora;
    QString missatge;
    ResponMissatge(missatge);
    Prem(finestra->BPantalla);
    EXPECT_EQ(missatge, Text(45019));
    EXPECT_EQ(AliasClients(*finestra)->Filtre, QStringList{QStringLiteral("CLI.NOMBRE = 'NADIE'")});
    finestra->Impressora = nullptr;
}

}  // namespace

namespace {

TEST_F(ReportDialogPreviewTest, AFailedRunSaysWhyOnceAndTheFilterStaysAsDesigned)
{
    // The open parenthesis makes the expression impossible to evaluate, so the run itself fails,
    // unlike a filter that just matches nothing.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        for (TComponentInforme* c : i.Components())
            if (auto* alias = dynamic_cast<TAliasDef*>(c))
                alias->Filtre = QStringList{QStringLiteral("CLI.NOMBRE = (")};
    });
    ASSERT_TRUE(finestra);
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    finestra->Impressora = &impressora;
    QStringList missatges;
    // Registered without a class name, so it takes whatever modal window comes. It is a
    // std::function because it has to name itself in order to register again.
    std::function<void(QWidget*)> respon = [&](QWidget* parCaixa) {
        if (auto* caixa = qobject_cast<TStdDialog*>(parCaixa))
            missatges << caixa->Texto->toPlainText().trimmed();
        else
            missatges << QString::fromLatin1(parCaixa->metaObject()->className());
        // The next answer must be waiting before this box closes, since a second box could open
        // straight after. It stops at three: with one box recorded it registers again, with three
        // it does not, so a run of messages cannot go on without end. An answer left unused is
        // dropped in TearDown.
        if (missatges.size() < 3)
            ResponModal(respon);
        static_cast<QDialog*>(parCaixa)->done(1);
    };
    ResponModal(respon);
    Prem(finestra->BPantalla);
    // The run's own failure, and not a second message that there was nothing to print.
    ASSERT_EQ(missatges.size(), 1) << missatges.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(missatges.first().startsWith(TextInforme(&textos_, 42004))) << missatges.first().toStdString();
    EXPECT_FALSE(PreviewDissenyador && PreviewDissenyador->isVisible());
    EXPECT_EQ(AliasClients(*finestra)->Filtre, QStringList{QStringLiteral("CLI.NOMBRE = (")});
    finestra->Impressora = nullptr;
}

}  // namespace

namespace {

TEST_F(ReportDialogPreviewTest, TheReportsForcedPaperIsThePrintersForThePreviewOnly)
{
    // Paper and orientation are both forced in the definition, so the preview has two settings to
    // lend to the printer and to take back.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        i.Papel = 11;  // A5
        i.Orientacion = TOrientacion::toForzarApaisada;
    });
    ASSERT_TRUE(finestra);
    tM72Printer impressora{std::make_shared<ServeiFals>()};
    finestra->Impressora = &impressora;
    ASSERT_TRUE(impressora.ModeDispositiu());
    // The values before the preview are kept as plain numbers, because ModeDispositiu is read
    // again during and after it and its contents change meanwhile.
    const int paperAbans = impressora.ModeDispositiu()->dmPaperSize;
    const int orientacioAbans = impressora.ModeDispositiu()->dmOrientation;
    int paperDurant = 0, orientacioDurant = 0;
    // Read while the preview is open, the only moment at which the printer should carry the
    // report's paper; 2 is landscape.
    ResponModal("TFPreview", [&](QWidget* parModal) {
        paperDurant = impressora.ModeDispositiu()->dmPaperSize;
        orientacioDurant = impressora.ModeDispositiu()->dmOrientation;
        QTest::keyClick(parModal, Qt::Key_Escape);
    });
    Prem(finestra->BPantalla);
    EXPECT_EQ(paperDurant, 11);
    EXPECT_EQ(orientacioDurant, 2);
    // The printer as it was; the framework's printer settings keep the report's paper.
    EXPECT_EQ(impressora.ModeDispositiu()->dmPaperSize, paperAbans);
    EXPECT_EQ(impressora.ModeDispositiu()->dmOrientation, orientacioAbans);
    EXPECT_EQ(ConfiguracioImpressoraM61().Paper, 11);
    EXPECT_EQ(ConfiguracioImpressoraM61().Orientacio, 2);
    finestra->Impressora = nullptr;
}

}  // namespace
