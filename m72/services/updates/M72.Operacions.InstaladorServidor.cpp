#include "M72.Operacions.InstaladorServidor.h"

#include "DbConnection.h"
#include "InstaladorSignat.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "ModulEnvios.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

constexpr qint64 cFinestraCerca = 20480;
const QDate cDataZero(1899, 12, 30);

QString textAmbAccents(const char* parText)
{
    return QString::fromUtf8(parText);
}

QString captionPrograma()
{
    return QStringLiteral(" Programa ") + (GLOB() ? GLOB()->Programa() : QString());
}

QString nomInstalador()
{
    return GLOB() ? GLOB()->NomInstalador : QString();
}

QString nomRemot()
{
    return QStringLiteral("C:\\ZLINE72\\INSTAL\\") + nomInstalador();
}

QDate dataColumna(const QVariant& parValor)
{
    const QDate data = parValor.toDate();
    return data.isValid() ? data : cDataZero;
}

}  // namespace

namespace distribuidor {
struct LliuraCurl { void operator()(CURL* p) const { ModulEnvios().easy_cleanup(p); } };
struct LliuraLlista { void operator()(curl_slist* p) const { ModulEnvios().slist_free_all(p); } };
}  // namespace distribuidor

QByteArray MarcaRegistreInstalador()
{
    return QByteArrayLiteral("8C1F5E2A-47D3-4B9E-A0C6-3D71E9F2B584") + QByteArray("\x51\x39\x54\x58", 4);
}

std::optional<QByteArray> CercaRegistreInstalador(const QByteArray& parFitxer)
{
    const QByteArray marca = MarcaRegistreInstalador();
    const qsizetype inici = std::max<qsizetype>(0, parFitxer.size() - cFinestraCerca);
    const qsizetype trobat = parFitxer.indexOf(marca, inici);
    if (trobat < 1)
        return std::nullopt;
    const qsizetype registre = trobat - 1;
    if (quint8(parFitxer[registre]) != 40 || registre + cMidaRegistreInstalador > parFitxer.size())
        return std::nullopt;
    return parFitxer.mid(registre, cMidaRegistreInstalador);
}

