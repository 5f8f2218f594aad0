#pragma once

// The old framework's layout rules on the real screen: the converter's main form registers
// itself, and windows are placed from a snapshot of it, the active monitor and the module.

#include "WindowPlacementRules.h"

class QScreen;
class QWidget;

// The program's main form (the converter's, hidden 10,000 pixels above the screen).
void PosaFinestraPrincipalM61(QWidget* parFinestra);
QWidget* FinestraPrincipalM61();
// The active form's monitor, unless that is the help viewer ("M61HELP3F"); then the main
// form's, or the first monitor.
QScreen* DonaMonitorActiu();
tM61Pantalla DonaPantallaM61();

// Places the window flush with the main form's work column and usable area (projector mode
// makes it 30 pixels taller and its picture buttons 30 lower).
void PosicionaFinestra(QWidget* parFinestra);
// Places it flush with the active window's client area.
void PosicionaFinestraActiva(QWidget* parFinestra);
void AjustaProjector(QWidget* parFinestra);
// Top at the large-screen margin, centred for that width, as high as the main form's usable area.
void PosaFinestraArea(QWidget* parFinestra, int parAmplada);
void AjustaFinestraAreaPrincipal(QWidget* parFinestra);
int DonaAlcadaFinestraFilla();

namespace m61 {
// Places every open child, process and list window again (the help viewer docked or undocked).
void RecolocaFinestres();
}
