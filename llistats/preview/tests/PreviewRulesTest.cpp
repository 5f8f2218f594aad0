/*
 * Checks the decisions behind the preview as plain calls, with no window: page numbers and zoom,
 * thumbnail geometry, window bounds, caret width, keys, grey conversion and attachment names. Most
 * cases sit on both sides of a limit, so that a changed comparison or rounding shows. The hint
 * tests follow a hint from the expressions that may carry one, through the search for the field
 * under a point, to the HTML shown. That search goes through a global hook, which its test sets
 * and empties again.
 */
#include "M72.Defs.HintAPreview.h"
#include "PreviewKeys.h"
#include "PreviewRules.h"

#include <gtest/gtest.h>

TEST(PreviewRules, PagesZoomAndPlacing)
{
    // A request below 1 becomes 1. The upper limit of 40 applies only with the flag set: without
    // it 99 stays 99, since more pages may still come.
    EXPECT_EQ(PlanaDemanada(0, true, 40), 1);
    EXPECT_EQ(PlanaDemanada(99, true, 40), 40);
    EXPECT_EQ(PlanaDemanada(99, false, 40), 99);
    EXPECT_EQ(PlanaDemanada(INT_MAX, true, 40), 40);
    const tLLBotonsNavegacio b = BotonsNavegacio(40, true, 40);
    EXPECT_TRUE(b.Primer && b.AntPlana && !b.SegPlana && !b.Ultim);
    // With the flag off, page 1 of 1 still allows moving on, because the count is not final.
    const tLLBotonsNavegacio c = BotonsNavegacio(1, false, 1);
    EXPECT_TRUE(!c.Primer && !c.AntPlana && c.SegPlana && c.Ultim);
    EXPECT_FALSE(CalFinestraProgres(3, 2, true));   // the next page: directly
    EXPECT_TRUE(CalFinestraProgres(4, 2, false));
    EXPECT_TRUE(CalFinestraProgres(1, 2, true));    // going back re-renders
    // The same step back from page 2 to page 1 needs no progress window when the flag is off.
    EXPECT_FALSE(CalFinestraProgres(1, 2, false));

    // Steps stop at 200: 195 reaches it and 200 stays there.
    EXPECT_EQ(ZoomFerGran(195), 200);
    EXPECT_EQ(ZoomFerGran(200), 200);
    EXPECT_EQ(ZoomFerPetit(15), 10);
    EXPECT_EQ(ModeZoomInicial(QSize(1123, 794)), taz_Horitzontal);
    EXPECT_EQ(ModeZoomInicial(QSize(794, 1123)), taz_Cap);
    // The whole page has to fit: the width allows 400 / 800 = 50% and the height 400 / 1600 = 25%,
    // so the smaller wins.
    EXPECT_EQ(ZoomAjustat(taz_Plana, QSize(400, 400), QSize(800, 1600), 17, 100), 25);
    // At this zoom the page is higher than the view, so 17 pixels come off the width: 383 * 100 /
    // 800 = 47.875. In the next case the page is only 200 pixels high at 25% and nothing is taken
    // off.
    EXPECT_EQ(ZoomAjustat(taz_Horitzontal, QSize(400, 400), QSize(800, 1600), 17, 100), (400 - 17) * 100.0 / 800);
    EXPECT_EQ(ZoomAjustat(taz_Horitzontal, QSize(400, 400), QSize(1600, 800), 17, 100), 25);
    EXPECT_EQ(OffsetPagina(835, 800), 0);   // 35 px narrower: at the left
    // From 36 spare pixels on, the page is centred: 36 / 2 = 18.
    EXPECT_EQ(OffsetPagina(836, 800), 18);
    EXPECT_EQ(CmAPixelsPantalla(2.54, 2.54, 96, 96), QPoint(96, 96));
    // 21 / 2.54 * 96 = 793.7 and 29.7 / 2.54 * 96 = 1122.5, both rounded up here.
    EXPECT_EQ(MidaPlanaPixels(21, 29.7, 96), QSize(794, 1123));
}

