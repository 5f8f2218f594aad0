/*
 * Turns the state records of a dialog into named options and into the one-line summary of its
 * conditions. ConstrueixOpcionsDialeg stores the summary first, then walks the definition's
 * objects in order, finds each one's record by name and converts the answer according to the
 * control's class. The summary takes only enabled and visible controls, while the options also
 * take disabled and hidden ones. A calculated document name is read from the objects, so
 * AplicaFormules has to run before the options are built.
 */
#include "DialogAnswers.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <QRegularExpression>

namespace {

// Drops the accelerator marks of captions: "&Nom" becomes "Nom". The parameter is a copy because
// remove() edits in place.
QString SenseAmpersand(QString parText)
{
    return parText.remove(u'&');
}

bool EsNumeric(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda || parTipus == tSubcompte;
}

bool EsData(tM72TipusDada parTipus)
{
    return parTipus == tData || parTipus == tHora || parTipus == tDataHora;
}

// Marks that a calculated document name may carry. ConstrueixOpcionsDialeg strips them from the
// name; a mark missing from this list would stay in the printed name.
const QStringList cMarquesDocument = {
    QStringLiteral("{GrabacionArchivo}"), QStringLiteral("{SinPreview}"),     QStringLiteral("{HaciaAEAT}"),
    QStringLiteral("{NoRectificable}"),   QStringLiteral("{NoPautado}"),      QStringLiteral("{NoHintAPreview}"),
    QStringLiteral("{NoMembrete}"),       QStringLiteral("{NoIdioma}"),       QStringLiteral("{NoEMail}"),
};

// Stores the answer under the question's name plus companion options with suffixes. The name is
// the record's own, which may differ in case from the definition's, since the lookup ignores case.
void RespostaPreg(const tM72EstatControl& parControl, tM72Opcions& parOpcions)
{
    const QString& nom = parControl.Nom;
    QVariant resposta;
    const QString text = parControl.Text;
    // The text is an optional minus, one series character and the number. "-A123" gives _E "-", _S
    // "A" and _N 123; without the minus, _E is "0", so the sign takes one character of the joined
    // answer either way. Blank text skips this branch and sets none of the three.
    if (parControl.TipusPreg == tM72PregLGNumeroDocASS && !text.trimmed().isEmpty()) {
        QString resta = text;
        QString signe = QStringLiteral("0");
        if (resta.startsWith(u'-')) {
            signe = QStringLiteral("-");
            resta = resta.mid(1);
        }
        parOpcions.fPosaValorOpcio(nom + QStringLiteral("_E"), signe);
        const QString serie = resta.left(1);
        parOpcions.fPosaValorOpcio(nom + QStringLiteral("_S"), serie);
        const QString numero = resta.mid(1);
        parOpcions.fPosaValorOpcio(nom + QStringLiteral("_N"), TexteAEnter(numero));
        resposta = signe + serie + OmpleEsquerra(numero, 6);
    } else if (text.trimmed().isEmpty()) {
        // A blank question answers with an invalid QVariant, except this kind, which answers with
        // a valid variant holding a null string. Code that tests isValid() sees the difference.
        if (parControl.TipusPreg == tM72PregTXEmpresaDesc)
            resposta = QString();
    } else if (EsNumeric(parControl.TipusDada)) {
        // Questions without decimals answer with an integer; RespostaEdit, by contrast, gives a
        // money value for the same setting.
        if (parControl.Decimals > 0)
            resposta = QVariant::fromValue(TexteAMoneda(text));
        else
            resposta = TexteAEnter(text);
    } else if (EsData(parControl.TipusDada)) {
        resposta = TexteADataSegur(text);
    } else {
        resposta = parControl.TextMostrat.isEmpty() ? text : parControl.TextMostrat;
    }
    parOpcions.fPosaValorOpcio(nom, resposta);
    if (EsPregEmpresa(parControl.TipusPreg))
        parOpcions.fPosaValorOpcio(nom + QStringLiteral(".ejercicio"), EnterAExercici(parControl.Any));
    parOpcions.fPosaValorOpcio(nom + QStringLiteral(".TextoDescripcion"), parControl.TexteDescripcio);
}

// Converts an edit's unformatted text by its data type. Blank text gives an invalid QVariant
// whatever the type, so an empty number is not the same as 0.
QVariant RespostaEdit(const tM72EstatControl& parControl)
{
    const QString text = parControl.Text;
    if (text.trimmed().isEmpty())
        return {};
    if (EsNumeric(parControl.TipusDada)) {
        // Up to four decimals go through the money conversion; five or more take the
        // floating-point one.
        if (parControl.Decimals < 5)
            return QVariant::fromValue(TexteAMoneda(text));
        return TexteAReal(text);
    }
    if (EsData(parControl.TipusDada))
        return TexteADataSegur(text);
    // Reached only by condition edits whose data type is neither numeric nor a date, as those have
    // returned above.
    if (parControl.Classe == tM72ClasseControl::EditCondicions)
        return ConverteixDatesSQL(text);
    return text;
}

// Returns false, leaving parResposta untouched, when no valid item is selected; the caller then
// sets no option at all.
bool RespostaDisc(const tM72EstatControl& parControl, QVariant& parResposta)
{
    if (parControl.ItemIndex < 0 || parControl.ItemIndex >= parControl.Items.size())
        return false;
    const QString item = parControl.Items.at(parControl.ItemIndex);
    const QString codi = item.left(4);
    // The first four characters choose the form of the answer; -1 stands for a code that isn't
    // numeric and falls through to the drive root. For 9995 the folder index is 9995 - 9994 = 1,
    // so the answer is "9995;" and the second cloud folder. A folder missing from the list leaves
    // just "9995;".
    const int numCodi = NomesDigits(codi) ? codi.toInt() : -1;
    if (numCodi >= 9900 && numCodi <= 9993)
        parResposta = item.left(7);
    else if (numCodi >= 9994 && numCodi <= 9996)
        parResposta = codi + QStringLiteral(";") + parControl.CarpetesNuvol.value(numCodi - 9994);
    else if (numCodi >= 9997 && numCodi <= 9999)
        parResposta = codi;
    else
        parResposta = parControl.ValorDisc();
    return true;
}

}  // namespace

