/*
 * Reads, writes, generates and cleans the per-table layouts of added fields, moving them between
 * an XML document and a tree of QObjects. Loading fetches the document, checks its version and
 * builds sheets and elements as children of the definition; saving walks the same tree back into
 * XML, or deletes the stored document when no sheet has children. The table's slot in M61GLOB
 * links the two sides: its dictionary decides which fields a read accepts and which the default
 * layout places. A definition's FNomTaula and FDeFinestraAuxiliar must be set before reading,
 * because both steer what is read.
 */
#include "W22CExtra.h"

#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QList>

#include <vector>

namespace {

constexpr int kTextFullaCExtra = 222;
constexpr int kTipusMemoCExtra = 16;
// The reader joins a value list with these two characters and the writer splits it on them, so
// both sides must change together.
const QChar kSeparadorValorCExtra(1);
const QChar kSeparadorEntradaCExtra(2);
// Written into the document on saving and compared as exact text on loading and cleaning. With
// another value here, layouts already stored would load as empty definitions and would no longer
// be cleaned.
const QString kVersioCExtra = QStringLiteral("000001");

// Default sheet name, used when a stored sheet has no "nombre" and for sheets written without
// elements. Empty while M61GLOB is not set.
QString TextFullaCExtra()
{
    return M61GLOB ? M61GLOB->Texte(kTextFullaCExtra) : QString();
}

// The run of an element kind: from the first child of that name, through the following
// siblings that bear it.
QList<QDomElement> TiradaCExtra(const QDomElement& parPare, const QString& parNom)
{
    // The list is complete before the caller sees it, so the caller may remove its elements from
    // the document while looping, as NetejaDefinicioCampsExtra does. An element of the same name
    // after a differently named sibling is not in it.
    QList<QDomElement> tirada;
    for (QDomElement element = parPare.firstChildElement(parNom); !element.isNull() && element.tagName() == parNom;
         element = element.nextSiblingElement())
        tirada.append(element);
    return tirada;
}

QString TextFillCExtra(const QDomElement& parPare, const char* parNom)
{
    return parPare.firstChildElement(QLatin1String(parNom)).text();
}

// Tells a missing child from an empty one, which TextFillCExtra cannot: it gives an empty string
// for both.
bool TeFillCExtra(const QDomElement& parPare, const char* parNom)
{
    return !parPare.firstChildElement(QLatin1String(parNom)).isNull();
}

qint32 EnterFillCExtra(const QDomElement& parPare, const char* parNom)
{
    return m61::TexteAEnter(TextFillCExtra(parPare, parNom));
}

// "ancho"/"alto", or "w"/"h" written by older designers.
qint32 MidaFillCExtra(const QDomElement& parPare, const char* parNom, const char* parAlternatiu)
{
    // The choice goes by presence, not content: an "ancho" that is there but empty still wins over
    // a filled "w". The writer knows just the longer names, so saving moves an older layout to
    // them.
    return TeFillCExtra(parPare, parNom) ? EnterFillCExtra(parPare, parNom) : EnterFillCExtra(parPare, parAlternatiu);
}

// The size of a memo or a frame.
template <class T>
void LlegeixMidaCExtra(const QDomElement& parElement, T& parDesti)
{
    parDesti.FAncho = MidaFillCExtra(parElement, "ancho", "w");
    parDesti.FAlto = MidaFillCExtra(parElement, "alto", "h");
}

void LlegeixEtiquetaCExtra(const QDomElement& parElement, tCExtra_AmbEtiqueta& parDesti)
{
    parDesti.FX = EnterFillCExtra(parElement, "x");
    parDesti.FY = EnterFillCExtra(parElement, "y");
    parDesti.FCampo = TextFillCExtra(parElement, "campo");
    parDesti.FEtiX = EnterFillCExtra(parElement, "EtiX");
    parDesti.FEtiY = EnterFillCExtra(parElement, "EtiY");
    // A field stored without a label has no "EtiTexto", so this stays empty and TeEtiqueta answers
    // false whatever the two coordinates hold.
    parDesti.FEtiTexto = TextFillCExtra(parElement, "EtiTexto");
}

// Builds the FValores text from the "item" children. Items S/Yes and N/No give char 2, S, char 1,
// Yes, char 2, N, char 1, No, char 2. Without "Valores", or with nothing but blank items, the
// result is empty, which means that any value goes.
QString LlegeixValorsCExtra(const QDomElement& parEditor)
{
    QString llista;
    const QDomElement valors = parEditor.firstChildElement(QStringLiteral("Valores"));
    if (valors.isNull())
        return llista;
    for (const QDomElement& item : TiradaCExtra(valors, QStringLiteral("item"))) {
        QString valor = TextFillCExtra(item, "valor");
        // EscriuValorsCExtra opens an item only when some text stands before char 1. An empty
        // value would open none, and its description would end up on the previous item, so a
        // single space stands in.
        if (valor.isEmpty())
            valor = QStringLiteral(" ");
        const QString descripcio = TextFillCExtra(item, "texto");
        if (m61::TreuEspais(valor + descripcio).isEmpty())
            continue;
        if (!m61::TreuEspais(llista).isEmpty())
            llista += kSeparadorEntradaCExtra;
        llista += valor + kSeparadorValorCExtra + descripcio;
    }
    // Closes the last entry and opens the first, since the loop puts separators only between
    // entries. The closing one matters to the writer, which stores a description only on reaching
    // char 2.
    if (!m61::TreuEspais(llista).isEmpty()) {
        llista += kSeparadorEntradaCExtra;
        if (!llista.startsWith(kSeparadorEntradaCExtra))
            llista.prepend(kSeparadorEntradaCExtra);
    }
    return llista;
}

// A field or memo naming no added field of the table is left out; the rest of its run is
// still read (a designer's OK then keeps them).
bool CampLlegibleCExtra(int parFitxer, const QDomElement& parElement)
{
    return TeFillCExtra(parElement, "campo") && EsCampAfegit(parFitxer, TextFillCExtra(parElement, "campo"));
}

// Builds one sheet from its element. Each kind is looked up as its own run, so the children end up
// grouped as labels, editors, memos and frames whatever order the kinds had in the XML. Passing
// the parent to each constructor hands over ownership, so nothing here is deleted by hand.
void LlegeixFullaCExtra(const QDomElement& parHoja, int parFitxer, tW22CExtra_Definicio& parDefinicio)
{
    auto* fulla = new tCExtra_ScrollBox(&parDefinicio);
    // The default name replaces a missing "nombre" only; one stored empty stays empty.
    fulla->FNombre = TeFillCExtra(parHoja, "nombre") ? TextFillCExtra(parHoja, "nombre") : TextFullaCExtra();
    for (const QDomElement& element : TiradaCExtra(parHoja, QStringLiteral("etiqueta"))) {
        auto* etiqueta = new tCExtra_EtiquetaSola(fulla);
        etiqueta->FX = EnterFillCExtra(element, "x");
        etiqueta->FY = EnterFillCExtra(element, "y");
        etiqueta->FTexto = TextFillCExtra(element, "texto");
    }
    for (const QDomElement& element : TiradaCExtra(parHoja, QStringLiteral("editor"))) {
        // Checked before the object is created, because a child made first would already belong to
        // the sheet.
        if (!CampLlegibleCExtra(parFitxer, element))
            continue;
        auto* editor = new tCExtra_Editor(fulla);
        LlegeixEtiquetaCExtra(element, *editor);
        editor->FValores = LlegeixValorsCExtra(element);
    }
    for (const QDomElement& element : TiradaCExtra(parHoja, QStringLiteral("memo"))) {
        if (!CampLlegibleCExtra(parFitxer, element))
            continue;
        auto* memo = new tCExtra_Memo(fulla);
        LlegeixEtiquetaCExtra(element, *memo);
        LlegeixMidaCExtra(element, *memo);
    }
    for (const QDomElement& element : TiradaCExtra(parHoja, QStringLiteral("marco"))) {
        auto* marc = new tCExtra_Marc(fulla);
        marc->FX = EnterFillCExtra(element, "x");
        marc->FY = EnterFillCExtra(element, "y");
        LlegeixMidaCExtra(element, *marc);
        marc->FTexto = TextFillCExtra(element, "texto");
    }
}

void AfegeixTextCExtra(QDomDocument& parDocument, QDomElement& parPare, const QString& parNom, const QString& parText)
{
    QDomElement element = parDocument.createElement(parNom);
    element.appendChild(parDocument.createTextNode(parText));
    parPare.appendChild(element);
}

void AfegeixEnterCExtra(QDomDocument& parDocument, QDomElement& parPare, const QString& parNom, qint32 parValor)
{
    AfegeixTextCExtra(parDocument, parPare, parNom, QString::number(parValor));
}

// The place and size of a memo or a frame.
template <class T>
void EscriuRectangleCExtra(QDomDocument& parDocument, QDomElement& parElement, const T& parOrigen)
{
    AfegeixEnterCExtra(parDocument, parElement, QStringLiteral("x"), parOrigen.FX);
    AfegeixEnterCExtra(parDocument, parElement, QStringLiteral("y"), parOrigen.FY);
    AfegeixEnterCExtra(parDocument, parElement, QStringLiteral("ancho"), parOrigen.FAncho);
    AfegeixEnterCExtra(parDocument, parElement, QStringLiteral("alto"), parOrigen.FAlto);
}

void EscriuEtiquetaCExtra(QDomDocument& parDocument, QDomElement& parElement, const tCExtra_AmbEtiqueta& parOrigen)
{
    // A label that fails the test leaves out all three children, not just the text, and reads back
    // as no label.
    if (!parOrigen.TeEtiqueta())
        return;
    AfegeixEnterCExtra(parDocument, parElement, QStringLiteral("EtiX"), parOrigen.FEtiX);
    AfegeixEnterCExtra(parDocument, parElement, QStringLiteral("EtiY"), parOrigen.FEtiY);
    AfegeixTextCExtra(parDocument, parElement, QStringLiteral("EtiTexto"), parOrigen.FEtiTexto);
}

// Splits FValores back into "item" elements, one character at a time: char 1 ends a value and
// opens an item, char 2 ends a description. With char 2, S, char 1, Yes, char 2, the first char 2
// finds nothing pending, char 1 creates the item with "S", and the last char 2 adds "Yes" to it.
void EscriuValorsCExtra(QDomDocument& parDocument, QDomElement& parEditor, const QString& parValors)
{
    if (m61::TreuEspais(parValors).isEmpty())
        return;
    QDomElement valors = parDocument.createElement(QStringLiteral("Valores"));
    QDomElement item;
    QString pendent;
    for (const QChar caracter : parValors) {
        if (caracter == kSeparadorValorCExtra) {
            if (!pendent.isEmpty()) {
                item = parDocument.createElement(QStringLiteral("item"));
                AfegeixTextCExtra(parDocument, item, QStringLiteral("valor"), pendent);
                // QDomElement is a handle to a shared node, so the description added to item later
                // still reaches the copy hanging from valors.
                valors.appendChild(item);
            }
            pendent.clear();
        } else if (caracter == kSeparadorEntradaCExtra) {
            // An empty description writes no "texto", which the reader turns back into an empty
            // string. The null test covers text that comes before any item exists.
            if (!pendent.isEmpty() && !item.isNull())
                AfegeixTextCExtra(parDocument, item, QStringLiteral("texto"), pendent);
            pendent.clear();
        } else {
            pendent += caracter;
        }
    }
    parEditor.appendChild(valors);
}

// The sheet's children of one kind, in creation order. An element whose FPtrWinControl is unset is
// passed over and so never written; elements just read or laid out by default have none until one
// is assigned. The classes carry no Q_OBJECT, so qobject_cast cannot replace dynamic_cast.
template <class T>
std::vector<const T*> ElementsCExtra(const tCExtra_ScrollBox& parFulla)
{
    std::vector<const T*> elements;
    for (const QObject* fill : parFulla.children())
        if (const auto* element = dynamic_cast<const T*>(fill); element && element->FPtrWinControl)
            elements.push_back(element);
    return elements;
}

// Writes each kind as one unbroken group, which the reader depends on: TiradaCExtra stops at the
// first sibling of another name, so mixed kinds would lose elements on the next load.
void EscriuFullaCExtra(QDomDocument& parDocument, QDomElement& parArrel, const tCExtra_ScrollBox& parFulla)
{
    QDomElement hoja = parDocument.createElement(QStringLiteral("hoja"));
    AfegeixTextCExtra(parDocument, hoja, QStringLiteral("nombre"), parFulla.FNombre);
    for (const tCExtra_EtiquetaSola* etiqueta : ElementsCExtra<tCExtra_EtiquetaSola>(parFulla)) {
        QDomElement element = parDocument.createElement(QStringLiteral("etiqueta"));
        AfegeixEnterCExtra(parDocument, element, QStringLiteral("x"), etiqueta->FX);
        AfegeixEnterCExtra(parDocument, element, QStringLiteral("y"), etiqueta->FY);
        AfegeixTextCExtra(parDocument, element, QStringLiteral("texto"), etiqueta->FTexto);
        hoja.appendChild(element);
    }
    for (const tCExtra_Editor* editor : ElementsCExtra<tCExtra_Editor>(parFulla)) {
        QDomElement element = parDocument.createElement(QStringLiteral("editor"));
        AfegeixEnterCExtra(parDocument, element, QStringLiteral("x"), editor->FX);
        AfegeixEnterCExtra(parDocument, element, QStringLiteral("y"), editor->FY);
        AfegeixTextCExtra(parDocument, element, QStringLiteral("campo"), editor->FCampo);
        EscriuEtiquetaCExtra(parDocument, element, *editor);
        EscriuValorsCExtra(parDocument, element, editor->FValores);
        hoja.appendChild(element);
    }
    for (const tCExtra_Memo* memo : ElementsCExtra<tCExtra_Memo>(parFulla)) {
        QDomElement element = parDocument.createElement(QStringLiteral("memo"));
        EscriuRectangleCExtra(parDocument, element, *memo);
        AfegeixTextCExtra(parDocument, element, QStringLiteral("campo"), memo->FCampo);
        EscriuEtiquetaCExtra(parDocument, element, *memo);
        hoja.appendChild(element);
    }
    for (const tCExtra_Marc* marc : ElementsCExtra<tCExtra_Marc>(parFulla)) {
        QDomElement element = parDocument.createElement(QStringLiteral("marco"));
        EscriuRectangleCExtra(parDocument, element, *marc);
        AfegeixTextCExtra(parDocument, element, QStringLiteral("texto"), marc->FTexto);
        hoja.appendChild(element);
    }
    parArrel.appendChild(hoja);
}

// Sheets in creation order, which is also their display order. Children of another type are
// ignored.
std::vector<const tCExtra_ScrollBox*> FullesCExtra(const tW22CExtra_Definicio& parDefinicio)
{
    std::vector<const tCExtra_ScrollBox*> fulles;
    for (const QObject* fill : parDefinicio.children())
        if (const auto* fulla = dynamic_cast<const tCExtra_ScrollBox*>(fill))
            fulles.push_back(fulla);
    return fulles;
}

// The running state of the default layout.
struct TDisposicioCExtra {
    // Row counter. Each row is 25 units high, and the first field placed moves it to 2 before any
    // position is computed.
    int Fila = 1;
    int ColumnaAnterior = 2;
    // Extra height added below rows whose label stood above the field; it only grows, pushing down
    // the rows that follow.
    int Desplacament = 0;
    bool EtiquetaDalt = false;
};

// Whether the name carries a column mark: an underscore as seventh or eighth character, then
// digits as ninth and tenth. NOMBRE_A40 qualifies with letter A and column 40; NOMBRES_40
// qualifies with no letter; NOMBRE_40 is one character short.
bool TeMarcaColumnaCExtra(const QString& parNom)
{
    const bool guio = (parNom.size() >= 7 && parNom[6] == u'_') || (parNom.size() >= 8 && parNom[7] == u'_');
    return guio && parNom.size() >= 10 && parNom[8].isDigit() && parNom[9].isDigit();
}

// Counts positions from 1 and gives a space past the end, so a short name matches neither the A
// nor the N mark. The position must be at least 1.
QChar CaracterCExtra(const QString& parText, int parPosicio)
{
    return parPosicio <= parText.size() ? parText[parPosicio - 1] : QChar(u' ');
}

// Places one added field; false when the layout ends with it (a memo).
bool DisposaCampCExtra(const TCampoDef& parCamp, const QString& parTaula, tCExtra_ScrollBox& parFulla,
                       TDisposicioCExtra& parEstat, bool parPrimer)
{
    const QString nom = parCamp.Nom;
    const bool memo = parCamp.EditTipus == kTipusMemoCExtra;
    const bool marca = TeMarcaColumnaCExtra(nom);
    QString etiqueta = m61::TreuEspais(QString(nom).replace(u'_', u' '));
    const QChar lletra = CaracterCExtra(etiqueta, 8);
    // Makes the first marked field compare with its own column, so that it fails the test below
    // and starts row 2. Otherwise a first field at column 40 would stay on row 1 and get y = 25 -
    // 39 = -14.
    if (parPrimer && marca)
        parEstat.ColumnaAnterior = etiqueta.mid(8, 2).toInt();
    int columna = 2;
    if (marca) {
        columna = etiqueta.mid(8, 2).toInt();
        // A field shares the row only when its column lies to the right of the previous one. After
        // column 40, 60 stays on the row while 30 opens a new one; 80 to 99 also open one and go
        // back to column 2.
        if (!(columna > parEstat.ColumnaAnterior && columna <= 79)) {
            if (columna > 79)
                columna = 2;
            ++parEstat.Fila;
            if (parEstat.EtiquetaDalt) {
                parEstat.EtiquetaDalt = false;
                // The field above sat 20 units lower to make room for its label, so this row must
                // drop too, by 5 more when its own label goes above.
                parEstat.Desplacament += lletra == u'A' ? 25 : 20;
            }
        }
        parEstat.EtiquetaDalt = lletra == u'A';
        parEstat.ColumnaAnterior = columna;
    } else {
        // A name without a mark takes a row of its own at column 2.
        ++parEstat.Fila;
        if (parEstat.EtiquetaDalt) {
            parEstat.EtiquetaDalt = false;
            parEstat.Desplacament += 20;
        }
        parEstat.ColumnaAnterior = 2;
    }
    const bool dalt = marca && lletra == u'A';
    // Letter N asks for no label. For the other marks the last three characters of the label are
    // cut, which in a ten-character name takes away the two digits and the character before them.
    if (marca && lletra == u'N')
        etiqueta.clear();
    else if (marca && !etiqueta.isEmpty())
        etiqueta = etiqueta.left(etiqueta.size() - 3);
    if (!etiqueta.isEmpty())
        etiqueta = etiqueta.left(1) + etiqueta.mid(1).toLower();

    tCExtra_AmbEtiqueta* element = memo ? static_cast<tCExtra_AmbEtiqueta*>(new tCExtra_Memo(&parFulla))
                                        : static_cast<tCExtra_AmbEtiqueta*>(new tCExtra_Editor(&parFulla));
    // Label and field hang from this base. The first field, on row 2 with no offset, has base 50:
    // label at y 13, field at y 11. The next row starts 25 lower.
    const int fila = parEstat.Fila * 25 + parEstat.Desplacament;
    if (!etiqueta.isEmpty()) {
        element->FEtiTexto = etiqueta;
        element->FEtiX = columna == 2 ? 13 : columna * 8 + 5;
        element->FEtiY = fila - 37;
        // A label beside the field takes ten columns. At column 40 the label is at x 325 and the
        // field at 50 * 8 + 5 = 405; with the label above, both stay at 325 and the field goes 20
        // lower.
        if (!dalt)
            columna += 10;
    }
    if (!memo) {
        element->FCampo = nom;
        // Column 2 without an upper label lands on 101, the same x as 12 * 8 + 5, so unlabelled
        // fields line up with labelled ones.
        element->FX = columna == 2 || columna == 12 ? (dalt ? 13 : 101) : columna * 8 + 5;
        element->FY = fila - 39 + (dalt ? 20 : 0);
        return true;
    }
    if (parTaula != QLatin1String("VQCOP") && parTaula != QLatin1String("PYEMP")) {
        element->FCampo = nom;
        element->FX = 101;
        element->FY = fila - 39;
    }
    return false;
}

}  // namespace

