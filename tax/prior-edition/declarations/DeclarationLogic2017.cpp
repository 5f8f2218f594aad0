/*
 * Finds, creates and deletes the later return of a company and period, and decides when the insert
 * and delete buttons are enabled. The lookup and the insert bind the same key parameters, so the
 * row tested for is the row that gets written. Creation runs the lookup first, and the button
 * rules read only the state handed to them, without querying the database.
 */
#include "DeclarationLogic2017.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.Defs.Errors.h"
#include "TX.Defs.VarTX.h"

namespace ed2017 {

namespace {

tM72Opcions ClauComplementaria(int parEmpresa, tPeriode parPeriode)
{
    return DbParams({{QStringLiteral("pEMPRESA"), parEmpresa},
                     {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)},
                     {QStringLiteral("pNUM_DEC"), 1}});
}

}  // namespace

int NumeroDeclaracio2017(bool parComplementaria)
{
    return parComplementaria ? 1 : 0;
}

bool TeDeclaracioComplementaria(tTXMantenimentDeclaracioAbsMF_B& parLogica)
{
    if (!parLogica.Carregada() || !parLogica.Taula.Connection)
        return false;
    // The table name is joined into the text because SQL cannot bind an identifier; the three key
    // values are bound.
    auto query = parLogica.Taula.Connection->Open(
        QStringLiteral("SELECT D_NUM_DEC FROM ") + parLogica.NomTaula()
            + QStringLiteral(" WHERE (D_EMPRESA=:pEMPRESA) AND (D_PERIODO=:pPERIODO) AND (D_NUM_DEC=:pNUM_DEC)"),
        ClauComplementaria(parLogica.EmpresaActual(), parLogica.PeriodeActual()));
    return query->Next();
}

tTXResultatNovaDeclaracio CreaDeclaracioComplementaria(tTXMantenimentDeclaracioAbsMF_B& parLogica)
{
    tTXResultatNovaDeclaracio resultat;
    // Both refusals leave Error empty, which is how the window's insert handler tells them from a
    // failed insert and shows no message.
    if (!parLogica.Carregada() || TeDeclaracioComplementaria(parLogica))
        return resultat;
    DbConnection& connexio = *parLogica.Taula.Connection;
    try {
        DbTransactionScope transaccio(connexio);
        connexio.ExecSQL(QStringLiteral("INSERT INTO ") + parLogica.NomTaula()
                             + QStringLiteral(" (D_EMPRESA,D_PERIODO,D_NUM_DEC) \r\nVALUES (:pEMPRESA,:pPERIODO,:pNUM_DEC)"),
                         ClauComplementaria(parLogica.EmpresaActual(), parLogica.PeriodeActual()));
        // Reached only when the insert did not throw. Exceptions other than EM72Error pass on to
        // the caller.
        transaccio.Commit();
    } catch (const EM72Error& error) {
        resultat.Error = error.Missatge();
        return resultat;
    }
    parLogica.Taula.Refresh();
    resultat.Numero = 1;
    return resultat;
}

bool EsborraDeclaracioComplementaria(tTXMantenimentDeclaracioAbsMF_B& parLogica, int parEmpresa, tPeriode parPeriode,
                                     QString& parError)
{
    // The key comes from the arguments, not the current row, and the number is fixed at 1, so this
    // call never asks for declaration 0 to be deleted.
    return parLogica.EsborraDeclaracio(parEmpresa, parPeriode, 1, parError);
}

bool PotInserirComplementaria(const tTXEstatBotonsDeclaracio& e)
{
    const auto& d = e.Declaracio;
    if (e.Posicio == poMRCodi6)
        return d.ExerciciActual;
    return d.ExerciciActual && e.Posicio == poMRBotons && d.EmpresaPresentaModel && d.TeDretModificar
           && e.PrimeraPagina && !d.EsComplementaria && !e.TeComplementaria;
}

bool PotEsborrarComplementaria(const tTXEstatBotonsDeclaracio& e)
{
    const auto& d = e.Declaracio;
    return e.Posicio != poMRCodi6 && e.Posicio == poMRBotons && d.ExerciciActual && d.EmpresaPresentaModel
           && d.TeDretModificar && e.TeComplementaria && e.PrimeraPagina;
}

void PreparaBotonsDeclaracio(const tTXEstatBotonsDeclaracio& parEstat, tModificacionsAFerAControls& parModificacions)
{
    ::PreparaBotonsDeclaracio(parEstat, parModificacions);
    // Must follow the general rules, whose values for these two buttons it replaces.
    parModificacions[tBotoINS].pEnabled = PotInserirComplementaria(parEstat);
    parModificacions[tBotoSUP].pEnabled = PotEsborrarComplementaria(parEstat);
}

}  // namespace ed2017
