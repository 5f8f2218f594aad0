// The restore from the mailbox without its window: the rows a backup mail's header gives, and
// whole runs against POP3 and IMAP stand-ins on 127.0.0.1 with a real mailed archive: the list
// (ordinary mails left out, the open company's newest mail current), the download, the restore
// into a company, the mail deleted only once its archive is in place, the delete button with its
// log entry, and the connection failures with their messages.

#include "CopiaFixture.h"
#include "CopiaSeguretatBustia.h"
#include "CopiaSeguretatEnviament.h"
#include "CopiaSeguretatExecucio.h"
#include "CopiaSeguretatEscriptor.h"
#include "CopiaSeguretatFormat.h"
#include "CopiaSeguretatRecuperacioExecucio.h"
#include "DbConnection.h"
#include "ServidorCorreuProva.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

// Checks two free functions without any mailbox: FilaCorreuCopia, which turns a mail's header into
// a list row or rejects it, and OrdenaFilesCorreu, which sorts the rows.
TEST(FilaCorreuCopiaTest, RowsOfBackupMailsByColumn)
{
    // Per case: the subject, the running program's code, whether the mail is listed, and the
    // expected program, company and year. The first six characters mark the kind of backup. After
    // "@@@40@" the rest is split, so "TAXORA7 0001 PEÑA, S.L. (2018)" gives "TAXORA7", "0001 PEÑA,
    // S.L." and "2018". The other markers put a fixed label in the company column and leave the
    // year empty.
    const struct {
        const char* assumpte;
        const char* programa2;
        bool llistat;
        const char* programa;
        const char* empresa;
        const char* exercici;
    } casos[] = {
        {"@@@40@TAXORA7 0001 PEÑA, S.L. (2018)", "TX", true, "TAXORA7", "0001 PEÑA, S.L.", "2018"},
        {"@I@40@TAXORA7", "TX", true, "TAXORA7", "Imágenes y anexos", ""},
        {"@T@40@", "TX", true, "Correspondencia", "Textos de correspondencia", ""},
        {"@D@40@TAXORA7", "TX", true, "TAXORA7", "Formatos de documentos", ""},
        {"@U@40@TAXORA7", "TX", true, "TAXORA7", "Usuarios y niveles de acceso", ""},
        // A sibling product sharing the running program's code is shown as the running program.
        {"@@@40@SILVEX7 0002 B (2019)", "KV", true, "PROGRAMA", "0002 B", "2019"},
        {"@@@40@SILVEX7 0002 B (2019)", "TX", true, "SILVEX7", "0002 B", "2019"},
        {"Factura 12", "TX", false, "", "", ""},
    };
    for (const auto& cas : casos) {
        RegMiss reg;
        reg.Subject = QString::fromUtf8(cas.assumpte);
        // The blanks around the address must be gone from the row, and the hour below loses its
        // seconds: "10:20:30" becomes "10:20".
        reg.From = QStringLiteral(" ana@example.com ");
        reg.Data = QStringLiteral("04/03/18");
        reg.Hora = QStringLiteral("10:20:30");
        reg.NumMissatge = QStringLiteral("3");
        tM72FilaCorreuCopia fila;
        // The running program's name follows its code, which is why the same SILVEX7 subject is
        // expected as "PROGRAMA" under KV and stays "SILVEX7" under TX.
        const QString programa = QString::fromLatin1(cas.programa2) == QLatin1String("KV") ? QStringLiteral("PROGRAMA")
                                                                                          : QStringLiteral("TAXORA7");
        ASSERT_EQ(FilaCorreuCopia(reg, QString::fromLatin1(cas.programa2), programa, fila), cas.llistat) << cas.assumpte;
        // A rejected mail has no row worth comparing; its expected columns are blank in the table.
        if (!cas.llistat)
            continue;
        EXPECT_EQ(fila.Programa, QString::fromUtf8(cas.programa)) << cas.assumpte;
        EXPECT_EQ(fila.Empresa, QString::fromUtf8(cas.empresa)) << cas.assumpte;
        EXPECT_EQ(fila.Exercici, QString::fromUtf8(cas.exercici)) << cas.assumpte;
        EXPECT_EQ(fila.Remitent, QStringLiteral("ana@example.com"));
        EXPECT_EQ(fila.Hora, QStringLiteral("10:20"));
        EXPECT_EQ(fila.NumMissatge, QStringLiteral("3"));
        // The row keeps the marker whole, for instance "@I@40@".
        EXPECT_EQ(fila.Marca, QString::fromUtf8(cas.assumpte).left(6));
    }

    // Company ascending, then year, date and time newest first.
    QList<tM72FilaCorreuCopia> files;
    auto fila = [](const char* parEmpresa, const char* parExercici, const char* parData, const char* parHora) {
        tM72FilaCorreuCopia f;
        f.Empresa = QString::fromLatin1(parEmpresa);
        f.Exercici = QString::fromLatin1(parExercici);
        f.Data = QString::fromLatin1(parData);
        f.Hora = QString::fromLatin1(parHora);
        return f;
    };
    // Given out of order. The 2017 row is dated 31/12/18, later than the 01/02/18 of a 2018 row,
    // and still has to come after it, because the year outranks the date. Company 0002 goes last
    // whatever its date.
    files << fila("0002 B", "2018", "01/01/19", "10:00") << fila("0001 A", "2017", "31/12/18", "10:00")
          << fila("0001 A", "2018", "01/02/18", "09:00") << fila("0001 A", "2018", "05/01/19", "08:00");
    OrdenaFilesCorreu(files);
    QStringList ordre;
    for (const auto& f : files)
        ordre << f.Empresa + u'/' + f.Exercici + u'/' + f.Data;
    EXPECT_EQ(ordre, (QStringList{"0001 A/2018/05/01/19", "0001 A/2018/01/02/18", "0001 A/2017/31/12/18",
                                  "0002 B/2018/01/01/19"}));
}

