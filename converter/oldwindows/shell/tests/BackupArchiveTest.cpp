// The old backup archives written and read back without the copy window: archive names of a run,
// the description file, the password header and scrambling, volumes spread over folder "disks"
// with the end marker on the last, and the reader that joins them, checks the password and names
// the restored files. Every archive written is also read by the tests' own Python reader.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "BackupArchive.h"
#include "BackupArchiveReader.h"
#include "BackupDestinations.h"
#include "BackupState.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Entorn.h"
#include "M72.Defs.Regional.h"
#include "OldMessages.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window a copy runs under: its password box, the answers of its password dialog and what
// it was asked.
class FinestraCopiaProva : public tM61FinestraCopia {
public:
    // Handed over as typed, blanks included; CopiaEntrada trims it when it decides whether the
    // backup is protected.
    QString Contrasenya;
    QStringList RespostesClau;  // one per dialog; "<cancel>" cancels
    // Counts the dialogs shown and is also the index of the next answer, so a test that starts a
    // second round sets it back to 0.
    int DialegsClau = 0;
    // Desti is the destination company as typed. When it is blank, the names of restored files
    // take the company in Triat.
    QString Desti, Triat;
    int Tipus = 0;
    QList<int> Registres;
    QString ContrasenyaCopia() const override { return Contrasenya; }
    bool DemanaClau() override
    {
        // Once the answers run out, value() gives "<cancel>", so a check that asks more often than
        // planned ends instead of looping. The count goes up for a cancelled dialog too.
        const QString resposta = RespostesClau.value(DialegsClau++, QStringLiteral("<cancel>"));
        if (resposta == QLatin1String("<cancel>"))
            return false;
        // The password travels through the shared state; the return value says only that the
        // dialog was accepted.
        DUPDades->ClauEntrada = resposta.trimmed();
        return true;
    }
    QString EmpresaDesti() const override { return Desti; }
    QString EmpresaArxiuTriat() const override { return Triat; }
    int DonaTipusRecuperacio() const override { return Tipus; }
    void RegistraRecuperacio(int parTipus) override { Registres << parTipus; }
};

// The title is kept beside the text because it changes with the kind of run: the same failure has
// another title outside a backup.
struct MissatgeVist {
    QString Text;
    QString Titol;
};

class BackupArchives : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
        // The descriptions are compared word for word with dates such as 05/03/2018, so the
        // regional format is fixed here.
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        fEstat.FinestraCopia = &fFinestra;
        DUPDades = &fEstat;
        fMissatgeAnterior = OnMostraMissatge;
        OnMostraMissatge = [this](const QString& parText, int, int, int, const QString& parTitol) {
            fMissatges.append({parText, parTitol});
            // Ok is the default answer. Tests that need Retry, Cancel or a change of disk set
            // fResposta.
            return fResposta ? fResposta(parText) : m61r::Ok;
        };
    }
    void TearDown() override
    {
        OnMostraMissatge = fMissatgeAnterior;
        DUPDades = nullptr;
        // Removed here and not at the end of each test, so that a failed ASSERT does not leave the
        // size of drive A to the next test.
        TreuVariableEntorn("TAXORA_MIDA_DISC_A");
    }

    static void Fitxer(const QString& parCamiWindows, const QByteArray& parContingut)
    {
        const QString local = CamiLocal(parCamiWindows);
        QDir().mkpath(QFileInfo(local).absolutePath());
        QFile fitxer(local);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
    }
    static QByteArray Contingut(const QString& parLocal)
    {
        QFile fitxer(parLocal);
        // "<cap>" keeps a file that cannot be opened apart from an empty one, which gives an empty
        // array.
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<cap>");
    }
    // Random bytes hardly compress, so the size of the archive can be foreseen and the tests can
    // count on how many disks it fills. The content differs on every run, so comparisons use the
    // array returned here.
    static QByteArray Aleatori(int parMida)
    {
        QByteArray dades(parMida, '\0');
        for (char& c : dades)
            c = char(QRandomGenerator::global()->bounded(256));
        return dades;
    }
    // Company parEmpresa of the data folder: its settings table and parFitxers more files.
    static void Empresa(const QString& parEmpresa, const QString& parNom, const QList<QPair<QString, QByteArray>>& parFitxers)
    {
        // The settings table is a real one, since the company name and the year 2011 in the
        // description are read from it. The other files are plain bytes and need not be valid
        // tables.
        TM61Taula ini;
        ini.SetSubdir(OldDataFixture::Carpeta());
        ini.SetTableName(QStringLiteral("TXINI") + parEmpresa + QStringLiteral(".DBF"));
        ini.CreaTaula({{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}});
        ini.Append();
        ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(parNom);
        ini.FieldByName(QStringLiteral("I_EJERCIC")).SetAsString(QStringLiteral("2011"));
        ini.Post();
        ini.Close();
        for (const auto& [nom, dades] : parFitxers)
            Fitxer(OldDataFixture::Carpeta() + nom, dades);
    }
    // The backup run of one data entry, as the copy window does it: name, files, description,
    // header, compressed data, volumes and end marker. False when it aborted.
    bool CopiaEntrada(const QString& parEntrada, const QString& parDesti, const QDateTime& parMoment)
    {
        // The order matters: PreparaFitxersEntrada fills the file list that ConstrueixDescripcio
        // writes out, and the description goes onto the first disk before any volume, so that the
        // first volume takes just the room that is left.
        fEstat.Mode = kModeCopia;
        fEstat.CarpetaDesti = parDesti;
        fEstat.Entrades = {parEntrada};
        // The series is read from the NomArxiu that the test set beforehand, and the full name
        // then replaces it: "TX4F1" with entry TXINI001 becomes "TX4F1001". A second call has to
        // start from the bare series again.
        fEstat.NomArxiu = DonaNomArxiu(parEntrada);
        fEstat.NumeroDisc = 1;
        fEstat.NumeroVolum = 1;
        fEstat.AmbClau = !fFinestra.Contrasenya.trimmed().isEmpty();
        PreparaFitxersEntrada(0);
        const QByteArray descripcio = ConstrueixDescripcio(parMoment);
        if (!DemanaDisc(1, fEstat.NomArxiu))
            return false;
        bool creat = false;
        if (!GravaDescripcio(fEstat.CarpetaDesti + fEstat.NomArxiu + QStringLiteral(".DIR"), descripcio, creat))
            return false;
        TM61Stream stream(fTreball.filePath(QStringLiteral("treball.tmp")), QIODevice::ReadWrite | QIODevice::Truncate);
        // The header goes in before Xifra is switched on because it does its own scrambling; with
        // Xifra already set, it would be scrambled twice. Without a password nothing is written,
        // and the work file starts with the compressed data.
        GravaCapcaleraClau(stream);
        stream.Xifra = fEstat.AmbClau;
        {
            tM61CompressorArxiu compressor(stream, fEstat.NivellCompressio);
            for (const QString& nom : fEstat.Fitxers) {
                // The files follow each other in one compressed stream with nothing between them.
                // Only the order and the sizes in the description tell where each one starts, so
                // both must match this loop.
                const QByteArray dades = Contingut(CamiLocalExistent(fEstat.CarpetaOrigen + nom));
                compressor.Write(dades.constData(), dades.size());
            }
            // Closing the compressor writes out the end of the zlib stream, which must be in the
            // work file before it is cut into volumes.
            compressor.Tanca();
        }
        // The stream hides failed writes from its caller, so Avortat is looked at before the
        // volumes are made.
        const bool escrit = !fEstat.Avortat && stream.BolcaAVolums(true);
        stream.Tanca();
        return escrit;
    }
    // The tests' Python reader over the folders, as JSON.
    static QJsonObject LectorPython(const QString& parBase, const QStringList& parCarpetes, const QString& parSortida = QString())
    {
        QStringList arguments {QStringLiteral(OLDSHELL_DATA_DIR "/../tests/fixtures/old_backup_reader.py"), parBase};
        arguments << parCarpetes;
        if (!parSortida.isEmpty())
            arguments << QStringLiteral("--out") << parSortida;
        ProcesPython python;
        python.start(QStringLiteral("python3"), arguments);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing. If the
        // output is not JSON the object is empty, and "ok" then reads as false.
        EXPECT_TRUE(python.waitForFinished(60000));
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }
    static QStringList Linies(const QString& parLocal)
    {
        // Text that ends with a line break gives one more, empty string at the end; that is the
        // QString() closing the expected lists.
        return QString::fromLatin1(Contingut(parLocal)).split(QStringLiteral("\r\n"));
    }

    OldDataFixture fFixture;
    QTemporaryDir fTreball;
    TM61DUPDades fEstat;
    FinestraCopiaProva fFinestra;
    QList<MissatgeVist> fMissatges;
    std::function<int(const QString&)> fResposta;
    decltype(OnMostraMissatge) fMissatgeAnterior;
};

