#pragma once

// The user's personal certificates: a per-user folder of PKCS#12 files (".p12", ".pfx"),
// listed without their passwords. A file whose certificate is sealed by its password is
// listed from the public certificate beside it (same name, ".crt", ".cer" or ".pem").

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct tM72Certificat {
    // The serial's bytes least significant first, two upper-case hex digits each.
    QString Serial;
    // The subject's common name (else its organisation); empty when it has none.
    QString Nom;
    QDateTime Caducitat;  // local time
    QString Fitxer;       // the PKCS#12 file
};

class tM72Certificats {
public:
    // The setting TAXORA_CERTIFICADOS, else "certificados" in the user's data folder.
    static QString CarpetaMagatzem();

    // Valid certificates (not expired at parAra), in file-name order.
    static QList<tM72Certificat> LlistaCertificats(const QDateTime& parAra = QDateTime::currentDateTime(),
                                                   const QString& parCarpeta = CarpetaMagatzem());
    // The same as entries "serial", character 1, "name".
    static QStringList EnumeraCertificats(const QDateTime& parAra = QDateTime::currentDateTime(),
                                          const QString& parCarpeta = CarpetaMagatzem());
    // The certificate of that serial in the folder, valid or not; nothing when absent.
    static std::optional<tM72Certificat> BuscaPerSerial(const QString& parSerial,
                                                        const QString& parCarpeta = CarpetaMagatzem());

    // The serial of an X.509 certificate given as DER or PEM bytes; empty when unreadable.
    static QString SerialDeCertificat(const QByteArray& parCertificat);
    // True when the PKCS#12 bytes open with the password (key and certificate included).
    static bool ContrasenyaCorrecta(const QByteArray& parPKCS12, const QString& parContrasenya);
};
