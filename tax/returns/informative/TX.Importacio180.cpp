/*
 * Brings payee rows into model 180 returns. A constant table describes the model to the shared
 * payee importer: its key, its columns and the query over the perceptions ledger. For LEDGA7,
 * Importa1EmpresaDeLEDGA7 has the rents calculated and hands them to EscriuLlogaters180, which
 * replaces the rows of the return, updates its header and recalculates it in one transaction.
 * Progress and message callbacks come from the shared import environment and may be unset.
 * InstallaImportador180 has to run before the importer can be found under "180".
 */
#include "TX.Importacio180.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "TX.Declaracio180.h"
#include "TX.DeclaracionsInformatives.h"
#include "TX.ImportacioGermans.h"

#include <QSet>

namespace {

// The number passed in counts only for a complementary return; otherwise the target is number 0,
// whatever was given.
int NumDecDesti(bool parComplementaria, int parDeclaracioDesti)
{
    return parComplementaria ? parDeclaracioDesti : 0;
}

// A town that begins with two digits gives its province.
int ProvinciaDeLocalitat(const QString& parLocalitat)
{
    // "08001 Town" gives 8, "Town" gives 0. The length is tested first because the two characters
    // are then read by index.
    if (parLocalitat.size() >= 2 && parLocalitat[0].isDigit() && parLocalitat[1].isDigit())
        return parLocalitat.left(2).toInt();
    return 0;
}

QVariant TextONull(const QString& parText)
{
    // The null keeps the text type, so the parameter is bound as a text null instead of an empty
    // text.
    return parText.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(parText);
}

constexpr const char* cImports180[] = {"R_IMP_BASE", "R_TPC_RET", "R_IMP_RET"};
// Each entry pairs a ledger field with its payee field and its place in the key string. The places
// follow on without gaps, with widths 9, 1, 4 and 25; the 9 and 25 match the cuts
// EscriuLlogaters180 makes to R_NIF_DEC and R_REF_CAT. The flag is true for the two fields that
// cPercepcions180 lists as integers.
constexpr tTXProcessosImportacioPerceptors::tCampClau cClau180[] = {{"P_NIF_PER", "R_NIF_DEC", 9, 17, false},
                                                                     {"P_MODALID", "R_MODALID", 18, 18, true},
                                                                     {"P_EJER_DEV", "R_EJER_DEV", 19, 22, true},
                                                                     {"P_REF_CAT", "R_REF_CAT", 23, 47, false}};
constexpr tTXProcessosImportacioPerceptors::tColumna cPercepcions180[] = {
    {"R_IMP_BASE", tTXProcessosImportacioPerceptors::tcImport}, {"R_IMP_RET", tTXProcessosImportacioPerceptors::tcImport},
    {"R_TPC_RET", tTXProcessosImportacioPerceptors::tcImport},  {"R_EMPRESA", tTXProcessosImportacioPerceptors::tcEnter},
    {"R_NIF_DEC", tTXProcessosImportacioPerceptors::tcText},    {"R_REF_CAT", tTXProcessosImportacioPerceptors::tcText},
    {"R_MODALID", tTXProcessosImportacioPerceptors::tcEnter},   {"R_EJER_DEV", tTXProcessosImportacioPerceptors::tcEnter}};
constexpr tTXTipusImportacionsDisponibles cOrigensResum180[] = {tTXImportacio_LEDGA7};
// The query comes in two pieces, split between WHERE and GROUP BY, so further conditions fit in
// between; the blank that ends the first piece is needed for that. Grouping by company and the
// four key fields gives one row per key: payments of 500 and 300 under the same key become one of
// 800, with the highest of their percentages.
constexpr tTXProcessosImportacioPerceptors::tDeclaracio cImportacio180{
    "180", &Recalcula180, cImports180, "", cClau180,
    "SELECT SUM(COALESCE(P_BASE_RET,0.00)) AS R_IMP_BASE,SUM(COALESCE(P_IMP_RET,0.00)) AS R_IMP_RET,"
    "MAX(P_POR_RET) AS R_TPC_RET,P_EMPRESA,P_NIF_PER,P_REF_CAT,P_MODALID,P_EJER_DEV FROM TXPER WHERE (P_MODELO=180) ",
    "GROUP BY P_EMPRESA,P_NIF_PER,P_REF_CAT,P_MODALID,P_EJER_DEV "
    "ORDER BY P_EMPRESA,P_NIF_PER,P_REF_CAT,P_MODALID,P_EJER_DEV",
    cPercepcions180, cOrigensResum180};

}  // namespace

