#pragma once

// Access levels of the old framework: named profiles stored in the access-level table
// (data root, module code + "ACC.DBF"), one record per level, whose "A_ACCESO" lists in
// groups of four characters the operations that differ from their defaults.

#include <QList>
#include <QString>

class TM61Taula;

// Loads a level into the operation access table: every operation at its default, then the
// stored groups of the level's record (a name without a record keeps the defaults), then the
// operation groups rebuilt and their members kept at most at their parent's level.
void CarregaAccessosNivell(const QString& parNivell);
// Adds a group: the parent and its members (a negative member is an option of an exclusive
// group); the members end at the first 0.
void AfegeixGrupOperacions(int parPare, const QList<int>& parMembres);
// Scans the table from its first record for "A_NOMBRE" equal to the name; answers whether
// found, the table staying on that record (at its end when not found).
bool BuscaNivellAcces(TM61Taula& parTaula, const QString& parNom);
// Binds the access-level table of the installation (not opened).
void AssignaTaulaNivells(TM61Taula& parTaula);

// Level and mark of a stored code digit.
int NivellDeCodiAcces(QChar parCodi);
bool MarcaDeCodiAcces(QChar parCodi);

// While OnDefineixGrupsOperacions runs.
bool DefinintGrupsOperacions();
