/*
 * Saves the answers of a declared dialog as small XML documents and puts them back into its
 * controls. Saving goes through the four stored kinds, gathers the controls of each kind into one
 * document with CreaDefinicioConfiguracio and hands it to GravaDocumentConfiguracio. Loading
 * follows the same kinds and passes each element to AplicaNodeConfiguracio, which updates the
 * control and the object record behind it. The tag and child names written on one side are the
 * ones tested on the other, so they must change together. In the payroll program a second pass
 * exchanges a few answers with the global object, without any XML.
 */
#include "M72.DialegDef.Configuracio.h"

#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

namespace {

// The text goes in as a text node, so characters such as < or & in an answer are escaped when the
// document is serialised.
QDomElement Fill(QDomDocument& parXML, QDomElement& parPare, const QString& parNom, const QString& parText)
{
    QDomElement element = parXML.createElement(parNom);
    element.appendChild(parXML.createTextNode(parText));
    parPare.appendChild(element);
    return element;
}

// The skeleton is built only when the document has no root. With a root already there the function
// just looks controles up, so the caller gets a null element if it is absent, and appending to a
// null element adds nothing.
QDomElement Controles(QDomDocument& parXML)
{
    QDomElement arrel = parXML.documentElement();
    if (arrel.isNull()) {
        arrel = parXML.createElement(QStringLiteral("dlgcfg"));
        parXML.appendChild(arrel);
        // DocumentDialegValid refuses a document without this version, so it belongs to the
        // skeleton and not to the individual answers.
        Fill(parXML, arrel, QStringLiteral("version"), cVersioDocumentDialeg);
        QDomElement controles = parXML.createElement(QStringLiteral("controles"));
        arrel.appendChild(controles);
        return controles;
    }
    return arrel.firstChildElement(QStringLiteral("controles"));
}

// Also false when there is no global object, which is why the callers use GLOB() without a null
// test once this has returned true.
bool EsModulNomina()
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Programa2() == QLatin1String("PY");
}

// Needs an ItemIndex inside Items, which the caller checks. An item starting with 9901 is stored
// as "9901"; one starting with 0003 is stored as whatever ValorDisc returns.
// AplicaNodeConfiguracio tells the two forms apart with the same limit of 9900.
QString DiscValor(const tM72EstatControl& parControl)
{
    const QString item = parControl.Items.at(parControl.ItemIndex);
    const QString codi = item.left(4);
    if (NomesDigits(codi) && codi.toInt() >= 9900)
        return codi;
    return parControl.ValorDisc();
}

