#pragma once

// The database context of one thread: the server string and engine, the engine driver,
// every connection that thread uses, the current company, tax year and user, cached rows
// of the company's initial-data table and of the user's row, and the array of all table
// definitions. A context and its connections serve one thread only; background jobs
// create a context of their own.
//
// Also the unit's plain SQL routines (M72.BD.SQL.h), the data-version check of company
// databases and the unit-level hooks through which it asks, reports progress and upgrades.

#include "DbConnection.h"
#include "M72.BD.Driver.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Tipus.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class tM72DadesDeThread;

// ---- Data version

enum tM72ComparacioVerDats {
    tM72VerDatIguals,  // same version
    tM72VerDatMajor,   // stored version newer than the program's
    tM72VerDatMenor,   // stored version older, or a second upgrade pass pending
    tM72VerDatBuida    // no version readable
};

// Ordinals 0 to 8 are compared by callers: never reorder. The first two mean the database
// may be used; every other value closes it.
enum tM72VerDades_ResultatTransformacio {
    tM72Transf_OkNoCalTransformar,
    tM72Transf_OkTransformades,
    tM72Transf_NoTransformades,
    tM72Transf_NoDadesNORDIX7,
    tM72Transf_CalTransformarAmbLEDGA7,
    tM72Transf_ErrorVerssioMassaAntiga,
    tM72Transf_ErrorVerssioMesModerna,
    tM72Transf_ErrorVerssioBuida,
    tM72Transf_ErrorTransformacio
};

// ---- Unit-level hooks, empty until the program sets them

// The program's data-upgrade chain: brings the company database on parConnexio to the
// program's data version (leaving I_VERDAT equal to it on success). An exception counts
// as a failed upgrade.
using tM72TransformaVersioDades = std::function<tM72VerDades_ResultatTransformacio(
    DbConnection& parConnexio, bool parPotMostrarMissatges)>;
extern tM72TransformaVersioDades OnTransformaVersioDades;

// Buttons of a question, and the modal results of the message box (the platform's values).
enum tM72BotoBD { bdOK = 0x1, bdCancel = 0x2, bdYes = 0x4, bdNo = 0x8 };
Q_DECLARE_FLAGS(tM72BotonsBD, tM72BotoBD)
Q_DECLARE_OPERATORS_FOR_FLAGS(tM72BotonsBD)
constexpr int mrBD_OK = 1;
constexpr int mrBD_Cancel = 2;
constexpr int mrBD_Yes = 6;
constexpr int mrBD_No = 7;

// Asks the user the question of a language text; answers a modal result.
using tM72PreguntaBD =
    std::function<int(int parNumText, tM72BotonsBD parBotons, tM72BotoBD parBotoDefecte)>;
extern tM72PreguntaBD OnPreguntaBD;

// Progress of a long operation; position 0 starts a bar with the given maximum.
using tM72ProgresBD = std::function<void(int parPosicio, int parMaxim)>;
extern tM72ProgresBD OnProgresBD;

// Shows the user a message already composed (one that names a company); the framework's
// start-up installs the message box. Unset, the message goes to standard error.
using tM72MissatgeBD = std::function<void(const QString& parText)>;
extern tM72MissatgeBD OnMissatgeBD;

// Whether this thread may ask or tell the user in a window: the application's own thread (or
// any, before there is an application). A worker (a print job's, a service's) has none.
bool EsThreadDeFinestres();

// Text 590, naming a company whose creation did not finish.
QString TextCreacioNoAcabada(const QString& parExercici, const QString& parNumEmpresa);
// Text 609: the common database's file held no database, was kept under another name and a new
// common database was made.
QString TextBDComuApartada(const tM72BDComunaApartada& parApartada);

// Called after each step of a company database's creation, with the step's number from 1:
// the empty database, each table, the initial rows written, and last the commit that makes it
// a company. The program lets the progress window paint there; tests also stop the process there.
using tM72PasCreacioEmpresa = std::function<void(int parPas)>;
extern tM72PasCreacioEmpresa OnPasCreacioEmpresa;

// ---- What the context needs of the global application object
//
// The global object fills these at start-up (the program's identity itself is the one of
// tM72Idioma::IdentitatPrograma: Programa, Programa2, Programa2B, ProgramaComple,
// RevisioProgramaAny). Until it exists, tests and tools fill them directly.

// Appends the program's company tables to the definitions (tax program: DefineixTaulesEmpresaTX).
using tM72InicialitzaDefinicioTaulesEmpresa = void (*)(tM72DefTaules& parTaules,
                                                       tM72DadesDeThread* parThread,
                                                       const QString& parPrograma);
// Fills the initial rows of a new company database; false fails its creation.
using tM72InicialitzaTaulesEmpresa = bool (*)(tM72DefTaules& parTaules, DbConnection& parConnexio,
                                              int parExercici);

