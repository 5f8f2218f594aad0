/*
 * Turns the pages of a report run into a file of the requested kind, with ExportaPaginesTipus
 * choosing the path. For text and workbooks, pages are generated without a canvas and the
 * generator calls back into TEscriptorExportacio: EscriuFormula for a field, then
 * FiLiniaExportacio to end the line after a section. For PDF and metafiles the pages are drawn on
 * a canvas instead. TExportantAFitxer marks the run's TEstatImpressio as exporting just while
 * pages are generated. A workbook reaches the disk in Tanca and a PDF in Acaba, so both calls must
 * follow the last page. PDF exports can also share one document, held by RecollidaPDF until
 * AcabaRecollidaPDF writes it.
 */
#include "InformeExportacio.h"

#include "CodePages.h"
#include "ConfigurationDocuments.h"
#include "DataServer.h"
#include "ExportOutputs.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "M72.Defs.Tipus.h"
#include "OldUtilities.h"
#include "TwipsMeasures.h"

#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

// Takes the finished PDF bytes and returns the ones to write. While it is empty, Protegeix throws.
std::function<QByteArray(const QByteArray& Pdf)> OnProtegeixPDF;

namespace {

struct TDefExportacio {
    const char* Descripcio;
    const char* Extensio;
};

// The position is the export type number, so the order must follow the te constants. Metafiles
// have no entry, and TipusExportacioValid keeps them from indexing past the end.
const TDefExportacio kExportacions[] = {
    {"Texto", "txt"},          {"Texto Delimitado", "csv"},        {"Excel", "xls"},
    {"Excel con Títulos", "xls"}, {"Documento PDF", "pdf"},           {"Facturae v3.2", "xml"},
    {"Facturae v3.2 firmada", "xsig"},
};

const QString kDocumentOpcio = QStringLiteral("VECL1");

// Rows of one sheet: the 97-2003 format holds 65536; the last one stays free.
constexpr int kFilesFulla = 65535;
// One row less than without titles, because the title row pushes the data down by one; both kinds
// end at row index 65534.
constexpr int kFilesFullaTitols = 65534;

bool TipusExportacioValid(int parTipus)
{
    return parTipus >= 0 && parTipus <= teFacturaeSignada;
}

}  // namespace

QString DescripcioExportacio(int parTipus)
{
    return TipusExportacioValid(parTipus) ? QString::fromUtf8(kExportacions[parTipus].Descripcio) : QString();
}

QString ExtensioExportacio(int parTipus)
{
    return TipusExportacioValid(parTipus) ? QString::fromLatin1(kExportacions[parTipus].Extensio) : QString();
}

QString NomAmbExtensioExportacio(const QString& parNom, int parTipus)
{
    // A dot anywhere in the name counts as an extension and leaves it as it is. Otherwise "VENTAS"
    // with type 4 becomes "VENTAS.PDF".
    if (parNom.contains(u'.') || !TipusExportacioValid(parTipus))
        return parNom;
    return parNom + u'.' + ExtensioExportacio(parTipus).toUpper();
}

QString FiltreExportacio(bool parFormatsFactura)
{
    // The invoice formats are the last entries of the table, so a lower limit is enough to leave
    // them out. Entries follow the type numbers, so a position in the filter maps directly to a
    // type.
    const int darrer = parFormatsFactura ? teFacturaeSignada : tePDF;
    QString filtre;
    for (int tipus = 0; tipus <= darrer; ++tipus) {
        const QString ext = ExtensioExportacio(tipus);
        filtre += DescripcioExportacio(tipus) + QStringLiteral(" (*.") + ext + QStringLiteral(")|*.") + ext + u'|';
    }
    // Each entry ends with a separator; the one after the last entry is dropped.
    filtre.chop(1);
    return filtre;
}

int CarregaOpcioExportacio()
{
    QDomDocument document;
    // A document that is absent or not a configuration document of this name gives option 0.
    if (!CarregaDocumentXML(kDocumentOpcio, document) || !EsDocumentConfiguracio(document, kDocumentOpcio))
        return 0;
    return m61::TexteAEnter(document.documentElement().firstChildElement(QStringLiteral("NUMERO_OPCION")).text());
}

