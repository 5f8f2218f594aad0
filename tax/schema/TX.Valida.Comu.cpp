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

QString TexteValidacio(int parNumero, const QStringList& parValors)
{
    const QString patro = TexteValidacio(parNumero);
    QString text;
    QList<bool> posats(parValors.size(), false);
    for (qsizetype i = 0; i < patro.size(); ++i) {
        qsizetype fi = i + 1;
        while (fi < patro.size() && patro.at(fi).isDigit())
            ++fi;
        const int marca = patro.at(i) == u'%' && fi > i + 1 ? patro.mid(i + 1, fi - i - 1).toInt() : 0;
        if (marca < 1 || marca > parValors.size()) {
            text += patro.at(i);
            continue;
        }
        text += parValors.at(marca - 1);
        posats[marca - 1] = true;
        i = fi - 1;
    }
    for (qsizetype v = 0; v < parValors.size(); ++v)
        if (!posats.at(v))
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + parValors.at(v);
    return text;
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
