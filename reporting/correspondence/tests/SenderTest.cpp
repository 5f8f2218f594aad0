// The SMTP sender against the tests' mail server: the ports and their TLS, the four shapes of
// the MIME tree as Python's email module reads them, pictures and attachments, the connection
// kept per account, and the SMTP log.

#include "PythonCheck.h"
#include "SendingThread.h"
#include "ServidorCorreuProva.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each part in walking order: its content type, file name, content id, disposition and, for
// texts, the decoded text.
const char* cEstructura = R"(
import email, json, sys
from email import policy
m = email.message_from_bytes(open(sys.argv[1], "rb").read(), policy=policy.default)
parts = []
def walk(p, depth):
    item = {"type": p.get_content_type(), "depth": depth, "file": p.get_filename() or "",
            "cid": p.get("Content-ID", ""), "disp": p.get_content_disposition() or "",
            "full": p.get("Content-Type", "")}
    if p.get_content_maintype() == "text":
        item["text"] = p.get_content()
    elif not p.is_multipart():
        item["size"] = len(p.get_payload(decode=True))
        item["head"] = p.get_payload(decode=True)[:4].decode("latin-1")
    parts.append(item)
    if p.is_multipart():
        for c in p.iter_parts():
            walk(c, depth + 1)
walk(m, 0)
print(json.dumps({"subject": str(m["Subject"]), "mailer": str(m["X-Mailer"]), "to": str(m["To"]), "parts": parts}))
)";

// Encodes an 8 by 8 red picture in memory, parFormat being the Qt format name that picks the
// encoder ("JPG" or "PNG" in these tests).
QByteArray Imatge(const char* parFormat)
{
    // A new QImage holds uninitialised pixels, so the fill is what gives the picture a defined
    // content.
    QImage imatge(8, 8, QImage::Format_RGB32);
    imatge.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imatge.save(&buffer, parFormat);
    return bytes;
}

// Wraps a body in the smallest document the tests need. The code page is 1252, so an escape such
// as \'80 in the body stands for the euro sign; the blank after \fs20 ends that control word and
// keeps the body's first letters out of it.
QByteArray Rtf(const QByteArray& parCos)
{
    return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + parCos + "\\par}";
}

// Puts a picture inside a sentence, its bytes written as hexadecimal digits as RTF expects.
// parBlip is the control word that declares the encoding and must agree with parFormat: "JPG" goes
// with "jpegblip", "PNG" with "pngblip".
QByteArray RtfAmbImatge(const char* parFormat, const char* parBlip)
{
    return Rtf("Factura \\'80 adjunta {\\pict\\" + QByteArray(parBlip) + "\\picw8\\pich8 " + Imatge(parFormat).toHex() + "} fin");
}

// Runs the walking script over a received message and returns its JSON object, so the tree is
// judged by an independent MIME reader and not by the sender's own code.
QJsonObject Estructura(const QByteArray& parMissatge)
{
    return LlegeixAmbPython(parMissatge, cEstructura).object();
}

// Flattens the tree into strings of depth and type, such as "1 text/plain". The script lists a
// part before its children, so order and depth together fix the shape and one list comparison
// checks the whole tree.
QStringList Tipus(const QJsonObject& parEstructura)
{
    QStringList tipus;
    for (const QJsonValue& p : parEstructura.value("parts").toArray())
        tipus << QString::number(p.toObject().value("depth").toInt()) + u' ' + p.toObject().value("type").toString();
    return tipus;
}

struct Compte {
    tM72SMTPCfg Cfg;
    explicit Compte(const QString& parHost, const QString& parClau = QStringLiteral("secreta"))
    {
        Cfg.Host = parHost;
        Cfg.Usuari = QStringLiteral("ana");
        Cfg.Password = parClau;
        Cfg.EmailRemitent = QStringLiteral("ana@despacho.es");
    }
};

