/*
 * Maps a model code to the function that makes its payee frame; a later registration replaces the
 * earlier one, and an unknown model reads as an empty function, tested before any call.
 */
#include "PayeeFrameRegistry.h"

#include <QMap>

namespace {

// Written at start-up on the main thread, read afterwards.
QMap<QString, tTXCreaMarcPerceptor>& RegistreMarcs()
{
    static QMap<QString, tTXCreaMarcPerceptor> registre;
    return registre;
}

}  // namespace

void RegistraMarcPerceptor(const QString& parModel, const tTXCreaMarcPerceptor& parCrea)
{
    RegistreMarcs().insert(parModel, parCrea);
}

bool TeMarcPerceptor(const QString& parModel)
{
    // A model registered with an empty function counts as having no frame.
    return static_cast<bool>(RegistreMarcs().value(parModel));
}

tTXMarcPerceptor CreaMarcPerceptor(const QString& parModel, QWidget* parPare)
{
    const auto crea = RegistreMarcs().value(parModel);
    return crea ? crea(parPare) : tTXMarcPerceptor{};
}
