/*
 * Turns amounts, names, addresses and telephone numbers into the fixed-width text of a tax
 * declaration, and finds the agency's web page and folder for presenting it. An amount becomes a
 * whole magnitude, then digits in a local buffer, then a field; a value wider than its field is
 * cut without a word, so its width has to be checked beforehand. The page lookup asks a
 * redirection service for an address, fills in its placeholders and accepts it only for a listed
 * host. EntornTelematic holds hooks, shared by the whole program, that replace the download and
 * the opening of documents.
 */
#include "FilingRecordHelpers.h"

#include "AsciiDigits.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "M72.Operacions.Actualitzacions.Http.h"
#include "WinPaths.h"
#include "ModulEnvios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int cTexteModeTest = 2916;
constexpr int cTitolMissatge = 100;

// The decimal digits of a magnitude at the end of the buffer; their first position.
char* Digits(quint64 parValor, char* parFi)
{
    // Works backwards from parFi, lowest digit first, and adds no terminating zero. The do-while
    // writes "0" for a magnitude of 0. A quint64 has at most 20 digits, so a buffer of 24 has
    // room.
    char* c = parFi;
    do {
        *--c = char('0' + parValor % 10);
        parValor /= 10;
    } while (parValor != 0);
    return c;
}

// The digits zero-filled on the left to the width, or their first parAmplada when wider (as
// OmpleEsquerra does), written at parDesti; the end of what was written.
char* DigitsAlCamp(char* parDesti, const char* parDigits, qsizetype parN, int parAmplada)
{
    // The cut keeps the leading digits: "12345" in a field of 3 gives "123". A width of zero or
    // less writes nothing.
    if (parN >= parAmplada) {
        const qsizetype n = std::max(parAmplada, 0);
        std::memcpy(parDesti, parDigits, size_t(n));
        return parDesti + n;
    }
    std::memset(parDesti, '0', size_t(parAmplada - parN));
    parDesti += parAmplada - parN;
    std::memcpy(parDesti, parDigits, size_t(parN));
    return parDesti + parN;
}

// The magnitude a field of FormataImportTelematic writes: cents rounded, or whole units dropped.
quint64 MagnitudImport(bool parAmbDecimals, const Money& parValor)
{
    // The sign is removed before rounding, so -12.346 and 12.346 give the same magnitude. 12.346
    // is 123460 units: with decimals it rounds to 123500 and gives 1235 cents, without them it
    // gives 12.
    const qint64 unitats = parValor.units() < 0 ? -parValor.units() : parValor.units();
    return parAmbDecimals ? quint64(ArrodoneixMoneda(2, Money::fromUnits(unitats)).units() / 100)
                          : quint64(unitats / Money::UnitsPerWhole);
}

// On a width of 6, 12.34 gives "001234", or " 01234" with parSempreSigne; -12.34 gives "N01234"
// either way. The sign takes one of the positions, so a signed field holds one digit fewer.
void AfegeixImport(QString& parDesti, qint16 parAmplada, bool parAmbDecimals, const Money& parValor, bool parSempreSigne)
{
    const quint64 magnitud = MagnitudImport(parAmbDecimals, parValor);
    char digits[24];
    char* const fi = digits + sizeof digits;
    const char* inici = Digits(magnitud, fi);
    const bool negatiu = parValor.units() < 0;
    // One more than the width, because the sign branch writes its character even on a width of 0.
    QVarLengthArray<char, 64> text(std::max<int>(parAmplada, 0) + 1);
    char* c = text.data();
    if (!negatiu && !parSempreSigne) {
        c = DigitsAlCamp(c, inici, fi - inici, parAmplada);
    } else {
        *c++ = negatiu ? 'N' : ' ';
        c = DigitsAlCamp(c, inici, fi - inici, parAmplada - 1);
    }
    parDesti.append(QLatin1StringView(text.data(), c - text.data()));
}

