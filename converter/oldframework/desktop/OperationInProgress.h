#pragma once

// M61OENPR: the old framework's operation-in-progress window TM61OENPRF. It is the current
// framework's operation window and runner (the work starts once the window shows modally,
// windows nest, Cancel only asks the work to stop, the beep after 15.552 seconds, hiding around
// other dialogs; an exception of the work closes the window and passes on) in the old look: the
// old language texts, the old Cancel caption and place, and the "M61OPPRO" animation.

#include "OperationProgressWindow.h"
#include "PassiveControls.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

// What the work may use of its window: PolsatCancelar (after letting messages through), the
// caption and Texto's caption, and Panell (for a bar of its own).
using TM61OENPRF = TM72OENPRF;

// Runs parOperacio under a new window whose caption and message are old language texts; true
// unless Cancel was pressed.
bool ExecutaAmbFinestraProces(int parTextTitol, int parTextMissatge, bool parAmbCancelar,
                              const std::function<void(TM61OENPRF& Finestra)>& parOperacio);
// The same with literal texts.
bool ExecutaAmbFinestraProcesTexte(const QString& parTitol, const QString& parMissatge, bool parAmbCancelar,
                                   const std::function<void(TM61OENPRF& Finestra)>& parOperacio);
// The window's Cancel button (the current framework's button class stays out of old units).
QPushButton* BotoCancelarProces(TM61OENPRF& parFinestra);
// M61OENPRF: the innermost running operation's window; none when none runs.
TM61OENPRF* FinestraProcesM61();
// Hides the current window (beeping first when the work has lasted long enough) before the
// work shows another dialog; brings it back to the middle of its monitor. Nothing without one.
void AmagaFinestraProces();
void MostraFinestraProces();
// The animation's resource name, which a TM61Animacio takes as its ResName.
QString DonaAnimacioProces();

// The looping 32 × 32 animation of a program resource ("M61OPPRO": a sheet going from one
// folder to another); an unknown name shows nothing.
class TM61Animacio : public QWidget {
    Q_OBJECT
public:
    explicit TM61Animacio(QWidget* parPare = nullptr);
    QString ResName;
    bool Active() const { return fTemporitzador.isActive(); }
    void PosaActive(bool parActiu);
    int Fotograma() const { return fFotograma; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer fTemporitzador;
    int fFotograma = 0;
};
