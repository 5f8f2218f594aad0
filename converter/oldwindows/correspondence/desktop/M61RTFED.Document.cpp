// M61RTFED: the document of the old RTF editor window (a split of unit M61RTFED): loading,
// saving to a memo field or a file, the default e-mail footer, import, export and the merge
// preview, and the openers the correspondence windows and the merge use.

#include "M61RTFED.h"

#include "Avaluador.h"
#include "AliasDef.h"
#include "DocumentLinks.h"
#include "M61MERGE.h"
#include "M61RTFED.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "TableList.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "StoredRtf.h"
#include "TM61FDLG.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>
#include <QToolButton>

namespace m61rtfeddoc {

// Number of the text that heads the messages of this file. GravaACamp looks the text up itself
// because its message is already a string; the others pass the number on.
constexpr int kTitolErrorRTF = 1300;
constexpr int kTextErrorImportacioRTF = 1443;
constexpr int kTextErrorExportacioRTF = 1444;
constexpr int kTextFitxerAltreUsuariRTF = 1342;

// The text as the stored documents keep it: the letterhead replaced by its marker.
rtf::RichText TextAGravarRTF(const TM61WPRichText& parEditor)
{
    // The marker goes into a clone, so the open editor keeps showing the letterhead while the copy
    // that is written carries the marker.
    rtf::RichText text = parEditor.TextRic().Clone();
    if (TeMembreteRTF(text))
        PosaMarcaMembreteRTF(text);
    return text;
}

}  // namespace m61rtfeddoc
using namespace m61rtfeddoc;

bool TM61RTFEDF::TeMembrete() const
{
    return TeMembreteRTF(eDITORRTF->TextRic());
}

bool TM61RTFEDF::TePeuPagina() const
{
    return TePeuPaginaRTF(eDITORRTF->TextRic());
}

// A set Taula means the document lives in its field NomCamp; without one it is the file NomFitxer.
// The result tells whether it was read, but the window stays usable either way, if need be with an
// empty text.
bool TM61RTFEDF::CarregaDocument()
{
    bool llegit = true;
    try {
        if (Taula)
            llegit = CarregaEditorRTFDeCamp(*eDITORRTF, *Taula, NomCamp);
        else
            llegit = eDITORRTF->CarregaDeFitxer(NomFitxer);
    } catch (const EM72Error&) {
        // No report library for the master footer (or no field at all): an empty text on the
        // framework's page.
        eDITORRTF->clear();
        eDITORRTF->Pagina = PaginaRTFM61();
        llegit = false;
    }
    if (TeMembrete()) {
        CanviantMembrete = true;
        PosaMembretes(*eDITORRTF);
        CanviantMembrete = false;
    }
    ActualitzaBotoMembrete();
    MarcaCampsFusioRTF();
    // Has to come after the load and PosaMembretes: their text changes reach the textChanged
    // handler of ConnectaEditor, which raises Modificat, and an untouched document would then ask
    // to be saved on leaving.
    Modificat = false;
    return llegit;
}

bool TM61RTFEDF::GravaDocument()
{
    // The old value is kept so that a failed save restores exactly what was there: an unchanged
    // document stays unchanged, an edited one stays edited.
    const bool modificat = Modificat;
    Modificat = false;
    const bool gravat = Taula ? GravaACamp() : GravaAFitxer();
    // Changes a failed save did not keep are asked about again on leaving.
    if (!gravat)
        Modificat = modificat;
    return gravat;
}

bool TM61RTFEDF::GravaACamp()
{
    try {
        GravaRTFACamp(*Taula, NomCamp, rtf::WriteRich(TextAGravarRTF(*eDITORRTF)));
        return true;
    } catch (const EM72Error& error) {
        // A failed write can leave the record in edit or insert. Cancel drops that pending change
        // and brings the table back to browse before the message is shown; the text in the editor
        // is not touched.
        if (Taula->State() != TDataSetState::dsBrowse)
            Taula->Cancel();
        MostraMissatge(error.Missatge(), m61Error, m61b::Ok, 0, TexteSenseHintM61(kTitolErrorRTF));
        return false;
    }
}

