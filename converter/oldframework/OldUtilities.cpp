#include "OldUtilities.h"

#include "CodePages.h"
#include "M72.Defs.Funcions.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

#include <unistd.h>

namespace m61 {
namespace {

const QDate kDiaZero(1899, 12, 30);

QString Omple(const QString& parText, int parN, QString parFarcit, bool parEsquerra)
{
    if (parFarcit.isEmpty())
        parFarcit = QStringLiteral(" ");
    if (parText.size() >= parN)
        return parText.left(parN);
    if (parFarcit.size() == 1) {
        const QString farcit(parN - parText.size(), parFarcit.at(0));
        return parEsquerra ? farcit + parText : parText + farcit;
    }
    QString resultat = parText;
    while (resultat.size() < parN)
        resultat = parEsquerra ? parFarcit + resultat : resultat + parFarcit;
    return resultat;
}

// The file-name escapes, in the order they are applied.
const char* const kEscapsNomFitxer[][2] = {
    {"$", "$A"}, {"*", "$B"}, {"?", "$C"}, {"\xC2\xBF", "$D"}, {"/", "$E"}, {"\\", "$F"}, {">", "$G"},
    {"<", "$H"}, {":", "$I"}, {",", "$J"}, {";", "$K"}, {"+", "$L"}, {"-", "$M"}, {" ", "$N"},
};

int DigitsDeDosXifres(int parAny)
{
    return parAny > DonaAnyPivot() ? 1900 + parAny : 2000 + parAny;
}

QString CompletaData(QString parText)
{
    if (parText.size() > 1 && parText.at(1) == '/')
        parText.prepend('0');
    if (parText.size() > 4 && parText.at(4) == '/')
        parText.insert(3, '0');
    if (parText.size() == 8)
        parText = parText.left(6) + QString::number(DigitsDeDosXifres(m61::TexteAEnter(parText.mid(6, 2))) / 100)
                  + parText.mid(6, 2);
    return parText;
}

bool ConverteixData(const QString& parText, QDate& parData)
{
    static const QRegularExpression patro(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch coincidencia = patro.match(CompletaData(parText));
    if (!coincidencia.hasMatch())
        return false;
    int any = coincidencia.captured(3).toInt();
    if (coincidencia.captured(3).size() <= 2)
        any = DigitsDeDosXifres(any);
    parData = QDate(any, coincidencia.captured(2).toInt(), coincidencia.captured(1).toInt());
    return parData.isValid();
}

}  // namespace

QString CaractersDreta(const QString& parText, quint16 parN)
{
    return parText.right(parN);
}

QString CaractersEsquerra(const QString& parText, quint16 parN)
{
    return parText.left(parN);
}

QString OmpleEsquerra(const QString& parText, int parN, const QString& parFarcit)
{
    return Omple(parText, parN, parFarcit, true);
}

QString OmpleDreta(const QString& parText, int parN, const QString& parFarcit)
{
    return Omple(parText, parN, parFarcit, false);
}

QString TreuEspais(const QString& parText)
{
    return ::TreuEspais(parText);
}

QString RepeteixTexte(const QString& parText, int parN)
{
    return parN <= 0 ? QString() : parText.repeated(parN);
}

QString TreuAccents(const QString& parText)
{
    // Every occurrence is folded, so names compare the same however often an accent appears.
    static const struct {
        const char16_t* accentuades;
        char16_t plana;
    } kPlegat[] = {
        {u"áàäâÀÁÄÂ", u'A'}, {u"éèëêÈÉËÊ", u'E'}, {u"íìïîÍÌÏÎ", u'I'}, {u"óòöôÓÒÖÔ", u'O'},
        {u"úùüûÚÙÜÛ", u'U'}, {u"ýÿÝ", u'Y'},       {u"ç", u'Ç'},         {u"ñ", u'Ñ'},
    };
    QString resultat = parText;
    for (const auto& grup : kPlegat)
        for (const char16_t* lletra = grup.accentuades; *lletra; ++lletra)
            resultat.replace(QChar(*lletra), QChar(grup.plana));
    return resultat.toUpper();
}

QString SubstitueixTexte(const QString& parText, const QString& parVell, const QString& parNou)
{
    if (parText.isEmpty() || parVell == parNou || parVell.isEmpty())
        return parText;
    QString resultat = parText;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype posicio = resultat.indexOf(parVell, desde, Qt::CaseSensitive);
        if (posicio < 0)
            return resultat;
        resultat.replace(posicio, parVell.size(), parNou);
        desde = posicio + parNou.size();
    }
}

QString UneixAmbApostrof(bool parElisio, const QString& parPrefix, const QString& parParaula)
{
    const QString paraula = m61::TreuEspais(parParaula);
    const QChar inicial = paraula.isEmpty() ? QChar() : paraula.at(0);
    const bool vocal = inicial.unicode() < 128 && QStringLiteral("AEIOU").contains(inicial.toUpper());
    if (!parElisio || !vocal)
        return parPrefix + parParaula;
    QString prefix = parPrefix;
    prefix.replace(QStringLiteral("de "), QStringLiteral("d'"));
    prefix.replace(QStringLiteral("de"), QStringLiteral("d'"));
    return prefix + parParaula;
}

QString TradueixConnectorsCondicio(const QString& parCondicio)
{
    QString text = parCondicio.toUpper();
    text.replace('\'', '"');
    QString resultat;
    while (!text.isEmpty()) {
        const qsizetype cometa = text.indexOf('"');
        QString part = cometa < 0 ? text : text.left(cometa + 1);
        text = cometa < 0 ? QString() : text.mid(cometa + 1);
        part = m61::SubstitueixTexte(part, QStringLiteral(" I "), QStringLiteral(" AND "));
        part = m61::SubstitueixTexte(part, QStringLiteral(" Y "), QStringLiteral(" AND "));
        part = m61::SubstitueixTexte(part, QStringLiteral(" O "), QStringLiteral(" OR "));
        part = m61::SubstitueixTexte(part, QStringLiteral("=="), QStringLiteral("="));
        if (cometa >= 0) {
            // The literal the quote opened is copied as it stands, closing quote included.
            const qsizetype tancament = text.indexOf('"');
            if (tancament >= 0) {
                part += text.left(tancament + 1);
                text = text.mid(tancament + 1);
            }
        }
        resultat += part;
    }
    return resultat;
}

QString SeparaSigneNumero(const QString& parNumero, int parN)
{
    QString text = m61::TreuEspais(parNumero);
    if (text.startsWith('-'))
        text.remove(0, 1);
    return m61::OmpleEsquerra(text, parN);
}

bool ComencaAmbDigit(const QString& parText)
{
    return !parText.isEmpty() && parText.at(0) >= '0' && parText.at(0) <= '9';
}

QString NormalitzaCodiEmpresa(const QString& parText)
{
    const QString text = m61::TreuEspais(parText);
    if (text.size() == 1)
        return '0' + text;
    if (text.size() == 3 && text.startsWith('0'))
        return text.right(2);
    return text;
}

bool EsIncrementPercentual(const QString& parText)
{
    QString text = parText;
    text.remove(' ');
    text.replace('.', SeparadorDecimal());
    if (text.size() <= 1 || (text.front() != '+' && text.front() != '-') || text.back() != '%')
        return false;
    const QString separador = SeparadorDecimal();
    bool ambSeparador = false;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text.at(i).isDigit() && text.at(i).unicode() < 128)
            continue;
        if (!ambSeparador && QString(text.at(i)) == separador) {
            ambSeparador = true;
            continue;
        }
        return false;
    }
    return true;
}

