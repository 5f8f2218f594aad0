// The restore lists without their window: a copy's header summed up as the copies list shows it,
// which copy of a company is the newest, the rows the all-companies button marks, the sort
// lines, the duplicates a folder lists and the deletion of a copy's files.

#include "OldDataFixture.h"

#include "BackupArchive.h"
#include "BackupLists.Regles.h"
#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "M72.Defs.Regional.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kUnitat = QStringLiteral("E:\\");

class BackupLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        M61GLOB->PosaModul(QStringLiteral("TX"));
        QDir().mkpath(CamiLocal(kUnitat));
    }

    // A header of company parEmpresa's data at parData and parHora, listing parMides.
    static void Capcalera(const QString& parFitxer, const QString& parCapcaleres, const QList<qint64>& parMides,
                          const QString& parCarpeta = kUnitat)
    {
        QByteArray text = parCapcaleres.toLatin1() + "Serie      2011\r\nFicheros\r\n";
        int i = 0;
        for (qint64 mida : parMides)
            text += LiniaFitxerDescripcio(QStringLiteral("TXF%1.DBF").arg(++i), mida);
        QDir().mkpath(CamiLocal(parCarpeta));
        QFile fitxer(CamiLocal(parCarpeta + parFitxer));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(text);
    }
    static QString Dades(const QString& parNom, const QString& parAny, const QString& parData, const QString& parHora)
    {
        return QStringLiteral("Empresa    %1\r\nEjercicio  %2\r\nFecha      %3\r\nHora       %4\r\nModo       Comprimido MEDIO\r\n")
            .arg(parNom, parAny, parData, parHora);
    }
    static QList<QStringList> Files(const QString& parCarpeta = kUnitat)
    {
        QList<QStringList> files;
        for (const QString& fitxer : CapcaleresDeCarpeta(parCarpeta))
            files << FilaCopia(LlegeixCapcaleraCopia(parCarpeta, fitxer), fitxer);
        MarcaCopiesMesRecents(files);
        return files;
    }
    static QStringList Columna(const QList<QStringList>& parFiles, int parColumna)
    {
        QStringList valors;
        for (const QStringList& fila : parFiles)
            valors << fila.at(parColumna);
        return valors;
    }

    OldDataFixture fFixture;
};

TEST_F(BackupLists, AHeaderIsSummedUpAsTheListShowsIt)
{
    Capcalera(QStringLiteral("TX4F101.DIR"), Dades(QStringLiteral("ASESORÍA LÓPEZ: S.L."), QStringLiteral("2017"), QStringLiteral("05/03/2018"),
                                                   QStringLiteral("10-21-05")) + QStringLiteral("SustituirDocumentos\r\n"),
              {1000, 600});
    const TGrupDades grup = LlegeixCapcaleraCopia(kUnitat, QStringLiteral("TX4F101.DIR"));
    EXPECT_EQ(grup.Tipus, 0);
    EXPECT_EQ(grup.Programa, QStringLiteral("TAXORA7"));
    EXPECT_EQ(grup.Empresa, QStringLiteral("001"));
    // A colon ends a header value.
    EXPECT_EQ(grup.NomEmpresa, QStringLiteral("ASESORÍA LÓPEZ"));
    EXPECT_EQ(grup.Descripcio, QStringLiteral("001 ASESORÍA LÓPEZ"));
    EXPECT_EQ(grup.Exercici, QStringLiteral("2017"));
    EXPECT_EQ(grup.Data, QStringLiteral("05/03/18"));
    EXPECT_EQ(grup.Hora, QStringLiteral("10:21:05"));
    EXPECT_EQ(grup.Mida, QStringLiteral("   1 KB"));
    EXPECT_TRUE(grup.SubstitueixDocuments);
    EXPECT_TRUE(grup.Reconstruccio);
    const QStringList fila = FilaCopia(grup, QStringLiteral("TX4F101.DIR"));
    EXPECT_EQ(fila.size(), kColumnesCopies);
    EXPECT_EQ(fila.at(kColHora), QStringLiteral("10:21"));
    EXPECT_EQ(fila.at(kColFitxer), QStringLiteral("TX4F101.DIR"));
    EXPECT_EQ(fila.at(kColMarca), QStringLiteral("0"));
    // A header that cannot be read gives an empty summary.
    const TGrupDades buit = LlegeixCapcaleraCopia(kUnitat, QStringLiteral("TX4F199.DIR"));
    EXPECT_EQ(buit.Tipus, 0);
    EXPECT_TRUE(buit.Descripcio.isEmpty() && buit.Exercici.isEmpty() && buit.Mida.isEmpty());
}

