// M61MERGE's file outputs (a split of M61MERGE.cpp): the export of a run's records to one RTF,
// text, HTML or PDF file, the first merged document written to FitxerRTFSortida, the RTF
// templates among a sending's attachments turned into PDFs merged with the recipient, and the
// fax cover's body merge.

#include "M61MERGE.Execucio.h"

#include "CodePages.h"
#include "DataServer.h"
#include "InformeExportacio.h"
#include "M61EXPDL.h"
#include "M61SMTP.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "MailSending.Regles.h"
#include "MessageReport.h"
#include "ObreAmbPrograma.h"
#include "OperationInProgress.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "RtfPagePainter.h"
#include "SpoolEmail.h"
#include "SpoolWriter.Regles.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

namespace {

// The last folder an export was written to.
QString& UltimaCarpetaExportacioMerge()
{
    // Kept outside any tRTFMerge, so one run's folder is still known to the next; it is empty
    // until a dialog is accepted. The reference lets the caller assign the new folder.
    static QString carpeta;
    return carpeta;
}


// The entries' order is a contract: the dialog's FilterIndex is used directly as the export type,
// 1 RTF, 2 text, 3 HTML and 4 PDF. Both languages must keep it.
QString FiltreExportacioMerge()
{
    if (QLocale::system().language() == QLocale::Catalan)
        return QStringLiteral("Document RTF (*.rtf)|*.RTF|Document de Text (*.txt)|*.TXT|Document HTML (*.htm,*.html)|*.htm|"
                              "Document PDF (*.pdf)|*.PDF");
    return QStringLiteral("Documento RTF (*.rtf)|*.RTF|Documento de Texto (*.txt)|*.TXT|Documento HTML (*.htm,*.html)|*.htm|"
                          "Documento PDF (*.pdf)|*.PDF");
}

// An existing file is replaced: at once for a proposed name, after text 45029 otherwise. False
// when the user keeps it or it cannot be deleted.
bool ReemplacaFitxerMerge(const QString& parLocal, bool parProposat)
{
    if (!QFileInfo::exists(parLocal))
        return true;
    // A proposed name skips the question because && stops at its first operand, so only a name
    // chosen in the dialog needs the user's consent.
    if (!parProposat && MostraMissatgeIdioma(45029, m61Informacio, m61b::Ok | m61b::Cancel, 0, 170) != m61r::Ok)
        return false;
    return QFile::remove(parLocal);
}

// Appends one merged letter to the gathered document. The page break goes on a new block, so the
// previous letter's last paragraph keeps its own format.
void AfegeixDocumentMerge(QTextDocument& parDesti, const QTextDocument& parOrigen, bool parPaginaNova)
{
    QTextCursor cursor(&parDesti);
    cursor.movePosition(QTextCursor::End);
    // An empty target gets no break, otherwise the first letter would start after a blank page.
    if (parPaginaNova && !parDesti.isEmpty()) {
        cursor.insertBlock();
        QTextBlockFormat format = cursor.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }
    cursor.insertFragment(QTextDocumentFragment(&parOrigen));
}

}  // namespace

