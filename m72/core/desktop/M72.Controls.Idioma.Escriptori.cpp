#include "M72.Controls.Idioma.Escriptori.h"

#include "M72.Controls.Idioma.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

bool esFormulari(const QObject* parComponent)
{
    if (!parComponent->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(parComponent);
    const Qt::WindowType tipus = widget->windowType();
    return tipus == Qt::Window || tipus == Qt::Dialog
           || qobject_cast<const QMdiSubWindow*>(widget->parent()) != nullptr;
}

QObjectList componentsPropis(const QObject* parObjecte)
{
    if (parObjecte != QCoreApplication::instance() || !qobject_cast<const QApplication*>(parObjecte))
        return parObjecte->children();
    QObjectList formularis;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (esFormulari(widget))
            formularis.append(widget);
    return formularis;
}

void traduccioFormulari(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    QString titol = parIdioma.LlegeixText(parTag);
    if (parIdioma.MostraIDEnllocLang() == 1 || parIdioma.MostraIDEnllocLang() == 2)
        titol += u' ' + QString::fromLatin1(parComponent->metaObject()->className());
    static_cast<QWidget*>(parComponent)->setWindowTitle(titol);
}

// Labels, radio buttons, plain buttons and tool buttons: caption and hint.
template <class Control>
void traduccioTextiHint(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    const tM72TextiHint texts = parIdioma.LlegeixTextiHintSeparats(parTag);
    auto* control = static_cast<Control*>(parComponent);
    control->setText(texts.Text);
    control->setToolTip(texts.Hint);
}

void traduccioEtiqueta(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* etiqueta = static_cast<QLabel*>(parComponent);
    if (etiqueta->pixmap().isNull()) {
        traduccioTextiHint<QLabel>(parIdioma, parComponent, parTag);
        return;
    }
    // A picture only takes the hint.
    etiqueta->setToolTip(parIdioma.LlegeixTextiHintSeparats(parTag).Hint);
}

void traduccioBoto(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* boto = static_cast<QPushButton*>(parComponent);
    const tM72TextiHint texts = parIdioma.LlegeixTextiHintSeparats(parTag);
    // A button with a picture and no text of its own keeps what it has.
    if (!boto->icon().isNull() && texts.Text.trimmed().isEmpty() && texts.Hint.trimmed().isEmpty())
        return;
    boto->setText(texts.Text);
    boto->setToolTip(texts.Hint);
}

void traduccioCasella(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    static_cast<QCheckBox*>(parComponent)->setText(parIdioma.LlegeixText(parTag));
}

void traduccioGrup(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    static_cast<QGroupBox*>(parComponent)->setTitle(parIdioma.LlegeixText(parTag));
}

// Tab i shows text Tag + i.
void traduccioPestanyes(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* pestanyes = static_cast<QTabBar*>(parComponent);
    for (int i = 0; i < pestanyes->count(); ++i)
        pestanyes->setTabText(i, parIdioma.LlegeixText(parTag + i));
}

// A page of a tab widget names its own tab.
void traduccioPagina(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    auto* pagina = static_cast<QWidget*>(parComponent);
    auto* pila = qobject_cast<QStackedWidget*>(pagina->parent());
    auto* pestanyes = pila ? qobject_cast<QTabWidget*>(pila->parent()) : nullptr;
    if (!pestanyes)
        return;
    const int index = pestanyes->indexOf(pagina);
    if (index >= 0)
        pestanyes->setTabText(index, parIdioma.LlegeixText(parTag));
}

void traduccioAccio(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    const QStringList propies = parComponent->property(PropietatCaptionsPropies).toStringList();
    if (propies.size() == 2) {
        static_cast<QAction*>(parComponent)->setText(parIdioma.NumIdioma == 2 ? propies[1] : propies[0]);
        return;
    }
    static_cast<QAction*>(parComponent)->setText(parIdioma.LlegeixText(parTag));
}

void traduccioMenu(tM72Idioma& parIdioma, QObject* parComponent, int parTag)
{
    static_cast<QMenu*>(parComponent)->menuAction()->setText(parIdioma.LlegeixText(parTag));
}

}  // namespace

void InstallaTraduccioEscriptori()
{
    tM72Idioma::RegistraFormularis(esFormulari, componentsPropis, traduccioFormulari);
    tM72Idioma::RegistraReglaTraduccio(QLabel::staticMetaObject, traduccioEtiqueta);
    tM72Idioma::RegistraReglaTraduccio(QRadioButton::staticMetaObject,
                                       traduccioTextiHint<QRadioButton>);
    tM72Idioma::RegistraReglaTraduccio(QPushButton::staticMetaObject, traduccioBoto);
    tM72Idioma::RegistraReglaTraduccio(QToolButton::staticMetaObject,
                                       traduccioTextiHint<QToolButton>);
    tM72Idioma::RegistraReglaTraduccio(QCheckBox::staticMetaObject, traduccioCasella);
    tM72Idioma::RegistraReglaTraduccio(QGroupBox::staticMetaObject, traduccioGrup);
    tM72Idioma::RegistraReglaTraduccio(QTabBar::staticMetaObject, traduccioPestanyes);
    tM72Idioma::RegistraReglaTraduccio(QWidget::staticMetaObject, traduccioPagina);
    tM72Idioma::RegistraReglaTraduccio(QAction::staticMetaObject, traduccioAccio);
    tM72Idioma::RegistraReglaTraduccio(QMenu::staticMetaObject, traduccioMenu);
}
