#pragma once

// The installer kept next to the installation database and the start-up check that keeps every
// workstation at least as new as the newest build that has run against the server: table INSTAL
// on MySQL, the installation distribution service (FTP on the database host, with its commands
// GETINSTALDATE and SETINSTALDATE) on Firebird. Installers carry a 396-byte trailer record within
// their last 20480 bytes with the build date they install.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DbConnection;
class QIODevice;

// The trailer's 40-byte marker: a GUID text and four bytes, as the installers' build writes it.
QByteArray MarcaRegistreInstalador();
constexpr int cMidaRegistreInstalador = 396;
// The record (396 bytes from its length byte) found within the last 20480 bytes; none without it.
std::optional<QByteArray> CercaRegistreInstalador(const QByteArray& parFitxer);
// The build date (the day) of a valid record.
QDate DataRegistreInstalador(const QByteArray& parRegistre);
// The record of the file at parRuta; none when it cannot be read or carries none.
std::optional<QByteArray> ObreInstaladorAmbRegistre(const QString& parRuta);
// The installer file of this workstation: "C:\ZLINE72\INSTAL\" + the program's installer name.
QString RutaInstaladorEstacio();

// Whether the host lies in one of this machine's IPv4 networks; parLocal: it is this machine.
bool EsMateixaXarxaLocal(const QString& parHost, bool& parLocal);

// The installation distribution service, for one run of the check.
class tM72DistribuidorInstalacions {
public:
    tM72DistribuidorInstalacions(QString parHost, int parPort, QString parUsuari, QString parClau);
    ~tM72DistribuidorInstalacions();
    // Logs in; false when the service cannot be reached or refuses the user.
    bool Connecta();
    // Sends a command of the service and answers the first line of its reply text; raises
    // EM72Error when the reply's code is not parCodi or the connection fails.
    QString Comanda(const QString& parComanda, int parCodi);
    // Stores or retrieves a file under its remote name; raise EM72Error when that fails.
    void Envia(const QString& parNomRemot, const QByteArray& parDades);
    void Rep(const QString& parNomRemot, QIODevice& parDesti);

    struct Dades;

private:
    std::unique_ptr<Dades> fDades;
};

// What the check asks of the windows; unset, the question is answered Cancel and the rest skipped.
struct tM72ServeisComprovaInstalador {
    // OK and Cancel, OK by default; true for OK.
    std::function<bool(const QString& parText, const QString& parCaption)> Pregunta;
    std::function<void(const QString& parText, const QString& parCaption)> Avis;
    std::function<void()> AmagaSplash;
    // Runs parFeina under the operation-in-progress window with text parTexte.
    std::function<void(int parTexte, const std::function<void()>& parFeina)> ExecutaAmbOperacio;
};
tM72ServeisComprovaInstalador& ServeisComprovaInstalador();

// The start-up check: true when the start may go on; parActualitzacio tells that an update was
// started.
bool ComprovaInstaladorServidor(bool& parActualitzacio);
// Starts the installer "C:\ZLINE72\INSTAL\" + name when its signature verifies ("/RUN" with the
// run flag); the program does not wait. False when it was not started.
bool ExecutaInstalador(const QString& parNomInstalador, bool parRun);
