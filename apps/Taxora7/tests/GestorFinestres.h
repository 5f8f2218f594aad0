#pragma once

// For the program tests that run the program on an Xvfb of their own, without a window manager.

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
