/*
 * Keeps a chosen printer with its paper, source, colour and copies, and prints documents on it or
 * to a PDF file. The choice is an index into the service's list. Changing it replaces the settings
 * in fMode with defaults and marks the caches stale, so a new printer must be activated before its
 * settings are adjusted. Without a printer fMode is empty, and the setters that write to it do
 * nothing. A document starts with ComencaDocument, draws on Canvas, passes pages with NovaPlana
 * and ends with AcabaDocument or AbandonaDocument.
 */
#include "M72.Defs.Impressores.h"

#include "PainterCanvas.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>

#include <cmath>

// Sizes are in tenths of a millimetre. The table is consulted only for code 0: height 2794 with
// width 2159 gives the 11-inch name. Others are named by whole millimetres with the tenths
// dropped, so 2970 by 2100 gives "Veltr 210 x 297 mm".
QString NomFormulariPaper(int parCodiDesitjat, int parAlcadaMm10, int parAmpladaMm10)
{
    if (parCodiDesitjat == 0) {
        struct Continu {
            int H;
            int W1, W2;
            const char* Nom;
        };
        // Height, two accepted widths and name; the widths are repeated where just one is valid.
        static const Continu table[] = {{3048, 2100, 2100, "Contínuo 12\""}, {2794, 2100, 2159, "Contínuo 11\""},
                                        {2286, 2100, 2100, "Contínuo  9\""}, {2032, 2100, 2100, "Contínuo  8\""},
                                        {1016, 2100, 2100, "Contínuo  4\""}, {762, 2100, 2100, "Contínuo  3\""}};
        for (const Continu& c : table)
            if (parAlcadaMm10 == c.H && (parAmpladaMm10 == c.W1 || parAmpladaMm10 == c.W2))
                return QString::fromUtf8(c.Nom);
    }
    return QStringLiteral("Veltr %1 x %2 mm").arg(parAmpladaMm10 / 10).arg(parAlcadaMm10 / 10);
}

tM72Printer::tM72Printer(std::shared_ptr<tM72ServeiImpressores> parServei) : fServei(std::move(parServei))
{
    // An index out of range selects the service's default printer.
    PosaPrinterIndex(-1);
}

tM72Printer::~tM72Printer()
{
    // Closes a document left open, so that the painter is not still active on the QPrinter while
    // the members are destroyed.
    if (fPainter && fPainter->isActive())
        fPainter->end();
}

QStringList tM72Printer::Printers() const
{
    return fServei->Impressores();
}

QString tM72Printer::NomImpressora() const
{
    // With no printer the index is -1, and value then gives an empty name instead of failing.
    return Printers().value(fIndex);
}

tM72ModeDispositiu tM72Printer::modePerDefecte(const QString& parImpressora) const
{
    tM72ModeDispositiu mode;
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE;
    const QList<tM72PaperImpressora> papers = fServei->Papers(parImpressora);
    // Starts from the first paper listed and changes to code 9 if it appears: 1, 5, 9 gives 9,
    // while 1, 5 gives 1. A printer without papers gets 0.
    mode.dmPaperSize = papers.isEmpty() ? 0 : papers.first().Codi;
    for (const tM72PaperImpressora& paper : papers)
        if (paper.Codi == 9)  // A4 where the printer has it
            mode.dmPaperSize = 9;
    if (fServei->EsColor(parImpressora)) {
        // The flag is set only for colour printers. ActivaColor relies on it to ignore the others.
        mode.dmFields |= DM_COLOR;
        mode.dmColor = 2;
    }
    return mode;
}

void tM72Printer::PosaPrinterIndex(int parIndex)
{
    const QStringList printers = Printers();
    // If the default printer is not in the list either, the index stays at -1 and fMode empty, the
    // state that stands for no printer.
    if (parIndex < 0 || parIndex >= printers.size())
        parIndex = int(printers.indexOf(fServei->ImpressoraPerDefecte()));
    fIndex = parIndex;
    fMode.reset();
    if (fIndex >= 0)
        fMode = modePerDefecte(printers.at(fIndex));
    // The caches still describe the previous printer. They are read again on the first query or by
    // an explicit refresh.
    fCacheInicialitzada = false;
}

