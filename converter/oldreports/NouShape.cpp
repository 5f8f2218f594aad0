/*
 * Sizes, streams and prints a line or closed figure of a report. The property table in
 * ClasseNouShape feeds the setters when a definition is read; SetBounds holds back the rules of
 * the kind while loading, and Loaded applies them once kind, pen and twips are known. Sizes live
 * both in pixels, for the screen, and in twips, for printing, where heights are negative because y
 * grows upwards. For printing, PreparaEstatPagina sets a state that Imprimeix consumes before it
 * checks the condition, works out the frame and draws.
 */
#include "NouShape.h"

#include "Informe.h"

#include "TwipsMeasures.h"

namespace {

// The position of a name stands for its enum value, which the property table handles as a plain
// int. The dialog also counts on the four lines coming before the closed figures, so a reordering
// would change the kind of stored shapes.
const QList<QByteArray> kMembresShape {"mstHorzLine", "mstVertLine", "mstDiaLine",  "mstDiaLine2",
                                       "mstRectangle", "mstRoundRect", "mstEllipse", "mstCircle",
                                       "mstSquare",   "mstRoundSquare"};
const QList<QByteArray> kMembresPenStyle {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot",
                                          "psClear", "psInsideFrame", "psUserStyle", "psAlternate"};
const QList<QByteArray> kMembresPenMode {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                                         "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen",
                                         "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"};
const QList<QByteArray> kMembresBrushStyle {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                            "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
const QList<QByteArray> kMembresDragMode {"dmManual", "dmAutomatic"};

// In pixels: the least thickness a straight line's box gets, however thin its pen.
constexpr qint32 kGruixMinimLinia = 5;

// A colour of the shape's pen or brush.
TDefPropietat PropColorShape(const char* parNom, std::function<qint32(const TNouShape&)> parGet,
                             std::function<void(TNouShape&, qint32)> parSet, qint32 parDefecte)
{
    return {parNom,
            [=](const TComponentInforme& parC) -> std::optional<TValorStream> {
                const qint32 v = parGet(static_cast<const TNouShape&>(parC));
                // A colour equal to the default gives no value at all, so parDefecte has to match
                // what a new shape starts with.
                if (v == parDefecte)
                    return std::nullopt;
                return ValorColor(v);
            },
            [=](TComponentInforme& parC, const TValorStream& parV) {
                parSet(static_cast<TNouShape&>(parC), ColorDeValor(parV));
            }};
}

}  // namespace

TNouShape::TNouShape(TComponentInforme* parOwner) : TNouCustomControl(parOwner)
{
    Transparent = true;
    SetBounds(Left(), Top(), 65, 65);
    // The same 17 twips stand as the default of "PenWidth" in ClasseNouShape. A definition without
    // that property relies on this value, so the two must change together.
    SetPenWidth(17);
    MinWidth = MinHeight = 7;
}

// Sets the least size for the current kind. SetPenWidth leaves both minima at 7 or more, which is
// above the 5 pixels a thin straight line takes across, so SetBounds and Loaded call this before
// they apply a size.
void TNouShape::PosaMinimDeTipus()
{
    if (fShape == TMyShapeType::mstHorzLine) {
        MinWidth = 10;
        MinHeight = kGruixMinimLinia;
    } else if (fShape == TMyShapeType::mstVertLine) {
        MinWidth = kGruixMinimLinia;
        MinHeight = 10;
    } else {
        MinWidth = MinHeight = 10;
    }
}

// Takes the kind as a parameter so that SetShape can ask about the new one before storing it.
// Lines have no inside to fill, so they are transparent whatever their brush.
bool TNouShape::TransparenciaDeTipus(TMyShapeType parShape) const
{
    return EsLinia(parShape) || fBrush.Style == TBrushStyle::bsClear;
}

void TNouShape::SetShape(TMyShapeType parShape)
{
    const bool transparent = TransparenciaDeTipus(parShape);
    // The transparency is compared as well because it can change while the kind stays: a rectangle
    // whose brush went from bsSolid to bsClear still has to pass from opaque to transparent.
    if (parShape == fShape && transparent == Transparent)
        return;
    fShape = parShape;
    Transparent = transparent;
    // The two straight lines are left out because SetBounds gives them their own minima.
    if (parShape != TMyShapeType::mstHorzLine && parShape != TMyShapeType::mstVertLine)
        MinWidth = MinHeight = 10;
    // The size is applied again so that a figure turned into a straight line takes the thickness
    // of its pen.
    SetBounds(Left(), Top(), Width(), Height());
}

// Keeps the exact twips for printing and their pixel equivalent for the screen. A negative width
// sets both to 0. The minima follow the pen: 10 pixels give 10, 3 pixels give 7. They overwrite
// those of a straight line until PosaMinimDeTipus runs again.
void TNouShape::SetPenWidth(qint32 parTwips)
{
    fPenWidth = parTwips;
    fPen.Width = m61::TwipsAPixels(QPoint(parTwips, 0)).x();
    if (fPen.Width < 0)
        fPen.Width = fPenWidth = 0;
    MinWidth = MinHeight = fPen.Width > 6 ? fPen.Width : 7;
}

// Transparent is not worked out here; it follows at the next SetShape, so a caller changing the
// brush style calls that afterwards.
void TNouShape::SetBrush(const TBrushInforme& parBrush)
{
    fBrush = parBrush;
}

void TNouShape::SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    if (Carregant()) {
        // The twips read decide the bounds once the kind is known (Loaded).
        SetBoundsPlataforma(parLeft, parTop, parWidth, parHeight);
        return;
    }
    // The thickness asked for is ignored: across its direction a straight line measures its pen,
    // with 5 pixels at least. A pen of 1 pixel gives a box 5 high, a pen of 8 gives 8.
    if (fShape == TMyShapeType::mstHorzLine) {
        parHeight = qMax(fPen.Width, kGruixMinimLinia);
        PosaMinimDeTipus();
    } else if (fShape == TMyShapeType::mstVertLine) {
        parWidth = qMax(fPen.Width, kGruixMinimLinia);
        PosaMinimDeTipus();
    }
    TNouCustomControl::SetBounds(parLeft, parTop, parWidth, parHeight);
}

