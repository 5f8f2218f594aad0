/*
 * Turns six section boxes into the samples a miniature shows, the pixel geometry of that miniature
 * and the matching page changes in a TInforme. CasellesDeInforme reads the boxes from the report,
 * MostresDeCaselles derives the samples from them, and CalculaMiniatura lays out the sheet from
 * samples and report. AplicaCasellesInforme writes the boxes back and compares them with the
 * opening state, so the caller has to keep that first reading. PlanaDeSeccio and CreaPlanaSeccio
 * lead from a section code to a page index. Nothing is kept here between calls.
 */
#include "SECOPC.Regles.h"

#include "Informe.h"
#include "OldUtilities.h"
#include "TwipsMeasures.h"

#include <algorithm>
#include <cstdlib>

// The CapInforme box is not read, since the miniature has no sample for the report header.
TMostresSeccions MostresDeCaselles(const TCasellesSeccions& parCaselles, int parRegistres)
{
    const bool un = parRegistres == 1;
    TMostresSeccions m;
    m.NomEmpresa = parCaselles.Membrete;
    m.TitolLlistat = m.LNumero = m.LImporte = parCaselles.CapPlana;
    m.LFecha = m.LPagina = m.LNombre = parCaselles.CapPlana && un;
    m.Numero = m.Importe = parCaselles.Detall;
    m.Nombre = parCaselles.Detall && un;
    m.LLTotal = m.Total = parCaselles.PeuInforme;
    m.LTotal = parCaselles.PeuInforme && un;
    m.LLSuma = m.Suma = parCaselles.PeuPlana;
    m.LSuma = parCaselles.PeuPlana && un;
    return m;
}

void ClicaCasellaSeccio(TMostresSeccions& parMostres, int parSeccio, bool parEstat, const QString& parTextRegistres)
{
    // Only the report footer's caption compares the raw text; the other captions use this number,
    // so they also show for 0.
    const bool menysDeDos = m61::TexteAEnter(parTextRegistres) < 2;
    switch (parSeccio) {
    case saMembrete:
        parMostres.NomEmpresa = parEstat;
        break;
    case saPeuInforme:
        parMostres.LTotal = parEstat && parTextRegistres == QLatin1String("1");
        parMostres.LLTotal = parMostres.Total = parEstat;
        break;
    case saPeuPlana:
        parMostres.LSuma = parEstat && menysDeDos;
        parMostres.LLSuma = parMostres.Suma = parEstat;
        break;
    case saDetall:
        parMostres.Numero = parMostres.Importe = parEstat;
        parMostres.Nombre = parEstat && menysDeDos;
        break;
    case saCapPlana:
        parMostres.TitolLlistat = parMostres.LNumero = parMostres.LImporte = parEstat;
        parMostres.LPagina = parMostres.LFecha = parMostres.LNombre = parEstat && menysDeDos;
        break;
    // Codes 0 and 6 have no samples, so the click leaves parMostres as it was.
    default:
        break;
    }
}

// Answers from the boxes alone, so a ticked section counts even before its page exists. The
// letterhead falls to the default and gives false.
bool InfComplActiu(int parSeccio, const TCasellesSeccions& parCaselles)
{
    switch (parSeccio) {
    case saPeuInforme:
        return parCaselles.PeuInforme;
    case saPeuPlana:
        return parCaselles.PeuPlana;
    case saDetall:
        return parCaselles.Detall;
    case saCapPlana:
        return parCaselles.CapPlana;
    case saCapInforme:
        return parCaselles.CapInforme;
    default:
        return false;
    }
}

QPoint PaperMiniatura(const TInforme& parInforme)
{
    if (parInforme.Papel == -1 || parInforme.Papel == 9) {
        if (parInforme.Orientacion == TOrientacion::toForzarApaisada)
            return QPoint(2970, 2100);
        return QPoint(2100, 2970);
    }
    // The report's own size is used as stored, without looking at Orientacion. It may be zero;
    // CalculaMiniatura raises each side to at least 1 before dividing.
    return QPoint(parInforme.AnchoPapel, parInforme.AltoPapel);
}

namespace {

// A page's height in the miniature (not positive): twips to tenths of a millimetre, then scaled.
int AlcadaMiniaturaPlana(const TInforme& parInforme, int parIndex, bool parCondicio, int parAlt, int parPh)
{
    // The index is checked before Plana is called with it, and parPh because it is the divisor
    // below.
    if (!parCondicio || parIndex < 0 || parIndex >= parInforme.count() || parPh == 0)
        return 0;
    const TPlanaDisseny* plana = parInforme.Plana(parIndex);
    if (!plana)
        return 0;
    // The product is taken in 64 bits before dividing. A height of -2880 twips is -508 tenths of a
    // millimetre; on an A4 sheet 297 pixels high that gives -508 * 297 / 2970 = -50.
    return int(qint64(plana->THeight()) * 254 / 1440 * parAlt / parPh);
}

// Twip heights can be negative, so the size is taken without its sign. A shown section gets at
// least parMinim pixels, which keeps room for its sample even when its page is empty or absent.
int AlcadaSeccioMiniatura(bool parMostrada, int parV, int parMinim)
{
    if (!parMostrada)
        return 0;
    return std::max(std::abs(parV), parMinim);
}

}  // namespace

