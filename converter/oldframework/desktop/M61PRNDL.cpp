/*
 * Settings travel through one chain here: the run's configuration is written into a device mode,
 * the device mode is applied to a printer object, and after a dialog the same steps run in
 * reverse. Both dialogs share the configuration returned by ConfiguracioImpressoraM61, edit it by
 * reference and write to it only once the user accepts. TM61PrintDialog works on a QPrinter and
 * needs its own pair of converters, while TM61PrinterSetupDialog works on a copied tM72Printer and
 * uses the device mode functions directly. PosicionaDialeg places both windows, and is called
 * after the dialog shows because the final size is known only then.
 */
#include "M61PRNDL.h"

#include "M61VGLOB.h"
#include "M72.Defs.Impressores.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <cmath>

// Both sides go through NetejaNomImpressora before they are compared, so two spellings that clean
// to the same text match, and the lowest index wins. An empty name skips the search and goes
// straight to the default printer.
int DonaIndexImpressora(const QString& parNom, const tM72ServeiImpressores& parServei)
{
    const QStringList noms = parServei.Impressores();
    if (noms.isEmpty())
        return -1;
    const QString buscat = NetejaNomImpressora(parNom);
    if (!parNom.isEmpty())
        for (int i = 0; i < noms.size(); ++i)
            if (NetejaNomImpressora(noms.at(i)) == buscat)
                return i;
    // The default printer may be missing from the list, in which case indexOf gives -1 and index 0
    // is returned. The result is therefore -1 only for an empty list.
    const int perDefecte = noms.indexOf(parServei.ImpressoraPerDefecte());
    return perDefecte < 0 ? 0 : perDefecte;
}

int DonaIndexImpressora(const QString& parNom)
{
    return DonaIndexImpressora(parNom, *ServeiImpressoresSistema());
}

// Definition 1 selects the second entry; any other number selects the first. Only the names in the
// printer's list are cleaned here, so the definition's name has to be in cleaned form already to
// match.
void LlegeixDeImpressora(int parDefinicio, tM72Printer& parImpressora)
{
    const QString nom = ImpressoresM61()[parDefinicio == 1 ? 1 : 0].NomImpressora;
    if (nom.isEmpty())
        return;
    const QStringList noms = parImpressora.Printers();
    for (int i = 0; i < noms.size(); ++i)
        if (NetejaNomImpressora(noms.at(i)) == nom) {
            parImpressora.PosaPrinterIndex(i);
            return;
        }
}

// The printer is selected before its device mode is read, so the settings belong to the newly
// selected printer. If that printer has no device mode, the configuration keeps its former values.
void LlegeixDeImpressora(TW14ConfiguracioImpressora& parConfig, int parDefinicio, tM72Printer& parImpressora)
{
    LlegeixDeImpressora(parDefinicio, parImpressora);
    tM72ModeDispositiu mode;
    QString nom;
    if (DonaModeDispositiu(parImpressora, mode, nom))
        LlegeixConfiguracioImpressora(mode, nom, parConfig);
}

// The two output parameters are written only when the result is true; after false they hold
// whatever the caller put there.
bool DonaModeDispositiu(const tM72Printer& parImpressora, tM72ModeDispositiu& parMode, QString& parNomDispositiu)
{
    if (parImpressora.Printers().isEmpty() || !parImpressora.ModeDispositiu())
        return false;
    parMode = *parImpressora.ModeDispositiu();
    // LlegeixConfiguracioImpressora cuts names to the same 132 characters. Both cuts must agree,
    // or a long name would look like a different printer at every read.
    parNomDispositiu = parImpressora.NomImpressora().left(132);
    return true;
}

