// Llistats.Motor.Document, part 2: starting and ending a print run for each destination,
// and the export file dialog's flow.

#include "Llistats.Motor.Document.h"

#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

tLLDialegsExportacio& dialegs()
{
    // One set of callbacks for the whole program, built on first use. Until PosaDialegsExportacio
    // fills it in, the code here tests each callback before calling it.
    static tLLDialegsExportacio instance;
    return instance;
}

QString extensioDe(tLLTipusDestiImpressio parTipus)
{
    // Gives the ending for a name typed without one. The variants with titles share the ending of
    // the plain ones, and a destination that is not an export gives an empty string.
    switch (parTipus) {
    case tLLTDIExportPDF:
        return QStringLiteral(".pdf");
    case tLLTDIExportXLS97:
    case tLLTDIExportXLS97Titols:
        return QStringLiteral(".xls");
    case tLLTDIExportXLS:
    case tLLTDIExportXLSTitols:
        return QStringLiteral(".xlsx");
    case tLLTDIExportTXT:
        return QStringLiteral(".txt");
    case tLLTDIExportCSV:
        return QStringLiteral(".csv");
    case tLLTDIExportFacturae32:
        return QStringLiteral(".xml");
    case tLLTDIExportFacturae32sig:
        return QStringLiteral(".xsig");
    default:
        break;
    }
    return {};
}

}  // namespace

void PosaDialegsExportacio(const tLLDialegsExportacio& parDialegs)
{
    // Replaces the whole set; a callback left empty in the new one is no longer available.
    dialegs() = parDialegs;
}

QList<tLLTipusDestiImpressio> TipusExportacioDialeg(bool parAmbFacturae)
{
    // This order is also the order of the filters in the dialog, whose answer is a position in
    // that list. The Facturae kinds go last, so the positions of the others do not depend on them.
    QList<tLLTipusDestiImpressio> kinds = {tLLTDIExportPDF, tLLTDIExportXLS97, tLLTDIExportXLS97Titols,
                                           tLLTDIExportXLS, tLLTDIExportXLSTitols, tLLTDIExportTXT, tLLTDIExportCSV};
    if (parAmbFacturae)
        kinds << tLLTDIExportFacturae32 << tLLTDIExportFacturae32sig;
    return kinds;
}

QString FiltreExportacio(tLLTipusDestiImpressio parTipus)
{
    // Each filter is a description and a pattern separated by a bar. Kinds with the same pattern
    // can be told apart only by the position chosen.
    switch (parTipus) {
    case tLLTDIExportPDF:
        return QStringLiteral("Documento PDF (*.pdf)|*.pdf");
    case tLLTDIExportXLS97:
        return QStringLiteral("Libro Excel 97-2003 (*.xls)|*.xls");
    case tLLTDIExportXLS97Titols:
        return QStringLiteral("Libro Excel 97-2003 con Títulos (*.xls)|*.xls");
    case tLLTDIExportXLS:
        return QStringLiteral("Libro Excel (*.xlsx)|*.xlsx");
    case tLLTDIExportXLSTitols:
        return QStringLiteral("Libro Excel con Títulos (*.xlsx)|*.xlsx");
    case tLLTDIExportTXT:
        return QStringLiteral("Texto (*.txt)|*.txt");
    case tLLTDIExportCSV:
        return QStringLiteral("Texto Delimitado (*.csv)|*.csv");
    case tLLTDIExportFacturae32:
        return QStringLiteral("Facturae v3.2 (*.xml)|*.xml");
    case tLLTDIExportFacturae32sig:
        return QStringLiteral("Facturae v3.2 firmada (*.xsig)|*.xsig");
    default:
        break;
    }
    return {};
}

