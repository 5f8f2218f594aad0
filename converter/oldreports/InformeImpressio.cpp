/*
 * Prints a range of report pages, with its copies, to a printer or a direct device, and fits the
 * report's items to the printer's fonts and paper width. ImprimeixRang builds a TBucleImpressio
 * that opens the document, asks the TExecucioInforme for one page at a time and ends or abandons
 * the document. Loop and report share the TEstatImpressio, where a cancellation is seen and the
 * printer's metrics are left. Separately, PreparaPlanes changes fonts, positions and widths,
 * keeping the previous values inside each item so that a later PreparaPlanes or
 * PreparaPlanesSimple can put them back.
 */
#include "InformeImpressio.h"

#include "Formula.h"
#include "Informe.h"
#include "M61VGLOB.h"
#include "NouShape.h"

#include "Llistats.Motor.Item.h"

#include <cmath>

namespace {

// ---- The page loop

class TBucleImpressio {
public:
    TBucleImpressio(TExecucioInforme& parExecucio, tLLImpressora* parImpressora, TProgresImpressio* parDialeg,
                    const TPeticioImpressio& parPeticio, const TCapacitatsImpressora& parCapacitats)
        : fExecucio(parExecucio), fEstat(parExecucio.Estat()), fImpressora(parImpressora), fDialeg(parDialeg),
          fPeticio(parPeticio), fCapacitats(parCapacitats)
    {
        // Collating a single page changes nothing, so such a request may still use the printer's
        // own copies. With pages 1 to 5 collated, the loop has to repeat the whole range itself.
        const bool unaPlana = fPeticio.PaginaFins <= fPeticio.PaginaDesde;
        fImpressoraFaCopies = !fEstat.ImpressioDirecta && fCapacitats.FaCopies && !fCapacitats.CopiesRefusades
                              && (!fPeticio.Intercalades || unaPlana);
        // Direct printing takes the collated path even for one page. The two flags are never both
        // true: fImpressoraFaCopies needs a non-direct print that is uncollated or has one page.
        fIntercalat = (fPeticio.Intercalades && !unaPlana) || fEstat.ImpressioDirecta;
    }

    void Executa()
    {
        // Only the abort request is reset. Cancellat is kept, so a job cancelled before it starts
        // closes its dialog and returns without opening a document.
        fEstat.PeticioAvortar = false;
        if (fEstat.Cancellat) {
            if (fDialeg)
                fDialeg->Tanca();
            return;
        }
        try {
            Comenca();
            if (fIntercalat)
                CopiesIntercalades();
            else
                CopiesPerPlana();
        } catch (...) {
            // A failure before ComencaDocument leaves no document to abandon, hence the Imprimint
            // test.
            if (fImpressora && fImpressora->Imprimint())
                fImpressora->AbandonaDocument();
            if (fDialeg)
                fDialeg->Tanca();
            // In thread mode a cancelled job ends quietly, whatever the exception was. Outside it
            // the caller receives the exception, including the EAvortInforme of a cancellation.
            if (fEstat.ModeFil && fEstat.Cancellat)
                return;
            throw;
        }
        Acaba();
    }

private:
    void EnviaCodi(int parCodi)
    {
        // Comenca sends its codes first, so a direct print without a device fails before any page
        // is generated.
        if (!fEstat.DispositiuDirecte)
            throw EM72Error(QStringLiteral("La impresión directa en el dispositivo %1 no está disponible")
                                .arg(fEstat.NumeroDispositiuDirecte));
        fEstat.DispositiuDirecte->EnviaCodi(parCodi);
    }

    void Comenca()
    {
        // Direct printing returns before fCanvas is made. GeneraPlana then passes a null canvas,
        // and NovaPlana does nothing.
        if (fEstat.ImpressioDirecta) {
            EnviaCodi(0);
            EnviaCodi(1);
            return;
        }
        if (!fImpressora)
            throw EM72Error(QStringLiteral("No hay ninguna impresora para el listado"));
        // Here a missing device is simply skipped, while EnviaCodi raises an error for it.
        if (fCapacitats.ProgramaTPV && fEstat.DispositiuDirecte) {
            fEstat.DispositiuDirecte->EnviaCodi(0);
            fEstat.DispositiuDirecte->EnviaCodi(2);
        }
        // When the loop makes the copies the printer must be set to 1, otherwise both would
        // multiply: 3 copies would come out as 9.
        fImpressora->PosaCopies(fImpressoraFaCopies ? fPeticio.Copies : 1);
        fImpressora->ComencaDocument(fExecucio.Titol());
        fCanvas.emplace(*fImpressora->Canvas(), TTipusCanvasInforme::tciImpressora);
        // The metrics use the resolution of the canvas being printed on, and are stored before the
        // first page is generated.
        fEstat.MetriquesImpressora = MetriquesDispositiu(*fImpressora, fImpressora->Canvas()->DpiX(), fImpressora->Canvas()->DpiY());
        fEstat.ImpressoraVertical = !fImpressora->Apaisada();
    }

