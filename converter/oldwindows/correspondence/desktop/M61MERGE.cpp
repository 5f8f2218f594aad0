// M61MERGE's run: the working form, the template's load, the merge of one record and the print,
// store and edit modes. Sending is in M61MERGE.Enviament.cpp, the file outputs in
// M61MERGE.Sortides.cpp.

#include "M61MERGE.h"
#include "M61MERGE.Execucio.h"

#include "DataServer.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61PRNDL.Regles.h"
#include "M61RTFED.h"
#include "M61RTFPR.h"
#include "M61RTFPW.h"
#include "M61SMTP.Regles.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Impressores.h"
#include "OperationInProgress.h"
#include "PrintQueuePrinters.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "RtfPagePainter.h"
#include "SpoolEmail.h"
#include "StoredRtf.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The document of that name of a documents table, by its index "TAG1"; a table without the
// index is read through.
bool BuscaDocumentMerge(TM61Taula& parTaula, const QString& parNom)
{
    // When the document is found the table stays on its record, and callers rely on that to write
    // to it or delete it. When it is not found they append.
    try {
        return BuscaRegistre(parTaula, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {parNom});
    } catch (const EM72Error&) {
    }
    // Both sides are trimmed, so padding in the stored name does not prevent a match.
    const QString buscat = parNom.trimmed();
    for (parTaula.First(); !parTaula.Eof(); parTaula.Next())
        if (parTaula.FieldByName(QStringLiteral("NOMBRE")).AsString().trimmed() == buscat)
            return true;
    return false;
}

}  // namespace

// --- The working form.

namespace {
// Wide enough that a letter's lines are not broken in the editor nobody sees.
constexpr int kAmpladaEditorFusio = 100000;
}  // namespace

// The editor is a child of the form, so Qt deletes it with the form; the pointer must not be used
// after that.
TM61MERG0F::TM61MERG0F(QWidget* parPare) : QWidget(parPare), editor2(new TM61WPRichText(this))
{
    setObjectName(QStringLiteral("M61MERG0F"));
    FormCreate();
}

void TM61MERG0F::FormCreate()
{
    // The merge editor is never seen: one pixel, hidden.
    editor2->setObjectName(QStringLiteral("editor2"));
    editor2->setGeometry(0, 0, 1, 1);
    // Its own layout is never shown (the outputs lay the text out on their page): wrapped at one
    // pixel it would put every word on a line of its own at each record's text.
    editor2->setLineWrapMode(QTextEdit::FixedPixelWidth);
    editor2->setLineWrapColumnOrWidth(kAmpladaEditorFusio);
    editor2->PosaIgnorarSpellCheck(true);
    QPalette paleta = editor2->palette();
    paleta.setColor(QPalette::Link, Qt::blue);
    paleta.setColor(QPalette::LinkVisited, Qt::red);
    editor2->setPalette(paleta);
    setVisible(false);
}

// Gives parAmplada back unchanged unless the field's name ends in "?", which marks a question. For
// a question it returns what remains of the total width.
int TM61MERG0F::DonaMidaCamp(const QString& parNomCamp, int parAmplada, int parAtributParagraf29)
{
    if (!parNomCamp.endsWith(u'?'))
        return parAmplada;
    // With attribute 2 the total is 15, so a width of 6 leaves 9; otherwise the total comes from
    // the question's name.
    const int amplada = parAtributParagraf29 == 2 ? 15 - parAmplada : AmpladaPreguntaMerge(parNomCamp) - parAmplada;
    // A width above the total would go negative: 15 - 20 gives -5, returned as 0.
    return std::max(0, amplada);
}

// --- Lifecycle.

tRTFMerge::tRTFMerge() = default;

// Defined here because the header's unique_ptr can only delete TEstatExecucio where that type is
// complete.
tRTFMerge::~tRTFMerge() = default;

// The owner can also be null or another object, such as the preview window; the cast then gives
// null, so every caller tests the result.
TM61OENPRF* tRTFMerge::FinestraProces() const
{
    return qobject_cast<TM61OENPRF*>(fPropietari);
}

int tRTFMerge::DonaTexteProgres() const
{
    const bool indicador = M61GLOB && (M61GLOB->Indicadors & 1) != 0;
    return DonaTexteProgresMerge(ModeFusio, EnviaCorrespondencia, Canal, indicador);
}

// Does what the cancel button does, so later EstaAturat polls see it. Without a process window it
// has no effect, which is why callers also return false themselves.
void tRTFMerge::MarcaAturada()
{
    if (TM61OENPRF* finestra = FinestraProces())
        finestra->PolsatCancelar = true;
}

