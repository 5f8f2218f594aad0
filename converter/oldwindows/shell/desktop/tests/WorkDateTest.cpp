// The work date dialog from the main window (the header's date and menu item 9610): a day typed
// alone or a day and month take the rest from today, an invalid text is today, H is today also
// from the edit; OK stores the whole day as the user's work date and shows it in the header.

#include "OldProgramSteps.h"

#include "M61CALE1.h"
#include "M61CVIDT.h"
#include "M61Edit.h"

#include <QAction>
#include <QLabel>

namespace {

class WorkDate : public OldProgramLogin {
protected:
    void TearDown() override
    {
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }
    // Types parText into the date edit (emptied first) and answers the calendar's date.
    static QDate Escriu(TM61CVIDTF* parDialeg, const QString& parText)
    {
        parDialeg->DataTreball->setFocus();
        parDialeg->DataTreball->selectAll();
        QTest::keyClick(parDialeg->DataTreball, Qt::Key_Delete);
        QTest::keyClicks(parDialeg->DataTreball, parText);
        return parDialeg->Calendari->Date();
    }
};

TEST_F(WorkDate, TypedDatesTakeTheRestFromTodayAndOkStoresTheDay)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    const QDate avui = QDate::currentDate();
    bool obert = false;
    ResponModal("TM61CVIDTF", [&](QWidget* parModal) {
        obert = true;
        auto* dialeg = static_cast<TM61CVIDTF*>(parModal);
        EXPECT_EQ(dialeg->Titol->text(), QStringLiteral("Cambio de Fecha"));
        EXPECT_TRUE(dialeg->LHoy->text().endsWith(avui.toString(QStringLiteral("dd/MM/yyyy")))) << dialeg->LHoy->text().toStdString();
        EXPECT_EQ(Escriu(dialeg, QStringLiteral("5")), QDate(avui.year(), avui.month(), 5));
        EXPECT_EQ(Escriu(dialeg, QStringLiteral("5/3")), QDate(avui.year(), 3, 5));
        EXPECT_TRUE(dialeg->PanelTitol->text().endsWith(QStringLiteral(" de %1").arg(avui.year())));
        // Leaving the edit writes the calendar's date back as dd/MM/yy.
        dialeg->Aceptar->setFocus();
        EXPECT_EQ(dialeg->DataTreball->text(), QDate(avui.year(), 3, 5).toString(QStringLiteral("dd/MM/yy")));
        EXPECT_EQ(Escriu(dialeg, QStringLiteral("45/13")), avui);
        Escriu(dialeg, QStringLiteral("5/3"));
        // H in the edit is today, not a letter.
        QTest::keyClick(dialeg->DataTreball, Qt::Key_H);
        EXPECT_EQ(dialeg->Calendari->Date(), avui);
        EXPECT_FALSE(dialeg->DataTreball->text().contains(u'h', Qt::CaseInsensitive));
        Escriu(dialeg, QStringLiteral("5/3"));
        CapturaFinestra(dialeg, QStringLiteral("work_date_dialog"));
        dialeg->Aceptar->click();
    });
    QTest::mouseClick(principal->Data, Qt::LeftButton);
    ASSERT_TRUE(obert);
    const QDate dia(avui.year(), 3, 5);
    EXPECT_EQ(M61GLOB->DataTreball, QDateTime(dia, QTime(0, 0)));
    EXPECT_EQ(principal->Data->text(), dia.toString(QStringLiteral("dd/MM/yy")));
    EXPECT_EQ(CampUsuari(QStringLiteral("A"), QStringLiteral("U_FECHA")), dia.toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(WorkDate, TodayFromTheLabelIsStoredWithoutItsTimeAndCancelStoresNothing)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    const QDateTime abans = M61GLOB->DataTreball;
    ResponModal("TM61CVIDTF", [](QWidget* parModal) {
        auto* dialeg = static_cast<TM61CVIDTF*>(parModal);
        QTest::keyClicks(dialeg->DataTreball, QStringLiteral("1/1"));
        QTest::keyClick(dialeg, Qt::Key_Escape);
    });
    principal->ItemMenu(9610)->trigger();
    EXPECT_EQ(M61GLOB->DataTreball, abans);

    ResponModal("TM61CVIDTF", [](QWidget* parModal) {
        auto* dialeg = static_cast<TM61CVIDTF*>(parModal);
        Escriu(dialeg, QStringLiteral("1/1"));
        QTest::mouseClick(dialeg->LHoy, Qt::LeftButton);
        EXPECT_EQ(dialeg->Calendari->Date(), QDate::currentDate());
        QTest::keyClick(dialeg->Calendari, Qt::Key_Return);
    });
    principal->ItemMenu(9610)->trigger();
    EXPECT_EQ(M61GLOB->DataTreball, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(M61GLOB->DataTreball.time(), QTime(0, 0));
}

}  // namespace
