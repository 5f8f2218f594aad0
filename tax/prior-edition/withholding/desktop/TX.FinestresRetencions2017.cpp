/*
 * Holds the open-window pointers of models 111, 115 and 123, and sends model 111's import to the
 * 2017 dialog with an empty payee key.
 */
#include "TX.FinestresRetencions2017.h"

#include "TX.Importacio2017.Finestra.h"
#include "TX.Informatives.Finestres2017.h"

namespace ed2017 {

QPointer<TTXMantenimentDeclaracio111MF> TXMantenimentDeclaracio111MF2017;
QPointer<TTXMantenimentDeclaracio115MF> TXMantenimentDeclaracio115MF2017;
QPointer<TTXMantenimentDeclaracio123MF> TXMantenimentDeclaracio123MF2017;

void TTXMantenimentDeclaracio111MF::Boto2LinAClick(bool parCtrl)
{
    Boto2LinAClickAmbClau(*this, parCtrl, QString(), &ObreImportacio2017);
}

}  // namespace ed2017
