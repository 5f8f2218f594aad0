/*
 * Turns the extra columns and sheets of one table into an XML settings document and back. The
 * constructor first creates the requested number of sheets, then tries the given document, and if
 * that holds no layout of the current version it takes the columns from the main context's table
 * definition. Loading and saving share a small set of DOM helpers, and the reader takes runs of
 * consecutive elements with one name, which is why the writer groups the controls by kind. Sheets
 * own their controls through pointers, so references handed out while loading stay valid as more
 * are added.
 */
#include "M72.CampsExtra.Tipus0.h"

#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Funcions.h"

#include <QDomDocument>

#include <algorithm>

tM72TextIdioma OnTextIdiomaCampsExtra;

namespace {

// Root element name; both the loader and the writer go through this constant, so changing it makes
// stored layouts unreadable.
const QString cArrel = QStringLiteral("c_extra");
// Compared as exact text, so "1" does not match. A document with another version is not loaded.
const QString cVersioDocument = QStringLiteral("000001");

QString textPestanyaPerDefecte()
{
    // Calling an empty std::function throws, so the hook is tested first and an unset one gives an
    // empty caption.
    return OnTextIdiomaCampsExtra ? OnTextIdiomaCampsExtra(cM72TextPestanyaCampsExtra) : QString();
}

// Blank in the old sense: nothing but characters of code 32 or lower (so the separators
// of a list of values count as blanks too).
bool esBlanc(const QString& parText)
{
    return TreuEspais(parText).isEmpty();
}

QString textFill(const QDomElement& parPare, const QString& parNom)
{
    // A missing child gives a null element whose text is empty, so missing and empty look the same
    // here. Callers that must tell them apart test isNull themselves.
    return parPare.firstChildElement(parNom).text();
}

// Missing or not a number gives the default.
int enterFill(const QDomElement& parPare, const QString& parNom, int parPerDefecte = 0)
{
    bool ok = false;
    // The whole text must be an integer: " 12 " gives 12, while "12.5" and "" give parPerDefecte.
    const int valor = textFill(parPare, parNom).trimmed().toInt(&ok);
    return ok ? valor : parPerDefecte;
}

// Memos and frames of older documents wrote "w" and "h".
int midaFill(const QDomElement& parPare, const QString& parNom, const QString& parAlternatiu)
{
    // The presence of the newer name decides, not its content: an empty "ancho" gives 0 and "w" is
    // not consulted.
    if (!parPare.firstChildElement(parNom).isNull())
        return enterFill(parPare, parNom);
    return enterFill(parPare, parAlternatiu);
}

// The element and its following siblings while they carry the same name.
template <class Fn>
void perCadaGermaConsecutiu(const QDomElement& parPare, const QString& parNom, Fn parFn)
{
    // The run ends at the first element of another name. For etiqueta, etiqueta, editor, etiqueta,
    // a walk over "etiqueta" visits two elements and never reaches the last one.
    for (QDomElement element = parPare.firstChildElement(parNom);
         !element.isNull() && element.tagName() == parNom; element = element.nextSiblingElement())
        parFn(element);
}

QDomElement afegeixElement(QDomDocument& parDoc, QDomNode parPare, const QString& parNom)
{
    // QDomNode is a handle to shared data, so appending through the parPare copy changes the real
    // document, and the returned element can be filled in afterwards.
    return parPare.appendChild(parDoc.createElement(parNom)).toElement();
}

void afegeixText(QDomDocument& parDoc, QDomNode parPare, const QString& parNom, const QString& parText)
{
    afegeixElement(parDoc, parPare, parNom).appendChild(parDoc.createTextNode(parText));
}

void afegeixEnter(QDomDocument& parDoc, QDomNode parPare, const QString& parNom, int parValor)
{
    afegeixText(parDoc, parPare, parNom, QString::number(parValor));
}

// Rebuilds the packed list from the "item" elements. Items 1/One and 2/Two become "1", char(1),
// "One", char(2), "2", char(1), "Two", char(2), the form that valorsADoc takes apart again.
QString valorsDeDoc(const QDomElement& parEditor)
{
    QString valors;
    perCadaGermaConsecutiu(parEditor.firstChildElement(QStringLiteral("Valores")), QStringLiteral("item"),
                           [&](const QDomElement& parItem) {
                               const QDomElement elementValor = parItem.firstChildElement(QStringLiteral("valor"));
                               QString valor = elementValor.text();
                               // QDom can drop text made of white space alone when it parses, so a
                               // value stored as one space may come back empty. A present but
                               // empty "valor" is therefore read as a space; a missing one stays
                               // empty.
                               if (!elementValor.isNull() && valor.isEmpty())
                                   valor = QStringLiteral(" ");
                               const QString texte = textFill(parItem, QStringLiteral("texto"));
                               // An item with neither value nor text is dropped. The return leaves
                               // just the lambda, so the walk goes on with the next item.
                               if (esBlanc(valor + texte))
                                   return;
                               // An accepted entry holds at least one visible character, so valors
                               // is blank just before the first one. The terminator therefore goes
                               // between entries here, and the last entry gets its own after the
                               // walk.
                               if (!esBlanc(valors))
                                   valors += cM72FinalEntradaValors;
                               valors += valor + cM72SeparadorValorText + texte;
                           });
    if (!esBlanc(valors))
        valors += cM72FinalEntradaValors;
    return valors;
}

// The reverse of valorsDeDoc: cuts the packed list at each char(2) and writes one "item" per
// entry.
void valorsADoc(QDomDocument& parDoc, QDomElement& parEditor, const QString& parValors)
{
    QDomElement valores = afegeixElement(parDoc, parEditor, QStringLiteral("Valores"));
    QString resta = parValors;
    // Text after the last end-of-entry character is not a complete entry.
    for (int final = resta.indexOf(cM72FinalEntradaValors); final >= 0; final = resta.indexOf(cM72FinalEntradaValors)) {
        const QString entrada = resta.left(final);
        // Removes the entry together with its terminator. This shortens resta on every pass, which
        // is what ends the loop.
        resta.remove(0, final + 1);
        const int separador = entrada.indexOf(cM72SeparadorValorText);
        QDomElement item = afegeixElement(parDoc, valores, QStringLiteral("item"));
        // The first char(1) divides value from text. An entry without it is taken as text with an
        // empty value, so "Red" is written as valor "" and texto "Red".
        afegeixText(parDoc, item, QStringLiteral("valor"), separador >= 0 ? entrada.left(separador) : QString());
        afegeixText(parDoc, item, QStringLiteral("texto"), separador >= 0 ? entrada.mid(separador + 1) : entrada);
    }
}

// An "EtiTexto" inside an edit field or memo stands for a label of its own.
void carregaEtiquetaDeControl(tM72cExtraControlScrollbox& parPestanya, const QDomElement& parControl)
{
    const QDomElement texte = parControl.firstChildElement(QStringLiteral("EtiTexto"));
    if (texte.isNull())
        return;
    // The label becomes an independent control placed right after the one that carried it. The
    // next save therefore writes it as an ordinary "etiqueta", and "EtiTexto" is not written
    // again.
    auto& etiqueta = parPestanya.AfegeixControl<tM72cExtraControlStaticText>();
    etiqueta.Texte = texte.text();
    etiqueta.x = enterFill(parControl, QStringLiteral("EtiX"));
    etiqueta.y = enterFill(parControl, QStringLiteral("EtiY"));
}

// Visits the controls of one kind in sheet order. The four control kinds do not derive from one
// another, so the cast picks each control for exactly one of them.
template <class T, class Fn>
void perCadaControl(const tM72cExtraControlScrollbox& parPestanya, Fn parFn)
{
    for (int i = 0; i < parPestanya.ControlCount(); ++i)
        if (const T* control = dynamic_cast<const T*>(&parPestanya.Control(i)))
            parFn(*control);
}

// A missing or unreadable coordinate becomes 0, the left or top edge of the sheet.
void carregaPosicio(tM72cExtraControl& parControl, const QDomElement& parElement)
{
    parControl.x = enterFill(parElement, QStringLiteral("x"));
    parControl.y = enterFill(parElement, QStringLiteral("y"));
}

// Memos and frames have a size; older documents name it "w" and "h".
template <class T>
void carregaMida(T& parControl, const QDomElement& parElement)
{
    parControl.Amplada = midaFill(parElement, QStringLiteral("ancho"), QStringLiteral("w"));
    parControl.Alcada = midaFill(parElement, QStringLiteral("alto"), QStringLiteral("h"));
}

// The main context and the table's place among its definitions; no context when there is no
// main context or it does not define the table.
struct TaulaPrincipal {
    // Not owned. It is either set together with a valid NumTaula or null with -1, so callers need
    // to test just this pointer.
    tM72DadesDeThread* Context = nullptr;
    int NumTaula = -1;
};

TaulaPrincipal taulaPrincipal(const QString& parNomTaula)
{
    tM72DadesDeThread* principal = ThreadPrincipal();
    if (!principal)
        return {};
    // A negative number means that the main context does not define the table.
    const int numTaula = principal->QuinaTaulaEs(parNomTaula);
    if (numTaula < 0)
        return {};
    return {principal, numTaula};
}

// The element of a control on a sheet, starting with its position.
QDomElement afegeixControl(QDomDocument& parDoc, QDomNode parHoja, const QString& parNom,
                           const tM72cExtraControl& parControl)
{
    // The returned element is a handle to the node already in the document, so callers append the
    // fields of their own kind after the position.
    QDomElement element = afegeixElement(parDoc, parHoja, parNom);
    afegeixEnter(parDoc, element, QStringLiteral("x"), parControl.x);
    afegeixEnter(parDoc, element, QStringLiteral("y"), parControl.y);
    return element;
}

// The same with the size after the position.
template <class T>
QDomElement afegeixControlAmbMida(QDomDocument& parDoc, QDomNode parHoja, const QString& parNom, const T& parControl)
{
    QDomElement element = afegeixControl(parDoc, parHoja, parNom, parControl);
    afegeixEnter(parDoc, element, QStringLiteral("ancho"), parControl.Amplada);
    afegeixEnter(parDoc, element, QStringLiteral("alto"), parControl.Alcada);
    return element;
}

}  // namespace

