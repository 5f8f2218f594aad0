#pragma once

// TNouPanel: a panel that reports its own moves (the designer's sheet of paper).

#include <QFrame>

#include <functional>

class TNouPanel : public QFrame {
public:
    explicit TNouPanel(QWidget* parPare = nullptr);
    std::function<void(TNouPanel&)> OnPosChange;
    virtual void PosicioCanviada();

protected:
    void moveEvent(QMoveEvent* parEvent) override;
};
