#pragma once

// Three drawn controls of the old windows: TM61Marc, a captioned frame whose accelerator moves
// the focus into its group; TM61Bevel, the sunken border of the standard dialogs' working area;
// and tW20BotoTPV, the touch keyboard's large skinned button.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

class TM61Marc : public QWidget {
    Q_OBJECT
public:
    explicit TM61Marc(QWidget* parPare = nullptr);

    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    QWidget* FocusControl() const { return fFocusControl; }
    // Emptied when that control is destroyed.
    void PosaFocusControl(QWidget* parControl);
    bool ShowAccelChar() const { return fShowAccelChar; }
    void PosaShowAccelChar(bool parValor);
    QColor ColorLinia() const { return fColorLinia; }
    QColor ColorRelleu() const { return fColorRelleu; }
    void PosaColorMarc(const QColor& parValor);
    void PosaColorRelleu(const QColor& parValor);

signals:
    void OnClik();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RegistraAccelerador();
    QString fCaption;
    QPointer<QWidget> fFocusControl;
    bool fShowAccelChar = true;
    QColor fColorLinia = QColor(0x80, 0x40, 0x00);    // $004080
    QColor fColorRelleu = QColor(0xFF, 0xE3, 0xCA);   // $CAE3FF
    int fAccelerador = 0;
};

class TM61Bevel : public QWidget {
    Q_OBJECT
public:
    explicit TM61Bevel(QWidget* parPare = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The skin stretched by its nine parts onto e × d pixels: corners copied, the middle rows and
// then the middle columns repeated from the last row and column before them.
QImage EstiraPellTPV(const QImage& parPell, int parAmplada, int parAlcada);
// The corner width that stretching uses: 7 under 40 pixels, else the smaller half.
int AmpladaCantonadaTPV(int parAmplada, int parAmpladaPell);

class tW20BotoTPV : public QToolButton {
    Q_OBJECT
public:
    explicit tW20BotoTPV(QWidget* parPare = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
