/*
 * Drives a real maintenance window through its widgets on a company database and checks both the
 * screen and the stored rows. A test inserts its rows, calls Obre to build and show the window,
 * and calls VesAEdGlo when it needs the grid tab. Dialogs block the click that opens them, so the
 * answer is armed with ResponModal before that click, and a message box raised by a dialog gets
 * its answer armed inside the dialog's own. A second fixture adds extra fields to TXMOV with a
 * layout for them and stands in for the designer. The tests share the process-wide global object
 * and a window pointer that TearDown cleans up.
 */
#include "../../../database/tests/ContextFixture.h"
#include "../../../database/tests/TaulesProva.h"
#include "CapturaFinestres.h"
#include "DBGrid.h"
#include "ExtraFieldTabs.h"
#include "GlobalChangeDialog.h"
#include "GlobalEditColumns.h"
#include "GridSearch.h"
#include "GridSearchLogic.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Configuracions.h"
#include "GlobProva.h"
#include "M72.Finestres.ConfiguraColumnes.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.GLOB.h"
#include "MaintenanceWindow.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDomDocument>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The two tables differ in their key. In MANTCLI the code is the primary key; in MANTSER the key
// is the generated S_ID and the code is a normal field, the case in which a grid row has to be
// read back through Codi.
tM72DefTaules DefinicionsProva()
{
    tM72DefTaula clients = DefinicioNova(QStringLiteral("MANTCLI"));
    tM72DefinicioCamps& c = *clients.DefCamps;
    c.Add("C_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    c.Add("C_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("C_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    // Nullable, unlike C_IMPORTE. The global change test relies on it: a NULL here plus 1 must
    // give 1.
    c.Add("C_DESCUENTO", tMoneda, tcAdmetNull, 15, 2, d_Total);
    // Declared d_No, so neither the grid columns nor the expression builder may offer it, even
    // when the user's stored document names it.
    c.Add("C_SECRETO", tCaracter, tcAdmetNull, 10, 0, d_No);
    // The window shows its notes panel only for a table with this field; MANTSER goes without it
    // to cover the other case. Being a memo, it also stays out of the grid columns.
    c.Add("OBSERVACIO", tMemorandum, tcAdmetNull, 1, 0, d_Total);
    tM72DefTaula series = DefinicioNova(QStringLiteral("MANTSER"));
    series.DefCamps->Add("S_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, d_Total);
    series.DefCamps->Add("S_CODIGO", tCaracter, tcNormal, 10, 0, d_Total);
    return {clients, series};
}

// A small maintenance window: the code, a name and an amount on the main tab; Enter on the
// code reads the record (as the record windows do).
class FinestraProva : public tM72MantMDIF {
public:
    // The edits are children of Mant, so Qt deletes them with the window. Import gets no CampTaula
    // here because only MANTCLI has an amount; Obre binds it for that table.
    FinestraProva(const QString& parTaula, const QString& parCampCodi, const QString& parCampNom)
        : tM72MantMDIF(nullptr, 0, tM72Opcions(), QColor(0, 90, 160))
    {
        auto* logica = new tM72MantMDI_B;
        logica->Taula.TableName = parTaula;
        PosaBackEnd(logica);
        Codi->CampTaula = parCampCodi;
        LabelCodi->setText(QStringLiteral("Código"));
        TitolFitxer->setText(QStringLiteral("Clientes de prueba"));
        TitolEdGlo->setText(QStringLiteral("Clientes de prueba"));
        Nom = new tM72Edit(Mant);
        Nom->setObjectName(QStringLiteral("Nom"));
        Nom->CampTaula = parCampNom;
        Nom->setGeometry(76, 60, 250, 22);
        Import = new tM72Edit(Mant);
        Import->setObjectName(QStringLiteral("Import"));
        Import->PosaTipus(tMoneda);
        Import->setGeometry(76, 90, 120, 22);
        // The window filters its own code edit to count the Enters. Qt keeps a filter object once
        // per watched object, so an Enter is not counted twice even if the filter was already
        // installed.
        Codi->installEventFilter(this);
    }
    // Counts and then hands the event on, returning the base class's answer, so the counting does
    // not alter how the window reads a record. Only Key_Return counts, not the keypad's Key_Enter.
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (parObjecte == Codi && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            ++LecturesCodi;
        return tM72MantMDIF::eventFilter(parObjecte, event);
    }
    // Adds the controls of this window before those of the base class. With MANTCLI the first test
    // expects exactly the four added here in vLlistaObj.
    void OmpleLlistaObjectes() override
    {
        // Nom is null until the constructor has created it, and PosaBackEnd runs before that. A
        // call that early must not add null edits to the list.
        if (Nom) {
            AfegeixALlistaObjectes(Codi);
            AfegeixALlistaObjectes(Nom);
            AfegeixALlistaObjectes(Import);
            AfegeixALlistaObjectes(MemoEditOBSERVACIO);
        }
        tM72MantMDIF::OmpleLlistaObjectes();
    }
    tM72Edit* Nom = nullptr;
    tM72Edit* Import = nullptr;
    // Enter presses seen on the code edit since the window was built. It tells a read made through
    // Codi from one that only filled in the text.
    int LecturesCodi = 0;
};

// Gives each test a company with the two tables, a supervisor as user and no window yet. finestra
// stays null until Obre, so a test can insert rows and store settings before the window reads
// them.
class MantFinestraDb : public ContextEmpresaFixtureP {
protected:
    void SetUp() override
    {
        // The texts are opened before the company is prepared, because titles and messages come
        // from them and the tests compare with TextPrograma. A fatal failure here skips the test
        // body but not TearDown, which therefore accepts a null finestra.
        ASSERT_TRUE(GlobProva().Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        ContextEmpresaFixtureP::SetUp();
    }

    // Order matters here: the common database first, then the tables, then the user's role.
    // Derived fixtures call this before adding their own data, since it is what sets connexio.
    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        // The window keeps its settings only while both databases are open.
        if (!context->ConnexioComu().Connected())
            ASSERT_TRUE(context->ObraBDComu());
        for (const tM72DefTaula& def : DefinicionsProva()) {
            // The definition joins context->Taules because the tests look it up there by name,
            // through QuinaTaulaEs, to load and store the grid settings.
            context->Taules.append(def);
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        }
        // A second pass, so that both tables already exist with their structure when the
        // te_edProcessos stage of either one runs.
        for (const tM72DefTaula& def : DefinicionsProva())
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
        PosaSupervisor(true);
    }

    // Undoes the test in reverse order: first the designer hook, then the window, and last the
    // context they work on.
    void TearDown() override
    {
        // The hook is global and its lambda captures the fixture. Left in place, it would point to
        // a destroyed fixture when a later test opened the designer.
        OnObreDissenyCampsExtra = nullptr;
        if (finestra) {
            // The tables are closed and the window deleted while the context and its connection
            // still exist. Some tests have already called TancaTaules, so this can be the second
            // call on the same window.
            finestra->TancaTaules();
            delete finestra;
        }
        ContextEmpresaFixtureP::TearDown();
    }

    // Builds, binds, opens and shows the window, in that order. It is meant to be called once per
    // test: a second call would overwrite finestra and the first window would never be deleted.
    void Obre(const QString& parTaula = "MANTCLI", const QString& parCodi = "C_CODIGO",
              const QString& parNom = "C_NOMBRE")
    {
        finestra = new FinestraProva(parTaula, parCodi, parNom);
        // Bound before ObraTaules, so the amount already has its field when the tables open. For
        // MANTSER and TXMOV the edit stays without a field.
        if (parTaula == "MANTCLI")
            finestra->Import->CampTaula = "C_IMPORTE";
        finestra->ObraTaules();
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        QApplication::processEvents();
    }

    void Captura(const QString& parNom) { CapturaFinestra(finestra, parNom); }

    // The role is held both by the test's context and by the main thread object of the global one,
    // and they must agree whichever the window asks. Buttons do not follow by themselves: a test
    // calls RefrescaBotonsSegonsPosicio afterwards.
    void PosaSupervisor(bool parSupervisor)
    {
        context->PosaEsSupervisorReal(parSupervisor);
        GlobProva().ThreadPrincipal->PosaEsSupervisorReal(parSupervisor);
    }

    // Reads what is stored, not what the widgets show. The call is qualified because this
    // one-argument Valor hides the inherited one that takes the connection.
    QVariant Valor(const QString& parSQL) { return ContextFixtureP::Valor(*connexio, parSQL); }
    // Events are processed after the key, so whatever it queued, such as a change of tab or focus,
    // is done before the test checks the result.
    void Tecla(QWidget* parControl, Qt::Key parTecla, Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
    {
        QTest::keyClick(parControl, parTecla, parModificadors);
        QApplication::processEvents();
    }
    // Selecting and deleting first makes the keys replace the old text instead of adding to it.
    // The text goes in as key presses rather than setText, so the edit treats it as typed: "4,25"
    // in the amount ends up stored as 4.25.
    void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        parEdit->selectAll();
        parEdit->del();
        QTest::keyClicks(parEdit, parText);
        QApplication::processEvents();
    }
    // Starts from a blank record and finds the tab by its widget, so extra tabs in between do not
    // matter. The grid must be active before a test reads its columns or rows.
    void VesAEdGlo()
    {
        finestra->PosaTotEnBlanc();
        ASSERT_TRUE(finestra->CanviaPestanya(finestra->PageControl->indexOf(finestra->EdGlo)));
        ASSERT_TRUE(finestra->DBGrid->Active());
    }

    // Borrowed from the context and never deleted here; set in PreparaEmpresa and usable until the
    // base class's TearDown.
    DbConnection* connexio = nullptr;
    // Owned by the fixture, since the window is created without a parent. Tests may close its
    // tables but must not delete it.
    FinestraProva* finestra = nullptr;
};

// One record life from start to end; each step leans on the rows left by the one before, so the
// order of the blocks cannot change.
TEST_P(MantFinestraDb, OpensMovesEditsSavesInsertsAndDeletesThroughTheWidgets)
{
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,OBSERVACIO) VALUES ('1','Uno',0,'Nota uno')");
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('2','Dos',12.5)");
    Obre();
    EXPECT_TRUE(finestra->PanelOBSERVACIO->isVisible()) << "the table has OBSERVACIO";
    EXPECT_EQ(finestra->MemoEditOBSERVACIO->CampTaula, "OBSERVACIO");
    ASSERT_EQ(finestra->vLlistaObj.size(), 4);

    ASSERT_TRUE(finestra->MouRegistre(t40MRM_Primer));
    EXPECT_EQ(finestra->Codi->text(), "1");
    EXPECT_EQ(finestra->Nom->text(), "Uno");
    EXPECT_EQ(finestra->Import->text(), "") << "a zero in a non-nullable amount shows empty";
    EXPECT_EQ(finestra->MemoEditOBSERVACIO->toPlainText(), "Nota uno");
    Captura("mant_registro");
    // Moving before the first record returns false and must leave the record on screen instead of
    // blanking it.
    EXPECT_FALSE(finestra->MouRegistre(t40MRM_Anterior));
    EXPECT_EQ(finestra->Nom->text(), "Uno");

    // Another connection changes the amount; only the name typed here is written.
    connexio->ExecSQL("UPDATE MANTCLI SET C_IMPORTE=7 WHERE C_CODIGO='1'");
    Escriu(finestra->Nom, "UNO CAMBIADO");
    tM72BDError error = bdErr_Otro;
    QString campError;
    ASSERT_TRUE(finestra->GravaRegistre(error, campError));
    EXPECT_EQ(Valor("SELECT C_NOMBRE FROM MANTCLI WHERE C_CODIGO='1'").toString(), "UNO CAMBIADO");
    // The window had read this amount as 0 before the update. A save that wrote all fields would
    // put the 0 back over the 7.
    EXPECT_EQ(Valor("SELECT C_IMPORTE FROM MANTCLI WHERE C_CODIGO='1'").value<Money>(), Money::fromString(u"7"));

    ASSERT_TRUE(finestra->MouRegistre(t40MRM_Seguent));
    EXPECT_EQ(finestra->Import->TextAsCurrency(), Money::fromString(u"12.5"));
    EXPECT_FALSE(finestra->MouRegistre(t40MRM_Seguent));
    EXPECT_EQ(finestra->Codi->text(), "2");

    // A new record is typed from the empty state, so no value of record 2 can slip into record 3.
    finestra->PosaTotEnBlanc();
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_TRUE(finestra->Nom->text().isEmpty());
    Escriu(finestra->Codi, "3");
    Escriu(finestra->Nom, "TRES");
    Escriu(finestra->Import, "4,25");
    ASSERT_TRUE(finestra->GravaNouRegistre(true, campError, error)) << campError.toStdString();
    EXPECT_EQ(Valor("SELECT C_NOMBRE FROM MANTCLI WHERE C_CODIGO='3'").toString(), "TRES");
    EXPECT_EQ(Valor("SELECT C_IMPORTE FROM MANTCLI WHERE C_CODIGO='3'").value<Money>(), Money::fromString(u"4.25"));

    ASSERT_TRUE(finestra->MouRegistre(t40MRM_Ultim));
    EXPECT_EQ(finestra->Codi->text(), "3");
    ASSERT_TRUE(finestra->EsborraRegistre());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM MANTCLI").toInt(), 2);
    // The window still points at the deleted code 3. Asking for the current record finds none
    // there, and with 1 and 2 left it settles on 2.
    ASSERT_TRUE(finestra->MouRegistre(t40MRM_RegActual));
    EXPECT_EQ(finestra->Codi->text(), "2") << "the previous record follows the deleted last one";
}

// Without extra fields, Mant is the first tab and EdGlo the last, so one plain PageDown already
// reaches the end. The keys are sent to a control of the visible tab: Codi on the record, Site()
// on the grid.
TEST_P(MantFinestraDb, CtrlPageDownWrapsAndPlainPageDownStopsAtTheLastTab)
{
    Obre();
    finestra->PosaTotEnBlanc();
    finestra->Codi->setFocus();
    Tecla(finestra->Codi, Qt::Key_PageDown);
    ASSERT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo);
    Captura("mant_edicion_global_vacia");
    Tecla(finestra->DBGrid->Site(), Qt::Key_PageDown);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo) << "no wrap without Ctrl";
    Tecla(finestra->DBGrid->Site(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
    Tecla(finestra->Codi, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo) << "Ctrl+PgUp wraps backwards";
}

// The grid row is identified by S_ID, which the record tab does not show. The window has to put
// the row's S_CODIGO in Codi and play an Enter there, which LecturesCodi records.
TEST_P(MantFinestraDb, LeavingGlobalEditReadsTheRowThroughCodiWhenTheKeyIsNotTheCode)
{
    connexio->ExecSQL("INSERT INTO MANTSER (S_ID,S_CODIGO) VALUES (10,'A')");
    connexio->ExecSQL("INSERT INTO MANTSER (S_ID,S_CODIGO) VALUES (20,'B')");
    Obre("MANTSER", "S_CODIGO", "S_CODIGO");
    EXPECT_FALSE(finestra->PanelOBSERVACIO->isVisible()) << "the table has no OBSERVACIO";
    VesAEdGlo();
    // Rows count from 0, so row 1 is the second one: S_ID 20 with code B.
    finestra->DBGrid->PosaRow(1);
    QApplication::processEvents();
    ASSERT_TRUE(finestra->CanviaPestanya(finestra->PageControl->indexOf(finestra->Mant)));
    // Lets an Enter queued by the change of tab arrive before Codi and the counter are checked.
    QApplication::processEvents();
    EXPECT_EQ(finestra->Codi->text(), "B");
    EXPECT_EQ(finestra->LecturesCodi, 1) << "Enter reaches the code as if typed";
    EXPECT_EQ(finestra->Posicio(), poMRCodi);
}

// Covers the stored grid settings from reading to writing back, with the supervisor's rights and
// the sorting checked in between.
TEST_P(MantFinestraDb, GlobalEditColumnsComeFromTheUsersDocumentAndGlobalChangeOnlyForSupervisors)
{
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('1','Uno',5)");
    tM72ConfigEdGlo config;
    // Six names of which three must survive: C_BORRADO is not in the table, OBSERVACIO is a memo
    // and C_SECRETO is hidden. What is left is C_NOMBRE, C_CODIGO and C_DESCUENTO, in the
    // document's order and not the table's.
    config.Camps = {"C_NOMBRE", "C_BORRADO", "C_CODIGO", "C_DESCUENTO", "OBSERVACIO", "C_SECRETO"};
    // Widths go by position with the names above, so 200 belongs to C_NOMBRE, which is column 0 of
    // the grid.
    config.Amplades = {200, 50, 80, 110, 0, 0};
    config.Condicio = "C_IMPORTE>0";
    // Stored before Obre, because the window takes its columns and condition from the document
    // when it opens.
    GravaConfigEdGlo(context->Taules.at(context->QuinaTaulaEs("MANTCLI")), context.get(), config);
    Obre();
    VesAEdGlo();
    EXPECT_EQ(finestra->LListaFieldNamesEdGlo(), QStringList({"C_NOMBRE", "C_CODIGO", "C_DESCUENTO"}));
    EXPECT_EQ(finestra->FiltreAfegitEdGlo(), "C_IMPORTE>0");
    EXPECT_EQ(finestra->DBGrid->ColWidths(0), 200);
    EXPECT_TRUE(finestra->IconoFiltreDBGRID->isVisible());
    EXPECT_TRUE(finestra->TitolEdGlo->isVisible());
    Captura("mant_edicion_global");

    // Global change works on the active column, so a cell must be current before the buttons are
    // refreshed.
    finestra->DBGrid->Site()->setCurrentIndex(finestra->DBGrid->Model().index(0, 0));
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
    EXPECT_TRUE(finestra->MenuItemEdGloCambioGlobal->isEnabled());
    // The same cell stays current, so the refusal that follows can only come from the role.
    PosaSupervisor(false);
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->Boto2LinA->isEnabled());
    EXPECT_FALSE(finestra->MenuItemEdGloCambioGlobal->isEnabled());

    // F2 sorts on the active column; the settings are kept when the tables close.
    finestra->BotoF2->click();
    EXPECT_EQ(finestra->DBGrid->ColumnesOrdenades(), "0");
    finestra->BotoF2->click();
    EXPECT_EQ(finestra->DBGrid->ColumnesOrdenades(), "-0");
    // The sort is a text list of column positions, with a minus for descending; being text, it can
    // tell "-0" from "0". Here 0 is C_NOMBRE and 2 is C_DESCUENTO, hence the expression below.
    finestra->DBGrid->PosaColumnesOrdenades("0,-2");
    EXPECT_EQ(finestra->DonaOpcionsLlistaEdGlo().fBuscaValorOpcio("Expresion_Orden").toString(),
              "C_NOMBRE,C_DESCUENTO DESC");
    // Closing writes the settings back. The list read afterwards has only the three usable
    // columns, so the names that were dropped on opening are gone from the document too.
    finestra->TancaTaules();
    tM72ConfigEdGlo llegit;
    ASSERT_TRUE(CarregaConfigEdGlo(context->Taules.at(context->QuinaTaulaEs("MANTCLI")), context.get(), llegit));
    EXPECT_EQ(llegit.Camps, QStringList({"C_NOMBRE", "C_CODIGO", "C_DESCUENTO"}));
    EXPECT_EQ(llegit.Condicio, "C_IMPORTE>0");
}

// The calls form a chain on the same two rows. The first four must change nothing, or the sums
// checked after the fifth would not come out.
TEST_P(MantFinestraDb, GlobalChangeAsksCountsAndChanges)
{
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO) VALUES ('1','Uno',5,NULL)");
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO) VALUES ('2','Dos',8,2)");
    Obre();
    VesAEdGlo();
    const int colDescompte = int(finestra->LListaFieldNamesEdGlo().indexOf("C_DESCUENTO"));
    ASSERT_GE(colDescompte, 0);

    // Opens the global change from the grid on C_DESCUENTO, types the expressions and accepts;
    // the message box that follows is answered (Yes or No when it asks) and its text returned.
    auto canvi = [&](const QString& parValor, const QString& parCondicio, bool parSi) {
        // The answers below write into this local by reference. That holds because the click on
        // Boto2LinA does not return until the dialog has closed.
        struct {
            QString Missatge;
        } resultat;
        finestra->DBGrid->Site()->setCurrentIndex(finestra->DBGrid->Model().index(0, colDescompte));
        finestra->RefrescaBotonsSegonsPosicio();
        EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
        ResponModal("TM72CanviGlobal", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TM72CanviGlobal*>(parModal);
            CapturaFinestra(dialeg, "canvi_global");
            dialeg->EValor->setText(parValor);
            dialeg->ECondiciones->setText(parCondicio);
            // Armed before BotoINT is clicked, since that click shows the box and waits for it. A
            // box with a visible Yes is a question; otherwise it only informs and has just the
            // accept button to press.
            ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
                auto* caixa = static_cast<TM72DLGF*>(parCaixa);
                resultat.Missatge = caixa->Texto->toPlainText();
                if (caixa->Si->isVisible())
                    (parSi ? caixa->Si : caixa->No)->click();
                else
                    caixa->Aceptar->click();
            });
            dialeg->BotoINT->click();
            // A refused expression or a No can leave the dialog open. It is rejected here because
            // otherwise the click on Boto2LinA would never return.
            if (dialeg->isVisible())
                dialeg->reject();
        });
        finestra->Boto2LinA->click();
        return resultat.Missatge;
    };

    // The value is checked first, then the condition, each with its own text. With both valid but
    // no amount over 100, the box reports 0 rows and asks nothing.
    EXPECT_EQ(canvi("C_NOEXISTE + 1", "", true), TextPrograma(855));
    EXPECT_EQ(canvi("C_DESCUENTO + 1", "C_NOEXISTE = 1", true), TextPrograma(854));
    EXPECT_EQ(canvi("C_DESCUENTO + 1", "C_IMPORTE > 100", true), TextPrograma(857).arg(0));
    // An empty condition takes in both rows, so the question says 2. Answered No, it must leave
    // the discount of record 2 at 2.
    EXPECT_EQ(canvi("C_DESCUENTO + 1", "", false), TextPrograma(856).arg(2));
    EXPECT_EQ(Valor("SELECT C_DESCUENTO FROM MANTCLI WHERE C_CODIGO='2'").value<Money>(), Money::fromString(u"2"));
    // Amounts 5 and 8 are both under 100, so two rows change: NULL + 1 gives 1 and 2 + 1 gives 3.
    EXPECT_EQ(canvi("C_DESCUENTO + 1", "C_IMPORTE < 100", true), TextPrograma(856).arg(2));
    EXPECT_EQ(Valor("SELECT C_DESCUENTO FROM MANTCLI WHERE C_CODIGO='1'").value<Money>(), Money::fromString(u"1"))
        << "a null amount counts as 0";
    EXPECT_EQ(Valor("SELECT C_DESCUENTO FROM MANTCLI WHERE C_CODIGO='2'").value<Money>(), Money::fromString(u"3"));
}

