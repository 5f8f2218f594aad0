// The labels, formulas, shapes, pictures and barcodes of old reports: their defaults, their
// rules on loading and when a property changes, their text-mode columns, and their property
// tables read back from a written stream unchanged.

#include "CodiBarresEAN.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M61VGLOB.h"
#include "NouImage.h"
#include "NouShape.h"
#include "PCX.h"
#include "TwipsMeasures.h"
#include "WinPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A label holds one text per language in Cadenes; Text and Valor show the entry chosen by the
// language index. The test moves that index forwards, past the end and below zero, and then
// repeats it during loading, where the rules differ.
TEST(ReportItems, LabelLanguages)
{
    TInforme informe;
    TETiqueta etiqueta(&informe);
    // A new label already has one empty entry, so language 0 has a slot to write to and the first
    // SetText needs no growth of the list.
    EXPECT_EQ(etiqueta.Cadenes, QStringList {QString()});
    EXPECT_EQ(etiqueta.Idioma(), 0);

    etiqueta.SetText(QStringLiteral("Fecha"));
    // Index 1 lies past the one-entry list, so the switch must add an entry first. The next
    // SetText then writes there and leaves "Fecha" alone.
    etiqueta.SetIdioma(1);
    etiqueta.SetText(QStringLiteral("Data"));
    EXPECT_EQ(etiqueta.Cadenes, (QStringList {"Fecha", "Data"}));  // language 0 kept

    etiqueta.SetIdioma(3);  // copies of the shown text fill 2 and 3
    EXPECT_EQ(etiqueta.Cadenes, (QStringList {"Fecha", "Data", "Data", "Data"}));
    EXPECT_EQ(etiqueta.Text, QStringLiteral("Data"));
    // A negative index falls back to 0, and Text and Valor must both follow, since a label left on
    // "Data" would show a language other than the one Idioma reports.
    etiqueta.SetIdioma(-2);
    EXPECT_EQ(etiqueta.Idioma(), 0);
    EXPECT_EQ(etiqueta.Text, QStringLiteral("Fecha"));
    EXPECT_EQ(etiqueta.Valor.toString(), QStringLiteral("Fecha"));

    // Loading ignores the stored language: entry 0 until the report sets its own.
    TETiqueta llegida(&informe);
    // From here the label counts as being loaded. Cadenes is assigned directly, without SetText,
    // so nothing refreshes Text until Loaded does.
    llegida.PosaCarregant(true);
    llegida.Cadenes = QStringList {"Total", "Total cat"};
    llegida.SetIdioma(1);
    llegida.Loaded();
    EXPECT_EQ(llegida.Idioma(), 0);
    EXPECT_EQ(llegida.Text, QStringLiteral("Total"));

    TETiqueta buida(&informe);
    buida.PosaCarregant(true);
    // Without entry 0 there is nothing that Loaded could show, so an empty list raises an error
    // and is not quietly replaced by an empty text.
    buida.Cadenes.clear();
    EXPECT_THROW(buida.Loaded(), EM72Error);
}

// The size across the writing direction belongs to the label itself. SetBounds takes only the size
// along the text: the width when upright, the height when turned by 90 degrees.
TEST(ReportItems, LabelsKeepTheirHeightTurnedOnesTheirWidth)
{
    TInforme informe;
    TETiqueta etiqueta(&informe);
    // The height is read from the new label and not written as a number, so the test holds
    // whatever the default is. The next call asks for 40 more and must not get it.
    const int alcada = etiqueta.Height();
    etiqueta.SetBounds(5, 6, 200, alcada + 40);
    EXPECT_EQ(etiqueta.Width(), 200);
    EXPECT_EQ(etiqueta.Height(), alcada);

    etiqueta.SetRotacionEtiqueta(TAnglesRotacionEtiqueta::re90);
    // The fixed width is read after the turn, because turning may itself change the size; a value
    // taken before it could be out of date.
    const int amplada = etiqueta.Width();
    etiqueta.SetBounds(5, 6, amplada + 50, 300);
    EXPECT_EQ(etiqueta.Width(), amplada);
    EXPECT_EQ(etiqueta.Height(), 300);
}

