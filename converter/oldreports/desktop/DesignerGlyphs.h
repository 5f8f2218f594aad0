#pragma once

// The pictures of the old report designer's tool bar and alignment palette that the program's
// picture set lacks, drawn by name: page, sections, order, groups, grid, column wizard,
// alignments, default report, cut, copy, paste, import, export, and the nine alignment
// commands.

#include <QIcon>
#include <QPainter>
#include <QString>

class QAbstractButton;
class QPaintEvent;

// The drawn picture of that name; a null icon for a name it does not know.
QIcon GlifDissenyadorInforme(const QString& parNom);
// The button's picture from the program's set (CarregaBitmapDeRecurs), else the drawn one;
// false when neither exists.
bool PosaGlifDissenyadorInforme(QAbstractButton* parBoto, const QString& parNom);

// A framework button that also draws its icon (the framework's buttons draw only their own
// picture table), centred, greyed while disabled.
template <class B>
class TBotoGlifDissenyador : public B {
public:
    using B::B;

protected:
    void paintEvent(QPaintEvent* parEvent) override
    {
        B::paintEvent(parEvent);
        if (this->icon().isNull())
            return;
        QPainter pintor(this);
        const QPixmap imatge =
            this->icon().pixmap(this->iconSize(), this->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const int desplacament = this->isDown() ? 1 : 0;
        pintor.drawPixmap((this->width() - imatge.width()) / 2 + desplacament,
                          (this->height() - imatge.height()) / 2 + desplacament, imatge);
    }
};
