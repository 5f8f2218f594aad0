/*
 * Lets the user change a given printer object through two dialogs. The set-up dialog edits a
 * temporary copy: every choice in its window is applied to the copy at once, and the copy goes
 * back to the bound printer on acceptance. The print dialog instead carries the settings to the
 * platform's dialog in a temporary QPrinter and reads the answer from it. In both, a missing
 * printer or a cancel gives false and leaves the bound printer alone.
 */
#include "M72.Defs.DialegsWindows.h"

#include "M72.GLOB.h"
#include "PrinterSetupRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Numbers of the language texts for the window's title and labels.
constexpr int cTextTitol = 46100;
constexpr int cTextImpressora = 46101;
constexpr int cTextPaper = 46102;
constexpr int cTextSafata = 46103;
constexpr int cTextOrientacio = 46104;
constexpr int cTextVertical = 46105;
constexpr int cTextHoritzontal = 46106;
constexpr int cTextColor = 46107;

// Gives an empty text without the global object or its language, so the window still opens, with
// blank labels.
QString Text(int parNumero)
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(parNumero) : QString();
}

// Filling an empty combo makes its first item current, so the wanted index is set afterwards; -1
// leaves nothing selected. These steps emit change signals, which is why Mostra raises fMostrant
// around them. An empty list disables the combo.
void Omple(QComboBox* parCombo, const QStringList& parItems, int parIndex)
{
    parCombo->clear();
    parCombo->addItems(parItems);
    parCombo->setCurrentIndex(parIndex);
    parCombo->setEnabled(!parItems.isEmpty());
}

}  // namespace

TM72PrinterSetupDialog::TM72PrinterSetupDialog(QObject* AOwner) : QObject(AOwner) {}

bool TM72PrinterSetupDialog::Execute(QWidget* parParent)
{
    if (!Impressora)
        return false;
    // Made with the same service, because the copying passes the printer's index, which has a
    // meaning only within the same list.
    tM72Printer copia(Impressora->Servei());
    copia.CopiaCaracteristiques(*Impressora);
    // Holds a reference to the copy, which is declared first and so outlives the window.
    TM72ConfigImpressoraF finestra(copia, parParent);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    Impressora->CopiaCaracteristiques(copia);
    return true;
}

TM72PrintDialog::TM72PrintDialog(QObject* AOwner) : QObject(AOwner) {}

// Values below 1 become 1, so 0 gives one copy. The number is kept here and, if a printer is
// bound, in its settings too.
void TM72PrintDialog::PosaCopies(int parCopies)
{
    fCopies = std::max(1, parCopies);
    if (Impressora)
        Impressora->PosaCopies(fCopies);
}

// Fills a temporary QPrinter from the bound printer and this object's fields, shows the dialog on
// it, and copies the answer back to both.
bool TM72PrintDialog::Execute(QWidget* parParent)
{
    if (!Impressora)
        return false;
    QPrinter qprinter(QPrinter::HighResolution);
    const QString nom = Impressora->NomImpressora();
    const QString fitxer = Impressora->FitxerPDF();
    // An output file takes precedence over the printer's name. A name the system does not list is
    // not set, so the dialog then starts from QPrinter's own choice.
    if (!fitxer.isEmpty()) {
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(fitxer);
    } else if (QPrinterInfo::availablePrinterNames().contains(nom)) {
        qprinter.setPrinterName(nom);
    }
    qprinter.setCopyCount(Impressora->Copies());
    qprinter.setCollateCopies(Collate);
    qprinter.setColorMode(Impressora->Color() ? QPrinter::Color : QPrinter::GrayScale);
    qprinter.setPageOrientation(Impressora->Apaisada() ? QPageLayout::Landscape : QPageLayout::Portrait);
    qprinter.setFromTo(FromPage, ToPage);
    qprinter.setPrintRange(PrintRange == prSelection  ? QPrinter::Selection
                           : PrintRange == prPageNums ? QPrinter::PageRange
                                                      : QPrinter::AllPages);
    QPrintDialog dialeg(&qprinter, parParent);
    dialeg.setObjectName(QStringLiteral("M72DialegImpressio"));
    QAbstractPrintDialog::PrintDialogOptions opcions = QAbstractPrintDialog::PrintShowPageSize
                                                       | QAbstractPrintDialog::PrintCollateCopies;
    if (Options & poPageNums)
        opcions |= QAbstractPrintDialog::PrintPageRange;
    if (Options & poSelection)
        opcions |= QAbstractPrintDialog::PrintSelection;
    // The disabling flag wins: with 0x1 and 0x20 both set, printing to a file is not offered.
    if ((Options & poPrintToFile) && !(Options & poDisablePrintToFile))
        opcions |= QAbstractPrintDialog::PrintToFile;
    dialeg.setOptions(opcions);
    dialeg.setMinMax(MinPage, MaxPage);
    // Nothing has been written back up to here, so a cancel keeps the fields and the bound printer
    // as they were.
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    // A file instead of a printer: the printer and its settings stay, the pages go to the file.
    if (qprinter.outputFormat() == QPrinter::PdfFormat && !qprinter.outputFileName().isEmpty()) {
        PrintToFile = true;
        Impressora->PosaFitxerPDF(qprinter.outputFileName());
    } else if (!qprinter.printerName().isEmpty()) {
        PrintToFile = false;
        // The file must be cleared, because tM72Printer prefers a file to a printer whenever it
        // has one.
        Impressora->PosaFitxerPDF(QString());
        // Another printer starts from its own defaults; the same one keeps its paper source and paper.
        if (qprinter.printerName() != nom)
            Impressora->ActivaImpressora(qprinter.printerName());
    } else {
        // The system offered the dialog no printer: the bound one stays as it was.
        PrintToFile = !Impressora->FitxerPDF().isEmpty();
    }
    // Colour, orientation and copies are written after the possible change of printer.
    // ActivaImpressora replaces the settings with defaults and would otherwise wipe them out.
    Impressora->ActivaColor(qprinter.colorMode() == QPrinter::Color);
    Impressora->PosaApaisada(qprinter.pageLayout().orientation() == QPageLayout::Landscape);
    Collate = qprinter.collateCopies();
    PrintRange = qprinter.printRange() == QPrinter::Selection   ? prSelection
                 : qprinter.printRange() == QPrinter::PageRange ? prPageNums
                                                                : prAllPages;
    FromPage = qprinter.fromPage();
    ToPage = qprinter.toPage();
    PosaCopies(qprinter.copyCount());
    return true;
}

