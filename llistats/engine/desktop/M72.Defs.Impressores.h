#pragma once

// The program's printer object: the printer list, the selected printer and its settings
// (orientation, paper, paper source, colour, copies, kept as the Windows device mode kept
// them, so that stored preferences and report definitions keep their numbers), with caches
// of the printer's sources, papers and colour capability. The facts come from a printer
// service (CUPS and Qt PrintSupport in the program, a stand-in in tests). It is also the
// engine's printer: pages are painted on a QPrinter.

#include "Llistats.Motor.Item.h"

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <optional>

struct tM72SafataImpressora {
    QString Nom;  // at most 24 characters
    int Codi = 0;
};

struct tM72PaperImpressora {
    QString Nom;  // at most 64 characters
    int Codi = 0;
    QSize MidaMm10;  // width and height in tenths of a millimetre
};

// What the printers of the system offer.
class tM72ServeiImpressores {
public:
    virtual ~tM72ServeiImpressores() = default;
    virtual QStringList Impressores() const = 0;
    virtual QString ImpressoraPerDefecte() const = 0;
    virtual QList<tM72SafataImpressora> Safates(const QString& parImpressora) const = 0;
    virtual QList<tM72PaperImpressora> Papers(const QString& parImpressora) const = 0;
    virtual bool EsColor(const QString& parImpressora) const = 0;
    // A named paper size of the printer for this run; false when the printer cannot take it.
    virtual bool AfegeixFormulari(const QString& parImpressora, const QString& parNom, const QSize& parMidaMm10) = 0;
};

// The system's printers through CUPS and Qt PrintSupport, shared by every printer object.
std::shared_ptr<tM72ServeiImpressores> ServeiImpressoresSistema();

constexpr quint32 DM_ORIENTATION = 0x1;
constexpr quint32 DM_PAPERSIZE = 0x2;
constexpr quint32 DM_DEFAULTSOURCE = 0x200;
constexpr quint32 DM_COLOR = 0x800;
constexpr int cPaperDefUsuari = 256;

struct tM72ModeDispositiu {
    quint32 dmFields = 0;
    int dmOrientation = 1;  // 1 portrait, 2 landscape
    int dmPaperSize = 0;
    int dmPaperLength = 0;  // tenths of a millimetre, for the user size
    int dmPaperWidth = 0;
    int dmDefaultSource = 0;
    int dmColor = 1;        // 1 monochrome, 2 colour
    int dmCopies = 1;
};

class tM72Printer : public tLLImpressora {
public:
    explicit tM72Printer(std::shared_ptr<tM72ServeiImpressores> parServei = ServeiImpressoresSistema());
    ~tM72Printer() override;

    // --- The platform printer's own
    QStringList Printers() const;
    int PrinterIndex() const { return fIndex; }
    // -1 selects the system's default printer; the device mode becomes the printer's default.
    void PosaPrinterIndex(int parIndex);
    QString NomImpressora() const;
    // The service the printer object asks (a dialog's working copy asks the same one).
    std::shared_ptr<tM72ServeiImpressores> Servei() const { return fServei; }
    const std::optional<tM72ModeDispositiu>& ModeDispositiu() const { return fMode; }

    // --- Caches
    void RefrescaCaches();
    QList<tM72SafataImpressora> GetPaperBins();
    int GetPaperBinNumeroPosicio();
    void SelectPaperBin(int parNumeroPosicioBIN);
    QList<tM72PaperImpressora> GetPaperFormats();
    int GetPaperID();
    QString GetPaperFormatTxt(int parID);
    void SelectPaperFormat(int parValorID);
    // Height and width in tenths of a millimetre despite their names.
    void BuscaPaperFormat(int parValorID, double parAltoDefUsuarioCm, double parAnchoDefUsuarioCm, bool parEsApaisat);
    bool SoportaColor();
    bool EstaColorActivat();
    void ActivaColor(bool parActiva);
    int BuscaPrinterIndexImpressora(const QString& parNomImpressora) const;
    void ActivaImpressora(const QString& parNomImpressora);
    void CopiaCaracteristiques(const tM72Printer& parOrigen);

    // Pages go to this PDF file instead of the printer (tests, "print to file").
    void PosaFitxerPDF(const QString& parFitxer) { fFitxerPDF = parFitxer; }
    const QString& FitxerPDF() const { return fFitxerPDF; }

    // --- The engine's printer
    bool Apaisada() const override;
    void PosaApaisada(bool parApaisada) override;
    bool SeleccionaPaper(int parCodi, bool parApaisat, int parAmpladaMm10, int parAlcadaMm10) override;
    QSize MidaFisicaTwips() const override;
    QSize MidaImprimibleTwips() const override;
    QPoint OrigenImprimibleTwips() const override;
    int Copies() const override;
    void PosaCopies(int parCopies) override;
    bool Imprimint() const override;
    // Raises ELLError, with the reason, when the printer or the file cannot start the document.
    void ComencaDocument(const QString& parTitol) override;
    void NovaPlana() override;
    void AcabaDocument() override;
    void AbandonaDocument() override;
    tLLCanvas* Canvas() override;
    bool Color() const override;

private:
    tM72ModeDispositiu modePerDefecte(const QString& parImpressora) const;
    QSize midaPaperMm10() const;
    void preparaQPrinter();
    QString motiuNoComenca() const;

    std::shared_ptr<tM72ServeiImpressores> fServei;
    int fIndex = -1;
    std::optional<tM72ModeDispositiu> fMode;
    bool fCacheInicialitzada = false;
    bool fCacheSoportaColor = false;
    bool fCacheEstaColorActivat = false;
    QList<tM72SafataImpressora> fCachePaperBins;
    QList<tM72PaperImpressora> fCachePaperFormats;
    int fCachePaperID = 0;
    QString fFitxerPDF;
    std::unique_ptr<QPrinter> fQPrinter;
    std::unique_ptr<QPainter> fPainter;
    std::unique_ptr<tLLCanvas> fCanvas;
};

// The name of the form added for a size (continuous paper by its known lengths).
QString NomFormulariPaper(int parCodiDesitjat, int parAlcadaMm10, int parAmpladaMm10);
