#include "M72.Defs.Funcions.Bancs.h"

#include "M72.Defs.Funcions.h"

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

bool EsDigit(QChar parCaracter)
{
    return parCaracter >= u'0' && parCaracter <= u'9';
}

// ISO 13616 for "ES": the account, "1428" (E and S) and "00", modulo 97 in pieces that fit an int.
int ResteIBAN(const QString& parCompte)
{
    const int r1 = parCompte.left(8).toInt() % 97;
    const int r2 = (QString::number(r1) + parCompte.mid(8, 4)).toInt() % 97;
    return (QString::number(r2) + parCompte.mid(12, 8) + QStringLiteral("142800")).toLongLong() % 97;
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
        if (!EsDigit(c))
            return false;
    return DigitControlCCC(QStringLiteral("00") + parCompte.left(8)) == parCompte.mid(8, 1)
           && DigitControlCCC(parCompte.mid(10, 10)) == parCompte.mid(9, 1);
}

bool NomesDigitsCompte(const QString& parText)
{
    for (int i = 0; i < parText.size(); ++i) {
        const QChar c = parText.at(i);
        if (!EsDigit(c) && !((i == 8 || i == 9) && c == u'*'))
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
