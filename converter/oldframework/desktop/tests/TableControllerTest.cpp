// The table controller of the old windows after the converter's start-up: the form's tables
// by their Tag, the code edit that survives an insert table's opening, its events; and the
// main menu refreshed from the user's rights and the revision notes.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61CTTAU.h"
#include "M61TAULA.h"
#include "OperationAccess.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Exercises M61CtrlTaules on real table files and ActualitzaMenuRevisions on a real menu. The
// fixture starts the framework, names three file slots and copies one table under two names,
// leaving the third without a file. The tests give the controller tables whose Tag decides what
// happens: 0 is left alone, 1 is opened, 2 is opened for insertion. The menu test uses no tables:
// it sets user levels and the size of the notes file, refreshes the menu and reads which items are
// enabled.
class TableController : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        M61GLOB->CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        M61GLOB->Fitxers[17].Nom = QStringLiteral("TXCLI");
        M61GLOB->Fitxers[18].Nom = QStringLiteral("TXPRO");
        M61GLOB->Fitxers[19].Nom = QStringLiteral("TXNOU");
        for (const char* nom : {"TXCLI01", "TXPRO01"})
            for (const char* extensio : {".DBF", ".FPT"})
                Copia(QStringLiteral("FOXCLI") + QLatin1String(extensio), QLatin1String(nom) + QLatin1String(extensio));
    }

    static void Copia(const QString& parFixture, const QString& parNom)
    {
        const QString desti = CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
        // QFile::copy does not overwrite, so a file left at the destination would make it fail.
        QFile::remove(desti);
        ASSERT_TRUE(QFile::copy(QStringLiteral(OLDFRAMEWORK_FIXTURES "/") + parFixture, desti));
        // The copy takes over the fixture's permissions; if those are read-only, the table could
        // not be written.
        QFile::setPermissions(desti, QFile::ReadOwner | QFile::WriteOwner);
    }

    static void EscriuNotes(int parBytes)
    {
        QFile notes(CamiLocal(M61GLOB->DonaCarpetaDades() + M61GLOB->CodiModulFitxers + QStringLiteral("REV.RTF")));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The content does not matter, the length does: the menu test uses 10 and 11 bytes.
        notes.write(QByteArray(parBytes, 'x'));
    }
};

std::unique_ptr<TM61Taula> Taula(const char* parNom, int parTag)
{
    auto taula = std::make_unique<TM61Taula>();
    taula->Name = QString::fromLatin1(parNom);
    taula->Tag = parTag;
    return taula;
}

TEST_F(TableController, OpensAndClosesTheFormsTaggedTablesOnly)
{
    QWidget formulari;
    auto* controlador = new M61CtrlTaules(&formulari);
    auto clients = Taula("TXCLI", 1);
    auto aliena = Taula("TXPRO", 0);
    controlador->Taules = {clients.get(), aliena.get()};
    QList<QObject*> obertes, tancades;
    controlador->OnObraTaules = [&](QObject* parSender) { obertes << parSender; };
    controlador->OnTancaTaules = [&](QObject* parSender) { tancades << parSender; };

    // The controller is found by object name and called by method name, without its type. Both
    // texts have to stay valid, or such callers find nothing.
    ASSERT_EQ(formulari.findChild<QObject*>(QStringLiteral("M61CtrlTaules")), controlador);
    ASSERT_TRUE(QMetaObject::invokeMethod(controlador, "ObreTaulesFormulari"));
    EXPECT_TRUE(clients->Active());
    EXPECT_FALSE(aliena->Active());
    EXPECT_EQ(clients->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("20"));
    // Twice is harmless: an open table is left alone.
    clients->Next();
    // The record has moved from 20 to 05, so an opening that started again would show 20.
    controlador->ObreTaulesFormulari();
    EXPECT_EQ(clients->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("05"));
    // The event comes with each call, even the second, which had nothing to open.
    EXPECT_EQ(obertes, (QList<QObject*> {controlador, controlador}));

    aliena->SetSubdir(QStringLiteral("C:\\VELTR\\"));
    aliena->SetTableName(QStringLiteral("TXPRO01.DBF"));
    aliena->Obre();
    controlador->TancaTaulesFormulari();
    EXPECT_FALSE(clients->Active());
    EXPECT_TRUE(aliena->Active());
    EXPECT_EQ(tancades, QList<QObject*> {controlador});
}

TEST_F(TableController, TheCodeTypedBeforeAnInsertTableOpensIsKept)
{
    QWidget formulari;
    auto* codi = new QLineEdit(&formulari);
    codi->setObjectName(QStringLiteral("CODI"));
    formulari.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&formulari));
    codi->setFocus();
    codi->setText(QStringLiteral("A12"));
    // With the cursor at the start, the position 3 found later, after A12, must come from the
    // opening.
    codi->setCursorPosition(0);
    auto* controlador = new M61CtrlTaules(&formulari);
    auto insercio = Taula("TXCLI", 2);
    controlador->Taules = {insercio.get()};
    controlador->ObreTaulesFormulari();
    EXPECT_TRUE(insercio->Active());
    // A double negative: false means the table is in insertion, which Tag 2 asked for.
    EXPECT_FALSE(NoEstaEnInsercio(*insercio));
    EXPECT_EQ(codi->text(), QStringLiteral("A12"));
    EXPECT_EQ(codi->cursorPosition(), 3);
    EXPECT_FALSE(codi->hasSelectedText());
    controlador->TancaTaulesFormulari();
}

