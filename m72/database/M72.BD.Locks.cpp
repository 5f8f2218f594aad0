#include "M72.BD.Locks.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.Programa.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"

#include <future>
#include <mutex>
#include <optional>

namespace {

const QChar cSenseInfoBloqueig(1);

bool EsProgramaKV()
{
    return programa::Programa2() == QLatin1String("KV");
}

// The product whose program locks are not taken, and add-on modules running inside
// another program (the host holds the program lock).
bool BloqueigProgramaInnecessari()
{
    const tM72IdentitatPrograma& identitat = programa::Identitat();
    return identitat.Programa == QLatin1String("PLEXORA7") || !identitat.ProgramaComple.trimmed().isEmpty();
}

tM72DadesDeThread& ContextPrincipal()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw EM72BDLock(QStringLiteral("No hay contexto de base de datos principal para el bloqueo"));
    return *context;
}

DbConnection& ConnexioPrincipal(tM72TipusBaseDades parTipus)
{
    tM72DadesDeThread& context = ContextPrincipal();
    return parTipus == tM72BD_Empresa ? context.GetConnexioEmpresa() : context.ConnexioComu();
}

void ComprovaTipusBloqueig(tM72TipusBaseDades parTipus, bool parTambePrograma)
{
    if (parTipus == tM72BD_Empresa || (parTambePrograma && parTipus == tM72BD_ComuPrograma))
        return;
    throw EM72BDLock(QStringLiteral("Tipo BD no aceptado para bloqueo"));
}

// The table whose rows are the program locks on Firebird (a company's is prefixed by its program).
QString TaulaBloqueigsPrograma()
{
    return QStringLiteral("BLQ");
}

// A lock's own connection, attached with parParams; none when it does not attach.
std::unique_ptr<DbConnection> ConnectaBloqueig(const QStringList& parParams)
{
    auto connexio = std::make_unique<DbConnection>();
    connexio->Params() = parParams;
    try {
        connexio->Connect();
    } catch (const DbEngineError&) {
        return nullptr;
    }
    return connexio;
}

// A program lock's connection begun ahead on a worker thread, with the parameters it was begun with.
struct ConnexioAnticipada {
    QStringList params;
    std::future<std::unique_ptr<DbConnection>> connexio;
};

std::mutex gMutexAnticipada;
std::optional<ConnexioAnticipada> gConnexioAnticipada;

std::optional<ConnexioAnticipada> TreuConnexioAnticipada()
{
    std::optional<ConnexioAnticipada> anticipada;
    const std::lock_guard lock(gMutexAnticipada);
    anticipada.swap(gConnexioAnticipada);
    return anticipada;
}

// The connection begun for exactly these parameters, attached; none otherwise (one begun for
// others is closed here).
std::unique_ptr<DbConnection> PrenConnexioAnticipada(const QStringList& parParams)
{
    std::optional<ConnexioAnticipada> anticipada = TreuConnexioAnticipada();
    if (!anticipada)
        return nullptr;
    std::unique_ptr<DbConnection> connexio = anticipada->connexio.get();
    if (!connexio || anticipada->params != parParams || !connexio->Connected())
        return nullptr;
    return connexio;
}

tM72Opcions OpcionsId(const QString& parId)
{
    return DbParams({{QStringLiteral("id"), parId}});
}

// A server that dropped the lock's connection has released the lock: a silent reconnection
// would leave the holder believing it still held it.
QStringList ParamsSenseReconnexio(const QStringList& parParams)
{
    QStringList params;
    for (const QString& linia : parParams)
        if (!linia.trimmed().startsWith(QLatin1String("AutoReconnect="), Qt::CaseInsensitive))
            params.append(linia);
    return params;
}

// The longest idle time the server allows (a year): the lock's connection may stay idle
// as long as the program runs.
constexpr int cEsperaInactivaBloqueig = 31536000;

}  // namespace

tM72BDLock::tM72BDLock() = default;

tM72BDLock::~tM72BDLock()
{
    Release_Lock();
}

QString tM72BDLock::DonaIdLock(const QString& parId, tM72TipusBaseDades parTipusBaseDades)
{
    switch (parTipusBaseDades) {
    case tM72BD_Empresa: {
        tM72DadesDeThread& context = ContextPrincipal();
        return programa::Programa2() + u'_' + context.Exercici() + u'_' + context.NumEmpresa() + u'#' + parId;
    }
    case tM72BD_ComuPrograma:
        return programa::Identitat().Programa2B + u'#' + parId;
    case tM72BD_ComuM72:
        return QStringLiteral("M72#") + parId;
    case tM72BD_Correspondencia:
        return QStringLiteral("M72CORR#") + parId;
    case tM72BD_Temporal:
        break;
    }
    return QStringLiteral("TMP#") + parId;
}