QString DonaIdentDocumentCampsExtra(const QString& parNomTaula)
{
    return QStringLiteral("CEXTRA_") + parNomTaula;
}

void tM72cExtraControlScrollbox::AlliberaControls()
{
    // Popping one by one fixes the order of destruction, which std::vector::clear does not
    // promise.
    while (!fControls.empty())
        fControls.pop_back();
}

// ---- tM72cExtraControls

tM72cExtraControls::tM72cExtraControls(const QString& parNomTaula, int parNumPestanyes, int parAmple, int parAlt,
                                       const QDomDocument* parDoc)
    : NomTaula(parNomTaula), NumPestanyes(parNumPestanyes), Amplada(parAmple), Alcada(parAlt)
{
    // Done before loading, so that the object has its NumPestanyes sheets even when no document is
    // given or its root is not ours.
    AsseguraPestanyesDemanades();
    if (parDoc && CarregaDeDocXML(*parDoc))
        return;
    // Reached without a loaded layout. When the document was loaded, its own structure stands and
    // the table's columns are not read.
    CarregaEstructuraDeDefinicions();
}

tM72cExtraControls::~tM72cExtraControls()
{
    Clear();
}

// The sheets are held by pointer, so the returned reference survives later additions. It ends when
// Clear or AsseguraPestanyesDemanades removes the sheet.
tM72cExtraControlScrollbox& tM72cExtraControls::AfegeixPestanya()
{
    fPestanyes.push_back(std::make_unique<tM72cExtraControlScrollbox>());
    fPestanyes.back()->Texte = textPestanyaPerDefecte();
    return *fPestanyes.back();
}

