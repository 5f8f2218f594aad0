// The mail and fax spool: its table created, upgraded from the older layout and re-indexed; its
// message files (written with Python's struct) walked part by part and their attachments taken
// out; the purge of old entries and their files.

#include "CorrespondenceFixture.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "MailSpool.h"

#include "M72.Defs.Entorn.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Exercises the spool against real files in a folder that SetUp creates for each test. Python
// takes the other side of each exchange: it writes the older tables and the message files that the
// tests open, and reads back the tables they leave, which Camps and Registres split into fields
// and records. A table therefore has to be closed before either of them is called. The retry time
// at the end needs no folder and is tested without the fixture.
class Spool : public ::testing::Test {
protected:
    // Only the folder is made: the tests begin from different tables, or from none, and each
    // writes its own.
    void SetUp() override
    {
        carpeta_ = OldDataFixture::Carpeta() + QStringLiteral("SPOOL\\");
        QDir().mkpath(CamiLocal(carpeta_));
    }
    QString Local(const QString& parNom) const { return CamiLocal(carpeta_ + parNom); }
    bool Existeix(const QString& parNom) const { return QFile::exists(Local(parNom)); }
    // Python's listing mixes field lines such as "S_ESTADO C 1" with record lines, and only the
    // latter contain a bar. This keeps the field lines, and Registres below keeps the others.
    QStringList Camps() const
    {
        QStringList camps;
        for (const QString& linia : LlegeixTaulaPython(Local(QStringLiteral("PSSPOOL2.DBF"))))
            if (!linia.contains('|'))
                camps << linia;
        return camps;
    }
    // split() keeps empty pieces, so the position in a record is the position of the field: 0
    // S_ESTADO, 1 S_DIAHORA, 12 S_ASUNTO, 15 S_EMAILC and 16 S_EMAILD.
    QList<QStringList> Registres() const
    {
        QList<QStringList> registres;
        for (const QString& linia : LlegeixTaulaPython(Local(QStringLiteral("PSSPOOL2.DBF"))))
            if (linia.contains('|'))
                registres << linia.split('|');
        return registres;
    }
    static QStringList Tags(TM61Taula& parTaula)
    {
        QStringList tags;
        for (const TIndexDef& definicio : parTaula.IndexDefs())
            tags << definicio.Name + QLatin1Char('=') + definicio.Expression;
        return tags;
    }

    OldDataFixture fixture_;
    QString carpeta_;
};

// Name, type and width in table order. The last two fields are the ones the 15-field layout lacks.
const QStringList kCampsSpool{
    "S_ESTADO C 1",   "S_DIAHORA C 12", "S_GRUPO C 1",   "S_REINT N 1",    "S_FICH C 12",    "S_EMPENV C 30",
    "S_USUENV C 1",   "S_USUENVL C 25", "S_USUREC C 30", "S_TELFAX C 60",  "S_EMPRESA C 30", "S_ORIGEN C 60",
    "S_ASUNTO C 60",  "S_FECHACS C 10", "S_HORACS C 6",  "S_EMAILC C 1",   "S_EMAILD C 60"};
// The index itself ascends; DESCEND turns the time round for sent entries alone, which puts their
// newest first while the other states keep the oldest first.
const QStringList kTagsSpool{
    "TAG1=S_GRUPO+S_ESTADO+IIF(S_ESTADO=\"S\",DESCEND(S_DIAHORA),S_DIAHORA)",
    "TAG2=S_GRUPO+S_USUENV+S_ESTADO+IIF(S_ESTADO=\"S\",DESCEND(S_DIAHORA),S_DIAHORA)", "TAG3=LEFT(S_EMAILD,30)"};

