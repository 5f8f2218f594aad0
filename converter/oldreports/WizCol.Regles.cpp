/*
 * Columns are found again by geometry alone: a formula in the column page and its heading and line
 * in the page header hold no link to each other, so insertion and removal match them by position
 * within tolerances in twips. Insertion goes from the field's type code to a format string, from
 * that to a width, and places the items only once the column is known to fit. Removal depends on
 * the placement rules of insertion, so a change to one must be carried to the other.
 */
#include "WizCol.Regles.h"

#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "NouShape.h"
#include "ReportDesignerRules.h"

namespace {

TPlanaDisseny* PlanaWizard(const TInforme& parInforme, int parIndex)
{
    // An index out of range gives null, which the callers read as a report without that page.
    return parIndex >= 0 && parIndex < parInforme.count() ? parInforme.Plana(parIndex) : nullptr;
}

// Accepts a null page and gives an empty list. The list is separate from Controls(), so a caller
// may delete an item while looping over it.
template <class T>
QList<T*> ItemsPlanaWizard(const TPlanaDisseny* parPlana)
{
    QList<T*> items;
    if (parPlana)
        for (TComponentInforme* c : parPlana->Controls())
            if (auto* item = dynamic_cast<T*>(c))
                items.append(item);
    return items;
}

// The formulas that lie in the column page.
QList<TFormula*> FormulesColumnes(const TInforme& parInforme)
{
    QList<TFormula*> formules;
    for (TFormula* f : ItemsPlanaWizard<TFormula>(PlanaWizard(parInforme, DonaPlanaColumnes(parInforme))))
        if (EsControlDinsPlana(*f))
            formules.append(f);
    return formules;
}

// A horizontal line whose top lies near the bottom of the page header.
bool LiniaPropBaix(const TNouShape& parLinia, const TPlanaDisseny& parPlana)
{
    // Vertical positions are compared negated, as they grow more negative downwards. With a page
    // THeight of -1000, a line passes from a TTop of -800 down: 800 + 200 >= 1000.
    return parLinia.Shape() == TMyShapeType::mstHorzLine && -parLinia.TTop() + 200 >= -parPlana.THeight();
}

// A label whose bottom lies near the bottom of the page header.
bool EtiquetaPropBaix(const TETiqueta& parEtiqueta, const TPlanaDisseny& parPlana)
{
    // The label's height is allowed for as well, since TTop is its upper edge: in a page of -1000,
    // a label 300 high passes from a TTop of -500 down.
    return -parEtiqueta.TTop() >= -parPlana.THeight() - qAbs(parEtiqueta.THeight()) - 200;
}

// A heading or line of the deleted formula's column (parLeft, parWidth, its alignment).
bool CoincideixAmbFormula(const TItemInforme& parItem, TNouAlignment parAlineacio, qint32 parLeft, qint32 parWidth)
{
    // The edge compared is the one that heading and values share. A right-aligned formula at 1300,
    // 600 wide, matches a heading at 1000, 900 wide, as both end at 1900.
    switch (parAlineacio) {
    case TNouAlignment::taLeftJustify:
    case TNouAlignment::taCenter:
        return qAbs(parItem.TLeft() - parLeft) <= 100;
    case TNouAlignment::taRightJustify:
        return qAbs(parItem.TLeft() + parItem.TWidth() - parLeft - parWidth) <= 100;
    case TNouAlignment::taJustify:
        return true;
    }
    return false;
}

TFormatAnalitzat FormatWizard(const TCampWizard& parCamp)
{
    TFormatAnalitzat format;
    format.Tipus = quint8(TipusFormatWizard(parCamp.TipusCodi));
    const bool numero = format.Tipus == 2 || format.Tipus == 3;
    format.Esquerra = !numero;
    format.Milers = numero;
    // Clamped before the cast, because quint8 would wrap: a length of 300 gives 254 here, not 44.
    format.Amplada = quint8(qBound(0, parCamp.Longitud, 254));
    format.Decimals = numero ? quint8(qBound(0, parCamp.Decimals, 252)) : quint8(255);
    return format;
}

}  // namespace

// Each gap is one character at the item's pitch, from 1440 twips to the inch: 1440 / 20 = 72, 1440
// / 17 is about 85, 1440 / 10 = 144. An unknown item gets the default font.
TFontWizard FontGeneralWizard(int parItem, const TFontInforme& parPropia)
{
    switch (parItem) {
    case 1: return {QStringLiteral("AbadiMT"), 10, TPasFont::cpi17, 85};
    case 2: return {QStringLiteral("Arial Narrow"), 7, TPasFont::cpi20, 72};
    case 3: return {parPropia.Name, parPropia.Size(), TPasFont::cpi10, 144};
    default: return {QStringLiteral("Arial"), 9, TPasFont::cpi10, 144};
    }
}

