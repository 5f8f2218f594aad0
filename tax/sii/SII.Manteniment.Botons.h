#pragma once

// The SII records window's rules that need no window: the button bar of each page and focus position,
// what applying it does to the window's own controls, the search code F3 offers in a record's detail,
// what Enter, Backspace, "+" and "-" do in a record's detail, and the move through the companies that
// have an SII header.

#include "ButtonBarRules.h"
#include "MdiChildLogic.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>

class DbConnection;

// ---- Button bar

struct tSIIEstatBotons {
    QChar Llibre;  // the active book; null on the main page
    tM72Posicio Posicio = poMRCodi;
    tEstat Estat = etBuit;
    bool TeDretModificar = true;
    bool EmpresaAmbSII = false;       // a company typed whose E_SII is "S"
    int Exercici = 0;                 // the database's exercise
    bool CapcaleraTeFiles = false;    // the header table has rows
    bool BOF = false;                 // the last move left the header at its first row
    bool EOF_ = false;                // ... at its last row
    int TagMantenimentEmpreses = 0;   // the companies' maintenance operation
    bool ReixaTeFiles = false;        // the active book's grid has rows
    bool ReixaBuscant = false;        // the active book's grid is searching
    QString EstatRegistre;            // R_ESTADO of the grid's current row
    bool RegistreEditable = false;    // the current record is editable by its state
    bool Afegint = false;             // a new record is being added
    bool FocusCausaExempcio = false;  // book A: the exempt grid's first column has the focus
    int CodiBuscaControl = 0;         // the search code of the focused detail field; 0 none
    // The SII dialogs the program installed.
    bool HiHaImportacio = true;
    bool HiHaEnvio = true;
    bool HiHaExportacio = true;
};

// Grid positions of the book pages: a book's grid, or the buttons.
bool EsPosicioReixaSII(tM72Posicio parPosicio);
// The position of a book's grid: A to H columns 1 to 8; I shares H's.
tM72Posicio PosicioReixaLlibreSII(QChar parLlibre);

// Fills the change records of the standard buttons after the base defaults.
void PreparaBotonsSII(const tSIIEstatBotons& parEstat, tModificacionsAFerAControls& parModificacions);

// What applying the records does to the window's own controls.
struct tSIIControlsFinestra {
    bool Boto2LinEVisible = false;  // modify a record already sent
    bool Boto2LinEActiu = false;
    std::array<bool, 10> Pagines{};        // 0 the main page, 1 to 9 the books
    bool EmpresaActiva = false;            // the company field
    bool ControlsPrincipalActius = false;  // the other data controls of the main page
    bool ObservacionsActives = false;
    bool ObservacionsVisibles = false;
};
// parEspaiLliure: the main page's spare height, in pixels.
tSIIControlsFinestra ControlsFinestraSII(const tSIIEstatBotons& parEstat, int parEspaiLliure);

// The search F3 offers in a detail field of a book (the field's question); 0 none.
int CodiBuscaCampSII(QChar parLlibre, const QString& parCamp);
constexpr int cBuscaEmpresesSII = 10076;
constexpr int cBuscaCausesExempcioSII = 10324;

// ---- Keys in a record's detail

// The pad's add and subtract keys as the window sees them.
constexpr int cTeclaMesSII = 0x6B;
constexpr int cTeclaMenysSII = 0x6D;

// The focused control of a book page, by what its keys do.
enum class tSIIFocusDetall {
    Altre,          // a combo box, check box, tab bar...
    Edit,           // a one-line edit
    Memo,
    EditorCella,    // the editor of a cell of a line grid
    Reixa,          // a line grid itself
    BotoRelacio,    // a button of the invoice's lists
    TipusNoExempt,  // the not-exempt type of an invoice frame
    INT,
};

// What a key does on a book page, before the focused control sees it.
enum class tSIIAccioTecla {
    Cap,              // left to the control
    Consumida,        // swallowed, nothing else
    SeguentControl,   // the next control of the detail in tab order
    ControlAnterior,  // the previous one
    AReixaExempta,    // the exempt grid of the not-exempt type's frame, first column
    ABotons,          // state etMostra, position poMRBotons, INT focused
    Accepta,          // FIN clicked
    AUltimControl,    // the detail's last control
    ClicaBoto,        // the focused button clicked
};

struct tSIIEstatTeclat {
    int Tecla = 0;  // virtual-key code
    QChar Llibre;   // null on the main page
    tM72Posicio Posicio = poMRCodi;
    tSIIFocusDetall Focus = tSIIFocusDetall::Altre;
    bool FocusAlInici = false;       // an edit or memo: caret at its start with nothing selected, or all selected
    bool FocusPrimerCamp = false;    // the book's first field, or nothing before it in the detail
    bool FocusUltimControl = false;  // the detail's last control
    bool ModificantTot = false;      // the focus left INT on this page: Enter walks the fields
    bool FINActiu = false;
    bool HiHaRegistre = false;       // the grid has rows, or a record is being added
};
tSIIAccioTecla AccioTeclaDetallSII(const tSIIEstatTeclat& parEstat);
// A text at its start for Backspace: the caret at 0 with nothing selected, or the whole text selected.
bool EsAlIniciDelTextSII(int parCursor, int parSeleccionats, int parLongitud);

// Where Enter, Tab or Backspace take the focus inside a breakdown grid: the next cell, the first
// cell of the next row (a row added when the grid has none there), out of the grid forward
// (deleting the row when it is empty and not the only one) or back to the control before it.
enum class tSIIMovimentReixa { Cap, SeguentCella, SeguentFila, SurtEndavant, SurtEnrere };
struct tSIIPosicioReixa {
    int Fila = 0;
    int Columna = 0;
    int Columnes = 1;
    int FilesMaximes = 1;
    bool FilaBuida = true;
    // For Backspace: the cell's text has its cursor at the start.
    bool AlIniciDelText = true;
};
// parTecla is VK::Retorn, VK::Tab or VK::Retroces; any other key is left alone.
tSIIMovimentReixa MovimentReixaSII(int parTecla, const tSIIPosicioReixa& parPosicio);
// The rows a breakdown grid takes: six subject lines, seven exempt ones, one of either before
// version 1.1 of the SII.
int FilesMaximesReixaSII(bool parExempta, const QString& parVersio);

// The object name of the first field of a book's detail; parEditable: the record's ordinary fields
// may change by its state. Empty on the main page.
QString PrimerCampAEditarSII(QChar parLlibre, bool parEditable);

// ---- Moving through the companies

enum tSIIMantenimentMoviment {
    tSIIMov_Primer,
    tSIIMov_Anterior,
    tSIIMov_Seguent,
    tSIIMov_Ultim,
    tSIIMov_BuscarEmpresa,
    tSIIMov_Recarrega,
};

struct tSIIMovimentEmpresa {
    bool Trobat = false;
    int Empresa = 0;    // the company reached; the current one when nothing moved
    bool BOF = false;   // the move stands on the first company
    bool EOF_ = false;  // ... on the last
};

// The move over the companies in order: first and last; previous and next from the current one (nothing
// past either end); a company by its number; the current one again while it is still there.
tSIIMovimentEmpresa MouEmpresaSII(const QList<int>& parEmpreses, int parActual, tSIIMantenimentMoviment parMoviment,
                                  int parBuscada = 0);
// The companies of the header table of the company database, by number.
QList<int> EmpresesCapcaleraSII(DbConnection& parConnexio);
tSIIMovimentEmpresa MouEmpresaSII(DbConnection& parConnexio, int parActual, tSIIMantenimentMoviment parMoviment,
                                  int parBuscada = 0);
