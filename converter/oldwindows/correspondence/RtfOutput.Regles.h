#pragma once

// The widget-free rules of the old RTF output services (desktop/RtfOutput.h): the destinations
// of a merge or a chart, the paper an RTF page hands to the printer configuration, the margins
// of a chart page, the print dialog's first page, the export file names and the caption of a
// merge run. Qt Core only.

#include "M61Impressores.h"

#include <QString>
#include <QtGlobal>

// Destinations of an RTF merge or chart (shared with the merge object).
constexpr quint8 kDestiRTFImprimir = 0;
constexpr quint8 kDestiRTFPantalla = 2;
constexpr quint8 kDestiRTFExportar = 4;
constexpr quint8 kDestiRTFDefinir = 5;
constexpr quint8 kDestiRTFEnviar = 6;

// Printer configuration kinds of the callers: 0 leaves the run's configuration, 1 and 2 read it
// first from the printer of the user's first or second definition.
constexpr quint8 kImpressoraRTFActual = 0;

// The page of an RTF document as the printer configuration sees it (twips; the sizes of a
// landscape page as the paper lies).
struct TM61PaginaRTF {
    int AmpladaTwips = 11905;
    int AlcadaTwips = 16837;
    bool Apaisada = false;
    // The document's paper is the editor's named A4 (not a custom size).
    bool A4 = false;
};

// The paper of the page in the configuration: size 9 (A4) for the named A4 or a custom page of
// 297 mm by 210 or 216 mm (to the nearest millimetre, the sides as the portrait page stands),
// else 256 (user-defined); length and width in tenths of a millimetre (twips / 566.929 x 100,
// rounded); orientation 2 landscape, 1 portrait. Raises EM72Error (range error) for a side of
// 6553.6 mm or more, leaving the configuration untouched.
void AplicaPaginaRTFAConfiguracio(const TM61PaginaRTF& parPagina, TW14ConfiguracioImpressora& parConfig);

// A chart page's margin (twips, the sign dropped) cut to whole millimetres and back:
// (mm x 14400 + 128) / 254 in integer arithmetic.
int ArrodoneixMargeGraficTwips(int parTwips);

// The page the print dialog proposes: 1 for -1 (no current page), else the page given.
int PaginaInicialDialegRTF(int parPaginaActual);

// The result of the RTF print dialog.
struct TM61ResultatImpressioRTF {
    bool Imprimit = false;
    int PrimeraPagina = 1;
    int DarreraPagina = 1;
};
// The last page printed without a range: all of them.
constexpr int kDarreraPaginaRTF = 268435455;

// An exported file's name: the chosen name with its extension (any) replaced by parExtensio
// (".PDF", ".RTF", ".BMP", ".EMF"); "informe.pdf" and "informe" both give "informe.PDF".
QString NomFitxerExportacioRTF(const QString& parNom, const QString& parExtensio);

// The save dialog's filter of a chart export, Catalan when the system's language is Catalan;
// the PDF entry (index 4) is preselected.
QString FiltreExportacioGraficRTF(bool parCatala);

// The progress window's caption of a merge run for a destination other than printing: text 337
// followed by the trimmed title, or by the template when the title is blank.
QString TitolExecucioFusioRTF(const QString& parTexte337, const QString& parTitol, const QString& parPlantilla);