void tM72Printer::RefrescaCaches()
{
    const QString printer = NomImpressora();
    fCacheSoportaColor = !printer.isEmpty() && fServei->EsColor(printer);
    // Colour counts as active only if there are settings, the printer supports it, the field is
    // marked as present and its value is 2.
    fCacheEstaColorActivat =
        fMode && fCacheSoportaColor && (fMode->dmFields & DM_COLOR) && fMode->dmColor == 2;
    fCachePaperID = fMode ? fMode->dmPaperSize : 0;
    fCachePaperBins.clear();
    fCachePaperFormats.clear();
    if (!printer.isEmpty()) {
        // Iterates over copies, because the names are shortened to 24 characters here and to 64
        // for the papers below.
        for (tM72SafataImpressora bin : fServei->Safates(printer)) {
            bin.Nom = bin.Nom.left(24);
            fCachePaperBins << bin;
        }
        for (tM72PaperImpressora paper : fServei->Papers(printer)) {
            paper.Nom = paper.Nom.left(64);
            fCachePaperFormats << paper;
        }
    }
    fCacheInicialitzada = true;
}

QList<tM72SafataImpressora> tM72Printer::GetPaperBins()
{
    if (!fCacheInicialitzada)
        RefrescaCaches();
    return fCachePaperBins;
}

// Position counted from 1, as SelectPaperBin expects it: the first source gives 1. Without
// settings, or if the current source is not in the list, the answer is -1.
int tM72Printer::GetPaperBinNumeroPosicio()
{
    if (!fMode)
        return -1;
    const QList<tM72SafataImpressora> bins = GetPaperBins();
    for (int i = 0; i < bins.size(); ++i)
        if (bins[i].Codi == fMode->dmDefaultSource)
            return i + 1;
    return -1;
}

void tM72Printer::SelectPaperBin(int parNumeroPosicioBIN)
{
    if (!fMode)
        return;
    const QList<tM72SafataImpressora> bins = GetPaperBins();
    fMode->dmFields |= DM_DEFAULTSOURCE;
    // With three sources, positions 1 to 3 take their codes; 0, 4 or a negative position store
    // code 0.
    fMode->dmDefaultSource =
        parNumeroPosicioBIN >= 1 && parNumeroPosicioBIN <= bins.size() ? bins[parNumeroPosicioBIN - 1].Codi : 0;
}

QList<tM72PaperImpressora> tM72Printer::GetPaperFormats()
{
    if (!fCacheInicialitzada)
        RefrescaCaches();
    return fCachePaperFormats;
}

int tM72Printer::GetPaperID()
{
    if (!fCacheInicialitzada)
        RefrescaCaches();
    return fCachePaperID;
}

QString tM72Printer::GetPaperFormatTxt(int parID)
{
    for (const tM72PaperImpressora& paper : GetPaperFormats())
        if (paper.Codi == parID)
            return paper.Nom;
    return {};
}

void tM72Printer::SelectPaperFormat(int parValorID)
{
    if (fMode) {
        fMode->dmPaperSize = parValorID;
        fMode->dmFields |= DM_PAPERSIZE;
    }
    // The paper code is cached too, so GetPaperID would return the old one without this refresh.
    RefrescaCaches();
}

namespace {

// The index of the paper for the size, from the last down: an exact match in the
// orientation asked, else the nearest height among those at most 10 mm narrower.
int buscaMidaPaper(const QList<tM72PaperImpressora>& parPapers, int parH, int parW, bool parApaisat, bool& parExacte)
{
    parExacte = false;
    for (int i = int(parPapers.size()) - 1; i >= 0; --i) {
        const int x = parPapers[i].MidaMm10.width();
        const int y = parPapers[i].MidaMm10.height();
        if (x == 0)
            continue;
        // For landscape the request is compared crosswise: height 2100 and width 2970 match a
        // paper listed as 2100 by 2970.
        if (parApaisat ? (x == parH && y == parW) : (y == parH && x == parW)) {
            parExacte = true;
            return i;
        }
    }
    int chosen = -1;
    for (int i = int(parPapers.size()) - 1; i >= 0; --i) {
        const int x = parPapers[i].MidaMm10.width();
        const int y = parPapers[i].MidaMm10.height();
        // Drops papers of unknown width and those narrower by 100 tenths or more: for 2100 asked,
        // 2001 passes and 2000 does not. Wider papers have no limit.
        if (x == 0 || std::abs(x) <= parW - 100)
            continue;
        if (chosen < 0) {
            chosen = i;
            continue;
        }
        const int dy = std::abs(y - parH);
        const int bestDy = std::abs(parPapers[chosen].MidaMm10.height() - parH);
        // Equal heights are decided by the nearer width. On a full tie the one found first stays,
        // which is the later one in the list.
        if (dy < bestDy
            || (dy == bestDy && std::abs(x - parW) < std::abs(parPapers[chosen].MidaMm10.width() - parW)))
            chosen = i;
    }
    return chosen;
}

}  // namespace

// Selects the paper that best fits a size, registering a new form if no exact one exists. Both
// sizes are used as tenths of a millimetre, despite their names: 2970 and 2100 for an A4.
// parValorID has no influence.
void tM72Printer::BuscaPaperFormat(int parValorID, double parAltoDefUsuarioCm, double parAnchoDefUsuarioCm,
                                   bool parEsApaisat)
{
    const int H = int(std::lround(parAltoDefUsuarioCm));
    const int W = int(std::lround(parAnchoDefUsuarioCm));
    const QString printer = NomImpressora();
    int wanted = 0;
    (void)parValorID;
    if (!printer.isEmpty()) {
        QList<tM72PaperImpressora> papers = fServei->Papers(printer);
        bool exact = false;
        int index = buscaMidaPaper(papers, H, W, parEsApaisat, exact);
        wanted = index >= 0 ? papers[index].Codi : 0;
        if (!exact) {
            // A nearest paper, if found, gives a nonzero code and so the generic name; the
            // continuous names come into play when nothing was near enough.
            const QString name = NomFormulariPaper(wanted, H, W);
            bool known = false;
            for (const tM72PaperImpressora& paper : papers)
                known = known || paper.Nom == name;
            if (!known)
                fServei->AfegeixFormulari(printer, name, QSize(W, H));
            // The list is read and searched again because the form may have joined it. If this
            // search finds nothing, the earlier code is kept.
            papers = fServei->Papers(printer);
            index = buscaMidaPaper(papers, H, W, parEsApaisat, exact);
            wanted = index >= 0 ? papers[index].Codi : wanted;
        }
    }
    if (fMode) {
        // A paper with a code defines its own size, so the explicit measures are cleared. Code 0
        // means that none was found, and the size asked is stored as a user-defined paper.
        if (wanted != 0) {
            fMode->dmPaperSize = wanted;
            fMode->dmPaperLength = 0;
            fMode->dmPaperWidth = 0;
        } else {
            fMode->dmPaperSize = cPaperDefUsuari;
            fMode->dmPaperLength = H;
            fMode->dmPaperWidth = W;
        }
        fMode->dmOrientation = parEsApaisat ? 2 : 1;
    }
    RefrescaCaches();
}

bool tM72Printer::SoportaColor()
{
    if (!fCacheInicialitzada)
        RefrescaCaches();
    return fCacheSoportaColor;
}

bool tM72Printer::EstaColorActivat()
{
    if (!SoportaColor())
        return false;
    return fCacheEstaColorActivat;
}

void tM72Printer::ActivaColor(bool parActiva)
{
    if (EstaColorActivat() == parActiva || !fMode)
        return;
    // Without this flag the printer has no colour setting, so the request is ignored.
    if (!(fMode->dmFields & DM_COLOR))
        return;
    fMode->dmColor = parActiva ? 2 : 1;
    // Kept in step by hand, which saves asking the service for everything again.
    fCacheEstaColorActivat = parActiva;
}

// Tries an exact name, then one name being the start of the other, and last the longest common
// beginning of at least 10 characters. "Oficina Planta 1" finds "Oficina Planta 2" with 15 in
// common; "Caja 1" and "Caja 2" share 5 and give -1.
int tM72Printer::BuscaPrinterIndexImpressora(const QString& parNomImpressora) const
{
    // Every name starts with the empty text, so without this check an empty name would select the
    // first printer.
    if (parNomImpressora.isEmpty())
        return -1;
    const QStringList printers = Printers();
    if (const int exact = int(printers.indexOf(parNomImpressora)); exact >= 0)
        return exact;
    // A name with a port suffix and the bare name find each other.
    for (int i = 0; i < printers.size(); ++i)
        if (printers[i].startsWith(parNomImpressora) || parNomImpressora.startsWith(printers[i]))
            return i;
    int best = -1;
    int bestRun = 0;
    for (int i = 0; i < printers.size(); ++i) {
        int run = 0;
        while (run < printers[i].size() && run < parNomImpressora.size() && printers[i][run] == parNomImpressora[run])
            ++run;
        if (run > bestRun) {
            bestRun = run;
            best = i;
        }
    }
    return bestRun >= 10 ? best : -1;
}