TEST(ReportItems, TextModeColumns)
{
    // cpi10: column (x + 5) x 10 / 1440, width w x 10 / 1440 characters.
    struct Cas {
        // Each case gives the line before the call and the line expected after it. Places and
        // widths are in twips, 1440 to the inch, and the results are whole characters.
        const char* linia;
        qint32 x;
        TPasFont pas;
        TNouAlignment alineacio;
        const char* text;
        qint32 amplada;
        const char* resultat;
    } casos[] = {
        {"", 1440, TPasFont::cpi10, TNouAlignment::taLeftJustify, " Nom ", 720, "          Nom  "},
        {"", 1440, TPasFont::cpi10, TNouAlignment::taRightJustify, "12", 720, "             12"},
        {"", 1440, TPasFont::cpi6, TNouAlignment::taRightJustify, "12", 960, "           12"},
        {"", 0, TPasFont::cpi10, TNouAlignment::taCenter, "ab", 864, "  ab  "},
        {"", 0, TPasFont::cpi10, TNouAlignment::taCenter, "abcdefgh", 720, "abcde"},
        {"", 0, TPasFont::cpi10, TNouAlignment::taJustify, "ab", 720, "ab"},
        {"ABCDEFGHIJKLMNOP", 432, TPasFont::cpi10, TNouAlignment::taLeftJustify, "xy", 288, "ABCxyFGHIJKLMNOP"},
        {"", 1440, TPasFont::cpi20, TNouAlignment::taLeftJustify, "a", 0, "                    a"},
        {"", 1440, TPasFont::cpi17, TNouAlignment::taLeftJustify, "a", 0, "                 a"},
    };
    // At cpi10, x 1440 gives 1445 x 10 / 1440 = column 10 and width 720 gives 5 characters, so "
    // Nom " is trimmed and padded to "Nom" plus two spaces. At x 432 and width 288, columns 3 and
    // 4 are overwritten and the rest of the line stays. A width of 0 writes the text uncut. The 5
    // added twips keep a place just short of a column, such as 1437, in column 10.
    for (const Cas& cas : casos) {
        QString linia = QString::fromLatin1(cas.linia);
        EscriuColumnaText(cas.x, linia, cas.pas, cas.alineacio, QString::fromLatin1(cas.text), cas.amplada);
        EXPECT_EQ(linia, QString::fromLatin1(cas.resultat)) << cas.text << " " << cas.x;
    }

    // A label writes itself at its pitch and width when its condition holds.
    TInforme informe;
    TETiqueta etiqueta(&informe);
    etiqueta.SetText(QString::fromUtf8("Año"));
    // 720 twips are 5 characters at cpi10, so the three letters are followed by two spaces. The
    // width counts characters, not encoded bytes, or the "ñ" would use up one of them.
    etiqueta.SetTWidth(720);
    QString linia;
    etiqueta.ImprimeixText(0, linia, TPasFont::cpi10);
    EXPECT_EQ(linia, QString::fromUtf8("Año  "));
    // The expression gives the number 2, which does not count as a condition that holds. The label
    // then writes nothing at all, not even padding, and the line keeps its "x".
    etiqueta.Condicion = QStringList {QStringLiteral("1+1")};
    QString senseLinia = QStringLiteral("x");
    etiqueta.ImprimeixText(0, senseLinia, TPasFont::cpi10);
    EXPECT_EQ(senseLinia, QStringLiteral("x"));

    // With "/MODOTEXTOOEM" the text goes to the DOS letters.
    CreaM61GLOB();
    // M61GLOB is global state. It is created for this one call and released before the result is
    // checked, so a failed check cannot leave the mode switched on for later tests.
    M61GLOB->ModeTextOEM = true;
    QString oem;
    EscriuColumnaText(0, oem, TPasFont::cpi10, TNouAlignment::taJustify, QString::fromUtf8("Año É"), 0);
    AlliberaM61GLOB();
    // The "ñ" becomes character 164, its code in the DOS code page, while the capital "É" loses
    // its accent and is written as a plain E.
    EXPECT_EQ(oem, QStringLiteral("A") + QChar(164) + QStringLiteral("o E"));
}

// Two separate rules are checked: when a formula counts as money, which depends on its format
// letter and on its page, and which of two stored expressions survives loading.
TEST(ReportItems, FormulaLoadingAndMoneyFormats)
{
    TInforme informe;
    TPlanaDisseny plana(&informe);
    // The page is attached to the report and the formula to the page. EsMoneda needs that chain,
    // as the formula without a page shows further down.
    plana.SetPare(&informe);
    TFormula formula(&informe);
    formula.SetPare(&plana);
    EXPECT_TRUE(formula.ImpNuls);
    EXPECT_TRUE(formula.ImpREpetits);
    EXPECT_EQ(formula.TipusAcum, TTipusAcum::Acumno);

    // The letter M marks money whatever the width and decimals. The same numbers with n give an
    // ordinary number, so the answer must be worked out again on each change of format.
    formula.SetFormato(QStringLiteral("%12.2M"));
    EXPECT_TRUE(formula.EsMoneda());
    formula.SetFormato(QStringLiteral("%12.2n"));
    EXPECT_FALSE(formula.EsMoneda());
    TFormula fora(&informe);  // on no page
    // The letter alone is not enough: without a page the answer is false, and asking must not fail
    // for lack of a parent.
    fora.SetFormato(QStringLiteral("%m"));
    EXPECT_FALSE(fora.EsMoneda());

    // The older storage of the expression moves into Text.
    TFormula antiga(&informe);
    antiga.PosaCarregant(true);
    // Lines is filled as a stored report would fill it, with Text still empty. Loaded moves the
    // expression and empties Lines, so it is not held in two places.
    antiga.Lines = QStringList {QStringLiteral("CLIENTS.NOMBRE")};
    antiga.Loaded();
    EXPECT_EQ(antiga.Text, QStringLiteral("CLIENTS.NOMBRE"));
    EXPECT_TRUE(antiga.Lines.isEmpty());
    TFormula nova(&informe);
    nova.PosaCarregant(true);
    nova.Text = QStringLiteral("A");
    // When both are filled, Text wins: the older storage is used only to fill an empty Text and
    // must not overwrite an expression already there.
    nova.Lines = QStringList {QStringLiteral("B")};
    nova.Loaded();
    EXPECT_EQ(nova.Text, QStringLiteral("A"));
}

