// The message report after the converter's start-up: a spool message printed through
// "M61MAILI" (its text in lines of 80 with its attachments, an RTF body, a fax from its first
// page on, the page files drawn over their pages), its preview with the recipients in the title
// and the send button, and the prepared pieces through "M61MAILC".

#include "MessageReportSteps.h"

#include "RichTextControl.h"
#include "SpoolEmail.h"

namespace {

// Writes spool messages or queue pieces to disk, prints or previews them, and checks the text read
// back from the PDF pages, the preview window or the recorded page file. Imprimeix fixes the
// names, subject and sending date, so the tests that call it vary only the message file, medium,
// mode and preview options. The tests share the report library, the remembered page measures and
// the queue's temporary pieces, which SetUp renews. The answer to a modal window has to be
// prepared before the call that opens it, because that call returns only once the window is
// closed.
class MessageReport : public MessageReportSteps {
protected:
    quint16 Imprimeix(const QString& parFitxer, quint8 parMedi, quint8 parMode = kLlistatImprimir,
                      int parDestinataris = 0, bool parBoto = false)
    {
        return ImprimeixMissatge(parFitxer, QStringLiteral("Mensaje"), QStringLiteral("Ana"), QStringLiteral("Modelo 303"),
                                 QStringLiteral("Asesores SL"), QStringLiteral("Cliente Uno SA"),
                                 QStringLiteral("Sr. Roca"), QStringLiteral("cliente@example.es"),
                                 QStringLiteral("202605071530"), parBoto, parDestinataris, parMedi, parMode);
    }
};

TEST_F(MessageReport, APlainTextEmailPrintsInLinesOfEightyThenItsAttachments)
{
    // The text has 101 characters. "y el" ends at character 79 and character 80 is the blank
    // before "recibo", so the first printed line holds 79 characters and "recibo para su firma."
    // goes to the second.
    const QString linia = QStringLiteral("El modelo 303 del primer trimestre sale a ingresar; adjuntamos el borrador "
                                         "y el recibo para su firma.");
    // A text of 80 characters or fewer would fit in one line and the wrapping would not be
    // exercised, so an edit that shortens it stops the test here.
    ASSERT_GT(linia.size(), 80);
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0001.TMP"),
                                          {{kPartSpoolHTMLFont, (linia + QStringLiteral("\r\nUn saludo")).toLatin1()},
                                           {kPartSpoolAdjunt, Adjunt(QStringLiteral("borrador.pdf"), "%PDF")},
                                           {kPartSpoolAdjunt, Adjunt(QStringLiteral("recibo.pdf"), "%PDF")}});
    EXPECT_EQ(Imprimeix(fitxer, kMediEMail), 0);
    const QStringList paginas = PaginesImpreses();
    ASSERT_EQ(paginas.size(), 1);
    const QString pagina = paginas.first();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Para: cliente@example.es Cliente Uno SA"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Asunto: Modelo 303")));
    // The first line ends before the last blank within 80 characters.
    EXPECT_TRUE(pagina.contains(QStringLiteral("adjuntamos el borrador y el")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Un saludo")));
    // indexOf gives -1 for a missing text. As "Un saludo" was found just above, a missing first
    // attachment fails the comparison with it, and a missing second one fails against the first.
    const qsizetype borrador = pagina.indexOf(QStringLiteral("(Fichero adjunto : borrador.pdf)"));
    const qsizetype justificant = pagina.indexOf(QStringLiteral("(Fichero adjunto : recibo.pdf)"));
    EXPECT_GT(borrador, pagina.indexOf(QStringLiteral("Un saludo")));
    EXPECT_GT(justificant, borrador) << pagina.toStdString();
}

TEST_F(MessageReport, AnRtfBodyIsLaidOutOnItsPageAndReportPagesFollowOnTheirOwn)
{
    // The body is followed by a page part without content, which adds no sheet of its own: three
    // pages are expected, one for the body and one for each recorded report page. The PDF name
    // part ends in a zero byte and prints nothing either.
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0002.TMP"),
                                          {{kPartSpoolRTF, Rtf(QStringLiteral("Estimado cliente: le remitimos su liquidacion."))},
                                           {kPartSpoolPagina, QByteArray()},
                                           {kPartSpoolNomPDF, "Liquidacion.PDF" + QByteArray(1, '\0')},
                                           {kPartSpoolInformeDespresText, PaginaGravada({QStringLiteral("LIQUIDACION PAGINA 1")})},
                                           {kPartSpoolInformeDespresText, PaginaGravada({QStringLiteral("LIQUIDACION PAGINA 2")})}});
    EXPECT_EQ(Imprimeix(fitxer, kMediEMail), 0);
    const QStringList paginas = PaginesImpreses();
    ASSERT_EQ(paginas.size(), 3) << paginas.join(u'\n').toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Estimado cliente: le remitimos su liquidacion.")))
        << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("LIQUIDACION PAGINA 1"))) << paginas.join(u'#').toStdString();
    EXPECT_TRUE(paginas[2].contains(QStringLiteral("LIQUIDACION PAGINA 2")));
    // The body must not be drawn again under the recorded pages, although they run through the
    // same report bands as the first page.
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("Estimado")));
    // Only the first page tells the sending.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Enviado el 07/05/26 a las 15:30")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("Enviado el")));
}

