/*
 * Builds the model 130 pages from three constant tables on the shared box-page window and adds the
 * return's own rules. The tables say which boxes are typed and which are computed; the constructor
 * turns them into editors and panels, then attaches the checks of boxes 13 and 15. Those two
 * values are checked by the same functions at two moments: in the editor's OnValida, which can
 * show a message and restores the text, and in ExitComuEditors, which leaves out the base exit
 * handling on a refusal. The install function connects the window, the importer and the dialogs
 * through global callbacks.
 */
#include "TX.Declaracio130.Finestra.h"

#include "DeclarationWindowRegistry.h"
#include "FilesCaselles.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "ButtonKinds.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TX.Declaracio130.h"
#include "TX.ProcessosImportacioLEDGA.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

// A QPointer turns null by itself when its window is destroyed, so it can be read after the window
// has been closed.
QPointer<TTXMantenimentDeclaracio130MF> TXMantenimentDeclaracio130MF;

namespace {

const QColor cColor130(0, 117, 234);

using tFila = TTXMantenimentDeclaracioCasellesMF::tFila;
// The caption and the box of a row.
constexpr TTXMantenimentDeclaracioCasellesMF::tMidesFila cMides130{150, 96};

// The second member marks the boxes the user types. SeccioCaselles gets the number of rows as a
// separate argument, so a row added to one of these tables also needs its count changed in the
// constructor.
const tFila cActivitats[] = {
    {1, true, "Ingresos computables"},
    {2, true, "Gastos fiscalmente deducibles"},
    {3, false, "Rendimiento neto ( [01] - [02] )"},
    {4, false, "20 % de [03], si es positivo"},
    {5, true, "Pagos fraccionados de trimestres anteriores"},
    {6, true, "Retenciones e ingresos a cuenta"},
    {7, false, "Pago fraccionado previo ( [04] - [05] - [06] )"},
};
const tFila cAgricoles[] = {
    {8, true, "Volumen de ingresos del trimestre"},
    {9, false, "2 % de [08]"},
    {10, true, "Retenciones e ingresos a cuenta"},
    {11, false, "Pago fraccionado previo ( [09] - [10] )"},
};
// Box 19 is the result box handed to the base constructor, so its panel is named "Resultat"
// instead of "Parcial19".
const tFila cLiquidacio[] = {
    {12, false, "Suma de pagos fraccionados previos"},
    {13, true, "Deducción art. 110.3.c) del Reglamento"},
    {14, false, "Diferencia ( [12] - [13] )"},
    {15, true, "Resultados negativos de trimestres anteriores"},
    {16, true, "Préstamos para la vivienda habitual"},
    {17, false, "Total ( [14] - [15] - [16] )"},
    {18, true, "Resultado de declaraciones anteriores"},
    {19, false, "RESULTADO DE LA DECLARACIÓN"},
};

}  // namespace

TTXMantenimentDeclaracio130MF::TTXMantenimentDeclaracio130MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioCasellesMF(aOwner, parNumFinestra, parOpcions, 19, cColor130)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio130MF"));
    Declaracio = QStringLiteral("130");
    MarcGeneral->PosaColorMarc(cColor130);
    PosaBackEnd(new tTXMantenimentDeclaracio130_B(nullptr));

    // Two columns on the first page; the agricultural boxes, seldom used, on a page of their own.
    TitolSeccio(PanellCaselles, 8, 8, QStringLiteral("ACTIVIDADES ECONÓMICAS"));
    // The columns are tied to cMides130: the caption starts at 8 and takes 150, the box starts at
    // 8 + 150 + 36 = 194 and ends at 290, which leaves 8 pixels before the settlement column at
    // 298.
    SeccioCaselles(PanellCaselles, cActivitats, 7, 8, 34, cMides130);
    TitolSeccio(PanellCaselles, 298, 8, QStringLiteral("TOTAL LIQUIDACIÓN"));
    SeccioCaselles(PanellCaselles, cLiquidacio, 8, 298, 34, cMides130);
    auto* agricoles = new QWidget;
    agricoles->setObjectName(QStringLiteral("Pestanya2"));
    PageControl->addTab(agricoles, QStringLiteral("Actividades agrícolas"));
    TitolSeccio(agricoles, 30, 20, QStringLiteral("ACTIVIDADES AGRÍCOLAS"));
    SeccioCaselles(agricoles, cAgricoles, 4, 30, 46, cMides130);

    // This must come after the SeccioCaselles calls: operator[] on a QMap inserts a null pointer
    // for a key that is absent, and the assignment would go through it.
    Editors[QStringLiteral("D_013")]->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return D_013Valida(parSender, parText, parMostrar);
    };
    Editors[QStringLiteral("D_015")]->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return D_015Valida(parSender, parText, parMostrar);
    };
    TagLlistats = cTagLlistats130;
    TagLlistaFitxa = cTagLlistaFitxa130;
    // The tables are opened last, when the editors, the panels and the two checks are already in
    // place.
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio130MF::~TTXMantenimentDeclaracio130MF() = default;

