// The users' access to the open company, from the old main window's "Acceso de los Usuarios":
// the supervisor's fixed row, the level list in the user's language opened on a row, the levels
// saved in Spanish into the company's user-levels table (read back with python3-dbf), INI and
// Esc restoring, and the item off for a user who is not a supervisor.

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include "../../../../oldreports/desktop/tests/PdfPages.h"
#include "../../../correspondence/desktop/tests/ListingLibrary.h"
#include "FakePrinterService.h"

#include "AliasDef.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "M61ACCUS.h"
#include "M61SGRID.h"
#include "AccessLevels.h"
#include "OperationAccess.h"
#include "PrintQueuePrinters.h"

#include <QTemporaryDir>

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>

namespace {

// Each test logs a user in, opens the access window through its menu item and drives it from a
// lambda that runs while the window is modal. What was saved is then checked from outside the
// program, by reading the company's table with a Python script, or in the printed PDF.
class AccessAssignment : public OldProgramLogin {
protected:
    void TearDown() override
    {
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // The supervisor X (password "CLAU") starts in company 01; A and B are users.
    TM61MainF* EntraSupervisor(const QString& parIdioma = QStringLiteral("01"))
    {
        Empresa();
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
        Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
        ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
        // The supervisor's record is already in the users table, so it is found and edited in
        // place, unlike A and B, which are added above. This has to be posted and closed before
        // the log-in, which takes the company and the language from it.
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        EXPECT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("X")}));
        usuaris.Edit();
        usuaris.FieldByName(QStringLiteral("U_EMPRESA")).SetAsString(QStringLiteral("01"));
        // "01" leaves the window in Spanish; "02" starts the program with CodiIdioma 2, Catalan.
        usuaris.FieldByName(QStringLiteral("U_IDPROG")).SetAsString(parIdioma);
        // The company is in the root folder, not in the new file's "DATOS".
        usuaris.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(QString());
        usuaris.Post();
        usuaris.Close();
        return Entra(QStringLiteral("X"));
    }

    // The saved records in table order, each as "code=level", for example "A=Contable"; the
    // padding of the fields is trimmed away. Output without a "records" array, or with an empty
    // one, gives an empty list.
    QStringList FilesAcu()
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"), QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")),
                      LocalVeltr(QStringLiteral("TXACU01.DBF"))});
        EXPECT_TRUE(proces.waitForFinished(60000));
        QStringList files;
        for (const QJsonValue& r : QJsonDocument::fromJson(proces.readAllStandardOutput()).object()[QStringLiteral("records")].toArray()) {
            const QJsonObject camps = r.toObject()[QStringLiteral("fields")].toObject();
            files << camps[QStringLiteral("a_codigo")].toString().trimmed() + u'=' + camps[QStringLiteral("a_grupo")].toString().trimmed();
        }
        return files;
    }

    // The window from the menu, answered by parResposta inside its exec().
    bool ObreAcces(TM61MainF* parPrincipal, const std::function<void(TM61ACCUSF*)>& parResposta)
    {
        // Stays false when the window never appears, which lets the caller tell a lambda that
        // didn't run from one whose checks passed.
        bool obert = false;
        // The answer has to be registered before the item is triggered, because trigger() doesn't
        // return until the modal window closes. For the same reason the lambda may capture locals
        // by reference.
        ResponModal("TM61ACCUSF", [&](QWidget* parModal) {
            obert = true;
            parResposta(static_cast<TM61ACCUSF*>(parModal));
        });
        QAction* item = parPrincipal->ItemMenu(9701);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        return obert;
    }

    // Row parFila's level list opened with Insert, item parItem chosen with Enter.
    static void TriaNivell(TM61ACCUSF* parFinestra, int parFila, const QString& parItem)
    {
        // Column 2 holds the level, and rows count from 1 for the users. The ASSERT checks below
        // leave just this helper; the calling test goes on.
        parFinestra->Grid->setFocus();
        parFinestra->Grid->VesACella(2, parFila);
        QTest::keyClick(parFinestra->Grid, Qt::Key_Insert);
        ASSERT_TRUE(parFinestra->LlistaNivells->isVisible());
        // Names are matched as shown in the user's language, so a Catalan test passes "Només
        // Lectura". Exactly one match is required, which also catches a level listed twice.
        const QList<QListWidgetItem*> items = parFinestra->LlistaNivells->findItems(parItem, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << parItem.toStdString();
        parFinestra->LlistaNivells->setCurrentItem(items.first());
        QTest::keyClick(parFinestra->LlistaNivells, Qt::Key_Return);
    }
};

