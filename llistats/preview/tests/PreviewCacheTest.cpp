/*
 * Checks that TCacheStream gives back pages and hint fields as they were written, whether they sit
 * in memory or in a temporary file. A page is made by recording one text, appended, and read back
 * in two steps: position on its 1-based number, then read. A second constructor argument of 0
 * sends everything to the file, so its bytes can be examined; the default bound exercises the move
 * from memory to file. The free space figure is faked through one shared hook, which has to be
 * reset before a test ends.
 */
#include "Llistats.Preview.Cache.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Records a single DrawText, so a page built here holds exactly one record; the tests count on
// that when they assert a size of 1 and look at index 0.
tLLPaginaGravada paginaAmbTexte(const QString& parTexte)
{
    tLLCanvasGravador canvas;
    canvas.DrawText(QRect(10, 20, 100, 15), parTexte, tLLFont(), 0);
    return canvas.PrenRegistres();
}

// Fakes the free space for as long as the object lives. The hook keeps a raw pointer to it, so it
// must not be copied or moved, and it is declared ahead of the caches so that it is destroyed
// after them.
struct EspaiFals {
    EspaiFals(double parBytes)
    {
        // The lambda captures the object and not the number: assigning Bytes later changes the
        // answer to the next query, which is how a test makes the disk run full halfway.
        PosaEspaiLliureTemporal([this](const QString&) { return Bytes; });
        Bytes = parBytes;
    }
    ~EspaiFals() { PosaEspaiLliureTemporal({}); }
    double Bytes = 0;
};

