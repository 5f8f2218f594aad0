// The help archive compiled by the build and the rules of the help pages: anchors of
// "#STRINGS", a context's page, operation links, hints, history, search and chapters.

#include "HelpArchive.h"
#include "HelpPages.h"
#include "HelpPlacement.h"
#include "HelpSearch.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the help services at the archive compiled for the tests before each test and clears the
// path afterwards. The path is state shared by the whole process, so the plain TEST cases below
// set and clear it themselves or work only on text they build.
class HelpArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { PosaFitxerAjuda(QStringLiteral(TAXORA_HELP_FIXTURE)); }
    void TearDown() override { PosaFitxerAjuda(QString()); }
};

TEST_F(HelpArchiveTest, ReadsPagesByContextAndAnchorsFromTheStrings)
{
    QByteArray pagina;
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("idh_00100.htm"), pagina));
    // Page bytes come out undecoded: the o with its accent is the single Latin-1 byte F3, so the
    // search is made on bytes and not on a QString.
    EXPECT_TRUE(pagina.contains("Selecci\xf3n de empresa"));
    // A name of a page with its anchor reads the page; upper case works as well.
    QByteArray ambAncoratge;
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("IDH_00100.HTM#idh_00101"), ambAncoratge));
    EXPECT_EQ(ambAncoratge, pagina);
    // A missing file leaves the target as it was.
    QByteArray intacte("abc");
    EXPECT_FALSE(LlegeixFitxerArxiuAjuda(QStringLiteral("idh_00123.htm"), intacte));
    EXPECT_EQ(intacte, "abc");

    // Context 123 is no anchor in the strings, so its name is built from the number padded to five
    // digits. The file need not exist: the read just above failed for that same name.
    EXPECT_EQ(DonaPaginaIDH(123), QStringLiteral("idh_00123.htm"));
    // 1201 is an anchor inside page 1200, so the result carries both the file to load and the
    // place to scroll to.
    EXPECT_EQ(DonaPaginaIDH(1201), QStringLiteral("idh_01200.htm#idh_01201"));
    EXPECT_EQ(DonaPaginaIDH(19002), QStringLiteral("idh_19000.htm#idh_19002"));
    // The numeric form gives the page that holds the anchor; a context that is a page itself comes
    // back unchanged.
    EXPECT_EQ(DonaNumeroPaginaIDH(1201), 1200);
    EXPECT_EQ(DonaNumeroPaginaIDH(100), 100);
}

TEST_F(HelpArchiveTest, MissingArchiveGivesEmptyPagesAndOwnFiles)
{
    PosaFitxerAjuda(QStringLiteral("/nonexistent/TXHELP01.CHM"));
    QByteArray pagina;
    EXPECT_FALSE(LlegeixFitxerArxiuAjuda(QStringLiteral("idh_00100.htm"), pagina));
    // Without an archive there is no anchor map, so 1201 is taken for a page of its own instead of
    // an anchor of idh_01200.htm.
    EXPECT_EQ(DonaPaginaIDH(1201), QStringLiteral("idh_01201.htm"));
}

// The peak resident size of the process since the last reset, in bytes.
qint64 PicResidentAjuda()
{
    // The kernel reports the peak in kB on the "VmHWM:" line. The label is 6 characters long, so
    // "VmHWM:   5120 kB" leaves "5120", which times 1024 gives 5242880 bytes. -1 stands for a
    // figure that could not be read.
    QFile estat(QStringLiteral("/proc/self/status"));
    if (!estat.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linia : estat.readAll().split('\n'))
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

TEST(HelpArchiveHostile, AnArchiveWhoseCompressedSectionStatesNoSoundBlocksIsNotRead)
{
    // Found by the help archive's fuzz target: 4 GiB blocks (libchm allocates one), blocks of
    // no bytes and control data in the compressed section (libchm divides by a size of 0).
    for (const char* trobada : {"bloque-4gib.chm", "bloque-cero.chm", "control-comprimido.chm"}) {
        SCOPED_TRACE(trobada);
        QTemporaryDir carpeta;
        const QString cami = carpeta.filePath(QStringLiteral("TXHELP01.CHM"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAXORA_FUZZ_CORPUS "/ajuda/") + QLatin1String(trobada), cami));
        {
            // Writing 5 to clear_refs sets the peak back to the present resident size, so that
            // memory used by earlier tests or archives does not count. The inner block matters:
            // QFile buffers the write, and closing it at the brace sends it to the kernel before
            // the archive is opened.
            QFile reinicia(QStringLiteral("/proc/self/clear_refs"));
            if (reinicia.open(QIODevice::WriteOnly))
                reinicia.write("5");
        }
        PosaFitxerAjuda(cami);
        EXPECT_FALSE(ArxiuAjudaObert());
        EXPECT_EQ(DonaPaginaIDH(1201), QStringLiteral("idh_01201.htm"));
        QByteArray pagina;
        EXPECT_FALSE(LlegeixFitxerArxiuAjuda(QStringLiteral("idh_00100.htm"), pagina));
        // Asked a second time because the page name and the read in between both consult the
        // archive, and neither may leave it open.
        EXPECT_FALSE(ArxiuAjudaObert());
        // The peak covers the whole test process, so the limit leaves room for the program itself
        // while staying far below one 4 GiB block.
        EXPECT_LT(PicResidentAjuda(), 100 * 1024 * 1024);
        // Cleared while the temporary folder still exists, since the folder and its copy are
        // deleted at the end of each round and no fixture resets the path here.
        PosaFitxerAjuda(QString());
    }
}

