#include "LoginFixture.h"

#include "FirebirdIsql.h"
#include "M72.BD.Locks.h"
#include "M72.BD.TaulesComunes.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.FuncionsSistema.h"
#include "StationPasswordSalts.h"
#include "MariaDbClientProcess.h"
#include "UserLogin.h"
#include "UserPreferences.h"

#include <openssl/evp.h>

#include <QElapsedTimer>
#include <QSet>
#include <QtCore/qtestsupport_core.h>

namespace {

QString DanyaCaracter(QString parText, qsizetype parPosicio)
{
    parText[parPosicio] = parText.at(parPosicio) == u'A' ? u'B' : u'A';
    return parText;
}

const QString cSenseInfo(QChar(1));

// Whether a lock object of this process can take the id now (and gives it back at once).
bool LockLliure(const QString& parId)
{
    tM72BDLock prova;
    return prova.Get_Lock(parId, tM72BD_ComuPrograma, cSenseInfo);
}

TEST(PasswordHash, StoredFormsAndTheirChecks)
{
    PosaIteracionsHashClau(1000);
    const QString hash = DonaHashClauUsuari(QStringLiteral("Clau Secreta"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$pbkdf2-sha256$1000$"))) << hash.toStdString();
    EXPECT_LE(hash.size(), cLongitudClauUsuari);
    EXPECT_FALSE(hash.contains(QStringLiteral("Clau")));
    EXPECT_NE(hash, DonaHashClauUsuari(QStringLiteral("Clau Secreta"))) << "each hash has its own salt";
    EXPECT_TRUE(EsHashClauUsuari(hash));

    const struct {
        QString guardada;
        QString donada;
        tM72ComprovacioClau esperat;
    } casos[] = {
        {hash, QStringLiteral("Clau Secreta"), tM72ComprovacioClau::Correcta},
        {hash, QStringLiteral("clau secreta"), tM72ComprovacioClau::Refusada},
        {hash, QString(), tM72ComprovacioClau::Refusada},
        // The old reversible form: accepted, to be replaced.
        {DesxifraClau(QStringLiteral("Vella")), QStringLiteral("Vella"), tM72ComprovacioClau::CorrectaFormaAntiga},
        {DesxifraClau(QStringLiteral("Vella")), QStringLiteral("VELLA"), tM72ComprovacioClau::Refusada},
        // A hash damaged in one character no longer matches. Not the last one: its low bits are
        // padding, so changing it alone may decode to the same bytes.
        {DanyaCaracter(hash, hash.size() - 5), QStringLiteral("Clau Secreta"), tM72ComprovacioClau::Refusada},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(int(ComprovaClauUsuari(cas.guardada, cas.donada)), int(cas.esperat))
            << cas.guardada.toStdString() << " / " << cas.donada.toStdString();
    // A stored hash keeps its own iteration count.
    PosaIteracionsHashClau(2000);
    EXPECT_EQ(int(ComprovaClauUsuari(hash, QStringLiteral("Clau Secreta"))), int(tM72ComprovacioClau::Correcta));
}

// The stored form of a hash computed by OpenSSL's own PBKDF2, as another program writing the
// scheme would store it.
QString HashOpenSsl(const QByteArray& parClau, const QByteArray& parSal, int parIteracions)
{
    QByteArray hash(32, Qt::Uninitialized);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(parClau.constData(), int(parClau.size()),
                                reinterpret_cast<const unsigned char*>(parSal.constData()), int(parSal.size()),
                                parIteracions, EVP_sha256(), int(hash.size()), reinterpret_cast<unsigned char*>(hash.data())),
              1);
    const auto base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
    return QStringLiteral("$pbkdf2-sha256$%1$%2$%3")
        .arg(parIteracions)
        .arg(QString::fromLatin1(parSal.toBase64(base64)), QString::fromLatin1(hash.toBase64(base64)));
}

TEST(PasswordHash, IsTheStandardPbkdf2ForEveryKeyAndSaltLength)
{
    // Keys around the HMAC block (64 bytes: longer ones are hashed first), empty and non-ASCII
    // keys, salts shorter and longer than a block, one and several iterations.
    const struct {
        QString clau;
        QByteArray sal;
        int iteracions;
    } casos[] = {
        {QString(), QByteArray("salt"), 1},
        {QStringLiteral("passwd"), QByteArray("salt"), 1},
        {QStringLiteral("clave1"), QByteArray(16, '\x5a'), 2},
        {QStringLiteral("Contraseña ñ€"), QByteArray("x"), 3},
        {QString(63, u'a'), QByteArray(55, '\x01'), 7},
        {QString(64, u'b'), QByteArray(56, '\x02'), 1000},
        {QString(65, u'c'), QByteArray(64, '\x03'), 1000},
        {QString(200, u'd'), QByteArray(130, '\xff'), 4097},
    };
    for (const auto& cas : casos) {
        const QString guardada = HashOpenSsl(cas.clau.toUtf8(), cas.sal, cas.iteracions);
        EXPECT_EQ(int(ComprovaClauUsuari(guardada, cas.clau)), int(tM72ComprovacioClau::Correcta))
            << guardada.toStdString() << " / " << cas.clau.toStdString();
        EXPECT_EQ(int(ComprovaClauUsuari(guardada, cas.clau + u'x')), int(tM72ComprovacioClau::Refusada))
            << guardada.toStdString();
    }
    // A new hash is OpenSSL's PBKDF2 of its own salt at the set iterations.
    for (const int iteracions : {1, 2, 1000}) {
        PosaIteracionsHashClau(iteracions);
        const QString hash = DonaHashClauUsuari(QStringLiteral("Clau Secreta"));
        const QStringList parts = hash.split(u'$');
        ASSERT_EQ(parts.size(), 5) << hash.toStdString();
        const QByteArray sal = QByteArray::fromBase64(parts.at(3).toLatin1());
        EXPECT_EQ(hash, HashOpenSsl("Clau Secreta", sal, iteracions));
    }
}

TEST(PasswordHash, ACheckBegunAheadAnswersOnlyForItsOwnPair)
{
    PosaIteracionsHashClau(1000);
    const QString hashA = DonaHashClauUsuari(QStringLiteral("clave A"));
    const QString hashB = DonaHashClauUsuari(QStringLiteral("clave B"));
    const struct {
        QString anticipadaGuardada;
        QString anticipadaClau;
        QString guardada;
        QString clau;
        tM72ComprovacioClau esperat;
    } casos[] = {
        {hashA, QStringLiteral("clave A"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {hashA, QStringLiteral("clave B"), hashA, QStringLiteral("clave B"), tM72ComprovacioClau::Refusada},
        // Another password or another stored hash is checked on its own.
        {hashA, QStringLiteral("clave B"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {hashA, QStringLiteral("clave A"), hashB, QStringLiteral("clave A"), tM72ComprovacioClau::Refusada},
        {hashA, QStringLiteral("clave A"), hashB, QStringLiteral("clave B"), tM72ComprovacioClau::Correcta},
    };
    for (const auto& cas : casos) {
        AnticipaComprovacioClau(cas.anticipadaGuardada, cas.anticipadaClau);
        EXPECT_EQ(int(ComprovaClauUsuari(cas.guardada, cas.clau)), int(cas.esperat))
            << cas.anticipadaClau.toStdString() << " / " << cas.clau.toStdString();
        // Whether taken or not, the pair begun still gets its own answer.
        EXPECT_EQ(int(ComprovaClauUsuari(cas.anticipadaGuardada, cas.anticipadaClau)),
                  int(cas.anticipadaClau == QLatin1String("clave A") ? tM72ComprovacioClau::Correcta
                                                                     : tM72ComprovacioClau::Refusada));
        OblidaComprovacioAnticipada();
    }
    // The old form is never begun ahead, and is still accepted.
    AnticipaComprovacioClau(DesxifraClau(QStringLiteral("Vella")), QStringLiteral("Vella"));
    EXPECT_EQ(int(ComprovaClauUsuari(DesxifraClau(QStringLiteral("Vella")), QStringLiteral("Vella"))),
              int(tM72ComprovacioClau::CorrectaFormaAntiga));
    // A check begun and dropped leaves later checks alone.
    AnticipaComprovacioClau(hashA, QStringLiteral("clave B"));
    OblidaComprovacioAnticipada();
    EXPECT_EQ(int(ComprovaClauUsuari(hashA, QStringLiteral("clave A"))), int(tM72ComprovacioClau::Correcta));
}

// Begun from the salt alone, as the start-up begins it from the station's copy of the salt: the
// hash answers only a stored value of that very salt and iteration count, and only for its
// password; any other is computed on its own, and a salt that is not this scheme's begins nothing.
TEST(PasswordHash, AHashBegunFromTheSaltAnswersOnlyForItsSaltIterationsAndPassword)
{
    PosaIteracionsHashClau(1000);
    const QString hashA = DonaHashClauUsuari(QStringLiteral("clave A"));
    const QString altraSalA = DonaHashClauUsuari(QStringLiteral("clave A"));
    const QByteArray sal = QByteArray::fromBase64(hashA.split(u'$').at(3).toLatin1());
    const QString menysIteracions = HashOpenSsl("clave A", sal, 999);
    EXPECT_EQ(DonaSalClauUsuari(hashA), hashA.section(u'$', 0, 3));
    EXPECT_EQ(DonaSalClauUsuari(DesxifraClau(QStringLiteral("Vella"))), QString());
    EXPECT_EQ(DonaSalClauUsuari(QString()), QString());

    const struct {
        QString sal;
        QString anticipadaClau;
        QString guardada;
        QString clau;
        tM72ComprovacioClau esperat;
    } casos[] = {
        {DonaSalClauUsuari(hashA), QStringLiteral("clave A"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {DonaSalClauUsuari(hashA), QStringLiteral("clave B"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {DonaSalClauUsuari(hashA), QStringLiteral("clave A"), hashA, QStringLiteral("clave B"), tM72ComprovacioClau::Refusada},
        // The same password under another salt, or under the same salt with other iterations.
        {DonaSalClauUsuari(hashA), QStringLiteral("clave A"), altraSalA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {DonaSalClauUsuari(hashA), QStringLiteral("clave A"), menysIteracions, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        // Not a salt of this scheme: a whole stored hash, the old form, a damaged count.
        {hashA, QStringLiteral("clave A"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {DesxifraClau(QStringLiteral("clave A")), QStringLiteral("clave A"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
        {QStringLiteral("$pbkdf2-sha256$x$") + hashA.section(u'$', 3, 3), QStringLiteral("clave A"), hashA, QStringLiteral("clave A"), tM72ComprovacioClau::Correcta},
    };
    for (const auto& cas : casos) {
        AnticipaHashClau(cas.sal, cas.anticipadaClau);
        EXPECT_EQ(int(ComprovaClauUsuari(cas.guardada, cas.clau)), int(cas.esperat))
            << cas.sal.toStdString() << " / " << cas.anticipadaClau.toStdString() << " / " << cas.clau.toStdString();
        OblidaComprovacioAnticipada();
    }
}

// A hash begun for a salt that turns out stale is dropped when the stored one's begins: the log-in
// does not wait for the stale one to end. Ten million iterations take seconds; dropped, it stops
// within a few thousand.
TEST(PasswordHash, AStaleHashBegunAheadGivesWayAtOnce)
{
    PosaIteracionsHashClau(1000);
    const QString guardada = DonaHashClauUsuari(QStringLiteral("clave A"));
    const QString salVella = QStringLiteral("$pbkdf2-sha256$10000000$") + guardada.section(u'$', 3, 3);
    QElapsedTimer rellotge;
    rellotge.start();
    AnticipaHashClau(salVella, QStringLiteral("clave A"));
    AnticipaComprovacioClau(guardada, QStringLiteral("clave A"));
    EXPECT_EQ(int(ComprovaClauUsuari(guardada, QStringLiteral("clave A"))), int(tM72ComprovacioClau::Correcta));
    AnticipaHashClau(salVella, QStringLiteral("clave A"));
    OblidaComprovacioAnticipada();
    EXPECT_LT(rellotge.elapsed(), 500);
}

using LoginDb = LoginFixture;

TEST_P(LoginDb, AnswersByPasswordAndLoadsTheUsersContext)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("Secret1"), QStringLiteral("s"));
    PosaCamp("ANA", "U_CAM_FECHA", "N");
    PosaCamp("ANA", "U_U_FECHA", QDate(2019, 3, 15));
    PosaCamp("ANA", "U_DISCEMP", "D");

    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("secret1"), false), tidRefusat);
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Secret1 "), false), tidRefusat);
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("PEP"), QStringLiteral("Secret1"), false), tidRefusat);
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA_TOO_LONG"), QStringLiteral("Secret1"), false), tidRefusat);
    EXPECT_EQ(glob->LUsuari(), QString());
    EXPECT_FALSE(glob->LockUsuariPerThreadPrincipal->HiHaAlgunBloqueig());

    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral(" ANA "), QStringLiteral("Secret1"), false), tidIdentificat);
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));
    EXPECT_EQ(glob->NomUsuari(), QStringLiteral("Nom ANA"));
    EXPECT_TRUE(context->EsSupervisorReal());
    EXPECT_EQ(glob->DonaDataUsuari().date(), QDate(2019, 3, 15));
    EXPECT_EQ(context->DiscEmpresesFireBird(), QStringLiteral("D"));
    EXPECT_FALSE(Camp("ANA", "U_A_ACTIVO").toString().trimmed().isEmpty());
    EXPECT_TRUE(glob->LockUsuariPerThreadPrincipal->HiHaAlgunBloqueig());
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
    // No company stored: none is open.
    EXPECT_FALSE(glob->EmpresaOberta());
}

// The main window not shown yet; its first look at its visibility runs EnMirar, in the middle
// of a log-in.
class FormulariQueMira : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ Visible)

public:
    bool Visible() const
    {
        if (const std::function<void()> mira = std::exchange(EnMirar, nullptr))
            mira();
        return false;
    }
    mutable std::function<void()> EnMirar;
};

// A session of the user on another station closes while his password is checked here: the
// log-in takes the working date that closing stored, not the row it read before.
TEST_P(LoginDb, ASessionClosedElsewhereDuringTheCheckLeavesWhatItStored)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    PosaCamp("ANA", "U_CAM_FECHA", "N");
    PosaCamp("ANA", "U_U_FECHA", QDate(2018, 3, 1));
    PosaCamp("ANA", "U_A_ACTIVO", "ALTRA");
    auto altra = std::make_unique<tM72BDLock>();
    ASSERT_TRUE(altra->Get_Lock(DonaIdLockUsuari(QStringLiteral("ANA")), tM72BD_ComuPrograma, QString(QChar(1))));
    FormulariQueMira formulari;
    formulari.EnMirar = [&] {
        PosaCamp("ANA", "U_U_FECHA", QDate(2018, 6, 15));
        PosaCamp("ANA", "U_A_ACTIVO", QVariant());
        altra->Release_Lock();
    };
    glob->PosaFormulariPrincipal(&formulari);

    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    glob->PosaFormulariPrincipal(nullptr);
    EXPECT_FALSE(formulari.EnMirar) << "the other session closed during the log-in";
    EXPECT_EQ(glob->DonaDataUsuari().date(), QDate(2018, 6, 15));
}

TEST_P(LoginDb, ALogInBegunAheadAnswersAsTheLogInItself)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("Secret1"), QStringLiteral("s"));
    AfegeixUsuari(QStringLiteral("PEP"), QStringLiteral("Secret2"), QStringLiteral("n"));
    // Begun for one pair, the log-in of another pair or another user still answers for its own.
    AnticipaIdentificacio(context->ConnexioComu(), QStringLiteral("ANA"), QStringLiteral("secret1"));
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("secret1"), false), tidRefusat);
    AnticipaIdentificacio(context->ConnexioComu(), QStringLiteral("ANA"), QStringLiteral("Secret1"));
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("PEP"), QStringLiteral("Secret1"), false), tidRefusat);
    EXPECT_EQ(glob->LUsuari(), QString());
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Secret1"), false), tidIdentificat);
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));
    // Beginning one logs nobody in, and an unknown code begins nothing.
    AnticipaIdentificacio(context->ConnexioComu(), QStringLiteral("PEP"), QStringLiteral("Secret2"));
    AnticipaIdentificacio(context->ConnexioComu(), QStringLiteral("NADIE"), QStringLiteral("Secret2"));
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("PEP"), QStringLiteral("Secret2"), false), tidIdentificat);
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("PEP"));
    OblidaComprovacioAnticipada();
}

