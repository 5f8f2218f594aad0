/*
 * Gives report items their common behaviour: bounds, settings handed down the tree, evaluation,
 * printing and the property tables used for streaming. An item holds its bounds twice, in twips
 * and in pixels; SetTBounds derives pixels from twips, SetBounds goes the other way, and
 * fAplicantTwips tells SetBounds which side leads. Methods that concern a whole tree walk
 * Controls() and recurse into the children for which ComItem() gives an item. The property tables
 * are linked from class to base class by pointer and built on first use.
 */
#include "NouControls.h"

#include "Avaluador.h"
#include "Informe.h"
#include "TextDrawing.h"
#include "TwipsMeasures.h"

#include <cmath>

namespace {

const QList<QByteArray> kMembresAnclatge{"taLeft", "taRight"};
const QList<QByteArray> kMembresAlineacio{"taLeftJustify", "taRightJustify", "taCenter", "taJustify"};
const QList<QByteArray> kMembresHelpType{"htKeyword", "htContext"};

bool EsVertical(TAnglesRotacionEtiqueta parAngle)
{
    // At a quarter turn the text runs along the height, so width and height exchange roles.
    return parAngle == TAnglesRotacionEtiqueta::re90 || parAngle == TAnglesRotacionEtiqueta::re270;
}

// The designer case of the bases: a page (or an item on one) inside the designer window while
// the user-level designer is active.
bool EnFullDisseny(const TComponentInforme& parItem)
{
    // The hook is tested before it is called, so without one installed the answer is simply no.
    return EsDissenyUsuari() && m61::OnDisposicioFull && m61::OnDisposicioFull(&parItem).has_value();
}

}  // namespace

const QList<QByteArray>& MembresPasFont()
{
    static const QList<QByteArray> membres{"cpi20", "cpi17", "cpi15", "cpi12", "cpi10", "cpi6", "cpi5"};
    return membres;
}

const QList<QByteArray>& MembresRotacio()
{
    static const QList<QByteArray> membres{"re0", "re90", "re180", "re270"};
    return membres;
}

// ---- TControlInforme

TControlInforme::TControlInforme(TComponentInforme* parOwner) : TComponentInforme(parOwner) {}

void TControlInforme::SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    SetBoundsPlataforma(parLeft, parTop, parWidth, parHeight);
}

void TControlInforme::SetBoundsPlataforma(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    // Stores the pixels and nothing else: no minimum size and no change to the twips. Constructors
    // use it for their starting size.
    fBounds = QRect(parLeft, parTop, parWidth, parHeight);
}

const TClasseInforme& TControlInforme::ClasseControl()
{
    using C = TControlInforme;
    // Setting one side passes the other three as they are at that moment, so the four bounds can
    // be read one at a time and in any order.
    static const TClasseInforme classe{
        "TControl",
        &TComponentInforme::ClasseBase(),
        {
            PropInforme::Boolea<C>("AlignWithMargins", &C::AlignWithMargins, false),
            PropInforme::Enter<C>(
                "Left", [](const C& c) -> qint64 { return c.Left(); },
                [](C& c, qint64 v) { c.SetBounds(qint32(v), c.Top(), c.Width(), c.Height()); }, std::nullopt),
            PropInforme::Enter<C>(
                "Top", [](const C& c) -> qint64 { return c.Top(); },
                [](C& c, qint64 v) { c.SetBounds(c.Left(), qint32(v), c.Width(), c.Height()); }, std::nullopt),
            PropInforme::Enter<C>(
                "Width", [](const C& c) -> qint64 { return c.Width(); },
                [](C& c, qint64 v) { c.SetBounds(c.Left(), c.Top(), qint32(v), c.Height()); }, std::nullopt),
            PropInforme::Enter<C>(
                "Height", [](const C& c) -> qint64 { return c.Height(); },
                [](C& c, qint64 v) { c.SetBounds(c.Left(), c.Top(), c.Width(), qint32(v)); }, std::nullopt),
            {"Cursor",
             [](const TComponentInforme& c) -> std::optional<TValorStream> {
                 // The default cursor yields no value, and the writer below puts nothing out for
                 // it either; the two must agree.
                 const qint32 v = static_cast<const C&>(c).Cursor;
                 if (v == crDefault)
                     return std::nullopt;
                 return ValorCursor(v);
             },
             [](TComponentInforme& c, const TValorStream& v) { static_cast<C&>(c).Cursor = CursorDeValor(v); },
             [](QByteArray& parSortida, const QByteArray& parNom, const TComponentInforme& c) {
                 const qint32 v = static_cast<const C&>(c).Cursor;
                 if (v != crDefault)
                     EscriuPropietatCursor(parSortida, parNom, v);
             }},
            PropInforme::Cadena<C>("Hint", &C::Hint),
            PropInforme::Enum<C>(
                "HelpType", kMembresHelpType, [](const C& c) { return c.HelpType; },
                [](C& c, int v) { c.HelpType = v; }, 1),
            PropInforme::Cadena<C>("HelpKeyword", &C::HelpKeyword),
            PropInforme::Enter<C>("HelpContext", &C::HelpContext, 0),
            PropInforme::Enter<C>("Margins.Left", &C::MarginLeft, 3),
            PropInforme::Enter<C>("Margins.Top", &C::MarginTop, 3),
            PropInforme::Enter<C>("Margins.Right", &C::MarginRight, 3),
            PropInforme::Enter<C>("Margins.Bottom", &C::MarginBottom, 3),
        },
        {}};
    return classe;
}

