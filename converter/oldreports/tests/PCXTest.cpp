// PCX pictures (256 and 16 colours) read into Windows bitmaps.

#include "PCX.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace m61;

namespace {

// A PCX file as the old painting programs wrote it: the 128-byte header, the rows given
// already run-length coded, and for 256 colours the marker 12 and the palette.
QByteArray FitxerPCX(quint8 parBits, quint8 parPlans, int parAmple, int parAlt, int parBytesPerLinia,
                     const QByteArray& parDades, bool parAmbPaleta = true)
{
    QByteArray pcx(128, '\0');
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = char(parBits);
    qToLittleEndian<quint16>(2, pcx.data() + 4);  // Xmin
    qToLittleEndian<quint16>(7, pcx.data() + 6);  // Ymin
    qToLittleEndian<quint16>(quint16(2 + parAmple - 1), pcx.data() + 8);
    qToLittleEndian<quint16>(quint16(7 + parAlt - 1), pcx.data() + 10);
    for (int c = 0; c < 16; ++c) {
        pcx[16 + 3 * c] = char(c * 16);  // red
        pcx[17 + 3 * c] = char(c);       // green
        pcx[18 + 3 * c] = char(255 - c); // blue
    }
    pcx[65] = char(parPlans);
    qToLittleEndian<quint16>(quint16(parBytesPerLinia), pcx.data() + 66);
    pcx += parDades;
    if (parBits == 8 && parAmbPaleta) {
        pcx += char(12);
        for (int c = 0; c < 256; ++c)
        {
            pcx += char(c);
            pcx += char(255 - c);
            pcx += char(c / 2);
        }
    }
    return pcx;
}

quint32 U32(const QByteArray& parBytes, int parPosicio)
{
    return qFromLittleEndian<quint32>(parBytes.constData() + parPosicio);
}

quint16 U16(const QByteArray& parBytes, int parPosicio)
{
    return qFromLittleEndian<quint16>(parBytes.constData() + parPosicio);
}

TEST(PCX, TwoHundredFiftySixColours)
{
    // Width 3, two rows: "1 2 3" then a run 0xC3 0x05 (three bytes 5); bytes per line 3.
    const QByteArray dades = QByteArray::fromHex("010203" "C305");
    const QByteArray bmp = ConvertPCX(FitxerPCX(8, 1, 3, 2, 3, dades));
    ASSERT_FALSE(bmp.isEmpty());
    EXPECT_TRUE(bmp.startsWith("BM"));
    const quint32 offset = U32(bmp, 10);
    EXPECT_EQ(offset, 14u + 40u + 1024u);
    EXPECT_EQ(U32(bmp, 2), quint32(bmp.size()));
    EXPECT_EQ(U32(bmp, 14), 40u);
    EXPECT_EQ(U32(bmp, 18), 3u);         // width
    EXPECT_EQ(U32(bmp, 22), 2u);         // height: bottom-up rows
    EXPECT_EQ(U16(bmp, 26), 1);          // planes
    EXPECT_EQ(U16(bmp, 28), 8);          // bits per pixel
    EXPECT_EQ(U32(bmp, 30), 0u);         // no compression
    EXPECT_EQ(U32(bmp, 34), 4u * 2u);    // rows of 4 bytes
    EXPECT_EQ(U32(bmp, 46), 256u);       // colours used
    EXPECT_EQ(bmp.size(), int(offset + 8));
    // The top PCX row is the last BMP row.
    EXPECT_EQ(bmp.mid(int(offset), 8), QByteArray::fromHex("05050500" "01020300"));
    // Palette entries as blue, green, red, 0.
    EXPECT_EQ(bmp.mid(54 + 4 * 10, 4), QByteArray::fromHex("05f50a00"));
}

TEST(PCX, SixteenColoursMergeTheirPlanes)
{
    // Bytes per line 2: planes 0..3 of the one row are 80 00 | 00 00 | 00 00 | 80 00.
    const QByteArray dades = QByteArray::fromHex("8000" "0000" "0000" "8000");
    TPCXBitmap bitmap;
    bitmap.LoadFromBytes(FitxerPCX(1, 4, 16, 1, 2, dades));
    const QByteArray& bmp = bitmap.Bitmap();
    EXPECT_FALSE(bitmap.Es256Colors());
    EXPECT_EQ(bitmap.Capcalera().size(), 70);
    EXPECT_EQ(U16(bmp, 28), 4);
    EXPECT_EQ(U32(bmp, 46), 0u);
    EXPECT_EQ(U32(bmp, 10), 14u + 40u + 64u);
    EXPECT_EQ(U32(bmp, 34), 8u);  // bytes per line x 4
    const QByteArray fila = bmp.mid(int(U32(bmp, 10)), 8);
    EXPECT_EQ(quint8(fila.at(0)) >> 4, 9);  // the first pixel: plane 0 + 8 x plane 3
    EXPECT_EQ(fila, QByteArray::fromHex("9000000000000000"));
    // The header's 16 colours: palette and logical palette.
    EXPECT_EQ(bmp.mid(54 + 4 * 3, 4), QByteArray::fromHex("fc033000"));
    ASSERT_EQ(bitmap.PaletaLogica().size(), 16);
    EXPECT_EQ(bitmap.PaletaLogica().at(3), 0xFC0330u);
}

TEST(PCX, RunsDoNotCrossRows)
{
    // Bytes per line 2, two rows: a run of 4 x 7 fills the first row, its surplus is dropped.
    const QByteArray bmp = ConvertPCX(FitxerPCX(8, 1, 2, 2, 2, QByteArray::fromHex("C407" "0809")));
    const quint32 offset = U32(bmp, 10);
    EXPECT_EQ(bmp.mid(int(offset), 8), QByteArray::fromHex("08090000" "07070000"));
}

TEST(PCX, PaletteMarkerMissing)
{
    const QByteArray bmp = ConvertPCX(FitxerPCX(8, 1, 1, 1, 1, QByteArray::fromHex("2A"), false));
    ASSERT_FALSE(bmp.isEmpty());
    EXPECT_EQ(bmp.mid(54 + 4 * 42, 4), QByteArray::fromHex("2a2a2a00"));  // a grey
}

TEST(PCX, UnsupportedAndDamagedFiles)
{
    struct Cas {
        const char* nom;
        QByteArray bytes;
        bool legible;  // read as a bitmap / else the error kind below
        bool errorLectura;
    } casos[] = {
        {"24-bit", FitxerPCX(8, 3, 1, 1, 1, QByteArray::fromHex("000000")), false, false},
        {"monochrome", FitxerPCX(1, 1, 8, 1, 1, QByteArray::fromHex("FF")), false, false},
        {"not a PCX", QByteArray("GIF89a") + QByteArray(100, 'x'), false, false},
        {"short header", QByteArray(20, char(10)), false, false},
        {"rows end early", FitxerPCX(8, 1, 3, 2, 3, QByteArray::fromHex("0102"), false), false, true},
        {"run without its byte", FitxerPCX(8, 1, 3, 1, 3, QByteArray::fromHex("C3"), false), false, true},
        {"huge picture, few bytes", FitxerPCX(8, 1, 65535, 65535, 65535, QByteArray(64, '\1'), false), false, true},
    };
    for (const Cas& cas : casos) {
        TPCXBitmap bitmap;
        if (cas.errorLectura) {
            EXPECT_THROW(bitmap.LoadFromBytes(cas.bytes), EPictureReadError) << cas.nom;
        } else {
            EXPECT_THROW(bitmap.LoadFromBytes(cas.bytes), EInvalidGraphic) << cas.nom;
            EXPECT_TRUE(ConvertPCX(cas.bytes).isEmpty()) << cas.nom;
        }
    }
    // A stream that is a Windows bitmap already loads as one.
    const QByteArray bmp = ConvertPCX(FitxerPCX(8, 1, 1, 1, 1, QByteArray::fromHex("2A")));
    QBuffer buffer;
    buffer.setData(bmp);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(30);
    TPCXBitmap bitmap;
    bitmap.LoadFromStream(buffer);
    EXPECT_EQ(bitmap.Bitmap(), bmp);
    EXPECT_TRUE(bitmap.Capcalera().isEmpty());
}

}  // namespace
