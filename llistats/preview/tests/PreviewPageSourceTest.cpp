// The preview's caches, renderer, thread and page loader over a page source that is not the
// current report document: a page whose rendering fails is shown as far as it got but never
// cached, the loader says so through its hook, a complete source ends past its last page, and
// the thread fills the caches page by page. Also the old preview's cache files and the free
// space of the temporary folder's disk.

#include "Llistats.Preview.FontPlanes.h"
#include "Llistats.Preview.Thread.h"

#include "M72.Defs.Errors.h"

#include <QDir>
#include <QSemaphore>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Pages of one text each; page FallaA raises while drawing (after drawing its text).
class FontProva : public tLLFontPlanesPreview {
public:
    explicit FontProva(int parPlanes) : Planes(parPlanes) {}
    // Three outcomes: a number out of range returns false and draws nothing, the failing page
    // draws its text and throws, and the rest draw and count as produced.
    bool ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas&) override
    {
        if (parNumPlana < 1 || parNumPlana > Planes)
            return false;
        parCanvas.DrawText(QRect(10, 10, 200, 20), QStringLiteral("Pagina %1").arg(parNumPlana), tLLFont(), 0);
        if (parNumPlana == FallaA) {
            // Set before the throw, since nothing after it runs; Avortat reports this flag.
            // Produides is not advanced either, so a failed page never counts as produced.
            Fallada = true;
            throw EM72Error(QStringLiteral("Error en la página %1").arg(parNumPlana));
        }
        // Takes the maximum so that rendering an earlier page again does not lower the count.
        Produides = std::max(Produides, parNumPlana);
        return true;
    }
    int PlanesProduides() const override { return Produides; }
    // Complete only when the last page has been produced: with 3 pages, producing 1 and failing on
    // 2 leaves it false.
    bool EsComplet() const override { return Produides == Planes; }
    bool Avortat() const override { return Fallada; }
    bool EsPlanaMesNova(int parNumPlana) const override { return parNumPlana == Produides; }
    QList<tLLCampHint> CampsHintPlana() const override { return {{QRect(1, 2, 3, 4), 7, QStringLiteral("CLAVE")}}; }

    int Planes;
    // No page has the number -1, so by default none fails.
    int FallaA = -1;
    int Produides = 0;
    bool Fallada = false;
};

// A window that never asks the thread to stop and has no hint showing. It only notes the page
// numbers it is told of, in order of arrival.
class FinestraProva : public tLLFinestraThreadPreview {
public:
    bool ThreadCalParar() const override { return false; }
    void ThumbsActualitzats(int parNumPlana) override { Pagines << parNumPlana; }
    void CacheDesactivada() override {}
    void MostraHintThread() override {}
    bool HintActiu() const override { return false; }
    // An A4 sheet of 21 by 29.7 cm in pixels at 96 dpi.
    QSize MidaPlana() const override { return QSize(794, 1123); }
    QList<int> Pagines;
};

// Keeps the texts in drawing order and skips the other kinds of record, so a page can be compared
// by its wording alone.
QStringList Textos(const tLLPaginaGravada& parPagina)
{
    QStringList r;
    for (const tLLDrawRecord& registre : parPagina)
        if (registre.Type == tLLDrawRecord::Text)
            r << registre.Texte;
    return r;
}

// Owns the caches, metafiles and lists that a loader points to, so the tests only supply a source
// and sometimes a thread.
class PreviewPageSource : public ::testing::Test {
protected:
    // The caches are members and so are constructed before this runs; only their later queries get
    // the fake figure.
    void SetUp() override { PosaEspaiLliureTemporal([](const QString&) { return 1e12; }); }
    void TearDown() override { PosaEspaiLliureTemporal({}); }

