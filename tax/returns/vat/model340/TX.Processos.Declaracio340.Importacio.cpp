/*
 * Imports the issued and received books of one month from accounting and holds the helpers that
 * the commercial import shares. The hook for a company checks the period, asks for the order and
 * calls ImportaComptabilitat, which builds the relation of VAT operations in a temporary table,
 * copies it row by row into books A and B and writes the totals to the TX340 header. Emptying the
 * books, filling them and recalculating the header run in one transaction on the main context's
 * company connection. Errors roll that back and rise to the hook, which turns them into a line of
 * the import's error list.
 */
#include "TX.Processos.Declaracio340.Importacio.h"

#include "BookRowInsert.h"
#include "DbConnection.h"
#include "LG.Calculs.RelacioOperacions.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio340_B.h"

#include <QRegularExpression>

namespace {

const QStringList cLlibres = {QStringLiteral("TX340A"), QStringLiteral("TX340B"), QStringLiteral("TX340C"),
                              QStringLiteral("TX340D")};

}  // namespace

// Opens no transaction of its own: both imports call it inside theirs, so that a later failure
// brings the deleted rows back. The header in TX340 is not touched.
void BuidaLlibres340(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    const tM72Opcions clau = DbParams({{QStringLiteral("R_EMPRESA"), parEmpresa},
                                       {QStringLiteral("R_PERIODO"), parPeriode},
                                       {QStringLiteral("R_NUM_DEC"), parNumDec}});
    // A table name cannot be bound as a parameter, so it is joined into the text from the fixed
    // list, while the key values are bound.
    for (const QString& taula : cLlibres)
        parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula
                                + QStringLiteral(" WHERE (R_EMPRESA=:R_EMPRESA) AND (R_PERIODO=:R_PERIODO) AND "
                                                 "(R_NUM_DEC=:R_NUM_DEC)"),
                            clau);
}

tDemanaOrdre340& OnDemanaOrdre340()
{
    // Built on the first call, so the order in which units initialise does not matter. The
    // reference lets the program assign its dialog.
    static tDemanaOrdre340 hook;
    return hook;
}

QString DocumentLlibre340(const QString& parDocument)
{
    // Two characters of any kind, optional spaces, then digits to the end. "0A     1" has 8
    // characters and matches, giving "A     1"; "24ES0001" has letters after the second character
    // and stays whole.
    static const QRegularExpression clau(QStringLiteral("^.. *[0-9]+$"));
    if (parDocument.size() == 8 && clau.match(parDocument).hasMatch())
        return parDocument.mid(1);
    return parDocument;
}

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio340::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    auto tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    tipus.insert(tTXImportacio_LEDGA7);
    tipus.insert(tTXImportacio_KORVA7);
    return tipus;
}

// False without an error line means that there was no main context, no such period or a cancelled
// question. False with a line means that the import raised an error.
bool tTX72ProcessosImportacio340::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    QDate primer, darrer;
    tM72DadesDeThread* principal = ThreadPrincipal();
    // Only the result counts here: ImportaComptabilitat works out its own dates from the
    // accounting context.
    if (!principal || !DonaDatesPeriode(principal->Exercici().toInt(), parPeriodeDesti, primer, darrer))
        return false;
    QString ordre = QStringLiteral("N");
    if (OnDemanaOrdre340()) {
        // Asked before any row is touched, so cancelling leaves the return as it was.
        const std::optional<QString> resposta = OnDemanaOrdre340()();
        if (!resposta)
            return false;
        ordre = *resposta;
    }
    try {
        // An import that is not complementary goes to declaration 0, whatever number was passed.
        // Any answer other than "N" orders by date.
        return ImportaComptabilitat(parDadesThreadLEDGA7, parEmpresa, parPeriodeDesti,
                                    parEsComplementariaDesti ? parDeclaracioDesti : 0, ordre != QLatin1String("N"));
    } catch (const std::exception& e) {
        // The transaction is already rolled back when the error gets here. The text is cut to 80
        // characters.
        parTaulaTemporalErrors.Afegeix(parEmpresa, QString::fromUtf8(e.what()).left(80));
        return false;
    }
}