void CopiaConfiguracioADevMode(const TW14ConfiguracioImpressora& parConfig, tM72ModeDispositiu& parMode,
                               const QString& parNomDispositiu)
{
    Q_UNUSED(parNomDispositiu);
    // Any orientation other than 2 becomes 1, so an unset 0 is written as portrait. Device mode
    // fields not assigned here keep the values they came with.
    parMode.dmOrientation = parConfig.Orientacio == 2 ? 2 : 1;
    parMode.dmPaperSize = parConfig.Paper;
    parMode.dmPaperLength = parConfig.LlargadaPaper;
    parMode.dmPaperWidth = parConfig.AmpladaPaper;
    parMode.dmDefaultSource = parConfig.Safata;
    parMode.dmColor = parConfig.ColorDispositiu;
    parMode.dmCopies = parConfig.Copies;
}

void LlegeixConfiguracioImpressora(const tM72ModeDispositiu& parMode, const QString& parNomDispositiu,
                                   TW14ConfiguracioImpressora& parConfig)
{
    parConfig.Orientacio = quint8(parMode.dmOrientation & 0xFF);
    parConfig.Paper = quint16(parMode.dmPaperSize);
    parConfig.LlargadaPaper = quint16(parMode.dmPaperLength);
    parConfig.AmpladaPaper = quint16(parMode.dmPaperWidth);
    parConfig.Safata = qint16(parMode.dmDefaultSource);
    parConfig.ColorDispositiu = qint16(parMode.dmColor);
    parConfig.Copies = quint16(parMode.dmCopies);
    parConfig.ExtraDispositiu.clear();
    const QString nom = parNomDispositiu.left(132);
    // This comparison needs the name from the previous read, so NomDispositiu is overwritten only
    // afterwards. Reading the same printer again keeps the definition already in the
    // configuration.
    if (nom != parConfig.NomDispositiu) {
        const auto& definicions = ImpressoresM61();
        // With definitions naming A and B, printer B takes the second. If both name B, or neither
        // does, the first is taken.
        const bool segona = !definicions[1].NomImpressora.isEmpty()
                            && DonaNomImpressora(definicions[1].NomImpressora, QString()) == NetejaNomImpressora(nom)
                            && DonaNomImpressora(definicions[0].NomImpressora, QString()) != NetejaNomImpressora(nom);
        parConfig.Definicio = definicions[segona ? 1 : 0];
    }
    parConfig.NomDispositiu = nom;
}

void AplicaModeDispositiu(tM72Printer& parImpressora, const tM72ModeDispositiu& parMode)
{
    if (!parImpressora.ModeDispositiu())
        return;
    const bool apaisat = parMode.dmOrientation == 2;
    // Size 0 together with length 0 means that the mode names no paper, and the printer keeps its
    // current one. A length alone is enough to ask for a custom size.
    if (parMode.dmPaperSize != 0 || parMode.dmPaperLength > 0)
        parImpressora.SeleccionaPaper(parMode.dmPaperSize, apaisat, parMode.dmPaperWidth, parMode.dmPaperLength);
    // Set separately because the paper step above may have been skipped, and the orientation must
    // still reach the printer.
    parImpressora.PosaApaisada(apaisat);
    // The mode holds a bin's code while SelectPaperBin is given a position counted from 1: a match
    // at list index 0 selects bin 1. An unknown code leaves the bin alone, and if a code occurs
    // twice the later bin wins.
    const QList<tM72SafataImpressora> safates = parImpressora.GetPaperBins();
    for (int i = 0; i < safates.size(); ++i)
        if (safates[i].Codi == parMode.dmDefaultSource)
            parImpressora.SelectPaperBin(i + 1);
    // 1 turns colour off and 2 turns it on; other values leave the printer's own setting.
    if (parMode.dmColor == 1 || parMode.dmColor == 2)
        parImpressora.ActivaColor(parMode.dmColor == 2);
    parImpressora.PosaCopies(parMode.dmCopies);
}

bool AplicaConfiguracioImpressora(const TW14ConfiguracioImpressora& parConfig, tM72Printer& parImpressora)
{
    tM72ModeDispositiu mode;
    QString nom;
    if (!DonaModeDispositiu(parImpressora, mode, nom))
        return false;
    // The mode starts as a copy of the printer's own, so whatever the configuration does not cover
    // is passed back unchanged.
    CopiaConfiguracioADevMode(parConfig, mode, nom);
    AplicaModeDispositiu(parImpressora, mode);
    return true;
}