void GravaOpcioExportacio(int parIndexFiltre)
{
    // The root and the NUMERO_OPCION element must keep the names that CarregaOpcioExportacio looks
    // for, or the stored choice is read back as missing.
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement arrel = document.createElement(kDocumentOpcio);
    document.appendChild(arrel);
    QDomElement versio = document.createElement(QStringLiteral("VERSION"));
    versio.appendChild(document.createTextNode(QStringLiteral("000001")));
    arrel.appendChild(versio);
    QDomElement opcio = document.createElement(QStringLiteral("NUMERO_OPCION"));
    opcio.appendChild(document.createTextNode(QString::number(parIndexFiltre)));
    arrel.appendChild(opcio);
    GravaDocumentXML(kDocumentOpcio, document);
}

QString NomFullaExportacio(const QString& parTitol, int parIndex)
{
    // Workbook formats limit a sheet name to 31 characters and forbid these signs. Blanks are
    // removed a second time because a replaced sign at either end leaves a new one.
    QString nom = m61::TreuEspais(parTitol.left(31));
    for (QChar c : {u'/', u'\\', u'?', u'*', u'[', u']'})
        nom.replace(c, u' ');
    nom = m61::TreuEspais(nom);
    // The first sheet, index 0, has the plain title; index 1 gets " 2" after it, which keeps the
    // names of a long export's sheets distinct.
    if (parIndex > 0)
        nom += u' ' + QString::number(parIndex + 1);
    return nom;
}

namespace {

QString DataExportada(const QVariant& parValor)
{
    // Gives eight digits, such as 20240315, or an empty text for a null or invalid date.
    const QDate data = parValor.toDate();
    return data.isValid() && !parValor.isNull() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}

}  // namespace

QString CampTexteFix(const TItemExportat& parItem)
{
    // The coordinate's size is the field width; its sign has no effect in this format. Text fields
    // take one character more than the others: with a coordinate of 10 or -10, a text is given 11
    // and a number or date 10. A false condition writes blanks of that same width, so the
    // following fields keep their columns.
    const int amplada = std::abs(parItem.CoordenadaExport);
    if (parItem.CondicioFalsa)
        return parItem.Classe == TClasseValorExportat::Texte ? QString(amplada + 1, u' ') : QString(amplada, u' ');
    switch (parItem.Classe) {
    case TClasseValorExportat::Texte: return m61::OmpleDreta(parItem.Text, amplada + 1);
    case TClasseValorExportat::Data: return m61::OmpleEsquerra(DataExportada(parItem.Valor), amplada);
    case TClasseValorExportat::Numero:
    case TClasseValorExportat::Moneda: break;
    }
    return m61::OmpleEsquerra(m61::TreuEspais(parItem.Text), amplada);
}

QString CampTexteDelimitat(const TItemExportat& parItem)
{
    QString camp;
    if (parItem.Classe == TClasseValorExportat::Texte) {
        QString text = parItem.CondicioFalsa ? QString() : parItem.Text;
        // Double quotes inside the text become single ones, since a double quote would end the
        // field early. With a false condition the field is still written, as an empty pair of
        // quotes.
        camp = u'"' + text.replace(u'"', u'\'') + u'"';
    } else if (parItem.Classe == TClasseValorExportat::Data) {
        camp = parItem.CondicioFalsa ? QString() : DataExportada(parItem.Valor);
    } else {
        camp = parItem.CondicioFalsa ? QString() : m61::TreuEspais(parItem.Text);
    }
    // Here the sign matters: a positive coordinate puts a comma after the field, a negative one
    // does not. FiLinia takes back a comma left at the end of a line.
    if (parItem.CoordenadaExport > 0)
        camp += u',';
    return camp;
}

