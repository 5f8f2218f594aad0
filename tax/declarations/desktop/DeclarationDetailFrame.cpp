#include "DeclarationDetailFrame.h"

#include "ChoiceFields.h"
#include "DeclarationGrid.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "TypedEdit.h"

#include <QDate>

namespace {

bool NomesDigits(const tM72Edit* parEdit)
{
    static const QSet<QChar> digits{u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9'};
    return parEdit->CaractersValids == digits;
}

bool TipusNumeric(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

}  // namespace

tDetallDeclaracioABS::tDetallDeclaracioABS(QWidget* parent) : QWidget(parent) {}

void tDetallDeclaracioABS::CarregaCamps(QWidget* parContenidor, const tTXReixaDeclaracio& parReixa)
{
    for (auto* edit : parContenidor->findChildren<tM72Edit*>()) {
        if (edit->CampTaula.isEmpty())
            continue;
        edit->setText(
            TXDetallDeclaracio::TexteValor(parReixa.ValorDetall(edit->CampTaula), edit->Tipus(), NomesDigits(edit)));
    }
    for (auto* check : parContenidor->findChildren<tM72CheckBox*>()) {
        if (check->CampTaula.isEmpty())
            continue;
        const QVariant valor = parReixa.ValorDetall(check->CampTaula);
        check->PosaChecked(!valor.isNull() && valor.toString().trimmed() == check->ItemFitxerValorChecked);
    }
}

void tDetallDeclaracioABS::PosaCampsEnBlanc(QWidget* parContenidor, const QString& parCampsDetallValorObligatori)
{
    for (auto* edit : parContenidor->findChildren<tM72Edit*>())
        if (!edit->CampTaula.isEmpty()
            && TXDetallDeclaracio::EsPosaEnBlanc(edit->CampTaula, edit->property("Tag").toInt(),
                                                 parCampsDetallValorObligatori))
            edit->setText(TXDetallDeclaracio::TexteEnBlanc(edit->Tipus(), NomesDigits(edit)));
    for (auto* check : parContenidor->findChildren<tM72CheckBox*>())
        if (!check->CampTaula.isEmpty()
            && TXDetallDeclaracio::EsPosaEnBlanc(check->CampTaula, check->property("Tag").toInt(),
                                                 parCampsDetallValorObligatori))
            check->PosaChecked(false);
}

void tDetallDeclaracioABS::ActivaEditors(QWidget* parContenidor, bool parPresentada, bool parAfegint,
                                         const std::function<bool(QWidget*)>& parValidaEditor)
{
    auto activa = [&](QWidget* parControl, bool parEsCombo) {
        const bool valida = !parValidaEditor || parValidaEditor(parControl);
        parControl->setEnabled(TXDetallDeclaracio::EditorActiu(parPresentada, parAfegint,
                                                               parControl->property("Tag").toInt(), parEsCombo,
                                                               valida));
    };
    for (auto* edit : parContenidor->findChildren<tM72Edit*>())
        activa(edit, false);
    for (auto* check : parContenidor->findChildren<tM72CheckBox*>())
        activa(check, false);
}

QMap<QString, QVariant> tDetallDeclaracioABS::ValorsCamps(QWidget* parContenidor)
{
    QMap<QString, QVariant> valors;
    for (auto* edit : parContenidor->findChildren<tM72Edit*>()) {
        if (edit->CampTaula.isEmpty())
            continue;
        const QString text = edit->text().trimmed();
        if (TipusNumeric(edit->Tipus()))
            valors[edit->CampTaula] = QVariant::fromValue(text.isEmpty() ? Money() : TexteAMoneda(text));
        else if (edit->Tipus() == tData)
            valors[edit->CampTaula] = text.isEmpty() ? QVariant() : QVariant(TexteAData(text));
        else
            valors[edit->CampTaula] = edit->text();
    }
    for (auto* check : parContenidor->findChildren<tM72CheckBox*>())
        if (!check->CampTaula.isEmpty())
            valors[check->CampTaula] = check->Checked() ? check->ItemFitxerValorChecked : check->ItemFitxerValorNoChecked;
    return valors;
}
