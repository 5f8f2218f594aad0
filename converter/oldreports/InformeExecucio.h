#pragma once

// What a run of an old report draws on and writes into, and the settings its drivers give it.
// A page is drawn on a device canvas of the report engine (printer, PDF page, preview page,
// recorded page of the metafile export) seen through the old engine's twips mapping: 1440
// twips per inch, y growing upward, so a point below the paper's top edge has a negative y.
// Pages generated without a canvas are only laid out (skipped pages, text and spreadsheet
// exports). The printing and export drivers fill TEstatImpressio before asking for pages
// with TInforme::ImprimeixPagina.

#include "FontsImpressora.h"
#include "ReportComponent.h"
#include "TextDrawing.h"

#include "Llistats.Motor.Canvas.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <climits>
#include <functional>

class TFormula;
class TValorAval;

enum class TTipusCanvasInforme {
    tciImpressora,  // the report printer's own page: printer fonts apply, no background pictures
    tciPreview,     // a page shown on screen: limits shifted by the printer's unprintable offsets
    tciPdf,         // a page of the PDF export: its size is TEstatImpressio::MidaPaginaExportacio
    tciMetafile,    // a recorded page of the metafile export (".001"...): the same size rule
};

// A page's drawing surface. The device canvas stays the caller's.
class TCanvasInforme {
public:
    TCanvasInforme(tLLCanvas& parDispositiu, TTipusCanvasInforme parTipus);

    tLLCanvas& Dispositiu() const { return *fDispositiu; }
    TTipusCanvasInforme Tipus() const { return fTipus; }
    // The canvas is the report printer's (only then printer fonts replace the items' fonts).
    bool EsImpressora() const { return fTipus == TTipusCanvasInforme::tciImpressora; }
    // A PDF or metafile page: its size comes from the export, not from the printer.
    bool EsPaginaExportacio() const
    {
        return fTipus == TTipusCanvasInforme::tciPdf || fTipus == TTipusCanvasInforme::tciMetafile;
    }

    // Twips (y upward) to device pixels: window extent 1440 x 1440, viewport (dpi x, -dpi y).
    QPoint Punt(qint32 parX, qint32 parY) const;
    // The device rectangle between two twips corners, normalised (left <= right, top <= bottom).
    QRect Rectangle(const m61::TRect& parTwips) const;
    QRect Rectangle(qint32 parX, qint32 parY, qint32 parAmple, qint32 parAlt) const;
    int PixelsX(qint32 parTwips) const;
    int PixelsY(qint32 parTwips) const;
    qint32 TwipsX(int parPixels) const;

private:
    tLLCanvas* fDispositiu;
    TTipusCanvasInforme fTipus;
};

// A font, a colour and text flags of an old report as the device canvas takes them (the
// platform's system colours resolved: window text black, window white).
tLLFont FontLL(const TFontInforme& parFont);
quint32 ColorLL(qint32 parColor);
int FlagsLL(quint16 parFlags);

// The text routines' device (TextDrawing.h) over a page canvas, in device pixels, writing in
// one font.
class TCanvasTextInforme : public m61::TCanvasText {
public:
    TCanvasTextInforme(tLLCanvas& parDispositiu, const tLLFont& parFont) : fDispositiu(parDispositiu), fFont(parFont) {}
    int AmpladaText(const QString& parText) override;
    void DibuixaTextSistema(const m61::TRect& parRect, const QString& parText, quint16 parFlags) override;
    void EscriuTextColocat(const QPoint& parOrigen, const QString& parText, const QList<int>& parAvancos,
                           const m61::TRect& parRetall) override;
    void EscriuText(const QPoint& parOrigen, const QString& parText) override;
    void PosaEscapament(int parDecimesGrau) override { fEscapament = parDecimesGrau; }

private:
    tLLCanvas& fDispositiu;
    tLLFont fFont;
    int fEscapament = 0;
};

// A line or ticket printer that takes the text of text-mode printing directly: texts, and
// control codes that index the device's escape table (3/4 wide, 5/6 underline, 7/8 red, 9, 11,
// 12, 13 the marker codes, 0, 1, 2 start and end of a job).
class TDispositiuDirecte {
public:
    virtual ~TDispositiuDirecte() = default;
    virtual void EnviaTexte(const QString& parText) = 0;
    virtual void EnviaCodi(int parCodi) = 0;
};

