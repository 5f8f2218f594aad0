#include "FinestraRegistreFixture.h"
#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "M72.Operacions.MantenimentDadesInicials.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The initial data of the test company (TXINI): its name in the code field and the data
// version beside it.
class FinestraDadesInicials : public tM72DatosInicialesMFF {
public:
    FinestraDadesInicials() : tM72DatosInicialesMFF(nullptr, 0, tM72Opcions(), QColor(0, 120, 80))
    {
        auto* logica = new TM72MANTRF_B;
        logica->Taula.TableName = QStringLiteral("TXINI");
        PosaBackEnd(logica);
        setWindowTitle(QStringLiteral("Datos iniciales"));
        Codi->CampTaula = QStringLiteral("I_EMPRESA");
        LabelCodi->setText(QStringLiteral("Empresa"));
        TitolFitxer->setText(QStringLiteral("Datos iniciales"));
        LabelDescrip->setText(QStringLiteral("Versión"));
        Descrip->CampTaula = QStringLiteral("I_VERDAT");
        SetUltimControl(Descrip);
    }
};

class DadesInicialsDb : public FinestraRegistreDb {
protected:
    // The receiver has to be registered before a window opens, since Capcaleres counts only what
    // reaches it.
    void PreparaEmpresa() override
    {
        PreparaComuiSupervisor();
        GlobProva().PosaFormulariPrincipal(&principal);
    }

    // The window goes first, tables closed before deletion, while the base fixture's context still
    // exists. The main form is then reset because it points at a member of this fixture, which
    // dies with it.
    void TearDown() override
    {
        if (finestra) {
            finestra->TancaTaules();
            delete finestra.data();
        }
        GlobProva().PosaFormulariPrincipal(nullptr);
        ContextEmpresaFixtureP::TearDown();
    }

    // A failed ASSERT here returns from Obre only, not from the calling test. A second call
    // replaces the pointer, so the earlier window must have been accepted by then.
    void Obre()
    {
        finestra = new FinestraDadesInicials;
        finestra->resize(1000, 560);
        // As the program opens it: created and shown, then its tables opened.
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        finestra->ObraTaules();
        // State and focus are copied before activateWindow and the event loop can change them.
        // focusWidget gives the focused child even while the window is inactive.
        EstatEnObrir = finestra->Estat();
        FocusEnObrir = finestra->focusWidget();
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
        QApplication::processEvents();
    }

    // The number of refresh-header messages the main window received.
    int Capcaleres() const
    {
        int n = 0;
        for (const auto& [numero, w] : principal.Rebuts)
            n += numero == M72MSG_RefrescaCapcalera;
        return n;
    }

    ReceptorMissatges principal;
    // Right after the opening, before the focus has told the window anything.
    tEstat EstatEnObrir = etBuit;
    QWidget* FocusEnObrir = nullptr;
    // Becomes null by itself if the window is deleted on closing, so tests check isNull before
    // touching it and TearDown cannot delete it twice.
    QPointer<FinestraDadesInicials> finestra;
};

TEST_P(DadesInicialsDb, AnEmptyTableOpensShowingWithTheCodeFocused)
{
    connexio->ExecSQL("DELETE FROM TXINI");
    Obre();
    EXPECT_EQ(EstatEnObrir, etMostra);
    EXPECT_EQ(FocusEnObrir, finestra->Codi);
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_FALSE(finestra->BotoANTERIOR->isVisible());
    CapturaFinestra(finestra, "datos_iniciales_vacio");
}

TEST_P(DadesInicialsDb, ANewCompanyNameReachesTheHeaderOnce)
{
    connexio->ExecSQL("DELETE FROM TXINI");
    connexio->ExecSQL("INSERT INTO TXINI (I_ID,I_EMPRESA,I_VERDAT,I_VERPAS2) VALUES (1,'Empresa Uno','2018A','1')");
    context->PosaNomEmpresa("Empresa Uno");
    Obre();
    EXPECT_EQ(finestra->Codi->text(), "Empresa Uno");
    // Accepting without changes sends nothing.
    finestra->BotoINT->click();
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
    EXPECT_EQ(Capcaleres(), 0);

    Obre();
    Escriu(finestra->Codi, "Empresa Dos");
    EXPECT_EQ(finestra->Codi->text(), "Empresa Dos") << "no capitals forced";
    CapturaFinestra(finestra, "datos_iniciales");
    finestra->BotoINT->click();
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
    EXPECT_EQ(Valor("SELECT I_EMPRESA FROM TXINI WHERE I_ID=1").toString().trimmed(), "Empresa Dos");
    EXPECT_EQ(context->NomEmpresa(), "Empresa Dos");
    // The receiver is not cleared between the two openings, so this total covers both: 0 from the
    // unchanged accept plus 1 from the rename.
    EXPECT_EQ(Capcaleres(), 1);
}

TEST_P(DadesInicialsDb, AFailedAcceptKeepsTheWindowOpen)
{
    connexio->ExecSQL("DELETE FROM TXINI");
    connexio->ExecSQL("INSERT INTO TXINI (I_ID,I_EMPRESA,I_VERDAT,I_VERPAS2) VALUES (1,'Empresa Uno','2018A','1')");
    context->PosaNomEmpresa("Empresa Uno");
    Obre();
    // Longer than the column: the engine refuses the save.
    finestra->Codi->setMaxLength(90);
    Escriu(finestra->Codi, "Una razon social demasiado larga para la columna de la empresa y sus datos");
    // The click runs inside Preguntes so that the error box it raises is captured; exactly one is
    // expected.
    const QStringList textos = Preguntes([&] {
        finestra->BotoINT->click();
        QApplication::processEvents();
    });
    ASSERT_EQ(textos.size(), 1);
    // Only the part of the message before its first %s is compared, as the rest varies with the
    // engine's error.
    EXPECT_TRUE(textos.first().startsWith(TextPrograma(46400).section("%s", 0, 0)));
    ASSERT_FALSE(finestra.isNull());
    EXPECT_TRUE(finestra->isVisible()) << "the edits are still there to be mended";
    EXPECT_FALSE(finestra->fPolsatINT);
    // A refused save must leave the name in the context untouched and the header unnotified.
    EXPECT_EQ(context->NomEmpresa(), "Empresa Uno");
    EXPECT_EQ(Capcaleres(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DadesInicialsDb, TAXORA_ENGINES);

}  // namespace