TEST_F(Spool, ANewSpoolHasSeventeenFieldsAndThreeTags)
{
    // The folder is still empty, so this call has to create both the table and its index.
    std::unique_ptr<TM61Taula> taula = ObreTaulaSpool(carpeta_, false, false);
    ASSERT_NE(taula, nullptr);
    ASSERT_TRUE(taula->Active());
    EXPECT_EQ(taula->IndexName(), QStringLiteral("TAG1"));
    EXPECT_EQ(Tags(*taula), kTagsSpool);
    // Sent entries newest first, the others oldest first, within group and state.
    const QList<QStringList> entrades{{"0", "S", "202601010900"}, {"0", "S", "202603010900"}, {"0", "A", "202603010900"},
                                      {"0", "A", "202601010900"}, {"1", "A", "202501010900"}};
    // Appended out of order on purpose of the check: the "S" pair must come out as 202603, 202601
    // and the "A" pair as 202601, 202603. Group 1 comes last although its 202501 is the oldest
    // date, since the group leads the key.
    for (const QStringList& entrada : entrades) {
        taula->Append();
        taula->FieldByName(QStringLiteral("S_GRUPO")).SetAsString(entrada[0]);
        taula->FieldByName(QStringLiteral("S_ESTADO")).SetAsString(entrada[1]);
        taula->FieldByName(QStringLiteral("S_DIAHORA")).SetAsString(entrada[2]);
        taula->Post();
    }
    QStringList ordre;
    for (taula->First(); !taula->Eof(); taula->Next())
        ordre << taula->FieldByName(QStringLiteral("S_GRUPO")).AsString() + taula->FieldByName(QStringLiteral("S_ESTADO")).AsString()
                     + taula->FieldByName(QStringLiteral("S_DIAHORA")).AsString().left(6);
    EXPECT_EQ(ordre, QStringList({"0A202601", "0A202603", "0S202603", "0S202601", "1A202501"}));
    // Python reads the file from disk, so the table is closed before its fields are listed.
    taula->Close();
    EXPECT_EQ(Camps(), kCampsSpool);
}

TEST_F(Spool, AnOlderTableGainsTheReceiptFieldsAndTheThirdTag)
{
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("spool-old"), Local(QString())));
    // Confirms the starting point: without the 15 fields here the upgrade would not be put to the
    // test.
    ASSERT_EQ(Camps().size(), 15);
    TM61Taula taula;
    ASSERT_TRUE(ObreTaulaSpool(taula, carpeta_, false, false));
    ASSERT_TRUE(taula.Active());
    EXPECT_EQ(Tags(taula), kTagsSpool);
    taula.Close();
    EXPECT_EQ(Camps(), kCampsSpool);
    const QList<QStringList> registres = Registres();
    ASSERT_EQ(registres.size(), 3);
    QStringList estats;
    for (const QStringList& registre : registres) {
        // Checked before the record is indexed up to 16, which a shorter one would not allow.
        ASSERT_EQ(registre.size(), 17);
        // Joins state, time, subject, receipt mark and S_EMAILD. "S202611031000Modelo 3N/" shows
        // that the added mark is filled with "N" and the added text field left empty, while the
        // old values stay.
        estats << registre[0] + registre[1] + registre[12] + registre[15] + QLatin1Char('/') + registre[16];
    }
    EXPECT_EQ(estats, QStringList({"S202611031000Modelo 3N/", "A202611041000Modelo 4N/", "O202611051000Modelo 5N/"}));
    // Nothing of the work copy is left in the spool folder.
    EXPECT_EQ(QDir(Local(QString())).entryList(QDir::Files), QStringList({"PSSPOOL2.DBF"}));
}

TEST_F(Spool, TheFirstSpoolTableIsTakenOverUnderTheNewName)
{
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("spool-first"), Local(QString())));
    TM61Taula taula;
    ASSERT_TRUE(ObreTaulaSpool(taula, carpeta_, false, false));
    ASSERT_TRUE(taula.Active());
    EXPECT_EQ(Tags(taula), kTagsSpool);
    taula.Close();
    // The records are copied: the table under the first name must still be there after
    // PSSPOOL2.DBF has been made from it.
    EXPECT_TRUE(Existeix(QStringLiteral("PSSPOOL.DBF")));
    EXPECT_EQ(Camps(), kCampsSpool);
    QStringList assumptes;
    // The added mark has to be "N" here as well, as after the upgrade of the 15-field table.
    for (const QStringList& registre : Registres())
        assumptes << registre.value(12) + registre.value(15);
    EXPECT_EQ(assumptes, QStringList({"Modelo 3N", "Modelo 4N", "Modelo 5N"}));
}

