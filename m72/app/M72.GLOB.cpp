/*
 * Creates and serves the single process-wide object that joins the main thread's data, the
 * interface texts, the access rights and the main window. Opening, creating, closing or deleting a
 * company runs through it: the MDI children are asked or told by message, the thread object
 * changes the connection, the rights registry is rebuilt and the main window is notified.
 * Identity, version data and several hooks are not stored here but in the lower layers, which the
 * constructor and destructor both blank, so they must be set after construction. The free routines
 * at the end reach the object through GLOB() and have a fallback for when it does not exist.
 */
#include "M72.GLOB.h"
#include "ZipArchiveEntries.h"

#include "DbConnection.h"
#include "M72.CampsExtra.Tipus0.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.Regional.h"
#include "M72.ImportEnLletres.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

namespace {

// Set as the constructor's last step and cleared as the destructor's first, so code running inside
// either one sees null from GLOB().
tM72GLOB* gGLOB = nullptr;

const QString cProgramaTX = QStringLiteral("TAXORA7");

QStringList argumentsAplicacio()
{
    return QCoreApplication::instance() ? QCoreApplication::arguments().mid(1) : QStringList();
}

// Works on a copy of the whole identity and puts it back, so a setter that changes one field keeps
// the others.
void modificaIdentitat(const std::function<void(tM72IdentitatPrograma&)>& parCanvi)
{
    tM72IdentitatPrograma identitat = tM72Idioma::IdentitatPrograma();
    parCanvi(identitat);
    tM72Idioma::PosaIdentitatPrograma(identitat);
}

// A text that must be a whole number (build date parts, edition year).
int enterEstricte(const QString& parText)
{
    bool ok = false;
    // toInt gives 0 for bad text, so ok is what tells "0" from an error. Spaces around the number
    // are accepted and "08" gives 8, but an empty text raises the error.
    const int valor = parText.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' no es un valor entero válido").arg(parText));
    return valor;
}

bool teMetode(const QObject* parObjecte, const char* parSignatura)
{
    // indexOfMethod sees only what the meta-object knows (slots, signals, invokable methods) and
    // wants the normalized signature, such as "close()" without spaces. The object must not be
    // null.
    return parObjecte->metaObject()->indexOfMethod(parSignatura) >= 0;
}

// The whole entry, read into memory; the name is compared without regard to case.
QByteArray llegeixEntradaZip(const QString& parArxiu, const QString& parEntrada)
{
    std::optional<QByteArray> dades = LlegeixEntradaArxiuZip(parArxiu, parEntrada);
    if (!dades)
        throw EM72ArxiuMaster(QStringLiteral("No se encuentra %1 en el archivo %2").arg(parEntrada, parArxiu));
    return *dades;
}

}  // namespace

tM72GLOB* GLOB()
{
    return gGLOB;
}

// ---- Creation

tM72GLOB::tM72GLOB() : tM72GLOB(argumentsAplicacio()) {}

tM72GLOB::tM72GLOB(const QStringList& parArguments)
{
    // Tested before anything is reset, so a refused second instance leaves the first one's
    // settings untouched.
    if (gGLOB)
        throw std::logic_error("tM72GLOB: only one instance per process");
    // What the lower layers keep for the global object starts empty with it.
    tM72Idioma::PosaIdentitatPrograma(tM72IdentitatPrograma());
    ConfiguracioContext() = tM72ConfiguracioContext();
    ConfiguracioDretsAcces() = tM72ConfiguracioDretsAcces();

    ThreadPrincipal = std::make_unique<tM72DadesDeThread>();
    // The lower layer gets a plain pointer; ownership stays with this object.
    PosaThreadPrincipal(ThreadPrincipal.get());
    LockUsuariPerThreadPrincipal = std::make_unique<tM72BDLock>();
    // The print queue belongs to the report engine; it is created here once that exists.
    Idioma = std::make_unique<tM72Idioma>();
    // Slot i holds language i + 1; ImportEnLletresIdioma relies on this when it subtracts 1 from
    // its index.
    for (int i = 0; i < int(IdiomaLlistats.size()); ++i) {
        IdiomaLlistats[i] = std::make_unique<tM72Idioma>();
        IdiomaLlistats[i]->NumIdioma = i + 1;
        IdiomaLlistats[i]->DeLlistat = true;
    }
    DretsAcces = std::make_unique<tM72DretsAcces>();

    // The function asks this object at the moment of the call, so it still answers correctly after
    // RecarregaDretsAcces has replaced the registry. It captures this, as the next hook does, and
    // so the destructor has to clear both.
    ConfiguracioDretsAcces().EsSupervisor = [this]() { return EsSupervisor(); };
    OnTextIdiomaCampsExtra = [this](int parNum) { return Idioma->LlegeixSenseHint(parNum); };

    for (const QString& argument : parArguments) {
        // The lengths 8 and 7 are those of the prefixes with their colon. Case does not matter and
        // what follows the colon is ignored here: "/copia:x" sets ModeCopiaDirecta.
        if (argument.left(8).toUpper() == QLatin1String("/LEDGAB:"))
            Opcions |= ModeIntegratComptabilitat;
        else if (argument.left(7).toUpper() == QLatin1String("/COPIA:"))
            Opcions |= ModeCopiaDirecta;
    }
    gGLOB = this;
}

