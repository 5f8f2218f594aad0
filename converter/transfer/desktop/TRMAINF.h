#pragma once

// TRMAINF: the converter's hidden main form (TMainFormF), which owns the application's windows
// and is never seen: it lies over the active monitor's work area, 10000 pixels above it.

#include <QWidget>

class TMainFormF : public QWidget {
    Q_OBJECT
public:
    explicit TMainFormF(QWidget* parPare = nullptr);
    ~TMainFormF() override;

    void FormCreate();
};
