// An old report run as the preview's page source after the converter's start-up: pages
// rendered once into the "Q9TMP" page caches and loaded back, the zero-margin mode, the page's
// hint areas, the question markers and their answers on a thumbnail, and a run that fails on
// a page (the page is not cached and its message is given).

#include "OldReportPageSource.h"
#include "ProcesPython.h"
#include "StartedFramework.h"

#include "AliasDef.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "ResourceLibrary.h"

#include "Llistats.Preview.Metafile.h"
#include "Llistats.Preview.Thread.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

namespace {

// Each test builds a report with Informe, wraps it in a TExecucioDInforme, makes a page source
// from both with FontPlanesInformeAntic, and asks CarregaPlana for pages through the loader that
// Carregador fills in. A loaded page arrives as drawing records in meta_, which the tests read
// back with Textos and XText, while failures arrive as messages in errors_. Every loader of a test
// shares the fixture's caches, so a page already stored there is not rendered again unless the
// caches are emptied.
class ReportRunnerPagesTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        // Nine clients at three a page give exactly three pages, the count the paging test relies
        // on.
        EscriuClients(9);
    }

    // The comma inside the appended parentheses makes a one-field tuple; without it Python would
    // see a plain string.
    void EscriuClients(int parRegistres)
    {
        QString codi = QStringLiteral("import dbf,sys\n"
                                      "t=dbf.Table(sys.argv[1], 'NOMBRE C(20)', dbf_type='db3', codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n");
        for (int i = 1; i <= parRegistres; ++i)
            codi += QStringLiteral("t.append(('Cliente %1',))\n").arg(i);
        codi += QStringLiteral("t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\PAGCLI.DBF"))}),
                  0);
    }

    // Three clients a page: a detail 5000 twips high.
    TInforme& Informe()
    {
        // Each call replaces both the report and nom_, so neither may be used from an earlier
        // call.
        informe_ = std::make_unique<TInforme>();
        TInforme& informe = *informe_;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(false);
        informe.SetCapiPeuInforme(false);
        informe.Plana(informe.Detall)->SetTBounds(0, 0, 9000, -5000);
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("PagTaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("PAGCLI.DBF");
        auto* alias = new TAliasDef(&informe);
        alias->Alias = QStringLiteral("CLI");
        alias->SetTaula(taula);
        informe.NomTaulaPrincipal = QStringLiteral("CLI");
        informe.ActualitzaLlistaAlias();
        nom_ = new TFormula(&informe);
        // The field is 20 characters wide, and TRIM removes its padding.
        nom_->Text = QStringLiteral("TRIM(CLI.NOMBRE)");
        nom_->SetPare(informe.Plana(informe.Detall));
        nom_->SetTBounds(1440, 0, 2880, -200);
        nom_->SetAvaluador(&informe.AvaluadorPropi());
        return informe;
    }

    // The loader only holds pointers to the fixture's members and to parFont, so the page source
    // must outlive it.
    tLLCarregaPlana Carregador(TFontPlanesInforme& parFont)
    {
        tLLCarregaPlana c;
        c.Font = &parFont;
        c.Caches = &caches_;
        c.Meta = &meta_;
        c.MetaPautat = &metaPautat_;
        c.CampsPlanaMostrada = &camps_;
        c.ErrorPlana = [this](const QString& parMissatge) { errors_ << parMissatge; };
        return c;
    }

    // Gives the texts of a page in the order they were drawn, without lines, pictures or other
    // records.
    static QStringList Textos(const tLLPaginaGravada& parPagina)
    {
        QStringList r;
        for (const tLLDrawRecord& registre : parPagina)
            if (registre.Type == tLLDrawRecord::Text)
                r << registre.Texte.trimmed();
        return r;
    }
    // Left edge in pixels of the first record with exactly this text once trimmed, or -1 if the
    // page does not have it.
    static int XText(const tLLPaginaGravada& parPagina, const QString& parText)
    {
        for (const tLLDrawRecord& registre : parPagina)
            if (registre.Type == tLLDrawRecord::Text && registre.Texte.trimmed() == parText)
                return registre.Rect.left();
        return -1;
    }

    // The language file is declared before the report that points to it, and the three cache
    // streams before the structure holding their addresses, so each is destroyed after its user.
    TFitxerDLL textos_;
    std::unique_ptr<TInforme> informe_;
    TFormula* nom_ = nullptr;
    TCacheStream cache_{QStringLiteral("Q9TMP")}, pautat_{QStringLiteral("Q9TMP")}, hints_{QStringLiteral("Q9TMP")};
    tLLCachesPreview caches_{&cache_, &pautat_, &hints_};
    tM72Metafile meta_, metaPautat_;
    QList<tLLCampHint> camps_;
    QStringList errors_;
};

