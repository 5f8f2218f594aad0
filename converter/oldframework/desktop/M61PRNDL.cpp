#include "M61PRNDL.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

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
    const int perDefecte = noms.indexOf(parServei.ImpressoraPerDefecte());
    return perDefecte < 0 ? 0 : perDefecte;
}

int DonaIndexImpressora(const QString& parNom)
{
    return DonaIndexImpressora(parNom, *ServeiImpressoresSistema());
}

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

void LlegeixDeImpressora(TW14ConfiguracioImpressora& parConfig, int parDefinicio, tM72Printer& parImpressora)
{
    LlegeixDeImpressora(parDefinicio, parImpressora);
    if (parImpressora.Printers().isEmpty() || !parImpressora.ModeDispositiu())
        return;
    const tM72ModeDispositiu& mode = *parImpressora.ModeDispositiu();
    parConfig.Orientacio = quint8(mode.dmOrientation & 0xFF);
    parConfig.Paper = quint16(mode.dmPaperSize);
    parConfig.LlargadaPaper = quint16(mode.dmPaperLength);
    parConfig.AmpladaPaper = quint16(mode.dmPaperWidth);
    parConfig.Safata = qint16(mode.dmDefaultSource);
    parConfig.ColorDispositiu = qint16(mode.dmColor);
    parConfig.Copies = quint16(mode.dmCopies);
    const QString nom = parImpressora.NomImpressora().left(132);
    if (nom != parConfig.NomDispositiu) {
        const auto& definicions = ImpressoresM61();
        const bool segona = !definicions[1].NomImpressora.isEmpty()
                            && DonaNomImpressora(definicions[1].NomImpressora, QString()) == NetejaNomImpressora(nom)
                            && DonaNomImpressora(definicions[0].NomImpressora, QString()) != NetejaNomImpressora(nom);
        parConfig.Definicio = definicions[segona ? 1 : 0];
    }
    parConfig.NomDispositiu = nom;
}

TM61PrintDialog::TM61PrintDialog(QObject* parPare) : QObject(parPare) {}

TM61PrintDialog::~TM61PrintDialog() = default;

bool TM61PrintDialog::Execute()
{
    QPrinter propia;
    QPrinter* impressora = Impressora ? Impressora : &propia;
    impressora->setCopyCount(std::max(Copies, 1));
    impressora->setCollateCopies(Collate);
    QPrintDialog dialeg(impressora, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions opcions = QAbstractPrintDialog::PrintShowPageSize;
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
    if (FromPage > 0)
        dialeg.setFromTo(FromPage, std::max(ToPage, FromPage));
    dialeg.setPrintRange(PrintRange == TM61PrintRange::prSelection  ? QAbstractPrintDialog::Selection
                         : PrintRange == TM61PrintRange::prPageNums ? QAbstractPrintDialog::PageRange
                                                                    : QAbstractPrintDialog::AllPages);
    // The old dialogs open at the bottom right of the working area.
    dialeg.adjustSize();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        dialeg.move(area.right() - dialeg.frameGeometry().width() - 2, area.bottom() - dialeg.frameGeometry().height() - 2);
    }
    if (OnShow)
        QTimer::singleShot(0, &dialeg, [this, &dialeg] { OnShow(&dialeg); });
    if (dialeg.exec() != QDialog::Accepted)
        return false;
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
    default:
        PrintRange = TM61PrintRange::prAllPages;
        break;
    }
    FromPage = dialeg.fromPage();
    ToPage = dialeg.toPage();
    return true;
}
