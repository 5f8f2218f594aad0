// The conversion of Clipper-layout tables (DBF, DBT, ".NT1".."NT9") written by python3-dbf into
// the FoxPro layout, read back by python3-dbf; the old company's name and year; the table
// class's numbers 2000 and 1002 that convert before opening.

#include "OldDataFixture.h"

#include "EngineBinding.h"
#include "NtxConversion.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const kPython = "/usr/bin/python3";

// Starts Python once per test process and keeps the answer. Tests that need the outside reader
// skip when the module cannot be imported.
bool TeLectorIndependent()
{
    static const bool te = [] {
        QProcess proces;
        proces.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral("import dbf")});
        // A failed import ends Python with a code other than 0, so finishing in time is not
        // enough.
        return proces.waitForFinished(30000) && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
    }();
    return te;
}

// A missing file and an empty one both give an empty array, so two missing files would compare as
// equal.
QByteArray Bytes(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

// Each test copies tables into its own folder, converts them and inspects the result through
// read_table.py, the raw bytes or the table class. The platform's messages are collected in
// fMissatges, so a conversion can be checked for silence or for its exact error.
class NtxConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        fMissatgeAnterior = OnMissatgePlataforma;
        OnMissatgePlataforma = [this](const QString& parText) { fMissatges << parText; };
    }
    // The conversion is ended while the collecting handler and the members it uses still exist.
    // Then the earlier handler comes back, since this one points to an object about to be
    // destroyed.
    void TearDown() override
    {
        FinalitzaConversioNTX();
        OnMissatgePlataforma = fMissatgeAnterior;
    }

    // Copies a fixture table with its memo and index files.
    void CopiaTaula(const QString& parBase, const QString& parNom = QString())
    {
        const QString desti = parNom.isEmpty() ? parBase : parNom;
        const QDir fixtures(QStringLiteral(OLDFRAMEWORK_FIXTURES));
        for (const QString& extensio : {QStringLiteral(".DBF"), QStringLiteral(".DBT"), QStringLiteral(".FPT"),
                                        QStringLiteral(".NT1"), QStringLiteral(".NT2")})
            if (fixtures.exists(parBase + extensio))
                fFixture.Copia(parBase + extensio, desti + extensio);
    }

    // Sorted by name, so a whole folder can be compared with a fixed list and a leftover file
    // shows as an extra entry.
    QStringList FitxersCarpeta() const
    {
        return QDir(fFixture.Local(QString())).entryList(QDir::Files, QDir::Name);
    }

    // The table as python3-dbf reads it.
    QJsonObject LlegeixAmbDbf(const QString& parLocal)
    {
        QProcess proces;
        proces.start(QString::fromLatin1(kPython),
                     {QStringLiteral("-W"), QStringLiteral("ignore"),
                      QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")), parLocal});
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
        return QJsonDocument::fromJson(proces.readAllStandardOutput()).object();
    }

    // A record number past the end gives an empty object, so the caller sees empty values rather
    // than a crash.
    static QJsonObject Camps(const QJsonObject& parTaula, int parRegistre)
    {
        return parTaula[QStringLiteral("records")].toArray().at(parRegistre).toObject()[QStringLiteral("fields")].toObject();
    }
    // The deletion marks come in record order, so they also prove that no record was dropped or
    // moved.
    static QList<bool> Esborrats(const QJsonObject& parTaula)
    {
        QList<bool> marques;
        for (const QJsonValue& registre : parTaula[QStringLiteral("records")].toArray())
            marques << registre.toObject()[QStringLiteral("deleted")].toBool();
        return marques;
    }

    OldDataFixture fFixture;
    QStringList fMissatges;
    std::function<void(const QString&)> fMissatgeAnterior;
};

TEST_F(NtxConversion, AClipperTableWithMemosBecomesAFoxProTableInWindowsCharacters)
{
    if (!TeLectorIndependent())
        GTEST_SKIP() << "python3-dbf (scripts/install-deps.sh) reads the converted table";
    CopiaTaula(QStringLiteral("CLPNTX"));
    // The name is passed without ".DBF" here and with it in other tests. Both find the table.
    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("CLPNTX"));
    EXPECT_TRUE(fMissatges.isEmpty()) << fMissatges.join(u'\n').toStdString();
    // The new files in the old names, and nothing else left: no DBT, no NTX, no temporary file.
    EXPECT_EQ(FitxersCarpeta(), (QStringList {QStringLiteral("CLPNTX.DBF"), QStringLiteral("CLPNTX.FPT")}));

    const QJsonObject taula = LlegeixAmbDbf(fFixture.Local(QStringLiteral("CLPNTX.DBF")));
    // 0xF5 is the version byte of a FoxPro table with a memo file.
    EXPECT_EQ(taula[QStringLiteral("version")].toInt(), 0xF5);
    EXPECT_EQ(taula[QStringLiteral("codepage")].toString(), QStringLiteral("cp1252"));
    // The third record was deleted in the old table. It is carried over with its mark, and its
    // contents are checked below.
    EXPECT_EQ(Esborrats(taula), (QList<bool> {false, false, true, false}));
    const QJsonObject primer = Camps(taula, 0);
    EXPECT_EQ(primer[QStringLiteral("codigo")].toString(), QStringLiteral("A001"));
    EXPECT_EQ(primer[QStringLiteral("nombre")].toString().trimmed(), QStringLiteral("Señor Ñúñez"));
    EXPECT_DOUBLE_EQ(primer[QStringLiteral("importe")].toDouble(), 1234.5);
    EXPECT_EQ(primer[QStringLiteral("fecha")].toString(), QStringLiteral("1998-03-01"));
    EXPECT_EQ(primer[QStringLiteral("notas")].toString(), QStringLiteral("Año 1998: pagó él"));
    // The bytes show the Windows characters directly: "Año" is 41 F1 6F, where the DOS "ñ" would
    // be A4.
    EXPECT_EQ(primer[QStringLiteral("notas:bytes")].toString(), QStringLiteral("41f16f20313939383a20706167f320e96c"));
    const QJsonObject segon = Camps(taula, 1);
    EXPECT_EQ(segon[QStringLiteral("nombre")].toString().trimmed(), QStringLiteral("Çedilla Ü"));
    // A blank date stays blank instead of becoming some default day.
    EXPECT_TRUE(segon[QStringLiteral("fecha")].isNull());
    // The text is 750 characters long, more than one 512-byte block of the old memo file, so the
    // reading has to go on past the first block.
    EXPECT_EQ(segon[QStringLiteral("notas")].toString(), QStringLiteral("memo ").repeated(150));
    EXPECT_EQ(Camps(taula, 2)[QStringLiteral("nombre")].toString().trimmed(), QStringLiteral("Borrado é"));
    EXPECT_EQ(Camps(taula, 2)[QStringLiteral("notas")].toString(), QStringLiteral("borrado ñ"));
    EXPECT_EQ(Camps(taula, 3)[QStringLiteral("notas")].toString(), QString());
}

