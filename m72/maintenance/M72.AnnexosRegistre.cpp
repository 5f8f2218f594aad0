/*
 * Carries a record's attachments to a new code with one statement per table. Both public functions
 * go through SegueixCodi, which writes to the company's table first and to the shared one after
 * it, each on its own connection. A connection already in a transaction keeps it; otherwise the
 * statement gets one of its own. InstallaAnnexosRegistre puts the two functions in the hooks.
 */
#include "M72.AnnexosRegistre.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MaintenanceLogic.h"

namespace {

// The new code is a parameter in the select list: its type is spelled for Firebird.
QString CopiaA(const QString& parTaulaAnnexos)
{
    // The rows are read from and written to the same table, with X_CODIGO alone replaced; a record
    // without attachments inserts nothing.
    return QStringLiteral("INSERT INTO ") + parTaulaAnnexos
           + QStringLiteral(" SELECT X_TABLA, CAST(:pX_CODIGO_Desti AS CHAR(13)), X_NOMBRE, X_EXTENSION, X_AFICHA, "
                            "X_FECHA, X_ANEXO FROM ")
           + parTaulaAnnexos + QStringLiteral(" WHERE (X_TABLA=:pX_TABLA) AND (X_CODIGO=:pX_CODIGO)");
}

QString MouA(const QString& parTaulaAnnexos)
{
    return QStringLiteral("UPDATE ") + parTaulaAnnexos
           + QStringLiteral(" SET X_CODIGO=:pX_CODIGO_Desti WHERE (X_TABLA=:pX_TABLA) AND (X_CODIGO=:pX_CODIGO)");
}

// Runs in the transaction the connection holds (the save's), else in one of its own.
void Executa(DbConnection& parConnexio, const QString& parSQL, const tM72Opcions& parParams)
{
    // No commit or rollback here: whoever began the transaction ends it, so the attachments stand
    // or fall with the rest of that work.
    if (parConnexio.InTransaction()) {
        parConnexio.ExecSQL(parSQL, parParams);
        return;
    }
    parConnexio.StartTransaction();
    try {
        parConnexio.ExecSQL(parSQL, parParams);
    } catch (...) {
        parConnexio.Rollback();
        // Raised again after the rollback, so that the caller gets the engine's message.
        throw;
    }
    parConnexio.Commit();
}

// parMou decides for the company's table alone; the shared one gets a copy in both cases.
void SegueixCodi(bool parMou, const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou,
                 tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    // A blank old code has nothing to carry. With the same code, spaces aside, a copy would insert
    // the record's own rows again.
    if (!context || parCodiVell.trimmed().isEmpty() || parCodiVell.trimmed() == parCodiNou.trimmed())
        return;
    const tM72Opcions params = DbParams({{QStringLiteral("pX_TABLA"), parTaula},
                                         {QStringLiteral("pX_CODIGO"), parCodiVell},
                                         {QStringLiteral("pX_CODIGO_Desti"), parCodiNou}});
    const QString propia = tM72Idioma::IdentitatPrograma().Programa2.toUpper() + QStringLiteral("ANX");
    Executa(context->GetConnexioEmpresa(), parMou ? MouA(propia) : CopiaA(propia), params);
    // The shared database is opened here and the connection tested before use, so that a failure
    // to open raises a clear message instead of a failed statement.
    context->ObraBDTextesiAnnexes();
    DbConnection& textos = context->ConnexioTextesiAnnexes();
    if (!textos.Connected())
        throw DbEngineError(ekOther, 0, QStringLiteral("No se puede abrir la base de datos de textos y anexos"));
    Executa(textos, CopiaA(QStringLiteral("ANEXOS")), params);
}

}  // namespace

void CopiaAnnexosRegistre(const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou,
                          tM72DadesDeThread* parContext)
{
    SegueixCodi(false, parTaula, parCodiVell, parCodiNou, parContext);
}

void MouAnnexosRegistre(const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou,
                        tM72DadesDeThread* parContext)
{
    SegueixCodi(true, parTaula, parCodiVell, parCodiNou, parContext);
}

void InstallaAnnexosRegistre()
{
    // The hook passes no context, so the default null applies and the main thread's is used.
    OnMouAnnexosRegistre = [](const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou) {
        MouAnnexosRegistre(parTaula, parCodiVell, parCodiNou);
    };
    OnCopiaAnnexosRegistre = [](const QString& parTaula, const QString& parCodiVell, const QString& parCodiNou) {
        CopiaAnnexosRegistre(parTaula, parCodiVell, parCodiNou);
    };
}
