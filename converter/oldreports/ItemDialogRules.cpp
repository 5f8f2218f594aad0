// The property dialogs' values and the item bases' half of the position dialog: filling it
// from an item's twips and condition, reading it back with its range checks, and the common
// close handler of the item dialogs.

#include "ItemDialogRules.h"

#include "Informe.h"
#include "NouImage.h"
#include "PlanaDisseny.h"
#include "TwipsMeasures.h"

#include "../oldframework/OldUtilities.h"
#include "../oldframework/ResourceLibrary.h"

#include "M72.Defs.Errors.h"

// Moves values between a report item and the dialog that edits it. EditaDialegItem has the item
// fill the values, installs a close handler and shows them through OnMostraDialegPropietats;
// TancaDialegPropietats then reads them back, and text items pass through LlegeixPaginaText before
// the shared position reading. Edits hold millimetres measured on the sheet while items store
// twips measured from their page, so filling and reading must apply the same origins in opposite
// directions. A value out of range raises EM72Error from RebutjaValor, and the close handler turns
// that into a dialog that stays open.
std::function<int(TValorsPareDia& Valors)> OnMostraDialegPropietats;

void TValorsPareDia::RebutjaValor(const QString& parMissatge, const QByteArray& parControl)
{
    // The flag is set and the user is told before the throw, because the close handler catches the
    // error without showing anything. Both window callbacks may be unset; the error is raised all
    // the same.
    ErrorLectura = true;
    if (MostraMissatge)
        MostraMissatge(TextInforme(FitxerIdioma, 40002), parMissatge);
    if (EnfocaControl)
        EnfocaControl(parControl);
    throw EM72Error(parMissatge);
}

TPartsDadesAddicionals TValorsPropietatsPosicio::PartsDadesAddicionals() const
{
    return {};
}

void TValorsPropietatsPosicio::PosaRotacio(TAnglesRotacionEtiqueta parRotacio)
{
    // The enumerator's number doubles as the row of the rotation list, so the two orders must stay
    // the same.
    fRotacio = parRotacio;
    ComboRotacion.ItemIndex = static_cast<int>(parRotacio);
}

void TValorsPropGenTexte::PosaFont(const TFontInforme& parFont)
{
    fFontAltra = parFont;
}

QString TValorsPropGenTexte::DescripcioFontAltra() const
{
    return fFontAltra.Name + u' ' + QString::number(fFontAltra.Size());
}

void TValorsPropGenTexte::PosaAlineacio(int parIndex)
{
    fAlineacio = parIndex;
    ComboAlineacion.ItemIndex = parIndex;
}

namespace {

bool EsVerticalItemDialeg(TAnglesRotacionEtiqueta parAngle)
{
    return parAngle == TAnglesRotacionEtiqueta::re90 || parAngle == TAnglesRotacionEtiqueta::re270;
}

// A text item's additional data: the size that its font does not give.
TPartsDadesAddicionals PartsTextRotat(TAnglesRotacionEtiqueta parRotacio, bool parAmpladaExport)
{
    TPartsDadesAddicionals parts;
    // At 90 or 270 degrees the height can be typed and the width cannot; at the other angles it is
    // the reverse. Exactly one of the two is enabled, the state CanviaRotacioPosicio looks for.
    parts.AlturaActiva = EsVerticalItemDialeg(parRotacio);
    parts.AmpladaActiva = !parts.AlturaActiva;
    parts.AnclatgeIPasActius = true;
    parts.RotacioVisible = true;
    parts.AmpladaExportVisible = parAmpladaExport;
    return parts;
}

}  // namespace

TPartsDadesAddicionals TValorsPropFormula::PartsDadesAddicionals() const
{
    // The rotation is the one held by the dialog, so the enabled size follows a choice that has
    // not yet been applied to the item.
    return PartsTextRotat(Rotacio(), true);
}

TPartsDadesAddicionals TValorsPropEtiquetas::PartsDadesAddicionals() const
{
    return PartsTextRotat(Rotacio(), false);
}