TEST_F(NtxConversion, AReportLibraryKeepsItsMemosByteForByte)
{
    if (!TeLectorIndependent())
        GTEST_SKIP() << "python3-dbf (scripts/install-deps.sh) reads the converted table";
    CopiaTaula(QStringLiteral("TXLRM"));
    // Read before the conversion, because the old memo file is gone afterwards.
    const QJsonObject abans = LlegeixAmbDbf(fFixture.Local(QStringLiteral("TXLRM.DBF")));
    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("TXLRM.DBF"));
    const QJsonObject despres = LlegeixAmbDbf(fFixture.Local(QStringLiteral("TXLRM.DBF")));
    ASSERT_EQ(despres[QStringLiteral("records")].toArray().size(), 2);
    // Unlike the memos of CLPNTX, these are not translated to Windows characters, so their bytes
    // must match exactly.
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(Camps(despres, r)[QStringLiteral("definic:bytes")].toString(),
                  Camps(abans, r)[QStringLiteral("definic:bytes")].toString()) << r;
    // The DOS bytes of "ñ" (A4) and "÷" (F6) are still there, unconverted.
    EXPECT_TRUE(Camps(despres, 0)[QStringLiteral("definic:bytes")].toString().contains(QStringLiteral("20a420f6200102")));
    EXPECT_EQ(FitxersCarpeta(), (QStringList {QStringLiteral("TXLRM.DBF"), QStringLiteral("TXLRM.FPT")}));
}

