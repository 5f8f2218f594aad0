#pragma once

// The record set over one table that the maintenance windows' logic halves and other
// record editors use: rows of a table of the definitions, moved through, read and written
// by field name, and saved with statements built from the definition (values always as
// parameters). Saving turns engine errors into one exception with an error kind and the
// offending field, so that a window can say precisely what is wrong.

#include "DbConnection.h"
#include "M72.BD.Driver.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.FilesTaula.h"
#include "M72.Defs.Tipus.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class tM72DadesDeThread;

// Ordinals are returned by the maintenance windows' save operation: never reorder.
enum tM72BDError {
    bdErr_No,
    bdErr_ClaveRepetida,
    bdErr_ClaveForaneaNoExistente,
    bdErr_CampoNotNULL,
    bdErr_NingunRegistroActualizado,
    // Produced by the code that assigns keys, never by Post.
    bdErr_ClaveMinimaNoSuperada,
    bdErr_ClaveMaximaSuperada,
    bdErr_Otro
};

// A failed save: the message of the error it replaces, its kind and the field concerned
// (empty when not known).
class tM72TaulaExcepcio : public EM72Error {
public:
    tM72TaulaExcepcio(const QString& parMessage, const QString& parCampError, tM72BDError parTipusError);

    tM72BDError TipusError;
    QString CampError;
};

// The exception for an engine error raised while saving a row of parNomTaula. The field of a
// foreign key is found by its constraint name among parTaules (the name the DDL gives it);
// when none declares it, Firebird's is read from the constraint name in the message.
tM72TaulaExcepcio TradueixErrorMotor(const DbEngineError& parError, tM72Engine parEngine,
                                     const tM72DefTaules& parTaules, const QString& parNomTaula = QString());

// The first local field of the foreign key whose constraint is parNomConstraint; empty
// when no definition declares it.
QString DonaCampForeignKey(const QString& parNomConstraint, const tM72DefTaules& parTaules);

enum tM72EstatTaula { dsInactive, dsBrowse, dsEdit, dsInsert };

class tM72Taula {
public:
    // The definitions (and, for errors, every definition) come from the context; none
    // means the main thread's.
    explicit tM72Taula(tM72DadesDeThread* parContext = nullptr);
    ~tM72Taula();
    tM72Taula(const tM72Taula&) = delete;
    tM72Taula& operator=(const tM72Taula&) = delete;

    // Set before Open; the connection must outlive the open table.
    DbConnection* Connection = nullptr;
    QString TableName;
    // An extra condition of the program's own for the SELECT; values go in Params.
    QString Q9CustomWhere;
    tM72Opcions Params;
    // Order of the rows: field names separated by ";"; empty = the primary key.
    QString IndexFieldNames;

    // The filter: a condition with named parameters (never values written into it), honoured
    // by every move and every re-read while Filtered. Case-insensitive filtering upper-cases
    // the text parameters, so that a condition on UPPER(field) ignores letter case. Changing
    // any of them on an open table reads its rows again.
    void SetFilter(const QString& parCondicio, const tM72Opcions& parParams = tM72Opcions());
    void SetFiltered(bool parFiltered);
    void SetFilterCaseInsensitive(bool parInsensible);
    const QString& Filter() const { return fFiltre; }
    const tM72Opcions& FilterParams() const { return fFiltreParams; }
    bool Filtered() const { return fFiltrat; }
    bool FilterCaseInsensitive() const { return fFiltreInsensible; }

    // Raises EM72DefinicioBD for a table without definition and DbEngineError when the
    // SELECT fails. Leaves the table on its first row; a transaction open on the connection
    // stays open, whatever the mode. Outside a transaction of the caller's, rows are read a
    // page at a time as the table is walked (its own reading transaction stays open until
    // the last row is read or the table closes); inside one, all at once, since its end
    // would cut the reading short.
    void Open();
    void Close();
    bool Active() const { return fEstat != dsInactive; }
    tM72EstatTaula State() const { return fEstat; }
    // Reads the rows again and stays on the same key when it is still there.
    void Refresh();

