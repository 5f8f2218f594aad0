/*
 * Opens and closes a form's tables in list order, then tells the form's components, then calls the
 * owner's handler. The tables are the ones listed in Taules, while the components are searched for
 * among the form's children at each call. Separately, a free function walks the main menu and
 * enables its items from the numbers in their "Tag" property.
 */
#include "M61CTTAU.h"

#include "M61TAULA.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

constexpr int kTagInsercio = 2;

// An action without the property gives 0, as an invalid QVariant converts to 0.
int TagAccio(const QAction* parAccio)
{
    return parAccio->property("Tag").toInt();
}

// What the user had typed in the code edit survives the opening for insertion.
class GuardaCodi {
public:
    // Must be built before the table opens. Unless the focus is in a QLineEdit named "CODI", fEdit
    // stays null and Restaura does nothing.
    GuardaCodi()
    {
        QWidget* actiu = QApplication::focusWidget();
        fEdit = actiu && actiu->objectName() == QLatin1String("CODI") ? qobject_cast<QLineEdit*>(actiu) : nullptr;
        if (fEdit)
            fText = fEdit->text();
    }
    void Restaura() const
    {
        if (!fEdit)
            return;
        fEdit->setText(fText);
        // With the cursor at the end and nothing selected, the next key adds to the code instead
        // of replacing it.
        fEdit->setCursorPosition(int(fText.size()));
        fEdit->deselect();
    }

private:
    QLineEdit* fEdit = nullptr;
    QString fText;
};

QMenuBar* MenuPrincipal()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return nullptr;
    // menuBar() creates an empty bar when the window has none, so menuWidget() is asked first.
    if (auto* finestra = qobject_cast<QMainWindow*>(principal))
        return finestra->menuWidget() ? finestra->menuBar() : nullptr;
    return principal->findChild<QMenuBar*>();
}

}  // namespace

M61CtrlTaules::M61CtrlTaules(QWidget* parFormulari) : QObject(parFormulari), fFormulari(parFormulari)
{
    setObjectName(QStringLiteral("M61CtrlTaules"));
}

QList<IM61ComponentTaules*> M61CtrlTaules::Components() const
{
    QList<IM61ComponentTaules*> components;
    if (!fFormulari)
        return components;
    for (QObject* fill : fFormulari->findChildren<QObject*>())
        if (auto* component = dynamic_cast<IM61ComponentTaules*>(fill))
            components.append(component);
    return components;
}

void M61CtrlTaules::ObreTaulesFormulari()
{
    for (TM61Taula* taula : Taules) {
        // Tables already open are skipped, so a repeated call opens just the closed ones, yet the
        // components and the handler are still notified.
        if (!taula || taula->Tag <= 0 || taula->Active())
            continue;
        if (taula->Tag == kTagInsercio) {
            const GuardaCodi codi;
            ObreTaula(*taula, 1000);
            codi.Restaura();
        } else {
            ObreTaula(*taula, 1000);
        }
    }
    for (IM61ComponentTaules* component : Components())
        component->TaulesObertes();
    if (OnObraTaules)
        OnObraTaules(this);
}

void M61CtrlTaules::TancaTaulesFormulari()
{
    for (TM61Taula* taula : Taules)
        if (taula && taula->Tag > 0)
            TancaTaula(*taula);
    for (IM61ComponentTaules* component : Components())
        component->TaulesTancades();
    if (OnTancaTaules)
        OnTancaTaules(this);
}

// Closing does not ask this question itself; the caller has to ask before TancaTaulesFormulari.
bool M61CtrlTaules::ExecutaEventFormulari()
{
    return OnTestTancaTaules ? OnTestTancaTaules(this) : true;
}

void ActualitzaMenuRevisions()
{
    QMenuBar* menu = MenuPrincipal();
    if (!menu)
        return;
    for (QAction* superior : menu->actions()) {
        QMenu* submenu = superior->menu();
        // Starts false, so a top item with no submenu, or with separators alone, ends up disabled.
        bool algun = false;
        if (submenu) {
            for (QAction* item : submenu->actions()) {
                if (item->isSeparator())
                    continue;
                item->setEnabled(ItemMenuHabilitat(TagAccio(item)));
                algun = algun || item->isEnabled();
                // The second level follows its own rule and does not count towards the top item.
                if (QMenu* segon = item->menu())
                    for (QAction* subitem : segon->actions())
                        if (!subitem->isSeparator())
                            subitem->setEnabled(SubitemMenuHabilitat(TagAccio(subitem)));
            }
        }
        superior->setEnabled(algun);
    }
}