TEST(HelpAnchorMap, OnlyFullReferencesWithDigitsCount)
{
    QByteArray strings;
    // Only the first and last strings count. The others have a four-digit page, a letter in the
    // page number, a letter in the anchor, or no reference. The last one shows that a reference
    // may begin in the middle of a string.
    for (const char* s : {"idh_00100.htm#idh_00101", "idh_0010.htm#idh_00101", "idh_00A00.htm#idh_00101",
                          "idh_00100.htm#idh_0010X", "Contenido", "x_idh_02000.htm#idh_02001"})
        strings += QByteArray(s) + '\0';
    const tM72MapaAncoratges mapa = LlegeixMapaAncoratges(strings);
    // The two lists run in parallel: the anchor at a position belongs to the page at the same
    // position, here 00101 to 00100 and 02001 to 02000. Numbers stay as text with their leading
    // zeros.
    EXPECT_EQ(mapa.Ancoratges, QStringList({QStringLiteral("00101"), QStringLiteral("02001")}));
    EXPECT_EQ(mapa.Pagines, QStringList({QStringLiteral("00100"), QStringLiteral("02000")}));
}

TEST(HelpPages, OperationLinksBecomeComments)
{
    const QString html = QStringLiteral(
        "Use <span>Empresas</span> <a href=\"javascript:hhctrl_1.hhclick()\">Empresas <img src=\"linkchmq9.png\" "
        "width=\"9\" height=\"10\" border=\"0\" alt=\"\"></a>  del men\u00fa.");
    ASSERT_TRUE(TeEnllacosOperacio(html));
    // The link stays in the page as a comment, without its image. The space before it goes and one
    // of the two after it remains, so the sentence reads with single spaces once the link is
    // hidden.
    EXPECT_EQ(AmagaEnllacosOperacio(html),
              QStringLiteral("Use <span>Empresas</span><!--<a href=\"javascript:hhctrl_1.hhclick()\">Empresas </a>--> del men\u00fa."));
    EXPECT_FALSE(TeEnllacosOperacio(QStringLiteral("<a href=\"idh_00100.htm\">x</a>")));
}

TEST(HelpPages, AppendedPagesArePartedByThreeBreaksOnce)
{
    const QString a = QStringLiteral("<html><body>A</body></html>");
    const QString dos = ConcatenaPagina(a, QStringLiteral("<html><body>B</body></html>"));
    EXPECT_EQ(dos, QStringLiteral("<html><body>A<br/><br/><br/></body></html><html><body>B</body></html>"));
    const QString tres = ConcatenaPagina(dos, QStringLiteral("C"));
    // Appending puts the breaks before the last closing body only. The one parted by the first
    // call is left alone, so two calls give two groups of three and never a run of four.
    EXPECT_EQ(tres.count(QStringLiteral("<br/><br/><br/></body>")), 2);
    EXPECT_FALSE(tres.contains(QStringLiteral("<br/><br/><br/><br/>")));
    // A blank start counts as no page: the new one is returned as it is, with no breaks before it.
    EXPECT_EQ(ConcatenaPagina(QStringLiteral("  "), QStringLiteral("X")), QStringLiteral("X"));
}