TEscriptorExportacio::TEscriptorExportacio(int parTipus, const QString& parFitxer, const QString& parTitol)
    : fTipus(parTipus), fFitxer(parFitxer), fTitol(parTitol), fSortida(parFitxer)
{
    // The text kinds open their file at once and write as pages are generated. The workbook kinds
    // build the book in memory and leave fSortida closed, which is how Tanca tells the two apart.
    if (fTipus == teTexte || fTipus == teTexteDelimitat) {
        if (!fSortida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EM72Error(QStringLiteral("No se puede crear el fichero %1: %2").arg(parFitxer, fSortida.errorString()));
        fCodificador = std::make_unique<CodificadorCodePage>(CodePage::Cp850);
    } else if (fTipus == teExcel || fTipus == teExcelTitols) {
        const auto& fabrica = FabricaExportacions();
        if (!fabrica.LlibreCalcul)
            throw EM72Error(QStringLiteral("No se pueden escribir hojas de cálculo en este equipo"));
        fLlibre = fabrica.LlibreCalcul(true, NomFullaExportacio(fTitol, 0));
    } else {
        throw EM72Error(QStringLiteral("Tipo de exportación no válido: %1").arg(parTipus));
    }
}

TEscriptorExportacio::~TEscriptorExportacio() = default;

void TEscriptorExportacio::EscriuBytes(const QByteArray& parBytes)
{
    if (fSortida.write(parBytes) != parBytes.size())
        throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(fFitxer, fSortida.errorString()));
}

void TEscriptorExportacio::EscriuItem(const TItemExportat& parItem)
{
    // Coordinate 0 means not exported. Returning before fEscritEnSeccio is set keeps a section
    // made up of such items from producing an empty line.
    if (parItem.CoordenadaExport == 0)
        return;
    switch (fTipus) {
    case teTexte:
        EscriuBytes(fCodificador->Codifica(CampTexteFix(parItem)));
        fSeparadorAlFinal = false;
        break;
    case teTexteDelimitat:
        EscriuBytes(fCodificador->Codifica(CampTexteDelimitat(parItem)));
        // Remembers whether the last byte written is the comma, for FiLinia to overwrite.
        fSeparadorAlFinal = parItem.CoordenadaExport > 0;
        break;
    default: EscriuCella(parItem); break;
    }
    fEscritEnSeccio = true;
}

void TEscriptorExportacio::EscriuCella(const TItemExportat& parItem)
{
    // The first item with a title switches titles on for the rest of the export, later sheets
    // included. From then on row 0 belongs to the titles and data row fFila is written at fFila +
    // 1.
    if (fTipus == teExcelTitols && !parItem.Titol.isEmpty())
        fTitolsEnUs = true;
    const int desplacament = fTipus == teExcelTitols && fTitolsEnUs ? 1 : 0;
    // Titles are written along with the first data row. fFila returns to 0 on a new sheet, so the
    // titles are repeated there.
    if (desplacament && fFila == 0 && !parItem.Titol.isEmpty())
        fLlibre->EscriuTexte(0, fColumna, parItem.Titol);
    const int fila = fFila + desplacament;
    switch (parItem.Classe) {
    case TClasseValorExportat::Numero:
    case TClasseValorExportat::Moneda: {
        // A false condition gives a number cell of 0, whereas dates and texts leave their cell
        // empty. In both cases fColumna moves on, so later values stay in their own columns.
        double valor = parItem.CondicioFalsa ? 0 : parItem.Valor.toDouble();
        if (parItem.Classe == TClasseValorExportat::Moneda) {
            // Converts only when the stored and shown currencies differ. The rounding follows the
            // shown one, two decimals for euros and none otherwise: 10 euros become 1663.86 and
            // are written as 1664, and 1000 the other way gives 6.01.
            if (MonedaDadesEuros != MonedaMostradaEuros)
                valor = MonedaDadesEuros ? valor * 166.386 : valor / 166.386;
            const double escala = MonedaMostradaEuros ? 100 : 1;
            valor = std::round(valor * escala) / escala;
        }
        fLlibre->EscriuNumero(fila, fColumna, valor);
        break;
    }
    case TClasseValorExportat::Data: {
        const QDate data = parItem.Valor.toDate();
        if (!parItem.CondicioFalsa && data.isValid())
            fLlibre->EscriuData(fila, fColumna, data);
        break;
    }
    case TClasseValorExportat::Texte:
        if (!parItem.CondicioFalsa && !parItem.Text.isEmpty())
            fLlibre->EscriuTexte(fila, fColumna, parItem.Text);
        break;
    }
    fColumnaMaxima = std::max(fColumnaMaxima, fColumna);
    ++fColumna;
}

void TEscriptorExportacio::AjustaColumnes()
{
    // fColumnaMaxima is an index and the call takes a count, hence the +1. A value of -1 means the
    // sheet has no cells yet.
    if (fColumnaMaxima >= 0)
        fLlibre->AmpladaAutomatica(fColumnaMaxima + 1, false);
}

