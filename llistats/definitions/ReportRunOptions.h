#pragma once

// The run's switches that both halves of a list's run read and set in its options ("S" for
// yes, any case), and the option naming the correspondence's temporary file.

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Tipus.h"

#include <QString>

const QString kFitxerCorrespondencia = QStringLiteral("{NombreFicheroTemporalCorrespondencia}");

inline bool esS(const tM72Opcions& parOpcions, const QString& parClau)
{
    return EsValorS(parOpcions.fBuscaValorOpcio(parClau).toString());
}

inline void posaS(tM72Opcions& parOpcions, const QString& parClau)
{
    parOpcions.fPosaValorOpcio(parClau, QStringLiteral("S"));
}
