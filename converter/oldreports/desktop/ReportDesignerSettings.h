#pragma once

// The old report designer's settings dialogs as its tool bar opens them: the page (print
// options, or the paper width of a ticket-printer report), the sections (which bands the report
// has) and the design grid. Each is filled from the designed report, shown modally and applied
// when it closes with OK or its apply button; apply keeps it open, and a failed apply keeps it
// open with the error's message shown.

class QDialog;
class TDiaOpsTPV;
class TFInforme;
class TFModiReixa;
class TFSecOpc;

// "Definir Página" (BDefinirPagina): TDiaOps, or TDiaOpsTPV for a ticket-printer report.
void EditaPaginaInforme(TFInforme& parFinestra);
// The sections button (BActivacionBandas): TFSecOpc with its miniature.
void EditaSeccionsInforme(TFInforme& parFinestra);
// The grid button (BCuadricula): TFModiReixa; its values go to every page.
void EditaReixa(TFInforme& parFinestra);

// Fill and apply of each dialog (the apply does nothing unless the modal result is 1 or 4; it
// raises what the report refuses).
void OmpleOpcionsTPV(TFInforme& parFinestra, TDiaOpsTPV& parDialeg);
void AplicaOpcionsTPV(TFInforme& parFinestra, TDiaOpsTPV& parDialeg);
void OmpleSeccions(TFInforme& parFinestra, TFSecOpc& parDialeg);
void AplicaSeccions(TFInforme& parFinestra, TFSecOpc& parDialeg);
void OmpleReixa(TFInforme& parFinestra, TFModiReixa& parDialeg);
void AplicaReixa(TFInforme& parFinestra, TFModiReixa& parDialeg);
