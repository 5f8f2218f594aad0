// TPlanaDisseny as a report section (a split of the PlanaDisseny unit): the values its section
// properties dialog shows and how they are read back into the page.

#include "PlanaDisseny.h"

#include "Informe.h"
#include "SectionDialogRules.h"
#include "OldUtilities.h"
#include "ResourceLibrary.h"
#include "TwipsMeasures.h"

#include <QPointer>

#include <cmath>

namespace {

// The page that follows the detail and group pages in the user-level designer: its height is
// the grey-from position of the detail band.
bool EsPlanaGrisDesDe(const TPlanaDisseny& parPlana, const TInforme* parInforme)
{
    return parInforme && EsDissenyUsuari() && parPlana.Tag + 1 == parInforme->DonaPlanaPostDetall();
}

QString MmArrodonits(double parMm, int parDecimals)
{
    // Works on an integer with four implied decimals (12.345 mm is 123450), which is why the
    // decimals are limited to 0 to 4.
    const qint64 import = qint64(std::llround(parMm * 10000.0));
    return m61::MonedaATexte(m61::ArrodoneixMoneda(quint16(qBound(0, parDecimals, 4)), import));
}

// Millimetres typed in a size edit; false when the text is not a number.
bool LlegeixMm(const QString& parText, double& parMm)
{
    // Accepts the configured decimal separator as well as a comma or a point: "12,5" reads as
    // 12.5. A thousands separator leaves two points, as in "1.234,5", and the text is refused,
    // like an empty one.
    QString text = parText.trimmed();
    text.replace(m61::SeparadorDecimal(), QStringLiteral("."));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    parMm = text.toDouble(&ok);
    return ok && std::isfinite(parMm);
}

// Callers go on as if the value were good, so RebutjaValor has to leave by an exception; returning
// from here would be undefined behaviour. The page's own language file goes before the dialog's.
[[noreturn]] void RefusaMida(const TPlanaDisseny& parPlana, TValorsPropSeccio& parDialeg, const QByteArray& parControl)
{
    const TFitxerDLL* fitxer = parPlana.FitxerIdioma() ? parPlana.FitxerIdioma() : parDialeg.FitxerIdioma;
    parDialeg.RebutjaValor(DonaTitolORecurs(fitxer, 40533), parControl);
}

// A question answered 2 (cancel): nothing more is applied and nothing is said.
void PreguntaSeccio(const TPlanaDisseny& parPlana, TValorsPropSeccio& parDialeg, int parText)
{
    // With no question handler the change goes ahead as if it had been accepted.
    if (!parDialeg.Pregunta)
        return;
    const TFitxerDLL* fitxer = parPlana.FitxerIdioma() ? parPlana.FitxerIdioma() : parDialeg.FitxerIdioma;
    if (parDialeg.Pregunta(DonaTitolORecurs(fitxer, 40002), DonaTitolORecurs(fitxer, parText), 12) == 2) {
        parDialeg.ErrorLectura = true;
        // The empty message is what keeps the cancel silent; the exception still unwinds the
        // caller before it sets the new bounds.
        throw EM72Error(QString());
    }
}

// The lowest right and bottom the page's visible items reach, in pixels of the page.
QPoint ExtensioItemsPlana(const TPlanaDisseny& parPlana)
{
    // Starts at the page's origin, so a page without visible items gives (0, 0) and no size is too
    // small for it.
    QPoint extensio(0, 0);
    for (const TComponentInforme* c : parPlana.Controls()) {
        const auto* item = dynamic_cast<const TItemInforme*>(c);
        if (!item || !item->Visible)
            continue;
        extensio.setX(std::max(extensio.x(), item->Left() + item->Width()));
        extensio.setY(std::max(extensio.y(), item->Top() + item->Height()));
    }
    return extensio;
}

// Makes the report as high as the designer allows while the section changes, and fits it to its
// last page afterwards, also on an error.
class TAlcadaDissenyTemporal {
public:
    explicit TAlcadaDissenyTemporal(TInforme* parInforme) : fInforme(parInforme)
    {
        if (fInforme)
            fInforme->AlcadaDisseny();
    }
    // Runs while an exception unwinds as well, so a refused size or a cancelled question also ends
    // with the report's height fitted.
    ~TAlcadaDissenyTemporal()
    {
        if (fInforme)
            fInforme->AjustaAlcada();
    }
    // A copy would fit the height a second time, and too early.
    TAlcadaDissenyTemporal(const TAlcadaDissenyTemporal&) = delete;
    TAlcadaDissenyTemporal& operator=(const TAlcadaDissenyTemporal&) = delete;

private:
    TInforme* fInforme;
};

}  // namespace

void TPlanaDisseny::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    // Values of any other dialog type are ignored.
    if (auto* seccio = dynamic_cast<TValorsPropSeccio*>(parDialeg))
        OmplePropietatsSeccio(*seccio, false);
}

