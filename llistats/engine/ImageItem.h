#pragma once

// The image item: a picture stored in the report (a bitmap kept as PNG, or a metafile kept
// as its bytes) or, when TablaFichero names a table, the picture attached to the current
// record, fetched through the hook the program installs. Pictures are decoded, fitted and
// turned with QImage on the printing thread itself.

#include "Llistats.Motor.Item.h"

#include <QImage>

#include <functional>

class tLLImagen;
class tM72DadesDeThread;

// Loads the picture of the table's current record into the item; false when there is none.
using tLLHookImatgeVariable =
    std::function<bool(tM72DadesDeThread* parContext, const QString& parTaula, tLLImagen* parItem,
                       tLLInforme* parInforme)>;
extern tLLHookImatgeVariable OnImatgeVariable;

// Renders a metafile's bytes to a picture of the given size in pixels; a null image when the
// kind is not one it reads.
using tLLHookMetafile = std::function<QImage(const QByteArray& parMetafile, const QSize& parMida)>;
extern tLLHookMetafile OnDibuixaMetafile;

// The picture fitted into the frame keeping its proportions, centred (turned a quarter: its
// width and height swap).
QRect EncaixaImatge(const QRect& parMarc, QSize parImatge, tLLRotacion parRotacio);
// A quarter turn counter-clockwise at 90, clockwise at 270, a half turn at 180.
QImage GiraImatge(const QImage& parImatge, tLLRotacion parRotacio);

class tLLImagen : public tLLfItem {
public:
    explicit tLLImagen(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLImagen"); }

    QString TablaFichero;
    bool EsMetaFile = false;
    bool AjustarImagenAlMarco = true;

    // The stored picture (bitmap), and the metafile's bytes as stored, kept unchanged.
    QImage ImagenBinario;
    QByteArray MetaFile;

    bool ImatgeVariableImprimeixValor(tLLInforme* parInforme);
    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
    QByteArray ExportaSerialitzat(const tLLTamanyPlana& parArea) const;
    // The bitmap as stored: at least 1 x 1 pixel, as PNG.
    QByteArray PNGImatge() const;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;

private:
    void dibuixa(tLLCanvas& parCanvas, const QRect& parMarc);
};