// Shape kind, pen and brush together decide the smallest size, the fixed thickness of lines and
// the transparency. The steps build on one another, so their order matters.
TEST(ReportItems, ShapeKindsSizesAndTransparency)
{
    // The resolution is global state and must be set before the shape is built. At 96 pixels to
    // the inch a pixel is 15 twips, so the 17-twip pen gives 1 pixel.
    m61::PosaPixelsPerPolzadaPantalla(96, 96);
    TInforme informe;
    TNouShape forma(&informe);
    EXPECT_EQ(forma.Shape(), TMyShapeType::mstHorzLine);
    EXPECT_EQ(forma.Width(), 65);
    EXPECT_EQ(forma.Height(), 5);  // follows the 17-twip pen, at least 5
    EXPECT_EQ(forma.PenWidth(), 17);
    EXPECT_EQ(forma.Pen().Width, 1);
    EXPECT_TRUE(forma.Transparent);
    EXPECT_EQ(forma.Brush(), (TBrushInforme {0xEBEBEB, TBrushStyle::bsClear}));

    // Lines may be as small as 7 pixels and closed figures 10, so a change of kind has to set both
    // minimums again.
    EXPECT_EQ(forma.MinWidth, 7);
    EXPECT_EQ(forma.MinHeight, 7);
    forma.SetShape(TMyShapeType::mstRectangle);
    EXPECT_EQ(forma.MinWidth, 10);
    EXPECT_EQ(forma.MinHeight, 10);
    EXPECT_TRUE(forma.Transparent);  // clear brush
    // Transparency depends on brush and kind together. A solid brush makes the ellipse opaque, but
    // a diagonal line stays transparent with that same brush, as it has no inside to fill.
    forma.SetBrush({0xFF, TBrushStyle::bsSolid});
    forma.SetShape(TMyShapeType::mstEllipse);
    EXPECT_FALSE(forma.Transparent);
    forma.SetShape(TMyShapeType::mstDiaLine);
    EXPECT_TRUE(forma.Transparent);

    forma.SetShape(TMyShapeType::mstVertLine);
    // A vertical line takes only its height from SetBounds. The 80 asked for as width becomes 5,
    // the least thickness, because the pen is just 1 pixel wide.
    forma.SetBounds(0, 0, 80, 90);
    EXPECT_EQ(forma.Width(), 5);
    EXPECT_EQ(forma.Height(), 90);

    // 150 twips / 15 = 10 pixels, which is above both the least thickness of 5 and the line
    // minimum of 7, so width and MinWidth both follow the pen.
    forma.SetPenWidth(150);  // 10 pixels
    EXPECT_EQ(forma.Pen().Width, 10);
    EXPECT_EQ(forma.MinWidth, 10);
    forma.SetBounds(0, 0, 80, 90);
    EXPECT_EQ(forma.Width(), 10);
    // A negative width is held at 0, and the minimum drops back to 7. If it kept the 10 of the
    // thick pen, the line could no longer be made narrow.
    forma.SetPenWidth(-30);
    EXPECT_EQ(forma.PenWidth(), 0);
    EXPECT_EQ(forma.Pen().Width, 0);
    EXPECT_EQ(forma.MinWidth, 7);

    // PenEditable changes the pen directly, without the work SetPenWidth does. That leaves Loaded
    // to raise a stored width of 0 to 1 pixel.
    forma.PenEditable().Width = 0;
    forma.Loaded();
    EXPECT_EQ(forma.Pen().Width, 1);
}

// Width and height change places only when the item goes from upright to turned. Between 90 and
// 270 degrees, and while loading, the size must stay as it is.
TEST(ReportItems, RotationSwapsTheSizeOnlyBetweenUprightAndTurned)
{
    TInforme informe;
    TCodiBarresEAN codi(&informe);
    EXPECT_EQ(codi.TipCodBar(), m61::tcbEAN13);
    EXPECT_FALSE(codi.Transparent);
    EXPECT_EQ(QSize(codi.Width(), codi.Height()), QSize(100, 40));
    EXPECT_EQ(codi.FontEAN.Name, QStringLiteral("EAN-13B"));
    // Heights in twips are negative because y grows upwards and the frame hangs below its top. The
    // swap exchanges the amounts and keeps the signs: 2000 by -500 becomes 500 by -2000.
    codi.SetTBounds(0, 0, 2000, -500);
    EXPECT_EQ(AmpladaObjectiuEANTwips(codi), 2000);
    codi.SetRotacionEAN(TAnglesRotacionEtiqueta::re90);
    EXPECT_EQ(DonaMidaTwips(codi), QPoint(500, -2000));
    EXPECT_EQ(AmpladaObjectiuEANTwips(codi), 2000);  // a turned code fits its height
    // 2000 twips / 15 = 133.3, cut to 133 pixels. The length is again taken from the height, as
    // the code is turned.
    EXPECT_EQ(AmpladaObjectiuEANPantalla(codi), 133);
    codi.SetRotacionEAN(TAnglesRotacionEtiqueta::re270);
    EXPECT_EQ(DonaMidaTwips(codi), QPoint(500, -2000));
    EXPECT_EQ(codi.RotacionEAN(), TAnglesRotacionEtiqueta::re270);
    // While loading, the stored size already belongs to the stored rotation. A swap here would
    // turn the frame a second time, so 500 by -2000 stays although the angle is now 0.
    codi.PosaCarregant(true);
    codi.SetRotacionEAN(TAnglesRotacionEtiqueta::re0);
    EXPECT_EQ(DonaMidaTwips(codi), QPoint(500, -2000));
    codi.PosaCarregant(false);
    // The result is the run of letters that the bar code font draws as bars. The last digit is the
    // check digit: weights 1 and 3 over the first twelve give 69, and 1 completes 70.
    EXPECT_EQ(CodificaEAN(codi, QStringLiteral("8412343123421")), QStringLiteral(")dA2CD3|QRSTRq"));
    // The same function follows the type set on the item. For the eight digits the weights start
    // with 3 and give 45, which the final 5 completes to 50.
    codi.SetTipCodBar(m61::tcbEAN8);
    EXPECT_EQ(CodificaEAN(codi, QStringLiteral(" 40123455 ")), QStringLiteral(" 4012|STUU "));
    EXPECT_EQ(TextMostraCodi(codi), QStringLiteral(" 4012|STUU "));

    TNouImage imatge(&informe);
    // Pictures keep the same rule: the first turn swaps 1000 by -500, and going on from 270 to 90
    // degrees leaves the size alone.
    imatge.SetTBounds(0, 0, 1000, -500);
    imatge.SetRotacionIMA(TAnglesRotacionEtiqueta::re270);
    EXPECT_EQ(DonaMidaTwips(imatge), QPoint(500, -1000));
    imatge.SetRotacionIMA(TAnglesRotacionEtiqueta::re90);
    EXPECT_EQ(DonaMidaTwips(imatge), QPoint(500, -1000));
}

