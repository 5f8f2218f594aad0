#pragma once

// The old windows' other data-entry controls, with the typed edit's conventions (framework
// colours, the two-pixel focus frame, Backspace and Insert navigation, the window's buttons):
// the memo that borrows the window's F2 button for spelling, the owner-drawn check box with its
// five marks, the radio group and group box that draw their own frame, and the combo box.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

class QRadioButton;
class TM61BotoF2;

class TM61Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TM61Memo(QWidget* parPare = nullptr);
    ~TM61Memo() override;

    // Disabled is read-only here: the memo still scrolls.
    bool Enabled() const { return !SoloLectura; }
    void PosaEnabled(bool parEnabled);
    bool SoloLectura = false;
    bool UsaColorFons = false;
    QColor ColorFonsMemo = Qt::white;
    QColor ColorVora, ColorVoraInterior;
    bool SenseCursor = false;
    bool AutoSelect = true;
    QString TextEntrada;
    // The caret at the end of the text or of a line.
    bool AlFinalDeLinia() const;
    // Each typed character, which the handler may change (a null character drops it); the CRM
    // windows also get the Enter that leaves the memo, and take it over.
    std::function<void(TM61Memo* Sender, QChar& Key)> OnKeyPress;
    // An empty transparent label of the memo's parent over the memo, shown while disabled.
    QLabel* EtiquetaMemo() const { return fEtiqueta; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ColocaEtiqueta();
    // The platform's handling of a key, through OnKeyPress for a character.
    void TeclaPlataforma(QKeyEvent* event);
    void PrenBotoF2();
    void TornaBotoF2();
    void SurtAmbIntro();
    bool TotSeleccionat() const;

    struct EstatBotoF2 {
        QPointer<TM61BotoF2> Boto;
        int Tag = 0;
        bool Enabled = false;
    } fF2;
    QPointer<QLabel> fEtiqueta;
};

enum class TM61CheckBoxType : quint8 { cbMark, cbCross, cbBullet, cbDiamond, cbRect };
enum class TM61CheckBoxState : quint8 { cbUnchecked, cbChecked, cbGrayed };

// Drawn by the framework; the box is 13 × 13, left of the text with right justification.
class TM61CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TM61CheckBox(QWidget* parPare = nullptr);

    bool Checked() const { return fChecked; }
    virtual void SetChecked(bool parValor);
    TM61CheckBoxState State() const { return fState; }
    void PosaState(TM61CheckBoxState parState);
    bool AllowGrayed() const { return fAllowGrayed; }
    void PosaAllowGrayed(bool parValor);
    TM61CheckBoxType CheckBoxType = TM61CheckBoxType::cbMark;
    // False: the box right of the text.
    bool JustificacioDreta = true;
    bool MostraCondicions = true;
    std::function<void(TM61CheckBox* Sender)> OnCheckedChanged;
    // Fires on Space down and on the mouse click, before Checked changes.
    std::function<void(TM61CheckBox* Sender)> OnClick;
    bool Premut() const { return fPremut; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PintaMarca(QPainter& parCanvas, const QRect& parCaixa);
    bool fChecked = false;
    bool fAllowGrayed = false;
    TM61CheckBoxState fState = TM61CheckBoxState::cbUnchecked;
    bool fPremut = false;
};

// A group box whose frame and caption are drawn in chosen colours, or hidden.
class TM61GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TM61GroupBox(QWidget* parPare = nullptr);
    bool AmagaMarc() const { return fAmagaMarc; }
    void PosaAmagaMarc(bool parAmaga);
    void PosaColorMarc(const QColor& parColor);
    void PosaColorRelleu(const QColor& parColor);
    QColor ColorMarc, ColorRelleu;
    bool MostraCondicions = true;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fAmagaMarc = false;
};

class TM61RadioGroup : public TM61GroupBox {
    Q_OBJECT
public:
    explicit TM61RadioGroup(QWidget* parPare = nullptr);

    QStringList Items() const { return fItems; }
    void PosaItems(const QStringList& parItems);
    int Columns = 1;
    int ItemIndex() const;
    void PosaItemIndex(int parIndex);
    QRadioButton* Boto(int parIndex) const;
    bool BotoHabilitat(int parIndex) const;
    // Also moves the selection off a disabled button: forwards, else backwards, else none.
    void HabilitaBoto(int parIndex, bool parValor);
    void PosaEnabled(bool parValor);
    // Called before the change (the new value, which it may change) and after it (the old one).
    std::function<void(bool* Valor, bool Abans)> OnCanviEnabled;
    bool MostraTitol = true;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ColocaBotons();
    QStringList fItems;
    QList<QRadioButton*> fBotons;
};

class TM61ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TM61ComboBox(QWidget* parPare = nullptr);
    bool TextVermell = false;
    bool MostraCondicions = true;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The owner's start or end button when it is visible and enabled.
    bool PremBotoIniFin(bool parInici);
};

// The previous control in tab order when it comes earlier (never wrapping round): Backspace.
bool EnfocaAnteriorSenseVolta(QWidget* parControl);