// After "Sólo mostrar registros coincidentes" of the grid's F3 the grid's condition carries its
// value apart: the global change counts and changes only the rows shown, and the F4 list's
// query gets the value as one of its options.
TEST_P(MantFinestraDb, GlobalChangeAndListAfterShowingOnlyMatchingRows)
{
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO) VALUES ('1','Uno',5,1)");
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO) VALUES ('2','Dos',8,2)");
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO) VALUES ('3','Doce',9,3)");
    Obre();
    VesAEdGlo();
    // Set before F3 so that the search dialog works in the show-only-matching mode without the
    // test touching that choice in it.
    RecordaTipusBuscaDBGrid(tbd_NomesCoincidents);
    ResponModal("TM72BuscaDinsDBGrid", [](QWidget* parModal) {
        auto* busca = static_cast<TM72BuscaDinsDBGrid*>(parModal);
        busca->ComboCampo->setCurrentIndex(int(busca->ComboCampo->ItemsFitxer.indexOf(QStringLiteral("C_NOMBRE"))));
        // "Do" is found in Dos and Doce but not in Uno, which leaves two of the three rows.
        busca->EValor->setText(QStringLiteral("Do"));
        busca->BotoINT->click();
    });
    finestra->BotoF3->click();
    ASSERT_TRUE(finestra->DBGrid->EstaBuscant());
    ASSERT_EQ(finestra->DBGrid->Model().RowCount(), 2);

    const int colDescompte = int(finestra->LListaFieldNamesEdGlo().indexOf("C_DESCUENTO"));
    ASSERT_GE(colDescompte, 0);
    finestra->DBGrid->Site()->setCurrentIndex(finestra->DBGrid->Model().index(0, colDescompte));
    finestra->RefrescaBotonsSegonsPosicio();
    QString missatge;
    ResponModal("TM72CanviGlobal", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM72CanviGlobal*>(parModal);
        dialeg->EValor->setText(QStringLiteral("C_DESCUENTO + 10"));
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            missatge = caixa->Texto->toPlainText();
            (caixa->Si->isVisible() ? caixa->Si : caixa->Aceptar)->click();
        });
        dialeg->BotoINT->click();
        if (dialeg->isVisible())
            dialeg->reject();
    });
    finestra->Boto2LinA->click();
    // The dialog's own condition was left empty, so the count of 2 comes from the grid's search
    // alone. Rows 2 and 3 go from 2 and 3 to 12 and 13.
    EXPECT_EQ(missatge, TextPrograma(856).arg(2));
    EXPECT_EQ(Valor("SELECT C_DESCUENTO FROM MANTCLI WHERE C_CODIGO='1'").value<Money>(), Money(1)) << "a row not shown changed";
    EXPECT_EQ(Valor("SELECT C_DESCUENTO FROM MANTCLI WHERE C_CODIGO='2'").value<Money>(), Money(12));
    EXPECT_EQ(Valor("SELECT C_DESCUENTO FROM MANTCLI WHERE C_CODIGO='3'").value<Money>(), Money(13));

    // The list reads the rows shown: its query, as the report builds it from the options.
    const tM72Opcions opcions = finestra->DonaOpcionsLlistaEdGlo();
    // Fills the table and condition marks of the query from the grid's options. The last argument
    // says whether the engine is MySQL, as the adapted SQL depends on it.
    const QString sql = tLLInforme::AdaptaSQLSegonsOpcions(
        QStringLiteral("SELECT C_CODIGO FROM [Expresion_Tabla] WHERE [Expresion_CondicionWhere] ORDER BY C_CODIGO"),
        opcions, GetParam() == te_MySql);
    auto query = connexio->Open(sql);
    QStringList codis;
    // The codes are trimmed because a character field of length 10 may come back padded with
    // spaces on some engines.
    while (query->Next())
        codis << query->Value(0).toString().trimmed();
    EXPECT_EQ(codis, (QStringList{"2", "3"})) << sql.toStdString();
}

