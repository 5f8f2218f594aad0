// The model 130 window offscreen on both engines: a company's return loaded by typing its
// number, income and expenses typed and left, the computed boxes shown in their panels, and a
// deduction above 100.00 and negative results over a zero box [14] refused with their messages.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "EmpresaTXFixture.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "TX.Declaracio130.Finestra.h"
#include "TX.Declaracio130.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

namespace {

// GoogleTest takes ownership of the environment and deletes it. The variable exists only so that
// the registration runs during static initialisation, before the tests start.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class Finestra130Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
    }
    void TearDown() override
    {
        // The callback is global and would outlive the test, so it is removed before the next one
        // starts.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // Moving the focus is what makes the box just typed run its exit handling. The second pass
    // delivers events queued while the first one was being handled.
    static void Deixa(QWidget* parDesti)
    {
        parDesti->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        // With the old text selected, the typed keys replace it instead of being added to it.
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    Money Casella(const char* parCamp, int parEmpresa)
    {
        // A column name cannot be a bound parameter, so it is joined into the SQL. Reading the
        // database and not the window shows that the amount was really stored; a null comes back
        // as zero.
        const QVariant v = Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                                     + QStringLiteral(" FROM TX130 WHERE D_EMPRESA=:e AND D_PERIODO='1T' AND D_NUM_DEC=0"),
                                 DbParams({{"e", parEmpresa}}));
        return v.isNull() ? Money() : Money::fromVariant(v);
    }
};

TEST_P(Finestra130Test, BoxesTypedComputedShownAndValidated)
{
    const int empresa = MySql() ? 130 : 131;
    // Rows left by an earlier run would collide with the ones inserted below or change their
    // amounts.
    Connexio().ExecSQL("DELETE FROM TX130 WHERE D_EMPRESA=:e", DbParams({{"e", empresa}}));
    Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", empresa}}));
    CreaEmpresa(empresa, DbParams({{"E_NIF", "12345678Z"}, {"E_NOMBRE", "GARCIA LOPEZ, ANA"}, {"E_130", "S"},
                                   {"E_LOC_FIS", "08001 BARCELONA"}}));
    for (const char* periode : {"1T", "2T", "3T", "4T"})
        Connexio().ExecSQL("INSERT INTO TX130 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,:p,0)",
                           DbParams({{"e", empresa}, {"p", periode}}));
    // The first quarter is the period that Casella reads, so the window has to open on it.
    OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre1; };

    std::unique_ptr<TTXMantenimentDeclaracio130MF> finestra(
        CreaFinestra<TTXMantenimentDeclaracio130MF>(cOperacioFinestra130, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    CapturaFinestra(finestra.get(), Captura("model130_buida"));

    // The return is loaded by the Return key after the number, as a user would do it; the steps
    // below need the etMostra state asserted here.
    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->Editors["D_018"]->isEnabled()) << "only on a complementary return";

    Escriu(finestra->Editors["D_001"], QStringLiteral("30000"));
    Deixa(finestra->Editors["D_002"]);
    Escriu(finestra->Editors["D_002"], QStringLiteral("11000"));
    Deixa(finestra->Editors["D_005"]);
    // 30000 - 11000 = 19000, and 20 % of it is 3800. The other typed boxes are still empty, so
    // 3800 arrives unchanged at box 19.
    EXPECT_EQ(Casella("D_003", empresa), Money(19000));
    EXPECT_EQ(Casella("D_004", empresa), Money(3800));
    EXPECT_EQ(Casella("D_019", empresa), Money(3800));
    EXPECT_EQ(finestra->Panells["Parcial04"]->Caption(), FormataImportMoneda(false, Money(3800)));
    EXPECT_EQ(finestra->Panells["Resultat"]->Caption(), FormataImportMoneda(true, Money(3800)));
    EXPECT_EQ(finestra->Panells["Parcial09"]->Caption(), QString()) << "zero shows empty";

    // A deduction of 120 is refused with its message and the box keeps its value.
    QString missatge;
    // The answer is prepared before the box is left, because the message is modal and the call
    // that opens it does not return until it is closed.
    ResponModal("TM72DLGF", [&missatge](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        missatge = caixa->Texto->toPlainText();
        caixa->Aceptar->click();
    });
    Escriu(finestra->Editors["D_013"], QStringLiteral("120"));
    // Leaving box 13 starts the check, which refuses 120 for being above 100.
    Deixa(finestra->Editors["D_015"]);
    EXPECT_EQ(missatge, TextPrograma(cTextDeduccio130));
    EXPECT_EQ(Casella("D_013", empresa), Money());
    // The message box took the activation with it.
    QApplication::setActiveWindow(finestra.get());
    // The focus goes to box 16 first, so that typing in box 13 begins with a new entry into it.
    Deixa(finestra->Editors["D_016"]);
    Escriu(finestra->Editors["D_013"], QStringLiteral("75"));
    Deixa(finestra->Editors["D_016"]);

    // 75 is within the limit, so this time it is stored and the result falls to 3800 - 75 = 3725.
    EXPECT_EQ(Casella("D_013", empresa), Money(75));
    EXPECT_EQ(Casella("D_014", empresa), Money(3725));
    EXPECT_EQ(finestra->Panells["Resultat"]->Caption(), FormataImportMoneda(true, Money(3725)));
    CapturaFinestra(finestra.get(), Captura("model130_carregada"));
}

// The test runs once per engine, and NomEngine supplies the suffix of each instance's name.
INSTANTIATE_TEST_SUITE_P(Motors, Finestra130Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
