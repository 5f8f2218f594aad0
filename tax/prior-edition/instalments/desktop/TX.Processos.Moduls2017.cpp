/*
 * Puts a check in front of the inherited move: the navigation buttons are rewired to MouActivitat,
 * which has PreparaMouActivitat find the target and load its company, and calls Mou only when that
 * succeeded.
 */
#include "TX.Processos.Moduls2017.h"

#include "Buttons.h"
#include "M72.Defs.Funcions.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QAbstractButton>

namespace ed2017 {

QPointer<TTXModuF> TXModuF2017;

TTXModuF::TTXModuF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : ::TTXModuF(aOwner, parNumFinestra, parOpcions)
{
    const std::pair<QAbstractButton*, tTXModulsMoviments> botons[] = {{BotoANTERIOR, tTXAnterior_Empresa},
                                                                      {BotoSEGUENT, tTXSeguent_Empresa},
                                                                      {BotoAmunt, tTXAnterior_Activitat},
                                                                      {BotoAvall, tTXSeguent_Activitat}};
    for (const auto& [boto, moviment] : botons) {
        // The base constructor has already run, so any clicked connection it made to this window
        // must go first, or one click would run both moves.
        QObject::disconnect(boto, &QAbstractButton::clicked, this, nullptr);
        connect(boto, &QAbstractButton::clicked, this, [this, moviment = moviment] { MouActivitat(moviment); });
    }
}

bool TTXModuF::MouActivitat(tTXModulsMoviments parMoviment)
{
    tTXEstatModuls& e = EstatModuls();
    // Outside this state it returns before reading the fields or touching the buttons.
    if (e.Estat != etMostra || e.Posicio != tpmBotons)
        return false;
    switch (PreparaMouActivitat(e, parMoviment, TexteAEnter(Codi->TextSenseFormat()), QString(),
                                TexteAEnter(Orden->TextSenseFormat()))) {
    case tTXPasActivitat::NoTrobada:
        RefrescaBotonsSegonsPosicio();
        return false;
    case tTXPasActivitat::EmpresaNoCarregada:
        // Nothing of that activity is shown: the window keeps the one it had.
        RefrescaBotonsSegonsPosicio();
        // True means an activity was found, not that the window moved: from 5521, with 5522 not
        // loadable, Codi still reads 5521.
        return true;
    case tTXPasActivitat::Preparada:
        break;
    }
    Mou(parMoviment);
    return true;
}

QWidget* ObreFinestraModuls2017()
{
    ObreFinestraMDISimple(TXModuF2017, cOperacioModuls);
    return TXModuF2017.data();
}

}  // namespace ed2017
