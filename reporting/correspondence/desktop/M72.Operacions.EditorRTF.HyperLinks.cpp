/*
 * Edits a single link target held in the option "Link". The constructor fills the edit from that
 * option, and Accepta writes the cleaned text back to it before closing with OK.
 */
#include "M72.Operacions.EditorRTF.HyperLinks.h"

#include "M72.GLOB.h"
#include "M72.Operacions.EditorRTF.Dialegs.Logica.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

TM72EditorRTFHyperLinks::TM72EditorRTFHyperLinks(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72EditorRTFDialeg(aOwner, parNumFinestra, parOpcions, 690, QStringLiteral("Crear/Modificar Hyperlink"))
{
    setObjectName(QStringLiteral("M72EditorRTFHyperLinks"));
    resize(520, 170);
    Link = new tM72Edit(this);
    Link->setObjectName(QStringLiteral("Link"));
    Link->Longitud = 255;
    Link->setGeometry(16, 44, 488, 24);
    LAjuda = Etiqueta(this, QStringLiteral("LAjuda"), 691,
                      QStringLiteral("Ejemplos:  http://www.agenciatributaria.es    mailto:cliente@empresa.es"),
                      {16, 76, 488, 36});
    LAjuda->setWordWrap(true);
    Link->PosaTextSenseFormat(Opcions.fBuscaValorOpcio(QStringLiteral("Link")).toString());
}

// The edit is the only input, so both the opening focus and the start button land on it.
QWidget* TM72EditorRTFHyperLinks::PrimerCamp() const
{
    return Link;
}

void TM72EditorRTFHyperLinks::Accepta()
{
    // The option is written before done() ends the modal loop, so it is ready when the opener
    // continues. An empty target is accepted too and still closes with OK, which keeps removing a
    // link distinct from cancelling.
    Opcions.fPosaValorOpcio(QStringLiteral("Link"), EnllacAcceptatRTF(Link->text()));
    done(mr::Ok);
}