bool TValorsPropEtiquetas::HiHaText() const
{
    for (const TCampDialeg& text : TexteID)
        if (!text.Text.trimmed().isEmpty())
            return true;
    return false;
}

TPartsDadesAddicionals TValorsPropImatge::PartsDadesAddicionals() const
{
    TPartsDadesAddicionals parts;
    // With Ajustes at 1 the frame takes its size from the picture, so neither size can be typed.
    parts.AlturaActiva = parts.AmpladaActiva = Ajustes.ItemIndex != 1;
    parts.RotacioVisible = !EsMetaFile;
    return parts;
}

TPartsDadesAddicionals TValorsPropDibuix::PartsDadesAddicionals() const
{
    TPartsDadesAddicionals parts;
    // A line has only one size to type: shape 0 switches the height off and shape 1 the width.
    // Shapes that are not lines keep both.
    parts.AlturaActiva = !(EsLinia && FormaObjeto.ItemIndex == 0);
    parts.AmpladaActiva = !(EsLinia && FormaObjeto.ItemIndex == 1);
    parts.CondicioVisible = LiniaEstilVisible;
    return parts;
}

void CanviaRotacioPosicio(TValorsPropietatsPosicio& parDialeg, TAnglesRotacionEtiqueta parNova)
{
    const bool eraVertical = EsVerticalItemDialeg(parDialeg.Rotacio());
    parDialeg.PosaRotacio(parNova);
    const bool esVertical = EsVerticalItemDialeg(parNova);
    // Only a quarter turn swaps the texts: from 0 to 90 degrees, a width of 40 and a height of 5
    // become 5 and 40. From 0 to 180 they stay.
    if (eraVertical != esVertical)
        std::swap(parDialeg.EAltura.Text, parDialeg.EAnchura.Text);
    // Differing flags mean that one size is locked by the rotation. When both edits are enabled,
    // or both disabled, the dialog does not lock by angle and the flags stay as they are.
    if (parDialeg.EAltura.Enabled != parDialeg.EAnchura.Enabled) {
        parDialeg.EAnchura.Enabled = !esVertical;
        parDialeg.EAltura.Enabled = esVertical;
    }
}

// ---- The item bases' position page

qint32 OrigenVerticalPlana(const TItemInforme& parItem)
{
    const auto* plana = dynamic_cast<const TPlanaDisseny*>(parItem.Pare());
    const auto* informe = plana ? dynamic_cast<const TInforme*>(plana->Pare()) : nullptr;
    if (!informe)
        return 0;
    // The page's Tag serves as its index in the report, and the loops below rely on it matching
    // the order of Plana(i).
    const int index = plana->Tag;
    const auto alcada = [informe](int i) {
        const TPlanaDisseny* p = i >= 0 && i < informe->count() ? informe->Plana(i) : nullptr;
        return p ? p->THeight() : 0;
    };
    qint32 r = informe->MarSu();
    bool sotaDetall = false;
    for (int i = 0; i < index; ++i) {
        // The general page header takes no room in the stack, so its height must not push down the
        // pages after it.
        if (informe->TeCapPlanaGeneral() && i == informe->CapPlanaGeneral)
            continue;
        // The flag is raised only for pages whose index comes after the detail; the detail itself
        // is still measured from the top.
        if (i == informe->Detall)
            sotaDetall = true;
        r += alcada(i);
    }
    if (sotaDetall) {
        // Below the detail a page is measured from the bottom of the printable area.
        r = m61::PixelsATwips(QPoint(0, informe->AlcadaZonaDisseny)).y() - informe->MarIn();
        // Goes up from the last page to this one, included, which ends at this page's upper edge.
        for (int i = informe->count() - 1; i >= index; --i)
            r -= alcada(i);
        // When both footers are present their places on the sheet differ from their index order:
        // the report footer moves up by the page footer's height, and the page footer moves down
        // by the report footer's.
        if (informe->CapiPeuPlana() && informe->CapiPeuInforme()) {
            if (index == informe->PeuInforme)
                r -= alcada(informe->PeuPlana);
            else if (index == informe->PeuPlana)
                r += alcada(informe->PeuInforme);
        }
    }
    return r;
}