TEST_F(BackupArchives, TheEntriesOfARunShareItsSeries)
{
    fEstat.NomArxiu = QStringLiteral("TX4F1");  // a run started at 10:21:05: 21 × 60 + 5 = 0x4F1
    // The first two letters come from the entry, the series from NomArxiu and the ending from the
    // company or the kind of entry. The calls leave NomArxiu alone, so several entries can be
    // named in a row.
    EXPECT_EQ(DonaNomArxiu(QStringLiteral("TXINI001")), QStringLiteral("TX4F1001"));
    EXPECT_EQ(DonaNomArxiu(QStringLiteral("txini01")), QStringLiteral("TX4F101"));
    EXPECT_EQ(DonaNomArxiu(EntradaEspecial(QStringLiteral("IME"), QStringLiteral("TX"), QStringLiteral("007"))),
              QStringLiteral("TX4F1IE007"));
    EXPECT_EQ(DonaNomArxiu(EntradaEspecial(QStringLiteral("DOC"), QStringLiteral("tx"))), QStringLiteral("TX4F1LL"));
    EXPECT_EQ(DonaNomArxiu(EntradaEspecial(QStringLiteral("TER"), QStringLiteral("TX"))), QStringLiteral("TX4F1TT"));
    EXPECT_EQ(DonaNomArxiu(EntradaEspecial(QStringLiteral("IMG"), QStringLiteral("TX"))), QStringLiteral("TX4F1II"));
    // The prefix is that of the entry: the run is TX4F1 but the archive becomes VQ4F1FF.
    EXPECT_EQ(DonaNomArxiu(EntradaEspecial(QStringLiteral("ICP"), QStringLiteral("VQ"))), QStringLiteral("VQ4F1FF"));
    // The letters DUP take the place of the series, so a duplicate has the same name on each run.
    fEstat.NomArxiu = QStringLiteral("TXDUP");
    EXPECT_EQ(DonaNomArxiu(QStringLiteral("TXINI01")), QStringLiteral("TXDUP01"));
}

TEST_F(BackupArchives, AFileLineKeepsALongNameWholeBeforeItsTwelveColumnSize)
{
    // The name is put in capitals and filled up to 20 columns, then comes the size, right-aligned
    // in 12. This name has 25 characters and is not cut; its size field simply starts at column
    // 26.
    EXPECT_EQ(LiniaFitxerDescripcio(QStringLiteral("txemp$z001$$factura01.jpg"), 1234),
              QByteArray("TXEMP$Z001$$FACTURA01.JPG        1234\r\n"));
    EXPECT_EQ(LiniaFitxerDescripcio(QStringLiteral("TXEMP01.DBF"), 5), QByteArray("TXEMP01.DBF                    5\r\n"));
}

TEST_F(BackupArchives, TheCompanyLinesOfADescriptionFollowTheArchivesKind)
{
    Empresa(QStringLiteral("07"), QStringLiteral("TALLERES PEREZ"), {});
    const QDateTime moment(QDate(2018, 3, 5), QTime(9, 5, 0));
    fEstat.NivellCompressio = 0;
    fEstat.Reconstruccio = 1;
    fEstat.SubstitueixDocuments = 1;
    // Sets the archive name and builds its description. No files have been prepared, so the text
    // ends right after the "Ficheros" line.
    const auto linies = [&](const QString& parNom) {
        fEstat.NomArxiu = parNom;
        return QString::fromLatin1(ConstrueixDescripcio(moment)).split(QStringLiteral("\r\n"));
    };
    // The hour is written with dashes: LlegeixLiniaDescripcio ends a value at a colon, so 09:05:00
    // would be read back as 09.
    const QStringList comunes {QStringLiteral("Fecha      05/03/2018"), QStringLiteral("Hora       09-05-00"),
                               QStringLiteral("Modo       Sin comprimir"), QStringLiteral("SustituirDocumentos"),
                               QStringLiteral("Reconstruccion"), QStringLiteral("Serie      2011"), QStringLiteral("Ficheros"), QString()};
    // Archives ending in LL or TT belong to no single company and have no company lines. Images of
    // company 007 get the name, found in the table of company 07, and a data archive gets the name
    // and the year.
    EXPECT_EQ(linies(QStringLiteral("TX21DLL")), comunes);
    EXPECT_EQ(linies(QStringLiteral("TX21DTT")), comunes);
    EXPECT_EQ(linies(QStringLiteral("TX21DIE007")), QStringList {QStringLiteral("Empresa    TALLERES PEREZ")} + comunes);
    EXPECT_EQ(linies(QStringLiteral("TX21D07")),
              (QStringList {QStringLiteral("Empresa    TALLERES PEREZ"), QStringLiteral("Ejercicio  2011")} + comunes));
}

