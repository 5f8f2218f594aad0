#pragma once

// The column chooser's unit, without its window: the tables' field lists brought up to date
// with the extra fields the user added to the company's files.

// For every slot of the table list with titled fields: the definitions past them (the extra
// fields found last time) are dropped, and one is added for every further field of the
// physical table (numbers, dates, memos and text by its type; memos hidden from the grids).
// Company files (slots 2 to 4) that do not exist, and tables that do not open, are left as
// they are. The company opening calls it.
void InicialitzaTaulaModul();

class TCampoDefs;
class TM61Taula;

// Adds to the dictionary one definition for every field of the open table from the position
// parDesDe on: numbers, dates, memos (class 0, hidden from the grids) or text, by the field's
// type. Raises for a name the dictionary already holds (the fields added before it stay).
void AfegeixCampsTaulaADiccionari(TCampoDefs& parCamps, TM61Taula& parTaula, int parDesDe);

// The chooser's visible list: rows 1 to Fixes are the fixed columns, the last row the end mark.
// "Campo Fijo" on row R fixes R columns when R is past the fixed rows, else R - 1.
int ColumnesFixesCampFix(int parFila, int parFixes);

// What the buttons that depend on the visible list's current row allow.
struct TBotonsFilaEGC {
    bool Esborrar = false;   // DEL: between the fixed rows and the end mark
    bool Inserir = false;    // INS: past the fixed rows
    bool CampFix = false;    // "Campo Fijo": any row but the end mark
    bool TreuFix = false;    // the button reads "unfix" (text 345) on a fixed row, else 344
};
TBotonsFilaEGC BotonsFilaEGC(bool parLlistaEnfocada, int parFila, int parFixes, int parUltimaFila);

// The buttons of each place the user is in: 0 available list, 1 visible list, 2 condition,
// 3 OK. INI in mode 3 goes to the first row (hint 169), in mode 1 undoes the changes.
struct TBotonsModeEGC {
    bool CampsInicials = true;
    bool F3 = false;
    bool Inici = false;
    bool IniciPrimeraFila = false;
    bool Final = true;
};
TBotonsModeEGC BotonsModeEGC(int parMode, bool parModeInsercio);

// A condition the grid's table takes: empty, or an expression of the DBF engine over the open
// table that is of logical type.
bool CondicioAcceptadaEGC(TM61Taula& parTaula, const QString& parCondicio);
