/*
 * Turns reports, merges and charts into rich-text output: letterheads drawn as header pictures, a
 * print dialog, merge runs and chart pages. A chart enters at ImprimeixGraficRTF and goes to
 * ExecutaGraficRTF, which builds a hidden editor holding the picture and then previews, prints,
 * exports or mails it. The paths share the run's printer configuration, which has to be filled
 * before a printer object takes its settings from it. One-shot flags such as ImpressioDialegPrimer
 * and ObreDespresExportar are cleared when they are used. In the chart functions 2 stands for
 * nothing produced and 1 for a normal end.
 */
#include "RtfOutput.h"

#include "CurrentFrameworkBridge.h"
#include "DataServer.h"
#include "INFORME3.h"
#include "Informe.h"
#include "InformeExecucio.h"
#include "InformeExportacio.h"
#include "InformeImpressio.h"
#include "LanguageTexts.h"
#include "Llistats.Motor.Canvas.h"
#include "M61MAILT.h"
#include "M61MERGE.h"
#include "M61PRNDL.h"
#include "M61RTFPW.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Impressores.h"
#include "ObreAmbPrograma.h"
#include "OldMessages.h"
#include "OperationInProgress.h"
#include "PainterCanvas.h"
#include "PrintQueueFiles.h"
#include "PrintQueuePrinters.h"
#include "RichTextControl.h"
#include "RtfPagePainter.h"
#include "TableList.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>

namespace {

// The letterhead is drawn at this resolution (dots per inch) before it becomes a picture.
constexpr double kDpiMembret = 192;
// The chart output's paper: A4 in twips.
constexpr int kAmpladaA4Twips = 11905;
// One twip less each way than the page of PaginaRTFM61; ExecutaGraficRTF sets that page first and
// these sizes over it.
constexpr int kAlcadaA4Twips = 16837;

QString TexteRtfOutput(int parNumero)
{
    return TexteSenseHintM61(parNumero);
}

// A picture as the RTF layer keeps one: a PNG resource of the document with its size in
// layout units.
QTextImageFormat FormatImatgeRtfOutput(QTextDocument& parDocument, const QImage& parImatge, qreal parAmpladaUnitats,
                                       qreal parAlcadaUnitats)
{
    // The counter runs for the whole process, so two pictures put into the same document never
    // share a resource name.
    static int comptador = 0;
    const QString nom = QStringLiteral("rtfoutput-%1.png").arg(++comptador);
    parDocument.addResource(QTextDocument::ImageResource, QUrl(nom), parImatge);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    parImatge.save(&buffer, "PNG");
    QTextImageFormat format;
    format.setName(nom);
    format.setWidth(parAmpladaUnitats);
    format.setHeight(parAlcadaUnitats);
    // The picture is kept twice: the resource above is what Qt draws, and these PNG bytes travel
    // with the character format for the RTF layer.
    format.setProperty(rtf::PictureBytesProperty, bytes);
    format.setProperty(rtf::PictureKindProperty, QStringLiteral("png"));
    return format;
}

// The report library of the framework, kept on its record while a letterhead is drawn.
class TPosicioLlibreriaRtfOutput {
public:
    TPosicioLlibreriaRtfOutput()
    {
        if (!M61GLOB)
            return;
        TM61Taula& llibreria = M61GLOB->TaulaLlibreriaInformes();
        // A library that is still closed has no record to come back to; fTaula then stays null and
        // the destructor does nothing.
        if (llibreria.Active()) {
            fTaula = &llibreria;
            fPosicio = llibreria.DonaPosicio();
        }
    }
    ~TPosicioLlibreriaRtfOutput()
    {
        // Active is asked again because the table may have been closed while the letterhead was
        // drawn.
        if (fTaula && fTaula->Active())
            fTaula->RestauraPosicio(fPosicio);
    }
    // A copy would restore the position a second time, at its own end of life.
    TPosicioLlibreriaRtfOutput(const TPosicioLlibreriaRtfOutput&) = delete;
    TPosicioLlibreriaRtfOutput& operator=(const TPosicioLlibreriaRtfOutput&) = delete;

private:
    TM61Taula* fTaula = nullptr;
    TPosicioTaula fPosicio;
};

void PosaMembretSenseErrors(TM61WPRichText& parEditor, bool parPrimeraPagina, const QString& parNom)
{
    // PosaMembreteDeLlistat touches the editor only after the drawing has ended, so an error while
    // drawing leaves page and headers as they were. Exceptions of other types pass through.
    try {
        PosaMembreteDeLlistat(parEditor, parPrimeraPagina, parNom);
    } catch (const EM72Error&) {
        // The document keeps the header it had.
    }
}

}  // namespace

