#pragma once

// The rules of program and module updates without a window: the scrambling of the update
// service's queries and of the updater's parameter list, the updater's parameters, the replies of
// the service, the update-check settings of the installation database and their schedule, the
// installation's update settings and the start of the updater as a second process.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbConnection;
struct tConfiancaInstaladors;

enum tW15TipusOperacio { topCap, topDownloadModul, topDownloadPrograma };

// The update settings of the installation ("FABRICANTE.INI", section [Actualizaciones]).
struct tM72ConfiguracioServeiActualitzacions {
    QString Servidor;         // "Servidor": host (and port) of the maker's update service; none: no service
    QString Editor;           // "Editor": the common name that signs the installers
    QString FitxerConfianca;  // "Confianza": PEM certificates of the signer's chain (relative: to the installation folder)
    // The installation distribution service on the database host.
    QString ServidorDistribuidor;  // "ServidorDifusor": its host when not the database server's
    int PortDistribuidor = 24166;  // "PuertoDifusor"
    QString UsuariDistribuidor = QStringLiteral("VELTRONA_DIFUSOR_INSTALACION");  // "UsuarioDifusor"
    QString ClauDistribuidor = QStringLiteral("p,wroHM71k4qxgrñb8856v(47qwz)*%?");  // "ClaveDifusor"

    static tM72ConfiguracioServeiActualitzacions Llegeix();
    tConfiancaInstaladors Confianca() const;
};

// ---- Scrambling
// The query of the update service: "&rnd=" and a random letter A..X appended, then two upper-case
// hexadecimal digits per character.
QString CodificaConsulta(const QString& parConsulta);
// The parameter list of the updater: a random key, then two digits per byte of its UTF-8 form.
// Every caller uses the fixed form (a list written before midnight still reads after it); the
// day form is kept for lists of the day of the month.
QString CodificaParametres(const QString& parTexte, bool parFix = true);
// Empty when a character is not a hexadecimal digit; a last unpaired digit is ignored.
QString DescodificaParametres(const QString& parTexte, bool parFix = true);

// ---- The updater's parameters
struct tM72ParametresActualitzador {
    tW15TipusOperacio Operacio = topCap;
    QString DescProg, NomProgEXE, NomInst, DataProg, LProg2;
    int Idioma = 0;  // 0 Spanish, 1 Catalan
    bool EsHistoric = false;
    bool Show = false;
    bool Silencios = false;
    bool Valids() const;
};
tM72ParametresActualitzador ObteParametres(const QString& parTexteCodificat);
// The list of a whole-program update (parMode 0 shown, 1 silent, 2 background), unscrambled.
QString LlistaParametresPrograma(int parMode, const QString& parPrograma, const QString& parDescripcio,
                                 const QString& parNomInstalador, const QString& parModul, int parIdioma,
                                 const QString& parDataCompilacio);
// The list of one add-on module or another year's edition, unscrambled.
QString LlistaParametresModul(const QString& parPrograma, const QString& parDescripcio, const QString& parNomInstalador,
                              int parIdioma);
// The program's own executable started with "/actualiza:" and the scrambled list; the caller does
// not wait. Tests replace the starter (the program's executable, its arguments, its folder).
using tM72IniciaProces = std::function<bool(const QString&, const QStringList&, const QString&)>;
tM72IniciaProces& IniciaProcesActualitzador();
void ExecutaActualitzador(int parMode, const QString& parPrograma, const QString& parDescripcio,
                          const QString& parNomInstalador, const QString& parModul);
void ExecutaActualitzadorPrograma(const QString& parPrograma, const QString& parDescripcio, const QString& parNomInstalador);
// The text after "/actualiza:" of the first argument that has it; none when there is none.
std::optional<QString> DonaParametreActualitza(const QStringList& parArguments);

// ---- Replies of the service
QDate DataEmpaquetada(quint32 parValor);
enum tM72ResultatConsulta { trcError, trcNoOperatiu, trcOferta, trcTanca };
struct tM72RespostaPrograma {
    tM72ResultatConsulta Resultat = trcError;
    QDate NovaData;
    bool Correccions = false, Millores = false;
    QString NomInstReal, NomTexte;
};
tM72RespostaPrograma LlegeixRespostaPrograma(const QString& parResposta);
struct tM72RespostaModul {
    tM72ResultatConsulta Resultat = trcError;
    QString NomInstReal;
};
tM72RespostaModul LlegeixRespostaModul(const QString& parResposta);
// The reply body as the service's text: its first 30000 bytes, up to the first zero byte.
QString TexteResposta(const QByteArray& parCos);
// The date of an information text's name of 11 characters ("TXTyyyymmdd"); null otherwise.
QDate DataTexteInformacio(const QString& parNomTexte);

// ---- Settings of the start-up check (table CONFIG of the installation database)
struct tM72ConfiguracioActualitzacions {
    bool Activa = true;
    int Interval = 7;
    QDate UltimaComprovacio;
    QDate UltimText;
};
// Defaults, then each column set in the first row; without a connection the installation
// database is opened and closed here (nothing read when it does not open).
void LlegeixConfiguracioActualitzacions(tM72ConfiguracioActualitzacions& parConfig, DbConnection* parConnexio = nullptr);
void GravaConfiguracioActualitzacions(const tM72ConfiguracioActualitzacions& parConfig, DbConnection* parConnexio = nullptr);
// Whether the start-up check asks for an update today.
bool ComprovacioPendent(const tM72ConfiguracioActualitzacions& parConfig, const QDate& parAvui, int parAnyHistoric);
// Whether this edition (parAnyHistoric 0: the current one) may look for updates in year parAny.
bool EsExerciciActualitzable(int parAnyHistoric, int parAny);
bool EsExerciciActualitzable();

// ---- Titles and texts of the updater window
// The executable's name without extension; a historic edition drops its year, and the form with
// year appends " Declaraciones yyyy" ("Declaracions").
QString DonaTitolPrograma(const QString& parNomProgEXE, bool parEsHistoric, bool parAmbAny, int parIdioma);
// "Tiempo restante : " text of a number of seconds still to go.
QString TexteTempsRestant(qint64 parSegons, int parIdioma);
// The line appended to the update history for a reply.
QByteArray LiniaHistorial(const QDate& parAvui, const QString& parResposta);
// The build date "dd/mm/yy" as "yymmdd".
QString DataProgramaCurta(const QString& parDataCompilacio);
