#include "PagamentsFraccionats2017Install.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Declaracio130.h"
#include "TX.Declaracio131.h"
#include "PreviewFieldHints.h"
#include "TX.PagamentsFraccionats.Finestres2017.h"
#include "TX.PagamentsFraccionats.Importacio2017.h"
#include "TX.Processos.Moduls.h"
#include "TX.Processos.Moduls2017.h"
#include "WindowOpening.h"

namespace ed2017 {

void InstallaPagamentsFraccionats2017()
{
    InstallaImportadors130i1312017();
    RegistraFinestraDeclaracio(QStringLiteral("130"), {cOperacioFinestra130, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio130MF2017,
                                                                                 cOperacioFinestra130);
                                                           return TXMantenimentDeclaracio130MF2017.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("131"), {cOperacioFinestra131, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio131MF2017,
                                                                                 cOperacioFinestra131);
                                                           return TXMantenimentDeclaracio131MF2017.data();
                                                       }});
    // The menu item and the report hints that open an activity open the 2017 modules window.
    OnObreFinestraModulsEdicio() = [] { return ObreFinestraModuls2017(); };
    ServeisObreHintTX().MostraActivitat = [](int parEmpresa, int parOrdre) {
        MostraActivitatModuls2017(parEmpresa, parOrdre);
    };
}

}  // namespace ed2017
