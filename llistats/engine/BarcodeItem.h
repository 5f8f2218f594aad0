#pragma once

// The barcode item: a symbol of one of the supported symbologies whose value comes from an
// expression, drawn from the vector output of the barcode encoder that the program
// installs (OnGeneraCodiBarres) as rectangles, hexagons, circles and its caption.

#include "Llistats.Motor.Item.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

enum tLLtTipoCodigoBarras {
    tLLtcbEAN8,
    tLLtcbEAN13,
    tLLtcbEAN128,
    tLLtcbCode39Std,
    tLLtcbCode39Ext,
    tLLtcbCode93Std,
    tLLtcbCode93Ext,
    tLLtcbCode128,
    tLLtcbInterleaved25,
    tLLtcbInterleaved25Industrial,
    tLLtcbInterleaved25Matriz,
    tLLtcbCodabarr,
    tLLtcbUPCA,
    tLLtcbUPCE0,
    tLLtcbUPCE1,
    tLLtcbCodePostNet,
    tLLtcbPDF417,
    tLLtcbQR
};

const QStringList& NomsTipoCodigoBarras();
// The value shown in the designer for a kind.
QString MostraCodiBarres(tLLtTipoCodigoBarras parTipus);

// A symbol as the encoder draws it, in its own units from (0, 0) to Mida.
struct tLLSimbolCodiBarres {
    struct Hexagon {
        QPointF Centre;
        double Diametre = 0;
    };
    struct Cercle {
        QPointF Centre;
        double Diametre = 0;
        bool ColorFons = false;  // drawn in the background colour (rings of bullseyes)
    };
    struct Texte {
        QPointF Base;  // the centre of its baseline
        double Mida = 0;
        QString Texte;
    };
    QSizeF Mida;
    QList<QRectF> Rectangles;
    QList<Hexagon> Hexagons;
    QList<Cercle> Cercles;
    QList<Texte> Textos;
};

// Encodes the value for the kind, upright, with or without its caption; raises ELLError with
// the encoder's message for a value that the symbology refuses.
using tLLGeneraCodiBarres =
    std::function<tLLSimbolCodiBarres(tLLtTipoCodigoBarras, const QString& parValor, bool parText)>;
// Installed once at start-up by the program (and by tests); without it barcodes print nothing.
extern tLLGeneraCodiBarres OnGeneraCodiBarres;

// Draws the symbol stretched over the frame, in black, turned counter-clockwise by the
// rotation (at 90 its top edge becomes the left edge).
void DibuixaSimbolCodiBarres(const tLLSimbolCodiBarres& parSimbol, tLLCanvas& parCanvas, const QRect& parMarc,
                             tLLRotacion parRotacio);

class tLLCodigoBarras : public tLLfItem {
public:
    explicit tLLCodigoBarras(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLCodigoBarras"); }

    QString Formula;
    tLLtTipoCodigoBarras TipoCodigoBarras = tLLtcbEAN13;
    bool MostrarTextoCodigo = true;

    // Run-time state.
    int Formula_NumExpressio = -1;
    int fIndexColumnaQuery = -1;

    // The value; an error is logged and gives NULL, so that nothing is printed (a made-up
    // code of 0 would be a readable, wrong code).
    QVariant Avalua(tLLInforme* parInforme);
    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
    void OblidaExpressions() override;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
};
