#pragma once

// The 2017 edition's kinds of later declaration, read by the report function TIPODECLARACION: its
// company tables keep no kind for a later declaration, so each model admits one kind only.

#include <QString>

namespace ed2017 {

// "S" for the informative returns 180, 184, 190, 193, 347, 349 and for 340 and 390; "C" for any
// other model.
QString TipusDeclaracioModel(const QString& parModel);

}  // namespace ed2017
