/*
 * Starts the whole program once for a test binary and gives the tests the means to drive it.
 * ExecutaProves makes the installation root, the application and the global object, in that order,
 * and a GoogleTest environment then starts the program before the first test and destroys it after
 * the last. Two file-wide pointers give the tests access to the global object and the program
 * while these live. The rest are helpers that answer message boxes, look up texts and stand in for
 * another edition.
 */
#include "M72.Defs.Entorn.h"
#include "ProgramTestSupport.h"

#include "ButtonKinds.h"
#include "CrashTrace.h"
#include "TestTempFolder.h"
#include "Buttons.h"
#include "FrameworkApplication.h"
#include "LayoutCaseFilter.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "MariaDbFixture.h"
#include "MessageBox.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace programtest {

namespace {

// Points to a local of ExecutaProves and is null outside its run, so Glob() may be called only
// while that run lasts.
tM72GLOB* glob = nullptr;
// Null until the start-up has succeeded, and null again before the program is destroyed;
// Programa() and Principal() return null at those times.
tTaxora7* programa = nullptr;

// GoogleTest owns this object and keeps it after the tests, longer than the global object that the
// program refers to. That is why TearDown destroys the program itself instead of leaving it to the
// destructor.
class ArrencadaPrograma : public ::testing::Environment {
public:
    ArrencadaPrograma(std::function<bool(const std::function<bool()>&)> parArrencada,
                      std::function<void(QWidget*)> parDialegClau)
        : fArrencada(std::move(parArrencada)), fDialegClau(std::move(parDialegClau))
    {
    }
    void SetUp() override
    {
        QStringList arguments{QStringLiteral("X")};
        ASSERT_NO_FATAL_FAILURE(PosaArgumentsMotor(fBases, arguments));
        // A skip inside PosaArgumentsMotor returns from that function alone, so it has to be
        // noticed here before the program is made.
        if (::testing::Test::IsSkipped())
            return;
        fPrograma = std::make_unique<tTaxora7>(*glob);
        // The first start: the supervisor chooses his password.
        RespostaModal<TM72ClauUsuariF> clau([this](TM72ClauUsuariF* parFinestra) {
            if (fDialegClau)
                fDialegClau(parFinestra);
            parFinestra->EClave->setText(QStringLiteral("clave1"));
            // The repeat field may be absent, so it is filled in only when the window has one.
            if (parFinestra->ERepeticio)
                parFinestra->ERepeticio->setText(QStringLiteral("clave1"));
            parFinestra->BotoAceptar->click();
        });
        // Sets the pointer as soon as the start succeeds, so a wrapper in fArrencada can already
        // use Programa() once this returns true. The arguments are taken by reference, with the
        // engine's switches already added.
        const auto inicia = [this, &arguments] {
            if (!fPrograma->Inicia(arguments))
                return false;
            programa = fPrograma.get();
            return true;
        };
        ASSERT_TRUE(fArrencada ? fArrencada(inicia) : inicia()) << "exit code " << fPrograma->CodiSortida();
        // A fresh root must ask for the password; a start that did not show the window fails here.
        EXPECT_TRUE(clau.Respost());
    }
    void TearDown() override
    {
        // The pointer is cleared first, then the program goes, and its databases last, as it may
        // use them until it ends.
        programa = nullptr;
        fPrograma.reset();
        fBases.reset();
    }

private:
    std::function<bool(const std::function<bool()>&)> fArrencada;
    std::function<void(QWidget*)> fDialegClau;
    std::optional<MariaDbCaseDatabases> fBases;
    std::unique_ptr<tTaxora7> fPrograma;
};

}  // namespace

tM72GLOB& Glob()
{
    return *glob;
}

tTaxora7* Programa()
{
    return programa;
}

TTXMainF* Principal()
{
    return programa ? qobject_cast<TTXMainF*>(programa->Principal()) : nullptr;
}

bool EsMariaDb()
{
    return qEnvironmentVariable("TAXORA7_PROVA_MOTOR") == QLatin1String("mysql");
}