void tM72Printer::ActivaImpressora(const QString& parNomImpressora)
{
    // A name not found gives -1, which selects the default printer.
    PosaPrinterIndex(BuscaPrinterIndexImpressora(parNomImpressora));
    RefrescaCaches();
}

// Copies the index and not the name, so both objects must list the same printers in the same
// order. An open document is not copied.
void tM72Printer::CopiaCaracteristiques(const tM72Printer& parOrigen)
{
    PosaPrinterIndex(parOrigen.fIndex);
    // Replaces the defaults that PosaPrinterIndex has just set.
    if (fMode && parOrigen.fMode)
        fMode = parOrigen.fMode;
    fFitxerPDF = parOrigen.fFitxerPDF;
    RefrescaCaches();
}

// --- The engine's printer ----------------------------------------------------------------

bool tM72Printer::Apaisada() const
{
    return fMode && fMode->dmOrientation == 2;
}

void tM72Printer::PosaApaisada(bool parApaisada)
{
    if (fMode)
        fMode->dmOrientation = parApaisada ? 2 : 1;
}

bool tM72Printer::SeleccionaPaper(int parCodi, bool parApaisat, int parAmpladaMm10, int parAlcadaMm10)
{
    // Set first because SelectPaperFormat, used when the printer has the code, leaves the
    // orientation alone.
    PosaApaisada(parApaisat);
    for (const tM72PaperImpressora& paper : GetPaperFormats())
        if (paper.Codi == parCodi && parCodi != cPaperDefUsuari) {
            SelectPaperFormat(parCodi);
            return true;
        }
    // Reached for a user-defined paper or a code the printer lacks. The height goes before the
    // width here, the reverse of this method's own parameters.
    BuscaPaperFormat(cPaperDefUsuari, parAlcadaMm10, parAmpladaMm10, parApaisat);
    return true;
}

// Size without applying the orientation, which the callers add. It tries the user-defined
// measures, the printer's list and then Qt's table of Windows paper codes, and ends with 2100 by
// 2970, as it does without settings.
QSize tM72Printer::midaPaperMm10() const
{
    if (!fMode)
        return QSize(2100, 2970);
    if (fMode->dmPaperSize == cPaperDefUsuari && fMode->dmPaperWidth > 0)
        return QSize(fMode->dmPaperWidth, fMode->dmPaperLength);
    const QString printer = NomImpressora();
    if (!printer.isEmpty())
        for (const tM72PaperImpressora& paper : fServei->Papers(printer))
            if (paper.Codi == fMode->dmPaperSize)
                return paper.MidaMm10;
    const QPageSize size(QPageSize::id(fMode->dmPaperSize));
    if (size.isValid()) {
        const QSizeF mm = size.size(QPageSize::Millimeter);
        return QSize(int(std::lround(mm.width() * 10)), int(std::lround(mm.height() * 10)));
    }
    return QSize(2100, 2970);
}

QSize tM72Printer::MidaFisicaTwips() const
{
    // An A4 of 2100 by 2970 gives 11906 by 16838 twips, and 16838 by 11906 in landscape.
    QSize mm10 = midaPaperMm10();
    if (Apaisada())
        mm10.transpose();
    // 1440 twips an inch of 254 tenths of a millimetre.
    return QSize(int(std::lround(mm10.width() * 1440.0 / 254.0)), int(std::lround(mm10.height() * 1440.0 / 254.0)));
}

QSize tM72Printer::MidaImprimibleTwips() const
{
    // The whole sheet counts as printable, with its origin at 0, 0. This has to agree with the
    // full page and zero margins set in preparaQPrinter.
    return MidaFisicaTwips();
}

QPoint tM72Printer::OrigenImprimibleTwips() const
{
    return {};
}

int tM72Printer::Copies() const
{
    return fMode ? fMode->dmCopies : 1;
}

