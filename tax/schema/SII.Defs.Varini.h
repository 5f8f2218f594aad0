#pragma once

// The SII tables (immediate supply of VAT book records): a header per company and nine
// record books, with line tables under the issued and received invoice books. Declared at
// the end of the tax company tables and of the sibling accounting product's, so they stand
// in both kinds of company database.

#include "M72.BD.Estruc.h"

#include <QString>

class tM72DadesDeThread;

// Position and name of each SII table in the tax company's list, set once at start-up by
// FixaPosicionsTaulesEmpresaTX; other products' lists never move them. -1 and empty until then.
extern int IndexTaulaTXSII;
extern QString NomTaulaTXSII;
extern int IndexTaulaTXSIIA;
extern QString NomTaulaTXSIIA;
extern int IndexTaulaTXSIIAA;
extern QString NomTaulaTXSIIAA;
extern int IndexTaulaTXSIIAB;
extern QString NomTaulaTXSIIAB;
extern int IndexTaulaTXSIIAC;
extern QString NomTaulaTXSIIAC;
extern int IndexTaulaTXSIIB;
extern QString NomTaulaTXSIIB;
extern int IndexTaulaTXSIIBA;
extern QString NomTaulaTXSIIBA;
extern int IndexTaulaTXSIIBB;
extern QString NomTaulaTXSIIBB;
extern int IndexTaulaTXSIIC;
extern QString NomTaulaTXSIIC;
extern int IndexTaulaTXSIID;
extern QString NomTaulaTXSIID;
extern int IndexTaulaTXSIIE;
extern QString NomTaulaTXSIIE;
extern int IndexTaulaTXSIIF;
extern QString NomTaulaTXSIIF;
extern int IndexTaulaTXSIIG;
extern QString NomTaulaTXSIIG;
extern int IndexTaulaTXSIIH;
extern QString NomTaulaTXSIIH;
extern int IndexTaulaTXSIII;
extern QString NomTaulaTXSIII;

// The running program's module code (the global object's Programa2), prefix of the SII table
// names: "TX" in the tax program. The program sets it at start-up; "TX" until then.
QString DonaPrefixTaulesSII();
void PosaPrefixTaulesSII(const QString& parPrefix);

// Appends the 15 SII tables after those already in parTaules. The books are bound to the
// companies table only under the tax program's module code (other products have no TXEMP);
// the line tables always cascade from their book. parThread and parPrograma are not used.
void DefineixTaulesSII(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                       const QString& parPrograma);