// ---- TItemInforme

TItemInforme::TItemInforme(TComponentInforme* parOwner) : TControlInforme(parOwner) {}

// Deletion waits for the event loop, so the object stays valid until the signal that led here has
// been dealt with.
void TItemInforme::Esborra(QObject*) { deleteLater(); }

void TItemInforme::SetAvaluador(TAvaluadorBasic* parAvaluador)
{
    // Reaches the whole subtree before this item's own Valor is put back to 1. Children that are
    // not items are passed over, here and in the similar loops below.
    fAvaluador = parAvaluador;
    for (TComponentInforme* c : Controls())
        if (TItemInforme* item = c->ComItem())
            item->SetAvaluador(parAvaluador);
    // Set several times over for each item as a report is read and freed: a value already the
    // integer 1 is left as it is.
    if (Valor.metaType() != QMetaType::fromType<int>() || *static_cast<const int*>(Valor.constData()) != 1)
        Valor = 1;
}

void TItemInforme::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    fFitxerIdioma = parFitxer;
    for (TComponentInforme* c : Controls())
        if (TItemInforme* item = c->ComItem())
            item->SetFitxerIdioma(parFitxer);
}

void TItemInforme::SetLlistaSeleccio(TLlistaSeleccio* parLlista)
{
    // The same pointer goes to the whole subtree, so a frame added through one item is seen by the
    // others.
    fLlistaSeleccio = parLlista;
    for (TComponentInforme* c : Controls())
        if (TItemInforme* item = c->ComItem())
            item->SetLlistaSeleccio(parLlista);
}

void TItemInforme::ReiniciaAcumulats(quint8 parTipus, const QString& parGrup)
{
    // Keeps no totals at this level; the call only travels down to the children.
    for (TComponentInforme* c : Controls())
        if (TItemInforme* item = c->ComItem())
            item->ReiniciaAcumulats(parTipus, parGrup);
}

void TItemInforme::Avalua()
{
    // Evaluates nothing of its own: this level only passes the call on to its children.
    for (TComponentInforme* c : Controls())
        if (TItemInforme* item = c->ComItem())
            item->Avalua();
}

void TItemInforme::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    // parX and parY are this item's own origin in twips, and a child's position is added to it. A
    // child with TTop 200 in an item printed at y = 1440 is printed at 1640; the area goes down
    // unchanged.
    for (TComponentInforme* c : Controls())
        if (TItemInforme* item = c->ComItem())
            item->Imprimeix(parCanvas, parX + item->TLeft(), parY + item->TTop(), parArea);
}

QPoint TItemInforme::PosicioPixels() const { return m61::TwipsAPixels(QPoint(fTLeft, fTTop)); }

QPoint TItemInforme::MidaPixels() const { return m61::TwipsAPixels(QPoint(fTWidth, fTHeight)); }

// In the user-level designer a change of pixels does not rewrite the twips, which are then set by
// other routes such as SetBoundsPantalla.
bool TItemInforme::TwipsSegueixenPixels() const { return !EsDissenyUsuari(); }

