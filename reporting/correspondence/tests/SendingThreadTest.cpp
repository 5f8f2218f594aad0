// The sending thread on an embedded Firebird correspondence database: rows taken in order and
// written back, a row not pending left alone, a thread that an error ends handing the
// identifiers still queued to a new one, and the rows of a batch written together, given back
// when the program closes, left alone when cancelled.

#include "FirebirdFixture.h"
#include "MessagePackage.h"
#include "SendingThread.h"
#include "SenseDataNiSeparadors.h"
#include "ServidorCorreuProva.h"
#include "Spooler.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Tipus.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FilSpooler : public FirebirdTest {
protected:
    void SetUp() override
    {
        context.Engine = te_FireBird;
        context.ObraBDCorrespondencia();
        ASSERT_TRUE(context.ConnexioCorrespondencia().Connected());
    }
    void Fila(qint64 parID, const char* parEstat, const QByteArray& parPaquet = EscriuPaquetMissatge("{\\rtf1 Hola}", {}),
              const QString& parAssumpte = QStringLiteral("Asunto"), const QString& parPer = QStringLiteral("cliente@acme.es"))
    {
        tM72Opcions p;
        p.fPosaValorOpcio(QStringLiteral("I"), parID);
        p.fPosaValorOpcio(QStringLiteral("E"), QString::fromLatin1(parEstat));
        p.fPosaValorOpcio(QStringLiteral("S"), servidor.Servidor());
        p.fPosaValorOpcio(QStringLiteral("M"), parPaquet);
        p.fPosaValorOpcio(QStringLiteral("A"), parAssumpte);
        p.fPosaValorOpcio(QStringLiteral("D"), parPer);
        context.ConnexioCorrespondencia().ExecSQL(
            QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_SERIE, S_REINT, S_CODUSU, S_E_MAIL, "
                           "S_SMTP_S, S_SMTP_U, S_SMTP_C, S_DTIPO, S_DADDR, S_ASUNTO, S_MENSAJE) VALUES (:I, :E, '', '', 'N', 1, "
                           "'ANA', 'ana@despacho.es', :S, 'ana', '', 'E', :D, :A, :M)"),
            p);
    }
    void PosaCompte(tM72CorrespondenciaProcessadorSpooler& parSpooler)
    {
        parSpooler.OnCopiaContext = [](tM72DadesDeThread& parContext) { parContext.Engine = te_FireBird; };
        parSpooler.OnCompteUsuari = [this] {
            return tM72CorrespondenciaProcessadorSpooler::tCompteUsuari{servidor.Servidor(), QStringLiteral("ana"),
                                                                      DesxifraClau(QStringLiteral("secreta"))};
        };
    }
    QString Estat(qint64 parID) { return LlegeixFilaSpooler(context.ConnexioCorrespondencia(), parID)->S_ESTADO; }
    bool EsperaFi(tM72CorrespondenciaProcessadorSpooler& parSpooler)
    {
        return QTest::qWaitFor([&] { return !parSpooler.Thread && parSpooler.LlistaIDPendents.isEmpty(); }, 20000);
    }

    ServidorCorreuProva servidor{ServidorCorreuProva::Smtp, {}};
    tM72DadesDeThread context;
};

}  // namespace

TEST_F(FilSpooler, EnviaLesPendentsAmbLaClauDeLUsuariIDeixaLesAltres)
{
    Fila(1, "A");
    Fila(2, "Z");
    Fila(3, "A");
    tM72CorrespondenciaProcessadorSpooler spooler;
    spooler.OnCopiaContext = [](tM72DadesDeThread& parContext) { parContext.Engine = te_FireBird; };
    // The row keeps no password: the user's own, for his server and account.
    spooler.OnCompteUsuari = [this] {
        return tM72CorrespondenciaProcessadorSpooler::tCompteUsuari{servidor.Servidor(), QStringLiteral("ana"),
                                                                  DesxifraClau(QStringLiteral("secreta"))};
    };
    int refrescos = 0;
    QObject::connect(&spooler, &tM72CorrespondenciaProcessadorSpooler::EstatCanviat, [&] { ++refrescos; });
    for (qint64 id : {1, 2, 3, 1})
        spooler.Encua(id, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Estat(3) == QLatin1String("S"); }, 20000));
    EXPECT_EQ(Estat(1), QStringLiteral("S"));
    EXPECT_EQ(Estat(2), QStringLiteral("Z"));
    EXPECT_EQ(servidor.Missatges().size(), 2);
    EXPECT_EQ(servidor.Sessions(), 1);
    EXPECT_EQ(servidor.Credencials, QByteArray("\0ana\0secreta", 12));
    const tM72FilaSpooler fila = *LlegeixFilaSpooler(context.ConnexioCorrespondencia(), 1);
    EXPECT_EQ(fila.S_DIAHORAO, tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(fila.S_DIAHORA, QStringLiteral("S")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return refrescos >= 3; }, 5000));
}

