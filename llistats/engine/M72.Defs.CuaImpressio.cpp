/*
 * Prints report documents one after another on a worker thread, or directly on the calling thread
 * when the threading option forbids it. A request gives its document a printer and a database
 * context, enters the locked job list and starts a worker if none is current. The worker takes the
 * oldest job without an error, opens its company, has the main thread start the document, prints
 * the pages itself and closes the job under the same lock. A failed job stays listed with its
 * reason, while a finished or cancelled one is freed on the main thread. That lock guards both the
 * list and the pointer to the current worker, so it must never be held while waiting for a worker
 * that still has work to do.
 */
#include "M72.Defs.CuaImpressio.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"

#include <QDebug>
#include <QEventLoop>
#include <QMutexLocker>

namespace {

const QString kNoThreaded = QStringLiteral("{No_Threaded}");
const QString kDialeg = QStringLiteral("{ImprimirConPrintDialog}");
const QString kRang = QStringLiteral("{ImprimirRangoPaginas}");

// A job's own database context, freed with its document.
class ContextFeina : public QObject {
public:
    using QObject::QObject;
    // The context belongs to a child object of the document, and children are deleted after the
    // document's own destructor body and members, so the context outlives whatever the document
    // still releases through it.
    std::unique_ptr<tM72DadesDeThread> Context = std::make_unique<tM72DadesDeThread>();
};

bool empresaOberta(tM72DadesDeThread* parContext)
{
    return parContext && parContext->GetConnexioEmpresa().Connected();
}

QString descripcio(const tLLDocument& parDocument)
{
    return parDocument.Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
}

}  // namespace

// --- Worker --------------------------------------------------------------------------------

tM72ThreadImprimir::tM72ThreadImprimir(tM72CuaImpressio* parCua, tLLDocument* parDocumentAMainThread)
    : Cua(parCua), DocumentAMainThread(parDocumentAMainThread)
{
}

void tM72ThreadImprimir::RefrescaInfoImpressio(const tM72HooksCuaImpressio& parHooks)
{
    if (parHooks.Notifica)
        parHooks.Notifica();
}

// The main thread must be running an event loop for a threaded call to return. The threaded flag
// must be exact: a blocking queued call made from the main thread to itself would deadlock.
void tM72ThreadImprimir::aPrimerThread(const std::function<void()>& parFeina, bool parThreaded)
{
    if (!parThreaded) {
        parFeina();
        return;
    }
    // The worker waits until the main thread has run it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), parFeina, Qt::BlockingQueuedConnection);
}

// Runs on the main thread even for a worker's job. The worker is blocked meanwhile, so it can read
// fIniciat afterwards without a lock.
void tM72ThreadImprimir::FerInicialitzaImprimir(tLLDocument* parDocument)
{
    RefrescaInfoImpressio(Cua ? Cua->Hooks : tM72HooksCuaImpressio());
    tM72DadesDeThread* context = parDocument->ThreadM72Ptr;
    // Cancelled while it waited for its start: nothing printed.
    if (parDocument->UsuariHaCancelatImpressio())
        return;
    // A cancelled job returns before this line with fIniciat still false and no error, so it ends
    // as done and leaves the list.
    fIniciat = parDocument->InicialitzaImprimir(&context->GetConnexioEmpresa(), parDocument->Opcions,
                                                parDocument->Impressora, tLLTDIImpressora);
    // A document of PDF parts only takes the print-time answers from its options.
    bool ambRespostes = false;
    for (const tLLComponent* part : parDocument->Components<tLLComponent>())
        ambRespostes = ambRespostes || part->NomClasse() == QLatin1String("tLLInforme")
                       || part->NomClasse() == QLatin1String("tLLFusionRTF");
    if (!ambRespostes)
        parDocument->ObtePreguntes_de_Opcions(parDocument->Opcions);
}

