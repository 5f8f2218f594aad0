#pragma once

// The SII tables of a 2017 tax company database: the fifteen tables of the 2018 edition, in the
// same order and with the same attributes, without the fields that came with version 1.1 of the
// supply (external reference, simplified invoice and deadline marks, gas market, counterpart
// mark, invoicing agreement and the settlement period R_PER_IVA).

#include "M72.BD.Estruc.h"

#include <QString>
#include <QStringList>

class tM72DadesDeThread;

namespace ed2017 {

// Appends the fifteen tables after those in parTaules, named with the running program's module
// code; arguments as DefineixTaulesSII's.
void DefineixTaulesSII2017(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma);

// The version-1.1 fields that the 2017 table of this suffix ("SIIA", "SIIB", "SIIF", "SIIG")
// lacks; empty for the other tables.
QStringList CampsSIIVersio11(const QString& parSufix);

}  // namespace ed2017
