// The old table class on the python3-dbf fixtures, through the engine module and its binding.

#include "OldDataFixture.h"

#include "BlobStreams.h"
#include "M61TAULA.h"
#include "Noutable.h"
#include "TableList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Gives each test its own copies of the fixture files and binds them to numbered slots of the
// module, so a test may damage, repair or pack a file without touching the next one. The tests
// mostly use slot 21, the client table, which has an index and memos; slot 22 is the one in a DOS
// code page.
class Taula : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file name is the slot's name plus "01": slot 21 is called TXCLI below and opens
        // TXCLI01.DBF. The three files go together, since the memos and the tags are looked for
        // under the table's own name.
        for (const char* extensio : {".DBF", ".FPT", ".CDX"})
            fixture_.Copia(QStringLiteral("FOXCLI") + extensio, QStringLiteral("TXCLI01") + extensio);
        fixture_.Copia(QStringLiteral("DB3OEM.DBF"), QStringLiteral("TXOEM01.DBF"));
        fixture_.Copia(QStringLiteral("DB3OEM.DBT"), QStringLiteral("TXOEM01.DBT"));
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF", "TXCLI", "TXOEM"};
        // Slots are given by position, 17 for the first name up to 22 for the last, so TXCLI lands
        // on 21 and TXOEM on 22. Inserting a name in the list would shift the numbers that the
        // tests use as literals.
        for (int i = 0; i < 6; ++i)
            M61GLOB->Fitxers[size_t(17 + i)].Nom = QString::fromLatin1(noms[i]);
        // The key expressions are separated by a zero character, and their order gives the tag
        // names: CODIGO is TAG1 and UPPER(NOMBRE) is TAG2.
        M61GLOB->Fitxers[21].Claus = QStringLiteral("CODIGO") + QChar(0) + QStringLiteral("UPPER(NOMBRE)");
    }

    // Walks the table in its current order, filter and range, and so shows the effect of all three
    // at once. It leaves the table at its end; a test that reads a field afterwards has to
    // position it again.
    static QStringList Codis(TM61Taula& parTaula)
    {
        QStringList codis;
        for (parTaula.First(); !parTaula.Eof(); parTaula.Next())
            codis << parTaula.FieldByName(QStringLiteral("CODIGO")).AsString();
        return codis;
    }

    OldDataFixture fixture_;
};

TEST_F(Taula, BindsBySlotOrNameAndReadsFieldsThroughTheCodePages)
{
    TM61Taula perSlot;
    ObreTaula(perSlot, 21);
    EXPECT_EQ(perSlot.DonaNomComplet(), QStringLiteral("C:\\VELTR\\TXCLI01.DBF"));
    // Opening by slot also selects the first tag, which is why the walk below comes in code order
    // and not in the order of the file. The extra parentheses keep the preprocessor from splitting
    // the list at its commas.
    EXPECT_EQ(perSlot.IndexName(), QStringLiteral("TAG1"));
    EXPECT_EQ(Codis(perSlot), (QStringList{"05", "10", "12", "20", "30"}));  // 15 is deleted

    TM61Taula perNom;
    perNom.Name = QStringLiteral("TXCLI");
    // Number 1000 is no slot: the table is found through the Name set just before, so Name has to
    // be filled in first.
    ObreTaula(perNom, 1000);
    ASSERT_TRUE(BuscaRegistre(perNom, QStringLiteral("TAG1"), {QStringLiteral("CODIGO")}, {QStringLiteral("20")}));
    EXPECT_EQ(perNom.FieldByName(QStringLiteral("NOMBRE")).AsString(), QStringLiteral("PÉREZ PÉREZ"));
    EXPECT_EQ(perNom.FieldByName(QStringLiteral("IMPORTE")).AsMoney(), Money::fromString(u"1234.56"));
    EXPECT_EQ(perNom.FieldByName(QStringLiteral("FECHA")).AsDate(), QDate(2003, 2, 1));
    EXPECT_TRUE(perNom.FieldByName(QStringLiteral("ACTIVO")).AsBoolean());
    EXPECT_EQ(perNom.FieldByName(QStringLiteral("NOTAS")).AsString(), QStringLiteral("Nota de Pérez"));
    EXPECT_EQ(DonaLongitudCamp(perNom, QStringLiteral("NOMBRE")), 30);
    // A field that does not exist gives -1 here and no exception, so a caller can use the length
    // to test whether a field is there.
    EXPECT_EQ(DonaLongitudCamp(perNom, QStringLiteral("NOEXISTE")), -1);
    EXPECT_EQ(DonaTipusCamp(perNom, QStringLiteral("IMPORTE")), QChar('N'));

    TM61Taula oem;
    ObreTaula(oem, 22);
    EXPECT_EQ(oem.PaginaCodi(), CodePage::Cp850);
    EXPECT_EQ(oem.FieldByName(QStringLiteral("NOMBRE")).AsString(), QStringLiteral("Señor Ñúñez"));
    oem.Edit();
    // Code page 850 has no euro sign. The text is refused before it is stored, and the record
    // stays in edit, so the next assignment can still be made and posted.
    EXPECT_THROW(oem.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QStringLiteral("€uro")), ECodePageError);
    oem.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QStringLiteral("Çà et là"));
    oem.Post();
    // Closed and opened again so that the text is read back from the file, through encoding and
    // decoding, and not from the record buffer.
    oem.Close();
    ObreTaula(oem, 22);
    EXPECT_EQ(oem.FieldByName(QStringLiteral("NOMBRE")).AsString(), QStringLiteral("Çà et là"));
}

TEST_F(Taula, EachMoveTellsTheScrollHandlersAndTheWatchers)
{
    TM61Taula taula;
    ObreTaula(taula, 21);
    auto codi = [](TM61Taula& parTaula) { return parTaula.FieldByName(QStringLiteral("CODIGO")).AsString(); };
    QStringList abans, despres, vistos;
    int vegadesDeLaQueEsTreu = 0;
    // This handler sees the record being left and the next one the record arrived at. That is why
    // the two lists below differ by one step.
    taula.BeforeScroll = [&](TM61Taula& parTaula) { abans << codi(parTaula); };
    taula.AfterScroll = [&](TM61Taula& parTaula) { despres << codi(parTaula); };
    taula.AfegeixObservador([&](TM61Taula& parTaula, TEventTaula parEvent) {
        if (parEvent == TEventTaula::Moviment)
            vistos << codi(parTaula);
    });
    // The handler needs its own number to remove itself, but gets it only when AfegeixObservador
    // returns. It therefore captures this variable by reference, and the variable must be declared
    // before the handler and outlive it.
    int queEsTreu = 0;
    queEsTreu = taula.AfegeixObservador([&](TM61Taula& parTaula, TEventTaula) {
        ++vegadesDeLaQueEsTreu;
        parTaula.TreuObservador(queEsTreu);
    });
    // This first move calls the self-removing watcher, which takes itself out while the watchers
    // are being told. Its count is not reset with the lists, so the 1 at the end covers this move
    // and the five that follow.
    taula.First();
    abans.clear();
    despres.clear();
    vistos.clear();
    while (!taula.Eof())
        taula.Next();
    // Eof stays on the last record: the move past it is told too.
    const QStringList esperats{"10", "12", "20", "30", "30"};
    EXPECT_EQ(abans, (QStringList{"05", "10", "12", "20", "30"}));
    EXPECT_EQ(despres, esperats);
    EXPECT_EQ(vistos, esperats);
    EXPECT_EQ(vegadesDeLaQueEsTreu, 1);
}

// A restored position goes back to its record, also to one another user appended after the table
// last read its count, and to the end when the record is not there.
TEST_F(Taula, ARestoredPositionFindsRecordsAppendedMeanwhile)
{
    TM61Taula taula, altra;
    ObreTaula(taula, 21);
    ObreTaula(altra, 21);
    const auto codi = [](TM61Taula& parTaula) { return parTaula.FieldByName(QStringLiteral("CODIGO")).AsString(); };
    // With no tag the table goes by record number, so the appended record is simply the one after
    // the last.
    taula.SetIndexName(QString());
    taula.First();
    const TPosicioTaula primera = taula.DonaPosicio();
    // The count includes deleted records: it is 6 here, though a walk shows five codes.
    const long registres = taula.RecordCount();
    altra.Append();
    altra.FieldByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("77"));
    altra.Post();
    // A position is copied and given another record number, because taula has not yet read the
    // count that altra's append changed. Restoring record 7 must make it look at the file again
    // and not stop at the 6 it knew.
    TPosicioTaula nova = primera;
    nova.Registre = registres + 1;
    taula.RestauraPosicio(nova);
    EXPECT_FALSE(taula.Eof());
    EXPECT_EQ(DonaRecNo(taula), registres + 1);
    EXPECT_EQ(codi(taula).trimmed(), QStringLiteral("77"));
    taula.RestauraPosicio(primera);
    EXPECT_EQ(DonaRecNo(taula), primera.Registre);
    TPosicioTaula absent = primera;
    // Record 11 does not exist. The file now has 7 records, so the end is number 8, which is the
    // old count plus 2.
    absent.Registre = registres + 5;
    taula.RestauraPosicio(absent);
    EXPECT_EQ(DonaRecNo(taula), registres + 2);  // the end, past the last record
    taula.Close();
    altra.Close();
}

