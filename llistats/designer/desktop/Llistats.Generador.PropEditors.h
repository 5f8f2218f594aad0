#pragma once

// The controls of the property dialog's pages: a text editor, a check box, a list of one of
// the 22 kinds and a small button. Each keeps the name of the property it edits and hands
// its value to the dialog (TLLDlgPropietatsF::LLObjProcessaValor) when the user commits it.

#include "PropertyLists.h"
#include "PropertyValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVariant>

class TLLDlgPropietatsF;
class tLLGeneradorF;

// What both text editors (one line, and the several lines of SQL) keep.
class tLLPropEditBase {
public:
    virtual ~tLLPropEditBase() = default;
    QVariant ValorInicial;
    QVariant ValorQuanEntraEditar;
    QString NomPropietat;  // lower case
    tLLSortidaEditor Sortida = tLLSortidaEditor::Cap;

    virtual QString Texte() const = 0;
    virtual void PosaTexte(const QString& parTexte) = 0;
    virtual QWidget* Control() = 0;
    // Leaving the editor: applies the text (the text it had on entry when that fails) and
    // runs its exit check.
    void Surt();

protected:
    void entra();
    bool teclaEnter(QKeyEvent* parEvent);
    TLLDlgPropietatsF* dialeg();
};

class tLLPropEdit : public QLineEdit, public tLLPropEditBase {
    Q_OBJECT
public:
    explicit tLLPropEdit(QWidget* parPare);
    QString Texte() const override { return text(); }
    void PosaTexte(const QString& parTexte) override { setText(parTexte); }
    QWidget* Control() override { return this; }

protected:
    void focusInEvent(QFocusEvent* parEvent) override;
    void focusOutEvent(QFocusEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
};

// The SQL editor: several lines that wrap, a vertical scroll bar.
class tLLPropEditMultilinia : public QPlainTextEdit, public tLLPropEditBase {
    Q_OBJECT
public:
    explicit tLLPropEditMultilinia(QWidget* parPare);
    QString Texte() const override { return toPlainText(); }
    void PosaTexte(const QString& parTexte) override { setPlainText(parTexte); }
    QWidget* Control() override { return this; }

protected:
    void focusInEvent(QFocusEvent* parEvent) override;
    void focusOutEvent(QFocusEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
};

class tLLPropCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit tLLPropCheck(QWidget* parPare);
    QString NomPropietat;
    void ProcessaValor();
};

class tLLCombo : public QComboBox {
    Q_OBJECT
public:
    explicit tLLCombo(QWidget* parPare);
    tLLTipusCombo TipusCombo = tLLtcTipoDatos;
    QString NomPropietat;

    // Fills the entries of a kind; without a designer among the owners it stays empty.
    void AjustaTipus(tLLTipusCombo parTipusCombo);
    void Selecciona(const QVariant& parSeleccio);
    void Selecciona(const tLLFont& parFont);
    // The value of an entry.
    int ValorEntrada(int parIndex) const;
    const QList<tLLEntradaCombo>& Entrades() const { return fEntrades; }
    void ProcessaValor();

protected:
    void focusOutEvent(QFocusEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void paintEvent(QPaintEvent* parEvent) override;

private:
    QList<tLLEntradaCombo> fEntrades;
    QAbstractItemDelegate* fPintor = nullptr;
};

// The builder button of an editor ("..."), the font dialog's button and the image button.
class tLLSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit tLLSpeedButton(QWidget* parPare);
    QWidget* FocusControl = nullptr;
    QString NomPropietat;
    QString CadenaResultat;
    int Tag = 0;
};

// A caption; a click on the caption of a check box focuses and toggles it.
class tLLLabelPropietat : public QLabel {
    Q_OBJECT
public:
    explicit tLLLabelPropietat(const QString& parText, QWidget* parPare);
    QWidget* FocusControl = nullptr;

protected:
    void mousePressEvent(QMouseEvent* parEvent) override;
};

// The designer that owns a control, walking up its parents; none without one.
tLLGeneradorF* BuscaGenerador(QObject* parObjecte);
// The property dialog that owns a control; none when it is on no page.
TLLDlgPropietatsF* BuscaDialegPropietats(QObject* parObjecte);
// The lists' view of the designer and of the program.
tLLContextLlistes ContextLlistes(tLLGeneradorF* parGenerador);
