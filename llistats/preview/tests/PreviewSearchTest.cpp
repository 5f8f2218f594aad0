#include "Llistats.Preview.Metafile.h"
#include "Llistats.Motor.Document.h"
#include "PreviewRules.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QString span(const QString& parTexte, const QString& parCerca, int parOcurrencia = 1)
{
    tLLEstatCerca estat{PreparaCerca(parCerca), parOcurrencia, false};
    const tLLSpanCerca s = ProcessaTexteCerca(estat, parTexte);
    return s.Valid() ? parTexte.mid(s.Inici, s.Llargada) : QStringLiteral("<cap>");
}

// A page of text records, one per entry, one below the other.
tM72Metafile pagina(const QStringList& parTextos)
{
    tLLCanvasGravador canvas(96);
    tLLFont font;
    font.Size = 12;
    int y = 10;
    for (const QString& t : parTextos) {
        canvas.DrawText(QRect(10, y, 300, 20), t, font, 0);
        y += 30;
    }
    tM72Metafile meta;
    meta.Registres = canvas.PrenRegistres();
    meta.Mida = QSize(400, 400);
    return meta;
}

int dibuixa(tM72Metafile& parMeta, QImage* parImatge = nullptr)
{
    QImage imatge(400, 400, QImage::Format_RGB32);
    imatge.fill(Qt::white);
    QPainter painter(&imatge);
    parMeta.Draw(painter, QRect(0, 0, 400, 400));
    painter.end();
    if (parImatge)
        *parImatge = imatge;
    return parMeta.NumCoincidenciaARemarcar;
}

bool teColor(const QImage& parImatge, QRgb parColor)
{
    for (int y = 0; y < parImatge.height(); ++y)
        for (int x = 0; x < parImatge.width(); ++x)
            if ((parImatge.pixel(x, y) | 0xFF000000u) == parColor)
                return true;
    return false;
}

}  // namespace

TEST(PreviewSearch, NumericModeMapsTheMatchOverTheDots)
{
    EXPECT_EQ(span("Total 1.234.567", "234567"), "234.567");
    EXPECT_EQ(span("Total 1.234.567", "1234"), "1.234");
    EXPECT_EQ(span("Total 1.234.567", "1.234"), "1.234");
    // A lone dot leaves numeric mode and looks for the dot itself.
    EXPECT_FALSE(PreparaCerca(".").ModeNumeric);
    EXPECT_EQ(span("Total 1.234.567", "."), ".");
    // Accents and case fold both ways; the second occurrence in one record.
    EXPECT_EQ(span("Declaración ANUAL de la DECLARACION", "declaracion", 2), "DECLARACION");
    EXPECT_EQ(span("DECLARACION", QStringLiteral("declaración")), "DECLARACION");
    EXPECT_EQ(span("abc", "x"), "<cap>");
}

TEST(PreviewSearch, ReplayCountsHighlightsAndLocatesOccurrences)
{
    tM72Metafile meta = pagina({"Ana y Luis", "nada", "ANA y ana"});
    meta.CadenaARemarcar = QStringLiteral("ana");
    meta.NumCoincidenciaARemarcar = -1;
    QImage imatge;
    EXPECT_EQ(dibuixa(meta, &imatge), 3);  // counting, two of them in one record
    EXPECT_FALSE(teColor(imatge, qRgb(51, 153, 254)));

    meta.NumCoincidenciaARemarcar = 2;
    EXPECT_EQ(dibuixa(meta, &imatge), 2);
    EXPECT_TRUE(teColor(imatge, qRgb(51, 153, 254)));
    EXPECT_EQ(meta.CoincidenciaCoordY, 70);
    EXPECT_EQ(meta.CoincidenciaCoordX, 10);

    meta.CadenaARemarcar = QStringLiteral("pedro");
    meta.NumCoincidenciaARemarcar = -1;
    EXPECT_EQ(dibuixa(meta), 0);
    meta.NumCoincidenciaARemarcar = 4;  // beyond the page's occurrences
    meta.CadenaARemarcar = QStringLiteral("ana");
    EXPECT_EQ(dibuixa(meta), 0);
}

TEST(PreviewSearch, LinkPiecesOnOneLineMakeOneLink)
{
    tLLCanvasGravador canvas(96);
    const tLLFont font;
    canvas.DrawText(QRect(10, 50, 40, 12), "(Fichero", font, 0);
    canvas.DrawText(QRect(50, 50, 40, 12), " adjunto", font, 0);
    canvas.DrawText(QRect(90, 50, 10, 12), " :", font, 0);
    canvas.DrawText(QRect(100, 50, 60, 12), " factura.pdf)", font, 0);
    canvas.DrawText(QRect(10, 80, 60, 12), " otra.pdf)", font, 0);  // no link started on its line
    tM72Metafile meta;
    meta.Registres = canvas.PrenRegistres();
    meta.Mida = QSize(400, 400);
    meta.EsPreviewCorrespondencia = true;
    dibuixa(meta);
    auto& links = meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    ASSERT_EQ(links.DescripcioFitxerAdjunt.size(), 1);
    EXPECT_EQ(links.DescripcioFitxerAdjunt[0], "(Fichero adjunto : factura.pdf)");
    EXPECT_EQ(links.CoordenadesReals[0], QRect(QPoint(10, 50), QPoint(159, 61)));
    EXPECT_EQ(DonaNomFitxerAdjunt(links.DescripcioFitxerAdjunt[0]), "factura.pdf");

    RecalculaCoordenadesLinks(links, 150);
    EXPECT_EQ(links.Coordenades[0], QRect(QPoint(15, 75), QPoint(239, 92)));
    EXPECT_EQ(LinkEnPunt(links, QPoint(239, 92)), 0);
    EXPECT_EQ(LinkEnPunt(links, QPoint(240, 92)), -1);
    RecalculaCoordenadesLinks(links, 100);
    EXPECT_EQ(links.Coordenades[0], links.CoordenadesReals[0]);
    EXPECT_EQ(LinkEnPunt(links, QPoint(158, 60)), 0);
}