void TItemInforme::SetTBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    // Stored before the conversion, because PosicioPixels and MidaPixels read these fields.
    fTLeft = parLeft;
    fTTop = parTop;
    fTWidth = parWidth;
    fTHeight = parHeight;
    const QPoint p = PosicioPixels();
    const QPoint s = MidaPixels();
    // The pixels follow the twips here, not the other way round: a size below the minimum
    // keeps the twips as set.
    fAplicantTwips = true;
    // The flag is lowered on both ways out; left up after an exception, later pixel changes would
    // be taken for applied twips.
    try {
        SetBounds(p.x(), p.y(), qMax(s.x(), MinWidth), qMax(s.y(), MinHeight));
    } catch (...) {
        fAplicantTwips = false;
        throw;
    }
    fAplicantTwips = false;
}

void TItemInforme::SetBounds(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    parWidth = qMax(parWidth, MinWidth);
    parHeight = qMax(parHeight, MinHeight);
    if (TwipsSegueixenPixels()) {
        // A twips value is recomputed only when its pixel differs from what the twips already
        // convert to. Pixels are coarser, so converting back a side that did not move would wear
        // down its exact value.
        const QPoint p = m61::TwipsAPixels(QPoint(fTLeft, fTTop));
        QPoint s = m61::TwipsAPixels(QPoint(fTWidth, fTHeight));
        // While the twips are applied, the minimum size alone changes no twips value.
        if (fAplicantTwips)
            s = QPoint(qMax(s.x(), MinWidth), qMax(s.y(), MinHeight));
        if (parLeft != p.x())
            fTLeft = m61::PixelsATwips(QPoint(parLeft, 0)).x();
        if (parTop != p.y())
            fTTop = m61::PixelsATwips(QPoint(0, parTop)).y();
        // The height has already been raised to the minimum, so outside SetTBounds an item below
        // its minimum gets new twips here even if the caller asked for no change.
        if (parHeight != s.y())
            fTHeight = m61::PixelsATwips(QPoint(0, parHeight)).y();
        if (parWidth != s.x())
            fTWidth = m61::PixelsATwips(QPoint(parWidth, 0)).x();
    }
    SetBoundsPlataforma(parLeft, parTop, parWidth, parHeight);
}

qint32 ArrodoneixTwipsMm(qint32 parTwips)
{
    // Goes through tenths of a millimetre (254 to an inch of 1440 twips) to whole millimetres and
    // back, adding half the divisor to round. 600 twips give 106 tenths, 11 mm and then 624 twips.
    // The first product fits 32 bits up to about 8.4 million twips.
    const qint32 decimes = (parTwips * 254 + 720) / 1440;
    const qint32 mm = (decimes + 5) / 10;
    return (mm * 14400 + 127) / 254;
}

void TItemInforme::SetBoundsPantalla(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    parWidth = qMax(parWidth, MinWidth);
    parHeight = qMax(parHeight, MinHeight);
    // As in SetBounds, a side whose pixel has not changed keeps its twips. Of those that changed,
    // left and width are rounded to whole millimetres, top and height are not.
    const QPoint p = m61::TwipsAPixels(QPoint(fTLeft, fTTop));
    const QPoint s = m61::TwipsAPixels(QPoint(fTWidth, fTHeight));
    if (parLeft != p.x())
        fTLeft = ArrodoneixTwipsMm(m61::PixelsATwips(QPoint(parLeft, 0)).x());
    if (parTop != p.y())
        fTTop = m61::PixelsATwips(QPoint(0, parTop)).y();
    if (parHeight != s.y())
        fTHeight = m61::PixelsATwips(QPoint(0, parHeight)).y();
    if (parWidth != s.x())
        fTWidth = ArrodoneixTwipsMm(m61::PixelsATwips(QPoint(parWidth, 0)).x());
    // In the user-level designer SetBounds leaves the twips alone, so the rounded values stand
    // while the pixels are stored as given.
    SetBounds(parLeft, parTop, parWidth, parHeight);
}

// ---- TNouCustomControl

TNouCustomControl::TNouCustomControl(TComponentInforme* parOwner) : TItemInforme(parOwner) {}

void TNouCustomControl::SetAvaluador(TAvaluadorBasic* parAvaluador)
{
    // The subtree first lets go of the old evaluator and then gets the new one, so an item below
    // sees a null in between.
    TItemInforme::SetAvaluador(nullptr);
    TItemInforme::SetAvaluador(parAvaluador);
}

QPoint TNouCustomControl::PosicioPixels() const
{
    // In full design the page's own conversion replaces the general one, with this control as the
    // reference.
    if (EnFullDisseny(*this))
        return m61::PlanaTwipsAPixels(this, QPoint(fTLeft, fTTop));
    return TItemInforme::PosicioPixels();
}

