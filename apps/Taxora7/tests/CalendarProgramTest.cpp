// The date picker and the agenda as an adviser meets them, from the program's own start-up: the
// companies window's date, the 303's filing date and the working date open the picker on their
// button, "+" and Down; a day clicked is written into the field, Esc and a click elsewhere write
// nothing, A and H take today; the agenda from its menu item and by itself when a company with a
// pending text opens, its question on leaving, its list's rows, and users whose level reads it
// only or not at all. Spanish and Catalan grabs.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "DeclarationWindow.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Agenda.h"
#include "M72.BD.h"
#include "M72.Controls.Calendari.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.TaulaTemporal.h"
#include "M72.Finestres.Calendari.h"
#include "M72.Finestres.CuaImpressio.h"
#include "M72.Defs.Impressores.h"
#include "ReportRunHooks.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CanviData.h"
#include "Memo.h"
#include "SII.Manteniment.FacturesAR.h"
#include "SII.Manteniment.Finestra.h"
#include "SiiRecords.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QMdiArea>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace programtest;

namespace {

// One number serves as the menu item's identifier and as the key of the access right, so the tests
// that restrict a level and those that trigger the item must use the same value.
constexpr int cAgenda = 1020;
constexpr int cEmpresa303 = 95;
constexpr int cOperacioSII = 10169;
// The user that the two access tests log in as, each time with a level defined by the test itself.
const QString cUsuari = QStringLiteral("MARTA");
const QString cClau = QStringLiteral("marta1");

// How the picker is asked for.
enum class tCami { Boto, Mes, Avall };

// Shared ground for the tests: the company is opened in SetUp, the picker is a single window
// reached through FinestraCalendari(), and the agenda's text lives in TXINI. As that text outlasts
// a test, those that store one put the empty text back at their end.
class CalendarProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be looked at here before a company is opened on top of it.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    }
    void TearDown() override
    {
        // A test cut short by an ASSERT can leave the picker showing; it goes before the windows
        // whose edits it serves. The pointer is null when no picker has been made yet.
        if (TM72FinestraCalendari* f = FinestraCalendari())
            f->close();
        for (QMdiSubWindow* sub : principal->AreaMDI()->subWindowList())
            sub->close();
        // Lets whatever the closes have queued run while the main window is still there, before
        // the base fixture is taken down.
        QCoreApplication::processEvents();
        PassesAssessor::TearDown();
        // Called after each test, whether or not it logged in as another user, so that a
        // restricted level does not reach the next one.
        TornaSupervisor();
    }

    // The picker asked for from the edit as the user asks: its button, "+" or Down.
    TM72FinestraCalendari* Demana(tM72Edit* parEdit, tCami parCami)
    {
        // The edit's window has the activation back once the picker is gone, as a desktop gives it.
        if (QApplication::activeWindow() != parEdit->window()) {
            // Keys and focus only reach a widget in the active window, and a picker just closed
            // may have held the activation.
            parEdit->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(parEdit->window()));
        }
        parEdit->setFocus();
        QCoreApplication::processEvents();
        switch (parCami) {
        case tCami::Boto:
            // An EXPECT with its own null check, not an ASSERT: the ASSERT macros return without a
            // value, which a function returning a pointer does not allow.
            EXPECT_NE(parEdit->Boto(), nullptr);
            if (parEdit->Boto())
                QTest::mouseClick(parEdit->Boto(), Qt::LeftButton);
            break;
        case tCami::Mes:
            QTest::keyClick(parEdit, Qt::Key_Plus);
            break;
        case tCami::Avall:
            QTest::keyClick(parEdit, Qt::Key_Down);

            break;
        }
        // The picker may come up some turns of the event loop after the key or click, so this
        // waits up to three seconds. When it does not show, the result is null and callers have to
        // check it before going on.
        const bool obert = QTest::qWaitFor([] { return FinestraCalendari() && FinestraCalendari()->isVisible(); }, 3000);
        EXPECT_TRUE(obert);
        return obert ? FinestraCalendari() : nullptr;
    }
    // Clicks the centre of a day's cell. GetMonthBegin() gives the cell of the 1st, so the day is
    // added less one: with the 1st in cell 3, day 12 is in cell 3 + 12 - 1 = 14. The day must
    // exist in the month shown, as no range is checked.
    static void ClicaDia(TM72FinestraCalendari* parF, int parDia)
    {
        tM72Calendari* c = parF->Calendari;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->GetRectFromIndex(c->GetMonthBegin() + parDia - 1).center());
    }
    // Reads the edit's date whether it shows four or two year digits. The long form is tried
    // first; Qt reads a two-digit year as 19yy, so "12/02/24" gives 1924 and the hundred years
    // added make it 2024. Text that is no date in either form stays an invalid QDate, which equals
    // none of the dates expected.
    static QDate DataEdit(tM72Edit* parEdit)
    {
        const QString t = parEdit->TextSenseFormat().trimmed();
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d : QDate::fromString(t, QStringLiteral("dd/MM/yy")).addYears(100);
    }
    // The three ways on one edit: a day clicked, Esc, a click elsewhere, A and H.
    void TotsElsCamins(tM72Edit* parEdit, const QString& parCaptura)
    {
        // A leap day, so that the picker can only agree if it took day, month and year from the
        // edit and did not fall back to today.
        parEdit->PosaTextSenseFormat(QStringLiteral("29/02/2024"));
        TM72FinestraCalendari* f = Demana(parEdit, tCami::Boto);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Data(), QDate(2024, 2, 29));
        EXPECT_EQ(f->size(), QSize(203, 230));
        // Below and right of the edit, above it in the lower half, never left of the monitor.
        const QPoint e = parEdit->mapToGlobal(QPoint(0, 0));
        const QRect monitor = principal->screen()->geometry();
        // The right edges line up but for two pixels. On a monitor starting at 0, an edit 100 wide
        // at x = 500 gives 500 + 100 - 203 - 2 = 395; at x = 50 the sum is -55 and the monitor's
        // left edge, 0, wins.
        EXPECT_EQ(f->x(), std::max(monitor.left(), e.x() + parEdit->width() - 203 - 2));
        // 232 is the picker's height of 230 plus two pixels. On a monitor 1080 high with an edit
        // 21 high, an edit at y = 300 puts the picker at 300 + 21 - 2 = 319, one at y = 700 puts
        // it at 700 - 232 = 468. An edit exactly halfway still gets it below.
        EXPECT_EQ(f->y(), e.y() - monitor.top() > monitor.height() / 2 ? e.y() - 232 : e.y() + parEdit->height() - 2);
        if (!parCaptura.isEmpty())
            CapturaFinestra(f, parCaptura);
        ClicaDia(f, 12);
        // Choosing a day hides the window and does not destroy it: the pointer is still read here,
        // and the next request is expected to bring back the window that FinestraCalendari()
        // returns.
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(DataEdit(parEdit), QDate(2024, 2, 12));

        f = Demana(parEdit, tCami::Mes);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f, FinestraCalendari());
        EXPECT_EQ(f->Data(), QDate(2024, 2, 12));
        // Moves the picker's own day to the 13th first. Without that step an Esc that wrongly
        // wrote the day would leave the same 12th in the edit and go unnoticed.
        QTest::keyClick(f->Calendari, Qt::Key_Right);
        QTest::keyClick(f->Calendari, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(DataEdit(parEdit), QDate(2024, 2, 12));

        f = Demana(parEdit, tCami::Avall);
        ASSERT_NE(f, nullptr);
        // Again the day is moved before leaving, so that a click elsewhere that wrote it would
        // show as the 13th.
        QTest::keyClick(f->Calendari, Qt::Key_Right);
        // A click elsewhere: on the edit's own window, away from the picker, as the window
        // system delivers it.
        QWindow* fora = parEdit->window()->windowHandle();
        // A widget has a native window handle only once its top-level window has been created; the
        // click below needs one.
        ASSERT_NE(fora, nullptr);
        QTest::mouseClick(fora, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCoreApplication::processEvents();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(DataEdit(parEdit), QDate(2024, 2, 12));

        for (Qt::Key avui : {Qt::Key_A, Qt::Key_H}) {
            // Each round starts from an old date, so that H is not credited with the date that A
            // wrote. The last round leaves today in the edit, and the working date test relies on
            // that after calling this method.
            parEdit->PosaTextSenseFormat(QStringLiteral("01/01/2001"));
            f = Demana(parEdit, tCami::Avall);
            ASSERT_NE(f, nullptr);
            QTest::keyClick(f->Calendari, avui);
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(DataEdit(parEdit), QDate::currentDate());
        }
    }
    // The companies window on company 1 being changed, on the page of its powers' date.
    TTXEMPMF* EmpresaEnModificacio()
    {
        // Returns null when the companies window does not open; the checks are EXPECTs because the
        // function returns a value, so the caller has to test the pointer.
        TTXEMPMF* finestra = ObreEmpreses();
        EXPECT_NE(finestra, nullptr);
        if (!finestra)
            return nullptr;
        MostraEmpresa(finestra, 1);
        Clica(finestra->BotoINI);
        tM72Edit* data = finestra->FPODERES;
        // Climbs from the edit to the tab page that holds it. A QTabWidget keeps its pages inside
        // a stacked widget, so the tab widget is the page's grandparent, and indexOf confirms that
        // w is a page. The search stops at the innermost tab widget; if there is none it ends at
        // the top with nothing clicked.
        for (QWidget* w = data->parentWidget(); w; w = w->parentWidget())
            if (auto* pestanyes = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (pestanyes->indexOf(w) >= 0) {
                    ClicaPestanya(pestanyes, w);
                    break;
                }
        return finestra;
    }
    // Stores the text behind the program's back and then has the program read its settings again;
    // without the second step it would go on with the text it had loaded before. The text goes as
    // a parameter, so line breaks and quotes need no escaping.
    void PosaAgenda(const QString& parText)
    {
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_AGENDA=:A"), DbParams({{"A", parText}}));
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    }
    // Reads the table itself, not the program's copy, so the tests see what was really stored. A
    // missing row gives a text of its own because a null or empty I_AGENDA already compares equal
    // to QString().
    QString Agenda()
    {
        auto q = Connexio().Open(QStringLiteral("SELECT I_AGENDA FROM TXINI"));
        return q->Next() ? q->Value(0).toString() : QStringLiteral("<no row>");
    }
    // The company opened again as choosing it does: its agenda pops up when it is pending. The
    // agenda that shows is grabbed and left with Esc; none may show at all.
    bool AgendaSurtAlObrir(const QString& parText, const QString& parCaptura = QString())
    {
        PosaAgenda(parText);
        // The watcher has to be in place before the company is opened, since the agenda runs its
        // own event loop and opening would not return until somebody answers it. The class is
        // declared further down, which a member function's body may use.
        VigilaAgenda vigila([&](TM72AgendaF* parAgenda) {
            EXPECT_EQ(parAgenda->MemoAgenda->toPlainText(), parText);
            // Captioned with the company it pops up for: its name, or its number when it has none.
            const QString nom = Glob().ThreadPrincipal->NomEmpresa().trimmed();
            // The expected caption is worked out by the same rule for both cases: a name made only
            // of spaces is trimmed to nothing and the number takes its place.
            EXPECT_EQ(parAgenda->windowTitle(),
                      QStringLiteral("Agenda de ") + (nom.isEmpty() ? Glob().ThreadPrincipal->NumEmpresa().trimmed() : nom));
            EXPECT_FALSE(parAgenda->windowTitle().endsWith(u' '));
            if (!parCaptura.isEmpty())
                CapturaFinestra(parAgenda, parCaptura);
            parAgenda->BotoESC->click();
        });
        // Exercise and company number are kept before the company is closed, as they are needed to
        // open the same one again.
        const QString exercici = Glob().ThreadPrincipal->Exercici();
        const QString empresa = Glob().ThreadPrincipal->NumEmpresa();
        Glob().TancaEmpresa(true);
        Glob().ObraEmpresa(exercici, empresa, true, false);
        // Some turns of the event loop, for an agenda that is queued and not shown within
        // ObraEmpresa, and for the watcher's own delayed answer.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Says whether the agenda showed, not how often. The answer above closes each one that
        // does.
        return vigila.Vistes > 0;
    }
    // Answers every agenda window that shows while it lives, from inside its own exec().
    class VigilaAgenda : public QObject {
    public:
        explicit VigilaAgenda(std::function<void(TM72AgendaF*)> parResposta) : fResposta(std::move(parResposta))
        {
            // A filter on the application object sees the events of every widget in the main
            // thread, so the agenda is caught without knowing beforehand who creates it.
            qApp->installEventFilter(this);
        }
        ~VigilaAgenda() override { qApp->removeEventFilter(this); }
        int Vistes = 0;

    protected:
        bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
        {
            auto* agenda = qobject_cast<TM72AgendaF*>(parObjecte);
            if (agenda && parEvent->type() == QEvent::Show) {
                ++Vistes;
                // The answer waits for the next turn of the event loop: during Show the window is
                // not yet running its exec(), and closing it there would come too early. The timer
                // is tied to the agenda and the QPointer is checked as well, so a window destroyed
                // in between is not touched. The watcher itself must still be alive when the timer
                // fires.
                QPointer<TM72AgendaF> diferida(agenda);
                QTimer::singleShot(0, agenda, [this, diferida] {
                    if (diferida)
                        fResposta(diferida);
                });
            }
            // The event is only observed; returning true would keep the window from receiving its
            // own Show.
            return false;
        }

    private:
        std::function<void(TM72AgendaF*)> fResposta;
    };
};

TEST_F(CalendarProgramTest, TheCompaniesWindowsDateOpensThePicker)
{
    TTXEMPMF* finestra = nullptr;
    // The inner ASSERTs only leave the helper, so the test has to stop on them here; the null
    // check after it covers the helper's EXPECT, which is not fatal.
    ASSERT_NO_FATAL_FAILURE(finestra = EmpresaEnModificacio());
    ASSERT_NE(finestra, nullptr);
    tM72Edit* data = finestra->FPODERES;
    ASSERT_TRUE(data->isVisible());
    ASSERT_NO_FATAL_FAILURE(TotsElsCamins(data, QStringLiteral("Selector_Empresas_es")));
    // The twelve months, centred, on the same date.
    data->PosaTextSenseFormat(QStringLiteral("31/12/2024"));
    TM72FinestraCalendari* f = Demana(data, tCami::Boto);
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f->Calendari, Qt::Key_Plus);
    ASSERT_TRUE(f->Mostrar12Mesos());
    EXPECT_EQ(f->size(), QSize(748, 597));
    const QRect monitor = principal->screen()->geometry();
    // Centred with whole-number division: on a 1920 by 1080 monitor at the origin the corner is at
    // (1920 - 748) / 2 = 586 and (1080 - 597) / 2 = 241.
    EXPECT_EQ(f->pos(), QPoint(monitor.left() + (monitor.width() - 748) / 2, monitor.top() + (monitor.height() - 597) / 2));
    EXPECT_EQ(f->PanellTitol->text(), QStringLiteral("2024"));
    CapturaFinestra(f, QStringLiteral("Selector12_es"));
    // One day on from 31/12/2024 is 01/01/2025, so a single key shows that the view changes year.
    // The key goes to the widget with the focus, since with twelve calendars it is not the single
    // one used until now.
    QTest::keyClick(f->focusWidget(), Qt::Key_Right);
    EXPECT_EQ(f->PanellTitol->text(), QStringLiteral("2025"));
    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(DataEdit(data), QDate(2025, 1, 1));
    // The next request opens on one month again.
    f = Demana(data, tCami::Mes);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Mostrar12Mesos());
    EXPECT_EQ(f->Data(), QDate(2025, 1, 1));
    QTest::keyClick(f->Calendari, Qt::Key_Escape);
    Clica(finestra->BotoESC);
}

