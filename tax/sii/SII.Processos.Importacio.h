#pragma once

// The import of a company's SII books from the accounting product's database of
// the same company and tax year: issued and received invoices from the relation
// of VAT operations (LGTEM), the cash-basis collections and payments from the
// journal, and the cash collections from the model 347 computation. Rows are
// only added; a record already in its book is reported and left alone, so that
// a period can be imported again. Each document is written whole, with
// parameters, in one transaction of its own: a failure leaves nothing of it and
// is listed.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class DbConnection;
class tM72DadesDeThread;

// Bits of the books asked for.
enum tSIILlibreImportacio {
    sliFacturesEmeses = 1,
    sliFacturesRebudes = 2,
    sliCobraments = 4,
    sliCobramentsMetallic = 8,
    sliPagaments = 16,
};

// The reports of a run, one row each, in order.
class tSIIErrorsImportacio
{
public:
    struct tFila {
        int Numero = 0;
        QString Tipus;    // "A" issued, "B" received, "C" collections, "D" cash, "E"
                          // payments
        QString Document; // the document reference
        QString Descripcio;
    };

    // Appends a report; the reference loses a leading "0" and its spaces (but for
    // kind "D"), and the same report of the same document twice in a row is kept
    // once.
    void Grava(const QString& parTipus, const QString& parDocument, const QString& parDescripcio);
    void Grava(const QString& parTipus, const QString& parDocument, int parNumText);
    const QList<tFila>& Files() const { return fFiles; }
    bool Buida() const { return fFiles.isEmpty(); }

private:
    QList<tFila> fFiles;
};

// Where a run shows its progress and asks whether it was cancelled; all
// optional.
struct tSIIProgresImportacio {
    std::function<void(int parPosicio, int parMaxim)> Posicio;
    std::function<bool()> Cancelat;
};

// The books of one company read from the accounting context parComptabilitat
// (its company connection the accounting database of the year, its
// previous-year connection that of the year before when connected) and written
// through parTX (the tax company connection).
class tSIIImportadorComptabilitat
{
public:
    tSIIImportadorComptabilitat(tM72DadesDeThread& parComptabilitat, DbConnection& parTX, int parEmpresa,
                                tSIIErrorsImportacio& parErrors);

    // Every book of the set parLlibres (tSIILlibreImportacio bits) for the days
    // parInici to parFi. False when the run was cancelled or a computation it
    // needs failed.
    bool Importa(int parLlibres, const QDate& parInici, const QDate& parFi);

    void ImportaFacturesEmeses(DbConnection& parLGTEM, const QDate& parInici, const QDate& parFi);
    void ImportaFacturesRebudes(DbConnection& parLGTEM, const QDate& parInici, const QDate& parFi);
    void ImportaCobraments(const QDate& parInici, const QDate& parFi);
    void ImportaPagaments(const QDate& parInici, const QDate& parFi);
    void ImportaCobramentsMetallic(DbConnection& parOPERA347);

    tSIIProgresImportacio Progres;

private:
    QString NifEmpresa();
    void Avanca(int parFet, int parTotal);
    bool IvaCaixa();
    // The accounting database of the year before, opened once; null when there is none.
    DbConnection* Anterior();
    bool fAnteriorIntentat = false;

    tM72DadesDeThread& fLG;
    DbConnection& fTX;
    int fEmpresa;
    tSIIErrorsImportacio& fErrors;
    int fPosicio = -1;
};

// The run of the import dialog: opens the accounting database of program "LG",
// exercise parExercici and the company, and imports. False (and text 62306
// among the reports, kind "A") when that database cannot be opened, or when the
// run was cancelled.
bool ImportaLlibresSII(tM72DadesDeThread& parPrincipal, int parEmpresa, const QString& parExercici,
                       const QDate& parInici, const QDate& parFi, int parLlibres, tSIIErrorsImportacio& parErrors,
                       const tSIIProgresImportacio& parProgres = {});

// The import dialog's proposed interval: from the day after the latest
// last-imported date of the books asked for (31 December of the year before
// parExercici at the earliest); the end is the same day, or the day before
// parDataTreball when that is later.
void DonaIntervalImportacioSII(DbConnection& parTX, int parEmpresa, int parExercici, int parLlibres,
                               const QDate& parDataTreball, QDate& parInici, QDate& parFi);
// Writes parFi as the last-imported date of every book of the set in the
// company's TXSII row.
void GravaDataImportacioSII(DbConnection& parTX, int parEmpresa, int parLlibres, const QDate& parFi);
// The book letter of a bit ("A" for sliFacturesEmeses ...).
QString LletraLlibreImportacio(int parBit);