// Gives each test a sender wired to the local server and a temporary folder, which is removed with
// its files when the test ends.
class Emissor : public ::testing::Test {
protected:
    // The standard port reaches the test server's own.
    std::unique_ptr<tM72ProcessadorEnvio> Processador(const QString& parHost, int parPortEstandard,
                                                      const ServidorCorreuProva& parServidor,
                                                      const QString& parClau = QStringLiteral("secreta"))
    {
        auto p = std::make_unique<tM72ProcessadorEnvio>(Compte(parHost, parClau).Cfg);
        p->ConnectaA = {QStringLiteral("127.0.0.1:%1:127.0.0.1:%2").arg(parPortEstandard).arg(parServidor.port)};
        // Trusts the certificate the test servers present; without it the TLS cases could not pass
        // verification.
        p->FitxerCertificats = CertificatServidorCorreuProva::Instancia().Fitxer();
        return p;
    }
    QTemporaryDir carpeta;
    // Writes a file under the test's folder and returns its path. The file is closed on return, so
    // the content is on disk before the sender opens it. parNom is the name on disk; the name
    // shown in the message is given apart, in the attachment.
    QString Fitxer(const char* parNom, const QByteArray& parContingut)
    {
        const QString cami = carpeta.filePath(QString::fromLatin1(parNom));
        QFile f(cami);
        f.open(QIODevice::WriteOnly);
        f.write(parContingut);
        return cami;
    }
};

}  // namespace

TEST_F(Emissor, PortsIXifrat)
{
    // 587: STARTTLS; 465: TLS from the start; no port: 25, which switches when offered.
    struct Cas {
        const char* Host;
        int Port;
        bool Implicit;
    };
    // The last two cases both expect 25: a host without a port, and one whose port is not a
    // number.
    for (const Cas& cas : {Cas{"127.0.0.1:587", 587, false}, Cas{"127.0.0.1:465", 465, true}, Cas{"127.0.0.1", 25, false},
                           Cas{"127.0.0.1:xx", 25, false}}) {
        // A new server for each case, so the counts below start from zero.
        ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {}, true, cas.Implicit);
        auto p = Processador(QString::fromLatin1(cas.Host), cas.Port, servidor);
        tM72LlistaAdjunts adjunts;
        EXPECT_EQ(p->PeticioEnvio(QStringLiteral("Hola"), QStringLiteral("cliente@acme.es"), teEMail, adjunts, Rtf("Hola")),
                  tM72ResultatEnvio_OK)
            << cas.Host;
        EXPECT_EQ(servidor.Missatges().size(), 1) << cas.Host;
        EXPECT_EQ(servidor.SessionsTls.load(), 1) << cas.Host;
        EXPECT_EQ(servidor.ClausEnClar.load(), 0) << cas.Host;
        // The log-in as SASL PLAIN sends it: an empty identity, a zero byte, the user, a zero
        // byte, the password. The length is explicit because the text starts with a zero byte: 1 +
        // 3 + 1 + 7 = 12.
        EXPECT_EQ(servidor.Credencials, QByteArray("\0ana\0secreta", 12)) << cas.Host;
    }
    // A plain server on 25: without a password the message goes in the clear, with one it is
    // refused before any password leaves.
    ServidorCorreuProva plain(ServidorCorreuProva::Smtp, {}, false);
    tM72LlistaAdjunts adjunts;
    // A password of blanks counts as none: the message is accepted and the server receives no
    // credentials.
    EXPECT_EQ(Processador(QStringLiteral("127.0.0.1"), 25, plain, QStringLiteral("  "))
                  ->PeticioEnvio(QStringLiteral("Hola"), QStringLiteral("c@acme.es"), teEMail, adjunts, Rtf("Hola")),
              tM72ResultatEnvio_OK);
    EXPECT_EQ(plain.Missatges().size(), 1);
    EXPECT_TRUE(plain.Credencials.isEmpty());
    EXPECT_EQ(Processador(QStringLiteral("127.0.0.1"), 25, plain)
                  ->PeticioEnvio(QStringLiteral("Hola"), QStringLiteral("c@acme.es"), teEMail, adjunts, Rtf("Hola")),
              tM72ResultatEnvio_ErrorConnexioSMTP);
    EXPECT_EQ(plain.ClausEnClar.load(), 0);
    // Still the one message sent without a password; the refused attempt added none.
    EXPECT_EQ(plain.Missatges().size(), 1);
    // The server's certificate is checked against the trusted file, and its name against the host.
    {
        ServidorCorreuProva tls(ServidorCorreuProva::Smtp, {});
        auto altreCa = Processador(QStringLiteral("127.0.0.1:587"), 587, tls);
        // Replaces the trusted file that Processador has just set, so the server's certificate has
        // nothing to vouch for it.
        altreCa->FitxerCertificats = Fitxer("buit.pem", "");
        EXPECT_EQ(altreCa->PeticioEnvio(QStringLiteral("Hola"), QStringLiteral("c@acme.es"), teEMail, adjunts, Rtf("Hola")),
                  tM72ResultatEnvio_ErrorConnexioSMTP);
        auto altreNom = std::make_unique<tM72ProcessadorEnvio>(Compte(QStringLiteral("correo.otro.es:587")).Cfg);
        altreNom->ConnectaA = {QStringLiteral("correo.otro.es:587:127.0.0.1:%1").arg(tls.port)};
        altreNom->FitxerCertificats = CertificatServidorCorreuProva::Instancia().Fitxer();
        EXPECT_EQ(altreNom->PeticioEnvio(QStringLiteral("Hola"), QStringLiteral("c@acme.es"), teEMail, adjunts, Rtf("Hola")),
                  tM72ResultatEnvio_ErrorConnexioSMTP);
        // Both failures come before the log-in: neither message nor credentials reached the
        // server.
        EXPECT_TRUE(tls.Missatges().isEmpty());
        EXPECT_TRUE(tls.Credencials.isEmpty());
    }
    // A fax or a letter is not sent.
    EXPECT_EQ(Processador(QStringLiteral("127.0.0.1"), 25, plain)
                  ->PeticioEnvio(QStringLiteral("Hola"), QStringLiteral("c@acme.es"), teFax, adjunts, Rtf("Hola")),
              tM72ResultatEnvio_Error);
}

