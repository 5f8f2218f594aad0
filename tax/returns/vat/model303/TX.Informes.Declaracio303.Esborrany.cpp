/*
 * Lets the draft document ask yes/no questions about the return while it is being printed. Previ
 * runs the base's work and then registers four functions in the part's evaluator, with the report
 * itself as their object. When the document calls one, Cos recovers the report from that object
 * and hands the predicate a field lookup on the current record. The predicates depend on that
 * lookup alone, not on the report engine.
 */
#include "TX.Informes.Declaracio303.Esborrany.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "RecordSource.h"

namespace {

// The current record's field of the report part named by the function's object.
tTXCampEsborrany303 CampsDeLInforme(tLLInforme* parInforme)
{
    // The cursor is asked for at each read, so the value belongs to the record being printed at
    // that moment. A missing cursor raises the same error as a missing field, so neither is
    // mistaken for a zero.
    return [parInforme](const QString& parCamp) -> QVariant {
        tLLCursor* cursor = parInforme->Cursor();
        if (!cursor)
            throw EM72Error(QStringLiteral("Campo no encontrado: ") + parCamp);
        const auto& camps = cursor->Camps();
        for (int i = 0; i < int(camps.size()); ++i)
            if (camps[i].Nom.compare(parCamp, Qt::CaseInsensitive) == 0)
                return cursor->Valor(i);
        throw EM72Error(QStringLiteral("Campo no encontrado: ") + parCamp);
    };
}

// The evaluator stores a plain function address, which cannot carry a captured predicate. As a
// template argument, each predicate gets an address of its own.
template <bool (*Funcio)(const tTXCampEsborrany303&)>
bool Cos(TXprArguments parArgs, int parParamIndex)
{
    // Afegeix registers the report as a QObject pointer, so the reference is taken back as that
    // same type before the dynamic cast. An object that is no report answers false.
    auto* objecte = static_cast<QObject*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
    auto* informe = dynamic_cast<tLLInforme*>(objecte);
    return informe && Funcio(CampsDeLInforme(informe));
}

bool RegimSimplificat12(const tTXCampEsborrany303& parCamp)
{
    return DetallRegimSimplificat303(parCamp, 1);
}
bool RegimSimplificat34(const tTXCampEsborrany303& parCamp)
{
    return DetallRegimSimplificat303(parCamp, 3);
}

void Afegeix(tLLAvaluador& parAvaluador, const char* parNom, TBooleanFunction parCos, tLLInforme* parInforme)
{
    TFunctionRecord record;
    tLLAvaluador::FunctionRecordPredefinit(record);
    record.Name = QLatin1String(parNom);
    record.InputDataTypes = {};
    record.ResultType = rdtBoolean;
    record.BFunctionAddr = parCos;
    parAvaluador.AfegeixFuncio(record, static_cast<QObject*>(parInforme));
}

}  // namespace

bool DetallIVADeduible303(const tTXCampEsborrany303& parCamp)
{
    // Box 28 at 10 % is the field D_028_10. The search stops at the first amount that is not zero.
    for (int casella = 28; casella <= 39; ++casella)
        for (const char* sufix : {"_4", "_8", "_10", "_18", "_21"})
            if (!Money::fromVariant(parCamp(QStringLiteral("D_%1").arg(casella, 3, 10, QLatin1Char('0'))
                                            + QLatin1String(sufix)))
                     .isZero())
                return true;
    return false;
}

bool DetallRegimSimplificat303(const tTXCampEsborrany303& parCamp, int parPrimera)
{
    // With parPrimera 3 this reads D_3COD and D_4COD. The epigraph texts are consulted only when
    // neither code is positive.
    for (int i : {parPrimera, parPrimera + 1})
        if (parCamp(QStringLiteral("D_%1COD").arg(i)).toInt() > 0)
            return true;
    for (int i : {parPrimera, parPrimera + 1})
        if (!parCamp(QStringLiteral("D_E%1IAE").arg(i)).toString().trimmed().isEmpty())
            return true;
    return false;
}

bool ExoneratDeclaracioAnual303(const tTXCampEsborrany303& parCamp)
{
    const QString periode = parCamp(QStringLiteral("D_PERIODO")).toString();
    if (periode != QLatin1String("4T") && periode != QLatin1String("12"))
        return false;
    // Outside the simplified regime, an E_390 of "S" rules the exemption out, whatever D_EXO_390
    // says.
    if (!EsValorS(parCamp(QStringLiteral("D_REG_SIM")).toString().trimmed())
        && EsValorS(parCamp(QStringLiteral("E_390")).toString().trimmed()))
        return false;
    return EsValorS(parCamp(QStringLiteral("D_EXO_390")).toString().trimmed());
}

bool tTXB303F::Previ(QObject* parPart) const
{
    const bool resultat = TTXABSBF::Previ(parPart);
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    // A part that is no report, or has no evaluator, has nowhere to register functions and simply
    // keeps the base's result.
    if (!informe || !informe->Avaluador)
        return resultat;
    Afegeix(*informe->Avaluador, "DETALLE_IVA_DED", &Cos<DetallIVADeduible303>, informe);
    Afegeix(*informe->Avaluador, "DETALLE_REG_SIM_12", &Cos<RegimSimplificat12>, informe);
    Afegeix(*informe->Avaluador, "DETALLE_REG_SIM_34", &Cos<RegimSimplificat34>, informe);
    Afegeix(*informe->Avaluador, "EXONERADO_DECLARACION_ANUAL", &Cos<ExoneratDeclaracioAnual303>, informe);
    return resultat;
}
