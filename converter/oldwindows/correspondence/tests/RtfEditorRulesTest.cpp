// The old RTF editor's rules without a window: what the field list's answer inserts, the page
// dialog's values from a page and back (with the paper sizes a page cannot have), the zoom buttons,
// line spacing, the import refusal, the preview's letter flag and temporary file, the letterhead
// marker, and the merge questions' boxes and answers.

#include "M61RTFED.Regles.h"
#include "M61RTFPG.Regles.h"
#include "M61RTFPR.Regles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// Runs the RTF editor's window-free rules over tables of inputs and expected results. Most tests
// loop over such a table and print the failing row's input. The page tests convert twips to
// millimetre texts and back, and the letterhead test writes a document to RTF and reads it again.
// The preview test is the one that touches the disk, inside a temporary folder.
struct TCasInsercio {
    const char* Resposta;
    TM61TipusInsercioRTF Tipus;
    const char* NomCamp;
    const char* Text;
    bool Pregunta;
};

TEST(RtfEditorRules, TheFieldListsAnswerInsertsItsField)
{
    const TCasInsercio casos[] = {
        {"#IMPORTE,12#", TM61TipusInsercioRTF::Camp, "0012#IMPORTE#", "#IMPORTE#", false},
        {"#IMPORTE,4#", TM61TipusInsercioRTF::Camp, "0004#IMPORTE#", "#IMP", false},
        {"#DETALLE#", TM61TipusInsercioRTF::TaulaCamp, "0009#DETALLE#", "#DETALLE#", false},
        {"0012NOMBRE", TM61TipusInsercioRTF::Camp, "0012NOMBRE", "NOMBRE XXXXX", false},
        {"0004NOMBRE", TM61TipusInsercioRTF::Camp, "0004NOMBRE", "NOMB", false},
        {"0030?CLIENTES.C_NOMBRE", TM61TipusInsercioRTF::Camp, "0030CLIENTES.C_NOMBRE?",
         "CLIENTES.C_NOMBRE XXXXXXXXXXX?", true},
        {"0012??FECHA", TM61TipusInsercioRTF::Camp, "0012FECHA??", "FECHA XXXX??", true},
        {"0010?", TM61TipusInsercioRTF::Camp, "0010?", " XXXXXXXX?", true},
        {"", TM61TipusInsercioRTF::Res, "", "", false},
    };
    for (const TCasInsercio& cas : casos) {
        const TM61InsercioCampRTF insercio = InterpretaRespostaLlistaCampsRTF(QString::fromUtf8(cas.Resposta));
        EXPECT_EQ(insercio.Tipus, cas.Tipus) << cas.Resposta;
        EXPECT_EQ(insercio.NomCamp, QString::fromUtf8(cas.NomCamp)) << cas.Resposta;
        EXPECT_EQ(insercio.Text, QString::fromUtf8(cas.Text)) << cas.Resposta;
        EXPECT_EQ(insercio.Pregunta, cas.Pregunta) << cas.Resposta;
    }
    EXPECT_EQ(InterpretaRespostaLlistaCampsRTF(QStringLiteral("#DETALLE#")).NomTaula, QStringLiteral("#DETALLE#"));
    // PLEXORA7 shows blanks, two and a half times the placeholder.
    EXPECT_EQ(InterpretaRespostaLlistaCampsRTF(QStringLiteral("0004NOMBRE"), true).Text, QString(10, ' '));
}

// Builds a page of the given size in twips (1440 to the inch, about 56.69 to the millimetre). The
// fixed margins are 7, 7, 10 and 15 mm: 7 x 56.69 = 396.9, stored as 397.
rtf::PageSetup Pagina(int parAmple, int parAlt)
{
    rtf::PageSetup pagina;
    pagina.PaperWidth = parAmple;
    pagina.PaperHeight = parAlt;
    pagina.MarginLeft = 397;
    pagina.MarginRight = 397;
    pagina.MarginTop = 567;
    pagina.MarginBottom = 850;
    return pagina;
}

