#pragma once

// TM61TECVF, the on-screen keyboard of touch terminals: a window laid inside the window being
// worked in, showing a Spanish keyboard in one of five layouts (1 full, 2 full with its own text
// field, 3 flat panels, 4 scaled, 5 pocket), that types into the focused typed edit of that
// window by posting it the keys' characters. MostraTeclatPantalla creates the one keyboard,
// chooses its layout, places it and shows or hides it.

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QRect>

#include <functional>

class QLineEdit;
class tW20BotoTPV;

// A flat key of layout 3: a bordered white panel with the key's caption, clicked like the key.
class TM61PanellTecla : public QFrame {
    Q_OBJECT
public:
    explicit TM61PanellTecla(QWidget* parPare);
    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    // Black with white text while pressed.
    void PosaPremut(bool parPremut);
    std::function<void(TM61PanellTecla*)> OnClick, OnMouseDown, OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString fCaption;
    bool fPremut = false;
};

class TM61TECVF : public QFrame {
    Q_OBJECT
public:
    explicit TM61TECVF(QWidget* parPare = nullptr, bool parAmbVora = true);
    ~TM61TECVF() override;

    using TM61NotificacioTeclat = std::function<void(TM61TECVF* Sender)>;

    // The layout in force (0 until one is applied).
    int TipusTeclat = 0;
    // The full keyboard's character set: true capitals and digits.
    bool EstatMajuscules = false;
    // Called instead of sending Enter or Esc.
    TM61NotificacioTeclat OnPulsaIntro, OnPulsaEscape;

    QFrame* PanellBusca = nullptr;
    QLineEdit* EditBusca = nullptr;
    QFrame* PanellTeclat = nullptr;
    QFrame* PanellTeclatPOD = nullptr;

    // Applies a layout 1 to 5; nothing when it is the layout in force.
    void PosaTipusTeclat(int parTipus);
    // Switches the full keyboard's character set; nothing when it is the set in force.
    void PosaMajuscules(bool parEstat);
    void PosaLletresPOD(bool parEstat);
    void PosaNumerosPOD();
    void PosaSimbolsPOD();
    // Click of every key button and flat panel.
    void ClicTecla(QWidget* parControl);
    // Delivers one key: Enter and Esc to their handlers when set; in layout 2 into EditBusca;
    // else as a character posted to the focused control of the window the keyboard lies in.
    void EnviaTecla(ushort parCodi);
    void PremTecla(TM61PanellTecla* parPanell);
    void DeixaTecla(TM61PanellTecla* parPanell);
    // The pocket keyboard's height for the terminal's mode.
    int DonaAlcadaPOD() const;

    tW20BotoTPV* Tecla(const QString& parNom) const;
    TM61PanellTecla* PanellPla(const QString& parNom) const;
    QList<tW20BotoTPV*> TeclesComplet() const { return fTeclesComplet; }
    QList<tW20BotoTPV*> TeclesPOD() const { return fTeclesPOD; }

private:
    void CreaTecles();
    void PosaDisseny(int parFont);
    void PosaPanellsPlans();
    void PosaEscalat();
    void PosaPOD();
    void OmplePanellTeclat();
    // The window the keyboard lies in has a typed edit focused.
    bool EditActiuAlPare() const;
    QList<tW20BotoTPV*> fTeclesComplet;
    QList<tW20BotoTPV*> fTeclesPOD;
    QList<TM61PanellTecla*> fPanellsPlans;
};

// The one keyboard window; null until the first MostraTeclatPantalla with a layout.
TM61TECVF* TeclatPantalla();
// The rectangle of the borderless layouts 3 to 5 (left, top, right, bottom, all included),
// filled by the window that asks for the keyboard.
QRect& RectangleTeclatPantalla();
// Whether the terminal keys draw their own faces (on until a flat or scaled keyboard is shown).
bool DibuixPropiTeclesTerminal();

// Shows the keyboard in layout 1 to 5 inside the active window, or hides it (0).
void MostraTeclatPantalla(int parTipus);
// Frees the keyboard window (the framework's finalisation).
void AlliberaTeclatPantalla();