TEST_F(BackupArchives, VolumeNumbersAreThreeUpperCaseHexadecimalDigits)
{
    EXPECT_EQ(NomVolum(QStringLiteral("TX4F1001"), 1), QStringLiteral("TX4F1001.001"));
    EXPECT_EQ(NomVolum(QStringLiteral("TX4F1001"), 9), QStringLiteral("TX4F1001.009"));
    // The number is hexadecimal and filled with zeros, so volume 10 is 00A and not 010. Three
    // digits reach up to volume 4095.
    EXPECT_EQ(NomVolum(QStringLiteral("TX4F1001"), 10), QStringLiteral("TX4F1001.00A"));
    EXPECT_EQ(NomVolum(QStringLiteral("TX4F1001"), 255), QStringLiteral("TX4F1001.0FF"));
}

TEST_F(BackupArchives, AProtectedBackupAt102105IsDescribedScrambledAndReadBack)
{
    // The random part hardly shrinks and the repeated letters shrink to almost nothing, so both
    // kinds of data pass through the compressor and the scrambling. Together they are the 23000
    // bytes of the description.
    const QByteArray clients = Aleatori(3000) + QByteArray(20000, 'c');
    Empresa(QStringLiteral("001"), QStringLiteral("ASESORES VELTRONA, S.L."),
            {{QStringLiteral("TXEMP001.DBF"), clients},
             {QStringLiteral("TXEMP001.FPT"), QByteArray("memo de clientes")},
             {QStringLiteral("TXEMP001.CDX"), QByteArray("indice")},
             {QStringLiteral("TXEMB001.DBF"), QByteArray()}});
    fEstat.NomArxiu = QStringLiteral("TX4F1");
    // The blanks around the password are not part of it: the header checked below holds three
    // characters.
    fFinestra.Contrasenya = QStringLiteral(" abc ");
    const QString desti = QStringLiteral("C:\\VELTR\\COPIAS\\");
    QDir().mkpath(CamiLocal(desti));
    ASSERT_TRUE(CopiaEntrada(QStringLiteral("TXINI001"), desti, QDateTime(QDate(2011, 3, 5), QTime(10, 21, 5))));
    EXPECT_TRUE(fMissatges.isEmpty());

    const QString carpeta = CamiLocal(desti);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files, QDir::Name),
              (QStringList {QStringLiteral("TX4F1001.001"), QStringLiteral("TX4F1001.DIR"), QStringLiteral("TX4F1001.FIN")}));
    const QStringList linies = Linies(carpeta + QStringLiteral("/TX4F1001.DIR"));
    // The size of the settings table is measured on disk, since it depends on the table code and
    // not on this test.
    const qint64 midaIni = QFileInfo(fFixture.Local(QStringLiteral("TXINI001.DBF"))).size();
    EXPECT_EQ(linies, (QStringList {QStringLiteral("Empresa    ASESORES VELTRONA, S.L."), QStringLiteral("Ejercicio  2011"),
                                    QStringLiteral("Fecha      05/03/2011"), QStringLiteral("Hora       10-21-05"),
                                    QStringLiteral("Modo       Comprimido MEDIO"), QStringLiteral("Seguridad  Clave"),
                                    QStringLiteral("Serie      2011"), QStringLiteral("Ficheros"),
                                    QStringLiteral("TXINI001.DBF        %1").arg(midaIni, 12), QStringLiteral("TXEMB001.DBF                   0"),
                                    QStringLiteral("TXEMP001.DBF               23000"), QStringLiteral("TXEMP001.FPT                  16"),
                                    QString()}));
    // The index file is left out unless asked for.
    EXPECT_EQ(fEstat.NumeroFitxers, 4);
    // 23000 bytes of TXEMP001.DBF, 16 of the memo file and 0 of the empty table, on top of the
    // settings table.
    EXPECT_EQ(fEstat.TotalBytes, midaIni + 23016);

    // Five key bytes in the clear; the length and "abc" with key bytes 0-3; the zlib header's
    // first byte with key byte 4; the next byte with key byte 0 again.
    const QByteArray dades = Contingut(carpeta + QStringLiteral("/TX4F1001.001"));
    ASSERT_GT(dades.size(), 12);
    // With five key bytes in front, the byte at position p is scrambled with key byte p mod 5:
    // position 9 with byte 4, position 10 with byte 0. The count runs on from the header into the
    // data without starting again, and the reader must follow it in the same way.
    const auto k = [&dades](int i) { return quint8(dades.at(i)); };
    EXPECT_EQ(k(5) ^ k(0), 3);
    EXPECT_EQ(k(6) ^ k(1), 'a');
    EXPECT_EQ(k(7) ^ k(2), 'b');
    EXPECT_EQ(k(8) ^ k(3), 'c');
    EXPECT_EQ(k(9) ^ k(4), 0x78);
    EXPECT_EQ(((k(9) ^ k(4)) * 256 + (k(10) ^ k(0))) % 31, 0);  // a valid zlib header
    EXPECT_EQ(Contingut(carpeta + QStringLiteral("/TX4F1001.FIN")), QByteArray("A"));

    // A reader that shares no code with the writer confirms the format, so a mistake made alike in
    // writing and reading back would still show.
    const QJsonObject lector = LectorPython(QStringLiteral("TX4F1001"), {carpeta}, fTreball.filePath(QStringLiteral("py")));
    EXPECT_TRUE(lector.value(QStringLiteral("ok")).toBool()) << QJsonDocument(lector).toJson().toStdString();
    EXPECT_EQ(lector.value(QStringLiteral("password")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(Contingut(fTreball.filePath(QStringLiteral("py/TXEMP001.DBF"))), clients);

    // Read back: the right password typed in other capitals is accepted after a wrong one.
    fEstat.Mode = kModeRecuperaCopia;
    // In a restore the folder of the archive is the source, where for the copy it was the
    // destination.
    fEstat.CarpetaOrigen = desti;
    fEstat.AmbClau = 1;
    fEstat.NomArxiu = QStringLiteral("TX4F1001");
    fFinestra.RespostesClau = {QStringLiteral("abd"), QStringLiteral("ABC")};
    fMissatges.clear();
    QString treball;
    // UneixVolums puts the path of the joined work file in treball and leaves the file there; the
    // caller removes it when it has finished reading.
    ASSERT_TRUE(UneixVolums(treball));
    EXPECT_EQ(fFinestra.DialegsClau, 2);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0).Text, QStringLiteral("La contraseña no es correcta."));
    EXPECT_EQ(fFinestra.Registres, QList<int> {10});
    QFile joined(treball);
    ASSERT_TRUE(joined.open(QIODevice::ReadOnly));
    // The joined file has neither header nor scrambling left, so the decompressor can start at its
    // first byte.
    tM61DescompressorArxiu descompressor(joined);
    QList<tM61FitxerArxiu> fitxers;
    int error = 0;
    ASSERT_TRUE(LlegeixFitxersDescripcio(Contingut(carpeta + QStringLiteral("/TX4F1001.DIR")), fitxers, error));
    ASSERT_EQ(fitxers.size(), 4);
    QList<QByteArray> continguts;
    // The files must be read in the order of the description and to their exact sizes; one byte
    // too many or too few would shift all that follow. The empty table asks for 0 bytes and gets
    // 0, which is not an error.
    for (const tM61FitxerArxiu& fitxer : fitxers) {
        QByteArray contingut(fitxer.Mida, '\0');
        ASSERT_EQ(descompressor.Read(contingut.data(), contingut.size()), fitxer.Mida) << fitxer.Nom.toStdString();
        continguts << contingut;
    }
    EXPECT_EQ(continguts.at(1), QByteArray());  // TXEMB001.DBF is empty
    EXPECT_EQ(continguts.at(2), clients);
    EXPECT_EQ(continguts.at(3), QByteArray("memo de clientes"));
    char mes = 0;
    // Reading one byte past the last file gives 0, which shows that the sizes in the description
    // add up to the whole stream.
    EXPECT_EQ(descompressor.Read(&mes, 1), 0);
    EXPECT_TRUE(descompressor.Acabat());
    joined.close();
    QFile::remove(treball);
}