TEST(RtfEditorRules, ThePageDialogNamesThePaperOfAPage)
{
    // Sizes go in as twips and are compared as whole millimetres: 12240 is 215.9 mm, so 216, and
    // 10800 is 190.5 mm, so 191. A recognised paper leaves both size texts empty, and its
    // orientation is 1 when the width is the longer side. Only the custom paper fills in the
    // height and width, and a square page counts as upright.
    const struct {
        int Ample, Alt;
        int Paper, Orientacio;
        const char *AltMm, *AmpleMm;
    } casos[] = {
        {11906, 16838, kPaperRTFA4, 0, "", ""},          // 210 x 297 without a name is A4
        {16838, 11906, kPaperRTFA4, 1, "", ""},          // landscape
        {12240, 15840, kPaperRTFCarta, 0, "", ""},       // 216 x 279
        {15840, 12240, kPaperRTFCarta, 1, "", ""},
        {11339, 17008, kPaperRTFPersonalitzat, 0, "300", "200"},
        {10800, 10800, kPaperRTFPersonalitzat, 0, "191", "191"},
    };
    for (const auto& cas : casos) {
        const TM61ValorsPaginaRTF valors = ValorsPaginaDeTextRTF(Pagina(cas.Ample, cas.Alt), false, 1);
        EXPECT_EQ(valors.Paper, cas.Paper) << cas.Ample << "x" << cas.Alt;
        EXPECT_EQ(valors.Orientacio, cas.Orientacio) << cas.Ample << "x" << cas.Alt;
        EXPECT_EQ(valors.Alt, QString::fromLatin1(cas.AltMm)) << cas.Ample << "x" << cas.Alt;
        EXPECT_EQ(valors.Ample, QString::fromLatin1(cas.AmpleMm)) << cas.Ample << "x" << cas.Alt;
    }
    // The flag and the number passed beside the page come back as MostrarNumPag and Copies; they
    // are not read from the page itself.
    const TM61ValorsPaginaRTF valors = ValorsPaginaDeTextRTF(Pagina(11906, 16838), true, 3);
    EXPECT_EQ(QStringList({valors.MargeEsquerre, valors.MargeDret, valors.MargeSuperior, valors.MargeInferior}),
              QStringList({"7", "7", "10", "15"}));
    EXPECT_TRUE(valors.MostrarNumPag);
    EXPECT_FALSE(valors.ForcarImpressora);
    EXPECT_EQ(valors.Copies, 3);
}

TEST(RtfEditorRules, TheInitialPageValuesAndThePageTheyGive)
{
    const TM61ValorsPaginaRTF inicials = ValorsInicialsPaginaM61(2);
    EXPECT_EQ(inicials.Paper, kPaperRTFA4);
    EXPECT_FALSE(inicials.MostrarNumPag);
    EXPECT_EQ(QStringList({inicials.MargeEsquerre, inicials.MargeDret, inicials.MargeSuperior, inicials.MargeInferior}),
              QStringList({"7", "7", "10", "15"}));
    EXPECT_EQ(inicials.Orientacio, 0);
    EXPECT_EQ(inicials.Copies, 2);

    // The way back from the dialog to twips: the paper's number alone gives the A4 size, as the
    // initial values need no size texts.
    const rtf::PageSetup a4 = PaginaDeValorsRTF(inicials, rtf::PageSetup());
    EXPECT_EQ(a4.PaperWidth, 11906);
    EXPECT_EQ(a4.PaperHeight, 16838);
    EXPECT_EQ(a4.MarginLeft, 397);
    EXPECT_EQ(a4.MarginTop, 567);
    EXPECT_EQ(a4.MarginBottom, 850);

    // Starting from a copy of the initial values leaves the top and bottom margins valid, so only
    // the fields set below differ.
    TM61ValorsPaginaRTF propis = inicials;
    propis.Paper = kPaperRTFPersonalitzat;
    propis.Alt = QStringLiteral("300");
    propis.Ample = QStringLiteral("200");
    propis.MargeEsquerre = QStringLiteral("25");
    propis.MargeDret = QString();
    const rtf::PageSetup pagina = PaginaDeValorsRTF(propis, rtf::PageSetup());
    // 300 mm is 30 x 566.929 = 17007.9, rounded to 17008; 200 mm is 11338.6, rounded to 11339.
    // These are the twips that the dialog test above reads back as 300 and 200.
    EXPECT_EQ(pagina.PaperHeight, 17008);
    EXPECT_EQ(pagina.PaperWidth, 11339);
    EXPECT_EQ(pagina.MarginLeft, 1417);  // round(2.5 x 566.929)
    EXPECT_EQ(pagina.MarginRight, 0);    // an empty margin
    TM61ValorsPaginaRTF apaisat = inicials;
    apaisat.Paper = kPaperRTFCarta;
    apaisat.Orientacio = 1;
    // Landscape puts the long side in the width. It comes from the nominal 27.9 cm, about 15817
    // twips, and not from the 15840 of the page recognised as this paper above, so reading such a
    // page and writing it back can change its size slightly.
    EXPECT_EQ(PaginaDeValorsRTF(apaisat, rtf::PageSetup()).PaperWidth, rtf::CmToTwips(27.9));
}