// Measures the window with its frame, so it has to run after any resizing. The 1024-pixel
// placement needs the global data, the switch and a main window; if one is absent, the ordinary
// placement below is used.
void PosicionaDialeg(QWidget* parFinestra)
{
    const QSize mida = parFinestra->frameGeometry().size();
    QWidget* principal = FinestraPrincipalM61();
    if (M61GLOB && (M61GLOB->Indicadors & kInd1024) && principal) {
        const QScreen* pantalla = principal->screen() ? principal->screen() : QGuiApplication::primaryScreen();
        const int alcada = pantalla ? pantalla->geometry().height() : 0;
        parFinestra->move(LlocDialegImpressio1024(principal->frameGeometry(), alcada, mida,
                                                  MargeDialegImpressio1024(TemesActiusPrograma())));
        return;
    }
    // Once shown, the dialog may itself be the active window, and it must not choose its own
    // screen. In that case the main window decides, and without one the primary screen does.
    const QWidget* activa = QApplication::activeWindow() && QApplication::activeWindow() != parFinestra
                                ? QApplication::activeWindow() : principal;
    const QScreen* pantalla = activa && activa->screen() ? activa->screen() : QGuiApplication::primaryScreen();
    if (pantalla)
        parFinestra->move(LlocDialegImpressio(pantalla->availableGeometry(), mida));
}

