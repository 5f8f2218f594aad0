/*
 * Puts the language texts on the windows by walking the object tree. PosaIdioma sets a window's
 * title, then visits its children depth first; TradueixComponent reads each one's Tag and hands it
 * to the action or widget routine, which picks the properties to set by class.
 * InstallaTraduccioFinestres hooks PosaIdiomaAPrograma to OnPosaIdiomaAPrograma, so that a
 * language or mode change can run the walk again over every top-level window.
 */
#include "FormTranslation.h"

#include "M61BOTO.h"
#include "M61ComplementsMenu.h"
#include "M61Controls.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "TranslationRules.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdlib>

namespace {

constexpr const char* kPropietatTag = "Tag";

int TagDe(const QObject* parObjecte)
{
    // A missing property converts to 0, which the callers take as "not translated".
    return parObjecte->property(kPropietatTag).toInt();
}

struct TTextHint {
    QString Text;
    QString Hint;
};

TTextHint Separa(const TM61Idioma& parIdioma, int parTag)
{
    TTextHint resultat;
    parIdioma.SeparaTextIHint(parTag, resultat.Text, resultat.Hint);
    return resultat;
}

QString TitolFormulari(const TM61Idioma& parIdioma, const QWidget* parFormulari, const QString& parText)
{
    // In Mode 2 the title also shows the form's C++ class name after the text, separated by a
    // space.
    return parIdioma.Mode == 2 ? parText + ' ' + QString::fromLatin1(parFormulari->metaObject()->className()) : parText;
}

// The tab page a widget is, when it is one.
QTabWidget* PestanyaDe(QWidget* parWidget, int& parIndex)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's tab widget is its
    // grandparent; a page of a plain stack yields null and index -1.
    auto* pila = qobject_cast<QStackedWidget*>(parWidget->parentWidget());
    auto* pestanyes = pila ? qobject_cast<QTabWidget*>(pila->parentWidget()) : nullptr;
    parIndex = pestanyes ? pestanyes->indexOf(parWidget) : -1;
    return parIndex >= 0 ? pestanyes : nullptr;
}

void TradueixAccio(const TM61Idioma& parIdioma, QAction* parAccio, int parTag)
{
    // Without a value the action keeps the caption it has.
    if (const std::optional<QString> titol = TitolMenu(parIdioma, parTag, M61GLOB->AnyVersio))
        parAccio->setText(*titol);
}

// The order of the class tests matters: QRadioButton and QCheckBox are also QAbstractButton, so
// the general button case must follow them. A widget that no class test matches is finally tried
// as a tab page.
void TradueixWidget(const TM61Idioma& parIdioma, QWidget* parWidget, int parTag)
{
    // A Tag of -120 reads text 120; only the two-line button is given the sign as well.
    const int numero = std::abs(parTag);
    const TTextHint text = Separa(parIdioma, numero);
    if (auto* etiqueta = qobject_cast<QLabel*>(parWidget)) {
        etiqueta->setText(text.Text);
        etiqueta->setToolTip(text.Hint);
    } else if (auto* radio = qobject_cast<QRadioButton*>(parWidget)) {
        radio->setText(text.Text);
        radio->setToolTip(text.Hint);
    } else if (auto* casella = qobject_cast<QCheckBox*>(parWidget)) {
        casella->setText(text.Text);
    } else if (auto* boto2Lin = qobject_cast<TM61Boto2Lin*>(parWidget)) {
        const TTextsBoto2Lin textos = TextsBoto2Lin(parIdioma, parTag);
        if (textos.BuidaCaption)
            boto2Lin->setText(QString());
        boto2Lin->PosaCaption2Lin(textos.Caption2Lin);
        boto2Lin->setToolTip(textos.Hint);
    } else if (auto* boto = qobject_cast<QAbstractButton*>(parWidget)) {
        // A button with a picture keeps its caption unless the entry brings something.
        if (boto->icon().isNull() || !text.Text.trimmed().isEmpty() || !text.Hint.trimmed().isEmpty()) {
            boto->setText(text.Text);
            boto->setToolTip(text.Hint);
        }
    } else if (auto* radios = qobject_cast<TM61RadioGroup*>(parWidget)) {
        radios->setTitle(TitolRadioGroup(text.Text, radios->MostraTitol));
        radios->PosaItems(ItemsRadioGroup(parIdioma, numero, int(radios->Items().size())));
    } else if (auto* grup = qobject_cast<QGroupBox*>(parWidget)) {
        grup->setTitle(text.Text);
    } else if (auto* combo = qobject_cast<QComboBox*>(parWidget)) {
        // Clearing the combo loses the selection, so the index is kept and put back. If index 3
        // was selected and the new list has 3 items, nothing is selected.
        const int seleccionat = combo->currentIndex();
        combo->clear();
        combo->addItems(ItemsCombo(parIdioma, numero));
        combo->setCurrentIndex(seleccionat < combo->count() ? seleccionat : -1);
    } else if (auto* graella = qobject_cast<QTableWidget*>(parWidget)) {
        // The list must hold at least one title per column, since at() does not accept an index
        // beyond the end.
        const QStringList titols = TitolsColumnes(parIdioma, numero, graella->columnCount());
        for (int columna = 0; columna < graella->columnCount(); ++columna)
            graella->setHorizontalHeaderItem(columna, new QTableWidgetItem(titols.at(columna)));
    } else if (int index = -1; QTabWidget* pestanyes = PestanyaDe(parWidget, index)) {
        pestanyes->setTabText(index, TitolPestanya(text.Text, EstilVisualActiu()));
    }
}

