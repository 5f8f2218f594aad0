#pragma once

// Screen layout of M72.Defs.Constants (split: the layout arithmetic; colours and fonts are
// M72.Defs.Constants.Colors and .Fonts, the reading of the real screen .Escriptori).
//
// The program was laid out for a 1024 x 768 screen: the main window has a header bar and, on
// wide screens, a side panel; MDI children and process dialogs are placed relative to them.
// These routines compute that layout from a snapshot of the screen and the main window, so the
// arithmetic is the same whether the numbers come from a real monitor or from a test.

#include <QRect>
#include <QStringList>

constexpr int AmpladaPantallaReferencia = 1024;
constexpr int AlcadaPantallaReferencia = 768;
// Below this width a screen is narrow (no side panel, a lower header).
constexpr int AmpladaMinimaPantallaAmple = 1251;

// Border kind of a dialog: 2 sizeable, 1 dialog border, 0 none.
enum tM72TipusVora { tvCap = 0, tvDialeg = 1, tvRedimensionable = 2 };

// What the layout reads of the system, the active monitor and the main window.
struct tM72MetriquesPantalla {
    QRect Monitor;            // the active monitor
    QRect AreaTreball;        // its work area (without the taskbar)
    int AmpladaPantalla = 0;  // width of the whole screen
    int MarcRedimensionableX = 4;  // sizing frame
    int MarcRedimensionableY = 4;
    int MarcDialegX = 3;           // dialog frame
    int MarcDialegY = 3;
    int Vora3DX = 2;               // 3-D edge
    int Vora3DY = 2;
    int AlcadaTitolPetit = 17;     // small caption
    int AlcadaMenu = 19;
    bool PosicioBarraTasquesConeguda = true;
    bool BarraTasquesAutoAmagada = false;
    bool EstilVisual = false;

    bool HiHaFinestraPrincipal = false;
    bool PrincipalMaximitzada = false;
    bool PrincipalVisible = false;
    QRect PrincipalExterior;      // the main window with its frame
    int PrincipalClientAmplada = 0;
    int PrincipalClientAlcada = 0;
    int AmpladaMonitorPrincipal = 0;  // width of the main window's monitor

    bool AjudaAcoblada = false;   // help docked in the side panel
    int AmpladaPanellAjuda = 0;   // that panel's width; 0 when it is not a visible panel

    bool EsComplement = false;    // this process runs as an add-on
    QStringList Arguments;        // the command line, without the program
};

bool EsPantallaEstreta(const tM72MetriquesPantalla& m);
int DonaAmpladaReferenciaAmbMarc(const tM72MetriquesPantalla& m);
int DonaAlcadaReferencia(const tM72MetriquesPantalla& m);
// The 3-D edge on a narrow screen, else 0.
int DonaVoraX(const tM72MetriquesPantalla& m);
int DonaVoraY(const tM72MetriquesPantalla& m);
// Height of the main window's header bar: 0 without a main window, 39, 48 or 31.
int DonaAlcadaCapcalera(const tM72MetriquesPantalla& m);
int DonaMargeSuperiorMDI(const tM72MetriquesPantalla& m);
int DonaAlcadaClientMDI(const tM72MetriquesPantalla& m);
// The main window's client width, corrected while it is maximised but not yet shown.
int DonaAmpladaClientPrincipal(const tM72MetriquesPantalla& m);
int DonaAmpladaPanellLateral(const tM72MetriquesPantalla& m);
// Left of an MDI child of width parAmplada: centred in the free client width, never negative.
int DonaLeftMDI(const tM72MetriquesPantalla& m, int parAmplada);
int DonaAlcadaMaximaFinestra(const tM72MetriquesPantalla& m);
int DonaAjustBarraTasques(const tM72MetriquesPantalla& m);
bool FinestraPrincipalMaximitzada(const tM72MetriquesPantalla& m);
// A dialog's right edge on the right edge of the 1024-pixel working area.
int DonaLeftFinestra(const tM72MetriquesPantalla& m, int parAmpladaClient, int parTipusVora);
// A dialog's bottom edge on the bottom of the MDI area.
int DonaTopFinestra(const tM72MetriquesPantalla& m, int parAlcadaClient, int parTipusVora);
int DonaAjustMarcSuperior(const tM72MetriquesPantalla& m);
