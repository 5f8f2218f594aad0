/*
 * Lays out the window of model 123 and keeps its two computed boxes in step with the return's
 * table. The editors stand for the boxes the user fills in, while [06] and [08] are panels filled
 * by MostraResultat from what Recalcula left in the table. The base class calls for the rest of
 * the window's behaviour, and the overrides add to it only the rules of this model.
 */
#include "TX.Declaracio123.Finestra.h"

#include "M72.Defs.Taula.h"
#include "PassiveControls.h"
#include "TX.CasellesFinestra.h"
#include "TX.Declaracio123.h"
#include "TypedEdit.h"

// Null while no window of this model is open, and null again once it is destroyed; the opening
// function registered beside model 115 relies on it.
QPointer<TTXMantenimentDeclaracio123MF> TXMantenimentDeclaracio123MF;

TTXMantenimentDeclaracio123MF::TTXMantenimentDeclaracio123MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio123MF"));
    Declaracio = QStringLiteral("123");
    MarcGeneral->PosaColorMarc(QColor(0, 117, 234));
    PosaBackEnd(new tTXMantenimentDeclaracio123_B(nullptr));

    // Captions and editors are placed by separate calls that share the same y, so a box has to be
    // moved in both.
    QWidget* p = PanellCaselles;
    TitolCaselles(p, QStringLiteral("RETENCIONES E INGRESOS A CUENTA"), 8, 4);
    EtiquetaCasella(p, 28, QStringLiteral("[01]"), QStringLiteral("Número de perceptores"));
    EtiquetaCasella(p, 56, QStringLiteral("[02]"), QStringLiteral("Base de las retenciones e ingresos a cuenta"));
    EtiquetaCasella(p, 84, QStringLiteral("[03]"), QStringLiteral("Retenciones e ingresos a cuenta"));
    // Entered and stored like the others, but it takes no part in either of the sums the captions
    // give.
    EtiquetaCasella(p, 112, QStringLiteral("[04]"), QStringLiteral("Ingresos Ejercicios Anteriores"));
    EtiquetaCasella(p, 140, QStringLiteral("[05]"), QStringLiteral("Regularización"));
    // By the captions, with 100 in [03], 20 in [05] and 50 in [07], [06] is 120 and [08] is 70.
    EtiquetaCasella(p, 168, QStringLiteral("[06]"),
                    QStringLiteral("Suma de retenciones e ingresos a cuenta y regularización (en su caso)   ( [03] + [05] )"));
    TitolCaselles(p, QStringLiteral("A deducir (exclusivamente en caso de declaración complementaria) :"), 8, 198, false);
    EtiquetaCasella(p, 216, QStringLiteral("[07]"),
                    QStringLiteral("Resultados a ingresar de anteriores declaraciones por el mismo concepto, ejercicio y "
                                   "período"));
    EtiquetaCasella(p, 248, QStringLiteral("[08]"), QStringLiteral("RESULTADO A INGRESAR ( [06] - [07] )"));
    D_001 = CreaCasella(p, QStringLiteral("D_001"), tNumericPositiu, 372, 28, 80);
    D_002 = CreaCasella(p, QStringLiteral("D_002"), tMoneda, 372, 56, 150);
    D_003 = CreaCasella(p, QStringLiteral("D_003"), tMoneda, 372, 84, 150);
    D_004 = CreaCasella(p, QStringLiteral("D_004"), tMoneda, 372, 112, 150);
    D_005 = CreaCasella(p, QStringLiteral("D_005"), tMoneda, 372, 140, 150);
    // No D_006 or D_008 editor exists: the computed boxes get a panel, so the user can't type over
    // them.
    Parcial06 = PanellCalculat(p, QStringLiteral("Parcial06"), 372, 168);
    D_007 = CreaCasella(p, QStringLiteral("D_007"), tMoneda, 372, 216, 150);
    Resultat = PanellCalculat(p, QStringLiteral("Resultat"), 372, 248);

    TagLlistats = cTagLlistats123;
    TagLlistaFitxa = cTagLlistaFitxa123;
    // The last step, because the overrides compare against D_007 and write to Parcial06 and
    // Resultat, which are unset until the lines above.
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio123MF::~TTXMantenimentDeclaracio123MF() = default;

// Hands the table to the rules of model 123 and passes their answer on unchanged; the panels are
// not touched here.
bool TTXMantenimentDeclaracio123MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula123(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio123MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbs::MostraResultat();
    // Both panels are cleared together and the table is left unread, so no amount of an earlier
    // return remains visible.
    if (Estat() == etBuit || !Logica()->Carregada()) {
        Parcial06->PosaCaption(QString());
        Resultat->PosaCaption(QString());
        return;
    }
    // [06] is blank at zero, as a partial sum; [08] shows its zero, so a return with nothing to
    // pay can be told from an empty window.
    Parcial06->PosaCaption(FormataParcial(CasellaDeclaracio(Logica()->Taula, QStringLiteral("D_006"))));
    Resultat->PosaCaption(FormataResultat(CasellaDeclaracio(Logica()->Taula, QStringLiteral("D_008"))));
}

bool TTXMantenimentDeclaracio123MF::DControlActiu(QWidget* parControl)
{
    const bool base = TTXMantenimentDeclaracioAbs::DControlActiu(parControl);
    // The amount of earlier returns makes sense only on a complementary one; even then the base
    // may still keep the editor closed.
    if (parControl == D_007)
        return base && EsComplementaria();
    return base;
}

// "Verificar" has no action in this window: off, as in model 111.
void TTXMantenimentDeclaracio123MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(parModificacions);
    // Follows the base call, which could otherwise set the button again.
    parModificacions[tBoto2LinB].pEnabled = false;
}
