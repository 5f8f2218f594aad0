#pragma once

// The batch import of model 200 from the previous generation's tax data of the year before:
// every open annual declaration of TX200 (or the one of "-n") gets its header from the old TX200
// of the company the user chooses, and in TX200A the rows of its deduction and detail lists from
// the old TXA00, with the current list codes and the box lists' keys (TX200.Llistes). The
// converter's main block runs it for "-o200".

#include "DbConnection.h"

#include <QString>

#include <functional>

class TM61Taula;

// The user's choice of the old company whose data fill a declaration: the old company table
// (filtered to the companies with model 200) is positioned on it; false when the user cancelled.
// Handed the declaration's company number and name.
using tTriaEmpresaM61 = std::function<bool(TM61Taula& TXEMP, const QString& Codi, const QString& Nom)>;
// The window layer installs the search window here; left empty, the old company of the same
// number is taken, and a declaration without one is skipped.
extern tTriaEmpresaM61 OnTriaEmpresaM61;

// The import into the open company database. Shows message 19400 (a company number of 1000 or
// more, old tables missing, or a later error of the old data), 19401 (old data not of the year
// before) or 19402 (an old declaration table older than "2015B") and then writes nothing more.
// Each declaration is written in one transaction (its imported lists emptied, its header, its
// rows, its totals): one the database refuses is rolled back, keeps what it had, and the engine's
// message is shown before the next one. A cancelled company choice skips the declaration.
// False after any of those three messages, else true.
bool Importa200DeDadesM61(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltreEmpreses,
                          const QString& parCarpetaDades, const QString& parEmpresa, const QString& parExercici,
                          const QString& parUsuari);

// The current list code of an old row's R_CONTENT ("P02_A005" → "P02_A004").
QString EquivalenciaContingut200(const QString& parContingut);
// The current box of an old P16_ box code, "+" after a box that collects several old ones.
QString EquivalenciaCasella200(const QString& parCasella);

// The import registered as the converter's model "200", with the window that chooses the old company.
void RegistraImportacio200(tTriaEmpresaM61 parTriaEmpresa);
