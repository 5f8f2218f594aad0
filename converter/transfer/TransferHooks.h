#pragma once

// The hooks of the per-company run that the module's data transfer fills: the extra fields the
// old company adds to its tables' definitions before they are created, and the transfer of the
// module's own tables into the new company database.

#include "M72.BD.Estruc.h"

#include <QString>

#include <functional>

class DbConnection;
class tTRFinestraTraspas;

// Appends the old company's extra fields (folder, company) to the table definitions.
using tTRAfegeixCampsExtra = std::function<void(const QString& Carpeta, const QString& Empresa, tM72DefTaules& Taules)>;
extern tTRAfegeixCampsExtra ProcedureAfegeixCampsExtraCallback;

// Transfers the module's data of the old company; raises to fail the company, returns also when
// the window asked to cancel.
using tTRTraspasModul = std::function<void(tTRFinestraTraspas& Finestra, DbConnection& Connexio, const QString& Modul,
                                           const QString& Carpeta, const QString& Empresa)>;
extern tTRTraspasModul ProcedureTraspasModul;