// Leaves NomTaula, NumPestanyes and the size as they are. Afterwards there are no sheets, even
// with NumPestanyes at 3, until AsseguraPestanyesDemanades runs.
void tM72cExtraControls::Clear()
{
    EstructuraBD.clear();
    while (!fPestanyes.empty()) {
        fPestanyes.back()->AlliberaControls();
        fPestanyes.pop_back();
    }
}

void tM72cExtraControls::AsseguraPestanyesDemanades()
{
    // With NumPestanyes 3 and one sheet, two empty ones are added; with five sheets, the last two
    // go together with their controls.
    while (PestanyaCount() < NumPestanyes)
        AfegeixPestanya();
    // A negative NumPestanyes counts as 0 here. Without qMax the loop would go on past the last
    // sheet and call back() on an empty vector.
    while (PestanyaCount() > qMax(NumPestanyes, 0)) {
        fPestanyes.back()->AlliberaControls();
        fPestanyes.pop_back();
    }
}

// A foreign root returns false and changes nothing. Our root with another version also returns
// false and keeps the present contents, apart from bringing the sheet count to NumPestanyes. A
// matching version replaces structure and sheets.
bool tM72cExtraControls::CarregaDeDocXML(const QDomDocument& parDoc)
{
    QString arrel;
    QString versio;
    DonaIdiVersioDocument(parDoc, arrel, versio);
    if (arrel.compare(cArrel, Qt::CaseInsensitive) != 0)
        return false;
    const bool carregat = versio == cVersioDocument;
    if (carregat) {
        // The version loader appends sheets, so those already present, such as the empty ones made
        // by the constructor, must go first or the stored ones would come after them.
        Clear();
        CarregaDocVersio1(parDoc);
    }
    // The requested count wins over the stored one: with NumPestanyes 2, a document of four sheets
    // keeps the first two, and a document of one gets an empty second.
    AsseguraPestanyesDemanades();
    return carregat;
}

