#pragma once

// TPaletaComponents: the old report designer's component palette, a strip of 34-pixel speed
// buttons (pointer, label, formula, line, figure, image, variable image, barcode and the hidden
// circle), one down at a time. The pages read the current tool to choose between selecting and
// creating; each creation puts the pointer back down.

#include "PlanaDisseny.h"

#include <QWidget>

class QAbstractButton;
class QToolButton;
class TFitxerDLL;

class TPaletaComponents : public QWidget, public TEstatPaleta {
public:
    // 272 x 34 at (5, 5); the pointer is down.
    explicit TPaletaComponents(QWidget* parOwner);

    // Hints: 40520 for the pointer, 40521 + tool for the others.
    void SetFitxerIdioma(TFitxerDLL* parFitxer);
    TFitxerDLL* FitxerIdioma() const { return fFitxer; }
    // Every button's click: the current tool becomes its tool number.
    void BotoClick(QAbstractButton* parBoto);
    // The button of a tool (-1 the pointer); none for an unknown tool.
    QToolButton* Boto(int parEina) const;
    // The tool list: entry i is tool i's class name, its button the object.
    const QList<QPair<QByteArray, QToolButton*>>& LlistaEines() const { return fEines; }

    void SetEinaActual(int parEina) override;
    void PremPunter() override;

private:
    QToolButton* CreaBoto(int parLeft, const QString& parGlif, int parEina);
    QToolButton* fPunter = nullptr;
    QList<QPair<QByteArray, QToolButton*>> fEines;
    TFitxerDLL* fFitxer = nullptr;
};