// ---- Letterheads

void PosaMembreteDeLlistat(TM61WPRichText& parEditor, bool parPrimeraPagina, const QString& parNomInforme)
{
    ObreLlibreriaInformes();
    TInforme3 runner;
    runner.Llibreria = &M61GLOB->TaulaLlibreriaInformes();
    if (M61GLOB->Idioma)
        runner.SetFitxerIdioma(&M61GLOB->Idioma->Fitxer);
    runner.SetNom(parNomInforme);
    TInforme& informe = *runner.DonaInforme();
    // The letterhead area is the design's section 1, from the page's top.
    const TPlanaDisseny* seccio = informe.count() > 1 ? informe.Plana(1) : nullptr;
    // The left offset is part of the width, so the blank strip before the section stays in the
    // picture and the letterhead keeps its place across the page. Without a usable section width
    // the report's paper width is taken.
    const int ampladaTwips = seccio && seccio->TWidth() > 0 ? seccio->TLeft() + seccio->TWidth() : informe.DonaAmplePaperTwips();
    // The absolute values make offset and height add up whatever their sign: a top of -300 and a
    // height of -1700 give 2000 twips.
    const int alcadaTwips = seccio ? std::abs(seccio->TTop()) + std::abs(seccio->THeight()) : 0;
    // A design without section 1 has height 0 and ends here, with the editor's header unchanged.
    if (ampladaTwips <= 0 || alcadaTwips <= 0)
        return;
    // Twips become pixels at 192 dots per inch: 1440 twips give 192 pixels, and a width of 11906
    // gives 1587.
    QImage imatge(int(std::lround(ampladaTwips * kDpiMembret / 1440)), int(std::lround(alcadaTwips * kDpiMembret / 1440)),
                  QImage::Format_ARGB32_Premultiplied);
    // The resolution is set before a painter opens on the image, so that the drawing code sees 192
    // dots per inch (7559 per metre) and scales to it.
    imatge.setDotsPerMeterX(int(std::lround(kDpiMembret / 0.0254)));
    imatge.setDotsPerMeterY(int(std::lround(kDpiMembret / 0.0254)));
    // A new QImage has undefined contents, so it needs a background before the drawing.
    imatge.fill(Qt::white);
    // With the report's own margins at zero the drawing starts at the corner of the picture; the
    // place on the page comes from the editor's header.
    informe.SetMarSu(0);
    informe.SetMarIz(0);
    {
        // The inner block ends the painter before the image is used as a picture.
        QPainter pintor(&imatge);
        tLLCanvasPainter dispositiu(pintor);
        TCanvasInforme canvas(dispositiu, TTipusCanvasInforme::tciPreview);
        TExecucioDInforme execucio(informe);
        execucio.ObreExecucio();
        try {
            // The execution is stopped on both ways out, and the error goes on to the caller after
            // that.
            execucio.ImprimeixPagina(&canvas, 1);
        } catch (...) {
            execucio.Atura();
            throw;
        }
        execucio.Atura();
    }
    // The picture fills the header; the header starts at the top margin.
    auto capcalera = std::make_shared<QTextDocument>();
    QTextCursor cursor(capcalera.get());
    // The size comes from the twips and not from the pixels, so the resolution changes the
    // sharpness and not the space taken on paper.
    cursor.insertImage(FormatImatgeRtfOutput(*capcalera, imatge, rtf::TwipsToUnits(ampladaTwips), rtf::TwipsToUnits(alcadaTwips)));
    parEditor.Pagina.MarginFooter = 0;
    parEditor.Pagina.MarginHeader = parEditor.Pagina.MarginTop;
    const rtf::PageRange abast = parPrimeraPagina ? rtf::PageRange::FirstPage : rtf::PageRange::AllPages;
    // Only the header of the same range is replaced; footers and the header of the other range
    // stay. Going backwards keeps the remaining indexes valid after each removal.
    for (qsizetype i = parEditor.CapcaleresPeus.size() - 1; i >= 0; --i)
        if (parEditor.CapcaleresPeus.at(i).Kind == rtf::HeaderFooterKind::Header && parEditor.CapcaleresPeus.at(i).Range == abast)
            parEditor.CapcaleresPeus.removeAt(i);
    rtf::HeaderFooter nova;
    nova.Kind = rtf::HeaderFooterKind::Header;
    nova.Range = abast;
    nova.Text = capcalera;
    parEditor.CapcaleresPeus.append(nova);
}