TEST_F(Spool, AnIndexOfSevenTagsIsRebuiltOnOpening)
{
    {
        // In a block of its own, so that the table with the wrong index is closed and destroyed
        // before the same file is opened again.
        TM61Taula taula;
        taula.SetSubdir(carpeta_);
        taula.SetTableName(QStringLiteral("PSSPOOL2.DBF"));
        taula.CreaTaula(EstructuraTaulaSpool());
        // TAG1 to TAG3 exist here under their right names but with another expression, so the
        // presence of the names does not prove the index good. After opening, the three proper
        // tags must be the only ones.
        for (int tag = 1; tag <= 7; ++tag)
            taula.AfegeixTag(QStringLiteral("TAG%1").arg(tag), QStringLiteral("S_ESTADO"), QString(), false, false);
        taula.CreaIndex(DonaNomIndex(taula.DonaNomComplet()));
        ASSERT_EQ(taula.IndexDefs().size(), 7);
        taula.Close();
    }
    TM61Taula taula;
    ASSERT_TRUE(ObreTaulaSpool(taula, carpeta_, false, false));
    EXPECT_EQ(Tags(taula), kTagsSpool);
}

TEST_F(Spool, MessagePartsAreWalkedByTheirHeaders)
{
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("messages"), Local(QString())));
    QFile missatge(Local(QStringLiteral("FX_0A01.TMP")));
    ASSERT_TRUE(missatge.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ComprovaCapcaleraSpool(missatge));
    // Type 6 is the RTF body, 5 an attachment and 1 the HTML. An attachment's size counts its
    // name, one byte more and its content: datos.xml with <a/> gives 9 + 1 + 4 = 14, and the 22
    // characters of FACTURA ENERO 2026.PDF give the 23 before the 300000. Part 4 does not exist
    // and yields -1.
    const struct {
        int Part;
        qint64 Mida;
        int Tipus;
    } parts[] = {{0, 14, 6}, {1, 14, 5}, {2, 23 + 300000, 5}, {3, 19, 1}, {4, -1, -1}};
    for (const auto& part : parts) {
        TCapcaleraPartSpool capcalera;
        const qint64 mida = DonaPartSpool(missatge, part.Part, capcalera);
        EXPECT_EQ(mida, part.Mida) << part.Part;
        if (mida >= 0) {
            EXPECT_EQ(capcalera.Tipus, part.Tipus) << part.Part;
            // Seguent is 0 in the last part and in no other, which is how a walk knows where to
            // end.
            EXPECT_EQ(part.Part == 3, capcalera.Seguent == 0) << part.Part;
        }
    }
    TCapcaleraPartSpool capcalera;
    // Besides returning the size, the call leaves the file at the first byte of the part's data,
    // so a plain read follows.
    ASSERT_EQ(DonaPartSpool(missatge, 0, capcalera), 14);
    EXPECT_EQ(missatge.read(14), QByteArray("{\\rtf1 Cuerpo}"));
    ASSERT_EQ(DonaPartSpool(missatge, 3, capcalera), 19);
    // readAll() fits only because this part is the last one; in an earlier part it would run on
    // into the next header.
    EXPECT_EQ(missatge.readAll(), QByteArray("<html>Cuerpo</html>"));
    EXPECT_EQ(DonaIndexPartHTML(missatge), 3);

    for (const char* nom : {"FX_0A02.TMP", "FX_0A03.TMP", "FX_0A05.TMP"}) {
        QFile altre(Local(QString::fromLatin1(nom)));
        ASSERT_TRUE(altre.open(QIODevice::ReadOnly));
        // In these three files part 0 cannot be had, and both functions report it as -1.
        EXPECT_EQ(DonaPartSpool(altre, 0, capcalera), -1) << nom;
        EXPECT_EQ(DonaIndexPartHTML(altre), -1) << nom;
    }
    QFile buit(Local(QStringLiteral("FX_0A02.TMP")));
    ASSERT_TRUE(buit.open(QIODevice::ReadOnly));
    // The file header can be good while part 0 is missing, so passing this check does not spare a
    // caller the test for -1.
    EXPECT_TRUE(ComprovaCapcaleraSpool(buit));
}

