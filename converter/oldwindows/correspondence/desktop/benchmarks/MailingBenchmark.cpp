// A group e-mail mailing of the old correspondence, written and sent: one message file for the
// group (an RTF body), one spool record per recipient appended and each entry e-mailed at once
// through the old SMTP sender (a worker thread per message, the mailing's one SMTP session kept
// from message to message as the merge's run of a selection keeps it), against bare libcurl
// sending the same messages (as the server received them from the first run) one after another
// on one connection, and against bare GMime and libcurl composing each message (the body's RTF
// read into HTML and plain text once, each recipient's message written by GMime) and sending it
// on one connection, without the spool's record and message file; and the same bare mailing with
// the old program's own reads and writes done with plain calls (the group's message file written
// once and read for each message, each recipient's spool record appended by the engine's calls).
// All talk to the tests' mail server on 127.0.0.1 with STARTTLS and the log-in. The recipient count is the argument: 100 for a quick
// run, 1000 for the real measure. An entry not sent, or a server that did not get every message,
// stops the run.

#include "StartedFramework.h"

#include "M61SMTP.Regles.h"
#include "MailSpool.h"
#include "ServidorCorreuProva.h"
#include "SpoolEmail.h"
#include "SpoolWriter.Regles.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include "Rtf.h"

#include <curl/curl.h>
// GLib's headers name a struct member as Qt's keyword macro does.
#ifdef signals
#undef signals
#endif
#include <gmime/gmime.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <functional>
#include <map>
#include <memory>

namespace {

const QString kCosMailing = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Estimado cliente:\\par "
                                           "Le recordamos que el plazo del modelo 303 del segundo trimestre termina "
                                           "el 20 de julio.\\par Un saludo.\\par}");

// The framework started as the converter starts it, once for the run.
class FrameworkMailing {
public:
    FrameworkMailing()
    {
        QDir().mkpath(CamiLocal(QStringLiteral("C:\\VELTR\\")));
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        InicialitzaMarcAntic({});
        BlocPrincipalConvertidor({});
        TM61GLOB& glob = *M61GLOB;
        glob.NomPrograma = QStringLiteral("TAXORA7");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CarpetaSpooler = QStringLiteral("C:\\VELTR\\SPOOLER\\");
        QDir().mkpath(CamiLocal(glob.CarpetaSpooler));
        CertificatServidorCorreuProva::Instancia();
        // A mailing to a selection shows no window per message.
        MostraFinestraEnviament = false;
    }
    ~FrameworkMailing()
    {
        FinalitzaMarcAntic();
        AlliberaConnexionsCB();
    }

private:
    TempInstallRoot fArrel;
};

std::unique_ptr<FrameworkMailing>& FrameworkCreat()
{
    static std::unique_ptr<FrameworkMailing> framework;
    return framework;
}

FrameworkMailing& Framework()
{
    if (!FrameworkCreat())
        FrameworkCreat() = std::make_unique<FrameworkMailing>();
    return *FrameworkCreat();
}

// The messages the server got from the old mailing of each recipient count, for the bare baseline.
QList<QByteArray>& MissatgesRebuts(int parDestinataris)
{
    static std::map<int, QList<QByteArray>> missatges;
    return missatges[parDestinataris];
}

tM61EnvDadesSpooler DadesMailing(int parN)
{
    tM61EnvDadesSpooler dades;
    dades.EMail = QStringLiteral("cliente%1@acme.es").arg(parN);
    dades.Empresa = QStringLiteral("CLIENTE %1 SL").arg(parN);
    dades.Assumpte = QStringLiteral("Modelo 303");
    dades.Origen = QStringLiteral("asesoria@taxora.es");
    dades.Cos = kCosMailing;
    dades.Grup = true;
    dades.ModeEnviament = QStringLiteral("A");
    return dades;
}

