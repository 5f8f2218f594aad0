// TFormula, split: the formula's half of its property dialog (TFPropFormula) and the format
// routines the dialog composes and measures formats with.

#include "Formula.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "Informe.h"
#include "ItemDialogRules.h"
#include "OldUtilities.h"

#include "M72.Defs.Errors.h"

// Builds the string piece by piece in the order sign, width, decimals, letter. Kind 2 with
// thousands, width 12 and 2 decimals, right-aligned, gives "%12.2n"; kind 3 without thousands,
// width 12 and decimals 254 gives "%12.im"; kind 4 with width 8 gives "%-8.8x".
QString CreaCadenaFormat(const TFormatAnalitzat& parFormat, TNouAlignment parAlineacio)
{
    const quint8 tipus = parFormat.Tipus;
    if (tipus == 6 || tipus == 8)
        return {};
    QString r = QStringLiteral("%");
    const bool esquerra = parAlineacio == TNouAlignment::taLeftJustify || parAlineacio == TNouAlignment::taJustify;
    if (tipus == 4 || tipus == 5 || (esquerra && (tipus <= 3 || tipus == 7)))
        r += u'-';
    // 255 is the mark for no width, so it must not be written as a number.
    if (parFormat.Amplada != 255)
        r += QString::number(parFormat.Amplada);
    if (tipus == 4 || tipus == 5) {
        if (parFormat.Amplada != 255)
            r += u'.' + QString::number(parFormat.Amplada);
    } else if (parFormat.Decimals == 254) {
        r += QStringLiteral(".i");
    } else if (parFormat.Decimals == 253) {
        // Zero decimals are written out for numbers and money because ".0" and no decimals differ:
        // MascaraFormat gives euro money two decimals when none are stated, but none for an
        // explicit 0. The other kinds drop the zero.
        r += QStringLiteral(".q");
    } else if (parFormat.Decimals != 255 && (parFormat.Decimals != 0 || tipus == 2 || tipus == 3)) {
        r += u'.' + QString::number(parFormat.Decimals);
    }
    switch (tipus) {
    case 0: r += u's'; break;
    case 1: r += u'd'; break;
    case 2: r += parFormat.Milers ? u'n' : u'f'; break;
    case 3: r += parFormat.Milers ? u'M' : u'm'; break;
    case 4: r += u'x'; break;
    case 5: r += u'h'; break;
    case 7: r += u'e'; break;
    default: break;
    }
    return r;
}