// A log-in keeps the salt of the password it let its user in with, for the next start-up on this
// station; a refused one keeps nothing, and a user's new password replaces his line.
TEST_P(LoginDb, ALogInKeepsTheSaltOfItsPasswordForTheStation)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("Secret1"));
    AfegeixUsuari(QStringLiteral("PEP"), QStringLiteral("Secret2"));
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("secret1"), false), tidRefusat);
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral("ANA")), QString());
    EXPECT_FALSE(QFile::exists(RutaSalsClausEstacio()));

    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Secret1"), false), tidIdentificat);
    const QString primera = Camp("ANA", "U_CLAVE").toString();
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral("ANA")), DonaSalClauUsuari(primera));
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("PEP"), QStringLiteral("Secret2"), false), tidIdentificat);
    GravaClauUsuari(context->ConnexioComu(), QStringLiteral("ANA"), QStringLiteral("Secret3"));
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Secret3"), false), tidIdentificat);
    const QString segona = Camp("ANA", "U_CLAVE").toString();
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral("ANA")), DonaSalClauUsuari(segona));
    EXPECT_NE(DonaSalClauUsuari(segona), DonaSalClauUsuari(primera));
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral("PEP")), DonaSalClauUsuari(Camp("PEP", "U_CLAVE").toString()));

    // One line a user, and no hash in them.
    QFile fitxer(RutaSalsClausEstacio());
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    EXPECT_EQ(bytes.count('\n'), 2) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains(segona.section(u'$', 4, 4).toLatin1())) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains(primera.section(u'$', 4, 4).toLatin1())) << bytes.toStdString();
}