// The order matters: the hooks that capture this go first, the table definitions are released
// while the thread object still exists, and the lock and the rights go before the thread object.
tM72GLOB::~tM72GLOB()
{
    gGLOB = nullptr;
    OnTextIdiomaCampsExtra = nullptr;
    ConfiguracioDretsAcces() = tM72ConfiguracioDretsAcces();
    ThreadPrincipal->AlliberaDefinicioTaules();
    LockUsuariPerThreadPrincipal.reset();
    DretsAcces.reset();
    ThreadPrincipal.reset();
    ConfiguracioContext() = tM72ConfiguracioContext();
    tM72Idioma::PosaIdentitatPrograma(tM72IdentitatPrograma());
}

// ---- Identity

QString tM72GLOB::Programa() const
{
    return tM72Idioma::IdentitatPrograma().Programa;
}

void tM72GLOB::PosaPrograma(const QString& parPrograma)
{
    modificaIdentitat([&](tM72IdentitatPrograma& i) { i.Programa = parPrograma; });
}

QString tM72GLOB::Programa2() const
{
    return tM72Idioma::IdentitatPrograma().Programa2;
}

void tM72GLOB::PosaPrograma2(const QString& parPrograma2)
{
    modificaIdentitat([&](tM72IdentitatPrograma& i) { i.Programa2 = parPrograma2; });
}

QString tM72GLOB::Programa2B() const
{
    return tM72Idioma::IdentitatPrograma().Programa2B;
}

void tM72GLOB::PosaPrograma2B(const QString& parPrograma2B)
{
    modificaIdentitat([&](tM72IdentitatPrograma& i) { i.Programa2B = parPrograma2B; });
}

QString tM72GLOB::RevisioProgramaAny() const
{
    return tM72Idioma::IdentitatPrograma().RevisioProgramaAny;
}

void tM72GLOB::PosaRevisioProgramaAny(const QString& parAny)
{
    modificaIdentitat([&](tM72IdentitatPrograma& i) { i.RevisioProgramaAny = parAny; });
}

// A non-empty value changes other methods: ObraEmpresa skips the check of the year,
// RecarregaDretsAcces does not call the definition hooks, and DonaRutaArxiuMaster looks for a
// separate archive.
QString tM72GLOB::DonaProgramaComple()
{
    return tM72Idioma::IdentitatPrograma().ProgramaComple;
}

void tM72GLOB::PosaProgramaComple(const QString& parProgramaComple)
{
    modificaIdentitat([&](tM72IdentitatPrograma& i) { i.ProgramaComple = parProgramaComple; });
}

QString tM72GLOB::VerDat() const
{
    return ConfiguracioContext().VerDat;
}

void tM72GLOB::PosaVerDat(const QString& parVerDat)
{
    ConfiguracioContext().VerDat = parVerDat;
}

QString tM72GLOB::VerDatNORDIX7() const
{
    return ConfiguracioContext().VerDatNORDIX7;
}

void tM72GLOB::PosaVerDatNORDIX7(const QString& parVerDat)
{
    ConfiguracioContext().VerDatNORDIX7 = parVerDat;
}

// Null means that there is no main window. Messages to it are then dropped, and the MDI routines
// act as if there were no children.
QObject* tM72GLOB::FormulariPrincipal() const
{
    return ConfiguracioContext().FormulariPrincipal;
}

void tM72GLOB::PosaFormulariPrincipal(QObject* parFormulari)
{
    ConfiguracioContext().FormulariPrincipal = parFormulari;
}

// ---- Hooks kept by the lower layers

tM72InicialitzaDefinicioTaulesEmpresa tM72GLOB::OnInicialitzaDefinicioTaulesEmpresa() const
{
    return ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa;
}

void tM72GLOB::PosaOnInicialitzaDefinicioTaulesEmpresa(tM72InicialitzaDefinicioTaulesEmpresa parHook)
{
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = parHook;
}

tM72InicialitzaTaulesEmpresa tM72GLOB::OnInicialitzaTaulesEmpresa() const
{
    return ConfiguracioContext().OnInicialitzaTaulesEmpresa;
}

void tM72GLOB::PosaOnInicialitzaTaulesEmpresa(tM72InicialitzaTaulesEmpresa parHook)
{
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = parHook;
}

tM72DonaDretAccesDepenentEmpresa tM72GLOB::OnDonaDretAccesDepenentEmpresa() const
{
    return ConfiguracioDretsAcces().OnDonaDretAccesDepenentEmpresa;
}

void tM72GLOB::PosaOnDonaDretAccesDepenentEmpresa(tM72DonaDretAccesDepenentEmpresa parHook)
{
    ConfiguracioDretsAcces().OnDonaDretAccesDepenentEmpresa = std::move(parHook);
}

// ---- User and working date

bool tM72GLOB::EsSupervisor() const
{
    // Either condition is enough: the user is a real supervisor, or the loaded profile has exactly
    // the internal name "Supervisor". The pointers are tested because the hook set in the
    // constructor can be called from outside at any moment of the object's life.
    return (ThreadPrincipal && ThreadPrincipal->EsSupervisorReal())
           || (DretsAcces && DretsAcces->NomGrupAcces == cPerfilSupervisor);
}

QString tM72GLOB::LUsuari() const
{
    return ThreadPrincipal->LUsuari();
}

void tM72GLOB::PosaLUsuari(const QString& parUsuari)
{
    ThreadPrincipal->PosaLUsuari(parUsuari);
}

