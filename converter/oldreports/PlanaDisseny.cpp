/*
 * Builds a report section page, prints it, and runs it as a drawing surface in the designer. A
 * press, its moves and its release pass in that order through the page's mouse methods, which
 * share one rubber band; the release then either selects the items under the band or creates an
 * item with the palette's current tool. Creating, dropping or loading items also hands them the
 * evaluator, language file and selection list they work with. Each position exists twice, in
 * pixels with y downward and in twips with y upward, so heights in twips are negative and a lower
 * edge is a smaller number. The page's Tag must match its slot in the report's page table, since
 * section lookups and the ruled shading go by it.
 */
#include "PlanaDisseny.h"

#include "Informe.h"
#include "InformeStreaming.h"
#include "TwipsMeasures.h"

#include "CodiBarresEAN.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "NouImage.h"
#include "NouShape.h"
#include "PCX.h"
#include "TableList.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

// The position in this list is the number held in Align (0 is alNone), so reordering it changes
// what the stored numbers name.
const QList<QByteArray> kMembresAlign{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};

// Grid steps in centimetres: always written, as the old page did.
TDefPropietat PropGridCm(const char* parNom, long double TPlanaDisseny::*parCamp)
{
    // Both lambdas cast without a check, so this definition may only be listed in the table of
    // TPlanaDisseny or of a class derived from it.
    return {parNom,
            [=](const TComponentInforme& c) -> std::optional<TValorStream> {
                return TValorStream::DeExtended(static_cast<const TPlanaDisseny&>(c).*parCamp);
            },
            [=](TComponentInforme& c, const TValorStream& v) {
                // A value of another kind raises before the field is touched, so the page keeps
                // its previous step.
                if (!v.EsFloat())
                    throw EValorStream(QStringLiteral("se esperaba un número"));
                static_cast<TPlanaDisseny&>(c).*parCamp = v.Float();
            }};
}

}  // namespace

TPlanaDisseny::TPlanaDisseny(TComponentInforme* parOwner) : TNouCustomControl(parOwner)
{
    // The same white stands as the default of "Color" in the property table below; change the two
    // together.
    Transparent = false;
    Color = clWhite;
}

const TClasseInforme& TPlanaDisseny::Classe() const { return ClassePlanaDisseny(); }

const TClasseInforme& TPlanaDisseny::ClassePlanaDisseny()
{
    using C = TPlanaDisseny;
    // Built once, on the first call, and shared by all pages. The defaults given here repeat the
    // member initialisers of the class, so a changed initial value has to be changed in both
    // places. "Externa" goes through its accessors because its field is private.
    static const TClasseInforme classe{
        "TPlanaDisseny",
        &TNouCustomControl::ClasseNouCustomControl(),
        {
            PropInforme::Boolea<C>("Alineament", &C::Alineament, true),
            PropInforme::Color<C>("Color", &C::Color, clWhite),
            PropInforme::Enum<C>(
                "Align", kMembresAlign, [](const C& c) { return c.Align; }, [](C& c, int v) { c.Align = v; }, 0),
            PropInforme::Llista<C>("Formula", &C::Formula),
            PropInforme::Boolea<C>("SaltPlana", &C::SaltPlana, false),
            PropInforme::Boolea<C>("SaltPlanaAbans", &C::SaltPlanaAbans, false),
            PropInforme::Boolea<C>("IniNumPlana", &C::IniNumPlana, false),
            PropInforme::Boolea<C>("Repetir", &C::Repetir, true),
            PropInforme::Cadena<C>("Caption", &C::Caption),
            PropInforme::Enter<C>("GSizeX", &C::GSizeX, 283),
            PropInforme::Enter<C>("GSizeY", &C::GSizeY, 283),
            PropGridCm("GCSizeX", &C::GCSizeX),
            PropGridCm("GCSizeY", &C::GCSizeY),
            PropInforme::Boolea<C>("GEnabled", &C::GEnabled, true),
            PropInforme::Boolea<C>("GVisible", &C::GVisible, false),
            PropInforme::Color<C>("GColor", &C::GColor, clBlue),
            PropInforme::Boolea<C>("GRatlles", &C::GRatlles, false),
            PropInforme::Llista<C>("AbansImprimir", &C::AbansImprimir),
            PropInforme::Llista<C>("DespresImprimir", &C::DespresImprimir),
            PropInforme::Boolea<C>("CambioBooleano", &C::CambioBooleano, false),
            PropInforme::Boolea<C>(
                "Externa", [](const C& c) { return c.Externa(); }, [](C& c, bool v) { c.SetExterna(v); }, false),
            PropInforme::Cadena<C>("Fitxer", &C::Fitxer),
            PropInforme::Cadena<C>("BaseDades", &C::BaseDades),
            PropInforme::Cadena<C>("Taula", &C::Taula),
            PropInforme::Cadena<C>("Camp", &C::Camp),
            PropInforme::Cadena<C>("AliasExterna", &C::AliasExterna),
            PropInforme::Llista<C>("Busqueda", &C::Busqueda),
            PropInforme::Boolea<C>("Visible", &C::Visible, true),
            PropInforme::Cadena<C>("Fondo", &C::Fondo),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TPlanaDisseny(parOwner); }};
    return classe;
}

// Null when the parent is not a report, for instance for a page that stands alone; callers test it
// before use.
TInforme* TPlanaDisseny::Informe() const { return dynamic_cast<TInforme*>(Pare()); }