TEST_F(FilSpooler, UnErrorQueAcabaElFilDeixaLaCuaAUnFilNou)
{
    for (qint64 id : {1, 2, 3})
        Fila(id, "A");
    tM72CorrespondenciaProcessadorSpooler spooler;
    // The first thread's database cannot be reached: it ends with the row it took.
    int fils = 0;
    spooler.OnCopiaContext = [&fils](tM72DadesDeThread& parContext) {
        parContext.Engine = ++fils == 1 ? te_MySql : te_FireBird;
        if (fils == 1)
            parContext.IPServidor = QStringLiteral("x#127.0.0.1:1") + QChar(1) + QStringLiteral("u") + QChar(1);
    };
    spooler.OnCompteUsuari = [this] {
        return tM72CorrespondenciaProcessadorSpooler::tCompteUsuari{servidor.Servidor(), QStringLiteral("ana"),
                                                                  DesxifraClau(QStringLiteral("secreta"))};
    };
    for (qint64 id : {1, 2, 3})
        spooler.Encua(id, false);
    ASSERT_TRUE(EsperaFi(spooler));
    EXPECT_GE(fils, 2);
    EXPECT_EQ(Estat(1), QStringLiteral("A"));  // its thread never reached the database
    EXPECT_EQ(Estat(2), QStringLiteral("S"));
    EXPECT_EQ(Estat(3), QStringLiteral("S"));
}

