/*
 * Fills declarations from accounting or from another period's copy and keeps their headers in
 * step. The accounting path runs the model's function pointer under an error guard, while the
 * period path lets the base copy first and may then blank the amounts through PosaImportsAZero.
 * Header tables are keyed by D_EMPRESA, D_PERIODO and D_NUM_DEC, and detail tables by the same
 * names with R_. Recounts go through a callback on an open header row, so the rows have to be
 * written before it runs.
 */
#include "ReturnImportSteps.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"

tTXConjuntTipusImportacionsDisponibles tTXImportadorComptabilitat::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    auto tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    // Added whatever the base answered, so accounting is offered for each company, period and tab.
    tipus.insert(tTXImportacio_LEDGA7);
    return tipus;
}

bool tTXImportadorComptabilitat::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                         tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                         int parDeclaracioDesti,
                                                         tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ImportaEmpresaLlistantErrors(parEmpresa, parTaulaTemporalErrors, [&] {
        // Without the complementary flag the number passed in is ignored: parDeclaracioDesti 3
        // reaches the model as 3 when the flag is set and as 0 when it is not.
        return fImportaEmpresa(parDadesThreadLEDGA7, parEmpresa, parPeriodeDesti,
                               parEsComplementariaDesti ? parDeclaracioDesti : 0);
    });
}

bool tTXImportadorComptabilitat::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                  tPeriode parPeriodeOrigen,
                                                  tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                  DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                  tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                  int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    const bool resultat = tTXProcessosImportacio::ImportaDePeriode(
        parThread, parEmpresa, parPeriodeOrigen, parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
        parEsComplementariaDesti, parNumeroDecOrigen, parNumeroDecDesti);
    // CopiaGuardaFiles is asked only after a copy that succeeded. Either way out, the caller gets
    // the base's answer, since zeroing reports failure by raising and not through the result.
    if (!resultat || !CopiaGuardaFiles(parThread, parConnexioOrigen, parPeriodeOrigen, parPeriodeDesti))
        return resultat;
    PosaImportsAZero(parThread, fImportsAZero.Taula, parEmpresa, parPeriodeDesti, fImportsAZero.Assignacions,
                     fImportsAZero.Recompte);
    return resultat;
}

bool ImportaEmpresaLlistantErrors(int parEmpresa, tTXErrorsImportacio& parErrors, const std::function<bool()>& parImporta)
{
    try {
        return parImporta();
    } catch (const EM72Error& e) {
        // The listed message is cut to its first 80 characters. Exceptions that are not an
        // EM72Error pass through to the caller and are not listed.
        parErrors.Afegeix(parEmpresa, e.Missatge().left(80));
        return false;
    }
}

void MostraProgresImportacio(int parTexte)
{
    // Both hooks are optional, so an import with no window attached runs through here without
    // effect. The text is set before the messages are processed, which gives the window a chance
    // to show it.
    tTXEntornImportacio& entorn = EntornImportacio();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(parTexte));
    if (entorn.ProcessaMissatges)
        entorn.ProcessaMissatges();
}

void EsborraDetallDeclaracio(DbConnection& parConnexio, const QStringList& parTaules, int parEmpresa, tPeriode parPeriode,
                             int parNumDec)
{
    const tM72Opcions clau = DbParams({{QStringLiteral("D_EMPRESA"), parEmpresa},
                                       {QStringLiteral("D_PERIODO"), TexteCodiPeriode(parPeriode)},
                                       {QStringLiteral("D_NUM_DEC"), parNumDec}});
    // SQL parameters stand for values and not for table names, so the name is joined into the text
    // while one key set serves all the tables.
    for (const QString& taula : parTaules)
        parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula
                                + QStringLiteral(" WHERE (R_EMPRESA=:D_EMPRESA) AND (R_PERIODO=:D_PERIODO) AND "
                                                 "(R_NUM_DEC=:D_NUM_DEC)"),
                            clau);
}

