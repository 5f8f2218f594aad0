#pragma once

// Split of the unit SII.Processos.Envio: one call to the administration's service with the user's
// certificate as TLS client certificate, the log files of every call, and the send process
// that runs the ticked books' message kinds in order. The sending dialog is not there yet:
// tSIIContextEnvio holds what it would (company row, certificate, month, options).

#include "SII.Processos.Envio.h"
#include "SiiSettings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DbConnection;

// The certificate's password while one send process runs: kept in memory only, wiped when
// the process ends or the holder goes.
class tContrasenyaEnMemoria {
public:
    tContrasenyaEnMemoria() = default;
    tContrasenyaEnMemoria(const tContrasenyaEnMemoria&) = delete;
    tContrasenyaEnMemoria& operator=(const tContrasenyaEnMemoria&) = delete;
    ~tContrasenyaEnMemoria() { Esborra(); }
    const QByteArray& Bytes() const { return fBytes; }
    void Posa(const QByteArray& parBytes) { Esborra(); fBytes = parBytes; }
    void Esborra();

private:
    QByteArray fBytes;
};

struct tSIIContextEnvio {
    tSIIEmpresa Empresa;         // the company row of TXEMP
    QString SerialCertificat;    // the chosen certificate; empty: none
    QString CarpetaCertificats;  // the certificate store (tM72Certificats::CarpetaMagatzem)
    int MesContrast = 1;         // month of a consultation
    bool ModeTest = false;       // the program's "/test" mode: the administrations' test services
    QStringList Arguments;       // the command line (the SII version switches)
    int Exercici = 0;            // the working exercise
    SiiSettings Settings;
    DbConnection* Connexio = nullptr;
    tSIIInteraccio* Interaccio = nullptr;
    // The clock of the log names and of the dates the sender checks.
    std::function<QDateTime()> Rellotge = [] { return QDateTime::currentDateTime(); };

    // Base path of the log files of the last call (NomStream).
    QString NomStream;
    // Set when anything was sent, or when the user stopped at the administration's question.
    bool fEnviat = false;
    // Asked at the first call of a send process, forgotten at its end.
    std::shared_ptr<tContrasenyaEnMemoria> Contrasenya = std::make_shared<tContrasenyaEnMemoria>();
};

// The port of a kind's service: "SuministroFactEmitidas", or with "Pruebas" for the test service.
QString DonaPortSII(tSIITipusMissatge parTipus, bool parProves);

// A free base name for the logs of a call started at parAra: "SII_2018-03-05_101500", then
// with 1, 2 ... while any file of the folder begins with it.
QString DonaNomBaseLogSII(const QString& parCarpeta, const QDateTime& parAra);

// One call: writes the request log, asks what the administration's rules ask, posts the
// request, keeps the answer's logs and writes the answer back. True when a request with
// records (or a consultation) was posted, whether or not the call then went through; false
// when there was nothing to send or it was not posted (no certificate, a question declined,
// no address configured, no password).
bool EnviaMissatgeSII(tSIIContextEnvio& parContext, tSIITipusMissatge parTipus, tSIIModeEnvio parMode);
// A kind: first supplies then modifications where the kind splits them. True when any call
// carried records.
bool EnviaTipusMissatge(tSIIContextEnvio& parContext, tSIITipusMissatge parTipus);

// The send process over the ticked books (letters "A" to "I"): cancellations first, then
// supplies; consulting, books A and B only. Asks first when the company reports to a
// provincial treasury.
void EnviaLlibresSeleccionats(tSIIContextEnvio& parContext, const QString& parLlibres, bool parConsulta);

// What the accept button does: checks the titular (62014, 62015: false, nothing sent), runs
// the send process, stores the certificate for the company (also when a database error ends
// the process, which then rises) and says when nothing was sent. The password is forgotten.
bool AcceptaEnvioSII(tSIIContextEnvio& parContext, const QString& parLlibres, bool parConsulta);

// The books ticked when opened from a records page ("A" to "I", or "1" for the
// maintenance page), or for a consultation.
QString DonaLlibresMarcatsSII(const QString& parPagina, bool parConsulta);
// The certificate stored for the company if it is still listed, else the first listed.
QString DonaCertificatPredeterminatSII(DbConnection& parConnexio, int parEmpresa, const QStringList& parSerials);