void PosaMembretesOpcions(TM61WPRichText& parEditor, bool parSegonaAPrimera, bool parTambeTotes)
{
    // Named so that it lives until the function returns: the library goes back to its record after
    // both letterheads, not between them.
    const TPosicioLlibreriaRtfOutput posicio;
    if (parTambeTotes)
        PosaMembretSenseErrors(parEditor, false, kMembretAltresPagines);
    // The two letterheads are independent, so an error in one does not stop the other. With
    // parSegonaAPrimera the first page gets the design of the following pages.
    PosaMembretSenseErrors(parEditor, true, parSegonaAPrimera ? kMembretAltresPagines : kMembretPrimeraPagina);
}

void PosaMembretes(TM61WPRichText& parEditor)
{
    PosaMembretesOpcions(parEditor, false, true);
}

// ---- Page and print dialog

void PosaPaginaRTFAConfiguracio(TM61WPRichText& parEditor)
{
    TM61PaginaRTF pagina;
    pagina.AmpladaTwips = parEditor.Pagina.PaperWidth;
    pagina.AlcadaTwips = parEditor.Pagina.PaperHeight;
    // Landscape is derived from the sizes: 16838 by 11906 is landscape, while a square page counts
    // as portrait.
    pagina.Apaisada = parEditor.Pagina.PaperWidth > parEditor.Pagina.PaperHeight;
    AplicaPaginaRTFAConfiguracio(pagina, ConfiguracioImpressoraM61());
}

void DialegImpressioRTF(TM61WPRichText& parEditor, int parPaginaActual, int parNombrePagines,
                        TM61ResultatImpressioRTF& parResultat, bool parAmbPagines)
{
    // Set before the dialog opens, so a cancelled dialog leaves Imprimit false with the range 1 to
    // parNombrePagines.
    parResultat = {false, 1, parNombrePagines};
    const int pagina = PaginaInicialDialegRTF(parPaginaActual);
    TM61PrintDialog dialeg;
    QPrinter impressora;
    dialeg.Impressora = &impressora;
    dialeg.Options = parAmbPagines ? poPageNums : 0;
    dialeg.PrintRange = TM61PrintRange::prAllPages;
    dialeg.MinPage = 1;
    // Keeps the maximum from falling below the minimum of 1 when the document reports no pages.
    dialeg.MaxPage = qMax(1, parNombrePagines);
    dialeg.FromPage = dialeg.ToPage = pagina;
    dialeg.Copies = qMax<int>(1, ConfiguracioImpressoraM61().Copies);
    dialeg.Collate = false;
    if (!dialeg.Execute())
        return;
    // The chosen printer is remembered through the run's configuration (the dialog wrote it).
    const std::unique_ptr<tM72Printer> destinacio = CreaImpressoraLlistat()();
    // This has to follow Execute, since the configuration holds the user's choice only after the
    // dialog has been accepted.
    AplicaConfiguracioImpressora(ConfiguracioImpressoraM61(), *destinacio);
    const int copies = qMax(1, dialeg.Copies);
    // Copies are made in one place, by the printer or by the page loop. For 3 collated copies the
    // printer is set to 1 and ImprimeixPaginesRTF gets 3; uncollated, the printer gets 3 and the
    // run 1. Setting 3 in both would multiply them.
    destinacio->PosaCopies(dialeg.Collate ? 1 : copies);
    int desDe = 1;
    int fins = kDarreraPaginaRTF;
    if (dialeg.PrintRange == TM61PrintRange::prPageNums) {
        desDe = dialeg.FromPage;
        fins = dialeg.ToPage;
        parResultat.PrimeraPagina = desDe;
        parResultat.DarreraPagina = fins;
    }
    const QString titol = M61GLOB ? M61GLOB->NomPrograma : QString();
    ImprimeixPaginesRTF(parEditor.TextRic(), *destinacio, titol, desDe, fins, dialeg.Collate ? copies : 1);
    parResultat.Imprimit = true;
}