TEST_F(NtxConversion, ATableWithoutMemosIsConvertedRecordByRecordWithItsMarks)
{
    CopiaTaula(QStringLiteral("CLPSIN"));
    CopiaTaula(QStringLiteral("CLPBOR"));
    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("CLPSIN.DBF"));
    // The name is given in lower case, yet the file is found and the result keeps its upper-case
    // name.
    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("clpbor.dbf"));
    // CLPBOR has memos and gets an FPT. CLPSIN has none, so no memo file is made for it.
    EXPECT_EQ(FitxersCarpeta(), (QStringList {QStringLiteral("CLPBOR.DBF"), QStringLiteral("CLPBOR.FPT"),
                                              QStringLiteral("CLPSIN.DBF")}));
    // Records of 16 bytes after a header of 32 + 2 x 32 + 1 + 263 (FoxPro's back link).
    const QByteArray dbf = Bytes(fFixture.Local(QStringLiteral("CLPSIN.DBF")));
    // This is where the first record starts: 32 + 64 + 1 + 263 = 360.
    const int inici = 32 + 64 + 1 + 263;
    // Three records of 16 bytes and the closing end-of-file byte make 360 + 48 + 1 = 409.
    ASSERT_EQ(dbf.size(), inici + 3 * 16 + 1);
    EXPECT_EQ(quint8(dbf[0]), 0x03);
    EXPECT_EQ(quint8(dbf[29]), 0x03);  // Windows ANSI
    // The record is one byte for the deletion mark, three for the code and twelve for the name,
    // padded with spaces.
    EXPECT_EQ(dbf.mid(inici, 16), QByteArray(" 001Pe\xF1\xEDscola   "));
    // A text with a character Windows lacks (the box-drawing bar) stays in its DOS bytes.
    EXPECT_EQ(dbf.mid(inici + 16, 16), QByteArray(" 002caja \xB3 \xA4    "));
    // The asterisk in the first byte is the deletion mark, kept from the old table.
    EXPECT_EQ(dbf.mid(inici + 32, 16), QByteArray("*003borrado \xE1   "));

    // The skip stands here and not at the top, so the byte checks above also run where python3-dbf
    // is absent.
    if (!TeLectorIndependent())
        GTEST_SKIP() << "python3-dbf (scripts/install-deps.sh) reads the converted table";
    const QJsonObject borrats = LlegeixAmbDbf(fFixture.Local(QStringLiteral("CLPBOR.DBF")));
    EXPECT_EQ(Esborrats(borrats), (QList<bool> {true, true}));
    // The memo of a deleted record is converted like that of a live one.
    EXPECT_EQ(Camps(borrats, 1)[QStringLiteral("notas")].toString(), QStringLiteral("dos"));
}

TEST_F(NtxConversion, ATableThatCannotBeOpenedIsLeftAsItWas)
{
    QFile rota(fFixture.Local(QStringLiteral("ROTA.DBF")));
    ASSERT_TRUE(rota.open(QIODevice::WriteOnly));
    // These 15 bytes are fewer than the 32 of a DBF header, so the file cannot be opened as a
    // table.
    rota.write("no es una tabla");
    rota.close();
    fFixture.Copia(QStringLiteral("CLPNTX.DBT"), QStringLiteral("ROTA.DBT"));
    fFixture.Copia(QStringLiteral("CLPNTX.NT1"), QStringLiteral("ROTA.NT1"));
    // Maps each file name to its contents, so one comparison shows a file added, removed or
    // changed.
    QMap<QString, QByteArray> abans;
    for (const QString& nom : FitxersCarpeta())
        abans.insert(nom, Bytes(fFixture.Local(nom)));

    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("ROTA.DBF"));
    // One message is expected, with the file's Windows path.
    EXPECT_EQ(fMissatges, QStringList {QStringLiteral("TRANSF CDX: ERROR AL ABRIR FICHERO :C:\\VELTR\\ROTA.DBF")});
    QMap<QString, QByteArray> despres;
    for (const QString& nom : FitxersCarpeta())
        despres.insert(nom, Bytes(fFixture.Local(nom)));
    EXPECT_EQ(despres, abans);
}

