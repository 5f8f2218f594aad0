// Updates from the program's own start-up, on both engines: the installer check of the start
// against the server (INSTAL on MariaDB, the distribution service's FTP stand-in on 127.0.0.2 on
// Firebird), the update service's HTTP stand-in on 127.0.0.1 behind the services window's link,
// the updater's panels, the signed installers it starts, the add-on module check and the
// previous generation's converter (a stand-in script that records its arguments and its input).
//
// Started with "/actualiza:" this binary is the program itself, as the updater's second process.

#include "M72.Defs.Entorn.h"
#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.Defs.FuncionsSistema.h"
#include "FrameworkApplication.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"
#include "M72.Operacions.InstaladorServidor.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "DesignerFiles.h"
#include "DocumentStorage.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Finestres.Llistats.h"
#include "ReportRunHooks.h"
#include "M72.Operacions.ServeisiEines.h"
#include "M72.TrarF.h"
#include "MissingModulesDialog.h"
#include "PassiveControls.h"
#include "ProgramStartup.h"
#include "SignaturaProves.h"
#include "TX.ImportacioGermans.h"
#include "TX.ProcessosImportacio.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "UpdaterWindow.h"
#include "WinPaths.h"
#include "support/OldStreamWriter.h"

#include <QDesktopServices>
#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

using namespace programtest;

namespace {

const QString cEditor = QStringLiteral("Veltrona Software");
const QDate cCompilacio(2019, 1, 3);  // the program's build date ("03/01/19")
const QString cClauDifusor = QString::fromUtf8("p,wroHM71k4qxgrñb8856v(47qwz)*%?");

// ---- Stand-ins of the maker's service and of the distribution service, each on a thread of
// its own (the program's requests block its main thread).

int escolta(const char* parAdreca, int& parPort)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int u = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &u, sizeof u);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, parAdreca, &a.sin_addr);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 8) != 0)
        return -1;
    socklen_t l = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    parPort = ntohs(a.sin_port);
    return s;
}

