// A group e-mail mailing of the old correspondence, written and sent: one message file for the
// group (an RTF body), one spool record per recipient appended and each entry e-mailed at once
// through the old SMTP sender (a worker thread per message, the mailing's one SMTP session kept
// from message to message as the merge's run of a selection keeps it), against bare libcurl
// sending the same messages (as the server received them from the first run) one after another
// on one connection. Both talk to the tests' mail server on
// 127.0.0.1 with STARTTLS and the log-in. The recipient count is the argument: 100 for a quick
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

#include <curl/curl.h>

#include <QApplication>
#include <QDir>
#include <QFile>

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
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_CAINFO, certificats.constData());
        curl_easy_setopt(curl, CURLOPT_USERNAME, "ana");
        curl_easy_setopt(curl, CURLOPT_PASSWORD, "secreta");
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<asesoria@taxora.es>");
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &LlegeixMissatgeCurl);
        for (int n = 0; n < destinataris; ++n) {
            const QByteArray per = "<cliente" + QByteArray::number(n + 1) + "@acme.es>";
            curl_slist* destins = curl_slist_append(nullptr, per.constData());
            LecturaCurl lectura{&missatges.at(n), 0};
            curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destins);
            curl_easy_setopt(curl, CURLOPT_READDATA, &lectura);
            const CURLcode codi = curl_easy_perform(curl);
            curl_slist_free_all(destins);
            if (codi != CURLE_OK) {
                curl_easy_cleanup(curl);
                parState.SkipWithError(curl_easy_strerror(codi));
                return;
            }
        }
        curl_easy_cleanup(curl);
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

BENCHMARK(BM_GroupMailingOldSender)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareCurlOneConnection)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    // The framework goes while the application is still there.
    FrameworkCreat().reset();
    return resultat;
}
