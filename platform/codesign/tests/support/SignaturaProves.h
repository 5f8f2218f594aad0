#pragma once

// Test-only signing material made at test time: an authority whose certificate is the trust
// file, signers it certifies (or a stranger it does not), and installers signed by them.

#include <QByteArray>
#include <QString>

#include <memory>

namespace signaturaproves {

class tSignant {
public:
    ~tSignant();
    tSignant(const tSignant&) = delete;
    tSignant& operator=(const tSignant&) = delete;
    // parContingut followed by its detached CMS signature block, as installers carry it.
    QByteArray Signa(const QByteArray& parContingut) const;

private:
    friend class tAutoritat;
    tSignant() = default;
    struct Dades;
    std::unique_ptr<Dades> fDades;
};

class tAutoritat {
public:
    tAutoritat();
    ~tAutoritat();
    // A signer certified by this authority (parCertificat false: by an authority of its own,
    // with the same common name, that nobody trusts).
    std::unique_ptr<tSignant> Emet(const QString& parNomComu, bool parCertificat = true) const;
    // The authority's certificate, PEM, for the trust file.
    QByteArray CertificatPem() const;
    // Writes the PEM into parFitxer; true when written.
    bool EscriuConfianca(const QString& parFitxer) const;

private:
    struct Dades;
    std::unique_ptr<Dades> fDades;
};

}  // namespace signaturaproves
