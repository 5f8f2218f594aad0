/*
 * Checks the text building blocks of the tax filing records and the lookup of the agency's
 * presentation page. The formatting helpers are run over inputs paired with their expected text,
 * and the record builder is judged by the text it accumulates or by the ETXTelematic it throws.
 * The page lookup is covered in two layers: one fixture replaces the download function in
 * EntornTelematic() and looks at which answers become an address, the other calls
 * DescarregaPaginaAEAT itself against TCP servers on the local machine. Environment variables and
 * EntornTelematic() are shared by the whole process, so the fixtures clear or put back those they
 * change.
 */
#include "M72.Defs.Entorn.h"
#include "FilingRecord.h"
#include "FilingRecordHelpers.h"
#include "M72.Controls.Idioma.h"
#include "Printers.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Amounts are written as text to keep the cases out of binary floating point, where 1234.565 has
// no exact form and a half cent could round either way.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// Spells out the zero padding so that a field's width can be added up: Z(11) + "123456" is 17
// characters.
QString Z(int parN)
{
    return QString(parN, u'0');
}

// The width counts the sign. FormataImportTelematic gives up the first digit position to "N" only
// for a negative amount, while FormataImportTelematicAmbSigne keeps that position apart and leaves
// it blank otherwise. So 1234.56 in 17 positions has eleven zeros before 123456 in the first form,
// and a blank and ten zeros in the second.
TEST(FilingRecordHelpersTest, AmountsWithTheAgencysSign)
{
    const struct {
        int amplada;
        // With decimals the amount is written in cents without a point, and half a cent rounds
        // away from zero: 0.005 gives 1 and -0.005 gives N and 1. Without decimals the cents are
        // dropped, not rounded: 12.99 gives 12.
        bool decimals;
        const char* valor;
        QString esperat;
        QString ambSigne;
    } casos[] = {
        {17, true, "1234.56", Z(11) + "123456", " " + Z(10) + "123456"},
        {17, true, "-1234.56", "N" + Z(10) + "123456", "N" + Z(10) + "123456"},
        {8, false, "12.99", Z(6) + "12", " " + Z(5) + "12"},
        {8, false, "0", Z(8), " " + Z(7)},
        {17, true, "0.005", Z(16) + "1", " " + Z(15) + "1"},
        {17, true, "-0.005", "N" + Z(15) + "1", "N" + Z(15) + "1"},
        // The sign is taken before rounding: a magnitude that rounds to zero is still negative.
        {17, true, "-0.004", "N" + Z(16), "N" + Z(16)},
        {17, true, "1234.565", Z(11) + "123457", " " + Z(10) + "123457"},
        {17, true, "0.5", Z(14) + "050", " " + Z(13) + "050"},
        {17, true, "999999999999.99", "00099999999999999", " 0099999999999999"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormataImportTelematic(c.amplada, c.decimals, M(c.valor)), c.esperat) << c.valor;
        EXPECT_EQ(FormataImportTelematicAmbSigne(c.amplada, c.decimals, M(c.valor)), c.ambSigne) << c.valor;
    }
}

// The integer and decimal digits are given separately and the field is as wide as their sum, with
// no point: 21 in 3 and 2 digits is "02100".
TEST(FilingRecordHelpersTest, UnsignedDecimals)
{
    EXPECT_EQ(FormataDecimalTelematic(3, 2, 21.0), "02100");
    EXPECT_EQ(FormataDecimalTelematic(15, 0, 7.0), Z(14) + "7");
    EXPECT_EQ(FormataDecimalTelematic(15, 2, 1234.5), Z(11) + "123450");
    EXPECT_EQ(FormataDecimalTelematic(1, 5, 0.12345), "012345");
    // From here on the same function is called with Money instead of a double; both overloads must
    // give the same text for the same value, as 21 does here and above.
    EXPECT_EQ(FormataDecimalTelematic(3, 2, M("21")), "02100");
    EXPECT_EQ(FormataDecimalTelematic(15, 2, M("0.005")), Z(16) + "1");
    EXPECT_EQ(FormataDecimalTelematic(15, 0, M("7")), Z(14) + "7");
    EXPECT_EQ(FormataDecimalTelematic(8, 2, M("12.5")), "0000001250");
    // Without a sign position the helper loses the sign; the record builder refuses such values.
    EXPECT_EQ(FormataDecimalTelematic(15, 2, M("-5")), Z(14) + "500");
}

