#pragma once

// tM72Memo, the multi-line text field of forms. Enter, Backspace and End behave at the edges of
// the text as in the typed edit (End at the end presses the form's FIN button; Home at the
// start, twice, gives back the text the memo had on entry), and while it has the focus it lends
// the form's F2 button to the spell checker. A disabled memo stays scrollable but read-only,
// under a transparent cover that keeps the mouse off it, in the inactive colours.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

class tM72SpeedButton;

class tM72Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit tM72Memo(QWidget* parent = nullptr);
    ~tM72Memo() override;

    bool UsarColorFonsEspecial = false;
    QColor ColorFonsEspecial = Qt::white;
    QString CampTaula;
    // The text when the memo last received the focus.
    QString TexteInicial;
    // The text as loaded from the record.
    QString VOriginal;
    // End does not press the FIN button.
    bool FINDesactivat = false;
    // The memo sits in the extra-fields designer: no caret.
    bool EnDissenyCampsExtra = false;
    bool SeleccionaTotAlEntrar = true;

    // Selectable (the platform's enabled state stays on).
    bool Enabled() const { return !fNoSeleccionable; }
    void PosaEnabled(bool parEnabled);
    QColor ColorMarc() const { return fColorMarc; }
    void PosaColorMarc(const QColor& parColor);
    QColor ColorMarcClar() const { return fColorMarcClar; }
    void PosaColorMarcClar(const QColor& parColor);
    QLabel* TapaMemo_NOSeleccionable() const { return fTapa; }
    // Whether the form's F2 button is lent to the spell checker now.
    bool F2Prestat() const { return !fBotoF2.isNull(); }

    void RefrescaCaret();
    // The click lent to the F2 button: spell-checks the focused control unless read-only.
    void ClickCorrectorF2();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool TeclesDeControl(QKeyEvent* event);
    bool TeclesAvall(QKeyEvent* event);
    void PrestaF2();
    void TornaF2();
    void AplicaColors();
    bool TotSeleccionat() const;
    QWidget* Formulari() const;

    bool fNoSeleccionable = false;
    QColor fColorMarc;
    QColor fColorMarcClar;
    QLabel* fTapa = nullptr;
    QPointer<tM72SpeedButton> fBotoF2;
    int AnteriorTagF2 = 0;
    bool AnteriorEnabledF2 = false;
    std::function<void()> AnteriorClickF2;
};