// ---- Merge run

bool ImprimeixFusioRTF(quint8 parDesti, const QString& parPlantilla, int parValor, quint8 parTipusImpressora,
                       tRTFMerge* parFusio, TM61Taula* parRegistres, TM61Taula* parFilaInforme)
{
    // Types 1 and 2 select the stored printer 0 or 1, whose settings are read into the shared
    // configuration; other values leave the configuration as it is. The printer object serves for
    // the reading alone.
    if (parTipusImpressora == 1 || parTipusImpressora == 2) {
        const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
        LlegeixDeImpressora(ConfiguracioImpressoraM61(), parTipusImpressora - 1, *impressora);
    }
    std::unique_ptr<tRTFMerge> propia;
    tRTFMerge* fusio = parFusio;
    // A merge given by the caller keeps its own records, template and options, so parRegistres,
    // parFilaInforme and parValor count only for the one made here. That one is owned by propia
    // and ends with this function.
    if (!fusio) {
        propia = std::make_unique<tRTFMerge>();
        fusio = propia.get();
        fusio->TaulaRegistres = parRegistres;
        fusio->TaulaDocuments = parFilaInforme;
        fusio->Plantilla = parPlantilla;
        fusio->PlantillaAlServidor = parValor != 0;
        fusio->EnviaCorrespondencia = parDesti == kDestiRTFEnviar;
    }
    // The merge runs for the destination asked, whoever made it.
    fusio->ModeFusio = parDesti;
    // A direct run has no progress window and returns its result at once, without the marking of
    // Fallada below.
    if (fusio->ExecucioDirecta)
        return fusio->Executa(qApp);
    bool resultat = false;
    const auto executa = [&](TM61OENPRF& parFinestra) { resultat = fusio->Executa(&parFinestra); };
    bool completat = false;
    if (parDesti != kDestiRTFImprimir)
        completat = ExecutaAmbFinestraProcesTexte(TitolExecucioFusioRTF(TexteRtfOutput(337), fusio->NomDocument, parPlantilla),
                                                  TexteRtfOutput(109), true, executa);
    else
        completat = ExecutaAmbFinestraProces(42005, 109, true, executa);
    // Both must hold: the progress window ran to its end and the merge itself answered true.
    completat = completat && resultat;
    // For the screen and for destination 3 an incomplete run is a failure. For the others it is
    // one only when no record was processed: stopped after 5 records, the run returns false but
    // Fallada is not set here.
    if (!completat && (parDesti == kDestiRTFPantalla || parDesti == 3 || fusio->RegistresProcessats == 0))
        fusio->Fallada = true;
    return completat;
}

// ---- Chart output

