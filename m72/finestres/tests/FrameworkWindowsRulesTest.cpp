// The rules of the working-date, program information, services, print-queue and print-screen
// windows, without the windows.

#include "M72.Finestres.CuaImpressio.Logica.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CanviData.Logica.h"
#include "M72.Operacions.ImprimirPantalla.Logica.h"
#include "M72.Operacions.ServeisiEines.Logica.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ServeisiEines, CatalanPagesUseTheirFolderAndTheCustomerAreaItsOwnPage)
{
    EXPECT_EQ(DonaCarpetaIdiomaWeb(2), QStringLiteral("/cat/"));
    EXPECT_EQ(DonaCarpetaIdiomaWeb(1), QStringLiteral("/esp/"));
    EXPECT_EQ(AdrecaPagina(QStringLiteral("https://fab.example/"), 2, QStringLiteral("noticias.html")),
              QStringLiteral("https://fab.example/cat/noticias.html"));
    EXPECT_EQ(AdrecaIntraWeb(QStringLiteral("https://fab.example"), 2),
              QStringLiteral("https://fab.example/intraweb/indexcat.php"));
    EXPECT_EQ(AdrecaIntraWeb(QStringLiteral("https://fab.example"), 1), QStringLiteral("https://fab.example/intraweb"));
    // No site configured: no address, the link stays disabled.
    EXPECT_TRUE(AdrecaPagina(QString(), 1, QStringLiteral("x.php")).isEmpty());
    EXPECT_TRUE(AdrecaIntraWeb(QString(), 2).isEmpty());
}

TEST(ServeisiEines, SuggestionsAreAllowedUpTo124DaysAfterTheBuild)
{
    const QDate compilacio(2019, 1, 3);
    EXPECT_TRUE(SuggerimentsPermesos(QStringLiteral("03/01/19"), compilacio.addDays(124)));
    EXPECT_FALSE(SuggerimentsPermesos(QStringLiteral("03/01/19"), compilacio.addDays(125)));
    EXPECT_TRUE(SuggerimentsPermesos(QStringLiteral("03/01/19"), compilacio));
    EXPECT_FALSE(SuggerimentsPermesos(QString(), compilacio));
}

TEST(ServeisiEines, TheUpdateIntervalStaysBetweenOneAndAYear)
{
    const std::pair<const char*, int> casos[] = {{"0", 1}, {"-4", 1}, {"", 1}, {"abc", 1}, {"7", 7}, {"365", 365},
                                                 {"400", 365}};
    for (const auto& [text, dies] : casos)
        EXPECT_EQ(LimitaIntervalDies(QString::fromLatin1(text)), dies) << text;
}

TEST(ServeisiEines, TheServerVersionLineNamesEngineVersionFunctionsAndTls)
{
    EXPECT_EQ(TextVersioServidor(false, {}, QString()), QStringLiteral("FB"));
    EXPECT_EQ(TextVersioServidor(false, {0, QStringLiteral("3.0.11"), 7}, QString()), QStringLiteral("FB 3.0.11 / UDF7"));
    // A local engine without the server functions.
    EXPECT_EQ(TextVersioServidor(false, {0, QStringLiteral("3.0.11")}, QString()), QStringLiteral("FB 3.0.11"));
    EXPECT_EQ(TextVersioServidor(true, {QStringLiteral("version"), QStringLiteral("10.11.6-MariaDB")}, QString()),
              QStringLiteral("MY 10.11.6-MariaDB"));
    EXPECT_EQ(TextVersioServidor(true, {QStringLiteral("version"), QStringLiteral("10.11.6-MariaDB")},
                                 QStringLiteral("TLS_AES_256_GCM_SHA384")),
              QStringLiteral("MY 10.11.6-MariaDB-SSL"));
    EXPECT_EQ(TextVersioServidor(true, {}, QString()), QStringLiteral("MY"));
}

TEST(ServeisiEines, OnlyWebLinksOpen)
{
    EXPECT_TRUE(EnllacObrible(QStringLiteral("http://fab.example/novedades")));
    EXPECT_TRUE(EnllacObrible(QStringLiteral("https://fab.example/novedades")));
    for (const char* enllac : {"file:///etc/passwd", "ftp://fab.example/x", "javascript:alert(1)", "mailto:a@b.c",
                               "c:\\zline72\\prog.exe", ""})
        EXPECT_FALSE(EnllacObrible(QString::fromLatin1(enllac))) << enllac;
}

