/*
 * Adapts the current annual summaries to 2017 by replacing only their row loader. Each report's
 * Previ runs the current preparation and then sets the 2017 loader, which creates the 2017 memory
 * table and appends one declaration at a time. Each line's model column comes from FormulariResum.
 */
#include "AnnualSummaries2017.h"

#include "M72.Defs.Funcions.h"
#include "TX.Defs.VarTX.h"

namespace ed2017 {

void DonaCasellaResultatModel(const QString& parModel, QString& parTipus, QString& parCasella)
{
    ::DonaCasellaResultatModel(parModel, parTipus, parCasella);
    // Only this double kind is narrowed; the result box and other kinds pass through. A
    // three-digit code with "C/S" would need six characters, and T_FORMUL holds four.
    if (parTipus == QLatin1String("C/S"))
        parTipus = QStringLiteral("S");
}

QString FormulariResum(const QString& parModel, qint64 parNumDec)
{
    if (parNumDec == 0)
        return parModel + u' ';
    QString tipus, caselles;
    // The qualifier is needed: QString arguments also bring the global function of the same name
    // into the lookup, which would make the call ambiguous.
    ed2017::DonaCasellaResultatModel(parModel, tipus, caselles);
    return parModel + tipus;
}

const tM72DefTaula& CreaTaulaPIPEResum()
{
    static const tM72DefTaula def = DefinicioTaulaResum(
        {{"T_NUMERO", tNumeric, 4}, {"T_NOMBRE", tCaracter, 30}, {"T_FORMUL", tCaracter, 4}, {"T_PRESENT", tCaracter, 1},
         {"T_PAGO", tCaracter, 1}, {"T_PERIODO", tCaracter, 2}, {"T_NUM_DEC", tNumeric, 1}, {"T_FECH_PR", tData, 0},
         {"T_IND_PRE", tCaracter, 1}, {"T_RESUL", tMoneda, 13, 2}, {"T_ACTIVO", tCaracter, 1}});
    return def;
}

qint64 AfegeixDeclaracioResum(TTXRAEMVariables& parVariables, tM72TaulaMemoria& parTaula)
{
    // The shared function does the walking; only the text for T_FORMUL is supplied here, and the
    // cursor is not needed for it.
    return AfegeixLiniaDeclaracioResum(parVariables, parTaula, [](const tTXCursorResum&, const QString& parModel,
                                                                  qint64 parNumDec) {
        return FormulariResum(parModel, parNumDec);
    });
}

void PosaCarregaRegistresResum(tLLInforme& parInforme)
{
    parInforme.OnCarregaRegistresaTaulaPIPE = [](tLLInforme* i, tM72TaulaMemoria*& t, tLLSalta m) {
        // The cast gives null for missing variables as well as for those of another type, and both
        // end in the error.
        auto* var = dynamic_cast<TTXRAEMVariables*>(i->Variables);
        if (!var)
            throw ELLError(QStringLiteral("El resumen no tiene sus variables"));
        // The declarations query opens on the first move: the part's connection exists then.
        if (m == tLLS_Primer)
            ObreOrigenResum(*i, *var);
        CarregaRegistresResum(i, t, m, CreaTaulaPIPEResum(), [var](tTXResumVariables&, tM72TaulaMemoria& taula) {
            return AfegeixDeclaracioResum(*var, taula);
        });
    };
}

std::unique_ptr<tM72LISRDef> TTXRAEMF::CreaObjecte() const
{
    // Creates this same class, so that the new object keeps the 2017 Previ.
    return std::make_unique<TTXRAEMF>();
}

bool TTXRAEMF::Previ(QObject* parPart) const
{
    // The current preparation runs first because it sets its own loader, which would otherwise
    // overwrite this one. A part that is not a tLLInforme just gets the current result.
    const bool resultat = ::TTXRAEMF::Previ(parPart);
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart))
        PosaCarregaRegistresResum(*informe);
    return resultat;
}

std::unique_ptr<tM72LISRDef> TTXRAPEF::CreaObjecte() const
{
    return std::make_unique<TTXRAPEF>();
}

bool TTXRAPEF::Previ(QObject* parPart) const
{
    // The same order holds here: prepare first, then replace the loader.
    const bool resultat = ::TTXRAPEF::Previ(parPart);
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart))
        PosaCarregaRegistresResum(*informe);
    return resultat;
}

}  // namespace ed2017
