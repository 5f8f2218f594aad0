#pragma once

// TM61Taula: one old DBF table (data file, memo file, index tags) read and written through the
// old data engine's binding, with the routines that bind it to a file by its number in the
// table list, open it with retries, seek, filter, lock, create, restructure, pack and re-index.
// The unit is split: M61TAULA.cpp (the table), M61TAULA.Index.cpp (tags, seeks, ranges,
// filters), M61TAULA.Creacio.cpp (creation and maintenance).

#include "DataServer.h"
#include "M61VGLOB.h"

#include "CodePages.h"
#include "M72.Defs.Errors.h"
#include "Money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// An error of the old data layer: the engine's refusal, with its code when there is one.
class EM61TaulaError : public EM72Error {
public:
    EM61TaulaError(const QString& parMissatge, int parCodiMotor = 0) : EM72Error(parMissatge), fCodiMotor(parCodiMotor) {}
    int CodiMotor() const { return fCodiMotor; }

private:
    int fCodiMotor;
};

// A memo whose pointer leaves the memo file or whose length the file cannot hold.
class EM61MemoDanyat : public EM61TaulaError {
public:
    using EM61TaulaError::EM61TaulaError;
};

// A value too wide for its field, worded as the engine's refusal of the assignment; also for
// figures checked against a layout before any table holds them.
[[gnu::cold]] EM61TaulaError ErrorValorNoCap(const QString& parValor, const QString& parCamp, int parMida, const QString& parTaula);

enum class TTableType { ttDefault, ttParadox, ttDBase, ttASCII };
enum class TOpenMode { omDefault, omReadWrite, omReadOnly };
enum class TProvideDefaults { pdDefault, pdTrue, pdFalse };
enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

struct TagNode {
    QString Nom;
    QString Filtre;
    QString Expressio;
    bool Unic = false;
    bool Descendent = false;
};

struct FieldNode {
    QString Nom;
    QChar Tipus;
    qint32 Longitud = 0;
    qint32 Decimals = 0;
};

struct TIndexDef {
    QString Name;
    QString Expression;
    bool Unique = false;
    // The index file the tag comes from (upper case, with folder and extension).
    QString Fitxer;
};

// What a table tells those who watch it: the current record moved, or the table was opened,
// closed, written or refreshed.
enum class TEventTaula { Moviment, Estat };
using TObservadorTaula = std::function<void(TM61Taula& Taula, TEventTaula Event)>;

// Where a table stands, kept and restored without firing its scroll events.
struct TPosicioTaula {
    long Registre = 0;
    bool Eof = true;
    bool Bof = true;
};

// The field structure in which callers describe a table: a dataset field-type code in the
// low seven bits of Tipus (1 string, 2-4 integers, 6-7 floating point and currency, 9 and 11
// dates, 16 memo).
struct M61EstrucCamp {
    QString Nom;
    quint8 Tipus = 0;
    qint32 Longitud = 0;
    quint8 Decimals = 0;
};

class TM61Taula;

// One field of the open table's current record.
class TM61Camp {
public:
    TM61Camp(TM61Taula* parTaula, FIELD4* parCamp) : fTaula(parTaula), fCamp(parCamp) {}
    QString FieldName() const;
    QChar DataType() const;  // the engine's letter: C N F D L M ...
    int Size() const;
    int Decimals() const;
    bool IsMemo() const;
    // Text fields and memos decoded from the table's code page, trailing blanks removed from
    // text fields. Raises EM61MemoDanyat for a damaged memo.
    QString AsString() const;
    QByteArray AsBytes() const;
    // The bytes of a field that is not a memo inside the current record, not copied: valid
    // until the record changes or the table moves.
    QByteArrayView BytesDelRegistre() const;
    double AsFloat() const;
    qint64 AsInteger() const;
    Money AsMoney() const;
    QDate AsDate() const;
    bool AsBoolean() const;
    bool IsEmpty() const;
    // Raises ECodePageError for a character the table's code page cannot hold.
    void SetAsString(const QString& parValor);
    void SetAsBytes(const QByteArray& parValor);
    // The same from bytes not held in a QByteArray (another record's field).
    void SetAsByteView(QByteArrayView parValor);
    void SetAsFloat(double parValor);
    void SetAsInteger(qint64 parValor);
    void SetAsMoney(const Money& parValor);
    void SetAsDate(const QDate& parValor);
    void SetAsBoolean(bool parValor);
    void Clear();

private:
    void ComprovaEdicio() const;
    // Raises, naming the field, when the engine refused the value just assigned as too wide.
    void ComprovaValorAcceptat(const QString& parValor) const;
    [[noreturn]] void RebutjaValor(const QString& parValor) const;
    // The bytes of a field that is no memo and short enough for a number; empty otherwise.
    QByteArrayView BytesNumeroCurt() const;
    // The field's kind and width, asked of the engine at the first use and kept: a field read
    // for every record of a table asks them every time otherwise.
    char Tipus() const;
    qsizetype Llargada() const;
    TM61Taula* fTaula;
    FIELD4* fCamp;
    mutable char fTipus = 0;
    mutable qsizetype fLlargada = -1;
};

