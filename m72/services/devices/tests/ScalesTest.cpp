#include "DeviceFixture.h"
#include "M72.Defs.Funcions.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A scale on TCP/IP standing in on 127.0.0.1, in a thread of its own (the program waits on its
// socket without running the event loop): every line it gets is kept, and answered as the
// reply function says (nothing for an empty reply).
class BasculaTcpProva : public QThread {
public:
    // Blocks until run() is listening and has stored the port, so Port() needs no lock: fPort is
    // written before the semaphore is released and not changed afterwards.
    explicit BasculaTcpProva(std::function<QByteArray(const QByteArray&)> parResposta)
        : fResposta(std::move(parResposta))
    {
        start();
        fPreparat.acquire();
    }
    // The thread must have ended before the members go, because its handlers use the list, the
    // mutex and the reply function.
    ~BasculaTcpProva() override
    {
        quit();
        wait();
    }
    quint16 Port() const { return fPort; }
    // Returns a copy made under the lock, since the server thread may be appending at that moment.
    QList<QByteArray> Rebudes() const
    {
        QMutexLocker lock(&fMutex);
        return fRebudes;
    }

protected:
    void run() override
    {
        QTcpServer servidor;
        // Port 0 lets the system pick a free one, so a test cannot collide with a port already in
        // use.
        servidor.listen(QHostAddress::LocalHost, 0);
        fPort = servidor.serverPort();
        // The server and its sockets are created inside run(), so they belong to this thread and
        // their signals are served by exec() below.
        QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = servidor.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                // One signal may bring several lines or only part of one; an unfinished line stays
                // in the socket until its end arrives.
                while (socket->canReadLine()) {
                    const QByteArray linia = socket->readLine().trimmed();
                    {
                        // The line is recorded before it is answered, so a test that has seen the
                        // reply also finds the line in the list. The lock ends with this block and
                        // is not held while the reply function runs.
                        QMutexLocker lock(&fMutex);
                        fRebudes << linia;
                    }
                    const QByteArray resposta = fResposta(linia);
                    if (!resposta.isEmpty())
                        socket->write(resposta);
                }
            });
        });
        fPreparat.release();
        exec();
    }

private:
    std::function<QByteArray(const QByteArray&)> fResposta;
    QSemaphore fPreparat;
    quint16 fPort = 0;
    mutable QMutex fMutex;
    QList<QByteArray> fRebudes;
};

// The weight request gets 1250 and "#C#" gets no reply; any other command is acknowledged.
QByteArray RespostaDibal(const QByteArray& parOrdre)
{
    if (parOrdre == "#WL#")
        return "#WL#1250#\r\n";
    if (parOrdre == "#C#")
        return QByteArray();
    return "#OK#\r\n";
}

class Scales : public DeviceFixture {
protected:
    void BasculaTcp(const QString& parModel, const QString& parPeticio, quint16 parPort, int parEsperaMs = 1000)
    {
        EscriuFullaModels({{QStringLiteral("B"), parModel, QString(), parPeticio}});
        Assigna(QStringLiteral("U_BAS"), parModel, QString(), QStringLiteral("127.0.0.1:%1:%2").arg(parPort).arg(parEsperaMs));
        CapturaTeclejat();
        ConfiguraDispositiusDespresIdentificacio(*context, QStringLiteral("TX"), QStringLiteral("ANA"));
    }

