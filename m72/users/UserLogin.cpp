#include "UserLogin.h"

#include "DbConnection.h"
#include "M72.BD.Locks.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "PasswordHash.h"
#include "Scales.h"
#include "StationPasswordSalts.h"
#include "UserPreferences.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace {

constexpr int cLongitudCodi = 10;

struct FilaClau {
    QString codi;   // as stored
    QString clau;   // stored form; a NULL reads as empty
};

// The user's code and stored password; none for a code that cannot be in the table.
std::optional<FilaClau> LlegeixClau(DbConnection& parComu, const QString& parCodi)
{
    const QString codi = parCodi.trimmed();
    if (codi.isEmpty() || codi.size() > cLongitudCodi)
        return std::nullopt;
    auto query = parComu.Open(QStringLiteral("SELECT U_CODIGO, U_CLAVE FROM USUARIOS WHERE U_CODIGO=:USU"),
                              DbParams({{QStringLiteral("USU"), codi}}));
    if (!query->Next())
        return std::nullopt;
    return FilaClau{query->Value(0).toString().trimmed(), query->Value(1).toString()};
}

bool EsCopiaDirecta()
{
    return GLOB()->Opcions.testFlag(ModeCopiaDirecta);
}

// Checks the password; an account without one gets its first one here (never in an
// unattended run). parRehash: the stored value is of the old form and is to be replaced.
bool ClauAcceptada(DbConnection& parComu, const FilaClau& parFila, const QString& parClau, bool& parRehash)
{
    parRehash = false;
    if (EsSenseClau(parFila.clau)) {
        tM72GLOB& glob = *GLOB();
        QString nova;
        if (!parClau.isEmpty() || EsCopiaDirecta() || !glob.OnDemanaPrimeraClau
            || !glob.OnDemanaPrimeraClau(parFila.codi, nova) || nova.isEmpty())
            return false;
        GravaClauUsuari(parComu, parFila.codi, nova);
        return true;
    }
    const tM72ComprovacioClau comprovacio = ComprovaClauUsuari(parFila.clau, parClau);
    parRehash = comprovacio == tM72ComprovacioClau::CorrectaFormaAntiga;
    return comprovacio != tM72ComprovacioClau::Refusada;
}

void ObreUltimaEmpresa(const QString& parExercici, const QString& parEmpresa)
{
    tM72GLOB& glob = *GLOB();
    if (!parExercici.isEmpty() && !parEmpresa.isEmpty())
        glob.ObraEmpresa(parExercici, parEmpresa, true, true);
    if (parExercici.isEmpty() || parEmpresa.isEmpty() || !glob.EmpresaOberta()) {
        glob.TancaFinestresDepenentsEmpresa();
        glob.TancaEmpresa(true);
    }
}

void CarregaIdioma(int parIdioma)
{
    tM72GLOB& glob = *GLOB();
    tM72Idioma& idioma = *glob.Idioma;
    if (idioma.Obert() && idioma.NumIdioma == parIdioma && idioma.Programa2B == glob.Programa2B())
        return;
    idioma.ObraLlibreria(glob.Programa2B(), false, parIdioma, QString());
    idioma.PosaIdiomaAPrograma();
}

QDateTime DataDeTreball(const tM72DadesDeThread& parContext)
{
    const QDateTime avui(QDate::currentDate(), QTime());
    if (EsValorS(parContext.ValorUSU(QStringLiteral("U_CAM_FECHA")).toString().trimmed()))
        return avui;
    // The row cache gives 0 for a NULL date.
    const QVariant data = parContext.ValorUSU(QStringLiteral("U_U_FECHA"));
    QDate dia;
    if (data.typeId() == QMetaType::QDate)
        dia = data.toDate();
    else if (data.typeId() == QMetaType::QDateTime)
        dia = data.toDateTime().date();
    return dia.isValid() && dia.year() > 1900 ? QDateTime(dia, QTime()) : avui;
}

// The tile string of the program's own column.
QString IconesUsuari(const tM72DadesDeThread& parContext)
{
    return parContext.ValorUSU(DonaColumnaIconesUsuari(GLOB()->Programa())).toString();
}

