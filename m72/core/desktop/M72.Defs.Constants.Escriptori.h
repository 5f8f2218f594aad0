#pragma once

// Screen layout of M72.Defs.Constants on the real screen (split: what reads the monitors and
// the main window). Main thread only.

#include "M72.Defs.Constants.Pantalla.h"

class QScreen;
class QWidget;

// The main window registers itself here when it is created; none until then.
void PosaFinestraPrincipalPantalla(QWidget* parFinestra);
QWidget* FinestraPrincipalPantalla();
// The help viewer docks itself in the main window's side panel "PanelV1024Separador".
void PosaAjudaAcoblada(bool parAcoblada);
bool AjudaAcoblada();

// The monitor of the active form, unless that is the help viewer or the log-in dialog; then
// the main window's; without a main window the first monitor.
QScreen* DonaMonitorFinestraActiva();
// The screen, the active monitor and the main window as the layout reads them.
tM72MetriquesPantalla DonaMetriquesPantalla();

bool EsPantallaEstreta();
int DonaAmpladaReferenciaAmbMarc();
int DonaAlcadaReferencia();
int DonaVoraX();
int DonaVoraY();
int DonaAlcadaCapcalera();
int DonaMargeSuperiorMDI();
int DonaAlcadaClientMDI();
int DonaAmpladaClientPrincipal();
int DonaAmpladaPanellLateral();
int DonaLeftMDI(int parAmplada);
int DonaAlcadaMaximaFinestra();
int DonaAjustBarraTasques();
bool FinestraPrincipalMaximitzada();
int DonaLeftFinestra(int parAmpladaClient, int parTipusVora);
int DonaTopFinestra(int parAlcadaClient, int parTipusVora);
int DonaAjustMarcSuperior();

// The border kind a window records for the layout (dynamic property "TipusVora"; a dialog
// border when none is recorded).
int TipusVoraFinestra(const QWidget* parFinestra);
// Places every MDI child and every process or report-options window again, after the screen
// or the main window changed.
void RecolocaFinestres();
