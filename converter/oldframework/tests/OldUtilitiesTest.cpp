// The old framework's utility routines, field dictionary, global module routines, data-server
// detection and file helpers.

#include "OldDataFixture.h"

#include "FieldDictionary.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace m61;

namespace {

TEST(OldUtilities, TextRoutines)
{
    EXPECT_EQ(CaractersDreta(QStringLiteral("ABC"), 5), QStringLiteral("ABC"));
    EXPECT_EQ(OmpleEsquerra(QStringLiteral("7"), 3, QStringLiteral("0")), QStringLiteral("007"));
    EXPECT_EQ(OmpleEsquerra(QStringLiteral("12345"), 3), QStringLiteral("123"));
    EXPECT_EQ(OmpleEsquerra(QStringLiteral("7"), 4, QStringLiteral("ab")), QStringLiteral("abab7"));
    struct {
        const char* text;
        const char* plegat;
    } accents[] = {{"camión", "CAMION"}, {"niño", "NIÑO"}, {"AÁÁ", "AAA"}, {"PÉREZ PÉREZ", "PEREZ PEREZ"},
                   {"pérez pérez", "PEREZ PEREZ"}, {"çà", "ÇA"}};
    for (const auto& cas : accents)
        EXPECT_EQ(TreuAccents(QString::fromUtf8(cas.text)), QString::fromUtf8(cas.plegat)) << cas.text;
    EXPECT_EQ(m61::SubstitueixTexte(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
    EXPECT_EQ(UneixAmbApostrof(true, QStringLiteral("Llista de "), QStringLiteral("Articles")), QStringLiteral("Llista d'Articles"));
    EXPECT_EQ(UneixAmbApostrof(true, QStringLiteral("Llista de "), QStringLiteral("Clients")), QStringLiteral("Llista de Clients"));
    EXPECT_EQ(TradueixConnectorsCondicio(QStringLiteral("nom = 'x y i' y codi == 3")),
              QStringLiteral("NOM = \"X Y I\" AND CODI = 3"));
    for (const auto& [entrada, sortida] : {std::pair{"5", "05"}, {"007", "07"}, {" 12 ", "12"}, {"123", "123"}})
        EXPECT_EQ(NormalitzaCodiEmpresa(QString::fromLatin1(entrada)), QString::fromLatin1(sortida));
    EXPECT_TRUE(EsIncrementPercentual(QStringLiteral("+ 10 %")));
    EXPECT_FALSE(EsIncrementPercentual(QStringLiteral("10%")));
    EXPECT_FALSE(EsIncrementPercentual(QStringLiteral("+1.2.3%")));
    EXPECT_EQ(CodificaNomFitxer(QStringLiteral("A/B 1")), QStringLiteral("A$EB$N1"));
    EXPECT_EQ(DescodificaNomFitxer(QStringLiteral("A$EB$N1")), QStringLiteral("A/B 1"));
    EXPECT_EQ(CodificaNomFitxer(QStringLiteral("$N")), QStringLiteral("$AN"));
    EXPECT_EQ(DescodificaNomFitxer(QStringLiteral("$AN")), QStringLiteral("$N"));
    EXPECT_EQ(NomFitxerDeTitol(QStringLiteral(" Ventas [2024]/*? ")), QStringLiteral("Ventas  2024"));
}

TEST(OldUtilities, NumbersAmountsAndDates)
{
    EXPECT_EQ(m61::TexteAEnter(QStringLiteral(" - 12abc")), -12);
    EXPECT_EQ(m61::TexteAEnter(QStringLiteral("abc")), 0);
    EXPECT_EQ(PessetesAEuros(1663860), 10000);
    EXPECT_EQ(PessetesAEuros(10000), 60);
    EXPECT_EQ(EurosAPessetes(10000), 1663860);
    EXPECT_EQ(m61::ArrodoneixMoneda(2, 23450), 23500);
    EXPECT_EQ(m61::ArrodoneixMoneda(2, -23450), -23500);
    EXPECT_EQ(m61::ArrodoneixMoneda(0, 5000), 10000);
    EXPECT_EQ(m61::ArrodoneixMoneda(0, -5000), -10000);
    EXPECT_EQ(m61::ArrodoneixMoneda(4, 12345), 12345);
    EXPECT_EQ(TexteAMonedaSimple(QStringLiteral("-12") + SeparadorDecimal() + QStringLiteral("5")), -125000);
    EXPECT_EQ(TexteAMonedaSimple(QStringLiteral("doce")), 0);
    EXPECT_EQ(m61::TexteAData(QStringLiteral("5/6/81")), DataADies(QDate(1981, 6, 5)));
    EXPECT_EQ(m61::TexteAData(QStringLiteral("5/6/80")), DataADies(QDate(2080, 6, 5)));
    EXPECT_EQ(m61::TexteAData(QStringLiteral("05/06/2003")), DataADies(QDate(2003, 6, 5)));
    EXPECT_THROW(m61::TexteAData(QStringLiteral("31/02/03")), EConvertError);
    EXPECT_EQ(DataATexteAAAAMMDD(0), QStringLiteral("18991230"));
    EXPECT_EQ(DataATexteDDMMAAAA(0), QString());
    EXPECT_EQ(DataATexteDDMMAAAA(DataADies(QDate(2085, 1, 2))), QStringLiteral("02/01/1985"));
    EXPECT_EQ(HoraMinutsATexte(DataADies(QDate(2020, 1, 1))), QStringLiteral("00:00"));
    EXPECT_DOUBLE_EQ(m61::TexteAHora(QStringLiteral("7:05")), (7 * 60 + 5) / 1440.0);
    EXPECT_THROW(m61::TexteAHora(QStringLiteral("25:00")), EConvertError);
}

TEST(OldUtilities, PasswordsAndSettingsDocuments)
{
    const QString clau = QStringLiteral("Contraseña 123!");
    EXPECT_NE(DesxifraClau(clau), clau);
    EXPECT_EQ(DesxifraClau(DesxifraClau(clau)), clau);
    EXPECT_EQ(DesxifraClau(QString()), QString());

    QString arrel, versio;
    LlegeixArrelIVersioXML("<?xml version=\"1.0\"?><CONFIG><VERSION>3</VERSION></CONFIG>", arrel, versio);
    EXPECT_EQ(arrel, QStringLiteral("CONFIG"));
    EXPECT_EQ(versio, QStringLiteral("3"));
    // An external entity is never fetched nor expanded.
    const QByteArray extern_ = "<?xml version=\"1.0\"?><!DOCTYPE C [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                               "<C><VERSION>&x;</VERSION></C>";
    LlegeixArrelIVersioXML(extern_, arrel, versio);
    EXPECT_FALSE(versio.contains(QStringLiteral("root")));
    EXPECT_THROW(LlegeixArrelIVersioXML("<?xml version=\"1.0\"?>", arrel, versio), EM72Error);
}

TEST(FieldDictionary, NamesAreUniqueWithoutRegardToCase)
{
    TCampoDefs camps;
    camps.Afegeix(QStringLiteral("U_CODIGO"), 1, 0, 0, 1);
    camps.Afegeix(QStringLiteral("U_NOMBRE"), 30, 0, 0, 2);
    EXPECT_EQ(camps.IndexDe(QStringLiteral("u_codigo")), 0);
    EXPECT_EQ(camps.IndexDe(QStringLiteral("U_FALTA")), -1);
    try {
        camps.Afegeix(QStringLiteral("u_codigo"), 1, 0, 0, 1);
        FAIL();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Nombre de campo u_codigo duplicado"));
    }
    EXPECT_THROW(camps.Afegeix(QString(), 1, 0, 0, 1), EM72Error);
    EXPECT_THROW(camps.DonaCamp(QStringLiteral("X")), EM72Error);
    EXPECT_EQ(camps.Nombre(), 2);
    camps.PosaNombre(1);
    EXPECT_EQ(camps.DonaCampIndex(0).Nom, QStringLiteral("U_CODIGO"));
    camps.Buida();
    EXPECT_EQ(camps.Nombre(), 0);
}

class OldFramework : public ::testing::Test {
protected:
    OldDataFixture fixture_;
};

TEST_F(OldFramework, PathsAndFoldersOfTheGlobalModule)
{
    M61GLOB->PosaCarpetaArrel(QStringLiteral("C:\\VELTR\\"));
    M61GLOB->CarpetaEmpresa = QStringLiteral("D:\\EMPRESAS\\E0109\\");
    EXPECT_EQ(RelativitzaRuta(QStringLiteral("C:\\VELTR\\DATOS")), QStringLiteral("\\VELTR\\DATOS\\"));
    EXPECT_EQ(AbsolutitzaRuta(QStringLiteral("\\VELTR\\DATOS\\")), QStringLiteral("C:\\VELTR\\DATOS\\"));
    EXPECT_EQ(RelativitzaRuta(QStringLiteral("D:\\COPIAS")), QStringLiteral("@:\\COPIAS\\"));
    EXPECT_EQ(RelativitzaRuta(QStringLiteral("D:\\COPIAS"), true), QStringLiteral("D:\\COPIAS\\"));
    EXPECT_EQ(AbsolutitzaRuta(QStringLiteral("@:\\COPIAS")), QStringLiteral("D:\\COPIAS\\"));
    M61GLOB->CarpetaEmpresa = QStringLiteral("D:\\EMPRESAS\\E9\\");
    EXPECT_FALSE(CarpetaAmbAnyEmpresa());
    EXPECT_EQ(DonaCarpetaExerciciSeguent(), M61GLOB->CarpetaEmpresa);

    EXPECT_TRUE(EsSi(QStringLiteral("s")));
    EXPECT_TRUE(EsSi(QStringLiteral("y")));
    M61GLOB->OnLlegeixTexte = [](int parNumero) { return parNumero == 115 ? QStringLiteral("Sí") : QStringLiteral("No"); };
    EXPECT_FALSE(EsSi(QString()));
    EXPECT_TRUE(EsSi(QStringLiteral("sí")));
    EXPECT_EQ(ArrodoneixImport(23450), 23500);
    EXPECT_EQ(CodificaIndicadorsUsuari(DescodificaIndicadorsUsuari(QStringLiteral("01"))), QStringLiteral("01"));
    M61GLOB->PosaModul(QStringLiteral("DU"));
    EXPECT_EQ(M61GLOB->CodiModulFitxers, QStringLiteral("TX"));
    EXPECT_EQ(M61GLOB->NomAliasINI, QStringLiteral("TXINI"));
    EXPECT_THROW(DonaIndexFitxer(QStringLiteral("ZZZZZ")), EM72Error);
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("DUDSP")), 2000);
}

TEST_F(OldFramework, TableListFindsSlotsByTheirFirstFiveLetters)
{
    M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
    M61GLOB->Fitxers[30].Nom = QStringLiteral("TXDOB");
    M61GLOB->Fitxers[31].Nom = QStringLiteral("TXDOB");
    M61GLOB->Fitxers[71].Nom = QStringLiteral("TXULT");
    M61GLOB->Fitxers[40].NomAlternatiu = QStringLiteral("TXALT");
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("C:\\VELTR\\DATOS\\TXINI05.DBF")), 17);
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("txinix")), 17);
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("TXDOB")), 30);
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("TXALT")), 40);
    EXPECT_EQ(DonaIndexFitxer(QStringLiteral("TXLRM")), 1);
    EXPECT_THROW(DonaIndexFitxer(QStringLiteral("TXULT")), EM72Error);

    TM61Taula spool;
    spool.SetTableName(QStringLiteral("PSSPOOL2.DBF"));
    EXPECT_EQ(ConstrueixClauIndexComuna(spool, QStringLiteral("TAG1"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              QStringLiteral("ABC           "));
    EXPECT_EQ(ConstrueixClauIndexComuna(spool, QStringLiteral("TAG3"), {QString(40, 'x')}), QString(30, 'x'));
    spool.SetTableName(QStringLiteral("OTRA.DBF"));
    EXPECT_TRUE(ConstrueixClauIndexComuna(spool, QStringLiteral("TAG1"), {QStringLiteral("A")}).isEmpty());
    EXPECT_EQ(ComptaExpressions(QStringLiteral("U_CODIGO") + QChar(0) + QStringLiteral("U_NOMBRE")), 2);
    EXPECT_EQ(ComptaExpressions(QString()), 0);
    const QString claus = QStringLiteral("*U_CODIGO") + QChar(0) + QStringLiteral("U_NOMBRE");
    EXPECT_EQ(DonaExpressio(claus, 1), QStringLiteral("U_CODIGO"));
    EXPECT_EQ(DonaExpressio(claus, -1), QStringLiteral("*"));
    EXPECT_EQ(DonaExpressio(claus, -2), QString());
    EXPECT_EQ(NormalitzaCondicio(QStringLiteral("A = 1 .and. B = 2")), QStringLiteral("A = 1 y B = 2"));
    M61GLOB->Fitxers[17].TextTaula = 5000;
    M61GLOB->OnLlegeixTexte = [](int parNumero) { return QStringLiteral("Texto %1|ayuda").arg(parNumero); };
    ASSERT_TRUE(OnDonaTitolCamp);
    EXPECT_EQ(OnDonaTitolCamp(17, 2), QStringLiteral("Texto 5003"));
}

TEST_F(OldFramework, CommandLineFlags)
{
    TM61GLOB petita({QStringLiteral("/1024"), QStringLiteral("/imprenoxp:laser 1"), QStringLiteral("/nothreads")}, 1024, 768);
    EXPECT_EQ(petita.Indicadors, kIndSenseFils);
    EXPECT_EQ(petita.ImpressoraSenseFormulari, QStringLiteral("LASER 1"));
    TM61GLOB gran({QStringLiteral("/1024"), QStringLiteral("/IMPRENOXP:")}, 1280, 1024);
    EXPECT_EQ(gran.Indicadors, kInd1024);
    EXPECT_TRUE(gran.ImpressoraSenseFormulari.isEmpty());
}

TEST_F(OldFramework, DetectsTheDataServerFromTheSettingsFileOrTheCommandLine)
{
    auto escriu = [&](const QByteArray& parContingut) {
        QFile fitxer(fixture_.Local(QStringLiteral("CLISER.DAT")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fitxer.write(parContingut);
    };
    EXPECT_TRUE(DonaNomServidorConfigurat({}).isEmpty());
    escriu("servidor = pc-datos\r\n");
    EXPECT_EQ(DonaNomServidorConfigurat({}), QStringLiteral("PC-DATOS"));
    escriu("SERVIDOR:\r\nOTRO=1\r\nServidor=192.168.1.5\r\n");
    EXPECT_EQ(DonaNomServidorConfigurat({}), QStringLiteral("192.168.1.5"));
    EXPECT_TRUE(DonaNomServidorConfigurat({QStringLiteral("/nocs")}).isEmpty());
    EXPECT_EQ(DonaNomServidorConfigurat({QStringLiteral("/NOCS"), QStringLiteral("/sics:Mi Servidor")}), QStringLiteral("Mi Servidor"));
    QFile::remove(fixture_.Local(QStringLiteral("CLISER.DAT")));
    // Only on drive G: copied to C first.
    QDir().mkpath(CamiLocal(QStringLiteral("G:\\VELTR\\")));
    QFile g(CamiLocal(QStringLiteral("G:\\VELTR\\CLISER.DAT")));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("SERVIDOR=GSRV");
    g.close();
    EXPECT_EQ(DonaNomServidorConfigurat({}), QStringLiteral("GSRV"));
    EXPECT_TRUE(QFile::exists(fixture_.Local(QStringLiteral("CLISER.DAT"))));
    EXPECT_TRUE(DonaVersioServidor(true).isEmpty());
}

TEST_F(OldFramework, FileHelpersStayInsideTheDataRoots)
{
    EXPECT_TRUE(CamiLocal(QStringLiteral("C:\\VELTR\\..\\..\\..\\..\\..\\etc\\passwd")).isEmpty());
    EXPECT_FALSE(ExisteixFitxer(QStringLiteral("/etc/passwd"), false));
    EXPECT_FALSE(EsborraFitxer(QStringLiteral("C:\\VELTR\\..\\..\\..\\..\\..\\etc\\hostname"), true));
    EXPECT_THROW(CreaCarpetes(QString(), false), EM72Error);
    EXPECT_TRUE(CreaCarpetes(QStringLiteral("C:\\VELTR\\A\\B\\C\\"), false));
    EXPECT_TRUE(ExisteixCarpeta(QStringLiteral("C:\\VELTR\\A\\B"), true));
    EXPECT_TRUE(EsborraFitxersMascara(QStringLiteral("C:\\VELTR\\*.NOHAY"), false));
    for (const char* nom : {"X1.TMP", "x2.tmp"}) {
        QFile fitxer(fixture_.Local(QString::fromLatin1(nom)));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(ExisteixFitxer(QStringLiteral("C:\\VELTR\\X?.TMP"), false));
    TSearchRec registre;
    QStringList trobats;
    for (int r = BuscaPrimerFitxer(QStringLiteral("C:\\VELTR\\*.TMP"), faAnyFile & ~faDirectory, registre, false); r == 0;
         r = BuscaSeguentFitxer(registre, false))
        trobats << registre.Name;
    TancaBuscaFitxers(registre, false);
    EXPECT_EQ(trobats, (QStringList{"X1.TMP", "x2.tmp"}));
    EXPECT_TRUE(EsborraFitxersMascara(QStringLiteral("C:\\VELTR\\*.TMP"), false));
    EXPECT_FALSE(ExisteixFitxer(QStringLiteral("C:\\VELTR\\X1.TMP"), false));
    EXPECT_TRUE(GravaStreamAFitxer(QStringLiteral("C:\\VELTR\\S.BIN"), QByteArray("abc")));
    QByteArray llegit;
    EXPECT_TRUE(CarregaFitxerAStream(QStringLiteral("C:\\VELTR\\s.bin"), llegit));
    EXPECT_EQ(llegit, QByteArray("abc"));
    EXPECT_TRUE(CopiaFitxer(QStringLiteral("C:\\VELTR\\S.BIN"), false, QStringLiteral("C:\\VELTR\\T.BIN"), true));
    EXPECT_TRUE(MouFitxer(QStringLiteral("C:\\VELTR\\T.BIN"), QStringLiteral("C:\\VELTR\\U.BIN"), false));
    EXPECT_FALSE(MouFitxer(QStringLiteral("C:\\VELTR\\S.BIN"), QStringLiteral("C:\\VELTR\\U.BIN"), false));
    // Created with the process's permissions, never writable by everyone.
    EXPECT_FALSE(QFileInfo(fixture_.Local(QStringLiteral("U.BIN"))).permissions() & QFile::WriteOther);
}

}  // namespace