QString MissatgeLimitVertical(qint32 parOrigen, const TFitxerDLL* parFitxer)
{
    // The origin is negated because that is the smallest vertical position accepted: a smaller one
    // would put the item above the start of its page.
    return DonaTitolFormat(parFitxer, 45032, {m61::TwipsATextMm(-parOrigen), QStringLiteral("500")});
}

namespace {

struct TOrigensPosicio {
    qint32 Vertical = 0;  // a
    qint32 Esquerra = 0;  // m
};

TOrigensPosicio OrigensPosicio(const TItemInforme& parItem)
{
    // Both origins stay 0 for an item that does not lie on a design page, so its position is shown
    // as stored.
    TOrigensPosicio o;
    if (const auto* plana = dynamic_cast<const TPlanaDisseny*>(parItem.Pare())) {
        o.Vertical = OrigenVerticalPlana(parItem);
        if (const auto* informe = dynamic_cast<const TInforme*>(plana->Pare()))
            o.Esquerra = informe->MarIz();
    }
    return o;
}

TInforme* InformeDeItem(const TItemInforme& parItem)
{
    // An item on a page finds the report two levels up, and a page finds it as its direct parent.
    // The answer is null when neither is a report.
    TComponentInforme* pare = parItem.Pare();
    if (auto* informe = pare ? dynamic_cast<TInforme*>(pare->Pare()) : nullptr)
        return informe;
    return dynamic_cast<TInforme*>(pare);
}

// The size of an image comes from its pixels, which its picture may have set.
QPoint MidaPosicio(const TItemInforme& parItem)
{
    if (dynamic_cast<const TNouImage*>(&parItem))
        return m61::PixelsATwips(QPoint(parItem.Width(), parItem.Height()));
    return {parItem.TWidth(), -parItem.THeight()};
}

QString TextCondicio(const QStringList& parLinies)
{
    // A single line is shown unchanged, while several are joined with a blank before each: "A" and
    // "B" give " A B". No lines give an empty text.
    if (parLinies.size() == 1)
        return parLinies.first();
    QString text;
    for (const QString& linia : parLinies)
        text += u' ' + linia;
    return text;
}

}  // namespace

std::optional<double> TextAMmDialeg(const QString& parText)
{
    QString text = parText.trimmed();
    text.replace(m61::SeparadorDecimal(), QStringLiteral("."));
    bool ok = false;
    const double valor = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return valor;
}

void TItemInforme::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    if (!parDialeg)
        return;
    TValorsPropietatsPosicio& d = *parDialeg;
    const TOrigensPosicio o = OrigensPosicio(*this);
    if (auto* plana = dynamic_cast<TPlanaDisseny*>(Pare())) {
        d.Item = this;
        if (auto* informe = dynamic_cast<TInforme*>(plana->Pare()))
            d.Avaluador = informe->Avaluador();
    }
    // Stored tops grow negative downwards, hence the sign change. A top of -567 on a page with
    // origin -1134 gives 1701 twips, shown as about 30 mm. The reading rebuilds this same text to
    // detect a change, so both expressions must stay alike.
    d.EVertical.Text = m61::TwipsATextMmDecimals(-fTTop - o.Vertical, d.EVertical.Decimals);
    d.EHorizontal.Text = m61::TwipsATextMmDecimals(o.Esquerra + fTLeft, d.EHorizontal.Decimals);
    const QPoint mida = MidaPosicio(*this);
    d.EAnchura.Text = m61::TwipsATextMm(mida.x());
    d.EAltura.Text = m61::TwipsATextMm(mida.y());
    d.ECondicion.Text = TextCondicio(Condicion);
    // Only text controls have an anchor and a rotation; other items leave those lists at their
    // defaults.
    if (auto* win = dynamic_cast<TNouWinControl*>(this)) {
        d.ComboAnclatge.ItemIndex = static_cast<int>(win->Anclatge);
        d.PosaRotacio(win->RotacionEtiqueta());
    }
    if (TInforme* informe = InformeDeItem(*this))
        d.Informe = informe;
}