TEST_F(Taula, SeeksExactlyAndSoftlyInsideRanges)
{
    TM61Taula taula;
    ObreTaula(taula, 21);
    struct Cas {
        const char* tag;
        const char* clau;
        bool trobat;
        const char* codi;
    } casos[] = {
        {"TAG1", "12", true, "12"},   {"TAG1", "1", true, "10"},    {"TAG1", "11", false, nullptr},
        {"TAG1", "15", false, nullptr},  // deleted records are not found
        {"TAG2", "ab", true, "30"},   // a prefix in either case: ABADIA
        {"TAG2", "abeto ", true, "10"},  // a trailing blank counts: ABETO, not ABETO SEGUNDO
        {"TAG2", "muñ", true, "05"},
        // Back and forth: each tag's seek compares the found record's key by that tag's expression.
        {"TAG1", "20", true, "20"},   {"TAG2", "abeto ", true, "10"},
    };
    // The second text is the key and is matched as a prefix: "1" finds 10, the first code
    // beginning with 1, while "11" finds nothing. The cases share one open table, so each also
    // shows that the tag and end state left by the previous one do no harm.
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.clau);
        const bool trobat = BuscaRegistre(taula, QString::fromLatin1(cas.tag), {QStringLiteral("X")}, {QString::fromUtf8(cas.clau)});
        EXPECT_EQ(trobat, cas.trobat);
        // A seek that fails leaves the table at its end, so a caller that ignores the result does
        // not go on working with the record it was on before.
        if (cas.trobat)
            EXPECT_EQ(taula.FieldByName(QStringLiteral("CODIGO")).AsString(), QString::fromLatin1(cas.codi));
        else
            EXPECT_TRUE(taula.Eof());
    }

    // A numeric order: a blank key is 0.
    CreaIndexTemporal(taula, QStringLiteral("NUMERO"));
    EXPECT_TRUE(BuscaClau(taula, QStringLiteral(" ")));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("NUMERO")).AsInteger(), 0);
    // With a numeric order the key text is turned into a number before the seek: "12" finds the
    // record whose NUMERO is 12, and its code is 10.
    EXPECT_TRUE(BuscaClau(taula, QStringLiteral("12")));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("10"));
    // Dropping the temporary index leaves the table without any order, so TAG1 has to be chosen
    // again before a range can be set on it.
    EsborraIndexTemporal(taula);
    EXPECT_TRUE(taula.IndexName().isEmpty());

    taula.SetIndexName(QStringLiteral("TAG1"));
    // Both ends belong to the range: 10 and 20 are in it, together with 12.
    PosaRang(taula, QStringLiteral("10"), QStringLiteral("20"));
    EXPECT_EQ(Codis(taula), (QStringList{"10", "12", "20"}));
    // Code 05 is in the table but lies outside the range, so the exact seek fails. The approximate
    // seek for the same key further down goes to the first record within the range, 10.
    EXPECT_FALSE(BuscaClau(taula, QStringLiteral("05")));
    EXPECT_TRUE(taula.Eof());
    EXPECT_FALSE(BuscaClau(taula, QStringLiteral("30")));
    EXPECT_TRUE(BuscaClauAproximada(taula, QStringLiteral("05")));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("10"));
    // TreuRang answers false here although the range is lifted: the walk after it has all five
    // codes again.
    EXPECT_FALSE(TreuRang(taula));
    EXPECT_EQ(Codis(taula).size(), 5);

    // Backwards in the tag's order, deleted records skipped.
    QStringList enrere;
    // Mirrors the forward loop. Bof comes true only when Prior is tried from the first record, so
    // that record is still read before the loop stops.
    for (taula.Last(); !taula.Bof(); taula.Prior())
        enrere << taula.FieldByName(QStringLiteral("CODIGO")).AsString();
    EXPECT_EQ(enrere, (QStringList{"30", "20", "12", "10", "05"}));
}

TEST_F(Taula, APrimaryIndexNeedsAnExclusiveTable)
{
    TM61Taula taula;
    // Binds the table to its slot without opening it, so names and properties can still be set
    // before the open.
    AssignaTaula(taula, 21);
    const QString fitxer = OldDataFixture::Carpeta() + QStringLiteral("TXCLI01.CDX");
    taula.SetIndexName(fitxer);  // closed: only stored
    taula.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("CODIGO"), QString(), false, false);
    // The fixture's clock is set to 0 so that its value after a call tells how long the call
    // waited. Tests with a window of retries measure it this way, without real waiting.
    fixture_.Ara = 0;
    try {
        // The table was not opened exclusively, so creating its own index is given up after some
        // waiting. The message is compared in full, which needs a catch and not EXPECT_THROW; FAIL
        // covers the case where nothing is thrown.
        taula.CreaIndex(fitxer);
        FAIL();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), fitxer + QStringLiteral(" must be opened exclusively to create the primary index."));
    }
    EXPECT_GE(fixture_.Ara, 0.00001);
    // The failure also empties the list of tags, so a caller that tries again has to add them
    // again.
    EXPECT_TRUE(taula.Tags.isEmpty());
}

TEST_F(Taula, FiltersGoThroughTheRestrictedGrammar)
{
    TM61Taula taula;
    ObreTaula(taula, 21);
    // The user's "y" is rewritten as ".and." when the filter is set, and Filter gives back the
    // rewritten text. Nothing is hidden until SetFiltered turns filtering on.
    taula.SetFilter(QStringLiteral("IMPORTE > 0 y ACTIVO"));
    EXPECT_EQ(taula.Filter(), QStringLiteral("IMPORTE > 0 .and. ACTIVO"));
    taula.SetFiltered(true);
    EXPECT_EQ(Codis(taula), QStringList{"20"});
    // Here the word "o" stands between two brackets without blanks and must still be taken as
    // "or". Filtering is already on, so the new condition applies from the next walk.
    taula.SetFilter(QStringLiteral("(CODIGO = '05')o(CODIGO = '30')"));
    EXPECT_EQ(Codis(taula), (QStringList{"05", "30"}));
    // Functions outside the accepted grammar are refused when the filter is set, before any record
    // is read.
    EXPECT_THROW(taula.SetFilter(QStringLiteral("FILE('/etc/passwd')")), EM61TaulaError);
    EXPECT_THROW(taula.SetFilter(QStringLiteral("VAL(CODIGO) > 3")), EM61TaulaError);
}

