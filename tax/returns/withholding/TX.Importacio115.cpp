/*
 * Imports the figures of model 115 from the rent accounting or from the payees ledger, and
 * registers the importers of the three models. The accounting path updates the return with one SQL
 * statement and then opens the row to recompute [05], while the ledger path edits the row,
 * recomputes and posts. Only the accounting path sets [04], from the results of earlier returns.
 */
#include "TX.Importacio115.h"

#include "DbConnection.h"
#include "LG.Calculs.Lloguers.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "TX.Declaracio115.h"
#include "TX.Declaracio123.h"
#include "TX.Importacio111.h"
#include "TX.ImportacioGermans.h"
#include "TX.ImportacioRetencions.h"

#include <QDate>

tTX72ProcessosImportacio115::tTX72ProcessosImportacio115()
    : tTXImportadorRetencions(QStringLiteral("tTX72ProcessosImportacio115"),
                              {tTXImportacio_LEDGA7, tTXImportacio_AcumulaPercepcions},
                              {QStringLiteral("D_005"), QStringLiteral("D_004"), false, &CasellesDerivades115})
{
}

// Model 123 adds no origin here and only gives the base class its boxes and its calculation.
tTX72ProcessosImportacio123::tTX72ProcessosImportacio123()
    : tTXImportadorRetencions(QStringLiteral("tTX72ProcessosImportacio123"), {},
                              {QStringLiteral("D_008"), QStringLiteral("D_007"), true, &CasellesDerivades123})
{
}

// Passes the main context as the destination and the given one as the accounting to read.
bool tTX72ProcessosImportacio115::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    Q_UNUSED(parTaulaTemporalErrors);
    return ImportaDeComptabilitat(*ThreadPrincipal(), parDadesThreadLEDGA7, parEmpresa, parPeriodeDesti,
                                  parEsComplementariaDesti, parDeclaracioDesti);
}

// Writes the rent totals of the period to one return and answers whether that return existed. The
// totals come from parComptabilitat, while the earlier results and the return itself are in the
// company database of parThread.
bool tTX72ProcessosImportacio115::ImportaDeComptabilitat(tM72DadesDeThread& parThread, tM72DadesDeThread& parComptabilitat,
                                                         int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                                                         int parDeclaracioDesti) const
{
    QDate primera, darrera;
    // Periods from peP1 on are refused even when they have dates.
    if (!DonaDatesPeriode(parThread.Exercici().toInt(), parPeriode, primera, darrera) || parPeriode >= peP1)
        return false;
    tTXEntornImportacio& entorn = EntornImportacio();
    // The sum works by month numbers: a second quarter asks for months 4 to 6.
    const tLGTotalsLloguers totals =
        SumaLloguersRetencionsPeriode(parComptabilitat, primera.month(), darrera.month(), entorn.ProcessaMissatges);
    // Unless the return is complementary its number is 0, whatever parDeclaracioDesti holds.
    const int numDec = parComplementaria ? parDeclaracioDesti : 0;
    // A later return deducts what the presented ones of the period came to, never a negative sum.
    const Money deduir = ResultatsAnteriors(parThread.GetConnexioEmpresa(), TaulaCapcalera(), QStringLiteral("D_005"),
                                            parEmpresa, TexteCodiPeriode(parPeriode), numDec, false);
    // The statement changes an existing return and never inserts one, so the row count is 0 when
    // the return is missing, and that decides the result. [05] is not in the statement because it
    // depends on [03] and [04].
    const qint64 files = parThread.GetConnexioEmpresa().ExecSQL(
        QStringLiteral("UPDATE TX115 SET D_001=:D_001,D_002=:D_002,D_003=:D_003,D_004=:D_004,D_USUARIO=:D_USUARIO "
                       "WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)"),
        DbParams({{"D_001", totals.Llogaters},
                  {"D_002", totals.Lloguer.toVariant()},
                  {"D_003", totals.Retencio.toVariant()},
                  {"D_004", deduir.toVariant()},
                  {"D_USUARIO", parThread.LUsuari()},
                  {"D_EMPRESA", parEmpresa},
                  {"D_PERIODO", TexteCodiPeriode(parPeriode)},
                  {"D_NUM_DEC", numDec}}));
    // Opened after the update so that it reads the new [03] and [04]. The row is not in edit, so
    // Recalcula115 posts the new [05] itself.
    auto taula = ObreDeclaracio(parThread, TaulaCapcalera(), parEmpresa, parPeriode, numDec);
    if (!taula->IsEmpty())
        Recalcula115(*taula);
    return files > 0;
}

