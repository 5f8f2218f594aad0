/*
 * Adapts the filing dialogs to the 2017 edition by taking the general list of questions and
 * editing it by question name. The report class returns that edited list when asked for its
 * questions, and the installer registers the class under each combination of kind prefix and
 * model.
 */
#include "FilingBase2017.h"

#include "FilingDialogs.h"
#include "FilingKinds.h"
#include "TX.Informes.Declaracions.h"

#include <algorithm>

namespace ed2017 {

void TreuPregunta(tM72LisrDefArrayObjecteFormulari& parPreguntes, const QString& parNom)
{
    parPreguntes.removeIf([&](const tM72DialegDefObjecteFormulari& o) { return o.Name == parNom; });
}

// Changes each question with that name; when none matches, the list stays as it was without any
// error.
void PosaTagPregunta(tM72LisrDefArrayObjecteFormulari& parPreguntes, const QString& parNom, int parTag)
{
    for (tM72DialegDefObjecteFormulari& o : parPreguntes)
        if (o.Name == parNom)
            o.Tag = parTag;
}

int CaptionDeclaracionsTelematic(const QString& parModel)
{
    static const QStringList models = {QStringLiteral("180"), QStringLiteral("184"), QStringLiteral("190"),
                                       QStringLiteral("193"), QStringLiteral("200"), QStringLiteral("347"),
                                       QStringLiteral("349"), QStringLiteral("390")};
    return models.contains(parModel) ? 40063 : 40051;
}

tM72LisrDefArrayObjecteFormulari PreguntesTelematic(const QString& parNomClasse, tM72DadesDeThread* parThread,
                                                    const tM72Opcions& parOpcionsConstants)
{
    // The model is the last three characters of the class name, whatever the prefix length: both
    // tTXT190 and tTXLE190 give 190.
    const QString model = parNomClasse.right(3);
    // The leading :: calls the general function; without it this overload would call itself.
    tM72LisrDefArrayObjecteFormulari preguntes = ::PreguntesTelematic(parNomClasse, parThread, parOpcionsConstants);
    PosaTagPregunta(preguntes, QStringLiteral("Declaraciones"), CaptionDeclaracionsTelematic(model));
    switch (TipusProcesDeNomClasse(parNomClasse)) {
    case tfDec_TelematicDirecte:
        // Without a date the run takes the company's presented return of the period.
        TreuPregunta(preguntes, QStringLiteral("Fecha"));
        break;
    // Both batch kinds propose the same file name, for example 190.TXT for tTXL190.
    case tfDec_TelematicLots:
    case tfDec_TelematicLotsDirecte:
        for (tM72DialegDefObjecteFormulari& o : preguntes)
            if (o.Name == QLatin1String("NombreArchivoDestino"))
                o.ValorPredefinit = model + QStringLiteral(".TXT");
        break;
    case tfDec_Telematic:
        break;
    }
    return preguntes;
}

tTXLlistatTelematic::tTXLlistatTelematic(const QString& parNomClasse, QObject* AOwner)
    : ::tTXLlistatTelematic(parNomClasse, AOwner)
{
}

std::unique_ptr<tM72LISRDef> tTXLlistatTelematic::CreaObjecte() const
{
    // Builds the 2017 class again under the same name, so the new object asks the 2017 questions
    // too. It has no QObject owner; the returned pointer owns it.
    return std::make_unique<tTXLlistatTelematic>(NomClasse());
}

tM72LisrDefArrayObjecteFormulari tTXLlistatTelematic::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                       const tM72Opcions& parOpcionsConstants)
{
    return ed2017::PreguntesTelematic(NomClasse(), parThread, parOpcionsConstants);
}

void InstallaTelematic2017()
{
    for (const QString& model : ModelsAmbEscriptor())
        for (const char* tipus : {"tTXT", "tTXTE", "tTXL", "tTXLE"}) {
            const QString nom = QLatin1String(tipus) + model;
            // The name is captured by value because the factory can run after this loop's variable
            // is gone. Model 190 gets tTXT190, tTXTE190, tTXL190 and tTXLE190.
            RegistraClasseInforme(nom, [nom]() -> std::unique_ptr<tM72LISRDef> {
                return std::make_unique<tTXLlistatTelematic>(nom);
            });
        }
}

}  // namespace ed2017
