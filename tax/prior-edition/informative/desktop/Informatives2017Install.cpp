#include "Informatives2017Install.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Declaracio180.h"
#include "TX.Declaracio184.h"
#include "TX.Declaracio193.h"
#include "TX.Informatives.Finestres2017.h"
#include "TX.Informatives.Importacio2017.h"
#include "TX.Informes.Declaracio184.Esborrany2017.h"
#include "WindowOpening.h"

namespace ed2017 {

void InstallaInformatives2017()
{
    InstallaImportadors180i1932017();
    InstallaEsborrany1842017();
    RegistraFinestraDeclaracio(QStringLiteral("180"), {cOperacioFinestra180, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio180MF2017,
                                                                                 cOperacioFinestra180);
                                                           return TXMantenimentDeclaracio180MF2017.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("184"), {cOperacioFinestra184, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio184MF2017,
                                                                                 cOperacioFinestra184);
                                                           return TXMantenimentDeclaracio184MF2017.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("193"), {cOperacioFinestra193, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio193MF2017,
                                                                                 cOperacioFinestra193);
                                                           return TXMantenimentDeclaracio193MF2017.data();
                                                       }});
}

}  // namespace ed2017