// The user's row of the common database as the context keeps it (ValorUSU): its column names
// upper-cased and its values.
struct tM72FilaUSU {
    tM72ArrayOfString Noms;
    tM72ArrayOfVariant Valors;
    // NULL for a column the row lacks, as ValorUSU.
    QVariant Valor(const QString& parCamp) const;
};

struct tM72ConfiguracioContext {
    // The program's data version, seven characters ("17.B18B").
    QString VerDat;
    // The data version of the NORDIX7 product's own tables.
    QString VerDatNORDIX7;
    // The application's main form: receives the framework messages (1126...). None: the
    // application has no main form, and no message is shown.
    QObject* FormulariPrincipal = nullptr;
    tM72InicialitzaDefinicioTaulesEmpresa OnInicialitzaDefinicioTaulesEmpresa = nullptr;
    tM72InicialitzaTaulesEmpresa OnInicialitzaTaulesEmpresa = nullptr;
};
tM72ConfiguracioContext& ConfiguracioContext();

// The main thread's context (the global object's ThreadPrincipal). Setting it also makes
// the user-row hook of the common tables (OnValorUsuariPrincipal) read its ValorUSU;
// none clears both. A context being destroyed stops being the main one.
tM72DadesDeThread* ThreadPrincipal();
void PosaThreadPrincipal(tM72DadesDeThread* parThread);

// ---- The context

class tM72DadesDeThread {
public:
    tM72DadesDeThread();
    // A context whose company tables come from its own routine rather than from the program's
    // hook (a sibling product's database opened beside the program's own); it keeps the
    // routine for every later rebuild of its definitions, and the program's hook is not touched.
    explicit tM72DadesDeThread(tM72InicialitzaDefinicioTaulesEmpresa parDefinicioTaulesPropia);
    virtual ~tM72DadesDeThread();
    tM72DadesDeThread(const tM72DadesDeThread&) = delete;
    tM72DadesDeThread& operator=(const tM72DadesDeThread&) = delete;

    // When not empty, the program code used instead of Programa2 to name the INI table.
    QString Programa2Forcat;
    // Server field, user and scrambled password joined by the character of code 1; an
    // empty server field opens the databases with the embedded engine.
    QString IPServidor;
    tM72Engine Engine = te_FireBird;
    // Company, program-common, family-common and correspondence tables, in this order.
    tM72DefTaules Taules;
    tM72DefTaules& DefTaules() { return Taules; }
    // Accounting company the tax company posts to (defaults to the current company).
    QString NumEmpresaComptabilitzacioPredefinida;

    // ---- Identity
    QString LUsuari() const { return fLUsuari; }
    void PosaLUsuari(const QString& parLUsuari);
    QString NomUsuari() const { return fNomUsuari; }
    void PosaNomUsuari(const QString& parNomUsuari) { fNomUsuari = parNomUsuari; }
    bool EsSupervisorReal() const { return fEsSupervisorReal; }
    void PosaEsSupervisorReal(bool parEsSupervisor) { fEsSupervisorReal = parEsSupervisor; }
    // A letter "A" to "Z"; anything else reads "C".
    QString DiscEmpresesFireBird() const;
    void PosaDiscEmpresesFireBird(const QString& parDisc);
    // From the user's cached U_DISCDUP, normalised like DiscEmpresesFireBird.
    QString DiscDuplicatsFireBird() const;
    QString NumEmpresa() const { return fNumEmpresa; }
    void PosaNumEmpresa(const QString& parNumEmpresa);
    QString NomEmpresa() const { return fNomEmpresa; }
    // For a job's context that copies its creator's identity.
    void PosaNomEmpresa(const QString& parNomEmpresa) { fNomEmpresa = parNomEmpresa; }
    QString Exercici() const { return fExercici; }
    void PosaExercici(const QString& parExercici);
    QDateTime DataUsuari() const { return fDataUsuari; }
    void PosaDataUsuari(const QDateTime& parData) { fDataUsuari = parData; }

    // ---- Driver: made again when Engine changed since the last call
    tM72BD_Driver& DonaDriver();

    // ---- Connections (owned by the context)
    DbConnection& ConnexioComu() { return *fConnexioComu; }
    // The common database that holds report documents; none before the first ObraBDComu.
    DbConnection* ConnexioComuLlistats() { return fConnexioComuLlistats; }
    DbConnection& ConnexioTextesiAnnexes() { return *fConnexioTextesiAnnexes; }
    DbConnection& ConnexioCorrespondencia() { return *fConnexioCorrespondencia; }
    DbConnection& ConnexioEmpresa() { return GetConnexioEmpresa(); }
    DbConnection& GetConnexioEmpresa();
    DbConnection& ConnexioEmpresaAnterior() { return *fConnexioEmpresaAnterior; }
    DbConnection& ConnexioLEDGA7() { return *fConnexioLEDGA7; }

