#pragma once

// The payroll engine's in-memory table: one worker's rows copied out of the company
// database, read and written with the ordinary dataset moves (first, next, prior, last,
// insert, append, edit, post, delete, bookmarks, a filter) while no database is touched.
// Rows are fixed-size byte records; several datasets can share one record store and move
// over it independently, each with a filter of its own (the engine's views).
//
// Record layout: fields follow each other in field order, each in its native form (see
// tPYTipusCamp); a field that is not required is followed by one null-flag byte (0 with a
// value, 255 null). A field's byte offset is its Tag(). A new record holds zeros, its
// nullable fields flagged null. Every record has one memo text, shared by all its memo and
// blob fields.

#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Taula.h"
#include "Money.h"
#include "PY.CalculIRPF.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DbQuery;
class DbRowView;
class tPYDataSet;

// Room for a String field's text.
using tPYTextCamp = QVarLengthArray<char16_t, 64>;

// The kinds of field and their native form in the record: SmallInt qint16, Integer qint32,
// LargeInt qint64, Float double, Currency the money's ten-thousandths (qint64), Boolean one
// byte, DateTime and Time milliseconds (qint64: days since the Julian epoch times a day's
// milliseconds plus the time of day; Time only the time of day), String Size()+1 UTF-16 code
// units ending in zero. Memo and Blob hold nothing in the record: their value is the record's
// memo text.
enum class tPYTipusCamp { SmallInt, Integer, LargeInt, Float, Currency, Boolean, DateTime, Time, String, Memo, Blob };

// The integer kinds (filters compare these as integers, everything else as text).
bool EsTipusEnter(tPYTipusCamp parTipus);

// One field definition: what CopiaEstructura builds from another dataset or a query.
struct tPYDefCamp {
    QString Nom;
    tPYTipusCamp Tipus = tPYTipusCamp::String;
    int Size = 0;  // characters of a String; 0 otherwise
    bool Required = false;
};

// A field of a tPYDataSet: reads and writes the current record of its dataset in place.
// Read with no current record, a field is null. A null reads as 0, false, an empty text or a
// null date. Writing needs the dataset in edit or insert state (EM72Error otherwise).
class tPYCamp {
public:
    const QString& FieldName() const { return fDef.Nom; }
    tPYTipusCamp DataType() const { return fDef.Tipus; }
    int Size() const { return fDef.Size; }
    bool Required() const { return fDef.Required; }
    bool IsBlob() const { return fDef.Tipus == tPYTipusCamp::Memo || fDef.Tipus == tPYTipusCamp::Blob; }
    // Byte offset of the field in the record.
    int Tag() const { return fOffset; }
    // Bytes of the value in the record (without the null flag).
    int DataSize() const { return fMida; }
    int FieldNo() const { return fIndex; }
    tPYDataSet& DataSet() const { return *fDataSet; }

    // A memo is null when its text is empty.
    bool IsNull() const;
    // Integers in decimal, money in its shortest text with "." ("12.5"), dates "dd/MM/yyyy"
    // (with " hh:mm:ss" when the time is not midnight), Booleans "True"/"False".
    QString AsString() const;
    // Money and floats truncated toward zero; a text by TexteAEnter.
    qint64 AsInteger() const;
    Money AsCurrency() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    // Typed as the field: qint64, Money, double, bool, QDateTime, QTime, QString; null as an
    // invalid QVariant.
    QVariant Value() const;
    // A String field's text of the current record, copied into the buffer and seen there
    // (empty when null or with no current record).
    QStringView TextEnRegistre(tPYTextCamp& parBuffer) const;
    // A String field's text of the current record compared with parValor code unit by code unit
    // where it stands (a null text, or no current record, compares as empty): <0, 0 or >0.
    int ComparaText(QStringView parValor) const;

    // A text longer than the field is cut to its size; a value that does not convert (a text
    // that is no number for a number field) raises EConvertError.
    void SetAsString(const QString& parValor);
    void SetAsInteger(qint64 parValor);
    void SetAsCurrency(const Money& parValor);
    void SetAsFloat(double parValor);
    void SetAsBoolean(bool parValor);
    void SetAsDateTime(const QDateTime& parValor);
    // On a date-time field the day's midnight; an invalid day clears it.
    void SetAsDate(const QDate& parValor);
    // An invalid or null variant clears the field; QDate, QDateTime, QTime, Money, numbers
    // and texts as their kind allows (EConvertError otherwise).
    void SetValue(const QVariant& parValor);
    void Clear();

private:
    friend class tPYDataSet;
    // A String field's text in the current record and its length in characters; null (length 0)
    // when null or with no current record.
    const std::byte* TextDelRegistre(qsizetype& parLlargada) const;

