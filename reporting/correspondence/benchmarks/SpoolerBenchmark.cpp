// 500 queued messages sent by the spooler (each row taken, marked, unpacked, turned from RTF
// into a MIME message, sent and its outcome written back) to the tests' local SMTP server,
// against libcurl sending the same 500 prebuilt MIME messages on one connection (STARTTLS and
// the log-in as the spooler's). Embedded Firebird, and MariaDB when a server is named. Both
// sides make their SMTP connection inside the clock; the databases are open before it. And a
// mailing of 1,000 e-mails with a 50 KB attachment each, the same way against curl.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.TaulesComunes.h"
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
#include <QLocale>
#include <QRandomGenerator>

#include <curl/curl.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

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

// The honest bare side: the sending thread's same reads, message and writes with plain calls.
// The rows are taken by batches of 100 (their states read, each marked "@", one commit), each
// row read with its package in one read-only transaction, the package opened by libzip, the
// MIME message written by string building (the text and HTML of the letter from the program's
// conversion, done once for a text that repeats, as the thread does; the attachment's base64
// once for a package that repeats), uploaded by curl on one connection, and the batch's
// outcomes written in one transaction.
constexpr int cLotNu = 100;

struct PaquetObert {
    QByteArray Paquet;
    QByteArray Rtf;
    QByteArray NomAdjunt;
    QByteArray Base64Adjunt;  // CR LF lines
    QByteArray Text;          // quoted-printable
    QByteArray Html;
};

QByteArray QuotedPrintable(const QByteArray& parText)
{
    QByteArray resultat;
    resultat.reserve(parText.size() * 11 / 10 + 16);
    int columna = 0;
    static const char hex[] = "0123456789ABCDEF";
    const auto posa = [&](const char* parDades, int parMida) {
        if (columna + parMida > 75) {
            resultat += "=\r\n";
            columna = 0;
        }
        resultat.append(parDades, parMida);
        columna += parMida;
    };
    for (qsizetype i = 0; i < parText.size(); ++i) {
        const auto c = static_cast<unsigned char>(parText[i]);
        if (c == '\n') {
            resultat += "\r\n";
            columna = 0;
            continue;
        }
        const bool finalLinia = i + 1 == parText.size() || parText[i + 1] == '\n';
        if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !finalLinia)) {
            const char u = char(c);
            posa(&u, 1);
        } else {
            const char e[3] = {'=', hex[c >> 4], hex[c & 15]};
            posa(e, 3);
        }
    }
    return resultat;
}

QByteArray Base64Linies(const QByteArray& parDades)
{
    const QByteArray tot = parDades.toBase64();
    QByteArray resultat;
    resultat.reserve(tot.size() + tot.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < tot.size(); i += 76)
        resultat.append(tot.constData() + i, std::min<qsizetype>(76, tot.size() - i)).append("\r\n");
    return resultat;
}

// The package's entries read with libzip's plain calls: the letter and the first attachment.
bool ObrePaquet(const QByteArray& parPaquet, PaquetObert& parObert)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* font = zip_source_buffer_create(parPaquet.constData(), zip_uint64_t(parPaquet.size()), 0, &error);
    zip_t* zip = font ? zip_open_from_source(font, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(font);
        return false;
    }
    parObert.Paquet = parPaquet;
    parObert.NomAdjunt.clear();
    QByteArray adjunt;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t estat;
        zip_file_t* fitxer = zip_stat_index(zip, zip_uint64_t(i), 0, &estat) == 0 ? zip_fopen_index(zip, zip_uint64_t(i), 0) : nullptr;
        if (!fitxer)
            continue;
        QByteArray dades(qsizetype(estat.size), Qt::Uninitialized);
        zip_fread(fitxer, dades.data(), estat.size);
        zip_fclose(fitxer);
        const QByteArray nom(estat.name);
        if (nom.compare("MSG.RTF", Qt::CaseInsensitive) == 0)
            parObert.Rtf = dades;
        else if (parObert.NomAdjunt.isEmpty()) {
            parObert.NomAdjunt = nom.mid(nom.lastIndexOf('#') + 1);
            adjunt = dades;
        }
    }
    zip_close(zip);
    parObert.Base64Adjunt = adjunt.isEmpty() ? QByteArray() : Base64Linies(adjunt);
    return true;
}

