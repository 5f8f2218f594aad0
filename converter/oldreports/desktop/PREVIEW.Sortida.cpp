// The old preview's output commands (a split of the PREVIEW unit): print, printer set-up,
// export, send by e-mail or fax and redefine; each stops the render-ahead first, because the
// report is produced again from its first page. Also the preview's page source and the mail
// listing's attachment links.

#include "PREVIEW.Widgets.h"

#include "DiaExporting.h"
#include "DiaPrinting.h"
#include "Informe.h"
#include "InformeVariables.h"
#include "M61PRNDL.Regles.h"
#include "M61PRNDL.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Identificadors.h"
#include "M61Complements.h"
#include "OldReportPageSource.h"
#include "PreviewAttachments.h"
#include "ValorAval.h"
#include "OperationInProgress.h"
#include "ResourceLibrary.h"
#include "TableList.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QToolButton>

// Empty until something installs it; TractamentFAX_MAIL tests it before the call, since calling an
// empty std::function throws.
tDonaEnviaDocumentPreview EnviaDocumentCorreuFaxPreview;

// The caller owns the returned source. NomAdjuntLink later looks for a TFontPlanesInforme behind
// this interface to read the attachment data.
std::unique_ptr<tLLFontPlanesPreview> CreaFontPlanesPreview(TExecucioInforme& parExecucio, TInforme& parInforme)
{
    return FontPlanesInformeAntic(parExecucio, &parInforme);
}

// An assigned printer wins. Otherwise one is created on first use and kept in the private data, so
// printing and set-up work on the same object.
tM72Printer& TFPreview::ImpressoraInforme()
{
    if (Impressora)
        return *Impressora;
    if (!d->ImpressoraPropia)
        d->ImpressoraPropia = std::make_unique<tM72Printer>(ServeiImpressoresSistema());
    return *d->ImpressoraPropia;
}

// ---- Print

std::function<bool(TInforme&, int)> OnImprimeixTreballPreview;

// The early exits are ordered: a pending answer, then the accept role, then the guards, then the
// installed hook. Only after them is the render-ahead stopped and the report printed here.
// Afterwards the preview closes, starts again or resumes, depending on what the print dialog
// changed.
void TFPreview::ImprimirClick()
{
    if (qobject_cast<tPreguntaFormulaAntiga*>(QApplication::focusWidget())) {
        // The answer is taken; a second click prints.
        Edit1->setFocus();
        return;
    }
    // In this mode the button only closes the window with result 5 and prints nothing itself.
    if (ImprimirEsAcceptar) {
        done(5);
        return;
    }
    // Imprimiendo keeps a second command from starting while one is still running on the same
    // execution.
    if (Imprimiendo || !fExecucio || !ImpressoraInforme().ModeDispositiu().has_value())
        return;
    Edit1->setFocus();
    // A hook that returns true has taken the job, so the dialog and the stop of the thread below
    // are skipped. False falls through to printing here.
    if (fInforme && OnImprimeixTreballPreview && OnImprimeixTreballPreview(*fInforme, FPlanaActual)) {
        MostraImpressora();
        return;
    }
    DemanaDialegImpressio = true;
    // The printer name and page size are noted before the dialog can change them; they are
    // compared once printing has ended.
    const QString impressoraAbans = ConfiguracioImpressoraM61().NomDispositiu;
    const QSize midaAbans = TamanyPlana;
    AturaFil();
    TImpressioDInforme impressio;
    impressio.Execucio = fExecucio;
    impressio.Informe = fInforme;
    impressio.Impressora = &ImpressoraInforme();
    impressio.MostraDialegImpressio = true;
    bool tancant = false;
    try {
        if (PreparaImpressio(impressio, FPlanaActual)) {
            Imprimiendo = true;
            ImprimeixTot(impressio, false);
            Imprimiendo = false;
            ImpresDesDePreview = true;
            if (fInforme && !fInforme->RespostesPreguntes.isEmpty()) {
                // The answers have been used: the preview closes.
                tancant = true;
                CancelarClick();
                return;
            }
        }
    } catch (const EM72Error& e) {
        // The exception jumps over the reset above. Left set, the flag would make every later
        // command of this window that tests it return at once.
        Imprimiendo = false;
        MostraMissatge(e.Missatge());
    }
    if (tancant)
        return;
    // Another printer means other metrics, so the report variables are set again and the preview
    // starts from the beginning.
    if (ConfiguracioImpressoraM61().NomDispositiu != impressoraAbans && fInforme) {
        PosaVariablesInforme(*fInforme, !fExecucio->Estat().ImpressoraVertical);
        IniciaPreview(*fExecucio, *fInforme);
    } else {
        ReprenFil();
        // With the same printer the thread can go on, but a different paper or orientation still
        // changes the page's size in pixels, and then the preview is started again as well.
        const QPoint mida = m61::DonaMidaPaginaPantalla(fExecucio->Estat().MetriquesImpressora);
        if (QSize(mida.x(), mida.y()) != midaAbans)
            IniciaPreview(*fExecucio, *fInforme);
    }
    MostraImpressora();
}