tLLTipusDestiImpressio DestiSegonsNomFitxer(tLLTipusDestiImpressio parTriat, QString& parNomFitxer, bool parAmbFacturae)
{
    // The dot is looked for in the file name alone: in "v1.2/ventas" the folder's dot must not
    // count as an extension.
    const QString name = QFileInfo(parNomFitxer).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension keeps its dot and is lowered, so "A.PDF" counts as ".pdf". A name ending in a
    // dot has the extension ".", which matches nothing below and keeps the chosen kind.
    const QString extension = dot >= 0 ? name.mid(dot).toLower() : QString();
    if (extension.isEmpty()) {
        // With PDF chosen, "ventas" becomes "ventas.pdf" in the caller's variable.
        parNomFitxer += extensioDe(parTriat);
        return parTriat;
    }
    // From here the typed extension wins over the chosen filter: "ventas.csv" under the PDF filter
    // exports CSV.
    if (extension == QLatin1String(".pdf"))
        return tLLTDIExportPDF;
    if (extension == QLatin1String(".txt"))
        return tLLTDIExportTXT;
    if (extension == QLatin1String(".csv"))
        return tLLTDIExportCSV;
    // The extension cannot tell the variant with titles from the plain one, so the chosen kind
    // decides. Any other choice gives the plain one.
    if (extension == QLatin1String(".xls"))
        return parTriat == tLLTDIExportXLS97Titols ? tLLTDIExportXLS97Titols : tLLTDIExportXLS97;
    if (extension == QLatin1String(".xlsx"))
        return parTriat == tLLTDIExportXLSTitols ? tLLTDIExportXLSTitols : tLLTDIExportXLS;
    if (parAmbFacturae && extension == QLatin1String(".xml"))
        return parTriat == tLLTDIExportFacturae32sig ? tLLTDIExportFacturae32sig : tLLTDIExportFacturae32;
    // The signed kind is kept while the name changes to the unsigned ending: "factura.xsig" gives
    // "factura.xml".
    if (parAmbFacturae && extension == QLatin1String(".xsig")) {
        const QString folder = parNomFitxer.left(parNomFitxer.size() - name.size());
        parNomFitxer = folder + name.left(name.indexOf(u'.')) + QStringLiteral(".xml");
        return tLLTDIExportFacturae32sig;
    }
    // An unknown extension is left as typed: "ventas.dat" under the CSV filter holds CSV. The same
    // goes for the Facturae endings when those kinds are not allowed.
    return parTriat;
}

bool tLLDocument::TriaFitxerExportacio(std::unique_ptr<QFile>& parStream, QString& parNomFitxer,
                                       tLLTipusDestiImpressio& parDesti, bool parAmbFacturae,
                                       const QList<tLLTipusDestiImpressio>& parTipus, QString& parRangPlanes)
{
    // Outputs are reset first. On true the caller owns a file already open and emptied; on false
    // parDesti may have been changed by an earlier round and must not be used. A cancelled dialog
    // returns false without setting UltimError.
    parStream.reset();
    parRangPlanes.clear();
    const tLLDialegsExportacio& d = dialegs();
    if (!d.TriaFitxer) {
        UltimError = QStringLiteral("No se ha indicado el fichero de exportación");
        return false;
    }
    QList<tLLTipusDestiImpressio> offered;
    // Walks the dialog's list, not the caller's, so the order on screen is fixed:
    // InicialitzaImprimir passes CSV before TXT, yet TXT is offered first.
    for (tLLTipusDestiImpressio kind : TipusExportacioDialeg(parAmbFacturae))
        if (parTipus.contains(kind))
            offered << kind;
    QStringList filters;
    for (tLLTipusDestiImpressio kind : offered)
        filters << FiltreExportacio(kind);
    // The dialog comes back until the user cancels or a file could be opened.
    for (;;) {
        const tLLRespostaDialegExportacio answer = d.TriaFitxer(QStringLiteral("Exportar Informe"),
                                                                QStringLiteral("Export"), filters,
                                                                offered.contains(tLLTDIExportPDF));
        if (!answer.Acceptat)
            return false;
        // The dialog counts filters from 1, so answer 3 takes the element at index 2. An index of
        // 0 or past the end falls back to the first kind offered.
        const tLLTipusDestiImpressio chosen = offered.value(answer.IndexFiltre - 1, offered.value(0));
        QString name = answer.NomFitxer;
        parDesti = DestiSegonsNomFitxer(chosen, name, parAmbFacturae);
        // Pages 2 and 5 give "2-5". Both have to be above zero, and the final destination must be
        // PDF, whatever filter was chosen.
        if (parDesti == tLLTDIExportPDF && answer.PrimeraPlana > 0 && answer.UltimaPlana > 0)
            parRangPlanes = QString::number(answer.PrimeraPlana) + u'-' + QString::number(answer.UltimaPlana);
        if (QFileInfo::exists(name)) {
            // Without a callback to ask, an existing file is not replaced and the dialog is shown
            // again.
            if (!d.ConfirmaSubstituir || !d.ConfirmaSubstituir(name))
                continue;
            QFile::remove(name);
            // Whether the removal worked is judged by the file still being there, for instance
            // because another program holds it.
            if (QFileInfo::exists(name)) {
                if (d.AvisNoEsborrat)
                    d.AvisNoEsborrat(name);
                continue;
            }
        }
        auto file = std::make_unique<QFile>(name);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        parStream = std::move(file);
        parNomFitxer = name;
        return true;
    }
}

