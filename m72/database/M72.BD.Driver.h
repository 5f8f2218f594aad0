#pragma once

// The one seam between the engine-independent database layer and a database engine:
// where each database lives and how it is named, the creation of the common databases,
// the company databases' life cycle, the lists found on the server and the DDL texts.

#include "M72.BD.Estruc.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class DbConnection;
class DbEngineError;
struct DbLastError;
struct tTaulaBDComuna;

enum tM72Engine { te_FireBird, te_MySql };

enum tM72DriverResultatTestConnexio { te_rtc_No, te_rtc_Si, te_rtc_UsuariPswIncorrecte };

// States of a company database in the company lists: it opens; it cannot be read (damaged, or
// not a database); its creation did not finish (no INI table, or no row in it).
inline const QString cEstatEmpresaOK = QStringLiteral("OK");
inline const QString cEstatEmpresaError = QStringLiteral("ER");
inline const QString cEstatEmpresaNoAcabada = QStringLiteral("IN");

// A file found in the common database's place that was no database, and the name it was kept
// under before a new common database took its place (paths of this machine).
struct tM72BDComunaApartada {
    QString Fitxer;
    QString Apartat;
};

// Parts of a table's DDL: the table itself; everything that hangs on it (foreign keys,
// indexes, generators, triggers, procedures, views).
enum tM72DriverElementDef { te_edEstructura = 0x1, te_edProcessos = 0x2 };
Q_DECLARE_FLAGS(tM72DriverElementDefs, tM72DriverElementDef)
Q_DECLARE_OPERATORS_FOR_FLAGS(tM72DriverElementDefs)

// Parts of a column definition: the type with its NOT NULL clause, the DEFAULT clause,
// the collation.
enum tM72Driver1TipusDefCamp {
    te_tdc_TipusExcepteDefault = 0x1,
    te_tdc_Default = 0x2,
    te_tdc_Collate = 0x4
};
Q_DECLARE_FLAGS(tM72DriverTipusDefCamp, tM72Driver1TipusDefCamp)
Q_DECLARE_OPERATORS_FOR_FLAGS(tM72DriverTipusDefCamp)

// The server string: server field, user name and stored (scrambled) password joined by
// the character of code 1; missing fields read as empty.
struct ServerStringFields {
    QString server;
    QString user;
    QString storedPassword;
};
ServerStringFields ReadServerString(const QString& parIPServidor);

// Raises DbEngineError ("Nombre de base de datos no válido: " + the text).
[[noreturn]] void RaiseInvalidDatabaseName(const QString& parWhat);
// Exactly four ASCII digits.
bool IsFourDigits(const QString& parText);
// The tax year of an installer database's name: empty or four digits; raises
// RaiseInvalidDatabaseName's error for anything else.
QString CheckedInstallerYear(const QString& parAny);
// The four-digit form of a tax year or company number (parFormat: FormataExercici or
// FormataNumEmpresa); empty when it is not one.
QString FourDigitsOrEmpty(const QString& parText, QString (*parFormat)(const QString&));
// The same, raising RaiseInvalidDatabaseName's error for a text that is not one.
QString CheckedFourDigits(const QString& parText, QString (*parFormat)(const QString&));
// A company's tax year and number in their four-digit form; either is empty when its
// text is not one.
struct CompanyYearAndNumber {
    QString year;
    QString number;
    bool IsValid() const { return !year.isEmpty() && !number.isEmpty(); }
};
CompanyYearAndNumber ReadCompanyYearAndNumber(const QString& parExercici, const QString& parNumEmpresa);
// The state of a company database read through parConnexio, whose INI table it names
// parTaulaINI (qualified where the connection is another database's), and into parNom (when
// given) the company's name: its initial data's, else that of company parNumEmpresa's row in
// the program's own companies table (TaulaNomsEmpreses). Raises the DbEngineError of a lost
// connection (kind ekServerGone): that says nothing of the database.
QString EstatEmpresa(DbConnection& parConnexio, const QString& parTaulaINI, QString* parNom, int parNumEmpresa = 0);

