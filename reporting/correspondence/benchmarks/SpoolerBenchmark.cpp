// 500 queued messages sent by the spooler (each row taken, marked, unpacked, turned from RTF
// into a MIME message, sent and its outcome written back) to the tests' local SMTP server,
// against libcurl sending the same 500 prebuilt MIME messages on one connection (STARTTLS and
// the log-in as the spooler's). Embedded Firebird, and MariaDB when a server is named. Both
// sides make their SMTP connection inside the clock; the databases are open before it. And a
// mailing of 1,000 e-mails with a 50 KB attachment each, the same way against curl.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "MariaDbFixture.h"
#include "MessagePackage.h"
#include "SendingThread.h"
#include "ServidorCorreuProva.h"
#include "Spooler.h"
#include "TempInstallRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int cMissatges = 500;

struct Entorn {
    TempInstallRoot* Arrel = nullptr;
    std::unique_ptr<MariaDbCaseDatabases> Bases;
    std::unique_ptr<tM72DadesDeThread> Context;
    std::unique_ptr<ServidorCorreuProva> Servidor;
    QByteArray Paquet;
};

std::optional<Entorn>& EntornDe(tM72Engine parEngine)
{
    static std::optional<Entorn> firebird;
    static std::optional<Entorn> mariadb;
    return parEngine == te_MySql ? mariadb : firebird;
}

// One installation root for the process, as the program has: a second root made for the other
// engine would move every later connection of the first engine's sending thread to it.
TempInstallRoot& ArrelDelProces()
{
    static TempInstallRoot arrel;
    return arrel;
}

Entorn& Prepara(tM72Engine parEngine)
{
    TempInstallRoot& arrel = ArrelDelProces();  // made before the environments, so removed after them
    std::optional<Entorn>& entorn = EntornDe(parEngine);
    if (entorn)
        return *entorn;
    entorn.emplace();
    entorn->Arrel = &arrel;
    entorn->Context = std::make_unique<tM72DadesDeThread>();
    entorn->Context->Engine = parEngine;
    if (parEngine == te_MySql) {
        entorn->Bases = std::make_unique<MariaDbCaseDatabases>();
        entorn->Context->IPServidor = entorn->Bases->ServerString();
    } else {
        PrepareFirebirdRoot(entorn->Arrel->file(QStringLiteral("firebird")));
    }
    entorn->Context->ObraBDCorrespondencia();
    entorn->Servidor = std::make_unique<ServidorCorreuProva>(ServidorCorreuProva::Smtp, QList<QByteArray>{});
    entorn->Paquet = EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Le enviamos el modelo 303 del "
                                          "primer trimestre. Importe a ingresar: 1.234,56 \\'80.\\par Un saludo.\\par}",
                                          {});
    return *entorn;
}

void OmpleCua(Entorn& parEntorn, const QByteArray& parPaquet, int parMissatges)
{
    DbConnection& c = parEntorn.Context->ConnexioCorrespondencia();
    c.ExecSQL(QStringLiteral("DELETE FROM SPOOLER"));
    c.StartTransaction();
    for (int i = 1; i <= parMissatges; ++i) {
        tM72Opcions p;
        p.fPosaValorOpcio(QStringLiteral("I"), i);
        p.fPosaValorOpcio(QStringLiteral("S"), parEntorn.Servidor->Servidor());
        p.fPosaValorOpcio(QStringLiteral("C"), DesxifraClau(QStringLiteral("secreta")));
        p.fPosaValorOpcio(QStringLiteral("A"), QStringLiteral("Modelo 303 - %1").arg(i));
        p.fPosaValorOpcio(QStringLiteral("M"), parPaquet);
        c.ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_SERIE, S_REINT, S_CODUSU, "
                                 "S_E_MAIL, S_SMTP_S, S_SMTP_U, S_SMTP_C, S_DTIPO, S_DADDR, S_ASUNTO, S_MENSAJE) VALUES "
                                 "(:I, 'A', '', '', 'N', 1, 'BENCH', 'ana@despacho.es', :S, 'ana', :C, 'E', "
                                 "'cliente@acme.es', :A, :M)"),
                  p);
    }
    c.Commit();
}

int Enviades(Entorn& parEntorn)
{
    auto q = parEntorn.Context->ConnexioCorrespondencia().Open(QStringLiteral("SELECT COUNT(*) FROM SPOOLER WHERE S_ESTADO='S'"));
    return q->Next() ? q->Value(0).toInt() : -1;
}

// Queues rows 1 to parMissatges and waits until the sending thread has taken every one.
void EnviaCua(tM72CorrespondenciaProcessadorSpooler& parSpooler, int parMissatges)
{
    for (int i = 1; i <= parMissatges; ++i)
        parSpooler.Encua(i, false);
    // The thread ends when the queue is empty.
    while (parSpooler.Thread && !parSpooler.Thread->wait(1))
        QCoreApplication::processEvents();
}