void BM_GroupMailingOldSender(benchmark::State& parState)
{
    Framework();
    const int destinataris = int(parState.range(0));
    for (auto _ : parState) {
        parState.PauseTiming();
        auto servidor = std::make_unique<ServidorCorreuProva>(ServidorCorreuProva::Smtp, QList<QByteArray>());
        QFile::remove(CamiLocal(QStringLiteral("C:\\VELTR\\SPOOLER\\PSSPOOL2.DBF")));
        std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false);
        if (!spool) {
            parState.SkipWithError("the spool cannot be opened");
            return;
        }
        parState.ResumeTiming();
        const tM61EnvDadesSpooler grup = DadesMailing(0);
        const QString nom = CreaFitxerMissatgeSpool(M61GLOB->CarpetaSpooler, true);
        if (nom.isEmpty() || !EscriuFitxerMissatgeSpool(CamiLocal(NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler) + nom),
                                                        grup, CamiLocal(QStringLiteral("C:\\VELTR\\SINPIEZAS")), QString())) {
            parState.SkipWithError("the message file cannot be written");
            return;
        }
        TRemitentSpool remitent;
        remitent.LletraUsuari = QStringLiteral("A");
        auto lot = std::make_unique<tM61LotEnviamentSMTP>();
        for (int n = 1; n <= destinataris; ++n) {
            if (!AfegeixRegistreSpool(*spool, DadesMailing(n), nom, remitent)) {
                parState.SkipWithError("a record cannot be appended");
                return;
            }
            QString estat;
            EnviaEntradaSpoolPerCorreu(servidor->Servidor(), true, QStringLiteral("ana"), QStringLiteral("secreta"), false,
                                       QString(), *spool, estat);
            if (estat != u"S") {
                const std::string motiu = ("entry not sent: " + DarrerEnviamentSMTP().Detalls.join(u' ')).toStdString();
                parState.SkipWithError(motiu.c_str());
                return;
            }
        }
        // The session's end (QUIT) is the mailing's.
        lot.reset();
        parState.PauseTiming();
        MissatgesRebuts(destinataris) = servidor->Missatges();
        if (MissatgesRebuts(destinataris).size() != destinataris) {
            parState.SkipWithError("the server did not get every message");
            return;
        }
        spool.reset();
        servidor.reset();
        parState.ResumeTiming();
    }
    parState.counters["messages/s"] =
        benchmark::Counter(double(destinataris) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

struct LecturaCurl {
    const QByteArray* Missatge = nullptr;
    qsizetype Posicio = 0;
};

size_t LlegeixMissatgeCurl(char* parDesti, size_t parMida, size_t parNombre, void* parLectura)
{
    auto* lectura = static_cast<LecturaCurl*>(parLectura);
    const size_t resta = size_t(lectura->Missatge->size() - lectura->Posicio);
    const size_t copia = std::min(resta, parMida * parNombre);
    memcpy(parDesti, lectura->Missatge->constData() + lectura->Posicio, copia);
    lectura->Posicio += qsizetype(copia);
    return copia;
}

// A session on the test server with curl's plain options, as the old sender's account sets them.
CURL* SessioCurlNua(const QByteArray& parUrl, const QByteArray& parCertificats)
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, parUrl.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_CAINFO, parCertificats.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, "ana");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, "secreta");
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<asesoria@taxora.es>");
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &LlegeixMissatgeCurl);
    return curl;
}

// One message to client number parClient on that session's connection.
CURLcode EnviaCurlNu(CURL* parCurl, int parClient, const QByteArray& parMissatge)
{
    const QByteArray per = "<cliente" + QByteArray::number(parClient) + "@acme.es>";
    curl_slist* destins = curl_slist_append(nullptr, per.constData());
    LecturaCurl lectura{&parMissatge, 0};
    curl_easy_setopt(parCurl, CURLOPT_MAIL_RCPT, destins);
    curl_easy_setopt(parCurl, CURLOPT_READDATA, &lectura);
    const CURLcode codi = curl_easy_perform(parCurl);
    curl_slist_free_all(destins);
    return codi;
}

// Clients 1 to parClients each sent their message on one session; false, the run skipped with
// curl's reason, at the first refused.
bool EnviaATotsCurlNu(benchmark::State& parState, const QByteArray& parUrl, const QByteArray& parCertificats,
                      int parClients, const std::function<QByteArray(int)>& parMissatge)
{
    CURL* curl = SessioCurlNua(parUrl, parCertificats);
    for (int n = 1; n <= parClients; ++n) {
        const CURLcode codi = EnviaCurlNu(curl, n, parMissatge(n));
        if (codi != CURLE_OK) {
            curl_easy_cleanup(curl);
            parState.SkipWithError(curl_easy_strerror(codi));
            return false;
        }
    }
    curl_easy_cleanup(curl);
    return true;
}