bool tRTFMerge::EstaAturat() const
{
    // Lets a click on cancel be delivered before the flag is read; a long merge would otherwise
    // not notice it. Other pending events run here too.
    QCoreApplication::processEvents();
    const TM61OENPRF* finestra = FinestraProces();
    return finestra && finestra->PolsatCancelar;
}

void tRTFMerge::MostraProgres(int parPosicio)
{
    if (TM61OENPRF* finestra = FinestraProces()) {
        const QString text = M61GLOB ? M61GLOB->Texte(DonaTexteProgres()) : QString();
        finestra->Texto->setText(text + QLatin1Char(' ') + QString::number(parPosicio));
    }
}

// Valid only while Executa is running: before and after it fEstat is null and there is no form to
// refer to.
TM61WPRichText& tRTFMerge::Editor() const
{
    return *fEstat->Formulari->editor2;
}

// May be called when no question window is open, since deleting null does nothing. Resetting the
// global keeps a second call from deleting it twice.
void tRTFMerge::TancaFinestraPreguntes()
{
    delete M61RTFPRF;
    M61RTFPRF = nullptr;
}

// Gives the run a fresh state and form, and puts back whatever was there before on both ways out,
// return and exception. All per-run data lives in fEstat, so one object can be executed inside its
// own run.
bool tRTFMerge::Executa(QObject* parPropietari)
{
    // The preview exports or sends by running the merge that is showing it once more: the
    // showing run's state comes back when the inner run ends (it was freed under its feet).
    QObject* propietariExterior = fPropietari;
    std::unique_ptr<TEstatExecucio> estatExterior = std::move(fEstat);
    TM61WPRichText* editorExterior = EditorFusio;
    const auto restaura = [&] {
        fPropietari = propietariExterior;
        fEstat = std::move(estatExterior);
        EditorFusio = editorExterior;
    };
    fPropietari = parPropietari;
    fEstat = std::make_unique<TEstatExecucio>();
    // The active window is the Qt parent, but the unique_ptr deletes the form first, at the end of
    // the run, and Qt then takes it off the parent's list.
    fEstat->Formulari = std::make_unique<TM61MERG0F>(QApplication::activeWindow());
    EditorFusio = fEstat->Formulari->editor2;
    bool resultat = false;
    try {
        resultat = ExecutaInterna();
    } catch (...) {
        // The order matters: AcabaExecucio works on the current fEstat, so after restaura it would
        // tear down the outer run instead.
        AcabaExecucio();
        restaura();
        throw;
    }
    AcabaExecucio();
    restaura();
    return resultat;
}

// The attachments come first because their copy and the temporary names are in fEstat. EditorFusio
// is cleared before the reset destroys the editor it points to.
void tRTFMerge::AcabaExecucio()
{
    RestauraAdjunts();
    EditorFusio = nullptr;
    TancaFinestraPreguntes();
    fEstat.reset();
}

// Can be called more than once in a run: the flag and the list are cleared after use, so a second
// call changes nothing.
void tRTFMerge::RestauraAdjunts()
{
    if (!fEstat)
        return;
    if (fEstat->AdjuntsCopiats) {
        Adjunts = fEstat->CopiaAdjunts;
        fEstat->AdjuntsCopiats = false;
    }
    for (const QString& pdf : std::as_const(fEstat->PDFTemporals))
        QFile::remove(CamiLocal(pdf));
    fEstat->PDFTemporals.clear();
}

