// Outgoing messages as the tests' mail server receives them: values that carry CR LF and a
// header of their own (a subject, a sender's name, a recipient, an attachment's name) stay
// inside their header, and read back whole.

#include "CopiaSeguretatEnviament.h"
#include "ProcesPython.h"
#include "MailConnection.h"
#include "OutgoingMessage.h"
#include "SenseDataNiSeparadors.h"
#include "ServidorCorreuProva.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString cIntrus = QStringLiteral("\r\nBcc: intruso@example.com");

// The lines of every header block of the message (the top one and each part's), unfolded.
QList<QByteArray> LiniesCapcalera(const QByteArray& parMissatge)
{
    QList<QByteArray> linies;
    bool capcalera = true;
    for (const QByteArray& linia : parMissatge.split('\n')) {
        const QByteArray neta = linia.endsWith('\r') ? linia.chopped(1) : linia;
        if (neta.startsWith("--")) {
            capcalera = true;
            continue;
        }
        if (neta.isEmpty()) {
            capcalera = false;
            continue;
        }
        if (!capcalera)
            continue;
        if ((neta.startsWith(' ') || neta.startsWith('\t')) && !linies.isEmpty())
            linies.last() += neta;
        else
            linies << neta;
    }
    return linies;
}

bool TeCapcaleraIntrusa(const QByteArray& parMissatge)
{
    for (const QByteArray& linia : LiniesCapcalera(parMissatge))
        if (linia.toLower().startsWith("bcc:"))
            return true;
    return false;
}

// Python's reading: the decoded headers of the message and the file names of its parts.
QJsonObject LlegeixAmbPython(const QByteArray& parMissatge)
{
    const char* script = R"(
import email, email.policy, json, sys
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
print(json.dumps({"headers": {k: str(v) for k, v in m.items()},
                  "files": [p.get_filename() for p in m.walk() if p.get_filename()],
                  "defects": len(m.defects)}))
)";
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("m.eml")));
    EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parMissatge);
    fitxer.close();
    ProcesPython python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), fitxer.fileName()});
    EXPECT_TRUE(python.waitForFinished(30000));
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

}  // namespace