    tPYCamp(tPYDataSet* parDataSet, tPYDefCamp parDef, int parIndex, int parOffset, int parMida)
        : fDataSet(parDataSet), fDef(std::move(parDef)), fIndex(parIndex), fOffset(parOffset), fMida(parMida)
    {
    }

    tPYDataSet* fDataSet;
    tPYDefCamp fDef;
    int fIndex;
    int fOffset;
    int fMida;
};

// A field name resolved against a dataset's layout on first use: it remembers the field's
// number for the last few layouts it met (the engine reads one name from several caches of one
// table) and looks the name up again only in a layout it has not met. Shared by every thread:
// each remembered pair is one word, read and written whole, so that a race only costs a lookup.
class tPYNomCamp {
public:
    constexpr explicit tPYNomCamp(const char* parNom) : fNom(parNom) {}
    tPYNomCamp(const tPYNomCamp&) = delete;
    tPYNomCamp& operator=(const tPYNomCamp&) = delete;

    const char* Nom() const { return fNom; }
    // The dataset's field of this name (as FindField finds it); null when its layout has none.
    tPYCamp* Camp(const tPYDataSet& parDataSet) const;

private:
    const char* fNom;
    // The layout's number in the high bits, the field's number plus one in the low 16 (all
    // ones: no such field); 0 is no layout.
    mutable std::array<std::atomic<quint64>, 4> fResolts{};
    mutable std::atomic<unsigned> fSeguent{0};
};

// A literal name as a template argument: one handle per name for the whole program.
template <size_t N>
struct tPYTextNomCamp {
    char Text[N];
    constexpr tPYTextNomCamp(const char (&parText)[N]) { std::copy_n(parText, N, Text); }
};

template <tPYTextNomCamp L>
inline constinit tPYNomCamp cPYNomCamp{L.Text};

// "S_LIQUIDO"_camp: the handle of that name.
template <tPYTextNomCamp L>
constexpr const tPYNomCamp& operator""_camp()
{
    return cPYNomCamp<L>;
}

// The handles of a numbered family of fields, prefix P and numbers 1 to 32 ("S_CANT1".."S_CANT32").
template <tPYTextNomCamp P>
class tPYNomsNumerats {
public:
    static constexpr int cMaxim = 32;
    // Null outside 1..cMaxim.
    static const tPYNomCamp* De(int parN)
    {
        return parN >= 1 && parN <= cMaxim ? &cCamps[size_t(parN)] : nullptr;
    }

private:
    static constexpr size_t cMidaNom = sizeof(P.Text) + 2;
    static constexpr std::array<std::array<char, cMidaNom>, cMaxim + 1> Noms()
    {
        std::array<std::array<char, cMidaNom>, cMaxim + 1> noms{};
        for (int n = 1; n <= cMaxim; ++n) {
            size_t i = 0;
            for (; P.Text[i] != '\0'; ++i)
                noms[size_t(n)][i] = P.Text[i];
            if (n >= 10)
                noms[size_t(n)][i++] = char('0' + n / 10);
            noms[size_t(n)][i] = char('0' + n % 10);
        }
        return noms;
    }
    static constexpr std::array<std::array<char, cMidaNom>, cMaxim + 1> cNoms = Noms();
    template <size_t... I>
    static constexpr std::array<tPYNomCamp, sizeof...(I)> Camps(std::index_sequence<I...>)
    {
        return {tPYNomCamp(cNoms[I].data())...};
    }
    static constinit inline std::array<tPYNomCamp, cMaxim + 1> cCamps = Camps(std::make_index_sequence<cMaxim + 1>());
};

// The record store: records in row order and one memo text per record (same index). Its
// owner is the dataset that created it; other datasets may share it. When its owner goes,
// the records go with it and a sharer is left on an empty store.
class tPYDadesDataSet {
public:
    explicit tPYDadesDataSet(const tPYDataSet* parOwner);
    tPYDadesDataSet(const tPYDadesDataSet&) = delete;
    tPYDadesDataSet& operator=(const tPYDadesDataSet&) = delete;