void TEscriptorExportacio::FiLinia()
{
    // Sections that exported nothing end no line, so headers without exported fields leave no gaps
    // in the file.
    if (!fEscritEnSeccio)
        return;
    switch (fTipus) {
    case teTexte: EscriuBytes("\r\n"); break;
    case teTexteDelimitat:
        // Only a separator gives way to the line end: a line whose last field had none keeps
        // every byte of its data.
        if (fSeparadorAlFinal && !fSortida.seek(fSortida.pos() - 1))
            throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(fFitxer, fSortida.errorString()));
        // After the step back, the carriage return lands on the comma: "A",12, becomes "A",12 and
        // the line end.
        EscriuBytes("\r\n");
        fSeparadorAlFinal = false;
        break;
    default:
        // fFila is the row just finished. When the next one would pass the limit, the column
        // widths are set first, because they depend on the fColumnaMaxima that is then reset for
        // the new sheet.
        if (fFila + 1 >= (fTipus == teExcel ? kFilesFulla : kFilesFullaTitols)) {
            AjustaColumnes();
            ++fFulla;
            fLlibre->AfegeixFulla(NomFullaExportacio(fTitol, fFulla));
            fFila = 0;
            fColumnaMaxima = -1;
        } else {
            ++fFila;
        }
        fColumna = 0;
        break;
    }
    fEscritEnSeccio = false;
}

void TEscriptorExportacio::Tanca()
{
    // The workbook's file is created only now, with the whole book ready. Resetting fLlibre makes
    // a second call do nothing, and access is granted after the file is closed.
    if (fLlibre) {
        AjustaColumnes();
        QFile fitxer(fFitxer);
        if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EM72Error(QStringLiteral("No se puede crear el fichero %1: %2").arg(fFitxer, fitxer.errorString()));
        fLlibre->Desa(fitxer);
        if (!fitxer.flush())
            throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(fFitxer, fitxer.errorString()));
        fitxer.close();
        fLlibre.reset();
        ConcedeixAccesTothom(fFitxer);
    } else if (fSortida.isOpen()) {
        // What is still buffered is written here: a full disk shows now, not as a good export.
        if (!fSortida.flush())
            throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(fFitxer, fSortida.errorString()));
        fSortida.close();
    }
}

QPoint MidaPlanaExportacio(const TInforme& parInforme)
{
    QPoint mida;
    // Paper 0 is a custom size in tenths of a millimetre, so 2100 is 210 mm. Paper -1 falls back
    // to paper 9.
    if (parInforme.Papel == 0)
        mida = QPoint(m61::MmATwips(parInforme.AnchoPapel / 10.0), -m61::MmATwips(parInforme.AltoPapel / 10.0));
    else
        mida = DonaMidaPaperTwips(parInforme.Papel == -1 ? 9 : parInforme.Papel);
    // Signs are removed before the sides can be swapped, then the height is made negative again,
    // as the page mapping expects: 11906 x 16838 gives (11906, -16838) upright and (16838, -11906)
    // when landscape is forced.
    const int ample = std::abs(mida.x()), alt = std::abs(mida.y());
    if (parInforme.Orientacion == TOrientacion::toForzarApaisada)
        return QPoint(alt, -ample);
    return QPoint(ample, -alt);
}

TDocumentPDFExportacio::TDocumentPDFExportacio(const QString& parFitxer, bool parNoRectificable)
    : fFitxer(parFitxer), fMemoria(std::make_unique<QBuffer>())
{
    // Protection is requested first, so that where it is unavailable the export fails before any
    // page is drawn.
    if (parNoRectificable)
        Protegeix();
    const auto& fabrica = FabricaExportacions();
    if (!fabrica.PDF)
        throw EM72Error(QStringLiteral("No se pueden escribir documentos PDF en este equipo"));
    // The document is written to memory because protection needs the complete bytes, and so that
    // the file is made in one go by Acaba.
    fMemoria->open(QIODevice::WriteOnly);
    fEscriptor = fabrica.PDF(*fMemoria, tM72Opcions());
}

TDocumentPDFExportacio::~TDocumentPDFExportacio()
{
    // The writer still exists here when Acaba was not completed, for instance after a failed page;
    // the unfinished document is then abandoned.
    if (fEscriptor)
        fEscriptor->Abandona();
}

