// The restore of an old copy without its window: the header's file list (damaged sizes, names
// that would be paths), the expansion of the zlib stream into temporaries of the listed sizes,
// and putting them in place under another company's number, with the old files set aside and
// put back when a move fails.

#include "OldDataFixture.h"

#include "BackupArchive.h"
#include "BackupRestore.Regles.h"
#include "DataServer.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The copies' ".DIR" and ".001" files live one folder below the data, so a file listing of
// kCarpetaDades shows temporaries and targets but not the copy itself.
const QString kCarpetaCopia = QStringLiteral("C:\\VELTR\\COPIA\\");
const QString kCarpetaDades = QStringLiteral("C:\\VELTR\\");

// Each test writes a small copy with Copia, turns its header into a file list with FitxersCap05,
// expands it with Expandeix and then looks at the data folder through Contingut and Noms. The
// copy's files carry number 01 and their targets 05, so a file of the wrong company shows up by
// its name.
class BackupRestore : public ::testing::Test {
protected:
    // Making the copy folder also makes its parent, the data folder, where the expansion writes
    // its temporaries.
    void SetUp() override { QDir().mkpath(CamiLocal(kCarpetaCopia)); }

    // Replaces whatever the file held, and makes its folder when needed. The ASSERT leaves this
    // helper alone, not the test that called it, so the test goes on after a failed write.
    static void Fitxer(const QString& parCami, const QByteArray& parContingut)
    {
        QDir().mkpath(QFileInfo(CamiLocal(parCami)).absolutePath());
        QFile fitxer(CamiLocal(parCami));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
    }
    // "<cap>" stands for a file that cannot be opened, which keeps a missing file apart from an
    // empty one: an expanded empty memo must compare equal to QByteArray(), and a missing one must
    // not.
    static QByteArray Contingut(const QString& parCami)
    {
        QFile fitxer(CamiLocalExistent(parCami));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<cap>");
    }
    // Lists files without folders, sorted by name, so COPIA inside the data folder never appears
    // in a result.
    static QStringList Noms(const QString& parCarpeta)
    {
        return QDir(CamiLocal(parCarpeta)).entryList(QDir::Files, QDir::Name);
    }
    // A copy as the old programs write it: the header and one zlib stream of the files in order.
    static void Copia(const QString& parNom, const QList<QPair<QString, QByteArray>>& parFitxers,
                      const QByteArray& parCapcaleraExtra = QByteArray())
    {
        // The extra header lines go in before "Serie" and "Ficheros", because what follows
        // "Ficheros" is read as the list of files.
        QByteArray capcalera = "Empresa    ASESORIA LOPEZ\r\nEjercicio  2017\r\nFecha      05/03/2018\r\n"
                               "Hora       10-21-05\r\nModo       Comprimido MEDIO\r\n"
                               + parCapcaleraExtra + "Serie      2011\r\nFicheros\r\n";
        QByteArray dades;
        // One loop builds both the list and the data, which keeps them in the same order. The
        // stream has no mark between files: the sizes in the header are what tells where one ends
        // and the next begins.
        for (const auto& [nom, contingut] : parFitxers) {
            capcalera += LiniaFitxerDescripcio(nom, contingut.size());
            dades += contingut;
        }
        Fitxer(kCarpetaCopia + parNom + QStringLiteral(".DIR"), capcalera);
        // compressBound gives the largest size the result can have; compress2 then writes the real
        // size back into mida. Without the truncate below, the ".001" file would end in zero bytes
        // that are not part of the stream.
        uLongf mida = compressBound(uLong(dades.size()));
        QByteArray comprimides(int(mida), '\0');
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(comprimides.data()), &mida, reinterpret_cast<const Bytef*>(dades.constData()),
                            uLong(dades.size()), Z_DEFAULT_COMPRESSION),
                  Z_OK);
        comprimides.truncate(int(mida));
        Fitxer(kCarpetaCopia + parNom + QStringLiteral(".001"), comprimides);
    }
    // The files of copy parNom with their temporaries in the data folder and targets for company 05.
    static QList<TFitxerRecuperat> FitxersCap05(const QString& parNom)
    {
        // The header is read back from the ".DIR" on disk, so these tests also go through the real
        // parser. A test that wants a list at odds with its stream changes the returned entries,
        // not the file.
        const TCapcaleraRecuperacio capcalera = LlegeixCapcaleraRecuperacio(kCarpetaCopia + parNom + QStringLiteral(".DIR"));
        // Swaps characters 5 and 6 for "05": TXEMP01.DBF gives "TXEMP" + "05" + ".DBF". This fits
        // a five-letter table name with a two-digit number; a longer name would be cut in the
        // wrong place.
        return FitxersRecuperacio(capcalera, kCarpetaDades, QString(),
                                  [](const QString& parFitxer) { return parFitxer.left(5) + QStringLiteral("05") + parFitxer.mid(7); });
    }
    // The default tracking has no callbacks set, and the expansion must run to its end without
    // them. The result is the number of bytes written, or a negative value when it fails or is
    // cancelled.
    static qint64 Expandeix(const QString& parNom, const QList<TFitxerRecuperat>& parFitxers, TSeguimentExpansio parSeguiment = {})
    {
        return ExpandeixCopia(CamiLocal(kCarpetaCopia + parNom + QStringLiteral(".001")), parFitxers, parSeguiment);
    }

    // Built anew for each test and before SetUp, which already needs its paths.
    OldDataFixture fFixture;
};

