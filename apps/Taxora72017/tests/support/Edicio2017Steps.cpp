/*
 * Prepares the installation root for the 2017 edition and brings the program into a known state
 * for each test. There are two ways in: ExecutaProves2017 hands the folder set-up to the shared
 * runner, and its fixtures answer the company selection once per process;
 * ExecutaProvesAmbArguments registers an environment that starts the program itself with a given
 * command line. That environment owns the global object and the program, while two file-level
 * pointers lend them to the accessor functions. A restart has to end the running program before it
 * builds the next one.
 */
#include "Edicio2017Steps.h"

#include "FrameworkApplication.h"
#include "M72.BD.Locks.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MariaDbFixture.h"
#include "PasswordHash.h"
#include "Startup.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "UserLogin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>
#include <optional>

using namespace programtest;

namespace edicio2017test {

bool UsuariLliure(const QString& parCodi)
{
    // The probe asks for the same id, database and value as the lock that Passos2017::SetUp takes
    // for the logged-in user, so while that one is held the answer is false.
    tM72BDLock prova;
    return prova.Get_Lock(DonaIdLockUsuari(parCodi), tM72BD_ComuPrograma, QString(QChar(1)));
}

namespace {

// The 2017 builds of the text libraries that have one, over the 2018 ones of the edition folder.
void PosaTextos2017(const QDir& parEdicio)
{
    const QDir textos2017(QStringLiteral(TAXORA_TEXTS_2017_DIR));
    for (const QString& fitxer : textos2017.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so without this removal the 2018 text would stay in
        // place.
        QFile::remove(parEdicio.filePath(fitxer));
        QFile::copy(textos2017.filePath(fitxer), parEdicio.filePath(fitxer));
    }
}

// The start-up's last step, posted to the main window, offers the company selection: answered once
// in the process with company 1 of 2017; when it was not offered then, it is not left for later tests.
void RespostaSeleccioArrencada2017(TTXMainF* parPrincipal)
{
    static bool seleccioResposta = false;
    if (seleccioResposta)
        return;
    // Set before the selection is answered, so a start-up that did not offer it is not tried again
    // by the next fixture.
    seleccioResposta = true;
    // The answer has to be in place before the posted events are delivered, because the selection
    // opens modally inside them.
    RespostaModal<TM72EMPLF> seleccio([](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, QStringLiteral("2017"), 1); });
    QCoreApplication::sendPostedEvents(parPrincipal);
    QCoreApplication::processEvents();
    if (!seleccio.Respost())
        ResponModal("TM72EMPLF", [](QWidget* parModal) { parModal->close(); });
}

}  // namespace

void PosaCarpetaEdicio2017(const QString& parArrel)
{
    const QDir arrel(parArrel);
    arrel.mkpath(QStringLiteral("NN2017"));
    const QDir actual(arrel.filePath(QStringLiteral("NN2018")));
    // Only files directly in NN2018 are copied, under the same name: TXREV.RTF becomes
    // NN2017/TXREV.RTF. The 2017 texts must come after this, as they replace some of these copies.
    for (const QString& fitxer : actual.entryList(QDir::Files))
        QFile::copy(actual.filePath(fitxer), arrel.filePath(QStringLiteral("NN2017/") + fitxer));
    PosaTextos2017(QDir(arrel.filePath(QStringLiteral("NN2017"))));
}

int ExecutaProves2017(int argc, char** argv)
{
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = PosaCarpetaEdicio2017;
    return ExecutaProves(argc, argv, arrencada);
}

void Passos2017::SetUp()
{
    principal = PrincipalMostrat();
    ASSERT_NE(principal, nullptr);
    RespostaSeleccioArrencada2017(principal);
    // A hand-over to another year's edition let go of the user and of the company: back as the
    // start-up left them.
    tM72GLOB& glob = Glob();
    if (!glob.LockUsuariPerThreadPrincipal->HiHaAlgunBloqueig()) {
        ASSERT_TRUE(glob.LockUsuariPerThreadPrincipal->Get_Lock(DonaIdLockUsuari(glob.LUsuari()), tM72BD_ComuPrograma,
                                                                QString(QChar(1))));
    }
    // Company 1 of the selection is addressed here by its four-digit code, "0001".
    if (!glob.EmpresaOberta())
        glob.ObraEmpresa(QStringLiteral("2017"), QStringLiteral("0001"), false, false);
}

