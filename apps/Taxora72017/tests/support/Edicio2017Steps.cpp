#include "Edicio2017Steps.h"

#include "FrameworkApplication.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MariaDbFixture.h"
#include "PasswordHash.h"
#include "Startup.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"
#include "UserLogin.h"
#include "WinPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace programtest;

namespace edicio2017test {

namespace {

// The 2017 builds of the text libraries that have one, over the 2018 ones of the edition folder.
void PosaTextos2017(const QDir& parEdicio)
{
    const QDir textos2017(QStringLiteral(TAXORA_TEXTS_2017_DIR));
    for (const QString& fitxer : textos2017.entryList(QDir::Files)) {
        QFile::remove(parEdicio.filePath(fitxer));
        QFile::copy(textos2017.filePath(fitxer), parEdicio.filePath(fitxer));
    }
}

}  // namespace

void PosaCarpetaEdicio2017(const QString& parArrel)
{
    const QDir arrel(parArrel);
    arrel.mkpath(QStringLiteral("NN2017"));
    const QDir actual(arrel.filePath(QStringLiteral("NN2018")));
    for (const QString& fitxer : actual.entryList(QDir::Files))
        QFile::copy(actual.filePath(fitxer), arrel.filePath(QStringLiteral("NN2017/") + fitxer));
    PosaTextos2017(QDir(arrel.filePath(QStringLiteral("NN2017"))));
}

QString EdicioDeProva(const QString& parNom)
{
    const QString ruta = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parNom);
    QDir().mkpath(QFileInfo(ruta).path());
    QFile::remove(ruta);
    QFile script(ruta);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    QFile::remove(ruta + QStringLiteral(".args"));
    return ruta;
}

QStringList ArgumentsRebuts(const QString& parEdicio)
{
    QFile fitxer(parEdicio + QStringLiteral(".args"));
    if (!QTest::qWaitFor([&fitxer] { return fitxer.exists(); }, 10000) || !fitxer.open(QIODevice::ReadOnly))
        return {QStringLiteral("(not started)")};
    return QString::fromUtf8(fitxer.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void CreaAFinestra(TM72EMPLF* parFinestra, const QString& parExercici, int parNumero)
{
    parFinestra->ComboBoxExercicis->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    parFinestra->ComboBoxExercicis->lineEdit()->selectAll();
    QTest::keyClicks(parFinestra->ComboBoxExercicis->lineEdit(), parExercici);
    QTest::keyClick(parFinestra->ComboBoxExercicis->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClicks(parFinestra->EditNumEmpresa, QString::number(parNumero));
    EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->BotoINT->isEnabled(); }, 10000));
    QTest::keyClick(parFinestra->EditNumEmpresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (parFinestra->isVisible() && QApplication::focusWidget())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void Passos2017::SetUp()
{
    ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
    principal = Principal();
    ASSERT_NE(principal, nullptr);
    if (!principal->isVisible()) {
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }
    // The start-up's last step, posted to the main window, offers the company selection.
    static bool seleccioResposta = false;
    if (!seleccioResposta) {
        seleccioResposta = true;
        RespostaModal<TM72EMPLF> seleccio([](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, QStringLiteral("2017"), 1); });
        QCoreApplication::sendPostedEvents(principal);
        QCoreApplication::processEvents();
        if (!seleccio.Respost())
            ResponModal("TM72EMPLF", [](QWidget* parModal) { parModal->close(); });
    }
}

void Passos2017::TearDown()
{
    Caixes tancament;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != principal && finestra->isVisible() && finestra->isModal())
            finestra->close();
    if (principal)
        for (QMdiSubWindow* finestra : principal->AreaMDI()->subWindowList())
            finestra->close();
    QCoreApplication::processEvents();
}

