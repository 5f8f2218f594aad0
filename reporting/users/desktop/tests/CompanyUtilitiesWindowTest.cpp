/*
 * Runs the two company utilities through their real dialogs on both database engines: the
 * transformation of all companies to the end, the number change only up to its questions. The
 * fixture prepares an outdated company and replaces the actual data conversion by a small
 * function, so what is tested is the conversation with the user and its outcome. A dialog holds up
 * the call that opens it, so each answer is registered before the step that brings up its dialog.
 */
#include "../../../../m72/users/tests/LoginFixture.h"
#include "../../../../m72/app/tests/GlobProva.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "CapturaFinestres.h"
#include "M72.BD.h"
#include "M72.Operacions.TransformarEmpreses.h"
#include "M72.Tractaments.CanviNumeroEmpresa.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "QuestionControl.h"
#include "TypedEdit.h"
#include "UserCommands.h"
#include "UserLogin.h"

#include <QApplication>
#include <QTextEdit>

namespace {

// Replaces the conversion: it writes only the new version mark and reports success, which is
// enough for VersioDe to tell that a company was reached.
tM72VerDades_ResultatTransformacio Transforma(DbConnection& parConnexio, bool)
{
    parConnexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT=:V"), DbParams({{"V", cVerDatProva}}));
    return tM72Transf_OkTransformades;
}

// ANA is logged in with company 2018/1 open beside 2018/2, whose data are of an older version.
class UtilitatsWindow : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The companies hold the program's access-users table.
        glob->PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesAmbUsuarisAcces);
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
        // Company 1 is created last, and both tests expect NumEmpresa to be 0001 at their end.
        for (const char* numero : {"2", "1"})
            glob->CreaEmpresa(QStringLiteral("2018"), QString::fromLatin1(numero), QString::fromUtf8("Sólo Lectura"));
        DbConnection externa;
        // Company 2 is not the open one, so its version is set back through a connection of its
        // own.
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("2"), externa);
        externa.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT='17.B177'"));
        OnTransformaVersioDades = &Transforma;
        InstallaEntornTransformarEmpreses();
    }
    void TearDown() override
    {
        // The hook is global; left set, it would reach the tests of other fixtures in the same
        // program.
        OnTransformaVersioDades = nullptr;
        LoginFixture::TearDown();
    }
    QString VersioDe(const char* parNumero)
    {
        DbConnection externa;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QString::fromLatin1(parNumero),
                                          externa);
        // Read from the database and not from the window; a TXINI without rows gives an empty
        // text, which matches no version.
        auto query = externa.Open(QStringLiteral("SELECT I_VERDAT FROM TXINI"));
        return query->Next() ? query->Value(0).toString().trimmed() : QString();
    }
    // The next message box: its text kept, its picture grabbed, answered with that button.
    void RespostaCaixa(const QString& parCaptura, tM72BotoFormDlg parBoto, std::function<void()> parDespres = {})
    {
        // The handler runs after this function has returned, hence the copies of its arguments.
        ResponModal("TM72DLGF", [this, parCaptura, parBoto, parDespres](QWidget* parCaixa) {
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            // Text and picture are taken before the click, which answers the box and ends it.
            missatges << caixa->Texto->toPlainText();
            CapturaFinestra(caixa, parCaptura);
            caixa->BotoForm(parBoto)->click();
            // The place to register the answer to a box that comes up later in the same process.
            if (parDespres)
                parDespres();
        });
    }
    QStringList missatges;
};

// The process asks first, runs under the operation-in-progress window and reports at the end;
// the tax program keeps the other years' box off.
TEST_P(UtilitatsWindow, TransformingAllCompaniesAsksThenReports)
{
    // Starts as true so that the test fails if the dialog never appears.
    bool casellaActiva = true;
    QString titol;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        titol = f->windowTitle();
        auto* casella = f->findChild<tM72CheckBox*>(QStringLiteral("EjercicioAnteriores"));
        // A box that is missing, enabled or ticked counts as active; only one that is present,
        // disabled and unticked passes.
        casellaActiva = !casella || casella->isEnabled() || casella->Checked();
        CapturaFinestra(f, QStringLiteral("transformar_empresas"));
        // The Yes to the question registers the answer to the closing report, so the two boxes are
        // met in turn. This has to stand before the click that starts the process.
        RespostaCaixa(QStringLiteral("transformar_empresas_pregunta"), bfSi,
                      [this] { RespostaCaixa(QStringLiteral("transformar_empresas_fin"), bfAceptar); });
        f->BotoINT->click();
    });
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("CaptionVentana"), TextPrograma(1282));
    ObreDialegTractamentOpcions<tM72TransformarEmpreses>(0, 0, opcions);
    EXPECT_FALSE(casellaActiva);
    EXPECT_EQ(titol, TextPrograma(1282));
    // The order counts too: first the question 1284, then the report 1286.
    EXPECT_EQ(missatges, (QStringList{TextPrograma(1284), TextPrograma(1286)}));
    EXPECT_EQ(VersioDe("2"), cVerDatProva);
    EXPECT_EQ(context->NumEmpresa(), "0001");
}

// The number change asks the company and its new number (the change itself is the logic's tests').
TEST_P(UtilitatsWindow, TheNumberChangeDialogAsksTheCompanyAndItsNewNumber)
{
    QString titol;
    int preguntes = 0;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        titol = f->windowTitle();
        // Adds one for each question found, so 2 means that both are in the dialog.
        for (const char* nom : {"Numero_Actual", "Nuevo_Numero"})
            preguntes += f->findChild<tM72Preg*>(QString::fromLatin1(nom)) != nullptr;
        CapturaFinestra(f, QStringLiteral("cambio_numero_empresa"));
        // Leaves by the escape button, so the company keeps its number, as the last check
        // confirms.
        f->BotoESC->click();
    });
    ObreDialegTractamentAjuda<tM72TractamentCanviNumeroEmpresa>(1034, 16250);
    EXPECT_EQ(titol, TextPrograma(1034));
    EXPECT_EQ(preguntes, 2);
    EXPECT_EQ(context->NumEmpresa(), "0001");
}

INSTANTIATE_TEST_SUITE_P(Engines, UtilitatsWindow, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace
