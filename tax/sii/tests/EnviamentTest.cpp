/*
 * Sends SII messages through the real calling code to a local TLS server and checks what was
 * posted, logged, shown to the user and stored in the database. The fixture creates the
 * certificates, the server and a context pointing at them; a test then inserts pending records,
 * sets the server's answer and calls either EnviaMissatgeSII for one message or AcceptaEnvioSII
 * for whole books. The tests with a database run once per engine. The remaining ones check that
 * the server refuses callers without a certificate, and how SiiSettings builds addresses and reads
 * its file.
 */
#include "M72.Defs.Funcions.Certificats.h"
#include "SII.Processos.Envio.Crida.h"
#include "SiiSettings.h"
#include "SiiTestSupport.h"
#include "TlsTestServer.h"
#include "WinPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace {

// A file that is missing or can't be opened reads as empty, so a comparison with expected content
// also requires the file to exist.
QByteArray LlegeixFitxer(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

// Builds an answer that accepts one invoice. The issuer's NIF, the number and the date 05-03-2018
// are the values Emesa stores, so the line can be matched to its record. parNum goes into the XML
// unescaped and must hold no markup characters.
QByteArray RespostaCorrecta(const char* parNum)
{
    return QByteArray("<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"
                      "<siiR:RespuestaLRFacturasEmitidas xmlns:siiR=\"urn:r\" xmlns:sii=\"urn:s\">"
                      "<siiR:EstadoEnvio>Correcto</siiR:EstadoEnvio><siiR:RespuestaLinea><siiR:IDFactura>"
                      "<sii:IDEmisorFactura><sii:NIF>B12345674</sii:NIF></sii:IDEmisorFactura>"
                      "<sii:NumSerieFacturaEmisor>")
           + parNum
           + "</sii:NumSerieFacturaEmisor><sii:FechaExpedicionFacturaEmisor>05-03-2018"
             "</sii:FechaExpedicionFacturaEmisor></siiR:IDFactura><siiR:EstadoRegistro>Correcto</siiR:EstadoRegistro>"
             "</siiR:RespuestaLinea></siiR:RespuestaLRFacturasEmitidas></env:Body></env:Envelope>";
}

class EnviamentTest : public SiiBDTest {
protected:
    void SetUp() override
    {
        SiiBDTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it has
        // to be tested here before going on without a database.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(carpeta.isValid());
        QDir().mkpath(Magatzem());
        certificats = std::make_unique<CertificatsDeProva>(carpeta.path());
        // bo.p12 is sealed by its password, so its public certificate is saved beside it to let
        // the store find it by serial.
        serial = certificats->CreaClient(Magatzem() + "/bo.p12", "EMPRESA DE PROVES", "secret",
                                         QDateTime::currentDateTime().addDays(30), true);
        certificats->GuardaPublic(Magatzem() + "/bo.p12", "secret", Magatzem() + "/bo.crt");
        // The certificate that the server turns away; it stays in the same store so that a test
        // can switch to it by serial alone.
        serialAlie = certificats->CreaClient(Magatzem() + "/alie.p12", "ALIE", "secret",
                                             QDateTime::currentDateTime().addDays(30), false, false);
        // The server's own files come from the same CertificatsDeProva as the CA file that Context
        // puts in the settings, which is why the caller accepts the server.
        servidor = std::make_unique<TlsTestServer>(certificats->FitxerServidor(), certificats->FitxerClauServidor(),
                                                   certificats->FitxerCA());
        interaccio.Contrasenya = "secret";
    }

    QString Magatzem() const { return carpeta.path() + "/magatzem"; }
    QString CarpetaLog() const { return carpeta.path() + "/SII_LOG"; }

    // Returns a context ready to send in test mode. It keeps pointers to the fixture's connection
    // and interaccio, so it must not outlive the test, and what the code asks or reports can be
    // read from interaccio afterwards.
    tSIIContextEnvio Context(int parEmpresa)
    {
        tSIIContextEnvio context;
        context.Empresa = tSIIEmpresa::Llegeix(Connexio(), parEmpresa);
        context.SerialCertificat = serial;
        context.CarpetaCertificats = Magatzem();
        context.ModeTest = true;
        context.Arguments = {"/SII1.1"};
        context.Exercici = 2018;
        context.Connexio = &Connexio();
        context.Interaccio = &interaccio;
        context.Settings.PosaValor("General/CA", certificats->FitxerCA());
        context.Settings.PosaValor("General/CarpetaLog", CarpetaLog());
        context.Settings.PosaValor("General/TiempoMaximo", "20");
        // Both address keys lead to the local server, whichever of the two the send looks up.
        for (const char* port : {"SuministroFactEmitidasPruebas", "SuministroFactEmitidas"})
            context.Settings.PosaValor(QStringLiteral("AEAT/Pruebas/") + port, servidor->URL());
        // A path of its own lets a test tell from the request line that the Bizkaia address was
        // used.
        context.Settings.PosaValor("Bizkaia/Pruebas/SuministroFactEmitidas", servidor->URL("/bizkaia"));
        // The clock stands still, so log names are predictable: all start with
        // SII_2018-03-05_101500. It also puts successive sends in the same second.
        context.Rellotge = [] { return QDateTime(QDate(2018, 3, 5), QTime(10, 15, 0)); };
        return context;
    }

    // Inserts an issued invoice, by default in state P and with no modification mark. The tests
    // number records after their company, such as 30101 for company 301, which keeps their rows
    // apart. The NIF and date must stay equal to those in RespostaCorrecta, or an accepted line
    // would no longer find its record.
    void Emesa(int parEmpresa, qint64 parID, const char* parNum, const char* parEstat = "P", const char* parModif = "")
    {
        Insereix("TXSIIA", DbParams({{"R_ID", parID}, {"R_EMPRESA", parEmpresa}, {"R_EF_NIF", "B12345674"},
                                     {"R_NUM_FAC", parNum}, {"R_FECH_FAC", QDate(2018, 3, 5)}, {"R_ESTADO", parEstat},
                                     {"R_MODIF", parModif}, {"R_PER_IVA", "03"}}));
    }

    // Sorted by name so that whole lists can be compared; a folder that does not exist gives an
    // empty list.
    QStringList FitxersLog() const { return QDir(CarpetaLog()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir carpeta;
    std::unique_ptr<CertificatsDeProva> certificats;
    std::unique_ptr<TlsTestServer> servidor;
    QString serial, serialAlie;
};

TEST_P(EnviamentTest, CallWithTheClientCertificateIsAnsweredAndApplied)
{
    CreaEmpresaSII(301);
    Emesa(301, 30101, "F-1");
    // The answer has to be in place before the send, because EnviaMissatgeSII returns after the
    // exchange is over.
    servidor->Respon(200, "text/xml; charset=utf-8", RespostaCorrecta("F-1"));
    tSIIContextEnvio context = Context(301);
    ASSERT_TRUE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio))
        << interaccio.Errors.join('\n').toStdString();

    const auto peticions = servidor->Peticions();
    ASSERT_EQ(peticions.size(), 1);
    // The name the server read from the client certificate, which proves that the certificate was
    // presented in the TLS handshake.
    EXPECT_EQ(peticions[0].ClientCN, "EMPRESA DE PROVES");
    EXPECT_TRUE(peticions[0].Capcaleres.startsWith("POST /ws/fe HTTP/1.1"));
    EXPECT_TRUE(peticions[0].Capcaleres.toLower().contains("content-type: text/xml; charset=utf-8"));
    // The body posted is the request log byte for byte.
    const QString base = CarpetaLog() + "/SII_2018-03-05_101500";
    EXPECT_EQ(context.NomStream, base);
    EXPECT_EQ(peticions[0].Cos, LlegeixFitxer(base + "_Envio.XML"));
    EXPECT_TRUE(peticions[0].Cos.contains("<sii:NumSerieFacturaEmisor>F-1</sii:NumSerieFacturaEmisor>"));
    EXPECT_EQ(LlegeixFitxer(base + "_Recepcion.XML"), RespostaCorrecta("F-1"));
    EXPECT_EQ(FitxersLog(), QStringList({"SII_2018-03-05_101500_Envio.XML", "SII_2018-03-05_101500_Recepcion.XML"}));
    // Readable by their owner only.
    for (const char* sufix : {"_Envio.XML", "_Recepcion.XML"}) {
        const auto permisos = QFile::permissions(base + sufix);
        EXPECT_TRUE(permisos & QFileDevice::ReadOwner);
        EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                 | QFileDevice::WriteOther));
    }
    // The answer's accepted line for F-1 moves the record from P to C.
    EXPECT_EQ(Estat("TXSIIA", 30101), "C");
    // The password is asked for by the certificate holder's name.
    EXPECT_EQ(interaccio.Contrasenyes, QStringList({"EMPRESA DE PROVES"}));
    EXPECT_EQ(interaccio.Informacions.size(), 1);  // the test service is used
    EXPECT_TRUE(interaccio.Errors.isEmpty()) << interaccio.Errors.join('\n').toStdString();

    // A second call in the same second gets a base of its own.
    Emesa(301, 30102, "F-2");
    servidor->Respon(200, "text/xml", RespostaCorrecta("F-2"));
    ASSERT_TRUE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    // The files of the first call already use the base, so a "1" is added instead of overwriting
    // them.
    EXPECT_EQ(context.NomStream, base + "1");
    EXPECT_EQ(Estat("TXSIIA", 30102), "C");
    // The password is asked once per send process, and kept in memory only.
    EXPECT_EQ(interaccio.Contrasenyes.size(), 1);
    EXPECT_FALSE(LlegeixFitxer(base + "_Envio.XML").contains("secret"));
}

