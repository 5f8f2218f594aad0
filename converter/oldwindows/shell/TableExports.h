#pragma once

// The old main window's two developer exports, material for the move to the current
// generation: the table list of the old global module written as the source of the current
// table-definition builders (one block per table, "Add(" calls of tM72DefinicioCamps), and the
// rows of the fixed table "ZPFEF" written as numbered lines. Both overwrite their output files
// and ask nothing.

#include <QDate>
#include <QString>

#include <functional>

class TCampoDef;
class TCampoDefs;
struct M61DefFitx;

// The written type of an old entry type (0 text, 9-12 money, 13 sub-account, 14 date, 15 time,
// 16 memo, any other a number) and access of an old field class (0 none, 1 read, other full).
QString TipusDadaExportacio(int parEditTipus);
QString AccesExportacio(int parClasse);
// One "Add(" call of an old field: name padded to 14, type to 12, "tcNormal," to 11, the length
// in 5 places above 99 (else 2), decimals (98 written as 0) and access.
QString LiniaCampExportacio(const TCampoDef& parCamp);
// The block of table number parBloc: its name, its field list, the primary key made of the
// first field's first letter + "_ID", then one call per field.
QString BlocTaulaExportacio(int parBloc, const QString& parNom, const TCampoDefs& parCamps);
// The whole text: header, the blocks of the slots from 17 on (up to the first empty name,
// skipping slots without fields) and footer; lines end with CR LF.
QString TextStrucExportacio(const M61DefFitx* parFitxers, int parNombre, const QDate& parAvui);

// "c:\1\struc.cpp" (through the drive map) made anew from the global module's table list.
// Raises EM72Error when the file cannot be written.
QString FitxerStrucExportacio();
void ExportaStruc();

// "c:\veltr\export.csv" from the table "ZPFEF" of "C:\veltr\": per record the counter (from
// 53000), a comma and the values of its fields joined with "|" in double quotes. A value holding
// a double quote or "|" is told through parAvis (written all the same). Raises what opening the
// table or writing the file raises.
QString FitxerContingutExportacio();
void GeneraM72DBF(const std::function<void(const QString& Missatge)>& parAvis);
