/*
 * Switches the program over to the 2017 form identifiers, model 303 writer and printed forms. The
 * installer first hands the identifiers to the shared registry and then asks that registry which
 * models have a printed form, so the order of its steps matters. The printed form class reshapes
 * the questions of its base class and clears the date option before passing the run back to it.
 */
#include "TX.Informes.Formularis2017.h"

#include "FilingDialogs.h"
#include "FilingKinds.h"
#include "Escriptor2017.h"
#include "FilingBase2017.h"
#include "TX.Informes.Declaracio303.Telematic2017.h"
#include "TX.Informes.Declaracions.h"

#include <QHash>

namespace ed2017 {

namespace {

// Both point to string literals; an empty Impressio means that the model has no printed form here.
struct Identificadors2017 {
    const char* Directe;
    const char* Impressio;
};

// The agency's form versions of the 2017 tax year; several models keep an earlier year's form.
const QHash<QString, Identificadors2017>& Taula2017()
{
    static const QHash<QString, Identificadors2017> taula = {
        {QStringLiteral("111"), {"d111_2017", "i111_2017"}}, {QStringLiteral("115"), {"d115_2017", "i115_2017"}},
        {QStringLiteral("123"), {"d123_2016", ""}},          {QStringLiteral("130"), {"d130_2016", "i130_2016"}},
        {QStringLiteral("131"), {"d131_2017", "i131_2017"}}, {QStringLiteral("180"), {"d180_2017", ""}},
        {QStringLiteral("184"), {"d184_2017", ""}},          {QStringLiteral("190"), {"d190_2017", ""}},
        {QStringLiteral("193"), {"d193_2017", ""}},          {QStringLiteral("200"), {"d200_2017", ""}},
        {QStringLiteral("202"), {"d202_2017", ""}},          {QStringLiteral("303"), {"d303_2017", "i303_2017"}},
        {QStringLiteral("340"), {"d340_2017", "i340_2017"}}, {QStringLiteral("347"), {"d347_2017", "i347_2017"}},
        {QStringLiteral("349"), {"d349_2016", ""}},          {QStringLiteral("390"), {"d390_2017", "i390_2017"}}};
    return taula;
}

// The printed form's declaration choice: the informative models' caption also for model 390.
int CaptionDeclaracionsFormulari(const QString& parModel)
{
    static const QStringList informatius = {QStringLiteral("180"), QStringLiteral("184"), QStringLiteral("190"),
                                            QStringLiteral("193"), QStringLiteral("347"), QStringLiteral("349"),
                                            QStringLiteral("390")};
    // For example 390 and 347 give 40008, while 303 and 111 give 40001.
    return informatius.contains(parModel) ? 40008 : 40001;
}

}  // namespace

TTXABSIF::TTXABSIF(const QString& parModel, QObject* AOwner) : ::TTXABSIF(parModel, AOwner), fModel2017(parModel)
{
}

// Without this override a copy would be made by the base class and lose the 2017 questions and the
// cleared date.
std::unique_ptr<tM72LISRDef> TTXABSIF::CreaObjecte() const
{
    return std::make_unique<TTXABSIF>(fModel2017);
}

tM72LisrDefArrayObjecteFormulari TTXABSIF::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                            const tM72Opcions& parOpcionsConstants)
{
    // The base class's list is the starting point, so its other questions reach the user as they
    // are.
    tM72LisrDefArrayObjecteFormulari preguntes = ::TTXABSIF::DefineixPreguntes(parThread, parOpcionsConstants);
    TreuPregunta(preguntes, QStringLiteral("Fecha"));
    PosaTagPregunta(preguntes, QStringLiteral("Declaraciones"), CaptionDeclaracionsFormulari(fModel2017));
    return preguntes;
}

// The option is cleared in the caller's own parOpcions, which still has an empty "Fecha" after the
// run.
void TTXABSIF::ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions,
                                           tLLImpressora* parImpressora, QIODevice* parStreamDesti,
                                           tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const
{
    // No presentation-date condition: the form is printed from any presented return.
    parOpcions.fPosaValorOpcio(QStringLiteral("Fecha"), QString());
    ::TTXABSIF::ExecutaDocumentSenseOpEnPro(parDesti, parOpcions, parImpressora, parStreamDesti, parConnexio,
                                            parCanvas);
}

void InstallaFormularis2017()
{
    // This has to come before the loop below, which reads the printed identifiers back.
    for (auto it = Taula2017().cbegin(); it != Taula2017().cend(); ++it)
        PosaIdentificadorsModel(it.key(), QLatin1String(it->Directe), QLatin1String(it->Impressio));
    RegistraFamiliaTelematic2017<ed2017::tTXT303>();
    for (const QString& model : ModelsAmbEscriptor()) {
        // Model 123, for instance, has an empty printed identifier, so no tTXI123 is registered
        // here.
        if (IdentificadorImpressioModel(model).isEmpty())
            continue;
        // The model is captured by value because the factory is called long after this loop
        // variable is gone.
        RegistraClasseInforme(QStringLiteral("tTXI") + model,
                              [model]() -> std::unique_ptr<tM72LISRDef> { return std::make_unique<TTXABSIF>(model); });
    }
}

}  // namespace ed2017
