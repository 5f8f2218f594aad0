#include "M61AjudaEnllacos.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MantG.h"
#include "M61SGRID.h"
#include "M61PagCt.h"
#include "WindowOpeningRules.h"

#include <QLabel>
#include <QRadioButton>

namespace {

int TagAjuda(const QObject* parControl)
{
    return parControl->property("Tag").toInt();
}

bool EsExactament(const QObject* parObjecte, const QMetaObject& parClasse)
{
    return parObjecte->metaObject() == &parClasse;
}

bool PotPrendreFocusAjuda(const QWidget* parControl)
{
    return parControl && parControl->isEnabled() && parControl->isVisible() && parControl->focusPolicy() != Qt::NoFocus;
}

// A windowed control or a check box takes the focus itself; a frame or a label hands it to its
// focus control; anything else gets nothing.
void EnfocaControlAjuda(QWidget* parControl)
{
    QWidget* desti = nullptr;
    if (auto* marc = qobject_cast<TM61Marc*>(parControl))
        desti = marc->FocusControl();
    else if (auto* etiqueta = qobject_cast<QLabel*>(parControl))
        desti = etiqueta->buddy();
    else
        desti = parControl;
    if (PotPrendreFocusAjuda(desti))
        desti->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> FillsDirectesAjuda(const QWidget* parPare)
{
    return parPare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QWidget* PrimerFillAmbTag(const QWidget* parPare, int parTag)
{
    for (QWidget* fill : FillsDirectesAjuda(parPare))
        if (TagAjuda(fill) == parTag)
            return fill;
    return nullptr;
}

// The old reports window's list of fixed reports: the row whose column 8 holds the number.
void SeleccionaInformeFix(QWidget* parFinestra, int parClic)
{
    auto* graella = parFinestra->findChild<QWidget*>(QStringLiteral("GridFixes"));
    if (!graella || !EsExactament(graella, TM61SGrid::staticMetaObject))
        return;
    auto* fixes = static_cast<TM61SGrid*>(graella);
    for (int fila = 1; fila < fixes->RowCount(); ++fila)
        if (fixes->Cells(8, fila).trimmed().toInt() == parClic) {
            fixes->VesACella(fixes->Col(), fila);
            return;
        }
}

void VesAPaginaAjuda(QWidget* parFinestra, int parPagina, int parFocus, bool parAmbOnResize)
{
    TM61Pagecontrol* pagines = nullptr;
    for (QWidget* fill : FillsDirectesAjuda(parFinestra))
        if (EsExactament(fill, TM61Pagecontrol::staticMetaObject)) {
            pagines = static_cast<TM61Pagecontrol*>(fill);
            break;
        }
    if (!pagines)
        return;
    for (int i = 0; i < pagines->count(); ++i) {
        QWidget* pagina = pagines->widget(i);
        if (TagAjuda(pagina) != parPagina)
            continue;
        if (!pagines->isTabEnabled(i) || !pagines->isTabVisible(i))
            return;
        pagines->setCurrentIndex(i);
        if (auto* llista = qobject_cast<TM61MantGF*>(parFinestra); parAmbOnResize && llista && llista->OnResize)
            llista->OnResize(llista);
        for (QWidget* control : FillsDirectesAjuda(pagina)) {
            if (TagAjuda(control) == parFocus) {
                EnfocaControlAjuda(control);
                return;
            }
            if (EsExactament(control, TM61GroupBox::staticMetaObject))
                if (QWidget* dins = PrimerFillAmbTag(control, parFocus);
                    dins && EsExactament(dins, QRadioButton::staticMetaObject) && PotPrendreFocusAjuda(dins))
                    dins->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
}

bool EsPanellAjuda(const QWidget* parControl)
{
    return EsExactament(parControl, QWidget::staticMetaObject) || EsExactament(parControl, QFrame::staticMetaObject);
}

void EnfocaTagAjuda(QWidget* parFinestra, int parFocus)
{
    for (QWidget* fill : FillsDirectesAjuda(parFinestra)) {
        if (TagAjuda(fill) == parFocus) {
            EnfocaControlAjuda(fill);
            return;
        }
        if (EsPanellAjuda(fill))
            if (QWidget* dins = PrimerFillAmbTag(fill, parFocus)) {
                EnfocaControlAjuda(dins);
                return;
            }
    }
}

bool PremBoto2LinAjuda(QWidget* parControl, int parClic)
{
    auto* boto = qobject_cast<TM61Boto2Lin*>(parControl);
    if (!boto || TagAjuda(boto) != parClic)
        return false;
    if (boto->isEnabled() && boto->isVisible())
        boto->click();
    return true;
}

void PremTagAjuda(QWidget* parFinestra, int parClic)
{
    for (QWidget* fill : FillsDirectesAjuda(parFinestra)) {
        if (PremBoto2LinAjuda(fill, parClic))
            return;
        if (fill->inherits("TM61MantBotons"))
            for (QWidget* boto : fill->findChildren<QWidget*>())
                if (PremBoto2LinAjuda(boto, parClic))
                    return;
    }
}

}  // namespace

int DonaValorEnllacAjuda(const QString& parEnllac, int parPart)
{
    return DonaTagEnllac(parEnllac, parPart);
}

void VesAControlAjuda(QWidget* parFinestra, int parPagina, int parFocus, bool parAmbOnResize, int parClic)
{
    if (!parFinestra)
        return;
    if (QByteArray(parFinestra->metaObject()->className()).toUpper() == "TM61LLISTF" && parClic != 0) {
        SeleccionaInformeFix(parFinestra, parClic);
        parClic = 0;
    }
    if (auto* llista = qobject_cast<TM61MantGF*>(parFinestra); llista && (parPagina || parFocus) && llista->SenseRegistrePerEnllac()) {
        parPagina = 0;
        parFocus = 0;
    }
    parFinestra->raise();
    parFinestra->activateWindow();
    if (!parPagina && !parFocus && !parClic)
        return;
    if (parPagina)
        VesAPaginaAjuda(parFinestra, parPagina, parFocus, parAmbOnResize);
    else if (parFocus)
        EnfocaTagAjuda(parFinestra, parFocus);
    else
        PremTagAjuda(parFinestra, parClic);
}

void VesAEnllacAjuda(QWidget* parFinestra, const QString& parEnllac, bool parAmbOnResize)
{
    VesAControlAjuda(parFinestra, DonaValorEnllacAjuda(parEnllac, 2), DonaValorEnllacAjuda(parEnllac, 3), parAmbOnResize,
                     DonaValorEnllacAjuda(parEnllac, 4));
}

bool TractaMissatgeEnllacAjuda(QWidget* parFinestra, QEvent* event, bool parAmbOnResize)
{
    if (event->type() != TM61MissatgeEvent::Tipus())
        return false;
    auto* missatge = static_cast<TM61MissatgeEvent*>(event);
    if (missatge->Missatge != kMissatgeEnllacAjuda)
        return false;
    if (missatge->Parametre)
        VesAEnllacAjuda(parFinestra, *reinterpret_cast<const QString*>(missatge->Parametre), parAmbOnResize);
    return true;
}