TEST_F(FilSpooler, UnaFilaAmbSaltsDeLiniaNoAfegeixCapcaleresIUnPaquetQueDeclaraMesDelQueTeEsRebutja)
{
    QTemporaryDir carpeta;
    const QString intrus = QStringLiteral("\r\nBcc: intruso@example.com");
    QFile fitxer(carpeta.filePath(QStringLiteral("f")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("%PDF-1.4");
    fitxer.close();
    tM72ArrayOfAdjunts adjunts;
    adjunts << tM72Adjunt{QStringLiteral("Factura"), true, {{fitxer.fileName(), false, QStringLiteral("f") + intrus + ".pdf"}},
                          false};
    Fila(1, "A", EscriuPaquetMissatge("{\\rtf1 Hola}", adjunts), QStringLiteral("Hola") + intrus,
         QStringLiteral("cliente@acme.es") + intrus);
    // A package whose one entry claims 4 GiB.
    QByteArray danyat = EscriuPaquetMissatge("{\\rtf1 Hola}", {});
    const qsizetype central = danyat.indexOf("PK\x01\x02");
    ASSERT_GT(central, 0);
    for (qsizetype at : {qsizetype(22), central + 24})
        for (int i = 0; i < 4; ++i)
            danyat[at + i] = char(i == 3 ? 0xff : 0xfe);
    Fila(2, "A", danyat, QStringLiteral("Modelo 303"));

    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    spooler.LogSmtp = true;
    spooler.FitxerLogSmtp = carpeta.filePath(QStringLiteral("smtp.log"));
    for (qint64 id : {1, 2})
        spooler.Encua(id, false);
    ASSERT_TRUE(EsperaFi(spooler));
    EXPECT_EQ(Estat(1), QStringLiteral("S"));
    EXPECT_EQ(Estat(2), QStringLiteral("O"));

    const QList<QByteArray> rebuts = servidor.Missatges();
    ASSERT_EQ(rebuts.size(), 1);
    const QByteArray& rebut = rebuts.first();
    const QByteArray capcalera = rebut.left(rebut.indexOf("\r\n\r\n") + 2);
    EXPECT_FALSE(capcalera.contains("\nBcc:")) << capcalera.constData();
    EXPECT_FALSE(rebut.contains("\r\nBcc: intruso")) << rebut.left(2000).constData();
    EXPECT_TRUE(capcalera.contains("Subject: Hola Bcc: intruso@example.com\r\n")) << capcalera.constData();
    EXPECT_TRUE(capcalera.contains("To: cliente@acme.es\r\n")) << capcalera.constData();
    EXPECT_EQ(servidor.Per, QList<QByteArray>{"<cliente@acme.es>"});
    // The attachment's name (its colon gone in the package) with its line break a blank.
    EXPECT_TRUE(rebut.contains("Content-Disposition: attachment; filename=\"f Bcc intruso@example.com.pdf\"\r\n"))
        << rebut.constData();

    QFile log(spooler.FitxerLogSmtp);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Modelo 303"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("n.º 2")) || text.contains(QStringLiteral("n.\u00ba 2"))) << text.toStdString();
}

// A message that does not leave keeps why in its row: the server that refuses the connection,
// the log-in the server refuses, the damaged package; one sent afterwards keeps no reason.
TEST_F(FilSpooler, UnMissatgeNoEnviatGuardaElMotiuIUnDeEnviatNoEnGuardaCap)
{
    Fila(1, "A");
    Fila(2, "A", QByteArray("no es un zip"), QStringLiteral("Modelo 303"));
    context.ConnexioCorrespondencia().ExecSQL(QStringLiteral("UPDATE SPOOLER SET S_SMTP_S='127.0.0.1:2' WHERE S_ID=1"));
    Fila(3, "A");
    tM72CorrespondenciaProcessadorSpooler spooler;
    spooler.OnCopiaContext = [](tM72DadesDeThread& parContext) { parContext.Engine = te_FireBird; };
    spooler.OnCompteUsuari = [this] {
        return tM72CorrespondenciaProcessadorSpooler::tCompteUsuari{servidor.Servidor(), QStringLiteral("ana"),
                                                                  DesxifraClau(QStringLiteral("equivocada"))};
    };
    for (qint64 id : {1, 2, 3})
        spooler.Encua(id, false);
    ASSERT_TRUE(EsperaFi(spooler));
    const auto fila = [&](qint64 parID) { return *LlegeixFilaSpooler(context.ConnexioCorrespondencia(), parID); };
    for (qint64 id : {1, 2, 3})
        EXPECT_EQ(fila(id).S_ESTADO, QStringLiteral("O")) << id;
    EXPECT_TRUE(fila(1).S_MOTIVO.startsWith(QStringLiteral("No se ha podido conectar con el servidor de correo 127.0.0.1:2: ")))
        << fila(1).S_MOTIVO.toStdString();
    EXPECT_GT(fila(1).S_MOTIVO.size(), 62) << "the connection's own failure is missing";
    EXPECT_TRUE(fila(2).S_MOTIVO.startsWith(QStringLiteral("No se ha podido enviar el mensaje: El paquete del mensaje")))
        << fila(2).S_MOTIVO.toStdString();
    EXPECT_TRUE(fila(3).S_MOTIVO.startsWith(QStringLiteral("No se ha podido conectar con el servidor de correo ")
                                            + servidor.Servidor()))
        << fila(3).S_MOTIVO.toStdString();
    EXPECT_TRUE(fila(3).S_MOTIVO.contains(QStringLiteral("denied"), Qt::CaseInsensitive)
                || fila(3).S_MOTIVO.contains(QStringLiteral("auth"), Qt::CaseInsensitive))
        << fila(3).S_MOTIVO.toStdString();
    EXPECT_TRUE(servidor.Missatges().isEmpty());

    // Sent again with the right password: no reason is left.
    context.ConnexioCorrespondencia().ExecSQL(QStringLiteral("UPDATE SPOOLER SET S_ESTADO='A' WHERE S_ID=3"));
    tM72CorrespondenciaProcessadorSpooler altre;
    PosaCompte(altre);
    altre.Encua(3, false);
    ASSERT_TRUE(EsperaFi(altre));
    EXPECT_EQ(fila(3).S_ESTADO, QStringLiteral("S"));
    EXPECT_EQ(fila(3).S_MOTIVO, QString());
}

// A serial mailing takes its rows and writes their outcomes by batches: far fewer transactions
// than messages (a transaction per row read, and a few a batch), every row sent with its order key.
TEST_F(FilSpooler, UnaTramesaEnSerieEscriuElsEstatsPerLotsINoPerMissatge)
{
    constexpr int cFiles = 20;
    for (qint64 id = 1; id <= cFiles; ++id)
        Fila(id, "A");
    const auto seguent = [this] {
        auto query = context.ConnexioCorrespondencia().Open(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"));
        return query->Next() ? query->Value(0).toLongLong() : -1;
    };
    const qint64 abans = seguent();
    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    for (qint64 id = 1; id <= cFiles; ++id)
        spooler.Encua(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spooler.Thread && spooler.LlistaIDPendentsEnvioEnSerie.isEmpty(); }, 20000));
    const qint64 transaccions = seguent() - abans;
    EXPECT_EQ(servidor.Missatges().size(), cFiles);
    for (qint64 id = 1; id <= cFiles; ++id) {
        const tM72FilaSpooler fila = *LlegeixFilaSpooler(context.ConnexioCorrespondencia(), id);
        EXPECT_EQ(fila.S_ESTADO, QStringLiteral("S")) << id;
        EXPECT_EQ(fila.S_DIAHORAO, tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(fila.S_DIAHORA, QStringLiteral("S")));
    }
    EXPECT_LT(transaccions, cFiles * 3 / 2) << "transactions for " << cFiles << " messages";
}

// Closing while a batch is being sent: the message in hand is finished and written, the rows of
// the batch not yet sent are pending again with the time they had; none was sent.
TEST_F(FilSpooler, ElTancamentAMigLotTornaLesFilesNoEnviadesTalComEren)
{
    for (qint64 id = 1; id <= 5; ++id)
        Fila(id, "A");
    context.ConnexioCorrespondencia().ExecSQL(
        QStringLiteral("UPDATE SPOOLER SET S_DIAHORA='20260105090000', S_DIAHORAO='20260105090000'"));
    servidor.Reten = true;
    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    // The five rows are one batch: queued before the thread starts with the last, so that a
    // thread quick to begin cannot take the first alone.
    for (qint64 id = 1; id <= 4; ++id)
        spooler.AfegeixACua(id, true);
    spooler.Encua(5, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.DadesComencades >= 1; }, 20000));
    EXPECT_EQ(Estat(4), QStringLiteral("@"));
    spooler.NoProcessisMesMissatges();
    servidor.Reten = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return spooler.MissatgeEnCurs() == -1 && !spooler.Thread; }, 20000));
    EXPECT_EQ(servidor.Missatges().size(), 1);
    EXPECT_EQ(Estat(1), QStringLiteral("S"));
    for (qint64 id = 2; id <= 5; ++id) {
        const tM72FilaSpooler fila = *LlegeixFilaSpooler(context.ConnexioCorrespondencia(), id);
        EXPECT_EQ(fila.S_ESTADO, QStringLiteral("A")) << id;
        EXPECT_EQ(fila.S_DIAHORA, QStringLiteral("20260105090000")) << id;
        EXPECT_EQ(fila.S_DIAHORAO, QStringLiteral("20260105090000")) << id;
    }
}

