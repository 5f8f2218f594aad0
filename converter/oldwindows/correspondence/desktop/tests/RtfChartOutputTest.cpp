// The old RTF chart output as a chart window calls it, inside the started old program (log-in as
// user A, company 01): a chart panel of known size painted with coloured bars is laid into an A4
// page and exported (PDF, RTF, bitmap; the metafile refused with its message), printed on the
// fake printer service (a PDF), previewed in the chart mode of the RTF preview (F4 exports,
// Cancelar closes with 2) and sent (the first page as the print queue's ".001" page, handed to
// the mail window).

#include "OldProgramSteps.h"

#include "FakePrinterService.h"
#include "Llistats.Motor.Canvas.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61RTFPW.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueueFiles.h"
#include "PrintQueuePrinters.h"
#include "RtfOutput.h"
#include "SpoolEmail.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The chart panel: 400 by 250 pixels, a pale yellow ground with a red, a green and a blue bar.
constexpr QSize kMidaPanell(400, 250);
const QColor kFons(255, 240, 160);
const QColor kBarraVermella(210, 30, 30);
const QColor kBarraVerda(30, 160, 60);
const QColor kBarraBlava(30, 60, 200);

QPixmap PintaBarres()
{
    QPixmap imatge(kMidaPanell);
    imatge.fill(kFons);
    QPainter pintor(&imatge);
    pintor.fillRect(QRect(40, 50, 80, 200), kBarraVermella);
    pintor.fillRect(QRect(160, 120, 80, 130), kBarraVerda);
    pintor.fillRect(QRect(280, 20, 80, 230), kBarraBlava);
    return imatge;
}

bool Proper(QRgb parPixel, const QColor& parColor, int parMarge = 24)
{
    return std::abs(qRed(parPixel) - parColor.red()) <= parMarge && std::abs(qGreen(parPixel) - parColor.green()) <= parMarge
        && std::abs(qBlue(parPixel) - parColor.blue()) <= parMarge;
}

// The box of parImatge's pixels of colour parColor (with parGris, of its grey: a monochrome
// printer's page).
QRect AreaColor(const QImage& parImatge, const QColor& parColor, bool parGris = false)
{
    QRect area;
    for (int y = 0; y < parImatge.height(); ++y)
        for (int x = 0; x < parImatge.width(); ++x) {
            const QRgb pixel = parImatge.pixel(x, y);
            if (parGris ? std::abs(qGray(pixel) - qGray(parColor.rgb())) <= 6 : Proper(pixel, parColor))
                area = area.united(QRect(x, y, 1, 1));
        }
    return area;
}

// A PDF as a reader sees it: its page count, the first page's size in points and that page
// drawn at two pixels a point.
struct TPdfLlegit {
    int Pagines = 0;
    QSizeF Punts;
    QImage Pagina;
};

TPdfLlegit LlegeixPdf(const QString& parFitxer)
{
    TPdfLlegit llegit;
    QPdfDocument pdf;
    if (pdf.load(parFitxer) != QPdfDocument::Error::None)
        return llegit;
    llegit.Pagines = pdf.pageCount();
    if (llegit.Pagines < 1)
        return llegit;
    llegit.Punts = pdf.pagePointSize(0);
    QImage pagina = pdf.render(0, (llegit.Punts * 2).toSize());
    llegit.Pagina = pagina.convertToFormat(QImage::Format_RGB32);
    return llegit;
}

// The margins of the chart report (twips, top and bottom negative) and where they put the chart
// on the page, in points: whole millimetres (25 mm, 12 mm, 20 mm) in twips, the chart across the
// width between them with the panel's proportions.
constexpr int kMargeEsquerre = 1440;
constexpr int kMargeDret = 720;
constexpr int kMargeSuperior = -1134;
constexpr double kEsquerraPunts = 1417 / 20.0;
constexpr double kAmpladaPunts = (11905 - 1417 - 680) / 20.0;
constexpr double kDaltPunts = 1134 / 20.0;

