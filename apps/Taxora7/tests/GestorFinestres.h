#pragma once

// For the program tests that run the program on an Xvfb of their own, without a window manager.

#include "AdviserSteps.h"
#include "CapturaFinestres.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "ProgramTestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The display has no window manager: each window that shows gets the activation, as a desktop
// gives it to a new window.
class GestorFinestres : public QObject {
public:
    explicit GestorFinestres(QObject* parPare) : QObject(parPare) {}

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        auto* finestra = qobject_cast<QWidget*>(parObjecte);
        if (parEvent->type() == QEvent::Show && finestra && finestra->isWindow()
            && finestra->windowType() != Qt::Popup && finestra->windowType() != Qt::ToolTip) {
            const QPointer<QWidget> mostrada(finestra);
            QTimer::singleShot(0, this, [mostrada] {
                if (mostrada && mostrada->isVisible())
                    mostrada->activateWindow();
            });
        }
        return false;
    }
};

// The start-up of a child that runs the program on a real display: on such a display the start-up's
// company selection shows as soon as the main window is exposed, before a test's first step is there
// to answer it, so it is answered with company 1 of 2018; parActiva gives each window that shows the
// activation (a display without a window manager).
inline std::function<bool(const std::function<bool()>&)> ArrencadaEnPantallaReal(bool parActiva)
{
    return [parActiva](const std::function<bool()>& parInicia) {
        if (parActiva)
            qApp->installEventFilter(new GestorFinestres(qApp));
        if (!parInicia())
            return false;
        ResponModal("TM72EMPLF", [](QWidget* parFinestra) {
            programtest::CreaAFinestra(static_cast<TM72EMPLF*>(parFinestra), QStringLiteral("2018"), 1);
        });
        return true;
    };
}