    void ComprovaCancelacio()
    {
        if (!fEstat.Cancellat)
            return;
        // A cancelled job also withdraws the global request to open the result afterwards. The
        // exception carries a message only when there is a dialog.
        PeticioObrirDespresExportar = false;
        throw EAvortInforme(fDialeg ? TextInforme(fExecucio.FitxerIdioma(), 42004) : QString());
    }

    bool GeneraPlana(int parPagina)
    {
        if (fDialeg)
            fDialeg->MostraPagina(parPagina);
        // The result tells whether more pages follow, and both copy loops stop on false. It is
        // separate from PlanesGenerades, which tells whether the run has produced a page at all.
        const bool mes = fExecucio.ImprimeixPagina(fCanvas ? &*fCanvas : nullptr, parPagina);
        if (fExecucio.PlanesGenerades() > 0)
            fAlgunaPlana = true;
        else if (fDialeg)
            throw EM72Error(u'\n' + TextInforme(fExecucio.FitxerIdioma(), 45019));
        return mes;
    }

    void NovaPlana()
    {
        if (!fEstat.ImpressioDirecta)
            fImpressora->NovaPlana();
    }

    void CopiesIntercalades()
    {
        for (int copia = 1; copia <= fPeticio.Copies; ++copia) {
            fExecucio.PosaNumCopia(copia);
            bool mes = true;
            for (int pagina = fPeticio.PaginaDesde; mes && pagina <= fPeticio.PaginaFins; ++pagina) {
                ComprovaCancelacio();
                mes = GeneraPlana(pagina);
                if (fDialeg)
                    fDialeg->ProcessaMissatges();
                // Before the last copy a page break follows each page, the copy's last one
                // included, so that the next copy starts on a new sheet; the last copy gets no
                // trailing break. Pages 1 to 3 in 2 copies give 5 breaks for 6 pages.
                if ((mes && pagina < fPeticio.PaginaFins) || copia < fPeticio.Copies)
                    NovaPlana();
            }
        }
    }

    void CopiesPerPlana()
    {
        bool mes = true;
        for (int pagina = fPeticio.PaginaDesde; mes && pagina <= fPeticio.PaginaFins; ++pagina) {
            // The same page is generated again for each copy, with its own NUMCOPIA. This inner
            // loop ignores mes, so the report's last page still gets all its copies.
            for (int copia = 1; copia <= fPeticio.Copies; ++copia) {
                ComprovaCancelacio();
                fExecucio.PosaNumCopia(copia);
                mes = GeneraPlana(pagina);
                // Breaks go between copies of a page and between pages, not after the last sheet:
                // pages 1 to 2 in 2 copies give 3 breaks for 4 sheets.
                const bool seguentCopia = copia < fPeticio.Copies && !fImpressoraFaCopies;
                if ((pagina < fPeticio.PaginaFins && mes) || seguentCopia)
                    NovaPlana();
                // The printer multiplies the page, so it is generated once and each sheet carries
                // NUMCOPIA 1.
                if (fImpressoraFaCopies)
                    break;
            }
        }
    }

    void Acaba()
    {
        // A direct print gets its closing code even if no page came out, whereas a printer
        // document without pages is abandoned instead of being sent empty.
        if (fEstat.ImpressioDirecta)
            EnviaCodi(2);
        else if (fAlgunaPlana)
            fImpressora->AcabaDocument();
        else
            fImpressora->AbandonaDocument();
        if (fDialeg)
            fDialeg->Tanca();
    }

