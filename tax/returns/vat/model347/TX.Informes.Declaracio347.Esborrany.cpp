/*
 * Supplies the draft report with two counters read from the return's header row. Previ lets the
 * base preparation run first, then looks the row up with the report's own options and registers
 * the counters as evaluator variables. Without a header row no variable is added, and Previ's
 * answer stays the base's.
 */
#include "TX.Informes.Declaracio347.Esborrany.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "ReportConditionValues.h"

std::optional<std::pair<qint32, qint32>> ComptadorsEsborrany(DbConnection& parConnexio, const QString& parTaula,
                                                            const tM72Opcions& parOpcions)
{
    // The key holds a two-character period, so "1" becomes "01"; longer texts are not cut.
    const QString periode = parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo")).toString().rightJustified(2, u'0');
    // "C" selects declaration 1 and any other value declaration 0.
    const int numDec =
        parOpcions.fBuscaValorOpcio(QStringLiteral("Declaraciones")).toString() == QLatin1String("C") ? 1 : 0;
    auto q = parConnexio.Open(
        QStringLiteral("SELECT COALESCE(D_001,0),COALESCE(D_003,0)\r\nFROM ") + parTaula
            + QStringLiteral("\r\nWHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)"),
        DbParams({{QStringLiteral("D_EMPRESA"),
                   NumeroEmpresaInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")))},
                  {QStringLiteral("D_PERIODO"), periode},
                  {QStringLiteral("D_NUM_DEC"), numDec}}));
    if (!q->Next())
        return std::nullopt;
    return std::pair<qint32, qint32>{qint32(q->Value(0).toLongLong()), qint32(q->Value(1).toLongLong())};
}

void AfegeixComptadorsEsborrany(QObject* parPart, const QString& parTaula, const QStringList& parNoms)
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe || !informe->Avaluador)
        return;
    tM72DadesDeThread* context = informe->ContextDades();
    // The report's own connection comes first, and the context's company connection is the
    // fallback.
    DbConnection* connexio =
        informe->ConnexioSQL ? informe->ConnexioSQL : (context ? &context->GetConnexioEmpresa() : nullptr);
    if (!connexio)
        return;
    if (const auto comptadors = ComptadorsEsborrany(*connexio, parTaula, informe->Opcions)) {
        // Names follow the query's column order: PERSONAS takes D_001 and ALQUILERES takes D_003.
        informe->Avaluador->AfegeixVariable(parNoms.value(0), comptadors->first);
        informe->Avaluador->AfegeixVariable(parNoms.value(1), comptadors->second);
    }
}

bool tTXB347F::Previ(QObject* parPart) const
{
    const bool resultat = TTXABSBF::Previ(parPart);
    AfegeixComptadorsEsborrany(parPart, QStringLiteral("TX347"), {QStringLiteral("PERSONAS"), QStringLiteral("ALQUILERES")});
    return resultat;
}
