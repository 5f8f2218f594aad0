/*
 * Asks which model and company of the payees ledger to list, then turns the answers into the
 * filter text of the report's query. DefineixPreguntes offers several company questions whose
 * visibility follows the model answered. Previ then hands the report's options to
 * PreparaFiltresPercepcions, which brings the chosen company answer into one option and writes the
 * filters and the order into that same option set.
 */
#include "TX.Informes.PercepcionsIRPF.Llista.h"

#include "Llistats.Motor.Document.h"
#include "M72.Defs.Funcions.h"

namespace {

tM72DialegDefObjecteFormulari Pregunta(const QString& parNom, tM72PregTipus parTipus, const QString& parVisible)
{
    tM72DialegDefObjecteFormulari pregunta;
    pregunta.Tipus = tM72DialegDefTipusObjectePreg;
    pregunta.Name = parNom;
    // The company questions share one tag because they are variants of one question, told apart by
    // name and visibility formula.
    pregunta.Tag = parNom == QLatin1String("Modelo") ? 40501 : 40502;
    pregunta.TipusPreg = parTipus;
    pregunta.AdmetBuit = true;
    pregunta.FormulaVisible = parVisible;
    return pregunta;
}

}  // namespace

std::unique_ptr<tM72LISRDef> tTXPERIF::CreaObjecte() const
{
    return std::make_unique<tTXPERIF>();
}

tM72LisrDefArrayObjecteFormulari tTXPERIF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari tTXPERIF::DefineixPreguntes(tM72DadesDeThread*, const tM72Opcions&)
{
    tM72LisrDefArrayObjecteFormulari objectes;
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = 40500;
    titol.Color = 15365376;
    objectes << titol;
    objectes << Pregunta(QStringLiteral("Modelo"), tM72PregTXModelAmbPercepcions, QString());
    objectes << Pregunta(QStringLiteral("NumeroEmpresa"), tM72PregTXEmpresaAmbPercepcions, QStringLiteral("Modelo.Text=''"));
    objectes << Pregunta(QStringLiteral("NumeroEmpresa180"), tM72PregTXEmpresa180, QStringLiteral("Modelo.Text='180'"));
    objectes << Pregunta(QStringLiteral("NumeroEmpresa190"), tM72PregTXEmpresa190, QStringLiteral("Modelo.Text='190'"));
    objectes << Pregunta(QStringLiteral("NumeroEmpresa193"), tM72PregTXEmpresa193, QStringLiteral("Modelo.Text='193'"));
    return objectes;
}

void PreparaFiltresPercepcions(tM72Opcions& parOpcions)
{
    const QString model = parOpcions.fBuscaValorOpcio(QStringLiteral("Modelo")).toString().trimmed();
    // The company answer sits under the model's own question name: with model 190,
    // NumeroEmpresa190 is copied over NumeroEmpresa. This must come before the company is read
    // below; without a model the general answer stays.
    if (!model.isEmpty())
        parOpcions.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"),
                                   parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa") + model));
    // Both filters start as a condition true for every row, so the query stays valid when an
    // answer is blank.
    parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Empresa"), QStringLiteral("(1=1)"));
    parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Modelo"), QStringLiteral("(1=1)"));
    // Only whole numbers reach the query's text.
    if (!model.isEmpty() && NomesDigits(model))
        parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Modelo"),
                                   QStringLiteral("(P_MODELO=%1)").arg(model.toInt()));
    const QString empresa = parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")).toString().trimmed();
    // Converting to a number drops leading zeros: "0007" gives (P_EMPRESA=7).
    if (!empresa.isEmpty() && NomesDigits(empresa))
        parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Empresa"),
                                   QStringLiteral("(P_EMPRESA=%1)").arg(empresa.toLongLong()));
    parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"), QStringLiteral("P_MODELO,P_EMPRESA,P_NIF_PER,P_FECHA,P_EJER_DEV"));
}

bool tTXPERIF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    // A part that is not a tLLInforme has no options to prepare here, so it goes on unchanged.
    if (!informe)
        return true;
    PreparaFiltresPercepcions(informe->Opcions);
    return true;
}