// A service that takes the request and never answers: the call gives up after the settings'
// time limit, and the main thread serves its events (timers, painting) all the while.
TEST_P(EnviamentTest, AServiceThatNeverAnswersIsGivenUpAfterTheTimeLimitWithTheEventsServed)
{
    CreaEmpresaSII(331);
    Emesa(331, 33101, "F-9");
    // The server still takes the request but holds back its answer, so the time limit is what ends
    // the call.
    servidor->Calla(true);
    tSIIContextEnvio context = Context(331);
    // The least limit the settings take: the call waits it out whole.
    context.Settings.PosaValor("General/TiempoMaximo", "1");
    int tics = 0;
    QTimer rellotge;
    // At one tick every 20 ms, a wait of one second allows about 50 ticks. Requiring 20 leaves
    // room for a slow machine and still fails if the event loop is blocked.
    rellotge.setInterval(20);
    QObject::connect(&rellotge, &QTimer::timeout, [&tics] { ++tics; });
    rellotge.start();
    QElapsedTimer cronometre;
    cronometre.start();
    EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio);
    const qint64 ms = cronometre.elapsed();
    rellotge.stop();
    // Silence is lifted before the assertions, since a failing ASSERT would leave the function at
    // once.
    servidor->Calla(false);
    // The lower bound shows that the call really waited and did not fail early; it lies under the
    // 1000 ms limit to allow for timer tolerance.
    EXPECT_GE(ms, 750);
    EXPECT_LT(ms, 15000) << "the time limit was not honoured";
    EXPECT_GE(tics, 20) << "the main thread was blocked during the call";
    // No answer means no decision, so the record stays pending and can be sent again.
    EXPECT_EQ(Estat("TXSIIA", 33101), "P");
    ASSERT_EQ(interaccio.Errors.size(), 1);
    // "imeout" without its first letter matches both Timeout and timeout.
    EXPECT_TRUE(interaccio.Errors[0].contains(QStringLiteral("imeout")) || interaccio.Errors[0].contains(QStringLiteral("timed out")))
        << interaccio.Errors[0].toStdString();
    // The request did arrive, so the failure is the missing answer and not a failed connection.
    EXPECT_EQ(servidor->Peticions().size(), 1);
}

