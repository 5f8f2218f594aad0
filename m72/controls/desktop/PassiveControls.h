#pragma once

// The passive controls that give the forms their look (label, titled frame, sunken bevel,
// description panel, tab control) and DonaSeguentControl, the next or previous control in
// tab order by which every keyboard-driven control moves on Enter and back on Backspace.

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

class QPainter;

// Draws the outline of the rectangle (l, t) to (r, b), right and bottom exclusive.
void DibuixaRectangle(QPainter& parCanvas, int l, int t, int r, int b);

// The label of forms: transparent; with the property "Orientacio" 900 and no automatic size
// it draws its text turned 90 degrees, reading upwards. A '&' before a letter marks the key of
// its buddy; a label without one does not show it ("&&" and a lone "&" show one '&').
class tM72Label : public QLabel {
    Q_OBJECT
public:
    explicit tM72Label(QWidget* parent = nullptr);
    int Orientacio = 0;  // tenths of a degree, as the font's orientation
protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pintaSenseMnemonic();
};

// A label named parNom at parLloc showing the program's text parNumText, tagged with it so a
// language change translates it.
tM72Label* CreaEtiquetaText(QWidget* parPare, const QString& parNom, int parNumText, const QRect& parLloc);

// A titled frame around a group of controls, in a strong colour and its pale tint.
class tM72Marc : public QWidget {
    Q_OBJECT
public:
    explicit tM72Marc(QWidget* parent = nullptr);

    QColor ColorMarc() const { return fColorMarc; }
    // Also sets the pale tint (DonaColorClar) and repaints.
    void PosaColorMarc(const QColor& parColor);
    QColor ColorMarcClar() const { return fColorMarcClar; }
    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    bool ShowAccelChar = true;
    // The control that the caption's accelerator focuses; forgotten when it is destroyed.
    void PosaFocusControl(QWidget* parControl);
    QWidget* FocusControl() const { return fFocusControl; }
    // The caption's accelerator: focuses FocusControl; true when the key was handled.
    bool ProcessaAccelerador(QChar parCaracter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fColorMarc;
    QColor fColorMarcClar;
    QString fCaption;
    QPointer<QWidget> fFocusControl;
};

// A sunken rectangle: the "Requadre" frame of tool dialogs.
class tM72Bevel : public QWidget {
    Q_OBJECT
public:
    explicit tM72Bevel(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent* event) override;
};

// The read-only description beside a code field, in the inactive colours, shortened with an
// ellipsis (and the full text as hint) when it does not fit. It never takes the focus.
class tM72Descripcio : public QWidget {
    Q_OBJECT
public:
    explicit tM72Descripcio(QWidget* parent = nullptr);

    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    QString CampTaula;
    bool UsarColorsIndicats = false;
    QColor Color;
    QColor ColorMarc() const { return fColorMarc; }
    void PosaColorMarc(const QColor& parColor);
    bool SempreHintVisible = false;
    bool MostrarELLIPSIS = true;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The text as the last painting drew it.
    QString TextDibuixat() const { return fTextDibuixat; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fCaption;
    QColor fColorMarc;
    QString fTextDibuixat;
};

// The tab control of the windows: its own tab drawing (the classic look), pages whose tab is
// disabled cannot be selected, and Ctrl+Tab does not switch pages.
class tM72Pagecontrol : public QTabWidget {
    Q_OBJECT
public:
    explicit tM72Pagecontrol(QWidget* parent = nullptr);
    // The n-th tab (from 0) is the n-th page whose tab is visible; -1 when none.
    int PaginaDePestanya(int parPestanya) const;
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The next (parEndavant) or previous control after parInici in the tab order of parPare that
// can take the focus; none when there is none. An editor inside a question control moves
// relative to the question; going back from a button of a radio group starts from the group;
// going forward from a radio group skips its buttons.
QWidget* DonaSeguentControl(QWidget* parPare, QWidget* parInici, bool parEndavant);
