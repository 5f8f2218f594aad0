// The correspondence window's rules: the buttons each page offers for a focus mode, and the spool
// page over a PSSPOOL2 written by python3-dbf (state texts and colours, the send-time column, the
// orders restricted to a group and a user, the opening page, re-queueing, cancelling, the fax
// number and a message file read back to be corrected).

#include "CorrespondenceFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61MAILE.Regles.h"
#include "MailSpool.h"
#include "Printers.h"

#include <QFile>

#include <utility>

namespace {

// The button, text and order tests call functions of plain values and touch no file. The
// SpoolPageTable tests start with Obre, which has the Python script write a table and leaves it
// open in taula_; Vista, VesA and Camp then read it through the view that was set last. The
// functions under test act on the row the table stands on, so a test goes there with VesA and,
// after a write, looks the row up again before reading it. The last test reads message files that
// the script puts in the same folder.
QString GuioPaginaSpool()
{
    return QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("make_spool_page.py"));
}

// The first argument chooses what the script writes, "entries" for the table or "pages" for a
// message file. A failure is recorded here with Python's own error text, and the false returned
// lets the caller stop through ASSERT_TRUE.
bool EscriuCasosSpool(const QStringList& parArguments)
{
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{GuioPaginaSpool()} + parArguments);
    // The wait is tested first, as the exit code is valid only for a process that has ended; after
    // 60 seconds without an end the run counts as failed.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // bool, hence ADD_FAILURE and an explicit return.
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// ---- Button states

TEST(SpoolPageButtons, AnEmptyListOffersNoEntryActionsAndOkFollowsTheBlankState)
{
    TDadesBotonsCorreu d;
    // Pages are numbered 0 for the documents, 1 for sending and 2 for the spool.
    d.Pagina = 2;
    d.LlistaBuida = true;
    d.FaxActiu = true;
    const TEstatBotonsCorreu e = CalculaBotonsPagina(d);
    // Enabled is an optional, and the star needs a value in it: the spool page has to decide each
    // of these buttons, even for an empty list.
    EXPECT_FALSE(*e.Reenviar.Enabled);
    EXPECT_FALSE(*e.Cancelar.Enabled);
    EXPECT_FALSE(*e.RectificaryEnviar.Enabled);
    // d.Estat was left blank, and that is enough to turn off OK and FIN.
    EXPECT_FALSE(*e.OK.Enabled);
    EXPECT_FALSE(*e.FIN.Enabled);
    EXPECT_TRUE(*e.EnviosSerie.Enabled);
    EXPECT_FALSE(e.TotsMissatges.Visible);
    EXPECT_FALSE(e.PRG.Visible);
    EXPECT_EQ(e.F4.Hint, 1487);
    EXPECT_EQ(e.TextDetalle, 1374);
}

TEST(SpoolPageButtons, EntryActionsFollowTheStateTheFaxFlagAndTheFaxEdit)
{
    // A pending "A" needs the fax flag to be sent again but can be cancelled without it. "@",
    // being sent, can be cancelled but not queued again; sent "S" and cancelled "Z" are the
    // reverse. In kModeBotonsFax the number is being edited, so the three columns are false
    // whatever the state.
    struct Cas {
        const char* Estat;
        quint8 Mode;
        bool Fax;
        bool Reenviar, Cancelar, Ok;
    } casos[] = {
        {"A", kModeBotonsSpool, true, true, true, true},
        {"A", kModeBotonsSpool, false, false, true, true},
        {"@", kModeBotonsSpool, true, false, true, true},
        {"S", kModeBotonsSpool, true, true, false, true},
        {"Z", kModeBotonsPagina, true, true, false, true},
        {"O", kModeBotonsFax, true, false, false, false},
        {"M", kModeBotonsSpool, true, true, true, true},
    };
    for (const Cas& c : casos) {
        TDadesBotonsCorreu d;
        d.Pagina = 2;
        d.Mode = c.Mode;
        d.LlistaBuida = false;
        d.Estat = QString::fromLatin1(c.Estat);
        d.FaxActiu = c.Fax;
        const TEstatBotonsCorreu e = CalculaBotonsPagina(d);
        // The mode is a quint8, which a stream would print as a character; int() shows its number
        // in the failure text.
        EXPECT_EQ(*e.Reenviar.Enabled, c.Reenviar) << c.Estat << int(c.Mode);
        EXPECT_EQ(*e.Cancelar.Enabled, c.Cancelar) << c.Estat << int(c.Mode);
        EXPECT_EQ(*e.OK.Enabled, c.Ok) << c.Estat << int(c.Mode);
        EXPECT_EQ(*e.FIN.Enabled, c.Ok) << c.Estat << int(c.Mode);
        EXPECT_EQ(*e.EnviosSerie.Enabled, c.Mode != kModeBotonsFax) << c.Estat;
        // Holds even in the fax mode, where the other buttons checked here are off; only the empty
        // list of the test above disables it.
        EXPECT_TRUE(*e.RectificaryEnviar.Enabled) << c.Estat;
    }
}

