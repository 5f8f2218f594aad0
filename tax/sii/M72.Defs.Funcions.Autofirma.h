#pragma once

// The administration's command-line signing client: its aliases for the user's certificates,
// the choice of certificate and alias, and the signing of a Facturae file. The client is a
// setting; where it is missing the alias list is empty, so no certificate is chosen. It is
// always started with an argument list, never through a shell.

#include "M72.Defs.Tipus.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct tM72AliasAutoFirma {
    QString Alias;
    // The serial of the alias's certificate, as the certificate list writes it.
    QString Serial;
};

class tM72Autofirma {
public:
    // The setting TAXORA_AUTOFIRMA, else "C:\ZLINE72\AutoFirmaCommandLine".
    static QString Programa();
    // "C:\ZLINE72\AUTOFIRMA_MOSTRARCERTIFICADOS.TXT": always ask, even with one certificate.
    static QString FitxerMostrarCertificats();

    // The aliases of the client's reply ("afirma", "result" = "ok", "response", "alias"), in
    // order; blank aliases are skipped. Empty when the client is missing or answers otherwise.
    static QList<tM72AliasAutoFirma> EnumeraLlistaAliases_AutoFirma();

    // Offers the certificates that have an alias of the same serial; parTria receives the
    // names and gives the index chosen, or -1. Fills "certificado_digital" and
    // "alias_autofirma" (empty when nothing was chosen) unless both are already given.
    using tTriaCertificat = std::function<int(const QStringList& parNoms)>;
    static void ObteNomCertificat_i_AliasAutoFirma(tM72Opcions& parOpcions, const tTriaCertificat& parTria);

    // Signs parFitxerOrigen into parFitxerDesti with the alias, or opens the client's own
    // window on parFitxerOrigen when the alias is blank. Waits for the client to end.
    static void Executa_AutoFirma(const QString& parFitxerOrigen, const QString& parFitxerDesti,
                                  const QString& parAliasAutoFirma);
};

// Runs the program with its arguments and waits, keeping the application's events flowing.
// False when it could not be started.
bool ExecutaIEspera(const QString& parPrograma, const QStringList& parArguments, QByteArray* parSortida = nullptr);