class RtfChartOutput : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        principal_ = EntraUsuariA();
        ASSERT_NE(principal_, nullptr);
        ASSERT_TRUE(dir_.isValid());
        // The printer on the fake printer service (this machine has none): each one a PDF.
        CreaImpressoraLlistat() = [this] {
            auto impressora = std::make_unique<tM72Printer>(std::make_shared<ServeiFals>());
            impressora->PosaFitxerPDF(dir_.filePath(QStringLiteral("impres%1.pdf").arg(++impressores_)));
            return impressora;
        };
        panell_.setPixmap(PintaBarres());
        panell_.resize(kMidaPanell);
        grafic_.PanellGrafic = &panell_;
        grafic_.MargeEsquerre = kMargeEsquerre;
        grafic_.MargeDret = kMargeDret;
        grafic_.MargeSuperior = kMargeSuperior;
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        ObreDespresExportar = false;
        ImpressioDialegPrimer = false;
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    // The export dialog answered with filter parFiltre (0 RTF ... 3 PDF) and the name parNom.
    void RespostaExportacio(int parFiltre, const QString& parNom)
    {
        ResponModal("QFileDialog", [this, parFiltre, parNom](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            filtres_ = dialeg->nameFilters();
            filtreProposat_ = dialeg->selectedNameFilter();
            dialeg->selectNameFilter(dialeg->nameFilters().value(parFiltre));
            dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(parNom);
            static_cast<QDialog*>(dialeg)->accept();
        });
    }

    // The PDF holds one A4 page with the chart inside the report's margins.
    static void EsperaGraficALaPagina(const QString& parPdf, bool parGris = false)
    {
        const TPdfLlegit pdf = LlegeixPdf(parPdf);
        ASSERT_EQ(pdf.Pagines, 1) << parPdf.toStdString();
        EXPECT_NEAR(pdf.Punts.width(), 595.3, 1.0);
        EXPECT_NEAR(pdf.Punts.height(), 841.9, 1.0);
        // The chart is the ground's colour with the three bars on it (their greys on a monochrome
    // printer).
        const QRect fons = AreaColor(pdf.Pagina, kFons, parGris);
        ASSERT_FALSE(fons.isEmpty());
        EXPECT_NEAR(fons.left() / 2.0, kEsquerraPunts, 0.75);
        EXPECT_NEAR(fons.width() / 2.0, kAmpladaPunts, 0.75);
        EXPECT_NEAR(fons.top() / 2.0, kDaltPunts, 0.75);
        EXPECT_NEAR(fons.height() / 2.0, kAmpladaPunts * kMidaPanell.height() / kMidaPanell.width(), 0.75);
        const QRect vermella = AreaColor(pdf.Pagina, kBarraVermella, parGris);
        ASSERT_FALSE(vermella.isEmpty());
        EXPECT_NEAR(vermella.left() / 2.0, kEsquerraPunts + 40 * kAmpladaPunts / kMidaPanell.width(), 0.75);
        EXPECT_FALSE(AreaColor(pdf.Pagina, kBarraBlava, parGris).isEmpty());
    }

    QString Fitxer(const QString& parNom) const { return dir_.filePath(parNom); }

    TM61MainF* principal_ = nullptr;
    QTemporaryDir dir_;
    int impressores_ = 0;
    QLabel panell_;
    TM61InformeGraficRTF grafic_;
    QStringList filtres_;
    QString filtreProposat_;
};