QString NomFitxerDeTitol(const QString& parTitol)
{
    QString text = m61::TreuEspais(parTitol.left(31));
    for (QChar prohibit : {QChar('/'), QChar('\\'), QChar('?'), QChar('*'), QChar('['), QChar(']')})
        text.replace(prohibit, ' ');
    return m61::TreuEspais(text);
}

bool EsNomFitxerPla(const QString& parNom)
{
    if (parNom.isEmpty() || parNom == QLatin1String(".") || parNom == QLatin1String(".."))
        return false;
    for (const QChar c : parNom)
        if (c.unicode() < 32 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    return true;
}

QString CodificaNomFitxer(const QString& parText)
{
    QString text = parText;
    for (const auto& escap : kEscapsNomFitxer)
        text.replace(QString::fromUtf8(escap[0]), QString::fromUtf8(escap[1]));
    return text;
}

QString DescodificaNomFitxer(const QString& parText)
{
    // Read once from left to right, so "$AB" gives back "$B" and never "*".
    QString resultat;
    for (qsizetype i = 0; i < parText.size(); ++i) {
        if (parText.at(i) == '$' && i + 1 < parText.size()) {
            const QChar lletra = parText.at(i + 1);
            if (lletra >= 'A' && lletra <= 'N') {
                resultat += QString::fromUtf8(kEscapsNomFitxer[lletra.unicode() - 'A'][0]);
                ++i;
                continue;
            }
        }
        resultat += parText.at(i);
    }
    return resultat;
}

qint32 TexteAEnter(const QString& parText)
{
    return ::TexteAEnter(parText);
}

double TexteAReal(const QString& parText)
{
    return ::TexteAReal(parText);
}

qint64 TexteAMonedaSimple(const QString& parText)
{
    const long double valor = (long double)m61::TexteAReal(parText) * 10000.0L;
    if (!std::isfinite(valor) || std::fabs(valor) >= 9.2e18L)
        return 0;
    return qint64(std::nearbyint(valor));  // the default rounding takes a tie to the even integer
}

QString MonedaATexte(qint64 parImport)
{
    QString text = QString::number(double(parImport) / 10000.0, 'g', 15);
    text.replace('.', SeparadorDecimal());
    return text;
}

qint64 ArrodoneixMoneda(quint16 parDecimals, qint64 parImport)
{
    if (parDecimals >= 4)
        return parImport;
    qint64 escala = 1;
    for (int i = parDecimals; i < 4; ++i)
        escala *= 10;
    // Rounding at 10^(4-d) raw units is the same as scaling by 10^d and rounding to whole
    // multiples of 10,000, without the overflow of the scaled value.
    const qint64 meitat = escala / 2;
    const qint64 quocient = parImport / escala;
    const qint64 resta = parImport % escala;
    qint64 arrodonit = quocient;
    if (resta >= meitat)
        ++arrodonit;
    else if (resta <= -meitat)
        --arrodonit;
    return arrodonit * escala;
}

QString SeparadorDecimal()
{
    return ::SeparadorDecimal();
}

QString SeparadorMilers()
{
    return ::SeparadorMilers();
}

qint64 PessetesAEuros(qint64 parPessetes)
{
    const long double valor = (long double)parPessetes / 1663860.0L * 10000.0L;
    if (std::fabs(valor) >= 9.2e18L)
        return 0;
    return qint64(std::nearbyint(valor));
}

qint64 EurosAPessetes(qint64 parEuros)
{
    const long double valor = (long double)parEuros * 1663860.0L / 10000.0L;
    if (std::fabs(valor) >= 9.2e18L)
        return 0;
    return qint64(std::nearbyint(valor));
}

TDateTime DataADies(const QDate& parData)
{
    return parData.isValid() ? double(kDiaZero.daysTo(parData)) : 0;
}

QDate DiesAData(TDateTime parDies)
{
    return kDiaZero.addDays(qint64(std::floor(parDies)));
}

TDateTime TexteAData(const QString& parText)
{
    QDate data;
    if (!ConverteixData(parText, data))
        throw EConvertError(QStringLiteral("'%1' no es una fecha válida").arg(parText));
    return m61::DataADies(data);
}

TDateTime TexteADataSegur(const QString& parText)
{
    QDate data;
    if (!parText.trimmed().isEmpty() && ConverteixData(parText, data))
        return m61::DataADies(data);
    const QDateTime ara = QDateTime::currentDateTime();
    return m61::DataADies(ara.date()) + ara.time().msecsSinceStartOfDay() / 86400000.0;
}

TDateTime TexteADataDef(const QString& parText, TDateTime parDefecte)
{
    QDate data;
    return ConverteixData(parText, data) ? m61::DataADies(data) : parDefecte;
}

QString DataATexteDDMMAAAA(TDateTime parData)
{
    if (parData == 0)
        return QString();
    const QDate data = m61::DiesAData(parData);
    // Written with two digits of year and widened by the pivot: a date outside 1981-2080
    // comes back in the other century, as the old program showed it.
    const int dues = data.year() % 100;
    return data.toString(QStringLiteral("dd/MM/")) + QString::number(DigitsDeDosXifres(dues));
}

QString DataATexteAAAAMMDD(TDateTime parData)
{
    return m61::DiesAData(parData).toString(QStringLiteral("yyyyMMdd"));
}

TDateTime TexteAAAAMMDDAData(const QString& parText)
{
    const QDate data(m61::TexteAEnter(parText.mid(0, 4)), m61::TexteAEnter(parText.mid(4, 2)), m61::TexteAEnter(parText.mid(6, 2)));
    if (!data.isValid())
        throw EConvertError(QStringLiteral("'%1' no es una fecha válida").arg(parText));
    return m61::DataADies(data);
}

int DiaDeData(TDateTime parData)
{
    return m61::DiesAData(parData).day();
}

int MesDeData(TDateTime parData)
{
    return m61::DiesAData(parData).month();
}

int AnyDeData(TDateTime parData)
{
    return m61::DiesAData(parData).year();
}

QString HoraMinutsATexte(TDateTime parData)
{
    if (parData == 0)
        return QString();
    const double fraccio = parData - std::floor(parData);
    const int minuts = int(std::lround(fraccio * 1440.0)) % 1440;
    return QStringLiteral("%1:%2").arg(minuts / 60, 2, 10, QChar('0')).arg(minuts % 60, 2, 10, QChar('0'));
}

TDateTime TexteAHora(const QString& parText)
{
    QString text = parText;
    if (text.size() > 1 && text.at(1) == ':')
        text.prepend('0');
    bool horesBe = false, minutsBe = false;
    const int hores = text.mid(0, 2).toInt(&horesBe);
    const int minuts = text.mid(3, 2).toInt(&minutsBe);
    if (!horesBe || !minutsBe || hores < 0 || hores > 23 || minuts < 0 || minuts > 59)
        throw EConvertError(QStringLiteral("'%1' no es una hora válida").arg(parText));
    return (hores * 60 + minuts) / 1440.0;
}

void LlegeixArrelIVersioXML(const QByteArray& parDocument, QString& parArrel, QString& parVersio)
{
    parArrel.clear();
    parVersio.clear();
    // The stream reader expands no external entity and loads no DTD.
    QXmlStreamReader lector(parDocument);
    int profunditat = 0;
    while (!lector.atEnd()) {
        lector.readNext();
        if (lector.isStartElement()) {
            ++profunditat;
            if (profunditat == 1)
                parArrel = lector.name().toString();
            else if (profunditat == 2 && lector.name() == QLatin1String("VERSION"))
                parVersio = lector.readElementText(QXmlStreamReader::IncludeChildElements), --profunditat;
        } else if (lector.isEndElement()) {
            --profunditat;
        }
    }
    if (parArrel.isEmpty())
        throw EM72Error(QStringLiteral("El documento no tiene elemento raíz"));
}

QString DonaCarpetaTemporalWindows()
{
    return QDir::tempPath() + '/';
}

QString DesxifraClauServidor(const QString& parText)
{
    // Codes 33-126 and 129-254 are each mirrored within their range: applying it twice gives
    // the text back.
    QByteArray bytes = CodificaCodePageSubstituint(parText, CodePage::Windows1252);
    for (char& caracter : bytes) {
        const int codi = (unsigned char)caracter;
        if (codi >= 33 && codi <= 126)
            caracter = char(33 + 126 - codi);
        else if (codi >= 129 && codi <= 254)
            caracter = char(129 + 254 - codi);
    }
    return DescodificaCodePage(bytes, CodePage::Windows1252);
}

void TerminaProgramaImmediat()
{
    ::_exit(1);
}

}  // namespace m61
