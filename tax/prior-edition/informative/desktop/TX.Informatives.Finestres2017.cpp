/*
 * Gives the 2017 windows their check before payees are deleted and their import button. The window
 * methods of 180 and 193 only supply the model, the conditions and the payee's key; the shared
 * functions do the work. The import opens the importer's process with options taken from the
 * window, then loads the return again if the process ran to its end. FilaMostrada decides whether
 * there is a row whose key can be given.
 */
#include "TX.Informatives.Finestres2017.h"

#include "DeclarationLogic2017.h"
#include "ImportWindows.h"
#include "MessageBox.h"
#include "QuestionControl.h"
#include "TX.Declaracio180.Detall.h"
#include "TX.Declaracio193.Detall.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.Informatives.Importacio2017.h"
#include "TypedEdit.h"

#include <QTabWidget>

namespace ed2017 {

// One pointer per model; a QPointer turns null by itself when its window is destroyed.
QPointer<TTXMantenimentDeclaracio180MF> TXMantenimentDeclaracio180MF2017;
QPointer<TTXMantenimentDeclaracio184MF> TXMantenimentDeclaracio184MF2017;
QPointer<TTXMantenimentDeclaracio193MF> TXMantenimentDeclaracio193MF2017;

bool PotEsborrarPerceptors(::TTXMantenimentDeclaracioAbs& parFinestra, int parModel, int parTipus,
                           const QList<std::pair<QString, QVariant>>& parCondicions)
{
    // Only kinds 0 and 1 are checked against the ledger; any other kind passes.
    if (parTipus != 0 && parTipus != 1)
        return true;
    tM72Taula& t = parFinestra.Logica()->Taula;
    // The answer is a message number, 0 meaning no objection. The company is read from the edit
    // box, the declaration number from the open record.
    const int texte = TexteEsborramentPerceptors(*t.Connection, parModel, parFinestra.EditEmpresa->TextSenseFormat().toInt(),
                                                 t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt(), QString(),
                                                 parTipus == 1, parCondicions);
    if (texte == 0)
        return true;
    MissatgeDlgNum(texte, mtWarning, mbOK, 0, 175, mbdOK);
    return false;
}

// Null on the first page, on a grid without data and while a row is being added, since that row is
// not yet a stored payee.
tTXReixaDeclaracio* FilaMostrada(::TTXMantenimentDeclaracioAbsReixa& parFinestra)
{
    tTXReixaDeclaracio* reixa = parFinestra.ReixaActiva();
    return reixa && reixa->TeDades() && !reixa->Afegint() ? reixa : nullptr;
}

void Boto2LinAClickAmbClau(::TTXMantenimentDeclaracioAbs& f, bool parCtrl, const QString& parClauPerceptor,
                           tObreImportacio parObreImportacio)
{
    // Kept before the early exits, so the window knows the Ctrl state even when no import is
    // offered.
    f.PulsatCtrlAOperacio = parCtrl;
    if (f.ImportacionsOfertes().empty() || !f.ClasseImportacio)
        return;
    // With no return loaded the options fall back to company -1, the main period and declaration
    // 0.
    const bool carregada = f.Carregada() && f.Logica()->Carregada();
    const QWidget* pagina = f.PageControl->currentWidget();
    const tM72Opcions opcions = DbParams(
        {{QStringLiteral("EmpresaFormulari"), QVariant(carregada ? f.Logica()->EmpresaActual() : -1)},
         {QStringLiteral("PeriodeFormulari"),
          QVariant(int(carregada ? f.PeriodeFormulari : ::TTXMantenimentDeclaracioAbs::PeriodePrincipal()))},
         {QStringLiteral("ComplementariaFormulari"), QVariant(carregada && f.EsComplementaria())},
         {QStringLiteral("DeclaracioDesti"), QVariant(NumeroDeclaracio2017(carregada && f.EsComplementaria()))},
         {QStringLiteral("NomPestanyaFormulari"), QVariant(pagina ? pagina->objectName().toLower() : QString())},
         {QStringLiteral("ValorClauPerceptor"), QVariant(parClauPerceptor)}});
    // A caller may pass its own opener to stand in for the process window.
    const tObreImportacio obre = parObreImportacio ? parObreImportacio : &::ObreImportacio;
    // Any result but 1 leaves the window as it is. The window's state is asked again because the
    // process has run in between.
    if (obre(*f.ClasseImportacio, f.TagDretAccesFinestra, 0, opcions) != 1 || !f.Carregada())
        return;
    // The imported return read again, the same declaration shown.
    const bool complementaria = f.EsComplementaria();
    // Both the movement and the number follow the flag: declaration 1 is searched as the later
    // return, declaration 0 as the main one.
    f.BuscaiCarregaDeclaracio(complementaria ? tTXMovDec_BuscarEmpresaComplementaria : tTXMovDec_BuscarEmpresa,
                              f.PeriodeFormulari, NumeroDeclaracio2017(complementaria));
}

bool TTXMantenimentDeclaracio180MF::PotEsborrarRegistreReixa(int parTipus)
{
    return PotEsborrarPerceptors(*this, 180, parTipus, CondicionsPerceptor());
}

// The empty key given without a shown row makes the import cover every payee.
QString TTXMantenimentDeclaracio180MF::ClauPerceptorActual()
{
    tTXReixaDeclaracio* reixa = FilaMostrada(*this);
    if (!reixa)
        return QString();
    // Reads from the detail row and not from the header, so the key carries the row's own
    // declaration number.
    const auto valor = [reixa](const char* parCamp) { return reixa->ValorDetall(QLatin1String(parCamp)); };
    return ClauPerceptor180(valor("R_EMPRESA"), valor("R_PERIODO"), valor("R_NUM_DEC"), valor("R_NIF_DEC"),
                            valor("R_MODALID"), valor("R_EJER_DEV"), valor("R_REF_CAT"));
}

void TTXMantenimentDeclaracio180MF::Boto2LinAClick(bool parCtrl)
{
    Boto2LinAClickAmbClau(*this, parCtrl, ClauPerceptorActual());
}

// The conditions come from the window's own CondicionsPerceptor; for kind 1 the check concerns
// every row.
bool TTXMantenimentDeclaracio193MF::PotEsborrarRegistreReixa(int parTipus)
{
    return PotEsborrarPerceptors(*this, 193, parTipus, CondicionsPerceptor());
}

// Differs from 180's key in having key and subkey before the modality, and no cadastral reference.
QString TTXMantenimentDeclaracio193MF::ClauPerceptorActual()
{
    tTXReixaDeclaracio* reixa = FilaMostrada(*this);
    if (!reixa)
        return QString();
    const auto valor = [reixa](const char* parCamp) { return reixa->ValorDetall(QLatin1String(parCamp)); };
    return ClauPerceptor193(valor("R_EMPRESA"), valor("R_PERIODO"), valor("R_NUM_DEC"), valor("R_NIF_DEC"),
                            valor("R_CLAVE"), valor("R_SUBCLAVE"), valor("R_MODALID"), valor("R_EJER_DEV"));
}

// On the first page the key is empty, so the same button imports every payee there.
void TTXMantenimentDeclaracio193MF::Boto2LinAClick(bool parCtrl)
{
    Boto2LinAClickAmbClau(*this, parCtrl, ClauPerceptorActual());
}

}  // namespace ed2017
