#pragma once

// The global application object: the one object that holds the state of the running program
// (identity and edition, the main thread's database context, user and working date, language
// objects, access rights, start-up modes, edit colours) and the hooks through which the
// concrete program plugs its tables and rights into the framework. It also opens, creates,
// closes and deletes the current company, because that touches the context, the rights, the
// main window and every open window at once.
//
// One instance per process, made by main() once the application object exists (it reads the
// command line) and reached through GLOB(). Main thread only: background jobs copy what they
// need into contexts of their own.
//
// The identity that the lower layers read (the program codes of tM72Idioma::IdentitatPrograma,
// the data versions, the company hooks and the main form of ConfiguracioContext(), the rights
// hooks of ConfiguracioDretsAcces()) is read and written only through this object.

#include "M72.Defs.Errors.h"
#include "M72.BD.Locks.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Missatges.h"
#include "Money.h"

#include <QDateTime>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <climits>
#include <functional>
#include <memory>

class DbConnection;
class QIODevice;

// ---- Framework messages of the company operations

constexpr int M72MSG_RefrescaCapcalera = 1124;      // main window: refresh the header bar
constexpr int M72MSG_ExecutaComanda = 1125;         // main window: run program command wParam
constexpr int M72MSG_ObreFinestraPredefinida = 1129;  // main window: the user's default window
constexpr int M72MSG_ObreAgenda = 1130;             // main window: open the agenda
constexpr int M72MSG_CanviPreview = 1132;           // main window: the kept preview changed
constexpr int M72MSG_ErrorCreantEmpresa = 1140;     // main window: a company could not be created
constexpr int M72MSG_Correspondencia = 1147;        // main window: check pending correspondence
constexpr int M72MSG_ObreEdicioExercici = 1528;     // main window: start the edition of year wParam
// To every MDI child. A child answers WM_PotTancarTaules by ignoring the event (ignore())
// when its tables may not close; an accepted event lets the company close.
constexpr int WM_ObraTaules = 1524;
constexpr int WM_TancaTaules = 1525;
constexpr int WM_PotTancarTaules = 1526;

// Command of the initial-data window, run after a company is created.
constexpr int cComandaDadesInicials = 1013;

// ---- Start-up modes (bits of a 16-bit set)

enum tM72OpcioPrograma : quint16 {
    ModeIntegratComptabilitat = 0x80,  // "/LEDGAB:" integrated start from the accounting product
    ModeCopiaDirecta = 0x100           // "/COPIA:" unattended backup
};
Q_DECLARE_FLAGS(tM72OpcionsPrograma, tM72OpcioPrograma)
Q_DECLARE_OPERATORS_FOR_FLAGS(tM72OpcionsPrograma)

enum tM72MacrosEstat { tme_Inactiu, tme_Reprodint, tme_Gravant };

// Colours as 0xAARRGGBB, the form the window layer's colour type takes.
using tM72Color = quint32;
constexpr tM72Color cColorBlanc = 0xFFFFFFFF;
constexpr tM72Color cColorNegre = 0xFF000000;
// Pale yellow: the background of read-only fields.
constexpr tM72Color cColorFonsInactiuDefecte = 0xFFFFFFE1;

// ---- Hooks of the concrete program (all empty until its start-up fills them)

// Registers the program's own access operations in the registry.
using tM72InicialitzaPartConstantsDretsAcces = std::function<void(tM72DretsAcces& parDretsAcces)>;
// After the working-date window changed DataUsuari.
using tM72SetDataPrograma = std::function<void()>;
// Correspondence: the language-text number, minus one, that lists the recipient kinds.
using tM72ObteLangDestinatarisSerie = std::function<int()>;
// Correspondence, before a serial mailing: the connection (preset to the company's), the
// table or SELECT that yields the recipients, and the e-mail field.
using tM72PreparaEnviamentSerie =
    std::function<void(QObject* parFormulariCorrespondencia, DbConnection*& parConnexio,
                       QString& parNomTaulaoSelectResultat, QString& parCampEMail)>;