TEST_F(RtfChartOutput, ExportedAsPdfRtfOrBitmapTheFileHoldsTheChart)
{
    struct Cas {
        int filtre;
        const char* nom;     // typed in the dialog
        const char* fitxer;  // written
        std::function<void(const QString&)> comprova;
    };
    const Cas casos[] = {
        {3, "informe.pdf", "informe.PDF", [](const QString& parFitxer) { EsperaGraficALaPagina(parFitxer); }},
        {0, "informe", "informe.RTF",
         [](const QString& parFitxer) {
             QFile fitxer(parFitxer);
             ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
             const QByteArray rtf = fitxer.readAll();
             EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
             // A picture group with the PNG's bytes (its signature in hexadecimal).
             EXPECT_TRUE(rtf.contains("{\\pict")) << rtf.left(400).toStdString();
             EXPECT_TRUE(rtf.toLower().contains("89504e470d0a1a0a"));
         }},
        {1, "barras.dat", "barras.BMP",
         [](const QString& parFitxer) {
             QImage imatge;
             ASSERT_TRUE(imatge.load(parFitxer, "BMP"));
             EXPECT_EQ(imatge.size(), kMidaPanell);
             EXPECT_TRUE(Proper(imatge.pixel(80, 200), kBarraVermella, 0));
             EXPECT_TRUE(Proper(imatge.pixel(200, 200), kBarraVerda, 0));
             EXPECT_TRUE(Proper(imatge.pixel(200, 30), kFons, 0));
         }},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.fitxer);
        RespostaExportacio(cas.filtre, Fitxer(QString::fromLatin1(cas.nom)));
        EXPECT_EQ(ImprimeixGraficRTF(kDestiRTFExportar, QStringLiteral("Ventas por trimestre"), grafic_, kImpressoraRTFActual), 1);
        OblidaRespostesModals();
        // The dialog offers the four formats, PDF first.
        EXPECT_EQ(filtres_.size(), 4);
        EXPECT_EQ(filtreProposat_, filtres_.value(3));
        ASSERT_TRUE(QFileInfo::exists(Fitxer(QString::fromLatin1(cas.fitxer))))
            << QDir(dir_.path()).entryList(QDir::Files).join(u' ').toStdString();
        cas.comprova(Fitxer(QString::fromLatin1(cas.fitxer)));
    }
}

TEST_F(RtfChartOutput, AnEnhancedMetafileIsRefusedWithItsMessage)
{
    RespostaExportacio(2, Fitxer(QStringLiteral("informe.emf")));
    RespostaMissatge(QStringLiteral("RtfChartOutputEmf"));
    EXPECT_EQ(ImprimeixGraficRTF(kDestiRTFExportar, QStringLiteral("Ventas por trimestre"), grafic_, kImpressoraRTFActual), 2);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges[0].contains(QStringLiteral("EMF"))) << fMissatges[0].toStdString();
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

