#pragma once

// The report documents the current program ships as masters, which the transformation of an old
// user list takes its SQL from: the module's archive "C:\ZLINE72\" + module + "lrm.zip".

#include <QByteArray>
#include <QString>

#include <optional>

// The archive's entry template + ".docifr" (in lower case, found without regard to case);
// nothing when the archive does not hold it. An archive that cannot be opened raises EM72Error.
std::optional<QByteArray> BuscaPlantillaInforme(const QString& parModul, const QString& parPlantilla);
