#pragma once

// The old listing run and its print queue (unit M61IMTH). ExecutaLlistat is the one entry
// through which every old window runs a listing: a report of the old report engine loaded by a
// TInforme3, fed with the caller's tables under alias names and with up to 101 parameter
// strings (ListingParameters.h). Prints go to a queue of jobs (TM61ImpThread) that run one at a
// time in a thread of their own, on the engine's second connection; previews, exports, the
// designer and the fax and mail outputs run at once on the main thread. The queue window and the
// notification-area icon are in M61IMTH.Finestra.h, the preview and report editing in
// M61IMTH.Preview.h.

#include "Informe.h"
#include "ListingParameters.h"

#include <QList>
#include <QStringList>
#include <QThread>

#include <array>
#include <functional>
#include <memory>

class TInforme3;
class TLlistaAliases;
class TM61TaulaAmbTemporal;
class TM61ImpThread;

// The job record every callback receives: the job's report loader, its parameter list (every
// parameter string of the run up to the first free slot; the callbacks may change it) and a
// third reference, always none here.
struct DadesTreball {
    TInforme3* Informe = nullptr;
    QStringList* Parametres = nullptr;
    void* Referencia = nullptr;
};

// True: nothing is printed (the run ends without output).
using TM61OnPrepara = std::function<bool(DadesTreball&)>;
// True: the caller keeps (and will release) the job's temporary tables.
using TM61OnFinal = std::function<bool(DadesTreball&)>;
// The report's next-record event, forwarded with the job record; true when there is no further
// record.
using TM61OnSeguent = std::function<bool(DadesTreball&, TOperacioNext)>;

// One file entry of a run: a table number of the framework's table list, or, for an alias
// beginning with "*", the caller's temporary table shared with the job. -1: no entry.
struct TFitxerLlistat {
    TFitxerLlistat(qint32 parNumero = -1) : Numero(parNumero) {}
    TFitxerLlistat(TM61TaulaAmbTemporal& parTemporal) : Temporal(&parTemporal) {}
    qint32 Numero = -1;
    TM61TaulaAmbTemporal* Temporal = nullptr;
};

// The modes of a run.
enum : quint8 {
    kLlistatImprimir = 0,          // queued when allowed, else at once
    kLlistatPrevisualitzar = 1,
    kLlistatExportar = 2,          // the export dialog, all pages
    kLlistatDissenyar = 3,
    kLlistatFontAlternativa0 = 4,  // 4 to 7: printing with the alternative fonts, variant mode - 4
    kLlistatFontAlternativa3 = 7,
    kLlistatCorreuFax = 8,         // the queue's base file, then the mail/fax window
    kLlistatPaginesFax = 9,        // the page files numbered .C01 ...
    kLlistatExportarAFitxer = 10,  // FICHERO_A_EXPORTAR
};

// The document a mode-8 run hands to the correspondence window: the document's e-mail data, the
// exported file (the queue's base name) and the subject. Waiting for the correspondence window;
// unset, the document is exported and nothing opens.
struct TDocumentCorreuFax {
    QString CodiEMail, Empresa, Persona, Adreca, Fax, Domicili, Localitat, Pais;
    qint64 Busqueda = 0;
    bool RectificaPDF = true;
    QString Fitxer, Assumpte;
};
extern std::function<void(const TDocumentCorreuFax&)> OnObreFinestraCorreuFax;

// Runs a listing on the main thread. Result: 0, 2 when the print dialog of a queued print was
// cancelled, the preview's modal result in modes 1 and 3. No usable printer: text 221 and
// nothing runs, whatever the mode. Raises "Nº de parámetros Ficheros/Alias no concuerdan" when
// the entries and the alias names differ in number. A failure inside a foreground mode is told
// to the user; the final callback still runs.
quint16 ExecutaLlistat(bool parPermetFil, quint8 parMode, const QString& parNomLlistat, quint16 parTextTitol,
                       const QList<TFitxerLlistat>& parFitxers, const QStringList& parAlias,
                       const QStringList& parParametres, const TM61OnPrepara& parOnPrepara = {},
                       const TM61OnFinal& parOnFinal = {}, const TM61OnSeguent& parOnSeguent = {});

