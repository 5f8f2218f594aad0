/*
 * Turns a modules import row into activity data and looks up an epigraph's figures in two
 * definition sheets. Each sheet is opened on first request and then kept by the object, so its
 * current row is shared by everyone who reads it. The lookup goes through the epigraphs first and
 * the VAT modules second.
 */
#include "TX.Processos.FullesModulsIVA.h"

#include "TX.ProcessosImportacio.h"

namespace {

constexpr int cModulComissions = 54;

}  // namespace

tTXActivitatDades ActivitatDeRegistre(const tTXRegistre& parFila)
{
    tTXActivitatDades dades;
    for (const tTXCampActivitat& camp : CampsActivitat())
        PosaValorCampActivitat(dades, camp, parFila.Valor(camp.Nom));
    return dades;
}

template <typename T>
T* tTXFullesModulsIVA::Obre(std::unique_ptr<T>& parFulla, int parTextError)
{
    if (parFulla)
        return parFulla.get();
    // Held locally until it opens, so a failed sheet is not stored and the next request tries
    // again.
    auto fulla = std::make_unique<T>();
    if (!fulla->ObreDefinicio(fIdioma)) {
        if (EntornImportacio().Avis)
            EntornImportacio().Avis(TextImportacio(parTextError));
        return nullptr;
    }
    parFulla = std::move(fulla);
    return parFulla.get();
}

tTXEpigrafesIAEModuls* tTXFullesModulsIVA::Epigrafs()
{
    return Obre(fEpigrafs, fTextErrorEpigrafs);
}

tTXModulsIVA* tTXFullesModulsIVA::ModulsIVA()
{
    return Obre(fModulsIVA, fTextErrorModuls);
}

tTXModulComissions ModulComissionsEpigraf(tTXEpigrafesIAEModuls& parEpigrafs, tTXModulsIVA& parModuls,
                                          const QString& parEpigraf)
{
    tTXModulComissions resultat;
    bool trobat = false;
    for (int i = 0; i < parEpigrafs.Count() && !trobat; ++i) {
        parEpigrafs.SetFila(i);
        if (parEpigrafs.Epigraf() == parEpigraf) {
            resultat.TpcMinima = parEpigrafs.TpcQuotaMinEpigraf();
            trobat = true;
        }
    }
    // An epigraph missing from the first sheet returns zeros without consulting the modules.
    if (!trobat)
        return resultat;
    for (int i = 0, posicio = 0; i < parModuls.Count(); ++i) {
        parModuls.SetFila(i);
        if (parModuls.Epigraf() != parEpigraf)
            continue;
        // Counts only this epigraph's rows: if its second row is the commission module, Posicio is
        // 2, wherever that row lies in the sheet.
        ++posicio;
        if (parModuls.Modul() == cModulComissions) {
            resultat.Quota = parModuls.Quota();
            resultat.Posicio = posicio;
            break;
        }
    }
    return resultat;
}
