/*
 * Moves a user's spelling configuration and user dictionaries between the checker's objects and
 * stored rows, where the key is the user's code plus "M72SPEL", with the language number added for
 * a dictionary. NouDiccionariUsuari ties the two together by giving a dictionary hooks that load
 * and save through these functions.
 */
#include "SpellingStorage.h"

#include "M72.Defs.Configuracions.h"

namespace {
const QString cIdent = QStringLiteral("M72SPEL");
}

bool CarregaConfiguracioUsuari(tM72MotorOrtografic& parMotor, const QString& parUsuari)
{
    QDomDocument document;
    if (!CarregaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cIdent, parUsuari, nullptr, document))
        return false;
    return AplicaDocumentConfiguracio(document, parMotor);
}

void GravaConfiguracioUsuari(const tM72MotorOrtografic& parMotor, const QString& parUsuari)
{
    GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, cIdent, parUsuari, nullptr, DocumentConfiguracio(parMotor));
}

void CarregaDiccionariUsuari(tM72DiccionariUsuari& parDiccionari, const QString& parUsuari)
{
    QByteArray bloc;
    // The block is read into the dictionary only when the row was found. On either failure the
    // block of a new dictionary of the same language is loaded instead.
    if (!CarregaStreamConfiguracio(tM72tc_Si_Comu_Usuari, cIdent + QString::number(parDiccionari.NumIdioma), parUsuari,
                                   nullptr, bloc)
        || !parDiccionari.CarregaBloc(bloc))
        parDiccionari.CarregaBloc(tM72DiccionariUsuari(parDiccionari.NumIdioma).Bloc());
}

void GravaDiccionariUsuari(const tM72DiccionariUsuari& parDiccionari, const QString& parUsuari)
{
    GravaStreamConfiguracio(tM72tc_Si_Comu_Usuari, cIdent + QString::number(parDiccionari.NumIdioma), parUsuari, nullptr,
                            parDiccionari.Bloc());
}

std::unique_ptr<tM72DiccionariUsuari> NouDiccionariUsuari(int parNumIdioma, const QString& parUsuari)
{
    auto diccionari = std::make_unique<tM72DiccionariUsuari>(parNumIdioma);
    // Nobody logged in: a dictionary of the run only.
    if (parUsuari.isEmpty())
        return diccionari;
    // Both hooks keep their own copy of the user's code, so they don't depend on the caller's
    // string.
    diccionari->OnCarrega = [parUsuari](tM72DiccionariUsuari& d) { CarregaDiccionariUsuari(d, parUsuari); };
    diccionari->OnDesa = [parUsuari](tM72DiccionariUsuari& d) { GravaDiccionariUsuari(d, parUsuari); };
    return diccionari;
}
