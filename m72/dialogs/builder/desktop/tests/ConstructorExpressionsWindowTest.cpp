// The expression builder and the SQL test windows offscreen, answered inside their real exec().

#include "M72.Finestres.ConstructorExpressions.ExecutaSQL.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.Finestres.ConstructorExpressions.Obertura.h"
#include "M72.AssistentCobro.h"

#include "CapturaFinestres.h"
#include "FirebirdFixture.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <gtest/gtest.h>

#include "../../../definitions/tests/DialegDefTestSupport.h"

namespace {

// Adds to the Firebird fixture a TXEMP definition, a main-thread context and a changed program
// identity. The database itself is created only by the tests that call ObreEmpresa; the others
// work from the definition alone.
class FinestraConstructor : public FirebirdTest {
protected:
    void SetUp() override
    {
        GlobDeProva();
        // The identity is global to the process, so the current one is kept here and TearDown puts
        // it back. Without that, later tests would run with Programa2 set to TX.
        fIdentitat = tM72Idioma::IdentitatPrograma();
        tM72IdentitatPrograma identitat = fIdentitat;
        identitat.Programa2 = QStringLiteral("TX");
        tM72Idioma::PosaIdentitatPrograma(identitat);
        tM72DefTaula& txemp = AfegeixDefTaula(context.Taules, QStringLiteral("TXEMP"), tM72BD_Empresa, 350);
        txemp.Color = 0x8B4513;
        txemp.ForeignKeys = QStringLiteral("E_CODPOST|TXCPO(P_CODIGO)");
        // These four fields are what the builder offers. The table created in ObreEmpresa has only
        // E_NUMERO and E_PERSONA, so a query run against the engine can use just those two.
        txemp.DefCamps->Add(QStringLiteral("E_NUMERO"), tNumericPositiu, tcPrimarykey, 4, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_PERSONA"), tCaracter, tcNormal, 40, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_CODPOST"), tCaracter, tcNormal, 5, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_ALTA"), tData, tcNormal, 8, 0, d_Total, QVariant());
        PosaThreadPrincipal(&context);
    }
    void TearDown() override
    {
        PosaThreadPrincipal(nullptr);
        tM72Idioma::PosaIdentitatPrograma(fIdentitat);
    }

    // A company database with 250 companies.
    void ObreEmpresa()
    {
        DbConnection& c = context.GetConnexioEmpresa();
        c.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("E.GDB"),
                      QStringLiteral("User_Name=SYSDBA")};
        // The script creates the database file and the table in one go, before any transaction is
        // started for the rows.
        c.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("E.GDB")
                        + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"
                                         "CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_PERSONA VARCHAR(40));\r\n"));
        c.StartTransaction();
        // The 250 rows are chosen to be uneven for the paging test: its pages hold 100, 100 and
        // 50. Changing the number changes the expected last page.
        for (int i = 1; i <= 250; ++i)
            c.ExecSQLPositional(QStringLiteral("INSERT INTO TXEMP VALUES (?, ?)"), {i, QStringLiteral("EMPRESA %1").arg(i)});
        c.Commit();
    }

    // Compares the whole text of column 0 and returns the first matching row, or -1 when there is
    // none. Callers pass the result straight to Posiciona, so the text must be exactly what the
    // grid shows.
    static int FilaDe(const tM72StringGrid* parReixa, const QString& parCol0)
    {
        for (int f = 0; f < parReixa->RowCount(); ++f)
            if (parReixa->Cells(0, f) == parCol0)
                return f;
        return -1;
    }

    tM72DadesDeThread context;
    tM72IdentitatPrograma fIdentitat;
};