// Makes one real archive of company 0001 and offers it as mails in a test mailbox. The row with
// "del buzon" is written before the archive is made, so finding that text in another company shows
// that its data came out of the archive.
class BustiaCopiesTest : public CopiaFixture {
protected:
    void SetUp() override
    {
        CopiaFixture::SetUp();
        // The calls below need the context that the base class prepares, so a skipped or failed
        // base stops here.
        if (IsSkipped() || HasFatalFailure())
            return;
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (1, 'del buzon', 1)"));
        // The archive as the backup mails it: ".ZQ9", its first byte cleared.
        const QString zip = CreaCopiaEmpresa(connexio, QStringLiteral("TX"), QStringLiteral("2018"),
                                             QStringLiteral("0001"), carpeta + u'/', QString(),
                                             QDateTime(QDate(2018, 3, 4), QTime(10, 11, 12)));
        ASSERT_FALSE(zip.isEmpty());
        // Swaps the three letters of the extension and leaves the dot, so the mailed file keeps
        // the name the backup gave it.
        arxiu = zip.left(zip.size() - 3) + QStringLiteral("ZQ9");
        ASSERT_TRUE(QFile::rename(zip, arxiu));
        EsborraSignaturaZip(arxiu);
    }

    // Builds the raw text of a mail with CRLF line ends: plain text alone, or a multipart with a
    // short text and the archive as a base64 attachment. The date is the caller's, since the list
    // sorts by it. An archive that cannot be opened gives an empty mail.
    QByteArray Correu(const QByteArray& parAssumpte, const QByteArray& parData, bool parAmbArxiu) const
    {
        QByteArray capcalera = "From: Ana <ana@example.com>\r\nTo: ana@example.com\r\nSubject: " + parAssumpte
                               + "\r\nDate: " + parData + "\r\nMIME-Version: 1.0\r\n";
        if (!parAmbArxiu)
            return capcalera + "Content-Type: text/plain\r\n\r\nHola\r\n";
        QFile f(arxiu);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray base64 = f.readAll().toBase64();
        // Breaks the base64 into lines of 76 characters. The step is 78 because each inserted CRLF
        // pushes the rest two places on: the breaks fall at 76, 154, 232 and so on.
        for (qsizetype i = 76; i < base64.size(); i += 78)
            base64.insert(i, "\r\n");
        const QByteArray nom = QFileInfo(arxiu).fileName().toLatin1();
        return capcalera + "Content-Type: multipart/mixed; boundary=\"F\"\r\n\r\n"
               + "--F\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nCopia de seguridad adjunta\r\n"
               + "--F\r\nContent-Type: application/octet-stream; name=\"" + nom + "\"\r\n"
               + "Content-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + nom
               + "\"\r\n\r\n" + base64 + "\r\n--F--\r\n";
    }