// Loads and prepares the template, resets the run's counters and picks one of the output loops by
// ModeFusio. The order of the tests decides: modes 5 and 4 win over EnviaCorrespondencia.
bool tRTFMerge::ExecutaInterna()
{
    // Called before the load so that the callback can choose the first record's document. Its
    // answer is ignored, as the load comes next anyway.
    if (OnCanviRegistre)
        OnCanviRegistre(*this);
    if (!CarregaPlantilla())
        return false;
    try {
        if (fEstat->PlantillaCarregada)
            PosaPaginaRTFAConfiguracio(Editor());
        // A letterhead is drawn only when the template has a header with content; the pointer is
        // null when there is none.
        const rtf::HeaderFooter* capcalera = Editor().TextRic().First(rtf::HeaderFooterKind::Header);
        if (fEstat->PlantillaCarregada && capcalera && !capcalera->Empty()) {
            // Remembered because a later record may load another document, which needs its
            // letterhead placed again.
            fEstat->Membret = true;
            PosaMembretes(Editor());
        }
    } catch (const EM72Error& error) {
        // A paper the printer configuration cannot hold, or a letterhead that cannot be drawn.
        MostraMissatge(error.Missatge(), m61Error, m61b::Ok, 0, M61GLOB ? M61GLOB->Texte(1300) : QString());
        MarcaAturada();
        return false;
    }
    // Copied after the page setup and the letterhead, so each restored letter already has both.
    fEstat->Plantilla = Editor().TextRic().Clone();
    IniciaRespostes();
    // These flags send the first FusionaRegistre through the full path; the passes over the text
    // may change the other two.
    PrimerRegistre = true;
    HiHaCampsRegistre = false;
    NomesPreguntesFixes = true;
    PosicionaPrimerRegistre();

    // Editing works on the template itself, so it is taken before any merge or sending.
    if (ModeFusio == 5)
        return ExecutaEdicio();
    if (ModeFusio == 4) {
        MostraFinestraEnviament = !PerSeleccio;
        return ExportaAFitxer(FitxerPDF);
    }
    if (EnviaCorrespondencia || ModeFusio == 6 || ModeFusio == 7)
        return ExecutaEnviament();
    // Printing page by page goes over the records several times, so it needs a records table;
    // without one the normal loop is used.
    if (ModeFusio == 0 || ModeFusio == 2 || ModeFusio == 3)
        return ImpressioPerPagines && TaulaRegistres ? ExecutaImpressioPerPagines() : ExecutaImpressio();
    // Mode 1 without sending, or a mode above 7: nothing to output.
    return false;
}

// A sending to one recipient looks that recipient up; every other run starts at the first record.
// With no active table there is nothing to place.
void tRTFMerge::PosicionaPrimerRegistre()
{
    if (!TaulaRegistres || !TaulaRegistres->Active())
        return;
    if (!TaulaRegistres->IndexFiles().isEmpty()) {
        // A table without the index TAG1 keeps the order it has.
        try {
            TaulaRegistres->SetIndexName(QStringLiteral("TAG1"));
        } catch (const EM72Error&) {
        }
    }
    // The first field is taken as the recipient's key. This way returns without calling
    // OnRegistre, unlike the start from the first record.
    if (EnviaCorrespondencia && !PerSeleccio && !TaulaRegistres->IndexName().isEmpty()) {
        const QStringList camps = TaulaRegistres->FieldNames();
        if (!camps.isEmpty())
            BuscaRegistre(*TaulaRegistres, TaulaRegistres->IndexName(), {camps.first()}, {CodiDestinatari});
        return;
    }
    TaulaRegistres->First();
    if (OnRegistre)
        OnRegistre(*this);
}

// The template comes from a documents table when there is one, otherwise from the file Plantilla.
// With neither, the run goes on with an empty editor and PlantillaCarregada off, which skips the
// page setup and letterhead.
bool tRTFMerge::CarregaPlantilla()
{
    fEstat->PlantillaCarregada = true;
    TM61WPRichText& editor = Editor();
    if (TaulaDocuments) {
        CarregaEditorRTFDeCamp(editor, *TaulaDocuments, CampDocument.isEmpty() ? QStringLiteral("INFORME") : CampDocument);
        return true;
    }
    if (Plantilla.isEmpty()) {
        fEstat->PlantillaCarregada = false;
        return true;
    }
    QString fitxer = Plantilla;
    // A template on the data server is read from a local copy whose name stays taken (the
    // temporary file is made, written over and removed at the end, never named again).
    std::unique_ptr<QTemporaryFile> temporal;
    // Both conditions are needed: a data server is in use and this template is stored there. If no
    // temporary file can be made, the original name is tried.
    if (DadesClientServidor && PlantillaAlServidor) {
        temporal = std::make_unique<QTemporaryFile>(QDir(CarpetaTreballCorreu()).filePath(QStringLiteral("M61PLTXXXXXX.RTF")));
        if (temporal->open()) {
            temporal->close();
            CopiaFitxer(Plantilla, true, temporal->fileName(), false);
            fitxer = temporal->fileName();
        }
    }
    // Only the part after the last backslash is examined, since Qt does not treat it as a
    // separator on every platform. In "C:\A.B\CARTA" the suffix is then empty and not "B\CARTA".
    const QString tipus = QFileInfo(fitxer.section(u'\\', -1)).suffix().toUpper();
    bool correcte = true;
    // Another kind of file is not an error: nothing is loaded and the merge continues with an
    // empty editor.
    if (tipus != u"RTF" && tipus != u"TXT") {
        fEstat->PlantillaCarregada = false;
    } else {
        QString error;
        correcte = editor.CarregaFitxer(CamiFitxerMerge(fitxer), &error);
    }
    // The editor has its text by now, so the local copy can be removed before any message is
    // shown.
    temporal.reset();
    if (!correcte) {
        MostraMissatgeIdioma(1440, m61Avis, m61b::Ok, 0, 1300);
        MarcaAturada();
        return false;
    }
    // Done after the load, which needed the real file name; from here on Plantilla holds the
    // document's name.
    if (ModeFusio == 6 && !NomDocument.isEmpty())
        Plantilla = NomDocument;
    return true;
}