namespace {

tM72GLOB* globArguments = nullptr;
tTaxora7* programaArguments = nullptr;

// X's password, as a first start of the other edition left it, in a root that has no common
// database yet: made by a global object of its own before the program's.
void PosaClauSupervisor(const QStringList& parArgumentsMotor)
{
    tM72GLOB previ{QStringList{}};
    previ.PosaPrograma(QStringLiteral("TAXORA7"));
    previ.PosaPrograma2(QStringLiteral("TX"));
    previ.PosaPrograma2B(QStringLiteral("TX"));
    if (!parArgumentsMotor.isEmpty())
        InicialitzaServidorDades(parArgumentsMotor);
    ASSERT_TRUE(previ.ThreadPrincipal->ObraBDComu());
    ASSERT_TRUE(previ.ThreadPrincipal->ConnexioComu().Connected());
    GravaClauUsuari(previ.ThreadPrincipal->ConnexioComu(), QStringLiteral("X"), cClauSupervisor);
}

class ArrencadaAmbArguments : public ::testing::Environment {
public:
    explicit ArrencadaAmbArguments(tArrencadaAmbArguments parArrencada) : fArrencada(std::move(parArrencada)) {}
    void SetUp() override
    {
        QStringList motor;
        if (EsMariaDb()) {
            const std::optional<MariaDbServer> servidor = TestMariaDbServer();
            ASSERT_TRUE(servidor) << MariaDbMissingReason().toStdString();
            fBases.emplace();
            motor << QStringLiteral("-s") + fBases->ServerField() << QStringLiteral("-u") + servidor->user
                  << QStringLiteral("-p") + DesxifraClauServidor(servidor->password) << QStringLiteral("-emysql");
        }
        ASSERT_NO_FATAL_FAILURE(PosaClauSupervisor(motor));
        fMotor = motor;
        actual = this;
        ASSERT_TRUE(Arrenca(fArrencada.Arguments, fArrencada.Dialeg)) << "exit code " << fPrograma->CodiSortida();
    }
    void TearDown() override
    {
        Acaba();
        actual = nullptr;
        fBases.reset();
    }
    bool Arrenca(const QStringList& parArguments, const std::function<void(TM72IDUSF*)>& parDialeg)
    {
        fGlob = std::make_unique<tM72GLOB>();
        globArguments = fGlob.get();
        fPrograma = std::make_unique<tTaxora7>(*fGlob);
        RespostaModal<TM72IDUSF> identificacio([&parDialeg](TM72IDUSF* parFinestra) {
            if (parDialeg)
                parDialeg(parFinestra);
            parFinestra->EClave->setText(cClauSupervisor);
            parFinestra->BotoAceptar->click();
        });
        const bool completada = fPrograma->Inicia(fMotor + parArguments);
        if (completada)
            programaArguments = fPrograma.get();
        EXPECT_TRUE(identificacio.Respost()) << "no log-in dialog";
        return completada;
    }
    void Acaba()
    {
        programaArguments = nullptr;
        if (fPrograma && fPrograma->Principal()) {
            fPrograma->Principal()->close();
            QCoreApplication::processEvents();
        }
        fPrograma.reset();
        globArguments = nullptr;
        fGlob.reset();
    }
    static inline ArrencadaAmbArguments* actual = nullptr;

private:
    tArrencadaAmbArguments fArrencada;
    QStringList fMotor;
    std::optional<MariaDbCaseDatabases> fBases;
    std::unique_ptr<tM72GLOB> fGlob;
    std::unique_ptr<tTaxora7> fPrograma;
};

}  // namespace

int ExecutaProvesAmbArguments(int argc, char** argv, tArrencadaAmbArguments parArrencada)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir arrel;
    qputenv("TAXORA_ROOT", arrel.path().toLocal8Bit());
    const QDir textos(QStringLiteral(TAXORA_TEXTS_DIR));
    QDir(arrel.path()).mkpath(QStringLiteral("NN2017"));
    for (const QString& fitxer : textos.entryList(QDir::Files))
        QFile::copy(textos.filePath(fitxer), arrel.filePath(QStringLiteral("NN2017/") + fitxer));
    QFile::copy(QStringLiteral(TAXORA_ARXIU_MASTER), arrel.filePath(QStringLiteral("NN2017/TXlrm.zip")));
    QFile::copy(QStringLiteral(TAXORA_TXREV_RTF), arrel.filePath(QStringLiteral("NN2017/TXREV.RTF")));
    PosaTextos2017(QDir(arrel.filePath(QStringLiteral("NN2017"))));
    tM72Aplicacio app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ArrencadaAmbArguments(std::move(parArrencada)));
    return RUN_ALL_TESTS();
}

bool TornaAArrencarAmbArguments(const QStringList& parArguments, const std::function<void(TM72IDUSF*)>& parDialeg)
{
    if (!ArrencadaAmbArguments::actual)
        return false;
    ArrencadaAmbArguments::actual->Acaba();
    return ArrencadaAmbArguments::actual->Arrenca(parArguments, parDialeg);
}

tM72GLOB& GlobArguments()
{
    return *globArguments;
}

tTaxora7* ProgramaArguments()
{
    return programaArguments;
}

TTXMainF* PrincipalArguments()
{
    return programaArguments ? qobject_cast<TTXMainF*>(programaArguments->Principal()) : nullptr;
}

}  // namespace edicio2017test
