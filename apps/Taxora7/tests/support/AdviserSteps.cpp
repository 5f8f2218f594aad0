/*
 * Runs the program for its tests as an adviser would: through menu entries, clicks and keys,
 * reading results back from the windows or the databases. SetUp makes the one main window ready
 * and answers the start-up's company selection, and TearDown closes whatever a test left open. The
 * steps build on each other: a company must be open before windows, records, reports or users are
 * used, and most typing goes through EscriuA, Prem and Clica. Those share the application's active
 * window and focus widget, so each step types where the one before it left the focus. Modal
 * windows get their answering routine before the action that opens them.
 */
#include "AdviserSteps.h"

#include <optional>

#include "DbConnection.h"
#include "M72.Defs.DretsAcces.h"
#include "UserLogin.h"
#include "PasswordHash.h"
#include "DeclarationWindow.h"
#include "DeclarationWindowRegistry.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "QuestionControl.h"
#include "Llistats.Preview.h"
#include "M72.Finestres.Llista.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MaintenanceLogic.h"
#include "StringGrid.h"
#include "TX.Percepcions.Finestra.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QRadioButton>
#include <QDir>
#include <optional>

namespace programtest {

// The initialiser is positional: name, person, address, telephone, fiscal name, NIF and IBAN, the
// order in which TeclejaEmpresa types them. Tests copy it and change a field, and they also
// compare the name with what the program shows. Its accented letters exercise the non-ASCII branch
// of EscriuA.
const tEmpresaTeclejada cTallers{QStringLiteral("Talleres Muñoz y Peña"), QStringLiteral("Ángel Ibáñez"),
                                 QStringLiteral("Avda. de Aragón, 12"), QStringLiteral("976123456"),
                                 QStringLiteral("TALLERES MUÑOZ Y PEÑA SL"), QStringLiteral("B12345674"),
                                 QStringLiteral("ES7921000813610123456789")};

// Returns a null pointer with a recorded failure, since the fatal gtest assertions cannot be used
// in a function that returns a value. SetUp turns the null into a stop.
TTXMainF* PrincipalMostrat()
{
    if (!Programa()) {
        ADD_FAILURE() << "the start-up did not complete";
        return nullptr;
    }
    TTXMainF* principal = Principal();
    if (!principal) {
        ADD_FAILURE() << "the start-up left no main window";
        return nullptr;
    }
    // Shown by the first test that gets here and left visible for the later ones. The wait runs
    // events, so anything already posted to the window may open during it.
    if (!principal->isVisible()) {
        principal->show();
        if (!QTest::qWaitForWindowExposed(principal)) {
            ADD_FAILURE() << "the main window did not show";
            return nullptr;
        }
    }
    return principal;
}

void PassesAssessor::SetUp()
{
    // The start-up's last step, posted to the main window, offers the company selection: it opens
    // as soon as events run, which showing a main window not yet shown already does, so its answer
    // is in place before the main window is waited for.
    static bool acabada = false;
    // Filled only until the start-up has been finished once in this process. It lives to the end
    // of SetUp, so the answer is still in place when DeixaAcabarArrencada delivers the remaining
    // events.
    std::optional<RespostaModal<TM72EMPLF>> seleccio;
    if (!acabada)
        seleccio.emplace([](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, QStringLiteral("2018"), 1); });
    principal = PrincipalMostrat();
    ASSERT_NE(principal, nullptr);
    // The flag is set only once a main window exists, so a test that failed to get one leaves the
    // start-up step for the next. It is set before the step runs, so the step is not repeated even
    // when it fails.
    if (!acabada) {
        acabada = true;
        DeixaAcabarArrencada(*seleccio);
    }
    TornaActivacio();
}

// There the adviser creates the road's company of 2018.
void PassesAssessor::DeixaAcabarArrencada(const RespostaModal<TM72EMPLF>& parSeleccio)
{
    // The main window's own posted events go first, and the selection opens and is answered inside
    // this call if it has not been already. Only afterwards can Respost() tell whether it was
    // offered.
    QCoreApplication::sendPostedEvents(principal);
    QCoreApplication::processEvents();
    arrencadaOferiaEmpresa = parSeleccio.Respost();
    if (!parSeleccio.Respost())
        ResponModal("TM72EMPLF", [](QWidget* parModal) { parModal->close(); });  // not left for later tests
}