// The program's own connections to the common database, as the server lists them, by their id.
QSet<qint64> ConnexionsBDComu(DbConnection& parComu, tM72Engine parEngine)
{
    auto query = parComu.Open(
        parEngine == te_MySql
            ? QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE()")
            : QStringLiteral("SELECT MON$ATTACHMENT_ID FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0"));
    QSet<qint64> ids;
    while (query->Next())
        ids.insert(query->Value(0).toLongLong());
    return ids;
}

// The connections opened since parAbans, once they are exactly parQuantes: a server takes a
// closed connection off its list a moment after the client has left (MariaDB under load), so
// the list is read again until it shows the state or the deadline passes.
QSet<qint64> EsperaConnexionsNoves(DbConnection& parComu, tM72Engine parEngine, const QSet<qint64>& parAbans,
                                   int parQuantes)
{
    QSet<qint64> noves;
    // The caller checks the connections found when the wait ends.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            noves = ConnexionsBDComu(parComu, parEngine) - parAbans;
            return noves.size() == parQuantes;
        },
        10000));
    return noves;
}

TEST_P(LoginDb, TheUserLocksConnectionOpenedAheadHoldsTheLockOrIsClosed)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("Secret1"));
    DbConnection& comu = context->ConnexioComu();
    const tM72Engine engine = GetParam();
    const QSet<qint64> abans = ConnexionsBDComu(comu, engine);
    ASSERT_FALSE(abans.isEmpty());

    // Taken by the log-in: the user's lock holds, on one connection more, until the user leaves.
    // The connection opened ahead is that one, or it is closed: never a second one left open.
    tM72BDLock::AnticipaConnexioBloqueigPrograma(comu.Params());
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Secret1"), false), tidIdentificat);
    EXPECT_TRUE(glob->LockUsuariPerThreadPrincipal->HiHaAlgunBloqueig());
    EXPECT_TRUE(glob->LockUsuariPerThreadPrincipal->ComprovaBloqueig());
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
    const QSet<qint64> delBloqueig = EsperaConnexionsNoves(comu, engine, abans, 1);
    EXPECT_EQ(delBloqueig.size(), 1);
    glob->LockUsuariPerThreadPrincipal->Release_Lock();
    EXPECT_TRUE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
    EXPECT_EQ(EsperaConnexionsNoves(comu, engine, abans, 0), QSet<qint64>());

    // Not taken: closed when forgotten.
    const QSet<qint64> abansOblit = ConnexionsBDComu(comu, engine);
    tM72BDLock::AnticipaConnexioBloqueigPrograma(comu.Params());
    tM72BDLock::OblidaConnexioBloqueigPrograma();
    EXPECT_EQ(EsperaConnexionsNoves(comu, engine, abansOblit, 0), QSet<qint64>());

    // Begun for another database: the lock opens its own connection, and holds.
    QStringList altres = comu.Params();
    for (QString& linia : altres)
        if (linia.startsWith(QLatin1String("Database="), Qt::CaseInsensitive))
            linia += QStringLiteral("_NO_EXISTE");
    const QSet<qint64> abansAltra = ConnexionsBDComu(comu, engine);
    tM72BDLock::AnticipaConnexioBloqueigPrograma(altres);
    tM72BDLock bloqueig;
    ASSERT_TRUE(bloqueig.Get_Lock(QStringLiteral("PROVA"), tM72BD_ComuPrograma, cSenseInfo));
    EXPECT_TRUE(bloqueig.ComprovaBloqueig());
    EXPECT_FALSE(LockLliure(QStringLiteral("PROVA")));
    EXPECT_EQ(EsperaConnexionsNoves(comu, engine, abansAltra, 1).size(), 1);
}