QString tM72GLOB::NomUsuari() const
{
    return ThreadPrincipal->NomUsuari();
}

void tM72GLOB::PosaNomUsuari(const QString& parNomUsuari)
{
    ThreadPrincipal->PosaNomUsuari(parNomUsuari);
}

QDateTime tM72GLOB::DonaDataUsuari() const
{
    return ThreadPrincipal->DataUsuari();
}

void tM72GLOB::PosaDataUsuari(const QDateTime& parData)
{
    ThreadPrincipal->PosaDataUsuari(parData);
}

// ---- Windows

void tM72GLOB::PosaFinestraPreview(QObject* parFinestra)
{
    // Only the pointer is replaced; a previous window is not deleted here, which is the job of
    // AlliberaFinestraPreview. The message is posted, so the main window reacts once control is
    // back in the event loop.
    fFinestraPreview = parFinestra;
    PostaAFormulariPrincipal(M72MSG_CanviPreview);
}

void tM72GLOB::AlliberaFinestraPreview()
{
    // Makes a repeated call harmless: TancaEmpresa calls this twice, and without a preview no
    // message is posted.
    if (!fFinestraPreview)
        return;
    delete fFinestraPreview.data();
    PosaFinestraPreview(nullptr);
}

void tM72GLOB::RegistraFillaMDI(QObject* parFinestra)
{
    // A child listed twice would get each message twice and be counted twice by EnviaAFillesMDI.
    if (parFinestra && !FillesMDI().contains(parFinestra))
        fFillesMDI.append(parFinestra);
}

void tM72GLOB::TreuFillaMDI(QObject* parFinestra)
{
    // Entries of children already destroyed are dropped on the same pass. The argument is only
    // compared, not dereferenced, so TancaFillaMDI may pass the address of a child that its own
    // closing has destroyed.
    fFillesMDI.removeIf([parFinestra](const QPointer<QObject>& p) { return p.isNull() || p == parFinestra; });
}

// Gives the children alive now, in order of registration. The pointers are plain ones: after
// anything that may close a window, ask for the list again, as EsborraEmpresa does.
QList<QObject*> tM72GLOB::FillesMDI() const
{
    QList<QObject*> filles;
    for (const QPointer<QObject>& filla : fFillesMDI)
        if (filla)
            filles.append(filla.data());
    return filles;
}

bool tM72GLOB::FormulariPrincipalVisible() const
{
    QObject* formulari = FormulariPrincipal();
    // Read by property name, so the form need not be of a known class; one without that property
    // counts as not visible.
    return formulari && formulari->property("visible").toBool();
}

// Synchronous: the main window has handled the message when this returns, so the message can live
// on the stack.
void tM72GLOB::EnviaAFormulariPrincipal(int parMissatge, qintptr parWParam, qintptr parLParam)
{
    if (QObject* formulari = FormulariPrincipal()) {
        tM72Missatge missatge(parMissatge, parWParam, parLParam);
        QCoreApplication::sendEvent(formulari, &missatge);
    }
}

void tM72GLOB::PostaAFormulariPrincipal(int parMissatge, qintptr parWParam, qintptr parLParam)
{
    // The event queue takes ownership of a posted event and deletes it after delivery, so it must
    // come from the heap.
    if (QObject* formulari = FormulariPrincipal())
        QCoreApplication::postEvent(formulari, new tM72Missatge(parMissatge, parWParam, parLParam));
}

// MDI children live in the main window: without one there are none to tell.
int tM72GLOB::EnviaAFillesMDI(int parMissatge)
{
    if (!FormulariPrincipal())
        return 0;
    // A child may close another while it handles the message.
    const QList<QPointer<QObject>> filles = fFillesMDI;
    int numFilles = 0;
    for (const QPointer<QObject>& filla : filles) {
        if (!filla)
            continue;
        tM72Missatge missatge(parMissatge);
        QCoreApplication::sendEvent(filla.data(), &missatge);
        // Counts the children that were told, whether or not they did anything with the message.
        // ObraEmpresa takes 0 to mean that no child window is there.
        ++numFilles;
    }
    return numFilles;
}

// A child closes through its close() slot (a window's own); one without it cannot be asked
// and stays open.
bool tM72GLOB::TancaFillaMDI(QObject* parFilla)
{
    // Tells afterwards whether closing destroyed the child, when the plain pointer can no longer
    // be used.
    QPointer<QObject> filla(parFilla);
    bool tancada = false;
    if (teMetode(parFilla, "close()"))
        QMetaObject::invokeMethod(parFilla, "close", Qt::DirectConnection, Q_RETURN_ARG(bool, tancada));
    // A child that reports closing and one that was destroyed on the way both count as closed. One
    // that refuses stays in the list and gives false.
    if (tancada || !filla)
        TreuFillaMDI(parFilla);
    return tancada || !filla;
}

// Asks the children in order and stops at the first refusal. If the second of three refuses, it is
// raised, the third is not asked and the result is false.
bool tM72GLOB::PotTancarEmpresa()
{
    if (!FormulariPrincipal())
        return true;
    const QList<QPointer<QObject>> filles = fFillesMDI;
    for (const QPointer<QObject>& filla : filles) {
        if (!filla)
            continue;
        tM72Missatge missatge(WM_PotTancarTaules);
        // Silence is consent: a child that does not know the message leaves it accepted, and one
        // that wants to stop the closing must ignore the event.
        missatge.setAccepted(true);
        QCoreApplication::sendEvent(filla.data(), &missatge);
        // A child destroyed while it handled the message no longer has a say.
        if (filla && !missatge.isAccepted()) {
            if (teMetode(filla, "raise()"))
                QMetaObject::invokeMethod(filla.data(), "raise", Qt::DirectConnection);
            return false;
        }
    }
    return true;
}

void tM72GLOB::TancaFinestresDepenentsEmpresa()
{
    if (!FormulariPrincipal())
        return;
    const QList<QPointer<QObject>> filles = fFillesMDI;
    // Goes from the last registered to the first over a copy, so the indexes hold while
    // TancaFillaMDI shortens the real list. A child that refuses to close is left open without
    // notice to the caller.
    for (qsizetype i = filles.size() - 1; i >= 0; --i)
        if (filles.at(i))
            TancaFillaMDI(filles.at(i).data());
}

// ---- Company operations

bool tM72GLOB::EmpresaOberta()
{
    return ThreadPrincipal->GetConnexioEmpresa().Connected();
}

void tM72GLOB::TancaEmpresa(bool parRefrescaDretsAccesiBotons)
{
    AlliberaFinestraPreview();
    if (EmpresaOberta()) {
        // Sent while the connection is still open, so the children can let go of their tables
        // before it closes. The windows themselves are not closed here.
        EnviaAFillesMDI(WM_TancaTaules);
        ThreadPrincipal->TancaBDEmpresa();
    }
    // ObraEmpresa passes false because it loads the user's own profile a little later. The reload
    // comes after the closing, so RecarregaDretsAcces finds no open company and leaves the user's
    // last company as stored.
    if (parRefrescaDretsAccesiBotons)
        RecarregaDretsAcces(cPerfilPredeterminat);
    // Closing the tables may have kept a preview meanwhile.
    AlliberaFinestraPreview();
}

void tM72GLOB::ObraEmpresa(const QString& parExercici, const QString& parNumEmpresa, bool parMostraAgendaSiCal,
                           bool parMostraFinestraPredefinida)
{
    // Asked before anything changes: after a refusal the current company stays open as it was.
    if (!PotTancarEmpresa())
        return;
    TancaEmpresa(false);
    UltimPYTRAoPYEMPusataInformes = UltimPYTRAusataInformes = UltimPYEMPusataInformes = QVariant();

    // Read left to right: a program with a complement opens any year, and so does a non-historic
    // one other than TAXORA7. The rest ask the edition: non-historic TAXORA7 of 2020 asked for
    // 2019 gives false.
    const bool potObrir = !DonaProgramaComple().isEmpty() || (!EsProgramaHistoric && Programa() != cProgramaTX)
                          || ProgramaPotGestionarExercici(TexteAEnter(parExercici));
    if (!potObrir) {
        // Another edition handles that year: remember the choice and let the main window start it.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        // The previous company is already closed here and is not reopened. The choice is stored
        // explicitly because the usual store, in RecarregaDretsAcces, needs an open company.
        GravaEmpresaUsuari(parExercici, parNumEmpresa);
        EnviaAFormulariPrincipal(M72MSG_ObreEdicioExercici, TexteAEnter(parExercici), -1);
        return;
    }

    ThreadPrincipal->ObraBDEmpresa(parExercici, parNumEmpresa);
    // An opening that fails without raising an error is cleaned up here, and the flow goes on so
    // that the rights are still reloaded for the closed state.
    if (!EmpresaOberta()) {
        TancaEmpresa(false);
        TancaFinestresDepenentsEmpresa();
    }
    // Must follow the opening, since the user's profile is looked up for the open company. With a
    // company open, this also stores it as the user's last one.
    RecarregaDretsAcces(DonaPerfilUsuari(LUsuari()));

    if (Programa2() == QLatin1String("KV") && EmpresaOberta()) {
        DbConnection& connexio = ThreadPrincipal->GetConnexioEmpresa();
        tM72ArrayOfVariant valors;
        DonaValorsSQLSimple(QStringLiteral("SELECT COUNT(*) FROM KVMOV"), &connexio, valors);
        // The DELETE runs only when KVMOV has rows. It removes those of the current user whose
        // code exists in KVART; rows of other users stay.
        if (!valors.isEmpty() && valors.first().toLongLong() > 0)
            connexio.ExecSQL(QStringLiteral("DELETE FROM KVMOV WHERE (O_USUARIO=:pO_USUARIO) AND "
                                            "(O_CODIGO IN (SELECT A_CODIGO FROM KVART))"),
                             DbParams({{QStringLiteral("pO_USUARIO"), LUsuari()}}));
    }
    // Cleared a second time, so nothing put there since the closing above outlives the change of
    // company.
    UltimPYTRAoPYEMPusataInformes = UltimPYTRAusataInformes = UltimPYEMPusataInformes = QVariant();

    if (!EmpresaOberta())
        return;
    // Has to come before WM_ObraTaules, so the children open their tables with the extra fields
    // already in the definitions.
    AplicaEstructuraCampsExtra(*ThreadPrincipal);
    if (!EmpresaOberta() || !FormulariPrincipal())
        return;
    const int numFilles = EnviaAFillesMDI(WM_ObraTaules);
    // The predefined window opens only if no child was there to receive the message.
    if (numFilles == 0 && parMostraFinestraPredefinida)
        PostaAFormulariPrincipal(M72MSG_ObreFinestraPredefinida);
    // The docked help of "/HELPDOCKED" (context 19000) opens here once the help viewer exists.
    const QString agenda = ThreadPrincipal->ValorINI(QStringLiteral("I_AGENDA")).toString().trimmed();
    // A single "." in the setting counts as no agenda, just like an empty value.
    if (parMostraAgendaSiCal && !agenda.isEmpty() && agenda != QLatin1String(".") && FormulariPrincipalVisible())
        PostaAFormulariPrincipal(M72MSG_ObreAgenda);
}