TEST_F(BackupArchives, AnUnprotectedArchiveStartsWithTheZlibHeaderAndAsksNoPassword)
{
    Empresa(QStringLiteral("02"), QStringLiteral("TALLERES, S.A."), {{QStringLiteral("TXEMP02.DBF"), QByteArray(5000, 'e')}});
    fEstat.NomArxiu = QStringLiteral("TX001");
    fEstat.NivellCompressio = 0;
    const QString desti = QStringLiteral("C:\\VELTR\\COPIAS\\");
    QDir().mkpath(CamiLocal(desti));
    ASSERT_TRUE(CopiaEntrada(QStringLiteral("TXINI02"), desti, QDateTime(QDate(2011, 1, 1), QTime(0, 0, 1))));
    const QByteArray dades = Contingut(CamiLocal(desti + QStringLiteral("TX00102.001")));
    ASSERT_GE(dades.size(), 2);
    EXPECT_EQ(quint8(dades.at(0)), 0x78);
    // zlib marks its lowest levels with 01 as the second byte, and 0x7801 is 31 x 991, as its
    // header check requires.
    EXPECT_EQ(quint8(dades.at(1)), 0x01);  // level 0, "Sin comprimir"
    EXPECT_TRUE(Linies(CamiLocal(desti + QStringLiteral("TX00102.DIR"))).contains(QStringLiteral("Modo       Sin comprimir")));
    EXPECT_FALSE(Linies(CamiLocal(desti + QStringLiteral("TX00102.DIR"))).contains(QStringLiteral("Seguridad  Clave")));

    QFile volum(CamiLocal(desti + QStringLiteral("TX00102.001")));
    ASSERT_TRUE(volum.open(QIODevice::ReadOnly));
    fEstat.AmbClau = 0;
    EXPECT_TRUE(ComprovaCapcaleraClau(volum));
    // With AmbClau at 0 the check takes no bytes, so whoever reads next still finds the zlib
    // header at the start.
    EXPECT_EQ(volum.pos(), 0);
    EXPECT_EQ(fFinestra.DialegsClau, 0);
    EXPECT_TRUE(LectorPython(QStringLiteral("TX00102"), {CamiLocal(desti)}).value(QStringLiteral("ok")).toBool());
}

