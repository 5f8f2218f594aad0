/*
 * Watches the application's events for the first expose of a window whose widget inherits the
 * given class, then writes the word the parent process waits for and raises SIGTERM from the event
 * loop.
 */
#include "FinestraMostrada.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <csignal>
#include <cstdio>

namespace {

class Vigia final : public QObject {
public:
    Vigia(QObject* parPare, QByteArray parClasse) : QObject(parPare), fClasse(std::move(parClasse)) {}

    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (!fAvisat && parEvent->type() == QEvent::Expose && parObjecte->isWindowType()) {
            // The expose reaches the QWidgetWindow; its widget tells the class.
            for (QWidget* finestra : QApplication::topLevelWidgets())
                if (static_cast<QObject*>(finestra->windowHandle()) == parObjecte && finestra->inherits(fClasse.constData())) {
                    // Set before anything else, so that later exposes neither write again nor
                    // raise a second signal.
                    fAvisat = true;
                    std::fputs("mostrada\n", stdout);
                    // Output to a pipe is buffered in blocks; without the flush the word would
                    // arrive late and spoil the measure.
                    std::fflush(stdout);
                    // The program closes as a SIGTERM closes it, after the expose is painted.
                    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
                }
        }
        // Nothing is consumed: the window must still receive its expose to be painted.
        return false;
    }

private:
    QByteArray fClasse;
    bool fAvisat = false;
};

}  // namespace

void AvisaQuanEsMostri(QObject* parAplicacio, const QByteArray& parClasse)
{
    parAplicacio->installEventFilter(new Vigia(parAplicacio, parClasse));
}
