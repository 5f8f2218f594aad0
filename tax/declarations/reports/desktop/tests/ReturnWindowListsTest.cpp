// The return window's list buttons over a model 190 window on the shared company database of
// each engine: the declaration kind of a later return, the observations window, the computed
// periods and the draft of the shown return.

#include "CapturaFinestres.h"
#include "DeclarationWindow.h"
#include "EmpresaTXFixture.h"
#include "M72.Finestres.Llista.h"
#include "M72.TrarF.h"
#include "Memo.h"
#include "ObservationsWindow.h"
#include "ProgramaTXDeProva.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// An informative model's window with no boxes of its own.
class Finestra190 : public TTXMantenimentDeclaracioAbs {
public:
    // The model, its back end and the list tags are set before ObreTaulesAmbDret, so that the
    // tables are opened for a window that already knows its model.
    Finestra190(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions)
    {
        Declaracio = QStringLiteral("190");
        PosaBackEnd(new tTXMantenimentDeclaracioAbsMF_B(nullptr, QStringLiteral("190")));
        TagLlistats = 10200;
        TagLlistaFitxa = 10201;
        ObreTaulesAmbDret();
    }
    // Reports success without calculating anything, so the values the test reads back come from
    // the window's own steps.
    bool Recalcula(tM72Taula&) override { return true; }
};

class BotonsLlistesTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so it has
        // to be tested here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The current hooks are kept for TearDown, and the copy is changed, so the hooks not
        // replaced below go on working.
        abans = HooksLlista();
        tM72HooksLlista hooks = abans;
        // Notes each document name asked for and serves it from the masters folder under its
        // lower-case name: TXPECA01 is read from txpeca01.docifr. A file that cannot be opened
        // gives an empty array, but its name is already in demanats.
        hooks.DonaLlistatMaster = [this](const QString& parNom) -> QByteArray {
            demanats << parNom;
            QFile fitxer(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(parNom.toLower() + QStringLiteral(".docifr")));
            return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
        };
        // Messages are swallowed, so that none waits for an answer the test has not prepared.
        hooks.MissatgeInformacio = [](int) {};
        hooks.MissatgeError = [](const QString&) {};
        PosaHooksLlista(hooks);
        // The main window's period is given as annual, in line with the 'AN' returns the test
        // stores and reads.
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
    }
    void TearDown() override
    {
        OnDonaPeriodeFinestraPrincipal = nullptr;
        // The hooks are global and one of them captures this fixture; left in place it would point
        // to a destroyed object in the next test.
        PosaHooksLlista(abans);
    }
    QVariant Camp(const char* parCamp, int parNumDec)
    {
        // The column name is joined into the text because SQL parameters can stand for values
        // only; the return's number is bound.
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX190 WHERE D_EMPRESA=8301 AND D_PERIODO='AN' AND D_NUM_DEC=:n"),
                     DbParams({{"n", parNumDec}}));
    }

    tM72HooksLlista abans;
    QStringList demanats;
};

TEST_P(BotonsLlistesTest, TheReturnWindowOpensTheListsOfItsReturn)
{
    // The company database is shared, so the company may exist already and is created only when
    // absent. Its returns are deleted and one numbered 0 is inserted, which makes the counts and
    // numbers below predictable.
    if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=8301") == 0)
        CreaEmpresa(8301, DbParams({{"E_NOMBRE", "LISTAS SL"}, {"E_190", "S"}}));
    Connexio().ExecSQL("DELETE FROM TX190 WHERE D_EMPRESA=8301");
    Connexio().ExecSQL("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (8301,'AN',0)");

    std::unique_ptr<Finestra190> finestra(CreaFinestra<Finestra190>(10190, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    finestra->EditEmpresa->setFocus();
    finestra->EditEmpresa->PosaTextSenseFormat(QStringLiteral("8301"));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    // These stop the test at once on failure, because the later steps act on the return shown
    // here.
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_EQ(finestra->Posicio(), poMRBotons);
    EXPECT_TRUE(finestra->Boto2LinC->isEnabled());
    EXPECT_TRUE(finestra->BotoF4->isEnabled());

    // A later return: cancelling the kind creates nothing, accepting it stores "S".
    ResponModal("TM72TRARF", [](QWidget* parModal) { static_cast<TM72TRARF*>(parModal)->BotoESC->click(); });
    // Cancelling must leave the single return inserted at the start.
    finestra->BotoINSClick();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX190 WHERE D_EMPRESA=8301"), 1);
    ResponModal("TM72TRARF", [](QWidget* parModal) { static_cast<TM72TRARF*>(parModal)->BotoINT->click(); });
    finestra->BotoINSClick();
    // The stored return 0 makes the new one number 1. The value is trimmed so that padding from
    // the column does not count.
    EXPECT_EQ(Camp("D_COM_SUS", 1).toString().trimmed(), "S");
    ASSERT_EQ(finestra->Logica()->NumeroActual(), 1);

    // Observations accepted in their window are stored on the shown return.
    ResponModal("TTXDeclaracionsObs", [](QWidget* parModal) {
        auto* obs = static_cast<TTXDeclaracionsObs*>(parModal);
        obs->Memo->setPlainText(QStringLiteral("Sustituye a la primera"));
        obs->BotoINT->click();
    });
    finestra->Boto2LinOClick();
    // Checked twice: the row in the database and the memo of the return window must both carry the
    // accepted text.
    EXPECT_EQ(Camp("D_OBSERVAC", 1).toString(), "Sustituye a la primera");
    EXPECT_EQ(finestra->Observacions->toPlainText(), "Sustituye a la primera");

    // The computed periods run at once on their document.
    finestra->Boto2LinC->click();
    EXPECT_TRUE(demanats.contains("TXPECA01")) << demanats.join(u',').toStdString();

    // The draft shows the return it prints and names the model's document.
    QString document;
    QStringList textos;
    ResponModal("TM72LISRF", [&](QWidget* parModal) {
        auto* opcions = static_cast<TM72LISRF*>(parModal);
        // The name and the label texts are copied out while the options window is open, as it is
        // closed at the end of this lambda.
        document = opcions->NomDocumentDefinicio();
        for (const QLabel* label : opcions->findChildren<QLabel*>())
            textos << label->text();
        CapturaFinestra(opcions, QStringLiteral("borrador_190"));
        opcions->BotoESC->click();
    });
    finestra->BotoF4->click();
    EXPECT_EQ(document, "TXB19001");
    // The labels must show the company and period of the return on screen, which shows that the
    // window passed its own return to the draft.
    EXPECT_TRUE(textos.contains("Empresa 8301     Período AN/2018")) << textos.join(u'|').toStdString();
    CapturaFinestra(finestra.get(), "declaracion_190");
}

// The whole test runs once per engine, with NomEngine supplying the instance names.
INSTANTIATE_TEST_SUITE_P(Motors, BotonsLlistesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