TEST_F(BackupArchives, ABackupSpreadOverThreeFolderDisksIsJoinedBack)
{
    // Drive A is a removable medium of 50,000 bytes; 120,000 bytes that do not compress need three.
    PosaVariableEntorn("TAXORA_MIDA_DISC_A", "50000");
    const QString unitat = winpaths::driveFolder(u'A');
    QDir().mkpath(unitat);
    const QByteArray dades = Aleatori(120000);
    Empresa(QStringLiteral("01"), QStringLiteral("CONSULTORES ALBA"), {{QStringLiteral("TXEMP01.DBF"), dades}});
    fEstat.NomArxiu = QStringLiteral("TX4F1");
    // Level 0 stores the data with a few bytes of overhead, so the archive is a little over
    // 120,000 bytes: too much for two disks of 50,000 and less than three.
    fEstat.NivellCompressio = 0;

    // The user takes a full disk out to a folder of its own and puts an empty one in; the first
    // time the disk is left in, and the same series on it is asked for again.
    int discsTrets = 0;
    bool primeraVegada = true;
    // The first question leaves the disk in place, the second moves it to disc1 and the third
    // moves the next one to disc2. That makes three messages for two changes of disk.
    fResposta = [&](const QString&) {
        if (primeraVegada) {
            primeraVegada = false;
            return m61r::Ok;
        }
        const QString fora = fTreball.filePath(QStringLiteral("disc%1").arg(++discsTrets));
        QDir().rename(unitat, fora);
        QDir().mkpath(unitat);
        return m61r::Ok;
    };
    ASSERT_TRUE(CopiaEntrada(QStringLiteral("TXINI01"), QStringLiteral("A:\\"), QDateTime(QDate(2012, 6, 1), QTime(10, 21, 5))));
    // The last disk is still in the drive. Taking it out by hand also frees the drive's path,
    // which the restore needs for putting disc1 back in.
    QDir().rename(unitat, fTreball.filePath(QStringLiteral("disc3")));
    ASSERT_EQ(discsTrets, 2);
    ASSERT_EQ(fMissatges.size(), 3);
    // The first two messages are the same because disk 2 is asked for again when the drive still
    // holds a volume of this series.
    EXPECT_EQ(fMissatges.at(0).Text, QStringLiteral("Introduzca el disco número 2 de la copia y pulse Aceptar."));
    EXPECT_EQ(fMissatges.at(1).Text, fMissatges.at(0).Text);
    EXPECT_EQ(fMissatges.at(2).Text, QStringLiteral("Introduzca el disco número 3 de la copia y pulse Aceptar."));
    EXPECT_EQ(fMissatges.at(0).Titol, M61GLOB->Texte(1112));

    const QString disc1 = fTreball.filePath(QStringLiteral("disc1"));
    const QString disc2 = fTreball.filePath(QStringLiteral("disc2"));
    const QString disc3 = fTreball.filePath(QStringLiteral("disc3"));
    // The description is on the first disk alone and the end marker on the last alone, so the
    // restore has to begin with disk 1.
    EXPECT_EQ(QDir(disc1).entryList(QDir::Files, QDir::Name), (QStringList {QStringLiteral("TX4F101.001"), QStringLiteral("TX4F101.DIR")}));
    EXPECT_EQ(QDir(disc2).entryList(QDir::Files, QDir::Name), QStringList {QStringLiteral("TX4F101.002")});
    EXPECT_EQ(QDir(disc3).entryList(QDir::Files, QDir::Name), (QStringList {QStringLiteral("TX4F101.003"), QStringLiteral("TX4F101.FIN")}));
    // Each disk filled to its last byte but the last one.
    EXPECT_EQ(QFileInfo(disc1 + QStringLiteral("/TX4F101.001")).size() + QFileInfo(disc1 + QStringLiteral("/TX4F101.DIR")).size(), 50000);
    // On the first disk it is the volume and the description together that make up the 50,000
    // bytes; here the volume has the disk to itself.
    EXPECT_EQ(QFileInfo(disc2 + QStringLiteral("/TX4F101.002")).size(), 50000);
    EXPECT_EQ(Contingut(disc3 + QStringLiteral("/TX4F101.FIN")), QByteArray("A"));

    const QJsonObject lector = LectorPython(QStringLiteral("TX4F101"), {disc1, disc2, disc3}, fTreball.filePath(QStringLiteral("py")));
    EXPECT_TRUE(lector.value(QStringLiteral("ok")).toBool()) << QJsonDocument(lector).toJson().toStdString();
    EXPECT_EQ(lector.value(QStringLiteral("volumes")).toArray().size(), 3);
    EXPECT_EQ(Contingut(fTreball.filePath(QStringLiteral("py/TXEMP01.DBF"))), dades);

    // The restore asks for disks 2 and 3 as it reaches their volumes.
    fEstat.Mode = kModeRecuperaCopia;
    fEstat.AmbClau = 0;
    fEstat.CarpetaOrigen = QStringLiteral("A:\\");
    fEstat.NomArxiu = QStringLiteral("TX4F101");
    fEstat.Entrades = {QStringLiteral("TX4F101")};
    fMissatges.clear();
    QDir().rename(disc1, unitat);
    int discPosat = 1;
    // Puts the disk in the drive back in its own folder and inserts the next: first disc1 out and
    // disc2 in, then disc2 out and disc3 in. It works only if the disks are asked for in order.
    fResposta = [&](const QString&) {
        QDir().rename(unitat, fTreball.filePath(QStringLiteral("disc%1").arg(discPosat)));
        QDir().rename(fTreball.filePath(QStringLiteral("disc%1").arg(++discPosat)), unitat);
        return m61r::Ok;
    };
    QString treball;
    ASSERT_TRUE(UneixVolums(treball));
    // Disk 1 is already in the drive, so two questions are enough for three volumes.
    EXPECT_EQ(fMissatges.size(), 2);
    QList<tM61FitxerArxiu> fitxers;
    int error = 0;
    // By now disc1 is back in its own folder, which is why the description is read from there and
    // not from the drive.
    ASSERT_TRUE(LlegeixFitxersDescripcio(Contingut(fTreball.filePath(QStringLiteral("disc1/TX4F101.DIR"))), fitxers, error));
    ASSERT_EQ(fitxers.size(), 2);
    EXPECT_EQ(fitxers.at(1).Nom, QStringLiteral("TXEMP01.DBF"));
    QFile joined(treball);
    ASSERT_TRUE(joined.open(QIODevice::ReadOnly));
    tM61DescompressorArxiu descompressor(joined);
    QByteArray ini(fitxers.at(0).Mida, '\0');
    ASSERT_EQ(descompressor.Read(ini.data(), ini.size()), ini.size());
    // The buffer is 10 bytes too long on purpose: a result of exactly 120,000 shows that nothing
    // follows the last file.
    QByteArray llegit(dades.size() + 10, '\0');
    EXPECT_EQ(descompressor.Read(llegit.data(), llegit.size()), dades.size());
    EXPECT_TRUE(descompressor.Acabat());
    EXPECT_EQ(llegit.left(dades.size()), dades);
    joined.close();
    QFile::remove(treball);
}

TEST_F(BackupArchives, CancellingTheNextDiskAbortsTheBackup)
{
    PosaVariableEntorn("TAXORA_MIDA_DISC_A", "20000");
    QDir().mkpath(winpaths::driveFolder(u'A'));
    // 30,000 random bytes do not fit on a disk of 20,000, so a second disk has to be asked for and
    // the Cancel is reached.
    Empresa(QStringLiteral("01"), QStringLiteral("X"), {{QStringLiteral("TXEMP01.DBF"), Aleatori(30000)}});
    fEstat.NomArxiu = QStringLiteral("TX001");
    fEstat.NivellCompressio = 0;
    fResposta = [](const QString&) { return m61r::Cancel; };
    EXPECT_FALSE(CopiaEntrada(QStringLiteral("TXINI01"), QStringLiteral("A:\\"), QDateTime::currentDateTime()));
    EXPECT_EQ(fEstat.Avortat, 1);
    // A cancelled backup leaves no end marker, even though its first volume may already be on the
    // disk.
    EXPECT_FALSE(QFile::exists(winpaths::driveFolder(u'A') + QStringLiteral("/TX00101.FIN")));
}