// Returns true when there is no error to report, which includes a cancelled job and a start
// refused without a reason; it does not mean that pages were printed.
bool tM72ThreadImprimir::imprimeixDocument(tLLDocument* parDocument, bool parThreaded, QString& parError)
{
    const tM72HooksCuaImpressio hooks = Cua ? Cua->Hooks : tM72HooksCuaImpressio();
    tM72DadesDeThread* context = parDocument->ThreadM72Ptr;
    fIniciat = false;
    bool opened = false;
    try {
        if (!empresaOberta(context)) {
            if (hooks.ObreEmpresa)
                hooks.ObreEmpresa(*context);
            else
                context->ObraBDEmpresa(context->Exercici(), context->NumEmpresa());
            // Set only after the opening returned, so an opening that throws is not followed by a
            // closing.
            opened = true;
        }
        // Tested again because an opening can return without raising an error and still leave no
        // connection.
        if (!empresaOberta(context)) {
            parError = QStringLiteral("No se ha podido abrir la empresa %1 del ejercicio %2")
                           .arg(context->NumEmpresa(), context->Exercici());
        } else {
            QString startError;
            QThread* worker = QThread::currentThread();
            aPrimerThread(
                [&] {
                    // An exception must not leave a function run by the main thread's event loop,
                    // so its text is carried back and raised again on the worker.
                    try {
                        FerInicialitzaImprimir(parDocument);
                    } catch (const EM72Error& error) {
                        startError = error.Missatge();
                    }
                    // The pages make objects of the document's parts on the worker.
                    if (parThreaded)
                        parDocument->moveToThread(worker);
                },
                parThreaded);
            if (!startError.isEmpty())
                throw ELLError(startError);
            if (!fIniciat && !parDocument->UltimError.isEmpty() && !parDocument->UsuariHaCancelatImpressio())
                parError = parDocument->UltimError;
            if (fIniciat) {
                // The next page is asked for before the test for the end, at the start and after
                // each page. Page -1 or an interruption leaves the loop, and FinalitzaImprimir
                // still runs after it.
                for (int n = parDocument->DonaSeguentPlanaaImprimir(); !parDocument->EstaTotImpres();
                     n = parDocument->DonaSeguentPlanaaImprimir()) {
                    if (n == -1 || (parThreaded && isInterruptionRequested()))
                        break;
                    parDocument->ImprimirPlana(n);
                }
                parDocument->FinalitzaImprimir();
            }
        }
    } catch (const EM72Error& error) {
        parError = error.Missatge();
        parDocument->AbandonaImpressio();
    }
    // The worker gives the document back before ending the job, because it will be freed on the
    // main thread. The thread test skips a document that never moved, for instance when its
    // company could not be opened.
    if (parThreaded && parDocument->thread() == QThread::currentThread())
        parDocument->moveToThread(QCoreApplication::instance()->thread());
    // Only a connection opened here by a worker is closed. A failure to close is logged and leaves
    // parError alone, so a printed job is not listed as failed.
    if (parThreaded && opened) {
        try {
            if (hooks.TancaEmpresa)
                hooks.TancaEmpresa(*context);
            else
                context->TancaBDEmpresa();
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Cola de impresión:" << error.Missatge();
        }
    }
    return parError.isEmpty();
}

void tM72ThreadImprimir::FerExecucio(bool parThreaded)
{
    for (;;) {
        tLLDocument* document = DocumentAMainThread ? DocumentAMainThread : Cua->donaPrimerDocument();
        if (!document)
            return;
        QString error;
        // Reported before acabaFeina marks the failure: from that moment Anula may erase the job
        // at once, and the document could be gone while its description is read.
        if (!imprimeixDocument(document, parThreaded, error) && Cua)
            Cua->informaError(*document, error);
        if (parThreaded && isInterruptionRequested())
            return;  // the queue's destruction frees the document
        if (DocumentAMainThread) {
            DocumentAMainThread = nullptr;
            delete document;
            return;
        }
        bool empty = false;
        std::unique_ptr<tLLDocument> done = Cua->acabaFeina(document, error, empty);
        // Does nothing for a failed job, whose document stayed in the list.
        aPrimerThread([&] { done.reset(); }, parThreaded);
        aPrimerThread([this] { RefrescaInfoImpressio(Cua->Hooks); }, parThreaded);
        if (empty)
            return;
    }
}

