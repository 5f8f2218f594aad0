#pragma once

// The scrolling panel that holds the designer's page: it tells its host after every scroll step
// and every move of the thumb (not when a scroll ends), so the host can shift the rulers.

#include <QScrollArea>

#include <functional>

class tLLScrollBox;
using tLLScrollBoxNotifica = std::function<void(tLLScrollBox* Sender)>;

class tLLScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit tLLScrollBox(QWidget* AOwner = nullptr);

    tLLScrollBoxNotifica OnScrollV;
    tLLScrollBoxNotifica OnScrollH;
};