TEST(SpoolPageButtons, TheSendingPageLeavesOkAndF3ToTheMailWindow)
{
    TDadesBotonsCorreu d;
    d.Pagina = 1;
    d.Mode = kModeBotonsEnviament;
    d.ModeGuardat = kModeBotonsSpool;
    // Value 1 is the fax, which is why no letterhead button is expected below; the second half
    // changes to 2 and expects it.
    d.MitjaCorreu = 1;
    d.ModeCorreu = 15;
    TEstatBotonsCorreu e = CalculaBotonsPagina(d);
    // No value at all differs from false: the page gives no order for OK and F3, so whoever
    // applies the result has to test has_value() before reading them.
    EXPECT_FALSE(e.OK.Enabled.has_value());
    EXPECT_FALSE(e.F3.Enabled.has_value());
    EXPECT_TRUE(*e.F2.Enabled);
    EXPECT_EQ(e.F2.Hint, 12520);
    EXPECT_FALSE(e.MBR.Visible);  // no letterhead on a fax
    EXPECT_FALSE(e.F4.Visible);
    EXPECT_FALSE(*e.INI.Enabled);
    EXPECT_FALSE(e.GlifsOK);
    // The same d is used again with Pagina still 1. Five inputs change together, so the
    // expectations below fix the outcome of the combination and do not tell which input moves
    // which button.
    d.ModeGuardat = kModeBotonsPagina;
    d.Mode = kModeBotonsPagina;
    d.MitjaCorreu = 2;
    d.ModeCorreu = 21;
    d.CarpetaSpool = true;
    e = CalculaBotonsPagina(d);
    // In this mode the page does decide OK, so the optional holds a value and can be read with the
    // star.
    EXPECT_TRUE(*e.OK.Enabled);
    EXPECT_TRUE(*e.INI.Enabled);
    EXPECT_FALSE(*e.F2.Enabled);
    EXPECT_TRUE(e.MBR.Visible);
    EXPECT_TRUE(e.GlifsOK);
    EXPECT_FALSE(e.Detalle.Visible);
}

TEST(SpoolPageButtons, TheDocumentsPageNeedsALoadedListAndADocument)
{
    // Neither a loaded list nor a document is set at first, which blocks OK but not INS: a
    // document can be added to an empty page.
    TDadesBotonsCorreu d;
    d.Pagina = 0;
    d.Mode = kModeBotonsDocuments;
    TEstatBotonsCorreu e = CalculaBotonsPagina(d);
    EXPECT_FALSE(*e.OK.Enabled);
    EXPECT_FALSE(e.MBR.Visible);
    EXPECT_TRUE(*e.INS.Enabled);
    EXPECT_EQ(e.F3.Hint, 1349);
    // The two conditions are set together, so this shows that they suffice for OK, not what either
    // does alone.
    d.LlistaCarregada = d.TeDocument = true;
    d.CercaDocuments = true;
    e = CalculaBotonsPagina(d);
    EXPECT_TRUE(*e.OK.Enabled);
    EXPECT_TRUE(*e.F2.Enabled);
    EXPECT_FALSE(*e.DEL.Enabled);
    EXPECT_EQ(e.F3.Hint, 167);
    // Only the mode changes from the case before, so the loss of INS comes from the mode alone.
    d.Mode = kModeBotonsSpool;
    EXPECT_FALSE(*CalculaBotonsPagina(d).INS.Enabled);
}

// ---- Texts, colours and the send-time column

