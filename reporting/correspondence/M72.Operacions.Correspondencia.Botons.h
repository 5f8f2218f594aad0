#pragma once

// The correspondence window's button bar without widgets: the change records of the window's own
// bar controls, the records the three pages share (printer set-up, printer panel, letterhead,
// the two-line buttons' big letter, the hidden record buttons) and the order in which the bar's
// left part is laid out on each page. Each page fills its own column of the table afterwards.

#include "ButtonBarRules.h"
#include "SendingThread.h"

#include <QList>

enum class tM72PestanyaCorrespondencia : quint8 { Textos, Envios, Estat };

// The records of the window's own bar controls (records the window has no other use for).
constexpr tControlsAModificar tModBotoConfigImpressora = tModPeu1;  // printer set-up
constexpr tControlsAModificar tModBotoDetall = tModPeu2;            // detail (two-line)
constexpr tControlsAModificar tModBotoMembrete = tModPeu3;          // letterhead
constexpr tControlsAModificar tModZoomDetall = tModPeu4;            // the detail pane's two zoom buttons
constexpr tControlsAModificar tModInfoImpre = tModCodiUltim;        // printer information panel

// Caption texts of the shared controls.
constexpr int cTextCorrespondenciaConfigImpressora = 5041, cTextCorrespondenciaMembreteEMail = 5060, cTextCorrespondenciaMembrete = 5059, cTextCorrespondenciaDetall = 908;

struct tM72EstatBarraCorrespondencia {
    tM72PestanyaCorrespondencia Pagina = tM72PestanyaCorrespondencia::Envios;
    tM72CorrespondenciaTipusEnviament Medi = teEMail;
    bool MembreteActivat = false;
    // The message editor or an edit of text type has the focus.
    bool FocusEnText = false;
    // State page: the detail pane is shown.
    bool DetallMostrat = false;
};

// The shared records, filled before the active page's column.
void PreparaBotonsComunsCorrespondencia(const tM72EstatBarraCorrespondencia& parEstat,
                                        tModificacionsAFerAControls& parModificacions);

// What the shared records take from the page's column, filled after it: the letterhead on the
// texts page is enabled as the texts' export (a text is selected).
void CompletaBotonsComunsCorrespondencia(const tM72EstatBarraCorrespondencia& parEstat,
                                         tModificacionsAFerAControls& parModificacions);

// The controls of the bar's left part, in the order they are laid out from the left edge.
enum class tM72ElementBarraCorrespondencia : quint8 {
    Config, ConfigImpressora, InfoImpre, Boto2LinA, Boto2LinB, Boto2LinC, Boto2LinD, Detall, ZoomPetit,
    ZoomGran, Membrete,
};
// Texts: configuration, printer set-up, printer information, detail, letterhead. Sending:
// configuration, printer set-up, printer information, A, D, letterhead. State: printer set-up in
// the configuration button's place, A, B, C, D, detail and the zoom buttons.
QList<tM72ElementBarraCorrespondencia> OrdreBarraCorrespondencia(tM72PestanyaCorrespondencia parPagina);

// One control of that order: its width and whether it shows.
struct tM72ElementColocat {
    int Amplada = 0;
    bool Visible = true;
};
// The left edges, from parLeft, of the controls in order; a hidden one takes no room and keeps
// the edge it would have had. parSeparacio between two shown controls.
QList<int> ColocaElementsBarra(int parLeft, const QList<tM72ElementColocat>& parElements, int parSeparacio);