TEST_F(BackupLists, TheTypeAndDescriptionComeFromTheName)
{
    struct Cas {
        const char* Fitxer;
        int Tipus;
        const char* Empresa;
        const char* Descripcio;
    };
    const Cas casos[] = {
        {"TX4F1II.DIR", 1, "0II", "Imágenes y Anexos"},
        {"TX4F1IE007.DIR", 2, "007", "007 TALLERES Imágenes y Anexos"},
        {"TX4F1LL.DIR", 3, "0LL", "Diseño de Documentos"},
        {"TX4F1TT.DIR", 4, "0TT", "Configuración de Terminales"},
        {"TX4F1FF.DIR", 6, "0FF", "Incidencias BORKA7"},
        {"TX4F1007.DIR", 0, "007", "007 TALLERES"},
    };
    for (const Cas& cas : casos) {
        Capcalera(QLatin1String(cas.Fitxer), QStringLiteral("Empresa    TALLERES\r\n"), {10});
        const TGrupDades grup = LlegeixCapcaleraCopia(kUnitat, QLatin1String(cas.Fitxer));
        EXPECT_EQ(grup.Tipus, cas.Tipus) << cas.Fitxer;
        EXPECT_EQ(grup.Empresa, QLatin1String(cas.Empresa)) << cas.Fitxer;
        EXPECT_EQ(grup.Descripcio, QString::fromUtf8(cas.Descripcio)) << cas.Fitxer;
    }
    EXPECT_EQ(TipusDeNomCopia(QStringLiteral("TX4F101.DIC")), 5);
}

TEST_F(BackupLists, TheNewestCopyOfEachCompanyIsTheOneTheButtonMarks)
{
    Capcalera(QStringLiteral("TX1A301.DIR"), Dades(QStringLiteral("ASESORIA"), QStringLiteral("2017"), QStringLiteral("05/03/2018"), QStringLiteral("09-00-00")), {10});
    Capcalera(QStringLiteral("TX0F201.DIR"), Dades(QStringLiteral("ASESORIA"), QStringLiteral("2017"), QStringLiteral("28/12/2017"), QStringLiteral("18-00-00")), {10});
    // Same date, later time.
    Capcalera(QStringLiteral("TX00107.DIR"), Dades(QStringLiteral("TALLERES"), QStringLiteral("2017"), QStringLiteral("10/01/2018"), QStringLiteral("09-15-00")), {10});
    Capcalera(QStringLiteral("TX00207.DIR"), Dades(QStringLiteral("TALLERES"), QStringLiteral("2017"), QStringLiteral("10/01/2018"), QStringLiteral("17-40-00")), {10});
    // Another year of company 07 is a group of its own; images are never marked.
    Capcalera(QStringLiteral("TX00307.DIR"), Dades(QStringLiteral("TALLERES"), QStringLiteral("2016"), QStringLiteral("01/01/2017"), QStringLiteral("09-00-00")), {10});
    Capcalera(QStringLiteral("TX003II.DIR"), QString(), {10});
    const QList<QStringList> files = Files();
    ASSERT_EQ(Columna(files, kColFitxer), (QStringList {QStringLiteral("TX00107.DIR"), QStringLiteral("TX00207.DIR"), QStringLiteral("TX00307.DIR"),
                                                         QStringLiteral("TX003II.DIR"), QStringLiteral("TX0F201.DIR"), QStringLiteral("TX1A301.DIR")}));
    EXPECT_EQ(Columna(files, kColMesRecent), (QStringList {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                                           QStringLiteral("0"), QStringLiteral("1")}));
    QStringList marcables;
    for (const QStringList& fila : files)
        if (CopiaMarcable(fila, QStringLiteral("TX"), true))
            marcables << fila.at(kColFitxer);
    EXPECT_EQ(marcables, (QStringList {QStringLiteral("TX00207.DIR"), QStringLiteral("TX00307.DIR"), QStringLiteral("TX1A301.DIR")}));
    // Another module's copies are never marked.
    EXPECT_FALSE(CopiaMarcable(files.at(1), QStringLiteral("KV"), true));
}

TEST_F(BackupLists, SortingByDateOrdersTheDaysNotTheTexts)
{
    Capcalera(QStringLiteral("TX1A301.DIR"), Dades(QStringLiteral("B"), QStringLiteral("2017"), QStringLiteral("05/03/2018"), QStringLiteral("09-00-00")), {10});
    Capcalera(QStringLiteral("TX0F201.DIR"), Dades(QStringLiteral("A"), QStringLiteral("2017"), QStringLiteral("28/12/2017"), QStringLiteral("09-00-00")), {2000});
    QList<QStringList> files = Files();
    OrdenaFiles(files, kColData, false, false);
    EXPECT_EQ(Columna(files, kColData), (QStringList {QStringLiteral("28/12/17"), QStringLiteral("05/03/18")}));
    OrdenaFiles(files, kColData, true, false);
    EXPECT_EQ(Columna(files, kColData), (QStringList {QStringLiteral("05/03/18"), QStringLiteral("28/12/17")}));
    OrdenaFiles(files, kColDescripcio, false, false);
    EXPECT_EQ(Columna(files, kColFitxer), (QStringList {QStringLiteral("TX0F201.DIR"), QStringLiteral("TX1A301.DIR")}));
    // The cells come back whole, hidden ones too.
    EXPECT_EQ(files.at(0).size(), kColumnesCopies);
    EXPECT_EQ(files.at(0).at(kColMesRecent), QStringLiteral("0"));
}

