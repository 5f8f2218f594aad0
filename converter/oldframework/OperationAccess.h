#pragma once

// The levels with which the old framework's windows and commands may be used: one record per
// assignable operation (10000 to 10310) in the global module's Accessos; 9700 to 9999 are the
// supervisors'. Levels: 0 no access, 1 read only, 3 full.

#include <functional>

// Stores an operation's allowed levels, default level and company condition. Raises EM72Error
// "Parámetro incorrecto : W14DefineixAcces(<number - 10000>)" outside 10000 to 10310.
void W14DefineixAcces(int parOperacio, int parNivellsPermesos, int parNivellDefecte, int parCondicioEmpresa);

// Record accessors by index (operation number - 10000); a negative index counts by its
// absolute value (not in DonaNivellsPermesos); out of range they write nothing and answer the
// defaults: 3 for levels, 0 for condition and mark, 10 for allowed levels (8 for -95 and -299).
void PosaNivellOperacio(int parIndex, int parNivell);
void PosaMarcaOperacio(int parIndex, int parMarca);
int DonaNivellOperacio(int parIndex);
int DonaNivellDefecte(int parIndex);
int DonaCondicioEmpresa(int parIndex);
int DonaMarcaOperacio(int parIndex);
int DonaNivellsPermesos(int parIndex);

// The framework's own allowed levels, defaults and company conditions.
void DefineixAccessosPerDefecte();
// The level with which the current user may use the operation now.
int DonaNivellAccesOperacio(int parOperacio);

// Whether the keyboard macro recorder is recording or playing; unset, it never is.
extern std::function<bool()> OnMacroEnCurs;
