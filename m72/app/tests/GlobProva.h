#pragma once

// The program's global object as the tests of the company operations and windows use it: the
// tax program of 2018 over the small company schema of the context tests, with the program's
// access-users table.

#include "../../database/tests/ContextFixture.h"
#include "M72.GLOB.h"

#include <memory>

// The small company schema plus "TXACU", the program's access-users table.
inline void DefineixTaulesAmbUsuarisAcces(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                                          const QString& parPrograma)
{
    DefineixTaulesEmpresaProva(parTaules, parThread, parPrograma);
    tM72DefTaula taula;
    taula.Nom = QStringLiteral("TXACU");
    taula.TipusBaseDades = tM72BD_Empresa;
    taula.DefCamps = std::make_shared<tM72DefinicioCamps>();
    taula.DefCamps->Add("A_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    taula.DefCamps->Add("A_GRUPO", tCaracter, tcNormal, 30, 0, d_Total);
    parTaules.append(taula);
}

// A global object of "TAXORA7" (TX, 2018, the test data version) that builds and fills its
// companies with the schema above; the database hooks of earlier cases are cleared.
inline std::unique_ptr<tM72GLOB> CreaGlobProva()
{
    OnTransformaVersioDades = nullptr;
    OnPreguntaBD = nullptr;
    OnProgresBD = nullptr;
    auto glob = std::make_unique<tM72GLOB>(QStringList());
    glob->PosaPrograma(QStringLiteral("TAXORA7"));
    glob->PosaPrograma2(QStringLiteral("TX"));
    glob->PosaPrograma2B(QStringLiteral("TX"));
    glob->PosaRevisioProgramaAny(QStringLiteral("2018"));
    glob->PosaVerDat(cVerDatProva);
    glob->PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesAmbUsuarisAcces);
    glob->PosaOnInicialitzaTaulesEmpresa(&OmpleTaulesEmpresaProva);
    return glob;
}
