// The tax program's configuration windows offscreen on the shared tax company, on both
// engines: the forms window opens showing TXFOR with its group labels over their columns and
// fits the screen; the initial data shows and saves the office's row; "Definir Operaciones"
// keeps the row when its unsaved question is answered "No" and reports a save.

#include "CapturaFinestres.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "ProgramaTXDeProva.h"
#include "StringGrid.h"
#include "TX.Finestres.DadesInicials.h"
#include "TX.Finestres.Formularis.h"
#include "TypedEdit.h"
#include "ChoiceFields.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

QString Pantalla()
{
    const QString nom = qEnvironmentVariable("TAXORA_SCREENS");
    return nom.isEmpty() ? QStringLiteral("pantalla") : nom;
}

class FinestresConfiguracioTest : public EmpresaTXTest {
protected:
    // Windows that delete themselves on closing are watched, the others deleted at the end.
    template <class T>
    QPointer<T> Obre(int parOperacio)
    {
        QPointer<T> finestra(CreaFinestra<T>(parOperacio, {}));
        fFinestra = finestra.data();
        finestra->show();
        QApplication::setActiveWindow(finestra);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra));
        QApplication::processEvents();
        return finestra;
    }
    void TearDown() override
    {
        delete fFinestra.data();
        EmpresaTXTest::TearDown();
    }
    static void Escriu(QWidget* parCamp, const QString& parText)
    {
        parCamp->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(parCamp, parText);
    }
    QString TXINI(const char* parCamp)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp) + QStringLiteral(" FROM TXINI")).toString().trimmed();
    }
    void PosaTXINI(const char* parCamp, const QString& parValor)
    {
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET ") + QLatin1String(parCamp) + QStringLiteral(" = :v"),
                           DbParams({{"v", parValor}}));
    }

private:
    QPointer<QWidget> fFinestra;
};

TEST_P(FinestresConfiguracioTest, TheFormsWindowOpensShowingTXFORWithItsLabelsOverTheirColumnsAndFitsTheScreen)
{
    auto finestra = Obre<TTXFORMF>(10101);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);

    // The lines are TXFOR's rows as stored.
    int fila = -1;
    for (int r = 0; r < finestra->Formularis->RowCount(); ++r)
        if (finestra->Formularis->Cells(0, r) == QLatin1String("303"))
            fila = r;
    ASSERT_GE(fila, 0);
    auto q = Connexio().Open(QStringLiteral("SELECT F_PER_A, F_PER_T, F_PER_M, F_PRE_P, F_PRE_T, F_PAG_E, F_PAG_C, "
                                            "F_PAG_N FROM TXFOR WHERE F_CODIGO = '303'"));
    ASSERT_TRUE(q->Next());
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(finestra->Formularis->Cells(2 + c, fila), q->Value(c).toString().trimmed()) << "column " << 2 + c;
    q.reset();
    EXPECT_EQ(finestra->FormularisSII->Cells(0, 0), QStringLiteral("SII"));

    // Two small grids: not stretched to the record windows' reference height, which on a
    // 1024x768 screen is taller than the main window's area (the fit there is the program's test).
    const int alcada = finestra->frameGeometry().height();
    EXPECT_LE(alcada, finestra->screen()->availableGeometry().height());
    EXPECT_LT(alcada, DonaAlcadaReferencia());
    EXPECT_GE(finestra->Formularis->VisibleRowCount(), 1);

    // Each group label spans its columns, for the grid's widths as shown.
    const struct {
        QLabel* Etiqueta;
        int Primera;
        int Darrera;
    } grups[] = {{finestra->LPeriodo, 2, 4}, {finestra->LPresentacion, 5, 6}, {finestra->LFormaPago, 7, 9}};
    for (const auto& g : grups) {
        const QRect primera = finestra->Formularis->RectangleCelda(g.Primera, 0);
        const QRect darrera = finestra->Formularis->RectangleCelda(g.Darrera, 0);
        const int esquerra = finestra->Formularis->mapToGlobal(primera.topLeft()).x();
        const int dreta = finestra->Formularis->mapToGlobal(darrera.topRight()).x();
        const QRect etiqueta(g.Etiqueta->mapToGlobal(QPoint(0, 0)), g.Etiqueta->size());
        EXPECT_TRUE(g.Etiqueta->isVisible());
        EXPECT_NEAR(etiqueta.left(), esquerra, 2) << g.Etiqueta->objectName().toStdString();
        EXPECT_NEAR(etiqueta.right(), dreta, 2) << g.Etiqueta->objectName().toStdString();
    }
    CapturaFinestra(finestra, QStringLiteral("Formularios_") + Pantalla());

    // Entering a grid modifies; leaving it unchanged shows again.
    finestra->Formularis->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etModificant);
    finestra->close();
}

