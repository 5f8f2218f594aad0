#pragma once

// The file work that Firebird's SQL cannot do (file and folder tests, creation, deletion,
// renaming, lists of tax years, companies and duplicates). A server on another machine
// does it through its server-side function library, called by SQL on the open common
// database; a database on this machine (embedded, or a server on this host) is served
// here, on the data folders under the installation root.
//
// Paths and names arrive in the Windows form of the installation ("C:\ZLINE72\DATOS\").

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class DbConnection;

struct CompanyNameRow {
    int number = 0;
    QString name;
    int year = 0;
    QString state;  // "OK"; "ER" when the database could not be read; "IN" when its creation did not finish
};

class FirebirdServerFunctions {
public:
    virtual ~FirebirdServerFunctions() = default;

    // The four-character tax years that have company databases of the program in the
    // folder, one after another.
    virtual QString TaxYears(const QString& parProgram, const QString& parDataFolder) = 0;
    // Character i (from 1) is "S" when company number i - 1 has a database of that year.
    virtual QString CompanyFlags(const QString& parYear, const QString& parProgram,
                                 const QString& parDataFolder) = 0;
    // One entry per file matching the pattern ("?" and "*" in the name, letter case
    // ignored): the file name, "#", the size in bytes.
    virtual QStringList FindFiles(const QString& parPattern) = 0;
    // True when the file was deleted; a database in use is not.
    virtual bool DeleteFile(const QString& parPath) = 0;
    // True when the folder exists afterwards.
    virtual bool CreateFolder(const QString& parFolder) = 0;
    // 0 done; 1 the new file exists; 2 the new name is not a company database's; 3 the
    // current file is missing or not a company database's; 4 failed (or in use).
    virtual int RenameFile(const QString& parFolder, const QString& parCurrentName,
                           const QString& parNewName) = 0;
    // Names of the companies whose tax years and numbers (four characters each, one after
    // another) are given, read from their initial-data table.
    virtual QList<CompanyNameRow> CompanyNames(const QString& parProgram, const QString& parDataFolder,
                                               const QString& parYears, const QString& parNumbers) = 0;
    // The server's drive letters, one after another ("C" when it names none).
    virtual QString DriveLetters() = 0;
};

// True for the embedded engine (empty server field) and for a server on this machine.
bool IsLocalFirebirdServer(const QString& parServerField);
// True when a host names this machine, for either engine: empty, localhost, the loopback
// addresses (127.*, ::1, [::1]) or the machine's own name.
bool IsThisMachine(const QString& parHost);

// Moves a database file of this machine to a new name, opening it with the connection
// parameters parParams (their "Database=" line aside) to see that nobody else has it open.
// 0 done; 1 the new file exists; 3 the current file is missing; 4 failed (or in use).
int MoveLocalDatabaseFile(const QStringList& parParams, const QString& parCurrent, const QString& parTarget);

// The implementation for the server of parConnection, an open common database whose
// parameters (server, user, password) also serve to open other databases of that server.
std::unique_ptr<FirebirdServerFunctions> FirebirdServerFunctionsFor(DbConnection& parConnection);

// Names the program gives its files, in the Windows form.
bool IsProgramCode(const QString& parCode);
bool IsCompanyDatabaseName(const QString& parFileName);
bool IsDuplicateFileName(const QString& parFileName);
// "X:\ZLINE72\DATOS\" and "X:\ZLINE72\DATOS\DUP\" of any drive.
bool IsDataFolder(const QString& parFolder);
// "X:\ZLINE72\DATOS\DUP\" of any drive.
bool IsDuplicatesFolder(const QString& parFolder);
// The folders the program may create on a server: the installation folder, the data
// folder and the duplicates folder of a drive, with or without the final "\".
bool IsServerFolder(const QString& parFolder);
