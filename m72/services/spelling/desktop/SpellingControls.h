#pragma once

// What every spelling service of the program shares: the controls it keeps (those checked while
// typing when live spelling is on, and those always checked), the hooks its live marks call back
// through, and the check of one control's text in a dialog. Each service keeps its engine, its
// configuration and its dialog.

#include "SpellingLiveMarks.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class tM72ControlsOrtografics {
public:
    bool Conte(QWidget* parControl) const;
    // False when the control is none or kept already (in either list).
    bool Afegeix(QWidget* parControl, bool parSempreActiu);
    // Drops the control, and any destroyed one, from both lists: whether it was kept.
    bool Treu(QWidget* parControl);
    // The live ones, without the destroyed.
    QList<QWidget*> Registrats() const;
    QList<QWidget*> SempreActius() const;
    // Both lists, the registered first.
    QList<QWidget*> Tots() const;
    void RefrescaMarques() const;
    // Every connection of the kept controls to parServei cut.
    void Desconnecta(QObject* parServei) const;

private:
    QList<QPointer<QWidget>> fRegistrats;
    QList<QPointer<QWidget>> fSempreActius;
};

// The hooks of the marks of a service reached through parServei (a pointer that lives the
// program's life): its engine, its RefrescaMarques, and a control's check asked from the menu
// (the control focused, then the service's check of the focused control on the next turn of
// the event loop). The menu's texts are the caller's.
template <typename tServei>
tM72ServeiMarques ServeiMarquesDe(const QPointer<tServei>& parServei, tM72MotorOrtografic* (tServei::*parMotor)() const,
                                  void (tServei::*parCorregeixActiu)())
{
    const QPointer<tServei>* servei = &parServei;
    tM72ServeiMarques marques;
    marques.Motor = [servei, parMotor] { return *servei ? ((servei->data())->*parMotor)() : nullptr; };
    marques.RefrescaTots = [servei] {
        if (*servei)
            (*servei)->RefrescaMarques();
    };
    marques.Corregeix = [servei, parCorregeixActiu](QWidget* parControl) {
        const QPointer<QWidget> control(parControl);
        if (!control || !*servei)
            return;
        control->setFocus();
        QTimer::singleShot(0, servei->data(), [servei, parCorregeixActiu, control] {
            if (control && *servei)
                ((servei->data())->*parCorregeixActiu)();
        });
    };
    return marques;
}

// The check of parControl's text with parMotor. When there is a word to look at, parDialeg runs
// the dialog over the check and says whether it went on to its end (neither cancelled nor left
// half-way); a check that ended is told with parFinal and the focus goes back to the control.
void RevisaControlOrtografic(tM72MotorOrtografic& parMotor, QWidget* parControl,
                             const std::function<bool(tM72ControladorCorreccio&)>& parDialeg,
                             const std::function<void()>& parFinal);