// "#0.00"-like text of a magnitude's digits with a sign in front when negative, zero-filled to
// parDigitsEnters integer digits; the caller keeps the last positions.
QString DecimalTelematic(qint16 parDigitsEnters, qint16 parDigitsDecimals, QString parText)
{
    // The sign is set aside so that the zeros go between it and the digits.
    const bool negatiu = parText.startsWith(u'-');
    if (negatiu)
        parText.remove(0, 1);
    const qsizetype punt = parText.indexOf(u'.');
    QString enters = punt < 0 ? parText : parText.left(punt);
    const QString decimals = punt < 0 ? QString() : parText.mid(punt + 1);
    // The larger of the two widths keeps OmpleEsquerra from cutting a long integer part here; the
    // only cut is the one at the end.
    enters = OmpleEsquerra(enters, std::max<int>(parDigitsEnters, enters.size()), QStringLiteral("0"));
    const QString tot = (negatiu ? QStringLiteral("-") : QString()) + enters + decimals;
    // Keeps the low positions, unlike DigitsAlCamp: "1234.50" in 3 + 2 positions gives "23450". As
    // the integer part is already filled, a sign falls outside the positions kept, so a negative
    // value must be dealt with before this.
    return CaractersDreta(tot, parDigitsEnters + parDigitsDecimals);
}

// The two strings are read in parallel: a letter found at one position here is replaced by the one
// at the same position below, so both must keep the same length and order. Ñ and Ç stay as letters
// of their own because EsDeTipus admits them.
const QString cAccents = QStringLiteral("áéíóúàèìòùäëïöüâêîôûñçÁÉÍÓÚÀÈÌÒÙÄËÏÖÜ");
const QString cSenseAccents = QStringLiteral("AEIOUAEIOUAEIOUAEIOUÑÇAEIOUAEIOUAEIOU");

// Expects capitals: a small letter fails, so callers raise the case first. Kind 1 adds digits and
// some punctuation; any other number admits letters, blank and hyphen only.
bool EsDeTipus(QChar c, quint8 parTipus)
{
    if ((c >= u'A' && c <= u'Z') || c == u' ' || c == u'-' || c == u'Ç' || c == u'Ñ')
        return true;
    return parTipus == 1 && ((c >= u'0' && c <= u'9') || QStringLiteral("&,.:;_").contains(c));
}

// ---- libcurl, owned by RAII handles

struct CurlEasyDeleter {
    // These deleters release the handles on every return path of DescarregaPaginaAEAT.
    void operator()(CURL* h) const { ModulEnvios().easy_cleanup(h); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* m) const { ModulEnvios().multi_cleanup(m); }
};
struct CurlListDeleter {
    void operator()(curl_slist* l) const { ModulEnvios().slist_free_all(l); }
};

// libcurl calls this for each piece of the body as it arrives; returning a count other than the
// one received would end the transfer as a write error.
size_t AfegeixCos(char* parDades, size_t parMida, size_t parN, void* parDesti)
{
    static_cast<QByteArray*>(parDesti)->append(parDades, qsizetype(parMida * parN));
    return parMida * parN;
}

// The transfer's own check, at every progress report of libcurl: a cancelled lookup stops there
// too, not only between the turns of the loop.
int ComprovaCancellacio(void* parCancellat, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Any value but 0 makes libcurl abort the transfer.
    return *static_cast<const bool*>(parCancellat) ? 1 : 0;
}

}  // namespace