TEST_F(FinestraConstructor, FourTabsInsertAndAccept)
{
    // The option below carries only the address of this object as an integer, so it must outlive
    // the window. Being a local declared before the modal call, it does.
    tLLAvaluador avaluador;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCETablas, QStringLiteral("TXEMP"));
    opcions.fPosaValorOpcio(cCEFunciones, qintptr(&avaluador));
    opcions.fPosaValorOpcio(cCEFuncionesSQL, QString());
    opcions.fPosaValorOpcio(QStringLiteral("Desde"), QDate(2017, 1, 1));
    opcions.fPosaValorOpcio(cCEExpresion, QStringLiteral("A"));
    QString inserit;
    int cursor = -1;
    // The initial values of these three are the opposite of what is expected, so the checks also
    // fail if the answer is never run.
    bool vermell = false;
    ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72ConstructorExpressionsF*>(parModal);
        const char* noms[] = {"constructor_tablas", "constructor_parametros", "constructor_funciones",
                              "constructor_funciones_sql"};
        for (int i = 0; i < 4; ++i) {
            f->PageControl->setCurrentIndex(i);
            // Lets the newly chosen tab be laid out and painted before it is captured. The names
            // above follow the order of the tabs.
            QApplication::processEvents();
            CapturaFinestra(f, QString::fromLatin1(noms[i]));
        }
        f->PageControl->setCurrentWidget(f->TabFuncions);
        f->EExpressio->setCursorPosition(1);
        // Column 0 shows the full signature with translated type names, so the text to look for is
        // built from the same TextConstructor string and does not depend on the language.
        f->ReixaFuncions->Dades().Posiciona(0, FilaDe(f->ReixaFuncions, "MaxI(" + TextConstructor(382) + "," +
                                                                           TextConstructor(382) + "," + TextConstructor(382) +
                                                                           "):" + TextConstructor(382)));
        f->Boto2LinA->click();
        // The insertion goes in at the caret, after the A, and keeps only the name, the brackets
        // and the commas: AMaxI(,,). The caret ends at 6, just after the opening bracket (A is 1,
        // MaxI 4, the bracket 1), ready for the first argument.
        inserit = f->TextExpressio();
        cursor = f->Cursor();
        // AMaxI(,,) is not a valid expression, and the red label is how the window shows it. The
        // text is then replaced by a valid one before accepting.
        vermell = f->LExpressio->palette().color(QPalette::WindowText) == QColor(Qt::red);
        f->PosaTextExpressio(QStringLiteral("MaxI(1,2,3)"));
        f->BotoINT->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions), mr::Ok);
    EXPECT_EQ(inserit, QStringLiteral("AMaxI(,,)"));
    EXPECT_EQ(cursor, 6);
    EXPECT_TRUE(vermell);
    EXPECT_EQ(opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("MaxI(1,2,3)"));
}

TEST_F(FinestraConstructor, RichTextReferenceOfAField)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCETablas, QStringLiteral("TXEMP"));
    opcions.fPosaValorOpcio(cCEEsTextoRTF, QString());
    bool editAmagat = false;
    ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72ConstructorExpressionsF*>(parModal);
        // In this mode the expression edit is hidden, so the result comes from the selected grid
        // row and the state of the button, not from typed text.
        editAmagat = f->EExpressio->isHidden();
        f->ReixaTaulesiCamps->Dades().Posiciona(0, FilaDe(f->ReixaTaulesiCamps, QStringLiteral("E_PERSONA")));
        f->Boto2LinB->setChecked(true);
        CapturaFinestra(f, QStringLiteral("constructor_texto_rtf"));
        f->BotoINT->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions), mr::Ok);
    EXPECT_TRUE(editAmagat);
    // The 0040 at the start matches the size of 40 that SetUp gives E_PERSONA; the name at the end
    // is that of the selected row.
    EXPECT_EQ(opcions.fBuscaValorOpcio(cCEExpresion).toString(), QStringLiteral("0040?E_PERSONA"));
}

TEST_F(FinestraConstructor, QueryModeBreaksLinesAndF4FindsTheError)
{
    ObreEmpresa();
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCETablas, QStringLiteral("TXEMP"));
    opcions.fPosaValorOpcio(cCESelectSQL, QString());
    opcions.fPosaValorOpcio(cCEExpresion, QStringLiteral("SELECT *"));
    QString text;
    int cursor = -1;
    bool missatge = false;
    ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72ConstructorExpressionsF*>(parModal);
        // The multi-line edit stays null unless the window is opened in query mode, so it is
        // checked before use.
        ASSERT_TRUE(f->EExpressioSQL);
        f->EExpressioSQL->setFocus();
        // Position 8 is the end of SELECT *, so Return opens a second line instead of splitting
        // the first.
        f->PosaCursor(8);
        QTest::keyClick(f->EExpressioSQL, Qt::Key_Return);
        QTest::keyClicks(f->EExpressioSQL, QStringLiteral("FROM NOEXISTE"));
        text = f->TextExpressio();
        CapturaFinestra(f, QStringLiteral("constructor_consulta"));
        // F4 is expected to show a message box, which blocks the click until it is closed. Its
        // answer must therefore be ready before the click, and the caret can be read only
        // afterwards.
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            missatge = true;
            static_cast<QDialog*>(parCaixa)->reject();
        });
        f->BotoF4->click();
        cursor = f->Cursor();
        f->BotoESC->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions), mr::Cancel);
    EXPECT_EQ(text, QStringLiteral("SELECT *\r\nFROM NOEXISTE"));
    EXPECT_TRUE(missatge);
    // The engine names line 2, column 6: the unknown table's name.
    EXPECT_EQ(cursor, 15);
}

