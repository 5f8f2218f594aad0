#pragma once

// TNouImage: a picture of an old report, embedded in the definition (a bitmap or a metafile),
// linked to a picture file (Fichero, read again whenever it is set) or taken at print time
// from the file a field of the current record names (Camp).

#include "NouControls.h"

#include <QImage>

// A picture as the item holds it: the file form of its kind.
struct TImatgeInforme {
    enum TFormat { Cap, Bmp, Jpeg, Metafile };
    TFormat Format = Cap;
    QByteArray Dades;
    bool EsBuida() const { return Format == Cap || Dades.isEmpty(); }
    bool operator==(const TImatgeInforme&) const = default;
};

// A bitmap (BMP file) turned counter-clockwise by parAngle radians about its centre, nearest
// pixel; 1- and 4-bit pictures come back with 8 bits. Empty for a layout it cannot turn.
QByteArray GiraBitmap(const QByteArray& parBmp, double parAngle);
// The angle of a picture's rotation.
double AngleRotacio(TAnglesRotacionEtiqueta parRotacio);

// The image-field convention: a table offers a field picture in the text field named by its
// first field's first letter and "_IMAGEN" (A_CODIGO: A_IMAGEN).
QString CampImatgeDeTaula(const QString& parPrimerCamp);
// The picture files of a field's key, in the order they are looked for: the current form
// (five letters of the table, "$Z", the company in three digits, "$$", the key) then the older
// one (five letters and the key), each as ".JPG" then ".BMP", in "IMG\" of the company's
// data folder; the key escaped for a file name.
QStringList FitxersImatgeCamp(const QString& parCarpetaDades, const QString& parTaula, const QString& parEmpresa,
                              const QString& parClau);
// A field picture of pw x ph pixels in a frame of TWidth x THeight twips: its size keeping
// its proportions and where it starts, centred (x, y added to the frame's corner).
QRect RectangleImatgeCamp(qint32 parTWidth, qint32 parTHeight, qint32 parAmple, qint32 parAlt);

class TNouImage : public TNouCustomControl {
public:
    explicit TNouImage(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseNouImage();

    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool parValor);
    bool Center() const { return fCenter; }
    void SetCenter(bool parValor) { fCenter = parValor; }
    bool Stretch() const { return fStretch; }
    // Stretching turns the fitting to the picture's size off, and back.
    void SetStretch(bool parValor);
    QString Camp() const { return fCamp; }
    // A field picture has no picture of its own.
    void SetCamp(const QString& parCamp);
    QString Fichero() const { return fFichero; }
    // Loads the file by its extension (".PCX", ".JPG", ".JPEG", ".BMP"); any other extension
    // empties Fichero and keeps the picture. A file that cannot be opened leaves no picture;
    // one that is not a picture of its kind empties Fichero and raises. A linked picture is
    // no field picture.
    void SetFichero(const QString& parFichero);
    bool EsMetaFile = false;
    bool EsImatgeVariable = false;
    TAnglesRotacionEtiqueta RotacionIMA() const { return fRotacio; }
    // Turning between upright and turned angles swaps the sizes (not while loading).
    void SetRotacionIMA(TAnglesRotacionEtiqueta parAngle);

    const TImatgeInforme& Imatge() const { return fImatge; }
    // The picture takes the source (none empties it); a picture of its own is no field picture.
    void AssignaImatge(const TImatgeInforme* parImatge);
    // The pixel size of a bitmap picture (0 x 0 for other kinds, which the drawing measures).
    QSize MidaImatge() const;
    // The picture as the screen shows it, turned by RotacionIMA (metafiles drawn at parMida,
    // never turned); null when there is none.
    QImage ImatgePantalla(const QSize& parMida) const;
    // True when the picture is a bitmap of exactly the item's pixel size (drawn opaque).
    bool Opac() const { return fOpac; }

    // On a canvas only: a field picture from the "IMG\" folder of the company's data, scaled
    // into the frame keeping its proportions; an embedded or linked picture filling its frame.
    // Raises 45013, 45014 or 45010 with the field's name for a field that is unknown, not a
    // field, or not a text field.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;

    // "Picture" (always) and "IFRMetaFile" (while EsMetaFile), with data while Fichero is empty.
    QList<TPropietatStream> PropietatsDefinides() const override;
    bool LlegeixPropietatDefinida(const TPropietatStream& parPropietat) override;

    // ---- The property dialog (TFPropImatge): the fitting, the rotation, the image field.
    void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void EditaPropietats(QObject* parSender) override;

private:
    // The picture of the record named by the field, scaled into the frame.
    void ImprimeixImatgeCamp(TCanvasInforme* parCanvas, qint32 parX, qint32 parY);
    // The picture's change: an auto-sized item takes the picture's size.
    void CanviImatge();

    bool fAutoSize = false;
    bool fCenter = false;
    bool fStretch = true;
    QString fCamp;
    QString fFichero;
    TAnglesRotacionEtiqueta fRotacio = TAnglesRotacionEtiqueta::re0;
    TImatgeInforme fImatge;
    // "Picture" as it was read, written back unchanged while the bitmap stays the one read.
    QByteArray fPictureLlegit;
    bool fOpac = false;
};