// Estimates the width from the average width of a letter or digit in the font, not from a real
// value. If ten digits measure 70 pixels and each separator 4, width 12 with 2 decimals and
// thousands gives 11 * 70 / 10 = 77, plus 4 * 10 / 3 = 13, plus 4 for the comma: 94 pixels.
qint32 AmpladaFormat(const QString& parFormat, bool parMilers, const TFontInforme& parFont)
{
    const TFormatAnalitzat f = AnalitzaFormat(parFormat);
    const QChar lletra = parFormat.isEmpty() ? QChar() : parFormat.back();
    // Times and dates have fixed widths in twips, about 8 and 14 mm, and are answered before the
    // width test because they need no width in the format.
    if (f.Tipus == 5)
        return 454;
    if (f.Tipus == 4)
        return 794;
    if (f.Amplada == 255)
        return 0;
    const int amplada = f.Amplada;
    int pixels = 0;
    if (f.Tipus == 0) {
        pixels = amplada * AmpladaTextPantalla(parFont, QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")) / 27;
    } else if (f.Tipus == 2 || f.Tipus == 3 || lletra == u'd') {
        // The values 253 to 255 are marks, not counts, and would distort the sums below, so they
        // count as no decimals.
        const int decimals = f.Decimals >= 253 ? 0 : f.Decimals;
        pixels = (amplada - (decimals > 0 ? 1 : 0)) * AmpladaTextPantalla(parFont, QStringLiteral("0123456789")) / 10;
        if (parMilers)
            pixels += AmpladaTextPantalla(parFont, QStringLiteral(".")) * (amplada - decimals) / 3;
        if (decimals > 0)
            pixels += AmpladaTextPantalla(parFont, QStringLiteral(","));
    } else {
        return 0;
    }
    return PixelsATwipsMm(pixels);
}

// Multi-line wins over whatever the format says. The money entries depend on the order of
// TTipusMonedaAMostar: the program's currency is 2 + 0, pesetas 2 + 1, euros 2 + 2.
int TipusDialegFormat(const TFormatAnalitzat& parFormat, bool parMultilinea, TTipusMonedaAMostar parMoneda)
{
    if (parMultilinea)
        return 7;
    switch (parFormat.Tipus) {
    case 2:
    case 7: return 1;
    case 3: return 2 + static_cast<int>(parMoneda);
    case 4: return 5;
    case 5: return 6;
    default: return 0;
    }
}

// The three money entries give the same kind 3, because the currency is kept apart in
// TipusMonedaAMostrar. Several lines (7) falls to the default and is formatted as text.
quint8 TipusFormatDialeg(int parTipusDialeg)
{
    switch (parTipusDialeg) {
    case 1: return 2;
    case 2:
    case 3:
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    default: return 0;
    }
}

namespace {

// A length or decimals list: entry 1 none; a typed number; entries 2 and 3 of the decimals
// ".i" and ".q"; the empty entry none too.
quint8 ValorLlistaFormula(const TLlistaDialeg& parLlista, bool parDecimals)
{
    const int index = parLlista.ItemIndex;
    // The index counts only while the text still equals that entry; once the user has typed
    // something else, the text is read as a number instead.
    if (index >= 0 && index < parLlista.Items.size() && parLlista.Items.at(index) == parLlista.Text) {
        if (parDecimals && index == 2)
            return 254;
        if (parDecimals && index == 3)
            return 253;
        if (index <= 1)
            return 255;
    }
    bool ok = false;
    const int valor = parLlista.Text.trimmed().toInt(&ok);
    // Text that is no number, or a negative one, counts as no value.
    if (!ok || valor < 0)
        return 255;
    // The cap keeps a typed number clear of the marks: decimals stop at 252 because 253 to 255 are
    // taken, lengths at 254 because 255 means none. Typing 300 as decimals gives 252.
    return quint8(qMin(valor, parDecimals ? 252 : 254));
}

// Counterpart of ValorLlistaFormula. An empty format selects the blank entry 0 and a format
// without this value entry 1; both are read back as 255.
void PosaValorLlistaFormula(TLlistaDialeg& parLlista, quint8 parValor, bool parFormatBuit)
{
    if (parFormatBuit) {
        parLlista.ItemIndex = 0;
        parLlista.Text.clear();
    } else if (parValor == 255) {
        parLlista.ItemIndex = 1;
    } else if (parValor == 254 || parValor == 253) {
        parLlista.ItemIndex = parValor == 254 ? 2 : 3;
    } else {
        // A plain number belongs to no entry, so the index is -1 and the return keeps the last
        // line from replacing the text.
        parLlista.ItemIndex = -1;
        parLlista.Text = QString::number(parValor);
        return;
    }
    // Text and index must agree, or ValorLlistaFormula would ignore the index and parse the text.
    parLlista.Text = parLlista.Items.value(parLlista.ItemIndex);
}

// A numeric value of the formula (evaluated for the purpose) may accumulate.
bool FormulaAcumulable(TFormula& parFormula)
{
    TAvaluadorBasic* avaluador = parFormula.Avaluador();
    // Without an evaluator the expression cannot be tried, so accumulation stays allowed; an
    // expression that fails to evaluate is refused.
    if (!avaluador)
        return true;
    try {
        return avaluador->AvaluaFormula(parFormula.Text).EsNumeric();
    } catch (const EM72Error&) {
        return false;
    }
}

}  // namespace

void TFormula::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    TItemInforme::OmplePropietatsPosicio(parDialeg);
    if (!parDialeg)
        return;
    OmplePaginaText(*this, *parDialeg);
    auto* d = dynamic_cast<TValorsPropFormula*>(parDialeg);
    // The general text page is filled for any dialog; what follows needs the formula's own dialog,
    // and is skipped when its additional data is marked as used.
    if (!d || d->DadesAddicionalsUsades)
        return;
    const TFitxerDLL* fitxer = FitxerIdioma();
    d->MemoText = Text;
    d->EditExportTitol.Text = TitolExportacio;
    d->CoordExp.Text = QString::number(CoordenadaExport);
    d->EditIden.Text = Identificador();
    d->CheckRepetits.Checked = ImpREpetits;
    d->CheckPregUsu.Checked = TipusPreguntaUsuari == tTipusPreguntaUsuari::ttpu_Registre;
    d->CheckNuls.Checked = ImpNuls;
    d->EditIden.Enabled = !d->CheckPregUsu.Checked;
    d->EHintPreviewExp.Text = HintAPreviewExpressio;

    // The first three entries follow the order of TTipusAcum and the groups come after them, so
    // the second group is entry 4. LlegeixPropietatsPosicio relies on this layout.
    d->ComboTipus.Items = {TextInforme(fitxer, 40149), TextInforme(fitxer, 40150), TextInforme(fitxer, 40151)};
    TInforme* informe = d->Informe;
    const QStringList grups = informe ? informe->LlistaGrups() : QStringList();
    for (const QString& grup : grups)
        d->ComboTipus.Items << TextInforme(fitxer, 40152) + u' ' + grup;
    switch (TipusAcum) {
    case TTipusAcum::Acumno: d->ComboTipus.ItemIndex = 0; break;
    case TTipusAcum::AcumInforme: d->ComboTipus.ItemIndex = 1; break;
    case TTipusAcum::AcumPlana: d->ComboTipus.ItemIndex = 2; break;
    // A group the report no longer has is shown as no accumulation.
    case TTipusAcum::AcumGrup: d->ComboTipus.ItemIndex = grups.contains(Grupo) ? 3 + grups.indexOf(Grupo) : 0; break;
    }
    if (NivellDisseny == 0 && !FormulaAcumulable(*this))
        d->ComboTipus.Enabled = false;
    d->MemoInicial.Text = VInicial.join(QString());

    const TFormatAnalitzat f = AnalitzaFormat(Formato());
    d->ComboExpressio.ItemIndex = TipusDialegFormat(f, Multilinea(), TipusMonedaAMostrar);
    d->CheckMilers.Checked = f.Milers;
    d->BoxLongitud.Items = {QString(), TextInforme(fitxer, 40140)};
    d->BoxDecimals.Items = {QString(), TextInforme(fitxer, 40140), TextInforme(fitxer, 40141), TextInforme(fitxer, 40142)};
    const bool buit = Formato().isEmpty();
    PosaValorLlistaFormula(d->BoxLongitud, f.Amplada, buit);
    PosaValorLlistaFormula(d->BoxDecimals, f.Decimals, buit);
    d->Manual = Manual;
    d->TipusMoneda = static_cast<int>(TipusMonedaAMostrar);
    if (NivellDisseny == 0 && Avaluador() && Avaluador()->LlistaAliases())
        d->LlistaExpressions = LlistaCampsAlias(*Avaluador()->LlistaAliases());
}

