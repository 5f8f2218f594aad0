#pragma once

// Marker tables of running instances: CarpetaArrel + CodiModulFitxers + "VIR" + the instance
// name + ".DBF", one text field "V_USUARIO", held open exclusively by the instance it marks. A
// marker that cannot be opened exclusively belongs to an instance still running.

#include "M61TAULA.h"

#include <memory>

// Creates (or reuses) the table object and leaves it holding the name's marker open
// exclusively; failures leave it closed. A marker held by a running instance is never deleted.
void CreaTaulaVIR(const QString& parNom, std::unique_ptr<TM61Taula>& parTaula);
// Closes the table and deletes its data file; nothing for null.
void EsborraDBFTaula(TM61Taula* parTaula);
bool ExisteixTaulaVIR(const QString& parNom);
// True when the marker cannot be opened exclusively: held by another instance, or missing.
bool TaulaVIREnUs(const QString& parNom);
