// The old main window's letterhead items: each opens the headers editor on its field of the
// company's mail settings, once a printer is there; a second request brings the open editor
// forward.

#include "OldProgramSteps.h"

#include "FakePrinterService.h"
#include "INFOCAP.h"
#include "M61Main.h"
#include "M72.Defs.Impressores.h"
#include "PrintQueuePrinters.h"

#include <QAction>
#include <QApplication>

namespace {

// Fixture that logs in to the old program with a fake service behind the printer factory. On the
// way out it closes any headers editor still alive before the base teardown runs.
class OldMainWindowLetterheads : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        // Each call builds a new printer on its own ServeiFals, so nothing carries over from one
        // printer to the next.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
    }
    void TearDown() override
    {
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* editor = dynamic_cast<TFInformeCap*>(finestra)) {
                // The flag has to be false before close() runs its handling; cleared afterwards it
                // would come too late.
                editor->DemanaGuardar = false;
                editor->close();
            }
        // The factory outlives the test, so the default printer goes back for the tests that
        // follow.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        OldProgramLogin::TearDown();
    }

    // Hidden editors are left out, since a closed window can stay among the top-level widgets
    // until it is deleted.
    static QList<TFInformeCap*> EditorsOberts()
    {
        QList<TFInformeCap*> editors;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* editor = dynamic_cast<TFInformeCap*>(finestra); editor && editor->isVisible())
                editors << editor;
        return editors;
    }
};

}  // namespace

TEST_F(OldMainWindowLetterheads, TheLettersItemOpensItsHeadersEditorOnceAndBringsItForward)
{
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QAction* cartes = principal->ItemMenu(3103);
    ASSERT_NE(cartes, nullptr);
    cartes->trigger();
    QCoreApplication::processEvents();
    const QList<TFInformeCap*> editors = EditorsOberts();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_TRUE(editors.first()->windowTitle().contains(QStringLiteral("Membrete de Cartas")))
        << editors.first()->windowTitle().toStdString();
    EXPECT_NE(editors.first()->PlanaCapcalera(), nullptr);
    CapturaFinestra(editors.first(), QStringLiteral("main_menu_letters_header"));
    cartes->trigger();
    QCoreApplication::processEvents();
    // The lists hold pointers, so this fails for a second editor and also if the first one was
    // replaced by a new one.
    EXPECT_EQ(EditorsOberts(), editors) << "the open editor comes forward; no second one";
}