class TM61Taula {
public:
    TM61Taula();
    virtual ~TM61Taula();
    TM61Taula(const TM61Taula&) = delete;
    TM61Taula& operator=(const TM61Taula&) = delete;

    // Component name and tag (ObreTaula puts a table whose Tag is 2 into insert mode).
    QString Name;
    int Tag = 0;

    TProvideDefaults ProvideDefaults = TProvideDefaults::pdDefault;
    QString FileAlias;
    TOpenMode OpenMode = TOpenMode::omReadWrite;
    bool Exclusive = false;
    QString RangBaix, RangAlt;
    bool ServidorDades = true;
    bool SenseReintents = false;
    QList<TagNode> Tags;
    QList<FieldNode> Camps;
    QString NomTemporal;
    QString IndexTemporal;
    quint16 OrdreTemporal = 0;
    // The temporary index is dropped when the table closes.
    bool IndexTemporalActiu = false;
    // The search-order code the record search window sets: above 50000 it stands for the tag
    // "TAG" + (code - 50000), above 49000 for "TAG" + (code - 49000).
    quint16 OrdreCerca = 0;
    // The engine's index-ordered record numbering; record numbers stay physical either way.
    bool NumeracioSequencial = true;
    // Called before and after the current record changes.
    std::function<void(TM61Taula&)> BeforeScroll, AfterScroll;

    QString Subdir() const { return fSubdir; }
    void SetSubdir(const QString& parSubdir);
    QString DataBaseName() const { return fSubdir; }
    void SetDataBaseName(const QString& parNom) { SetSubdir(parNom); }
    QString TableName() const { return fTableName; }
    void SetTableName(const QString& parNom);
    QString Filter() const { return fFilter; }
    void SetFilter(const QString& parFiltre);
    bool Filtered() const { return fFiltered; }
    void SetFiltered(bool parFiltrat);
    QString IndexName() const { return fIndexName; }
    // Raises EM61TaulaError when the open table has no tag of that name.
    void SetIndexName(const QString& parNom);
    bool ReadOnly() const { return OpenMode == TOpenMode::omReadOnly; }
    void SetReadOnly(bool parNomesLectura) { OpenMode = parNomesLectura ? TOpenMode::omReadOnly : TOpenMode::omReadWrite; }
    TTableType TableType() const { return TTableType::ttDBase; }
    void SetTableType(TTableType) {}
    QString ConnexioNom() const { return fConnexio; }

    void AssignaServidor(bool parServidorDades);
    // Opens with the retries and the header repair of the old framework; raises the first
    // failure when the table cannot be opened.
    void Obre();
    void SeleccionaTagInicial();
    void Close();
    bool Active() const { return fDades != nullptr; }
    QString DonaNomComplet() const { return fSubdir + fTableName; }
    void PosaMostraEsborrats(quint8 parModus) { fMostraEsborrats = parModus > 1; }
    quint8 DonaMostraEsborrats() const { return fMostraEsborrats ? 2 : 1; }
    // Editing does not lock the record when set.
    bool SenseBloqueigEdicio = false;
    CodePage PaginaCodi() const { return fPaginaCodi; }

    // Navigation over the accepted records (not deleted unless shown, inside the range, passing
    // the filter), in the order of the selected tag; backwards while Descendent is set.
    void First();
    void Last();
    void Next();
    void Prior();
    // The selected tag read backwards: first and last, next and prior swap (nothing without a tag).
    bool Descendent() const { return fDescendent; }
    void PosaDescendent(bool parDescendent) { fDescendent = parDescendent; }
    // The tag the search-order code stands for ("TAG1".."TAGn"), or the index name when the code
    // says nothing or the index name already starts with "TAG".
    QString TagOrdreActual() const;

