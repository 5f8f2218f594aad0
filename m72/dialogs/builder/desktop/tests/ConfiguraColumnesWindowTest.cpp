// The column configuration window offscreen, answered inside its real exec().

#include "M72.Finestres.ConfiguraColumnes.h"
#include "M72.Finestres.ConstructorExpressions.h"

#include "CapturaFinestres.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "../../../definitions/tests/DialegDefTestSupport.h"

namespace {

// Gives each test a context with one table definition, TXCLI, registered as the main thread's data
// while the test runs. The fixture opens no database; what the window shows comes from this
// definition and from the options each test fills in.
class FinestraColumnes : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobDeProva();
        tM72DefTaula& t = AfegeixDefTaula(context.Taules, QStringLiteral("TXCLI"), tM72BD_Empresa, 350);
        t.Color = 0x8B4513;
        t.DefCamps->Add(QStringLiteral("C_CODIGO"), tNumeric, tcPrimarykey, 6, 0, d_Total, QVariant());
        // The order of these names matters: the first test maps camp1 to camp5 onto Items(0) to
        // Items(4), C_CODIGO to C_POBLA, which leaves C_ALTA as the one field still to be dragged
        // in.
        for (const char* nom : {"C_NOMBRE", "C_NIF", "C_CALLE", "C_POBLA", "C_ALTA"})
            t.DefCamps->Add(QString::fromLatin1(nom), tCaracter, tcNormal, 30, 0, d_Total, QVariant());
        t.DefCamps->NumCampsNoExtra = t.DefCamps->Count();
        PosaThreadPrincipal(&context);
    }
    // The registered pointer refers to a member of the fixture, so it is cleared before the
    // fixture is destroyed.
    void TearDown() override { PosaThreadPrincipal(nullptr); }

    // Returns the middle of the row's cell in column 1. The point is in viewport coordinates, so
    // mouse events that use it must go to Site()->viewport() and not to the grid.
    static QPoint Centre(tM72StringGrid* parReixa, int parFila)
    {
        return parReixa->Site()->visualRect(parReixa->Site()->model()->index(parFila, 1)).center();
    }

    tM72DadesDeThread context;
};

