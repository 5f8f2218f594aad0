#include "Edicio2017Install.h"

#include "DeclarationWindowRegistry.h"
#include "Edicio2017.h"
#include "Model303Install2017.h"

namespace ed2017 {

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
            InstallaDeclaracions2017();
            // The current edition's windows of these models would keep 2017 returns in the 2018 layout.
            for (const QString& model : ModelsSenseFinestra2017())
                TreuFinestraDeclaracio(model);
        };
        return edicio;
    });
}

}  // namespace ed2017