TEST_F(ReportRunnerPagesTest, PagesAreRenderedOnceIntoTheCachesAndLoadedBack)
{
    // The run is built first because Informe fills informe_, which the next line passes on.
    TExecucioDInforme execucio(Informe());
    auto font = FontPlanesInformeAntic(execucio, informe_.get());
    tLLCarregaPlana c = Carregador(*font);
    ASSERT_TRUE(CarregaPlana(c, 1, true));
    ASSERT_TRUE(CarregaPlana(c, 2, true));
    // meta_ holds only the page loaded last, here the second, with records 4 to 6.
    EXPECT_EQ(Textos(meta_.Registres), (QStringList{"Cliente 4", "Cliente 5", "Cliente 6"}));
    EXPECT_EQ(cache_.UltimaPagina(), 2);
    EXPECT_EQ(hints_.UltimaPagina(), 2);
    EXPECT_EQ(execucio.PlanesGenerades(), 2);
    // Page 1 again: from the cache, the run not asked.
    ASSERT_TRUE(CarregaPlana(c, 1, true));
    EXPECT_EQ(Textos(meta_.Registres), (QStringList{"Cliente 1", "Cliente 2", "Cliente 3"}));
    // The count stays at 2 because the run generated nothing for this request.
    EXPECT_EQ(execucio.PlanesGenerades(), 2);
    ASSERT_TRUE(CarregaPlana(c, 3, false));
    EXPECT_TRUE(font->EsComplet());
    // Asking beyond the last page is refused, but it is not an error and leaves no message.
    EXPECT_FALSE(CarregaPlana(c, 4, false));
    EXPECT_TRUE(errors_.isEmpty());
    execucio.Atura();
}

TEST_F(ReportRunnerPagesTest, ZeroMarginModeDrawsFromTheSheetsEdgeAndGivesTheMarginsBack)
{
    TInforme& informe = Informe();
    informe.SetMarIz(1440);
    TExecucioDInforme execucio(informe);
    auto font = FontPlanesInformeAntic(execucio, &informe);
    tLLCarregaPlana c = Carregador(*font);
    ASSERT_TRUE(CarregaPlana(c, 1, false));
    const int ambMarge = XText(meta_.Registres, QStringLiteral("Cliente 1"));
    // The first run is stopped and all three caches are emptied before the second load. Otherwise
    // page 1 would come back from the cache as it was drawn with the margin.
    execucio.Atura();
    font->ModeSenseMarges = true;
    cache_.EsborraTot();
    pautat_.EsborraTot();
    hints_.EsborraTot();
    ASSERT_TRUE(CarregaPlana(c, 1, false));
    const int senseMarge = XText(meta_.Registres, QStringLiteral("Cliente 1"));
    // One inch at the preview's 96 pixels an inch.
    EXPECT_EQ(ambMarge - senseMarge, 96);
    // The mode affects only the drawing: the report's own left margin reads as it was set.
    EXPECT_EQ(informe.MarIz(), 1440);
    // Cancelling is allowed again once the page is drawn.
    EXPECT_TRUE(execucio.Estat().CancelacioPermesa);
    execucio.Atura();
}