void TPlanaDisseny::OmplePropietatsSeccio(TValorsPropSeccio& parDialeg, bool parNova)
{
    TInforme* informe = Informe();
    TValorsPropSeccio& d = parDialeg;
    d.Plana = this;
    d.Grup = false;
    const TFitxerDLL* fitxer = FitxerIdioma() ? FitxerIdioma() : d.FitxerIdioma;
    if (informe) {
        d.Informe = informe;
        const int tag = Tag;
        if (tag == informe->CapInforme)
            d.Titol = DonaTitolORecurs(fitxer, 44002);
        else if (tag == informe->CapPlana)
            d.Titol = DonaTitolORecurs(fitxer, 44003);
        else if (tag == informe->Detall)
            d.Titol = DonaTitolORecurs(fitxer, 44005);
        else if (tag == informe->PeuPlana)
            d.Titol = DonaTitolORecurs(fitxer, 44008);
        else if (tag == informe->PeuInforme)
            d.Titol = DonaTitolORecurs(fitxer, 44007);
        else {
            // A page that is none of the fixed bands is a group: a tag above the detail's gets one
            // title, a tag below it the other, each followed by the page's caption.
            d.Grup = true;
            d.Titol = DonaTitolORecurs(fitxer, tag > informe->Detall ? 44006 : 44004) + Caption;
        }
    }

    // Heights in twips are negative, as y grows upward, while the dialog shows them positive.
    qint32 alcadaTwips = -THeight();
    qint32 ampleTwips = TWidth();
    if (parNova) {
        // A new section is offered 50 pixels of height and the detail band's width; without a
        // valid detail index it keeps its own width.
        alcadaTwips = -m61::PixelsATwips(QPoint(0, 50)).y();
        const TPlanaDisseny* detall = informe && informe->Detall >= 0 && informe->Detall < informe->count()
                                          ? informe->Plana(informe->Detall)
                                          : nullptr;
        ampleTwips = detall ? detall->TWidth() : TWidth();
    }
    d.EAltura.Text = m61::TwipsATextMmDecimals(alcadaTwips, d.EAltura.Decimals);
    d.EAnchura.Text = m61::TwipsATextMmDecimals(ampleTwips, d.EAnchura.Decimals);
    if (EsPlanaGrisDesDe(*this, informe) && PosicioGrisDesDe >= 0)
        d.EAltura.Text = MmArrodonits(double(PosicioGrisDesDe) * -254.0 / 14400.0, d.EAltura.Decimals);

    d.CheckIniNumPlana.Checked = IniNumPlana;
    d.CheckSalt.Checked = SaltPlana;
    if (informe)
        d.Avaluador = &informe->AvaluadorPropi();
    // Cleared first because several lines are appended, each with a space before it: "a" and "b"
    // show as " a b".
    d.ECondicion.Text.clear();
    if (Condicion.size() == 1) {
        d.ECondicion.Text = Condicion.first();
    } else {
        for (const QString& linia : Condicion)
            d.ECondicion.Text += QLatin1Char(' ') + linia;
    }
    d.EditFondo.Text = Fondo;

    if (informe) {
        const int tag = Tag;
        // The rules from here on hide the two check boxes but do not show them again, so they
        // expect freshly created dialog values, as EditaSeccio supplies.
        if (informe->CapiPeuPlana() && (tag == informe->CapPlana || tag == informe->PeuPlana))
            d.CheckSalt.Visible = d.CheckIniNumPlana.Visible = false;
        if ((informe->TeCapPlanaGeneral() && tag == informe->CapPlanaGeneral) ||
            (informe->TeCapInformeGeneral() && tag == informe->CapInformeGeneral)) {
            d.CheckSalt.Visible = d.CheckIniNumPlana.Visible = false;
            d.InfComplVisible = !MarcaEditorCapcaleres;
            d.Fitxer = Fitxer;
            d.BaseDades = BaseDades;
            d.Taula = Taula;
            d.Camp = Camp;
            d.AliasExterna = AliasExterna;
        }
        if (tag == informe->Detall)
            d.CheckIniNumPlana.Visible = false;
        if (informe->CapiPeuInforme()) {
            if (tag == informe->CapInforme)
                d.CheckIniNumPlana.Visible = false;
            if (tag == informe->PeuInforme)
                d.CheckSalt.Visible = d.CheckIniNumPlana.Visible = false;
        }
        d.ECondicion.Enabled = informe->RegHoritzontals < 2;
    }
}