TEST_F(Spool, AnAttachmentGoesWholeToTheUsersOwnFolderOrNowhere)
{
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("messages"), Local(QString())));
    QFile factura(Local(QStringLiteral("FACTURA.BIN")));
    ASSERT_TRUE(factura.open(QIODevice::ReadOnly));
    const QByteArray bytes = factura.readAll();

    QString desti;
    // desti goes in empty, so the function chooses the place and returns it there. The name is
    // tidied on the way: blanks become underscores, words get a capital and the extension goes to
    // lower case.
    ASSERT_TRUE(ExtreuAdjuntSpool(carpeta_ + QStringLiteral("FX_0A01.TMP"), QStringLiteral("FACTURA ENERO 2026.PDF"), desti));
    EXPECT_EQ(desti, CarpetaAdjuntsUsuari() + QStringLiteral("Factura_Enero_2026.pdf"));
    // The masked bits must all be off: no reading by the group, no reading or writing by others.
    EXPECT_EQ(QFileInfo(CarpetaAdjuntsUsuari()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    QFile extret(desti);
    ASSERT_TRUE(extret.open(QIODevice::ReadOnly));
    EXPECT_TRUE(extret.readAll() == bytes);
    extret.close();
    // The file lies outside the fixture's own folder, so the test removes it itself, after closing
    // it.
    QFile::remove(desti);

    // To a place the caller names, by a local path.
    QString xml = Local(QStringLiteral("copia.xml"));
    ASSERT_TRUE(ExtreuAdjuntSpool(Local(QStringLiteral("FX_0A01.TMP")), QStringLiteral("datos.xml"), xml));
    QFile copia(xml);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("<a/>"));

    QString cap;
    // With no attachment of that name the call fails and leaves the destination empty, so no path
    // is handed back for a file that was not written.
    EXPECT_FALSE(ExtreuAdjuntSpool(carpeta_ + QStringLiteral("FX_0A01.TMP"), QStringLiteral("otro.pdf"), cap));
    EXPECT_TRUE(cap.isEmpty());
    EXPECT_FALSE(ExtreuAdjuntSpool(carpeta_ + QStringLiteral("FX_0A03.TMP"), QStringLiteral("datos.xml"), cap));
    // An attachment cut short is not written at all.
    QString recorte = Local(QStringLiteral("recorte.pdf"));
    EXPECT_FALSE(ExtreuAdjuntSpool(carpeta_ + QStringLiteral("FX_0A04.TMP"), QStringLiteral("recorte.pdf"), recorte));
    EXPECT_FALSE(QFile::exists(recorte));
}

TEST_F(Spool, AnAttachmentIsNotWrittenIntoAPrivateFolderNameTakenByALink)
{
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("messages"), Local(QString())));
    QTemporaryDir temporal, aliena;
    ASSERT_TRUE(temporal.isValid() && aliena.isValid());
    const QByteArray anterior = qgetenv("TMPDIR");
    // Kept apart from the value, so that a variable that was unset is removed again and not left
    // behind as an empty one.
    const bool teniaAnterior = qEnvironmentVariableIsSet("TMPDIR");
    PosaVariableEntorn("TMPDIR", QFile::encodeName(temporal.path()));
    // Runs on every way out, a failed ASSERT included, so later tests in the process do not
    // inherit a TMPDIR that has been deleted. Being declared after the two folders, it also runs
    // before they are removed.
    const auto restaura = qScopeGuard([&] {
        if (teniaAnterior)
            PosaVariableEntorn("TMPDIR", anterior);
        else
            TreuVariableEntorn("TMPDIR");
    });
    // Someone else got the name first: a link to a folder of theirs.
    ASSERT_TRUE(QFile::link(aliena.path(), temporal.filePath(QStringLiteral("Q9ADJ-%1").arg(getuid()))));

    // An empty path is the refusal; the extraction then has to fail too, and the folder behind the
    // link must stay empty.
    EXPECT_TRUE(CarpetaAdjuntsUsuari().isEmpty());
    QString desti;
    EXPECT_FALSE(ExtreuAdjuntSpool(carpeta_ + QStringLiteral("FX_0A01.TMP"), QStringLiteral("FACTURA ENERO 2026.PDF"), desti));
    EXPECT_TRUE(desti.isEmpty());
    EXPECT_TRUE(QDir(aliena.path()).isEmpty());
}

TEST_F(Spool, TheAttachmentNameFollowsItsMarkInTheCaption)
{
    // The mark before the file name is one of the converter's texts, so these have to be loaded
    // before a caption is searched.
    OldDataFixture::CarregaTextsConvertidor(1);
    // The folder is dropped, the blank and bracket after the name are cut off, and the rest is put
    // in lower case. A caption without the mark gives an empty name.
    EXPECT_EQ(ExtreuNomFitxerText(QStringLiteral("Mensaje (Fichero adjunto : C:\\TEMP\\Factura Marzo.PDF )")),
              QStringLiteral("factura marzo.pdf"));
    EXPECT_EQ(ExtreuNomFitxerText(QStringLiteral("Mensaje sin adjunto")), QString());
}