TEST_F(ReportRunnerPagesTest, QuestionMarkersNameTheAnswersAThumbnailDraws)
{
    TInforme& informe = Informe();
    // A question per record gives each row its own number, so one formula on three rows yields
    // questions 0, 1 and 2, and the marker is drawn in place of the client's name.
    nom_->TipusPreguntaUsuari = tTipusPreguntaUsuari::ttpu_Registre;
    informe.PreguntesUsuari.append(nom_);
    TExecucioDInforme execucio(informe);
    auto font = FontPlanesInformeAntic(execucio, &informe);
    tLLCarregaPlana c = Carregador(*font);
    ASSERT_TRUE(CarregaPlana(c, 1, false));
    EXPECT_EQ(Textos(meta_.Registres), (QStringList{"XIDENTIFXQUENTAROXPREGX0", "XIDENTIFXQUENTAROXPREGX1",
                                                     "XIDENTIFXQUENTAROXPREGX2"}));
    ASSERT_TRUE(font->TePreguntes());
    tLLMarcaPregunta marca;
    // The number at the end of the marker is the question's number. A number that no row has
    // produced, such as 9, and an ordinary text are both refused.
    ASSERT_TRUE(font->LlegeixMarcaPregunta(QStringLiteral("XIDENTIFXQUENTAROXPREGX2"), marca));
    EXPECT_EQ(marca.NumPregunta, 2);
    EXPECT_FALSE(font->LlegeixMarcaPregunta(QStringLiteral("XIDENTIFXQUENTAROXPREGX9"), marca));
    EXPECT_FALSE(font->LlegeixMarcaPregunta(QStringLiteral("Cliente 1"), marca));
    // Only question 1, the second row, gets an answer, so questions 0 and 2 show what an
    // unanswered one draws.
    informe.RespostesPreguntes[1] = QStringLiteral("Respuesta");

    // The page drawn: each marker handed to the window; as a thumbnail, the answer drawn.
    meta_.Font = font.get();
    // An A4 sheet at 96 pixels an inch: 210 by 297 mm come to about 794 by 1123 pixels. The 3780
    // dots per metre below are the same resolution.
    meta_.Mida = QSize(794, 1123);
    QList<int> marques;
    meta_.OnMarcaPregunta = [&](const tLLMarcaPregunta& parMarca, const QRect&) { marques << parMarca.NumPregunta; };
    QImage imatge(meta_.Mida, QImage::Format_RGB32);
    imatge.setDotsPerMeterX(3780);
    imatge.setDotsPerMeterY(3780);
    {
        // The inner block ends the painter before the image is filled or read again.
        QPainter painter(&imatge);
        meta_.Draw(painter, QRect(QPoint(0, 0), meta_.Mida));
    }
    EXPECT_EQ(marques, (QList<int>{0, 1, 2}));
    // With this set, Draw paints the stored answer instead of handing the marker to the callback.
    meta_.EsPerThumbs = true;
    // The image is wiped to white so that any other colour found afterwards comes from the second
    // drawing.
    imatge.fill(Qt::white);
    {
        QPainter painter(&imatge);
        meta_.Draw(painter, QRect(QPoint(0, 0), meta_.Mida));
    }
    // Only the answered question leaves ink, on its line.
    const QRect linia = [&] {
        // The recorded rectangle of marker 1 tells where its answer should appear.
        for (const tLLDrawRecord& r : meta_.Registres)
            if (r.Texte == QStringLiteral("XIDENTIFXQUENTAROXPREGX1"))
                return r.Rect;
        return QRect();
    }();
    // Pixels that are not white are sorted into those on the answered line and those elsewhere.
    // The line's rectangle is widened by 2 pixels on three sides and by 400 on the right, so an
    // answer longer than the marker still counts as on its line.
    bool tinta = false, tintaFora = false;
    for (int y = 0; y < imatge.height(); ++y)
        for (int x = 0; x < imatge.width(); ++x)
            if (imatge.pixelColor(x, y) != QColor(Qt::white))
                (linia.adjusted(-2, -2, 400, 2).contains(x, y) ? tinta : tintaFora) = true;
    EXPECT_TRUE(tinta);
    EXPECT_FALSE(tintaFora);
    execucio.Atura();
}