// Correspondence: the tables offered for recipient searches.
using tM72DonaTaulesBuscar = std::function<QStringList()>;
// Correspondence: the report class of a series' mail merge; none means no merge report.
using tM72DonaClasseLlistatMerge = std::function<const QMetaObject*(int parNumEnviamentSerie)>;

// ---- What the log-in needs of the window layer

// One monitor: its whole area and its work area (without task bars), in pixels.
struct tM72Monitor {
    QRect Area;
    QRect AreaTreball;
};

// The screens as the placement rules see them.
struct tM72InfoPantalles {
    QList<tM72Monitor> Monitors;  // monitor 0 first
    // The monitor of the active window (not the help window or the log-in dialog), else of
    // the main window, else 0.
    int MonitorActiu = 0;
    int AmpleEscriptori = 0;  // width of the whole desktop
    int AmpleMarc = 0;        // the system's window frame
    int AltMarc = 0;
    bool ShiftPremut = false;
};

// Where the main window goes at the first log-in of a run.
struct tM72PosicioFinestraPrincipal {
    bool Maximitzada = true;
    bool Centrada = true;   // centred on the screen; Left and Top are not used
    bool NomesMida = false; // the platform places it, only its size is set
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The help viewer's placement: the help window and (suffix G) the user guide's window;
// monitors count from 1, 0 lets the viewer choose.
struct tM72PosicioAjuda {
    bool Acoblada = false;
    int Monitor = 0, X = 0, Y = 0, W = 0, H = 0;
    int MonitorG = 0, XG = 0, YG = 0, WG = 0, HG = 0;
};

// Shows the log-in dialog with the code filled in; true when a user logged in through it.
using tM72DialegIdentificacio = std::function<bool(const QString& parCodi)>;
// Asks the user parCodi for a password (the first one of an account without one, or his own
// again); false when he cancelled.
using tM72DemanaClau = std::function<bool(const QString& parCodi, QString& parClau)>;
// A warning message box with an OK button.
using tM72MostraAvis = std::function<void(const QString& parText, const QString& parTitol)>;
// The main window's function-key tiles from the user's tile string.
using tM72CarregaIconesiShortCuts = std::function<void(const QString& parIcones)>;
// False when there is no screen to ask.
using tM72DonaInfoPantalles = std::function<bool(tM72InfoPantalles& parInfo)>;
using tM72PosaPosicioFinestraPrincipal = std::function<void(const tM72PosicioFinestraPrincipal& parPosicio)>;
using tM72PosaPosicioAjuda = std::function<void(const tM72PosicioAjuda& parPosicio)>;
// Applies the global object's field colours to the main window and every MDI child.
using tM72AplicaColorsFinestres = std::function<void()>;

class tM72GLOB {
public:
    // Reads the start-up modes from parArguments (the command line without the program).
    // Raises std::logic_error when another instance exists.
    explicit tM72GLOB(const QStringList& parArguments);
    // From the application's command line.
    tM72GLOB();
    ~tM72GLOB();
    tM72GLOB(const tM72GLOB&) = delete;
    tM72GLOB& operator=(const tM72GLOB&) = delete;

    // ---- Identity, stored where the lower layers read it
    QString Programa() const;  // "TAXORA7"
    void PosaPrograma(const QString& parPrograma);
    QString Programa2() const;  // module code "TX": prefix of the program's own tables
    void PosaPrograma2(const QString& parPrograma2);
    QString Programa2B() const;  // file prefix of the product's libraries and archives
    void PosaPrograma2B(const QString& parPrograma2B);
    QString RevisioProgramaAny() const;  // edition year "2018"
    void PosaRevisioProgramaAny(const QString& parAny);
    // The add-on this process runs as; empty for the program itself.
    static QString DonaProgramaComple();
    static void PosaProgramaComple(const QString& parProgramaComple);
    // The data version company databases must carry ("17.B18B").
    QString VerDat() const;
    void PosaVerDat(const QString& parVerDat);
    QString VerDatNORDIX7() const;
    void PosaVerDatNORDIX7(const QString& parVerDat);
    // The main window: receives the framework messages; none until it exists.
    QObject* FormulariPrincipal() const;
    void PosaFormulariPrincipal(QObject* parFormulari);

