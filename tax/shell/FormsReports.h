#pragma once

// The forms reports: the report group of the "Formularios" item of the reports menu, whose only
// report lists TXFOR (the options each return model offers) from the stored document of its
// name, "TXFFLG01", or the master layout of that name.

#include "M72.FinestresDef.Llista.h"
#include "M72.FinestresDef.Llistats.h"

// The forms list: its title and a run without the ruled background.
class TTXFFLGF : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
};

class TTXLlistesFormularisDEFF : public tM72LlistDEFF {
public:
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override;
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override;
};

std::unique_ptr<tM72LlistDEFF> CreaLlistesFormularis();
