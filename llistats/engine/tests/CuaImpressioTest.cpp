// The print queue on an embedded Firebird file and on the private MariaDB server: jobs print
// in order on a worker with their own context and printer, are cancelled, dropped by their
// dialog, reported when they fail, and the queue ends while one prints.

#include "FirebirdFixture.h"
#include "M72.BD.h"
#include "M72.Defs.CuaImpressio.h"
#include "MariaDbFixture.h"
#include "Printers.h"
#include "TextItems.h"

#include <QPointer>
#include <QSemaphore>

namespace {

// What the fake printers of one test saw, in order: "inici:<title>", "fi:<title>".
struct Registre {
    // Guards the fields below, which the worker writes while the test looks on. Pagines and Fils
    // have no locked reader, so tests read them directly only after the queue is destroyed, or
    // when the printing was done on their own thread.
    QMutex Mutex;
    QStringList Fets;
    int Pagines = 0;
    QSet<QThread*> Fils;
    // One permit each time a page reaches a gate, before it waits there.
    QSemaphore APorta;

    void afegeix(const QString& parFet)
    {
        QMutexLocker lock(&Mutex);
        Fets << parFet;
    }
    QStringList fets()
    {
        // The copy is made while the lock is held, so the caller can go through it as the worker
        // adds more.
        QMutexLocker lock(&Mutex);
        return Fets;
    }
};

// A printer that records its documents and pages; a gate, when given, holds each page until
// a permit is released, and EsperaInterrupcio holds it until the worker is asked to end.
class ImpressoraFalsa : public tLLImpressora {
public:
    // The record and the gate are borrowed, not owned: both must exist for as long as this printer
    // is printing.
    ImpressoraFalsa(Registre& parRegistre, QSemaphore* parPorta, bool parEsperaInterrupcio)
        : fRegistre(parRegistre), fPorta(parPorta), fEsperaInterrupcio(parEsperaInterrupcio)
    {
    }
    bool Apaisada() const override { return false; }
    void PosaApaisada(bool) override {}
    bool SeleccionaPaper(int, bool, int, int) override { return true; }
    // A4 in twips, 1440 to the inch: 210 mm gives 11906 and 297 mm gives 16838. The printable size
    // is the same and its origin is zero, so there are no margins to allow for.
    QSize MidaFisicaTwips() const override { return QSize(11906, 16838); }
    QSize MidaImprimibleTwips() const override { return QSize(11906, 16838); }
    QPoint OrigenImprimibleTwips() const override { return {}; }
    int Copies() const override { return 1; }
    void PosaCopies(int) override {}
    bool Imprimint() const override { return fImprimint; }
    void ComencaDocument(const QString& parTitol) override
    {
        // Drops what comes before the first separator: "X - A" becomes "A", and "X - A - B"
        // becomes "A - B". A title with no separator becomes empty.
        fTitol = parTitol.section(QStringLiteral(" - "), 1);
        // Thrown before the state and the record change, so a document that cannot start leaves no
        // "inici:" behind.
        if (fTitol == QLatin1String("Sin impresora"))
            throw ELLError(QStringLiteral("No se ha podido empezar a imprimir: no hay ninguna impresora instalada en este equipo."));
        fImprimint = true;
        fRegistre.afegeix(QStringLiteral("inici:") + fTitol);
    }
    void NovaPlana() override {}
    void AcabaDocument() override
    {
        fImprimint = false;
        fRegistre.afegeix(QStringLiteral("fi:") + fTitol);
    }
    // Records nothing, so an abandoned document has an "inici:" without its "fi:".
    void AbandonaDocument() override { fImprimint = false; }
    // The tests count pages by the calls made here. A page is recorded only after it has passed
    // its waits, so one held at the gate is not yet in the record.
    tLLCanvas* Canvas() override
    {
        if (fPorta) {
            // Released before the wait begins, so a test that acquires this permit knows the page
            // has arrived and cannot go on without it.
            fRegistre.APorta.release();
            fPorta->acquire();
        }
        // Ends only when an interruption is requested for the thread that prints; with nobody
        // asking, it would spin for good.
        if (fEsperaInterrupcio)
            while (!QThread::currentThread()->isInterruptionRequested())
                QThread::yieldCurrentThread();
        // Locked after the waits, not before: a page that slept at the gate with the mutex held
        // would block fets() in the very test that has to open the gate.
        QMutexLocker lock(&fRegistre.Mutex);
        ++fRegistre.Pagines;
        fRegistre.Fils.insert(QThread::currentThread());
        fRegistre.Fets << QStringLiteral("plana:") + fTitol;
        return &fCanvas;
    }
    bool Color() const override { return false; }

private:
    Registre& fRegistre;
    QSemaphore* fPorta;
    bool fEsperaInterrupcio;
    bool fImprimint = false;
    QString fTitol;
    tLLCanvasGravador fCanvas;
};

class CuaImpressioTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    // Creates one table with five clients through a connection of its own and closes it before any
    // job runs. Only params is kept, and the jobs open their own connections with it.
    void SetUp() override
    {
        const QString script = QStringLiteral(
            "CREATE TABLE CLI (C_NUM INTEGER NOT NULL PRIMARY KEY, C_NOMBRE VARCHAR(40));\r\n");
        DbConnection setup;
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            params = mysql.Params(mysql.Prefix() + QStringLiteral("Q"));
            setup.Params() = params;
            setup.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                + QStringLiteral("Q` DEFAULT CHARACTER SET utf8;\r\n") + script);
        } else {
            params = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("Q.GDB"),
                      QStringLiteral("User_Name=SYSDBA")};
            setup.Params() = params;
            setup.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("Q.GDB")
                                + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + script);
        }
        // arg() replaces both %1 marks, so 3 gives VALUES (3, 'Cliente 3').
        for (int i = 1; i <= 5; ++i)
            setup.ExecSQL(QStringLiteral("INSERT INTO CLI VALUES (%1, 'Cliente %1')").arg(i));
        setup.Disconnect();
        // The context the test documents point to as their sender, with company 1 and year 2018.
        sender.Engine = GetParam();
        sender.PosaExercici(QStringLiteral("2018"));
        sender.PosaNumEmpresa(QStringLiteral("1"));
    }

    // A queue whose jobs open the test database as their company.
    std::unique_ptr<tM72CuaImpressio> Cua(const QStringList& parArguments = {})
    {
        auto cua = std::make_unique<tM72CuaImpressio>(nullptr, parArguments);
        // The gate and the wait are each used once: the first printer copied after a test sets
        // them takes them and clears them, so the jobs behind it print freely. A test must
        // therefore set them before it queues the job they are meant for.
        cua->Hooks.CopiaImpressora = [this](tLLImpressora*) -> tLLImpressora* {
            auto* gate = porta;
            porta = nullptr;
            const bool wait = esperaInterrupcio;
            esperaInterrupcio = false;
            return new ImpressoraFalsa(registre, gate, wait);
        };
        // Company 99 stands for one that cannot be opened; any other number opens the test
        // database.
        cua->Hooks.ObreEmpresa = [this](tM72DadesDeThread& parContext) {
            if (parContext.NumEmpresa().toInt() == 99)
                throw EM72Error(QStringLiteral("La empresa 99 no existe"));
            parContext.GetConnexioEmpresa().Params() = params;
            parContext.GetConnexioEmpresa().Connect();
        };
        cua->Hooks.TancaEmpresa = [](tM72DadesDeThread& parContext) { parContext.GetConnexioEmpresa().Disconnect(); };
        cua->Hooks.Notifica = [this] { ++notificacions; };
        cua->Hooks.AvisaError = [this](const QString& parDescripcio, const QString& parMissatge) {
            errors << parDescripcio + QStringLiteral(": ") + parMissatge;
        };
        return cua;
    }

    // A document of parPlanes clients, one a page, named parNom.
    tLLDocument* Document(const QString& parNom, int parPlanes = 1)
    {
        auto* document = new tLLDocument;
        auto* informe = new tLLInforme(document);
        informe->SQL = QStringLiteral("SELECT C_NUM, C_NOMBRE FROM CLI WHERE C_NUM <= %1 ORDER BY C_NUM").arg(parPlanes);
        informe->Papel.Tipo = tLLTP_DINA4;
        tLLBanda* band = informe->Bandas()->fGetBanda(0);
        band->HeightCm = 20;
        auto* name = new tLLFormula(band);
        name->Formula = QStringLiteral("C_NOMBRE");
        document->Opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), parNom);
        document->ThreadM72Ptr = &sender;
        return document;
    }

    // Sleeps until an event arrives and then counts again, so a change in the queue has to reach
    // this thread as an event. Failed jobs are not in Count(), so the wait can end with some still
    // listed.
    static void EsperaBuida(tM72CuaImpressio& parCua)
    {
        while (parCua.Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    MariaDbCaseDatabases mysql;
    QStringList params;
    tM72DadesDeThread sender;
    Registre registre;
    QSemaphore* porta = nullptr;
    bool esperaInterrupcio = false;
    int notificacions = 0;
    QStringList errors;
    // Declared after the record it refers to. It is only what the tests pass to Imprimeix: the
    // copy hook ignores it and makes a new printer, so nothing is printed on this one.
    ImpressoraFalsa senderPrinter{registre, nullptr, false};
};

TEST_P(CuaImpressioTest, DocumentsQueuedWhileOnePrintsFollowItInOrder)
{
    QSemaphore gate;
    auto cua = Cua();
    // Set before the first job, so A takes the gate. Held there, A cannot finish, and the four
    // jobs are still in the list when it is read.
    porta = &gate;
    cua->Imprimeix(Document("A"), &senderPrinter);
    for (const char* name : {"B", "C", "D"})
        cua->Imprimeix(Document(name), &senderPrinter);
    const tM72CuaImpressioInfos infos = cua->DonaLlistaAmbInfos();
    ASSERT_EQ(infos.size(), 4);
    QStringList names, ids;
    for (const auto& info : infos) {
        names << info.NomLlista;
        ids << info.ID;
    }
    EXPECT_EQ(names, (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(ids, (QStringList{"1", "2", "3", "4"}));
    // A has a single page, so one permit lets it through.
    gate.release();
    EsperaBuida(*cua);
    // Destroying the queue ends its worker, so the thread set can be read below without the lock.
    cua.reset();
    EXPECT_EQ(registre.fets(), (QStringList{"inici:A", "plana:A", "fi:A", "inici:B", "plana:B", "fi:B", "inici:C",
                                            "plana:C", "fi:C", "inici:D", "plana:D", "fi:D"}));
    EXPECT_FALSE(registre.Fils.contains(QThread::currentThread()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Four jobs at two notices each make 8; extra ones are accepted.
    EXPECT_GE(notificacions, 8);
}

TEST_P(CuaImpressioTest, CancellingStopsThePrintingDocumentAndDropsAWaitingOne)
{
    QSemaphore gate;
    auto cua = Cua();
    porta = &gate;
    // Five pages, so that there is something left to cancel while the first one waits.
    cua->Imprimeix(Document("A", 5), &senderPrinter);
    cua->Imprimeix(Document("B"), &senderPrinter);
    cua->Imprimeix(Document("C"), &senderPrinter);
    // A has started (on this thread) and its first page waits at the gate.
    while (!registre.fets().contains("inici:A"))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Times out after 30 seconds, so a page that never comes is a failure and not a hang.
    ASSERT_TRUE(registre.APorta.tryAcquire(1, 30000)) << "A's first page never reached its printer";
    const auto infos = cua->DonaLlistaAmbInfos();
    cua->Anula({infos[1].ID});
    EXPECT_EQ(cua->Count(), 2);  // B is gone at once
    // The empty ID, the unknown 999 and the already removed B must be ignored, and naming them
    // along with A must not stop A from being cancelled.
    cua->Anula({infos[0].ID, QString(), QStringLiteral("999"), infos[1].ID});
    EXPECT_EQ(cua->Count(), 2);  // A stays until its worker lets it go
    // One permit for each of A's pages, though only one should be used: if the cancel did not
    // work, the job would run to its end and fail the count below instead of blocking.
    gate.release(5);
    EsperaBuida(*cua);
    cua.reset();
    const QStringList done = registre.fets();
    EXPECT_FALSE(done.contains("inici:B"));
    EXPECT_TRUE(done.contains("fi:C"));
    // The page it was on is A's last of five.
    EXPECT_EQ(done.count("plana:A"), 1) << done.join(u' ').toStdString();
}

// Queues a document from inside the notice that the list is empty, when the worker may be
// finishing but has not gone yet. It must not be left waiting for a worker that no longer takes
// jobs.
TEST_P(CuaImpressioTest, ADocumentQueuedAsTheWorkerEndsIsPrinted)
{
    auto cua = Cua();
    bool queued = false;
    cua->Hooks.Notifica = [&] {
        // Called on the main thread after the worker took its last document off the list.
        if (!queued && cua->Count() == 0 && registre.fets().contains("fi:A")) {
            // Set before the call, because queuing can notify again and would come back in here.
            queued = true;
            cua->Imprimeix(Document("E"), &senderPrinter);
        }
    };
    cua->Imprimeix(Document("A"), &senderPrinter);
    EsperaBuida(*cua);
    // The list can be empty before the hook has queued E, so waiting for an empty list alone could
    // end too early; both conditions are needed.
    while (!queued || cua->Count() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    cua.reset();
    EXPECT_TRUE(registre.fets().contains("fi:E")) << registre.fets().join(u' ').toStdString();
}

// With /NoThreads the job runs inside Imprimeix, so the results are checked straight after it with
// no waiting.
TEST_P(CuaImpressioTest, NoThreadsPrintsOnTheMainThreadWithTheMainContext)
{
    tM72DadesDeThread principal;
    principal.Engine = GetParam();
    PosaThreadPrincipal(&principal);
    // The switch is placed second, so it has to be found among other arguments.
    auto cua = Cua({QStringLiteral("-x"), QStringLiteral("/NoThreads")});
    int windows = 0;
    // Runs the work at once on the calling thread and counts it, to show that the whole job goes
    // through here a single time.
    cua->Hooks.ExecutaAPrimerThread = [&](const std::function<void()>& parFeina) {
        ++windows;
        parFeina();
    };
    tM72DadesDeThread* used = nullptr;
    cua->Hooks.ObreEmpresa = [&](tM72DadesDeThread& parContext) {
        // The address is kept to check that the job works on the main context itself, and neither
        // on a copy nor on the sender's.
        used = &parContext;
        parContext.GetConnexioEmpresa().Params() = params;
        parContext.GetConnexioEmpresa().Connect();
    };
    cua->Imprimeix(Document("A", 2), &senderPrinter);
    // The main context is a local variable, so the global pointer to it is cleared before it goes
    // out of scope.
    PosaThreadPrincipal(nullptr);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(used, &principal);
    EXPECT_EQ(cua->Count(), 0);
    EXPECT_EQ(registre.fets().count("plana:A"), 2);
    EXPECT_EQ(registre.Fils, (QSet<QThread*>{QThread::currentThread()}));
}

TEST_P(CuaImpressioTest, ThePrintDialogOpensOnTheStoredRangeAndItsAnswerDecidesThePages)
{
    // What the user answers in the dialog and how many pages must come out. De and A count only
    // when Rang is true.
    struct Cas {
        bool Accepta;
        bool Rang;
        int De, A;
        int Planes;  // printed
    };
    // Of a five-page document, accepting without a range prints all 5, even though 3-5 was stored;
    // accepting 2 to 4 prints 4 - 2 + 1 = 3; declining prints none.
    const Cas cases[] = {{true, false, 0, 0, 5}, {true, true, 2, 4, 3}, {false, false, 0, 0, 0}};
    for (const Cas& c : cases) {
        auto cua = Cua();
        std::pair<int, int> opened;
        cua->Hooks.DialegImpressio = [&](tLLImpressora*, int& parDe, int& parA, bool& parRang) {
            // The numbers come in as the range to propose and go out as the answer, so they are
            // noted before being overwritten.
            opened = {parDe, parA};
            if (c.Rang) {
                parDe = c.De;
                parA = c.A;
            }
            parRang = c.Rang;
            return c.Accepta;
        };
        // The record and the counter belong to the test and not to the queue, so they are cleared
        // for each case.
        registre.Pagines = 0;
        notificacions = 0;
        tLLDocument* document = Document("R", 5);
        // Turns null when the document is deleted, which shows whether the queue freed it.
        QPointer<QObject> alive(document);
        document->Opcions.fPosaValorOpcio(QStringLiteral("{ImprimirConPrintDialog}"), QStringLiteral("S"));
        document->Opcions.fPosaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}"), QStringLiteral("3-5"));
        cua->Imprimeix(document, &senderPrinter);
        EXPECT_EQ(opened, std::make_pair(3, 5));
        // A declined dialog must free the document within Imprimeix itself, and leave no job and
        // send no notice.
        if (!c.Accepta) {
            EXPECT_TRUE(alive.isNull());
            EXPECT_EQ(cua->Count(), 0);
            EXPECT_EQ(notificacions, 0);
        }
        EsperaBuida(*cua);
        cua.reset();
        EXPECT_EQ(registre.Pagines, c.Planes) << c.De << "-" << c.A;
    }
}

TEST_P(CuaImpressioTest, AJobWhoseCompanyCannotOpenIsReportedListedAsFailedAndTheNextPrints)
{
    auto cua = Cua();
    tLLDocument* missing = Document("Modelo 303");
    // The company comes from the context the document points to, so giving this job another one
    // makes only its opening fail.
    tM72DadesDeThread other;
    other.PosaNumEmpresa(QStringLiteral("99"));
    missing->ThreadM72Ptr = &other;
    cua->Imprimeix(missing, &senderPrinter);
    cua->Imprimeix(Document("B"), &senderPrinter);
    EsperaBuida(*cua);
    // The error was posted before its job left the list.
    QCoreApplication::processEvents();
    const tM72CuaImpressioInfos infos = cua->DonaLlistaAmbInfos();
    // B printed and left the list; the failed job stays in it with its message.
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].NomLlista, QStringLiteral("Modelo 303"));
    EXPECT_EQ(infos[0].Error, QStringLiteral("La empresa 99 no existe"));
    cua.reset();
    EXPECT_EQ(errors, QStringList{"Modelo 303: La empresa 99 no existe"});
    // The failed job stops before it reaches its printer, so only B is in the record.
    EXPECT_EQ(registre.fets(), (QStringList{"inici:B", "plana:B", "fi:B"}));
}

TEST_P(CuaImpressioTest, AJobWhosePrinterCannotStartStaysListedAsFailedUntilTheUserRemovesIt)
{
    auto cua = Cua();
    QSemaphore gate;
    // This title makes the fake printer throw in ComencaDocument, after the company has opened;
    // the job behind it must still print.
    cua->Imprimeix(Document("Sin impresora"), &senderPrinter);
    cua->Imprimeix(Document("B"), &senderPrinter);
    EsperaBuida(*cua);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{"Sin impresora: No se ha podido empezar a imprimir: no hay ninguna impresora "
                                  "instalada en este equipo."});
    EXPECT_EQ(registre.fets(), (QStringList{"inici:B", "plana:B", "fi:B"}));
    tM72CuaImpressioInfos infos = cua->DonaLlistaAmbInfos();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].NomLlista, QStringLiteral("Sin impresora"));
    EXPECT_EQ(infos[0].ID, QStringLiteral("1"));
    EXPECT_TRUE(infos[0].Error.contains(QStringLiteral("no hay ninguna impresora")));
    EXPECT_EQ(cua->Count(), 0);  // nothing left to print: closing the program need not wait

    // A job queued after it prints while the failed one stays ahead of it, and the printing
    // one is the job after the failed one, not the failed one.
    porta = &gate;
    // The gate keeps C printing while the list is read and the failed job ahead of it is removed.
    // C must stay in the list, with no error of its own.
    cua->Imprimeix(Document("C", 3), &senderPrinter);
    infos = cua->DonaLlistaAmbInfos();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_TRUE(infos[1].Error.isEmpty());
    // A failed job has no worker to wait for, so it leaves the list at once, unlike one that is
    // printing.
    cua->Anula({infos[0].ID});
    infos = cua->DonaLlistaAmbInfos();
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].NomLlista, QStringLiteral("C"));
    gate.release(3);
    EsperaBuida(*cua);
    EXPECT_TRUE(cua->DonaLlistaAmbInfos().isEmpty());
    EXPECT_EQ(registre.fets().count("plana:C"), 3);
}

TEST_P(CuaImpressioTest, ClosingWhileADocumentPrintsCancelsItAndFreesEveryJob)
{
    auto cua = Cua();
    // The first page waits until its thread is asked to end, so A cannot finish by itself and only
    // the closing of the queue can release it.
    esperaInterrupcio = true;
    tLLDocument* printing = Document("A", 5);
    tLLDocument* waiting = Document("B");
    QPointer<QObject> first(printing), second(waiting);
    cua->Imprimeix(printing, &senderPrinter);
    cua->Imprimeix(waiting, &senderPrinter);
    // Called without running the event loop first: the destructor has to interrupt the worker and
    // free both documents, the one printing and the one waiting.
    cua.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    // The worker may be stopped before its first page or during it, so 0 and 1 are both right; a
    // second page would mean the cancel was ignored.
    EXPECT_LE(registre.fets().count("plana:A"), 1);
    EXPECT_FALSE(registre.fets().contains("inici:B"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CuaImpressioTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& info) { return info.param == te_MySql ? "MySql" : "FireBird"; });

}  // namespace
