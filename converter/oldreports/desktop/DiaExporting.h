#pragma once

// Exporting an old report: TDiaExporting, the progress dialog whose Cancel stops the run, and
// the drivers the preview and the print queue call: the save dialog with its formats and page
// interval (ExportaPagines, ExportaTot), the export to a given name (ExportaANomFitxer) and the
// numbered page files for fax and mail (ExportaFitxer).

#include "DiaPrinting.h"
#include "InformeExportacio.h"
#include "StdDialog.h"

class TM61Animacio;

class TDiaExporting : public TStdDialog, public TProgresExportacio {
    Q_OBJECT
public:
    // FormCreate: the text area beside the animation, only Cancel shown.
    explicit TDiaExporting(TEstatImpressio& parEstat, QWidget* parPare = nullptr);

    // BCancelarClick: Esc to the report (the cancelled mark and the abort request) and the
    // dialog marked cancelled.
    void BCancelarClick();
    bool Cancellat() const { return fCancellat; }
    TM61Animacio* Animacio;

    void PosaTitol(const QString& parTitol) override;
    void MostraText(const QString& parText) override;
    void ProcessaMissatges() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TEstatImpressio& fEstat;
    bool fCancellat = false;
};

// What the export drivers take of a report besides its run.
struct TExportacioDInforme {
    TExecucioInforme* Execucio = nullptr;
    TInforme* Informe = nullptr;  // paper and currency; may be none (an A4 page)
    // Job keywords: "NO_RECTIFICAR_PDF" clears it; "DIALOGO_EXPORTACION_MOSTRAR_XML" offers the
    // invoice formats.
    bool PDFModificable = true;
    bool FormatsFactura = false;
    // The kind last used (TipusExportacio).
    int Tipus = tePDF;
    // The queued job's procedure that writes the Facturae invoice (kinds 5 and 6) into the file
    // named; the report's pages are not generated for it. Set by the print queue's job.
    std::function<void(const QString& FitxerFactura)> OnExportaFactura;
};

// The program's last export folder.
QString& CarpetaDarreraExportacio();

// ExecutaExportacio: the export proper under TDiaExporting (modal) or at once; with parAtura the
// run ends afterwards.
void ExecutaExportacio(TExportacioDInforme& parExportacio, const QString& parFitxer, bool parAtura, bool parModal);
// ExportaANomFitxer: true when the export completed (the report footer placed, or not cancelled);
// a file that cannot be made is told with text 45028 and gives false.
bool ExportaANomFitxer(TExportacioDInforme& parExportacio, bool parAtura, int parTipus, bool parModal,
                       const QString& parFitxer);
// ExportaPagines: the save dialog until an export completes or the user cancels; an existing
// file is replaced after text 45029. With parPaginaActual -1 none.
void ExportaPagines(TExportacioDInforme& parExportacio, bool parAtura, int parPaginaActual, int parNombrePagines);
void ExportaTot(TExportacioDInforme& parExportacio, bool parAtura);
// ExportaFitxer: the pages as base.001, base.002 ... (kind 7). With DemanaInterval and more than
// one page the interval is asked first (TM61EXPDLF, from the current page, 1 when -1); false when
// it is not accepted.
bool ExportaFitxer(TExportacioDInforme& parExportacio, bool parAtura, int parPaginaActual, bool parModal,
                   const QString& parBase, int parNombrePagines);
