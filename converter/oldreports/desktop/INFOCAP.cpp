// TFInformeCap: the headers editor, the designer on one external page kept in a table field.

#include "INFOCAP.h"

#include "DataServer.h"
#include "INFORME3.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "InformeVariables.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "VistaPlanaDisseny.h"
#include "ModiTot.h"
#include "PaletaComponents.h"
#include "ReportDesignerBars.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QSaveFile>

namespace {

// The caption of a command without its accelerator marks: "&&" goes whole.
QString TreuAcceleradorsCapcalera(const QString& parTitol)
{
    // A caption "&Membrete" gives "Membrete"; "A && B" gives "A  B", with both spaces kept.
    QString text = parTitol;
    text.remove(QStringLiteral("&&"));
    text.remove(QLatin1Char('&'));
    return text;
}

// A file dialog of the headers editor ("*.ifc" exchange files).
QString TriaFitxerCapcalera(QWidget* parPare, bool parDesa, const TFitxerDLL* parFitxer)
{
    QFileDialog dialeg(parPare, DonaTitolORecurs(parFitxer, parDesa ? 50092 : 50090), QString(),
                       DonaTitolORecurs(parFitxer, 50093));
    dialeg.setObjectName(parDesa ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    // Opening makes the dialog read-only, so nothing can be renamed or deleted from it while
    // choosing a file.
    dialeg.setOption(QFileDialog::ReadOnly, !parDesa);
    // The suffix is added when the typed name has none: "carta" comes back as "carta.ifc".
    dialeg.setDefaultSuffix(QStringLiteral("ifc"));
    dialeg.setAcceptMode(parDesa ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialeg.setFileMode(parDesa ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A cancelled dialog gives an empty name, which the import and the export both take as nothing
    // to do.
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return {};
    return dialeg.selectedFiles().first().trimmed();
}

}  // namespace

TFInformeCap::TFInformeCap(QWidget* parPare) : TFInforme(parPare)
{
    setObjectName(QStringLiteral("TFInformeCap"));
    EsDissenyador = false;
    DemanaGuardar = true;
    setWindowTitle(QString());
    // These base designer buttons act on page setup, bands, order, groups and the screen view;
    // they stay visible but disabled here.
    for (QWidget* boto : std::initializer_list<QWidget*>{BDefinirPagina, BActivacionBandas, BOrden, BGrupos, BPantalla})
        boto->setEnabled(false);
    PaletaComponents = new TPaletaComponents(Panel1);
    // right() is the last pixel inside the button, so + 1 steps past it and 16 is the gap: a
    // button at x 100 and 24 wide ends at 123, and the palette starts at 140.
    PaletaComponents->move(BGrupos->geometry().right() + 1 + 16, BGrupos->y());
    PaletaComponents->show();
    // Just the maximized bit is copied from the main window; a minimized or full-screen main
    // window does not pass that state on.
    if (QWidget* principal = FinestraPrincipalM61())
        setWindowState(principal->windowState() & Qt::WindowMaximized);
    ColocaSobrePrincipal();
}

TFInformeCap::~TFInformeCap() = default;

// ImprimeixCapcalera calls this before it creates the report, so the report gets its language file
// separately there, through SetFitxerIdioma.
void TFInformeCap::AplicaIdioma(TFitxerDLL* parFitxer)
{
    TFInforme::AplicaIdioma(parFitxer);
    if (PaletaComponents)
        PaletaComponents->SetFitxerIdioma(parFitxer);
}

// Null while no report is attached or the report has no pages. The save, load, import, export and
// close paths test for it before touching the page.
TPlanaDisseny* TFInformeCap::PlanaCapcalera() const
{
    return Informe && Informe->count() > 0 ? Informe->Plana(0) : nullptr;
}

void TFInformeCap::BGuardarClick(QObject*)
{
    GuardaCapcalera();
}

void TFInformeCap::GuardaCapcalera()
{
    TPlanaDisseny* plana = PlanaCapcalera();
    if (!plana)
        return;
    // Cleared before the write so that the close() at the end passes PotTancar without a question.
    // A failed write sets it again, otherwise a later close would drop the changes silently.
    DemanaGuardar = false;
    try {
        RecalculaLimitsPantalla();
        plana->GuardaExterna();
    } catch (...) {
        // The window stays open: the caller shows the error.
        DemanaGuardar = true;
        throw;
    }
    close();
}

void TFInformeCap::BDefectoIFRClick()
{
    CarregaCapcaleraDefecte();
}

namespace {

// The header is the only page: it starts at the top of its sheet whatever pixel place the
// reading gave it (the designer lays it out below its title bar), and its pixel size is the one
// its twips give, so that an unchanged header compares equal to its stored copy.
void PosaCapcaleraADalt(TPlanaDisseny& parPlana)
{
    parPlana.SetTBounds(parPlana.TLeft(), 0, parPlana.TWidth(), parPlana.THeight());
}

// A reload of the header page from what its source fields say, its message shown.
void RecarregaCapcalera(TFInformeCap& parFinestra, TPlanaDisseny& parPlana)
{
    parPlana.Condicion.clear();
    const QString missatge = parPlana.RecarregaExterna();
    PosaCapcaleraADalt(parPlana);
    if (!missatge.isEmpty())
        MostraMissatgeStd(TextInforme(parFinestra.FitxerIdioma, 40002), missatge, parFinestra.FitxerIdioma);
}

}  // namespace

void TFInformeCap::CarregaCapcaleraDefecte()
{
    TPlanaDisseny* plana = PlanaCapcalera();
    if (!plana)
        return;
    // The page is pointed at another table for one reading, so its own reference is kept aside to
    // be put back afterwards.
    const QString referencia = plana->AliasExterna;
    plana->AliasExterna.clear();
    plana->BaseDades = M61GLOB ? M61GLOB->DonaCarpetaDades() : QString();
    // The module code goes in front of the table name; without M61GLOB the name is plain
    // "INCNN.DBF" and the folder is empty.
    plana->Taula = (M61GLOB ? M61GLOB->CodiModulFitxers : QString()) + QStringLiteral("INCNN.DBF");
    const qsizetype punt = referencia.indexOf(QLatin1Char('.'));
    // The field keeps its name in the default table: for "INW.I_CINFORME" the dot is at 3 and
    // mid(4) gives "I_CINFORME". A reference without a dot is used whole.
    plana->Camp = punt >= 0 ? referencia.mid(punt + 1) : referencia;
    RecarregaCapcalera(*this, *plana);
    // The page names its own field again, which is also what DonaEditorCapcalera compares. Folder
    // and table are emptied because they served that single reading.
    plana->AliasExterna = referencia;
    plana->BaseDades.clear();
    plana->Taula.clear();
    Informe->RecolocaPlanes();
    Refresca();
}

void TFInformeCap::BImportarClick()
{
    ImportaCapcalera();
}

void TFInformeCap::ImportaCapcalera()
{
    TPlanaDisseny* plana = PlanaCapcalera();
    // The name as chosen: this system's folders and files tell letter cases apart.
    const QString nom = TriaFitxerCapcalera(this, false, FitxerIdioma);
    if (!plana || nom.isEmpty())
        return;
    // The file name is the source for this one reading and is cleared after it, so the page does
    // not stay tied to the file. The field is not written here: the closing check or a save does
    // that later.
    plana->Fitxer = nom;
    RecarregaCapcalera(*this, *plana);
    plana->Fitxer.clear();
    Informe->RecolocaPlanes();
    Refresca();
}

void TFInformeCap::BExportarClick()
{
    ExportaCapcalera();
}

void TFInformeCap::ExportaCapcalera()
{
    TPlanaDisseny* plana = PlanaCapcalera();
    const QString nom = TriaFitxerCapcalera(this, true, FitxerIdioma);
    if (!plana || nom.isEmpty())
        return;
    RecalculaLimitsPantalla();
    // The whole page is turned into bytes before the target file is opened, so an error in this
    // step touches no file.
    const QByteArray dades = EscriuInformeAStream(*plana);
    // Written aside and put in place whole: a failed write leaves an earlier export as it was.
    QSaveFile fitxer(nom);
    // A short write counts as a failure like a refused open or commit. Without commit() QSaveFile
    // discards its temporary file when it goes out of scope.
    if (!fitxer.open(QIODevice::WriteOnly) || fitxer.write(dades) != dades.size() || !fitxer.commit())
        throw EM72Error(fitxer.errorString() + QStringLiteral(": ") + nom);
    Informe->RecolocaPlanes();
    Refresca();
}

bool TFInformeCap::FormCloseQuery()
{
    return PotTancar();
}

bool TFInformeCap::PotTancar()
{
    if (!DemanaGuardar)
        return true;
    TPlanaDisseny* plana = PlanaCapcalera();
    if (!plana)
        return true;
    QString missatge;
    // Limits are recalculated before the comparison, as GuardaCapcalera does before writing, so
    // both work on the page in the same state.
    RecalculaLimitsPantalla();
    if (!PlanaExternaCanviada(*plana, missatge))
        return true;
    const int resposta =
        MostraPreguntaStd(DonaTitolORecurs(FitxerIdioma, 40000),
                          DonaTitolFormat(FitxerIdioma, 50091, {windowTitle()}), bsSi | bsNo | bsCancelar, FitxerIdioma);
    // Answer 7 lets the window close without writing and 6 goes on to write; any other answer,
    // such as cancelling, keeps it open.
    if (resposta == 7)
        return true;
    if (resposta != 6)
        return false;
    try {
        plana->GuardaExterna();
    } catch (const EM72Error& e) {
        // A failed write shows its message and refuses the close, so the edited page is not lost.
        // Errors of other types than EM72Error pass on to the caller.
        MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
        return false;
    }
    return true;
}

TFInformeCap* DonaEditorCapcalera(const QString& parCamp)
{
    // Open designers of other kinds are skipped by the cast. Letter case is ignored, so
    // "inw.i_cinforme" finds the editor opened for "INW.I_CINFORME".
    for (TFInforme* finestra : DissenyadorsOberts())
        if (auto* editor = dynamic_cast<TFInformeCap*>(finestra))
            if (TPlanaDisseny* plana = editor->PlanaCapcalera();
                plana && plana->AliasExterna.compare(parCamp, Qt::CaseInsensitive) == 0)
                return editor;
    return nullptr;
}

TFInformeCap* ImprimeixCapcalera(TInforme3* parRunner, const QString& parCamp, const QString& parTitol,
                                 quint16 parAjuda)
{
    // Without a runner both pointers are null: texts then come without a language file and no
    // external alias list is set.
    TFitxerDLL* fitxer = parRunner ? parRunner->FitxerIdioma() : nullptr;
    TLlistaAliases* aliases = parRunner ? parRunner->LListaAliases() : nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window stays owned here until it is shown, so an error on the way frees it.
    auto finestra = std::make_unique<TFInformeCap>();
    try {
        finestra->AplicaIdioma(fitxer);
        finestra->fInformePropi = std::make_unique<TInforme>();
        TInforme& informe = *finestra->fInformePropi;
        finestra->setProperty("HelpContext", int(parAjuda));
        informe.SetFitxerIdioma(fitxer);
        finestra->setWindowTitle(TreuAcceleradorsCapcalera(parTitol));
        informe.InicialitzaDisseny();
        // Informe is a plain pointer to the report that fInformePropi owns; the two have to be
        // dropped together, as the error path below does.
        finestra->Informe = &informe;
        informe.LlistaSeleccioPropia().CreaMarc = &TModiTot::Crea;
        informe.SetEstatDisseny(finestra->PaletaComponents);
        informe.TitolsAlsRegles = EsDissenyUsuari();
        informe.PosaPareTitols(finestra.get());
        if (TTitol* titol = informe.Titol(0)) {
            // The title band takes the caption with its "&" marks, unlike the window title, and
            // its height is set to 1.
            titol->Caption = parTitol;
            titol->SetBoundsPlataforma(titol->Left(), titol->Top(), titol->Width(), 1);
        }
        TPlanaDisseny& plana = *informe.Plana(0);
        // The external mark and the field reference have to be in place before RecarregaExterna,
        // which reads the page from what they say.
        plana.SetExterna(true);
        plana.AliasExterna = parCamp;
        plana.MarcaEditorCapcaleres = true;
        if (aliases)
            informe.SetLlistaAliasesExterna(aliases);
        const QString missatge = plana.RecarregaExterna();
        PosaCapcaleraADalt(plana);
        if (!missatge.isEmpty())
            MostraMissatgeStd(TextInforme(fitxer, 40002), missatge, fitxer);
        if (aliases)
            informe.SetLlistaAliasesExterna(aliases);
        plana.Visible = true;
        informe.ActivaCapPlanaGeneral();
        informe.RecolocaPlanes();
        // The window is not shown yet, so its layout is run by hand. An override of resizeEvent
        // must therefore accept a null event.
        finestra->resizeEvent(nullptr);
        finestra->AjustaFullaPaper();
        finestra->Panel1->show();
        finestra->ColocaBarraEines();
        // The view is created once the page is read and placed, since it works on the finished
        // report.
        finestra->VistaInforme = new TVistaInforme(informe, DonaPareInforme(*finestra), finestra->PareRegles);
        finestra->Refresca();
    } catch (...) {
        // The plain pointer is cleared before the report is freed, so that the window's
        // destruction does not meet a dangling Informe.
        finestra->Informe = nullptr;
        finestra->fInformePropi.reset();
        finestra.reset();
        QApplication::restoreOverrideCursor();
        throw;
    }
    // Override cursors stack, so the one set at the start needs exactly one restore on each path,
    // here and in the handler above.
    QApplication::restoreOverrideCursor();
    // An optional hook, run on the complete report before the window appears.
    if (OnPosaVariablesMembret)
        OnPosaVariablesMembret(*finestra->Informe);
    finestra->show();
    // Ownership leaves the smart pointer here; the window lives on by itself, modeless.
    return finestra.release();
}