    // Record-by-record re-read: every move reads the row it arrives at from the server, so
    // that other users' changes show at once.
    void ModeRelecturaRegAReg(bool parModeRegAReg);
    bool ModeRegAReg() const { return fModeRegAReg; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Bof() const { return fBof; }
    bool Eof() const { return fEof; }
    bool IsEmpty() const { return fFiles.empty(); }
    // Reads every row not read yet.
    int RecordCount() const;
    // Exact match of the values in the fields' order; stays put when none matches.
    bool Locate(const QStringList& parCamps, const tM72ArrayOfVariant& parValors);
    // On IndexFieldNames (the primary key when empty).
    bool FindKey(const tM72ArrayOfVariant& parValors);
    // The primary key of the current row, and the way back to it.
    tM72ArrayOfVariant Bookmark() const;
    bool GotoBookmark(const tM72ArrayOfVariant& parBookmark);

    bool FindField(const QString& parNomCamp) const;
    // Raises EM72DefinicioBD for a field the table lacks; NULL on an empty table. Texts
    // come without the blanks that fill fixed-length columns.
    QVariant FieldByName(const QString& parNomCamp) const;
    // Only while editing or inserting.
    void SetFieldByName(const QString& parNomCamp, const QVariant& parValor);
    const tM72DefTaula& Definicio() const { return fDefTaula; }

    // A new row, every field NULL; fields left unassigned take the column defaults.
    void Append();
    void Insert() { Append(); }
    void Edit();
    // Saves the row. Raises tM72TaulaExcepcio; after an engine error the edit is cancelled.
    void Post();
    void Cancel();
    // Deletes the current row on the server; engine errors rise as they come.
    void Delete();

private:
    void ComprovaObert() const;
    void ComprovaEditant() const;
    // -1 for a field the table lacks; IndexCamp raises EM72DefinicioBD instead.
    int PosicioCamp(const QString& parNomCamp) const;
    int IndexCamp(const QString& parNomCamp) const;
    QStringList CampsClau() const;
    // "SELECT <every field> FROM <table>"; DonaSelect adds the program's own condition.
    QString DonaSelectCamps() const;
    QString DonaSelect() const;
    // The WHERE of the rows shown (program's condition and filter) with its parameters
    // added to parParams; empty when every row is shown.
    QString DonaCondicioFiles(tM72Opcions& parParams) const;
    void FiltreCanviat();
    // parFila: the row's values, one for each field.
    QString DonaCondicioClau(tM72Opcions& parParams, const QVariant* parFila) const;
    void CarregaFiles();
    // Reads up to parFiles more rows from the open SELECT; false when none was left.
    bool LlegeixMes(int parFiles) const;
    void LlegeixTot() const;
    // Re-reads row parPos from the server; false (and the row dropped) when it is gone.
    bool RellegeixFila(int parPos, bool parAmbFiltre = true);
    // In re-read mode, settles on a row that still exists, walking in parPas direction.
    void VesAFila(int parPos, int parPas);
    void PostInsercio();
    // With RETURNING: only what the engine may have stored otherwise than sent comes back.
    void PostInsercioRetornant(const QVariantList& parValors);
    // Whether all that must come back is the AUTO_INCREMENT key, which MySQL and MariaDB
    // answer every insert with: the insert then asks for nothing, and the key is NULL if the
    // server stored none.
    bool NomesTornaLaClauGenerada() const;
    // Without it: the generated key is asked for and the row read again.
    void PostInsercioRellegint(const QVariantList& parValors);
    // Which fields the insert reads back (fRetornats), and the stored form of the others
    // (fValorsDesats): all of them when the table's triggers are not known.
    void DecideixCampsRetornats();
    // MariaDB: the fields left out whose column default is a literal of a known stored form are
    // kept as that value instead of coming back.
    void NoTornisElsDefectesLiterals();
    // The INSERT for the fields assigned now, returning those of fRetornats when parRetorna;
    // built again only when they change.
    const QString& SentenciaInsercio(bool parRetorna);
    void PostModificacio();
    // Back to browsing, the edited row dropped.
    void AcabaEdicio();
    void CancelaEdicio();
    tM72Engine Engine() const;
    const tM72DefTaules& Taules() const;

    tM72DadesDeThread* fContext;
    // Read from the connection when the table opens.
    tM72Engine fEngine = te_FireBird;
    QString fFiltre;
    tM72Opcions fFiltreParams;
    bool fFiltrat = false;
    bool fFiltreInsensible = false;
    bool fModeRegAReg = false;
    tM72EstatTaula fEstat = dsInactive;
    tM72DefTaula fDefTaula;
    QStringList fCamps;
    // Where the last field asked for by name was found.
    mutable int fDarrerCampTrobat = -1;
    std::vector<int> fCampsClau;
    // The rows read so far; the SELECT stays open while rows remain to be read.
    static constexpr int cFilesPerPagina = 50;
    mutable tM72FilesTaula fFiles;
    mutable std::unique_ptr<DbQuery> fCursor;
    int fPos = -1;
    bool fBof = true;
    bool fEof = true;
    // The row being edited or inserted, and which of its fields were assigned.
    tM72ArrayOfVariant fEdicio;
    std::vector<bool> fAssignat;
    int fPosAbansInsercio = -1;
    // The last INSERT built, and what it was built for: rows of a form assign the same fields.
    struct SentenciaDeInsercio {
        std::vector<bool> Assignats;
        std::vector<bool> Retornats;
        bool Retorna = false;
        QString SQL;
    };
    SentenciaDeInsercio fInsercio;
    // The columns as the engine described them when the rows were read.
    std::vector<DbColumnType> fTipusCamps;
    // The fields that the table's BEFORE INSERT triggers can change, read at the first insert
    // after the table opens; none when they cannot be told.
    bool fTriggersLlegits = false;
    std::optional<std::vector<bool>> fEscritsPerTriggers;
    // MariaDB: the columns' literal defaults, read with the triggers.
    bool fDefectesLlegits = false;
    QHash<QString, QVariant> fDefectesLiterals;
    std::vector<bool> fRetornats;
    std::vector<QVariant> fValorsDesats;
    QVariantList fValorsInsercio;
    QVariantList fFilaRetornada;
};
