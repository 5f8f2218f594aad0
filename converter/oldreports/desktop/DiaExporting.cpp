#include "DiaExporting.h"

#include "Informe.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61EXPDL.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "ObreAmbPrograma.h"
#include "OldUtilities.h"
#include "OperationInProgress.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>

TDiaExporting::TDiaExporting(TEstatImpressio& parEstat, QWidget* parPare) : TStdDialog(parPare), fEstat(parEstat)
{
    setObjectName(QStringLiteral("TDiaExporting"));
    Texto->move(58, Texto->y());
    const int alcada = PosaText(QString(), 314, 4);
    Panel1->resize(Panel1->width(), alcada + 40);
    setFixedSize(width(), Panel1->height() + 91);
    bSi->hide();
    bNo->hide();
    bAceptar->hide();
    bCancelar->show();
    bCancelar->move(bCancelar->x(), alcada + 48);
    // Cancel stops the run; the export's end closes the dialog.
    bCancelar->ModalResult = 0;
    connect(bCancelar, &QPushButton::clicked, this, &TDiaExporting::BCancelarClick);
    ImageIcona->hide();
    Animacio = new TM61Animacio(Panel1);
    Animacio->setObjectName(QStringLiteral("Animacio"));
    Animacio->ResName = DonaAnimacioProces();
    Animacio->move(Texto->x() - 32 - 10, std::max(0, Texto->y() - 10));
    Animacio->PosaActive(true);
}

void TDiaExporting::BCancelarClick()
{
    fEstat.Cancellat = fEstat.CancelacioPermesa;
    fEstat.PeticioAvortar = fEstat.CancelacioPermesa;
    fCancellat = true;
}

void TDiaExporting::PosaTitol(const QString& parTitol)
{
    setWindowTitle(parTitol);
}

void TDiaExporting::MostraText(const QString& parText)
{
    Texto->setPlainText(parText);
}

void TDiaExporting::ProcessaMissatges()
{
    QCoreApplication::processEvents();
}

void TDiaExporting::closeEvent(QCloseEvent* event)
{
    BCancelarClick();
    event->ignore();
}

QString& CarpetaDarreraExportacio()
{
    static QString carpeta;
    return carpeta;
}

