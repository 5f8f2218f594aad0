// The painter canvas keeps its fonts, pens and brushes between calls and lets Qt clip only
// texts that do not fit: a page drawn through it must look exactly like the same page drawn
// call by call with every state set afresh and every text clipped to its frame.

#include "PainterCanvas.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

tLLFont Lletra(int parSize, quint32 parColor = 0, bool parBold = false, bool parItalic = false,
               const QString& parName = QStringLiteral("Arial"))
{
    tLLFont font;
    font.Name = parName;
    font.Size = parSize;
    font.Color = parColor;
    font.Bold = parBold;
    font.Italic = parItalic;
    return font;
}

tLLDrawRecord Texte(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags = 0)
{
    tLLDrawRecord record;
    record.Type = tLLDrawRecord::Text;
    record.Rect = parRect;
    record.Texte = parText;
    record.Font = parFont;
    record.Flags = parFlags;
    return record;
}

// A page at 300 dpi that changes font, colour, pen and brush between texts, with texts that
// fit, texts wider or taller than their frames, and texts allowed to run out of them.
tLLPaginaGravada Pagina()
{
    const QString llarg = QStringLiteral("Un concepto mucho más largo que su columna, que el marco corta");
    tLLPaginaGravada page;
    page.push_back(Texte({100, 100, 900, 60}, QStringLiteral("Cliente número 1"), Lletra(10)));
    page.push_back(Texte({1100, 100, 400, 60}, QStringLiteral("1.234,56"), Lletra(10), tllTextRight));
    page.push_back(Texte({100, 200, 500, 60}, llarg, Lletra(10)));
    page.push_back(Texte({100, 300, 900, 30}, QStringLiteral("Más alto que su marco"), Lletra(14, 0x0000FF, true)));
    tLLDrawRecord line;
    line.Type = tLLDrawRecord::Line;
    line.Rect = QRect(QPoint(100, 380), QPoint(1500, 380));
    line.Ploma = tLLPloma{0xFF0000, 30, tllPlomaTrazos};
    page.push_back(line);
    page.push_back(Texte({100, 400, 900, 60}, QStringLiteral("Tras la línea"), Lletra(10, 0x008000)));
    tLLDrawRecord fill;
    fill.Type = tLLDrawRecord::Fill;
    fill.Rect = QRect(100, 500, 1400, 70);
    fill.Color = 0xC0C0C0;
    page.push_back(fill);
    page.push_back(Texte({100, 500, 1400, 70}, QStringLiteral("Centrado sobre gris"), Lletra(12, 0, true),
                         tllTextCenter));
    tLLDrawRecord shape;
    shape.Type = tLLDrawRecord::Shape;
    shape.Forma = tllFormaRectangleArrodonit;
    shape.Rect = QRect(100, 600, 600, 200);
    shape.Cantonada = QSize(60, 60);
    shape.Ploma = tLLPloma{0x800000, 0, tllPlomaSolida};
    shape.Pinzell = tLLPinzell{0x00FFFF, tllPinzellSolid};
    page.push_back(shape);
    page.push_back(Texte({120, 620, 560, 60}, QStringLiteral("Dentro del recuadro"), Lletra(10)));
    tLLDrawRecord polygon;
    polygon.Type = tLLDrawRecord::Polygon;
    polygon.Punts = QPolygon({QPoint(800, 600), QPoint(1000, 800), QPoint(800, 800)});
    polygon.Ploma = tLLPloma{0, 15, tllPlomaSolida};
    polygon.Pinzell = tLLPinzell{0x0000FF, tllPinzellCreu};
    page.push_back(polygon);
    tLLDrawRecord ellipse = shape;
    ellipse.Forma = tllFormaEllipse;
    ellipse.Rect = QRect(1100, 600, 300, 200);
    ellipse.Pinzell = tLLPinzell{0xFFFFFF, tllPinzellBuit};
    page.push_back(ellipse);
    page.push_back(Texte({100, 900, 500, 60}, llarg, Lletra(10, 0, false, true)));
    page.push_back(Texte({100, 1000, 500, 60}, llarg, Lletra(10, 0x0000FF), tllTextNoClip));
    page.push_back(Texte({100, 1100, 500, 130}, llarg, Lletra(10), tllTextWordBreak));
    page.push_back(Texte({100, 1250, 500, 60}, QStringLiteral("Otra letra"), Lletra(11, 0, false, false,
                                                                                     QStringLiteral("Courier New"))));
    page.push_back(Texte({700, 1250, 500, 60}, QStringLiteral("Y la primera otra vez"), Lletra(10)));
    tLLDrawRecord rotated;
    rotated.Type = tLLDrawRecord::RotatedText;
    rotated.Rect = QRect(1500, 1300, 0, 0);
    rotated.Texte = QStringLiteral("Girado");
    rotated.Font = Lletra(10, 0xFF00FF);
    rotated.Angle = 90;
    page.push_back(rotated);
    page.push_back(Texte({100, 1350, 900, 60}, QStringLiteral("Después del giro"), Lletra(10)));
    return page;
}