QDate DataRegistreInstalador(const QByteArray& parRegistre)
{
    if (parRegistre.size() < cMidaRegistreInstalador)
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(parRegistre.constData() + 392);
    return DataEmpaquetada(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}

std::optional<QByteArray> ObreInstaladorAmbRegistre(const QString& parRuta)
{
    QFile f(parRuta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (f.size() > cFinestraCerca)
        f.seek(f.size() - cFinestraCerca);
    return CercaRegistreInstalador(f.readAll());
}

QString RutaInstaladorEstacio()
{
    return winpaths::installPath(QStringLiteral("INSTAL/") + nomInstalador());
}

bool EsMateixaXarxaLocal(const QString& parHost, bool& parLocal)
{
    parLocal = false;
    in_addr host{};
    host.s_addr = 0;
    addrinfo pista{};
    pista.ai_family = AF_INET;
    addrinfo* adreces = nullptr;
    const QByteArray nom = parHost.trimmed().toUtf8();
    if (!nom.isEmpty() && ::getaddrinfo(nom.constData(), nullptr, &pista, &adreces) == 0 && adreces) {
        host = reinterpret_cast<sockaddr_in*>(adreces->ai_addr)->sin_addr;
        ::freeaddrinfo(adreces);
    }
    if (host.s_addr == 0)
        return false;
    if (ntohl(host.s_addr) == INADDR_LOOPBACK) {
        parLocal = true;
        return true;
    }
    ifaddrs* interficies = nullptr;
    if (::getifaddrs(&interficies) != 0)
        return false;
    bool mateixa = false;
    for (ifaddrs* i = interficies; i && !mateixa; i = i->ifa_next) {
        if (!i->ifa_addr || !i->ifa_netmask || i->ifa_addr->sa_family != AF_INET)
            continue;
        const in_addr_t adreca = reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
        const in_addr_t mascara = reinterpret_cast<sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr;
        mateixa = (adreca & mascara) == (host.s_addr & mascara);
    }
    ::freeifaddrs(interficies);
    return mateixa;
}

// ---- The distribution service

struct tM72DistribuidorInstalacions::Dades {
    QString host, usuari, clau;
    int port = 0;
    std::unique_ptr<CURL, distribuidor::LliuraCurl> curl;
    // The reply lines that followed the command sent.
    QByteArray comanda;
    QStringList resposta;
    bool enviada = false;
    bool acabada = false;

    QByteArray url(const QString& parNomRemot) const
    {
        QByteArray cami = QUrl::toPercentEncoding(parNomRemot);
        return "ftp://" + host.toUtf8() + ':' + QByteArray::number(port) + '/' + cami;
    }
    void prepara(const QByteArray& parUrl)
    {
        const tModulEnvios& c = ModulEnvios();
        if (!curl) {
            static const bool inicialitzat = c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            (void)inicialitzat;
            curl.reset(c.easy_init());
            if (!curl)
                throw EM72Error(QStringLiteral("No se puede iniciar la conexión"));
        }
        c.easy_reset(curl.get());
        c.easy_setopt(curl.get(), CURLOPT_URL, parUrl.constData());
        c.easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "ftp");
        c.easy_setopt(curl.get(), CURLOPT_USERNAME, usuariUtf8.constData());
        c.easy_setopt(curl.get(), CURLOPT_PASSWORD, clauUtf8.constData());
        c.easy_setopt(curl.get(), CURLOPT_TRANSFERTEXT, 0L);
        c.easy_setopt(curl.get(), CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        c.easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 15L);
        c.easy_setopt(curl.get(), CURLOPT_PROXY, "");
    }
    void executa()
    {
        const CURLcode r = ModulEnvios().easy_perform(curl.get());
        if (r != CURLE_OK)
            throw EM72Error(QString::fromUtf8(ModulEnvios().easy_strerror(r)));
    }
    QByteArray usuariUtf8, clauUtf8;
};

namespace {

int depura(CURL*, curl_infotype parTipus, char* parDades, size_t parMida, void* parDades2)
{
    auto* d = static_cast<tM72DistribuidorInstalacions::Dades*>(parDades2);
    const QByteArray linies(parDades, qsizetype(parMida));
    if (parTipus == CURLINFO_HEADER_OUT && linies.trimmed() == d->comanda)
        d->enviada = true;
    else if (parTipus == CURLINFO_HEADER_IN && d->enviada && !d->acabada)
        for (const QByteArray& linia : linies.split('\n')) {
            const QByteArray l = linia.trimmed();
            if (l.isEmpty())
                continue;
            d->resposta << QString::fromLatin1(l);
            // "999 text" ends the reply; "999-text" lines go on.
            if (l.size() >= 4 && l[3] == ' ')
                d->acabada = true;
        }
    return 0;
}

size_t escriuDesti(char* parDades, size_t parMida, size_t parNombre, void* parDesti)
{
    auto* desti = static_cast<QIODevice*>(parDesti);
    return desti->write(parDades, qint64(parMida * parNombre)) == qint64(parMida * parNombre) ? parMida * parNombre : 0;
}

struct Lectura {
    const QByteArray* dades;
    qsizetype posicio = 0;
};

size_t llegeixOrigen(char* parDesti, size_t parMida, size_t parNombre, void* parLectura)
{
    auto* l = static_cast<Lectura*>(parLectura);
    const size_t n = std::min<size_t>(parMida * parNombre, size_t(l->dades->size() - l->posicio));
    std::memcpy(parDesti, l->dades->constData() + l->posicio, n);
    l->posicio += qsizetype(n);
    return n;
}

}  // namespace

tM72DistribuidorInstalacions::tM72DistribuidorInstalacions(QString parHost, int parPort, QString parUsuari, QString parClau)
    : fDades(std::make_unique<Dades>())
{
    fDades->host = std::move(parHost);
    fDades->port = parPort;
    fDades->usuari = std::move(parUsuari);
    fDades->clau = std::move(parClau);
    fDades->usuariUtf8 = fDades->usuari.toUtf8();
    fDades->clauUtf8 = fDades->clau.toUtf8();
}

tM72DistribuidorInstalacions::~tM72DistribuidorInstalacions() = default;

bool tM72DistribuidorInstalacions::Connecta()
{
    try {
        fDades->prepara(fDades->url(QString()));
        ModulEnvios().easy_setopt(fDades->curl.get(), CURLOPT_NOBODY, 1L);
        fDades->executa();
        return true;
    } catch (const EM72Error&) {
        return false;
    }
}

QString tM72DistribuidorInstalacions::Comanda(const QString& parComanda, int parCodi)
{
    Dades& d = *fDades;
    d.prepara(d.url(QString()));
    d.comanda = parComanda.toUtf8();
    d.resposta.clear();
    d.enviada = d.acabada = false;
    // "*": a reply code the library takes for a failure does not end the session; the code is
    // checked here.
    std::unique_ptr<curl_slist, distribuidor::LliuraLlista> ordres(ModulEnvios().slist_append(nullptr, ("*" + d.comanda).constData()));
    const tModulEnvios& c = ModulEnvios();
    c.easy_setopt(d.curl.get(), CURLOPT_NOBODY, 1L);
    c.easy_setopt(d.curl.get(), CURLOPT_QUOTE, ordres.get());
    c.easy_setopt(d.curl.get(), CURLOPT_VERBOSE, 1L);
    c.easy_setopt(d.curl.get(), CURLOPT_DEBUGFUNCTION, depura);
    c.easy_setopt(d.curl.get(), CURLOPT_DEBUGDATA, &d);
    d.executa();
    if (d.resposta.isEmpty() || d.resposta.first().left(3).toInt() != parCodi)
        throw EM72Error(QStringLiteral("Respuesta inesperada del servicio de instalaciones: ") + d.resposta.join(u' '));
    return d.resposta.first().mid(4).trimmed();
}

void tM72DistribuidorInstalacions::Envia(const QString& parNomRemot, const QByteArray& parDades)
{
    Dades& d = *fDades;
    const QByteArray url = d.url(parNomRemot);
    d.prepara(url);
    Lectura lectura{&parDades};
    const tModulEnvios& c = ModulEnvios();
    c.easy_setopt(d.curl.get(), CURLOPT_UPLOAD, 1L);
    c.easy_setopt(d.curl.get(), CURLOPT_READFUNCTION, llegeixOrigen);
    c.easy_setopt(d.curl.get(), CURLOPT_READDATA, &lectura);
    c.easy_setopt(d.curl.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(parDades.size()));
    d.executa();
}

void tM72DistribuidorInstalacions::Rep(const QString& parNomRemot, QIODevice& parDesti)
{
    Dades& d = *fDades;
    const QByteArray url = d.url(parNomRemot);
    d.prepara(url);
    const tModulEnvios& c = ModulEnvios();
    c.easy_setopt(d.curl.get(), CURLOPT_WRITEFUNCTION, escriuDesti);
    c.easy_setopt(d.curl.get(), CURLOPT_WRITEDATA, &parDesti);
    d.executa();
}

// ---- The start-up check

tM72ServeisComprovaInstalador& ServeisComprovaInstalador()
{
    static tM72ServeisComprovaInstalador serveis;
    return serveis;
}

bool ExecutaInstalador(const QString& parNomInstalador, bool parRun)
{
    const QString ruta = winpaths::installPath(QStringLiteral("INSTAL/") + parNomInstalador);
    const tM72ConfiguracioServeiActualitzacions config = tM72ConfiguracioServeiActualitzacions::Llegeix();
    return ExecutaInstaladorVerificat(ruta, config.Confianca(), parRun ? QStringList{QStringLiteral("/RUN")} : QStringList(),
                                      QFileInfo(ruta).absolutePath())
           > 32;
}

namespace {

class ComprovacioInstalador {
public:
    ComprovacioInstalador(tM72GLOB& parGlob, DbConnection& parInstalador)
        : glob(parGlob), instalador(parInstalador), config(tM72ConfiguracioServeiActualitzacions::Llegeix())
    {
        mySql = glob.ThreadPrincipal->Engine == te_MySql;
        host = config.ServidorDistribuidor.isEmpty() ? glob.ThreadPrincipal->IPServidor.section(QChar(1), 0, 0)
                                                     : config.ServidorDistribuidor;
    }

    bool executa(bool& parActualitzacio);

private:
    const tM72ServeisComprovaInstalador& serveis() const { return ServeisComprovaInstalador(); }
    bool pregunta(const QString& parText) const
    {
        return serveis().Pregunta && serveis().Pregunta(parText, captionPrograma());
    }
    void amagaSplash() const
    {
        if (serveis().AmagaSplash)
            serveis().AmagaSplash();
    }
    void ambOperacio(int parTexte, const std::function<void()>& parFeina) const
    {
        if (serveis().ExecutaAmbOperacio)
            serveis().ExecutaAmbOperacio(parTexte, parFeina);
        else
            parFeina();
    }
    // The first row's dates; false when the table has none.
    bool llegeixDates(QDate& parNewest, QDate& parInsExe) const;
    bool connectaDistribuidor();
    QDate dataServidor();
    QDate dataCopia(const QDate& parInsExe);
    void copiaAServidor();
    void copiaDeServidor();

    tM72GLOB& glob;
    DbConnection& instalador;
    tM72ConfiguracioServeiActualitzacions config;
    std::unique_ptr<tM72DistribuidorInstalacions> distribuidor;
    bool mySql = false;
    bool local = false;
    QString host;
};

bool ComprovacioInstalador::llegeixDates(QDate& parNewest, QDate& parInsExe) const
{
    std::unique_ptr<DbQuery> q = instalador.Open(QStringLiteral("SELECT I_F_PROG, I_F_INSEXE FROM INSTAL ORDER BY I_ID"));
    if (!q->Next())
        return false;
    parNewest = dataColumna(q->Value(0));
    parInsExe = dataColumna(q->Value(1));
    return true;
}

bool ComprovacioInstalador::connectaDistribuidor()
{
    distribuidor = std::make_unique<tM72DistribuidorInstalacions>(host, config.PortDistribuidor,
                                                                   config.UsuariDistribuidor, config.ClauDistribuidor);
    if (distribuidor->Connecta())
        return true;
    distribuidor.reset();
    if (serveis().Avis)
        serveis().Avis(textAmbAccents("No es posible acceder al servicio de instalaciones de su servidor local. Las "
                                      "instalaciones se descargaran siempre de internet."),
                       captionPrograma());
    return false;
}

// "0" and "-1" as the dates 0 and -1; -2 for anything that went wrong: all older than any date.
QDate ComprovacioInstalador::dataServidor()
{
    try {
        const QString linia = distribuidor->Comanda(QStringLiteral("GETINSTALDATE ") + nomInstalador(), 999);
        if (linia == QLatin1String("0"))
            return cDataZero;
        if (linia == QLatin1String("-1"))
            return cDataZero.addDays(-1);
        const QDate data = QDate::fromString(linia, QStringLiteral("yyyyMMdd"));
        return data.isValid() ? data : cDataZero.addDays(-2);
    } catch (const EM72Error&) {
        return cDataZero.addDays(-2);
    }
}

QDate ComprovacioInstalador::dataCopia(const QDate& parInsExe)
{
    if (mySql)
        return parInsExe;
    if (local)
        return cDataZero;
    return connectaDistribuidor() ? dataServidor() : cDataZero;
}

void ComprovacioInstalador::copiaAServidor()
{
    QFile f(RutaInstaladorEstacio());
    if (!ObreInstaladorAmbRegistre(f.fileName()) || !f.open(QIODevice::ReadOnly) || !distribuidor)
        return;
    try {
        distribuidor->Envia(nomRemot(), f.readAll());
        distribuidor->Comanda(QStringLiteral("SETINSTALDATE ") + nomInstalador(), 999);
    } catch (const EM72Error&) {
        // The server keeps what it had; the next newer workstation tries again.
    }
}

void ComprovacioInstalador::copiaDeServidor()
{
    const QString ruta = RutaInstaladorEstacio();
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile::remove(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return;
    try {
        if (mySql) {
            std::unique_ptr<DbConnection> propia = glob.ThreadPrincipal->ObraBDInstalador();
            if (!propia)
                return;
            std::unique_ptr<DbQuery> q = propia->Open(QStringLiteral("SELECT I_INSEXE FROM INSTAL ORDER BY I_ID"));
            if (q->Next())
                f.write(q->Value(0).toByteArray());
        } else if (distribuidor) {
            distribuidor->Rep(nomRemot(), f);
        }
    } catch (const EM72Error&) {
        // A copy that failed leaves a file that does not verify: it is not started.
    }
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ComprovacioInstalador::executa(bool& parActualitzacio)
{
    const QString pregunta1 = textAmbAccents("El programa DEBE actualizarse en este ordenador.\r\n\r\nPulse el botón "
                                             "{b}Aceptar{n} para realizar la actualización.");
    QDate newest = cDataZero, insExe = cDataZero;
    // An empty table gets its row of zero dates, which are the dates read then; a row that
    // another station put there first is read instead.
    if (!llegeixDates(newest, insExe)) {
        try {
            instalador.ExecSQLPositional(QStringLiteral("INSERT INTO INSTAL (I_ID, I_F_PROG, I_F_INSEXE) VALUES (1, ?, ?)"),
                                         {cDataZero, cDataZero});
        } catch (const DbEngineError&) {
            llegeixDates(newest, insExe);
        }
    }
    bool same = false;
    try {
        same = EsMateixaXarxaLocal(host, local);
    } catch (...) {
        same = false;
    }
    if (!mySql && host.trimmed().isEmpty())
        local = true;  // the embedded engine: the database is this machine's
    QDate build = QDate::fromString(glob.DataCompilacioPrograma, QStringLiteral("dd/MM/yy"));
    if (build.isValid() && build.year() < 1980)
        build = build.addYears(100);
    if (!build.isValid())
        build = QDate::currentDate();

    const std::optional<QByteArray> registre = ObreInstaladorAmbRegistre(RutaInstaladorEstacio());
    const QDate dataPropi = registre ? DataRegistreInstalador(*registre) : QDate();
    bool resultat = true;
    if (build >= newest) {
        if (build > newest) {
            instalador.ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_PROG = ? WHERE I_ID = 1"), {build});
            const QDate copia = dataCopia(insExe);
            if (same && build > copia && !mySql && !local && registre && dataPropi == build) {
                amagaSplash();
                ambOperacio(5110, [this] { copiaAServidor(); });
            }
        }
    } else {
        resultat = false;
        amagaSplash();
        if (registre && dataPropi >= newest) {
            if (pregunta(pregunta1)) {
                parActualitzacio = true;
                ExecutaInstalador(nomInstalador(), true);
            }
            return false;
        }
        const QDate copia = dataCopia(insExe);
        if (!same || newest > copia || (!mySql && local)) {
            if (pregunta(textAmbAccents("El programa DEBE actualizarse en este ordenador.\r\nPulse el botón {b}Aceptar{n} "
                                        "para descargar la actualización de Internet e instalarla. "))) {
                parActualitzacio = true;
                const QString any = glob.RevisioProgramaAny();
                if (glob.Programa2() == QLatin1String("TX") && QDate::currentDate().year() - 2 >= any.toInt())
                    ExecutaActualitzadorPrograma(QStringLiteral("TAXORA7") + any + QStringLiteral(".EXE"),
                                                 QStringLiteral("TAXORA7") + any + QStringLiteral(" - ")
                                                     + DonaNomDeclaracions(any.toInt(), glob.Idioma ? glob.Idioma->NumIdioma : 1),
                                                 QStringLiteral("INSTTXO") + any);
                else
                    ExecutaActualitzador(0, glob.Programa(), TextPrograma(1),
                                         glob.NomInstalador, glob.Programa2());
            }
        } else if (pregunta(pregunta1)) {
            amagaSplash();
            parActualitzacio = true;
            ambOperacio(5111, [this] { copiaDeServidor(); });
            if (const std::optional<QByteArray> copiat = ObreInstaladorAmbRegistre(RutaInstaladorEstacio())) {
                QFile f(RutaInstaladorEstacio());
                if (f.open(QIODevice::ReadWrite))
                    f.setFileTime(QDateTime(DataRegistreInstalador(*copiat), QTime(0, 0)), QFileDevice::FileModificationTime);
            }
            ExecutaInstalador(nomInstalador(), true);
        }
    }
    distribuidor.reset();
    if (resultat) {
        tM72ConfiguracioActualitzacions c;
        LlegeixConfiguracioActualitzacions(c, &instalador);
        const QDate avui = QDate::currentDate();
        int historic = 0;
        try {
            historic = glob.ExerciciHistoricCorrecte();
        } catch (const EM72Error&) {
        }
        // Without the update service's host there is nobody to ask.
        if (!config.Servidor.isEmpty() && ComprovacioPendent(c, avui, historic ? glob.RevisioProgramaAny().toInt() : 0))
            ExecutaActualitzador(2, glob.Programa(), TextPrograma(1),
                                 glob.NomInstalador, glob.Programa2B());
        if (c.UltimaComprovacio != avui) {
            c.UltimaComprovacio = avui;
            GravaConfiguracioActualitzacions(c, &instalador);
        }
    }
    return resultat;
}

}  // namespace

bool ComprovaInstaladorServidor(bool& parActualitzacio)
{
    parActualitzacio = false;
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->ThreadPrincipal || !glob->ThreadPrincipal->ConnexioComu().Connected())
        return true;
    std::unique_ptr<DbConnection> instalador = glob->ThreadPrincipal->ObraBDInstalador();
    if (!instalador)
        return true;
    ComprovacioInstalador comprovacio(*glob, *instalador);
    return comprovacio.executa(parActualitzacio);
}
