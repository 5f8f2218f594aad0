/*
 * Wires models 180, 184, 190 and 193 into the program through one function that start-up code can
 * call. Importers go in first, then what model 184 adds, then the payee frames, and last a window
 * entry for each model, keyed by the model number as text. An entry pairs the window's operation
 * code with a function that opens it, so the opening code waits inside the entry until somebody
 * calls it.
 */
#include "TX.DeclaracionsInformatives.Installa.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Declaracio180.Detall.h"
#include "TX.Declaracio180.Finestra.h"
#include "TX.Declaracio180.h"
#include "TX.Declaracio184.Finestra.h"
#include "TX.Declaracio184.h"
#include "TX.Declaracio190.Detall.h"
#include "TX.Declaracio190.Finestra.h"
#include "TX.Declaracio190.h"
#include "TX.Declaracio193.Detall.h"
#include "TX.Declaracio193.Finestra.h"
#include "TX.Declaracio193.h"
#include "TX.Importacio180.h"
#include "TX.Informes.Declaracio184.Esborrany.h"
#include "TX.Importacio190.h"
#include "TX.Importacio184.h"
#include "TX.Importacio193.h"
#include "WindowOpening.h"

void InstallaDeclaracionsInformatives()
{
    InstallaImportador180();
    InstallaImportador190();
    InstallaImportador193();
    InstallaImportador184();
    InstallaEsborrany184();
    // Models 180, 190 and 193 register a payee frame that a dialog can later create by model
    // number, as CreaMarcPerceptor does with "180". Model 184 gets none here.
    InstallaMarcPerceptor180();
    InstallaMarcPerceptor190();
    InstallaMarcPerceptor193();
    // The lambda captures nothing, so it can outlive this function. It reads the window's global
    // pointer after the opening call, because that call is what puts the window there. The same
    // operation code must stand in the entry and in the opening call.
    RegistraFinestraDeclaracio(QStringLiteral("180"), {cOperacioFinestra180, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio180MF,
                                                                                 cOperacioFinestra180);
                                                           return TXMantenimentDeclaracio180MF.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("184"), {cOperacioFinestra184, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio184MF,
                                                                                 cOperacioFinestra184);
                                                           return TXMantenimentDeclaracio184MF.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("190"), {cOperacioFinestra190, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio190MF,
                                                                                 cOperacioFinestra190);
                                                           return TXMantenimentDeclaracio190MF.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("193"), {cOperacioFinestra193, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio193MF,
                                                                                 cOperacioFinestra193);
                                                           return TXMantenimentDeclaracio193MF.data();
                                                       }});
}