namespace {

// The frame a block lies in, and its cell when that frame is a table (the document's own frame,
// which the editor sets, aside).
bool MateixMarc(const QTextBlock& parA, const QTextBlock& parB)
{
    const QTextFrame* a = parA.document()->frameAt(parA.position());
    const QTextFrame* b = parB.document()->frameAt(parB.position());
    if (!a || !b)
        return false;
    const bool arrelA = a == parA.document()->rootFrame();
    // The document's own frame only matches the document's own frame, and its format is not
    // compared here; RestauraPlantilla checks it separately.
    const bool arrelB = b == parB.document()->rootFrame();
    if (arrelA || arrelB)
        return arrelA && arrelB;
    if (a->frameFormat() != b->frameFormat())
        return false;
    const auto* taulaA = qobject_cast<const QTextTable*>(a);
    const auto* taulaB = qobject_cast<const QTextTable*>(b);
    if (!taulaA || !taulaB)
        return !taulaA && !taulaB;
    // Equal table formats are not enough: the same text in another cell, or in a cell with another
    // format, counts as different.
    const QTextTableCell celaA = taulaA->cellAt(parA.position());
    const QTextTableCell celaB = taulaB->cellAt(parB.position());
    return celaA.row() == celaB.row() && celaA.column() == celaB.column() && celaA.format() == celaB.format();
}

// The same blocks, frames and runs of text with the same formats (the document's own frame, which
// the editor sets, aside).
bool MateixContingut(const QTextDocument& parA, const QTextDocument& parB)
{
    // The counts are cheap and rule out most differences before the walk through the blocks.
    if (parA.blockCount() != parB.blockCount() || parA.characterCount() != parB.characterCount())
        return false;
    for (QTextBlock a = parA.begin(), b = parB.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
        if (a.text() != b.text() || a.blockFormat() != b.blockFormat() || a.charFormat() != b.charFormat()
            || !MateixMarc(a, b))
            return false;
        // The runs are compared in step by position, length and format, so bold text that has
        // become plain is noticed although the words are equal.
        auto tros = a.begin();
        auto altre = b.begin();
        for (; !tros.atEnd() && !altre.atEnd(); ++tros, ++altre)
            if (tros.fragment().position() != altre.fragment().position()
                || tros.fragment().length() != altre.fragment().length()
                || tros.fragment().charFormat() != altre.fragment().charFormat())
                return false;
        // One side still has runs left, so the blocks are split differently.
        if (!tros.atEnd() || !altre.atEnd())
            return false;
    }
    return true;
}

}  // namespace

// Puts the unmerged template back in the editor, by undoing the merge where possible and by a full
// copy otherwise. It relies on the editor's undo history being left alone between restores.
void tRTFMerge::RestauraPlantilla()
{
    TM61WPRichText& editor = Editor();
    QTextDocument& document = *editor.document();
    const rtf::RichText& plantilla = fEstat->Plantilla;
    // The letter before was merged on the template's copy: undoing the merge is far cheaper than
    // a new copy, which the editor would lay out again. Anything but the template after the undo
    // falls back to the copy.
    if (&document == fEstat->DocumentRestaurat && plantilla.Body.get() == fEstat->CosRestaurat) {
        // No layout while undoing: the outputs lay the letter out again on their page.
        document.setPageSize(QSizeF(0, 0));
        // The steps count commands, an undo takes back a whole edit of several.
        for (int passos = document.availableUndoSteps(); passos > fEstat->PassosRestaurats;) {
            document.undo();
            const int queden = document.availableUndoSteps();
            // An undo that does not lower the count would make this loop endless; leaving here
            // lets the test below choose the copy.
            if (queden >= passos)
                break;
            passos = queden;
        }
        // An undo can also jump below the recorded count, for instance from 5 to 2, so equality is
        // required along with the same frame and content.
        if (document.availableUndoSteps() == fEstat->PassosRestaurats
            && document.rootFrame()->frameFormat() == fEstat->MarcRestaurat && MateixContingut(document, *plantilla.Body)) {
            // Page setup, headers and footers are fields of the editor, outside the document's
            // undo history, so they are copied back separately. Dropping the body first spares
            // cloning it.
            rtf::RichText capcaleres = plantilla;
            capcaleres.Body = nullptr;
            const rtf::RichText copia = capcaleres.Clone();
            editor.Pagina = copia.Page;
            editor.CapcaleresPeus = copia.HeadersFooters;
            return;
        }
    }
    editor.PosaTextRic(plantilla);
    // Read after the copy, so the count includes any steps that the copy itself leaves.
    fEstat->DocumentRestaurat = editor.document();
    fEstat->CosRestaurat = plantilla.Body.get();
    fEstat->PassosRestaurats = editor.document()->availableUndoSteps();
    fEstat->MarcRestaurat = editor.document()->rootFrame()->frameFormat();
}