TEST_F(MessageReport, AFaxStartsAtItsFirstPagePartNotAtItsBody)
{
    // The same kind of body part that an e-mail prints is skipped here: with kMediFax, printing
    // begins at the first kPartSpoolPagina. Two page parts and one report part give the three
    // expected pages, in the order they have in the file.
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0003.TMP"),
                                          {{kPartSpoolRTF, Rtf(QStringLiteral("CUERPO DEL FAX"))},
                                           {kPartSpoolPagina, PaginaGravada({QStringLiteral("PORTADA DEL FAX")})},
                                           {kPartSpoolPagina, PaginaGravada({QStringLiteral("SEGUNDA HOJA")})},
                                           {kPartSpoolNomPDF, "Documento.PDF" + QByteArray(1, '\0')},
                                           {kPartSpoolInforme, PaginaGravada({QStringLiteral("INFORME ADJUNTO")})}});
    EXPECT_EQ(Imprimeix(fitxer, kMediFax), 0);
    const QStringList paginas = PaginesImpreses();
    ASSERT_EQ(paginas.size(), 3) << paginas.join(u'\n').toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("PORTADA DEL FAX")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("SEGUNDA HOJA")));
    EXPECT_TRUE(paginas[2].contains(QStringLiteral("INFORME ADJUNTO")));
    // The pages are joined before the search so that the body is noticed on whichever page it
    // might appear.
    EXPECT_FALSE(paginas.join(u' ').contains(QStringLiteral("CUERPO DEL FAX")));
}

TEST_F(MessageReport, ThePreviewNamesTheRecipientsAndItsSendButtonSpools)
{
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0004.TMP"), {{kPartSpoolHTMLFont, "Hola"}});
    // Boto asks for the send button and also tells whether the call must return 5. TipusBoto is
    // only compared with zero, to know whether the preview's button accepts instead of printing.
    struct Cas {
        const char* Nom;
        int Destinataris;
        bool Boto;
        quint8 TipusBoto;
        const char* Titol;
    };
    // With 0 recipients the title stays "Mensaje"; from 1 on the count is added in brackets, with
    // the plural "destinatarios" even for one.
    for (const Cas& cas : {Cas{"eleven recipients", 11, true, 3, "Mensaje (11 destinatarios)"},
                           Cas{"one recipient", 1, true, 2, "Mensaje (1 destinatarios)"},
                           Cas{"no send button", 0, false, 0, "Mensaje"}}) {
        SCOPED_TRACE(cas.Nom);
        QString titol;
        bool acceptar = false;
        // The answer runs inside the Imprimeix call below, while the preview is open, so the
        // locals it captures by reference are still alive. If the window never came, titol would
        // stay empty and the title check would fail.
        ResponModal("TFPreview", [&](QWidget* parModal) {
            auto* preview = static_cast<TFPreview*>(parModal);
            titol = preview->windowTitle();
            acceptar = preview->ImprimirEsAcceptar;
            if (cas.Destinataris == 11)
                CapturaFinestra(preview, QStringLiteral("MessageReport_preview"));
            // Only an accepting button may be clicked here. Without it the same click would start
            // a real print, which needs an answer for the print dialog as well, so the window is
            // just closed.
            if (acceptar)
                preview->ImprimirClick();
            else
                preview->close();
        });
        const quint16 resultat = Imprimeix(fitxer, kMediEMail, kLlistatPrevisualitzar, cas.Destinataris, cas.Boto);
        EXPECT_EQ(titol, QString::fromUtf8(cas.Titol));
        EXPECT_EQ(acceptar, cas.TipusBoto != 0);
        EXPECT_EQ(resultat == 5, cas.Boto);
    }
}

