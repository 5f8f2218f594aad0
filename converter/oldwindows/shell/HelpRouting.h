#pragma once

// The rules of the old shell's help routing without widgets: which help viewer a request goes
// to by the window that is active, the context a topic page stands for, and the scaling of a
// vertical measure of the small-screen layouts.

#include <QString>

// What the routing knows of the active window.
struct tM61FinestraAjuda {
    bool Cap = false;             // no window is active
    bool EsVisorFlotant = false;  // the always-floating viewer
    bool EsVisorAcoblat = false;  // the dockable viewer
    bool EsTPV = false;           // a point-of-sale window used from a terminal
    QString Classe;               // its class name
    bool EsDialegDissenyador = false;  // a report-designer dialog
};

enum class tM61VisorAjuda {
    Cap,                // no help
    FlotantActiu,       // the floating viewer that is active, floating
    AcoblatActiu,       // the docked viewer that is active, docked
    Flotant,            // the floating viewer (created on first use)
    Principal,          // the main window's viewer, else the docked one, docked
};

// The HTML Help command that shows the topic of a context.
constexpr int kComandaAjudaContext = 15;
// The close-all command of the help glue's shutdown.
constexpr int kComandaAjudaTancaTot = 18;

tM61VisorAjuda TriaVisorAjuda(const tM61FinestraAjuda& parFinestra);
// The context a topic page stands for: the page cut before its first ".", its characters from
// the fifth on read as a number ("idh_01200.htm#idh_01201" gives 1200); 0 when none.
int ContextPaginaAjuda(const QString& parPagina);
// A vertical measure of a 480-pixel-high design on a screen: unchanged on a screen at most 320
// pixels wide, else value × height div 480.
int EscalaAlcadaPantallaMida(int parValor, int parAmpladaPantalla, int parAlcadaPantalla);