// Needs TaulaDocuments, which CanviaRegistre tests before calling. The letterhead follows the
// decision made for the first template, and the new clone becomes the one that records return to.
void tRTFMerge::RecarregaPlantillaRegistre()
{
    CarregaEditorRTFDeCamp(Editor(), *TaulaDocuments, CampDocument.isEmpty() ? QStringLiteral("INFORME") : CampDocument);
    if (fEstat->Membret)
        PosaMembretes(Editor());
    fEstat->Plantilla = Editor().TextRic().Clone();
}

// Moves first and notifies afterwards, so both callbacks see the new record. A true answer from
// OnCanviRegistre means that the document changed and is reloaded; otherwise parRestaura decides
// whether the old template is put back.
void tRTFMerge::CanviaRegistre(bool parRestaura)
{
    if (TaulaRegistres)
        TaulaRegistres->Next();
    if (OnCanviRegistre && TaulaDocuments && OnCanviRegistre(*this))
        RecarregaPlantillaRegistre();
    else if (parRestaura)
        RestauraPlantilla();
    if (OnRegistre)
        OnRegistre(*this);
}

// False for a missing or closed table too, so loops can use it as their only test.
bool tRTFMerge::HiHaMesRegistres() const
{
    return TaulaRegistres && TaulaRegistres->Active() && !TaulaRegistres->Eof();
}

// --- The merge of one record.

bool tRTFMerge::FusionaRegistre()
{
    IniciaPreguntes();
    TM61WPRichText& editor = Editor();
    // The full path runs for the first record and whenever some question is not fixed. Otherwise
    // the answers already given serve again and one final pass is enough.
    if (PrimerRegistre || !NomesPreguntesFixes) {
        // Taken before the links and the first pass touch the editor, so the final pass can start
        // from unmerged text.
        fEstat->Plantilla = editor.TextRic().Clone();
        if (TaulaRegistres && TaulaRegistres->Active())
            ConverteixEnllacos(*editor.document(),
                               [this](const QString& parCamp) { return TaulaRegistres->DonaCampMotor(parCamp) != nullptr; });
        rtf::RichText text = editor.TextRic();
        ExecutaPassadaPrevia(text);
        // Without questions the first pass has already produced the letter, and no restore or
        // second pass is made.
        if (!PreguntesFusio.isEmpty()) {
            // Mode 3 without asking stores the text at once, so the question window is skipped.
            const bool guarda = ModeFusio == 3 && !DemanaRespostes;
            // The window opens only when no earlier answers can be reused, the text is not just
            // being stored and DemanaRespostes is on. Cancelling it returns false, which ends the
            // caller's loop.
            if (!RespostesReutilitzades() && !guarda && DemanaRespostes && !DemanaPreguntesFusio(editor)) {
                TancaFinestraPreguntes();
                return false;
            }
            RestauraPlantilla();
            // Answers are read in order, so each final pass must begin again at the first.
            IndexResposta = 0;
            rtf::RichText final = editor.TextRic();
            ExecutaPassadaFinal(final);
            if (guarda) {
                GravaDocumentTaula();
                // False stops the loop after the store; ExecutaImpressio then returns
                // fEstat->Resultat, which GravaDocumentTaula has set to true.
                return false;
            }
        }
        if (PrimerRegistre)
            GravaRTFSortida();
        return true;
    }
    // The short path: the editor must hold the restored template here, since nothing restores it
    // first.
    IndexResposta = 0;
    rtf::RichText text = editor.TextRic();
    ExecutaPassadaFinal(text);
    TancaFinestraPreguntes();
    return true;
}

