#include "HintHtml.h"

#include "Printers.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString capcalera = QStringLiteral(
    "<html><head><style type=\"text/css\">h1 {margin-left: 5px; margin-top: 5px; font-family: Arial, Tahoma; "
    "font-size: 8pt; font-weight: bold;}h3 {margin-left: 5px; margin-right: 3px; margin-top: 3px; margin-bottom: "
    "6px; font-family: Arial, Tahoma; font-size: 8pt; line-height: 10px; font-weight: normal;}p {margin-left: 15px; "
    "margin-right: 5px; margin-top: -15px; font-family: Arial, Tahoma; font-size: 8pt; font-weight: normal;}h2 "
    "{margin-left: 5px; margin-top: -10px; margin-bottom: 7px; font-family: Arial, Tahoma; font-size: 8pt; "
    "font-weight: bold}</style></head><body>");

// A measure that tells what it was asked: ten per character, and 1000 more in bold.
QStringList mesurats;
int Mesura(const QString& parText, bool parNegreta)
{
    mesurats.append(parText + (parNegreta ? QStringLiteral(" [n]") : QString()));
    return int(parText.size()) * 10 + (parNegreta ? 1000 : 0);
}

TEST(HintHtml, OneLinePlainHint)
{
    int amplada = 0;
    mesurats.clear();
    EXPECT_EQ(ConverteixHintAHTML(QStringLiteral("Código del cliente"), amplada, Mesura, QStringLiteral("F1")),
              capcalera + QStringLiteral("<h3>Código del cliente</h3>"));
    EXPECT_EQ(amplada, 180);
}

TEST(HintHtml, ThreeLinesWithTheHelpFooter)
{
    int amplada = 0;
    mesurats.clear();
    const QString html = ConverteixHintAHTML(QStringLiteral("<b>Fecha</b>\rDía de la operación\r+h=105"), amplada,
                                             Mesura, QStringLiteral("Pulse F1"));
    EXPECT_EQ(html, capcalera + QStringLiteral("<h1><b>Fecha</b></h1><p>Día de la operación<BR>"
                                               "</p><HR style=\"border-top: 1px solid #A0A0A0; color: #FFFFFF;\">"
                                               "<h2><IMG align=\"MIDDLE\" src=\"ICONOAYUDA.BMP\"> Pulse F1</h2></html>"));
    // Lines measured without their tags, the first in bold; the footer's text in bold plus 20.
    EXPECT_EQ(mesurats, (QStringList{QStringLiteral("Fecha [n]"), QStringLiteral("Día de la operación"),
                                     QStringLiteral("+h=105"), QStringLiteral("Pulse F1 [n]")}));
    EXPECT_EQ(amplada, 1000 + 80 + 20);
}

TEST(HintHtml, PlainLinesWithoutFooterCloseTheFont)
{
    int amplada = 500;
    mesurats.clear();
    EXPECT_EQ(ConverteixHintAHTML(QStringLiteral("Uno\nDos <B>x</b> y"), amplada, Mesura, QString()),
              capcalera + QStringLiteral("<h1>Uno</h1><p>Dos <B>x</b> y<BR></FONT>"));
    EXPECT_EQ(mesurats.last(), QStringLiteral("Dos x y [n]"));
    EXPECT_EQ(amplada, 1070);
}

TEST(HintHtml, ReadyAndHelpPageHints)
{
    int amplada = 7;
    EXPECT_EQ(ConverteixHintAHTML(QStringLiteral("+*<p>Campo</p>"), amplada, Mesura, QString()),
              QStringLiteral("<p>Campo</p>"));
    const QString pagina = ConverteixHintAHTML(QStringLiteral("++<html><p class=\"p_SUB-TEMA\">Tema</p>"), amplada,
                                               Mesura, QString());
    EXPECT_EQ(amplada, 7);
    EXPECT_TRUE(pagina.startsWith(QStringLiteral("<html><head>\r\n<link type=\"text/css\" href=\"styles.css\" "
                                                 "rel=\"stylesheet\">\r\n")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<body style=\"margin-top: 3px; margin-bottom: -3px;\">")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<tr><td><p class=\"p_SUB-TEMA\" style=\"margin-top: 2px;\">Tema</p>"
                                               "</td></tr></table><HR><h2><IMG align=\"MIDDLE\" "
                                               "src=\"ICONOAYUDA.BMP\"> Pulse [F1] para obtener más ayuda</h2>"
                                               "</body></html>")));
    const QString sagnia = ConverteixHintAHTML(QStringLiteral("++<html><p class=\"p_NORMAL-SANGRIA\">x</p>"), amplada,
                                               Mesura, QString());
    EXPECT_TRUE(sagnia.contains(QStringLiteral("h2 {margin-left:15px;")));
    EXPECT_TRUE(sagnia.contains(QStringLiteral("<body style=\"margin-left: -10px;")));
}