TEST_F(Taula, OpensWithRetriesAndRepairsAHeaderWithoutDroppingRecords)
{
    TM61Taula exclusiva;
    AssignaTaula(exclusiva, 21);
    exclusiva.Exclusive = true;
    // Holds the file for the whole first part: each open of altra fails against it until exclusiva
    // is closed.
    exclusiva.Obre();

    // Held exclusively elsewhere: retried until the opening window has passed.
    TM61Taula altra;
    AssignaTaula(altra, 21);
    fixture_.Ara = 0;
    EXPECT_THROW(altra.Obre(), EM61TaulaError);
    EXPECT_GE(fixture_.Ara, 0.0001);
    // SenseReintents makes the next open fail at once. A failed open leaves the flag standing and
    // a successful one clears it, as the checks before and after Close show, so it has to be set
    // again for each later open.
    altra.SenseReintents = true;
    fixture_.Ara = 0;
    EXPECT_THROW(altra.Obre(), EM61TaulaError);
    EXPECT_LT(fixture_.Ara, 0.0001);
    EXPECT_TRUE(altra.SenseReintents);
    exclusiva.Close();
    altra.Obre();
    EXPECT_FALSE(altra.SenseReintents);
    altra.Close();

    // A missing file fails at the first retry.
    TM61Taula absent;
    absent.SetSubdir(OldDataFixture::Carpeta());
    absent.SetTableName(QStringLiteral("NOHAY.DBF"));
    fixture_.Ara = 0;
    EXPECT_THROW(absent.Obre(), EM61TaulaError);
    EXPECT_LT(fixture_.Ara, 0.00005);

    // A count below the records present: an exclusive open repairs it, after a backup.
    QFile fitxer(fixture_.Local(QStringLiteral("TXCLI01.DBF")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
    // Bytes 4 to 7 of a DBF header are the record count, lowest byte first. The file holds 6
    // records and is made to say 3.
    fitxer.seek(4);
    fitxer.write(QByteArray("\x03\0\0\0", 4));
    fitxer.close();
    QStringList registre;
    // The callback is global and captures a local list by reference, so it is taken away again
    // before the list goes out of scope.
    OnRegistraOperacio = [&](int parTipus, const QString& parDetall) { registre << QString::number(parTipus) + ' ' + parDetall; };
    TM61Taula compartida;
    AssignaTaula(compartida, 21);
    EXPECT_THROW(compartida.Obre(), EM61TaulaError);  // shared: damaged, never read as sound
    TM61Taula reparada;
    AssignaTaula(reparada, 21);
    // The repair rewrites the header, so it is done only by an open that has the file to itself.
    // The shared open above refuses the same file instead.
    reparada.Exclusive = true;
    reparada.Obre();
    OnRegistraOperacio = nullptr;
    EXPECT_EQ(reparada.RecordCount(), 6);
    // Two entries are logged: first the type 22 line with the file, then what was wrong, with both
    // counts. The copy with .BAK added to the name is made beside the table.
    ASSERT_EQ(registre.size(), 2);
    EXPECT_EQ(registre[0], QStringLiteral("22 Fichero : C:\\VELTR\\TXCLI01.DBF"));
    EXPECT_TRUE(registre[1].contains(QStringLiteral("contaba 3 registros y el fichero tiene 6"))) << registre[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(fixture_.Local(QStringLiteral("TXCLI01.DBF.BAK"))));
}

TEST_F(Taula, RepairKeepsAMissingEndMarkAndReportsAPartialRecord)
{
    const QString nom = OldDataFixture::Carpeta() + QStringLiteral("TXCLI01.DBF");
    QString avis;
    // The second argument is false and the missing end mark is not counted as damage: nothing is
    // changed, the answer is false and no warning is given.
    EXPECT_FALSE(ReparaCapcaleraDBF(nom, false, &avis));  // python3-dbf writes no end mark
    EXPECT_TRUE(avis.isEmpty());
    QFile fitxer(fixture_.Local(QStringLiteral("TXCLI01.DBF")));
    ASSERT_TRUE(fitxer.open(QIODevice::Append));
    // Four bytes after the last record are too few for a record. The answer is still false, since
    // nothing was repaired, and the warning is the one way the caller learns of them.
    fitxer.write("20XX");
    fitxer.close();
    EXPECT_FALSE(ReparaCapcaleraDBF(nom, false, &avis));
    EXPECT_TRUE(avis.contains(QStringLiteral("registro incompleto (4 bytes)"))) << avis.toStdString();
}

TEST_F(Taula, LocksRecordsWithinTheWindowOfTheClock)
{
    TM61Taula primera, segona;
    ObreTaula(primera, 21);
    ObreTaula(segona, 21);
    // Both tables were just opened and stand on the same first record, so they compete for one
    // lock. Getting it also puts the table in edit.
    ASSERT_TRUE(BloquejaRegistre(primera));
    EXPECT_EQ(primera.State(), TDataSetState::dsEdit);
    fixture_.Ara = 0;
    fixture_.Pauses = 0;
    // The refusal comes as false once the window has passed, and the table stays in browse.
    // Calling Edit directly on the same record throws instead, so callers that want a plain answer
    // go through BloquejaRegistre.
    EXPECT_FALSE(BloquejaRegistre(segona));
    EXPECT_GE(fixture_.Ara, 0.00012);
    EXPECT_GE(fixture_.Pauses, 5);  // waited between its attempts
    EXPECT_EQ(segona.State(), TDataSetState::dsBrowse);
    EXPECT_THROW(segona.Edit(), EM61TaulaError);
    // One locked record is enough to refuse a lock on the whole file. Cancel releases the record,
    // and the same call then succeeds.
    EXPECT_FALSE(BloquejaFitxerTaula(segona));
    primera.Cancel();
    EXPECT_TRUE(BloquejaFitxerTaula(segona));
}

// An amount is written with exactly the field's decimals, half away from zero, with a minus
// only when something is left after rounding; one too wide for its field is refused.
TEST_F(Taula, AmountsAreWrittenWithTheFieldsDecimals)
{
    TM61Taula nova;
    nova.SetSubdir(OldDataFixture::Carpeta());
    nova.SetTableName(QStringLiteral("TXIMP01.DBF"));
    // Each entry is name, type, width and decimals; type 7 makes a numeric field. The three fields
    // take the same amount with 0, 2 and 4 decimals.
    nova.CreaTaula({{QStringLiteral("ENTER"), 7, 8, 0}, {QStringLiteral("DOS"), 7, 12, 2},
                    {QStringLiteral("QUATRE"), 7, 12, 4}});
    struct Cas {
        const char16_t* Import;
        const char *Enter, *Dos, *Quatre;
    };
    // The cases sit where rounding changes something: -0.004 becomes "0.00" without a minus,
    // -12.345 goes away from zero to "-12.35", and 99999.9999 carries over into one more digit,
    // "100000".
    const Cas casos[] = {
        {u"0", "0", "0.00", "0.0000"},
        {u"1234.5", "1235", "1234.50", "1234.5000"},
        {u"-0.004", "0", "0.00", "-0.0040"},
        {u"-0.5", "-1", "-0.50", "-0.5000"},
        {u"-12.345", "-12", "-12.35", "-12.3450"},
        {u"99999.9999", "100000", "100000.00", "99999.9999"},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(QString::fromUtf16(cas.Import).toStdString());
        // The amount is made from text and not from a double, which could not hold -12.345 exactly
        // and might round the other way.
        const Money import = Money::fromString(QString::fromUtf16(cas.Import));
        nova.Insert();
        for (const char* camp : {"ENTER", "DOS", "QUATRE"})
            nova.FieldByName(QLatin1String(camp)).SetAsMoney(import);
        nova.Post();
        EXPECT_EQ(nova.FieldByName(QStringLiteral("ENTER")).AsBytes().trimmed(), QByteArray(cas.Enter));
        EXPECT_EQ(nova.FieldByName(QStringLiteral("DOS")).AsBytes().trimmed(), QByteArray(cas.Dos));
        EXPECT_EQ(nova.FieldByName(QStringLiteral("QUATRE")).AsBytes().trimmed(), QByteArray(cas.Quatre));
    }
    nova.Insert();
    // Nine digits do not fit the 8 positions of ENTER. It is the assignment that throws, not the
    // Post, so the new record is still pending and has to be cancelled.
    EXPECT_THROW(nova.FieldByName(QStringLiteral("ENTER")).SetAsMoney(Money::fromString(u"123456789")), EM61TaulaError);
    nova.Cancel();
    nova.Close();
}

// Whole numbers are written right-aligned with their sign, the widest ones too; one too wide for
// its field is refused.
TEST_F(Taula, WholeNumbersAreWrittenWithTheirSign)
{
    TM61Taula nova;
    nova.SetSubdir(OldDataFixture::Carpeta());
    nova.SetTableName(QStringLiteral("TXENT01.DBF"));
    // LLARG is 20 wide because the lowest 64-bit number needs 19 digits and a sign. The bytes are
    // compared without trimming, so the blanks in front prove the alignment.
    nova.CreaTaula({{QStringLiteral("LLARG"), 7, 20, 0}, {QStringLiteral("CURT"), 7, 3, 0}});
    const std::pair<qint64, const char*> casos[] = {{0, "                   0"},
                                                    {-7, "                  -7"},
                                                    {1234567, "             1234567"},
                                                    {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
                                                    {std::numeric_limits<qint64>::max(), " 9223372036854775807"}};
    for (const auto& [valor, bytes] : casos) {
        nova.Insert();
        nova.FieldByName(QStringLiteral("LLARG")).SetAsInteger(valor);
        nova.Post();
        EXPECT_EQ(nova.FieldByName(QStringLiteral("LLARG")).AsBytes(), QByteArray(bytes));
    }
    nova.Insert();
    // -100 has three digits, but its sign needs a fourth position and CURT has 3.
    EXPECT_THROW(nova.FieldByName(QStringLiteral("CURT")).SetAsInteger(-100), EM61TaulaError);
    nova.Cancel();
    nova.Close();
}

// Numbers are read from the stored bytes as their trimmed text reads: blanks of any kind around,
// a sign, decimals, nothing stored; what is no number is read through the engine (a whole
// number) or refused (an amount). The same names find the fields of the table open now.
TEST_F(Taula, NumbersAreReadAsTheirStoredText)
{
    TM61Taula nova;
    nova.SetSubdir(OldDataFixture::Carpeta());
    nova.SetTableName(QStringLiteral("TXNUM01.DBF"));
    nova.CreaTaula({{QStringLiteral("ENTER"), 7, 8, 0}, {QStringLiteral("IMPORT"), 7, 12, 2}});
    const char* const bytes[] = {"      12", "  -3    ", "        ", "  +7", "\xA0\xA0  42\t", "1 2", "****",
                                 "  12.50", " -0.05", "12.345", "1e3", "-", ".5", "99999999"};
    for (const char* valor : bytes) {
        nova.Insert();
        // The raw bytes are stored as they are, without the formatting that SetAsInteger and
        // SetAsMoney do; otherwise texts such as "1 2" or "****" could not get into a numeric
        // field. ENTER is 8 wide, so the view is cut there, while IMPORT has room for 12.
        nova.FieldByName(QStringLiteral("ENTER")).SetAsByteView(QByteArrayView(valor).first(std::min<qsizetype>(8, qstrlen(valor))));
        nova.FieldByName(QStringLiteral("IMPORT")).SetAsByteView(QByteArrayView(valor));
        nova.Post();
    }
    nova.Close();
    nova.Obre();
    int llegits = 0;
    for (nova.First(); !nova.Eof(); nova.Next(), ++llegits) {
        SCOPED_TRACE(nova.FieldByName(QStringLiteral("IMPORT")).AsBytes().toStdString());
        const TM61Camp enter = nova.FieldByName(QStringLiteral("ENTER"));
        const TM61Camp import = nova.FieldByName(QStringLiteral("IMPORT"));
        bool correcte = false;
        // The expected number comes from Qt reading the trimmed text. "+7" is a whole number and
        // is compared directly; "12.50" is not, so AsInteger must then equal AsFloat with its
        // decimals cut off.
        const qint64 esperat = QString::fromLatin1(enter.AsBytes()).trimmed().toLongLong(&correcte);
        EXPECT_EQ(enter.AsInteger(), correcte ? esperat : qint64(enter.AsFloat()));
        const QString text = QString::fromLatin1(import.AsBytes()).trimmed();
        // The condition asks whether there is an amount, not whether it is zero. A blank field
        // expects a zero amount, and a text that Money cannot read takes the other branch, where
        // AsMoney must throw.
        if (const std::optional<Money> esperada = text.isEmpty() ? Money() : Money::tryFromString(text))
            EXPECT_EQ(import.AsMoney(), *esperada);
        else
            EXPECT_THROW(import.AsMoney(), EM61TaulaError);
    }
    // Without this count a walk that ended early would let the unread cases pass unnoticed.
    EXPECT_EQ(llegits, int(std::size(bytes)));
    nova.First();
    EXPECT_EQ(nova.FieldByName(QStringLiteral("ENTER")).AsInteger(), 12);
    EXPECT_EQ(nova.FieldByName(QStringLiteral("IMPORT")).AsMoney(), Money(12));
    nova.Close();
    // The same literals on another table: the fields of the table now open.
    nova.SetTableName(QStringLiteral("TXCLI01.DBF"));
    nova.Obre();
    // No tag is selected after this open, so First is the first record of the file, the one with
    // code 20.
    nova.First();
    EXPECT_EQ(nova.FieldByName(QStringLiteral("IMPORTE")).AsMoney(), Money::fromString(u"1234.56"));
    // ENTER belonged to the table opened before. A field remembered by its name must not survive
    // the change of table, and DonaCampMotor answers null for a name the current table lacks.
    EXPECT_EQ(nova.DonaCampMotor(QStringLiteral("ENTER")), nullptr);
}

// Dates are read from the stored bytes as the parser of "yyyyMMdd" reads them: a day that does
// not exist, a blank or a broken date is no date.
TEST_F(Taula, DatesAreReadAsTheParserReadsTheirBytes)
{
    TM61Taula nova;
    nova.SetSubdir(OldDataFixture::Carpeta());
    nova.SetTableName(QStringLiteral("TXDAT01.DBF"));
    nova.CreaTaula({{QStringLiteral("DIA"), 9, 8, 0}});
    // The list mixes real days (20240229 in a leap year), impossible ones (20180229, month 13, day
    // 00), the extremes of the years and broken texts with blanks or signs.
    const char* const bytes[] = {"20180531", "20240229", "20180229", "20181301", "20180100", "00000000", "00010101",
                                 "99991231", "        ", "2018 1 1", "2018-1-1", "+2018101", "1999123 "};
    for (const char* valor : bytes) {
        nova.Insert();
        nova.FieldByName(QStringLiteral("DIA")).SetAsByteView(QByteArrayView(valor));
        nova.Post();
    }
    nova.Close();
    nova.Obre();
    int llegits = 0;
    for (nova.First(); !nova.Eof(); nova.Next(), ++llegits) {
        const TM61Camp dia = nova.FieldByName(QStringLiteral("DIA"));
        const QByteArray guardat = dia.AsBytes();
        SCOPED_TRACE(guardat.toStdString());
        // Both sides give an invalid date for a broken text, and two invalid dates compare equal,
        // so this one check covers good and bad values alike.
        EXPECT_EQ(dia.AsDate(), QDate::fromString(QString::fromLatin1(guardat.left(8)), QStringLiteral("yyyyMMdd")));
    }
    EXPECT_EQ(llegits, int(std::size(bytes)));
    nova.First();
    EXPECT_EQ(nova.FieldByName(QStringLiteral("DIA")).AsDate(), QDate(2018, 5, 31));
    nova.Close();
}

TEST_F(Taula, CreatesRestructuresPacksAndReindexesWithoutWritingIndexFiles)
{
    TM61Taula nova;
    nova.SetSubdir(OldDataFixture::Carpeta());
    nova.SetTableName(QStringLiteral("TXNOU01.DBF"));
    nova.CreaTaula({{QStringLiteral("CODIGO"), 1, 4, 0},
                    {QStringLiteral("LOGIC"), 5, 1, 0},  // booleans make no field
                    {QString(), 1, 9, 0},
                    {QStringLiteral("SALDO"), 7, 12, 2},
                    {QStringLiteral("ALTA"), 9, 8, 0},
                    {QStringLiteral("NOTAS"), 16, 10, 0},
                    {QStringLiteral("EXTRA"), 1, 300, 0}});
    // LOGIC and the nameless entry made no field. EXTRA did, although its 300 positions are more
    // than the usual 254 of a character field.
    EXPECT_EQ(nova.FieldNames(), (QStringList{"CODIGO", "SALDO", "ALTA", "NOTAS", "EXTRA"}));
    for (int i = 1; i <= 3; ++i) {
        nova.Insert();
        // The codes go down while the notes go up: C3 has "nota 1", C2 "nota 2" and C1 "nota 3".
        // The order of the file thus differs from the order of the key.
        nova.FieldByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("C%1").arg(4 - i));
        nova.FieldByName(QStringLiteral("SALDO")).SetAsMoney(Money::fromString(u"-12.345"));
        nova.FieldByName(QStringLiteral("ALTA")).SetAsDate(QDate(2024, 2, 29));
        nova.FieldByName(QStringLiteral("NOTAS")).SetAsString(QStringLiteral("nota %1").arg(i));
        nova.FieldByName(QStringLiteral("EXTRA")).SetAsString(QString(300, 'x'));
        nova.Post();
    }
    nova.First();
    EXPECT_EQ(nova.FieldByName(QStringLiteral("SALDO")).AsString(), QStringLiteral("-12.35"));
    // Deletes C3, the first record of the file. It stays there, marked, until Compacta removes it,
    // for which the table is opened again exclusively.
    nova.Delete();
    nova.Close();
    nova.Exclusive = true;
    nova.Obre();
    nova.Compacta();
    EXPECT_EQ(nova.RecordCount(), 2);
    nova.Close();

    // Re-indexed in memory from the definition: TAG1 and a unique TAG2.
    M61DefFitx definicio;
    definicio.Nom = QStringLiteral("TXNOU");
    // The asterisk in front of an expression makes its tag unique; it is not part of the key.
    definicio.Claus = QStringLiteral("CODIGO") + QChar(0) + QStringLiteral("*DTOS(ALTA)");
    ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXNOU01"), true, definicio, OldDataFixture::Carpeta(), false));
    EXPECT_FALSE(QFileInfo::exists(fixture_.Local(QStringLiteral("TXNOU01.CDX"))));
    // The index counts as existing although there is no file for it: its tags are kept in memory
    // and found by the table's name, which is also how the later open gets them.
    EXPECT_TRUE(ExisteixIndex(OldDataFixture::Carpeta() + QStringLiteral("TXNOU01.DBF"), true, 2));
    nova.Exclusive = false;
    nova.Obre();
    nova.SeleccionaTagInicial();
    EXPECT_EQ(nova.IndexName(), QStringLiteral("TAG1"));
    ASSERT_EQ(nova.IndexDefs().size(), 2);
    EXPECT_TRUE(nova.IndexDefs()[1].Unique);
    EXPECT_EQ(Codis(nova), (QStringList{"C1", "C2"}));
    nova.SetIndexName(QStringLiteral("TAG2"));
    // C2 and C1 have the same date, so the unique tag keeps the one that comes first in the file.
    EXPECT_EQ(Codis(nova), QStringList{"C2"});  // unique: one record per date
    nova.Close();

    // A new structure keeps the fields a user added, one renamed where it clashes.
    const bool actualitzada = ActualitzaEstructuraTaula(
        QStringLiteral("TXNOU"), -1, 2,
        {{QStringLiteral("CODIGO"), 1, 6, 0}, {QStringLiteral("ALTA"), 9, 8, 0}, {QStringLiteral("NOMBRE"), 1, 20, 0}},
        [](TM61Taula&, TM61Taula& parDesti) { parDesti.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QStringLiteral("copiado")); },
        QStringLiteral("CODIGO"));
    ASSERT_TRUE(actualitzada);
    TM61Taula nou;
    nou.SetSubdir(OldDataFixture::Carpeta());
    nou.SetTableName(QStringLiteral("TXNOU01.DBF"));
    nou.Obre();
    // The 2 in the call fits the old table's first two fields, CODIGO and SALDO, being its own;
    // SALDO is not in the new structure and goes. The ones after are the user's: NOTAS and EXTRA
    // keep their names, and ALTA, which the new structure also has, lives on as ADICIO_1 with its
    // date.
    EXPECT_EQ(nou.FieldNames(), (QStringList{"CODIGO", "ALTA", "NOMBRE", "ADICIO_1", "NOTAS", "EXTRA"}));
    nou.First();
    EXPECT_EQ(nou.FieldByName(QStringLiteral("ADICIO_1")).AsDate(), QDate(2024, 2, 29));
    // The first record left is C2, as C3 and its "nota 1" were packed away above.
    EXPECT_EQ(nou.FieldByName(QStringLiteral("NOTAS")).AsString(), QStringLiteral("nota 2"));
    EXPECT_EQ(nou.FieldByName(QStringLiteral("NOMBRE")).AsString(), QStringLiteral("copiado"));
    EXPECT_EQ(nou.FieldByName(QStringLiteral("EXTRA")).AsString(), QString(300, 'x'));
}

// The table keeps its connection and the fields it found by name: a table made again with
// another structure, and connections made again, must be found anew.
TEST_F(Taula, FieldsAndConnectionFoundOnceFollowANewStructureAndNewConnections)
{
    TM61Taula taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXCAU01.DBF"));
    // Writes one record and goes back to it by First, so the reads that follow take it from the
    // table again. It looks both fields up by name, which is what makes the table remember them.
    const auto omple = [&taula](const QString& parA, const QString& parB) {
        taula.Insert();
        taula.FieldByName(QStringLiteral("A")).SetAsString(parA);
        taula.FieldByName(QStringLiteral("B")).SetAsString(parB);
        taula.Post();
        taula.First();
    };
    taula.CreaTaula({{QStringLiteral("A"), 1, 4, 0}, {QStringLiteral("B"), 1, 4, 0}});
    omple(QStringLiteral("a1"), QStringLiteral("b1"));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("B")).AsString(), QStringLiteral("b1"));
    taula.Close();

    // B moves from second to first place and grows from 4 to 6, and A moves to third. "b2-new"
    // needs the 6 positions, so a remembered place or width from the old structure would show at
    // once.
    taula.CreaTaula({{QStringLiteral("B"), 1, 6, 0}, {QStringLiteral("C"), 1, 2, 0}, {QStringLiteral("A"), 1, 4, 0}});
    omple(QStringLiteral("a2"), QStringLiteral("b2-new"));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("B")).AsString(), QStringLiteral("b2-new"));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("A")).AsString(), QStringLiteral("a2"));
    taula.Close();

    AlliberaConnexionsCB();
    try {
        taula.Obre();
        // Records the failure but goes on, unlike FAIL, so the connections are made again below in
        // any case.
        ADD_FAILURE() << "opened without connections";
    } catch (const EM61TaulaError& error) {
        EXPECT_TRUE(error.Missatge().contains(QStringLiteral("No hay conexión con el motor de datos"))) << error.Missatge().toStdString();
    }
    // The table object lived through the loss of its connection; the same object must find the new
    // one by itself when it opens.
    CreaConnexionsCB();
    taula.Obre();
    taula.First();
    EXPECT_EQ(taula.FieldByName(QStringLiteral("B")).AsString(), QStringLiteral("b2-new"));
}