// A mark toggled by the mark button; cancelling asks: "No" keeps the edit, "Yes" reloads TXFOR;
// Enter on the SII line's mark, the last one, saves the window.
TEST_P(FinestresConfiguracioTest, TheFormsWindowCancelsOnYesOnlyAndSavesWithEnterOnTheLastMark)
{
    const auto mensual = [this] {
        return Valor(QStringLiteral("SELECT F_PER_M FROM TXFOR WHERE F_CODIGO = '303'")).toString().trimmed();
    };
    ASSERT_EQ(mensual(), QStringLiteral("S"));
    auto finestra = Obre<TTXFORMF>(10101);
    int fila = -1;
    for (int r = 0; r < finestra->Formularis->RowCount(); ++r)
        if (finestra->Formularis->Cells(0, r) == QLatin1String("303"))
            fila = r;
    ASSERT_GE(fila, 0);
    // A message box takes the activation: the window gets it back as the user's click gives it.
    const auto enfoca = [&](tM72StringGrid* parReixa) {
        QApplication::setActiveWindow(finestra);
        parReixa->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(finestra->ReixaActiva(), parReixa);
    };
    const auto desmarca = [&] {
        enfoca(finestra->Formularis);
        finestra->Formularis->Dades().Posiciona(4, fila);
        finestra->RefrescaBotonsSegonsPosicio();
        ASSERT_TRUE(finestra->Boto2LinA->isEnabled());
        finestra->Boto2LinA->click();
        EXPECT_EQ(finestra->Formularis->Cells(4, fila), QStringLiteral("N"));
        EXPECT_EQ(finestra->Estat(), etModificant);
    };
    const auto cancella = [&](bool parSi) {
        bool preguntat = false;
        ResponModal("TM72DLGF", [&preguntat, parSi](QWidget* parCaixa) {
            preguntat = true;
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            (parSi ? caixa->Si : caixa->No)->click();
        });
        enfoca(finestra->Formularis);
        finestra->BotoINIClick();
        EXPECT_TRUE(preguntat);
    };

    desmarca();
    cancella(false);
    EXPECT_EQ(finestra->Formularis->Cells(4, fila), QStringLiteral("N"));
    cancella(true);
    EXPECT_EQ(finestra->Formularis->Cells(4, fila), QStringLiteral("S"));
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(mensual(), QStringLiteral("S"));

    desmarca();
    enfoca(finestra->FormularisSII);
    finestra->FormularisSII->Dades().Posiciona(2, 0);
    QTest::keyClick(finestra->FormularisSII->Site(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(mensual(), QStringLiteral("N"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT F_PER_T FROM TXFOR WHERE F_CODIGO = '303'")).toString().trimmed(),
              QStringLiteral("S"));
    Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_M = 'S' WHERE F_CODIGO = '303'"));
}

TEST_P(FinestresConfiguracioTest, TheInitialDataShowTheOfficesRowAndSaveItOnAccept)
{
    PosaTXINI("I_NOM_PRES", QStringLiteral("ASESORIA PROVES SL"));
    PosaTXINI("I_IBAN_BCO", QString());
    auto finestra = Obre<TTXMantenimentINI>(1013);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Empresa->text().trimmed(), QStringLiteral("ASESORIA PROVES SL"));
    EXPECT_EQ(finestra->Descrip->text().trimmed(), TXINI("I_EJERCIC"));
    EXPECT_FALSE(finestra->Descrip->isEnabled());
    EXPECT_FALSE(finestra->fTancaiObraEmpresa);
    CapturaFinestra(finestra, QStringLiteral("DatosIniciales_") + Pantalla());

    // The town is a postal-code question without description, searched with F3.
    EXPECT_EQ(finestra->Localidad->Tipus(), tM72PregCPLocalitat);
    EXPECT_FALSE(finestra->Localidad->Descripcio()->isVisible());
    EXPECT_EQ(finestra->Localidad->CampTaula(), QStringLiteral("I_LOCALID"));
    finestra->Localidad->Editor()->setFocus();
    QApplication::processEvents();
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_TRUE(finestra->BotoF3->isEnabled());
    finestra->Telefono->setFocus();
    QApplication::processEvents();
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->BotoF3->isEnabled());
    // The exercise's labels are read whole.
    EXPECT_LT(finestra->LabelCodi->geometry().right(), finestra->Codi->x());
    EXPECT_GE(finestra->LabelCodi->width(), finestra->LabelCodi->sizeHint().width());

    // Typed: the office's name, and an IBAN of at most 24 characters in capitals.
    finestra->BotoINIClick();
    finestra->Empresa->selectAll();
    Escriu(finestra->Empresa, QStringLiteral("Gestoria Nova"));
    EXPECT_EQ(finestra->Estat(), etModificant);
    EXPECT_EQ(finestra->IBAN->maxLength(), 24);
    Escriu(finestra->IBAN, QStringLiteral("es9121000418450200051332999"));
    EXPECT_EQ(finestra->IBAN->text().size(), 24);
    EXPECT_TRUE(finestra->IBAN->text().startsWith(QStringLiteral("ES91210004184502000513")));
    finestra->IBAN->setText(QStringLiteral("ES9121000418450200051332"));
    CapturaFinestra(finestra, QStringLiteral("DatosIniciales_editando_") + Pantalla());

    // The accept button saves without asking and closes.
    finestra->BotoINT->click();
    QApplication::processEvents();
    EXPECT_EQ(TXINI("I_NOM_PRES"), QStringLiteral("Gestoria Nova"));
    EXPECT_EQ(TXINI("I_IBAN_BCO"), QStringLiteral("ES9121000418450200051332"));
    EXPECT_TRUE(!finestra || !finestra->isVisible());
}

// "Definir Operaciones" answered from inside its own exec(): the languages switch toggled, then
// the window closed (the unsaved question follows) or left by the accept button.
struct RespostaDefinirOperacions {
    bool Preguntat = false;
    bool Mostrada = false;
    bool EstatMostra = false;
};

TEST_P(FinestresConfiguracioTest, DefinirOperacionesKeepsTheRowWhenAnsweredNoAndReportsASave)
{
    PosaTXINI("I_IDIOMAS", QStringLiteral("N"));
    auto resposta = std::make_shared<RespostaDefinirOperacions>();
    const auto respon = [resposta](bool parAccepta) {
        *resposta = {};
        ResponModal("TTXEMCOF", [resposta, parAccepta](QWidget* parModal) {
            auto* finestra = static_cast<TTXEMCOF*>(parModal);
            resposta->Mostrada = true;
            resposta->EstatMostra = finestra->Estat() == etMostra;
            CapturaFinestra(finestra, QStringLiteral("DefinirOperaciones_") + Pantalla());
            finestra->Idiomas->setFocus();
            QApplication::processEvents();
            finestra->Idiomas->PosaChecked(!finestra->Idiomas->Checked());
            QApplication::processEvents();
            if (parAccepta) {
                finestra->BotoINT->click();
            } else {
                ResponModal("TM72DLGF", [resposta](QWidget* parCaixa) {
                    resposta->Preguntat = true;
                    static_cast<TM72DLGF*>(parCaixa)->No->click();
                });
                // Its close box: the ESC button is off while a switch is being modified.
                EXPECT_FALSE(finestra->BotoESC->isEnabled());
                finestra->close();
            }
            // Whatever the branch did, the window does not stay open.
            if (finestra->isVisible())
                finestra->reject();
        });
    };

    respon(false);
    EXPECT_FALSE(ObreFinestraDefinirOperacions()) << "DatosModificados stays N";
    EXPECT_TRUE(resposta->Mostrada);
    EXPECT_TRUE(resposta->EstatMostra);
    EXPECT_TRUE(resposta->Preguntat);
    EXPECT_EQ(TXINI("I_IDIOMAS"), QStringLiteral("N"));

    respon(true);
    EXPECT_TRUE(ObreFinestraDefinirOperacions()) << "DatosModificados S after a save";
    EXPECT_TRUE(resposta->Mostrada);
    EXPECT_FALSE(resposta->Preguntat);
    EXPECT_EQ(TXINI("I_IDIOMAS"), QStringLiteral("S"));
    PosaTXINI("I_IDIOMAS", QStringLiteral("N"));
}

INSTANTIATE_TEST_SUITE_P(Motors, FinestresConfiguracioTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