void TItemInforme::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    if (!parDialeg)
        return;
    TValorsPropietatsPosicio& d = *parDialeg;
    auto* win = dynamic_cast<TNouWinControl*>(this);
    if (win)
        win->Anclatge = d.ComboAnclatge.ItemIndex == 0 ? TAnclatge::taLeft : TAnclatge::taRight;
    if (d.ModalResult == mrCancel)
        return;

    const TOrigensPosicio o = OrigensPosicio(*this);
    const QPoint mida = MidaPosicio(*this);
    // New bounds are gathered in locals and set together at the end, so a rejected edit leaves the
    // item's position and size untouched even if earlier edits were valid.
    qint32 top = fTTop, left = fTLeft, width = fTWidth, height = fTHeight;
    bool canvi = false;
    const TFitxerDLL* fitxer = FitxerIdioma() ? FitxerIdioma() : d.FitxerIdioma;
    // A changed edit in mm, as twips in its range; else the dialog is told and kept open.
    const auto llegeix = [&](const TCampDialeg& parCamp, const QString& parActual, const QByteArray& parNom,
                             const std::function<qint32(qint32)>& parTwips, qint32 parMin, qint32 parMax,
                             const QString& parMissatge) -> std::optional<qint32> {
        // An untouched edit is not converted back. Its text is rounded, and reading it would shift
        // the item a little each time the dialog closes.
        if (parCamp.Text == parActual)
            return std::nullopt;
        std::optional<qint32> valor;
        if (const auto mm = TextAMmDialeg(parCamp.Text)) {
            try {
                valor = parTwips(m61::MmATwips(*mm));
            } catch (const EM72Error&) {
                // A number too large to convert is treated like one out of range, so the user gets
                // the same message for both.
                valor.reset();
            }
        }
        // RebutjaValor does not return, so past this point the value is present and within its
        // limits.
        if (!valor || *valor < parMin || *valor > parMax)
            d.RebutjaValor(parMissatge, parNom);
        canvi = true;
        return valor;
    };
    // 45000 is the sizing bar's "La altura mínima es 3": a value out of range is told with 40533.
    const QString error = TextInforme(fitxer, 40533);
    // Items other than text controls have their sizes read only from enabled edits. Text controls
    // have both read, even a disabled one, because CanviaRotacioPosicio swaps the two texts.
    const bool esCustom = !win;
    if (d.EVertical.Enabled) {
        const QString missatge = esCustom ? MissatgeLimitVertical(o.Vertical, fitxer) : error;
        // Undoes the filling: with origin -1134, 20 mm is about 1134 twips and gives top 0, the
        // highest place allowed. At 10 mm the result is about 567, above 0, and is rejected.
        if (auto v = llegeix(d.EVertical, m61::TwipsATextMmDecimals(-fTTop - o.Vertical, d.EVertical.Decimals),
                             "EVertical", [&](qint32 t) { return -t - o.Vertical; }, -m61::kMaximTwips, 0, missatge))
            top = *v;
    }
    if (d.EHorizontal.Enabled) {
        // The left margin is taken off again, so a position inside the margin becomes negative and
        // is rejected.
        if (auto v = llegeix(d.EHorizontal, m61::TwipsATextMmDecimals(o.Esquerra + fTLeft, d.EHorizontal.Decimals),
                             "EHorizontal", [&](qint32 t) { return t - o.Esquerra; }, 0, m61::kMaximTwips, error))
            left = *v;
    }
    if (!esCustom || d.EAltura.Enabled) {
        // Heights are stored negative, so the accepted range is the mirror image of the width's.
        if (auto v = llegeix(d.EAltura, m61::TwipsATextMm(mida.y()), "EAltura", [](qint32 t) { return -t; },
                             -m61::kMaximTwips, 0, error))
            height = *v;
    }
    if (!esCustom || (d.EAnchura.Enabled && d.EAnchura.Visible)) {
        if (auto v = llegeix(d.EAnchura, m61::TwipsATextMm(mida.x()), "EAnchura", [](qint32 t) { return t; }, 0,
                             m61::kMaximTwips, error))
            width = *v;
    }
    // Unchanged edits skip SetTBounds, except when a text item is applied: its bounds are then set
    // in any case.
    if (canvi || (win && d.ModalResult == mrRetry))
        SetTBounds(left, top, width, height);
    // Reached only after the range checks, so a rejected value leaves the condition alone. A
    // condition of several lines comes back as one entry, and a blank one as an empty list.
    Condicion.clear();
    if (!d.ECondicion.Text.trimmed().isEmpty())
        Condicion << d.ECondicion.Text;
}