bool FormulariPrincipalSenseMostrar()
{
    QObject* formulari = GLOB()->FormulariPrincipal();
    return formulari && !formulari->property("visible").toBool();
}

// What the log-in reads of a user before it changes anything, read while his password's hash
// runs (the check of a stored password waits for it): the row, the places of the windows not
// shown yet and, when no last company is to open, the stored default profile whose rights the
// closed company takes. Nothing of it is kept or applied unless the check and the lock succeed;
// a read that fails is done again in its place, where its error is raised as ever.
struct LecturesUsuari {
    std::optional<tM72FilaUSU> fila;
    std::optional<tM72DocumentsPosicio> posicions;
};

LecturesUsuari LlegeixAbansComprovacio(tM72DadesDeThread& parContext, const FilaClau& parFila,
                                       bool parObreUltimaEmpresa)
{
    LecturesUsuari lectures;
    // The first password is stored before the row is read.
    if (EsSenseClau(parFila.clau))
        return lectures;
    try {
        lectures.fila = parContext.LlegeixFilaUSU(parFila.codi);
        if (FormulariPrincipalSenseMostrar())
            lectures.posicions = LlegeixDocumentsPosicio(parFila.codi);
        if (parObreUltimaEmpresa && lectures.fila->Valor(QStringLiteral("U_U_EJERCICIO")).toInt() == 0)
            AnticipaConfiguracioAccessos(cPerfilPredeterminat);
    } catch (const DbEngineError&) {
        return {};
    }
    return lectures;
}

// A session of the user was open elsewhere when his row was read ahead: its closing
// stores his windows' places and working date and then frees his lock, so that what was read
// before his lock was taken here may be older than what it stored.
bool SessioObertaEnLlegir(const LecturesUsuari& parLectures)
{
    return parLectures.fila && !parLectures.fila->Valor(QStringLiteral("U_A_ACTIVO")).toString().trimmed().isEmpty();
}

bool OmpleFilaUSU(tM72DadesDeThread& parContext, const QString& parCodi, std::optional<tM72FilaUSU>& parLlegida)
{
    if (!parLlegida)
        return parContext.fOmpleValorsTaulaUSU(parCodi);
    parContext.PosaFilaUSU(std::move(*parLlegida));
    return true;
}

}  // namespace

QString DonaColumnaIconesUsuari(const QString& parPrograma)
{
    return parPrograma == QLatin1String("PLEXORA7") ? QStringLiteral("U_ICONOS_M") : QStringLiteral("U_ICONOS");
}

QString DonaIdLockUsuari(const QString& parCodi)
{
    QString id = QStringLiteral("USU=") + parCodi.trimmed();
    const tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    const qsizetype coixinet = context.IPServidor.indexOf(u'#');
    if (context.Engine == te_MySql && coixinet >= 0)
        id += context.IPServidor.left(coixinet + 1);
    return id;
}