void TradueixComponent(TM61Idioma& parIdioma, QObject* parObjecte)
{
    if (const int tag = TagDe(parObjecte); tag != 0) {
        if (auto* accio = qobject_cast<QAction*>(parObjecte))
            TradueixAccio(parIdioma, accio, tag);
        else if (auto* widget = qobject_cast<QWidget*>(parObjecte))
            TradueixWidget(parIdioma, widget, tag);
    }
    // The notification does not depend on a Tag. It runs while PosaIdioma is walking the live
    // child list, so a handler must not add or delete siblings of its component.
    if (auto* avis = qobject_cast<TM61CTId*>(parObjecte); avis && avis->OnCambiaIdioma)
        avis->OnCambiaIdioma(avis);
}

}  // namespace

void PosaIdioma(TM61Idioma& parIdioma, QObject* parComponent)
{
    // Only windows take a title here; other widgets get their caption from TradueixComponent,
    // called by the loop below on their parent.
    if (auto* formulari = qobject_cast<QWidget*>(parComponent); formulari && formulari->isWindow() && TagDe(formulari) != 0) {
        const TTextHint text = Separa(parIdioma, std::abs(TagDe(formulari)));
        formulari->setWindowTitle(TitolFormulari(parIdioma, formulari, text.Text));
    }
    for (QObject* fill : parComponent->children()) {
        auto* widget = qobject_cast<QWidget*>(fill);
        if (widget && widget->isWindow()) {
            // A child window goes straight to the recursion, which sets its title from the Tag.
            PosaIdioma(parIdioma, widget);
            continue;
        }
        TradueixComponent(parIdioma, fill);
        PosaIdioma(parIdioma, fill);
    }
    if (auto* widget = qobject_cast<QWidget*>(parComponent)) {
        // Actions the widget merely shows, owned by another object, are not among its children;
        // those it owns were already translated in the loop above.
        for (QAction* accio : widget->actions())
            if (accio->parent() != widget)
                TradueixComponent(parIdioma, accio);
    }
}

void PosaIdiomaAPrograma()
{
    if (!M61GLOB)
        return;
    // The complement items take their captions from the language's own field.
    CarregaMenuComplements();
    for (QWidget* finestra : QApplication::topLevelWidgets())
        PosaIdioma(*M61GLOB->Idioma, finestra);
}

void CreaMenuModeNumeros(QWidget* parFinestra)
{
    auto* accio = new QAction(parFinestra);
    accio->setObjectName(QStringLiteral("ModeNumeros"));
    accio->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    // The shortcut works while its window is active, and only because addAction below attaches the
    // action to the window; no menu shows it.
    accio->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(accio, &QAction::triggered, parFinestra, [] {
        if (M61GLOB)
            M61GLOB->Idioma->CanviaModeNumeros();
    });
    parFinestra->addAction(accio);
}

void InstallaTraduccioFinestres()
{
    OnPosaIdiomaAPrograma = PosaIdiomaAPrograma;
}