void TancaDialegPropietats(TItemInforme& parItem, TValorsPareDia& parDialeg, TAccioTanca& parAccio)
{
    // Null for a dialog without a position page; the reading then returns at once.
    auto* posicio = dynamic_cast<TValorsPropietatsPosicio*>(&parDialeg);
    try {
        parItem.LlegeixPropietatsPosicio(posicio);
    } catch (const EM72Error&) {
        parAccio = TAccioTanca::caNone;
    }
    const int resultat = parDialeg.ModalResult;
    // Leaves on OK, and also after a failed reading, since the action is then caNone and no longer
    // caHide.
    if ((resultat != mrRetry && resultat != mrCancel) || parAccio != TAccioTanca::caHide)
        return;
    const bool esText = dynamic_cast<TNouWinControl*>(&parItem) != nullptr;
    // Shows the width the item really ended with. Otherwise the next reading could take the old
    // text for a change made by the user.
    if (esText && posicio
        && (dynamic_cast<TValorsPropFormula*>(posicio) || dynamic_cast<TValorsPropEtiquetas*>(posicio)))
        posicio->EAnchura.Text = m61::TwipsATextMm(parItem.TWidth());
    if (resultat != mrRetry)
        return;
    parAccio = TAccioTanca::caNone;
    // A text item needs only its selection frame attached again, while other items have their
    // whole page repainted.
    if (auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare())) {
        if (esText)
            ReenganxaMarcSeleccio(parItem);
        else
            plana->RepintaItemsPlana();
    }
}

// ---- Shared by the item dialogs

std::function<int(const TFontInforme& Font, const QString& Text)> OnAmpladaTextPantalla;

bool EsVermell(qint32 parColor)
{
    const quint32 c = ColorLL(parColor);
    // Red is the lowest byte, then green and blue. The difference must exceed 25: 200, 174, 0
    // counts as red and 200, 175, 0 does not.
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    return r - g > 25 && r - b > 25;
}

int AmpladaTextPantalla(const TFontInforme& parFont, const QString& parText)
{
    if (OnAmpladaTextPantalla)
        return OnAmpladaTextPantalla(parFont, parText);
    // Assumes each character is half a line high: 10 characters at a line height of 16 give 80
    // pixels.
    return static_cast<int>(parText.size() * AlcadaLiniaFont(parFont) / 2);
}

qint32 PixelsATwipsMm(int parPixels)
{
    // Each pixel is 15 twips, so 100 pixels give 1500 before rounding. Multiplying first keeps the
    // division exact, but the product must fit an int, which holds up to 1491308 pixels.
    return ArrodoneixTwipsMm(parPixels * 1440 / 96);
}

namespace {

// Fuente's presets: 0 Arial 9, 1 AbadiMT 10, 2 Arial Narrow 7, 3 any other.
int PresetFontText(const TFontInforme& parFont)
{
    // Name and size must both match: Arial 10 is not a preset and shows as 3.
    if (parFont.Name == QLatin1String("Arial") && parFont.Size() == 9)
        return 0;
    if (parFont.Name == QLatin1String("AbadiMT") && parFont.Size() == 10)
        return 1;
    if (parFont.Name == QLatin1String("Arial Narrow") && parFont.Size() == 7)
        return 2;
    return 3;
}

void PosaPresetFontText(TFontInforme& parFont, int parPreset)
{
    // The rows follow the numbers PresetFontText answers. Only 0 to 2 are valid, as at() throws
    // for 3, so callers must check first. Colour and underline are left as they were.
    static const std::array<std::pair<const char*, int>, 3> presets{
        {{"Arial", 9}, {"AbadiMT", 10}, {"Arial Narrow", 7}}};
    parFont.Name = QString::fromLatin1(presets.at(parPreset).first);
    parFont.SetSize(presets.at(parPreset).second);
}

}  // namespace