// Null when M61GLOB is not set, the slot is out of range or the slot has no dictionary. The caller
// does not own the result.
const TCampoDefs* DiccionariCamps(int parFitxer)
{
    if (!M61GLOB || parFitxer < 0 || parFitxer >= kNombreFitxers)
        return nullptr;
    return M61GLOB->Fitxers[size_t(parFitxer)].Camps.get();
}

int PrimerCampAfegit(int parFitxer)
{
    // CampsTitolats counts the standard fields at the front, so it is also the index of the first
    // added one: with 12 of them, added fields start at index 12. The 0 returned without a
    // dictionary is no valid index, so callers check DiccionariCamps too.
    return DiccionariCamps(parFitxer) ? M61GLOB->Fitxers[size_t(parFitxer)].CampsTitolats : 0;
}

bool EsCampAfegit(int parFitxer, const QString& parNom)
{
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    if (!camps)
        return false;
    for (int n = PrimerCampAfegit(parFitxer); n < camps->Nombre(); ++n)
        if (camps->DonaCampIndex(n).Nom == parNom)
            return true;
    return false;
}

// Asks the table itself rather than the dictionary, so standard fields count as well, unlike in
// EsCampAfegit.
bool ExisteixCampTaula(int parFitxer, const QString& parNom)
{
    return DonaTaulaFitxer(parFitxer).DonaCampMotor(parNom) != nullptr;
}