    // ---- Identity kept here
    QString NomInstalador;           // "INSTTXO.EXE"
    QString DataCompilacioPrograma;  // build date "dd/mm/yy"
    bool EsProgramaHistoric = false;
    bool AdmetMySql = true;
    tM72OpcionsPrograma Opcions;

    // ---- Edit controls
    QString EdicioFontName = QStringLiteral("VeltronaFX8");
    int EdicioFontSize = 9;
    tM72Color EdicioFonsColor = cColorBlanc;
    tM72Color EdicioFontColor = cColorNegre;
    tM72Color InactiuFonsColor = cColorFonsInactiuDefecte;
    tM72Color InactiuFontColor = cColorNegre;
    QStringList LlistaColorsPersonalitzats;

    // ---- Owned objects
    std::unique_ptr<tM72Idioma> Idioma;
    // Report texts of languages 1, 2 and 3 (index 0 is language 1).
    std::array<std::unique_ptr<tM72Idioma>, 3> IdiomaLlistats;
    // Replaced as a whole whenever rights are reloaded: keep no reference across a company
    // operation.
    std::unique_ptr<tM72DretsAcces> DretsAcces;
    // The main thread's context, for the whole run.
    std::unique_ptr<tM72DadesDeThread> ThreadPrincipal;
    // Keeps a user code from being logged in twice.
    std::unique_ptr<tM72BDLock> LockUsuariPerThreadPrincipal;

    tM72MacrosEstat MacrosEstat = tme_Inactiu;
    // INT_MAX: the calculator was not placed yet.
    int PosicionamentCalculadoraTop = INT_MAX;
    int PosicionamentCalculadoraLeft = INT_MAX;
    bool UsuarioCambioFechaAutomatico = false;
    bool EuroDades = true;
    int DecimalsMoneda = 2;
    bool HintAPreviewActiu = false;
    // While either is set an MDI child refuses to close.
    bool SemaforImpedirDestruccioFillaMDI = false;
    bool SemaforObrintFinestra = false;
    // Last payroll worker and company used by reports; Null whenever a company is opened.
    QVariant UltimPYTRAoPYEMPusataInformes;
    QVariant UltimPYTRAusataInformes;
    QVariant UltimPYEMPusataInformes;