TEST(MissatgeSortint, LaCopiaPerCorreuNoDeixaQueUnSaltDeLiniaAfegeixiCapcaleres)
{
    ServidorCorreuProva smtp(ServidorCorreuProva::Smtp, {});
    QTemporaryDir carpeta;
    // A file name may hold a line break on this system.
    const QString fitxer = carpeta.filePath(QStringLiteral("copia") + cIntrus + QStringLiteral(".zip"));
    {
        QFile f(fitxer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK\3\4");
    }
    const tM72CompteSortida compte{QStringLiteral("127.0.0.1:%1").arg(smtp.port), QStringLiteral("ana"),
                                   QStringLiteral("secreta"), QStringLiteral("ana@example.com"), {}};
    QString error;
    ASSERT_TRUE(EnviaCorreuCopia(compte, QStringLiteral("copias@example.com") + cIntrus, QStringLiteral("Hola") + cIntrus,
                                 fitxer, error))
        << error.toStdString();
    const QList<QByteArray> rebuts = smtp.Missatges();
    ASSERT_EQ(rebuts.size(), 1);
    EXPECT_FALSE(TeCapcaleraIntrusa(rebuts.first())) << rebuts.first().left(1500).constData();
    EXPECT_EQ(smtp.Per, QList<QByteArray>{"<copias@example.com>"});

    const QJsonObject llegit = LlegeixAmbPython(rebuts.first());
    const QJsonObject capcaleres = llegit.value(QStringLiteral("headers")).toObject();
    EXPECT_FALSE(capcaleres.contains(QStringLiteral("Bcc")));
    EXPECT_EQ(capcaleres.value(QStringLiteral("Subject")).toString(), QStringLiteral("Hola Bcc: intruso@example.com"));
    EXPECT_EQ(capcaleres.value(QStringLiteral("From")).toString(), QStringLiteral("ana@example.com"));
    EXPECT_EQ(llegit.value(QStringLiteral("files")).toArray().first().toString(),
              QStringLiteral("copia Bcc: intruso@example.com.zip"));
    EXPECT_EQ(llegit.value(QStringLiteral("defects")).toInt(), 0);
}

TEST(MissatgeSortint, ElNomDelRemitentIElDestinatariQuedenDinsLaSevaCapcalera)
{
    ServidorCorreuProva smtp(ServidorCorreuProva::Smtp, {});
    tM72MissatgeSortint missatge;
    missatge.NomDe = QStringLiteral("Asesoría \"Pérez\", S.L.") + cIntrus;
    missatge.De = QStringLiteral("ana@example.com");
    missatge.Per = {QStringLiteral("cliente@empresa.es") + cIntrus};
    missatge.Assumpte = QStringLiteral("Modelo 303");
    tM72PartCorreu text;
    text.Tipus = "text/plain; charset=utf-8";
    text.Dades = "Adjuntamos el modelo.";
    missatge.Tipus = text.Tipus;
    missatge.Parts = {text};
    tM72SessioSmtp sessio({QStringLiteral("127.0.0.1:%1").arg(smtp.port), QStringLiteral("ana"), QStringLiteral("secreta"),
                           QStringLiteral("ana@example.com"), {}});
    QString error;
    ASSERT_EQ(sessio.Envia(missatge, error), tM72SessioSmtp::tResultat::Ok) << error.toStdString();
    const QList<QByteArray> rebuts = smtp.Missatges();
    ASSERT_EQ(rebuts.size(), 1);
    EXPECT_FALSE(TeCapcaleraIntrusa(rebuts.first())) << rebuts.first().left(1500).constData();
    const QJsonObject capcaleres = LlegeixAmbPython(rebuts.first()).value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(capcaleres.value(QStringLiteral("From")).toString(),
              QStringLiteral("\"Asesoría \\\"Pérez\\\", S.L. Bcc: intruso@example.com\" <ana@example.com>"));
    // The slipped header would parse as a group: no mailbox of it is written or sent to.
    EXPECT_EQ(capcaleres.value(QStringLiteral("To")).toString(), QStringLiteral("cliente@empresa.es"));
    EXPECT_EQ(smtp.Per, QList<QByteArray>{"<cliente@empresa.es>"});
}

// Files attached from memory (encoded once for the messages that repeat them) come out as GMime
// writes the same files read from disk: every byte of the message but its date and boundaries,
// small and large files, the same file twice, the next message the same again.
TEST(MissatgeSortint, UnAdjuntDeMemoriaEsEscriuComElMateixFitxerLlegitDelDisc)
{
    QTemporaryDir carpeta;
    QList<QByteArray> continguts{QByteArray(), QByteArray("%PDF-1.4 breve"), QByteArray(3000, 'a'), QByteArray(50 * 1024, '\0')};
    for (qsizetype i = 0; i < continguts.last().size(); ++i)
        continguts.last()[i] = char((i * 7919) >> 3);
    continguts << continguts.last();
    const auto missatge = [&](bool parDeMemoria) {
        tM72MissatgeSortint m;
        m.De = QStringLiteral("ana@despacho.es");
        m.Per = {QStringLiteral("cliente@acme.es")};
        m.Assumpte = QStringLiteral("Modelo 303");
        tM72PartCorreu text;
        text.Tipus = "text/plain; charset=utf-8";
        text.Dades = "Le adjuntamos el modelo.\n";
        text.Codificacio = "quoted-printable";
        m.Parts << text;
        for (qsizetype i = 0; i < continguts.size(); ++i) {
            tM72PartCorreu part;
            part.Tipus = "application/pdf";
            part.Codificacio = "base64";
            part.NomFitxer = QStringLiteral("informe%1.pdf").arg(i);
            if (parDeMemoria) {
                part.Dades = continguts.at(i);
            } else {
                part.Fitxer = carpeta.filePath(QString::number(i));
                QFile f(part.Fitxer);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(continguts.at(i));
            }
            m.Parts << part;
        }
        QByteArray bytes;
        EscriuMissatgeSortint(m, bytes);
        return bytes;
    };
    const QByteArray delDisc = SenseDataNiSeparadors(missatge(false));
    for (int vegada = 0; vegada < 2; ++vegada) {
        const QByteArray deMemoria = SenseDataNiSeparadors(missatge(true));
        EXPECT_EQ(deMemoria, delDisc) << vegada;
        EXPECT_FALSE(deMemoria.contains("X-TAXORA-PART"));
    }
    EXPECT_GT(delDisc.size(), 2 * 50 * 1024 * 4 / 3);
}
