/*
 * Paints report items on the designer's screen. PintaItemDisseny picks the painter by the item's
 * real type; formulas, labels and other text items share one text routine, while shapes, pictures
 * and barcodes have their own. All of them draw from (0, 0) in the item's own pixels, so the
 * caller has to move the painter to the item first. Pen, brush and font are left changed
 * afterwards. Painting a formula, picture or barcode also refreshes the item's Hint.
 */
#include "PinturaItemsDisseny.h"

#include "CodiBarresEAN.h"
#include "CodiBarresEAN.Simbologia.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "NouImage.h"
#include "NouShape.h"

#include "BarcodeItem.h"
#include "render/PainterCanvas.h"

#include <cstdlib>

QColor ColorPantallaDisseny(qint32 parColor) { return ColorDePlataforma(ColorLL(parColor)); }

QFont FontPantallaDisseny(const TFontInforme& parFont)
{
    QFont font(parFont.Name);
    // The sign of Height is dropped, so -13 and 13 both give 13 pixels. The minimum of 1 is there
    // because Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, std::abs(parFont.Height)));
    font.setBold(parFont.Bold);
    font.setItalic(parFont.Italic);
    font.setUnderline(parFont.Underline);
    font.setStrikeOut(parFont.StrikeOut);
    return font;
}