    // Watchers of the table (the grids' data sources): told after every move and state change.
    int AfegeixObservador(TObservadorTaula parObservador);
    void TreuObservador(int parClau);
    void NotificaObservadors(TEventTaula parEvent);
    // The scroll events and the watchers fire after a move made from outside the table's own
    // routines (a seek, a go-to-record).
    void DisparaAfterScroll();
    // The current place, and back to it without events (the grid reads the rows it shows).
    TPosicioTaula DonaPosicio() const;
    void RestauraPosicio(const TPosicioTaula& parPosicio);
    // While held, moves fire no scroll events and tell no watchers.
    class TSilenci {
    public:
        explicit TSilenci(TM61Taula& parTaula) : fTaula(parTaula) { ++fTaula.fSilenci; }
        ~TSilenci() { --fTaula.fSilenci; }
        TSilenci(const TSilenci&) = delete;
        TSilenci& operator=(const TSilenci&) = delete;

    private:
        TM61Taula& fTaula;
    };
    bool Eof() const { return fEof; }
    bool Bof() const { return fBof; }
    bool IsEmpty();
    TDataSetState State() const { return fEstat; }
    // Locks the record (unless SenseBloqueigEdicio) and enters edit mode; raises when locked.
    void Edit();
    void Insert();
    void Append() { Insert(); }
    // Writes the record; raises on a unique-key violation or an engine failure.
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode()
    {
        if (fEstat == TDataSetState::dsEdit || fEstat == TDataSetState::dsInsert)
            Post();
    }
    void Refresh();

    // Raises EM61TaulaError when the open table has no such field.
    TM61Camp FieldByName(const QString& parNom)
    {
        FIELD4* camp = DonaCampMotor(parNom);
        if (!camp)
            ErrorCampInexistent(parNom);
        return TM61Camp(this, camp);
    }
    // Null when the table has no such field.
    FIELD4* DonaCampMotor(const QString& parNom) const
    {
        // A name written as a literal at the call comes back with the same characters each
        // time: a loop over the records finds its fields without comparing their names.
        for (const CampRecent& recent : fCampsRecents)
            if (recent.Nom.constData() == parNom.constData() && recent.Camp && recent.Nom.size() == parNom.size())
                return recent.Camp;
        return DonaCampMotorPerNom(parNom);
    }
    QStringList FieldNames() const;
    int FieldCount() const;
    QList<TIndexDef> IndexDefs() const;
    QStringList IndexFiles() const { return fFitxersIndex; }
    int RecordCount();

    // Tags, index files (M61TAULA.Index.cpp).
    void BuidaTags() { Tags.clear(); }
    void AfegeixTag(const QString& parNom, const QString& parExpressio, const QString& parFiltre, bool parUnic,
                    bool parDescendent);
    void CreaIndex(const QString& parFitxer);
    void AfegeixFitxerIndex(const QString& parFitxer);
    void TancaIndex(const QString& parFitxer);

    // Creation (M61TAULA.Creacio.cpp).
    void BuidaCamps();
    void AfegeixCamp(const QString& parNom, QChar parTipus, qint32 parLongitud, qint32 parDecimals);
    void CreaTaulaFisica();
    void CreaTaula(const QList<M61EstrucCamp>& parCamps);
    void CreaTaulaTemporal(const QList<M61EstrucCamp>& parCamps, QString& parNom, quint8 parModus);
    void Compacta();
    // The records of a table open exclusively are held in memory from now on, none written to
    // its file before it is flushed or closed (or they pass 64 MB, and it goes on in its file):
    // for a work table that only this object reads. Raises when the table is not open
    // exclusively.
    void MantenRegistresEnMemoria();
    // Closes the table and deletes its data and memo files, writing nothing of the records it
    // holds (a work table whose work is done). Raises when it is not open exclusively or a file
    // stays.
    void TancaIEsborra();

