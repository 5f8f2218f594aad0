// The old mail reader's logic half: which subjects each mode lists, the grid's cells, buttons by
// state, how the server text is reached (ports and TLS), the provider whose messages go at once,
// and whole sessions against the tests' POP3 and IMAP stand-ins: a listing, the download with
// its attachments (never more than ten saved), the second OK that deletes on the server, ANT that
// keeps the message and deletes what was saved, DEL, a rejected IMAP log-in.

#include "M61MAILR.Regles.h"

#include "BustiaCorreu.h"
#include "CopiaSeguretatCorreu.h"
#include "ServidorCorreuProva.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The rules tests call free functions with plain values; the session tests drive a
// TM61LectorCorreu against a ServidorCorreuProva, once for each protocol. A session runs Activa,
// which fills Files, then Accepta or Esborra with a row number counted from 1, then Tanca, and
// Estat tells how far it has come. What the reader tells or asks the user arrives through the
// Entorn callbacks and is noted in fMissatges. What is left on the server is judged after the
// reader has been closed and destroyed.
TEST(MailReaderRules, EachModeListsItsMarkersForTheRunningProgram)
{
    struct Cas {
        int mode;
        const char* assumpte;
        const char* programa;
        bool llistat;
    };
    // The marker is weighed against the mode first, the program after it. "@C@" and "@T@" need a
    // matching program, while "@E@LEDGA7" and "@O@LEDGA7" are listed for TAXORA7 too, and "@I@"
    // names no program at all. A subject without a marker is not listed.
    const Cas casos[] = {
        {mlcCopies, "@C@TAXORA7 Copia de seguridad 001", "TAXORA7", true},
        {mlcCopies, "@C@LEDGA7 Copia de seguridad 001", "TAXORA7", false},
        {mlcCopies, "@@@TAXORA7 TAXORA7 001 ACME", "TAXORA7", false},
        // Only the three products that share messages accept each other's copies.
        {mlcCopies, "@C@KORVA7 Copia", "DURMA7", true},
        {mlcCopies, "@C@KORVA7 Copia", "TAXORA7", false},
        {mlcCopies, "@C@TAXORA7 Copia", "KORVA7", false},
        {mlcOrdinaris, "@@@TAXORA7 TAXORA7 001 ACME", "TAXORA7", true},
        {mlcOrdinaris, "@D@TAXORA7 Duplicado", "TAXORA7", true},
        {mlcOrdinaris, "@T@TAXORA7 Texto", "TAXORA7", true},
        {mlcOrdinaris, "@T@SALARO7 Texto", "TAXORA7", false},
        {mlcOrdinaris, "@I@Aviso para todos", "TAXORA7", true},
        {mlcOrdinaris, "@E@LEDGA7 Envio", "TAXORA7", true},
        {mlcOrdinaris, "@C@TAXORA7 Copia", "TAXORA7", false},
        {mlcOrdinaris, "Factura de diciembre", "TAXORA7", false},
        {mlcMarcaO, "@O@LEDGA7 005 Pedido", "TAXORA7", true},
        {mlcMarcaO, "@@@TAXORA7 TAXORA7 001", "TAXORA7", false},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(ModeAcceptaAssumpte(cas.mode, QString::fromUtf8(cas.assumpte), QString::fromLatin1(cas.programa)), cas.llistat)
            << cas.mode << " " << cas.assumpte << " " << cas.programa;
    // The product is compared as a whole word: SILVEX7 is shared with KORVA7, but one more letter,
    // SILVEX7X, makes it another name.
    EXPECT_TRUE(EsProducteCompartit(QStringLiteral("@C@SILVEX7 x"), QStringLiteral("KORVA7")));
    EXPECT_FALSE(EsProducteCompartit(QStringLiteral("@C@SILVEX7X x"), QStringLiteral("KORVA7")));
}

TEST(MailReaderRules, TheGridShowsTheTextAfterTheProgramAndShortDatesAndTimes)
{
    EXPECT_EQ(TexteMissatgeLector(mlcCopies, QStringLiteral("@C@TAXORA7   Copia 001  ")), QStringLiteral("Copia 001"));
    // "@I@" carries no program: its text starts at the fourth character in modes 0 and 1.
    EXPECT_EQ(TexteMissatgeLector(mlcOrdinaris, QStringLiteral("@I@Aviso general")), QStringLiteral("Aviso general"));
    // In this mode the whole first word is dropped, whatever its marker: "@I@Aviso" goes and
    // "general" stays.
    EXPECT_EQ(TexteMissatgeLector(mlcMarcaO, QStringLiteral("@I@Aviso general")), QStringLiteral("general"));
    // With nothing after the program the cell is empty; it does not fall back to the raw subject.
    EXPECT_EQ(TexteMissatgeLector(mlcOrdinaris, QStringLiteral("@@@TAXORA7")), QString());
    // The text after the program is 150 characters long and is cut to 100.
    const QString llarg = QStringLiteral("@T@TAXORA7 ") + QString(150, u'x');
    EXPECT_EQ(TexteMissatgeLector(mlcOrdinaris, llarg).size(), 100);

    RegMiss reg;
    reg.Data = QStringLiteral("05/03/18");
    reg.Hora = QStringLiteral("10:21:05");
    reg.From = QStringLiteral("ana@example.com");
    reg.Subject = QStringLiteral("@C@TAXORA7 Copia");
    reg.NumMissatge = QStringLiteral("7");
    // The cells are date, time without its seconds, sender, text and message number. The session
    // tests rely on this order when they read Files[n][3] as the text.
    EXPECT_EQ(FilaLectorCorreu(mlcCopies, reg), (QStringList {QStringLiteral("05/03/18"), QStringLiteral("10:21"),
                                                                QStringLiteral("ana@example.com"), QStringLiteral("Copia"),
                                                                QStringLiteral("7")}));
}

TEST(MailReaderRules, ButtonsFollowTheStateAndTheWindowClosesOnlyWhenIdle)
{
    struct Cas {
        int estat;
        bool fila;
        bool graella, esborra, accepta, surt;
    };
    // Without a current row the list loses DEL and OK but can still be left. In elcMissatge the
    // grid is off, so the row cannot change between the download and the second OK. While
    // downloading or deleting, every button is off.
    const Cas casos[] = {
        {elcIniciant, false, true, false, false, false},  {elcLlista, true, true, true, true, true},
        {elcLlista, false, true, false, false, true},     {elcDescarregant, true, false, false, false, false},
        {elcMissatge, true, false, false, true, true},    {elcEsborrant, true, false, false, false, false},
        {elcAcabat, true, false, false, false, false},
    };
    for (const Cas& cas : casos) {
        const TM61BotonsLectorCorreu b = BotonsLectorCorreu(cas.estat, mlcOrdinaris, cas.fila);
        EXPECT_EQ(b.Graella, cas.graella) << cas.estat;
        EXPECT_EQ(b.Esborra, cas.esborra) << cas.estat;
        EXPECT_EQ(b.Accepta, cas.accepta) << cas.estat;
        EXPECT_EQ(b.Surt, cas.surt) << cas.estat;
    }
    // The hint is a text number that depends on the mode, not on the state: both checks use
    // elcLlista.
    EXPECT_EQ(BotonsLectorCorreu(elcLlista, mlcCopies, true).HintEsborra, 633);
    EXPECT_EQ(BotonsLectorCorreu(elcLlista, mlcMarcaO, true).HintEsborra, 630);
    // The loop relies on the states being consecutive, with elcIniciant first and elcAcabat last;
    // a state added after elcAcabat would not be checked. Closing is not the same rule as the Surt
    // button: in elcAcabat that button is off and the window may still close.
    for (int estat = elcIniciant; estat <= elcAcabat; ++estat)
        EXPECT_EQ(LectorCorreuPotTancar(estat), estat == elcLlista || estat == elcMissatge || estat == elcAcabat) << estat;
}

// No port: the protocol's own port and no TLS from the start (STARTTLS before the log-in);
// 995 and 993 are TLS from the start; a port that is no number is 993 with TLS on IMAP, 110 on POP3.
TEST(MailReaderRules, TheServerTextGivesPortAndTls)
{
    using X = tM72XifratCorreu;
    // Without a port the host name alone must settle the protocol: imap.example.com is IMAP on
    // 143, pop.example.com is POP3 on 110.
    const struct {
        const char* servidor;
        int port;
        X xifrat;
        bool imap;
    } casos[] = {
        {"pop.example.com", 110, X::StartTls, false},    {"pop.example.com:995", 995, X::Implicit, false},
        {"pop.example.com:abc", 110, X::StartTls, false}, {"imap.example.com", 143, X::StartTls, true},
        {"imap.example.com:993", 993, X::Implicit, true}, {"imap.example.com:abc", 993, X::Implicit, true},
    };
    for (const auto& cas : casos) {
        const TM61LectorCorreu lector(QString::fromLatin1(cas.servidor), QStringLiteral("ana"), QStringLiteral("x"));
        EXPECT_EQ(lector.EsImap(), cas.imap) << cas.servidor;
        const tM72ConnexioCorreu connexio = lector.Connexio();
        EXPECT_EQ(connexio.Port, cas.port) << cas.servidor;
        EXPECT_EQ(connexio.Xifrat, cas.xifrat) << cas.servidor;
    }
}

TEST(MailReaderRules, TheProviderPrefixesAreASetting)
{
    QTemporaryDir arrel;
    // The new folder holds no M61MAILR.INI yet, so this call returns the built-in prefixes.
    EXPECT_EQ(PrefixosEsborraDirecte(arrel.path()), (QStringList {QStringLiteral("pop.gmail.com"), QStringLiteral("imap.gmail.com")}));
    QFile ini(QDir(arrel.path()).filePath(QStringLiteral("M61MAILR.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Proveedor]\r\nPOP3=pop.correo.example\r\nIMAP=imap.correo.example\r\n");
    // Closing writes out QFile's buffer; without it the next call could read an empty or partial
    // file.
    ini.close();
    const QStringList prefixos = PrefixosEsborraDirecte(arrel.path());
    // The file's values replace the defaults instead of joining them, which is why imap.gmail.com
    // no longer matches below.
    EXPECT_EQ(prefixos, (QStringList {QStringLiteral("pop.correo.example"), QStringLiteral("imap.correo.example")}));
    // Only the beginning has to match: "imap.correo.example.net" starts with the prefix
    // "imap.correo.example".
    EXPECT_TRUE(EsServidorEsborraDirecte(QStringLiteral("imap.correo.example.net"), prefixos));
    EXPECT_FALSE(EsServidorEsborraDirecte(QStringLiteral("imap.gmail.com"), prefixos));
}

// A message of the stand-in: its subject, a plain text and parAdjunts attachments ADJ01.TXT...
QByteArray MissatgeProva(const QString& parAssumpte, int parAdjunts = 0, const QByteArray& parData = "Mon, 05 Mar 2018 10:21:05 +0100")
{
    // Mail lines end in CR LF, and an empty line separates the headers from the body. The default
    // date is the one that the listing test expects as 05/03/18.
    QByteArray m = "From: Ana <ana@example.com>\r\nTo: ana@example.com\r\nDate: " + parData + "\r\nSubject: "
                   + CapcaleraCorreu(parAssumpte) + "\r\nMIME-Version: 1.0\r\n";
    // Without attachments the message is a single text part with no boundary, so both shapes of
    // mail pass through the reader.
    if (parAdjunts == 0)
        return m + "Content-Type: text/plain; charset=utf-8\r\n\r\nTexto del mensaje.\r\n";
    // The sentence before the first "--LIMIT" is a preamble, which MIME readers skip; the text to
    // be shown is "Copia adjunta." in the first part.
    m += "Content-Type: multipart/mixed; boundary=\"LIMIT\"\r\n\r\nThis is a multi-part message in MIME format\r\n";
    m += "--LIMIT\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nCopia adjunta.\r\n";
    // Two digits keep the names in order: 1 gives ADJ01.TXT and 12 gives ADJ12.TXT. Each body is
    // the base64 of "adjunto" and its number, so a test can tell by the content that the file was
    // decoded.
    for (int i = 1; i <= parAdjunts; ++i)
        m += "--LIMIT\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"ADJ"
             + QByteArray::number(i).rightJustified(2, '0') + ".TXT\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
             + QByteArray("adjunto " + QByteArray::number(i)).toBase64() + "\r\n";
    // The two final hyphens mark the end of the last part; without them the multipart message
    // would be cut short.
    return m + "--LIMIT--\r\n";
}

// The parameter is the protocol, so each TEST_P body runs once with POP3 and once with IMAP.
// Googletest builds a new fixture object for each run, and fMissatges therefore starts empty.
class MailReaderSession : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { CertificatServidorCorreuProva::Instancia(); }

    // Returns a reader that is set up but not yet activated, so a test can still change
    // PrefixosDirectes or an Entorn callback before Activa. The callbacks hold this fixture's
    // pointer: the reader must not outlive the fixture, which holds because each test keeps it in
    // a local variable.
    std::unique_ptr<TM61LectorCorreu> Lector(ServidorCorreuProva& parServidor, int parMode,
                                             const QString& parClau = QStringLiteral("secreta"))
    {
        auto lector = std::make_unique<TM61LectorCorreu>(parServidor.Servidor(), QStringLiteral("ana"), parClau);
        lector->Mode = parMode;
        lector->Programa = QStringLiteral("TAXORA7");
        lector->EmpresaOberta = QStringLiteral("01");
        // A warning is noted with its sign turned: text 1426 as a warning becomes -1426, while an
        // ordinary 1431 stays positive. One list thus keeps number, kind and order.
        lector->Entorn.Missatge = [this](int parTexte, bool parAvis) { fMissatges << (parAvis ? -parTexte : parTexte); };
        // Each question is answered with yes, so a deletion goes ahead, and its number stays in
        // the list as proof that it was asked.
        lector->Entorn.Pregunta = [this](int parTexte) {
            fMissatges << parTexte;
            return true;
        };
        return lector;
    }
    QList<int> fMissatges;
};

TEST_P(MailReaderSession, ACopyIsListedDownloadedWithTenAttachmentsAndDeletedOnTheSecondOk)
{
    // Only the second message may be listed: the first has a marker of another mode, the third is
    // for another program and the last has no marker.
    ServidorCorreuProva servidor(GetParam(),
                                 {MissatgeProva(QStringLiteral("@@@TAXORA7 TAXORA7 001 ACME")),
                                  MissatgeProva(QStringLiteral("@C@TAXORA7 Copia de la empresa 001"), 12),
                                  MissatgeProva(QStringLiteral("@C@LEDGA7 Copia ajena")),
                                  MissatgeProva(QStringLiteral("Factura"))});
    auto lector = Lector(servidor, mlcCopies);
    lector->Activa();
    ASSERT_EQ(lector->Estat, elcLlista);
    ASSERT_EQ(lector->Files.size(), 1) << fMissatges.size();
    // The time cell is set against itself and so left out of the comparison. The last cell is the
    // message's number on the server, 2, although it stands in row 1.
    EXPECT_EQ(lector->Files[0], (QStringList {QStringLiteral("05/03/18"), lector->Files[0][1], QStringLiteral("ana@example.com"),
                                                QStringLiteral("Copia de la empresa 001"), QStringLiteral("2")}));

    // First OK: the message is downloaded and shown, its first ten attachments saved.
    EXPECT_FALSE(lector->Accepta(1));
    ASSERT_EQ(lector->Estat, elcMissatge) << (fMissatges.isEmpty() ? 0 : fMissatges.last());
    EXPECT_TRUE(lector->TextMissatge.contains(QStringLiteral("Copia adjunta.")));
    ASSERT_EQ(lector->FitxersAdjunts.size(), 10);
    // The folder's path is kept now, because it is checked again after the reader is gone.
    const QString carpeta = QFileInfo(lector->FitxersAdjunts.first()).absolutePath();
    EXPECT_EQ(QFileInfo(lector->FitxersAdjunts.first()).fileName(), QStringLiteral("ADJ01.TXT"));
    QFile primer(lector->FitxersAdjunts.first());
    ASSERT_TRUE(primer.open(QIODevice::ReadOnly));
    EXPECT_EQ(primer.readAll(), QByteArray("adjunto 1"));
    // Nothing past the tenth was written: closing without OK leaves nothing behind.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files).size(), 10);
    // The download alone removes nothing from the server.
    EXPECT_EQ(servidor.Missatges().size(), 4);

    // Second OK: deleted on the server; the attachments stay for the caller.
    EXPECT_TRUE(lector->Accepta(1));
    EXPECT_EQ(lector->Estat, elcAcabat);
    // True keeps the saved attachments; compare Tanca(false) after a download, which removes them.
    lector->Tanca(true);
    // The list is copied because the reader that owns it is destroyed on the next line.
    const QStringList adjunts = lector->FitxersAdjunts;
    lector.reset();
    // POP3 carries out its deletions only when the session ends with QUIT, so the messages are
    // counted after the reader has gone.
    EXPECT_EQ(servidor.Missatges().size(), 3);
    for (const QByteArray& quedat : servidor.Missatges())
        EXPECT_FALSE(quedat.contains("Copia de la empresa")) << quedat.constData();
    EXPECT_TRUE(QFile::exists(adjunts.first()));
    // Whoever took over the attachments calls this when done with them; it removes the files and
    // their folder as well.
    EsborraAdjuntsLectorCorreu(adjunts);
    EXPECT_FALSE(QFileInfo::exists(carpeta));
    EXPECT_EQ(servidor.ClausEnClar, 0);
}

TEST_P(MailReaderSession, AntAfterTheDownloadDeletesTheAttachmentsAndKeepsTheMessage)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeProva(QStringLiteral("@@@TAXORA7 TAXORA7 001 ACME"), 2),
                                              MissatgeProva(QStringLiteral("@I@Aviso a todos"))});
    auto lector = Lector(servidor, mlcOrdinaris);
    lector->Activa();
    ASSERT_EQ(lector->Files.size(), 2);
    EXPECT_EQ(lector->Files[1][3], QStringLiteral("Aviso a todos"));
    EXPECT_FALSE(lector->Accepta(1));
    ASSERT_EQ(lector->FitxersAdjunts.size(), 2);
    const QString carpeta = QFileInfo(lector->FitxersAdjunts.first()).absolutePath();
    // One OK only, so the message was never accepted: false here drops the two saved files with
    // their folder and leaves both messages on the server.
    lector->Tanca(false);
    lector.reset();
    EXPECT_FALSE(QFileInfo::exists(carpeta));
    EXPECT_EQ(servidor.Missatges().size(), 2);
}

TEST_P(MailReaderSession, DelDeletesTheCurrentRowsMessageAfterTheQuestion)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeProva(QStringLiteral("@C@TAXORA7 Primera")),
                                              MissatgeProva(QStringLiteral("@C@TAXORA7 Segunda"))});
    auto lector = Lector(servidor, mlcCopies);
    lector->Activa();
    ASSERT_EQ(lector->Files.size(), 2);
    // The argument is a row counted from 1, and the result lists the rows that were removed.
    EXPECT_EQ(lector->Esborra(2), QList<int> {2});
    // The question 718 is the only text of the whole session: a deletion that succeeds is not
    // announced.
    EXPECT_EQ(fMissatges, QList<int> {718});
    ASSERT_EQ(lector->Files.size(), 1);
    EXPECT_EQ(lector->Files[0][3], QStringLiteral("Primera"));
    // The reader is back in the list, ready for another DEL or OK.
    EXPECT_EQ(lector->Estat, elcLlista);
    // Leaving without OK does not bring back a message already deleted by DEL.
    lector->Tanca(false);
    lector.reset();
    ASSERT_EQ(servidor.Missatges().size(), 1);
    EXPECT_TRUE(servidor.Missatges()[0].contains("Primera"));
}

// IMAP removes a deleted message at once and numbers the later ones anew: the rows left after DEL
// still name their own messages, so that OK downloads and deletes the chosen one.
TEST_P(MailReaderSession, AfterADelTheRowsLeftStillNameTheirMessages)
{
    // The attachments, none, one and two, tell which message was really downloaded. After the
    // first is deleted on IMAP, Segunda becomes number 1 and Tercera 2; a row still holding the
    // old number 2 would fetch Tercera, with two attachments instead of one.
    ServidorCorreuProva servidor(GetParam(), {MissatgeProva(QStringLiteral("@C@TAXORA7 Primera")),
                                              MissatgeProva(QStringLiteral("@C@TAXORA7 Segunda"), 1),
                                              MissatgeProva(QStringLiteral("@C@TAXORA7 Tercera"), 2)});
    auto lector = Lector(servidor, mlcCopies);
    lector->Activa();
    ASSERT_EQ(lector->Files.size(), 3);
    EXPECT_EQ(lector->Esborra(1), QList<int> {1});
    ASSERT_EQ(lector->Files.size(), 2);
    ASSERT_EQ(lector->Files[0][3], QStringLiteral("Segunda"));
    EXPECT_FALSE(lector->Accepta(1));
    ASSERT_EQ(lector->Estat, elcMissatge);
    EXPECT_EQ(lector->FitxersAdjunts.size(), 1);
    EXPECT_TRUE(lector->Accepta(1));
    lector->Tanca(false);
    lector.reset();
    ASSERT_EQ(servidor.Missatges().size(), 1);
    EXPECT_TRUE(servidor.Missatges()[0].contains("Tercera"));
}

