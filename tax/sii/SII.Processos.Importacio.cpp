/*
 * Copies one company's accounting into its SII book tables. ImportaLlibresSII opens the accounting
 * database in a context of its own and runs tSIIImportadorComptabilitat::Importa, which goes
 * through the chosen books in a fixed order. Invoices come from the temporary table LGTEM,
 * cash-basis collections and payments from the journal LGASS, and cash collections from OPERA347.
 * A book first loads the keys of the records it already holds, so a second run over the same days
 * reports the repeated ones instead of doubling them. Invoices are built as tDocumentSII and
 * written in batches by tLotDocumentsSII, the other books insert row by row, and problems go to
 * tSIIErrorsImportacio while the run goes on. DonaIntervalImportacioSII proposes the days and
 * GravaDataImportacioSII records them; the import itself calls neither.
 */
#include "SII.Processos.Importacio.h"

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "DbRowInserter.h"
#include "LG.Calculs.RelacioOperacions.h"
#include "LG.Calculs.RelacioOperacionsAnual.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"
#include "SII.Defs.DatesSII.h"
#include "SII.Defs.Varini.h"
#include "SII.Processos.Envio.h"
#include "SiiVersionColumns.h"
#include "TX.Defs.Paisos.h"
#include "TX.ImportacioGermans.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <map>

namespace
{

// Joins the parts of a key. A character that is not expected in the data keeps the parts apart:
// "12" with "3" and "1" with "23" give different keys.
const QChar cSeparador(1);
// Day zero of the date values: a date column holding it counts as empty in DataBuida and DDMMAA.
const QDate cDataZero(1899, 12, 30);
// Takes the place of the accounting's description in invoices dated before the SII began; those
// records also get the key "16" (issued) or "14" (received).
const QString cDescripcioAnteriorSII = QStringLiteral("Registro 1/S 2017 o Ant. SII");

QString Taula(const char* parSufix)
{
    return DonaPrefixTaulesSII() + QLatin1String(parSufix);
}

// Takes its text by value, so the caller's string stays as it was. Inner spaces go too: "A 12 3"
// becomes "A123". Stored and new numbers both pass through here before they are compared.
QString SenseEspais(QString parText)
{
    return parText.remove(u' ');
}

// Null, unreadable, and day zero or earlier all count as no date, so callers need a single test
// before they fall back to another date.
bool DataBuida(const QVariant& parValor)
{
    return parValor.isNull() || !parValor.toDate().isValid() || parValor.toDate() <= cDataZero;
}

Money Diners(const DbQuery& parQuery, const char* parCamp)
{
    return Money::fromVariant(parQuery.Value(QLatin1String(parCamp)));
}

QString Text(const DbQuery& parQuery, const char* parCamp)
{
    return parQuery.Value(QLatin1String(parCamp)).toString();
}

// Pads with a zero and never cuts: 3 gives "03", 12 gives "12". Used for months and for identifier
// kinds, which the books hold as two characters.
QString DosDigits(int parValor)
{
    return QStringLiteral("%1").arg(parValor, 2, 10, QLatin1Char('0'));
}

// The statements of one document: a header whose generated key its lines take.
class tDocumentSII
{
public:
    using tCamps = QList<std::pair<QString, QVariant>>;

    // Replaces the header whole; lines already added stay. The header must not carry R_ID, since
    // the engine gives that key when the row is inserted.
    void Capcalera(const QString& parTaula, tCamps parCamps)
    {
        fTaula = parTaula;
        fCapcalera = std::move(parCamps);
    }
    // For values known only once the lines have been read, such as the totals. It changes a field
    // the header already has; a name that is not there is ignored, so the field has to be put in
    // beforehand with a provisional value.
    void PosaValorCapcalera(const QString& parCamp, const QVariant& parValor)
    {
        for (auto& camp : fCapcalera)
            if (camp.first == parCamp)
                camp.second = parValor;
    }
    // Lets a header be written to a table that lacks the column, as the received book does with
    // R_PER_IVA.
    void TreuCampCapcalera(const QString& parCamp)
    {
        fCapcalera.removeIf([&parCamp](const std::pair<QString, QVariant>& parCampValor) {
            return parCampValor.first == parCamp;
        });
    }
    // The line is given without R_ID; EscriuDins puts it in front when the header's key is known.
    void Linia(const QString& parTaula, tCamps parCamps) { fLinies.push_back({parTaula, std::move(parCamps)}); }

    // The header and its lines in one transaction of their own; the engine's
    // message when it fails.
    QString Escriu(DbConnection& parTX) const
    {
        parTX.StartTransaction();
        try {
            EscriuDins(parTX);
            parTX.Commit();
            return {};
        } catch (const std::exception& e) {
            // The failure may already have ended the transaction, and then there is nothing left
            // to roll back.
            if (parTX.InTransaction())
                parTX.Rollback();
            return QString::fromUtf8(e.what());
        }
    }

    // The inserter of a table's rows of those fields (giving back parRetorn when named), kept by
    // the caller for many documents.
    using tInseridors =
        std::function<DbRowInserter&(const QString& parTaula, const tCamps& parCamps, const QString& parRetorn)>;

    // The header and its lines in the transaction open on parTX; raises the engine's error.
    // They go through parInseridors when given, else an INSERT each.
    void EscriuDins(DbConnection& parTX, const tInseridors& parInseridors = nullptr) const
    {
        // The header goes first because its generated key links the lines to it.
        const qint64 id = parInseridors ? InsereixCapcalera(parInseridors) : InsereixCapcalera(parTX);
        for (const auto& [taula, camps] : fLinies) {
            // Works on a copy: the document may be written again after a rollback, and its header
            // then gets another key, so no key may stay in the stored lines.
            tCamps ambID = camps;
            ambID.prepend({QStringLiteral("R_ID"), id});
            if (!parInseridors) {
                Insereix(parTX, taula, ambID);
                continue;
            }
            // The empty name asks for no value back, since nothing depends on the key of a line.
            // R_ID is among the fields by now, so it is part of the shape the inserter is chosen
            // by.
            parInseridors(taula, ambID, QString()).Add(Valors(ambID));
        }
    }

    // One row on its own, for the books whose records have no lines. It opens no transaction and
    // lets the engine's error reach the caller, which reports it.
    static void Insereix(DbConnection& parTX, const QString& parTaula, const tCamps& parCamps)
    {
        QVariantList valors;
        parTX.ExecSQLPositional(Insercio(parTaula, parCamps, valors), valors);
    }

private:
    // The INSERT of the fields, its values by position: the statement of a shape is
    // prepared once and no value is looked up by name.
    static QString Insercio(const QString& parTaula, const tCamps& parCamps, QVariantList& parValors)
    {
        // Names, marks and values grow in step, so the n-th mark takes the n-th value. The fields
        // R_ID and R_TIPO of table T give "INSERT INTO T (R_ID,R_TIPO) VALUES (?,?)". Table and
        // column names go into the statement as they are and only the values are bound, so names
        // must come from the code and not from data.
        QString noms, marques;
        parValors.clear();
        parValors.reserve(parCamps.size());
        for (const auto& [camp, valor] : parCamps) {
            if (!parValors.isEmpty()) {
                noms += u',';
                marques += u',';
            }
            noms += camp;
            marques += u'?';
            parValors.append(valor);
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(parTaula, noms, marques);
    }

    // The values in the order of the fields. The inserter's columns are taken from the same list,
    // so the positions agree.
    static QVariantList Valors(const tCamps& parCamps)
    {
        QVariantList valors;
        valors.reserve(parCamps.size());
        for (const auto& camp : parCamps)
            valors.append(camp.second);
        return valors;
    }

    // The header by way of the batch's inserter, which gives back R_ID. A null key is raised as an
    // error, because lines without a header could not be found again; the caller's handler then
    // undoes the document.
    qint64 InsereixCapcalera(const tInseridors& parInseridors) const
    {
        const QVariant id = parInseridors(fTaula, fCapcalera, QStringLiteral("R_ID")).Add(Valors(fCapcalera));
        if (id.isNull())
            throw EM72Error(QStringLiteral("No se ha obtenido el identificador del registro."));
        return id.toLongLong();
    }

    qint64 InsereixCapcalera(DbConnection& parTX) const
    {
        QVariantList valors;
        const QString sql = Insercio(fTaula, fCapcalera, valors);
        QVariant id;
        // Engines that can return columns from an INSERT give the key in the same statement.
        if (parTX.InsertReturns()) {
            QVariantList fila;
            parTX.ExecSQLReturningPositional(sql + QStringLiteral(" RETURNING R_ID"), valors, fila);
            if (!fila.isEmpty())
                id = fila.front();
        } else {
            // Otherwise the key is asked for on the same connection straight after the INSERT.
            // LAST_INSERT_ID() belongs to the connection and would give another row's key if an
            // insert came in between.
            parTX.ExecSQLPositional(sql, valors);
            auto q = parTX.Open(QStringLiteral("SELECT LAST_INSERT_ID()"));
            if (q->Next())
                id = q->Value(0);
        }
        if (id.isNull())
            throw EM72Error(QStringLiteral("No se ha obtenido el identificador del registro."));
        return id.toLongLong();
    }

    QString fTaula;
    tCamps fCapcalera;
    // The lines in the order they were added, each with its table, so one document can fill
    // several line tables.
    std::vector<std::pair<QString, tCamps>> fLinies;
};

// The documents of a book written in transactions of a few hundred instead of one each:
// a commit per invoice was most of the import's writing. A document the engine refuses
// undoes its batch; the documents written before it in that batch are written again in
// one transaction and the refused one alone in its own, as a single write would have
// done, so that what stays and what is reported are those of one transaction per
// document. The batch open at the end (or when the book stops on an error) is committed.
class tLotDocumentsSII
{
public:
    using tInforma = std::function<void(const QString&)>;

    explicit tLotDocumentsSII(DbConnection& parTX) : fTX(parTX) {}
    // Closes the batch still open when a book ends, also when it ends by an exception. Nothing may
    // leave a destructor: an exception thrown while another is on its way would end the program.
    ~tLotDocumentsSII()
    {
        try {
            Tanca();
        } catch (const std::exception&) {
        }
    }
    // A copy would hold the same open transaction and commit or undo it a second time.
    tLotDocumentsSII(const tLotDocumentsSII&) = delete;
    tLotDocumentsSII& operator=(const tLotDocumentsSII&) = delete;