bool tM72BDLock::Get_Lock(const QString& parId, tM72TipusBaseDades parTipusBaseDades,
                          const QString& parDadesInfoBloqueigKORVA7)
{
    if (parTipusBaseDades == tM72BD_ComuPrograma && BloqueigProgramaInnecessari())
        return true;
    ComprovaTipusBloqueig(parTipusBaseDades, true);
    if (!fLockedID.isEmpty())
        return false;

    fTipusBaseDades = parTipusBaseDades;
    fNomTaula =
        parTipusBaseDades == tM72BD_Empresa ? programa::Programa2() + TaulaBloqueigsPrograma() : TaulaBloqueigsPrograma();
    DbConnection& principal = ConnexioPrincipal(parTipusBaseDades);
    if (!principal.Connected())
        return false;

    // The lock's own connection: the lock lives exactly as long as it.
    const QStringList params = ParamsSenseReconnexio(principal.Params());
    std::unique_ptr<DbConnection> connexio =
        parTipusBaseDades == tM72BD_ComuPrograma ? PrenConnexioAnticipada(params) : nullptr;
    if (!connexio)
        connexio = ConnectaBloqueig(params);
    if (!connexio)
        return false;
    const tM72Engine engine = EngineDeConnexio(principal);
    const bool agafat = engine == te_FireBird ? AgafaFireBird(*connexio, parId) : AgafaMySQL(*connexio, parId);
    if (!agafat)
        return false;
    fConnexioBloqueig = std::move(connexio);
    fLockedID = parId;

    if (EsProgramaKV() && parTipusBaseDades == tM72BD_Empresa && parDadesInfoBloqueigKORVA7 != cSenseInfoBloqueig
        && !GravaInfoBloqueig(parId, parDadesInfoBloqueigKORVA7)) {
        // A lock whose holder could not be recorded is given back, not kept behind a "no".
        Release_Lock();
        return false;
    }
    return true;
}

bool tM72BDLock::AgafaFireBird(DbConnection& parConnexio, const QString& parId)
{
    // NO WAIT: a row locked by another workstation fails at once instead of blocking.
    try {
        parConnexio.StartTransaction(true);
    } catch (const DbEngineError&) {
        return false;
    }
    const bool agafat = ExecutaSQLAmbOpcionsTransaccio(
        true,
        {QStringLiteral("UPDATE OR INSERT INTO ") + fNomTaula + QStringLiteral(" (B_ID) VALUES (:id)"),
         QStringLiteral("SELECT * FROM ") + fNomTaula + QStringLiteral(" WHERE B_ID=:id WITH LOCK")},
        &parConnexio, OpcionsId(parId));
    if (!agafat && parConnexio.InTransaction()) {
        try {
            parConnexio.Rollback();
        } catch (const DbEngineError&) {
        }
    }
    return agafat;
}

bool tM72BDLock::AgafaMySQL(DbConnection& parConnexio, const QString& parId)
{
    fNomBloqueigServidor = DonaIdLock(parId, fTipusBaseDades);
    try {
        parConnexio.ExecSQL(QStringLiteral("SET SESSION wait_timeout=") + QString::number(cEsperaInactivaBloqueig));
        auto query = parConnexio.Open(QStringLiteral("SELECT GET_LOCK(:id,0)"), OpcionsId(fNomBloqueigServidor));
        return query->Next() && query->Value(0).toLongLong() == 1;
    } catch (const DbEngineError&) {
        return false;
    }
}

bool tM72BDLock::ComprovaBloqueig()
{
    if (fLockedID.isEmpty())
        return false;
    bool agafat = false;
    try {
        DbConnection& connexio = *fConnexioBloqueig;
        if (!connexio.Connected()) {
            agafat = false;
        } else if (EngineDeConnexio(connexio) == te_FireBird) {
            // The row stays locked while the lock's transaction does.
            agafat = connexio.InTransaction()
                     && connexio.Open(QStringLiteral("SELECT 1 FROM RDB$DATABASE"))->Next();
        } else {
            auto query = connexio.Open(QStringLiteral("SELECT IS_USED_LOCK(:id) = CONNECTION_ID()"),
                                       OpcionsId(fNomBloqueigServidor));
            agafat = query->Next() && query->Value(0).toLongLong() == 1;
        }
    } catch (const DbEngineError&) {
        agafat = false;
    }
    if (!agafat) {
        fConnexioBloqueig.reset();
        fLockedID.clear();
    }
    return agafat;
}