TEST_F(BackupLists, OnlyDuplicatesOfTwoOrThreeDigitsWithACompanyAreListed)
{
    const QString carpeta = QStringLiteral("C:\\VELTR\\DUP\\");
    for (const char* fitxer : {"TXDUP07.DIR", "TXDUP01.DIR", "TXDUP1.DIR", "TXDUPAB.DIR", "KVDUP02.DIR", "TXDUP003.DIR"})
        Capcalera(QLatin1String(fitxer), Dades(QStringLiteral("EMPRESA"), QStringLiteral("2018"), QStringLiteral("02/02/2018"), QStringLiteral("12-30-00")),
                  {100}, carpeta);
    const QList<QStringList> files = FilesDuplicats(carpeta, QStringLiteral("TX"));
    EXPECT_EQ(Columna(files, 0), (QStringList {QStringLiteral("001"), QStringLiteral("003"), QStringLiteral("007")}));
    EXPECT_EQ(files.at(0), (QStringList {QStringLiteral("001"), QStringLiteral("EMPRESA"), QStringLiteral("2018"), QStringLiteral("02/02/18"),
                                         QStringLiteral("12:30"), QStringLiteral("100  bytes"), QString()}));
    EXPECT_EQ(FilaEmpresaActual(files, QStringLiteral("03")), 1);
    EXPECT_EQ(FilaEmpresaActual(files, QStringLiteral("05")), -1);
    EXPECT_EQ(FilaEmpresaActual(files, QStringLiteral("  ")), -1);
    EXPECT_TRUE(EsNomDuplicat(QStringLiteral("txdup01.dir"), QStringLiteral("TX")));
    EXPECT_FALSE(EsNomDuplicat(QStringLiteral("TXDUP0001.DIR"), QStringLiteral("TX")));
}

TEST_F(BackupLists, DeletingACopyTakesEveryFileOfItsNameAndNothingElse)
{
    for (const char* fitxer : {"TX4F101.DIR", "TX4F101.001", "TX4F101.002", "TX4F101.FIN", "TX4F1010.DIR", "TX4F102.DIR"})
        Capcalera(QLatin1String(fitxer), QString(), {1});
    EsborraFitxersCopia(kUnitat, QStringLiteral("TX4F101"));
    EXPECT_EQ(QDir(CamiLocal(kUnitat)).entryList(QDir::Files, QDir::Name),
              (QStringList {QStringLiteral("TX4F1010.DIR"), QStringLiteral("TX4F102.DIR")}));
}

TEST_F(BackupLists, WhoMayRestoreACopy)
{
    QStringList fila(kColumnesCopies, QString());
    const auto amb = [&fila](const char* parFitxer, int parTipus) {
        fila[kColFitxer] = QLatin1String(parFitxer);
        fila[kColTipus] = QString::number(parTipus);
        return fila;
    };
    EXPECT_TRUE(PotRecuperarCopia(amb("TX4F101.DIR", 0), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("TAXORA7"), true));
    EXPECT_FALSE(PotRecuperarCopia(amb("TX4F101.DIR", 0), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("TAXORA7"), false));
    EXPECT_FALSE(PotRecuperarCopia(amb("KV4F101.DIR", 0), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("TAXORA7"), true));
    EXPECT_TRUE(PotRecuperarCopia(amb("TX4F1LL.DIR", 3), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("TAXORA7"), false));
    EXPECT_TRUE(PotRecuperarCopia(amb("KV4F1DC.DIC", 5), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("TAXORA7"), false));
    EXPECT_FALSE(PotRecuperarCopia(amb("TX4F1FF.DIR", 6), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("TAXORA7"), true));
    EXPECT_TRUE(PotRecuperarCopia(amb("TX4F1FF.DIR", 6), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("BORKA7"), true));
    // The data-exchange program's files belong to the user whose letter begins their prefix.
    EXPECT_TRUE(EsFitxerUsuari(QStringLiteral("B_"), QStringLiteral("TAXORA7"), false, u'A'));
    EXPECT_FALSE(EsFitxerUsuari(QStringLiteral("B_"), QStringLiteral("QUELDA7"), false, u'A'));
    EXPECT_TRUE(EsFitxerUsuari(QStringLiteral("a_"), QStringLiteral("QUELDA7"), false, u'A'));
    EXPECT_TRUE(EsFitxerUsuari(QString(), QStringLiteral("QUELDA7"), false, u'A'));
    EXPECT_TRUE(EsFitxerUsuari(QStringLiteral("B_"), QStringLiteral("QUELDA7"), true, u'A'));
}

}  // namespace
