/*
 * Turns named-parameter SQL and whole scripts into calls on one engine session, which DriverID in
 * the parameter list selects. Connect attaches a session and enters the connection in a
 * process-wide registry by thread; after that, the statement methods resolve names to "?" marks,
 * pass the text to the session and keep an engine error as the last one before it rises.
 * ExecuteScript splits its text with the same scanner that finds parameter marks, so both agree on
 * what is a literal or a comment. Disconnect undoes both the attachment and the registration.
 */
#include "DbConnection.h"

#include "DbSession.h"
#include "DbValues.h"
#include "FirebirdSession.h"
#include "MariaDbSession.h"
#include "SqliteSession.h"

#include <QHash>
#include <QRegularExpression>

#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

DbEngineError::DbEngineError(DbErrorKind kind, qint64 engineCode, const QString& message, int sqlCode)
    : EM72Error(message), fKind(kind), fEngineCode(engineCode), fSqlCode(sqlCode)
{
}

tM72Opcions DbParams(std::initializer_list<std::pair<QString, QVariant>> parPairs)
{
    tM72Opcions params;
    for (const auto& [key, value] : parPairs)
        params.fPosaValorOpcio(key, value);
    return params;
}

// Only the space character counts, so a tab or a line end at the tail stays. A text of blanks
// alone gives an empty one.
QString WithoutTrailingBlanks(const QString& parText)
{
    qsizetype end = parText.size();
    while (end > 0 && parText.at(end - 1) == u' ')
        --end;
    return parText.left(end);
}

QByteArrayView Utf8BytesWithoutTrailingBlanks(QByteArrayView parUtf8)
{
    // A CHAR column in UTF-8 comes padded to four bytes a character: mostly blanks, skipped
    // eight at a time.
    static constexpr char cBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    // With 2 letters and 11 blanks, length 13 drops to 5 in one pass of eight, then three single
    // steps leave 2. The length test before memcmp keeps the read from starting ahead of the data.
    // The result points into the caller's bytes and is valid only as long as they are.
    const char* data = parUtf8.data();
    qsizetype length = parUtf8.size();
    while (length >= 8 && std::memcmp(data + length - 8, cBlanks, 8) == 0)
        length -= 8;
    while (length > 0 && data[length - 1] == ' ')
        --length;
    return parUtf8.first(length);
}

QString Utf8WithoutTrailingBlanks(const char* parData, qsizetype parLength)
{
    return QString::fromUtf8(Utf8BytesWithoutTrailingBlanks(QByteArrayView(parData, parLength)));
}

