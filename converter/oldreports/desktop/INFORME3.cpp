/*
 * Loads a report from a file or from a compressed field of a library row, then previews it or
 * prints it. The setters keep the caller's choices in the runner as well as in the loaded report,
 * because each load creates a new report and carregaDeStream applies them again. Carrega is the
 * gate before every run: it loads what is named if nothing is loaded yet, and throws if that gives
 * no report. Printing joins an execution, a printer and the forced paper for the length of one
 * call, while the preview borrows a shared window and must hand it back without this runner's
 * printer.
 */
#include "INFORME3.h"

#include "PaperForcat.h"

#include "DiaPrinting.h"
#include "InformeStreaming.h"
#include "M61BOTO.h"
#include "M61PRNDL.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"
#include "PREVIEW.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"
#include "WinPaths.h"
#include "WindowRoutines.h"

#include "M72.Defs.Impressores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace {

// A bare name such as "a.ifr" equals its own file name and gives the current folder; "/inf/a.ifr"
// gives "/inf".
QString CarpetaDe(const QString& parFitxer)
{
    const QString local = winpaths::toLocal(parFitxer);
    const QString carpeta = QFileInfo(local).path();
    return QFileInfo(local).fileName() == local || carpeta.isEmpty() ? QDir::currentPath() : carpeta;
}

}  // namespace

TInforme3::TInforme3()
{
    // Without the global object there is no user to ask about, so sending stays off.
    PermetEnviar = M61GLOB && DonaNivellAccesOperacio(10232) > 0;
    SetNom(QString());
}

TInforme3::~TInforme3()
{
    // The connected lambda holds this runner, and the alias list may outlive it.
    QObject::disconnect(fAliasesDestruides);
}

void TInforme3::carregaDeStream(const QByteArray& parDades)
{
    fInforme.reset();
    // The report is read into a local and stored only once the reading succeeds, so a reader that
    // throws leaves no half-loaded report behind.
    auto informe = std::make_unique<TInforme>();
    informe->LlegeixDeStreamTolerant(parDades, fFitxerInforme.isEmpty() ? fNom : fFitxerInforme);
    // The report's own values are noted before the setters below overwrite them; SetDecimals needs
    // its own count when the caller's is negative.
    fIdiomaInforme = informe->idioma();
    fDecimalsInforme = informe->decimals();
    fInforme = std::move(informe);
    SetLListaAliases(fAliases);
    SetFitxerIdioma(fFitxerIdioma);
    SetIdioma(fIdioma);
    SetDecimals(fDecimals);
    SetFontAlternativa(fFontAlternativa);
    SetOnNext(fOnNext);
}

void TInforme3::SetFitxerInforme(const QString& parFitxer)
{
    fInforme.reset();
    if (parFitxer.isEmpty()) {
        fFitxerInforme.clear();
        return;
    }
    CarpetaImatgesInforme() = CarpetaDe(parFitxer);
    // Stored before loading, because carregaDeStream passes this name to the reader; the catch
    // below clears it again.
    fFitxerInforme = parFitxer;
    try {
        QFile fitxer(winpaths::toLocal(parFitxer));
        if (!fitxer.open(QIODevice::ReadOnly))
            throw EM72Error(QStringLiteral("No se puede abrir el fichero %1").arg(parFitxer));
        carregaDeStream(fitxer.readAll());
    } catch (...) {
        fInforme.reset();
        fFitxerInforme.clear();
        throw;
    }
}

void TInforme3::SetNom(const QString& parNom)
{
    // File and library name exclude each other here: choosing a name forgets the file, so Carrega
    // will not go back to it.
    fFitxerInforme.clear();
    fInforme.reset();
    // With no open library the name is only remembered, and Carrega tries it again later.
    if (!Llibreria || !Llibreria->Active()) {
        fNom = parNom;
        return;
    }
    if (!BuscaRegistre(*Llibreria, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {parNom})) {
        fNom = parNom;
        throw EM72Error(QStringLiteral("Informe ") + parNom + QStringLiteral(" no encontrado en librería"));
    }
    CarpetaImatgesInforme() = Llibreria->Subdir().isEmpty() ? QDir::currentPath() : winpaths::toLocal(Llibreria->Subdir());
    try {
        fNom = parNom;
        carregaDeStream(DescomprimeixZlib(Llibreria->FieldByName(QStringLiteral("INFORME")).AsBytes()));
    } catch (...) {
        // A row that exists but cannot be read loses its name, unlike a name that is not found,
        // which is kept.
        fInforme.reset();
        fNom.clear();
        throw;
    }
}

void TInforme3::SetVariables(const QStringList& parVariables)
{
    fVariables = parVariables;
}