QPoint TNouCustomControl::MidaPixels() const
{
    if (!EnFullDisseny(*this))
        return TItemInforme::MidaPixels();
    // A page converts its size directly, with itself as the reference, instead of going through
    // its parent as the items below do.
    if (dynamic_cast<const TPlanaDisseny*>(this))
        return m61::PlanaTwipsAPixels(this, QPoint(fTWidth, fTHeight));
    // The size is the difference of two converted corners, not a converted length, so rounding
    // falls on the edges and the far edge lands where its own twips convert to.
    return m61::PlanaTwipsAPixels(Pare(), QPoint(fTLeft + fTWidth, fTTop + fTHeight))
           - m61::PlanaTwipsAPixels(Pare(), QPoint(fTLeft, fTTop));
}

bool TNouCustomControl::TwipsSegueixenPixels() const
{
    // Comes out true just outside the user-level designer, for pages and other controls alike.
    return !EsDissenyUsuari() || dynamic_cast<const TPlanaDisseny*>(this) != nullptr ? !EsDissenyUsuari() : false;
}

void TNouCustomControl::SetBoundsPantalla(qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    auto* informe = dynamic_cast<TInforme*>(Owner());
    // Rounding to millimetres needs both an owner that is a report and full design; otherwise this
    // is a plain change of pixel bounds with the minimum size applied.
    if (!informe || !EnFullDisseny(*this)) {
        SetBounds(qMax(parLeft, parLeft), parTop, qMax(parWidth, MinWidth), qMax(parHeight, MinHeight));
        return;
    }
    TItemInforme::SetBoundsPantalla(parLeft, parTop, parWidth, parHeight);
}

// The item's bounds in twips, the first properties of both control bases' streams.
template <class C>
QList<TDefPropietat> PropietatsTwipsNouControls()
{
    // A template because the accessors are typed on the class that owns the table; both control
    // bases put this list in front of their own properties.
    return {
        PropInforme::Enter<C>(
            "TLeft", [](const C& c) -> qint64 { return c.TLeft(); }, [](C& c, qint64 v) { c.SetTLeft(qint32(v)); }, 0),
        PropInforme::Enter<C>(
            "TTop", [](const C& c) -> qint64 { return c.TTop(); }, [](C& c, qint64 v) { c.SetTTop(qint32(v)); }, 0),
        PropInforme::Enter<C>(
            "TWidth", [](const C& c) -> qint64 { return c.TWidth(); },
            [](C& c, qint64 v) { c.SetTWidth(qint32(v)); }, 0),
        PropInforme::Enter<C>(
            "THeight", [](const C& c) -> qint64 { return c.THeight(); },
            [](C& c, qint64 v) { c.SetTHeight(qint32(v)); }, 0),
    };
}

const TClasseInforme& TNouCustomControl::ClasseNouCustomControl()
{
    using C = TNouCustomControl;
    static const TClasseInforme classe{
        "TNouCustomControl",
        &TControlInforme::ClasseControl(),
        PropietatsTwipsNouControls<C>() + QList<TDefPropietat>{
            PropInforme::Boolea<C>("ParentFont", &C::ParentFont, false),
            PropInforme::Llista<C>("Condicion", &C::Condicion),
        },
        {}};
    return classe;
}

// ---- TNouWinControl

TNouWinControl::TNouWinControl(TComponentInforme* parOwner) : TItemInforme(parOwner) { Cursor = crHandPoint; }

void TNouWinControl::SetRotacionEtiqueta(TAnglesRotacionEtiqueta parAngle)
{
    const TAnglesRotacionEtiqueta abans = fRotacio;
    fRotacio = parAngle;
    // During loading only the angle is stored, so bounds read from the stream are not exchanged.
    // Turns that keep the text direction, such as re0 to re180, need no new bounds either.
    if (Carregant() || EsVertical(abans) == EsVertical(parAngle))
        return;
    GuardaRotacio = true;
    const qint32 ample = fTWidth;
    const qint32 alt = fTHeight;
    SetTBounds(fTLeft, fTTop, -alt, -ample);
    GuardaRotacio = false;
}

// Does nothing at this level; a control with text to print supplies its own version.
void TNouWinControl::ImprimeixText(qint32, QString&, TPasFont) {}