bool CarregaXMLCampsExtra(const QString& parClau, QDomDocument& parDocument)
{
    try {
        // Only EM72Error becomes false; other exceptions pass through. Storing and deleting have
        // no such guard, so their errors reach the caller.
        return CarregaDocumentXML(parClau, parDocument);
    } catch (const EM72Error&) {
        return false;
    }
}

void GravaXMLCampsExtra(const QString& parClau, const QDomDocument& parDocument)
{
    GravaDocumentXML(parClau, parDocument);
}

void EsborraXMLCampsExtra(const QString& parClau)
{
    EsborraDocumentXML(parClau);
}

bool CarregaDefinicioCampsExtra(const QString& parClau, tW22CExtra_Definicio& parDefinicio)
{
    if (parClau == QLatin1String("C_EXTRA_M61US"))
        return false;
    QDomDocument document;
    if (!CarregaXMLCampsExtra(parClau, document))
        return false;
    const QDomElement arrel = document.documentElement();
    // The root's own tag is passed on, so the lookup succeeds even if the root is not named after
    // the key.
    if (arrel.firstChildElement(QStringLiteral("VERSION")).text() == kVersioCExtra)
        LlegeixDefinicioCampsExtra(document, arrel.tagName(), parDefinicio);
    return true;
}

// Appends the document's sheets to the definition without clearing it, and does not look at the
// version, which CarregaDefinicioCampsExtra checks first. A root of another name leaves the
// definition untouched.
void LlegeixDefinicioCampsExtra(const QDomDocument& parDocument, const QString& parArrel, tW22CExtra_Definicio& parDefinicio)
{
    const QDomElement arrel = parDocument.firstChildElement(parArrel);
    if (arrel.isNull())
        return;
    if (parDefinicio.FDeFinestraAuxiliar) {
        parDefinicio.FAncho = EnterFillCExtra(arrel, "ancho");
        parDefinicio.FAlto = EnterFillCExtra(arrel, "alto");
    }
    // The slot comes from FNomTaula, not from the root's name. Fields are checked against that
    // slot, so a wrong name here drops editors and memos.
    const int fitxer = DonaIndexFitxer(parDefinicio.FNomTaula);
    for (const QDomElement& hoja : TiradaCExtra(arrel, QStringLiteral("hoja")))
        LlegeixFullaCExtra(hoja, fitxer, parDefinicio);
}

