// The old month calendar and the date edits' pop-up after the converter's start-up: the grid,
// week numbers and today button, days chosen by mouse and keys, the arrows, the names from the
// language texts; "+" and Down in a date edit open the pop-up under the edit (above it in the
// lower half of the screen), and the chosen day goes back into the edit.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61CALE1.h"
#include "M61EDITC.h"
#include "M61Edit.h"
#include "OldUtilities.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Starts the framework for each test and clears away a calendar pop-up that a test left open.
class OldCalendar : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
    void TearDown() override
    {
        // A failed assertion can end a test with the pop-up still open. It is deleted before the
        // framework shuts down, so that the next test does not find it through
        // CalendariEditObert().
        if (tM61EditcF* obert = CalendariEditObert())
            delete obert;
        StartedFramework::TearDown();
    }
};

TEST_F(OldCalendar, AMonthWithWeekNumbersChosenByMouseKeysAndArrows)
{
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Calendario"));
    auto* calendari = new TM61BmCalendar(&finestra);
    calendari->ShowNumWeek = true;
    calendari->Festius << QDate(2000, 12, 25);
    calendari->AplicaIdioma();
    calendari->PosaDate(QDate(2026, 12, 28));
    // The size has to be computed before the window is fitted around the calendar below.
    calendari->CalculaMides();
    calendari->move(10, 10);
    finestra.resize(calendari->width() + 20, calendari->height() + 20);
    QList<int> clics;
    int canvis = 0;
    QList<QDate> mesosNous;
    // The handlers are attached after the first PosaDate, so canvis and mesosNous count only what
    // the mouse and keys do.
    calendari->OnDateClick = [&](TM61BmCalendar*, int parCasella) { clics << parCasella; };
    calendari->OnDateChange = [&](TM61BmCalendar*) { ++canvis; };
    calendari->AfterNewMonth = [&](TM61BmCalendar*, const QDate& parDe, const QDate&) { mesosNous << parDe; };
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    calendari->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(calendari->MonthNames.at(11), QStringLiteral("diciembre"));
    // Index 6 is Sunday, so the list of day names begins on Monday.
    EXPECT_EQ(calendari->DayNames.at(6), QStringLiteral("do"));
    // 1 December 2026 is a Tuesday: cell 2; the 28th in cell 29.
    EXPECT_EQ(calendari->CasellaActual(), 29);
    // RectCasella and CasellaEn must be inverses of each other, because the clicks below are aimed
    // with the first and resolved with the second.
    EXPECT_EQ(calendari->CasellaEn(calendari->RectCasella(29).center()), 29);
    CapturaFinestra(&finestra, QStringLiteral("calendario_mes"));

    // A click on the 15th (cell 16) chooses it and tells the click.
    QTest::mouseClick(calendari, Qt::LeftButton, {}, calendari->RectCasella(16).center());
    EXPECT_EQ(calendari->Date(), QDate(2026, 12, 15));
    // The click handler receives the cell, not the day: 16 for the 15th, since the month starts in
    // cell 2.
    EXPECT_EQ(clics, QList<int>({16}));
    EXPECT_EQ(canvis, 1);
    // Blank cells are ignored.
    QTest::mouseClick(calendari, Qt::LeftButton, {}, calendari->RectCasella(1).center());
    EXPECT_EQ(calendari->Date(), QDate(2026, 12, 15));
    // Keys: Down a week, Page Down into January, where the month is rebuilt.
    QTest::keyClick(calendari, Qt::Key_Down);
    EXPECT_EQ(calendari->Date(), QDate(2026, 12, 22));
    QTest::keyClick(calendari, Qt::Key_PageDown);
    // Page Down keeps the day and changes the month, here from 22 December to 22 January of the
    // next year.
    EXPECT_EQ(calendari->Date(), QDate(2027, 1, 22));
    // The first date passed to AfterNewMonth is the first day of the new month, not the chosen
    // day.
    EXPECT_EQ(mesosNous.last(), QDate(2027, 1, 1));
    // The year-back arrow.
    QTest::mousePress(calendari, Qt::LeftButton, {}, calendari->RectFletxa(0).center());
    QTest::mouseRelease(calendari, Qt::LeftButton, {}, calendari->RectFletxa(0).center());
    // Arrow 0 goes back a whole year and keeps the day and month: 22 January 2027 becomes 22
    // January 2026.
    EXPECT_EQ(calendari->Date(), QDate(2026, 1, 22));
    // The today button.
    QTest::mouseClick(calendari, Qt::LeftButton, {}, calendari->RectAvui().center());
    EXPECT_EQ(calendari->Date(), QDate::currentDate());
    // Without leaving the month, Right on its last day does nothing.
    calendari->CanviMesLliure = false;
    calendari->PosaDate(QDate(2026, 2, 28));
    QTest::keyClick(calendari, Qt::Key_Right);
    EXPECT_EQ(calendari->Date(), QDate(2026, 2, 28));
}