    // The engine's message when parDocument is refused, empty when written. parInforma
    // reports a later refusal of it (when its batch cannot be written again).
    QString Escriu(const tDocumentSII& parDocument, tInforma parInforma)
    {
        // The transaction opens with the first document of a batch and not in the constructor, so
        // a book with nothing new to write opens none.
        if (!fObert) {
            fTX.StartTransaction();
            fObert = true;
        }
        try {
            parDocument.EscriuDins(fTX, [this](const QString& parTaula, const tDocumentSII::tCamps& parCamps,
                                               const QString& parRetorn) -> DbRowInserter& {
                return Inseridor(parTaula, parCamps, parRetorn);
            });
        } catch (const std::exception&) {
            // The order matters. The undo must come first, because RepeteixLot starts a
            // transaction of its own; the refused document comes last, alone, so its failure no
            // longer touches the others. It was not yet added to fFets, so the repetition does not
            // include it.
            Desfes();
            RepeteixLot();
            // The message goes back as the result and not through parInforma, so the caller
            // reports it once.
            return parDocument.Escriu(fTX);
        }
        // The document is kept after its rows are sent, since they are not final until the commit
        // and may have to be written again.
        fFets.push_back({parDocument, std::move(parInforma)});
        // The 250th document closes its own batch, and the next one opens a new transaction.
        if (fFets.size() >= cMida)
            Tanca();
        return {};
    }

    // Commits the documents written.
    void Tanca()
    {
        if (!fObert)
            return;
        try {
            // The inserters must be finished before the commit, as they work inside its
            // transaction. An error from either step is handled alike: the batch is undone and
            // repeated.
            AcabaInseridors();
            fTX.Commit();
        } catch (const std::exception&) {
            Desfes();
            // Escriu has already answered for these documents, so what fails in the repetition is
            // told through the function kept with each one.
            RepeteixLot();
            return;
        }
        fObert = false;
        fFets.clear();
    }

private:
    // Counts documents, not rows: an invoice with three lines is one document and four rows.
    static constexpr std::size_t cMida = 250;

    // The batch's rows of a table and its fields go through one inserter, which the engine
    // takes faster than an INSERT a row.
    DbRowInserter& Inseridor(const QString& parTaula, const tDocumentSII::tCamps& parCamps, const QString& parRetorn)
    {
        // An inserter takes values by position, so it can be shared only by rows with the same
        // table, the same returned field and the same columns in the same order. Issued headers
        // with and without R_FECH_OPE therefore go through two inserters.
        const auto mateixos = [&](const tInseridor& parInseridor) {
            if (parInseridor.Taula != parTaula || parInseridor.Retorn != parRetorn
                || parInseridor.Columnes.size() != parCamps.size())
                return false;
            for (qsizetype i = 0; i < parCamps.size(); ++i)
                if (parInseridor.Columnes.at(i) != parCamps.at(i).first)
                    return false;
            return true;
        };
        // A plain search is enough, because a book produces only a handful of shapes.
        for (tInseridor& inseridor : fInseridors)
            if (mateixos(inseridor))
                return *inseridor.Carrega;
        QStringList columnes;
        for (const auto& camp : parCamps)
            columnes << camp.first;
        // The inserter lives on the heap, so the reference handed out stays good when the vector
        // grows and moves its entries.
        fInseridors.push_back(
            {parTaula, columnes, parRetorn, std::make_unique<DbRowInserter>(fTX, parTaula, columnes, parRetorn)});
        return *fInseridors.back().Carrega;
    }

    // The last made first: each keeps a savepoint of the transaction, the later within the earlier.
    void AcabaInseridors()
    {
        while (!fInseridors.empty()) {
            // Taken out of the list before Finish is called: if that raises, the list holds only
            // those still pending and Desfes drops them without meeting this one again.
            std::unique_ptr<DbRowInserter> inseridor = std::move(fInseridors.back().Carrega);
            fInseridors.pop_back();
            inseridor->Finish();
        }
    }

    // Leaves no batch open: the inserters go without being finished and the transaction is rolled
    // back. fFets is left alone, since RepeteixLot needs it.
    void Desfes()
    {
        fObert = false;
        // Removed one by one from the end, because the vector's own clear promises no order and
        // the savepoints are nested. They go before the rollback, while the transaction they work
        // in still exists.
        while (!fInseridors.empty())
            fInseridors.pop_back();
        if (fTX.InTransaction())
            fTX.Rollback();
    }

    // The batch undone written again: in one transaction, or else one document at a time.
    void RepeteixLot()
    {
        // The list is emptied before anything is written, so a document cannot be repeated twice
        // and the next batch starts from nothing, whatever happens below.
        std::vector<std::pair<tDocumentSII, tInforma>> fets;
        fets.swap(fFets);
        if (fets.empty())
            return;
        try {
            fTX.StartTransaction();
            // Written with plain INSERT statements: no inserters are passed, so none are left over
            // if this attempt fails too.
            for (const auto& fet : fets)
                fet.first.EscriuDins(fTX);
            fTX.Commit();
            return;
        } catch (const std::exception&) {
            if (fTX.InTransaction())
                fTX.Rollback();
        }
        // The last resort. Each document gets its own transaction, so those the engine accepts
        // stay and only the refused ones are reported.
        for (const auto& [document, informa] : fets) {
            const QString error = document.Escriu(fTX);
            if (!error.isEmpty() && informa)
                informa(error);
        }
    }

