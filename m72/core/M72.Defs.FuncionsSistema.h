#pragma once

// Operating-system facilities the framework needs that work without a display: a message
// pump for long loops, the developer switch, file reading, the user's cloud folders, the
// program that opens a file type, the computer's name and the stored-password form.

#include <QByteArray>
#include <QString>

// Counts one call; once the counter has passed parN the application processes its pending
// events and the counter restarts. From 0 the first pause comes on call parN + 2, then every
// parN + 1 calls. Main thread only.
void ProcessaMissatgesCada(int& parComptador, int parN);

// True when the setting TAXORA_DESENVOLUPAMENT is "1". Asked once; the answer is kept for the
// life of the process.
bool EsEntornDesenvolupament();

// The whole file in blocks of 8192 bytes. Without parSaltaZeros each block is kept up to its
// first zero byte; with it every non-zero byte is kept. A read error ends the reading quietly,
// leaving what was read so far.
void LlegeixFitxerBytes(const QString& parFitxer, bool parSaltaZeros, QByteArray& parContingut);

// The folder written in the file-sharing client's host file (second line, Base64); empty when
// the file cannot be read or decoded.
QString LlegeixCarpetaHostDB(const QString& parFitxer);

// The user's cloud-storage folders. Only the file-sharing client has a Linux client with a host
// file (~/.dropbox/host.db); the drive and online-drive folders are always empty here.
// True when any folder was found.
bool DonaCarpetesUsuari(QString& parCarpetaDropBox, QString& parCarpetaGoogleDrive,
                        QString& parCarpetaSkyDrive);

// The file-type associations seen as the keys of a classes registry:
//  ".ext"                        -> the MIME type of the extension ("application/pdf");
//  "<mime type>\shell\open\command" -> the command of the desktop's default application for
//                                   that type, without the desktop file's field codes.
// Any other key, an unknown type or a type without a default application: empty.
QString LlegeixValorClasseRegistre(const QString& parClau);

// The command of the application that opens files of extension parExtensio (without the dot),
// when its program exists; empty otherwise.
QString DonaAplicacioAssociada(const QString& parExtensio);

// The computer's name: the host name up to its first dot, at most 15 characters; empty when the
// system does not give it.
QString DonaNomOrdinador();

// The stored form of a secret that must be sent on to a peer (the database server's password in
// the server settings file and in the connection parameters). It is a file format, not a
// protection: every letter is mirrored within its case (A<->Z, B<->Y, ... a<->z, ...), all other
// characters stay as they are. The same step stores and reads a value. Users' log-in passwords
// never use it: they are kept as salted hashes.
QString DesxifraClauServidor(const QString& parTexte);

// The same step, under the name used where a stored secret is read.
QString DesxifraClau(const QString& parTexte);
