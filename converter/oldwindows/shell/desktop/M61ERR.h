#pragma once

// TM61ERRF: the old framework's window of an unhandled error. It explains what happened, lists
// the program, company, user, time, window and control, system, the message and the frames of
// the stack where the error was thrown, writes them to the operations log and offers Print,
// Retry (the program goes on) and Cancel (the program ends). A message that starts with a line
// feed is a message for the user: it is shown plainly and not logged.

#include "M61ERR.Regles.h"

#include <QDialog>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QTextEdit;
class TM61BotoCancelLlarg;
class TM61BotoPRNLlarg;
class TM61BotoRetryLlarg;

class TM61ERRF : public QDialog {
    Q_OBJECT
public:
    explicit TM61ERRF(QWidget* parPare = nullptr);

    QWidget* PanellNoDetallat;
    QLabel* Titol;
    QLabel* ImageIcona;
    QTextEdit* Introduccio;
    QLabel* LDesc7;
    QPlainTextEdit* MemoDetallat;
    TM61BotoPRNLlarg* BotoImprimir;
    TM61BotoRetryLlarg* BotoReintentar;
    TM61BotoCancelLlarg* BotoCancelar;

    QString ControlActiu;
    QString FinestraActiva;
    QString MissatgeError;

    // Fills the window with the error and its stack, shows it modally and logs it; true when the
    // user asked the program to end (Cancel or Escape).
    bool MostraError(const QString& parMissatge, const QList<TM61FramePilaError>& parPila);
    // One page on the system's default printer.
    void BotoImprimirClick();

    // Closes and deletes what the log-in holds for the user before the program ends; set by the
    // log-in.
    static std::function<void()> OnTancaTaulesUsuari;

protected:
    // Escape presses Cancel (the program ends); the close box only closes (it goes on).
    void keyPressEvent(QKeyEvent* parEvent) override;

private:
    void OmpleIntroduccio();
};

// The error window's handler of an exception that left an event handler: a window of its own
// for each error; the program ends when the user cancels.
void NotificaExcepcio(const std::exception& parError);

// The frames of an error's stack as the error window lists them, innermost first.
QList<TM61FramePilaError> PilaErrorM61(const std::exception& parError);

// The start-up and closing sections of the old shell's units: the error window takes the
// application's unhandled errors (the closing section puts back the handler that was there) and
// the agenda's print becomes a listing run, and a rebuilt payroll users file gets its second receipt
// designs.
void InicialitzaUnitatsShell();
void FinalitzaUnitatsShell();
