/*
 * Keeps one map from model code to the way its window opens; registering a model again replaces
 * its entry, and an unknown model reads as a default entry, hence operation 0 and no window.
 */
#include "DeclarationWindowRegistry.h"

#include <QMap>

namespace {

// Written at start-up on the main thread, read afterwards.
QMap<QString, tTXFinestraDeclaracio>& Registre()
{
    static QMap<QString, tTXFinestraDeclaracio> registre;
    return registre;
}

}  // namespace

void RegistraFinestraDeclaracio(const QString& parModel, const tTXFinestraDeclaracio& parFinestra)
{
    Registre().insert(parModel, parFinestra);
}

void TreuFinestraDeclaracio(const QString& parModel)
{
    Registre().remove(parModel);
}

QStringList ModelsAmbFinestraDeclaracio()
{
    return Registre().keys();
}

int OperacioFinestraDeclaracio(const QString& parModel)
{
    return Registre().value(parModel).Operacio;
}

QWidget* ObreFinestraDeclaracio(const QString& parModel)
{
    // A copy, so the opener does not depend on the map's entry staying in place while it runs.
    const auto finestra = Registre().value(parModel);
    return finestra.Obre ? finestra.Obre() : nullptr;
}