void TDocumentPDFExportacio::Protegeix()
{
    // May be called at any time before Acaba, also with pages already drawn, since the mark is
    // read only at the end. Nothing turns it off again.
    if (!OnProtegeixPDF)
        throw EM72Error(QStringLiteral("No se pueden proteger documentos PDF en este equipo"));
    fNoRectificable = true;
}

tLLCanvas* TDocumentPDFExportacio::ComencaPlana(const QPoint& parMidaTwips)
{
    // Twips to centimetres, with 100 twips added to each side: a width of 11906 gives about 21.18
    // cm. The height arrives negative, hence the absolute values.
    const double ample = (std::abs(parMidaTwips.x()) + 100) * 2.54 / 1440.0;
    const double alt = (std::abs(parMidaTwips.y()) + 100) * 2.54 / 1440.0;
    return fEscriptor->ComencaPlana(ample, alt);
}

void TDocumentPDFExportacio::AcabaPlana()
{
    fEscriptor->AcabaPlana();
}

void TDocumentPDFExportacio::Acaba()
{
    // The writer has to finish and be released before the buffer is read, or the end of the
    // document could be missing. No page can be started after this, as fEscriptor is then null.
    fEscriptor->Acaba();
    fEscriptor.reset();
    QByteArray pdf = fMemoria->data();
    if (fNoRectificable)
        pdf = OnProtegeixPDF(pdf);
    QFile fitxer(fFitxer);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate) || fitxer.write(pdf) != pdf.size() || !fitxer.flush())
        throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(fFitxer, fitxer.errorString()));
    fitxer.close();
    ConcedeixAccesTothom(fFitxer);
}

bool EsBaseUnicaMetafitxer(const QString& parBase)
{
    // Such a base names a single file: it is used without a page number, and ExportaMetafitxers
    // stops after one page.
    return parBase.endsWith(QLatin1String(".PW"), Qt::CaseInsensitive);
}

QString NomFitxerMetafitxer(const QString& parBase, int parPagina)
{
    if (EsBaseUnicaMetafitxer(parBase))
        return parBase;
    // The number has at least three digits: page 7 gives ".007" and page 1000 gives ".1000".
    return parBase + u'.' + QStringLiteral("%1").arg(parPagina, 3, 10, QLatin1Char('0'));
}

TItemExportat ItemExportatDeFormula(const TFormula& parItem, const QString& parText, const TValorAval& parValor,
                                    bool parCondicio)
{
    // Value types that match none of the branches below, such as a plain text, keep the Classe and
    // Valor that TItemExportat starts with.
    TItemExportat item;
    item.CoordenadaExport = parItem.CoordenadaExport;
    item.CondicioFalsa = !parCondicio;
    item.Text = parText;
    if (parValor.Tipus() == TTipusVariant::Date) {
        item.Classe = TClasseValorExportat::Data;
        // A raw date of 0 stands for no date: Valor stays unset, so the text kinds write an empty
        // date and workbooks leave the cell empty.
        if (parValor.RealCru() != 0)
            item.Valor = m61::DiesAData(parValor.RealCru());
    } else if (parValor.EsNumeric()) {
        item.Classe = parItem.EsMoneda() ? TClasseValorExportat::Moneda : TClasseValorExportat::Numero;
        // The raw currency integer counts ten-thousandths: 123456 is 12.3456.
        item.Valor = parValor.Tipus() == TTipusVariant::Currency ? parValor.EnterCru() / 10000.0 : parValor.ComReal();
    } else if (parValor.Tipus() == TTipusVariant::Empty || parValor.EsNul()) {
        // An empty value: a number cell of 0 in workbooks, blanks in the text kinds.
        item.Classe = parItem.EsMoneda() ? TClasseValorExportat::Moneda : TClasseValorExportat::Texte;
        item.Valor = 0.0;
    }
    return item;
}