QPoint TNouWinControl::PosicioPixels() const
{
    // The page's conversion applies only when the direct parent is a page; a control nested in
    // another item uses the general one.
    if (EnFullDisseny(*this) && dynamic_cast<const TPlanaDisseny*>(Pare()))
        return m61::PlanaTwipsAPixels(Pare(), QPoint(fTLeft, fTTop));
    return TItemInforme::PosicioPixels();
}

QPoint TNouWinControl::MidaPixels() const
{
    // Converts both corners and subtracts, under the same condition as PosicioPixels, so position
    // and size stay on the same scale.
    if (EnFullDisseny(*this) && dynamic_cast<const TPlanaDisseny*>(Pare()))
        return m61::PlanaTwipsAPixels(Pare(), QPoint(fTLeft + fTWidth, fTTop + fTHeight))
               - m61::PlanaTwipsAPixels(Pare(), QPoint(fTLeft, fTTop));
    return TItemInforme::MidaPixels();
}

const TClasseInforme& TNouWinControl::ClasseNouWinControl()
{
    using C = TNouWinControl;
    // The angle is set through SetRotacionEtiqueta, not directly in the field, so its loading rule
    // also covers values that come from a stream.
    static const TClasseInforme classe{
        "TNouWinControl",
        &TControlInforme::ClasseControl(),
        PropietatsTwipsNouControls<C>() + QList<TDefPropietat>{
            PropInforme::Enum<C>("Anclatge", kMembresAnclatge, &C::Anclatge, TAnclatge::taLeft),
            PropInforme::Boolea<C>("ParentFont", &C::ParentFont, false),
            PropInforme::Llista<C>("Condicion", &C::Condicion),
            PropInforme::Enum<C>(
                "RotacionEtiqueta", MembresRotacio(), [](const C& c) { return int(c.RotacionEtiqueta()); },
                [](C& c, int v) { c.SetRotacionEtiqueta(TAnglesRotacionEtiqueta(v)); }, 0),
        },
        {}};
    return classe;
}

// ---- TNouCustomEdit

TNouCustomEdit::TNouCustomEdit(TComponentInforme* parOwner) : TNouWinControl(parOwner)
{
    // The starting size is stored without touching the twips; AjustaAlcada then fits the height to
    // the fonts.
    SetBoundsPlataforma(0, 0, 121, 25);
    AjustaAlcada();
}

qint32 AlcadaLiniaFont(const TFontInforme& parFont)
{
    // A negative height is the character height without internal leading; the cell is about
    // 15 % taller for the usual faces.
    return parFont.Height < 0 ? static_cast<qint32>(std::lround(-parFont.Height * 1.15)) : parFont.Height;
}

void TNouCustomEdit::AjustaAlcada()
{
    // While loading, the fonts and the angle may still change, so no size is derived from them
    // yet.
    if (Carregant())
        return;
    // The taller of the two fonts sets the line, plus 4 pixels: heights of -13 and -11 count as 15
    // and 13, giving 19.
    const qint32 h = qMax(AlcadaLiniaFont(Font), AlcadaLiniaFont(Font2)) + 4;
    // The new minimum must be in place before SetBounds, which raises sizes to it; with the old
    // one, a smaller font could not shrink the control.
    const bool girat = EsVertical(RotacionEtiqueta());
    (girat ? MinWidth : MinHeight) = h;
    const qint32 actual = girat ? Width() : Height();
    // A multiline control keeps a size beyond one line and is only made larger when it is too
    // small.
    if (fMultilinea && actual > h)
        return;
    GuardaRotacio = true;
    if (girat)
        SetBounds(Left(), Top(), h, Height());
    else
        SetBounds(Left(), Top(), Width(), h);
    GuardaRotacio = false;
}

void TNouCustomEdit::SetMultilinea(bool parValor)
{
    fMultilinea = parValor;
    // Switching multiline on leaves the size as it is; switching it off cuts the control back to
    // one line.
    if (!parValor && !Carregant())
        AjustaAlcada();
}