// The program's own table of companies, which names a company whose initial data name none:
// the table, its name column and its number column. Set by the program at start-up; with no
// table the initial data alone name the companies.
struct tM72TaulaNomsEmpreses {
    QString Taula;
    QString CampNom;
    QString CampNumero;
};
tM72TaulaNomsEmpreses& TaulaNomsEmpreses();
// The name of company parNumEmpresa in the program's own companies table of the database whose
// tables parQualificador prefixes ("" or "`base`."); empty when there is no table, no row or no
// name. A lost connection rises.
QString NomEmpresaDeLaSevaFila(DbConnection& parConnexio, const QString& parQualificador, int parNumEmpresa);
// Connects and answers the upper-cased column names of a query's result.
QStringList DonaColumnesConsulta(DbConnection& parConnexio, const QString& parSQL);
// Connects and answers the declared size of the first column of a query's result.
int DonaAmpladaColumnaConsulta(DbConnection& parConnexio, const QString& parSQL);
// Runs each statement as a script of its own.
void ExecutaPerSeparat(DbConnection& parConnexio, const QStringList& parSentencies);
// Gives the connection these parameters; a connection whose parameters change is
// disconnected first: new parameters take effect at the next connection, never on an
// open one.
void PosaParamsConnexio(DbConnection& parConnexio, const QStringList& parParams);

// Connections are owned by the caller; the driver sets their parameters and connects
// them, and never replaces them. A driver holds no state besides its engine.
class tM72BD_Driver {
public:
    explicit tM72BD_Driver(tM72Engine parEngine) : Engine(parEngine) {}
    virtual ~tM72BD_Driver() = default;
    tM72BD_Driver(const tM72BD_Driver&) = delete;
    tM72BD_Driver& operator=(const tM72BD_Driver&) = delete;

    const tM72Engine Engine;

    virtual tM72DriverResultatTestConnexio Driver_TestConnexioServidor(
        const QString& parIPServidor, const QString& parPrograma2B);

    // ---- The same flow on every engine, over the engine's own steps below.

