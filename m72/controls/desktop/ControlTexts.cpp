#include "ControlTexts.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "EditCombo.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "StringGrid.h"

#include <QMdiSubWindow>

namespace {

// The caption and hint of a framework button.
void traduccioButton(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    const tM72TextiHint texts = parIdioma.LlegeixTextiHintSeparats(parTag);
    auto* boto = static_cast<QAbstractButton*>(parComponent);
    boto->setText(texts.Text);
    boto->setToolTip(texts.Hint);
}

// Whether the control sits on the main window itself, not on a window inside it.
bool delFormulariPrincipal(const QWidget* parControl)
{
    const QObject* principal = GLOB() ? GLOB()->FormulariPrincipal() : nullptr;
    for (const QWidget* pare = parControl->parentWidget(); pare; pare = pare->parentWidget()) {
        if (pare == principal)
            return true;
        if (pare->isWindow() || qobject_cast<const QMdiSubWindow*>(pare))
            return false;
    }
    return false;
}

// The main window's tiles show their caption as hint when the text has none.
void traduccioSpeedButton(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    traduccioButton(parIdioma, parComponent, parTag);
    auto* boto = static_cast<tM72SpeedButton*>(parComponent);
    if (boto->toolTip().isEmpty() && delFormulariPrincipal(boto))
        boto->setToolTip(QString(boto->text()).remove(u'&'));
}

// The entry may name a glyph or a big letter ("f$Filtrar"); the number shown in the text
// modes must not be taken for one.
void traduccioBoto2Lin(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* boto = static_cast<tM72Boto2Lin*>(parComponent);
    const QString numero = QString::number(parTag);
    if (parIdioma.MostraIDEnllocLang() == 1) {
        boto->PosaCaptionLlGran(QString());
        boto->PosaCaption2Lin(numero);
        return;
    }
    boto->AdaptaCaptioniGlyphSegonsLang(parIdioma.LlegeixTextiHint(parTag, false).section(u'|', 0, 0));
    boto->setToolTip(parIdioma.LlegeixTextiHintSeparats(parTag).Hint);
    if (parIdioma.MostraIDEnllocLang() == 2)
        boto->PosaCaption2Lin(numero + u' ' + boto->Caption2Lin());
}

void traduccioMarc(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    const tM72TextiHint texts = parIdioma.LlegeixTextiHintSeparats(parTag);
    auto* marc = static_cast<tM72Marc*>(parComponent);
    marc->PosaCaption(texts.Text);
    marc->setToolTip(texts.Hint);
}

// "Caption#item 1|item 2|...": the items follow the hint separator, so the entry is put back
// together before it is cut into the group's existing items (their number stays).
void traduccioRadioGroup(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* grup = static_cast<tM72RadioGroup*>(parComponent);
    const tM72TextiHint texts = parIdioma.LlegeixTextiHintSeparats(parTag);
    QString resta = texts.Text + u'|' + texts.Hint + u'|';
    const qsizetype coixinet = resta.indexOf(u'#');
    if (coixinet >= 0) {
        grup->PosaCaption(resta.left(coixinet));
        resta.remove(0, coixinet + 1);
    }
    QStringList items = grup->Items();
    for (QString& item : items) {
        const qsizetype barra = resta.indexOf(u'|');
        item = barra >= 0 ? resta.left(barra) : QString();
        resta.remove(0, barra >= 0 ? barra + 1 : resta.size());
    }
    grup->PosaItems(items);
}

void traduccioCheckBox(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    static_cast<tM72CheckBox*>(parComponent)->PosaCaption(parIdioma.LlegeixText(parTag));
}

// A list entry: items separated by "|", each optionally "code$text".
struct tLlistaIdioma {
    QStringList Peces;
    bool AmbCodis = false;
};

tLlistaIdioma llistaIdioma(tM72Idioma& parIdioma, int parTag)
{
    const QString entrada = parIdioma.LlegeixTextiHint(parTag, true);
    tLlistaIdioma llista{entrada.split(u'|'), entrada.contains(u'$')};
    if (entrada.isEmpty() || entrada.endsWith(u'|'))
        llista.Peces.removeLast();
    return llista;
}

// The edit combo keeps each piece whole as its item.
void traduccioEditCombo(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* combo = static_cast<tM72EditCombo*>(parComponent);
    const int seleccionat = combo->ItemIndex();
    const tLlistaIdioma llista = llistaIdioma(parIdioma, parTag);
    QStringList codis = llista.AmbCodis ? QStringList() : combo->ItemsFitxer();
    for (const QString& peca : llista.Peces)
        if (const qsizetype dolar = peca.indexOf(u'$'); dolar >= 0)
            codis.append(peca.left(dolar));
    combo->PosaItems(llista.Peces);
    combo->PosaItemsFitxer(codis);
    combo->PosaItemIndex(seleccionat);
}

// The list field shows only the text after the code.
void traduccioComboBox(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* combo = static_cast<tM72ComboBox*>(parComponent);
    const int seleccionat = combo->currentIndex();
    const tLlistaIdioma llista = llistaIdioma(parIdioma, parTag);
    if (llista.AmbCodis)
        combo->ItemsFitxer.clear();
    combo->clear();
    for (const QString& peca : llista.Peces) {
        const qsizetype dolar = peca.indexOf(u'$');
        if (dolar >= 0)
            combo->ItemsFitxer.append(peca.left(dolar));
        combo->addItem(dolar >= 0 ? peca.mid(dolar + 1) : peca);
    }
    if (seleccionat < combo->count())
        combo->setCurrentIndex(seleccionat);
}

// Column titles are text numbers of the grid's own, so even an untagged grid re-reads them.
void traduccioStringGrid(tM72Idioma&, QObject* parComponent, int)
{
    static_cast<tM72StringGrid*>(parComponent)->AplicaColWidthsiTitols();
}

}  // namespace

void InstallaTraduccioControls()
{
    tM72Idioma::RegistraReglaTraduccio(tM72Button::staticMetaObject, traduccioButton);
    tM72Idioma::RegistraReglaTraduccio(tM72SpeedButton::staticMetaObject, traduccioSpeedButton);
    tM72Idioma::RegistraReglaTraduccio(tM72Boto2Lin::staticMetaObject, traduccioBoto2Lin);
    tM72Idioma::RegistraReglaTraduccio(tM72Marc::staticMetaObject, traduccioMarc);
    tM72Idioma::RegistraReglaTraduccio(tM72RadioGroup::staticMetaObject, traduccioRadioGroup);
    tM72Idioma::RegistraReglaTraduccio(tM72CheckBox::staticMetaObject, traduccioCheckBox);
    tM72Idioma::RegistraReglaTraduccio(tM72EditCombo::staticMetaObject, traduccioEditCombo);
    tM72Idioma::RegistraReglaTraduccio(tM72ComboBox::staticMetaObject, traduccioComboBox);
    tM72Idioma::RegistraReglaTraduccio(tM72StringGrid::staticMetaObject, traduccioStringGrid, true);
}