// The writer of a text or spreadsheet export (kinds 0 to 3) while pages are generated with
// ExportantAFitxer set and no canvas. Null when the run is not exporting to such a file.
class TSortidaExportacio {
public:
    virtual ~TSortidaExportacio() = default;
    // A formula with CoordenadaExport other than 0 printed: its export text (the formatted
    // value with the export number fix; empty when its condition was false), its value, and
    // whether its condition held.
    virtual void EscriuFormula(TFormula& parItem, const QString& parText, const TValorAval& parValor,
                               bool parCondicio) = 0;
    // After every section that printed (TInforme::ImprimeixSeccio), whether or not something
    // was written in it.
    virtual void FiLiniaExportacio() = 0;
};

// The print and export drivers' settings of a run and the cancel marks the generator reads
// before every section, with the values a new report has.
struct TEstatImpressio {
    // Page range and copies (the print settling starts them again: IniciaImpressio).
    qint32 PaginaDesde = 1;
    qint32 PaginaFins = INT_MAX;
    qint32 NumCopiesImpressio = 1;
    bool CopiesIntercalades = true;

    // The report runs inside the print thread of the queue.
    bool ModeFil = false;
    // Text for a direct-print device: the page never fills, lines go to the device.
    bool ImpressioDirecta = false;
    TDispositiuDirecte* DispositiuDirecte = nullptr;  // not owned
    int NumeroDispositiuDirecte = 0;

    // Exporting to a file, of kind TipusExportacio (0 text, 1 delimited text, 2 and 3
    // spreadsheets, 4 PDF, 5 and 6 invoices, 7 metafiles).
    bool ExportantAFitxer = false;
    quint8 TipusExportacio = 0;
    TSortidaExportacio* SortidaExportacio = nullptr;  // not owned
    // The page size a PDF or metafile export prepared: (width, -height) in twips.
    QPoint MidaPaginaExportacio;

    // Cancel: allowed (the preview switches it off while it must not be interrupted), the
    // cancelled mark (Cancel button, Esc, the preview) and the abort request the generator
    // acts upon.
    bool CancelacioPermesa = true;
    bool Cancellat = false;
    bool PeticioAvortar = false;
    // The print queue's requests to create a new job from the running one (modes 0 and 1),
    // served in the print thread between sections.
    std::function<bool()> OnCreaTreballSincronitzat;

    // Label cells left empty before the first record of the first page (job keyword
    // "PRIMERAETIQUETA"); used once.
    qint32 PrimeraEtiquetaColumna = 0;
    qint32 PrimeraEtiquetaFila = 0;
    // Job keyword "IMPRIMERAPIDO": sections are not evaluated before they print.
    bool ImpressioRapida = false;
    // Formulas print through the form each page makes ready of them (field readers bound,
    // formats parsed, fonts worked out); off, every item prints the plain way (the same pages).
    bool ExecucioCompilada = true;

    // The runner's layout options: general header pages laid out but not drawn; preview
    // clipped to the paper; text-mode line snapping of alternative fonts.
    bool CapcaleresGeneralsNoDibuixades = false;
    bool RetallPaper = true;
    bool AjustLiniesFontAlternativa = true;

    // The report's printer: its geometry (pixels), orientation, and the fonts it has of its
    // own (none reported on this system: FuenteAlternativa then falls back to the items'
    // fonts). By default an A4 sheet at 600 dots per inch printable to its edges.
    m61::TMetriquesDispositiu MetriquesImpressora = MetriquesA4(600);
    bool ImpressoraVertical = true;
    // The framework's colour printing setting: negative amounts in red.
    bool ImpressioColor = true;
    QList<TFontImpresora> FontsImpressora;

    // An A4 sheet at that resolution with no unprintable margins.
    static m61::TMetriquesDispositiu MetriquesA4(int parDpi);
};

// The program-wide request to open an exported file with its program (set by the preview and
// the mail windows); a failed or cancelled run clears it.
extern bool PeticioObrirDespresExportar;
// The program's ruled-paper option (0 off, 1 on paper, 2 on exported pages only); each page
// starts with the report's shading toggle from it.
extern quint8 OpcioPaperPautat;

// A report run that failed: the message of text 42004 of the report's language file, the
// cause's own message on the line after it (none for a cancellation).
class EInformeAturat : public EM72Error {
public:
    EInformeAturat(const QString& parMissatge, const QString& parCausa, bool parCancellat);
    const QString& Causa() const { return fCausa; }
    bool Cancellat() const { return fCancellat; }

private:
    QString fCausa;
    bool fCancellat;
};

// A cancellation raised inside the generator: no message in the main thread,
// "Q9_STOP_THREAD" in the print thread.
class EAvortInforme : public EM72Error {
public:
    explicit EAvortInforme(const QString& parMissatge = QString()) : EM72Error(parMissatge) {}
};
