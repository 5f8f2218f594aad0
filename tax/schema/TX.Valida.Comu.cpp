#include "TX.Valida.Comu.h"

#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

tTXPreguntaValidacio OnPreguntaValidacio;

int PreguntaValidacio(const tTXPreguntaValidacio& parPregunta, const tTXMissatgeValidacio& parMissatge)
{
    if (parPregunta)
        return parPregunta(parMissatge);
    if (OnPreguntaValidacio)
        return OnPreguntaValidacio(parMissatge);
    return parMissatge.Botons == 3 ? mrTXNo : mrTXOk;
}

QString TexteValidacio(int parNumero)
{
    const tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(parNumero) : QString();
}

QString TitolValidacio()
{
    const tM72GLOB* glob = GLOB();
    return TexteValidacio(6019) + (glob ? glob->Programa() : QString());
}

bool EsDigitValidacio(QChar parCaracter)
{
    return parCaracter >= u'0' && parCaracter <= u'9';
}

QString MajusculesValidacio(const QString& parTexte)
{
    QString resultat = parTexte;
    for (QChar& c : resultat)
        c = c.toUpper();
    return resultat;
}

namespace txvalida {

bool Digits(const QString& parText, int parDesDe, int parFins)
{
    return parText.size() >= parFins && NomesDigits(parText.mid(parDesDe - 1, parFins - parDesDe + 1));
}

int Num(const QString& parText, int parDesDe, int parFins)
{
    return TexteAEnter(parText.mid(parDesDe - 1, parFins - parDesDe + 1));
}

int Dig(const QString& parText, int parPosicio)
{
    return parText[parPosicio - 1].unicode() - u'0';
}

}  // namespace txvalida
