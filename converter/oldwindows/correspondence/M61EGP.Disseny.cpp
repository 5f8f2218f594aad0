/*
 * Turns a list of column parameters into the columns of a report: a formula in the detail band for
 * each usable column and, when there is a page header, a title label with a rule under it.
 * ConstrueixLlistatGraella drives the work, setting the band's width, removing the columns of an
 * earlier build and trying one font after another until the columns fit. Placing and removing are
 * tied together by a shared tag, so items designed by hand are left alone. Each column's place is
 * read back from what already stands on the bands, not kept in a counter.
 */
#include "M61EGP.Disseny.h"

#include "Etiqueta.h"
#include "FieldDictionary.h"
#include "W22CExtra.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeExecucio.h"
#include "NouShape.h"
#include "OldUtilities.h"
#include "PlanaDisseny.h"

#include "Llistats.Motor.Canvas.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// Items the builder adds carry this tag, so that the next build finds and removes them.
constexpr qint32 kTagColumnaGraella = 999;
// The detail band's width without a canvas.
constexpr qint32 kAmpladaSenseCanvas = 1440000;

// One font to try. Separacio is the gap after a column in twips, one character at the font's
// pitch: 1440 / 10 is 144, 1440 / 17 about 85 and 1440 / 20 is 72.
struct TFontProvaGraella {
    const char* Nom;
    int Punts;
    TPasFont Pas;
    qint32 Separacio;
};

// Tried from top to bottom. The order matters, because the first font that fits is kept and the
// last one is kept even if it does not.
const TFontProvaGraella kFontsGraella[] = {
    {"Arial", 9, TPasFont::cpi10, 144},
    {"AbadiMT", 10, TPasFont::cpi17, 85},
    {"Arial Narrow", 7, TPasFont::cpi20, 72},
};

// One listed column, as the parameters pair them.
struct TColumnaGraella {
    int Amplada = 0;
    int NumeroCamp = -1;
    QString TitolCastella, TitolCatala;
    bool Visible = true;
};

// The parameters are parallel lists split at carriage returns, and the field numbers (index 8) set
// how many columns there are. A shorter list gives empty texts for the missing entries, and a
// column is visible unless its entry is exactly "F".
QList<TColumnaGraella> ColumnesParametresGraella(const QStringList& parParametres)
{
    const auto linies = [&](int parIndex) { return parParametres.value(parIndex).split(u'\r'); };
    const QStringList amplades = linies(1), castella = linies(3), catala = linies(4), numeros = linies(8),
                      visibles = linies(12);
    QList<TColumnaGraella> columnes;
    // Splitting an empty string still yields one empty piece, so without the second test an empty
    // parameter would make a column.
    for (int i = 0; i < numeros.size() && !parParametres.value(8).isEmpty(); ++i) {
        TColumnaGraella c;
        c.Amplada = m61::TexteAEnter(amplades.value(i));
        c.NumeroCamp = m61::TexteAEnter(numeros.value(i));
        c.TitolCastella = castella.value(i) + u' ';
        c.TitolCatala = catala.value(i) + u' ';
        c.Visible = visibles.value(i) != QLatin1String("F");
        columnes << c;
    }
    return columnes;
}

// Widths of texts in one font, in pixels, with the pixels per inch of the device.
class TMesuradorGraella {
public:
    // With a canvas, its device gives text widths and resolution. Without one the resolution is 96
    // and widths come from the callback or, failing that, from the character count times the font
    // size.
    TMesuradorGraella(TCanvasInforme* parCanvas, const TMesuraTextGraella& parMesura) : fCanvas(parCanvas), fMesura(parMesura) {}
    double Ppp() const { return fCanvas ? fCanvas->Dispositiu().DpiX() : 96.0; }
    int Pixels(const TFontInforme& parFont, const QString& parText) const
    {
        if (fCanvas)
            return fCanvas->Dispositiu().TextWidth(parText, FontLL(parFont));
        return fMesura ? fMesura(parFont, parText) : parText.size() * parFont.Size();
    }
    // There are 1440 twips to the inch: at 96 pixels per inch, 10 pixels make 150 twips.
    qint32 Twips(int parPixels) const { return qint32(std::lround(parPixels / Ppp() * 1440.0)); }

private:
    TCanvasInforme* fCanvas;
    TMesuraTextGraella fMesura;
};

