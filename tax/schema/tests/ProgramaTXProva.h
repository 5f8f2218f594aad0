#pragma once

// The tax program as a test or a benchmark starts it: its identity, the data version the company
// databases are created with, and the tax schema's start-up (company tables, report hooks).

#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"

inline void IniciaProgramaTXProva(const QString& parVersioDades = cVersioDadesTX)
{
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    identitat.RevisioProgramaAny = QStringLiteral("2018");
    tM72Idioma::PosaIdentitatPrograma(identitat);
    ConfiguracioContext().VerDat = parVersioDades;
    InicialitzaProgramaTX();
}