TEST_P(EnviamentTest, CertificateTheServiceDoesNotTrustIsRefused)
{
    CreaEmpresaSII(302);
    Emesa(302, 30201, "F-1");
    servidor->Respon(200, "text/xml", RespostaCorrecta("F-1"));
    tSIIContextEnvio context = Context(302);
    context.SerialCertificat = serialAlie;
    // True does not mean that the records were accepted: a failed exchange also returns true once
    // it has been logged and shown. The state in the database tells the outcome.
    EXPECT_TRUE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    // An accepting answer was ready but no request was recorded: the refusal comes in the
    // handshake, before any HTTP is read.
    EXPECT_TRUE(servidor->Peticions().isEmpty());
    EXPECT_EQ(Estat("TXSIIA", 30201), "P");
    const QString base = CarpetaLog() + "/SII_2018-03-05_101500";
    // The request log is written before the connection is tried, so it exists even here; the error
    // text takes the place of a reception log.
    EXPECT_EQ(FitxersLog(), QStringList({"SII_2018-03-05_101500_Envio.XML", "SII_2018-03-05_101500_Error.TXT"}));
    EXPECT_FALSE(LlegeixFitxer(base + "_Error.TXT").isEmpty());
    ASSERT_EQ(interaccio.Errors.size(), 1);
}