TEST_F(TableController, AnOpeningErrorRisesAndLeavesTheTablesBeforeItOpen)
{
    QWidget formulari;
    auto* controlador = new M61CtrlTaules(&formulari);
    auto clients = Taula("TXCLI", 1);
    auto absent = Taula("TXNOU", 1);  // no file
    auto darrera = Taula("TXPRO", 1);
    // The order matters: the table without a file stands between two that can be opened, so what
    // is open afterwards shows where the opening stopped.
    controlador->Taules = {clients.get(), absent.get(), darrera.get()};
    bool avisat = false;
    controlador->OnObraTaules = [&](QObject*) { avisat = true; };
    EXPECT_THROW(controlador->ObreTaulesFormulari(), EM72Error);
    EXPECT_TRUE(clients->Active());
    EXPECT_FALSE(darrera->Active());
    EXPECT_FALSE(avisat);
    // Nothing has closed the first table after the error, so the test does.
    TancaTaula(*clients);
}

TEST_F(TableController, ClosingIsAllowedUnlessTheWindowSaysOtherwise)
{
    QWidget formulari;
    // On the stack although it has a parent: declared after the form, it is destroyed first and
    // leaves the form's children, so it is not deleted twice.
    M61CtrlTaules controlador(&formulari);
    EXPECT_TRUE(controlador.ExecutaEventFormulari());
    controlador.OnTestTancaTaules = [](QObject*) { return false; };
    // Starts as true, so false must have come back through the call.
    bool resposta = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&controlador, "ExecutaEventFormulari", Q_RETURN_ARG(bool, resposta)));
    EXPECT_FALSE(resposta);
}

TEST_F(TableController, TheMainMenuFollowsTheUsersRightsAndTheRevisionNotes)
{
    // The converter's main form with a menu: a user whose level is 0 on operation 10200.
    QMainWindow principal;
    // Replaces the form set by the start-up. It is local, so the earlier one is put back at the
    // end, before this one is destroyed.
    PosaFinestraPrincipalM61(&principal);
    W14DefineixAcces(10200, 15, 3, 3);
    W14DefineixAcces(10201, 15, 3, 3);
    // Levels are set by the operation less 10000: 200 gets 0, 201 gets 3.
    PosaNivellOperacio(10200 - 10000, 0);
    PosaNivellOperacio(10201 - 10000, 3);
    auto afegeix = [](QMenu* parMenu, const QString& parText, int parTag) {
        QAction* accio = parMenu->addAction(parText);
        accio->setProperty("Tag", parTag);
        return accio;
    };
    QMenu* fitxer = principal.menuBar()->addMenu(QStringLiteral("Fichero"));
    QAction* notes = afegeix(fitxer, QStringLiteral("Notas de la versión"), kTagNotesRevisio);
    QAction* prohibida = afegeix(fitxer, QStringLiteral("Traspasar"), 10200);
    QAction* permesa = afegeix(fitxer, QStringLiteral("Convertir"), 10201);
    QAction* mai = afegeix(fitxer, QStringLiteral("Reservado"), kTagSempreDesactivat);
    QMenu* submenu = fitxer->addMenu(QStringLiteral("Más"));
    // The submenu itself carries an allowed operation, so its forbidden item must be found by
    // going into the submenu.
    submenu->menuAction()->setProperty("Tag", 10201);
    QAction* subProhibida = afegeix(submenu, QStringLiteral("Traspasar todo"), 10200);
    QMenu* altres = principal.menuBar()->addMenu(QStringLiteral("Otros"));
    afegeix(altres, QStringLiteral("Traspasar otra vez"), 10200);
    principal.menuBar()->addMenu(QStringLiteral("Vacío"));

    // 10 bytes still count as no notes; one more, further down, enables the item.
    EscriuNotes(10);
    ActualitzaMenuRevisions();
    EXPECT_FALSE(notes->isEnabled());
    EXPECT_FALSE(prohibida->isEnabled());
    EXPECT_TRUE(permesa->isEnabled());
    EXPECT_FALSE(mai->isEnabled());
    EXPECT_FALSE(subProhibida->isEnabled());
    EXPECT_TRUE(fitxer->menuAction()->isEnabled());
    // Every item forbidden: the top item too; an empty menu is disabled.
    EXPECT_FALSE(altres->menuAction()->isEnabled());
    EXPECT_FALSE(principal.menuBar()->actions().at(2)->isEnabled());

    EscriuNotes(11);
    ActualitzaMenuRevisions();
    EXPECT_TRUE(notes->isEnabled());
    principal.resize(640, 200);
    principal.show();
    CapturaFinestra(&principal, QStringLiteral("menu_drets"));
    PosaFinestraPrincipalM61(principal_.get());
}

}  // namespace