void tM72GLOB::CreaEmpresa(const QString& parExercici, const QString& parNumEmpresa,
                           const QString& parGrupDretsAccesActiu)
{
    bool creada = false;
    std::exception_ptr error;
    // The creator's access row is part of the company: committed with its initial rows.
    const auto accesCreador = [&](DbConnection& parConnexio) {
        // A real supervisor gets no row. For other users the row gives the creator the profile
        // that is also loaded below once the creation succeeds.
        if (!ThreadPrincipal->EsSupervisorReal())
            parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + NomTaulaAccessosEmpresa()
                                    + QStringLiteral(" (A_CODIGO,A_GRUPO) VALUES (:codigo,:grupo)"),
                                DbParams({{QStringLiteral("codigo"), LUsuari()},
                                          {QStringLiteral("grupo"), parGrupDretsAccesActiu}}));
    };
    try {
        creada = ThreadPrincipal->CreaBDEmpresa(parExercici, parNumEmpresa, false,
                                                tM72DriverElementDefs{te_edEstructura, te_edProcessos}, accesCreador);
    } catch (...) {
        // Held rather than passed on at once, so a creation that raises an error and one that
        // returns false share the same cleanup.
        error = std::current_exception();
    }
    if (!creada) {
        // The windows go first, so TancaEmpresa has only those that refused to close left to tell.
        // The error message is then sent, not posted, so the main window has handled it before the
        // cause is raised again.
        TancaFinestresDepenentsEmpresa();
        TancaEmpresa(true);
        EnviaAFormulariPrincipal(M72MSG_ErrorCreantEmpresa);
        // The cause goes on to the error window once nothing is left half open.
        if (error)
            std::rethrow_exception(error);
        return;
    }
    RecarregaDretsAcces(parGrupDretsAccesActiu);
    AplicaEstructuraCampsExtra(*ThreadPrincipal);
    EnviaAFillesMDI(WM_ObraTaules);
    // Posted, so the command starts only after this method has returned to the event loop.
    PostaAFormulariPrincipal(M72MSG_ExecutaComanda, cComandaDadesInicials);
}

bool tM72GLOB::EsborraEmpresa(const QString& parExercici, const QString& parNumEmpresa)
{
    // Both texts are padded to four places before comparing: "12" becomes "0012". The blank tests
    // come first because an empty text would be padded to "0000" and could pass for a real number.
    const bool esLaOberta =
        !parExercici.trimmed().isEmpty() && !parNumEmpresa.trimmed().isEmpty()
        && OmpleEsquerra(parExercici.trimmed(), 4, QStringLiteral("0")) == ThreadPrincipal->Exercici()
        && OmpleEsquerra(parNumEmpresa.trimmed(), 4, QStringLiteral("0")) == ThreadPrincipal->NumEmpresa();
    if (esLaOberta && FormulariPrincipal()) {
        // The list is read again on each turn because closing one child may close others.
        while (!FillesMDI().isEmpty()) {
            const qsizetype abans = FillesMDI().size();
            TancaFillaMDI(FillesMDI().first());
            // No progress means that the child refused. Nothing is deleted then, but children
            // closed on earlier turns stay closed; the test also keeps the loop from running
            // forever.
            if (FillesMDI().size() == abans)
                return false;
        }
    }
    const bool obertaAbans = EmpresaOberta();
    const bool esborrada = ThreadPrincipal->EsborraBDEmpresa(Programa2(), parExercici, parNumEmpresa);
    // The state is compared with the one before because deleting the open company also ends its
    // connection. Deleting another company leaves the rights alone.
    if (esborrada && obertaAbans != EmpresaOberta())
        RecarregaDretsAcces(cPerfilPredeterminat);
    return esborrada;
}

// ---- Rights

void tM72GLOB::RecarregaDretsAcces(const QString& parGrup)
{
    // The whole registry is replaced, so a pointer or reference kept to the earlier one is no
    // longer valid after this call.
    DretsAcces = std::make_unique<tM72DretsAcces>();
    if (DonaProgramaComple().isEmpty()) {
        // The framework hook takes precedence; the other is called only when the first is not set.
        if (OnDefineixDretsAccesFramework)
            OnDefineixDretsAccesFramework(*DretsAcces);
        else if (OnInicialitzaPartConstantsDretsAcces)
            OnInicialitzaPartConstantsDretsAcces(*DretsAcces);
    }
    // The nodes must be defined before this, because the profile sets levels on existing nodes.
    // The adjustment to user and company works on the loaded levels and so comes last.
    DretsAcces->CarregaConfiguracio(parGrup, true);
    DretsAcces->AjustaConfiguracioCarregada();
    if (FormulariPrincipal()) {
        EnviaAFormulariPrincipal(M72MSG_RefrescaCapcalera);
        EnviaAFormulariPrincipal(M72MSG_Correspondencia);
    }
    if (EmpresaOberta())
        GravaEmpresaUsuari(ThreadPrincipal->Exercici(), ThreadPrincipal->NumEmpresa());
}

