#pragma once

// The main window's message hook (ProcessaMissatgeAplicacio): an application-wide event filter
// that looks at each input event once, when it reaches its window, before any widget has it.
// The rules are tM72HookMissatges'; this class only tells the events apart.

#include "MainWindowHook.h"

#include <QObject>

class tM72HookAplicacio : public QObject {
public:
    // Installs itself on the application; it goes with its owner.
    tM72HookAplicacio(const tM72ServeisHook& parServeis, QObject* parOwner);
    ~tM72HookAplicacio() override;

    tM72ServeisHook Serveis;
    bool RodaAmbAlt() const { return fLogica.RodaAmbAlt(); }

    static tM72EventHook Classifica(const QEvent* parEvent);

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    // Back in front of the filters installed since, so that a release it stops reaches none.
    void PassaDavant();

    tM72HookMissatges fLogica;
};