TEST_P(MantFinestraDb, ConfigurationButtonStoresTheColumnsAndRebuildsTheGrid)
{
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('1','Uno',5)");
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE) VALUES ('2','Dos',8)");
    Obre();
    VesAEdGlo();
    // With no document stored, the columns are the table's fields in their order, less the hidden
    // C_SECRETO and the memo OBSERVACIO.
    ASSERT_EQ(finestra->LListaFieldNamesEdGlo(), QStringList({"C_CODIGO", "C_NOMBRE", "C_IMPORTE", "C_DESCUENTO"}));
    EXPECT_TRUE(finestra->BotoConfig->isEnabled());
    EXPECT_FALSE(finestra->IconoFiltreDBGRID->isVisible());

    // Cancelled: nothing is stored and the grid stays.
    QStringList rebuts;
    // Starts at -1, a value that no real count of frozen columns has, so a dialog that never
    // opened cannot pass for one that froze none.
    int fixesRebudes = -1;
    ResponModal("TM72FinestraCFGCol", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraCFGCol*>(parModal);
        for (const tM72CampConfiguracio& c : f->Logica().Visibles)
            rebuts << c.Nom;
        fixesRebudes = f->Logica().fNumCampsFixes;
        f->Condicions->setText("C_IMPORTE > 100");
        f->BotoESC->click();
    });
    finestra->BotoConfig->click();
    // The dialog's list ends with an entry without a name after the four columns, and code that
    // walks Visibles must allow for it.
    EXPECT_EQ(rebuts, QStringList({"C_CODIGO", "C_NOMBRE", "C_IMPORTE", "C_DESCUENTO", ""}));
    EXPECT_EQ(fixesRebudes, 2);
    tM72ConfigEdGlo llegit;
    // The condition typed before cancelling would hide both rows. Finding no document and still
    // two rows shows that it reached neither the store nor the grid.
    EXPECT_FALSE(CarregaConfigEdGlo(context->Taules.at(context->QuinaTaulaEs("MANTCLI")), context.get(), llegit));
    EXPECT_EQ(finestra->DBGrid->Model().rowCount(), 2);

    // C_NOMBRE taken away (inside the frozen band, which loses it) and a condition: the grid
    // follows at once.
    ResponModal("TM72FinestraCFGCol", [&](QWidget* parModal) {
        auto* f = static_cast<TM72FinestraCFGCol*>(parModal);
        // Position 1 is C_NOMBRE, counting from 0. It lies inside the two frozen columns, so
        // taking it away must bring the frozen count down to 1.
        f->ReixaCampsVisibles->Dades().Posiciona(1, 1);
        f->BotoMouEsquerra->click();
        f->Condicions->setText("C_IMPORTE > 6");
        CapturaFinestra(f, "configurar_columnas_edicion_global");
        f->BotoINT->click();
    });
    finestra->BotoConfig->click();
    EXPECT_EQ(finestra->LListaFieldNamesEdGlo(), QStringList({"C_CODIGO", "C_IMPORTE", "C_DESCUENTO"}));
    EXPECT_EQ(finestra->FiltreAfegitEdGlo(), "C_IMPORTE > 6");
    EXPECT_EQ(finestra->DBGrid->FixedCols(), 1);
    // Of the amounts 5 and 8 only the second passes C_IMPORTE > 6.
    EXPECT_EQ(finestra->DBGrid->Model().rowCount(), 1);
    EXPECT_TRUE(finestra->IconoFiltreDBGRID->isVisible());
    QApplication::processEvents();
    Captura("mant_edicion_global_configurada");

    // Closing keeps what the window stored.
    finestra->TancaTaules();
    ASSERT_TRUE(CarregaConfigEdGlo(context->Taules.at(context->QuinaTaulaEs("MANTCLI")), context.get(), llegit));
    EXPECT_EQ(llegit.Camps, QStringList({"C_CODIGO", "C_IMPORTE", "C_DESCUENTO"}));
    EXPECT_EQ(llegit.ColumnesFixes, 1);
    EXPECT_EQ(llegit.Condicio, "C_IMPORTE > 6");
}

