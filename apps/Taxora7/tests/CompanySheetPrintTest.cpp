// The company sheet from the companies window's print button on a machine with no printer: it
// goes to the preview instead of failing in the print queue.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "Llistats.Preview.h"
#include "M72.Defs.Impressores.h"
#include "M72.Finestres.CuaImpressio.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

class CompanySheetPrintTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure())
            return;
        if (!ServeiImpressoresSistema()->Impressores().isEmpty())
            GTEST_SKIP() << "this machine has a printer: the sheet would print";
    }
};

// The company sheet printed at once from the companies window's print button: with no printer
// it is shown in the preview instead of failing in the queue.
TEST_F(CompanySheetPrintTest, TheCompanySheetGoesToThePreviewWhenThereIsNoPrinter)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=7461"));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (7461, 'FICHA SIN IMPRESORA SL')"));
    Caixes caixes;
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 7461);
    ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'|').toStdString();
    if (finestra->Posicio() != poMRBotons)
        Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Posicio(), poMRBotons);
    ASSERT_TRUE(finestra->BotoFIN->isVisible() && finestra->BotoFIN->isEnabled());
    bool preview = false;
    ResponModal("TLLPreviewF", [&preview](QWidget* parPreview) {
        preview = true;
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_FichaEmpresa_SinImpresora"));
        static_cast<TLLPreviewF*>(parPreview)->Cancelar->click();
    });
    Clica(finestra->BotoFIN);
    QCoreApplication::processEvents();
    EXPECT_TRUE(preview) << "the sheet was not shown";
    EXPECT_EQ(tM72FinestraCuaImpressio::Actual(), nullptr) << "the sheet went to the queue with no printer";
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