QString TitolExportacioFormula(const TFormula& parItem, const QHash<const TFormula*, QString>& parTitolsDonats)
{
    const TComponentInforme* plana = parItem.Pare();
    if (!plana)
        return {};
    // The squared distance between top left corners is enough to compare: a label 300 across and
    // 400 down scores 250000 and beats one 600 straight down, at 360000. On equal distances the
    // first control found stays.
    auto distancia = [&parItem](const TItemInforme& parAltre) {
        const double dx = parAltre.TLeft() - parItem.TLeft(), dy = parAltre.TTop() - parItem.TTop();
        return dx * dx + dy * dy;
    };
    const TETiqueta* etiqueta = nullptr;
    const TFormula* formula = nullptr;
    double millorEtiqueta = 0, millorFormula = 0;
    for (const TComponentInforme* control : plana->Controls()) {
        // The nearest label and the nearest formula that already has a title are tracked apart.
        // Formulas whose title is not yet known are passed over, so the outcome can depend on the
        // order in which formulas print.
        if (const auto* e = dynamic_cast<const TETiqueta*>(control)) {
            if (!etiqueta || distancia(*e) < millorEtiqueta) {
                etiqueta = e;
                millorEtiqueta = distancia(*e);
            }
        } else if (const auto* f = dynamic_cast<const TFormula*>(control); f && f != &parItem
                   && !parTitolsDonats.value(f).isEmpty()) {
            if (!formula || distancia(*f) < millorFormula) {
                formula = f;
                millorFormula = distancia(*f);
            }
        }
    }
    // A label wins over a titled formula however near the formula is.
    if (etiqueta)
        return m61::TreuEspais(etiqueta->Text);
    return formula ? parTitolsDonats.value(formula) : QString();
}

void TEscriptorExportacio::EscriuFormula(TFormula& parItem, const QString& parText, const TValorAval& parValor,
                                         bool parCondicio)
{
    // Leaving before the title search also keeps formulas that are not exported out of fTitols,
    // where they could lend their title to others.
    if (parItem.CoordenadaExport == 0)
        return;
    TItemExportat item = ItemExportatDeFormula(parItem, parText, parValor, parCondicio);
    if (fTipus == teExcelTitols) {
        // The title is worked out the first time a formula prints and kept for its later rows. The
        // search runs before the insertion, so it sees just the formulas titled earlier.
        auto titol = fTitols.find(&parItem);
        if (titol == fTitols.end())
            titol = fTitols.insert(&parItem, TitolExportacioFormula(parItem, fTitols));
        item.Titol = *titol;
    }
    EscriuItem(item);
}

void TEscriptorExportacio::FiLiniaExportacio()
{
    // Counts each printed section, including those that wrote nothing, so the number shown can be
    // higher than the lines in the file.
    ++fSeccions;
    if (OnSeccio)
        OnSeccio(fSeccions);
    FiLinia();
}

