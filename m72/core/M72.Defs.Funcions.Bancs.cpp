#include "M72.Defs.Funcions.Bancs.h"

#include "AsciiDigits.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"

#include <QStringList>

namespace {

const QChar cSeparador = QChar(1);

enum CampBanc { cbBIC, cbNom, cbCodi, cbNomCurt };

// The bank table as it ships in the installation's data.
const char cTaulaBancs[] =
#include "../../data/Bancs.inc"
    ;

QString CampBanc(const QString& parEntrada, CampBanc parCamp)
{
    return parEntrada.section(cSeparador, parCamp, parCamp);
}

// ISO 13616 for "ES": the account, "1428" (E and S) and "00", modulo 97 in pieces that fit an int.
int ResteIBAN(const QString& parCompte)
{
    const int r1 = parCompte.left(8).toInt() % 97;
    const int r2 = (QString::number(r1) + parCompte.mid(8, 4)).toInt() % 97;
    return (QString::number(r2) + parCompte.mid(12, 8) + QStringLiteral("142800")).toLongLong() % 97;
}

constexpr int cTextTitol = 100;
constexpr int cTextCompteCorrecte = 6013;
constexpr int cTextDigitsControlCompte = 6014;
constexpr int cTextVolCorregir = 6016;
constexpr int cTextNoEsCompte = 6018;
constexpr int cTextIBANCorrecte = 6029;
constexpr int cTextDigitsControlIBAN = 6030;
constexpr int cTextLongitudIBAN = 6031;
constexpr int cTextCompteIBANIncorrecte = 6032;
constexpr int cRespostaSi = 6;
constexpr int cRespostaNo = 7;

bool EsLletraASCII(QChar parCaracter)
{
    return (parCaracter >= u'A' && parCaracter <= u'Z') || (parCaracter >= u'a' && parCaracter <= u'z');
}

// Two letters first and long enough to be an IBAN of some country.
bool SemblaIBAN(const QString& parValor)
{
    return parValor.size() >= 15 && EsLletraASCII(parValor.at(0)) && EsLletraASCII(parValor.at(1));
}

void Informa(int parNumText)
{
    MostraMissatgeNumPrincipal(parNumText, cTextTitol);
}

// Every question ends with "do you want to correct the value?".
int Pregunta(int parNumText, const QString& parProposta = QString())
{
    return PreguntaSiNoPrincipal(TextMissatge(parNumText) + parProposta + TextMissatge(cTextVolCorregir), cTextTitol);
}

}  // namespace

const tM72ArrayOfString& DonaLlistaBancs()
{
    static const tM72ArrayOfString llista = [] {
        tM72ArrayOfString entrades;
        for (const QString& linia : QString::fromUtf8(cTaulaBancs).split(u'\n', Qt::SkipEmptyParts))
            entrades << QString(linia).replace(u'\t', cSeparador);
        return entrades;
    }();
    return llista;
}

QString DonaBICDeCodiBanc(const QString& parCodiBanc)
{
    const int codi = TexteAEnter(parCodiBanc);
    for (const QString& entrada : DonaLlistaBancs())
        if (TexteAEnter(CampBanc(entrada, cbCodi)) == codi)
            return CampBanc(entrada, cbBIC);
    return QString();
}

bool ExisteixBIC(const QString& parBIC)
{
    const QString bic = parBIC.toUpper();
    for (const QString& entrada : DonaLlistaBancs())
        if (CampBanc(entrada, cbBIC).toUpper() == bic)
            return true;
    return false;
}

QString DonaNomBancDeBIC(const QString& parBIC, bool parCurt)
{
    const QString bic = parBIC.toUpper();
    for (const QString& entrada : DonaLlistaBancs())
        if (CampBanc(entrada, cbBIC).toUpper() == bic)
            return CampBanc(entrada, parCurt ? cbNomCurt : cbNom);
    return QString();
}

bool EsCompteBancariValid(const QString& parCompte)
{
    if (parCompte.size() != 20)
        return false;
    for (QChar c : parCompte)
        if (!isAsciiDigit(c))
            return false;
    return DigitControlCCC(QStringLiteral("00") + parCompte.left(8)) == parCompte.mid(8, 1)
           && DigitControlCCC(parCompte.mid(10, 10)) == parCompte.mid(9, 1);
}

bool NomesDigitsCompte(const QString& parText)
{
    for (int i = 0; i < parText.size(); ++i) {
        const QChar c = parText.at(i);
        if (!isAsciiDigit(c) && !((i == 8 || i == 9) && c == u'*'))
            return false;
    }
    return true;
}

QString CalculaIBAN(const QString& parCompte)
{
    const QString compte = parCompte.trimmed();
    if (!EsCompteBancariValid(compte))
        return QString();
    return QStringLiteral("ES") + QStringLiteral("%1").arg(98 - ResteIBAN(compte), 2, 10, QLatin1Char('0'))
           + compte;
}