void TNouShape::Loaded()
{
    TNouCustomControl::Loaded();
    // Only the pixel width is raised to 1; the twips used for printing stay as they were read.
    if (fPen.Width < 1)
        fPen.Width = 1;
    PosaMinimDeTipus();
    SetTBounds(TLeft(), TTop(), TWidth(), THeight());
}

// Decides how often the shape prints until the next call: 1 is once, 2 is every time. Both heights
// are negative, so they are negated to compare them. A shape of -3000 in a section of -2000 is
// taller than it and gets 1; in a section of -5000 it gets 2.
void TNouShape::PreparaEstatPagina(qint32 parTHeightSeccio)
{
    if (fShape == TMyShapeType::mstHorzLine)
        EstatImpressio = 2;
    else
        EstatImpressio = -THeight() > -parTHeightSeccio ? 1 : 2;
}

bool TNouShape::ConsumeixEstatImpressio()
{
    if (EstatImpressio == 0)
        return false;
    // Only the single print is used up; state 2 stays and lets each later call through.
    if (EstatImpressio == 1)
        EstatImpressio = 0;
    return true;
}

bool TNouShape::ImprimibleAmbFontAlternativa() const
{
    return fShape == TMyShapeType::mstHorzLine && TWidth() <= 8503;
}

// The frame the figure is drawn in, in twips, with Top above Bottom in value. Circles and squares
// take the shorter side and are centred along the longer one. At 0, 0 with width 3000 and height
// -4000 the side is 3000, the left stays 0, the top becomes -500 and the bottom -3500.
m61::TRect TNouShape::MarcFigura(qint32 parX, qint32 parY) const
{
    const qint32 w = TWidth();
    const qint32 h = THeight();
    if (fShape != TMyShapeType::mstCircle && fShape != TMyShapeType::mstSquare && fShape != TMyShapeType::mstRoundSquare)
        return m61::TRect {parX, parY, parX + w, parY + h};
    const qint32 costat = qMin(w, -h);
    const qint32 esquerra = parX + (w - costat) / 2;
    const qint32 dalt = parY + (h + costat) / 2;
    return m61::TRect {esquerra, dalt, esquerra + costat, dalt - costat};
}

qint32 TNouShape::CantonadaArrodonida() const
{
    // The height is negated to be comparable with the width: 3000 by -2000 gives 2000 / 4 = 500
    // twips.
    return qMin(TWidth(), -THeight()) / 4;
}

const TClasseInforme& TNouShape::Classe() const
{
    return ClasseNouShape();
}

