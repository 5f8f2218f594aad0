/*
 * Lets the preview pull pages from the run of an old report. ImprimeixPlana has the execution
 * print one page on request, under two guards that hold the report's margins and the cancel flag
 * in their page-time state. The progress queries read the execution's counters, and the hint and
 * question queries read lists kept in the report. The report pointer may be null, so the methods
 * that use it test it first; the execution is a reference and must outlive the object.
 */
#include "OldReportPageSource.h"

#include "INFORME3.Regles.h"
#include "Informe.h"
#include "LanguageTexts.h"
#include "Llistats.Preview.Metafile.h"
#include "M61VGLOB.h"
#include "PreviewAttachments.h"
#include "WinPaths.h"

#include <QImage>

#include <array>

TFontPlanesInforme::TFontPlanesInforme(TExecucioInforme& parExecucio, TInforme* parInforme)
    : fExecucio(parExecucio), fInforme(parInforme)
{
    // Without the global module both MarquesAdjunt and Programa stay empty.
    if (!M61GLOB)
        return;
    for (const TM61Idioma* idioma : {M61GLOB->Idioma.get(), M61GLOB->IdiomaSegon.get()})
        if (idioma)
            if (const QString marca = MarcaAdjunt(idioma->LlegeixSenseHint(1368)); !marca.isEmpty())
                MarquesAdjunt << marca;
    Programa = M61GLOB->NomPrograma;
}

bool TFontPlanesInforme::EsReferenciaAdjunt(const QString& parTexte) const
{
    // The :: is needed to reach the free function: inside the class the plain name finds this
    // member.
    return ::EsReferenciaAdjunt(parTexte, MarquesAdjunt, Programa);
}

namespace {

// The report's margins at 0 while a page renders in zero-margin mode, put back afterwards.
class MargesZeroInforme {
public:
    // With parActiu false the stored pointer is null, which turns the destructor into a no-op as
    // well.
    MargesZeroInforme(TInforme* parInforme, bool parActiu) : fInforme(parActiu ? parInforme : nullptr)
    {
        if (!fInforme)
            return;
        fMarges = {fInforme->MarIz(), fInforme->MarDe(), fInforme->MarSu(), fInforme->MarIn()};
        fInforme->SetMarIz(0);
        fInforme->SetMarDe(0);
        fInforme->SetMarSu(0);
        fInforme->SetMarIn(0);
    }
    // Runs also when printing the page throws, so the report gets its margins back on that path
    // too.
    ~MargesZeroInforme()
    {
        if (!fInforme)
            return;
        fInforme->SetMarIz(fMarges[0]);
        fInforme->SetMarDe(fMarges[1]);
        fInforme->SetMarSu(fMarges[2]);
        fInforme->SetMarIn(fMarges[3]);
    }

private:
    TInforme* fInforme;
    std::array<qint32, 4> fMarges{};
};

// The interruptible flag cleared while the page renders (Escape and cancel act only outside).
class SenseInterrupcio {
public:
    explicit SenseInterrupcio(TEstatImpressio& parEstat) : fEstat(parEstat) { fEstat.CancelacioPermesa = false; }
    ~SenseInterrupcio() { fEstat.CancelacioPermesa = true; }

private:
    TEstatImpressio& fEstat;
};

}  // namespace

