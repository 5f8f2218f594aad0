#pragma once

// What the access levels window does to the levels without its widgets: the fixed levels and
// their names in either language, the code digit of a stored group, the text a level is stored
// with, the next allowed level of an operation and the storing of a level in the access-level
// table ("A_NOMBRE", "A_ACCESO").

#include <QString>
#include <QStringList>

#include <functional>

class TM61Taula;

// The four fixed levels, stored by their Spanish names.
extern const QStringList kNivellsFixos;
// Their names as the user's language shows them (Catalan unless the language is 1).
QString NomNivellMostrat(const QString& parNomDesat, int parCodiIdioma);
// Names compared folded: accents and case dropped, trimmed ("Sólo Lectura" is "SOLO LECTURA").
QString PlegaNomNivell(const QString& parNom);
bool EsNivellFix(const QString& parNom);
// The names a new level may not take: the levels shown and the fixed ones of the other language.
QStringList NomsNivellsNoPermesos(const QStringList& parNomsMostrats, int parCodiIdioma);
bool NomNivellUsat(const QString& parNom, const QStringList& parNoPermesos);

// The stored code digit of a level (0 to 3) and mark.
QChar CodiAccesDeNivell(int parNivell, bool parMarca);
// The next level after parNivell, counting 1, 2, 3, 0, 1 ..., that parPermesos allows (bit n
// for level n); parNivell itself when none other is allowed.
int SeguentNivellPermes(int parNivell, int parPermesos);

// "A_ACCESO" of the level named from the operation access table: the groups of the operations
// that differ from their defaults (for "Supervisor" and "Sólo Lectura" only by their mark).
// parTeNode tells, for "NARVEX7", whether an operation has a node in the tree.
QString TextAccessosNivell(const QString& parNivell, const std::function<bool(int Operacio)>& parTeNode = {});
// Stores the level named in the open table: "Sin Acceso" never; "Supervisor" and
// "Sólo Lectura" get a record when missing; the text is written when the record can be edited.
// Answers whether it was written.
bool GravaNivellTaula(TM61Taula& parTaula, const QString& parNivell, const std::function<bool(int)>& parTeNode = {});
// Binds and opens the access-level table, creating it when the installation has none.
void ObreTaulaNivells(TM61Taula& parTaula);