// Asked when an element is written, when the controls to save are gathered and when an element is
// applied, so all three treat the same edits as passwords. The name is compared without regard to
// case.
bool EsContrasenya(const tM72EstatControl& parControl)
{
    return parControl.Classe == tM72ClasseControl::Edit
           && parControl.Nom.compare(QStringLiteral("password"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// For TM72AssistentCobro the result is "IDDLG_M72AssistentCobro". Renaming a definition class
// changes the key, and answers stored under the old name are no longer found.
QString IdentificadorConfiguracioDialeg(const tM72DialegDEF& parDefinicio)
{
    return QStringLiteral("IDDLG_") + parDefinicio.NomClasse().mid(1);
}

// Nothing checks whether the name is already in the document: a second call for the same control
// appends a second element. The single-control readers take the first one, while
// CarregaConfiguracioSiCal applies them in order, so there the last one stays.
void CreaDefinicioConfiguracio(QDomDocument& parXML, const tM72EstatControl& parControl)
{
    // The mend of the password edit: its text is never stored in clear.
    if (EsContrasenya(parControl))
        return;
    QString nomElement;
    // The tag is settled before the document is touched, so a class without a tag returns here and
    // does not even create the skeleton.
    switch (parControl.Classe) {
    case tM72ClasseControl::Edit:
    case tM72ClasseControl::EditCondicions:
    case tM72ClasseControl::EditFormules:
        nomElement = QStringLiteral("edit");
        break;
    case tM72ClasseControl::Preg:
        nomElement = QStringLiteral("preg");
        break;
    case tM72ClasseControl::ComboDiscs:
        nomElement = QStringLiteral("combodiscs");
        break;
    case tM72ClasseControl::Combo:
        nomElement = QStringLiteral("combobox");
        break;
    case tM72ClasseControl::RadioGroup:
        nomElement = QStringLiteral("radiogroup");
        break;
    case tM72ClasseControl::CheckBox:
        nomElement = QStringLiteral("checkbox");
        break;
    case tM72ClasseControl::TreeCarpetes:
        nomElement = QStringLiteral("treecarpetas");
        break;
    default:
        return;
    }
    QDomElement controles = Controles(parXML);
    QDomElement element = parXML.createElement(nomElement);
    controles.appendChild(element);
    Fill(parXML, element, QStringLiteral("nombre"), parControl.Nom);
    switch (parControl.Classe) {
    case tM72ClasseControl::ComboDiscs:
        // With no disc chosen the element carries only its name; on reading, the absent discvalor
        // leaves the control as it was.
        if (parControl.ItemIndex >= 0 && parControl.ItemIndex < parControl.Items.size())
            Fill(parXML, element, QStringLiteral("discvalor"), DiscValor(parControl));
        break;
    case tM72ClasseControl::Combo: {
        // The value is preferred to the position so that the choice survives a change in the order
        // of the items. The position is the fallback when the chosen item has no value, and also
        // records -1, nothing chosen.
        const QString valor = parControl.ItemIndex >= 0 ? parControl.Valors.value(parControl.ItemIndex) : QString();
        if (!valor.isEmpty())
            Fill(parXML, element, QStringLiteral("itemvalor"), valor);
        else
            Fill(parXML, element, QStringLiteral("itemindex"), QString::number(parControl.ItemIndex));
        break;
    }
    case tM72ClasseControl::RadioGroup:
        // Stored by position only, so reordering the options of a group changes what an already
        // stored answer means.
        Fill(parXML, element, QStringLiteral("itemindex"), QString::number(parControl.ItemIndex));
        break;
    case tM72ClasseControl::CheckBox:
        // The reader compares with exactly "S"; any other text counts as unchecked.
        Fill(parXML, element, QStringLiteral("check"), parControl.Checked ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    case tM72ClasseControl::TreeCarpetes:
        Fill(parXML, element, QStringLiteral("ruta"), parControl.Text);
        break;
    default:
        // Reached by the three edit classes and by Preg, whose answer is the text itself.
        Fill(parXML, element, QStringLiteral("text"), parControl.Text);
        break;
    }
}

// For values that have no control behind them. The element has the same form as that of an edit,
// and the overload of CarregaDefinicioConfiguracioControl that takes an identifier reads it back.
void CreaDefinicioConfiguracio(QDomDocument& parXML, const QString& parIdentificador, const QString& parValor)
{
    QDomElement controles = Controles(parXML);
    QDomElement element = parXML.createElement(QStringLiteral("edit"));
    controles.appendChild(element);
    Fill(parXML, element, QStringLiteral("nombre"), parIdentificador);
    Fill(parXML, element, QStringLiteral("text"), parValor);
}

bool DocumentDialegValid(const QDomDocument& parXML)
{
    const QDomElement arrel = parXML.documentElement();
    if (arrel.isNull() || arrel.tagName() != QLatin1String("dlgcfg"))
        return false;
    const QString versio = arrel.firstChildElement(QStringLiteral("version")).text();
    // The versions are compared as text, character by character: against "40.A", "39.Z" and "40.A"
    // are accepted and "40.B" is refused. A new version must therefore sort after the previous
    // ones as a string.
    if (versio.isEmpty() || versio > cVersioDocumentDialeg)
        return false;
    return !arrel.firstChildElement(QStringLiteral("controles")).isNull();
}

void CarregaDefinicioConfiguracioControl(tM72EstatControl& parControl, const QDomDocument& parXML)
{
    if (!DocumentDialegValid(parXML))
        return;
    const QDomElement controles = parXML.documentElement().firstChildElement(QStringLiteral("controles"));
    for (QDomElement e = controles.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.firstChildElement(QStringLiteral("nombre")).text() == parControl.Nom) {
            // The empty list and the index -1 make AplicaNodeConfiguracio work without an object
            // record.
            tM72LisrDefArrayObjecteFormulari cap;
            AplicaNodeConfiguracio(parControl, e, -1, cap);
            // The search ends at the first element with the name even if its tag does not fit the
            // control and nothing was applied.
            return;
        }
    }
}

// The result separates a missing answer from an empty one: an element with an empty text child
// returns true and an empty parValor. When it returns false, parValor keeps what the caller had in
// it.
bool CarregaDefinicioConfiguracioControl(const QString& parIdentificador, QString& parValor, const QDomDocument& parXML)
{
    if (!DocumentDialegValid(parXML))
        return false;
    const QDomElement controles = parXML.documentElement().firstChildElement(QStringLiteral("controles"));
    for (QDomElement e = controles.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.firstChildElement(QStringLiteral("nombre")).text() == parIdentificador) {
            const QDomElement text = e.firstChildElement(QStringLiteral("text"));
            if (text.isNull())
                return false;
            parValor = text.text();
            return true;
        }
    }
    return false;
}

// An element is applied only if its tag fits the present class of the control and the child it
// needs exists. An answer stored when the control was of another class is thus ignored, and the
// initial value stays. Each branch that applies something sets Canviat, and copies the value to
// the object record if there is one.
void AplicaNodeConfiguracio(tM72EstatControl& parControl, const QDomElement& parNode, int parIndexObjecte,
                            tM72LisrDefArrayObjecteFormulari& parObjectes)
{
    // Points into the caller's list, so the list must not grow or shrink while this function runs.
    // An index out of range simply means no record.
    tM72DialegDefObjecteFormulari* objecte =
        parIndexObjecte >= 0 && parIndexObjecte < parObjectes.size() ? &parObjectes[parIndexObjecte] : nullptr;
    const QString tipus = parNode.tagName();
    auto fill = [&](const char* parNom) { return parNode.firstChildElement(QString::fromLatin1(parNom)); };
    const auto classe = parControl.Classe;
    if (tipus == QLatin1String("treecarpetas") && classe == tM72ClasseControl::TreeCarpetes && !fill("ruta").isNull()) {
        QString ruta = fill("ruta").text();
        // A blank path falls back to the initial value of the object. Without an object there is
        // no such value, and the prefix is put before the path even when it is blank.
        const QString carpeta = ruta.trimmed().isEmpty() && objecte
                                    ? objecte->ValorPredefinit.toString()
                                    : QStringLiteral("DESKTOP\\DRIVES\\") + ruta;
        parControl.Text = carpeta;
        parControl.Canviat = true;
        if (objecte)
            objecte->ValorPredefinit = carpeta;
    } else if (tipus == QLatin1String("combodiscs") && classe == tM72ClasseControl::ComboDiscs
               && !fill("discvalor").isNull()) {
        const QString valor = fill("discvalor").text();
        // Recognises the codes that DiscValor writes: exactly four digits, 9900 or above. They are
        // compared with the start of the item, other values with what follows position 7.
        const bool codi = NomesDigits(valor.left(4)) && valor.size() == 4 && valor.toInt() >= 9900;
        for (int i = 0; i < parControl.Items.size(); ++i) {
            const QString& item = parControl.Items.at(i);
            bool coincideix;
            // Three ways to match, in this order: the code by the first four characters; the value
            // equal to CarpetaDisc by the letter at position 7 against LletraCD; otherwise the
            // three characters from position 7, so that "abcdefgC:\" matches a stored "c:\".
            if (codi)
                coincideix = item.left(4) == valor;
            else if (!parControl.CarpetaDisc.isEmpty() && valor == parControl.CarpetaDisc)
                coincideix = item.size() > 7 && item.at(7).toUpper() == parControl.LletraCD.toUpper();
            else
                coincideix = item.mid(7, 3).compare(valor, Qt::CaseInsensitive) == 0;
            if (coincideix) {
                parControl.ItemIndex = i;
                parControl.Canviat = true;
                if (objecte)
                    objecte->ItemIndexPredefinitRadiooCombo = i;
                // The first matching item wins. With no match the control and its record stay
                // untouched.
                break;
            }
        }
    } else if (tipus == QLatin1String("radiogroup") && classe == tM72ClasseControl::RadioGroup
               && !fill("itemindex").isNull()) {
        parControl.ItemIndex = TexteAEnter(fill("itemindex").text());
        parControl.Canviat = true;
        if (objecte)
            objecte->ItemIndexPredefinitRadiooCombo = parControl.ItemIndex;
    } else if (tipus == QLatin1String("combobox") && classe == tM72ClasseControl::Combo) {
        // -2 stands for no usable answer, because -1 is a real one, nothing chosen. A stored
        // itemvalor that is no longer in Valors leaves -2, which fails the range test below, so
        // the combo keeps its selection. It does not fall back to itemindex.
        int index = -2;
        if (!fill("itemvalor").isNull()) {
            const qsizetype i = parControl.Valors.indexOf(fill("itemvalor").text());
            if (i >= 0)
                index = int(i);
        } else if (!fill("itemindex").isNull()) {
            index = TexteAEnter(fill("itemindex").text());
        }
        if (index >= -1 && index < parControl.Items.size()) {
            parControl.ItemIndex = index;
            // With index -1 the lookup gives an empty text, which matches a combo with nothing
            // chosen.
            parControl.TextMostrat = parControl.Items.value(index);
            parControl.Canviat = true;
            if (objecte)
                objecte->ItemIndexPredefinitRadiooCombo = index;
        }
    } else if ((tipus == QLatin1String("edit")
                && (classe == tM72ClasseControl::Edit || classe == tM72ClasseControl::EditCondicions
                    || classe == tM72ClasseControl::EditFormules))
               && !fill("text").isNull() && !EsContrasenya(parControl)) {
        // A password edit does not reach this point even if the document holds a text for it.
        parControl.Text = fill("text").text();
        parControl.Canviat = true;
        if (objecte)
            objecte->ValorPredefinit = parControl.Text;
    } else if (tipus == QLatin1String("preg") && classe == tM72ClasseControl::Preg && !fill("text").isNull()) {
        parControl.Text = fill("text").text();
        // The shown text belonged to the previous code, so it is emptied together with the change,
        // and MostraDescripcio is set for the new one.
        parControl.TextMostrat.clear();
        parControl.MostraDescripcio = true;
        parControl.Canviat = true;
        if (objecte)
            objecte->ValorPredefinit = parControl.Text;
    } else if (tipus == QLatin1String("checkbox") && classe == tM72ClasseControl::CheckBox && !fill("check").isNull()) {
        parControl.Checked = fill("check").text() == QLatin1String("S");
        parControl.Canviat = true;
        if (objecte)
            objecte->CheckBoxValorPredefinitNoChecked = parControl.Checked;
    }
}

// Each kind starts from a new document holding just the controls that parEstat has now; what was
// stored before is not read or merged. A kind for which no control qualifies is not written at
// all.
void GuardaConfiguracioSiCal(tM72DialegDEF& parDefinicio, const tM72EstatDialeg& parEstat, tM72DadesDeThread* parThread)
{
    const QString ident = IdentificadorConfiguracioDialeg(parDefinicio);
    const QString usuari = parThread ? parThread->LUsuari() : QString();
    for (const tM72TipusConfiguracio tipus : {tM72tc_Si_Comu, tM72tc_Si_Comu_Usuari, tM72tc_Si_Empresa, tM72tc_Si_Empresa_Usuari}) {
        QDomDocument document;
        bool iniciat = false;
        for (const tM72DialegDefObjecteFormulari& objecte : parDefinicio.Objectes()) {
            if (objecte.GuardarAConfiguracio != tipus || objecte.Name.isEmpty())
                continue;
            const tM72EstatControl* control = parEstat.Control(objecte.Name);
            // Tested before iniciat is set, so a kind whose only control is a password does not
            // produce a document.
            if (!control || EsContrasenya(*control))
                continue;
            CreaDefinicioConfiguracio(document, *control);
            iniciat = true;
        }
        if (iniciat)
            GravaDocumentConfiguracio(tipus, ident, usuari, parThread, document);
    }
    // The volatile kinds are not in the list above and never reach a document; outside the payroll
    // program they are neither kept nor restored.
    if (!EsModulNomina())
        return;
    tM72GLOB* glob = GLOB();
    for (const tM72DialegDefObjecteFormulari& objecte : parDefinicio.Objectes()) {
        const tM72EstatControl* control = objecte.Name.isEmpty() ? nullptr : parEstat.Control(objecte.Name);
        if (!control)
            continue;
        // Each volatile kind counts only together with its control class: the radio group keeps
        // its position, the two Preg kinds keep their text.
        if (objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilCHECK_PYEMP_PYTRA
            && control->Classe == tM72ClasseControl::RadioGroup)
            glob->UltimPYTRAoPYEMPusataInformes = control->ItemIndex;
        else if (objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilPREG_PYEMP && control->Classe == tM72ClasseControl::Preg)
            glob->UltimPYEMPusataInformes = control->Text;
        else if (objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilPREG_PYTRA && control->Classe == tM72ClasseControl::Preg)
            glob->UltimPYTRAusataInformes = control->Text;
    }
}

// Needs the controls already in parEstat, since it looks them up by name and changes them in
// place. The object records are updated too, so a later reading of the definition gives the
// restored values as initial ones.
void CarregaConfiguracioSiCal(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, tM72DadesDeThread* parThread)
{
    const QString ident = IdentificadorConfiguracioDialeg(parDefinicio);
    const QString usuari = parThread ? parThread->LUsuari() : QString();
    tM72LisrDefArrayObjecteFormulari& objectes = parDefinicio.Objectes();
    for (const tM72TipusConfiguracio tipus : {tM72tc_Si_Comu, tM72tc_Si_Comu_Usuari, tM72tc_Si_Empresa, tM72tc_Si_Empresa_Usuari}) {
        // Avoids reading a document for a kind that no object of this dialog uses.
        bool cal = false;
        for (const tM72DialegDefObjecteFormulari& objecte : objectes)
            cal = cal || objecte.GuardarAConfiguracio == tipus;
        if (!cal)
            continue;
        // Inside the loop, so a failure in one kind does not stop the next ones. Elements applied
        // before the failure remain applied.
        try {
            QDomDocument document;
            if (!CarregaDocumentConfiguracio(tipus, ident, usuari, parThread, document) || !DocumentDialegValid(document))
                continue;
            const QDomElement controles = document.documentElement().firstChildElement(QStringLiteral("controles"));
            for (QDomElement e = controles.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const QString nom = e.firstChildElement(QStringLiteral("nombre")).text();
                // Objects may have an empty name, and a nameless element would otherwise match the
                // first of them.
                if (nom.isEmpty())
                    continue;
                tM72EstatControl* control = parEstat.Control(nom);
                int index = -1;
                for (int i = 0; i < objectes.size() && index < 0; ++i)
                    if (objectes[i].Name == nom)
                        index = i;
                // The kind is checked as well as the name: if an object has passed from the common
                // kind to the company one, the old element in the common document is ignored.
                if (!control || index < 0 || objectes[index].GuardarAConfiguracio != tipus)
                    continue;
                AplicaNodeConfiguracio(*control, e, index, objectes);
            }
        } catch (const std::exception&) {
            // A remembered answer that cannot be applied leaves the dialog as built.
        }
    }
    if (!EsModulNomina())
        return;
    tM72GLOB* glob = GLOB();
    for (const tM72DialegDefObjecteFormulari& objecte : objectes) {
        tM72EstatControl* control = objecte.Name.isEmpty() ? nullptr : parEstat.Control(objecte.Name);
        if (!control)
            continue;
        if (objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilCHECK_PYEMP_PYTRA
            && control->Classe == tM72ClasseControl::RadioGroup) {
            const QVariant valor = glob->UltimPYTRAoPYEMPusataInformes;
            // The remembered position may come from a dialog with more options: 2 is ignored in a
            // group of two items.
            if (valor.isValid() && !valor.isNull() && valor.toInt() < control->Items.size()) {
                control->ItemIndex = valor.toInt();
                control->Canviat = true;
            }
        } else if ((objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilPREG_PYEMP
                    || objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilPREG_PYTRA)
                   && control->Classe == tM72ClasseControl::Preg) {
            // Here only the control changes; unlike the answers read from a document, the object
            // record keeps its initial value.
            const QVariant valor = objecte.GuardarAConfiguracio == tM72tc_Si_MemoriaVolatilPREG_PYEMP
                                       ? glob->UltimPYEMPusataInformes
                                       : glob->UltimPYTRAusataInformes;
            if (valor.isValid() && !valor.isNull()) {
                // The window validates it and goes back to the previous text when it fails.
                control->Text = valor.toString().trimmed();
                control->MostraDescripcio = true;
                control->Canviat = true;
            }
        }
    }
}