TEST_P(EnviamentTest, ServiceWhoseCertificateIsNotTrustedGetsNothing)
{
    CreaEmpresaSII(303);
    Emesa(303, 30301, "F-1");
    tSIIContextEnvio context = Context(303);
    // With a CA file that does not exist the server can't be verified, and the call stops before
    // any invoice data leaves.
    context.Settings.PosaValor("General/CA", carpeta.path() + "/no-hi-es.pem");
    EXPECT_TRUE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    EXPECT_TRUE(servidor->Peticions().isEmpty());
    EXPECT_EQ(Estat("TXSIIA", 30301), "P");
    EXPECT_EQ(interaccio.Errors.size(), 1);
}

TEST_P(EnviamentTest, HtmlAnswerIsKeptAndOpenedAndNoStateChanges)
{
    CreaEmpresaSII(304);
    Emesa(304, 30401, "F-1");
    // The status is 200, so it is the content type that marks this as a page for the user and not
    // a service answer.
    servidor->Respon(200, "text/html", "<html><body>Mantenimiento</body></html>");
    tSIIContextEnvio context = Context(304);
    EXPECT_TRUE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    const QString base = CarpetaLog() + "/SII_2018-03-05_101500";
    // The page is saved under its own extension and opened from there, while the error log records
    // the unexpected type.
    EXPECT_EQ(interaccio.Oberts, QStringList({base + "_Recepcion.Html"}));
    EXPECT_EQ(LlegeixFitxer(base + "_Recepcion.Html"), "<html><body>Mantenimiento</body></html>");
    EXPECT_TRUE(LlegeixFitxer(base + "_Error.TXT").startsWith("Received content of invalid Content-Type setting: text/html"));
    EXPECT_FALSE(QFile::exists(base + "_Recepcion.XML"));
    EXPECT_EQ(Estat("TXSIIA", 30401), "P");
}

TEST_P(EnviamentTest, SoapFaultIsLoggedAndShownAndNoStateChanges)
{
    CreaEmpresaSII(309);
    Emesa(309, 30901, "F-1");
    const QByteArray fault = "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body><env:Fault>"
                             "<faultcode>env:Client</faultcode><faultstring>Codigo[4102].El XML no cumple el esquema."
                             "</faultstring></env:Fault></env:Body></env:Envelope>";
    // A fault comes with HTTP status 500 but an XML body, which must still be read: the message
    // shown is the faultstring, and the whole envelope is kept as the reception log.
    servidor->Respon(500, "text/xml; charset=utf-8", fault);
    tSIIContextEnvio context = Context(309);
    EXPECT_TRUE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    const QString base = CarpetaLog() + "/SII_2018-03-05_101500";
    EXPECT_EQ(interaccio.Errors, QStringList({"Codigo[4102].El XML no cumple el esquema."}));
    EXPECT_EQ(LlegeixFitxer(base + "_Recepcion.XML"), fault);
    EXPECT_EQ(LlegeixFitxer(base + "_Error.TXT"), "Codigo[4102].El XML no cumple el esquema.");
    EXPECT_FALSE(QFile::exists(base + "_Recepcion.Html"));
    EXPECT_EQ(Estat("TXSIIA", 30901), "P");
}