void TInforme3::SetLListaAliases(TLlistaAliases* parLlista)
{
    // carregaDeStream passes the same list again after every load; skipping the connection then
    // keeps a single one alive.
    if (parLlista != fAliases) {
        QObject::disconnect(fAliasesDestruides);
        if (parLlista)
            fAliasesDestruides = QObject::connect(parLlista, &QObject::destroyed, [this] {
                // Cleared first, so that the nested call compares null with null and leaves alone
                // the connection that is being run.
                fAliases = nullptr;
                try {
                    SetLListaAliases(nullptr);
                } catch (const EM72Error&) {
                    // A running report keeps its tables until it stops.
                }
            });
    }
    fAliases = parLlista;
    // A null list is passed on only to a report that now uses an outside list; one working on its
    // own tables is not touched.
    if (fInforme && (fInforme->LlistaAliasesExterna || parLlista))
        fInforme->SetLlistaAliasesExterna(parLlista);
}

void TInforme3::SetIdioma(int parIdioma)
{
    fIdioma = parIdioma;
    // A negative index, the initial value, leaves the report in its own language.
    if (fInforme && parIdioma >= 0)
        fInforme->Setidioma(parIdioma);
}

void TInforme3::SetDecimals(int parDecimals)
{
    fDecimals = parDecimals;
    // With -1 and a report saved with 3 decimals, the report goes back to 3; with 2 it gets 2.
    if (fInforme)
        fInforme->Setdecimals(parDecimals < 0 ? fDecimalsInforme : parDecimals);
}

void TInforme3::SetFontAlternativa(bool parValor)
{
    fFontAlternativa = parValor;
    if (fInforme)
        fInforme->SetFuenteAlternativa(parValor);
}

void TInforme3::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    fFitxerIdioma = parFitxer;
    fNomFitxerIdioma.clear();
    if (!parFitxer)
        return;
    if (fInforme)
        fInforme->SetFitxerIdioma(parFitxer);
    fNomFitxerIdioma = parFitxer->fitxer();
}

void TInforme3::SetOnNext(const TNotifyNext& parHandler)
{
    fOnNext = parHandler;
    // Empty: the report's own navigation (Salt).
    if (fInforme)
        fInforme->OnNextPropi = parHandler;
}

void TInforme3::Carrega()
{
    if (!fInforme) {
        if (!fFitxerInforme.trimmed().isEmpty())
            SetFitxerInforme(fFitxerInforme);
        else if (Llibreria)
            SetNom(fNom);
    }
    // Reached without a report when nothing is named or the library is closed, since SetNom then
    // only stores the name.
    if (!fInforme)
        throw EM72Error(QStringLiteral("Informe No Cargado"));
    SetIdioma(fIdioma);
}

TInforme* TInforme3::DonaInforme()
{
    Carrega();
    // The runner keeps ownership: the pointer dies with the next SetNom, SetFitxerInforme or the
    // runner itself.
    return fInforme.get();
}

tM72Printer& TInforme3::ImpressoraInforme()
{
    if (Impressora)
        return *Impressora;
    // Created on first need and then kept, so later calls get the same printer.
    if (!fImpressoraPropia)
        fImpressoraPropia = std::make_unique<tM72Printer>();
    return *fImpressoraPropia;
}

void TInforme3::copiaVariables()
{
    // A list holding only empty strings counts as no list, and the report keeps its own variables.
    // The report must already be loaded.
    if (fVariables.join(QString()).isEmpty())
        return;
    fInforme->Variables = fVariables;
}

void TInforme3::imprimeix()
{
    TExecucioDInforme execucio(*fInforme);
    TImpressioDInforme impressio;
    impressio.Execucio = &execucio;
    impressio.Informe = fInforme.get();
    impressio.Impressora = &ImpressoraInforme();
    impressio.MostraDialegImpressio = ShowPrintDialog;
    // Built before the print settings are prepared, so these already find the report's paper.
    // Being declared last, it is destroyed first, also when the preparation returns false.
    PaperForcat paper(ImpressoraInforme(), *fInforme);
    if (!PreparaImpressio(impressio, -1))
        return;
    ImprimeixTot(impressio, true);
}

void TInforme3::ImprimeixPreparat()
{
    Carrega();
    try {
        copiaVariables();
    } catch (const EM72Error&) {
        // A list the report cannot take leaves the report's own.
    }
    // PreparaImpressio is not called here, unlike in imprimeix: the range and copies are already
    // settled, and a queued job must not open a dialog.
    TExecucioDInforme execucio(*fInforme);
    TImpressioDInforme impressio;
    impressio.Execucio = &execucio;
    impressio.Informe = fInforme.get();
    impressio.Impressora = &ImpressoraInforme();
    impressio.MostraDialegImpressio = false;
    PaperForcat paper(ImpressoraInforme(), *fInforme);
    ImprimeixTot(impressio, true);
}

