// The date picker opened for a date edit: its size and place, the date it opens on, limits,
// blocked dates, the keys and the two views, and what it writes back.

#include "M72.Finestres.Calendari.h"

#include "Buttons.h"
#include "TypedEdit.h"

#include <QLabel>

#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The edit is a child of pare, which deletes it; the placement checks start from its position
// there.
struct Selector : testing::Test {
    void SetUp() override
    {
        pare.setGeometry(100, 80, 500, 300);
        edit = new tM72Edit(&pare);
        edit->PosaTipus(tData);
        edit->setGeometry(250, 40, 90, 22);
        pare.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pare));
    }
    // The picker outlives each test, so it is closed here in case a failed check left it open. The
    // pointer is null while no test has opened it.
    void TearDown() override
    {
        if (TM72FinestraCalendari* f = FinestraCalendari())
            f->close();
    }
    // The text and the hook are set before the request, because opening reads the one and calls
    // the other. Without parHook an empty function replaces the hook of an earlier call.
    TM72FinestraCalendari* Obre(const QString& parValor, std::function<void(QObject*)> parHook = {})
    {
        edit->PosaTextSenseFormat(parValor);
        edit->OnMostraCalendari = std::move(parHook);
        ObreCalendariPerEdit(edit);
        TM72FinestraCalendari* f = FinestraCalendari();
        EXPECT_NE(f, nullptr);
        if (f)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    void Tecla(TM72FinestraCalendari* parF, Qt::Key parTecla)
    {
        // The key goes to the child that would have the keyboard, which in the twelve-month view
        // changes with the month. focusWidget() answers even while the window is not the active
        // one.
        QWidget* focus = parF->focusWidget() ? parF->focusWidget() : parF;
        QTest::keyClick(focus, parTecla);
    }
    // The edit's value as a date (the edit keeps its year with four digits).
    QDate DataEdit() const
    {
        const QString t = edit->TextSenseFormat();
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        // With a two-digit year Qt reads the 1900s, so 29/02/24 comes out as 1924 and the added
        // century makes it 2024.
        return d.isValid() ? d : QDate::fromString(t, QStringLiteral("dd/MM/yy")).addYears(100);
    }
    QWidget pare;
    tM72Edit* edit = nullptr;
};