// One F3 button serves both edits of the dialog and acts on the one with the focus, so the test
// moves the focus and processes events before each use.
TEST_P(MantFinestraDb, GlobalChangeF3BuildsTheFocusedExpression)
{
    connexio->ExecSQL("INSERT INTO MANTCLI (C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO) VALUES ('1','Uno',5,1)");
    Obre();
    VesAEdGlo();
    const int colDescompte = int(finestra->LListaFieldNamesEdGlo().indexOf("C_DESCUENTO"));
    finestra->DBGrid->Site()->setCurrentIndex(finestra->DBGrid->Model().index(0, colDescompte));
    finestra->RefrescaBotonsSegonsPosicio();
    QString condicio;
    bool seleccionada = false;
    QString valor = "inicial";
    QStringList missatges;
    QStringList taules;
    QString campsMantcli;
    // Starts at the opposite of what is expected, so the check fails if the dialog never opens.
    bool f3AlAcceptar = true;
    ResponModal("TM72CanviGlobal", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM72CanviGlobal*>(parModal);
        // A condition: the builder asks for a Boolean and offers the table's fields.
        dialeg->ECondiciones->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(dialeg->BotoF3->isEnabled());
        ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parConstructor) {
            auto* f = static_cast<TM72ConstructorExpressionsF*>(parConstructor);
            for (int i = 0; i < f->ComboTaula->count(); ++i)
                taules << f->ComboTaula->itemText(i).section(' ', 0, 0);
            // The fields of the window's table, on its own item of the combo.
            f->ComboTaula->setCurrentIndex(int(taules.indexOf("MANTCLI")));
            // QComboBox emits activated only for a choice made by the user, not for
            // setCurrentIndex, so the test emits it to have the fields listed.
            f->ComboTaula->activated(f->ComboTaula->currentIndex());
            for (int r = 0; r < f->ReixaTaulesiCamps->RowCount(); ++r)
                campsMantcli += f->ReixaTaulesiCamps->Cells(0, r) + ',';
            CapturaFinestra(f, "constructor_cambio_global");
            f->PosaTextExpressio("C_IMPORTE + 1");
            // "C_IMPORTE + 1" gives an amount and a condition must be Boolean, so the first accept
            // shows a message and the builder stays open. The second expression, a comparison, is
            // then accepted in the same dialog.
            ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
                auto* caixa = static_cast<TM72DLGF*>(parCaixa);
                missatges << caixa->Texto->toPlainText();
                caixa->Aceptar->click();
            });
            f->BotoINT->click();
            f->PosaTextExpressio("C_IMPORTE > 6");
            f->BotoINT->click();
        });
        // click() does not move the focus, so ECondiciones is still the edit that receives the
        // expression.
        dialeg->BotoF3->click();
        condicio = dialeg->ECondiciones->text();
        seleccionada = dialeg->ECondiciones->selectedText() == condicio;

        // A value, cancelled: the edit keeps its text.
        dialeg->EValor->setFocus();
        dialeg->EValor->setText("inicial");
        QApplication::processEvents();
        ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parConstructor) {
            static_cast<TM72ConstructorExpressionsF*>(parConstructor)->BotoESC->click();
        });
        dialeg->BotoF3->click();
        valor = dialeg->EValor->text();
        // With the focus on a button there is no expression to build, and F3 must be disabled.
        dialeg->BotoINT->setFocus();
        QApplication::processEvents();
        f3AlAcceptar = dialeg->BotoF3->isEnabled();
        // Leaves without accepting, so the expression built here is never applied to the table.
        dialeg->reject();
    });
    finestra->Boto2LinA->click();
    EXPECT_EQ(missatges, QStringList{TextPrograma(355)});
    EXPECT_EQ(condicio, "C_IMPORTE > 6");
    EXPECT_TRUE(seleccionada);
    EXPECT_EQ(valor, "inicial");
    EXPECT_FALSE(f3AlAcceptar);
    EXPECT_TRUE(taules.contains("MANTCLI")) << taules.join(',').toStdString();
    // A hidden field (d_No) is not offered.
    EXPECT_EQ(campsMantcli, QStringLiteral("C_CODIGO,C_NOMBRE,C_IMPORTE,C_DESCUENTO,OBSERVACIO,"));
}