// Writes the fields directly, so unlike the SetG... methods it repaints nothing. 283 twips are
// about half a centimetre, which agrees with the initial GCSizeX and GCSizeY; those two are left
// as they are.
void TPlanaDisseny::ReixaPerDefecte()
{
    GSizeX = 283;
    GSizeY = 283;
    GEnabled = true;
    GVisible = false;
    GColor = clBlue;
    GRatlles = false;
    Cursor = crDefault;
    for (TComponentInforme* c : Controls())
        if (auto* item = dynamic_cast<TControlInforme*>(c))
            item->Cursor = crHandPoint;
}

void TPlanaDisseny::OrdenaItemsPerPosicio()
{
    // The old engine sent the lowest remaining control (the first of equal places) to the back,
    // again and again: the same sends, in the order a stable sort from the lowest place gives.
    QList<TControlInforme*> controls;
    controls.reserve(Controls().size());
    for (TComponentInforme* c : Controls())
        if (TControlInforme* control = c->ComControl())
            controls.append(control);
    // Sorted from the lowest place up, so that reading it backwards below gives topmost first.
    // With (Top, Left) of A(10,5), B(30,0) and C(10,2) the sort gives B, A, C and the final order
    // is C, A, B. Controls at the very same place end up in the reverse of their earlier order.
    std::stable_sort(controls.begin(), controls.end(), [](const TControlInforme* a, const TControlInforme* b) {
        return a->Top() > b->Top() || (a->Top() == b->Top() && a->Left() > b->Left());
    });
    // Each sent to the back in turn: the last sent first, then the children that are no
    // controls in their order.
    QList<TComponentInforme*> ordre;
    ordre.reserve(Controls().size());
    for (auto c = controls.crbegin(); c != controls.crend(); ++c)
        ordre.append(*c);
    for (TComponentInforme* c : Controls())
        if (!c->ComControl())
            ordre.append(c);
    // The list holds each child exactly once: controls come from the first walk, the others from
    // the second.
    PosaOrdreControls(std::move(ordre));
}

// Throws away the page's items and reads them again, so pointers to the old items are dead after
// this call. Callers learn of a failure through the returned message and ExternaCarregada.
QString TPlanaDisseny::RecarregaExterna()
{
    ExternaCarregada = false;
    for (TComponentInforme* c : Components())
        delete c;
    // The load may bring its own Tag, but the page must keep its index in the report, so the value
    // is put back once the load is over.
    const qint32 tag = Tag;
    TInforme* informe = Informe();
    // The evaluator is set before the load and again after it, when the new items exist to receive
    // it together with the language file and the selection list.
    if (informe)
        SetAvaluador(informe->Avaluador());
    QString missatge;
    ExternaCarregada = CarregaPlanaExterna(*this, missatge);
    // A page that could not be loaded still gets a size, 200 by 100 pixels, so that it does not
    // collapse in the designer.
    if (!ExternaCarregada)
        SetBounds(Left(), Top(), 200, 100);
    ReixaPerDefecte();
    Tag = tag;
    if (informe) {
        SetAvaluador(informe->Avaluador());
        SetFitxerIdioma(informe->FitxerIdioma());
        SetLlistaSeleccio(informe->LlistaSeleccio());
    }
    return missatge;
}

void TPlanaDisseny::GuardaExterna()
{
    GuardaPlanaExterna(*this);
    // Reached only when the save did not raise; after a failure the flag keeps its earlier value.
    ExternaCarregada = true;
}

TItemInforme* CreaItemPlana(TPlanaDisseny& parPlana, const QByteArray& parClasse, const QRect& parRectangle)
{
    // The comparison respects case: "TETiqueta" is accepted here, while the palette's spelling
    // "TEtiqueta" would be refused.
    if (parClasse != "TETiqueta" && parClasse != "TNouShape" && parClasse != "TFormula")
        throw EM72Error(QStringLiteral("Clase no prevista"));
    const TClasseInforme* classe = TRegistreClasses::Informe().Busca(parClasse);
    if (!classe || !classe->Crea)
        throw EM72Error(QStringLiteral("Clase no prevista"));
    // An external page owns its own items, which is why RecarregaExterna can clear them through
    // Components(). Items of an ordinary page belong to the page's owner.
    TComponentInforme* owner = parPlana.Externa() ? &parPlana : parPlana.Owner();
    auto* item = dynamic_cast<TItemInforme*>(classe->Crea(owner));
    if (!item)
        throw EM72Error(QStringLiteral("Clase no prevista"));
    TInforme* informe = parPlana.Informe();
    item->SetPare(&parPlana);
    // QRect's right and bottom are the last pixel inside, so one is added to get the full width
    // and height: left 10 and right 109 make 100.
    item->SetBoundsPlataforma(parRectangle.left(), parRectangle.top(), parRectangle.right() - parRectangle.left() + 1,
                              parRectangle.bottom() - parRectangle.top() + 1);
    if (parClasse == "TNouShape") {
        // The initial kind and pen go through the property table, as values read from a stream do,
        // so the member is given by its name.
        if (const TDefPropietat* p = classe->Busca("Shape"))
            p->Carrega(*item, TValorStream::DeIdentificador("mstHorzLine"));
        if (const TDefPropietat* p = classe->Busca("PenWidth"))
            p->Carrega(*item, TValorStream::DeEnter(17));
    }
    item->ParentFont = false;
    if (informe) {
        item->Font = informe->Font;
        if (auto* text = dynamic_cast<TNouCustomEdit*>(item)) {
            text->Pas = informe->Pas;
            text->AjustaAlcada();
        }
    }
    // Read back from the item and not from parRectangle, because AjustaAlcada may have changed the
    // height of a text.
    const QPoint p = m61::PixelsATwips(QPoint(item->Left(), item->Top()));
    const QPoint s = m61::PixelsATwips(QPoint(item->Width(), item->Height()));
    item->SetTBounds(p.x(), p.y(), s.x(), s.y());
    if (informe) {
        item->SetAvaluador(informe->Avaluador());
        item->SetFitxerIdioma(informe->FitxerIdioma());
        item->SetLlistaSeleccio(informe->LlistaSeleccio());
        PosaIdiomaEtiqueta(*item, informe->idioma());
    }
    // The page grows to hold the item.
    const qint32 baix = item->TTop() + item->THeight();
    // Twips grow upward, so lower means smaller: an item with top -600 and height -240 ends at
    // -840, and a page of height -567 becomes -840.
    if (baix < parPlana.THeight())
        parPlana.SetTHeight(baix);
    const qint32 dreta = item->TLeft() + item->TWidth();
    if (dreta > parPlana.TWidth())
        parPlana.SetTWidth(dreta);
    // Texts get Arial 9 in place of the report's font only now, after height and page size were
    // settled; AjustaAlcada is not called again here.
    if (dynamic_cast<TNouCustomEdit*>(item))
        item->Font = TFontInforme::Amb(QStringLiteral("Arial"), 9);
    return item;
}

