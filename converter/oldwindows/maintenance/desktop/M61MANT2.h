#pragma once

// TM61MANT2F: a record's picture enlarged over the whole screen, on black, without a border;
// a click or any key closes it.

#include <QDialog>

class QLabel;

class TM61MANT2F : public QDialog {
    Q_OBJECT
public:
    explicit TM61MANT2F(QWidget* parPare = nullptr);

    QLabel* Imatge;

    // Sizes the picture into the screen keeping its proportions, centred.
    void MostraImatge(const QPixmap& parImatge);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
};