// Sends five messages through one sender and then reads them back by position, so the order of the
// sends must match the indexes into the received list.
TEST_F(Emissor, LesQuatreFormesDelMissatgeIElsTipusDelsAdjunts)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    auto p = Processador(QStringLiteral("127.0.0.1:587"), 587, servidor);
    // Shared by the first, second and fifth messages. The fifth is expected to have no image part,
    // which also shows that the JPEG of the second does not stay in the caller's list.
    tM72LlistaAdjunts cap;
    tM72LlistaAdjunts adjunts;
    // The first file starts with the zip signature and is expected as application/zip; the CSV is
    // expected as application/octet-stream.
    adjunts.Add(QStringLiteral("Copia"), {{Fitxer("c.zq9", "PK\x03\x04zip"), false, QStringLiteral("copia.zq9")},
                                          {Fitxer("d.csv", "a;b"), false, QStringLiteral("datos.csv")}});
    // The upper-case extension must still give application/pdf. The second path is never created:
    // the message is expected to leave without that part, not to fail.
    adjunts.Add(QStringLiteral("Factura"), {{Fitxer("f.pdf", "%PDF-1.4"), false, QStringLiteral("factura.PDF")},
                                            {carpeta.filePath("no-existe"), false, QStringLiteral("perdido.txt")}});
    const QByteArray jpeg = RtfAmbImatge("JPG", "jpegblip");

    // Neither pictures nor attachments.
    ASSERT_EQ(p->PeticioEnvio(QStringLiteral("Declaración €"), QStringLiteral("a@acme.es, b@acme.es"), teEMail, cap,
                              Rtf("Importe: 100 \\'80")),
              tM72ResultatEnvio_OK);
    // A JPEG picture.
    ASSERT_EQ(p->PeticioEnvio(QStringLiteral("Con imagen"), QStringLiteral("a@acme.es"), teEMail, cap, jpeg), tM72ResultatEnvio_OK);
    // Attachments.
    ASSERT_EQ(p->PeticioEnvio(QStringLiteral("Adjuntos"), QStringLiteral("a@acme.es"), teEMail, adjunts, Rtf("Adjuntos")),
              tM72ResultatEnvio_OK);
    // Both.
    ASSERT_EQ(p->PeticioEnvio(QStringLiteral("Todo"), QStringLiteral("a@acme.es"), teEMail, adjunts, jpeg), tM72ResultatEnvio_OK);
    // A PNG picture: no part of its own, its number is used up.
    ASSERT_EQ(p->PeticioEnvio(QStringLiteral("PNG"), QStringLiteral("a@acme.es"), teEMail, cap, RtfAmbImatge("PNG", "pngblip")),
              tM72ResultatEnvio_OK);
    const QList<QByteArray> rebuts = servidor.Missatges();
    ASSERT_EQ(rebuts.size(), 5);
    // One connection for the five messages of the account.
    EXPECT_EQ(servidor.Sessions(), 1);
    // The sender's own count must agree with the sessions the server saw.
    EXPECT_EQ(p->Connexions(), 1);

    const QJsonObject simple = Estructura(rebuts[0]);
    EXPECT_EQ(simple.value("subject").toString(), QStringLiteral("Declaración €"));
    EXPECT_EQ(simple.value("mailer").toString(), QStringLiteral("TAXORA7"));
    EXPECT_EQ(Tipus(simple), (QStringList{"0 multipart/alternative", "1 text/plain", "1 text/html"}));
    const QJsonArray partsSimple = simple.value("parts").toArray();
    // Index 0 is the multipart itself, 1 the plain text and 2 the HTML. The \'80 of the RTF must
    // arrive as the euro sign in both texts.
    EXPECT_TRUE(partsSimple[1].toObject().value("text").toString().contains(QStringLiteral("Importe: 100 €")));
    EXPECT_TRUE(partsSimple[2].toObject().value("text").toString().contains(QStringLiteral("100 €")));
    EXPECT_TRUE(partsSimple[2].toObject().value("text").toString().contains(QStringLiteral("width:728px")));
    EXPECT_TRUE(partsSimple[2].toObject().value("full").toString().contains(QStringLiteral("utf-8")));

    const QJsonObject imatge = Estructura(rebuts[1]);
    // The picture is a sibling of the alternative part inside multipart/related, the container for
    // parts that refer to one another.
    EXPECT_EQ(Tipus(imatge),
              (QStringList{"0 multipart/related", "1 multipart/alternative", "2 text/plain", "2 text/html", "1 image/jpeg"}));
    const QJsonArray partsImatge = imatge.value("parts").toArray();
    // The type parameter names the type of the root part, here the alternative that holds the
    // texts.
    EXPECT_TRUE(partsImatge[0].toObject().value("full").toString().contains(QStringLiteral("type=\"multipart/alternative\"")));
    // The HTML's cid reference and the part's Content-ID below must carry the same identifier, the
    // header adding the angle brackets; if they differed, the picture would not be shown in its
    // place.
    EXPECT_TRUE(partsImatge[3].toObject().value("text").toString().contains(QStringLiteral("cid:Imagen1@Q9")));
    EXPECT_EQ(partsImatge[4].toObject().value("cid").toString(), QStringLiteral("<Imagen1@Q9>"));
    EXPECT_EQ(partsImatge[4].toObject().value("file").toString(), QStringLiteral("Imagen1.jpg"));
    EXPECT_EQ(partsImatge[4].toObject().value("disp").toString(), QStringLiteral("attachment"));

    const QJsonObject ambAdjunts = Estructura(rebuts[2]);
    // Three attachments out of the four listed: the missing file leaves no part. They follow the
    // texts, at indexes 4 to 6.
    EXPECT_EQ(Tipus(ambAdjunts), (QStringList{"0 multipart/mixed", "1 multipart/alternative", "2 text/plain", "2 text/html",
                                              "1 application/zip", "1 application/octet-stream", "1 application/pdf"}));
    const QJsonArray partsAdjunts = ambAdjunts.value("parts").toArray();
    EXPECT_EQ(partsAdjunts[4].toObject().value("file").toString(), QStringLiteral("copia.zq9"));
    EXPECT_EQ(partsAdjunts[5].toObject().value("file").toString(), QStringLiteral("datos.csv"));
    EXPECT_EQ(partsAdjunts[6].toObject().value("file").toString(), QStringLiteral("factura.PDF"));
    // The first four bytes after decoding, so the content is checked as well as the name.
    EXPECT_EQ(partsAdjunts[6].toObject().value("head").toString(), QStringLiteral("%PDF"));

    const QJsonObject tot = Estructura(rebuts[3]);
    // With both, the picture stays beside the texts at depth 2 and the attachments hang from the
    // outer mixed part at depth 1.
    EXPECT_EQ(Tipus(tot), (QStringList{"0 multipart/mixed", "1 multipart/related", "2 multipart/alternative", "3 text/plain",
                                       "3 text/html", "2 image/jpeg", "1 application/zip", "1 application/octet-stream",
                                       "1 application/pdf"}));

    const QJsonObject png = Estructura(rebuts[4]);
    // The multipart/related wrapper is there even though no image part follows.
    EXPECT_EQ(Tipus(png), (QStringList{"0 multipart/related", "1 multipart/alternative", "2 text/plain", "2 text/html"}));

    // A PNG before a JPEG: the JPEG is the second picture met.
    tM72LlistaAdjunts imatges;
    const QByteArray dues = Rtf("{\\pict\\pngblip\\picw8\\pich8 " + Imatge("PNG").toHex() + "} y {\\pict\\jpegblip\\picw8\\pich8 "
                                + Imatge("JPG").toHex() + "}");
    // Calls the converter directly, since the numbering and the temporary file can be seen here
    // and not in a received message. The pictures it extracts are added to the list passed in.
    const tM72CosMissatge cos = ConverteixRTFAHTML(dues, imatges);
    // The count covers both pictures while the list holds just the JPEG, so the count is not the
    // number of image parts.
    EXPECT_EQ(cos.NumIMG, 2);
    ASSERT_EQ(imatges.Count(), 1);
    EXPECT_EQ(imatges.GetAdjunt(0).FitxersAdjunts.value(0).NomOutlook, QStringLiteral("Imagen2"));
    EXPECT_TRUE(cos.Html.contains(QStringLiteral("cid:Imagen2@Q9")));
    EXPECT_FALSE(cos.Html.contains(QStringLiteral("cid:Imagen1@Q9")));
    // The path is copied first because Clear drops the entry that holds it. Clear is also expected
    // to delete the extracted picture from disk.
    const QString temporal = imatges.GetAdjunt(0).FitxersAdjunts.value(0).NomDisc;
    imatges.Clear();
    EXPECT_FALSE(QFile::exists(temporal));
}