TEST_F(BackupRestore, TheHeaderListsFilesAndSizesAndItsFlags)
{
    // The second name is much longer than a usual table name, to show that name and size are still
    // told apart. The extra "Seguridad" line is what turns AmbClau on.
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXINI01.DBF"), "ini"}, {QStringLiteral("TXEMPLEADOS_LARGO01.DBF"), QByteArray(70000, 'e')}},
          "Seguridad  Clave\r\n");
    const TCapcaleraRecuperacio capcalera = LlegeixCapcaleraRecuperacio(kCarpetaCopia + QStringLiteral("TX4F101.DIR"));
    EXPECT_TRUE(capcalera.Oberta);
    EXPECT_FALSE(capcalera.Danyada);
    EXPECT_TRUE(capcalera.AmbClau);
    EXPECT_EQ(capcalera.Fitxers, (QStringList {QStringLiteral("TXINI01.DBF"), QStringLiteral("TXEMPLEADOS_LARGO01.DBF")}));
    // Sizes go by the same index as the names, and the total is their sum: 3 + 70000 = 70003.
    EXPECT_EQ(capcalera.Mides, (QList<qint64> {3, 70000}));
    EXPECT_EQ(capcalera.TotalBytes, 70003);
    // A header that is not there gives Oberta false instead of an error of its own.
    EXPECT_FALSE(LlegeixCapcaleraRecuperacio(kCarpetaCopia + QStringLiteral("TX4F199.DIR")).Oberta);
}

// The damaged line stands between two good ones of 5 and 7 bytes. One name and a total of 5 show
// that reading stops there; had the line merely been skipped, there would be two names and 12
// bytes. Going on would be wrong because the place of each later file in the stream depends on the
// sizes before it.
TEST_F(BackupRestore, ADamagedLineEndsTheListAndANameIsNeverAPath)
{
    struct Cas {
        const char* Linia;
        int Llegits;
    };
    // Two lines have a size that is not a number (a letter after the digits, or blanks alone). The
    // other three have a sound size but a name with a folder in it, by "..", by drive or by a
    // forward slash: listed names are joined to a folder, so such a name would write outside it.
    const Cas casos[] = {
        {"TXEMP01.FPT            12a\r\n", 1},
        {"TXEMP01.FPT               \r\n", 1},
        {"..\\..\\TXEMP01.DBF       12\r\n", 1},
        {"C:\\WINDOWS\\X.DBF       12\r\n", 1},
        {"SUB/TXEMP01.DBF          12\r\n", 1},
    };
    for (const Cas& cas : casos) {
        const QByteArray text = QByteArray("Empresa    X\r\nSerie      2011\r\nFicheros\r\n") + LiniaFitxerDescripcio(QStringLiteral("TXINI01.DBF"), 5)
                                + cas.Linia + LiniaFitxerDescripcio(QStringLiteral("TXEMP01.DBF"), 7);
        const TCapcaleraRecuperacio capcalera = LlegeixCapcaleraRecuperacioDeText(text);
        EXPECT_TRUE(capcalera.Danyada) << cas.Linia;
        EXPECT_EQ(capcalera.Fitxers.size(), cas.Llegits) << cas.Linia;
        EXPECT_EQ(capcalera.TotalBytes, 5) << cas.Linia;
    }
}