const TClasseInforme& TNouCustomEdit::ClasseNouCustomEdit()
{
    using C = TNouCustomEdit;
    static const TClasseInforme classe{
        "TNouCustomEdit",
        &TNouWinControl::ClasseNouWinControl(),
        [] {
            QList<TDefPropietat> p{
                PropInforme::Boolea<C>("TabStop", &C::TabStop, true),
                PropInforme::Enum<C>("Alineacio", kMembresAlineacio, &C::Alineacio, TNouAlignment::taLeftJustify),
                PropInforme::Boolea<C>("TransParent", &C::TransParent, false),
                PropInforme::Boolea<C>("ClipTExt", &C::ClipTExt, true),
            };
            // The condition given for Font2 holds in all cases, unlike that of TNouMemo's Font,
            // which depends on ParentFont.
            p += PropInforme::Font(
                "Font2", [](TComponentInforme& c) -> TFontInforme& { return static_cast<C&>(c).Font2; },
                [](const TComponentInforme&) { return true; });
            p.append(PropInforme::Enum<C>("Pas", MembresPasFont(), &C::Pas, TPasFont::cpi10));
            p.append(PropInforme::Boolea<C>(
                "Multilinea", [](const C& c) { return c.Multilinea(); }, [](C& c, bool v) { c.SetMultilinea(v); },
                false));
            return p;
        }(),
        {}};
    return classe;
}

// ---- TNouMemo

TNouMemo::TNouMemo(TComponentInforme* parOwner) : TNouCustomEdit(parOwner) { SetBoundsPlataforma(0, 0, 185, 89); }

const TClasseInforme& TNouMemo::Classe() const { return ClasseNouMemo(); }

const TClasseInforme& TNouMemo::ClasseNouMemo()
{
    using C = TNouMemo;
    // The last member is a factory that creates a memo for a given owner; the tables of the base
    // classes above leave it empty.
    static const TClasseInforme classe{
        "TNouMemo",
        &TNouCustomEdit::ClasseNouCustomEdit(),
        [] {
            QList<TDefPropietat> p;
            // Font's condition fails while ParentFont is set, as the font is then not the memo's
            // own.
            p += PropInforme::Font(
                "Font", [](TComponentInforme& c) -> TFontInforme& { return static_cast<C&>(c).Font; },
                [](const TComponentInforme& c) { return !static_cast<const C&>(c).ParentFont; });
            p.append(PropInforme::Llista<C>("Lines", &C::Lines));
            return p;
        }(),
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TNouMemo(parOwner); }};
    return classe;
}

// ---- helpers

quint16 FlagsTextItem(TNouAlignment parAlineacio, bool parRetall)
{
    // Without this flag an ampersand would be taken as a mark to underline the next letter. Left
    // and justified alignment add no flag of their own, so both give the left default.
    quint16 flags = m61::dtNoPrefix;
    if (parAlineacio == TNouAlignment::taRightJustify)
        flags |= m61::dtRight;
    else if (parAlineacio == TNouAlignment::taCenter)
        flags |= m61::dtCenter;
    if (!parRetall)
        flags |= m61::dtNoClip;
    return flags;
}

bool CompleixCondicio(TAvaluadorBasic* parAvaluador, const QString& parCondicio)
{
    // An empty condition is met even without an evaluator, so this test must come before the one
    // for null.
    if (parCondicio.trimmed().isEmpty())
        return true;
    if (!parAvaluador)
        return false;
    try {
        const TValorAval r = parAvaluador->AvaluaFormula(parCondicio);
        // Only a Boolean true counts; a formula that yields the number 1 does not meet the
        // condition.
        return r.Tipus() == TTipusVariant::Boolean && r.ComBoolea();
    } catch (const EM72Error&) {
        // A formula that raises EM72Error counts as not met; exceptions of other types go on to
        // the caller.
        return false;
    }
}

bool AvaluaCondicio(const TItemInforme& parItem)
{
    // The lines form one formula, joined by line breaks, so a condition can be split over several
    // of them.
    return CompleixCondicio(parItem.Avaluador(), parItem.Condicion.join(QStringLiteral("\r\n")));
}

void PosaAvaluat(TItemInforme& parItem, bool parValor)
{
    // Marks the item and then everything below it, so a single call on a container resets or sets
    // the whole subtree.
    parItem.Avaluat = parValor;
    for (TComponentInforme* c : parItem.Controls())
        if (TItemInforme* item = c->ComItem())
            PosaAvaluat(*item, parValor);
}

void PosaFontLiniaPreparada(TItemInforme& parItem, bool parValor)
{
    // Goes down the tree in the same way as PosaAvaluat, but for the flag of the prepared line
    // font.
    parItem.FontLiniaPreparada = parValor;
    for (TComponentInforme* c : parItem.Controls())
        if (TItemInforme* item = c->ComItem())
            PosaFontLiniaPreparada(*item, parValor);
}

// The point carries a size, not a place: x is the width and y the height.
QPoint DonaMidaTwips(const TItemInforme& parItem) { return QPoint(parItem.TWidth(), parItem.THeight()); }