TMiniaturaFull CalculaMiniatura(const TInforme& parInforme, const TMostresSeccions& parMostres, int parRegistres)
{
    const QPoint paper = PaperMiniatura(parInforme);
    const int pw = std::max(1, paper.x());
    const int ph = std::max(1, paper.y());
    TMiniaturaFull m;
    // The longer side of the paper starts at 297 pixels and the shorter one follows in proportion:
    // A4 upright gives 210 x 297, A4 landscape 297 x 210.
    int w = 297, h = 297;
    if (pw < ph)
        w = w * pw / ph;
    else
        h = h * ph / pw;
    // The sheet is never narrower than 210 nor lower than 297; the other side grows with it. A4
    // landscape, 297 x 210 so far, becomes 420 x 297.
    if (w < 210) {
        h = h * 210 / std::max(1, w);
        w = 210;
    }
    if (h < 297) {
        w = w * 297 / std::max(1, h);
        h = 297;
    }
    // Very long papers are halved, but the width stops at 210, so proportions may be lost: a 500 x
    // 2970 paper reaches 210 x 1247 and ends as 210 x 623.
    if (w > 1000 || h > 700) {
        w = std::max(210, w / 2);
        h = h / 2;
    }
    m.AmpleFull = w;
    m.AltFull = h;

    // An inch is 1440 twips or 254 tenths of a millimetre, the unit of pw and ph.
    const auto decimesMm = [](qint32 parTwips) { return qint64(parTwips) * 254 / 1440; };
    const int a = int(decimesMm(parInforme.MarIz()) * w / pw);
    const int r = int(decimesMm(parInforme.MarDe()) * w / pw);
    const int t = int(decimesMm(parInforme.MarSu()) * h / ph);
    const int b = int(decimesMm(parInforme.MarIn()) * h / ph);
    // Side margins are subtracted, while the top and bottom ones are added because they count as
    // negative. On A4 upright with one inch all round, a and r are 25, t and b are -25, and the
    // rectangle is left 24, top 24, 160 wide and 247 high.
    m.Pagina = QRect(a - 1, std::max(0, -t - 1), w - a - r, h + t + b);

    int ampleSeccio = m.Pagina.width();
    // With several records across, the sections are as wide as the detail page instead of the
    // printable area.
    if (parRegistres > 1 && parInforme.Detall >= 0 && parInforme.Detall < parInforme.count())
        ampleSeccio = int(decimesMm(parInforme.Plana(parInforme.Detall)->TWidth()) * w / pw);
    const int esquerra = m.Pagina.left();
    const auto rect = [&](int parTop, int parAlt) { return QRect(esquerra, std::max(0, parTop), ampleSeccio, parAlt); };
    // Top + height: the bottom edge as the old layout counted it.
    const auto baix = [](const QRect& parR) { return parR.top() + parR.height(); };

    // The order matters from here on: the headers are placed downwards and the footers upwards,
    // each from the rectangle before it, and the detail takes what is left. Neighbours overlap by
    // a pixel. A hidden section has height 0 but still gets a position for the next one to use.
    const int hMembrete = AlcadaSeccioMiniatura(
        parMostres.NomEmpresa,
        AlcadaMiniaturaPlana(parInforme, parInforme.CapInformeGeneral, parInforme.TeCapInformeGeneral(), h, ph), 40);
    m.Membrete = rect(m.Pagina.top() - 1, hMembrete);
    const int hCap = AlcadaSeccioMiniatura(
        parMostres.LNumero, AlcadaMiniaturaPlana(parInforme, parInforme.CapPlana, parInforme.TeCapPlanaGeneral(), h, ph),
        40);
    m.CapPlana = rect(baix(m.Membrete) - 1, hCap);
    const int hPeu = AlcadaSeccioMiniatura(
        parMostres.Suma, AlcadaMiniaturaPlana(parInforme, parInforme.PeuPlana, parInforme.CapiPeuPlana(), h, ph), 40);
    m.PeuPlana = rect(baix(m.Pagina) - hPeu + 2, hPeu);
    const int hPeuInforme = AlcadaSeccioMiniatura(
        parMostres.Total, AlcadaMiniaturaPlana(parInforme, parInforme.PeuInforme, parInforme.CapiPeuInforme(), h, ph),
        40);
    m.PeuInforme = rect(m.PeuPlana.top() - hPeuInforme + 1, hPeuInforme);
    int hDetall = AlcadaSeccioMiniatura(parMostres.Numero,
                                        AlcadaMiniaturaPlana(parInforme, parInforme.Detall, true, h, ph), 14);
    // The 6 makes up for the pixel shifts of the other rectangles, so a detail cut here ends where
    // PeuInforme begins. With the page at top 24 and 247 high, and 40 each for letterhead, page
    // header and page footer, the limit is 247 - 120 + 6 = 133; the detail runs from 101 to 234,
    // the top of the empty report footer.
    if (parMostres.Numero)
        hDetall = std::min(hDetall, m.Pagina.height() - hMembrete - hCap - hPeu - hPeuInforme + 6);
    // Tall headers and footers can leave less than nothing, hence the floor of 0.
    m.Detall = rect(baix(m.CapPlana) - 1, std::max(0, hDetall));
    return m;
}

