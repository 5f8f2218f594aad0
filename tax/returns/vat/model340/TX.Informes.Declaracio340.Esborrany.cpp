/*
 * Feeds the draft of a return with figures and a test that its document can use in expressions.
 * Before a banded part runs, Previ reads the four record counts from the TX340 header, publishes
 * them as evaluator variables and registers the key test as a function. EsClauCriteriCaixa adapts
 * the evaluator's argument block to the plain EsClauCriteriCaixa340, so documents and code share
 * one test.
 */
#include "TX.Informes.Declaracio340.Esborrany.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "ReportConditionValues.h"

namespace {

bool EsClauCriteriCaixa(TXprArguments parArgs, int parParamIndex)
{
    // Previ registers the report as a QObject pointer, so the reference is read back as that type
    // before the dynamic_cast looks for the report.
    auto* objecte = static_cast<QObject*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
    auto* informe = dynamic_cast<tLLInforme*>(objecte);
    if (!informe || !informe->Document())
        return false;
    return EsClauCriteriCaixa340(XprString(parArgs, 0));
}

}  // namespace

bool EsClauCriteriCaixa340(const QString& parClau)
{
    // QString::contains is true for an empty text, hence the first test. The match is by
    // substring: "5" and "Z1" pass, "13" does not.
    return !parClau.isEmpty() && QStringLiteral("Z12345678").contains(parClau);
}

std::optional<std::array<qint32, 4>> ComptadorsLlibres340(DbConnection& parConnexio, const tM72Opcions& parOpcions)
{
    QString periode = parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo")).toString();
    // The period is compared as text of two characters: "3" becomes "03", while "12" stays as it
    // is.
    periode = periode.rightJustified(2, u'0');
    const int numDec = parOpcions.fBuscaValorOpcio(QStringLiteral("Declaraciones")).toString() == QLatin1String("C") ? 1 : 0;
    auto q = parConnexio.Open(
        QStringLiteral("SELECT COALESCE(D_FE_NUM,0) AS FE,COALESCE(D_FR_NUM,0) AS FR,COALESCE(D_BV_NUM,0) AS BV,"
                       "COALESCE(D_OI_NUM,0) AS OI\r\nFROM TX340\r\n"
                       "WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)"),
        DbParams({{QStringLiteral("D_EMPRESA"), NumeroEmpresaInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")))},
                  {QStringLiteral("D_PERIODO"), periode},
                  {QStringLiteral("D_NUM_DEC"), numDec}}));
    if (!q->Next())
        return std::nullopt;
    // The order is that of the SELECT, and Previ pairs the counts with its names by position.
    return std::array<qint32, 4>{qint32(q->Value(0).toLongLong()), qint32(q->Value(1).toLongLong()),
                                 qint32(q->Value(2).toLongLong()), qint32(q->Value(3).toLongLong())};
}

bool tTXB340F::Previ(QObject* parPart) const
{
    const bool resultat = TTXABSBF::Previ(parPart);
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe || !informe->Avaluador)
        return resultat;
    tM72DadesDeThread* context = informe->ContextDades();
    // The report's own connection goes first, then the company's. With neither, the count
    // variables are left out but the function is still registered.
    DbConnection* connexio = informe->ConnexioSQL ? informe->ConnexioSQL
                                                  : (context ? &context->GetConnexioEmpresa() : nullptr);
    if (connexio) {
        if (const auto comptadors = ComptadorsLlibres340(*connexio, informe->Opcions)) {
            const char* noms[] = {"FE", "FR", "BV", "OI"};
            for (int k = 0; k < 4; ++k)
                informe->Avaluador->AfegeixVariable(QLatin1String(noms[k]), (*comptadors)[std::size_t(k)]);
        }
    }
    TFunctionRecord record;
    tLLAvaluador::FunctionRecordPredefinit(record);
    record.Name = QStringLiteral("ES_CLAVE_CRITERIO_CAJA");
    record.InputDataTypes = {rdtString};
    record.ResultType = rdtBoolean;
    record.BFunctionAddr = &EsClauCriteriCaixa;
    informe->Avaluador->AfegeixFuncio(record, static_cast<QObject*>(informe));
    return resultat;
}
