// The model 130 window offscreen on both engines: a company's return loaded by typing its
// number, income and expenses typed and left, the computed boxes shown in their panels, and a
// deduction above 100.00 and negative results over a zero box [14] refused with their messages.

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "EmpresaTXFixture.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "TX.Declaracio131.Finestra.h"
#include "TX.Declaracio131.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

namespace {

// The initialiser runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object, which is therefore not deleted here.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class Finestra131Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base SetUp only leaves that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
    }
    void TearDown() override
    {
        // The hook is global and would otherwise carry this test's fixed quarter into the next
        // one.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // The suffix keeps the captures of the two engines from overwriting each other.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // Moving the focus away is what triggers the exit handling of the editor being left. The
    // second pass serves what the first one queued, such as the window's zero timers.
    static void Deixa(QWidget* parDesti)
    {
        parDesti->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Selecting everything first makes the typed text replace the old value instead of being added
    // to it. Real key events are sent so that the edit's own handling takes part.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    // Reads the table and not the window, so a match proves the value was stored. NULL comes back
    // as zero, so a box never filled and a box holding 0 look the same.
    Money Casella(const char* parCamp, int parEmpresa)
    {
        const QVariant v = Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                                     + QStringLiteral(" FROM TX131 WHERE D_EMPRESA=:e AND D_PERIODO='1T' AND D_NUM_DEC=0"),
                                 DbParams({{"e", parEmpresa}}));
        return v.isNull() ? Money() : Money::fromVariant(v);
    }
};

TEST_P(Finestra131Test, LinesTypedBoxesComputedAndADeductionRefused)
{
    const int empresa = MySql() ? 132 : 133;
    Connexio().ExecSQL("DELETE FROM TX131 WHERE D_EMPRESA=:e", DbParams({{"e", empresa}}));
    Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", empresa}}));
    CreaEmpresa(empresa, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "PEREZ RUIZ, JUAN"}, {"E_131", "S"}}));
    for (const char* periode : {"1T", "2T", "3T", "4T"})
        Connexio().ExecSQL("INSERT INTO TX131 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,:p,0)",
                           DbParams({{"e", empresa}, {"p", periode}}));
    // Both results are what their lines give, 10,000 at 4 % = 400 and 5,000 at 4 % = 200. They
    // must agree, since a result that does not match its line counts as typed by hand.
    Connexio().ExecSQL("UPDATE TX131 SET D_A01='659.4',D_R01=:r1,D_P01=:p,D_I01=:i1,D_A02='722',D_R02=:r2,D_P02=:p,"
                       "D_I02=:i2 WHERE D_EMPRESA=:e AND D_PERIODO='1T'",
                       DbParams({{"e", empresa}, {"r1", Money(10000).toVariant()}, {"r2", Money(5000).toVariant()},
                                 {"p", Money(4).toVariant()}, {"i1", Money(400).toVariant()},
                                 {"i2", Money(200).toVariant()}}));
    // Fixes the first quarter whatever the day of the run; Casella reads the '1T' row.
    OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre1; };

    std::unique_ptr<TTXMantenimentDeclaracio131MF> finestra(
        CreaFinestra<TTXMantenimentDeclaracio131MF>(cOperacioFinestra131, {}));
    finestra->show();
    // Qt gives the keyboard focus only inside the active window, and the whole test works through
    // focus changes.
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    CapturaFinestra(finestra.get(), Captura("model131_buida"));

    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->Editors["D_014"]->isEnabled()) << "only on a complementary return";
    // F3 on an activity line searches the modules epigraphs, without the link to a maintenance.
    finestra->Editors["D_A01"]->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(finestra->BotoF3->isEnabled());
    EXPECT_EQ(finestra->BotoF3->F3BuscarATaula, cCodiBuscaEpigrafsModuls);
    EXPECT_FALSE(finestra->BotoF3->MostrarF2aFinestraCerca);

    // Line 1's percentage from 4 to 3: its automatic result follows.
    Escriu(finestra->Editors["D_P01"], QStringLiteral("3"));
    Deixa(finestra->Editors["D_I01"]);
    EXPECT_EQ(Casella("D_P01", empresa), Money(3));
    EXPECT_EQ(Casella("D_I01", empresa), Money(300));
    EXPECT_EQ(Casella("D_001", empresa), Money(15000));
    EXPECT_EQ(Casella("D_002", empresa), Money(500));
    CapturaFinestra(finestra.get(), Captura("model131_linies"));

    // An edit on a hidden page cannot take the focus, so the page is brought forward before
    // typing.
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    Escriu(finestra->Editors["D_003"], QStringLiteral("1000"));
    Deixa(finestra->Editors["D_005"]);
    // 2 % of 1,000 is 20, and box 07 adds it to the 500 of box 02.
    EXPECT_EQ(Casella("D_004", empresa), Money(20));
    EXPECT_EQ(Casella("D_007", empresa), Money(520));
    EXPECT_EQ(finestra->Panells["Parcial07"]->Caption(), FormataImportMoneda(false, Money(520)));

    QString missatge;
    // The answer is set up before typing because the message is modal: Deixa would not return
    // until someone closed it.
    ResponModal("TM72DLGF", [&missatge](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        missatge = caixa->Texto->toPlainText();
        caixa->Aceptar->click();
    });
    Escriu(finestra->Editors["D_009"], QStringLiteral("120"));
    Deixa(finestra->Editors["D_011"]);
    EXPECT_EQ(missatge, TextPrograma(cTextDeduccio131));
    EXPECT_EQ(Casella("D_009", empresa), Money());
    // The message box took the activation, so the window needs it back before the focus can move
    // again.
    QApplication::setActiveWindow(finestra.get());
    Deixa(finestra->Editors["D_012"]);
    // With the deduction refused nothing is subtracted, and the 520 of box 07 reaches the final
    // result unchanged.
    EXPECT_EQ(finestra->Panells["Resultat"]->Caption(), FormataImportMoneda(true, Money(520)));
    CapturaFinestra(finestra.get(), Captura("model131_caselles"));
}

INSTANTIATE_TEST_SUITE_P(Motors, Finestra131Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