// Opens the file by name with a handle of its own, so it sees only what the cache has already
// handed to the file system. A failed open is reported but not fatal, and gives an empty array.
QByteArray bytesFitxer(const TCacheStream& parCache)
{
    QFile f(parCache.NomFitxer());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace

// Every page in the file: what a long report comes to once its first pages pass the memory's bound.
TEST(PreviewCache, PositionsOnlyOnStoredPagesOfACacheThatIsOn)
{
    EspaiFals espai(1e12);
    TCacheStream cache(QStringLiteral("Q9T"), 0);
    ASSERT_TRUE(cache.Activada());
    // The file comes with the first write, not with the constructor; until then its name is empty.
    EXPECT_TRUE(cache.NomFitxer().isEmpty());
    ASSERT_TRUE(cache.EscriuNovaPagina(paginaAmbTexte("uno"), 96));
    EXPECT_TRUE(QFileInfo(cache.NomFitxer()).fileName().startsWith("Q9T"));
    // Both sides go through QFileInfo so that two spellings of the same folder still compare
    // equal.
    EXPECT_EQ(QFileInfo(cache.NomFitxer()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Owner-only: the pages may hold clients' data.
    EXPECT_EQ(QFile::permissions(cache.NomFitxer()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    ASSERT_TRUE(cache.EscriuNovaPagina(paginaAmbTexte("dos"), 96));
    // Pages count from 1, so with two stored 0 and -1 lie below the range and 3 is the first
    // number past it.
    for (int pagina : {0, -1, 3})
        EXPECT_FALSE(cache.PosicionaLecturaEnPagina(pagina)) << pagina;
    // Read back out of order, whole.
    for (int pagina : {2, 1}) {
        ASSERT_TRUE(cache.PosicionaLecturaEnPagina(pagina));
        tLLPaginaGravada llegida;
        double dpi = 0;
        ASSERT_TRUE(cache.LlegeixPagina(llegida, dpi));
        ASSERT_EQ(llegida.size(), 1u);
        EXPECT_EQ(llegida[0].Texte, pagina == 1 ? "uno" : "dos");
    }
    // Page 1 was readable a moment ago, so the refusal that follows comes from the cache being off
    // and not from a missing page.
    cache.Desactiva();
    EXPECT_FALSE(cache.PosicionaLecturaEnPagina(1));
}

TEST(PreviewCache, ExactlyTheMinimumFreeSpaceStoresOneByteLessEmptiesTheCache)
{
    // The limit itself still counts as enough space; only a figure below it is refused.
    EspaiFals espai(cLLEspaiMinimCache);
    TCacheStream cache(QStringLiteral("Q9T"), 0);
    EXPECT_TRUE(cache.EscriuNovaPagina(paginaAmbTexte("a"), 96));
    EXPECT_TRUE(cache.EscriuNovaPagina(paginaAmbTexte("b"), 96));
    EXPECT_EQ(cache.UltimaPagina(), 2);
    espai.Bytes = cLLEspaiMinimCache - 1;
    // A refused write costs more than its own page: the cache turns itself off, the two pages
    // already stored are dropped and the file is cut to zero bytes.
    EXPECT_FALSE(cache.EscriuNovaPagina(paginaAmbTexte("c"), 96));
    EXPECT_FALSE(cache.Activada());
    EXPECT_EQ(cache.UltimaPagina(), 0);
    EXPECT_EQ(QFileInfo(cache.NomFitxer()).size(), 0);
    // Emptied and on again: the next page is page 1 at offset 0.
    espai.Bytes = 1e12;
    // Clearing also turns the cache back on. The space has to be plentiful again by the next
    // write, or that write would turn it off once more.
    cache.EsborraTot();
    EXPECT_TRUE(cache.Activada());
    ASSERT_TRUE(cache.EscriuNovaPagina(paginaAmbTexte("d"), 96));
    EXPECT_EQ(cache.UltimaPagina(), 1);
    ASSERT_TRUE(cache.PosicionaLecturaEnPagina(1));
    tLLPaginaGravada llegida;
    double dpi = 0;
    ASSERT_TRUE(cache.LlegeixPagina(llegida, dpi));
    EXPECT_EQ(llegida.at(0).Texte, "d");
    QDataStream primer(bytesFitxer(cache));
    // Comes before the first read because settings on a QDataStream affect only what is read after
    // them.
    PreparaStreamPagina(primer);
    ASSERT_TRUE(LlegeixPaginaBytes(primer, llegida, dpi));  // the file starts with it
    EXPECT_EQ(llegida.at(0).Texte, "d");
}

// Fixes the layout of a hint block: a 32-bit count, then for each field its left, top, right and
// bottom edges, its number, the key's length and the key at one byte per character.
TEST(PreviewCache, HintBlocksByteForByte)
{
    TCacheStream cache(QStringLiteral("Q9T"), 0);
    // An empty list still writes a block, a count of 0 in four bytes, and so takes up a page
    // number. Without it the hint pages would fall out of step with the drawn ones.
    cache.EscriuDadesHintInfoPagina({});
    EXPECT_EQ(bytesFitxer(cache), QByteArray(4, '\0'));

    // 2047 characters is the longest key stored whole and 2048 the first to be replaced by an
    // asterisk. Filling the longest with a non-ASCII letter also proves the encoding: in UTF-8 it
    // would take 4094 bytes.
    const QString clau2047(2047, u'ñ');
    const QString clau2048(2048, u'x');
    cache.EscriuDadesHintInfoPagina({{QRect(QPoint(1, 2), QPoint(30, 40)), 7, QStringLiteral("Añ1")},
                                     {QRect(QPoint(5, 6), QPoint(7, 8)), 12, clau2048}});
    cache.EscriuDadesHintInfoPagina({{QRect(QPoint(0, 0), QPoint(1, 1)), 3, clau2047}});
    const QByteArray bytes = bytesFitxer(cache);
    QByteArray esperat(4, '\0');
    // Appends the integer as it lies in memory, so the expected bytes follow the byte order of the
    // machine running the test.
    auto i32 = [&esperat](qint32 v) { esperat.append(reinterpret_cast<const char*>(&v), 4); };
    i32(2);
    // The four edges, the number 7 and then 3, the length in bytes of the key that follows.
    for (int v : {1, 2, 30, 40, 7, 3})
        i32(v);
    // The literal is split because a hexadecimal escape takes every hex digit after it, and the 1
    // would be read as part of the character code.
    esperat.append("A\xF1" "1", 3);
    for (int v : {5, 6, 7, 8, 12, 1})
        i32(v);
    esperat.append('*');
    EXPECT_EQ(bytes.left(esperat.size()).toHex(), esperat.toHex());
    // The third block adds its count, six integers and the 2047 key bytes: 60 + 4 + 24 + 2047 =
    // 2135 in all.
    EXPECT_EQ(bytes.size(), esperat.size() + 4 + 6 * 4 + 2047);

    // Starts with a stale entry, so reading the empty page 1 proves that the list is replaced and
    // not added to.
    tLLCampsHint camps{{QRect(), 1, "vell"}};
    ASSERT_TRUE(cache.PosicionaLecturaEnPagina(1));
    ASSERT_TRUE(cache.LlegeixDadesHintInfoPagina(camps));
    EXPECT_TRUE(camps.isEmpty());
    // Page 3 before page 2, so the read has to follow the stored position of a page and not simply
    // carry on from the last one.
    ASSERT_TRUE(cache.PosicionaLecturaEnPagina(3));
    ASSERT_TRUE(cache.LlegeixDadesHintInfoPagina(camps));
    ASSERT_EQ(camps.size(), 1);
    EXPECT_EQ(camps[0].Clau, clau2047);
    ASSERT_TRUE(cache.PosicionaLecturaEnPagina(2));
    ASSERT_TRUE(cache.LlegeixDadesHintInfoPagina(camps));
    ASSERT_EQ(camps.size(), 2);
    EXPECT_EQ(camps[0].Marc, QRect(QPoint(1, 2), QPoint(30, 40)));
    EXPECT_EQ(camps[0].Clau, QStringLiteral("Añ1"));
    EXPECT_EQ(camps[1].Clau, "*");
}

TEST(PreviewCache, TheFileGoesWithTheObject)
{
    QString nom;
    {
        TCacheStream cache(QStringLiteral("Q9T"), 0);
        cache.EscriuDadesHintInfoPagina({});
        nom = cache.NomFitxer();
        ASSERT_TRUE(QFile::exists(nom));
    }
    EXPECT_FALSE(QFile::exists(nom));
}

namespace {

// The number makes each page distinct, and the 300 characters of padding bring the memory bound
// within reach after a moderate number of pages.
QString texteDePagina(int parPagina)
{
    return QStringLiteral("Página %1 ").arg(parPagina) + QString(300, u'x');
}

// The page number goes into the frame, the table and the key, so a block read from the wrong
// position shows. The key stays far below 2047 characters and is therefore stored whole.
QList<tLLCampHint> campsDePagina(int parPagina)
{
    return {{QRect(1, parPagina, 30, 12), parPagina, QStringLiteral("CLAVE%1").arg(parPagina) + QString(200, u'k')}};
}

// Hints go first, so once a page is counted its hints are already stored. The result is that of
// the page write alone.
bool escriuPagina(TCacheStream& parPagines, TCacheStream& parHints, int parPagina)
{
    parHints.EscriuDadesHintInfoPagina(campsDePagina(parPagina));
    return parPagines.EscriuNovaPagina(paginaAmbTexte(texteDePagina(parPagina)), 96);
}

}  // namespace

// The first pages stay in memory, without a file; the page that passes the bound takes them all
// to an owner-only file, whose bytes are those of a cache that kept every page in its file; read
// back the same on either side; emptied, the cache starts in memory again.
TEST(PreviewCache, TheFirstPagesStayInMemoryUntilTheBoundThenAllGoToTheFile)
{
    EspaiFals espai(1e12);
    TCacheStream pagines, hints;
    TCacheStream paginesAlFitxer(QStringLiteral("Q9T"), 0), hintsAlFitxer(QStringLiteral("Q9T"), 0);
    int n = 0;
    // Pages and hints grow at different rates and pass the bound at different page numbers, so the
    // loop runs until both have a file.
    while (pagines.NomFitxer().isEmpty() || hints.NomFitxer().isEmpty()) {
        ++n;
        // Stops the loop if a cache never moves to a file.
        ASSERT_LT(n, 1000);
        ASSERT_TRUE(escriuPagina(pagines, hints, n));
        escriuPagina(paginesAlFitxer, hintsAlFitxer, n);
        for (TCacheStream* c : {&pagines, &hints})
            if (c->NomFitxer().isEmpty())
                EXPECT_LE(c->MidaFitxer(), cLLBytesCacheEnMemoria) << n;
    }
    EXPECT_GT(pagines.MidaFitxer(), cLLBytesCacheEnMemoria);
    // Five more pages after the move, so the file holds both the pages carried over from memory
    // and some appended directly.
    const int total = n + 5;
    for (++n; n <= total; ++n) {
        ASSERT_TRUE(escriuPagina(pagines, hints, n));
        escriuPagina(paginesAlFitxer, hintsAlFitxer, n);
    }
    for (auto [cache, alFitxer] : {std::pair{&pagines, &paginesAlFitxer}, std::pair{&hints, &hintsAlFitxer}}) {
        EXPECT_EQ(cache->UltimaPagina(), total);
        EXPECT_TRUE(QFileInfo(cache->NomFitxer()).fileName().startsWith("Q9T"));
        EXPECT_EQ(QFile::permissions(cache->NomFitxer()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        const QByteArray bytes = bytesFitxer(*cache);
        EXPECT_EQ(bytes.size(), cache->MidaFitxer());
        // Compared as a plain condition, so a failure does not print the contents of both files.
        EXPECT_TRUE(bytes == bytesFitxer(*alFitxer));
    }
    for (int pagina : {total, 1, 2, total - 1}) {
        ASSERT_TRUE(pagines.PosicionaLecturaEnPagina(pagina));
        tLLPaginaGravada llegida;
        double dpi = 0;
        ASSERT_TRUE(pagines.LlegeixPagina(llegida, dpi));
        ASSERT_EQ(llegida.size(), 1u);
        EXPECT_EQ(llegida[0].Texte, texteDePagina(pagina));
        tLLCampsHint camps;
        ASSERT_TRUE(hints.PosicionaLecturaEnPagina(pagina));
        ASSERT_TRUE(hints.LlegeixDadesHintInfoPagina(camps));
        const QList<tLLCampHint> escrits = campsDePagina(pagina);
        ASSERT_EQ(camps.size(), 1);
        EXPECT_EQ(camps[0].Marc, escrits[0].Marc);
        EXPECT_EQ(camps[0].Taula, pagina);
        EXPECT_EQ(camps[0].Clau, escrits[0].Clau);
    }
    const QString nom = pagines.NomFitxer();
    pagines.EsborraTot();
    // A size of 0 is what QFileInfo gives for an emptied file and also for one that no longer
    // exists, so either would pass here.
    EXPECT_EQ(QFileInfo(nom).size(), 0);
    ASSERT_TRUE(pagines.EscriuNovaPagina(paginaAmbTexte("de nuevo"), 96));
    // The size is still 0 after a write, which shows that the new page went to memory.
    EXPECT_EQ(QFileInfo(nom).size(), 0);
    ASSERT_TRUE(pagines.PosicionaLecturaEnPagina(1));
    tLLPaginaGravada llegida;
    double dpi = 0;
    ASSERT_TRUE(pagines.LlegeixPagina(llegida, dpi));
    EXPECT_EQ(llegida.at(0).Texte, "de nuevo");
}

// The preview's thread appends while the window reads: every page read, across the move from
// memory to the file, is the page written under that number.
TEST(PreviewCache, PagesReadWhileTheThreadAppendsAreWhole)
{
    EspaiFals espai(1e12);
    TCacheStream pagines, hints;
    constexpr int kPagines = 400;
    std::thread escriptor([&] {
        for (int n = 1; n <= kPagines; ++n)
            escriuPagina(pagines, hints, n);
    });
    int llegides = 0;
    for (int darrera = 0; darrera < kPagines;) {
        // The count is taken once and then used for both the position and the expected text, since
        // the writer may add pages between any two calls.
        darrera = pagines.UltimaPagina();
        if (darrera == 0)
            continue;
        tLLPaginaGravada llegida;
        double dpi = 0;
        // Positioning and reading are separate calls, and the writer can append between them; the
        // append must not shift the reader's place.
        ASSERT_TRUE(pagines.PosicionaLecturaEnPagina(darrera));
        ASSERT_TRUE(pagines.LlegeixPagina(llegida, dpi));
        ASSERT_EQ(llegida.size(), 1u);
        ASSERT_EQ(llegida[0].Texte, texteDePagina(darrera));
        ++llegides;
    }
    // The loop ends once page 400 has been read, but the writer may still be returning; it has to
    // finish before the caches it refers to are destroyed.
    escriptor.join();
    EXPECT_FALSE(pagines.NomFitxer().isEmpty());
    EXPECT_GT(llegides, 0);
}

// The free space asked of the temporary folder's own file system is what the system reports for
// it; a folder that is not there has none to give.
TEST(PreviewCache, TheTemporaryFoldersFreeSpaceIsItsFileSystems)
{
    const QString carpeta = QDir::tempPath();
    const double propi = EspaiLliureCarpetaTemporal();
    const QStorageInfo disc(carpeta);
    ASSERT_TRUE(disc.isValid());
    // Other programs write meanwhile: equal within 64 MB.
    EXPECT_NEAR(propi, double(disc.bytesAvailable()), 64.0 * 1024 * 1024);
    // A null array means the variable was not set, which differs from set but empty; the restore
    // below depends on that difference.
    const QByteArray anterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/no/such/folder/of/the/tests");
    // A missing folder gives a negative figure, which sets it apart from a full disk with 0 bytes
    // left.
    EXPECT_LT(EspaiLliureCarpetaTemporal(), 0.0);
    if (anterior.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", anterior);
}
