// The old windows' hints after the converter's start-up: the program's hint window renders a
// one-line hint as one "<h3>" paragraph and a longer one as an "<h1>" title over its lines; the
// old framework's own marker file "C:\VELTR\M61_NO_HINT.TXT" switches plain hints off, never the
// help-page ones, and the current program's marker does not switch the old hints off.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "HintHtml.h"
#include "M61Edit.h"
#include "M72.Controls.Hint.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHelpEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OldHints : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        OblidaMarcaHintsPlans();
        finestra_.setGeometry(AreaTreball().adjusted(0, 0, 0, -200));
        edit_ = new TM61Edit(&finestra_);
        edit_->setGeometry(40, 40, 120, 21);
        finestra_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra_));
    }
    void TearDown() override
    {
        if (TM72Hint::Actual())
            TM72Hint::Actual()->hide();
        OblidaMarcaHintsPlans();
        StartedFramework::TearDown();
    }
    // The platform's tooltip request over the edit, with the mouse there.
    bool DemanaHint(const QString& parHint)
    {
        edit_->setToolTip(parHint);
        const QPoint global = edit_->mapToGlobal(QPoint(5, 5));
        QCursor::setPos(global);
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), global);
        QApplication::sendEvent(edit_, &event);
        return TM72Hint::Actual() && TM72Hint::Actual()->isVisible();
    }
    static void CreaMarca(const QString& parFitxer)
    {
        QFile marca(CamiLocal(parFitxer));
        ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    }
    QWidget finestra_;
    TM61Edit* edit_ = nullptr;
};

TEST_F(OldHints, OneLineIsAParagraphAndTwoLinesATitleOverTheText)
{
    ASSERT_TRUE(DemanaHint(QString::fromUtf8("Código de la empresa")));
    EXPECT_TRUE(TM72Hint::Actual()->HtmlActual().contains(QString::fromUtf8("<h3>Código de la empresa</h3>")));
    EXPECT_FALSE(TM72Hint::Actual()->HtmlActual().contains(QStringLiteral("<h1>")));
    CapturaFinestra(TM72Hint::Actual(), QStringLiteral("hint_una_linea"));
    ASSERT_TRUE(DemanaHint(QString::fromUtf8("Empresa\rCódigo de la empresa, de 1 a 3 cifras.")));
    EXPECT_TRUE(TM72Hint::Actual()->HtmlActual().contains(
        QString::fromUtf8("<h1>Empresa</h1><p>Código de la empresa, de 1 a 3 cifras.")));
    CapturaFinestra(TM72Hint::Actual(), QStringLiteral("hint_dos_lineas"));
}

TEST_F(OldHints, TheOldMarkerHidesPlainHintsOnlyAndTheCurrentOneNone)
{
    CreaMarca(QStringLiteral("C:\\ZLINE72\\M72_NO_HINT.TXT"));
    EXPECT_TRUE(DemanaHint(QStringLiteral("Ejercicio")));
    CreaMarca(QStringLiteral("C:\\VELTR\\M61_NO_HINT.TXT"));
    OblidaMarcaHintsPlans();
    EXPECT_FALSE(DemanaHint(QStringLiteral("Ejercicio")));
    EXPECT_TRUE(DemanaHint(QStringLiteral("++<html><p class=\"p_SUB-TEMA\">Ejercicio</p><p>Año del ejercicio.</p>")));
    EXPECT_TRUE(TM72Hint::Actual()->HtmlActual().contains(QStringLiteral("Pulse [F1] para obtener")));
    EXPECT_TRUE(DemanaHint(QStringLiteral("+*<p><b>Ejercicio</b></p>")));
}

}  // namespace