TEST_P(LoginDb, WorkingDateFollowsTheCalendarOrTheStoredDate)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    const QDate avui = QDate::currentDate();
    const struct {
        const char* automatic;
        QVariant data;
        QDate esperada;
    } casos[] = {
        {"S", QDate(2019, 3, 15), avui},
        {"s", QVariant(), avui},
        {"N", QDate(2019, 3, 15), QDate(2019, 3, 15)},
        {"N", QVariant(), avui},
    };
    for (const auto& cas : casos) {
        PosaCamp("ANA", "U_CAM_FECHA", cas.automatic);
        PosaCamp("ANA", "U_U_FECHA", cas.data);
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
        EXPECT_EQ(glob->DonaDataUsuari().date(), cas.esperada) << cas.automatic;
    }
}

TEST_P(LoginDb, TheLastCompanyOpensWhenAYearIsStored)
{
    AfegeixUsuari(QStringLiteral("SUP"), QStringLiteral("s"), QStringLiteral("S"));
    ASSERT_TRUE(context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                       tM72DriverElementDefs{te_edEstructura, te_edProcessos}));
    context->TancaBDEmpresa();
    const struct {
        int exercici;
        int empresa;
        bool oberta;
    } casos[] = {{2018, 1, true}, {0, 1, false}, {2018, 9, false}, {2018, 1, true}};
    for (const auto& cas : casos) {
        PosaCamp("SUP", "U_U_EJERCICIO", cas.exercici);
        PosaCamp("SUP", "U_U_EMPRESA", cas.empresa);
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("SUP"), QStringLiteral("s"), true), tidIdentificat);
        EXPECT_EQ(glob->EmpresaOberta(), cas.oberta) << cas.exercici << "/" << cas.empresa;
        if (cas.oberta) {
            EXPECT_EQ(context->Exercici() + u'/' + context->NumEmpresa(), QStringLiteral("2018/0001"));
        }
    }
}