void Passos2017::TearDown()
{
    Caixes tancament;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != principal && finestra->isVisible() && finestra->isModal())
            finestra->close();
    // GoogleTest runs TearDown even when SetUp failed, so there may be no main window. The window
    // itself is kept open, as later tests share it.
    if (principal)
        for (QMdiSubWindow* finestra : principal->AreaMDI()->subWindowList())
            finestra->close();
    QCoreApplication::processEvents();
}

// Unlike Passos2017, this requires company and year to be right already and does not reopen them.
void PassesAssessor2017::SetUp()
{
    principal = PrincipalMostrat();
    ASSERT_NE(principal, nullptr);
    RespostaSeleccioArrencada2017(principal);
    ASSERT_TRUE(Glob().EmpresaOberta());
    ASSERT_EQ(Glob().ThreadPrincipal->Exercici(), "2017");
    TornaActivacio();
}

void PassesAssessor2017::EntraComUsuari2017(const QString& parCodi, const QString& parClau, const QString& parNivell)
{
    UsuariAmbNivell(parCodi, parClau, parNivell);
    ASSERT_EQ(IdentificaUsuariAmbClau(parCodi, parClau, false), tidIdentificat);
    // The level was given after the company had been opened, so it is opened again for the new
    // user. The wrapper is needed because a fatal assertion only leaves the function it is in.
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    ASSERT_EQ(Glob().LUsuari(), parCodi);
}

namespace {

// Neither pointer owns anything. The first is set before the start-up runs, the second only once
// it has completed.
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
        ASSERT_NO_FATAL_FAILURE(PosaArgumentsMotor(fBases, motor));
        // When the engine step skips, nothing is started and the current-environment pointer stays
        // null, so a restart request returns false.
        if (::testing::Test::IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(PosaClauSupervisor(motor));
        fMotor = motor;
        actual = this;
        // The exit code can still be read on failure because Arrenca keeps the program object.
        ASSERT_TRUE(Arrenca(fArrencada.Arguments, fArrencada.Dialeg)) << "exit code " << fPrograma->CodiSortida();
    }
    void TearDown() override
    {
        // The program ends before the databases it works on are released.
        Acaba();
        actual = nullptr;
        fBases.reset();
    }
    bool Arrenca(const QStringList& parArguments, const std::function<void(TM72IDUSF*)>& parDialeg)
    {
        // As in a new process: the window the last start-up closed is not this one's.
        TancantPrograma = false;
        // Any earlier program must have gone through Acaba, since this assignment destroys the old
        // global object that it refers to.
        fGlob = std::make_unique<tM72GLOB>();
        globArguments = fGlob.get();
        fPrograma = std::make_unique<tTaxora7>(*fGlob);
        RespostaModal<TM72IDUSF> identificacio([&parDialeg](TM72IDUSF* parFinestra) {
            if (parDialeg)
                parDialeg(parFinestra);
            // Filled in after parDialeg has run, so whatever it typed as password is replaced.
            parFinestra->EClave->setText(cClauSupervisor);
            parFinestra->BotoAceptar->click();
        });
        const bool completada = fPrograma->Inicia(fMotor + parArguments);
        if (completada)
            programaArguments = fPrograma.get();
        // Not fatal, as ASSERT cannot be used in a function that returns a value.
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
        // The program holds a reference to the global object, so it goes first. Calling Acaba with
        // nothing started does no harm.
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
    const tArrelProves arrel;
    PosaCarpetaEdicio2017(arrel.Ruta());
    tM72Aplicacio app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ArrencadaAmbArguments(std::move(parArrencada)));
    return RUN_ALL_TESTS();
}

bool TornaAArrencarAmbArguments(const QStringList& parArguments, const std::function<void(TM72IDUSF*)>& parDialeg)
{
    if (!ArrencadaAmbArguments::actual)
        return false;
    // References and pointers obtained from the accessors before this call are no longer valid
    // after it.
    ArrencadaAmbArguments::actual->Acaba();
    return ArrencadaAmbArguments::actual->Arrenca(parArguments, parDialeg);
}

tM72GLOB& GlobArguments()
{
    // Must not be called before a start-up or after its end, when the pointer is null.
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
