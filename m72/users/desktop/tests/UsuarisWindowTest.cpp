#include "../../tests/LoginFixture.h"

#include "Buttons.h"
#include "FrameworkRights.h"
#include "CapturaFinestres.h"
#include "M72.MantUsuari.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "UserLogin.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>

namespace {

// The users window opened by a logged-in supervisor, as the main window's command opens it.
class UsuarisWindow : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallaDretsAccesFramework();
        AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("S"));
        AfegeixUsuari(QStringLiteral("PEON"), QStringLiteral("p"));
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("JEFE"), QStringLiteral("j"), false), tidIdentificat);
        glob->PosaFormulariPrincipal(&receptor);
    }
    void TearDown() override
    {
        if (M72MantUsuariMFF) {
            M72MantUsuariMFF->TancaTaules();
            delete M72MantUsuariMFF.data();
        }
        glob->PosaFormulariPrincipal(nullptr);
        LoginFixture::TearDown();
    }
    TM72MantUsuariMFF* Obre()
    {
        ObreFinestraMDISimple(M72MantUsuariMFF, 1503);
        TM72MantUsuariMFF* f = M72MantUsuariMFF;
        if (!f)
            return nullptr;
        f->resize(900, 560);
        QApplication::processEvents();
        f->TornaACodi();
        QApplication::processEvents();
        return f;
    }
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        parEdit->del();
        QTest::keyClicks(parEdit, parText);
        QApplication::processEvents();
    }
    static void Tecla(QWidget* parControl, Qt::Key parTecla)
    {
        QTest::keyClick(parControl, parTecla);
        QApplication::processEvents();
    }
    void MostraCodi(TM72MantUsuariMFF* f, const QString& parCodi)
    {
        f->PosaTotEnBlanc();
        f->TornaACodi();
        Escriu(f->Codi, parCodi);
        Tecla(f->Codi, Qt::Key_Return);
    }
    ReceptorMissatges receptor;
};

TEST_P(UsuarisWindow, CreatesAUserWithItsDefaultsAndRefusesTheTilde)
{
    TM72MantUsuariMFF* f = Obre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), TextPrograma(1503));
    EXPECT_FALSE(f->windowTitle().isEmpty());
    CapturaFinestra(f, QStringLiteral("usuarios_vacio"));
    Escriu(f->Codi, QStringLiteral("~"));
    Tecla(f->Codi, Qt::Key_Return);
    EXPECT_TRUE(Camp(QStringLiteral("~"), QStringLiteral("U_CODIGO")).isNull());

    MostraCodi(f, QStringLiteral("nou"));
    ASSERT_FALSE(Camp(QStringLiteral("NOU"), QStringLiteral("U_CODIGO")).isNull());
    EXPECT_EQ(Camp(QStringLiteral("NOU"), QStringLiteral("U_IDIOMA")).toInt(), 1);
    EXPECT_EQ(Camp(QStringLiteral("NOU"), QStringLiteral("U_CAM_FECHA")).toString().trimmed(), "S");
    EXPECT_EQ(Camp(QStringLiteral("NOU"), QStringLiteral("U_I_MEMBR")).toString().trimmed(), "S");
    Escriu(f->Descrip, QStringLiteral("Usuario Nuevo"));
    Escriu(f->Clave, QStringLiteral("secreto"));
    Escriu(f->EditU_E_MAIL, QStringLiteral("nou@example.org"));
    Escriu(f->EditU_SMTP_S, QStringLiteral("smtp.example.org"));
    Escriu(f->EditU_SMTP_C, QStringLiteral("correo"));
    CapturaFinestra(f, QStringLiteral("usuarios_alta"));
    EXPECT_EQ(f->GravaSiCal(false, false), 6);
    EXPECT_EQ(Camp(QStringLiteral("NOU"), QStringLiteral("U_NOMBRE")).toString().trimmed(), "Usuario Nuevo");
    EXPECT_EQ(ComprovaClauUsuari(Camp(QStringLiteral("NOU"), QStringLiteral("U_CLAVE")).toString().trimmed(),
                                 QStringLiteral("secreto")),
              tM72ComprovacioClau::Correcta);
    // The mail password keeps the reversible form its mail client needs, never the clear text.
    const QString smtp = Camp(QStringLiteral("NOU"), QStringLiteral("U_SMTP_C")).toString().trimmed();
    EXPECT_FALSE(smtp.isEmpty());
    EXPECT_NE(smtp, "correo");
    EXPECT_EQ(Camp(QStringLiteral("NOU"), QStringLiteral("U_SUPER")).toString().trimmed(), "");
    EXPECT_TRUE(f->BotoSUP->isEnabled() || !f->BotoSUP->isVisible() || f->Posicio() != poMRBotons);
}

TEST_P(UsuarisWindow, ASupervisorCannotBeDeletedAndTheOwnNameReachesTheHeader)
{
    TM72MantUsuariMFF* f = Obre();
    ASSERT_NE(f, nullptr);
    MostraCodi(f, QStringLiteral("JEFE"));
    ASSERT_EQ(f->Estat(), etMostra);
    EXPECT_FALSE(f->BotoSUP->isEnabled());
    CapturaFinestra(f, QStringLiteral("usuarios_supervisor"));
    MostraCodi(f, QStringLiteral("PEON"));
    ASSERT_EQ(f->Estat(), etMostra);
    f->BotoINT->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f->BotoSUP->isEnabled());

    MostraCodi(f, QStringLiteral("JEFE"));
    receptor.Rebuts.clear();
    Escriu(f->Descrip, QStringLiteral("Jefe Renombrado"));
    EXPECT_EQ(f->GravaSiCal(false, false), 6);
    EXPECT_EQ(glob->NomUsuari(), "Jefe Renombrado");
    EXPECT_EQ(Camp(QStringLiteral("JEFE"), QStringLiteral("U_SUPER")).toString().trimmed(), "S");
    bool refresc = false;
    for (const auto& [numero, param] : receptor.Rebuts)
        refresc = refresc || numero == M72MSG_RefrescaCapcalera;
    EXPECT_TRUE(refresc);
    // Another user's name leaves the header alone.
    MostraCodi(f, QStringLiteral("PEON"));
    Escriu(f->Descrip, QStringLiteral("Peon Renombrado"));
    EXPECT_EQ(f->GravaSiCal(false, false), 6);
    EXPECT_EQ(glob->NomUsuari(), "Jefe Renombrado");
}

INSTANTIATE_TEST_SUITE_P(Engines, UsuarisWindow, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace
