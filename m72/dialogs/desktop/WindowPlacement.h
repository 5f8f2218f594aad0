#pragma once

// The standard sizes and places of windows inside the main window: an MDI child at a given
// width, centred beside the side panel at the full available height; a dialog by the left and
// top rules of the MDI client area.

class QRect;
class QWidget;

// The window (its MDI sub-window when it has one) at width parAmplada, centred in the MDI client
// area, from the standard top margin down the available height.
void PosaPosicioEstandard(QWidget* parFinestra, int parAmplada);
// The standard placement at the reference width 1024.
void PosaMidaFinestraEstandard(QWidget* parFinestra);
// Keeps the size; left and top from the rules of the MDI client area for the window's border.
void CentraFinestra(QWidget* parFinestra);
// A window's frame centred on parArea (the frame's top-left kept inside it).
void CentraSobre(QWidget* parFinestra, const QRect& parArea);
// Centred on the main window; on the active monitor while there is no visible main window.
void CentraSobreFinestraPrincipal(QWidget* parFinestra);
// Centred on the active monitor.
void CentraSobrePantalla(QWidget* parFinestra);
// An MDI child taller than the area left for the windows (the standard height counts on the
// main window's reference layout) ends at the area's bottom, down to its minimum height.
void CapDinsAreaMDI(QWidget* parFinestra);