// Settles the name, the type and the page range, then hands the record loop to ExportaTextos or
// ExportaPDF. A proposed name, as mode 4 passes when FitxerPDF is set, skips the dialog and its
// type comes from the name.
bool tRTFMerge::ExportaAFitxer(const QString& parNomProposat)
{
    if (MostraFinestraEnviament)
        AmagaFinestraProces();
    // The dialog object is built even when it is not shown, since its PagIni and PagFin are passed
    // on below; ExportaPDF ignores them for a proposed name.
    TM61ExportDialog dialeg;
    dialeg.Filter = FiltreExportacioMerge();
    dialeg.FilterIndex = 4;
    dialeg.FileName = QStringLiteral("EXPORT");
    dialeg.Options = ofHideReadOnly | ofPathMustExist | ofNoReadOnlyReturn;
    dialeg.InitialDir = UltimaCarpetaExportacioMerge();
    // Before the first export of the session the dialog opens where the letter is.
    if (dialeg.InitialDir.isEmpty() && !Plantilla.isEmpty())
        dialeg.InitialDir = QFileInfo(CamiFitxerMerge(Plantilla)).absolutePath();
    const bool proposat = !parNomProposat.isEmpty();
    int tipus = 4;
    QString fitxer = parNomProposat;
    if (proposat)
        tipus = TipusExportacioMerge(parNomProposat);
    // A page selection is only offered when the page count already known is above one. A table
    // whose name has LRU as its third to fifth characters, as in "A1LRU", turns it off for
    // documents whose NOMBRE starts with T.
    bool seleccio = NombrePagines > 1;
    if (TaulaDocuments && TaulaDocuments->Active() && TaulaDocuments->TableName().mid(2, 3).toUpper() == u"LRU"
        && TaulaDocuments->DonaCampMotor(QStringLiteral("NOMBRE"))
        && TaulaDocuments->FieldByName(QStringLiteral("NOMBRE")).AsString().startsWith(u'T'))
        seleccio = false;
    dialeg.MostrarSeleccio = seleccio;
    dialeg.FilterIndexPDF = 4;
    dialeg.SeleccioIndex = 0;
    dialeg.MaxPag = NombrePagines;
    // The || binds before the ?: here, so PaginaProposada is taken for a preview or whenever it is
    // not -1. A proposed page 3 gives the range 3 to 3; with -1 and no preview it is 1 to 1.
    dialeg.PagIni = dialeg.PagFin = DesDePrevisualitzacio || PaginaProposada != -1 ? PaginaProposada : 1;
    if (!proposat) {
        const bool acceptat = dialeg.Execute(QApplication::activeWindow());
        TancaFinestraPreguntes();
        // Cancelling also marks the process window as stopped, so whoever polls EstaAturat sees
        // the same as after its own cancel button.
        if (!acceptat) {
            MostraFinestraProces();
            MarcaAturada();
            return false;
        }
        fitxer = dialeg.FileName;
        tipus = dialeg.FilterIndex;
        UltimaCarpetaExportacioMerge() = QFileInfo(fitxer).absolutePath();
    }
    // Any type outside 1 to 3 ends in the PDF branch. This matters to ExportaTextos, which indexes
    // its extensions with the type and has no check of its own.
    const bool escrit = tipus >= 1 && tipus <= 3 ? ExportaTextos(tipus, fitxer, proposat)
                                                 : ExportaPDF(fitxer, proposat, dialeg.PagIni, dialeg.PagFin);
    MostraFinestraProces();
    if (escrit && ObreDespresExportar) {
        const QFileInfo escrit(CamiFitxerMerge(fEstat->FitxerExportat));
        ObreAmbProgramaAssociat(escrit.absolutePath(), escrit.fileName(), true);
        // Cleared once used, so a further run of the same object does not open its file unless it
        // is asked for again.
        ObreDespresExportar = false;
    }
    return escrit;
}