TEST_P(EnviamentTest, WrongPasswordOrNoCertificateSendsNothing)
{
    CreaEmpresaSII(305);
    Emesa(305, 30501, "F-1");
    tSIIContextEnvio context = Context(305);
    interaccio.Contrasenya = "dolenta";
    // False is the result when the send stops before trying the service, here for the wrong
    // password and below for an empty serial.
    EXPECT_FALSE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    context.SerialCertificat.clear();
    EXPECT_FALSE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    EXPECT_TRUE(servidor->Peticions().isEmpty());
    // The two refused calls leave a single error message between them.
    EXPECT_EQ(interaccio.Errors.size(), 1);
}

TEST_P(EnviamentTest, BooksGoCancellationsFirstThenFirstSuppliesThenModifications)
{
    CreaEmpresaSII(306);
    // The company's row in TXSII is where the chosen certificate is stored in D_CERTIF, read back
    // at the end of this test.
    Insereix("TXSII", DbParams({{"D_EMPRESA", 306}}));
    // The rows are inserted in the reverse of the order expected on the wire, so following the
    // table's order would fail. State B yields the cancellation, a plain P the A0 supply, and P
    // with mark S the A1 modification.
    Emesa(306, 30601, "F-M", "P", "S");
    Emesa(306, 30602, "F-A0");
    Emesa(306, 30603, "F-B", "B");
    // The answer names none of the three invoices, so it accepts none of them; the same answer
    // serves all three requests.
    servidor->Respon(200, "text/xml", RespostaCorrecta("NINGUNA"));
    tSIIContextEnvio context = Context(306);
    // The mark "1" expands to the books ABCE, of which this company has records in the issued
    // invoices alone.
    EXPECT_TRUE(AcceptaEnvioSII(context, DonaLlibresMarcatsSII("1", false), false));
    const auto peticions = servidor->Peticions();
    ASSERT_EQ(peticions.size(), 3);
    EXPECT_TRUE(peticions[0].Cos.contains("<siiLR:BajaLRFacturasEmitidas>"));
    EXPECT_TRUE(peticions[1].Cos.contains("<sii:TipoComunicacion>A0</sii:TipoComunicacion>"));
    EXPECT_TRUE(peticions[2].Cos.contains("<sii:TipoComunicacion>A1</sii:TipoComunicacion>"));
    EXPECT_TRUE(context.fEnviat);
    EXPECT_EQ(interaccio.Contrasenyes.size(), 1);
    // The password is shared by the three requests and wiped when AcceptaEnvioSII ends; after a
    // direct EnviaMissatgeSII it stays for the next call.
    EXPECT_TRUE(context.Contrasenya->Bytes().isEmpty());
    EXPECT_EQ(Valor("SELECT D_CERTIF FROM TXSII WHERE D_EMPRESA=306").toString(), serial);
    // The stored serial wins even though it is second in the list. When it is not on offer, as in
    // the next line, the available one is proposed.
    EXPECT_EQ(DonaCertificatPredeterminatSII(Connexio(), 306, {serialAlie, serial}), serial);
    EXPECT_EQ(DonaCertificatPredeterminatSII(Connexio(), 306, {serialAlie}), serialAlie);
}