int ItemFontInicialWizard(const TInforme& parInforme, TFontInforme& parPropia)
{
    const TFormula* primera = nullptr;
    for (const TFormula* f : FormulesColumnes(parInforme))
        if (f->TLeft() >= 0 && (!primera || f->TLeft() < primera->TLeft()))
            primera = f;
    if (!primera)
        return 0;
    // The inverse of the items in FontGeneralWizard. parPropia is written only for item 3 and
    // otherwise keeps the caller's font.
    switch (primera->Pas) {
    case TPasFont::cpi20: return 2;
    case TPasFont::cpi17: return 1;
    case TPasFont::cpi10: return 0;
    default:
        parPropia = primera->Font;
        return 3;
    }
}

int TipusFormatWizard(int parTipusCodi)
{
    if ((parTipusCodi >= 1 && parTipusCodi <= 8) || parTipusCodi == 13)
        return 2;
    if (parTipusCodi >= 9 && parTipusCodi <= 12)
        return 3;
    if (parTipusCodi == 14)
        return 4;
    if (parTipusCodi == 15)
        return 5;
    return 0;
}

QStringList CapcaleresWizard(const TCampWizard& parCamp)
{
    // A text of blanks counts as missing. Both languages end at the same field name, so the list
    // has two entries whatever the field lacks.
    const auto capcalera = [&parCamp](const QString& parHint, const QString& parDescripcio) {
        if (!parHint.trimmed().isEmpty())
            return parHint.trimmed();
        if (!parDescripcio.trimmed().isEmpty())
            return parDescripcio.trimmed();
        return parCamp.Nom;
    };
    return {capcalera(parCamp.Hint, parCamp.Descripcio), capcalera(parCamp.Hint2, parCamp.Descripcio2)};
}

// Rounds up to whole millimetres at 96 pixels per inch, then to the nearest twip: 96 pixels are
// 25.4 mm, taken as 26, which gives 1474 twips rather than 1440.
qint32 PixelsCapcaleraATwips(int parPixels)
{
    return ((parPixels * 254 + 959) / 960 * 14400 + 127) / 254;
}

bool HiHaColumnaWizard(const TInforme& parInforme) { return !FormulesColumnes(parInforme).isEmpty(); }