// Accents are removed and letters put in capitals, but Ñ and Ç are letters of their own and must
// survive: "Peña" becomes "PEÑA", not "PENA".
TEST(FilingRecordHelpersTest, LettersAndNames)
{
    EXPECT_EQ(NormalitzaLletresTelematic(QString::fromUtf8("Ángel Álvarez Peña")), QString::fromUtf8("ANGEL ALVAREZ PEÑA"));
    EXPECT_EQ(NormalitzaLletresTelematic(QString::fromUtf8("façana ÿ Ý")), QString::fromUtf8("FAÇANA Y Y"));
    const QString nom = QString::fromUtf8("García,  José-Luis (hijo)");
    // The last argument selects the cleaning: 0 drops the comma, 1 keeps it, and 2 yields an empty
    // text for this name. Brackets go and the double blank shrinks to one in both of the first
    // two.
    EXPECT_EQ(NetejaTexteTelematic(nom, 0), "GARCIA JOSE-LUIS HIJO");
    EXPECT_EQ(NetejaTexteTelematic(nom, 1), "GARCIA, JOSE-LUIS HIJO");
    EXPECT_EQ(NetejaTexteTelematic(nom, 2), "");
    // Blanks at the ends stay here, unlike in NomTelematic, which trims them.
    EXPECT_EQ(NetejaTexteTelematic(QString::fromUtf8(" Muñoz & Cía. 3 "), 1), QString::fromUtf8(" MUÑOZ & CIA. 3 "));
    // Blanks around the number and small letters are tolerated, and a leading X counts as a
    // natural person just as a leading digit does.
    EXPECT_TRUE(EsNIFPersonaFisica(" x1234567l"));
    EXPECT_TRUE(EsNIFPersonaFisica("12345678Z"));
    EXPECT_FALSE(EsNIFPersonaFisica("B12345678"));
    EXPECT_FALSE(EsNIFPersonaFisica(""));
}