TEST_F(NtxConversion, ATableWhoseNewFilesHadTakenTheOldNamesLosesOnlyItsLeftovers)
{
    // Stopped after the renames: the table is already in the new layout, its NTX still there.
    fFixture.Copia(QStringLiteral("FOXCLI.DBF"), QStringLiteral("TXCLI.DBF"));
    fFixture.Copia(QStringLiteral("FOXCLI.FPT"), QStringLiteral("TXCLI.FPT"));
    fFixture.Copia(QStringLiteral("CLPNTX.NT1"), QStringLiteral("TXCLI.NT1"));
    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("TXCLI.DBF"));
    EXPECT_TRUE(fMissatges.isEmpty());
    // The table and its memo must be the very bytes of the fixture: converting them a second time
    // would change them.
    EXPECT_EQ(Bytes(fFixture.Local(QStringLiteral("TXCLI.DBF"))), Bytes(QStringLiteral(OLDFRAMEWORK_FIXTURES "/FOXCLI.DBF")));
    EXPECT_EQ(Bytes(fFixture.Local(QStringLiteral("TXCLI.FPT"))), Bytes(QStringLiteral(OLDFRAMEWORK_FIXTURES "/FOXCLI.FPT")));
    EXPECT_EQ(FitxersCarpeta(), (QStringList {QStringLiteral("TXCLI.DBF"), QStringLiteral("TXCLI.FPT")}));
}

TEST_F(NtxConversion, AConversionStoppedBeforeTheTableTookItsNewNameIsDoneAgainWhole)
{
    if (!TeLectorIndependent())
        GTEST_SKIP() << "python3-dbf (scripts/install-deps.sh) reads the converted table";
    // Stopped between the memo's rename and the table's: the old table, its DBT and NTX, and a
    // memo file of the new layout beside them.
    CopiaTaula(QStringLiteral("CLPNTX"));
    // This memo file belongs to another table, so the text read below can be right only if the
    // memos were written again from the DBT.
    fFixture.Copia(QStringLiteral("FOXCLI.FPT"), QStringLiteral("CLPNTX.FPT"));
    TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("CLPNTX.DBF"));
    EXPECT_EQ(FitxersCarpeta(), (QStringList {QStringLiteral("CLPNTX.DBF"), QStringLiteral("CLPNTX.FPT")}));
    const QJsonObject taula = LlegeixAmbDbf(fFixture.Local(QStringLiteral("CLPNTX.DBF")));
    EXPECT_EQ(Esborrats(taula), (QList<bool> {false, false, true, false}));
    EXPECT_EQ(Camps(taula, 0)[QStringLiteral("notas")].toString(), QStringLiteral("Año 1998: pagó él"));
}

TEST_F(NtxConversion, ReadsAnOldCompanysNameAndYear)
{
    CopiaTaula(QStringLiteral("EMPNTX"));
    CopiaTaula(QStringLiteral("EMPBLA"));
    QString nom, any;
    // The prefix "(NTX) " is put before the name, which comes out in Windows characters.
    LlegeixEmpresaNTX(OldDataFixture::Carpeta() + QStringLiteral("EMPNTX.DBF"), nom, any);
    EXPECT_EQ(nom, QStringLiteral("(NTX) Compañía Año"));
    EXPECT_EQ(any, QStringLiteral("1998"));
    // With a blank name the prefix stands alone, and the year is still read.
    LlegeixEmpresaNTX(OldDataFixture::Carpeta() + QStringLiteral("EMPBLA.DBF"), nom, any);
    EXPECT_EQ(nom, QStringLiteral("(NTX) "));
    EXPECT_EQ(any, QStringLiteral("2001"));
    try {
        LlegeixEmpresaNTX(OldDataFixture::Carpeta() + QStringLiteral("NOHAY.DBF"), nom, any);
        // Without this line the test would pass in silence if no exception were raised.
        ADD_FAILURE() << "a missing table must raise";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Imposible abrir archivo NTX : C:\\VELTR\\NOHAY.DBF"));
    }
    // Reading converts nothing.
    EXPECT_TRUE(QFile::exists(fFixture.Local(QStringLiteral("EMPNTX.NT1"))));
}