TEST(HintHtml, TheMarkerIsLookedForOncePerRun)
{
    TempInstallRoot root;
    OblidaMarcaHintsPlans();
    EXPECT_FALSE(HintsPlansDesactivats());
    QFile marca(root.file(QStringLiteral("M72_NO_HINT.TXT")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    EXPECT_FALSE(HintsPlansDesactivats());
    OblidaMarcaHintsPlans();
    EXPECT_TRUE(HintsPlansDesactivats());
    OblidaMarcaHintsPlans();
}

// The previous generation's windows look for their own marker; each program's marker only
// switches off its own plain hints.
TEST(HintHtml, AnotherProgramsMarkerIsLookedForItself)
{
    TempInstallRoot root;
    OblidaMarcaHintsPlans();
    const QString antiga = QStringLiteral("C:\\VELTR\\M61_NO_HINT.TXT");
    QFile marca(root.file(QStringLiteral("M72_NO_HINT.TXT")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    EXPECT_TRUE(HintsPlansDesactivats());
    EXPECT_FALSE(HintsPlansDesactivats(antiga));
    const QString local = winpaths::toLocal(antiga);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(local).path()));
    QFile antigaMarca(local);
    ASSERT_TRUE(antigaMarca.open(QIODevice::WriteOnly));
    antigaMarca.close();
    ASSERT_TRUE(QFile::remove(root.file(QStringLiteral("M72_NO_HINT.TXT"))));
    EXPECT_FALSE(HintsPlansDesactivats());
    EXPECT_TRUE(HintsPlansDesactivats(antiga));
    OblidaMarcaHintsPlans();
}

tM72EntradaPosicioHint Entrada()
{
    tM72EntradaPosicioHint entrada;
    entrada.Proposat = {100, 200};
    entrada.Mida = {150, 40};
    entrada.Monitor = {0, 0, 1024, 768};
    entrada.AreaTreball = {0, 0, 1024, 738};
    entrada.AlcadaPantalla = 768;
    entrada.Cursor = {110, 190};
    return entrada;
}

TEST(HintHtml, PlacementInsideTheMonitor)
{
    EXPECT_EQ(PosicioHint(Entrada()), QPoint(100, 200));
    // Near the bottom: above the cursor, or above the control it explains.
    tM72EntradaPosicioHint entrada = Entrada();
    entrada.Proposat = {100, 720};
    entrada.Cursor = {105, 715};
    EXPECT_EQ(PosicioHint(entrada), QPoint(100, 675));
    entrada.Referencia = {true, QRect(90, 700, 60, 20), 30, false, QString()};
    EXPECT_EQ(PosicioHint(entrada), QPoint(100, 660));
    // A ready HTML hint of a control at the top of its parent goes above the cursor.
    entrada.Tipus = tM72TipusHint::HtmlPreparat;
    entrada.Referencia.TopAlPare = 0;
    EXPECT_EQ(PosicioHint(entrada), QPoint(100, 675));
    // Kept inside the work area on the right.
    entrada = Entrada();
    entrada.Proposat = {950, 100};
    EXPECT_EQ(PosicioHint(entrada), QPoint(874, 100));
}

TEST(HintHtml, ButtonsLowOnTheScreenShowTheirHintAbove)
{
    struct Cas {
        const char* pare;
        int topBoto;
        QPoint esperat;
    };
    const Cas casos[] = {
        {"PanelBotons", 600, {301, 560}},   // lower third: above the button
        {"barraBotons", 600, {100, 200}},   // a button bar, in any case: left alone
        {"PanelV1024x", 600, {100, 200}},
        {"PanelBotons", 512, {100, 200}},   // not below two thirds (768 / 3 * 2 = 512)
    };
    for (const Cas& cas : casos) {
        tM72EntradaPosicioHint entrada = Entrada();
        entrada.Referencia = {true, QRect(300, cas.topBoto, 34, 34), 5, true, QString::fromLatin1(cas.pare)};
        EXPECT_EQ(PosicioHint(entrada), cas.esperat) << cas.pare << " " << cas.topBoto;
    }
    // Near the right edge it ends near the button's right edge.
    tM72EntradaPosicioHint entrada = Entrada();
    entrada.Referencia = {true, QRect(950, 650, 34, 34), 5, true, QStringLiteral("Panel")};
    EXPECT_EQ(PosicioHint(entrada), QPoint(951 - (150 - 34 + 2), 610));
}

TEST(HintHtml, AnimationOnlyForSlowShortHints)
{
    EXPECT_EQ(AnimacioHint(251, 99, true, true, true, false), tM72AnimacioHint::Fosa);
    EXPECT_EQ(AnimacioHint(251, 99, true, true, false, false), tM72AnimacioHint::BaixaLliscant);
    EXPECT_EQ(AnimacioHint(251, 99, true, true, false, true), tM72AnimacioHint::PujaLliscant);
    EXPECT_EQ(AnimacioHint(250, 10, true, true, true, false), tM72AnimacioHint::Cap);
    EXPECT_EQ(AnimacioHint(5000, 100, true, true, true, false), tM72AnimacioHint::Cap);
    EXPECT_EQ(AnimacioHint(5000, 10, false, true, true, false), tM72AnimacioHint::Cap);
    EXPECT_EQ(AnimacioHint(5000, 10, true, false, true, false), tM72AnimacioHint::Cap);
}

}  // namespace