// ---- The user's row

namespace {

// Null stands both for no thread object and for a closed connection; the callers then skip their
// write without an error.
DbConnection* connexioComuOberta(tM72DadesDeThread* parThread)
{
    if (!parThread || !parThread->ConnexioComu().Connected())
        return nullptr;
    return &parThread->ConnexioComu();
}

void executaIConfirma(DbConnection& parConnexio, const QString& parSQL, const tM72Opcions& parParams)
{
    parConnexio.ExecSQL(parSQL, parParams);
    // Commits whatever transaction is open on the connection after the statement, including one
    // that the caller had started before.
    if (parConnexio.InTransaction())
        parConnexio.Commit();
}

}  // namespace

void tM72GLOB::GravaEmpresaUsuari(const QString& parExercici, const QString& parNumEmpresa)
{
    DbConnection* comu = connexioComuOberta(ThreadPrincipal.get());
    if (!comu)
        return;
    executaIConfirma(*comu,
                     QStringLiteral("UPDATE USUARIOS SET U_U_EJERCICIO=:P1, U_U_EMPRESA=:P2 WHERE U_CODIGO=:P3"),
                     DbParams({{QStringLiteral("P1"), TexteAEnter(parExercici)},
                               {QStringLiteral("P2"), TexteAEnter(parNumEmpresa)},
                               {QStringLiteral("P3"), LUsuari()}}));
}

void tM72GLOB::GravaDataUsuari()
{
    if (Opcions.testFlag(ModeCopiaDirecta))
        return;
    DbConnection* comu = connexioComuOberta(ThreadPrincipal.get());
    if (!comu)
        return;
    const QDateTime data = DonaDataUsuari();
    // Only the date part is stored; an invalid date is written as an empty value.
    executaIConfirma(*comu, QStringLiteral("UPDATE USUARIOS SET U_U_FECHA=:P1 WHERE U_CODIGO=:P2"),
                     DbParams({{QStringLiteral("P1"), data.isValid() ? QVariant(data.date()) : QVariant()},
                               {QStringLiteral("P2"), LUsuari()}}));
}

void tM72GLOB::MarcaUsuariActiu(const QString& parUsuari, bool parActiu)
{
    if (parUsuari.trimmed().isEmpty() || Opcions.testFlag(ModeCopiaDirecta))
        return;
    DbConnection* comu = connexioComuOberta(ThreadPrincipal.get());
    if (!comu)
        return;
    // Stays empty when the user is marked inactive, which clears the field. For an active user it
    // is never empty: without a computer name it is "*", and a name of 24 characters is cut to its
    // first 20.
    QVariant estacio;
    if (parActiu) {
        QString nom = DonaNomOrdinador().trimmed();
        estacio = (nom.isEmpty() ? QStringLiteral("*") : nom).left(20);
    }
    executaIConfirma(*comu, QStringLiteral("UPDATE USUARIOS SET U_A_ACTIVO=:P1 WHERE U_CODIGO=:P2"),
                     DbParams({{QStringLiteral("P1"), estacio}, {QStringLiteral("P2"), parUsuari}}));
}

DbConnection* tM72GLOB::DonaConnexio(int parNTaula)
{
    return ThreadPrincipal->QuinaConnexioEs(parNTaula);
}

// ---- Master archive

QString tM72GLOB::DonaRutaArxiuMaster(bool parComprovaComplement) const
{
    // With Programa2B "AB" and complement "X1" the path is C:\ZLINE72\ABX1lrm.zip. If
    // parComprovaComplement is true and that archive does not exist, the general one is used; if
    // false, the path is returned untested.
    const QString complement = DonaProgramaComple();
    if (!complement.isEmpty()) {
        const QString propi = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + Programa2B() + complement
                                                + QStringLiteral("lrm.zip"));
        if (!parComprovaComplement || QFileInfo::exists(propi))
            return propi;
    }
    // For "TX" each edition year has its own folder: year "2020" gives C:\ZLINE72\NN2020\.
    const QString carpeta = Programa2() == QLatin1String("TX")
                                ? QStringLiteral("C:\\ZLINE72\\NN") + RevisioProgramaAny() + u'\\'
                                : QStringLiteral("C:\\ZLINE72\\");
    return winpaths::toLocal(carpeta + Programa2B() + QStringLiteral("lrm.zip"));
}

namespace {

// The buffer holds the data itself, so the stream does not depend on the archive or on the
// caller's array. It is returned open for reading, at the start, and the caller owns it.
std::unique_ptr<QIODevice> streamEnMemoria(const QByteArray& parDades)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(parDades);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

}  // namespace

std::unique_ptr<QIODevice> tM72GLOB::DonaStreamLlistatMaster(const QString& parNomLlistat)
{
    // Passes true, so a missing complement archive falls back to the general one.
    // DonaStreamEMFMaster passes false and fails in that case.
    return streamEnMemoria(
        llegeixEntradaZip(DonaRutaArxiuMaster(true), (parNomLlistat + QStringLiteral(".docifr")).toLower()));
}

std::unique_ptr<QIODevice> tM72GLOB::DonaStreamEMFMaster(const QString& parNomEMF)
{
    return streamEnMemoria(
        llegeixEntradaZip(DonaRutaArxiuMaster(false), (parNomEMF + QStringLiteral(".emf")).toLower()));
}

