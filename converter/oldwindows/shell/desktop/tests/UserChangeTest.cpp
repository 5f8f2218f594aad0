// The old main window's user labels and "Selección Usuario" (9625): the list of the users with
// the marks of those who are in the program (their marker tables held), the arrows passing over
// them, and the change to another user: no password asked when it is the same, the log-in asked
// when it differs, the own code opening the user configuration instead.

#include "CompanyUtilitySteps.h"

#include "InstanceMarkers.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61IDUS.h"
#include "M61SGRID.h"
#include "M61USLIS.h"
#include "M61VGLOB.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class UserChange : public CompanyUtility {
protected:
    void SetUp() override
    {
        CompanyUtility::SetUp();
        Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("OTRA"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        Usuari(QStringLiteral("C"), QStringLiteral("CARLOS RUIZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        // B works on another workstation: its marker is held there. C was in once: its marker
        // is left over, held by nobody.
        CreaTaulaVIR(QStringLiteral("B"), fMarcaB);
        std::unique_ptr<TM61Taula> marcaC;
        CreaTaulaVIR(QStringLiteral("C"), marcaC);
        marcaC->Close();
    }
    void TearDown() override
    {
        EsborraDBFTaula(fMarcaB.get());
        fMarcaB.reset();
        CompanyUtility::TearDown();
    }
    static int FilaUsuari(TM61USLISF* parLlista, const QString& parCodi)
    {
        for (int fila = 1; fila < parLlista->GridUsu->RowCount(); ++fila)
            if (parLlista->GridUsu->Cells(0, fila).trimmed() == parCodi)
                return fila;
        return 0;
    }
    static QString Marca(TM61USLISF* parLlista, const QString& parCodi)
    {
        return parLlista->GridUsu->Cells(3, FilaUsuari(parLlista, parCodi));
    }
    // The header's user field clicked, the list answered by parResposta once its test pass ran.
    void ObreLlista(TM61MainF* parPrincipal, const std::function<void(TM61USLISF*)>& parResposta)
    {
        auto vista = std::make_shared<bool>(false);
        ResponModal("TM61USLISF", [vista, parResposta](QWidget* parModal) {
            *vista = true;
            auto* llista = static_cast<TM61USLISF*>(parModal);
            EXPECT_TRUE(QTest::qWaitFor([llista] { return Marca(llista, QStringLiteral("B")) == QLatin1String("A") && !llista->Ocupat; }, 20000));
            parResposta(llista);
        });
        QTest::mouseClick(parPrincipal->NomUsu, Qt::LeftButton);
        EXPECT_TRUE(*vista);
    }
    static void Tria(TM61USLISF* parLlista, const QString& parCodi)
    {
        parLlista->LLetraUsuari->setFocus();
        parLlista->LLetraUsuari->clear();
        QTest::keyClicks(parLlista->LLetraUsuari, parCodi);
        QTest::keyClick(parLlista->LLetraUsuari, Qt::Key_Return);
    }
    std::unique_ptr<TM61Taula> fMarcaB;
};

TEST_F(UserChange, TheMarksShowWhoIsInAndTheArrowsPassOverThem)
{
    TM61MainF* principal = Entra();
    ObreLlista(principal, [](TM61USLISF* parLlista) {
        // X is this workstation's user and B another one's; C's marker is held by nobody; A has none.
        EXPECT_EQ(Marca(parLlista, QStringLiteral("X")), QStringLiteral("A"));
        EXPECT_EQ(Marca(parLlista, QStringLiteral("B")), QStringLiteral("A"));
        EXPECT_EQ(Marca(parLlista, QStringLiteral("C")), QString());
        EXPECT_EQ(Marca(parLlista, QStringLiteral("A")), QString());
        EXPECT_EQ(parLlista->GridUsu->Cells(1, FilaUsuari(parLlista, QStringLiteral("B"))), QStringLiteral("BEATRIZ SOLER"));
        CapturaFinestra(parLlista, QStringLiteral("user_change_list"));
        // Rows in file order: X, A, B, C; from X the arrow goes to A, then over B to C.
        parLlista->GridUsu->setFocus();
        parLlista->GridUsu->VesACella(0, FilaUsuari(parLlista, QStringLiteral("X")));
        QTest::keyClick(parLlista->GridUsu, Qt::Key_Down);
        EXPECT_EQ(parLlista->GridUsu->Row(), FilaUsuari(parLlista, QStringLiteral("A")));
        QTest::keyClick(parLlista->GridUsu, Qt::Key_Down);
        EXPECT_EQ(parLlista->GridUsu->Row(), FilaUsuari(parLlista, QStringLiteral("C")));
        QTest::keyClick(parLlista->GridUsu, Qt::Key_Down);
        EXPECT_EQ(parLlista->GridUsu->Row(), FilaUsuari(parLlista, QStringLiteral("C")));
        // Before the next pass a marked row waits as "a", and a marker held by nobody as "-":
        // the arrows pass over both.
        parLlista->ActualitzaEstatUsuaris();
        EXPECT_EQ(Marca(parLlista, QStringLiteral("B")), QStringLiteral("a"));
        EXPECT_EQ(Marca(parLlista, QStringLiteral("C")), QStringLiteral("-"));
        QTest::keyClick(parLlista->GridUsu, Qt::Key_Up);
        EXPECT_EQ(parLlista->GridUsu->Row(), FilaUsuari(parLlista, QStringLiteral("A")));
        parLlista->Cancelar->click();
    });
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('X'));
}

TEST_F(UserChange, TheSamePasswordChangesUserWithoutAskingAndMovesTheMarker)
{
    TM61MainF* principal = Entra();
    SenseMissatges();
    ResponModal("TM61FIDUS", [](QWidget* parModal) {
        ADD_FAILURE() << "the log-in was asked";
        static_cast<QDialog*>(parModal)->reject();
    });
    ObreLlista(principal, [](TM61USLISF* parLlista) { Tria(parLlista, QStringLiteral("c")); });
    OblidaRespostesModals();
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('C'));
    EXPECT_EQ(M61GLOB->NomUsuari, QStringLiteral("CARLOS RUIZ"));
    EXPECT_FALSE(M61GLOB->UsuariSupervisor);
    EXPECT_TRUE(TaulaVIREnUs(QStringLiteral("C")));
    EXPECT_FALSE(ExisteixTaulaVIR(QStringLiteral("X")));
}

