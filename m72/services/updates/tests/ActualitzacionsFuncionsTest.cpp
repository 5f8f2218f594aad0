// The update rules without a window: scrambling, the updater's parameters, the service's replies,
// the schedule, the editions that may update, the proxy file and the installers' trailer.

#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "M72.Operacions.Actualitzacions.Http.h"
#include "M72.Operacions.InstaladorServidor.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ActualitzacionsFuncionsTest, ParameterListsReadBackWhateverTheDayAndQueriesAreUpperCaseHex)
{
    const QString llista = LlistaParametresPrograma(1, QStringLiteral("TAXORA7"), QStringLiteral("Taxora 7 Declaraciones"),
                                                    QStringLiteral("INSTTXO.EXE"), QStringLiteral("TX"), 2,
                                                    QStringLiteral("03/01/19"));
    EXPECT_EQ(llista, QStringLiteral(" -oF -s0 -dTaxora_7_Declaraciones -xTAXORA7.EXE -iINSTTXO.EXE -l2 -zTX -v190103"));
    const QString codificat = CodificaParametres(llista);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(codificat).hasMatch());
    EXPECT_EQ(DescodificaParametres(codificat), llista);
    EXPECT_EQ(DescodificaParametres(codificat + u'7'), llista) << "a last unpaired digit is ignored";
    EXPECT_EQ(DescodificaParametres(codificat.left(6) + u'g' + codificat.mid(7)), QString());
    const QString consulta = CodificaConsulta(QStringLiteral("mod=INSTTXO2019"));
    EXPECT_EQ(consulta.size(), 2 * QStringLiteral("mod=INSTTXO2019&rnd=A").size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(consulta).hasMatch());

    const tM72ParametresActualitzador p = ObteParametres(codificat);
    EXPECT_EQ(p.Operacio, topDownloadPrograma);
    EXPECT_TRUE(p.Silencios);
    EXPECT_FALSE(p.Show);
    EXPECT_EQ(p.DescProg, QStringLiteral("Taxora 7 Declaraciones"));
    EXPECT_EQ(p.NomProgEXE, QStringLiteral("TAXORA7.EXE"));
    EXPECT_EQ(p.NomInst, QStringLiteral("INSTTXO.EXE"));
    EXPECT_EQ(p.Idioma, 1);
    EXPECT_EQ(p.DataProg, QStringLiteral("190103"));
    EXPECT_TRUE(p.Valids());
}

TEST(ActualitzacionsFuncionsTest, TheUpdatersSwitches)
{
    const struct {
        const char* llista;
        tW15TipusOperacio operacio;
        bool show, silencios, historic, valids;
    } casos[] = {
        {"-oE /s -xTAXORA72016 -dTAXORA72016_-_Declaraciones_2016 -l1 -iINSTTXO2016 -h1", topDownloadModul, true, false, true, true},
        {"-oE -s -dMod -iINSTMD07", topDownloadModul, true, false, false, true},
        {"-oF -dX -xTAXORA7.EXE -iINSTTXO.EXE", topDownloadPrograma, false, false, false, true},
        {"-oF -s1 -dX -xTAXORA7.EXE", topDownloadPrograma, true, false, false, false},
        {"xx -oF -s -dX -xTAXORA7.EXE -iI", topCap, false, false, false, false},
        {"-oZ -s -dX -iI", topCap, true, false, false, false},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.llista);
        const tM72ParametresActualitzador p = ObteParametres(CodificaParametres(QString::fromUtf8(cas.llista)));
        EXPECT_EQ(p.Operacio, cas.operacio);
        EXPECT_EQ(p.Show, cas.show);
        EXPECT_EQ(p.Silencios, cas.silencios);
        EXPECT_EQ(p.EsHistoric, cas.historic);
        EXPECT_EQ(p.Valids(), cas.valids);
    }
    EXPECT_EQ(LlistaParametresModul(QStringLiteral("TAXORA72016"), QStringLiteral("TAXORA72016 - Declaraciones 2016"),
                                    QStringLiteral("INSTTXO2016"), 1),
              QStringLiteral("-oE -s -xTAXORA72016 -dTAXORA72016_-_Declaraciones_2016 -l1 -iINSTTXO2016 -h1"));
    EXPECT_EQ(DonaParametreActualitza({QStringLiteral("X"), QStringLiteral("/ACTUALIZA:AB12")}), QStringLiteral("AB12"));
    EXPECT_EQ(DonaParametreActualitza({QStringLiteral("/actualiza:")}), QString());
    EXPECT_FALSE(DonaParametreActualitza({QStringLiteral("/actualizar")}));
}