bool TM61RTFEDF::GravaAFitxer()
{
    const QString fitxer = NomFitxer;
    QDateTime data = M61GLOB ? M61GLOB->DataTreball : QDateTime::currentDateTime();
    const QFileInfo info(fitxer);
    // The time is read before the save because commit puts a new file in this place. With no file
    // there yet, the working date stays as the date to stamp.
    if (MantenirDataFitxer && info.exists())
        data = info.lastModified();
    // Written beside the document and put in its place only when whole: a failed save leaves the
    // letter as it was.
    QSaveFile sortida(fitxer);
    // An empty name counts as a failed save and ends in the same message as a file that cannot be
    // opened.
    bool gravat = !fitxer.isEmpty() && sortida.open(QIODevice::WriteOnly);
    if (gravat) {
        const QByteArray rtf = rtf::WriteRich(TextAGravarRTF(*eDITORRTF));
        // A short write skips commit, and QSaveFile then throws its temporary file away when it
        // goes out of scope.
        gravat = sortida.write(rtf) == rtf.size() && sortida.commit();
        if (gravat && MantenirDataFitxer) {
            QFile datar(fitxer);
            // ReadWrite opens the file without emptying it, which WriteOnly would do. Failing to
            // stamp the date does not turn a good save into a failed one.
            if (datar.open(QIODevice::ReadWrite))
                datar.setFileTime(data, QFileDevice::FileModificationTime);
        }
    }
    if (!gravat)
        MostraMissatgeIdioma(TextErrorGravacioRTF(fitxer), m61Error, m61b::Ok, 0, kTitolErrorRTF);
    return gravat;
}

void TM61RTFEDF::BotoDefectoPIEClick()
{
    CarregaPeuDefecte();
}

// Puts the report library's record M61PIE in place of the whole text, passing through a buffer in
// memory. A reading error or a refused text leaves an empty document on the default page.
// Modificat is not lowered here, unlike in CarregaDocument.
void TM61RTFEDF::CarregaPeuDefecte()
{
    QBuffer document;
    document.open(QIODevice::ReadWrite);
    bool carregat = false;
    try {
        ObreLlibreriaInformes();
        TM61Taula& llibreria = M61GLOB->TaulaLlibreriaInformes();
        if (BuscaRegistre(llibreria, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {QStringLiteral("M61PIE")}))
            CarregaRTFDeCamp(document, llibreria, QStringLiteral("INFORME"));
        // Writing the field leaves the buffer at its end; without going back to the start the
        // editor would read nothing.
        document.seek(0);
        carregat = eDITORRTF->CarregaDeStream(document, QString(), true);
    } catch (const EM72Error&) {
        carregat = false;
    }
    if (!carregat) {
        eDITORRTF->clear();
        eDITORRTF->Pagina = PaginaRTFM61();
    }
    MarcaCampsFusioRTF();
}

void TM61RTFEDF::BotoIMPORTARClick()
{
    QFileDialog dialeg(this, QString(), fCarpeta);
    dialeg.setObjectName(QStringLiteral("DialegImportacioRTF"));
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    dialeg.setOption(QFileDialog::ReadOnly, true);
    dialeg.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filtres = FiltreQtRTF(FiltresFitxersEditorRTF()).split(QStringLiteral(";;"));
    dialeg.setNameFilters(filtres);
    // The filter index counts from 1 and Qt's list from 0: an index of 1 selects filtres[0], while
    // 0 becomes -1 and leaves the dialog's own choice.
    const int index = IndexFiltreImportacioRTF(eDITORRTF->DarrerFormatLectura()) - 1;
    if (index >= 0 && index < filtres.size())
        dialeg.selectNameFilter(filtres[index]);
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    ImportaFitxer(dialeg.selectedFiles().first());
}

