#pragma once

// TM61ImpPanF: the old framework's print-screen panel. Print Screen (the framework's keyboard
// hook) opens it modally; at its creation it has already copied the monitor into an image, a
// line says what will happen, and Aceptar prints the image on the default printer across the
// printable width at the proportion 640 by 480.

#include <QDialog>
#include <QImage>

#include <memory>

class QLabel;
class QPrinter;
class QTextEdit;
class TM61BotoCancelLlarg;
class TM61BotoOkLlarg;

class TM61ImpPanF : public QDialog {
    Q_OBJECT
public:
    explicit TM61ImpPanF(QWidget* parPare = nullptr);
    ~TM61ImpPanF() override;

    TM61BotoCancelLlarg* Cancel;
    TM61BotoOkLlarg* Ok;
    QWidget* Panel1;
    QLabel* ImageIcona;
    QTextEdit* Texto;
    // The monitor as it was before the panel showed.
    QImage CapturaPantalla;

    void FormCreate();
    void OkClick();
    // The printer the capture goes to: the default printer, made when first asked for.
    QPrinter& Impressora();
    // The target rectangle (twips, y downwards) of the last print.
    QRect UltimDesti;

protected:
    void showEvent(QShowEvent* parEvent) override;

private:
    std::unique_ptr<QPrinter> fImpressora;
};

// The open panel; none while no panel is open.
extern TM61ImpPanF* FinestraImpressioPantalla;
// Print Screen: opens the panel modally unless one is open.
void ImprimeixPantallaM61();