bool TFontPlanesInforme::ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas&)
{
    // The old engine shades ruled sections on the page itself: the ruled layer stays empty.
    TCanvasInforme canvas(parCanvas, TTipusCanvasInforme::tciPreview);
    // Must come before the background is placed, whose origin is computed from MarIz and MarSu.
    MargesZeroInforme marges(fInforme, ModeSenseMarges);
    if (fInforme && Fons.size() >= parNumPlana && parNumPlana >= 1) {
        const QImage fons(winpaths::toLocal(Fons.at(parNumPlana - 1)));
        if (!fons.isNull()) {
            const QPoint origen = canvas.Punt(fInforme->MarIz(), fInforme->MarSu());
            parCanvas.DrawImage(QRect(origen, fons.size()), fons);
        }
    }
    SenseInterrupcio senseInterrupcio(fExecucio.Estat());
    try {
        const bool mes = fExecucio.ImprimeixPagina(&canvas, parNumPlana);
        // Still true for a last page that printed something: sheet 3 with 2 pages per sheet starts
        // at logical page 5, so 5 or more generated pages are enough.
        return mes || fExecucio.PlanesGenerades() >= PrimeraPlanaLogica(parNumPlana);
    } catch (...) {
        // Nothing clears this flag, so Avortat stays true after one failed page.
        fFallada = true;
        throw;
    }
}

int TFontPlanesInforme::PlanesPerFull() const
{
    if (!fInforme || fInforme->ModePlanesPerFull == 0)
        return 1;
    // A count below 1 is raised to 1, so that PrimeraPlanaLogica advances from sheet to sheet.
    return std::max(1, int(fInforme->PlanesPerFull));
}

int TFontPlanesInforme::PrimeraPlanaLogica(int parFull) const
{
    // Sheets count from 1: with 3 pages per sheet, sheets 1, 2 and 3 start at pages 1, 4 and 7.
    return PlanesPerFull() * (parFull - 1) + 1;
}

int TFontPlanesInforme::PlanesProduides() const
{
    return fExecucio.PlanesGenerades();
}

bool TFontPlanesInforme::EsComplet() const
{
    return fExecucio.EsUltimPeu();
}

bool TFontPlanesInforme::Avortat() const
{
    const TEstatImpressio& estat = fExecucio.Estat();
    return fFallada || estat.Cancellat || estat.PeticioAvortar;
}

bool TFontPlanesInforme::EsPlanaMesNova(int parNumPlana) const
{
    return EsPlanaMesNovaInforme(PlanesPerFull(), PlanesProduides(), parNumPlana);
}

QList<tLLCampHint> TFontPlanesInforme::CampsHintPlana() const
{
    QList<tLLCampHint> camps;
    if (!fInforme)
        return camps;
    for (const TInforme::TAreaHint& area : fInforme->AreesHint)
        camps.append({area.Rect, area.Numero, area.Text});
    return camps;
}

bool TFontPlanesInforme::TePreguntes() const
{
    return fInforme && !fInforme->OcurrenciesPreguntes.isEmpty();
}

bool TFontPlanesInforme::LlegeixMarcaPregunta(const QString& parTexte, tLLMarcaPregunta& parMarca) const
{
    const QString marca = QString::fromUtf16(cMarcaPreguntaInformeAntic);
    if (!fInforme || !parTexte.startsWith(marca))
        return false;
    bool ok = false;
    // With 4 occurrences, the marker followed by 3 is accepted; 4, a negative number or no number
    // is refused, and parMarca is then left untouched.
    const int numero = parTexte.mid(marca.size()).trimmed().toInt(&ok);
    if (!ok || numero < 0 || numero >= fInforme->OcurrenciesPreguntes.size())
        return false;
    parMarca = {};
    parMarca.NumPregunta = numero;
    return true;
}

QString TFontPlanesInforme::RespostaPregunta(const tLLMarcaPregunta& parMarca) const
{
    // The answers are a separate list from the occurrences, so an index accepted by
    // LlegeixMarcaPregunta is checked again here; one beyond the list gives an empty text.
    if (!fInforme || parMarca.NumPregunta < 0 || parMarca.NumPregunta >= fInforme->RespostesPreguntes.size())
        return {};
    return fInforme->RespostesPreguntes.at(parMarca.NumPregunta);
}

std::unique_ptr<TFontPlanesInforme> FontPlanesInformeAntic(TExecucioInforme& parExecucio, TInforme* parInforme)
{
    return std::make_unique<TFontPlanesInforme>(parExecucio, parInforme);
}
