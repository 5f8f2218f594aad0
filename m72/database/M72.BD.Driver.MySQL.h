#pragma once

// The engine driver for MySQL (MariaDB) servers. Every database of the system is one
// schema on one server: no files, folders or duplicates, and drive letters are ignored.
// The server field is "[first#][second%]host[:port]": the first prefix goes in front of
// every database name, the second after "M72" in the names of the common databases only.
// Prefixes, program codes, tax years and company numbers are checked against their
// patterns before they name a database, and names are always quoted.

#include "M72.BD.Driver.h"
#include "M72.BD.MySQL.DDL.h"

class DbConnection;

// Parts of the server field (field 1 of the server string).
QString DonaPrefixNomBD(const QString& parIPServidor);
QString DonaSegonPrefixNomBD(const QString& parIPServidor);
QString DonaHostMySQL(const QString& parIPServidor);
QString DonaPortMySQL(const QString& parIPServidor);

// Database names; each raises DbEngineError ("Nombre de base de datos no válido") for a
// prefix, program code, tax year or company number that does not fit its pattern.
QString DonaNomBDComuMySQL(const QString& parIPServidor, const QString& parPrograma);
QString DonaNomBDInstaladorMySQL(const QString& parIPServidor, const QString& parPrograma,
                                 const QString& parAny);
QString DonaNomBDTextesMySQL(const QString& parIPServidor);
QString DonaNomBDCorrespondenciaMySQL(const QString& parIPServidor);
// The tax year and company number are padded to four digits; a program code of three
// characters gives "M72_" + its first two + "C" + year + "_" + number.
QString DonaNomBDEmpresaMySQL(const QString& parIPServidor, const QString& parPrograma,
                              const QString& parExercici, const QString& parNumEmpresa);

// The connection parameters of a database (none when empty) on the server of the server
// string; parArguments are the program's command line ("/SSL" or "-SSL" asks for TLS).
// The CA file of TLS is the setting TAXORA_MYSQL_SSL_CA (empty: the system's authorities).
QStringList DonaConnectionParamsMySQL(const QString& parIPServidor, const QString& parDataBaseName,
                                      const QStringList& parArguments);

class tM72BD_DriverMySQL : public tM72BD_DriverAmbDDL<tM72MySQLDDL> {
public:
    tM72BD_DriverMySQL() : tM72BD_DriverAmbDDL(te_MySql) {}

    // Replaces the connection's parameters (disconnecting it when they change); connects
    // nothing.
    void Driver_PosaConnectionParams(DbConnection& parConnection, const QString& parIP,
                                     const QString& parDataBaseName);

    QStringList Driver_DonaLlistaExercicis(const QString& parIPServidor, const QString& parPrograma2,
                                           const QString& parDiscEmpresesFireBird, DbConnection& parConnexio,
                                           const QString& parFiltreEmpresa) override;
    // The lists read the server's database names.
    QStringList Driver_DonaLlistaEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                          const QString& parDiscEmpresesFireBird, DbConnection& parConnexio,
                                          const QString& parFiltreExercici) override;
    // Up to the first ten entries, each company database asked on its own: one that
    // cannot be read answers "ER" with an empty name.
    void Driver_DonaInfoEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                 const QString& parDiscEmpresesFireBird, DbConnection& parConnexio,
                                 QStringList& parLlistaEmpreses) override;

protected:
    // The names of the unit-level routines above.
    QString NomBDComu(const QString& parIPServidor, const QString& parModul) override;
    QString NomBDInstalador(const QString& parIPServidor, const QString& parPrograma2B, const QString& parAny) override;
    QString NomBDTextesiAnnexes(const QString& parIPServidor) override;
    QString NomBDCorrespondencia(const QString& parIPServidor) override;
    std::optional<QString> NomBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                        const QString& parExercici, const QString& parNumEmpresa,
                                        const QString& parDiscEmpresesFireBird) override;
    void PosaParamsBD(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD) override;
    // On a connection of its own, in the server's character set.
    bool CreaBDBuida(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD) override;
    bool EsCredencialsRebutjades(const DbEngineError& parError) const override;
    bool EsServidorInabastable(const DbEngineError& parError) const override;
    void ActualitzaUSUARIOS(DbConnection& parConnexio, const QString& parModul) override;
    // In UTF-8 with the Spanish collation.
    bool CreaBDEmpresaBuida(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD) override;
    bool EsborraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2, const QString& parNomBD) override;
    int ConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parNomBD) override;
    // Moves the tables into a new database; a source with views or stored procedures,
    // which would be lost, is refused (4) before anything is touched.
    int RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2, const QString& parNomActual,
                          const QString& parNomNou) override;
    // A new common database is made under a name of its own and its tables moved into the
    // database of its name, as a company's are when it is renamed.
    std::optional<QString> NomBDComunaProvisional(const QString& parIPServidor, const QString& parNomBD) override;
    ResultatLloc PosaBDComunaAlSeuLloc(const QString& parIPServidor, const QString& parProvisional,
                                       const QString& parNomBD) override;
    void EsborraBDProvisional(const QString& parIPServidor, const QString& parProvisional) override;

private:
    // Moves every table of parNomActual into parNomNou, which parCreaDesti creates and connects
    // (false: it exists); the source is left empty. Answers as RenombraBDEmpresa.
    int MouTaulesBD(const QString& parIPServidor, const QString& parNomActual, const QString& parNomNou,
                    const std::function<bool(DbConnection&)>& parCreaDesti);
};
