// Justified and rotated text, the label-text queue and the printer page's measures and paper.

#include "M61VGLOB.h"
#include "TextDrawing.h"

#include <gtest/gtest.h>

using namespace m61;

namespace {

// Every character 10 units wide; every call kept.
class CanvasProva : public TCanvasText {
public:
    // The fixed width, spaces included, lets every expected position be worked out by hand: "abc
    // def gh" is 100.
    int AmpladaText(const QString& parText) override { return int(parText.size()) * 10; }
    // Calls are written down as text in one list, so a test checks which drawing path was taken,
    // with what values and in which order.
    void DibuixaTextSistema(const TRect& parRect, const QString& parText, quint16 parFlags) override
    {
        Crides.append(QStringLiteral("sistema %1,%2 %3 %4").arg(parRect.Left).arg(parRect.Top).arg(parText).arg(parFlags));
    }
    void EscriuTextColocat(const QPoint& parOrigen, const QString& parText, const QList<int>& parAvancos,
                           const TRect&) override
    {
        QStringList avancos;
        for (int a : parAvancos)
            avancos.append(QString::number(a));
        Crides.append(QStringLiteral("colocat %1,%2 %3 [%4]").arg(parOrigen.x()).arg(parOrigen.y()).arg(parText,
                                                                                                      avancos.join(u' ')));
    }
    void EscriuText(const QPoint& parOrigen, const QString& parText) override
    {
        Crides.append(QStringLiteral("text %1,%2 %3").arg(parOrigen.x()).arg(parOrigen.y()).arg(parText));
    }
    // Angles are in tenths of a degree: 900 is a quarter turn.
    void PosaEscapament(int parDecimesGrau) override { Crides.append(QStringLiteral("gir %1").arg(parDecimesGrau)); }
    QStringList Crides;
};

TEST(TextDrawing, WordsAndJustification)
{
    EXPECT_EQ(CompteParaules(QString()), 0);
    // Only runs of characters between blanks count, so leading, trailing and doubled spaces add no
    // words.
    EXPECT_EQ(CompteParaules(QStringLiteral("  una  ")), 1);
    EXPECT_EQ(CompteParaules(QStringLiteral(" tres dos una ")), 3);

    CanvasProva canvas;
    // To be justified a text needs the justify alignment, a space, no full stop at its end, and a
    // width from 85 % to 100 % of the extent. Each false row breaks just one of these.
    struct Cas {
        const char* text;
        int extensio;
        TNouAlignment alineacio;
        bool justificable;
    } casos[] = {
        {"abc def gh", 110, TNouAlignment::taJustify, true},    // 100 of 110: above 85 %
        {"abc def gh", 100, TNouAlignment::taJustify, true},    // exactly the extent
        {"abc def gh", 99, TNouAlignment::taJustify, false},    // wider than the extent
        {"abc def gh", 118, TNouAlignment::taJustify, false},   // 84.7 %
        {"abc def g.", 110, TNouAlignment::taJustify, false},   // a paragraph's last line
        {"abcdefghij", 110, TNouAlignment::taJustify, false},   // no space
        {"abc def gh", 110, TNouAlignment::taLeftJustify, false},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(EsTextJustificable(canvas, QString::fromLatin1(cas.text), cas.extensio, cas.alineacio), cas.justificable)
            << cas.text << " " << cas.extensio;

    // 5 units over two spaces: the first takes 3, the second 2.
    EXPECT_EQ(AvancosJustificats(canvas, QStringLiteral("ab cd e"), 75), (QList<int> {10, 10, 13, 10, 10, 12, 10}));

    // The outer blanks are dropped before measuring: 9 characters would need 90 units and not fit
    // in 75, but the 7 left take 70 and are spread with the advances worked out above.
    DibuixaText(canvas, QStringLiteral(" ab cd e "), {100, 200, 175, 220}, dtNoPrefix, TNouAlignment::taJustify,
                TAnglesRotacionEtiqueta::re0);
    // 60 units of 65 would be wide enough, so it is only the final full stop that sends this text
    // to the system drawing. The flags arrive as given.
    DibuixaText(canvas, QStringLiteral("ab cd."), {100, 200, 165, 220}, dtNoPrefix, TNouAlignment::taJustify,
                TAnglesRotacionEtiqueta::re0);
    EXPECT_EQ(canvas.Crides, (QStringList {"colocat 100,200 ab cd e [10 10 13 10 10 12 10]",
                                           "sistema 100,200 ab cd. 2048"}));
}

TEST(TextDrawing, RotatedTextStartsWhereItsAlignmentPutsIt)
{
    CanvasProva canvas;
    // "ABCD" is 40 wide. At 90 degrees it reads upwards from the bottom edge: right aligned it
    // starts at 100 + 40 = 140, centred at 200 - (100 - 40) / 2 = 170. At 180 degrees it runs
    // leftwards, so centred it starts at 300 - (200 - 40) / 2 = 220. At 270 degrees it reads down
    // the right edge and starts at 200 - 40 = 160.
    const TRect rect {100, 100, 300, 200};  // 200 across, 100 down
    struct Cas {
        TAnglesRotacionEtiqueta rotacio;
        TNouAlignment alineacio;
        QPoint origen;
    } casos[] = {
        {TAnglesRotacionEtiqueta::re0, TNouAlignment::taLeftJustify, {100, 100}},
        {TAnglesRotacionEtiqueta::re0, TNouAlignment::taRightJustify, {260, 100}},
        {TAnglesRotacionEtiqueta::re90, TNouAlignment::taLeftJustify, {100, 200}},
        {TAnglesRotacionEtiqueta::re90, TNouAlignment::taRightJustify, {100, 140}},
        {TAnglesRotacionEtiqueta::re90, TNouAlignment::taCenter, {100, 170}},
        {TAnglesRotacionEtiqueta::re180, TNouAlignment::taCenter, {220, 200}},
        {TAnglesRotacionEtiqueta::re270, TNouAlignment::taRightJustify, {300, 160}},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(PosicioTextRotat(canvas, QStringLiteral("ABCD"), rect, cas.alineacio, cas.rotacio), cas.origen)
            << int(cas.rotacio) << " " << int(cas.alineacio);
    EXPECT_EQ(GirFont(TAnglesRotacionEtiqueta::re270), 2700);

    DibuixaTextRotat(TAnglesRotacionEtiqueta::re90, canvas, rect, dtNoPrefix, TNouAlignment::taLeftJustify, QStringLiteral(" ABCD "));
    // The turn goes back to 0 after the text, or whatever is drawn next on the canvas would come
    // out rotated.
    EXPECT_EQ(canvas.Crides, (QStringList {"gir 900", "text 100,200 ABCD", "gir 0"}));
}

TEST(TextDrawing, QueuedTextsDrawTopToBottomThenLeftToRight)
{
    // The queue lives outside the test, so it is emptied before use and again at the end.
    BuidaTextsOut();
    const TFontInforme font;
    // Added as C, B, A, D. At top 100 A lies left of B, and at top 300 D lies left of C, which
    // gives ABDC.
    AfegeixTextOut(&font, QStringLiteral("C"), {500, 300, 600, 320}, 0, true, 0);
    AfegeixTextOut(&font, QStringLiteral("B"), {900, 100, 950, 120}, 0, true, 0);
    AfegeixTextOut(&font, QStringLiteral("A"), {100, 100, 150, 120}, 0xFFFFFF, false, 0);
    AfegeixTextOut(&font, QStringLiteral("D"), {100, 300, 150, 320}, 0, true, 0);
    QString ordre;
    DibuixaTextsOut([&](const TRegTextOut& parRegistre) { ordre += parRegistre.Text; });
    EXPECT_EQ(ordre, QStringLiteral("ABDC"));
    // Drawing does not empty the queue. The first record is now A, the only one added as not
    // transparent, although C was added first.
    EXPECT_EQ(TextsOut().at(0).Transparent, 0);
    BuidaTextsOut();
    EXPECT_TRUE(TextsOut().isEmpty());
}

TEST(TextDrawing, PageMeasures)
{
    // An A4 page at 600 dpi with a quarter inch unprintable around.
    TMetriquesDispositiu a4 {600, 600, 4960, 7016, 150, 150, 4660, 6716, 197, 284};
    // From pixels to twips: 4960 x 1440 / 600 = 11904, and the height is negative as it goes down
    // the page.
    EXPECT_EQ(MidaFisicaPagina(a4), QPoint(11904, -16838));
    // The printable area comes from the millimetres, not the pixels: 197 / 25.4 x 1440 = 11168,
    // where 4660 pixels would give 11184.
    EXPECT_EQ(MidaAreaFisica(a4), QPoint(11168, -16100));
    // The right margin is what remains: 4960 - 150 - 4660 = 150 pixels, or 360 twips. The bottom
    // one works the same way but is negative.
    EXPECT_EQ(MarginsNoImprimibles(a4), (TRect {360, 360, 360, -360}));
    // The screen's resolution must be set before the next call, which scales by it: 4960 x 96 /
    // 600 = 793.6, rounded to 794.
    PosaPixelsPerPolzadaPantalla(96, 96);
    EXPECT_EQ(DonaMidaPaginaPantalla(a4), QPoint(794, 1123));
    // A printable area larger than what the offsets leave gives no negative band.
    TMetriquesDispositiu raro {600, 600, 4960, 7016, 150, 150, 4900, 6900, 197, 284};
    // Here 4960 - 150 - 4900 is -90, which is held at 0.
    EXPECT_EQ(MarginsNoImprimibles(raro).Right, 0);
    EXPECT_EQ(MarginsNoImprimibles(raro).Bottom, 0);
}

// A printer kept in memory: it offers three papers, accepts new forms and remembers the last paper
// set.
class ImpressoraProva : public TImpressoraPaper {
public:
    QString Nom() const override { return NomImpressora; }
    bool EsApaisada() const override { return Apaisada; }
    TPeticioPaper PaperActual() const override { return Actual; }
    QList<qint32> CodisPaper() const override { return Codis; }
    QList<QSize> MidesPaper() const override { return Mides; }
    bool TeFormulari(const QString& parNom) const override { return Formularis.contains(parNom); }
    void AfegeixFormulari(const QString& parNom, const QSize& parMida) override
    {
        Formularis.append(parNom);
        // The code is taken before the list grows, so the first form added to the three papers
        // gets 303.
        Codis.append(300 + int(Codis.size()));
        // Forms arrive in thousandths of a millimetre and the paper list is in tenths, hence the
        // 100.
        Mides.append(parMida / 100);
    }
    void PosaPaper(qint32 parCodi, qint32 parAmple, qint32 parLlarg, bool parApaisada) override
    {
        Escrit = {parCodi, parAmple, parLlarg};
        Apaisada = parApaisada;
    }

    QString NomImpressora = QStringLiteral("Laser");
    bool Apaisada = false;
    TPeticioPaper Actual;
    // Codes and sizes match by position, so both lists must grow together.
    QList<qint32> Codis {9, 11, 1};
    QList<QSize> Mides {{2100, 2970}, {1480, 2100}, {2159, 2794}};
    QStringList Formularis;
    TPeticioPaper Escrit;
};

TEST(TextDrawing, PrinterPaper)
{
    // The result is a position in the list, not a paper code. Of the two wide enough, 2794 is
    // nearer to 1200 than 2970.
    EXPECT_EQ(TriaPaperProper({{2100, 2970}, {1480, 2100}, {2159, 2794}}, 2100, 1200), 2);  // narrower than 200 mm skipped
    EXPECT_EQ(TriaPaperProper({{2100, 2970}, {2100, 2970}}, 2100, 2970), 1);  // exact, from the last
    EXPECT_EQ(TriaPaperProper({{2100, 1300}, {2200, 1300}}, 2100, 1200), 0);  // equal length: smaller width difference
    EXPECT_EQ(TriaPaperProper({{1000, 1000}}, 2100, 1200), -1);

    EXPECT_EQ(NomFormulariPaper(2, 2400, 3048), QString::fromUtf8("Contínuo 12\""));
    // Continuous paper is named by its length in inches, padded to two places: 762 tenths of a
    // millimetre is 3 inches. Code 0, next, is named by both measures in millimetres.
    EXPECT_EQ(NomFormulariPaper(7, 2400, 762), QString::fromUtf8("Contínuo  3\""));
    EXPECT_EQ(NomFormulariPaper(0, 2100, 1200), QStringLiteral("Veltr 210 x 120 mm"));

    ImpressoraProva impressora;
    EXPECT_EQ(AssignaPaperImpressora(impressora, {9, 0, 0}, true, 0), 9);
    EXPECT_EQ(impressora.Escrit.Codi, 9);
    EXPECT_TRUE(impressora.Apaisada);

    // A custom size: a form of that size is added and chosen.
    EXPECT_EQ(AssignaPaperImpressora(impressora, {0, 2100, 1200}, false, 0), 303);
    // None of the three papers is 210 x 120 mm, so the size has to become a form before it can be
    // chosen by code.
    EXPECT_EQ(impressora.Formularis, QStringList {"Veltr 210 x 120 mm"});
    EXPECT_EQ(impressora.Escrit.Codi, 303);
    EXPECT_FALSE(impressora.Apaisada);
    // Asked again: the form exists, nothing is added.
    EXPECT_EQ(AssignaPaperImpressora(impressora, {0, 2100, 1200}, false, 0), 303);
    EXPECT_EQ(impressora.Formularis.size(), 1);

    // The printer "/IMPRENOXP:" names takes custom sizes as they are.
    CreaM61GLOB();
    // The name differs from the printer's "Laser" in case only and still has to match.
    M61GLOB->ImpressoraSenseFormulari = QStringLiteral("LASER");
    const qint32 codi = AssignaPaperImpressora(impressora, {0, 2400, 3048}, false, 2);
    // The result is kept in a variable so that the global object can be released before the
    // checks.
    AlliberaM61GLOB();
    EXPECT_EQ(codi, kPaperPersonalitzat);
    EXPECT_EQ(impressora.Escrit.Ample, 2400);
    EXPECT_EQ(impressora.Escrit.Llarg, 3048);

    // This starts as true so that the false below can only come from the printer.
    bool apaisada = true;
    TPeticioPaper llegit;
    impressora.Actual = {kPaperPersonalitzat, 2400, 3048};
    LlegeixPaperImpressora(impressora, apaisada, llegit);
    EXPECT_FALSE(apaisada);
    // The printer's own code for a custom size is turned back into 0, the code used when asking
    // for one, and the size comes with it.
    EXPECT_EQ(llegit.Codi, 0);
    EXPECT_EQ(llegit.Ample, 2400);
}

}  // namespace
