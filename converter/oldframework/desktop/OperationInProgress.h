#pragma once

// TM61OENPRF: the old framework's operation-in-progress window. ExecutaAmbFinestraProces shows
// it modally, runs the work once from the event loop with the window as its argument, and
// closes it; the caption and the message are language texts.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class TM61OENPRF : public QDialog {
    Q_OBJECT
public:
    TM61OENPRF(int parTextTitol, int parTextMissatge, bool parAmbCancelar, QWidget* parPare = nullptr);

    QLabel* Missatge;
    QPushButton* Cancelar = nullptr;

    // Escape cancels only while the Cancel button is shown.
    void reject() override;
};

// Runs parFeina under the window; false when the user cancelled (Cancel, or Escape while the
// button is shown).
bool ExecutaAmbFinestraProces(int parTextTitol, int parTextMissatge, bool parAmbCancelar,
                              const std::function<void(TM61OENPRF& Finestra)>& parFeina);