void Spooler(benchmark::State& state)
{
    const tM72Engine engine = state.range(0) == 1 ? te_MySql : te_FireBird;
    if (engine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    Entorn& entorn = Prepara(engine);
    for (auto _ : state) {
        state.PauseTiming();
        OmpleCua(entorn, entorn.Paquet, cMissatges);
        const int abans = entorn.Servidor->Missatges().size();
        tM72CorrespondenciaProcessadorSpooler spooler;
        const tM72DadesDeThread& principal = *entorn.Context;
        spooler.OnCopiaContext = [&principal](tM72DadesDeThread& parContext) {
            parContext.IPServidor = principal.IPServidor;
            parContext.Engine = principal.Engine;
        };
        state.ResumeTiming();
        EnviaCua(spooler, cMissatges);
        state.PauseTiming();
        if (entorn.Servidor->Missatges().size() - abans != cMissatges || Enviades(entorn) != cMissatges) {
            state.SkipWithError("not every message was sent");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["messages"] = cMissatges;
}

// The bare side: the messages as the server received them, sent again as they are.
struct Lectura {
    const QByteArray* Dades;
    qsizetype Posicio;
};

size_t LlegeixMissatge(char* parBuffer, size_t parMida, size_t parN, void* parDades)
{
    auto* lectura = static_cast<Lectura*>(parDades);
    const size_t resta = size_t(lectura->Dades->size() - lectura->Posicio);
    const size_t n = std::min(resta, parMida * parN);
    std::memcpy(parBuffer, lectura->Dades->constData() + lectura->Posicio, n);
    lectura->Posicio += qsizetype(n);
    return n;
}

// Sends the messages as they are on one connection, as the spooler's log-in; true when curl
// took every one.
bool EnviaAmbCurl(Entorn& entorn, const QList<QByteArray>& missatges)
{
    const QByteArray url = QStringLiteral("smtp://%1/").arg(entorn.Servidor->Servidor()).toUtf8();
    const QByteArray certificats = qgetenv("SSL_CERT_FILE");
    CURL* curl = curl_easy_init();
    curl_slist* per = curl_slist_append(nullptr, "<cliente@acme.es>");
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_USERNAME, "ana");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, "secreta");
    curl_easy_setopt(curl, CURLOPT_CAINFO, certificats.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<ana@despacho.es>");
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, per);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, LlegeixMissatge);
    bool ok = true;
    for (const QByteArray& missatge : std::as_const(missatges)) {
        Lectura lectura{&missatge, 0};
        curl_easy_setopt(curl, CURLOPT_READDATA, &lectura);
        ok = ok && curl_easy_perform(curl) == CURLE_OK;
    }
    curl_easy_cleanup(curl);
    curl_slist_free_all(per);
    return ok;
}

void BareCurl(benchmark::State& state)
{
    Entorn& entorn = Prepara(te_FireBird);
    // The spooler's own messages, built and sent once outside the clock.
    static QList<QByteArray> missatges;
    if (missatges.isEmpty()) {
        tM72SMTPCfg cfg{entorn.Servidor->Servidor(), QStringLiteral("ana"), QStringLiteral("secreta"),
                        QStringLiteral("ana@despacho.es")};
        tM72ProcessadorEnvio emissor(cfg);
        tM72LlistaAdjunts adjunts;
        tM72LlistaAdjunts cap;
        QByteArray cos;
        DesempaquetaMissatge(entorn.Paquet, &adjunts, cos);
        const int abans = entorn.Servidor->Missatges().size();
        for (int i = 1; i <= cMissatges; ++i)
            emissor.PeticioEnvio(QStringLiteral("Modelo 303 - %1").arg(i), QStringLiteral("cliente@acme.es"), teEMail, cap, cos);
        missatges = entorn.Servidor->Missatges().mid(abans);
        if (missatges.size() != cMissatges) {
            state.SkipWithError("the messages could not be prebuilt");
            return;
        }
    }
    for (auto _ : state) {
        const int abans = entorn.Servidor->Missatges().size();
        if (!EnviaAmbCurl(entorn, missatges) || entorn.Servidor->Missatges().size() - abans != cMissatges) {
            state.SkipWithError("not every bare message was sent");
            return;
        }
    }
    state.counters["messages"] = cMissatges;
}

// A mailing of 1,000 e-mails each carrying a 50 KB attachment: the queue sent by the spooler
// against libcurl sending the same messages (as the server received them) on one connection,
// both inside one round, the ratio the spooler over curl.
const int cMissatgesAdjunt = FullOrBrief(1000, 20);
constexpr int cMidaAdjunt = 50 * 1024;