TEST_F(BackupRestore, NamesAndFoldersByType)
{
    // The temporary's extension is "RC" and the last character of the real one, so a table, its
    // memo and its index get different temporaries: F, T and X. The second argument goes between
    // the name and the extension, as in TXCOMA.RCF.
    EXPECT_EQ(NomTemporalRecuperacio(QStringLiteral("TXEMP01.DBF"), QString()), QStringLiteral("TXEMP01.RCF"));
    EXPECT_EQ(NomTemporalRecuperacio(QStringLiteral("TXEMP01.FPT"), QString()), QStringLiteral("TXEMP01.RCT"));
    EXPECT_EQ(NomTemporalRecuperacio(QStringLiteral("TXEMP01.CDX"), QString()), QStringLiteral("TXEMP01.RCX"));
    EXPECT_EQ(NomTemporalRecuperacio(QStringLiteral("TXCOM.DBF"), QStringLiteral("A")), QStringLiteral("TXCOMA.RCF"));
    // The company is what follows the first five characters, with its zeros kept, so both
    // two-digit and three-digit numbers come out as they were written.
    EXPECT_EQ(EmpresaDeNomCopia(QStringLiteral("TX1A301")), QStringLiteral("01"));
    EXPECT_EQ(EmpresaDeNomCopia(QStringLiteral("TX1A3001")), QStringLiteral("001"));
    const QString empresa = QStringLiteral("C:\\VELTR\\");
    const QString arrel = QStringLiteral("C:\\ZLINE72\\");
    const QString temporal = QStringLiteral("/tmp/");
    // For data files a folder given by the caller wins over the company's, and one of blanks alone
    // counts as not given.
    EXPECT_EQ(CarpetaDestiRecuperacio(kCopiaDades, QStringLiteral("C:\\VELTR\\2018\\"), empresa, arrel, temporal), QStringLiteral("C:\\VELTR\\2018\\"));
    EXPECT_EQ(CarpetaDestiRecuperacio(kCopiaDades, QStringLiteral("  "), empresa, arrel, temporal), empresa);
    // Both kinds of images go to IMG under the company's folder, not under the root. The two
    // folders differ here so that mixing them up would show.
    EXPECT_EQ(CarpetaDestiRecuperacio(kCopiaImatges, QString(), empresa, arrel, temporal), QStringLiteral("C:\\VELTR\\IMG\\"));
    EXPECT_EQ(CarpetaDestiRecuperacio(kCopiaImatgesEmpresa, QString(), empresa, arrel, temporal), QStringLiteral("C:\\VELTR\\IMG\\"));
    for (int tipus : {kCopiaDissenys, kCopiaTerminals, kCopiaIncidencies})
        EXPECT_EQ(CarpetaDestiRecuperacio(tipus, QString(), empresa, arrel, temporal), arrel);
    EXPECT_EQ(CarpetaDestiRecuperacio(kCopiaComunicacions, QString(), empresa, arrel, temporal), temporal);
    // The index files a copy carries: its own ".CDX", or the old Clipper ".NT1"-".NT9".
    const QStringList ntx {QStringLiteral("TXEMP01.DBF"), QStringLiteral("txemp01.nt3")};
    const QStringList cdx {QStringLiteral("TXEMP01.DBF"), QStringLiteral("TXEMP01.cdx")};
    // Neither name counts as an index the copy carries: ".NTX" has no digit and ".NT0" is outside
    // 1 to 9.
    const QStringList cap {QStringLiteral("TXEMP01.DBF"), QStringLiteral("TXEMP01.NTX"), QStringLiteral("TXEMP01.NT0")};
    EXPECT_TRUE(CopiaAmbIndexsNtx(ntx));
    EXPECT_FALSE(CopiaAmbIndexs(ntx));
    EXPECT_TRUE(CopiaAmbIndexs(cdx));
    EXPECT_FALSE(CopiaAmbIndexsNtx(cdx));
    EXPECT_FALSE(CopiaAmbIndexsNtx(cap));
    EXPECT_FALSE(CopiaAmbIndexs(cap));
}