TCasellesSeccions CasellesDeInforme(const TInforme& parInforme)
{
    // A pair of header and footer is switched on as a whole, so the height tells which of the two
    // is in use: a page emptied by BuidaPlanaSeccio reads as unticked.
    const auto teAlcada = [&](bool parParell, int parIndex) {
        return parParell && parIndex >= 0 && parIndex < parInforme.count() && parInforme.Plana(parIndex)->THeight() != 0;
    };
    TCasellesSeccions c;
    c.Membrete = parInforme.TeCapInformeGeneral();
    c.CapInforme = teAlcada(parInforme.CapiPeuInforme(), parInforme.CapInforme);
    c.PeuInforme = teAlcada(parInforme.CapiPeuInforme(), parInforme.PeuInforme);
    c.CapPlana = teAlcada(parInforme.CapiPeuPlana(), parInforme.CapPlana);
    c.PeuPlana = teAlcada(parInforme.CapiPeuPlana(), parInforme.PeuPlana);
    const TPlanaDisseny* detall = parInforme.Detall >= 0 && parInforme.Detall < parInforme.count()
                                      ? parInforme.Plana(parInforme.Detall)
                                      : nullptr;
    // The detail is judged by its line height, the value AplicaCasellesInforme sets to 0 when
    // unticking, and not by the height of its page.
    c.Detall = detall && detall->AlcadaLiniaDetallPixels != 0;
    return c;
}

int AlcadaTitolPlana() { return EsDissenyUsuari() ? 0 : 18; }

namespace {

// Gives null for an index outside the report, so callers can test the page instead of the range.
TPlanaDisseny* PlanaIndex(const TInforme& parInforme, int parIndex)
{
    return parIndex >= 0 && parIndex < parInforme.count() ? parInforme.Plana(parIndex) : nullptr;
}

// A band page 50 pixels high and as wide as the detail.
void DimensionaPlanaSeccio(TInforme& parInforme, TPlanaDisseny& parPlana, bool parTitolADalt)
{
    const qint32 h = m61::PixelsATwips(QPoint(0, 50)).y();
    const TPlanaDisseny* detall = PlanaIndex(parInforme, parInforme.Detall);
    const qint32 ampleTwips = detall ? detall->TWidth() : parPlana.TWidth();
    const qint32 amplePixels = detall ? detall->Width() : parPlana.Width();
    // The page keeps its size twice, in twips and in pixels, and both must be set together.
    // Without a detail page it keeps its own width.
    parPlana.SetTBounds(parPlana.TLeft(), parPlana.TTop(), ampleTwips, h);
    parPlana.SetBoundsPlataforma(parTitolADalt ? 0 : parPlana.Left(), parTitolADalt ? AlcadaTitolPlana() : parPlana.Top(),
                                 amplePixels, 50);
}

// Deletes the items and takes the size away, but leaves the page in the report, because the other
// half of its pair may still be in use.
void BuidaPlanaSeccio(TPlanaDisseny& parPlana)
{
    parPlana.SetTBounds(parPlana.TLeft(), parPlana.TTop(), 0, 0);
    parPlana.SetBoundsPlataforma(0, 0, 0, 0);
    // A copy: each item takes itself out of the page's list as it goes.
    const QList<TComponentInforme*> items = parPlana.Controls();
    qDeleteAll(items);
}

}  // namespace