// A company that is already open is kept whatever its number, so parNumero counts only when none
// is open. Calling it again with the window visible does not show it anew.
void ObreEmpresaIPrincipal(const QString& parNumero)
{
    ASSERT_NE(Principal(), nullptr) << "the start-up did not complete";
    if (!glob->EmpresaOberta())
        glob->CreaEmpresa(QStringLiteral("2018"), parNumero, QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    glob->DretsAcces->AjustaConfiguracioCarregada();
    if (!Principal()->isVisible()) {
        Principal()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Principal()));
    }
}

// A line is a number, a tab and the forms parted by bars: from "12", tab, "Empresa|Empresas" it
// returns "Empresa". The result is empty when no file has the number.
QString TextDe(const QString& parIdioma, int parNumero)
{
    QDir carpeta(QStringLiteral(TAXORA_TEXTS_SRC) + u'/' + parIdioma);
    for (const QString& fitxer : carpeta.entryList({QStringLiteral("*.txt")})) {
        QFile f(carpeta.filePath(fitxer));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& linia : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (linia.section(u'\t', 0, 0) == QString::number(parNumero))
                return linia.section(u'\t', 1).section(u'|', 0, 0);
    }
    return {};
}

Caixes::Caixes(QList<int> parRespostes) : fRespostes(std::move(parRespostes))
{
    qApp->installEventFilter(this);
}

Caixes::~Caixes()
{
    qApp->removeEventFilter(this);
}

// Sees the events of the application's objects and returns false throughout, so the box still gets
// its Show event.
bool Caixes::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    auto* caixa = qobject_cast<TM72DLGF*>(parObjecte);
    // The exact class is compared, so windows derived from the message box with a meta-object of
    // their own are not answered.
    if (!caixa || parEvent->type() != QEvent::Show || caixa->metaObject() != &TM72DLGF::staticMetaObject)
        return false;
    Textos << caixa->Texto->toPlainText();
    // With a list of just mr::Yes, the first box is answered Yes; the second gets -1, which falls
    // to No when that button is visible and to OK otherwise.
    const int resposta = fRespostes.isEmpty() ? -1 : fRespostes.takeFirst();
    QPointer<TM72DLGF> diferida(caixa);
    // Read now, while the box is only being shown and the earlier window can still be the active
    // one.
    const QPointer<QWidget> anterior(TornaActivacio ? QApplication::activeWindow() : nullptr);
    const QString captura = Captura.isEmpty() ? QString() : Captura + u'_' + QString::number(Textos.size());
    // The answer waits for the event loop: the Show event arrives before exec() has begun its
    // loop, and a click at this point would come too early to end it.
    QTimer::singleShot(0, caixa, [diferida, anterior, resposta, captura] {
        if (!diferida)
            return;
        if (!captura.isEmpty())
            CapturaFinestra(diferida, captura);
        if (resposta == mr::Cancel) {
            diferida->reject();
        } else {
            tM72BotoLlarg* boto = resposta == mr::Yes  ? diferida->Si
                                  : resposta == mr::No ? diferida->No
                                  : resposta == mr::Ok ? diferida->Aceptar
                                                       : (diferida->No->isVisible() ? diferida->No : diferida->Aceptar);
            boto->click();
        }
        // Put off once more, so that the box has finished closing before the activation is handed
        // back.
        if (anterior)
            QTimer::singleShot(0, qApp, [anterior] {
                if (anterior && anterior->isVisible())
                    anterior->activateWindow();
            });
    });
    return false;
}

QString EdicioDeProva(const QString& parNom)
{
    const QString ruta = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parNom);
    QDir().mkpath(QFileInfo(ruta).path());
    QFile::remove(ruta);  // never written through a link left there
    QFile script(ruta);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // The arguments go to a temporary name that is renamed when complete, so ArgumentsRebuts
    // cannot read a half-written file.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // Arguments left by an earlier run would be taken for those of the next start.
    QFile::remove(ruta + QStringLiteral(".args"));
    return ruta;
}