void escriu(int parSocket, const QByteArray& parDades)
{
    qsizetype fet = 0;
    while (fet < parDades.size()) {
        const ssize_t n = ::send(parSocket, parDades.constData() + fet, size_t(parDades.size() - fet), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        fet += n;
    }
}

QByteArray linia(int parSocket)
{
    QByteArray l;
    char c;
    while (::recv(parSocket, &c, 1, 0) == 1) {
        l.append(c);
        if (c == '\n')
            break;
    }
    return l;
}

// The update service's decoding of a query.
QString descodificaConsulta(const QString& parHex)
{
    const QByteArray bytes = QByteArray::fromHex(parHex.toLatin1());
    const auto clau = quint8(bytes.size() * 31 + 17);
    QByteArray text;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text.append(char(quint8(bytes[i]) ^ quint8(clau + i * 7)));
    return QString::fromLatin1(text);
}

// A stand-in listening on an address of its own: each connection, one after the other, is one
// session on its thread. A derived stand-in starts it once made and stops it before it goes.
class ServeiEnFil {
public:
    int Port = 0;

protected:
    explicit ServeiEnFil(const char* parAdreca) : fSocket(escolta(parAdreca, Port)) {}
    ~ServeiEnFil() = default;
    void Arrenca()
    {
        fFil = std::thread([this] {
            for (;;) {
                const int c = ::accept(fSocket, nullptr, nullptr);
                if (c < 0)
                    return;
                Sessio(c);
                ::close(c);
            }
        });
    }
    void Atura()
    {
        ::shutdown(fSocket, SHUT_RDWR);
        ::close(fSocket);
        fFil.join();
    }
    virtual void Sessio(int parConnexio) = 0;
    QMutex fMutex;

private:
    int fSocket;
    std::thread fFil;
};

class ServeiHttp : public ServeiEnFil {
public:
    ServeiHttp() : ServeiEnFil("127.0.0.1") { Arrenca(); }
    ~ServeiHttp() { Atura(); }
    void Respon(const QString& parCami, const QByteArray& parCos)
    {
        QMutexLocker l(&fMutex);
        fRespostes[parCami] = parCos;
    }
    // The paths asked, with their queries decoded.
    QStringList Peticions()
    {
        QMutexLocker l(&fMutex);
        return fPeticions;
    }
    void Oblida()
    {
        QMutexLocker l(&fMutex);
        fPeticions.clear();
        fPerProxy.clear();
    }
    // The requests taken as a proxy: "host|Proxy-Authorization".
    QStringList PerProxy()
    {
        QMutexLocker l(&fMutex);
        return fPerProxy;
    }
private:
    void Sessio(int c) override
    {
        {
            const QByteArray primera = linia(c);
            QString autoritzacio;
            for (QByteArray capcalera = linia(c).trimmed(); !capcalera.isEmpty(); capcalera = linia(c).trimmed())
                if (capcalera.toLower().startsWith("proxy-authorization:"))
                    autoritzacio = QString::fromLatin1(capcalera.mid(20).trimmed());
            QString cami = QString::fromLatin1(primera.split(' ').value(1));
            // As a proxy: the whole address is asked.
            const bool perProxy = cami.startsWith(QLatin1String("http://"));
            const QString host = perProxy ? cami.mid(7).section(u'/', 0, 0) : QString();
            if (perProxy)
                cami = cami.mid(7 + host.size());
            QByteArray cos;
            bool trobat = false;
            {
                QMutexLocker l(&fMutex);
                if (perProxy)
                    fPerProxy << host + u'|' + autoritzacio;
                const QString ruta = cami.section(u'?', 0, 0);
                fPeticions << (cami.contains(u'?') ? ruta + u'?' + descodificaConsulta(cami.section(u'?', 1)) : ruta);
                trobat = fRespostes.count(ruta) > 0;
                cos = trobat ? fRespostes[ruta] : QByteArray();
            }
            escriu(c, (trobat ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 404 Not Found\r\n"))
                          + "Content-Length: " + QByteArray::number(cos.size()) + "\r\nConnection: close\r\n\r\n" + cos);
        }
    }
    std::map<QString, QByteArray> fRespostes;
    QStringList fPeticions, fPerProxy;
};

class ServeiFtp : public ServeiEnFil {
public:
    ServeiFtp() : ServeiEnFil("127.0.0.2") { Arrenca(); }
    ~ServeiFtp() { Atura(); }
    QStringList Ordres()
    {
        QMutexLocker l(&fMutex);
        return fOrdres;
    }
    QByteArray Fitxer(const QString& parNom)
    {
        QMutexLocker l(&fMutex);
        return fFitxers[parNom];
    }
    QString Data()
    {
        QMutexLocker l(&fMutex);
        return fData;
    }
    void Guarda(const QString& parNom, const QByteArray& parDades, const QString& parData)
    {
        QMutexLocker l(&fMutex);
        fFitxers[parNom] = parDades;
        fData = parData;
    }
private:
    void Sessio(int c) override
    {
        escriu(c, "220 Distribuidor\r\n");
        QString usuari;
        bool entrat = false;
        int dades = -1;
        for (;;) {
            const QByteArray l = linia(c);
            if (l.isEmpty())
                return;
            const QString ordre = QString::fromUtf8(l.trimmed());
            const QString verb = ordre.section(u' ', 0, 0).toUpper();
            const QString arg = ordre.section(u' ', 1);
            {
                QMutexLocker m(&fMutex);
                fOrdres << (verb == QLatin1String("PASS") ? QStringLiteral("PASS ") + (arg == cClauDifusor ? "ok" : "mal") : ordre);
            }
            if (verb == QLatin1String("USER")) {
                usuari = arg;
                escriu(c, "331 Password\r\n");
            } else if (verb == QLatin1String("PASS")) {
                entrat = usuari == QLatin1String("VELTRONA_DIFUSOR_INSTALACION") && arg == cClauDifusor;
                escriu(c, entrat ? "230 OK\r\n" : "530 No\r\n");
            } else if (!entrat) {
                escriu(c, "530 No\r\n");
            } else if (verb == QLatin1String("PWD")) {
                escriu(c, "257 \"/\"\r\n");
            } else if (verb == QLatin1String("TYPE") || verb == QLatin1String("MODE")) {
                escriu(c, "200 OK\r\n");
            } else if (verb == QLatin1String("EPSV")) {
                int port = 0;
                dades = escolta("127.0.0.2", port);
                escriu(c, "229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)\r\n");
            } else if (verb == QLatin1String("SIZE")) {
                QMutexLocker m(&fMutex);
                escriu(c, fFitxers.count(arg) ? "213 " + QByteArray::number(fFitxers[arg].size()) + "\r\n" : QByteArray("550 No\r\n"));
            } else if (verb == QLatin1String("STOR") || verb == QLatin1String("RETR")) {
                QByteArray contingut;
                if (verb == QLatin1String("RETR")) {
                    QMutexLocker m(&fMutex);
                    if (!fFitxers.count(arg)) {
                        escriu(c, "550 No\r\n");
                        continue;
                    }
                    contingut = fFitxers[arg];
                }
                escriu(c, "150 Data\r\n");
                const int d = ::accept(dades, nullptr, nullptr);
                if (verb == QLatin1String("STOR")) {
                    char bloc[8192];
                    ssize_t n;
                    while ((n = ::recv(d, bloc, sizeof bloc, 0)) > 0)
                        contingut.append(bloc, n);
                    QMutexLocker m(&fMutex);
                    fFitxers[arg] = contingut;
                } else {
                    escriu(d, contingut);
                }
                ::close(d);
                ::close(dades);
                dades = -1;
                escriu(c, "226 Done\r\n");
            } else if (verb == QLatin1String("GETINSTALDATE")) {
                QMutexLocker m(&fMutex);
                escriu(c, "999 " + fData.toLatin1() + "\r\n");
            } else if (verb == QLatin1String("SETINSTALDATE")) {
                {
                    QMutexLocker m(&fMutex);
                    fData = cCompilacio.toString(QStringLiteral("yyyyMMdd"));
                }
                escriu(c, "999 OK\r\n");
            } else if (verb == QLatin1String("QUIT")) {
                escriu(c, "221 Bye\r\n");
                return;
            } else {
                escriu(c, "502 Not implemented\r\n");
            }
        }
    }
    std::map<QString, QByteArray> fFitxers;
    QString fData = QStringLiteral("0");
    QStringList fOrdres;
};

// The desktop's browser: the pages the updater opens.
class Navegador : public QObject {
    Q_OBJECT
public:
    QStringList* pagines = nullptr;
public slots:
    void obre(const QUrl& parUrl) { pagines->append(parUrl.toString()); }
};

ServeiHttp* http = nullptr;
ServeiFtp* ftp = nullptr;
signaturaproves::tAutoritat* autoritat = nullptr;
QString arrel;

// A stand-in installer: a script that writes its arguments into parRegistre, with the trailer of
// the build it installs.
QByteArray ScriptInstalador(const QString& parRegistre, const QDate& parData, bool parAmbRegistre = true)
{
    QByteArray script = QStringLiteral("#!/bin/sh\necho \"executat $*\" > '%1'\nexit 0\n").arg(parRegistre).toUtf8();
    if (parAmbRegistre) {
        QByteArray registre(cMidaRegistreInstalador, '\0');
        registre[0] = char(40);
        registre.replace(1, 40, MarcaRegistreInstalador());
        const quint32 data = quint32((parData.year() - 1980) << 9 | parData.month() << 5 | parData.day()) << 16;
        for (int i = 0; i < 4; ++i)
            registre[392 + i] = char((data >> (8 * i)) & 0xFF);
        script += registre;
    } else {
        // The marker lies more than 20480 bytes before the end.
        QByteArray registre(cMidaRegistreInstalador, '\0');
        registre[0] = char(40);
        registre.replace(1, 40, MarcaRegistreInstalador());
        script += registre + QByteArray(21000, '\0');
    }
    return script;
}

QByteArray Instalador(const QString& parRegistre, const QDate& parData, const QString& parSignant = cEditor,
                      bool parAmbRegistre = true)
{
    return autoritat->Emet(parSignant)->Signa(ScriptInstalador(parRegistre, parData, parAmbRegistre));
}

void EscriuFitxer(const QString& parRuta, const QByteArray& parBytes)
{
    QDir().mkpath(QFileInfo(parRuta).absolutePath());
    QFile f(parRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(parBytes);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray LlegeixBytes(const QString& parRuta)
{
    QFile f(parRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Llegeix(const QString& parRuta)
{
    QFile f(parRuta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The installer's record once it has run (empty when it did not). The start itself is over when
// the program goes on: an installer that was not started has written nothing by then.
QString Executat(const QString& parRegistre, bool parIniciat = true)
{
    if (parIniciat)
        (void)QTest::qWaitFor([&] { return Llegeix(parRegistre).endsWith(u'\n'); }, 5000);
    return Llegeix(parRegistre).trimmed();
}

// The converter stand-in: it records its arguments and the first line of its input in
// parRegistre and writes parLinies into the result file that "-f" names.
void EscriuConvertidor(const QString& parRegistre, const QString& parLinies)
{
    EscriuFitxer(winpaths::installPath(QStringLiteral("VELTR/TRANSTXM61M72")), QStringLiteral(
        "#!/bin/sh\necho \"$*\" > '%1'\nhead -n 1 | od -An -c -w256 | tr -s ' ' >> '%1'\n"
        "for a in \"$@\"; do case \"$a\" in -f*) printf '%2' > \"${a#-f}\";; esac; done\n").arg(parRegistre, parLinies).toUtf8());
}

// Company 5 of 2018, made once (a second creation is refused with a message).
void EmpresaCinc()
{
    static bool feta = false;
    if (feta)
        return;
    feta = true;
    Caixes caixes;
    try {
        Glob().CreaEmpresa(QStringLiteral("2018"), QStringLiteral("5"), QString());
    } catch (const EM72Error&) {
    }
}

class UpdatesProgramTest : public PassesAssessor {
protected:
    DbConnection& Instal()
    {
        if (!fInstal)
            fInstal = Glob().ThreadPrincipal->ObraBDInstalador();
        EXPECT_TRUE(fInstal);
        return *fInstal;
    }
    QDate DataInstal(const char* parColumna)
    {
        std::unique_ptr<DbQuery> q = Instal().Open(QStringLiteral("SELECT %1 FROM INSTAL").arg(QLatin1String(parColumna)));
        return q->Next() ? q->Value(0).toDate() : QDate();
    }
    std::unique_ptr<DbConnection> fInstal;
};

// The start: a newer build raises I_F_PROG; on Firebird it stores its installer with the
// distribution service (user and password of the settings' defaults); the schedule, never run
// before, starts the updater in background, which asks the service about the program.
TEST_F(UpdatesProgramTest, TheStartStoresItsBuildAndInstallerAndRunsTheScheduledCheck)
{
    EXPECT_EQ(DataInstal("I_F_PROG"), cCompilacio);
    const QStringList ordres = ftp->Ordres();
    if (EsMariaDb()) {
        EXPECT_TRUE(ordres.isEmpty()) << ordres.join(u'|').toStdString();
    } else {
        EXPECT_TRUE(ordres.contains(QStringLiteral("USER VELTRONA_DIFUSOR_INSTALACION")));
        EXPECT_TRUE(ordres.contains(QStringLiteral("PASS ok")));
        EXPECT_TRUE(ordres.contains(QStringLiteral("GETINSTALDATE INSTTXO.EXE"))) << ordres.join(u'|').toStdString();
        EXPECT_TRUE(ordres.contains(QStringLiteral("STOR C:\\ZLINE72\\INSTAL\\INSTTXO.EXE"))) << ordres.join(u'|').toStdString();
        EXPECT_TRUE(ordres.contains(QStringLiteral("SETINSTALDATE INSTTXO.EXE")));
        QFile propi(winpaths::installPath(QStringLiteral("INSTAL/INSTTXO.EXE")));
        ASSERT_TRUE(propi.open(QIODevice::ReadOnly));
        EXPECT_EQ(ftp->Fitxer(QStringLiteral("C:\\ZLINE72\\INSTAL\\INSTTXO.EXE")), propi.readAll());
    }
    tM72ConfiguracioActualitzacions c;
    LlegeixConfiguracioActualitzacions(c);
    EXPECT_EQ(c.UltimaComprovacio, QDate::currentDate());
    // The updater is this program again, as a second process in background.
    QString peticio;
    const auto programa = [&peticio] {
        for (const QString& p : http->Peticions())
            if (p.contains(QStringLiteral("rev=190103")))
                peticio = p;
        return !peticio.isEmpty();
    };
    ASSERT_TRUE(QTest::qWaitFor(programa, 20000)) << "no scheduled check";
    EXPECT_TRUE(peticio.startsWith(QStringLiteral("/m72/prg/php/m72testnuevarev.php?rev=190103&prog=TAXORA7&prgins=INSTTXO&dataexe=")))
        << peticio.toStdString();
    EXPECT_TRUE(peticio.contains(QStringLiteral("&prgll=TX&rnd="))) << peticio.toStdString();
    // The service in maintenance: the background updater ends without a window, the reply in the
    // update history.
    const QString historial = winpaths::installPath(QStringLiteral("HISTEAN.TXT"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Llegeix(historial).contains(QStringLiteral("#Q9#999#")); }, 10000));
    EXPECT_TRUE(Llegeix(historial).contains(QStringLiteral("\r\nR_INT (") + QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))
                                            + QStringLiteral(") : #Q9#999#\r\n\r\n")));
}

// An older workstation whose own installer carries the newest build asks "El programa DEBE
// actualizarse…": accepted, that installer runs with "/RUN"; either way the start stops. Without a
// valid installer of its own it takes the server's copy (I_INSEXE on MariaDB, the distribution
// service on Firebird) and runs it once its signature verifies; another signer's copy never runs.
TEST_F(UpdatesProgramTest, AnOlderWorkstationIsUpdatedBeforeTheLogIn)
{
    const QDate nova(2019, 6, 1);
    const QString registre = QDir(arrel).filePath(QStringLiteral("instalador.txt"));
    const QString propi = winpaths::installPath(QStringLiteral("INSTAL/INSTTXO.EXE"));
    const QByteArray original = LlegeixBytes(propi);
    // What the start stored with the distribution service, given back at the end.
    const QString remot = QStringLiteral("C:\\ZLINE72\\INSTAL\\INSTTXO.EXE");
    const QByteArray copiaInicial = ftp->Fitxer(remot);
    const QString dataInicial = ftp->Data();
    Instal().ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_PROG = ?"), {nova});
    const auto comprova = [](bool& parActualitzacio) { return ServeisInici().ComprovaInstalador(parActualitzacio); };

    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(propi, Instalador(registre, nova)));
    for (const int resposta : {mr::Cancel, mr::Ok}) {
        QFile::remove(registre);
        Caixes caixes({resposta});
        caixes.Captura = QStringLiteral("Taxora7_Actualizacion_Obligatoria");
        bool actualitzacio = false;
        EXPECT_FALSE(comprova(actualitzacio));
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos.first().startsWith(QStringLiteral("El programa DEBE actualizarse en este ordenador.")));
        EXPECT_TRUE(caixes.Textos.first().contains(QString::fromUtf8("para realizar la actualización")));
        EXPECT_EQ(actualitzacio, resposta == mr::Ok);
        EXPECT_EQ(Executat(registre, resposta == mr::Ok), resposta == mr::Ok ? QStringLiteral("executat /RUN") : QString());
    }

    // No marker in the last 20480 bytes: no installer of its own; the server keeps a newer one.
    for (const QString& signant : {cEditor, QStringLiteral("Otra Empresa")}) {
        SCOPED_TRACE(signant.toStdString());
        QFile::remove(registre);
        ASSERT_NO_FATAL_FAILURE(EscriuFitxer(propi, Instalador(registre, nova, cEditor, false)));
        const QByteArray copia = Instalador(registre, nova, signant);
        if (EsMariaDb())
            Instal().ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_INSEXE = ?, I_INSEXE = ?"), {nova, copia});
        else
            ftp->Guarda(QStringLiteral("C:\\ZLINE72\\INSTAL\\INSTTXO.EXE"), copia, QStringLiteral("20190601"));
        Caixes caixes({mr::Ok});
        bool actualitzacio = false;
        EXPECT_FALSE(comprova(actualitzacio));
        ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
        EXPECT_TRUE(caixes.Textos.first().contains(QString::fromUtf8("para realizar la actualización")));
        EXPECT_TRUE(actualitzacio);
        QFile copiat(propi);
        ASSERT_TRUE(copiat.open(QIODevice::ReadOnly));
        EXPECT_EQ(copiat.readAll(), copia);
        EXPECT_EQ(QFileInfo(propi).lastModified().date(), nova);
        EXPECT_EQ(Executat(registre, signant == cEditor), signant == cEditor ? QStringLiteral("executat /RUN") : QString());
    }

    // The server keeps nothing newer: the update comes from the Internet (the updater started).
    QFile::remove(registre);
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(propi, Instalador(registre, nova, cEditor, false)));
    if (EsMariaDb())
        Instal().ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_INSEXE = ?"), {cCompilacio});
    else
        ftp->Guarda(QStringLiteral("C:\\ZLINE72\\INSTAL\\INSTTXO.EXE"), {}, QStringLiteral("0"));
    {
        QStringList iniciat;
        const tM72IniciaProces anterior = IniciaProcesActualitzador();
        IniciaProcesActualitzador() = [&](const QString&, const QStringList& parArguments, const QString&) {
            iniciat = parArguments;
            return true;
        };
        Caixes caixes({mr::Ok});
        bool actualitzacio = false;
        EXPECT_FALSE(comprova(actualitzacio));
        IniciaProcesActualitzador() = anterior;
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos.first().contains(QStringLiteral("para descargar la actualización de Internet")));
        ASSERT_EQ(iniciat.size(), 1);
        const tM72ParametresActualitzador p = ObteParametres(iniciat.first().mid(11));
        EXPECT_TRUE(p.Show);
        // An edition two or more years old is downloaded as that year's edition.
        const QString any = Glob().RevisioProgramaAny();
        if (QDate::currentDate().year() - 2 >= any.toInt()) {
            EXPECT_EQ(p.Operacio, topDownloadModul);
            EXPECT_TRUE(p.EsHistoric);
            EXPECT_EQ(p.NomInst, QStringLiteral("INSTTXO") + any);
            EXPECT_EQ(p.NomProgEXE, QStringLiteral("TAXORA7") + any + QStringLiteral(".EXE"));
        } else {
            EXPECT_EQ(p.Operacio, topDownloadPrograma);
            EXPECT_EQ(p.NomInst, QStringLiteral("INSTTXO.EXE"));
        }
    }
    Instal().ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_PROG = ?"), {cCompilacio});
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(propi, original));
    ftp->Guarda(remot, copiaInicial, dataInicial);
}