// A row of a batch already taken that the user cancels before its turn is not sent.
TEST_F(FilSpooler, UnaFilaCancelladaDUnLotJaPresNoSEnvia)
{
    for (qint64 id = 1; id <= 3; ++id)
        Fila(id, "A");
    servidor.Reten = true;
    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    for (qint64 id = 1; id <= 3; ++id)
        spooler.Encua(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.DadesComencades >= 1; }, 20000));
    context.ConnexioCorrespondencia().ExecSQL(QStringLiteral("UPDATE SPOOLER SET S_ESTADO='Z' WHERE S_ID=2"));
    servidor.Reten = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spooler.Thread && spooler.LlistaIDPendentsEnvioEnSerie.isEmpty(); }, 20000));
    EXPECT_EQ(servidor.Missatges().size(), 2);
    EXPECT_EQ(Estat(1), QStringLiteral("S"));
    EXPECT_EQ(Estat(2), QStringLiteral("Z"));
    EXPECT_EQ(Estat(3), QStringLiteral("S"));
}

// A single message queued while a serial batch is being sent goes out after the message in hand,
// before the rest of the batch, which is sent afterwards.
TEST_F(FilSpooler, UnMissatgeSolPassaDavantDeLaRestaDUnLotEnSerie)
{
    for (qint64 id : {1, 2, 3, 4, 5, 9})
        Fila(id, "A", EscriuPaquetMissatge("{\\rtf1 Hola}", {}), QStringLiteral("Asunto %1").arg(id));
    servidor.Reten = true;
    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    for (qint64 id = 1; id <= 5; ++id)
        spooler.Encua(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.DadesComencades >= 1; }, 20000));
    spooler.Encua(9, false);
    servidor.Reten = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spooler.Thread && spooler.LlistaIDPendentsEnvioEnSerie.isEmpty(); }, 20000));
    QList<int> ordre;
    for (const QByteArray& missatge : servidor.Missatges()) {
        const qsizetype at = missatge.indexOf("Subject: Asunto ");
        ordre << (at < 0 ? -1 : missatge.mid(at + 16, 1).toInt());
    }
    EXPECT_EQ(ordre, (QList<int>{1, 9, 2, 3, 4, 5}));
    for (qint64 id : {1, 2, 3, 4, 5, 9})
        EXPECT_EQ(Estat(id), QStringLiteral("S")) << id;
}

