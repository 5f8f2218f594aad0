/*
 * Does the database work common to the annual informative returns: header totals, the guard on
 * deleting payees, batched statements and the clean-up after copying last year's returns. Each
 * model passes in its own SQL or recalculation function, and the table names are built from the
 * model number. After a copy, BuidaImportsCopiats takes the companies from EmpresesCopiades,
 * resets their payee rows and calls ObreDeclaracioInformativa. That function opens the header and
 * runs the model's function, which may lead back to RecalculaTotalsInformativa.
 */
#include "TX.DeclaracionsInformatives.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "Money.h"
#include "TX.ImportacioRetencions.h"

#include <QSet>

// The scope opened here may lie inside one a caller still holds, as happens under
// BuidaImportsCopiats.
bool RecalculaTotalsInformativa(tM72Taula& t, const QString& parSQL)
{
    QVariant numero, base, retencio;
    // The totals are read and stored in one transaction: they are those of the records read.
    DbTransactionScope transaccio(*t.Connection);
    {
        auto q = t.Connection->Open(
            parSQL, DbParams({{QStringLiteral("empresa"), t.FieldByName(QStringLiteral("D_EMPRESA")).toInt()},
                              {QStringLiteral("periodo"), t.FieldByName(QStringLiteral("D_PERIODO")).toString()},
                              {QStringLiteral("numdec"), t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt()}}));
        if (q->Next()) {
            numero = q->Value(0);
            base = q->Value(1);
            retencio = q->Value(2);
        }
    }
    // SUM over no rows gives null, which has to become 0 before the comparison and before it is
    // stored.
    const qint64 n = numero.isNull() ? 0 : numero.toLongLong();
    const Money b = base.isNull() ? Money() : Money::fromVariant(base);
    const Money r = retencio.isNull() ? Money() : Money::fromVariant(retencio);
    const QVariant d1 = t.FieldByName(QStringLiteral("D_001"));
    const QVariant d2 = t.FieldByName(QStringLiteral("D_002"));
    const QVariant d3 = t.FieldByName(QStringLiteral("D_003"));
    // An empty sum is 0: a return without rows that already holds zeros is not written again.
    const bool igual = !d1.isNull() && d1.toLongLong() == n && !d2.isNull() && Money::fromVariant(d2) == b
                       && !d3.isNull() && Money::fromVariant(d3) == r;
    // Leaves the scope without a commit; nothing has been written by then.
    if (igual)
        return false;
    // The state is taken before Edit changes it. It decides who posts: a row already being edited
    // keeps the caller's other changes pending, and the totals are saved with the caller's own
    // Post.
    const bool editava = t.State() == dsEdit || t.State() == dsInsert;
    if (!editava)
        t.Edit();
    t.SetFieldByName(QStringLiteral("D_001"), n);
    t.SetFieldByName(QStringLiteral("D_002"), b.toVariant());
    t.SetFieldByName(QStringLiteral("D_003"), r.toVariant());
    if (!editava)
        t.Post();
    transaccio.Commit();
    return true;
}

int TexteEsborramentPerceptors(DbConnection& parConnexio, int parModel, int parEmpresa, int parNumDec,
                               const QString& parComSus, bool parTotes,
                               const QList<std::pair<QString, QVariant>>& parCondicions)
{
    // Settled before the ledger is queried; both conditions are needed, so a "C" with number 0
    // goes on to the check.
    if (parNumDec > 0 && parComSus.trimmed() == QLatin1String("C"))
        return 0;
    QString sql = QStringLiteral("SELECT * FROM TXPER WHERE (P_MODELO=:pP_MODELO) AND (P_EMPRESA=:pP_EMPRESA)");
    tM72Opcions params = DbParams({{"pP_MODELO", parModel}, {"pP_EMPRESA", parEmpresa}});
    // With an empty condition list and parTotes false, one payment of the model and company is
    // enough to refuse with 26010.
    if (!parTotes)
        for (const auto& [camp, valor] : parCondicions) {
            // The field name becomes part of the SQL and of the parameter name, P_NIF_PER giving
            // (P_NIF_PER=:pP_NIF_PER). Only the value is bound, so the names must be column names
            // fixed in code.
            sql += QStringLiteral(" AND (%1=:p%1)").arg(camp);
            params.fPosaValorOpcio(QStringLiteral("p") + camp, valor);
        }
    auto q = parConnexio.Open(sql, params);
    if (!q->Next())
        return 0;
    return parTotes ? 26009 : 26010;
}

void ObreDeclaracioInformativa(tM72DadesDeThread& parThread, const QString& parModel, int parEmpresa,
                               const QString& parPeriode, int parNumDec,
                               const std::function<bool(tM72Taula&)>& parRecalcula)
{
    auto taula = ObreDeclaracio(parThread, QStringLiteral("TX") + parModel, parEmpresa, PeriodeDeCodi(parPeriode),
                                parNumDec);
    if (taula->IsEmpty())
        return;
    // Edit comes before parRecalcula so that RecalculaTotalsInformativa finds the row in edit and
    // leaves it unposted; the single Post below then saves the user and the totals together. The
    // result of parRecalcula is not needed, as the user is stamped even when the totals stay the
    // same.
    taula->Edit();
    taula->SetFieldByName(QStringLiteral("D_USUARIO"), parThread.LUsuari());
    parRecalcula(*taula);
    taula->Post();
}