// Blocks its caller until the transfer ends, fails or is cancelled. No value means failure or
// cancellation, while an empty body is still a result. Without parContinua there is no way to
// cancel.
std::optional<QByteArray> DescarregaPaginaAEAT(const QString& parAdreca, const std::function<bool()>& parContinua)
{
    // The static makes the library start once, at the first call; later calls reuse that result, a
    // failure included.
    static const bool inicialitzat = ModulEnvios().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!inicialitzat)
        return std::nullopt;
    std::unique_ptr<CURL, CurlEasyDeleter> curl(ModulEnvios().easy_init());
    std::unique_ptr<CURLM, CurlMultiDeleter> multi(ModulEnvios().multi_init());
    if (!curl || !multi)
        return std::nullopt;
    // libcurl keeps only the pointer to this list, so it must live until the transfer is over. The
    // same goes for cos and cancellat, which are handed over by address below.
    std::unique_ptr<curl_slist, CurlListDeleter> capcaleres(ModulEnvios().slist_append(nullptr, "Accept: text/html, */*"));
    const QByteArray adreca = parAdreca.toUtf8();
    QByteArray cos;
    bool cancellat = false;
    CURL* h = curl.get();
    ModulEnvios().easy_setopt(h, CURLOPT_URL, adreca.constData());
    // HTTPS only, also after a redirect, with the peer's certificate and name verified.
    ModulEnvios().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    ModulEnvios().easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    ModulEnvios().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    ModulEnvios().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    ModulEnvios().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    ModulEnvios().easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // The limit in seconds covers the whole transfer, redirects included.
    ModulEnvios().easy_setopt(h, CURLOPT_TIMEOUT, 30L);
    // A status of 400 or more counts as a failure, so the text of an error page is never returned
    // as the answer.
    ModulEnvios().easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    ModulEnvios().easy_setopt(h, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible)");
    ModulEnvios().easy_setopt(h, CURLOPT_HTTPHEADER, capcaleres.get());
    ModulEnvios().easy_setopt(h, CURLOPT_WRITEFUNCTION, AfegeixCos);
    ModulEnvios().easy_setopt(h, CURLOPT_WRITEDATA, &cos);
    ModulEnvios().easy_setopt(h, CURLOPT_XFERINFOFUNCTION, ComprovaCancellacio);
    ModulEnvios().easy_setopt(h, CURLOPT_XFERINFODATA, &cancellat);
    // Progress reports are off by default in libcurl; without this line ComprovaCancellacio would
    // not be called.
    ModulEnvios().easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    // The installation's proxy, read as the update service reads it; when "PROXY.INI" names
    // none, libcurl takes the office's from https_proxy, all_proxy and no_proxy.
    const std::optional<tM72Proxy> proxy = LlegeixFitxerProxy(winpaths::installPath(QStringLiteral("PROXY.INI")));
    QByteArray servidorProxy, usuariProxy, clauProxy;
    if (proxy && !proxy->Servidor.isEmpty()) {
        servidorProxy = proxy->Servidor.toUtf8();
        ModulEnvios().easy_setopt(h, CURLOPT_PROXY, servidorProxy.constData());
        ModulEnvios().easy_setopt(h, CURLOPT_PROXYPORT, long(proxy->Port));
        if (!proxy->Usuari.isEmpty()) {
            usuariProxy = proxy->Usuari.toUtf8();
            clauProxy = proxy->Clau.toUtf8();
            ModulEnvios().easy_setopt(h, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
            ModulEnvios().easy_setopt(h, CURLOPT_PROXYUSERNAME, usuariProxy.constData());
            ModulEnvios().easy_setopt(h, CURLOPT_PROXYPASSWORD, clauProxy.constData());
        }
    }

    // One turn at most every 50 ms, so that the caller can let the window through and cancel.
    ModulEnvios().multi_add_handle(multi.get(), h);
    // Starts at 1 to enter the loop; multi_perform then writes the number of transfers still
    // running.
    int enCurs = 1;
    CURLcode resultat = CURLE_OK;
    while (enCurs > 0) {
        if (ModulEnvios().multi_perform(multi.get(), &enCurs) != CURLM_OK)
            break;
        if (parContinua && !parContinua())
            cancellat = true;
        if (cancellat)
            break;
        if (enCurs > 0 && ModulEnvios().multi_poll(multi.get(), nullptr, 0, 50, nullptr) != CURLM_OK)
            break;
    }
    int pendents = 0;
    // Needed besides resultat, which starts as CURLE_OK: if the loop stops on a multi error there
    // is no completion message, and the partial body would pass for a good one.
    bool acabat = false;
    while (CURLMsg* missatge = ModulEnvios().multi_info_read(multi.get(), &pendents))
        if (missatge->msg == CURLMSG_DONE && missatge->easy_handle == h) {
            resultat = missatge->data.result;
            acabat = true;
        }
    // The easy handle has to leave the multi handle before either is freed.
    ModulEnvios().multi_remove_handle(multi.get(), h);
    if (cancellat || !acabat || resultat != CURLE_OK)
        return std::nullopt;
    return cos;
}