namespace {

// The decoded bytes of the part a message sends under parNom; null when it has none.
QByteArray AdjuntRebut(const QByteArray& parMissatge, const QByteArray& parNom)
{
    const qsizetype nom = parMissatge.indexOf("filename=" + parNom + "\r\n");
    if (nom < 0)
        return {};
    const qsizetype inici = parMissatge.indexOf("\r\n\r\n", nom) + 4;
    const qsizetype fi = parMissatge.indexOf("\r\n--", inici);
    return QByteArray::fromBase64(parMissatge.mid(inici, fi - inici));
}

// TMPDIR pointed at a folder of its own while it lives.
class CarpetaTemporalPropia {
public:
    CarpetaTemporalPropia() : fAnterior(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(fCarpeta.path())); }
    ~CarpetaTemporalPropia()
    {
        if (fAnterior.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", fAnterior);
    }

private:
    QTemporaryDir fCarpeta;
    QByteArray fAnterior;
};

QStringList FitxersTemporalsDeLaCua()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("Q9T*.tmp")}, QDir::Files);
}

}  // namespace

// The attached files go from the package into the message as they are (one encoded for the
// message before is not taken for another of the same size), an empty one too, the lone RTF
// document as PDF, and no temporary file stays behind.
TEST_F(FilSpooler, ElsAdjuntsArribenComEsvanEmpaquetarSenseDeixarFitxers)
{
    // Counted in a folder of the test's own, apart from other programs' files meanwhile.
    CarpetaTemporalPropia temporals;
    QTemporaryDir carpeta;
    const auto fitxer = [&carpeta](const char* parNom, const QByteArray& parContingut) {
        QFile f(carpeta.filePath(QString::fromLatin1(parNom)));
        f.open(QIODevice::WriteOnly);
        f.write(parContingut);
        return f.fileName();
    };
    QByteArray binari(50 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < binari.size(); ++i)
        binari[i] = char((i * 7919) >> 3);
    tM72ArrayOfAdjunts adjunts;
    adjunts << tM72Adjunt{QStringLiteral("Modelo 303"), true,
                          {{fitxer("a", binari), false, QStringLiteral("informe.pdf")},
                           {fitxer("b", {}), false, QStringLiteral("vacio.txt")}},
                          false};
    tM72ArrayOfAdjunts carta;
    carta << tM72Adjunt{QStringLiteral("Carta"), true,
                        {{fitxer("c", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Estimado cliente.\\par}"), false,
                          QStringLiteral("carta.rtf")}},
                        false};
    Fila(1, "A", EscriuPaquetMissatge("{\\rtf1 Hola}", adjunts));
    Fila(2, "A", EscriuPaquetMissatge("{\\rtf1 Hola}", carta));
    Fila(3, "A", EscriuPaquetMissatge("{\\rtf1 Hola}", adjunts));
    // The same size, one byte apart: its own encoding, not the one before.
    QByteArray altre = binari;
    altre[25 * 1024] = char(altre[25 * 1024] ^ 1);
    tM72ArrayOfAdjunts adjuntsAltre;
    adjuntsAltre << tM72Adjunt{QStringLiteral("Modelo 303"), true, {{fitxer("d", altre), false, QStringLiteral("informe.pdf")}},
                               false};
    Fila(4, "A", EscriuPaquetMissatge("{\\rtf1 Hola}", adjuntsAltre));
    const QStringList abans = FitxersTemporalsDeLaCua();

    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    for (qint64 id : {1, 2, 3, 4})
        spooler.Encua(id, false);
    ASSERT_TRUE(EsperaFi(spooler));
    for (qint64 id : {1, 2, 3, 4})
        EXPECT_EQ(Estat(id), QStringLiteral("S")) << id;

    const QList<QByteArray> rebuts = servidor.Missatges();
    ASSERT_EQ(rebuts.size(), 4);
    EXPECT_EQ(AdjuntRebut(rebuts.at(3), "informe.pdf"), altre);
    for (int i : {0, 2}) {
        EXPECT_EQ(AdjuntRebut(rebuts.at(i), "informe.pdf"), binari) << i;
        const QByteArray buit = AdjuntRebut(rebuts.at(i), "vacio.txt");
        EXPECT_TRUE(!buit.isNull() && buit.isEmpty()) << rebuts.at(i).right(600).constData();
    }
    EXPECT_FALSE(rebuts.at(1).contains("filename=carta.rtf"));
    EXPECT_TRUE(AdjuntRebut(rebuts.at(1), "carta.pdf").startsWith("%PDF")) << rebuts.at(1).right(600).constData();
    EXPECT_EQ(FitxersTemporalsDeLaCua(), abans);
}

