#pragma once

// tTXModulsImportacioDadesF: the options of the modules window's import: input VAT and
// depreciation from the accounting books (offered when the company's books could be opened,
// option "pHiHaEmpresaLEDGA7") and the forecast from the previous year (offered when that
// year's database is open). The answers come back as "CBQuotesSup", "CBAmortitza" and
// "CBExerciciAnterior", "S" or "N".

#include "M72.TrarDef.h"

class tTXModulsImportacioDadesF : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                            const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                            QString& parMissatge) override;
};
