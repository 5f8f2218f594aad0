/*
 * Checks what the RTF editor's toolbar computes, without opening a window: fields made from the
 * expression builder's answers, the options sent to dialogs and read back, the page number footer,
 * cell borders, line spacing, links and export names. A tM72Opcions object carries values to a
 * dialog and brings the answer back, while rtf::RichText and Qt's text formats hold the result.
 * Several tests therefore go both ways and compare the ends. Units and "none" values differ
 * between the two directions, so the functions of a pair have to change together. The tests share
 * no fixture; the dialog registry is the one thing that outlives a call, and the last test empties
 * its own entry.
 */
#include "RtfToolbarLogic.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTableCellFormat>

#include <gtest/gtest.h>

namespace {

// One answer of the builder and what it must become. An answer is a length in four digits followed
// by the expression, with optional question marks in front.
struct CasCamp {
    const char* Resposta;
    const char* Nom;
    // As long as the length says: the expression, a blank, X up to the end and the marks last.
    // "0012NOMBRE" gives 6 letters, a blank and five X.
    const char* Text;
    // Set as soon as the answer has one mark; two are not needed.
    bool Pregunta;
};

// googletest uses this to print the parameter of a failed case, so the message shows the answer
// and not raw bytes. It has to be in the namespace of CasCamp to be found.
std::ostream& operator<<(std::ostream& parSortida, const CasCamp& parCas)
{
    return parSortida << parCas.Resposta;
}

class CampBuilder : public testing::TestWithParam<CasCamp> {};

TEST_P(CampBuilder, TheAnswerGivesTheFieldNameAndWhatItShows)
{
    const CasCamp& c = GetParam();
    const tRTFCampBuilder camp = CampDesDeExpressio(QString::fromUtf8(c.Resposta));
    EXPECT_EQ(camp.Nom, QString::fromUtf8(c.Nom));
    EXPECT_EQ(camp.Text, QString::fromUtf8(c.Text));
    EXPECT_EQ(camp.Pregunta, c.Pregunta);
}

INSTANTIATE_TEST_SUITE_P(
    RtfToolbar, CampBuilder,
    testing::Values(CasCamp{"0012NOMBRE", "0012NOMBRE", "NOMBRE XXXXX", false},
                    CasCamp{"0012E_NOMBRE", "0012E_NOMBRE", "E_NOMBRE XXX", false},
                    // Two questions marks: an edit field; no X, the blank and the marks fill it.
                    CasCamp{"0008??CAMPO", "0008CAMPO??", "CAMPO ??", true},
                    CasCamp{"0008 ? ? CAMPO", "0008CAMPO??", "CAMPO ??", true},
                    CasCamp{"0010?IMPORTE", "0010IMPORTE?", "IMPORTE X?", true},
                    // Longer than its length: cut.
                    CasCamp{"0004IMPORTE", "0004IMPORTE", "IMPO", false},
                    CasCamp{"0003??NIF", "0003NIF??", "N??", true},
                    // Only two marks count; a third stays in the expression.
                    CasCamp{"0009???NIF", "0009?NIF??", "?NIF XX??", true},
                    // The exact length: nothing added.
                    CasCamp{"0006NOMBRE", "0006NOMBRE", "NOMBRE", false},
                    // A length that is not a number is 0: nothing to show, no field.
                    CasCamp{"ABCDNOMBRE", "", "", false},
                    CasCamp{"0005", "0005", "XXXXX", false},
                    CasCamp{"", "", "", false}));

// Which tables the builder offers depends on where the text is edited. Each case changes a few
// fields of the same base entry and names the one key expected, a table list or a query.
TEST(RtfToolbar, TheBuilderIsOfferedTheTablesOfTheText)
{
    struct Cas {
        const char* Nom;
        tRTFEntradaCamps Entrada;
        // Expecting null is a check too: the key must then be missing, not just empty.
        const char* Taules;  // "#tablas#", null when absent
        const char* Query;   // "#querySQL#" holds the part, null when absent
    };
    tRTFEntradaCamps base;
    base.CodiPrograma = QStringLiteral("TX");
    // Works on a copy of base, so a change made for one case cannot leak into the next.
    auto amb = [&](auto parCanvi) {
        tRTFEntradaCamps e = base;
        parCanvi(e);
        return e;
    };
    // Declared before the cases because the query option holds its address; the object has to live
    // until the last check.
    QObject part;
    const Cas casos[] = {
        {"all tables", base, "*", nullptr},
        {"only INI", amb([](auto& e) { e.MostrarNomesTaulaINI = true; }), "TXINI", nullptr},
        {"INI and users", amb([](auto& e) { e.MostrarNomesTaulaINIiUSU = true; }), "TXINI,USUARIOS", nullptr},
        {"one table", amb([](auto& e) { e.MostrarTaula = QStringLiteral("TXEMP"); }), "TXEMP", nullptr},
        {"one table, letterhead of letters", amb([](auto& e) {
             // With both letterhead flags set, the INI table is put in front of the requested one.
             e.MostrarTaula = QStringLiteral("TXEMP");
             e.EditantMembreteGenerador = e.EditantMembreteCartes = true;
         }),
         "TXINI,TXEMP", nullptr},
        {"the owner's tables stay", amb([](auto& e) {
             // Tables given by the owner replace the "*" of the base case. The definitions of
             // temporary tables travel with them.
             e.OpcionsPropietari.fPosaValorOpcio(QStringLiteral("#tablas#"), QStringLiteral("TMP"));
             e.OpcionsPropietari.fPosaValorOpcio(QStringLiteral("#DefsTaulaTemporal#"), QStringLiteral("defs"));
         }),
         "TMP", nullptr},
        {"merge part with its tables", amb([](auto& e) {
             e.FusioAmbQuery = true;
             e.OpcionsFusio.fPosaValorOpcio(QStringLiteral("#tablas#"), QStringLiteral("TXEMP,TXCLI"));
             e.OpcionsFusio.fPosaValorOpcio(QStringLiteral("#DefsTaulaTemporal#"), QStringLiteral("x"));
         }),
         "TXEMP,TXCLI", nullptr},
        {"merge part with its query", amb([&](auto& e) {
             // No table list this time: the part itself is handed over under #querySQL# and
             // #tablas# is left out.
             e.FusioAmbQuery = true;
             e.QueryFusio = QVariant::fromValue(&part);
         }),
         nullptr, "part"},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.Nom);
        const tM72Opcions o = OpcionsConstructorCampsRTF(c.Entrada);
        EXPECT_TRUE(o.fBuscaValorOpcio(QStringLiteral("#estextoRTF#")).toBool());
        // Presence is checked apart from the value, since an empty text alone would not prove that
        // the key was set.
        EXPECT_TRUE(o.ExisteixOpcio(QStringLiteral("#expresion#")));
        EXPECT_TRUE(o.fBuscaValorOpcio(QStringLiteral("#expresion#")).toString().isEmpty());
        // This key depends on the letterhead flag alone, so the comparison covers its absence in
        // the other cases too.
        EXPECT_EQ(o.ExisteixOpcio(QStringLiteral("#textoRTFSin?_??#")), c.Entrada.EditantMembreteGenerador);
        if (c.Taules)
            EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("#tablas#")).toString(), QLatin1String(c.Taules));
        else
            EXPECT_FALSE(o.ExisteixOpcio(QStringLiteral("#tablas#")));
        if (c.Query)
            EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("#querySQL#")).value<QObject*>(), &part);
        else
            EXPECT_FALSE(o.ExisteixOpcio(QStringLiteral("#querySQL#")));
    }
}

