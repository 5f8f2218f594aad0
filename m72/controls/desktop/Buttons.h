#pragma once

// The framework's five buttons. Each names its picture by a member of tM72TipusImatge and
// knows the function key it stands for, so the base window can route keys to it and it can
// paint a key cap (F3, Intro, Esc) on its face.
//   tM72SpeedButton   34 x 34 function-key button of the button bars (no focus)
//   tM72Button        34 x 34 push button of the accept and exit positions
//   tM72BotoLlarg     102 x 34 push button of the message box (Sí, No, Cancelar...)
//   tM72Boto2Lin      102 x 34 button with a big letter and a caption of one or two lines
//   tM72BotoNoReturn  push button on which Enter moves the focus on

#include "ButtonKinds.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <functional>

// Sends a framework message to the main window and answers its result; 0 without one.
qintptr EnviaAFinestraPrincipal(int parMissatge, qintptr parWParam = 0, qintptr parLParam = 0);

class tM72SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit tM72SpeedButton(QWidget* parent = nullptr);

    tM72SpeedButtonTipusBoto TipusBoto() const { return fTipusBoto; }
    void PosaTipusBoto(tM72SpeedButtonTipusBoto parTipus);
    tM72TipusImatge TipusImatge() const { return fTipusImatge; }
    // Takes the member's picture from the shared table; the same member again does nothing.
    void PosaTipusImatge(tM72TipusImatge parTipus);

    int TagNumEnllac = 0;           // a program command linked to the button
    quint16 F3BuscarATaula = 0;     // a search code; 0 none
    bool MostrarF2aFinestraCerca = false;
    bool TenirEnComptaAccelerador = true;
    // While set, a click runs this instead of the button's event and action: a control that
    // borrows the button (the memo lends F2 to the spell checker).
    std::function<void()> OnClickPrestat;
    bool PotPendreMidaEspecial() const { return fPotPendreMidaEspecial; }
    void PosaPotPendreMidaEspecial(bool parPot);

    // Keeps the position; the size is 34 x 34 unless the button may take another.
    void SetBounds(int parLeft, int parTop, int parWidth, int parHeight);
    // The virtual key of its kind; 0 when the button does not answer to its key.
    int VK_TeclaAcceleradora() const;
    // The main window's search for F3BuscarATaula; true when a value was chosen.
    bool FerCerca();
    // The key cap its painting draws (tCap for none).
    tM72TipusImatge TeclaPintada() const;
    int Marge() const;

signals:
    // The button's own click event: runs before the built-in action.
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ExecutaAccio();
    // Whether the caption fits the face whole.
    bool CaptionCap(const QStyleOptionToolButton& parOpcio) const;

    tM72SpeedButtonTipusBoto fTipusBoto = tM72TSB_F1;
    tM72TipusImatge fTipusImatge = tCap;
    bool fPotPendreMidaEspecial = false;
};

class tM72Button : public QPushButton {
    Q_OBJECT
public:
    explicit tM72Button(QWidget* parent = nullptr);

    tM72ButtonTipusBoto TipusBoto() const { return fTipusBoto; }
    void PosaTipusBoto(tM72ButtonTipusBoto parTipus);
    tM72TipusImatge TipusImatge() const { return fTipusImatge; }
    void PosaTipusImatge(tM72TipusImatge parTipus);
    bool WantArrows = true;
    bool WantAllKeys = false;
    // Closes its dialog with this result when clicked; 0 none.
    int ModalResult = 0;

    void SetBounds(int parLeft, int parTop, int parWidth, int parHeight);
    // Takes the focus when it can; a failure is ignored.
    void SetFocus();
    tM72TipusImatge TeclaPintada() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tM72ButtonTipusBoto fTipusBoto = tM72TB_ESC;
    tM72TipusImatge fTipusImatge = tCap;
};

class tM72BotoLlarg : public QPushButton {
    Q_OBJECT
public:
    explicit tM72BotoLlarg(QWidget* parent = nullptr);

    tM72ButtonTipusBotoLlarg TipusBoto() const { return fTipusBoto; }
    // Sets the text number (Tag), the result, the picture and, until the window is
    // translated, the caption.
    void PosaTipusBoto(tM72ButtonTipusBotoLlarg parTipus);
    bool WantArrows = true;
    int ModalResult = 0;

private:
    tM72ButtonTipusBotoLlarg fTipusBoto = tM72TSBLL_Cancelar;
};

class tM72Boto2Lin : public QAbstractButton {
    Q_OBJECT
public:
    explicit tM72Boto2Lin(QWidget* parent = nullptr);

    QString Caption2Lin() const { return fCaption2Lin; }
    void PosaCaption2Lin(const QString& parCaption);
    QString CaptionLlGran() const { return fCaptionLlGran; }
    // Keeps at most the first character and "#" with the one after it.
    void PosaCaptionLlGran(const QString& parValor);
    QColor ColorLlGran() const { return fColorLlGran; }
    void PosaColorLlGran(const QColor& parColor);
    bool MostrarLletraGran() const { return fMostrarLletraGran; }
    void PosaMostrarLletraGran(bool parMostrar);
    bool TresPuntsSotaCaptionLlGran() const { return fTresPunts; }
    void PosaTresPuntsSotaCaptionLlGran(bool parTresPunts);
    tM72Boto2LinGlyphEspecial GlyphEspecial() const { return fGlyphEspecial; }
    void PosaGlyphEspecial(tM72Boto2LinGlyphEspecial parGlyph);
    int Margin = 4;
    int Spacing = 4;
    // Enabling takes effect only when the user has access to the operation numbered by the
    // button's Tag; when that cannot be asked the button stays disabled.
    bool EnabledAmbAcces() const { return isEnabled(); }
    void PosaEnabledAmbAcces(bool parEnabled);
    // Splits a language caption ("SP$Espacio", "f$Filtrar") into glyph, big letter and caption.
    void AdaptaCaptioniGlyphSegonsLang(const QString& parText);
    // Replaces the button's own painting when set.
    std::function<void(tM72Boto2Lin*)> OnPaint;

    QSize sizeHint() const override { return {102, 34}; }

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DibuixaLletraGran(QPainter& parCanvas, const QRect& parClient);
    void DibuixaTexte2Lin(QPainter& parCanvas, const QRect& parClient);
    int AmpladaGlyph() const;

    QString fCaption2Lin;
    QString fCaptionLlGran;
    QColor fColorLlGran;
    bool fMostrarLletraGran = true;
    bool fTresPunts = false;
    tM72Boto2LinGlyphEspecial fGlyphEspecial = tb2lg_Cap;
};

class tM72BotoNoReturn : public QPushButton {
    Q_OBJECT
public:
    explicit tM72BotoNoReturn(QWidget* parent = nullptr);
protected:
    void keyPressEvent(QKeyEvent* event) override;
};
