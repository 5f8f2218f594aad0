#pragma once

// The printing of an old report: the settling of copies, the page loop with its copies and
// collation over the report printer, the printer fonts and the widening of text items for wide
// paper (with the way back), and the continuous-form paper codes. The run is seen through
// TExecucioInforme, the printer through the report engine's printer; the printing dialog is the
// loop's TProgresImpressio.

#include "InformeExecucio.h"
#include "M61Impressores.h"
#include "M72.Defs.Errors.h"

#include <QString>

class TFitxerDLL;
class TInforme;
class tLLImpressora;

// What printing and export drive of a report run (the report itself in the program, a page
// source of its own in tests).
class TExecucioInforme {
public:
    virtual ~TExecucioInforme() = default;
    virtual TEstatImpressio& Estat() = 0;
    // Opens the run (its tables) when it is not running.
    virtual void ObreExecucio() = 0;
    // Clears the advanced-record counter.
    virtual void BuidaRegistresAvancats() = 0;
    // Page n on the canvas, or only laid out without one; true when another page follows.
    virtual bool ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina) = 0;
    // Physical pages generated in the current run (0 before the first).
    virtual int PlanesGenerades() const = 0;
    // The report footer has been placed (or the run ended without one).
    virtual bool EsUltimPeu() const = 0;
    virtual void Atura() = 0;
    // The evaluator's NUMCOPIA.
    virtual void PosaNumCopia(int parCopia) = 0;
    // The report title (the printer job title, the sheets' names).
    virtual QString Titol() const = 0;
    virtual const TFitxerDLL* FitxerIdioma() const = 0;
};

// The run of a report itself.
class TExecucioDInforme : public TExecucioInforme {
public:
    explicit TExecucioDInforme(TInforme& parInforme) : fInforme(parInforme) {}
    TInforme& Informe() const { return fInforme; }
    TEstatImpressio& Estat() override;
    void ObreExecucio() override;
    void BuidaRegistresAvancats() override;
    bool ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina) override;
    int PlanesGenerades() const override;
    bool EsUltimPeu() const override;
    void Atura() override;
    void PosaNumCopia(int parCopia) override;
    QString Titol() const override;
    const TFitxerDLL* FitxerIdioma() const override;

private:
    TInforme& fInforme;
};

// The printing dialog as the page loop sees it.
class TProgresImpressio {
public:
    virtual ~TProgresImpressio() = default;
    // Text 42006 followed by the page number.
    virtual void MostraPagina(int parPagina) = 0;
    // Lets pending window messages through (Cancel and Esc are seen there).
    virtual void ProcessaMissatges() = 0;
    virtual void Tanca() = 0;
};

// The request a print run carries.
struct TPeticioImpressio {
    qint32 PaginaDesde = 1;
    qint32 PaginaFins = 2147483647;
    qint32 Copies = 1;
    bool Intercalades = true;
};

// What the printer offers the loop besides the engine's printer.
struct TCapacitatsImpressora {
    // The printer makes copies itself.
    bool FaCopies = false;
    // The run makes its copies itself even when the printer can.
    bool CopiesRefusades = false;
    // The program is a point-of-sale product (its printer first gets codes 0 and 2).
    bool ProgramaTPV = false;
};

// The page geometry the report engine reads of a printer: its sheet, printable area and offset
// in the pixels of the given resolution.
m61::TMetriquesDispositiu MetriquesDispositiu(const tLLImpressora& parImpressora, double parDpiX, double parDpiY);

// The program's option that asks for the print dialog before printing. (The printer the old
// reports go to and its device settings are the framework's printer configuration,
// ConfiguracioImpressoraM61.)
extern bool DemanaDialegImpressio;

// Copies of a run: NumCopias when forced or above 1, else the copies of the program's printer
// settings (visual themes enabled) or of the printer. Each settling starts again from one copy.
qint32 CopiesImpressio(bool parForzarCopias, qint32 parNumCopias, bool parTemesActius, qint32 parCopiesConfiguracio,
                       qint32 parCopiesImpressora);

// The page loop. Pages from the request's first while the report has more and up to its last,
// each copy (collated) or each page's copies in turn; the printer copies when it makes them. A
// cancelled run raises text 42004 with the dialog, nothing without one; a run that generated no
// page at all with the dialog raises a line break and text 45019. A failure aborts the printer
// document and goes on (a cancellation inside the print thread ends quietly).
void ImprimeixRang(TExecucioInforme& parExecucio, tLLImpressora* parImpressora, TProgresImpressio* parDialeg,
                   const TPeticioImpressio& parPeticio, const TCapacitatsImpressora& parCapacitats);

// Whether the program is one of the point-of-sale products.
bool EsProgramaTPV(const QString& parPrograma);

// The text items' fonts for the printer and wide paper: "Arial" 9, "AbadiMT" 10 and
// "Arial Narrow" 7 become the program's three printer fonts; on paper more than ten inches wide
// (report orientation not forced) the narrow fonts widen (20/17, 17/12) and the shapes above
// them follow; items anchored to the right keep their distance to the right edge. Each item
// keeps what it had, and PreparaPlanesSimple puts it back. Answers whether an item was widened.
bool PreparaPlanes(TInforme& parInforme, qint32 parAmpleImprimibleTwips);
void PreparaPlanesSimple(TInforme& parInforme);

// Continuous-form paper code of a size in tenths of mm (0 with the flag or for any other size).
int DonaCodiPaperContinu(bool parFlag, int parLlargada, int parAmplada);