TEST_F(UserChange, AnUnknownCodeIsRefusedAndTheListStays)
{
    TM61MainF* principal = Entra();
    bool oberta = false;
    ObreLlista(principal, [&](TM61USLISF* parLlista) {
        RespostaBoto(m61r::Ok, QStringLiteral("user_change_unknown"));
        Tria(parLlista, QStringLiteral("z"));
        oberta = parLlista->isVisible();
        parLlista->Cancelar->click();
    });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0), QStringLiteral("El código de usuario no existe"));
    EXPECT_TRUE(oberta);
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('X'));
}

TEST_F(UserChange, ADifferentPasswordIsAsked)
{
    TM61MainF* principal = Entra();
    bool demanada = false;
    ResponModal("TM61FIDUS", [&demanada](QWidget* parModal) {
        auto* identificacio = static_cast<TM61FIDUS*>(parModal);
        demanada = true;
        EXPECT_EQ(identificacio->CodiUsuari->text(), QStringLiteral("B"));
        EXPECT_EQ(QApplication::focusWidget(), identificacio->Password);
        Escriu(identificacio, QStringLiteral("otra"));
    });
    ObreLlista(principal, [](TM61USLISF* parLlista) { Tria(parLlista, QStringLiteral("b")); });
    EXPECT_TRUE(demanada);
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('B'));
}

TEST_F(UserChange, TheUsersWindowsCloseAndWithoutACompanyEveryWindowCloses)
{
    Usuari(QStringLiteral("D"), QStringLiteral("DAVID MORA"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra();
    // Another program window that depends on no user, and the user configuration.
    auto* altra = new QWidget;
    altra->setObjectName(QStringLiteral("AltraFinestra"));
    principal->ClientMDI->addSubWindow(altra)->show();
    principal->ItemMenu(9613)->trigger();
    QCoreApplication::processEvents();
    const auto classes = [principal] {
        QStringList noms;
        for (QMdiSubWindow* filla : principal->ClientMDI->subWindowList())
            if (filla->widget())
                noms << QString::fromLatin1(filla->widget()->metaObject()->className());
        noms.sort();
        return noms;
    };
    ASSERT_EQ(classes().size(), 2) << classes().join(u',').toStdString();
    ASSERT_TRUE(classes().contains(QStringLiteral("TM61CUSMFF")));
    // C works on company 01: only the user configuration closes.
    ObreLlista(principal, [](TM61USLISF* parLlista) { Tria(parLlista, QStringLiteral("c")); });
    QCoreApplication::processEvents();
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_EQ(classes(), QStringList {QStringLiteral("QWidget")});
    // D has no company: every window closes.
    ObreLlista(principal, [](TM61USLISF* parLlista) { Tria(parLlista, QStringLiteral("d")); });
    QCoreApplication::processEvents();
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('D'));
    EXPECT_TRUE(M61GLOB->CodiEmpresa.trimmed().isEmpty());
    EXPECT_TRUE(classes().isEmpty()) << classes().join(u',').toStdString();
}

TEST_F(UserChange, TheOwnCodeOpensTheUserConfigurationInstead)
{
    TM61MainF* principal = Entra();
    int configuracions = 0;
    QObject::connect(principal->ItemMenu(9613), &QAction::triggered, [&configuracions] { ++configuracions; });
    ObreLlista(principal, [](TM61USLISF* parLlista) { Tria(parLlista, QStringLiteral("x")); });
    EXPECT_EQ(configuracions, 1);
    EXPECT_EQ(M61GLOB->LletraUsuari, QLatin1Char('X'));
    for (QMdiSubWindow* filla : principal->ClientMDI->subWindowList())
        filla->close();
}

}  // namespace