TEST(SpoolPageRows, StatesHaveTheirTextsAndColours)
{
    // An unknown receipt mark is treated differently by the two functions: "S" with "X" keeps the
    // plain sent text, 1362, but gets white. An empty mark gives the text and colour of "N". An
    // unknown or blank state gives text 0 and white.
    struct Cas {
        const char *Estat, *EmailC;
        int Text;
        quint32 Color;
    } casos[] = {
        {"@", "N", 1360, 0xE1FFFF}, {"A", "N", 1361, 0xE1FFFF}, {"M", "N", 1365, 0xD5D5FF}, {"N", "N", 1364, 0xD5D5FF},
        {"O", "N", 1366, 0xD5D5FF}, {"S", "N", 1362, 0xD5FFD5}, {"S", "R", 1358, 0xD5FFD5}, {"S", "E", 1359, 0xFFEAD5},
        {"S", "", 1362, 0xD5FFD5},  {"S", "X", 1362, 0xFFFFFF}, {"Z", "N", 1363, 0xCAE4FF}, {"Q", "N", 0, 0xFFFFFF}, {" ", "N", 0, 0xFFFFFF},
    };
    for (const Cas& c : casos) {
        EXPECT_EQ(TextEstatSpool(QString::fromLatin1(c.Estat), QString::fromLatin1(c.EmailC)), c.Text) << c.Estat << c.EmailC;
        // The colour function takes state and mark joined in one string, "SR" for a sent and read
        // entry; with an empty mark it gets the state alone.
        EXPECT_EQ(DonaColorEstat(QString::fromLatin1(c.Estat) + QString::fromLatin1(c.EmailC)), c.Color) << c.Estat << c.EmailC;
    }
}

TEST(SpoolPageRows, TheSendTimeShowsDayMonthHourAndMinute)
{
    // The text is cut by position: in 2026 05 07 15 30 the year is dropped and the rest becomes
    // 07/05-15:30. Twelve zeros mean no fixed time, and the second argument is shown instead.
    EXPECT_EQ(TextDiaHoraSpool(QStringLiteral("202605071530"), QStringLiteral("Inmediato")), QStringLiteral("07/05-15:30"));
    EXPECT_EQ(TextDiaHoraSpool(QStringLiteral("000000000000"), QStringLiteral("Inmediato")), QStringLiteral("Inmediato"));
    // Seconds are dropped, not rounded, so 23:59:59.999 stays 2359 and does not slip into the next
    // day. The year 999 is padded to 0999: with a fixed width of 12, comparing two texts compares
    // two times. An invalid moment gives an empty text.
    const std::pair<QDateTime, const char*> moments[] = {
        {QDateTime(QDate(2026, 12, 31), QTime(9, 5)), "202612310905"},
        {QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59, 999)), "202712312359"},
        {QDateTime(QDate(999, 3, 4), QTime(0, 0)), "099903040000"},
        {QDateTime(), ""},
    };
    for (const auto& [moment, text] : moments)
        EXPECT_EQ(DonaDiaHoraAra(moment), QString::fromLatin1(text)) << text;
}

TEST(SpoolPageRows, EachOrderColumnHasItsKeyInBothViews)
{
    // The first member is true when the second names a tag of the table and false when it is a key
    // expression that no tag has. The keys, those of the two tags included, begin with S_GRUPO, so
    // a view can be held to one group by a range.
    EXPECT_EQ(DonaOrdreSpool(0, true), (TOrdreSpool{true, "TAG1"}));
    EXPECT_EQ(DonaOrdreSpool(0, false), (TOrdreSpool{true, "TAG2"}));
    EXPECT_EQ(DonaOrdreSpool(1, true), (TOrdreSpool{false, "S_GRUPO+S_USUENV+S_DIAHORA"}));
    EXPECT_EQ(DonaOrdreSpool(1, false), (TOrdreSpool{false, "S_GRUPO+S_DIAHORA"}));
    EXPECT_EQ(DonaOrdreSpool(2, true), (TOrdreSpool{true, "TAG2"}));
    EXPECT_EQ(DonaOrdreSpool(3, false), (TOrdreSpool{false, "S_GRUPO+S_EMPRESA"}));
    EXPECT_EQ(DonaOrdreSpool(4, true), (TOrdreSpool{false, "S_GRUPO+S_USUENV+S_TELFAX"}));
}

// ---- The spool table

class SpoolPageTable : public ::testing::Test {
protected:
    // The arguments give the user and the group of the failed entry "Con error". With the default
    // "-" that entry is not among the seven rows of group 0, the number the view tests count on.
    void Obre(const QString& parUsuariPendent = QStringLiteral("-"), const QString& parGrup = QStringLiteral("0"))
    {
        carpeta_ = OldDataFixture::Carpeta() + QStringLiteral("SPOOL\\");
        QDir().mkpath(CamiLocal(carpeta_));
        // The index built for an earlier table of that name lives on in memory.
        OblidaIndexEnMemoria(carpeta_ + QStringLiteral("PSSPOOL2.CDX"));
        // Runs after the index has been forgotten and before the table is opened, so that the
        // index is made from the rows just written.
        ASSERT_TRUE(EscriuCasosSpool({QStringLiteral("entries"), CamiLocal(carpeta_), parUsuariPendent, parGrup}));
        taula_ = ObreTaulaSpool(carpeta_, false, false);
        ASSERT_NE(taula_, nullptr);
        ASSERT_TRUE(taula_->Active());
    }
    // Reads the row the table stands on. The tests compare the result with bare subjects, so they
    // count on AsString giving a character field without its padding.
    QString Camp(const char* parNom) { return taula_->FieldByName(QString::fromLatin1(parNom)).AsString(); }
    // The subjects in the order the view shows them.
    QStringList Vista()
    {
        // The walk ends at Eof and the former position is lost; a test that needs a current row
        // has to call VesA afterwards.
        QStringList files;
        for (taula_->First(); !taula_->Eof(); taula_->Next())
            files << Camp("S_USUENV") + QLatin1Char(':') + Camp("S_ASUNTO");
        return files;
    }
    // A search that also moves: on true the table is left on the first match, ready for Camp or a
    // function under test, and on false at the end. Only rows of the present view are found.
    bool VesA(const QString& parAssumpte)
    {
        for (taula_->First(); !taula_->Eof(); taula_->Next())
            if (Camp("S_ASUNTO") == parAssumpte)
                return true;
        return false;
    }
    void TearDown() override
    {
        // The table is null if Obre has not run or failed early.
        if (taula_) {
            // The temporary index is removed while the table object is still at hand, before the
            // close. One test has closed the table by then, so both calls must also accept a
            // closed one.
            EsborraIndexTemporal(*taula_);
            taula_->Close();
        }
    }

    OldDataFixture fixture_;
    QString carpeta_;
    // Declared last and so destroyed first, before the fixture that provides its folder.
    std::unique_ptr<TM61Taula> taula_;
};

TEST_F(SpoolPageTable, TheOwnViewShowsOnlyTheUsersRowsUnderEveryOrder)
{
    Obre();
    for (int columna = 0; columna <= 4; ++columna) {
        // The third argument false asks for the own view. A has three entries in group 0, and
        // every column must give the same three in its own order.
        AplicaOrdreTaulaSpool(*taula_, columna, false, false, QLatin1Char('A'));
        const QStringList vista = Vista();
        EXPECT_EQ(vista.size(), 3) << columna << vista.join(',').toStdString();
        for (const QString& fila : vista)
            EXPECT_TRUE(fila.startsWith(QLatin1String("A:"))) << columna << fila.toStdString();
        // With all users shown, the letter passed no longer restricts: seven rows for each column,
        // four of them B's.
        AplicaOrdreTaulaSpool(*taula_, columna, true, false, QLatin1Char('A'));
        EXPECT_EQ(Vista().size(), 7) << columna;
    }
    // The fourth argument changes to the series group, where B has a single entry.
    AplicaOrdreTaulaSpool(*taula_, 3, false, true, QLatin1Char('B'));
    EXPECT_EQ(Vista(), QStringList({"B:Envío en serie"}));
    // By state in all users' view: within the group, pending before sending, sent newest first.
    AplicaOrdreTaulaSpool(*taula_, 0, true, false, QLatin1Char('A'));
    // States sort by character code, and "@" comes just before "A", so the entry being sent stands
    // ahead of the pending fax. The two sent entries are followed by the cancelled "Z".
    EXPECT_EQ(Vista(), QStringList({"B:Sin estado", "B:Enviándose", "A:Fax pendiente", "B:Comunica", "A:Enviado leído",
                                    "A:Pendiente de lectura", "B:Cancelado"}));
    AplicaOrdreTaulaSpool(*taula_, 3, true, false, QLatin1Char('A'));
    EXPECT_EQ(Vista().first(), QStringLiteral("A:Pendiente de lectura"));
}