// A 24-bit bitmap whose pixels are given top row first, one byte each (blue = green = red).
QByteArray Bitmap24(const QList<QByteArray>& parFiles)
{
    // The width comes from the first row, so the list must not be empty and the rows must be
    // equally long; a shorter row would be read past its end.
    const int ample = int(parFiles.at(0).size());
    // Bitmap rows are filled up to a multiple of 4 bytes: 3 pixels take 9 bytes and are stored in
    // 12, 2 pixels take 6 and are stored in 8.
    const int fila = (ample * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte information header. Starting from zeros also
    // fixes the padding and the unset fields, which matters because results are compared byte for
    // byte.
    QByteArray bmp(54 + fila * parFiles.size(), '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(bmp.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(54, bmp.data() + 10);
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    qToLittleEndian<qint32>(ample, bmp.data() + 18);
    // A positive height means that the bottom row is stored first, which is why the loop below
    // places row j counted from the end.
    qToLittleEndian<qint32>(qint32(parFiles.size()), bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    qToLittleEndian<quint32>(quint32(fila * parFiles.size()), bmp.data() + 34);
    // With two rows, row 0 starts one row length after byte 54 and row 1 starts at byte 54 itself.
    // Each pixel repeats its value three times, giving a grey.
    for (qsizetype j = 0; j < parFiles.size(); ++j)
        for (int i = 0; i < ample; ++i)
            for (int k = 0; k < 3; ++k)
                bmp[54 + (parFiles.size() - 1 - j) * fila + i * 3 + k] = parFiles.at(j).at(i);
    return bmp;
}

TEST(ReportItems, BitmapsTurnAboutTheirCentre)
{
    // Two rows of three different pixels make a wrong direction or a swapped side visible. The
    // values start at 1 because a QByteArray made from a literal ends at the first zero byte.
    const QByteArray bmp = Bitmap24({QByteArray("\x01\x02\x03"), QByteArray("\x04\x05\x06")});
    EXPECT_EQ(GiraBitmap(bmp, AngleRotacio(TAnglesRotacionEtiqueta::re0)), bmp);
    EXPECT_EQ(GiraBitmap(bmp, AngleRotacio(TAnglesRotacionEtiqueta::re180)),
              Bitmap24({QByteArray("\x06\x05\x04"), QByteArray("\x03\x02\x01")}));
    const QByteArray girat = GiraBitmap(bmp, AngleRotacio(TAnglesRotacionEtiqueta::re90));
    const QByteArray girat270 = GiraBitmap(bmp, AngleRotacio(TAnglesRotacionEtiqueta::re270));
    // Counter-clockwise: the top row becomes the left column, read upward.
    EXPECT_EQ(girat, Bitmap24({QByteArray("\x03\x06"), QByteArray("\x02\x05"), QByteArray("\x01\x04")}));
    // A quarter turn one way and the other are mirror images of each other.
    EXPECT_EQ(GiraBitmap(girat, AngleRotacio(TAnglesRotacionEtiqueta::re180)), girat270);
    // 90 and then 270 degrees must give back the original bytes, so the turn moves pixels without
    // blending them or losing an edge.
    EXPECT_EQ(GiraBitmap(girat, AngleRotacio(TAnglesRotacionEtiqueta::re270)), bmp);
    // Bytes that are no bitmap give an empty result and no exception, so a caller has to check for
    // it.
    EXPECT_TRUE(GiraBitmap(QByteArray("no es un bitmap"), 1.0).isEmpty());
}

// Gives each test its own temporary installation folder. SetUp makes it the root that Windows
// paths are mapped to, Escriu puts files in it, and TearDown restores the usual root so that later
// tests do not look in a deleted folder.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the folder could not be made, the assertion ends the set-up here and the root is left
        // unchanged, so no files are written elsewhere.
        ASSERT_TRUE(fArrel.isValid());
        winpaths::setInstallRoot(fArrel.path());
    }
    void TearDown() override { winpaths::resetInstallRoot(); }

    // A file of the installation folder, by the Windows path the report names it with.
    QString Escriu(const QString& parNom, const QByteArray& parBytes)
    {
        // The report has to see the Windows name, while the file is written at its local
        // equivalent. Returning the Windows form lets the call stand directly inside SetFichero.
        const QString windows = QStringLiteral("C:\\IMG\\") + parNom;
        QFile fitxer(winpaths::toLocal(windows));
        // Opening a file for writing does not create its folder, so the IMG folder must exist
        // first. The file is closed when the function returns, before the picture is read.
        QDir().mkpath(QFileInfo(fitxer).absolutePath());
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parBytes);
        return windows;
    }

    QTemporaryDir fArrel;
};