QByteArray PaquetAmbAdjunt(Entorn& parEntorn)
{
    static QByteArray paquet;
    if (!paquet.isEmpty())
        return paquet;
    const QString cami = parEntorn.Arrel->file(QStringLiteral("informe303.pdf"));
    QFile fitxer(cami);
    if (!fitxer.open(QIODevice::WriteOnly))
        return {};
    QByteArray dades(cMidaAdjunt, Qt::Uninitialized);
    quint32 llavor = 303;
    for (char& c : dades) {
        llavor = llavor * 1103515245u + 12345u;
        c = char(llavor >> 24);
    }
    fitxer.write(dades);
    fitxer.close();
    tM72Adjunt adjunt;
    adjunt.Nom = QStringLiteral("Modelo 303");
    adjunt.FitxersAdjunts = {tM72FitxerAdjunt{cami, false, QStringLiteral("informe303.pdf")}};
    paquet = EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Le adjuntamos el modelo 303 del "
                                  "primer trimestre.\\par Un saludo.\\par}",
                                  {adjunt});
    return paquet;
}

// The spooler's messages with their attachment, built and sent once outside the clock.
QList<QByteArray> MissatgesAmbAdjunt(Entorn& parEntorn)
{
    static QList<QByteArray> missatges;
    if (!missatges.isEmpty())
        return missatges;
    tM72SMTPCfg cfg{parEntorn.Servidor->Servidor(), QStringLiteral("ana"), QStringLiteral("secreta"),
                    QStringLiteral("ana@despacho.es")};
    tM72ProcessadorEnvio emissor(cfg);
    tM72LlistaAdjunts adjunts;
    QByteArray cos;
    DesempaquetaMissatge(PaquetAmbAdjunt(parEntorn), &adjunts, cos);
    const int abans = parEntorn.Servidor->Missatges().size();
    for (int i = 1; i <= cMissatgesAdjunt; ++i)
        emissor.PeticioEnvio(QStringLiteral("Modelo 303 - %1").arg(i), QStringLiteral("cliente@acme.es"), teEMail, adjunts,
                             cos);
    missatges = parEntorn.Servidor->Missatges().mid(abans);
    return missatges;
}

void MailingAmbAdjuntContraCurl(benchmark::State& state)
{
    const tM72Engine engine = state.range(0) == 1 ? te_MySql : te_FireBird;
    if (engine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    Entorn& entorn = Prepara(engine);
    const QByteArray paquet = PaquetAmbAdjunt(entorn);
    const QList<QByteArray> missatges = MissatgesAmbAdjunt(entorn);
    if (paquet.isEmpty() || missatges.size() != cMissatgesAdjunt
        || !missatges.constFirst().contains("informe303.pdf")) {
        state.SkipWithError("the messages with their attachment could not be prebuilt");
        return;
    }
    double totalSpooler = 0, totalCurl = 0;
    for (auto _ : state) {
        OmpleCua(entorn, paquet, cMissatgesAdjunt);
        tM72CorrespondenciaProcessadorSpooler spooler;
        const tM72DadesDeThread& principal = *entorn.Context;
        spooler.OnCopiaContext = [&principal](tM72DadesDeThread& parContext) {
            parContext.IPServidor = principal.IPServidor;
            parContext.Engine = principal.Engine;
        };
        int abans = entorn.Servidor->Missatges().size();
        QElapsedTimer rellotge;
        rellotge.start();
        EnviaCua(spooler, cMissatgesAdjunt);
        const double tempsSpooler = rellotge.nsecsElapsed() / 1e9;
        const QList<QByteArray> rebuts = entorn.Servidor->Missatges().mid(abans);
        if (rebuts.size() != cMissatgesAdjunt || Enviades(entorn) != cMissatgesAdjunt
            || rebuts.constLast().size() < cMidaAdjunt * 4 / 3) {
            state.SkipWithError("not every message was sent with its attachment");
            return;
        }
        abans = entorn.Servidor->Missatges().size();
        rellotge.restart();
        const bool ok = EnviaAmbCurl(entorn, missatges);
        totalCurl += rellotge.nsecsElapsed() / 1e9;
        totalSpooler += tempsSpooler;
        if (!ok || entorn.Servidor->Missatges().size() - abans != cMissatgesAdjunt) {
            state.SkipWithError("not every bare message was sent");
            return;
        }
        state.SetIterationTime(tempsSpooler);
    }
    state.counters["messages"] = cMissatgesAdjunt;
    state.counters["spooler/curl"] = totalSpooler / totalCurl;
}

double Minim(const std::vector<double>& parValors)
{
    return *std::min_element(parValors.begin(), parValors.end());
}
double Maxim(const std::vector<double>& parValors)
{
    return *std::max_element(parValors.begin(), parValors.end());
}

}  // namespace

BENCHMARK(Spooler)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareCurl)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MailingAmbAdjuntContraCurl)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(BenchmarkRounds(5))
    ->ReportAggregatesOnly()
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char** argv)
{
    // The message's text is laid out as the program lays it out: fonts need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    EntornDe(te_FireBird).reset();
    EntornDe(te_MySql).reset();
    return resultat;
}
