#pragma once

// Scratch tables for reports, imports, search lists and calculations: rows collected
// from several places, then joined or sorted with SQL. The tables live in a private
// in-memory SQLite database held by the caller (a connection with "DriverID=SQLite"),
// built from an ordinary table definition; SQL on that connection reads them by name.
// Nothing reaches the database server.
//
// Amounts are held exactly (see SqliteSession.h: in SQL an amount column counts
// ten-thousandths); dates and times come back as QDate, QTime and QDateTime.

#include "DbConnection.h"
#include "M72.BD.Estruc.h"

#include <QHash>

#include <memory>
#include <vector>

// What a memory-table field holds, chosen from the definition's field type.
enum class MemoryFieldKind { String, Integer, LargeInt, Currency, Memo, Date, Time, DateTime, Boolean };

struct MemoryField {
    QString Nom;
    MemoryFieldKind Kind = MemoryFieldKind::String;
    quint16 Longitud = 0;
};

// tNumeric and tNumericPositiu with decimals are amounts; with more than 9 digits, large
// integers. Raises EM72DefinicioBD "Tipo incorrecto" for a type outside tM72TipusDada.
MemoryFieldKind MemoryFieldKindOf(const tM72DefinicioCamp& parCamp);

// A copy of the definition a memory table was built from, for callers that read it back.
// The copy shares the field list with the caller's definition.
class tDefTaulaContenidor {
public:
    explicit tDefTaulaContenidor(const tM72DefTaula& parDefTaula) : DefTaula(parDefTaula) {}
    tM72DefTaula DefTaula;
};

class tM72ConnexioTemporal;

// One scratch table: the SQL table of that name as a dataset. Rows are visited in the
// order they were added; one of them is current. A record is appended (Append) or the
// current one edited (Edit), its values set, then saved (Post) or dropped (Cancel).
class tM72TaulaMemoria {
public:
    tM72TaulaMemoria(const tM72TaulaMemoria&) = delete;
    tM72TaulaMemoria& operator=(const tM72TaulaMemoria&) = delete;

    const QString& Nom() const { return fNom; }
    // Index of the first field that value arrays fill (AssignaValorsACamps).
    int Tag() const { return fTag; }
    // Null unless asked for when the table was created.
    tDefTaulaContenidor* Contenidor() const { return fContenidor.get(); }
    DbConnection& Connexio() const;

    int FieldCount() const { return int(fCamps.size()); }
    // Raises std::out_of_range outside 0..FieldCount-1.
    const MemoryField& Field(int parIndex) const { return fCamps.at(parIndex); }
    // Case-insensitive, as SQL sees the names; -1 when absent.
    int FieldIndex(const QString& parNom) const;

    // Navigation. Next on the last row, and Prior on the first, stay there and set Eof or
    // Bof; on an empty table both are set. Moving ends nothing: call it with no record
    // being appended or edited (EConvertError otherwise).
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    // There is a current row (false on an empty table).
    bool HasCurrent() const { return fCurrent != 0; }

    // Starts a new record with every field NULL.
    void Append();
    bool Appending() const { return fState == State::Appending; }
    // Starts editing the current row; EConvertError without one.
    void Edit();
    bool Editing() const { return fState == State::Editing; }
    // Appending or editing: field values may be set.
    bool Modifying() const { return fState != State::Browsing; }
    // The value is converted to the field's kind; EConvertError when it cannot be, and
    // when no record is being appended or edited.
    void SetFieldValue(int parIndex, const QVariant& parValue);
    void SetFieldValue(const QString& parNom, const QVariant& parValue);
    // The record being appended or edited, else the current row (NULL without one).
    QVariant FieldValue(int parIndex) const;
    QVariant FieldValue(const QString& parNom) const;
    // Saves the record being appended (it becomes the current row) or edited.
    void Post();
    // Drops the changes; the current row stays the one before Append or Edit.
    void Cancel();
    // Deletes the current row; the next one becomes current, or the one before when it
    // was the last. While appending, the same as Cancel. EConvertError without a row.
    void Delete();

    qint64 RecordCount() const;

private:
    friend class tM72ConnexioTemporal;
    enum class State { Browsing, Appending, Editing };