// The default profile's stored rights, which a log-in without a last company loads, are read
// while the password is checked. A wrong password handed over at the start-up still brings the
// log-in dialog up over nothing of the user's (no rights loaded, no station mark, no lock) and
// leaves nothing behind for a later load of the profile to take; the right one applies what
// is stored.
TEST_P(LoginDb, TheDefaultProfileReadDuringTheCheckServesOnlyItsOwnLogIn)
{
    constexpr int cTag = 4242;
    glob->OnDefineixDretsAccesFramework = [](tM72DretsAcces& parDrets) {
        parDrets.DefineixAcces(cTag, {AcNingun, AcLectura, AcTotal}, AcTotal, {aoTancada});
    };
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("Secret1"));
    const auto nivell = [&] { return glob->DretsAcces->QuinAccesHiHa(cTag, false); };
    const tM72DretsAcces* dretsInicials = glob->DretsAcces.get();

    GravaConfiguracioAccessos(cPerfilPredeterminat, QStringLiteral("4242=L"));
    QStringList dialegs;
    glob->OnDialegIdentificacio = [&](const QString& parCodi) {
        dialegs << parCodi;
        EXPECT_EQ(glob->LUsuari(), QString());
        EXPECT_EQ(glob->DretsAcces.get(), dretsInicials) << "rights loaded for a refused log-in";
        EXPECT_TRUE(Camp("ANA", "U_A_ACTIVO").toString().trimmed().isEmpty());
        EXPECT_TRUE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
        return false;
    };
    EXPECT_FALSE(DemanaIdentificacio(QStringLiteral("ANA"), QStringLiteral("secret1"), false));
    EXPECT_EQ(dialegs, QStringList{QStringLiteral("ANA")});
    // Changed behind the program's back, as another station would: a store of the profile drops
    // a read-ahead of its own.
    const QString intern = DonaNomPerfilIntern(cPerfilPredeterminat);
    context->ConnexioComu().ExecSQL(QStringLiteral("UPDATE ACCESOS SET A_ACCESO=:A WHERE A_NOMBRE=:N"),
                                    DbParams({{"A", QStringLiteral("4242=N")}, {"N", intern}}));
    glob->RecarregaDretsAcces(cPerfilPredeterminat);
    EXPECT_EQ(nivell(), AcNingun) << "the refused log-in's read of the profile was taken";

    GravaConfiguracioAccessos(cPerfilPredeterminat, QStringLiteral("4242=L"));
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Secret1"), true), tidIdentificat);
    EXPECT_EQ(glob->DretsAcces->NomGrupAcces, cPerfilPredeterminat);
    EXPECT_EQ(nivell(), AcLectura);
}