// --- Queue ---------------------------------------------------------------------------------

tM72CuaImpressio::tM72CuaImpressio(QObject* parOwner, const QStringList& parArguments)
    : QObject(parOwner), fArguments(parArguments)
{
}

tM72CuaImpressio::~tM72CuaImpressio()
{
    // Set before any waiting, since the waiting below serves events and could otherwise show the
    // error window of a job that fails during the closing.
    fTancant = true;
    {
        // The lock ends with this block: a worker may still need it in acabaFeina before it can
        // finish.
        QMutexLocker lock(&fUsExclusiu);
        if (fThread)
            for (Feina& job : fList)
                if (job.Error.isEmpty()) {
                    job.Document->PosaUsuariHaCancelatImpressio(true);
                    break;
                }
    }
    for (auto& thread : fFils)
        thread->requestInterruption();
    esborraFils(true);
    QMutexLocker lock(&fUsExclusiu);
    // The last queued first.
    while (!fList.empty())
        fList.pop_back();
    fCount = 0;
}

// With parTots false it only joins workers that have already finished; with true it waits for each
// of them.
void tM72CuaImpressio::esborraFils(bool parTots)
{
    // Waiting serves events, among them a worker's own end that would call this again.
    if (fEsborrantFils)
        return;
    fEsborrantFils = true;
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{fEsborrantFils};
    for (auto it = fFils.begin(); it != fFils.end();) {
        tM72ThreadImprimir* thread = it->get();
        if (parTots && !QCoreApplication::instance()) {
            // Nothing delivers events any more, and a worker's calls to the main thread fail
            // at once: its end is waited for as it is.
            thread->wait();
        } else if (parTots) {
            // Its calls to the main thread are served while waiting.
            while (!thread->isFinished()) {
                QEventLoop loop;
                connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
                // Tested again after connecting: a worker that ended between the first test and
                // the connection would have sent its signal to nobody, and the loop would never
                // quit.
                if (!thread->isFinished())
                    loop.exec();
            }
        }
        if (!thread->isFinished()) {
            ++it;
            continue;
        }
        // A thread can report itself finished while it is still winding up, and destroying a
        // QThread that still runs aborts the program, so it is joined first.
        thread->wait();
        it = fFils.erase(it);
    }
}

// Returns false when the dialog is cancelled and also when no dialog hook is installed; the caller
// then drops the document.
bool tM72CuaImpressio::dialegImpressio(tLLDocument& parDocument)
{
    int from = 1;
    int to = 1;
    if (parDocument.Opcions.ExisteixOpcio(kRang)) {
        const QString range = parDocument.Opcions.fBuscaValorOpcio(kRang).toString();
        // "2-5" gives from 2 and to 5, while "3" without a dash gives from 3 and to 0.
        const qsizetype dash = range.indexOf(u'-');
        from = TexteAEnter(dash < 0 ? range : range.left(dash));
        to = dash < 0 ? 0 : TexteAEnter(range.mid(dash + 1, 100));
    }
    bool chosenRange = false;
    if (!Hooks.DialegImpressio || !Hooks.DialegImpressio(parDocument.Impressora, from, to, chosenRange))
        return false;
    // Written in both cases, so a range left from before does not survive when the user chooses
    // none.
    parDocument.Opcions.fPosaValorOpcio(kRang, chosenRange ? QStringLiteral("%1-%2").arg(from).arg(to) : QString());
    return true;
}