    tM72TaulaMemoria(tM72ConnexioTemporal& parConnexio, const QString& parNom, int parTag,
                     std::vector<MemoryField> parCamps);
    // The statements on the row fields, built once with the table (positional parameters:
    // the session keeps them compiled between rows).
    QString SelectSQL() const;
    QString InsertSQL() const;
    QString UpdateSQL() const;
    void RequireBrowsing() const;
    // The row id next to parFrom in that direction (0: none).
    qint64 Neighbour(qint64 parFrom, bool parForward) const;
    qint64 EdgeRow(bool parFirst) const;
    // Makes that row current and reads its values (0: no current row).
    void MoveTo(qint64 parRowId);
    // Reads the values of the current row when Post left them unread.
    void ReadCurrent() const;

    tM72ConnexioTemporal* fConnexio;
    QString fNom;
    int fTag;
    std::vector<MemoryField> fCamps;
    QHash<QString, int> fIndexNoms;
    const QString fSelectSQL;
    const QString fInsertSQL;
    const QString fUpdateSQL;
    const QString fFirstSQL, fLastSQL, fNextSQL, fPriorSQL;
    std::unique_ptr<tDefTaulaContenidor> fContenidor;
    State fState = State::Browsing;
    QVariantList fRecord;
    qint64 fCurrent = 0;
    mutable QVariantList fCurrentValues;
    mutable bool fCurrentUnread = false;
    bool fEof = true;
    bool fBof = true;
};

// The holder of a caller's scratch tables: an in-memory SQLite connection that owns its
// memory tables; they all end with it.
class tM72ConnexioTemporal : public DbConnection {
public:
    tM72ConnexioTemporal();
    ~tM72ConnexioTemporal();

    // Exact comparison of names; null when there is none.
    tM72TaulaMemoria* BuscaTaula(const QString& parNom) const;
    // Builds the table of the definition (an existing one of that name is not checked).
    tM72TaulaMemoria& AfegeixTaula(const tM72DefTaula& parDefTaula, bool parAmbContenidor);
    // Drops the table with its rows; the reference is no longer valid.
    void AlliberaTaula(tM72TaulaMemoria& parTaula);

private:
    std::vector<std::unique_ptr<tM72TaulaMemoria>> fTaules;
};

// The memory table of the definition in the caller's holder; an empty holder receives a
// new connected one. A table of that name already there is returned as it is, rows
// included. With parAmbContenidor the table keeps a copy of the definition.
tM72TaulaMemoria& CreaTaulaTemporal(std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                    const tM72DefTaula& parDefTaula, bool parAmbContenidor);

// Appends a field per column of the query, typed by the column's declared type
// (DbQuery::FieldType): integers are numbers without decimals; NUMERIC, DECIMAL and reals
// numbers with 4 decimals; amounts tMoneda with 4; dates, times and time stamps
// (date and time) their kinds; Booleans tBoolea; text and binary BLOBs memos; every other
// column a text. The length is the column's size (a CHAR(40) gives 40 whatever it holds).
// A column the engine gives no type (an SQLite expression) is judged by its value in the
// current row, a NULL or no row giving a text of length 0. Without parAdmetDuplicats a
// column whose name is already defined is left out; with it the name gets "_1", "_2"...
// until it is free.
void AfegeixDefinicioCampsDeQuery(tM72DefinicioCamps& parDefCamps, const DbQuery& parQuery,
                                  bool parAdmetDuplicats);

// Fills the record being appended or edited from the field whose index is the table's
// Tag on, one value per field as far as both go. NULL values and values that do not
// convert to their field's kind are skipped: the field keeps its value. EConvertError when
// no record is being appended or edited.
void AssignaValorsACamps(tM72TaulaMemoria& parDataSet, const tM72ArrayOfVariant& parValors);

// Copies the query's current row into the array, element i for column i, keeping each
// value's type (amounts stay Money). A shorter array is first extended with NULLs; extra
// elements are left as they are.
void LlegeixValorsCamps(const DbQuery& parQuery, tM72ArrayOfVariant& parValors);