QByteArray Frontera()
{
    return "=-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "=_";
}

QByteArray MissatgeNu(const PaquetObert& parPaquet, const QByteArray& parDe, const QByteArray& parPer,
                      const QByteArray& parAssumpte, const QByteArray& parPrograma)
{
    const QByteArray alternativa = Frontera();
    QByteArray cos = "Content-Type: multipart/alternative; boundary=\"" + alternativa + "\"\r\n\r\n--" + alternativa
                     + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                     + parPaquet.Text + "\r\n--" + alternativa
                     + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                     + parPaquet.Html + "\r\n--" + alternativa + "--\r\n";
    QByteArray missatge;
    missatge.reserve(cos.size() + parPaquet.Base64Adjunt.size() + 1024);
    missatge += "Date: "
                + QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss +0000")).toLatin1()
                + "\r\nFrom: " + parDe + "\r\nSubject: " + parAssumpte + "\r\nTo: " + parPer + "\r\nOrganization: " + parPrograma + "\r\nX-Mailer: " + parPrograma
                + "\r\nMIME-Version: 1.0\r\n";
    if (parPaquet.NomAdjunt.isEmpty())
        return missatge + cos;
    const QByteArray mixta = Frontera();
    missatge += "Content-Type: multipart/mixed; boundary=\"" + mixta + "\"\r\n\r\n--" + mixta + "\r\n" + cos + "\r\n--" + mixta
                + "\r\nContent-Type: application/pdf; name=" + parPaquet.NomAdjunt + "\r\nContent-Disposition: attachment; filename=" + parPaquet.NomAdjunt
                + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    missatge += parPaquet.Base64Adjunt;
    missatge += "\r\n--" + mixta + "--\r\n";
    return missatge;
}

struct PassadaNua {
    double Segons = 0;
    int Enviats = 0;
    QByteArray Darrer;  // the last message uploaded
};

