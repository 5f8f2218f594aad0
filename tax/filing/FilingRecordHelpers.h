#pragma once

// The pieces every electronic-filing record of the tax agency is built from: fixed-width
// amounts with the agency's sign convention, fixed-width decimals, letters and names brought
// to the characters the agency accepts, the kind of a tax id, postal code and town, street and
// number, the filing folders, the test switch, opening a file or address, and the agency's
// submission page obtained from the maker's redirect service. No state, no database.

#include "Money.h"
#include "TX.Valida.Comu.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The amount as a field of parAmplada digits, no separator: with parAmbDecimals the magnitude
// rounded to cents (half away from zero) with two implied decimals, without it the magnitude's
// integer part (dropped, not rounded). Zero-filled on the left; a negative value (below zero
// before rounding) is "N" and parAmplada - 1 digits. A magnitude wider than the field keeps its
// first digits (the record builder refuses such a value).
QString FormataImportTelematic(qint16 parAmplada, bool parAmbDecimals, const Money& parValor);
// The same digits, but the first position always carries the sign: " " or "N".
QString FormataImportTelematicAmbSigne(qint16 parAmplada, bool parAmbDecimals, const Money& parValor);
// The value with that many integer and decimal digits, zero-filled, no separator, no sign:
// the last parDigitsEnters + parDigitsDecimals characters (a sign is lost; the record builder
// refuses negative values). The double is rounded by its decimal formatting, the money exactly
// (half away from zero, at most four decimals).
QString FormataDecimalTelematic(qint16 parDigitsEnters, qint16 parDigitsDecimals, double parValor);
QString FormataDecimalTelematic(qint16 parDigitsEnters, qint16 parDigitsDecimals, const Money& parValor);
// FormataImportTelematic (or its signed form) and FormataDecimalTelematic of money appended to
// parDesti, for a record built in one text without a string per field.
void AfegeixImportTelematic(QString& parDesti, qint16 parAmplada, bool parAmbDecimals, const Money& parValor,
                            bool parSempreSigne);
void AfegeixDecimalTelematic(QString& parDesti, qint16 parDigitsEnters, qint16 parDigitsDecimals, const Money& parValor);
// How many digits the magnitude of FormataImportTelematic fills before its left zeros (0 for
// zero): what a field must hold of the amount, told without formatting it.
int DigitsImportTelematic(bool parAmbDecimals, const Money& parValor);

// Accented vowels, ý, ÿ, ç and ñ replaced by plain letters (ç and ñ by Ç and Ñ), then upper-cased.
QString NormalitzaLletresTelematic(const QString& parText);
// Runs of blanks made one, a-z and the accented letters upper-cased and plain, and only the
// characters of the field kind kept: 0 alphabetic (blank, "-", A-Z, Ç, Ñ), 1 alphanumeric
// (also "&,.:;_" and digits). Not trimmed. Any other kind gives an empty text.
QString NetejaTexteTelematic(const QString& parText, quint8 parTipus);
// A natural person's NIF or a foreigner's NIE: the trimmed id starts with a digit, X, Y or Z.
bool EsNIFPersonaFisica(const QString& parIdentificador);
// A name as the agency's records carry it. A natural person's is "primer apellido segundo
// apellido nombre": the comma between surnames and first name (and "_") become a blank, runs
// of blanks one, letters only. Any other name is cleaned as alphanumeric (its commas kept).
// Trimmed, letters normalised.
QString NomTelematic(const QString& parNom, bool parPersonaFisica);
// A text starting with a five-digit postal code ("08001 BARCELONA") split into the postal code
// (always five positions, blanks when there is none) and the town (letters normalised).
void SeparaCodiPostalPoblacio(const QString& parText, QString& parPoblacio, QString& parCodiPostal);
// An address split into the street (the normalised text before the first digit, with its
// trailing blank) and the number (the digits from there up to the next blank; "0" when none).
void SeparaCarrerNumero(const QString& parText, QString& parCarrer, QString& parNumero);

// A telephone for a filing field: only the digits of the trimmed text, padded on the left with
// blanks to nine positions (its first nine when longer).
QString FormataTelefonTelematic(const QString& parText);

// What the filing helpers need of the desktop and the network. The program installs its
// window half at start-up; tests install stand-ins. Left empty: no message is shown and every
// box is answered with its default (OK), documents are opened with xdg-open, and addresses are
// fetched with libcurl.
struct tTXEntornTelematic {
    tTXPreguntaValidacio Pregunta;
    std::function<void(const QString& parDocument)> ObreDocument;
    // The body of an HTTPS GET; nothing when it failed (network, TLS, HTTP status) or was
    // cancelled. The program's runs DescarregaPaginaAEAT under the operation-in-progress window.
    std::function<std::optional<QByteArray>(const QString& parAdreca)> DescarregaAdreca;
};
tTXEntornTelematic& EntornTelematic();

// The body of an HTTPS GET (redirects to HTTPS only, certificates verified, 30 seconds at most,
// the proxy of the environment's https_proxy, all_proxy and no_proxy); nothing when it failed or
// parContinua answered false. parContinua, when given, is called at least every 50 ms while
// the transfer runs (to let a window through and read its cancel button).
std::optional<QByteArray> DescarregaPaginaAEAT(const QString& parAdreca,
                                               const std::function<bool()>& parContinua = {});

// Opens a file or a web address with the desktop's application, started with an argument list
// (never through a shell). The result is not examined.
void ObreDocumentAmbShell(const QString& parDocument);
// True when a command-line argument is "/test" or "-test" (any case): the agency's test services.
bool EsModeTest();
// The agency's page that submits (identifier "d111_2017") or prints ("i111_2017") a filing file,
// as the maker's redirect service answers it, with the file name (URL-encoded) and the tax year
// filled in. Empty when the service is not configured or not HTTPS, cannot be reached, answers
// without its prefix, or answers an address that is not HTTPS on an agency host of the
// allow-list. Settings (environment): TAXORA_REDIRECCIO_AEAT, the service's https:// root;
// TAXORA_HOSTS_AEAT, the agency hosts allowed, separated by commas.
QString ObrePaginaPresentacioAEAT(const QString& parIdentificador, const QString& parFitxer);
// The agency hosts an address opened for a filing may point to.
QStringList HostsPermesosAEAT();
// "C:\AEAT\" when it exists or can be created, else DonaCarpetaAEATAlternativa.
QString DonaCarpetaAEAT();
// "C:\ZLINE72\AEAT\" when it exists or can be created, else "C:\AEAT\" all the same.
QString DonaCarpetaAEATAlternativa();
