// Backup archives that came by e-mail: the list's reading of their subjects, and a MIME message
// built here whose archive attachment is saved under its base name and restored.

#include "CopiaFixture.h"
#include "CopiaSeguretatCorreu.h"
#include "CopiaSeguretatExecucio.h"
#include "CopiaSeguretatRecuperacioExecucio.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each row gives a subject and what must be read from it. The three accepted prefixes differ only
// in their second character (@, I, U), and the prefix must open the subject: the same text behind
// "Re: " is refused.
TEST(AssumpteCopiaTest, TheListReadsBackupSubjectsOnly)
{
    // The year is the last parenthesised group and the company the text before the first one:
    // "0012 (ACME) (2019)" gives "0012" and "2019", with ACME in neither. Words after the product
    // that aren't followed by a year, as in "TAXORA7 USUARIOS", leave company and year empty.
    const struct {
        QString assumpte;
        bool llistat;
        QString producte, empresa, exercici;
    } casos[] = {
        {"@@@40@TAXORA7 0001 PEÑA, S.L. (2018)", true, "TAXORA7", "0001 PEÑA, S.L.", "2018"},
        {"@@@40@TAXORA7 0012 (ACME) (2019)", true, "TAXORA7", "0012", "2019"},
        {"@I@40@TAXORA7", true, "TAXORA7", "", ""},
        {"@U@40@TAXORA7 USUARIOS", true, "TAXORA7", "", ""},
        {"Re: @@@40@TAXORA7 0001 X (2018)", false, "", "", ""},
        {"Factura de enero", false, "", "", ""},
    };
    for (const auto& cas : casos) {
        // A new struct for each row, so a refused subject has to leave all three fields empty and
        // nothing can remain from the row before.
        tM72AssumpteCopia assumpte;
        EXPECT_EQ(LlegeixAssumpteCopia(cas.assumpte, assumpte), cas.llistat) << cas.assumpte.toStdString();
        EXPECT_EQ(assumpte.Producte, cas.producte) << cas.assumpte.toStdString();
        EXPECT_EQ(assumpte.Empresa, cas.empresa) << cas.assumpte.toStdString();
        EXPECT_EQ(assumpte.Exercici, cas.exercici) << cas.assumpte.toStdString();
    }
    // Style content goes with its tag, while a paragraph end and a br each give one line break,
    // with none left at the end. Entities have to be decoded after the tags are removed: otherwise
    // &lt;empresa&gt; would become a tag itself and vanish.
    EXPECT_EQ(TextDeHtml(QStringLiteral("<html><head><style>p{}</style></head><body><p>Copia&nbsp;de</p>"
                                        "<p>la &lt;empresa&gt;<br>1</p></body></html>")),
              QStringLiteral("Copia de\nla <empresa>\n1"));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own to be instantiated
// by engine.
class CorreuCopiaTest : public CopiaFixture {};

TEST_P(CorreuCopiaTest, AMailedArchiveIsSavedUnderItsBaseNameAndRestored)
{
    {
        // The inner block ends this connection's life before the copy of the same company starts.
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (1, 'por correo', 1)"));
    }
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(copia::TipusCopia, 0);
    opcions.fPosaValorOpcio(copia::Dades, QStringLiteral("S"));
    opcions.fPosaValorOpcio(copia::Desti, carpeta);
    tM72ExecucioCopia copia(*context, opcions, QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("2018"),
                            QStringLiteral("1"));
    // Must stop the test on failure, since the next line takes the first written file without
    // looking at the list's size.
    ASSERT_EQ(copia.Executa({}, QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12))), rcFeta);
    QFile arxiu(copia.ArxiusEscrits.at(0));
    ASSERT_TRUE(arxiu.open(QIODevice::ReadOnly));
    const QByteArray bytes = arxiu.readAll();
    const QString nom = QFileInfo(arxiu).fileName();

    // The sender's program names the attachment with a path: only its base name counts.
    QByteArray base64 = bytes.toBase64();
    // Breaks the text into lines of 76 characters. The step is 78 because each inserted CR LF
    // shifts the rest by two: 200 characters get breaks at 76 and 154, giving lines of 76, 76 and
    // 48. The size is read again on each pass, as it grows.
    for (qsizetype i = 76; i < base64.size(); i += 78)
        base64.insert(i, "\r\n");
    const QByteArray missatge =
        "From: Ana <ana@example.com>\r\n"
        "To: oficina@example.com\r\n"
        "Subject: =?ISO-8859-1?Q?@@@40@TAXORA7_0001_PE=D1A_(2018)?=\r\n"
        "Date: Sun, 04 Mar 2018 10:20:00 +0100\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"FRONTERA\"\r\n\r\n"
        "This is a multi-part message in MIME format.\r\n"
        "--FRONTERA\r\nContent-Type: multipart/alternative; boundary=\"ALT\"\r\n\r\n"
        "--ALT\r\nContent-Type: text/plain; charset=ISO-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
        "Copia de la empresa PE=D1A\r\n"
        "--ALT\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
        "<html><body><p>Copia <b>adjunta</b></p></body></html>\r\n"
        "--ALT--\r\n"
        "--FRONTERA\r\nContent-Type: application/octet-stream; name=\"" + nom.toLatin1() + "\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: attachment; filename=\"..\\\\..\\\\" + nom.toLatin1() + "\"\r\n\r\n"
        + base64 + "\r\n--FRONTERA--\r\n";

    // Deletes its folder when destroyed, so it has to outlive the restore below, which reads the
    // attachment from there.
    QTemporaryDir privada;
    ASSERT_TRUE(privada.isValid());
    tM72MissatgeCopia llegit;
    QString error;
    ASSERT_TRUE(LlegeixMissatgeCopia(missatge, privada.path(), llegit, &error)) << error.toStdString();
    EXPECT_EQ(llegit.Assumpte, QStringLiteral("@@@40@TAXORA7 0001 PEÑA (2018)"));
    // Both alternatives must reach the text: the plain one decoded from quoted-printable, the HTML
    // one with its tags removed.
    EXPECT_TRUE(llegit.Text.contains(QStringLiteral("Copia de la empresa PEÑA"))) << llegit.Text.toStdString();
    EXPECT_TRUE(llegit.Text.contains(QStringLiteral("Copia adjunta"))) << llegit.Text.toStdString();
    EXPECT_FALSE(llegit.Text.contains(u'<'));
    // Exactly one attachment: the text parts are not listed. The check also guards the at(0) that
    // follows.
    ASSERT_EQ(llegit.Adjunts, QStringList{QDir(privada.path()).filePath(nom)});
    QFile adjunt(llegit.Adjunts.at(0));
    ASSERT_TRUE(adjunt.open(QIODevice::ReadOnly));
    EXPECT_EQ(adjunt.readAll(), bytes);
    // The archive holds a company's year: its owner's only.
    EXPECT_EQ(adjunt.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(QFileInfo::exists(QDir(privada.path()).filePath(QStringLiteral("../../") + nom)));

    tM72EntornRecuperacio entorn;
    QStringList errors;
    entorn.Error = [&](const QString& parText) { errors << parText; };
    // Answers 7 when asked for the company, so the archive of 0001 is restored as another company.
    entorn.PreguntaEmpresa = [](QString& parEmpresa) {
        parEmpresa = QStringLiteral("7");
        return true;
    };
    tM72ExecucioRecuperacio execucio(*context, llegit.Adjunts, QStringLiteral("TX"), {});
    EXPECT_EQ(execucio.Executa(entorn), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    DbConnection restaurada;
    // The answer "7" is found padded to four digits, as 0007. Reading the row there proves it came
    // out of the attachment, because the insert above went to 0001.
    context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0007"), restaurada);
    auto query = restaurada.Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV"));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0).toString().trimmed(), QStringLiteral("por correo"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CorreuCopiaTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return std::string(parInfo.param == te_MySql ? "MariaDB" : "Firebird"); });

}  // namespace
