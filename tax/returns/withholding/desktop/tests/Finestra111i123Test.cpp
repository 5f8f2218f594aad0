// The model 111 and 123 windows offscreen on both engines: boxes typed and left are stored with
// their computed boxes, the to-deduct box opens only on a later return, "Verificar" is off.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "EmpresaTXFixture.h"
#include "M72.GLOB.h"
#include "M72.Defs.Regional.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "TX.Declaracio111.Finestra.h"
#include "TX.Declaracio111.h"
#include "TX.Declaracio123.Finestra.h"
#include "TX.Declaracio123.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>

namespace {

// The tax program's environment is the binary's one, added by the model 115 window's test.

class Finestra111i123Test : public EmpresaTXTest {
protected:
    // A fatal failure or a skip in the base SetUp only leaves that function, so it is checked here
    // before going on.
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        // Third quarter, to match the '3T' rows that the tests insert and that Casella reads.
        OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre3; };
    }
    void TearDown() override
    {
        // The hook is global and would otherwise stay set for the tests that run later in the same
        // binary.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // The suffix keeps the captures of the two engines from overwriting each other.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    // Focus events are handled before the text is selected, so whatever the edit does on entry
    // cannot undo the selection; the typed text then replaces the old one.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    // Moving the focus away is what makes a window store the box just typed. The second pass
    // handles work queued during the first.
    static void Deixa(QWidget* parDesti)
    {
        parDesti->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Reads the stored value, not the one on screen; a null column counts as zero. Table and
    // column names go into the text because SQL parameters can only stand for values.
    Money Casella(const char* parTaula, const char* parCamp, int parEmpresa)
    {
        const QVariant v = Valor(QStringLiteral("SELECT %1 FROM %2 WHERE D_EMPRESA=:e AND D_PERIODO='3T' AND D_NUM_DEC=0")
                                     .arg(QLatin1String(parCamp), QLatin1String(parTaula)),
                                 DbParams({{"e", parEmpresa}}));
        return v.isNull() ? Money() : Money::fromVariant(v);
    }
    // Works for both windows, which need only an EditEmpresa. The window is activated first
    // because Qt gives keyboard focus only within the active window.
    template <class tFinestra>
    void Carrega(tFinestra* parFinestra, const char* parEmpresa)
    {
        parFinestra->show();
        QApplication::setActiveWindow(parFinestra);
        QApplication::processEvents();
        Escriu(parFinestra->EditEmpresa, QLatin1String(parEmpresa));
        QTest::keyClick(parFinestra->EditEmpresa, Qt::Key_Return);
    }
};

TEST_P(Finestra111i123Test, Model111BoxesAndItsSums)
{
    CreaEmpresa(811, DbParams({{"E_NIF", "B08110811"}, {"E_NOMBRE", "OCHO ONCE SL"}, {"E_111", "S"}, {"E_111_PER", "T"}}));
    // Only the key is inserted, so the amounts checked later must come from what is typed in the
    // window.
    Connexio().ExecSQL("INSERT INTO TX111 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (811,'3T',0)");
    std::unique_ptr<TTXMantenimentDeclaracio111MF> finestra(
        CreaFinestra<TTXMantenimentDeclaracio111MF>(cOperacioFinestra111, {}));
    Carrega(finestra.get(), "811");
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->windowTitle(), TextPrograma(25700) + "111");
    ASSERT_EQ(finestra->Caselles.size(), 21);
    EXPECT_FALSE(finestra->D_029->isEnabled()) << "to deduct: only on a later return";
    EXPECT_FALSE(finestra->Boto2LinB->isEnabled()) << "Verificar";
    EXPECT_EQ(finestra->Parcial28->Caption(), QString()) << "a zero partial shows nothing";
    // Unlike the partial, a zero result is shown, as a formatted amount.
    EXPECT_EQ(finestra->Resultat->Caption(), FormataImportMoneda(true, Money()));

    // [03] 100, [06] 20, [09] 30, [15] 5, [27] 7.
    const std::pair<int, const char*> caselles[] = {{2, "100"}, {5, "20"}, {8, "30"}, {14, "5"}, {20, "7"}};
    // The index is the box number less one: box [03] is Caselles[2]. The amounts add up to 100 +
    // 20 + 30 + 5 + 7 = 162.
    for (const auto& [index, valor] : caselles) {
        Escriu(finestra->Caselles[index], QLatin1String(valor));
        // Box [01] is not among those typed, so going to it really leaves the current box each
        // time.
        Deixa(finestra->Caselles[0]);
    }
    EXPECT_EQ(Casella("TX111", "D_028", 811), Money(162));
    // Nothing is to deduct on this first return, so the result equals the sum.
    EXPECT_EQ(Casella("TX111", "D_030", 811), Money(162));
    EXPECT_EQ(finestra->Parcial28->Caption(), FormataImportMoneda(true, Money(162)));
    CapturaFinestra(finestra.get(), Captura("model111_carregada"));
}

TEST_P(Finestra111i123Test, Model123KeepsBox04Apart)
{
    CreaEmpresa(812, DbParams({{"E_NIF", "B08120812"}, {"E_NOMBRE", "OCHO DOCE SL"}, {"E_123", "S"}, {"E_123_PER", "T"}}));
    Connexio().ExecSQL("INSERT INTO TX123 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (812,'3T',0)");
    std::unique_ptr<TTXMantenimentDeclaracio123MF> finestra(
        CreaFinestra<TTXMantenimentDeclaracio123MF>(cOperacioFinestra123, {}));
    Carrega(finestra.get(), "812");
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->D_007->isEnabled());
    EXPECT_FALSE(finestra->Boto2LinB->isEnabled());
    // Boxes [03] and [05] make the total, 50 + 5 = 55; counting the 1000 of [04] would give 1055.
    Escriu(finestra->D_003, "50");
    Deixa(finestra->D_001);
    Escriu(finestra->D_004, "1000");
    Deixa(finestra->D_001);
    Escriu(finestra->D_005, "5");
    Deixa(finestra->D_001);
    // Confirms that [04] was stored, so its absence from the total is not due to a lost entry.
    EXPECT_EQ(Casella("TX123", "D_004", 812), Money(1000));
    EXPECT_EQ(Casella("TX123", "D_006", 812), Money(55)) << "[04] moves nothing";
    // Box [07] is disabled and stays empty, so [08] repeats the 55 of [06].
    EXPECT_EQ(Casella("TX123", "D_008", 812), Money(55));
    EXPECT_EQ(finestra->Resultat->Caption(), FormataImportMoneda(true, Money(55)));
    CapturaFinestra(finestra.get(), Captura("model123_carregada"));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Motors, Finestra111i123Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);