    // Ctrl+1's request, and the two steps of the reading it posts.
    void DemanaPes(const QString& parDescripcio = QString(), const Money& parPreu = Money())
    {
        tM72Bascula::LecturaPesABascula(parDescripcio, parPreu);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // A request that gets no weight: the reading is waited for in all its steps (a hundred and
    // one of 10 ms, then 20), counted instead of slept.
    void DemanaPesSensePes()
    {
        QList<int> passos;
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        tM72Bascula* bascula = tM72Bascula::BasculaActual();
        ASSERT_NE(bascula, nullptr);
        // The replacement refers to the local list, so the former function has to be put back
        // before this method returns.
        const auto dorm = std::exchange(bascula->Dorm, [&passos](int parMs) { passos << parMs; });
        DemanaPes();
        bascula->Dorm = dorm;
        // 101 steps of 10 ms and one of 20 come to 1030 ms that the test does not spend.
        QList<int> esperat(101, 10);
        esperat << 20;
        EXPECT_EQ(passos, esperat);
    }
};

TEST_P(Scales, DibalIsAskedForTheWeightAndGivenTheArticle)
{
    BasculaTcpProva dibal(&RespostaDibal);
    BasculaTcp(QStringLiteral("MDIBAL CMD"), QStringLiteral("#DIBALCMD#"), dibal.Port());
    ASSERT_NE(dynamic_cast<tM72BasculaDibalCmd*>(tM72Bascula::BasculaActual()), nullptr);
    EXPECT_TRUE(tM72Bascula::EsBasculaAmbInstruccionsPerTara());

    // The name is sent without its outer blanks and the price in thousandths, 1.25 as 1250. The
    // weight 1250 is typed as 1, without decimals.
    DemanaPes(QStringLiteral(" Manzanas "), Money::fromString(u"1.25"));
    EXPECT_EQ(teclejat, QStringList({QStringLiteral("1\r\n")}));
    tM72Bascula::TararBascula();
    tM72Bascula::DestararBascula();
    tM72Bascula::Finalitza();
    // "#C#" has no reply to wait for, so the server thread may record it after Finalitza has
    // returned. The seven lines are the greeting, the weight, the name, the price, the two tare
    // commands and the closing.
    ASSERT_TRUE(EsperaFins([&] { return dibal.Rebudes().size() == 7; }));
    EXPECT_EQ(dibal.Rebudes(), QList<QByteArray>({"#I#", "#WL#", "#IN#Manzanas#", "#IP#1250#", "#TF#", "#TR#", "#C#"}));
}

TEST_P(Scales, DibalWithoutItsMarkerAsksNothing)
{
    BasculaTcpProva dibal(&RespostaDibal);
    BasculaTcp(QStringLiteral("MDIBAL CMD"), QStringLiteral("#EPLCMD#"), dibal.Port());
    // Without the marker, neither the reading nor the tare sends anything; only the greeting and
    // the closing go out.
    DemanaPesSensePes();
    tM72Bascula::TararBascula();
    tM72Bascula::Finalitza();
    ASSERT_TRUE(EsperaFins([&] { return dibal.Rebudes().size() == 2; }));
    EXPECT_EQ(dibal.Rebudes(), QList<QByteArray>({"#I#", "#C#"}));
    EXPECT_TRUE(teclejat.isEmpty());
}

TEST_P(Scales, EpelsaReadsTheWeightUpToItsFirstBlank)
{
    // The reply function holds this variable by reference and reads it in the server thread
    // without a lock, so it is changed only between two requests.
    QByteArray resposta = "EPLCMD 2" + SeparadorDecimal().toLatin1() + "6 KG\r\n";
    BasculaTcpProva epelsa([&](const QByteArray&) { return resposta; });
    BasculaTcp(QStringLiteral("MEPELSA NIXIE"), QStringLiteral("#EPLCMD#"), epelsa.Port());
    ASSERT_NE(dynamic_cast<tM72BasculaEpelsaNixie*>(tM72Bascula::BasculaActual()), nullptr);
    DemanaPes();
    // The weight lies between the blank after "EPLCMD" and the next one: 2.6, typed as 3 without
    // decimals.
    EXPECT_EQ(teclejat, QStringList({QStringLiteral("3\r\n")}));
    EXPECT_EQ(epelsa.Rebudes(), QList<QByteArray>({"EPLCMD02101000001"}));
    // No blank after the weight: no weight.
    resposta = "EPLCMD 2" + SeparadorDecimal().toLatin1() + "6\r\n";
    DemanaPesSensePes();
    EXPECT_EQ(teclejat.size(), 1);
}

TEST_P(Scales, ASilentScaleIsWaitedForOnlyItsTimeOut)
{
    BasculaTcpProva muda([](const QByteArray&) { return QByteArray(); });
    // Started before the configuration, because that is where the greeting waits out its 300 ms.
    QElapsedTimer rellotge;
    rellotge.start();
    BasculaTcp(QStringLiteral("MDIBAL CMD"), QStringLiteral("#DIBALCMD#"), muda.Port(), 300);
    // "#I#" got no answer within 300 ms: the scale is disconnected and asks nothing more.
    DemanaPesSensePes();
    EXPECT_LT(rellotge.elapsed(), 2500);
    EXPECT_TRUE(teclejat.isEmpty());
    EXPECT_EQ(muda.Rebudes(), QList<QByteArray>({"#I#"}));
}

TEST_P(Scales, NothingDuringAKeyboardMacroAndOneScaleOnly)
{
    BasculaTcpProva dibal(&RespostaDibal);
    BasculaTcp(QStringLiteral("MDIBAL CMD"), QStringLiteral("#DIBALCMD#"), dibal.Port());
    // While a macro is being recorded, neither the reading nor the tare reaches the scale, so the
    // greeting stays the only line received.
    glob->MacrosEstat = tme_Gravant;
    DemanaPes();
    tM72Bascula::TararBascula();
    glob->MacrosEstat = tme_Inactiu;
    EXPECT_TRUE(teclejat.isEmpty());
    EXPECT_EQ(dibal.Rebudes(), QList<QByteArray>({"#I#"}));
    // The constructor itself refuses a second scale by throwing, and the first one must still be
    // the current one afterwards.
    try {
        tM72BasculaEpelsaNixie segona;
        FAIL() << "a second scale was made";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Mas de un componente tM72Bascula"));
    }
    EXPECT_NE(tM72Bascula::BasculaActual(), nullptr);
}

// A serial scale answers through its reader; a slow one is waited for in longer steps.
TEST_P(Scales, ASerialScaleIsWaitedForInItsSteps)
{
    // Made without a reading, the pair starts no answering thread, so the test itself can read the
    // request from the master.
    ParellPty port;
    MapejaCom({&port});
    Defineix(QStringLiteral("B"), QStringLiteral("DBASCULA"), {{D_EXPA_ON, QStringLiteral("5")}, {D_ADIC_1, QStringLiteral("@")}, {D_ADIC_2, QStringLiteral("13")}});
    Assigna(QStringLiteral("U_BAS"), QStringLiteral("DBASCULA"), QStringLiteral("COM1"), QStringLiteral("9600,N,8,1,L"));
    CapturaTeclejat();
    ConfiguraDispositiusDespresIdentificacio(*context, QStringLiteral("TX"), QStringLiteral("ANA"));
    ASSERT_NE(tM72Bascula::BasculaActual(), nullptr);
    EXPECT_TRUE(BasculaLenta());
    QList<int> passos;
    tM72Bascula::BasculaActual()->Dorm = [&](int parMs) { passos << parMs; };
    DemanaPes();
    EXPECT_EQ(port.Llegeix(), Bytes({5}));
    // Eleven steps of 150 ms and one of 300 make 1950 ms for a slow scale.
    QList<int> esperat(11, 150);
    esperat << 300;
    EXPECT_EQ(passos, esperat);
    EXPECT_TRUE(teclejat.isEmpty());

    // The reading arrives during the wait: it ends there, and a quote in it stays a character.
    passos.clear();
    // The reply is written in the first step only, while the list is still empty. The real 20 ms
    // sleep gives the bytes time to arrive; with steps that took no time, the wait could run out
    // first.
    tM72Bascula::BasculaActual()->Dorm = [&](int parMs) {
        if (passos.isEmpty())
            port.Escriu("1'250\r");
        passos << parMs;
        QThread::msleep(20);
    };
    DemanaPes();
    EXPECT_EQ(teclejat, QStringList({QStringLiteral("1'250")}));
    EXPECT_LT(passos.size(), 11);
}

// Money units are ten-thousandths: 12500 is 1.25. Rounding goes to the nearest, so 1.5 becomes 2,
// and -1.2345 becomes -1.23 where rounding down would give -1.24.
TEST(FormatPes, AtTheProgramsDecimalsWithTheLocalSeparator)
{
    const Money pes = Money::fromUnits(12500);
    EXPECT_EQ(FormataPes(pes, 0), QStringLiteral("1"));
    EXPECT_EQ(FormataPes(pes, 3), QStringLiteral("1") + SeparadorDecimal() + QStringLiteral("250"));
    EXPECT_EQ(FormataPes(Money::fromUnits(15000), 0), QStringLiteral("2"));
    EXPECT_EQ(FormataPes(Money::fromUnits(-12345), 2), QStringLiteral("-1") + SeparadorDecimal() + QStringLiteral("23"));
}

// Repeats the Scales tests for the values in TAXORA_ENGINES; FormatPes is a plain test and runs
// once.
INSTANTIATE_TEST_SUITE_P(Devices, Scales, TAXORA_ENGINES);

}  // namespace