// A natural person's name as the records carry it: "primer apellido segundo apellido nombre".
TEST(FilingRecordHelpersTest, NamesOfNaturalPersonsWithoutTheComma)
{
    // For a natural person commas and underscores turn into blanks, digits go and hyphens stay;
    // then runs of blanks shrink to one and the ends are trimmed, so " 12 ,_ 34 " ends up empty.
    // For anyone else the comma, underscore, digits and "&" are kept, and a tab vanishes without
    // leaving a blank: "a\tb_c  d," gives "AB_C D,".
    const struct {
        const char* nom;
        bool personaFisica;
        const char* esperat;
    } casos[] = {
        {"Pérez López, Ana", true, "PEREZ LOPEZ ANA"},
        {"Pérez López,Ana", true, "PEREZ LOPEZ ANA"},  // the comma never joins surname and name
        {"  Puig  Soler , Marta ", true, "PUIG SOLER MARTA"},
        {"Roca_Vidal, Pau", true, "ROCA VIDAL PAU"},
        {"Sant-Martí, Joan 2", true, "SANT-MARTI JOAN"},
        {"Cliente, S.A.", false, "CLIENTE, S.A."},
        {" Muñoz & Cía. 3 ", false, "MUÑOZ & CIA. 3"},
        {"", true, ""},
        {"perceptor  numero 12", true, "PERCEPTOR NUMERO"},
        {" 12 ,_ 34 ", true, ""},
        {"a\tb_c  d,", false, "AB_C D,"},
        {"Roca,,Vidal-Puig\r\n", true, "ROCA VIDAL-PUIG"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomTelematic(QString::fromUtf8(c.nom), c.personaFisica), QString::fromUtf8(c.esperat)) << c.nom;
}

TEST(FilingRecordHelpersTest, PostalCodeTownStreetAndNumber)
{
    // A place without a postal code gives five blanks rather than an empty text, so the code keeps
    // its width.
    const struct {
        const char* text;
        const char* poblacio;
        const char* codi;
    } llocs[] = {{"08001 Barcelona", "BARCELONA", "08001"}, {"Madrid", "MADRID", "     "}, {"Vic", "", "     "},
                 {"", "", "     "}};
    for (const auto& c : llocs) {
        // Both results start as "?" so that an empty town or a blank code proves the function
        // wrote it.
        QString poblacio = "?";
        QString codi = "?";
        SeparaCodiPostalPoblacio(QString::fromUtf8(c.text), poblacio, codi);
        EXPECT_EQ(poblacio, c.poblacio) << c.text;
        EXPECT_EQ(codi, c.codi) << c.text;
    }
    // The number is looked for after the street's name: "3 de Mayo" keeps its 3 and has number
    // "0", the value for none. What follows the number is dropped, and so is the comma before it,
    // but the blank after the street stays.
    const struct {
        const char* text;
        const char* carrer;
        const char* numero;
    } adreces[] = {{"C/ Mayor, 12 bajo", "C/ MAYOR ", "12"},
                   {"Plaza Mayor", "PLAZA MAYOR", "0"},
                   {"3 de Mayo", "3 DE MAYO", "0"},
                   {"Mayor 12 bis", "MAYOR ", "12"}};
    for (const auto& c : adreces) {
        QString carrer;
        QString numero;
        SeparaCarrerNumero(QString::fromUtf8(c.text), carrer, numero);
        EXPECT_EQ(carrer, c.carrer) << c.text;
        EXPECT_EQ(numero, c.numero) << c.text;
    }
}

// Asking for a folder also creates it. The Windows paths map onto the root in two ways: "C:\AEAT\"
// lands under "drives/C", while "C:\ZLINE72\" is the root itself, so its AEAT folder sits directly
// below.
TEST(FilingRecordHelpersTest, FilingFolderIsCreatedUnderTheInstallationRoot)
{
    // The company databases of the other cases live under the binary's root: put it back after.
    const QString arrelAnterior = winpaths::installRoot();
    {
        // The inner block ends this object's life before the earlier root is put back, so nothing
        // its destructor does can come after that.
        TempInstallRoot root;
        EXPECT_EQ(DonaCarpetaAEAT(), "C:\\AEAT\\");
        EXPECT_TRUE(QFileInfo(root.file("drives/C/AEAT")).isDir());
        EXPECT_EQ(DonaCarpetaAEATAlternativa(), "C:\\ZLINE72\\AEAT\\");
        EXPECT_TRUE(QFileInfo(root.file("AEAT")).isDir());
    }
    winpaths::setInstallRoot(arrelAnterior);
}

// The redirect service answers through a stand-in for the network.
class PaginaPresentacioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PosaVariableEntorn("TAXORA_REDIRECCIO_AEAT", "https://redir.example.com/");
        // Without the setting the built-in list of hosts applies, whatever the machine running the
        // tests has defined.
        TreuVariableEntorn("TAXORA_HOSTS_AEAT");
        tM72IdentitatPrograma identitat;
        identitat.Programa = QStringLiteral("TAXORA7");
        identitat.Programa2 = QStringLiteral("TX");
        tM72Idioma::PosaIdentitatPrograma(identitat);
        // The replacement notes each address asked for and hands back the prepared answer. It
        // holds a pointer to this fixture, so it must not outlive the test.
        EntornTelematic().DescarregaAdreca = [this](const QString& adreca) -> std::optional<QByteArray> {
            demanades << adreca;
            return resposta;
        };
    }
    void TearDown() override
    {
        // Assigning a fresh environment drops the replacement function; left in place, a later
        // lookup would call into a destroyed fixture.
        EntornTelematic() = tTXEntornTelematic();
        TreuVariableEntorn("TAXORA_REDIRECCIO_AEAT");
        TreuVariableEntorn("TAXORA_HOSTS_AEAT");
    }

    // What the next download returns; no value stands for a download that failed.
    std::optional<QByteArray> resposta;
    // Addresses asked for, in order. An empty list after a call proves that nothing was requested.
    QStringList demanades;
};