TEST_F(Taula, AFieldsTextAndEmptinessAreThoseOfItsStoredBytes)
{
    TM61Taula nova;
    nova.SetSubdir(OldDataFixture::Carpeta());
    nova.SetTableName(QStringLiteral("TXTXT01.DBF"));
    nova.CreaTaula({{QStringLiteral("TEXT"), 1, 8, 0}, {QStringLiteral("IMPORT"), 7, 10, 2},
                    {QStringLiteral("DATA"), 9, 8, 0}, {QStringLiteral("NOTES"), 16, 10, 0}});
    const struct {
        const char* Text;
        const char* Import;
        const char* Data;
        const char* Notes;
    } registres[] = {{"", "", "", ""},
                     {"  ab  ", "  12.50", "20240131", "Nota \xE9"},
                     {"\t\n", " \t ", "        ", "  "},
                     {"\xC1ngel", "-0.05", "2024013", "x  "},
                     {"12345678", "1234567.89", "00000000", "\r\n"}};
    for (const auto& r : registres) {
        nova.Insert();
        nova.FieldByName(QStringLiteral("TEXT")).SetAsByteView(QByteArrayView(r.Text));
        nova.FieldByName(QStringLiteral("IMPORT")).SetAsByteView(QByteArrayView(r.Import));
        nova.FieldByName(QStringLiteral("DATA")).SetAsByteView(QByteArrayView(r.Data));
        // The memo is set through SetAsBytes, the other fields through views of bytes. None of
        // them goes through a conversion, so tabs, line ends and a seven-digit date are stored as
        // written.
        nova.FieldByName(QStringLiteral("NOTES")).SetAsBytes(QByteArray(r.Notes));
        nova.Post();
    }
    nova.Close();
    nova.Obre();
    // Cuts blanks at the end only, and no tabs or line ends. trimmed would also take the leading
    // blanks, which a text field has to keep.
    const auto senseBlancsFinals = [](QByteArray parBytes) {
        while (parBytes.endsWith(' '))
            parBytes.chop(1);
        return parBytes;
    };
    int llegits = 0;
    for (nova.First(); !nova.Eof(); nova.Next(), ++llegits) {
        SCOPED_TRACE(llegits);
        for (const char* nom : {"TEXT", "IMPORT", "DATA", "NOTES"}) {
            SCOPED_TRACE(nom);
            const TM61Camp camp = nova.FieldByName(QString::fromLatin1(nom));
            const QByteArray bytes = camp.AsBytes();
            EXPECT_EQ(camp.IsEmpty(), bytes.trimmed().isEmpty());
            // Each type has its own rule: a text loses its trailing blanks, a number the blanks on
            // both sides, and a memo nothing. Dates have no branch here; their text form is
            // checked on the second record below.
            if (camp.DataType() == u'C')
                EXPECT_EQ(camp.AsString(), nova.Descodifica(senseBlancsFinals(bytes)));
            else if (camp.DataType() == u'N')
                EXPECT_EQ(camp.AsString(), QString::fromLatin1(senseBlancsFinals(bytes)).trimmed());
            else if (camp.IsMemo())
                EXPECT_EQ(camp.AsString(), nova.Descodifica(bytes));
        }
    }
    EXPECT_EQ(llegits, int(std::size(registres)));
    nova.First();
    nova.Next();
    // The second record stored "  ab  ": the blanks in front are part of the value and those
    // behind are padding.
    EXPECT_EQ(nova.FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("  ab"));
    EXPECT_EQ(nova.FieldByName(QStringLiteral("IMPORT")).AsString(), QStringLiteral("12.50"));
    EXPECT_EQ(nova.FieldByName(QStringLiteral("DATA")).AsString(), QStringLiteral("31/01/2024"));
    EXPECT_FALSE(nova.FieldByName(QStringLiteral("NOTES")).IsEmpty());
    nova.Next();
    // A tab and a line end are stored here, so the field is not blank byte for byte, but it still
    // counts as empty.
    EXPECT_TRUE(nova.FieldByName(QStringLiteral("TEXT")).IsEmpty());
    EXPECT_TRUE(nova.FieldByName(QStringLiteral("IMPORT")).IsEmpty());
    EXPECT_TRUE(nova.FieldByName(QStringLiteral("NOTES")).IsEmpty());
}