void tM72cExtraControls::CarregaDocVersio1(const QDomDocument& parDoc)
{
    CarregaEstructuraDeDocXML(parDoc, EstructuraBD);
    const QDomElement arrel = parDoc.firstChildElement(cArrel);
    if (arrel.isNull())
        return;
    // A caller that asks for no size keeps none, whatever was stored.
    auto midaDesada = [&](const QString& parNom, int& parMida) {
        // Called with 600, a stored 800 gives 800, while a stored 0, a negative number or text
        // that is not a number leaves 600.
        if (arrel.firstChildElement(parNom).isNull() || parMida == 0)
            return;
        const int desada = enterFill(arrel, parNom);
        if (desada > 0)
            parMida = desada;
    };
    midaDesada(QStringLiteral("ancho"), Amplada);
    midaDesada(QStringLiteral("alto"), Alcada);
    perCadaGermaConsecutiu(arrel, QStringLiteral("hoja"), [&](const QDomElement& parHoja) { CarregaPestanya(parHoja); });
}

// Adds one sheet and fills it kind by kind: labels, edit fields, memos, frames. After loading, the
// controls stand in that order, whatever order the designer gave them.
void tM72cExtraControls::CarregaPestanya(const QDomElement& parHoja)
{
    // The new sheet already carries the default caption in the current language, so a missing
    // "nombre" needs no handling.
    tM72cExtraControlScrollbox& pestanya = AfegeixPestanya();
    const QDomElement nom = parHoja.firstChildElement(QStringLiteral("nombre"));
    // The default captions of either language show in the user's current one.
    if (!nom.isNull() && nom.text() != QLatin1String("Campos Extra") && nom.text() != QLatin1String("Camps Extra"))
        pestanya.Texte = nom.text();

    perCadaGermaConsecutiu(parHoja, QStringLiteral("etiqueta"), [&](const QDomElement& parElement) {
        auto& etiqueta = pestanya.AfegeixControl<tM72cExtraControlStaticText>();
        carregaPosicio(etiqueta, parElement);
        etiqueta.Texte = textFill(parElement, QStringLiteral("texto"));
    });
    perCadaGermaConsecutiu(parHoja, QStringLiteral("editor"), [&](const QDomElement& parElement) {
        auto& editor = pestanya.AfegeixControl<tM72cExtraControlEdit>();
        carregaPosicio(editor, parElement);
        editor.Camp = textFill(parElement, QStringLiteral("campo"));
        // This adds a second control to the sheet while editor is still in use. The reference
        // holds because the vector moves its pointers and not the controls.
        carregaEtiquetaDeControl(pestanya, parElement);
        // Stays empty when there is no "Valores" or all its items are blank, which makes a free
        // edit field.
        editor.Valors = valorsDeDoc(parElement);
    });
    perCadaGermaConsecutiu(parHoja, QStringLiteral("memo"), [&](const QDomElement& parElement) {
        auto& memo = pestanya.AfegeixControl<tM72cExtraControlMemo>();
        carregaPosicio(memo, parElement);
        memo.Camp = textFill(parElement, QStringLiteral("campo"));
        carregaEtiquetaDeControl(pestanya, parElement);
        carregaMida(memo, parElement);
    });
    perCadaGermaConsecutiu(parHoja, QStringLiteral("marco"), [&](const QDomElement& parElement) {
        auto& marc = pestanya.AfegeixControl<tM72cExtraControlMarc>();
        carregaPosicio(marc, parElement);
        // A size that is missing under both names becomes 0, which the descriptions use for "no
        // size of its own".
        carregaMida(marc, parElement);
        marc.Texte = textFill(parElement, QStringLiteral("texto"));
    });
}

