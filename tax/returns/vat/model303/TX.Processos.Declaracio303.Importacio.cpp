/*
 * Fills a company's TX303 row for one period, either from the accounting or from another return,
 * and has Recalcula303 derive the computed boxes afterwards. The accounting import turns one row
 * of ledger totals into box values gathered in a tValors, writes them with a single UPDATE and
 * recomputes the row in the same transaction. The copy between periods runs through hooks called
 * by the shared import code, which find the state of the copy in progress in the thread-local
 * gCopia. That state tells whether the source is the previous exercise, in which case only the
 * amount to compensate is carried over, or the same one. Both paths expect the destination row to
 * exist already.
 */
#include "TX.Processos.Declaracio303.Importacio.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "LG.Calculs.IVA.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "ReturnImportSteps.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio303.Calcul.h"

#include <QHash>
#include <QVariantMap>

#include <optional>

namespace {

const QString cCRLF = QStringLiteral("\r\n");

// A query's first row, read when first needed and kept for the rest of one call (asked again
// while it finds nothing).
class tFilaCache {
public:
    // Keeps a reference to the connection, so the object must not outlive it. Nothing is queried
    // here: the first Text or EsS call runs the SQL.
    tFilaCache(DbConnection& parConnexio, QString parSQL, tM72Opcions parParams)
        : fConnexio(parConnexio), fSQL(std::move(parSQL)), fParams(std::move(parParams))
    {
    }
    QString Text(const QString& parCamp)
    {
        // fTrobada is set only when a row comes back, so a query without rows is run again on the
        // next call, while a found row is never refreshed even if the table changes meanwhile.
        if (!fTrobada) {
            auto query = fConnexio.Open(fSQL, fParams);
            if (query->Next()) {
                fTrobada = true;
                for (int i = 0; i < query->FieldCount(); ++i)
                    fFila.insert(query->FieldName(i).toUpper(), query->Value(i));
            }
        }
        // Keys are upper-cased both when stored and when looked up, so the case of a column name
        // does not matter. A column absent from the SELECT, or a query without rows, gives an
        // empty text instead of an error.
        return fFila.value(parCamp.toUpper()).toString().trimmed();
    }
    bool EsS(const QString& parCamp) { return EsValorS(Text(parCamp)); }

private:
    DbConnection& fConnexio;
    QString fSQL;
    tM72Opcions fParams;
    bool fTrobada = false;
    QVariantMap fFila;
};

// The copy in progress, for the copy hook (the base hands it no destination key).
struct tCopiaEnCurs {
    // Chosen in ImportaDePeriode from the source connection. When true, CopiaCampsDeclaracio
    // copies no fields and AcabaDeclaracioCopiada writes [67]; when false the fields are copied
    // and [70] is written.
    bool DeExerciciAnterior = false;
    QHash<int, Money> ACompensar;  // by company: what the previous exercise's return carries
};
// Being thread-local, it keeps copies running on different threads apart. The hooks must cope with
// null, since they can also be called with no copy of ImportaDePeriode under way.
thread_local tCopiaEnCurs* gCopia = nullptr;

// The LGTEM row by column, NULL read as 0.
class tFilaIVA {
public:
    explicit tFilaIVA(tM72TaulaMemoria& parTaula)
    {
        // Only the first row is read. With no rows the map stays empty and every column then reads
        // as zero.
        parTaula.First();
        if (parTaula.RecordCount() == 0)
            return;
        for (int i = 0; i < parTaula.FieldCount(); ++i)
            fValors.insert(parTaula.Field(i).Nom.toUpper(), Money::fromVariant(parTaula.FieldValue(i)));
    }
    // A column the row does not have also gives zero, silently: a misspelt name in the tables
    // below shows up as an empty box, not as an error.
    Money operator[](const char* parColumna) const { return fValors.value(QString::fromLatin1(parColumna).toUpper()); }
    Money Suma(std::initializer_list<const char*> parColumnes) const
    {
        Money suma;
        for (const char* columna : parColumnes)
            suma += (*this)[columna];
        return suma;
    }

private:
    QHash<QString, Money> fValors;
};

// The options of the UPDATE, in the order they are added.
class tValors {
public:
    void Posa(const QString& parCamp, const QVariant& parValor)
    {
        // A field set twice keeps its first position and takes the last value, so the UPDATE names
        // each column once. Importa1EmpresaDeLEDGA7 relies on this when it empties D_AC00 and then
        // fills it.
        if (!fValors.contains(parCamp))
            fOrdre << parCamp;
        fValors.insert(parCamp, parValor);
    }
    void Posa(int parCasella, const Money& parValor) { Posa(CampCasella303(parCasella), parValor.toVariant()); }
    // Reads back a box set earlier in the same import, so a box must be set before any formula
    // that uses it.
    Money Import(int parCasella) const { return Money::fromVariant(fValors.value(CampCasella303(parCasella))); }
    const QStringList& Ordre() const { return fOrdre; }
    QVariant Valor(const QString& parCamp) const { return fValors.value(parCamp); }

private:
    QStringList fOrdre;
    QHash<QString, QVariant> fValors;
};

// One breakdown box and the ledger columns that feed it. Array places left out of the initialiser
// are null pointers, which is how SumaColumnes knows where a short list ends.
struct tDesglos {
    int Casella;
    const char* Total[4];  // columns added for the total
    const char* Tipus[7][2];  // per rate suffix, one or two columns
};

// The seven entries of Tipus follow the order of SufixosDesglos303(), because CaixesDeLGTEM pairs
// them by index: for box 28, INTERCORB4 goes to D_028 plus the first suffix and INTERCOB21 to
// D_028 plus the seventh. Reordering either list alone would put amounts under the wrong rate.
// Boxes 36 and 37 add two families of columns, so they use all the places of their arrays.
const tDesglos cDesglossos[] = {
    {28, {"INTERCORRB"}, {{"INTERCORB4"}, {"INTERCORB7"}, {"INTERCORB8"}, {"INTERCOB10"}, {"INTERCOB16"}, {"INTERCOB18"}, {"INTERCOB21"}}},
    {29, {"INTERCORRQ"}, {{"INTERCORQ4"}, {"INTERCORQ7"}, {"INTERCORQ8"}, {"INTERCOQ10"}, {"INTERCOQ16"}, {"INTERCOQ18"}, {"INTERCOQ21"}}},
    {30, {"INTERINVEB"}, {{"INTERINVB4"}, {"INTERINVB7"}, {"INTERINVB8"}, {"INTERINB10"}, {"INTERINB16"}, {"INTERINB18"}, {"INTERINB21"}}},
    {31, {"INTERINVEQ"}, {{"INTERINVQ4"}, {"INTERINVQ7"}, {"INTERINVQ8"}, {"INTERINQ10"}, {"INTERINQ16"}, {"INTERINQ18"}, {"INTERINQ21"}}},
    {32, {"IMPORCORRB"}, {{"IMPORCORB4"}, {"IMPORCORB7"}, {"IMPORCORB8"}, {"IMPORCOB10"}, {"IMPORCOB16"}, {"IMPORCOB18"}, {"IMPORCOB21"}}},
    {33, {"IMPORCORRQ"}, {{"IMPORCORQ4"}, {"IMPORCORQ7"}, {"IMPORCORQ8"}, {"IMPORCOQ10"}, {"IMPORCOQ16"}, {"IMPORCOQ18"}, {"IMPORCOQ21"}}},
    {34, {"IMPORINVEB"}, {{"IMPORINVB4"}, {"IMPORINVB7"}, {"IMPORINVB8"}, {"IMPORINB10"}, {"IMPORINB16"}, {"IMPORINB18"}, {"IMPORINB21"}}},
    {35, {"IMPORINVEQ"}, {{"IMPORINVQ4"}, {"IMPORINVQ7"}, {"IMPORINVQ8"}, {"IMPORINQ10"}, {"IMPORINQ16"}, {"IMPORINQ18"}, {"IMPORINQ21"}}},
    {36, {"INTRACORRB", "BISINTRA1", "BISINTRA2", "BISINTRA3"},
     {{"INTRACORB4", "BISINTRA1"}, {"INTRACORB7", "BISINTRA7"}, {"INTRACORB8", "BISINTRA8"}, {"INTRACOB10", "BISINTRA10"},
      {"INTRACOB16", "BISINTRA16"}, {"INTRACOB18", "BISINTRA18"}, {"INTRACOB21", "BISINTRA21"}}},
    {37, {"INTRACORRQ", "IVASINTRA1", "IVASINTRA2", "IVASINTRA3"},
     {{"INTRACORQ4", "IVASINTRA1"}, {"INTRACORQ7", "IVASINTRA7"}, {"INTRACORQ8", "IVASINTRA8"}, {"INTRACOQ10", "IVASINTR10"},
      {"INTRACOQ16", "IVASINTR16"}, {"INTRACOQ18", "IVASINTR18"}, {"INTRACOQ21", "IVASINTR21"}}},
    {38, {"INTRAINVEB"}, {{"INTRAINVB4"}, {"INTRAINVB7"}, {"INTRAINVB8"}, {"INTRAINB10"}, {"INTRAINB16"}, {"INTRAINB18"}, {"INTRAINB21"}}},
    {39, {"INTRAINVEQ"}, {{"INTRAINVQ4"}, {"INTRAINVQ7"}, {"INTRAINVQ8"}, {"INTRAINQ10"}, {"INTRAINQ16"}, {"INTRAINQ18"}, {"INTRAINQ21"}}},
};

// Stops at the first null or at parMaxim, whichever comes first. The limit is needed because the
// full lists of boxes 36 and 37 have no null at the end.
Money SumaColumnes(const tFilaIVA& parFila, const char* const* parColumnes, int parMaxim)
{
    Money suma;
    for (int i = 0; i < parMaxim && parColumnes[i]; ++i)
        suma += parFila[parColumnes[i]];
    return suma;
}

// Boxes with a column of their own are copied through the table of pairs; the rest are sums or
// differences of columns. The caller depends on [46] being set here, since [64] to [71] start from
// it.
void CaixesDeLGTEM(const tFilaIVA& f, tValors& v)
{
    const std::initializer_list<std::pair<int, const char*>> simples = {
        {1, "BI_1"},       {2, "IVA_1"},       {3, "IVA_DEV_1"},  {4, "BI_10"},      {5, "IVA_10"},
        {6, "IVA_DEV_10"}, {7, "BI_21"},       {8, "IVA_21"},     {9, "IVA_DEV_21"}, {10, "BI_INTRAT"},
        {11, "IVA_INTRAT"}, {16, "BR_1"},      {17, "REC_1"},     {18, "REC_DEV_1"}, {19, "BR_14"},
        {20, "REC_14"},    {21, "REC_DEV_14"}, {22, "BR_52"},     {23, "REC_52"},    {24, "REC_DEV_52"},
        {27, "IVA_DEVT"},  {40, "BI_DED_RC"},  {41, "IVA_DED_RC"}, {42, "IVA_AGRARQ"}, {44, "REG_PRORR"},
        {45, "IVA_DEDT"},  {59, "BI_DED_3"},   {60, "BI_EXENTA"}, {61, "BI_ISP_VEN"}, {62, "IVCJ_V_BI"},
        {63, "IVCJ_V_QU"}, {74, "IVCJ_C_BI"},  {75, "IVCJ_C_QU"}};
    for (const auto& [casella, columna] : simples)
        v.Posa(casella, f[columna]);
    // The part in the _CM columns is taken out of the base here and out of the quota in [13]: with
    // BI_ISP 1000 and BI_ISP_CM 200, box 12 gets 800.
    v.Posa(12, f["BI_ISP"] - f["BI_ISP_CM"]);
    v.Posa(13, f["IVA_ISP"] - f["IVA_ISP_CM"]);
    // Rates without a row of their own are gathered in [14] and [15]. The base and quota lists
    // must cover the same rates, or the two boxes would no longer match each other.
    v.Posa(14, f.Suma({"BI_7", "BI_8", "BI_16", "BI_18", "BI_DEV_RC"}));
    v.Posa(15, f.Suma({"IVA_DEV_7", "IVA_DEV_8", "IVA_DEV_16", "IVA_DEV_18", "IVA_DEV_RC"}));
    v.Posa(25, f.Suma({"BR_10", "BR_40", "BR_DEV_RC"}));
    v.Posa(26, f.Suma({"REC_DEV_10", "REC_DEV_40", "REC_DEV_RC"}));
    v.Posa(43, Money());
    // Uses the same two columns as [27] and [45], so [46] is [27] - [45]: 2100 accrued and 1500
    // deductible give 600. It is negative when more is deductible than accrued.
    v.Posa(46, f["IVA_DEVT"] - f["IVA_DEDT"]);
    for (const tDesglos& d : cDesglossos) {
        v.Posa(d.Casella, SumaColumnes(f, d.Total, 4));
        for (int i = 0; i < 7; ++i)
            v.Posa(CampCasella303(d.Casella) + SufixosDesglos303().at(i), SumaColumnes(f, d.Tipus[i], 2).toVariant());
    }
}

// Clears the six activity slots, 00 to 05, padding the number to two digits (n = 3 gives D_AC03,
// D_EP03 and D_CL03). It must run before slot 00 is filled, because the last value set for a field
// wins.
void BuidaActivitats(tValors& v)
{
    for (int n = 0; n <= 5; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        v.Posa(QStringLiteral("D_AC") + nn, QString());
        v.Posa(QStringLiteral("D_EP") + nn, QString());
        v.Posa(QStringLiteral("D_CL") + nn, 0);
    }
}

}  // namespace

