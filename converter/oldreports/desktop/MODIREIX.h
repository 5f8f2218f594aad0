#pragma once

// TFModiReixa: the old designer's design grid dialog: whether the grid is active (items snap to
// it), whether it shows, and its colour. The designer fills it from the first page and gives
// its values to every page on OK or apply (the step edits stay hidden, so steps never change
// here).

#include "PAREDIA.h"

class QPushButton;
class TM61CheckBox;
class TM61Edit;
class TM61GroupBox;

class TFModiReixa : public TFPareDia {
    Q_OBJECT
public:
    explicit TFModiReixa(QWidget* parPare = nullptr);
    ~TFModiReixa() override;

    TM61CheckBox *CBEnabled, *CBVisible, *CBRatlles;
    QPushButton* Color;
    QWidget* CuadreColor;
    TM61GroupBox* Distancies;
    QLabel *LSizeX, *USizeX, *LSizeY, *USizeY;
    TM61Edit *ESizeX, *ESizeY;
    // Set when a step edit's text changes while the window shows (cleared at each show).
    bool PasXEditat = false, PasYEditat = false;

    // The colour the sample shows (a report colour, blue-green-red).
    qint32 ColorReixa() const { return fColor; }
    void PosaColorReixa(qint32 parColor);

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void FormShow();
    // The colour dialog over the framework's custom colours; cancelled, nothing changes.
    void ColorClick();
    void BotoINIClick() override;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    qint32 fColor = 0;
};