bool TPlanaDisseny::EsSeccioPautable(const TInforme& parInforme, int parIndex, qint32 parTHeight)
{
    // Heights are negative twips. A detail line of -227 gives 227 and qualifies; the limits 56 and
    // 255 are both included. Taller or flatter sections are not shaded.
    const qint32 h = -parTHeight;
    if (parInforme.FuenteAlternativa || h < 56 || h > 255)
        return false;
    // Each index is compared only if the report says it has that section, since otherwise the
    // stored index means nothing. Headers and footers of report and page stay unshaded.
    if (parInforme.TeCapInformeGeneral() && parIndex == parInforme.CapInformeGeneral)
        return false;
    if (parInforme.CapiPeuInforme() && (parIndex == parInforme.CapInforme || parIndex == parInforme.PeuInforme))
        return false;
    if (parInforme.TeCapPlanaGeneral() && parIndex == parInforme.CapPlanaGeneral)
        return false;
    if (parInforme.CapiPeuPlana() && (parIndex == parInforme.CapPlana || parIndex == parInforme.PeuPlana))
        return false;
    return true;
}

namespace {

// The section's background picture by its extension: PCX through the old decoder, the others
// through the platform's readers.
QImage ImatgeFonsSeccio(const QString& parFitxer)
{
    const QString local = winpaths::toLocal(parFitxer);
    const QString extensio = QFileInfo(local).suffix().toUpper();
    if (extensio == QLatin1String("PCX")) {
        QFile fitxer(local);
        // An unreadable file gives a null image, which Imprimeix skips, so the section prints
        // without its background instead of failing.
        if (!fitxer.open(QIODevice::ReadOnly))
            return {};
        // The decoder's result is handed on as BMP data, hence the explicit format.
        return QImage::fromData(m61::ConvertPCX(fitxer.readAll()), "BMP");
    }
    return QImage(local);
}

}  // namespace

// The drawing order matters: shading first, then the picture, the report's hook and last the
// items, so that each layer lies over the earlier ones.
void TPlanaDisseny::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    TInforme* informe = Informe();
    if (parCanvas && informe) {
        const bool canvasExportacio = parCanvas->EsPaginaExportacio();
        // An export page is shaded in any mode but 0, other canvases only in mode 1.
        const bool pautat = canvasExportacio ? informe->ModePautat != 0 : informe->ModePautat == 1;
        if (pautat && EsSeccioPautable(*informe, Tag, THeight())) {
            // The toggle lives in the report, so the alternation runs on across sections and
            // pages. Starting from false, the first qualifying section is shaded, the second is
            // not, the third is again; sections that do not qualify leave the toggle alone.
            if (informe->TogglePautat) {
                informe->TogglePautat = false;
            } else {
                informe->TogglePautat = true;
                const quint32 gris = canvasExportacio ? 0xF0F0F0 : 0xD0D0D0;
                parCanvas->Dispositiu().FillRect(parCanvas->Rectangle(parX, parY, TWidth(), THeight()), gris);
            }
        }
        if (!parCanvas->EsImpressora() && !Fondo.isEmpty()) {
            const QImage fons = ImatgeFonsSeccio(Fondo);
            // Pixels are taken at 96 to the inch, 15 twips each: a picture of 100 by 40 covers
            // 1500 by -600 twips, the height negative because it hangs down from parY. It is
            // neither scaled to the section nor cut to it here.
            if (!fons.isNull())
                parCanvas->Dispositiu().DrawImage(
                    parCanvas->Rectangle(parX, parY, fons.width() * 1440 / 96, -fons.height() * 1440 / 96), fons);
        }
        if (informe->OnImprimeixSeccio)
            informe->OnImprimeixSeccio(*informe, *this, parCanvas, parX, parY);
    }
    TNouCustomControl::Imprimeix(parCanvas, parX, parY, parArea);
}