    // parUsuariiPswOk is false only when the server rejected the user or password; the
    // connection may come back closed (callers test it). parEnConnectar, when given, is called
    // with the connection once it is attached to an existing database, before its tables are
    // checked. A new common database is made aside and takes its name once whole; a file in its
    // place that is no database is kept under another name (parApartada, when given, says
    // where) and a new database made.
    void Driver_ObraBDComu(const QString& parIPServidor, const QString& parPrograma2B, DbConnection& parConnection,
                           bool& parUsuariiPswOk, bool parCalCrearSiNoExisteix,
                           const std::function<void(DbConnection&)>& parEnConnectar = {},
                           tM72BDComunaApartada* parApartada = nullptr);
    void Driver_ObraBDInstalador(const QString& parIPServidor, const QString& parPrograma2B,
                                 const QString& parAnyTaxora7, DbConnection& parConnection);
    void Driver_ObraBDTextesiAnnexes(const QString& parIPServidor, DbConnection& parConnection);
    void Driver_ObraBDCorrespondencia(const QString& parIPServidor, DbConnection& parConnection);
    // Never raises for a failed connection: the caller tests whether it is connected.
    // parAjusta, when given, sees the connection's parameters before it connects.
    void Driver_ObraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2, const QString& parExercici,
                              const QString& parNumEmpresa, const QString& parDiscEmpresesFireBird,
                              DbConnection& parConnexioEmpresa,
                              const std::function<void(DbConnection&)>& parAjusta = {});
    // On Firebird the new database starts without forced writes: the caller switches them on
    // (DbConnection::SetForcedWrites) once the database is complete.
    bool Driver_CreaBDEmpresa(const QString& parIPServidor, const QString& parPrograma2, const QString& parExercici,
                              const QString& parNumEmpresa, const QString& parDiscEmpresesFireBird,
                              DbConnection& parConnexioEmpresa);
    bool Driver_EsborraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                 const QString& parExercici, const QString& parNumEmpresa,
                                 const QString& parDiscEmpresesFireBird);
    int Driver_DonaConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parPrograma2,
                                     const QString& parIpServidor, const QString& parExercici,
                                     const QString& parNumEmpresa, const QString& parDiscEmpresesFireBird);
    // 0 done; 1 and 2 refused because of the new program and number; 3 refused because of
    // the current one; 4 or any other value failed.
    int Driver_RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                 const QString& parExercici, const QString& parNumEmpresa,
                                 const QString& parNouPrograma2, const QString& parNouNumEmpresa,
                                 const QString& parDiscEmpresesFireBird);

    // ---- Files and folders of the server; an engine without files has none (false, empty).

    virtual bool Driver_EsborraDUP(DbConnection& parConnexioBDComu, const QString& parRutaDup);
    virtual bool Driver_CreaCarpeta(DbConnection& parConnexioBDComu, const QString& parRutaCarpeta);
    virtual QStringList Driver_DonaLlistaDuplicats(const QString& parIPServidor, const QString& parPrograma2,
                                                   const QString& parDiscEmpresesFireBird,
                                                   DbConnection& parConnexio);

    // ---- Each engine its own way.

    // Lines ended by CR LF, to be run as one script.
    virtual QString Driver_DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                             tM72DriverElementDefs parElementsAIncloure) = 0;
    virtual QStringList Driver_DonaLlistaExercicis(const QString& parIPServidor,
                                                   const QString& parPrograma2,
                                                   const QString& parDiscEmpresesFireBird,
                                                   DbConnection& parConnexio,
                                                   const QString& parFiltreEmpresa) = 0;
    // Entries: tax year, code 1, company number, code 1.
    virtual QStringList Driver_DonaLlistaEmpreses(const QString& parIPServidor,
                                                  const QString& parPrograma2,
                                                  const QString& parDiscEmpresesFireBird,
                                                  DbConnection& parConnexio,
                                                  const QString& parFiltreExercici) = 0;
    // Answers a leading part of the entries and replaces the list by the answers: tax
    // year, code 1, number, code 1, name, code 1, state (cEstatEmpresaOK, cEstatEmpresaError
    // or cEstatEmpresaNoAcabada). A lost connection or a server that is gone raises
    // DbEngineError (kind ekServerGone): it says nothing of the companies.
    virtual void Driver_DonaInfoEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                         const QString& parDiscEmpresesFireBird,
                                         DbConnection& parConnexio,
                                         QStringList& parLlistaEmpreses) = 0;
    virtual QString Driver_DonaValorConstantCamp(const QVariant& parValor) = 0;
    // What follows the column name in an ALTER TABLE statement.
    virtual QString Driver_DonaCadenaDefincioCamp(const QString& parNomCamp, tM72TipusDada parTipus,
                                                  tM72Constraints parConstraints,
                                                  quint16 parLongitud, quint8 parDecimals,
                                                  const QVariant& parValorPerDefecte,
                                                  tM72DriverTipusDefCamp parInfo) = 0;