TEST(HelpPages, LinksNameTheirContext)
{
    // The anchor wins over the page, so IDH_00100.HTM#IDH_00102 gives 102, and digits are read up
    // to the first other character, so "#idh_7x" gives 7. A result of 0 means either the contents
    // page or a link that names no context.
    const struct {
        const char* enllac;
        int context;
    } casos[] = {{"idh_00123.htm", 123}, {"IDH_00100.HTM#IDH_00102", 102}, {"idh_00000.htm", 0},
                 {"file:///x/idh_19000.htm", 19000}, {"https://x.es/", 0}, {"#idh_7x", 7}};
    for (const auto& c : casos)
        EXPECT_EQ(ContextEnllac(QString::fromLatin1(c.enllac)), c.context) << c.enllac;
}

TEST(HelpPages, ShortcutObjectGivesItsLink)
{
    const QString pagina = QStringLiteral(
        "<object id=hhctrl_1 type=\"x\"><param name=\"Item1\" value=\",#?tagmenu=10102&tagsheet=3&tagfocus=4#,\">"
        "</object><object id=hhctrl_2><param value=\",C:\\\\X.EXE,/a\"></object>");
    // The object is found by the id in the script call, and the link is the part of its value
    // between the commas. An object that starts a program, or an id the page lacks, gives an empty
    // string.
    EXPECT_EQ(EnllacObjecteDrecera(pagina, QStringLiteral("javascript:hhctrl_1.hhclick()")),
              QStringLiteral("#?tagmenu=10102&tagsheet=3&tagfocus=4#"));
    EXPECT_EQ(EnllacObjecteDrecera(pagina, QStringLiteral("javascript:hhctrl_2.hhclick()")), QString());
    EXPECT_EQ(EnllacObjecteDrecera(pagina, QStringLiteral("javascript:hhctrl_9.hhclick()")), QString());
}

TEST(HelpPages, HintIsTheAnchorsParagraphUpToTheNextAnchor)
{
    const QString pagina = QStringLiteral(
        "<html><body><p class=\"c\"><a name=\"idh_01201\"></a>C\u00f3digo: el n\u00famero. <a name=\"idh_01209\"></a>"
        "Otro.</p>\n<p><a name=\"idh_01202\"></a>Nombre: la raz\u00f3n social.</p>\n<p>Fin.</p></body></html>");
    // The hint starts at the opening tag of the paragraph, drops the anchor itself and stops where
    // anchor 1209 begins, which leaves the paragraph unclosed.
    EXPECT_EQ(TexteHintAjudaDePagina(pagina, 1201),
              QStringLiteral("++<html><p class=\"c\">C\u00f3digo: el n\u00famero. "));
    // No anchor follows 1202, so the hint runs on to the end of the page, later paragraphs
    // included.
    EXPECT_EQ(TexteHintAjudaDePagina(pagina, 1202),
              QStringLiteral("++<html><p>Nombre: la raz\u00f3n social.</p>\n<p>Fin.</p></body></html>"));
    EXPECT_EQ(TexteHintAjudaDePagina(pagina, 1203), QString());
}

TEST(HelpPages, FontSizesCycle)
{
    EXPECT_EQ(SeguentMidaFont(8), 10);
    EXPECT_EQ(SeguentMidaFont(10), 12);
    EXPECT_EQ(SeguentMidaFont(12), 8);
    // A size outside the cycle goes back to its start.
    EXPECT_EQ(SeguentMidaFont(9), 8);
}

TEST(HelpHistory, SamePageOnceAndThirtyOneAtMost)
{
    tM72HistoriaAjuda h;
    EXPECT_FALSE(h.PotAnterior());
    EXPECT_FALSE(h.PotSeguent());
    h.Afegeix(100);
    h.Afegeix(100);
    EXPECT_EQ(h.Entrades().size(), 1);
    for (int i = 1; i <= 31; ++i)
        h.Afegeix(1000 + i);
    // 32 distinct pages: the first went.
    EXPECT_EQ(h.Entrades().size(), 31);
    EXPECT_EQ(h.Entrades().first(), 1001);
    EXPECT_EQ(h.Actual(), 1031);
    // Anterior and Seguent move the current position as well as returning the page, so the checks
    // that follow depend on this order.
    EXPECT_EQ(h.Anterior(), 1030);
    EXPECT_TRUE(h.PotSeguent());
    EXPECT_EQ(h.Seguent(), 1031);
    EXPECT_FALSE(h.PotSeguent());
}

