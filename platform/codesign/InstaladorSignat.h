#pragma once

// An installer file that may be started only when it is signed by the installation's publisher.
// The signature travels at the file's end: a detached CMS (PKCS#7) signature, DER encoded, over
// every byte before it, then its length (4 bytes, little-endian) and the mark "TX7FIRMA". The
// signer's certificate must chain to a certificate of the installation's trust file and its
// common name must be the publisher the installation names.
//
// The file is opened once: its bytes are checked as read through that descriptor, and the same
// descriptor is what is started, so a file swapped at the path between check and start is never
// the one run.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

inline constexpr char cMarcaSignaturaInstalador[] = "TX7FIRMA";

struct tConfiancaInstaladors {
    QString FitxerConfianca;  // PEM certificates the signer's chain must end in
    QString Editor;           // the signer's common name
};

class tInstaladorObert {
public:
    // None when the file cannot be opened or read (parError says why).
    static std::unique_ptr<tInstaladorObert> Obre(const QString& parRuta, QString* parError = nullptr);
    ~tInstaladorObert();
    tInstaladorObert(const tInstaladorObert&) = delete;
    tInstaladorObert& operator=(const tInstaladorObert&) = delete;

    const QString& Ruta() const { return fRuta; }
    const QByteArray& Contingut() const { return fContingut; }
    // The bytes the signature covers (the file without its signature block); empty when the file
    // carries none.
    QByteArray ContingutSignat() const;
    // True when the signature is valid, chains to the trust file and names the publisher. An empty
    // publisher or trust file verifies nothing.
    bool Verifica(const tConfiancaInstaladors& parConfianca, QString* parError = nullptr);
    bool Verificat() const { return fVerificat; }
    // Starts the verified file (never one that did not verify) with the arguments, in the working
    // folder, without waiting for it. As the desktop's "open" answers: above 32 when started, else
    // 2 (not found), 5 (access denied), 8 (no memory) or 31 (anything else).
    int Executa(const QStringList& parArguments, const QString& parCarpetaTreball) const;

private:
    tInstaladorObert(int parDescriptor, QString parRuta, QByteArray parContingut);
    int fDescriptor;
    QString fRuta;
    QByteArray fContingut;
    bool fVerificat = false;
};

// Opens, verifies and, when verified, starts the file: the one routine every start of an installer
// goes through. Returns the start's result as Executa, or 0 when the file did not verify or open.
int ExecutaInstaladorVerificat(const QString& parRuta, const tConfiancaInstaladors& parConfianca,
                               const QStringList& parArguments, const QString& parCarpetaTreball,
                               QString* parError = nullptr);