TEST_F(Taula, MemosReadAndWriteAsStreamsWithTheEscapedForm)
{
    TM61Taula taula;
    ObreTaula(taula, 21);
    ASSERT_TRUE(BuscaRegistre(taula, QStringLiteral("TAG1"), {QStringLiteral("CODIGO")}, {QStringLiteral("05")}));
    taula.Edit();
    {
        // The 1 opens the stream for writing; the reads below pass 0. The inner block ends the
        // stream before the record is posted.
        TQ9Stream escriptura(taula.FieldByName(QStringLiteral("NOTAS")), 1);
        const char contingut[] = {26, char(236), 65};
        EXPECT_EQ(escriptura.Write(contingut, 3), 3);
    }
    taula.Post();
    // Two byte values are stored as pairs: 26 as EC 01 and 236 as EC 02, while 65 goes through
    // unchanged. Write answered 3, the caller's bytes, though five are stored. The literal is
    // split because "\x02A" would be read as a single escape.
    EXPECT_EQ(taula.FieldByName(QStringLiteral("NOTAS")).AsBytes(), QByteArray("\xEC\x01\xEC\x02" "A"));
    TQ9Stream lectura(taula.FieldByName(QStringLiteral("NOTAS")), 0);
    char buffer[16] = {};
    EXPECT_EQ(lectura.Read(buffer, sizeof buffer), 3);
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("\x1A\xEC" "A"));

    // A stored 236 followed by 7 reads back as 236.
    taula.Edit();
    taula.FieldByName(QStringLiteral("NOTAS")).SetAsBytes(QByteArray("\xEC\x07"));
    taula.Post();
    TQ9Stream altra(taula.FieldByName(QStringLiteral("NOTAS")), 0);
    EXPECT_EQ(altra.Read(buffer, sizeof buffer), 1);
    EXPECT_EQ((unsigned char)buffer[0], 236);

    ASSERT_TRUE(BuscaRegistre(taula, QStringLiteral("TAG1"), {QStringLiteral("CODIGO")}, {QStringLiteral("30")}));
    TW14BlobStream llarg(taula.FieldByName(QStringLiteral("NOTAS")), 0);
    QByteArray tot;
    // The buffer holds 16 bytes and the memo 700, so it takes 43 full reads and one of 12. The
    // stream keeps its place between them, and a read of 0 ends the loop.
    for (qint64 n = llarg.Read(buffer, sizeof buffer); n > 0; n = llarg.Read(buffer, sizeof buffer))
        tot.append(buffer, int(n));
    EXPECT_EQ(tot, QByteArray(700, 'x'));
}

