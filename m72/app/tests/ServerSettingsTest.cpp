#include "../../database/tests/ContextFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "ServerSettings.h"
#include "Startup.h"

#include "TempInstallRoot.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray LlegeixBytes(const QString& parRuta)
{
    QFile fitxer(parRuta);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

void EscriuBytes(const QString& parRuta, const QByteArray& parBytes)
{
    QFile fitxer(parRuta);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parBytes);
}

std::string Text(const tM72ConfiguracioServidor& s)
{
    return (s.Servidor + u'|' + (s.Engine == te_MySql ? "mysql" : "firebird") + u'|' + s.Usuari + u'|' + s.Clau)
        .toStdString();
}

class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { glob = std::make_unique<tM72GLOB>(QStringList()); }
    void TearDown() override { glob.reset(); }

    TempInstallRoot root;
    std::unique_ptr<tM72GLOB> glob;
};

TEST_F(ServerSettingsTest, FileIsWrittenInItsExactLayoutReadableByItsOwnerOnly)
{
    EscriuConfiguracioServidor({QStringLiteral("srv1/3050"), te_FireBird, QStringLiteral("SYSDBA"), QStringLiteral("masterkey")},
                               {{QStringLiteral("db.local"), te_MySql, QStringLiteral("root"), QStringLiteral("Pw")},
                                {QStringLiteral("noauth"), te_FireBird, QString(), QString()},
                                {QStringLiteral("nomesusuari"), te_MySql, QStringLiteral("u"), QString()}});
    const QString ruta = root.file(QStringLiteral("SERVIDOR.INI"));
    EXPECT_EQ(RutaConfiguracioServidor(), ruta);
    EXPECT_EQ(LlegeixBytes(ruta).toStdString(),
              "[servidor]\r\nservidor=srv1/3050\r\nmotor=firebird\r\nusuario=SYSDBA\r\nclave=nzhgvipvb\r\n\r\n"
              "[servidor1]\r\nservidor=db.local\r\nmotor=mysql\r\nusuario=root\r\nclave=Kd\r\n\r\n"
              "[servidor2]\r\nservidor=noauth\r\nmotor=firebird\r\n\r\n"
              "[servidor3]\r\nservidor=nomesusuari\r\nmotor=mysql\r\nusuario=u\r\n\r\n");
    EXPECT_EQ(QFile::permissions(ruta), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser);

    QList<tM72ConfiguracioServidor> altres;
    const tM72ConfiguracioServidor servidor = LlegeixConfiguracioServidor({}, &altres);
    EXPECT_EQ(Text(servidor), "srv1/3050|firebird|SYSDBA|masterkey");
    ASSERT_EQ(altres.size(), 3);
    EXPECT_EQ(Text(altres.at(0)), "db.local|mysql|root|Pw");
    EXPECT_EQ(Text(altres.at(2)), "nomesusuari|mysql|u|");
}

TEST_F(ServerSettingsTest, FileReadingRules)
{
    const QString ruta = root.file(QStringLiteral("SERVIDOR.INI"));
    const struct {
        const char* nom;
        QByteArray fitxer;
        bool admetMySql;
        const char* servidor;
        QStringList altres;
    } casos[] = {
        {"no file", QByteArray(), true, "localhost|firebird||", {}},
        {"any case of motor, section and key", "[SERVIDOR]\r\nServidor=a\r\nMOTOR=MySQL\r\n", true, "a|mysql||", {}},
        {"MySQL not admitted", "[servidor]\r\nservidor=a\r\nmotor=mysql\r\n", false, "a|firebird||", {}},
        {"unknown engine means MySQL", "[servidor]\r\nservidor=a\r\nmotor=oracle\r\n", true, "a|mysql||", {}},
        {"missing section 2 hides 3",
         "[servidor]\r\nservidor=a\r\n[servidor1]\r\nservidor=b\r\n[servidor3]\r\nservidor=d\r\n", true, "a|firebird||",
         {QStringLiteral("b|firebird||")}},
        {"an empty server is skipped, the numbering goes on",
         "[servidor]\r\nservidor=a\r\n[servidor1]\r\nservidor=\r\n[servidor2]\r\nservidor=c\r\nmotor=mysql\r\n", true,
         "a|firebird||", {QStringLiteral("c|mysql||")}},
        {"Windows-1252 and its password form", "[servidor]\r\nservidor=a\r\nusuario=\xd1o\r\nclave=Zy\xe7\r\n", true,
         "a|firebird|\xc3\x91o|Ab\xc3\xa7", {}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[servidor]\nservidor=\xc3\xa1rbol\n", true, "\xc3\xa1rbol|firebird||", {}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.nom);
        QFile::remove(ruta);
        if (!cas.fitxer.isNull())
            EscriuBytes(ruta, cas.fitxer);
        glob->AdmetMySql = cas.admetMySql;
        QList<tM72ConfiguracioServidor> altres{{QStringLiteral("stale")}};
        EXPECT_EQ(Text(LlegeixConfiguracioServidor({}, &altres)), cas.servidor);
        QStringList textos;
        for (const tM72ConfiguracioServidor& altre : altres)
            textos << QString::fromStdString(Text(altre));
        EXPECT_EQ(textos, cas.altres);
    }
}

TEST_F(ServerSettingsTest, CommandLineSwitches)
{
    EscriuBytes(root.file(QStringLiteral("SERVIDOR.INI")),
                "[servidor]\r\nservidor=fitxer\r\nmotor=mysql\r\nusuario=u\r\nclave=k\r\n[servidor1]\r\nservidor=b\r\n");
    const struct {
        QStringList arguments;
        const char* servidor;
        bool altresLlegits;
    } casos[] = {
        {{QStringLiteral("ANA"), QStringLiteral("/SERVIDOR=host1")}, "host1|firebird||", false},
        {{QStringLiteral("/servidor:host2"), QStringLiteral("-shost3")}, "host2|firebird||", false},
        {{QStringLiteral("-shost3"), QStringLiteral("-uroot"), QStringLiteral("-pKd"), QStringLiteral("-emysql")},
         "host3|mysql|root|Pw", false},
        // Without "-s" the others mean nothing: the file holds.
        {{QStringLiteral("-uroot"), QStringLiteral("-pKd"), QStringLiteral("-emysql")}, "fitxer|mysql|u|p", true},
        // Switches are compared as written.
        {{QStringLiteral("-Shost3"), QStringLiteral("-eMySQL")}, "fitxer|mysql|u|p", true},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.arguments.join(u' ').toStdString());
        QList<tM72ConfiguracioServidor> altres{{QStringLiteral("stale")}};
        EXPECT_EQ(Text(LlegeixConfiguracioServidor(cas.arguments, &altres)), cas.servidor);
        EXPECT_EQ(altres.size(), 1);
        EXPECT_EQ(altres.first().Servidor, cas.altresLlegits ? QStringLiteral("b") : QStringLiteral("stale"));
    }
}

TEST_F(ServerSettingsTest, StartUpTakesTheServerAndThePivotOfTheProgram)
{
    glob->PosaPrograma2(QStringLiteral("PY"));
    glob->PosaPrograma2B(QStringLiteral("PY"));
    ASSERT_TRUE(InicialitzaServidorDades({QStringLiteral("-sh"), QStringLiteral("-uu"), QStringLiteral("-pKd"),
                                          QStringLiteral("-emysql")}));
    EXPECT_EQ(ConfiguracioPivotSegle(), 25);
    EXPECT_EQ(glob->ThreadPrincipal->IPServidor, QStringLiteral("h\001u\001Kd"));
    EXPECT_EQ(glob->ThreadPrincipal->Engine, te_MySql);
    EXPECT_EQ(glob->IdiomaLlistats[2]->Programa2B, QStringLiteral("PY"));

    glob->PosaPrograma2(QStringLiteral("TX"));
    ASSERT_TRUE(InicialitzaServidorDades({}));
    EXPECT_EQ(ConfiguracioPivotSegle(), 80);
    EXPECT_EQ(glob->ThreadPrincipal->IPServidor, QStringLiteral("localhost\001\001"));
    EXPECT_EQ(glob->ThreadPrincipal->Engine, te_FireBird);
}

TEST(StartUpArguments, UserPasswordAndModes)
{
    const struct {
        QStringList arguments;
        const char* modul;
        const char* comple;
        const char* esperat;  // user|password|exercise|backup
        tM72ModeInici mode;
    } casos[] = {
        {{QStringLiteral("ana"), QStringLiteral("/psw=Secret ")}, "TX", "", "ana|Secret||", tmiIdentificacio},
        {{QStringLiteral("/PsW:a b")}, "TX", "", "|a b||", tmiIdentificacio},
        {{QStringLiteral("PRIMER"), QStringLiteral("SEGON_MOLT_LLARG")}, "TX", "", "SEGON_MOLT|||", tmiIdentificacio},
        {{QStringLiteral("/CREAREJERCICIO: 2018:0001 resta")}, "TX", "", "||2018:0001|", tmiCreaExercici},
        {{QStringLiteral("/recuperarcopia:/copies/la meva copia.ZIP"), QStringLiteral("/CREAREJERCICIO:2018:1")}, "TX",
         "", "||2018:1|/copies/la meva copia.ZIP", tmiRecuperaCopia},
        // Only the tax program restores or creates at start.
        {{QStringLiteral("/RECUPERARCOPIA:c.zip")}, "KV", "", "|||c.zip", tmiIdentificacio},
        {{QStringLiteral("-sservidor"), QStringLiteral("/LEDGAB:1")}, "LG", "PY", "X|||", tmiIdentificacio},
    };
    for (const auto& cas : casos) {
        const tM72ArgumentsInici a = LlegeixArgumentsInici(cas.arguments, QString::fromLatin1(cas.modul),
                                                           QString::fromLatin1(cas.comple));
        EXPECT_EQ((a.Usuari + u'|' + a.Clau + u'|' + a.ExerciciACrear + u'|' + a.CopiaARecuperar).toStdString(),
                  cas.esperat)
            << cas.arguments.join(u' ').toStdString();
        EXPECT_EQ(DonaModeInici(a, QString::fromLatin1(cas.modul)), cas.mode) << cas.arguments.join(u' ').toStdString();
    }
}

// Testing a server: with the private MariaDB server's credentials, with a wrong password,
// and on a port where nothing listens.
class ProvaServidorTest : public MariaDbTest {};

TEST_F(ProvaServidorTest, ConnectedRefusedOrUnreachable)
{
    PosaProgramaProva();
    const std::optional<MariaDbServer> servidor = TestMariaDbServer();
    tM72ConfiguracioServidor bo{databases.ServerField(), te_MySql, servidor->user, servidor->password};
    EXPECT_EQ(ProvaServidor(bo), 1);
    tM72ConfiguracioServidor dolent = bo;
    dolent.Clau += QStringLiteral("x");
    EXPECT_EQ(ProvaServidor(dolent), 2);
    tM72ConfiguracioServidor inabastable{databases.Prefix() + QStringLiteral("#127.0.0.1:1"), te_MySql,
                                         servidor->user, servidor->password};
    EXPECT_EQ(ProvaServidor(inabastable), 0);
    tM72Idioma::PosaIdentitatPrograma(tM72IdentitatPrograma());
}

}  // namespace