namespace {

TOpcionsExportacio OpcionsDeExportacio(const TExportacioDInforme& parExportacio)
{
    TOpcionsExportacio opcions;
    opcions.NoRectificable = !parExportacio.PDFModificable;
    if (const TInforme* informe = parExportacio.Informe) {
        opcions.MonedaDadesEuros = informe->MonedaDadesEuros;
        opcions.MonedaMostradaEuros = informe->MonedaMostradaEuros;
        opcions.MidaPlana = MidaPlanaExportacio(*informe);
    }
    return opcions;
}

// The file of the kind can be made: created or emptied (texts), gone (PDF), the first page's
// file created (recordings). Workbooks are written whole at the end.
bool PreparaFitxerExportacio(int parTipus, const QString& parFitxer, bool parCompartit)
{
    switch (parTipus) {
    case teTexte:
    case teTexteDelimitat: {
        QFile fitxer(parFitxer);
        return fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    case tePDF:
        // Pages collected into a shared document already open go there, not to this name.
        if (parCompartit && !FitxerRecollidaPDF().isEmpty())
            return true;
        QFile::remove(parFitxer);
        return !QFileInfo::exists(parFitxer);
    case teMetafitxers: {
        QFile fitxer(NomFitxerMetafitxer(parFitxer, 1));
        return fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    default: return true;
    }
}

// ProcExportXML: the invoice is the queued job's to write; the dialog names its file.
void ExportaFactura(TExportacioDInforme& parExportacio, const QString& parFitxer, TDiaExporting& parDialeg)
{
    if (!parExportacio.OnExportaFactura)
        throw EM72Error(QStringLiteral("La exportación a %1 solo se puede hacer desde la cola de impresión")
                            .arg(DescripcioExportacio(parExportacio.Tipus)));
    parDialeg.MostraText(parFitxer);
    parDialeg.ProcessaMissatges();
    parExportacio.OnExportaFactura(parFitxer);
}

}  // namespace

void ExecutaExportacio(TExportacioDInforme& parExportacio, const QString& parFitxer, bool parAtura, bool parModal)
{
    TExecucioInforme& execucio = *parExportacio.Execucio;
    try {
        execucio.ObreExecucio();
        TDiaExporting dialeg(execucio.Estat());
        dialeg.SetFitxerIdioma(execucio.FitxerIdioma());
        dialeg.setWindowTitle(u' ' + m61::TreuEspais(TextInforme(execucio.FitxerIdioma(), 45024)));
        const TOpcionsExportacio opcions = OpcionsDeExportacio(parExportacio);
        auto feina = [&] {
            if (parExportacio.Tipus == teFacturae || parExportacio.Tipus == teFacturaeSignada)
                ExportaFactura(parExportacio, parFitxer, dialeg);
            else
                ExportaPaginesTipus(execucio, parExportacio.Tipus, parFitxer, opcions, &dialeg);
        };
        if (parModal)
            ExecutaDialegAmbFeina(dialeg, feina);
        else
            feina();
    } catch (...) {
        if (parAtura)
            execucio.Atura();
        throw;
    }
    if (parAtura)
        execucio.Atura();
}

bool ExportaANomFitxer(TExportacioDInforme& parExportacio, bool parAtura, int parTipus, bool parModal,
                       const QString& parFitxer)
{
    parExportacio.Tipus = parTipus;
    const QString fitxer = NomAmbExtensioExportacio(parFitxer, parTipus);
    const bool compartit = RecollintPDF() && !parExportacio.Execucio->Estat().ModeFil;
    if (!PreparaFitxerExportacio(parTipus, fitxer, compartit)) {
        MostraMissatgeIdioma(45028, m61Avis, m61b::Ok, 0, 0);
        return false;
    }
    ExecutaExportacio(parExportacio, fitxer, parAtura, parModal);
    TExecucioInforme& execucio = *parExportacio.Execucio;
    return execucio.EsUltimPeu() || !execucio.Estat().Cancellat;
}

void ExportaPagines(TExportacioDInforme& parExportacio, bool parAtura, int parPaginaActual, int parNombrePagines)
{
    TEstatImpressio& estat = parExportacio.Execucio->Estat();
    estat.PaginaDesde = 1;
    estat.PaginaFins = 2147483647;
    QCoreApplication::processEvents();
    estat.ExportantAFitxer = true;
    TM61ExportDialog dialeg;
    dialeg.Filter = FiltreExportacio(parExportacio.FormatsFactura);
    dialeg.FilterIndex = tePDF + 1;
    if (parExportacio.FormatsFactura)
        if (const int darrera = CarregaOpcioExportacio(); darrera > 0)
            dialeg.FilterIndex = darrera;
    dialeg.FileName = QStringLiteral("EXPORT");
    dialeg.MostrarSeleccio = parNombrePagines > 1;
    dialeg.FilterIndexPDF = tePDF + 1;
    dialeg.MaxPag = std::max(1, parNombrePagines);
    dialeg.PagIni = dialeg.PagFin = parPaginaActual < 1 ? 1 : parPaginaActual;
    dialeg.Options = ofHideReadOnly | ofPathMustExist | ofNoReadOnlyReturn;
    dialeg.Title = QStringLiteral("Exportar Datos Como");
    dialeg.InitialDir = CarpetaDarreraExportacio().isEmpty() ? QDir::homePath() : CarpetaDarreraExportacio();
    bool completada = false;
    QString fitxer;
    while (!completada && dialeg.Execute()) {
        const int tipus = dialeg.FilterIndex - 1;
        fitxer = NomAmbExtensioExportacio(dialeg.FileName, tipus);
        if (tipus == tePDF && dialeg.SeleccioIndex == 1) {
            estat.PaginaDesde = dialeg.PagIni;
            estat.PaginaFins = dialeg.PagFin;
        } else {
            estat.PaginaDesde = 1;
            estat.PaginaFins = 2147483647;
        }
        if (QFileInfo::exists(fitxer)) {
            if (MostraMissatgeIdioma(45029, m61Confirmacio, m61b::Ok | m61b::Cancel, 0, 0) != m61r::Ok)
                continue;
            QFile::remove(fitxer);
            if (QFileInfo::exists(fitxer)) {
                MostraMissatgeIdioma(45028, m61Avis, m61b::Ok, 0, 0);
                continue;
            }
        }
        CarpetaDarreraExportacio() = QFileInfo(fitxer).absolutePath();
        completada = ExportaANomFitxer(parExportacio, parAtura, tipus, true, fitxer);
        if (completada && parExportacio.FormatsFactura)
            GravaOpcioExportacio(dialeg.FilterIndex);
    }
    if (!completada)
        estat.Cancellat = true;
    estat.ExportantAFitxer = false;
    if (completada && PeticioObrirDespresExportar) {
        const QFileInfo info(fitxer);
        ObreAmbProgramaAssociat(info.absolutePath(), info.fileName(), true);
        PeticioObrirDespresExportar = false;
    }
}

void ExportaTot(TExportacioDInforme& parExportacio, bool parAtura)
{
    ExportaPagines(parExportacio, parAtura, -1, 2147483647);
}

bool ExportaFitxer(TExportacioDInforme& parExportacio, bool parAtura, int parPaginaActual, bool parModal,
                   const QString& parBase, int parNombrePagines)
{
    TEstatImpressio& estat = parExportacio.Execucio->Estat();
    if (DemanaInterval && parNombrePagines > 1) {
        AmagaFinestraProces();
        TM61EXPDLF interval(QApplication::activeWindow());
        interval.setProperty("HelpContext", 23122);
        interval.NombrePagines = parNombrePagines;
        const QString actual = QString::number(parPaginaActual < 1 ? 1 : parPaginaActual);
        interval.PaginaInicial->setText(actual);
        interval.PaginaFinal->setText(actual);
        interval.Intervalo->PosaItemIndex(0);
        const bool acceptat = interval.exec() == QDialog::Accepted;
        if (acceptat && interval.Intervalo->ItemIndex() == 1) {
            estat.PaginaDesde = m61::TexteAEnter(interval.PaginaInicial->text());
            estat.PaginaFins = m61::TexteAEnter(interval.PaginaFinal->text());
        }
        MostraFinestraProces();
        DemanaInterval = false;
        if (!acceptat)
            return false;
    }
    return ExportaANomFitxer(parExportacio, parAtura, teMetafitxers, parModal, parBase);
}