// Every word a page of the guide shows is in the search index under that page, and the guide
// holds no text left from testing.
TEST_F(HelpArchiveTest, TheIndexHoldsEveryWordOfEveryPage)
{
    QByteArray index, pagines;
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("zoom_index.js"), index));
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("zoom_pageinfo.js"), pagines));
    // The position of a name in this list is the page number the index uses, so the names must be
    // kept in the order they are found.
    static const QRegularExpression nomPagina(QStringLiteral("\\[\"\\./([^\"]+)\""));
    QStringList noms;
    for (auto coincidencia = nomPagina.globalMatch(QString::fromLatin1(pagines)); coincidencia.hasNext();)
        noms << coincidencia.next().captured(1);
    ASSERT_GE(noms.size(), 6);
    // Objects are removed whole, across line breaks, before the tags are stripped; otherwise text
    // inside them would be taken for words of the page.
    static const QRegularExpression objectes(QStringLiteral("<object\\b.*?</object>"),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression etiquetes(QStringLiteral("<[^>]*>"));
    // With Unicode properties accented letters count as word characters. Without them "Código"
    // would split into "C" and "digo", which are not words of the index.
    static const QRegularExpression separadors(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    int paraules = 0;
    for (int numero = 0; numero < noms.size(); ++numero) {
        QByteArray pagina;
        ASSERT_TRUE(LlegeixFitxerArxiuAjuda(noms[numero], pagina)) << noms[numero].toStdString();
        QString text = QString::fromLatin1(pagina);
        EXPECT_FALSE(text.contains(QStringLiteral("ya no es del"))) << noms[numero].toStdString();
        // Each tag becomes a space so that words in neighbouring elements do not run together.
        text.remove(objectes).replace(etiquetes, QStringLiteral(" "));
        for (const QString& paraula : text.split(separadors, Qt::SkipEmptyParts)) {
            ++paraules;
            EXPECT_TRUE(BuscaParaulaIndex(index, paraula).contains(numero))
                << paraula.toStdString() << " of " << noms[numero].toStdString();
        }
    }
    // Guards against a pass with nothing compared, as would happen if the pages came out without
    // text.
    EXPECT_GT(paraules, 100);
    EXPECT_EQ(BuscaParaulaIndex(index, QStringLiteral("NIF")), QList<int>({3}));
}

TEST_F(HelpArchiveTest, SearchPutsTitleMatchesFirstReversedAndTakesTheWholeText)
{
    QByteArray index, pagines;
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("zoom_index.js"), index));
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("zoom_pageinfo.js"), pagines));
    const QList<int> llista = BuscaParaulaIndex(index, QStringLiteral("Empresa"));
    EXPECT_EQ(llista, QList<int>({0, 1, 2, 3, 5, 6, 8}));
    // The searched text is looked up as one word and is not split at the space, so two words
    // together find nothing.
    EXPECT_TRUE(BuscaParaulaIndex(index, QStringLiteral("empresa ayuda")).isEmpty());
    EXPECT_TRUE(BuscaParaulaIndex(index, QStringLiteral("inexistente")).isEmpty());
    const QString html = MostraResultatsCerca(pagines, QStringLiteral("EMPRESA"), llista);
    const qsizetype empreses = html.indexOf(QStringLiteral("idh_01200.htm\">Empresas"));
    const qsizetype seleccio = html.indexOf(QStringLiteral("idh_00100.htm\">Selecci"));
    const qsizetype guia = html.indexOf(QStringLiteral("idh_00005.htm\">Gu"));
    const qsizetype principal = html.indexOf(QStringLiteral("idh_19000.htm\">La ventana principal"));
    // Checking the first position is enough: indexOf gives -1 for a missing entry, and the chain
    // of less-than checks below would then fail.
    ASSERT_GE(empreses, 0);
    EXPECT_LT(empreses, seleccio);
    EXPECT_LT(seleccio, guia);
    EXPECT_LT(guia, principal);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head></head><body><br></br><B><a href=")));
    EXPECT_EQ(MostraResultatsCerca(pagines, QStringLiteral("X"), {}), QStringLiteral("<html><head></head><body></body></html>"));
}

TEST_F(HelpArchiveTest, ChapterOfAPageIsItsParentAndSubtree)
{
    QByteArray contingut;
    ASSERT_TRUE(LlegeixFitxerArxiuAjuda(QStringLiteral("idh_00000.htm"), contingut));
    // Page 1200 hangs from 19000, so the chapter is 19000 with everything under it, in the order
    // of the contents and not of the numbers. Asking for the parent gives the same list.
    EXPECT_EQ(PaginesCapitol(contingut, 1200), QList<int>({19000, 100, 1200}));
    EXPECT_EQ(PaginesCapitol(contingut, 19000), QList<int>({19000, 100, 1200}));
    EXPECT_EQ(PaginesCapitol(contingut, 5), QList<int>({5}));
    EXPECT_EQ(PaginesCapitol(contingut, 19010), QList<int>({19010}));
    // A page the contents do not list has no chapter, not even itself.
    EXPECT_TRUE(PaginesCapitol(contingut, 4444).isEmpty());
}

