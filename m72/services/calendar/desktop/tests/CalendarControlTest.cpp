// The calendar control as a user and a printout meet it: what each repaint level draws, the
// mark of a disabled control, the held navigation button, and twelve months fitted on an A4
// PDF page, read back through QtPdf.

#include "M72.Controls.Calendari.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The bounding box of the pixels that differ between two images of one size; null when none.
QRect canvis(const QImage& parAbans, const QImage& parDespres)
{
    // A null QRect united with another gives the other, so the first differing pixel sets the box
    // and equal images leave it null.
    QRect caixa;
    for (int y = 0; y < parAbans.height(); ++y)
        for (int x = 0; x < parAbans.width(); ++x)
            if (parAbans.pixel(x, y) != parDespres.pixel(x, y))
                caixa |= QRect(x, y, 1, 1);
    return caixa;
}

// The tests compare pixels, so each starts from one font and date, and the last CalRefresh(0)
// brings the surface up to date before it is copied.
struct Calendari : testing::Test {
    void SetUp() override
    {
        c.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        c.SetDate(QDate(2024, 5, 15));
        c.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
        c.CalRefresh(0);
    }
    tM72Calendari c;
};

TEST_F(Calendari, EachRepaintLevelDrawsOnlyItsPart)
{
    const QImage inici = c.Superficie().copy();
    c.CalRefresh(6);
    c.CalRefresh(-1);
    EXPECT_TRUE(canvis(inici, c.Superficie()).isNull());

    // Right: the old and the new day's cells, nothing else.
    const QRect vella = c.GetRectFromIndex(c.CurrentDateIndex);
    QTest::keyClick(&c, Qt::Key_Right);
    EXPECT_EQ(c.Date(), QDate(2024, 5, 16));
    // Read after the key, when CurrentDateIndex has moved. 15 and 16 May 2024 are Wednesday and
    // Thursday, neighbours in one row, so the united rectangle covers no third cell.
    const QRect nova = c.GetRectFromIndex(c.CurrentDateIndex);
    const QRect canvi = canvis(inici, c.Superficie());
    ASSERT_FALSE(canvi.isNull());
    EXPECT_TRUE((vella | nova).contains(canvi)) << canvi.x() << "," << canvi.y() << " " << canvi.width() << "x"
                                                << canvi.height();
    EXPECT_TRUE(canvi.intersects(vella));
    EXPECT_TRUE(canvi.intersects(nova));

    // Level 1 alone redraws the same picture.
    const QImage despres = c.Superficie().copy();
    c.CalRefresh(1);
    EXPECT_TRUE(canvis(despres, c.Superficie()).isNull());
}

TEST_F(Calendari, TheMarkOutlinesTheDayUnlessTheControlIsDisabled)
{
    // Colour of the mark, looked for at the corner pixel of the day's cell; once disabled and
    // repainted, that pixel must be white.
    const QColor ombra(160, 160, 160);
    const QRect cela = c.GetRectFromIndex(c.CurrentDateIndex);
    EXPECT_EQ(c.Superficie().pixelColor(cela.topLeft()), ombra);
    c.setEnabled(false);
    c.CalRefresh(0);
    EXPECT_NE(c.Superficie().pixelColor(cela.topLeft()), ombra);
    EXPECT_EQ(c.Superficie().pixelColor(cela.topLeft()), QColor(Qt::white));
}

TEST_F(Calendari, AHeldButtonStepsAtOnceAndOnEveryTick)
{
    c.SetKeyRepeat(200);
    const QRect boto = c.RectMesSeguent();
    QElapsedTimer rellotge;
    rellotge.start();
    // The press takes the first step itself, without a timer tick. The ticks then need the event
    // loop, which runs inside qWaitFor: five more steps take June to November.
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, boto.center());
    EXPECT_EQ(c.PassosRepeticio, 1);
    EXPECT_EQ(c.Date(), QDate(2024, 6, 15));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.PassosRepeticio >= 6; }, 5000));
    // Five ticks of 200 ms (a coarse timer may fire a little early).
    EXPECT_GE(rellotge.elapsed(), 900);
    // The release must stop the timer without taking another step.
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, boto.center());
    EXPECT_EQ(c.PassosRepeticio, 6);
    EXPECT_EQ(c.Date(), QDate(2024, 11, 15));
    EXPECT_FALSE(c.Timer()->isActive());
}

TEST_F(Calendari, AClickOnADayReportsItsCell)
{
    int clicada = 0;
    c.OnDateClick = [&](QObject*, int parCela) { clicada = parCela; };
    // Cells count from 1 and GetMonthBegin is the cell of day 1. 1 May 2024 is a Wednesday, so
    // with weeks from Monday the 20th is cell 3 + 20 - 1 = 22.
    const int cela = c.GetMonthBegin() + 20 - 1;
    const QPoint punt = c.GetRectFromIndex(cela).center();
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, punt);
    EXPECT_EQ(clicada, cela);
    EXPECT_EQ(c.Date(), QDate(2024, 5, 20));
    // A cell outside the month takes no press.
    clicada = 0;
    // May's 31 days run from cell 3 to cell 33, so cell 36 is blank.
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, c.GetRectFromIndex(36).center());
    EXPECT_EQ(clicada, 0);
    EXPECT_EQ(c.Date(), QDate(2024, 5, 20));
}

