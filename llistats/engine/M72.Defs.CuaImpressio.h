#pragma once

// The print queue: report documents printed on the user's printer one after another by one
// worker thread, each with its own copy of the sender's database context and its own
// printer. The windows it needs (print dialog, operation-in-progress window, the error of a
// failed job) and the main window's refresh message (1068) come through hooks that the
// desktop part installs.

#include "Llistats.Motor.Document.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <list>

class tM72CuaImpressio;
class tM72DadesDeThread;

constexpr int cMissatgeRefrescaCuaImpressio = 1068;

struct tM72CuaImpressioInfo {
    QString NomLlista;  // the document's "DescripcionDocumento"
    QString ID;         // a counter as decimal text, never reused in a run
    QString Error;      // why the job could not print; empty while it waits or prints
};
using tM72CuaImpressioInfos = QList<tM72CuaImpressioInfo>;

struct tM72HooksCuaImpressio {
    // A new printer object for a job, with the sender's printer and settings; the job's
    // document owns it. Without it a job cannot be queued.
    std::function<tLLImpressora*(tLLImpressora* parOrigen)> CopiaImpressora;
    // The print dialog on the job's printer: From and To in and out, whether a page range
    // was chosen; false when cancelled. It refreshes the printer's caches when accepted.
    std::function<bool(tLLImpressora* parImpressora, int& parDe, int& parA, bool& parRang)> DialegImpressio;
    // Posts message 1068 to the main window (never waits).
    std::function<void()> Notifica;
    // Runs a main-thread job inside the operation-in-progress window (text 111, no cancel).
    std::function<void(const std::function<void()>& parFeina)> ExecutaAPrimerThread;
    // Shows that a job failed: its description and the reason (the job stays listed as failed).
    std::function<void(const QString& parDescripcio, const QString& parMissatge)> AvisaError;
    // Opens and closes the company database of a job's context (by default the context's
    // ObraBDEmpresa with its tax year and company, and TancaBDEmpresa).
    std::function<void(tM72DadesDeThread& parContext)> ObreEmpresa;
    std::function<void(tM72DadesDeThread& parContext)> TancaEmpresa;
};

class tM72ThreadImprimir : public QThread {
public:
    // A worker of the queue, or (parCua none) the runner of one main-thread job.
    tM72ThreadImprimir(tM72CuaImpressio* parCua, tLLDocument* parDocumentAMainThread);

    void FerExecucio(bool parThreaded);
    // Posts message 1068 (through the queue's hook).
    static void RefrescaInfoImpressio(const tM72HooksCuaImpressio& parHooks);

protected:
    void run() override { FerExecucio(true); }

private:
    void FerInicialitzaImprimir(tLLDocument* parDocument);
    bool imprimeixDocument(tLLDocument* parDocument, bool parThreaded, QString& parError);
    void aPrimerThread(const std::function<void()>& parFeina, bool parThreaded);

    tM72CuaImpressio* Cua = nullptr;
    bool fIniciat = false;
    tLLDocument* DocumentAMainThread = nullptr;
};

class tM72CuaImpressio : public QObject {
public:
    // parArguments: the command line ("/NOTHREADS" in any case prints on the main thread).
    explicit tM72CuaImpressio(QObject* parOwner = nullptr,
                              const QStringList& parArguments = QCoreApplication::arguments());
    // Cancels the document printing, waits for the workers (serving their calls to the main
    // thread while an application object delivers them) and frees every queued document.
    ~tM72CuaImpressio() override;

    tM72HooksCuaImpressio Hooks;

    // Queues the document, which the caller gives up; the printer stays the caller's (its
    // settings are copied). Raises ELLError when no printer can be made for the job.
    void Imprimeix(tLLDocument* parDocument, tLLImpressora* parImpressora);
    // The jobs still to print, the one printing included (failed ones are not counted).
    int Count() const { return fCount.load(); }
    // Every listed job in order, failed ones with their reason, until the user removes them.
    tM72CuaImpressioInfos DonaLlistaAmbInfos() const;
    // A failed or waiting job goes at once; the one printing is cancelled and goes when its
    // worker lets it go.
    void Anula(const QStringList& parIDs);

private:
    friend class tM72ThreadImprimir;
    struct Feina {
        std::unique_ptr<tLLDocument> Document;
        QString ID;
        QString Error;  // set when the job failed: it stays listed, unprinted
    };

    bool dialegImpressio(tLLDocument& parDocument);
    // The oldest job not failed: the one the worker prints.
    tLLDocument* donaPrimerDocument();
    // Ends the worker's job: a job that failed (parError) stays listed as failed, any other
    // leaves the list and is handed back to be freed. True when nothing is left to print (the
    // worker then ends and is no longer the queue's).
    std::unique_ptr<tLLDocument> acabaFeina(tLLDocument* parDocument, const QString& parError, bool& parBuida);
    void compta();
    void informaError(tLLDocument& parDocument, const QString& parMissatge);
    void esborraFils(bool parTots);

    QStringList fArguments;
    mutable QMutex fUsExclusiu;
    std::list<Feina> fList;
    std::atomic<int> fCount{0};
    tM72ThreadImprimir* fThread = nullptr;
    // Every worker started and not yet joined, the current one included.
    std::list<std::unique_ptr<tM72ThreadImprimir>> fFils;
    qint64 fSeguentID = 0;
    bool fEsborrantFils = false;
    // Set while the queue goes: a job that fails then is logged, not shown.
    bool fTancant = false;
};