TEST(ServeisiEines, TheMakersAddressesComeFromTheInstallationsSettings)
{
    QTemporaryDir dir;
    QFile fitxer(dir.filePath(QStringLiteral("FABRICANTE.INI")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write("[Fabricante]\nWeb=https://fab.example\nEMailSoporte=soporte@fab.example\n");
    fitxer.close();
    const tM72AdrecesFabricant a = tM72AdrecesFabricant::Llegeix(fitxer.fileName());
    EXPECT_EQ(a.Web, QStringLiteral("https://fab.example"));
    EXPECT_EQ(a.EMailSuport, QStringLiteral("soporte@fab.example"));
    EXPECT_TRUE(a.EMailSuggeriments.isEmpty());
    EXPECT_TRUE(tM72AdrecesFabricant::Llegeix(dir.filePath(QStringLiteral("NO.INI"))).Web.isEmpty());
}

TEST(CanviData, TheTypedDateFollowsOrFallsBackToToday)
{
    const QDate avui(2019, 3, 14);
    EXPECT_EQ(DataDeTextEscrit(QStringLiteral("05/02/2018"), avui), QDate(2018, 2, 5));
    EXPECT_EQ(DataDeTextEscrit(QString(), avui), avui);
    EXPECT_EQ(DataDeTextEscrit(QStringLiteral("31/02/2018"), avui), avui);
    EXPECT_EQ(DataDeTextEscrit(QStringLiteral("1x/0"), avui), avui);
    EXPECT_EQ(FormataDataDDMMAAAA(QDate(2018, 2, 5)), QStringLiteral("05/02/2018"));
    EXPECT_TRUE(FormataDataDDMMAAAA(QDate()).isEmpty());
    EXPECT_EQ(TitolMes(QDate(2018, 2, 5), 1), QStringLiteral("febrero de 2018"));
    EXPECT_EQ(TitolMes(QDate(2018, 3, 5), 2), QString::fromUtf8("març de 2018"));
}

TEST(CanviData, AcceptingKeepsTheWholeDayAndTellsTheProgram)
{
    tM72GLOB glob{QStringList()};
    int avisos = 0;
    glob.OnSetDataPrograma = [&avisos] { ++avisos; };
    glob.PosaDataUsuari(QDateTime(QDate(2019, 3, 14), QTime(9, 30)));
    AcceptaDataTreball(glob, QDate(2018, 12, 31));
    EXPECT_EQ(glob.DonaDataUsuari(), QDateTime(QDate(2018, 12, 31), QTime(0, 0)));
    EXPECT_EQ(avisos, 1);
}

TEST(CuaImpressio, ThePrintingRowComesFirstAndACancelNamesOnlyTheSelectedRows)
{
    const QList<tM72FilaCuaImpressio> files = FilesCuaImpressio(
        {{QStringLiteral("Modelo 111"), QStringLiteral("4")}, {QStringLiteral("Modelo 115"), QStringLiteral("5")},
         {QStringLiteral("Empresas"), QStringLiteral("7")}},
        QStringLiteral("Imprimiendo"), QStringLiteral("En espera"), QStringLiteral("No se ha podido imprimir"));
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0].Estat, QStringLiteral("Imprimiendo"));
    EXPECT_EQ(files[2].Estat, QStringLiteral("En espera"));
    // A failed job keeps its place with its reason; the printing one is the first not failed.
    const QList<tM72FilaCuaImpressio> ambFallada = FilesCuaImpressio(
        {{QStringLiteral("Modelo 303"), QStringLiteral("2"), QStringLiteral("no hay impresora")},
         {QStringLiteral("Modelo 111"), QStringLiteral("4")}, {QStringLiteral("Modelo 115"), QStringLiteral("5")}},
        QStringLiteral("Imprimiendo"), QStringLiteral("En espera"), QStringLiteral("No se ha podido imprimir"));
    ASSERT_EQ(ambFallada.size(), 3);
    EXPECT_EQ(ambFallada[0].Estat, QStringLiteral("No se ha podido imprimir: no hay impresora"));
    EXPECT_EQ(ambFallada[1].Estat, QStringLiteral("Imprimiendo"));
    EXPECT_EQ(ambFallada[2].Estat, QStringLiteral("En espera"));
    EXPECT_EQ(IDsAAnular(ambFallada, {0}), (QStringList{QStringLiteral("2"), QString(), QString()}));
    EXPECT_EQ(IDsAAnular(files, {2, 1}), (QStringList{QString(), QStringLiteral("5"), QStringLiteral("7")}));
    EXPECT_EQ(IDsAAnular(files, {9}), (QStringList{QString(), QString(), QString()}));
}

TEST(ImprimirPantalla, TheCaptureFillsThePrintableWidthInFourByThree)
{
    EXPECT_EQ(RectangleDestiCapturaTwips(11000), QRect(0, 0, 11000, 8250));
}

}  // namespace