QString TreuPrefixIBAN(const QString& parText)
{
    if (parText.size() == 24 && parText.left(2).toUpper() == QLatin1String("ES"))
        return parText.mid(4);
    return parText;
}

QString DonaCodiBancDeCompte(const QString& parCompteOIBAN)
{
    const QString compte = TreuPrefixIBAN(parCompteOIBAN);
    if (compte.size() == 20 && TexteAEnter(compte.left(4)) != 0)
        return compte.left(4);
    return QString();
}

int DonaModulTexteNumeric(const QString& parDigits, int parModul)
{
    qint64 suma = 0;
    qint64 pes = 1 % parModul;
    for (int i = parDigits.size() - 1; i >= 0; --i) {
        suma = (suma + (parDigits.at(i).unicode() - u'0') * pes) % parModul;
        pes = (pes * 10) % parModul;
    }
    return int(suma);
}

QString InverteixTexte(const QString& parText)
{
    QString resultat;
    resultat.reserve(parText.size());
    for (int i = parText.size() - 1; i >= 0; --i)
        resultat += parText.at(i);
    return resultat;
}

bool ValidaCompte20Digits(QString& parCompte, bool parInformaCorrecte)
{
    const QString retallat = parCompte.trimmed();
    if (retallat.isEmpty())
        return true;
    if (retallat.size() < 20 || (retallat.size() == 20 && !NomesDigitsCompte(retallat)))
        return Pregunta(cTextNoEsCompte) != cRespostaSi;
    const QString digits =
        DigitControlCCC(QStringLiteral("00") + parCompte.left(8)) + DigitControlCCC(parCompte.mid(10, 10));
    if (digits == parCompte.mid(8, 2)) {
        if (parInformaCorrecte)
            Informa(cTextCompteCorrecte);
        return true;
    }
    if (Pregunta(cTextDigitsControlCompte, digits) == cRespostaNo)
        return true;
    // Also how an account typed with "**" as control digits gets them.
    parCompte = parCompte.left(8) + digits + parCompte.mid(10, 10);
    return false;
}

bool ValidaCompteBancari(QString& parValor, bool parMostrarMissatges, bool parInformaCorrecte, bool parObligaIBAN)
{
    if (parValor.trimmed().isEmpty())
        return true;
    if (parValor.size() >= 2 && parValor.left(2).toUpper() == QLatin1String("ES"))
        parValor = parValor.toUpper();
    else if (SemblaIBAN(parValor))
        return true;  // another country's IBAN is not checked
    if (parValor.size() != 24) {
        if (!parObligaIBAN)
            return true;
        if (parMostrarMissatges)
            Informa(cTextLongitudIBAN);
        return false;
    }
    const QString compte = parValor.mid(4);
    if (!EsCompteBancariValid(compte))
        return parMostrarMissatges && Pregunta(cTextCompteIBANIncorrecte) == cRespostaNo;
    const QString iban = CalculaIBAN(compte);
    if (parValor == iban) {
        if (parInformaCorrecte)
            Informa(cTextIBANCorrecte);
        return true;
    }
    if (!parMostrarMissatges)
        return false;
    if (Pregunta(cTextDigitsControlIBAN, iban.left(4)) == cRespostaNo)
        return true;
    parValor = iban.left(4) + parValor.mid(4);
    return false;
}

bool ValidaCompteOIBAN(QString& parValor, bool& parEspanyol, bool parObligaIBAN)
{
    parValor = parValor.trimmed();
    parEspanyol = true;
    if (parValor.size() == 20 && TexteAEnter(parValor.left(4)) != 0) {
        const bool acceptat = ValidaCompte20Digits(parValor, false);
        if (acceptat && EsCompteBancariValid(parValor))
            parValor = CalculaIBAN(parValor);
        else
            parValor = parValor.trimmed();
        return acceptat;
    }
    // Case-sensitive on purpose: a lower-case "es..." is taken as a foreign IBAN.
    if (SemblaIBAN(parValor) && parValor.left(2) != QLatin1String("ES")) {
        parEspanyol = false;
        return true;
    }
    return ValidaCompteBancari(parValor, true, false, parObligaIBAN);
}

bool EsIBANValid(const QString& parIban)
{
    if (parIban.size() < 5 || parIban.size() > 34 || !parIban.at(0).isLetter() || !parIban.at(1).isLetter()
        || !parIban.at(2).isDigit() || !parIban.at(3).isDigit())
        return false;
    const QString girat = parIban.mid(4) + parIban.left(4);
    int resta = 0;
    for (const QChar c : girat) {
        if (c >= u'0' && c <= u'9')
            resta = (resta * 10 + (c.unicode() - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            resta = (resta * 100 + (c.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return resta == 1;
}