// Takes the payee count, base and withholding of each target return from the ledger payments dated
// within the period. A period without dates writes nothing and answers true.
bool tTX72ProcessosImportacio115::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int parDeclaracioDesti,
                                                     const QString& parClauPerceptor) const
{
    Q_UNUSED(parClauPerceptor);
    QDate primera, darrera;
    if (!DonaDatesPeriode(parThread.Exercici().toInt(), parPeriode, primera, darrera))
        return true;
    for (const tDeclaracioAImportar& declaracio :
         DeclaracionsAImportar(parThread, TaulaCapcalera(), parEmpresa, parPeriode, parComplementaria, parDeclaracioDesti)) {
        // A payee with several payments counts once: three payments to two NIFs give 2. Because of
        // the GROUP BY, a company without payments yields no row, and its return keeps its
        // figures.
        auto totals = parThread.GetConnexioEmpresa().Open(
            QStringLiteral("SELECT P_EMPRESA,COUNT(DISTINCT P_NIF_PER) AS NUMPER ,SUM(P_BASE_RET) AS BASE,"
                           "SUM(P_IMP_RET) AS RETEN FROM TXPER WHERE (P_EMPRESA=:EMPRESA) AND (P_MODELO=180) AND "
                           "(P_FECHA>=:FECHA_INICIAL) AND (P_FECHA<=:FECHA_FINAL) GROUP BY P_EMPRESA ORDER BY P_EMPRESA"),
            DbParams({{"EMPRESA", declaracio.Empresa}, {"FECHA_INICIAL", primera}, {"FECHA_FINAL", darrera}}));
        if (!totals->Next())
            continue;
        const int perceptors = totals->Value(1).toInt();
        // SUM gives NULL when all the amounts it adds are NULL, and the box then gets 0.
        const QVariant base = totals->Value(2).isNull() ? Money().toVariant() : totals->Value(2);
        const QVariant retencio = totals->Value(3).isNull() ? Money().toVariant() : totals->Value(3);
        totals.reset();
        auto taula = ObreDeclaracio(parThread, TaulaCapcalera(), declaracio.Empresa, parPeriode, declaracio.NumDec);
        if (taula->IsEmpty())
            continue;
        taula->Edit();
        taula->SetFieldByName(QStringLiteral("D_001"), perceptors);
        taula->SetFieldByName(QStringLiteral("D_002"), base);
        taula->SetFieldByName(QStringLiteral("D_003"), retencio);
        taula->SetFieldByName(QStringLiteral("D_USUARIO"), parThread.LUsuari());
        // Uses the [04] already in the row. It runs within the open edit, so the Post below saves
        // the inputs and [05] together.
        Recalcula115(*taula);
        taula->Post();
    }
    return true;
}

// Each model is registered with a function that builds a new importer whenever it is called, so no
// importer object exists until one is asked for.
void InstallaImportadorsRetencions()
{
    RegistraImportadorModel(QStringLiteral("111"), [] { return std::make_unique<tTX72ProcessosImportacio111>(); });
    RegistraImportadorModel(QStringLiteral("115"), [] { return std::make_unique<tTX72ProcessosImportacio115>(); });
    RegistraImportadorModel(QStringLiteral("123"), [] { return std::make_unique<tTX72ProcessosImportacio123>(); });
}