    tM72DriverResultatTestConnexio TestConnexioServidor();
    // False only when the server refused the user or password (see the start-up).
    // parEnConnectar: as Driver_ObraBDComu's, for the program's own common connection. A file in
    // the common database's place that held no database is said (text 609, OnMissatgeBD) from
    // the main thread: at once there, or at its first opening there when a worker opened it.
    bool ObraBDComu(const std::function<void(DbConnection&)>& parEnConnectar = {});
    void ObraBDComuDeterminada(const QString& parPrograma2, DbConnection& parConnexioComu);
    // A new connection on the installer database; none when it did not connect.
    std::unique_ptr<DbConnection> ObraBDInstalador();
    void TancaBDComu();
    void ObraBDTextesiAnnexes();
    void TancaBDTextesiAnnexes();
    void ObraBDCorrespondencia();
    void TancaBDCorrespondencia();
    // Makes a company and tax year current, checking its data version. A company whose
    // creation did not finish is refused, naming it (text 590).
    void ObraBDEmpresa(const QString& parExercici, const QString& parNumEmpresa);
    void TancaBDEmpresa();
    // Any company database of any program, into a connection the caller owns; no version check.
    // parAjusta, when given, sees the connection's parameters before it connects.
    void ObraBDEmpresaDeterminada(const QString& parPrograma2, const QString& parExercici,
                                  const QString& parNumEmpresa, DbConnection& parConnexio,
                                  const std::function<void(DbConnection&)>& parAjusta = {});
    void ObraBDLEDGA7SiCal();
    void TancaBDLEDGA7();
    // Commits what is open, then starts a waiting read-committed transaction (on Firebird
    // without record versions: reads wait for rows that others have changed).
    void StartTransactionWait(DbConnection& parConnexio);

    // ---- Lists of the server (empty program: the current one)
    QStringList DonaLlistaExercicis(const QString& parPrograma2, const QString& parFiltreEmpresa);
    QStringList DonaLlistaEmpreses(const QString& parPrograma2, const QString& parFiltreExercici);
    void DonaInfoEmpreses(QStringList& parLlistaEmpreses, const QString& parPrograma2);
    QStringList DonaLlistaDuplicats(const QString& parDiscDuplicats);
    QStringList DonaLlistaExercicisPrograma(const QString& parPrograma2);
    QStringList DonaCopiaLlistaEmpreses(const QString& parPrograma2, const QString& parFiltreExercici);
    QStringList DonaCopiaLlistaDuplicats(const QString& parDisc);
    // The entries that end with the character of code 1, with their company names.
    QStringList DonaInfoEmpresesMarcades(const QStringList& parLlistaEmpreses,
                                         const QString& parPrograma2);

    void RecordaEmpresaComptabilitzacio();
    void ActualitzaEmpresaActual(const QString& parExercici, const QString& parNumEmpresa);

    // ---- Cached rows
    virtual void RefrescaValorsTaulaINI();
    bool fOmpleValorsTaulaUSU(const QString& parUsuari);
    // The row fOmpleValorsTaulaUSU keeps, read without keeping it (none without the common
    // database), and kept afterwards: the log-in reads it before the user's lock is taken.
    std::optional<tM72FilaUSU> LlegeixFilaUSU(const QString& parUsuari);
    void PosaFilaUSU(tM72FilaUSU parFila);
    // NULL for a column the row lacks.
    QVariant ValorINI(const QString& parCamp);
    QVariant ValorUSU(const QString& parCamp) const;

    // ---- Table definitions
    virtual void InicialitzaDefinicioTaules(const QString& parPrograma, bool parAmbCampsExtra);
    void AlliberaDefinicioTaules();
    // Ignoring case; -1 when none.
    int QuinaTaulaEs(const QString& parNomTaula) const;
    // None for temporary tables and for an index outside the array.
    DbConnection* QuinaConnexioEs(int parNumTaula);
    // The value as an SQL literal of the engine.
    QString DonaValorConstantCamp(const QVariant& parValor);
    void AfegeixDefinicioCampsExtra(tM72Engine parEngine, tM72DefTaula& parDefTaula);
    void InicialitzaTaulesBDComuPrograma(tM72DefTaules& parTaules, const QString& parPrograma);