bool tLLDocument::PreparaImpressio(DbConnection* parConnexio, const tM72Opcions& parOpcions,
                                   tLLTipusDestiImpressio parDesti)
{
    // Common start of both InicialitzaImprimir forms. It returns the run's state to its beginning,
    // so a document can be run again; the output stream is not touched, as the export form sets it
    // before this call.
    ConnexioSQL = parConnexio;
    Opcions = parOpcions;
    TipusDestiImpressio = parDesti;
    PosaUsuariHaCancelatImpressio(false);
    ++fNumeroExecucio;
    // FinalitzaImprimir takes a count still at zero to mean that nothing was printed, and discards
    // the output.
    fNumPlanaDocument = 0;
    ExportPDFDocument.reset();
    ExportXLSDocument.reset();
    for (tLLPartDocument* part : PartsDocument()) {
        part->EstatProcesImpressio = tLLepi_Pendent;
        part->OffsetNumPlanaDocument = 0;
    }
    if (ThreadM72Ptr) {
        DecimalsPreuUnitariKORVA7 = ThreadM72Ptr->ValorINI(QStringLiteral("I_DEC_PREC"));
        DecimalsQuantitatKORVA7 = ThreadM72Ptr->ValorINI(QStringLiteral("I_DEC_CANT"));
    }
    // Set before Previ runs because FinalitzaImprimir and AbandonaImpressio do nothing without it.
    // A run that Previ turns down can therefore still be closed through them.
    fEnMarxa = true;
    return Previ ? Previ(this) : true;
}