void TPlanaDisseny::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    auto* seccio = dynamic_cast<TValorsPropSeccio*>(parDialeg);
    // Another dialog type or a cancel leaves the page untouched.
    if (!seccio || seccio->ModalResult == mrCancel)
        return;
    TValorsPropSeccio& d = *seccio;
    TInforme* informe = Informe();
    {
        // Lives until the end of this block: the report keeps its design height while the sizes
        // are checked and the pages rearranged, and is fitted afterwards.
        TAlcadaDissenyTemporal alcadaTemporal(informe);
        qint32 h = THeight();
        qint32 w = TWidth();
        bool canvi = false;
        // Compares texts, not sizes: an unedited field is not converted back, so the rounding of
        // the shown millimetres cannot shift the height. A new section's proposed height differs
        // from the page's own text and so counts as a change.
        if (d.EAltura.Enabled && d.EAltura.Text != m61::TwipsATextMmDecimals(-THeight(), d.EAltura.Decimals)) {
            double mm = 0;
            if (!LlegeixMm(d.EAltura.Text, mm))
                RefusaMida(*this, d, "EAltura");
            try {
                h = -m61::MmATwips(mm);
            } catch (const EM72Error&) {
                // A size that MmATwips rejects is reported like any other bad value, against the
                // same edit.
                RefusaMida(*this, d, "EAltura");
            }
            // Accepts 0 to 32500 twips, about 573 mm. The height is negated, so a negative entry
            // arrives here as h > 0.
            if (h > 0 || h < -32500)
                RefusaMida(*this, d, "EAltura");
            if (EsPlanaGrisDesDe(*this, informe)) {
                // The row counts quarters of a millimetre and the position is in negative twips:
                // 50 mm gives row 200 and (-720000 - 127) / 254 = -2835. The 127 rounds to the
                // nearest twip, as integer division cuts towards zero. The range check above keeps
                // the product within 32 bits.
                FilaGrisDesDe = qint32(std::lround(mm * 4));
                PosicioGrisDesDe = (-qint32(std::lround(mm * 14400)) - 127) / 254;
            }
            canvi = true;
        }
        // Unlike the height, the width must also be visible to be read.
        if (d.EAnchura.Enabled && d.EAnchura.Visible &&
            d.EAnchura.Text != m61::TwipsATextMmDecimals(TWidth(), d.EAnchura.Decimals)) {
            double mm = 0;
            if (!LlegeixMm(d.EAnchura.Text, mm))
                RefusaMida(*this, d, "EAnchura");
            try {
                w = m61::MmATwips(mm);
            } catch (const EM72Error&) {
                RefusaMida(*this, d, "EAnchura");
            }
            if (w < 0 || w > 32500)
                RefusaMida(*this, d, "EAnchura");
            canvi = true;
        }
        if (informe) {
            const QPoint midaInforme = m61::PixelsATwips(QPoint(informe->Width(), informe->Height()));
            // Asked even if no size changed. Downwards is negative: a top of -1000 and a height of
            // -3000 end at -4000, which passes the bottom of a report of -3500.
            if (w + TLeft() > midaInforme.x() || h + TTop() < midaInforme.y())
                PreguntaSeccio(*this, d, 40534);
        }
        if (canvi) {
            const QPoint extensio = m61::PixelsATwips(ExtensioItemsPlana(*this));
            // Asks before cutting off visible items: if they reach down to -2000, a height of
            // -1500 is greater and so too short.
            if (w < extensio.x() || h > extensio.y())
                PreguntaSeccio(*this, d, 40535);
            // The bounds change after both questions, so a cancel in either leaves them as they
            // were.
            SetTBounds(TLeft(), TTop(), w, h);
        }
        // Done inside the block, so that the pages have their final places when the destructor
        // fits the report to the last one.
        if (informe)
            informe->RecolocaPlanes();
    }
    SaltPlana = d.CheckSalt.Checked;
    IniNumPlana = d.CheckIniNumPlana.Checked;
    Fitxer = d.Fitxer;
    BaseDades = d.BaseDades;
    Taula = d.Taula;
    AliasExterna = d.AliasExterna;
    Camp = d.Camp;
    // The condition comes back as a single entry, even if it was shown from several lines; blank
    // text leaves the list empty.
    Condicion.clear();
    if (!d.ECondicion.Text.trimmed().isEmpty())
        Condicion.append(d.ECondicion.Text);
    SetFondo(d.EditFondo.Text);
}

namespace {

int EditaSeccio(TPlanaDisseny& parPlana, bool parNova)
{
    TValorsPropSeccio valors;
    valors.FitxerIdioma = parPlana.FitxerIdioma();
    parPlana.OmplePropietatsSeccio(valors, parNova);
    // The page may be destroyed while the dialog is open; the guarded pointer is then null and
    // closing does nothing.
    QPointer<TPlanaDisseny> plana(&parPlana);
    valors.OnClose = [plana](TValorsPareDia& parDialeg, TAccioTanca& parAccio) {
        if (plana)
            TancaDialegPropietats(*plana, parDialeg, parAccio);
    };
    // valors is local, so the handler must have finished with the dialog when it returns. 0 stands
    // for no handler.
    return OnMostraDialegPropietats ? OnMostraDialegPropietats(valors) : 0;
}

}  // namespace

void TPlanaDisseny::EditaPropietats(QObject*)
{
    EditaSeccio(*this, false);
}

bool TPlanaDisseny::EditaPropietatsSeccio(QObject*)
{
    // Filled as a new section. Both a cancel and the 0 of a missing handler give false, so the
    // caller learns whether the section was accepted.
    const int resultat = EditaSeccio(*this, true);
    return resultat != 0 && resultat != mrCancel;
}