int IdentificaUsuariAmbClau(const QString& parCodi, const QString& parClau, bool parObreUltimaEmpresa)
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    DbConnection& comu = context.ConnexioComu();
    if (!comu.Connected())
        return tidRefusat;
    const QString anterior = glob.LUsuari();
    // The profile read ahead serves this log-in only.
    struct OblidaPerfilAnticipat {
        ~OblidaPerfilAnticipat() { OblidaConfiguracioAnticipada(); }
    } oblida;

    const std::optional<FilaClau> fila = LlegeixClau(comu, parCodi);
    if (!fila)
        return tidRefusat;
    LecturesUsuari lectures = LlegeixAbansComprovacio(context, *fila, parObreUltimaEmpresa);
    bool rehash = false;
    if (!ClauAcceptada(comu, *fila, parClau, rehash))
        return tidRefusat;

    // The new lock is taken while the old one is still held: the old code is never free in
    // between for another station, and a refusal leaves the current user as he was.
    std::unique_ptr<tM72BDLock> nouLock;
    if (!EsCopiaDirecta()) {
        tM72BDLock* actual = glob.LockUsuariPerThreadPrincipal.get();
        const bool mateixLock = actual && actual->HiHaAlgunBloqueig() && !anterior.isEmpty()
                                && DonaIdLockUsuari(anterior) == DonaIdLockUsuari(fila->codi);
        if (!mateixLock) {
            nouLock = std::make_unique<tM72BDLock>();
            if (!nouLock->Get_Lock(DonaIdLockUsuari(fila->codi), tM72BD_ComuPrograma, QString(QChar(1))))
                return tidEnUs;
        }
    }
    // A lock taken only now: what was read ahead while a session of his was open is read again.
    if (nouLock && SessioObertaEnLlegir(lectures))
        lectures = {};
    if (!OmpleFilaUSU(context, fila->codi, lectures.fila) || !comu.Connected())
        return tidRefusat;
    if (nouLock)
        glob.LockUsuariPerThreadPrincipal = std::move(nouLock);
    else if (EsCopiaDirecta() && glob.LockUsuariPerThreadPrincipal)
        glob.LockUsuariPerThreadPrincipal->Release_Lock();
    if (rehash)
        GravaClauUsuari(comu, fila->codi, parClau);

    glob.PosaLUsuari(fila->codi);
    context.PosaEsSupervisorReal(EsValorS(context.ValorUSU(QStringLiteral("U_SUPER")).toString().trimmed()));
    glob.PosaNomUsuari(context.ValorUSU(QStringLiteral("U_NOMBRE")).toString().trimmed());
    glob.PosaDataUsuari(DataDeTreball(context));
    context.PosaDiscEmpresesFireBird(context.ValorUSU(QStringLiteral("U_DISCEMP")).toString());
    const int ultimExercici = context.ValorUSU(QStringLiteral("U_U_EJERCICIO")).toInt();
    const QString exercici = ultimExercici != 0 ? FormataExercici(QString::number(ultimExercici)) : QString();
    const QString empresa = FormataNumEmpresa(QString::number(context.ValorUSU(QStringLiteral("U_U_EMPRESA")).toInt()));

    if (FormulariPrincipalSenseMostrar()) {
        const tM72DocumentsPosicio posicions =
            lectures.posicions ? *std::move(lectures.posicions) : LlegeixDocumentsPosicio(fila->codi);
        RecuperaPosicioFinestraPrincipal(posicions.FinestraPrincipal);
        LlegeixPosicioAjuda(posicions.Ajuda);
    }
    CarregaIdioma(context.ValorUSU(QStringLiteral("U_IDIOMA")).toInt());
    if (glob.OnCarregaIconesiShortCuts)
        glob.OnCarregaIconesiShortCuts(IconesUsuari(context));
    if (parObreUltimaEmpresa)
        ObreUltimaEmpresa(exercici, empresa);
    LlegeixColorsUsuari();
    AplicaColorsFinestres();
    if (fila->codi != anterior) {
        glob.MarcaUsuariActiu(anterior, false);
        glob.MarcaUsuariActiu(fila->codi, true);
    }
    // For the next start-up's head start; a password replaced just now is kept at the next log-in.
    GuardaSalClauEstacio(fila->codi, fila->clau);
    // The workstation's point-of-sale devices as this user has them.
    ConfiguraDispositiusDespresIdentificacio(context, glob.Programa2(), fila->codi);
    return tidIdentificat;
}

void AnticipaIdentificacio(DbConnection& parComu, const QString& parCodi, const QString& parClau)
{
    if (!parComu.Connected() || parClau.isEmpty())
        return;
    try {
        if (const std::optional<FilaClau> fila = LlegeixClau(parComu, parCodi))
            AnticipaComprovacioClau(fila->clau, parClau);
    } catch (const DbEngineError&) {
    }
}

void AnticipaIdentificacioEstacio(const QString& parCodi, const QString& parClau)
{
    if (parClau.isEmpty())
        return;
    if (const QString sal = DonaSalClauEstacio(parCodi); !sal.isEmpty())
        AnticipaHashClau(sal, parClau);
}