// The default printer of the fake service prints in black and white.
TEST_F(RtfChartOutput, PrintedTheChartIsAOnePagePdfOfThePrinter)
{
    EXPECT_EQ(ImprimeixGraficRTF(kDestiRTFImprimir, QStringLiteral("Ventas por trimestre"), grafic_, kImpressoraRTFActual), 1);
    const QStringList pdfs = QDir(dir_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(u' ').toStdString();
    EsperaGraficALaPagina(Fitxer(pdfs[0]), true);
}

TEST_F(RtfChartOutput, ThePreviewShowsTheChartExportsItWithF4AndCancelarLeavesWithTwo)
{
    const QString pdf = Fitxer(QStringLiteral("PREVIA.PDF"));
    bool mostrada = false;
    ResponModal("TM61RTFPWF", [&](QWidget* parModal) {
        mostrada = true;
        auto* preview = static_cast<TM61RTFPWF*>(parModal);
        QCoreApplication::processEvents();
        CapturaFinestra(preview, QStringLiteral("RtfChartPreview"));
        EXPECT_TRUE(preview->ModeGrafic());
        EXPECT_EQ(preview->windowTitle(), M61GLOB->Texte(336) + QStringLiteral("Ventas por trimestre"));
        EXPECT_EQ(preview->NombrePagines(), 1);
        // Chart mode: copy offered, no page navigation, no search.
        EXPECT_TRUE(preview->Copiar->isVisible());
        EXPECT_FALSE(preview->Primer->isVisible());
        EXPECT_FALSE(preview->BotoThumbs->isVisible());
        EXPECT_FALSE(preview->M61BotoF3->isEnabled());
        // The page shown holds the chart.
        const QImage pagina = preview->WPPreview->ImatgePagina(0, 1.0).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(AreaColor(pagina, kBarraVermella).isEmpty());
        // Copy: the chart panel's picture to the clipboard.
        preview->Copiar->click();
        EXPECT_EQ(QApplication::clipboard()->image().size(), kMidaPanell);
        ResponModal("QFileDialog", [&pdf](QWidget* parDialeg) {
            auto* dialeg = static_cast<QFileDialog*>(parDialeg);
            dialeg->selectNameFilter(dialeg->nameFilters().value(3));
            dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            static_cast<QDialog*>(dialeg)->accept();
        });
        QTest::keyClick(preview, Qt::Key_F4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(preview->isVisible());
        preview->Cancelar->click();
    });
    EXPECT_EQ(ImprimeixGraficRTF(kDestiRTFPantalla, QStringLiteral("Ventas por trimestre"), grafic_, kImpressoraRTFActual), 2);
    OblidaRespostesModals();
    EXPECT_TRUE(mostrada);
    EsperaGraficALaPagina(pdf);
}

TEST_F(RtfChartOutput, SentTheFirstPageIsRecordedInTheSpoolAndHandedToTheMailWindow)
{
    // The correspondence window open, as the user has it to send.
    QAction* item = principal_->ItemMenu(10232);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(M61MAILEF, nullptr);
    const QString base = DonaNomTemporalCua();
    // A page of an earlier sending goes first.
    QFile vella(CamiLocal(base + QStringLiteral(".002")));
    ASSERT_TRUE(vella.open(QIODevice::WriteOnly));
    vella.write("antigua");
    vella.close();

    EXPECT_EQ(ImprimeixGraficRTF(kDestiRTFEnviar, QStringLiteral("Ventas por trimestre"), grafic_, kImpressoraRTFActual), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(CamiLocal(base + QStringLiteral(".002"))));
    QFile fitxer(CamiLocal(base + QStringLiteral(".001")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly)) << fitxer.fileName().toStdString();
    tLLPaginaGravada pagina;
    double dpi = 0;
    ASSERT_TRUE(LlegeixPaginaGravadaSpool(fitxer.readAll(), pagina, dpi));
    EXPECT_EQ(dpi, 96);
    // The chart is the page's picture, at the left and top margins, across the width between.
    const tLLDrawRecord* imatge = nullptr;
    for (const tLLDrawRecord& registre : pagina)
        if (registre.Type == tLLDrawRecord::Image)
            imatge = &registre;
    ASSERT_NE(imatge, nullptr);
    EXPECT_NEAR(imatge->Rect.left(), kEsquerraPunts * 96 / 72, 1.0);
    EXPECT_NEAR(imatge->Rect.top(), kDaltPunts * 96 / 72, 1.0);
    // (The rectangle counts both its corner pixels.)
    EXPECT_NEAR(imatge->Rect.width(), kAmpladaPunts * 96 / 72, 1.5);
    const QImage dibuix = imatge->Imatge.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Proper(dibuix.pixel(dibuix.width() * 80 / 400, dibuix.height() * 200 / 250), kBarraVermella, 0));

    // The mail window got the chart's name as subject and the page as its attachment.
    ASSERT_NE(M61MAILEF->FinestraCorreu, nullptr);
    TM61MAILTF& correu = *M61MAILEF->FinestraCorreu;
    CapturaFinestra(M61MAILEF, QStringLiteral("RtfChartSend"));
    EXPECT_EQ(correu.Asunto->text(), QStringLiteral("Ventas por trimestre"));
    EXPECT_TRUE(correu.DonaRutaAdjunt(0).startsWith(base)) << correu.DonaRutaAdjunt(0).toStdString();
}

}  // namespace