// An agenda-style calendar: coloured bands behind days, and a drag over days that ends on
// another day.
TEST_F(OldCalendar, BandsBehindTheDaysAndADragOverThem)
{
    using Tr = m61cale::TM61TipusTramat;
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Agenda"));
    auto* calendari = new TM61BmCalendar(&finestra);
    QFont font = calendari->font();
    font.setPixelSize(15);
    calendari->setFont(font);
    calendari->AplicaIdioma();
    calendari->PosaDate(QDate(2026, 3, 2));
    calendari->move(10, 10);
    const QColor vermell(230, 80, 60), blau(40, 90, 220), verd(0, 150, 70);
    // The calendar asks for the bands by day of the month, not by cell, and the handler fills in
    // an upper and a lower band with their colours. Days that match no branch leave the arguments
    // as they came, so they show no band.
    calendari->OnObteColorFons = [&](TM61BmCalendar*, int parDia, Tr& parSup, Tr& parInf, QColor& parColorSup,
                                     QColor& parColorInf) {
        if (parDia >= 3 && parDia <= 5) {
            // A run of days is built from three pieces: the 3rd opens it, the 4th continues it and
            // the 5th closes it. Giving both halves the same piece and colour makes one full band.
            parSup = parInf = parDia == 3 ? Tr::tW18ttCale_Inici : parDia == 5 ? Tr::tW18ttCale_Fi : Tr::tW18ttCale_Segueix;
            parColorSup = parColorInf = vermell;
        } else if (parDia == 11) {
            parSup = Tr::tW18ttCale_1EleSol_Ratllat;
            parColorSup = blau;
        } else if (parDia >= 17 && parDia <= 19) {
            // The same three pieces in outline, given to the upper band alone.
            parSup = parDia == 17 ? Tr::tW18ttCale_Inici_Voltant : parDia == 19 ? Tr::tW18ttCale_Fi_Voltant
                                                                 : Tr::tW18ttCale_Segueix_Voltant;
            parColorSup = verd;
        } else if (parDia == 24) {
            parSup = Tr::tW18ttCale_1EleSol;
            parColorSup = vermell;
            parColorInf = blau;
        }
    };
    QList<QPair<int, int>> arrossegaments;
    calendari->OnDateMouseUp = [&](TM61BmCalendar*, int parDe, int parFins) { arrossegaments << qMakePair(parDe, parFins); };
    finestra.resize(calendari->width() + 20, calendari->height() + 20);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QApplication::processEvents();
    // Reads one pixel of a fresh picture of the calendar, counted from the horizontal centre and
    // the top of the day's cell. An offset of minus half the width plus 1 therefore lies at the
    // left edge.
    const auto color = [calendari](int parDia, int parDx, int parDy) {
        const QRect cella = calendari->RectCasella(m61cale::CasellaDelDia(QDate(2026, 3, parDia), 1));
        return calendari->grab().toImage().pixelColor(cella.center().x() + parDx, cella.top() + parDy);
    };
    // The red band runs through the 4th from edge to edge; the 1st has none.
    EXPECT_EQ(color(4, -calendari->RectCasella(1).width() / 2 + 1, 4), vermell);
    EXPECT_EQ(color(1, -calendari->RectCasella(1).width() / 2 + 1, 4), QColor(Qt::white));
    // The 3rd starts round: its top-left corner stays white.
    EXPECT_EQ(color(3, -calendari->RectCasella(1).width() / 2 + 1, 3), QColor(Qt::white));
    // The outlined band: its top line green, its inside white.
    const int dalt = calendari->RectCasella(1).height() < 19 ? 1 : 2;
    EXPECT_EQ(color(18, 0, dalt), verd);
    EXPECT_EQ(color(18, 0, calendari->RectCasella(1).height() / 2), QColor(Qt::white));
    CapturaFinestra(&finestra, QStringLiteral("calendario_bandas"));

    // A drag from the 9th to the 12th.
    const QPoint de = calendari->RectCasella(m61cale::CasellaDelDia(QDate(2026, 3, 9), 1)).center();
    const QPoint fins = calendari->RectCasella(m61cale::CasellaDelDia(QDate(2026, 3, 12), 1)).center();
    QTest::mousePress(calendari, Qt::LeftButton, {}, de);
    // The event names no changing button but lists the left one as held down, which is what makes
    // it a move within a drag.
    QMouseEvent moviment(QEvent::MouseMove, fins, calendari->mapToGlobal(fins), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calendari, &moviment);
    // The end of the drag is already known during the move, before the button is released.
    EXPECT_EQ(calendari->CasellaFiArrossegament(), m61cale::CasellaDelDia(QDate(2026, 3, 12), 1));
    QTest::mouseRelease(calendari, Qt::LeftButton, {}, fins);
    ASSERT_EQ(arrossegaments.size(), 1);
    // The handler receives cells, so the expected days are converted with CasellaDelDia before
    // they are compared.
    EXPECT_EQ(arrossegaments.at(0), qMakePair(m61cale::CasellaDelDia(QDate(2026, 3, 9), 1), m61cale::CasellaDelDia(QDate(2026, 3, 12), 1)));
    EXPECT_EQ(calendari->Date(), QDate(2026, 3, 12));
    // Releasing the button clears the anchor cell to 0, so later moves do not extend a finished
    // drag.
    EXPECT_EQ(calendari->CasellaAncora(), 0);
}