// ---- The page as a design surface.

std::function<int(const TPlanaDisseny&)> OnOrigenReglaPlana;
std::function<void(TTitol&, int, const QPoint&)> OnRatoliTitolPlana;
std::function<void(TNouImage&)> OnTriaImatgePlana;

QByteArray TEstatPaleta::ClasseEina(int parEina)
{
    // The index is the tool number. Tools 2, 3 and 6 share one class, as do 4 and 7;
    // CreaItemPaleta and EditaItemNouPlana tell them apart by the number, so a new tool needs its
    // place here and its case there.
    static const QList<QByteArray> kClasses{"TEtiqueta", "TFormula",       "TNouShape", "TNouShape",
                                            "TNouImage", "TCodiBarresEAN", "TNouShape", "TNouImage"};
    return kClasses.value(parEina);
}

namespace {

// The grid hides itself while a step is too small to be drawn apart.
constexpr qint32 kPasMinimReixaVisible = 25;

// Ignoring case lets the palette's "TEtiqueta" find a class registered as "TETiqueta". Null means
// no match, and the caller raises.
const TClasseInforme* ClasseRegistradaSenseMajuscules(const QByteArray& parNom)
{
    const TRegistreClasses& registre = TRegistreClasses::Informe();
    for (const QByteArray& nom : registre.Noms())
        if (nom.compare(parNom, Qt::CaseInsensitive) == 0)
            return registre.Busca(nom);
    return nullptr;
}

// Lines take their kind from the band: nearly flat or upright within 15 pixels, else the
// diagonal of the drag's direction.
TMyShapeType TipusLiniaDeBanda(const m61::TRect& parBanda, const QPoint& parInici, const QPoint& parFinal)
{
    // PlanaMouseMove keeps the band's edges in order, so both lengths are zero or more. A drag
    // from (10,10) to (100,18) gives w 91 and h 9, a horizontal line.
    const qint32 w = parBanda.Right - parBanda.Left, h = parBanda.Bottom - parBanda.Top;
    if (h < w && std::abs(h) <= 15)
        return TMyShapeType::mstHorzLine;
    // A click without a drag leaves a band of 0 by 0 and so lands here as a vertical line.
    if (h >= w && std::abs(w) <= 15)
        return TMyShapeType::mstVertLine;
    // Right and down, or left and up, give one diagonal; the two mixed directions give the other.
    // This needs the start and end points, as the ordered band no longer shows the direction.
    const bool dreta = parFinal.x() >= parInici.x(), avall = parFinal.y() >= parInici.y();
    return dreta == avall ? TMyShapeType::mstDiaLine : TMyShapeType::mstDiaLine2;
}

// An opaque item hides the page behind it, so a change of grid or background does not show
// through. A line counts as see-through whatever its brush, a figure only with a clear brush.
bool EsItemOpacPlana(const TItemInforme& parItem)
{
    if (dynamic_cast<const TCodiBarresEAN*>(&parItem))
        return true;
    if (auto* shape = dynamic_cast<const TNouShape*>(&parItem))
        return !TNouShape::EsLinia(shape->Shape()) && shape->Brush().Style != TBrushStyle::bsClear;
    return false;
}

}  // namespace

void TPlanaDisseny::SetGSizeX(qint32 parValor)
{
    if (parValor <= 10)
        return;
    GSizeX = parValor;
    // This works one way: a step of 20 hides the grid, and going back to 283 leaves it hidden
    // until SetGVisible(true) is called.
    if (parValor < kPasMinimReixaVisible)
        GVisible = false;
    RepintaItemsPlana();
}

void TPlanaDisseny::SetGSizeY(qint32 parValor)
{
    if (parValor <= 10)
        return;
    GSizeY = parValor;
    if (parValor < kPasMinimReixaVisible)
        GVisible = false;
    RepintaItemsPlana();
}

void TPlanaDisseny::SetGVisible(bool parValor)
{
    // Both steps must be wide enough. A refused request is not remembered, so it has to be made
    // again after the step is enlarged.
    GVisible = parValor && GSizeX >= kPasMinimReixaVisible && GSizeY >= kPasMinimReixaVisible;
    RepintaItemsPlana();
}

void TPlanaDisseny::SetGEnabled(bool parValor)
{
    GEnabled = parValor;
    RepintaItemsPlana();
}

void TPlanaDisseny::SetGColor(qint32 parValor)
{
    GColor = parValor;
    RepintaItemsPlana();
}

void TPlanaDisseny::SetGRatlles(bool parValor)
{
    GRatlles = parValor;
    RepintaItemsPlana();
}

void TPlanaDisseny::SetFondo(const QString& parFondo)
{
    Fondo = parFondo;
    fFondoPerCarregar = true;
    // While the page is being loaded only the flag is set; repainting then would reach a half-read
    // page.
    if (!Carregant())
        RepintaItemsPlana();
}

// Snaps x alone and returns y unchanged. With a step of 283, the ordinary designer takes x 400 to
// 541 and then down to 283. The user-level one works on half steps of 141: x 200 becomes 270 and
// then 141. The guards keep the remainder from dividing by zero on very small steps.
QPoint TPlanaDisseny::AjustaAReixa(const QPoint& parTwips) const
{
    qint32 x = parTwips.x();
    if (EsDissenyUsuari()) {
        const qint32 mig = GSizeX / 2;
        if (mig > 0) {
            x += GSizeX / 4;
            x -= x % mig;
        }
    } else if (GSizeX > 0) {
        x += GSizeX / 2;
        x -= x % GSizeX;
    }
    return QPoint(x, parTwips.y());
}

