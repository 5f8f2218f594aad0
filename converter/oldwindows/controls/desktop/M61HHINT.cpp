/*
 * Finds the help topic of the control that has the focus and shows it in a hint window beside that
 * control. MostraHintAjuda works out the context, fetches the topic text, and creates the window
 * on first use or takes the registered one. While a tW21Hint exists, an application-wide event
 * filter watches the keyboard and frees the hint on a key press. The constructor installs that
 * filter and the destructor removes it.
 */
#include "M61HHINT.h"

#include "HelpPages.h"
#include "M61BOTO.h"
#include "W21VisorHTML.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

// Any key but F1 frees the hint; Esc is then taken.
class tFiltreTeclesHintAjuda : public QObject {
protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::KeyPress && HiHaHint()) {
            const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
            if (tecla != Qt::Key_F1) {
                AlliberaHint();
                if (tecla == Qt::Key_Escape)
                    return true;
            }
        }
        // Keys other than Esc, although they free the hint, go on to the control, so typing is not
        // lost.
        return QObject::eventFilter(parObjecte, parEvent);
    }
};

tFiltreTeclesHintAjuda& FiltreTeclesHintAjuda()
{
    // One filter object serves the whole program, so the destructor of one tW21Hint removes it for
    // all of them.
    static tFiltreTeclesHintAjuda filtre;
    return filtre;
}

// Compares only the object's own class name, so a subclass does not match; HeretaDeHintAjuda also
// walks up the base classes.
bool EsClasseHintAjuda(const QObject* parObjecte, const char* parClasse)
{
    return parObjecte
           && QString::fromLatin1(parObjecte->metaObject()->className()).compare(QLatin1String(parClasse), Qt::CaseInsensitive) == 0;
}

bool HeretaDeHintAjuda(const QObject* parObjecte, const char* parClasse)
{
    for (const QMetaObject* meta = parObjecte ? parObjecte->metaObject() : nullptr; meta; meta = meta->superClass())
        if (QString::fromLatin1(meta->className()).compare(QLatin1String(parClasse), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The context of the nearest holder of one of the kinds whose inner controls take their help
// from it.
int ContextContenidorHintAjuda(const QWidget* parControl, std::initializer_list<const char*> parClasses)
{
    for (const QWidget* pare = parControl->parentWidget(); pare; pare = pare->parentWidget()) {
        for (const char* classe : parClasses)
            if (HeretaDeHintAjuda(pare, classe))
                return ContextAjuda(pare);
        // The window itself is tested before the walk stops, so a holder outside it is not
        // consulted.
        if (pare->isWindow())
            break;
    }
    return 0;
}

int ContextHintAjuda(const QWidget* parControl)
{
    // The control's own context wins, and 0 stands for none; a holder's 0 is also returned as it
    // is.
    if (const int propi = ContextAjuda(parControl))
        return propi;
    if (qobject_cast<const QRadioButton*>(parControl))
        return ContextContenidorHintAjuda(parControl, {"TM61RadioGroup", "TMD61RadioGroup"});
    if (EsClasseHintAjuda(parControl, "TM61MaskEdit"))
        return ContextContenidorHintAjuda(parControl, {"TM61DatePicker"});
    if (EsClasseHintAjuda(parControl, "TM61SInplaceEdit"))
        return ContextContenidorHintAjuda(parControl, {"QAbstractItemView"});
    if (EsClasseHintAjuda(parControl, "TM61Edit"))
        return ContextContenidorHintAjuda(parControl, {"TGcPreg"});
    return 0;
}

// Under the grid's current cell (2 pixels left of it), else 2 pixels left of the control, at its
// bottom.
QPoint AnclaHintAjuda(QWidget* parControl)
{
    if (auto* graella = qobject_cast<QAbstractItemView*>(parControl); graella && graella->currentIndex().isValid()) {
        // visualRect answers in viewport coordinates, so the mapping goes through the viewport and
        // not the grid.
        const QRect cella = graella->visualRect(graella->currentIndex());
        return graella->viewport()->mapToGlobal(QPoint(cella.left() - 2, cella.top() + cella.height()));
    }
    return parControl->mapToGlobal(QPoint(-2, parControl->height()));
}

}  // namespace

tW21Hint::tW21Hint(QWidget* parPare) : TM72Hint(parPare)
{
    setObjectName(QStringLiteral("tW21Hint"));
    qApp->installEventFilter(&FiltreTeclesHintAjuda());
}

tW21Hint::~tW21Hint()
{
    qApp->removeEventFilter(&FiltreTeclesHintAjuda());
}

bool MostraHintAjuda()
{
    QWidget* control = QApplication::focusWidget();
    if (!control)
        return false;
    const int context = ContextHintAjuda(control);
    // The list closes even when the combo box turns out to have no help.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->hidePopup();
    if (context == 0)
        return false;
    QString text = DonaSeccioAjuda(context);
    if (text.isEmpty())
        return false;
    if (TeEnllacosOperacio(text))
        text = AmagaEnllacosOperacio(text);
    tW21Hint* hint = HintAjuda();
    if (!hint) {
        hint = new tW21Hint();
        RegistraHintAjuda(hint);
    }
    hint->ActivateHint(QRect(AnclaHintAjuda(control), QSize(1, 1)), text);
    return true;
}

tW21Hint* HintAjuda()
{
    // The cast gives null when the registered window is of another kind, and MostraHintAjuda then
    // creates its own.
    return qobject_cast<tW21Hint*>(FinestraHintAjuda());
}