    TExecucioInforme& fExecucio;
    TEstatImpressio& fEstat;
    tLLImpressora* fImpressora;
    TProgresImpressio* fDialeg;
    TPeticioImpressio fPeticio;
    TCapacitatsImpressora fCapacitats;
    std::optional<TCanvasInforme> fCanvas;
    bool fImpressoraFaCopies = false;
    bool fIntercalat = false;
    bool fAlgunaPlana = false;
};

// ---- Printer fonts and wide paper

// What an item had before the printing changed it, kept in the item itself.
void DesaEstatImpressio(TItemInforme& parItem)
{
    // TLeftDesat at -9999 means nothing is saved. Only the first call saves; later ones return at
    // once, so an item whose font is replaced and which is then moved still keeps its original
    // values. Call this before each change.
    if (auto* text = dynamic_cast<TNouWinControl*>(&parItem)) {
        if (text->TLeftDesat != -9999)
            return;
        text->TLeftDesat = text->TLeft();
        text->TWidthDesat = text->TWidth();
        text->FontDesada = text->Font;
        text->PasDesat = text->Pas;
    } else if (auto* forma = dynamic_cast<TNouShape*>(&parItem)) {
        if (forma->TLeftDesat != -9999)
            return;
        forma->TLeftDesat = forma->TLeft();
        forma->TWidthDesat = forma->TWidth();
    }
}

void RestauraEstatImpressio(TItemInforme& parItem)
{
    if (auto* text = dynamic_cast<TNouWinControl*>(&parItem)) {
        if (text->TLeftDesat == -9999)
            return;
        // Only left, width, font and pitch go back; top and height keep their current values.
        // Resetting the mark allows the next save.
        text->SetTBounds(text->TLeftDesat, text->TTop(), text->TWidthDesat, text->THeight());
        text->Font = text->FontDesada;
        text->Pas = text->PasDesat;
        text->TLeftDesat = -9999;
    } else if (auto* forma = dynamic_cast<TNouShape*>(&parItem)) {
        if (forma->TLeftDesat == -9999)
            return;
        forma->SetTBounds(forma->TLeftDesat, forma->TTop(), forma->TWidthDesat, forma->THeight());
        forma->TLeftDesat = forma->TWidthDesat = -9999;
    }
}

bool EsFontSubstituible(const TFontInforme& parFont, const char* parNom, int parMida)
{
    return parFont.Name.compare(QLatin1String(parNom), Qt::CaseInsensitive) == 0 && parFont.Size() == parMida;
}

void PosaFontImpressio(TFontInforme& parFont, const QString& parNom, int parMida)
{
    parFont.Name = parNom;
    parFont.SetSize(parMida);
}

void EixamplaItemImpressio(TItemInforme& parItem, int parNumerador, int parDenominador)
{
    // Left and width grow by the same factor, so columns keep their proportions; top and height
    // stay. Multiplying before the integer division keeps precision: at 20/17 a left of 1700
    // becomes 2000 and a width of 850 becomes 1000.
    parItem.SetTBounds(parItem.TLeft() * parNumerador / parDenominador, parItem.TTop(),
                       parItem.TWidth() * parNumerador / parDenominador, parItem.THeight());
}

// The three printer fonts of the program's settings, in the order of the fonts they replace.
const TM61Font* FontImpressoraPrograma(int parIndex)
{
    if (!M61GLOB)
        return nullptr;
    const TM61Font* fonts[] = {&M61GLOB->FontInformeNormal, &M61GLOB->FontInformeComprimida,
                               &M61GLOB->FontInformeExpandida};
    const TM61Font* font = fonts[parIndex];
    // Null means that the item keeps its font: no settings loaded, no font name or no positive
    // size. parIndex must be 0 to 2.
    return font->Nom.isEmpty() || font->Mida <= 0 ? nullptr : font;
}

template <class F>
void RecorreItemsImpressio(TComponentInforme& parControl, const F& parFuncio)
{
    // Visits each item before its children, and also descends into controls that are not items
    // themselves.
    for (TComponentInforme* fill : parControl.Controls()) {
        if (auto* item = dynamic_cast<TItemInforme*>(fill))
            parFuncio(*item);
        RecorreItemsImpressio(*fill, parFuncio);
    }
}

}  // namespace

TEstatImpressio& TExecucioDInforme::Estat()
{
    return fInforme.Impressio;
}

void TExecucioDInforme::ObreExecucio()
{
    // A report already running keeps its open tables.
    if (!fInforme.Executant())
        fInforme.ObreTaules();
}

void TExecucioDInforme::BuidaRegistresAvancats()
{
    fInforme.RegistresAvancats = 0;
}

bool TExecucioDInforme::ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina)
{
    return fInforme.ImprimeixPagina(parCanvas, parPagina);
}

int TExecucioDInforme::PlanesGenerades() const
{
    return fInforme.ComptadorPagines();
}

bool TExecucioDInforme::EsUltimPeu() const
{
    return fInforme.EsUltimPeu();
}

void TExecucioDInforme::Atura()
{
    fInforme.Atura();
}

void TExecucioDInforme::PosaNumCopia(int parCopia)
{
    // Set as a report variable, so the report itself can use the copy number.
    fInforme.PosaVariableInforme(QStringLiteral("NUMCOPIA"), TValorAval::Enter(parCopia));
}