    // Fills the loader with pointers to the fixture's own members, so it must not outlive the
    // test. ThreadActivat is left alone: a test that passes a thread has to switch it on.
    tLLCarregaPlana Carregador(FontProva& parFont, QThread* parThread = nullptr)
    {
        tLLCarregaPlana c;
        c.Font = &parFont;
        c.Caches = &caches;
        c.Thread = parThread;
        c.Meta = &meta;
        c.MetaPautat = &metaPautat;
        c.CampsPlanaMostrada = &camps;
        // With a hook in place a failure ends up in this list; a test that wants the exception
        // itself clears the hook.
        c.ErrorPlana = [this](const QString& parMissatge) { errors << parMissatge; };
        return c;
    }

    TCacheStream cache{QStringLiteral("Q9TMP")}, cachePautat{QStringLiteral("Q9TMP")}, cacheHint{QStringLiteral("Q9TMP")};
    tLLCachesPreview caches{&cache, &cachePautat, &cacheHint};
    tM72Metafile meta, metaPautat;
    QList<tLLCampHint> camps;
    QStringList errors;
};

}  // namespace

TEST_F(PreviewPageSource, AFailedPageIsShownAsFarAsItGotButNotCachedAndItsMessageGiven)
{
    FontProva font(3);
    // Page 2 fails after drawing its text, so there is something to show and something that must
    // not be stored.
    font.FallaA = 2;
    tLLCarregaPlana c = Carregador(font);
    ASSERT_TRUE(CarregaPlana(c, 1, true));
    EXPECT_EQ(cache.UltimaPagina(), 1);
    EXPECT_EQ(camps.size(), 1);
    EXPECT_EQ(camps.first().Clau, QStringLiteral("CLAVE"));
    // The return value is left unchecked; what matters is the message given, the partial drawing
    // and the untouched caches.
    CarregaPlana(c, 2, true);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error en la página 2")});
    EXPECT_EQ(Textos(meta.Registres), QStringList{QStringLiteral("Pagina 2")});
    // The three caches have to stay in step, since one page number is used to read all of them.
    for (TCacheStream* cc : {&cache, &cachePautat, &cacheHint})
        EXPECT_EQ(cc->UltimaPagina(), 1);
    // Page 1 still comes from the cache.
    ASSERT_TRUE(CarregaPlana(c, 1, false));
    EXPECT_EQ(Textos(meta.Registres), QStringList{QStringLiteral("Pagina 1")});

    // Without the hook the error reaches the caller.
    c.ErrorPlana = nullptr;
    // Page 2 was never cached, so it is rendered again and fails again, this time with nothing to
    // catch the error on the way.
    EXPECT_THROW(CarregaPlana(c, 2, false), EM72Error);
    EXPECT_EQ(cache.UltimaPagina(), 1);
}

TEST_F(PreviewPageSource, PastTheEndOfACompleteSourceThereIsNoPage)
{
    FontProva font(2);
    tLLCarregaPlana c = Carregador(font);
    EXPECT_TRUE(CarregaPlana(c, 1, true));
    EXPECT_TRUE(CarregaPlana(c, 2, true));
    EXPECT_TRUE(font.EsComplet());
    // The source refuses page 3 by returning false and throws nothing, so the loader reports no
    // page and the cache count stays at 2.
    EXPECT_FALSE(CarregaPlana(c, 3, true));
    EXPECT_EQ(cache.UltimaPagina(), 2);
}

TEST_F(PreviewPageSource, TheThreadCachesEveryPageAndTheLoaderWaitsForIt)
{
    FontProva font(5);
    FinestraProva finestra;
    tM72PreviewThread thread(&finestra, &font, caches);
    thread.NumPlana = 1;
    thread.Arrenca();
    tLLCarregaPlana c = Carregador(font, &thread);
    c.ThreadActivat = true;
    // The thread may not have reached page 4 yet, so the loader has to wait for it and not give
    // up.
    ASSERT_TRUE(CarregaPlana(c, 4, true));
    EXPECT_EQ(Textos(meta.Registres), QStringList{QStringLiteral("Pagina 4")});
    // The condition never becomes true, so the wait ends only with the thread. Its calls to the
    // window are served meanwhile.
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_TRUE(thread.UltimError().isEmpty());
    // One notice for each page, in rising order, with none repeated or skipped.
    EXPECT_EQ(finestra.Pagines, (QList<int>{1, 2, 3, 4, 5}));
    for (TCacheStream* cc : {&cache, &cachePautat, &cacheHint})
        EXPECT_EQ(cc->UltimaPagina(), 5);
}