TEST(PreviewRules, ThumbnailGeometry)
{
    const QSize thumb = DonaMidaThumb(150, QSize(795, 1124));
    // The width is 150 less 40, and the height keeps the page's proportion in whole numbers: 1123
    // * 110 / 794 = 155. A strip of only 30 gets the 100 by 100 minimum instead.
    EXPECT_EQ(thumb, QSize(110, 1123 * 110 / 794));
    EXPECT_EQ(DonaMidaThumb(30, QSize(795, 1124)), QSize(100, 100));
    EXPECT_EQ(ThumbsQueHiQueben(600, thumb.height()), (600 - 20) / (thumb.height() + 30));
    EXPECT_EQ(AlcadaBufferThumbs(155, 600), 2 * 155 + 600 + 60);
    // Each page is worth 1000 scroll units. With the flag off there is room for one page more, so
    // 7 pages give 8000.
    EXPECT_EQ(MaximScrollThumbs(7, false), 8000);
    EXPECT_EQ(MaximScrollThumbs(7, true), 7000);
    EXPECT_EQ(PetitCanviScrollThumbs(155), (1000 / 185) * 3);
    // 2500 is two and a half thumbnails; the half left over is 500 * 185 / 1000 = 92.5 pixels, cut
    // to 92, where 185 is the height of 155 plus a gap of 30.
    EXPECT_EQ(OffsetPixelsThumbs(155, 2500), 92);
    // Ten pixels of top margin come off first: (200 - 10) / 185 = 1, the second thumbnail and so
    // page 2.
    EXPECT_EQ(PlanaSotaThumb(10 + 185 + 5, 0, 155, 0), 2);
    EXPECT_EQ(PosicioThumbActualVisible(0, 2, 3), 0);
    // Scrolls only as far as needed: with three visible, page 9 becomes the last one shown, after
    // 7 and 8. Going back to page 2 puts that page at the top, at 1000.
    EXPECT_EQ(PosicioThumbActualVisible(0, 9, 3), 6000);
    EXPECT_EQ(PosicioThumbActualVisible(6000, 2, 3), 1000);
    EXPECT_FALSE(AcceptaAmpladaStrip(130, 1000));
    EXPECT_TRUE(AcceptaAmpladaStrip(131, 1000));
    // Both limits are exclusive: 130 is too narrow, and half of the 1000 available is already too
    // wide.
    EXPECT_FALSE(AcceptaAmpladaStrip(500, 1000));
}

TEST(PreviewRules, RestoredBesideTheMainWindowAndNeverSmallerThanIt)
{
    const QRect principal(10, 20, 1000, 700);
    EXPECT_EQ(GeometriaRestauradaPreview(principal, 22, false), principal);
    // Only the height gives way, 700 - 22 = 678; the position and the width stay those of the main
    // window.
    EXPECT_EQ(GeometriaRestauradaPreview(principal, 22, true), QRect(10, 20, 1000, 678));
    EXPECT_EQ(MidaMinimaPreview(principal.size(), 22, false, QSize(1280, 1024)), QSize(1000, 700));
    EXPECT_EQ(MidaMinimaPreview(principal.size(), 22, true, QSize(1280, 1024)), QSize(1000, 678));
    // A main window larger than the work area: the work area bounds it.
    EXPECT_EQ(MidaMinimaPreview(QSize(1300, 900), 22, false, QSize(1024, 740)), QSize(1024, 740));
}