void tM72cExtraControls::CarregaEstructuraDeDocXML(const QDomDocument& parDoc, tM72cExtraEstructura& parcEstructuraBD)
{
    // Cleared before anything is looked up, so a document without a structure gives an empty list
    // and not the caller's previous one.
    parcEstructuraBD.clear();
    const QDomElement estructura =
        parDoc.firstChildElement(cArrel).firstChildElement(QStringLiteral("estructuraBD"));
    // From the first "defcampo" on every sibling counts, whatever its name.
    for (QDomElement element = estructura.firstChildElement(QStringLiteral("defcampo")); !element.isNull();
         element = element.nextSiblingElement()) {
        // Name, type and length must be present, though they may be empty; a definition lacking
        // one of them is skipped whole. Decimals and the default value are optional.
        if (element.firstChildElement(QStringLiteral("nombre")).isNull()
            || element.firstChildElement(QStringLiteral("tipo")).isNull()
            || element.firstChildElement(QStringLiteral("longitud")).isNull())
            continue;
        tM72cExtraEstructuraCamp camp;
        camp.NomCamp = textFill(element, QStringLiteral("nombre"));
        const QString tipus = textFill(element, QStringLiteral("tipo"));
        // Just the first letter counts, so "Number" reads as "N". An empty type becomes "A", and
        // so does a letter outside the four, including a lower-case "n".
        camp.Tipus = tipus.isEmpty() ? QChar(u'A') : tipus.at(0);
        if (!QStringLiteral("ANFM").contains(camp.Tipus))
            camp.Tipus = u'A';
        // The element is known to exist here, so the 5 applies when its text is not a number.
        camp.Longitud = enterFill(element, QStringLiteral("longitud"), 5);
        if (camp.Tipus == u'N')
            camp.Decimals = enterFill(element, QStringLiteral("decimales"));
        camp.Predefinit = textFill(element, QStringLiteral("predefinido"));
        parcEstructuraBD.append(camp);
    }
}