TEST_F(BackupRestore, ACopyOf01IsExpandedBesideItsTargetsAndPutInPlaceAs05)
{
    // Much larger than its neighbours, so a size applied to the wrong file would be seen in the
    // contents of all of them.
    const QByteArray gran(150000, 'g');
    // The empty memo stands in the middle on purpose: it takes no bytes from the stream, yet must
    // get its temporary and be reported, and TXACU01 after it must still begin at its own first
    // byte.
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXINI01.DBF"), "ini 01"},
                                      {QStringLiteral("TXEMP01.DBF"), gran},
                                      {QStringLiteral("TXEMP01.FPT"), QByteArray()},
                                      {QStringLiteral("TXACU01.DBF"), "acu"}});
    // Company 05's old files: its index and the Clipper index go, nothing of company 01 is touched.
    Fitxer(kCarpetaDades + QStringLiteral("TXEMP05.DBF"), "old emp");
    Fitxer(kCarpetaDades + QStringLiteral("TXEMP05.CDX"), "old cdx");
    Fitxer(kCarpetaDades + QStringLiteral("TXEMP05.NT1"), "old ntx");
    Fitxer(kCarpetaDades + QStringLiteral("TXEMP01.DBF"), "company 01");
    const QList<TFitxerRecuperat> fitxers = FitxersCap05(QStringLiteral("TX4F101"));
    ASSERT_EQ(fitxers.size(), 4);
    // The temporary keeps the number of the copy and the target takes the new one, both in the
    // same folder. As the extensions differ, the temporary does not collide with company 01's own
    // TXEMP01.DBF.
    EXPECT_EQ(fitxers.at(1).Temporal, QStringLiteral("C:\\VELTR\\TXEMP01.RCF"));
    EXPECT_EQ(fitxers.at(1).Desti, QStringLiteral("C:\\VELTR\\TXEMP05.DBF"));

    QList<int> acabats;
    qint64 blocs = 0;
    TSeguimentExpansio seguiment;
    // Bloc is told the bytes of each block, so their sum must equal the result of the expansion.
    seguiment.Bloc = [&blocs](qint64 parBytes) { blocs += parBytes; };
    seguiment.FitxerAcabat = [&acabats](int parFitxer) { acabats << parFitxer; };
    // The large table, the 6 bytes of "ini 01" and the 3 of "acu"; the empty memo adds nothing.
    EXPECT_EQ(Expandeix(QStringLiteral("TX4F101"), fitxers, seguiment), 150000 + 6 + 3);
    EXPECT_EQ(blocs, 150009);
    // Files are reported in list order counting from 1, not by their index from 0, and the empty
    // third one is reported too.
    EXPECT_EQ(acabats, (QList<int> {1, 2, 3, 4}));
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP01.RCF")), gran);
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP01.RCT")), QByteArray());
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXACU01.RCF")), QByteArray("acu"));
    // Nothing of the targets changed yet.
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP05.DBF")), QByteArray("old emp"));

    // A list without a ".CDX" makes the flag false: the copy brings no index. Company 05's old
    // index files must then go, since they were built over records that have just been replaced.
    ASSERT_TRUE(ColocaFitxersRecuperats(fitxers, CopiaAmbIndexs(QStringList {QStringLiteral("TXEMP01.DBF")})).Correcte);
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXINI05.DBF")), QByteArray("ini 01"));
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP05.DBF")), gran);
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP05.FPT")), QByteArray());
    // Company 01's table shares its base name with the temporary TXEMP01.RCF and must come through
    // the move unchanged.
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP01.DBF")), QByteArray("company 01"));
    const QStringList noms = Noms(kCarpetaDades);
    // "~RC" is the ending of an old file set aside during the move; once all has gone well, none
    // may remain.
    for (const char* fora : {"TXEMP05.CDX", "TXEMP05.NT1", "TXEMP01.RCF", "TXEMP05.DBF~RC"})
        EXPECT_FALSE(noms.contains(QLatin1String(fora))) << fora;
}