// An older workstation while the distribution service does not answer (Firebird): the warning
// that installations will always come from the Internet, then the Internet update; on MariaDB the
// server's copy is the table's, and no service is asked.
TEST_F(UpdatesProgramTest, AnUnreachableDistributionServiceSendsTheUpdateToTheInternet)
{
    const QString fabricant = winpaths::installPath(QStringLiteral("FABRICANTE.INI"));
    const QByteArray original = Llegeix(fabricant).toUtf8();
    const QByteArray port = QStringLiteral("PuertoDifusor=%1").arg(ftp->Port).toUtf8();
    ASSERT_TRUE(original.contains(port));
    // Nothing listens on port 1.
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(fabricant, QByteArray(original).replace(port, "PuertoDifusor=1")));
    const QString propi = winpaths::installPath(QStringLiteral("INSTAL/INSTTXO.EXE"));
    const QByteArray instalador = LlegeixBytes(propi);
    const QString registre = QDir(arrel).filePath(QStringLiteral("inaccesible.txt"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(propi, Instalador(registre, QDate(2019, 6, 1), cEditor, false)));
    Instal().ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_PROG = ?, I_F_INSEXE = ?"), {QDate(2019, 6, 1), cCompilacio});
    QStringList iniciat;
    const tM72IniciaProces anterior = IniciaProcesActualitzador();
    IniciaProcesActualitzador() = [&](const QString&, const QStringList& parArguments, const QString&) {
        iniciat = parArguments;
        return true;
    };
    Caixes caixes({mr::Ok, mr::Ok});
    caixes.Captura = QStringLiteral("Taxora7_Actualizacion_Internet");
    bool actualitzacio = false;
    EXPECT_FALSE(ServeisInici().ComprovaInstalador(actualitzacio));
    IniciaProcesActualitzador() = anterior;
    Instal().ExecSQLPositional(QStringLiteral("UPDATE INSTAL SET I_F_PROG = ?"), {cCompilacio});
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(propi, instalador));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(fabricant, original));
    const QString avis = QStringLiteral("No es posible acceder al servicio de instalaciones de su servidor local. "
                                        "Las instalaciones se descargaran siempre de internet.");
    ASSERT_EQ(caixes.Textos.size(), EsMariaDb() ? 1 : 2) << caixes.Textos.join(u'|').toStdString();
    if (!EsMariaDb()) {
        EXPECT_EQ(caixes.Textos.first(), avis);
    }
    EXPECT_TRUE(caixes.Textos.last().contains(QString::fromUtf8("para descargar la actualización de Internet")));
    EXPECT_TRUE(actualitzacio);
    EXPECT_EQ(iniciat.size(), 1);
    EXPECT_EQ(Executat(registre, false), QString()) << "its own installer, without the record, is not run";
}