std::pair<QPoint, QPoint> TPlanaDisseny::AjustaPunt(const QPoint& parPixels) const
{
    if (Tag == -1)
        return {m61::PixelsATwips(parPixels), parPixels};
    const qint32 twipsX = AjustaAReixa(m61::PixelsATwips(parPixels)).x();
    // Rounds to the nearest multiple of 4 pixels: 9 becomes 8, 10 becomes 12. The vertical twips
    // come from this rounded pixel, so both results agree.
    const qint32 pixelY = (parPixels.y() + 2) / 4 * 4;
    const qint32 twipsY = m61::PixelsATwips(QPoint(0, pixelY)).y();
    // Rounding counts from the ruler's origin, not from the page's edge: the origin is added
    // before and taken off after, so items line up with the ruler's marks.
    const qint32 origen = Pare() && OnOrigenReglaPlana ? OnOrigenReglaPlana(*this) : 0;
    const qint32 x = parPixels.x() + origen;
    // To whole millimetres and back at 96 pixels to the inch, in integers. With origin 0, pixel
    // 100 gives 264 tenths, 26 mm, and returns as pixel 98.
    const qint32 mm = ((x * 254 / 96) + 5) / 10;
    const qint32 pixelX = ((mm * 960 + 127) / 254) - origen;
    return {QPoint(twipsX, twipsY), QPoint(pixelX, pixelY)};
}

TCursorPlana TPlanaDisseny::CursorPlana(const QPoint& parPunt) const
{
    if (Top() <= 0)
        return TCursorPlana::Defecte;
    // The same strip as in PlanaMouseDown, which takes y below 5 as a press for the title bar;
    // keep the two limits together.
    if (parPunt.y() <= 4)
        return TCursorPlana::DivisioVertical;
    // While a band is being drawn the cross stays, even with the pointer tool.
    if ((!fPaleta || fPaleta->EsPunter()) && !fBanda.Activa)
        return TCursorPlana::Fletxa;
    return TCursorPlana::Creu;
}

TTitol* TPlanaDisseny::DonaTitolSuperior() const
{
    TInforme* informe = Informe();
    if (!informe)
        return nullptr;
    int i = Tag;
    // Tag is trusted only if the page table really holds this page at that index.
    if (i < 0 || i >= informe->count() || informe->Plana(i) != this)
        return nullptr;
    // Pages of height 0 above are stepped over, but only up to the detail section. With detail 3
    // and page 2 collapsed, page 3 yields title bar 2; if everything above is collapsed the index
    // reaches 0 and there is none.
    if (i <= informe->Detall)
        while (i > 0 && informe->Plana(i - 1) && informe->Plana(i - 1)->Height() == 0)
            --i;
    return i > 0 ? informe->Titol(i) : nullptr;
}

// The title bar is looked up anew for each event, and nothing happens when there is none. The
// point stays in this page's coordinates.
void TPlanaDisseny::EsdevenimentTitol(int parTipus, const QPoint& parPunt)
{
    if (TTitol* titol = DonaTitolSuperior(); titol && OnRatoliTitolPlana)
        OnRatoliTitolPlana(*titol, parTipus, parPunt);
}

void TPlanaDisseny::PlanaMouseDown(TBotoRatoli parBoto, bool, const QPoint& parPunt)
{
    if (parBoto == TBotoRatoli::Dret)
        return;
    TInforme* informe = Informe();
    if (informe)
        informe->MarcaPlanaActiva(Tag);
    fBanda = TBanda();
    fBanda.Activa = true;
    if (EsDissenyUsuari() && Top() > 0 && parPunt.y() < 5) {
        // With no title bar to resize, the band is switched off so that the following move and
        // release do nothing.
        if (!DonaTitolSuperior()) {
            fBanda.Activa = false;
            return;
        }
        fBanda.PassadaAlTitol = true;
        EsdevenimentTitol(0, parPunt);
        return;
    }
    QPoint p = parPunt;
    // Only creation tools snap the starting point; a selection band starts exactly where the press
    // was.
    if (fPaleta && !fPaleta->EsPunter())
        p = AjustaPunt(p).second;
    fBanda.Inici = p;
    fBanda.Final = p;
    fBanda.Rect = {p.x(), p.y(), p.x(), p.y()};
}

void TPlanaDisseny::PlanaMouseMove(bool, const QPoint& parPunt)
{
    if (!fBanda.Activa)
        return;
    if (fBanda.PassadaAlTitol) {
        EsdevenimentTitol(1, parPunt);
        return;
    }
    // The band is held within the right and bottom edges of the page.
    QPoint p(std::min(parPunt.x(), Width()), std::min(parPunt.y(), Height()));
    if (GEnabled && fPaleta && !fPaleta->EsPunter())
        p = AjustaPunt(p).second;
    const QPoint& s = fBanda.Inici;
    m61::TRect r{s.x(), s.y(), p.x() + 1, p.y() + 1};
    // Dragging upward swaps the edges: from y 50 to y 30 the band runs from 30 to 51, so the pixel
    // of the press stays inside.
    if (r.Bottom < r.Top) {
        r.Top = p.y();
        r.Bottom = s.y() + 1;
    }
    if (r.Right < r.Left) {
        r.Left = p.x();
        r.Right = s.x();
    }
    fBanda.Rect = r;
    // Kept apart from Rect because ordering the edges loses the direction that diagonal lines
    // need.
    fBanda.Final = p;
}