TEST_F(MessageReport, ThePreviewsPrintButtonPrintsTheMessageItShows)
{
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0006.TMP"),
                                          {{kPartSpoolRTF, Rtf(QStringLiteral("Texto del mensaje visto"))},
                                           {kPartSpoolAdjunt, Adjunt(QStringLiteral("recibo.pdf"), "%PDF")}});
    // The direct print comes first and serves as the reference: the preview's button must give the
    // same pages, header and attachment line included.
    EXPECT_EQ(Imprimeix(fitxer, kMediEMail), 0);
    const QStringList directes = PaginesImpreses();
    ASSERT_FALSE(directes.isEmpty());
    EXPECT_TRUE(directes.join(u' ').contains(QStringLiteral("Texto del mensaje visto")));
    EXPECT_TRUE(directes.join(u' ').contains(QStringLiteral("(Fichero adjunto : recibo.pdf)")));

    // Printed from the preview while it stays open, on the queue's thread.
    ResponModal("QPrintDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->accept(); });
    // The click below opens the print dialog from inside this answer, so the dialog's own answer
    // has to be ready before the preview appears.
    ResponModal("TFPreview", [](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        preview->ImprimirClick();
        // The click only hands the job to the queue. Waiting here keeps the preview open until the
        // job has finished, which is the situation under test.
        EXPECT_TRUE(EsperaCuaBuida());
        preview->close();
    });
    Imprimeix(fitxer, kMediEMail, kLlistatPrevisualitzar);
    // The PDF can be read only when the queue is empty; otherwise its pages might still be being
    // written.
    ASSERT_TRUE(EsperaCuaBuida());
    EXPECT_EQ(PaginesImpreses(), directes);
}

TEST_F(MessageReport, TheSpoolPageViewTakesTheEntrysRecord)
{
    std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false);
    ASSERT_TRUE(spool);
    EscriuMissatge(QStringLiteral("FX_0005.TMP"), {{kPartSpoolHTMLFont, "Texto de la entrada"}});
    ASSERT_TRUE(AfegeixRegistreDirecte(*spool));
    spool->FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("S"));
    // The record holds the bare file name; the folder is given apart when the entry is printed.
    spool->FieldByName(QStringLiteral("S_FICH")).SetAsString(QStringLiteral("FX_0005.TMP"));
    // For an e-mail entry this field carries the address, which the report prints as C_EMAIL after
    // "Para: ".
    spool->FieldByName(QStringLiteral("S_TELFAX")).SetAsString(QStringLiteral("b@y.es"));
    spool->FieldByName(QStringLiteral("S_EMPRESA")).SetAsString(QStringLiteral("Cliente Dos SL"));
    spool->FieldByName(QStringLiteral("S_ASUNTO")).SetAsString(QStringLiteral("Renta"));
    spool->FieldByName(QStringLiteral("S_DIAHORA")).SetAsString(QStringLiteral("202605071530"));
    spool->Post();
    // The folder goes without its final backslash here, while the table was opened with one, so
    // the path to FX_0005.TMP has to be joined with a separator.
    EXPECT_EQ(ImprimeixEntradaSpool(*spool, QStringLiteral("C:\\VELTR"), kLlistatImprimir), 0);
    const QStringList paginas = PaginesImpreses();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Para: b@y.es Cliente Dos SL")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Asunto: Renta")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Texto de la entrada")));
}