bool tLLDocument::InicialitzaImprimir(DbConnection* parConnexio, const tM72Opcions& parOpcions,
                                      tLLImpressora* parImpressora, tLLTipusDestiImpressio parDesti)
{
    // Raised before any state changes, so a wrong destination leaves the document as it was.
    if (parDesti != tLLTDIImpressora && !EsDestiPreview(parDesti))
        throw ELLError(QStringLiteral("LL:InicialitzaImprimir con destino incorrecto"));
    UltimError.clear();
    if (!PreparaImpressio(parConnexio, parOpcions, parDesti))
        return false;
    Impressora = parImpressora;
    tLLPartDocument* firstPart = nullptr;
    // The first report or RTF merge sets the paper; parts of other types before it are passed
    // over.
    for (tLLPartDocument* part : PartsDocument())
        if (dynamic_cast<tLLInforme*>(part) || dynamic_cast<tLLFusionRTF*>(part)) {
            firstPart = part;
            break;
        }
    if (auto* merge = dynamic_cast<tLLFusionRTF*>(firstPart); Impressora && merge && !merge->Textos().isEmpty()) {
        // The first text's page: A4 or Letter by their sizes, any other as a user paper of the
        // text's exact size.
        const rtf::PageSetup& page = merge->Textos().first()->RTF.Page;
        const bool landscape = page.PaperWidth > page.PaperHeight;
        Impressora->PosaApaisada(landscape);
        // Twips to whole millimetres, 1440 twips to the inch. Rounding absorbs small differences:
        // an A4 page of 11906 by 16838 twips gives 210 by 297.
        const int w = int(std::lround(page.PaperWidth * 25.4 / 1440.0));
        const int h = int(std::lround(page.PaperHeight * 25.4 / 1440.0));
        // Comparing the short and long sides recognizes a landscape page too. The known sizes are
        // passed upright, in tenths of a millimetre, with the orientation apart.
        const int shortSide = std::min(w, h), longSide = std::max(w, h);
        if (shortSide == 210 && longSide == 297)
            Impressora->SeleccionaPaper(9, landscape, 2100, 2970);
        else if (shortSide == 216 && longSide == 279)
            Impressora->SeleccionaPaper(1, landscape, 2159, 2794);
        else
            Impressora->SeleccionaPaper(256, landscape, int(std::lround(page.PaperWidth * 254.0 / 1440.0)),
                                        int(std::lround(page.PaperHeight * 254.0 / 1440.0)));
    }
    if (Impressora) {
        if (auto* first = dynamic_cast<tLLInforme*>(firstPart)) {
            const tLLPapel& paper = first->Papel;
            // An orientation that is neither of these two leaves the printer's own setting in
            // force.
            if (paper.OrientacionInforme == tLLTO_Vertical)
                Impressora->PosaApaisada(false);
            else if (paper.OrientacionInforme == tLLTO_Apaisado)
                Impressora->PosaApaisada(true);
            // Read back from the printer after the change above, so the paper is selected with the
            // orientation really in force. A paper type not listed below keeps the printer's
            // current paper.
            const bool landscape = Impressora->Apaisada();
            if (paper.Tipo == tLLTP_DINA4)
                Impressora->SeleccionaPaper(9, landscape, 2100, 2970);
            else if (paper.Tipo == tLLTP_DINA5)
                Impressora->SeleccionaPaper(11, landscape, 1485, 2100);
            else if (paper.Tipo == tLLTP_DefUsuario)
                // Centimetres to tenths of a millimetre, to the nearest: 8.2 cm is 820, not 819.
                Impressora->SeleccionaPaper(256, landscape, int(std::lround(paper.AnchoDefUsuarioCm * 100)),
                                            int(std::lround(paper.AltoDefUsuarioCm * 100)));
        }
    }
    // A preview uses the printer for paper and orientation at most and opens no job, so it may run
    // without one.
    if (parDesti != tLLTDIImpressora)
        return true;
    if (!Impressora) {
        UltimError = QStringLiteral("No hay impresora para imprimir el informe");
        return false;
    }
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString title = program + QStringLiteral(" - ")
                          + Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
    // Copias counts copies beyond the first and multiplies the printer's own number: 2 on the
    // printer and Copias 2 give 2 * 3 = 6.
    if (Copias > 0)
        Impressora->PosaCopies(Impressora->Copies() * (Copias + 1));
    // A printer already busy with a document is not started again.
    if (Impressora->Imprimint())
        return false;
    Impressora->ComencaDocument(title);
    // The printer's own state tells whether the job really started.
    return Impressora->Imprimint();
}