TEST_F(CalendarProgramTest, The303FilingDateOpensThePicker)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa303, {{QStringLiteral("303"), cColumnaTrimestral}}));
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("303"), cEmpresa303, peTrimestre1);
    ASSERT_NE(finestra, nullptr);
    tM72Edit* data = finestra->FechaPresentacion;
    QTabWidget* pagines = finestra->PageControl;
    // Brings the page with the date to the front, clicking its tab only if another page is
    // current; a hidden edit could take neither focus nor click.
    for (int i = 0; i < pagines->count(); ++i)
        if (pagines->widget(i)->isAncestorOf(data) && pagines->currentIndex() != i)
            ClicaPestanya(pagines, pagines->widget(i));
    ASSERT_TRUE(data->isVisible());
    Caixes caixes;
    ASSERT_NO_FATAL_FAILURE(TotsElsCamins(data, QStringLiteral("Selector_303_es")));
}

// The grouped invoices of an issued SII invoice: the date cell's editor opens the picker on its
// button and "+", not on Down, which stays the grid's.
TEST_F(CalendarProgramTest, AGridsDateCellOpensThePickerOnItsButtonAndPlus)
{
    constexpr int cEmpresaSII = 783;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresaSII, 783001, 1));
    principal->AccioMenu(cOperacioSII)->trigger();
    QCoreApplication::processEvents();
    TSIIMantenimentMF* sii = SIIMantenimentMF;
    ASSERT_NE(sii, nullptr);
    sii->Empresa->setFocus();
    QTest::keyClicks(sii->Empresa, QString::number(cEmpresaSII));
    QTest::keyClick(sii->Empresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    ClicaPestanya(sii->PageControl, sii->PageControl->widget(1));
    auto* agrupades = sii->findChild<QPushButton*>(QStringLiteral("AFactAgrup"));
    ASSERT_NE(agrupades, nullptr);
    // The response is prepared before the button is clicked, because the click does not return
    // until the modal window closes. The lambda runs meanwhile, and an ASSERT in it leaves the
    // lambda only, not the test.
    RespostaModal<TSIIFacturesAR> r([&](TSIIFacturesAR* d) {
        tM72StringGrid* reixa = d->Reixa;
        reixa->Site()->setFocus();
        // Space on the grid opens the editor of the current cell; until then there is no edit from
        // which to ask for the picker.
        QTest::keyClick(reixa->Site(), Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_TRUE(reixa->MostrantInplaceEdit());
        tM72InplaceEdit* edit = reixa->InplaceEdit();
        edit->PosaTextSenseFormat(QStringLiteral("29/02/2024"));
        TM72FinestraCalendari* f = Demana(edit, tCami::Boto);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Data(), QDate(2024, 2, 29));
        CapturaFinestra(d, QStringLiteral("Selector_Rejilla_es_celda"));
        ClicaDia(f, 12);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(DataEdit(edit), QDate(2024, 2, 12));
        f = Demana(edit, tCami::Mes);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Data(), QDate(2024, 2, 12));
        QTest::keyClick(f->Calendari, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        // Down in the grid's editor is the grid's: it leaves the row, which still lacks its
        // invoice number, and no picker opens.
        d->activateWindow();
        // The picker had the activation, and the Down that follows must reach the grid's editor,
        // not a window that is inactive.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        edit->setFocus();
        // Set up just before the key, so that the one box counted below is the one that leaving
        // the incomplete row brings up.
        Caixes caixes;
        QTest::keyClick(edit, Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The picker object exists already from the two requests above, so it can be asked
        // directly whether it shows.
        EXPECT_FALSE(FinestraCalendari()->isVisible());
        EXPECT_EQ(caixes.Textos.size(), 1);
        d->BotoESC->click();
    });
    agrupades->click();
    // Without this check a window that never opened would pass, as the expectations inside the
    // lambda would not have run.
    EXPECT_TRUE(r.Respost());
    sii->close();
    QCoreApplication::processEvents();
}

TEST_F(CalendarProgramTest, TheWorkingDateWindowShowsTheCalendarAndOpensThePicker)
{
    // Set from inside the response, so that the test fails if the window never comes up and its
    // checks are skipped.
    bool vist = false;
    ResponModal("TM72CanviDataF", [&](QWidget* parModal) {
        // The cast is unchecked and relies on the class name given to ResponModal.
        auto* f = static_cast<TM72CanviDataF*>(parModal);
        vist = true;
        // Captioned with what it sets, not as the company's settings.
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Fecha de trabajo"));
        // The window's own calendar, set by its date, names the month from the program's texts.
        // Set while the date's field has no focus, so that the field shows it too.
        f->BotoINT->setFocus();
        f->SetData(QDate(2018, 3, 7));
        EXPECT_EQ(DataEdit(f->FechaTrabajo), QDate(2018, 3, 7));
        EXPECT_EQ(f->Calendario->Date(), QDate(2018, 3, 7));
        EXPECT_EQ(f->PanelTitulo->text(), QStringLiteral("Marzo de 2018"));
        // The month names count from zero, so March, the third month, is at 2.
        EXPECT_EQ(f->Calendario->MonthArray()[2], QStringLiteral("Marzo"));
        CapturaFinestra(f, QStringLiteral("CambioDeFecha_es"));
        ASSERT_NO_FATAL_FAILURE(TotsElsCamins(f->FechaTrabajo, QString()));
        // The last step of TotsElsCamins takes today with H; the window's own calendar must have
        // followed the field there.
        EXPECT_EQ(f->Calendario->Date(), QDate::currentDate());
        f->BotoESC->click();
    });
    principal->AccioMenu(1019)->trigger();
    EXPECT_TRUE(vist);
}

TEST_F(CalendarProgramTest, TheAgendaIsReadEditedAndKept)
{
    // Starts from an empty text, so that what is typed below is the whole difference.
    PosaAgenda(QString());
    QAction* item = principal->AccioMenu(cAgenda);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isVisible());
    ASSERT_TRUE(item->isEnabled());
    // A change and Esc asks: No keeps the stored text.
    {
        // The answers are in place before the item is triggered: trigger() returns only when the
        // agenda has closed, and by then the question has been asked and answered.
        Caixes caixes({mr::No});
        RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
            EXPECT_FALSE(a->MemoAgenda->isReadOnly());
            EscriuA(a->MemoAgenda, QStringLiteral("Ver 303"));
            a->BotoESC->click();
        });
        item->trigger();
        EXPECT_TRUE(r.Respost());
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_EQ(caixes.Textos[0], TextDe(QStringLiteral("TXLANG01"), 200));
        EXPECT_EQ(Agenda(), QString());
    }
    // Closing the question box keeps the window with the text; accepting then writes it.
    {
        Caixes caixes({mr::Cancel});
        caixes.TornaActivacio = true;
        RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
            EscriuA(a->MemoAgenda, QStringLiteral("Ver 303"));
            // Return in the text starts a new line and does not accept the window, as the two-line
            // text checked below shows.
            Prem(Qt::Key_Return);
            EscriuA(a->MemoAgenda, QStringLiteral("Llamar al cliente"));
            a->BotoESC->click();
            EXPECT_TRUE(a->isVisible());
            EXPECT_EQ(a->MemoAgenda->toPlainText(), QStringLiteral("Ver 303\nLlamar al cliente"));
            const QString nom = Glob().ThreadPrincipal->NomEmpresa().trimmed();
            EXPECT_EQ(a->windowTitle(),
                      QStringLiteral("Agenda de ") + (nom.isEmpty() ? Glob().ThreadPrincipal->NumEmpresa().trimmed() : nom));
            CapturaFinestra(a, QStringLiteral("Agenda_es"));
            // End: to the accept button, where End prints.
            a->MemoAgenda->setFocus();
            Clica(a->BotoFIN);
            EXPECT_TRUE(a->AlPeu);
            EXPECT_TRUE(a->BotoINT->hasFocus());
            tM72Opcions opcions = a->OpcionsImpressio();
            EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString(), QStringLiteral("M72AGE01"));
            EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("NUMERO_LINEAS")).toString(), QStringLiteral("2"));
            // Prepares the report without printing it: Previ takes the options from informe, fills
            // TEMPORAL with one row a line and leaves in informe the connection that holds the
            // table. The rows have to be read through that same connection.
            tLLInforme informe;
            informe.Opcions = opcions;
            tM72LlistaAgendaF llista;
            EXPECT_TRUE(llista.Previ(&informe));
            ASSERT_EQ(informe.ConnexioSQL, llista.ConnexioTemporal());
            auto q = llista.ConnexioTemporal()->Open(QStringLiteral("SELECT LINEA FROM TEMPORAL"));
            QStringList files;
            while (q->Next())
                files << q->Value(0).toString().trimmed();
            EXPECT_EQ(files, (QStringList{QStringLiteral("Ver 303"), QStringLiteral("Llamar al cliente")}));
            Clica(a->BotoINT);
        });
        item->trigger();
        EXPECT_TRUE(r.Respost());
        // Still only the question from Esc: accepting stores the text without asking anything.
        EXPECT_EQ(caixes.Textos.size(), 1);
        EXPECT_EQ(Agenda(), QStringLiteral("Ver 303\nLlamar al cliente"));
    }
    // Accepting without changes writes nothing; an empty agenda prints no row.
    PosaAgenda(QString());
    {
        Caixes caixes;
        RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
            tM72Opcions opcions = a->OpcionsImpressio();
            // An empty text counts as no lines, not as one empty line, and the table below has to
            // agree with that count.
            EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("NUMERO_LINEAS")).toString(), QStringLiteral("0"));
            tLLInforme informe;
            informe.Opcions = opcions;
            tM72LlistaAgendaF llista;
            EXPECT_TRUE(llista.Previ(&informe));
            auto q = llista.ConnexioTemporal()->Open(QStringLiteral("SELECT COUNT(*) FROM TEMPORAL"));
            ASSERT_TRUE(q->Next());
            EXPECT_EQ(q->Value(0).toInt(), 0);
            Clica(a->BotoINT);
        });
        item->trigger();
        EXPECT_TRUE(r.Respost());
        EXPECT_TRUE(caixes.Textos.isEmpty());
    }
}