TEST_F(Spool, ThePurgeKeepsWhatIsRecentOrPendingAndRemovesTheRestWithItsFiles)
{
    // 26 December 2026: the 31 days before it hold four Sundays, so the cut-off is 35 days back.
    const QDate avui(2026, 12, 26);
    // The cut-off has the form of S_DIAHORA with the hour at 0000, so it can be compared with the
    // field as text.
    EXPECT_EQ(DataTallNetejaSpool(31, avui), QStringLiteral("202611210000"));
    // Five Sundays: 36 days back.
    EXPECT_EQ(DataTallNetejaSpool(31, QDate(2027, 1, 4)), QStringLiteral("202611290000"));
    // The entries are dated from the day passed here, which has to be the same as avui for their
    // ages to hold.
    ASSERT_TRUE(EscriuFixturesCorrespondencia(QStringLiteral("spool"), Local(QString()), {QStringLiteral("20261226")}));
    // The retry time is taken from the real clock and not from avui. Reading the clock before and
    // after the purge gives two bounds, which hold even if the minute turns in between.
    const QDateTime abans = QDateTime::currentDateTime();
    NetejaSpool(31, carpeta_, avui);
    const QDateTime despres = QDateTime::currentDateTime();

    QStringList quedats;
    for (const QStringList& registre : Registres()) {
        quedats << registre[12];
        // An entry caught in the middle of sending is not purged: it goes back to pending, to be
        // tried again 15 minutes from now. The times have a fixed width, so comparing the texts
        // compares the moments.
        if (registre[12] == QLatin1String("SENDING")) {
            EXPECT_EQ(registre[0], QStringLiteral("A"));
            EXPECT_GE(registre[1], DonaDiaHoraReintent(15, abans));
            EXPECT_LE(registre[1], DonaDiaHoraReintent(15, despres));
        }
    }
    // "SENT 33 DAYS" is older than the 31 days asked for but survives, because the Sundays move
    // the cut-off to 35 days back.
    EXPECT_EQ(quedats, QStringList({"SENDING", "RECENT SENT", "SENT 33 DAYS", "GROUP PENDING"}));
    // Four of the eight message files must stay and four must go, so the test catches both a purge
    // that leaves files behind and one that takes too many.
    const struct {
        const char* Fitxer;
        bool Queda;
    } fitxers[] = {{"FX_0B01.TMP", true},  {"FX_0B02.TMP", false}, {"FX_0B03.TMP", true},  {"FX_0B04.TMP", false},
                   {"FX_0B05.TMP", true},  {"FX_0B06.TMP", false}, {"FX_0B07.TMP", true},  {"FX_0B08.TMP", false}};
    for (const auto& fitxer : fitxers)
        EXPECT_EQ(Existeix(QString::fromLatin1(fitxer.Fitxer)), fitxer.Queda) << fitxer.Fitxer;
    for (const QString& resta : QDir(Local(QString())).entryList(QDir::Files))
        EXPECT_FALSE(resta.endsWith(QLatin1String(".FSI")) || resta.endsWith(QLatin1String(".FNO")) || resta.startsWith(QLatin1String("FXF")))
            << resta.toStdString();
    // Packed: the deleted records are gone from the file.
    TM61Taula taula;
    taula.SetSubdir(carpeta_);
    taula.SetTableName(QStringLiteral("PSSPOOL2.DBF"));
    taula.Obre();
    // Has deleted records counted as well; without it the count would be 4 even if they were still
    // in the file.
    taula.PosaMostraEsborrats(2);
    EXPECT_EQ(taula.RecordCount(), 4);
}

TEST(SpoolRetry, TheRetryTimeRollsOverTheHourAndTheDay)
{
    // 23:50 plus 15 minutes on 31 December carries through hour, day, month and year to 00:05 on 1
    // January 2027.
    EXPECT_EQ(DonaDiaHoraReintent(15, QDateTime(QDate(2026, 12, 31), QTime(23, 50))), QStringLiteral("202701010005"));
    EXPECT_EQ(DonaDiaHoraReintent(15, QDateTime(QDate(2026, 3, 2), QTime(9, 10))), QStringLiteral("202603020925"));
    // 75 minutes can cross two hour marks: 9:50 becomes 11:05, which carrying a single hour would
    // not give.
    EXPECT_EQ(DonaDiaHoraReintent(75, QDateTime(QDate(2026, 3, 2), QTime(9, 50))), QStringLiteral("202603021105"));
}

}  // namespace