TEST_F(PreviewPageSource, AFailureInTheThreadEndsItWithItsMessageAndLeavesThePageUncached)
{
    FontProva font(5);
    // Pages 1 and 2 go into the caches before the failure and stay there.
    font.FallaA = 3;
    FinestraProva finestra;
    tM72PreviewThread thread(&finestra, &font, caches);
    thread.Arrenca();
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    // The exception does not leave the thread: its message is kept and can be read once the thread
    // has ended.
    EXPECT_EQ(thread.UltimError(), QStringLiteral("Error en la página 3"));
    EXPECT_EQ(cache.UltimaPagina(), 2);
    // The loader sees the run given up.
    tLLCarregaPlana c = Carregador(font, &thread);
    c.ThreadActivat = true;
    c.ErrorPlana = nullptr;
    // Page 2 is already cached, so it can still be loaded although the thread ended on an error.
    // With the hook cleared, any error raised here would fail the test.
    EXPECT_TRUE(CarregaPlana(c, 2, false));
}

TEST(OldPreviewCache, FilesOfTheOldPreviewStartWithQ9TMPAndGoWithTheCache)
{
    QString nom;
    {
        TCacheStream cache(QStringLiteral("Q9TMP"), 0);
        ASSERT_TRUE(cache.Activada());
        // Even an empty hint block is enough to create the file.
        cache.EscriuDadesHintInfoPagina({});
        nom = cache.NomFitxer();
        EXPECT_TRUE(QFileInfo(nom).fileName().startsWith(QStringLiteral("Q9TMP")));
        EXPECT_EQ(QFileInfo(nom).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(nom));
    }
    EXPECT_FALSE(QFileInfo::exists(nom));
}

TEST(OldPreviewCache, TheTemporaryFoldersDiskHasItsFreeSpaceOnThisSystem)
{
    // A path without a drive letter is no reason to switch the cache off.
    PosaEspaiLliureTemporal({});
    // Asked with no fake in place, so this is the system's own figure for the temporary folder.
    EXPECT_GT(EspaiLliureCarpetaTemporal(), 0);
    TCacheStream cache(QStringLiteral("Q9TMP"));
    EXPECT_GT(cache.DonaEspaiLliureTemporal(), 0);
}

namespace {

// A one-page source that decides for itself which texts are attachment links, by how they begin.
class FontAmbLinks : public FontProva {
public:
    FontAmbLinks() : FontProva(1) {}
    bool TeLinksPropis() const override { return true; }
    bool EsReferenciaAdjunt(const QString& parTexte) const override
    {
        return parTexte.startsWith(QStringLiteral("(Fichero adjunto : "));
    }
};

}  // namespace