// The program's update from the services window: the link is off for a user whose level forbids
// 1250; the supervisor's click starts the updater, which shows the information text first, then
// the version offered (13/10/2019, corrections only), downloads the signed installer into an
// owner-only folder and starts it; an installer of another signer is never started.
TEST_F(UpdatesProgramTest, TheServicesWindowsLinkRunsTheUpdaterThroughItsPanels)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    const auto obreServeis = [this] {
        EXPECT_TRUE(principal->ExecutaComandaMenu(1062, nullptr));
        TM72ServeisiEinesF* finestra = nullptr;
        (void)QTest::qWaitFor([&] { return (finestra = principal->findChild<TM72ServeisiEinesF*>()) != nullptr; }, 5000);
        return finestra;
    };
    DefineixNivell(QStringLiteral("Sin actualizaciones"), {{1250, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("PEDRO"), QStringLiteral("pedro1"), QStringLiteral("Sin actualizaciones")));
    TM72ServeisiEinesF* serveis = obreServeis();
    ASSERT_NE(serveis, nullptr);
    EXPECT_FALSE(serveis->Enllacos.value(1250)->isEnabled());
    serveis->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NO_FATAL_FAILURE(TornaSupervisor());

    serveis = obreServeis();
    ASSERT_NE(serveis, nullptr);
    ASSERT_TRUE(serveis->Enllacos.value(1250)->isEnabled());
    QStringList iniciat;
    const tM72IniciaProces anterior = IniciaProcesActualitzador();
    IniciaProcesActualitzador() = [&](const QString& parPrograma, const QStringList& parArguments, const QString&) {
        EXPECT_EQ(parPrograma, QCoreApplication::applicationFilePath());
        iniciat = parArguments;
        return true;
    };
    serveis->ClicaEnllac(1250);
    IniciaProcesActualitzador() = anterior;
    serveis->close();
    ASSERT_EQ(iniciat.size(), 1);

    // The updater, run as its second process would run it.
    const QString registre = QDir(arrel).filePath(QStringLiteral("descarga.txt"));
    http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), "#Q9#20#5#6#77#79#S#N#INSTTXO#TXT20180115#");
    QStringList paginesObertes;
    for (const QString& signant : {QStringLiteral("Otra Empresa"), cEditor}) {
        SCOPED_TRACE(signant.toStdString());
        QFile::remove(registre);
        http->Respon(QStringLiteral("/m72/prg/revisiones/INSTTXO.EXE"), Instalador(registre, cCompilacio, signant));
        tM72ConfiguracioActualitzacions c;
        LlegeixConfiguracioActualitzacions(c);
        c.UltimText = QDate();
        GravaConfiguracioActualitzacions(c);
        QStringList panells;
        QString textError, descarga;
        ResponModal("TAPFMain", [&](QWidget* parFinestra) {
            auto* f = static_cast<TAPFMain*>(parFinestra);
            const auto espera = [&](tTipusPanel parPanel) { return QTest::qWaitFor([&] { return f->PanelActual == parPanel; }, 10000); };
            if (!espera(tPanelMostraInformacioTexte)) {
                panells << QStringLiteral("sense text: ") + f->Texte1->toPlainText();
                f->reject();
                return;
            }
            panells << f->Texte1->toPlainText();
            CapturaFinestra(f, QStringLiteral("Taxora7_Actualizador_Informacion"));
            f->BotoLeer->click();
            if (!espera(tPanelSiActualitzacio)) {
                f->reject();
                return;
            }
            panells << f->Texte1->toPlainText();
            EXPECT_TRUE(f->BotoCorrecciones->isVisible());
            EXPECT_FALSE(f->BotoMejoras->isVisible());
            EXPECT_EQ(f->BotoCorrecciones->pos(), f->BotoMejoras->pos());
            CapturaFinestra(f, QStringLiteral("Taxora7_Actualizador_NuevaVersion"));
            // The download panel, as it is while the installer arrives.
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (f->PanelActual != tPanelTrans || !descarga.isEmpty())
                    return;
                descarga = f->Titol->text() + u'|' + f->LabelDurante->text();
                CapturaFinestra(f, QStringLiteral("Taxora7_Actualizador_Descarga"));
            });
            vigia.start(0);
            f->BotoInstalar->click();
            (void)QTest::qWaitFor([&] { return !f->isVisible() || f->PanelActual == tPanelErrorTxt; }, 10000);
            vigia.stop();
            if (f->isVisible()) {
                textError = f->Texte1->toPlainText();
                CapturaFinestra(f, QStringLiteral("Taxora7_Actualizador_FirmaAjena"));
                f->BotoCancelar->click();
            }
        });
        Navegador navegador;
        navegador.pagines = &paginesObertes;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &navegador, "obre");
        EXPECT_TRUE(ExecutaModeActualitzacio({}, iniciat.first().mid(11)));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        ASSERT_EQ(panells.size(), 2) << panells.join(u'|').toStdString();
        EXPECT_EQ(descarga, QString::fromUtf8("Descarga de la Actualización|Durante el proceso de descarga se puede seguir "
                                              "trabajando con el programa."));
        EXPECT_TRUE(panells[0].startsWith(QString::fromUtf8("Se ha localizado nueva información acerca del programa TAXORA7")));
        EXPECT_TRUE(panells[1].contains(QString::fromUtf8("Fecha nueva versión a descargar : 13/10/2019")));
        EXPECT_EQ(paginesObertes.last(), QStringLiteral("http://127.0.0.1:%1/m72/prg/textos_al_actualizar/TXT20180115.htm").arg(http->Port));
        const QFileInfo carpeta(winpaths::installPath(QStringLiteral("Q9DOWNLOAD.TMP")));
        EXPECT_EQ((carpeta.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)).toInt(), 0);
        if (signant == cEditor) {
            EXPECT_TRUE(textError.isEmpty()) << textError.toStdString();
            EXPECT_EQ(Executat(registre), QStringLiteral("executat"));
        } else {
            EXPECT_TRUE(textError.contains(QStringLiteral("no está firmado por Veltrona Software"))) << textError.toStdString();
            EXPECT_EQ(Executat(registre, false), QString());
        }
        tM72ConfiguracioActualitzacions despres;
        LlegeixConfiguracioActualitzacions(despres);
        EXPECT_EQ(despres.UltimText, QDate(2018, 1, 15));
    }
}

// The replies of a shown check: the same date (asked with "/s", which is "-s": a background
// updater would end without a window), code 21 as 20 (improvements only), the service in
// maintenance and a reply of "#Q9#999" without its closing mark.
TEST_F(UpdatesProgramTest, TheUpdatersOtherPanels)
{
    const QString llista = LlistaParametresPrograma(0, QStringLiteral("TAXORA7"), QStringLiteral("Declaraciones Fiscales"),
                                                    QStringLiteral("INSTTXO.EXE"), QStringLiteral("TX"), 1, QStringLiteral("03/01/19"));
    ASSERT_TRUE(llista.contains(QStringLiteral(" -s ")));
    const struct {
        const char* resposta;
        bool barra;
        tTipusPanel panel;
        const char* captura;
        const char* text;
    } casos[] = {
        {"#Q9#20#0#0#35#76#N#N#INSTTXO##", true, tPanelNoHayActualizaciones, "Taxora7_Actualizador_SinActualizaciones",
         "No hay ninguna actualización disponible para el programa TAXORA7"},
        {"#Q9#21#5#6#77#79#N#S#INSTTXO##", false, tPanelSiActualitzacio, "Taxora7_Actualizador_Mejoras",
         "Se ha localizado una nueva versión del programa TAXORA7 :"},
        {"#Q9#999#", false, tPanelServeiNoOperatiu, "Taxora7_Actualizador_Mantenimiento", "El Servicio no está operativo."},
        {"#Q9#999", false, tPanelError, "Taxora7_Actualizador_Error", "Revise que el ordenador esté conectado a Internet."},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.resposta);
        http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), cas.resposta);
        QString text;
        bool correccions = true, millores = false, animacio = true;
        ResponModal("TAPFMain", [&](QWidget* parFinestra) {
            auto* f = static_cast<TAPFMain*>(parFinestra);
            EXPECT_TRUE(QTest::qWaitFor([&] { return f->PanelActual == cas.panel; }, 10000));
            text = f->Texte1->toPlainText();
            animacio = f->Timer->isActive();
            correccions = f->BotoCorrecciones->isVisible();
            millores = f->BotoMejoras->isVisible();
            CapturaFinestra(f, QString::fromLatin1(cas.captura));
            f->BotoCancelar->click();
        });
        const QString enviada = cas.barra ? QString(llista).replace(QStringLiteral(" -s "), QStringLiteral(" /s ")) : llista;
        EXPECT_TRUE(ExecutaModeActualitzacio({}, CodificaParametres(enviada)));
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(cas.text))) << text.toStdString();
        EXPECT_FALSE(animacio) << "a shown check asks once the header is in place";
        EXPECT_FALSE(correccions);
        EXPECT_EQ(millores, cas.panel == tPanelSiActualitzacio);
        if (cas.panel == tPanelSiActualitzacio) {
            EXPECT_TRUE(text.contains(QString::fromUtf8("Fecha nueva versión a descargar : 13/10/2019"))) << text.toStdString();
        }
    }
}