namespace {

// The folder of the last chosen export, kept for the life of the process and offered again for the
// next chart.
QString CarpetaExportacioGrafic;

// The export dialog's filter list in the file dialog's own form.
QStringList FiltresDialegGrafic(bool parCatala)
{
    const QStringList parts = FiltreExportacioGraficRTF(parCatala).split(QLatin1Char('|'));
    QStringList filtres;
    // The text alternates label and pattern, so "A|*.a|B|*.b" gives A and B; a last label without
    // a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filtres << parts.at(i);
    return filtres;
}

bool SistemaEnCatala()
{
    return QLocale::system().language() == QLocale::Catalan;
}

int ExportaGraficRTF(TGraficRTF& parGrafic, TM61WPRichText& parEditor, const QImage& parImatge)
{
    const bool catala = SistemaEnCatala();
    QFileDialog dialeg(QApplication::activeWindow());
    dialeg.setObjectName(QStringLiteral("DialegExportacioGrafic"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filtres = FiltresDialegGrafic(catala);
    dialeg.setNameFilters(filtres);
    // The fourth filter, PDF, is preselected. The order of this list has to match the cases of the
    // switch below.
    dialeg.selectNameFilter(filtres.value(3));
    if (!CarpetaExportacioGrafic.isEmpty())
        dialeg.setDirectory(CarpetaExportacioGrafic);
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return 2;
    const QString triat = dialeg.selectedFiles().constFirst();
    // Remembered before writing, so the folder is kept even when the export then fails.
    CarpetaExportacioGrafic = QFileInfo(triat).absolutePath();
    // Made 1-based: the first filter gives 1, for RTF. A filter that is not found gives 0, which
    // falls to the default and writes PDF.
    const int filtre = int(filtres.indexOf(dialeg.selectedNameFilter())) + 1;
    QString fitxer;
    bool escrit = false;
    switch (filtre) {
    case 1:
        fitxer = NomFitxerExportacioRTF(triat, QStringLiteral(".RTF"));
        escrit = parEditor.GravaFitxer(fitxer);
        break;
    case 2:
        fitxer = NomFitxerExportacioRTF(triat, QStringLiteral(".BMP"));
        // The bitmap is the chart alone at its size on screen; RTF and PDF write the whole page,
        // with the letterhead if there is one.
        escrit = parImatge.save(fitxer, "BMP");
        break;
    case 3:
        // The platform writes no enhanced metafiles.
        MostraMissatgeM61(QStringLiteral("Este sistema no escribe metarchivos EMF: elija PDF, RTF o Mapa de Bits."), m61Avis,
                          m61b::Ok, 0, TexteRtfOutput(336));
        return 2;
    default:
        fitxer = NomFitxerExportacioRTF(triat, QStringLiteral(".PDF"));
        escrit = EscriuPDFRTF(parEditor.TextRic(), fitxer,
                              (M61GLOB ? M61GLOB->NomPrograma : QString()) + QStringLiteral(" - ") + parGrafic.Nom);
    }
    if (!escrit) {
        MostraMissatgeM61(QStringLiteral("No se ha podido escribir el fichero %1.").arg(fitxer), m61Error, m61b::Ok, 0,
                          TexteRtfOutput(336));
        return 2;
    }
    if (ObreDespresExportar) {
        // Cleared before the program is opened, so one request opens one file. Cancelled and
        // failed exports return earlier and leave it set.
        ObreDespresExportar = false;
        const QFileInfo info(fitxer);
        ObreAmbProgramaAssociat(info.absolutePath(), info.fileName(), true);
    }
    return 1;
}

int EnviaGraficRTF(TGraficRTF& parGrafic, TM61WPRichText& parEditor)
{
    // The old temporaries are deleted before a new name is taken, so the clean-up cannot reach the
    // page written below.
    EsborraTemporalsCua();
    const QString base = DonaNomTemporalCua();
    const rtf::PageLayout pagines(parEditor.TextRic());
    constexpr double kDpi = 96;
    tLLCanvasGravador gravador(kDpi);
    // Page index 0 is the one recorded, so what is mailed is the first page. The recorder and the
    // metafile have to use the same resolution, or the drawing would change size.
    PintaPaginaRTFACanvas(pagines, 0, gravador, QPoint(0, 0));
    try {
        // The page file carries the suffix .001, while the mail window is given the base name
        // without it.
        EscriuMetafitxer(CamiLocal(base + QStringLiteral(".001")), gravador.Registres(), kDpi);
    } catch (const EM72Error& error) {
        MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, TexteRtfOutput(336));
        return 2;
    }
    EnviaDocumentCorreuFax(QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                           parGrafic.Nom, base, QString(), 0);
    return 1;
}

}  // namespace

int ExecutaGraficRTF(TGraficRTF& parGrafic)
{
    if (!parGrafic.Informe || !parGrafic.Informe->PanellGrafic)
        return 2;
    TM61InformeGraficRTF& informe = *parGrafic.Informe;
    TM61WPRichText editor;
    editor.hide();
    editor.clear();
    editor.CapcaleresPeus.clear();
    editor.Pagina = PaginaRTFM61();
    editor.Pagina.MarginLeft = ArrodoneixMargeGraficTwips(informe.MargeEsquerre);
    editor.Pagina.MarginRight = ArrodoneixMargeGraficTwips(informe.MargeDret);
    editor.Pagina.MarginTop = ArrodoneixMargeGraficTwips(informe.MargeSuperior);
    editor.Pagina.MarginBottom = ArrodoneixMargeGraficTwips(informe.MargeInferior);
    editor.Pagina.PaperWidth = kAmpladaA4Twips;
    editor.Pagina.PaperHeight = kAlcadaA4Twips;
    // This has to come after the margins are set, because the letterhead copies the top margin
    // into the header distance.
    if (informe.Membret)
        PosaMembretes(editor);
    // The chart across the printable width, its proportions kept.
    const QImage imatge = informe.PanellGrafic->grab().toImage();
    // An empty capture stops here, which also keeps the division by the width below away from
    // zero.
    if (imatge.isNull() || imatge.width() <= 0)
        return 2;
    // With side margins of 567 twips the chart is 11905 - 1134 = 10771 twips wide, and a capture
    // of 800 by 400 pixels is given half of that as its height.
    const qreal ampladaUnitats = rtf::TwipsToUnits(editor.Pagina.PaperWidth - editor.Pagina.MarginLeft - editor.Pagina.MarginRight);
    const qreal alcadaUnitats = ampladaUnitats * imatge.height() / imatge.width();
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertImage(FormatImatgeRtfOutput(*editor.document(), imatge, ampladaUnitats, alcadaUnitats));
    int resultat = 1;
    switch (parGrafic.Desti) {
    case kDestiRTFImprimir:
    case kDestiRTFPantalla: {
        const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
        // The settings are applied for the preview too, so a failure here ends both destinations
        // with 2.
        if (!AplicaConfiguracioImpressora(ConfiguracioImpressoraM61(), *impressora))
            return 2;
        if (parGrafic.Desti == kDestiRTFPantalla) {
            TM61RTFPWDLG previsualitzacio;
            // The preview works on the addresses of this editor and of parGrafic; both outlive
            // Execute.
            previsualitzacio.EditBox = &editor;
            previsualitzacio.Caption = parGrafic.Nom;
            previsualitzacio.Grafic = &parGrafic;
            QWidget* activa = QApplication::activeWindow();
            QWidget* principal = FinestraPrincipalM61();
            QWidget* referencia = activa && activa->inherits("TM61FLPRO3") ? activa : principal;
            // The preview opens with state 1 when the window it refers to is maximized and 2
            // otherwise. That window is the active one if it is a TM61FLPRO3, else the main
            // window.
            previsualitzacio.EstatFinestra = referencia && referencia->isMaximized() ? 1 : 2;
            return previsualitzacio.Execute();
        }
        const QString titol = (M61GLOB ? M61GLOB->NomPrograma : QString()) + QStringLiteral(" - ") + parGrafic.Nom;
        if (ImpressioDialegPrimer) {
            // Cleared first, so the request for a dialog holds for this print and the next one
            // goes straight to the printer.
            ImpressioDialegPrimer = false;
            TM61ResultatImpressioRTF resultatDialeg;
            DialegImpressioRTF(editor, 1, rtf::PageLayout(editor.TextRic()).PageCount(), resultatDialeg, false);
        } else {
            ImprimeixPaginesRTF(editor.TextRic(), *impressora, titol, 1, kDarreraPaginaRTF);
        }
        break;
    }
    case kDestiRTFExportar: resultat = ExportaGraficRTF(parGrafic, editor, imatge); break;
    case kDestiRTFEnviar: resultat = EnviaGraficRTF(parGrafic, editor); break;
    default: break;
    }
    return resultat;
}

int ImprimeixGraficRTF(quint8 parDesti, const QString& parNom, TM61InformeGraficRTF& parGrafic, quint8 parTipusImpressora)
{
    // The configuration is read before the chart runs, because ExecutaGraficRTF applies it to the
    // printer it creates.
    if (parTipusImpressora == 1 || parTipusImpressora == 2) {
        const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
        LlegeixDeImpressora(ConfiguracioImpressoraM61(), parTipusImpressora - 1, *impressora);
    }
    TGraficRTF grafic;
    grafic.Desti = parDesti;
    grafic.Nom = parNom;
    grafic.Informe = &parGrafic;
    return ExecutaGraficRTF(grafic);
}