// Measures the merged text and not the template. NombrePagines keeps the count for the print range
// and the dialogs.
int tRTFMerge::ReformataDocument()
{
    NombrePagines = rtf::PageLayout(Editor().TextRic()).PageCount();
    return NombrePagines;
}

// --- Print and store.

bool tRTFMerge::GravaDocumentTaula()
{
    // Stores the merged text back in a table. One with a NOMBRE field sends it to the user's own
    // documents table; otherwise it goes to the current record of TaulaDocuments.
    if (!TaulaDocuments)
        return false;
    TM61Taula* desti = TaulaDocuments;
    const QByteArray rtf = Editor().RTF();
    if (TaulaDocuments->DonaCampMotor(QStringLiteral("NOMBRE"))) {
        TM61Taula& documents = M61GLOB->TaulaUsuarisInforme();
        ObreTaulesUsuarisInforme(documents, nullptr);
        desti = &documents;
        const QString nom = Plantilla.left(50);
        // Either way the table ends on the right record: the search stops on it, or the append
        // creates it.
        if (!BuscaDocumentMerge(documents, nom)) {
            documents.Append();
            documents.FieldByName(QStringLiteral("NOMBRE")).SetAsString(nom);
            documents.Post();
        }
    }
    // A table without the requested field falls back to INFORME.
    const QString camp = desti->DonaCampMotor(CampDocument) ? CampDocument : QStringLiteral("INFORME");
    GravaRTFACamp(*desti, camp, rtf);
    TancaFinestraPreguntes();
    fEstat->Resultat = true;
    return true;
}

// Only result 6 lets the run go on to print; any other way of closing the editor ends it.
bool tRTFMerge::MostraDialegImpressioFusio()
{
    TM61RTFPWDLG dialeg;
    dialeg.EditBox = &Editor();
    dialeg.Caption = Plantilla;
    dialeg.Fusio = this;
    dialeg.EstatFinestra = EstatFinestraEditor;
    const int resultat = dialeg.Execute();
    TancaFinestraPreguntes();
    return resultat == 6;
}

bool tRTFMerge::ImprimeixPagines(int parDesDe, int parFins)
{
    std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
    const QString nom = ConfiguracioImpressoraM61().NomDispositiu;
    // Output to a PDF file needs no device, so the configured printer is chosen only when no such
    // file is set.
    if (impressora->FitxerPDF().isEmpty() && !nom.isEmpty())
        impressora->ActivaImpressora(nom);
    const QString titol = (M61GLOB ? M61GLOB->NomPrograma : QString()) + QStringLiteral(" - ") + Plantilla;
    try {
        ImprimeixPaginesRTF(Editor().TextRic(), *impressora, titol, parDesDe, parFins);
    } catch (const EM72Error& error) {
        // No printer, or one that does not start the document: said, and the run stops.
        MostraMissatge(error.Missatge(), m61Error, m61b::Ok, 0, M61GLOB ? M61GLOB->Texte(1300) : QString());
        MarcaAturada();
        return false;
    }
    fEstat->Resultat = true;
    return true;
}

// Prints each record's letter in turn; modes 3 and 2 branch off at the first one. A stop or a
// cancelled dialog returns Resultat, which tells whether anything had been produced by then.
bool tRTFMerge::ExecutaImpressio()
{
    for (int posicio = 1;; ++posicio) {
        if (EstaAturat())
            return fEstat->Resultat;
        MostraProgres(posicio);
        if (!FusionaRegistre())
            return fEstat->Resultat;
        if (ModeFusio == 3)
            return GravaDocumentTaula();
        if (ModeFusio == 2) {
            if (!MostraDialegImpressioFusio())
                return fEstat->Resultat;
            // Switching to plain printing shows the editor for the first letter only.
            ModeFusio = 0;
        }
        ReformataDocument();
        // The range is settled with the first letter and kept in fEstat for the records after it.
        if (posicio == 1) {
            fEstat->PaginaDesDe = 1;
            fEstat->PaginaFins = NombrePagines;
        }
        // This dialog prints the first letter itself, so ImprimeixPagines is left for the others,
        // with the range chosen here.
        if (ImpressioDialegPrimer && posicio == 1) {
            if (auto* preview = qobject_cast<TM61RTFPWF*>(fPropietari)) {
                // The preview counts pages from 0 and the dialog from 1.
                PaginaProposada = preview->PaginaActual() + 1;
                NombrePagines = preview->NombrePagines();
            }
            TM61ResultatImpressioRTF rang;
            DialegImpressioRTF(Editor(), PaginaProposada, NombrePagines, rang, !OcultaRang);
            if (!rang.Imprimit)
                return fEstat->Resultat;
            fEstat->PaginaDesDe = rang.PrimeraPagina;
            fEstat->PaginaFins = rang.DarreraPagina;
            fEstat->Resultat = true;
        } else if (!ImprimeixPagines(fEstat->PaginaDesDe, fEstat->PaginaFins)) {
            return fEstat->Resultat;
        }
        ++RegistresProcessats;
        if (NomesRegistreActual || !TaulaRegistres)
            return true;
        // The template is put back here only when there is no callback.
        CanviaRegistre(!OnCanviRegistre);
        if (!HiHaMesRegistres())
            return true;
        PrimerRegistre = false;
    }
}

