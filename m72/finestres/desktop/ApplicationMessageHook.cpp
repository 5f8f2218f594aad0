/*
 * Reduces key and wheel events to the few kinds the hook logic works with and lets that logic
 * decide whether an event stops here. eventFilter ends at once for anything Classifica calls
 * Altre; otherwise the answer of fLogica becomes the filter's result, where true stops the event.
 * A wheel turn with Alt also moves this filter back to the front.
 */
#include "ApplicationMessageHook.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>

tM72HookAplicacio::tM72HookAplicacio(const tM72ServeisHook& parServeis, QObject* parOwner)
    : QObject(parOwner), Serveis(parServeis)
{
    setObjectName(QStringLiteral("HookAplicacio"));
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

tM72HookAplicacio::~tM72HookAplicacio()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

tM72EventHook tM72HookAplicacio::Classifica(const QEvent* parEvent)
{
    switch (parEvent->type()) {
    case QEvent::Wheel: {
        const auto* roda = static_cast<const QWheelEvent*>(parEvent);
        return roda->modifiers().testFlag(Qt::AltModifier) ? tM72EventHook::RodaAmbAlt : tM72EventHook::Altre;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* tecla = static_cast<const QKeyEvent*>(parEvent);
        const bool avall = parEvent->type() == QEvent::KeyPress;
        // The exact comparisons below would miss a key that carries the keypad flag. Ctrl+Shift+F6
        // still differs from Ctrl alone and ends as Altre.
        const Qt::KeyboardModifiers modificadors = tecla->modifiers() & ~Qt::KeypadModifier;
        const bool alt = modificadors.testFlag(Qt::AltModifier);
        // A held key also sends releases marked as auto-repeat; those become Altre, so CtrlF6Amunt
        // stands for the real release.
        if (tecla->key() == Qt::Key_F6 && modificadors == Qt::ControlModifier)
            return avall ? tM72EventHook::CtrlF6Avall
                         : (tecla->isAutoRepeat() ? tM72EventHook::Altre : tM72EventHook::CtrlF6Amunt);
        // Releasing Alt can arrive with the Alt modifier already cleared, so the key itself counts
        // too.
        if (!avall)
            return alt || tecla->key() == Qt::Key_Alt ? tM72EventHook::TeclaSistemaAmunt : tM72EventHook::Altre;
        if (tecla->key() == Qt::Key_Escape && modificadors == Qt::NoModifier)
            return tM72EventHook::TeclaEsc;
        if (tecla->key() == Qt::Key_F10 && (modificadors == Qt::NoModifier || modificadors == Qt::AltModifier))
            return tM72EventHook::F10Sistema;
        return tM72EventHook::Altre;
    }
    default:
        return tM72EventHook::Altre;
    }
}

bool tM72HookAplicacio::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Each input event reaches its window once, then each widget it propagates to.
    if (!parObjecte || !parObjecte->isWindowType())
        return false;
    const tM72EventHook event = Classifica(parEvent);
    if (event == tM72EventHook::Altre)
        return false;
    const bool aturat = fLogica.Processa(event, Serveis);
    if (event == tM72EventHook::RodaAmbAlt)
        PassaDavant();
    return aturat;
}

void tM72HookAplicacio::PassaDavant()
{
    // Filters are asked newest first; the menu bar installs its own when Alt goes down.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Runs from the event queue, so the filter list does not change while the current
            // event is still walking it; a hook destroyed before then drops the call.
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::instance()->installEventFilter(this);
        },
        Qt::QueuedConnection);
}
