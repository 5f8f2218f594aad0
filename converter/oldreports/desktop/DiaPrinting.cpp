/*
 * Settles how an old report is to be printed and then prints it, if wanted under a modal progress
 * dialog. PreparaImpressio writes the page range, copies and collation into the run's
 * TEstatImpressio, and ImprimeixTot reads them from there, so it has to come second. The page
 * loop, ImprimeixRang, runs inside the dialog's own event loop through ExecutaDialegAmbFeina.
 * Dialog and loop share the same state: Cancel, Esc and closing the window only set marks in it,
 * and the work goes on until the loop acts on them.
 */
#include "DiaPrinting.h"

#include "Informe.h"
#include "InformeVariables.h"
#include "M61BOTO.h"
#include "M61PRNDL.h"
#include "M61PRNDL.Regles.h"
#include "M61VGLOB.h"
#include "OperationInProgress.h"
#include "WindowRoutines.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QTimer>

#include <exception>

// The zero timer can fire only once exec() has started its event loop, so the work runs on the
// same thread with the dialog already modal. exec() blocks, which keeps the captured locals alive
// while the work runs.
void ExecutaDialegAmbFeina(QDialog& parDialeg, const std::function<void()>& parFeina)
{
    std::exception_ptr error;
    bool feta = false;
    QTimer::singleShot(0, &parDialeg, [&] {
        if (feta)
            return;
        feta = true;
        try {
            parFeina();
        } catch (...) {
            // An exception must not travel through Qt's event loop, so it is held here and thrown
            // again after exec() has returned.
            error = std::current_exception();
        }
        // The work may already have closed the dialog through Tanca.
        if (parDialeg.isVisible())
            parDialeg.done(0);
    });
    parDialeg.exec();
    if (error)
        std::rethrow_exception(error);
}

// Keeps a reference to the run's state, which must outlive the dialog. Without a parent the active
// window is used, so that the dialog stays above it.
TDiaPrinting::TDiaPrinting(TEstatImpressio& parEstat, QWidget* parPare)
    : QDialog(parPare ? parPare : QApplication::activeWindow()), fEstat(parEstat)
{
    setObjectName(QStringLiteral("TDiaPrinting"));
    // CustomizeWindowHint with only the title hint leaves the window without a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(330, 124);

    auto* panell = new QFrame(this);
    panell->setObjectName(QStringLiteral("Panel1"));
    panell->setFrameShape(QFrame::StyledPanel);
    panell->setFrameShadow(QFrame::Sunken);
    panell->setGeometry(8, 8, 314, 64);
    Animate = new TM61Animacio(panell);
    Animate->setObjectName(QStringLiteral("Animate"));
    Animate->ResName = DonaAnimacioProces();
    Animate->move(12, 16);
    Label1 = new QLabel(QStringLiteral("Operación en proceso"), panell);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(56, 12, 250, 40);
    Label1->setWordWrap(true);

    auto* cancelar = new TM61BotoCancelLlarg(this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setText(QStringLiteral("Cancelar"));
    cancelar->setProperty("Tag", 242);
    // Cancel only marks the report: the page loop sees it and closes the dialog.
    cancelar->ModalResult = 0;
    cancelar->move(width() - cancelar->width() - 8, 82);
    connect(cancelar, &QPushButton::clicked, this, &TDiaPrinting::BCancelarClick);
    Cancelar = cancelar;
    // Has to come after the controls are created, since it starts Animate.
    SetFitxerIdioma(nullptr);
}

void TDiaPrinting::SetFitxerIdioma(const TFitxerDLL* parFitxer)
{
    // The pointer is kept, not owned: MostraPagina reads the page text from it, so the file must
    // stay alive as long as the dialog.
    fFitxerIdioma = parFitxer;
    const QString titol = TextInforme(parFitxer, 42005);
    setWindowTitle(titol.isEmpty() ? QStringLiteral(" Impressión en proceso...") : titol);
    setWindowIcon(QApplication::windowIcon());
    Animate->PosaActive(true);
}

void TDiaPrinting::BCancelarClick()
{
    fEstat.Cancellat = fEstat.CancelacioPermesa;
}

void TDiaPrinting::MostraPagina(int parPagina)
{
    // The number follows the text directly; any space between them has to come from the text
    // itself.
    Label1->setText(TextInforme(fFitxerIdioma, 42006) + QString::number(parPagina));
}

void TDiaPrinting::ProcessaMissatges()
{
    // The printing occupies the interface thread, so clicks on Cancel and repaints get through
    // only when this is called.
    QCoreApplication::processEvents();
}

void TDiaPrinting::Tanca()
{
    if (isVisible())
        done(0);
}

void TDiaPrinting::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Removes the constructor's default text, so the label is blank until the first MostraPagina.
    Label1->clear();
}

