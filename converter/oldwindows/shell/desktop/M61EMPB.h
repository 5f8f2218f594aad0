#pragma once

// TM61EMPBF: the confirmation of a company's deletion when the company has a data duplicate:
// the warning text with the company number and the box that deletes the duplicate too.

#include <QDialog>

class QLabel;
class QFrame;
class TM61BotoCancelLlarg;
class TM61BotoOkLlarg;
class TM61CheckBox;

class TM61EMPBF : public QDialog {
    Q_OBJECT
public:
    explicit TM61EMPBF(QWidget* parPare = nullptr);

    QFrame* Panell;
    QLabel* ImageIcona;
    QLabel* Texto;
    TM61CheckBox* BorrarDup;
    TM61BotoOkLlarg* Ok;
    TM61BotoCancelLlarg* Cancel;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
};