TEST_F(MessageReport, APreparedMessagesCoversComeBeforeItsReportPages)
{
    for (const auto& [extensio, text] : {std::pair{".C01", "PORTADA UNO"}, std::pair{".C02", "PORTADA DOS"},
                                         std::pair{".001", "HOJA UNO"}, std::pair{".002", "HOJA DOS"},
                                         std::pair{".003", "HOJA TRES"}}) {
        // The file object is local to each turn, so its destructor closes and flushes the piece
        // before the printing below reads it.
        QFile peca(CamiLocal(DonaNomTemporalCua() + QLatin1String(extensio)));
        ASSERT_TRUE(peca.open(QIODevice::WriteOnly));
        peca.write(PaginaGravada({QString::fromLatin1(text)}));
    }
    EXPECT_TRUE(ImprimeixCartes(false, 1));
    const QStringList paginas = PaginesImpreses();
    // Two covers and three report pages. The count must be fatal, since the loop below indexes
    // five pages.
    ASSERT_EQ(paginas.size(), 5) << paginas.join(u'\n').toStdString();
    const QStringList esperats{"PORTADA UNO", "PORTADA DOS", "HOJA UNO", "HOJA DOS", "HOJA TRES"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(paginas[i].contains(esperats[i])) << i << paginas[i].toStdString();

    bool enviar = false;
    ResponModal("TFPreview", [&enviar](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        enviar = preview->ImprimirEsAcceptar;
        CapturaFinestra(preview, QStringLiteral("MessageReport_pieces"));
        // In this preview the button accepts the message instead of printing it, and
        // PrevisualitzaPeces then returns true.
        preview->ImprimirClick();
    });
    EXPECT_TRUE(PrevisualitzaPeces(kLlistatPrevisualitzar, 3));
    EXPECT_TRUE(enviar);
}

}  // namespace

namespace {

TEST_F(MessageReport, TheRtfPageOfAKindLiesBetweenTheMessageReportsBands)
{
    // "M61MAILI": page header 600 twips (11 mm), detail and page footer 300 twips (5 mm).
    TMidesPaginaMissatge mides;
    // The bands are measured in whole millimetres: 600 twips are 600 / 1440 * 25.4 = 10.58 mm,
    // taken as 11, and 300 twips are 5.29 mm, taken as 5.
    DonaMidesPaginaMissatge(mides);
    EXPECT_EQ(mides, (TMidesPaginaMissatge{11, 11, 5, 5, 0, 0}));

    TM61WPRichText editor;
    // The three kinds share one paper: 80 columns wide, 29.7 cm high and without margins. What
    // differs between them is how much of each page the bands take, checked below.
    for (quint8 tipus : {kPaginaRTFMissatge, kPaginaRTFFax, kPaginaRTFCarta}) {
        ConfiguraPaginaRTF(editor, tipus);
        EXPECT_EQ(editor.Pagina.PaperWidth, DonaAmplada80ColumnesTwips());
        EXPECT_EQ(editor.Pagina.PaperHeight, rtf::CmToTwips(29.7));
        EXPECT_EQ(editor.Pagina.MarginLeft + editor.Pagina.MarginRight + editor.Pagina.MarginTop + editor.Pagina.MarginBottom, 0);
    }
    // A message's first page is shortened by the detail band only, a fax's by the header: with
    // lines enough for two pages of a fax, the message's first page holds more of them.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 ");
    // The closing brace of the RTF is left out while the lines are added and is put on in the two
    // Read calls.
    for (int i = 1; i <= 70; ++i)
        rtf += QStringLiteral("Linea %1\\par ").arg(i);
    QTextDocument missatge, fax;
    rtf::Read((rtf + u'}').toLatin1(), missatge);
    rtf::Read((rtf + u'}').toLatin1(), fax);
    const TPaginesRTF paginesMissatge(missatge, kPaginaRTFMissatge);
    const TPaginesRTF paginesFax(fax, kPaginaRTFFax);
    // Both need a second page, so that both first pages are full and the number of texts on them
    // compares their capacity. If everything fitted on one page, the two counts would be equal.
    EXPECT_EQ(paginesMissatge.NombrePagines(), 2);
    EXPECT_EQ(paginesFax.NombrePagines(), 2);
    tLLCanvasGravador primeraMissatge(96), primeraFax(96);
    paginesMissatge.DibuixaPagina(0, primeraMissatge, QPoint());
    paginesFax.DibuixaPagina(0, primeraFax, QPoint());
    EXPECT_GT(primeraMissatge.Textos().size(), primeraFax.Textos().size());
    EXPECT_EQ(primeraMissatge.Textos().value(0), QStringLiteral("Linea 1"));
}

}  // namespace