void BM_BareCurlOneConnection(benchmark::State& parState)
{
    Framework();
    const int destinataris = int(parState.range(0));
    if (MissatgesRebuts(destinataris).size() != destinataris) {
        parState.SkipWithError("run the old mailing first (same count)");
        return;
    }
    const QList<QByteArray> missatges = MissatgesRebuts(destinataris);
    const QByteArray certificats = qgetenv("SSL_CERT_FILE");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : parState) {
        parState.PauseTiming();
        auto servidor = std::make_unique<ServidorCorreuProva>(ServidorCorreuProva::Smtp, QList<QByteArray>());
        const QByteArray url = "smtp://" + servidor->Servidor().toUtf8();
        parState.ResumeTiming();
        if (!EnviaATotsCurlNu(parState, url, certificats, destinataris,
                              [&missatges](int parClient) { return missatges.at(parClient - 1); }))
            return;
        parState.PauseTiming();
        const bool totes = servidor->Missatges().size() == destinataris;
        servidor.reset();
        parState.ResumeTiming();
        if (!totes) {
            parState.SkipWithError("the server did not get every message");
            return;
        }
    }
    parState.counters["messages/s"] =
        benchmark::Counter(double(destinataris) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

// One recipient's message as GMime writes it: the group's body as HTML and as plain text.
QByteArray MissatgeGMime(int parN, const QByteArray& parHTML, const QByteArray& parText)
{
    GMimeMessage* missatge = g_mime_message_new(TRUE);
    g_mime_message_add_mailbox(missatge, GMIME_ADDRESS_TYPE_FROM, nullptr, "asesoria@taxora.es");
    const QByteArray per = "cliente" + QByteArray::number(parN) + "@acme.es";
    const QByteArray nom = "CLIENTE " + QByteArray::number(parN) + " SL";
    g_mime_message_add_mailbox(missatge, GMIME_ADDRESS_TYPE_TO, nom.constData(), per.constData());
    g_mime_message_set_subject(missatge, "Modelo 303", "utf-8");
    GDateTime* ara = g_date_time_new_now_utc();
    g_mime_message_set_date(missatge, ara);
    g_date_time_unref(ara);
    const QByteArray id = "<" + QByteArray::number(parN) + ".bare@taxora.es>";
    g_mime_object_set_header(GMIME_OBJECT(missatge), "Message-ID", id.constData(), "utf-8");
    GMimeMultipart* alternativa = g_mime_multipart_new_with_subtype("alternative");
    for (const auto& [subtipus, cos] : {std::pair{"plain", &parText}, std::pair{"html", &parHTML}}) {
        GMimePart* part = g_mime_part_new_with_type("text", subtipus);
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(part), "charset", "utf-8");
        GMimeStream* flux = g_mime_stream_mem_new_with_buffer(cos->constData(), size_t(cos->size()));
        GMimeDataWrapper* contingut = g_mime_data_wrapper_new_with_stream(flux, GMIME_CONTENT_ENCODING_DEFAULT);
        g_object_unref(flux);
        g_mime_part_set_content(part, contingut);
        g_object_unref(contingut);
        g_mime_part_set_content_encoding(part, g_mime_part_get_best_content_encoding(part, GMIME_ENCODING_CONSTRAINT_7BIT));
        g_mime_multipart_add(alternativa, GMIME_OBJECT(part));
        g_object_unref(part);
    }
    g_mime_message_set_mime_part(missatge, GMIME_OBJECT(alternativa));
    g_object_unref(alternativa);
    GMimeStream* sortida = g_mime_stream_mem_new();
    GMimeFormatOptions* opcions = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(opcions, GMIME_NEWLINE_FORMAT_DOS);
    g_mime_object_write_to_stream(GMIME_OBJECT(missatge), opcions, sortida);
    g_mime_format_options_free(opcions);
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(sortida));
    QByteArray escrit(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
    g_object_unref(sortida);
    g_object_unref(missatge);
    return escrit;
}

// The mailing's RTF body read once into the HTML and plain text of every message.
bool CosHtmlIText(benchmark::State& parState, QByteArray& parHtml, QByteArray& parText)
{
    QTextDocument document;
    if (!rtf::Read(kCosMailing.toLatin1(), document)) {
        parState.SkipWithError("the body cannot be read");
        return false;
    }
    parHtml = document.toHtml().toUtf8();
    parText = document.toPlainText().toUtf8();
    return true;
}