void RecalculaDeclaracioImportada303(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                     const QString& parPeriode, int parNumDec)
{
    RecomptaDeclaracioImportada(parThread, parConnexio, QStringLiteral("TX303"), parEmpresa, parPeriode, parNumDec,
                                &Recalcula303);
}

// Adds [71] of all the period's returns that have a presentation date, whatever their number.
// Results of 300 and -50 give 250 to deduct, while a lone -80 gives 0, since a negative total is
// not deducted. With no presented return the SUM is NULL, which is read as zero.
Money ADeduirComplementaria303(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode)
{
    auto query = parConnexio.Open(
        QStringLiteral("SELECT SUM(D_071) AS D_071 FROM TX303 WHERE D_EMPRESA=:pEMPRESA AND D_PERIODO=:pPERIODO AND "
                       "D_FECHA IS NOT NULL"),
        DbParams({{QStringLiteral("pEMPRESA"), parEmpresa}, {QStringLiteral("pPERIODO"), parPeriode}}));
    const Money suma = query->Next() ? Money::fromVariant(query->Value(0)) : Money();
    return suma < Money() ? Money() : suma;
}

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio303::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    // With no company chosen there is nothing to look up, so not even the base's options are
    // offered.
    if (parNumEmpresaFormulari == 0)
        return {};
    tTXConjuntTipusImportacionsDisponibles tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    // The return is looked up under number 1 for a complementary and 0 for an ordinary one.
    tFilaCache declaracio(connexio,
                          QStringLiteral("SELECT D_REG_SIM FROM TX303 WHERE (D_EMPRESA=:par0) AND (D_PERIODO=:par1) AND "
                                         "(D_NUM_DEC=:par2)"),
                          DbParams({{QStringLiteral("par0"), parNumEmpresaFormulari},
                                    {QStringLiteral("par1"), TexteCodiPeriode(parPeriodeFormulari)},
                                    {QStringLiteral("par2"), parComplementariaFormulari ? 1 : 0}}));
    tFilaCache empresa(connexio, QStringLiteral("SELECT E_SII FROM TXEMP WHERE E_NUMERO=:par0"),
                       DbParams({{QStringLiteral("par0"), parNumEmpresaFormulari}}));
    const bool mes = parPeriodeFormulari >= peMes01 && parPeriodeFormulari <= peMes12;
    // The accounting import is withheld only when all three conditions hold: a quarterly return
    // flagged D_REG_SIM, of a company without E_SII, gets the modules import but not the
    // accounting one. For a monthly period the company query is never run, because !mes fails
    // first both here and below.
    const bool nomesSimplificat = declaracio.EsS(QStringLiteral("D_REG_SIM")) && !mes && !empresa.EsS(QStringLiteral("E_SII"));
    if (!nomesSimplificat)
        tipus.insert(tTXImportacio_LEDGA7);
    // The modules activities fill returns that are not monthly, of companies outside immediate supply.
    if (!mes && !empresa.EsS(QStringLiteral("E_SII")))
        tipus.insert(tTXImportacio_Moduls);
    return tipus;
}

