// The old date picker after the converter's start-up: its button opens the calendar pop-up
// for its edit, a day typed alone is completed from the default date when the picker is left,
// a blank picker stays blank only when allowed, a date that does not convert holds Enter, and
// Backspace at the start of the form's first picker does not wrap round; low on the screen the
// calendar opens above the picker.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61CALE1.h"
#include "M61DTPCK.h"
#include "M61EDITC.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OldDatePicker : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        form_ = std::make_unique<QWidget>();
        form_->setObjectName(QStringLiteral("ADJUNTOSF"));
        form_->setWindowTitle(QStringLiteral("Documentos adjuntos"));
        form_->resize(360, 150);
        const auto selector = [this](int parY, const QString& parEtiqueta) {
            auto* etiqueta = new QLabel(parEtiqueta, form_.get());
            etiqueta->setGeometry(12, parY + 2, 120, 18);
            auto* picker = new TM61DatePicker(form_.get());
            picker->move(140, parY);
            return picker;
        };
        Des = selector(20, QStringLiteral("Desde fecha:"));
        Fins = selector(50, QStringLiteral("Hasta fecha:"));
        Nota = new TM61Edit(form_.get());
        Nota->setGeometry(140, 80, 180, 22);
        form_->show();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override
    {
        if (tM61EditcF* obert = CalendariEditObert())
            delete obert;
        form_.reset();
        StartedFramework::TearDown();
    }
    void Tecleja(TM61DatePicker* parPicker, const QString& parText)
    {
        parPicker->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        parPicker->Edit()->selectAll();
        QTest::keyClicks(parPicker->Edit(), parText);
    }

    std::unique_ptr<QWidget> form_;
    TM61DatePicker* Des = nullptr;
    TM61DatePicker* Fins = nullptr;
    TM61Edit* Nota = nullptr;
};

TEST_F(OldDatePicker, TheButtonOpensTheCalendarForItsEdit)
{
    EXPECT_EQ(Des->size(), QSize(97, 21));
    EXPECT_EQ(Des->Boto()->width() + TM61DatePicker::Separacio() + Des->Edit()->width(), 97);
    Des->PosaDate(QDate(2025, 6, 10));
    EXPECT_EQ(Des->Edit()->text(), QStringLiteral("10/06/25"));
    QTest::mouseClick(Des->Boto(), Qt::LeftButton);
    tM61EditcF* finestra = CalendariEditObert();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->EditOrigen, Des->Edit());
    EXPECT_EQ(finestra->Calendari->Date(), QDate(2025, 6, 10));
    CapturaFinestra(form_.get(), QStringLiteral("selector_fecha"));
    QTest::keyClick(finestra->Calendari, Qt::Key_Down);
    QTest::keyClick(finestra->Calendari, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Des->Date(), QDate(2025, 6, 17));
}

TEST_F(OldDatePicker, LeavingCompletesTheTypedDay)
{
    const QString formatPrograma = QLocale().dateFormat(QLocale::ShortFormat);
    Des->PosaDataDefecte(QDate(2025, 6, 10));
    int entrades = 0;
    QDate enSortir;
    Des->OnEnter = [&](TM61DatePicker*) { ++entrades; };
    Des->OnExit = [&](TM61DatePicker* parPicker) { enSortir = parPicker->Date(); };
    Nota->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Tecleja(Des, QStringLiteral("5"));
    Nota->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(entrades, 1);
    EXPECT_EQ(enSortir, QDate(2025, 6, 5));  // the window sees the completed date
    EXPECT_EQ(Des->Date(), QDate(2025, 6, 5));
    EXPECT_EQ(Des->Edit()->text(), QStringLiteral("05/06/25"));
    // Writing a date formats the picker alone.
    Fins->PosaDate(QDate(2031, 1, 2));
    EXPECT_EQ(Fins->Edit()->text(), QStringLiteral("02/01/31"));
    EXPECT_EQ(QLocale().dateFormat(QLocale::ShortFormat), formatPrograma);
}

TEST_F(OldDatePicker, ABlankPickerStaysBlankOnlyWhenAllowed)
{
    struct Cas {
        bool DeixaBuida;
        QDate Esperada;
    };
    for (const Cas& cas : {Cas{true, QDate()}, Cas{false, QDate::currentDate()}}) {
        Fins->DeixaBuida = cas.DeixaBuida;
        Fins->PosaDate(QDate());
        Fins->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        Nota->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(Fins->Date(), cas.Esperada) << cas.DeixaBuida;
    }
}

TEST_F(OldDatePicker, EnterNeedsADateAndBackspaceDoesNotWrap)
{
    Tecleja(Fins, QStringLiteral("310225"));
    QTest::keyClick(Fins->Edit(), Qt::Key_Return);
    EXPECT_TRUE(Fins->Edit()->hasFocus());  // 31 February: held
    Tecleja(Fins, QStringLiteral("280225"));
    QTest::keyClick(Fins->Edit(), Qt::Key_Return);
    EXPECT_TRUE(Nota->hasFocus());
    // From the start of the first picker Backspace goes nowhere; from the second to the first.
    Des->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Des->Edit()->setCursorPosition(0);
    QTest::keyClick(Des->Edit(), Qt::Key_Backspace);
    EXPECT_TRUE(Des->Edit()->hasFocus());
    Fins->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Fins->Edit()->selectAll();
    QTest::keyClick(Fins->Edit(), Qt::Key_Backspace);
    EXPECT_TRUE(Des->Edit()->hasFocus());
}

}  // namespace

namespace {

// In the lower half of the screen the picker's calendar opens above its edit, as the date
// edits' pop-up does.
TEST_F(OldDatePicker, InTheLowerHalfTheCalendarOpensAboveTheEdit)
{
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    form_->move(pantalla.left() + 40, pantalla.top() + pantalla.height() * 2 / 3);
    QApplication::processEvents();
    ASSERT_GT(Fins->mapToGlobal(QPoint(0, 0)).y(), pantalla.center().y());
    Fins->PosaDate(QDate(2026, 12, 28));
    QTest::mouseClick(Fins->Boto(), Qt::LeftButton);
    tM61EditcF* finestra = CalendariEditObert();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->EditOrigen, Fins->Edit());
    EXPECT_EQ(finestra->y(), Fins->Edit()->mapToGlobal(QPoint(0, 0)).y() - finestra->height() - 2);
    EXPECT_EQ(finestra->Calendari->Date(), QDate(2026, 12, 28));
    CapturaFinestra(finestra, QStringLiteral("selector_fecha_mitad_inferior"));
    QTest::keyClick(finestra->Calendari, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Fins->Date(), QDate(2026, 12, 28));
}

}  // namespace