// With values {"A", ""}, index 0 answers "A" and index 1 answers "1". A list shorter than the
// index behaves like an empty value, because value() returns an empty string out of range.
QString tM72EstatControl::ValorSeleccionat() const
{
    if (ItemIndex < 0)
        return Classe == tM72ClasseControl::Combo ? QStringLiteral("-1") : QString::number(ItemIndex);
    const QString valor = Valors.value(ItemIndex);
    return valor.isEmpty() ? QString::number(ItemIndex) : valor;
}

// The drive root is the three characters from offset 7: "0001 - D:\" gives "D:\". If that letter
// is the burner's, in either case, and a staging folder is set, the folder is returned instead.
QString tM72EstatControl::ValorDisc() const
{
    if (ItemIndex < 0 || ItemIndex >= Items.size())
        return {};
    const QString item = Items.at(ItemIndex);
    if (!LletraCD.isNull() && item.size() > 7 && item.at(7).toUpper() == LletraCD.toUpper() && !CarpetaDisc.isEmpty())
        return CarpetaDisc;
    return item.mid(7, 3);
}

// Where names repeat, the first record wins. The pointer leads into Controls, so it must not be
// kept across an Afegeix or another change to the list.
tM72EstatControl* tM72EstatDialeg::Control(const QString& parNom)
{
    for (tM72EstatControl& control : Controls)
        if (control.Nom.compare(parNom, Qt::CaseInsensitive) == 0)
            return &control;
    return nullptr;
}

// Shares the search of the non-const overload; that one writes to no record, and the result is
// handed out as const again.
const tM72EstatControl* tM72EstatDialeg::Control(const QString& parNom) const
{
    return const_cast<tM72EstatDialeg*>(this)->Control(parNom);
}

// Records without a target name are passed over, so an empty parNomControl finds nothing.
tM72EstatControl* tM72EstatDialeg::EtiquetaDe(const QString& parNomControl)
{
    for (tM72EstatControl& control : Controls)
        if (!control.NomControlEtiquetat.isEmpty()
            && control.NomControlEtiquetat.compare(parNomControl, Qt::CaseInsensitive) == 0)
            return &control;
    return nullptr;
}