// Merges the records one by one into a single gathered document and writes it at the end. A stop
// or a failed merge returns before the file is opened, so no partial output is left.
bool tRTFMerge::ExportaTextos(int parTipus, const QString& parNom, bool parProposat)
{
    static const QString kExtensions[] = {QStringLiteral(".RTF"), QStringLiteral(".TXT"), QStringLiteral(".htm")};
    // Types count from 1 and the array from 0: type 2 takes kExtensions[1], ".TXT".
    QString fitxer = NomFitxerExportacioMerge(parNom, kExtensions[parTipus - 1]);
    QString local = CamiFitxerMerge(fitxer);
    if (!ReemplacaFitxerMerge(local, parProposat)) {
        // A proposed name has nobody to ask, so the export fails. If the file is no longer there,
        // there is no conflict that another name could solve.
        if (parProposat || !QFileInfo::exists(local))
            return false;
        // The chosen file could not be deleted: another name is chosen.
        TM61ExportDialog dialeg;
        dialeg.Filter = FiltreExportacioMerge();
        dialeg.FilterIndex = parTipus;
        // Each name picked is deleted if it exists, without text 45029, and the loop ends once no
        // file of that name is left. Cancelling the dialog gives up the export.
        while (QFileInfo::exists(local)) {
            if (!dialeg.Execute(QApplication::activeWindow()))
                return false;
            fitxer = NomFitxerExportacioMerge(dialeg.FileName, kExtensions[parTipus - 1]);
            local = CamiFitxerMerge(fitxer);
            QFile::remove(local);
        }
    }
    // The clone brings the page setup, headers and footers along; its body is emptied to receive
    // the letters.
    rtf::RichText recollit = Editor().TextRic().Clone();
    recollit.Body->clear();
    for (int posicio = 1;; ++posicio) {
        if (EstaAturat())
            return false;
        MostraProgres(posicio);
        if (!FusionaRegistre())
            return false;
        // Only RTF gets a page break between letters; in text and HTML they follow one another.
        AfegeixDocumentMerge(*recollit.Body, *Editor().document(), parTipus == 1);
        ++RegistresProcessats;
        // Without a callback the template is put back here, so CanviaRegistre is told below not to
        // do it a second time. With one, CanviaRegistre loads the new document when the callback
        // says that it changed.
        if (!OnCanviRegistre)
            RestauraPlantilla();
        if (NomesRegistreActual || !TaulaRegistres)
            break;
        CanviaRegistre(false);
        if (!HiHaMesRegistres())
            break;
        // Set only once there is a second record, this lets FusionaRegistre take its short path
        // when the questions are fixed.
        PrimerRegistre = false;
    }
    QByteArray bytes;
    if (parTipus == 1) {
        bytes = rtf::WriteRich(recollit);
    } else if (parTipus == 2) {
        // Qt separates paragraphs with a bare \n, so "A\nB" becomes "A\r\nB" before it is encoded
        // for Windows.
        bytes = CodificaCodePageSubstituint(recollit.Body->toPlainText().replace(u'\n', QStringLiteral("\r\n")),
                                            CodePage::Windows1252);
    } else {
        bytes = recollit.Body->toHtml().toUtf8();
    }
    QFile sortida(local);
    // The size check and the flush turn a full disk into an error instead of a truncated file;
    // write alone may only have filled the buffer.
    if (!sortida.open(QIODevice::WriteOnly | QIODevice::Truncate) || sortida.write(bytes) != bytes.size()
        || !sortida.flush())
        throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(fitxer, sortida.errorString()));
    fEstat->FitxerExportat = fitxer;
    fEstat->Resultat = true;
    return true;
}

// Paints each record's pages straight into a PDF document, which is either one shared by several
// exports or one made here. Unlike ExportaTextos it keeps no gathered text.
bool tRTFMerge::ExportaPDF(const QString& parNom, bool parProposat, int parPagIni, int parPagFin)
{
    const QString fitxer = NomFitxerPDFMerge(parNom);
    const QString local = CamiFitxerMerge(fitxer);
    const bool compartit = RecollintPDF();
    // A shared document may already hold earlier letters, so its file is not replaced.
    if (!compartit && !ReemplacaFitxerMerge(local, parProposat))
        return false;
    std::unique_ptr<TDocumentPDFExportacio> propi;
    TDocumentPDFExportacio* document = compartit ? DocumentRecollidaPDF(local, !MarcaDocument) : nullptr;
    // This also covers a collection that gives no document: the export then falls back to one of
    // its own.
    if (!document) {
        propi = std::make_unique<TDocumentPDFExportacio>(local, !MarcaDocument);
        document = propi.get();
    }
    for (int posicio = 1;; ++posicio) {
        if (EstaAturat())
            return false;
        MostraProgres(posicio);
        if (!FusionaRegistre())
            return false;
        // Laid out again for each record, as merged values change where the pages break.
        const rtf::PageLayout pagines(Editor().TextRic());
        NombrePagines = pagines.PageCount();
        const rtf::PageSetup& pagina = Editor().Pagina;
        const int desDe = parProposat ? 1 : std::max(1, parPagIni);
        // The range applies to each letter, not to the whole output. With 2 to 9 chosen, a letter
        // of 4 pages gives pages 2 to 4 and a letter of 1 page gives none.
        const int fins = parProposat ? pagines.PageCount() : std::min(parPagFin, pagines.PageCount());
        // Pages count from 1 here and from 0 in the painter, hence numero - 1 below.
        for (int numero = desDe; numero <= fins; ++numero) {
            // The document adds 100 twips to each side it is given.
            if (tLLCanvas* canvas = document->ComencaPlana(QPoint(pagina.PaperWidth - 100, -(pagina.PaperHeight - 100))))
                PintaPaginaRTFACanvas(pagines, numero - 1, *canvas, QPoint());
            document->AcabaPlana();
        }
        ++RegistresProcessats;
        if (!OnCanviRegistre)
            RestauraPlantilla();
        PrimerRegistre = false;
        if (NomesRegistreActual || !TaulaRegistres)
            break;
        CanviaRegistre(false);
        if (!HiHaMesRegistres())
            break;
    }
    // Only the document made here is finished here; a shared one stays open for whatever is added
    // next. Early returns above skip this step.
    if (propi)
        propi->Acaba();
    fEstat->FitxerExportat = compartit && !propi ? FitxerRecollidaPDF() : local;
    fEstat->Resultat = true;
    return true;
}