    // The position in this list is the message number the tests expect: 1 is the ordinary mail, 2
    // and 3 are the company's mails of 4 and 5 March, 4 is the pictures mail.
    QList<QByteArray> Bustia() const
    {
        return {Correu("Factura", "Sun, 04 Mar 2018 09:00:00 +0100", false),
                Correu("@@@40@TAXORA7 0001 EMPRESA (2018)", "Sun, 04 Mar 2018 10:20:00 +0100", true),
                Correu("@@@40@TAXORA7 0001 EMPRESA (2018)", "Mon, 05 Mar 2018 11:30:00 +0100", true),
                Correu("@I@40@TAXORA7", "Mon, 05 Mar 2018 12:00:00 +0100", true)};
    }

    // Creates the mailbox object for a server, with the right password unless another is given. It
    // answers yes to every confirmation and records the number of each message instead of showing
    // it. Entorn.Recupera stays unset, so a test that restores has to supply it before accepting.
    // The callback captures the fixture, which must outlive the object.
    std::unique_ptr<TM72FinestraCopiaSeguretatRecuperacio4_B> Finestra(const ServidorCorreuProva& parServidor,
                                                                       const QString& parClau = QStringLiteral("secreta"))
    {
        auto b = std::make_unique<TM72FinestraCopiaSeguretatRecuperacio4_B>(
            parServidor.Servidor(), QStringLiteral("ana"), parClau, QStringLiteral("TAXORA7"), QStringLiteral("TX"));
        // Written without zeros, whereas the mails' subjects say 0001.
        b->ActiuEmpresa = QStringLiteral("1");
        b->ActiuExercici = QStringLiteral("2018");
        b->Entorn.Missatge = [this](int parTexte) { missatges << parTexte; };
        b->Entorn.Confirma = [](int) { return true; };
        return b;
    }

    // Reads a company through a connection of its own. If its database cannot be opened the list
    // is empty, so a company that was never restored fails the comparison and does not break the
    // query.
    QStringList Conceptes(const QString& parEmpresa)
    {
        QStringList conceptes;
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), parEmpresa, connexio);
        if (!connexio.Connected())
            return conceptes;
        auto query = connexio.Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV"));
        while (query->Next())
            conceptes << query->Value(0).toString().trimmed();
        return conceptes;
    }

    // Full path of the mailed archive; the tests compare its file name with that of the downloaded
    // attachment.
    QString arxiu;
    // Message numbers in the order they were given. They add up over the fixture's life, so each
    // step clears the list before it checks it.
    QList<int> missatges;
};