QString TExecucioDInforme::Titol() const
{
    return fInforme.TitolInforme;
}

const TFitxerDLL* TExecucioDInforme::FitxerIdioma() const
{
    return fInforme.FitxerIdioma();
}

m61::TMetriquesDispositiu MetriquesDispositiu(const tLLImpressora& parImpressora, double parDpiX, double parDpiY)
{
    // There are 1440 twips to the inch. A width of 11906 at 600 dpi gives 4960.8, rounded to 4961
    // pixels.
    auto px = [](int parTwips, double parDpi) { return int(std::lround(parTwips * parDpi / 1440.0)); };
    const QSize fisica = parImpressora.MidaFisicaTwips();
    const QSize imprimible = parImpressora.MidaImprimibleTwips();
    const QPoint origen = parImpressora.OrigenImprimibleTwips();
    m61::TMetriquesDispositiu metriques;
    metriques.PixelsPerPolzadaX = int(std::lround(parDpiX));
    metriques.PixelsPerPolzadaY = int(std::lround(parDpiY));
    metriques.AmpleFisic = px(fisica.width(), parDpiX);
    metriques.AltFisic = px(fisica.height(), parDpiY);
    metriques.OffsetX = px(origen.x(), parDpiX);
    metriques.OffsetY = px(origen.y(), parDpiY);
    metriques.AmpleImprimible = px(imprimible.width(), parDpiX);
    metriques.AltImprimible = px(imprimible.height(), parDpiY);
    // 254/14400 is 25.4 mm per 1440 twips in integers, truncated: 11906 twips give 210 mm.
    metriques.AmpleMm = imprimible.width() * 254 / 14400;
    metriques.AltMm = imprimible.height() * 254 / 14400;
    return metriques;
}

bool DemanaDialegImpressio = true;

qint32 CopiesImpressio(bool parForzarCopias, qint32 parNumCopias, bool parTemesActius, qint32 parCopiesConfiguracio,
                       qint32 parCopiesImpressora)
{
    // An explicit number wins when forced or above 1; an unforced 1 counts as not specified and
    // falls through to the configuration or the printer. The result is at least 1, which the copy
    // loops need, as 0 would generate no page.
    if (parForzarCopias || parNumCopias > 1)
        return std::max(1, parNumCopias);
    return std::max(1, parTemesActius ? parCopiesConfiguracio : parCopiesImpressora);
}

void ImprimeixRang(TExecucioInforme& parExecucio, tLLImpressora* parImpressora, TProgresImpressio* parDialeg,
                   const TPeticioImpressio& parPeticio, const TCapacitatsImpressora& parCapacitats)
{
    TBucleImpressio(parExecucio, parImpressora, parDialeg, parPeticio, parCapacitats).Executa();
}