TEST_P(EnviamentTest, ProvincialTreasuryAskedFirstAndNothingPendingSaysSo)
{
    CreaEmpresaSII(307, "EMPRESA BIZKAIA", "48001");
    Emesa(307, 30701, "F-1");
    tSIIContextEnvio context = Context(307);
    // The user declines the question about the provincial treasury: nothing is sent and no error
    // is shown, yet the result is still true.
    interaccio.Respostes = {false};
    EXPECT_TRUE(AcceptaEnvioSII(context, "A", false));
    EXPECT_TRUE(servidor->Peticions().isEmpty());
    ASSERT_EQ(interaccio.Confirmacions.size(), 1);
    EXPECT_TRUE(interaccio.Confirmacions[0].contains("Bizkaia"));
    EXPECT_TRUE(interaccio.Errors.isEmpty());

    // Accepted: posted to the treasury's own address, the record accepted.
    servidor->Respon(200, "text/xml", RespostaCorrecta("F-1"));
    EXPECT_TRUE(AcceptaEnvioSII(context, "A", false));
    ASSERT_EQ(servidor->Peticions().size(), 1);
    EXPECT_TRUE(servidor->Peticions()[0].Capcaleres.startsWith("POST /bizkaia "));
    EXPECT_TRUE(servidor->Peticions()[0].Cos.contains("xmlns:sii=\"http://www.bizkaia.eus/ogasuna/sii/documentos/"));
    EXPECT_EQ(Estat("TXSIIA", 30701), "C");

    // Nothing left: message 62016.
    interaccio.Errors.clear();
    // The record is now in state C, so this third run finds nothing pending and says so.
    EXPECT_TRUE(AcceptaEnvioSII(context, "A", false));
    EXPECT_EQ(interaccio.Errors, QStringList({"No se ha enviado ningún registro."}));
}

TEST_P(EnviamentTest, ProductionServiceNeedsConfirmationAndAConfiguredHttpsAddress)
{
    CreaEmpresaSII(308);
    Emesa(308, 30801, "F-1");
    tSIIContextEnvio context = Context(308);
    // Outside test mode a confirmation comes before the call, and declining it returns false.
    context.ModeTest = false;
    interaccio.Respostes = {false};
    EXPECT_FALSE(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio));
    EXPECT_EQ(interaccio.Confirmacions.size(), 1);
    // The request log stays when the user declines.
    EXPECT_EQ(FitxersLog(), QStringList({"SII_2018-03-05_101500_Envio.XML"}));
    // The scheme is plain http, so the address is rejected with an exception instead of the false
    // returned for a refusal by the user.
    context.Settings.PosaValor("AEAT/Produccion/SuministroFactEmitidas", "http://127.0.0.1:1/ws");
    EXPECT_THROW(EnviaMissatgeSII(context, tmSuministroLRFacturasEmitidas, smPrimerEnvio), EM72Error);
    EXPECT_TRUE(servidor->Peticions().isEmpty());
}

// The stand-in demands a client certificate as the services do: a call without one never
// reaches it, so the refusals above are the certificate's.
TEST(ServeiSII, CallWithoutClientCertificateIsRefused)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    CertificatsDeProva certificats(carpeta.path());
    TlsTestServer servidor(certificats.FitxerServidor(), certificats.FitxerClauServidor(), certificats.FitxerCA());
    servidor.Respon(200, "text/xml", "<ok/>");
    // The deleter frees the handle even if an assertion leaves the test early.
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    // The URL and the CA file are both right, so the missing client certificate is the one thing
    // that differs from a normal call.
    const QByteArray url = servidor.URL().toUtf8();
    const QByteArray ca = certificats.FitxerCA().toUtf8();
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, ca.constData());
    // libcurl does not copy this text, so it must live until the transfer ends; a literal does.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, "<x/>");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 20L);
    // The plus sign turns the lambda into a plain function pointer, which a variadic function such
    // as curl_easy_setopt needs. Returning m * n tells libcurl that all the data was taken.
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, +[](char*, size_t m, size_t n, void*) { return m * n; });
    EXPECT_NE(curl_easy_perform(curl.get()), CURLE_OK);
    EXPECT_TRUE(servidor.Peticions().isEmpty());
}

