// The letterheads of the old RTF documents after the old program's start-up: the reports "M61RTFM"
// (first page) and "M61RTFM2" (the others) of the installation's report library drawn as pictures
// into the document's headers, the first page's own and the others'; the header distance becomes
// the top margin; a library without the reports leaves the document as it was; the printed
// pages carry the letterhead; the page handed to the printer configuration.

#include "ListingLibrary.h"
#include "OldProgramSteps.h"

#include "AliasDef.h"

#include "Etiqueta.h"
#include "Informe.h"
#include "M61PRNDL.Regles.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "RtfPagePainter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QTextImageFormat>

namespace {

class RtfLetterhead : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
    }

    // A letterhead report over the company's settings table: one label in its page header
    // (section 1) of parAlcada twips.
    static QByteArray Membret(const QString& parText, qint32 parAlcada)
    {
        TInforme informe;
        informe.InicialitzaDisseny();
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("INITaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("TXINI01.DBF");
        auto* alias = new TAliasDef(&informe);
        alias->Name = QStringLiteral("AliasINI");
        alias->Alias = QStringLiteral("INI");
        alias->SetTaula(taula);
        informe.NomTaulaPrincipal = QStringLiteral("INI");
        informe.SetCapiPeuPlana(true);
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 10000, -300);
        // The letterhead area is the design's section 1.
        informe.Plana(1)->SetTBounds(0, 0, 10000, -parAlcada);
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->Name = QStringLiteral("Membret");
        etiqueta->SetText(parText);
        etiqueta->Cadenes = {parText};
        etiqueta->SetPare(informe.Plana(1));
        etiqueta->SetTBounds(200, 0, 6000, -400);
        return informe.GuardaEnStream();
    }
    // The header pictures of the editor by the pages they cover: width and height in twips.
    static QMap<rtf::PageRange, QSize> Imatges(const TM61WPRichText& parEditor, QMap<rtf::PageRange, QImage>* parImatges = nullptr)
    {
        QMap<rtf::PageRange, QSize> mides;
        for (const rtf::HeaderFooter& bloc : parEditor.CapcaleresPeus) {
            if (bloc.Kind != rtf::HeaderFooterKind::Header || !bloc.Text)
                continue;
            for (QTextBlock b = bloc.Text->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isImageFormat()) {
                        const QTextImageFormat imatge = it.fragment().charFormat().toImageFormat();
                        mides.insert(bloc.Range, QSize(rtf::UnitsToTwips(imatge.width()), rtf::UnitsToTwips(imatge.height())));
                        if (parImatges)
                            parImatges->insert(bloc.Range, bloc.Text->resource(QTextDocument::ImageResource, QUrl(imatge.name())).value<QImage>());
                    }
        }
        return mides;
    }
    static bool TeTinta(const QImage& parImatge)
    {
        for (int y = 0; y < parImatge.height(); ++y)
            for (int x = 0; x < parImatge.width(); ++x)
                if (qGray(parImatge.pixel(x, y)) < 128)
                    return true;
        return false;
    }
};

TEST_F(RtfLetterhead, TheFirstPageAndTheOthersGetTheirOwnLetterheadPictures)
{
    EscriuLlibreriaLlistats({{QStringLiteral("M61RTFM"), Membret(QStringLiteral("ASESORIA GOMEZ - CARTA"), 1200)},
                             {QStringLiteral("M61RTFM2"), Membret(QStringLiteral("ASESORIA GOMEZ"), 600)}});
    TM61WPRichText editor;
    editor.Pagina = PaginaRTFM61();
    editor.setPlainText(QStringLiteral("Estimado cliente:"));
    PosaMembretes(editor);
    QMap<rtf::PageRange, QImage> imatges;
    const QMap<rtf::PageRange, QSize> mides = Imatges(editor, &imatges);
    ASSERT_EQ(mides.size(), 2);
    EXPECT_EQ(mides.value(rtf::PageRange::FirstPage), QSize(10000, 1200));
    EXPECT_EQ(mides.value(rtf::PageRange::AllPages), QSize(10000, 600));
    EXPECT_TRUE(TeTinta(imatges.value(rtf::PageRange::FirstPage)));
    EXPECT_TRUE(TeTinta(imatges.value(rtf::PageRange::AllPages)));
    EXPECT_EQ(editor.Pagina.MarginHeader, editor.Pagina.MarginTop);
    // Both pages drawn carry their picture at the top.
    QStringList linies;
    for (int i = 0; i < 120; ++i)
        linies << QStringLiteral("Línea %1 de la carta.").arg(i);
    editor.setPlainText(linies.join(QLatin1Char('\n')));
    const rtf::PageLayout pagines(editor.TextRic());
    ASSERT_GE(pagines.PageCount(), 2);
    struct Recull : rtf::PageSink {
        QList<QRectF> Imatges;
        void Text(const QRectF&, const QString&, const QFont&, const QColor&) override {}
        void Line(const QPointF&, const QPointF&, qreal, const QColor&) override {}
        void Picture(const QRectF& parRect, const QImage&) override { Imatges << parRect; }
    };
    Recull pagina1, pagina2;
    pagines.PaintPage(0, pagina1);
    pagines.PaintPage(1, pagina2);
    ASSERT_EQ(pagina1.Imatges.size(), 1);
    ASSERT_EQ(pagina2.Imatges.size(), 1);
    EXPECT_NEAR(pagina1.Imatges.first().height(), rtf::TwipsToUnits(1200), 1);
    EXPECT_NEAR(pagina2.Imatges.first().height(), rtf::TwipsToUnits(600), 1);
}

TEST_F(RtfLetterhead, TheSecondOnTheFirstPageAndNoLibraryLeavesTheHeaders)
{
    EscriuLlibreriaLlistats({{QStringLiteral("M61RTFM"), Membret(QStringLiteral("CARTA"), 1200)},
                             {QStringLiteral("M61RTFM2"), Membret(QStringLiteral("RESTO"), 600)}});
    TM61WPRichText editor;
    PosaMembretesOpcions(editor, true, false);
    const QMap<rtf::PageRange, QSize> mides = Imatges(editor);
    EXPECT_EQ(mides.keys(), QList<rtf::PageRange>{rtf::PageRange::FirstPage});
    EXPECT_EQ(mides.value(rtf::PageRange::FirstPage), QSize(10000, 600));
    // A library without the letterheads: the document keeps what it had, and nothing raises.
    EscriuLlibreriaLlistats({{QStringLiteral("OTRO"), Membret(QStringLiteral("X"), 300)}});
    M61GLOB->TaulaLlibreriaInformes().Close();
    EXPECT_NO_THROW(PosaMembretes(editor));
    EXPECT_EQ(Imatges(editor), mides);
}

TEST_F(RtfLetterhead, ThePageGoesToThePrinterConfiguration)
{
    TM61WPRichText editor;
    editor.Pagina.PaperWidth = rtf::CmToTwips(20);
    editor.Pagina.PaperHeight = rtf::CmToTwips(30);
    PosaPaginaRTFAConfiguracio(editor);
    EXPECT_EQ(ConfiguracioImpressoraM61().Paper, 256);
    EXPECT_EQ(ConfiguracioImpressoraM61().LlargadaPaper, 3000);
    EXPECT_EQ(ConfiguracioImpressoraM61().AmpladaPaper, 2000);
    editor.Pagina.PaperHeight = rtf::CmToTwips(655.36);
    EXPECT_THROW(PosaPaginaRTFAConfiguracio(editor), EM72Error);
    EXPECT_EQ(ConfiguracioImpressoraM61().LlargadaPaper, 3000);
}

}  // namespace