void tTX72ProcessosImportacio303::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    // From the previous exercise no field is copied: the base call is skipped and only the carried
    // amount is kept until AcabaDeclaracioCopiada has the written row. A source with [71] = -400
    // and [72] = 400 leaves 400 to compensate, or 0 if D_COBRO is "D".
    if (gCopia && gCopia->DeExerciciAnterior) {
        const int empresa = parOrigen.Valor(QStringLiteral("D_EMPRESA")).toInt();
        gCopia->ACompensar.insert(empresa, ACompensarSeguent303(parOrigen.Valor(QStringLiteral("D_071")),
                                                                parOrigen.Valor(QStringLiteral("D_072")),
                                                                parOrigen.Valor(QStringLiteral("D_COBRO"))));
        return;
    }
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (parNomTaula.compare(QLatin1String("TX303"), Qt::CaseInsensitive) != 0)
        return;
    const int empresa = parOrigen.Valor(QStringLiteral("D_EMPRESA")).toInt();
    if (gCopia)
        return;  // [70] is set on the written return, whose number the copy knows
    // The first return copied into a later one of the same period.
    parDesti.Posa(QStringLiteral("D_070"),
                  ADeduirComplementaria303(parThread.GetConnexioEmpresa(), empresa,
                                           parOrigen.Valor(QStringLiteral("D_PERIODO")).toString().trimmed())
                      .toVariant());
}