// The two directions use different units: the dialog receives millimetres but answers in twips.
// Feeding the options of one function straight into the other would shrink the page and its
// margins.
TEST(RtfToolbar, PageOptionsInMillimetresAndBackInTwips)
{
    struct Cas {
        // A twip is 1/1440 inch, about 56.7 to the millimetre, so 11906 is 210 mm and 16838 is 297
        // mm.
        int Ample, Alt;  // twips
        // 1 is A4 and 2 is 216 x 279. Both leave height and width at 0, because the code says
        // enough; 0 is any other size and carries its millimetres.
        int Papel, AltMm, AmpleMm, Orientacio;
    };
    const Cas casos[] = {
        {11906, 16838, 1, 0, 0, 0},      // A4
        {16838, 11906, 1, 0, 0, 1},      // A4 landscape: still A4
        {12247, 15817, 2, 0, 0, 0},      // 216 x 279
        {15817, 12247, 2, 0, 0, 1},
        {12240, 15840, 2, 0, 0, 0},      // US Letter rounds to 216 x 279
        {8391, 11906, 0, 210, 148, 0},   // A5
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Ample << "x" << c.Alt);
        rtf::PageSetup p;
        p.PaperWidth = c.Ample;
        p.PaperHeight = c.Alt;
        // 397, 567 and 850 twips round to the 7, 10 and 15 mm expected below.
        p.MarginLeft = 397;
        p.MarginRight = 397;
        p.MarginTop = 567;
        p.MarginBottom = 850;
        const tM72Opcions o = OpcionsPaginaRTF(p, true);
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Papel")).toInt(), c.Papel);
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Alto")).toInt(), c.AltMm);
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Ancho")).toInt(), c.AmpleMm);
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Orientacion")).toInt(), c.Orientacio);
        // The second argument passed to OpcionsPaginaRTF comes out under this key; the page setup
        // itself does not hold it.
        EXPECT_TRUE(o.fBuscaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina")).toBool());
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Margen_Izquierdo")).toInt(), 7);
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Margen_Superior")).toInt(), 10);
        EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Margen_Inferior")).toInt(), 15);
    }

    // The dialog answers in twips.
    rtf::PageSetup p;
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("Papel"), 1);
    o.fPosaValorOpcio(QStringLiteral("Orientacion"), 1);
    // Taken over unchanged, 1417 twips being 2.5 cm; a conversion from millimetres here would be
    // far too large.
    o.fPosaValorOpcio(QStringLiteral("Margen_Izquierdo"), 1417);
    o.fPosaValorOpcio(QStringLiteral("Margen_Derecho"), 0);
    o.fPosaValorOpcio(QStringLiteral("Margen_Superior"), 567);
    o.fPosaValorOpcio(QStringLiteral("Margen_Inferior"), 850);
    p = PaginaDesDeOpcions(o, p);
    // Landscape is stored as swapped sizes, the long side of the A4 as width.
    EXPECT_EQ(p.PaperWidth, 16838);
    EXPECT_EQ(p.PaperHeight, 11906);
    EXPECT_EQ(p.MarginLeft, 1417);
    EXPECT_EQ(p.MarginRight, 0);
    o.fPosaValorOpcio(QStringLiteral("Papel"), 2);
    // The same options are used again, so the orientation must go back to portrait or the next
    // sizes would come out swapped.
    o.fPosaValorOpcio(QStringLiteral("Orientacion"), 0);
    p = PaginaDesDeOpcions(o, p);
    EXPECT_EQ(p.PaperWidth, rtf::CmToTwips(21.6));
    EXPECT_EQ(p.PaperHeight, rtf::CmToTwips(27.9));
    o.fPosaValorOpcio(QStringLiteral("Papel"), 0);
    // A free size is also answered in twips, although it was sent in millimetres.
    o.fPosaValorOpcio(QStringLiteral("Alto"), 11906);
    o.fPosaValorOpcio(QStringLiteral("Ancho"), 8391);
    p = PaginaDesDeOpcions(o, p);
    EXPECT_EQ(p.PaperWidth, 8391);
    EXPECT_EQ(p.PaperHeight, 11906);
}

