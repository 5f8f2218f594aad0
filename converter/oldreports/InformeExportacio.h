#pragma once

// The export of an old report to a file: the kinds and their file names, the save dialog's
// filter, the last format chosen ("VECL1"), and the writers that the formula items and the
// sections feed while a page is generated without canvas: fixed-column text and delimited text
// in the OEM code page (CP850) with CR LF line ends, and workbooks of one cell per item. PDF and
// per-page recordings (".001", ".002" ...) are written page by page by the export driver.

#include "InformeImpressio.h"
#include "M72.Defs.Errors.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CodificadorCodePage;
class QIODevice;
class TFormula;
class TInforme;
class tLLEscriptorPDF;
class tLLLlibreCalcul;

// TipusExportacio: the save dialog's filter index is the kind plus one.
enum TTipusExportacio : quint8 {
    teTexte = 0,
    teTexteDelimitat = 1,
    teExcel = 2,
    teExcelTitols = 3,
    tePDF = 4,
    teFacturae = 5,
    teFacturaeSignada = 6,
    teMetafitxers = 7,
};

// "Texto", "Texto Delimitado" ... for kinds 0..6.
QString DescripcioExportacio(int parTipus);
// "txt", "csv", "xls", "xls", "pdf", "xml", "xsig"; "" for kind 7.
QString ExtensioExportacio(int parTipus);
// The name with the kind's extension in capitals added when it has no "." at all.
QString NomAmbExtensioExportacio(const QString& parNom, int parTipus);
// "Texto (*.txt)|*.txt|..." for kinds 0..4, and 5, 6 with the invoice formats.
QString FiltreExportacio(bool parFormatsFactura);
// The filter index stored as the last choice in "VECL1" (0 when none or unreadable), and its
// storing (VERSION "000001", NUMERO_OPCION).
int CarregaOpcioExportacio();
void GravaOpcioExportacio(int parIndexFiltre);
// The name of sheet parIndex (from 0) of a workbook export: the report title cut to 31
// characters, trimmed, "/ \ ? * [ ]" turned into spaces, trimmed again; from the second sheet on
// followed by " " and its number.
QString NomFullaExportacio(const QString& parTitol, int parIndex);

// How a formula's value is written.
enum class TClasseValorExportat { Texte, Numero, Moneda, Data };

// What a formula item hands over when it prints during an export.
struct TItemExportat {
    qint32 CoordenadaExport = 0;
    TClasseValorExportat Classe = TClasseValorExportat::Texte;
    // The formatted value (Texte, Numero), the number (Numero, Moneda: a double; Moneda in the
    // data's currency), or the date (Data; an invalid or null date is no date).
    QString Text;
    QVariant Valor;
    // The item's print condition was false: an empty value is written.
    bool CondicioFalsa = false;
    // Kind 3: the column title (the item's own, else the nearest label's caption).
    QString Titol;
};

// Field of kind 0: text padded and cut to |width| + 1; dates yyyymmdd (empty when none) and
// other values trimmed, right-aligned in |width|.
QString CampTexteFix(const TItemExportat& parItem);
// Field of kind 1: quoted text (inner quotes turned to apostrophes), dates yyyymmdd, other
// values trimmed; a comma after it when the width is positive.
QString CampTexteDelimitat(const TItemExportat& parItem);

// The writers of kinds 0 to 3 and their position, from the creation of the file to its closing;
// the run hands them its formula items and the ends of its sections.
class TEscriptorExportacio : public TSortidaExportacio {
public:
    // Creates (or empties) the file of kind 0 or 1, or prepares the workbook of kind 2 or 3
    // (the 97-2003 format, its first sheet named after parTitol). Raises EM72Error when the file
    // cannot be created.
    TEscriptorExportacio(int parTipus, const QString& parFitxer, const QString& parTitol);
    ~TEscriptorExportacio() override;

    int Tipus() const { return fTipus; }
    // The data are stored in euros / shown in euros (currency cells converted when they differ).
    bool MonedaDadesEuros = true, MonedaMostradaEuros = true;

    // One formula item printed; nothing for a width of 0.
    void EscriuItem(const TItemExportat& parItem);
    // The end of a printed section: a line end after what the section wrote (kind 1 replaces
    // the last separator, and only a separator), or the next row (the next sheet past 65535
    // rows, 65534 with titles).
    void FiLinia();
    // Writes the workbook (sheets named, used columns sized) or closes the text file.
    void Tanca();

    // The run's side: the item's value by its kind (a money item in the data's currency), its
    // title for kind 3; the section counter goes up at every section end.
    void EscriuFormula(TFormula& parItem, const QString& parText, const TValorAval& parValor,
                       bool parCondicio) override;
    void FiLiniaExportacio() override;
    int ComptadorSeccions() const { return fSeccions; }
    // Told the section counter after every section (the progress dialog shows it).
    std::function<void(int Seccio)> OnSeccio;