// No check for duplicates: Control() would keep returning the earlier record. The reference is
// good only until the next append, which may move the list's storage.
tM72EstatControl& tM72EstatDialeg::Afegeix(const QString& parNom, tM72ClasseControl parClasse)
{
    tM72EstatControl control;
    control.Nom = parNom;
    control.Classe = parClasse;
    Controls.append(control);
    return Controls.last();
}

bool EsEditContrasenya(const tM72DialegDefObjecteFormulari& parObjecte)
{
    return parObjecte.Tipus == tM72DialegDefTipusObjecteEdit
           && parObjecte.Name.compare(QStringLiteral("password"), Qt::CaseInsensitive) == 0;
}

// Objects with a name but no record in parEstat add no option, apart from titles, document names
// and constants, which are handled before the lookup.
tM72Opcions ConstrueixOpcionsDialeg(const tM72EstatDialeg& parEstat, const tM72LisrDefArrayObjecteFormulari& parObjectes,
                                    const QString& parNomPerDefecte)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Condiciones"), DonaResumCondicions(parEstat, parObjectes));
    for (const tM72DialegDefObjecteFormulari& objecte : parObjectes) {
        // Tested before the empty-name check, so a title without a name still describes the
        // document.
        if (objecte.Tipus == tM72DialegDefTipusObjecteTitol) {
            opcions.fPosaValorOpcio(QStringLiteral("{TagDescripcionDocumento}"), objecte.Tag);
            opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), objecte.DonaCaption());
            continue;
        }
        if (objecte.Name.isEmpty())
            continue;
        if (objecte.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat) {
            // Without a calculation the default name applies. Otherwise the value is the one
            // AplicaFormules left in the object.
            QString nom = objecte.CalculNomInforme.isEmpty() ? parNomPerDefecte : objecte.fValorResultatCalculInforme;
            // The marks must be read before the loop below removes them. "{NoPautado}Resum" sets
            // {Pautado} to "D" and leaves "Resum" as the document name.
            if (nom.contains(QStringLiteral("{NoPautado}")))
                opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), QStringLiteral("D"));
            if (nom.contains(QStringLiteral("{NoHintAPreview}")))
                opcions.fPosaValorOpcio(QStringLiteral("{HintAPreview}"), QStringLiteral("N"));
            if (nom.contains(QStringLiteral("{NoRectificable}")))
                opcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
            for (const QString& marca : cMarquesDocument)
                nom.remove(marca);
            opcions.fPosaValorOpcio(cNomNombreDocumento, nom);
            continue;
        }
        if (objecte.Tipus == tM72DialegDefTipusObjecteValorConstant) {
            opcions.fPosaValorOpcio(objecte.Name, objecte.ValorPredefinit);
            continue;
        }
        const tM72EstatControl* control = parEstat.Control(objecte.Name);
        if (!control)
            continue;
        switch (control->Classe) {
        case tM72ClasseControl::Edit:
        case tM72ClasseControl::EditCondicions:
        case tM72ClasseControl::EditFormules:
            opcions.fPosaValorOpcio(objecte.Name, RespostaEdit(*control));
            break;
        case tM72ClasseControl::Preg:
            RespostaPreg(*control, opcions);
            break;
        case tM72ClasseControl::RadioGroup:
            opcions.fPosaValorOpcio(objecte.Name, control->ValorSeleccionat());
            break;
        case tM72ClasseControl::ComboDiscs: {
            QVariant resposta;
            if (RespostaDisc(*control, resposta))
                opcions.fPosaValorOpcio(objecte.Name, resposta);
            break;
        }
        case tM72ClasseControl::Combo:
            // Two options per combo: the value, and the shown text under ".text". The text is
            // emptied when nothing is selected, even if the record still holds some.
            opcions.fPosaValorOpcio(objecte.Name, control->ValorSeleccionat());
            opcions.fPosaValorOpcio(objecte.Name + QStringLiteral(".text"),
                                    control->ItemIndex < 0 ? QString() : control->TextMostrat);
            break;
        case tM72ClasseControl::CheckBox:
            opcions.fPosaValorOpcio(objecte.Name, control->Checked ? control->ValorChecked : control->ValorNoChecked);
            break;
        case tM72ClasseControl::TreeCarpetes:
            opcions.fPosaValorOpcio(objecte.Name, control->Text);
            break;
        default:
            break;
        }
    }
    return opcions;
}

