/*
 * Links the widgets of a form to its control bar and its data. One group of functions climbs from
 * a control to its form and searches down from the form for bars; the other reports a field that
 * could not be written and has the linked controls settle their edits. The bar's own error method
 * hands over to the free function, so both routes show the same message.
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

// Climbs the parents and stops at a window, at a widget without parent, or just below a
// QMdiSubWindow, so a form inside an MDI area is returned itself and not its frame. A null control
// gives null.
QWidget* FormulariDeControl(QWidget* parControl)
{
    QWidget* actual = parControl;
    while (actual) {
        QWidget* pare = actual->parentWidget();
        if (actual->isWindow() || !pare || qobject_cast<QMdiSubWindow*>(pare))
            return actual;
        actual = pare;
    }
    return nullptr;
}

QList<TM61BarraControlsDades*> BarresFormulari(QWidget* parFormulari)
{
    QList<TM61BarraControlsDades*> barres;
    if (!parFormulari)
        return barres;
    // The search is recursive and leaves out the form itself. The cast is made on each widget
    // found, so the list keeps the order of findChildren.
    for (QWidget* fill : parFormulari->findChildren<QWidget*>())
        if (auto* barra = dynamic_cast<TM61BarraControlsDades*>(fill))
            barres << barra;
    return barres;
}

TM61BarraControlsDades* BuscaBarraControls(QWidget* parFormulari)
{
    const QList<TM61BarraControlsDades*> barres = BarresFormulari(parFormulari);
    return barres.isEmpty() ? nullptr : barres.first();
}

void MostraErrorEscripturaCamp(const QString& parCamp, const QString& parMissatge)
{
    // Without M61GLOB the two stored texts are left out, and the field and the trimmed message are
    // still shown.
    QString text = M61GLOB ? M61GLOB->Texte(18124) : QString();
    text += parCamp + QStringLiteral(".");
    if (!parMissatge.trimmed().isEmpty())
        text += QStringLiteral("\n") + parMissatge.trimmed();
    if (M61GLOB)
        text += QStringLiteral("\n") + M61GLOB->Texte(18125);
    MostraMissatgeM61(text, m61Error, m61b::Ok, 0, QString());
}

void EscriuCanvisPendents(QWidget* parFormulari)
{
    if (!parFormulari)
        return;
    // The cast goes from the widget to its TM61ControlAmbEnllac side; widgets without one are
    // passed over.
    for (QWidget* fill : parFormulari->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<TM61ControlAmbEnllac*>(fill))
            control->EnllacDades().CheckBrowseMode();
}