TEST(ActualitzacionsFuncionsTest, TheServicesReplies)
{
    const tM72RespostaPrograma r = LlegeixRespostaPrograma(QStringLiteral("#Q9#20#5#6#77#79#S#N#INSTTXO#TXT20180115#"));
    EXPECT_EQ(r.Resultat, trcOferta);
    EXPECT_EQ(r.NovaData, QDate(2019, 10, 13));
    EXPECT_TRUE(r.Correccions);
    EXPECT_FALSE(r.Millores);
    EXPECT_EQ(r.NomInstReal, QStringLiteral("INSTTXO"));
    EXPECT_EQ(DataTexteInformacio(r.NomTexte), QDate(2018, 1, 15));
    EXPECT_EQ(LlegeixRespostaPrograma(QStringLiteral("#Q9#21#5#6#77#79#S#N#INSTTXO.EXE##")).NovaData, QDate(2019, 10, 13));
    EXPECT_EQ(LlegeixRespostaPrograma(QStringLiteral("#Q9#999#")).Resultat, trcNoOperatiu);
    EXPECT_EQ(LlegeixRespostaPrograma(QStringLiteral("#Q9#999")).Resultat, trcError);
    EXPECT_EQ(LlegeixRespostaPrograma(QString()).Resultat, trcError);
    EXPECT_EQ(LlegeixRespostaPrograma(QStringLiteral("#Q9#20#5#x#77#79#S#N#INSTTXO#")).Resultat, trcTanca);
    EXPECT_EQ(LlegeixRespostaPrograma(QStringLiteral("#Q9#20#5#6#77#79#S#N#..\\INSTTXO#")).Resultat, trcError);
    EXPECT_EQ(LlegeixRespostaPrograma(QStringLiteral("#Q9#20#5#6#77#79#S#N#C:INSTTXO#")).Resultat, trcError);
    EXPECT_FALSE(DataTexteInformacio(QStringLiteral("TXT2018011")).isValid());
    EXPECT_FALSE(DataTexteInformacio(QStringLiteral("TXT201801150")).isValid());
    EXPECT_EQ(LlegeixRespostaModul(QStringLiteral("#Q9#10#INSTTXO2019.EXE#")).NomInstReal, QStringLiteral("INSTTXO2019"));
    EXPECT_EQ(LlegeixRespostaModul(QStringLiteral("#Q9#10#../x.EXE#")).Resultat, trcError);
    EXPECT_EQ(LlegeixRespostaModul(QStringLiteral("#Q9#999#")).Resultat, trcNoOperatiu);
    EXPECT_EQ(TexteResposta(QByteArray("#Q9#20#\0rest", 12)), QStringLiteral("#Q9#20#"));
}

TEST(ActualitzacionsFuncionsTest, ScheduleEditionsAndTimeLeft)
{
    tM72ConfiguracioActualitzacions c;
    const QDate avui(2019, 3, 20);
    EXPECT_TRUE(ComprovacioPendent(c, avui, 0)) << "never checked";
    c.UltimaComprovacio = avui.addDays(-8);
    EXPECT_FALSE(ComprovacioPendent(c, avui, 0));
    c.UltimaComprovacio = avui.addDays(-9);
    EXPECT_TRUE(ComprovacioPendent(c, avui, 0)) << "Interval + 2 days";
    c.Interval = 0;
    c.UltimaComprovacio = avui.addDays(-1);
    EXPECT_FALSE(ComprovacioPendent(c, avui, 0));
    c.UltimaComprovacio = avui.addDays(-2);
    EXPECT_TRUE(ComprovacioPendent(c, avui, 0));
    EXPECT_TRUE(ComprovacioPendent(c, avui, 2018));
    EXPECT_FALSE(ComprovacioPendent(c, avui, 2017));
    for (int any : {2016, 2017, 2018})
        EXPECT_TRUE(EsExerciciActualitzable(2016, any)) << any;
    EXPECT_FALSE(EsExerciciActualitzable(2016, 2019));
    EXPECT_TRUE(EsExerciciActualitzable(0, 2030));
    EXPECT_EQ(TexteTempsRestant(60, 0), QStringLiteral(" 1 minuto 1 segundo"));
    EXPECT_EQ(TexteTempsRestant(7201, 0), QStringLiteral("2 horas 0 minutos 1 segundo"));
    EXPECT_EQ(TexteTempsRestant(125, 1), QStringLiteral(" 2 minuts 5 segons"));
    EXPECT_EQ(DonaTitolPrograma(QStringLiteral("TAXORA72016.EXE"), true, true, 0), QStringLiteral("TAXORA7 Declaraciones 2016"));
    EXPECT_EQ(DonaTitolPrograma(QStringLiteral("TAXORA72016.EXE"), true, false, 0), QStringLiteral("TAXORA7"));
    EXPECT_EQ(DonaNomDeclaracions(2017, 2), QStringLiteral("Declaracions 2017"));
}

TEST(ActualitzacionsFuncionsTest, TheProxyFile)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("PROXY.INI"));
    EXPECT_FALSE(LlegeixFitxerProxy(ruta));
    for (const auto& [port, esperat] : {std::pair{"8080x", 8080}, {" 3128 ", 3128}, {"x80", 0}}) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[proxy]\nservidor= proxy.local \nport=") + port + "\nusuario=ana\nclave=secreta\n");
        f.close();
        const std::optional<tM72Proxy> p = LlegeixFitxerProxy(ruta);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Servidor, QStringLiteral("proxy.local"));
        EXPECT_EQ(p->Port, esperat) << port;
        EXPECT_EQ(p->Usuari, QStringLiteral("ana"));
    }
}

TEST(ActualitzacionsFuncionsTest, TheInstallersTrailerIsFoundOnlyInTheLast20480Bytes)
{
    QByteArray registre(cMidaRegistreInstalador, '\0');
    registre[0] = char(40);
    registre.replace(1, 40, MarcaRegistreInstalador());
    const quint32 data = quint32((2019 - 1980) << 9 | 10 << 5 | 13) << 16;
    for (int i = 0; i < 4; ++i)
        registre[392 + i] = char((data >> (8 * i)) & 0xFF);
    const QByteArray cos(30000, 'x');
    const std::optional<QByteArray> trobat = CercaRegistreInstalador(cos + registre + QByteArray(1000, 'y'));
    ASSERT_TRUE(trobat);
    EXPECT_EQ(DataRegistreInstalador(*trobat), QDate(2019, 10, 13));
    EXPECT_FALSE(CercaRegistreInstalador(cos + registre + QByteArray(20480, 'y'))) << "marker before the last 20480 bytes";
    EXPECT_TRUE(CercaRegistreInstalador(registre)) << "a file shorter than the window";
    QByteArray llargada = registre;
    llargada[0] = char(39);
    EXPECT_FALSE(CercaRegistreInstalador(cos + llargada));
}

}  // namespace
