#pragma once

// The small vocabulary of texts, numbers, money, dates and Spanish codes that the whole
// program uses. Positions and counts are in characters; an empty and a missing text are
// the same. Tolerant conversions never raise; strict ones raise EConvertError.

#include "M72.Defs.Errors.h"
#include "Money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVariant>

class QIODevice;

// Texts. A blank is any character of code 32 or lower.
QString TreuEspais(const QString& parText);
QString CaractersEsquerra(const QString& parText, int parN);
QString CaractersDreta(const QString& parText, int parN);
// Shorter texts get the fill in front (length - text length) times, so a fill of several
// characters can overshoot; longer texts keep their first parLongitud characters. An empty
// fill is a blank.
QString OmpleEsquerra(const QString& parText, int parLongitud, const QString& parFarcit = QStringLiteral(" "));
QString OmpleDreta(const QString& parText, int parLongitud, const QString& parFarcit = QStringLiteral(" "));
// The same with a one-character fill, appended to parDesti (in front when parDavant) without
// making a text of its own: for keys built from many parts. parText is any Qt string view.
template <typename tText>
void AfegeixOmplert(QString& parDesti, tText parText, int parLongitud, QChar parFarcit, bool parDavant)
{
    if (parText.size() >= parLongitud) {
        parDesti += parText.left(qMax(parLongitud, 0));
        return;
    }
    if (!parDavant)
        parDesti += parText;
    parDesti.resize(parDesti.size() + parLongitud - parText.size(), parFarcit);
    if (parDavant)
        parDesti += parText;
}
QString RepeteixTexte(const QString& parText, int parN);
// Text brought in by a replacement is never matched again. Ignoring case folds A-Z only.
QString SubstitueixTexte(const QString& parText, const QString& parVell, const QString& parNou,
                         bool parIgnoraMajuscules);
int ComptaCaracter(const QString& parText, QChar parCaracter);
// The n-th field (from 1) of a text split by the separator; n <= 1 is the first field.
QString DonaCampSeparat(const QString& parText, int parN, const QString& parSeparador);
// Finds the first line "KEY:value" (key without regard to A-Z case); the value keeps the
// blanks after the ":".
bool BuscaValorLiniaClau(const QString& parText, const QString& parClau, QString& parValor);
// Capitals without accents ("niño" gives "NIÑO").
QString TreuAccents(const QString& parText);
QString PassaAMinuscules(const QString& parText);
bool ComencaAmbDigit(const QString& parText);
bool NomesDigits(const QString& parText);
// Yes and no are stored as "S" and "N"; only "S" (or "s") means yes.
bool EsValorS(const QString& parText);
QString BooleaAValorS(bool parValor);
QString ConverteixCodiBD(const QString& parCodi);
// The whole content from its start, decoded as Windows-1252 (the users' code page).
QString TexteDeStream(QIODevice* parStream);
QString TexteDeStream(const QByteArray& parBytes);
QString NetejaNomFullaCalcul(const QString& parNom);

// Numbers and money.
int TexteAEnter(const QString& parText);
// The same of a part of a text, read where it stands.
int TexteAEnter(QStringView parText);
double TexteAReal(const QString& parText);
Money TexteAMoneda(const QString& parText);
// Every digit of the amount, no thousands separators, no trailing zeros.
QString MonedaATexte(const Money& parImport);
// Reads "." as the decimal separator whatever the settings.
Money TexteAMonedaPunt(const QString& parText);
QString MonedaATextePunt(const Money& parImport);
// Halves away from zero to 0..3 decimals; 4 leaves the amount; anything else is 3.
Money ArrodoneixMoneda(int parDecimals, const Money& parImport);
Money ArrodoneixCentims(const Money& parImport);
QString SeparadorDecimal();
QString SeparadorMilers();
// The value rounded to parDecimals and cut to fit parDigitsEnters integer characters
// (sign included); a value too large becomes nines.
QString FormataNumeroLimitat(int parDigitsEnters, int parDecimals, double parValor);
QString FormataNumeroLimitat(int parDigitsEnters, int parDecimals, const Money& parValor);
QVariant TriaVariant(bool parCondicio, const QVariant& parSiCert, const QVariant& parSiFals);

// Two-digit years above the pivot belong to the 1900s, the rest to the 2000s.
int ConfiguracioPivotSegle();
void PosaConfiguracioPivotSegle(int parPivot);

// Dates and times. A null QDate or QTime is "no date" / "no time"; formatting routines
// that write a day treat a null date as 30/12/1899, the old day zero.
QString DataATexteAAAAMMDD(const QDate& parData);
QDate TexteAAAAMMDDAData(const QString& parText);
QString DataATexteISO(const QDate& parData);
QString HoraATexteHHMMSS(const QTime& parHora);
QTime TexteHHMMSSAHora(const QString& parText);
int DiaDeData(const QDate& parData);
int MesDeData(const QDate& parData);
int AnyDeData(const QDate& parData);
int DiesDelMes(int parMes, int parAny);
// A typed "d/m/yy"-like date under the current settings.
QDate TexteAData(const QString& parText);
// As TexteAData; the current date and time when the text is not a date.
QDateTime TexteADataSegur(const QString& parText);
// The date of TexteADataSegur, without its time: today when the text is not a date.
QDate TexteADataSegurSenseHora(const QString& parText);
QTime TexteAHora(const QString& parText);
// "dd/MM/yy" with the current date separator; empty for no date.
QString DataATexteDDMMAA(const QDate& parData);
// "hh:mm" and "hh:mm:ss"; empty for no time and for midnight.
QString HoraATexteHHMM(const QTime& parHora);
QString HoraATexte(const QTime& parHora);
// Typed texts to the masks "dd/mm/yy" and "dd/mm/yyyy", in place.
void NormalitzaDataDDMMAA(QString& parText);
void NormalitzaDataDDMMAAAA(QString& parText);
// Missing day, month or year of a typed date taken from the reference (today when empty).
QString CompletaDataParcial(const QString& parText, const QString& parReferencia = QString(),
                            bool parAnyQuatreDigits = false);
// "hh:mm" from a typed "7", "1234", "7:5"...; the default time when it is not a time.
QString CompletaHora(const QString& parText, const QTime& parHoraPerDefecte);

// Codes. Company numbers and tax years are four characters, zeros on the left; a blank
// text stays empty and a longer one raises EConvertError.
QString FormataNumEmpresa(const QString& parText);
QString EnterANumEmpresa(int parNumero);
QString FormataExercici(const QString& parText);
QString EnterAExercici(int parExercici);
QString DonaCodiPeriode(int parIndex);
QString NomProvincia(int parCodi);
// One check digit of a Spanish bank account code (CCC).
QString DigitControlCCC(const QString& parDigits);
bool ValidaCCC(const QString& parCompte);
