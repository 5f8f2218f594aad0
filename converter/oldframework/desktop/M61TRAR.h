#pragma once

// TTM61TRAR: the base form of the old framework's small process and tool dialogs. A title and
// the dialog's own fields on a panel inside an etched frame, and the standard button row under
// it (Cancel, OK, a gap, F3, F1). The form sees every key before its controls: Enter moves to
// the next field, Backspace at the start of a field moves back, Escape cancels; F3 runs the
// search of the focused question control; message 2308 (a help link) moves to its targets.
//
// A derived dialog builds its controls on Panell, calls FormCreate (the base's creation
// handler) first in its own creation, sizes Panell to its controls and calls AjustaFinestra.

#include <QDialog>
#include <QList>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QWidget;
class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoSalir;

class TTM61TRAR : public QDialog {
    Q_OBJECT
public:
    explicit TTM61TRAR(QWidget* parPare = nullptr);
    ~TTM61TRAR() override;

    TM61Bevel* Requadre;
    QWidget* Panell;
    QLabel* Titol;
    TM61BotoF1* M61BotoF1;
    TM61BotoF3* M61BotoF3;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;

    // Set when a Backspace must not reach the focused edit; lives for one character.
    bool RetroConsumida = false;

    // The base creation handler: the standard font, the frame hidden, the form translated by
    // its text numbers, and every owned typed edit leaving Enter and Backspace to the form.
    void FormCreate();
    // Lays out frame, panel, window size and the button row (right to left, null a gap); an
    // empty list is the standard row. Called once Panell has its size.
    void AjustaFinestra(const QList<QAbstractButton*>& parBotons = {});

    // The form's key handlers (Backspace; Escape, Enter and the held-back Backspace). True when
    // the key is taken and must not reach the focused control. Derived forms with handlers of
    // their own call them.
    bool FormKeyDown(QKeyEvent* parTecla);
    bool FormKeyPress(QKeyEvent* parTecla);
    // Offered to derived forms for their buttons: Backspace goes back to the panel's last field.
    bool BotonsKeyDown(QKeyEvent* parTecla);
    // The F3 button: the search of the question control whose edit has the focus.
    void M61BotoF3Click();

    // The F3 search of a question control (the control the focused edit sits on); answers
    // whether the control was one. Set by the question control's unit.
    static std::function<bool(QWidget* Pregunta)> OnBuscaValorPregunta;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    bool TeclaPrevia(QKeyEvent* parTecla);
};