protected:
    enum class ProbeResult { Exists, Missing, Unreachable, CredentialsRejected };

    // What each engine does its own way in the flows. parNomBD names a database the
    // engine's way (a file, a schema).

    // The common databases' names; each raises DbEngineError for a program code or year
    // that cannot name one.
    virtual QString NomBDComu(const QString& parIPServidor, const QString& parModul) = 0;
    virtual QString NomBDInstalador(const QString& parIPServidor, const QString& parPrograma2B,
                                    const QString& parAny) = 0;
    virtual QString NomBDTextesiAnnexes(const QString& parIPServidor) = 0;
    virtual QString NomBDCorrespondencia(const QString& parIPServidor) = 0;
    // None when the program code, tax year or company number cannot name one.
    virtual std::optional<QString> NomBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                                const QString& parExercici, const QString& parNumEmpresa,
                                                const QString& parDiscEmpresesFireBird) = 0;
    // Sets the connection's parameters; connects nothing.
    virtual void PosaParamsBD(DbConnection& parConnexio, const QString& parIPServidor,
                              const QString& parNomBD) = 0;
    // Creates the empty database of the connection's parameters and leaves the connection
    // attached to it; false when it could not.
    virtual bool CreaBDBuida(DbConnection& parConnexio, const QString& parIPServidor,
                             const QString& parNomBD) = 0;
    virtual bool EsCredencialsRebutjades(const DbEngineError& parError) const = 0;
    virtual bool EsServidorInabastable(const DbEngineError& parError) const = 0;
    // Creates an empty company database and leaves the connection attached to it; false
    // when it could not (an existing one is never created over).
    virtual bool CreaBDEmpresaBuida(DbConnection& parConnexio, const QString& parIPServidor,
                                    const QString& parNomBD) = 0;
    // The company database's removal, refused (false) while another connection uses it.
    virtual bool EsborraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                  const QString& parNomBD) = 0;
    virtual int ConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parNomBD) = 0;
    // Answers as Driver_RenombraBDEmpresa; both names are valid.
    virtual int RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                  const QString& parNomActual, const QString& parNomNou) = 0;
    // The name a new common database is made under before it takes its own; none: this engine
    // makes it in its place (the base).
    virtual std::optional<QString> NomBDComunaProvisional(const QString& parIPServidor, const QString& parNomBD);
    enum class ResultatLloc { Posada, LlocOcupat, NoEsPot };
    // Gives the database made aside (closed) the common database's name. LlocOcupat: another
    // start made that database meanwhile; NoEsPot: it cannot be moved. The one made aside is
    // left to the caller in both cases.
    virtual ResultatLloc PosaBDComunaAlSeuLloc(const QString& parIPServidor, const QString& parProvisional,
                                               const QString& parNomBD);
    // Drops a database made aside; a failure is left unsaid.
    virtual void EsborraBDProvisional(const QString& parIPServidor, const QString& parProvisional);
    // What refused to open as the common database with parError, when it is a file that holds no
    // database, renamed aside (never deleted); none otherwise (the base: an engine without files).
    virtual std::optional<tM72BDComunaApartada> ApartaBDComunaNoValida(const QString& parIPServidor,
                                                                       const QString& parNomBD,
                                                                       const DbLastError& parError);
    // Columns added to USUARIOS after the first databases were created; leaves the
    // connection connected.
    virtual void ActualitzaUSUARIOS(DbConnection& parConnexio, const QString& parModul) = 0;
    // A SPOOLER made before the column of the sending failure's reason gets it.
    void ActualitzaSPOOLER(DbConnection& parConnexio);
    // What a new common database holds besides its tables.
    virtual void CompletaBDComu(DbConnection& parConnexio);

    // Sets the connection's parameters and tries to connect it; a failure leaves it closed.
    void ObraBD(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD,
                const std::function<void(DbConnection&)>& parAjusta = {});
    // Tries a connection of its own to the database; a refusal is kept as parInforma's last error.
    // parQuedaConnectada: parInforma itself is the probe, connected when the database exists
    // (its parameters are set; an unreachable server leaves them as they were).
    ProbeResult Probe(const QString& parIPServidor, const QString& parNomBD, bool parLookAtCredentials,
                      DbConnection& parInforma, bool parQuedaConnectada = false);
    // Opens the program's common database, creating it when missing and asked to; an
    // unreachable server leaves the connection untouched. A creation that fails drops the
    // new database and rises; an existing database gets the tables it lacks, or the
    // connection is closed and DbEngineError rises.
    void ObraBDComuna(const QString& parIPServidor, const QString& parNomBD, const QString& parModul,
                      DbConnection& parConnection, bool& parUsuariiPswOk, bool parCalCrearSiNoExisteix,
                      const std::function<void(DbConnection&)>& parEnConnectar = {},
                      tM72BDComunaApartada* parApartada = nullptr);

    // How a common database's tables are made: all of them or none (the first failure
    // rises), or each on its own (one that fails leaves the others).
    enum class ModeTaules { TotesOCap, CadaUna };
    // Opens a family-common database, creating it with its tables when missing and giving
    // an existing one the tables it lacks, as ObraBDComuna; an unreachable server leaves
    // the connection untouched.
    void ObraBDComunaFamilia(const QString& parIPServidor, const QString& parNomBD, DbConnection& parConnection,
                             const QList<tTaulaBDComuna>& parTaules, ModeTaules parMode);

    void CreaTaula(DbConnection& parConnexio, const tM72DefTaula& parDefTaula);

