/*
 * Lists, names, deletes and renames the company databases and duplicate files kept in a Firebird
 * server's data folders, and also reports drive letters and creates folders.
 * FirebirdServerFunctionsFor chooses between two implementations of one interface from the
 * connection's Server parameter. The local one reads the disk and opens further databases with a
 * copy of the connection parameters, while the remote one sends each request as SQL over the
 * caller's connection. Paths arrive in Windows form; the local side checks folder and name against
 * fixed patterns before it changes anything, and winpaths maps them to local paths. The path
 * checks and the rename are free functions, so they can be used without either class.
 */
#include "FirebirdServerFunctions.h"

#include "DbConnection.h"
#include "M72.BD.Driver.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <unistd.h>

namespace {

// Windows file names ignore case, so "ab_2024_0001.gdb" has to match just as its capital form
// does.
QRegularExpression Pattern(const QString& parPattern)
{
    return QRegularExpression(parPattern, QRegularExpression::CaseInsensitiveOption);
}

// The final "\" is required because callers append the file name directly. The pattern ends in \z,
// since $ would also accept a line feed at the end.
bool IsCompanyFolder(const QString& parFolder)
{
    static const QRegularExpression folder = Pattern(QStringLiteral("^[A-Z]:\\\\ZLINE72\\\\DATOS\\\\\\z"));
    return folder.match(parFolder).hasMatch();
}

// Splits "X:\...\NAME" into its folder (with the final "\") and its name.
void SplitPath(const QString& parPath, QString& parFolder, QString& parName)
{
    // Without a "\" the index is -1, so the folder comes out empty and the whole text becomes the
    // name; the folder checks then refuse it.
    const int slash = parPath.lastIndexOf('\\');
    parFolder = parPath.left(slash + 1);
    parName = parPath.mid(slash + 1);
}

// Uses the engine's exception type, so a caller meets a bad name in the same way as a database
// error.
[[noreturn]] void RaiseInvalid(const QString& parWhat)
{
    throw DbEngineError(ekOther, 0, QStringLiteral("Nombre no válido: %1").arg(parWhat));
}

QString HostName()
{
    char buffer[256] = {};
    // One byte is held back so that the zeroed buffer still ends in a zero when the name fills it;
    // gethostname need not terminate a name it cuts short.
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(buffer);
}

// The connection parameters of another database file of the same engine.
QStringList ParamsForFile(const QStringList& parParams, const QString& parLocalFile)
{
    QStringList params;
    // The old Database line is dropped whatever its case, so the list ends up with exactly one,
    // naming the new file. The other lines are kept in their order.
    for (const QString& line : parParams)
        if (!line.startsWith(QStringLiteral("Database="), Qt::CaseInsensitive))
            params.append(line);
    params.append(QStringLiteral("Database=") + parLocalFile);
    return params;
}

// Attachments of other users to a database; -1 when it cannot be opened.
int OtherAttachments(const QStringList& parParams, const QString& parLocalFile)
{
    try {
        DbConnection connection;
        connection.Params() = ParamsForFile(parParams, parLocalFile);
        connection.Connect();
        // The flag leaves out the engine's own attachments and CURRENT_CONNECTION leaves out this
        // one, so 0 means that nobody else has the file open.
        auto query = connection.Open(QStringLiteral(
            "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
            "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
        return query->Next() ? query->Value(0).toInt() : -1;
    } catch (const DbEngineError&) {
        return -1;
    }
}

// ---- This machine's files

class LocalServerFunctions final : public FirebirdServerFunctions {
public:
    explicit LocalServerFunctions(const QStringList& parParams) : fParams(parParams) {}

    // The years are joined without a separator, each taking four characters: files of 2023, 2024
    // and 2024 again give "20232024". No files give an empty string.
    QString TaxYears(const QString& parProgram, const QString& parDataFolder) override
    {
        QStringList years;
        for (const QString& name : CompanyFiles(parProgram, parDataFolder)) {
            // After the program code: a restore's set-aside and temporary files have five letters.
            const QString year = name.mid(parProgram.size() + 1, 4);
            if (!years.contains(year))
                years.append(year);
        }
        // Every year has four digits, so text order is also numeric order.
        years.sort();
        return years.join(QString());
    }

    // The position in the result is the company number, counted from 0, with 'S' where a file
    // exists. Companies 1 and 3 give "NSNS"; the text ends at the highest number found and is
    // empty when there is none.
    QString CompanyFlags(const QString& parYear, const QString& parProgram,
                         const QString& parDataFolder) override
    {
        static const QRegularExpression year(QStringLiteral("^\\d{4}\\z"));
        if (!year.match(parYear).hasMatch())
            RaiseInvalid(parYear);
        QString flags;
        for (const QString& name : CompanyFiles(parProgram, parDataFolder)) {
            if (name.mid(parProgram.size() + 1, 4) != parYear)
                continue;
            // The number follows the code, "_", four year digits and "_", hence the 6: in
            // "AB_2024_0003.GDB" it starts at position 8.
            const int number = name.mid(parProgram.size() + 6, 4).toInt();
            // Pads with 'N' just far enough for the index below to exist. With "NS" and number 3,
            // two more are added, giving "NSNN" before position 3 is set.
            if (flags.size() <= number)
                flags += QString(number + 1 - flags.size(), 'N');
            flags[number] = 'S';
        }
        return flags;
    }

    QStringList FindFiles(const QString& parPattern) override
    {
        QString folder;
        QString namePattern;
        SplitPath(parPattern, folder, namePattern);
        // The split is made at the last "\", so a "/" could still be left in the name part; it is
        // refused, as is a path that ends at its folder.
        if (!IsDataFolder(folder) || namePattern.isEmpty() || namePattern.contains('/'))
            RaiseInvalid(parPattern);
        QString regex;
        // Only ? and * act as wildcards. Everything else is escaped, so "AB_*.GDB" becomes
        // "AB_.*\.GDB" and its dot matches nothing but a dot.
        for (const QChar c : namePattern) {
            if (c == '?')
                regex += '.';
            else if (c == '*')
                regex += QStringLiteral(".*");
            else
                regex += QRegularExpression::escape(QString(c));
        }
        const QRegularExpression wanted = Pattern('^' + regex + '$');
        QStringList entries;
        const QFileInfoList files =
            QDir(winpaths::toLocal(folder)).entryInfoList(QDir::Files, QDir::Name);
        // Each entry is the name, "#" and the size in bytes. Duplicate files have "#" in their own
        // names, so the size is what follows the last one.
        for (const QFileInfo& file : files)
            if (wanted.match(file.fileName()).hasMatch())
                entries.append(file.fileName() + '#' + QString::number(file.size()));
        return entries;
    }

    bool DeleteFile(const QString& parPath) override
    {
        QString folder;
        QString name;
        SplitPath(parPath, folder, name);
        const QString local = winpaths::toLocal(parPath);
        if (!QFileInfo(local).isFile())
            return false;
        // Folder and name must be of the same kind: a duplicate's name in the company folder
        // matches neither case and stays. A database is dropped through the engine, which refuses
        // while others are attached, whereas a duplicate is removed as a plain file.
        if (IsCompanyFolder(folder) && IsCompanyDatabaseName(name))
            return DropDatabase(local);
        if (IsDuplicatesFolder(folder) && IsDuplicateFileName(name))
            return QFile::remove(local);
        return false;
    }

    bool CreateFolder(const QString& parFolder) override
    {
        if (!IsServerFolder(parFolder))
            return false;
        const QString local = winpaths::toLocal(parFolder);
        // mkpath also creates missing parents and succeeds when the folder is already there, so
        // repeating the call does no harm.
        return QDir().mkpath(local) && QFileInfo(local).isDir();
    }

    // Adds the name checks to the codes of MoveLocalDatabaseFile: 4 for a folder that is not a
    // company folder, 3 for a bad current name, 2 for a bad new one. The folder is checked first,
    // so it decides the code when several are wrong.
    int RenameFile(const QString& parFolder, const QString& parCurrentName,
                   const QString& parNewName) override
    {
        if (!IsCompanyFolder(parFolder))
            return 4;
        if (!IsCompanyDatabaseName(parCurrentName))
            return 3;
        if (!IsCompanyDatabaseName(parNewName))
            return 2;
        return MoveLocalDatabaseFile(fParams, winpaths::toLocal(parFolder + parCurrentName),
                                     winpaths::toLocal(parFolder + parNewName));
    }

    QString DriveLetters() override
    {
        // "C" is the installation's own drive; another letter counts once its folder exists.
        QString letters = QStringLiteral("C");
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (letter != 'C' && QFileInfo(winpaths::driveFolder(QChar(letter))).isDir())
                letters += QChar(letter);
        // C was put in first, so a drive A would otherwise come after it.
        std::sort(letters.begin(), letters.end());
        return letters;
    }

    // Years and numbers are parallel texts in groups of four characters, and the numbers decide
    // how many rows there are. When the years run out the last one is kept: "2024" with "00010002"
    // gives companies 1 and 2 of 2024.
    QList<CompanyNameRow> CompanyNames(const QString& parProgram, const QString& parDataFolder,
                                       const QString& parYears, const QString& parNumbers) override
    {
        QList<CompanyNameRow> rows;
        // No folder means no companies, which is not an error; a folder that is given but wrong
        // raises.
        if (parDataFolder.isEmpty())
            return rows;
        if (!IsProgramCode(parProgram) || !IsCompanyFolder(parDataFolder))
            RaiseInvalid(parProgram + QStringLiteral(" ") + parDataFolder);
        int year = 0;
        for (int position = 0;; position += 4) {
            const QString yearText = parYears.mid(position, 4);
            const QString number = parNumbers.mid(position, 4);
            if (!yearText.isEmpty())
                year = yearText.toInt();
            if (number.isEmpty())
                break;
            CompanyNameRow row;
            row.number = number.toInt();
            row.year = year;
            const QString file = parDataFolder + parProgram + '_'
                                 + QStringLiteral("%1").arg(year, 4, 10, QChar('0')) + '_' + number
                                 + QStringLiteral(".GDB");
            // The number goes into the file name as received, so a short or non-numeric group
            // fails the name check. It still yields a row, in the error state, and no file is
            // opened for it.
            row.state = IsCompanyDatabaseName(file.mid(parDataFolder.size()))
                            ? CompanyState(file, parProgram, row.number, row.name)
                            : cEstatEmpresaError;
            // The state check may have filled in a name before failing. It is discarded, and a
            // single space takes its place, so a row's name is never empty.
            if (row.state != cEstatEmpresaOK)
                row.name.clear();
            if (row.name.isEmpty())
                row.name = QStringLiteral(" ");
            rows.append(row);
        }
        return rows;
    }

private:
    QStringList CompanyFiles(const QString& parProgram, const QString& parDataFolder) const
    {
        // The code goes unescaped into the pattern below, which works because the check lets
        // through capital letters only.
        if (!IsProgramCode(parProgram) || !IsCompanyFolder(parDataFolder))
            RaiseInvalid(parProgram + QStringLiteral(" ") + parDataFolder);
        // "_" must follow the code directly, so "AB" does not pick up the files of "ABTMP".
        const QRegularExpression wanted =
            Pattern(QStringLiteral("^%1_\\d{4}_\\d{4}\\.GDB$").arg(parProgram));
        QStringList names;
        const QStringList files = QDir(winpaths::toLocal(parDataFolder)).entryList(QDir::Files, QDir::Name);
        for (const QString& name : files)
            if (wanted.match(name).hasMatch())
                names.append(name);
        return names;
    }

    QStringList ParamsFor(const QString& parLocalFile) const { return ParamsForFile(fParams, parLocalFile); }

    bool DropDatabase(const QString& parLocalFile) const
    {
        try {
            DbConnection connection;
            connection.Params() = ParamsFor(parLocalFile);
            connection.Connect();
            connection.ExecuteScript(QStringLiteral("DROP DATABASE"));
            // Success is judged by the file being gone, not just by the statement passing without
            // an error.
            return !QFileInfo::exists(parLocalFile);
        } catch (const DbEngineError&) {
            return false;
        }
    }

    // A file that is not a database, or a damaged one, is an error; an engine that is gone
    // (shut down, lost) rises, as it says nothing of the file.
    QString CompanyState(const QString& parFile, const QString& parProgram, int parNumber, QString& parName) const
    {
        const QString local = winpaths::toLocal(parFile);
        if (!QFileInfo(local).isFile())
            return cEstatEmpresaError;
        DbConnection connection;
        connection.Params() = ParamsFor(local);
        // Only the connection attempt is guarded. Errors raised later by EstatEmpresa reach the
        // caller of CompanyNames, which then gets no rows at all.
        try {
            connection.Connect();
        } catch (const DbEngineError& error) {
            if (error.Kind() == ekServerGone)
                throw;
            return cEstatEmpresaError;
        }
        return EstatEmpresa(connection, parProgram + QStringLiteral("INI"), &parName, parNumber);
    }

    QStringList fParams;
};

// ---- A remote server's function library

class SqlServerFunctions final : public FirebirdServerFunctions {
public:
    // Keeps a reference to the caller's connection, which must outlive this object; the local
    // class copies its parameters instead.
    explicit SqlServerFunctions(DbConnection& parConnection) : fConnection(parConnection) {}

    QString TaxYears(const QString& parProgram, const QString& parDataFolder) override
    {
        // RDB$DATABASE holds a single row, so the function is called once.
        return FirstValue(QStringLiteral("SELECT M72EJERCICIOS('N', :PROGRAMA, :CARPETA) FROM RDB$DATABASE"),
                          DbParams({{QStringLiteral("PROGRAMA"), parProgram},
                                    {QStringLiteral("CARPETA"), parDataFolder}}))
            .toString();
    }

    QString CompanyFlags(const QString& parYear, const QString& parProgram,
                         const QString& parDataFolder) override
    {
        return FirstValue(QStringLiteral("SELECT M72EMPRESAS('N', :EJERCICIO, :PROGRAMA, :CARPETA) "
                                         "FROM RDB$DATABASE"),
                          DbParams({{QStringLiteral("EJERCICIO"), parYear},
                                    {QStringLiteral("PROGRAMA"), parProgram},
                                    {QStringLiteral("CARPETA"), parDataFolder}}))
            .toString();
    }

    QStringList FindFiles(const QString& parPattern) override
    {
        QStringList entries;
        auto query = fConnection.Open(QStringLiteral("SELECT * FROM M72P1(:PATRON, 'A')"),
                                      DbParams({{QStringLiteral("PATRON"), parPattern}}));
        while (query->Next())
            entries.append(query->Value(0).toString());
        return entries;
    }

    bool DeleteFile(const QString& parPath) override
    {
        try {
            // Only 1 counts as deleted; a null or missing result converts to 0 and so reads as a
            // failure.
            return FirstValue(QStringLiteral("SELECT M72F4(:FICHERO) FROM RDB$DATABASE"),
                              DbParams({{QStringLiteral("FICHERO"), parPath}}))
                       .toInt()
                   == 1;
        } catch (const DbEngineError&) {
            return false;
        }
    }

    bool CreateFolder(const QString& parFolder) override
    {
        try {
            const QVariant result = FirstValue(QStringLiteral("SELECT M72F5(:CARPETA) FROM RDB$DATABASE"),
                                               DbParams({{QStringLiteral("CARPETA"), parFolder}}));
            // Here any value other than 0 is success, unlike in DeleteFile.
            return result.isValid() && result.toInt() != 0;
        } catch (const DbEngineError&) {
            return false;
        }
    }

    int RenameFile(const QString& parFolder, const QString& parCurrentName,
                   const QString& parNewName) override
    {
        try {
            // FIRST 1 keeps the call from being repeated for each user. If USUARIOS is empty there
            // is no row, the value is invalid and the result is 4, the same as for an engine
            // error.
            const QVariant result =
                FirstValue(QStringLiteral("SELECT FIRST 1 M72F6(:CARPETA, :ACTUAL, :NUEVO) FROM USUARIOS"),
                           DbParams({{QStringLiteral("CARPETA"), parFolder},
                                     {QStringLiteral("ACTUAL"), parCurrentName},
                                     {QStringLiteral("NUEVO"), parNewName}}));
            return result.isValid() ? result.toInt() : 4;
        } catch (const DbEngineError&) {
            return 4;
        }
    }

    QString DriveLetters() override
    {
        QString letters;
        try {
            letters = FirstValue(QStringLiteral("SELECT M72F7() FROM RDB$DATABASE"), tM72Opcions()).toString().trimmed();
        } catch (const DbEngineError&) {
        }
        // Keeps each letter A to Z once, in the order received, and drops the rest: "c:d:c"
        // becomes "CD". After an error the text is still empty, so the answer is "C".
        QString valid;
        for (const QChar c : letters.toUpper())
            if (c >= 'A' && c <= 'Z' && !valid.contains(c))
                valid += c;
        return valid.isEmpty() ? QStringLiteral("C") : valid;
    }

    QList<CompanyNameRow> CompanyNames(const QString& parProgram, const QString& parDataFolder,
                                       const QString& parYears, const QString& parNumbers) override
    {
        QList<CompanyNameRow> rows;
        auto query = fConnection.Open(
            QStringLiteral("SELECT * FROM M72LISTANOMBREEMPRESAS(:PROGRAMA, :CARPETA, :EJERCICIOS, :EMPRESAS)"),
            DbParams({{QStringLiteral("PROGRAMA"), parProgram},
                      {QStringLiteral("CARPETA"), parDataFolder},
                      {QStringLiteral("EJERCICIOS"), parYears},
                      {QStringLiteral("EMPRESAS"), parNumbers}}));
        // Columns are read by name, so their order in the procedure's result does not matter.
        while (query->Next()) {
            CompanyNameRow row;
            row.number = query->Value(QStringLiteral("NUMERO")).toInt();
            row.name = query->Value(QStringLiteral("EMPRESA")).toString();
            row.year = query->Value(QStringLiteral("EJERCICIO")).toInt();
            row.state = query->Value(QStringLiteral("ESTADO")).toString();
            rows.append(row);
        }
        return rows;
    }

private:
    // No row gives an invalid QVariant, which turns into an empty string or 0; callers that must
    // tell it from a real 0 test isValid.
    QVariant FirstValue(const QString& parSQL, const tM72Opcions& parParams)
    {
        auto query = fConnection.Open(parSQL, parParams);
        return query->Next() ? query->Value(0) : QVariant();
    }

    DbConnection& fConnection;
};

}  // namespace

// Returns 0 when moved, 1 when the target exists, 3 when the current file is missing and 4 when it
// is in use or the move fails. A count of -1, from a database that cannot be opened, also differs
// from 0 and so blocks the move. QFile::rename does not overwrite, and the second look at the
// target separates code 1 from 4.
int MoveLocalDatabaseFile(const QStringList& parParams, const QString& parCurrent, const QString& parTarget)
{
    if (!QFileInfo(parCurrent).isFile())
        return 3;
    if (QFileInfo::exists(parTarget))
        return 1;
    // A file renamed under a user who has it open would leave him working on a database
    // that no longer has its name.
    if (OtherAttachments(parParams, parCurrent) != 0)
        return 4;
    // Never over a file that appeared meanwhile.
    return QFile::rename(parCurrent, parTarget) ? 0 : (QFileInfo::exists(parTarget) ? 1 : 4);
}

// Case matters here, unlike in the file name checks: "AB" and "ABTMP" pass, "ab" does not.
bool IsProgramCode(const QString& parCode)
{
    // A program code, or one followed by "TMP" or "ANT": the databases a restore fills
    // and sets aside while the restored data take the company's place.
    static const QRegularExpression upperCaseCode(QStringLiteral("^[A-Z]{2}(TMP|ANT)?\\z"));
    return upperCaseCode.match(parCode).hasMatch();
}

bool IsCompanyDatabaseName(const QString& parFileName)
{
    static const QRegularExpression name = Pattern(QStringLiteral("^[A-Z]{2}(TMP|ANT)?_\\d{4}_\\d{4}\\.GDB\\z"));
    return name.match(parFileName).hasMatch();
}

// The part between the two "#" may be empty, but the fourteen digits are required. Codes with TMP
// or ANT are not accepted, so such databases have no valid duplicate name.
bool IsDuplicateFileName(const QString& parFileName)
{
    static const QRegularExpression name =
        Pattern(QStringLiteral("^[A-Z]{2}_\\d{4}_\\d{4}#[0-9A-F]*#\\d{14}\\.dup\\z"));
    return name.match(parFileName).hasMatch();
}

bool IsDataFolder(const QString& parFolder)
{
    return IsCompanyFolder(parFolder) || IsDuplicatesFolder(parFolder);
}

bool IsDuplicatesFolder(const QString& parFolder)
{
    static const QRegularExpression folder = Pattern(QStringLiteral("^[A-Z]:\\\\ZLINE72\\\\DATOS\\\\DUP\\\\\\z"));
    return folder.match(parFolder).hasMatch();
}

// Accepts the installation folder, DATOS and DATOS\DUP, and nothing beneath or beside them. The
// final "\" is optional, so "C:\ZLINE72\DATOS" passes here but not in IsCompanyFolder.
bool IsServerFolder(const QString& parFolder)
{
    static const QRegularExpression folder =
        Pattern(QStringLiteral("^[A-Z]:\\\\ZLINE72(\\\\DATOS(\\\\DUP)?)?\\\\?\\z"));
    return folder.match(parFolder).hasMatch();
}

bool IsLocalFirebirdServer(const QString& parServerField)
{
    // Only the part before the first "/" is the host: "localhost/3050" is tested as "localhost".
    return IsThisMachine(parServerField.section('/', 0, 0));
}

// An empty host counts as this machine, so a connection without a Server parameter uses the local
// implementation.
bool IsThisMachine(const QString& parHost)
{
    const QString host = parHost.trimmed();
    if (host.isEmpty() || host.startsWith(QLatin1String("127.")))
        return true;
    for (const char* local : {"localhost", "::1", "[::1]"})
        if (host.compare(QLatin1String(local), Qt::CaseInsensitive) == 0)
            return true;
    const QString machine = HostName();
    // The machine's full name and its first label both match: on "srv.office", "srv" is accepted
    // too. It does not work the other way round, so on a machine called "srv" the host
    // "srv.office" counts as remote.
    return !machine.isEmpty()
           && (host.compare(machine, Qt::CaseInsensitive) == 0
               || host.compare(machine.section('.', 0, 0), Qt::CaseInsensitive) == 0);
}

// The choice is made once, from the Server parameter at the time of the call. The caller owns the
// result and, in the remote case, must keep the connection alive as long as it is used.
std::unique_ptr<FirebirdServerFunctions> FirebirdServerFunctionsFor(DbConnection& parConnection)
{
    if (IsLocalFirebirdServer(parConnection.Param(QStringLiteral("Server"))))
        return std::make_unique<LocalServerFunctions>(parConnection.Params());
    return std::make_unique<SqlServerFunctions>(parConnection);
}