bool EsDialegTPV(const TItemInforme& parItem)
{
    const auto* informe = InformeDeItem(parItem);
    return informe && informe->EsInformeTPV;
}

void OmplePaginaText(TNouCustomEdit& parItem, TValorsPropietatsPosicio& parDialeg)
{
    auto* texte = dynamic_cast<TValorsPropGenTexte*>(&parDialeg);
    // Once the additional-data dialog has been opened from this one, the text page is not filled
    // again, which keeps the choices already made in it.
    if (!texte || parDialeg.DadesAddicionalsUsades)
        return;
    texte->CheckRecortar.Checked = parItem.ClipTExt;
    texte->PosaFont(parItem.Font);
    texte->Fuente.ItemIndex = PresetFontText(parItem.Font);
    if (texte->TPVPanelVisible) {
        texte->TPVRojo.Checked = EsVermell(parItem.Font.Color);
        texte->TPVSubrayado.Checked = parItem.Font.Underline;
        texte->TPVExpandido.ItemIndex = parItem.Pas < TPasFont::cpi6 ? 0 : 1;
    }
    texte->PosaColorFons(parItem.Color);
    texte->CheckFondo.Checked = parItem.TransParent;
    texte->PosaAlineacio(static_cast<int>(parItem.Alineacio));
    texte->ComboPaso.ItemIndex = static_cast<int>(parItem.Pas);
}

void LlegeixPaginaText(TNouCustomEdit& parItem, TValorsPropietatsPosicio& parDialeg)
{
    const int resultat = parDialeg.ModalResult;
    // The rotation goes in before the position page, so the sizes are read with the item already
    // turned.
    if (resultat != mrCancel && parDialeg.Rotacio() != parItem.RotacionEtiqueta()) {
        parItem.SetRotacionEtiqueta(parDialeg.Rotacio());
        if (auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare()))
            plana->RepintaItemsPlana();
    }
    // The flag covers only the base reading and must be lowered on both ways out; a rejected value
    // would otherwise leave it raised. The error is passed on for the close handler, and the text
    // settings below are not reached.
    parItem.GuardaRotacio = true;
    try {
        parItem.TItemInforme::LlegeixPropietatsPosicio(&parDialeg);
    } catch (...) {
        parItem.GuardaRotacio = false;
        throw;
    }
    parItem.GuardaRotacio = false;
    auto* texte = dynamic_cast<TValorsPropGenTexte*>(&parDialeg);
    if (!texte || (resultat != mrOk && resultat != mrRetry))
        return;
    if (parDialeg.ComboPaso.ItemIndex >= 0)
        parItem.SetPas(static_cast<TPasFont>(parDialeg.ComboPaso.ItemIndex));
    if (texte->ComboAlineacion.ItemIndex >= 0)
        parItem.Alineacio = static_cast<TNouAlignment>(texte->ComboAlineacion.ItemIndex);
    // Unless another font was chosen, the item's own font is the starting point, so a preset keeps
    // its colour and underline.
    TFontInforme font = texte->Fuente.ItemIndex == 3 ? texte->FontAltra() : parItem.Font;
    if (texte->TPVPanelVisible) {
        font.Color = texte->TPVRojo.Checked ? clRed : clBlack;
        font.Underline = texte->TPVSubrayado.Checked;
        // On a ticket printer this choice fixes pitch, font name and size together, replacing the
        // pitch taken from ComboPaso above. The order therefore matters.
        if (texte->TPVExpandido.ItemIndex == 1) {
            parItem.SetPas(TPasFont::cpi6);
            font.Name = QStringLiteral("Arial");
            font.SetSize(14);
        } else {
            parItem.SetPas(TPasFont::cpi15);
            font.Name = QStringLiteral("VeltronaTW6");
            font.SetSize(7);
        }
    } else if (texte->Fuente.ItemIndex >= 0 && texte->Fuente.ItemIndex < 3) {
        // With no entry selected the font keeps its present name and size.
        PosaPresetFontText(font, texte->Fuente.ItemIndex);
    }
    parItem.Font = font;
    parItem.Color = texte->ColorFons();
    parItem.TransParent = texte->CheckFondo.Checked;
    // The chosen background colour survives only while TransParent is set; otherwise white
    // replaces it.
    if (!parItem.TransParent)
        parItem.Color = clWhite;
    parItem.ClipTExt = texte->CheckRecortar.Checked;
    // A new layout for the new font.
    parItem.SetBounds(parItem.Left(), parItem.Top(), parItem.Width() + 1, parItem.Height());
    // Takes back the pixel added just before, so the width ends as it was after two real changes
    // of size.
    parItem.SetBounds(parItem.Left(), parItem.Top(), parItem.Width() - 1, parItem.Height());
}