TEST_F(SpoolPageTable, TheCurrentRowStaysCurrentWhenItIsStillInTheView)
{
    Obre();
    AplicaOrdreTaulaSpool(*taula_, 0, true, false, QLatin1Char('A'));
    // Makes the row current; the next call moves it to another place in the sequence and must
    // still leave the table on it.
    ASSERT_TRUE(VesA(QStringLiteral("Comunica")));
    AplicaOrdreTaulaSpool(*taula_, 4, true, false, QLatin1Char('A'));
    EXPECT_EQ(Camp("S_ASUNTO"), QStringLiteral("Comunica"));
    // Another user's row leaves the own view: the first row of the view.
    AplicaOrdreTaulaSpool(*taula_, 4, false, false, QLatin1Char('A'));
    // "Comunica" is B's, so A's view cannot keep it. Column 4 orders by S_TELFAX, and the first
    // row is therefore the lowest number of A.
    EXPECT_EQ(Camp("S_USUENV"), QStringLiteral("A"));
    EXPECT_EQ(Camp("S_TELFAX"), QStringLiteral("934123456"));
}

TEST_F(SpoolPageTable, TheWindowOpensOnTheStatePageForTheUsersFailedEntries)
{
    // Usuari and Grup place the failed entry, and Lletra is the user who opens the window. A
    // failure in group 1 must also set EnSerie. For B the entry "Comunica" counts as failed
    // although no "Con error" was written. A null Fila means that the current row is not checked.
    struct Cas {
        const char *Usuari, *Grup;
        QChar Lletra;
        bool Estat, EnSerie;
        const char* Fila;
    } casos[] = {
        {"A", "0", QLatin1Char('A'), true, false, "Con error"},
        {"A", "1", QLatin1Char('A'), true, true, "Con error"},
        {"-", "0", QLatin1Char('A'), false, false, nullptr},
        {"-", "0", QLatin1Char('B'), true, false, "Comunica"},
    };
    for (const Cas& c : casos) {
        // Closes the table of the previous case before the script writes the next one under the
        // same name; in the first pass taula_ is null and nothing happens.
        TearDown();
        Obre(QString::fromLatin1(c.Usuari), QString::fromLatin1(c.Grup));
        const TPaginaInicialSpool pagina = TriaPaginaInicialSpool(*taula_, c.Lletra);
        EXPECT_EQ(pagina.Estat, c.Estat) << c.Usuari << c.Grup << c.Lletra.toLatin1();
        EXPECT_EQ(pagina.EnSerie, c.EnSerie) << c.Usuari << c.Grup;
        // TAG1 has to be in force on return in every case, whether or not a failed entry was
        // found.
        EXPECT_EQ(taula_->IndexName(), QStringLiteral("TAG1"));
        if (c.Fila)
            EXPECT_EQ(Camp("S_ASUNTO"), QString::fromUtf8(c.Fila));
    }
}

