#pragma once

// The splash window of the start-up: borderless, white, 391 x 130, centred on the screen, with
// the program's picture and a frame along its edge. At most one per process.

#include <QWidget>

class TM72FinestraSplash : public QWidget {
    Q_OBJECT
public:
    explicit TM72FinestraSplash(QWidget* parent = nullptr);

    // Shows the splash (not in the integrated start from the accounting product nor in the
    // unattended backup), or removes it; pending messages are processed either way.
    static void MostraFinestra(bool Mostra);
    // The one shown; none when there is none.
    static TM72FinestraSplash* Actual();

protected:
    void paintEvent(QPaintEvent* event) override;
};