// The same page drawn call by call: each call on its own state, each text clipped to its frame.
void DibuixaCridaACrida(const tLLPaginaGravada& parPagina, QPainter& parPainter)
{
    const double dpi = parPainter.device()->logicalDpiY();
    for (const tLLDrawRecord& record : parPagina) {
        parPainter.save();
        QFont font(record.Font.Name);
        font.setPixelSize(std::max(1, int(std::lround(record.Font.Size * dpi / 72.0))));
        font.setBold(record.Font.Bold);
        font.setItalic(record.Font.Italic);
        parPainter.setFont(font);
        QPen pen(ColorDePlataforma(record.Ploma.Color));
        const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::DashDotDotLine};
        pen.setStyle(styles[record.Ploma.Estil]);
        pen.setWidthF(record.Ploma.AmpladaTwips <= 0 ? 0.0 : record.Ploma.AmpladaTwips * dpi / 1440.0);
        const Qt::BrushStyle brushes[] = {Qt::NoBrush, Qt::SolidPattern, Qt::HorPattern, Qt::VerPattern,
                                          Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        const QBrush brush(ColorDePlataforma(record.Pinzell.Color), brushes[record.Pinzell.Estil]);
        switch (record.Type) {
        case tLLDrawRecord::Fill:
            parPainter.fillRect(record.Rect, ColorDePlataforma(record.Color));
            break;
        case tLLDrawRecord::Text: {
            parPainter.setPen(ColorDePlataforma(record.Font.Color));
            int flags = Qt::AlignTop;
            flags |= record.Flags & tllTextRight ? Qt::AlignRight
                     : record.Flags & tllTextCenter ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
            if (record.Flags & tllTextWordBreak)
                flags |= Qt::TextWordWrap;
            if (record.Flags & tllTextNoClip)
                flags |= Qt::TextDontClip;
            else
                parPainter.setClipRect(record.Rect);
            parPainter.drawText(record.Rect, flags, record.Texte);
            break;
        }
        case tLLDrawRecord::RotatedText:
            parPainter.setPen(ColorDePlataforma(record.Font.Color));
            parPainter.translate(record.Rect.topLeft());
            parPainter.rotate(-record.Angle);
            parPainter.drawText(QPoint(0, 0), record.Texte);
            break;
        case tLLDrawRecord::Line:
            parPainter.setPen(pen);
            parPainter.drawLine(record.Rect.topLeft(), record.Rect.bottomRight());
            break;
        case tLLDrawRecord::Shape:
            parPainter.setPen(pen);
            parPainter.setBrush(brush);
            if (record.Forma == tllFormaEllipse)
                parPainter.drawEllipse(record.Rect);
            else
                parPainter.drawRoundedRect(record.Rect, record.Cantonada.width() / 2.0, record.Cantonada.height() / 2.0);
            break;
        case tLLDrawRecord::Polygon:
            parPainter.setPen(pen);
            parPainter.setBrush(brush);
            parPainter.drawPolygon(record.Punts);
            break;
        case tLLDrawRecord::Image:
            break;
        }
        parPainter.restore();
    }
}