TEST(PreviewPageSourceLinks, TheSourceTellsWhichTextsAreAttachmentLinks)
{
    FontAmbLinks font;
    tLLCanvasGravador gravador(96);
    gravador.DrawText(QRect(10, 40, 300, 16), QStringLiteral("(Fichero adjunto : factura.pdf)"), tLLFont(), 0);
    gravador.DrawText(QRect(10, 80, 300, 16), QStringLiteral("Importe total"), tLLFont(), 0);
    tM72Metafile meta;
    meta.Registres = gravador.PrenRegistres();
    meta.Dpi = 96;
    meta.Mida = QSize(794, 1123);
    // The metafile asks this source about its texts, so the source has to outlive the drawing.
    meta.Font = &font;
    meta.EsPreviewCorrespondencia = true;
    QImage imatge(meta.Mida, QImage::Format_RGB32);
    // 3780 dots per metre is about 96 dpi (96 / 0.0254 = 3779.5), the same as the recording, so
    // positions in the image equal those recorded.
    imatge.setDotsPerMeterX(3780);
    imatge.setDotsPerMeterY(3780);
    imatge.fill(Qt::white);
    QPainter painter(&imatge);
    // Drawing is also what fills the list of links, so the list can be checked only after this
    // call.
    meta.Draw(painter, QRect(QPoint(0, 0), meta.Mida));
    painter.end();
    const auto& links = meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    // The second text was drawn too but does not begin like an attachment, so only one link is
    // listed.
    EXPECT_EQ(links.DescripcioFitxerAdjunt, QStringList{QStringLiteral("(Fichero adjunto : factura.pdf)")});
    ASSERT_EQ(links.CoordenadesReals.size(), 1);
    EXPECT_EQ(links.CoordenadesReals.first(), QRect(10, 40, 300, 16));
    // Drawn in the link's blue somewhere on its line.
    bool blau = false;
    // Scans the link's own rectangle, x from 10 to 309 and y from 40 to 55. One pure blue pixel is
    // enough, because smoothed letter edges are mixed with the white.
    for (int y = 40; y < 56 && !blau; ++y)
        for (int x = 10; x < 310 && !blau; ++x)
            blau = imatge.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blau);
    // A copy, since the recalculation writes into its argument and links refers to the metafile's
    // own data.
    auto zoom = links;
    RecalculaCoordenadesLinks(zoom, 200);
    // The edges are doubled, not the size: right is 309 * 2 = 618 and bottom is 55 * 2 = 110, as
    // the last pixel belongs to the rectangle.
    EXPECT_EQ(zoom.Coordenades.first(), QRect(QPoint(20, 80), QPoint(618, 110)));
}

namespace {

// Page 2 waits until the test lets it go: the thread is busy while the loader waits.
class FontRetinguda : public FontProva {
public:
    FontRetinguda() : FontProva(3) {}
    bool ImprimeixPlana(int parNumPlana, tLLCanvas& parCanvas, tLLCanvas& parPautat) override
    {
        if (parNumPlana == 2) {
            // Signals before blocking, so the test knows that the thread is inside page 2 and that
            // page 1 is done.
            Comencada.release();
            Via.acquire();
        }
        return FontProva::ImprimeixPlana(parNumPlana, parCanvas, parPautat);
    }
    // Both start at 0: Via holds whoever renders page 2 until the test releases it once.
    QSemaphore Comencada, Via;
};

}  // namespace

TEST(PreviewPageSourceWait, ClosingTheWindowEndsTheWaitForThePageAtOnce)
{
    PosaEspaiLliureTemporal([](const QString&) { return 1e12; });
    TCacheStream cache(QStringLiteral("Q9TMP")), pautat(QStringLiteral("Q9TMP")), hints(QStringLiteral("Q9TMP"));
    tLLCachesPreview caches{&cache, &pautat, &hints};
    FontRetinguda font;
    FinestraProva finestra;
    tM72PreviewThread thread(&finestra, &font, caches);
    thread.Arrenca();
    // Serving the thread's calls until it is inside page 2.
    EsperaMentre(&thread, [&] { return font.Comencada.tryAcquire(); });
    tM72Metafile meta;
    tLLCarregaPlana c;
    c.Font = &font;
    c.Caches = &caches;
    c.Thread = &thread;
    c.ThreadActivat = true;
    c.Meta = &meta;
    int preguntes = 0;
    // Answers yes from the third question on. The count of exactly 3 below shows that the loader
    // keeps asking while it waits and stops at the first yes.
    c.TeResultatModal = [&] { return ++preguntes >= 3; };
    EXPECT_FALSE(CarregaPlana(c, 3, false));
    EXPECT_EQ(preguntes, 3);
    EXPECT_EQ(cache.UltimaPagina(), 1);
    // Let the thread go on: once page 3 is cached the loader takes it from there.
    font.Via.release();
    // Has to go before loading again: the counter is already at 3, so the hook would end the next
    // wait straight away.
    c.TeResultatModal = nullptr;
    EXPECT_TRUE(CarregaPlana(c, 3, false));
    EXPECT_EQ(Textos(meta.Registres), QStringList{QStringLiteral("Pagina 3")});
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    PosaEspaiLliureTemporal({});
}
