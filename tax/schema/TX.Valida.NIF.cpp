#include "TX.Valida.NIF.h"

#include "M72.Defs.Funcions.h"

#include <algorithm>
#include <array>

using namespace txvalida;

namespace {

const QString LletresControl = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKET");
const std::array<QString, 4> ValorsRefusats = {QStringLiteral("00000001R"), QStringLiteral("00000000T"),
                                               QStringLiteral("99999999R"), QStringLiteral("X0000000T")};
const QString LletresEntitat = QStringLiteral("ABCDEFGHJNPQRSUVW");
const QString LletresEntitatAmbLletra = QStringLiteral("NPQRSW");
const QString LletresPersonals = QStringLiteral("KLM");
constexpr std::array<int, 10> DigitDoblat = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

bool EsLletraAZ(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// At most two letters, A to Z only, and never two with the first past position 1 or the
// second among the digits.
bool FormaDeLletresAcceptada(const QString& parNIF)
{
    int primera = 0;
    int segona = 0;
    for (int i = 1; i <= parNIF.size(); ++i) {
        const QChar c = parNIF[i - 1];
        if (EsDigitValidacio(c))
            continue;
        if (!EsLletraAZ(c))
            return false;
        if (primera == 0)
            primera = i;
        else if (segona == 0)
            segona = i;
        else
            return false;
    }
    if (primera > 1 && segona != 0)
        return false;
    return !(segona >= 2 && segona <= 8);
}

enum class Regla { Control, ValidSenseControl, Invalid };

// The numbers used as placeholders are refused even though their letters compute; what is
// compared is the number as it would be kept (its first nine characters).
bool EsValorRefusat(const QString& parNIF)
{
    const QString nou = parNIF.left(9);
    return std::find(ValorsRefusats.begin(), ValorsRefusats.end(), nou) != ValorsRefusats.end();
}

Regla ControlPersona(const QString& parNIF, QChar& parControl)
{
    if (EsValorRefusat(parNIF))
        return Regla::Invalid;
    const QChar primer = parNIF[0];
    int numero;
    if (primer == u'X')
        numero = Num(parNIF, 2, 8);
    else if (primer == u'Y' || primer == u'Z')
        numero = TexteAEnter(QString(primer == u'Y' ? u'1' : u'2') + parNIF.mid(1, 7));
    else
        numero = Num(parNIF, 1, 8);
    // A number of zeros stands for an unknown one and is taken as typed.
    if (numero == 0)
        return Regla::ValidSenseControl;
    if (!Digits(parNIF, 2, 8))
        return Regla::Invalid;
    parControl = LletresControl[numero % 23];
    return Regla::Control;
}

Regla ControlPersonal(const QString& parNIF, QChar& parControl)
{
    const int codi = Num(parNIF, 2, 3);
    // The digits are required here too, else a stub such as "K12" would get a "correction".
    if (codi < 1 || codi > 56 || !Digits(parNIF, 2, 8))
        return Regla::Invalid;
    parControl = LletresControl[Num(parNIF, 2, 8) % 23];
    return Regla::Control;
}

Regla ControlEntitat(const QString& parNIF, QChar& parControl)
{
    if (!Digits(parNIF, 2, 8))
        return Regla::Invalid;
    int suma = 0;
    for (int p : {2, 4, 6, 8})
        suma += DigitDoblat[Dig(parNIF, p)];
    for (int p : {3, 5, 7})
        suma += Dig(parNIF, p);
    const int resta = suma % 10;
    if (LletresEntitatAmbLletra.contains(parNIF[0]))
        parControl = QChar(74 - resta); // J for 0 down to A for 9
    else
        parControl = QChar(u'0' + (10 - resta) % 10);
    return Regla::Control;
}

} // namespace

bool EsDNIAmbLletraCorrecta(QStringView parNIF)
{
    if (parNIF.size() != 9)
        return false;
    int numero = 0;
    for (int i = 0; i < 8; ++i) {
        const char16_t c = parNIF[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        numero = numero * 10 + (c - u'0');
    }
    if (numero == 0 || numero == 1 || numero == 99999999)
        return false;
    return parNIF[8] == LletresControl[numero % 23];
}

bool ValidaNIF(QString& parNIF, bool parCompletar, QString& parControlCorrecte)
{
    parControlCorrecte.clear();
    parNIF = MajusculesValidacio(parNIF);
    if (parNIF.startsWith(u'-'))
        return true;
    if (parNIF.isEmpty() || !FormaDeLletresAcceptada(parNIF))
        return false;

    const QChar primer = parNIF[0];
    QChar control;
    Regla regla;
    if (EsDigitValidacio(primer) || primer == u'X' || primer == u'Y' || primer == u'Z')
        regla = ControlPersona(parNIF, control);
    else if (LletresPersonals.contains(primer))
        regla = ControlPersonal(parNIF, control);
    else if (LletresEntitat.contains(primer))
        regla = ControlEntitat(parNIF, control);
    else
        regla = Regla::Invalid;
    if (regla != Regla::Control)
        return regla == Regla::ValidSenseControl;

    const QString correcte = parNIF.left(8) + control;
    // A completion or correction that would give a refused number is no way out either.
    if (EsValorRefusat(correcte))
        return false;
    const bool senseControl = parNIF.size() < 9 || parNIF[8] == u' ';
    if (!(parCompletar && senseControl) && correcte != parNIF.left(9)) {
        parControlCorrecte = control;
        parNIF = parNIF.left(8);
        return false;
    }
    parNIF = correcte;
    return true;
}

bool ValidaNIFAmbConfirmacio(const QString& parTexteAnterior, QString& parNIF, bool parNotificar,
                             const tTXPreguntaValidacio& parPregunta)
{
    if (parNIF.isEmpty())
        return true;
    QString controlCorrecte;
    if (ValidaNIF(parNIF, false, controlCorrecte)) {
        if (parNotificar)
            PreguntaValidacio(parPregunta, {TexteValidacio(6015), TitolValidacio(), 6015, 2, 4, 2});
        return true;
    }
    if (!controlCorrecte.isEmpty()) {
        const QString texte = TexteValidacio(6000).arg(controlCorrecte) + "\r\n" + TexteValidacio(6016);
        if (PreguntaValidacio(parPregunta, {texte, TitolValidacio(), 6000, 0, 3, -1}) == mrTXSi)
            parNIF = parNIF.left(8) + controlCorrecte;
        else
            parNIF = parTexteAnterior;
        return true;
    }
    const QString texte = TexteValidacio(6017) + TexteValidacio(6016);
    if (PreguntaValidacio(parPregunta, {texte, TitolValidacio(), 6017, 0, 3, -1}) == mrTXSi)
        return false;
    parNIF = parTexteAnterior;
    return true;
}