// On this system the program is built without ".EXE": the updater reads the date of the program
// as it is installed ("Taxora7" for "TAXORA7.EXE") instead of saying it cannot open it.
TEST_F(UpdatesProgramTest, TheUpdaterReadsTheProgramAsThisSystemNamesIt)
{
    const QString windows = winpaths::installPath(QStringLiteral("TAXORA7.EXE"));
    const QString linux = winpaths::installPath(QStringLiteral("Taxora7"));
    ASSERT_TRUE(QFile::exists(windows));
    ASSERT_TRUE(QFile::rename(windows, linux));
    auto torna = qScopeGuard([&] { QFile::rename(linux, windows); });
    const QString llista = LlistaParametresPrograma(0, QStringLiteral("TAXORA7"), QStringLiteral("Declaraciones Fiscales"),
                                                    QStringLiteral("INSTTXO.EXE"), QStringLiteral("TX"), 1, QStringLiteral("03/01/19"));
    http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), "#Q9#20#0#0#35#76#N#N#INSTTXO##");
    QString text;
    tTipusPanel panel = tPanelErrorTxt;
    ResponModal("TAPFMain", [&](QWidget* parFinestra) {
        auto* f = static_cast<TAPFMain*>(parFinestra);
        (void)QTest::qWaitFor([&] { return f->PanelActual == tPanelNoHayActualizaciones || f->PanelActual == tPanelErrorTxt; },
                              10000);
        panel = f->PanelActual;
        text = f->Texte1->toPlainText();
        CapturaFinestra(f, QStringLiteral("Taxora7_Actualizador_ProgramaLinux"));
        f->BotoCancelar->click();
    });
    EXPECT_TRUE(ExecutaModeActualitzacio({}, CodificaParametres(llista)));
    EXPECT_FALSE(text.contains(QStringLiteral("Error al abrir"))) << text.toStdString();
    EXPECT_EQ(panel, tPanelNoHayActualizaciones) << text.toStdString();
}

// In background (the start's scheduled check): a check with no update ends without a window; one
// that finds an update shows the window on the version offered.
TEST_F(UpdatesProgramTest, TheBackgroundUpdaterShowsItselfOnlyForAnUpdate)
{
    const QString llista = LlistaParametresPrograma(2, QStringLiteral("TAXORA7"), QStringLiteral("Declaraciones Fiscales"),
                                                    QStringLiteral("INSTTXO.EXE"), QStringLiteral("TX"), 1, QStringLiteral("03/01/19"));
    ASSERT_FALSE(llista.contains(QStringLiteral("-s")));
    for (const auto& [resposta, actualitzacio] : {std::pair{"#Q9#20#0#0#35#76#N#N#INSTTXO##", false},
                                                  std::pair{"#Q9#20#5#6#77#79#N#N#INSTTXO##", true}}) {
        SCOPED_TRACE(resposta);
        http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), resposta);
        bool vist = false;
        tTipusPanel panel = tPanelBuscaAct;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TAPFMain*>(w); f && f->isVisible() && !vist) {
                    vist = true;
                    panel = f->PanelActual;
                    f->BotoCancelar->click();
                }
        });
        vigia.start(5);
        EXPECT_TRUE(ExecutaModeActualitzacio({}, CodificaParametres(llista)));
        vigia.stop();
        EXPECT_EQ(vist, actualitzacio);
        if (actualitzacio) {
            EXPECT_EQ(panel, tPanelSiActualitzacio);
        }
    }
}

// PROXY.INI: the requests go through its proxy, whose port "<port>x" is read as <port>, with the
// user's basic authentication on the first request; the service's own host is then never resolved.
TEST_F(UpdatesProgramTest, TheRequestsGoThroughTheProxyOfProxyIni)
{
    const QString fabricant = winpaths::installPath(QStringLiteral("FABRICANTE.INI"));
    const QByteArray original = Llegeix(fabricant).toUtf8();
    const QString servidor = QStringLiteral("Servidor=127.0.0.1:%1").arg(http->Port);
    ASSERT_TRUE(original.contains(servidor.toUtf8()));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(fabricant, QByteArray(original).replace(servidor.toUtf8(), "Servidor=actualizaciones.invalid")));
    const QString proxy = winpaths::installPath(QStringLiteral("PROXY.INI"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(proxy, QStringLiteral("[proxy]\nservidor= 127.0.0.1 \nport=%1x\nusuario=ana\nclave=secreta\n")
                                                    .arg(http->Port).toUtf8()));
    http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), "#Q9#20#0#0#35#76#N#N#INSTTXO##");
    const qsizetype abans = http->PerProxy().size();
    bool respost = false;
    ResponModal("TAPFMain", [&](QWidget* parFinestra) {
        auto* f = static_cast<TAPFMain*>(parFinestra);
        respost = QTest::qWaitFor([&] { return f->PanelActual == tPanelNoHayActualizaciones; }, 10000);
        f->BotoCancelar->click();
    });
    const QString llista = LlistaParametresPrograma(0, QStringLiteral("TAXORA7"), QStringLiteral("Declaraciones Fiscales"),
                                                    QStringLiteral("INSTTXO.EXE"), QStringLiteral("TX"), 1, QStringLiteral("03/01/19"));
    EXPECT_TRUE(ExecutaModeActualitzacio({}, CodificaParametres(llista)));
    QFile::remove(proxy);
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(fabricant, original));
    EXPECT_TRUE(respost);
    EXPECT_EQ(http->PerProxy().mid(abans),
              QStringList{QStringLiteral("actualizaciones.invalid|Basic ") + QString::fromLatin1(QByteArray("ana:secreta").toBase64())});
}

// The start-up's schedule: with the interval of 7 days a start 8 days after the last check starts
// no updater, one 9 days after starts it in background; either start records today.
TEST_F(UpdatesProgramTest, TheStartUpCheckIsDueAfterTheIntervalAndTwoDays)
{
    const QDate avui = QDate::currentDate();
    for (const auto& [dies, degut] : {std::pair{8, false}, std::pair{9, true}}) {
        SCOPED_TRACE(dies);
        tM72ConfiguracioActualitzacions c;
        LlegeixConfiguracioActualitzacions(c);
        c.Interval = 7;
        c.UltimaComprovacio = avui.addDays(-dies);
        GravaConfiguracioActualitzacions(c);
        QStringList iniciat;
        const tM72IniciaProces anterior = IniciaProcesActualitzador();
        IniciaProcesActualitzador() = [&](const QString&, const QStringList& parArguments, const QString&) {
            iniciat = parArguments;
            return true;
        };
        bool actualitzacio = true;
        EXPECT_TRUE(ServeisInici().ComprovaInstalador(actualitzacio));
        IniciaProcesActualitzador() = anterior;
        EXPECT_FALSE(actualitzacio);
        ASSERT_EQ(iniciat.size(), degut ? 1 : 0);
        if (degut) {
            const tM72ParametresActualitzador p = ObteParametres(iniciat.first().mid(11));
            EXPECT_EQ(p.Operacio, topDownloadPrograma);
            EXPECT_FALSE(p.Show);
            EXPECT_FALSE(p.Silencios);
        }
        tM72ConfiguracioActualitzacions despres;
        LlegeixConfiguracioActualitzacions(despres);
        EXPECT_EQ(despres.UltimaComprovacio, avui);
        EXPECT_EQ(despres.Interval, 7);
    }
}

// A silent update: the version offered is downloaded, verified and, signed by the publisher,
// started with "/SILENT"; unsigned or with one byte changed it is never started. No window is
// ever shown.
TEST_F(UpdatesProgramTest, ASilentUpdateStartsTheInstallerWithoutAWindow)
{
    // Each installer records its start in a file of its own; the publisher's comes last, so that
    // by the time it has run one of the others started by mistake has had its time to write.
    const auto registre = [](const char* parCas) { return QDir(arrel).filePath(QStringLiteral("silencioso_%1.txt").arg(QLatin1String(parCas))); };
    http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), "#Q9#20#0#0#77#79#N#N#INSTTXO.EXE##");
    QByteArray canviat = Instalador(registre("canviat"), cCompilacio);
    canviat.replace("executat", "executaT");
    const struct {
        const char* cas;
        QByteArray instalador;
        bool iniciat;
    } casos[] = {
        {"sensesignar", ScriptInstalador(registre("sensesignar"), cCompilacio), false},
        {"canviat", canviat, false},
        {"editor", Instalador(registre("editor"), cCompilacio), true},
    };
    const QString llista = LlistaParametresPrograma(1, QStringLiteral("TAXORA7"), QStringLiteral("Declaraciones Fiscales"),
                                                    QStringLiteral("INSTTXO.EXE"), QStringLiteral("TX"), 1, QStringLiteral("03/01/19"));
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.cas);
        QFile::remove(registre(cas.cas));
        http->Respon(QStringLiteral("/m72/prg/revisiones/INSTTXO.EXE"), cas.instalador);
        bool visible = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TAPFMain*>(w) && w->isVisible())
                    visible = true;
        });
        vigia.start(5);
        EXPECT_TRUE(ExecutaModeActualitzacio({QStringLiteral("X"), QStringLiteral("/ACTUALIZA:") + CodificaParametres(llista)}));
        vigia.stop();
        EXPECT_FALSE(visible);
    }
    EXPECT_EQ(Executat(registre("editor")), QStringLiteral("executat /SILENT"));
    EXPECT_EQ(Executat(registre("sensesignar"), false), QString()) << "an unsigned installer was started";
    EXPECT_EQ(Executat(registre("canviat"), false), QString()) << "an installer with a byte changed was started";
    EXPECT_FALSE(ExecutaModeActualitzacio({QStringLiteral("/actualiza:")})) << "nothing after the switch: a normal start";
}