const TClasseInforme& TNouShape::ClasseNouShape()
{
    using C = TNouShape;
    // Built on the first call and shared from then on. "Brush.Style" stands ahead of "Shape", and
    // "Pen.Width" ahead of "PenWidth", because the later setters depend on or replace the earlier
    // values: SetShape reads the brush style, and SetPenWidth writes the pixel width again.
    static const TClasseInforme classe {
        "TNouShape",
        &TNouCustomControl::ClasseNouCustomControl(),
        {
            PropColorShape(
                "Brush.Color", [](const C& c) { return c.Brush().Color; },
                [](C& c, qint32 v) { c.BrushEditable().Color = v; }, clWhite),
            PropInforme::Enum<C>(
                "Brush.Style", kMembresBrushStyle, [](const C& c) { return int(c.Brush().Style); },
                [](C& c, int v) { c.BrushEditable().Style = TBrushStyle(v); }, int(TBrushStyle::bsSolid)),
            {"DragCursor",
             [](const TComponentInforme& c) -> std::optional<TValorStream> {
                 const qint32 v = static_cast<const C&>(c).DragCursor;
                 if (v == crDrag)
                     return std::nullopt;
                 return ValorCursor(v);
             },
             [](TComponentInforme& c, const TValorStream& v) { static_cast<C&>(c).DragCursor = CursorDeValor(v); }},
            PropInforme::Enum<C>("DragMode", kMembresDragMode, &C::DragMode, TDragModeInforme::dmManual),
            PropInforme::Boolea<C>("Enabled", &C::Enabled, true),
            PropInforme::Boolea<C>("ParentShowHint", &C::ParentShowHint, true),
            PropColorShape(
                "Pen.Color", [](const C& c) { return c.Pen().Color; },
                [](C& c, qint32 v) { c.PenEditable().Color = v; }, clBlack),
            PropInforme::Enum<C>(
                "Pen.Mode", kMembresPenMode, [](const C& c) { return int(c.Pen().Mode); },
                [](C& c, int v) { c.PenEditable().Mode = TPenMode(v); }, int(TPenMode::pmCopy)),
            PropInforme::Enum<C>(
                "Pen.Style", kMembresPenStyle, [](const C& c) { return int(c.Pen().Style); },
                [](C& c, int v) { c.PenEditable().Style = TPenStyle(v); }, int(TPenStyle::psSolid)),
            PropInforme::Enter<C>(
                "Pen.Width", [](const C& c) -> qint64 { return c.Pen().Width; },
                [](C& c, qint64 v) { c.PenEditable().Width = qint32(v); }, 1),
            PropInforme::Enum<C>(
                "Shape", kMembresShape, [](const C& c) { return int(c.Shape()); },
                [](C& c, int v) { c.SetShape(TMyShapeType(v)); }, int(TMyShapeType::mstHorzLine)),
            PropInforme::Enter<C>(
                "PenWidth", [](const C& c) -> qint64 { return c.PenWidth(); },
                [](C& c, qint64 v) { c.SetPenWidth(qint32(v)); }, 17),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TNouShape(parOwner); }};
    return classe;
}

namespace {

// The width comes from the twips and not from the pen's pixels, so that the print does not carry
// screen rounding. Styles without a case come out solid, psClear among them, so the caller has to
// deal with a clear pen itself.
tLLPloma PlomaDeShape(const TPenInforme& parPen, qint32 parAmpladaTwips)
{
    tLLPloma ploma;
    ploma.Color = ColorLL(parPen.Color);
    ploma.AmpladaTwips = parAmpladaTwips;
    switch (parPen.Style) {
    case TPenStyle::psDash: ploma.Estil = tllPlomaTrazos; break;
    case TPenStyle::psDot: ploma.Estil = tllPlomaPunts; break;
    case TPenStyle::psDashDot: ploma.Estil = tllPlomaTrazoPunt; break;
    case TPenStyle::psDashDotDot: ploma.Estil = tllPlomaTrazoPuntPunt; break;
    default: ploma.Estil = tllPlomaSolida; break;
    }
    return ploma;
}

tLLPinzell PinzellDeShape(const TBrushInforme& parBrush)
{
    tLLPinzell pinzell;
    pinzell.Color = ColorLL(parBrush.Color);
    switch (parBrush.Style) {
    case TBrushStyle::bsSolid: pinzell.Estil = tllPinzellSolid; break;
    case TBrushStyle::bsHorizontal: pinzell.Estil = tllPinzellHoritzontal; break;
    case TBrushStyle::bsVertical: pinzell.Estil = tllPinzellVertical; break;
    case TBrushStyle::bsFDiagonal: pinzell.Estil = tllPinzellDiagonalF; break;
    case TBrushStyle::bsBDiagonal: pinzell.Estil = tllPinzellDiagonalB; break;
    case TBrushStyle::bsCross: pinzell.Estil = tllPinzellCreu; break;
    case TBrushStyle::bsDiagCross: pinzell.Estil = tllPinzellCreuDiagonal; break;
    // bsClear ends here and leaves the figure unfilled.
    default: pinzell.Estil = tllPinzellBuit; break;
    }
    return pinzell;
}

}  // namespace