TEST_F(Taula, ADamagedMemoIsReportedNotRead)
{
    QFile fitxer(fixture_.Local(QStringLiteral("TXCLI01.DBF")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
    // The header takes 520 bytes, so the first record starts there, and its memo pointer is 59
    // bytes further on: ten positions with a block number in digits. Code 20 now points to block
    // 99999.
    fitxer.seek(520 + 59);
    fitxer.write("     99999");
    fitxer.close();
    TM61Taula taula;
    ObreTaula(taula, 21);
    ASSERT_TRUE(BuscaRegistre(taula, QStringLiteral("TAG1"), {QStringLiteral("CODIGO")}, {QStringLiteral("20")}));
    // The damage shows when the memo is read, not at the open. It comes as its own exception type,
    // so a caller does not mistake it for an empty note.
    EXPECT_THROW(taula.FieldByName(QStringLiteral("NOTAS")).AsString(), EM61MemoDanyat);
}

TEST_F(Taula, SortedTableKeepsItsOrderAcrossReopening)
{
    NouTTable taula;
    taula.SetExpresioOrdre(QStringLiteral("UPPER(NOMBRE)"));
    EXPECT_TRUE(taula.ExpresioOrdre().isEmpty());  // closed: nothing kept
    AssignaTaula(taula, 21);
    taula.Obre();
    taula.SeleccionaTagInicial();
    // TAG2 already has this expression, so the table switches to that tag and keeps no expression
    // of its own.
    taula.SetExpresioOrdre(QStringLiteral("UPPER(NOMBRE)"));
    EXPECT_EQ(taula.IndexName(), QStringLiteral("TAG2"));
    EXPECT_TRUE(taula.ExpresioOrdre().isEmpty());
    // No tag gives this order, so the table has to make one itself: by NUMERO, highest first. It
    // remembers the expression, from which the order is there again after the reopening below.
    taula.SetExpresioOrdre(QStringLiteral("-NUMERO"));
    EXPECT_EQ(taula.ExpresioOrdre(), QStringLiteral("-NUMERO"));
    EXPECT_EQ(Codis(taula), (QStringList{"10", "20", "05", "30", "12"}));
    taula.Close();
    taula.Obre();
    EXPECT_EQ(Codis(taula), (QStringList{"10", "20", "05", "30", "12"}));
    taula.Close();
    // The orders made above must leave no temporary files in the table's folder once it is closed.
    EXPECT_EQ(QDir(fixture_.Local(QString())).entryList({QStringLiteral("Q9TMP*")}, QDir::Files), QStringList());
}

TEST_F(Taula, UsersAndReportSettingsTablesOfTheModule)
{
    M61GLOB->NomPrograma = QStringLiteral("M61US");
    TM61Taula usuaris;
    usuaris.SetSubdir(OldDataFixture::Carpeta());
    usuaris.SetTableName(QStringLiteral("M61US.DBF"));
    usuaris.CreaTaula({{QStringLiteral("U_CODIGO"), 1, 1, 0}, {QStringLiteral("U_NOMBRE"), 1, 30, 0}, {QStringLiteral("U_FECHA"), 9, 8, 0}});
    for (const char* nom : {"AAna", "BBernat"}) {
        usuaris.Insert();
        // The first letter of each text is the user's code and the rest the name: "AAna" is user
        // A, called Ana.
        usuaris.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(QString(QChar(nom[0])));
        usuaris.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(QString::fromLatin1(nom + 1));
        usuaris.Post();
    }
    usuaris.Close();
    M61DefFitx definicio;
    definicio.Nom = QStringLiteral("M61US");
    definicio.Claus = QStringLiteral("U_CODIGO");
    ASSERT_TRUE(RegeneraIndexs(QStringLiteral("M61US"), true, definicio, OldDataFixture::Carpeta(), false));
    EXPECT_TRUE(ComprovaIndexTaula(definicio, true));

    M61GLOB->LletraUsuari = QLatin1Char('B');
    int avisos = 0;
    M61GLOB->OnCanviData1 = [&] { ++avisos; };
    // Writes the date in the record of the current user, B, and tells the handler once. The name
    // asked for afterwards is A's, so looking a name up does not depend on who the current user
    // is.
    M61GLOB->GravaDataUsuari(QDateTime(QDate(2024, 5, 6), QTime()));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(DonaNomUsuari(QLatin1Char('A')), QStringLiteral("Ana"));
    ObreTaula(usuaris, 0);
    ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("B")}));
    EXPECT_EQ(usuaris.FieldByName(QStringLiteral("U_FECHA")).AsDate(), QDate(2024, 5, 6));
    // A record locked elsewhere: PosaEnEdicio gives up when the lock window has passed.
    TM61Taula altra;
    ObreTaula(altra, 0);
    ASSERT_TRUE(BuscaRegistre(altra, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("B")}));
    // Locks user B's record through one table while the other stands on the same record.
    // PosaEnEdicio reports this as false, and succeeds after the Cancel.
    usuaris.Edit();
    fixture_.Ara = 0;
    EXPECT_FALSE(PosaEnEdicio(altra, 0));
    EXPECT_GE(fixture_.Ara, 0.00012);
    usuaris.Cancel();
    EXPECT_TRUE(PosaEnEdicio(altra, 600));
    altra.Cancel();

    // The users' report settings: created with its four fields when missing.
    TM61Taula& lru = M61GLOB->TaulaUsuarisInforme();
    ObreTaulesUsuarisInforme(lru);
    EXPECT_TRUE(lru.Active());
    EXPECT_EQ(lru.FieldNames(), (QStringList{"NOMBRE", "INFORME", "ACCESO", "CONDICION"}));
    EXPECT_TRUE(QFileInfo::exists(fixture_.Local(QStringLiteral("TXLRU.DBF"))));
}

TEST_F(Taula, BindingRulesByNumberAndProperties)
{
    TM61Taula taula;
    taula.SetSubdir(QStringLiteral("D:\\OTRA"));
    // The missing backslash is added, so a file name can be put straight behind the folder. An
    // empty folder stays empty and does not become a lone backslash.
    EXPECT_EQ(taula.Subdir(), QStringLiteral("D:\\OTRA\\"));
    EXPECT_EQ(taula.DataBaseName(), taula.Subdir());
    taula.SetSubdir(QString());
    EXPECT_TRUE(taula.Subdir().isEmpty());
    // Another table type is accepted without complaint and has no effect: the type stays dBase.
    taula.SetTableType(TTableType::ttParadox);
    EXPECT_EQ(taula.TableType(), TTableType::ttDBase);
    // ReadOnly and OpenMode are two views of one setting, so changing the first moves the second.
    taula.SetReadOnly(true);
    EXPECT_EQ(taula.OpenMode, TOpenMode::omReadOnly);
    taula.SetReadOnly(false);
    EXPECT_EQ(taula.OpenMode, TOpenMode::omReadWrite);
    taula.SetTableName(QStringLiteral("C:\\X.Y\\NOM.DBF"));
    // The extension is looked for in the file name alone; the dot in the folder X.Y must not cut
    // the path short.
    EXPECT_EQ(taula.FileAlias, QStringLiteral("C:\\X.Y\\NOM"));
    EXPECT_EQ(NomSenseCarpetaNiExtensio(QStringLiteral("C:\\X.Y\\NOM")), QStringLiteral("NOM"));

    // Slots 17-22 are taken: P is 23, Q 24.
    taula.SetSubdir(QStringLiteral("C:\\PROPIA\\"));
    taula.SetTableName(QStringLiteral("PROPIA.DBF"));
    // 1001 leaves the folder and name already set on the table as they are, whereas a slot number
    // replaces both. Slot 23 has no name, so just the "01" is left of its file name.
    AssignaTaula(taula, 1001);
    EXPECT_EQ(taula.DonaNomComplet(), QStringLiteral("C:\\PROPIA\\PROPIA.DBF"));
    AssignaTaula(taula, 23);
    EXPECT_EQ(taula.DonaNomComplet(), QStringLiteral("C:\\VELTR\\01.DBF"));
    M61GLOB->Fitxers[24].Nom = QStringLiteral("TXNNA");
    M61GLOB->Fitxers[26].Nom = QStringLiteral("TXCOM");
    // Slots 24 and 26 do not get the usual "01": 24 takes the ending NN and is read-only, and 26
    // takes the slot's name alone.
    AssignaTaula(taula, 24);
    EXPECT_EQ(taula.TableName(), QStringLiteral("TXNNANN.DBF"));
    EXPECT_TRUE(taula.ReadOnly());
    AssignaTaula(taula, 26);
    EXPECT_EQ(taula.TableName(), QStringLiteral("TXCOM.DBF"));

    // An empty table has no record number.
    TM61Taula buida;
    buida.SetSubdir(OldDataFixture::Carpeta());
    buida.SetTableName(QStringLiteral("BUIDA.DBF"));
    buida.CreaTaula({{QStringLiteral("A"), 1, 1, 0}});
    EXPECT_TRUE(buida.IsEmpty());
    EXPECT_EQ(DonaRecNo(buida), 0);
    // There is no record to edit in an empty table, so Edit throws; it does not append one.
    EXPECT_THROW(buida.Edit(), EM61TaulaError);
}