namespace {

// The run's configuration onto a printer of the platform's print dialog.
void ConfiguracioAQPrinter(const TW14ConfiguracioImpressora& parConfig, QPrinter& parImpressora)
{
    // A standard paper code goes through Qt's table, and a code that Qt does not know leaves the
    // page size as it was. Code 0 or the user-defined one falls back on the dimensions, held in
    // tenths of a millimetre: 2100 by 2970 becomes 210 by 297 mm.
    if (parConfig.Paper != 0 && parConfig.Paper != cPaperDefUsuari) {
        const QPageSize mida(QPageSize::id(parConfig.Paper));
        if (mida.isValid())
            parImpressora.setPageSize(mida);
    } else if (parConfig.AmpladaPaper > 0 && parConfig.LlargadaPaper > 0) {
        parImpressora.setPageSize(QPageSize(QSizeF(parConfig.AmpladaPaper / 10.0, parConfig.LlargadaPaper / 10.0),
                                            QPageSize::Millimeter));
    }
    if (parConfig.Orientacio == 1 || parConfig.Orientacio == 2)
        parImpressora.setPageOrientation(parConfig.Orientacio == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (parConfig.ColorDispositiu == 1 || parConfig.ColorDispositiu == 2)
        parImpressora.setColorMode(parConfig.ColorDispositiu == 2 ? QPrinter::Color : QPrinter::GrayScale);
}

// What the platform's print dialog left on its printer, as a device mode.
tM72ModeDispositiu ModeDeQPrinter(const QPrinter& parImpressora)
{
    tM72ModeDispositiu mode;
    const QPageLayout pagina = parImpressora.pageLayout();
    mode.dmOrientation = pagina.orientation() == QPageLayout::Landscape ? 2 : 1;
    const QPageSize mida = pagina.pageSize();
    // windowsId is 0 for a size without a Windows code, so the dimensions below are always filled
    // in as well. They describe the sheet itself, not turned for landscape: A4 gives 2100 by 2970
    // in both orientations.
    mode.dmPaperSize = mida.windowsId();
    const QSizeF mm = mida.size(QPageSize::Millimeter);
    mode.dmPaperWidth = int(std::lround(mm.width() * 10));
    mode.dmPaperLength = int(std::lround(mm.height() * 10));
    mode.dmColor = parImpressora.colorMode() == QPrinter::Color ? 2 : 1;
    mode.dmCopies = parImpressora.copyCount();
    return mode;
}

// The set-up window's captions from the old language texts, where the current framework's
// texts left them empty (the converter has no current language library).
void TradueixConfigImpressoraM61(QWidget* parFinestra)
{
    // An existing title means that the window already has its texts, and nothing is replaced. The
    // title is filled first below, so a second call also stops here.
    auto* finestra = qobject_cast<TM72ConfigImpressoraF*>(parFinestra);
    if (!finestra || !M61GLOB || !finestra->windowTitle().isEmpty())
        return;
    const auto texte = [](int parNumero) { return M61GLOB->Texte(parNumero); };
    finestra->setWindowTitle(texte(46100));
    if (auto* formulari = finestra->findChild<QFormLayout*>()) {
        const std::pair<QWidget*, int> etiquetes[] = {
            {finestra->ComboImpressora, 46101}, {finestra->ComboPaper, 46102}, {finestra->ComboSafata, 46103}};
        for (const auto& [camp, numero] : etiquetes) {
            if (auto* etiqueta = qobject_cast<QLabel*>(formulari->labelForField(camp))) {
                etiqueta->setText(texte(numero));
                continue;
            }
            // A row given no caption has no label yet.
            int fila = -1;
            QFormLayout::ItemRole paper;
            // fila stays -1 if the control is not in this form layout, and no label is then made
            // for it.
            formulari->getWidgetPosition(camp, &fila, &paper);
            if (fila >= 0) {
                auto* etiqueta = new QLabel(texte(numero), finestra);
                formulari->setWidget(fila, QFormLayout::LabelRole, etiqueta);
                // Qt does not show a child added to a window that is already visible unless asked
                // to, and a hidden label would not count in the size the caller computes next.
                etiqueta->show();
            }
        }
        // Forces the layout to take in the new captions now, so that the adjustSize that follows
        // measures them.
        finestra->layout()->activate();
    }
    if (auto* caixa = finestra->findChild<QGroupBox*>())
        caixa->setTitle(texte(46104));
    finestra->GrupOrientacio->button(0)->setText(texte(46105));
    finestra->GrupOrientacio->button(1)->setText(texte(46106));
    finestra->CheckColor->setText(texte(46107));
}

}  // namespace

TM61PrintDialog::TM61PrintDialog(QObject* parPare) : QObject(parPare) {}

TM61PrintDialog::~TM61PrintDialog() = default;

bool TM61PrintDialog::Execute()
{
    QPrinter propia;
    // Without a caller's printer a local one serves the dialog. It ends with this call, so its
    // choices survive only in the public fields and the configuration.
    QPrinter* impressora = Impressora ? Impressora : &propia;
    TW14ConfiguracioImpressora& configuracio = ConfiguracioImpressoraM61();
    ConfiguracioAQPrinter(configuracio, *impressora);
    // Copies starts at 0, which is raised to 1 here. These settings go directly onto the printer
    // before the dialog opens, so they remain on a caller's printer even after a cancel.
    impressora->setCopyCount(std::max(Copies, 1));
    impressora->setCollateCopies(Collate);
    QPrintDialog dialeg(impressora, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions opcions = QAbstractPrintDialog::PrintShowPageSize;
    // The disabling option wins: with 1 and 32 both set (33), printing to file is not offered.
    if (Options & poPrintToFile && !(Options & poDisablePrintToFile))
        opcions |= QAbstractPrintDialog::PrintToFile;
    if (Options & poPageNums)
        opcions |= QAbstractPrintDialog::PrintPageRange;
    if (Options & poSelection)
        opcions |= QAbstractPrintDialog::PrintSelection;
    opcions |= QAbstractPrintDialog::PrintCollateCopies;
    dialeg.setOptions(opcions);
    if (MaxPage > 0)
        dialeg.setMinMax(std::max(MinPage, 1), MaxPage);
    // The last page is never below the first: FromPage 3 with ToPage 0 gives 3 to 3. A FromPage of
    // 0 leaves the dialog's own range.
    if (FromPage > 0)
        dialeg.setFromTo(FromPage, std::max(ToPage, FromPage));
    dialeg.setPrintRange(PrintRange == TM61PrintRange::prSelection  ? QAbstractPrintDialog::Selection
                         : PrintRange == TM61PrintRange::prPageNums ? QAbstractPrintDialog::PageRange
                                                                    : QAbstractPrintDialog::AllPages);
    dialeg.adjustSize();
    PosicionaDialeg(&dialeg);
    // Placed again once it shows, at the size the platform's dialog took.
    QTimer::singleShot(0, &dialeg, [this, &dialeg] {
        PosicionaDialeg(&dialeg);
        if (OnShow)
            OnShow(&dialeg);
    });
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    LlegeixConfiguracioImpressora(ModeDeQPrinter(*impressora), impressora->printerName(), configuracio);
    // Collation is not part of the device mode, so it is copied separately after the other
    // settings.
    configuracio.Intercalat = impressora->collateCopies() ? 1 : 0;
    Copies = impressora->copyCount();
    Collate = impressora->collateCopies();
    PrintToFile = !impressora->outputFileName().isEmpty();
    switch (dialeg.printRange()) {
    case QAbstractPrintDialog::Selection:
        PrintRange = TM61PrintRange::prSelection;
        break;
    case QAbstractPrintDialog::PageRange:
        PrintRange = TM61PrintRange::prPageNums;
        break;
    // Any other range the dialog may report, such as the current page, is read as all pages.
    default:
        PrintRange = TM61PrintRange::prAllPages;
        break;
    }
    FromPage = dialeg.fromPage();
    ToPage = dialeg.toPage();
    return true;
}

TM61PrinterSetupDialog::TM61PrinterSetupDialog(QObject* parPare) : QObject(parPare) {}

bool TM61PrinterSetupDialog::Execute()
{
    if (!Impressora || !Impressora->ModeDispositiu())
        return false;
    // The choice is made on a copy: a cancelled dialog leaves the caller's printer as it was.
    tM72Printer copia(Impressora->Servei());
    copia.CopiaCaracteristiques(*Impressora);
    TW14ConfiguracioImpressora& configuracio = ConfiguracioImpressoraM61();
    // The requested paper source goes into this private copy of the configuration, so a cancelled
    // dialog leaves the run's own source unchanged.
    TW14ConfiguracioImpressora inicial = configuracio;
    if (Safata != -1)
        inicial.Safata = qint16(Safata);
    AplicaConfiguracioImpressora(inicial, copia);

    TM72PrinterSetupDialog dialeg;
    dialeg.Impressora = &copia;
    // Queued before Execute because that call blocks until the window closes. The window is not
    // reachable from here, so it is found as the active modal widget, and the name check stops
    // another modal window from being retitled or moved.
    QTimer::singleShot(0, this, [this] {
        QWidget* finestra = QApplication::activeModalWidget();
        if (!finestra || finestra->objectName() != QLatin1String("M72ConfigImpressora"))
            return;
        TradueixConfigImpressoraM61(finestra);
        finestra->adjustSize();
        PosicionaDialeg(finestra);
        if (OnShow)
            OnShow(finestra);
    });
    if (!dialeg.Execute(QApplication::activeWindow()))
        return false;
    // The choice is copied back first, and the configuration is then read from the caller's
    // printer, so the two agree.
    Impressora->CopiaCaracteristiques(copia);
    tM72ModeDispositiu mode;
    QString nom;
    DonaModeDispositiu(*Impressora, mode, nom);
    LlegeixConfiguracioImpressora(mode, nom, configuracio);
    // Replaces the width and length just read from the device mode, so it must come after that
    // read. The orientation it uses is the one the user has just accepted.
    const QSize fisica(TwipsAMm10(Impressora->MidaFisicaTwips().width()), TwipsAMm10(Impressora->MidaFisicaTwips().height()));
    const QSize paper = MidaPaperConfiguracio(fisica, configuracio.Orientacio == 2);
    configuracio.AmpladaPaper = quint16(paper.width());
    configuracio.LlargadaPaper = quint16(paper.height());
    return true;
}