TEST(RtfEditorRules, APaperOf6553Point6MillimetresIsRefused)
{
    // The limit applies to the sizes of a custom paper and to the margins: 6553.5 still passes and
    // 6553.6 does not. The two heights are typed with a different decimal sign, a comma and a
    // point.
    TM61ValorsPaginaRTF valors = ValorsInicialsPaginaM61(1);
    EXPECT_TRUE(ValorsPaginaRTFAcceptables(valors));
    valors.Paper = kPaperRTFPersonalitzat;
    valors.Ample = QStringLiteral("210");
    valors.Alt = QStringLiteral("6553,6");
    EXPECT_FALSE(ValorsPaginaRTFAcceptables(valors));
    valors.Alt = QStringLiteral("6553.5");
    EXPECT_TRUE(ValorsPaginaRTFAcceptables(valors));
    // The height was put back to an accepted value just before, so this refusal can only come from
    // the margin.
    valors.MargeInferior = QStringLiteral("7000");
    EXPECT_FALSE(ValorsPaginaRTFAcceptables(valors));
    // A named paper ignores what its size boxes held.
    TM61ValorsPaginaRTF a4 = ValorsInicialsPaginaM61(1);
    a4.Alt = QStringLiteral("9999");
    EXPECT_TRUE(ValorsPaginaRTFAcceptables(a4));
}

TEST(RtfEditorRules, ZoomButtonsLineSpacingAndFilters)
{
    // Without an automatic zoom the percentage decides: reducing stops at 66 but is still possible
    // at 67, and enlarging stops at 400. With page width or whole page both buttons stay enabled
    // whatever the percentage, here 40 and 500. Altre disables both, even at 100.
    const struct {
        TM61ZoomAutoRTF Auto;
        int Percentatge;
        bool Reduir, Ampliar;
    } zooms[] = {
        {TM61ZoomAutoRTF::Cap, 100, true, true},          {TM61ZoomAutoRTF::Cap, 66, false, true},
        {TM61ZoomAutoRTF::Cap, 67, true, true},           {TM61ZoomAutoRTF::Cap, 400, true, false},
        {TM61ZoomAutoRTF::AmpladaPagina, 40, true, true}, {TM61ZoomAutoRTF::PaginaSencera, 500, true, true},
        {TM61ZoomAutoRTF::Altre, 100, false, false},
    };
    for (const auto& zoom : zooms) {
        const TM61EstatZoomRTF estat = EstatBotonsZoomRTF(zoom.Auto, zoom.Percentatge);
        EXPECT_EQ(estat.Reduir, zoom.Reduir) << zoom.Percentatge;
        EXPECT_EQ(estat.Ampliar, zoom.Ampliar) << zoom.Percentatge;
    }
    // Item 0 stands for a spacing of 0, and the items from 1 on run from 300 in steps of 60. The
    // reverse lookup needs an exact value: 420 finds item 3, while 250 is not in the list and
    // falls back to item 0.
    EXPECT_EQ(QList<int>({InterlineatItemRTF(0), InterlineatItemRTF(1), InterlineatItemRTF(2), InterlineatItemRTF(3),
                          InterlineatItemRTF(4)}),
              QList<int>({0, 300, 360, 420, 480}));
    EXPECT_EQ(ItemInterlineatRTF(420), 3);
    EXPECT_EQ(ItemInterlineatRTF(250), 0);
    // The item's text is what follows the semicolon.
    EXPECT_EQ(TextItemInterlineatRTF(QStringLiteral("2;1,25")), QStringLiteral("1,25"));
    // Filter positions count from 1 and must keep the order of the filter string, where RTF comes
    // first and HTML second. A filter inserted there would shift these numbers.
    EXPECT_EQ(IndexFiltreImportacioRTF(QStringLiteral("HTML")), 2);
    EXPECT_EQ(IndexFiltreImportacioRTF(QStringLiteral("ANSI")), 3);
    EXPECT_EQ(IndexFiltreImportacioRTF(QStringLiteral("RTF")), 1);
    EXPECT_TRUE(FiltresFitxersRTF(true).startsWith(QStringLiteral("Document RTF (*.rtf)|*.RTF|Document HTML")));
    EXPECT_TRUE(FiltresFitxersRTF(false).endsWith(QStringLiteral("Documento de Texto (*.txt)|*.TXT")));
}

