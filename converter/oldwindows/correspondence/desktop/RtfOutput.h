#pragma once

// The output services the old RTF windows share: the letterheads (the old reports "M61RTFM" of
// the first page and "M61RTFM2" of the others, drawn through the old report runner as pictures
// into an editor's header), the page handed to the printer configuration, the print dialog of an
// editor, ImprimeixFusioRTF (an RTF mail merge run for a destination under the progress window)
// and ImprimeixGraficRTF (a chart laid into an RTF page and printed, previewed, exported or
// sent). The widget-free rules are in RtfOutput.Regles.h.

#include "RtfOutput.Regles.h"

#include <QString>

class QWidget;
class TM61Taula;
class TM61WPRichText;
class tRTFMerge;

// Letterhead reports of the first page and of the others.
inline const QString kMembretPrimeraPagina = QStringLiteral("M61RTFM");
inline const QString kMembretAltresPagines = QStringLiteral("M61RTFM2");

// "M61RTFM2" as the header of all pages and "M61RTFM" as the header of the first page; the
// report table's current record is kept; each letterhead's errors are ignored.
void PosaMembretes(TM61WPRichText& parEditor);
// With parTambeTotes "M61RTFM2" on all pages; then "M61RTFM2" (parSegonaAPrimera) or "M61RTFM"
// on the first page. The report table's record is kept, errors ignored.
void PosaMembretesOpcions(TM61WPRichText& parEditor, bool parSegonaAPrimera, bool parTambeTotes);
// Draws report parNomInforme's first page (its letterhead area, design section 1) as a picture
// and sets it as the header of the first page (parPrimeraPagina) or of all pages; the header
// distance becomes the top margin. Raises what the report runner raises (a missing report).
void PosaMembreteDeLlistat(TM61WPRichText& parEditor, bool parPrimeraPagina, const QString& parNomInforme);

// The editor's paper into the run's printer configuration (ConfiguracioImpressoraM61); raises a
// range error for a side of 6553.6 mm or more.
void PosaPaginaRTFAConfiguracio(TM61WPRichText& parEditor);

// The print dialog of an editor (page range only with parAmbPagines; from and to
// parPaginaActual, -1 reading as 1) and the printing of its document: the chosen printer is
// remembered, copies collated by printing the range that many times. parResultat says whether
// it printed and which pages.
void DialegImpressioRTF(TM61WPRichText& parEditor, int parPaginaActual, int parNombrePagines,
                        TM61ResultatImpressioRTF& parResultat, bool parAmbPagines);

// Runs a merge for destination parDesti (its ModeFusio, also for a merge given); true when it
// completed. Without parFusio a merge is
// made on the template parPlantilla, the records parRegistres and the report row parFilaInforme,
// with the value parValor handed on unchanged and the sending flag for destination 6, and freed
// afterwards. parTipusImpressora 1 or 2 first reads the printer configuration from the user's
// first or second printer. A merge marked to run directly runs at once (its result); else under the
// progress window (text 337 and the title, or 42005 when printing). A run that did not complete
// marks the merge cancelled for destinations 2 and 3 or when it merged nothing.
bool ImprimeixFusioRTF(quint8 parDesti, const QString& parPlantilla, int parValor, quint8 parTipusImpressora,
                       tRTFMerge* parFusio, TM61Taula* parRegistres, TM61Taula* parFilaInforme);

// The chart report a chart output lays into its page: the chart panel (drawn as a picture), the
// page margins (twips; top and bottom stored negative), the letterhead flag and the report's
// kind (3: a user's chart report, which the preview may define).
struct TM61InformeGraficRTF {
    QWidget* PanellGrafic = nullptr;
    int MargeEsquerre = 397;
    int MargeDret = 397;
    int MargeSuperior = -567;
    int MargeInferior = -850;
    bool Membret = false;
    quint8 Tipus = 0;
};

// A chart output: its destination (which the preview may change to 5, define), the chart
// report's name and the chart report.
class TGraficRTF {
public:
    quint8 Desti = kDestiRTFImprimir;
    QString Nom;
    TM61InformeGraficRTF* Informe = nullptr;
};

// Lays the chart into a hidden editor on an A4 page and outputs it for its destination: 0 print
// (the print dialog when ImpressioDialegPrimer asks), 2 the preview in chart mode, 4 export
// (RTF, BMP, EMF as a picture, PDF; opened afterwards when ObreDespresExportar), 6 send (the
// first page as a picture handed to the mail window). 1 done, 2 failed (the modal result of the
// preview for destination 2).
int ExecutaGraficRTF(TGraficRTF& parGrafic);
// Builds the chart output and runs it; its result.
int ImprimeixGraficRTF(quint8 parDesti, const QString& parNom, TM61InformeGraficRTF& parGrafic, quint8 parTipusImpressora);

// The print-dialog request (ImpressioDialegPrimer) and the open-after-export mark
// (ObreDespresExportar) are the merge's process-wide flags (M61MERGE.Regles.h).
