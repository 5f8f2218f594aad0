#include "PlanaDisseny.h"

#include "Informe.h"
#include "InformeStreaming.h"
#include "TwipsMeasures.h"

#include "PCX.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace {

const QList<QByteArray> kMembresAlign{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};

// Grid steps in centimetres: always written, as the old page did.
TDefPropietat PropGridCm(const char* parNom, long double TPlanaDisseny::*parCamp)
{
    return {parNom,
            [=](const TComponentInforme& c) -> std::optional<TValorStream> {
                return TValorStream::DeExtended(static_cast<const TPlanaDisseny&>(c).*parCamp);
            },
            [=](TComponentInforme& c, const TValorStream& v) {
                if (!v.EsFloat())
                    throw EValorStream(QStringLiteral("se esperaba un número"));
                static_cast<TPlanaDisseny&>(c).*parCamp = v.Float();
            }};
}

}  // namespace

TPlanaDisseny::TPlanaDisseny(TComponentInforme* parOwner) : TNouCustomControl(parOwner)
{
    Transparent = false;
    Color = clWhite;
}

const TClasseInforme& TPlanaDisseny::Classe() const { return ClassePlanaDisseny(); }

const TClasseInforme& TPlanaDisseny::ClassePlanaDisseny()
{
    using C = TPlanaDisseny;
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

TInforme* TPlanaDisseny::Informe() const { return dynamic_cast<TInforme*>(Pare()); }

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
    const qsizetype n = Controls().size();
    for (qsizetype i = 0; i < n; ++i) {
        const QList<TComponentInforme*> controls = Controls();
        TControlInforme* major = nullptr;
        for (qsizetype j = i; j < n; ++j) {
            auto* c = dynamic_cast<TControlInforme*>(controls[j]);
            if (c && (!major || c->Top() > major->Top() || (c->Top() == major->Top() && c->Left() > major->Left())))
                major = c;
        }
        if (major)
            EnviaAlFons(major);
    }
}

QString TPlanaDisseny::RecarregaExterna()
{
    ExternaCarregada = false;
    for (TComponentInforme* c : Components())
        delete c;
    const qint32 tag = Tag;
    TInforme* informe = Informe();
    if (informe)
        SetAvaluador(informe->Avaluador());
    QString missatge;
    ExternaCarregada = CarregaPlanaExterna(*this, missatge);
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
    ExternaCarregada = true;
}

TItemInforme* CreaItemPlana(TPlanaDisseny& parPlana, const QByteArray& parClasse, const QRect& parRectangle)
{
    if (parClasse != "TETiqueta" && parClasse != "TNouShape" && parClasse != "TFormula")
        throw EM72Error(QStringLiteral("Clase no prevista"));
    const TClasseInforme* classe = TRegistreClasses::Informe().Busca(parClasse);
    if (!classe || !classe->Crea)
        throw EM72Error(QStringLiteral("Clase no prevista"));
    TComponentInforme* owner = parPlana.Externa() ? &parPlana : parPlana.Owner();
    auto* item = dynamic_cast<TItemInforme*>(classe->Crea(owner));
    if (!item)
        throw EM72Error(QStringLiteral("Clase no prevista"));
    TInforme* informe = parPlana.Informe();
    item->SetPare(&parPlana);
    item->SetBoundsPlataforma(parRectangle.left(), parRectangle.top(), parRectangle.right() - parRectangle.left() + 1,
                              parRectangle.bottom() - parRectangle.top() + 1);
    if (parClasse == "TNouShape") {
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
    const QPoint p = m61::PixelsATwips(QPoint(item->Left(), item->Top()));
    const QPoint s = m61::PixelsATwips(QPoint(item->Width(), item->Height()));
    item->SetTBounds(p.x(), p.y(), s.x(), s.y());
    if (informe) {
        item->SetAvaluador(informe->Avaluador());
        item->SetFitxerIdioma(informe->FitxerIdioma());
        item->SetLlistaSeleccio(informe->LlistaSeleccio());
        if (parClasse == "TETiqueta")
            if (const TDefPropietat* pi = classe->Busca("Idioma"))
                pi->Carrega(*item, TValorStream::DeEnter(informe->idioma()));
    }
    // The page grows to hold the item.
    const qint32 baix = item->TTop() + item->THeight();
    if (baix < parPlana.THeight())
        parPlana.SetTHeight(baix);
    const qint32 dreta = item->TLeft() + item->TWidth();
    if (dreta > parPlana.TWidth())
        parPlana.SetTWidth(dreta);
    if (dynamic_cast<TNouCustomEdit*>(item))
        item->Font = TFontInforme::Amb(QStringLiteral("Arial"), 9);
    return item;
}

bool TPlanaDisseny::EsSeccioPautable(const TInforme& parInforme, int parIndex, qint32 parTHeight)
{
    const qint32 h = -parTHeight;
    if (parInforme.FuenteAlternativa || h < 56 || h > 255)
        return false;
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
        if (!fitxer.open(QIODevice::ReadOnly))
            return {};
        return QImage::fromData(m61::ConvertPCX(fitxer.readAll()), "BMP");
    }
    return QImage(local);
}

}  // namespace