    // ---- Hooks
    // The company tables and the initial rows of a new company: stored where the database
    // context calls them.
    tM72InicialitzaDefinicioTaulesEmpresa OnInicialitzaDefinicioTaulesEmpresa() const;
    void PosaOnInicialitzaDefinicioTaulesEmpresa(tM72InicialitzaDefinicioTaulesEmpresa parHook);
    tM72InicialitzaTaulesEmpresa OnInicialitzaTaulesEmpresa() const;
    void PosaOnInicialitzaTaulesEmpresa(tM72InicialitzaTaulesEmpresa parHook);
    // Stored where the rights registry calls it.
    tM72DonaDretAccesDepenentEmpresa OnDonaDretAccesDepenentEmpresa() const;
    void PosaOnDonaDretAccesDepenentEmpresa(tM72DonaDretAccesDepenentEmpresa parHook);
    tM72InicialitzaPartConstantsDretsAcces OnInicialitzaPartConstantsDretsAcces;
    tM72SetDataPrograma OnSetDataPrograma;
    tM72ObteLangDestinatarisSerie OnCorrespondencia_ObteLangDestinatarisSerie;
    tM72PreparaEnviamentSerie OnCorrespondencia_PreparaEnviamentSerie;
    tM72DonaTaulesBuscar OnCorrespondencia_DonaTaulesBuscar;
    tM72DonaClasseLlistatMerge OnCorrespondencia_DonaClasseLlistatMerge;
    // The framework's own access operations, set by the users subsystem; it registers them and
    // then calls OnInicialitzaPartConstantsDretsAcces. Until it is set, the reload of rights
    // calls OnInicialitzaPartConstantsDretsAcces itself.
    tM72InicialitzaPartConstantsDretsAcces OnDefineixDretsAccesFramework;
    // Log-in: the dialogs, messages, tiles, placements and colours of the window layer. Unset,
    // a dialog counts as cancelled and the rest does nothing.
    tM72DialegIdentificacio OnDialegIdentificacio;
    tM72DemanaClau OnDemanaPrimeraClau;
    tM72DemanaClau OnDemanaClauUsuari;
    tM72MostraAvis OnMostraAvis;
    tM72CarregaIconesiShortCuts OnCarregaIconesiShortCuts;
    tM72DonaInfoPantalles OnDonaInfoPantalles;
    tM72PosaPosicioFinestraPrincipal OnPosaPosicioFinestraPrincipal;
    tM72PosaPosicioAjuda OnPosaPosicioAjuda;
    tM72AplicaColorsFinestres OnAplicaColorsFinestres;

    // The documents waiting in the print queue; the queue sets it once it exists.
    std::function<int()> OnDonaDocumentsCuaImpressio;

    // The exit code the program ends with (an unattended run that failed sets it).
    int CodiSortidaProces = 0;

    // ---- User and working date (of the main context)
    // The main context's user is a real supervisor, or the loaded profile is "Supervisor".
    bool EsSupervisor() const;
    bool DonaEsSupervisor() const { return EsSupervisor(); }
    QString LUsuari() const;
    void PosaLUsuari(const QString& parUsuari);
    QString NomUsuari() const;
    void PosaNomUsuari(const QString& parNomUsuari);
    QDateTime DonaDataUsuari() const;
    void PosaDataUsuari(const QDateTime& parData);

    // ---- The print preview kept open
    QObject* FinestraPreview() const { return fFinestraPreview; }
    // Posts M72MSG_CanviPreview to the main window.
    void PosaFinestraPreview(QObject* parFinestra);

    // ---- MDI children, in opening order (the window layer registers them)
    void RegistraFillaMDI(QObject* parFinestra);
    void TreuFillaMDI(QObject* parFinestra);
    QList<QObject*> FillesMDI() const;

    // ---- Company operations (on ThreadPrincipal)
    void CreaEmpresa(const QString& parExercici, const QString& parNumEmpresa,
                     const QString& parGrupDretsAccesActiu);
    void ObraEmpresa(const QString& parExercici, const QString& parNumEmpresa, bool parMostraAgendaSiCal,
                     bool parMostraFinestraPredefinida);
    // Whether every MDI child lets the company close.
    bool PotTancarEmpresa();
    void TancaEmpresa(bool parRefrescaDretsAccesiBotons);
    // Asks every MDI child to close, last first; a child may refuse.
    void TancaFinestresDepenentsEmpresa();
    // False without deleting when a window of the open company refused to close.
    bool EsborraEmpresa(const QString& parExercici, const QString& parNumEmpresa);
    bool EmpresaOberta();

    // ---- The user's row of USUARIOS (common connection)
    void GravaDataUsuari();
    void MarcaUsuariActiu(const QString& parUsuari, bool parActiu);

    // The connection that holds table parNTaula of the main context; none for a temporary table.
    DbConnection* DonaConnexio(int parNTaula);

