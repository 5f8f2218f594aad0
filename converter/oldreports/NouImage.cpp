#include "NouImage.h"

#include "PCX.h"
#include "WinPaths.h"

#include <QFile>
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

}  // namespace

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
    SetAutoSize(!parValor);
}

void TNouImage::SetCamp(const QString& parCamp)
{
    fCamp = parCamp;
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
    if (format == TImatgeInforme::Cap) {
        fFichero.clear();
        return;
    }
    try {
        const TImatgeInforme imatge = LlegeixImatgeFitxer(parFichero, format);
        fImatge = imatge;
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
    if (Carregant() || EsImatgeGirada(abans) == EsImatgeGirada(parAngle))
        return;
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
    fOpac = mida.isValid() && mida == QSize(Width(), Height());
}

QList<TPropietatStream> TNouImage::PropietatsDefinides() const
{
    QList<TPropietatStream> propietats = TNouCustomControl::PropietatsDefinides();
    if (!fFichero.isEmpty())
        return propietats;
    QByteArray picture;
    if (!EsMetaFile) {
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