void TPlanaDisseny::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    TInforme* informe = Informe();
    if (parCanvas && informe) {
        const bool canvasExportacio = parCanvas->EsPaginaExportacio();
        const bool pautat = canvasExportacio ? informe->ModePautat != 0 : informe->ModePautat == 1;
        if (pautat && EsSeccioPautable(*informe, Tag, THeight())) {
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

QByteArray TEstatPaleta::ClasseEina(int) { return {}; }
void TPlanaDisseny::SetGSizeX(qint32) {}
void TPlanaDisseny::SetGSizeY(qint32) {}
void TPlanaDisseny::SetGVisible(bool) {}
void TPlanaDisseny::SetGEnabled(bool) {}
void TPlanaDisseny::SetGColor(qint32) {}
void TPlanaDisseny::SetGRatlles(bool) {}
void TPlanaDisseny::SetFondo(const QString&) {}
std::pair<QPoint, QPoint> TPlanaDisseny::AjustaPunt(const QPoint& p) const { return {p, p}; }
QPoint TPlanaDisseny::AjustaAReixa(const QPoint& p) const { return p; }
TCursorPlana TPlanaDisseny::CursorPlana(const QPoint&) const { return TCursorPlana::Defecte; }
void TPlanaDisseny::PlanaMouseDown(TBotoRatoli, bool, const QPoint&) {}
void TPlanaDisseny::PlanaMouseMove(bool, const QPoint&) {}
void TPlanaDisseny::PlanaMouseUp(TBotoRatoli, bool, const QPoint&) {}
void TPlanaDisseny::SeleccionaControl(TItemInforme&, TBotoRatoli, bool, const QPoint&) {}
void TPlanaDisseny::ItemMouseMove(TItemInforme&, bool, const QPoint&) {}
void TPlanaDisseny::ItemMouseUp(TItemInforme&, TBotoRatoli, bool, const QPoint&) {}
void TPlanaDisseny::SeleccionaItem(TItemInforme*, bool) {}
void TPlanaDisseny::CanviSeleccio() {}
TItemInforme* TPlanaDisseny::CreaItemPaleta() { return nullptr; }
void TPlanaDisseny::DeixaItem(TItemInforme&, const QPoint&) {}
TFormula* TPlanaDisseny::DeixaCamp(const QString&, const QPoint&) { return nullptr; }
void TPlanaDisseny::EsborraCoordenadesExport() {}
void TPlanaDisseny::RepintaItemsPlana() {}
TTitol* TPlanaDisseny::DonaTitolSuperior() const { return nullptr; }
void TPlanaDisseny::NetejaBanda() {}
void TPlanaDisseny::EsdevenimentTitol(int, const QPoint&) {}
int PosicioCampDiccionari(const QString&, int& t) { t = -1; return -1; }
