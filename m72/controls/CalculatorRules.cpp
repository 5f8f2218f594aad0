#include "CalculatorRules.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"

namespace {

const QString cError = QStringLiteral("Error");

bool esOperador(QChar c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'X' || c == u'x';
}

int decimalsDe(const QString& parText, QChar parSeparador)
{
    const qsizetype posicio = parText.indexOf(parSeparador);
    return posicio < 0 ? 0 : int(parText.size() - posicio - 1);
}

qint64 potencia10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

tM72LogicaCalculadora::tM72LogicaCalculadora(const Money& parValorInicial)
    : fValorInicial(parValorInicial)
    , fSeparadorDecimal(FormatRegionalActual().SeparadorDecimal)
{
    fStrDisplay = parValorInicial.toString(fSeparadorDecimal);
    FormatarDisplay();
}

Money tM72LogicaCalculadora::ValorFinal() const
{
    return fTancament == tM72TancamentCalculadora::Acceptat ? TexteAMoneda(fStrDisplay) : fValorInicial;
}

QString tM72LogicaCalculadora::FormataDisplay(const QString& parStrDisplay)
{
    const tM72FormatRegional format = FormatRegionalActual();
    const QChar separador = format.SeparadorDecimal;
    const bool acabaEnSeparador = parStrDisplay.endsWith(separador);
    const QString numero = acabaEnSeparador ? parStrDisplay.chopped(1) : parStrDisplay;
    if (numero.isEmpty() && acabaEnSeparador)
        return QStringLiteral("0") + separador;
    const auto valor = Money::tryFromString(numero, separador);
    if (!valor)
        return parStrDisplay;
    const QString text = valor->toString(u'.');
    const qsizetype punt = text.indexOf(u'.');
    QString enters = punt < 0 ? text : text.left(punt);
    enters.remove(u'-');
    for (qsizetype i = enters.size() - 3; i > 0; i -= 3)
        enters.insert(i, format.SeparadorMilers);
    QString resultat = (parStrDisplay.startsWith(u'-') ? QStringLiteral("-") : QString()) + enters;
    const int decimals = decimalsDe(numero, separador);
    if (decimals > 0)
        resultat += separador + (punt < 0 ? QString() : text.mid(punt + 1)).leftJustified(decimals, u'0');
    if (acabaEnSeparador)
        resultat += separador;
    return resultat;
}

void tM72LogicaCalculadora::FormatarDisplay()
{
    fDisplay = FormataDisplay(fStrDisplay);
}

Money tM72LogicaCalculadora::ValorDisplay() const
{
    return TexteAMoneda(fStrDisplay);
}

void tM72LogicaCalculadora::LiniaPaper(const QString& parText, const QString& parMarca)
{
    fPaper.append(parText.left(20).rightJustified(20, u' ') + parMarca);
}

void tM72LogicaCalculadora::GestioCaracter(QChar parCaracter)
{
    const char16_t c = parCaracter.unicode();
    if (parCaracter == fSeparadorDecimal || c == u',' || c == u'.')
        AfegirCarDisplay(fSeparadorDecimal);
    else if (c >= u'0' && c <= u'9')
        AfegirCarDisplay(parCaracter);
    else if (c == 8)
        TreureCarDisplay();
    else if (c == 13 || c == u'=')
        ResultatFinal(u'=');
    else if (c == u'%')
        ResultatFinal(u'%');
    else if (esOperador(parCaracter))
        TractarOperacio(parCaracter);
    else if (c == u'A' || c == u'a')
        ClearAll();
    else if (c == u'C' || c == u'c')
        ClearDisplay();
    else if ((c == u'E' || c == u'e') && !fCanvi.isZero())
        CanviarMoneda(true);
    else if ((c == u'P' || c == u'p') && !fCanvi.isZero())
        CanviarMoneda(false);
    else if (c == 27)
        fTancament = tM72TancamentCalculadora::Cancellat;
}

void tM72LogicaCalculadora::CanviarMoneda(bool parEurosAPessetes)
{
    if (fCanvi.isZero() || fStrDisplay == u"0" || fStrDisplay == u"-" || fStrDisplay == cError)
        return;
    const Money v = ValorDisplay();
    try {
        fResultat = parEurosAPessetes ? v.multipliedBy(fCanvi) : v.dividedBy(fCanvi);
        fResultatPle = true;
    } catch (const EM72Error&) {
        PosaError();
        return;
    }
    VerifOverflow();
}

void tM72LogicaCalculadora::TBotoClick(int parTag)
{
    if (parTag == 44 || parTag == 46)
        AfegirCarDisplay(fSeparadorDecimal);
    else if (parTag == 65 || parTag == 97)
        ClearAll();
    else if (parTag == 67 || parTag == 99)
        ClearDisplay();
    else
        GestioCaracter(QChar(parTag));
}

void tM72LogicaCalculadora::Enganxa(const QString& parText)
{
    // Thousands separators go first, as in the edits' paste: "1.234,56" is 1234,56.
    QString text = parText;
    text.remove(FormatRegionalActual().SeparadorMilers);
    fStrDisplay.clear();
    for (QChar c : std::as_const(text)) {
        if ((c >= u'0' && c <= u'9') || c == u'-')
            AfegirCarDisplay(c);
        else if (c == u'.' || c == u',')
            AfegirCarDisplay(fSeparadorDecimal);
    }
    if (fStrDisplay.isEmpty())
        fStrDisplay = QStringLiteral("0");
    FormatarDisplay();
}

void tM72LogicaCalculadora::AfegirCarDisplay(QChar parCaracter)
{
    if (fStatus != 0)
        fStrDisplay = QStringLiteral("0");
    const bool separador = parCaracter == fSeparadorDecimal;
    if ((separador && fStrDisplay.contains(fSeparadorDecimal)) || (parCaracter == u'-' && fStrDisplay.contains(u'-'))) {
        Avis();
        return;
    }
    QString nou = fStrDisplay == u"0" ? QString() : fStrDisplay;
    nou += parCaracter;
    // Eleven digits, or four decimals once there is a separator.
    const qsizetype posicio = nou.indexOf(fSeparadorDecimal);
    const bool passa = posicio < 0 ? nou.size() > 11 : nou.size() > posicio + 1 + 4;
    if (passa) {
        Avis();
        return;
    }
    fStrDisplay = nou;
    FormatarDisplay();
    fStatus = 0;
}

void tM72LogicaCalculadora::TreureCarDisplay()
{
    if (fStatus != 0)
        return;
    if (fStrDisplay.size() < 2) {
        fStrDisplay = QStringLiteral("0");
    } else {
        fStrDisplay.chop(1);
        if (fStrDisplay.endsWith(fSeparadorDecimal))
            fStrDisplay.chop(1);
        if (fStrDisplay == u"-")
            fStrDisplay = QStringLiteral("0");
    }
    FormatarDisplay();
}

void tM72LogicaCalculadora::ClearDisplay()
{
    fStrDisplay = QStringLiteral("0");
    FormatarDisplay();
    fStatus = 0;
}

void tM72LogicaCalculadora::ClearAll()
{
    ClearDisplay();
    fPaper.clear();
    fOperador = QChar();
    fResultat = Money();
    fResultatPle = false;
}

void tM72LogicaCalculadora::ComencaNegatiu()
{
    fStrDisplay = QStringLiteral("-");
    fDisplay = fStrDisplay;
    fStatus = 0;
}

void tM72LogicaCalculadora::TractarOperacio(QChar parOperador)
{
    if (fStatus == 1) {
        if (parOperador == u'-') {
            ComencaNegatiu();
        } else if (parOperador == u'+') {
            Calcular(fOperador);
            fOperador = u'+';
            LiniaPaper(fDisplay, QStringLiteral(" +"));
        }
        return;
    }
    if (fStatus == 2) {
        fResultat = ValorDisplay();
        fResultatPle = true;
    } else {
        if (fStrDisplay == u"0" && parOperador == u'-') {
            ComencaNegatiu();
            return;
        }
        if (fStrDisplay == u"-") {
            Avis();
            return;
        }
        FormatarDisplay();
        if (fResultatPle) {
            Calcular(fOperador);
        } else {
            fResultat = ValorDisplay();
            fResultatPle = true;
        }
    }
    fOperador = parOperador;
    fStatus = 1;
    LiniaPaper(fDisplay, QStringLiteral(" ") + parOperador);
}

void tM72LogicaCalculadora::PosaError()
{
    fStrDisplay = cError;
    fDisplay = cError;
    fResultat = Money();
    fResultatPle = false;
}

void tM72LogicaCalculadora::Calcular(QChar parOperador)
{
    const Money v = ValorDisplay();
    try {
        switch (parOperador.unicode()) {
        case u'%':
            fResultat = fResultat.multipliedBy(v, MoneyRounding::HalfToEven).dividedBy(Money(100), MoneyRounding::HalfToEven);
            break;
        case u'*':
        case u'X':
        case u'x':
            fResultat = fResultat.multipliedBy(v, MoneyRounding::HalfToEven);
            break;
        case u'+':
            fResultat = fResultat + v;
            break;
        case u'-':
            fResultat = fResultat - v;
            break;
        case u'/':
            if (v.isZero()) {
                PosaError();
                return;
            }
            fResultat = fResultat.dividedBy(v, MoneyRounding::HalfToEven);
            break;
        default:
            break;
        }
    } catch (const EM72Error&) {
        PosaError();
    }
}

void tM72LogicaCalculadora::MostraResultat()
{
    VerifOverflow();
    LiniaPaper(fDisplay, QStringLiteral(" T"));
    fPaper.append(QStringLiteral(" "));
    if (fStrDisplay != cError)
        fStrDisplay = fResultat.toString(fSeparadorDecimal);
    fResultat = Money();
    fResultatPle = false;
    fStatus = 2;
}

void tM72LogicaCalculadora::ResultatFinal(QChar parTecla)
{
    if (fStatus == 1) {
        fStrDisplay = QStringLiteral("0");
        FormatarDisplay();
        LiniaPaper(QString(), QStringLiteral(" ="));
        Calcular(fOperador);
        MostraResultat();
        return;
    }
    if (fStatus == 2) {
        // Only a shown "Error" cancels; a real 0 is a result like any other.
        if (parTecla == u'=')
            fTancament = fStrDisplay == cError ? tM72TancamentCalculadora::Cancellat
                                               : tM72TancamentCalculadora::Acceptat;
        return;
    }
    FormatarDisplay();
    if (!fOperador.isNull()) {
        const Money v = ValorDisplay();
        if (parTecla == u'%') {
            LiniaPaper(fDisplay, QStringLiteral(" %"));
            try {
                const Money tant = fResultat.multipliedBy(v, MoneyRounding::HalfToEven)
                                       .dividedBy(Money(100), MoneyRounding::HalfToEven);
                switch (fOperador.unicode()) {
                case u'*':
                case u'X':
                case u'x':
                    fResultat = tant;
                    break;
                case u'+':
                    fResultat = fResultat + tant;
                    break;
                case u'-':
                    fResultat = fResultat - tant;
                    break;
                case u'/':
                    if (v.isZero())
                        PosaError();
                    else
                        fResultat = fResultat.dividedBy(v.dividedBy(Money(100), MoneyRounding::HalfToEven),
                                                        MoneyRounding::HalfToEven);
                    break;
                default:
                    break;
                }
            } catch (const EM72Error&) {
                PosaError();
            }
        } else {
            LiniaPaper(fDisplay, QStringLiteral(" ="));
            Calcular(fOperador);
        }
        MostraResultat();
        return;
    }
    LiniaPaper(fDisplay, QStringLiteral(" ="));
    LiniaPaper(fDisplay, QStringLiteral(" T"));
    fPaper.append(QStringLiteral(" "));
    fResultat = ValorDisplay();
    fResultatPle = true;
    fStatus = 2;
}

void tM72LogicaCalculadora::VerifOverflow()
{
    if (fStrDisplay == cError)
        return;
    fStrDisplay = fResultat.toString(fSeparadorDecimal);
    const int n = decimalsDe(fStrDisplay, fSeparadorDecimal);
    // 99999999999 and -9999999999 with the point moved n places: exact in ten-thousandths.
    const qint64 escala = potencia10(4 - std::min(n, 4));
    const qint64 superior = 99999999999LL * escala;
    const qint64 inferior = -9999999999LL * escala;
    if (fResultat.units() > superior || fResultat.units() < inferior)
        PosaError();
    else
        FormatarDisplay();
}
