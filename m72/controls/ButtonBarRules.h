#pragma once

// The standard button bar of windows, without widgets: the 44 change records by which a window
// states which of its controls and of the 17 standard buttons are visible, enabled, captioned,
// pictured or linked, and the positions of the bar's buttons.

#include "ButtonImages.h"

#include <QString>
#include <QtGlobal>

#include <array>

class QPixmap;

// The controls a window can change; the order is the index of the change records.
enum tControlsAModificar : quint8 {
    tModFulla1, tModFulla2, tModFulla3, tModFulla4, tModFulla5, tModFullaEdGlo,
    tModCodi, tModCodi1, tModCodi2, tModCodi3, tModCodi4, tModCodi5, tModCodi6, tModCodi7,
    tModCodi8, tModCodi9, tModCodi10, tModCodi11, tModCodi12, tModCodi13, tModCodi14,
    tModCodiUltim, tModReixa, tModPeu1, tModPeu2, tModPeu3, tModPeu4,
    tBotoConfig, tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD,
    tBotoF1, tBotoF2, tBotoF3, tBotoF4, tBotoANT, tBotoSIG,
    tBotoINS, tBotoSUP, tBotoINI, tBotoFIN, tBotoINT, tBotoESC,
};
constexpr int NombreControlsAModificar = tBotoESC + 1;
constexpr int NombreBotonsEstandard = tBotoESC - tBotoConfig + 1;

// The change record of one control; the defaults change nothing but visibility and enabling.
struct tModificacions {
    bool pVisible = true;
    bool pEnabled = true;
    qint32 pTag = 0;                // language text; 0 leaves it
    qint32 pHelpContext = 0;        // 0 leaves it
    tM72TipusImatge pTipusImatge = tCap;  // tCap leaves it
    const QPixmap* pGlyph = nullptr;      // not owned; applied with a new pTag
    qint32 pEnllac = -1;            // -1 leaves the link, 0 removes it
    quint16 pF3BuscarATaula = 0;
    bool pF3BuscarATaulaEnllacF2 = true;
    bool pMostrarLletraGranABoto2Lin = true;
    bool pTresPuntsSotaCaptionLlGranABoto2Lin = false;
};
using tModificacionsAFerAControls = std::array<tModificacions, NombreControlsAModificar>;

// Every record back to the defaults.
void PosaModificacionsPerDefecte(tModificacionsAFerAControls& parModificacions);

// Whether a record enables its control: pEnabled and either no link (pEnllac 0 or less) or a
// link to which the profile has some access (parTeAccesEnllac).
bool HabilitaSegonsModificacio(const tModificacions& parModificacio, bool parTeAccesEnllac);

// One standard button as the bar layout sees it, indexed by tControlsAModificar - tBotoConfig.
struct tBotoBarra {
    int Amplada = 34;
    bool Visible = true;
    int Left = 0;  // the designed place, which a hidden button keeps
};
struct tPosicionsBarra {
    int Top = 0;
    std::array<int, NombreBotonsEstandard> Left{};
};
// The bar along the bottom of a client area of parAmplada x parAlcada: the buttons of the right
// from ESC leftwards (a hidden button keeps its place and leaves no room), the configuration
// button and the two-line buttons from the left. parNomFinestra makes room for two buttons
// of the windows that need it.
tPosicionsBarra CalculaPosicionsBarra(int parAmplada, int parAlcada,
                                      const std::array<tBotoBarra, NombreBotonsEstandard>& parBotons,
                                      const QString& parNomFinestra);