    // ---- Company databases
    bool CreaTaula(DbConnection& parConnexio, const tM72DefTaula& vDefTaula,
                   tM72DriverElementDefs parElementsAIncloure);
    bool fCreaBDEmpresaSenseTaules(const QString& parPrograma2, const QString& parExercici,
                                   const QString& parNumEmpresa, DbConnection& parConnexio);
    // A failure, or an error raised by a hook or by saving the first INI row, deletes the
    // half-made database first; the error then reaches the caller. The database is made
    // without forced writes and has them switched on once its tables exist. The INI row and
    // the program's initial rows are committed together as the last step: until then the
    // database is no company (CreacioNoAcabada), whatever stops the creation. What such a
    // stopped creation left of the same company is dropped first, without a question.
    // parDadesCreador writes, in that same last transaction, what the caller adds to every new
    // company (the access row of the user who creates it).
    bool CreaBDEmpresa(const QString& parExercici, const QString& parNumEmpresa,
                       bool parSenseOmplirTaules, tM72DriverElementDefs parElementsAIncloure,
                       const std::function<void(DbConnection&)>& parDadesCreador = {});
    bool EsborraBDEmpresa(const QString& parPrograma2, const QString& parExercici,
                          const QString& parNumEmpresa);
    bool EsborraDUP(const QString& parRutaDup);
    bool CreaCarpeta(const QString& parRutaCarpeta);
    bool CreaCarpetaDades();
    // 0 done; 1, 3 and 4 failures (the driver's codes).
    int RenombraBDEmpresa(const QString& parPrograma2, const QString& parExercici,
                          const QString& parNumEmpresa, const QString& parNouPrograma2,
                          const QString& parNouNumEmpresa);

    // True when the company database on parConnexio is one whose creation did not finish:
    // its INI table is missing or holds no row. Raises the DbEngineError of a lost connection.
    static bool CreacioNoAcabada(DbConnection& parConnexio);
    // Drops the database of that company when its creation did not finish (no INI row); a
    // missing or finished one is left. Raises only when the server is gone.
    void EsborraCreacioNoAcabada(const QString& parPrograma2, const QString& parExercici, const QString& parNumEmpresa);

    // The stored data version of the company database on parBDaVerificar against VerDat.
    static tM72ComparacioVerDats ComparaVerDat(DbConnection& parBDaVerificar);
    // Checks and, when older, upgrades a company database. Never raises. The definitions,
    // driver and data drive are those of parContext, else of the main context.
    static tM72VerDades_ResultatTransformacio TransformaDadesAVersioActualSiCal(
        DbConnection& parConnexio, const QString& parIPServidor, const QString& parExercici,
        const QString& parNumEmpresa, bool parPotMostrarMissatges,
        tM72DadesDeThread* parContext = nullptr);
    static void MostraMissatgesErrorTransformacio(tM72VerDades_ResultatTransformacio parResultat);

private:
    static tM72VerDades_ResultatTransformacio VerificaiTransformaVersioDades(
        DbConnection& parConnexio, bool parPotMostrarMissatges, const QString& parIPServidor,
        const QString& parExercici, const QString& parNumEmpresa, tM72DadesDeThread* parContext);
    static void RecreaProcessosEmpresa(DbConnection& parConnexio, tM72DadesDeThread& parContext);

    QString NomTaulaINI() const;
    void ObreEmpresaAnterior(const QString& parExercici, const QString& parNumEmpresa);
    void TancaEmpresaAnteriorNoAcabada();
    void CreaCarpetesRutaDades();
    static void DesconnectaINetejaParams(DbConnection& parConnexio);
    // Says what ObraBDComu set aside, when on the main thread.
    void AvisaBDComuApartada();

    tM72InicialitzaDefinicioTaulesEmpresa fDefinicioTaulesPropia = nullptr;
    QString fLUsuari;
    QString fNomUsuari;
    bool fEsSupervisorReal = false;
    QString fDiscEmpresesFireBird = QStringLiteral("C");
    QString fNumEmpresa;
    QString fNomEmpresa;
    QString fExercici;
    QDateTime fDataUsuari;
    std::unique_ptr<tM72BD_Driver> fDriverEngine;
    std::unique_ptr<DbConnection> fConnexioEmpresa;
    std::unique_ptr<DbConnection> fConnexioEmpresaAnterior;
    std::unique_ptr<DbConnection> fConnexioComu;
    std::unique_ptr<DbConnection> fConnexioTextesiAnnexes;
    std::unique_ptr<DbConnection> fConnexioCorrespondencia;
    std::unique_ptr<DbConnection> fConnexioLEDGA7;
    // Points to fConnexioComu, or to fConnexioComuLlistatsPropia for DU and SV.
    DbConnection* fConnexioComuLlistats = nullptr;
    std::unique_ptr<DbConnection> fConnexioComuLlistatsPropia;
    std::optional<tM72BDComunaApartada> fBDComuApartada;
    QString fConnexioLEDGA7Intentada_Empresa;
    tM72ArrayOfString fNomCampsTaulaINI;
    tM72ArrayOfVariant fValorsTaulaINI;
    tM72ArrayOfString fNomCampsTaulaUSU;
    tM72ArrayOfVariant fValorsTaulaUSU;
};
