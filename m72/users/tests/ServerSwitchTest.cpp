#include "LoginFixture.h"

#include "M72.BD.Locks.h"
#include "ServerSwitch.h"
#include "UserLogin.h"

#include <QFile>

namespace {

// The main context on one database prefix of the private MariaDB server; the other server is
// a second prefix of the same server, where ANA has a password of her own.
class ServerSwitchDb : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
        PreparaSegonServidorMariaDb(altre, actual, nou);
    }

    void DemanaClaus(QStringList parClaus)
    {
        glob->OnDemanaClauUsuari = [this, parClaus](const QString& parCodi, QString& parClau) mutable {
            demanades << parCodi;
            if (parClaus.isEmpty())
                return false;
            parClau = parClaus.takeFirst();
            return true;
        };
    }

    static bool LockLliure(const QString& parId)
    {
        tM72BDLock prova;
        return prova.Get_Lock(parId, tM72BD_ComuPrograma, QString(QChar(1)));
    }

    MariaDbCaseDatabases altre;
    tM72ConfiguracioServidor actual;
    tM72ConfiguracioServidor nou;
    QStringList demanades;
};

TEST_P(ServerSwitchDb, SwitchAsksThePasswordAgainAndKeepsTheOldServerInTheFile)
{
    DemanaClaus({QStringLiteral("b")});
    const QString lockAnterior = DonaIdLockUsuari(QStringLiteral("ANA"));
    const tM72CanviServidor canvi = CanviaServidor(nou, DonaLlistaServidors({}));
    ASSERT_EQ(canvi.Resultat, tcsCanviat) << canvi.Missatge.toStdString();
    EXPECT_EQ(demanades, QStringList{QStringLiteral("ANA")});
    EXPECT_EQ(context->IPServidor, altre.ServerString());
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));
    EXPECT_TRUE(LockLliure(lockAnterior));
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));

    QList<tM72ConfiguracioServidor> altres;
    EXPECT_EQ(LlegeixConfiguracioServidor({}, &altres), nou);
    EXPECT_EQ(altres, QList<tM72ConfiguracioServidor>{actual});
    EXPECT_EQ(QFile::permissions(RutaConfiguracioServidor()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // The server in use, connected: nothing to do.
    EXPECT_EQ(CanviaServidor(nou, DonaLlistaServidors({})).Resultat, tcsSenseCanvi);
}

TEST_P(ServerSwitchDb, RefusedOrUnreachableServersChangeNothing)
{
    DemanaClaus({});
    tM72ConfiguracioServidor dolent = nou;
    dolent.Clau += QStringLiteral("x");
    tM72CanviServidor canvi = CanviaServidor(dolent, DonaLlistaServidors({}));
    EXPECT_EQ(canvi.Resultat, tcsClauRebutjada);
    EXPECT_TRUE(canvi.Missatge.contains(nou.Servidor)) << canvi.Missatge.toStdString();

    tM72ConfiguracioServidor inabastable = nou;
    inabastable.Servidor = altre.Prefix() + QStringLiteral("#127.0.0.1:1");
    canvi = CanviaServidor(inabastable, DonaLlistaServidors({}));
    EXPECT_EQ(canvi.Resultat, tcsInabastable);
    EXPECT_EQ(canvi.Missatge, QStringLiteral("No se puede acceder al servidor de datos %1.").arg(inabastable.Servidor));

    EXPECT_TRUE(demanades.isEmpty());
    EXPECT_EQ(context->IPServidor, mariadb->ServerString());
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
}

TEST_P(ServerSwitchDb, ARefusedLogInTakesThePreviousServerBack)
{
    DemanaClaus({QStringLiteral("a"), QStringLiteral("a")});
    const tM72CanviServidor canvi = CanviaServidor(nou, DonaLlistaServidors({}));
    EXPECT_EQ(canvi.Resultat, tcsRetornatAnterior);
    EXPECT_EQ(demanades.size(), 2);
    EXPECT_EQ(context->IPServidor, mariadb->ServerString());
    EXPECT_TRUE(context->ConnexioComu().Connected());
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
    EXPECT_EQ(LlegeixConfiguracioServidor({}), actual);

    DemanaClaus({});
    EXPECT_EQ(CanviaServidor(nou, DonaLlistaServidors({})).Resultat, tcsTancaPrograma);
}

TEST_P(ServerSwitchDb, AnInstallationCheckThatRefusesTheServerKeepsTheUserAndHisLock)
{
    DemanaClaus({});
    const tM72CanviServidor canvi = CanviaServidor(nou, DonaLlistaServidors({}), [](bool& parActualitzacio) {
        parActualitzacio = false;
        return false;
    });
    EXPECT_EQ(canvi.Resultat, tcsInstalacioRefusada);
    EXPECT_TRUE(canvi.Missatge.contains(mariadb->ServerField())) << canvi.Missatge.toStdString();
    EXPECT_EQ(context->IPServidor, mariadb->ServerString());
    EXPECT_TRUE(context->ConnexioComu().Connected());
    EXPECT_FALSE(LockLliure(DonaIdLockUsuari(QStringLiteral("ANA"))));
    EXPECT_TRUE(demanades.isEmpty());
}

// At start-up, when the server of the settings could not be reached, nobody is logged in yet.
TEST_P(ServerSwitchDb, BeforeTheLogInTheSwitchAsksNoPassword)
{
    DemanaClaus({});
    glob->LockUsuariPerThreadPrincipal->Release_Lock();
    glob->PosaLUsuari(QString());
    context->TancaBDComu();
    context->IPServidor = altre.Prefix() + QStringLiteral("#127.0.0.1:1\001\001");
    EXPECT_EQ(CanviaServidor(nou, DonaLlistaServidors({})).Resultat, tcsCanviat);
    EXPECT_TRUE(demanades.isEmpty());
    EXPECT_EQ(context->IPServidor, altre.ServerString());
    EXPECT_TRUE(context->ConnexioComu().Connected());
    EXPECT_EQ(LlegeixConfiguracioServidor({}), nou);
}

INSTANTIATE_TEST_SUITE_P(ServerSwitch, ServerSwitchDb, ::testing::Values(te_MySql), NomEngine);

}  // namespace