TEST(PreviewRules, QuestionCaretWidth)
{
    // One row for each situation; Ample is the expected answer and the other members are passed on
    // in this order.
    struct Cas {
        tM72TipusDada Tipus;
        bool Sobreescriure;
        int Posicio, Longitud, Maxim;
        bool Seleccio, Ample;
    };
    // The type can outweigh the mode: a tData field is wide even without overwriting, and
    // tMemorandum is thin even with it. At the end of a text below the maximum, tCaracter stays
    // wide while tSubcompte turns thin.
    const Cas casos[] = {
        {tCaracter, false, 0, 3, 10, false, false},  // insert mode: thin
        {tCaracter, true, 1, 3, 10, false, true},
        {tCaracter, true, 3, 3, 10, false, true},    // end of the text, below the maximum
        {tCaracter, true, 10, 10, 10, false, false}, // at the maximum length
        {tCaracter, true, 3, 3, 0, false, false},    // no maximum: the end of the text
        {tCaracter, true, 1, 3, 10, true, false},    // text selected
        {tNumeric, true, 1, 3, 10, false, true},
        {tSubcompte, true, 3, 3, 10, false, false},  // end of another field's text
        {tMemorandum, true, 1, 3, 10, false, false},
        {tData, false, 0, 8, 8, false, true},
        {tHora, false, 5, 5, 5, false, false},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(CaretAmplePregunta(cas.Tipus, cas.Sobreescriure, cas.Posicio, cas.Longitud, cas.Maxim, cas.Seleccio),
                  cas.Ample)
            << cas.Tipus << " " << cas.Sobreescriure << " " << cas.Posicio << "/" << cas.Longitud << "/" << cas.Maxim;
}

// The highlight colour is matched exactly: the third pixel differs from it by one step of blue and
// is turned grey like the rest.
TEST(PreviewRules, GreyKeepsOnlyTheHighlight)
{
    QImage imatge(3, 1, QImage::Format_RGB32);
    imatge.setPixel(0, 0, qRgb(51, 153, 254));
    imatge.setPixel(1, 0, qRgb(255, 0, 0));
    imatge.setPixel(2, 0, qRgb(51, 153, 253));
    const QImage gris = ConverteixAGrisos(imatge);
    EXPECT_EQ(gris.pixel(0, 0), qRgb(51, 153, 254));
    EXPECT_EQ(gris.pixel(1, 0), qRgb(77, 77, 77));
    // 15.3 + 90.27 + 27.83 = 133.4, rounded to 133. Pure red gives 0.3 * 255 = 76.5, which rounds
    // up to 77.
    const int g = int(std::lround(0.3 * 51 + 0.59 * 153 + 0.11 * 253));
    EXPECT_EQ(gris.pixel(2, 0), qRgb(g, g, g));
}

TEST(PreviewRules, AttachmentNamesAndTheSavedPath)
{
    // The name is what follows the last separator, without the closing bracket. A backslash has to
    // count as one on any system, because stored paths may come from Windows.
    EXPECT_EQ(DonaNomFitxerAdjunt("(Fitxer adjunt : (Fichero adjunto : C:\\docs\\Acta.PDF)"), "Acta.PDF");
    EXPECT_EQ(DonaNomFitxerAdjunt("(Fitxer adjunt :  /tmp/x/nota.txt )"), "nota.txt");
    // The chosen path keeps its letters (upper-casing it wrote elsewhere on Linux).
    EXPECT_EQ(RutaDesaAdjunt("/home/ana/Descargas/acta.pdf"), "/home/ana/Descargas/acta.pdf");
}

TEST(PreviewRules, KeyTable)
{
    using A = tLLAccioTecla;
    struct Cas {
        int Tecla;
        Qt::KeyboardModifiers Mod;
        tLLContextTecla Context;
        A Esperat;
    };
    // Each context switches on only what its rows need, so a changed answer points to one
    // condition.
    tLLContextTecla strip;
    strip.StripVisible = true;
    tLLContextTecla editant;
    editant.FocusEditable = true;
    tLLContextTecla plana;
    plana.ModePlana = true;
    tLLContextTecla busca;
    busca.BarraBuscaOberta = true;
    tLLContextTecla memo;
    // Three conditions at once: the memo question has to win over the open search bar, so Down
    // stays with the text and does not search.
    memo.FocusPreguntaMemo = memo.FocusEditable = memo.BarraBuscaOberta = true;
    tLLContextTecla imprimint;
    imprimint.Imprimiendo = true;
    // Context comes before a key's plain meaning. Down goes to the next match with the search bar
    // open, to the next page in ModePlana, and otherwise scrolls. Shift with PageUp moves the
    // strip only when it is visible, and turns the page when it is not.
    const Cas casos[] = {
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, {}, A::CaptionNomDocument},
        {Qt::Key_Escape, {}, {}, A::Cancelar},
        {Qt::Key_Escape, {}, imprimint, A::Cap},
        {Qt::Key_Space, {}, {}, A::ClicPagina},
        {Qt::Key_Space, {}, editant, A::Cap},
        {Qt::Key_PageUp, Qt::ShiftModifier, strip, A::StripAmunt},
        {Qt::Key_PageUp, Qt::ShiftModifier, {}, A::PlanaAnterior},
        {Qt::Key_PageUp, Qt::ControlModifier, {}, A::PrimeraPlana},
        {Qt::Key_PageDown, Qt::ShiftModifier, strip, A::StripAvall},
        {Qt::Key_PageDown, {}, {}, A::PlanaSeguent},
        {Qt::Key_PageDown, Qt::ControlModifier, {}, A::UltimaPlana},
        {Qt::Key_End, {}, {}, A::Imprimir},
        {Qt::Key_Home, {}, {}, A::PrimeraPregunta},
        {Qt::Key_Left, {}, {}, A::ScrollEsquerra},
        {Qt::Key_Right, {}, plana, A::Cap},
        {Qt::Key_Right, {}, editant, A::Cap},
        {Qt::Key_Up, {}, busca, A::BuscaAnterior},
        {Qt::Key_Down, {}, busca, A::BuscaSeguent},
        {Qt::Key_Down, {}, plana, A::PlanaSeguent},
        {Qt::Key_Down, {}, {}, A::ScrollAvall},
        {Qt::Key_Down, {}, memo, A::Cap},
        {Qt::Key_F2, {}, {}, A::BotoF2},
        {Qt::Key_F5, {}, {}, A::BotoThumbs},
        {Qt::Key_F7, {}, {}, A::BotoHint},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(AccioTeclaPreview(c.Tecla, c.Mod, c.Context), c.Esperat) << c.Tecla;
    EXPECT_EQ(AccioCaracterPreview(u'+', {}), A::ZoomMes);
    // With the focus in an editable field a minus is text being typed and must not change the
    // zoom.
    EXPECT_EQ(AccioCaracterPreview(u'-', editant), A::Cap);
    // A plain step is ten times the unit, 8 * 10 = 80; Shift gives the single unit of 8.
    EXPECT_EQ(PasScrollPreview(8, {}, 500, 400), 80);
    EXPECT_EQ(PasScrollPreview(8, Qt::ShiftModifier, 500, 400), 8);
    EXPECT_EQ(PasScrollPreview(8, Qt::ControlModifier, 500, 400), 400);
}

TEST(PreviewHints, AcceptedExpressions)
{
    struct Cas {
        QStringList Ignorables;
        QString Expressio;
        bool Acceptada;
        QString Resultat;
    };
    // An ignorable opening is matched regardless of case and spaces, then removed together with
    // its closing bracket. What remains must pass by itself: in the last row another IIF is left,
    // so it is refused.
    const Cas casos[] = {
        {{}, "e_numero", true, "E_NUMERO"},
        {{}, "E_NUMERO+1", false, {}},
        {{}, "PAGINA", false, {}},
        {{}, "IIF(A,B,C)", false, {}},
        {{}, "CONCAT(X,IIF(A,B,C))", false, {}},
        {{"IIF(E_BAJA,'',"}, "iif( e_baja , '', E_NUMERO )", true, "E_NUMERO"},
        {{"IIF(A,B,"}, "IIF(A,B,IIF(C,D,E))", false, {}},
    };
    for (const Cas& c : casos) {
        // A copy, because an accepted expression is rewritten in place; for a refused one the text
        // left behind is not checked.
        QString e = c.Expressio;
        EXPECT_EQ(tM72HintAPreview::EsExpressioHintAPreview(c.Ignorables, e), c.Acceptada) << c.Expressio.toStdString();
        if (c.Acceptada)
            EXPECT_EQ(e, c.Resultat);
    }
}

TEST(PreviewHints, HtmlOfTheHint)
{
    tLLDadesHintAPreview dades;
    dades.Captions = {"Nombre & apellidos", "Vacío"};
    dades.Valors = {"A<B", ""};
    dades.Titol = QStringLiteral("Empresas") + QChar(2) + QStringLiteral("12");
    int icona = 0;
    // Character 2 parts the title from its icon number: the title is cut there and 12 goes to
    // icona.
    SeparaIconaTitol(dades.Titol, icona);
    EXPECT_EQ(dades.Titol, "Empresas");
    EXPECT_EQ(icona, 12);
    // Fixed widths, 7 for each bold character and 6 for each normal one, make the layout
    // independent of the fonts installed.
    const QString html = HtmlHintAPreview(dades, icona, [](const QString& t, bool negreta) {
        return int(t.size()) * (negreta ? 7 : 6);
    });
    // W1 = 18 * 7, W2 = 6 * 6: margin 141, table 141 + 46 + 10.
    EXPECT_TRUE(html.contains("margin-left:141px;font-family: Tahoma,Arial;"));
    EXPECT_TRUE(html.contains("width=\"197\"><td>"));
    // In a caption the ampersand turns into a space, which leaves three in a row, while in a value
    // the less-than sign is escaped.
    EXPECT_TRUE(html.contains("<p class=\"titulo\" >Nombre   apellidos</p><p class=\"descripcion\">A&lt;B</p><br>"));
    EXPECT_TRUE(html.contains("Vacío</p><p class=\"descripcion\">&nbsp;</p></td></table><HR>"));
    EXPECT_TRUE(html.contains("src=\"IMGLST:12.BMP\">&nbsp;&nbsp;Empresas</p><br></body></html>"));
    EXPECT_TRUE(html.startsWith("<html><head><style type=\"text/css\">p.titulo"));

    EXPECT_FALSE(CalReMostrarHint(3, 132, 3, 100));
    // With the first and third numbers equal, a distance of 32 keeps the hint and 33 shows it
    // again; when they differ, no distance is needed.
    EXPECT_TRUE(CalReMostrarHint(3, 133, 3, 100));
    EXPECT_TRUE(CalReMostrarHint(4, 100, 3, 100));
}

TEST(PreviewHints, LookupTakesTheFirstFieldWhoseRecordIsFound)
{
    // The first two fields overlap, so a point can fall in both and the order of the list decides
    // which is tried first.
    const tLLCampsHint camps{{QRect(0, 0, 100, 20), 5, "no"}, {QRect(QPoint(10, 0), QPoint(60, 20)), 5, "si"},
                             {QRect(200, 0, 10, 10), 5, "tambe"}};
    tLLDadesHintAPreview dades;
    OnHintAPreviewBuscaDades = {};
    // With no hook set nothing can be looked up, so even a point inside two fields gives -1.
    EXPECT_EQ(BuscaCampHint(camps, QPoint(20, 10), dades), -1);
    OnHintAPreviewBuscaDades = [](int, const QString& clau, tLLDadesHintAPreview& d) {
        if (clau == "tambe")
            throw std::runtime_error("x");
        d.Titol = clau;
        return clau != "no";
    };
    // The point is in fields 0 and 1; the hook finds no record for the first, so the search goes
    // on to the second and does not stop at the first hit.
    EXPECT_EQ(BuscaCampHint(camps, QPoint(20, 10), dades), 1);
    EXPECT_EQ(dades.Titol, "si");
    // The right and bottom corner of field 1. Field 0 ends at y = 19 and is not hit here.
    EXPECT_EQ(BuscaCampHint(camps, QPoint(60, 20), dades), 1);  // bounds included
    EXPECT_EQ(BuscaCampHint(camps, QPoint(70, 10), dades), -1);
    EXPECT_EQ(BuscaCampHint(camps, QPoint(205, 5), dades), -1);  // the hook's error is swallowed
    // The zoom is undone for x, 150 * 100 / 150 = 100, whereas y comes out a few pixels lower than
    // the plain 66.7.
    EXPECT_EQ(PuntHintPagina(QPoint(150, 100), 150), QPoint(100, 71));
    // The hook is global, so it is emptied to keep this lambda from answering in later tests.
    OnHintAPreviewBuscaDades = {};
}