TEST_F(BackupArchives, ADiskThatCannotBeWrittenIsAskedForAgainWithItsOwnMessage)
{
    PosaVariableEntorn("TAXORA_MIDA_DISC_A", "1474560");
    const QString unitat = winpaths::driveFolder(u'A');
    QDir().mkpath(unitat + QStringLiteral("/TSTRO"));  // the write test's file cannot be made
    fEstat.Mode = kModeCopia;
    fEstat.CarpetaDesti = QStringLiteral("A:\\");
    // The answer clears the obstacle and says Ok, so the second write test passes and one message
    // is all that is seen.
    fResposta = [&unitat](const QString&) {
        QDir(unitat + QStringLiteral("/TSTRO")).removeRecursively();
        return m61r::Ok;
    };
    EXPECT_TRUE(DemanaDisc(1, QStringLiteral("TX00101")));
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0).Text,
              QStringLiteral("No se puede grabar en el disco número 1. Introduzca un disco que no esté protegido contra escritura."));
    // Duplicates never ask for disks.
    fEstat.Mode = kModeDuplicat;
    // In a duplicate the request itself fails, so the caller has to treat false as an end and not
    // as a reason to try again.
    EXPECT_FALSE(DemanaDisc(1, QStringLiteral("TXDUP01")));
}

TEST_F(BackupArchives, TheCDBurnersStagingFolderTakesEveryDiskAsItIs)
{
    PosaVariableEntorn("TAXORA_MIDA_DISC_R", "1000");
    Fitxer(QStringLiteral("R:\\TX001LL.001"), "x");  // same series: a removable disk would be asked for again
    // The hook is global, so its earlier value is kept and put back below. The checks in between
    // are EXPECTs, which do not leave the test before that happens.
    const auto anterior = OnDonaCarpetaGravacioCopia;
    OnDonaCarpetaGravacioCopia = [] { return QStringLiteral("R:\\"); };
    fEstat.Mode = kModeCopia;
    fEstat.CarpetaDesti = QStringLiteral("R:\\");
    // Any question would be answered with Cancel and make DemanaDisc fail, so the true below also
    // shows that nothing was asked.
    fResposta = [](const QString&) { return m61r::Cancel; };
    EXPECT_TRUE(DemanaDisc(2, QStringLiteral("TX00101")));
    EXPECT_TRUE(fMissatges.isEmpty());
    OnDonaCarpetaGravacioCopia = anterior;
    // TearDown clears the variable of drive A only, so that of drive R is removed here.
    TreuVariableEntorn("TAXORA_MIDA_DISC_R");
}

TEST_F(BackupArchives, AnEndMarkerThatCannotBeMadeIsAskedAboutThenStops)
{
    Empresa(QStringLiteral("03"), QStringLiteral("X"), {{QStringLiteral("TXEMP03.DBF"), QByteArray(3000, 'z')}});
    const QString desti = QStringLiteral("C:\\VELTR\\COPIAS\\");
    QDir().mkpath(CamiLocal(desti) + QStringLiteral("/TX00103.FIN"));  // a folder in the marker's place
    fEstat.NomArxiu = QStringLiteral("TX001");
    int preguntes = 0;
    // The first answer is Retry, which meets the same folder again, and the second is Cancel. The
    // data was already written by then, but without its marker the backup still counts as aborted.
    fResposta = [&preguntes](const QString&) { return ++preguntes < 2 ? m61r::Reintentar : m61r::Cancel; };
    EXPECT_FALSE(CopiaEntrada(QStringLiteral("TXINI03"), desti, QDateTime::currentDateTime()));
    EXPECT_EQ(preguntes, 2);
    EXPECT_EQ(fEstat.Avortat, 1);
}

TEST_F(BackupArchives, AFixedDiskThatFillsUpAbortsTheBackupInsteadOfSpillingForEver)
{
    Empresa(QStringLiteral("04"), QStringLiteral("X"), {{QStringLiteral("TXEMP04.DBF"), Aleatori(30000)}});
    const QString desti = QStringLiteral("C:\\VELTR\\COPIAS\\");
    const QString carpeta = CamiLocal(desti);
    QDir().mkpath(carpeta);
    // A fixed disk with 4000 bytes left for the copies folder.
    const auto espaiAnterior = OnDonaEspaiUnitat;
    const auto tipusAnterior = OnDonaTipusUnitat;
    OnDonaTipusUnitat = [](QChar) { return tM72TipusUnitat::Fixa; };
    // The free space is worked out anew at each call from what the folder holds, the description
    // included, so it shrinks as the volume grows and stops at 0. With a fixed figure the disk
    // would never seem to fill up.
    OnDonaEspaiUnitat = [&carpeta](QChar) {
        qint64 ocupat = 0;
        for (const QFileInfo& fitxer : QDir(carpeta).entryInfoList(QDir::Files))
            ocupat += fitxer.size();
        return tM61EspaiUnitat {qMax<qint64>(0, 4000 - ocupat), 1000000};
    };
    fEstat.NomArxiu = QStringLiteral("TX001");
    fEstat.NivellCompressio = 0;
    // The result is kept and the hooks are put back before anything is checked, because the lambda
    // refers to a local of this test.
    const bool escrit = CopiaEntrada(QStringLiteral("TXINI04"), desti, QDateTime::currentDateTime());
    OnDonaEspaiUnitat = espaiAnterior;
    OnDonaTipusUnitat = tipusAnterior;
    EXPECT_FALSE(escrit);
    EXPECT_EQ(fEstat.Avortat, 1);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0).Text, M61GLOB->Texte(556));
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/TX00104.001")));
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/TX00104.002")));  // no empty volume beside it
}

