/*
 * Links a report group's rows to the filing writers. CreaLlistatTelematic picks the definition
 * from the class name, the definition borrows its questions from the matching dialog, and a run
 * converts the answers with OpcionsTelematicDeRespostes before passing them to the writer or the
 * form printer. The destination, printer, stream, connection and canvas handed to a run are
 * ignored, so the outcome goes back only through parOpcions.
 */
#include "FilingReports.h"

#include "FilingDialogs.h"
#include "FilingKinds.h"
#include "M72.GLOB.h"
#include "TX.Informes.Declaracions.h"

namespace {

// Touches parOpcions only when Escrites is 0; with any other count the options stay as they came.
void marcaSenseResultat(tM72Opcions& parOpcions, const tTXResultatTelematic& parResultat)
{
    if (parResultat.Escrites == 0)
        parOpcions.fPosaValorOpcio(QStringLiteral("{Listado_No_Ha_Impreso}"), QStringLiteral("S"));
}

}  // namespace

// Finds the window through the report group: "111" gives the group whose TagMantenimentAssociat is
// 10131, and the access to that window decides. A model without a group gives 0 and so true.
// GLOB() is tested before DretsAcces because the second test dereferences it.
bool PotMarcarPresentades(const QString& parModel)
{
    const auto grup = CreaGrupInformsDeclaracio(parModel);
    const int finestra = grup ? grup->DefineixPropietatsGrupLlistes().TagMantenimentAssociat : 0;
    if (finestra == 0 || !GLOB() || !GLOB()->DretsAcces)
        return true;
    return GLOB()->DretsAcces->QuinAccesHiHa(finestra, true) == AcTotal;
}

tTXLlistatTelematic::tTXLlistatTelematic(const QString& parNomClasse, QObject* AOwner)
    : tM72LISRDef(AOwner), fNomClasse(parNomClasse)
{
}

// Only the class name is carried over; the new object has no owner, so the unique_ptr alone holds
// it.
std::unique_ptr<tM72LISRDef> tTXLlistatTelematic::CreaObjecte() const
{
    return std::make_unique<tTXLlistatTelematic>(fNomClasse);
}

tM72LisrDefArrayObjecteFormulari tTXLlistatTelematic::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari tTXLlistatTelematic::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                       const tM72Opcions& parOpcionsConstants)
{
    // The row asks what the filing kind's dialog asks.
    tTXDialegTelematic dialeg(fNomClasse);
    return dialeg.DefineixPreguntes(parThread, parOpcionsConstants);
}

// Runs on a change of any control, not just those the file name depends on. The name is set after
// the base call so that it replaces whatever the base may have answered under the same option.
bool tTXLlistatTelematic::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                             const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta,
                                             QString& parMissatge)
{
    tM72LISRDef::ValidaCanviControl(parControl, parThread, parOpcions, parOpcionsResposta, parMissatge);
    if (const auto escriptor = DonaClasseTelematic(fNomClasse))
        parOpcionsResposta.fPosaValorOpcio(QStringLiteral("NombreArchivoDestino"),
                                           NomFitxerTelematic(*escriptor, OpcionsTelematicDeRespostes(parOpcions)));
    return true;
}

void tTXLlistatTelematic::ExecutaDocumentSenseOpEnPro(tM72DestiLlista&, tM72Opcions& parOpcions, tLLImpressora*,
                                                      QIODevice*, tM72ConnexioLlistat*, tLLCanvas*) const
{
    // Rows are made only for classes with a writer (CreaLlistatTelematic).
    const auto escriptor = DonaClasseTelematic(fNomClasse);
    if (!escriptor) {
        marcaSenseResultat(parOpcions, tTXResultatTelematic());
        return;
    }
    tTXOpcionsTelematic opcions = OpcionsTelematicDeRespostes(parOpcions);
    // Marking a return presented changes it, which only a level that may change the model's
    // returns does; a reading level still gets the file.
    opcions.MarcaPresentades = PotMarcarPresentades(escriptor->Model());
    marcaSenseResultat(parOpcions, ExecutaTelematic(*escriptor, opcions));
}

TTXABSIF::TTXABSIF(const QString& parModel, QObject* AOwner) : tM72LISRDef(AOwner), fModel(parModel)
{
}

std::unique_ptr<tM72LISRDef> TTXABSIF::CreaObjecte() const
{
    return std::make_unique<TTXABSIF>(fModel);
}

tM72LisrDefArrayObjecteFormulari TTXABSIF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari TTXABSIF::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                            const tM72Opcions& parOpcionsConstants)
{
    // The row asks what the printed official form's dialog asks.
    tTXDialegFormulariImpres dialeg(fModel);
    return dialeg.DefineixPreguntes(parThread, parOpcionsConstants);
}

// Unlike the filing kinds, MarcaPresentades is not set here; the options go on as
// OpcionsTelematicDeRespostes made them.
void TTXABSIF::ExecutaDocumentSenseOpEnPro(tM72DestiLlista&, tM72Opcions& parOpcions, tLLImpressora*, QIODevice*,
                                           tM72ConnexioLlistat*, tLLCanvas*) const
{
    marcaSenseResultat(parOpcions, ImprimeixFormulariOficial(fModel, OpcionsTelematicDeRespostes(parOpcions)));
}

// A seven-character "tTXI" name is decided here alone: "tTXI347" gives "347", which needs both a
// print identifier and a writer. Other names go to TeClasseTelematic.
bool TeLlistatTelematic(const QString& parNomClasse)
{
    if (parNomClasse.startsWith(QLatin1String("tTXI")) && parNomClasse.size() == 7) {
        const QString model = parNomClasse.right(3);
        return !IdentificadorImpressioModel(model).isEmpty() && ModelsAmbEscriptor().contains(model);
    }
    return TeClasseTelematic(parNomClasse);
}

std::unique_ptr<tM72LISRDef> CreaLlistatTelematic(const QString& parNomClasse)
{
    if (!TeLlistatTelematic(parNomClasse))
        return nullptr;
    // This test must stay the same as the one in TeLlistatTelematic, or a name accepted as a form
    // would be built as a filing kind.
    if (parNomClasse.startsWith(QLatin1String("tTXI")) && parNomClasse.size() == 7)
        return std::make_unique<TTXABSIF>(parNomClasse.right(3));
    return std::make_unique<tTXLlistatTelematic>(parNomClasse);
}
