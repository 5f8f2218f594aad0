// The help viewer as an adviser meets it, from the program's own start-up: F1 on the companies
// window shows its page in the floating help window; the guide from "Guia del Usuario" with its
// contents; pages by context and anchor, the history, the font sizes, the search with its
// highlights, printing a chapter to PDF, an operation link that opens the companies window and
// one whose menu item the user's level disables. Grabs of the windows.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "HelpHooks.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.HTMLQ9HelpViewer.h"
#include "M72.VisorHTML.h"
#include "M72HELP3F.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "M72.Operacions.EditorRTF.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cGuiaUsuari = 1060;
constexpr int cOperacioEmpreses = 10102;

class HelpProgramTest : public PassesAssessor {
protected:
    void TearDown() override
    {
        if (TM72HELP3F* finestra = FinestraAjuda())
            finestra->close();
        QCoreApplication::processEvents();
        PassesAssessor::TearDown();
    }
    // The help window as F1 on the companies window leaves it.
    TM72HELP3F* AjudaDesDEmpreses()
    {
        TTXEMPMF* empreses = ObreEmpreses();
        if (!empreses)
            return nullptr;
        Prem(Qt::Key_F1);
        QCoreApplication::processEvents();
        return FinestraAjuda();
    }
    static QString Text(TM72VisorHTML* parVisor) { return parVisor->document()->toPlainText(); }
};