// A form with one date edit near its top and one near its bottom, so that the pop-up can be tested
// both below and above its edit.
class DateEditPopup : public OldCalendar {
protected:
    void SetUp() override
    {
        OldCalendar::SetUp();
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        form_ = std::make_unique<QWidget>();
        form_->setObjectName(QStringLiteral("FACTURASF"));
        // The form follows the height of the screen. On a screen 600 pixels high it is 480 high
        // from 40, which puts Alta at 60 in the upper half and Baixa at 40 + 420 = 460 in the
        // lower one.
        form_->setGeometry(pantalla.left() + 100, pantalla.top() + 40, 360, pantalla.height() - 120);
        const auto edit = [this](int parY, const QString& parEtiqueta) {
            auto* etiqueta = new QLabel(parEtiqueta, form_.get());
            etiqueta->setGeometry(12, parY + 3, 120, 18);
            auto* data = new TM61Edit(form_.get());
            data->PosaEditTipus(TM61TipusEdit::tData);
            data->setMaxLength(8);
            data->setGeometry(140, parY, 71, 22);
            return data;
        };
        Alta = edit(20, QStringLiteral("Fecha de alta:"));
        Baixa = edit(form_->height() - 60, QStringLiteral("Fecha de baja:"));
        form_->show();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override
    {
        // The form goes first, while the framework that its edits use is still running.
        form_.reset();
        OldCalendar::TearDown();
    }
    // Compares dates and not texts: the edit's text is turned into a day number and that into a
    // QDate, so the tests do not depend on how the edit writes a date.
    QDate ValorData(TM61Edit* parEdit) const { return m61::DiesAData(m61::TexteADataSegur(parEdit->Valor())); }

    std::unique_ptr<QWidget> form_;
    // Both edits are children of form_ and are deleted with it; these pointers do not own them.
    TM61Edit* Alta = nullptr;
    TM61Edit* Baixa = nullptr;
};

TEST_F(DateEditPopup, DownOpensTheCalendarUnderTheEditAndEnterWritesTheDayBack)
{
    Alta->PosaValor(QStringLiteral("15/03/2024"));
    Alta->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Alta, Qt::Key_Down);
    tM61EditcF* finestra = CalendariEditObert();
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(Alta->CalendariObert);
    EXPECT_EQ(finestra->Calendari->Date(), QDate(2024, 3, 15));
    EXPECT_EQ(finestra->PanelTitol->text(), QStringLiteral("marzo de 2024"));
    EXPECT_TRUE(finestra->LHoy->text().endsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    const QPoint origen = Alta->mapToGlobal(QPoint(0, 0));
    // The pop-up overlaps the bottom of the edit by two pixels: under an edit 22 pixels high it
    // starts 20 below the edit's top.
    EXPECT_EQ(finestra->y(), origen.y() + Alta->height() - 2);
    // It is aligned by its right side, two pixels short of the edit's, and so extends to the left.
    EXPECT_EQ(finestra->x() + finestra->width(), origen.x() + Alta->width() - 2);
    QApplication::processEvents();
    CapturaFinestra(finestra, QStringLiteral("calendario_edit"));
    // Right goes from 15 to 16 March and Page Down to 16 April. The edit must receive this last
    // date on Return, not the one it opened with.
    QTest::keyClick(finestra->Calendari, Qt::Key_Right);
    QTest::keyClick(finestra->Calendari, Qt::Key_PageDown);
    EXPECT_EQ(finestra->PanelTitol->text(), QStringLiteral("abril de 2024"));
    QTest::keyClick(finestra->Calendari, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ValorData(Alta), QDate(2024, 4, 16));
    EXPECT_FALSE(Alta->CalendariObert);
    EXPECT_EQ(CalendariEditObert(), nullptr);
}

TEST_F(DateEditPopup, PlusInTheLowerHalfOpensItAboveAndEscapeWritesNothing)
{
    Baixa->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Baixa, Qt::Key_Plus);
    tM61EditcF* finestra = CalendariEditObert();
    ASSERT_NE(finestra, nullptr);
    // An empty edit starts on today.
    EXPECT_EQ(finestra->Calendari->Date(), QDate::currentDate());
    // The lower edge of the pop-up ends two pixels above the edit's top.
    EXPECT_EQ(finestra->y(), Baixa->mapToGlobal(QPoint(0, 0)).y() - finestra->height() - 2);
    // The day is moved first, so that Escape has a change to discard.
    QTest::keyClick(finestra->Calendari, Qt::Key_Left);
    QTest::keyClick(finestra->Calendari, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(CalendariEditObert(), nullptr);
    // An empty date edit may still show its slashes and blanks, so these are removed before the
    // text is tested for emptiness.
    EXPECT_TRUE(Baixa->Valor().trimmed().remove(QLatin1Char('/')).trimmed().isEmpty());
    EXPECT_FALSE(Baixa->CalendariObert);
    // A click on a day takes it at once; an excluded day is refused.
    Baixa->PosaValor(QStringLiteral("10/06/2025"));
    // The handler runs before the calendar is shown and excludes 12 June, written as year, month
    // and day without separators. The excluded day then also appears among the calendar's marked
    // dates.
    Baixa->OnAbansCalendari = [](tM61EditcF* parCalendari) { parCalendari->DatesExcloses << QStringLiteral("20250612"); };
    QTest::keyClick(Baixa, Qt::Key_Plus);
    // The earlier pop-up has been closed, so the pointer must be fetched again.
    finestra = CalendariEditObert();
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->Calendari->DatesMarcades.contains(QDate(2025, 6, 12)));
    const int casella12 = m61cale::CasellaDelDia(QDate(2025, 6, 12), 1);
    QTest::mouseClick(finestra->Calendari, Qt::LeftButton, {}, finestra->Calendari->RectCasella(casella12).center());
    EXPECT_EQ(CalendariEditObert(), finestra);  // still open: the 12th may not be chosen
    const int casella13 = m61cale::CasellaDelDia(QDate(2025, 6, 13), 1);
    QTest::mouseClick(finestra->Calendari, Qt::LeftButton, {}, finestra->Calendari->RectCasella(casella13).center());
    QApplication::processEvents();
    // No Return was pressed: the click on an allowed day both wrote the date and ended the choice.
    EXPECT_EQ(ValorData(Baixa), QDate(2025, 6, 13));
}