TEST_F(BackupArchives, AWorkFileThatCannotBeReadBackAbortsTheBackupInsteadOfEndingItEmpty)
{
    const QString desti = QStringLiteral("C:\\VELTR\\COPIAS\\");
    QDir().mkpath(CamiLocal(desti));
    // The stream is used here without CopiaEntrada, so the test sets the state that BolcaAVolums
    // works with: mode, destination, archive name, disk and volume numbers.
    fEstat.Mode = kModeCopia;
    fEstat.CarpetaDesti = desti;
    fEstat.NomArxiu = QStringLiteral("TX00105");
    fEstat.NumeroDisc = 1;
    fEstat.NumeroVolum = 1;
    // Opened for writing only: every read of it for the volumes fails.
    TM61Stream stream(fTreball.filePath(QStringLiteral("treball.tmp")), QIODevice::WriteOnly | QIODevice::Truncate);
    const QByteArray dades = Aleatori(5000);
    // Writing works as usual; the failure comes when the stream reads its own file back.
    ASSERT_EQ(stream.Write(dades.constData(), dades.size()), 5000);
    // A failed read must not pass for the end of the data, or the backup would be closed with a
    // marker and no content.
    EXPECT_FALSE(stream.BolcaAVolums(true));
    EXPECT_EQ(fEstat.Avortat, 1);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0).Text, M61GLOB->Texte(554));
    EXPECT_FALSE(QFile::exists(CamiLocal(desti) + QStringLiteral("/TX00105.FIN")));
}

TEST_F(BackupArchives, AShortWriteAbortsAndTheStreamSwallowsTheRest)
{
    fEstat.Mode = kModeDuplicat;
    // On Linux /dev/full can be opened, but writes to it fail as on a full disk.
    TM61Stream ple(QStringLiteral("/dev/full"), QIODevice::WriteOnly);
    // The full count is returned although nothing could be stored, so the caller learns of the
    // failure from Avortat and not from the result.
    EXPECT_EQ(ple.Write("dades", 5), 5);
    EXPECT_EQ(fEstat.Avortat, 1);
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0).Text, M61GLOB->Texte(556));
    EXPECT_EQ(fMissatges.at(0).Titol, M61GLOB->Texte(580));  // outside a backup
    // After the abort further writes are accepted and dropped without a second message, so a
    // compressor can run on to its end and the user is told once.
    EXPECT_EQ(ple.Write("mes", 3), 3);
    EXPECT_EQ(fMissatges.size(), 1);
}

TEST_F(BackupArchives, TheMarkerFileSkipsTheVerificationOfARestoredCompany)
{
    Fitxer(M61GLOB->CarpetaPrograma + QStringLiteral("M61NVERI.M61"), "");
    // An old line in the report shows that it is emptied even when the check itself is skipped.
    QStringList informe {QStringLiteral("vell")};
    M61GLOB->CodiEmpresa = QStringLiteral("01");
    EXPECT_TRUE(VerificaEmpresaRecuperada(QStringLiteral("05"), informe));
    EXPECT_TRUE(informe.isEmpty());
    // The company checked is 05, and the active one must still be 01 afterwards.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(BackupArchives, ThreeWrongPasswordsFailAndCancelFailsAtOnce)
{
    fEstat.AmbClau = 1;
    fFinestra.Contrasenya = QStringLiteral("Clave9");
    TM61StreamNul nul;
    GravaCapcaleraClau(nul);
    // Five key bytes, one for the length and six for "Clave9" make 12.
    ASSERT_EQ(nul.Size(), 12);
    // The fourth answer would be right but is not reached: after three wrong ones the check gives
    // up. The second round has a single dialog, which is cancelled.
    for (const QStringList& respostes : {QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("Clave9")},
                                         QStringList {QStringLiteral("<cancel>")}}) {
        // Each round gets a buffer of its own, so that it starts at the first byte of the header.
        QByteArray dades = nul.Dades();
        QBuffer buffer(&dades);
        buffer.open(QIODevice::ReadOnly);
        fFinestra.DialegsClau = 0;
        fFinestra.RespostesClau = respostes;
        fMissatges.clear();
        EXPECT_FALSE(ComprovaCapcaleraClau(buffer));
        EXPECT_EQ(fFinestra.DialegsClau, respostes.size() == 1 ? 1 : 3);
        // Each wrong password brings a message; a cancel brings none.
        EXPECT_EQ(fMissatges.size(), respostes.size() == 1 ? 0 : 3);
    }
    // "CLAVE9" is the same password with other capitals.
    QByteArray dades = nul.Dades();
    QBuffer buffer(&dades);
    buffer.open(QIODevice::ReadOnly);
    fFinestra.DialegsClau = 0;
    fFinestra.RespostesClau = {QStringLiteral("cLAVE9")};
    EXPECT_TRUE(ComprovaCapcaleraClau(buffer));
    // After a right password the position is just past the header, where the archive's data
    // begins.
    EXPECT_EQ(buffer.pos(), 12);
}

TEST_F(BackupArchives, AShortOrOverlongPasswordHeaderIsADamagedArchive)
{
    fEstat.AmbClau = 1;
    // Three bytes cannot hold the five key bytes and the length; the second header is followed by
    // 101 characters, the third by two. The size is passed as 6 because the literals contain null
    // characters, and "ab" is a separate literal because it would otherwise be read as part of the
    // hexadecimal number.
    for (const QByteArray& dades : {QByteArray("\x01\x02\x03"), QByteArray("\0\0\0\0\0\x65", 6) + QByteArray(101, 'x'),
                                    QByteArray("\0\0\0\0\0\x05", 6) + "ab"}) {
        QByteArray copia = dades;
        QBuffer buffer(&copia);
        buffer.open(QIODevice::ReadOnly);
        fMissatges.clear();
        fFinestra.DialegsClau = 0;
        EXPECT_FALSE(ComprovaCapcaleraClau(buffer));
        // The damage is found before any dialog opens, so the user is not asked for a password
        // that could not be checked.
        EXPECT_EQ(fFinestra.DialegsClau, 0);
        ASSERT_EQ(fMissatges.size(), 1);
        EXPECT_EQ(fMissatges.at(0).Text, M61GLOB->Texte(568));
    }
}

TEST_F(BackupArchives, ASingleFileArchiveLosesItsHeaderAndScramblingInPlace)
{
    fEstat.AmbClau = 1;
    fFinestra.Contrasenya = QStringLiteral("xyz");
    const QString cami = fTreball.filePath(QStringLiteral("TX00101.001"));
    {
        // The stream lives in a block of its own, so the file is complete and closed before
        // TreuClauFitxer works on it.
        TM61Stream stream(cami, QIODevice::WriteOnly | QIODevice::Truncate);
        GravaCapcaleraClau(stream);
        stream.Xifra = true;
        stream.Write("dades de la copia", 17);
    }
    fFinestra.RespostesClau = {QStringLiteral("XYZ")};
    // The result is under the same path as before, and the test then checks that no TX00101ENC is
    // left beside it.
    ASSERT_TRUE(TreuClauFitxer(cami));
    EXPECT_EQ(Contingut(cami), QByteArray("dades de la copia"));
    EXPECT_FALSE(QFile::exists(fTreball.filePath(QStringLiteral("TX00101ENC"))));
}