// Types the year, confirms it with Return so that the focus moves to the number, types the number
// and accepts with Return. The activation loop waits at most ten times two seconds. The waits
// record a failure but let the steps go on, so the dialog is not abandoned half way.
void CreaAFinestra(TM72EMPLF* parFinestra, const QString& parExercici, int parNumero)
{
    // The year is left for the number when the window has the keyboard: a window manager busy
    // elsewhere activates it late, or is asked again as the adviser's click on it would.
    for (int intent = 0; intent < 10 && !QTest::qWaitForWindowActive(parFinestra, 2000); ++intent)
        parFinestra->activateWindow();
    parFinestra->ComboBoxExercicis->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Selecting the text first makes the typed year replace whatever the combo box proposed.
    parFinestra->ComboBoxExercicis->lineEdit()->selectAll();
    QTest::keyClicks(parFinestra->ComboBoxExercicis->lineEdit(), parExercici);
    QTest::keyClick(parFinestra->ComboBoxExercicis->lineEdit(), Qt::Key_Return);
    // On a real display the focus lands once the window manager has activated the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == parFinestra->EditNumEmpresa; }, 10000))
        << "focus on " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
    QTest::keyClicks(parFinestra->EditNumEmpresa, QString::number(parNumero));
    // The year's companies are listed before the accept button is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->BotoINT->isEnabled(); }, 10000));
    QTest::keyClick(parFinestra->EditNumEmpresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    // When the window is still up after the first Return, a second one goes to whichever widget
    // has the focus by then.
    if (parFinestra->isVisible() && QApplication::focusWidget())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Modal windows go first, since they block input to the others, then the reports windows, then the
// windows inside the main one. The main window itself stays for the next test.
void PassesAssessor::TearDown()
{
    // Answers the message boxes that closing may raise, so it has to exist before the first
    // close() and outlive the last.
    Caixes tancament;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != principal && finestra->isVisible() && finestra->isModal())
            finestra->close();
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != principal && finestra->isVisible() && finestra->inherits("TM72LLISTF"))
            finestra->close();
    if (principal)
        for (QMdiSubWindow* finestra : principal->AreaMDI()->subWindowList())
            finestra->close();
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletions by itself. Without this call a window
    // that deletes itself on closing could still exist when the next test looks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Asked for anew at each call, so after ReobreEmpresa the caller gets the connection the main
// thread holds then.
DbConnection& PassesAssessor::Connexio()
{
    return Glob().ThreadPrincipal->GetConnexioEmpresa();
}

// Any active window of the program will do, a dialog included, so the activation is not taken from
// a window the test is working in. Only when none is active is the main window brought back. The
// assertion leaves just this method, and callers carry on unless they check for a fatal failure.
void PassesAssessor::TornaActivacio()
{
    if (QApplication::activeWindow())
        return;
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
}

// The key goes to the widget that has the focus, not to a named one, so the step before decides
// who receives it.
void PassesAssessor::Prem(Qt::Key parTecla)
{
    TornaActivacio();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, parTecla);
    QCoreApplication::processEvents();
}