// Prints page 1 of every letter, then page 2 of every letter, and so on. Two letters A and B of 3
// pages come out as A1 B1, A2 B2, A3 B3, so each round merges every record again.
bool tRTFMerge::ExecutaImpressioPerPagines()
{
    for (int pagina = 1;; ++pagina) {
        // Message 5110 comes before pages 2, 4, 6 and so on, and must be accepted to continue. The
        // process window is moved off the screen so that it does not cover it.
        if (pagina > 1 && pagina % 2 == 0) {
            if (TM61OENPRF* finestra = FinestraProces())
                finestra->move(-10000, -10000);
            if (MostraMissatgeIdioma(5110, m61Informacio, m61b::Ok | m61b::Cancel, 0, 170) != m61r::Ok)
                return fEstat->Resultat;
        }
        TaulaRegistres->First();
        if (OnRegistre)
            OnRegistre(*this);
        int paginesUltim = 0;
        while (HiHaMesRegistres()) {
            if (EstaAturat())
                return fEstat->Resultat;
            // Only the first record of the first round goes through the full merge and its
            // questions; all later letters use the final pass with the same answers.
            if (pagina == 1 && PrimerRegistre) {
                if (!FusionaRegistre())
                    return fEstat->Resultat;
                if (TM61OENPRF* finestra = FinestraProces())
                    finestra->raise();
            } else {
                IndexResposta = 0;
                rtf::RichText text = Editor().TextRic();
                ExecutaPassadaFinal(text);
            }
            if (ModeFusio == 3)
                return GravaDocumentTaula();
            if (ModeFusio == 2) {
                if (!MostraDialegImpressioFusio())
                    return fEstat->Resultat;
                ModeFusio = 0;
            }
            paginesUltim = ReformataDocument();
            // A letter with fewer pages than this round prints nothing, but the round goes on with
            // the next record.
            if (pagina <= paginesUltim && !ImprimeixPagines(pagina, pagina))
                return fEstat->Resultat;
            // Restored before moving on, since the branch above that only runs the final pass
            // expects an unmerged template.
            RestauraPlantilla();
            PrimerRegistre = false;
            TaulaRegistres->Next();
            if (OnRegistre)
                OnRegistre(*this);
            if (NomesRegistreActual)
                break;
        }
        // The last letter's page count decides whether another round follows. With no records it
        // stays 0 and the run ends after the first round.
        if (paginesUltim <= pagina)
            return true;
    }
}

// --- Edit.