TEST_F(BackupRestore, DamagedOrShortDataGiveMinusOneAndLeaveNoTemporary)
{
    // The first file is tiny and can be complete before the error is met, so both temporaries are
    // looked for afterwards, not just the one being written.
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXINI01.DBF"), "ini"}, {QStringLiteral("TXEMP01.DBF"), QByteArray(5000, 'x')}});
    const QString dades = kCarpetaCopia + QStringLiteral("TX4F101.001");
    const QByteArray bona = Contingut(dades);
    struct Cas {
        const char* Nom;
        QByteArray Dades;
    };
    QByteArray danyada = bona;
    // A changed byte in the middle may still decode and be noticed as late as the checksum.
    danyada[danyada.size() / 2] = char(danyada[danyada.size() / 2] ^ 0x5A);
    // The first two bytes are the zlib header, so this is the first byte of the compressed data.
    // Its low three bits, all ones, announce a block of the reserved type 3, which inflate refuses
    // at once; the case therefore fails for certain.
    danyada[2] = char(0xFF);
    // A stream cut in half has no end mark or checksum, and an empty file has not even a header.
    // All three cases must give the same result.
    const Cas casos[] = {
        {"cut", bona.left(bona.size() / 2)},
        {"damaged", danyada},
        {"empty", QByteArray()},
    };
    for (const Cas& cas : casos) {
        Fitxer(dades, cas.Dades);
        // The ".DIR" stays good throughout, so the failure can come from the data alone.
        EXPECT_EQ(Expandeix(QStringLiteral("TX4F101"), FitxersCap05(QStringLiteral("TX4F101"))), kErrorDadesCopia) << cas.Nom;
        EXPECT_FALSE(Noms(kCarpetaDades).contains(QStringLiteral("TXINI01.RCF"))) << cas.Nom;
        EXPECT_FALSE(Noms(kCarpetaDades).contains(QStringLiteral("TXEMP01.RCF"))) << cas.Nom;
    }
    // A header that lists more than the stream holds.
    Fitxer(dades, bona);
    QList<TFitxerRecuperat> fitxers = FitxersCap05(QStringLiteral("TX4F101"));
    // The stream is whole again but holds 3 + 5000 bytes, while the list now asks for 3 + 6000.
    // Reaching a proper end of stream is not enough: every listed size must be filled.
    fitxers[1].Mida = 6000;
    EXPECT_EQ(Expandeix(QStringLiteral("TX4F101"), fitxers), kErrorDadesCopia);
    EXPECT_FALSE(Noms(kCarpetaDades).contains(QStringLiteral("TXINI01.RCF")));
    // The data file missing.
    QFile::remove(CamiLocal(dades));
    // A data file that cannot be opened gives the same code as damaged data, so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(Expandeix(QStringLiteral("TX4F101"), fitxers), kErrorDadesCopia);
}