    // For the routines of the unit.
    DATA4* DadesMotor() const { return fDades; }
    TW14PtrCBDLL& Binding() const { return ConnexioMotor().Binding(); }
    CODE4* Context() const { return ConnexioMotor().Context(); }
    // The record-acceptance test: 0 accept, 3 past the end of the range, others reject.
    int ProvaRegistre();
    // The selected tag's key of the current record, and its type letter.
    QByteArray ClauRegistre(char* parTipus = nullptr) const;
    // Text in the table's code page (a character it cannot hold as "?": keys only) and back.
    QByteArray Codifica(const QString& parText) const;
    QString Descodifica(QByteArrayView parBytes) const;
    // Range state of the base table.
    bool RangActiu = false;
    double RangBaixNumeric = 0, RangAltNumeric = 0;
    double PosicioPrimera = 0, PosicioSpan = 1;
    bool PosicionsSeguides = false;
    // Moves the dataset onto the engine's current record (or end of file) and fires the events.
    void Resincronitza();
    void PosaEof();
    // Answers false when the current engine record is at end of file.
    bool MotorAlFinal() const;
    // Raises the engine's error as an EM61TaulaError, resetting the connection's code.
    [[noreturn]] void ErrorMotor(const QString& parOperacio, int parCodi) const;
    void ReiniciaErrorMotor() const;
    // The record appended blank by AfegeixRegistreDirecte while it waits for its values; a
    // save of it that fails takes it away again (0: none).
    long RegistreAfegitDirecte = 0;

protected:
    // The platform's after-open and before-close steps, for derived tables.
    virtual void DoAfterOpen() {}
    virtual void DoBeforeClose() {}

private:
    friend class TM61Camp;
    // Retries an operation until it succeeds or the creation window has passed since the first
    // failure, processing pending messages before each attempt; then the last failure is raised.
    void AmbReintentsCreacio(const std::function<void()>& parOperacio);
    void ObreBase();
    void ObreIndexsRegistrats();
    // The physical-order moves under First, Last, Next and Prior.
    void PrimerFisic();
    void DarrerFisic();
    void SeguentFisic();
    void AnteriorFisic();
    bool LecturaInversa() const;
    void AbansMoviment();
    void DespresMoviment();
    void RetiraRegistreAfegit(long parRegistre);
    int EscanejaEndavant(int parPas);
    bool EsAcceptat();
    // The range half of the record test and the cold halves of the field lookup and
    // FieldByName, kept out of the paths a read of every record takes.
    int ProvaRegistre(TW14PtrCBDLL& parBinding);
    [[gnu::noinline]] int ProvaRang(TW14PtrCBDLL& parBinding);
    FIELD4* DonaCampMotorPerNom(const QString& parNom) const;
    [[gnu::cold]] FIELD4* BuscaCampMotor(const QString& parNom) const;
    [[noreturn, gnu::cold]] void ErrorCampInexistent(const QString& parNom) const;

    QString fSubdir;
    QString fTableName;
    QString fFilter;
    bool fFiltered = false;
    QString fIndexName;
    QString fConnexio;
    // The connection fConnexio names, found once and kept while the set of connections stays
    // the same; the fields found by name while the table stays open.
    mutable tConnexioCB* fConnexioMotor = nullptr;
    mutable quint64 fGeneracioConnexioMotor = 0;
    mutable QHash<QString, FIELD4*> fCampsMotor;
    // The last fields asked for: a loop that reads a few fields finds them without hashing.
    struct CampRecent {
        QString Nom;
        FIELD4* Camp = nullptr;
    };
    mutable std::array<CampRecent, 8> fCampsRecents{};
    mutable unsigned fSeguentCampRecent = 0;
    void OblidaCampsMotor() const;
    // Close's work; parEsborra deletes the files instead of writing what they are to hold.
    void Tanca(bool parEsborra);
    tConnexioCB& ConnexioMotor() const
    {
        if (fConnexioMotor && fGeneracioConnexioMotor == GeneracioConnexionsCB) [[likely]]
            return *fConnexioMotor;
        return BuscaConnexioMotor();
    }
    tConnexioCB& BuscaConnexioMotor() const;
    DATA4* fDades = nullptr;
    EXPR4* fExpressioFiltre = nullptr;
    // The selected tag's key expression, parsed once per tag.
    mutable EXPR4* fExpressioClau = nullptr;
    mutable TAG4* fTagExpressioClau = nullptr;
    void AlliberaExpressioClau() const;
    bool fMostraEsborrats = false;
    bool fEof = true;
    bool fBof = true;
    TDataSetState fEstat = TDataSetState::dsInactive;
    CodePage fPaginaCodi = CodePage::Windows1252;
    QStringList fFitxersIndex;
    bool fDescendent = false;
    int fSilenci = 0;
    int fSeguentObservador = 0;
    QList<QPair<int, TObservadorTaula>> fObservadors;
};

// Key builder of seeks: the seek key for the table's selected tag from field names and values.
using TObteClauIndex = std::function<QString(TM61Taula& Taula, const QStringList& Camps, const QStringList& Valors)>;
extern TObteClauIndex OnObteClauIndex;

// The operations log, when one is installed: kind and detail line of an entry.
extern std::function<void(int, const QString&)> OnRegistraOperacio;