TEST_F(FinestraConstructor, GridsAndCombosGiveTheFocusBackAndEndReachesTheAcceptButton)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCETablas, QStringLiteral("TXEMP"));
    opcions.fPosaValorOpcio(cCEExpresion, QStringLiteral("E_NUMERO>1 AND "));
    QStringList passos;
    const auto estat = [&passos](TM72ConstructorExpressionsF* f, const char* parPas) {
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        passos << QStringLiteral("%1:%2:%3:%4%5")
                      .arg(QLatin1String(parPas), focus ? focus->objectName() : QString(), f->EExpressio->selectedText())
                      .arg(f->BotoINI->isEnabled() ? "I" : "-", f->BotoFIN->isEnabled() ? "F" : "-");
    };
    ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72ConstructorExpressionsF*>(parModal);
        // Opened with the whole expression selected.
        estat(f, "inici");
        // Selects E_NUMERO. The next two steps must report the same text, which shows that a visit
        // to the grid or the combo loses neither the focus nor the selection.
        f->EExpressio->setSelection(0, 8);
        f->ReixaTaulesiCamps->Site()->setFocus(Qt::MouseFocusReason);
        estat(f, "reixa");
        f->ComboTaula->showPopup();
        QApplication::processEvents();
        f->ComboTaula->hidePopup();
        estat(f, "combo");

        // A double click inserts at the caret and the focus comes back after the item.
        f->EExpressio->setCursorPosition(int(f->EExpressio->text().size()));
        const int fila = FilaDe(f->ReixaTaulesiCamps, QStringLiteral("E_PERSONA"));
        f->ReixaTaulesiCamps->Dades().Posiciona(0, fila);
        QWidget* vista = f->ReixaTaulesiCamps->Site()->viewport();
        const QPoint punt = f->ReixaTaulesiCamps->Site()->visualRect(f->ReixaTaulesiCamps->Site()->model()->index(fila, 1)).center();
        // The click and the double click land in column 1, while the row was found by its text in
        // column 0; the item inserted is that of the row.
        QTest::mouseClick(vista, Qt::LeftButton, {}, punt);
        QTest::mouseDClick(vista, Qt::LeftButton, {}, punt);
        estat(f, "doble");
        // The text was 15 characters long and E_PERSONA with its trailing space adds 10, so the
        // caret ends at 25.
        passos << f->EExpressio->text() + "|" + QString::number(f->EExpressio->cursorPosition());

        // End inside the text moves the caret; at its end it reaches the accept button.
        f->EExpressio->setCursorPosition(0);
        QTest::keyClick(f->EExpressio, Qt::Key_End);
        estat(f, "fi1");
        QTest::keyClick(f->EExpressio, Qt::Key_End);
        estat(f, "fi2");
        QTest::keyClick(f->BotoINT, Qt::Key_Home);
        estat(f, "ini");
        // Takes the focus to the accept button again, so that Backspace is tried from there as a
        // second way back to the edit, next to Home.
        f->BotoFIN->click();
        QTest::keyClick(f->BotoINT, Qt::Key_Backspace);
        estat(f, "retroces");
        CapturaFinestra(f, QStringLiteral("constructor_foco"));
        f->BotoESC->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions), mr::Cancel);
    EXPECT_EQ(passos, (QStringList{"inici:EExpressio:E_NUMERO>1 AND :-F", "reixa:EExpressio:E_NUMERO:-F",
                                   "combo:EExpressio:E_NUMERO:-F", "doble:EExpressio::-F",
                                   "E_NUMERO>1 AND E_PERSONA |25", "fi1:EExpressio::-F", "fi2:BotoINT::I-",
                                   "ini:EExpressio::-F", "retroces:EExpressio::-F"}));

    // Picking one field: neither INI nor FIN.
    tM72Opcions unCamp;
    unCamp.fPosaValorOpcio(cCETablas, QStringLiteral("TXEMP"));
    unCamp.fPosaValorOpcio(cCESoloUnCampo, QString());
    // Starts as true so that the check fails if the answer is not run. The focus is put on the
    // accept button because in the normal mode that is where INI would be enabled.
    bool iniFin = true;
    ResponModal("TM72ConstructorExpressionsF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72ConstructorExpressionsF*>(parModal);
        f->BotoINT->setFocus();
        QApplication::processEvents();
        iniFin = f->BotoINI->isEnabled() || f->BotoFIN->isEnabled();
        f->BotoESC->click();
    });
    EXPECT_EQ(ObreFinestraModal<TM72ConstructorExpressionsF>(0, unCamp), mr::Cancel);
    EXPECT_FALSE(iniFin);
}