TEST_P(LoginDb, OldStoredFormIsAcceptedOnceThenReplacedByAHash)
{
    AfegeixUsuari(QStringLiteral("ANA"), QString());
    PosaCamp("ANA", "U_CLAVE", DesxifraClau(QStringLiteral("Vella")));
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Vella"), false), tidIdentificat);
    const QString guardada = Camp("ANA", "U_CLAVE").toString();
    EXPECT_TRUE(EsHashClauUsuari(guardada)) << guardada.toStdString();
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Vella"), false), tidIdentificat);
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("vella"), false), tidRefusat);
}

// The supervisor of a new common database has no password: the single-user shortcut asks
// for one instead of letting him in.
TEST_P(LoginDb, AnAccountWithoutPasswordMustChooseOneFirst)
{
    QStringList demanats;
    EXPECT_FALSE(DemanaIdentificacio(QString(), QString(), false)) << "no dialogs: nobody logs in";
    EXPECT_EQ(glob->LUsuari(), QString());

    glob->OnDemanaPrimeraClau = [&](const QString& parCodi, QString& parClau) {
        demanats << parCodi;
        parClau = QString();
        return false;
    };
    EXPECT_FALSE(DemanaIdentificacio(QString(), QString(), false));
    EXPECT_EQ(demanats, QStringList{QStringLiteral("X")});

    glob->OnDemanaPrimeraClau = [&](const QString& parCodi, QString& parClau) {
        demanats << parCodi;
        parClau = QStringLiteral("Nova Clau");
        return true;
    };
    ASSERT_TRUE(DemanaIdentificacio(QString(), QString(), false));
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("X"));
    EXPECT_EQ(int(ComprovaClauUsuari(Camp("X", "U_CLAVE").toString(), QStringLiteral("Nova Clau"))),
              int(tM72ComprovacioClau::Correcta));
    // From now on the shortcut needs the password.
    EXPECT_FALSE(DemanaIdentificacio(QString(), QString(), false));
    EXPECT_TRUE(DemanaIdentificacio(QString(), QStringLiteral("Nova Clau"), false));
    EXPECT_EQ(demanats.size(), 2);
}