bool TTXMantenimentDeclaracio130MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula130(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio130MF::ExitComuEditors(QWidget* parSender)
{
    // A refused box is not stored: its message may still be open while the exit runs.
    if (Logica()->Carregada() && Estat() != etBuit) {
        tM72DadesDeThread* context = ThreadPrincipal();
        if (parSender == Editors.value(QStringLiteral("D_013")) && context) {
            // The check works on a local copy, so nothing it does to the text reaches the editor
            // from here.
            QString text = Editors[QStringLiteral("D_013")]->TextSenseFormat();
            // Returning here skips the base exit handling, and with it the storing of the box. No
            // message is shown, since D_013Valida does that.
            if (!ValidaDeduccio130(*context, Logica()->EmpresaActual(), text))
                return;
        }
        if (parSender == Editors.value(QStringLiteral("D_015"))
            && !ValidaNegatius130(ValorCamp(QStringLiteral("D_014")),
                                  Editors[QStringLiteral("D_015")]->TextSenseFormat()))
            return;
    }
    TTXMantenimentDeclaracioCasellesMF::ExitComuEditors(parSender);
}

// The base decides first and box 18 can only be restricted further: a complementary return does
// not open it when the base keeps it closed.
bool TTXMantenimentDeclaracio130MF::DControlActiu(QWidget* parControl)
{
    const bool base = TTXMantenimentDeclaracioCasellesMF::DControlActiu(parControl);
    if (parControl == Editors.value(QStringLiteral("D_018")))
        return base && EsComplementaria();
    return base;
}

bool TTXMantenimentDeclaracio130MF::D_013Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges)
{
    // With no return loaded there is nothing to check against, so leaving the box is not held
    // back.
    if (!Logica()->Carregada() || Estat() == etBuit)
        return true;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (context && ValidaDeduccio130(*context, Logica()->EmpresaActual(), parText))
        return true;
    if (parMostrarMissatges)
        MissatgeDlgNum(cTextDeduccio130, mtWarning, mbOK, 0, 100, mbdOK);
    // The text goes back to its value on entry whether or not the message was shown.
    RestauraTextEntrada(parSender);
    return false;
}

bool TTXMantenimentDeclaracio130MF::D_015Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges)
{
    if (!Logica()->Carregada() || Estat() == etBuit)
        return true;
    // Box 14 is read from the loaded row, so the typed amount is compared with the last computed
    // difference: with 40.00 in [14], a typed 50 is refused, and with 60.00 it is accepted.
    if (ValidaNegatius130(ValorCamp(QStringLiteral("D_014")), parText))
        return true;
    if (parMostrarMissatges)
        MissatgeDlgNum(cTextNegatius130, mtWarning, mbOK, 0, 100, mbdOK);
    RestauraTextEntrada(parSender);
    return false;
}

void InstallaFinestraDeclaracio130()
{
    RegistraFinestraDeclaracio(QStringLiteral("130"), {cOperacioFinestra130, []() -> QWidget* {
                                                           // The opener receives the global pointer itself, and
                                                           // what that pointer holds afterwards is handed back
                                                           // to the registry.
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio130MF,
                                                                                 cOperacioFinestra130);
                                                           return TXMantenimentDeclaracio130MF.data();
                                                       }});
    InstallaImportador130();
    OnPreguntaSiNo130 = [](int parText) {
        // Yes is the default button, and an answer other than Yes counts as no.
        return MissatgeDlgNum(parText, mtInformation, tM72BotonsDlg(mbYes | mbNo), 0, 100, mbdYes) == mr::Yes;
    };
    OnDemanaDadesComunera130 = [](const tM72Opcions& parProposta) {
        // The dialog counts as accepted on mrOk alone; another result reaches the import as false,
        // which it treats as a cancellation.
        return ObreDialegTractamentOpcions<tTXProcessosImportacioLEDGA>(cOperacioFinestra130, 0, parProposta) == mrOk;
    };
}
