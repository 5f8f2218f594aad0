#include "Llistats.Preview.Thread.h"
#include "ReportTestSupport.h"

#include <QCoreApplication>
#include <QThread>

namespace {

class FinestraFalsa : public tLLFinestraThreadPreview {
public:
    bool ThreadCalParar() const override { return Parar; }
    void ThumbsActualitzats(int parNumPlana) override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        Pagines << parNumPlana;
    }
    void CacheDesactivada() override { ++Desactivada; }
    void MostraHintThread() override { ++Hints; }
    bool HintActiu() const override { return true; }
    QSize MidaPlana() const override { return QSize(794, 1123); }

    bool Parar = false;
    QList<int> Pagines;
    int Desactivada = 0;
    int Hints = 0;
};

class PreviewThreadTest : public ReportFixture {
protected:
    void SetUp() override
    {
        QString script;
        for (int i = 1; i <= 12; ++i)
            script += QStringLiteral("INSERT INTO CLI VALUES (%1, 'Cliente %1', 'D', %1, NULL);\n").arg(i + 100);
        db.ExecuteScript(script);
        informe = Informe(document);
        informe->Bandas()->fGetBanda(0)->HeightCm = 9;  // three records a page: 17 records, 6 pages
        Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 1);
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
        caches = {&cache, &cachePautat, &cacheHint};
    }
    void TearDown() override { document.FinalitzaImprimir(); }

    tLLDocument document;
    tLLInforme* informe = nullptr;
    TCacheStream cache, cachePautat, cacheHint;
    tLLCachesPreview caches;
    FinestraFalsa finestra;
};

}  // namespace

TEST_F(PreviewThreadTest, RendersTheRestIntoTheCachesWithItsCallsOnTheMainThread)
{
    tM72PreviewThread thread(&finestra, &document, caches);
    thread.NumPlana = 1;
    thread.Arrenca();
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_TRUE(thread.UltimError().isEmpty());
    EXPECT_TRUE(document.EstaTotImpres());
    const int pagines = document.NumPlanaDocument();
    EXPECT_EQ(pagines, 6);
    EXPECT_EQ(finestra.Pagines, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(finestra.Hints, 6);
    for (TCacheStream* c : {&cache, &cachePautat, &cacheHint})
        EXPECT_EQ(c->UltimaPagina(), pagines);
    ASSERT_TRUE(cache.PosicionaLecturaEnPagina(4));
    tLLPaginaGravada pagina;
    double dpi = 0;
    ASSERT_TRUE(cache.LlegeixPagina(pagina, dpi));
    QStringList textos;
    for (const tLLDrawRecord& r : pagina)
        if (r.Type == tLLDrawRecord::Text)
            textos << r.Texte;
    EXPECT_EQ(textos, (QStringList{"Cliente 105", "Cliente 106", "Cliente 107"}));

    // A document already complete: the next run ends at once.
    tM72PreviewThread segon(&finestra, &document, caches);
    segon.Arrenca();
    ASSERT_TRUE(segon.wait(10000));
    EXPECT_EQ(cache.UltimaPagina(), pagines);
}

TEST_F(PreviewThreadTest, AStopCachesThePageInHandAndEndsWithoutRedrawingTheStrip)
{
    finestra.Parar = true;
    tM72PreviewThread thread(&finestra, &document, caches);
    thread.Arrenca();
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_EQ(cache.UltimaPagina(), 1);
    EXPECT_TRUE(finestra.Pagines.isEmpty());
    EXPECT_FALSE(document.EstaTotImpres());
}

TEST_F(PreviewThreadTest, AnErrorEndsTheThreadNotTheProgramAndCacheOffStopsIt)
{
    int moviments = 0;
    informe->FuncioFiltreNoSql = [&moviments](tLLInforme*, tM72Opcions&, tLLSalta) {
        if (++moviments == 8)
            throw std::runtime_error("Fallo leyendo clientes");
    };
    tM72PreviewThread thread(&finestra, &document, caches);
    thread.Arrenca();
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_EQ(thread.UltimError(), "Fallo leyendo clientes");
    // The pages before the error stay cached; the thread is over.
    EXPECT_GE(cache.UltimaPagina(), 1);
    EXPECT_LT(cache.UltimaPagina(), 6);
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(PreviewThreadTest, ACacheThatSwitchesOffStopsTheThreadAndSwitchesAllThreeOff)
{
    double lliure = 1e12;
    PosaEspaiLliureTemporal([&lliure](const QString&) { return lliure; });
    finestra.Parar = false;
    tM72PreviewThread thread(&finestra, &document, caches);
    lliure = 10;
    thread.Arrenca();
    EsperaMentre(&thread, [] { return false; });
    ASSERT_TRUE(thread.wait(10000));
    PosaEspaiLliureTemporal({});
    EXPECT_EQ(finestra.Desactivada, 1);
    for (TCacheStream* c : {&cache, &cachePautat, &cacheHint}) {
        EXPECT_FALSE(c->Activada());
        EXPECT_EQ(c->UltimaPagina(), 0);
    }
}