bool EscriuDefinicioCampsExtra(QDomDocument& parDocument, const QString& parClau, const tW22CExtra_Definicio& parDefinicio)
{
    const std::vector<const tCExtra_ScrollBox*> fulles = FullesCExtra(parDefinicio);
    // Counts children of any sort, with or without a control, so it is a looser test than the one
    // in ElementsCExtra.
    const auto ambElements = [](const tCExtra_ScrollBox* parFulla) { return !parFulla->children().isEmpty(); };
    if (std::none_of(fulles.begin(), fulles.end(), ambElements))
        return false;
    // Assigning a new document detaches the caller's variable from its old content. It comes after
    // the early return so that a false result leaves the document as it was.
    parDocument = QDomDocument();
    parDocument.appendChild(parDocument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement arrel = parDocument.createElement(parClau);
    parDocument.appendChild(arrel);
    AfegeixTextCExtra(parDocument, arrel, QStringLiteral("VERSION"), kVersioCExtra);
    if (parDefinicio.FDeFinestraAuxiliar) {
        AfegeixEnterCExtra(parDocument, arrel, QStringLiteral("ancho"), parDefinicio.FAncho);
        AfegeixEnterCExtra(parDocument, arrel, QStringLiteral("alto"), parDefinicio.FAlto);
    }
    // Sheets with elements go first, and the empty ones follow under the default name rather than
    // their own. An empty first sheet is therefore last after a save and reload.
    for (const tCExtra_ScrollBox* fulla : fulles)
        if (ambElements(fulla))
            EscriuFullaCExtra(parDocument, arrel, *fulla);
    for (const tCExtra_ScrollBox* fulla : fulles)
        if (!ambElements(fulla)) {
            QDomElement hoja = parDocument.createElement(QStringLiteral("hoja"));
            AfegeixTextCExtra(parDocument, hoja, QStringLiteral("nombre"), TextFullaCExtra());
            arrel.appendChild(hoja);
        }
    return true;
}

void GravaDefinicioCampsExtra(const QString& parClau, const tW22CExtra_Definicio& parDefinicio)
{
    QDomDocument document;
    if (EscriuDefinicioCampsExtra(document, parClau, parDefinicio))
        GravaXMLCampsExtra(parClau, document);
    else
        EsborraXMLCampsExtra(parClau);
}

// Adds to whatever the first sheet already holds. Nothing happens without a sheet, a dictionary or
// an added field. The first memo ends the layout, so fields after it get no element.
void CreaCampsExtraPerDefecte(int parFitxer, tW22CExtra_Definicio* parDefinicio)
{
    if (!parDefinicio)
        return;
    const std::vector<const tCExtra_ScrollBox*> fulles = FullesCExtra(*parDefinicio);
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    const int primer = PrimerCampAfegit(parFitxer);
    if (fulles.empty() || !camps || primer >= camps->Nombre())
        return;
    // FullesCExtra hands out const pointers, but the definition came in as non-const, so changing
    // its sheet is legitimate.
    auto* fulla = const_cast<tCExtra_ScrollBox*>(fulles.front());
    const QString taula = M61GLOB->Fitxers[size_t(parFitxer)].Nom;
    TDisposicioCExtra estat;
    for (int n = primer; n < camps->Nombre(); ++n)
        if (!DisposaCampCExtra(camps->DonaCampIndex(n), taula, *fulla, estat, n == primer))
            return;
}

void NetejaDefinicioCampsExtra(const QString& parClau)
{
    // Skips the eight characters of "C_EXTRA_" and takes a five-character table name:
    // C_EXTRA_M61US gives M61US.
    const int fitxer = DonaIndexFitxer(parClau.mid(8, 5));
    // A layout that cannot be read as this version is left exactly as stored.
    if (!ComprovaXMLDisponible(false))
        return;
    QDomDocument document;
    if (!CarregaXMLCampsExtra(parClau, document))
        return;
    QDomElement arrel = document.documentElement();
    if (arrel.firstChildElement(QStringLiteral("VERSION")).text() != kVersioCExtra)
        return;
    bool canviat = false;
    for (const QDomElement& hoja : TiradaCExtra(arrel, QStringLiteral("hoja")))
        for (const char* tipus : {"editor", "memo"})
            for (QDomElement element : TiradaCExtra(hoja, QLatin1String(tipus)))
                if (TeFillCExtra(element, "campo") && !ExisteixCampTaula(fitxer, TextFillCExtra(element, "campo"))) {
                    element.parentNode().removeChild(element);
                    canviat = true;
                }
    // An unchanged layout is not written back.
    if (canviat)
        GravaXMLCampsExtra(parClau, document);
}