// Keeps a reference to the printer it is given, which must outlive the window. The controls write
// to it directly, without waiting for OK.
TM72ConfigImpressoraF::TM72ConfigImpressoraF(tM72Printer& parCopia, QWidget* parent) : QDialog(parent), fCopia(parCopia)
{
    setObjectName(QStringLiteral("M72ConfigImpressora"));
    setWindowTitle(Text(cTextTitol));
    ComboImpressora = new QComboBox(this);
    ComboImpressora->setObjectName(QStringLiteral("ComboImpressora"));
    ComboPaper = new QComboBox(this);
    ComboPaper->setObjectName(QStringLiteral("ComboPaper"));
    ComboSafata = new QComboBox(this);
    ComboSafata->setObjectName(QStringLiteral("ComboSafata"));
    auto* caixaOrientacio = new QGroupBox(Text(cTextOrientacio), this);
    auto* vertical = new QRadioButton(Text(cTextVertical), caixaOrientacio);
    auto* horitzontal = new QRadioButton(Text(cTextHoritzontal), caixaOrientacio);
    GrupOrientacio = new QButtonGroup(this);
    // The ids are the contract with Mostra and with the idClicked handler below: 0 upright, 1
    // landscape.
    GrupOrientacio->addButton(vertical, 0);
    GrupOrientacio->addButton(horitzontal, 1);
    auto* filaOrientacio = new QHBoxLayout(caixaOrientacio);
    filaOrientacio->addWidget(vertical);
    filaOrientacio->addWidget(horitzontal);
    CheckColor = new QCheckBox(Text(cTextColor), this);
    CheckColor->setObjectName(QStringLiteral("CheckColor"));
    Botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* formulari = new QFormLayout;
    formulari->addRow(Text(cTextImpressora), ComboImpressora);
    formulari->addRow(Text(cTextPaper), ComboPaper);
    formulari->addRow(Text(cTextSafata), ComboSafata);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(formulari);
    columna->addWidget(caixaOrientacio);
    columna->addWidget(CheckColor);
    columna->addWidget(Botons);
    setMinimumWidth(420);

    connect(Botons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Botons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ComboImpressora, &QComboBox::currentIndexChanged, this, [this](int parIndex) {
        if (fMostrant)
            return;
        // Papers, paper sources and colour depend on the printer, so after changing it all the
        // controls are loaded again from the copy.
        TriaImpressora(fCopia, parIndex);
        Mostra();
    });
    connect(ComboPaper, &QComboBox::currentIndexChanged, this, [this](int parIndex) {
        if (!fMostrant)
            TriaPaper(fCopia, parIndex);
    });
    connect(ComboSafata, &QComboBox::currentIndexChanged, this, [this](int parIndex) {
        if (!fMostrant)
            TriaSafata(fCopia, parIndex);
    });
    // Needs no fMostrant check: idClicked is emitted when the user clicks, not when Mostra checks
    // a button by code.
    connect(GrupOrientacio, &QButtonGroup::idClicked, this, [this](int parId) { TriaOrientacio(fCopia, parId == 1); });
    connect(CheckColor, &QCheckBox::toggled, this, [this](bool parColor) {
        // Unlike idClicked, toggled is also emitted by setChecked, so the flag keeps Mostra from
        // writing back what it is showing.
        if (!fMostrant)
            TriaColor(fCopia, parColor);
    });
    // The first load runs with the signals already connected, under the protection of fMostrant.
    Mostra();
}

void TM72ConfigImpressoraF::Mostra()
{
    fMostrant = true;
    // All the options are read before touching a control, so the whole window shows one state of
    // the copy.
    const tM72OpcionsConfigImpressora o = DonaOpcionsConfigImpressora(fCopia);
    Omple(ComboImpressora, o.Impressores, o.IndexImpressora);
    Omple(ComboPaper, o.Papers, o.IndexPaper);
    Omple(ComboSafata, o.Safates, o.IndexSafata);
    GrupOrientacio->button(o.Apaisada ? 1 : 0)->setChecked(true);
    CheckColor->setChecked(o.Color);
    CheckColor->setEnabled(o.SoportaColor);
    fMostrant = false;
}