TEST_F(Taula, SharedTablesOfTheModuleAreCreatedOnFirstUse)
{
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    // The table object is made once and kept, so references to it stay good. Asking for it does
    // not open it.
    EXPECT_EQ(&empresa, &M61GLOB->TaulaEmpresa());
    EXPECT_FALSE(empresa.Active());
    // The slot is found from the name without folder, extension and number: a file ending in 05
    // belongs to slot 21 as much as the one ending in 01.
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("C:\\VELTR\\TXCLI05.DBF")), 21);
    TM61Taula& compartida = DonaTaulaFitxer(21);
    EXPECT_TRUE(compartida.Active());
    EXPECT_EQ(&compartida, &DonaTaulaFitxer(21));
    // The tables are closed but not destroyed, so the reference taken above can still be asked
    // whether it is active.
    TancaTaulesFitxers();
    EXPECT_FALSE(compartida.Active());
}


TEST_F(Taula, AHeaderLengthOffByOneIsDamagedAndPackedOnlyAfterARepairWithABackup)
{
    const QString local = fixture_.Local(QStringLiteral("TXCLI01.DBF"));
    QFile fitxer(local);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
    // Bytes 8 and 9 of a DBF header are the header's length, lowest byte first. Off by one, every
    // record would be read shifted by a byte, so the shared open must refuse the file.
    fitxer.seek(8);
    fitxer.write(QByteArray("\x09\x02", 2));  // 521 instead of 520
    fitxer.close();
    TM61Taula compartida;
    AssignaTaula(compartida, 21);
    EXPECT_THROW(compartida.Obre(), EM61TaulaError);

    // The index rebuild that packs: the exclusive open repairs the length from the
    // descriptors after a copy of the damaged file, then the pack keeps every memo.
    QStringList registre;
    OnRegistraOperacio = [&](int, const QString& parDetall) { registre << parDetall; };
    M61DefFitx definicio;
    definicio.Nom = QStringLiteral("TXCLI");
    definicio.Claus = QStringLiteral("CODIGO");
    // The last argument asks for a pack as well. Packing with the wrong length would move the
    // records wrongly, so the repair has to come first.
    EXPECT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01"), true, definicio, OldDataFixture::Carpeta(), true));
    OnRegistraOperacio = nullptr;
    ASSERT_EQ(registre.size(), 2);
    EXPECT_TRUE(registre[1].contains(QStringLiteral("decía 521 bytes y sus campos ocupan 520"))) << registre[1].toStdString();
    QFile copia(local + QStringLiteral(".BAK"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The copy still has the wrong length, so it was taken before the repair. Its size is the
    // whole old file: 520 bytes of header and 6 records of 69, which makes 934.
    copia.seek(8);
    EXPECT_EQ(copia.read(2), QByteArray("\x09\x02", 2));
    EXPECT_EQ(copia.size(), 934);

    TM61Taula taula;
    ObreTaula(taula, 21);
    taula.SetIndexName(QString());
    QStringList memos;
    // Lists each code with the size of its memo, in the order of the file. A pack that moved
    // records without their memo pointers would show another size here.
    for (taula.First(); !taula.Eof(); taula.Next())
        memos << taula.FieldByName(QStringLiteral("CODIGO")).AsString() + ':'
                     + QString::number(taula.FieldByName(QStringLiteral("NOTAS")).AsBytes().size());
    EXPECT_EQ(memos, (QStringList{"20:13", "05:0", "10:16", "30:700", "12:0"}));
}

// An index whose tag directory the engine cannot read opens the table without its tags; the
// rebuild gives them back (there are no readable tags of its own to keep).
TEST_F(Taula, ADamagedIndexIsRebuiltFromTheDefinition)
{
    QFile indexs(fixture_.Local(QStringLiteral("TXCLI01.CDX")));
    ASSERT_TRUE(indexs.open(QIODevice::ReadWrite));
    ASSERT_TRUE(indexs.seek(1024 + 20));
    ASSERT_EQ(indexs.write(QByteArray("\x3c\x04", 2)), 2);
    indexs.close();
    {
        // The table lives in its own block so that it is gone before the rebuild, which needs the
        // files. The open itself succeeds; it is choosing a tag that fails.
        TM61Taula danyada;
        AssignaTaula(danyada, 21);
        danyada.Obre();
        EXPECT_THROW(danyada.SetIndexName(QStringLiteral("TAG1")), EM61TaulaError);
    }
    ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01"), true, M61GLOB->Fitxers[21], OldDataFixture::Carpeta(), false));
    TM61Taula taula;
    AssignaTaula(taula, 21);
    taula.Obre();
    ASSERT_NO_THROW(taula.SetIndexName(QStringLiteral("TAG1")));
    QStringList codis = Codis(taula);
    // Two empty lists would compare as equal and sorted, so the walk has to have found something
    // before the order means anything.
    ASSERT_FALSE(codis.isEmpty());
    QStringList ordenats = codis;
    ordenats.sort();
    EXPECT_EQ(codis, ordenats);
    EXPECT_NO_THROW(taula.SetIndexName(QStringLiteral("TAG2")));
}

TEST_F(Taula, FiltersAndValuesBeyondTheLimitsAreRefusedWithAMessage)
{
    TM61Taula taula;
    ObreTaula(taula, 21);
    taula.SetFiltered(true);
    const QString fondo = QString(100000, '(') + QStringLiteral("CODIGO = '20'") + QString(100000, ')');
    try {
        taula.SetFilter(fondo);
        ADD_FAILURE() << "a filter nested 100,000 levels was accepted";
    } catch (const EM61TaulaError& error) {
        EXPECT_EQ(error.CodiMotor(), e4exprLimit);
        EXPECT_TRUE(error.Missatge().startsWith(QStringLiteral("La condición de filtro anida más de 64 niveles")))
            << error.Missatge().left(120).toStdString();
        // The filter is over 200,000 characters long, so a message that quoted it whole would be
        // useless to show.
        EXPECT_LT(error.Missatge().size(), 300);
    }
    // STR right-aligns both numbers in 80 positions. In "-0.50" the minus stands where "0.00" has
    // a blank, and a minus sorts after a blank, so the negative amount passes.
    taula.SetFilter(QStringLiteral("STR(IMPORTE,80,2) > STR(0,80,2)"));
    EXPECT_EQ(Codis(taula), (QStringList{"05", "12", "20", "30"}));  // text order: "-0.50" > "0.00"
    EXPECT_THROW(taula.SetFilter(QStringLiteral("STR(NUMERO,9000000) = ' '")), EM61TaulaError);
    taula.SetFilter(QString());

    // IMPORTE is N(12,2): an amount that does not fit names the field and changes nothing.
    ASSERT_TRUE(BuscaRegistre(taula, QStringLiteral("TAG1"), {QStringLiteral("CODIGO")}, {QStringLiteral("20")}));
    taula.Edit();
    TM61Camp import = taula.FieldByName(QStringLiteral("IMPORTE"));
    try {
        import.SetAsFloat(1e12);
        ADD_FAILURE() << "an amount wider than its field was accepted";
    } catch (const EM61TaulaError& error) {
        EXPECT_EQ(error.CodiMotor(), e4valueTooBig);
        EXPECT_TRUE(error.Missatge().contains(QStringLiteral("no cabe en el campo IMPORTE (12 posiciones)")))
            << error.Missatge().toStdString();
    }
    // Thirteen bytes for twelve positions. Raw bytes are measured like numbers, and after both
    // refusals the old amount is still in the record, which stays in edit for the value that does
    // fit.
    EXPECT_THROW(import.SetAsBytes("1234567890123"), EM61TaulaError);
    EXPECT_EQ(import.AsFloat(), 1234.56);
    import.SetAsFloat(99999999.99);
    taula.Post();
    EXPECT_EQ(taula.FieldByName(QStringLiteral("IMPORTE")).AsFloat(), 99999999.99);
}


TEST_F(Taula, ADirectAppendWhoseValuesCannotBeSavedLeavesNoBlankRecord)
{
    TM61Taula taula;
    ObreTaula(taula, 21);
    taula.SetIndexName(QString());
    // The count is 7 at once, before any Post: this append puts a blank record in the file and the
    // values follow. A save that fails therefore has something to undo.
    ASSERT_TRUE(AfegeixRegistreDirecte(taula));
    EXPECT_EQ(taula.RecordCount(), 7);
    taula.FieldByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("77"));
    // The memo file at the edge of the 32-bit offsets: the memo, and so the save, is refused.
    ASSERT_TRUE(QFile::resize(fixture_.Local(QStringLiteral("TXCLI01.FPT")), 0xFFFFFF00LL));
    // The memo file now ends 256 bytes below the 4 GiB that 32 bits can address, so a memo of 300
    // bytes cannot go behind it.
    taula.FieldByName(QStringLiteral("NOTAS")).SetAsBytes(QByteArray(300, 'm'));
    EXPECT_THROW(taula.Post(), EM61TaulaError);
    taula.Cancel();
    EXPECT_EQ(Codis(taula), (QStringList{"20", "05", "10", "30", "12"}));  // the blank one is deleted
    // Goes to the record by its number, since a walk skips it. Cancel did not shorten the file;
    // record 7 is still there, marked as deleted.
    VesARegistre(taula, 7);
    EXPECT_TRUE(RegistreEsborrat(taula));
}

}  // namespace