namespace {

// Turns ExportantAFitxer and the writer on for the pages of the export, and off again.
class TExportantAFitxer {
public:
    TExportantAFitxer(TEstatImpressio& parEstat, int parTipus, TSortidaExportacio* parSortida) : fEstat(parEstat)
    {
        fEstat.ExportantAFitxer = true;
        fEstat.TipusExportacio = quint8(parTipus);
        fEstat.SortidaExportacio = parSortida;
    }
    ~TExportantAFitxer()
    {
        // Runs on an exception too, so the run's state is not left pointing at a writer that is
        // about to be destroyed.
        fEstat.SortidaExportacio = nullptr;
        fEstat.ExportantAFitxer = false;
    }

private:
    TEstatImpressio& fEstat;
};

QString TextProgramaExportacio(int parNumero)
{
    return TextInforme(nullptr, parNumero);
}

// Runs the export; when it fails or is cancelled, the files it began are taken away before the
// failure goes on, so that no half-written export is left behind.
template <class F>
void EsborraFitxersSiFalla(const QStringList& parFitxers, const F& parExportacio)
{
    try {
        parExportacio();
    } catch (...) {
        // The list is read here, at the moment of failure. It is held by reference, so names added
        // while the export ran are removed as well.
        for (const QString& fitxer : parFitxers)
            QFile::remove(fitxer);
        throw;
    }
}

void ExportaEscriptor(TExecucioInforme& parExecucio, int parTipus, const QString& parFitxer,
                      const TOpcionsExportacio& parOpcions, TProgresExportacio* parProgres)
{
    EsborraFitxersSiFalla({parFitxer}, [&] {
        // The writer lives inside the guarded call: on failure it is destroyed, and its file
        // closed, before the file is removed.
        TEscriptorExportacio escriptor(parTipus, parFitxer, parExecucio.Titol());
        escriptor.MonedaDadesEuros = parOpcions.MonedaDadesEuros;
        escriptor.MonedaMostradaEuros = parOpcions.MonedaMostradaEuros;
        if (parProgres)
            escriptor.OnSeccio = [&](int parSeccio) {
                parProgres->MostraText(TextInforme(parExecucio.FitxerIdioma(), 45027) + QString::number(parSeccio));
                parProgres->ProcessaMissatges();
            };
        {
            TExportantAFitxer exportant(parExecucio.Estat(), parTipus, &escriptor);
            // The loop needs no body: with no canvas the pages are only laid out, and the output
            // comes from the callbacks into escriptor. It ends when ImprimeixPagina returns false.
            for (int pagina = 1; parExecucio.ImprimeixPagina(nullptr, pagina); ++pagina) {
            }
        }
        escriptor.Tanca();
    });
}

// Activa without a Document means that collecting has begun but no PDF has been asked for yet.
struct TRecollidaPDF {
    bool Activa = false;
    std::unique_ptr<TDocumentPDFExportacio> Document;
};

TRecollidaPDF& RecollidaPDF()
{
    static TRecollidaPDF recollida;
    return recollida;
}

void ExportaPaginesPDF(TExecucioInforme& parExecucio, const QString& parFitxer, const TOpcionsExportacio& parOpcions,
                TProgresExportacio* parProgres)
{
    TEstatImpressio& estat = parExecucio.Estat();
    if (parProgres)
        parProgres->PosaTitol(TextProgramaExportacio(335) + parExecucio.Titol());
    TRecollidaPDF& recollida = RecollidaPDF();
    // Runs in the print thread make a document of their own even while collecting is on.
    const bool compartit = recollida.Activa && !estat.ModeFil;
    std::unique_ptr<TDocumentPDFExportacio> propi;
    // The first export to arrive creates the shared document and gives it its file name; the
    // parFitxer of later ones is not used.
    if (compartit && !recollida.Document)
        recollida.Document = std::make_unique<TDocumentPDFExportacio>(parFitxer, parOpcions.NoRectificable);
    else if (compartit && parOpcions.NoRectificable)
        // Pages that may not be changed protect the whole shared document.
        recollida.Document->Protegeix();
    else if (!compartit)
        propi = std::make_unique<TDocumentPDFExportacio>(parFitxer, parOpcions.NoRectificable);
    TDocumentPDFExportacio& document = compartit ? *recollida.Document : *propi;
    // The shared document is written, and its file made, only when the collecting mode ends.
    EsborraFitxersSiFalla(propi ? QStringList{parFitxer} : QStringList(), [&] {
        // No writer is given, since the content goes to the canvas. The page size must be set
        // before the first page, as a PDF canvas takes it from the state.
        TExportantAFitxer exportant(estat, tePDF, nullptr);
        estat.MidaPaginaExportacio = parOpcions.MidaPlana;
        bool mes = true;
        for (int pagina = estat.PaginaDesde; mes && pagina <= estat.PaginaFins; ++pagina) {
            if (parProgres)
                parProgres->MostraText(TextProgramaExportacio(45025) + QString::number(pagina));
            TCanvasInforme canvas(*document.ComencaPlana(parOpcions.MidaPlana), TTipusCanvasInforme::tciPdf);
            // A false result ends the loop, but the page just begun is still closed and stays in
            // the document.
            mes = parExecucio.ImprimeixPagina(&canvas, pagina);
            document.AcabaPlana();
            if (parProgres)
                parProgres->ProcessaMissatges();
        }
        // Writing inside the guarded call means that a failure here also removes the file.
        if (propi)
            propi->Acaba();
    });
}

}  // namespace

void EscriuMetafitxer(const QString& parNom, const tLLPaginaGravada& parRegistres, double parDpi)
{
    QFile fitxer(parNom);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EM72Error(QStringLiteral("No se puede crear el fichero %1: %2").arg(parNom, fitxer.errorString()));
    QDataStream stream(&fitxer);
    PreparaStreamPagina(stream);
    EscriuPaginaBytes(stream, parRegistres, parDpi);
    // QDataStream does not throw, so a failed write shows up only in its status, and flush brings
    // out errors in data still buffered.
    if (stream.status() != QDataStream::Ok || !fitxer.flush())
        throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(parNom, fitxer.errorString()));
}