TEST_F(HelpProgramTest, F1OnTheCompaniesWindowShowsItsPageFloating)
{
    TM72HELP3F* ajuda = AjudaDesDEmpreses();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->isVisible());
    EXPECT_EQ(ajuda->UltimHelpContext, 1200);
    EXPECT_TRUE(Text(ajuda->VisorHtml).contains(QStringLiteral("se dan de alta, se consultan y se modifican las empresas")));
    EXPECT_TRUE(ajuda->windowTitle().startsWith(QStringLiteral("Ayuda: ")));
    // Too narrow a screen to dock: floating, no dock button.
    EXPECT_EQ(ModeHelp(), tM72ModeHelp::tM72ModeHelp_Normal);
    EXPECT_FALSE(ajuda->BtnDock->isVisible());
    ajuda->BtnDockClick();
    EXPECT_EQ(ModeHelp(), tM72ModeHelp::tM72ModeHelp_Normal);
    // The page's picture, 1024 pixels wide, fits the floating pane: nothing scrolls sideways.
    TM72VisorHTML* visor = ajuda->VisorHtml;
    const QString imatge = QStringLiteral("img_empresas.png");
    const int ample = visor->AmpladaImatge(imatge);
    EXPECT_GT(ample, 0);
    EXPECT_LE(ample, visor->viewport()->width());
    EXPECT_EQ(visor->horizontalScrollBar()->maximum(), 0);
    CapturaFinestra(ajuda, QStringLiteral("ayuda_empresas_flotante"));
    // A pane wider than the picture shows it at its own width.
    const QSize mida = ajuda->size();
    ajuda->resize(1400, mida.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(visor->AmpladaImatge(imatge), 1024);
    ajuda->resize(mida);
    QCoreApplication::processEvents();
    EXPECT_EQ(visor->AmpladaImatge(imatge), ample);
    // Esc closes the floating window.
    QTest::keyClick(ajuda, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(FinestraAjuda(), nullptr);
}

TEST_F(HelpProgramTest, UserGuideFromItsMenuItemWithTheContents)
{
    QAction* guia = principal->AccioMenu(cGuiaUsuari);
    ASSERT_NE(guia, nullptr);
    ASSERT_TRUE(guia->isVisible());
    ASSERT_TRUE(guia->isEnabled());
    bool vista = false;
    RespostaModal<tM72HELP3FTableOfContents> resposta([&](tM72HELP3FTableOfContents* parGuia) {
        vista = true;
        EXPECT_EQ(parGuia->UltimHelpContext, 5);
        EXPECT_TRUE(Text(parGuia->VisorHtml).contains(QStringLiteral("Esta guía explica cómo se trabaja con Taxora7")));
        EXPECT_TRUE(parGuia->PanellContingut->isVisible());
        EXPECT_TRUE(Text(parGuia->VisorHtmlContingut).contains(QStringLiteral("Selección de empresa")));
        EXPECT_FALSE(parGuia->BtnDock->isVisible());
        CapturaFinestra(parGuia, QStringLiteral("ayuda_guia_usuario"));
        // A contents entry opens its page by context.
        parGuia->VisorHtmlContingut->EnllacClicat(QStringLiteral("idh_00100.htm"));
        EXPECT_EQ(parGuia->UltimHelpContext, 100);
        parGuia->close();
    });
    guia->trigger();
    EXPECT_TRUE(vista);
}

TEST_F(HelpProgramTest, ContextsAnchorsAndHistory)
{
    TM72HELP3F* ajuda = AjudaDesDEmpreses();
    ASSERT_NE(ajuda, nullptr);
    THTMLQ9HelpViewer* visor = VisorAjuda();
    ASSERT_NE(visor, nullptr);
    // An anchor's context opens its page scrolled to the anchor's paragraph.
    visor->DisplayHelpByContext(1202);
    EXPECT_EQ(ajuda->UltimHelpContext, 1202);
    EXPECT_TRUE(Text(ajuda->VisorHtml).contains(QStringLiteral("Nombre: la razón social")));
    // Contexts 1 and 0 are the contents.
    visor->DisplayHelpByContext(1);
    EXPECT_EQ(ajuda->UltimHelpContext, 0);
    EXPECT_TRUE(Text(ajuda->VisorHtml).contains(QStringLiteral("I. Primeros pasos")));
    visor->DisplayHelpByContext(0);
    // The same page twice is one entry: 1200, 1202, 0.
    EXPECT_EQ(ajuda->Historia().Entrades(), QList<int>({1200, 1202, 0}));
    ajuda->BtnAnteriorClick();
    EXPECT_EQ(ajuda->UltimHelpContext, 1202);
    EXPECT_TRUE(ajuda->BtnSeguent->isEnabled());
    ajuda->BtnSeguentClick();
    EXPECT_EQ(ajuda->UltimHelpContext, 0);
    EXPECT_FALSE(ajuda->BtnSeguent->isEnabled());
    // A link to the contents page file and one between pages.
    ajuda->VisorHtml->EnllacClicat(QStringLiteral("idh_19000.htm"));
    EXPECT_EQ(ajuda->UltimHelpContext, 19000);
    ajuda->VisorHtml->EnllacClicat(QStringLiteral("idh_00000.htm"));
    EXPECT_EQ(ajuda->UltimHelpContext, 0);
    // A page that the archive lacks: an empty page, nothing raised.
    visor->DisplayHelpByContext(123);
    EXPECT_TRUE(Text(ajuda->VisorHtml).trimmed().isEmpty());
}

TEST_F(HelpProgramTest, F1OnTheNameFieldShowsItsParagraphFirstThenTheHelpWindow)
{
    TTXEMPMF* empreses = ObreEmpreses();
    ASSERT_NE(empreses, nullptr);
    empreses->Descrip->setFocus();
    QCoreApplication::processEvents();
    Prem(Qt::Key_F1);
    QCoreApplication::processEvents();
    // The hint: the name's paragraph, cut at the next field's anchor; no help window yet.
    ASSERT_TRUE(HiHaHintAjuda());
    const QString hint = TexteHintAjudaMostrat();
    EXPECT_TRUE(hint.contains(QStringLiteral("la razón social tal como figura en la Agencia Tributaria")));
    EXPECT_FALSE(hint.contains(QStringLiteral("Persona de contacto")));
    EXPECT_FALSE(hint.contains(QStringLiteral("se dan de alta")));
    EXPECT_TRUE(FinestraAjuda() == nullptr || !FinestraAjuda()->isVisible());
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == QStringLiteral("HintAjuda") && finestra->isVisible())
            CapturaFinestra(finestra, QStringLiteral("ayuda_hint_nombre_empresa"));
    // The second F1 takes the hint away and opens the help window on the field's paragraph.
    Prem(Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(HiHaHintAjuda());
    TM72HELP3F* ajuda = FinestraAjuda();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->isVisible());
    EXPECT_EQ(ajuda->UltimHelpContext, 1202);
    EXPECT_TRUE(Text(ajuda->VisorHtml).contains(QStringLiteral("se dan de alta, se consultan y se modifican las empresas")));
}