qint64 ActualitzaCapcaleraDeclaracio(DbConnection& parConnexio, const QString& parTaula, tM72Opcions parValors,
                                     int parEmpresa, tPeriode parPeriode, int parNumDec)
{
    // The SET list is built before the key enters parValors; in the other order the key columns
    // would be assigned too. Keys D_001 and D_003 give "D_001=:D_001,D_003=:D_003". At least one
    // value is needed, as an empty set leaves nothing after SET.
    QStringList assignacions;
    for (const tM72Opcio& o : parValors.fOpcions)
        assignacions << o.Clau + QStringLiteral("=:") + o.Clau;
    parValors.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    parValors.fPosaValorOpcio(QStringLiteral("D_PERIODO"), TexteCodiPeriode(parPeriode));
    parValors.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), parNumDec);
    return parConnexio.ExecSQL(
        QStringLiteral("UPDATE ") + parTaula + QStringLiteral("\r\nSET ") + assignacions.join(u',')
            + QStringLiteral("\r\nWHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)"),
        parValors);
}

void RecomptaDeclaracio(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa, tPeriode parPeriode,
                        int parNumDec, const tRecompteDeclaracio& parRecompte)
{
    tM72Taula capcalera(&parThread);
    capcalera.Connection = &parThread.GetConnexioEmpresa();
    capcalera.TableName = parTaula;
    capcalera.Q9CustomWhere = QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)");
    capcalera.Params = DbParams({{QStringLiteral("E"), parEmpresa}, {QStringLiteral("P"), TexteCodiPeriode(parPeriode)},
                                 {QStringLiteral("N"), parNumDec}});
    capcalera.Open();
    // The callback's answer is not used here; only an exception from it stops the caller.
    if (!capcalera.Eof())
        parRecompte(capcalera);
    capcalera.Close();
}

void RecomptaDeclaracioImportada(tM72DadesDeThread& parThread, DbConnection& parConnexio, const QString& parTaula,
                                 int parEmpresa, const QString& parPeriode, int parNumDec,
                                 const tRecompteDeclaracio& parRecompte)
{
    // The period arrives as its stored code and is bound unchanged, unlike in RecomptaDeclaracio,
    // which converts a tPeriode. The given connection is used so that the recount reads where the
    // import wrote.
    tM72Taula taula(&parThread);
    taula.Connection = &parConnexio;
    taula.TableName = parTaula;
    taula.SetFilter(QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)"),
                    DbParams({{QStringLiteral("E"), parEmpresa},
                              {QStringLiteral("P"), parPeriode},
                              {QStringLiteral("N"), parNumDec}}));
    taula.SetFiltered(true);
    taula.Open();
    if (!taula.IsEmpty())
        parRecompte(taula);
}

void PosaImportsAZero(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa, tPeriode parPeriode,
                      const QStringList& parAssignacions, const tRecompteDeclaracio& parRecompte)
{
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    // The leading space matters because this is appended to each assignment. Company 12 gives "
    // WHERE (R_EMPRESA=:E) AND (R_PERIODO=:P) AND R_NUM_DEC=0"; -1 drops the company test. Company
    // 0 counts as a real company. The R_ columns mean the assignments must name detail tables.
    const QString condicio = QStringLiteral(" WHERE ") + (parEmpresa >= 0 ? QStringLiteral("(R_EMPRESA=:E) AND ") : QString())
                             + QStringLiteral("(R_PERIODO=:P) AND R_NUM_DEC=0");
    tM72Opcions params = DbParams({{QStringLiteral("P"), TexteCodiPeriode(parPeriode)}});
    // E is bound only when the condition names it, so parameters and placeholders match.
    if (parEmpresa >= 0)
        params.fPosaValorOpcio(QStringLiteral("E"), parEmpresa);
    // Covers the updates and the recounts alike, which works because RecomptaDeclaracio takes the
    // same company connection from parThread.
    DbTransactionScope transaccio(connexio);
    for (const QString& assignacio : parAssignacions)
        connexio.ExecSQL(assignacio + condicio, params);
    QList<int> empreses;
    if (parEmpresa >= 0) {
        empreses << parEmpresa;
    } else {
        // The companies are read in full before any recount, so this query is finished with when
        // the headers are opened one by one.
        auto q = connexio.Open(QStringLiteral("SELECT D_EMPRESA FROM ") + parTaula
                                   + QStringLiteral(" WHERE (D_PERIODO=:P) AND (D_NUM_DEC=0)"),
                               params);
        while (q->Next())
            empreses << q->Value(0).toInt();
    }
    // Runs after the updates so that a recount meets the zeroed rows. A single company without a
    // header is passed over inside RecomptaDeclaracio.
    for (int empresa : empreses)
        RecomptaDeclaracio(parThread, parTaula, empresa, parPeriode, 0, parRecompte);
    transaccio.Commit();
}