private:
    // Creates the tables (with their first rows), only those the database lacks when
    // parNomesLesQueFalten; answers how many it created.
    int CreaTaules(DbConnection& parConnexio, const QList<tTaulaBDComuna>& parTaules, ModeTaules parMode,
                   bool parNomesLesQueFalten);
    // Every table of a new database, then their first rows; raises as CreaTaules does in
    // ModeTaules::TotesOCap.
    void CreaTaulesEnUnaTransaccio(DbConnection& parConnexio, const QList<tTaulaBDComuna>& parTaules);
    // The tables of a database just created on the connection; a failure drops it and rises.
    void CreaTaulesBDNova(DbConnection& parConnexio, const QList<tTaulaBDComuna>& parTaules, ModeTaules parMode,
                          bool parEsBDComu);
    // A new common database with its tables, made aside where the engine can and given its name
    // once whole, in its place otherwise; leaves parConnection (its parameters set) attached to
    // it. A failure drops what was made and rises.
    void CreaBDComuna(DbConnection& parConnection, const QString& parIPServidor, const QString& parNomBD,
                      const QList<tTaulaBDComuna>& parTaules);
    // The tables an existing database lacks; a failure closes the connection and rises.
    void CompletaTaulesBD(DbConnection& parConnexio, const QString& parNomBD,
                          const QList<tTaulaBDComuna>& parTaules, ModeTaules parMode, bool parEsBDComu);
};

// A driver whose DDL texts come from the engine's DDL class tDDL (static DonaDDLCrearTaula,
// DonaValorConstantCamp and DonaCadenaDefincioCamp of the driver's signatures).
template <class tDDL>
class tM72BD_DriverAmbDDL : public tM72BD_Driver {
public:
    using tM72BD_Driver::tM72BD_Driver;

    QString Driver_DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                     tM72DriverElementDefs parElementsAIncloure) override
    {
        return tDDL::DonaDDLCrearTaula(parDefTaula, parElementsAIncloure);
    }
    QString Driver_DonaValorConstantCamp(const QVariant& parValor) override
    {
        return tDDL::DonaValorConstantCamp(parValor);
    }
    QString Driver_DonaCadenaDefincioCamp(const QString& parNomCamp, tM72TipusDada parTipus,
                                          tM72Constraints parConstraints, quint16 parLongitud,
                                          quint8 parDecimals, const QVariant& parValorPerDefecte,
                                          tM72DriverTipusDefCamp parInfo) override
    {
        return tDDL::DonaCadenaDefincioCamp(parNomCamp, parTipus, parConstraints, parLongitud, parDecimals,
                                            parValorPerDefecte, parInfo);
    }
};

// A new driver of the engine, owned by the caller. Raises DbEngineError ("SGBD no
// soportado") for a value that names no engine.
std::unique_ptr<tM72BD_Driver> CreaDriverEngine(tM72Engine parEngine);