TEST_F(PaginaPresentacioTest, AgencyAddressWithTheFileNameFilledIn)
{
    // The blanks before the prefix and the line end after the address must both be trimmed away,
    // and the two names in braces are filled in.
    resposta = QByteArray("  Q9REDIR$https://www1.agenciatributaria.gob.es/presenta?f={fichero}&e={ejercicio}\r\n");
    // The blank and the "&" in the file name must come out as %20 and %26; a bare "&" would end
    // the f parameter and begin another.
    const QString adreca = ObrePaginaPresentacioAEAT("d111_2017", "111 0007&x.TXT");
    // Fatal on purpose, as the next line reads the first element.
    ASSERT_EQ(demanades.size(), 1);
    // The configured service address ends in a slash, which must not be doubled when the path is
    // joined to it.
    EXPECT_EQ(demanades[0], "https://redir.example.com/m72/prg/php/txredir.php?id=d111_2017");
    // No context is open in this test: the tax year stays empty.
    EXPECT_EQ(adreca, "https://www1.agenciatributaria.gob.es/presenta?f=111%200007%26x.TXT&e=");
}

// A refused answer gives an empty text, not an exception, so callers have to test for it.
TEST_F(PaginaPresentacioTest, AnythingButAnAgencyHttpsAddressGivesNothing)
{
    // In the last two the agency's name is not the host: in one it merely begins a longer host
    // name, in the other it is the user part before the "@". The host has to be compared as a
    // whole after the address is parsed.
    const char* respostes[] = {"Q9RETST$https://www1.agenciatributaria.gob.es/p",  // test prefix in normal mode
                               "https://www1.agenciatributaria.gob.es/p",          // no prefix
                               "Q9REDIR$C:\\Windows\\system32\\calc.exe",          // a local program
                               "Q9REDIR$file:///etc/passwd",
                               "Q9REDIR$http://www1.agenciatributaria.gob.es/p",   // plain HTTP
                               "Q9REDIR$https://agenciatributaria.gob.es.evil.example/p",
                               "Q9REDIR$https://www1.agenciatributaria.gob.es@evil.example/p"};
    for (const char* r : respostes) {
        resposta = QByteArray(r);
        EXPECT_EQ(ObrePaginaPresentacioAEAT("d111_2017", "1110007.TXT"), "") << r;
    }
    resposta.reset();  // unreachable, TLS or HTTP error
    EXPECT_EQ(ObrePaginaPresentacioAEAT("d111_2017", "1110007.TXT"), "");
}

TEST_F(PaginaPresentacioTest, ServiceMustBeHttpsAndHostsComeFromTheSetting)
{
    resposta = QByteArray("Q9REDIR$https://agencia.test/p");
    EXPECT_EQ(ObrePaginaPresentacioAEAT("d111_2017", "f"), "");
    // The same answer refused above is now accepted, so the list is read at each call and not kept
    // from the first one.
    PosaVariableEntorn("TAXORA_HOSTS_AEAT", "agencia.test, otra.test");
    EXPECT_EQ(ObrePaginaPresentacioAEAT("d111_2017", "f"), "https://agencia.test/p");
    PosaVariableEntorn("TAXORA_REDIRECCIO_AEAT", "http://redir.example.com");
    // The calls above left their addresses in the list; once cleared, its staying empty shows that
    // a plain HTTP service is refused before any download.
    demanades.clear();
    EXPECT_EQ(ObrePaginaPresentacioAEAT("d111_2017", "f"), "");
    EXPECT_TRUE(demanades.isEmpty());
}