    const tPYDataSet* Owner() const { return fOwner; }
    int Count() const { return int(fRegistres.size()); }
    void Buida();
    // Counts every change of its records or memo texts, by any dataset that shares it.
    quint64 Versio() const { return fVersio; }
    // Its number among the stores the program made: no two share one.
    quint64 Numero() const { return fNumero; }

private:
    friend class tPYDataSet;
    void Canvia() { ++fVersio; }

    const tPYDataSet* fOwner;
    quint64 fNumero;
    quint64 fVersio = 0;
    std::vector<std::unique_ptr<std::byte[]>> fRegistres;
    std::vector<QString> fMemosCOMENTARIO;
};

enum class tPYOperadorFiltre { Igual, Diferent, MenorOIgual, MajorOIgual, Menor, Major };

// One condition of a filter: field, operator ("=", "<=", ">=", "<>", "<", ">") and value.
struct tPYFiltreSenzill {
    const tPYCamp* Field = nullptr;
    // The operator's text read once, not again for every record the filter looks at.
    tPYOperadorFiltre Operador = tPYOperadorFiltre::Igual;
    QString ValorString;
    qint64 ValorInteger = 0;
};

enum class tPYModeBlob { Lectura, Escriptura, LecturaEscriptura };

// A text stream over the memo text of a dataset's current record. For reading it starts
// with that text, at its start; for writing, the stream's text becomes the memo text of the
// dataset's current record when the stream is destroyed.
class tPYBlobSS {
public:
    tPYBlobSS(QString parText, tPYDataSet* parDataSet) : DataSet(parDataSet), fText(std::move(parText)) {}
    ~tPYBlobSS();
    tPYBlobSS(const tPYBlobSS&) = delete;
    tPYBlobSS& operator=(const tPYBlobSS&) = delete;

    // None for a read-only stream.
    tPYDataSet* DataSet;

    const QString& DataString() const { return fText; }
    qsizetype Size() const { return fText.size(); }
    qsizetype Position() const { return fPosicio; }
    // Clamped to 0..Size().
    void Seek(qsizetype parPosicio);
    // Up to parCaracters characters from the position on; the position moves past them.
    QString ReadString(qsizetype parCaracters);
    // Overwrites from the position on (growing the text as needed); the position moves past it.
    void WriteString(const QString& parText);

private:
    QString fText;
    qsizetype fPosicio = 0;
};

class tPYDataSet {
public:
    tPYDataSet();
    ~tPYDataSet();
    tPYDataSet(const tPYDataSet&) = delete;
    tPYDataSet& operator=(const tPYDataSet&) = delete;

    // Structure. Field definitions from a query's columns or another dataset's fields, in
    // their order; a date becomes a date-time. A field is required when its definition in
    // table parNumTaula of parTaules admits no null; a field that definition lacks (or any
    // field, when parNumTaula is outside the list) when the source requires it or it is a text.
    // Opens the dataset, empty; a store shared or filled before is emptied.
    void CopiaEstructura(const tM72DefTaules& parTaules, int parNumTaula, const DbQuery& parTaula);
    void CopiaEstructura(const tM72DefTaules& parTaules, int parNumTaula, const tPYDataSet& parTaula);
    // The same from a list of definitions (tests, scratch caches).
    void CopiaEstructura(const std::vector<tPYDefCamp>& parCamps);
    bool Active() const { return fObert; }
    tM72EstatTaula State() const { return fEstat; }
    const std::vector<tPYDefCamp>& Definicions() const { return fDefinicions; }
    // Whether both have the same fields (names, kinds, sizes, null flags) in the same order.
    bool MateixaEstructura(const tPYDataSet& parAltre) const;
    int RecordSize() const { return fMidaRegistre; }
    // Numbers the layout: every structure made gets a new one, never reused in the process.
    quint64 Estructura() const { return fEstructura; }

    // Fields.
    int FieldCount() const { return int(fCamps.size()); }
    tPYCamp& Field(int parIndex) const;
    // Case-insensitive; null when absent.
    tPYCamp* FindField(const QString& parNom) const;
    // The same for a name whose text stays where it is (a literal).
    tPYCamp* FindField(const char* parNom) const;
    // The same through a handle (see tPYNomCamp).
    tPYCamp* FindField(const tPYNomCamp& parNom) const { return parNom.Camp(*this); }
    // Raises EM72Error "Campo " + name + " no encontrado" when absent.
    tPYCamp& FieldByName(const QString& parNom) const;
    tPYCamp& FieldByName(const tPYNomCamp& parNom) const;
    // The same for a name whose text stays where it is (a literal).
    tPYCamp& FieldByName(const char* parNom) const;