TEST_F(CalendarProgramTest, EndPrintsTheAgendaOneLineARow)
{
    PosaAgenda(QStringLiteral("Ver 303\nLlamar al cliente"));
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("agenda.pdf"));
    // The machine has no printer: the user's printer writes its pages to a PDF file.
    const tM72HooksLlista abans = HooksLlista();
    // Puts the hooks back when the test is left, also through a failed ASSERT. It is declared
    // after the path and the saved hooks that the replacement refers to, so it is destroyed before
    // them.
    struct TornaHooks {
        tM72HooksLlista Hooks;
        ~TornaHooks() { PosaHooksLlista(Hooks); }
    } torna{abans};
    // A copy with one hook replaced; the rest go on as they were. The replacement calls the saved
    // hook for the printer, and a printer that is not a tM72Printer is handed back unchanged.
    tM72HooksLlista ambPdf = abans;
    ambPdf.CreaImpressora = [&](const tM72ImpressoraUsuari& parUsuari) {
        std::unique_ptr<tLLImpressora> impressora = abans.CreaImpressora(parUsuari);
        if (auto* printer = dynamic_cast<tM72Printer*>(impressora.get()))
            printer->PosaFitxerPDF(pdf);
        return impressora;
    };
    PosaHooksLlista(ambPdf);
    Caixes caixes;
    RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
        a->MemoAgenda->setFocus();
        // End in the text goes to the foot, End at the foot prints.
        Clica(a->BotoFIN);
        EXPECT_TRUE(a->AlPeu);
        EXPECT_EQ(a->BotoFIN->property(tM72Idioma::PropietatTag).toInt(), 5020);
        Clica(a->BotoFIN);
        // The agenda may close before the printing is over, which is why the file is waited for
        // after the window has gone.
        a->BotoESC->click();
    });
    principal->AccioMenu(cAgenda)->trigger();
    ASSERT_TRUE(r.Respost());
    QString text;
    // Tried again for up to thirty seconds. While the queue has entries the file may still be
    // being written, and a file that does not load or has no pages counts as not ready rather than
    // as a failure.
    const bool imprès = QTest::qWaitFor(
        [&] {
            tM72FinestraCuaImpressio* cua = tM72FinestraCuaImpressio::Actual();
            if (cua && !cua->Files().isEmpty())
                return false;
            QPdfDocument lector;
            if (lector.load(pdf) != QPdfDocument::Error::None || lector.pageCount() == 0)
                return false;
            text = lector.getAllText(0).text();
            // The picture is saved only when a folder for the grabs is set, and once, as the wait
            // ends right after.
            if (!DirectoriCaptures().isEmpty())
                lector.render(0, QSize(595, 842)).save(QDir(DirectoriCaptures()).filePath(QStringLiteral("Agenda_M72AGE01.png")));
            return true;
        },
        30000);
    ASSERT_TRUE(imprès);
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    const qsizetype primera = text.indexOf(QStringLiteral("Ver 303"));
    const qsizetype segona = text.indexOf(QStringLiteral("Llamar al cliente"));
    EXPECT_GE(primera, 0) << text.toStdString();
    EXPECT_GT(segona, primera) << text.toStdString();
    // If both lines had been run together in one row, the page's text would hold them side by side
    // with a space between.
    EXPECT_FALSE(text.contains(QStringLiteral("Ver 303 Llamar"))) << "one line a row";
    PosaAgenda(QString());
}