void BM_BareGMimeCurlOneConnection(benchmark::State& parState)
{
    Framework();
    const int destinataris = int(parState.range(0));
    const QByteArray certificats = qgetenv("SSL_CERT_FILE");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    g_mime_init();
    for (auto _ : parState) {
        parState.PauseTiming();
        auto servidor = std::make_unique<ServidorCorreuProva>(ServidorCorreuProva::Smtp, QList<QByteArray>());
        const QByteArray url = "smtp://" + servidor->Servidor().toUtf8();
        parState.ResumeTiming();
        QByteArray html, text;
        if (!CosHtmlIText(parState, html, text))
            return;
        if (!EnviaATotsCurlNu(parState, url, certificats, destinataris,
                              [&html, &text](int parClient) { return MissatgeGMime(parClient, html, text); }))
            return;
        parState.PauseTiming();
        const QList<QByteArray> rebuts = servidor->Missatges();
        servidor.reset();
        parState.ResumeTiming();
        if (rebuts.size() != destinataris || !rebuts.last().contains("Modelo 303") || !rebuts.last().contains("text/html")) {
            parState.SkipWithError("the server did not get every message");
            return;
        }
    }
    parState.counters["messages/s"] =
        benchmark::Counter(double(destinataris) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

// A recipient's spool record written with the engine's plain calls: appended once with the
// fields the old sender's record holds.
bool AfegeixRegistreNu(TM61Taula& parSpool, int parN, const QByteArray& parFitxer)
{
    TW14PtrCBDLL& motor = parSpool.Binding();
    DATA4* dades = parSpool.DadesMotor();
    motor.d4appendStart(dades, 0);
    motor.d4blank(dades);
    const auto posa = [&](const char* parCamp, const QByteArray& parValor) {
        motor.f4assignN(motor.d4fieldJ(dades, short(motor.d4fieldNumber(dades, parCamp))), parValor.constData(),
                        unsigned(parValor.size()));
    };
    const QByteArray n = QByteArray::number(parN);
    posa("S_ESTADO", "S");
    posa("S_EMAILC", "N");
    posa("S_DIAHORA", QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm")).toLatin1());
    posa("S_GRUPO", "1");
    posa("S_REINT", "3");
    posa("S_FICH", parFitxer);
    posa("S_USUENV", "A");
    posa("S_EMPRESA", "CLIENTE " + n + " SL");
    posa("S_ASUNTO", "Modelo 303");
    posa("S_ORIGEN", "asesoria@taxora.es");
    posa("S_TELFAX", "cliente" + n + "@acme.es");
    return motor.d4append(dades) == 0 && motor.d4flush(dades) == 0;
}

// The bare GMime and curl mailing that also does the old sender's own reads and writes with
// plain calls: the group's message file written once and read for every message, each
// recipient's spool record appended.
void BM_BareGMimeCurlSpoolOneConnection(benchmark::State& parState)
{
    Framework();
    const int destinataris = int(parState.range(0));
    const QByteArray certificats = qgetenv("SSL_CERT_FILE");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    g_mime_init();
    const QString fitxer = CamiLocal(QStringLiteral("C:\\VELTR\\SPOOLER\\FX_BARE.TMP"));
    for (auto _ : parState) {
        parState.PauseTiming();
        auto servidor = std::make_unique<ServidorCorreuProva>(ServidorCorreuProva::Smtp, QList<QByteArray>());
        const QByteArray url = "smtp://" + servidor->Servidor().toUtf8();
        QFile::remove(CamiLocal(QStringLiteral("C:\\VELTR\\SPOOLER\\PSSPOOL2.DBF")));
        std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false);
        if (!spool) {
            parState.SkipWithError("the spool cannot be opened");
            return;
        }
        parState.ResumeTiming();
        {
            QFile missatge(fitxer);
            if (!missatge.open(QIODevice::WriteOnly | QIODevice::Truncate) || missatge.write(kCosMailing.toLatin1()) < 0
                || !missatge.flush()) {
                parState.SkipWithError("the message file cannot be written");
                return;
            }
        }
        QByteArray html, text;
        if (!CosHtmlIText(parState, html, text))
            return;
        bool escrit = true;
        const auto missatge = [&](int parClient) {
            QFile llegit(fitxer);
            escrit = escrit && llegit.open(QIODevice::ReadOnly) && !llegit.readAll().isEmpty()
                     && AfegeixRegistreNu(*spool, parClient, "FX_BARE.TMP");
            return MissatgeGMime(parClient, html, text);
        };
        if (!EnviaATotsCurlNu(parState, url, certificats, destinataris, missatge))
            return;
        parState.PauseTiming();
        const QList<QByteArray> rebuts = servidor->Missatges();
        const long registres = spool->Binding().d4recCountDo(spool->DadesMotor());
        spool.reset();
        servidor.reset();
        parState.ResumeTiming();
        if (!escrit || registres != destinataris) {
            parState.SkipWithError("a record or the message file was not written");
            return;
        }
        if (rebuts.size() != destinataris || !rebuts.last().contains("Modelo 303")) {
            parState.SkipWithError("the server did not get every message");
            return;
        }
    }
    parState.counters["messages/s"] =
        benchmark::Counter(double(destinataris) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_GroupMailingOldSender)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareCurlOneConnection)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareGMimeCurlOneConnection)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareGMimeCurlSpoolOneConnection)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    // The framework goes while the application is still there.
    FrameworkCreat().reset();
    return resultat;
}
