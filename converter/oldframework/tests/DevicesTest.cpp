// The old point-of-sale devices over tables written by python3-dbf: the user's record and the
// device tables, escapes to the bytes on a pseudo-terminal or a parallel port's file, the busy
// flag of a ticket, port kinds and settings, and what the barcode reader and the scale make of
// a reading (the scale's reading reaches the evaluator as a value, never inside the text).

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "DevicePorts.h"
#include "M61MACRO.h"
#include "M61TPV.h"
#include "M61VGLOB.h"
#include "M72.Defs.Entorn.h"

#include "../../../m72/services/devices/tests/PseudoTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>

#include <gtest/gtest.h>

namespace {

QByteArray Octets(std::initializer_list<int> parCodis)
{
    QByteArray bytes;
    for (const int codi : parCodis)
        bytes += char(codi);
    return bytes;
}

class Devices : public ::testing::Test {
protected:
    void SetUp() override { M61GLOB->LletraUsuari = QLatin1Char('A'); }
    void TearDown() override
    {
        TancaPortsDispositius();
        TreuVariableEntorn("TAXORA_PUERTOS");
        OnAvaluaExpressioDispositiu = nullptr;
        OnReprodueixMacroDispositiu = nullptr;
        OnEsdevenimentsTexteMacro = nullptr;
    }

