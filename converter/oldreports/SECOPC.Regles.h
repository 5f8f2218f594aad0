#pragma once

// The widget-free half of the designer's sections dialog (TFSecOpc): which bands a report has
// (letterhead, report header and footer, page header and footer, detail line), the samples the
// miniature shows for them, the miniature's geometry scaled from the report's paper, margins and
// section heights, and the bands applied to the report.

#include <QRect>

class TInforme;

// The six boxes of the dialog, by role.
struct TCasellesSeccions {
    bool Membrete = false;       // C1PAG: letterhead (TeCapInformeGeneral)
    bool CapInforme = false;     // CPINF: report header (hidden, carries the opening state)
    bool CapPlana = false;       // CPPag: page header
    bool Detall = false;         // Detalle: detail line
    bool PeuPlana = false;       // PPag: page footer
    bool PeuInforme = false;     // PInf: report footer
    bool operator==(const TCasellesSeccions&) const = default;
};

// The focused section's code: 0 none (records edit, OK), 1 letterhead, 2 report footer, 3 page
// footer, 4 detail, 5 page header, 6 report header.
enum TSeccioActiva { saCap = 0, saMembrete = 1, saPeuInforme = 2, saPeuPlana = 3, saDetall = 4, saCapPlana = 5,
                     saCapInforme = 6 };

// Which samples of the miniature are visible.
struct TMostresSeccions {
    bool NomEmpresa = false;
    bool TitolLlistat = false, LNumero = false, LImporte = false;
    bool LFecha = false, LPagina = false, LNombre = false;
    bool Numero = false, Importe = false, Nombre = false;
    bool LLTotal = false, Total = false, LTotal = false;
    bool LLSuma = false, Suma = false, LSuma = false;
    bool operator==(const TMostresSeccions&) const = default;
};

// The samples that the boxes show, with parRegistres records per line (names only with one).
TMostresSeccions MostresDeCaselles(const TCasellesSeccions& parCaselles, int parRegistres);
// A box click on the focused section: only that section's samples change, to parEstat (the
// box's new state); parTextRegistres is the records edit's text (the report footer's caption
// wants it to be exactly "1", the others a number below 2).
void ClicaCasellaSeccio(TMostresSeccions& parMostres, int parSeccio, bool parEstat, const QString& parTextRegistres);
// Whether the extra-data button may open the focused section's properties.
bool InfComplActiu(int parSeccio, const TCasellesSeccions& parCaselles);

// The miniature, pixels of the dialog's sheet (sheet origin (0, 0)).
struct TMiniaturaFull {
    int AmpleFull = 0, AltFull = 0;  // W x H
    QRect Pagina;                    // SPagina: the printable area
    QRect Membrete, CapPlana, Detall, PeuPlana, PeuInforme;
};
// The sheet and the section rectangles of the report for the visible samples and the records
// per line (the sections of hidden samples are 0 high).
TMiniaturaFull CalculaMiniatura(const TInforme& parInforme, const TMostresSeccions& parMostres, int parRegistres);
// The paper of the miniature in tenths of a millimetre (width, height): A4 for an unforced or A4
// paper (landscape when forced so), else the report's own.
QPoint PaperMiniatura(const TInforme& parInforme);

// The boxes as the report has them when the dialog opens.
TCasellesSeccions CasellesDeInforme(const TInforme& parInforme);
// The boxes applied to the report: the letterhead switched, each band page sized (50 pixels,
// the detail page's width) when ticked anew or emptied when unticked (a header and footer pair
// stays while either of them is ticked), the detail line 4 mm or 0. parObertura is what the
// boxes were when the dialog opened (or at its last apply). parTitolADalt: sized pages start
// below their title bar (the dialog's own apply). The pages are laid out again.
void AplicaCasellesInforme(TInforme& parInforme, const TCasellesSeccions& parCaselles,
                           const TCasellesSeccions& parObertura, bool parTitolADalt);
// The page of a focused section (2 to 6), -1 for the others or a missing page.
int PlanaDeSeccio(const TInforme& parInforme, int parSeccio);
// The extra data's step for a section whose page is missing: the header and footer pair
// switched on, the new page sized 0. Answers the page's index (-1 for codes without a page).
int CreaPlanaSeccio(TInforme& parInforme, int parSeccio);

// The pixel height of a page's title bar: 18, 0 in the user-level designer.
int AlcadaTitolPlana();
