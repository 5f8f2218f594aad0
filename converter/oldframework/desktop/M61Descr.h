#pragma once

// TM61Descripcio: the flat one-line panel that shows a description beside an input (an account's
// or a company's name) and the converter's transfer details. It looks like a disabled edit; a
// text that does not fit is cut with an ellipsis and shown whole in the hint.

#include <QColor>
#include <QWidget>

class TM61Descripcio : public QWidget {
    Q_OBJECT
public:
    explicit TM61Descripcio(QWidget* parPare = nullptr);

    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    Qt::Alignment Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    bool ColorsGlobals = true;
    QColor Color;
    QColor ColorVora = Qt::black;
    void PosaColorVora(const QColor& parColor);
    bool MantenirHint = false;
    bool TallaAmbPunts = true;
    // The text as the last painting drew it.
    QString TextMostrat() const { return fTextMostrat; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ColorMarc() const;
    QString fCaption;
    QString fTextMostrat;
};