tTX72ProcessosImportacio180::tTX72ProcessosImportacio180()
    : tTXProcessosImportacioPerceptors(QStringLiteral("tTX72ProcessosImportacio180"), cImportacio180)
{
}

// Returns false when the return has no header row. The previous payee rows are then kept, because
// the transaction is left without a commit.
bool EscriuLlogaters180(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec,
                        const QList<tLGLloguerLlogater>& parLlogaters)
{
    DbConnection& c = parThread.GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriode);
    tTXEntornImportacio& entorn = EntornImportacio();
    // The old rows go only together with the new ones and the header's totals.
    DbTransactionScope transaccio(c);
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(31724));
    // Clears the whole return, including rows that did not come from a rents import; only the
    // given number is touched.
    c.ExecSQL(QStringLiteral("DELETE FROM TX180A WHERE R_EMPRESA=:R_EMPRESA AND R_PERIODO=:R_PERIODO AND "
                             "R_NUM_DEC=:R_NUM_DEC"),
              DbParams({{"R_EMPRESA", parEmpresa}, {"R_PERIODO", periode}, {"R_NUM_DEC", parNumDec}}));
    tTXLotsSentencia insercions(
        c, QStringLiteral("INSERT INTO TX180A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NIF_REP,R_NOMBRE,R_PROVIN,"
                          "R_MODALID,R_IMP_BASE,R_TPC_RET,R_IMP_RET,R_EJER_DEV,R_SITUACIO,R_REF_CAT,R_V_TIPO,R_V_NOM,"
                          "R_V_NUMERO,R_MUNICIP,R_COD_MU,R_PROV_ALQ,R_CP) VALUES (:R_EMPRESA,:R_PERIODO,:R_NUM_DEC,"
                          ":R_NIF_DEC,:R_NIF_REP,:R_NOMBRE,:R_PROVIN,:R_MODALID,:R_IMP_BASE,:R_TPC_RET,:R_IMP_RET,"
                          ":R_EJER_DEV,:R_SITUACIO,:R_REF_CAT,:R_V_TIPO,:R_V_NOM,:R_V_NUMERO,:R_MUNICIP,:R_COD_MU,"
                          ":R_PROV_ALQ,:R_CP)"));
    int nombre = 0;
    Money base, retencio;
    for (const tLGLloguerLlogater& l : parLlogaters) {
        // Texts are cut to a fixed length before binding. The postal code is stored as text with
        // leading zeros, 8001 giving "08001", and as null when it is 0 or less. Modality and
        // accrual year are the same for every row, 1 and 0.
        insercions.Afegeix(DbParams(
            {{"R_EMPRESA", parEmpresa},
             {"R_PERIODO", periode},
             {"R_NUM_DEC", parNumDec},
             {"R_NIF_DEC", l.NIF.left(9)},
             {"R_NIF_REP", QString()},
             {"R_NOMBRE", l.Nom.left(40)},
             {"R_PROVIN", ProvinciaDeLocalitat(l.Localitat)},
             {"R_MODALID", 1},
             {"R_IMP_BASE", l.Base.toVariant()},
             {"R_TPC_RET", l.Percentatge.toVariant()},
             {"R_IMP_RET", l.Retencio.toVariant()},
             {"R_EJER_DEV", 0},
             {"R_SITUACIO", l.Situacio},
             {"R_REF_CAT", l.RefCadastral.left(25)},
             {"R_V_TIPO", TextONull(l.TipusVia.left(5))},
             {"R_V_NOM", TextONull(l.NomVia.left(30))},
             {"R_V_NUMERO", l.Numero},
             {"R_MUNICIP", TextONull(l.Municipi.left(24))},
             {"R_COD_MU", TextONull(l.CodiMunicipi.left(5))},
             {"R_PROV_ALQ", l.Provincia},
             {"R_CP", l.CodiPostal > 0 ? QVariant(OmpleEsquerra(QString::number(l.CodiPostal), 5, QStringLiteral("0")))
                                       : QVariant(QMetaType::fromType<QString>())}}));
        // A rent with neither base nor withholding is still inserted as a row but does not add to
        // this count.
        if (!l.Base.isZero() || !l.Retencio.isZero())
            ++nombre;
        // Rounded after each addition, not once at the end: two bases of 10.333 would give 10.33
        // and then 20.66, whereas rounding their sum would give 20.67.
        base = ArrodoneixCentims(base + l.Base);
        retencio = ArrodoneixCentims(retencio + l.Retencio);
        if (entorn.ProcessaMissatges)
            entorn.ProcessaMissatges();
    }
    // Sends the last rows, fewer than 100, which Afegeix left pending. Without it they would be
    // missing from the return and from the recalculation below.
    insercions.Executa();
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(31729));
    const qint64 files = c.ExecSQL(
        QStringLiteral("UPDATE TX180 SET D_001=:D_001,D_002=:D_002,D_003=:D_003,D_USUARIO=:D_USUARIO "
                       "WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)"),
        DbParams({{"D_001", nombre},
                  {"D_002", base.toVariant()},
                  {"D_003", retencio.toVariant()},
                  {"D_USUARIO", parThread.LUsuari()},
                  {"D_EMPRESA", parEmpresa},
                  {"D_PERIODO", periode},
                  {"D_NUM_DEC", parNumDec}}));
    // No row updated means there is no header for this key, and payee rows must not stay without
    // one; leaving before Commit discards the deletion and the insertions.
    if (files <= 0)
        return false;
    if (entorn.ProgresText)
        entorn.ProgresText(TextImportacio(31730));
    // Runs after the direct UPDATE so that it opens the header with the new values, and before
    // Commit so that its own changes belong to the same transaction.
    ObreDeclaracio180(parThread, parEmpresa, periode, parNumDec);
    transaccio.Commit();
    return true;
}

