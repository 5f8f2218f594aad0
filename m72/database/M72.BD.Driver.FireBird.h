#pragma once

// The engine driver for Firebird. Every database is a file named by its path on the
// server machine, in the Windows form of the installation ("C:\ZLINE72\TX.GDB"): the
// common databases in the installation folder, company databases in the data folder of
// a drive, backup duplicates in its DUP sub-folder. An empty server field opens the files
// with the embedded engine, mapped under the installation root.

#include "M72.BD.Driver.h"
#include "M72.BD.FireBird.DDL.h"

class DbConnection;

// Folder routines; only the first character of the drive counts (not a letter: "C").
// drive + ":\ZLINE72\DATOS\"
QString DonaRutaDades(const QString& parDisc);
// drive + ":\ZLINE72\DATOS\DUP\"
QString DonaRutaDuplicats(const QString& parDisc);
// DonaRutaDades (drive) + "%s_%s_%s.GDB": program code, tax year, company number.
QString DonaPlantillaFitxerEmpresa(const QString& parDisc);

// User and password of a server string: field 2, and field 3 unscrambled; both empty
// give "SYSDBA" and the installation's default administrator password (setting
// TAXORA_FB_PASSWORD_DEFECTO).
void DonaUsuariPswFireBird(const QString& parIPServidor, QString& parUsuari, QString& parPsw);

// A file of the installation (Windows form) as the server of the server string names it.
QString DonaFitxerServidorFireBird(const QString& parIPServidor, const QString& parFitxer);

// Gives the connection the parameters of a database file (Windows form) on the server
// of the server string. Connects nothing.
void PosaConnectionParamsFireBird(DbConnection& parConnexio, const QString& parIPServidor,
                                  const QString& parFitxer);

class tM72BD_DriverFireBird : public tM72BD_DriverAmbDDL<tM72FireBirdDDL> {
public:
    tM72BD_DriverFireBird() : tM72BD_DriverAmbDDL(te_FireBird) {}

    bool Driver_EsborraDUP(DbConnection& parConnexioBDComu, const QString& parRutaDup) override;
    bool Driver_CreaCarpeta(DbConnection& parConnexioBDComu, const QString& parRutaCarpeta) override;
    QStringList Driver_DonaLlistaDuplicats(const QString& parIPServidor, const QString& parPrograma2,
                                           const QString& parDiscEmpresesFireBird,
                                           DbConnection& parConnexio) override;
    // The lists ask the server's functions through the connection.
    QStringList Driver_DonaLlistaExercicis(const QString& parIPServidor, const QString& parPrograma2,
                                           const QString& parDiscEmpresesFireBird, DbConnection& parConnexio,
                                           const QString& parFiltreEmpresa) override;
    QStringList Driver_DonaLlistaEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                          const QString& parDiscEmpresesFireBird, DbConnection& parConnexio,
                                          const QString& parFiltreExercici) override;
    void Driver_DonaInfoEmpreses(const QString& parIPServidor, const QString& parPrograma2,
                                 const QString& parDiscEmpresesFireBird, DbConnection& parConnexio,
                                 QStringList& parLlistaEmpreses) override;

protected:
    // Files in the installation folder ("C:\ZLINE72\TX.GDB") and the data folder of a drive.
    QString NomBDComu(const QString& parIPServidor, const QString& parModul) override;
    QString NomBDInstalador(const QString& parIPServidor, const QString& parPrograma2B, const QString& parAny) override;
    QString NomBDTextesiAnnexes(const QString& parIPServidor) override;
    QString NomBDCorrespondencia(const QString& parIPServidor) override;
    std::optional<QString> NomBDEmpresa(const QString& parIPServidor, const QString& parPrograma2,
                                        const QString& parExercici, const QString& parNumEmpresa,
                                        const QString& parDiscEmpresesFireBird) override;
    void PosaParamsBD(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD) override;
    bool CreaBDBuida(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD) override;
    void CompletaBDComu(DbConnection& parConnexio) override;
    bool EsCredencialsRebutjades(const DbEngineError& parError) const override;
    bool EsServidorInabastable(const DbEngineError& parError) const override;
    void ActualitzaUSUARIOS(DbConnection& parConnexio, const QString& parModul) override;
    // A common database of this machine is made beside its file and moved into its name; a
    // server elsewhere moves only company files, so there it is made in its place.
    std::optional<QString> NomBDComunaProvisional(const QString& parIPServidor, const QString& parNomBD) override;
    ResultatLloc PosaBDComunaAlSeuLloc(const QString& parIPServidor, const QString& parProvisional,
                                       const QString& parNomBD) override;
    void EsborraBDProvisional(const QString& parIPServidor, const QString& parProvisional) override;
    // A file of this machine that the engine says is no database.
    std::optional<tM72BDComunaApartada> ApartaBDComunaNoValida(const QString& parIPServidor, const QString& parNomBD,
                                                               const DbLastError& parError) override;
    // The server's own functions, reached through the program's common database, delete
    // and rename the files.
    bool CreaBDEmpresaBuida(DbConnection& parConnexio, const QString& parIPServidor, const QString& parNomBD) override;
    bool EsborraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2, const QString& parNomBD) override;
    int ConnexionsActives(DbConnection& parConnexioEmpresa, const QString& parNomBD) override;
    int RenombraBDEmpresa(const QString& parIPServidor, const QString& parPrograma2, const QString& parNomActual,
                          const QString& parNomNou) override;
};

// The text of a duplicate's description: two hexadecimal digits per character; a code
// below 31 or above 255 becomes a blank, an odd last digit is ignored. Raises
// EConvertError for a pair that is not hexadecimal.
QString DescodificaHexa(const QString& parText);
