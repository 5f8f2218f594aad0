/*
 * Walks the widget tree around a control: upwards to find its form, downwards to gather the form's
 * controls in one flat list. The bar lookup and the flush of pending edits both filter that list
 * by dynamic_cast. Write errors take a separate path, where the field name and reason are joined,
 * wrapped and shown in a message box.
 */
#include "DataControlBar.h"

#include "M61DEDIT.Regles.h"
#include "M61VGLOB.h"
#include "OldMessages.h"

#include <QMdiSubWindow>
#include <QWidget>

void TM61BarraControlsDades::InformaErrorEscriptura(const QString& parCamp, const QString& parMissatge)
{
    MostraErrorEscripturaCamp(parCamp, parMissatge);
}

QWidget* FormulariDeControl(QWidget* parControl)
{
    QWidget* actual = parControl;
    while (actual) {
        QWidget* pare = actual->parentWidget();
        // A form inside an MDI area has the QMdiSubWindow as parent, so the climb stops one level
        // below it and answers the form, not its frame. A null control gives null.
        if (actual->isWindow() || !pare || qobject_cast<QMdiSubWindow*>(pare))
            return actual;
        actual = pare;
    }
    return nullptr;
}

namespace {

void AfegeixControlsDataControlBar(QObject* parPare, QList<QWidget*>& parControls)
{
    for (QObject* fill : parPare->children()) {
        // A child being freed is already out of the list (a null entry) or no widget any more.
        if (!fill || !fill->isWidgetType())
            continue;
        // Each widget goes in before its own descendants, so the list is in depth-first order, and
        // the first bar found depends on it.
        parControls << static_cast<QWidget*>(fill);
        AfegeixControlsDataControlBar(fill, parControls);
    }
}

}  // namespace

QList<QWidget*> ControlsFormulari(QWidget* parFormulari)
{
    QList<QWidget*> controls;
    if (parFormulari)
        AfegeixControlsDataControlBar(parFormulari, controls);
    return controls;
}

bool FormulariEnDestruccio(const QWidget* parControl)
{
    // Qt nulls a child's entry in the parent's list while deleting it, so a null in any ancestor's
    // list means that teardown has begun. The control's own children are not looked at.
    for (const QObject* pare = parControl ? parControl->parent() : nullptr; pare; pare = pare->parent())
        if (pare->children().contains(nullptr))
            return true;
    return false;
}

QList<TM61BarraControlsDades*> BarresFormulari(QWidget* parFormulari)
{
    QList<TM61BarraControlsDades*> barres;
    if (!parFormulari)
        return barres;
    for (QWidget* fill : ControlsFormulari(parFormulari))
        if (auto* barra = dynamic_cast<TM61BarraControlsDades*>(fill))
            barres << barra;
    return barres;
}

TM61BarraControlsDades* BuscaBarraControls(QWidget* parFormulari)
{
    const QList<TM61BarraControlsDades*> barres = BarresFormulari(parFormulari);
    return barres.isEmpty() ? nullptr : barres.first();
}

namespace {

// The message dialog keeps its width: long lines are broken between words.
QString PartLiniesDataControlBar(const QString& parText, int parAmplada)
{
    QStringList linies;
    for (const QString& paragraf : parText.split(u'\n')) {
        QString linia;
        for (const QString& paraula : paragraf.split(u' ', Qt::SkipEmptyParts)) {
            // With width 46, a line of 40 takes a word of 5 (40 + 1 + 5 = 46), but a word of 6
            // starts a new line. A word longer than the width stays whole.
            if (!linia.isEmpty() && linia.size() + 1 + paraula.size() > parAmplada) {
                linies << linia;
                linia.clear();
            }
            linia += (linia.isEmpty() ? QString() : QStringLiteral(" ")) + paraula;
        }
        // Also keeps an empty paragraph as a blank line.
        linies << linia;
    }
    return linies.join(u'\n');
}

}  // namespace

void MostraErrorEscripturaCamp(const QString& parCamp, const QString& parMissatge)
{
    QString text = M61GLOB ? M61GLOB->Texte(18124) : QString();
    text += parCamp + QStringLiteral(".");
    if (!parMissatge.trimmed().isEmpty())
        text += QStringLiteral("\n") + parMissatge.trimmed();
    if (M61GLOB)
        text += QStringLiteral("\n") + M61GLOB->Texte(18125);
    MostraMissatgeM61(PartLiniesDataControlBar(text, 46), m61Error, m61b::Ok, 0, QString());
}

void EscriuCanvisPendents(QWidget* parFormulari)
{
    if (!parFormulari)
        return;
    for (QWidget* fill : ControlsFormulari(parFormulari))
        if (auto* control = dynamic_cast<TM61ControlAmbEnllac*>(fill))
            control->EnllacDades().CheckBrowseMode();
}