bool tLLDocument::InicialitzaImprimir(DbConnection* parConnexio, const tM72Opcions& parOpcions, QIODevice* parStream,
                                      tLLTipusDestiImpressio parDesti)
{
    // Relies on the export kinds lying together in the enum, from PDF to signed Facturae.
    if (parDesti < tLLTDIExportPDF || parDesti > tLLTDIExportFacturae32sig)
        throw ELLError(QStringLiteral("LL:InicialitzaImprimir con destino incorrecto"));
    UltimError.clear();
    ExportNumLineaExportada = 0;
    // FinalitzaImprimir and AbandonaImpressio delete the file named here, so a name left from an
    // earlier run must go before anything else happens.
    NomFitxerExportat.clear();
    fCalAlliverarExportStream = false;
    // A stream given by the caller stays the caller's: with the flag false, oblidaSortides drops
    // the pointer without closing anything.
    ExportStream = parStream;
    // A copy, because the page range picked in the dialog may be added to it. PreparaImpressio
    // later receives this copy, not the caller's options.
    tM72Opcions options = parOpcions;
    if (!ExportStream) {
        // A file name in the options takes precedence, and no dialog is shown.
        if (options.ExisteixOpcio(QStringLiteral("{NombreFicheroExportacion}"))) {
            const QString name = options.fBuscaValorOpcio(QStringLiteral("{NombreFicheroExportacion}")).toString();
            auto file = std::make_unique<QFile>(name);
            if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                // Without its file an export cannot run.
                UltimError = QStringLiteral("No se puede crear el fichero de exportación %1: %2").arg(name, file->errorString());
                qWarning().noquote() << "Informe:" << UltimError;
                return false;
            }
            fFitxerExportacio = std::move(file);
            NomFitxerExportat = name;
        } else {
            QString range;
            std::unique_ptr<QFile> file;
            QString name;
            const QList<tLLTipusDestiImpressio> kinds = {tLLTDIExportPDF, tLLTDIExportXLS97, tLLTDIExportXLS97Titols,
                                                         tLLTDIExportXLS, tLLTDIExportXLSTitols, tLLTDIExportCSV,
                                                         tLLTDIExportTXT};
            // parDesti is passed by reference and may come back changed by the filter or
            // extension, so the steps below use the kind the user ended up with.
            if (!TriaFitxerExportacio(file, name, parDesti, false, kinds, range))
                return false;
            if (!range.isEmpty())
                options.fPosaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}"), range);
            fFitxerExportacio = std::move(file);
            NomFitxerExportat = name;
        }
        // ExportStream only points at the file; fFitxerExportacio owns it, and the flag tells
        // oblidaSortides to close it.
        ExportStream = fFitxerExportacio.get();
        fCalAlliverarExportStream = true;
    }
    if (!PreparaImpressio(parConnexio, options, parDesti))
        return false;
    return iniciaExportacio(parDesti);
}

bool tLLDocument::iniciaExportacio(tLLTipusDestiImpressio parDesti)
{
    if (parDesti == tLLTDIExportPDF) {
        // A PDF needs its stream from the start, whereas a workbook is built apart and needs it
        // only when FinalitzaImprimir saves it.
        if (!FabricaExportacions().PDF || !ExportStream) {
            UltimError = QStringLiteral("No se puede crear el documento PDF");
            return false;
        }
        try {
            ExportPDFDocument = FabricaExportacions().PDF(*ExportStream, Opcions);
        } catch (const EM72Error& error) {
            // The error becomes UltimError and a false result, so a failed creation does not reach
            // the caller as an exception of this type.
            UltimError = error.Missatge();
            ExportPDFDocument.reset();
        }
        return ExportPDFDocument != nullptr;
    }
    if (EsDestiFullCalcul(parDesti)) {
        if (!FabricaExportacions().LlibreCalcul) {
            UltimError = QStringLiteral("No se puede crear el libro de cálculo");
            return false;
        }
        const QString sheet =
            NetejaNomFullaCalcul(Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString());
        ExportXLSDocument = FabricaExportacions().LlibreCalcul(EsDestiFullCalcul97(parDesti), sheet);
        return ExportXLSDocument != nullptr;
    }
    // The remaining kinds need no document object here.
    return true;
}

