#include "Splash.h"

#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(Splash, ShownCentredAndRemoved)
{
    tM72GLOB glob{QStringList{}};
    glob.PosaPrograma(QStringLiteral("TAXORA7"));
    TM72FinestraSplash::MostraFinestra(true);
    TM72FinestraSplash* splash = TM72FinestraSplash::Actual();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(391, 130));
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash->pos(), QPoint((pantalla.width() - 391) / 2, (pantalla.height() - 130) / 2));
    EXPECT_NE(splash->findChild<tM72Marc*>(), nullptr);
    CapturaFinestra(splash, QStringLiteral("Splash"));
    // At most one.
    TM72FinestraSplash::MostraFinestra(true);
    EXPECT_EQ(TM72FinestraSplash::Actual(), splash);
    TM72FinestraSplash::MostraFinestra(false);
    EXPECT_EQ(TM72FinestraSplash::Actual(), nullptr);
}

TEST(Splash, NotInTheUnattendedModes)
{
    for (const char* argument : {"/COPIA:C:\\COPIAS", "/LEDGAB:0001"}) {
        tM72GLOB glob{QStringList{QString::fromLatin1(argument)}};
        TM72FinestraSplash::MostraFinestra(true);
        EXPECT_EQ(TM72FinestraSplash::Actual(), nullptr) << argument;
    }
}

}  // namespace
