#pragma once

// Tables of the three common databases: the family-common one (INI, ANEXOS, CODPOST,
// TEXTOS), the program's common one (users, locks, documents, macros, settings, profiles)
// and the correspondence one (PSCFG, SPOOLER). The context appends them after the company
// tables, in this order: family-common, program common, correspondence.

#include "M72.BD.Estruc.h"

#include <QString>
#include <QVariant>

// Appends INI, ANEXOS, CODPOST and TEXTOS.
void AfegeixTaulesBDTextesiAnnexes(tM72DefTaules& parTaules);

// Appends the common tables of a product (its name, e.g. TAXORA7); each gets a new field list.
void InicialitzaTaulesBDComuPrograma(tM72DefTaules& parTaules, const QString& parPrograma);

// Appends PSCFG and SPOOLER.
void AfegeixTaulesBDCorrespondencia(tM72DefTaules& parTaules);

// SPOOLER's last column: why the message could not be sent (the connection's failure or the
// server's reply), empty otherwise. Databases made before it get it when they are opened.
inline constexpr const char* cCampMotiuSpooler = "S_MOTIVO";
inline constexpr int cLongitudMotiuSpooler = 250;

// The three groups above, in the order of the definition list.
void AfegeixTaulesComunes(tM72DefTaules& parTaules, const QString& parPrograma);

// Characters of USUARIOS.U_CLAVE: a salted password hash, not the password.
constexpr int cLongitudClauUsuari = 120;

// Fills parDefCamps with the USUARIOS fields of a module code (DonaModulPrograma) and
// allows extra fields on it.
void DefineixCampsUSUARIOS(const QString& parModul, tM72DefinicioCamps& parDefCamps);

// A new user inherits the current user's company and duplicate drives.
tM72Opcions CalculaValorsPerDefecteUSUARIOS(const QString& parCodi);

// Column value of the logged-in user's cached USUARIOS row. The main database context
// installs it; until then (or when cleared) every column reads as NULL.
using tM72ValorUsuariPrincipal = QVariant (*)(const QString& parCamp);
extern tM72ValorUsuariPrincipal OnValorUsuariPrincipal;