// Walks the definition's objects, not the controls, so the entries keep the definition's order.
QString DonaResumCondicions(const tM72EstatDialeg& parEstat, const tM72LisrDefArrayObjecteFormulari& parObjectes)
{
    QStringList entrades;
    // Blank values and missing captions produce no entry, so the branches below can pass empty
    // text freely.
    auto afegeix = [&](const QString& parCaption, const QString& parValor) {
        if (!parCaption.isEmpty() && !parValor.trimmed().isEmpty())
            entrades << parCaption + QStringLiteral(":") + parValor;
    };
    // Gives the record only if the object belongs in the summary: named, not excluded by its
    // definition, enabled and visible.
    auto actiu = [&](const tM72DialegDefObjecteFormulari& parObjecte) -> const tM72EstatControl* {
        if (parObjecte.NoMostrarACondiciones || parObjecte.Name.isEmpty())
            return nullptr;
        const tM72EstatControl* control = parEstat.Control(parObjecte.Name);
        if (!control || !control->Enabled || !control->Visible)
            return nullptr;
        return control;
    };
    for (int i = 0; i < parObjectes.size(); ++i) {
        const tM72DialegDefObjecteFormulari& objecte = parObjectes.at(i);
        if (objecte.Tipus == tM72DialegDefTipusObjecteCheckBox && objecte.CoordenadaX > 0) {
            // A run of check boxes on one row: one entry under the label before the run.
            QString caption;
            // Only a label directly before the run names it. Without one the caption stays empty
            // and afegeix drops the whole run.
            if (i > 0 && parObjectes.at(i - 1).Tipus == tM72DialegDefTipusObjecteLabel)
                caption = SenseAmpersand(TextProgramaODefecte(parObjectes.at(i - 1).Tag));
            QStringList marcats;
            int j = i;
            // With label "Tipus" and boxes A, B and C, of which A and C are checked, the entry is
            // "Tipus:A-C". A hidden or disabled box is left out but doesn't end the run.
            for (; j < parObjectes.size() && parObjectes.at(j).Tipus == tM72DialegDefTipusObjecteCheckBox
                   && parObjectes.at(j).CoordenadaX > 0;
                 ++j) {
                const tM72EstatControl* control = actiu(parObjectes.at(j));
                if (control && control->Checked)
                    marcats << SenseAmpersand(parObjectes.at(j).DonaCaption());
            }
            afegeix(caption, marcats.join(u'-'));
            // The loop's own ++i then lands on the first object after the run. The current object
            // always belongs to the run, so j is at least i + 1 and the walk moves on.
            i = j - 1;
            continue;
        }
        const tM72EstatControl* control = actiu(objecte);
        // Keeps a password's text out of the printed conditions.
        if (!control || EsEditContrasenya(objecte))
            continue;
        const QString caption = SenseAmpersand(objecte.DonaCaption());
        switch (objecte.Tipus) {
        case tM72DialegDefTipusObjecteEdit:
        case tM72DialegDefTipusObjecteEditCondicions:
        case tM72DialegDefTipusObjecteEditFormules:
            afegeix(caption, control->TextMostrat.isEmpty() ? control->Text : control->TextMostrat);
            break;
        case tM72DialegDefTipusObjectePreg:
            afegeix(caption, control->TextMostrat.isEmpty() ? control->Text : control->TextMostrat);
            break;
        case tM72DialegDefTipusObjecteCombo: {
            // The caption of a combo or radio group holds more than its title; the first part that
            // ExtreuPrimer returns serves as the title.
            QString resta = objecte.DonaCaption();
            afegeix(SenseAmpersand(ExtreuPrimer(resta)), control->ItemIndex < 0 ? QString() : control->TextMostrat);
            break;
        }
        case tM72DialegDefTipusObjecteRadioGroup: {
            QString resta = objecte.DonaCaption();
            const QString titol = SenseAmpersand(ExtreuPrimer(resta));
            // With nothing selected, value(-1) is an empty string and afegeix adds no entry.
            afegeix(titol, SenseAmpersand(control->Items.value(control->ItemIndex)));
            break;
        }
        case tM72DialegDefTipusObjecteCheckBox:
            // A box outside a run stands for itself: its caption alone, with no colon or value.
            if (control->Checked && !caption.isEmpty())
                entrades << caption;
            break;
        default:
            break;
        }
    }
    return entrades.join(QStringLiteral("; "));
}