QByteArray PcxDunPixel()
{
    // The zeros already give a size of one by one, since PCX stores the first and last pixel of
    // each side and all of them are 0 here. Only the signature, bits per pixel, planes and bytes
    // per row need values.
    QByteArray pcx(128, '\0');
    pcx[0] = 10;
    pcx[3] = 8;
    pcx[65] = 1;
    pcx[66] = 1;
    // In PCX data a byte below C0 stands for itself and not for a repeat count, so this single
    // byte is the whole row.
    return pcx + QByteArray::fromHex("2A");
}

// The extension chooses how a linked file is read, and the content must then agree with it. One
// picture object goes through all the cases, so each step also shows what is kept or dropped from
// the one before.
TEST_F(ImageFiles, LinkedPicturesByExtension)
{
    TInforme informe;
    TNouImage imatge(&informe);
    EXPECT_TRUE(imatge.Stretch());
    EXPECT_FALSE(imatge.AutoSize());
    EXPECT_EQ(QSize(imatge.Width(), imatge.Height()), QSize(105, 105));

    // The expected bitmap comes from the converter itself. The checks below therefore show that
    // the picture holds the converted bytes, not that the conversion is right.
    const QByteArray bmp = m61::ConvertPCX(PcxDunPixel());
    // The field is set first so that linking a file has something to clear; a picture has one
    // source at a time.
    imatge.SetCamp(QStringLiteral("A_IMAGEN"));
    imatge.SetFichero(Escriu(QStringLiteral("LOGO.bmp"), bmp));
    EXPECT_EQ(imatge.Imatge(), (TImatgeInforme {TImatgeInforme::Bmp, bmp}));
    EXPECT_TRUE(imatge.Camp().isEmpty());  // a linked picture is no field picture

    // A PCX is converted while loading, so what the object holds is the same bitmap as before,
    // here in capitals to show that the case of the extension does not matter.
    imatge.SetFichero(Escriu(QStringLiteral("FONS.PCX"), PcxDunPixel()));
    EXPECT_EQ(imatge.Imatge().Dades, bmp);
    EXPECT_EQ(imatge.MidaImatge(), QSize(1, 1));

    // Another extension: Fichero emptied, the picture kept.
    imatge.SetFichero(QStringLiteral("C:\\IMG\\ESCANER.TIF"));
    EXPECT_TRUE(imatge.Fichero().isEmpty());
    EXPECT_EQ(imatge.Imatge().Dades, bmp);

    // A missing file leaves no picture; a file that is not its kind empties Fichero and raises.
    imatge.SetFichero(QStringLiteral("C:\\IMG\\NOHAY.JPG"));
    // A missing file keeps its name, unlike an unknown extension, so the link survives although
    // there is nothing to show.
    EXPECT_EQ(imatge.Fichero(), QStringLiteral("C:\\IMG\\NOHAY.JPG"));
    EXPECT_TRUE(imatge.Imatge().EsBuida());
    EXPECT_THROW(imatge.SetFichero(Escriu(QStringLiteral("MAL.BMP"), "no es un bitmap")), m61::EInvalidGraphic);
    EXPECT_TRUE(imatge.Fichero().isEmpty());
    // The content is a GIF beginning under a JPEG name: the bytes decide whether the file is
    // accepted, even though the extension is a known one.
    EXPECT_THROW(imatge.SetFichero(Escriu(QStringLiteral("MAL.JPEG"), "GIF89a")), m61::EInvalidGraphic);

    // Only the opening marks are those of a JPEG and the rest is plain text, so loading recognises
    // the format without decoding the image.
    imatge.SetFichero(Escriu(QStringLiteral("FOTO.JPG"), QByteArray::fromHex("FFD8FFE0") + "resto"));
    EXPECT_EQ(imatge.Imatge().Format, TImatgeInforme::Jpeg);

    // The frame takes the picture's size when fitted to it.
    TNouImage ajustada(&informe);
    ajustada.SetFichero(Escriu(QStringLiteral("PUNT.BMP"), bmp));
    // Turning Stretch off turns AutoSize on and fits the frame at once. The picture is 1 by 1
    // pixel, so the minimum of 10 decides the result.
    ajustada.SetStretch(false);
    EXPECT_TRUE(ajustada.AutoSize());
    EXPECT_EQ(QSize(ajustada.Width(), ajustada.Height()), QSize(10, 10));  // at least the minimum
}