TEST_F(CalendarProgramTest, AFailedSaveKeepsTheWindowAndTheTypedText)
{
    // The text has to be stored before the trigger exists, since this too is an UPDATE of TXINI
    // and would be refused.
    PosaAgenda(QStringLiteral("Ver 303"));
    const QString motiu = QStringLiteral("agenda bloqueada por la prueba");
    // Each engine has its own way to refuse an update with a chosen message: MariaDB signals it in
    // the trigger, while the other needs a named exception, created before the trigger that raises
    // it.
    if (EsMariaDb()) {
        Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TPROVA_AGENDA BEFORE UPDATE ON TXINI FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '%1'")
                               .arg(motiu));
    } else {
        Connexio().ExecSQL(QStringLiteral("CREATE EXCEPTION EPROVA_AGENDA '%1'").arg(motiu));
        Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TPROVA_AGENDA FOR TXINI BEFORE UPDATE AS BEGIN "
                                          "EXCEPTION EPROVA_AGENDA; END"));
    }
    // Removes what was created in the reverse order, the trigger first, because the exception
    // cannot be dropped while the trigger depends on it.
    struct TreuDisparador {
        explicit TreuDisparador(DbConnection& parC) : C(parC) {}
        DbConnection& C;
        ~TreuDisparador()
        {
            C.ExecSQL(QStringLiteral("DROP TRIGGER TPROVA_AGENDA"));
            if (!EsMariaDb())
                C.ExecSQL(QStringLiteral("DROP EXCEPTION EPROVA_AGENDA"));
        }
    };
    // Held by pointer so that the trigger can be dropped halfway, from inside the window's
    // response; if the test does not get that far, leaving it drops the trigger just the same.
    auto treu = std::make_unique<TreuDisparador>(Connexio());
    const QString escrit = QStringLiteral("Ver 303\nPresentar el 111 antes del día 20");
    // The engine's message, the question on leaving, the engine's message again.
    Caixes caixes({mr::Ok, mr::Yes, mr::Ok});
    caixes.TornaActivacio = true;
    RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
        // Entering the text selects nothing: what is typed at its end adds a line.
        a->MemoAgenda->setFocus();
        QCoreApplication::processEvents();
        EXPECT_FALSE(a->MemoAgenda->textCursor().hasSelection());
        // textCursor() returns a copy, so moving it changes nothing in the memo until it is set
        // back.
        QTextCursor alFinal = a->MemoAgenda->textCursor();
        alFinal.movePosition(QTextCursor::End);
        a->MemoAgenda->setTextCursor(alFinal);
        QTest::keyClick(a->MemoAgenda, Qt::Key_Return);
        // Each character is sent as the text of a key event, so that the accented letter of "día"
        // arrives as it is; QTest's keyClicks is meant for plain ASCII.
        for (const QChar c : QStringLiteral("Presentar el 111 antes del día 20"))
            QTest::sendKeyEvent(QTest::Click, a->MemoAgenda, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Accepting: the engine refuses the row; its message, and the window stays with the text.
        Clica(a->BotoINT);
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_TRUE(caixes.Textos[0].contains(motiu)) << caixes.Textos[0].toStdString();
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(a->MemoAgenda->toPlainText(), escrit);
        // Leaving with Esc asks; Yes tries again and is refused again.
        a->BotoESC->click();
        QCoreApplication::processEvents();
        // From one box to three: the question on leaving and the engine's second refusal.
        ASSERT_EQ(caixes.Textos.size(), 3);
        EXPECT_EQ(caixes.Textos[1], TextDe(QStringLiteral("TXLANG01"), 200));
        EXPECT_TRUE(caixes.Textos[2].contains(motiu));
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(a->MemoAgenda->toPlainText(), escrit);
        // Once the table takes rows again, accepting stores the text typed.
        treu.reset();
        Clica(a->BotoINT);
        EXPECT_FALSE(a->isVisible());
    });
    principal->AccioMenu(cAgenda)->trigger();
    EXPECT_TRUE(r.Respost());
    EXPECT_EQ(Agenda(), escrit);
    PosaAgenda(QString());
}

