// The old data grid's record bar: its six buttons' places, a held button's repetition (at once,
// 500 ms later, then every 100 ms, until released or disabled), and the track that pages back
// above the middle and forward from it; right-button presses do nothing.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BarraScrollV.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the data grid's bar does with the operations: here they are counted by name.
class TM61ProvaBarraScrollV : public TM61BarraScrollV {
public:
    // Operation names in the order they ran. Tests compare the whole list, so an operation that
    // ran twice, or a second one that ran beside the expected one, fails as surely as one that
    // never ran.
    QStringList Fetes;
    void PagAntExec() override { Fetes << QStringLiteral("PagAnt"); }
    void RegAntExec() override { Fetes << QStringLiteral("RegAnt"); }
    void RegSegExec() override { Fetes << QStringLiteral("RegSeg"); }
    void PagSegExec() override { Fetes << QStringLiteral("PagSeg"); }
    void UltExec() override { Fetes << QStringLiteral("Ult"); }
    void PriExec() override { Fetes << QStringLiteral("Pri"); }
};

// Fixture with a live bar inside a shown window. The bar is made with new but handed to finestra_
// as its parent, so the window deletes it and the fixture must not.
class OldRecordBar : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        finestra_.resize(200, 300);
        barra_ = new TM61ProvaBarraScrollV;
        barra_->setParent(&finestra_);
        // The bar is exactly one button wide and 300 high, so the heights the tests derive start
        // from 300: the middle is row 150, and the last button begins at 300 less one button
        // height.
        barra_->setGeometry(180, 0, TM61BarraScrollV::AmpladaBoto(), 300);
        finestra_.show();
        // Delivers the pending show and resize events, so the tests read the geometry of a bar
        // that is already on screen.
        QApplication::processEvents();
    }
    QWidget finestra_;
    TM61ProvaBarraScrollV* barra_ = nullptr;
};

TEST_F(OldRecordBar, ThreeButtonsAtTheTopThreeAtTheBottomEachRunningItsOperation)
{
    const int h = TM61BarraScrollV::AlcadaBoto();
    const int alt = barra_->height();
    struct Cas {
        TM61BotoBarraScroll* Boto;
        int Top;
        const char* Operacio;
    };
    // The upper three places count down from 0, the lower three back from the bar's height. With a
    // height of 300 the last three tops are 300 - 3h, 300 - 2h and 300 - h, which ties them to the
    // bottom edge whatever h is.
    const Cas casos[] = {{barra_->bs_Pri, 0, "Pri"},           {barra_->bs_PagAnt, h, "PagAnt"},
                         {barra_->bs_RegAnt, 2 * h, "RegAnt"}, {barra_->bs_RegSeg, alt - 3 * h, "RegSeg"},
                         {barra_->bs_PagSeg, alt - 2 * h, "PagSeg"}, {barra_->bs_Ult, alt - h, "Ult"}};
    for (const Cas& cas : casos) {
        EXPECT_EQ(cas.Boto->geometry(), QRect(0, cas.Top, TM61BarraScrollV::AmpladaBoto(), h)) << cas.Operacio;
        // Emptied before each click, so the one-element comparison below sees this button's
        // operation alone.
        barra_->Fetes.clear();
        QTest::mouseClick(cas.Boto, Qt::LeftButton);
        EXPECT_EQ(barra_->Fetes, QStringList{QLatin1String(cas.Operacio)});
    }
    // Two captures: without themes and PagSeg enabled, then with themes and PagSeg disabled. The
    // clicks come before this loop because the second pass leaves that button disabled.
    for (bool temes : {false, true}) {
        PosaEstilVisualActiu(temes);
        barra_->bs_PagSeg->setEnabled(!temes);
        barra_->update();
        CapturaFinestra(barra_, temes ? QStringLiteral("barra_registros_temas") : QStringLiteral("barra_registros"));
    }
}

TEST_F(OldRecordBar, AHeldButtonRepeatsUntilReleasedOrDisabled)
{
    TM61BotoBarraScroll* boto = barra_->bs_RegSeg;
    QTest::mousePress(boto, Qt::LeftButton);
    // The press itself already ran the operation once, before any timer tick.
    EXPECT_EQ(barra_->Fetes.size(), 1);
    // An ASSERT rather than an EXPECT, because the following lines dereference the timer.
    ASSERT_NE(boto->TemporitzadorRepeticio(), nullptr);
    EXPECT_EQ(boto->TemporitzadorRepeticio()->interval(), 500);
    // The repetition step is called directly instead of waiting half a second. It runs the
    // operation again and shortens the interval from 500 to 100; the second call must leave it at
    // 100. One press and two steps make the three entries checked below.
    boto->Repeteix();
    EXPECT_EQ(boto->TemporitzadorRepeticio()->interval(), 100);
    boto->Repeteix();
    EXPECT_EQ(barra_->Fetes, QStringList(3, QStringLiteral("RegSeg")));
    QTest::mouseRelease(boto, Qt::LeftButton);
    EXPECT_EQ(boto->TemporitzadorRepeticio(), nullptr);
    EXPECT_EQ(barra_->Fetes.size(), 3);  // the release runs nothing more

    // A second hold, which ends by disabling instead of releasing: the press takes the count from
    // 3 to 4, and the timer must be gone although no release event was sent.
    QTest::mousePress(boto, Qt::LeftButton);
    boto->setEnabled(false);
    EXPECT_EQ(boto->TemporitzadorRepeticio(), nullptr);
    EXPECT_EQ(barra_->Fetes.size(), 4);

    // The right button runs nothing.
    barra_->Fetes.clear();
    QTest::mousePress(barra_->bs_Pri, Qt::RightButton);
    // Checked while the right button is still down: neither an operation nor a repeat timer may
    // have started.
    EXPECT_EQ(barra_->bs_Pri->TemporitzadorRepeticio(), nullptr);
    QTest::mouseRelease(barra_->bs_Pri, Qt::RightButton);
    EXPECT_TRUE(barra_->Fetes.isEmpty());
}

TEST_F(OldRecordBar, TheTrackPagesBackAboveTheMiddleAndForwardFromIt)
{
    const int h = TM61BarraScrollV::AlcadaBoto();
    const int alt = barra_->height();
    struct Cas {
        int Y;
        Qt::MouseButton Boto;
        QStringList Fetes;
    };
    // With a height of 300, row 150 pages forward and row 149 back, so the middle row belongs to
    // the lower half. The rows 3h + 1 and 300 - 3h - 1 test the two ends of the track, close to
    // the button groups. The last case repeats the middle row with the right button and expects an
    // empty list.
    const Cas casos[] = {{alt / 2, Qt::LeftButton, {QStringLiteral("PagSeg")}},
                         {alt / 2 - 1, Qt::LeftButton, {QStringLiteral("PagAnt")}},
                         {3 * h + 1, Qt::LeftButton, {QStringLiteral("PagAnt")}},
                         {alt - 3 * h - 1, Qt::LeftButton, {QStringLiteral("PagSeg")}},
                         {alt / 2, Qt::RightButton, {}}};
    for (const Cas& cas : casos) {
        barra_->Fetes.clear();
        // The click goes to the bar itself and not to a child button, so it exercises the track's
        // own mouse handling.
        QTest::mouseClick(barra_, cas.Boto, {}, QPoint(2, cas.Y));
        EXPECT_EQ(barra_->Fetes, cas.Fetes) << cas.Y;
    }
}

}  // namespace