void TM61RTFEDF::ImportaFitxer(const QString& parFitxer)
{
    const bool actiu = eDITORRTF->isEnabled();
    const QChar lletra = M61GLOB ? M61GLOB->LletraUsuari : QLatin1Char(' ');
    // Checked before anything changes, so a refused file leaves the text, the remembered folder
    // and Modificat as they were.
    if (ImportacioRTFRefusada(parFitxer, lletra, EsUsuariSupervisor())) {
        MostraMissatgeIdioma(kTextFitxerAltreUsuariRTF, m61Informacio, m61b::Ok, 0, kTitolErrorRTF);
        return;
    }
    fCarpeta = QFileInfo(parFitxer).absolutePath();
    eDITORRTF->setEnabled(false);
    const bool carregat = eDITORRTF->CarregaDeFitxer(parFitxer, true);
    // An imported text may hold the marker or a full letterhead; PosaMembretes runs for both.
    if (carregat && (TeMarcaMembreteRTF(eDITORRTF->TextRic()) || TeMembrete())) {
        CanviantMembrete = true;
        PosaMembretes(*eDITORRTF);
        CanviantMembrete = false;
    }
    if (!carregat)
        MostraMissatgeIdioma(kTextErrorImportacioRTF, m61Error, m61b::Ok, 0, kTitolErrorRTF);
    else if (M61GLOB && M61GLOB->NomPrograma == QLatin1String("PLEXORA7"))
        rtf::ReplaceMergeFields(*eDITORRTF->document(), [](int, const QString&, const QString&) { return QStringLiteral(" "); });
    // Gives back the state found on entry, so an editor that was disabled before the import is not
    // enabled by it.
    eDITORRTF->setEnabled(actiu);
    ActualitzaBotoMembrete();
    MarcaCampsFusioRTF();
    // An import counts as an edit, so leaving the window asks whether to save it.
    Modificat = true;
}

void TM61RTFEDF::BotoEXPORTARClick()
{
    QFileDialog dialeg(this, QString(), fCarpeta);
    dialeg.setObjectName(QStringLiteral("DialegExportacioRTF"));
    dialeg.setAcceptMode(QFileDialog::AcceptSave);
    dialeg.setOption(QFileDialog::DontUseNativeDialog, true);
    dialeg.setNameFilters(FiltreQtRTF(FiltresFitxersEditorRTF()).split(QStringLiteral(";;")));
    dialeg.setDefaultSuffix(QStringLiteral("RTF"));
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    ExportaFitxer(dialeg.selectedFiles().first());
}

// The format follows the suffix of the name, not the filter picked in the dialog: carta.html gives
// HTML, carta.txt plain text, and any other name, even one without a suffix, gives RTF.
bool TM61RTFEDF::ExportaFitxer(const QString& parFitxer)
{
    // A hidden copy of the document, its letterhead replaced by the marker as when saving.
    const rtf::RichText text = TextAGravarRTF(*eDITORRTF);
    const QString sufix = QFileInfo(parFitxer).suffix().toUpper();
    QByteArray bytes;
    if (sufix == QLatin1String("HTM") || sufix == QLatin1String("HTML"))
        bytes = text.Body->toHtml().toUtf8();
    else if (sufix == QLatin1String("TXT"))
        bytes = text.Body->toPlainText().toUtf8();
    else
        bytes = rtf::WriteRich(text);
    QSaveFile sortida(parFitxer);
    // The steps stop at the first failure, so commit is reached only with all the bytes written
    // and an existing file of that name survives a failed export.
    const bool gravat = sortida.open(QIODevice::WriteOnly) && sortida.write(bytes) == bytes.size() && sortida.commit();
    if (!gravat)
        MostraMissatgeIdioma(kTextErrorExportacioRTF, m61Error, m61b::Ok, 0, kTitolErrorRTF);
    return gravat;
}