void AplicaCasellesInforme(TInforme& parInforme, const TCasellesSeccions& parCaselles,
                           const TCasellesSeccions& parObertura, bool parTitolADalt)
{
    if (parCaselles.Membrete != parInforme.TeCapInformeGeneral())
        parInforme.SetTeCapInformeGeneral(parCaselles.Membrete);
    parInforme.SetTeCapPlanaGeneral(parInforme.TeCapInformeGeneral());

    // One band of a header and footer pair: ticked anew it gets its size (the pair switched on
    // first when it is off), unticked it is emptied and the pair goes when the other is unticked.
    const auto banda = [&](bool parMarcada, bool parOberta, bool parAltra, bool parInformeParell, int TInforme::*parIndex) {
        // Read again at each call, since the first band of a pair may have switched it. If only
        // CapPlana is newly ticked, its call turns the pair on and sizes the header; the later
        // PeuPlana call finds the pair on, empties the footer and keeps the pair.
        const bool parell = parInformeParell ? parInforme.CapiPeuInforme() : parInforme.CapiPeuPlana();
        const auto posaParell = [&](bool parValor) {
            if (parInformeParell)
                parInforme.SetCapiPeuInforme(parValor);
            else
                parInforme.SetCapiPeuPlana(parValor);
        };
        if (parMarcada && !parell) {
            posaParell(true);
            // The index is read through the member pointer only now, after the pair was switched
            // on, because the page may not exist before.
            if (TPlanaDisseny* p = PlanaIndex(parInforme, parInforme.*parIndex))
                DimensionaPlanaSeccio(parInforme, *p, parTitolADalt);
        } else if (parMarcada && !parOberta) {
            // Only a band that was unticked at opening is sized; one that was already ticked
            // matches no branch and keeps its height and items.
            if (TPlanaDisseny* p = PlanaIndex(parInforme, parInforme.*parIndex))
                DimensionaPlanaSeccio(parInforme, *p, parTitolADalt);
        } else if (!parMarcada && parell) {
            if (TPlanaDisseny* p = PlanaIndex(parInforme, parInforme.*parIndex))
                BuidaPlanaSeccio(*p);
            if (!parAltra)
                posaParell(false);
        }
    };
    banda(parCaselles.CapInforme, parObertura.CapInforme, parCaselles.PeuInforme, true, &TInforme::CapInforme);
    banda(parCaselles.CapPlana, parObertura.CapPlana, parCaselles.PeuPlana, false, &TInforme::CapPlana);
    if (TPlanaDisseny* detall = PlanaIndex(parInforme, parInforme.Detall)) {
        if (!parCaselles.Detall) {
            detall->AlcadaLiniaDetallPixels = 0;
            detall->AlcadaLiniaDetallTwips = 0;
        } else if (!parObertura.Detall) {
            // 227 twips are 227 * 254 / 1440 = 40 tenths of a millimetre. A line that was already
            // ticked at opening keeps its height.
            detall->AlcadaLiniaDetallPixels = 16;
            detall->AlcadaLiniaDetallTwips = -227;
        }
    }
    banda(parCaselles.PeuPlana, parObertura.PeuPlana, parCaselles.CapPlana, false, &TInforme::PeuPlana);
    banda(parCaselles.PeuInforme, parObertura.PeuInforme, parCaselles.CapInforme, true, &TInforme::PeuInforme);
    // Done once, after all the bands have their final sizes.
    parInforme.RecolocaPlanes();
}

// While a pair is off its index is ignored, whatever value it holds, and the result is checked
// against the page count, so an answer other than -1 can be given to Plana.
int PlanaDeSeccio(const TInforme& parInforme, int parSeccio)
{
    int index = -1;
    switch (parSeccio) {
    case saPeuInforme:
        index = parInforme.CapiPeuInforme() ? parInforme.PeuInforme : -1;
        break;
    case saPeuPlana:
        index = parInforme.CapiPeuPlana() ? parInforme.PeuPlana : -1;
        break;
    case saDetall:
        index = parInforme.Detall;
        break;
    case saCapPlana:
        index = parInforme.CapiPeuPlana() ? parInforme.CapPlana : -1;
        break;
    case saCapInforme:
        index = parInforme.CapiPeuInforme() ? parInforme.CapInforme : -1;
        break;
    default:
        return -1;
    }
    return index >= 0 && index < parInforme.count() ? index : -1;
}

int CreaPlanaSeccio(TInforme& parInforme, int parSeccio)
{
    // Relies on the order of TSeccioActiva: codes 2 to 6 are the sections with a page.
    if (parSeccio < saPeuInforme || parSeccio > saCapInforme)
        return -1;
    int index = PlanaDeSeccio(parInforme, parSeccio);
    // An existing page is returned untouched, with its size and items.
    if (index >= 0)
        return index;
    if (parSeccio == saPeuInforme || parSeccio == saCapInforme)
        parInforme.SetCapiPeuInforme(true);
    else
        parInforme.SetCapiPeuPlana(true);
    // Looked up again because the index counts only once the pair is on.
    index = PlanaDeSeccio(parInforme, parSeccio);
    if (TPlanaDisseny* p = PlanaIndex(parInforme, index)) {
        // With height 0 the new page still reads as unticked in CasellesDeInforme.
        p->SetTBounds(p->TLeft(), p->TTop(), 0, 0);
        p->SetBoundsPlataforma(0, 0, 0, 0);
    }
    return index;
}
