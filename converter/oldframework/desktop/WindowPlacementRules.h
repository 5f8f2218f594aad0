#pragma once

// The old framework's layout rules: where its dialogs, process and list windows go, from the
// main window, the active monitor, the frame sizes and the start-up flags. Child windows stay
// in the main window's work column (1020 pixels beside a 191-pixel left panel on ordinary
// screens). In complement mode the main window stands 10,000 pixels above its place and the
// rules add them back. Pure arithmetic over a snapshot (WindowPlacement.h takes the real one).

#include "M72.Defs.Constants.Pantalla.h"

#include <QRect>

struct tM61Pantalla {
    tM72MetriquesPantalla M;     // monitor, work area, frames and the main window
    bool Complement = false;        // CodiComplement set
    bool ModulPantallaPetita = false;  // module "RH" or "RJ"
    bool Pantalla1024 = false;      // flag 16, "/1024"
    bool Audiovisual = false;       // flag 8, "/AUDIOVISUAL"
    bool Restaurada = false;        // an argument begins with "/RESTAURADA"
    // The screen's active form, when there is one besides the main window.
    bool HiHaFormaActiva = false;
    QRect FormaActiva;              // with its frame
    int FormaActivaClientAmplada = 0;
    int FormaActivaClientAlcada = 0;
    int VoraFormaActiva = 0;
};

constexpr int kDesplacamentComplement = 10000;

bool EsPantallaReduida(const tM61Pantalla& p);
int MarcReduitHoritzontal(const tM61Pantalla& p);
int MarcReduitVertical(const tM61Pantalla& p);
bool EsFinestraMaximitzada(const tM61Pantalla& p);
int AmpladaFinestraPrincipal(const tM61Pantalla& p);
int AmpladaPanellEsquerre(const tM61Pantalla& p);
int AmpladaAreaTreball(const tM61Pantalla& p);
int AmpladaMode1024(const tM61Pantalla& p);
int AjustMarcVertical(const tM61Pantalla& p);
int AlcadaAreaTreball(const tM61Pantalla& p);
int AlcadaMaximaFinestra(const tM61Pantalla& p);
int DesplacamentCentratHoritzontal(const tM61Pantalla& p, int parAmplada);
int DesplacamentVerticalFinestres(const tM61Pantalla& p);
int MargeSuperiorPantallaGran(const tM61Pantalla& p);
int MargeInferiorPantallaGran(const tM61Pantalla& p);
int AlcadaUtilFinestraPrincipal(const tM61Pantalla& p);
int AlcadaFinestraFilla(const tM61Pantalla& p);
int AmpladaFinestraMant(const tM61Pantalla& p);
int DonaAlcadaMarcDialeg(const tM61Pantalla& p);
// Left edge flush with the right edge of the main window's work column.
int LlocEsquerraFinestra(const tM61Pantalla& p, int parAmpladaClient, int parTipusVora);
// Top edge flush with the bottom of the main window's usable area.
int LlocSuperiorFinestraPrincipal(const tM61Pantalla& p, int parAlcadaClient, int parTipusVora);
// Left edge flush with the right edge of the active window's client area.
int DonaDretaFinestra(const tM61Pantalla& p, int parAmpladaClient, int parTipusVora);
// Top edge flush with the bottom of the active window's client area.
int LlocSuperiorFinestra(const tM61Pantalla& p, int parAlcadaClient, int parTipusVora);