// Covers the whole path in Spanish: the supervisor's locked row, the contents of the list, a level
// chosen for A, a list opened and abandoned for B, and the records FIN leaves in the table.
TEST_F(AccessAssignment, TheSupervisorGivesLevelsThatAreSavedByFin)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(ObreAcces(principal, [&](TM61ACCUSF* f) {
        CapturaFinestra(f, QStringLiteral("access_assignment"));
        EXPECT_EQ(f->windowTitle(), QStringLiteral(" Configurar Empresa"));
        // One heading row and the three users X, A and B.
        ASSERT_EQ(f->Grid->RowCount(), 4);
        EXPECT_EQ(f->Grid->Cells(0, 1), QStringLiteral("X"));
        EXPECT_EQ(f->Grid->Cells(2, 1), QStringLiteral("Supervisor"));
        // A has no level record yet, and a user without one is shown with the default.
        EXPECT_EQ(f->Grid->Cells(2, 2), QStringLiteral("Predeterminado"));
        // The supervisor's row opens no list.
        f->Grid->setFocus();
        f->Grid->VesACella(2, 1);
        QTest::keyClick(f->Grid, Qt::Key_Insert);
        EXPECT_FALSE(f->LlistaNivells->isVisible());
        // The fixture's level names: the built-in ones first, "Sin Acceso" only once.
        QStringList llista;
        // The items can be read while the list is hidden, so this works although row 1 has just
        // refused to open it.
        for (int i = 0; i < f->LlistaNivells->count(); ++i)
            llista << f->LlistaNivells->item(i)->text();
        EXPECT_EQ(llista, (QStringList {QStringLiteral("Predeterminado"), QStringLiteral("Supervisor"), QStringLiteral("Sólo Lectura"),
                                        QStringLiteral("Sin Acceso"), QStringLiteral("Contable")}));
        TriaNivell(f, 2, QStringLiteral("Contable"));
        // B's list is opened and left with Esc, so B keeps the default and must get no record.
        f->Grid->VesACella(2, 3);
        QTest::keyClick(f->Grid, Qt::Key_Insert);
        CapturaFinestra(f, QStringLiteral("access_assignment_list"));
        QTest::keyClick(f->LlistaNivells, Qt::Key_Escape);
        EXPECT_EQ(f->Grid->Cells(2, 2), QStringLiteral("Contable"));
        // FIN comes first because it does the saving; Aceptar is pressed once that has enabled it.
        f->BotoFIN->click();
        EXPECT_TRUE(f->Aceptar->isEnabled());
        f->Aceptar->click();
    }));
    // A (Contable) gets a record; B, default without one, none; X stays "Supervisor".
    EXPECT_EQ(FilesAcu(), (QStringList {QStringLiteral("X=Supervisor"), QStringLiteral("A=Contable")}));
}

// The window translates the built-in level names for display, while the table keeps the Spanish
// ones: "Sense Accés" chosen for B must be stored as "Sin Acceso". The stored name therefore
// doesn't depend on the language of the supervisor who assigned it.
TEST_F(AccessAssignment, CatalanNamesAreShownAndSpanishOnesStored)
{
    TM61MainF* principal = EntraSupervisor(QStringLiteral("02"));
    ASSERT_NE(principal, nullptr);
    // Without this check a log-in that ignored the language would show up later as a puzzling
    // mismatch in the grid.
    ASSERT_EQ(M61GLOB->CodiIdioma, 2);
    ASSERT_TRUE(ObreAcces(principal, [&](TM61ACCUSF* f) {
        EXPECT_EQ(f->Grid->Cells(2, 2), QStringLiteral("Predeterminat"));
        TriaNivell(f, 2, QStringLiteral("Només Lectura"));
        TriaNivell(f, 3, QStringLiteral("Sense Accés"));
        CapturaFinestra(f, QStringLiteral("access_assignment_catalan"));
        f->BotoFIN->click();
        f->Aceptar->click();
    }));
    // X gets its record although nobody touched its row.
    EXPECT_EQ(FilesAcu(), (QStringList {QStringLiteral("X=Supervisor"), QStringLiteral("A=Sólo Lectura"), QStringLiteral("B=Sin Acceso")}));
}