bool tTX72ProcessosImportacio180::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    Q_UNUSED(parTaulaTemporalErrors);
    tM72DadesDeThread& thread = *ThreadPrincipal();
    QDate primera, darrera;
    // Acts as a check on the period: if no dates can be obtained for it in the exercise, the
    // import ends before the rents are calculated or a row is deleted.
    if (!DonaDatesPeriode(thread.Exercici().toInt(), parPeriodeDesti, primera, darrera))
        return false;
    tTXEntornImportacio& entorn = EntornImportacio();
    // Calculated in full before EscriuLlogaters180 opens its transaction, so the old rows are not
    // deleted until the new ones are ready.
    const QList<tLGLloguerLlogater> llogaters =
        CalculaLloguersRetencions(parDadesThreadLEDGA7, 1, 12, entorn.ProcessaMissatges);
    return EscriuLlogaters180(thread, parEmpresa, parPeriodeDesti, NumDecDesti(parEsComplementariaDesti, parDeclaracioDesti),
                              llogaters);
}

void ObreDeclaracio180(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec)
{
    // Does nothing when the header is missing. EscriuLlogaters180 relies on it for the final
    // totals.
    ObreDeclaracioInformativa(parThread, QStringLiteral("180"), parEmpresa, parPeriode, parNumDec, &Recalcula180);
}

void InstallaImportador180()
{
    // What is registered is a function that builds a new importer each time it is called, so no
    // importer object is shared between imports.
    RegistraImportadorModel(QStringLiteral("180"), [] { return std::make_unique<tTX72ProcessosImportacio180>(); });
}
