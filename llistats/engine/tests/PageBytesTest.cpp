/*
 * Builds a draw record of each kind with recognisable values, writes it to a QDataStream and
 * compares what is read back, first alone and then inside a page. That page lies between two
 * others, so reading must start at a noted offset and stop exactly where its bytes end. Streams go
 * through PreparaStreamPagina before their first use, on the writing and the reading side alike. A
 * kind past the last one must be refused in both directions.
 */
#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Definicions.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A record of each kind with every field its kind uses set to something not default.
tLLDrawRecord registreDeTipus(int parTipus)
{
    tLLDrawRecord r;
    r.Type = static_cast<tLLDrawRecord::Kind>(parTipus);
    // The negative left edge checks that coordinates keep their sign.
    r.Rect = QRect(QPoint(-3, 7), QPoint(120, 45));
    switch (r.Type) {
    case tLLDrawRecord::Fill:
        r.Color = 0x00FE9933;
        break;
    case tLLDrawRecord::Text:
    case tLLDrawRecord::RotatedText:
        r.Texte = QStringLiteral("Año 1.234,56 € «ñ»");
        r.Font = {QStringLiteral("Tahoma"), 9, true, false, true, false, 0x123456};
        (r.Type == tLLDrawRecord::Text ? r.Flags : r.Angle) = r.Type == tLLDrawRecord::Text ? 18 : 270;
        break;
    case tLLDrawRecord::Line:
        r.Rect = QRect(QPoint(50, 10), QPoint(5, 80));  // drawn right to left
        r.Ploma = {0xFF, 17, tllPlomaTrazoPunt};
        break;
    case tLLDrawRecord::Shape:
        r.Forma = tllFormaRectangleArrodonit;
        r.Cantonada = QSize(9, 11);
        r.Ploma = {0xFF00, 0, tllPlomaPunts};
        r.Pinzell = {0xABCDEF, tllPinzellCreuDiagonal};
        break;
    case tLLDrawRecord::Polygon:
        // A polygon has its geometry in Punts, so the rectangle is left null.
        r.Rect = QRect();
        r.Punts = QPolygon({QPoint(1, 2), QPoint(-30, 40), QPoint(500, 6)});
        r.Ploma = {0x10, 30, tllPlomaSolida};
        r.Pinzell = {0x20, tllPinzellSolid};
        break;
    case tLLDrawRecord::Image: {
        QImage imatge(7, 5, QImage::Format_ARGB32);
        // A transparent ground with one opaque pixel shows a loss of the alpha channel or a
        // shifted pixel.
        imatge.fill(Qt::transparent);
        imatge.setPixel(3, 2, qRgba(51, 153, 254, 255));
        r.Imatge = imatge;
        break;
    }
    }
    return r;
}

}  // namespace

// Every kind goes out and comes back equal, and a page read from the middle of a stream
// consumes exactly its own bytes: a kind added without a byte form fails here.
TEST(PageBytes, EveryKindRoundTripsAndPagesConsumeExactlyTheirBytes)
{
    tLLPaginaGravada pagina;
    // Running up to NumKinds brings a newly added kind in without touching the test.
    for (int tipus = 0; tipus < tLLDrawRecord::NumKinds; ++tipus) {
        SCOPED_TRACE(tipus);
        const tLLDrawRecord original = registreDeTipus(tipus);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            PreparaStreamPagina(out);
            ASSERT_NO_THROW(EscriuRegistreBytes(out, original));
        }
        QDataStream in(bytes);
        PreparaStreamPagina(in);
        EXPECT_TRUE(LlegeixRegistreBytes(in) == original);
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_TRUE(in.atEnd());
        pagina.push_back(original);
    }

    QByteArray fitxer;
    QDataStream out(&fitxer, QIODevice::WriteOnly);
    PreparaStreamPagina(out);
    // The page before makes the offset differ from zero, and the empty page after it gives a
    // reader that goes too far something to consume.
    EscriuPaginaBytes(out, {registreDeTipus(0)}, 96);
    const qint64 inici = fitxer.size();
    EscriuPaginaBytes(out, pagina, 120);
    const qint64 fi = fitxer.size();
    EscriuPaginaBytes(out, {}, 96);

    QBuffer buffer(&fitxer);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(inici);
    QDataStream in(&buffer);
    PreparaStreamPagina(in);
    tLLPaginaGravada llegida;
    double dpi = 0;
    ASSERT_TRUE(LlegeixPaginaBytes(in, llegida, dpi));
    EXPECT_EQ(dpi, 120);
    // Equal records alone would not show bytes left over or taken from the next page; the position
    // does.
    EXPECT_EQ(buffer.pos(), fi);
    ASSERT_EQ(llegida.size(), pagina.size());
    for (size_t i = 0; i < pagina.size(); ++i)
        EXPECT_TRUE(llegida[i] == pagina[i]) << i;
}

TEST(PageBytes, UnknownKindIsRefusedBothWays)
{
    tLLDrawRecord r;
    // NumKinds is the first value that is not a kind.
    r.Type = static_cast<tLLDrawRecord::Kind>(tLLDrawRecord::NumKinds);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PreparaStreamPagina(out);
    EXPECT_THROW(EscriuRegistreBytes(out, r), ELLError);

    // A truncated page and a page holding a kind byte out of range read as damaged.
    QByteArray pagina;
    QDataStream p(&pagina, QIODevice::WriteOnly);
    PreparaStreamPagina(p);
    // Written by hand in the page's layout: resolution as a double, the number of records, then
    // the kind byte that opens a record. Nothing follows the byte.
    p << 96.0 << qint32(1) << quint8(tLLDrawRecord::NumKinds);
    QDataStream in(pagina);
    PreparaStreamPagina(in);
    tLLPaginaGravada llegida;
    double dpi = 0;
    EXPECT_FALSE(LlegeixPaginaBytes(in, llegida, dpi));
    EXPECT_TRUE(llegida.empty());
}