// FusionaRegistre calls this for the first record only, once its text is final. Mode 5 edits the
// template, so there is no merged letter to write.
void tRTFMerge::GravaRTFSortida()
{
    if (EstaAturat() || FitxerRTFSortida.isEmpty() || ModeFusio == 5)
        return;
    const QByteArray rtf = Editor().RTF();
    // Shared by both branches below: the direct write and the local copy that is sent to the
    // server.
    const auto escriu = [&rtf](const QString& parLocal) {
        QFile fitxer(parLocal);
        if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate) || fitxer.write(rtf) != rtf.size() || !fitxer.flush())
            throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(parLocal, fitxer.errorString()));
    };
    if (!DadesClientServidor) {
        escriu(CamiFitxerMerge(FitxerRTFSortida));
        return;
    }
    // On a data server the file is written locally and copied there.
    QTemporaryFile temporal(QDir(CarpetaTreballCorreu()).filePath(QStringLiteral("M61MRGXXXXXX.RTF")));
    // The local copy goes away with this function, also when one of the throws below leaves it.
    temporal.setAutoRemove(true);
    if (!temporal.open())
        throw EM72Error(QStringLiteral("No se puede crear un fichero temporal en %1").arg(CarpetaTreballCorreu()));
    escriu(temporal.fileName());
    // The flag after each name tells whether that name is on the server: local source, server
    // target.
    if (!CopiaFitxer(temporal.fileName(), false, FitxerRTFSortida, true))
        throw EM72Error(QStringLiteral("No se puede escribir el fichero %1").arg(FitxerRTFSortida));
}