// The column's width in twips for its format, measured in the try's font.
qint32 AmpladaFormatGraella(const TMesuradorGraella& parMesura, const TFontInforme& parFont, int parEditTipus, int parAmplada,
                            int parDecimals, bool parMilers)
{
    const QString format = FormatColumnaGraella(parEditTipus, parAmplada, parDecimals);
    const QChar lletra = format.isEmpty() ? QChar() : format.back();
    int pixels = 0;
    if (QStringLiteral("Mdfmn").contains(lletra)) {
        // The decimal comma takes one place of the width. For width 8 with 2 decimals, 7 digits
        // are measured as tenths of the ten-digit string, then room is added for 6 / 3 = 2
        // thousands points and for the comma.
        const int digits = parAmplada - (parDecimals > 0 ? 1 : 0);
        pixels = (digits * parMesura.Pixels(parFont, QStringLiteral("0123456789")) + 1) / 10;
        if (parMilers)
            pixels += parMesura.Pixels(parFont, QString(std::max(0, (parAmplada - parDecimals) / 3), u'.')) + 1;
        if (parDecimals > 0)
            pixels += parMesura.Pixels(parFont, QStringLiteral(",")) + 1;
    } else if (lletra == u's' || lletra == u'x' || lletra == u'h') {
        // The average width of the 27 letters, times the column's characters: a 270-pixel alphabet
        // and width 30 give 300 pixels. Any other format letter leaves the width at 0.
        pixels = (parAmplada * parMesura.Pixels(parFont, QString::fromUtf8("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")) + 1) / 27;
    }
    return parMesura.Twips(pixels);
}

void EsborraColumnesGraella(TPlanaDisseny* parDetall, TPlanaDisseny* parCapcalera)
{
    for (TPlanaDisseny* plana : {parDetall, parCapcalera}) {
        if (!plana)
            continue;
        // The loop walks its own copy of the list, so detaching and deleting items cannot upset
        // it.
        const QList<TComponentInforme*> items = plana->Controls();
        for (TComponentInforme* item : items)
            if (item->Tag == kTagColumnaGraella) {
                item->SetPare(nullptr);
                delete item;
            }
    }
}

// The next column's left: past the formulas of the detail band and the header's rules that
// stand over them.
qint32 SeguentXGraella(TPlanaDisseny& parDetall, TPlanaDisseny* parCapcalera, qint32 parSeparacio)
{
    qint32 x = 0;
    QList<qint32> esquerres;
    const qint32 alcada = parDetall.THeight();
    for (TComponentInforme* c : parDetall.Controls()) {
        auto* formula = dynamic_cast<TFormula*>(c);
        if (!formula)
            continue;
        const qint32 top = formula->TTop();
        // Band heights may be negative, so the range is tested on either side of zero. Formulas
        // outside it do not push columns to the right.
        const bool dins = alcada < 0 ? (top <= 0 && top >= alcada) : (top >= 0 && top <= alcada);
        if (!dins)
            continue;
        x = std::max(x, formula->TLeft() + formula->TWidth() + parSeparacio);
        esquerres << formula->TLeft();
    }
    if (parCapcalera) {
        const qint32 baix = parCapcalera->THeight();
        for (TComponentInforme* c : parCapcalera->Controls()) {
            auto* linia = dynamic_cast<TNouShape*>(c);
            if (!linia || linia->Shape() != TMyShapeType::mstHorzLine || std::abs(linia->TTop() - baix) > 200)
                continue;
            // A rule counts only if it starts within 10 twips of a formula accepted above; a wider
            // rule then moves the next column further right.
            for (qint32 esquerra : esquerres)
                if (std::abs(linia->TLeft() - esquerra) <= 10) {
                    x = std::max(x, linia->TLeft() + linia->TWidth() + parSeparacio);
                    break;
                }
        }
    }
    return x;
}

