#pragma once

// TNouShape: a line or a figure of an old report, drawn with a pen and a brush. PenWidth is in
// twips (17 twips: 0.3 mm); the pen holds its width in screen pixels.

#include "NouControls.h"
#include "TwipsMeasures.h"

enum class TMyShapeType {
    mstHorzLine,
    mstVertLine,
    mstDiaLine,
    mstDiaLine2,
    mstRectangle,
    mstRoundRect,
    mstEllipse,
    mstCircle,
    mstSquare,
    mstRoundSquare
};
enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate };
enum class TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
// The platform's drag mode as a definition stores it.
enum class TDragModeInforme { dmManual, dmAutomatic };

// The platform's pen and brush as a stream stores them (their own defaults are not written).
struct TPenInforme {
    qint32 Color = clBlack;
    TPenMode Mode = TPenMode::pmCopy;
    TPenStyle Style = TPenStyle::psSolid;
    qint32 Width = 1;  // pixels
    bool operator==(const TPenInforme&) const = default;
};
struct TBrushInforme {
    qint32 Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
    bool operator==(const TBrushInforme&) const = default;
};

class TNouShape : public TNouCustomControl {
public:
    explicit TNouShape(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseNouShape();

    TMyShapeType Shape() const { return fShape; }
    // The kind; the transparency follows it (lines and clear brushes are transparent) and
    // the minimum size too, then the line rules of SetBounds apply to the current bounds.
    void SetShape(TMyShapeType parShape);
    qint32 PenWidth() const { return fPenWidth; }
    // Twips; the pen takes the pixel width (negative: both 0) and the minimum size follows it.
    void SetPenWidth(qint32 parTwips);
    const TPenInforme& Pen() const { return fPen; }
    void SetPen(const TPenInforme& parPen) { fPen = parPen; }
    const TBrushInforme& Brush() const { return fBrush; }
    void SetBrush(const TBrushInforme& parBrush);

    qint32 DragCursor = crDrag;
    TDragModeInforme DragMode = TDragModeInforme::dmManual;
    bool Enabled = true;
    bool ParentShowHint = true;

    // 2 print every time, 1 once more, 0 no more (the run sets it per page).
    quint8 EstatImpressio = 2;
    qint32 TLeftDesat = -9999, TWidthDesat = -9999;

    static bool EsLinia(TMyShapeType parShape) { return parShape < TMyShapeType::mstRectangle; }

    // At the start of every printed page: a shape taller than its section (heights negative)
    // prints once more, any other every time; a horizontal line always every time.
    void PreparaEstatPagina(qint32 parTHeightSeccio);
    // Whether this print of the section draws the shape; a last print is used up even when the
    // condition then stops it.
    bool ConsumeixEstatImpressio();
    // With the report's alternative printer fonts only a horizontal line up to 15 cm prints.
    bool ImprimibleAmbFontAlternativa() const;
    // The frame the figure is drawn in at (x, y), in twips with y upward: a centred square of
    // the smaller side for circles and squares.
    m61::TRect MarcFigura(qint32 parX, qint32 parY) const;
    // The corner ellipse of the rounded kinds: a quarter of the smaller side each way.
    qint32 CantonadaArrodonida() const;

    // Lines: a horizontal one is as high as its pen (at least 5), a vertical one as wide.
    // While the shape is read the pixel bounds are taken as they stand.
    void SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight) override;
    // A pen at least 1 pixel wide; the kind's minimum size and the line rules applied to the
    // bounds that the twips read give.
    void Loaded() override;

    // On a canvas only: the line or figure in its frame, with the pen in twips.
    void Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea) override;

    // The stream's own access to the pen and brush fields.
    TPenInforme& PenEditable() { return fPen; }

    // ---- The property dialog (TFPropDibuix, only with a language file): kind, pen and fill.
    void OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg) override;
    void EditaPropietats(QObject* parSender) override;
    TBrushInforme& BrushEditable() { return fBrush; }

private:
    bool TransparenciaDeTipus(TMyShapeType parShape) const;
    void PosaMinimDeTipus();

    TMyShapeType fShape = TMyShapeType::mstHorzLine;
    qint32 fPenWidth = 17;
    TPenInforme fPen;
    TBrushInforme fBrush {0xEBEBEB, TBrushStyle::bsClear};
};