// ---- Edition rules

bool tM72GLOB::ProgramaPotGestionarExercici(int parAnyExercici) const
{
    // Year 0 means that no year is given and is accepted. The edition year is read only for
    // TAXORA7, so other programs may leave it empty without an error.
    if (parAnyExercici == 0 || Programa() != cProgramaTX)
        return true;
    // A current edition handles its own year and later ones: edition 2020 accepts 2020 and 2021
    // but not 2019. A historic edition of 2018 accepts 2018 alone.
    if (!EsProgramaHistoric)
        return parAnyExercici >= enterEstricte(RevisioProgramaAny());
    const int historic = ExerciciHistoricCorrecte();
    // The 2016 edition is the last one that still handles every earlier year.
    return parAnyExercici == historic || (historic == 2016 && parAnyExercici <= 2015);
}

int tM72GLOB::ExerciciHistoricCorrecte() const
{
    return EsProgramaHistoric ? enterEstricte(RevisioProgramaAny()) : 0;
}

QString tM72GLOB::RevisioPrograma() const
{
    return RevisioProgramaDeData(DataCompilacioPrograma);
}

// Turns day/month/year around and drops leading zeros: "05/03/2021" gives "2021.3.5". A missing
// part is read as empty text and raises the conversion error.
QString tM72GLOB::RevisioProgramaDeData(const QString& parDataCompilacio)
{
    const QStringList parts = parDataCompilacio.split(u'/');
    auto part = [&](int parIndex) {
        return QString::number(enterEstricte(parIndex < parts.size() ? parts.at(parIndex) : QString()));
    };
    return part(2) + u'.' + part(1) + u'.' + part(0);
}

// ---- Company settings

namespace {

bool empresaConnectada(tM72DadesDeThread* parThread)
{
    return parThread && parThread->GetConnexioEmpresa().Connected();
}

}  // namespace

bool tM72GLOB::ImatgesiAnexosActivat(tM72DadesDeThread* parThread)
{
    if (!empresaConnectada(parThread))
        return false;
    return EsValorS(parThread->ValorINI(QStringLiteral("I_IMAGENES")).toString().trimmed());
}

bool tM72GLOB::EmpresaAmbIdiomes(tM72DadesDeThread* parThread) const
{
    const QString modul = Programa2();
    // Languages exist only for the modules "KV" and "LM"; for others the settings are not read.
    if ((modul != QLatin1String("KV") && modul != QLatin1String("LM")) || !empresaConnectada(parThread))
        return false;
    return parThread->ValorINI(QStringLiteral("I_IDIOMAS")).toString().trimmed() == QLatin1String("S");
}

bool tM72GLOB::EmpresaTeIdioma(tM72DadesDeThread* parThread, int parIdioma) const
{
    // Languages 0 to 6 are valid, each with its own setting: 3 reads I_IDIOMA3, and a blank value
    // there means that the company does not have it.
    if (parIdioma < 0 || parIdioma > 6 || !EmpresaAmbIdiomes(parThread))
        return false;
    return !parThread->ValorINI(QStringLiteral("I_IDIOMA") + QString::number(parIdioma))
                .toString()
                .trimmed()
                .isEmpty();
}

// ---- Extra fields

void tM72GLOB::AplicaEstructuraCampsExtra(tM72DadesDeThread& parThread)
{
    for (tM72DefTaula& taula : parThread.Taules) {
        // The flag makes the work happen once for each table definition, so the method can be
        // called again after every opening. New definitions come with the flag unset and are
        // processed then.
        if (!taula.DefCamps || !taula.DefCamps->PotTenirCampsExtra || taula.DefCamps->VerificadaEstructuraCampsExtra)
            continue;
        taula.DefCamps->VerificadaEstructuraCampsExtra = true;
        tM72TipusConfiguracio tipus;
        if (taula.TipusBaseDades == tM72BD_Empresa)
            tipus = tM72tc_Si_Empresa;
        else if (taula.TipusBaseDades == tM72BD_ComuPrograma)
            tipus = tM72tc_Si_Comu;
        else
            continue;
        QDomDocument document;
        const bool teDocument =
            CarregaDocumentConfiguracio(tipus, DonaIdentDocumentCampsExtra(taula.Nom), QString(), &parThread, document);
        const bool esKVLIN = taula.Nom.compare(QLatin1String("KVLIN"), Qt::CaseInsensitive) == 0;
        taula.cExtraControls = std::make_shared<tM72cExtraControls>(
            taula.Nom, esKVLIN ? 1 : 3, esKVLIN ? 300 : 0, esKVLIN ? 500 : 0, teDocument ? &document : nullptr);
        // Only fields that the definition already has are adjusted; an extra field not found there
        // is skipped, not added.
        for (const tM72cExtraEstructuraCamp& extra : taula.cExtraControls->EstructuraBD) {
            const int index = taula.DefCamps->IndexOf(extra.NomCamp);
            if (index < 0)
                continue;
            // A reference, so the changes reach the shared definition and not a copy.
            tM72DefinicioCamp& camp = *(*taula.DefCamps)[index];
            camp.NomCamp = extra.NomCamp;
            camp.Tipus = tM72cExtraControls::TipusAtM72TipusDada(extra.Tipus);
            camp.Longitud = quint16(extra.Longitud);
            camp.Decimals = quint8(extra.Decimals);
        }
    }
}

// ---- Routines of the unit