TEST_F(CalendarProgramTest, APendingAgendaPopsUpWhenTheCompanyOpens)
{
    EXPECT_FALSE(AgendaSurtAlObrir(QString()));
    // A text that is not empty but holds only spaces and a full stop does not count as pending.
    EXPECT_FALSE(AgendaSurtAlObrir(QStringLiteral(" . ")));
    EXPECT_TRUE(AgendaSurtAlObrir(QStringLiteral("Ver 303"), QStringLiteral("AgendaAlAbrir_es")));
    PosaAgenda(QString());
}

TEST_F(CalendarProgramTest, AReadingLevelReadsTheAgendaOnly)
{
    // Written before logging in, so the limited user finds a text there to read and to try to
    // change.
    PosaAgenda(QStringLiteral("Ver 303"));
    DefineixNivell(QStringLiteral("Lectura agenda"), {{cAgenda, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Lectura agenda")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cAgenda, false), AcLectura);
    RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
        EXPECT_TRUE(a->MemoAgenda->isReadOnly());
        EXPECT_FALSE(a->BotoF2->isEnabled());
        a->MemoAgenda->setFocus();
        // The memo has the focus and receives the keys, so the unchanged text comes from its being
        // read-only.
        QTest::keyClicks(a->MemoAgenda, QStringLiteral("xx"));
        EXPECT_EQ(a->MemoAgenda->toPlainText(), QStringLiteral("Ver 303"));
        a->BotoESC->click();
    });
    principal->AccioMenu(cAgenda)->trigger();
    EXPECT_TRUE(r.Respost());
    EXPECT_EQ(Agenda(), QStringLiteral("Ver 303"));
    PosaAgenda(QString());
}

TEST_F(CalendarProgramTest, WithoutAccessThereIsNeitherItemNorPopUp)
{
    DefineixNivell(QStringLiteral("Sin agenda"), {{cAgenda, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Sin agenda")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cAgenda, true), AcNingun);
    QAction* item = principal->AccioMenu(cAgenda);
    ASSERT_NE(item, nullptr);
    // Either hiding or disabling the item is accepted; what must not happen is an item that is
    // both visible and enabled.
    EXPECT_FALSE(item->isVisible() && item->isEnabled());
    // The same text does pop up for a user with access in the test above, so here only the level
    // can keep it back.
    EXPECT_FALSE(AgendaSurtAlObrir(QStringLiteral("Ver 303")));
    PosaAgenda(QString());
}

TEST_F(CalendarProgramTest, CatalanNamesInThePickerAndTheAgenda)
{
    // The language is changed before the windows are opened, so that they take their texts from
    // the Catalan library. The destructor below goes back to language 1 on any way out, as the
    // other tests expect Spanish texts.
    ASSERT_TRUE(Glob().Idioma->ObraLlibreria(Glob().Programa2B(), false, 2, QString()));
    struct tTorna {
        ~tTorna() { Glob().Idioma->ObraLlibreria(Glob().Programa2B(), false, 1, QString()); }
    } torna;
    TTXEMPMF* finestra = nullptr;
    ASSERT_NO_FATAL_FAILURE(finestra = EmpresaEnModificacio());
    ASSERT_NE(finestra, nullptr);
    tM72Edit* data = finestra->FPODERES;
    data->PosaTextSenseFormat(QStringLiteral("15/03/2024"));
    TM72FinestraCalendari* f = Demana(data, tCami::Boto);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanellTitol->text(), QStringLiteral("Març de 2024"));
    // The week runs from Monday at 0 to Sunday at 6.
    EXPECT_EQ(f->Calendari->DayArray()[0], QStringLiteral("dl"));
    EXPECT_EQ(f->Calendari->DayArray()[6], QStringLiteral("dg"));
    EXPECT_EQ(f->LAvui->text(), QStringLiteral("Avui :"));
    CapturaFinestra(f, QStringLiteral("Selector_ca"));
    QTest::keyClick(f->Calendari, Qt::Key_Plus);
    ASSERT_TRUE(f->Mostrar12Mesos());
    EXPECT_EQ(f->Calendaris[0]->MonthArray()[0], QStringLiteral("Gener"));
    CapturaFinestra(f, QStringLiteral("Selector12_ca"));
    QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
    Clica(finestra->BotoESC);

    ResponModal("TM72CanviDataF", [&](QWidget* parModal) {
        auto* c = static_cast<TM72CanviDataF*>(parModal);
        c->BotoINT->setFocus();
        c->SetData(QDate(2018, 7, 2));
        EXPECT_EQ(c->PanelTitulo->text(), QStringLiteral("Juliol de 2018"));
        CapturaFinestra(c, QStringLiteral("CambioDeFecha_ca"));
        c->BotoESC->click();
    });
    principal->AccioMenu(1019)->trigger();

    // Stored before the item is triggered; the agenda is then left with Esc unchanged, so no
    // answer to a question is prepared.
    PosaAgenda(QStringLiteral("Revisar el 303 del primer trimestre"));
    RespostaModal<TM72AgendaF> r([&](TM72AgendaF* a) {
        CapturaFinestra(a, QStringLiteral("Agenda_ca"));
        a->BotoESC->click();
    });
    principal->AccioMenu(cAgenda)->trigger();
    EXPECT_TRUE(r.Respost());
    PosaAgenda(QString());
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