TEST(RtfEditorRules, AnotherUsersPrivateFileIsNotImported)
{
    // A file counts as private when the second character of its name is _ or !, the first being
    // the owner's letter. The letter is compared without regard to case, so a_carta.rtf is still
    // user A's. CARTA.RTF and B.RTF have no such mark and are accepted. With the supervisor flag
    // on, a marked file is refused even when the letter matches.
    const struct {
        const char* Nom;
        char Usuari;
        bool Supervisor;
        bool Refusat;
    } casos[] = {
        {"/tmp/A_CARTA.RTF", 'A', false, false}, {"/tmp/a_carta.rtf", 'A', false, false},
        {"/tmp/B_CARTA.RTF", 'A', false, true},  {"/tmp/B!CARTA.RTF", 'A', false, true},
        {"/tmp/A_CARTA.RTF", 'A', true, true},   {"/tmp/CARTA.RTF", 'A', false, false},
        {"/tmp/B.RTF", 'A', true, false},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(ImportacioRTFRefusada(QString::fromLatin1(cas.Nom), QChar::fromLatin1(cas.Usuari), cas.Supervisor),
                  cas.Refusat)
            << cas.Nom << " " << cas.Usuari << " " << cas.Supervisor;
}

TEST(RtfEditorRules, ThePreviewsLetterFlagAndItsOwnTemporaryFile)
{
    // Both conditions are needed: the table TXLRU.DBF and the leading T of the document's name.
    // Either one alone gives false.
    EXPECT_TRUE(EsCartaFusioRTF(QStringLiteral("TXLRU.DBF"), QStringLiteral("TCARTA")));
    EXPECT_FALSE(EsCartaFusioRTF(QStringLiteral("TXLRU.DBF"), QStringLiteral("CARTA")));
    EXPECT_FALSE(EsCartaFusioRTF(QStringLiteral("TXLRD.DBF"), QStringLiteral("TCARTA")));

    QTemporaryDir carpeta;
    // Blanks in the title become underscores and the extension is added. The call only proposes a
    // free name and creates nothing, so the test has to create the file itself before a second
    // call can find the name in use.
    const QString primer = NomFitxerPreviewRTF(carpeta.path(), QStringLiteral("Carta de cobro"));
    EXPECT_EQ(QFileInfo(primer).fileName(), QStringLiteral("Carta_de_cobro.RTF"));
    QFile ocupat(primer);
    ASSERT_TRUE(ocupat.open(QIODevice::WriteOnly));
    ocupat.close();
    // A name in use is never taken again.
    const QString segon = NomFitxerPreviewRTF(carpeta.path(), QStringLiteral("Carta de cobro"));
    EXPECT_NE(segon, primer);
    EXPECT_FALSE(QFile::exists(segon));
    // A title made of path characters must not lead out of the folder, so the result's parent is
    // compared and not its name.
    EXPECT_EQ(QFileInfo(NomFitxerPreviewRTF(carpeta.path(), QStringLiteral("../"))).absolutePath(),
              QDir(carpeta.path()).absolutePath());
    // An empty title still needs a file name, hence the fixed DOCUMENTO.
    EXPECT_EQ(QFileInfo(NomFitxerPreviewRTF(carpeta.path(), QString())).fileName(), QStringLiteral("DOCUMENTO.RTF"));
}

TEST(RtfEditorRules, AStoredLetterheadIsItsMarkerOnTheFirstAndAllPages)
{
    rtf::RichText text;
    text.Body->setPlainText(QStringLiteral("Muy señores nuestros:"));
    auto membrete = std::make_shared<QTextDocument>();
    membrete->setPlainText(QStringLiteral("ASESORES SL - Calle Mayor 1"));
    text.SetHeaderFooter(rtf::HeaderFooterKind::Header, rtf::PageRange::AllPages, membrete);
    // Having a letterhead and having its marker are separate questions: a header with real text
    // answers yes to the first and no to the second until the marker replaces it.
    ASSERT_TRUE(TeMembreteRTF(text));
    EXPECT_FALSE(TeMarcaMembreteRTF(text));
    PosaMarcaMembreteRTF(text);
    rtf::RichText llegit;
    // The check is made on the document read back, because the marker has to survive being stored
    // as RTF. The read may split one header over page ranges, which is why the blocks are counted.
    ASSERT_TRUE(rtf::ReadRich(rtf::WriteRich(text), llegit));
    int capcaleres = 0;
    for (const rtf::HeaderFooter& bloc : llegit.HeadersFooters)
        if (bloc.Kind == rtf::HeaderFooterKind::Header) {
            ++capcaleres;
            EXPECT_EQ(bloc.Text->toPlainText().trimmed(), QStringLiteral("MEMBRETE"));
            // Beside a first page's own header the RTF names the others' "every page but the first".
            EXPECT_TRUE(bloc.Range == rtf::PageRange::FirstPage || bloc.Range == rtf::PageRange::NotFirstPage);
        }
    // Two headers, one for the first page and one for the rest, together cover the whole document.
    // A single one would leave some pages without the marker.
    EXPECT_EQ(capcaleres, 2);
    EXPECT_TRUE(TeMarcaMembreteRTF(llegit));
    EXPECT_FALSE(TePeuPaginaRTF(llegit));
}

TEST(RtfEditorRules, QuestionBoxesAndTheAnswersTheyStore)
{
    // The width is the field's digits times 105, less the room already taken: 10 x 105 = 1050, and
    // 1050 - 400 = 650. When more is taken than needed, as with 1200, the result is 0 and not
    // negative.
    EXPECT_EQ(AmpladaPreguntaM61(QStringLiteral("0010NOMBRE?"), 0), 1050);
    EXPECT_EQ(AmpladaPreguntaM61(QStringLiteral("0010NOMBRE?"), 400), 650);
    EXPECT_EQ(AmpladaPreguntaM61(QStringLiteral("0010NOMBRE?"), 1200), 0);
    EXPECT_EQ(AmpladaPreguntaM61(QStringLiteral("0010NOMBRE?"), 10, 2), 5);
    // Trailing blanks after the question marks do not hide a question; a field without question
    // marks is not one.
    EXPECT_TRUE(EsPreguntaFusioM61(QStringLiteral("0012FECHA?? ")));
    EXPECT_FALSE(EsPreguntaFusioM61(QStringLiteral("0012FECHA")));

    // Each entry keeps the merge's marker; answers beyond the list are not stored.
    QStringList respostes {QStringLiteral("-propuesta"), QStringLiteral("*fija"), QStringLiteral("-")};
    int comptador = 0;
    RecullRespostesFusioM61(respostes, comptador, {QStringLiteral("12/01/2027"), QStringLiteral("1.250,00"),
                                                   QStringLiteral("Sí"), QStringLiteral("de más")});
    EXPECT_EQ(respostes, QStringList({"-12/01/2027", "*1.250,00", "-Sí"}));
    EXPECT_EQ(comptador, 3);
    EXPECT_EQ(CommutaCasellaFormulari(kCasellaBuida), kCasellaMarcada);
    EXPECT_EQ(CommutaCasellaFormulari(kCasellaMarcada), kCasellaBuida);
    // A value that is neither of the two box states is treated as unticked, so toggling it ticks
    // the box.
    EXPECT_EQ(CommutaCasellaFormulari(QStringLiteral("X")), kCasellaMarcada);
}

}  // namespace