// Keeps a reference to the connection, which must outlive the object. Nothing is sent on
// destruction: the caller must finish with Executa or the last rows are lost.
tTXLotsSentencia::tTXLotsSentencia(DbConnection& parConnexio, const QString& parSQL)
    : fConnexio(parConnexio), fSQL(parSQL)
{
}

// With 250 rows, two batches go out from here and 50 stay pending until the caller's Executa.
void tTXLotsSentencia::Afegeix(const tM72Opcions& parFila)
{
    fFiles << parFila;
    if (fFiles.size() == 100)
        Executa();
}

void tTXLotsSentencia::Executa()
{
    // The list is emptied before sending, so a batch that fails halfway is not sent again by a
    // later call. The rows ahead of the failing one have already been executed; undoing them is up
    // to the caller's transaction.
    const QList<tM72Opcions> files = std::move(fFiles);
    fFiles.clear();
    for (const tM72Opcions& fila : files)
        fConnexio.ExecSQL(fSQL, fila);
}

QString RetencioProposada(const QString& parBase, const QString& parPercentatge)
{
    // The rounding falls on the product, before the division: 333.33 x 1.25 = 416.6625 becomes
    // 416.66, and that is divided by 100 with no further rounding here.
    const Money producte = ArrodoneixCentims(TexteAMoneda(parBase) * TexteAMoneda(parPercentatge));
    return MonedaATexte(producte / Money(100));
}

QString CampClauPerceptor(const QString& parClau, int parDesDe, int parFinsA)
{
    // Both ends are included: 9 to 17 reads nine characters from index 8. A key that is too short
    // gives a shorter or empty text.
    return parClau.mid(parDesDe - 1, parFinsA - parDesDe + 1).trimmed();
}

QList<int> EmpresesCopiades(tM72DadesDeThread& parThread, const QString& parModel, int parEmpresa,
                            DbConnection& parConnexioOrigen, tPeriode parPeriodeOrigen, const QString& parPeriodeDesti)
{
    // A given company is returned as it is, without looking for its return in either database.
    if (parEmpresa != -1)
        return {parEmpresa};
    const QString taula = QStringLiteral("TX") + parModel;
    // The two periods are read through different connections, so the match is made in memory
    // rather than with a join.
    QSet<int> origens;
    {
        auto q = parConnexioOrigen.Open(QStringLiteral("SELECT DISTINCT D_EMPRESA FROM ") + taula
                                            + QStringLiteral(" WHERE D_PERIODO=:p"),
                                        DbParams({{"p", TexteCodiPeriode(parPeriodeOrigen)}}));
        while (q->Next())
            origens.insert(q->Value(0).toInt());
    }
    QList<int> empreses;
    // Only number 0 without a D_FECHA qualifies; a company whose return has that date filled in is
    // left untouched.
    auto q = parThread.GetConnexioEmpresa().Open(QStringLiteral("SELECT D_EMPRESA FROM ") + taula
                                                     + QStringLiteral(" WHERE D_PERIODO=:p AND D_NUM_DEC=0 AND "
                                                                      "D_FECHA IS NULL ORDER BY D_EMPRESA"),
                                                 DbParams({{"p", parPeriodeDesti}}));
    while (q->Next())
        if (origens.contains(q->Value(0).toInt()))
            empreses << q->Value(0).toInt();
    return empreses;
}

void BuidaImportsCopiats(tM72DadesDeThread& parThread, const QString& parModel, int parEmpresa,
                         DbConnection& parConnexioOrigen, tPeriode parPeriodeOrigen, const QString& parPeriodeDesti,
                         const QString& parAssignacions, const std::function<bool(tM72Taula&)>& parRecalcula)
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    for (int empresa :
         EmpresesCopiades(parThread, parModel, parEmpresa, parConnexioOrigen, parPeriodeOrigen, parPeriodeDesti)) {
        // If one company fails, those before it are already committed and keep their result.
        DbTransactionScope transaccio(c);
        c.ExecSQL(QStringLiteral("UPDATE TX%1A SET %2 WHERE (R_EMPRESA=:e) AND (R_PERIODO=:p) AND R_NUM_DEC=0")
                      .arg(parModel, parAssignacions),
                  DbParams({{"e", empresa}, {"p", parPeriodeDesti}}));
        // Must follow the UPDATE, inside the same transaction, so that the totals are computed
        // from the reset rows.
        ObreDeclaracioInformativa(parThread, parModel, empresa, parPeriodeDesti, 0, parRecalcula);
        transaccio.Commit();
    }
}
