#pragma once

// Applying the user who has just logged in to an old program: the user's record of the users
// file becomes the working settings of the global module (date, folders, language, colours,
// printers, listing fonts, help placement), then the user's company opens and the main window
// shows the user. The window layer's part of it goes through M61FinestraUsuari.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TM61Taula;

// Copies the settings of the users table's current record into the global module; a setting
// that cannot be converted takes its default.
void AplicaConfiguracioUsuari(TM61Taula& parUsuaris);
// Decides the supervisor, opens the user's last company (or makes the company year asked for
// by "/CREAREJERCICIO:"), shows the user in the main window and, with a company, its agenda.
void ObreEmpresaUsuari(TM61Taula& parUsuaris);

// What the window layer does for the two routines; every member may stay empty.
struct TM61FinestraUsuari {
    // Printer slots 0 and 1 from the user's record, the printer configuration from slot 0.
    std::function<void(TM61Taula& Usuaris)> CarregaImpressores;
    // The user's name in the first panel of every "StatusBar1" of the main window.
    std::function<void(const QString& Nom)> MostraNomUsuari;
    // The user's tool buttons and shortcuts; answers whether a start icon is set.
    std::function<bool(TM61Taula& Usuaris)> CarregaIcones;
    // Help topic in the docked help window.
    std::function<void(int Tema)> MostraAjuda;
    // Fora moves the main window off the screen; Mostra shows it (its help file cleared while it
    // first shows) and lets pending messages run.
    std::function<void(bool Fora, bool Mostra)> MostraFinestraPrincipal;
    // The number of monitors the help placements are checked against.
    std::function<int()> NombreMonitors;
    // Clicks the first enabled and visible menu item with that tag; false when there is none.
    std::function<bool(int Tag)> ClicaMenu;
    // Runs the user's start icon when at most one child window is open.
    std::function<void()> ExecutaIconaInicial;
    // The company agenda (editable, only when not empty).
    std::function<void(bool Editable, bool NomesNoBuida)> MostraAgenda;
    // The year label of the main window.
    std::function<void(int Any)> MostraAny;
};
extern TM61FinestraUsuari M61FinestraUsuari;

// The user configuration window's changes to the running program's user: the three listing
// fonts and the four field colours from the record (a font whose fields fail keeps its values,
// a colour that does not convert takes its default); the program's language (1 Spanish, 2
// Catalan) with its second language and every open window translated.
void AplicaFontsIColorsUsuari(TM61Taula& parUsuaris);
void CanviaIdiomaPrograma(int parIdioma);

// The year's company creation hook for ObreEmpresaUsuari (folder, company, year, source
// company; true when created); the unit that creates company years sets it.
extern std::function<bool(const QString&, const QString&, int, const QString&)> OnCreaEmpresaACarpeta;

// Rules of the two routines.
// The language of U_IDPROG: its number, 1 unless above 0.
int DonaIdiomaUsuari(const QString& parIdProg);
// "$" + the 8 digits as a colour of the old framework (system colours negative), or none.
std::optional<qint32> DescodificaColorUsuari(const QString& parText);
// A help placement (monitor, left, top, width, height) made safe for parMonitors monitors.
std::array<qint32, 5> PosicioAjudaSegura(std::array<qint32, 5> parPosicio, int parMonitors);
// U_EMPRESA as the company to open: trimmed, one character with a leading "0", empty "  ".
QString DonaEmpresaUsuari(const QString& parEmpresa);
// The window tag of "/VENTANA:<n>" for TAXORA7 (0 without), and of the year of the company
// settings: 10147/10148 stand for 10124/10128 in 2009, 10124/10128 for 10147/10148 in 2010.
int DonaTagFinestraInicial(const QStringList& parArguments);
int TagFinestraPerAny(int parTag, int parAny);
// The year of the first "/CREAREJERCICIO:yyyy" switch, 0 without one.
int DonaExerciciACrear(const QStringList& parArguments);