// Second half of a copy, run on the stored destination row: it sets the one box that depends on
// the other returns and then recomputes. Outside a copy of ImportaDePeriode it does nothing.
void tTX72ProcessosImportacio303::AcabaDeclaracioCopiada(tM72DadesDeThread& parThread, DbConnection& parConnexio,
                                                         const tTXRegistre& parDesti) const
{
    if (!gCopia)
        return;
    const int empresa = parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt();
    const QString periode = parDesti.Valor(QStringLiteral("D_PERIODO")).toString().trimmed();
    tM72Taula taula(&parThread);
    taula.Connection = &parConnexio;
    taula.TableName = QStringLiteral("TX303");
    // The three fields of the key narrow the table to the one destination return; if it is not
    // there, nothing is written.
    taula.SetFilter(QStringLiteral("(D_EMPRESA=:E) AND (D_PERIODO=:P) AND (D_NUM_DEC=:N)"),
                    DbParams({{QStringLiteral("E"), empresa},
                              {QStringLiteral("P"), periode},
                              {QStringLiteral("N"), parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt()}}));
    taula.SetFiltered(true);
    taula.Open();
    if (taula.IsEmpty())
        return;
    if (gCopia->DeExerciciAnterior) {
        // A company without a source return has no entry in ACompensar and gets zero, which
        // replaces whatever [67] held.
        const Money aCompensar = gCopia->ACompensar.value(empresa);
        // NULL is tested apart because it reads as zero: without the test, a NULL box would seem
        // equal to a zero amount and would stay NULL.
        if (taula.FieldByName(QStringLiteral("D_067")).isNull()
            || Money::fromVariant(taula.FieldByName(QStringLiteral("D_067"))) != aCompensar) {
            taula.Edit();
            taula.SetFieldByName(QStringLiteral("D_067"), aCompensar.toVariant());
            taula.Post();
        }
    } else {
        // Return number 0 is the period's first one, with nothing before it to deduct; later
        // numbers deduct what the presented returns add up to.
        const Money aDeduir = taula.FieldByName(QStringLiteral("D_NUM_DEC")).toInt() == 0
                                  ? Money()
                                  : ADeduirComplementaria303(parConnexio, empresa, periode);
        if (taula.FieldByName(QStringLiteral("D_070")).isNull()
            || Money::fromVariant(taula.FieldByName(QStringLiteral("D_070"))) != aDeduir) {
            taula.Edit();
            taula.SetFieldByName(QStringLiteral("D_070"), aDeduir.toVariant());
            taula.Post();
        }
    }
    // Runs even when the box did not change, as the copied fields also need their computed boxes.
    // The row has been posted by now, so Recalcula303 finds it out of edit and posts its own
    // changes; called in the middle of an edit, it would leave the row unposted.
    Recalcula303(taula);
}