// The year view: twelve small calendars; the pop-up carries the keys across months.
TEST_F(DateEditPopup, TheYearViewMovesAcrossItsMonths)
{
    Alta->PosaValor(QStringLiteral("31/01/2025"));
    Alta->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Alta, Qt::Key_Down);
    tM61EditcF* finestra = CalendariEditObert();
    ASSERT_NE(finestra, nullptr);
    // Kept to check at the end that leaving the year view puts the window back exactly here.
    const QPoint llocMes = finestra->pos();
    QTest::keyClick(finestra->Calendari, Qt::Key_Plus, Qt::KeypadModifier);
    ASSERT_TRUE(finestra->VistaAny);
    // This has to stop the test when it fails, because months are taken from the list by index
    // below.
    ASSERT_EQ(finestra->CalendarisMes.size(), 12);
    EXPECT_EQ(finestra->size(), QSize(748, 597));
    EXPECT_FALSE(finestra->Calendari->isVisible());
    EXPECT_EQ(finestra->PanelTitol->text(), QStringLiteral("2025"));
    TM61BmCalendar* gener = finestra->CalendarisMes.at(0);
    TM61BmCalendar* febrer = finestra->CalendarisMes.at(1);
    EXPECT_EQ(gener->Date(), QDate(2025, 1, 31));
    // The month that holds the edit's date keeps the 31st; February has no chosen day and stands
    // on its 1st.
    EXPECT_EQ(febrer->Date(), QDate(2025, 2, 1));
    EXPECT_FALSE(gener->MostraFletxes);
    // A small calendar may not leave its own month, so a key that crosses the border has to be
    // carried on by the pop-up.
    EXPECT_FALSE(gener->CanviMesLliure);
    // Four columns of three rows, each overlapping the one before by five pixels.
    EXPECT_EQ(febrer->x() - gener->x(), gener->width() - 5);
    EXPECT_EQ(finestra->CalendarisMes.at(4)->y() - gener->y(), gener->height());
    QApplication::processEvents();
    CapturaFinestra(finestra, QStringLiteral("calendario_vista_anual"));
    gener->setFocus();
    QTest::keyClick(gener, Qt::Key_Right);
    // Right on 31 January passes to the next calendar: the pop-up's date becomes 1 February and
    // the focus moves along with it.
    EXPECT_EQ(finestra->Data, QDate(2025, 2, 1));
    EXPECT_TRUE(febrer->hasFocus());
    // 20 February: the calendar moves by itself to the 27th.
    febrer->PosaDate(QDate(2025, 2, 20));
    // The date is set in the small calendar and in the pop-up, so that both start the next key
    // from the 20th.
    finestra->PosaData(QDate(2025, 2, 20));
    QTest::keyClick(febrer, Qt::Key_Down);
    EXPECT_EQ(finestra->Data, QDate(2025, 2, 27));
    QTest::keyClick(febrer, Qt::Key_PageUp);
    EXPECT_EQ(finestra->Data, QDate(2025, 1, 27));
    QTest::mouseClick(finestra->PeriodePuja, Qt::LeftButton);
    // In the year view this button moves by a whole year, from 27 January 2025 to the same day of
    // 2026.
    EXPECT_EQ(finestra->Data, QDate(2026, 1, 27));
    EXPECT_EQ(finestra->PanelTitol->text(), QStringLiteral("2026"));
    // Back to the month view, where the opener placed it.
    QTest::keyClick(finestra->CalendarisMes.at(0), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(finestra->VistaAny);
    EXPECT_EQ(finestra->size(), QSize(203, 230));
    EXPECT_EQ(finestra->pos(), llocMes);
    EXPECT_EQ(finestra->PanelTitol->text(), QStringLiteral("enero de 2026"));
    QTest::keyClick(finestra->Calendari, Qt::Key_Return);
    QApplication::processEvents();
    // Return writes the date reached in the year view, so changing back to the month view did not
    // lose it.
    EXPECT_EQ(ValorData(Alta), QDate(2026, 1, 27));
}

}  // namespace