TEST_P(LoginDb, ModesOfTheLogInRequest)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    QStringList dialegs;
    glob->OnDialegIdentificacio = [&](const QString& parCodi) {
        dialegs << parCodi;
        return false;
    };
    QStringList avisos;
    glob->OnMostraAvis = [&](const QString& parText, const QString& parTitol) { avisos << parText << parTitol; };

    // Two users: the dialog, with the given code upper-cased.
    EXPECT_FALSE(DemanaIdentificacio(QStringLiteral(" ana "), QStringLiteral("mal"), false));
    EXPECT_TRUE(DemanaIdentificacio(QStringLiteral("ana"), QStringLiteral("a"), false));
    EXPECT_FALSE(DemanaIdentificacio(QStringLiteral("ana"), QStringLiteral("a"), true));
    EXPECT_EQ(dialegs, (QStringList{QStringLiteral("ANA"), QStringLiteral("ANA")}));

    glob->Opcions = ModeIntegratComptabilitat;
    EXPECT_FALSE(DemanaIdentificacio(QStringLiteral("ANA"), QStringLiteral("mal"), false));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("No se puede iniciar el programa con el usuario ANA."),
                                   QStringLiteral("Inicio integrado")}));

    glob->Opcions = ModeCopiaDirecta;
    EXPECT_FALSE(DemanaIdentificacio(QString(), QString(), false));
    EXPECT_EQ(glob->CodiSortidaProces, 1);
    EXPECT_EQ(dialegs.size(), 2);
    EXPECT_EQ(avisos.size(), 2);
}

TEST_P(LoginDb, DialogLogicShowsItsMessagesAndGivesUpAtTheThirdFailure)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    tM72IDUSF_B dialeg;
    tM72IDUSF_B::tResposta resposta = dialeg.Accepta(QStringLiteral("ANA"), QStringLiteral("b"));
    EXPECT_EQ(resposta.Accio, tM72IDUSF_B::taPreguntaDeNou);
    EXPECT_EQ(resposta.Missatge, QStringLiteral("El código de usuario o la contraseña no son correctos."));
    EXPECT_EQ(resposta.Titol, QStringLiteral("TAXORA7 - Identificación de usuario"));
    EXPECT_FALSE(resposta.FocusACodi);
    resposta = dialeg.Accepta(QString(), QStringLiteral("b"));
    EXPECT_EQ(resposta.Accio, tM72IDUSF_B::taPreguntaDeNou);
    EXPECT_TRUE(resposta.FocusACodi);
    resposta = dialeg.Accepta(QStringLiteral("ANA"), QStringLiteral("c"));
    EXPECT_EQ(resposta.Accio, tM72IDUSF_B::taTancaCancel);

    tM72IDUSF_B altre;
    EXPECT_EQ(altre.Accepta(QStringLiteral("ANA"), QStringLiteral("a")).Accio, tM72IDUSF_B::taTancaOK);
}

TEST_P(LoginDb, LockNamesOfBothEngines)
{
    const QString id = DonaIdLockUsuari(QStringLiteral(" ANA "));
    if (GetParam() == te_FireBird) {
        EXPECT_EQ(id, QStringLiteral("USU=ANA"));
    } else {
        EXPECT_EQ(id, QStringLiteral("USU=ANA") + mariadb->Prefix() + u'#');
        EXPECT_EQ(tM72BDLock::DonaIdLock(id, tM72BD_ComuPrograma), QStringLiteral("TX#USU=ANA") + mariadb->Prefix() + u'#');
    }
}

