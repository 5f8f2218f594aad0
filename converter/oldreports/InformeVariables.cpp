/*
 * Prepares a report before it runs, giving it its settings tables, its variables, its margins and
 * its print options, all taken from the global M61GLOB and the printer definition. PreparaInforme
 * adds the tables to the external alias list, if there is one, and then calls
 * PosaVariablesInforme. That function may run again on the same report: the module's variables are
 * defined once, while the counters, margins and options are set on each call. Without M61GLOB
 * nothing is changed.
 */
#include "InformeVariables.h"

#include "AliasDef.h"
#include "AvaluadorFuncions.h"
#include "DataServer.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "M61PRNDL.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TwipsMeasures.h"

// Optional hook, called as the last step of PosaVariablesInforme and only when the report has just
// received its module variables. It may be left empty.
std::function<void(TInforme&)> OnPosaVariablesMembret;

namespace {

// Sets the variable if the evaluator already knows the name and defines it otherwise, so repeated
// calls never define it twice.
void PosaVariableSistema(TInforme& parInforme, const QString& parNom, const TValorAval& parValor)
{
    TAvaluadorBasic& avaluador = parInforme.AvaluadorPropi();
    if (avaluador.BuscaIdentificador(parNom))
        parInforme.PosaVariableInforme(parNom, parValor);
    else
        avaluador.DefineixVariable(parNom, parValor);
}

// The variables of a fresh report; false when the report had them already.
bool DefineixVariablesModul(TInforme& parInforme)
{
    TAvaluadorBasic& avaluador = parInforme.AvaluadorPropi();
    // CONDICIONES serves as the mark that the whole set exists, so it is defined first. On later
    // calls the values below are not refreshed.
    if (avaluador.BuscaIdentificador(QStringLiteral("CONDICIONES")))
        return false;
    TM61GLOB& glob = *M61GLOB;
    avaluador.DefineixVariable(QStringLiteral("CONDICIONES"), TValorAval::Text(glob.CondicionsInforme));
    const bool ambEmpresa = !m61::TreuEspais(glob.CodiEmpresa).isEmpty();
    if (ambEmpresa && glob.CodiModul != QLatin1String("RH") && glob.CodiModul != QLatin1String("RJ")) {
        // A company whose data cannot be read leaves the report without its name.
        try {
            const QString nom = glob.TaulaEmpresa().FieldByName(QStringLiteral("I_EMPRESA")).AsString();
            avaluador.DefineixVariable(QStringLiteral("NOMEMPRESA"), TValorAval::Text(nom));
        } catch (const EM72Error&) {
        }
    }
    avaluador.DefineixVariable(QStringLiteral("FECHPROG"), TValorAval::Data(m61::DataADies(glob.DataTreball.date())));
    avaluador.DefineixVariable(QStringLiteral("LETRA_USUARIO"), TValorAval::Text(QString(glob.LletraUsuari)));
    AfegeixNombreUsuari(avaluador);
    return true;
}

void DesplacaMarges(TInforme& parInforme, const TM61DefImpre& parDefinicio, bool parImpressoraApaisada)
{
    parInforme.SetMarIz(parInforme.MarIz());
    parInforme.SetMarDe(parInforme.MarDe());
    parInforme.SetMarSu(parInforme.MarSu());
    parInforme.SetMarIn(parInforme.MarIn());
    // A forced orientation wins over the printer's; the printer's landscape setting counts only
    // when the report forces none.
    const bool apaisat = parInforme.Orientacion == TOrientacion::toForzarApaisada
                         || (parInforme.Orientacion == TOrientacion::toNoForzarNinguna && parImpressoraApaisada);
    const TM61MargesDissenyats disseny{parInforme.DonaMarIzOriginal(), parInforme.DonaMarDeOriginal(),
                                       parInforme.DonaMarSuOriginal(), parInforme.DonaMarInOriginal()};
    const TM61MargesInforme marges = CalculaMargesInforme(parDefinicio, apaisat, disseny);
    // This must come after PosaVariablesInforme has copied the definition's colour setting, which
    // would otherwise turn colour on again.
    if (marges.SuperiorFix) {
        parInforme.Impressio.ImpressioColor = false;
        parInforme.SetModePautat(0);
    }
    parInforme.SetMarIz(m61::CmATwips(marges.Esquerre));
    parInforme.SetMarDe(m61::CmATwips(marges.Dret));
    // The fixed top margin comes as a distance below the paper's edge; tops lie below it (y up).
    parInforme.SetMarSu(marges.SuperiorFix ? -m61::CmATwips(marges.Superior) : m61::CmATwips(marges.Superior));
    parInforme.SetMarIn(m61::CmATwips(marges.Inferior));
}

bool EsModulNomines(const QString& parModul)
{
    return parModul == QLatin1String("RH") || parModul == QLatin1String("RJ");
}

// One settings table under its alias, owned by the list once it is open (or bound).
void AfegeixTaulaEmpresa(TLlistaAliases& parAliases, const QString& parAlias, const QString& parCarpeta,
                         const QString& parTaula, bool parVisible)
{
    // The unique_ptr keeps the table until it is ready, so an early return or an exception while
    // opening frees it and leaves no alias behind.
    auto dades = std::make_unique<NouTTableInforme>(nullptr);
    dades->Name = parAlias;
    dades->Subdir = parCarpeta;
    dades->TableName = parTaula;
    if (EstatConnexionsCB == 2) {
        // The job opens every table of its list and stops at the first it cannot: a file that
        // is not there stays out of the list.
        if (!ExisteixFitxer(parCarpeta + parTaula, true))
            return;
        dades->Vincula();
    } else {
        dades->Obre();
    }
    // From here the list is the owner; release() gives up the pointer so that the table is not
    // freed twice.
    dades->CanviaOwner(&parAliases);
    parAliases.AfegeixAlias(parAlias, dades.release(), parVisible);
}

void AfegeixSlotEmpresa(TLlistaAliases& parAliases, const QString& parAlias, int parSlot, bool parVisible)
{
    TM61Taula assignada;
    AssignaTaula(assignada, parSlot);
    AfegeixTaulaEmpresa(parAliases, parAlias, assignada.Subdir(), assignada.TableName(), parVisible);
}

}  // namespace