    // Store.
    // Frees every record of the store in use (also for the datasets sharing it) and moves
    // before the first record.
    void EmptyDataSet();
    // Records in the store, ignoring the filter; 0 without a structure.
    int GetRecordCount() const;
    int RecordCount() const { return GetRecordCount(); }
    // With a dataset: shares its store and takes its position (the own store is freed when
    // this dataset was using it). With none: takes a store of its own again (empty) when it
    // was sharing another's.
    void VinculaAmbPYDataSet(tPYDataSet* parPYDataSet);
    bool Vinculat() const;

    // Moves. Every move honours the filter. Next past the last visible record stays on it
    // and sets Eof; Prior before the first one stays and sets Bof. On a store with no visible
    // record both are set at once.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    // No visible record.
    bool IsEmpty() const;
    // The index in the store of the current record; -1 before the first record, the record
    // count after the last.
    int Posicio() const { return fIndex; }
    // The current record's values as they are: equal marks mean the same record of the same
    // store, unchanged since (any change to the store's records moves its version).
    struct tMarcaRegistre {
        quint64 Dades = 0;
        quint64 Versio = 0;
        int Posicio = -1;
        bool operator==(const tMarcaRegistre&) const = default;
    };
    tMarcaRegistre MarcaRegistre() const { return {fDades->Numero(), fDades->Versio(), fIndex}; }
    // What the dataset shows, kept to tell later whether it shows the same: its store and
    // that store's version, its state, filter and place, and, when asked for, a copy of the
    // store's records and memo texts (then a store written meanwhile still compares equal
    // while every record holds the same bytes; without the copy only an unchanged version
    // does).
    struct tFotografia {
        const tPYDadesDataSet* Magatzem = nullptr;
        quint64 Dades = 0;
        quint64 Versio = 0;
        quint64 Estructura = 0;
        bool Obert = false;
        tM72EstatTaula Estat = dsInactive;
        bool Filtrat = false;
        QString Filtre;
        int Index = -1;
        bool Bof = true;
        bool Eof = true;
        bool AmbCopia = false;
        size_t MidaRegistre = 0;
        std::vector<std::byte> Registres;
        std::vector<QString> Memos;
        // The bytes of the field MateixaFotografia leaves aside, found once for a layout and a name.
        mutable quint64 EstructuraSenseCamp = 0;
        mutable std::string NomSenseCamp;
        mutable size_t IniciSenseCamp = 0;
        mutable size_t FinalSenseCamp = 0;
    };
    // Into parFoto, reusing the room of a photograph taken before.
    void OmpleFotografia(tFotografia& parFoto, bool parAmbCopia) const;
    // The same store, layout, state and filter, and the same records' values (but those of the
    // field parSenseCamp names, when the layout has it); parAmbPosicio: the same place too. A
    // record being edited or inserted is never the same: its copy for Cancel is not kept.
    bool MateixaFotografia(const tFotografia& parFoto, bool parAmbPosicio, const char* parSenseCamp = nullptr) const;
    // Back to the place of the photograph, taken of this same store with the same records.
    void TornaALaPosicio(const tFotografia& parFoto);
    // Empty before the first record, else the position's four bytes.
    QByteArray GetBookmark() const;
    // Back to the position; when its record is no longer visible, the next visible one, else
    // the previous one.
    void GotoBookmark(const QByteArray& parMarcador);
    // Unfiltered, on a store whose records hold the integer field parCamp (as int) in ascending
    // order: moves to the record before the first one holding parValor or more, as GotoBookmark
    // moves, and says so. False, unmoved, otherwise, or when that first record is the store's
    // first or there is none.
    bool PosicionaAbansDelPrimerNoMenor(const tPYCamp& parCamp, int parValor);

    // Filter: conditions joined by " AND ", each a field name, an operator and a value,
    // optionally in parentheses, the value in single quotes or bare ("(C_PERIODO=' 1') AND
    // (C_NUMVAR<=3)"). A part without an operator is ignored. Raises EM72Error for an
    // unknown field. Switching it on, or changing the text while on, settles on the current
    // record when visible, else the next visible one, else the previous one.
    void SetFilter(const QString& parFiltre);
    const QString& Filter() const { return fFiltre; }
    void SetFiltered(bool parFiltrat);
    bool Filtered() const { return fFiltrat; }
    // Whether the current record satisfies the filter (always, unfiltered).
    bool CompleixFiltre() const;