// The add-on module check: of 2016 and 2018 only 2016 is asked for; all present answers true
// without a window; two missing show text 3602 and a line each, and accepted start the updater
// for each module.
TEST_F(UpdatesProgramTest, TheAddOnModuleCheck)
{
    const QList<tM72ModulAbsent> anys = ModulsAbsents(ModulBit(ModulExercici(2016)) | ModulBit(ModulExercici(2018)), 1);
    ASSERT_EQ(anys.size(), 1);
    EXPECT_EQ(anys.first().Codi, QStringLiteral("TXO2016"));
    QDir().mkpath(winpaths::installPath(QStringLiteral("TAXORA72017")));
    {
        bool dialeg = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialeg = true;
                modal->reject();
            }
        });
        vigia.start(5);
        EXPECT_TRUE(VerificaModulsInstalats(ModulBit(5) | ModulBit(ModulExercici(2017))));
        EXPECT_FALSE(dialeg);
    }
    QStringList iniciats;
    const tM72IniciaProces anterior = IniciaProcesActualitzador();
    IniciaProcesActualitzador() = [&](const QString&, const QStringList& parArguments, const QString&) {
        iniciats << DescodificaParametres(parArguments.first().mid(11));
        return true;
    };
    QString text;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        for (QTextEdit* rich : f->findChildren<QTextEdit*>())
            text += rich->toPlainText() + u'\n';
        CapturaFinestra(f, QStringLiteral("Taxora7_Modulos_Ausentes"));
        f->BotoINT->click();
    });
    // No Java runtime on PATH.
    const QByteArray path = qgetenv("PATH");
    PosaVariableEntorn("PATH", QFile::encodeName(arrel));
    EXPECT_FALSE(VerificaModulsInstalats(ModulBit(2) | ModulBit(ModulExercici(2019))));
    PosaVariableEntorn("PATH", path);
    IniciaProcesActualitzador() = anterior;
    EXPECT_TRUE(text.contains(TextDe(QStringLiteral("TXLANG01"), 3602))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- TAXORA72019 - Declaraciones 2019"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("- JAVA_1_6 - Intérprete de JAVA Versión 6"))) << text.toStdString();
    EXPECT_EQ(iniciats, (QStringList{"-oE -s -xTAXORA72019 -dDeclaraciones_2019 -l1 -iINSTTXO2019 -h1",
                                     QString::fromUtf8("-oE -s -xJAVA_1_6 -dIntérprete_de_JAVA_Versión_6 -l1 -iINSTMR00")}));
    QDir(winpaths::installPath(QStringLiteral("TAXORA72017"))).removeRecursively();
}

