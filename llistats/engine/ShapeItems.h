#pragma once

// The line and shape items: a straight line across the item's frame and a rectangle,
// rounded rectangle or ellipse with a border and a fill, drawn with the recording canvas'
// pens and brushes, or written as objects of the serialised page description.

#include "Llistats.Motor.Item.h"

enum tLLFiguraForma { tLLfrcRectangulo, tLLfrcRectanguloRedondeado, tLLfrcCirculo };
enum tLLFiguraRelleno {
    tLLrrcTransparente,
    tLLrrcRelleno,
    tLLrrcLineasH,
    tLLrrcLineasV,
    tLLrrcLineasD1,
    tLLrrcLineasD2,
    tLLrrcRejilla,
    tLLrrcRejillaD
};

// Colours of the platform (red in the low byte).
constexpr quint32 kLLColorNegre = 0x000000;
constexpr quint32 kLLColorBlanc = 0xFFFFFF;

// The pen of a thickness in thousandths of a millimetre: 250 to 350 is the device's one
// pixel, any other stays in twips whatever the zoom.
tLLPloma PlomaDeGruix(int parGrosorMm1000, quint32 parColor, tLLEstiloLinea parEstil);

class tLLLinea : public tLLfItem {
public:
    explicit tLLLinea(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLLinea"); }

    tLLOrientacionLinea OrientacionLinea = tLLolHorizontal;
    tLLEstiloLinea EstiloLinea = tLLelSolido;
    qint32 GrosorLineaMm1000 = 300;
    quint32 ColorLinea = kLLColorNegre;
    // A line of a ruled page (switched with the report's ruling).
    bool LineaDePautat = false;

    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
    QByteArray ExportaSerialitzat(const tLLTamanyPlana& parArea) const;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
};

class tLLFigura : public tLLfItem {
public:
    explicit tLLFigura(QObject* parOwner = nullptr);
    QString NomClasse() const override { return QStringLiteral("tLLFigura"); }

    qint32 GrosorLineaMm1000 = 300;
    quint32 ColorLinea = kLLColorNegre;
    tLLEstiloLinea EstiloLinea = tLLelSolido;
    tLLFiguraForma Forma = tLLfrcRectangulo;
    tLLFiguraRelleno Relleno = tLLrrcTransparente;

    void Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                  bool parDisseny) override;
    QByteArray ExportaSerialitzat(const tLLTamanyPlana& parArea) const;

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;
};