namespace {

// The host must equal a listed one entirely; a subdomain of a listed host does not pass.
// StrictMode rejects a malformed address instead of repairing it.
bool EsAdrecaAEATPermesa(const QString& parAdreca)
{
    const QUrl url(parAdreca, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    return HostsPermesosAEAT().contains(url.host().toLower());
}

// Creates missing parent folders too; false when the folder neither exists nor can be made.
bool CarpetaExisteixOCreada(const QString& parCarpetaWindows)
{
    const QString local = winpaths::toLocal(parCarpetaWindows);
    return QFileInfo(local).isDir() || QDir().mkpath(local);
}

}  // namespace

QString FormataImportTelematic(qint16 parAmplada, bool parAmbDecimals, const Money& parValor)
{
    QString text;
    AfegeixImport(text, parAmplada, parAmbDecimals, parValor, false);
    return text;
}

QString FormataImportTelematicAmbSigne(qint16 parAmplada, bool parAmbDecimals, const Money& parValor)
{
    QString text;
    AfegeixImport(text, parAmplada, parAmbDecimals, parValor, true);
    return text;
}

// Lets a caller compare the digits with the field before they are cut. The sign is not counted:
// 12.34 needs 4 digits, or 2 without decimals, and an amount that rounds to zero needs 0.
int DigitsImportTelematic(bool parAmbDecimals, const Money& parValor)
{
    int digits = 0;
    for (quint64 magnitud = MagnitudImport(parAmbDecimals, parValor); magnitud != 0; magnitud /= 10)
        ++digits;
    return digits;
}

void AfegeixImportTelematic(QString& parDesti, qint16 parAmplada, bool parAmbDecimals, const Money& parValor,
                            bool parSempreSigne)
{
    AfegeixImport(parDesti, parAmplada, parAmbDecimals, parValor, parSempreSigne);
}

// QString::number rounds to the decimals asked for and writes a point whatever the locale, which
// is what DecimalTelematic looks for.
QString FormataDecimalTelematic(qint16 parDigitsEnters, qint16 parDigitsDecimals, double parValor)
{
    return DecimalTelematic(parDigitsEnters, parDigitsDecimals,
                            QString::number(parValor, 'f', parDigitsDecimals));
}

QString FormataDecimalTelematic(qint16 parDigitsEnters, qint16 parDigitsDecimals, const Money& parValor)
{
    QString text;
    AfegeixDecimalTelematic(text, parDigitsEnters, parDigitsDecimals, parValor);
    return text;
}

// Works in integers throughout, with no double in between. 12.3456 in 5 + 2 positions: 123456
// units round to 123500, valor is 1235, split into 12 and 35, and the field is "0001235".
void AfegeixDecimalTelematic(QString& parDesti, qint16 parDigitsEnters, qint16 parDigitsDecimals, const Money& parValor)
{
    // Money carries four decimals; further positions are filled with zeros, so 1.5 with six
    // decimals ends in "500000".
    const int decimals = std::clamp<int>(parDigitsDecimals, 0, 4);
    const qint64 unitats = parValor.roundedTo(decimals).units();
    qint64 potencia = 1;
    for (int i = 0; i < decimals; ++i)
        potencia *= 10;
    // The digits divided away here are zeros after the rounding, so nothing is lost.
    const quint64 valor = quint64(unitats < 0 ? -unitats : unitats) / quint64(Money::UnitsPerWhole / potencia);
    // The sign, the integer digits zero-filled to the field's, the decimals; the field keeps
    // the last positions.
    char enters[24];
    char* const fiEnters = enters + sizeof enters;
    const char* digits = Digits(valor / quint64(potencia), fiEnters);
    const qsizetype nEnters = fiEnters - digits;
    const qsizetype farcit = parDigitsEnters > nEnters ? parDigitsEnters - nEnters : 0;
    const qsizetype zerosDecimals = decimals > 0 ? parDigitsDecimals - decimals : 0;
    QVarLengthArray<char, 64> tot(1 + farcit + nEnters + decimals + zerosDecimals);
    char* c = tot.data();
    if (unitats < 0)
        *c++ = '-';
    std::memset(c, '0', size_t(farcit));
    c += farcit;
    std::memcpy(c, digits, size_t(nEnters));
    c += nEnters;
    quint64 resta = valor % quint64(potencia);
    // Written from the right over all the decimal positions, which keeps inner zeros: a remainder
    // of 5 with two decimals gives "05".
    for (int i = decimals - 1; i >= 0; --i, resta /= 10)
        c[i] = char('0' + resta % 10);
    c += decimals;
    std::memset(c, '0', size_t(zerosDecimals));
    c += zerosDecimals;
    const qsizetype mida = c - tot.data();
    const int amplada = parDigitsEnters + parDigitsDecimals;
    if (amplada <= 0)
        return;
    // The last positions are kept: a sign lies to the left of the filled digits and drops out, as
    // do the high digits of a number too wide.
    const qsizetype n = std::min<qsizetype>(amplada, mida);
    parDesti.append(QLatin1StringView(c - n, n));
}

QString NormalitzaLletresTelematic(const QString& parText)
{
    return TreuAccents(parText);
}

QString NetejaTexteTelematic(const QString& parText, quint8 parTipus)
{
    QString text = parText;
    // Repeated because one pass only halves a run: four blanks become two, then one.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    // There are only kinds 0 and 1; any other gives an empty text.
    if (text.isEmpty() || parTipus > 1)
        return QString();
    QString resultat;
    resultat.reserve(text.size());
    for (QChar c : text) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        } else if (c.unicode() >= 0x80) {
            const qsizetype posicio = cAccents.indexOf(c);
            if (posicio >= 0)
                c = cSenseAccents.at(posicio);
        }
        // Filtering comes after capitals and accents, or those letters would be lost. "Pérez &
        // Cía" gives "PEREZ & CIA" in kind 1; in kind 0 the "&" goes but the blanks on both sides
        // of it stay.
        if (EsDeTipus(c, parTipus))
            resultat += c;
    }
    return resultat;
}