    // A master report layout (".docifr") or picture (".emf") from the product's master archive
    // ("TXlrm.zip"); the caller owns the stream. Raises EM72ArxiuMaster when the archive or
    // the entry is missing.
    std::unique_ptr<QIODevice> DonaStreamLlistatMaster(const QString& parNomLlistat);
    std::unique_ptr<QIODevice> DonaStreamEMFMaster(const QString& parNomEMF);

    // ---- Edition rules
    bool ProgramaPotGestionarExercici(int parAnyExercici) const;
    // The edition year in the historic edition (raises EConvertError when not a number), else 0.
    int ExerciciHistoricCorrecte() const;
    // "03/01/19" gives "19.1.3".
    QString RevisioPrograma() const;
    static QString RevisioProgramaDeData(const QString& parDataCompilacio);

    // ---- Company settings
    static bool ImatgesiAnexosActivat(tM72DadesDeThread* parThread);
    bool EmpresaAmbIdiomes(tM72DadesDeThread* parThread) const;
    bool EmpresaTeIdioma(tM72DadesDeThread* parThread, int parIdioma) const;

    // Replaces the rights registry by a new one with the profile parGrup loaded and adjusted,
    // refreshes the main window and remembers the open company in the user's row.
    void RecarregaDretsAcces(const QString& parGrup);
    // Applies the stored extra-field structures to the context's table definitions.
    void AplicaEstructuraCampsExtra(tM72DadesDeThread& parThread);

    // Sends a framework message to the main window and waits for it; nothing without one.
    void EnviaAFormulariPrincipal(int parMissatge, qintptr parWParam = 0, qintptr parLParam = 0);

private:
    void PostaAFormulariPrincipal(int parMissatge, qintptr parWParam = 0, qintptr parLParam = 0);
    // The message to every MDI child; returns how many there were.
    int EnviaAFillesMDI(int parMissatge);
    bool TancaFillaMDI(QObject* parFilla);
    void AlliberaFinestraPreview();
    bool FormulariPrincipalVisible() const;
    void GravaEmpresaUsuari(const QString& parExercici, const QString& parNumEmpresa);
    QString DonaRutaArxiuMaster(bool parComprovaComplement) const;

    QPointer<QObject> fFinestraPreview;
    QList<QPointer<QObject>> fFillesMDI;
};

// The one instance; none before main() makes it and after it ends.
tM72GLOB* GLOB();

// A master archive or entry that cannot be read.
class EM72ArxiuMaster : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// ---- Routines of the unit used across the program

// The program's text of that number without its hint part; empty without a global object or
// before its language library is open.
QString TextPrograma(int parNumero);
// The program's whole text of that number, or the given default where it has none.
QString TextProgramaODefecte(int parNumero, const QString& parDefecte = QString());
// The user's language as the tax tables name it: 2 for the second language, else 1.
int NumIdiomaPrograma();
// Sends a framework message to the program's main form and answers its result; 0 without one.
qintptr EnviaMissatgeFormulariPrincipal(int parMissatge, qintptr parWParam, qintptr parLParam);
// Gives the component the text number as its Tag, the hint part of that text as its tool tip,
// and translates it.
void PosaTagTexte(QObject* parComponent, int parNumText);
// "###,###,###,##0.00" with the program's separators; empty for 0 unless parForca.
QString FormataImportMoneda(bool parForca, const Money& parImport);
// Texts 301 (January) to 312: the text, or its hint part; unless parComGuardat, the first
// letter kept and the rest lower-cased.
QString NomMes(int parMes, bool parComGuardat, bool parPartHint);
// Line parLinia of the amount in words (see ImportEnLletres of the core) in the words of
// language index parIndexIdioma: 1 to 3 the report-text language objects, any other the
// program's; empty without a global object.
QString ImportEnLletresIdioma(int parLinia, int parAmplada, int parIndexIdioma, const Money& parImport);
// A typed account code expanded to the full length (8 digits; 6 for "BORKA7"): the first
// "." stands for the zeros, else they go after the third digit.
QString CompletaSubcompte(const QString& parSubcompte);