TEST_P(MailReaderSession, TheProvidersMessagesAreDeletedRightAfterTheDownload)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeProva(QStringLiteral("@C@TAXORA7 Copia"), 1)});
    auto lector = Lector(servidor, mlcCopies);
    lector->PrefixosDirectes = {QStringLiteral("127.0.0"), QStringLiteral("imap.local")};
    lector->Activa();
    ASSERT_EQ(lector->Files.size(), 1);
    // A single OK downloads and deletes, so it returns true at once and elcMissatge is never
    // waited in.
    EXPECT_TRUE(lector->Accepta(1));
    EXPECT_EQ(lector->Estat, elcAcabat);
    lector->Tanca(true);
    const QStringList adjunts = lector->FitxersAdjunts;
    lector.reset();
    EXPECT_TRUE(servidor.Missatges().isEmpty());
    EsborraAdjuntsLectorCorreu(adjunts);
}

TEST_P(MailReaderSession, AnOMessageOfAnotherCompanyAsksFirst)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeProva(QStringLiteral("@O@LEDGA7 005 Pedido"))});
    auto lector = Lector(servidor, mlcMarcaO);
    QStringList preguntes;
    // Takes the place of the company question: it notes both companies and refuses.
    lector->Entorn.ConfirmaEmpresa = [&preguntes](const QString& parMissatge, const QString& parOberta) {
        preguntes << parMissatge << parOberta;
        return false;
    };
    lector->Activa();
    ASSERT_EQ(lector->Files.size(), 1);
    EXPECT_FALSE(lector->Accepta(1));
    // "005" comes from the subject, after the program; "01" is the EmpresaOberta set by Lector.
    EXPECT_EQ(preguntes, (QStringList {QStringLiteral("005"), QStringLiteral("01")}));
    // The refusal comes before the download: the list stays and no file has been saved.
    EXPECT_EQ(lector->Estat, elcLlista);
    EXPECT_TRUE(lector->FitxersAdjunts.isEmpty());
}

