// The designer's rulers and scroll box: the marks as drawn at zoom 100 and 78 (96 dpi), what
// repaints, the refused bounds, and the scroll notifications.

#include "CapturaFinestres.h"
#include "Llistats.Generador.Regla.h"
#include "Llistats.Generador.ScrollBox.h"
#include "SpriteGeometry.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);

// Counts the paint events a widget gets.
struct ComptaPintades : QObject {
    int Pintades = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Pintades;
        return false;
    }
};

TEST(Regla, HorizontalMarksAtZoom100And78)
{
    tLLRegla regla;
    EXPECT_EQ(regla.size(), QSize(20, 2000));
    regla.PosaTipus(rHoritzontal);
    EXPECT_EQ(regla.size(), QSize(4000, 2000));
    ASSERT_TRUE(regla.SetBounds(0, 0, 4000, 20));
    regla.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&regla));
    ASSERT_EQ(regla.logicalDpiX(), 96);

    QImage imatge = regla.grab().toImage();
    CapturaFinestra(&regla, QStringLiteral("regla_horitzontal_100"));
    // Centimetres at 0, 38, 76 and 378 px: a tick from y 4 to 14.
    for (int x : {0, 38, 76, 378}) {
        EXPECT_EQ(imatge.pixelColor(x, 4), QColor(Qt::black)) << x;
        EXPECT_EQ(imatge.pixelColor(x, 14), QColor(Qt::black)) << x;
        EXPECT_NE(imatge.pixelColor(x, 15), QColor(Qt::black)) << x;
    }
    // Half a centimetre at 19 px: one pixel at y 9; eight millimetres at 30 px: silver from 12 to 14.
    EXPECT_EQ(imatge.pixelColor(19, 9), QColor(Qt::black));
    EXPECT_EQ(imatge.pixelColor(19, 10), QColor(Qt::white));
    EXPECT_EQ(imatge.pixelColor(30, 12), Silver);
    EXPECT_EQ(imatge.pixelColor(30, 14), Silver);
    EXPECT_EQ(imatge.pixelColor(30, 11), QColor(Qt::white));
    EXPECT_EQ(imatge.pixelColor(30, 15), QColor(Qt::white));
    // The last mark is the silver tick of 498 mm; nothing from 500 mm on.
    const int x498 = PixelMarcaRegla(4980, 100);
    EXPECT_EQ(imatge.pixelColor(x498, 13), Silver);
    for (int x = PixelMarcaRegla(5000, 100) - 2; x < 4000; ++x)
        ASSERT_EQ(imatge.pixelColor(x, 10), QColor(Qt::white)) << x;

    QCoreApplication::processEvents();   // whatever was pending from showing it
    ComptaPintades compta;
    regla.installEventFilter(&compta);
    regla.PosaZoom(100);   // the same zoom: no repaint
    QCoreApplication::processEvents();
    EXPECT_EQ(compta.Pintades, 0);
    regla.PosaZoom(78);
    QTRY_VERIFY(compta.Pintades > 0);

    imatge = regla.grab().toImage();
    CapturaFinestra(&regla, QStringLiteral("regla_horitzontal_78"));
    EXPECT_EQ(imatge.pixelColor(29, 14), QColor(Qt::black));
    EXPECT_EQ(imatge.pixelColor(295, 14), QColor(Qt::black));
    EXPECT_NE(imatge.pixelColor(38, 14), QColor(Qt::black));
}

TEST(Regla, VerticalMarksAndRefusedBounds)
{
    QWidget pare;
    pare.resize(200, 600);
    auto* regla = new tLLRegla(&pare);
    regla->setGeometry(10, 10, 20, 500);
    pare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pare));
    const QImage imatge = regla->grab().toImage();
    // One centimetre at 38 px: a line from x 7 to 17, the number ending at x 13 above it.
    EXPECT_EQ(imatge.pixelColor(7, 38), QColor(Qt::black));
    EXPECT_EQ(imatge.pixelColor(17, 38), QColor(Qt::black));
    EXPECT_EQ(imatge.pixelColor(18, 38), QColor(Qt::white));
    EXPECT_EQ(imatge.pixelColor(6, 38), QColor(Qt::white));
    EXPECT_EQ(imatge.pixelColor(9, 19), QColor(Qt::black));
    EXPECT_EQ(imatge.pixelColor(15, 8), Silver);

    // Both rulers at the corner of a page, as the designer frames it.
    QWidget cantonada;
    cantonada.resize(420, 420);
    cantonada.setStyleSheet(QStringLiteral("background: #808080"));
    auto* dalt = new tLLRegla(&cantonada);
    dalt->PosaTipus(rHoritzontal);
    dalt->SetBounds(20, 0, 4000, 20);
    auto* esquerra = new tLLRegla(&cantonada);
    esquerra->SetBounds(0, 20, 20, 2000);
    cantonada.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cantonada));
    CapturaFinestra(&cantonada, QStringLiteral("regles_100"));
    dalt->PosaZoom(78);
    esquerra->PosaZoom(78);
    CapturaFinestra(&cantonada, QStringLiteral("regles_78"));

    // 32,500 twips at 96 dpi are 2167 px: a taller ruler is refused, position included.
    EXPECT_EQ(regla->LimitAlcada(), 2167);
    EXPECT_FALSE(regla->SetBounds(50, 60, 20, 2168));
    EXPECT_EQ(regla->geometry(), QRect(10, 10, 20, 500));
    EXPECT_TRUE(regla->SetBounds(50, 60, 20, 2167));
    EXPECT_EQ(regla->geometry(), QRect(50, 60, 20, 2167));
}

TEST(Regla, ScrollBoxTellsEveryStepNotTheEnd)
{
    tLLScrollBox caixa;
    caixa.resize(300, 200);
    auto* pagina = new QWidget;
    pagina->resize(1200, 1600);
    caixa.setWidget(pagina);
    caixa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa));
    QStringList avisos;
    caixa.OnScrollV = [&](tLLScrollBox* s) {
        EXPECT_EQ(s, &caixa);
        // The contents have already moved when the host hears of it.
        avisos << QStringLiteral("V %1").arg(-pagina->y());
    };
    caixa.OnScrollH = [&](tLLScrollBox*) { avisos << QStringLiteral("H %1").arg(-pagina->x()); };
    QScrollBar* vertical = caixa.verticalScrollBar();
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const int pas = vertical->value();
    vertical->setSliderDown(true);
    vertical->setSliderPosition(300);   // thumb tracking
    vertical->setSliderDown(false);     // the end of the scroll: no notice
    caixa.horizontalScrollBar()->setValue(40);
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("V %1").arg(pas), "V 300", "H 40"}));
}

}  // namespace