TEST(HelpChapter, PartHeadingsAndOtherLinesMoveTheCounters)
{
    // Builds one contents line as the parser expects it: the left margin in pixels gives the level
    // (12 for a chapter, 26 for a page under it), the number is padded to five digits and the line
    // ends in a bare carriage return.
    auto entrada = [](int m, int p) {
        return QStringLiteral("<p style=\"margin: 0px 0px 0px %1px;\"><span style=\"x\"><a href=\"idh_%2.htm\">t</a></span></p>\r")
            .arg(m)
            .arg(p, 5, 10, QLatin1Char('0'));
    };
    const QString outline = QStringLiteral("<!--ZOOMRESTART-->\r") + entrada(12, 1) + entrada(26, 2)
                            + QStringLiteral("<p><b>VIII. Parte</b></p>\r") + entrada(12, 3) + QStringLiteral("<p>texto</p>\r")
                            + entrada(26, 4) + QStringLiteral("<!--ZOOMSTOP-->\r") + entrada(12, 5);
    const QByteArray bytes = outline.toLatin1();
    EXPECT_EQ(PaginesCapitol(bytes, 2), QList<int>({1, 2}));
    // After ">VIII." the numbering starts again; the plain line advanced level 1, so page 4
    // hangs from a chapter of its own.
    EXPECT_EQ(PaginesCapitol(bytes, 3), QList<int>({3}));
    EXPECT_EQ(PaginesCapitol(bytes, 4), QList<int>({4}));
    // Page 5 comes after the ZOOMSTOP mark, where the outline ends, so it belongs to no chapter.
    EXPECT_TRUE(PaginesCapitol(bytes, 5).isEmpty());
}

TEST(HelpPlacement, FloatingBoundsFromTheMonitorsEdges)
{
    // Each monitor is its full bounds followed by its work area. The second starts 200 pixels
    // lower, which shows whether tops are taken from the right monitor.
    const QList<tM72MonitorAjuda> monitors = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                              {QRect(1920, 200, 1280, 1024), QRect(1920, 200, 1280, 984)}};
    // A remembered set on the second monitor lands there, top included.
    const QRect segon = DonaRectangleAjudaFlotant({2, 0, 0, 4999, 9999}, false, monitors, 0, 0);
    // Remembered values are monitor, left, top, width and height, the last four on a scale of 0 to
    // 9999 over the full bounds: 4999 * 1280 / 9999 is 639 after truncation, and 9999 gives the
    // whole 1024, not the 984 of the work area.
    EXPECT_EQ(segon, QRect(1920, 200, 639, 1024));
    // A monitor beyond those present: the last.
    EXPECT_EQ(DonaRectangleAjudaFlotant({5, 0, 0, 4999, 4999}, false, monitors, 0, 0).left(), 1920);
    // Nothing remembered: half the work area; the guide eight tenths from one tenth.
    EXPECT_EQ(DonaRectangleAjudaFlotant({}, false, monitors, 0, 0), QRect(0, 0, 960, 1040));
    // The last argument is a monitor index from 0, so 1 is the second monitor. Its work area is
    // 1280 wide: one tenth is 128 and eight tenths are 1024, while the height is used in full.
    EXPECT_EQ(DonaRectangleAjudaFlotant({}, true, monitors, 0, 1), QRect(1920 + 128, 200, 1024, 984));
    // The way back to remembered values: index 1 is stored as monitor 2, counted from 1, and both
    // offsets are measured from that monitor's corner. 640 * 9999 / 1280 is 4999.5, cut to 4999,
    // and 512 of 1024 gives the same.
    const tM72ConjuntPosicioAjuda c = DonaConjuntPosicioAjuda(QRect(1920 + 640, 200 + 512, 640, 512), monitors, 1, 0);
    EXPECT_EQ(c.Monitor, 2);
    EXPECT_EQ(c.X, 4999);
    EXPECT_EQ(c.Y, 4999);
    EXPECT_EQ(DonaAmpladaFranjaAcoblada(1920), 866);
}

}  // namespace