    DbConnection& fTX;
    // The documents of the open batch, each with the function that reports a late refusal. A
    // document enters only after its rows were accepted.
    std::vector<std::pair<tDocumentSII, tInforma>> fFets;
    // An inserter with the three things that decide whether a row can go through it.
    struct tInseridor {
        QString Taula;
        QStringList Columnes;
        QString Retorn;
        std::unique_ptr<DbRowInserter> Carrega;
    };
    // In the order they were made. Closing from the back depends on it, so new ones are only added
    // at the end.
    std::vector<tInseridor> fInseridors;
    // True from StartTransaction until the batch is committed or undone.
    bool fObert = false;
};

// The counterpart of an invoice row, as the issued and received books hold it.
struct tContrapart {
    // Filled in one of two ways: Nif alone, or Pais, Tipus and Id with Nif empty. Tipus is the
    // two-digit identifier kind. Callers take Nif and Pais both empty as no counterpart.
    QString Nif, Pais, Tipus, Id;
};

// parAmbTipusPropi: a counterpart of another class with an identifier kind of 2 or more keeps
// that kind (the issued book); else it is taken by its NIF (the received book's issuer).
tContrapart DonaContrapart(const DbQuery& parFila, bool parAmbTipusPropi)
{
    const QString classe = Text(parFila, "R_TIPO_IVA");
    const int tipusNif = parFila.Value(QStringLiteral("R_TIP_NIF")).toInt();
    // Class "C" counts as foreign whatever its identifier kind; "V" and "E" do unless the kind is
    // 1, an ordinary NIF.
    const bool estranger = classe == QLatin1String("C") ||
                           ((classe == QLatin1String("V") || classe == QLatin1String("E")) && tipusNif != 1);
    tContrapart c;
    if (estranger) {
        c.Pais = Text(parFila, "R_PAIS").trimmed();
        // Class "V" with kind 2 gives "02" and with kind 3 gives "04"; class "C" gives "02" for
        // any kind.
        c.Tipus = (tipusNif == 2 || classe == QLatin1String("C")) ? QStringLiteral("02") : QStringLiteral("04");
        c.Id = Text(parFila, "R_NIF_DEC").trimmed();
    } else if (tipusNif <= 1 || !parAmbTipusPropi) {
        // Only the NIF is cut to nine characters; the identifiers of the other two cases keep
        // their full length.
        c.Nif = Text(parFila, "R_NIF_DEC").trimmed().left(9);
    } else {
        c.Pais = Text(parFila, "R_PAIS").trimmed();
        // Here the row's own kind is kept: kind 3 on a class not listed above is stored as "03".
        c.Tipus = DosDigits(tipusNif);
        c.Id = Text(parFila, "R_NIF_DEC").trimmed();
    }
    return c;
}

// Compares the number exactly as stored. Callers must pass the raw R_NUM_DOC, not the number
// cleaned for the book, or a document would seem to end before its first row.
bool MateixDocument(const DbQuery& parFila, const QString& parTipus, const QString& parDocument)
{
    return Text(parFila, "R_TIPO") == parTipus && Text(parFila, "R_NUM_DOC") == parDocument;
}

// The rows of LGTEM in document order, with one row of look-ahead.
class tLectorLGTEM
{
public:
    // Reads the first row at once, so HiHa answers before the first Seguent. Total counts the rows
    // of both invoice kinds and serves only for the progress.
    explicit tLectorLGTEM(DbConnection& parLGTEM)
    {
        auto n = parLGTEM.Open(QStringLiteral("SELECT COUNT(*) FROM LGTEM"));
        Total = n->Next() ? n->Value(0).toInt() : 0;
        fQuery = parLGTEM.Open(QStringLiteral("SELECT * FROM LGTEM ORDER BY R_TIPO, R_NUM_IVA"));
        fHiHa = fQuery->Next();
    }
    bool HiHa() const { return fHiHa; }
    // The reference is to the live query: after Seguent it shows the next row. What a document
    // needs from its first row has to be copied before moving on.
    const DbQuery& Fila() const { return *fQuery; }
    void Seguent()
    {
        // Fets counts each row passed, skipped ones included, so the progress still reaches the
        // end.
        fHiHa = fQuery->Next();
        ++Fets;
    }
    // Passes over the rows that open no document of the book: another kind, or a cash-basis row "Z".
    bool BuscaDocument(const QString& parTipus)
    {
        // The issued rows ("E") sort before the received ones ("R"). Looking for "R" first runs
        // past the issued ones; looking for "E" after the last issued invoice runs to the end and
        // answers false.
        while (fHiHa && (Text(*fQuery, "R_TIPO") != parTipus || Text(*fQuery, "R_CLV_OP") == QLatin1String("Z")))
            Seguent();
        return fHiHa;
    }
    // Passes over the rest of the document.
    void SaltaDocument(const QString& parTipus, const QString& parDocument)
    {
        // Stops on the first row of the next document. Without this, a rejected invoice of several
        // lines would be opened again at its second line and reported anew.
        while (fHiHa && MateixDocument(*fQuery, parTipus, parDocument))
            Seguent();
    }
    int Total = 0, Fets = 0;

private:
    std::unique_ptr<DbQuery> fQuery;
    bool fHiHa = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------

void tSIIErrorsImportacio::Grava(const QString& parTipus, const QString& parDocument, const QString& parDescripcio)
{
    QString document = parDocument;
    // Book "D" passes a tax number, which is kept as given. For the others one leading zero and
    // all spaces go: "0A 12" becomes "A12", and "0012" becomes "012".
    if (parTipus != QLatin1String("D")) {
        if (document.startsWith(u'0'))
            document.remove(0, 1);
        document.remove(u' ');
    }
    // Only the last row is looked at, which is enough for a message repeated in a row; the same
    // message after a different one gets a new row.
    if (!fFiles.isEmpty()) {
        const tFila& darrera = fFiles.last();
        if (darrera.Tipus == parTipus && darrera.Document == document && darrera.Descripcio == parDescripcio)
            return;
    }
    // Rows are numbered from 1 in the order reported, and long texts are cut to 35 and 100
    // characters.
    fFiles.push_back({int(fFiles.size()) + 1, parTipus, document.left(35), parDescripcio.left(100)});
}

void tSIIErrorsImportacio::Grava(const QString& parTipus, const QString& parDocument, int parNumText)
{
    Grava(parTipus, parDocument, TexteSII(parNumText));
}

// parComptabilitat gives the accounting that is read; parTX holds the SII books, read for the
// existing records and then written.
tSIIImportadorComptabilitat::tSIIImportadorComptabilitat(tM72DadesDeThread& parComptabilitat, DbConnection& parTX,
                                                         int parEmpresa, tSIIErrorsImportacio& parErrors)
    : fLG(parComptabilitat), fTX(parTX), fEmpresa(parEmpresa), fErrors(parErrors)
{
}

// Empty when the company has no row. Cut to nine characters, as the counterparts' NIF is.
QString tSIIImportadorComptabilitat::NifEmpresa()
{
    auto q = fTX.Open(QStringLiteral("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", fEmpresa}}));
    return q->Next() ? q->Value(0).toString().trimmed().left(9) : QString();
}

// Only "S", in either case, turns the cash basis on. A missing setting reads as an empty text and
// means no.
bool tSIIImportadorComptabilitat::IvaCaixa()
{
    return fLG.ValorINI(QStringLiteral("I_IVACAJA")).toString().trimmed().toUpper() == QLatin1String("S");
}

void tSIIImportadorComptabilitat::Avanca(int parFet, int parTotal)
{
    // With no listener there is nothing to tell, and a total of zero would divide by zero.
    if (!Progres.Posicio || parTotal <= 0)
        return;
    // Scaled to 0-1000: 5 of 40 gives 125. The product is taken in 64 bits because 1000 times a
    // row count passes the range of an int at a little over two million rows.
    const int posicio = int(qint64(1000) * parFet / parTotal);
    // A large book passes many rows within one thousandth; the listener is called only when the
    // position changes.
    if (posicio == fPosicio)
        return;
    fPosicio = posicio;
    Progres.Posicio(posicio, 1000);
}

// True when the chosen books were gone through to the end, false when the run was cancelled or the
// calculation of cash collections gave no result. Errors of single records do not change the
// answer. What was written before a cancellation stays, and a later run recognises it as existing.
bool tSIIImportadorComptabilitat::Importa(int parLlibres, const QDate& parInici, const QDate& parFi)
{
    // The cancel function is optional; without it the run cannot be cancelled.
    const auto cancelat = [&] { return Progres.Cancelat && Progres.Cancelat(); };
    if (parLlibres & (sliFacturesEmeses | sliFacturesRebudes)) {
        std::unique_ptr<tM72ConnexioTemporal> lgtem;
        // LGTEM is built once and serves both invoice books, which read it one after the other;
        // the connection lives until the end of this block.
        CreaTaulaOperacionsIVA(fLG, lgtem, true, parInici, parFi, false, true);
        if (parLlibres & sliFacturesEmeses)
            ImportaFacturesEmeses(*lgtem, parInici, parFi);
        if (cancelat())
            return false;
        if (parLlibres & sliFacturesRebudes)
            ImportaFacturesRebudes(*lgtem, parInici, parFi);
        if (cancelat())
            return false;
    }
    if (parLlibres & sliCobraments)
        ImportaCobraments(parInici, parFi);
    if (parLlibres & sliPagaments)
        ImportaPagaments(parInici, parFi);
    if (cancelat())
        return false;
    if (parLlibres & sliCobramentsMetallic) {
        tLGCalcul347 calcul(fLG);
        // Passed on so that a long calculation can be stopped from inside as well.
        calcul.OnCancelat = Progres.Cancelat;
        tM72TaulaMemoria* taula = nullptr;
        std::unique_ptr<tM72ConnexioTemporal> local;
        // The result is read through the connection left in local; taula is there because the call
        // asks for it.
        const trc347 resultat = calcul.CalculaiCreaTaulaTemporalAmbResultats(tCalcul347_NomesVendes, 0, taula, local);
        if (resultat != trc347Ok || !local)
            return false;
        ImportaCobramentsMetallic(*local);
    }
    return !cancelat();
}

// ------------------------------------------------------------------------------
// issued invoices

void tSIIImportadorComptabilitat::ImportaFacturesEmeses(DbConnection& parLGTEM, const QDate& parInici,
                                                        const QDate& parFi)
{
    // A version-1.0 book has no settlement period: the sending takes the month of the record's date.
    const bool ambPeriodeIVA = TaulaSIITeCamp(fTX, Taula("SIIA"), QStringLiteral("R_PER_IVA"));
    // Every number is kept, whatever its length, so that a second run finds them
    // all.
    QSet<QString> existents;
    {
        // Records in states 'B' and 'X' do not count as existing, so their invoices can be taken
        // again.
        auto q = fTX.Open(QStringLiteral("SELECT R_NUM_FAC FROM %1 WHERE R_EMPRESA=:E "
                                         "AND R_FECH_FAC BETWEEN :I AND :F "
                                         "AND R_ESTADO NOT IN ('B','X')")
                              .arg(Taula("SIIA")),
                          DbParams({{"E", fEmpresa}, {"I", parInici}, {"F", parFi}}));
        while (q->Next())
            existents.insert(SenseEspais(q->Value(0).toString()));
    }
    const QString nifEmpresa = NifEmpresa();
    const bool ivaCaixa = IvaCaixa();
    const bool anteriorSII = EsDataIniciSIIAssolida();
    tLectorLGTEM lector(parLGTEM);
    tLotDocumentsSII lot(fTX);
    const QString tipus = QStringLiteral("E");
    while (lector.BuscaDocument(tipus)) {
        Avanca(lector.Fets, lector.Total);
        const DbQuery& f = lector.Fila();
        // Kept raw for MateixDocument and SaltaDocument; numero below is the form that goes into
        // the book.
        const QString numDoc = Text(f, "R_NUM_DOC");
        // One leading zero and the spaces go, so "0A 123" is stored as "A123". A row that stands
        // for a range of invoices uses its first and last numbers instead, and a last number later
        // makes it an "F4".
        QString numero = numDoc;
        if (numero.startsWith(u'0'))
            numero.remove(0, 1);
        numero = SenseEspais(numero);
        QString final;
        if (!Text(f, "R_FAC_INI").trimmed().isEmpty()) {
            numero = Text(f, "R_FAC_INI").trimmed();
            final = Text(f, "R_FAC_FIN").trimmed();
        }
        // The set holds numbers without spaces, so the candidate is stripped too: a range's first
        // number keeps its inner spaces until here. Numbers written earlier in this run are in the
        // set as well.
        if (existents.contains(SenseEspais(numero))) {
            fErrors.Grava(QStringLiteral("A"), numero, 62319);
            lector.SaltaDocument(tipus, numDoc);
            continue;
        }
        QString descripcio = Text(f, "R_DESCRIP").trimmed();
        bool errorDescripcio = Text(f, "R_ERR_DESC") == QLatin1String("S");
        const QString classe = Text(f, "R_TIPO_IVA");
        const int tipusNif = f.Value(QStringLiteral("R_TIP_NIF")).toInt();
        const tContrapart cp = DonaContrapart(f, true);
        // Later rules win over earlier ones: "01" by default, "07" under the cash basis except for
        // classes C, E and V, "02" for class E, then the key on the row itself, and last "16" for
        // a record from before the SII.
        QString clau = QStringLiteral("01");
        if (ivaCaixa && classe != QLatin1String("C") && classe != QLatin1String("E") && classe != QLatin1String("V"))
            clau = QStringLiteral("07");
        if (classe == QLatin1String("E"))
            clau = QStringLiteral("02");
        if (!Text(f, "R_CLV_REG").trimmed().isEmpty())
            clau = Text(f, "R_CLV_REG").trimmed();
        const QString clau1 = Text(f, "R_CLV_REG1").trimmed();
        const QDate dataOp = f.Value(QStringLiteral("R_FECH_OP")).toDate();
        // Without a date of its own the invoice takes the operation's date and no operation date
        // is stored. With one, both are kept: operation on 31 January and invoice on 5 February
        // give R_FECH_FAC 5 February and R_FECH_OPE 31 January.
        QDate dataFactura = dataOp;
        QVariant dataOperacio;
        if (!DataBuida(f.Value(QStringLiteral("R_FECH_FAC")))) {
            dataFactura = f.Value(QStringLiteral("R_FECH_FAC")).toDate();
            dataOperacio = dataOp;
        }
        // Both conditions are needed: an operation date from before the SII and a start that
        // EsDataIniciSIIAssolida reports as reached.
        const bool registreAnterior = EsDataAnteriorIniciSII(dataOp) && anteriorSII;
        if (registreAnterior) {
            clau = QStringLiteral("16");
            descripcio = cDescripcioAnteriorSII;
            // The fixed description has replaced the row's text, so an error noted about that text
            // no longer applies.
            errorDescripcio = false;
        }
        const QString clvOp = Text(f, "R_CLV_OP");
        // Starts as "F1". A "D" operation makes it "R4" with the correction kind "I"; "J" makes it
        // "F2" and drops the name; a range of numbers overrides them with "F4".
        QString tipusFactura = QStringLiteral("F1"), rectificativa;
        QString nom = Text(f, "R_NOMBRE").trimmed();
        if (clvOp == QLatin1String("D")) {
            tipusFactura = QStringLiteral("R4");
            rectificativa = QStringLiteral("I");
        } else if (clvOp == QLatin1String("J")) {
            tipusFactura = QStringLiteral("F2");
            nom.clear();
        }
        if (!final.isEmpty())
            tipusFactura = QStringLiteral("F4");
        // At most one of these is reported for an invoice, the first that applies, and the invoice
        // is written all the same. "F2" and "F4" are let through without a counterpart.
        if (cp.Nif.isEmpty() && cp.Pais.isEmpty() && tipusFactura != QLatin1String("F2") &&
            tipusFactura != QLatin1String("F4"))
            fErrors.Grava(QStringLiteral("A"), numero, 62324);
        else if (descripcio.isEmpty())
            fErrors.Grava(QStringLiteral("A"), numero, 62322);
        else if (errorDescripcio)
            fErrors.Grava(QStringLiteral("A"), numero, 62330);

        tDocumentSII doc;
        // The order of the fields is also the order of the columns, and with it the shape the
        // batch chooses its inserter by.
        tDocumentSII::tCamps capcalera{
            {QStringLiteral("R_EMPRESA"), fEmpresa},     {QStringLiteral("R_EF_NIF"), nifEmpresa},
            {QStringLiteral("R_NUM_FAC"), numero},       {QStringLiteral("R_NUM_FACF"), final},
            {QStringLiteral("R_FECH_FAC"), dataFactura}};
        // The period is the month of the operation and not of the invoice: an operation of January
        // invoiced in February gives "01".
        if (ambPeriodeIVA)
            capcalera.push_back({QStringLiteral("R_PER_IVA"), DosDigits(dataOp.month())});
        // The column is left out when there is no separate operation date, so issued headers come
        // in two shapes.
        if (!dataOperacio.isNull())
            capcalera.push_back({QStringLiteral("R_FECH_OPE"), dataOperacio});
        // R_TOTAL is zero for now. It has to be present, because PosaValorCapcalera can only
        // change a field that exists.
        capcalera += tDocumentSII::tCamps{{QStringLiteral("R_TIP_FAC"), tipusFactura},
                                          {QStringLiteral("R_TIP_REC"), rectificativa},
                                          {QStringLiteral("R_CLV_REG"), clau},
                                          {QStringLiteral("R_CLV_REG1"), clau1},
                                          {QStringLiteral("R_TOTAL"), Money().toVariant()},
                                          {QStringLiteral("R_DESCRIP"), descripcio},
                                          {QStringLiteral("R_EMIT_TER"), QStringLiteral("N")},
                                          {QStringLiteral("R_VAR_DEST"), QStringLiteral("N")},
                                          {QStringLiteral("R_CUPON"), QStringLiteral("N")},
                                          {QStringLiteral("R_CON_NOM"), nom},
                                          {QStringLiteral("R_CON_NIF"), cp.Nif},
                                          {QStringLiteral("R_CON_PA"), cp.Pais},
                                          {QStringLiteral("R_CON_PA_T"), cp.Tipus},
                                          {QStringLiteral("R_CON_PA_ID"), cp.Id}};
        doc.Capcalera(Taula("SIIA"), capcalera);

        Money total;
        int linia = 0;
        // Sums of the exempt and the not-subject rows, gathered while the document is read and
        // written as one line per kind after it.
        struct tExempt {
            Money Base, NoSubjecte;
            QString Causa;
            bool HiHa = false;
        };
        std::map<QString, tExempt> exempts; // by kind; "F" < "P" < "T"
        // The properties already written for this invoice. Several tax lines may name the same
        // one, which must appear once.
        QSet<QString> immobles;
        // Decided by the first row and used for all subject lines: "T" for an identifier kind
        // above 1, or for kind 1 with a NIF starting with "N"; otherwise "F". Kind 1 with
        // "B12345678" gives "F".
        const QString tipusSubjecte = (tipusNif > 1 || (tipusNif == 1 && Text(f, "R_NIF_DEC").startsWith(u'N')))
                                          ? QStringLiteral("T")
                                          : QStringLiteral("F");
        // From here on f and l are the same live row, so the header values had to be taken from f
        // before the loop starts to advance.
        while (lector.HiHa() && MateixDocument(lector.Fila(), tipus, numDoc)) {
            const DbQuery& l = lector.Fila();
            const Money tipusIVA = Diners(l, "R_POR_IVA"), base = Diners(l, "R_B_IMPO"), iva = Diners(l, "R_IMP_IVA"),
                        tipusReq = Diners(l, "R_POR_REQ"), req = Diners(l, "R_IMP_REQ"), ret = Diners(l, "R_RET");
            // The retention lowers the total and the surcharge raises it: base 100, tax 21,
            // surcharge 5.20 and retention 15 make 111.20.
            total += base + iva + req - ret;
            const QString situacio = Text(l, "R_SIT_INM").trimmed();
            // An empty situation or "0" means no property, and invoices with the key "11" get no
            // property lines at all.
            if (!situacio.isEmpty() && situacio != QLatin1String("0") && clau != QLatin1String("11")) {
                const QString ref = Text(l, "R_REF_CAT").trimmed();
                if (!immobles.contains(situacio + cSeparador + ref)) {
                    immobles.insert(situacio + cSeparador + ref);
                    doc.Linia(Taula("SIIAC"),
                              {{QStringLiteral("R_SIT_IM"), situacio}, {QStringLiteral("R_REF_CAT"), ref}});
                }
            }
            const QString c = Text(l, "R_TIPO_IVA");
            const int tn = l.Value(QStringLiteral("R_TIP_NIF")).toInt();
            QString causa, tipusNoExempt = QStringLiteral("S1");
            bool exempta = false, noSubjecta = false;
            // Classes X, E and C are exempt with the causes "E1", "E2" and "E5". Class V is not
            // subject unless the identifier kind is 1, where it becomes a subject line marked
            // "S2". The remaining classes are subject lines marked "S1".
            if (c == QLatin1String("X") || c == QLatin1String("E") || c == QLatin1String("C")) {
                exempta = true;
                causa = c == QLatin1String("X")   ? QStringLiteral("E1")
                        : c == QLatin1String("E") ? QStringLiteral("E2")
                                                  : QStringLiteral("E5");
            } else if (c == QLatin1String("V") && tn != 1) {
                noSubjecta = true;
            } else if (c == QLatin1String("V")) {
                tipusNoExempt = QStringLiteral("S2");
            }
            if (exempta) {
                // Indexing the map creates the entry with zero sums the first time a kind appears.
                // Two class E rows of 100 and 50 with identifier kind 3 end as one "T" line with
                // base 150 and cause "E2".
                tExempt& e = exempts[tn >= 2 ? QStringLiteral("T") : QStringLiteral("F")];
                e.Base += base;
                e.Causa = causa;
                e.HiHa = true;
            } else if (noSubjecta) {
                // The not-subject amounts have the kind "P" to themselves, so they do not mix with
                // the exempt bases.
                tExempt& e = exempts[QStringLiteral("P")];
                e.NoSubjecte += base;
                e.HiHa = true;
            }
            // Subject rows are written one by one, numbered from 1. Exempt and not-subject rows
            // were only summed above; in a record from before the SII each of them also leaves a
            // subject line with zero amounts.
            if (!exempta && !noSubjecta)
                doc.Linia(Taula("SIIAA"), {{QStringLiteral("R_TIPO"), tipusSubjecte},
                                           {QStringLiteral("R_LINEA"), ++linia},
                                           {QStringLiteral("R_TIPO_IVA"), tipusIVA.toVariant()},
                                           {QStringLiteral("R_BI"), base.toVariant()},
                                           {QStringLiteral("R_CUOTA_IVA"), iva.toVariant()},
                                           {QStringLiteral("R_TIPO_REQ"), tipusReq.toVariant()},
                                           {QStringLiteral("R_CUOTA_REQ"), req.toVariant()},
                                           {QStringLiteral("R_TIPO_NOEX"), tipusNoExempt}});
            else if (registreAnterior)
                doc.Linia(Taula("SIIAA"), {{QStringLiteral("R_TIPO"), tipusSubjecte},
                                           {QStringLiteral("R_LINEA"), ++linia},
                                           {QStringLiteral("R_TIPO_IVA"), Money().toVariant()},
                                           {QStringLiteral("R_BI"), Money().toVariant()},
                                           {QStringLiteral("R_CUOTA_IVA"), Money().toVariant()},
                                           {QStringLiteral("R_TIPO_REQ"), Money().toVariant()},
                                           {QStringLiteral("R_CUOTA_REQ"), Money().toVariant()},
                                           {QStringLiteral("R_TIPO_NOEX"), QStringLiteral("S1")}});
            lector.Seguent();
        }
        // Written after the subject lines, in the map's order. They share the number 50 and are
        // told apart by R_TIPO; the not-subject sum goes in R_CUOTA_REQ and the exempt one in
        // R_BI.
        for (const auto& [kind, e] : exempts)
            if (e.HiHa)
                doc.Linia(Taula("SIIAA"), {{QStringLiteral("R_TIPO"), kind},
                                           {QStringLiteral("R_LINEA"), 50},
                                           {QStringLiteral("R_BI"), e.Base.toVariant()},
                                           {QStringLiteral("R_CUOTA_REQ"), e.NoSubjecte.toVariant()},
                                           {QStringLiteral("R_CAUSA_EX"), e.Causa}});
        doc.PosaValorCapcalera(QStringLiteral("R_TOTAL"), total.toVariant());
        // The number is captured by value: the batch may call this many invoices later, when the
        // loop's variables are gone.
        const auto informa = [this, numero](const QString& parError) {
            fErrors.Grava(QStringLiteral("A"), numero, TexteSII(62320) + u' ' + parError);
        };
        const QString error = lot.Escriu(doc, informa);
        // A number counts as existing only when the batch took the document, so one refused here
        // does not shut out a later document with the same number.
        if (!error.isEmpty())
            informa(error);
        else
            existents.insert(SenseEspais(numero));
    }
}

// ----------------------------------------------------------------------------
// received invoices

void tSIIImportadorComptabilitat::ImportaFacturesRebudes(DbConnection& parLGTEM, const QDate& parInici,
                                                         const QDate& parFi)
{
    const bool ambPeriodeIVA = TaulaSIITeCamp(fTX, Taula("SIIB"), QStringLiteral("R_PER_IVA"));
    // An invoice may be entered in the accounts up to the 15th of the month after the operation,
    // so the search for existing records goes that far: an interval ending on 31 March is searched
    // to 15 April.
    const QDate finalComptable = parFi.addMonths(1);
    QSet<QString> existents;
    {
        auto q = fTX.Open(
            QStringLiteral("SELECT R_EF_NIF, R_EF_PA, R_EF_PA_T, "
                           "R_EF_PA_ID, R_NUM_FAC FROM %1 WHERE "
                           "R_EMPRESA=:E AND R_FECH_CON BETWEEN :I "
                           "AND :F AND R_ESTADO NOT IN ('B','X')")
                .arg(Taula("SIIB")),
            DbParams(
                {{"E", fEmpresa}, {"I", parInici}, {"F", QDate(finalComptable.year(), finalComptable.month(), 15)}}));
        // Suppliers number their invoices independently, so the key is the issuer's four fields
        // and the number. Order and trimming must match those of clauExistent below.
        while (q->Next())
            existents.insert(QStringList{q->Value(0).toString().trimmed(), q->Value(1).toString().trimmed(),
                                         q->Value(2).toString().trimmed(), q->Value(3).toString().trimmed(),
                                         SenseEspais(q->Value(4).toString())}
                                 .join(cSeparador));
    }
    // The name is needed besides the NIF for the import documents, where the company stands as its
    // own issuer. The trade name is used when the tax name is empty.
    QString nifEmpresa, nomEmpresa;
    {
        auto q = fTX.Open(QStringLiteral("SELECT E_NIF, E_NOM_FIS, E_NOMBRE FROM TXEMP WHERE E_NUMERO=:E"),
                          DbParams({{"E", fEmpresa}}));
        if (q->Next()) {
            nifEmpresa = q->Value(0).toString().trimmed().left(9);
            nomEmpresa = q->Value(1).toString().trimmed();
            if (nomEmpresa.isEmpty())
                nomEmpresa = q->Value(2).toString().trimmed();
        }
    }
    const QVariant prorrata = fLG.ValorINI(QStringLiteral("I_PROR_ANT"));
    const bool anteriorSII = EsDataIniciSIIAssolida();
    tLectorLGTEM lector(parLGTEM);
    tLotDocumentsSII lot(fTX);
    const QString tipus = QStringLiteral("R");
    while (lector.BuscaDocument(tipus)) {
        Avanca(lector.Fets, lector.Total);
        const DbQuery& f = lector.Fila();
        const QString numDoc = Text(f, "R_NUM_DOC");
        // Two numbers are in play: document is the company's own register number, numero the one
        // the supplier gave. Messages show both, as in "R12/F7".
        const QString document = SenseEspais(numDoc);
        QString numero = SenseEspais(Text(f, "R_NUM_FCO"));
        QString final;
        if (!Text(f, "R_FAC_INI").trimmed().isEmpty()) {
            numero = Text(f, "R_FAC_INI").trimmed();
            final = Text(f, "R_FAC_FIN").trimmed();
        }
        const QString referencia = document + u'/' + numero;
        const QString classe = Text(f, "R_TIPO_IVA");
        // With false, a counterpart of another class is taken by its NIF even if its identifier
        // kind is 2 or more.
        tContrapart emissor = DonaContrapart(f, false);
        // Without the supplier's number two invoices cannot be compared, so the check is skipped;
        // the missing number is reported further down.
        if (!numero.isEmpty()) {
            const QString clauExistent =
                QStringList{emissor.Nif, emissor.Pais, emissor.Tipus, emissor.Id, SenseEspais(numero)}.join(cSeparador);
            if (existents.contains(clauExistent)) {
                fErrors.Grava(QStringLiteral("B"), referencia, 62319);
                lector.SaltaDocument(tipus, numDoc);
                continue;
            }
            // The key counts from here, before the document is written, so a repetition within the
            // same run is reported too.
            existents.insert(clauExistent);
        }
        QString nom = Text(f, "R_NOMBRE").trimmed();
        // Class A gives "02", the rest "01". The key on the row wins over both, and "14" wins over
        // all for a record from before the SII.
        QString clau = classe == QLatin1String("A") ? QStringLiteral("02") : QStringLiteral("01");
        if (!Text(f, "R_CLV_REG").trimmed().isEmpty())
            clau = Text(f, "R_CLV_REG").trimmed();
        const QString clau1 = Text(f, "R_CLV_REG1").trimmed();
        QString descripcio = Text(f, "R_DESCRIP").trimmed();
        bool errorDescripcio = Text(f, "R_ERR_DESC") == QLatin1String("S");
        const QDate dataOp = f.Value(QStringLiteral("R_FECH_OP")).toDate();
        const QDate dataComptable =
            DataBuida(f.Value(QStringLiteral("R_FECH_CON"))) ? dataOp : f.Value(QStringLiteral("R_FECH_CON")).toDate();
        // This book is judged by the accounting date, where the issued book uses the date of the
        // operation.
        const bool registreAnterior = EsDataAnteriorIniciSII(dataComptable) && anteriorSII;
        if (registreAnterior) {
            clau = QStringLiteral("14");
            descripcio = cDescripcioAnteriorSII;
            errorDescripcio = false;
        }
        // Each rule below overrides the ones before: "F1", then "R1" for a "D" operation, "F6" for
        // the key "02", "F5" for an import document and "F4" for a range of numbers.
        QString tipusFactura = QStringLiteral("F1"), rectificativa;
        if (Text(f, "R_CLV_OP") == QLatin1String("D")) {
            tipusFactura = QStringLiteral("R1");
            rectificativa = QStringLiteral("I");
        }
        // Looks at the final key, so it also holds when "02" came from the row, and not when "14"
        // has replaced it.
        if (clau == QLatin1String("02"))
            tipusFactura = QStringLiteral("F6");
        // On an import document the company's own NIF and name take the issuer's place, both in
        // the issuer fields and in the counterpart fields.
        if (Text(f, "R_ESDUA") == QLatin1String("S")) {
            tipusFactura = QStringLiteral("F5");
            emissor.Nif = nifEmpresa;
            nom = nomEmpresa;
        }
        if (!final.isEmpty())
            tipusFactura = QStringLiteral("F4");
        // As in the issued book, only the first problem is reported and the record is written for
        // the user to complete.
        if (numero.isEmpty())
            fErrors.Grava(QStringLiteral("B"), referencia, 62321);
        else if (emissor.Nif.isEmpty() && emissor.Pais.isEmpty() && tipusFactura != QLatin1String("F2") &&
                 tipusFactura != QLatin1String("F4"))
            fErrors.Grava(QStringLiteral("B"), referencia, 62324);
        else if (descripcio.isEmpty())
            fErrors.Grava(QStringLiteral("B"), referencia, 62322);
        else if (errorDescripcio)
            fErrors.Grava(QStringLiteral("B"), referencia, 62330);
        // Accepted in the operation's month and up to the 15th of the next one.
        if (dataOp.month() != dataComptable.month() || dataOp.year() != dataComptable.year()) {
            // An operation of 20 December accounted on 15 January passes, since adding a month
            // also carries the year; on 16 January it is reported. The record is written in both
            // cases.
            const QDate seguent = dataOp.addMonths(1);
            if (!(dataComptable.year() == seguent.year() && dataComptable.month() == seguent.month() &&
                  dataComptable.day() < 16))
                fErrors.Grava(QStringLiteral("B"), referencia, 62331);
        }
        // A missing supplier's date is stored as null; no other date is put in its place.
        const QVariant dataFco = DataBuida(f.Value(QStringLiteral("R_FECH_FCO")))
                                     ? QVariant()
                                     : QVariant(f.Value(QStringLiteral("R_FECH_FCO")).toDate());
        tDocumentSII doc;
        doc.Capcalera(Taula("SIIB"), {{QStringLiteral("R_EMPRESA"), fEmpresa},
                                      {QStringLiteral("R_EF_NIF"), emissor.Nif},
                                      {QStringLiteral("R_EF_PA"), emissor.Pais},
                                      {QStringLiteral("R_EF_PA_T"), emissor.Tipus},
                                      {QStringLiteral("R_EF_PA_ID"), emissor.Id},
                                      {QStringLiteral("R_NUM_FAC"), numero},
                                      {QStringLiteral("R_NUM_FACF"), final},
                                      {QStringLiteral("R_FECH_FAC"), dataFco},
                                      {QStringLiteral("R_TIP_FAC"), tipusFactura},
                                      {QStringLiteral("R_TIP_REC"), rectificativa},
                                      {QStringLiteral("R_CLV_REG"), clau},
                                      {QStringLiteral("R_CLV_REG1"), clau1},
                                      {QStringLiteral("R_TOTAL"), Money().toVariant()},
                                      {QStringLiteral("R_DESCRIP"), descripcio},
                                      {QStringLiteral("R_CON_NOM"), nom},
                                      {QStringLiteral("R_CON_NIF"), emissor.Nif},
                                      {QStringLiteral("R_CON_PA"), emissor.Pais},
                                      {QStringLiteral("R_CON_PA_T"), emissor.Tipus},
                                      {QStringLiteral("R_CON_PA_ID"), emissor.Id},
                                      {QStringLiteral("R_FECH_CON"), dataComptable},
                                      {QStringLiteral("R_PER_IVA"), DosDigits(dataOp.month())},
                                      {QStringLiteral("R_CUOTA_DED"), Money().toVariant()}});
        // The header is listed whole and the period taken out for a table without that column, so
        // within one run all the headers have one shape.
        if (!ambPeriodeIVA)
            doc.TreuCampCapcalera(QStringLiteral("R_PER_IVA"));
        Money total, deduible;
        // Set by a surcharge row; it leaves the invoice with no deductible quota.
        bool ambRecarrec = false;
        int linia = 0;
        while (lector.HiHa() && MateixDocument(lector.Fila(), tipus, numDoc)) {
            const DbQuery& l = lector.Fila();
            const QString c = Text(l, "R_TIPO_IVA");
            const int tn = l.Value(QStringLiteral("R_TIP_NIF")).toInt();
            Money tipusIVA = Diners(l, "R_POR_IVA"), iva = Diners(l, "R_IMP_IVA");
            const Money base = Diners(l, "R_B_IMPO"), ret = Diners(l, "R_RET");
            Money tipusReq = Diners(l, "R_POR_REQ"), req = Diners(l, "R_IMP_REQ"), porAgp, impAgp;
            // For class A the percentage and the amount move to the compensation fields and the
            // tax ones become zero, so 12 % on 100 is written as R_POR_AGP 12 and R_IMP_AGP 12.
            if (c == QLatin1String("A")) {
                porAgp = tipusIVA;
                impAgp = iva;
                tipusIVA = iva = Money();
            }
            // Advances before the line is written, to see whether its surcharge follows. The
            // values of the current row were copied above; l already shows the next one.
            lector.Seguent();
            // An "R" row after a line of the same document is that line's surcharge, not a line of
            // its own: its percentage and amount fill the surcharge fields and the row is used up
            // here.
            if (lector.HiHa() && MateixDocument(lector.Fila(), tipus, numDoc) &&
                Text(lector.Fila(), "R_TIPO_IVA") == QLatin1String("R")) {
                tipusReq = Diners(lector.Fila(), "R_POR_IVA");
                req = Diners(lector.Fila(), "R_IMP_IVA");
                ambRecarrec = true;
                lector.Seguent();
            }
            // A class V line adds only its base to the total, though its tax still counts as
            // deductible just below. Another line with base 100, tax 21 and surcharge 5.20 adds
            // 126.20.
            total += c == QLatin1String("V") ? base : base + iva + req + impAgp - ret;
            // Class N lines count in the total but not in the deductible quota.
            if (c != QLatin1String("N"))
                deduible += iva + req + impAgp;
            // "I" is for class V unless the identifier kind is 2; such a line stays "F" with the
            // rest.
            const QString kind = (c == QLatin1String("V") && tn != 2) ? QStringLiteral("I") : QStringLiteral("F");
            doc.Linia(Taula("SIIBA"), {{QStringLiteral("R_TIPO"), kind},
                                       {QStringLiteral("R_LINEA"), ++linia},
                                       {QStringLiteral("R_TIPO_IVA"), tipusIVA.toVariant()},
                                       {QStringLiteral("R_BI"), base.toVariant()},
                                       {QStringLiteral("R_CUOTA_IVA"), iva.toVariant()},
                                       {QStringLiteral("R_TIPO_REQ"), tipusReq.toVariant()},
                                       {QStringLiteral("R_CUOTA_REQ"), req.toVariant()},
                                       {QStringLiteral("R_POR_AGP"), porAgp.toVariant()},
                                       {QStringLiteral("R_IMP_AGP"), impAgp.toVariant()}});
        }
        // A setting the accounting database lacks reads null: no pro-rata.
        const Money percentatge = prorrata.isNull() ? Money() : Money::fromVariant(prorrata);
        // A percentage of zero means that no pro-rata applies, and the quota stays whole.
        if (percentatge != Money())
            deduible = deduible.percentInCents(percentatge);
        // Comes after the pro-rata so that zero is final, also when a percentage is set.
        if (ambRecarrec || registreAnterior)
            deduible = Money();
        doc.PosaValorCapcalera(QStringLiteral("R_TOTAL"), total.toVariant());
        doc.PosaValorCapcalera(QStringLiteral("R_CUOTA_DED"), deduible.toVariant());
        // The reference is captured by value, since a late refusal may be reported when the loop
        // is well past this invoice.
        const auto informa = [this, referencia](const QString& parError) {
            fErrors.Grava(QStringLiteral("B"), referencia, TexteSII(62320) + u' ' + parError);
        };
        const QString error = lot.Escriu(doc, informa);
        if (!error.isEmpty())
            informa(error);
    }
}

// ------------------------------------------------------------------ collections and payments

namespace
{

// One journal line of a collection or payment entry.
struct tLiniaCaixa {
    // Most fields come from the line, its account or its entry header. NumFco and DataFactura
    // belong to the invoice being settled and stay empty when the journal has none; NumFco is
    // filled only for payments.
    QString Clau, Subcompte, DebitHaver, Referencia, NumFco, Nom, Concepte, Nif, Pais, ProIvaCaixa;
    QDate Data, DataFactura;
    Money Import;
};

// Series "A" and number 15 give "0A15", or "-A15" for an invoice of the previous exercise. Callers
// take the key apart by position: the first character is the exercise mark, the second the series
// and the rest the number.
QString ClauAssentament(const DbQuery& parFila)
{
    return Text(parFila, "A_NUM_DOCE") + Text(parFila, "A_NUM_DOCS") +
           QString::number(parFila.Value(QStringLiteral("A_NUM_DOCN")).toLongLong());
}

// No reference gives "04", one that starts with a digit "02", any other "01". The first character
// is tested as it is, so the reference must come trimmed.
QString MitjaCobramentPagament(const QString& parReferencia)
{
    if (parReferencia.trimmed().isEmpty())
        return QStringLiteral("04");
    return parReferencia.at(0).isDigit() ? QStringLiteral("02") : QStringLiteral("01");
}

// Used only to build keys. A missing date gives an empty part, so a null in the book and an
// invalid date here compare as equal.
QString DDMMAA(const QDate& parData)
{
    return parData.isValid() && parData > cDataZero ? parData.toString(QStringLiteral("dd/MM/yy")) : QString();
}

// The lines that carry the money: accounts starting with 57 or with the group of the kind, "431"
// for collections and "401" for payments.
bool EsLiniaCaixa(const QString& parSubcompte, const char* parGrup)
{
    return parSubcompte.startsWith(QLatin1String("57")) || parSubcompte.startsWith(QLatin1String(parGrup));
}

// The entries of the kind in the days, grouped by entry key, in date and key order.
std::vector<std::vector<tLiniaCaixa>> LlegeixAssentaments(DbConnection& parLG, bool parPagaments, const QDate& parInici,
                                                          const QDate& parFi)
{
    const QString sql = QStringLiteral(
        "SELECT L.A_NUM_DOCE, L.A_NUM_DOCS, L.A_NUM_DOCN, L.A_FECHA, L.A_LINEA, L.A_SUBCNTA, L.A_DEB_HAB, "
        "L.A_IMPORTE, C.E_ICCP_ID, S.S_CONCEPTO, S.S_NOM_FIS, S.S_NIF, S.S_CODPAIS, S.S_PROIVACJ, "
        "F.A_FECHA AS FECHFAC, F.A_NUM_FCO AS NUMFCO, F.A_FECH_FCO AS FECHFCO FROM LGASS L "
        "LEFT JOIN LGASC C ON C.E_CODIGOBD=L.A_CODIGOBD AND C.E_NUM_DOCE=L.A_NUM_DOCE AND "
        "C.E_NUM_DOCS=L.A_NUM_DOCS AND C.E_NUM_DOCN=L.A_NUM_DOCN AND C.E_FECHA=L.A_FECHA "
        "LEFT JOIN LGSBC S ON S.S_NUMERO=L.A_SUBCNTA "
        "LEFT JOIN LGASS F ON F.A_CODIGOBD=:FACTURA AND F.A_NUM_DOCE='0' AND F.A_NUM_DOCS=L.A_NUM_DOCS "
        "AND F.A_NUM_DOCN=L.A_NUM_DOCN AND F.A_LINEA=1 "
        "WHERE L.A_CODIGOBD=:KIND AND L.A_FECHA BETWEEN :I AND :F "
        "ORDER BY L.A_FECHA, L.A_NUM_DOCE, L.A_NUM_DOCS, L.A_NUM_DOCN, L.A_LINEA");
    auto q = parLG.Open(sql, DbParams({{"FACTURA", parPagaments ? QStringLiteral("C") : QStringLiteral("A")},
                                       {"KIND", parPagaments ? QStringLiteral("P") : QStringLiteral("B")},
                                       {"I", parInici},
                                       {"F", parFi}}));
    std::vector<std::vector<tLiniaCaixa>> assentaments;
    while (q->Next()) {
        tLiniaCaixa l;
        l.Clau = ClauAssentament(*q);
        // Passing through a number gives plain digits, which the tests of how an account starts
        // rely on.
        l.Subcompte = QString::number(q->Value(QStringLiteral("A_SUBCNTA")).toLongLong());
        l.DebitHaver = Text(*q, "A_DEB_HAB");
        l.Import = Diners(*q, "A_IMPORTE");
        l.Data = q->Value(QStringLiteral("A_FECHA")).toDate();
        l.Referencia = Text(*q, "E_ICCP_ID").trimmed().left(34);
        l.Concepte = Text(*q, "S_CONCEPTO").trimmed();
        l.Nom = Text(*q, "S_NOM_FIS").trimmed();
        l.Nif = Text(*q, "S_NIF").trimmed();
        l.Pais = Text(*q, "S_CODPAIS");
        l.ProIvaCaixa = Text(*q, "S_PROIVACJ").trimmed().toUpper();
        // A payment takes the date the supplier put on the invoice, a collection the date of the
        // company's own invoice entry.
        const char* data = parPagaments ? "FECHFCO" : "FECHFAC";
        if (!DataBuida(q->Value(QLatin1String(data))))
            l.DataFactura = q->Value(QLatin1String(data)).toDate();
        if (parPagaments)
            l.NumFco = Text(*q, "NUMFCO").trimmed();
        // A new group starts when the key or the day changes, so one invoice paid on two days
        // gives two entries. This relies on the statement's order. Groups are created just before
        // a line goes in, so front() always finds one.
        if (assentaments.empty() || assentaments.back().front().Clau != l.Clau ||
            assentaments.back().front().Data != l.Data)
            assentaments.emplace_back();
        assentaments.back().push_back(l);
    }
    return assentaments;
}

} // namespace

// The database of the previous exercise, opened when first needed, or null when it cannot be
// opened.
DbConnection* tSIIImportadorComptabilitat::Anterior()
{
    DbConnection& anterior = fLG.ConnexioEmpresaAnterior();
    // One attempt per import: the entries that refer to last year may be many, and a database that
    // does not open would be tried for each.
    if (!anterior.Connected() && !fAnteriorIntentat) {
        fAnteriorIntentat = true;
        try {
            fLG.ObraBDEmpresaDeterminada(QStringLiteral("LG"), QString::number(fLG.Exercici().toInt() - 1),
                                         FormataNumEmpresa(QString::number(fEmpresa)), anterior);
        } catch (const std::exception&) {
        }
    }
    return anterior.Connected() ? &anterior : nullptr;
}

void tSIIImportadorComptabilitat::ImportaCobraments(const QDate& parInici, const QDate& parFi)
{
    // Collections are recorded only for a company under the cash basis; payments have a wider
    // rule.
    if (!IvaCaixa())
        return;
    QSet<QString> existents;
    {
        // Six fields make the key, amount and means included, so two partial collections of one
        // invoice on the same day are distinct if they differ in amount or reference.
        auto q =
            fTX.Open(QStringLiteral("SELECT R_NUM_FAC, R_FECH_FAC, R_COB_FECH, R_COB_IMP, R_COB_MED, R_COB_CM FROM %1 "
                                    "WHERE R_EMPRESA=:E AND R_COB_FECH BETWEEN :I AND :F AND R_ESTADO NOT IN ('B','X')")
                         .arg(Taula("SIIC")),
                     DbParams({{"E", fEmpresa}, {"I", parInici}, {"F", parFi}}));
        while (q->Next())
            existents.insert(QStringList{q->Value(0).toString().trimmed(), DDMMAA(q->Value(1).toDate()),
                                         DDMMAA(q->Value(2).toDate()), MonedaATexte(Money::fromVariant(q->Value(3))),
                                         q->Value(4).toString().trimmed(), q->Value(5).toString().trimmed()}
                                 .join(cSeparador));
    }
    const QString nifEmpresa = NifEmpresa();
    const auto assentaments = LlegeixAssentaments(fLG.GetConnexioEmpresa(), false, parInici, parFi);
    int fets = 0;
    for (const auto& linies : assentaments) {
        Avanca(fets++, int(assentaments.size()));
        const QString clau = linies.front().Clau;
        // Drops the exercise mark: "0A15" becomes "A15".
        const QString numero = SenseEspais(clau.mid(1, 8));
        Money import;
        const tLiniaCaixa* darrera = nullptr;
        for (const tLiniaCaixa& l : linies)
            if (EsLiniaCaixa(l.Subcompte, "431")) {
                import += l.DebitHaver == QLatin1String("D") ? l.Import : -l.Import;
                // The last money line gives the date and the reference, while the amount is the
                // sum over all of them: 100 in debit and 2 in credit make 98. The pointer is into
                // linies, which does not change during the loop.
                darrera = &l;
            }
        QDate dataFactura = darrera ? darrera->DataFactura : QDate();
        // The date joined by the query is discarded, because it would be that of this year's
        // invoice with the same series and number.
        if (clau.startsWith(u'-')) {
            // An invoice of the previous exercise: its date is in that year's database.
            dataFactura = QDate();
            if (DbConnection* anterior = Anterior()) {
                auto q =
                    anterior->Open(QStringLiteral("SELECT A_FECHA FROM LGASS WHERE A_CODIGOBD='A' AND A_NUM_DOCE='0' "
                                                  "AND A_NUM_DOCS=:S AND A_NUM_DOCN=:N AND A_LINEA=1"),
                                   DbParams({{"S", clau.mid(1, 1)}, {"N", clau.mid(2, 6).toLongLong()}}));
                // When nothing is found the date stays invalid and is reported below; the
                // collection is written with a null date.
                if (q->Next() && !DataBuida(q->Value(0)))
                    dataFactura = q->Value(0).toDate();
            }
        }
        // An entry without a money line is reported and still written, with amount zero and the
        // date of its last line.
        if (!darrera)
            fErrors.Grava(QStringLiteral("C"), numero, 62325);
        else if (!dataFactura.isValid())
            fErrors.Grava(QStringLiteral("C"), numero, 62323);
        const QDate dataCobrament = darrera ? darrera->Data : linies.back().Data;
        const QString referencia = darrera ? darrera->Referencia : QString();
        const QString mitja = MitjaCobramentPagament(referencia);
        // Same fields, order and formats as the keys read from the book; a change on one side
        // alone would let every collection in again.
        const QString clauExistent =
            QStringList{numero, DDMMAA(dataFactura), DDMMAA(dataCobrament), MonedaATexte(import), mitja, referencia}
                .join(cSeparador);
        if (existents.contains(clauExistent)) {
            fErrors.Grava(QStringLiteral("C"), numero, 62327);
            continue;
        }
        // A refused row is reported with the engine's message and the next entry goes on.
        try {
            tDocumentSII::Insereix(
                fTX, Taula("SIIC"),
                {{QStringLiteral("R_EMPRESA"), fEmpresa},
                 {QStringLiteral("R_EF_NIF"), nifEmpresa},
                 {QStringLiteral("R_NUM_FAC"), numero},
                 {QStringLiteral("R_FECH_FAC"), dataFactura.isValid() ? QVariant(dataFactura) : QVariant()},
                 {QStringLiteral("R_COB_FECH"), dataCobrament},
                 {QStringLiteral("R_COB_IMP"), import.toVariant()},
                 {QStringLiteral("R_COB_MED"), mitja},
                 {QStringLiteral("R_COB_CM"), referencia}});
            // Added after the insert, so a second identical entry of the same run is reported as
            // repeated.
            existents.insert(clauExistent);
        } catch (const std::exception& e) {
            fErrors.Grava(QStringLiteral("C"), numero, QString::fromUtf8(e.what()));
        }
    }
}

void tSIIImportadorComptabilitat::ImportaPagaments(const QDate& parInici, const QDate& parFi)
{
    // The collections' key with the supplier's identity added, since two suppliers may use the
    // same invoice number.
    QSet<QString> existents;
    {
        auto q = fTX.Open(QStringLiteral("SELECT R_NUM_FAC, R_FECH_FAC, R_EF_NIF, R_EF_PA, R_EF_PA_T, R_EF_PA_ID, "
                                         "R_PAG_FECH, R_PAG_IMP, R_PAG_MED, R_PAG_CM FROM %1 WHERE R_EMPRESA=:E AND "
                                         "R_PAG_FECH BETWEEN :I AND :F AND R_ESTADO NOT IN ('B','X')")
                              .arg(Taula("SIIE")),
                          DbParams({{"E", fEmpresa}, {"I", parInici}, {"F", parFi}}));
        while (q->Next())
            existents.insert(QStringList{q->Value(0).toString().trimmed(), DDMMAA(q->Value(1).toDate()),
                                         q->Value(2).toString().trimmed(), q->Value(3).toString().trimmed(),
                                         q->Value(4).toString().trimmed(), q->Value(5).toString().trimmed(),
                                         DDMMAA(q->Value(6).toDate()), MonedaATexte(Money::fromVariant(q->Value(7))),
                                         q->Value(8).toString().trimmed(), q->Value(9).toString().trimmed()}
                                 .join(cSeparador));
    }
    const bool ivaCaixaEmpresa = IvaCaixa();
    const auto assentaments = LlegeixAssentaments(fLG.GetConnexioEmpresa(), true, parInici, parFi);
    int fets = 0;
    for (const auto& linies : assentaments) {
        Avanca(fets++, int(assentaments.size()));
        const QString clau = linies.front().Clau;
        bool ivaCaixa = ivaCaixaEmpresa, teProveidor = false;
        QString nom, nif, pais, tipus, id, numero = linies.front().NumFco;
        QDate dataFactura = linies.front().DataFactura;
        Money import;
        const tLiniaCaixa* darrera = nullptr;
        for (const tLiniaCaixa& l : linies) {
            // The company's cash basis covers all its payments; otherwise one line whose account
            // has the supplier's own mark is enough.
            ivaCaixa = ivaCaixa || l.ProIvaCaixa == QLatin1String("S");
            // Mirrors the collections: here credit adds and debit subtracts, so 100 in credit
            // gives 100 paid.
            if (EsLiniaCaixa(l.Subcompte, "401")) {
                import += l.DebitHaver == QLatin1String("H") ? l.Import : -l.Import;
                darrera = &l;
            } else if (!teProveidor) {
                // The supplier is the first other line whose account has a NIF. A line without one
                // serves provisionally and the next such line replaces it.
                teProveidor = !l.Nif.isEmpty();
                nom = l.Nom.isEmpty() ? l.Concepte : l.Nom;
                nif = l.Nif;
                pais = DonaCodiPaisISO(l.Pais).trimmed();
                // Spain is stored as no country, which leaves the supplier identified by the NIF
                // alone.
                if (pais == QLatin1String("ES"))
                    pais.clear();
                if (!pais.isEmpty()) {
                    // A country of the Union gives "02" and any other "04"; the number then moves
                    // from the NIF to the identifier.
                    tipus = EsPrefixIVAPaisUE(DonaPrefixIVAPais(pais)) ? QStringLiteral("02") : QStringLiteral("04");
                    id = nif;
                    nif.clear();
                }
            }
        }
        // Outside the cash basis the payment does not belong in this book, so it is passed over
        // without a message.
        if (!ivaCaixa)
            continue;
        if (clau.startsWith(u'-'))
            if (DbConnection* anterior = Anterior()) {
                // The entry refers to last year's invoice, so the supplier's number and date are
                // read again there and replace those joined from this year.
                auto q =
                    anterior->Open(QStringLiteral("SELECT A_NUM_FCO, A_FECH_FCO FROM LGASS WHERE A_CODIGOBD='C' AND "
                                                  "A_NUM_DOCE='0' AND A_NUM_DOCS=:S AND A_NUM_DOCN=:N AND A_LINEA=1"),
                                   DbParams({{"S", clau.mid(1, 1)}, {"N", clau.mid(2, 6).toLongLong()}}));
                if (q->Next()) {
                    numero = q->Value(0).toString().trimmed();
                    dataFactura = DataBuida(q->Value(1)) ? QDate() : q->Value(1).toDate();
                }
            }
        const QString referenciaDoc = clau + u'/' + numero;
        // A payment that cannot name its invoice is reported and left out.
        if (darrera && (!dataFactura.isValid() || numero.isEmpty())) {
            fErrors.Grava(QStringLiteral("E"), referenciaDoc, 62329);
            continue;
        }
        // Without a money line the payment is reported but written, with amount zero, as in the
        // collections.
        if (!darrera)
            fErrors.Grava(QStringLiteral("E"), referenciaDoc, 62326);
        const QDate dataPagament = darrera ? darrera->Data : linies.back().Data;
        const QString referencia = darrera ? darrera->Referencia : QString();
        const QString mitja = MitjaCobramentPagament(referencia);
        // The parts are cut to the lengths written below (9, 2 and 20). With the full texts a long
        // identifier would never match its stored form and would be imported again in each run.
        const QString clauExistent =
            QStringList{numero,      DDMMAA(dataFactura),  nif.left(9),          pais.left(2), tipus,
                        id.left(20), DDMMAA(dataPagament), MonedaATexte(import), mitja,        referencia}
                .join(cSeparador);
        if (existents.contains(clauExistent)) {
            fErrors.Grava(QStringLiteral("E"), referenciaDoc, 62328);
            continue;
        }
        try {
            tDocumentSII::Insereix(
                fTX, Taula("SIIE"),
                {{QStringLiteral("R_EMPRESA"), fEmpresa},
                 {QStringLiteral("R_EF_NIF"), nif.left(9)},
                 {QStringLiteral("R_EF_NOM"), nom.left(40)},
                 {QStringLiteral("R_EF_PA"), pais.left(2)},
                 {QStringLiteral("R_EF_PA_T"), tipus},
                 {QStringLiteral("R_EF_PA_ID"), id.left(20)},
                 {QStringLiteral("R_NUM_FAC"), numero},
                 {QStringLiteral("R_FECH_FAC"), dataFactura.isValid() ? QVariant(dataFactura) : QVariant()},
                 {QStringLiteral("R_PAG_FECH"), dataPagament},
                 {QStringLiteral("R_PAG_IMP"), import.toVariant()},
                 {QStringLiteral("R_PAG_MED"), mitja},
                 {QStringLiteral("R_PAG_CM"), referencia}});
            existents.insert(clauExistent);
        } catch (const std::exception& e) {
            fErrors.Grava(QStringLiteral("E"), referenciaDoc, QString::fromUtf8(e.what()));
        }
    }
}

// -----------------------------------------------------------------------------
// cash collections

void tSIIImportadorComptabilitat::ImportaCobramentsMetallic(DbConnection& parOPERA347)
{
    // Maps the five identity fields to the amount stored, so that an existing record with another
    // amount can be noticed. No dates are involved: the interval of the import does not limit this
    // book.
    std::map<QString, Money> existents;
    {
        auto q = fTX.Open(QStringLiteral("SELECT R_CON_NOM, R_CON_NIF, R_CON_PA, R_CON_PA_T, "
                                         "R_CON_PA_ID, R_IMP_MET "
                                         "FROM %1 WHERE R_EMPRESA=:E AND R_ESTADO NOT IN ('B','X')")
                              .arg(Taula("SIID")),
                          DbParams({{"E", fEmpresa}}));
        while (q->Next()) {
            QStringList clau;
            for (int i = 0; i < 5; ++i)
                clau << q->Value(i).toString().trimmed();
            existents[clau.join(cSeparador)] = Money::fromVariant(q->Value(5));
        }
    }
    int total = 0, fets = 0;
    {
        auto n = parOPERA347.Open(QStringLiteral("SELECT COUNT(*) FROM OPERA347"));
        total = n->Next() ? n->Value(0).toInt() : 0;
    }
    auto q = parOPERA347.Open(QStringLiteral("SELECT * FROM OPERA347 ORDER BY NUMERO"));
    while (q->Next()) {
        Avanca(fets++, total);
        Money import;
        // The cash amounts come as text in five columns, I_MET_1 to I_MET_5, and are added into
        // one.
        for (int i = 1; i <= 5; ++i)
            import += TexteAMoneda(q->Value(QStringLiteral("I_MET_%1").arg(i)).toString().trimmed());
        // A counterpart with nothing collected in cash gets no record.
        if (import == Money())
            continue;
        const QVariant nomFiscal = q->Value(QStringLiteral("S_NOM_FIS"));
        // The account's concept serves when the tax name is null.
        const QString nom = (nomFiscal.isNull() ? Text(*q, "S_CONCEPTO") : nomFiscal.toString()).trimmed();
        // Upper case without hyphens, so "b-12345678" and "B12345678" make the same key.
        QString nif = Text(*q, "S_NIF").toUpper().remove(u'-').trimmed();
        const QString pais = DonaCodiPaisISO(Text(*q, "S_CODPAIS")).trimmed();
        QString prefix = DonaPrefixIVAPais(pais);
        if (prefix == QLatin1String("ES"))
            prefix.clear();
        // When the country gives no prefix, the number itself may: one starting with "FR" is taken
        // as French if those letters are a Union prefix.
        if (prefix.isEmpty() && EsPrefixIVAPaisUE(nif.left(2)))
            prefix = nif.left(2);
        // 1 is an ordinary NIF. With a prefix it becomes 2 and the number moves to the identifier.
        // Another country without a prefix gives 3, or 6 when there is no number.
        int tipus = 1;
        QString id;
        if (!prefix.isEmpty()) {
            tipus = 2;
            id = nif;
            nif.clear();
        } else if (!pais.isEmpty() && pais != QLatin1String("ES")) {
            tipus = nif.isEmpty() ? 6 : 3;
        }
        const QString nif9 = nif.left(9);
        // Built from the values as they are stored, with the name cut to 40 and the NIF to 9, to
        // match the keys read above.
        const QString clau = QStringList{nom.left(40), nif9, pais, DosDigits(tipus), id}.join(cSeparador);
        const auto existent = existents.find(clau);
        if (existent == existents.end()) {
            try {
                tDocumentSII::Insereix(fTX, Taula("SIID"),
                                       {{QStringLiteral("R_EMPRESA"), fEmpresa},
                                        {QStringLiteral("R_CON_NOM"), nom.left(40)},
                                        {QStringLiteral("R_CON_NIF"), nif9},
                                        {QStringLiteral("R_CON_PA"), pais},
                                        {QStringLiteral("R_CON_PA_T"), DosDigits(tipus)},
                                        {QStringLiteral("R_CON_PA_ID"), id},
                                        {QStringLiteral("R_IMP_MET"), import.toVariant()}});
                // A later row with the same identity is then compared with this amount instead of
                // being inserted again.
                existents[clau] = import;
            } catch (const std::exception& e) {
                fErrors.Grava(QStringLiteral("D"), nif9.isEmpty() ? id : nif9, QString::fromUtf8(e.what()));
            }
        } else if (existent->second != import) {
            fErrors.Grava(QStringLiteral("D"), nif9.isEmpty() ? id : nif9,
                          TexteSII(62332).arg(MonedaATexte(import) + QStringLiteral(" €")));
        }
    }
}

// ----------------------------------------------------------------------------------------
// run

bool ImportaLlibresSII(tM72DadesDeThread& parPrincipal, int parEmpresa, const QString& parExercici,
                       const QDate& parInici, const QDate& parFi, int parLlibres, tSIIErrorsImportacio& parErrors,
                       const tSIIProgresImportacio& parProgres)
{
    // A separate context for the accounting, so its exercise and open database do not disturb
    // those of parPrincipal, whose connection receives the records.
    std::unique_ptr<tTXDadesDeThread> comptabilitat = CreaContextGerma(QStringLiteral("LG"), parPrincipal);
    comptabilitat->PosaExercici(parExercici);
    comptabilitat->Programa2Forcat = QStringLiteral("LG");
    const QString empresa = FormataNumEmpresa(QString::number(parEmpresa));
    // The exception is dropped because the test of the connection below decides and reports the
    // failure with company and exercise.
    try {
        comptabilitat->ObraBDEmpresaDeterminada(QStringLiteral("LG"), parExercici, empresa,
                                                comptabilitat->GetConnexioEmpresa());
    } catch (const std::exception&) {
    }
    if (!comptabilitat->GetConnexioEmpresa().Connected()) {
        parErrors.Grava(QStringLiteral("A"), QString(), TexteSII(62306).arg(empresa, FormataExercici(parExercici)));
        return false;
    }
    // Needed once the company's database is open and before the import, which reads the cash basis
    // and the pro-rata from these settings.
    comptabilitat->RefrescaValorsTaulaINI();
    tSIIImportadorComptabilitat importador(*comptabilitat, parPrincipal.GetConnexioEmpresa(), parEmpresa, parErrors);
    // Set before Importa, which reads both the position and the cancel function from it.
    importador.Progres = parProgres;
    return importador.Importa(parLlibres, parInici, parFi);
}

// The letter ends the name of the book's table, as in SIIA, and of its date column, as in
// D_FECHT_A. It takes a single bit: a combination of books gives an empty text.
QString LletraLlibreImportacio(int parBit)
{
    switch (parBit) {
    case sliFacturesEmeses: return QStringLiteral("A");
    case sliFacturesRebudes: return QStringLiteral("B");
    case sliCobraments: return QStringLiteral("C");
    case sliCobramentsMetallic: return QStringLiteral("D");
    case sliPagaments: return QStringLiteral("E");
    default: return {};
    }
}

void DonaIntervalImportacioSII(DbConnection& parTX, int parEmpresa, int parExercici, int parLlibres,
                               const QDate& parDataTreball, QDate& parInici, QDate& parFi)
{
    // Starts at 31 December of the year before, so the interval never begins earlier than 1
    // January of the exercise.
    QDate darrera(parExercici - 1, 12, 31);
    auto q = parTX.Open(QStringLiteral("SELECT D_FECHT_A, D_FECHT_B, D_FECHT_C, "
                                       "D_FECHT_D, D_FECHT_E FROM %1 "
                                       "WHERE D_EMPRESA=:E")
                            .arg(Taula("SII")),
                        DbParams({{"E", parEmpresa}}));
    // Of the chosen books the latest recorded date counts: 31 March for one and 28 February for
    // another make the interval start on 1 April. A company without a row, or with empty dates,
    // starts on 1 January.
    if (q->Next())
        for (int i = 0; i < 5; ++i)
            if ((parLlibres & (1 << i)) &&
                !DataBuida(q->Value(QStringLiteral("D_FECHT_") + LletraLlibreImportacio(1 << i))))
                darrera =
                    std::max(darrera, q->Value(QStringLiteral("D_FECHT_") + LletraLlibreImportacio(1 << i)).toDate());
    parInici = darrera.addDays(1);
    // Ends the day before the working date, but never before it starts: last import 31 March and
    // working date 10 April give 1 to 9 April; last import 9 April gives 10 April alone.
    parFi = std::max(parInici, parDataTreball.addDays(-1));
}

void GravaDataImportacioSII(DbConnection& parTX, int parEmpresa, int parLlibres, const QDate& parFi)
{
    // Each chosen book gets the same end date, from which DonaIntervalImportacioSII starts the
    // next interval a day later. It is an UPDATE only: a company without a row in the table gets
    // none. Call it once the import has answered true, or days not imported would be passed over
    // next time.
    for (int i = 0; i < 5; ++i)
        if (parLlibres & (1 << i))
            parTX.ExecSQL(QStringLiteral("UPDATE %1 SET D_FECHT_%2=:vD_FECHT WHERE D_EMPRESA=:vD_EMPRESA")
                              .arg(Taula("SII"), LletraLlibreImportacio(1 << i)),
                          DbParams({{"vD_FECHT", parFi}, {"vD_EMPRESA", parEmpresa}}));
}