bool InsereixColumnaWizard(TInforme& parInforme, const TCampWizard& parCamp, const TFontWizard& parFont,
                           const TMesuresWizard& parMesures)
{
    TPlanaDisseny* columnes = PlanaWizard(parInforme, DonaPlanaColumnes(parInforme));
    TPlanaDisseny* capcalera = PlanaWizard(parInforme, DonaPlanaCapPlana(parInforme));
    if (!columnes)
        return false;

    // The page's own THeight stands for "no heading found yet" and is tested again when the new
    // heading is placed.
    qint32 topCapcalera = capcalera ? capcalera->THeight() : 0;
    if (capcalera) {
        const TETiqueta* darrera = nullptr;
        for (const TETiqueta* e : ItemsPlanaWizard<TETiqueta>(capcalera))
            if (EtiquetaPropBaix(*e, *capcalera) && (!darrera || e->TLeft() > darrera->TLeft()))
                darrera = e;
        if (darrera)
            topCapcalera = darrera->TTop();
    }

    // The new column starts one gap after the furthest right edge. A heading wider than its
    // left-aligned values shows only in its line, so that line's end counts too; right-aligned
    // values already end where their line does.
    qint32 x = 0;
    for (const TFormula* f : FormulesColumnes(parInforme)) {
        x = qMax(x, f->TLeft() + f->TWidth() + parFont.Separacio);
        if (capcalera)
            for (const TNouShape* linia : ItemsPlanaWizard<TNouShape>(capcalera))
                if (LiniaPropBaix(*linia, *capcalera) && qAbs(linia->TLeft() - f->TLeft()) <= 10) {
                    x = qMax(x, linia->TLeft() + linia->TWidth() + parFont.Separacio);
                    break;
                }
    }

    const TFormatAnalitzat analitzat = FormatWizard(parCamp);
    const QString format = CreaCadenaFormat(analitzat, analitzat.Esquerra ? TNouAlignment::taLeftJustify
                                                                          : TNouAlignment::taRightJustify);
    TFontInforme font = TFontInforme::Amb(parFont.Nom, parFont.Mida);
    qint32 av = 1000;
    if (parCamp.TipusCodi != 16)
        av = parMesures.AmpladaValor ? parMesures.AmpladaValor(format, parFont.Nom, parFont.Mida)
                                     : AmpladaFormat(format, analitzat.Milers, font);
    const QStringList titols = CapcaleresWizard(parCamp);
    // The column is as wide as its widest part, with the headings of both languages measured,
    // whichever one is shown.
    qint32 w = av;
    for (const QString& titol : titols)
        if (parMesures.AmpladaCapcalera)
            w = qMax(w, parMesures.AmpladaCapcalera(titol, parFont.Nom, parFont.Mida));
    // Tested before any item is created, so that a refusal leaves the report unchanged.
    if (columnes->TWidth() < x + w)
        return false;

    auto* formula = dynamic_cast<TFormula*>(CreaItemPlana(*columnes, "TFormula", QRect(0, 0, 100, 1)));
    formula->Text = parCamp.Nom;
    formula->Font = font;
    formula->Pas = parFont.Pas;
    formula->SetRotacionEtiqueta(TAnglesRotacionEtiqueta::re0);
    formula->TitolExportacio.clear();
    formula->SetFormato(format);
    const bool dreta = !analitzat.Esquerra;
    formula->Alineacio = dreta ? TNouAlignment::taRightJustify : TNouAlignment::taLeftJustify;
    // Right-aligned values are pushed to the end of the column: with x 1000, w 900 and av 600 the
    // formula starts at 1300 and ends at 1900, like its heading.
    formula->SetTBounds(dreta ? x + w - av : x, formula->TTop(), av, formula->THeight());
    formula->CoordenadaExport = parCamp.Longitud;

    if (capcalera) {
        auto* etiqueta = dynamic_cast<TETiqueta*>(CreaItemPlana(*capcalera, "TETiqueta", QRect(0, 0, 100, 1)));
        etiqueta->Cadenes = titols;
        const int idioma = parInforme.idioma();
        // A language index beyond the two headings falls back to the first.
        etiqueta->Text = etiqueta->Cadenes.size() > idioma ? etiqueta->Cadenes.at(idioma) : etiqueta->Cadenes.first();
        etiqueta->Font = font;
        etiqueta->Font.Bold = true;
        etiqueta->Alineacio = formula->Alineacio;
        const qint32 alt = etiqueta->THeight();
        // The first heading leaves 165 twips below it for the line; later ones take the top of the
        // rightmost heading, so that all stand in one row.
        const qint32 top = topCapcalera == capcalera->THeight() ? capcalera->THeight() - alt + 165 : topCapcalera;
        etiqueta->SetTBounds(x, top, w, alt);
        const qint32 baix = etiqueta->TTop() + etiqueta->THeight();
        // The line is made only when the heading ends above the bottom of the page.
        if (-baix < -capcalera->THeight()) {
            auto* linia = dynamic_cast<TNouShape*>(CreaItemPlana(*capcalera, "TNouShape", QRect(0, 0, 100, 1)));
            linia->SetTBounds(x, baix, w, linia->THeight());
        }
    }
    return true;
}

bool EsborraDarreraColumnaWizard(TInforme& parInforme)
{
    TFormula* darrera = nullptr;
    for (TFormula* f : FormulesColumnes(parInforme))
        if (f->Identificador().isEmpty() && f->TLeft() > -99999 && (!darrera || f->TLeft() > darrera->TLeft()))
            darrera = f;
    if (!darrera)
        return false;
    // Copied before the delete, as the search for the heading and line still needs them.
    const qint32 left = darrera->TLeft(), width = darrera->TWidth();
    const TNouAlignment alineacio = darrera->Alineacio;
    delete darrera;
    if (TPlanaDisseny* capcalera = PlanaWizard(parInforme, DonaPlanaCapPlana(parInforme))) {
        for (TNouShape* linia : ItemsPlanaWizard<TNouShape>(capcalera))
            if (LiniaPropBaix(*linia, *capcalera) && CoincideixAmbFormula(*linia, alineacio, left, width)) {
                delete linia;
                // One line and, below, one heading at most are removed; a column that has neither
                // still counts as deleted.
                break;
            }
        for (TETiqueta* e : ItemsPlanaWizard<TETiqueta>(capcalera))
            if (EtiquetaPropBaix(*e, *capcalera) && CoincideixAmbFormula(*e, alineacio, left, width)) {
                delete e;
                break;
            }
    }
    return true;
}