namespace {

Qt::Alignment AlineacioDisseny(TNouAlignment parAlineacio)
{
    switch (parAlineacio) {
    case TNouAlignment::taRightJustify: return Qt::AlignRight;
    case TNouAlignment::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// A text item's box: its background unless transparent, its single border, its text.
void PintaTextDisseny(QPainter& parPintor, TNouCustomEdit& parItem, const QString& parText)
{
    const QRect r(0, 0, parItem.Width(), parItem.Height());
    if (!parItem.TransParent)
        parPintor.fillRect(r, ColorPantallaDisseny(parItem.Color));
    parPintor.setPen(QColor(160, 160, 160));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, so the box is
    // reduced by one: a 100-wide item gets its right border on column 99.
    parPintor.drawRect(r.adjusted(0, 0, -1, -1));
    parPintor.setFont(FontPantallaDisseny(parItem.Font));
    parPintor.setPen(ColorPantallaDisseny(parItem.Font.Color));
    // The rotation counts quarter turns: 1 is 90 degrees, 3 is 270.
    const int angle = int(parItem.RotacionEtiqueta()) * 90;
    if (angle == 0) {
        parPintor.drawText(r.adjusted(2, 0, -2, 0),
                           AlineacioDisseny(parItem.Alineacio) | Qt::AlignVCenter | Qt::TextSingleLine, parText);
        return;
    }
    // Turned counter-clockwise about the box's centre, as the rotated font draws it.
    parPintor.save();
    parPintor.translate(r.center());
    // Qt turns clockwise for positive angles, hence the minus sign.
    parPintor.rotate(-angle);
    // On a quarter turn the text runs along the box's height, so the sides are swapped. A 20 x 100
    // box at 90 degrees gives a 100 x 20 rectangle starting at (-50, -10) from the centre.
    const QSize mida = angle % 180 ? QSize(r.height(), r.width()) : r.size();
    parPintor.drawText(QRect(QPoint(-mida.width() / 2, -mida.height() / 2), mida),
                       AlineacioDisseny(parItem.Alineacio) | Qt::AlignVCenter | Qt::TextSingleLine, parText);
    parPintor.restore();
}

// The digits that the EAN font's sample stands for (its character sets back to digits).
QString DigitsMostraEAN(const QString& parMostra)
{
    QString digits;
    for (QChar c : parMostra) {
        const int u = c.unicode();
        // The bar and the space are guard marks, not digits. They must go before the ranges are
        // tested: 124 would otherwise fall in the 112 range and come out as 12, beyond any digit.
        if (u == 124 || u == 32)
            continue;
        // The highest range that fits wins, and the distance from its base is the digit: 67 is 64
        // + 3 and gives 3, 36 is 33 + 3 and gives 3 as well.
        const int base = u >= 112 ? 112 : u >= 96 ? 96 : u >= 80 ? 80 : u >= 64 ? 64 : u >= 48 ? 48 : 33;
        digits.append(QChar(u'0' + (u - base)));
    }
    return digits;
}

}  // namespace

void PintaFormulaDisseny(QPainter& parPintor, TFormula& parFormula)
{
    // Set on each paint, so the hint follows a change of the format mask.
    parFormula.Hint = parFormula.MascaraFormat();
    PintaTextDisseny(parPintor, parFormula, parFormula.TextDisseny());
}

void PintaEtiquetaDisseny(QPainter& parPintor, TETiqueta& parEtiqueta)
{
    PintaTextDisseny(parPintor, parEtiqueta, parEtiqueta.TextDisseny());
}

void PintaShapeDisseny(QPainter& parPintor, TNouShape& parShape)
{
    const int pw = std::max(1, parShape.Pen().Width);
    QPen pen(ColorPantallaDisseny(parShape.Pen().Color), pw);
    switch (parShape.Pen().Style) {
    case TPenStyle::psDash: pen.setStyle(Qt::DashLine); break;
    case TPenStyle::psDot: pen.setStyle(Qt::DotLine); break;
    case TPenStyle::psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case TPenStyle::psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    case TPenStyle::psClear: pen.setStyle(Qt::NoPen); break;
    default: break;
    }
    // Qt's default square cap would lengthen each line by half the pen width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    parPintor.setPen(pen);
    if (parShape.Brush().Style == TBrushStyle::bsClear)
        parPintor.setBrush(Qt::NoBrush);
    else
        parPintor.setBrush(ColorPantallaDisseny(parShape.Brush().Color));
    // The outline is drawn centred on its path, so the path is moved in by half the pen. With a
    // pen of 3 and a width of 100, x0 is 1 and w is 98.
    int x0 = pw / 2, y0 = pw / 2, w = parShape.Width() - pw + 1, h = parShape.Height() - pw + 1;
    const int s = std::min(w, h);
    const TMyShapeType tipus = parShape.Shape();
    // These three take the shorter side and are centred in the item: 100 x 40 with a pen of 1
    // gives a side of 40 starting at x 30.
    if (tipus == TMyShapeType::mstCircle || tipus == TMyShapeType::mstSquare || tipus == TMyShapeType::mstRoundSquare) {
        x0 += (w - s) / 2;
        y0 += (h - s) / 2;
        w = h = s;
    }
    switch (tipus) {
    // Horizontal and vertical lines follow the top or left edge of the item, not its middle.
    case TMyShapeType::mstHorzLine: parPintor.drawLine(x0, y0, x0 + w, y0); break;
    case TMyShapeType::mstVertLine: parPintor.drawLine(x0, y0, x0, y0 + h); break;
    case TMyShapeType::mstDiaLine: parPintor.drawLine(x0, y0, x0 + w, y0 + h); break;
    case TMyShapeType::mstDiaLine2: parPintor.drawLine(x0 + w, y0, x0, y0 + h); break;
    case TMyShapeType::mstRoundRect:
    case TMyShapeType::mstRoundSquare:
        // The corner radius is an eighth of the shorter side, also when the rectangle is not
        // square: 40 gives 5.
        parPintor.drawRoundedRect(QRect(x0, y0, w - 1, h - 2), s / 8.0, s / 8.0);
        break;
    case TMyShapeType::mstEllipse:
    case TMyShapeType::mstCircle: parPintor.drawEllipse(QRect(x0, y0, w - 1, h - 1)); break;
    case TMyShapeType::mstRectangle:
    case TMyShapeType::mstSquare: parPintor.drawRect(QRect(x0, y0, w - 1, h - 1)); break;
    }
}

void PintaImatgeDisseny(QPainter& parPintor, TNouImage& parImatge)
{
    const QRect r(0, 0, parImatge.Width(), parImatge.Height());
    const QImage imatge = parImatge.ImatgePantalla(r.size());
    const bool teImatge = !imatge.isNull() && imatge.width() > 0;
    if (teImatge) {
        QRect desti = r;
        // A stretched picture fills the box; otherwise it keeps its own size, at the top left or
        // centred.
        if (!parImatge.Stretch()) {
            desti = QRect(QPoint(0, 0), imatge.size());
            if (parImatge.Center())
                desti.moveCenter(r.center());
        }
        parPintor.drawImage(desti, imatge);
    }
    parImatge.Hint = parImatge.Camp();
    // The dashed border marks an item with neither a picture nor a field name; a name made of
    // blanks counts as none.
    parPintor.setPen(QPen(Qt::black, 1, teImatge || !parImatge.Camp().trimmed().isEmpty() ? Qt::SolidLine : Qt::DashLine));
    // A field picture is marked with a diagonal cross.
    parPintor.setBrush(parImatge.Camp().trimmed().isEmpty() ? QBrush(Qt::NoBrush) : QBrush(Qt::black, Qt::DiagCrossPattern));
    parPintor.drawRect(r.adjusted(0, 0, -1, -1));
}

void PintaCodiBarresDisseny(QPainter& parPintor, TCodiBarresEAN& parCodi)
{
    const QRect r(0, 0, parCodi.Width(), parCodi.Height());
    parCodi.Hint = parCodi.Expresion;
    parPintor.fillRect(r, ColorPantallaDisseny(parCodi.Color));
    const bool ean = parCodi.TipCodBar() == m61::tcbEAN13 || parCodi.TipCodBar() == m61::tcbEAN8;
    if (ean && !EsDissenyUsuari()) {
        // The frame is outlined (not filled) with the hatched brush.
        parPintor.setPen(QPen(QBrush(Qt::black, Qt::BDiagPattern), 1));
        parPintor.setBrush(Qt::NoBrush);
        parPintor.drawRect(r.adjusted(0, 0, -1, -1));
    }
    QString mostra = TextMostraCodi(parCodi);
    // The PDF417 sample of the designer window: "TESTVELTR" forty times.
    if (parCodi.TipCodBar() == m61::tcb_psPDF417)
        mostra = QStringLiteral("TESTVELTR").repeated(40);
    const std::optional<tLLtTipoCodigoBarras> simbologia = SimbologiaMotorCodiBarres(parCodi.TipCodBar());
    // With no matching symbology or no generator installed, only the background and any frame
    // drawn above are left.
    if (!simbologia || !OnGeneraCodiBarres)
        return;
    try {
        // The EAN sample is written in the font's characters, so it is turned back to digits for
        // the generator. Other symbologies take their sample as it is.
        const tLLSimbolCodiBarres simbol = OnGeneraCodiBarres(*simbologia, ean ? DigitsMostraEAN(mostra) : mostra, ean);
        tLLCanvasPainter canvas(parPintor);
        // The two-pixel margin keeps the bars off the frame.
        DibuixaSimbolCodiBarres(simbol, canvas, r.adjusted(2, 2, -2, -2), tLLRotacion(int(parCodi.RotacionEAN())));
    } catch (const EM72Error&) {
        // A sample the symbology refuses leaves the frame empty, as the kit's errors did.
    }
}

void PintaItemDisseny(QPainter& parPintor, TItemInforme& parItem)
{
    // The plain text case has to stay last: formulas and labels are TNouCustomEdit too, and
    // testing that first would take them and show Text instead of their TextDisseny. An item of no
    // listed type draws nothing.
    if (auto* formula = dynamic_cast<TFormula*>(&parItem))
        PintaFormulaDisseny(parPintor, *formula);
    else if (auto* etiqueta = dynamic_cast<TETiqueta*>(&parItem))
        PintaEtiquetaDisseny(parPintor, *etiqueta);
    else if (auto* shape = dynamic_cast<TNouShape*>(&parItem))
        PintaShapeDisseny(parPintor, *shape);
    else if (auto* imatge = dynamic_cast<TNouImage*>(&parItem))
        PintaImatgeDisseny(parPintor, *imatge);
    else if (auto* codi = dynamic_cast<TCodiBarresEAN*>(&parItem))
        PintaCodiBarresDisseny(parPintor, *codi);
    else if (auto* text = dynamic_cast<TNouCustomEdit*>(&parItem))
        PintaTextDisseny(parPintor, *text, text->Text);
}