// The other station is the engine's own client in a second process holding ANA's lock.
TEST_P(LoginDb, CodeHeldByAnotherProcessGivesTwoUntilThatProcessDies)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    AfegeixUsuari(QStringLiteral("PEP"), QStringLiteral("p"));
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("PEP"), QStringLiteral("p"), false), tidIdentificat);

    IsqlProcess isql;
    MariaDbClientProcess client;
    std::function<bool()> mata;
    if (GetParam() == te_FireBird) {
        TAXORA_REQUIRE_ISQL(executable);
        ASSERT_TRUE(isql.Start(executable, EngineRoot()));
        isql.Run("CONNECT '" + context->ConnexioComu().Param("Database").toUtf8() + "' USER 'SYSDBA';");
        isql.Run("SET TRANSACTION NO WAIT READ COMMITTED;");
        const QByteArray resposta = isql.Run("UPDATE OR INSERT INTO BLQ (B_ID) VALUES ('USU=ANA');\n"
                                             "SELECT * FROM BLQ WHERE B_ID = 'USU=ANA' WITH LOCK;");
        ASSERT_FALSE(resposta.contains("Statement failed")) << resposta.toStdString();
        mata = [&] { return isql.Kill(); };
    } else {
        const QString executable = MariaDbClientProcess::Executable();
        if (executable.isEmpty())
            GTEST_SKIP() << "the MariaDB client is not installed";
        ASSERT_TRUE(client.Start(executable, *TestMariaDbServer()));
        const QString nom = tM72BDLock::DonaIdLock(DonaIdLockUsuari(QStringLiteral("ANA")), tM72BD_ComuPrograma);
        const QByteArray resposta = client.Run("SELECT GET_LOCK('" + nom.toUtf8() + "', 0);");
        ASSERT_TRUE(resposta.startsWith("1\n")) << resposta.toStdString();
        mata = [&] { return client.Kill(); };
    }

    // The row of a user who could not log in is not the kept one.
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidEnUs);
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("PEP"));
    EXPECT_EQ(context->ValorUSU(QStringLiteral("U_CODIGO")).toString().trimmed(), QStringLiteral("PEP"));
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("PEP")))) << "the current user keeps his lock";
    // A wrong password is refused before anything is tried.
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("x"), false), tidRefusat);
    EXPECT_EQ(context->ValorUSU(QStringLiteral("U_NOMBRE")).toString().trimmed(), QStringLiteral("Nom PEP"));

    ASSERT_TRUE(mata());
    if (GetParam() == te_MySql) {
        ASSERT_TRUE(EsperaLockMariaDbLliure(
            context->ConnexioComu(),
            tM72BDLock::DonaIdLock(DonaIdLockUsuari(QStringLiteral("ANA")), tM72BD_ComuPrograma)));
    }
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));
    EXPECT_TRUE(LockLliure(DonaIdLockUsuari(QStringLiteral("PEP")))) << "the previous user's lock is given up";
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
    EXPECT_TRUE(Camp("PEP", "U_A_ACTIVO").toString().trimmed().isEmpty());
    EXPECT_FALSE(Camp("ANA", "U_A_ACTIVO").toString().trimmed().isEmpty());
}

TEST_P(LoginDb, LoggingInAgainKeepsTheLockAndColoursTakeTheirDefaults)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    PosaCamp("ANA", "U_CACOL_FO", "  c0c0c0");
    PosaCamp("ANA", "U_CICOL_TX", "xyz");
    QStringList icones;
    glob->OnCarregaIconesiShortCuts = [&](const QString& parIcones) { icones << parIcones; };
    int colorsAplicats = 0;
    glob->OnAplicaColorsFinestres = [&] { ++colorsAplicats; };
    PosaCamp("ANA", "U_ICONOS", "0102030405");

    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    EXPECT_TRUE(glob->LockUsuariPerThreadPrincipal->HiHaAlgunBloqueig());
    EXPECT_EQ(glob->EdicioFonsColor, 0xFFC0C0C0u);
    EXPECT_EQ(glob->EdicioFontColor, cColorNegre);
    EXPECT_EQ(glob->InactiuFonsColor, cColorFonsInactiuDefecte);
    EXPECT_EQ(glob->InactiuFontColor, cColorNegre);
    EXPECT_EQ(colorsAplicats, 2);
    EXPECT_EQ(icones, (QStringList{QStringLiteral("0102030405"), QStringLiteral("0102030405")}));
}

// A common database made before passwords were hashed gets the wider column when opened.
TEST_P(LoginDb, OldCommonDatabaseGetsTheWiderPasswordColumn)
{
    DbConnection& comu = context->ConnexioComu();
    const QString drop = GetParam() == te_FireBird ? QStringLiteral("ALTER TABLE USUARIOS DROP U_CLAVE")
                                                   : QStringLiteral("ALTER TABLE USUARIOS DROP COLUMN U_CLAVE");
    comu.ExecuteScript(drop);
    comu.ExecuteScript(QStringLiteral("ALTER TABLE USUARIOS ADD U_CLAVE ")
                       + (GetParam() == te_FireBird ? QStringLiteral("CHAR(30)") : QStringLiteral("VARCHAR(30)")));
    ASSERT_EQ(DonaAmpladaColumnaConsulta(comu, QStringLiteral("SELECT U_CLAVE FROM USUARIOS WHERE 1=0")), 30);
    context->TancaBDComu();

    ASSERT_TRUE(context->ObraBDComu());
    EXPECT_EQ(DonaAmpladaColumnaConsulta(comu, QStringLiteral("SELECT U_CLAVE FROM USUARIOS WHERE 1=0")),
              cLongitudClauUsuari);
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
}

INSTANTIATE_TEST_SUITE_P(Login, LoginDb, TAXORA_ENGINES);

}  // namespace

#include "LoginTest.moc"