// Looks only at the first character: a digit, or X, Y or Z as foreigners' numbers have. The check
// letter is not verified, and an empty identifier gives false.
bool EsNIFPersonaFisica(const QString& parIdentificador)
{
    const QString nif = parIdentificador.trimmed().toUpper();
    if (nif.isEmpty())
        return false;
    const QChar c = nif.at(0);
    return isAsciiDigit(c) || c == u'X' || c == u'Y' || c == u'Z';
}

namespace {

// NomTelematic of a name in ASCII, in one pass: capitals, the natural person's "," and "_" as
// blanks, only the characters of its kind, runs of blanks one and none at either end.
QString NomTelematicAscii(const QString& parNom, bool parPersonaFisica)
{
    const quint8 tipus = parPersonaFisica ? 0 : 1;
    // The result is never longer than the name, since each blank written stands for one already
    // read, so the buffer cannot overrun.
    QString nom(parNom.size(), Qt::Uninitialized);
    QChar* desti = nom.data();
    qsizetype n = 0;
    bool blanc = false;
    for (const QChar c : parNom) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - (u'a' - u'A'));
        else if (parPersonaFisica && (u == u',' || u == u'_'))
            u = u' ';
        if (!EsDeTipus(QChar(u), tipus))
            continue;
        if (u == u' ') {
            // A blank is only noted here and written before the next character kept, so none
            // appears at either end. A dropped character does not break the run: "A / B" gives "A
            // B".
            blanc = n > 0;
            continue;
        }
        if (blanc)
            desti[n++] = QChar(u' ');
        blanc = false;
        desti[n++] = QChar(u);
    }
    nom.truncate(n);
    return nom;
}

}  // namespace