    int Fulla() const { return fFulla; }
    int Fila() const { return fFila; }

private:
    void EscriuCella(const TItemExportat& parItem);
    void EscriuBytes(const QByteArray& parBytes);
    void AjustaColumnes();
    int fTipus;
    QString fFitxer;
    QString fTitol;
    QFile fSortida;
    std::unique_ptr<CodificadorCodePage> fCodificador;
    std::unique_ptr<tLLLlibreCalcul> fLlibre;
    int fFulla = 0, fFila = 0, fColumna = 0, fColumnaMaxima = -1;
    bool fEscritEnSeccio = false;
    bool fSeparadorAlFinal = false;
    bool fTitolsEnUs = false;
    int fSeccions = 0;
    QHash<const TFormula*, QString> fTitols;
};

// Kind 3's title of a formula: the caption of the label nearest to it on its own page, else the
// title already given to the nearest formula there; empty when neither exists.
QString TitolExportacioFormula(const TFormula& parItem, const QHash<const TFormula*, QString>& parTitolsDonats);
// The value of a formula as the writers take it.
TItemExportat ItemExportatDeFormula(const TFormula& parItem, const QString& parText, const TValorAval& parValor,
                                    bool parCondicio);

// The PDF page of a report (twips, y negative) for its paper: Papel 0 from AnchoPapel and
// AltoPapel, -1 as paper code 9, any other code its size; exchanged for a forced landscape.
QPoint MidaPlanaExportacio(const TInforme& parInforme);

// The pages of kind 4 go to one PDF document; when parNoRectificable the file is protected
// (printing and copying only) through OnProtegeixPDF.
class TDocumentPDFExportacio {
public:
    TDocumentPDFExportacio(const QString& parFitxer, bool parNoRectificable);
    ~TDocumentPDFExportacio();
    // A new page of (width + 100) x (height + 100) twips; its canvas lives until AcabaPlana.
    class tLLCanvas* ComencaPlana(const QPoint& parMidaTwips);
    void AcabaPlana();
    // Writes the file; raises EM72Error when it cannot be written or protected.
    void Acaba();
    // The file will be protected; raises EM72Error when this computer cannot protect it.
    void Protegeix();
    const QString& Fitxer() const { return fFitxer; }

private:
    QString fFitxer;
    bool fNoRectificable = false;
    std::unique_ptr<class QBuffer> fMemoria;
    std::unique_ptr<tLLEscriptorPDF> fEscriptor;
};

// The collecting-PDF mode of the preview and the mail windows: while it is on, every PDF export
// outside the print thread adds its pages to one shared document, the file the first of them
// named; the document is written when the mode ends. Ending it without a document does nothing.
void ComencaRecollidaPDF();
void AcabaRecollidaPDF();
bool RecollintPDF();
// The file of the shared document; empty when none is open.
QString FitxerRecollidaPDF();
// The shared document other exports add their pages to (the RTF mail merge's): made on first
// use for parFitxer, protected when parNoRectificable; null while the mode is off.
TDocumentPDFExportacio* DocumentRecollidaPDF(const QString& parFitxer, bool parNoRectificable);

// Protects a PDF so that it can be printed and copied from but not changed; set once at start-up
// by the report windows' installation (the program's PDF module). Unset, a protected export fails.
extern std::function<QByteArray(const QByteArray& Pdf)> OnProtegeixPDF;

// The file of page n of a recording export: base + "." + n in three digits, or the base itself
// when it ends in ".PW" (then only the first page is written).
QString NomFitxerMetafitxer(const QString& parBase, int parPagina);
bool EsBaseUnicaMetafitxer(const QString& parBase);
// A recorded page written to the page file parNom (local), as the print queue keeps them; raises
// the file's error.
void EscriuMetafitxer(const QString& parNom, const tLLPaginaGravada& parRegistres, double parDpi);

// The export dialog as the export proper sees it.
class TProgresExportacio {
public:
    virtual ~TProgresExportacio() = default;
    virtual void PosaTitol(const QString& parTitol) = 0;
    virtual void MostraText(const QString& parText) = 0;
    // Lets pending window messages through (the dialog's Cancel is seen there).
    virtual void ProcessaMissatges() = 0;
};

// What an export takes from the report and the queued job besides the run.
struct TOpcionsExportacio {
    // Job keyword "NO_RECTIFICAR_PDF": the PDF can be printed and copied from only.
    bool NoRectificable = false;
    bool MonedaDadesEuros = true, MonedaMostradaEuros = true;
    // The page of PDF and recording exports (twips, y negative): MidaPlanaExportacio.
    QPoint MidaPlana{11906, -16838};
};

// The export proper of kinds 0 to 4 and 7 into parFitxer (for kind 7 the base name): the text
// and workbook kinds generate every page without canvas while the items write; PDF and recording
// kinds draw the pages of the run's range, one PDF page or one ".nnn" file each. The progress
// shows text 45027 + section, 45025 + page (PDF, captioned 335 + title) or 45026 + page. Raises
// EM72Error when a file cannot be created or written; failures of the run pass through.
void ExportaPaginesTipus(TExecucioInforme& parExecucio, int parTipus, const QString& parFitxer,
                         const TOpcionsExportacio& parOpcions, TProgresExportacio* parProgres);