// Writes in the order the loader expects: header, structure, sheets with controls, and finally the
// empty sheets. The "hoja" elements must stay together, since the loader stops at the first
// element of another name.
void tM72cExtraControls::GravaADocXML(QDomDocument& outDoc) const
{
    if (outDoc.isNull() || !outDoc.hasChildNodes())
        InicialitzaDocumentXML(outDoc);
    QDomElement arrel = afegeixElement(outDoc, outDoc, cArrel);
    afegeixText(outDoc, arrel, QStringLiteral("VERSION"), cVersioDocument);
    afegeixText(outDoc, arrel, QStringLiteral("nombre_tabla"), NomTaula);
    // A size of 0 is left out, so on loading the caller's own size stands.
    if (Amplada != 0)
        afegeixEnter(outDoc, arrel, QStringLiteral("ancho"), Amplada);
    if (Alcada != 0)
        afegeixEnter(outDoc, arrel, QStringLiteral("alto"), Alcada);

    QDomElement estructura = afegeixElement(outDoc, arrel, QStringLiteral("estructuraBD"));
    for (const tM72cExtraEstructuraCamp& camp : EstructuraBD) {
        QDomElement defcampo = afegeixElement(outDoc, estructura, QStringLiteral("defcampo"));
        afegeixText(outDoc, defcampo, QStringLiteral("nombre"), camp.NomCamp);
        afegeixText(outDoc, defcampo, QStringLiteral("tipo"), QString(camp.Tipus));
        afegeixEnter(outDoc, defcampo, QStringLiteral("longitud"), camp.Longitud);
        // Written under the same condition as it is read; for the other types Decimals has no
        // meaning.
        if (camp.Tipus == u'N')
            afegeixEnter(outDoc, defcampo, QStringLiteral("decimales"), camp.Decimals);
        afegeixText(outDoc, defcampo, QStringLiteral("predefinido"), camp.Predefinit);
    }

    // Sheets without controls are counted here and written last. A with controls, B empty and C
    // with controls are stored as A, C and one empty sheet, so C moves from third to second place.
    int buides = 0;
    for (const auto& pestanya : fPestanyes) {
        if (pestanya->ControlCount() == 0) {
            ++buides;
            continue;
        }
        QDomElement hoja = afegeixElement(outDoc, arrel, QStringLiteral("hoja"));
        afegeixText(outDoc, hoja, QStringLiteral("nombre"), pestanya->Texte);
        // Each kind of control together, so that a reader that takes runs of one name reads all.
        perCadaControl<tM72cExtraControlStaticText>(*pestanya, [&](const tM72cExtraControlStaticText& parEtiqueta) {
            QDomElement element = afegeixControl(outDoc, hoja, QStringLiteral("etiqueta"), parEtiqueta);
            afegeixText(outDoc, element, QStringLiteral("texto"), parEtiqueta.Texte);
        });
        perCadaControl<tM72cExtraControlEdit>(*pestanya, [&](const tM72cExtraControlEdit& parEditor) {
            QDomElement element = afegeixControl(outDoc, hoja, QStringLiteral("editor"), parEditor);
            afegeixText(outDoc, element, QStringLiteral("campo"), parEditor.Camp);
            // A blank list writes no "Valores", and the loader gives back an empty Valors, which
            // again means a free edit field.
            if (!esBlanc(parEditor.Valors))
                valorsADoc(outDoc, element, parEditor.Valors);
        });
        perCadaControl<tM72cExtraControlMemo>(*pestanya, [&](const tM72cExtraControlMemo& parMemo) {
            QDomElement element = afegeixControlAmbMida(outDoc, hoja, QStringLiteral("memo"), parMemo);
            afegeixText(outDoc, element, QStringLiteral("campo"), parMemo.Camp);
        });
        perCadaControl<tM72cExtraControlMarc>(*pestanya, [&](const tM72cExtraControlMarc& parMarc) {
            QDomElement element = afegeixControlAmbMida(outDoc, hoja, QStringLiteral("marco"), parMarc);
            afegeixText(outDoc, element, QStringLiteral("texto"), parMarc.Texte);
        });
    }
    // Empty sheets keep their place in the count only, under the default caption.
    for (int i = 0; i < buides; ++i) {
        QDomElement hoja = afegeixElement(outDoc, arrel, QStringLiteral("hoja"));
        afegeixText(outDoc, hoja, QStringLiteral("nombre"), textPestanyaPerDefecte());
    }
}

// Any letter other than A, F and M counts as numeric, so callers need no check of their own.
tM72TipusDada tM72cExtraControls::TipusAtM72TipusDada(QChar pTipus)
{
    switch (pTipus.unicode()) {
    case u'A':
        return tCaracter;
    case u'F':
        return tData;
    case u'M':
        return tMemorandum;
    default:
        return tNumeric;
    }
}

// Data types without a letter of their own collapse to "N", so converting to a letter and back
// keeps just text, date, memo and plain numeric.
QChar tM72cExtraControls::tM72TipusDadaATipus(tM72TipusDada pTipus)
{
    switch (pTipus) {
    case tCaracter:
        return u'A';
    case tData:
        return u'F';
    case tMemorandum:
        return u'M';
    default:
        return u'N';
    }
}