namespace {

TEST_F(MessageReport, AnEmailsRtfSignatureClosesItOnTheBandAfterTheDetail)
{
    // A message report with a group: its footer, the band after the detail, takes the signature.
    TInforme informe;
    NouInformeMissatge(informe);
    informe.AfegeixGrup();
    // The group's expression is a constant, so its value does not change between detail lines and
    // its footer comes once, after the last of them.
    informe.Plana(informe.Detall - 1)->Formula = QStringList{QStringLiteral("'1'")};
    Formula(informe, informe.CapPlana, QStringLiteral("'Para: '+C_EMAIL"), 0, 6000);
    Formula(informe, informe.Detall, QStringLiteral("TEXTOLINEA"), 0, 10000);
    // This formula is a probe: it prints "sin firma" if IMPRIMIR_FIRMA is false when the band is
    // drawn, which the last check of the test rules out.
    Formula(informe, informe.DonaPlanaPostDetall(), QStringLiteral("IIF(IMPRIMIR_FIRMA,'','sin firma')"), 0, 3000);
    EscriuLlibreriaLlistats({{QStringLiteral("M61MAILI"), informe.GuardaEnStream()}});
    // The measures depend on the bands of "M61MAILI", which has just been replaced, so any kept
    // from the former report must be dropped before printing.
    OblidaMidesPaginaMissatge();

    // The second page part holds RTF instead of a recorded page, and it is this one that is
    // printed as the signature, on the same sheet as the body.
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0006.TMP"),
                                          {{kPartSpoolRTF, Rtf(QStringLiteral("Cuerpo del mensaje."))},
                                           {kPartSpoolPagina, QByteArray()},
                                           {kPartSpoolPagina, Rtf(QStringLiteral("Atentamente, Asesores SL"))}});
    QString error;
    CapturaMissatge(error);
    EXPECT_EQ(Imprimeix(fitxer, kMediEMail), 0);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const QStringList paginas = PaginesImpreses();
    ASSERT_EQ(paginas.size(), 1) << paginas.join(u'#').toStdString();
    const qsizetype cos = paginas[0].indexOf(QStringLiteral("Cuerpo del mensaje."));
    const qsizetype firma = paginas[0].indexOf(QStringLiteral("Atentamente, Asesores SL"));
    // Without this check a missing body, at -1, would let the order check below pass on the
    // signature alone.
    EXPECT_GE(cos, 0) << paginas[0].toStdString();
    EXPECT_GT(firma, cos) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("sin firma")));
}

}  // namespace

namespace {

TEST_F(MessageReport, TheExportModeWritesTheFirstPageAsAPageFile)
{
    const QString fitxer = EscriuMissatge(QStringLiteral("FX_0007.TMP"), {{kPartSpoolHTMLFont, "Texto exportado"}});
    EXPECT_EQ(Imprimeix(fitxer, kMediEMail, kLlistatExportarAFitxer), 0);
    // Export leaves a page file under the queue's temporary name, read back here as a recorded
    // page instead of a PDF.
    ASSERT_TRUE(ExisteixPeca(QStringLiteral(".PW")));
    const QStringList textos = TextsPeca(QStringLiteral(".PW"));
    // On a list, contains compares whole elements, so each text has to be recorded in one piece
    // and without additions.
    EXPECT_TRUE(textos.contains(QStringLiteral("Texto exportado"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Para: cliente@example.es Cliente Uno SA")));
}

}  // namespace

namespace {

TEST_F(MessageReport, LettersAreNotCountedPrintedWithoutAPrinter)
{
    QFile peca(CamiLocal(DonaNomTemporalCua() + QStringLiteral(".C01")));
    ASSERT_TRUE(peca.open(QIODevice::WriteOnly));
    peca.write(PaginaGravada({QStringLiteral("CARTA")}));
    // Unlike a piece written inside a loop, this one stays in scope during the printing, so it is
    // closed by hand to get its content onto the disk.
    peca.close();
    ImpressoraFalsa(false);
    QString missatge;
    CapturaMissatge(missatge);
    EXPECT_FALSE(ImprimeixCartes(false, 1));
    EXPECT_EQ(missatge, TexteSenseHintM61(221));
    // If message 221 had no text, the comparison above would also hold with no message shown at
    // all.
    EXPECT_FALSE(missatge.isEmpty());
    EXPECT_TRUE(PdfsEscrits().isEmpty());
}

}  // namespace