// Free routines of the table.
void AssignaTaula(TM61Taula& parTaula, int parNumero);
void ObreTaula(TM61Taula& parTaula, int parNumero);
void TancaTaula(TM61Taula& parTaula);
void VesARegistre(TM61Taula& parTaula, long parRegistre);
long DonaRecNo(TM61Taula& parTaula);
bool RegistreEsborrat(TM61Taula& parTaula);
DATA4* DonaNumeroDBF(TM61Taula& parTaula);
void InsereixRegistre(TM61Taula& parTaula);
bool NoEstaEnInsercio(TM61Taula& parTaula);
void ValidaEdicio(TM61Taula& parTaula);
bool DesaRegistre(TM61Taula& parTaula);
void PrimerRegistre(TM61Taula& parTaula);
void ActualitzaIndexDefs(TM61Taula& parTaula);
bool BloquejaRegistre(TM61Taula& parTaula);
bool AfegeixRegistreDirecte(TM61Taula& parTaula);
bool BloqueigFitxersActiu();
bool BloquejaFitxerTaula(TM61Taula& parTaula);
QChar DonaTipusCamp(TM61Taula& parTaula, const QString& parCamp);
int DonaDecimalsCamp(TM61Taula& parTaula, const QString& parCamp);
int DonaLongitudCamp(TM61Taula& parTaula, const QString& parCamp);
QString TreuExtensio(const QString& parNom);
QString NomSenseCarpetaNiExtensio(const QString& parNom);

// Tags, seeks and ranges.
void CreaIndexTemporal(TM61Taula& parTaula, const QString& parExpressio);
void EsborraIndexTemporal(TM61Taula& parTaula);
QString DonaTagTemporal(TM61Taula& parTaula);
bool BuscaRegistre(TM61Taula& parTaula, const QString& parTag, const QStringList& parCamps, const QStringList& parValors);
void BuscaRegistreAproximat(TM61Taula& parTaula, const QString& parTag, const QStringList& parCamps,
                            const QStringList& parValors);
bool BuscaClau(TM61Taula& parTaula, const QString& parClau);
bool BuscaClauAproximada(TM61Taula& parTaula, const QString& parClau);
void PosaRang(TM61Taula& parTaula, const QString& parBaix, const QString& parAlt);
void PosaRangCamps(TM61Taula& parTaula, const QStringList& parCampsBaix, const QStringList& parValorsBaix,
                   const QStringList& parCampsAlt, const QStringList& parValorsAlt);
void CopiaRang(TM61Taula& parTaula, TM61Taula& parOrigen);
bool TreuRang(TM61Taula& parTaula);
QString NormalitzaFiltre(const QString& parCondicio);
QString NormalitzaCondicio(const QString& parCondicio);
int ComptaExpressions(const QString& parLlista);
QString DonaExpressio(const QString& parLlista, int parN);
// Whether the current engine record's key matches K (upper-cased prefix, or equal number).
bool CoincideixClau(TM61Taula& parTaula, const QString& parClau);

// Creation and maintenance.
QChar LletraTipusCamp(quint8 parTipus);
void EsborraFitxersTaula(TM61Taula& parTaula);
void EsborraIndexsTaula(const QString& parNom, bool parServidor);
inline QString DonaExtensioMemo() { return QStringLiteral(".FPT"); }
QString DonaNomIndex(const QString& parNom);
using TCopiaRegistre = std::function<void(TM61Taula& Origen, TM61Taula& Desti)>;
bool ActualitzaEstructuraTaula(const QString& parNom, int parNumeroTaula, int parPrimerCampExtra,
                               const QList<M61EstrucCamp>& parCamps, const TCopiaRegistre& parCopia,
                               const QString& parClaus);
bool RegeneraIndexs(const QString& parNom, bool parServidor, const M61DefFitx& parDefinicio, const QString& parCarpeta,
                    bool parCompacta);
bool ComprovaIndexTaula(const M61DefFitx& parDefinicio, bool parServidor);
bool ComprovaTaulaExisteix(const QString& parNom, bool parServidor, int parN);
bool ExisteixIndex(const QString& parNom, bool parServidor, quint8 parClaus);

// Index files built in this process: they live in memory and are opened again with their
// table. Names are the old Windows paths of the ".CDX" files they stand for.
bool ExisteixIndexEnMemoria(const QString& parFitxer);
void OblidaIndexEnMemoria(const QString& parFitxer);

// Repairs a data file whose header no longer matches its records (M61TAULA.Creacio.cpp):
// never drops a whole record present in the file (a count too low is raised, after a backup
// copy), treats a missing end-of-file byte as no damage and reports a partial last record.
// Answers whether the header was changed; parAvis gets the report.
bool ReparaCapcaleraDBF(const QString& parNom, bool parServidor, QString* parAvis = nullptr);
