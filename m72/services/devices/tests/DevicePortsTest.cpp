/*
 * Checks the device ports from the names of Windows ports to the bytes on the wire and the text
 * typed from a reading. The MapaPorts tests need only the environment variable TAXORA_PUERTOS. The
 * others map pseudo-terminals as COM ports, define models, assign them to the user ANA and then
 * call Configura, which binds what was set up before it. Output is sent with EnviaEscape and read
 * at the terminal's master side; input is written there and collected while the event loop runs.
 */
#include "M72.Defs.Entorn.h"
#include "DeviceFixture.h"
#include "DevicePorts.h"

#include <gtest/gtest.h>

namespace {

using DevicePorts = DeviceFixture;

// Without a mapping the number drops by one, as Linux counts from zero: COM1 is ttyS0 and LPT3 is
// lp2. Case and a final colon do not matter.
TEST(MapaPorts, WindowsNamesStandForTheMappedDevices)
{
    TreuVariableEntorn("TAXORA_PUERTOS");
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("com9:")), QStringLiteral("/dev/ttyS8"));
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("LPT3")), QStringLiteral("/dev/lp2"));
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("NUL")), QStringLiteral("/dev/null"));
    // The built-in names stop short of two digits, and a text that names no port gives an empty
    // string instead of being used as a path.
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("COM10")), QString());
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("../../etc/passwd")), QString());
    // Entries are separated by semicolons, with blanks and case ignored. COM1 is not in the list
    // and keeps its built-in device.
    PosaVariableEntorn("TAXORA_PUERTOS", "COM2=/dev/ttyUSB0; lpt1 = /dev/usb/lp0");
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("COM2")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("LPT1")), QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(DispositiuDelPort(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    // The environment belongs to the whole process, so a mapping left here would reach the tests
    // that follow.
    TreuVariableEntorn("TAXORA_PUERTOS");
}

// The path lies in a writable temporary folder, where an open that creates files would succeed and
// leave one behind. Both the null port and the absent file are therefore checked.
TEST(MapaPorts, AMissingDeviceIsNeverCreated)
{
    TempInstallRoot arrel;
    const QString absent = arrel.file(QStringLiteral("lp-absent"));
    PosaVariableEntorn("TAXORA_PUERTOS", ("LPT1=" + absent).toLocal8Bit());
    EXPECT_EQ(ObrePort(QStringLiteral("LPT1"), QString(), false), nullptr);
    EXPECT_FALSE(QFile::exists(absent));
    TreuVariableEntorn("TAXORA_PUERTOS");
}

// A ticket on COM1 and the drawer and display on COM2: what reaches each wire, byte for byte.
TEST_P(DevicePorts, ATicketSilencesTheDrawerAndDisplayAndReleasesItsPort)
{
    ParellPty impressora, calaix;
    MapejaCom({&impressora, &calaix});
    // An escape is a list of decimal codes separated by commas; an item that is not a number, such
    // as #EPLCMD#, goes out as its own characters.
    Defineix(QStringLiteral("I"), QStringLiteral("DTICKET"),
             {{D_ACCESO, QStringLiteral("27,64,#EPLCMD#,10")}, {D_INICIO, QStringLiteral("27,112,0,25,250")},
              {D_FINAL, QStringLiteral("29,86,0")}, {D_CORTE, QStringLiteral("27,109")}});
    Defineix(QStringLiteral("C"), QStringLiteral("DCAJON"), {{D_ACCESO, QStringLiteral("7")}});
    Defineix(QStringLiteral("V"), QStringLiteral("DVISOR"), {{D_ACCESO, QStringLiteral("12,72,79,76,65")}});
    Assigna(QStringLiteral("U_IMT"), QStringLiteral("DTICKET"), QStringLiteral("COM1"), QStringLiteral("9600,N,8,1"));
    Assigna(QStringLiteral("U_CAJ"), QStringLiteral("DCAJON"), QStringLiteral("COM2"), QStringLiteral("9600,N,8,1"));
    Assigna(QStringLiteral("U_VIS"), QStringLiteral("DVISOR"), QStringLiteral("COM2"), QStringLiteral("9600,N,8,1"));
    EXPECT_FALSE(Configura());
    // COM1 is port number 4 and COM2 is 5; 0 stands for a device that is not bound.
    EXPECT_EQ(PortDispositiu(tpvImpresoraTickets), 4);
    EXPECT_EQ(PortDispositiu(tpvCajon), 5);
    // Printers, drawer and display open their port when they are first used.
    EXPECT_FALSE(PortObert(4));

    const QByteArray acces = Bytes({27, 64}) + "#EPLCMD#" + Bytes({10});
    EnviaEscape(tpvImpresoraTickets, D_ACCESO);
    EXPECT_TRUE(PortObert(4));
    EnviaEscape(tpvImpresoraTickets, D_INICIO);
    EXPECT_TRUE(TicketEnCurs());
    // Sent between D_INICIO and D_FINAL, these two are dropped and not queued: COM2 stays empty
    // after the ticket, and the later read finds each escape just once.
    EnviaEscape(tpvCajon, D_ACCESO);
    EnviaEscape(tpvVisor, D_ACCESO);
    EnviaEscape(tpvImpresoraTickets, D_CORTE);
    EnviaEscape(tpvImpresoraTickets, D_FINAL);
    EXPECT_FALSE(TicketEnCurs());
    // The access escape arrives twice, because D_INICIO sends it again ahead of its own bytes. The
    // cut and the final escape follow in the order of the calls.
    EXPECT_EQ(impressora.Llegeix(), acces + acces + Bytes({27, 112, 0, 25, 250}) + Bytes({27, 109}) + Bytes({29, 86, 0}));
    EXPECT_EQ(calaix.Llegeix(50), QByteArray());
    // D_FINAL gave the port back, taking its count of uses to 0.
    EXPECT_FALSE(PortObert(4));
    EXPECT_EQ(UsosPort(4), 0);

    // After the ticket the drawer opens and the display shows, on one shared handle.
    EnviaEscape(tpvCajon, D_ACCESO);
    EnviaEscape(tpvVisor, D_ACCESO);
    EXPECT_EQ(UsosPort(5), 2);
    EXPECT_EQ(calaix.Llegeix(), Bytes({7, 12, 72, 79, 76, 65}));
    // The count goes from 2 to 1, so the display still has its port; the second release closes it.
    AlliberaPortDispositiu(tpvCajon);
    EXPECT_TRUE(PortObert(5));
    AlliberaPortDispositiu(tpvVisor);
    EXPECT_FALSE(PortObert(5));
}

// The barcode reader and the scale on one port share its handle from the log-in on; it closes
// when the last of them lets it go.
TEST_P(DevicePorts, TwoReadersShareAPortClosedAtCountZero)
{
    ParellPty port;
    MapejaCom({&port});
    // D_ADIC_2 holds the code of the character that ends a reading, here 13, the carriage return.
    Defineix(QStringLiteral("E"), QStringLiteral("DLECTOR"), {{D_ADIC_2, QStringLiteral("13")}});
    Defineix(QStringLiteral("B"), QStringLiteral("DBASCULA"), {{D_ADIC_2, QStringLiteral("13")}});
    Assigna(QStringLiteral("U_LCB"), QStringLiteral("DLECTOR"), QStringLiteral("COM1"), QStringLiteral("9600,N,8,1"));
    Assigna(QStringLiteral("U_BAS"), QStringLiteral("DBASCULA"), QStringLiteral("COM1"), QStringLiteral("2000,M,8,1.5,L"));
    EXPECT_FALSE(Configura());
    // Readers must listen from the start, so unlike the printer's port this one is open before
    // anything is sent.
    EXPECT_TRUE(PortObert(4));
    EXPECT_EQ(UsosPort(4), 2);
    EXPECT_FALSE(BasculaLenta());  // the reader opened the port, with its own settings
    ASSERT_NE(EstructuraEscapes()->LectorEAN, nullptr);
    ASSERT_NE(EstructuraEscapes()->LectorBascula, nullptr);
    // The same user again: the readers are there already.
    EXPECT_TRUE(Configura());

    // Closes the port whatever its count, here 2, and drops the readers too. The next Configura
    // therefore returns false and has to make them again.
    TancaPorts();
    EXPECT_FALSE(PortObert(4));
    EXPECT_EQ(EstructuraEscapes()->LectorEAN, nullptr);
    EXPECT_FALSE(Configura());
    AlliberaPortDispositiu(tpvLectorEAN);
    EXPECT_TRUE(PortObert(4));
    // That Configura counted both readers afresh, so one release leaves 1 and the scale's reader
    // goes on.
    EXPECT_EQ(UsosPort(4), 1);
    AlliberaPortDispositiu(tpvBascula);
    EXPECT_FALSE(PortObert(4));
    EXPECT_EQ(EstructuraEscapes()->LectorBascula, nullptr);
}

TEST_P(DevicePorts, ABarcodeReadingIsTypedThroughItsExpression)
{
    ParellPty port;
    MapejaCom({&port});
    // In D_ADIC_1 the @ stands for the reading without its terminator: "AB\r" gives '<'+'AB'+'>',
    // typed as <AB>.
    Defineix(QStringLiteral("E"), QStringLiteral("DLECTOR"), {{D_ADIC_1, QStringLiteral("'<'+@+'>'")}, {D_ADIC_2, QStringLiteral("13")}});
    Assigna(QStringLiteral("U_LCB"), QStringLiteral("DLECTOR"), QStringLiteral("COM1"), QStringLiteral("9600,N,8,1"));
    CapturaTeclejat();
    Configura();
    port.Escriu("AB\r");
    // A quote read from the line is a character of the reading, not the end of a literal.
    port.Escriu("O'K\r");
    // Readings arrive through the event loop, so the test runs it until both are typed or 3000 ms
    // have passed.
    ASSERT_TRUE(EsperaFins([&] { return teclejat.size() == 2; }));
    EXPECT_EQ(teclejat, QStringList({QStringLiteral("<AB>"), QStringLiteral("<O'K>")}));
    // The second argument is itself an expression, put in the place of @. One that cannot be
    // evaluated, such as "@+", gives an empty string.
    EXPECT_EQ(AvaluaExpressioDispositiu(QStringLiteral("@"), QStringLiteral("chr(65)+chr(66)")), QStringLiteral("AB"));
    EXPECT_EQ(AvaluaExpressioDispositiu(QStringLiteral("@+"), QStringLiteral("chr(65)")), QString());
}

// The model has no D_ADIC_2, so even the carriage return is kept as a plain character and the
// buffer just grows.
TEST_P(DevicePorts, WithoutATerminatorNothingIsEverRead)
{
    ParellPty port;
    MapejaCom({&port});
    Defineix(QStringLiteral("E"), QStringLiteral("DLECTOR"), {{D_ADIC_1, QStringLiteral("@")}});
    Assigna(QStringLiteral("U_LCB"), QStringLiteral("DLECTOR"), QStringLiteral("COM1"), QStringLiteral("9600,N,8,1"));
    CapturaTeclejat();
    Configura();
    port.Escriu("AB\r");
    // Waiting for the three characters comes first; before they arrive, an empty list of typed
    // texts would prove nothing.
    EXPECT_TRUE(EsperaFins([&] { return EstructuraEscapes()->CaractersRebutsEAN.size() == 3; }));
    EXPECT_EQ(EstructuraEscapes()->CaractersRebutsEAN, QStringLiteral("AB\r"));
    EXPECT_TRUE(teclejat.isEmpty());
}

// Models with a description not starting with "D" come from the spreadsheet; a description "0"
// with nothing else binds nothing; an unknown one neither.
TEST_P(DevicePorts, ModelsComeFromTheSpreadsheetOrNowhere)
{
    ParellPty port;
    MapejaCom({&port});
    // CFGDSP has no rows in this test, so the escape can only come from the sheet.
    EscriuFullaModels({{QStringLiteral("I"), QStringLiteral("EPSON TM"), QStringLiteral("27,64"), QString()}});
    Assigna(QStringLiteral("U_IMT"), QStringLiteral("EPSON TM"), QStringLiteral("COM1"));
    Configura();
    // The escape is held already converted: the text "27,64" has become two characters.
    EXPECT_EQ(EstructuraEscapes()->Escapes[tpvImpresoraTickets][D_ACCESO], QString(Bytes({27, 64})));
    EnviaEscape(tpvImpresoraTickets, D_ACCESO);
    EXPECT_EQ(port.Llegeix(), Bytes({27, 64}));
    EnviaEscape(tpvImpresoraTickets, D_FINAL);

    Assigna(QStringLiteral("U_IMT"), QStringLiteral("0"), QString());
    Configura();
    EXPECT_EQ(PortDispositiu(tpvImpresoraTickets), 0);
    // A valid port is not enough: without a model of that description the device stays at 0.
    Assigna(QStringLiteral("U_IMT"), QStringLiteral("NO EXISTE"), QStringLiteral("COM1"));
    Configura();
    EXPECT_EQ(PortDispositiu(tpvImpresoraTickets), 0);
    // A system printer that does not exist leaves the device silent.
    Assigna(QStringLiteral("U_IMT"), QStringLiteral("EPSON TM"), QStringLiteral("Impresora inexistente"));
    Configura();
    // A port text that names no COM or LPT port is taken as a system printer, so the device is
    // bound even though no such printer exists. The two sends below must simply return.
    EXPECT_EQ(PortDispositiu(tpvImpresoraTickets), cPortImpressora);
    EnviaEscape(tpvImpresoraTickets, D_ACCESO);
    EnviaEscape(tpvImpresoraTickets, D_FINAL);
    EXPECT_FALSE(TicketEnCurs());
}

// Runs each TEST_P once for each database engine in TAXORA_ENGINES; the MapaPorts tests use no
// database and run once.
INSTANTIATE_TEST_SUITE_P(Devices, DevicePorts, TAXORA_ENGINES);

}  // namespace
