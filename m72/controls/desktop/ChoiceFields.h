#pragma once

// The choice fields of forms and dialogs. tM72CheckBox is drawn by the program (its box, five
// mark shapes, the global edit colours) and stores "S"/"N" (or its own pair) in a table field;
// tM72RadioGroup is a framed, titled group of radio buttons (or a flat one) with a parallel
// list of stored values. Both move on with Enter and back with Backspace like the typed edit
// and tell their form (1624) when the focus arrives.

#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <functional>

class QShortcut;

// Posts 1624 (a field got the focus) to the form that holds the control.
void AvisaFormulariControlEnfocat(QWidget* parControl);
// Whether parControl comes after parReferencia in the tab order of parPare.
bool OrdreTabPosterior(QWidget* parPare, QWidget* parControl, QWidget* parReferencia);

enum tM72CheckBoxState : quint8 { cbUnchecked, cbChecked, cbGrayed };
enum tM72CheckBoxType : quint8 { cbMark, cbCross, cbBullet, cbDiamond, cbRect };
enum tM72CheckBoxMouseState : quint8 { msMouseUp, msMouseDown };

class tM72CheckBox : public QWidget {
    Q_OBJECT
public:
    explicit tM72CheckBox(QWidget* parent = nullptr);

    QString CampTaula;
    QString ItemFitxerValorChecked = QStringLiteral("S");
    QString ItemFitxerValorNoChecked = QStringLiteral("N");
    bool ManualINTRO = false;
    bool ManualRETRO = false;
    bool vOriginal = false;
    bool vBusca = false;

    bool Checked() const { return fChecked; }
    // Raises OnCheckedChanged when it changes.
    void PosaChecked(bool parChecked);
    tM72CheckBoxState State() const { return fState; }
    // Raises no event.
    void PosaState(tM72CheckBoxState parState);
    bool AllowGrayed() const { return fAllowGrayed; }
    void PosaAllowGrayed(bool parAllowGrayed);
    QString Caption() const { return fCaption; }
    void PosaCaption(const QString& parCaption);
    bool AutoSize() const { return fAutoSize; }
    void PosaAutoSize(bool parAutoSize);
    tM72CheckBoxType CheckBoxType() const { return fType; }
    void PosaCheckBoxType(tM72CheckBoxType parType);
    // Right-justified: box on the left, caption after it; otherwise box on the right.
    Qt::Alignment Alignment = Qt::AlignRight;
    QColor Color;
    bool Pressionat() const { return fMouseState == msMouseDown; }
    // The value for the table field.
    QString ValorCampAFitxer() const { return fChecked ? ItemFitxerValorChecked : ItemFitxerValorNoChecked; }
    // Checks the box when parValor is the checked value, and remembers it as loaded.
    void CarregaValorCamp(const QString& parValor);
    void SetFocus();

signals:
    // Raised while Checked already shows the value the click or Space will give.
    void OnClick();
    void OnCheckedChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ClicProvisional();
    void Redimensiona();
    void DibuixaMarca(QPainter& parCanvas, const QPoint& parCaixa);

    bool fChecked = false;
    tM72CheckBoxState fState = cbUnchecked;
    bool fAllowGrayed = false;
    QString fCaption;
    bool fAutoSize = true;
    tM72CheckBoxType fType = cbMark;
    tM72CheckBoxMouseState fMouseState = msMouseUp;
    QShortcut* fAccelerador = nullptr;
};

class TCustomRadioGroup2;

// A radio button made by its group; Enter and Backspace move between the form's controls.
class TGroupButton2 : public QRadioButton {
    Q_OBJECT
public:
    explicit TGroupButton2(TCustomRadioGroup2* parGrup);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The whole button takes the click: its circle and the line of its label.
    bool hitButton(const QPoint& parPunt) const override;
};

// A group box that makes one radio button per item and arranges them in columns.
class TCustomRadioGroup2 : public QGroupBox {
    Q_OBJECT
public:
    explicit TCustomRadioGroup2(QWidget* parent = nullptr);

    QStringList Items() const { return fItems; }
    void PosaItems(const QStringList& parItems);
    int ItemIndex() const { return fItemIndex; }
    // Clamped to -1 .. buttons - 1.
    void PosaItemIndex(int parItemIndex);
    int Columns() const { return fColumns; }
    // Clamped to 1 .. 16.
    virtual void PosaColumns(int parColumns);
    TGroupButton2* GetButtons(int parIndex) const { return fButtons.value(parIndex); }
    int NombreBotons() const { return int(fButtons.size()); }
    virtual bool CanModify() const { return true; }

signals:
    void OnClick();

protected:
    virtual void ArrangeButtons();
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TGroupButton2;
    void RefaBotons();
    void BotoClicat(TGroupButton2* parBoto);

    QList<TGroupButton2*> fButtons;
    QStringList fItems;
    int fItemIndex = -1;
    int fColumns = 1;
    bool fUpdating = false;
};

class tM72RadioGroup : public TCustomRadioGroup2 {
    Q_OBJECT
public:
    explicit tM72RadioGroup(QWidget* parent = nullptr);

    QString CampTaula;
    QStringList ItemsFitxer;
    int vOriginal = 0;
    int vBusca = -1;

    bool MostraTitol() const { return fMostraTitol; }
    void PosaMostraTitol(bool parMostra);
    bool AmagaMarcs() const { return fAmagaMarcs; }
    void PosaAmagaMarcs(bool parAmaga);
    QColor ColorMarcs() const { return fColorMarcs; }
    void PosaColorMarcs(const QColor& parColor);
    void PosaColumns(int parColumns) override;
    // Title and caption as the group shows them.
    void PosaCaption(const QString& parCaption);

    // The height for the items, columns and title.
    void AjustaMidesObjecte();
    void AjustaPosicionsRadiosInteriors();
    int DonaPosicioY_Fila(int parFila) const;
    QString ValorCampAFitxer() const;
    // Selects the item of a stored value (none when absent) and remembers it as loaded.
    void CarregaValorCamp(const QString& parValor);
    // Takes the focus into the selected button (the first when none).
    void SetFocus();

protected:
    void ArrangeButtons() override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool AmbTitol() const;
    bool fMostraTitol = true;
    bool fAmagaMarcs = false;
    QColor fColorMarcs = QColor(128, 64, 0);
};