// ---- Extra fields, on TXMOV (a table that may carry them)

tM72BDEstructuraTaulaCampExtraCanvi CampNou(const QString& parNom, tM72TipusDada parTipus, int parLongitud)
{
    // The field admits NULL, so rows of the table can exist without a value for it.
    tM72BDEstructuraTaulaCampExtraCanvi camp;
    camp.NomCamp = parNom;
    camp.Tipus = parTipus;
    camp.Constraints = tcAdmetNull;
    camp.Longitud = quint16(parLongitud);
    return camp;
}

// Adds two text fields to TXMOV in the database and describes them twice in memory: EstructuraBD
// lists the columns, and the tabs hold the controls placed for them. The tests change one or both
// and check whether the database and the stored layout follow.
class MantCampsExtraDb : public MantFinestraDb {
protected:
    void PreparaEmpresa() override
    {
        MantFinestraDb::PreparaEmpresa();
        tM72CanviEstructuraCampsExtraTaula alta;
        alta.NomTaula = "TXMOV";
        alta.Camps = {CampNou("EXTTIPO", tCaracter, 2), CampNou("EXTNOTA", tCaracter, 40)};
        // The columns must exist in the database before the INSERT below can name them.
        alta.ExecutaCanvi();
        connexio->ExecSQL("INSERT INTO TXMOV (M_ID,M_CONCEPTO,EXTTIPO,EXTNOTA) VALUES (1,'Compra','02','Urgente')");
        // A reference into context->Taules and not a copy, so the layout attached here is the one
        // the window finds when it opens.
        tM72DefTaula& def = context->Taules[context->QuinaTaulaEs("TXMOV")];
        def.cExtraControls = std::make_shared<tM72cExtraControls>("TXMOV", 1, 0, 0);
        controls = def.cExtraControls.get();
        controls->Clear();
        // Mirrors the columns just created. The order counts: the tests rename entry 1, which is
        // EXTNOTA.
        controls->EstructuraBD = {{"EXTTIPO", u'A', 2, 0, {}}, {"EXTNOTA", u'A', 40, 0, {}}};
        tM72cExtraControlScrollbox& pestanya = controls->AfegeixPestanya();
        pestanya.Texte = "Datos propios";
        auto& marc = pestanya.AfegeixControl<tM72cExtraControlMarc>();
        marc.Texte = "Clasificación";
        marc.x = 10;
        marc.y = 10;
        marc.Amplada = 420;
        marc.Alcada = 110;
        auto& etiqueta = pestanya.AfegeixControl<tM72cExtraControlStaticText>();
        etiqueta.Texte = "Tipo";
        etiqueta.x = 24;
        etiqueta.y = 40;
        auto& tipus = pestanya.AfegeixControl<tM72cExtraControlEdit>();
        tipus.Camp = "EXTTIPO";
        // Each entry is a code, a separator, a text and an end mark: 01 shows as Uno and 02 as
        // Dos. A field with such a list gets a combo instead of an edit.
        tipus.Valors = QString("01") + cM72SeparadorValorText + "Uno" + cM72FinalEntradaValors + "02"
                       + cM72SeparadorValorText + "Dos" + cM72FinalEntradaValors;
        tipus.x = 120;
        tipus.y = 38;
        auto& nota = pestanya.AfegeixControl<tM72cExtraControlEdit>();
        nota.Camp = "EXTNOTA";
        nota.x = 120;
        nota.y = 72;
        // Bound to a field that is in neither the table nor EstructuraBD, so the window must build
        // no control for it and drop the entry from the layout.
        auto& perduda = pestanya.AfegeixControl<tM72cExtraControlEdit>();
        perduda.Camp = "EXTBORRADO";
        perduda.x = 120;
        perduda.y = 200;
    }

