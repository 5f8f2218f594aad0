/*
 * Carries values between the editors laid out in a detail frame and one record of a return's
 * detail table, matching the two by the field name in CampTaula. The static methods take a holder
 * of editors and work with the grid window's current record, without touching the frame's own
 * state. The others work on a record object kept in fRegistre: loading finds it by key and shows
 * it, saving writes it and then refreshes the string grid's current row. Both routes find editors
 * through CampEditor, so a widget it gives no field for is ignored throughout.
 */
#include "DeclarationDetailFrame.h"

#include "ChoiceFields.h"
#include "DeclarationDetailRecord.h"
#include "DeclarationGrid.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Memo.h"
#include "Money.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDate>

namespace {

// True when the edit accepts exactly the ten digits; one more or one fewer valid character makes
// it false. The result goes to the text conversions, which take it along with the edit's type.
bool NomesDigits(const tM72Edit* parEdit)
{
    static const QSet<QChar> digits{u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9'};
    return parEdit->CaractersValids == digits;
}

// Decides in ValorsCamps whether the text of a plain edit is read as an amount. Questions go
// through EsTipusDadaNumeric instead, so a change here does not reach them.
bool TipusNumeric(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

// The inner edit of a question control is the question's, not an editor of its own.
bool DinsPregunta(const QWidget* parWidget)
{
    // The walk starts at the parent, so a question is not counted as being inside itself, and it
    // climbs to the top because the inner edit may sit several levels down.
    for (const QWidget* pare = parWidget->parentWidget(); pare; pare = pare->parentWidget())
        if (qobject_cast<const tM72Preg*>(pare))
            return true;
    return false;
}

// The field an editor of the holder is bound to; empty for anything else.
QString CampEditor(QWidget* parWidget)
{
    // The question is tested before the DinsPregunta guard: the control itself answers with its
    // field, while the widgets nested in it answer with none. Without that guard the inner edit of
    // a question could be loaded or saved as a second editor.
    if (auto* preg = qobject_cast<tM72Preg*>(parWidget))
        return preg->CampTaula();
    if (DinsPregunta(parWidget))
        return {};
    if (auto* edit = qobject_cast<tM72Edit*>(parWidget))
        return edit->CampTaula;
    if (auto* check = qobject_cast<tM72CheckBox*>(parWidget))
        return check->CampTaula;
    if (auto* combo = qobject_cast<tM72ComboBox*>(parWidget))
        return combo->CampTaula;
    if (auto* radio = qobject_cast<tM72RadioGroup*>(parWidget))
        return radio->CampTaula;
    if (auto* memo = qobject_cast<tM72Memo*>(parWidget))
        return memo->CampTaula;
    if (auto* descripcio = qobject_cast<tM72Descripcio*>(parWidget))
        return descripcio->CampTaula;
    return {};
}

// The editors of the grid window's holder: edits, questions, check boxes and combo boxes.
QList<QWidget*> EditorsReixa(QWidget* parContenidor)
{
    // Radio groups, descriptions and memos are left out here even when bound to a field, so the
    // static methods neither fill, blank, enable nor read them. The string grid methods do not use
    // this list and handle those kinds themselves.
    QList<QWidget*> editors;
    for (QWidget* w : parContenidor->findChildren<QWidget*>())
        if ((qobject_cast<tM72Edit*>(w) || qobject_cast<tM72Preg*>(w) || qobject_cast<tM72CheckBox*>(w)
             || qobject_cast<tM72ComboBox*>(w))
            && !CampEditor(w).isEmpty())
            editors << w;
    return editors;
}

// Sets the text first and then has the question bring its description into line with it. The
// loading and blanking code goes through here for questions, so the two steps stay together.
void MostraPregunta(tM72Preg* parPreg, const QString& parText)
{
    parPreg->PosaText(parText);
    parPreg->PosaValorADescripcio();
}

}  // namespace

tDetallDeclaracioABS::tDetallDeclaracioABS(QWidget* parent) : QWidget(parent) {}

// Defined here, where DeclarationDetailRecord.h is included, because the unique_ptr to
// tTXRegistreDetall needs the complete type to delete it and the header just declares the class.
tDetallDeclaracioABS::~tDetallDeclaracioABS() = default;

void tDetallDeclaracioABS::CarregaCamps(QWidget* parContenidor, const tTXReixaDeclaracio& parReixa)
{
    for (QWidget* w : EditorsReixa(parContenidor)) {
        // A null value never ticks a check box, even if its checked value were an empty text;
        // otherwise the stored text is trimmed before the comparison, so padding in the column
        // does no harm.
        const QVariant valor = parReixa.ValorDetall(CampEditor(w));
        if (auto* edit = qobject_cast<tM72Edit*>(w)) {
            const QString text = TXDetallDeclaracio::TexteValor(valor, edit->Tipus(), NomesDigits(edit));
            // An amount shows as the grid shows it (1.000,00), as the editor does once left.
            if (edit->Tipus() == tMoneda)
                edit->PosaTextSenseFormat(text);
            else
                edit->setText(text);
        } else if (auto* preg = qobject_cast<tM72Preg*>(w))
            MostraPregunta(preg, TXDetallDeclaracio::TexteValor(valor, preg->TipusEditor(), false));
        else if (auto* check = qobject_cast<tM72CheckBox*>(w))
            check->PosaChecked(!valor.isNull() && valor.toString().trimmed() == check->ItemFitxerValorChecked);
        else if (auto* combo = qobject_cast<tM72ComboBox*>(w))
            combo->setCurrentIndex(TXDetallDeclaracio::IndexValorEmmagatzemat(combo->ItemsFitxer, valor));
    }
}

void tDetallDeclaracioABS::PosaCampsEnBlanc(QWidget* parContenidor, const QString& parCampsDetallValorObligatori)
{
    for (QWidget* w : EditorsReixa(parContenidor)) {
        // An editor that is passed over keeps what it shows. The Tag is a dynamic property; where
        // it is not set the conversion gives 0, so the editor counts as tag 0.
        if (!TXDetallDeclaracio::EsPosaEnBlanc(CampEditor(w), w->property("Tag").toInt(), parCampsDetallValorObligatori))
            continue;
        // The blank text depends on the editor's type and on whether the edit takes digits alone,
        // so it need not be empty. A combo box goes to its first entry, or to no selection (-1)
        // when it has no entries.
        if (auto* edit = qobject_cast<tM72Edit*>(w))
            edit->setText(TXDetallDeclaracio::TexteEnBlanc(edit->Tipus(), NomesDigits(edit)));
        else if (auto* preg = qobject_cast<tM72Preg*>(w))
            MostraPregunta(preg, TXDetallDeclaracio::TexteEnBlanc(preg->TipusEditor(), false));
        else if (auto* check = qobject_cast<tM72CheckBox*>(w))
            check->PosaChecked(false);
        else if (auto* combo = qobject_cast<tM72ComboBox*>(w))
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
}

// Leaves the decision to EditorActiu, which weighs the state of the return, whether a record is
// being added, the tag and whether the editor is a combo box. The caller's predicate is one more
// input to that decision; without one the editor counts as valid.
void tDetallDeclaracioABS::ActivaEditors(QWidget* parContenidor, bool parPresentada, bool parAfegint,
                                         const std::function<bool(QWidget*)>& parValidaEditor)
{
    for (QWidget* w : EditorsReixa(parContenidor)) {
        const bool valida = !parValidaEditor || parValidaEditor(w);
        w->setEnabled(TXDetallDeclaracio::EditorActiu(parPresentada, parAfegint, w->property("Tag").toInt(),
                                                      qobject_cast<tM72ComboBox*>(w) != nullptr, valida));
    }
}

QMap<QString, QVariant> tDetallDeclaracioABS::ValorsCamps(QWidget* parContenidor,
                                                          const std::function<tM72TipusDada(const QString&)>& parTipusCamp)
{
    // The map has one entry per field, so if two editors share a field the one found later
    // replaces the value of the earlier.
    QMap<QString, QVariant> valors;
    for (QWidget* w : EditorsReixa(parContenidor)) {
        const QString camp = CampEditor(w);
        // Typed by the field where its definition is known, else by the editor.
        if (auto* edit = qobject_cast<tM72Edit*>(w)) {
            const tM72TipusDada tipus = parTipusCamp ? parTipusCamp(camp) : edit->Tipus();
            // The trimmed text serves for amounts and dates, and other text keeps its spaces. An
            // edit holding two spaces gives a zero Money() for a numeric field, a null value for a
            // date and the two spaces for a text field.
            const QString text = edit->text().trimmed();
            if (TipusNumeric(tipus))
                valors[camp] = QVariant::fromValue(text.isEmpty() ? Money() : TexteAMoneda(text));
            else if (tipus == tData)
                valors[camp] = text.isEmpty() ? QVariant() : QVariant(TexteAData(text));
            else
                valors[camp] = edit->text();
        } else if (auto* preg = qobject_cast<tM72Preg*>(w)) {
            // A question tells just amounts from text: a blank numeric one gives a zero Money(),
            // and any other type, dates included, is returned as the text it shows.
            const QString text = preg->Text().trimmed();
            valors[camp] = EsTipusDadaNumeric(parTipusCamp ? parTipusCamp(camp) : preg->TipusEditor())
                               ? QVariant::fromValue(text.isEmpty() ? Money() : TexteAMoneda(text))
                               : QVariant(preg->Text());
        } else if (auto* check = qobject_cast<tM72CheckBox*>(w)) {
            valors[camp] = check->ValorCampAFitxer();
        } else if (auto* combo = qobject_cast<tM72ComboBox*>(w)) {
            // With no parTipusCamp the combo value is taken as a character field's.
            valors[camp] = TXDetallDeclaracio::ValorCombo(combo->ItemsFitxer, combo->currentIndex(),
                                                          parTipusCamp ? parTipusCamp(camp) : tCaracter);
        }
    }
    return valors;
}

// ---- A string grid with its own record

namespace {

// The text of the grid's cell whose column names the field, on the current row.
std::optional<QString> TextCelda(tM72StringGrid* parReixa, const QString& parCamp)
{
    // Looks along the current row for the first column bound to the field, ignoring case. A cell
    // that exists but is empty returns an empty string, which counts as found.
    const int fila = parReixa->Row();
    for (int c = 0; c < parReixa->ColCount(); ++c)
        if (parReixa->ObtePropietatsCelda(c, fila).CampTaula.compare(parCamp, Qt::CaseInsensitive) == 0)
            return parReixa->Cells(c, fila);
    // No column of the row carries the field, which callers must be able to tell from an empty
    // cell.
    return std::nullopt;
}

// Follows the same contract as TextCelda: the first option whose key matches without regard to
// case, and nullopt when there is none, so the two can be chained.
std::optional<QString> ValorOpcio(const tM72Opcions& parOpcions, const QString& parCamp)
{
    for (const tM72Opcio& opcio : parOpcions.fOpcions)
        if (opcio.Clau.compare(parCamp, Qt::CaseInsensitive) == 0)
            return opcio.Valor.toString();
    return std::nullopt;
}

// The value a component of the frame shows: amounts of numeric fields with the regional format.
QString TexteComponent(const QVariant& parValor)
{
    if (parValor.isNull())
        return {};
    switch (parValor.metaType().id()) {
    case QMetaType::QDate: return parValor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Text has to be caught before the default branch, because a QString also converts to double:
    // a stored "0115" would otherwise be shown as an amount and lose its leading zero.
    case QMetaType::QString: return parValor.toString().trimmed();
    default:
        // Plain integers and doubles also pass this test and get the same amount format as Money.
        if (parValor.metaType() == QMetaType::fromType<Money>() || parValor.canConvert<double>())
            return MonedaATexte(Money::fromVariant(parValor));
        return parValor.toString();
    }
}

}  // namespace

// Shows one field in one editor and sets whether it can be changed. Key fields are disabled, with
// the one exception noted at the end, since the key is what identifies the record being edited.
void tDetallDeclaracioABS::CarregaComponent(QWidget* parComponent, const QString& parCamp, tM72StringGrid* parReixa,
                                            const tM72Opcions& parOpcions)
{
    QVariant valor;
    // A record that was found is the sole source, so a null column shows empty even if the grid's
    // cell has text. For a record not found the options come first, then the grid's row; a field
    // in neither leaves the value null.
    if (fRegistre->Trobat()) {
        valor = fRegistre->Valor(parCamp);
    } else if (auto opcio = ValorOpcio(parOpcions, parCamp)) {
        valor = *opcio;
    } else if (auto celda = TextCelda(parReixa, parCamp)) {
        valor = *celda;
    }
    const QString text = TexteComponent(valor);
    if (auto* edit = qobject_cast<tM72Edit*>(parComponent)) {
        edit->setText(text);
    } else if (auto* preg = qobject_cast<tM72Preg*>(parComponent)) {
        MostraPregunta(preg, text);
    } else if (auto* check = qobject_cast<tM72CheckBox*>(parComponent)) {
        // Check boxes, radio groups, combo boxes and memos work from the raw value, because the
        // formatted text need not match the values listed in ItemsFitxer.
        check->PosaChecked(valor.toString().trimmed() == check->ItemFitxerValorChecked);
    } else if (auto* radio = qobject_cast<tM72RadioGroup*>(parComponent)) {
        radio->PosaItemIndex(TXDetallDeclaracio::IndexValorEmmagatzemat(radio->ItemsFitxer, valor));
    } else if (auto* combo = qobject_cast<tM72ComboBox*>(parComponent)) {
        combo->setCurrentIndex(TXDetallDeclaracio::IndexValorEmmagatzemat(combo->ItemsFitxer, valor));
    } else if (auto* descripcio = qobject_cast<tM72Descripcio*>(parComponent)) {
        descripcio->PosaCaption(text);
    } else if (auto* memo = qobject_cast<tM72Memo*>(parComponent)) {
        // The memo takes the stored text untrimmed, so leading spaces and trailing line breaks
        // survive a load and save.
        memo->setPlainText(valor.toString());
    }
    // A year of accrual and the provinces of a payee show empty rather than 0.
    const QString campMajuscules = parCamp.toUpper();
    // These tests read back what the control shows, so they must come after the value has been set
    // above.
    if (auto* edit = qobject_cast<tM72Edit*>(parComponent); edit && campMajuscules == QLatin1String("R_EJER_DEV")
                                                            && edit->text().trimmed() == QLatin1String("0"))
        edit->clear();
    if (auto* preg = qobject_cast<tM72Preg*>(parComponent);
        preg && (campMajuscules == QLatin1String("R_PROVIN") || campMajuscules == QLatin1String("R_PROV_ALQ"))
        && preg->Text().trimmed() == QLatin1String("0"))
        MostraPregunta(preg, QString());
    // The cadastral reference stays editable although it is part of the key.
    parComponent->setEnabled(!fRegistre->EsCampClau(parCamp) || campMajuscules == QLatin1String("R_REF_CAT"));
}

void tDetallDeclaracioABS::CarregaCamps(int parNumTaula, tM72StringGrid* parReixa,
                                        const tM72Opcions& parCampsClauNoEnReixa)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // The record object is kept while the table stays the same, and moving to another row of the
    // grid just loads it again. Another table needs a new one, as it is built on that table's
    // definition.
    if (!fRegistre || fNumTaula != parNumTaula)
        fRegistre = std::make_unique<tTXRegistreDetall>(context->GetConnexioEmpresa(), context->Taules.at(parNumTaula));
    fNumTaula = parNumTaula;
    // The key is resolved field by field, so a table can take the company from the options and the
    // line number from the grid's row. An option wins over a cell of the same field.
    fRegistre->Carrega([&](const QString& parCamp) {
        if (auto opcio = ValorOpcio(parCampsClauNoEnReixa, parCamp))
            return opcio;
        return TextCelda(parReixa, parCamp);
    });
    QWidget* nom = nullptr;
    // Goes through the frame's own children, unlike the static overload, which takes a holder.
    // Loading must come first, as CarregaComponent asks fRegistre whether the record was found.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString camp = CampEditor(w);
        if (camp.isEmpty())
            continue;
        CarregaComponent(w, camp, parReixa, parCampsClauNoEnReixa);
        if (camp.compare(QLatin1String("R_NOMBRE"), Qt::CaseInsensitive) == 0)
            nom = w;
    }
    // Checked after the loop, when the enabled state has been settled: a disabled widget cannot
    // take the focus, as happens when R_NOMBRE is part of the key.
    if (nom && nom->isEnabled())
        nom->setFocus();
}

bool tDetallDeclaracioABS::GravaCamps(int parNumTaula, tM72StringGrid* parReixa,
                                      const tM72Opcions& parCampsClauNoEnReixa)
{
    if (!fRegistre || fNumTaula != parNumTaula)
        CarregaCamps(parNumTaula, parReixa, parCampsClauNoEnReixa);
    QMap<QString, QVariant> valors;
    const tM72DefTaula& taula = ThreadPrincipal()->Taules.at(parNumTaula);
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString camp = CampEditor(w);
        const int index = camp.isEmpty() ? -1 : taula.DefCamps->IndexOf(camp);
        // Fields that the table does not define are not saved, and neither are descriptions, which
        // show a value and take no input.
        if (index < 0 || qobject_cast<tM72Descripcio*>(w))
            continue;
        // The type comes from the table's definition and not from the editor, so the value fits
        // the column whatever kind of control is bound to it.
        const tM72TipusDada tipus = taula.DefCamps->Items(index)->Tipus;
        // A radio group whose index lies outside ItemsFitxer, -1 for no choice included, leaves
        // this text empty.
        QString text;
        if (auto* edit = qobject_cast<tM72Edit*>(w))
            text = edit->text();
        else if (auto* preg = qobject_cast<tM72Preg*>(w))
            text = preg->Text();
        else if (auto* check = qobject_cast<tM72CheckBox*>(w))
            text = check->ValorCampAFitxer();
        else if (auto* radio = qobject_cast<tM72RadioGroup*>(w))
            text = radio->ItemIndex() >= 0 && radio->ItemIndex() < radio->ItemsFitxer.size()
                       ? radio->ItemsFitxer[radio->ItemIndex()]
                       : QString();
        else if (auto* combo = qobject_cast<tM72ComboBox*>(w))
            text = TXDetallDeclaracio::ValorCombo(combo->ItemsFitxer, combo->currentIndex(), tCaracter).toString();
        else if (auto* memo = qobject_cast<tM72Memo*>(w))
            text = memo->toPlainText();
        // Each control has been reduced to text by now, combo boxes included, so this is the one
        // place where the column's type is applied. An empty date is saved as null, and plain text
        // is saved untrimmed.
        if (EsTipusDadaNumeric(tipus))
            valors[camp] = TexteAMoneda(text.trimmed()).toVariant();
        else if (tipus == tData)
            valors[camp] = text.trimmed().isEmpty() ? QVariant() : QVariant(TexteAData(text));
        else
            valors[camp] = text;
    }
    // A refused save returns before the grid is touched, so the row goes on showing the earlier
    // values, and the message stays in fDarrerError for DarrerError.
    if (!fRegistre->Grava(valors, fDarrerError)) {
        QApplication::beep();
        return false;
    }
    // The grid's row shows what was saved.
    const int fila = parReixa->Row();
    // The cells are filled from the record and not from the editors, with the same formatting that
    // loading uses.
    for (int c = 0; c < parReixa->ColCount(); ++c) {
        const QString camp = parReixa->ObtePropietatsCelda(c, fila).CampTaula;
        // Columns with no field, or with a field of another table, keep their text.
        if (!camp.isEmpty() && taula.DefCamps->IndexOf(camp) >= 0)
            parReixa->PosaCells(c, fila, TexteComponent(fRegistre->Valor(camp)));
    }
    return true;
}