// What a picture writes depends on its source: nothing for a linked file, an empty entry for a
// field, two properties for a metafile, and the bitmap with its length for an embedded one.
TEST_F(ImageFiles, PictureStreamProperties)
{
    TInforme informe;
    const QByteArray bmp = m61::ConvertPCX(PcxDunPixel());
    auto noms = [](const QList<TPropietatStream>& parPropietats) {
        QList<QByteArray> r;
        for (const TPropietatStream& p : parPropietats)
            r.append(p.Nom);
        return r;
    };

    TNouImage enllacada(&informe);
    enllacada.SetFichero(Escriu(QStringLiteral("LOGO.BMP"), bmp));
    // The file name is enough to find a linked picture again, so its bytes are not stored in the
    // report as well.
    EXPECT_TRUE(enllacada.PropietatsDefinides().isEmpty());

    TNouImage camp(&informe);
    camp.SetCamp(QStringLiteral("A_IMAGEN"));
    const QList<TPropietatStream> deCamp = camp.PropietatsDefinides();
    ASSERT_EQ(noms(deCamp), QList<QByteArray> {"Picture"});
    // Picture data begins with a 4-byte length, so four zero bytes say that there is no image.
    EXPECT_EQ(deCamp.at(0).Valor.Bytes, QByteArray(4, '\0'));

    TNouImage metafile(&informe);
    metafile.EsMetaFile = true;
    // Here Picture was read with no bytes at all, not even a length, and must be written back in
    // that form and not as the four zeros of a field picture.
    ASSERT_TRUE(metafile.LlegeixPropietatDefinida({"Picture", TValorStream::DeBinari(QByteArray())}));
    ASSERT_TRUE(metafile.LlegeixPropietatDefinida({"IFRMetaFile", TValorStream::DeBinari("\xD7\xCD\xC6\x9A wmf")}));
    const QList<TPropietatStream> deMetafile = metafile.PropietatsDefinides();
    ASSERT_EQ(noms(deMetafile), (QList<QByteArray> {"Picture", "IFRMetaFile"}));
    EXPECT_TRUE(deMetafile.at(0).Valor.Bytes.isEmpty());
    EXPECT_EQ(deMetafile.at(1).Valor.Bytes, QByteArray("\xD7\xCD\xC6\x9A wmf"));

    // An embedded bitmap is kept as read.
    QByteArray dades(4, '\0');
    // The length is little-endian and counts the bitmap alone, without its own 4 bytes.
    qToLittleEndian<quint32>(quint32(bmp.size()), dades.data());
    dades += bmp;
    TNouImage incrustada(&informe);
    ASSERT_TRUE(incrustada.LlegeixPropietatDefinida({"Picture", TValorStream::DeBinari(dades)}));
    EXPECT_EQ(incrustada.Imatge(), (TImatgeInforme {TImatgeInforme::Bmp, bmp}));
    EXPECT_EQ(incrustada.PropietatsDefinides().at(0).Valor.Bytes, dades);
    // A number where bytes are expected raises an error; returning false would only say that the
    // property was not taken.
    EXPECT_THROW(incrustada.LlegeixPropietatDefinida({"Picture", TValorStream::DeEnter(3)}), EValorStream);
}

// The properties of an object as names and value bytes, for a failure's message.
std::string DescripcioPropietats(const TObjecteStream& o)
{
    // Each value is shown as the hex of its stream form, so one loop serves all value kinds and
    // the message shows the very bytes that differ.
    std::string r;
    for (const TPropietatStream& p : o.Propietats) {
        QByteArray b;
        EscriuValorStream(b, p.Valor);
        r += " " + p.Nom.toStdString() + "=" + b.toHex().toStdString();
    }
    return r;
}