void TPlanaDisseny::PlanaMouseUp(TBotoRatoli, bool parShift, const QPoint& parPunt)
{
    if (!fBanda.Activa)
        return;
    // Cleared before anything else, so that an error raised by CreaItemPaleta does not leave a
    // band active.
    fBanda.Activa = false;
    if (fBanda.PassadaAlTitol) {
        fBanda.PassadaAlTitol = false;
        EsdevenimentTitol(2, parPunt);
        // Resizing through the title bar can shift other sections too, so the items of every page
        // are repainted.
        if (TInforme* informe = Informe(); informe && EsDissenyUsuari())
            for (int i = 0; i < informe->count(); ++i)
                if (TPlanaDisseny* plana = informe->Plana(i))
                    plana->RepintaItemsPlana();
        return;
    }
    if (!fPaleta || fPaleta->EsPunter()) {
        if (!parShift)
            SeleccionaItem(nullptr, false);
        for (TComponentInforme* c : Controls()) {
            auto* item = dynamic_cast<TItemInforme*>(c);
            if (!item)
                continue;
            const m61::TRect ri{item->Left(), item->Top(), item->Left() + item->Width() - 1,
                                item->Top() + item->Height() - 1};
            const m61::TRect x = m61::InterseccioRectangles(ri, fBanda.Rect);
            // The overlap must have some width and height. A plain click has an empty band, so it
            // selects no item and, without Shift, just clears the selection.
            if (x.Left < x.Right && x.Top < x.Bottom)
                SeleccionaItem(item, true);
        }
        return;
    }
    CreaItemPaleta();
}

void TPlanaDisseny::SeleccionaItem(TItemInforme* parItem, bool parAfegeix)
{
    TLlistaSeleccio* llista = LlistaSeleccio();
    if (!llista)
        return;
    if (!parItem) {
        llista->Buida();
    } else {
        // An item with another owner than this page's cannot be selected here, except on an
        // external page, which owns its items itself.
        if (parItem->Owner() != Owner() && !Externa())
            return;
        if (parAfegeix && !llista->isEmpty()) {
            if (llista->MarcDe(parItem))
                return;
            // Only a lone selection has an enabled frame: when a second item joins, the first
            // frame is disabled and the new one is added disabled.
            if (llista->count() == 1)
                llista->Marc(0)->SetHabilitat(false);
            llista->AfegeixMarc(*parItem, false);
        } else {
            llista->Buida();
            llista->AfegeixMarc(*parItem, true);
        }
    }
    CanviSeleccio();
}

void TPlanaDisseny::CanviSeleccio()
{
    if (OnCanviSeleccio)
        OnCanviSeleccio(*this);
    RepintaItemsPlana();
}

void TPlanaDisseny::SeleccionaControl(TItemInforme& parItem, TBotoRatoli parBoto, bool parShift, const QPoint& parPunt)
{
    if (fPaleta && !fPaleta->EsPunter()) {
        // The point arrives in the item's coordinates; adding the item's corner turns it into a
        // page point, so drawing can start on top of an item.
        PlanaMouseDown(parBoto, parShift, parPunt + QPoint(parItem.Left(), parItem.Top()));
        return;
    }
    fMovimentPendent = false;
    TLlistaSeleccio* llista = LlistaSeleccio();
    if (parBoto != TBotoRatoli::Esquerre || !llista)
        return;
    TMarcSeleccio* marc = llista->MarcDe(&parItem);
    // Four cases: an unselected item with Shift joins the others; without Shift, an unselected
    // item or one of several becomes the only one; a selected item with Shift is removed; a lone
    // selected item pressed again stays as it is.
    if (!marc && parShift && !llista->isEmpty()) {
        if (llista->count() == 1)
            llista->Marc(0)->SetHabilitat(false);
        llista->AfegeixMarc(parItem, false);
        CanviSeleccio();
    } else if (!marc || (!parShift && llista->count() > 1)) {
        llista->Buida();
        llista->AfegeixMarc(parItem, true);
        CanviSeleccio();
    } else if (parShift) {
        llista->TreuMarc(marc);
        RepintaItemsPlana();
    }
    // A move is armed only for a single selection. The press point is kept to measure the distance
    // in ItemMouseMove.
    if (llista->count() == 1) {
        fPuntPremut = parPunt;
        fMovimentPendent = true;
        llista->Marc(0)->PremItem(QPoint(0, 0));
    }
}

void TPlanaDisseny::ItemMouseMove(TItemInforme& parItem, bool, const QPoint& parPunt)
{
    if (!fMovimentPendent)
        return;
    // 3 pixels on both axes still count as a click; 4 on either one start the move.
    if (std::abs(parPunt.x() - fPuntPremut.x()) <= 3 && std::abs(parPunt.y() - fPuntPremut.y()) <= 3)
        return;
    // Disarmed first, so that a drag is handed to the frame only once.
    fMovimentPendent = false;
    if (TLlistaSeleccio* llista = LlistaSeleccio())
        if (TMarcSeleccio* marc = llista->MarcDe(&parItem))
            marc->IniciaMovimentItem(fPuntPremut);
}