TEST_F(FinestraColumnes, GlobalEditBoundaryInsertionAndDrag)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("tipusconfig"), QStringLiteral("edglo"));
    opcions.fPosaValorOpcio(QStringLiteral("taula"), QStringLiteral("TXCLI"));
    opcions.fPosaValorOpcio(QStringLiteral("campsfixes"), 2);
    for (int i = 1; i <= 5; ++i)
        opcions.fPosaValorOpcio(QStringLiteral("camp%1").arg(i), context.Taules.at(context.QuinaTaulaEs("TXCLI")).DefCamps->Items(i - 1)->NomCamp);
    // Holds fixed-column counts and sizes of Visibles in the order they are taken. The answer only
    // records; the comparison waits until the window has closed.
    QList<int> fixes;
    QStringList visibles;
    ResponModal("TM72FinestraCFGCol", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraCFGCol*>(parModal);
        CapturaFinestra(f, QStringLiteral("columnas_edicion_global"));
        // Row 4 is the fifth field, and the button fixes everything up to and including it, so the
        // count becomes 5.
        f->ReixaCampsVisibles->Dades().Posiciona(1, 4);
        f->Boto2LinB->click();
        fixes << f->Logica().fNumCampsFixes;
        CapturaFinestra(f, QStringLiteral("columnas_cinco_fijas"));
        // With the count back at 2, row 1 is the last fixed row. Pressing the button there
        // releases that row instead of fixing it again, so the count drops to 1.
        f->Logica().fNumCampsFixes = 2;
        f->ReixaCampsVisibles->Dades().Posiciona(1, 1);
        f->Boto2LinB->click();
        fixes << f->Logica().fNumCampsFixes;

        // INS, then leaving the available list without a field.
        f->ReixaCampsVisibles->Dades().Posiciona(1, 1);
        // Five fields and a nameless closing entry make 6. INS raises that to 7, and leaving the
        // available list without a choice brings it back to 6 with the fixed count still 1.
        f->BotoINS->click();
        fixes << int(f->Logica().Visibles.size());
        f->ReixaCampsDisponiblesExit();
        fixes << int(f->Logica().Visibles.size()) << f->Logica().fNumCampsFixes;

        // C_ALTA dragged from the available list onto the first visible row.
        QWidget* origen = f->ReixaCampsDisponibles->Site()->viewport();
        QWidget* desti = f->ReixaCampsVisibles->Site()->viewport();
        f->ReixaCampsDisponibles->Dades().Posiciona(1, 5);
        QTest::mousePress(origen, Qt::LeftButton, {}, Centre(f->ReixaCampsDisponibles, 5));
        QTest::mouseMove(origen, Centre(f->ReixaCampsDisponibles, 5) + QPoint(0, 4));
        QTest::mouseMove(desti, Centre(f->ReixaCampsVisibles, 0));
        QTest::mouseRelease(desti, Qt::LeftButton, {}, Centre(f->ReixaCampsVisibles, 0));
        for (const tM72CampConfiguracio& c : f->Logica().Visibles)
            visibles << c.Nom;
        // The drop on row 0 falls inside the fixed block, so the count grows from 1 to 2 and
        // C_CODIGO stays fixed behind C_ALTA.
        fixes << f->Logica().fNumCampsFixes;
        f->BotoINT->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72FinestraCFGCol>(0, opcions), mr::Ok);
    EXPECT_EQ(fixes, (QList<int>{5, 1, 7, 6, 1, 2}));
    EXPECT_EQ(visibles, (QStringList{"C_ALTA", "C_CODIGO", "C_NOMBRE", "C_NIF", "C_CALLE", "C_POBLA", ""}));
}

TEST_F(FinestraColumnes, F3BuildsTheConditionWhileItIsTyped)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("tipusconfig"), QStringLiteral("edglo"));
    opcions.fPosaValorOpcio(QStringLiteral("taula"), QStringLiteral("TXCLI"));
    opcions.fPosaValorOpcio(QStringLiteral("condicions"), QStringLiteral("C_CODIGO>1"));
    QStringList passos;
    ResponModal("TM72FinestraCFGCol", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraCFGCol*>(parModal);
        passos << QStringLiteral("inici:%1").arg(f->BotoF3->isEnabled());
        f->Condicions->setFocus();
        // The focus change has to be processed before the button state is read, because F3 is
        // enabled only while the condition edit has the focus.
        QApplication::processEvents();
        passos << QStringLiteral("condicio:%1").arg(f->BotoF3->isEnabled());
        // The inner answer is set up before F3 is clicked, since the click does not return until
        // the builder has closed.
        ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parConstructor) {
            auto* c = static_cast<TM72ConstructorExpressionsF*>(parConstructor);
            passos << c->TextExpressio() + "|" + c->Logica().TipusResultat + "|" + c->ComboTaula->itemText(0).section(' ', 0, 0);
            c->PosaTextExpressio(QStringLiteral("C_CODIGO>2"));
            c->BotoINT->click();
        });
        f->BotoF3->click();
        // Reading the selection instead of the text checks two things at once: the accepted
        // condition was written back, and it was left selected as a whole.
        passos << f->Condicions->selectedText();
        f->ReixaCampsVisibles->Site()->setFocus();
        QApplication::processEvents();
        passos << QStringLiteral("reixa:%1").arg(f->BotoF3->isEnabled());
        f->BotoESC->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72FinestraCFGCol>(0, opcions), mr::Cancel);
    EXPECT_EQ(passos, (QStringList{"inici:0", "condicio:1", "C_CODIGO>1|B|TXCLI", "C_CODIGO>2", "reixa:0"}));
}

}  // namespace