// Every item with values other than its defaults, written and read back.
TEST(ReportItems, PropertyTablesReadBackUnchanged)
{
    TInforme informe;
    // The report is passed to the constructor and lists the item among its components, while
    // SetPare places it on the page. Both are needed, since the page's children are what is
    // compared below.
    TPlanaDisseny* plana = new TPlanaDisseny(&informe);
    plana->SetPare(&informe);
    plana->Name = QStringLiteral("Plana0");

    auto* etiqueta = new TETiqueta(&informe);
    etiqueta->SetPare(plana);
    etiqueta->Name = QStringLiteral("ETiqueta1");
    // The texts go straight into Cadenes, so Text is not refreshed here. It is the reading side
    // that must derive "Cliente" from entry 0.
    etiqueta->Cadenes = QStringList {QStringLiteral("Cliente"), QStringLiteral("Client")};
    etiqueta->Color = clWhite;
    etiqueta->SetTBounds(100, -200, 1500, -300);

    auto* formula = new TFormula(&informe);
    formula->SetPare(plana);
    formula->Name = QStringLiteral("Formula1");
    formula->Text = QStringLiteral("CLIENTS.NOMBRE");
    formula->TipusAcum = TTipusAcum::AcumGrup;
    formula->Grupo = QStringLiteral("Grupo1");
    formula->VInicial = QStringList {QStringLiteral("0")};
    formula->SetFormato(QStringLiteral("%12.2M"));
    formula->ImpNuls = false;
    formula->TabOrder = 2;
    formula->CoordenadaExport = -12;
    formula->TipusMonedaAMostrar = TTipusMonedaAMostar::tmmEuro;
    formula->TipusPreguntaUsuari = tTipusPreguntaUsuari::ttpu_Registre;
    formula->HintAPreviewExpressio = QStringLiteral("CLIENTS.CODIGO");
    formula->SetTBounds(2000, -200, 2500, -283);

    // Runs over the shape kinds by number, 0 to mstRoundSquare. The names count from 1, so
    // NouShape8 is kind 7, the circle looked up at the end.
    for (int tipus = 0; tipus <= int(TMyShapeType::mstRoundSquare); ++tipus) {
        auto* forma = new TNouShape(&informe);
        forma->SetPare(plana);
        forma->Name = QStringLiteral("NouShape%1").arg(tipus + 1);
        forma->SetBrush({0x00FF00, TBrushStyle::bsDiagCross});
        forma->SetShape(TMyShapeType(tipus));
        forma->SetPenWidth(45);
        forma->PenEditable().Style = TPenStyle::psDash;
        forma->SetTBounds(0, -500, 2000, -1000);
    }

    auto* codi = new TCodiBarresEAN(&informe);
    codi->SetPare(plana);
    codi->Name = QStringLiteral("CodiBarresEAN1");
    codi->Expresion = QStringLiteral("KVART.A_CODIGO");
    codi->SetTipCodBar(m61::tcb_psPDF417);
    codi->SetRotacionEAN(TAnglesRotacionEtiqueta::re180);

    auto* imatge = new TNouImage(&informe);
    imatge->SetPare(plana);
    imatge->Name = QStringLiteral("NouImage1");
    imatge->SetCamp(QStringLiteral("A_IMAGEN"));
    imatge->EsImatgeVariable = true;
    imatge->SetRotacionIMA(TAnglesRotacionEtiqueta::re90);

    const QByteArray escrit = EscriuInformeAStream(informe);
    // The class names are needed by the reader below. Checking them first makes an unregistered
    // class fail under its own name and not as a reading error.
    const QSet<QByteArray> classes = TRegistreClasses::Informe().Noms();
    for (const char* nom : {"TETiqueta", "TFormula", "TNouShape", "TNouImage", "TCodiBarresEAN"})
        EXPECT_TRUE(classes.contains(nom)) << nom;
    const TObjecteStream arbre = LlegeixStreamComponents(escrit, &classes);

    TInforme llegit;
    // The tree from the first writing fills an empty report, which is then written again. A value
    // lost or altered on the way shows as a difference between the two trees.
    CarregaArbre(arbre, llegit, llegit);
    // The items (the report's own properties are the document's business).
    const TObjecteStream rellegit = LlegeixStreamComponents(EscriuInformeAStream(llegit), &classes);
    // These are assertions and not expectations because the next lines take element 0, which must
    // exist.
    ASSERT_EQ(rellegit.Fills.size(), 1);
    ASSERT_EQ(arbre.Fills.size(), 1);
    const QList<TObjecteStream>& items = arbre.Fills.at(0).Fills;  // on the page, in order
    const QList<TObjecteStream>& itemsRellegits = rellegit.Fills.at(0).Fills;
    // One label, one formula, ten shapes, one bar code and one picture make 14.
    ASSERT_EQ(items.size(), 1 + 1 + 10 + 1 + 1);
    ASSERT_EQ(itemsRellegits.size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(EscriuStreamComponents(itemsRellegits.at(i)), EscriuStreamComponents(items.at(i)))
            << items.at(i).Nom.toStdString() << DescripcioPropietats(items.at(i)) << " // " << DescripcioPropietats(itemsRellegits.at(i));

    // The cast gives null both when the name is not found and when the object has another class,
    // so the assertion covers the two cases before the pointer is used.
    const auto* etiquetaLlegida = dynamic_cast<const TETiqueta*>(llegit.BuscaComponent(QStringLiteral("ETiqueta1")));
    ASSERT_NE(etiquetaLlegida, nullptr);
    EXPECT_EQ(etiquetaLlegida->Text, QStringLiteral("Cliente"));
    const auto* formulaLlegida = dynamic_cast<const TFormula*>(llegit.BuscaComponent(QStringLiteral("Formula1")));
    ASSERT_NE(formulaLlegida, nullptr);
    EXPECT_EQ(formulaLlegida->Formato(), QStringLiteral("%12.2M"));
    EXPECT_EQ(formulaLlegida->CoordenadaExport, -12);
    const auto* cercle = dynamic_cast<const TNouShape*>(llegit.BuscaComponent(QStringLiteral("NouShape8")));
    ASSERT_NE(cercle, nullptr);
    EXPECT_EQ(cercle->Shape(), TMyShapeType::mstCircle);
    EXPECT_EQ(cercle->Pen().Style, TPenStyle::psDash);
    EXPECT_EQ(cercle->PenWidth(), 45);
    const auto* codiLlegit = dynamic_cast<const TCodiBarresEAN*>(llegit.BuscaComponent(QStringLiteral("CodiBarresEAN1")));
    ASSERT_NE(codiLlegit, nullptr);
    EXPECT_EQ(codiLlegit->TipCodBar(), m61::tcb_psPDF417);
    EXPECT_EQ(codiLlegit->RotacionEAN(), TAnglesRotacionEtiqueta::re180);

    // Written straight from the fields, each component gives the bytes of its property values.
    for (const TComponentInforme* c : {static_cast<const TComponentInforme*>(&informe), static_cast<const TComponentInforme*>(&llegit)})
        for (const TComponentInforme* component : c->Components())
            EXPECT_TRUE(EscriuInformeAStream(*component) == EscriuStreamComponents(ObjecteDeComponent(*component, false)))
                << component->Name.toStdString();
    // The report's own object leads its stream.
    QByteArray arrel = EscriuStreamComponents(ObjecteDeComponent(informe, false));
    // The last byte closes the list of children, which is empty in this object. In the full stream
    // the page stands at that point, so only the bytes before it can match.
    arrel.chop(1);
    EXPECT_TRUE(EscriuInformeAStream(informe).startsWith(arrel));
}

}  // namespace