TEST_F(SpoolPageTable, ReQueueingLeavesSendingEntriesAndAsksForTheReceiptAgain)
{
    Obre();
    ASSERT_TRUE(VesA(QStringLiteral("Enviándose")));
    // An entry in state "@" is being sent: the call has to return false and leave both state and
    // time as they were.
    EXPECT_FALSE(ReenviaEntradaSpool(*taula_));
    EXPECT_EQ(Camp("S_ESTADO"), QStringLiteral("@"));
    EXPECT_EQ(Camp("S_DIAHORA"), QStringLiteral("202605071200"));

    ASSERT_TRUE(VesA(QStringLiteral("Enviado leído")));
    EXPECT_TRUE(ReenviaEntradaSpool(*taula_));
    // Re-queueing rewrites S_ESTADO and S_DIAHORA, which are part of the tag keys, so the row
    // changes place and is looked up again.
    ASSERT_TRUE(VesA(QStringLiteral("Enviado leído")));
    EXPECT_EQ(Camp("S_ESTADO"), QStringLiteral("A"));
    EXPECT_EQ(Camp("S_DIAHORA"), QStringLiteral("000000000000"));
    // The mark goes from read, "R", back to "E", receipt awaited, and S_EMAILD is emptied: the
    // receipt of the earlier sending does not count for the new one.
    EXPECT_EQ(Camp("S_EMAILC"), QStringLiteral("E"));
    EXPECT_EQ(Camp("S_EMAILD"), QString());

    ASSERT_TRUE(VesA(QStringLiteral("Pendiente de lectura")));
    EXPECT_TRUE(ReenviaEntradaSpool(*taula_));
    ASSERT_TRUE(VesA(QStringLiteral("Pendiente de lectura")));
    EXPECT_EQ(Camp("S_EMAILC"), QStringLiteral("E"));
    // Closed first, so that Python checks what reached the file and not what this object holds.
    taula_->Close();
    // What python3-dbf reads back.
    const QStringList filas = LlegeixTaulaPython(CamiLocal(carpeta_ + QStringLiteral("PSSPOOL2.DBF")));
    // The 17 fields in table order, ending in an empty S_EMAILD after the last bar. S_FECHACS and
    // S_HORACS still carry 07/05/26 and 15:30 although S_DIAHORA is back to zeros, and the
    // accented letters have to come through the rewrite.
    EXPECT_TRUE(filas.contains(QStringLiteral("A|000000000000|0|3|FX_0D01.TMP|ASESORÍA LÓPEZ|A|USUARIO A|JUAN PÉREZ|"
                                              "juan@example.com|CLIENTE UNO SL|ana@example.com|Enviado leído|07/05/26|15:30|E|")))
        << filas.join('\n').toStdString();
}

TEST_F(SpoolPageTable, CancellingMarksTheRowAndMovesToTheOneThatFollowed)
{
    Obre();
    AplicaOrdreTaulaSpool(*taula_, 1, true, false, QLatin1Char('A'));
    ASSERT_TRUE(VesA(QStringLiteral("Pendiente de lectura")));
    // The moment is passed in, so the stamp can be checked exactly: 31 December 2026 at 10:07
    // becomes 202612311007.
    const QDateTime ara(QDate(2026, 12, 31), QTime(10, 7));
    EXPECT_TRUE(CancelaEntradaSpool(*taula_, ara));
    // This order goes by S_DIAHORA, and the new stamp moves the cancelled row. The row to stand on
    // is the one that followed before the write, not the one after its new place.
    EXPECT_EQ(Camp("S_ASUNTO"), QStringLiteral("Enviado leído"));
    ASSERT_TRUE(VesA(QStringLiteral("Pendiente de lectura")));
    EXPECT_EQ(Camp("S_ESTADO"), QStringLiteral("Z"));
    EXPECT_EQ(Camp("S_DIAHORA"), QStringLiteral("202612311007"));
    // The last row stays where it is.
    taula_->Last();
    // No row follows the last one, so there is nowhere to move; the subject is kept to show that
    // the position does not change.
    const QString darrer = Camp("S_ASUNTO");
    EXPECT_TRUE(CancelaEntradaSpool(*taula_, ara));
    EXPECT_EQ(Camp("S_ASUNTO"), darrer);
    EXPECT_EQ(Camp("S_ESTADO"), QStringLiteral("Z"));
}

TEST_F(SpoolPageTable, TheFaxNumberIsWrittenIntoTheRow)
{
    Obre();
    ASSERT_TRUE(VesA(QStringLiteral("Fax pendiente")));
    EXPECT_TRUE(DesaFaxEntradaSpool(*taula_, QStringLiteral("934999888")));
    // Looked up again, so that the check reads the table and does not depend on where the write
    // left it.
    ASSERT_TRUE(VesA(QStringLiteral("Fax pendiente")));
    EXPECT_EQ(Camp("S_TELFAX"), QStringLiteral("934999888"));
}

// ---- A message read back to be corrected

