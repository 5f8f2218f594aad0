// The old RTF print preview as an adviser reaches it: the old program's start and log-in, the
// main window's "Correspondencia", its "Archivos" page, a letter of the user's documents folder
// and OK (merge and show): the merge shows the letter in the preview. The zoom ladder, the thumbnail column and its limits,
// the search that goes on with the next page, a search without hits (352), the page buttons that
// scroll a one-page letter, and the define button a non-supervisor does not get.

#include "RtfEditorSteps.h"

#include "FakePrinterService.h"
#include "M61DOCS.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueuePrinters.h"
#include "M61SGRID.h"
#include "TM61FDLG.h"

#include "M61ADJ.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61RTFPW.h"
#include "RichTextControl.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class RtfPreviewWindow : public RtfEditorSteps {
protected:
    void SetUp() override
    {
        RtfEditorSteps::SetUp();
        // The merge's printer on the fake printer service (this machine has none).
        CreaImpressoraLlistat() = [this] {
            auto impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
            impressora->PosaFitxerPDF(pdfs_.filePath(QStringLiteral("impres%1.pdf").arg(++impressions_)));
            return impressora;
        };
    }
    QTemporaryDir pdfs_;
    int impressions_ = 0;
    void TearDown() override
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        RtfEditorSteps::TearDown();
    }
    // A letter of parPagines pages in the user's documents folder; from page 2 each names a
    // quarter's settlement.
    static void EscriuCarta(const QString& parNom, int parPagines)
    {
        QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\f0\\fs22 "
                         "Estimados clientes:\\par ";
        for (int pagina = 1; pagina <= parPagines; ++pagina) {
            if (pagina > 1)
                rtf += "\\page ";
            rtf += "P\\'e1gina " + QByteArray::number(pagina) + " de la carta.\\par ";
            if (pagina > 1)
                rtf += "Liquidaci\\'f3n del trimestre " + QByteArray::number(pagina) + ".\\par ";
        }
        rtf += "}";
        QDir().mkpath(QFileInfo(LocalCarta(parNom)).path());
        QFile fitxer(LocalCarta(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(rtf);
    }
    // User A (not the supervisor) logged in, the folder remembered, "Correspondencia" and its
    // "Archivos" page (Ctrl+PageUp from "Envío").
    TM61MAILEF* ObreArchivos() { return ObreCartes(QStringLiteral("A"), [] {}); }
    // The letter's row chosen and OK (merge and show); parPreview answers the preview.
    void Previsualitza(const QString& parNom, const std::function<void(TM61RTFPWF*)>& parPreview)
    {
        TM61MAILEF* finestra = ObreArchivos();
        ASSERT_NE(finestra, nullptr);
        auto* pagina = static_cast<TM61PaginaDocuments*>(finestra->PanellArchivos);
        pagina->VesAFila(pagina->BuscaFilaDocument(parNom));
        pagina->LListaArxius->setFocus();
        QCoreApplication::processEvents();
        bool mostrada = false;
        ResponModal("TM61RTFPWF", [&mostrada, parPreview](QWidget* parModal) {
            mostrada = true;
            parPreview(static_cast<TM61RTFPWF*>(parModal));
        });
        ASSERT_TRUE(finestra->Aceptar->isEnabled());
        finestra->Aceptar->click();
        QCoreApplication::processEvents();
        OblidaRespostesModals();
        EXPECT_TRUE(mostrada);
    }
};

TEST_F(RtfPreviewWindow, TheMergedLetterZoomsPagesThumbnailsAndSearchesOnWithTheNextPage)
{
    EscriuCarta(QStringLiteral("TRIMESTRE.RTF"), 3);
    int resultat = -1;
    Previsualitza(QStringLiteral("TRIMESTRE"), [&](TM61RTFPWF* preview) {
        QCoreApplication::processEvents();
        CapturaFinestra(preview, QStringLiteral("RtfPreview"));
        EXPECT_EQ(preview->NombrePagines(), 3);
        EXPECT_EQ(preview->PaginaActual(), 0);
        EXPECT_TRUE(preview->WPPreview->TextPagina(0).contains(QStringLiteral("Estimados clientes"))) << preview->WPPreview->TextPagina(0).toStdString();
        EXPECT_TRUE(preview->windowTitle().contains(QStringLiteral("TRIMESTRE"))) << preview->windowTitle().toStdString();
        // A non-supervisor does not define the letter.
        EXPECT_FALSE(preview->DefinirLlistat->isEnabled());
        // Zoom out to 66, then in along the ladder to 400.
        for (int i = 0; i < 8; ++i)
            preview->FerPetit->click();
        EXPECT_EQ(preview->Zoom(), TM61ZoomRTF::z66);
        EXPECT_FALSE(preview->FerPetit->isEnabled());
        QList<TM61ZoomRTF> escala;
        for (int i = 0; i < 7; ++i) {
            preview->FerGran->click();
            escala << preview->Zoom();
        }
        EXPECT_EQ(escala, (QList<TM61ZoomRTF>{TM61ZoomRTF::z75, TM61ZoomRTF::Plana, TM61ZoomRTF::z100, TM61ZoomRTF::Amplada,
                                             TM61ZoomRTF::z200, TM61ZoomRTF::z250, TM61ZoomRTF::z400}));
        EXPECT_FALSE(preview->FerGran->isEnabled());
        // At 400 % the page is four times its size on the screen.
        EXPECT_NEAR(preview->WPPreview->width(), preview->WPPreview->MidaPaper().width() * 4.0 + 8, 1.5);
        // The thumbnails: full page, the column shown; a width of 120 is not taken.
        preview->BotoThumbs->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(preview->Zoom(), TM61ZoomRTF::Plana);
        EXPECT_TRUE(preview->ThumbsPanel->isVisible());
        EXPECT_TRUE(preview->ThumbsTitol->text().endsWith(QStringLiteral("3")));
        const int ampleAbans = preview->ThumbsSplitter->sizes().value(0);
        emit preview->ThumbsSplitter->splitterMoved(120, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(preview->ThumbsSplitter->sizes().value(0), ampleAbans);
        CapturaFinestra(preview, QStringLiteral("RtfPreviewMiniatures"));
        // A thumbnail clicked shows its page.
        QTest::mouseClick(preview->ThumbsWPPreview, Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, preview->ThumbsWPPreview->DaltPagina(2) + 10));
        EXPECT_EQ(preview->PaginaActual(), 2);
        EXPECT_EQ(preview->Edit1->text(), QStringLiteral("3"));
        preview->BotoThumbs->click();
        // The search from the first page finds page 2; the next page goes on to page 3.
        preview->PrimerClick();
        QTest::keyClick(preview, Qt::Key_F3);
        EXPECT_TRUE(preview->PanelBuscar->isVisible());
        EXPECT_FALSE(preview->FerGran->isVisible());
        preview->EditBusca->setText(QStringLiteral("liquidación"));
        QTest::keyClick(preview->EditBusca, Qt::Key_Return);
        EXPECT_EQ(preview->WPPreview->Trobada().Pagina, 1);
        EXPECT_EQ(preview->PaginaActual(), 1);
        CapturaFinestra(preview, QStringLiteral("RtfPreviewCerca"));
        preview->SegPlana->click();
        EXPECT_EQ(preview->PaginaActual(), 2);
        EXPECT_EQ(preview->WPPreview->Trobada().Pagina, 2);
        // A text that is nowhere: 352, the selection cleared.
        QString missatge;
        ResponModal("TM61FDLG", [&missatge](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatge = dialeg->Texto->toPlainText();
            dialeg->Ok->click();
        });
        preview->EditBusca->setText(QStringLiteral("inexistente"));
        QTest::keyClick(preview->EditBusca, Qt::Key_Return);
        EXPECT_EQ(missatge.trimmed(), M61GLOB->Texte(352).trimmed());
        EXPECT_FALSE(preview->WPPreview->Trobada().Valida());
        preview->Cancelar->click();
        resultat = preview->result();
    });
    EXPECT_EQ(resultat, 2);
}

TEST_F(RtfPreviewWindow, TheButtonsOfAOnePageLetterScrollIt)
{
    EscriuCarta(QStringLiteral("BREVE.RTF"), 1);
    Previsualitza(QStringLiteral("BREVE"), [](TM61RTFPWF* preview) {
        QCoreApplication::processEvents();
        EXPECT_EQ(preview->NombrePagines(), 1);
        preview->PosaZoom(TM61ZoomRTF::z200);
        QCoreApplication::processEvents();
        QScrollBar* barra = preview->AreaPreview->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 0);
        EXPECT_TRUE(preview->SegPlana->isEnabled());
        EXPECT_EQ(barra->value(), 0);
        preview->SegPlana->click();
        EXPECT_GT(barra->value(), 0);
        EXPECT_EQ(preview->PaginaActual(), 0);
        preview->Primer->click();
        EXPECT_EQ(barra->value(), 0);
        QTest::keyClick(preview, Qt::Key_Escape);
    });
}