// The lookup itself, on the network of the test: a server that never answers is left at once
// when the caller cancels, and the environment's proxy carries the request.
class DescarregaPaginaTest : public ::testing::Test {
protected:
    // The machine's own proxy settings would divert the requests of these tests, so they are saved
    // and removed first.
    void SetUp() override
    {
        for (const char* nom : cVariables) {
            // An unset variable is saved as a null array, which TearDown tells apart from a value
            // and removes again instead of setting it empty.
            desades.append(qgetenv(nom));
            TreuVariableEntorn(nom);
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < int(std::size(cVariables)); ++i)
            if (desades.at(i).isNull())
                TreuVariableEntorn(cVariables[i]);
            else
                PosaVariableEntorn(cVariables[i], desades.at(i));
    }

    // Both spellings are listed because either may be honoured. The saved values are matched to
    // these names by position.
    static constexpr const char* cVariables[] = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                                                 "no_proxy",    "NO_PROXY"};
    QList<QByteArray> desades;
};

TEST_F(DescarregaPaginaTest, ACancelledLookupOfAServerThatNeverAnswersEndsAtOnce)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> clients;
    // The connection is accepted but never written to, so the TLS handshake cannot advance. This
    // handler runs only while events are processed, which the callback below sees to.
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] { clients << servidor.nextPendingConnection(); });
    QElapsedTimer rellotge;
    rellotge.start();
    qint64 cancellatAls = -1;
    // At least five calls are expected over a silence of 300 ms or more; a wait that looked at the
    // callback once every 100 ms would make only about three in that time.
    int crides = 0;
    const std::optional<QByteArray> cos = DescarregaPaginaAEAT(
        QStringLiteral("https://127.0.0.1:%1/m72/prg/php/txredir.php").arg(servidor.serverPort()), [&] {
            // The callback's result decides whether the lookup goes on: true to keep waiting,
            // false to cancel.
            ++crides;
            QCoreApplication::processEvents();
            // The user cancels once the server has the connection and says nothing.
            if (clients.isEmpty() || rellotge.elapsed() < 300)
                return rellotge.elapsed() < 20000;
            // Reached only with a connection made and 300 ms gone. Only the first cancel is timed,
            // in case the callback is called again. If the 20 second limit ends the wait with no
            // connection, the time stays at -1 and the assertion below reports it.
            if (cancellatAls < 0)
                cancellatAls = rellotge.elapsed();
            return false;
        });
    EXPECT_FALSE(cos.has_value());
    EXPECT_EQ(clients.size(), 1);
    ASSERT_GE(cancellatAls, 0) << "the server was never reached";
    // Measured from the cancel, not from the start, so a slow connection does not count against
    // the limit.
    EXPECT_LT(rellotge.elapsed() - cancellatAls, 500) << "the lookup went on after the cancel";
    // The window is let through while the server is silent, several times a second.
    EXPECT_GE(crides, 5);
}

// A refused tunnel is enough for the check: the CONNECT line shows which proxy was asked and for
// what, and nothing has to leave the machine.
TEST_F(DescarregaPaginaTest, TheEnvironmentsProxyCarriesTheRequest)
{
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    QByteArray peticio;
    QObject::connect(&proxy, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = proxy.nextPendingConnection();
        // The socket pointer is captured by value because it is a local of the outer handler,
        // which has returned by the time data arrives.
        QObject::connect(client, &QTcpSocket::readyRead, [&, client] {
            peticio += client->readAll();
            // A request can arrive in pieces, so the answer waits for the blank line that ends the
            // headers.
            if (peticio.contains("\r\n\r\n")) {
                client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
            }
        });
    });
    // The port is picked by the system at listen, so the variable can only be set after it.
    PosaVariableEntorn("https_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.serverPort()).toLatin1());
    QElapsedTimer rellotge;
    rellotge.start();
    const std::optional<QByteArray> cos =
        DescarregaPaginaAEAT(QStringLiteral("https://www1.agenciatributaria.gob.es/wlpl/OVCT-CXEW/Presentacion"), [&] {
            QCoreApplication::processEvents();
            return rellotge.elapsed() < 10000;
        });
    EXPECT_FALSE(cos.has_value()) << "the proxy refused the tunnel";
    // An HTTPS address goes through a proxy as a CONNECT to host and port, with 443 filled in
    // though the address names none.
    EXPECT_TRUE(peticio.startsWith("CONNECT www1.agenciatributaria.gob.es:443 HTTP/1.1\r\n")) << peticio.constData();
    // Shows that the refusal ended the lookup, not the callback's time limit.
    EXPECT_LT(rellotge.elapsed(), 10000);
}