// A temporary is removed by its own name: brackets and wildcard letters in a listed name are
// letters, not a mask that matches nothing (or something else).
TEST_F(BackupRestore, TemporariesWhoseNamesLookLikeMasksAreRemovedByName)
{
    const QStringList noms{QStringLiteral("TX[INI01.DBF"), QStringLiteral("TX]EMP[1.DBF"), QStringLiteral("TX[A-Z]01.DBF")};
    for (const QString& nom : noms) {
        SCOPED_TRACE(nom.toStdString());
        Copia(QStringLiteral("TX4F101"), {{nom, "ini"}, {QStringLiteral("TXEMP01.DBF"), QByteArray(5000, 'x')}});
        const QList<TFitxerRecuperat> fitxers = FitxersCap05(QStringLiteral("TX4F101"));
        // Brackets are allowed in a listed name, unlike separators; this also protects the at(0)
        // below.
        ASSERT_EQ(fitxers.size(), 2);
        // Noms gives names as they are on disk, so the temporary's name is taken from its local
        // path.
        const QString temporal = QFileInfo(CamiLocal(fitxers.at(0).Temporal)).fileName();
        // A neighbour the mask [A-Z] would match stays untouched.
        Fitxer(kCarpetaDades + QStringLiteral("TXI01.RCF"), "vei");
        const QString dades = kCarpetaCopia + QStringLiteral("TX4F101.001");
        // Both reads of the file are finished before Fitxer opens it and empties it. Half a stream
        // makes the expansion fail, which sets off its own removal of temporaries.
        Fitxer(dades, Contingut(dades).left(Contingut(dades).size() / 2));
        EXPECT_EQ(Expandeix(QStringLiteral("TX4F101"), fitxers), kErrorDadesCopia);
        EXPECT_FALSE(Noms(kCarpetaDades).contains(temporal)) << Noms(kCarpetaDades).join(u' ').toStdString();
        EXPECT_FALSE(Noms(kCarpetaDades).contains(QStringLiteral("TXEMP01.RCF")));
        EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXI01.RCF")), QByteArray("vei"));
        // Left by hand, the same temporaries go when the restore clears its temporaries.
        Fitxer(fitxers.at(0).Temporal, "resta");
        // The same names go through the second way of removing them, the one a caller uses after
        // an expansion.
        EsborraTemporalsRecuperacio(fitxers, true);
        EXPECT_FALSE(Noms(kCarpetaDades).contains(temporal));
        EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXI01.RCF")), QByteArray("vei"));
        QFile::remove(CamiLocal(kCarpetaDades + QStringLiteral("TXI01.RCF")));
    }
}

TEST_F(BackupRestore, ACancelStopsTheExpansionAndRemovesWhatItWrote)
{
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXINI01.DBF"), QByteArray(200000, 'i')}, {QStringLiteral("TXEMP01.DBF"), "e"}});
    int blocs = 0;
    TSeguimentExpansio seguiment;
    // With blocs at 0 and 1 the answer is yes, and at 2 it is no. Exactly two blocks show that the
    // question comes before each block; the first file is large enough for more than two.
    seguiment.Continua = [&blocs] { return blocs < 2; };
    seguiment.Bloc = [&blocs](qint64) { ++blocs; };
    // Any negative value will do here: the test does not tie a cancel to the code for damaged
    // data.
    EXPECT_LT(Expandeix(QStringLiteral("TX4F101"), FitxersCap05(QStringLiteral("TX4F101")), seguiment), 0);
    EXPECT_EQ(blocs, 2);
    EXPECT_FALSE(Noms(kCarpetaDades).contains(QStringLiteral("TXINI01.RCF")));
}

TEST_F(BackupRestore, NothingIsTouchedUnlessEveryTemporaryIsThere)
{
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXINI01.DBF"), "ini"}, {QStringLiteral("TXEMP01.DBF"), "emp"}});
    Fitxer(kCarpetaDades + QStringLiteral("TXINI05.DBF"), "old ini");
    Fitxer(kCarpetaDades + QStringLiteral("TXEMP05.DBF"), "old emp");
    const QList<TFitxerRecuperat> fitxers = FitxersCap05(QStringLiteral("TX4F101"));
    ASSERT_GT(Expandeix(QStringLiteral("TX4F101"), fitxers), 0);
    // Takes away the second temporary after a good expansion. The first is still there, so moving
    // files one by one without looking ahead would already have replaced TXINI05.DBF.
    QFile::remove(CamiLocal(kCarpetaDades + QStringLiteral("TXEMP01.RCF")));
    const TResultatColocacio resultat = ColocaFitxersRecuperats(fitxers, true);
    EXPECT_FALSE(resultat.Correcte);
    // The failure is named by the target, not by the temporary that is missing.
    EXPECT_EQ(resultat.DestiFallit, QStringLiteral("C:\\VELTR\\TXEMP05.DBF"));
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXINI05.DBF")), QByteArray("old ini"));
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP05.DBF")), QByteArray("old emp"));
}