// Finds the extra columns by letting the engine complete a copy of the definition, then merges
// them into EstructuraBD by name. Without a main context, or for a table it does not define, the
// structure is left untouched.
void tM72cExtraControls::CarregaEstructuraDeDefinicions()
{
    const auto [principal, numTaula] = taulaPrincipal(NomTaula);
    if (!principal)
        return;
    const tM72DefTaula& original = principal->Taules.at(numTaula);
    const tM72DefinicioCamps& campsOriginals = *original.DefCamps;

    // A scratch definition with the declared fields only, for the engine to append the
    // extra columns the table really has.
    tM72DefTaula provisional;
    provisional.Nom = original.Nom;
    provisional.TipusBaseDades = original.TipusBaseDades;
    provisional.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& camps = *provisional.DefCamps;
    // This number is the border between declared and extra fields: what stands at that index or
    // later is treated as extra.
    camps.NumCampsNoExtra = campsOriginals.NumCampsNoExtra;
    // The second test keeps the index inside the list when fewer fields exist than NumCampsNoExtra
    // says.
    for (int i = 0; i < campsOriginals.NumCampsNoExtra && i < campsOriginals.Count(); ++i) {
        const tM72DefinicioCamp& camp = *campsOriginals[i];
        camps.Add(camp.NomCamp, camp.Tipus, camp.Constraints, camp.Longitud, camp.Decimals, camp.Acces,
                  camp.ValorPerDefecte, camp.FnValida, camp.FnActiva);
    }
    // Works on the scratch definition, so the field list that the main context shares with the
    // rest of the program does not grow.
    principal->AfegeixDefinicioCampsExtra(principal->Engine, provisional);

    // With 20 declared fields and 3 columns appended, Count is 23 and the loop takes indexes 20 to
    // 22.
    for (int i = camps.NumCampsNoExtra; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps[i];
        // Names are matched without regard to case, so an entry that differs just in case is
        // updated and not added twice.
        auto existent = std::find_if(EstructuraBD.begin(), EstructuraBD.end(), [&](const auto& parEntrada) {
            return parEntrada.NomCamp.compare(camp.NomCamp, Qt::CaseInsensitive) == 0;
        });
        if (existent == EstructuraBD.end()) {
            // The table holds no default expression that could be read here, so a new entry starts
            // with an empty Predefinit.
            EstructuraBD.append({camp.NomCamp, tM72TipusDadaATipus(camp.Tipus), camp.Longitud, camp.Decimals, QString()});
            continue;
        }
        // Type and sizes follow the real column, while the entry keeps its own spelling of the
        // name and its Predefinit.
        existent->Tipus = tM72TipusDadaATipus(camp.Tipus);
        existent->Longitud = camp.Longitud;
        existent->Decimals = camp.Decimals;
    }
}

// Brings the main context's definition in line with EstructuraBD. Just the lengths are copied:
// type and decimals stay, and a column that the definition lacks is not added.
void tM72cExtraControls::ModificaCampsAConnexioEmpresaActual()
{
    const auto [principal, numTaula] = taulaPrincipal(NomTaula);
    if (!principal)
        return;
    tM72DefTaula& definicio = principal->Taules[numTaula];
    tM72DefinicioCamps& camps = *definicio.DefCamps;
    // Set even when EstructuraBD is empty, since it marks that the structure was checked and not
    // that it has columns.
    camps.VerificadaEstructuraCampsExtra = true;
    // The two tables share one extra-field structure.
    if (definicio.Nom.compare(QLatin1String("LGASC"), Qt::CaseInsensitive) == 0) {
        const int germana = principal->QuinaTaulaEs(QStringLiteral("LGASS"));
        if (germana >= 0)
            principal->Taules[germana].DefCamps->VerificadaEstructuraCampsExtra = true;
    }
    for (const tM72cExtraEstructuraCamp& entrada : EstructuraBD)
        for (int i = camps.NumCampsNoExtra; i < camps.Count(); ++i)
            if (camps[i]->NomCamp.compare(entrada.NomCamp, Qt::CaseInsensitive) == 0) {
                // Bounded before narrowing to 16 bits: 70000 becomes 65535, where a bare
                // conversion would wrap it to 4464.
                camps[i]->Longitud = quint16(qBound(0, entrada.Longitud, 0xFFFF));
                break;
            }
}

bool tM72cExtraControls::TeMemoEnllacat(const QString& parNomCamp) const
{
    // Compares with case, unlike the column matching above, and looks at memos alone: an edit
    // field bound to the same column does not count.
    for (const auto& pestanya : fPestanyes)
        for (int i = 0; i < pestanya->ControlCount(); ++i)
            if (const auto* memo = dynamic_cast<const tM72cExtraControlMemo*>(&pestanya->Control(i)))
                if (memo->Camp == parNomCamp)
                    return true;
    return false;
}