    void ObreMoviments()
    {
        Obre("TXMOV", "M_ID", "M_CONCEPTO");
        ASSERT_TRUE(finestra->MouRegistre(t40MRM_Primer));
    }

    // The extra tab stands right after Mant, which is at 0. Ask for it again after a redesign,
    // since the tabs are rebuilt and an old pointer would no longer be valid.
    QWidget* PestanyaExtra() const { return finestra->PageControl->widget(1); }

    // The designer the window opens: the test changes the layout and finishes it.
    void InstallaDisseny()
    {
        // Keeps a pointer to the frame so the test can play the user's part in it. The frame is a
        // child of the window, so Qt deletes it with the window at the latest.
        OnObreDissenyCampsExtra = [this](QWidget* parFinestra, tM72cExtraControls&, const QColor&) {
            disseny = new TM72cExtraFrame(parFinestra);
            return disseny;
        };
    }

    // True only when the layout document exists and has content; a load that gives no bytes counts
    // as not stored.
    bool DocumentGuardat()
    {
        QByteArray bytes;
        return CarregaStreamConfiguracio(tM72tc_Si_Empresa, "CEXTRA_TXMOV", QString(), context.get(), bytes)
               && !bytes.isEmpty();
    }

    // Borrowed from the shared pointer in TXMOV's definition. Once a test resets that pointer,
    // this one must not be used again.
    tM72cExtraControls* controls = nullptr;
    // The frame of the latest design. The window ends the design itself, so the pointer is only
    // good from opening the designer until then.
    TM72cExtraFrame* disseny = nullptr;
};