// The rows 1 to parMissatges, pending, sent the thread's way with plain calls.
PassadaNua EnviaNu(Entorn& parEntorn, int parMissatges)
{
    PassadaNua passada;
    QElapsedTimer rellotge;
    rellotge.start();
    // A connection of its own, as the thread opens: on MariaDB without the compressed protocol.
    tM72DadesDeThread context;
    context.IPServidor = parEntorn.Context->IPServidor;
    context.Engine = parEntorn.Context->Engine;
    context.ObraBDCorrespondencia();
    DbConnection& c = context.ConnexioCorrespondencia();
    if (context.Engine == te_MySql) {
        for (QString& param : c.Params())
            if (param.startsWith(QLatin1String("Compress="), Qt::CaseInsensitive))
                param = QStringLiteral("Compress=False");
        c.Disconnect();
        c.Connect();
    }
    const bool ambMotiu = c.Open(QStringLiteral("SELECT * FROM SPOOLER WHERE 1=0"))->FieldIndex(QString::fromLatin1(cCampMotiuSpooler)) >= 0;
    const QString estat = QStringLiteral("UPDATE SPOOLER SET S_ESTADO=?,S_DIAHORA=?,S_DIAHORAO=?") +
                          (ambMotiu ? QStringLiteral(",S_MOTIVO=?") : QString()) + QStringLiteral(" WHERE S_ID=?");
    const auto valors = [ambMotiu](qint64 parID, const QString& parEstat, const QString& parMotiu) {
        const QString diaHora = tM72CorrespondenciaProcessadorSpooler::DonaDiaHoraEnvio(QDateTime::currentDateTime());
        QVariantList v{parEstat, diaHora, tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(diaHora, parEstat)};
        if (ambMotiu)
            v << parMotiu;
        return v << parID;
    };
    CURL* curl = curl_easy_init();
    const QByteArray certificats = qgetenv("SSL_CERT_FILE");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_CAINFO, certificats.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, LlegeixMissatge);
    PaquetObert paquet;
    const QByteArray programa = tM72ProcessadorEnvio(tM72SMTPCfg()).CodiPrograma.toUtf8();
    for (int primer = 1; primer <= parMissatges; primer += cLotNu) {
        const int darrer = std::min(parMissatges, primer + cLotNu - 1);
        QStringList ids;
        for (int id = primer; id <= darrer; ++id)
            ids << QString::number(id);
        QList<qint64> preses;
        c.StartTransaction();
        {
            auto q = c.Open(QStringLiteral("SELECT S_ID,S_ESTADO,S_DIAHORA,S_DIAHORAO") + (ambMotiu ? QStringLiteral(",S_MOTIVO") : QString()) +
                            QStringLiteral(" FROM SPOOLER WHERE S_ID IN (") + ids.join(u',') + u')');
            while (q->Next())
                if (q->Value(1).toString().trimmed() == QChar(cEstatPendent))
                    preses << q->Value(0).toLongLong();
        }
        for (const qint64 id : std::as_const(preses)) {
            QVariantList v = valors(id, QString(QChar(cEstatEnviant)), QString());
            v << QString(QChar(cEstatPendent));
            c.ExecSQLPositional(estat + QStringLiteral(" AND S_ESTADO=?"), v);
        }
        c.Commit();
        QList<QVariantList> estats;
        c.StartTransactionReadOnly();
        for (const qint64 id : std::as_const(preses)) {
            auto q = c.OpenPositional(QStringLiteral("SELECT * FROM SPOOLER WHERE S_ID=?"), {id});
            if (!q->Next())
                continue;
            const QByteArray de = q->Value(QStringLiteral("S_E_MAIL")).toString().trimmed().toUtf8();
            const QByteArray per = q->Value(QStringLiteral("S_DADDR")).toString().trimmed().toUtf8();
            const QByteArray assumpte = q->Value(QStringLiteral("S_ASUNTO")).toString().toUtf8();
            const QString servidor = q->Value(QStringLiteral("S_SMTP_S")).toString().trimmed();
            const QByteArray usuari = q->Value(QStringLiteral("S_SMTP_U")).toString().trimmed().toUtf8();
            const QByteArray clau = DesxifraClau(q->Value(QStringLiteral("S_SMTP_C")).toString().trimmed()).toUtf8();
            const QByteArray dades = q->Value(QStringLiteral("S_MENSAJE")).toByteArray();
            if (paquet.Paquet != dades) {
                const QByteArray rtfAbans = paquet.Rtf;
                if (!ObrePaquet(dades, paquet))
                    break;
                if (paquet.Rtf != rtfAbans || paquet.Html.isEmpty()) {
                    tM72LlistaAdjunts imatges;
                    const tM72CosMissatge cos = ConverteixRTFAHTML(paquet.Rtf, imatges);
                    paquet.Text = QuotedPrintable(cos.Text.toUtf8());
                    paquet.Html = QuotedPrintable(cos.Html.toUtf8());
                }
            }
            const QByteArray missatge = MissatgeNu(paquet, de, per, assumpte, programa);
            const QByteArray url = "smtp://" + servidor.toUtf8() + '/';
            const QByteArray remitent = '<' + de + '>';
            curl_slist* destinataris = curl_slist_append(nullptr, ('<' + per + '>').constData());
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_USERNAME, usuari.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, clau.constData());
            curl_easy_setopt(curl, CURLOPT_MAIL_FROM, remitent.constData());
            curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinataris);
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(missatge.size()));
            Lectura lectura{&missatge, 0};
            curl_easy_setopt(curl, CURLOPT_READDATA, &lectura);
            const bool enviat = curl_easy_perform(curl) == CURLE_OK;
            curl_slist_free_all(destinataris);
            passada.Enviats += enviat ? 1 : 0;
            passada.Darrer = missatge;
            estats << valors(id, enviat ? QStringLiteral("S") : QStringLiteral("O"), QString());
        }
        c.Commit();
        c.StartTransaction();
        for (const QVariantList& v : std::as_const(estats))
            c.ExecSQLPositional(estat, v);
        c.Commit();
    }
    curl_easy_cleanup(curl);
    passada.Segons = rellotge.nsecsElapsed() / 1e9;
    return passada;
}