    // The users table with user A's devices and the two device tables; TAG1 on U_CODIGO.
    void Escriu(const QJsonObject& parUsuariA, const QJsonArray& parPropis, const QJsonArray& parEstandard = {})
    {
        QJsonObject usuari = parUsuariA;
        usuari.insert(QStringLiteral("U_CODIGO"), QStringLiteral("A"));
        const QJsonObject taules{{QStringLiteral("users"), QJsonArray{usuari}},
                                        {QStringLiteral("own"), parPropis},
                                        {QStringLiteral("standard"), parEstandard}};
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_devices.py"), fixture_.Local(QString()),
                                     fixture_.Local(QString()),
                                     QString::fromUtf8(QJsonDocument(taules).toJson(QJsonDocument::Compact))}),
                  0);
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, M61GLOB->CarpetaArrel, false));
    }
    static QJsonObject Model(const char* parLletra, const char* parNom, const QJsonObject& parEscapes)
    {
        QJsonObject model = parEscapes;
        model.insert(QStringLiteral("D_CODIGO"), QString::fromLatin1(parLletra));
        model.insert(QStringLiteral("D_DESCRIP"), QString::fromUtf8(parNom));
        return model;
    }
    // COM1, COM2 ... on the pairs' slaves, LPT2 on a file of the data folder.
    void Mapeja(std::initializer_list<const ParellPty*> parParells)
    {
        QStringList mapa;
        int numero = 1;
        for (const ParellPty* parell : parParells)
            mapa << QStringLiteral("COM%1=%2").arg(numero++).arg(parell->Nom());
        QFile paralel(Paralel());
        ASSERT_TRUE(paralel.open(QIODevice::WriteOnly));
        mapa << QStringLiteral("LPT2=") + Paralel();
        PosaVariableEntorn("TAXORA_PUERTOS", mapa.join(u';').toLocal8Bit());
    }
    QString Paralel() const { return fixture_.Local(QStringLiteral("LPT2.PRN")); }
    QByteArray LlegeixParalel() const
    {
        QFile fitxer(Paralel());
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
    // Runs the events until the condition holds or two seconds have passed.
    static bool EsperaFins(const std::function<bool()>& parCondicio)
    {
        QElapsedTimer rellotge;
        rellotge.start();
        while (!parCondicio() && rellotge.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return parCondicio();
    }

    OldDataFixture fixture_;
};

TEST(DevicePortKinds, ByTheirWindowsNames)
{
    const struct {
        const char* Port;
        int Tipus;
    } casos[] = {{"", 0}, {"  ", 0}, {"LPT1", 1}, {"LPT2", 2}, {"lpt3", 3}, {"COM1", 4}, {"COM9", 12},
                 {"LPT4", 13}, {"COM10", 13}, {"Recepción", 13}, {"Epson TM-T20", 13}};
    for (const auto& cas : casos)
        EXPECT_EQ(TipusPortTPV(QString::fromUtf8(cas.Port)), cas.Tipus) << cas.Port;
    EXPECT_EQ(LletraDispositiuTPV(dtpvBascula), QLatin1Char('B'));
    EXPECT_EQ(PrefixDispositiuTPV(dtpvLectorTarjetas), QStringLiteral("U_LTC"));
}

TEST_F(Devices, EscapesReachTheWireAsTheirBytes)
{
    ParellPty impressora;
    Mapeja({&impressora});
    Escriu({{"U_IMT_COD", "DTICKET"}, {"U_IMT_POR", "COM1"}, {"U_IMT_CFG", "9600,N,8,1"},
            {"U_IM1_COD", "COCINA"}, {"U_IM1_POR", "LPT2"}},
           {Model("I", "DTICKET", {{"D_ACCESO", "27,64"}, {"D_INICIO", "300,10"}, {"D_CORTE", "#EPLCMD#,13"},
                                   {"D_FINAL", "29,86,0"}})},
           {Model("I", "COCINA", {{"D_ACCESO", "27,116,2"}, {"D_FINAL", "12"}, {"D_ZUMBADOR", "#DIBAL#,13"}})});
    ObrePortsDispositius();
    EXPECT_EQ(PortDispositiuTPV(dtpvImpresoraTickets), 4);
    EXPECT_EQ(PortDispositiuTPV(dtpvImpresoraElaboracio1), 2) << "LPT2 is port 2";
    EXPECT_EQ(EstructuraEscapesTPV()->Escapes[dtpvImpresoraTickets][kEscapeAcces], QString(Octets({27, 64})));
    EXPECT_FALSE(PortTPVObert(4)) << "a printer opens its port when a job starts";

    EnviaImpressioDirecta(dtpvImpresoraTickets, kEscapeAcces);
    EnviaImpressioDirecta(dtpvImpresoraTickets, kEscapeInici);
    EnviaTexteDispositiu(dtpvImpresoraTickets, QStringLiteral("ÁNGEL Peña 1,5 €\r\n"));
    EnviaImpressioDirecta(dtpvImpresoraTickets, 9);
    EnviaImpressioDirecta(dtpvImpresoraTickets, kEscapeFinal);
    // The open sequence again before the start; "300" is dropped; the text in the OEM page with
    // its accented capitals plain (ñ is 164 there, the euro a question mark).
    EXPECT_EQ(impressora.Llegeix(), Octets({27, 64}) + Octets({27, 64}) + Octets({10}) + "ANGEL Pe" + Octets({164})
                                         + "a 1,5 ?\r\n" + "#EPLCMD#" + Octets({13}) + Octets({29, 86, 0}));
    EXPECT_FALSE(PortTPVObert(4)) << "the end of the job closes the port";

    // The kitchen printer's standard model on the parallel port's file.
    EnviaImpressioDirecta(dtpvImpresoraElaboracio1, kEscapeAcces);
    EnviaImpressioDirecta(dtpvImpresoraElaboracio1, kEscapeInici);
    EXPECT_EQ(LlegeixParalel(), Octets({27, 116, 2, 27, 116, 2}));
    // A scale label's amount: five zeros (this program gives none) and its check digit.
    EnviaImpressioDirecta(dtpvImpresoraElaboracio1, 10);
    EnviaImpressioDirecta(dtpvImpresoraElaboracio1, kEscapeFinal);
    EXPECT_EQ(LlegeixParalel(), Octets({27, 116, 2, 27, 116, 2}) + "000000\r" + Octets({12}));
}

TEST_F(Devices, ATicketMutesTheDrawerAndTheDisplay)
{
    ParellPty impressora, calaix;
    Mapeja({&impressora, &calaix});
    Escriu({{"U_IMT_COD", "DTICKET"}, {"U_IMT_POR", "COM1"}, {"U_CAJ_COD", "DCAJON"}, {"U_CAJ_POR", "COM2"},
            {"U_VIS_COD", "DVISOR"}, {"U_VIS_POR", "COM2"}},
           {Model("I", "DTICKET", {{"D_INICIO", "27,112"}, {"D_FINAL", "29,86"}}),
            Model("C", "DCAJON", {{"D_ACCESO", "7"}}), Model("V", "DVISOR", {{"D_ACCESO", "12"}})});
    ObrePortsDispositius();
    EnviaImpressioDirecta(dtpvImpresoraTickets, kEscapeAcces);
    EnviaImpressioDirecta(dtpvImpresoraTickets, kEscapeInici);
    EXPECT_TRUE(DispositiusTPVOcupats());
    EnviaImpressioDirecta(dtpvCajon, kEscapeAcces);
    EnviaImpressioDirecta(dtpvVisor, kEscapeAcces);
    EnviaTexteDispositiu(dtpvVisor, QStringLiteral("TOTAL 12,50"));
    EXPECT_EQ(calaix.Llegeix(100), QByteArray());
    EXPECT_FALSE(PortTPVObert(5));
    EnviaImpressioDirecta(dtpvImpresoraTickets, kEscapeFinal);
    EXPECT_FALSE(DispositiusTPVOcupats());
    EXPECT_EQ(impressora.Llegeix(), Octets({27, 112, 29, 86}));

    // After the ticket the drawer and the display share one handle of their port.
    EnviaImpressioDirecta(dtpvCajon, kEscapeAcces);
    EnviaImpressioDirecta(dtpvVisor, kEscapeAcces);
    EnviaTexteDispositiu(dtpvVisor, QStringLiteral("GRACIAS"));
    EXPECT_EQ(UsosPortTPV(5), 2);
    EXPECT_EQ(calaix.Llegeix(), Octets({7, 12}) + "GRACIAS");
}

TEST_F(Devices, PortSettingsAndModels)
{
    ParellPty lector;
    Mapeja({&lector});
    Escriu({{"U_LCB_COD", "LECTOR"}, {"U_LCB_POR", "COM1:"}, {"U_LCB_CFG", "2000,E,7,1"},
            {"U_IM2_COD", "0"}, {"U_LTC_COD", "DNOEXISTE"}, {"U_LTC_POR", "COM1"},
            {"U_IM3_COD", "DCUPS"}, {"U_IM3_POR", "Barra planta baja"}},
           {Model("I", "DCUPS", {{"D_ACCESO", "27,64"}})},
           {Model("E", "LECTOR", {{"D_ADIC_2", "13"}}),
            // A model of another kind with the same name is not the reader's.
            Model("I", "LECTOR", {{"D_ACCESO", "1"}})});
    ObrePortsDispositius();
    ASSERT_TRUE(PortTPVObert(4)) << "the readers open their port at once";
    // A baud rate outside the list opens at 9600.
    EXPECT_EQ(PortTPV(4)->Configuracio().Baud, 9600);
    EXPECT_EQ(PortTPV(4)->Serie()->baudRate(), 9600);
    EXPECT_EQ(PortTPV(4)->Configuracio().Paritat, QSerialPort::EvenParity);
    EXPECT_EQ(ConfiguracioPortTPV(4), QStringLiteral("2000,E,7,1"));
    EXPECT_EQ(UsosPortTPV(4), 1) << "a model that is not there takes no share of the port";
    EXPECT_EQ(PortDispositiuTPV(dtpvLectorTarjetas), 0);
    EXPECT_EQ(PortDispositiuTPV(dtpvImpresoraElaboracio2), 0) << "model 0 is no device";
    EXPECT_EQ(PortDispositiuTPV(dtpvImpresoraElaboracio3), kPortImpressoraTPV);
    EXPECT_EQ(ImpressoraDispositiuTPV(dtpvImpresoraElaboracio3), QStringLiteral("Barra planta baja"));
    ASSERT_NE(EstructuraEscapesTPV()->FilEAN, nullptr);
    EXPECT_EQ(EstructuraEscapesTPV()->FilBascula, nullptr);

    TancaPortsDispositius();
    EXPECT_FALSE(PortTPVObert(4));
    EXPECT_EQ(EstructuraEscapesTPV()->FilEAN, nullptr) << "the reader ends with its port";
    EXPECT_EQ(PortDispositiuTPV(dtpvImpresoraElaboracio3), 0);

    // A device table that cannot be opened finds no model.
    EXPECT_TRUE(CarregaEscapesDispositiu(dtpvImpresoraElaboracio3, QStringLiteral("DCUPS")));
    ASSERT_TRUE(QFile::remove(fixture_.Local(QStringLiteral("TXDSP.DBF"))));
    EXPECT_FALSE(CarregaEscapesDispositiu(dtpvImpresoraElaboracio3, QStringLiteral("DCUPS")));
    EXPECT_TRUE(CarregaEscapesDispositiu(dtpvLectorEAN, QStringLiteral("LECTOR")));
}

// What the two readers make of a reading, as the macro writer and the evaluator receive it.
TEST_F(Devices, ReadingsBecomeMacrosThroughTheirExpressions)
{
    ParellPty lector, bascula;
    Mapeja({&lector, &bascula});
    Escriu({{"U_LCB_COD", "LECTOR"}, {"U_LCB_POR", "COM1"}, {"U_BAS_COD", "BASCULA"}, {"U_BAS_POR", "COM2"}},
           {}, {Model("E", "LECTOR", {{"D_ADIC_2", "13"}}), Model("B", "BASCULA", {{"D_ADIC_1", "'<'+@+'>'"}, {"D_ADIC_2", "3"}})});
    QStringList textos, reproduides;
    OnEsdevenimentsTexteMacro = [&](const QString& parText) -> std::optional<EsdevenimentsMacro> {
        textos << parText;
        return EsdevenimentsMacro{};
    };
    OnReprodueixMacroDispositiu = [&](const QString& parFitxer) { reproduides << parFitxer; };
    QStringList avaluades;
    OnAvaluaExpressioDispositiu = [&](const QString& parExpressio, const QString& parNom, const QString& parLectura) {
        avaluades << parExpressio + QLatin1Char('|') + parNom + QLatin1Char('|') + parLectura;
        return QStringLiteral("12,500");
    };
    ObrePortsDispositius();
    ASSERT_NE(EstructuraEscapesTPV()->FilEAN, nullptr);
    ASSERT_NE(EstructuraEscapesTPV()->FilBascula, nullptr);

    // A barcode without expression types its code.
    lector.Escriu("123\r");
    ASSERT_TRUE(EsperaFins([&] { return reproduides.size() == 1; }));
    EXPECT_EQ(textos, QStringList{QStringLiteral("123")});
    const QString macro = M61GLOB->CarpetaPrograma + QStringLiteral("TXLEANA.MCR");
    EXPECT_EQ(reproduides, QStringList{macro});
    EXPECT_TRUE(QFile::exists(fixture_.Local(QStringLiteral("TXLEANA.MCR"))));
    EXPECT_EQ(EstructuraEscapesTPV()->FilEAN->DarrerCaracter(), '\r');

    // The scale's reading, quote and carriage return included, reaches the evaluator as a value;
    // its macro waits for the key that asks for it.
    bascula.Escriu(QByteArray("12'5\r") + char(3));
    ASSERT_TRUE(EsperaFins([&] { return textos.size() == 2; }));
    EXPECT_EQ(avaluades, QStringList{QStringLiteral("'<'+LECTURA_BASCULA+'>'|LECTURA_BASCULA|12'5")});
    EXPECT_EQ(textos.last(), QStringLiteral("12,500"));
    EXPECT_EQ(reproduides.size(), 1);
    EXPECT_TRUE(QFile::exists(fixture_.Local(QStringLiteral("TXLBASCA.MCR"))));

    // A barcode reader's expression takes the codes of the reading's bytes.
    TancaPortsDispositius();
    Escriu({{"U_LCB_COD", "LECTOR"}, {"U_LCB_POR", "COM1"}}, {},
           {Model("E", "LECTOR", {{"D_ADIC_1", "@"}, {"D_ADIC_2", "13"}})});
    ObrePortsDispositius();
    lector.Escriu("123\r");
    ASSERT_TRUE(EsperaFins([&] { return reproduides.size() == 2; }));
    EXPECT_EQ(avaluades.last(), QStringLiteral("chr(49)+chr(50)+chr(51)||"));
}

TEST_F(Devices, WithoutTheEvaluatorAnExpressionTypesNothing)
{
    ParellPty lector;
    Mapeja({&lector});
    Escriu({{"U_LCB_COD", "LECTOR"}, {"U_LCB_POR", "COM1"}}, {},
           {Model("E", "LECTOR", {{"D_ADIC_1", "'X'+@"}, {"D_ADIC_2", "13"}})});
    QStringList textos;
    OnEsdevenimentsTexteMacro = [&](const QString& parText) -> std::optional<EsdevenimentsMacro> {
        textos << parText;
        return EsdevenimentsMacro{};
    };
    ObrePortsDispositius();
    lector.Escriu("77\r");
    ASSERT_TRUE(EsperaFins([&] { return !textos.isEmpty(); }));
    EXPECT_EQ(textos, QStringList{QString()});
}

}  // namespace