// Reads from parComptabilitat and writes through the main context, which must exist because it is
// dereferenced untested.
bool tTX72ProcessosImportacio340::ImportaComptabilitat(tM72DadesDeThread& parComptabilitat, int parEmpresa,
                                                       tPeriode parPeriode, int parNumDec, bool parOrdenaPerData)
{
    tM72DadesDeThread& principal = *ThreadPrincipal();
    DbConnection& c = principal.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    // A period whose text is not a month converts to 0 or falls outside 1 to 12, and the import
    // ends before it changes anything.
    const int mes = periode.toInt();
    if (mes < 1 || mes > 12)
        return false;
    QDate inici, fi;
    DonaDatesPeriodeMes(parComptabilitat, mes, inici, fi);
    std::unique_ptr<tM72ConnexioTemporal> local;
    // The relation and its totals are ready before the transaction starts, so a failure while
    // building them leaves the books alone.
    CreaTaulaOperacionsIVA(parComptabilitat, local, parOrdenaPerData, inici, fi, false, false);
    tTotalsOperacionsIVA totals;
    DonaTotalsOperacionsIVA(local.get(), totals);

    c.StartTransaction();
    try {
        BuidaLlibres340(c, parEmpresa, periode, parNumDec);
        tInsercioLlibre emeses(c, principal, QStringLiteral("TX340A"));
        tInsercioLlibre rebudes(c, principal, QStringLiteral("TX340B"));
        auto q = local->Open(QStringLiteral("SELECT * FROM LGTEM ORDER BY R_TIPO,R_NUM_IVA"));
        const auto v = [&](const char* parCamp) { return q->Value(QLatin1String(parCamp)); };
        // Amounts pass through Money so that they reach the books in its form, whatever type the
        // temporary table returns.
        const auto diners = [&](const char* parCamp) { return Money::fromVariant(v(parCamp)).toVariant(); };
        while (q->Next()) {
            // "E" goes to the issued book and any other kind to the received one.
            const bool emesa = v("R_TIPO").toString() == QLatin1String("E");
            QVariantMap fila{{QStringLiteral("R_EMPRESA"), parEmpresa},
                             {QStringLiteral("R_PERIODO"), periode},
                             {QStringLiteral("R_NUM_DEC"), parNumDec},
                             {QStringLiteral("R_NUM_IVA"), v("R_NUM_IVA").toString()},
                             {QStringLiteral("R_TIP_NIF"), v("R_TIP_NIF").toLongLong()},
                             {QStringLiteral("R_NIF_DEC"), v("R_NIF_DEC").toString()},
                             {QStringLiteral("R_NOMBRE"), v("R_NOMBRE").toString()},
                             {QStringLiteral("R_PAIS"), v("R_PAIS").toString()},
                             {QStringLiteral("R_POR_IVA"), diners("R_POR_IVA")},
                             {QStringLiteral("R_B_IMPO"), diners("R_B_IMPO")},
                             {QStringLiteral("R_IMP_IVA"), diners("R_IMP_IVA")},
                             {QStringLiteral("R_TOTAL"), diners("R_TOTAL")},
                             {QStringLiteral("R_NUM_DOC"), DocumentLlibre340(v("R_NUM_DOC").toString()).left(emesa ? 8 : 25)},
                             {QStringLiteral("R_NFAC_ACU"), 1},
                             {QStringLiteral("R_NRFAC"), 1},
                             {QStringLiteral("R_CLV_OP"), v("R_CLV_OP").toString()}};
            // 30 December 1899 is day zero of OLE dates and counts as no date here. Leaving the
            // field out keeps the neutral value that the insert gives it.
            for (const char* data : {"R_FECH_EXP", "R_FECH_OP"})
                if (!v(data).isNull() && v(data).toDate() != QDate(1899, 12, 30))
                    fila.insert(QLatin1String(data), v(data).toDate());
            if (emesa) {
                fila.insert(QStringLiteral("R_POR_REQ"), diners("R_POR_REQ"));
                fila.insert(QStringLiteral("R_IMP_REQ"), diners("R_IMP_REQ"));
                fila.insert(QStringLiteral("R_IMP_MET"), diners("R_IMP_MET"));
                fila.insert(QStringLiteral("R_EJERC"), v("R_EJERC").toLongLong());
                fila.insert(QStringLiteral("R_REF_CAT"), v("R_REF_CAT").toString());
                fila.insert(QStringLiteral("R_SIT_INM"), v("R_SIT_INM").toLongLong());
                emeses.Insereix(fila);
            } else {
                rebudes.Insereix(fila);
            }
        }
        q.reset();
        const auto m = [](const Money& x) { return x.toVariant(); };
        // The general totals add both books: 12 issued and 30 received rows give D_NUM_REG 42,
        // D_FE_NUM 12 and D_FR_NUM 30.
        tM72Opcions valors = DbParams(
            {{QStringLiteral("D_NUM_REG"), totals.NumEmeses + totals.NumRebudes},
             {QStringLiteral("D_B_IMPO"), m(totals.BaseEmeses + totals.BaseRebudes)},
             {QStringLiteral("D_IMP_IVA"), m(totals.IVAEmeses + totals.IVARebudes)},
             {QStringLiteral("D_TOTAL"), m(totals.TotalEmeses + totals.TotalRebudes)},
             {QStringLiteral("D_FE_NUM"), totals.NumEmeses},
             {QStringLiteral("D_FE_BIMP"), m(totals.BaseEmeses)},
             {QStringLiteral("D_FE_IVA"), m(totals.IVAEmeses)},
             {QStringLiteral("D_FE_TOTAL"), m(totals.TotalEmeses)},
             {QStringLiteral("D_FR_NUM"), totals.NumRebudes},
             {QStringLiteral("D_FR_BIMP"), m(totals.BaseRebudes)},
             {QStringLiteral("D_FR_IVA"), m(totals.IVARebudes)},
             {QStringLiteral("D_FR_TOTAL"), m(totals.TotalRebudes)},
             {QStringLiteral("D_USUARIO"), principal.LUsuari()}});
        // Builds "D_NUM_REG=:D_NUM_REG" and so on from the values present now. The key is added
        // afterwards, so that it is bound for the WHERE without entering the SET list.
        QStringList assignacions;
        for (const tM72Opcio& o : valors.fOpcions)
            assignacions << o.Clau + QStringLiteral("=:") + o.Clau;
        valors.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
        valors.fPosaValorOpcio(QStringLiteral("D_PERIODO"), periode);
        valors.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), parNumDec);
        // 0 means that the return has no header. The recalculation is then skipped and the result
        // is false, although the rows of the books are committed.
        const qint64 files = c.ExecSQL(QStringLiteral("UPDATE TX340\r\nSET ") + assignacions.join(u',')
                                           + QStringLiteral("\r\nWHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND "
                                                            "(D_NUM_DEC=:D_NUM_DEC)"),
                                       valors);
        if (files > 0) {
            // Opened after the UPDATE and on the same connection, so Recalcula340 sees the totals
            // just written and its work belongs to the same transaction.
            tM72Taula capcalera(&principal);
            capcalera.Connection = &c;
            capcalera.TableName = QStringLiteral("TX340");
            capcalera.Q9CustomWhere = QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)");
            capcalera.Params = DbParams({{QStringLiteral("E"), parEmpresa}, {QStringLiteral("P"), periode},
                                         {QStringLiteral("N"), parNumDec}});
            capcalera.Open();
            Recalcula340(capcalera);
            capcalera.Close();
        }
        c.Commit();
        return files > 0;
    } catch (...) {
        // The error may come from a point where no transaction is open any more, so this is tested
        // before rolling back. Rethrowing lets the caller report the failure.
        if (c.InTransaction())
            c.Rollback();
        throw;
    }
}

// Registers a factory, not an object: each call of it builds a new importer.
void InstallaImportacio340()
{
    RegistraImportadorModel(QStringLiteral("340"), [] { return std::make_unique<tTX72ProcessosImportacio340>(); });
}
