#include "TX.Valida.Comu.h"

#include <limits>

namespace {

// The tax program's name as the global object holds it.
const QString NomPrograma = QStringLiteral("TAXORA7");

} // namespace

int PreguntaValidacio(const tTXPreguntaValidacio& parPregunta, const tTXMissatgeValidacio& parMissatge)
{
    if (parPregunta)
        return parPregunta(parMissatge);
    return parMissatge.Botons == 3 ? mrTXNo : mrTXOk;
}

QString TexteValidacio(int parNumero)
{
    switch (parNumero) {
    case 100: return QStringLiteral("Atención");
    case 6000: return QStringLiteral("El carácter de control correcto es %1.");
    case 6015: return QStringLiteral("El número es correcto.");
    // Follows other texts directly, hence its own line break.
    case 6016: return QStringLiteral("\r\n¿Desea corregir el dato?");
    case 6017: return QStringLiteral("El número no es correcto.");
    case 6019: return QStringLiteral("Verificación de datos - ");
    case 6020: return QStringLiteral("La referencia catastral es correcta.");
    case 6021: return QStringLiteral("La referencia catastral no es correcta. Sus letras de control deben ser ");
    case 6024: return QStringLiteral("El número de IVA de %1 es correcto.");
    case 6025: return QStringLiteral("El número de IVA de %1 no es correcto.");
    case 6026: return QStringLiteral("El número de IVA de %1 debe llevar la letra %2.");
    case 6027: return QStringLiteral("El número de IVA de %1 debe llevar la letra %2 y el control %3.");
    case 6028: return QStringLiteral("El control correcto del número de IVA de %1 es %2.");
    default: return {};
    }
}

QString TitolValidacio()
{
    return TexteValidacio(6019) + NomPrograma;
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
