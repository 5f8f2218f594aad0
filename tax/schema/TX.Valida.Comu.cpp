#include "TX.Valida.Comu.h"

#include "M72.GLOB.h"

#include <limits>

int PreguntaValidacio(const tTXPreguntaValidacio& parPregunta, const tTXMissatgeValidacio& parMissatge)
{
    if (parPregunta)
        return parPregunta(parMissatge);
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

bool NomesDigitsValidacio(QStringView parTexte)
{
    for (QChar c : parTexte)
        if (!EsDigitValidacio(c))
            return false;
    return true;
}

QString MajusculesValidacio(const QString& parTexte)
{
    QString resultat = parTexte;
    for (QChar& c : resultat)
        c = c.toUpper();
    return resultat;
}

int TexteAEnterValidacio(QStringView parTexte)
{
    qsizetype i = 0;
    while (i < parTexte.size() && parTexte[i] == u' ')
        ++i;
    bool negatiu = false;
    if (i < parTexte.size() && (parTexte[i] == u'-' || parTexte[i] == u'+')) {
        negatiu = parTexte[i] == u'-';
        ++i;
    }
    qint64 valor = 0;
    bool hiHaDigits = false;
    for (; i < parTexte.size() && EsDigitValidacio(parTexte[i]); ++i) {
        hiHaDigits = true;
        valor = valor * 10 + (parTexte[i].unicode() - u'0');
        if (valor > qint64(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (!hiHaDigits)
        return 0;
    if (negatiu)
        valor = -valor;
    if (valor > std::numeric_limits<int>::max() || valor < std::numeric_limits<int>::min())
        return 0;
    return int(valor);
}
