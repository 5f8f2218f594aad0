#pragma once

// TRegla: a millimetre ruler of the old report designer, along the top (horizontal) or the
// left (vertical) of the designer window and of each page title bar. 4 pixels a millimetre
// down, 96 pixels an inch across.

#include "Regla.Regles.h"

#include <QWidget>

enum class TTipusRegla { rHoritzontal, rVertical };

class TRegla : public QWidget {
public:
    // Vertical, white, 20 pixels wide, aligned to the left of its parent.
    explicit TRegla(QWidget* parPare, TTipusRegla parTipus = TTipusRegla::rVertical);
    TTipusRegla Tipus() const { return fTipus; }
    void SetTipus(TTipusRegla parTipus);
    QColor Color = Qt::white;
    // A height above the pixels of 32500 twips is ignored altogether.
    void SetBounds(int parLeft, int parTop, int parWidth, int parHeight);
    // The frame of the classic layout (and of a user-level sheet too small for the rulers).
    bool AmbMarc = true;
    // The user-level designer's shift of the rows (20) and of the columns (tenths of mm).
    int DesplacamentVertical = 0;
    int OrigenHoritzontal = 0;
    // Extra coloured rows (vertical) or columns (horizontal), in pixels: the page edges the
    // designer window marks on its rulers.
    void PosaMarquesExtra(const QList<QPair<int, qint32>>& parMarques);
    // The marks the last paint drew.
    const QList<TMarcaRegla>& MarquesPintades() const { return fMarques; }

protected:
    void paintEvent(QPaintEvent* parEvent) override;

private:
    TTipusRegla fTipus = TTipusRegla::rVertical;
    QList<TMarcaRegla> fMarques;
    QList<QPair<int, qint32>> fMarquesExtra;
};