// Three mailbox objects in turn work on one server, whose mails go from 4 to 4, 3 and 2: a restore
// that recovers nothing, a real one, and a deletion. Each object lives in its own block, so it is
// gone before the server's mails are counted.
TEST_P(BustiaCopiesTest, TheChosenMailIsRestoredAndLeavesTheMailboxOnlyThen)
{
    for (const bool imap : {false, true}) {
        SCOPED_TRACE(imap ? "IMAP" : "POP3");
        ServidorCorreuProva servidor(imap, Bustia());
        missatges.clear();
        {
            auto b = Finestra(servidor);
            b->CarregaMissatges();
            EXPECT_TRUE(missatges.isEmpty()) << missatges.value(0);
            ASSERT_EQ(b->Files.size(), 3) << "the ordinary mail is not listed";
            EXPECT_EQ(b->Estat, etVisualitzantHeaders);
            // The open company's newest mail is current.
            ASSERT_EQ(b->FilaActual, 0);
            const tM72FilaCorreuCopia& actual = b->Files.at(0);
            EXPECT_EQ(actual.Empresa, QStringLiteral("0001 EMPRESA"));
            EXPECT_EQ(actual.Exercici, QStringLiteral("2018"));
            EXPECT_EQ(actual.Data, QStringLiteral("05/03/18"));
            // The number is the place in the mailbox and not the row: row 0 is message 3, the mail
            // of 5 March.
            EXPECT_EQ(actual.NumMissatge, QStringLiteral("3"));
            EXPECT_EQ(actual.Remitent, QStringLiteral("ana@example.com"));
            // Rows sort by company text, so the pictures mail comes after both "0001 EMPRESA"
            // rows.
            EXPECT_EQ(b->Files.at(2).Empresa, QStringLiteral("Imágenes y anexos"));

            // A restore that puts nothing in place leaves the mail where it was.
            b->Entorn.Recupera = [](const QString& parFitxer, bool& parRecuperat) {
                EXPECT_TRUE(QFileInfo::exists(parFitxer));
                parRecuperat = false;
                return 2;
            };
            // The first accept downloads: it returns 0 and leaves the text and the attachment's
            // path in the object. The second hands that file to Recupera and returns its result,
            // here 2.
            EXPECT_EQ(b->Accepta(), 0) << "a second accept is needed";
            EXPECT_EQ(b->Estat, etMissatgeBaixat);
            EXPECT_TRUE(b->TextMissatge.contains(QStringLiteral("Copia de seguridad adjunta")));
            ASSERT_EQ(b->MatriuFitxers.size(), 1);
            EXPECT_TRUE(b->MatriuFitxers.at(0).endsWith(QFileInfo(arxiu).fileName()));
            EXPECT_EQ(b->Accepta(), 2);
            EXPECT_EQ(b->Estat, etAnarARecuperar);
        }
        // Recupera did run, but it reported false through parRecuperat, so all four mails are
        // still there.
        EXPECT_EQ(servidor.Missatges().size(), 4);

        {
            auto b = Finestra(servidor);
            b->CarregaMissatges();
            ASSERT_EQ(b->Files.size(), 3);
            // Now the real restore, into company 0007 so that 0001 is not touched. The flag comes
            // from the list of recovered items and not from the returned number, since it is what
            // tells the mailbox object that the archive is in place.
            b->Entorn.Recupera = [this](const QString& parFitxer, bool& parRecuperat) {
                tM72EntornRecuperacio entorn;
                // An error reported by the restore fails the test without stopping it, so the
                // checks below still run.
                entorn.Error = [](const QString& parText) { ADD_FAILURE() << parText.toStdString(); };
                entorn.PreguntaEmpresa = [](QString& parEmpresa) {
                    parEmpresa = QStringLiteral("0007");
                    return true;
                };
                // Agrees to any replacement, so the restore is never held up by that question.
                entorn.ConfirmaSubstitucio = [](const QStringList&) { return true; };
                tM72OrigenRecuperacio origen;
                origen.CompteCorreu = QStringLiteral("ana");
                tM72ExecucioRecuperacio execucio(*context, {parFitxer}, QStringLiteral("TX"), origen);
                const int resultat = execucio.Executa(entorn);
                parRecuperat = !execucio.Recuperats.isEmpty();
                return resultat;
            };
            EXPECT_EQ(b->Accepta(), 0);
            EXPECT_EQ(b->Accepta(), 1);
            EXPECT_TRUE(missatges.isEmpty()) << missatges.value(0);
            EXPECT_EQ(Conceptes(QStringLiteral("0007")), QStringList{QStringLiteral("del buzon")});
        }
        const QList<QByteArray> queden = servidor.Missatges();
        // Fatal because at(1) follows. With message 3 gone the order is the ordinary mail, the one
        // of 4 March and the pictures.
        ASSERT_EQ(queden.size(), 3);
        EXPECT_TRUE(queden.at(1).contains("Sun, 04 Mar 2018")) << "the restored mail is gone, the other stays";

        // The delete button: the pictures mail goes, with its log entry.
        {
            auto b = Finestra(servidor);
            b->CarregaMissatges();
            ASSERT_EQ(b->Files.size(), 2);
            // Two rows are left, the company's older mail and the pictures; the second is chosen
            // by hand.
            b->FilaActual = 1;
            ASSERT_TRUE(b->PotEsborrar());
            b->Esborra();
            ASSERT_EQ(b->Files.size(), 1);
            EXPECT_EQ(b->Files.at(0).Empresa, QStringLiteral("0001 EMPRESA"));
            // Still number 2, as the ordinary mail keeps its place in the mailbox although it is
            // not listed.
            EXPECT_EQ(b->Files.at(0).NumMissatge, QStringLiteral("2"));
        }
        EXPECT_EQ(servidor.Missatges().size(), 2);
        QFile log(root.file(QStringLiteral("TXZEVU.TXT")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString entrades = QString::fromLatin1(log.readAll());
        EXPECT_TRUE(entrades.contains(QStringLiteral("E-Mail Origen: ana"))) << entrades.toStdString();
        EXPECT_TRUE(entrades.contains(QStringLiteral("Ruta Origen: E-MAIL")));
        // The header's moment in local time.
        const QDateTime moment = QDateTime::fromString(QStringLiteral("2018-03-05T12:00:00+01:00"), Qt::ISODate).toLocalTime();
        EXPECT_TRUE(entrades.contains(QStringLiteral("Fecha/Hora Origen: ") + moment.toString(QStringLiteral("dd/MM/yy HH:mm"))))
            << entrades.toStdString();
        log.close();
        // The log and company 0007 are removed so that the IMAP pass does not find what the POP3
        // pass left: an old entry would satisfy the contains checks even if nothing new had been
        // written.
        QFile::remove(log.fileName());
        context->EsborraBDEmpresa(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("0007"));
    }
}

// Each block has a server of its own and compares the whole list of messages, so a second message
// would fail as much as a missing one. The number of sessions tells an immediate refusal from one
// that comes after several tries.
TEST_P(BustiaCopiesTest, FailuresLeaveTheListEmptyWithTheirMessage)
{
    for (const bool imap : {false, true}) {
        SCOPED_TRACE(imap ? "IMAP" : "POP3");
        {
            // A refused account: IMAP says so at once, POP3 after its tries.
            ServidorCorreuProva servidor(imap, Bustia());
            missatges.clear();
            auto b = Finestra(servidor, QStringLiteral("dolenta"));
            b->CarregaMissatges();
            EXPECT_TRUE(b->Files.isEmpty());
            // The state is the same as after a successful load; what tells a failure is the empty
            // list and the message.
            EXPECT_EQ(b->Estat, etVisualitzantHeaders);
            // IMAP reports 3391 after a single session. POP3 opens three and then reports 3393,
            // the number that an unreachable server gives as well.
            EXPECT_EQ(missatges, QList<int>{imap ? 3391 : 3393});
            EXPECT_EQ(servidor.Sessions(), imap ? 1 : 3);
            EXPECT_FALSE(b->PotAcceptar());
            EXPECT_FALSE(b->PotEsborrar());
        }
        {
            // A plain port without STARTTLS: refused at the first try, the password never sent.
            ServidorCorreuProva servidor(imap, Bustia(), false);
            // The right password is used here, so the refusal comes from the connection and not
            // from the account.
            missatges.clear();
            auto b = Finestra(servidor);
            b->CarregaMissatges();
            EXPECT_TRUE(b->Files.isEmpty());
            EXPECT_EQ(missatges, QList<int>{3398});
            EXPECT_EQ(servidor.Sessions(), 1);
            EXPECT_EQ(servidor.ClausEnClar, 0);
        }
        {
            // The connection works but there are no mails, which has a number of its own, 3392,
            // and leaves the grid inactive.
            ServidorCorreuProva servidor(imap, {});
            missatges.clear();
            auto b = Finestra(servidor);
            b->CarregaMissatges();
            EXPECT_EQ(missatges, QList<int>{3392});
            EXPECT_FALSE(b->ReixaActiva());
        }
        {
            // Nothing listens there any more.
            int port;
            {
                // A server is started just to obtain a port and is destroyed at the end of the
                // block, so the connection below goes to a port that was valid a moment ago.
                ServidorCorreuProva servidor(imap, {});
                port = servidor.port;
            }
            missatges.clear();
            // Built by hand because Finestra needs a live server. The constructor takes no
            // protocol, and the host name is all that differs between the two passes.
            TM72FinestraCopiaSeguretatRecuperacio4_B b(
                (imap ? QStringLiteral("imap.localhost:") : QStringLiteral("127.0.0.1:")) + QString::number(port),
                QStringLiteral("ana"), QStringLiteral("secreta"), QStringLiteral("TAXORA7"), QStringLiteral("TX"));
            b.Entorn.Missatge = [this](int parTexte) { missatges << parTexte; };
            b.CarregaMissatges();
            EXPECT_EQ(missatges, QList<int>{3393});
        }
    }
}

// Follows one archive all the way round: the backup run hands it over, it is sent by SMTP, read
// back from the received mail, served again by POP3 and restored into company 0008. Every step
// uses what the previous one left, so their order cannot change.
TEST_P(BustiaCopiesTest, AMailedBackupIsHandedToTheCorrespondenceAndComesBackThroughTheMailbox)
{
    // Port 465 selects smtps, TLS from the first byte. An address without a port gets plain smtp
    // on port 25.
    EXPECT_EQ(UrlServidorSortida(QStringLiteral("smtp.example.com:465")), QStringLiteral("smtps://smtp.example.com:465"));
    EXPECT_EQ(UrlServidorSortida(QStringLiteral("smtp.example.com")), QStringLiteral("smtp://smtp.example.com:25"));

    tM72Opcions opcions;
    opcions.fPosaValorOpcio(copia::TipusCopia, 0);
    opcions.fPosaValorOpcio(copia::Dades, QStringLiteral("S"));
    opcions.fPosaValorOpcio(copia::Correu, QStringLiteral("S"));
    QStringList errors;
    tM72EntornExecucioCopia entorn;
    // Errors are collected and not raised as failures, since the first run is meant to give one.
    entorn.Error = [&](const QString& parText) { errors << parText; };
    QString lliurat, assumpte;
    std::optional<tM72TipusCopiaSeguretat> tipus;
    QTemporaryDir correspondencia;
    // The mail carries the archive under its own name, which the restore reads.
    const QString copiaCorrespondencia = correspondencia.filePath(QStringLiteral("TX_2018_0001_20180306_080000.ZQ9"));
    // Installs the hand-over callback for the next run. The answer is captured by value because
    // the parameter is gone by the time the run calls it; the test's locals are captured by
    // reference and outlive both runs.
    auto lliura = [&](bool parAccepta) {
        entorn.EnviaCorreu = [&, parAccepta](const QString& parFitxer, const QString& parAssumpte,
                                             tM72TipusCopiaSeguretat parTipus, QString& parError) {
            lliurat = parFitxer;
            assumpte = parAssumpte;
            tipus = parTipus;
            if (!parAccepta) {
                parError = QStringLiteral("Sin acceso a la correspondencia");
                return false;
            }
            // The file is copied out during the call, because the run's own copy no longer exists
            // once the run has ended. QFile::copy does not overwrite, and the refused run returns
            // before reaching it, so the target name is free.
            return QFile::copy(parFitxer, copiaCorrespondencia);
        };
    };

    // A refused hand-over: the run fails with the reason, nothing is left behind, no log entry.
    lliura(false);
    {
        tM72ExecucioCopia copia(*context, opcions, QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("2018"),
                                QStringLiteral("0001"));
        // The text put in parError reaches the run's Error callback, and the run ends as cancelled
        // with nothing counted as sent.
        EXPECT_EQ(copia.Executa(entorn), rcCancelada);
        EXPECT_TRUE(copia.ArxiusEnviats.isEmpty());
    }
    EXPECT_EQ(errors, QStringList{QStringLiteral("Sin acceso a la correspondencia")});
    EXPECT_FALSE(QFileInfo::exists(lliurat)) << "the archive not handed over is not left behind";
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("TXZEVU.TXT"))));

    // Drops the refusal's text, so that the accepted run has to end with an empty list.
    errors.clear();
    lliura(true);
    {
        tM72ExecucioCopia copia(*context, opcions, QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("2018"),
                                QStringLiteral("0001"));
        // The fixed moment makes the archive's name predictable. The assertion is fatal because
        // the rest of the test mails this archive.
        ASSERT_EQ(copia.Executa(entorn, QDateTime(QDate(2018, 3, 6), QTime(8, 0, 0))), rcFeta);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(copia.ArxiusEscrits.isEmpty()) << "nothing is left in a folder";
        // The name alone, without a folder.
        EXPECT_EQ(copia.ArxiusEnviats, QStringList{QStringLiteral("TX_2018_0001_20180306_080000.ZQ9")});
    }
    EXPECT_EQ(QFileInfo(lliurat).fileName(), QStringLiteral("TX_2018_0001_20180306_080000.ZQ9"));
    EXPECT_FALSE(QFileInfo::exists(lliurat)) << "the run's own copy goes with its folder";
    ASSERT_TRUE(tipus.has_value());
    EXPECT_EQ(*tipus, tcsCopiaSeguretat);
    // The run hands over a plain text as the subject. The marker that the mailbox looks for is put
    // in front later, when the mail is sent.
    EXPECT_EQ(assumpte, TextCopia(3320));
    // The correspondence's spooler writes the operations log once it has sent it, not the run.
    EXPECT_FALSE(QFileInfo::exists(root.file(QStringLiteral("TXZEVU.TXT"))));

    // The mail the spooler sends, under the subject the correspondence marks it with (its marker,
    // the program, the company's number as a number and its name, the year).
    ServidorCorreuProva smtp(ServidorCorreuProva::Smtp, {});
    // Host with port, user, password and sender; the mail below goes to the sender's own address.
    const tM72CompteSortida compte{QStringLiteral("127.0.0.1:%1").arg(smtp.port), QStringLiteral("ana"),
                                   QStringLiteral("secreta"), QStringLiteral("ana@example.com"), {}};
    QString error;
    // The marker of this kind of copy is the "@@@40@" seen in the received subject. The company
    // goes as "1" and not "0001", the form the rows must also accept.
    ASSERT_TRUE(EnviaCorreuCopia(compte, compte.Adreca,
                                 DonaMarcaTipusCopia(int(tcsCopiaSeguretat)) + QStringLiteral("TAXORA7 1 EMPRESA (2018)"),
                                 copiaCorrespondencia, error))
        << error.toStdString();
    const QList<QByteArray> rebuts = smtp.Missatges();
    ASSERT_EQ(rebuts.size(), 1);

    // The mail as it arrived, read back: its subject marks it, its archive has no signature.
    QTemporaryDir privada;
    tM72MissatgeCopia llegit;
    // The attachments are written under the temporary folder and Adjunts holds their paths, so the
    // folder has to live as long as they are read.
    ASSERT_TRUE(LlegeixMissatgeCopia(rebuts.at(0), privada.path(), llegit));
    EXPECT_TRUE(llegit.Assumpte.startsWith(QStringLiteral("@@@40@TAXORA7 1 EMPRESA"))) << llegit.Assumpte.toStdString();
    EXPECT_TRUE(llegit.Assumpte.endsWith(QStringLiteral(" (2018)")));
    ASSERT_EQ(llegit.Adjunts.size(), 1);
    QFile adjunt(llegit.Adjunts.at(0));
    ASSERT_TRUE(adjunt.open(QIODevice::ReadOnly));
    // A zip begins with "PK"; here the first byte is zero and the K remains. The size is given
    // explicitly because a QByteArray made from the literal alone would end at the zero byte.
    EXPECT_EQ(adjunt.read(2), QByteArray("\0K", 2));

    // And the mailbox restores it.
    ServidorCorreuProva pop3(ServidorCorreuProva::Pop3, rebuts);
    auto b = Finestra(pop3);
    b->CarregaMissatges();
    ASSERT_EQ(b->Files.size(), 1);
    EXPECT_EQ(b->Files.at(0).Exercici, QStringLiteral("2018"));
    b->Entorn.Recupera = [this](const QString& parFitxer, bool& parRecuperat) {
        tM72EntornRecuperacio entorn;
        entorn.Error = [](const QString& parText) { ADD_FAILURE() << parText.toStdString(); };
        entorn.PreguntaEmpresa = [](QString& parEmpresa) {
            // A company number that no other step of this test uses, so its rows can come from
            // this restore alone.
            parEmpresa = QStringLiteral("0008");
            return true;
        };
        tM72ExecucioRecuperacio execucio(*context, {parFitxer}, QStringLiteral("TX"), {});
        const int resultat = execucio.Executa(entorn);
        parRecuperat = !execucio.Recuperats.isEmpty();
        return resultat;
    };
    // As before, 0 for the download and then the restore's own result.
    EXPECT_EQ(b->Accepta(), 0);
    EXPECT_EQ(b->Accepta(), 1);
    // The row written before the first archive has come through the mail unchanged.
    EXPECT_EQ(Conceptes(QStringLiteral("0008")), QStringList{QStringLiteral("del buzon")});
}

// Names each run after its engine, in letters only, as GoogleTest accepts no spaces or punctuation
// in these suffixes.
INSTANTIATE_TEST_SUITE_P(Engines, BustiaCopiesTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return std::string(parInfo.param == te_MySql ? "MariaDB" : "Firebird"); });

}  // namespace