void tM72CuaImpressio::Imprimeix(tLLDocument* parDocument, tLLImpressora* parImpressora)
{
    // Owned from the first line, so a raised error or a cancelled dialog frees the document.
    std::unique_ptr<tLLDocument> document(parDocument);
    for (const QString& argument : fArguments)
        if (argument.toUpper() == QLatin1String("/NOTHREADS"))
            document->Opcions.fPosaValorOpcio(kNoThreaded, QStringLiteral("S"));
    // A QObject with a parent cannot be moved to another thread, and a parent would also delete a
    // document that the queue owns.
    document->setParent(nullptr);
    const bool mainContext = document->Opcions.ExisteixOpcio(kNoThreaded)
                             && document->Opcions.fBuscaValorOpcio(kNoThreaded).toString().compare(
                                    QLatin1String("S"), Qt::CaseInsensitive) == 0;
    tM72DadesDeThread* sender = document->ThreadM72Ptr ? document->ThreadM72Ptr : ThreadPrincipal();
    if (mainContext) {
        document->ThreadM72Ptr = ThreadPrincipal();
    } else {
        auto* own = new ContextFeina(document.get());
        tM72DadesDeThread& context = *own->Context;
        // Only the identity of the session is copied, not its connection: the job opens its own
        // company database when it is printed.
        if (sender) {
            context.IPServidor = sender->IPServidor;
            context.Engine = sender->Engine;
            context.PosaLUsuari(sender->LUsuari());
            context.PosaNomUsuari(sender->NomUsuari());
            context.PosaExercici(sender->Exercici());
            context.PosaNumEmpresa(sender->NumEmpresa());
            context.PosaNomEmpresa(sender->NomEmpresa());
            context.PosaDiscEmpresesFireBird(sender->DiscEmpresesFireBird());
            context.PosaDataUsuari(sender->DataUsuari());
        }
        document->ThreadM72Ptr = &context;
    }
    if (!Hooks.CopiaImpressora)
        throw ELLError(QStringLiteral("No hay impresora para la cola de impresión"));
    document->Impressora = Hooks.CopiaImpressora(parImpressora);
    document->OwnsImpressora = true;
    if (!document->Impressora)
        throw ELLError(QStringLiteral("No hay impresora para la cola de impresión"));
    if (document->Opcions.ExisteixOpcio(kDialeg) && document->Opcions.fBuscaValorOpcio(kDialeg).toString() == QLatin1String("S")
        && !dialegImpressio(*document))
        return;  // cancelled: the document goes with its printer and context
    // The presence of the option decides where the job runs, and its value whose context it uses:
    // with "S" it prints here on the main context, with another value here on its own.
    if (document->Opcions.ExisteixOpcio(kNoThreaded)) {
        // The runner reaches the queue's hooks only; it never touches the list.
        tM72ThreadImprimir runner(this, document.release());
        // The runner now owns the document and deletes it at the end of FerExecucio.
        auto job = [&runner] { runner.FerExecucio(false); };
        if (Hooks.ExecutaAPrimerThread)
            Hooks.ExecutaAPrimerThread(job);
        else
            job();
        return;
    }
    {
        QMutexLocker lock(&fUsExclusiu);
        fList.push_back(Feina{std::move(document), QString::number(++fSeguentID), QString()});
        compta();
        // acabaFeina clears fThread when the list runs out, while that worker may still be making
        // its last calls. A new worker can then start beside it, and the old one takes no more
        // jobs.
        if (!fThread) {
            // Called with the lock held, which is possible because with false it never waits for a
            // worker that is still running.
            esborraFils(false);
            auto thread = std::make_unique<tM72ThreadImprimir>(this, nullptr);
            fThread = thread.get();
            connect(fThread, &QThread::finished, this, [this] { esborraFils(false); });
            fFils.push_back(std::move(thread));
            fThread->start();
        }
    }
    // Outside the lock, because the mutex is not recursive and a hook that read the list would
    // block on it.
    tM72ThreadImprimir::RefrescaInfoImpressio(Hooks);
}