bool tM72BDLock::GravaInfoBloqueig(const QString& parId, const QString& parDades)
{
    DbConnection& empresa = ConnexioPrincipal(tM72BD_Empresa);
    tM72Opcions opcions = OpcionsId(u'*' + parId);
    opcions.fPosaValorOpcio(QStringLiteral("datos"), parDades);
    const QString taula = programa::Programa2() + TaulaBloqueigsPrograma();
    if (EngineDeConnexio(empresa) == te_FireBird)
        return ExecutaSQLAmbOpcions(
            {QStringLiteral("UPDATE OR INSERT INTO ") + taula + QStringLiteral(" (B_ID,B_DATOS) VALUES (:id,:datos)")},
            opcions, &empresa);
    // The insert fails harmlessly when the row is there already.
    ExecutaSQLAmbOpcions({QStringLiteral("INSERT INTO ") + taula + QStringLiteral(" (B_ID,B_DATOS) VALUES (:id,:datos)")},
                         opcions, &empresa);
    return ExecutaSQLAmbOpcions({QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET B_DATOS=:datos WHERE B_ID=:id")},
                                opcions, &empresa);
}

void tM72BDLock::Release_Lock()
{
    if (fLockedID.isEmpty())
        return;
    std::unique_ptr<DbConnection> connexio = std::move(fConnexioBloqueig);
    const QString id = fLockedID;
    fLockedID.clear();
    if (!connexio || !connexio->Connected())
        return;

    // The holder information of the KV program sits in the row "*" + id.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("id2"), EsProgramaKV() ? u'*' + id : id);
    const QString esborra = QStringLiteral("DELETE FROM ") + fNomTaula + QStringLiteral(" WHERE (B_ID=:id) OR (B_ID=:id2)");
    try {
        if (EngineDeConnexio(*connexio) == te_FireBird) {
            // Rolling back gives the row back; the delete must not wait for a workstation
            // that has just taken it.
            connexio->Rollback();
            opcions.fPosaValorOpcio(QStringLiteral("id"), id);
            DbTransactionScope transaccio(*connexio, DbTransactionScope::Mode::NoWait);
            connexio->ExecSQL(esborra, opcions);
            transaccio.Commit();
        } else {
            const QString nom = fNomBloqueigServidor;
            opcions.fPosaValorOpcio(QStringLiteral("id"), nom);
            if (!EsProgramaKV())
                opcions.fPosaValorOpcio(QStringLiteral("id2"), nom);
            connexio->Open(QStringLiteral("SELECT RELEASE_LOCK(:id)"), OpcionsId(nom))->Next();
            connexio->ExecSQL(esborra, opcions);
        }
    } catch (const DbEngineError&) {
        // Closing the connection below ends the lock all the same.
    }
}

QString tM72BDLock::Get_QuiBloqueja(const QString& parId, tM72TipusBaseDades parTipusBaseDades)
{
    ComprovaTipusBloqueig(parTipusBaseDades, false);
    if (!EsProgramaKV())
        return QString();
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT B_DATOS FROM ") + programa::Programa2() + TaulaBloqueigsPrograma()
                      + QStringLiteral(" WHERE B_ID=:id"),
                  OpcionsId(u'*' + parId), &ConnexioPrincipal(tM72BD_Empresa), valors);
    return valors.isEmpty() ? QString() : valors.first().toString().trimmed();
}

void tM72BDLock::AnticipaConnexioBloqueigPrograma(const QStringList& parParamsComu)
{
    if (BloqueigProgramaInnecessari())
        return;
    const QStringList params = ParamsSenseReconnexio(parParamsComu);
    auto connexio = std::async(std::launch::async, [params] {
        // One that does not attach leaves Get_Lock to open its own.
        std::unique_ptr<DbConnection> nova = ConnectaBloqueig(params);
        // On Firebird the lock is a row of the lock table: its description, read here once,
        // is then loaded when the lock is taken. Reading it takes nothing.
        if (nova && EngineDeConnexio(*nova) == te_FireBird) {
            try {
                nova->Open(QStringLiteral("SELECT * FROM ") + TaulaBloqueigsPrograma() + QStringLiteral(" WHERE 1=0"));
            } catch (const DbEngineError&) {
            }
        }
        return nova;
    });
    OblidaConnexioBloqueigPrograma();
    const std::lock_guard lock(gMutexAnticipada);
    gConnexioAnticipada = ConnexioAnticipada{params, std::move(connexio)};
}

void tM72BDLock::OblidaConnexioBloqueigPrograma()
{
    // Its thread is waited for, and the connection closed, outside the lock.
    TreuConnexioAnticipada();
}