// A message with its Date line taken out and its boundaries named by their order.
QByteArray SenseDataNiFronteres(QByteArray parMissatge)
{
    const qsizetype data = parMissatge.indexOf("Date: ");
    if (data >= 0)
        parMissatge.remove(data, parMissatge.indexOf("\r\n", data) + 2 - data);
    const QByteArray clau = "boundary=\"";
    for (int n = 0;; ++n) {
        const qsizetype inici = parMissatge.indexOf(clau);
        if (inici < 0)
            return parMissatge;
        const qsizetype desde = inici + clau.size();
        const QByteArray frontera = parMissatge.mid(desde, parMissatge.indexOf('"', desde) - desde);
        parMissatge.replace("boundary=\"" + frontera + '"', "boundary=" + QByteArray::number(n));
        parMissatge.replace("--" + frontera, "--" + QByteArray::number(n));
    }
}

// The bare pass over a queue filled again, checked: every row sent and marked, and its last
// message the spooler's last but for Date and boundaries.
std::optional<double> PassadaNuaComprovada(Entorn& parEntorn, const QByteArray& parPaquet, int parMissatges,
                                           const QByteArray& parMissatgePrograma)
{
    OmpleCua(parEntorn, parPaquet, parMissatges);
    const int abans = parEntorn.Servidor->Missatges().size();
    const PassadaNua passada = EnviaNu(parEntorn, parMissatges);
    if (passada.Enviats != parMissatges || parEntorn.Servidor->Missatges().size() - abans != parMissatges
        || Enviades(parEntorn) != parMissatges || SenseDataNiFronteres(passada.Darrer) != SenseDataNiFronteres(parMissatgePrograma))
        return std::nullopt;
    return passada.Segons;
}

void Spooler(benchmark::State& state)
{
    const tM72Engine engine = state.range(0) == 1 ? te_MySql : te_FireBird;
    if (engine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    Entorn& entorn = Prepara(engine);
    double totalSpooler = 0, totalNu = 0;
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
        QElapsedTimer rellotge;
        rellotge.start();
        EnviaCua(spooler, cMissatges);
        const double tempsSpooler = rellotge.nsecsElapsed() / 1e9;
        state.PauseTiming();
        if (entorn.Servidor->Missatges().size() - abans != cMissatges || Enviades(entorn) != cMissatges) {
            state.SkipWithError("not every message was sent");
            return;
        }
        const std::optional<double> nu =
            PassadaNuaComprovada(entorn, entorn.Paquet, cMissatges, entorn.Servidor->Missatges().constLast());
        if (!nu) {
            state.SkipWithError("the bare pass did not send every message");
            return;
        }
        totalSpooler += tempsSpooler;
        totalNu += *nu;
        state.ResumeTiming();
    }
    state.counters["messages"] = cMissatges;
    state.counters["spooler/bare"] = totalSpooler / totalNu;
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
    double totalSpooler = 0, totalCurl = 0, totalNu = 0;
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
        const std::optional<double> nu = PassadaNuaComprovada(entorn, paquet, cMissatgesAdjunt, rebuts.constLast());
        if (!nu) {
            state.SkipWithError("the bare pass did not send every message with its attachment");
            return;
        }
        totalNu += *nu;
        state.SetIterationTime(tempsSpooler);
    }
    state.counters["messages"] = cMissatgesAdjunt;
    state.counters["spooler/curl"] = totalSpooler / totalCurl;
    state.counters["spooler/bare"] = totalSpooler / totalNu;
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