namespace {

// Covers where a figure is drawn inside its frame, how often it prints when its section goes over
// several pages, and which shapes the alternative font can stand in for.
TEST(ReportItems, ShapePrintingRules)
{
    TInforme informe;
    TNouShape figura(&informe);
    figura.SetShape(TMyShapeType::mstCircle);
    // The side is the shorter measure, 1000. The spare width (2000 - 1000) / 2 = 500 moves the
    // left edge from 100 to 600, and the top stays at -50.
    figura.SetTBounds(0, 0, 2000, -1000);
    EXPECT_EQ(figura.MarcFigura(100, -50), (m61::TRect {600, -50, 1600, -1050}));  // centred across
    figura.SetTBounds(0, 0, 1000, -2000);
    EXPECT_EQ(figura.MarcFigura(0, 0), (m61::TRect {0, -500, 1000, -1500}));       // centred down
    EXPECT_EQ(figura.CantonadaArrodonida(), 250);
    figura.SetShape(TMyShapeType::mstRectangle);
    EXPECT_EQ(figura.MarcFigura(0, 0), (m61::TRect {0, 0, 1000, -2000}));

    // Taller than its section: printed on the section's first print only.
    figura.PreparaEstatPagina(-1500);
    // Asking uses up the permission to print, so the call must be made once for each print. The
    // figure is 2000 tall against a section of 1500, hence true and then false.
    EXPECT_TRUE(figura.ConsumeixEstatImpressio());
    EXPECT_FALSE(figura.ConsumeixEstatImpressio());
    // A figure exactly as tall as its section still fits, so the limit is not reached and repeated
    // prints are allowed. Preparing also clears the state used up before.
    figura.PreparaEstatPagina(-2000);
    EXPECT_TRUE(figura.ConsumeixEstatImpressio());
    EXPECT_TRUE(figura.ConsumeixEstatImpressio());
    EXPECT_FALSE(figura.ImprimibleAmbFontAlternativa());

    TNouShape linia(&informe);
    // This shape keeps the default kind, a horizontal line. It is taller than the section of 10,
    // yet prints each time, so the rule for tall figures does not apply to it.
    linia.SetTBounds(0, 0, 8503, -57);
    linia.PreparaEstatPagina(-10);
    EXPECT_TRUE(linia.ConsumeixEstatImpressio());
    EXPECT_TRUE(linia.ConsumeixEstatImpressio());
    EXPECT_TRUE(linia.ImprimibleAmbFontAlternativa());
    // 8503 twips is the greatest width accepted; one twip more is refused.
    linia.SetTWidth(8504);
    EXPECT_FALSE(linia.ImprimibleAmbFontAlternativa());
}

TEST(ReportItems, FieldPicturesAndEmptyLabels)
{
    EXPECT_EQ(CampImatgeDeTaula(QStringLiteral("A_CODIGO")), QStringLiteral("A_IMAGEN"));
    // A slash of the key is escaped ("$E").
    EXPECT_EQ(FitxersImatgeCamp(QStringLiteral("C:\\VELTR\\DATOS\\E07"), QStringLiteral("KVARTICULOS"),
                                QStringLiteral("7"), QStringLiteral("A/1")),
              (QStringList {"C:\\VELTR\\DATOS\\E07\\IMG\\KVART$Z007$$A$E1.JPG",
                            "C:\\VELTR\\DATOS\\E07\\IMG\\KVART$Z007$$A$E1.BMP",
                            "C:\\VELTR\\DATOS\\E07\\IMG\\KVARTA$E1.JPG", "C:\\VELTR\\DATOS\\E07\\IMG\\KVARTA$E1.BMP"}));

    // 200 x 100 pixels in a 1000 x -1000 frame: 1000 x 500, centred down.
    EXPECT_EQ(RectangleImatgeCamp(1000, -1000, 200, 100), QRect(0, -250, 1000, 500));
    // The smaller of 1000 / 100 = 10 and 1000 / 400 = 2.5 is the scale, so the proportions hold:
    // 250 by 1000, with (1000 - 250) / 2 = 375 left free on each side.
    EXPECT_EQ(RectangleImatgeCamp(1000, -1000, 100, 400), QRect(375, -0, 250, 1000));
    // With a width of 0 no scale can be worked out, so the null rectangle tells the caller that
    // there is nothing to draw.
    EXPECT_TRUE(RectangleImatgeCamp(1000, -1000, 0, 10).isNull());

    TInforme informe;
    TETiqueta etiqueta(&informe);
    // An empty label would show nothing in the design, so a row of 100 question marks takes its
    // place until it has a text.
    EXPECT_EQ(etiqueta.TextDisseny(), QString(100, u'?'));
    etiqueta.SetText(QStringLiteral("Total"));
    EXPECT_EQ(etiqueta.TextDisseny(), QStringLiteral("Total"));
}

}  // namespace
