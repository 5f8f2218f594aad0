/*
 * Runs the window of model 115 and registers the windows of the three withholding models.
 * Validating the base [02] works out a withholding, stores it in [03] of the table, recalculates
 * the return and repaints the result, so the table is the source and the panel only mirrors it.
 * The registration at the end ties each model code to an operation and to a function that opens
 * the window on demand, through the global pointer of that window.
 */
#include "TX.Declaracio115.Finestra.h"

#include "DeclarationWindowRegistry.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Regional.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "TX.CasellesFinestra.h"
#include "TX.Declaracio111.Finestra.h"
#include "TX.Declaracio111.h"
#include "TX.Declaracio115.h"
#include "TX.Declaracio123.Finestra.h"
#include "TX.Declaracio123.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

// A QPointer turns null by itself when the window is destroyed, so it never points to a closed and
// deleted one.
QPointer<TTXMantenimentDeclaracio115MF> TXMantenimentDeclaracio115MF;

TTXMantenimentDeclaracio115MF::TTXMantenimentDeclaracio115MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio115MF"));
    Declaracio = QStringLiteral("115");
    MarcGeneral->PosaColorMarc(QColor(0, 117, 234));
    PosaBackEnd(new tTXMantenimentDeclaracio115_B(nullptr));

    TitolCaselles(PanellCaselles, QStringLiteral("RETENCIONES E INGRESOS A CUENTA"), 8, 8);
    EtiquetaCasella(PanellCaselles, 40, QStringLiteral("[01]"), QStringLiteral("Nº de perceptores"));
    EtiquetaCasella(PanellCaselles, 76, QStringLiteral("[02]"), QStringLiteral("Base de las retenciones e ingresos a cuenta"));
    EtiquetaCasella(PanellCaselles, 112, QStringLiteral("[03]"), QStringLiteral("Retenciones e ingresos a cuenta"));
    EtiquetaCasella(PanellCaselles, 148, QStringLiteral("[04]"),
         QStringLiteral("A deducir (exclusivamente en caso de declaración complementaria)"));
    EtiquetaCasella(PanellCaselles, 196, QStringLiteral("[05]"), QStringLiteral("RESULTADO A INGRESAR ( [03] - [04] )"));
    D_001 = CreaCasella(PanellCaselles, QStringLiteral("D_001"), tNumericPositiu, 372, 40, 80);
    D_002 = CreaCasella(PanellCaselles, QStringLiteral("D_002"), tMoneda, 372, 76, 150);
    D_003 = CreaCasella(PanellCaselles, QStringLiteral("D_003"), tMoneda, 372, 112, 150);
    D_004 = CreaCasella(PanellCaselles, QStringLiteral("D_004"), tMoneda, 372, 148, 150);
    Resultat = PanellCalculat(PanellCaselles, QStringLiteral("Resultat"), 372, 194);
    // Hooks the proposal to the base editor. The lambda holds this window's pointer, and the
    // editor it is attached to stands on this window's own panel.
    D_002->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return D_002Valida(parSender, parText, parMostrar);
    };

    TagLlistats = cTagLlistats115;
    TagLlistaFitxa = cTagLlistaFitxa115;
    // Comes after the editors, the panel and the tags: D_004 and Resultat are read by the
    // overrides and have no value before the lines above.
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio115MF::~TTXMantenimentDeclaracio115MF() = default;

bool TTXMantenimentDeclaracio115MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula115(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio115MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbs::MostraResultat();
    // Leaves before the table is read when there is no return on screen, and blanks the result.
    if (Estat() == etBuit || !Logica()->Carregada()) {
        Resultat->PosaCaption(QString());
        return;
    }
    // A null [05] is shown as zero, not as an empty panel; only the lack of a return empties it.
    const QVariant valor = Logica()->Taula.FieldByName(QStringLiteral("D_005"));
    Resultat->PosaCaption(FormataImportMoneda(true, valor.isNull() ? Money() : Money::fromVariant(valor)));
}

bool TTXMantenimentDeclaracio115MF::DControlActiu(QWidget* parControl)
{
    const bool base = TTXMantenimentDeclaracioAbs::DControlActiu(parControl);
    // [04] needs both the base's consent and a complementary return; the other controls follow the
    // base alone.
    if (parControl == D_004)
        return base && EsComplementaria();
    return base;
}

// Returns true on every path, so it never holds the user in the editor; its work is the side
// effect on [03] and the result.
bool TTXMantenimentDeclaracio115MF::D_002Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges)
{
    Q_UNUSED(parSender);
    Q_UNUSED(parMostrarMissatges);
    // Without a loaded return there is no record to write the proposal to.
    if (!Logica()->Carregada() || Estat() == etBuit)
        return true;
    // Works from the text being validated, not from D_002 in the table. At the 19 % the header
    // gives, a base of 1000 proposes 190.
    const Money retencio = RetencioBase115(parText);
    tM72Taula& taula = Logica()->Taula;
    const QVariant actual = taula.FieldByName(QStringLiteral("D_003"));
    // An equal amount ends here, without a write or a repaint. A null [03] is not taken as zero:
    // it goes on and is written even when the proposal is zero. Any other amount is replaced, also
    // one typed by hand: with 150 in [03] and a proposal of 190, 190 stays.
    if (!actual.isNull() && Money::fromVariant(actual) == retencio)
        return true;
    // The record comes first, since Recalcula works on the table and would otherwise compute [05]
    // from the old withholding.
    Logica()->GravaCamp(QStringLiteral("D_003"), retencio.toVariant());
    // The editor is set separately from the record, with the decimal separator of the current
    // regional format.
    D_003->PosaTextSenseFormat(retencio.toString(FormatRegionalActual().SeparadorDecimal));
    Recalcula(taula);
    // Recalcula changes only the table it is given; the panel needs this call to show the new
    // [05].
    MostraResultat();
    return true;
}

void TTXMantenimentDeclaracio115MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(parModificacions);
    // Turned off after the base has prepared its changes, so this value is the one that remains.
    parModificacions[tBoto2LinB].pEnabled = false;
}

// The functions capture nothing and reach the windows through global pointers, so they can be
// registered before any window exists. A new withholding model needs its own entry here.
void InstallaFinestresDeclaracions()
{
    RegistraFinestraDeclaracio(QStringLiteral("115"), {cOperacioFinestra115, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio115MF,
                                                                                 cOperacioFinestra115);
                                                           // Read after the opening call, so it gives the
                                                           // window as it stands then, or null if there is
                                                           // none.
                                                           return TXMantenimentDeclaracio115MF.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("111"), {cOperacioFinestra111, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio111MF,
                                                                                 cOperacioFinestra111);
                                                           return TXMantenimentDeclaracio111MF.data();
                                                       }});
    RegistraFinestraDeclaracio(QStringLiteral("123"), {cOperacioFinestra123, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio123MF,
                                                                                 cOperacioFinestra123);
                                                           return TXMantenimentDeclaracio123MF.data();
                                                       }});
}