// Replaces a line edit's content as a user would, without confirming it: callers follow with
// Prem(Qt::Key_Return). Qt drops keys sent to a disabled widget, so a field that is off keeps its
// text, which the read-only test checks.
void PassesAssessor::EscriuA(QWidget* parCamp, const QString& parText)
{
    TornaActivacio();
    // The click lands near the left edge at mid height, at (4, 10) in a field 20 pixels high. The
    // focus is then set explicitly, for a field that did not take it from the click.
    QTest::mouseClick(parCamp, Qt::LeftButton, {}, QPoint(4, parCamp->height() / 2));
    parCamp->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Only a line edit has its old text selected; other widgets receive the keys at their current
    // position. An empty parText types nothing, so the old content stays, merely selected.
    if (auto* edit = qobject_cast<QLineEdit*>(parCamp))
        edit->selectAll();
    for (const QChar c : parText) {
        // 'A' is 65 and goes as an ordinary key click. 'Ñ' is 209, so it is sent as the text of a
        // key event and needs no key code of its own.
        if (c.unicode() < 128)
            QTest::keyClick(parCamp, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, parCamp, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
}

void PassesAssessor::Clica(QWidget* parBoto)
{
    TornaActivacio();
    QTest::mouseClick(parBoto, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The dialog runs modally inside trigger(), which is why its answer is set up beforehand.
// Respost() then shows whether the dialog really came up, before the open company and its year are
// checked.
void PassesAssessor::CreaEmpresaDesDelMenu(const QString& parExercici, int parNumero)
{
    QAction* accio = principal->AccioMenu(1017);
    ASSERT_TRUE(accio && accio->isEnabled());
    RespostaModal<TM72EMPLF> creacio([&](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, parExercici, parNumero); });
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(creacio.Respost());
    ASSERT_TRUE(Glob().EmpresaOberta());
    ASSERT_EQ(Glob().ThreadPrincipal->Exercici(), parExercici);
    // The window a new company opens has the keyboard: Escape closes it.
    if (!principal->AreaMDI()->subWindowList().isEmpty()) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), principal) << focus->metaObject()->className();
        ASSERT_NE(principal->AreaMDI()->activeSubWindow(), nullptr);
        EXPECT_TRUE(principal->AreaMDI()->activeSubWindow()->isAncestorOf(focus))
            << focus->metaObject()->className() << " " << focus->objectName().toStdString();
        // Prem sends Escape to the focus widget, so the checks above make sure that this widget
        // belongs to the main window and not to some other one.
        Prem(Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
}

// An open company of 2018 is kept whatever its number, since only the year is compared. A test
// that depends on number 1 has to check NumEmpresa() itself.
void PassesAssessor::EmpresaDe2018()
{
    if (Glob().EmpresaOberta() && Glob().ThreadPrincipal->Exercici() == QLatin1String("2018"))
        return;
    CreaEmpresaDesDelMenu(QStringLiteral("2018"), 1);
}

// A disabled entry triggers nothing, so the result is then whatever TXEMPMF already held, possibly
// null. Callers that care check the entry first, and the result afterwards.
TTXEMPMF* PassesAssessor::ObreEmpreses()
{
    principal->AccioMenu(10102)->trigger();
    QCoreApplication::processEvents();
    return TXEMPMF.data();
}

// A number already stored leaves the window in etMostra, while an unknown one starts a new record
// in etAlta, the state TeclejaEmpresa counts on.
void PassesAssessor::MostraEmpresa(TTXEMPMF* parFinestra, int parNumero)
{
    EscriuA(parFinestra->Codi, QString::number(parNumero));
    Prem(Qt::Key_Return);
}

// The number must not be stored yet, which is why tests delete its row beforehand. The window is
// returned still open on the saved record, and closing it is left to the caller or to TearDown.
TTXEMPMF* PassesAssessor::TeclejaEmpresa(int parNumero, const tEmpresaTeclejada& parEmpresa)
{
    TTXEMPMF* finestra = ObreEmpreses();
    if (!finestra)
        return nullptr;
    EscriuA(finestra->Codi, QString::number(parNumero));
    Prem(Qt::Key_Return);
    EXPECT_EQ(finestra->Estat(), etAlta);
    EscriuA(finestra->Descrip, parEmpresa.Nom);
    EscriuA(finestra->PERSONA, parEmpresa.Persona);
    EscriuA(finestra->DOMICILIO, parEmpresa.Domicili);
    EscriuA(finestra->TELEFONO, parEmpresa.Telefon);
    EscriuA(finestra->NOMBREFISCAL, parEmpresa.NomFiscal);
    EscriuA(finestra->NIF, parEmpresa.Nif);
    EscriuA(finestra->IBAN_BCO, parEmpresa.Iban);
    Prem(Qt::Key_Return);
    Clica(finestra->BotoFIN);
    // Back in etMostra, the window is showing a record again instead of adding one, which is the
    // sign that FIN was accepted.
    EXPECT_EQ(finestra->Estat(), etMostra);
    return finestra;
}

// A click makes a cell current, the next one marks it.
void PassesAssessor::MarcaFormularis(TTXEMPMF* parFinestra, const QList<tModelMarcat>& parModels)
{
    QTabBar* pestanyes = parFinestra->PageControl->tabBar();
    QTest::mouseClick(pestanyes, Qt::LeftButton, {},
                      pestanyes->tabRect(parFinestra->PageControl->indexOf(parFinestra->PestanyaFormularis)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(parFinestra->EsPestanyaFormularis());
    tM72StringGrid* reixa = parFinestra->Formularis;
    for (const tModelMarcat& marcat : parModels) {
        // A negative row means that the form is not in the grid, and it must not reach the click
        // below.
        const int fila = parFinestra->LogicaFormularis.FilaDeCodi(marcat.Model);
        ASSERT_GE(fila, 0) << marcat.Model.toStdString();
        // The model index takes row then column, whereas Cells() takes column then row, so the
        // same pair appears in opposite orders here and below.
        const QPoint centre = reixa->Site()->visualRect(reixa->Dades().index(fila, marcat.Columna)).center();
        // The cell is read before each click and the loop ends as soon as it holds "S". A cell
        // already marked gets no click, and two are the limit for one that is neither current nor
        // marked.
        for (int clic = 0; clic < 2 && reixa->Cells(marcat.Columna, fila) != QLatin1String("S"); ++clic) {
            QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, centre);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(reixa->Cells(marcat.Columna, fila), QStringLiteral("S")) << marcat.Model.toStdString();
    }
    CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Camino_Formularios"));
    Clica(parFinestra->BotoFIN);
    EXPECT_EQ(parFinestra->Estat(), etMostra);
}

// Leaves the company saved with its forms marked and its window gone. Each nested step is checked
// for fatal failures because an assertion inside a helper returns only from that helper.
void PassesAssessor::EmpresaAmbFormularis(int parNumero, const QList<tModelMarcat>& parModels,
                                          const tEmpresaTeclejada& parEmpresa)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    TTXEMPMF* finestra = TeclejaEmpresa(parNumero, parEmpresa);
    ASSERT_NE(finestra, nullptr);
    ASSERT_NO_FATAL_FAILURE(MarcaFormularis(finestra, parModels));
    finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Coming from a later period the first loop does the work and the second finds nothing left; from
// an earlier one it is the reverse. The limit of 30 clicks and the check on the button end a loop
// that cannot reach the period, and the last line then reports it.
void PassesAssessor::PosaPeriodePrincipal(tPeriode parPeriode)
{
    for (int i = 0; i < 30 && principal->Periode() > parPeriode && principal->PeriodeAnterior->isEnabled(); ++i)
        QTest::mouseClick(principal->PeriodeAnterior, Qt::LeftButton);
    for (int i = 0; i < 30 && principal->Periode() < parPeriode && principal->PeriodeSeguent->isEnabled(); ++i)
        QTest::mouseClick(principal->PeriodeSeguent, Qt::LeftButton);
    EXPECT_EQ(principal->Periode(), parPeriode);
}

TTXPERCF* PassesAssessor::ObrePercepcions(const QString& parModel, int parEmpresa, const QString& parNif)
{
    QAction* percepcions = principal->AccioMenu(10136);
    EXPECT_TRUE(percepcions && percepcions->isEnabled());
    if (!percepcions || !percepcions->isEnabled())
        return nullptr;
    percepcions->trigger();
    QCoreApplication::processEvents();
    TTXPERCF* finestra = nullptr;
    // Searches by type instead of taking the active window. With several of them open the last in
    // the list stays, which is the newest in Qt's default creation order.
    for (QMdiSubWindow* sub : principal->findChildren<QMdiArea*>().value(0)->subWindowList())
        if (auto* f = qobject_cast<TTXPERCF*>(sub->widget()))
            finestra = f;
    EXPECT_NE(finestra, nullptr);
    if (!finestra)
        return nullptr;
    // Model, company and NIF are typed in this order, each confirmed with Return before the next.
    // The state the window ends in tells whether that record exists: TeclejaPercepcio expects
    // etAlta.
    EscriuA(finestra->Codi, parModel);
    Prem(Qt::Key_Return);
    EscriuA(finestra->EmpresaActual()->Editor(), QString::number(parEmpresa));
    Prem(Qt::Key_Return);
    EscriuA(finestra->NIF, parNif);
    Prem(Qt::Key_Return);
    return finestra;
}

// Each pair holds a column and the text typed into it, always in the grid's first row. The record
// must be new. Texts should stay within ASCII, since these cells do not go through EscriuA and its
// branch for other letters.
TTXPERCF* PassesAssessor::TeclejaPercepcio(const QString& parModel, int parEmpresa, const QString& parNif,
                                           const QList<std::pair<int, QString>>& parCeles)
{
    TTXPERCF* finestra = ObrePercepcions(parModel, parEmpresa, parNif);
    if (!finestra)
        return nullptr;
    EXPECT_EQ(finestra->Estat(), etAlta);
    for (const auto& [columna, text] : parCeles) {
        finestra->Reixa->Dades().Posiciona(columna, 0);
        finestra->Reixa->EntraACellActual();
        QCoreApplication::processEvents();
        // Asked for again for each cell, after the events have run, because the editor belongs to
        // the cell just entered. If there is none, the method returns the window without clicking
        // FIN.
        tM72InplaceEdit* editor = finestra->Reixa->InplaceEdit();
        EXPECT_TRUE(editor && editor->isVisible()) << columna;
        if (!editor)
            return finestra;
        editor->selectAll();
        for (const QChar c : text)
            QTest::keyClick(editor, c.toLatin1());
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    Clica(finestra->BotoFIN);
    return finestra;
}

// The main window's period is set before the declaration opens. A null result records no failure
// of its own, so a test can use it to find that the entry is off or that another window came to
// the front. Only a window whose Declaracio equals parModel is accepted.
TTXMantenimentDeclaracioAbs* PassesAssessor::ObreDeclaracio(const QString& parModel, int parEmpresa,
                                                             tPeriode parPeriode)
{
    PosaPeriodePrincipal(parPeriode);
    QAction* accio = principal->AccioMenu(OperacioFinestraDeclaracio(parModel));
    if (!accio || !accio->isEnabled())
        return nullptr;
    accio->trigger();
    QCoreApplication::processEvents();
    QMdiSubWindow* activa = principal->AreaMDI()->activeSubWindow();
    auto* finestra = activa ? qobject_cast<TTXMantenimentDeclaracioAbs*>(activa->widget()) : nullptr;
    if (!finestra || finestra->Declaracio != parModel)
        return nullptr;
    EscriuA(finestra->EditEmpresa, QString::number(parEmpresa));
    Prem(Qt::Key_Return);
    return finestra;
}

// Gives the first edit bound to the column, visible or not, ignoring case. EditorDeCamp is the one
// that prefers what the user can see.
tM72Edit* PassesAssessor::EditDeCamp(QWidget* parFinestra, const QString& parCamp)
{
    for (tM72Edit* edit : parFinestra->findChildren<tM72Edit*>())
        if (edit->CampTaula.compare(parCamp, Qt::CaseInsensitive) == 0)
            return edit;
    return nullptr;
}

// The query takes its number as :E, and only the first column of the first row is read. No row
// gives a null QVariant, so a missing company reads as an empty string or as 0.
QVariant PassesAssessor::Valor(const QString& parSql, int parEmpresa)
{
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("E"), parEmpresa);
    auto q = Connexio().Open(parSql, params);
    return q->Next() ? q->Value(0) : QVariant();
}

QStringList PassesAssessor::Periodes(const QString& parModel, int parEmpresa)
{
    QStringList periodes;
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("E"), parEmpresa);
    // A table name cannot be a bound parameter, so the model is written into the text: 111 reads
    // TX111. The company is still bound.
    auto q = Connexio().Open(
        QStringLiteral("SELECT D_PERIODO FROM TX%1 WHERE D_EMPRESA=:E ORDER BY D_PERIODO").arg(parModel), params);
    while (q->Next())
        periodes << q->Value(0).toString().trimmed();
    return periodes;
}

// The first match is taken even if hidden, and a later one replaces it only when visible. The
// result is therefore the last visible match, or the first match when none is visible. Plain edits
// come after the questions, so a visible edit wins over a question on the same column.
QWidget* PassesAssessor::EditorDeCamp(QWidget* parFinestra, const QString& parCamp)
{
    QWidget* trobat = nullptr;
    for (tM72Preg* pregunta : parFinestra->findChildren<tM72Preg*>())
        if (pregunta->CampTaula().compare(parCamp, Qt::CaseInsensitive) == 0 && (!trobat || pregunta->isVisible()))
            trobat = pregunta->Editor();
    for (tM72Edit* edit : parFinestra->findChildren<tM72Edit*>())
        if (edit->CampTaula.compare(parCamp, Qt::CaseInsensitive) == 0 && (!trobat || edit->isVisible()))
            trobat = edit;
    return trobat;
}

void PassesAssessor::EscriuCamps(QWidget* parFinestra, const QList<std::pair<QString, QString>>& parCamps)
{
    for (const auto& [camp, valor] : parCamps) {
        // Looked up just before typing, not all at once, so that what the earlier answers have
        // shown or hidden counts. The order of the list is thus the order of the typing.
        QWidget* edit = EditorDeCamp(parFinestra, camp);
        ASSERT_NE(edit, nullptr) << camp.toStdString();
        EscriuA(edit, valor);
        Prem(Qt::Key_Return);
    }
}

void PassesAssessor::ClicaPestanya(QTabWidget* parPestanyes, QWidget* parPagina)
{
    QTabBar* barra = parPestanyes->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(parPestanyes->indexOf(parPagina)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(parPestanyes->currentWidget(), parPagina);
}

// The position in the group's definitions is used as the grid row, so the two must run in the same
// order. Null means that there is no reports window, no group or no report of that class.
TM72LLISTF* PassesAssessor::TriaFilaLlistats(const QString& parClasse)
{
    TM72LLISTF* finestra = FinestraLlistats();
    if (!finestra || !finestra->Grup())
        return nullptr;
    const tM72ArrayDefLlistesFixes fixes = finestra->Grup()->DefineixArrayLlistesFixes();
    for (int fila = 0; fila < fixes.size(); ++fila) {
        if (fixes[fila].NomClasse != parClasse)
            continue;
        tM72StringGrid* reixa = finestra->ReixaFixes;
        const QRect cella = reixa->Site()->visualRect(reixa->Dades().index(fila, reixa->ColCount() - 1));
        QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, cella.center());
        QCoreApplication::processEvents();
        return finestra;
    }
    return nullptr;
}

TM72LLISTF* PassesAssessor::ObreLlistatEmpreses()
{
    QAction* accio = principal->AccioMenu(10106);
    if (!accio || !accio->isEnabled())
        return nullptr;
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* finestra = TriaFilaLlistats(QStringLiteral("TTXEMLGF"));
    if (finestra) {
        // Settles the activation before the caller looks at the options, which the reports window
        // builds again when it becomes active.
        TornaActivacio();
        QCoreApplication::processEvents();
    }
    return finestra;
}

DbConnection& PassesAssessor::Documents()
{
    return *Glob().ThreadPrincipal->ConnexioComuLlistats();
}

QString PassesAssessor::FormatDesatLlistatEmpreses()
{
    auto q = Documents().Open(
        QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS WHERE D_GRUPO='TXEMLG' AND D_NOMBRE='TXEMLG01'"));
    return q->Next() ? q->Value(0).toString() : QString();
}

// The range excludes its end: 100 and 103 give 100, 101 and 102. It is emptied first, so rows left
// by an interrupted run do not get in the way. Only number and name are filled in.
void PassesAssessor::PosaClientsProva(int parDes, int parFins)
{
    TreuClientsProva(parDes, parFins);
    for (int numero = parDes; numero < parFins; ++numero)
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (:N, :M)"),
                           DbParams({{QStringLiteral("N"), numero},
                                     {QStringLiteral("M"), QStringLiteral("CLIENTE %1 SL").arg(numero)}}));
}

// Removes every company in the range, not just those PosaClientsProva added, so the range must not
// include a company the test still needs.
void PassesAssessor::TreuClientsProva(int parDes, int parFins)
{
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO >= :D AND E_NUMERO < :F"),
                       DbParams({{QStringLiteral("D"), parDes}, {QStringLiteral("F"), parFins}}));
}

// Unlike TriaFilaLlistats, it needs a window that already has its group, and it confirms the
// choice: true only if the clicked row became current and its options are visible.
bool PassesAssessor::TriaFilaGrup(TM72LLISTF* parLlistats, const QString& parClasse)
{
    const tM72ArrayDefLlistesFixes files = parLlistats->Grup()->DefineixArrayLlistesFixes();
    int fila = -1;
    for (int i = 0; i < files.size(); ++i)
        if (files.at(i).NomClasse == parClasse)
            fila = i;
    if (fila < 0)
        return false;
    tM72StringGrid* reixa = parLlistats->ReixaFixes;
    const QPoint centre = reixa->Site()->visualRect(reixa->Dades().index(fila, 0)).center();
    TornaActivacio();
    QTest::mouseClick(reixa->Site()->viewport(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return reixa->Row() == fila && parLlistats->FinestraOpcions->isVisible();
}

void PassesAssessor::RespostaLlistat(TM72LLISTF* parFinestra, const QString& parNom, const QString& parText)
{
    // The reports window builds its options again when the activation comes back to it: the
    // question is looked up once it has.
    TornaActivacio();
    QWidget* opcio = parFinestra->FinestraOpcions->findChild<QWidget*>(parNom);
    ASSERT_NE(opcio, nullptr) << parNom.toStdString();
    // A question is a container, so the text has to go to its editor; any other widget is typed
    // into directly.
    if (auto* pregunta = qobject_cast<tM72Preg*>(opcio))
        opcio = pregunta->Editor();
    EscriuA(opcio, parText);
    Prem(Qt::Key_Return);
}

void PassesAssessor::GravaLlistat(TM72LLISTF* parFinestra)
{
    // Takes the focus out of the option typed last, so that what the field does on losing it has
    // happened before FIN is checked and clicked.
    parFinestra->BotoINT->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(parFinestra->BotoFIN->isEnabled());
    Clica(parFinestra->BotoFIN);
}

void PassesAssessor::PreviewIExportaLlistat(TM72LLISTF* parFinestra, const QString& parCarpeta,
                                            const QString& parCaptura, tExportacio& parExportacio,
                                            bool& parPreviewMostrada)
{
    // The two strings are copied into the routine, but parExportacio and parPreviewMostrada are
    // held by reference and must still exist when the preview opens. The flag is only ever set to
    // true, so the caller starts it at false. Clicking Cancelar ends the preview and lets the
    // click on BotoINT return.
    ResponModal("TLLPreviewF", [&, parCarpeta, parCaptura](QWidget* parModal) {
        auto* preview = static_cast<TLLPreviewF*>(parModal);
        parPreviewMostrada = true;
        CapturaFinestra(preview, parCaptura);
        parExportacio = ExportaDesDePreview(preview, QDir(parCarpeta).filePath(parCaptura + QStringLiteral(".pdf")));
        preview->Cancelar->click();
    });
    parFinestra->BotoINT->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    Clica(parFinestra->BotoINT);
}

// The index counts from 0 in the order of the group's child buttons, so with three buttons the
// valid values are 0 to 2.
void PassesAssessor::TriaOpcioLlistat(TM72LLISTF* parFinestra, const QString& parNom, int parIndex)
{
    QWidget* grup = parFinestra->FinestraOpcions->findChild<QWidget*>(parNom);
    ASSERT_NE(grup, nullptr) << parNom.toStdString();
    const QList<QRadioButton*> opcions = grup->findChildren<QRadioButton*>();
    ASSERT_GT(opcions.size(), parIndex) << parNom.toStdString();
    Clica(opcions.at(parIndex));
    EXPECT_TRUE(opcions.at(parIndex)->isChecked()) << parNom.toStdString();
}

// ---- Users and their access levels

void PassesAssessor::DefineixNivell(const QString& parNom, const QList<std::pair<int, tM72Acces>>& parCanvis)
{
    // A separate object, so the rights of the user now logged in are not touched. The changes come
    // after the level is loaded, and are stored with it under its name. A stored value is not
    // necessarily the one that applies: AcNomesAlta on the companies operation is later read as
    // AcNingun.
    tM72DretsAcces nivell;
    if (Glob().OnDefineixDretsAccesFramework)
        Glob().OnDefineixDretsAccesFramework(nivell);
    nivell.CarregaConfiguracio(parNom, false);
    for (const auto& [tag, acces] : parCanvis)
        nivell.ModificaAcces(tag, acces);
    nivell.GuardaConfiguracio();
}

// Deleting before inserting lets a test call it again for the same code with another password or
// level. The user goes into the shared database but the level into the open company's table, so a
// company must be open. U_SUPER stays 'N': a supervisor is made by giving the level "Supervisor".
void PassesAssessor::UsuariAmbNivell(const QString& parCodi, const QString& parClau, const QString& parNivell)
{
    DbConnection& comu = Glob().ThreadPrincipal->ConnexioComu();
    comu.ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO=:C"), DbParams({{"C", parCodi}}));
    comu.ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER,U_CLAVE) VALUES (:C,:N,'N',:K)"),
                 DbParams({{"C", parCodi}, {"N", QStringLiteral("Usuaria ") + parCodi}, {"K", DonaHashClauUsuari(parClau)}}));
    const QString taula = NomTaulaAccessosEmpresa();
    Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE A_CODIGO=:C").arg(taula), DbParams({{"C", parCodi}}));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO %1 (A_CODIGO,A_GRUPO) VALUES (:C,:G)").arg(taula),
                       DbParams({{"C", parCodi}, {"G", parNivell}}));
}