// The pointer stays valid after unlocking: while a worker is current, Anula only flags this job,
// and acabaFeina is called by that worker itself.
tLLDocument* tM72CuaImpressio::donaPrimerDocument()
{
    QMutexLocker lock(&fUsExclusiu);
    for (const Feina& job : fList)
        if (job.Error.isEmpty())
            return job.Document.get();
    return nullptr;
}

// The caller must hold the lock. The result goes to an atomic so that Count can read it without
// locking.
void tM72CuaImpressio::compta()
{
    int pending = 0;
    for (const Feina& job : fList)
        pending += job.Error.isEmpty() ? 1 : 0;
    fCount = pending;
}

std::unique_ptr<tLLDocument> tM72CuaImpressio::acabaFeina(tLLDocument* parDocument, const QString& parError,
                                                          bool& parBuida)
{
    QMutexLocker lock(&fUsExclusiu);
    std::unique_ptr<tLLDocument> document;
    for (auto it = fList.begin(); it != fList.end(); ++it) {
        if (it->Document.get() != parDocument)
            continue;
        // A job the user cancelled goes whatever its end; a failed one waits for the user.
        if (!parError.isEmpty() && !parDocument->UsuariHaCancelatImpressio()) {
            // The error also makes donaPrimerDocument skip the job; without it the worker would
            // take the same document again for ever.
            it->Error = parError;
        } else {
            document = std::move(it->Document);
            fList.erase(it);
        }
        break;
    }
    compta();
    // Decided under the lock that Imprimeix takes to add a job. A job added earlier keeps this
    // worker going, and one added later finds fThread null and starts another, so none is left
    // without a worker.
    parBuida = fCount == 0;
    if (parBuida)
        fThread = nullptr;
    return document;
}

tM72CuaImpressioInfos tM72CuaImpressio::DonaLlistaAmbInfos() const
{
    QMutexLocker lock(&fUsExclusiu);
    tM72CuaImpressioInfos infos;
    for (const Feina& job : fList)
        infos << tM72CuaImpressioInfo{descripcio(*job.Document), job.ID, job.Error};
    return infos;
}

// With job 4 failed, 5 printing and 6 waiting, cancelling all three erases 4 and 6 at once and
// only flags 5, so Count gives 1 until the worker ends it.
void tM72CuaImpressio::Anula(const QStringList& parIDs)
{
    {
        QMutexLocker lock(&fUsExclusiu);
        for (const QString& id : parIDs) {
            if (id.isEmpty())
                continue;
            // The one printing is the oldest job not failed while a worker runs.
            tLLDocument* printing = nullptr;
            if (fThread)
                for (const Feina& job : fList)
                    if (job.Error.isEmpty()) {
                        printing = job.Document.get();
                        break;
                    }
            for (auto it = fList.end(); it != fList.begin();) {
                --it;
                if (it->ID != id)
                    continue;
                if (it->Document.get() == printing)
                    it->Document->PosaUsuariHaCancelatImpressio(true);  // the worker frees it
                else
                    fList.erase(it);
                break;
            }
        }
        compta();
    }
    tM72ThreadImprimir::RefrescaInfoImpressio(Hooks);
}

void tM72CuaImpressio::informaError(tLLDocument& parDocument, const QString& parMissatge)
{
    // A failed job no longer vanishes unnoticed: logged, shown, and the queue goes on.
    const QString description = descripcio(parDocument);
    qWarning().noquote() << "Cola de impresión:" << description << ":" << parMissatge;
    if (!Hooks.AvisaError)
        return;
    // Queued, so the worker does not wait for the user to close a window. The texts are captured
    // by value because the document may be freed first, and Qt drops the call if the queue is
    // destroyed before it runs.
    QMetaObject::invokeMethod(
        this,
        [this, description, parMissatge] {
            // A program that is ending shows no window for it: the log has it.
            if (!fTancant)
                Hooks.AvisaError(description, parMissatge);
        },
        Qt::QueuedConnection);
}
