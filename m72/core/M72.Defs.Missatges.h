#pragma once

// The framework's numbered window messages travel as one event type that carries the message
// number and its two parameters. They are sent (QCoreApplication::sendEvent) or posted
// (postEvent; worker threads only post) to the target, which handles them by number.

#include <QEvent>
#include <QtGlobal>

// A form reloads its language texts.
constexpr int M72MSG_CarregaIdioma = 1527;

class tM72Missatge : public QEvent {
public:
    explicit tM72Missatge(int parNumero, qintptr parWParam = 0, qintptr parLParam = 0);

    // The event type, registered with Qt once per process.
    static QEvent::Type Tipus();

    int Numero() const { return fNumero; }
    qintptr WParam() const { return fWParam; }
    qintptr LParam() const { return fLParam; }

private:
    int fNumero;
    qintptr fWParam;
    qintptr fLParam;
};