// A job of the listing run. A queued job is created not started and started when it becomes the
// head of the queue; a foreground job only carries the run's data and never starts.
class TM61ImpThread : public QThread {
public:
    TM61ImpThread();
    ~TM61ImpThread() override;

    DadesTreball Dades;
    QString NomLlistat;
    QString Titol;
    std::array<TFitxerLlistat, kMaxFitxersLlistat> Fitxers;
    std::array<QString, kMaxFitxersLlistat> Alias;
    std::array<QString, kMaxParametresLlistat> Parametres;
    TM61OnPrepara OnPrepara;
    TM61OnFinal OnFinal;
    TM61OnSeguent OnSeguent;
    // 1: a child job that runs at once in the creating thread and never touches the queue.
    quint8 Fill = 0;
    // The export file of a child job; empty: the export dialog.
    QString FitxerSortida;
    bool ResultatSortida = false;
    // What the control parameters set (e-mail data, bin, preview switches ...).
    TOpcionsControlLlistat Opcions;

    // The job's report loader, alias list and parameter list (owned; freed by the job's end).
    TInforme3* Informe() const;
    TInforme* InformeCarregat() const;
    // Stops a running job: the report's abort check raises "Q9_STOP_THREAD" in the job thread.
    void DemanaAturar();

    // The job's body: opens its tables on this thread's connection, prints or exports, calls the
    // callbacks. Runs in the job thread, or in the calling thread for a child job.
    void Execute();

protected:
    void run() override;

private:
    friend class TTreballLlistat;
    struct Recursos;
    std::unique_ptr<Recursos> d;
};

// The queued jobs, the running one first (main thread only).
const QList<TM61ImpThread*>& LlistaTreballsImpressio();
// Whether any job is queued.
bool HiHaTreballsImpressio();
// The job whose report the preview keeps open (result 8), none otherwise.
TM61ImpThread* TreballPreview();

// A new job from a running or previewed one (the preview's print and export): parExportacio 1
// exports at once in the calling thread into parFitxer (its result into the source's
// ResultatSortida), 0 prints, queued when allowed.
void CreaTreballDesDeTreball(TM61ImpThread& parFont, quint8 parExportacio, const QString& parFitxer,
                             bool parPaperPautat);
// The same from the job thread, on the main thread through a blocking queued call.
void CreaTreballSincronitzat0(TM61ImpThread& parTreball);
void CreaTreballSincronitzat1(TM61ImpThread& parTreball);
// The preview's print of a listing run's report: a new job from the run's, queued when allowed;
// false when the report belongs to no run (the preview then prints it itself).
bool ImprimeixTreballPreview(TInforme& parInforme, int parPlanaActual);
// Ends the preview's job: its final callback, its temporary tables, its report.
void AlliberaTreballImpressio();
// Shows the last previewed listing again (the main menu's "Volver Última Lista").
void RefrescaPreviewCua();
// Deletes the waiting job at that place of the queue (1 and beyond; the running job, 0, cannot
// be deleted): it never runs, its final callback, temporary tables and report are released.
bool EsborraTreballCua(int parIndex);
// The program closes with jobs queued: the waiting ones are dropped and the running one is asked
// to stop; returns once it has ended (window messages are processed meanwhile).
void AturaCuaImpressio();
// Releases the temporary indexes and tables of the job's aliases.
void AlliberaTemporalsTreball(TM61ImpThread& parTreball);
// The report's extra tables that its alias list lacks (the spool table in the spool folder,
// the others in the data folder with the company suffix).
void ObreTaulesInforme(TM61ImpThread& parTreball);

// Before the report is loaded: the program's printer configuration reads the printer the
// OBLIGAIMPRESORA parameters ask for (only when the system's printer gives driver settings).
void AplicaImpressoraObligada(const QStringList& parParametres);
// After the report is loaded: the control parameters applied to the loader and its report; what
// the report does not hold stays in parOpcions for the job.
void AplicaParametresControl(TInforme3& parInforme, const QStringList& parParametres, TOpcionsControlLlistat& parOpcions);

// Unit start and end: the empty queue and its window (hidden); the end frees what remains.
void InicialitzaCuaImpressio();
void FinalitzaCuaImpressio();