TEST_F(BackupRestore, AMoveThatFailsPutsEveryOldFileBack)
{
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXINI01.DBF"), "ini"}, {QStringLiteral("TXACU01.DBF"), "acu"},
                                      {QStringLiteral("TXEMP01.DBF"), "emp"}});
    // Old files stand at the first two targets, and one has an index, so that both the replaced
    // tables and an index that was going to be dropped have to come back.
    Fitxer(kCarpetaDades + QStringLiteral("TXINI05.DBF"), "old ini");
    Fitxer(kCarpetaDades + QStringLiteral("TXINI05.CDX"), "old ini cdx");
    Fitxer(kCarpetaDades + QStringLiteral("TXACU05.DBF"), "old acu");
    QList<TFitxerRecuperat> fitxers = FitxersCap05(QStringLiteral("TX4F101"));
    // The third target's folder is not there: its move fails after two have been made.
    fitxers[2].Desti = QStringLiteral("C:\\VELTR\\NOHAY\\TXEMP05.DBF");
    ASSERT_GT(Expandeix(QStringLiteral("TX4F101"), fitxers), 0);
    const TResultatColocacio resultat = ColocaFitxersRecuperats(fitxers, false);
    EXPECT_FALSE(resultat.Correcte);
    EXPECT_EQ(resultat.DestiFallit, QStringLiteral("C:\\VELTR\\NOHAY\\TXEMP05.DBF"));
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXINI05.DBF")), QByteArray("old ini"));
    // With the flag false a successful move would have removed this index; after a failed one it
    // belongs to the old table again and is needed.
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXINI05.CDX")), QByteArray("old ini cdx"));
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXACU05.DBF")), QByteArray("old acu"));
    // The temporaries are back under their own names, for the caller to delete.
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXINI01.RCF")), QByteArray("ini"));
    EsborraTemporalsRecuperacio(fitxers, false);
    const QStringList noms = Noms(kCarpetaDades);
    // Two patterns because they are two kinds of leftover: TXINI01.RCF is a temporary, while
    // TXINI05.DBF~RC, an old file set aside, has no ".RC" in it.
    for (const QString& nom : noms)
        EXPECT_FALSE(nom.contains(QLatin1String(".RC")) || nom.endsWith(QLatin1String("~RC"))) << nom.toStdString();
}

TEST_F(BackupRestore, OldClipperIndexTemporariesAreDeletedNotPutInPlace)
{
    // The Clipper index still has to be expanded, since its bytes are part of the one stream, but
    // it has no use afterwards.
    Copia(QStringLiteral("TX4F101"), {{QStringLiteral("TXEMP01.DBF"), "emp"}, {QStringLiteral("TXEMP01.NT1"), "ntx"}});
    const QList<TFitxerRecuperat> fitxers = FitxersCap05(QStringLiteral("TX4F101"));
    ASSERT_GT(Expandeix(QStringLiteral("TX4F101"), fitxers), 0);
    EXPECT_EQ(Contingut(kCarpetaDades + QStringLiteral("TXEMP01.RC1")), QByteArray("ntx"));
    ASSERT_TRUE(ColocaFitxersRecuperats(fitxers, false).Correcte);
    const QStringList noms = Noms(kCarpetaDades);
    EXPECT_TRUE(noms.contains(QStringLiteral("TXEMP05.DBF")));
    // Neither under the target's name nor as a temporary: the move itself deletes it, with no call
    // to EsborraTemporalsRecuperacio.
    EXPECT_FALSE(noms.contains(QStringLiteral("TXEMP05.NT1")));
    EXPECT_FALSE(noms.contains(QStringLiteral("TXEMP01.RC1")));
}

}  // namespace