void ReenganxaMarcSeleccio(TItemInforme& parItem)
{
    // Does nothing for an item without a selection list or without a frame in it.
    if (TLlistaSeleccio* llista = parItem.LlistaSeleccio())
        if (TMarcSeleccio* marc = llista->MarcDe(&parItem))
            marc->SetPare(&parItem);
}

int EditaDialegItem(TItemInforme& parItem, TValorsPropietatsPosicio& parValors)
{
    parValors.FitxerIdioma = parItem.FitxerIdioma();
    parItem.OmplePropietatsPosicio(&parValors);
    // The item may be destroyed while the dialog is open. The QPointer then turns null, and both
    // the close handler and the step after the dialog skip it.
    QPointer<TItemInforme> item(&parItem);
    parValors.OnClose = [item](TValorsPareDia& parDialeg, TAccioTanca& parAccio) {
        if (item)
            TancaDialegPropietats(*item, parDialeg, parAccio);
    };
    const int resultat = OnMostraDialegPropietats ? OnMostraDialegPropietats(parValors) : 0;
    if (item)
        ReenganxaMarcSeleccio(*item);
    return resultat;
}

std::optional<TPresetCampFormula> PresetCampFormula(const QString& parCodi, const QString& parLongitud,
                                                    const QString& parDecimals)
{
    const QString codiText = parCodi.trimmed();
    if (codiText.isEmpty())
        return std::nullopt;
    const int codi = m61::TexteAEnter(codiText);
    const int l = m61::TexteAEnter(parLongitud);
    const int d = m61::TexteAEnter(parDecimals);
    const QString longitud = QString::number(l);
    // A number's export width leaves room for its thousands separators.
    const QString ampleNumero = QString::number(l + (l - d - 1) / 3);
    // The width above adds one place per full group of three digits. Length 10 with 2 decimals
    // leaves 7 whole digits, (10 - 2 - 1) / 3 = 2, so 12, enough for 1,234,567.00.
    TPresetCampFormula p;
    // The text is compared too, so "00" or another text that converts to 0 presets nothing.
    if (codi == 0 && codiText == QLatin1String("0")) {
        p = {0, longitud, std::nullopt, false, false, longitud, 0};
    } else if (codi >= 1 && codi <= 8) {
        // Code 3 with length 10 and 2 decimals gives kind 1, thousands separators, export width 12
        // and right alignment.
        p = {1, longitud, QString::number(d), false, true, ampleNumero, 1};
    } else if (codi >= 9 && codi <= 12) {
        p = {2, longitud, std::nullopt, true, true, ampleNumero, 1};
    } else if (codi == 13) {
        // Without thousands separators the export width is just the length.
        p = {1, longitud, QStringLiteral("0"), false, false, longitud, 1};
    } else if (codi == 14) {
        // Codes 14 to 16 leave length and decimals as they are and bring a fixed export width of
        // their own.
        p = {5, std::nullopt, std::nullopt, false, false, QStringLiteral("8"), 0};
    } else if (codi == 15) {
        p = {6, std::nullopt, std::nullopt, false, false, QStringLiteral("5"), 0};
    } else if (codi == 16) {
        p = {7, std::nullopt, std::nullopt, false, false, QStringLiteral("30"), 0};
    } else {
        return std::nullopt;
    }
    return p;
}