bool tTX72ProcessosImportacio303::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    tCopiaEnCurs copia;
    // The addresses are compared, not the databases behind them: the caller has to pass the very
    // object that ConnexioEmpresaAnterior() returns for the copy to count as coming from the
    // previous exercise.
    copia.DeExerciciAnterior = &parConnexioOrigen == &parThread.ConnexioEmpresaAnterior();
    // copia lives on this call's stack, so gCopia may point to it only while the call lasts. The
    // hooks above run in between and share it, which is how an amount read from the source reaches
    // the destination row.
    const bool resposta = ImportaDePeriodeAmbEstat(gCopia, copia, parThread, parEmpresa, parPeriodeOrigen,
                                                   parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
                                                   parEsComplementariaDesti, parNumeroDecOrigen, parNumeroDecDesti);
    return resposta;
}

// Collects the boxes in v, writes them with one UPDATE and recomputes the row. The order of the
// steps matters, because later boxes are computed from earlier ones. It returns false, before
// touching the return, when there is no main thread data, when the period has no dates or when it
// is neither a quarter nor a month, and also when the UPDATE fails. It inserts nothing, so the row
// must exist beforehand.
bool tTX72ProcessosImportacio303::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int parDeclaracioDesti,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    Q_UNUSED(parTaulaTemporalErrors);
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return false;
    QDate primera;
    QDate darrera;
    if (!DonaDatesPeriode(principal->Exercici().toInt(), parPeriodeDesti, primera, darrera))
        return false;
    QString numero;
    QString tipusPeriode;
    int primerMes = 0;
    int ultimMes = 0;
    if (parPeriodeDesti >= peTrimestre1 && parPeriodeDesti <= peTrimestre4) {
        // Relies on the period values being consecutive. The third quarter gives trimestre 3,
        // numero "3" and months 7 (3 * 3 - 2) to 9.
        const int trimestre = parPeriodeDesti - peTrimestre1 + 1;
        numero = QString::number(trimestre);
        primerMes = 3 * trimestre - 2;
        ultimMes = 3 * trimestre;
        tipusPeriode = QStringLiteral("T");
    } else if (parPeriodeDesti >= peMes01 && parPeriodeDesti <= peMes12) {
        primerMes = ultimMes = parPeriodeDesti - peMes01 + 1;
        numero = QString::number(primerMes);
        tipusPeriode = QStringLiteral("M");
    } else {
        // An annual return has no months of its own to ask the accounting for.
        return false;
    }

    DbConnection& connexio = principal->GetConnexioEmpresa();
    const QString periode = TexteCodiPeriode(parPeriodeDesti);
    tFilaCache empresa(connexio, QStringLiteral("SELECT E_SII,E_390,E_303_PAG FROM TXEMP WHERE E_NUMERO=:par0"),
                       DbParams({{QStringLiteral("par0"), parEmpresa}}));
    bool caixa = EsValorS(parDadesThreadLEDGA7.ValorINI(QStringLiteral("I_IVACAJA")).toString());
    const bool regimCaixa = caixa;
    bool caixaCasada = false;
    const int idioma = NumIdiomaPrograma();

    // The year's last period asks the period, the 347 test and the year: they read the lines once.
    const bool resumAnual = ultimMes == 12 && !empresa.EsS(QStringLiteral("E_390"));
    // resumAnual is true for the fourth quarter and for December, unless the company has E_390
    // set. Only then are the lines loaded; otherwise linies stays null. linies points inside this
    // optional, which must therefore live until the last call that receives it.
    std::optional<tLiniesComptabilitatLG> liniesExercici;
    if (resumAnual)
        liniesExercici.emplace(parDadesThreadLEDGA7);
    const tLiniesComptabilitatLG* linies = liniesExercici ? &*liniesExercici : nullptr;

    std::unique_ptr<tM72ConnexioTemporal> connexioIVA;
    tValors v;
    // Ordinary returns always have number 0, whatever parDeclaracioDesti says.
    const int numDec = parEsComplementariaDesti ? parDeclaracioDesti : 0;
    {
        tM72TaulaMemoria& taula =
            DonaDadesIVAComptabilitat(parDadesThreadLEDGA7, connexioIVA, numero, primerMes, ultimMes, tipusPeriode,
                                      false, 0, idioma, caixaCasada, true, true, linies);
        const tFilaIVA f(taula);
        CaixesDeLGTEM(f, v);

        const tM72Opcions clau = DbParams({{QStringLiteral("D_EMPRESA"), parEmpresa},
                                           {QStringLiteral("D_PERIODO"), periode},
                                           {QStringLiteral("D_NUM_DEC"), numDec}});
        Money resultatAnterior;
        if (parEsComplementariaDesti) {
            // What the presented returns already paid, so a second complementary deducts both.
            resultatAnterior = ADeduirComplementaria303(connexio, parEmpresa, periode);
        }
        // The simplified regime's [58] does not come from the ledger row, so the value already
        // stored in the return is used; it stays at zero when the row or the value is missing.
        Money simplificat;
        {
            auto query = connexio.Open(QStringLiteral("SELECT D_058") + cCRLF + QStringLiteral("FROM TX303") + cCRLF
                                           + QStringLiteral("WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND "
                                                            "(D_NUM_DEC=:D_NUM_DEC)"),
                                       clau);
            if (query->Next()) {
                const Money valor = Money::fromVariant(query->Value(0));
                simplificat = valor;
            }
        }

        // Under the cash regime D_DIVA_CAJ is left out of the UPDATE and keeps its stored value;
        // otherwise it is set to "S" or to a blank.
        if (regimCaixa) {
            v.Posa(QStringLiteral("D_IVA_CAJ"), QStringLiteral("S"));
        } else {
            v.Posa(QStringLiteral("D_IVA_CAJ"), QStringLiteral(" "));
            const bool destinatari = !f["IVCJ_C_BI"].isZero() || !f["IVCJ_C_QU"].isZero() || caixaCasada;
            v.Posa(QStringLiteral("D_DIVA_CAJ"), destinatari ? QStringLiteral("S") : QStringLiteral(" "));
        }

        // Set before [64], which reads it.
        v.Posa(76, Money());
        // With [46] = 600 and a stored [58] of -50, the negative part is ignored and [64] is 600.
        // The 100 in [65] attributes all of it, so [66] is also 600.
        v.Posa(64, SumaResultatsImportats303(v.Import(46), simplificat, v.Import(76)));
        v.Posa(65, Money(100));
        v.Posa(66, PartAtribuible303(v.Import(64), v.Import(65)));
        v.Posa(77, f["IVA_PEN_AD"]);
        v.Posa(67, f["COMP_ANTER"]);
        v.Posa(68, Money());
        // Follows on from [66]: with 600, nothing in [77] and 150 to compensate in [67], the
        // result [69] is 450. If earlier returns already account for 300 in [70], [71] ends at
        // 150. The sign of [71] decides below how [72] and [73] are written.
        v.Posa(69, v.Import(66) + v.Import(77) - v.Import(67) + v.Import(68));
        v.Posa(70, resultatAnterior);
        v.Posa(71, v.Import(69) - v.Import(70));
    }

    if (resumAnual) {
        // A monthly return answers no without asking the accounting.
        const bool declarats = tipusPeriode == QLatin1String("T") && HiHaDeclarats347(parDadesThreadLEDGA7, linies);
        v.Posa(QStringLiteral("D_DA00"), declarats ? QStringLiteral("S") : QStringLiteral("N"));
        Money bases, basesCaixa, exemptesIntra, exemptes, exemptesSenseDeduccio, inversioSubjecte, bensInversio;
        {
            std::unique_ptr<tM72ConnexioTemporal> connexioAny;
            // Asks again, now for months 1 to 12: the figures gathered above cover only the
            // return's own period, while these boxes describe the whole year.
            tM72TaulaMemoria& any =
                DonaDadesIVAComptabilitat(parDadesThreadLEDGA7, connexioAny, QStringLiteral("1"), 1, 12, tipusPeriode,
                                          empresa.EsS(QStringLiteral("E_SII")), 1, idioma, caixaCasada, false, false,
                                          linies);
            DonaBasesIVAComptabilitat(any, parDadesThreadLEDGA7, bases, basesCaixa, exemptesIntra, exemptes,
                                      exemptesSenseDeduccio, inversioSubjecte, bensInversio);
        }
        v.Posa(80, bases);
        v.Posa(81, basesCaixa);
        v.Posa(93, exemptesIntra);
        v.Posa(94, exemptes);
        v.Posa(83, exemptesSenseDeduccio);
        v.Posa(84, inversioSubjecte);
        v.Posa(99, bensInversio);
        // All slots are emptied first, so activities left in the row by an earlier import do not
        // survive next to the one from the accounting.
        BuidaActivitats(v);
        v.Posa(QStringLiteral("D_AC00"),
               TreuAccents(parDadesThreadLEDGA7.ValorINI(QStringLiteral("I_ACTIV")).toString().trimmed()).toUpper());
        v.Posa(QStringLiteral("D_CL00"), TexteAEnter(parDadesThreadLEDGA7.ValorINI(QStringLiteral("I_CLA_ACT")).toString()));
        v.Posa(QStringLiteral("D_EP00"), TreuEspais(parDadesThreadLEDGA7.ValorINI(QStringLiteral("I_EPIGRAFE")).toString()));
        for (int casella : {85, 86, 95, 96, 97, 98, 79})
            v.Posa(casella, Money());
        // The volume of the year adds up the boxes set above, except [99], which is subtracted:
        // bases of 1000, exempt operations of 200 and a [99] of 100 give 1100.
        v.Posa(88, ArrodoneixCentims(bases + basesCaixa + exemptesIntra + exemptes + exemptesSenseDeduccio
                                     + inversioSubjecte - bensInversio));
    } else {
        // Outside the year's last period the annual data is blanked rather than skipped, so that
        // figures from a previous import do not remain in the row.
        BuidaActivitats(v);
        v.Posa(QStringLiteral("D_DA00"), QString());
        for (int casella : {80, 81, 93, 94, 83, 84, 85, 95, 96, 97, 98, 79, 99, 88})
            v.Posa(casella, Money());
    }
    // The column joins the UPDATE only when this condition holds; otherwise the statement does not
    // mention it and its stored value stays.
    if (EscriuSIIVoluntari())
        v.Posa(QStringLiteral("D_SII_VOL"), QStringLiteral("N"));
    v.Posa(QStringLiteral("D_USUARIO"), principal->LUsuari());

    // [72] and [73] are kept out of v because their value may be an SQL expression, not a bound
    // parameter. Both are zero unless [71] is negative.
    QString sql72 = QStringLiteral("D_072=0.00");
    QString sql73 = QStringLiteral("D_073=0.00");
    if (v.Import(71) < Money()) {
        // The CASE reads D_COBRO and D_IBAN as stored in the row, since the UPDATE sets neither.
        // For [71] = -400, an ordinary return with D_COBRO "D" and an IBAN that is neither empty
        // nor "0" gets 400 in [73] and 0 in [72]. Any other return, including one with a NULL in
        // those columns, gets 400 in [72] and 0 in [73]. :D_071 is the same parameter that sets
        // box 71.
        if (empresa.Text(QStringLiteral("E_303_PAG")) == QLatin1String("C")) {
            sql72 = QStringLiteral("D_072=(CASE WHEN (D_NUM_DEC=0) AND (D_COBRO='D') AND (D_IBAN<>'') AND (D_IBAN<>'0') "
                                   "THEN 0.00 ELSE ABS(:D_071) END) ");
            sql73 = QStringLiteral("D_073=(CASE WHEN (D_NUM_DEC=0) AND (D_COBRO='D') AND (D_IBAN<>'') AND (D_IBAN<>'0')"
                                   "THEN ABS(:D_071) ELSE 0.00 END) ");
        } else {
            // Without "C" in E_303_PAG the whole negative result goes to compensation, and [73]
            // keeps its zero.
            sql72 = QStringLiteral("D_072=ABS(:D_071)");
        }
    }

    QString sql = QStringLiteral("UPDATE TX303") + cCRLF + QStringLiteral("SET ");
    tM72Opcions params;
    int item = 0;
    for (const QString& camp : v.Ordre()) {
        if (item > 0 && item % 3 == 0)
            sql += cCRLF;
        // Each field leaves a comma behind, which is why sql72 can be appended directly after the
        // loop. Only column names go into the text; the values travel as parameters.
        sql += camp + QStringLiteral("=:") + camp + u',';
        params.fPosaValorOpcio(camp, v.Valor(camp));
        ++item;
    }
    sql += sql72 + u',' + sql73 + cCRLF
           + QStringLiteral("WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)");
    // The key is added after the boxes. None of its three names is a field of v, so it cannot
    // overwrite a value meant for the SET list.
    params.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    params.fPosaValorOpcio(QStringLiteral("D_PERIODO"), periode);
    params.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), numDec);
    // The imported boxes and the boxes computed from them are stored together.
    DbTransactionScope transaccio(connexio);
    if (!ExecutaSQLAmbOpcions({sql}, params, &connexio))
        return false;
    // Must follow the UPDATE, because it works on the stored row, and must use the same
    // connection, because Recalcula303 then writes within the transaction already open. Commit
    // comes last, so the imported boxes are not confirmed without the computed ones.
    RecalculaDeclaracioImportada303(*principal, connexio, parEmpresa, periode, numDec);
    transaccio.Commit();
    return true;
}

void InstallaImportador303()
{
    // Registers a function that builds the importer, not an instance: each call to it gives its
    // caller a new object to own.
    RegistraImportadorModel(QStringLiteral("303"), [] { return std::make_unique<tTX72ProcessosImportacio303>(); });
}