TEST(RtfToolbar, ThePageNumberFooterIsAddedAndRemoved)
{
    rtf::RichText text;
    QTextCursor(text.Body.get()).insertText(QStringLiteral("Cuerpo"));
    // Set before the footer is added, because the footer takes this margin as the space below the
    // number.
    text.Page.MarginBottom = 850;
    EXPECT_FALSE(TeNumeroPaginaRTF(text));
    PosaNumeroPaginaRTF(text, true);
    ASSERT_TRUE(TeNumeroPaginaRTF(text));
    const rtf::HeaderFooter* peu = text.First(rtf::HeaderFooterKind::Footer);
    ASSERT_NE(peu, nullptr);
    EXPECT_EQ(peu->Range, rtf::PageRange::AllPages);
    // The header and footer margins go to 0, and the distance from the edge comes from the spacing
    // of the number's paragraph.
    EXPECT_EQ(text.Page.MarginHeader, 0);
    EXPECT_EQ(text.Page.MarginFooter, 0);
    const QTextDocument& d = *peu->Text;
    // Four lines holding one blank each, then the line with the number.
    ASSERT_EQ(d.blockCount(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d.findBlockByNumber(i).text(), QStringLiteral(" "));
    const QTextBlock numero = d.lastBlock();
    // The mask keeps only the horizontal part, since an alignment may carry vertical flags as
    // well.
    EXPECT_EQ(numero.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(rtf::UnitsToTwips(numero.blockFormat().bottomMargin()), 850);
    // The 1 is just what the editor shows; the field written below is what makes each page print
    // its own number.
    EXPECT_EQ(numero.text(), QStringLiteral("- 1 -"));
    // The page number is a field: each page prints its own.
    const QByteArray rtf = rtf::WriteRich(text);
    EXPECT_TRUE(rtf.contains("{\\footer ")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("- }{\\field{\\*\\fldinst{PAGE}}{\\fldrslt{")) << rtf.toStdString();
    rtf::RichText llegit;
    // Written, read again and laid out, so the footer has to survive the file format and not just
    // the document in memory.
    ASSERT_TRUE(rtf::ReadRich(rtf, llegit));
    rtf::PageLayout pagines(llegit);
    // Keeps the painted texts and ignores lines and pictures, since only the words matter here.
    struct Registre : rtf::PageSink {
        QStringList Textos;
        void Text(const QRectF&, const QString& t, const QFont&, const QColor&) override { Textos << t; }
        void Line(const QPointF&, const QPointF&, qreal, const QColor&) override {}
        void Picture(const QRectF&, const QImage&) override {}
    } r;
    pagines.PaintPage(0, r);
    // The pieces are joined because one line may be painted in several parts. The four blank lines
    // add nothing to the result.
    EXPECT_EQ(r.Textos.join(QString()), QStringLiteral("Cuerpo- 1 -"));

    // Asked again, nothing changes; off, the footer goes.
    const QTextDocument* mateix = peu->Text.get();
    PosaNumeroPaginaRTF(text, true);
    // The same document address means that the footer was left alone, not removed and built again
    // with equal content.
    EXPECT_EQ(text.First(rtf::HeaderFooterKind::Footer)->Text.get(), mateix);
    PosaNumeroPaginaRTF(text, false);
    EXPECT_FALSE(TeNumeroPaginaRTF(text));
    // Looked up again from the text, because peu and mateix refer to the footer that has just been
    // taken out.
    EXPECT_EQ(text.First(rtf::HeaderFooterKind::Footer), nullptr);
}

// A cell format keeps sides as bits and colours as QColor, while the dialog works with one switch
// per side and palette positions. The test reads a format into options, applies changed options
// and reads them back.
TEST(RtfToolbar, CellOptionsBothWays)
{
    QTextTableCellFormat cella;
    // 15 has the bits of the four sides set.
    cella.setProperty(rtf::CellBordersProperty, 15);
    cella.setProperty(rtf::CellBorderTypeProperty, rtf::CellBorderDotted);
    cella.setProperty(rtf::CellBorderWidthProperty, 20);
    cella.setProperty(rtf::CellBorderSpaceProperty, 40);
    for (const rtf::CellSide s : {rtf::CellLeft, rtf::CellTop, rtf::CellRight, rtf::CellBottom})
        cella.setProperty(rtf::CellBorderColourProperty(s), ColorPaletaRTF(5));
    cella.setProperty(rtf::CellShadingColourProperty, ColorPaletaRTF(15));
    cella.setProperty(rtf::CellShadingPercentProperty, 50);
    tM72Opcions o = OpcionsCeldaRTF(cella);
    auto valor = [&](const char* c) { return o.fBuscaValorOpcio(QLatin1String(c)); };
    // One type property in the cell becomes two switches, Punteado and Doble.
    EXPECT_TRUE(valor("Punteado").toBool());
    EXPECT_FALSE(valor("Doble").toBool());
    EXPECT_EQ(valor("Ancho").toInt(), 20);
    EXPECT_EQ(valor("Espacio").toInt(), 40);
    for (const char* c : {"btnAll", "btnTop", "btnBottom", "btnLeft", "btnRight"})
        EXPECT_TRUE(valor(c).toBool()) << c;
    // Set only because the four sides share one colour; 5 is its palette position, the red checked
    // further down.
    EXPECT_EQ(valor("btnAllColor").toInt(), 5);
    EXPECT_EQ(valor("btnTopColor").toInt(), 5);
    EXPECT_EQ(valor("ColorSombra").toInt(), 15);
    EXPECT_EQ(valor("PorcentajeSombra").toInt(), 50);

    // An empty cell: defaults, -1 colours.
    const tM72Opcions buida = OpcionsCeldaRTF(QTextTableCellFormat());
    for (const char* c : {"Punteado", "Doble", "btnAll", "btnTop", "btnBottom", "btnLeft", "btnRight"})
        EXPECT_FALSE(buida.fBuscaValorOpcio(QLatin1String(c)).toBool()) << c;
    for (const char* c : {"Ancho", "Espacio", "ColorSombra", "PorcentajeSombra"})
        EXPECT_EQ(buida.fBuscaValorOpcio(QLatin1String(c)).toInt(), 0) << c;
    for (const char* c : {"btnAllColor", "btnTopColor", "btnBottomColor", "btnLeftColor", "btnRightColor"})
        EXPECT_EQ(buida.fBuscaValorOpcio(QLatin1String(c)).toInt(), -1) << c;

    // Black sides on all four: no common colour (0 is not passed as the all colour).
    QTextTableCellFormat negre;
    negre.setProperty(rtf::CellBordersProperty, 15);
    for (const rtf::CellSide s : {rtf::CellLeft, rtf::CellTop, rtf::CellRight, rtf::CellBottom})
        negre.setProperty(rtf::CellBorderColourProperty(s), QColor(Qt::black));
    EXPECT_EQ(OpcionsCeldaRTF(negre).fBuscaValorOpcio(QStringLiteral("btnAllColor")).toInt(), -1);

    // The dialog's answer: double, top and left only, the top red, the left without colour, no
    // shading.
    o.fPosaValorOpcio(QStringLiteral("Punteado"), false);
    o.fPosaValorOpcio(QStringLiteral("Doble"), true);
    // With the common switch off, the sides are taken from their own switches, and only top and
    // left are still on.
    o.fPosaValorOpcio(QStringLiteral("btnAll"), false);
    o.fPosaValorOpcio(QStringLiteral("btnBottom"), false);
    o.fPosaValorOpcio(QStringLiteral("btnRight"), false);
    o.fPosaValorOpcio(QStringLiteral("btnAllColor"), -1);
    o.fPosaValorOpcio(QStringLiteral("btnTopColor"), 5);
    o.fPosaValorOpcio(QStringLiteral("btnLeftColor"), -1);
    o.fPosaValorOpcio(QStringLiteral("Espacio"), -1);
    o.fPosaValorOpcio(QStringLiteral("ColorSombra"), 0);
    // Starts from the fully formatted cell, so the checks below prove that properties are removed,
    // not merely that they were never set.
    QTextFormat f = cella;
    AplicaOpcionsCeldaRTF(o, f);
    EXPECT_EQ(f.intProperty(rtf::CellBordersProperty), rtf::CellTop | rtf::CellLeft);
    EXPECT_EQ(f.intProperty(rtf::CellBorderTypeProperty), rtf::CellBorderDouble);
    EXPECT_EQ(f.intProperty(rtf::CellBorderWidthProperty), 20);
    // -1 takes the property away instead of storing it.
    EXPECT_FALSE(f.hasProperty(rtf::CellBorderSpaceProperty));
    EXPECT_EQ(f.colorProperty(rtf::CellBorderColourTopProperty), QColor(255, 0, 0));
    // The left side keeps its border bit but loses its colour.
    EXPECT_FALSE(f.hasProperty(rtf::CellBorderColourLeftProperty));
    EXPECT_FALSE(f.hasProperty(rtf::CellShadingColourProperty));
    // Colour 0 means no shading, so the percentage goes too, even though o still says 50.
    EXPECT_FALSE(f.hasProperty(rtf::CellShadingPercentProperty));
    // The editor shows it so.
    const QTextTableCellFormat vista = f.toTableCellFormat();
    // Besides the program's own properties, Qt's border style and brush are set; these are what
    // the editor draws.
    EXPECT_EQ(vista.topBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    EXPECT_EQ(vista.bottomBorderStyle(), QTextFrameFormat::BorderStyle_None);
    EXPECT_EQ(vista.topBorderBrush().color(), QColor(255, 0, 0));

    // Options read back give the same answer.
    const tM72Opcions tornada = OpcionsCeldaRTF(f);
    EXPECT_TRUE(tornada.fBuscaValorOpcio(QStringLiteral("Doble")).toBool());
    EXPECT_TRUE(tornada.fBuscaValorOpcio(QStringLiteral("btnTop")).toBool());
    EXPECT_FALSE(tornada.fBuscaValorOpcio(QStringLiteral("btnAll")).toBool());
    EXPECT_EQ(tornada.fBuscaValorOpcio(QStringLiteral("btnTopColor")).toInt(), 5);
    EXPECT_EQ(tornada.fBuscaValorOpcio(QStringLiteral("btnLeftColor")).toInt(), -1);

    // All sides with one colour; a cell without borders gets them (the borders a new cell lacks
    // are added, not refused).
    tM72Opcions tots;
    // The common switch and colour are enough: without any key for a single side, all four get a
    // border in that colour.
    tots.fPosaValorOpcio(QStringLiteral("btnAll"), true);
    tots.fPosaValorOpcio(QStringLiteral("btnAllColor"), 1);
    tots.fPosaValorOpcio(QStringLiteral("Ancho"), 15);
    tots.fPosaValorOpcio(QStringLiteral("ColorSombra"), 7);
    // A percentage of 0 is not stored, yet the shading colour is: entry 7, white.
    tots.fPosaValorOpcio(QStringLiteral("PorcentajeSombra"), 0);
    QTextFormat nova = QTextTableCellFormat();
    AplicaOpcionsCeldaRTF(tots, nova);
    EXPECT_EQ(nova.intProperty(rtf::CellBordersProperty), 15);
    for (const rtf::CellSide s : {rtf::CellLeft, rtf::CellTop, rtf::CellRight, rtf::CellBottom})
        EXPECT_EQ(nova.colorProperty(rtf::CellBorderColourProperty(s)), QColor(0, 0, 255));
    EXPECT_EQ(nova.colorProperty(rtf::CellShadingColourProperty), QColor(255, 255, 255));
    EXPECT_FALSE(nova.hasProperty(rtf::CellShadingPercentProperty));
}

TEST(RtfToolbar, LineSpacingLinksAndExportNames)
{
    // Twips for the five items, with 240 as a single line: 300, 360, 420 and 480 are 1.25, 1.5,
    // 1.75 and 2 lines, and 0 is the default spacing.
    const int valors[] = {0, 300, 360, 420, 480};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(InterlineatDeItem(i), valors[i]);
        EXPECT_EQ(ItemDeInterlineat(valors[i]), i);
        QTextFormat bloc = QTextBlockFormat();
        PosaInterlineatABloc(bloc, valors[i]);
        // The spacing must come back from the block exactly, or the list would show another item
        // than the one chosen.
        EXPECT_EQ(InterlineatDeBloc(bloc), valors[i]);
    }
    EXPECT_EQ(ItemDeInterlineat(240), 0);
    // A spacing that no item has selects item 0 and not the nearest one.
    EXPECT_EQ(ItemDeInterlineat(250), 0);
    QTextFormat onaimig = QTextBlockFormat();
    PosaInterlineatABloc(onaimig, 360);
    // The block stores a percentage of the line: 360 / 240 = 1.5, hence 150.
    EXPECT_DOUBLE_EQ(onaimig.toBlockFormat().lineHeight(), 150.0);

    struct Enllac {
        const char* Adreca;
        bool Web;
    };
    // Only an address that begins with http or https and has something after it counts as a web
    // link. Outer blanks and capitals are accepted; "http:" alone or further inside the text is
    // not enough.
    for (const Enllac& e : {Enllac{"http://www.agenciatributaria.es", true}, Enllac{" https://sede.example.es/a?b=1 ", true},
                            Enllac{"HTTP://EJEMPLO.ES", true}, Enllac{"mailto:asesor@example.es", false},
                            Enllac{"file:///etc/passwd", false}, Enllac{"cmd.exe /c http:", false},
                            Enllac{"http:", false}, Enllac{"javascript:alert('http:')", false},
                            Enllac{"\\\\servidor\\http:\\x", false}, Enllac{"", false}})
        EXPECT_EQ(EnllacWebRTF(QString::fromUtf8(e.Adreca)).isValid(), e.Web) << e.Adreca;

    EXPECT_EQ(NomFitxerExportRTF(QStringLiteral("/tmp/carta"), 1), QStringLiteral("/tmp/carta.htm"));
    EXPECT_EQ(NomFitxerExportRTF(QStringLiteral("/tmp/carta"), 2), QStringLiteral("/tmp/carta.txt"));
    EXPECT_EQ(NomFitxerExportRTF(QStringLiteral("/tmp/carta"), 0), QStringLiteral("/tmp/carta.RTF"));
    // A name that already has an extension is kept, even if it does not fit the chosen format.
    EXPECT_EQ(NomFitxerExportRTF(QStringLiteral("/tmp/carta.doc"), 1), QStringLiteral("/tmp/carta.doc"));
    // The format follows from the extension, in any mix of capitals.
    EXPECT_EQ(FormatFitxerRTF(QStringLiteral("a.HTML")), tRTFFormatFitxer::Html);
    EXPECT_EQ(FormatFitxerRTF(QStringLiteral("a.htm")), tRTFFormatFitxer::Html);
    EXPECT_EQ(FormatFitxerRTF(QStringLiteral("a.TXT")), tRTFFormatFitxer::Text);
    EXPECT_EQ(FormatFitxerRTF(QStringLiteral("a.rtf")), tRTFFormatFitxer::Rtf);
}

TEST(RtfToolbar, DialogsAreOpenedByTheNameTheyWereRegisteredWith)
{
    // A name nobody registered gives an empty function, so callers have to test it before calling.
    EXPECT_FALSE(DialegRTF(QStringLiteral("TM72EditorRTFProva")));
    int vegades = 0;
    // The function refers to the local counter, so it must not stay registered after this test
    // ends.
    RegistraDialegRTF(QStringLiteral("TM72EditorRTFProva"), [&](tM72Opcions& o) {
        ++vegades;
        o.fPosaValorOpcio(QStringLiteral("Link"), QStringLiteral("https://example.es"));
        return 1;
    });
    tM72Opcions o;
    ASSERT_TRUE(DialegRTF(QStringLiteral("TM72EditorRTFProva")));
    // The dialog's return value is passed on as it is, and its answers are written into the
    // options of the caller.
    EXPECT_EQ(DialegRTF(QStringLiteral("TM72EditorRTFProva"))(o), 1);
    EXPECT_EQ(vegades, 1);
    EXPECT_EQ(o.fBuscaValorOpcio(QStringLiteral("Link")).toString(), QStringLiteral("https://example.es"));
    // Registering an empty function removes the entry, and with it the reference to the local
    // counter.
    RegistraDialegRTF(QStringLiteral("TM72EditorRTFProva"), {});
    EXPECT_FALSE(DialegRTF(QStringLiteral("TM72EditorRTFProva")));
}

}  // namespace