TEST_P(MantCampsExtraDb, AValueListShowsItsTextsAndStoresItsCodes)
{
    ObreMoviments();
    ASSERT_EQ(PestanyaExtra()->objectName(), "Extra_1");
    EXPECT_EQ(finestra->PageControl->tabText(1), "Datos propios");
    // Controls are found by the prefix CAMPO_EXTRA_ plus the field's name, so a renamed field is
    // looked up under its new name.
    auto* combo = PestanyaExtra()->findChild<tM72cExtraComboDisseny*>("CAMPO_EXTRA_EXTTIPO");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Uno");
    EXPECT_EQ(combo->itemText(1), "Dos");
    EXPECT_EQ(PestanyaExtra()->findChild<QWidget*>("CAMPO_EXTRA_EXTBORRADO"), nullptr);
    // The entry of a field the structure lacks leaves the tab's layout: none stays bound to it
    // or to no field.
    QStringList camps;
    for (int i = 0; i < controls->Pestanya(0).ControlCount(); ++i)
        if (auto* enllacat = dynamic_cast<const tM72cExtraControlEnllacataCamp*>(&controls->Pestanya(0).Control(i)))
            camps << enllacat->Camp;
    EXPECT_EQ(camps, (QStringList{"EXTTIPO", "EXTNOTA"}));
    EXPECT_EQ(combo->currentIndex(), 1) << "the record's 02";
    auto* nota = PestanyaExtra()->findChild<tM72Edit*>("CAMPO_EXTRA_EXTNOTA");
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->text(), "Urgente");
    finestra->CanviaPestanya(1);
    QApplication::processEvents();
    Captura("mant_campos_extra");

    // Entry 0 is Uno, and what has to reach the database is its code 01, not the text.
    combo->setCurrentIndex(0);
    tM72BDError error = bdErr_Otro;
    QString camp;
    ASSERT_TRUE(finestra->GravaRegistre(error, camp));
    EXPECT_EQ(Valor("SELECT EXTTIPO FROM TXMOV WHERE M_ID=1").toString(), "01");

    // Reopened without a layout, no extra tab is left.
    context->Taules[context->QuinaTaulaEs("TXMOV")].cExtraControls.reset();
    // The layout was just removed from the definition. The window builds its tabs when the tables
    // open, so closing and opening is what makes it notice.
    finestra->TancaTaules();
    finestra->ObraTaules();
    for (int i = 0; i < finestra->PageControl->count(); ++i)
        EXPECT_FALSE(finestra->PageControl->widget(i)->objectName().startsWith("Extra_"));
}