void TFPreview::Configurar()
{
    if (Imprimiendo || !fExecucio || !fInforme)
        return;
    Edit1->setFocus();
    // The framework's printer configuration, which the set-up dialog reads and writes.
    TW14ConfiguracioImpressora& config = ConfiguracioImpressoraM61();
    // Kept aside because the dialog writes to this same configuration; it is put back further
    // down, so the set-up cannot change the listing language.
    const qint32 idioma = config.Definicio.IdiomaLlistats;
    TM61PrinterSetupDialog dialeg;
    dialeg.Impressora = &ImpressoraInforme();
    if (!dialeg.Execute())
        return;
    // A report with a fixed orientation keeps it.
    if (fInforme->Orientacion == TOrientacion::toForzarVertical && config.Orientacio == 2)
        config.Orientacio = 1;
    else if (fInforme->Orientacion == TOrientacion::toForzarApaisada && config.Orientacio == 1)
        config.Orientacio = 2;
    // Applied only after the fixed orientation has been enforced, so the printer does not receive
    // the one chosen in the dialog.
    AplicaConfiguracioImpressora(config, ImpressoraInforme());
    if (fInforme->ModePlanesPerFull == 2)
        fInforme->ModePlanesPerFull = 1;
    PosaVariablesInforme(*fInforme, config.Orientacio == 2);
    config.Definicio.IdiomaLlistats = idioma;
    // The configuration counts languages from 1 and the report from 0, so 1 is passed as 0.
    fInforme->Setidioma(idioma - 1);
    // The four margins return to the report's original values before the restart, so the new run
    // does not begin from ones altered since.
    fInforme->SetMarIz(fInforme->DonaMarIzOriginal());
    fInforme->SetMarDe(fInforme->DonaMarDeOriginal());
    fInforme->SetMarSu(fInforme->DonaMarSuOriginal());
    fInforme->SetMarIn(fInforme->DonaMarInOriginal());
    IniciaPreview(*fExecucio, *fInforme);
    if (ThumbsPanel->isVisible())
        PintaPlana();
}

// ---- Export

void TFPreview::TractamentExportacio()
{
    if (Imprimiendo || !fExecucio)
        return;
    // Asks the system for the keys held at this moment; the flag is only raised here, not cleared.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        PeticioObrirDespresExportar = true;
    Edit1->setFocus();
    const bool ambPreguntes = fInforme && !fInforme->RespostesPreguntes.isEmpty();
    // Must be read before InterrompFil, after which it would no longer tell whether the thread had
    // been working.
    const bool filEnMarxa = ThreadEnMarxa();
    InterrompFil();
    TExportacioDInforme exportacio;
    exportacio.Execucio = fExecucio;
    exportacio.Informe = fInforme;
    Imprimiendo = true;
    try {
        ExportaPagines(exportacio, false, NumeroCaixaPlana(Edit1->text()), -1);
    } catch (const EM72Error& e) {
        Imprimiendo = false;
        MostraMissatge(e.Missatge());
    }
    Imprimiendo = false;
    // With answered questions and no thread interrupted by the export, the preview closes, much as
    // after printing.
    if (ambPreguntes && !filEnMarxa) {
        CancelarClick();
        return;
    }
    // Clears an abort request still standing on the execution, so that it does not reach the next
    // production.
    fExecucio->Estat().PeticioAvortar = false;
    // The pages are produced again unless the cache holds them all from a thread that finished.
    if (filEnMarxa || !(Cache->Activada() && d->Thread && d->Thread->isFinished())) {
        // The order matters: the caches are emptied, the execution is closed and reopened, the
        // first page is shown, and only then does the thread go on from there.
        buidaCaches();
        fExecucio->Atura();
        fExecucio->ObreExecucio();
        PrimerClick();
        ReprenFil();
    }
}

// ---- Send

void TFPreview::TractamentFAX_MAIL()
{
    if (Imprimiendo || !fExecucio)
        return;
    Edit1->setFocus();
    // The name is appended directly to the folder, hence the slash added to the temporary path.
    const QString carpeta = M61GLOB ? M61GLOB->DonaCarpetaDades() : QDir::tempPath() + QLatin1Char('/');
    // The user's letter at the end keeps the files of users who share the data folder apart.
    const QString base = carpeta + CodiLlibreriaPreview() + QStringLiteral("EML") +
                         (M61GLOB ? QString(M61GLOB->LletraUsuari) : QString());
    InterrompFil();
    TExportacioDInforme exportacio;
    exportacio.Execucio = fExecucio;
    exportacio.Informe = fInforme;
    Imprimiendo = true;
    // Stays false when the export throws, so the message is shown and no correspondence window
    // opens.
    bool ok = false;
    try {
        ok = ExportaFitxer(exportacio, false, NumeroCaixaPlana(Edit1->text()), true, base, -1);
    } catch (const EM72Error& e) {
        MostraMissatge(e.Missatge());
    }
    Imprimiendo = false;
    AmagaFinestraProces();
    // The correspondence window opens with the exported pages; until the old correspondence
    // installs it nothing is sent and the preview stays open.
    if (ok && EnviaDocumentCorreuFaxPreview) {
        EnviaDocumentCorreuFaxPreview(base, fInforme ? fInforme->TitolInforme : QString());
        done(2);
    }
}