// One try in one font: false when a column does not fit the band.
bool PosaColumnesGraella(TInforme& parInforme, const QList<TColumnaGraella>& parColumnes, const TCampoDefs* parCamps,
                         const QString& parTaula, TPlanaDisseny& parDetall, TPlanaDisseny* parCapcalera,
                         const TFontProvaGraella& parProva, bool parExportantDades, const TMesuradorGraella& parMesura)
{
    TFontInforme font = TFontInforme::Amb(QLatin1String(parProva.Nom), parProva.Punts);
    TFontInforme negreta = font;
    negreta.Bold = true;
    for (const TColumnaGraella& columna : parColumnes) {
        // Hidden columns are still placed when data is being exported.
        if (!columna.Visible && !parExportantDades)
            continue;
        // Numbers outside the dictionary are passed over, so without a dictionary nothing is
        // placed and the try still succeeds.
        if (!parCamps || columna.NumeroCamp < 0 || columna.NumeroCamp >= parCamps->Nombre())
            continue;
        const TCampoDef& camp = parCamps->DonaCampIndex(columna.NumeroCamp);
        // Read again for each column, so the previous formula must already be attached to the band
        // with its final bounds.
        const qint32 x = SeguentXGraella(parDetall, parCapcalera, parProva.Separacio);
        const bool numeric = !(camp.EditTipus == 0 || camp.EditTipus == 16 || camp.EditTipus == 14 || camp.EditTipus == 15);
        const bool milers = numeric && camp.EditTipus != 13;
        const qint32 amplada = AmpladaFormatGraella(parMesura, font, camp.EditTipus, columna.Amplada, camp.Decimals, milers);
        // Columns placed before this one remain on the bands; the caller removes them before the
        // next try.
        if (x + amplada > parDetall.TWidth())
            return false;
        const TNouAlignment alineacio = ColumnaGraellaEsquerra(camp.EditTipus) ? TNouAlignment::taLeftJustify : TNouAlignment::taRightJustify;
        auto* formula = new TFormula(&parInforme);
        formula->Tag = kTagColumnaGraella;
        formula->Name = QStringLiteral("EGP%1").arg(columna.NumeroCamp);
        formula->SetPare(&parDetall);
        formula->Text = parTaula + u'.' + camp.Nom;
        formula->Font = font;
        formula->SetPas(parProva.Pas);
        formula->SetFormato(FormatColumnaGraella(camp.EditTipus, columna.Amplada, camp.Decimals));
        formula->CoordenadaExport = columna.Amplada;
        formula->Alineacio = alineacio;
        formula->SetTBounds(x, 0, amplada, -200);
        formula->AjustaAlcada();
        if (parInforme.Avaluador())
            formula->SetAvaluador(parInforme.Avaluador());
        if (!parCapcalera)
            continue;
        auto* etiqueta = new TETiqueta(&parInforme);
        etiqueta->Tag = kTagColumnaGraella;
        etiqueta->SetPare(parCapcalera);
        etiqueta->Cadenes = {columna.TitolCastella, columna.TitolCatala, QString(), QString(), QString(), QString()};
        // Only the first two titles are filled, so a language index above 1 falls back to the
        // first.
        const int idioma = parInforme.idioma() > 1 ? 0 : parInforme.idioma();
        etiqueta->Text = etiqueta->Cadenes.value(idioma);
        etiqueta->Font = negreta;
        etiqueta->SetPas(parProva.Pas);
        etiqueta->Alineacio = alineacio;
        etiqueta->SetTBounds(x, 0, amplada, -200);
        etiqueta->AjustaAlcada();
        // The final top needs the label's height after AjustaAlcada, hence the two placements.
        // With a header height of 500 and a label of 200 the top is 465 and the rule lies at 665:
        // 165 past the header's height, within the 200 that SeguentXGraella accepts.
        const qint32 top = parCapcalera->THeight() - etiqueta->THeight() + 165;
        etiqueta->SetTBounds(x, top, amplada, etiqueta->THeight());
        auto* linia = new TNouShape(&parInforme);
        linia->Tag = kTagColumnaGraella;
        linia->SetPare(parCapcalera);
        linia->SetShape(TMyShapeType::mstHorzLine);
        linia->SetTBounds(x, top + etiqueta->THeight(), amplada, -15);
    }
    return true;
}

}  // namespace

