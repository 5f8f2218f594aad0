/*
 * Registers a builder for the 2017 edition with the program's start-up. The builder takes the
 * edition's values and adds InstallaVariants, which first removes current windows by model and
 * then runs the 2017 installs. Nothing is installed at registration itself.
 */
#include "Edicio2017Install.h"

#include "DeclarationWindowRegistry.h"
#include "Edicio2017.h"
#include "Informatives2017Install.h"
#include "LlibresIVA2017Install.h"
#include "Model303Install2017.h"
#include "Model390Install2017.h"
#include "PagamentsFraccionats2017Install.h"
#include "Resums2017Install.h"
#include "Retencions2017Install.h"

namespace ed2017 {

// Model 303 is not in this list, so the removal loop below leaves its window alone. The list is
// built on the first call and the reference stays valid afterwards.
const QStringList& ModelsSenseFinestra2017()
{
    static const QStringList models = {QStringLiteral("111"), QStringLiteral("115"), QStringLiteral("123"),
                                       QStringLiteral("130"), QStringLiteral("131"), QStringLiteral("180"),
                                       QStringLiteral("184"), QStringLiteral("190"), QStringLiteral("193"),
                                       QStringLiteral("340"), QStringLiteral("347"), QStringLiteral("349"),
                                       QStringLiteral("390")};
    return models;
}

void RegistraEdicio2017()
{
    RegistraEdicioProgramaTX([] {
        tTXEdicioPrograma edicio = DonaEdicioPrograma2017();
        edicio.InstallaVariants = [] {
            // The current edition's windows of these models would keep 2017 returns in the 2018 layout;
            // the 2017 installs below put their own in place.
            for (const QString& model : ModelsSenseFinestra2017())
                TreuFinestraDeclaracio(model);
            InstallaDeclaracions2017();
            InstallaRetencions2017();
            InstallaPagamentsFraccionats2017();
            InstallaInformatives2017();
            InstallaLlibresIVA2017();
            InstallaModel3902017();
            InstallaResums2017();
        };
        return edicio;
    });
}

}  // namespace ed2017