void PosaAliasEmpresa(TLlistaAliases& parAliases)
{
    if (!M61GLOB || EsModulNomines(M61GLOB->CodiModul))
        return;
    const TM61GLOB& glob = *M61GLOB;
    // One failure ends the whole block: if the first table cannot be opened, INW is not tried, but
    // an alias already added stays in the list.
    try {
        if (!m61::TreuEspais(glob.CodiEmpresa).isEmpty()) {
            AfegeixSlotEmpresa(parAliases, glob.CodiModul + QStringLiteral("INI"), 17, true);
            AfegeixSlotEmpresa(parAliases, QStringLiteral("INW"), 18, false);
        } else {
            // Without a company code only INW is added, from the program folder and with a file
            // name built from glob.CodiModulFitxers; there is no alias ending in INI.
            AfegeixTaulaEmpresa(parAliases, QStringLiteral("INW"), glob.CarpetaPrograma,
                                glob.CodiModulFitxers + QStringLiteral("INCNN.DBF"), false);
        }
    } catch (const EM72Error&) {
        // The report runs without the company's settings.
    }
}

void PreparaInforme(TInforme& parInforme, bool parImpressoraApaisada)
{
    if (parInforme.LlistaAliasesExterna)
        PosaAliasEmpresa(*parInforme.LlistaAliasesExterna);
    PosaVariablesInforme(parInforme, parImpressoraApaisada);
}

void PosaVariablesInforme(TInforme& parInforme, bool parImpressoraApaisada)
{
    if (!M61GLOB)
        return;
    const TM61DefImpre& definicio = ConfiguracioImpressoraM61().Definicio;
    parInforme.Impressio.CapcaleresGeneralsNoDibuixades = !definicio.Membret;
    const bool nou = DefineixVariablesModul(parInforme);
    // V1 to V9 go back to zero on every call, so values left by an earlier run do not carry over.
    for (int i = 1; i <= 9; ++i)
        PosaVariableSistema(parInforme, QStringLiteral("V%1").arg(i), TValorAval::Enter(0));
    // The setting counts languages from 1 and the report from 0: 1 gives 0 and 3 gives 2. An unset
    // 0 also gives 0 instead of -1.
    parInforme.Setidioma(std::max(0, definicio.IdiomaLlistats - 1));
    parInforme.SetFuenteAlternativa(definicio.ModeText);
    parInforme.Impressio.ImpressioColor = definicio.Color;
    DesplacaMarges(parInforme, definicio, parImpressoraApaisada);
    parInforme.PosaOpcioImpressioA(M61GLOB->Euros);
    parInforme.PosaOpcioImpressioB(M61GLOB->EurosInforme);
    if (nou && OnPosaVariablesMembret)
        OnPosaVariablesMembret(parInforme);
}