void TInforme3::Executa()
{
    Carrega();
    if (Preview) {
        Previsualitza();
        return;
    }
    try {
        copiaVariables();
    } catch (const EM72Error&) {
        // A list the report cannot take leaves the report's own.
    }
    imprimeix();
}

namespace {

void PosaHintsPreview(TFPreview& parPreview, const TFitxerDLL* parFitxer, bool parPermetXml)
{
    // Buttons are looked up by object name, and one the window does not have is skipped. The
    // export button is set apart because its hint depends on the XML permission.
    for (const auto& [nom, numero] : HintsBotonsPreview())
        if (auto* boto = parPreview.findChild<QWidget*>(nom))
            boto->setToolTip(DonaHintORecurs(parFitxer, numero));
    parPreview.M61BotoF4->setToolTip(HintExportacioPreview(parFitxer, parPermetXml));
}

}  // namespace

int TInforme3::Previsualitza()
{
    // A report that is already loaded may carry margins changed since it was read, so it starts
    // again from its original ones. One loaded just below needs no reset.
    if (fInforme) {
        fInforme->SetMarSu(fInforme->DonaMarSuOriginal());
        fInforme->SetMarIn(fInforme->DonaMarInOriginal());
        fInforme->SetMarDe(fInforme->DonaMarDeOriginal());
        fInforme->SetMarIz(fInforme->DonaMarIzOriginal());
    }
    Carrega();
    copiaVariables();
    // The data model's variables (the letterhead's among them), before the window renders it.
    if (OnPreparaVariablesInforme)
        OnPreparaVariablesInforme(fNom, fInforme->AvaluadorPropi());
    TFPreview& preview = FPreviewCreat();
    // Optional because the cleanup below can run before the paper has been applied, if preparing
    // the window throws.
    std::optional<PaperForcat> paper;
    auto neteja = [&] {
        if (preview.isVisible())
            preview.hide();
        // The printer is this runner's: the shared window must not keep it.
        preview.Impressora = nullptr;
        fInforme->Atura();
        if (paper)
            paper->Restaura();
    };
    int resultat = 4;
    try {
        const TEstatBotonsPreview botons = EstatBotonsPreview(PermetConfigurar, PermetRedefinir, PermetEnviar,
                                                              PermetExportar, TipusBotoFi,
                                                              M61GLOB ? M61GLOB->CodiModulFitxers : QString());
        // The window is shared, so every state is set on each run; otherwise the previous report's
        // would show through.
        preview.Config->setEnabled(botons.Config);
        preview.DefinirLlistat->setEnabled(botons.DefinirLlistat);
        preview.M61BotoF2->setEnabled(botons.M61BotoF2);
        preview.M61BotoF4->setEnabled(botons.M61BotoF4);
        const TBotoFiPreview botoFi = BotoFiPerTipus(TipusBotoFi);
        preview.Imprimir->PosaTipusImatge(tImatgeaPosar(botoFi.Imatge));
        if (fInforme->FitxerIdioma())
            PosaHintIdioma(preview.Imprimir, botoFi.TextHint);
        preview.ImprimirEsAcceptar = TipusBotoFi != 0;
        preview.TextIdentitat =
            LiniaIdentificacioPreview(Llibreria ? Llibreria->TableName() : QString(), fNom, fFitxerInforme);
        paper.emplace(ImpressoraInforme(), *fInforme);
        if (paper->Actiu())
            EscriuPaperConfiguracio(paper->Aplicat);
        if (const TFitxerDLL* fitxer = fInforme->FitxerIdioma()) {
            preview.PosaFitxerIdioma(fitxer);
            PosaHintsPreview(preview, fitxer, PermetExportacioXml);
        }
        preview.Impressora = &ImpressoraInforme();
        preview.IniciaPreview(*fInforme);
        if (!TitolPreview.isEmpty())
            preview.setWindowTitle(TitolPreview);
        preview.setEnabled(true);
        // With no pages the window is never opened modally: a message is shown and the result
        // stays 4.
        if (!preview.Execucio() || preview.Execucio()->PlanesGenerades() == 0) {
            MostraMissatgeStd(DonaTitolORecurs(fFitxerIdioma, 40002), DonaTitolORecurs(fFitxerIdioma, 45019),
                              fFitxerIdioma);
            resultat = 4;
        } else {
            resultat = preview.exec();
        }
    } catch (...) {
        neteja();
        throw;
    }
    // A clicked field hint hands the running report back to the print queue.
    if (resultat == 8) {
        // The normal cleanup is skipped here, as it would stop the report that the queue is about
        // to take over and remove the printer from the window.
        if (paper)
            paper->Deixa();
        return 8;
    }
    neteja();
    return resultat;
}
