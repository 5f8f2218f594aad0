/*
 * Keeps an in-memory set of rows of one table in step with the server: a SELECT built from the
 * definition fills fFiles page by page, moves change fPos, and edits pass through a separate
 * buffer, fEdicio, until Post writes them. Open has to come first, since it fixes the field list,
 * the key positions and the engine that the SQL builders rely on. A write first drains the open
 * SELECT (LlegeixTot), so that no reading cursor is left beside it. Saving picks one of several
 * insert paths, depending on what the connection can return and on what triggers and defaults may
 * change. Engine errors raised by Post are turned into a kind and a field name by the functions at
 * the top.
 */
#include "M72.Defs.Taula.h"

#include "DbConnection.h"
#include "M72.BD.DDLComu.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.TaulaInsercio.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Equality as Locate needs it: trailing blanks of texts do not count, so "AB   " from a
// fixed-length column matches "AB". Values of different types that do not compare equal are
// compared as text, so the number 5 matches "5".
bool ValorsIguals(const QVariant& parA, const QVariant& parB)
{
    // Settled before any conversion to text, where a null would become an empty string and match
    // an empty text.
    if (parA.isNull() || parB.isNull())
        return parA.isNull() && parB.isNull();
    if (parA.metaType() == parB.metaType()) {
        if (parA.metaType().id() == QMetaType::QString)
            return WithoutTrailingBlanks(parA.toString()) == WithoutTrailingBlanks(parB.toString());
        return parA == parB;
    }
    if (parA == parB)
        return true;
    return WithoutTrailingBlanks(parA.toString()) == WithoutTrailingBlanks(parB.toString());
}

// Gives names such as K0 or P3. The prefix keeps apart the key's parameters and those of the SET
// list, which share one parameter set in PostModificacio.
QString NomParametre(QChar parPrefix, int parIndex)
{
    return parPrefix + QString::number(parIndex);
}

// The field that a NOT NULL refusal names; empty for any other error.
QString CampNotNullDelMissatge(const QString& parMissatge, tM72Engine parEngine)
{
    // The table part is optional: from validation error for column "CLIEN"."NOM", value "*** null
    // ***" the capture is NOM. A validation error about another value does not match and falls
    // through to the later tests.
    static const QRegularExpression firebird(
        QStringLiteral(R"re(validation error for column (?:"[^"]*"\.)?"?([^",\s]+)"?, value "\*\*\* null \*\*\*")re"));
    static const QRegularExpression mysqlNull(QStringLiteral(R"(Column '([^']+)' cannot be null)"));
    // MySQL words it this way when the field was left out of the INSERT; the pattern above covers
    // a NULL sent explicitly.
    static const QRegularExpression mysqlSenseDefecte(
        QStringLiteral(R"(Field '([^']+)' doesn't have a default value)"));
    const QList<const QRegularExpression*> patrons =
        parEngine == te_FireBird ? QList<const QRegularExpression*>{&firebird}
                                 : QList<const QRegularExpression*>{&mysqlNull, &mysqlSenseDefecte};
    for (const QRegularExpression* patro : patrons) {
        const QRegularExpressionMatch coincidencia = patro->match(parMissatge);
        if (coincidencia.hasMatch())
            return coincidencia.captured(1).trimmed();
    }
    return QString();
}

// The constraint name that starts at the first "FOREIGN_KEY_" of the message.
QString NomConstraintDelMissatge(const QString& parMissatge)
{
    const int inici = parMissatge.indexOf(cM72PrefixForeignKey);
    if (inici < 0)
        return QString();
    // The name ends at a quote, blank, comma or closing bracket, or at the end of the message, so
    // a name that the engine cut short is still returned as far as it goes.
    int fi = inici;
    while (fi < parMissatge.size()) {
        const QChar c = parMissatge.at(fi);
        if (c == u'"' || c == u'`' || c == u'\'' || c.isSpace() || c == u',' || c == u')')
            break;
        ++fi;
    }
    return parMissatge.mid(inici, fi - inici);
}

// Firebird names only the constraint: FOREIGN_KEY_ + table + local fields, as the DDL names
// it. After the table's own name when the constraint is on parNomTaula; otherwise the table
// is taken to be five characters long, as the program's table names are.
QString CampForeignKeyFireBird(const QString& parMissatge, const QString& parNomTaula)
{
    const int inici = parMissatge.indexOf(cM72PrefixForeignKey);
    if (inici < 0)
        return QString();
    const int despresPrefix = inici + int(cM72PrefixForeignKey.size());
    const QString nomTaula = parNomTaula.trimmed();
    constexpr int cLongitudNomTaulaPrograma = 5;
    const bool esDeLaTaula =
        !nomTaula.isEmpty()
        && parMissatge.mid(despresPrefix, nomTaula.size()).compare(nomTaula, Qt::CaseInsensitive) == 0;
    // Table and field are joined without a separator, so the table's length decides where the
    // field begins: in FOREIGN_KEY_CLIENPAIS, for the table CLIEN, five characters are skipped and
    // PAIS remains.
    const int llargadaTaula = esDeLaTaula ? int(nomTaula.size()) : cLongitudNomTaulaPrograma;
    const int iniciCamp = despresPrefix + llargadaTaula;
    // The closing quote marks the end of the field. Without one the result is empty, rather than
    // the rest of the message.
    const int cometa = parMissatge.indexOf(u'"', iniciCamp);
    if (cometa < 0)
        return QString();
    return parMissatge.mid(iniciCamp, cometa - iniciCamp).trimmed();
}