// Writes the text to a temporary file and merges it on the screen. If the user turns the preview
// into a real run, the document is saved and the window closes as if accepted.
void TM61RTFEDF::BotoPREVIEWClick()
{
    if (!BotoPREVIEW->isEnabled())
        return;
    PosaPaginaRTFAConfiguracio(*eDITORRTF);
    // The temporary file is made here and is the one deleted afterwards: a name another run uses is
    // never taken.
    QString temporal;
    QFile fitxer;
    for (int intent = 0; intent < 100; ++intent) {
        temporal = NomFitxerPreviewRTF(QDir::tempPath(), NomDocument);
        fitxer.setFileName(temporal);
        // NewOnly refuses a name that already exists, so each failure asks for a name again. After
        // 100 refusals the file is still closed and the error below is shown.
        if (fitxer.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
    }
    bool escrit = false;
    if (fitxer.isOpen()) {
        // The live text is written here, not the one from TextAGravarRTF, so the preview gets the
        // letterhead itself and not its marker.
        const QByteArray document = rtf::WriteRich(eDITORRTF->TextRic());
        escrit = fitxer.write(document) == document.size();
        fitxer.close();
        // Buffered bytes may reach the disk only on close, so a full disk can show up as an error
        // here even though write took them all.
        escrit = escrit && fitxer.error() == QFileDevice::NoError;
        if (!escrit)
            QFile::remove(temporal);
    }
    // A preview of a partial text would show a letter that is not the one edited.
    if (!escrit) {
        MostraMissatgeIdioma(kTextErrorExportacioRTF, m61Error, m61b::Ok, 0, kTitolErrorRTF);
        return;
    }
    tRTFMerge fusio;
    fusio.Plantilla = temporal;
    fusio.TaulaRegistres = TaulaFusio;
    fusio.ModeFusio = kDestiRTFPantalla;
    fusio.OnRegistre = OnRegistreFusio;
    fusio.OnCanviRegistre = OnCanviRegistreFusio;
    if (Taula && EsCartaFusioRTF(Taula->TableName(), Taula->DonaCampMotor(QStringLiteral("NOMBRE"))
                                                        ? Taula->FieldByName(QStringLiteral("NOMBRE")).AsString()
                                                        : QString()))
        fusio.Canal = 2;
    ImprimeixFusioRTF(kDestiRTFPantalla, temporal, 0, 0, &fusio, TaulaFusio, nullptr);
    QFile::remove(temporal);
    // The merge got fusio by pointer and may have changed its mode. Still screen, or
    // kDestiRTFDefinir, means the editor stays open; another mode saves first, and a failed save
    // also keeps the window open.
    if (fusio.ModeFusio != kDestiRTFPantalla && fusio.ModeFusio != kDestiRTFDefinir && GravaDocument()) {
        Acceptat = true;
        fPotTancar = true;
        done(4);
    }
}

void TM61RTFEDF::BotoACEPTARClick()
{
    // When the save fails the window stays open with the text, so nothing typed is lost.
    if (!BotoACEPTAR->isEnabled() || !GravaDocument())
        return;
    Acceptat = true;
    fPotTancar = true;
    done(4);
}

void TM61RTFEDF::BotoCANCELARClick()
{
    Acceptat = false;
    // fPotTancar is not raised here, so done() still asks about unsaved changes and may keep the
    // window open.
    done(5);
}

void TM61RTFEDF::ObreEnllac(const QString& parAdreca)
{
    ObreEnllacDocument(parAdreca, this);
}

namespace m61rtfeddoc {

void PreparaEditorRTF(TM61RTFEDF& parEditor, const TM61OpcionsEditorRTF& parOpcions)
{
    parEditor.NomDocument = parOpcions.NomDocument;
    parEditor.Variables = parOpcions.Variables;
    parEditor.TaulaFusio = parOpcions.TaulaFusio;
    parEditor.MantenirDataFitxer = parOpcions.MantenirDataFitxer;
    parEditor.OnRegistreFusio = parOpcions.OnRegistreFusio;
    parEditor.OnCanviRegistreFusio = parOpcions.OnCanviRegistreFusio;
    for (const auto& [nom, taula] : parOpcions.Aliasos)
        parEditor.AfegeixAlias(nom, taula);
    // Disabling this button does more than stop saving by hand: PotTancar then lets the window
    // close without asking about changes.
    parEditor.BotoACEPTAR->setEnabled(parOpcions.AmbAcceptar);
    parEditor.BotoPREVIEW->setEnabled(parOpcions.AmbPreview);
    parEditor.BotoMEMBRETE->setVisible(parOpcions.AmbMembrete);
    parEditor.BotoPAGINA->setVisible(parOpcions.AmbPagina);
    parEditor.BotoDefectoPIE->setVisible(parOpcions.AmbPeuDefecte);
}

}  // namespace m61rtfeddoc

// The target and the options are set before the load, and the load comes before the window is
// shown. Returns 4 when accepted and 5 otherwise.
int EditaFitxerRTF(const QString& parFitxer, const TM61OpcionsEditorRTF& parOpcions, QWidget* parPare)
{
    TM61RTFEDF editor(parPare);
    editor.NomFitxer = parFitxer;
    PreparaEditorRTF(editor, parOpcions);
    editor.CarregaDocument();
    return editor.Executa();
}

int EditaCampRTF(TM61Taula& parTaula, const QString& parCamp, const TM61OpcionsEditorRTF& parOpcions, QWidget* parPare)
{
    TM61RTFEDF editor(parPare);
    // Setting Taula is what sends both loading and saving to the field. Only the pointer is kept,
    // so the caller's table must stay alive until Executa returns.
    editor.Taula = &parTaula;
    editor.NomCamp = parCamp;
    PreparaEditorRTF(editor, parOpcions);
    editor.CarregaDocument();
    return editor.Executa();
}