TEST_F(Selector, OpensOnTheEditsDateBelowItAndWritesTheChosenDay)
{
    TM72FinestraCalendari* f = Obre(QStringLiteral("29/02/24"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), QSize(203, 230));
    EXPECT_EQ(f->Data(), QDate(2024, 2, 29));
    EXPECT_EQ(f->Calendari->Date(), QDate(2024, 2, 29));
    const QPoint editGlobal = edit->mapToGlobal(QPoint(0, 0));
    // The picker's right edge lies 2 pixels left of the edit's: an edit at x 350, 90 wide, gives
    // 350 + 90 - 203 - 2 = 235. Its top covers the edit's last 2 rows.
    EXPECT_EQ(f->x(), std::max(edit->screen()->geometry().left(), editGlobal.x() + edit->width() - 203 - 2));
    EXPECT_EQ(f->y(), editGlobal.y() + edit->height() - 2);
    EXPECT_TRUE(f->PanellTitol->text().endsWith(QStringLiteral(" de 2024")));
    Tecla(f, Qt::Key_Right);
    EXPECT_EQ(f->Data(), QDate(2024, 3, 1));
    Tecla(f, Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(DataEdit(), QDate(2024, 3, 1));
    // One window serves every request; Esc writes nothing.
    TM72FinestraCalendari* otra = Obre(QString());
    EXPECT_EQ(otra, f);
    EXPECT_EQ(f->Data(), QDate::currentDate());
    // Left changes the picker's date only; after Escape the empty edit must still be empty.
    Tecla(f, Qt::Key_Left);
    Tecla(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(edit->TextSenseFormat().trimmed(), QString());
}

TEST_F(Selector, AnEditInTheLowerHalfGetsThePickerAboveIt)
{
    const QRect pantalla = edit->screen()->geometry();
    // The edit lands about 50 pixels from the screen's left edge, so 50 + 90 - 203 - 2 is negative
    // and x is held at the edge. Vertically, 60 + 40 puts it below the middle.
    pare.move(pantalla.left() - 200, pantalla.top() + pantalla.height() / 2 + 60);
    QTest::qWait(0);
    TM72FinestraCalendari* f = Obre(QStringLiteral("10/10/20"));
    ASSERT_NE(f, nullptr);
    const QPoint editGlobal = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(f->y(), editGlobal.y() - 230 - 2);
    EXPECT_EQ(f->x(), std::max(pantalla.left(), editGlobal.x() + edit->width() - 203 - 2));
    EXPECT_GE(f->x(), pantalla.left());
}

// Valor is the text the edit starts with, Edit the same value as a date, which a refused accept
// must leave, and Obre the date shown after limiting to March 2023.
struct tLimits {
    const char* Nom;
    QString Valor;
    QDate Edit;
    QDate Obre;
};

class SelectorLimits : public Selector, public testing::WithParamInterface<tLimits> {};

TEST_P(SelectorLimits, OpensInsideTheLimits)
{
    // The hook sets the limits before the opening date is settled. An ASSERT inside it leaves only
    // the lambda, so f is checked again outside.
    TM72FinestraCalendari* f = Obre(GetParam().Valor, [](QObject* parFinestra) {
        auto* f = qobject_cast<TM72FinestraCalendari*>(parFinestra);
        ASSERT_NE(f, nullptr);
        f->SetDataMin(QDate(2023, 3, 1));
        f->SetDataMax(QDate(2023, 3, 31));
    });
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Data(), GetParam().Obre);
    // PageDown leaves the limits: that date is refused, the window stays.
    Tecla(f, Qt::Key_PageDown);
    EXPECT_EQ(f->Data().month(), 4);
    Tecla(f, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(DataEdit(), GetParam().Edit);
    // Back with the period button: inside again, accepted.
    f->PeriodeBaixa->click();
    Tecla(f, Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    // A month forward and back may lose days: 31 March goes to 30 April and returns as 30 March.
    EXPECT_EQ(DataEdit(), GetParam().Obre.addMonths(1).addMonths(-1));
}

// A date after the limits moves to the last allowed day, one before them to the first, and one
// inside stays.
INSTANTIATE_TEST_SUITE_P(Limits, SelectorLimits,
                         testing::Values(tLimits{"May", QStringLiteral("12/05/23"), QDate(2023, 5, 12), QDate(2023, 3, 31)},
                                         tLimits{"January", QStringLiteral("12/01/23"), QDate(2023, 1, 12), QDate(2023, 3, 1)},
                                         tLimits{"Inside", QStringLiteral("12/03/23"), QDate(2023, 3, 12), QDate(2023, 3, 12)}),
                         [](const testing::TestParamInfo<tLimits>& i) { return std::string(i.param.Nom); });

TEST_F(Selector, LimitsTheWrongWayRoundLetNothingBeChosen)
{
    TM72FinestraCalendari* f = Obre(QStringLiteral("15/06/22"), [](QObject* parFinestra) {
        auto* f = static_cast<TM72FinestraCalendari*>(parFinestra);
        f->SetDataMin(QDate(2022, 6, 30));
        f->SetDataMax(QDate(2022, 6, 1));
    });
    ASSERT_NE(f, nullptr);
    // No date lies from 30 June to 1 June, so the calendar has its restriction on with an empty
    // list, and neither arrows nor clicks move the date.
    EXPECT_TRUE(f->Calendari->OnlyValidDates());
    EXPECT_TRUE(f->Calendari->ValidDates().isEmpty());
    for (Qt::Key t : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        Tecla(f, t);
    EXPECT_EQ(f->Data(), QDate(2022, 6, 15));
    QTest::mouseClick(f->Calendari, Qt::LeftButton, Qt::NoModifier,
                      f->Calendari->GetRectFromIndex(f->Calendari->CurrentDateIndex + 1).center());
    Tecla(f, Qt::Key_A);
    Tecla(f, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(DataEdit(), QDate(2022, 6, 15));
}

TEST_F(Selector, ABlockedDateIsNotAcceptedAnotherIs)
{
    // Static because the picker stores only the pointer and outlives this test.
    static const QStringList bloquejades = {QStringLiteral("20240102"), QStringLiteral("20240110")};
    TM72FinestraCalendari* f = Obre(QStringLiteral("10/01/24"), [](QObject* parFinestra) {
        static_cast<TM72FinestraCalendari*>(parFinestra)->DatesBloquejades = &bloquejades;
    });
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Calendari->DatesBloquejades, (QList<QDate>{QDate(2024, 1, 2), QDate(2024, 1, 10)}));
    Tecla(f, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(DataEdit(), QDate(2024, 1, 10));
    tM72Calendari* c = f->Calendari;
    // 1 January 2024 is a Monday, so the month begins in cell 1 and cell 1 + 14 is the 15th. A
    // click on a free day accepts it without Return.
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->GetRectFromIndex(c->GetMonthBegin() + 14).center());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(DataEdit(), QDate(2024, 1, 15));
}

TEST_F(Selector, TwelveMonthsFollowTheDateAcrossTheYear)
{
    TM72FinestraCalendari* f = Obre(QStringLiteral("31/12/24"));
    ASSERT_NE(f, nullptr);
    Tecla(f, Qt::Key_Plus);
    ASSERT_TRUE(f->Mostrar12Mesos());
    EXPECT_EQ(f->size(), QSize(748, 597));
    const QRect pantalla = f->screen()->geometry();
    EXPECT_EQ(f->pos(), QPoint(pantalla.left() + (pantalla.width() - 748) / 2, pantalla.top() + (pantalla.height() - 597) / 2));
    EXPECT_EQ(f->PanellTitol->text(), QStringLiteral("2024"));
    EXPECT_TRUE(f->Calendaris[11]->hasFocus());
    // Right on 31 December crosses the year: all twelve calendars take 2025 and the focus passes
    // to January's, so the next key acts there.
    Tecla(f, Qt::Key_Right);
    EXPECT_EQ(f->Data(), QDate(2025, 1, 1));
    EXPECT_EQ(f->PanellTitol->text(), QStringLiteral("2025"));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(f->Calendaris[std::size_t(m - 1)]->CurrentYear, 2025) << m;
    EXPECT_EQ(f->Calendaris[0]->Date(), QDate(2025, 1, 1));
    EXPECT_TRUE(f->Calendaris[0]->hasFocus());
    // Inside a month the key moves in that month's calendar.
    Tecla(f, Qt::Key_Right);
    EXPECT_EQ(f->Data(), QDate(2025, 1, 2));
    Tecla(f, Qt::Key_PageDown);
    EXPECT_EQ(f->Data(), QDate(2025, 2, 2));
    Tecla(f, Qt::Key_Minus);
    EXPECT_FALSE(f->Mostrar12Mesos());
    EXPECT_EQ(f->size(), QSize(203, 230));
    EXPECT_EQ(f->Data(), QDate(2025, 2, 2));
    EXPECT_EQ(f->Calendari->Date(), QDate(2025, 2, 2));
    f->BotoCALENDARI->click();
    EXPECT_TRUE(f->Mostrar12Mesos());
    EXPECT_EQ(f->Calendaris[1]->Date(), QDate(2025, 2, 2));
    // In this view the period button steps a year; in the one-month view it steps a month.
    f->PeriodePuja->click();
    EXPECT_EQ(f->Data(), QDate(2026, 2, 2));
}

TEST_F(Selector, TodayAndAnythingButADateEdit)
{
    TM72FinestraCalendari* f = Obre(QStringLiteral("01/01/01"));
    ASSERT_NE(f, nullptr);
    // H takes today and accepts it in one key.
    Tecla(f, Qt::Key_H);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(DataEdit(), QDate::currentDate());
    tM72Edit texte(&pare);
    texte.PosaTipus(tCaracter);
    ObreCalendariPerEdit(&texte);
    EXPECT_FALSE(f->isVisible());
    // ObreCalendariPerEdit takes a QObject, so a plain widget must be turned away just like an
    // edit of another type.
    ObreCalendariPerEdit(&pare);
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