// F4 exports the letter; Shift+F4 also opens the exported file, which the offscreen desktop
// cannot do: the attempt is told with the file's kind.
TEST_F(RtfPreviewWindow, ShiftF4ExportsTheLetterAndOpensIt)
{
    EscriuCarta(QStringLiteral("BREVE.RTF"), 1);
    const QString pdf = pdfs_.filePath(QStringLiteral("EXPORTADA.PDF"));
    QStringList missatges;
    Previsualitza(QStringLiteral("BREVE"), [&](TM61RTFPWF* preview) {
        QCoreApplication::processEvents();
        for (const bool majuscula : {false, true}) {
            SCOPED_TRACE(majuscula);
            QFile::remove(pdf);
            missatges.clear();
            ResponModal("QFileDialog", [&pdf, majuscula](QWidget* parDialeg) {
                if (majuscula)
                    CapturaFinestra(parDialeg, QStringLiteral("RtfPreviewExporta"));
                parDialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
                static_cast<QDialog*>(parDialeg)->accept();
            });
            ResponModal("TM61FDLG", [&missatges](QWidget* parModal) {
                auto* dialeg = static_cast<TM61FDLG*>(parModal);
                missatges << dialeg->Texto->toPlainText();
                dialeg->Ok->click();
            });
            QTest::mouseClick(preview->M61BotoF4, Qt::LeftButton, majuscula ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::processEvents();
            EXPECT_GT(QFileInfo(pdf).size(), 0);
            if (majuscula) {
                ASSERT_EQ(missatges.size(), 1);
                EXPECT_TRUE(missatges[0].contains(QStringLiteral("PDF"))) << missatges[0].toStdString();
            } else {
                EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u' ').toStdString();
            }
            OblidaRespostesModals();
        }
        preview->Cancelar->click();
    });
}

}  // namespace

// The page display searched backwards: from a hit at the start of a page the search goes on to
// the page before it, and from its first hit it finds none.
TEST(RtfPreviewPageDisplay, SearchingBackFromAHitAtTheStartOfAPageGoesToThePageBefore)
{
    rtf::RichText texte;
    ASSERT_TRUE(rtf::ReadRich("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\f0\\fs22 "
                              "Primera p\\'e1gina con recibo.\\par \\page Recibo de la segunda.\\par }",
                              texte));
    TM61VistaPaginesRTF vista;
    vista.PosaText(texte);
    ASSERT_EQ(vista.NombrePagines(), 2);
    const TM61TrobadaRTF segona = vista.Busca(QStringLiteral("recibo"), 1, false);
    ASSERT_EQ(segona.Pagina, 1);
    ASSERT_EQ(segona.Inici, 0);
    vista.MarcaTrobada(segona);
    const TM61TrobadaRTF primera = vista.Busca(QStringLiteral("recibo"), 1, false);
    EXPECT_EQ(primera.Pagina, 0);
    EXPECT_GT(primera.Inici, 0);
    vista.MarcaTrobada(primera);
    EXPECT_FALSE(vista.Busca(QStringLiteral("recibo"), 0, false).Valida());
}