void TDiaPrinting::keyPressEvent(QKeyEvent* event)
{
    // Esc on the report: the cancelled mark and the abort request.
    if (event->key() == Qt::Key_Escape) {
        // The key doesn't reach QDialog, which would close the dialog on Esc while the work is
        // still running. If cancelling isn't allowed both marks become false and the key has no
        // effect.
        fEstat.Cancellat = fEstat.CancelacioPermesa;
        fEstat.PeticioAvortar = fEstat.CancelacioPermesa;
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDiaPrinting::closeEvent(QCloseEvent* event)
{
    // The dialog closes when the loop ends; closing it asks to cancel.
    BCancelarClick();
    // Refusing the event keeps the dialog open until the work inside it ends.
    event->ignore();
}

bool PreparaImpressio(TImpressioDInforme& parImpressio, int parPaginaActual)
{
    TEstatImpressio& estat = parImpressio.Execucio->Estat();
    // A reference to the module's own settings: what is changed in it below outlasts this call.
    TW14ConfiguracioImpressora& configuracio = ConfiguracioImpressoraM61();
    const TInforme* informe = parImpressio.Informe;
    estat.PaginaDesde = 1;
    // The largest 32-bit integer, used as "no last page".
    estat.PaginaFins = 2147483647;
    estat.CopiesIntercalades = configuracio.Intercalat != 0;
    const int copiesImpressora = parImpressio.Impressora ? parImpressio.Impressora->Copies() : 1;
    estat.NumCopiesImpressio = CopiesImpressio(informe && informe->ForzarCopias, informe ? informe->NumCopias : 1,
                                               TemesActius(), configuracio.Copies, copiesImpressora);
    // Without the dialog, the values settled so far are the final ones.
    if (!parImpressio.MostraDialegImpressio || !DemanaDialegImpressio)
        return true;

    // A temporary printer that carries the starting values into the dialog and the user's choices
    // out of it; the report printer is updated from it only after acceptance.
    QPrinter impressora;
    if (parImpressio.Impressora) {
        if (!parImpressio.Impressora->FitxerPDF().isEmpty()) {
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(parImpressio.Impressora->FitxerPDF());
        } else {
            impressora.setPrinterName(parImpressio.Impressora->NomImpressora());
        }
    }
    const TOrientacion orientacio = informe ? informe->Orientacion : TOrientacion::toNoForzarNinguna;
    // An orientation forced by the report is lent to the module's settings only while the dialog
    // is open. With 1 in the settings and a report forcing landscape, the dialog sees 2 and the 1
    // is put back afterwards.
    const quint8 orientacioPrograma = configuracio.Orientacio;
    if (orientacio != TOrientacion::toNoForzarNinguna)
        configuracio.Orientacio = orientacio == TOrientacion::toForzarApaisada ? 2 : 1;
    impressora.setPageOrientation(configuracio.Orientacio == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (parImpressio.SafataForcada >= 0) {
        configuracio.Safata = qint16(parImpressio.SafataForcada);
        if (parImpressio.Impressora)
            parImpressio.Impressora->SelectPaperBin(parImpressio.SafataForcada);
    }

    TM61PrintDialog dialeg;
    dialeg.Impressora = &impressora;
    dialeg.Options = poPageNums | poWarning;
    dialeg.MinPage = 1;
    dialeg.MaxPage = 2147483647;
    dialeg.PrintRange = TM61PrintRange::prAllPages;
    // Both ends of the range start at the current page; -1 becomes 1.
    dialeg.FromPage = dialeg.ToPage = parPaginaActual < 1 ? 1 : parPaginaActual;
    dialeg.Copies = estat.NumCopiesImpressio;
    dialeg.Collate = estat.CopiesIntercalades;
    const bool acceptat = dialeg.Execute();
    const bool apaisada = impressora.pageLayout().orientation() == QPageLayout::Landscape;
    // Done before the acceptance test, so that a cancelled dialog restores the setting too.
    if (orientacio != TOrientacion::toNoForzarNinguna)
        configuracio.Orientacio = orientacioPrograma;
    if (!acceptat)
        return false;

    if (parImpressio.Impressora) {
        // A PDF output keeps its file and doesn't switch printers. The name kept in the settings
        // is cut to 132 characters.
        if (parImpressio.Impressora->FitxerPDF().isEmpty() && !impressora.printerName().isEmpty()) {
            parImpressio.Impressora->ActivaImpressora(impressora.printerName());
            configuracio.NomDispositiu = impressora.printerName().left(132);
        }
        parImpressio.Impressora->PosaApaisada(apaisada);
    }
    if (parImpressio.Informe)
        PosaVariablesInforme(*parImpressio.Informe, apaisada);
    // For other choices the range stays 1 to the maximum set at the start.
    if (dialeg.PrintRange == TM61PrintRange::prPageNums) {
        estat.PaginaDesde = dialeg.FromPage;
        estat.PaginaFins = dialeg.ToPage;
    }
    estat.NumCopiesImpressio = std::max(1, dialeg.Copies);
    estat.CopiesIntercalades = dialeg.Collate;
    return true;
}

void ImprimeixTot(TImpressioDInforme& parImpressio, bool parAtura)
{
    TExecucioInforme& execucio = *parImpressio.Execucio;
    TEstatImpressio& estat = execucio.Estat();
    // The first page uses up the label cells left empty; a later printing of the job starts alike.
    const qint32 primeraColumna = estat.PrimeraEtiquetaColumna, primeraFila = estat.PrimeraEtiquetaFila;
    // Shared by the normal and the failing way out, so the label start is restored and, with
    // parAtura, the run ended in both.
    auto acaba = [&] {
        estat.PrimeraEtiquetaColumna = primeraColumna;
        estat.PrimeraEtiquetaFila = primeraFila;
        if (parAtura)
            execucio.Atura();
    };
    try {
        execucio.BuidaRegistresAvancats();
        execucio.ObreExecucio();
        if (!estat.ImpressioDirecta && parImpressio.Informe && parImpressio.Impressora)
            PreparaPlanes(*parImpressio.Informe, parImpressio.Impressora->MidaImprimibleTwips().width());
        const TPeticioImpressio peticio{estat.PaginaDesde, estat.PaginaFins, estat.NumCopiesImpressio,
                                        estat.CopiesIntercalades};
        // The report itself gets the settled number of copies, in place of its own.
        if (parImpressio.Informe)
            parImpressio.Informe->NumCopias = peticio.Copies;
        TCapacitatsImpressora capacitats;
        // A printer makes its copies through the spooler; a PDF file has only the pages drawn.
        capacitats.FaCopies = parImpressio.Impressora && parImpressio.Impressora->FitxerPDF().isEmpty();
        capacitats.CopiesRefusades = parImpressio.CopiesRefusades;
        capacitats.ProgramaTPV = M61GLOB && EsProgramaTPV(M61GLOB->NomPrograma);
        tLLImpressora* impressora = parImpressio.Impressora;
        // Widgets may only be used in the interface thread, so a run in the print thread gets no
        // progress object; nullptr tells ImprimeixRang there is none.
        if (estat.ModeFil || !parImpressio.MostraDialegProces) {
            ImprimeixRang(execucio, impressora, nullptr, peticio, capacitats);
        } else {
            // The dialog serves both as the modal window and as the progress object of the loop;
            // it lives on the stack because the call below returns only when the work is over.
            TDiaPrinting dialeg(estat);
            dialeg.SetFitxerIdioma(execucio.FitxerIdioma());
            ExecutaDialegAmbFeina(dialeg,
                                  [&] { ImprimeixRang(execucio, impressora, &dialeg, peticio, capacitats); });
        }
    } catch (...) {
        acaba();
        // Passed on after the clean-up, so the caller still learns of the failure.
        throw;
    }
    acaba();
}