// A company of a year whose edition is not installed (the company selection hands the year to the
// main window): the module check asks for that year's program alone (text 3605), accepted it
// starts the updater for that edition, and the main window says why the company was closed.
TEST_F(UpdatesProgramTest, AYearWhoseEditionIsMissingAsksForThatEdition)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    QDir(winpaths::installPath(QStringLiteral("TAXORA72017"))).removeRecursively();
    QStringList iniciats;
    const tM72IniciaProces anterior = IniciaProcesActualitzador();
    IniciaProcesActualitzador() = [&](const QString&, const QStringList& parArguments, const QString&) {
        iniciats << DescodificaParametres(parArguments.first().mid(11));
        return true;
    };
    int tancaments = 0;
    const auto tanca = principal->TancaPerCanviEdicio;
    principal->TancaPerCanviEdicio = [&] { ++tancaments; };
    QString text;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        for (QTextEdit* rich : f->findChildren<QTextEdit*>())
            text += rich->toPlainText() + u'\n';
        CapturaFinestra(f, QStringLiteral("Taxora7_Modulo_Ejercicio"));
        f->BotoINT->click();
    });
    Caixes caixes;
    tM72Missatge canvi(M72MSG_ObreEdicioExercici, 2017, 1);
    QCoreApplication::sendEvent(principal, &canvi);
    IniciaProcesActualitzador() = anterior;
    principal->TancaPerCanviEdicio = tanca;
    EXPECT_TRUE(text.contains(QString(TextDe(QStringLiteral("TXLANG01"), 3605)).replace(QStringLiteral("{b}%1{n}"), QStringLiteral("2017"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- TAXORA72017 - Declaraciones 2017"))) << text.toStdString();
    EXPECT_EQ(iniciats, QStringList{QStringLiteral("-oE -s -xTAXORA72017 -dDeclaraciones_2017 -l1 -iINSTTXO2017 -h1")});
    EXPECT_EQ(tancaments, 0);
    ASSERT_EQ(caixes.Textos.size(), 1) << caixes.Textos.join(u'|').toStdString();
    EXPECT_TRUE(caixes.Textos.first().startsWith(QString::fromUtf8("Las empresas del ejercicio 2017 se llevan con la edición 2017")))
        << caixes.Textos.first().toStdString();
    EXPECT_FALSE(Glob().EmpresaOberta());
    Glob().ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
}

// The previous generation's converter behind the 111's import of payroll data: "-efirebird -dC" (or
// "-emysql"), no "-p", the password and CR LF on its standard input, "/SSL" for a program started
// with "/ssl"; the company of the result file opened ("EJERCICIO=2018", "EMPRESA=5"), none with
// its lines swapped; a missing converter said in Spanish.
TEST_F(UpdatesProgramTest, TheConverterGetsThePasswordOnItsInputAndOpensTheCompanyItReports)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    const QString convertidor = winpaths::installPath(QStringLiteral("VELTR/TRANSTXM61M72"));
    QFile::remove(convertidor);
    // The 111's import of company 7 of the previous generation's payroll, first quarter.
    const auto importa111 = [] {
        EXPECT_TRUE(ImportaDeSALARO7(*CreaImportadorModel(QStringLiteral("111")), *Glob().ThreadPrincipal, 7, peTrimestre1,
                                     false, 0, true));
    };
    {
        Caixes caixes;
        importa111();
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos.first().startsWith(QString::fromUtf8("No se encuentra el programa de conversión"))) << caixes.Textos.first().toStdString();
    }
    // This edition keeps 2018: the transferred company is number 5 of 2018.
    EmpresaCinc();
    Glob().ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
    const QString registre = QDir(arrel).filePath(QStringLiteral("convertidor.txt"));
    for (const bool girat : {true, false}) {
        const QString linies = girat ? QStringLiteral("EMPRESA=5\\r\\nEJERCICIO=2018\\r\\n") : QStringLiteral("EJERCICIO=2018\\r\\nEMPRESA=5\\r\\n");
        ASSERT_NO_FATAL_FAILURE(EscriuConvertidor(registre, linies));
        Caixes avisos;
        // The program started with "/ssl" in lower case (once).
        const QStringList arguments = principal->ArgumentsPrograma;
        if (!girat)
            principal->ArgumentsPrograma << QStringLiteral("/ssl");
        importa111();
        principal->ArgumentsPrograma = arguments;
        EXPECT_TRUE(avisos.Textos.isEmpty()) << avisos.Textos.join(u'|').toStdString();
        const QStringList fet = Llegeix(registre).split(u'\n');
        ASSERT_GE(fet.size(), 2);
        const QString motor = EsMariaDb() ? QStringLiteral(" -emysql") : QStringLiteral(" -efirebird -dC");
        EXPECT_TRUE(fet[0].contains(motor + (girat ? QString() : QStringLiteral(" /SSL")) + QStringLiteral(" -o111 -j1 -a2018 -n7 -m1T")))
            << fet[0].toStdString();
        EXPECT_FALSE(fet[0].contains(QStringLiteral(" -p")));
        const QString clau = DesxifraClau(Glob().ThreadPrincipal->IPServidor.section(QChar(1), 2, 2));
        QString esperat;
        for (const QChar c : clau)
            esperat += u' ' + QString(c);
        EXPECT_EQ(fet[1], esperat + QStringLiteral(" \\r \\n")) << fet[1].toStdString();
        EXPECT_TRUE(principal->isEnabled());
        EXPECT_EQ(Glob().ThreadPrincipal->Exercici(), QStringLiteral("2018"));
        EXPECT_EQ(Glob().ThreadPrincipal->NumEmpresa().toInt(), girat ? 1 : 5);
    }
    Glob().ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
}

// The company selection's transfer button: offered when the previous generation's program and a
// converter not older than this program are there; it starts the converter in the window's place
// and size, without import switches, and the company it transferred is opened.
TEST_F(UpdatesProgramTest, TheCompanySelectionsTransferButtonRunsTheConverterInItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    EmpresaCinc();
    Glob().ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
    const QString registre = QDir(arrel).filePath(QStringLiteral("transferencia.txt"));
    const QString anterior = winpaths::installPath(QStringLiteral("VELTR/TAXORA7.EXE"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(anterior, "generacion anterior"));
    ASSERT_NO_FATAL_FAILURE(EscriuConvertidor(registre, QStringLiteral("EJERCICIO=2018\\r\\nEMPRESA=5\\r\\n")));
    // This program's file is of 3 January 2018.
    for (const QDate& dataConvertidor : {QDate(2018, 1, 2), QDate(2018, 1, 3)}) {
        SCOPED_TRACE(dataConvertidor.toString(Qt::ISODate).toStdString());
        const bool oferit = dataConvertidor >= QDate(2018, 1, 3);
        {
            QFile f(winpaths::installPath(QStringLiteral("VELTR/TRANSTXM61M72")));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime(dataConvertidor, QTime(9, 0)), QFileDevice::FileModificationTime);
        }
        QFile::remove(registre);
        bool visible = !oferit;
        QRect lloc;
        ResponModal("TM72EMPLF", [&](QWidget* parModal) {
            auto* f = static_cast<TM72EMPLF*>(parModal);
            visible = f->Boto2LinA->isVisible();
            if (!visible) {
                f->reject();
                return;
            }
            CapturaFinestra(f, QStringLiteral("Taxora7_Seleccion_Empresa_Transformar"));
            lloc = f->geometry();
            f->Boto2LinA->click();
        });
        EXPECT_TRUE(principal->ExecutaComandaMenu(1016, nullptr));
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
        EXPECT_EQ(visible, oferit);
        if (!oferit) {
            EXPECT_FALSE(QFile::exists(registre));
            continue;
        }
        const QString arguments = Llegeix(registre).section(u'\n', 0, 0);
        EXPECT_TRUE(arguments.contains(QStringLiteral(" -x%1 -y%2 -w%3 -h%4").arg(lloc.left()).arg(lloc.top()).arg(lloc.width()).arg(lloc.height())))
            << arguments.toStdString();
        EXPECT_TRUE(arguments.endsWith(QStringLiteral(" -h%1").arg(lloc.height()))) << "no import switches: " << arguments.toStdString();
        EXPECT_TRUE(principal->isEnabled());
        EXPECT_EQ(Glob().ThreadPrincipal->Exercici(), QStringLiteral("2018"));
        EXPECT_EQ(Glob().ThreadPrincipal->NumEmpresa().toInt(), 5);
    }
    QFile::remove(anterior);
    Glob().ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
}

// In a build, Taxora7's installation folder is its own: the converter it starts from the maker's
// folder there ("C:\\VELTR\\TRANSTXM61M72") is the program this build made.
// An installation table left empty gets its one row back at the next check: this build's date
// and no server copy's date.
TEST_F(UpdatesProgramTest, AnEmptyInstallationTableGetsItsRowBack)
{
    Instal().ExecSQL(QStringLiteral("DELETE FROM INSTAL"));
    if (Instal().InTransaction())
        Instal().Commit();
    bool actualitzacio = true;
    EXPECT_TRUE(ServeisInici().ComprovaInstalador(actualitzacio));
    EXPECT_FALSE(actualitzacio);
    const std::unique_ptr<DbConnection> instal = Glob().ThreadPrincipal->ObraBDInstalador();
    ASSERT_TRUE(instal);
    std::unique_ptr<DbQuery> q = instal->Open(QStringLiteral("SELECT I_ID, I_F_PROG, I_F_INSEXE FROM INSTAL"));
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(q->Value(0).toInt(), 1);
    EXPECT_EQ(q->Value(1).toDate(), cCompilacio);
    EXPECT_EQ(q->Value(2).toDate(), QDate(1899, 12, 30));
    EXPECT_FALSE(q->Next());
}

TEST_F(UpdatesProgramTest, TheConverterTaxora7StartsFromItsFolderIsThisBuildsProgram)
{
    const QString arrelProva = winpaths::installRoot();
    winpaths::setInstallRoot(QFileInfo(QStringLiteral(TAXORA7_EXE)).absolutePath());
    const QString ruta = RutaConvertidor(QStringLiteral("TX"));
    winpaths::setInstallRoot(arrelProva);
    const QFileInfo programa(ruta);
    ASSERT_TRUE(programa.exists()) << ruta.toStdString();
    EXPECT_TRUE(programa.isExecutable());
    EXPECT_EQ(programa.canonicalFilePath(), QFileInfo(QStringLiteral(TAXORA_CONVERTER_EXE)).canonicalFilePath());
    EXPECT_EQ(programa.fileName(), QStringLiteral("TRANSTXM61M72"));
}

// The report designer's import of an old report file (".ifr", the second filter), from the
// design button of "Listados" > "Empresas": without the converter the designer says so and keeps
// its document; with it the converter turns the file into the document that the designer loads.
TEST_F(UpdatesProgramTest, TheDesignersOldReportFileGoesThroughTheConverter)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    const QString convertidor = winpaths::installPath(QStringLiteral("VELTR/TRANSTXM61M72"));
    const QString registre = QDir(arrel).filePath(QStringLiteral("informe.txt"));
    const QString antic = QDir(arrel).filePath(QStringLiteral("antiguo.ifr"));
    const QString convertit = QDir(arrel).filePath(QStringLiteral("convertido.docifr"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(antic, "informe de la generacion anterior"));
    const QByteArray master = DonaLlistatMaster(QStringLiteral("TX_PROG_LEMP"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(convertit, master));
    tLLDocument esperat;
    ASSERT_TRUE(CarregaDocumentDefinicio(esperat, master, nullptr, true));
    ASSERT_FALSE(esperat.Parts().isEmpty());

    QAction* accio = principal->AccioMenu(10106);  // "Listados" > "Empresas"
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* finestra = TriaFilaLlistats(QStringLiteral("TTXEMLGF"));
    ASSERT_NE(finestra, nullptr);
    TornaActivacio();
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "converter" : "no converter");
        QFile::remove(registre);
        if (present)
            ASSERT_NO_FATAL_FAILURE(EscriuFitxer(convertidor, QStringLiteral(
                "#!/bin/sh\necho \"$*\" > '%1'\n"
                "for a in \"$@\"; do case \"$a\" in -f*) cp '%2' \"${a#-f}\";; esac; done\n").arg(registre, convertit).toUtf8()));
        else
            QFile::remove(convertidor);
        Caixes caixes;
        QString abans, despres;
        RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
            abans = g->Document()->Parts().value(0) ? g->Document()->Parts().first()->SQL : QString();
            ResponModal("QFileDialog", [&](QWidget* parModal) {
                auto* dialeg = static_cast<QFileDialog*>(parModal);
                dialeg->selectNameFilter(FiltreDocumentAnterior());
                dialeg->setDirectory(arrel);
                auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(nom, nullptr);
                nom->setText(QFileInfo(antic).fileName());
                static_cast<QDialog*>(dialeg)->accept();
            });
            g->BotoImportar->click();
            despres = g->Document()->Parts().value(0) ? g->Document()->Parts().first()->SQL : QString();
            if (present)
                CapturaFinestra(g, QStringLiteral("Taxora7_Generador_InformeAnterior"));
            // Leaving without storing the format: the designer's question answered Yes.
            ResponModal("TLlistatsDLGF", [](QWidget* parCaixa) { static_cast<TLlistatsDLGF*>(parCaixa)->Si->click(); });
            g->BotoESC->click();
        });
        Clica(finestra->BotoConfig);
        QCoreApplication::processEvents();
        ASSERT_TRUE(generador.Respost()) << "the design button opened no designer";
        if (present) {
            EXPECT_EQ(despres, esperat.Parts().first()->SQL);
            const QString arguments = Llegeix(registre);
            EXPECT_TRUE(arguments.startsWith(QStringLiteral("-transifr") + antic + QStringLiteral(" -f"))) << arguments.toStdString();
        } else {
            EXPECT_EQ(despres, abans);
            EXPECT_FALSE(QFile::exists(registre));
            ASSERT_FALSE(caixes.Textos.isEmpty());
            EXPECT_TRUE(caixes.Textos.first().startsWith(QString::fromUtf8("No se encuentra el programa de conversión")))
                << caixes.Textos.first().toStdString();
        }
    }
    finestra->close();
}