// MySQL names the local field after "FOREIGN KEY (" between backquotes.
QString CampForeignKeyMySQL(const QString& parMissatge)
{
    const int pos = parMissatge.indexOf(QStringLiteral("FOREIGN KEY "));
    if (pos < 0)
        return QString();
    // 12 is the length of "FOREIGN KEY ". From "FOREIGN KEY (`PAIS`) REFERENCES" the rest starts
    // at the bracket, the backquotes are at 1 and 6, and the four characters between them are
    // PAIS. A key of several fields yields its first one.
    const QString resta = parMissatge.mid(pos + 12);
    const int obre = resta.indexOf(u'`');
    if (obre < 0)
        return QString();
    const int tanca = resta.indexOf(u'`', obre + 1);
    if (tanca < 0)
        return QString();
    return resta.mid(obre + 1, tanca - obre - 1).trimmed();
}

// Builds the exception for a call made in the wrong state; the caller throws it. It has no field
// and the kind bdErr_Otro.
tM72TaulaExcepcio ErrorEstat(const QString& parNomTaula, const QString& parText)
{
    return tM72TaulaExcepcio(QStringLiteral("Tabla %1: %2").arg(parNomTaula, parText), QString(), bdErr_Otro);
}

}  // namespace

tM72TaulaExcepcio::tM72TaulaExcepcio(const QString& parMessage, const QString& parCampError,
                                     tM72BDError parTipusError)
    : EM72Error(parMessage), TipusError(parTipusError), CampError(parCampError)
{
}

// Works backwards: the constraint name is built again for each declared key with DonaNomForeignKey
// and compared with the one received, so no name has to be taken apart.
QString DonaCampForeignKey(const QString& parNomConstraint, const tM72DefTaules& parTaules)
{
    for (const tM72DefTaula& taula : parTaules) {
        const QStringList entrades = taula.ForeignKeys.split(u',', Qt::SkipEmptyParts);
        for (const QString& entrada : entrades) {
            const int posBarra = entrada.indexOf(u'|');
            if (posBarra < 0)
                continue;
            // An entry reads as local fields, "|", then the rest, with an optional "*" in front.
            // From "*PAIS;PROV|..." the name is built with "PAIS;PROV" and the field returned is
            // PAIS. The "*" has to go first, or the names would not agree.
            QString locals = entrada.left(posBarra).trimmed();
            if (locals.startsWith(u'*'))
                locals.remove(0, 1);
            if (DonaNomForeignKey(taula.Nom, locals).compare(parNomConstraint, Qt::CaseInsensitive) == 0)
                return locals.section(u';', 0, 0).trimmed();
        }
    }
    return QString();
}

tM72TaulaExcepcio TradueixErrorMotor(const DbEngineError& parError, tM72Engine parEngine,
                                     const tM72DefTaules& parTaules, const QString& parNomTaula)
{
    const QString& missatge = parError.Missatge();
    // A repeated key is told by the error's kind alone and carries no field. It is tested before
    // the message is searched, so its text cannot be taken for another error.
    if (parError.Kind() == ekUKViolated)
        return tM72TaulaExcepcio(missatge, QString(), bdErr_ClaveRepetida);
    const QString campNull = CampNotNullDelMissatge(missatge, parEngine);
    if (!campNull.isEmpty())
        return tM72TaulaExcepcio(missatge, campNull, bdErr_CampoNotNULL);

    switch (parEngine) {
    case te_FireBird:
        if (parError.Kind() == ekFKViolated) {
            // The definitions know the constraint even when the engine cut its name short.
            QString camp = DonaCampForeignKey(NomConstraintDelMissatge(missatge), parTaules);
            // The text is the second choice, because cutting it depends on the length of the table
            // name. The kind stays "foreign key" even if neither way finds a field.
            if (camp.isEmpty())
                camp = CampForeignKeyFireBird(missatge, parNomTaula);
            return tM72TaulaExcepcio(missatge, camp, bdErr_ClaveForaneaNoExistente);
        }
        break;
    case te_MySql:
        // The session tells a foreign key by the engine's code; text that merely mentions one
        // (a value too long for a column named so) is another error.
        if (parError.Kind() == ekFKViolated) {
            QString camp = DonaCampForeignKey(NomConstraintDelMissatge(missatge), parTaules);
            if (camp.isEmpty())
                camp = CampForeignKeyMySQL(missatge);
            // Unlike the Firebird branch, an error whose field cannot be found leaves the switch
            // and is reported as bdErr_Otro.
            if (!camp.isEmpty())
                return tM72TaulaExcepcio(missatge, camp, bdErr_ClaveForaneaNoExistente);
        }
        break;
    }
    return tM72TaulaExcepcio(missatge, QString(), bdErr_Otro);
}

// ---- tM72Taula

tM72Taula::tM72Taula(tM72DadesDeThread* parContext) : fContext(parContext) {}

tM72Taula::~tM72Taula() = default;

const tM72DefTaules& tM72Taula::Taules() const
{
    // The function returns a reference, so the empty list has to outlive the call. With no context
    // at all, Open then finds no definition and raises its usual error.
    static const tM72DefTaules cap;
    tM72DadesDeThread* context = fContext ? fContext : ThreadPrincipal();
    return context ? context->Taules : cap;
}