// The installation's "PROXY.INI" names the proxy that carries the request, before the
// environment's.
TEST_F(DescarregaPaginaTest, TheInstallationsProxyCarriesTheRequestBeforeTheEnvironments)
{
    // The handlers keep references to the caller's server and buffer, so both must live as long as
    // events can still reach them.
    const auto escolta = [](QTcpServer& parServidor, QByteArray& parPeticio) {
        QObject::connect(&parServidor, &QTcpServer::newConnection, [&parServidor, &parPeticio] {
            QTcpSocket* client = parServidor.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [&parPeticio, client] {
                parPeticio += client->readAll();
                if (parPeticio.contains("\r\n\r\n")) {
                    client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
                    client->disconnectFromHost();
                }
            });
        });
    };
    // Both proxies really listen, so a wrong choice shows up as a request in the other buffer and
    // not just as a failed connection.
    QTcpServer installacio, entorn;
    ASSERT_TRUE(installacio.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(entorn.listen(QHostAddress::LocalHost));
    QByteArray peticioInstallacio, peticioEntorn;
    escolta(installacio, peticioInstallacio);
    escolta(entorn, peticioEntorn);
    // Must come before the file is written, as installPath resolves "PROXY.INI" against the
    // current root.
    TempInstallRoot arrel;
    {
        // The block closes the file, and so flushes it, before the lookup reads it.
        QFile fitxer(winpaths::installPath(QStringLiteral("PROXY.INI")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(QStringLiteral("[proxy]\nservidor=127.0.0.1\nport=%1\nusuario=ana\nclave=secreta\n")
                         .arg(installacio.serverPort())
                         .toLatin1());
    }
    PosaVariableEntorn("https_proxy", QStringLiteral("http://127.0.0.1:%1").arg(entorn.serverPort()).toLatin1());
    QElapsedTimer rellotge;
    rellotge.start();
    const std::optional<QByteArray> cos =
        DescarregaPaginaAEAT(QStringLiteral("https://www1.agenciatributaria.gob.es/wlpl/OVCT-CXEW/Presentacion"), [&] {
            QCoreApplication::processEvents();
            return rellotge.elapsed() < 10000;
        });
    EXPECT_FALSE(cos.has_value());
    EXPECT_TRUE(peticioInstallacio.startsWith("CONNECT www1.agenciatributaria.gob.es:443 HTTP/1.1\r\n"))
        << peticioInstallacio.constData();
    // The user and password of the file go out with the request as Basic credentials, without
    // waiting for the proxy to ask: this one only ever answers 403.
    EXPECT_TRUE(peticioInstallacio.contains("Proxy-Authorization: Basic YW5hOnNlY3JldGE="))
        << peticioInstallacio.constData();
    EXPECT_TRUE(peticioEntorn.isEmpty()) << peticioEntorn.constData();
}

TEST(FilingRecordTest, BuilderRefusesWhatAFieldCannotCarryNamingCompanyAndField)
{
    tTXRegistreTelematic r("0007");
    // Each call appends its field and returns the builder. Here -12.5 in 6 positions is "N01250"
    // and 12.5 in 3 and 2 digits is "01250".
    r.Fix("<T>").Text("E_NIF", QString::fromUtf8("B1234567€"), 9).Import("D_002", M("-12.5"), 6).Decimal("D_004", M("12.5"), 3, 2);
    EXPECT_EQ(r.Texte(), QString::fromUtf8("<T>B1234567€N0125001250"));
    // In Windows-1252 the euro sign is the single byte 0x80, so the field takes nine bytes for its
    // nine characters. The escape ends at "N", which is not a hexadecimal digit.
    EXPECT_EQ(r.Bytes(), QByteArray("<T>B1234567\x80N0125001250"));

    // Runs one action on a fresh builder and compares only the start of the message, so the
    // wording after it can vary.
    const auto refusa = [](const std::function<void(tTXRegistreTelematic&)>& parAccio, const QString& parEsperat) {
        tTXRegistreTelematic registre("0007");
        try {
            parAccio(registre);
            ADD_FAILURE() << "accepted: " << parEsperat.toStdString();
        } catch (const ETXTelematic& e) {
            EXPECT_TRUE(e.Missatge().startsWith(parEsperat)) << e.Missatge().toStdString();
        }
    };
    refusa([](auto& r) { r.Text("E_NOMBRE", QString::fromUtf8("ŁÓDŹ"), 20); },
           QString::fromUtf8("Empresa 0007: el campo E_NOMBRE contiene el carácter «Ł»"));
    // Decimal has no position for a sign, so a negative is refused here where
    // FormataDecimalTelematic would write it unsigned.
    refusa([](auto& r) { r.Decimal("D_005", M("-0.01")); }, "Empresa 0007: el campo D_005 tiene un valor negativo");
    refusa([](auto& r) { r.Decimal("D_P01", M("1000"), 3, 2); }, "Empresa 0007: el campo D_P01 tiene un valor que no cabe");
    refusa([](auto& r) { r.Import("D_001", M("100000000"), 8, false); }, "Empresa 0007: el campo D_001 tiene un importe que no cabe");
    // The "N" takes one of the eight positions, leaving seven digits: -10000000 needs eight, while
    // -9999999 below fits.
    refusa([](auto& r) { r.Import("D_001", M("-10000000"), 8, false); }, "Empresa 0007: el campo D_001 tiene un importe que no cabe");
    // At the limits: the widest value that fits is written whole.
    tTXRegistreTelematic limit("0007");
    limit.Import("D_001", M("99999999"), 8, false).Import("D_002", M("-9999999"), 8, false).Decimal("D_P01", M("999.99"), 3, 2);
    EXPECT_EQ(limit.Texte(), "99999999N999999999999");
    // With decimals the sign's position stays apart; a value that rounds up to a digit more is
    // refused, and zero fills its field whatever its width.
    refusa([](auto& r) { r.Import("D_003", M("999999.995"), 9); }, "Empresa 0007: el campo D_003 tiene un importe que no cabe");
    // In cents this is 100000000, nine digits, and the sign would make ten positions. The case
    // above fails by rounding: 999999.995 becomes 1000000.00, whose nine digits would need the
    // sign's position.
    refusa([](auto& r) { r.ImportAmbSigne("D_004", M("-1000000"), 9); }, "Empresa 0007: el campo D_004 tiene un importe que no cabe");
    tTXRegistreTelematic decimals("0007");
    // 999999.994 rounds down to 99999999 cents, eight digits behind the zero in the sign's
    // position, so it just fits.
    decimals.Import("D_003", M("999999.994"), 9).ImportAmbSigne("D_004", M("-999999.99"), 9).Decimal("D_005", M("0"), 3, 2);
    decimals.Centims("D_006", M("0"), 4).Decimal("D_007", M("0"), 0, 2).Import("D_008", M("0"), 3);
    // The compiler joins the adjacent literals; there is one for each field, in the order written.
    EXPECT_EQ(decimals.Texte(), QString("099999999" "N99999999" "00000" "0000" "00" "000"));
}

// What the record builder refuses: the message, in Spanish, names the company and the field.
std::optional<QString> Refus(const std::function<void(tTXRegistreTelematic&)>& parCamp)
{
    // Only ETXTelematic is turned into a result; any other exception escapes and fails the test
    // that called this.
    tTXRegistreTelematic r(QStringLiteral("0007"));
    try {
        parCamp(r);
    } catch (const ETXTelematic& e) {
        return e.Missatge();
    }
    // No value means the field was accepted, which never equals an expected message, so the
    // comparison fails.
    return std::nullopt;
}

TEST(FilingRecordHelpersTest, AccountsAreWrittenWithoutBlanksAndChecked)
{
    // Gives the field as written: blanks removed, letters in capitals, left aligned and padded to
    // 34 characters. An empty account passes as 34 blanks.
    const auto iban = [](const QString& parValor) {
        tTXRegistreTelematic r(QStringLiteral("0007"));
        r.Iban(QStringLiteral("D_IBAN"), parValor);
        return r.Texte();
    };
    EXPECT_EQ(iban("ES91 2100 0418 4502 0005 1332"), QString("ES9121000418450200051332").leftJustified(34));
    EXPECT_EQ(iban("es91 2100 0418 4502 0005 1332 "), QString("ES9121000418450200051332").leftJustified(34));
    EXPECT_EQ(iban("GB82 WEST 1234 5698 7654 32"), QString("GB82WEST12345698765432").leftJustified(34));
    EXPECT_EQ(iban(""), QString(34, u' '));

    // One character over the limit, and the message expected is the one about the length, not the
    // one about the control digits.
    const QString cMassaLlarg = "ES91210004184502000513321234567890X";  // 35 characters
    ASSERT_EQ(cMassaLlarg.size(), 35);
    EXPECT_EQ(Refus([&](tTXRegistreTelematic& r) { r.Iban("D_IBAN", cMassaLlarg); }),
              QString::fromUtf8("Empresa 0007: el campo D_IBAN tiene una cuenta IBAN de 35 caracteres y el IBAN no admite "
                                "más de 34."));
    // The four are a changed last digit, a missing digit, no country letters, and hyphens, which
    // are not removed as blanks are. The first 70 characters are enough to tell this message from
    // the one about the length.
    for (const char* dolent : {"ES9121000418450200051333", "ES91 2100 0418 4502 0005 133", "9121000418450200051332",
                               "ES91-2100-0418-4502-0005-1332"})
        EXPECT_EQ(Refus([&](tTXRegistreTelematic& r) { r.Iban("D_IBAN", QString::fromLatin1(dolent)); })
                      .value_or("(accepted)")
                      .left(70),
                  QString::fromUtf8("Empresa 0007: el campo D_IBAN tiene la cuenta IBAN %1, cuyos dígitos de control no")
                      .arg(IbanTelematic(QString::fromLatin1(dolent)))
                      .left(70))
            << dolent;
}

TEST(FilingRecordHelpersTest, WholeTextsAndCodesAreRefusedRatherThanCut)
{
    tTXRegistreTelematic r(QStringLiteral("0007"));
    // Trailing blanks do not count towards the limit, so this text of 16 characters fits in 13. A
    // code is put in capitals before it is looked up, and a blank one matches the empty entry and
    // is written as one blank.
    r.TextSencer("D_REF_COMP", "1150123456789   ", 13).Codi("D_1_117", "g", {"G", "E", ""}).Codi("D_2_117", " ", {"G", "E", ""});
    EXPECT_EQ(r.Texte(), "1150123456789G ");
    // The three extra characters are significant this time, so the text is refused whole, with its
    // full length of 16 in the message.
    EXPECT_EQ(Refus([](tTXRegistreTelematic& r) { r.TextSencer("D_REF_COMP", "1150123456789XYZ", 13); }),
              "Empresa 0007: el campo D_REF_COMP tiene 16 caracteres y el archivo solo admite 13.");
    // The message lists the values allowed, with the empty entry shown as "en blanco".
    EXPECT_EQ(Refus([](tTXRegistreTelematic& r) { r.Codi("D_1_117", "S", {"G", "E", ""}); }),
              QString::fromUtf8("Empresa 0007: el campo D_1_117 tiene el valor «S» y solo admite «G», «E», en blanco."));
}

}  // namespace