void tM72Printer::PosaCopies(int parCopies)
{
    if (fMode)
        fMode->dmCopies = std::max(1, parCopies);
}

bool tM72Printer::Imprimint() const
{
    return fPainter && fPainter->isActive();
}

void tM72Printer::preparaQPrinter()
{
    // A new QPrinter for each document takes the settings of this moment; later changes do not
    // reach a document already begun.
    fQPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!fFitxerPDF.isEmpty()) {
        fQPrinter->setOutputFormat(QPrinter::PdfFormat);
        fQPrinter->setOutputFileName(fFitxerPDF);
    } else {
        fQPrinter->setPrinterName(NomImpressora());
    }
    const QSize mm10 = midaPaperMm10();
    // Takes the size unturned, since the orientation is set separately below. The exact match
    // keeps Qt from replacing it with a standard size that is merely close.
    fQPrinter->setPageSize(QPageSize(QSizeF(mm10.width() / 10.0, mm10.height() / 10.0), QPageSize::Millimeter,
                                     QString(), QPageSize::ExactMatch));
    fQPrinter->setPageOrientation(Apaisada() ? QPageLayout::Landscape : QPageLayout::Portrait);
    fQPrinter->setFullPage(true);
    fQPrinter->setPageMargins(QMarginsF(0, 0, 0, 0));
    fQPrinter->setCopyCount(Copies());
    fQPrinter->setColorMode(Color() ? QPrinter::Color : QPrinter::GrayScale);
}

// Goes from the most specific cause to the general one. It reads fQPrinter, so it may be called
// only after preparaQPrinter.
QString tM72Printer::motiuNoComenca() const
{
    if (!fFitxerPDF.isEmpty())
        return QStringLiteral("no se puede crear el fichero %1").arg(fFitxerPDF);
    const QString printer = NomImpressora();
    if (printer.isEmpty())
        return QStringLiteral("no hay ninguna impresora instalada en este equipo");
    if (fQPrinter->outputFormat() != QPrinter::NativeFormat || fQPrinter->printerName() != printer)
        return QStringLiteral("la impresora %1 no está disponible en este equipo").arg(printer);
    return QStringLiteral("la impresora %1 no ha aceptado el documento").arg(printer);
}

void tM72Printer::ComencaDocument(const QString& parTitol)
{
    preparaQPrinter();
    // The name is set before begin, which is what opens the job.
    fQPrinter->setDocName(parTitol);
    fPainter = std::make_unique<QPainter>();
    if (!fPainter->begin(fQPrinter.get())) {
        // Drops the painter so that Imprimint answers false once the error has been thrown.
        fPainter.reset();
        // Said, never taken for a document that printed.
        throw ELLError(QStringLiteral("No se ha podido empezar a imprimir: %1.").arg(motiuNoComenca()));
    }
    fCanvas = std::make_unique<tLLCanvasPainter>(*fPainter);
}

void tM72Printer::NovaPlana()
{
    // Calls without an open document are ignored. As begin already provides the first page, this
    // is for the pages after it.
    if (Imprimint())
        fQPrinter->newPage();
}

void tM72Printer::AcabaDocument()
{
    // The canvas draws through the painter, so it goes first. With no document open, the whole
    // method has no effect.
    fCanvas.reset();
    if (fPainter)
        fPainter->end();
    fPainter.reset();
}

void tM72Printer::AbandonaDocument()
{
    // Read at the start, because AcabaDocument discards the painter on which the answer depends.
    const bool imprimint = Imprimint();
    // A print to a file has no job to cancel: ending it would leave the pages drawn so far as
    // if they were the whole document.
    const QString fitxer = imprimint && fQPrinter->outputFormat() == QPrinter::PdfFormat ? fQPrinter->outputFileName() : QString();
    if (imprimint)
        fQPrinter->abort();
    // Ends the painter before the file is removed, so that it is no longer being written.
    AcabaDocument();
    if (!fitxer.isEmpty())
        QFile::remove(fitxer);
}

tLLCanvas* tM72Printer::Canvas()
{
    // Null outside a document; the pointer stops being valid when the document ends.
    return fCanvas.get();
}

bool tM72Printer::Color() const
{
    // Reads the settings directly, without the caches, so it can be const and asks nothing of the
    // service.
    return fMode && (fMode->dmFields & DM_COLOR) && fMode->dmColor == 2;
}