TEST(CalendarPrint, TwelveMonthsFitAnA4PageWithinTheirOrigins)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QList<QRect> llocs;
    {
        // The painter and then the writer are destroyed at the end of this block, which completes
        // the PDF before the buffer is closed and read back.
        QPdfWriter escriptor(&buffer);
        escriptor.setPageSize(QPageSize(QPageSize::A4));
        escriptor.setPageMargins(QMarginsF(0, 0, 0, 0));
        escriptor.setResolution(300);
        QPainter p(&escriptor);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
        const QRect pagina = escriptor.pageLayout().paintRectPixels(300);
        const int marge = 120, espai = 40;
        const int amplada = pagina.width() - 2 * marge, alcada = pagina.height() - 2 * marge;
        tM72Calendari c;
        c.DimensionarSegonsEspaiDisponible(p, 4, 3, amplada, alcada, espai);
        EXPECT_TRUE(c.Print_or_Preview);
        EXPECT_LE(3 * c.width(), amplada);
        // Gaps lie between rows only: four heights plus three gaps.
        EXPECT_LE(4 * (c.height() + espai) - espai, alcada);
        // Grown to the area: one more unit would not fit.
        EXPECT_GT(3 * (21 * (c.FontWidth + 1) + 2 * c.Border + 2 * c.TextIndent + 5), amplada);
        for (int m = 1; m <= 12; ++m) {
            c.SetDate(QDate(2025, m, 1));
            // Column (m - 1) % 3, row (m - 1) / 3: August gives column 1 and row 2, so x = 120 +
            // width and y = 120 + 2 * (height + 40).
            const QPoint origen(marge + ((m - 1) % 3) * c.width(), marge + ((m - 1) / 3) * (c.height() + espai));
            c.PrintTo(p, origen.x(), origen.y());
            llocs << QRect(origen, QSize(c.IdealWidth + 1, c.IdealHeight + 1));
        }
    }
    buffer.close();
    QPdfDocument document;
    buffer.open(QIODevice::ReadOnly);
    document.load(&buffer);
    ASSERT_EQ(document.pageCount(), 1);
    // A4 at 300 dpi is about 2480 x 3508, rendered here at a quarter. One image pixel stands for 4
    // page units, hence the factor 4 on the coordinates below.
    const QSize mida(2480 / 4, 3508 / 4);
    const QImage pintada = document.render(0, mida);
    ASSERT_FALSE(pintada.isNull());
    // White goes under the rendered page because a transparent pixel would read as black through
    // qGray and count as ink.
    QImage imatge(mida, QImage::Format_RGB32);
    imatge.fill(Qt::white);
    QPainter(&imatge).drawImage(0, 0, pintada);
    QList<int> tinta(12, 0);
    int fora = 0;
    for (int y = 0; y < imatge.height(); ++y)
        for (int x = 0; x < imatge.width(); ++x) {
            if (qGray(imatge.pixel(x, y)) > 250)
                continue;
            const QPoint punt(x * 4, y * 4);
            bool dins = false;
            // Each place is widened by 4 units, one image pixel. The loop goes on after a match,
            // so a pixel inside two widened places counts for both months.
            for (int i = 0; i < 12; ++i)
                if (llocs[i].adjusted(-4, -4, 4, 4).contains(punt)) {
                    ++tinta[i];
                    dins = true;
                }
            fora += dins ? 0 : 1;
        }
    EXPECT_EQ(fora, 0);
    if (fora)
        imatge.save(QStringLiteral("/tmp/c_pdf.png"));
    // A blank page would also have no ink outside, so each month must show ink of its own.
    for (int i = 0; i < 12; ++i)
        EXPECT_GT(tinta[i], 100) << "month " << i + 1;
}

TEST(CalendarPrint, AnExactFitChangesNothing)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter escriptor(&buffer);
    escriptor.setResolution(300);
    QPainter p(&escriptor);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    tM72Calendari natural;
    natural.Print_or_Preview = true;
    natural.setFont(QFont(p.font().family(), p.font().pointSize()));
    // Measured on the painter's device, so the size is in the PDF's units and not in screen
    // pixels. The area offered below is exactly three such widths by two heights and one gap.
    natural.SetIdealSizeIntern(p.device());
    const int espai = 25;
    tM72Calendari c;
    c.DimensionarSegonsEspaiDisponible(p, 2, 3, 3 * natural.width(), 2 * (natural.height() + espai) - espai, espai);
    EXPECT_EQ(c.FontWidth, natural.FontWidth);
    EXPECT_EQ(c.FontHeight, natural.FontHeight);
    EXPECT_EQ(c.size(), natural.size());
    EXPECT_EQ(c.Border, 1);
    EXPECT_EQ(c.ButtonWidth, 0);
    p.end();
}

}  // namespace
