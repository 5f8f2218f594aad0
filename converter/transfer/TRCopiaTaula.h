#pragma once

// The old table copy: an old DBF table copied row by row into the current table of the same
// name, fields matched by name (with the renames of the current generation), each value
// converted by the old field's xBase type, the rows sent as one prepared INSERT with the
// parameters ":V1", ":V2"... over an array of up to 1000 rows. Also the small routines the
// transfer shares: the old condition in SQL words, a script of statements and a stream copy.

#include "M61TAULA.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class DbConnection;
class QIODevice;

// A prepared INSERT whose parameters ":V1".. carry an array of rows. The rows filled are sent
// together, in one transaction of the connection (or the one open on it); an engine error raises.
class tTRConsultaLot {
public:
    tTRConsultaLot(DbConnection& parConnexio, const QString& parSQL, int parParametres, int parMidaLot = 1000);

    int MidaLot() const { return fMidaLot; }
    int Parametres() const { return fParametres; }
    void PosaValor(int parParametre, int parFila, const QVariant& parValor);
    QVariant Valor(int parParametre, int parFila) const;
    // Runs the statement for rows 0 .. parFiles - 1 and empties them.
    void Executa(int parFiles);
    // How many times a batch was executed, and the rows of each (for whoever watches the copy).
    QList<int> LotsExecutats;

private:
    DbConnection& fConnexio;
    QString fSQLPosicional;
    int fParametres;
    int fMidaLot;
    std::vector<QVariantList> fFiles;
};

// The value of the old field at a position for the current record, by its type letter: "D"
// the date (empty: NULL), "M" the memo text, "N" a 32-bit integer up to width 9 and a 64-bit
// one from the text beyond it (0 decimals), a double (1 decimal), a four-decimal amount (2 or
// more); any other letter the text, with the old payroll codes' fixes. The field, its type and
// its fix are found once, when made: a copy makes one per field and reads it on every record.
class tTRCampCopia {
public:
    tTRCampCopia(TM61Taula& parTaula, int parCamp);
    QVariant Valor() const;

private:
    enum class tCodiNomina { Cap, PrimeraLletra, Periode };
    TM61Camp fCamp;
    char16_t fTipus;
    int fMida;
    int fDecimals;
    tCodiNomina fCodiNomina = tCodiNomina::Cap;
};

// The parameter from the old field at that position of the current record, as tTRCampCopia reads it.
void AssignaParametreCamp(TM61Taula& parTaula, int parCamp, tTRConsultaLot& parConsulta, int parParametre, int parFila);
// The same for a memo holding compressed RTF: the RTF text, NULL for an empty field.
void AssignaParametreRTF(TM61Taula& parTaula, int parCamp, tTRConsultaLot& parConsulta, int parParametre, int parFila);
// Reads the RTF document of a compressed memo (table, field) as text: set by the program, which
// owns the rich-text engine; unset, the memo's text is taken as it is.
extern std::function<QString(TM61Taula& Taula, const QString& Camp)> OnLlegeixRTFAntic;

// The current column name of an old field of a table (its first five letters upper-cased) for
// the data module; empty when the field is never copied (the data version).
QString NomCampActual(const QString& parModul, const QString& parTaula, const QString& parCamp);

// What the transfer moved since it was last cleared: the tables the copies filled, and the rows
// of the companies' new databases once each company is done (whatever step wrote them).
struct tTRRecompteCopia {
    int Taules = 0;
    qint64 Registres = 0;
};
tTRRecompteCopia& RecompteCopiaTaules();

// Copies the old table from its current record to its end into the current table parTaula.
// parEmpreses, when given and the data module is TX, keeps the rows whose first field's integer
// value it holds; parCopia, when given, skips the rows it answers false for. Stops after a batch
// when the transfer window asked to. Raises engine errors.
void TraspassaTaulaM61(TM61Taula& parTaula, DbConnection& parConnexio, const QString& parNomTaula,
                       const QStringList* parEmpreses = nullptr, const std::function<bool(TM61Taula&)>& parCopia = {});

// The old xBase condition upper-cased, " Y " as " AND " and " O " as " OR ".
QString ConverteixCondicioM61(const QString& parCondicio);

// The statements as one script in a transaction of its own; false when any failed.
bool ExecutaScriptSQL(const QStringList& parSQL, DbConnection& parConnexio);

// Copies parOrigen to parDesti in blocks of 16384 bytes until a read gives nothing.
void CopiaStreamComplet(QIODevice& parOrigen, QIODevice& parDesti);
