#pragma once

// The table list of the old framework: slots found from file names, each slot's shared
// table, field captions, and the framework's shared report tables.

#include "M61TAULA.h"
#include "M61VGLOB.h"

// The slot of a file name (with or without folder and extension); raises EM72Error
// "M61QTE : Nombre de fichero incorrecto : <name>" for a name not in the list.
int DonaIndexFitxer(const QString& parNom);
// The slot's shared table, created on first use and opened.
TM61Taula& DonaTaulaFitxer(int parFitxer);
// Closes every open shared table of slots 0 to 70; the first failure stops it unreported.
void TancaTaulesFitxers();
// Caption of field n of a slot: language text TextTaula + n + 1.
QString DonaTitolCamp(int parFitxer, int parCamp);
// Through this hook grids and search windows ask for field captions; the module installs
// DonaTitolCamp in it when it is created.
extern std::function<QString(int, int)> OnDonaTitolCamp;
// The key of the framework's spool table; empty for any other table.
QString ConstrueixClauIndexComuna(TM61Taula& parTaula, const QString& parTag, const QStringList& parValors);
void ObreTaulesFormats();
void ObreLlibreriaInformes();
void ObreTaulesUsuarisInforme(TM61Taula& parTaula, TM61Taula* parComuna = nullptr);