TEST(SiiSettingsTest, AddressesByAdministrationAndMarkedBooks)
{
    SiiSettings settings;
    // With nothing set, the AEAT addresses come from built-in values, and the test flag selects a
    // different host.
    EXPECT_EQ(settings.AdrecaServei(saAEAT, true, "SuministroFactEmitidasPruebas"),
              "https://prewww1.aeat.es/wlpl/SSII-FACT/ws/fe/SiiFactFEV1SOAP");
    EXPECT_EQ(settings.AdrecaServei(saAEAT, false, "SuministroOpTrascendTribu"),
              "https://www1.agenciatributaria.gob.es/wlpl/SSII-FACT/ws/pm/SiiFactCMV1SOAP");
    // Navarra has no built-in test host, so the address is empty until one is set; the scheme and
    // path are then added around it.
    EXPECT_EQ(settings.AdrecaServei(saNavarra, true, "SuministroFactEmitidas"), "");
    settings.PosaValor("Navarra/HostPruebas", "pruebas.navarra.test");
    EXPECT_EQ(settings.AdrecaServei(saNavarra, true, "SuministroFactEmitidas"),
              "https://pruebas.navarra.test/SII_PRUEBAS.proxy/SiiMensajesXsdHandlet.ashx");
    EXPECT_EQ(DonaPortSII(tmBajaLRAgenciasViajes, true), "SuministroOpTrascendTribuPruebas");
    // "1" marks a group of books, and a single letter marks its own book in either case. With the
    // second argument true, B still passes but C gives an empty result.
    EXPECT_EQ(DonaLlibresMarcatsSII("1", false), "ABCE");
    EXPECT_EQ(DonaLlibresMarcatsSII("f", false), "F");
    EXPECT_EQ(DonaLlibresMarcatsSII("B", true), "B");
    EXPECT_EQ(DonaLlibresMarcatsSII("C", true), "");
}

// A settings file as the installation keeps it, Windows paths and all: each key is read from
// its own section.
TEST(SiiSettingsTest, EachKeyOfARealFileIsReadFromItsSection)
{
    QTemporaryDir arrel;
    ASSERT_TRUE(arrel.isValid());
    winpaths::setInstallRoot(arrel.path());
    // Runs on every way out of the test, including a failed ASSERT, so the install root does not
    // leak into later tests.
    auto restaura = qScopeGuard([] { winpaths::resetInstallRoot(); });
    QFile fitxer(arrel.filePath(QStringLiteral("SII.INI")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    // The text holds what tends to trip a reader: CRLF line ends, a comment line, spaces around an
    // equals sign, a comma inside a path and the key TiempoMaximo in two sections.
    fitxer.write("; SII settings\r\n"
                 "[General]\r\n"
                 "TiempoMaximo=45\r\n"
                 "CA=C:\\ZLINE72\\CERTS\\ca,propia.pem\r\n"
                 "CarpetaLog = C:\\ZLINE72\\SII_LOG2\\\r\n"
                 "\r\n"
                 "[AEAT]\r\n"
                 "HostPruebas=sii.prueba.test\r\n"
                 "[Navarra]\r\n"
                 "TiempoMaximo=9\r\n");
    fitxer.close();

    const SiiSettings settings = SiiSettings::Load();
    // 45 comes from [General]; the 9 under [Navarra] must not replace it.
    EXPECT_EQ(settings.TempsMaxim(), 45);
    // The prefix C:\ZLINE72 is mapped to the install root and backslashes become slashes. The
    // comma has to survive, where an INI reader such as QSettings would split the value into a
    // list.
    EXPECT_EQ(settings.FitxerCA(), arrel.path() + QStringLiteral("/CERTS/ca,propia.pem"));
    // The closing separator of the folder is kept.
    EXPECT_EQ(settings.CarpetaLog(), arrel.path() + QStringLiteral("/SII_LOG2/"));
    // HostPruebas replaces the host and leaves the scheme and the built-in path as they were.
    EXPECT_EQ(settings.AdrecaServei(saAEAT, true, QStringLiteral("SuministroFactEmitidasPruebas")),
              QStringLiteral("https://sii.prueba.test/wlpl/SSII-FACT/ws/fe/SiiFactFEV1SOAP"));
}

// Runs the EnviamentTest cases once on Firebird and once on MySQL, so SQL used by the send has to
// work on both. The plain TEST cases use no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, EnviamentTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