tM72Engine tM72Taula::Engine() const
{
    return fEngine;
}

void tM72Taula::ComprovaObert() const
{
    if (fEstat == dsInactive)
        throw ErrorEstat(TableName, QStringLiteral("no está abierta"));
}

void tM72Taula::ComprovaEditant() const
{
    if (fEstat != dsEdit && fEstat != dsInsert)
        throw ErrorEstat(TableName, QStringLiteral("no está en edición"));
}

int tM72Taula::PosicioCamp(const QString& parNomCamp) const
{
    // A name as declared is found without folding case: a walk over the rows asks for
    // the same fields on every row, and a row being filled in gives them one after another,
    // so the field after the last one found is tried first.
    const int seguent = fDarrerCampTrobat + 1 < fCamps.size() ? fDarrerCampTrobat + 1 : 0;
    // If the last field was found at 2, position 3 is tried now; after the last field the guess
    // starts again at 0. It is a mere guess: a miss goes on to the full search.
    if (seguent < fCamps.size() && fCamps.at(seguent) == parNomCamp)
        return fDarrerCampTrobat = seguent;
    for (int i = 0; i < fCamps.size(); ++i)
        if (fCamps.at(i) == parNomCamp)
            return fDarrerCampTrobat = i;
    const QString nom = parNomCamp.trimmed();
    // Slow path for names with other letter case or outer blanks. It leaves fDarrerCampTrobat as
    // it was.
    for (int i = 0; i < fCamps.size(); ++i)
        if (fCamps.at(i).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int tM72Taula::IndexCamp(const QString& parNomCamp) const
{
    const int index = PosicioCamp(parNomCamp);
    if (index >= 0)
        return index;
    throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado en la tabla %2").arg(parNomCamp, TableName));
}

// Does nothing on a table already open. The state becomes dsBrowse only after CarregaFiles
// succeeds, so a failed SELECT leaves the table inactive, and before First, which refuses an
// inactive table.
void tM72Taula::Open()
{
    if (Active())
        return;
    if (!Connection)
        throw ErrorEstat(TableName, QStringLiteral("sin conexión"));
    const tM72DefTaules& taules = Taules();
    int index = -1;
    for (int i = 0; i < taules.size() && index < 0; ++i)
        if (taules.at(i).Nom.compare(TableName.trimmed(), Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0 || !taules.at(index).DefCamps)
        throw EM72DefinicioBD(QStringLiteral("Tabla %1 sin definición").arg(TableName));

    // Needed before CarregaFiles, which expands the SQL escapes for this engine.
    fEngine = EngineDeConnexio(*Connection);
    fDefTaula = taules.at(index);
    // What was learnt in an earlier opening is dropped, as TableName or Connection may have
    // changed since: the cached INSERT and its flags are tied to field positions, and the triggers
    // and defaults belong to one table.
    fInsercio = SentenciaDeInsercio();
    fTriggersLlegits = false;
    fEscritsPerTriggers.reset();
    fDefectesLlegits = false;
    // fCamps follows the order of the definition, and that position is the index used throughout:
    // in the SELECT list, the rows, fEdicio, fAssignat and fCampsClau.
    fCamps.clear();
    fCampsClau.clear();
    for (int i = 0; i < fDefTaula.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp& camp = *fDefTaula.DefCamps->Items(i);
        fCamps << camp.NomCamp;
        if (EsCampClauPrimaria(camp.Constraints))
            fCampsClau.push_back(i);
    }
    CarregaFiles();
    fEstat = dsBrowse;
    First();
}

// Drops an edit in progress without saving it and releases the SELECT. The filter, the order and
// the re-read mode stay set for the next Open.
void tM72Taula::Close()
{
    fEstat = dsInactive;
    fCursor.reset();
    fFiles.clear();
    fEdicio.clear();
    fAssignat.clear();
    fPos = -1;
    fBof = fEof = true;
}

// Each condition goes in brackets, so that an OR inside one cannot swallow the other: "A=:X OR
// B=:Y" and "C=:Z" give "(A=:X OR B=:Y) AND (C=:Z)". Parameters are added together with the
// condition that uses them, so an inactive filter adds none.
QString tM72Taula::DonaCondicioFiles(tM72Opcions& parParams) const
{
    QStringList condicions;
    if (!Q9CustomWhere.trimmed().isEmpty()) {
        condicions << u'(' + Q9CustomWhere + u')';
        for (const tM72Opcio& opcio : Params.fOpcions)
            parParams.fPosaValorOpcio(opcio.Clau, opcio.Valor);
    }
    if (fFiltrat && !fFiltre.trimmed().isEmpty()) {
        condicions << u'(' + fFiltre + u')';
        for (const tM72Opcio& opcio : fFiltreParams.fOpcions) {
            QVariant valor = opcio.Valor;
            // Texts alone are upper-cased; numbers and dates go as they are. The change is made on
            // a copy, so fFiltreParams keeps the caller's values and switching the option off
            // brings them back.
            if (fFiltreInsensible && valor.metaType().id() == QMetaType::QString)
                valor = valor.toString().toUpper();
            parParams.fPosaValorOpcio(opcio.Clau, valor);
        }
    }
    return condicions.join(QStringLiteral(" AND "));
}

QString tM72Taula::DonaSelect() const
{
    // Collected and thrown away: this method returns the text alone, and CarregaFiles calls
    // DonaCondicioFiles again for the values.
    tM72Opcions params;
    const QString condicio = DonaCondicioFiles(params);
    return condicio.isEmpty() ? DonaSelectCamps() : DonaSelectCamps() + QStringLiteral(" WHERE ") + condicio;
}

void tM72Taula::SetFilter(const QString& parCondicio, const tM72Opcions& parParams)
{
    fFiltre = parCondicio;
    fFiltreParams = parParams;
    if (fFiltrat)
        FiltreCanviat();
}

void tM72Taula::SetFiltered(bool parFiltered)
{
    if (fFiltrat == parFiltered)
        return;
    fFiltrat = parFiltered;
    FiltreCanviat();
}

void tM72Taula::SetFilterCaseInsensitive(bool parInsensible)
{
    if (fFiltreInsensible == parInsensible)
        return;
    fFiltreInsensible = parInsensible;
    if (fFiltrat)
        FiltreCanviat();
}

// On a closed table or during an edit nothing is read; the new filter then counts from the next
// time rows are read. While browsing, the rows are loaded afresh and the position goes to the
// first one.
void tM72Taula::FiltreCanviat()
{
    if (fEstat != dsBrowse)
        return;
    CarregaFiles();
    First();
}

QString tM72Taula::DonaSelectCamps() const
{
    return QStringLiteral("SELECT ") + fCamps.join(u',') + QStringLiteral(" FROM ") + fDefTaula.Nom;
}

QStringList tM72Taula::CampsClau() const
{
    QStringList camps;
    for (int i : fCampsClau)
        camps << fCamps.at(i);
    return camps;
}

void tM72Taula::CarregaFiles()
{
    // Built before anything is cleared: IndexCamp raises an error for an unknown name while the
    // present rows are still intact. Going through fCamps also puts the declared spelling into the
    // SQL, not the caller's.
    QStringList ordre;
    for (const QString& nom : IndexFieldNames.split(u';', Qt::SkipEmptyParts))
        ordre << fCamps.at(IndexCamp(nom));
    if (ordre.isEmpty())
        ordre = CampsClau();
    QString sql = DonaSelect();
    if (!ordre.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordre.join(u',');

    fFiles.Reinicia(int(fCamps.size()));
    fCursor.reset();
    tM72Opcions params;
    DonaCondicioFiles(params);
    // Asked before the SELECT is opened, since an open reading may hold a transaction of its own
    // and the answer would no longer speak of the caller's.
    const bool transaccioDelQueCrida = Connection->InTransaction();
    fCursor = Connection->Open(ExpandeixEscapesSQL(sql, Engine()), params);
    fTipusCamps.clear();
    // The types are kept only if they match the fields one to one. Otherwise the list stays empty,
    // and DecideixCampsRetornats takes that as "types unknown" and has all fields returned.
    if (fCursor->FieldCount() == fCamps.size())
        for (int i = 0; i < fCamps.size(); ++i)
            fTipusCamps.push_back(fCursor->FieldType(i));
    if (transaccioDelQueCrida)
        LlegeixTot();
    else
        LlegeixMes(cFilesPerPagina);
}

// A null fCursor means that nothing remains to be read. With exactly 50 rows the first call reads
// them all and leaves the cursor open; the second finds none, closes it and returns false. It is
// const because rows and cursor are mutable: RecordCount reads on demand.
bool tM72Taula::LlegeixMes(int parFiles) const
{
    int llegides = 0;
    while (fCursor && llegides < parFiles) {
        // The query's values are made in the table's rows.
        if (!fFiles.AfegeixSeguentDeQuery(*fCursor)) {
            fCursor.reset();
            break;
        }
        ++llegides;
    }
    return llegides > 0;
}

void tM72Taula::LlegeixTot() const
{
    // Ends because LlegeixMes resets the cursor once the SELECT gives no more rows.
    while (fCursor)
        LlegeixMes(cFilesPerPagina);
}

int tM72Taula::RecordCount() const
{
    LlegeixTot();
    return int(fFiles.size());
}

// For a key of EMP and NUM gives "EMP=:K0 AND NUM=:K1". The callers pass the row as held in
// fFiles, not fEdicio, so a row whose key is being changed is still found by its old one. Without
// a primary key it throws, as the condition would otherwise be empty and reach the whole table.
QString tM72Taula::DonaCondicioClau(tM72Opcions& parParams, const QVariant* parFila) const
{
    if (fCampsClau.empty())
        throw ErrorEstat(TableName, QStringLiteral("sin clave primaria"));
    QStringList condicions;
    for (size_t j = 0; j < fCampsClau.size(); ++j) {
        const QString nom = NomParametre(u'K', int(j));
        condicions << fCamps.at(fCampsClau[j]) + QStringLiteral("=:") + nom;
        parParams.fPosaValorOpcio(nom, parFila[fCampsClau[j]]);
    }
    return condicions.join(QStringLiteral(" AND "));
}

// When the row is dropped, those after it move down one place, so parPos then denotes the
// following row, or the end of the list. VesAFila counts on this.
bool tM72Taula::RellegeixFila(int parPos, bool parAmbFiltre)
{
    // A row that no longer meets the filter is gone as much as a deleted one.
    tM72Opcions params;
    QString sql = DonaSelectCamps() + QStringLiteral(" WHERE ") + DonaCondicioClau(params, fFiles.Fila(parPos));
    if (parAmbFiltre) {
        const QString condicio = DonaCondicioFiles(params);
        if (!condicio.isEmpty())
            sql += QStringLiteral(" AND ") + condicio;
    }
    auto query = Connection->Open(ExpandeixEscapesSQL(sql, Engine()), params);
    if (query->Next()) {
        fFiles.Substitueix(parPos, query->Values());
        return true;
    }
    fFiles.Esborra(parPos);
    return false;
}

void tM72Taula::VesAFila(int parPos, int parPas)
{
    // Without a key a row cannot be asked for again, so the re-read mode has no effect on such a
    // table.
    if (!fModeRegAReg || fCampsClau.empty()) {
        fPos = parPos;
        return;
    }
    // A row deleted by another user is dropped and the move goes on past it.
    int pos = parPos;
    // Going forward, pos does not change after a row is dropped: if row 3 goes, the old row 4 is
    // now 3 and is tried next. Going backward, pos has to be lowered. At the end of the rows read,
    // a forward move fetches another page before giving up.
    while (pos >= 0 && (pos < int(fFiles.size()) || (parPas > 0 && LlegeixMes(cFilesPerPagina)))) {
        if (RellegeixFila(pos)) {
            fPos = pos;
            return;
        }
        if (parPas < 0)
            --pos;
    }
    // No row was left in that direction. The position is held within the list, or is -1 when it is
    // empty, and the flag for that end is raised.
    fPos = fFiles.empty() ? -1 : std::clamp(pos, 0, int(fFiles.size()) - 1);
    if (parPas > 0)
        fEof = true;
    else
        fBof = true;
}

void tM72Taula::ModeRelecturaRegAReg(bool parModeRegAReg)
{
    fModeRegAReg = parModeRegAReg;
}

void tM72Taula::First()
{
    ComprovaObert();
    fBof = true;
    fEof = fFiles.empty();
    fPos = -1;
    if (!fFiles.empty())
        VesAFila(0, 1);
    // Worked out again because the re-read in VesAFila may have dropped all the rows.
    fEof = fFiles.empty();
}

void tM72Taula::Last()
{
    ComprovaObert();
    // The last row is known only when the whole SELECT has been read.
    LlegeixTot();
    fBof = fFiles.empty();
    fEof = true;
    fPos = -1;
    if (!fFiles.empty())
        VesAFila(int(fFiles.size()) - 1, -1);
    fBof = fFiles.empty();
}

void tM72Taula::Next()
{
    ComprovaObert();
    if (fFiles.empty()) {
        fBof = fEof = true;
        return;
    }
    fBof = false;
    // Standing on the last row read does not mean standing on the last row of the table, so
    // another page is asked for before deciding.
    if (fPos + 1 >= int(fFiles.size()))
        LlegeixMes(cFilesPerPagina);
    if (fPos + 1 < int(fFiles.size())) {
        // Cleared before the move, because VesAFila raises it again if the rows ahead turn out to
        // be gone.
        fEof = false;
        VesAFila(fPos + 1, 1);
        return;
    }
    // At the last row: it stays current, re-read in record-by-record mode.
    VesAFila(fPos, -1);
    // Eof is raised by the move made from the last row, not on arriving there. With three rows,
    // two calls reach the third and the next one sets Eof, so a loop that runs until Eof handles
    // the last row too.
    fEof = true;
}

void tM72Taula::Prior()
{
    ComprovaObert();
    if (fFiles.empty()) {
        fBof = fEof = true;
        return;
    }
    fEof = false;
    if (fPos > 0) {
        fBof = false;
        VesAFila(fPos - 1, -1);
        return;
    }
    // Already on the first row: it stays current and is re-read if that mode is on. Here the walk
    // goes forward, as nothing lies before it.
    VesAFila(fPos, 1);
    fBof = true;
}

// Searches the rows in memory, after reading those that remain, from the top and not from the
// current one. The first match wins. Unknown fields and a wrong number of values raise an error
// before any row is read.
bool tM72Taula::Locate(const QStringList& parCamps, const tM72ArrayOfVariant& parValors)
{
    ComprovaObert();
    std::vector<int> indexos;
    for (const QString& nom : parCamps)
        indexos.push_back(IndexCamp(nom));
    if (int(indexos.size()) != parValors.size())
        throw ErrorEstat(TableName, QStringLiteral("búsqueda con un número de valores distinto del de campos"));
    LlegeixTot();
    for (int fila = 0; fila < int(fFiles.size()); ++fila) {
        bool iguals = true;
        for (size_t i = 0; i < indexos.size() && iguals; ++i)
            iguals = ValorsIguals(fFiles.Valor(fila, indexos[i]), parValors.at(int(i)));
        if (iguals) {
            fBof = fEof = false;
            VesAFila(fila, 1);
            return true;
        }
    }
    return false;
}

bool tM72Taula::FindKey(const tM72ArrayOfVariant& parValors)
{
    QStringList camps = IndexFieldNames.split(u';', Qt::SkipEmptyParts);
    if (camps.isEmpty())
        camps = CampsClau();
    // Fewer values than fields search by the leading ones: with "EMP;NUM;LIN" and two values, EMP
    // and NUM are compared. With more values than fields, Locate raises its error.
    while (camps.size() > parValors.size())
        camps.removeLast();
    return Locate(camps, parValors);
}

// Taken from the stored rows, not from the row being edited. Empty when there is no current row or
// no primary key.
tM72ArrayOfVariant tM72Taula::Bookmark() const
{
    tM72ArrayOfVariant clau;
    if (fPos < 0 || fPos >= int(fFiles.size()))
        return clau;
    for (int i : fCampsClau)
        clau.append(fFiles.Valor(fPos, i));
    return clau;
}

bool tM72Taula::GotoBookmark(const tM72ArrayOfVariant& parBookmark)
{
    // The test for empty matters: Locate with no fields and no values would match the first row
    // and report success.
    return !parBookmark.isEmpty() && Locate(CampsClau(), parBookmark);
}

void tM72Taula::Refresh()
{
    ComprovaObert();
    if (fEstat != dsBrowse)
        throw ErrorEstat(TableName, QStringLiteral("en edición"));
    // Has to be taken before CarregaFiles, which empties the rows that it is read from.
    const tM72ArrayOfVariant clau = Bookmark();
    CarregaFiles();
    if (!GotoBookmark(clau))
        First();
}

bool tM72Taula::FindField(const QString& parNomCamp) const
{
    return PosicioCamp(parNomCamp) >= 0;
}

QVariant tM72Taula::FieldByName(const QString& parNomCamp) const
{
    ComprovaObert();
    const int index = IndexCamp(parNomCamp);
    // During an edit the buffer answers, so values just assigned are seen at once, before Post.
    if (fEstat == dsEdit || fEstat == dsInsert)
        return fEdicio.at(index);
    if (fPos < 0 || fPos >= int(fFiles.size()))
        return QVariant();
    return fFiles.Valor(fPos, index);
}

void tM72Taula::SetFieldByName(const QString& parNomCamp, const QVariant& parValor)
{
    ComprovaEditant();
    const int index = IndexCamp(parNomCamp);
    fEdicio[index] = parValor;
    // Marked even when the value is NULL or unchanged. An INSERT then sends that NULL, whereas a
    // field left unmarked is omitted and takes its column default.
    fAssignat[index] = true;
}

void tM72Taula::Append()
{
    ComprovaObert();
    if (fEstat != dsBrowse)
        throw ErrorEstat(TableName, QStringLiteral("ya está en edición"));
    // No write runs beside an open reading: the new row goes after the ones there are.
    LlegeixTot();
    // fPos is left alone until the insert succeeds; this copy is what CancelaEdicio goes back to.
    fPosAbansInsercio = fPos;
    fEdicio = tM72ArrayOfVariant(fCamps.size());
    fAssignat.assign(fCamps.size(), false);
    fEstat = dsInsert;
}

void tM72Taula::Edit()
{
    ComprovaObert();
    if (fEstat == dsEdit || fEstat == dsInsert)
        return;
    if (fPos < 0 || fPos >= int(fFiles.size()))
        throw ErrorEstat(TableName, QStringLiteral("sin registro actual"));
    // Closes the reading before the write that Post will make, as in Append.
    LlegeixTot();
    fEdicio = fFiles.Copia(fPos);
    fAssignat.assign(fCamps.size(), false);
    fEstat = dsEdit;
}

void tM72Taula::AcabaEdicio()
{
    fEdicio.clear();
    fAssignat.clear();
    fEstat = dsBrowse;
}

void tM72Taula::CancelaEdicio()
{
    if (fEstat == dsInsert)
        fPos = fPosAbansInsercio;
    AcabaEdicio();
}

void tM72Taula::Cancel()
{
    if (fEstat == dsEdit || fEstat == dsInsert)
        CancelaEdicio();
}

// The order of the handlers matters. An exception that already has its kind and field passes on as
// it is, an engine error is translated, and the rest become bdErr_Otro. The first two end the edit
// before throwing.
void tM72Taula::Post()
{
    ComprovaEditant();
    const tM72Engine engine = Engine();
    try {
        if (fEstat == dsInsert)
            PostInsercio();
        else
            PostModificacio();
    } catch (const tM72TaulaExcepcio&) {
        CancelaEdicio();
        throw;
    } catch (const DbEngineError& error) {
        CancelaEdicio();
        throw TradueixErrorMotor(error, engine, Taules(), fDefTaula.Nom);
    } catch (const std::exception& error) {
        throw tM72TaulaExcepcio(QString::fromUtf8(error.what()), QString(), bdErr_Otro);
    }
}

// For fields A, B and C with B assigned and A and C returned, gives "INSERT INTO T (B) VALUES (?)
// RETURNING A,C". fRetornats counts in the comparison only when parRetorna is set. The reference
// points into fInsercio and holds until the next statement is built.
const QString& tM72Taula::SentenciaInsercio(bool parRetorna)
{
    if (!fInsercio.SQL.isEmpty() && fInsercio.Assignats == fAssignat && fInsercio.Retorna == parRetorna
        && (!parRetorna || fInsercio.Retornats == fRetornats))
        return fInsercio.SQL;
    QStringList columnes;
    QStringList valors;
    QStringList retornades;
    for (int i = 0; i < fCamps.size(); ++i) {
        if (parRetorna && fRetornats[i])
            retornades << fCamps.at(i);
        if (!fAssignat[i])
            continue;
        columnes << fCamps.at(i);
        // The marks are positional: this loop and the one in PostInsercio must walk the fields in
        // the same order, or values would land in the wrong columns.
        valors << QStringLiteral("?");
    }
    QString sql = QStringLiteral("INSERT INTO ") + fDefTaula.Nom;
    // With nothing assigned there is no column list to write, and the two engines spell an insert
    // made of defaults alone differently.
    if (!columnes.isEmpty())
        sql += QStringLiteral(" (") + columnes.join(u',') + QStringLiteral(") VALUES (") + valors.join(u',') + u')';
    else
        sql += Engine() == te_MySql ? QStringLiteral(" () VALUES ()") : QStringLiteral(" DEFAULT VALUES");
    // The generated key, the column defaults and what the triggers set come back with the
    // insert itself.
    if (!retornades.isEmpty())
        sql += QStringLiteral(" RETURNING ") + retornades.join(u',');
    fInsercio = {fAssignat, parRetorna ? fRetornats : std::vector<bool>(), parRetorna, sql};
    return fInsercio.SQL;
}

void tM72Taula::DecideixCampsRetornats()
{
    if (!fTriggersLlegits) {
        // Set before the reading, so that a failure is not tried again on each insert; Open clears
        // it.
        fTriggersLlegits = true;
        fEscritsPerTriggers.reset();
        std::optional<QStringList> camps;
        try {
            camps = CampsDelsTriggersDInsercio(*Connection, Engine(), fDefTaula.Nom);
        } catch (const DbEngineError&) {
            // Not known: every field comes back.
        }
        if (camps) {
            std::vector<bool> escrits(fCamps.size(), false);
            for (const QString& camp : *camps) {
                const int index = PosicioCamp(camp);
                if (index >= 0)
                    escrits[index] = true;
            }
            fEscritsPerTriggers = std::move(escrits);
        }
    }
    const int numCamps = int(fCamps.size());
    const bool coneguts = fEscritsPerTriggers && int(fTipusCamps.size()) == numCamps;
    // Starts from "everything comes back" and takes out the fields whose stored value can be told
    // beforehand. If ID is unassigned, NOM is assigned with a known stored form and DATA is
    // written by a trigger, the result is true, false, true.
    fRetornats.assign(numCamps, true);
    fValorsDesats.resize(numCamps);
    if (!coneguts)
        return;
    for (int i = 0; i < numCamps; ++i) {
        if (!fAssignat[i] || (*fEscritsPerTriggers)[i])
            continue;
        std::optional<QVariant> desat = ValorDesat(fTipusCamps[i], fEdicio.at(i), Engine());
        if (!desat)
            continue;
        fValorsDesats[i] = std::move(*desat);
        fRetornats[i] = false;
    }
    if (Engine() == te_MySql)
        NoTornisElsDefectesLiterals();
}

// Call it only once the triggers and column types are known: it reads fEscritsPerTriggers without
// testing it and indexes fTipusCamps by field.
void tM72Taula::NoTornisElsDefectesLiterals()
{
    if (!fDefectesLlegits) {
        fDefectesLlegits = true;
        try {
            fDefectesLiterals = DefectesLiteralsMariaDb(*Connection, Engine(), fDefTaula.Nom);
        } catch (const DbEngineError&) {
            // Not known: they come back.
            fDefectesLiterals.clear();
        }
    }
    for (int i = 0; i < int(fCamps.size()); ++i) {
        // Assigned fields were settled by the caller, a trigger may replace the default, and a
        // generated key has no value until the server gives it one.
        if (fAssignat[i] || (*fEscritsPerTriggers)[i] || fDefTaula.DefCamps->Items(i)->Constraints == tcPrimaryKeyGenerator)
            continue;
        const auto defecte = fDefectesLiterals.constFind(fCamps.at(i).toUpper());
        if (defecte == fDefectesLiterals.constEnd())
            continue;
        std::optional<QVariant> desat = ValorDesat(fTipusCamps[i], *defecte, Engine());
        if (!desat)
            continue;
        fValorsDesats[i] = std::move(*desat);
        fRetornats[i] = false;
    }
}

void tM72Taula::PostInsercio()
{
    // Kept from row to row, so that its room is not made again.
    QVariantList& valors = fValorsInsercio;
    valors.clear();
    valors.reserve(fCamps.size());
    for (int i = 0; i < fCamps.size(); ++i)
        if (fAssignat[i])
            valors.append(fEdicio.at(i));
    // A connection that can return values from the INSERT saves the second trip made by the other
    // path.
    if (Connection->InsertReturns())
        PostInsercioRetornant(valors);
    else
        PostInsercioRellegint(valors);
}

void tM72Taula::PostInsercioRetornant(const QVariantList& parValors)
{
    DecideixCampsRetornats();
    const auto retornat = [](bool parRetornat) { return parRetornat; };
    const bool totsRetornats = std::all_of(fRetornats.begin(), fRetornats.end(), retornat);
    const bool capRetornat = std::none_of(fRetornats.begin(), fRetornats.end(), retornat);
    const bool clauDeLaResposta = !capRetornat && NomesTornaLaClauGenerada();
    // If no field is to come back, the statement has no RETURNING part even with true, because its
    // list is empty; hence the plain execution below.
    const QString& sql = SentenciaInsercio(!clauDeLaResposta);
    QVariantList& tornada = fFilaRetornada;
    tornada.clear();
    if (capRetornat || clauDeLaResposta)
        Connection->ExecSQLPositional(sql, parValors);
    else
        Connection->ExecSQLReturningPositional(sql, parValors, tornada);
    if (clauDeLaResposta) {
        const std::optional<qint64> clau = Connection->LastGeneratedKey();
        // Put in the same shape as a RETURNING answer of one column, so that the loop below places
        // it in the key field.
        tornada = {clau ? QVariant(*clau) : QVariant()};
    }
    tM72ArrayOfVariant fila;
    // When all fields come back the answer is itself the row, in field order, and the edit buffer
    // is not needed.
    if (totsRetornats && !tornada.isEmpty()) {
        fila = tornada;
        if (fila.size() != fCamps.size())
            fila.resize(fCamps.size());
    } else {
        fila = std::move(fEdicio);
        int columna = 0;
        // Merges two sources. With fRetornats true, false, true and the answer {7, D}, field 0
        // takes 7, field 1 its foreseen stored value and field 2 takes D. columna advances only
        // over returned fields, which keeps the answer aligned with them.
        for (int i = 0; i < fila.size(); ++i) {
            if (!fRetornats[i])
                fila[i] = std::move(fValorsDesats[i]);
            else if (columna < tornada.size())
                fila[i] = tornada.at(columna++);
        }
    }
    // The new row goes to the end whatever the order of the rows; it takes its sorted place at the
    // next load. Append has already read the remaining rows, so none can arrive behind it.
    fFiles.Afegeix(std::move(fila));
    fPos = int(fFiles.size()) - 1;
    AcabaEdicio();
    fBof = fEof = false;
}

bool tM72Taula::NomesTornaLaClauGenerada() const
{
    if (Engine() != te_MySql || !fEscritsPerTriggers)
        return false;
    int retornats = 0;
    int clau = -1;
    for (int i = 0; i < int(fRetornats.size()); ++i)
        if (fRetornats[i]) {
            ++retornats;
            clau = i;
        }
    // The connection's last generated key stands for the field only if the server made it: not
    // when the caller assigned the key, nor when a trigger may have changed it.
    return retornats == 1 && !fAssignat[clau] && !(*fEscritsPerTriggers)[clau]
           && fDefTaula.DefCamps->Items(clau)->Constraints == tcPrimaryKeyGenerator;
}

// Adds the row as it was sent, completed with the generated key, and then reads it back by that
// key. The re-read leaves the filter out, so a new row that does not meet it still remains as the
// current one.
void tM72Taula::PostInsercioRellegint(const QVariantList& parValors)
{
    tM72ArrayOfVariant fila = fEdicio;
    Connection->ExecSQLPositional(SentenciaInsercio(false), parValors);
    for (int i : fCampsClau)
        if (!fAssignat[i] && fDefTaula.DefCamps->Items(i)->Constraints == tcPrimaryKeyGenerator) {
            if (const std::optional<qint64> clau = Connection->LastGeneratedKey())
                fila[i] = *clau;
        }
    fFiles.Afegeix(std::move(fila));
    fPos = int(fFiles.size()) - 1;
    AcabaEdicio();
    fBof = fEof = false;
    // The defaults of the fields left unassigned are read back.
    if (!fCampsClau.empty())
        RellegeixFila(fPos, false);
}

// Writes the assigned fields alone, as in "UPDATE T SET NOM=:P1 WHERE ID=:K0", so changes made by
// others to the remaining fields are not overwritten. With nothing assigned no statement is sent.
void tM72Taula::PostModificacio()
{
    QStringList assignacions;
    tM72Opcions params;
    for (int i = 0; i < fCamps.size(); ++i) {
        if (!fAssignat[i])
            continue;
        const QString nom = NomParametre(u'P', i);
        assignacions << fCamps.at(i) + QStringLiteral("=:") + nom;
        params.fPosaValorOpcio(nom, fEdicio.at(i));
    }
    if (!assignacions.isEmpty()) {
        const QString sql = QStringLiteral("UPDATE ") + fDefTaula.Nom + QStringLiteral(" SET ")
                            + assignacions.join(u',') + QStringLiteral(" WHERE ")
                            + DonaCondicioClau(params, fFiles.Fila(fPos));
        // The key no longer matched a row. Post receives this exception, cancels the edit and
        // passes it on.
        if (Connection->ExecSQL(sql, params) == 0)
            throw tM72TaulaExcepcio(QStringLiteral("El registro ha sido modificado o borrado por otro usuario"),
                                    QString(), bdErr_NingunRegistroActualizado);
        fFiles.Substitueix(fPos, fEdicio);
    }
    AcabaEdicio();
}

void tM72Taula::Delete()
{
    ComprovaObert();
    // Ends any edit first. After an Append this goes back to the earlier position, so the row
    // deleted is the one that was current before.
    Cancel();
    if (fPos < 0 || fPos >= int(fFiles.size()))
        throw ErrorEstat(TableName, QStringLiteral("sin registro actual"));
    LlegeixTot();
    tM72Opcions params;
    const QString sql = QStringLiteral("DELETE FROM ") + fDefTaula.Nom + QStringLiteral(" WHERE ")
                        + DonaCondicioClau(params, fFiles.Fila(fPos));
    Connection->ExecSQL(sql, params);
    // Comes after the statement, so a refusal by the engine leaves the row in the list.
    fFiles.Esborra(fPos);
    if (fFiles.empty()) {
        fPos = -1;
        fBof = fEof = true;
        return;
    }
    // The following row has moved into this position and becomes current. If the last one was
    // deleted, the minimum picks the new last row: of three rows, deleting position 2 leaves
    // position 1.
    VesAFila(std::min(fPos, int(fFiles.size()) - 1), 1);
}