namespace {

void ExportaMetafitxers(TExecucioInforme& parExecucio, const QString& parBase, const TOpcionsExportacio& parOpcions,
                        TProgresExportacio* parProgres)
{
    TEstatImpressio& estat = parExecucio.Estat();
    estat.MidaPaginaExportacio = parOpcions.MidaPlana;
    // Filled as pages are written. After a failure on page 3 of a run from page 1, the files of
    // the earlier pages are removed too.
    QStringList escrits;
    EsborraFitxersSiFalla(escrits, [&] {
        bool mes = true;
        for (int pagina = estat.PaginaDesde; mes && pagina <= estat.PaginaFins; ++pagina) {
            if (parProgres)
                parProgres->MostraText(TextProgramaExportacio(45026) + QString::number(pagina));
            constexpr double kDpi = 96;
            tLLCanvasGravador gravador(kDpi);
            {
                // The block ends the exporting state before the recorded page is written to disk.
                TExportantAFitxer exportant(estat, teMetafitxers, nullptr);
                TCanvasInforme canvas(gravador, TTipusCanvasInforme::tciMetafile);
                mes = parExecucio.ImprimeixPagina(&canvas, pagina);
            }
            // A run that generated no pages leaves no file behind.
            if (parExecucio.PlanesGenerades() == 0)
                break;
            // The name goes on the list before writing starts, so a half-written file is removed
            // as well.
            escrits << NomFitxerMetafitxer(parBase, pagina);
            EscriuMetafitxer(escrits.last(), gravador.Registres(), kDpi);
            if (parProgres)
                parProgres->ProcessaMissatges();
            // With a single name, the next page would overwrite this one.
            if (EsBaseUnicaMetafitxer(parBase))
                break;
        }
    });
}

}  // namespace

void ComencaRecollidaPDF()
{
    RecollidaPDF().Activa = true;
}

void AcabaRecollidaPDF()
{
    TRecollidaPDF& recollida = RecollidaPDF();
    // The shared state is emptied before the document is written, so if Acaba throws, the next
    // collection still starts with a new document.
    recollida.Activa = false;
    std::unique_ptr<TDocumentPDFExportacio> document = std::move(recollida.Document);
    if (document)
        document->Acaba();
}

bool RecollintPDF()
{
    return RecollidaPDF().Activa;
}

TDocumentPDFExportacio* DocumentRecollidaPDF(const QString& parFitxer, bool parNoRectificable)
{
    TRecollidaPDF& recollida = RecollidaPDF();
    // Null tells the caller that collecting is off. Otherwise the document stays owned by the
    // collector, and the pointer holds until AcabaRecollidaPDF.
    if (!recollida.Activa)
        return nullptr;
    if (!recollida.Document)
        recollida.Document = std::make_unique<TDocumentPDFExportacio>(parFitxer, parNoRectificable);
    else if (parNoRectificable)
        recollida.Document->Protegeix();
    return recollida.Document.get();
}

QString FitxerRecollidaPDF()
{
    const TRecollidaPDF& recollida = RecollidaPDF();
    return recollida.Document ? recollida.Document->Fitxer() : QString();
}

void ExportaPaginesTipus(TExecucioInforme& parExecucio, int parTipus, const QString& parFitxer,
                         const TOpcionsExportacio& parOpcions, TProgresExportacio* parProgres)
{
    switch (parTipus) {
    case teTexte:
    case teTexteDelimitat:
    case teExcel:
    case teExcelTitols: ExportaEscriptor(parExecucio, parTipus, parFitxer, parOpcions, parProgres); break;
    case tePDF: ExportaPaginesPDF(parExecucio, parFitxer, parOpcions, parProgres); break;
    case teMetafitxers: ExportaMetafitxers(parExecucio, parFitxer, parOpcions, parProgres); break;
    // The invoice kinds have a name and an extension in the table but end here, before the run's
    // state is touched or a file is made.
    default:
        throw EM72Error(QStringLiteral("La exportación a %1 no está disponible en el convertidor")
                            .arg(DescripcioExportacio(parTipus)));
    }
}