    // Editing. Insert and Append add a record at the end of the store and make it current
    // (insert state): its fields that admit null are null, the others zero or empty, and its
    // memo text empty, so that a field the calculation never set is written as null. Edit enters edit state on the current
    // record (EM72Error when there is none). Post leaves either (nothing in browse state;
    // every write already went to the record); Cancel of an insert removes the record added,
    // of an edit puts the record back as it was. A move posts first.
    void Insert();
    void Append();
    // Inserts before the current record (at the end of data: Append) and enters edit state
    // on the new record.
    void InsertaAPosicioActual();
    void Edit();
    void Post();
    void Cancel();
    // Deletes the current record; the later records move down one place. Raises EM72Error
    // "Nº registro incorrecto : " followed by the position when the position is outside
    // the store.
    void Delete();
    // Appends a copy of the origin's current record and its memo text, posted, and makes it
    // current. Raises EM72Error when the origin's structure is not this one (the bytes would
    // mean something else), or when the origin has no current record.
    void CopiaRegistre(const tPYDataSet& parOrigen);
    // Appends the query's current row, each field from the column of its name (a field with
    // no column stays null), and posts it. Where names repeat (a join of tables with fields
    // of the same name), a field takes the column at its own position when that one has its
    // name, as it has when the structure came from this query.
    void AfegeixFilaDeQuery(const DbQuery& parQuery);
    // Every row left in the query appended so, from its current position on.
    void AfegeixFilesDeQuery(DbQuery& parQuery);

    // The field's bytes of the current record: false when there is no current record (the
    // buffer untouched), else whether the field has a value; the bytes are copied into the
    // buffer when one is given (zeros when null).
    bool GetFieldData(const tPYCamp& parCamp, void* parBuffer) const;
    // Writes the field's bytes into the current record in its native form (at most its data
    // size); no buffer: the field becomes null. Needs edit or insert state.
    void SetFieldData(const tPYCamp& parCamp, const void* parBuffer);
    // A stream over the current record's memo text; for writing, it stores its text there
    // when destroyed.
    std::unique_ptr<tPYBlobSS> CreateBlobStream(const tPYCamp& parCamp, tPYModeBlob parMode);
    // The current record's memo text (empty with no current record); setting it needs edit or
    // insert state.
    QString TexteMemo() const;
    void PosaTexteMemo(const QString& parText);

private:
    friend class tPYCamp;
    friend class tPYBlobSS;
    enum class tModeRegistre { Actual, Seguent, Anterior };
    enum class tResultatRegistre { Ok, Bof, Eof };

    void ObreCursorMemoria(const std::vector<tPYDefCamp>& parCamps);
    bool MateixesDefinicions(const tPYDataSet& parAltre) const;
    tResultatRegistre GetRecord(tModeRegistre parMode);
    bool CompleixFiltre(int parIndex) const;
    // The filter's answer for the current record, remembered until the record, the store or
    // the filter changes.
    bool RegistreActualVisible() const;
    void OblidaVisibilitat() const { fVisibilitat.Dades = nullptr; }
    void Resincronitza();
    // A new last record made current: a copy of parDades (a record's size) and its memo text.
    void AfegeixRegistre(const std::byte* parDades, QString parMemo);
    void AfegeixRegistreBuit();
    void EsborraRegistre(int parIndex);
    std::byte* RegistreActual() const;
    void ComprovaEditant() const;
    void ComprovaObert() const;
    void AcabaEdicio();
    void ParsejaFiltre();
    void ParsejaTextFiltre();
    // Required flags from the table's definition (see CopiaEstructura).
    void MarcaObligatoris(const tM72DefTaules& parTaules, int parNumTaula, std::vector<tPYDefCamp>& parCamps) const;
    // What a writing blob stream leaves: no state check (it is stored when the stream goes).
    void PosaTexteMemoDelRegistre(const QString& parText);

    // The column of each field in the query rows came from last, and that query's column names.
    const std::vector<int>& ColumnesDeQuery(const DbQuery& parQuery);
    // A new record appended and posted, each field with a column set by parPosa(field, column);
    // removed again when one raises.
    template <typename tPosa>
    void AfegeixFilaAmb(const std::vector<int>& parColumnes, tPosa parPosa);
    void AfegeixFila(const DbQuery& parQuery, const std::vector<int>& parColumnes);
    void AfegeixFila(const DbRowView& parFila, const std::vector<int>& parColumnes);
    // A field of the record just appended takes the row's column as SetValue takes its value.
    void PosaValorNou(tPYCamp& parCamp, std::byte* parRegistre, const DbRowView& parFila, int parColumna);