// Both routes have to give the same result for an ASCII name; a change to one rule must be made in
// NomTelematicAscii and here.
QString NomTelematic(const QString& parNom, bool parPersonaFisica)
{
    if (std::all_of(parNom.begin(), parNom.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return NomTelematicAscii(parNom, parPersonaFisica);
    QString nom = NormalitzaLletresTelematic(parNom);
    if (parPersonaFisica) {
        // "PEREZ LOPEZ,ANA" must not join the surname and the first name.
        nom.replace(u',', u' ').replace(u'_', u' ');
        nom = NetejaTexteTelematic(nom, 0);
    } else {
        nom = NetejaTexteTelematic(nom, 1);
    }
    // Closes the double blanks left where NetejaTexteTelematic dropped a character between two
    // blanks.
    return nom.simplified();
}

// parText must not be the same string as either result, as both are overwritten before it is read.
// A blank text, or one under five characters, gives an empty town and a code of five blanks.
void SeparaCodiPostalPoblacio(const QString& parText, QString& parPoblacio, QString& parCodiPostal)
{
    parPoblacio.clear();
    parCodiPostal = QStringLiteral("     ");
    if (!parText.trimmed().isEmpty() && parText.size() >= 5) {
        parCodiPostal.clear();
        // Only the first five positions can give the code. "08001 BARCELONA" splits into "08001"
        // and "BARCELONA"; "8001 REUS" gives "8001", padded to five, and "REUS". Other characters
        // among the five return to the front of the town.
        for (int i = 0; i < 5; ++i) {
            if (isAsciiDigit(parText.at(i)))
                parCodiPostal += parText.at(i);
            else
                parPoblacio += parText.at(i);
        }
        parPoblacio = (parPoblacio + parText.mid(5, 35)).trimmed();
        parCodiPostal = OmpleDreta(parCodiPostal, 5);
    }
    parPoblacio = NormalitzaLletresTelematic(parPoblacio);
}

// The street is what comes before the first digit, the number what follows up to a blank: "CALLE
// MAYOR, 12 BAJO" gives "CALLE MAYOR " and "12", and the rest is dropped.
void SeparaCarrerNumero(const QString& parText, QString& parCarrer, QString& parNumero)
{
    const QString text = NormalitzaLletresTelematic(parText).remove(u',');
    qsizetype digit = 0;
    while (digit < text.size() && !isAsciiDigit(text.at(digit)))
        ++digit;
    parCarrer = text.left(digit);
    // With no digit, or with one at the very start ("12 OCTUBRE"), the whole text is the street
    // and the number is "0".
    if (digit >= text.size() || parCarrer.isEmpty()) {
        parCarrer = text;
        parNumero = QStringLiteral("0");
        return;
    }
    QString numero = text.mid(digit).trimmed();
    const qsizetype blanc = numero.indexOf(u' ');
    if (blanc >= 0)
        numero = numero.left(blanc);
    parNumero = numero.trimmed();
}

// Blanks, signs and punctuation go before the filling: "12 34-56" is filled on the left from
// "123456" to nine positions.
QString FormataTelefonTelematic(const QString& parText)
{
    QString digits;
    for (QChar c : parText.trimmed())
        if (isAsciiDigit(c))
            digits += c;
    return OmpleEsquerra(digits, 9);
}

// One object for the whole program, made at the first call and returned by reference, so a hook
// set through it acts on later calls everywhere.
tTXEntornTelematic& EntornTelematic()
{
    static tTXEntornTelematic entorn;
    return entorn;
}

void ObreDocumentAmbShell(const QString& parDocument)
{
    if (EntornTelematic().ObreDocument) {
        EntornTelematic().ObreDocument(parDocument);
        return;
    }
    const bool esAdreca = parDocument.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
                          || parDocument.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    // A web address goes as it is; anything else is taken for a Windows path, translated to the
    // local one and opened from its own folder.
    const QString desti = esAdreca ? parDocument : winpaths::toLocal(parDocument);
    QProcess::startDetached(QStringLiteral("xdg-open"), {desti},
                            esAdreca ? QString() : QFileInfo(desti).absolutePath());
}

bool EsModeTest()
{
    // The arguments can be read only while the application object exists; before that the answer
    // is false.
    if (!QCoreApplication::instance())
        return false;
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.compare(QLatin1String("/test"), Qt::CaseInsensitive) == 0
            || argument.compare(QLatin1String("-test"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The environment variable replaces the built-in list instead of adding to it, and it is read
// again at each call.
QStringList HostsPermesosAEAT()
{
    const QString configurats = qEnvironmentVariableIsSet("TAXORA_HOSTS_AEAT")
                                    ? qEnvironmentVariable("TAXORA_HOSTS_AEAT")
                                    : QStringLiteral("sede.agenciatributaria.gob.es,www1.agenciatributaria.gob.es,"
                                                     "www2.agenciatributaria.gob.es,www12.agenciatributaria.gob.es,"
                                                     "prewww1.aeat.es,prewww2.aeat.es,prewww12.aeat.es");
    QStringList hosts;
    // Lower case, because EsAdrecaAEATPermesa compares with the host in lower case.
    for (const QString& host : configurats.split(u',', Qt::SkipEmptyParts))
        hosts << host.trimmed().toLower();
    return hosts;
}

// Opens nothing itself: it returns the address to open, or an empty text when the service is not
// configured, does not answer, or answers with something not accepted.
QString ObrePaginaPresentacioAEAT(const QString& parIdentificador, const QString& parFitxer)
{
    const QString arrel = qEnvironmentVariable("TAXORA_REDIRECCIO_AEAT").trimmed();
    if (!arrel.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QString();
    const bool modeTest = EsModeTest();
    QUrl url(arrel);
    QString cami = url.path();
    // A base path of "/base/" becomes "/base", so that the part added starts with a single slash.
    if (cami.endsWith(u'/'))
        cami.chop(1);
    url.setPath(cami + QStringLiteral("/m72/prg/php/") + tM72Idioma::IdentitatPrograma().Programa2.toLower()
                + QStringLiteral("redir.php"));
    QUrlQuery query;
    // Encoded beforehand so that an "&" or "+" in the identifier stays part of the value and does
    // not act as query syntax.
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(parIdentificador)));
    if (modeTest)
        query.addQueryItem(QStringLiteral("test"), QStringLiteral("si"));
    url.setQuery(query);

    const QString pagina = url.toString(QUrl::FullyEncoded);
    const std::optional<QByteArray> cos =
        EntornTelematic().DescarregaAdreca ? EntornTelematic().DescarregaAdreca(pagina) : DescarregaPaginaAEAT(pagina);
    if (!cos)
        return QString();
    const QString resposta = QString::fromUtf8(*cos).trimmed();
    // The tag must match the mode, so a test run rejects an ordinary reply and the reverse. Both
    // tags have eight characters, the number skipped below.
    if (!resposta.startsWith(modeTest ? QLatin1String("Q9RETST$") : QLatin1String("Q9REDIR$")))
        return QString();
    const tM72DadesDeThread* context = ThreadPrincipal();
    QString adreca = resposta.mid(8, 10000);
    adreca.replace(QLatin1String("{fichero}"), QString::fromLatin1(QUrl::toPercentEncoding(parFitxer)));
    adreca.replace(QLatin1String("{ejercicio}"), context ? context->Exercici() : QString());
    // Checked after the placeholders are filled, so the address tested is exactly the one
    // returned.
    if (!EsAdrecaAEATPermesa(adreca))
        return QString();
    // Comes after the check, so a rejected address brings no message; the reply to it does not
    // change the result.
    if (modeTest)
        PreguntaValidacio(EntornTelematic().Pregunta,
                          {TexteValidacio(cTexteModeTest), TexteValidacio(cTitolMissatge), cTexteModeTest, 2, 4, 2});
    return adreca;
}

QString DonaCarpetaAEAT()
{
    const QString carpeta = QStringLiteral("C:\\AEAT\\");
    return CarpetaExisteixOCreada(carpeta) ? carpeta : DonaCarpetaAEATAlternativa();
}

// When this folder cannot be made either, the first choice is returned although it may not exist,
// so a caller must be ready for a failure when writing there.
QString DonaCarpetaAEATAlternativa()
{
    const QString carpeta = QStringLiteral("C:\\ZLINE72\\AEAT\\");
    return CarpetaExisteixOCreada(carpeta) ? carpeta : QStringLiteral("C:\\AEAT\\");
}