TEST_P(MailReaderSession, AnEmptyMailboxAndARejectedLogInAreTold)
{
    {
        // The inner block ends this reader and its server before the second pair is built.
        ServidorCorreuProva buit(GetParam(), {});
        auto lector = Lector(buit, mlcOrdinaris);
        lector->Activa();
        EXPECT_EQ(lector->Estat, elcLlista);
        EXPECT_TRUE(lector->Files.isEmpty());
        EXPECT_EQ(fMissatges, QList<int> {1430});
    }
    // Both halves share one list, so the 1430 of the empty mailbox has to go before the log-in is
    // judged.
    fMissatges.clear();
    ServidorCorreuProva servidor(GetParam(), {MissatgeProva(QStringLiteral("@C@TAXORA7 Copia"))});
    auto lector = Lector(servidor, mlcCopies, QStringLiteral("dolenta"));
    lector->Activa();
    // A failed log-in ends in the same state as an empty mailbox, the list without rows; only the
    // text differs.
    EXPECT_EQ(lector->Estat, elcLlista);
    EXPECT_TRUE(lector->Files.isEmpty());
    // IMAP tells the rejected log-in (a warning) and stops; POP3 cannot connect.
    EXPECT_EQ(fMissatges, QList<int> {GetParam() == ServidorCorreuProva::Imap ? -1426 : 1431});
}

INSTANTIATE_TEST_SUITE_P(Pop3AndImap, MailReaderSession, ::testing::Values(ServidorCorreuProva::Pop3, ServidorCorreuProva::Imap),
                         [](const ::testing::TestParamInfo<int>& parInfo) {
                             // The names replace the indexes 0 and 1 in the test names, so a
                             // failure tells its protocol. Googletest requires them to be unique.
                             return parInfo.param == ServidorCorreuProva::Imap ? std::string("Imap") : std::string("Pop3");
                         });

}  // namespace
