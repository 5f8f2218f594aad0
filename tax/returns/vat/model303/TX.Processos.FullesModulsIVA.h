#pragma once

// The modules regime as the VAT imports (303 and 390) read it: an activity row of the modules
// import, the definition sheets opened at first need, and an epigraph's commission module.

#include "Money.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.ProcessosImportacio.h"

#include <QString>

#include <memory>

// The activity data of a row the modules import read.
tTXActivitatDades ActivitatDeRegistre(const tTXRegistre& parFila);

// The epigraphs and VAT modules sheets, opened at first need in parIdioma; one that cannot be
// opened is reported through the import's warning (its text number) and tried again at the
// next need.
class tTXFullesModulsIVA {
public:
    tTXFullesModulsIVA(int parIdioma, int parTextErrorEpigrafs, int parTextErrorModuls)
        : fIdioma(parIdioma), fTextErrorEpigrafs(parTextErrorEpigrafs), fTextErrorModuls(parTextErrorModuls)
    {
    }
    tTXEpigrafesIAEModuls* Epigrafs();
    tTXModulsIVA* ModulsIVA();

private:
    template <typename T>
    T* Obre(std::unique_ptr<T>& parFulla, int parTextError);

    int fIdioma;
    int fTextErrorEpigrafs;
    int fTextErrorModuls;
    std::unique_ptr<tTXEpigrafesIAEModuls> fEpigrafs;
    std::unique_ptr<tTXModulsIVA> fModulsIVA;
};

// An epigraph's minimum quota percentage and its commission module (module 54): the module's
// unit quota and its position (1-based) among the epigraph's modules; a zero quota when the
// epigraph has none or is not in the sheets.
struct tTXModulComissions {
    Money TpcMinima;
    Money Quota;
    int Posicio = 0;
};
tTXModulComissions ModulComissionsEpigraf(tTXEpigrafesIAEModuls& parEpigrafs, tTXModulsIVA& parModuls,
                                          const QString& parEpigraf);
