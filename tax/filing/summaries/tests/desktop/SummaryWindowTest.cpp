// The summaries' group in the reports window: each summary shows its questions in the window's
// options on the shared company database of each engine.

#include "CapturaFinestres.h"
#include "FilingFixture.h"
#include "M72.GLOB.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "ProgramaTXDeProva.h"
#include "QuestionControl.h"
#include "SummaryInstall.h"
#include "TX.Informes.Declaracions.h"

#include <QApplication>
#include <QComboBox>

namespace {

// The variable exists so that the registration runs during static initialization, before any test
// starts. GoogleTest then owns the environment and deletes it.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class FinestraResums : public FilingBDTest {
protected:
    void SetUp() override
    {
        // A skip or a fatal failure only leaves the function that raised it, so this override has
        // to look for both before it goes on to install the summaries.
        FilingBDTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(GLOB(), nullptr);
        InstallaResumsDeclaracions(*GLOB());
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own delete, so a window still open is
        // removed here. This relies on FinestraLlistats() giving null once the window has been
        // deleted.
        if (TM72LLISTF* finestra = FinestraLlistats())
            delete finestra;
        FilingBDTest::TearDown();
    }
    // Null means only that no window opened. If no row has the class name, the window comes back
    // with no row activated here, so the caller must check the current definition. The caller also
    // deletes the window.
    TM72LLISTF* MostraFila(const QString& parClasse)
    {
        TM72LLISTF* finestra = MostraGrupLlistes(CreaGrupInformsPerTag(10176));
        if (!finestra)
            return nullptr;
        finestra->activateWindow();
        QApplication::processEvents();
        const tM72ArrayDefLlistesFixes fixes = finestra->Grup()->DefineixArrayLlistesFixes();
        // The position in the array serves as the row number of the grid, so both must keep the
        // same order.
        for (int i = 0; i < fixes.size(); ++i)
            if (fixes[i].NomClasse == parClasse)
                finestra->ActivaReixa(finestra->ReixaFixes, i);
        QApplication::processEvents();
        return finestra;
    }
};

TEST_P(FinestraResums, EachSummaryShowsItsQuestions)
{
    const struct {
        const char* Classe;
        QStringList Preguntes;
        const char* Captura;
    } casos[] = {
        {"TTXRAEMF", {"Primer_Numero_Empresa", "Ultimo_Numero_Empresa"}, "ventana_listados_resumen_empresas"},
        {"TTXRAPEF", {"Periodo_Trimestral_Mensual_Anual"}, "ventana_listados_resumen_modelos"},
        {"tTXRSNEF", {"Periodo", "NumeroEmpresa"}, "ventana_listados_carta_a_presentar"},
        {"tTXRSIPF", {"Periodo", "NumeroEmpresa"}, "ventana_listados_carta_presentadas"},
    };
    for (const auto& cas : casos) {
        TM72LLISTF* finestra = MostraFila(QLatin1String(cas.Classe));
        ASSERT_NE(finestra, nullptr) << cas.Classe;
        ASSERT_NE(finestra->DefinicioFinestraActual(), nullptr) << cas.Classe;
        // The std::string makes this compare the characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(finestra->DefinicioFinestraActual()->metaObject()->className(), std::string(cas.Classe));
        QWidget* opcions = finestra->FinestraOpcions;
        EXPECT_FALSE(opcions->isHidden()) << cas.Classe;
        for (const QString& nom : cas.Preguntes) {
            auto* pregunta = opcions->findChild<tM72Preg*>(nom);
            ASSERT_NE(pregunta, nullptr) << cas.Classe << " " << nom.toStdString();
            // isVisible() also needs every ancestor to be shown, which the isHidden() check on the
            // panel does not.
            EXPECT_TRUE(pregunta->isVisible()) << cas.Classe << " " << nom.toStdString();
        }
        if (QLatin1String(cas.Classe) == QLatin1String("TTXRAPEF")) {
            // All models, then each of the 16.
            auto* model = opcions->findChild<QComboBox*>(QStringLiteral("Declaracion"));
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->count(), 17);
            // Entry 0 stands for all models, so index 14 is the fourteenth model.
            EXPECT_EQ(model->itemText(14), QStringLiteral("347"));
        }
        CapturaFinestra(finestra, QLatin1String(cas.Captura));
        delete finestra;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FinestraResums, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