// Esc has two steps: with the list open it puts the cell's former level back and leaves the window
// up; with the grid focused it closes the window and discards the changes.
TEST_F(AccessAssignment, EscRestoresTheCellThenClosesWithoutSavingAndIniAsks)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    bool tancada = false;
    ASSERT_TRUE(ObreAcces(principal, [&](TM61ACCUSF* f) {
        f->Grid->setFocus();
        f->Grid->VesACella(2, 2);
        QTest::keyClick(f->Grid, Qt::Key_Insert);
        // Item 4 is "Contable", after the four built-in levels 0 to 3. Writing it by a direct
        // call, not with Enter, leaves the list open, so the Esc that follows has a written cell
        // to restore.
        f->LlistaNivells->setCurrentRow(4);
        f->EscriuNivellLlista();
        EXPECT_EQ(f->Grid->Cells(2, 2), QStringLiteral("Contable"));
        QTest::keyClick(f->LlistaNivells, Qt::Key_Escape);
        EXPECT_EQ(f->Grid->Cells(2, 2), QStringLiteral("Predeterminado"));
        EXPECT_TRUE(f->isVisible());
        // INI answered No keeps the edited grid, Yes brings the loaded levels back.
        TriaNivell(f, 3, QStringLiteral("Contable"));
        // The confirmation is modal and opens inside the click on INI, so its answer is prepared
        // first, once for each click.
        ResponModal("TM61FDLG", [](QWidget* d) { static_cast<TM61FDLG*>(d)->No->click(); });
        f->BotoINI->click();
        EXPECT_EQ(f->Grid->Cells(2, 3), QStringLiteral("Contable"));
        ResponModal("TM61FDLG", [](QWidget* d) { static_cast<TM61FDLG*>(d)->Yes->click(); });
        f->BotoINI->click();
        EXPECT_EQ(f->Grid->Cells(2, 3), QStringLiteral("Predeterminado"));
        // Leaves an unsaved change in the grid, so that the empty table at the end proves that
        // closing with Esc saves nothing.
        TriaNivell(f, 3, QStringLiteral("Contable"));
        f->Grid->setFocus();
        QTest::keyClick(f, Qt::Key_Escape);
        // Read inside the lambda, since afterwards the window is closed in either case. If Esc
        // didn't close it, done() ends exec() so that the test fails instead of hanging.
        tancada = !f->isVisible();
        if (!tancada)
            f->done(QDialog::Rejected);
    }));
    EXPECT_TRUE(tancada);
    EXPECT_TRUE(FilesAcu().isEmpty());
}

// A plain user is stopped at the menu: the window isn't opened here, as triggering a disabled
// action does nothing. The operation's access level must agree with the menu and be 0.
TEST_F(AccessAssignment, AUserWhoIsNotASupervisorFindsTheItemsOff)
{
    Empresa();
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    TM61MainF* principal = Entra(QStringLiteral("B"));
    ASSERT_NE(principal, nullptr);
    ASSERT_FALSE(EsUsuariSupervisor());
    EXPECT_FALSE(principal->ItemMenu(9701)->isEnabled());
    EXPECT_FALSE(principal->ItemMenu(9904)->isEnabled());
    EXPECT_EQ(DonaNivellAccesOperacio(9701), 0);
}

// The list of the users' levels as the installation's report "M61ACCUS" prints it: one line a user
// from the report table "ACCUSTEM".
QByteArray InformeAccus()
{
    // Builds the smallest design that can print the list: a page heading with a title and one
    // detail line with three formulas. It is returned as bytes, ready to go into the listing
    // library under the name the window asks for.
    TInforme informe;
    informe.InicialitzaDisseny();
    informe.SetCapiPeuPlana(true);
    informe.SetCapiPeuInforme(false);
    for (int i = 0; i < informe.count(); ++i)
        informe.Plana(i)->SetTBounds(0, 0, 11000, -280);
    // The main table's name, the alias and the prefix of the formulas' fields must all be the
    // same, as the formulas refer to their columns through the alias.
    informe.NomTaulaPrincipal = QStringLiteral("ACCUSTEM");
    auto* taula = new NouTTableInforme(&informe);
    taula->Name = QStringLiteral("ACCUSTEMTaula");
    auto* alias = new TAliasDef(&informe);
    alias->Name = QStringLiteral("AliasACCUSTEM");
    alias->Alias = QStringLiteral("ACCUSTEM");
    alias->SetTaula(taula);
    auto* titol = new TETiqueta(&informe);
    titol->Name = QStringLiteral("Titol");
    titol->SetText(QStringLiteral("Accesos"));
    titol->SetPare(informe.Plana(informe.CapPlana));
    titol->SetTBounds(0, 0, 8000, -240);
    int n = 0;
    for (const char* camp : {"ACCUSTEM.TERMINAL", "ACCUSTEM.USUARIO", "ACCUSTEM.NIVEL"}) {
        auto* formula = new TFormula(&informe);
        // n is raised here, before the position is worked out, so the columns start at 0, 2880 and
        // 5760; a width of 2800 leaves a gap of 80 between them.
        formula->Name = QStringLiteral("Camp%1").arg(++n);
        formula->Text = QStringLiteral("TRIM(%1)").arg(QLatin1String(camp));
        formula->SetPare(informe.Plana(informe.Detall));
        formula->SetTBounds((n - 1) * 2880, 0, 2800, -240);
    }
    return informe.GuardaEnStream();
}