void tLLDocument::FinalitzaImprimir()
{
    if (!fEnMarxa)
        return;
    // Cleared first, so a second call, or one to AbandonaImpressio, does nothing.
    fEnMarxa = false;
    // Parts are finished while the outputs are still open.
    for (tLLPartDocument* part : PartsDocument())
        if (part->EstatProcesImpressio != tLLepi_Finalitzat)
            part->FinalitzaPartDocument();
    // Keeps the first error found: the document's own, else that of the first part that has one.
    for (tLLInforme* part : Parts())
        if (UltimError.isEmpty() && !part->UltimError.isEmpty())
            UltimError = part->UltimError;
    // With no page counted, the print job and the PDF are abandoned and the workbook is not saved.
    const bool printed = fNumPlanaDocument > 0;
    if (Impressora && Impressora->Imprimint() && TipusDestiImpressio == tLLTDIImpressora) {
        if (printed)
            Impressora->AcabaDocument();
        else
            Impressora->AbandonaDocument();
    }
    if (ExportPDFDocument) {
        try {
            if (printed)
                ExportPDFDocument->Acaba();
            else
                ExportPDFDocument->Abandona();
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Informe: PDF:" << error.Missatge();
        }
        ExportPDFDocument.reset();
    }
    // The outputs are closed whatever happens; a workbook that cannot be written is reported
    // once they are.
    QString bookError;
    if (ExportXLSDocument) {
        if (printed && ExportStream) {
            try {
                // Has to come before oblidaSortides, which closes the stream.
                ExportXLSDocument->Desa(*ExportStream);
            } catch (const EM72Error& error) {
                bookError = error.Missatge();
            }
        }
        ExportXLSDocument.reset();
    }
    // Closes the export file before it is deleted or shown: Windows does not delete a file that is
    // open, and a viewer could miss data not yet flushed.
    oblidaSortides();
    // Removes a file without pages or with a failed workbook. The name is empty when the caller
    // gave the stream, so nothing is deleted then.
    if ((!printed || !bookError.isEmpty()) && !NomFitxerExportat.isEmpty())
        QFile::remove(NomFitxerExportat);
    if (printed && bookError.isEmpty() && TipusDestiImpressio >= tLLTDIExportPDF && TipusDestiImpressio <= tLLTDIExportTXT
        && Opcions.fBuscaValorOpcio(QStringLiteral("{MostrarFicheroDespuesExportar}")).toString() == QLatin1String("S")
        && !NomFitxerExportat.isEmpty() && dialegs().ObreFitxer)
        dialegs().ObreFitxer(NomFitxerExportat);
    NomFitxerExportat.clear();
    // Raised last, when the outputs are closed and the name is cleared.
    if (!bookError.isEmpty()) {
        UltimError = bookError;
        throw ELLError(bookError);
    }
}

void tLLDocument::AbandonaImpressio()
{
    if (!fEnMarxa)
        return;
    fEnMarxa = false;
    for (tLLPartDocument* part : PartsDocument()) {
        // Caught part by part, so one that fails does not keep the rest from being finished or the
        // outputs from being closed. The message goes to the log and not to UltimError.
        try {
            if (part->EstatProcesImpressio != tLLepi_Finalitzat)
                part->FinalitzaPartDocument();
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Informe:" << error.Missatge();
        }
    }
    if (Impressora && Impressora->Imprimint() && TipusDestiImpressio == tLLTDIImpressora)
        Impressora->AbandonaDocument();
    if (ExportPDFDocument) {
        try {
            ExportPDFDocument->Abandona();
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Informe: PDF:" << error.Missatge();
        }
        ExportPDFDocument.reset();
    }
    // The workbook is dropped without saving.
    ExportXLSDocument.reset();
    oblidaSortides();
    // Unlike FinalitzaImprimir, deletes the file even when pages had been printed, as an abandoned
    // export is incomplete. The file was closed just above.
    if (!NomFitxerExportat.isEmpty())
        QFile::remove(NomFitxerExportat);
    NomFitxerExportat.clear();
}

void tLLDocument::oblidaSortides()
{
    // Parts are cleared because the documents behind their pointers are already gone and the
    // stream is about to go; a part kept for another run must not hold on to them.
    for (tLLInforme* part : Parts()) {
        part->ExportPDF = nullptr;
        part->ExportXLS = nullptr;
        part->ExportStream = nullptr;
    }
    for (tLLFusionRTF* part : Components<tLLFusionRTF>()) {
        part->ExportPDF = nullptr;
        part->ExportStream = nullptr;
    }
    for (tLLPDF* part : Components<tLLPDF>())
        part->ExportPDF = nullptr;
    // Destroying the QFile closes it. Lowering the flag keeps a later call from treating a
    // caller's stream as its own.
    if (fCalAlliverarExportStream) {
        fFitxerExportacio.reset();
        fCalAlliverarExportStream = false;
    }
    ExportStream = nullptr;
}