void TPlanaDisseny::ItemMouseUp(TItemInforme&, TBotoRatoli, bool, const QPoint&)
{
    if (TLlistaSeleccio* llista = LlistaSeleccio(); llista && llista->count() == 1)
        llista->Marc(0)->AlliberaItem(QPoint(0, 0));
    fMovimentPendent = false;
}

namespace {

// The item of a palette tool, owned as the page's items are; a tool without a registered class
// raises.
TItemInforme* CreaItemEinaPlana(TPlanaDisseny& parPlana, int parEina)
{
    const TClasseInforme* classe = ClasseRegistradaSenseMajuscules(TEstatPaleta::ClasseEina(parEina));
    if (!classe || !classe->Crea)
        throw EM72Error(QStringLiteral("VANTIX:Componente no registrado"));
    // The same ownership rule as in CreaItemPlana: the external page itself, otherwise the page's
    // owner.
    TComponentInforme* owner = parPlana.Externa() ? static_cast<TComponentInforme*>(&parPlana) : parPlana.Owner();
    auto* item = dynamic_cast<TItemInforme*>(classe->Crea(owner));
    if (!item)
        throw EM72Error(QStringLiteral("VANTIX:Componente no registrado"));
    return item;
}

// A new item's first edit: the properties of a text, a variable picture, a shape or a barcode;
// the file of a fixed picture.
void EditaItemNouPlana(TPlanaDisseny& parPlana, TItemInforme& parItem, int parEina)
{
    if (auto* text = dynamic_cast<TNouCustomEdit*>(&parItem)) {
        // Replaces the report's font given in CreaItemPaleta, so the height has to be adjusted
        // again for Arial 9.
        parItem.Font = TFontInforme::Amb(QStringLiteral("Arial"), 9);
        text->AjustaAlcada();
        parPlana.RepintaItemsPlana();
        parItem.EditaPropietats(nullptr);
    } else if (auto* imatge = dynamic_cast<TNouImage*>(&parItem)) {
        imatge->EsImatgeVariable = parEina == 7;
        parPlana.RepintaItemsPlana();
        if (imatge->EsImatgeVariable)
            parItem.EditaPropietats(nullptr);
        else if (OnTriaImatgePlana)
            OnTriaImatgePlana(*imatge);
    } else {
        parPlana.RepintaItemsPlana();
        parItem.EditaPropietats(nullptr);
    }
}

}  // namespace

TItemInforme* TPlanaDisseny::CreaItemPaleta()
{
    // Read before PremPunter resets the palette, since the number is still needed for the shape's
    // kind and for the first edit. PlanaMouseUp comes here only with a palette that holds a
    // creation tool.
    const int eina = fPaleta ? fPaleta->EinaActual() : -1;
    TItemInforme* item = CreaItemEinaPlana(*this, eina);
    // Done only after the item exists: if creation raises, the tool stays chosen.
    fPaleta->PremPunter();
    const m61::TRect& b = fBanda.Rect;
    auto* shape = dynamic_cast<TNouShape*>(item);
    // At design level 1 a shape keeps the kind it was created with.
    if (shape && NivellDisseny != 1) {
        if (eina == 2)
            shape->SetShape(TipusLiniaDeBanda(b, fBanda.Inici, fBanda.Final));
        else if (eina == 6) {
            shape->Hint = TextInforme(FitxerIdioma(), 40527);
            shape->SetShape(TMyShapeType::mstCircle);
        } else if (eina == 3) {
            shape->Hint = TextInforme(FitxerIdioma(), 40529);
            shape->SetShape(TMyShapeType::mstRectangle);
        }
    }
    const bool codiBarres = item->Classe().Nom == "TCodiBarresEAN";
    qint32 amplada = item->Width(), alcada = item->Height();
    // A barcode drawn 40 pixels wide or less keeps its own size. Anything else takes the band's,
    // with a width of 10 or less turned into 100: a click with the label tool gives 100 by 0, and
    // AjustaAlcada then sets the height.
    if (!(codiBarres && b.Right - b.Left <= 40)) {
        amplada = b.Right - b.Left;
        if (amplada <= 10)
            amplada = 100;
        alcada = b.Bottom - b.Top;
    }
    item->SetPare(this);
    item->SetBoundsPlataforma(b.Left, b.Top, amplada, alcada);
    const QPoint p = m61::PixelsATwips(QPoint(b.Left, b.Top));
    const QPoint s = m61::PixelsATwips(QPoint(amplada, alcada));
    TInforme* informe = Informe();
    item->ParentFont = false;
    if (informe && !codiBarres)
        item->Font = informe->Font;
    auto* text = dynamic_cast<TNouCustomEdit*>(item);
    if (text && informe)
        text->Pas = informe->Pas;
    item->SetTBounds(p.x(), p.y(), s.x(), s.y());
    // Comes after font, Pas and bounds, as the height is adjusted from what the text has by then.
    if (text)
        text->AjustaAlcada();
    item->SetAvaluador(Avaluador());
    item->SetFitxerIdioma(FitxerIdioma());
    item->SetLlistaSeleccio(LlistaSeleccio());
    if (auto* etiqueta = dynamic_cast<TETiqueta*>(item); etiqueta && informe)
        etiqueta->SetIdioma(informe->idioma());
    CreixPerItem(*item);
    EditaItemNouPlana(*this, *item, eina);
    RepintaItemsPlana();
    return item;
}