TEST_F(FinestraConstructor, SqlTestPagesThroughTheRows)
{
    ObreEmpresa();
    QStringList pagines;
    bool seguentAlFinal = true;
    // The window is opened by the static Mostra below, so the answer has to be set up before that
    // call.
    ResponModal("TM72ConstructorExpressionsExecutaSQL", [&](QWidget* parModal) {
        auto* f = static_cast<TM72ConstructorExpressionsExecutaSQL*>(parModal);
        // Each entry is the first cell of the page and its number of rows, such as 101/100 for the
        // second page. The query needs its ORDER BY for the first cell to be predictable.
        pagines << f->ReixaResultat->Cells(0, 0) + "/" + QString::number(f->ReixaResultat->RowCount());
        f->BotoSEGUENT->click();
        pagines << f->ReixaResultat->Cells(0, 0) + "/" + QString::number(f->ReixaResultat->RowCount());
        CapturaFinestra(f, QStringLiteral("prueba_sql_pagina_2"));
        f->BotoSEGUENT->click();
        pagines << f->ReixaResultat->Cells(0, 0) + "/" + QString::number(f->ReixaResultat->RowCount());
        // Read on the third page, which holds the last 50 rows: there is nothing after it, so the
        // next button must be disabled.
        seguentAlFinal = f->BotoSEGUENT->isEnabled();
        f->BotoANTERIOR->click();
        pagines << f->LPagina->text();
        f->BotoESC->click();
    });
    // Starts at -1 so that the 0 expected after the call must have been written by Mostra.
    int posicio = -1;
    TM72ConstructorExpressionsExecutaSQL::Mostra(QStringLiteral("SELECT E_NUMERO, E_PERSONA FROM TXEMP ORDER BY E_NUMERO"),
                                                 posicio);
    EXPECT_EQ(posicio, 0);
    EXPECT_EQ(pagines, (QStringList{"1/100", "101/100", "201/50", "2"}));
    EXPECT_FALSE(seguentAlFinal);
}

}  // namespace

namespace {

// Checks both directions of the conversion: the code 0203030 opens as 30,60, and typing 30,60,90
// gives back 0303030. The dialog is a generic one, so its editor is found by object name and not
// through a member.
TEST_F(FinestraConstructor, PaymentTermsAssistantWritesTheCode)
{
    QString inicial;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* editor = parModal->findChild<QLineEdit*>(cNomEditorDies);
        ASSERT_TRUE(editor);
        inicial = editor->text();
        CapturaFinestra(parModal, QStringLiteral("asistente_cobro"));
        editor->setFocus();
        // The initial days are selected so that typing replaces them instead of adding to them.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("30,60,90"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The first Return moves on from the editor, so the second goes to whichever widget has
        // the focus by then.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // This call runs the dialog and fills inicial, so it must come before the check on it.
    EXPECT_EQ(ObreAssistentCobro(10029, QStringLiteral("0203030"), 0), std::optional<QString>(QStringLiteral("0303030")));
    EXPECT_EQ(inicial, QStringLiteral("30,60"));
    // Same code and last argument, with 10031 in place of 10029: no answer is set up for this
    // call, and the expected result is an empty optional.
    EXPECT_EQ(ObreAssistentCobro(10031, QStringLiteral("0203030"), 0), std::nullopt);
}

}  // namespace