TEST(PreviewQuestions, ThumbnailsShowTheAnswerPagesPlaceAFieldAndAStrayMarkerStaysText)
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    informe->LlistaEditPreguntesINDIVIDUALS << PreguntesList{0, 0, QStringLiteral("1"), QStringLiteral("RESPUESTA")};
    tLLCanvasGravador canvas(96);
    tLLFont font;
    font.Size = 14;
    canvas.DrawText(QRect(10, 10, 200, 30), QStringLiteral("XIDENTIFXVELTRSETXPREGX0#0"), font, 0);
    canvas.DrawText(QRect(10, 60, 200, 30), QStringLiteral("XIDENTIFXVELTRSETXPREGX0#5"), font, 0);  // no part 5
    tM72Metafile meta;
    meta.Registres = canvas.PrenRegistres();
    meta.Mida = QSize(400, 400);
    meta.Document = &document;
    QList<QRect> colocades;
    meta.OnMarcaPregunta = [&colocades](const tLLMarcaPregunta& m, const QRect& r) {
        EXPECT_EQ(m.NumPregunta, 0);
        colocades << r;
    };
    auto tinta = [](const QImage& parImatge, const QRect& parZona) {
        for (int y = parZona.top(); y <= parZona.bottom(); ++y)
            for (int x = parZona.left(); x <= parZona.right(); ++x)
                if (parImatge.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    QImage pagina;
    dibuixa(meta, &pagina);
    EXPECT_EQ(colocades, (QList<QRect>{QRect(10, 10, 200, 30)}));
    EXPECT_FALSE(tinta(pagina, QRect(10, 10, 200, 30)));  // the field covers it, nothing drawn
    EXPECT_TRUE(tinta(pagina, QRect(10, 60, 200, 30)));   // a marker without its part is text

    meta.EsPerThumbs = true;
    QImage miniatura;
    dibuixa(meta, &miniatura);
    EXPECT_EQ(colocades.size(), 1);
    EXPECT_TRUE(tinta(miniatura, QRect(10, 10, 200, 30)));
    // The answer, not the marker: the same as drawing the answer itself.
    tM72Metafile resposta;
    tLLCanvasGravador c2(96);
    c2.DrawText(QRect(10, 10, 200, 30), QStringLiteral("RESPUESTA"), font, tllTextNoClip | tllTextNoPrefix);
    c2.DrawText(QRect(10, 60, 200, 30), QStringLiteral("XIDENTIFXVELTRSETXPREGX0#5"), font, 0);
    resposta.Registres = c2.PrenRegistres();
    resposta.Mida = QSize(400, 400);
    QImage esperada;
    dibuixa(resposta, &esperada);
    EXPECT_EQ(miniatura, esperada);
}

#include "Llistats.Motor.Rtf.h"
#include "ReportTestSupport.h"

namespace {

// A merge letter's page in the preview is text: the search finds the merged name and the
// letter's own words on the letter of that record only.
class PreviewSearchMerge : public ReportFixture {};

TEST_F(PreviewSearchMerge, TheSearchFindsTheMergedValuesOfEachLetter)
{
    tLLDocument document;
    auto* merge = new tLLFusionRTF(&document);
    merge->SQL = QStringLiteral("SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    auto* letter = new tLLRTF(merge);
    ASSERT_TRUE(letter->CarregaTexte("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Estimado cliente "
                                     "{\\field{\\*\\fldinst MERGEFIELD 0030C_NOMBRE}{\\fldrslt x}}: le escribimos.\\par}"));
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
    std::vector<tM72Metafile> pages;
    for (int n = 1; n <= 2; ++n) {
        tLLCanvasGravador canvas(96);
        ASSERT_TRUE(document.ImprimirPlana(n, &canvas) || n == 2);
        tM72Metafile meta;
        meta.Registres = canvas.PrenRegistres();
        meta.Mida = QSize(794, 1123);
        pages.push_back(std::move(meta));
    }
    document.FinalitzaImprimir();
    const auto found = [](tM72Metafile& parPage, const char* parText) {
        parPage.CadenaARemarcar = QString::fromUtf8(parText);
        parPage.NumCoincidenciaARemarcar = -1;
        QImage image(794, 1123, QImage::Format_RGB32);
        QPainter painter(&image);
        parPage.Draw(painter, QRect(0, 0, 794, 1123));
        return parPage.NumCoincidenciaARemarcar;
    };
    EXPECT_EQ(found(pages[0], "ana"), 1);
    EXPECT_EQ(found(pages[0], "luis"), 0);
    EXPECT_EQ(found(pages[1], "LUIS"), 1);
    EXPECT_EQ(found(pages[1], "escribimos"), 1);
}

}  // namespace