// Runs a nested merge for each RTF template in the list and puts the resulting PDF's entry in its
// place. Entries that are not RTF, do not exist or cannot be merged stay as they were, so the list
// keeps its length and order.
void tRTFMerge::ConverteixAdjuntsRTFaPDF(QStringList& parAdjunts, QStringList& parTemporals, TM61Taula* parTaulaRegistres,
                                         const QString& parCodiDestinatari)
{
    parTemporals.clear();
    for (QString& entrada : parAdjunts) {
        TAdjuntFusioMerge adjunt;
        if (!AnalitzaAdjuntFusioMerge(entrada, adjunt) || !adjunt.Fitxer.toUpper().contains(QLatin1String(".RTF"))
            || !ExisteixFitxer(adjunt.Fitxer, adjunt.AlServidor))
            continue;
        // The PDF's name stays taken while the merge writes it: the temporary file is kept as
        // made and written over, never deleted and named again.
        QTemporaryFile temporal(QDir(CarpetaTreballCorreu()).filePath(QStringLiteral("M61ADJXXXXXX.PDF")));
        temporal.setAutoRemove(false);
        if (!temporal.open())
            continue;
        const QString pdf = temporal.fileName();
        // Closed so that the nested merge can open the same name for writing.
        temporal.close();
        // Listed before the merge runs, so the caller knows of the file and can remove it even
        // when the merge fails.
        parTemporals << pdf;
        // A separate object keeps the outer run's state apart, but the records table is shared and
        // the nested run may move it.
        tRTFMerge fusio;
        fusio.FinestraCorreu = FinestraCorreu;
        fusio.CodiDestinatari = parCodiDestinatari;
        // Together with EnviaCorrespondencia this makes PosicionaPrimerRegistre look for
        // CodiDestinatari in an indexed table instead of starting at its first record.
        fusio.PerSeleccio = false;
        fusio.EnviaCorrespondencia = true;
        fusio.TaulaRegistres = parTaulaRegistres;
        fusio.ModeFusio = 7;
        fusio.Plantilla = adjunt.Fitxer;
        fusio.PlantillaAlServidor = adjunt.AlServidor;
        fusio.ExecucioDirecta = true;
        fusio.FitxerPDF = pdf;
        // A run can succeed without producing a letter, so at least one processed record is also
        // required before the entry is replaced.
        if (ImprimeixFusioRTF(7, adjunt.Fitxer, 0, 0, &fusio, parTaulaRegistres, nullptr) && fusio.RegistresProcessats > 0)
            entrada = EntradaAdjuntPDFMerge(pdf, adjunt.Fitxer);
    }
}

// Merges the message body by treating it as a template file and exporting it to parPeca. An empty
// body, or a call before M61GLOB exists, returns false with nothing written.
bool FusionaCosMissatge(const tM61EnvDadesSpooler& parDades, const QString& parPeca)
{
    if (parDades.Cos.trimmed().isEmpty() || !M61GLOB)
        return false;
    QTemporaryFile plantilla(QDir(CarpetaTreballCorreu()).filePath(QStringLiteral("M61COSXXXXXX.RTF")));
    if (!plantilla.open())
        return false;
    plantilla.write(parDades.Cos.toLatin1());
    // Closing flushes the text so that the merge can read it by name; the file itself lasts until
    // the function returns.
    plantilla.close();
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    // The current user's record alone.
    const QString lletra(M61GLOB->LletraUsuari);
    PosaRang(usuaris, lletra, lletra);
    tRTFMerge fusio;
    fusio.TaulaRegistres = &usuaris;
    // Secondary tables count from 1, as the editor's alias loop does; slot 0 is not used there.
    if (M61GLOB->TaulaEmpresa().Active())
        fusio.TaulesSecundaries[1] = &M61GLOB->TaulaEmpresa();
    // Mode 4 leads to ExportaAFitxer, and the name in FitxerPDF keeps its dialog from being shown.
    fusio.ModeFusio = 4;
    fusio.ExecucioDirecta = true;
    fusio.NomesRegistreActual = true;
    fusio.PerSeleccio = parDades.Grup;
    fusio.PlantillaAlServidor = false;
    fusio.Plantilla = plantilla.fileName();
    fusio.FitxerPDF = parPeca;
    // With a null owner there is no process window: no progress is shown and EstaAturat stays
    // false. The users table and the template file are locals and must outlive this call.
    return fusio.Executa(nullptr);
}

// A drive letter or a backslash marks a program name: "C:\DOCS\A.RTF" and "DOCS\A.RTF" are mapped,
// "/home/u/a.rtf" is returned as it is.
QString CamiFitxerMerge(const QString& parNom)
{
    static const QRegularExpression kWindows(QStringLiteral("^[A-Za-z]:|\\\\"));
    return kWindows.match(parNom).hasMatch() ? CamiLocal(parNom) : parNom;
}

// Until this has run, the hook does not lead to FusionaCosMissatge, so it belongs before any
// message body has to be merged.
void InstallaFusioRTF()
{
    OnFusionaCosMissatge = FusionaCosMissatge;
}