TEST_F(BackupArchives, RestoredNamesTakeTheDestinationCompany)
{
    fEstat.Mode = kModeRecuperaCopia;
    fEstat.NomArxiu = QStringLiteral("TX4F1001");
    fFinestra.Desti = QStringLiteral("5");
    // The archive name tells that 001 is the company to replace. The destination "5" is written
    // with two digits, so the name gets one character shorter.
    EXPECT_EQ(TraduceixNomRecuperat(QStringLiteral("TXINI001.DBF")), QStringLiteral("TXINI05.DBF"));
    fEstat.NomArxiu = QStringLiteral("TX4F101");
    EXPECT_EQ(TraduceixNomRecuperat(QStringLiteral("TXEMP01.FPT")), QStringLiteral("TXEMP05.FPT"));
    // A destination of blanks counts as none, and the company in Triat is used instead.
    fFinestra.Desti = QStringLiteral("  ");
    fFinestra.Triat = QStringLiteral("7");
    EXPECT_EQ(TraduceixNomRecuperat(QStringLiteral("TXEMP01.FPT")), QStringLiteral("TXEMP07.FPT"));
    fFinestra.Tipus = 2;
    fFinestra.Desti = QStringLiteral("12");
    fEstat.NomArxiu = QStringLiteral("TX4F1IE001");
    // In images it is the tag that changes, and there the company keeps three digits: 12 becomes
    // Z012. The rest of the name stays as it was.
    EXPECT_EQ(TraduceixNomRecuperat(QStringLiteral("TXEMP$Z001$$K1.JPG")), QStringLiteral("TXEMP$Z012$$K1.JPG"));
    fFinestra.Tipus = 3;
    // Document lists belong to no company, so their names come back unchanged even with a
    // destination set.
    EXPECT_EQ(TraduceixNomRecuperat(QStringLiteral("TXLRU.DBF")), QStringLiteral("TXLRU.DBF"));
}

TEST_F(BackupArchives, AFileNameFromADescriptionMustBeAPlainName)
{
    // Puts a good line before the one under test, which shows what is kept when reading stops at a
    // bad line.
    const auto descripcio = [](const QByteArray& parLinia) {
        return QByteArray("Empresa    X\r\nFicheros\r\n") + LiniaFitxerDescripcio(QStringLiteral("TXEMP01.DBF"), 10) + parLinia + "\r\n";
    };
    // The names cover parent folders with either slash, a drive letter, a subfolder, a bare ".."
    // and a control character. Any of them could lead a restored file out of the destination
    // folder or give it a name that cannot be used.
    for (const char* dolent : {"..\\..\\ETC\\PASSWD", "../TXEMP01.DBF", "C:TXEMP01.DBF", "SUB/TXEMP01.DBF", "..", "\x01TX"}) {
        QList<tM61FitxerArxiu> fitxers;
        int error = 0;
        // The line keeps the usual columns, 20 for the name and 12 for the size, so the name is
        // the one thing that can be refused.
        const QByteArray linia = QByteArray(dolent).leftJustified(20, ' ') + QByteArray("5").rightJustified(12, ' ');
        EXPECT_FALSE(LlegeixFitxersDescripcio(descripcio(linia), fitxers, error)) << dolent;
        EXPECT_EQ(error, 554);
        ASSERT_EQ(fitxers.size(), 1);  // the lines before it are kept
        EXPECT_EQ(fitxers.at(0).Nom, QStringLiteral("TXEMP01.DBF"));
    }
    QList<tM61FitxerArxiu> fitxers;
    int error = 0;
    // The name is good here but "doce" is not a number, and the line is refused for its size.
    EXPECT_FALSE(LlegeixFitxersDescripcio(descripcio("TXEMP01.CDX           doce"), fitxers, error));
    // This name has 22 characters, more than the 20 columns, and must still be parted from its
    // size. The call above left a file in the same list and the result is two files, so the list
    // is emptied at the start.
    EXPECT_TRUE(LlegeixFitxersDescripcio(descripcio(LiniaFitxerDescripcio(QStringLiteral("TXREGISTROSLARG001.DBF"), 123456).trimmed()),
                                         fitxers, error));
    ASSERT_EQ(fitxers.size(), 2);
    EXPECT_EQ(fitxers.at(1).Nom, QStringLiteral("TXREGISTROSLARG001.DBF"));
    EXPECT_EQ(fitxers.at(1).Mida, 123456);
}

TEST_F(BackupArchives, ADescriptionLineEndsItsValueAtAColon)
{
    const QString text = QStringLiteral("Hora       10-21-05\r\nEmpresa    ACME: S.L.\r\nReconstruccion\r\nFicheros\r\n");
    // Positions count from 1. Each call moves the position on to the next line, so calling again
    // with the same variable walks through the text.
    int posicio = 1;
    QString clau, valor;
    LlegeixLiniaDescripcio(text, posicio, clau, valor);
    EXPECT_EQ(clau, QStringLiteral("HORA"));
    EXPECT_EQ(valor, QStringLiteral("10-21-05"));
    LlegeixLiniaDescripcio(text, posicio, clau, valor);
    EXPECT_EQ(clau, QStringLiteral("EMPRESA"));
    // What follows the colon is lost, so "ACME: S.L." comes back as "ACME". Keys are returned in
    // capitals, whatever the text has.
    EXPECT_EQ(valor, QStringLiteral("ACME"));
    const auto valors = LlegeixValorsDescripcio(text.toLatin1());
    ASSERT_GE(valors.size(), 3);
    EXPECT_EQ(valors.first(), qMakePair(QStringLiteral("HORA"), QStringLiteral("10-21-05")));
    // Reading stops at "Ficheros", which is not returned as a value. A line that is only a key
    // gives an empty value.
    EXPECT_EQ(valors.last(), qMakePair(QStringLiteral("RECONSTRUCCION"), QString()));
}

}  // namespace