QString FormatColumnaGraella(int parEditTipus, int parAmplada, int parDecimals)
{
    TFormatAnalitzat format;
    // The limits keep the values within a byte; a width of 300 would otherwise wrap to 44.
    format.Amplada = quint8(std::clamp(parAmplada, 1, 254));
    format.Decimals = quint8(std::clamp(parDecimals, 0, 252));
    switch (parEditTipus) {
    case 0:
    case 16:
        format.Tipus = 0;
        break;
    case 14:
        format.Tipus = 4;
        break;
    case 15:
        format.Tipus = 5;
        break;
    case 9:
    case 10:
    case 11:
    case 12:
        format.Tipus = 3;
        format.Milers = true;
        break;
    default:
        format.Tipus = 2;
        // Type 13 is the one numeric type without thousands points, and PosaColumnesGraella leaves
        // them out of its width too.
        format.Milers = parEditTipus != 13;
        break;
    }
    return CreaCadenaFormat(format, ColumnaGraellaEsquerra(parEditTipus) ? TNouAlignment::taLeftJustify : TNouAlignment::taRightJustify);
}

// Shared by the format, the formula and the title, so the three align alike. Type 13 goes left
// although it is measured as a number.
bool ColumnaGraellaEsquerra(int parEditTipus)
{
    return parEditTipus == 0 || parEditTipus == 16 || parEditTipus == 14 || parEditTipus == 15 || parEditTipus == 13;
}

bool ConstrueixLlistatGraella(TInforme& parInforme, QStringList& parParametres, TCanvasInforme* parCanvas,
                              bool parExportantDades, const TMesuraTextGraella& parMesura)
{
    if (parParametres.value(0) != QLatin1String("N"))
        return true;
    // Every exit from here on marks the list "S", even without a detail band, so a further call
    // with the same list returns at the test above.
    const auto fet = qScopeGuard([&parParametres] {
        if (!parParametres.isEmpty())
            parParametres[0] = QStringLiteral("S");
    });
    const QList<TColumnaGraella> columnes = ColumnesParametresGraella(parParametres);
    const TCampoDefs* camps = DiccionariCamps(m61::TexteAEnter(parParametres.value(2)));
    const QString taula = parParametres.value(13);
    TPlanaDisseny* detall = parInforme.Plana(parInforme.Detall);
    if (!detall)
        return true;
    TPlanaDisseny* capcalera = parInforme.CapiPeuPlana() ? parInforme.Plana(parInforme.CapPlana) : nullptr;
    // Without a canvas the band is 1000 inches wide, so the first font will normally do. With one,
    // an empty printable area is replaced by the paper width less the margins.
    qint32 amplada = kAmpladaSenseCanvas;
    if (parCanvas) {
        const m61::TRect& area = parInforme.AreaImprimible();
        amplada = area.Right > area.Left ? area.Right - area.Left
                                         : parInforme.DonaAmplePaperTwips() - parInforme.MarIz() - parInforme.MarDe();
    }
    // Must come before the tries, which compare each column's right edge with this width.
    detall->SetTBounds(detall->TLeft(), detall->TTop(), amplada, detall->THeight());
    const TMesuradorGraella mesura(parCanvas, parMesura);
    // Columns left from an earlier build would otherwise make SeguentXGraella start to the right
    // of them.
    EsborraColumnesGraella(detall, capcalera);
    for (const TFontProvaGraella& prova : kFontsGraella) {
        // Compares addresses, so prova has to stay a reference into the table. If the last font
        // fails too, the columns that did fit are kept and the rest are left out.
        const bool darrera = &prova == &kFontsGraella[std::size(kFontsGraella) - 1];
        if (PosaColumnesGraella(parInforme, columnes, camps, taula, *detall, capcalera, prova, parExportantDades, mesura) ||
            darrera)
            break;
        EsborraColumnesGraella(detall, capcalera);
    }
    return true;
}