TEST_F(HelpProgramTest, FontSizesCycleAndTheSearchHighlightsEveryHit)
{
    TM72HELP3F* ajuda = AjudaDesDEmpreses();
    ASSERT_NE(ajuda, nullptr);
    QList<int> mides;
    for (int i = 0; i < 3; ++i) {
        ajuda->BtnTamanyFont->click();
        mides.append(ajuda->VisorHtml->MidaFont());
    }
    EXPECT_EQ(mides, QList<int>({10, 12, 8}));

    ajuda->BtnBuscar->click();
    ASSERT_TRUE(ajuda->PanellBusca->isVisible());
    EXPECT_EQ(ajuda->BtnBuscar->toolTip(), QStringLiteral("Cancelar Búsqueda"));
    QTest::keyClicks(ajuda->EditBusca, QStringLiteral("empresa"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    EXPECT_EQ(ajuda->TexteBuscat, QStringLiteral("EMPRESA"));
    const QString resultats = Text(ajuda->VisorHtmlBusqueda);
    // The titles that hold the word first, the last of them first.
    const qsizetype empreses = resultats.indexOf(QStringLiteral("Empresas"));
    const qsizetype seleccio = resultats.indexOf(QStringLiteral("Selección de empresa"));
    const qsizetype guia = resultats.indexOf(QStringLiteral("Guía del usuario"));
    ASSERT_GE(empreses, 0);
    EXPECT_LT(empreses, seleccio);
    EXPECT_LT(seleccio, guia);
    const int ocurrencies = int(resultats.toUpper().count(QStringLiteral("EMPRESA")));
    EXPECT_EQ(ajuda->VisorHtmlBusqueda->Remarques().size(), ocurrencies);
    CapturaFinestra(ajuda, QStringLiteral("ayuda_busqueda"));
    // A result opens its page with the word highlighted there too.
    ajuda->VisorHtmlBusqueda->EnllacClicat(QStringLiteral("idh_00100.htm"));
    EXPECT_EQ(ajuda->UltimHelpContext, 100);
    EXPECT_EQ(ajuda->VisorHtml->Remarques().size(), int(Text(ajuda->VisorHtml).toUpper().count(QStringLiteral("EMPRESA"))));
    EXPECT_FALSE(ajuda->VisorHtml->Remarques().isEmpty());
    // Two words are one text that no page holds: nothing found, nothing highlighted later.
    ajuda->EditBusca->setText(QStringLiteral("empresa ayuda"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    EXPECT_TRUE(ajuda->TexteBuscat.isEmpty());
    EXPECT_FALSE(Text(ajuda->VisorHtmlBusqueda).contains(QStringLiteral("Empresas")));
    ajuda->VisorHtml->EnllacClicat(QStringLiteral("idh_01200.htm"));
    EXPECT_TRUE(ajuda->VisorHtml->Remarques().isEmpty());
}

// Any word of the guide is found: "NIF", which only the companies' page holds.
TEST_F(HelpProgramTest, TheSearchFindsAnyWordOfTheGuide)
{
    TM72HELP3F* ajuda = AjudaDesDEmpreses();
    ASSERT_NE(ajuda, nullptr);
    ajuda->BtnBuscar->click();
    ASSERT_TRUE(ajuda->PanellBusca->isVisible());
    QTest::keyClicks(ajuda->EditBusca, QStringLiteral("nif"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    EXPECT_EQ(ajuda->TexteBuscat, QStringLiteral("NIF"));
    const QString resultats = Text(ajuda->VisorHtmlBusqueda);
    EXPECT_TRUE(resultats.contains(QStringLiteral("Empresas"))) << resultats.toStdString();
    EXPECT_FALSE(resultats.contains(QStringLiteral("Selección de empresa"))) << resultats.toStdString();
    CapturaFinestra(ajuda, QStringLiteral("ayuda_busqueda_nif"));
}

// A word that no page holds: the results say so in the program's language, and nothing stays
// highlighted.
TEST_F(HelpProgramTest, ASearchThatFindsNothingSaysSo)
{
    TM72HELP3F* ajuda = AjudaDesDEmpreses();
    ASSERT_NE(ajuda, nullptr);
    ajuda->BtnBuscar->click();
    ASSERT_TRUE(ajuda->PanellBusca->isVisible());
    QTest::keyClicks(ajuda->EditBusca, QStringLiteral("zarzaparrilla"));
    QTest::keyClick(ajuda->EditBusca, Qt::Key_Return);
    EXPECT_TRUE(ajuda->TexteBuscat.isEmpty());
    EXPECT_EQ(Text(ajuda->VisorHtmlBusqueda).trimmed(),
              QStringLiteral("No se ha encontrado ninguna página que contenga el texto buscado."));
    EXPECT_TRUE(ajuda->VisorHtmlBusqueda->Remarques().isEmpty());
    CapturaFinestra(ajuda, QStringLiteral("ayuda_busqueda_sin_resultados"));
}

TEST_F(HelpProgramTest, ChapterOfALevelTwoPagePrintsItsParentAndSubtree)
{
    TM72HELP3F* ajuda = AjudaDesDEmpreses();
    ASSERT_NE(ajuda, nullptr);
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("capitulo.pdf"));
    // The printer chosen once in the print dialog (Ctrl and the print button) stays.
    ResponModal("QPrintDialog", [&](QWidget* parModal) {
        // The dialog's own choices go to the printer on OK; a PDF file is chosen after them.
        auto* dialeg = static_cast<QPrintDialog*>(parModal);
        dialeg->accept();
        dialeg->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialeg->printer()->setOutputFileName(pdf);
    });
    ajuda->BtnImpreClick(true);
    ASSERT_TRUE(QFile::exists(pdf));
    QFile::remove(pdf);
    // "Imprimir Capítulo" from the page's menu.
    QAction* capitol = nullptr;
    for (QAction* accio : ajuda->PopupMenu->actions())
        if (accio->text() == QStringLiteral("Imprimir Capítulo"))
            capitol = accio;
    ASSERT_NE(capitol, nullptr);
    capitol->trigger();
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    QString text;
    for (int p = 0; p < document.pageCount(); ++p)
        text += document.getAllText(p).text();
    EXPECT_TRUE(text.contains(QStringLiteral("La ventana principal")));
    EXPECT_TRUE(text.contains(QStringLiteral("Selección de empresa")));
    EXPECT_TRUE(text.contains(QStringLiteral("se dan de alta")));
    EXPECT_FALSE(text.contains(QStringLiteral("Esta guía explica")));
    EXPECT_FALSE(text.contains(QStringLiteral("acoplarse a la izquierda")));
    // The operation links are left out of the printed pages.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Empresas del menú Empresa"))) << qPrintable(text);
}

TEST_F(HelpProgramTest, OperationLinkOpensTheCompaniesWindowUnlessItsItemIsDisabled)
{
    THTMLQ9HelpViewer* visor = VisorAjuda();
    ASSERT_NE(visor, nullptr);
    visor->DisplayHelpByContext(19000);
    TM72HELP3F* ajuda = FinestraAjuda();
    ASSERT_NE(ajuda, nullptr);
    // The main help window shows the link with its mark.
    EXPECT_TRUE(ajuda->VisorHtml->FontDocument().contains(QStringLiteral("<a href=\"javascript:hhctrl_1.hhclick()\">")));
    ajuda->VisorHtml->EnllacClicat(QStringLiteral("javascript:hhctrl_1.hhclick()"));
    QCoreApplication::processEvents();
    TTXEMPMF* empreses = principal->findChild<TTXEMPMF*>();
    ASSERT_NE(empreses, nullptr);
    empreses->close();
    QCoreApplication::processEvents();
    ajuda->close();
    QCoreApplication::processEvents();

    DefineixNivell(QStringLiteral("Sin empresas"), {{cOperacioEmpreses, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("ROSA"), QStringLiteral("rosa1"), QStringLiteral("Sin empresas")));
    ASSERT_FALSE(principal->AccioMenu(cOperacioEmpreses)->isEnabled());
    visor->DisplayHelpByContext(19000);
    ASSERT_NE(FinestraAjuda(), nullptr);
    FinestraAjuda()->VisorHtml->EnllacClicat(QStringLiteral("javascript:hhctrl_1.hhclick()"));
    QCoreApplication::processEvents();
    EXPECT_EQ(principal->findChild<TTXEMPMF*>(), nullptr);
    FinestraAjuda()->close();
    TornaSupervisor();
}

TEST_F(HelpProgramTest, FieldLinkBringsTheCompaniesWindowToItsRecordTabAndField)
{
    TTXEMPMF* empreses = ObreEmpreses();
    ASSERT_NE(empreses, nullptr);
    empreses->PageControl->setCurrentWidget(empreses->PestanyaFormularis);
    QCoreApplication::processEvents();
    THTMLQ9HelpViewer* visor = VisorAjuda();
    ASSERT_NE(visor, nullptr);
    visor->DisplayHelpByContext(1200);
    TM72HELP3F* ajuda = FinestraAjuda();
    ASSERT_NE(ajuda, nullptr);
    ASSERT_TRUE(ajuda->VisorHtml->FontDocument().contains(QStringLiteral("<a href=\"javascript:hhctrl_1.hhclick()\">")));
    ajuda->VisorHtml->EnllacClicat(QStringLiteral("javascript:hhctrl_1.hhclick()"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The same window, on the record tab with the NIF focused.
    EXPECT_EQ(principal->findChildren<TTXEMPMF*>().size(), 1);
    EXPECT_EQ(empreses->PageControl->currentWidget(), empreses->Mant);
    EXPECT_TRUE(empreses->NIF->hasFocus() || empreses->focusWidget() == empreses->NIF);
    CapturaFinestra(empreses, QStringLiteral("ayuda_enlace_nif_empresas"));
}

TEST_F(HelpProgramTest, FromTheTextEditorTheFloatingWindowWithoutOperationLinks)
{
    QByteArray text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Estimado cliente:\\par}";
    bool vista = false;
    RespostaModal<TM72FinestraEditorRTF> editor([&](TM72FinestraEditorRTF* parEditor) {
        QApplication::setActiveWindow(parEditor);
        VisorAjuda()->DisplayHelpByContext(19000);
        TM72HELP3F* flotant = FinestraAjudaFlotant();
        vista = flotant != nullptr;
        if (flotant) {
            EXPECT_TRUE(flotant->ObligaNoDocked());
            EXPECT_EQ(FinestraAjuda(), nullptr);
            EXPECT_FALSE(flotant->UltimCalMostrarLinksaOperacio);
            EXPECT_TRUE(flotant->VisorHtml->FontDocument().contains(QStringLiteral("<!--<a href=\"javascript:hhctrl_1")));
            EXPECT_FALSE(flotant->BtnDock->isVisible());
            CapturaFinestra(flotant, QStringLiteral("ayuda_desde_editor_rtf"));
            flotant->close();
        }
        parEditor->BotoESC->click();
    });
    ObraDissenyTextesRTF(text, QStringLiteral("Carta"));
    EXPECT_TRUE(editor.Respost());
    EXPECT_TRUE(vista);
}

}  // namespace

int main(int argc, char** argv)
{
    return programtest::ExecutaProves(argc, argv);
}