bool EsProgramaTPV(const QString& parPrograma)
{
    for (const char* tpv : {"DURMA7", "SILVEX7", "LUMIA7", "ZENTA7"})
        if (parPrograma.compare(QLatin1String(tpv), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool PreparaPlanes(TInforme& parInforme, qint32 parAmpleImprimibleTwips)
{
    const bool lliure = parInforme.Orientacion == TOrientacion::toNoForzarNinguna;
    // The division is in whole inches, so the paper is wide from 15640 twips up: 15640 + 200 is
    // exactly 11 inches. A width of 16838 qualifies, 11906 gives 8 and does not.
    const bool paperAmple = lliure && (parAmpleImprimibleTwips + 200) / 1440 > 10;
    bool eixamplat = false;
    for (int index = 0; index < parInforme.count(); ++index) {
        TPlanaDisseny* plana = parInforme.Plana(index);
        if (!plana)
            continue;
        // Tops are noted only up to the detail page. On later pages both stay empty, so texts may
        // widen there but shapes do not.
        const bool anotaTops = index <= parInforme.Detall;
        std::optional<qint32> topEstret, topAbadi;
        bool ambEixamplats = false;
        RecorreItemsImpressio(*plana, [&](TItemInforme& parItem) {
            auto* text = dynamic_cast<TNouWinControl*>(&parItem);
            if (!text)
                return;
            // Starting from the saved values makes repeated calls harmless; otherwise each one
            // would widen the item again.
            RestauraEstatImpressio(*text);
            if (auto* formula = dynamic_cast<TFormula*>(text))
                formula->FontLiniaPreparada = false;
            TFontInforme& font = text->Font;
            struct TFontSubstituida {
                const char* Nom;
                int Mida;
            };
            const TFontSubstituida substituides[] = {{"Arial", 9}, {"AbadiMT", 10}, {"Arial Narrow", 7}};
            for (int i = 0; i < 3; ++i) {
                const TM61Font* nova = FontImpressoraPrograma(i);
                // This runs before the widening tests, which look at the font as it is now: a
                // replaced text widens only if its new font is itself one of the two tested. The
                // break stops the new font from being matched against the remaining entries.
                if (nova && EsFontSubstituible(font, substituides[i].Nom, substituides[i].Mida)) {
                    DesaEstatImpressio(*text);
                    PosaFontImpressio(font, nova->Nom, nova->Mida);
                    break;
                }
            }
            // Each text moves up one step at most. The else keeps an Arial Narrow 7 just turned
            // into AbadiMT 10 from being widened a second time as AbadiMT.
            if (paperAmple && EsFontSubstituible(font, "Arial Narrow", 7)) {
                DesaEstatImpressio(*text);
                EixamplaItemImpressio(*text, 20, 17);
                PosaFontImpressio(font, QStringLiteral("AbadiMT"), 10);
                text->Pas = TPasFont::cpi17;
                eixamplat = ambEixamplats = true;
                if (anotaTops)
                    topEstret = std::min(topEstret.value_or(text->TTop()), text->TTop());
            } else if (paperAmple && EsFontSubstituible(font, "AbadiMT", 10)) {
                DesaEstatImpressio(*text);
                EixamplaItemImpressio(*text, 17, 12);
                PosaFontImpressio(font, QStringLiteral("Arial"), 9);
                text->Pas = TPasFont::cpi12;
                eixamplat = ambEixamplats = true;
                if (anotaTops)
                    topAbadi = std::min(topAbadi.value_or(text->TTop()), text->TTop());
            }
            if (lliure && text->Anclatge == TAnclatge::taRight) {
                DesaEstatImpressio(*text);
                // Keeps the item's distance to the right edge, measured from its current left.
                // With 16000 printable, MarDe 500, a page width of 11000 and a left of 9000, the
                // new left is 13500: still 2000 from the edge at 15500.
                text->SetTLeft(parAmpleImprimibleTwips + text->TLeft() - parInforme.MarDe() - plana->TWidth());
            }
        });
        if (!lliure)
            continue;
        // Shapes need a second pass because the smallest tops are known only once all the texts of
        // the page have been visited.
        RecorreItemsImpressio(*plana, [&](TItemInforme& parItem) {
            auto* forma = dynamic_cast<TNouShape*>(&parItem);
            if (!forma)
                return;
            // Done before the early return, so shapes widened for wide paper recover their size
            // when the next paper is narrow.
            RestauraEstatImpressio(*forma);
            if (!ambEixamplats || !paperAmple)
                return;
            // A shape follows the texts only if its top is strictly greater than the smallest top
            // noted. The Arial Narrow factor is tried first, so it wins when both conditions hold.
            if (topEstret && forma->TTop() > *topEstret) {
                DesaEstatImpressio(*forma);
                EixamplaItemImpressio(*forma, 20, 17);
            } else if (topAbadi && forma->TTop() > *topAbadi) {
                DesaEstatImpressio(*forma);
                EixamplaItemImpressio(*forma, 17, 12);
            }
        });
    }
    return eixamplat;
}

void PreparaPlanesSimple(TInforme& parInforme)
{
    for (int index = 0; index < parInforme.count(); ++index) {
        TPlanaDisseny* plana = parInforme.Plana(index);
        if (!plana)
            continue;
        const bool visible = plana->Visible;
        // The page is hidden while its items are put back, then gets its earlier visibility again.
        plana->Visible = false;
        RecorreItemsImpressio(*plana, [](TItemInforme& parItem) { RestauraEstatImpressio(parItem); });
        plana->Visible = visible;
    }
}

int DonaCodiPaperContinu(bool parFlag, int parLlargada, int parAmplada)
{
    if (parFlag)
        return 0;
    struct TCodi {
        int Llargada;
        int Amplada;
        int Codi;
    };
    static const TCodi kCodis[] = {{3048, 2100, 2}, {2794, 2100, 3}, {2794, 2159, 3}, {2286, 2100, 4},
                                   {2032, 2100, 5}, {1016, 2100, 6}, {762, 2100, 7}};
    // Both measures must match exactly: 2794 by 2159 gives 3, while 1016 by 2159 is not listed and
    // gives 0, the same result as with parFlag set.
    for (const TCodi& c : kCodis)
        if (c.Llargada == parLlargada && c.Amplada == parAmplada)
            return c.Codi;
    return 0;
}