QImage Imatge300()
{
    QImage image(1700, 1500, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(300 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

// A PDF at 300 dpi of parPlanes pages, each drawn by parDibuixa.
template <typename Dibuixa>
QByteArray Pdf(Dibuixa parDibuixa, int parPlanes = 1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int page = 0; page < parPlanes; ++page) {
            if (page > 0)
                writer.newPage();
            parDibuixa(painter);
        }
    }
    return buffer.data();
}

TEST(PainterCanvasTest, APageLooksTheSameAsDrawnCallByCallWithEveryTextClipped)
{
    const tLLPaginaGravada page = Pagina();
    QImage canvas = Imatge300();
    QImage reference = Imatge300();
    {
        QPainter painter(&canvas);
        ReprodueixPagina(page, 300, painter);
    }
    {
        QPainter painter(&reference);
        DibuixaCridaACrida(page, painter);
    }
    EXPECT_TRUE(canvas == reference);
    // The over-wide text is clipped at its frame's right edge; the one allowed out runs past it.
    auto ink = [&](int parX0, int parX1, int parY) {
        int count = 0;
        for (int y = parY; y < parY + 60; ++y)
            for (int x = parX0; x < parX1; ++x)
                count += canvas.pixel(x, y) != qRgb(255, 255, 255);
        return count;
    };
    EXPECT_GT(ink(100, 600, 200), 500);
    EXPECT_EQ(ink(600, 1100, 200), 0);
    EXPECT_GT(ink(600, 1100, 1000), 500);

    // The caller's painter state comes back after the page.
    QImage image = Imatge300();
    QPainter painter(&image);
    const QFont font(QStringLiteral("Courier New"), 7);
    painter.setFont(font);
    painter.setPen(Qt::red);
    ReprodueixPagina(page, 300, painter);
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
}

TEST(PainterCanvasTest, APdfPageReadsAndRendersTheSameAsDrawnCallByCall)
{
    const tLLPaginaGravada page = Pagina();
    const QByteArray canvas = Pdf([&](QPainter& parPainter) {
        tLLCanvasPainter pdf(parPainter);
        for (const tLLDrawRecord& record : page)  // at the writer's own resolution, without a replay's scaling
            switch (record.Type) {
            case tLLDrawRecord::Text:
                pdf.DrawText(record.Rect, record.Texte, record.Font, record.Flags);
                break;
            case tLLDrawRecord::RotatedText:
                pdf.DrawTextRotated(record.Rect.topLeft(), record.Texte, record.Font, record.Angle);
                break;
            case tLLDrawRecord::Fill:
                pdf.FillRect(record.Rect, record.Color);
                break;
            case tLLDrawRecord::Line:
                pdf.DrawLine(record.Rect.topLeft(), record.Rect.bottomRight(), record.Ploma);
                break;
            case tLLDrawRecord::Shape:
                pdf.DrawShape(record.Forma, record.Rect, record.Cantonada, record.Ploma, record.Pinzell);
                break;
            case tLLDrawRecord::Polygon:
                pdf.DrawPolygon(record.Punts, record.Ploma, record.Pinzell);
                break;
            case tLLDrawRecord::Image:
                break;
            }
    });
    const QByteArray reference = Pdf([&](QPainter& parPainter) { DibuixaCridaACrida(page, parPainter); });
    // Fewer graphics states and clips: a smaller page.
    EXPECT_LT(canvas.size(), reference.size());

    auto llegeix = [](const QByteArray& parPdf, QString& parText) {
        QBuffer buffer;
        buffer.setData(parPdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument reader;
        reader.load(&buffer);
        EXPECT_EQ(reader.pageCount(), 1);
        parText = reader.getAllText(0).text();
        return reader.render(0, QSize(874, 1240));  // A5 at 150 dpi
    };
    QString canvasText, referenceText;
    const QImage canvasImage = llegeix(canvas, canvasText);
    const QImage referenceImage = llegeix(reference, referenceText);
    EXPECT_TRUE(canvasText.contains(QStringLiteral("Cliente número 1"))) << canvasText.toStdString();
    EXPECT_EQ(canvasText, referenceText);
    ASSERT_FALSE(canvasImage.isNull());
    EXPECT_TRUE(canvasImage == referenceImage);
}

// A PDF without its creation date, which is the only byte two writers of the same page differ by.
QByteArray SenseData(QByteArray parPdf)
{
    const qsizetype inici = parPdf.indexOf("/CreationDate");
    return inici < 0 ? parPdf : parPdf.remove(inici, parPdf.indexOf('\n', inici) - inici);
}

// Words drawn from their frame's top left corner with no clip, as a merged letter draws each
// word of a line: the canvas draws them from lines laid out once for every page, and each page,
// the first as the later ones, comes out byte for byte as plain drawText calls write it, on PDF
// and on an image. Underlined, struck-out and centred texts keep Qt's own path.
TEST(PainterCanvasTest, WordsDrawnFromTheirCornerAreTheBytesOfPlainDrawText)
{
    struct Paraula {
        QRect Rect;
        QString Text;
        tLLFont Font;
        int Flags = tllTextNoPrefix | tllTextNoClip;
    };
    tLLFont subratllada = Lletra(10);
    subratllada.Underline = true;
    tLLFont ratllada = Lletra(10, 0x0000FF);
    ratllada.StrikeOut = true;
    const QList<Paraula> paraules{
        {{100, 100, 200, 60}, QStringLiteral("Estimado"), Lletra(10)},
        {{320, 100, 200, 60}, QStringLiteral("cliente:"), Lletra(10)},
        {{100, 200, 300, 60}, QStringLiteral("pr\u00f3xima"), Lletra(11, 0x008000, true)},
        {{420, 200, 300, 60}, QStringLiteral("visita"), Lletra(12, 0, false, true)},
        {{100, 300, 300, 60}, QStringLiteral("Times"), Lletra(10, 0, false, false, QStringLiteral("Times New Roman"))},
        {{100, 400, 300, 60}, QStringLiteral("subrayado"), subratllada},
        {{420, 400, 300, 60}, QStringLiteral("tachado"), ratllada},
        {{100, 500, 300, 60}, QStringLiteral("1.234,56"), Lletra(10), tllTextRight | tllTextNoClip},
        {{100, 600, 300, 60}, QStringLiteral("Cliente n\u00famero 17"), Lletra(10)},
        {{100, 700, 300, 60}, QStringLiteral("Estimado"), Lletra(10)},
    };
    const auto perCanvas = [&](QPainter& parPainter) {
        tLLCanvasPainter canvas(parPainter);
        for (const Paraula& p : paraules)
            canvas.DrawText(p.Rect, p.Text, p.Font, p.Flags);
    };
    const auto perQt = [&](QPainter& parPainter) {
        const double dpi = parPainter.device()->logicalDpiY();
        for (const Paraula& p : paraules) {
            QFont font(p.Font.Name);
            font.setPixelSize(std::max(1, int(std::lround(p.Font.Size * dpi / 72.0))));
            font.setBold(p.Font.Bold);
            font.setItalic(p.Font.Italic);
            font.setUnderline(p.Font.Underline);
            font.setStrikeOut(p.Font.StrikeOut);
            parPainter.setFont(font);
            parPainter.setPen(ColorDePlataforma(p.Font.Color));
            const int alineacio = p.Flags & tllTextRight ? Qt::AlignRight : Qt::AlignLeft;
            parPainter.drawText(p.Rect, Qt::AlignTop | alineacio | Qt::TextDontClip, p.Text);
        }
    };
    const QByteArray reference = SenseData(Pdf(perQt));
    ASSERT_TRUE(reference.startsWith("%PDF"));
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(SenseData(Pdf(perCanvas)), reference) << "page " << page;
    QImage canvas = Imatge300();
    QImage plain = Imatge300();
    {
        QPainter painter(&canvas);
        perCanvas(painter);
    }
    {
        QPainter painter(&plain);
        perQt(painter);
    }
    EXPECT_TRUE(canvas == plain);
    EXPECT_NE(canvas, Imatge300());
}

// Words of one colour around a line of another: the words after the line get their own pen
// back, as plain calls setting each pen write them.
TEST(PainterCanvasTest, WordsAfterALineOfAnotherColourTakeTheirOwnPenAgain)
{
    tLLPloma blava;
    blava.Color = 0xFF0000;
    const auto perCanvas = [&](QPainter& parPainter) {
        tLLCanvasPainter canvas(parPainter);
        const int flags = tllTextNoPrefix | tllTextNoClip;
        canvas.DrawText(QRect(100, 100, 300, 60), QStringLiteral("Rojo"), Lletra(10, 0x0000FF), flags);
        canvas.DrawText(QRect(420, 100, 300, 60), QStringLiteral("otra"), Lletra(10, 0x0000FF), flags);
        canvas.DrawLine(QPoint(100, 180), QPoint(700, 180), blava);
        canvas.DrawText(QRect(100, 200, 300, 60), QStringLiteral("sigue"), Lletra(10, 0x0000FF), flags);
        canvas.DrawText(QRect(100, 300, 300, 60), QStringLiteral("negro"), Lletra(10), flags);
    };
    const auto perQt = [&](QPainter& parPainter) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(int(std::lround(10 * parPainter.device()->logicalDpiY() / 72.0)));
        parPainter.setFont(font);
        const int flags = Qt::AlignTop | Qt::AlignLeft | Qt::TextDontClip;
        parPainter.setPen(QColor(255, 0, 0));
        parPainter.drawText(QRect(100, 100, 300, 60), flags, QStringLiteral("Rojo"));
        parPainter.drawText(QRect(420, 100, 300, 60), flags, QStringLiteral("otra"));
        QPen linia(QColor(0, 0, 255));
        linia.setWidthF(0.0);
        parPainter.setPen(linia);
        parPainter.drawLine(QPoint(100, 180), QPoint(700, 180));
        parPainter.setPen(QColor(255, 0, 0));
        parPainter.drawText(QRect(100, 200, 300, 60), flags, QStringLiteral("sigue"));
        parPainter.setPen(QColor(0, 0, 0));
        parPainter.drawText(QRect(100, 300, 300, 60), flags, QStringLiteral("negro"));
    };
    const QByteArray reference = SenseData(Pdf(perQt));
    ASSERT_TRUE(reference.startsWith("%PDF"));
    EXPECT_EQ(SenseData(Pdf(perCanvas)), reference);
}

// The same words drawn in one thread on devices of other resolutions, directions and fonts of
// their own (an image paints with the application's font, a widget with its own): each device
// gets the bytes plain drawText gives it, not a line laid out for another device.
TEST(PainterCanvasTest, WordsOnDevicesOfOtherResolutionsDirectionsAndFontsAreEachPlainDrawText)
{
    const QStringList paraules{QStringLiteral("Estimado"), QStringLiteral("AVATAR Tyrol"),
                               QStringLiteral("pr\u00f3xima visita"), QStringLiteral("\u0645\u0631\u062d\u0628\u0627 12 ab")};
    const tLLFont font = Lletra(10);
    enum FontPropia { Cap, SenseKerning, SenseHinting };
    struct Dispositiu {
        int Dpi;
        Qt::LayoutDirection Direccio;
        FontPropia Font = Cap;
    };
    const QList<Dispositiu> dispositius{
        {300, Qt::LayoutDirectionAuto}, {300, Qt::LeftToRight}, {300, Qt::RightToLeft}, {96, Qt::LeftToRight},
        {600, Qt::RightToLeft},         {300, Qt::LayoutDirectionAuto, SenseKerning},
        {300, Qt::LayoutDirectionAuto, SenseHinting},                   {300, Qt::LayoutDirectionAuto}};
    const QFont fontAplicacio = QGuiApplication::font();
    // One run's lines for every device.
    tLLCanvasPainter::LiniesDisposades linies;
    const auto imatge = [](int parDpi) {
        QImage image(1700, 900, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(parDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::white);
        return image;
    };
    const auto comenca = [](QPainter& parPainter, const Dispositiu& parDispositiu) {
        if (parDispositiu.Direccio != Qt::LayoutDirectionAuto)
            parPainter.setLayoutDirection(parDispositiu.Direccio);
    };
    for (const Dispositiu& d : dispositius) {
        QFont propia = fontAplicacio;
        if (d.Font == SenseKerning)
            propia.setKerning(false);
        else if (d.Font == SenseHinting)
            propia.setHintingPreference(QFont::PreferNoHinting);
        QGuiApplication::setFont(propia);
        QImage canvas = imatge(d.Dpi);
        QImage plain = imatge(d.Dpi);
        {
            QPainter painter(&canvas);
            comenca(painter, d);
            tLLCanvasPainter canvasPainter(painter, &linies);
            for (int i = 0; i < paraules.size(); ++i)
                canvasPainter.DrawText(QRect(100, 100 + 200 * i, 900, 60), paraules[i], font,
                                       tllTextNoPrefix | tllTextNoClip);
        }
        {
            QPainter painter(&plain);
            comenca(painter, d);
            QFont qfont(font.Name);
            qfont.setPixelSize(std::max(1, int(std::lround(font.Size * d.Dpi / 72.0))));
            painter.setFont(qfont);
            painter.setPen(ColorDePlataforma(font.Color));
            for (int i = 0; i < paraules.size(); ++i)
                painter.drawText(QRect(100, 100 + 200 * i, 900, 60), Qt::AlignTop | Qt::AlignLeft | Qt::TextDontClip,
                                 paraules[i]);
        }
        QGuiApplication::setFont(fontAplicacio);
        EXPECT_TRUE(canvas == plain) << d.Dpi << " dpi, direction " << int(d.Direccio) << ", font " << d.Font;
        EXPECT_NE(canvas, imatge(d.Dpi));
    }
}

// What a run keeps of a PDF page: the lines of its words, not a long text (drawn by drawText as
// the plain call draws it), and no more than its bound however many texts come.
TEST(PainterCanvasTest, ARunKeepsTheLinesOfItsWordsAloneAndBounded)
{
    const tLLFont font = Lletra(10);
    const int flags = tllTextNoPrefix | tllTextNoClip;
    const QString llarg = QStringLiteral("Le rogamos compruebe este dato. ").repeated(5);
    ASSERT_GT(llarg.size(), tLLCanvasPainter::LiniesDisposades::cMaxLlargada);
    const QStringList textos{QStringLiteral("Estimado"), llarg, QStringLiteral("Estimado")};
    tLLCanvasPainter::LiniesDisposades linies;
    const QByteArray canvas = SenseData(Pdf([&](QPainter& parPainter) {
        tLLCanvasPainter pdf(parPainter, &linies);
        for (int i = 0; i < textos.size(); ++i)
            pdf.DrawText(QRect(100, 100 + 100 * i, 1500, 60), textos[i], font, flags);
    }));
    const QByteArray plain = SenseData(Pdf([&](QPainter& parPainter) {
        QFont qfont(font.Name);
        qfont.setPixelSize(std::max(1, int(std::lround(font.Size * 300 / 72.0))));
        parPainter.setFont(qfont);
        parPainter.setPen(ColorDePlataforma(font.Color));
        for (int i = 0; i < textos.size(); ++i)
            parPainter.drawText(QRect(100, 100 + 100 * i, 1500, 60), Qt::AlignTop | Qt::AlignLeft | Qt::TextDontClip,
                                textos[i]);
    }));
    EXPECT_EQ(canvas, plain);
    EXPECT_EQ(linies.Caracters(), QStringLiteral("Estimado").size());

    QImage image = Imatge300();
    QPainter painter(&image);
    tLLCanvasPainter canvasImatge(painter, &linies);
    qsizetype maxim = 0;
    for (int i = 0; i < 12000; ++i) {
        canvasImatge.DrawText(QRect(100, 100, 1500, 60), QStringLiteral("Cliente n\u00famero %1").arg(i), font, flags);
        maxim = std::max(maxim, linies.Caracters());
    }
    EXPECT_LE(maxim, tLLCanvasPainter::LiniesDisposades::cMaxCaracters);
    EXPECT_GT(maxim, tLLCanvasPainter::LiniesDisposades::cMaxCaracters / 2);
}

// A PDF's glyphs as they stand on its pages, in the order they are written: each with its font's
// name and size, the fill colour, its place on the page in 64ths of a pixel (the text objects'
// moves added up) and its number in the font.
struct GlifPdf {
    QByteArray Font;
    QByteArray Mida;
    QByteArray Color;
    qint64 X = 0;
    qint64 Y = 0;
    QByteArray Numero;
    bool operator==(const GlifPdf&) const = default;
};

// The content streams of a PDF's pages that write glyphs, inflated.
QList<QByteArray> ContingutsPdf(const QByteArray& parPdf)
{
    QList<QByteArray> contents;
    for (qsizetype at = parPdf.indexOf(">>\nstream\n"); at >= 0; at = parPdf.indexOf(">>\nstream\n", at + 1)) {
        if (!parPdf.mid(parPdf.lastIndexOf("obj", at), at - parPdf.lastIndexOf("obj", at)).contains("FlateDecode"))
            continue;
        const qsizetype begin = at + 10;
        // qUncompress reads the data's size from the first four bytes: a bound is enough.
        QByteArray deflated("\x00\x10\x00\x00", 4);
        deflated += parPdf.mid(begin, parPdf.indexOf("endstream", begin) - begin);
        const QByteArray content = qUncompress(deflated);
        if (content.contains(" Tj\n"))
            contents << content;
    }
    return contents;
}

QList<GlifPdf> GlifsContingut(const QByteArray& parContingut)
{
    QList<GlifPdf> glyphs;
    QList<QByteArray> operands;
    QByteArray font, size, colour;
    double x = 0, y = 0;
    for (const QByteArray& token : parContingut.simplified().split(' ')) {
        bool number = false;
        token.toDouble(&number);
        if (number || token.startsWith('/') || token.startsWith('<')) {
            operands << token;
            continue;
        }
        const auto operand = [&](int parFromEnd) { return operands.at(operands.size() - parFromEnd); };
        if (token == "Tf") {
            font = operand(2);
            size = operand(1);
        } else if (token == "scn") {
            colour = operands.join(' ');
        } else if (token == "BT") {
            x = y = 0;
        } else if (token == "Tm") {
            x = operand(2).toDouble();
            y = operand(1).toDouble();
        } else if (token == "Td") {
            x += operand(2).toDouble();
            y += operand(1).toDouble();
        } else if (token == "Tj") {
            glyphs.append({font, size, colour, qRound64(x * 64), qRound64(y * 64), operand(1)});
        }
        operands.clear();
    }
    return glyphs;
}

// Runs of text spread over their frames as a letter's lines are (each word from its share of
// the frame): drawn as one glyph run a run, the PDF's glyphs stand in the same places, of the
// same fonts, colours and numbers, as drawn word by word, on the run's first page as on its
// next ones, with fewer text objects; an image gets the same pixels. Runs that fit, and those
// whose words cannot make one run of one font or are decorated, are drawn as before.
TEST(PainterCanvasTest, RunsSpreadOverTheirFramesPutEachGlyphWhereWordByWordDrawingPutsIt)
{
    struct Tirada {
        QRect Rect;
        QString Text;
        tLLFont Font;
    };
    tLLFont subratllada = Lletra(11);
    subratllada.Underline = true;
    const QString llarga = QStringLiteral("x").repeated(tLLCanvasPainter::LiniesDisposades::cMaxLlargada + 1);
    const QList<Tirada> tirades{
        {{100, 100, 1200, 60}, QStringLiteral(". Le rogamos compruebe este dato en su pr\u00f3xima visita"), Lletra(11)},
        {{100, 200, 700, 60}, QStringLiteral("Dato  NOMBRE:  Cliente n\u00famero 17 "), Lletra(11, 0x0000FF, true)},
        {{100, 300, 900, 60}, QStringLiteral("AVATAR Tyrol, WAVE y Tom\u00e1s"), Lletra(12, 0, false, true)},
        {{100, 400, 2000, 60}, QStringLiteral("Cabe entera en su marco"), Lletra(11)},
        {{100, 500, 500, 60}, QStringLiteral("Con Times New Roman tambi\u00e9n"),
         Lletra(11, 0x008000, false, false, QStringLiteral("Times New Roman"))},
        {{100, 600, 500, 60}, QStringLiteral("subrayado no se junta"), subratllada},
        {{100, 700, 500, 60}, QStringLiteral("Ca\u00f1a & cia. S.L."), Lletra(11)},
        {{100, 800, 900, 60}, QStringLiteral("una ") + llarga + QStringLiteral(" larga"), Lletra(6)},
        {{100, 900, 600, 60}, QStringLiteral("Dato \u4e2d\u6587 mezclado con otra letra"), Lletra(11)},
        {{100, 1000, 300, 60}, QStringLiteral("Dato NIF: 00000017A."), Lletra(11, 0xFF0000)},
        // The same run again in another frame's width, colour, weight and size: spread anew.
        {{100, 1100, 1000, 60}, QStringLiteral(". Le rogamos compruebe este dato en su pr\u00f3xima visita"),
         Lletra(11)},
        {{100, 1200, 1200, 60}, QStringLiteral(". Le rogamos compruebe este dato en su pr\u00f3xima visita"),
         Lletra(11, 0x00FF00)},
        {{100, 1300, 1200, 60}, QStringLiteral(". Le rogamos compruebe este dato en su pr\u00f3xima visita"),
         Lletra(11, 0, true)},
        {{100, 1400, 1200, 60}, QStringLiteral(". Le rogamos compruebe este dato en su pr\u00f3xima visita"),
         Lletra(12)},
    };
    const int flags = tllTextLeft | tllTextNoPrefix | tllTextNoClip;
    const auto dibuixa = [&](QPainter& parPainter, tLLCanvasPainter::LiniesDisposades& parLinies, bool parPerParaules) {
        tLLCanvasPainter canvas(parPainter, &parLinies);
        for (const Tirada& t : tirades)
            if (parPerParaules)
                canvas.tLLCanvas::DrawTextRepartit(t.Rect, t.Text, t.Font, flags);
            else
                canvas.DrawTextRepartit(t.Rect, t.Text, t.Font, flags);
    };
    // Three pages, the words laid out on the first and kept for the next ones.
    const auto pdf = [&](bool parPerParaules) {
        tLLCanvasPainter::LiniesDisposades linies;
        return Pdf([&](QPainter& parPainter) { dibuixa(parPainter, linies, parPerParaules); }, 3);
    };
    const QList<QByteArray> perParaules = ContingutsPdf(pdf(true));
    const QList<QByteArray> junt = ContingutsPdf(pdf(false));
    ASSERT_EQ(perParaules.size(), 3);
    ASSERT_EQ(junt.size(), 3);
    for (int page = 0; page < 3; ++page) {
        const QList<GlifPdf> reference = GlifsContingut(perParaules.at(page));
        ASSERT_GT(reference.size(), 250);
        EXPECT_TRUE(reference == GlifsContingut(perParaules.first())) << "page " << page;
        EXPECT_TRUE(GlifsContingut(junt.at(page)) == reference) << "page " << page;
        EXPECT_LT(junt.at(page).count("BT\n"), perParaules.at(page).count("BT\n") / 2) << "page " << page;
    }

    tLLCanvasPainter::LiniesDisposades linies;
    const auto imatge = [&](bool parPerParaules) {
        QImage image = Imatge300();
        QPainter painter(&image);
        dibuixa(painter, linies, parPerParaules);
        return image;
    };
    const QImage first = imatge(false);
    const QImage wordByWord = imatge(true);
    EXPECT_TRUE(first == wordByWord);
    EXPECT_TRUE(imatge(false) == wordByWord);
    EXPECT_NE(wordByWord, Imatge300());
}

// A run of blanks alone wider than its frame (a blank between two runs of other fonts, at whole
// pixels) has no word to spread: it draws nothing, decorated or not, recorded or painted.
TEST(PainterCanvasTest, ARunOfBlanksAloneWiderThanItsFrameDrawsNothing)
{
    const int flags = tllTextLeft | tllTextNoPrefix | tllTextNoClip;
    tLLFont subratllada = Lletra(11);
    subratllada.Underline = true;
    for (const tLLFont& font : {Lletra(11), subratllada}) {
        SCOPED_TRACE(font.Underline ? "underlined" : "plain");
        tLLCanvasGravador gravador(300);
        gravador.DrawTextRepartit({100, 100, 1, 60}, QStringLiteral("   "), font, flags);
        EXPECT_EQ(gravador.Textos(), QStringList());

        QImage image = Imatge300();
        {
            QPainter painter(&image);
            tLLCanvasPainter canvas(painter);
            ASSERT_GT(canvas.TextWidth(QStringLiteral("   "), font), 1);
            canvas.DrawTextRepartit({100, 100, 1, 60}, QStringLiteral("   "), font, flags);
        }
        EXPECT_TRUE(image == Imatge300());
    }
}

}  // namespace

// The widths a canvas gives are its device's font metrics', whatever canvases of other pages
// and other resolutions measured before with the same fonts and texts.
TEST(PainterCanvasTest, TextWidthsAreTheDevicesMetricsAcrossCanvasesAndResolutions)
{
    const QStringList texts{QStringLiteral("Le rogamos compruebe "), QStringLiteral("Dato NOMBRE: Cliente "),
                            QStringLiteral("pr\u00f3xima visita al despacho."), QString()};
    const QList<tLLFont> fonts{Lletra(10), Lletra(10, 0, true), Lletra(12, 0, false, true),
                               Lletra(10, 0, false, false, QStringLiteral("Times New Roman"))};
    for (int round = 0; round < 2; ++round) {
        for (const int dpi : {300, 96, 600}) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setResolution(dpi);
            QPainter painter(&writer);
            for (int page = 0; page < 2; ++page) {
                tLLCanvasPainter canvas(painter);
                for (const tLLFont& font : fonts) {
                    QFont qt(font.Name);
                    qt.setPixelSize(std::max(1, int(std::lround(font.Size * painter.device()->logicalDpiY() / 72.0))));
                    qt.setBold(font.Bold);
                    qt.setItalic(font.Italic);
                    const QFontMetrics metrics(qt, painter.device());
                    for (const QString& text : texts)
                        EXPECT_EQ(canvas.TextWidth(text, font), metrics.horizontalAdvance(text))
                            << dpi << " dpi, " << font.Name.toStdString() << ": " << text.toStdString();
                }
                writer.newPage();
            }
            painter.end();
        }
    }
}