qintptr EnviaMissatgeFormulariPrincipal(int parMissatge, qintptr parWParam, qintptr parLParam)
{
    QObject* formulari = GLOB() ? GLOB()->FormulariPrincipal() : nullptr;
    // The caller cannot tell this 0 from a window that answers 0.
    if (!formulari)
        return 0;
    tM72Missatge missatge(parMissatge, parWParam, parLParam);
    QCoreApplication::sendEvent(formulari, &missatge);
    return missatge.Resultat();
}

QString TextPrograma(int parNumero)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->Idioma || !glob->Idioma->Obert())
        return QString();
    return glob->Idioma->LlegeixSenseHint(parNumero);
}

QString TextProgramaODefecte(int parNumero, const QString& parDefecte)
{
    tM72GLOB* glob = GLOB();
    const QString text = glob && glob->Idioma ? glob->Idioma->LlegeixText(parNumero) : QString();
    return text.isEmpty() ? parDefecte : text;
}

int NumIdiomaPrograma()
{
    tM72GLOB* glob = GLOB();
    // Anything but language 2 counts as 1, so language 3 gives 1, and so does a missing global
    // object.
    return glob && glob->Idioma && glob->Idioma->NumIdioma == 2 ? 2 : 1;
}

void PosaTagTexte(QObject* parComponent, int parNumText)
{
    if (!parComponent)
        return;
    // Stored even when there is no global object, so the component keeps its text number for a
    // later translation.
    parComponent->setProperty(tM72Idioma::PropietatTag, parNumText);
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    // Setting a property that the class does not declare would silently create a dynamic one,
    // hence the test.
    if (parComponent->metaObject()->indexOfProperty("toolTip") >= 0)
        parComponent->setProperty("toolTip", glob->Idioma->LlegeixHint(parNumText));
    glob->Idioma->PosaIdioma(parComponent);
}

QString FormataImportMoneda(bool parForca, const Money& parImport)
{
    // Tested before rounding: an exact zero gives an empty text unless forced, but an amount that
    // merely rounds to zero is shown with its zeros.
    if (parImport.isZero() && !parForca)
        return QString();
    const tM72FormatRegional format = FormatRegionalActual();
    const qint64 centims = ArrodoneixCentims(parImport).units() / (Money::UnitsPerWhole / 100);
    // The sign is set apart because the whole part can be 0: -5 cents gives 0 and "05", and only
    // the added "-" keeps it negative.
    const qint64 absolut = centims < 0 ? -centims : centims;
    QString enters = QString::number(absolut / 100);
    // Inserts from right to left, so the positions still to come do not shift: "1234567" gets a
    // separator at 4 and then at 1, giving "1.234.567" with a point. Three digits or fewer get
    // none.
    for (qsizetype posicio = enters.size() - 3; posicio > 0; posicio -= 3)
        enters.insert(posicio, format.SeparadorMilers);
    const QString decimals = QStringLiteral("%1").arg(absolut % 100, 2, 10, QLatin1Char('0'));
    return (centims < 0 ? QStringLiteral("-") : QString()) + enters + format.SeparadorDecimal + decimals;
}

QString NomMes(int parMes, bool parComGuardat, bool parPartHint)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return QString();
    // Month 3 reads text 303. The month is not checked, so the caller must pass 1 to 12.
    const tM72TextiHint text = glob->Idioma->LlegeixTextiHintSeparats(300 + parMes);
    const QString nom = parPartHint ? text.Hint : text.Text;
    if (parComGuardat)
        return nom;
    // Keeps the first letter as stored and lowers the rest: "MARZO" gives "Marzo".
    return nom.left(1) + nom.mid(1).toLower();
}

QString ImportEnLletresIdioma(int parLinia, int parAmplada, int parIndexIdioma, const Money& parImport)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return QString();
    // An index outside the list, such as 0, falls back to the interface language instead of
    // failing.
    tM72Idioma& idioma = parIndexIdioma >= 1 && parIndexIdioma <= int(glob->IdiomaLlistats.size())
                             ? *glob->IdiomaLlistats[parIndexIdioma - 1]
                             : *glob->Idioma;
    return ImportEnLletres(parLinia, parAmplada, idioma, parImport);
}

QString CompletaSubcompte(const QString& parSubcompte)
{
    const int llargada = GLOB() && GLOB()->Programa() == QLatin1String("BORKA7") ? 6 : 8;
    QString text = parSubcompte.trimmed();
    text.remove(u'_');
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    text = text.trimmed();

    if (text.contains(u'.')) {
        while (text.contains(u'.')) {
            const qsizetype punt = text.indexOf(u'.');
            // The point stands for as many zeros as are needed to fill the length. With 8 places,
            // "430.5" has 4 digits, so 4 zeros go in and the result is "43000005".
            const qsizetype zeros = qMax<qsizetype>(0, llargada - (text.size() - 1));
            text = (text.left(punt) + QString(zeros, u'0') + text.mid(punt + 1)).left(llargada);
        }
    } else if (text.size() < llargada) {
        // Without a point the zeros go after the third character: "4305" also gives "43000005",
        // and "43" gives "43000000". A text longer than the length is not cut.
        text = text.left(3) + QString(llargada - text.size(), u'0') + text.mid(3);
    }
    // Empty input, or input of zeros alone, has been filled up to all zeros by now and is returned
    // as no account.
    if (text == QString(llargada, u'0'))
        return QString();
    return text;
}