// A start without arguments gives an empty list, distinct from the text for no start. Empty
// arguments are dropped: "a", "" and "b" come back as two entries.
QStringList ArgumentsRebuts(const QString& parEdicio)
{
    QFile fitxer(parEdicio + QStringLiteral(".args"));
    if (!QTest::qWaitFor([&fitxer] { return fitxer.exists(); }, 10000) || !fitxer.open(QIODevice::ReadOnly))
        return {QStringLiteral("(not started)")};
    return QString::fromUtf8(fitxer.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Leaves both parameters alone on Firebird. The databases are made in the caller's optional, so
// they last beyond this call, for as long as the program uses them.
void PosaArgumentsMotor(std::optional<MariaDbCaseDatabases>& parBases, QStringList& parArguments)
{
    if (!EsMariaDb())
        return;
    TAXORA_REQUIRE_MARIADB();
    const std::optional<MariaDbServer> servidor = TestMariaDbServer();
    ASSERT_TRUE(servidor) << MariaDbMissingReason().toStdString();
    parBases.emplace();
    parArguments << QStringLiteral("-s") + parBases->ServerField() << QStringLiteral("-u") + servidor->user
                 << QStringLiteral("-p") + DesxifraClauServidor(servidor->password)  // its stored form
                 << QStringLiteral("-emysql");
}

// Must run before the application is made, since Qt reads QT_QPA_PLATFORM when the application is
// constructed.
tArrelProves::tArrelProves()
{
    InstallaTracaDeFallada();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        PosaVariableEntorn("QT_QPA_PLATFORM", "offscreen");
    PosaVariableEntorn("TAXORA_ROOT", fArrel.path().toLocal8Bit());
    const QDir arrel(fArrel.path());
    const QDir textos(QStringLiteral(TAXORA_TEXTS_DIR));
    arrel.mkpath(QStringLiteral("NN2018"));
    for (const QString& fitxer : textos.entryList(QDir::Files))
        QFile::copy(textos.filePath(fitxer), arrel.filePath(QStringLiteral("NN2018/") + fitxer));
    QFile::copy(QStringLiteral(TAXORA_ARXIU_MASTER), arrel.filePath(QStringLiteral("NN2018/TXlrm.zip")));
    QFile::copy(QStringLiteral(TAXORA_TXREV_RTF), arrel.filePath(QStringLiteral("NN2018/TXREV.RTF")));
#ifdef TAXORA_ARXIU_AJUDA
    QFile::copy(QStringLiteral(TAXORA_ARXIU_AJUDA), arrel.filePath(QStringLiteral("NN2018/TXHELP01.CHM")));
#endif
    const QDir llistes(QStringLiteral(TAXORA_LLISTES_DIR));
    // The name filters ignore case, so both spellings of each extension match.
    for (const QFileInfo& llista : llistes.entryInfoList({QStringLiteral("*.xls"), QStringLiteral("*.XLSX")}, QDir::Files))
        QFile::copy(llista.absoluteFilePath(), arrel.filePath(llista.fileName()));
}

// The order of the locals matters: they are destroyed in reverse, so the global object goes before
// the application, and the root last. PreparaArrel runs before the application exists and must not
// need one.
int ExecutaProves(int argc, char** argv, tArrencadaProves parArrencada)
{
    tArrelProves arrel;
    if (parArrencada.ConservaArrel)
        arrel.Conserva();
    if (parArrencada.PreparaArrel)
        parArrencada.PreparaArrel(arrel.Ruta());

    tM72Aplicacio app(argc, argv);
    tM72GLOB globPrograma;
    glob = &globPrograma;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ArrencadaPrograma(std::move(parArrencada.Arrencada), std::move(parArrencada.DialegClau)));
    // When NomesCasosDePantalla() returns false, no test runs and the binary ends with 1, a
    // failure.
    const int resultat = NomesCasosDePantalla() ? RUN_ALL_TESTS() : 1;
    glob = nullptr;
    return resultat;
}

}  // namespace programtest