void PassesAssessor::ReobreEmpresa()
{
    // Year and number are copied before closing, because they are needed to open the same company
    // again.
    const QString exercici = Glob().ThreadPrincipal->Exercici();
    const QString empresa = Glob().ThreadPrincipal->NumEmpresa();
    Glob().TancaEmpresa(true);
    Glob().ObraEmpresa(exercici, empresa, false, false);
    ASSERT_TRUE(Glob().EmpresaOberta());
    QCoreApplication::processEvents();
}

// The order matters: the company has to be open for the level to be written into it, the user must
// exist before logging in, and only reopening the company makes his level apply. The last check
// confirms that reopening kept him as the current user.
void PassesAssessor::EntraComUsuari(const QString& parCodi, const QString& parClau, const QString& parNivell)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    UsuariAmbNivell(parCodi, parClau, parNivell);
    ASSERT_EQ(IdentificaUsuariAmbClau(parCodi, parClau, false), tidIdentificat);
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    ASSERT_EQ(Glob().LUsuari(), parCodi);
}

void PassesAssessor::TornaSupervisor()
{
    // Nothing to do when he is already back, which spares closing and opening the company after
    // each test that never changed user.
    if (Glob().LUsuari() == QLatin1String("X"))
        return;
    // A failed log-in is recorded without stopping, so the company is still reopened for the next
    // test.
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("X"), QStringLiteral("clave1"), false), tidIdentificat);
    if (Glob().EmpresaOberta())
        ReobreEmpresa();
}

}  // namespace programtest