bool EsSupervisorAmbClau(const QString& parCodi, const QString& parClau)
{
    DbConnection& comu = GLOB()->ThreadPrincipal->ConnexioComu();
    if (!comu.Connected())
        return false;
    const std::optional<FilaClau> fila = LlegeixClau(comu, parCodi);
    if (!fila || EsSenseClau(fila->clau)
        || ComprovaClauUsuari(fila->clau, parClau) == tM72ComprovacioClau::Refusada)
        return false;
    auto query = comu.Open(QStringLiteral("SELECT U_SUPER FROM USUARIOS WHERE U_CODIGO=:USU"),
                           DbParams({{QStringLiteral("USU"), fila->codi}}));
    return query->Next() && EsValorS(query->Value(0).toString().trimmed());
}

bool DemanaIdentificacio(const QString& parCodi, const QString& parClau, bool parForcaDialeg)
{
    tM72GLOB& glob = *GLOB();
    const QString codi = parCodi.trimmed();
    if (glob.Opcions.testFlag(ModeIntegratComptabilitat)) {
        if (!codi.isEmpty() && IdentificaUsuariAmbClau(codi, parClau, true) == tidIdentificat)
            return true;
        if (glob.OnMostraAvis)
            glob.OnMostraAvis(TextPrograma(6157).arg(codi), TextPrograma(6150));
        return false;
    }
    if (EsCopiaDirecta()) {
        if (!codi.isEmpty() && IdentificaUsuariAmbClau(codi, parClau, true) == tidIdentificat)
            return true;
        glob.CodiSortidaProces = 1;
        return false;
    }
    if (!parForcaDialeg) {
        if (!codi.isEmpty() && IdentificaUsuariAmbClau(codi, parClau, true) == tidIdentificat)
            return true;
        DbConnection& comu = glob.ThreadPrincipal->ConnexioComu();
        if (comu.Connected()) {
            auto query = comu.Open(QStringLiteral("SELECT COUNT(*) FROM USUARIOS"));
            const bool unSol = query->Next() && query->Value(0).toLongLong() == 1;
            query.reset();
            if (unSol) {
                auto fila = comu.Open(QStringLiteral("SELECT U_CODIGO, U_CLAVE FROM USUARIOS"));
                if (fila->Next()) {
                    const QString unic = fila->Value(0).toString().trimmed();
                    const QString guardada = fila->Value(1).toString();
                    fila.reset();
                    // An account without a password still has to choose one: it is asked
                    // inside the log-in, never skipped.
                    const bool potProvar = (EsSenseClau(guardada) && parClau.isEmpty())
                                           || ComprovaClauUsuari(guardada, parClau) != tM72ComprovacioClau::Refusada;
                    if (potProvar && IdentificaUsuariAmbClau(unic, parClau, true) == tidIdentificat)
                        return true;
                }
            }
        }
    }
    return glob.OnDialegIdentificacio && glob.OnDialegIdentificacio(codi.toUpper());
}

tM72IDUSF_B::tResposta tM72IDUSF_B::Accepta(const QString& parCodi, const QString& parClau)
{
    tM72GLOB& glob = *GLOB();
    glob.GravaDataUsuari();
    const int resultat = IdentificaUsuariAmbClau(parCodi, parClau, true);
    tResposta resposta;
    if (resultat == tidIdentificat)
        return resposta;
    resposta.Titol = TextPrograma(51).arg(glob.Programa());
    resposta.Missatge = resultat == tidEnUs ? TextPrograma(55).arg(parCodi.trimmed()) : TextPrograma(50);
    resposta.FocusACodi = parCodi.trimmed().isEmpty() || resultat == tidEnUs;
    ++NumVegadesPreguntat;
    resposta.Accio = NumVegadesPreguntat > 2 ? taTancaCancel : taPreguntaDeNou;
    return resposta;
}

bool TornaAIdentificarUsuari(const QString& parCodi)
{
    tM72GLOB& glob = *GLOB();
    QString clau;
    if (!glob.OnDemanaClauUsuari || !glob.OnDemanaClauUsuari(parCodi, clau))
        return false;
    return IdentificaUsuariAmbClau(parCodi, clau, true) == tidIdentificat;
}