namespace {

QByteArray Jpeg()
{
    QImage imatge(8, 8, QImage::Format_RGB32);
    imatge.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imatge.save(&buffer, "JPG");
    return bytes;
}

}  // namespace

// The messages of a mailing that carry the same package (and the same text) are sent as the first
// of them was, each with its attachment and its own picture; a different package in between is
// its own, and no temporary file stays behind.
TEST_F(FilSpooler, ElMateixPaquetSeguitSEnviaComElPrimerAmbElSeuAdjuntIImatge)
{
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("informe")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    QByteArray binari(20 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < binari.size(); ++i)
        binari[i] = char((i * 7919) >> 3);
    fitxer.write(binari);
    fitxer.close();
    tM72ArrayOfAdjunts adjunts;
    adjunts << tM72Adjunt{QStringLiteral("Modelo 303"), true, {{fitxer.fileName(), false, QStringLiteral("informe.pdf")}}, false};
    const QByteArray ambImatge = EscriuPaquetMissatge(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Factura {\\pict\\jpegblip\\picw8\\pich8 " + Jpeg().toHex() + "} adjunta\\par}",
        adjunts);
    const QByteArray senseImatge = EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Le adjuntamos el modelo.\\par}",
                                                        adjunts);
    const QByteArray altre = EscriuPaquetMissatge("{\\rtf1 Otro}", {});
    const QList<QByteArray> paquets{ambImatge, ambImatge, ambImatge, altre, ambImatge, senseImatge, senseImatge, altre, senseImatge};
    for (qsizetype i = 0; i < paquets.size(); ++i)
        Fila(i + 1, "A", paquets.at(i));
    // The temporary files of this test apart from those of other programs running meanwhile.
    const CarpetaTemporalPropia temporals;
    const QStringList abans = FitxersTemporalsDeLaCua();

    tM72CorrespondenciaProcessadorSpooler spooler;
    PosaCompte(spooler);
    for (qsizetype i = 0; i < paquets.size(); ++i)
        spooler.Encua(i + 1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spooler.Thread && spooler.LlistaIDPendentsEnvioEnSerie.isEmpty(); }, 20000));
    const QList<QByteArray> rebuts = servidor.Missatges();
    ASSERT_EQ(rebuts.size(), paquets.size());
    const QByteArray primerAmbImatge = SenseDataNiSeparadors(rebuts.at(0));
    const QByteArray primerSenseImatge = SenseDataNiSeparadors(rebuts.at(5));
    ASSERT_TRUE(primerAmbImatge.contains("Content-Type: image/jpeg")) << primerAmbImatge.left(3000).constData();
    EXPECT_EQ(AdjuntRebut(rebuts.at(0), "informe.pdf"), binari);
    EXPECT_EQ(AdjuntRebut(rebuts.at(0), "Imagen1.jpg"), Jpeg());
    EXPECT_TRUE(primerSenseImatge.contains("Le adjuntamos el modelo."));
    for (int i : {1, 2, 4})
        EXPECT_EQ(SenseDataNiSeparadors(rebuts.at(i)), primerAmbImatge) << i;
    for (int i : {6, 8})
        EXPECT_EQ(SenseDataNiSeparadors(rebuts.at(i)), primerSenseImatge) << i;
    EXPECT_EQ(SenseDataNiSeparadors(rebuts.at(7)), SenseDataNiSeparadors(rebuts.at(3)));
    EXPECT_TRUE(rebuts.at(3).contains("Otro"));
    for (qint64 id = 1; id <= paquets.size(); ++id)
        EXPECT_EQ(Estat(id), QStringLiteral("S")) << id;
    EXPECT_EQ(FitxersTemporalsDeLaCua(), abans);
}
