/*
 * Gives the framework's global object the program's identity, hooks and version values, and
 * registers the operations that access rights apply to. The edition data lives in one shared
 * record: RegistraEdicioProgramaTX stores a maker function, and the first call of EdicioProgramaTX
 * runs it and keeps the result. PosaVersioProgramaTX and InstallaVariantsEdicioTX both read that
 * result, so an edition has to be registered before either runs. ConfiguraGLOBTX does not define
 * the rights itself; it hands the framework the function that does.
 */
#include "ProgramSetup.h"

#include "FormsReports.h"
#include "LookupLists.h"
#include "PreviewFieldHints.h"
#include "M72.BD.Driver.h"
#include "M72.GLOB.h"
#include "ReportsWindowRules.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "TX.Informes.Declaracions.h"
#include "TX.Informes.Moduls.h"
#include "TX.Llistats.Empreses.h"
#include "UpgradeChain.h"

#include <optional>

namespace {

const tM72ConjuntAccessos cTresNivells{AcNingun, AcLectura, AcTotal};
const tM72ConjuntAccessos cDosNivells{AcNingun, AcTotal};

struct tRegistreEdicio {
    tTXDonaEdicioPrograma Dona;
    std::optional<tTXEdicioPrograma> Edicio;
};

tRegistreEdicio& registreEdicio()
{
    // Built at the first call, so a registration made from another file's static initialiser works
    // whatever order the statics are made in.
    static tRegistreEdicio registre;
    return registre;
}

void defineix(tM72DretsAcces& parDrets, const QList<int>& parTags, tM72ConjuntAccessos parPossibles)
{
    for (int tag : parTags)
        parDrets.DefineixAcces(tag, parPossibles, AcTotal, tM72ConjuntDisponibilitat{aoOberta});
}

}  // namespace

void ConfiguraGLOBTX(tM72GLOB& parGlob)
{
    InicialitzaProgramaTX();
    parGlob.PosaPrograma(QStringLiteral("TAXORA7"));
    parGlob.NomInstalador = QStringLiteral("INSTTXO.EXE");
    parGlob.OnInicialitzaPartConstantsDretsAcces = InicialitzaPartConstantsDretsAccesTX;
    parGlob.PosaOnDonaDretAccesDepenentEmpresa(DonaDretAccesDepenentEmpresaTX);
    // A company whose initial data name none is named in the lists by its row among the companies.
    TaulaNomsEmpreses() = {QStringLiteral("TXEMP"), QStringLiteral("E_NOMBRE"), QStringLiteral("E_NUMERO")};
    // The serial-mailing hooks are the summary letters' (installed with them by the program).
    InstallaHintsPreviewTX();
    InstallaOnConfiguraBuscar();
}

void RegistraEdicioProgramaTX(tTXDonaEdicioPrograma parDonaEdicio)
{
    // Clearing Edicio makes the next read build the edition from the new function. A reference
    // obtained earlier from EdicioProgramaTX is no longer valid after this.
    registreEdicio() = {std::move(parDonaEdicio), std::nullopt};
}

const tTXEdicioPrograma& EdicioProgramaTX()
{
    tRegistreEdicio& registre = registreEdicio();
    // With no function registered, the edition is a default one, and its empty year is what marks
    // the current edition for the callers.
    if (!registre.Edicio)
        registre.Edicio = registre.Dona ? registre.Dona() : tTXEdicioPrograma{};
    return *registre.Edicio;
}

void PosaVersioProgramaTX(tM72GLOB& parGlob, const QString& parAnyEdicio)
{
    const tTXEdicioPrograma& edicio = EdicioProgramaTX();
    // The year alone decides. With "2017" the registered VerDat and historic flag replace the
    // build's own; with an empty year both are ignored, even if filled in.
    const bool altraEdicio = !edicio.RevisioProgramaAny.isEmpty();
    parGlob.DataCompilacioPrograma = QStringLiteral("03/01/19");
    parGlob.PosaRevisioProgramaAny(altraEdicio ? edicio.RevisioProgramaAny : parAnyEdicio);
    parGlob.EsProgramaHistoric = altraEdicio && edicio.EsProgramaHistoric;
    parGlob.PosaVerDat(altraEdicio ? edicio.VerDat : cVersioDadesTX);
    // Before any company database opens.
    InstallaTransformacioVersioDadesTX();
    // Tested by itself, not through altraEdicio. It comes last so that the edition finds the
    // values and the upgrade chain already in place and can put its own over them.
    if (edicio.InstallaAmbVersio)
        edicio.InstallaAmbVersio(parGlob);
}

void InstallaVariantsEdicioTX()
{
    if (EdicioProgramaTX().InstallaVariants)
        EdicioProgramaTX().InstallaVariants();
}

void InicialitzaPartConstantsDretsAccesTX(tM72DretsAcces& parDretsAcces)
{
    defineix(parDretsAcces, {10306, 10101, 10102}, cTresNivells);
    // The import operation hangs from the companies operation, and is defined apart because it has
    // no read-only level.
    parDretsAcces.DefineixRelacioPareFills(10102, {25460}, 0);
    defineix(parDretsAcces, {25460}, cDosNivells);
    // The report groups of forms and of companies.
    CarregaEstructuraDretsAccesLlistatsGrup(parDretsAcces, CreaLlistesFormularis);
    CarregaEstructuraDretsAccesLlistatsGrup(parDretsAcces, CreaLlistesEmpreses);
    // These tags and the three of the next call follow the items of menu 1003 in DonaMenusTX, so a
    // process added there needs its tag here too.
    defineix(parDretsAcces,
             {10136, 10137, 10131, 10120, 10132, 10121, 10122, 10123, 10147, 10127, 10138, 10133, 10134, 10148,
              10143, 10129, 10135, 10130, 10169},
             cTresNivells);
    defineix(parDretsAcces, {10141, 10142, 10140}, cDosNivells);
    // Then the groups of perceptions, modules, each model and the annual summaries.
    CarregaEstructuraDretsAccesLlistatsGrup(parDretsAcces, [] { return CreaGrupInformsPerTag(cTagGrupPercepcions); });
    CarregaEstructuraDretsAccesLlistatsGrup(parDretsAcces, CreaInformesModuls);
    // The lambda copies the model code, so it does not depend on the loop variable.
    for (const QString& model : ModelsAmbGrupInforms())
        CarregaEstructuraDretsAccesLlistatsGrup(parDretsAcces, [model] { return CreaGrupInformsDeclaracio(model); });
    CarregaEstructuraDretsAccesLlistatsGrup(parDretsAcces, [] { return CreaGrupInformsPerTag(cTagGrupResums); });
}

bool DonaDretAccesDepenentEmpresaTX(int, tM72Acces&)
{
    return false;
}
