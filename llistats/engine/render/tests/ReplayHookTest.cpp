#include "PainterCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

// The hook sees every text record with its frame at the painter's resolution; what it takes
// is not drawn, what it leaves is, and other kinds never reach it.
TEST(ReplayHook, SkipsOrRedrawsTextRecordsOnly)
{
    tLLCanvasGravador gravador(96);
    gravador.FillRect(QRect(0, 0, 10, 10), 0x0000FF);  // red square
    tLLFont font;
    font.Size = 20;
    gravador.DrawText(QRect(20, 0, 80, 40), QStringLiteral("SALTA"), font, 0);
    gravador.DrawText(QRect(20, 50, 80, 40), QStringLiteral("QUEDA"), font, 0);
    gravador.DrawTextRotated(QPoint(150, 150), QStringLiteral("GIRA"), font, 90);

    QImage imatge(400, 400, QImage::Format_RGB32);
    imatge.fill(Qt::white);
    QPainter painter(&imatge);
    QStringList vistos;
    QList<QRect> rects;
    ReprodueixPagina(gravador.Registres(), 48, painter, [&](const tLLDrawRecord& r, const QRect& desti, tLLCanvasPainter& c) {
        vistos << r.Texte;
        rects << desti;
        if (r.Texte == QLatin1String("SALTA"))
            return true;  // skipped
        if (r.Texte == QLatin1String("GIRA")) {
            c.FillRect(desti.adjusted(0, 0, 10, 10), 0xFF0000);  // redrawn as a blue square
            return true;
        }
        return false;
    });
    painter.end();

    EXPECT_EQ(vistos, (QStringList{"SALTA", "QUEDA", "GIRA"}));
    EXPECT_EQ(rects[0], QRect(40, 0, 160, 80));  // recorded at 48 dpi, drawn at the image's 96
    EXPECT_EQ(imatge.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(imatge.pixelColor(305, 305), QColor(Qt::blue));
    auto teTinta = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (imatge.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_FALSE(teTinta(rects[0]));
    EXPECT_TRUE(teTinta(rects[1]));
}