// Checks that a sender reuses its connection between messages, that another sender opens its own,
// and what the log holds when no connection can be made.
TEST_F(Emissor, UnaConnexioPerCompteIElRegistreSmtp)
{
    ServidorCorreuProva primer(ServidorCorreuProva::Smtp, {});
    ServidorCorreuProva segon(ServidorCorreuProva::Smtp, {});
    tM72LlistaAdjunts cap;
    {
        // This sender is destroyed at the end of the block, before the second one is built. Its
        // two messages must share one session.
        auto p = Processador(QStringLiteral("127.0.0.1:587"), 587, primer);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(p->PeticioEnvio(QStringLiteral("n"), QStringLiteral("a@acme.es"), teEMail, cap, Rtf("x")), tM72ResultatEnvio_OK);
    }
    // Same host, port and user as before: had the earlier connection been reused, the message
    // would have gone to the first server and its count would be 3.
    auto q = Processador(QStringLiteral("127.0.0.1:587"), 587, segon);
    ASSERT_EQ(q->PeticioEnvio(QStringLiteral("n"), QStringLiteral("a@acme.es"), teEMail, cap, Rtf("x")), tM72ResultatEnvio_OK);
    EXPECT_EQ(primer.Sessions(), 1);
    EXPECT_EQ(primer.Missatges().size(), 2);
    EXPECT_EQ(segon.Sessions(), 1);

    // A host where nobody listens: three attempts logged, counted down, and no password.
    const QString log = carpeta.filePath(QStringLiteral("M72LOGSMTP.TXT"));
    // No redirection rule here: the sender goes straight to port 1, the port the log must name.
    tM72ProcessadorEnvio dolent(Compte(QStringLiteral("127.0.0.1:1")).Cfg);
    dolent.FitxerLog = log;
    EXPECT_EQ(dolent.PeticioEnvio(QStringLiteral("n"), QStringLiteral("a@acme.es"), teEMail, cap, Rtf("x")),
              tM72ResultatEnvio_ErrorConnexioSMTP);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    // The accented letter is written as its code, f3, and the log is read as Latin-1, where that
    // byte is the same letter. The captured digit is the attempt number.
    const QRegularExpression intent(QStringLiteral("Intento Conexi\\x{f3}n: (\\d)"));
    QStringList intents;
    for (auto it = intent.globalMatch(text); it.hasNext();)
        intents << it.next().captured(1);
    // Comparing the whole list checks the number of attempts and their order at once.
    EXPECT_EQ(intents, (QStringList{"3", "2", "1"}));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fecha: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Usuario: ana\r\nPort: 1\r\n")));
    // The account does have this password, so its absence shows that the log names the user but
    // leaves the password out.
    EXPECT_FALSE(text.contains(QStringLiteral("secreta")));
}