TEST_F(ReportRunnerPagesTest, APageThatFailsIsNotCachedItsMessageIsGivenAndTheRunIsOver)
{
    TInforme& informe = Informe();
    TExecucioDInforme execucio(informe);
    auto font = FontPlanesInformeAntic(execucio, &informe);
    tLLCarregaPlana c = Carregador(*font);
    // Page 1 is loaded before the failing hook is installed, so it is cached normally.
    ASSERT_TRUE(CarregaPlana(c, 1, false));
    // The table cannot be read on the second page.
    informe.OnImprimeixSeccio = [](TInforme& parInforme, TPlanaDisseny&, TCanvasInforme*, qint32, qint32) {
        if (parInforme.ComptadorPagines() >= 1)
            throw EM72Error(QStringLiteral("Fallo leyendo clientes"));
    };
    // The result is not checked here; the outcome is judged by the message, the cache and the
    // state of the page source.
    CarregaPlana(c, 2, false);
    ASSERT_EQ(errors_.size(), 1);
    // The message opens with text 42004 of the language file and closes with the exception's own
    // message, so the cause reaches the user.
    EXPECT_TRUE(errors_.first().startsWith(TextInforme(&textos_, 42004))) << errors_.first().toStdString();
    EXPECT_TRUE(errors_.first().endsWith(QStringLiteral("Fallo leyendo clientes"))) << errors_.first().toStdString();
    // What the page drew before it failed is shown.
    EXPECT_FALSE(Textos(meta_.Registres).contains(QStringLiteral("Cliente 5")));
    // The last cached page is still the first: a half-drawn page is shown but never stored.
    EXPECT_EQ(cache_.UltimaPagina(), 1);
    // The page source is marked as aborted, which sets a failed run apart from one that simply
    // reached its last page.
    EXPECT_TRUE(font->Avortat());
    execucio.Atura();
}

TEST_F(ReportRunnerPagesTest, APagesBackgroundPictureIsDrawnFirstAtTheMargins)
{
    QImage fons(40, 20, QImage::Format_RGB32);
    fons.fill(Qt::red);
    const QString fitxer = CamiLocal(QStringLiteral("C:\\VELTR\\FONS1.PNG"));
    ASSERT_TRUE(fons.save(fitxer, "PNG"));
    TInforme& informe = Informe();
    informe.SetMarIz(1440);
    // The top margin is negative because vertical measures go downwards: 720 twips are half an
    // inch.
    informe.SetMarSu(-720);
    TExecucioDInforme execucio(informe);
    auto font = FontPlanesInformeAntic(execucio, &informe);
    // The list has one entry per page starting with page 1, so a single entry leaves page 2
    // without a picture.
    font->Fons = {QStringLiteral("C:\\VELTR\\FONS1.PNG")};
    tLLCarregaPlana c = Carregador(*font);
    ASSERT_TRUE(CarregaPlana(c, 1, false));
    // This check is fatal because front must not be called on an empty page.
    ASSERT_FALSE(meta_.Registres.empty());
    const tLLDrawRecord& primer = meta_.Registres.front();
    // Being the first record puts the picture beneath everything drawn after it.
    EXPECT_EQ(primer.Type, tLLDrawRecord::Image);
    // At 96 pixels an inch the margins of 1440 and 720 twips become 96 and 48, and the picture
    // keeps its own 40 by 20 pixels.
    EXPECT_EQ(primer.Rect, QRect(96, 48, 40, 20));
    // Page 2 has no picture of its own.
    ASSERT_TRUE(CarregaPlana(c, 2, false));
    // The records are read afresh here, since loading page 2 replaced those that primer referred
    // to.
    EXPECT_NE(meta_.Registres.front().Type, tLLDrawRecord::Image);
    execucio.Atura();
}

}  // namespace