void TPlanaDisseny::CreixPerItem(const TItemInforme& parItem)
{
    // Twips, y upward: the page's height is its lowest (most negative) bottom.
    const qint32 dreta = parItem.TLeft() + parItem.TWidth();
    if (dreta > TWidth())
        SetTWidth(dreta);
    // On a page of height -500, an item with top -400 and height -240 ends at -640, so the page
    // grows to -640. The other pages are then placed again, which a wider page alone does not
    // need.
    const qint32 baix = parItem.TTop() + parItem.THeight();
    if (baix < THeight()) {
        SetTHeight(baix);
        if (TInforme* informe = Informe())
            informe->RecolocaPlanes();
    }
    // The pixel size also only grows; an item that already fits leaves it unchanged.
    SetBoundsPlataforma(Left(), Top(), std::max(Width(), parItem.Left() + parItem.Width()),
                        std::max(Height(), parItem.Top() + parItem.Height()));
}

void TPlanaDisseny::DeixaItem(TItemInforme& parItem, const QPoint& parPunt)
{
    // Taken before SetPare replaces it, because the page the item leaves has to be repainted too.
    auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare());
    parItem.SetBoundsPantalla(parPunt.x(), parPunt.y(), parItem.Width(), parItem.Height());
    parItem.SetPare(this);
    TComponentInforme* owner = Externa() ? this : Owner();
    // Moving between an ordinary and an external page changes the owner as well. Otherwise an item
    // dropped on an external page would survive the clearing in RecarregaExterna.
    if (owner && parItem.Owner() != owner)
        parItem.CanviaOwner(owner);
    TLlistaSeleccio* llista = LlistaSeleccio();
    parItem.SetLlistaSeleccio(llista);
    if (llista)
        if (TMarcSeleccio* marc = llista->MarcDe(&parItem))
            llista->TreuMarc(marc);
    if (plana && plana != this)
        plana->RepintaItemsPlana();
    RepintaItemsPlana();
}

TFormula* TPlanaDisseny::DeixaCamp(const QString& parEntrada, const QPoint& parPunt)
{
    auto* formula = new TFormula(Externa() ? static_cast<TComponentInforme*>(this) : Owner());
    formula->SetAvaluador(Avaluador());
    formula->SetFitxerIdioma(FitxerIdioma());
    formula->SetPare(this);
    formula->ParentFont = false;
    const QPoint posicio = AjustaPunt(parPunt).first;
    // The size is snapped like a point, so a new field's width also falls on the grid.
    const QPoint mida = AjustaPunt(QPoint(200, 20)).first;
    if (TInforme* informe = Informe()) {
        formula->Font = informe->Font;
        formula->Pas = informe->Pas;
    }
    formula->SetTBounds(posicio.x(), posicio.y(), mida.x(), mida.y());
    formula->Text = parEntrada.contains(QLatin1Char(' ')) ? QLatin1Char('[') + parEntrada + QLatin1Char(']') : parEntrada;
    if (NivellDisseny == 0) {
        int taula = -1;
        const int camp = PosicioCampDiccionari(formula->Text, taula);
        // A position of 0 or more guarantees a valid table slot with its field list, so the
        // indexing needs no further check. A field of length 10 gives column value 11.
        if (camp >= 0)
            formula->CoordenadaExport = M61GLOB->Fitxers[taula].Camps->DonaCampIndex(camp).Longitud + 1;
    }
    formula->SetLlistaSeleccio(LlistaSeleccio());
    formula->AjustaAlcada();
    formula->AjustaAlCamp();
    RepintaItemsPlana();
    return formula;
}

void TPlanaDisseny::EsborraCoordenadesExport()
{
    for (TComponentInforme* c : Controls())
        if (auto* formula = dynamic_cast<TFormula*>(c)) {
            formula->CoordenadaExport = 0;
            if (OnRepintaItem)
                OnRepintaItem(*formula);
        }
}

void TPlanaDisseny::RepintaItemsPlana()
{
    // The page is repainted before its items, so that the items come out on top.
    if (OnRepinta)
        OnRepinta();
    if (!OnRepintaItem)
        return;
    for (TComponentInforme* c : Controls())
        if (auto* item = dynamic_cast<TItemInforme*>(c); item && !EsItemOpacPlana(*item))
            OnRepintaItem(*item);
}

// Splits at the first dot: "A.B.C" is table "A" and field "B.C". parTaula can hold a valid slot
// while the result is -1, when the table is known but the field is not, so test the returned
// value.
int PosicioCampDiccionari(const QString& parText, int& parTaula)
{
    parTaula = -1;
    const qsizetype punt = parText.indexOf(QLatin1Char('.'));
    if (punt < 0 || !M61GLOB)
        return -1;
    try {
        parTaula = DonaIndexFitxer(parText.left(punt));
        // The module's pseudo tables (the display table's 2000) have no slot in the dictionary.
        if (parTaula < 0 || size_t(parTaula) >= M61GLOB->Fitxers.size()) {
            parTaula = -1;
            return -1;
        }
        const auto& camps = M61GLOB->Fitxers[size_t(parTaula)].Camps;
        if (!camps)
            return -1;
        return camps->IndexDe(parText.mid(punt + 1));
    } catch (const EM72Error&) {
        // An EM72Error from the lookup counts as an unknown name.
        return -1;
    }
}