// A work table whose records stay in memory: read, changed, sought and counted there while the
// file keeps what it had; written whole at the close, or never when the table is deleted.
TEST_F(Taula, RecordsHeldInMemoryReachTheFileOnlyAtTheCloseAndGoUnwrittenWithTheTable)
{
    const auto crea = [](TM61Taula& parTaula, const QString& parNom) {
        parTaula.SetSubdir(OldDataFixture::Carpeta());
        parTaula.SetTableName(parNom);
        parTaula.CreaTaula({{QStringLiteral("CODIGO"), 1, 6, 0}, {QStringLiteral("SALDO"), 3, 12, 2}, {QStringLiteral("NOTAS"), 16, 10, 0}});
    };
    // The code is padded with zeros to five digits so that its text order is the order of the
    // numbers. Only each thousandth record gets a memo.
    const auto afegeix = [](TM61Taula& parTaula, int parNumero) {
        parTaula.Append();
        parTaula.FieldByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("C%1").arg(parNumero, 5, 10, QLatin1Char('0')));
        parTaula.FieldByName(QStringLiteral("SALDO")).SetAsInteger(parNumero);
        if (parNumero % 1000 == 0)
            parTaula.FieldByName(QStringLiteral("NOTAS")).SetAsString(QStringLiteral("nota %1").arg(parNumero));
        parTaula.Post();
    };
    TM61Taula taula;
    crea(taula, QStringLiteral("TXMEM01.DBF"));
    EXPECT_THROW(taula.MantenRegistresEnMemoria(), EM61TaulaError);  // shared
    // Code 2 is written before code 1, so the first record of the file and the first of the index
    // are different ones, and the checks below can tell which order is in use.
    afegeix(taula, 2);
    afegeix(taula, 1);
    taula.Close();
    const QString fitxer = fixture_.Local(QStringLiteral("TXMEM01.DBF"));
    const qint64 midaAbans = QFileInfo(fitxer).size();

    // Holding records in memory hides changes from other users until the close, so it is refused
    // on a shared table and the file is opened exclusively for it.
    taula.Exclusive = true;
    taula.Obre();
    taula.MantenRegistresEnMemoria();
    // More records than one block of memory holds, records already in the file changed.
    for (int n = 3; n <= 12000; ++n)
        afegeix(taula, n);
    taula.First();
    taula.Edit();
    taula.FieldByName(QStringLiteral("SALDO")).SetAsInteger(-2);
    taula.Post();
    taula.BuidaTags();
    taula.AfegeixTag(QStringLiteral("TXMEMX"), QStringLiteral("CODIGO"), QString(), false, false);
    taula.CreaIndex(OldDataFixture::Carpeta() + QStringLiteral("TXMEMX.CDX"));
    taula.SetIndexName(QStringLiteral("TXMEMX"));
    // C11000 was appended after the records went to memory and is not in the file yet; the index
    // has to be built from memory and lead back to it.
    ASSERT_TRUE(BuscaRegistre(taula, QStringLiteral("TXMEMX"), {QStringLiteral("CODIGO")}, {QStringLiteral("C11000")}));
    taula.Edit();
    taula.FieldByName(QStringLiteral("SALDO")).SetAsInteger(-11000);
    taula.Post();
    EXPECT_EQ(taula.RecordCount(), 12000);
    taula.First();
    EXPECT_EQ(taula.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("C00001"));
    taula.Next();
    EXPECT_EQ(taula.FieldByName(QStringLiteral("SALDO")).AsInteger(), -2);
    // The file is as long as before the 11,998 appends, although they can already be read, sought
    // and counted through the table.
    EXPECT_EQ(QFileInfo(fitxer).size(), midaAbans);
    taula.Close();

    TM61Taula llegida;
    llegida.SetSubdir(OldDataFixture::Carpeta());
    llegida.SetTableName(QStringLiteral("TXMEM01.DBF"));
    llegida.Obre();
    EXPECT_EQ(llegida.RecordCount(), 12000);
    // A record takes 29 bytes: 1 for the deletion mark, 6 for the code, 12 for the amount and 10
    // for the memo pointer. Two of the 12,000 records were in the file before.
    EXPECT_EQ(QFileInfo(fitxer).size(), midaAbans + qint64(11998) * (1 + 6 + 12 + 10));
    qint64 suma = 0;
    int registres = 0;
    QString nota;
    for (llegida.First(); !llegida.Eof(); llegida.Next(), ++registres) {
        suma += llegida.FieldByName(QStringLiteral("SALDO")).AsInteger();
        if (llegida.FieldByName(QStringLiteral("CODIGO")).AsString() == QLatin1String("C01000"))
            nota = llegida.FieldByName(QStringLiteral("NOTAS")).AsString();
    }
    EXPECT_EQ(nota, QStringLiteral("nota 1000"));
    EXPECT_EQ(registres, 12000);
    // The sum of 1 to 12,000 is 72,006,000. Turning 2 into -2 takes 4 away and turning 11000 into
    // -11000 takes 22,000, which leaves 71,983,996.
    EXPECT_EQ(suma, qint64(12000) * 12001 / 2 - 2 * 2 - 2 * 11000);
    llegida.First();
    EXPECT_EQ(llegida.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("C00002"));
    EXPECT_EQ(llegida.FieldByName(QStringLiteral("SALDO")).AsInteger(), -2);
    llegida.Close();

    // Deleted: its files go, and nothing it held was written meanwhile.
    TM61Taula treball;
    // Set before the table is created, so it is exclusive from the start and can go to memory
    // without being closed and opened again.
    treball.Exclusive = true;
    crea(treball, QStringLiteral("TXMEM02.DBF"));
    treball.MantenRegistresEnMemoria();
    const QString fitxerTreball = fixture_.Local(QStringLiteral("TXMEM02.DBF"));
    const qint64 buida = QFileInfo(fitxerTreball).size();
    for (int n = 1; n <= 1000; ++n)
        afegeix(treball, n);
    treball.First();
    EXPECT_EQ(treball.FieldByName(QStringLiteral("NOTAS")).AsString(), QString());
    EXPECT_EQ(QFileInfo(fitxerTreball).size(), buida);
    // Closing would write the records held in memory; this closes without keeping them and removes
    // the memo file along with the table.
    treball.TancaIEsborra();
    EXPECT_FALSE(treball.Active());
    EXPECT_FALSE(QFileInfo::exists(fitxerTreball));
    EXPECT_FALSE(QFileInfo::exists(fixture_.Local(QStringLiteral("TXMEM02.FPT"))));
}

// Past what memory should hold, a table's records go to its file and it goes on there.
TEST_F(Taula, RecordsHeldInMemoryGoToTheFileOnceTheyPassTheirLimit)
{
    TM61Taula taula;
    taula.Exclusive = true;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXMEM03.DBF"));
    taula.CreaTaula({{QStringLiteral("CODIGO"), 1, 8, 0}, {QStringLiteral("TEXTO"), 1, 247, 0}});
    taula.MantenRegistresEnMemoria();
    const QString fitxer = fixture_.Local(QStringLiteral("TXMEM03.DBF"));
    const qint64 buida = QFileInfo(fitxer).size();
    // A record is 1 + 8 + 247 = 256 bytes, so 64 MiB hold 262,144 of them. The loop writes 100
    // more than that and is sure to pass the limit.
    constexpr int kRegistres = (64 << 20) / 256 + 100;  // 256 bytes a record
    for (int n = 1; n <= kRegistres; ++n) {
        taula.Append();
        taula.FieldByName(QStringLiteral("CODIGO")).SetAsString(QString::number(n));
        taula.Post();
        // At record 262,044, a hundred short of the limit, the file must still be as it was when
        // empty.
        if (n == kRegistres - 200)
            EXPECT_EQ(QFileInfo(fitxer).size(), buida);
    }
    // By the end more than the first 262,044 records have reached the file while the table is
    // still open, and first and last record read the same as before the change.
    EXPECT_GT(QFileInfo(fitxer).size(), buida + qint64(kRegistres - 200) * 256);
    EXPECT_EQ(taula.RecordCount(), kRegistres);
    taula.Last();
    EXPECT_EQ(taula.FieldByName(QStringLiteral("CODIGO")).AsString(), QString::number(kRegistres));
    taula.First();
    EXPECT_EQ(taula.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("1"));
    taula.TancaIEsborra();
    EXPECT_FALSE(QFileInfo::exists(fitxer));
}