TEST_F(NtxConversion, TheDescriptionTableIsConvertedAndIndexedWhenItIsOpened)
{
    CopiaTaula(QStringLiteral("TXDSP"));
    TM61Taula taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXDSP.DBF"));
    // With the number 2000 the table is converted before it is opened, so the caller receives it
    // already in the new layout.
    ObreTaula(taula, 2000);
    EXPECT_FALSE(QFile::exists(fFixture.Local(QStringLiteral("TXDSP.NT1"))));
    // TAG1 is "D_CODIGO+D_DESCRIP": the second record comes first.
    EXPECT_EQ(taula.FieldByName(QStringLiteral("D_CODIGO")).AsString(), QStringLiteral("0001"));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("D_DESCRIP")).AsString(), QStringLiteral("Descripción uno"));
    TancaTaula(taula);
}

TEST_F(NtxConversion, AReportLibraryIsConvertedWithItsOldFilesKeptBeside)
{
    CopiaTaula(QStringLiteral("TXLRM"));
    // The old memo and index are kept in memory to compare them after the opening.
    const QByteArray dbt = Bytes(fFixture.Local(QStringLiteral("TXLRM.DBT")));
    const QByteArray ntx = Bytes(fFixture.Local(QStringLiteral("TXLRM.NT1")));
    TM61Taula taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXLRM.DBF"));
    ObreTaula(taula, 1002);
    // A direct conversion deletes these two files. Opening with the number 1002 leaves them beside
    // the new table, byte for byte.
    EXPECT_EQ(Bytes(fFixture.Local(QStringLiteral("TXLRM.DBT"))), dbt);
    EXPECT_EQ(Bytes(fFixture.Local(QStringLiteral("TXLRM.NT1"))), ntx);
    EXPECT_TRUE(QFile::exists(fFixture.Local(QStringLiteral("TXLRM.FPT"))));
    EXPECT_EQ(taula.FieldByName(QStringLiteral("NOMBRE")).AsString(), QStringLiteral("INFORME1"));
    EXPECT_EQ(taula.RecordCount(), 2);
    TancaTaula(taula);
    // Opened again it is not converted a second time.
    const QByteArray convertida = Bytes(fFixture.Local(QStringLiteral("TXLRM.DBF")));
    ObreTaula(taula, 1002);
    TancaTaula(taula);
    EXPECT_EQ(Bytes(fFixture.Local(QStringLiteral("TXLRM.DBF"))), convertida);
}

// A library an interrupted check left under its temporary name is put back and converted, not
// deleted as a leftover.
TEST_F(NtxConversion, AReportLibraryLeftUnderItsTemporaryNameIsPutBack)
{
    CopiaTaula(QStringLiteral("TXLRM"));
    // Leaves the folder with the memo and index but no DBF, and the table itself under the name
    // ".TMP".
    ASSERT_TRUE(QFile::rename(fFixture.Local(QStringLiteral("TXLRM.DBF")), fFixture.Local(QStringLiteral("TXLRM.TMP"))));
    TM61Taula taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXLRM.DBF"));
    ObreTaula(taula, 1002);
    // The temporary file is gone and both records are readable, so it was put back under its name
    // and not discarded.
    EXPECT_FALSE(QFile::exists(fFixture.Local(QStringLiteral("TXLRM.TMP"))));
    EXPECT_TRUE(QFile::exists(fFixture.Local(QStringLiteral("TXLRM.FPT"))));
    EXPECT_EQ(taula.RecordCount(), 2);
    EXPECT_EQ(taula.FieldByName(QStringLiteral("NOMBRE")).AsString(), QStringLiteral("INFORME1"));
    TancaTaula(taula);
}

// Google Test runs suites whose names end in "DeathTest" before the others. It uses a plain TEST,
// so it makes its own OldDataFixture.
TEST(NtxConversionDeathTest, WithoutTheClipperBuildTheProgramEnds)
{
    OldDataFixture fixture;
    fixture.Copia(QStringLiteral("CLPSIN.DBF"));
    // The folder holds only a build of the local engine: no "M61CB03".
    PosaCarpetaLlibreriesCB(QStringLiteral(INCOMPLETE_ENGINE_DIR));
    // The conversion runs in a child process, which must exit with code 1 and print this text on
    // standard error. The test process itself goes on.
    EXPECT_EXIT(TransformaTaulaNTXaCDX(OldDataFixture::Carpeta() + QStringLiteral("CLPSIN.DBF")),
                ::testing::ExitedWithCode(1), "TRANSF CDX: ERROR INICIALIZANDO DBNTX");
    // The libraries' folder was changed in the parent process too, so it is put back for the tests
    // that follow.
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
}

}  // namespace