bool tRTFMerge::ExecutaEdicio()
{
    // Opens the template in the editor window, usually on a copy in the user's documents table,
    // and returns true when the window closes with result 4.
    TM61RTFEDF finestra(QApplication::activeWindow());
    if (EstatFinestraEditor == 1)
        finestra.setWindowState(Qt::WindowMaximized);
    else if (EstatFinestraEditor == 0 && QApplication::activeWindow())
        finestra.setWindowState(QApplication::activeWindow()->windowState() & Qt::WindowMaximized);
    finestra.BotoPREVIEW->setEnabled(PermetPrevisualitzar);
    finestra.OpcioEditor = OpcioEditor;
    finestra.ValorsFixos = ValorsFixos;
    finestra.OnCanviRegistreFusio = OnCanviRegistre;
    finestra.OnRegistreFusio = OnRegistre;
    TM61Taula* documents = TaulaDocuments;
    bool afegit = false;
    // Compared by address: it must be the program's own table object number 18, not just one with
    // the same name.
    const bool taulaINC = TaulaDocuments && TaulaDocuments == &DonaTaulaFitxer(18);
    if (TaulaDocuments) {
        const QString nomTaula = TaulaDocuments->TableName().toUpper();
        const QString nomDocument = TaulaDocuments->DonaCampMotor(QStringLiteral("NOMBRE"))
                                        ? TaulaDocuments->FieldByName(QStringLiteral("NOMBRE")).AsString()
                                        : QString();
        const bool saltaCopia = M61GLOB && M61GLOB->NomPrograma == u"BORKA7" && nomTaula.mid(2, 3) == u"LRU"
                                && nomDocument.startsWith(u'D');
        if (saltaCopia)
            finestra.BotoPREVIEW->setEnabled(false);
        if (taulaINC) {
            finestra.BotoMEMBRETE->setEnabled(false);
            // The document is looked up by name in the user's table, or in its own table when that
            // is already an LRU one, and copied there if missing.
            finestra.BotoPAGINA->setEnabled(false);
        } else if (!saltaCopia && TaulaDocuments->DonaCampMotor(QStringLiteral("NOMBRE"))) {
            TM61Taula* desti = TaulaDocuments;
            if (nomTaula.mid(2, 3) != u"LRU") {
                desti = &M61GLOB->TaulaUsuarisInforme();
                ObreTaulesUsuarisInforme(*desti, nullptr);
            }
            if (!BuscaDocumentMerge(*desti, nomDocument)) {
                // Read before the append, which would move the record when source and target are
                // the same table.
                const QByteArray copia = TaulaDocuments->FieldByName(QStringLiteral("INFORME")).AsBytes();
                desti->Append();
                desti->FieldByName(QStringLiteral("NOMBRE")).SetAsString(nomDocument);
                desti->FieldByName(QStringLiteral("INFORME")).SetAsBytes(copia);
                desti->Post();
                // Remembered only for a copy in another table, because only that one is removed
                // again when the edit is given up.
                afegit = desti != TaulaDocuments;
            }
            documents = desti;
        }
    }
    finestra.Taula = documents;
    finestra.NomCamp = CampDocument;
    finestra.TaulaFusio = TaulaRegistres;
    finestra.NomFitxer = Plantilla;
    finestra.NomDocument = NomDocument;
    if (TaulaRegistres)
        finestra.AfegeixAlias(NomTaulaRegistres().left(5), TaulaRegistres);
    // Stops at the first empty slot, so with slots 1 and 3 filled only the first table gets an
    // alias.
    for (int i = 1; i <= kNombreTaulesSecundariesMerge && TaulesSecundaries[size_t(i)]; ++i)
        finestra.AfegeixAlias(TaulesSecundaries[size_t(i)]->TableName().left(5).toUpper(), TaulesSecundaries[size_t(i)]);
    if (M61GLOB && M61GLOB->TaulaEmpresa().Active())
        finestra.AfegeixAlias(M61GLOB->NomAliasINI, &M61GLOB->TaulaEmpresa());
    // Called once the table, field, file and aliases are set.
    finestra.CarregaDocument();
    if (taulaINC) {
        // Done after the load, which would otherwise bring the document's own page. The result is
        // a square of 10800 twips, 7.5 inches a side, without margins.
        rtf::PageSetup pagina = finestra.eDITORRTF->Pagina;
        pagina.PaperWidth = pagina.PaperHeight = 10800;
        pagina.MarginLeft = pagina.MarginRight = pagina.MarginTop = pagina.MarginBottom = 0;
        finestra.eDITORRTF->Pagina = pagina;
        finestra.setWindowTitle(M61GLOB ? M61GLOB->Texte(3104).remove(u'&') : QString());
        finestra.BotoDefectoPIE->setVisible(true);
        finestra.BotoPREVIEW->setEnabled(false);
    } else {
        finestra.setWindowTitle((M61GLOB ? M61GLOB->Texte(4300) : QString()) + QLatin1Char(' ') + Plantilla);
        finestra.BotoDefectoPIE->setVisible(false);
    }
    // The process window stays hidden while the user works in the editor.
    AmagaFinestraProces();
    const int resultat = finestra.Executa();
    MostraFinestraProces();
    // A copy added just for this edit is deleted unless the result is 4. It is searched for again
    // because the table may have moved while the editor was open.
    if (afegit && resultat != 4) {
        TM61Taula& desti = M61GLOB->TaulaUsuarisInforme();
        if (BuscaDocumentMerge(desti, TaulaDocuments->FieldByName(QStringLiteral("NOMBRE")).AsString()))
            desti.Delete();
    }
    return resultat == 4;
}

// The table's file name without its folder, in capitals; ExecutaEdicio uses its first five
// characters as the alias. Empty when there is no records table.
QString tRTFMerge::NomTaulaRegistres() const
{
    return TaulaRegistres ? QFileInfo(TaulaRegistres->TableName()).fileName().toUpper() : QString();
}