    std::vector<tPYDefCamp> fDefinicions;
    std::vector<std::unique_ptr<tPYCamp>> fCamps;
    // Upper-case name -> first field of that name.
    QHash<QString, int> fIndexNoms;
    // Literals' addresses and the fields their texts found last (see FindField).
    // Two slots a set, so that two names whose addresses meet in one set both stay.
    mutable std::array<std::pair<const char*, int>, 1024> fIndexLiterals{};
    // The same for names given as texts: each slot keeps its text, so that an address it holds
    // is never another's.
    mutable std::array<std::pair<QString, int>, 512> fIndexTextos{};
    QStringList fNomsColumnes;
    std::vector<int> fColumnes;
    int fMidaRegistre = 0;
    quint64 fEstructura = 0;
    // Another layout known to have the same fields (see MateixaEstructura); 0 for none.
    mutable quint64 fEstructuraIgual = 0;
    // What a new record holds: zeros, its nullable fields flagged null.
    std::vector<std::byte> fRegistreBuit;
    bool fObert = false;
    tM72EstatTaula fEstat = dsInactive;
    int fIndex = -1;
    bool fBof = true;
    bool fEof = true;
    std::shared_ptr<tPYDadesDataSet> fPropies;
    std::shared_ptr<tPYDadesDataSet> fDades;
    QString fFiltre;
    bool fFiltrat = false;
    std::vector<tPYFiltreSenzill> fFiltreCondicionsAND;
    // The conditions of the last few filter texts parsed for this structure: the engine switches
    // between the same few filters for every worker.
    struct tFiltreRecent {
        bool Usat = false;
        QString Text;
        std::vector<tPYFiltreSenzill> Condicions;
    };
    std::array<tFiltreRecent, 8> fFiltresRecents{};
    size_t fSeguentFiltreRecent = 0;
    // What RegistreActualVisible answered last: for which store, version and record.
    struct tVisibilitat {
        const tPYDadesDataSet* Dades = nullptr;
        quint64 Versio = 0;
        int Index = -1;
        bool Visible = false;
    };
    mutable tVisibilitat fVisibilitat;
    // Whether the store's records held a field in ascending order, at which version.
    struct tOrdre {
        quint64 Dades = 0;
        quint64 Versio = 0;
        quint64 Estructura = 0;
        int Camp = -1;
        bool Ordenat = false;
    };
    tOrdre fOrdre;
    // The record as it was when an edit began, for Cancel.
    std::vector<std::byte> fCopiaEdicio;
    QString fCopiaMemoEdicio;
    // Cancel removes the record: it was added by this edit.
    bool fEdicioNova = false;
};

// The field reads go through these for every value the engine reads.
inline std::byte* tPYDataSet::RegistreActual() const
{
    if (fIndex < 0 || fIndex >= fDades->Count())
        return nullptr;
    return fDades->fRegistres[size_t(fIndex)].get();
}

inline bool tPYDataSet::GetFieldData(const tPYCamp& parCamp, void* parBuffer) const
{
    const std::byte* registre = RegistreActual();
    if (!registre)
        return false;
    const int mida = parCamp.DataSize();
    if (parBuffer && mida > 0)
        std::memcpy(parBuffer, registre + parCamp.Tag(), size_t(mida));
    if (parCamp.Required())
        return true;
    return registre[parCamp.Tag() + mida] == std::byte{0};
}

// The current row of a dataset read by field name, for the routines that take a tFilaPY.
class tFilaPYDataSet : public tFilaPY {
public:
    explicit tFilaPYDataSet(const tPYDataSet& parDataSet) : fDataSet(parDataSet) {}
    QVariant Valor(const QString& parCamp) const override;
    // A text field's text and a date field's day straight from the record.
    QString Texte(const QString& parCamp) const override;
    QDate Dia(const QString& parCamp) const override;
    // An integer field's number the same way.
    int Enter(const QString& parCamp) const override;
    // The same readings through a field handle: the name found once per layout.
    QString Texte(const tPYNomCamp& parCamp) const;
    int Enter(const tPYNomCamp& parCamp) const;

private:
    const tPYDataSet& fDataSet;
};
