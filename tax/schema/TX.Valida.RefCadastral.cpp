/*
 * Computes the two control letters of a cadastral reference and offers to put them right. The
 * validation cuts the reference into blocks, has each of the first two weighed together with the
 * shared four characters that follow them, and compares the letters obtained with those typed.
 */
#include "TX.Valida.RefCadastral.h"

namespace {

const QString ValorsLletres = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
const QString LletresControlCadastral = QStringLiteral("MQWERTYUIOPASDFGHJKLBZX");
constexpr int Pesos[11] = {13, 15, 12, 5, 4, 17, 9, 21, 3, 7, 1};

// Digits count as themselves and letters by their place from 1, so A is 1, Ñ is 15 and O is 16.
int ValorCaracter(QChar parCaracter)
{
    if (EsDigitValidacio(parCaracter))
        return parCaracter.unicode() - u'0';
    return int(ValorsLletres.indexOf(parCaracter)) + 1; // 0 when it is not a letter of the table
}

} // namespace

QChar CalculaLletraCadastral(const QString& parFragment)
{
    // For the fragment "A" the sum is 1 * 13, and 13 % 23 picks D; an empty fragment gives M.
    int suma = 0;
    for (qsizetype i = 0; i < parFragment.size() && i < 11; ++i)
        suma += ValorCaracter(parFragment[i]) * Pesos[i];
    return LletresControlCadastral[suma % 23];
}

bool ValidaReferenciaCadastral(const QString& /*parTexteAnterior*/, QString& parReferencia, bool parNotificar,
                               const tTXPreguntaValidacio& parPregunta)
{
    // A lower-case letter would count 0 and yield other control letters: the reference is
    // taken in capitals, as the cadastre writes it.
    parReferencia = MajusculesValidacio(parReferencia.trimmed());
    if (parReferencia.isEmpty())
        return true;

    const QString primera = parReferencia.mid(0, 7);
    const QString segona = parReferencia.mid(7, 7);
    const QString tercera = parReferencia.mid(14, 4);
    const QString control = parReferencia.mid(18, 2).leftJustified(2, u' ');
    const QString lletres =
        QString(CalculaLletraCadastral(primera + tercera)) + CalculaLletraCadastral(segona + tercera);

    // The size is compared too, since mid(18, 2) would ignore characters typed after the
    // twentieth.
    if (lletres == control && parReferencia.size() == 20) {
        if (parNotificar)
            PreguntaValidacio(parPregunta, {TexteValidacio(6020), TexteValidacio(100), 6020, 4, 4, 2});
        return true;
    }
    const QString texte = TexteValidacio(6021) + "{b}" + lletres + "{n}" + TexteValidacio(6016);
    if (PreguntaValidacio(parPregunta, {texte, TexteValidacio(100), 6021, 4, 3, -1}) == mrTXSi)
        parReferencia = primera + segona + tercera + lletres;
    return true;
}