QString ParamValue(const QStringList& parParams, const QString& parKey)
{
    for (const QString& line : parParams) {
        // Only the first "=" splits the line, so "Key=a=b" gives "a=b". A line without "=" or with
        // nothing before it is passed over. The value keeps its blanks, which is why the DriverID
        // readers trim it themselves.
        const int equals = line.indexOf('=');
        if (equals > 0 && QString::compare(line.left(equals).trimmed(), parKey, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

// ---- DbQuery

int DbQuery::FieldIndex(const QString& parName) const
{
    // A name found absent is remembered too, as -1, so asking again does not walk the columns. The
    // key is the name as spelled by the caller: "Codi" and "CODI" take one entry each and reach
    // the same column.
    if (const auto known = fIndexByName.constFind(parName); known != fIndexByName.constEnd())
        return *known;
    int index = -1;
    // The walk ends at the first match, so of two columns with the same name the leftmost one
    // answers.
    for (int i = 0; i < FieldCount() && index < 0; ++i)
        if (QString::compare(FieldName(i), parName, Qt::CaseInsensitive) == 0)
            index = i;
    fIndexByName.insert(parName, index);
    return index;
}

QVariant DbQuery::Value(const QString& parName) const
{
    const int index = FieldIndex(parName);
    if (index < 0)
        throw DbEngineError(ekOther, 0, QStringLiteral("Campo %1 no encontrado").arg(parName));
    return Value(index);
}

bool DbQuery::NextInto(QVariant* parValues, int parCount)
{
    if (!Next())
        return false;
    // A copy of the row: the query keeps its own as the current one.
    tM72ArrayOfVariant values = Values();
    TakeCurrentRow(values, FieldCount(), parValues, parCount);
    return true;
}

tM72ArrayOfVariant DbQuery::Values() const
{
    tM72ArrayOfVariant values;
    values.reserve(FieldCount());
    for (int i = 0; i < FieldCount(); ++i)
        values.append(Value(i));
    return values;
}

// ---- Script and parameter parsing

namespace {

// Walks SQL text keeping track of literals, quoted names and comments, so that
// terminators and parameter marks are only seen in the statement's own text. MySQL's
// literals take backslash escapes and "#" starts a comment there.
class SqlScanner {
public:
    SqlScanner(const QString& parText, bool parMySqlSyntax) : fText(parText), fMySql(parMySqlSyntax) {}

    // Skips a literal, quoted name or comment starting at parPos; returns the position
    // after it, or parPos when there is none there.
    int SkipQuoted(int parPos) const
    {
        // parPos must be inside the text: at() has no character to give at the end. Callers test
        // their position against the size first.
        const QChar c = fText.at(parPos);
        if (c == '\'' || c == '"' || c == '`') {
            int i = parPos + 1;
            while (i < fText.size()) {
                // In MySQL syntax the character after a backslash is skipped with it, so the quote
                // in 'it\'s' does not close the literal. Names in backticks take no such escape. A
                // backslash as the last character steps past the end, which ends the loop.
                if (fMySql && c != '`' && fText.at(i) == '\\') {
                    i += 2;
                    continue;
                }
                if (fText.at(i) == c) {
                    // A doubled quote stands for one quote inside the literal: 'it''s' is skipped
                    // whole, not as two literals.
                    if (i + 1 < fText.size() && fText.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    return i + 1;
                }
                ++i;
            }
            // A literal that is never closed runs to the end of the text, so nothing after it is
            // taken for a terminator or a parameter.
            return fText.size();
        }
        if ((c == '-' && parPos + 1 < fText.size() && fText.at(parPos + 1) == '-') || (fMySql && c == '#')) {
            // The position returned is that of the line end itself, not the one after it:
            // SplitSqlScript must still see that character to know where the next line starts.
            const int end = fText.indexOf('\n', parPos);
            return end < 0 ? fText.size() : end;
        }
        if (c == '/' && parPos + 1 < fText.size() && fText.at(parPos + 1) == '*') {
            const int end = fText.indexOf(QStringLiteral("*/"), parPos + 2);
            return end < 0 ? fText.size() : end + 2;
        }
        return parPos;
    }

private:
    // A reference, not a copy: the text must outlive the scanner and stay unchanged while
    // positions in it are in use.
    const QString& fText;
    bool fMySql;
};

// Tells a statement from a piece made only of blanks and comments: "-- note" gives false, "--
// note" followed by a line "SELECT 1" gives true. Without it, a comment after the last terminator
// would go to the engine as a statement.
bool HasStatementText(const QString& parText, bool parMySqlSyntax)
{
    SqlScanner scanner(parText, parMySqlSyntax);
    for (int i = 0; i < parText.size();) {
        const int after = scanner.SkipQuoted(i);
        if (after != i) {
            if (parText.at(i) == '\'' || parText.at(i) == '"')
                return true;
            i = after;
            continue;
        }
        if (!parText.at(i).isSpace())
            return true;
        ++i;
    }
    return false;
}

// "SET TERM <new> [<old>]" alone on its line; parTerminator becomes the new one.
bool ReadSetTerm(const QString& parLine, QString& parTerminator)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = setTerm.match(parLine);
    if (!match.hasMatch())
        return false;
    const QStringList tokens = match.captured(1).split(QRegularExpression(QStringLiteral("\\s+")),
                                                       Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return false;
    // The new terminator may come glued to the old one that ends the line. Under ";", "SET TERM
    // ^;" gives the single word "^;", cut to "^"; "SET TERM ^ ;" gives two words and the first is
    // taken as it is. The size test keeps "SET TERM ;" under ";" from becoming an empty
    // terminator.
    QString terminator = tokens.first();
    if (tokens.size() == 1 && terminator.size() > parTerminator.size()
        && terminator.endsWith(parTerminator))
        terminator.chop(parTerminator.size());
    parTerminator = terminator;
    return true;
}

// "DELIMITER x" alone on its line (MySQL's client); parTerminator becomes x.
bool ReadDelimiter(const QString& parLine, QString& parTerminator)
{
    static const QRegularExpression delimiter(QStringLiteral("^\\s*DELIMITER\\s+(\\S+)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = delimiter.match(parLine);
    if (!match.hasMatch())
        return false;
    parTerminator = match.captured(1);
    return true;
}

// A MySQL procedure written without DELIMITER lines holds inner statements ended by ";":
// it runs up to the line that is "END;".
bool IsProcedureWithoutDelimiter(const QString& parPending)
{
    static const QRegularExpression procedure(QStringLiteral("^\\s*CREATE\\s+PROCEDURE\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    return procedure.match(parPending).hasMatch();
}

// True when the ";" belongs to a line that, trimmed, is just "END" before it and blank after it: "
// END;" qualifies, "END IF;" and "END; SELECT 1" do not. The step of one character past the
// terminator holds because the caller asks only while the terminator is ";".
bool EndsProcedure(const QString& parText, int parLineStart, int parTerminatorPos)
{
    if (parText.mid(parLineStart, parTerminatorPos - parLineStart).trimmed() != QLatin1String("END"))
        return false;
    const int lineEnd = parText.indexOf('\n', parTerminatorPos);
    return parText.mid(parTerminatorPos + 1, lineEnd < 0 ? -1 : lineEnd - parTerminatorPos - 1).trimmed().isEmpty();
}

}  // namespace

QStringList SplitSqlScript(const QString& parScript, bool parMySqlSyntax)
{
    QString text = parScript;
    // CR LF has to go first: replacing lone CRs before it would turn each CR LF into two line
    // ends. From here on only LF has to be looked for.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace('\r', '\n');

    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString pending;
    // Closes the pending text as a statement. What holds no statement text is dropped, but pending
    // is emptied in both cases so that nothing leaks into the next statement.
    auto finishStatement = [&]() {
        const QString statement = pending.trimmed();
        if (HasStatementText(statement, parMySqlSyntax))
            statements.append(statement);
        pending.clear();
    };

    SqlScanner scanner(text, parMySqlSyntax);
    int lineStart = 0;
    int i = 0;
    while (i < text.size()) {
        // Terminator lines are looked for only at the start of a line with nothing pending, so
        // such words inside a statement's body stay part of it. The line itself is consumed and
        // never reaches the engine.
        if (i == lineStart && pending.trimmed().isEmpty()) {
            const int lineEnd = text.indexOf('\n', i);
            const QString line = text.mid(i, lineEnd < 0 ? -1 : lineEnd - i);
            if (ReadSetTerm(line, terminator) || ReadDelimiter(line, terminator)) {
                pending.clear();
                i = lineEnd < 0 ? text.size() : lineEnd + 1;
                lineStart = i;
                continue;
            }
        }
        const int after = scanner.SkipQuoted(i);
        if (after != i) {
            // Literals and comments are copied whole, so a ";" inside them cannot end the
            // statement, and comments travel to the engine with it.
            pending += text.mid(i, after - i);
            i = after;
            continue;
        }
        // Seen in place: a copy of the text at every character is what a long statement pays.
        if (QStringView(text).mid(i, terminator.size()) == terminator
            && !(terminator == QLatin1String(";") && IsProcedureWithoutDelimiter(pending)
                 && !EndsProcedure(text, lineStart, i))) {
            // The terminator is stepped over by its full length and not added: "SELECT 1;" gives
            // "SELECT 1", and "$$" moves two characters on.
            finishStatement();
            i += terminator.size();
            continue;
        }
        // Ordinary text lands here, and so does a ";" inside a procedure without DELIMITER lines,
        // which must stay in the body.
        pending += text.at(i);
        if (text.at(i) == '\n')
            lineStart = i + 1;
        ++i;
    }
    // The last statement needs no terminator. When the script ended with one, pending is blank and
    // nothing is added.
    finishStatement();
    return statements;
}

// "A = :X OR B = :X" becomes "A = ? OR B = ?" with the names X, X: a repeated name is listed at
// each place, since every "?" takes its own value. A ":X" inside a literal or comment is copied
// untouched.
QString ToPositionalParameters(const QString& parSQL, QStringList& parNames, bool parMySqlSyntax)
{
    parNames.clear();
    QString result;
    result.reserve(parSQL.size());
    SqlScanner scanner(parSQL, parMySqlSyntax);
    auto isNameStart = [](QChar c) { return c.isLetter() || c == '_'; };
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; };
    int i = 0;
    while (i < parSQL.size()) {
        const int after = scanner.SkipQuoted(i);
        if (after != i) {
            result += parSQL.mid(i, after - i);
            i = after;
            continue;
        }
        const QChar c = parSQL.at(i);
        // A colon marks a parameter only when a letter or underscore follows and no name character
        // comes before: the colons in "12:30" and "a:b" stay as text.
        if (c == ':' && i + 1 < parSQL.size() && isNameStart(parSQL.at(i + 1))
            && (i == 0 || !isNameChar(parSQL.at(i - 1)))) {
            int end = i + 1;
            while (end < parSQL.size() && isNameChar(parSQL.at(end)))
                ++end;
            parNames.append(parSQL.mid(i + 1, end - i - 1));
            result += '?';
            i = end;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

// ---- DbConnection

namespace {

// The engine error being handled, if the exception in flight is one.
const DbEngineError* CurrentDbEngineError()
{
    // Rethrows the exception being handled to learn its type, so it may be called only from inside
    // a catch block; with none in flight the program would terminate. The pointer is valid only
    // until the caller's handler ends.
    try {
        throw;
    } catch (const DbEngineError& error) {
        return &error;
    } catch (...) {
        return nullptr;
    }
}

bool IsCreateDatabase(const QString& parStatement)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*CREATE\\s+(DATABASE|SCHEMA)\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(parStatement).hasMatch();
}

bool IsDropDatabase(const QString& parStatement)
{
    // Nothing may follow the two words: with a database name after them, the statement goes to the
    // engine like any other.
    static const QRegularExpression pattern(QStringLiteral("^\\s*DROP\\s+DATABASE\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(parStatement).hasMatch();
}

bool IsCommit(const QString& parStatement)
{
    // Takes "COMMIT" and "COMMIT WORK" alone. Any longer form is left for the engine to run.
    static const QRegularExpression pattern(QStringLiteral("^\\s*COMMIT(\\s+WORK)?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(parStatement).hasMatch();
}

// A parameter's name as the options compare it: only A-Z folded.
QString FoldedParamName(const QString& parName)
{
    QString folded = parName;
    for (QChar& c : folded)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return folded;
}

// Gives one value per name, in the order of the marks, repeating it for a repeated name. A name
// without a value raises; a value whose name the statement does not use is ignored.
QVariantList ValuesByName(const QStringList& parNames, const tM72Opcions& parParams)
{
    QVariantList values;
    values.reserve(parNames.size());
    const auto missing = [](const QString& parName) {
        return DbEngineError(ekOther, 0, QStringLiteral("Falta el valor del parámetro %1").arg(parName));
    };
    // A statement of many parameters (a return's whole row) finds each in an index of the
    // options, the first of each name, instead of walking them all for every one.
    if (parNames.size() > 16 && parParams.Count() > 16) {
        QHash<QString, int> index;
        index.reserve(parParams.Count());
        for (int i = 0; i < parParams.Count(); ++i) {
            const QString clau = FoldedParamName(parParams.fOpcions.at(i).Clau);
            // Keeps the first option of a repeated name. Overwriting would make long statements
            // take the last one.
            if (!index.contains(clau))
                index.insert(clau, i);
        }
        for (const QString& name : parNames) {
            const auto found = index.constFind(FoldedParamName(name));
            if (found == index.constEnd())
                throw missing(name);
            values.append(parParams.fOpcions.at(*found).Valor);
        }
        return values;
    }
    for (const QString& name : parNames) {
        if (!parParams.ExisteixOpcio(name))
            throw missing(name);
        values.append(parParams.fBuscaValorOpcio(name));
    }
    return values;
}

}  // namespace

namespace {

// The connections attached now, each with the thread that attached it; none once that thread
// has ended. Never destroyed: a connection of a static object may close after the other statics
// have gone.
struct tConnexionsObertes {
    // Guards Fils, which threads change when they attach, detach or end.
    std::mutex Mutex;
    std::unordered_map<DbConnection*, std::thread::id> Fils;
};

tConnexionsObertes& connexionsObertes()
{
    // The language runs this initialisation once even when two threads arrive together, so they
    // share one registry.
    static auto* obertes = new tConnexionsObertes;
    return *obertes;
}

// Lives as long as a thread that attached a connection: at the thread's end its connections are
// left without a thread.
struct tFinalFil {
    ~tFinalFil()
    {
        tConnexionsObertes& obertes = connexionsObertes();
        const std::lock_guard<std::mutex> bloqueig(obertes.Mutex);
        // The ids are cleared because the system may give an ended thread's id to a new one, which
        // would then pass for the owner of these connections. A default id equals that of no
        // running thread.
        for (auto& [connexio, fil] : obertes.Fils)
            if (fil == std::this_thread::get_id())
                fil = std::thread::id();
    }
};

void registra(DbConnection* parConnexio)
{
    // Built the first time a thread registers a connection, so that its destructor runs when that
    // thread ends. Threads that attach nothing never have one.
    thread_local const tFinalFil finalFil;
    (void)finalFil;
    tConnexionsObertes& obertes = connexionsObertes();
    const std::lock_guard<std::mutex> bloqueig(obertes.Mutex);
    // Attaching again replaces the entry, so a connection belongs to the thread that attached it
    // last.
    obertes.Fils[parConnexio] = std::this_thread::get_id();
}

void desregistra(DbConnection* parConnexio)
{
    tConnexionsObertes& obertes = connexionsObertes();
    const std::lock_guard<std::mutex> bloqueig(obertes.Mutex);
    obertes.Fils.erase(parConnexio);
}

}  // namespace

void DesconnectaConnexionsPropies()
{
    // The list is gathered under the lock and closed after it is released: Disconnect calls
    // desregistra, which takes the same mutex and would block for ever, and its erase would upset
    // the walk over Fils.
    std::vector<DbConnection*> propies;
    {
        tConnexionsObertes& obertes = connexionsObertes();
        const std::lock_guard<std::mutex> bloqueig(obertes.Mutex);
        for (const auto& [connexio, fil] : obertes.Fils)
            if (fil == std::this_thread::get_id() || fil == std::thread::id())
                propies.push_back(connexio);
    }
    for (DbConnection* connexio : propies)
        connexio->Disconnect();
}

// Defined here and not in the header, where DbSession is only declared: the unique_ptr that holds
// it needs the whole type.
DbConnection::DbConnection() = default;


DbConnection::~DbConnection()
{
    // Also takes the address out of the registry, which would otherwise keep a pointer to a
    // destroyed object.
    Disconnect();
}

QString DbConnection::Param(const QString& parKey) const
{
    return ParamValue(fParams, parKey);
}

QVariantList DbConnection::PositionalValues(const QString& parSQL, const tM72Opcions& parParams,
                                            QString& parPositionalSQL)
{
    if (parParams.Count() == 0) {
        // Without values the text goes as written: procedure bodies use ":name" themselves.
        parPositionalSQL = parSQL;
        return {};
    }
    auto known = fPositionalForms.find(parSQL);
    if (known == fPositionalForms.end()) {
        // At 128 forms the whole cache is emptied, and the next new text starts it again. This
        // bounds memory when callers build a different text each time; a dropped form is only
        // worked out again.
        if (fPositionalForms.size() >= cMaxPositionalForms)
            fPositionalForms.clear();
        PositionalForm form;
        form.SQL = ToPositionalParameters(parSQL, form.Names, UsesMySqlSyntax());
        known = fPositionalForms.emplace(parSQL, std::move(form)).first;
    }
    parPositionalSQL = known->second.SQL;
    return ValuesByName(known->second.Names, parParams);
}

bool DbConnection::UsesMySqlSyntax() const
{
    return Param(QStringLiteral("DriverID")).trimmed().compare(QLatin1String(cMySqlDriverId), Qt::CaseInsensitive) == 0;
}

std::unique_ptr<DbSession> DbConnection::NewSession() const
{
    return CreateDbSession(fParams);
}

DbSession& DbConnection::Session() const
{
    // Covers both no session and one that is no longer attached, so that callers get an engine
    // error instead of a null reference.
    if (!Connected())
        throw DbEngineError(ekOther, 0, QStringLiteral("La conexión con la base de datos no está abierta"));
    return *fSession;
}

void DbConnection::Connect()
{
    if (Connected())
        return;
    ClearLastError();
    // The parameters may name another engine now, with other literals.
    fPositionalForms.clear();
    Recorded(QString(), [&] {
        // The session becomes the connection's own only once attached. If creating or attaching it
        // raises, fSession is unchanged and the registration below is not reached.
        auto session = NewSession();
        session->Attach();
        fSession = std::move(session);
    });
    registra(this);
}

void DbConnection::Disconnect()
{
    if (!fSession)
        return;
    // The session is taken out before it is detached, so the connection already counts as closed
    // if Detach raises, and a second Disconnect finds nothing to do.
    std::unique_ptr<DbSession> session = std::move(fSession);
    desregistra(this);
    try {
        session->Detach();
    } catch (const DbEngineError&) {
        // A lost server leaves nothing to close on this side.
    }
}

bool DbConnection::Connected() const
{
    return fSession && fSession->Attached();
}

void DbConnection::StartTransaction(bool parNoWait)
{
    // Session() is called inside the step, so that the error for a closed connection is recorded
    // as well. The transaction methods below do the same.
    Recorded(QString(), [&] { Session().StartTransaction(parNoWait); });
}

void DbConnection::StartTransactionNoRecordVersion()
{
    Recorded(QString(), [&] { Session().StartTransactionNoRecordVersion(); });
}

void DbConnection::StartTransactionReadOnly()
{
    Recorded(QString(), [&] { Session().StartTransactionReadOnly(); });
}

bool DbConnection::ReturnsRows(const QString& parSQL)
{
    return Recorded(parSQL, [&] { return Session().ReturnsRows(parSQL); });
}

QList<DbResultColumn> DbConnection::DescribeResult(const QString& parSQL, const QVariantList& parValues)
{
    return Recorded(parSQL, [&] { return Session().DescribeResult(parSQL, parValues); });
}

QList<DbResultColumn> DbSession::DescribeResult(const QString& parSQL, const QVariantList& parParams)
{
    // The general way, for an engine that does not override it: the query is opened, its columns
    // are read without calling Next, and it closes on return.
    const std::unique_ptr<DbQuery> query = Open(parSQL, parParams);
    QList<DbResultColumn> columns;
    for (int i = 0; i < query->FieldCount(); ++i)
        columns.append({query->FieldName(i), query->FieldType(i)});
    return columns;
}

void DbSession::StartTransactionReadOnly()
{
    // What an engine answers unless it overrides this. Raising keeps a caller from running text in
    // a transaction that could change data.
    throw DbEngineError(ekOther, 0, QStringLiteral("Este motor no admite transacciones de solo lectura"));
}

void DbConnection::Commit()
{
    Recorded(QString(), [&] { Session().Commit(); });
}

void DbConnection::Rollback()
{
    Recorded(QString(), [&] { Session().Rollback(); });
}

bool DbConnection::InTransaction() const
{
    return Connected() && fSession->InTransaction();
}

void DbConnection::SetForcedWrites(bool parOn)
{
    Recorded(QString(), [&] { Session().SetForcedWrites(parOn); });
}

bool DbConnection::InsertReturns() const
{
    return Connected() && fSession->InsertReturns();
}

std::optional<qint64> DbConnection::LastGeneratedKey() const
{
    if (!Connected())
        return std::nullopt;
    return fSession->LastGeneratedKey();
}

qint64 DbConnection::ExecSQL(const QString& parSQL, const tM72Opcions& parParams)
{
    QString sql;
    return Recorded(parSQL, [&] {
        // The names are resolved inside the recorded step, so a missing value is kept as the last
        // error too, with the statement as the caller wrote it and not in its "?" form.
        const QVariantList values = PositionalValues(parSQL, parParams, sql);
        return Session().Execute(sql, values);
    });
}

std::unique_ptr<DbQuery> DbConnection::Open(const QString& parSQL, const tM72Opcions& parParams)
{
    QString sql;
    return Recorded(parSQL, [&] {
        const QVariantList values = PositionalValues(parSQL, parParams, sql);
        return Session().Open(sql, values);
    });
}

std::unique_ptr<DbQuery> DbConnection::OpenTableRows(const QString& parTable, const QStringList& parSelectList)
{
    const QString sql = QStringLiteral("SELECT ") + parSelectList.join(u',') + QStringLiteral(" FROM ") + parTable;
    return Recorded(sql, [&] {
        std::unique_ptr<DbQuery> rows = Session().OpenTableRows(parTable, parSelectList);
        // A session without a faster way returns null, and the ordinary SELECT runs instead. The
        // text is built beforehand because an error is recorded with it in both cases.
        return rows ? std::move(rows) : Session().Open(sql, {});
    });
}

qint64 DbConnection::ExecSQLPositional(const QString& parSQL, const QVariantList& parValues)
{
    return Recorded(parSQL, [&] { return Session().Execute(parSQL, parValues); });
}

std::unique_ptr<DbQuery> DbConnection::OpenPositional(const QString& parSQL, const QVariantList& parValues)
{
    return Recorded(parSQL, [&] { return Session().Open(parSQL, parValues); });
}

void DbConnection::ExecSQLReturningPositional(const QString& parSQL, const QVariantList& parValues,
                                              QVariantList& parRow)
{
    Recorded(parSQL, [&] { Session().ExecuteReturning(parSQL, parValues, parRow); });
}

void DbSession::ExecuteReturning(const QString& parSQL, const QVariantList& parParams, QVariantList& parRow)
{
    const std::unique_ptr<DbQuery> query = Open(parSQL, parParams);
    // Only the first row is read. The list is replaced even when there is none, so values from an
    // earlier call do not remain.
    parRow = query->Next() ? query->Values() : QVariantList();
}

void DbConnection::ExecuteScript(const QString& parScript)
{
    const QStringList statements = SplitSqlScript(parScript, UsesMySqlSyntax());
    // True only while a transaction started by this script is open. It keeps the final commit and
    // the rollback on error away from a transaction of the caller's.
    bool ownTransaction = false;
    auto commitOwnTransaction = [&] {
        if (ownTransaction) {
            Session().Commit();
            ownTransaction = false;
        }
    };
    QString current;
    try {
        for (const QString& statement : statements) {
            current = statement;
            if (IsCreateDatabase(statement)) {
                // Has to come before Disconnect, which rolls back what is open: the statements run
                // so far would be lost.
                commitOwnTransaction();
                Disconnect();
                auto session = NewSession();
                session->CreateDatabase(statement);
                // Stored only after the creation succeeded. If it fails, the connection stays
                // closed, as the former session is already gone.
                fSession = std::move(session);
                registra(this);
                continue;
            }
            if (IsDropDatabase(statement)) {
                commitOwnTransaction();
                Session().DropDatabase();
                // Reached only when the drop succeeded; a refused one raises above and leaves the
                // connection attached and registered.
                fSession.reset();
                desregistra(this);
                continue;
            }
            if (IsCommit(statement)) {
                // The script's COMMIT ends whichever transaction is open, the caller's too.
                if (ownTransaction || InTransaction())
                    Session().Commit();
                // The next statement then finds no transaction and starts one of the script's own,
                // even if the one just committed was the caller's.
                ownTransaction = false;
                continue;
            }
            if (!InTransaction()) {
                Session().StartTransaction(false);
                ownTransaction = true;
            }
            Session().Execute(statement, {});
        }
        // An error in the last commit belongs to no single statement, so it is recorded with an
        // empty one.
        current.clear();
        commitOwnTransaction();
    } catch (...) {
        // The loop calls the session directly, without Recorded, so the error is kept here with
        // the statement that was running. An exception of another type leaves the last error as it
        // was.
        if (const auto* error = CurrentDbEngineError())
            fLastError = {error->Kind(), error->EngineCode(), error->SqlCode(), error->Missatge(), current};
        // A commit that failed leaves ownTransaction true, so it is rolled back here too.
        // InTransaction is asked first because the connection may be gone by now.
        if (ownTransaction && InTransaction()) {
            try {
                fSession->Rollback();
            } catch (const DbEngineError&) {
                // The statement's error is the one that matters; the rollback's would hide it.
            }
        }
        // Raises the original exception again with its own type, whatever came of the rollback.
        throw;
    }
}

std::unique_ptr<DbSession> CreateDbSession(const QStringList& parParams)
{
    // Blanks and case do not matter in the engine's name. A missing DriverID reads as empty,
    // matches no engine and raises like an unknown one.
    const QString driverId = ParamValue(parParams, QStringLiteral("DriverID")).trimmed();
    if (driverId.compare(QLatin1String(cFirebirdDriverId), Qt::CaseInsensitive) == 0)
        return CreateFirebirdSession(parParams);
    if (driverId.compare(QLatin1String(cSqliteDriverId), Qt::CaseInsensitive) == 0)
        return CreateSqliteSession(parParams);
    if (driverId.compare(QLatin1String(cMySqlDriverId), Qt::CaseInsensitive) == 0)
        return CreateMariaDbSession(parParams);
    throw DbEngineError(ekOther, 0, QStringLiteral("SGBD no soportado: %1").arg(driverId));
}
