#pragma once

// TCodiBarresEAN: the barcode item of an old report. Its expression is evaluated for every
// record and the value drawn as one of 24 kinds of barcode, turned by 0, 90, 180 or 270
// degrees; EAN-13 and EAN-8 are written in the "EAN-13B" barcode font.

#include "BarcodeEncoding.h"
#include "NouControls.h"

class TCodiBarresEAN : public TNouCustomControl {
public:
    explicit TCodiBarresEAN(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseCodiBarresEAN();

    QString Expresion;
    m61::TTipCodBar TipCodBar() const { return fTipCodBar; }
    void SetTipCodBar(m61::TTipCodBar parTipus);
    TAnglesRotacionEtiqueta RotacionEAN() const { return fRotacio; }
    // Turning between upright and turned angles swaps the sizes (not while loading).
    void SetRotacionEAN(TAnglesRotacionEtiqueta parAngle);
    // The barcode font (its size is fitted to the frame when the item is drawn).
    TFontInforme FontEAN = TFontInforme::Amb(QStringLiteral("EAN-13B"), 36);
    // The value of the last evaluation.
    QString ValorCodi;

    // The barcode properties dialog (TFPropietatsEAN): expression, kind and, through its
    // additional data, position, size, rotation and condition.
    void EditaPropietats(QObject* parSender) override;
    // The position page, then (unless refilled after the additional data) expression, kind
    // and rotation.
    void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    // On OK and apply: a new rotation first (the sizes turn), the position page, then the kind
    // and the expression.
    void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;

    // The expression's value as text (empty when it is empty or fails).
    void Avalua() override;
    // The value's bars in the frame, turned by RotacionEAN: EAN values that are not valid for
    // their kind and values the symbology refuses draw nothing.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;

private:
    m61::TTipCodBar fTipCodBar = m61::tcbEAN13;
    TAnglesRotacionEtiqueta fRotacio = TAnglesRotacionEtiqueta::re0;
};

// The font text of the item's value for its kind (empty when not a valid EAN of that kind).
QString CodificaEAN(const TCodiBarresEAN& parItem, const QString& parValor);
QString TextMostraCodi(const TCodiBarresEAN& parItem);
// The width the EAN font's sample must fit on the screen at 96 dots per inch: the frame's
// height for a turned code, its width otherwise.
int AmpladaObjectiuEANPantalla(const TCodiBarresEAN& parItem);
// The same in twips, for printing.
int AmpladaObjectiuEANTwips(const TCodiBarresEAN& parItem);