// ---- Redefine

void TFPreview::DefinirLlistatClick()
{
    if (Imprimiendo)
        return;
    // Only closes the window with result 6; the redefinition is left to whoever opened it.
    done(6);
}

bool TFPreview::EsInformeRedefinible() const
{
    const QString codi = CodiLlibreriaPreview();
    bool oberta = false;
    TM61Taula* llibreria = nullptr;
    if (M61GLOB) {
        llibreria = &M61GLOB->TaulaLlibreriaInformes();
        oberta = llibreria->Active();
    }
    // The lambda dereferences llibreria, which is null without M61GLOB. That is harmless because
    // oberta is then false and EsIdentitatRedefinible returns before calling it.
    return EsIdentitatRedefinible(TextIdentitat, codi, oberta, [llibreria](const QString& parClau) {
        QString nom;
        try {
            BuscaRegistreAproximat(*llibreria, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {parClau});
            // Past the last record, or after a failed search, the name stays empty and the report
            // counts as redefinable.
            if (!llibreria->Eof())
                nom = llibreria->FieldByName(QStringLiteral("NOMBRE")).AsString();
        } catch (const EM72Error&) {
        }
        return nom;
    });
}

void TFPreview::ReavaluaDefinirLlistat()
{
    const QString prefix = PrefixRedefinir(ProgramaPreview(), CodiLlibreriaPreview(), M61GLOB ? M61GLOB->CodiModul : QString());
    // The button's present state is an input, so it must be enabled beforehand for the rules to
    // have an effect. Repeated calls can only keep it or turn it off.
    const bool activat = DefinirLlistat->isEnabled();
    // The table is searched only when the button is enabled, thanks to the short circuit.
    DefinirLlistat->setEnabled(DefinirLlistatPermes(activat, TextIdentitat, prefix, M61GLOB ? M61GLOB->CodiModul : QString(),
                                                    EsUsuariSupervisor(), activat && EsInformeRedefinible()));
}

// ---- Attachment links of the mail listing

QString TFPreview::FitxerMissatgeCorreu() const
{
    // The spool's message file the listing was printed from, as its job named it.
    if (!fInforme)
        return QString();
    // The path comes from a report variable found by name; a report that does not define it yields
    // an empty path.
    TIdentificador* iden = fInforme->AvaluadorPropi().BuscaIdentificador(QStringLiteral("FITXER_TMP_SPOOLER"));
    if (!iden)
        return QString();
    TValorAval valor;
    iden->DonaValor(valor);
    return valor.ComText();
}

QString TFPreview::NomAdjuntLink(int parLink) const
{
    const auto& links = Meta->Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    // Only this kind of page source carries the attachment marks and the program, so with any
    // other there is no name and the link does nothing.
    auto* font = dynamic_cast<TFontPlanesInforme*>(d->Font.get());
    if (!font || parLink < 0 || parLink >= links.DescripcioFitxerAdjunt.size())
        return QString();
    return NomFitxerAdjunt(links.DescripcioFitxerAdjunt.at(parLink), font->MarquesAdjunt, font->Programa);
}

void TFPreview::ObreAdjunt(int parLink)
{
    const QString nom = NomAdjuntLink(parLink);
    if (nom.isEmpty())
        return;
    // The program is chosen by the last extension: "a.tar.gz" asks for "gz". The call below needs
    // its leading colons, because this method hides the global function of the same name.
    const QString programa = DonaProgramaAssociat(QFileInfo(nom).suffix(), true);
    ::ObreAdjunt(FitxerMissatgeCorreu(), nom, programa);
}

void TFPreview::GuardarDatosAdjuntos()
{
    const QString nom = NomAdjuntLink(Meta->Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia.NumeroAdjuntSeleccionat);
    if (nom.isEmpty())
        return;
    const QString extensio = QFileInfo(nom).suffix();
    // Qt stacks override cursors, so each set needs its restore; a return added before the end
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString triat = QFileDialog::getSaveFileName(this, Text(398), QStringLiteral("*.") + extensio,
                                                       DonaTitolFormat(fFitxerIdioma, 399, {nom}) +
                                                           QStringLiteral(" (*.%1)").arg(extensio));
    // An empty path means the dialog was cancelled.
    if (!triat.isEmpty())
        DesaAdjunt(FitxerMissatgeCorreu(), nom, RutaDesaAdjunt(triat));
    QApplication::restoreOverrideCursor();
}
