/*
 * Keeps the picture of a report item as bytes, streams it and draws it on screen or paper. The
 * bytes come from the stream or a linked file, while a picture bound to a field is looked up on
 * disk at each printing. The setters keep these sources apart, and SetCamp, SetFichero and
 * AssignaImatge end in CanviImatge when they replace the picture, so that size and opacity follow.
 * The stored bytes are never turned: the rotation is applied at each drawing, to bitmaps by the
 * pixel code here and to JPEGs by Qt.
 */
#include "NouImage.h"

#include "Avaluador.h"
#include "ImageItem.h"
#include "Informe.h"
#include "M61VGLOB.h"
#include "Noutable.h"

#include <QImage>
#include <QTransform>

#include "OldUtilities.h"
#include "PCX.h"
#include "WinPaths.h"

#include <QFile>

#include <cmath>
#include <QtEndian>

namespace {

bool EsImatgeGirada(TAnglesRotacionEtiqueta parAngle)
{
    return parAngle == TAnglesRotacionEtiqueta::re90 || parAngle == TAnglesRotacionEtiqueta::re270;
}

// The bitmap's size prefix as the platform writes it into "Picture", then the BMP file.
QByteArray DadesPictureDeBmp(const QByteArray& parBmp)
{
    QByteArray dades(4, '\0');
    qToLittleEndian<quint32>(quint32(parBmp.size()), dades.data());
    return dades + parBmp;
}

QByteArray BmpDeDadesPicture(const QByteArray& parDades)
{
    // Four zero bytes, the form written for an empty bitmap, pass this test too: the prefix 0
    // equals 4 - 4, and the result is empty. Data without a valid prefix is taken only if it is a
    // bare BMP file.
    if (parDades.size() >= 4 && qFromLittleEndian<quint32>(parDades.constData()) == quint32(parDades.size() - 4))
        return parDades.mid(4);
    if (parDades.startsWith("BM"))
        return parDades;
    return QByteArray();
}

// The picture of a linked file; none when the file cannot be read.
TImatgeInforme LlegeixImatgeFitxer(const QString& parFitxer, TImatgeInforme::TFormat parFormat)
{
    QFile fitxer(winpaths::toLocal(parFitxer));
    // An unreadable file gives an empty picture without an error, while a readable one with the
    // wrong content throws at the JPEG check below.
    if (!fitxer.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = fitxer.readAll();
    switch (parFormat) {
    case TImatgeInforme::Bmp: {
        m61::TPCXBitmap bitmap;
        bitmap.LoadFromBytes(bytes);  // a PCX becomes a bitmap, a BMP stays one
        return {TImatgeInforme::Bmp, bitmap.Bitmap()};
    }
    case TImatgeInforme::Jpeg:
        if (!bytes.startsWith("\xFF\xD8"))
            throw m61::EInvalidGraphic();
        return {TImatgeInforme::Jpeg, bytes};
    default:
        return {};
    }
}

// A bitmap's pixels with one to four bytes each, rows top first.
struct TPixelsBmp {
    qint32 Ample = 0, Alt = 0;
    int BytesPixel = 0;
    QByteArray Paleta;  // as stored after the information header
    QList<QByteArray> Files;
};

bool LlegeixPixelsBmp(const QByteArray& parBmp, TPixelsBmp& parPixels)
{
    // 54 bytes are the 14 of the file header and the 40 of the smallest information header
    // accepted, so the fixed reads below stay inside the data.
    if (parBmp.size() < 54 || !parBmp.startsWith("BM"))
        return false;
    const char* info = parBmp.constData() + 14;
    const quint32 midaInfo = qFromLittleEndian<quint32>(info);
    const qint32 ample = qFromLittleEndian<qint32>(info + 4);
    const qint32 alt = qFromLittleEndian<qint32>(info + 8);
    const quint16 bits = qFromLittleEndian<quint16>(info + 14);
    const quint32 compressio = qFromLittleEndian<quint32>(info + 16);
    const quint32 offset = qFromLittleEndian<quint32>(parBmp.constData() + 10);
    // Only uncompressed bitmaps pass, and the pixel offset must lie after the headers and inside
    // the data; the palette length below relies on that.
    if (midaInfo < 40 || ample <= 0 || alt == 0 || compressio != 0 || offset > quint32(parBmp.size())
        || offset < 14 + midaInfo)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 * 4 = 32
    // bytes. The sums use 64 bits so that a huge width or height in the header cannot overflow
    // before the size check.
    const qint64 filaBmp = (qint64(ample) * bits + 31) / 32 * 4;
    const qint64 files = qAbs(qint64(alt));
    if (filaBmp * files > parBmp.size() - qint64(offset))
        return false;
    parPixels.Ample = ample;
    parPixels.Alt = qint32(files);
    parPixels.BytesPixel = bits <= 8 ? 1 : bits / 8;
    parPixels.Paleta = parBmp.mid(14 + qsizetype(midaInfo), qsizetype(offset - 14 - midaInfo));
    for (qint64 j = 0; j < files; ++j) {
        // Positive heights store the bottom row first.
        const qint64 guardada = alt > 0 ? files - 1 - j : j;
        const auto* fila = reinterpret_cast<const quint8*>(parBmp.constData() + offset + guardada * filaBmp);
        QByteArray pixels;
        if (bits >= 8) {
            pixels = QByteArray(reinterpret_cast<const char*>(fila), qsizetype(ample) * parPixels.BytesPixel);
        } else {
            // 1- and 4-bit pictures become one byte per pixel.
            pixels.resize(ample);
            for (qint32 i = 0; i < ample; ++i) {
                const qint64 bit = qint64(i) * bits;
                const quint8 byte = fila[bit / 8];
                // The leftmost pixel lies in the highest bits. For 4 bits and i = 3, bit is 12, so
                // byte 1 is shifted by 8 - 4 - 4 = 0 and masked with 15, which gives its low half.
                pixels[i] = char((byte >> (8 - bits - bit % 8)) & ((1 << bits) - 1));
            }
        }
        parPixels.Files.append(pixels);
    }
    return true;
}

// Writes the rows back as an uncompressed, bottom-up BMP with a 40-byte header. Pictures of 1 and
// 4 bits leave as 8 bits, since LlegeixPixelsBmp widened them. Header fields not set here, and the
// padding of each row, keep the zeros the buffer is filled with.
QByteArray EscriuPixelsBmp(const TPixelsBmp& parPixels)
{
    const int bits = parPixels.BytesPixel * 8;
    const qint64 filaBmp = (qint64(parPixels.Ample) * bits + 31) / 32 * 4;
    const qsizetype offset = 54 + parPixels.Paleta.size();
    QByteArray bmp(offset + filaBmp * parPixels.Alt, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(bmp.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(quint32(offset), bmp.data() + 10);
    char* info = bmp.data() + 14;
    qToLittleEndian<quint32>(40, info);
    qToLittleEndian<qint32>(parPixels.Ample, info + 4);
    qToLittleEndian<qint32>(parPixels.Alt, info + 8);
    qToLittleEndian<quint16>(1, info + 12);
    qToLittleEndian<quint16>(quint16(bits), info + 14);
    qToLittleEndian<quint32>(quint32(filaBmp * parPixels.Alt), info + 20);
    // The number of colours must be given because a widened picture has a short palette: a
    // two-colour one has 8 bytes, so 2. A zero here would mean 256 colours, and readers would look
    // for entries that do not exist.
    if (bits == 8)
        qToLittleEndian<quint32>(quint32(parPixels.Paleta.size() / 4), info + 32);
    std::copy(parPixels.Paleta.cbegin(), parPixels.Paleta.cend(), bmp.begin() + 54);
    for (qint32 j = 0; j < parPixels.Alt; ++j) {
        const QByteArray& fila = parPixels.Files.at(j);
        std::copy(fila.cbegin(), fila.cend(), bmp.begin() + offset + (parPixels.Alt - 1 - j) * filaBmp);
    }
    return bmp;
}

}  // namespace

QString CampImatgeDeTaula(const QString& parPrimerCamp)
{
    return parPrimerCamp.left(1) + QStringLiteral("_IMAGEN");
}

// Gives the paths in the order they are to be tried: the company's own picture before the common
// one, and for each the JPG before the BMP. Only the first five characters of the table's name
// count, so ARTICLES gives names starting with ARTIC.
QStringList FitxersImatgeCamp(const QString& parCarpetaDades, const QString& parTaula, const QString& parEmpresa,
                              const QString& parClau)
{
    QString carpeta = parCarpetaDades;
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'\\') && !carpeta.endsWith(u'/'))
        carpeta += u'\\';
    carpeta += QStringLiteral("IMG\\");
    const QString clau = m61::CodificaNomFitxer(parClau);
    const QString taula = parTaula.left(5);
    const QStringList noms {taula + QStringLiteral("$Z") + m61::OmpleEsquerra(parEmpresa, 3, QStringLiteral("0"))
                                + QStringLiteral("$$") + clau,
                            taula + clau};
    QStringList fitxers;
    for (const QString& nom : noms)
        fitxers << carpeta + nom + QStringLiteral(".JPG") << carpeta + nom + QStringLiteral(".BMP");
    return fitxers;
}

// Fits a picture into the item's box keeping its proportions and centres it. The box height is
// negative, as twips grow upward, but the returned height is positive and y is the top edge. A box
// of 1000 x -2000 with a picture of 100 x 100 gives k = min(10000, 20000), a size of 1000 x 1000,
// x = 0 and y = (-2000 + 1000) / 2 = -500.
QRect RectangleImatgeCamp(qint32 parTWidth, qint32 parTHeight, qint32 parAmple, qint32 parAlt)
{
    if (parAmple <= 0 || parAlt <= 0)
        return QRect();
    // The scale is in thousandths so that integer division keeps some precision; the smaller of
    // the two makes both sides fit.
    const qint64 k = qMin(qint64(parTWidth) * 1000 / parAmple, -qint64(parTHeight) * 1000 / parAlt);
    const qint32 ample = qint32(k * parAmple / 1000);
    const qint32 alt = qint32(k * parAlt / 1000);
    return QRect((parTWidth - ample) / 2, (parTHeight + alt) / 2, ample, alt);
}

double AngleRotacio(TAnglesRotacionEtiqueta parRotacio)
{
    return int(parRotacio) * M_PI / 2;
}

// Turns counter-clockwise by any angle in radians, looking up for each target pixel the source
// pixel it comes from, so no holes are left. The result is empty when LlegeixPixelsBmp cannot read
// the bitmap.
QByteArray GiraBitmap(const QByteArray& parBmp, double parAngle)
{
    TPixelsBmp origen;
    if (!LlegeixPixelsBmp(parBmp, origen))
        return QByteArray();
    const qint32 w = origen.Ample;
    const qint32 h = origen.Alt;
    // An angle too small to move the edge by more than about a pixel leaves the picture unturned,
    // though still rewritten in the form of EscriuPixelsBmp.
    if (std::fabs(parAngle) * qMax(w, h) <= 1)
        return EscriuPixelsBmp(origen);
    const float s = std::sin(float(parAngle));
    const float c = std::cos(float(parAngle));
    TPixelsBmp desti = origen;
    // The size of the box around the turned picture: 100 x 50 turned 90 degrees has s = 1 and c =
    // 0, giving 50 x 100.
    desti.Ample = qint32(std::fabs(std::nearbyint(h * s)) + std::fabs(std::nearbyint(w * c)));
    desti.Alt = qint32(std::fabs(std::nearbyint(w * s)) + std::fabs(std::nearbyint(h * c)));
    const int bpp = origen.BytesPixel;
    // Outside the source: the colour of its bottom-left pixel.
    const QByteArray fons = origen.Files.back().left(bpp);
    desti.Files.clear();
    for (qint32 j = 0; j < desti.Alt; ++j) {
        QByteArray fila(qsizetype(desti.Ample) * bpp, '\0');
        // Coordinates are doubled and measured from the centre, so that the centre of an even
        // size, which lies between two pixels, remains a whole number.
        const qint32 yd = 2 * j - desti.Alt + 1;
        for (qint32 i = 0; i < desti.Ample; ++i) {
            const qint32 xd = 2 * i - desti.Ample + 1;
            // For 100 x 50 turned 90 degrees, target pixel (0, 0) has xd = -49 and yd = -99, so
            // the column is (99 + 99) / 2 = 99 and the row (-49 + 49) / 2 = 0: the source's top
            // right corner becomes the top left.
            const qint32 columna = (qint32(std::nearbyint(xd * c - yd * s)) + w - 1) / 2;
            const qint32 filaOrigen = (qint32(std::nearbyint(xd * s + yd * c)) + h - 1) / 2;
            const bool dins = columna >= 0 && columna < w && filaOrigen >= 0 && filaOrigen < h;
            const char* pixel = dins ? origen.Files.at(filaOrigen).constData() + qsizetype(columna) * bpp
                                     : fons.constData();
            std::copy(pixel, pixel + bpp, fila.begin() + qsizetype(i) * bpp);
        }
        desti.Files.append(fila);
    }
    return EscriuPixelsBmp(desti);
}

TNouImage::TNouImage(TComponentInforme* parOwner) : TNouCustomControl(parOwner)
{
    SetBounds(Left(), Top(), 105, 105);
}

void TNouImage::SetAutoSize(bool parValor)
{
    fAutoSize = parValor;
    CanviImatge();
}

void TNouImage::SetStretch(bool parValor)
{
    fStretch = parValor;
    // To have both Stretch and AutoSize off, SetAutoSize(false) has to be called after this
    // method.
    SetAutoSize(!parValor);
}

void TNouImage::SetCamp(const QString& parCamp)
{
    fCamp = parCamp;
    // Passing null empties the picture but leaves fCamp alone; AssignaImatge clears the field only
    // when it gets a picture. An empty field name keeps the current picture.
    if (!parCamp.isEmpty())
        AssignaImatge(nullptr);
}

void TNouImage::SetFichero(const QString& parFichero)
{
    fFichero = parFichero;
    const QString nom = parFichero.toUpper();
    TImatgeInforme::TFormat format = TImatgeInforme::Cap;
    if (nom.endsWith(QLatin1String(".PCX")) || nom.endsWith(QLatin1String(".BMP")))
        format = TImatgeInforme::Bmp;
    else if (nom.endsWith(QLatin1String(".JPG")) || nom.endsWith(QLatin1String(".JPEG")))
        format = TImatgeInforme::Jpeg;
    // Without a known extension the name is dropped and both picture and field stay as they were.
    if (format == TImatgeInforme::Cap) {
        fFichero.clear();
        return;
    }
    try {
        // The picture is read in full before fImatge changes, so a failed read leaves the old
        // picture in place, clears the name and passes the exception on. A file that cannot be
        // opened does not throw: the picture becomes empty and the name is kept.
        const TImatgeInforme imatge = LlegeixImatgeFitxer(parFichero, format);
        fImatge = imatge;
        // The bytes read from a stream belong to the former picture; left here,
        // PropietatsDefinides would write them instead of the new one.
        fPictureLlegit.clear();
        CanviImatge();
    } catch (...) {
        fFichero.clear();
        throw;
    }
    if (!fFichero.isEmpty())
        fCamp.clear();
}

void TNouImage::SetRotacionIMA(TAnglesRotacionEtiqueta parAngle)
{
    const TAnglesRotacionEtiqueta abans = fRotacio;
    fRotacio = parAngle;
    // While loading, only the angle is stored, as the sizes in the stream are taken as they come.
    // Otherwise the box changes only between upright and sideways angles: re0 to re180 leaves it
    // alone.
    if (Carregant() || EsImatgeGirada(abans) == EsImatgeGirada(parAngle))
        return;
    // The signs change with the swap because heights are negative: 2000 x -1000 becomes 1000 x
    // -2000.
    SetTBounds(TLeft(), TTop(), -THeight(), -TWidth());
}

void TNouImage::AssignaImatge(const TImatgeInforme* parImatge)
{
    fImatge = parImatge ? *parImatge : TImatgeInforme {};
    fPictureLlegit.clear();
    if (parImatge)
        fCamp.clear();
    CanviImatge();
}

// Reads the size from the header without decoding. Only bitmaps have one here; for JPEGs and
// metafiles the size is invalid, so AutoSize does not resize the item for them. The height is made
// positive because top-down bitmaps store it negative.
QSize TNouImage::MidaImatge() const
{
    if (fImatge.Format != TImatgeInforme::Bmp || fImatge.Dades.size() < 26)
        return QSize();
    const char* info = fImatge.Dades.constData() + 14;
    return QSize(qFromLittleEndian<qint32>(info + 4), qAbs(qFromLittleEndian<qint32>(info + 8)));
}

void TNouImage::CanviImatge()
{
    const QSize mida = MidaImatge();
    if (fAutoSize && mida.width() > 0 && mida.height() > 0)
        SetBounds(Left(), Top(), mida.width(), mida.height());
    // Compared after the resize above, since fOpac holds only when the bitmap has exactly the
    // item's size in pixels.
    fOpac = mida.isValid() && mida == QSize(Width(), Height());
}

QList<TPropietatStream> TNouImage::PropietatsDefinides() const
{
    QList<TPropietatStream> propietats = TNouCustomControl::PropietatsDefinides();
    // A linked picture is stored by its name alone, without its bytes.
    if (!fFichero.isEmpty())
        return propietats;
    QByteArray picture;
    if (!EsMetaFile) {
        // Bytes that came from a stream are written back unchanged, even those not recognised as a
        // bitmap. The test is for null, not empty, because an empty value that was read also
        // counts.
        if (!fPictureLlegit.isNull())
            picture = fPictureLlegit;
        else if (fImatge.Format == TImatgeInforme::Bmp && !fImatge.Dades.isEmpty())
            picture = DadesPictureDeBmp(fImatge.Dades);
        else
            picture = QByteArray(4, '\0');  // what the platform writes for an empty bitmap
    }
    propietats.append({"Picture", TValorStream::DeBinari(picture)});
    if (EsMetaFile)
        propietats.append({"IFRMetaFile", TValorStream::DeBinari(fImatge.Format == TImatgeInforme::Metafile
                                                                      ? fImatge.Dades
                                                                      : QByteArray())});
    return propietats;
}

// EsMetaFile decides which of the two properties is kept, so it must already be set when they
// arrive. The one that does not apply is accepted and ignored.
bool TNouImage::LlegeixPropietatDefinida(const TPropietatStream& parPropietat)
{
    if (parPropietat.Nom == "Picture" || parPropietat.Nom == "IFRMetaFile") {
        if (parPropietat.Valor.Tipus != TTipusValor::vaBinary)
            throw EValorStream(QStringLiteral("se esperaban datos binarios"));
        if (parPropietat.Nom == "IFRMetaFile") {
            if (EsMetaFile)
                fImatge = {TImatgeInforme::Metafile, parPropietat.Valor.Bytes};
            return true;
        }
        if (EsMetaFile)
            return true;  // a metafile's picture lies in "IFRMetaFile"
        const QByteArray bmp = BmpDeDadesPicture(parPropietat.Valor.Bytes);
        fImatge = bmp.isEmpty() ? TImatgeInforme {} : TImatgeInforme {TImatgeInforme::Bmp, bmp};
        fPictureLlegit = parPropietat.Valor.Bytes;
        // A null array would mean that nothing was read, so an empty value is stored as empty but
        // not null.
        if (fPictureLlegit.isNull())
            fPictureLlegit = QByteArray("");
        return true;
    }
    return TNouCustomControl::LlegeixPropietatDefinida(parPropietat);
}

const TClasseInforme& TNouImage::Classe() const
{
    return ClasseNouImage();
}

const TClasseInforme& TNouImage::ClasseNouImage()
{
    using C = TNouImage;
    // The entries with their own setters carry the side effects of those setters: assigning Camp
    // empties the picture, Fichero reads the file and Stretch changes AutoSize as well. The table
    // is built once, at the first call, and the last function creates the item.
    static const TClasseInforme classe {
        "TNouImage",
        &TNouCustomControl::ClasseNouCustomControl(),
        {
            PropInforme::Boolea<C>("AutoSize", [](const C& c) { return c.AutoSize(); },
                                   [](C& c, bool v) { c.SetAutoSize(v); }, false),
            PropInforme::Boolea<C>("Center", [](const C& c) { return c.Center(); },
                                   [](C& c, bool v) { c.SetCenter(v); }, false),
            PropInforme::Boolea<C>("Stretch", [](const C& c) { return c.Stretch(); },
                                   [](C& c, bool v) { c.SetStretch(v); }, true),
            PropInforme::Cadena<C>("Camp", [](const C& c) { return c.Camp(); },
                                   [](C& c, const QString& v) { c.SetCamp(v); }),
            PropInforme::Cadena<C>("Fichero", [](const C& c) { return c.Fichero(); },
                                   [](C& c, const QString& v) { c.SetFichero(v); }),
            PropInforme::Boolea<C>("EsMetaFile", &C::EsMetaFile, false),
            PropInforme::Boolea<C>("EsImatgeVariable", &C::EsImatgeVariable, false),
            PropInforme::Enum<C>(
                "RotacionIMA", MembresRotacio(), [](const C& c) { return int(c.RotacionIMA()); },
                [](C& c, int v) { c.SetRotacionIMA(TAnglesRotacionEtiqueta(v)); }, 0),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TNouImage(parOwner); }};
    return classe;
}

namespace {

// Bytes Qt cannot decode give a null image, which the drawing methods check for.
QImage ImatgeInformeDeBytes(const QByteArray& parBytes)
{
    QImage imatge;
    imatge.loadFromData(parBytes);
    return imatge;
}

QImage GiraImatgeInforme(const QByteArray& parBmp, TAnglesRotacionEtiqueta parRotacio)
{
    // Unturned bitmaps go straight to Qt. At the other angles they pass through GiraBitmap, and
    // its empty result for a bitmap it cannot read becomes a null image.
    if (parRotacio == TAnglesRotacionEtiqueta::re0)
        return ImatgeInformeDeBytes(parBmp);
    return ImatgeInformeDeBytes(GiraBitmap(parBmp, AngleRotacio(parRotacio)));
}

// A JPEG turned as the bitmaps are: counter-clockwise by quarter turns.
QImage GiraJpegInforme(const QImage& parImatge, TAnglesRotacionEtiqueta parRotacio)
{
    if (parRotacio == TAnglesRotacionEtiqueta::re0 || parImatge.isNull())
        return parImatge;
    // Qt turns clockwise for positive angles in image coordinates, hence the minus sign: re90 has
    // the value 1 and gives -90.
    return parImatge.transformed(QTransform().rotate(-90.0 * int(parRotacio)));
}

// A bitmap or a JPEG read and turned.
QImage ImatgeGirada(const QByteArray& parBytes, bool parBitmap, TAnglesRotacionEtiqueta parRotacio)
{
    return parBitmap ? GiraImatgeInforme(parBytes, parRotacio)
                     : GiraJpegInforme(ImatgeInformeDeBytes(parBytes), parRotacio);
}

}  // namespace

// The size asked for matters only to metafiles, which are rendered to it; bitmaps and JPEGs come
// at their own size. Without a metafile renderer the result is null.
QImage TNouImage::ImatgePantalla(const QSize& parMida) const
{
    if (fImatge.EsBuida())
        return {};
    if (fImatge.Format == TImatgeInforme::Metafile)
        return OnDibuixaMetafile ? OnDibuixaMetafile(fImatge.Dades, parMida) : QImage();
    return ImatgeGirada(fImatge.Dades, fImatge.Format == TImatgeInforme::Bmp, fRotacio);
}

// Finds the table field behind fCamp, uses its current value as the key of an image file and
// prints the first usable file. A wrong definition (unknown name, not a field, table not open,
// field not of type C) throws, whereas a missing value or file just prints nothing.
void TNouImage::ImprimeixImatgeCamp(TCanvasInforme* parCanvas, qint32 parX, qint32 parY)
{
    if (fCamp == QLatin1String("MAPA_ZENTA7") || !Avaluador())
        return;
    TIdentificador* iden = Avaluador()->BuscaIdentificador(fCamp);
    if (!iden)
        throw EM72Error(TextInforme(FitxerIdioma(), 45013) + fCamp);
    auto* camp = dynamic_cast<TIdenCamp*>(iden);
    if (!camp)
        throw EM72Error(TextInforme(FitxerIdioma(), 45014) + fCamp);
    auto* definicio = dynamic_cast<NouTTableInforme*>(camp->Taula);
    TM61Taula* taula = definicio && definicio->Oberta() ? definicio->Taula() : nullptr;
    const QString nomCamp = camp->Camp;
    // The order of the tests matters: the field is asked for by name only once the table is known
    // to be open and to have it.
    if (!taula || !taula->DonaCampMotor(nomCamp) || taula->FieldByName(nomCamp).DataType().toUpper() != u'C')
        throw EM72Error(TextInforme(FitxerIdioma(), 45010) + fCamp);
    const QString clau = taula->FieldByName(nomCamp).AsString().trimmed();
    if (taula->Eof() || clau.isEmpty())
        return;
    const QString carpeta = M61GLOB ? M61GLOB->CarpetaEmpresa : QString();
    const QString empresa = M61GLOB ? M61GLOB->CodiEmpresa.trimmed() : QString();
    QImage imatge;
    for (const QString& fitxer : FitxersImatgeCamp(carpeta, taula->TableName(), empresa, clau)) {
        QFile f(winpaths::toLocal(fitxer));
        if (!f.exists() || !f.open(QIODevice::ReadOnly))
            continue;
        // The test for upper case .BMP is enough because FitxersImatgeCamp writes the extensions
        // itself. A file that exists but cannot be decoded does not end the search.
        imatge = ImatgeGirada(f.readAll(), fitxer.endsWith(QLatin1String(".BMP")), fRotacio);
        if (!imatge.isNull())
            break;
    }
    if (imatge.isNull() || imatge.width() <= 0 || imatge.height() <= 0)
        return;
    const QRect r = RectangleImatgeCamp(TWidth(), THeight(), imatge.width(), imatge.height());
    // The rectangle's offsets are added to the item's position, and its positive height is negated
    // because the page's twips grow upward.
    parCanvas->Dispositiu().DrawImage(parCanvas->Rectangle(parX + r.x(), parY + r.y(), r.width(), -r.height()), imatge);
}

// Prints nothing without a canvas, so an export gets no picture from here, nor when the item's
// condition fails. A field takes precedence over a stored picture.
void TNouImage::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    Q_UNUSED(parArea);
    if (!parCanvas)
        return;
    if (!AvaluaCondicio(*this))
        return;
    if (!fCamp.trimmed().isEmpty()) {
        ImprimeixImatgeCamp(parCanvas, parX, parY);
        return;
    }
    if (fImatge.EsBuida())
        return;
    tLLCanvas& dispositiu = parCanvas->Dispositiu();
    qint32 ample = TWidth(), alt = THeight();
    QImage imatge;
    if (fImatge.Format == TImatgeInforme::Metafile) {
        // Metafiles are never turned; they are drawn through the engine's metafile renderer.
        const QRect desti = parCanvas->Rectangle(parX, parY, ample, alt);
        // The renderer gets the size of the target rectangle already converted by the canvas, so
        // the metafile is rendered at the size it is drawn.
        if (OnDibuixaMetafile)
            imatge = OnDibuixaMetafile(fImatge.Dades, desti.size());
        if (!imatge.isNull())
            dispositiu.DrawImage(desti, imatge);
        return;
    }
    imatge = ImatgeGirada(fImatge.Dades, fImatge.Format == TImatgeInforme::Bmp, fRotacio);
    if (imatge.isNull())
        return;
    if (fAutoSize) {
        // At 1440 twips and 96 pixels per inch a pixel is 15 twips, so 200 pixels take 3000. The
        // turned image is measured, which makes width and height follow the rotation. Without
        // AutoSize the picture is stretched to the item's box.
        ample = imatge.width() * 1440 / 96;
        alt = -imatge.height() * 1440 / 96;
    }
    dispositiu.DrawImage(parCanvas->Rectangle(parX, parY, ample, alt), imatge);
}