// The same button has two roles: the first FIN saves and the second prints. The report goes to a
// PDF through a replaced printer factory, and the text of its pages is compared with the levels
// just given.
TEST_F(AccessAssignment, FinOnceSavedPrintsTheLevelsThroughTheReportM61ACCUS)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    EscriuLlibreriaLlistats({{QStringLiteral("M61ACCUS"), InformeAccus()}});
    QTemporaryDir pdfs;
    auto servei = std::make_shared<ServeiFals>();
    const QString pdf = pdfs.filePath(QStringLiteral("accesos.pdf"));
    // The factory is shared by the whole program, so it is put back after the window closes. It
    // captures the fake service and the path by value, and each call makes a new printer on the
    // same service.
    CreaImpressoraLlistat() = [servei, pdf] {
        auto impressora = std::make_unique<tM72Printer>(servei);
        impressora->PosaFitxerPDF(pdf);
        return impressora;
    };
    DemanaDialegImpressio = false;
    M61GLOB->Indicadors |= kIndSenseFils;
    ASSERT_TRUE(ObreAcces(principal, [&](TM61ACCUSF* f) {
        TriaNivell(f, 3, QStringLiteral("Sólo Lectura"));
        f->BotoFIN->click();
        // State 4 means saved; a second click before that would not test printing.
        ASSERT_EQ(f->Estat, 4);
        // Saved: FIN now prints.
        EXPECT_EQ(f->BotoFIN->property("Tag").toInt(), 104);
        f->BotoFIN->click();
        f->Aceptar->click();
    }));
    CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
    // Clears just the bit set above and leaves the other flags alone; the cast is there because ~
    // yields an int.
    M61GLOB->Indicadors &= quint16(~kIndSenseFils);
    const QStringList planes = PlanesPDF(pdf, true);
    ASSERT_EQ(planes.size(), 1);
    EXPECT_TRUE(planes.first().contains(QStringLiteral("X Supervisor Supervisor"))) << planes.first().toStdString();
    // A has no record in the levels table, yet is printed with the default: the report lists every
    // user here, not just those with a stored level.
    EXPECT_TRUE(planes.first().contains(QStringLiteral("A ANA GÓMEZ Predeterminado"))) << planes.first().toStdString();
    EXPECT_TRUE(planes.first().contains(QStringLiteral("B BEATRIZ SOLER Sólo Lectura"))) << planes.first().toStdString();
}

// The levels are added straight to the table before the window opens, since the list is checked as
// soon as the window appears.
TEST_F(AccessAssignment, NineLevelsOfTheirOwnScrollAfterEightAndTheWebServersLevelIsNeverListed)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    {
        TM61Taula nivells;
        AssignaTaulaNivells(nivells);
        nivells.Obre();
        // The first name is the one that must be hidden; the other eight, with the fixture's own
        // level, make nine levels to list.
        for (const QString& nom : {QStringLiteral("narvex7"), QStringLiteral("Laboral"), QStringLiteral("Fiscal"), QStringLiteral("Recepción"),
                                   QStringLiteral("Nóminas"), QStringLiteral("Becario"), QStringLiteral("Auditor"), QStringLiteral("Socio"),
                                   QStringLiteral("Gestoría")}) {
            nivells.Append();
            nivells.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(nom);
            nivells.Post();
        }
        nivells.Close();
    }
    ASSERT_TRUE(ObreAcces(principal, [&](TM61ACCUSF* f) {
        // Four built-in levels, the fixture's "Contable" and eight more: "narvex7" is left out.
        ASSERT_EQ(f->LlistaNivells->count(), 13);
        // MatchFixedString ignores case, so the name may not appear in other capitals either.
        EXPECT_TRUE(f->LlistaNivells->findItems(QStringLiteral("narvex7"), Qt::MatchFixedString).isEmpty());
        // The list grows to eight items, then scrolls.
        EXPECT_EQ(f->LlistaNivells->height(), 4 + 8 * 16);
        f->Grid->setFocus();
        f->Grid->VesACella(2, 2);
        QTest::keyClick(f->Grid, Qt::Key_Insert);
        CapturaFinestra(f, QStringLiteral("access_assignment_nine_levels"));
        QTest::keyClick(f->LlistaNivells, Qt::Key_Escape);
        f->done(QDialog::Rejected);
    }));
}

}  // namespace