void TNouShape::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    Q_UNUSED(parArea);
    // The state is consumed before the condition is evaluated, so a single print whose condition
    // is false is spent too. Without a canvas it is left untouched.
    if (!parCanvas || !ConsumeixEstatImpressio())
        return;
    if (!AvaluaCondicio(*this))
        return;
    const auto* informe = Pare() ? dynamic_cast<const TInforme*>(Pare()->Pare()) : nullptr;
    // With the alternative font only horizontal lines of up to 8503 twips are printed.
    if (informe && informe->FuenteAlternativa && !ImprimibleAmbFontAlternativa())
        return;
    tLLCanvas& dispositiu = parCanvas->Dispositiu();
    const bool senseLinia = fPen.Style == TPenStyle::psClear;
    const tLLPloma ploma = PlomaDeShape(fPen, fPenWidth);
    const m61::TRect marc = MarcFigura(parX, parY);
    // Straight strokes go through here so that a clear pen draws none of them.
    const auto linia = [&](qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
        if (!senseLinia)
            dispositiu.DrawLine(parCanvas->Punt(x1, y1), parCanvas->Punt(x2, y2), ploma);
    };
    switch (fShape) {
    // A horizontal line runs along the top of its frame and a vertical one along the left, not
    // through the middle of the box.
    case TMyShapeType::mstHorzLine: linia(marc.Left, marc.Top, marc.Right, marc.Top); break;
    case TMyShapeType::mstVertLine: linia(marc.Left, marc.Top, marc.Left, marc.Bottom); break;
    case TMyShapeType::mstDiaLine: linia(marc.Left, marc.Top, marc.Right, marc.Bottom); break;
    case TMyShapeType::mstDiaLine2: linia(marc.Right, marc.Top, marc.Left, marc.Bottom); break;
    case TMyShapeType::mstRectangle:
    case TMyShapeType::mstSquare:
        // The fill goes first, without the shape's pen, and the four sides are then drawn over it
        // as separate lines. A clear pen thus leaves just the fill, and a clear brush just the
        // sides.
        if (fBrush.Style != TBrushStyle::bsClear)
            dispositiu.DrawShape(tllFormaRectangle, parCanvas->Rectangle(marc), QSize(), tLLPloma{0, 0},
                                 PinzellDeShape(fBrush));
        linia(marc.Left, marc.Top, marc.Right, marc.Top);
        linia(marc.Right, marc.Top, marc.Right, marc.Bottom);
        linia(marc.Right, marc.Bottom, marc.Left, marc.Bottom);
        linia(marc.Left, marc.Bottom, marc.Left, marc.Top);
        break;
    case TMyShapeType::mstRoundRect:
    case TMyShapeType::mstRoundSquare: {
        const qint32 c = qMin(marc.Right - marc.Left, marc.Top - marc.Bottom) / 4;
        tLLPloma p = ploma;
        // DrawShape takes outline and fill in one call, so for a clear pen the outline is given
        // the brush colour and blends into the fill.
        if (senseLinia)
            p.Color = PinzellDeShape(fBrush).Color;
        // The corner's height is its width in pixels scaled by the ratio of the resolutions, so
        // that it stays round on a device with unequal ones: 50 pixels across at 600 by 300 dpi
        // give 25 down. The qMax keeps the divisor from being 0.
        dispositiu.DrawShape(tllFormaRectangleArrodonit, parCanvas->Rectangle(marc),
                             QSize(parCanvas->PixelsX(c), parCanvas->PixelsX(c) * parCanvas->Dispositiu().DpiY()
                                                              / qMax(1.0, parCanvas->Dispositiu().DpiX())),
                             p, PinzellDeShape(fBrush));
        break;
    }
    // A circle needs no drawing of its own, since MarcFigura has already made its frame square.
    case TMyShapeType::mstEllipse:
    case TMyShapeType::mstCircle: {
        tLLPloma p = ploma;
        if (senseLinia)
            p.Color = PinzellDeShape(fBrush).Color;
        dispositiu.DrawShape(tllFormaEllipse, parCanvas->Rectangle(marc), QSize(), p, PinzellDeShape(fBrush));
        break;
    }
    }
}