// The text page is read whatever the result, while the formula's own values are taken only on mrOk
// or mrRetry.
void TFormula::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    if (!parDialeg)
        return;
    LlegeixPaginaText(*this, *parDialeg);
    auto* d = dynamic_cast<TValorsPropFormula*>(parDialeg);
    const int resultat = parDialeg->ModalResult;
    if (!d || (resultat != mrOk && resultat != mrRetry))
        return;
    TitolExportacio = d->EditExportTitol.Text;
    CoordenadaExport = d->EditorCapcaleres ? 0 : m61::TexteAEnter(d->CoordExp.Text);
    Text = d->MemoText;

    // No selection (-1) counts as the first entry, text.
    const int tipus = qMax(0, d->ComboExpressio.ItemIndex);
    TFormatAnalitzat f;
    f.Tipus = TipusFormatDialeg(tipus);
    f.Milers = d->CheckMilers.Checked;
    f.Amplada = ValorLlistaFormula(d->BoxLongitud, false);
    f.Decimals = ValorLlistaFormula(d->BoxDecimals, true);
    // Texts, dates and times take no decimals.
    if (f.Tipus == 0 || f.Tipus == 4 || f.Tipus == 5)
        f.Decimals = 255;
    // Alineacio decides the "-" in the format, so this comes after LlegeixPaginaText has had its
    // turn at the item.
    const QString format = CreaCadenaFormat(f, Alineacio);
    // A nonzero export coordinate takes the size of the new width and keeps its sign: -5 with
    // width 12 becomes -12. Zero stays zero.
    if (CoordenadaExport != 0 && f.Amplada != 255)
        CoordenadaExport = CoordenadaExport < 0 ? -f.Amplada : f.Amplada;
    SetMultilinea(tipus == 7);
    // Other kinds leave the currency as it was.
    if (tipus >= 2 && tipus <= 4)
        TipusMonedaAMostrar = static_cast<TTipusMonedaAMostar>(tipus - 2);
    const int acumulacio = qMax(0, d->ComboTipus.ItemIndex);
    Grupo.clear();
    if (acumulacio >= 3) {
        TipusAcum = TTipusAcum::AcumGrup;
        const QStringList grups = d->Informe ? d->Informe->LlistaGrups() : QStringList();
        // An index past the group list yields an empty group name instead of failing.
        Grupo = grups.value(acumulacio - 3);
    } else {
        TipusAcum = static_cast<TTipusAcum>(acumulacio);
    }
    VInicial.clear();
    if (!d->MemoInicial.Text.isEmpty())
        VInicial << d->MemoInicial.Text;
    Manual = d->Manual;
    ImpNuls = d->CheckNuls.Checked;
    ImpREpetits = d->CheckRepetits.Checked;
    TipusPreguntaUsuari = d->CheckPregUsu.Checked ? tTipusPreguntaUsuari::ttpu_Registre : tTipusPreguntaUsuari::ttpu_Cap;
    HintAPreviewExpressio = d->EHintPreviewExp.Text;
    // Compared before SetFormato overwrites the old format.
    const bool canviFormat = format != Formato();
    SetFormato(format);
    // The item is resized only when the format changed or the dialog ended in mrRetry, so a plain
    // OK keeps a size set by hand. A format without a width gives 0 and changes nothing.
    if (canviFormat || resultat == mrRetry) {
        if (const qint32 amplada = AmpladaFormat(format, f.Milers, Font); amplada > 0) {
            const TAnglesRotacionEtiqueta r = RotacionEtiqueta();
            if (r == TAnglesRotacionEtiqueta::re90 || r == TAnglesRotacionEtiqueta::re270)
                SetTHeight(-amplada);
            else
                SetTWidth(amplada);
        }
    }
    const QString identificador = d->EditIden.Text.trimmed();
    // An unchanged name is not set again, which would publish the variable anew. If the new name
    // is rejected, the formula is left without one.
    if (identificador != Identificador()) {
        try {
            SetIdentificador(identificador);
        } catch (const EM72Error&) {
            SetIdentificador(QString());
        }
    }
}

// The panel choices go into valors before EditaDialegItem receives it, and the base class's
// EditaPropietats runs afterwards whatever the outcome.
void TFormula::EditaPropietats(QObject* parSender)
{
    TValorsPropFormula valors;
    if (EsDialegTPV(*this)) {
        valors.FontsVisibles = false;
        valors.TPVPanelVisible = true;
        valors.ECondicion.Visible = true;
    }
    EditaDialegItem(*this, valors);
    TNouCustomEdit::EditaPropietats(parSender);
}