TEST_F(SpoolPageTable, AMessageFileGivesItsBodyDocumentAndAttachments)
{
    // The table itself plays no part here; the call is needed because it sets carpeta_ and makes
    // the folder.
    Obre();
    ASSERT_TRUE(EscriuCasosSpool({QStringLiteral("pages"), CamiLocal(carpeta_)}));
    // A prefix for the files taken out of the message: the document goes under this very name, its
    // second page to TREML.002, the first attachment to TREML.ADJ01 and the HTML to TREML.HTM.
    const QString base = CamiLocal(carpeta_) + QStringLiteral("TREML");
    TMissatgeRectificat missatge;
    ASSERT_TRUE(LlegeixMissatgeRectificat(CamiLocal(carpeta_ + QStringLiteral("FX_0C01.TMP")), base,
                                          QStringLiteral("Documento"), missatge));
    EXPECT_TRUE(missatge.CosRTF);
    EXPECT_EQ(missatge.Cos, QStringLiteral("{\\rtf1\\ansi Estimado cliente: adjuntamos la declaraci\\'f3n.\\par}"));
    EXPECT_EQ(missatge.NomDocument, QStringLiteral("Modelo 303"));
    const QString adjunt = base + QStringLiteral(".ADJ01");
    // Character 3 separates the entries and character 4 a name from its file. The document comes
    // first, pointing to the bare prefix; the attachment adds its title again after a character 2.
    EXPECT_EQ(missatge.Adjunts, QStringLiteral("Modelo 303") + QChar(4) + base + QChar(3) + QStringLiteral("Recibo Mayo.pdf") + QChar(4)
                                    + adjunt + QChar(2) + QStringLiteral("Recibo Mayo.pdf"));
    QFile pagina2(base + QStringLiteral(".002"));
    ASSERT_TRUE(pagina2.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagina2.readAll(), QByteArray("PAGINA-2"));
    QFile recibo(adjunt);
    ASSERT_TRUE(recibo.open(QIODevice::ReadOnly));
    EXPECT_EQ(recibo.readAll(), QByteArray("%PDF-recibo"));
    // The document's name is its title without the extension, a "/" of the title kept.
    ASSERT_TRUE(EscriuCasosSpool({QStringLiteral("pages"), CamiLocal(carpeta_), QStringLiteral("Modelo 303 1T/2026.PDF")}));
    // The same missatge is passed to every call, so each one has to replace what the former left;
    // a stale name would show in the next check.
    ASSERT_TRUE(LlegeixMissatgeRectificat(CamiLocal(carpeta_ + QStringLiteral("FX_0C01.TMP")), base,
                                          QStringLiteral("Documento"), missatge));
    EXPECT_EQ(missatge.NomDocument, QStringLiteral("Modelo 303 1T/2026"));

    // The fixture's message: an RTF body, two attachments and an HTML rendering; no pages.
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("messages"), CamiLocal(carpeta_)));
    ASSERT_TRUE(LlegeixMissatgeRectificat(CamiLocal(carpeta_ + QStringLiteral("FX_0A01.TMP")), base,
                                          QStringLiteral("Documento"), missatge));
    EXPECT_EQ(missatge.Cos, QStringLiteral("{\\rtf1 Cuerpo}"));
    // This message has no document, so the name falls back to the third argument, replacing
    // "Modelo 303 1T/2026" from the call before.
    EXPECT_EQ(missatge.NomDocument, QStringLiteral("Documento"));
    // Two entries for two attachments: without pages there is no document entry at the head, and
    // the list opens with datos.xml.
    EXPECT_EQ(missatge.Adjunts.split(QChar(3)).size(), 2);
    EXPECT_TRUE(missatge.Adjunts.startsWith(QStringLiteral("datos.xml") + QChar(4)));
    EXPECT_EQ(missatge.FitxerHTML, base + QStringLiteral(".HTM"));

    // A message file that does not exist gives false.
    EXPECT_FALSE(LlegeixMissatgeRectificat(CamiLocal(carpeta_ + QStringLiteral("FX_FFFF.TMP")), base, QString(), missatge));
    // Pieces that cannot be written: no message to correct with attachments that are not there.
    EXPECT_FALSE(LlegeixMissatgeRectificat(CamiLocal(carpeta_ + QStringLiteral("FX_0C01.TMP")),
                                           CamiLocal(carpeta_) + QStringLiteral("NO_HAY/TREML"), QStringLiteral("Documento"), missatge));
}

}  // namespace