// The row's note "Urgente" must be readable under the new column name, which shows that the column
// was renamed and not dropped and created again.
TEST_P(MantCampsExtraDb, AFieldRenamedInTheDesignerKeepsItsDataAndTheLayoutIsStored)
{
    InstallaDisseny();
    ObreMoviments();
    finestra->PosaTotEnBlanc();
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoConfig->isEnabled());
    // On the record tab the configuration button opens the designer; on the grid tab the same
    // button configures the columns.
    finestra->BotoConfig->click();
    ASSERT_NE(disseny, nullptr);
    // The name changes in the structure and in the control bound to it. Changing only the first
    // would leave the control tied to a field that no longer exists.
    controls->EstructuraBD[1].NomCamp = "EXTOBS";
    for (int i = 0; i < controls->Pestanya(0).ControlCount(); ++i)
        if (auto* e = dynamic_cast<tM72cExtraControlEdit*>(&controls->Pestanya(0).Control(i)); e && e->Camp == "EXTNOTA")
            e->Camp = "EXTOBS";
    // Marks the design as accepted, so the window stores it when the designer ends.
    disseny->cExtraResultat = 1;
    // The end of the design is handled through a posted message. Qt owns the event from here on
    // and deletes it once processEvents has delivered it.
    QCoreApplication::postEvent(finestra, new tM72Missatge(1802));
    QApplication::processEvents();
    EXPECT_EQ(finestra->CExtraFrameDisseny(), nullptr);
    EXPECT_EQ(Valor("SELECT EXTOBS FROM TXMOV WHERE M_ID=1").toString(), "Urgente");
    EXPECT_TRUE(DocumentGuardat());
    EXPECT_NE(PestanyaExtra()->findChild<QWidget*>("CAMPO_EXTRA_EXTOBS"), nullptr) << "the tabs are rebuilt";
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
}

TEST_P(MantCampsExtraDb, InvalidStructuresAreRefusedWith3732BeforeAnyChange)
{
    InstallaDisseny();
    ObreMoviments();
    // In order: a letter outside ASCII, a space, a name already used by entry 0, an empty name,
    // and one that starts with a digit.
    const char* noms[] = {"EXTÑOTA", "EXT NOTA", "EXTTIPO", "", "9NOTA"};
    for (const char* nom : noms) {
        finestra->PosaTotEnBlanc();
        finestra->ObreDissenyCampsExtra();
        ASSERT_NE(disseny, nullptr);
        // A refusal leaves the wrong name in memory, so the good structure is kept and put back
        // before the next name is tried.
        const tM72cExtraEstructura abans = controls->EstructuraBD;
        controls->EstructuraBD[1].NomCamp = QString::fromUtf8(nom);
        disseny->cExtraResultat = 1;
        QString missatge;
        QString titol;
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            missatge = caixa->Texto->toPlainText();
            titol = caixa->windowTitle();
            caixa->Aceptar->click();
        });
        finestra->fGravaEstructuraiPosicionamentCampsExtraSiCaliTancaFinestraDefinicio();
        EXPECT_EQ(missatge, TextPrograma(3732)) << nom;
        EXPECT_EQ(titol, TextPrograma(3700)) << nom;
        controls->EstructuraBD = abans;
    }
    tM72cExtraEstructura numerics = controls->EstructuraBD;
    // A numeric field of length 16, and one of length 3 with 2 decimals. Both are refused with the
    // same text as the names.
    for (const auto& [longitud, decimals] : {std::pair{16, 0}, std::pair{3, 2}}) {
        finestra->ObreDissenyCampsExtra();
        controls->EstructuraBD = numerics;
        controls->EstructuraBD.append({"EXTNUM", u'N', longitud, decimals, {}});
        disseny->cExtraResultat = 1;
        QString missatge;
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            missatge = static_cast<TM72DLGF*>(parCaixa)->Texto->toPlainText();
            static_cast<TM72DLGF*>(parCaixa)->Aceptar->click();
        });
        finestra->fGravaEstructuraiPosicionamentCampsExtraSiCaliTancaFinestraDefinicio();
        EXPECT_EQ(missatge, TextPrograma(3732)) << longitud << "," << decimals;
        controls->EstructuraBD = numerics;
    }
    // After seven refusals there is no stored layout, and EXTNOTA can still be read under its old
    // name with its data.
    EXPECT_FALSE(DocumentGuardat());
    EXPECT_EQ(Valor("SELECT EXTNOTA FROM TXMOV WHERE M_ID=1").toString(), "Urgente");
}

// Closing in the middle of a design asks whether to keep it. After No, the rename exists only in
// memory: the column keeps its old name and no layout is written.
TEST_P(MantCampsExtraDb, ClosingWhileDesigningAndAnsweringNoStoresNothing)
{
    InstallaDisseny();
    ObreMoviments();
    finestra->ObreDissenyCampsExtra();
    ASSERT_NE(disseny, nullptr);
    controls->EstructuraBD[1].NomCamp = "EXTOBS";
    QString missatge;
    ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        missatge = caixa->Texto->toPlainText();
        caixa->No->click();
    });
    // The question is shown from inside this call, so its answer had to be armed before. TearDown
    // closes the tables again, by then with no design open.
    finestra->TancaTaules();
    EXPECT_EQ(missatge, TextPrograma(1656));
    EXPECT_EQ(finestra->CExtraFrameDisseny(), nullptr);
    EXPECT_FALSE(DocumentGuardat());
    EXPECT_EQ(Valor("SELECT EXTNOTA FROM TXMOV WHERE M_ID=1").toString(), "Urgente");
}

// Each suite needs its own line: a fixture derived from another does not inherit its engines, and
// GoogleTest would not run its tests with any parameter.
INSTANTIATE_TEST_SUITE_P(Engines, MantFinestraDb, TAXORA_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, MantCampsExtraDb, TAXORA_ENGINES);

}  // namespace
