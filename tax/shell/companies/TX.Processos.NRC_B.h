#pragma once

// Payment reference numbers (NRC) exchanged with a bank as fixed-width files: the request
// lists every presented return that asks for one (models 111, 115, 123, 130, 131, 202, 303 and
// 200 of the companies whose account is at that bank), the bank's answer stores each NRC, or
// its error, in its return. Records are 256 characters and CR LF, in Windows-1252.

#include "Money.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <memory>

class tM72ConnexioTemporal;
class tM72DadesDeThread;
class tM72TaulaMemoria;

// The models that take an NRC, in the order the request lists them.
const QStringList& ModelsNRC();

// A record: cut or right-padded to 256 characters.
QString RegistreNRC(const QString& parText);
// The 20-digit account of a 24-character Spanish IBAN; any other text unchanged.
QString CompteNRC(const QString& parIBAN);
// The first four characters of a 24-character IBAN beginning with "ES", else four blanks.
QString PrefixIBANNRC(const QString& parIBAN);
// The bank's code of an account: its first four characters when shorter than 24, else the four
// from the fifth.
QString BancDeCompteNRC(const QString& parIBAN);
// The request's file name: the bank as typed, day and month of the date, ".TXT".
QString NomArxiuNRC(const QString& parBanc, const QDate& parData);
// The ordering suffix a bank keeps when none was stored.
inline const QString cSufixNRCPerDefecte = QStringLiteral("001");

// The ordering suffix remembered for a bank (company settings "TXNRC" + bank): "001" unless a
// readable document holds a non-blank one, left-padded to 3. No context: the main thread's.
QString LlegeixOrdenantNRC(const QString& parBanc, tM72DadesDeThread* parContext = nullptr);
void GravaOrdenantNRC(const QString& parBanc, const QString& parSufix, tM72DadesDeThread* parContext = nullptr);

// The records of a file's bytes, 258 bytes each; a last incomplete one is kept as it is.
QStringList RegistresFitxerNRC(const QByteArray& parContingut);
// A record as the list shows it: trimmed, in one row of parAmplada characters, and a longer one
// with a second row "..." and its characters after the first parAmplada.
QStringList LiniesLlistaNRC(const QString& parRegistre, int parAmplada);
// Widths of the list table's line: request and reception.
constexpr int cAmpladaLlistaSolicitudNRC = 140;
constexpr int cAmpladaLlistaRecepcioNRC = 185;
// The list's table "TXVIR" (one text field L_LINEA of parAmplada) in a new holder of its own,
// filled with the records' lines.
tM72TaulaMemoria& CreaTaulaLlistaNRC(std::unique_ptr<tM72ConnexioTemporal>& parConnexio, const QStringList& parRegistres,
                                     int parAmplada);

QString CapcaleraSolicitudNRC(const QString& parNIFPresentador, const QString& parSufix, const QString& parIBANPresentador,
                              const QString& parArxiu, const QString& parBanc, const QDate& parData);
QString DetallSolicitudNRC(int parNumero, const QString& parModel, int parExercici, const QString& parPeriode,
                           const QString& parNIF, const QString& parNom, const QString& parLletres, const Money& parImport,
                           const QString& parIBAN);
QString PeuSolicitudNRC(int parDetalls, qint64 parTotalCentims);

// The request of one bank, period and declaration number.
class tTXSolicitudNRC {
public:
    tM72DadesDeThread* Context = nullptr;
    int NumDeclaracio = 0;
    QString Periode;  // "AN", "1T", "01", "1P"...
    QString Banc;     // left-padded to 4
    QString Sufix;    // left-padded to 3
    QString Arxiu;
    QDate Data;

    // Every record in order (header, details, trailer); none when no return qualifies.
    QStringList Registres();
    int Detalls = 0;
    // The file's bytes: each record and CR LF.
    static QByteArray Bytes(const QStringList& parRegistres);
};

// 0 valid, 2 not an answer, 3 another presenter, 4 another bank, 5 another ordering suffix.
int ValidaCapcaleraRecepcio(const QByteArray& parCapcalera, const QString& parNIFPresentador, const QString& parBanc,
                            const QString& parSufix);

class tTXRecepcioNRC {
public:
    tM72DadesDeThread* Context = nullptr;
    int NumDeclaracio = 0;
    QString Periode;
    QString Banc;
    QString Sufix;

    // Reads the answer file's bytes and stores every NRC of the chosen period and bank, in one
    // transaction: the header's code (ValidaCapcaleraRecepcio; nothing stored unless 0), or -1
    // when a database error rolled everything back (MissatgeError).
    int Executa(const QByteArray& parContingut);
    // The header's code alone (ValidaCapcaleraRecepcio with the company's presenter).
    int ValidaCapcalera(const QByteArray& parContingut) const;
    int Registres = 0;       // records after the header
    int Actualitzades = 0;   // returns that took their NRC
    QString MissatgeError;
};