// An old list of the companies as the previous generation's report designer saved it.
QByteArray InformeAnticEmpreses()
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe").Ident("OnNext", "Salt").Text("NomTaulaPrincipal", QStringLiteral("TXEMP"));
    w.Enter("Papel", 9).FiPropietats();
    w.Objecte("TPlanaDisseny", "Detall").Enter("Tag", 2).Twips(0, 0, 11000, -300).FiPropietats();
    w.Objecte("TFormula", "Nom").Twips(0, 0, 4000, -283).Text("Formato", QStringLiteral("%30s"));
    w.Text("Text", QStringLiteral("TXEMP.E_NOMBRE")).FiPropietats().FiFills().FiFills();
    w.Objecte("TAliasDef", "AliasEmpreses").Text("Alias", QStringLiteral("txemp")).FiPropietats().FiFills();
    return w.FiFills().Bytes();
}

// The designer of "Listados" > "Empresas" imports parIfr (the second filter of its file dialog);
// answers the first part's query the designer holds after the import and the boxes shown.
class UpdatesDesignerTest : public UpdatesProgramTest {
protected:
std::pair<QString, QStringList> ImportaInformeAnticAlDissenyador(const QString& parIfr, const QString& parCaptura)
{
    QAction* accio = principal->AccioMenu(10106);  // "Listados" > "Empresas"
    EXPECT_TRUE(accio && accio->isEnabled());
    if (!accio)
        return {};
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* finestra = TriaFilaLlistats(QStringLiteral("TTXEMLGF"));
    EXPECT_NE(finestra, nullptr);
    if (!finestra)
        return {};
    TornaActivacio();
    Caixes caixes;
    QString despres;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        ResponModal("QFileDialog", [&](QWidget* parModal) {
            auto* dialeg = static_cast<QFileDialog*>(parModal);
            dialeg->selectNameFilter(FiltreDocumentAnterior());
            dialeg->setDirectory(QFileInfo(parIfr).absolutePath());
            auto* nom = dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nom, nullptr);
            nom->setText(QFileInfo(parIfr).fileName());
            static_cast<QDialog*>(dialeg)->accept();
        });
        g->BotoImportar->click();
        despres = g->Document()->Parts().value(0) ? g->Document()->Parts().first()->SQL : QString();
        if (!parCaptura.isEmpty())
            CapturaFinestra(g, parCaptura);
        ResponModal("TLlistatsDLGF", [](QWidget* parCaixa) { static_cast<TLlistatsDLGF*>(parCaixa)->Si->click(); });
        g->BotoESC->click();
    });
    Clica(finestra->BotoConfig);
    QCoreApplication::processEvents();
    EXPECT_TRUE(generador.Respost()) << "the design button opened no designer";
    finestra->close();
    // The designer's own question on leaving is no box of the import.
    QStringList textos = caixes.Textos;
    textos.removeIf([](const QString& parText) { return parText.startsWith(QStringLiteral("¿")); });
    return {despres, textos};
}
};

// The converter this build made, in Taxora7's maker folder, turns an old report picked from a
// folder outside the installation (as a file dialog gives it: a path of this system) into the
// document that the designer then holds, and nothing is said.
TEST_F(UpdatesDesignerTest, TheDesignerImportsAnOldReportFromAnyFolderThroughTheConverter)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    const QString convertidor = winpaths::installPath(QStringLiteral("VELTR/TRANSTXM61M72"));
    QFile::remove(convertidor);
    QDir().mkpath(QFileInfo(convertidor).absolutePath());
    ASSERT_TRUE(QFile::link(QStringLiteral(TAXORA_CONVERTER_EXE), convertidor));
    // Neither in the installation nor in the temporary folder: a folder of the user's.
    QTemporaryDir carpeta(QCoreApplication::applicationDirPath() + QStringLiteral("/Informes antiguos-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    ASSERT_FALSE(carpeta.path().startsWith(QDir::tempPath())) << carpeta.path().toStdString();
    ASSERT_FALSE(carpeta.path().startsWith(winpaths::installRoot())) << carpeta.path().toStdString();
    const QString antic = carpeta.filePath(QStringLiteral("Lista.ifr"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(antic, InformeAnticEmpreses()));
    const auto [consulta, caixes] = ImportaInformeAnticAlDissenyador(antic, QStringLiteral("Taxora7_Generador_InformeConvertido"));
    EXPECT_EQ(consulta, QStringLiteral("SELECT * FROM TXEMP"));
    EXPECT_TRUE(caixes.isEmpty()) << caixes.join(u'|').toStdString();
    QFile::remove(convertidor);
}

// A converter that failed and said so leaves the designer silent; one that ended otherwise (no
// word of its own: it died) is told once, with its exit.
TEST_F(UpdatesDesignerTest, AFailedOldReportConversionIsToldOnce)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    const QString convertidor = winpaths::installPath(QStringLiteral("VELTR/TRANSTXM61M72"));
    const QString antic = QDir(arrel).filePath(QStringLiteral("antiguo.ifr"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(antic, "no es un informe"));
    for (const auto& [guio, avisos] : {std::pair{QByteArray("#!/bin/sh\nexit 4\n"), 0}, {QByteArray("#!/bin/sh\nkill -9 $$\n"), 1}}) {
        SCOPED_TRACE(guio.toStdString());
        ASSERT_NO_FATAL_FAILURE(EscriuFitxer(convertidor, guio));
        const auto [consulta, caixes] = ImportaInformeAnticAlDissenyador(antic, QString());
        ASSERT_EQ(caixes.size(), avisos) << caixes.join(u'|').toStdString();
        if (avisos)
            EXPECT_TRUE(caixes.first().contains(QStringLiteral("no ha terminado la conversión del informe"))) << caixes.first().toStdString();
    }
    QFile::remove(convertidor);
}

}  // namespace

int main(int argc, char** argv)
{
    // The updater's second process: this binary is the program.
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).toLower().startsWith("/actualiza:")) {
            ComencaAbansAplicacio(argc, argv);
            tM72Aplicacio app(argc, argv);
            tM72GLOB glob;
            return ExecutaTaxora7(app, glob);
        }
    ServeiHttp servei;
    ServeiFtp distribuidor;
    signaturaproves::tAutoritat ca;
    http = &servei;
    ftp = &distribuidor;
    autoritat = &ca;
    http->Respon(QStringLiteral("/m72/prg/php/m72testnuevarev.php"), "#Q9#999#");
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = [&](const QString& parArrel) {
        arrel = parArrel;
        QFile ini(QDir(parArrel).filePath(QStringLiteral("FABRICANTE.INI")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Actualizaciones]\nServidor=127.0.0.1:%1\nEditor=%2\nConfianza=confianza.pem\n"
                                     "ServidorDifusor=127.0.0.2\nPuertoDifusor=%3\n")
                          .arg(servei.Port)
                          .arg(cEditor)
                          .arg(distribuidor.Port)
                          .toUtf8());
        ini.close();
        ca.EscriuConfianca(QDir(parArrel).filePath(QStringLiteral("confianza.pem")));
        // This workstation's installer, of its own build, and the program whose date the service is told.
        EscriuFitxer(QDir(parArrel).filePath(QStringLiteral("INSTAL/INSTTXO.EXE")),
                     Instalador(QDir(parArrel).filePath(QStringLiteral("arranque.txt")), cCompilacio));
        EscriuFitxer(QDir(parArrel).filePath(QStringLiteral("TAXORA7.EXE")), "programa");
        QFile exe(QDir(parArrel).filePath(QStringLiteral("TAXORA7.EXE")));
        if (exe.open(QIODevice::ReadWrite))
            exe.setFileTime(QDateTime(QDate(2018, 1, 3), QTime(12, 0)), QFileDevice::FileModificationTime);
    };
    // The start's scheduled check runs in a second process: its answer is in the update history
    // before any test gives the service other replies.
    arrencada.Arrencada = [&](const std::function<bool()>& parInicia) {
        if (!parInicia())
            return false;
        const QString historial = QDir(arrel).filePath(QStringLiteral("HISTEAN.TXT"));
        return QTest::qWaitFor([&] { return Llegeix(historial).contains(QStringLiteral("#Q9#999#")); }, 20000);
    };
    return ExecutaProves(argc, argv, arrencada);
}

#include "UpdatesProgramTest.moc"
