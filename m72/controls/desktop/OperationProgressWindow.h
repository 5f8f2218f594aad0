#pragma once

// TM72OENPRF, the operation-in-progress window. Every long operation runs on the main thread
// as a callback started once the window is showing modally; the window closes when the
// callback returns. Operations nest: a stack keeps the windows, the innermost current. The work
// reports progress and checks PolsatCancelar on the current window, and lets messages through
// with ProcessaMissatges or the progress routine.

#include "OperationProgressRules.h"
#include "M72.Defs.Tipus.h"

#include <QDialog>
#include <QTimer>
#include <QVariant>

#include <functional>

class QFrame;
class QProgressBar;
class tM72BotoLlarg;
class tM72Label;

class TM72OENPRF : public QDialog {
    Q_OBJECT
public:
    explicit TM72OENPRF(QWidget* parent = nullptr);
    ~TM72OENPRF() override;

    QFrame* Panell;
    tM72Label* Texto;
    QWidget* Animate;
    tM72BotoLlarg* Cancelar;
    QProgressBar* ProgressBar;

    bool PolsatCancelar = false;
    // Escape cancels even when the cancel button is hidden.
    bool EscCancela = false;
    tM72Opcions Opcions;
    // When the work started, on the monotonic clock of the operations.
    qint64 DtInicial = 0;

    // Moved off screen by AmagaOperacioEnProces (a message box takes its place).
    bool EsForaDePantalla() const { return fForaDePantalla; }
    void PosaForaDePantalla(bool parFora);

    // Moves the text up and shows the bar under it.
    void MostraProgressBar();
    // Lets pending messages through once every parInterval + 1 calls of a loop.
    static void ProcessaMissatges(int& parComptador, int parInterval);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The window closes only when its work returns.
    void reject() override {}

private:
    friend bool ExecutaAmbOperacioEnProces(const QVariant&, const QVariant&, bool, const tM72Opcions&,
                                           const std::function<void(TM72OENPRF*)>&);
    void ExecutaCallBack();
    void ClickCancelar();

    std::function<void(TM72OENPRF*)> fCallBack;
    // Starts the work once the modal loop is idle.
    QTimer fArrencada;
    std::exception_ptr fError;
    bool fIniciat = false;
    bool fForaDePantalla = false;
};

// Runs parCallBack under a new window; true unless the user cancelled. parTitol and parText
// are a string or a language-text number. An exception of the callback passes on after the
// window is gone.
bool ExecutaAmbOperacioEnProces(const QVariant& parTitol, const QVariant& parText, bool parPermetCancelar,
                                const tM72Opcions& parOpcions, const std::function<void(TM72OENPRF*)>& parCallBack);
bool ExecutaAmbOperacioEnProces(const QVariant& parTitol, const QVariant& parText, bool parPermetCancelar,
                                const std::function<void(TM72OENPRF*)>& parCallBack);

// The current window: the innermost running operation's; none when none runs.
TM72OENPRF* OperacioEnProcesActual();
// Moves the current window off screen (a message box can take its place); beeps first when
// the work has lasted long enough.
void AmagaOperacioEnProces();
// Brings a window moved off screen back to the middle of the monitor; nothing otherwise.
void MostraOperacioEnProces();
// A current window that is visible and on screen.
bool EsVisibleOperacioEnProces();
// The asterisk sound when the current window's work has lasted more than 15.552 seconds.
void BeepSiHaPassatTemps();
// What the beep does (a test counts it); empty restores the system sound.
void PosaOnAvisOperacioEnProces(std::function<void()> parAvis);
// Makes the database layer's progress drive the current window's bar, and the steps of a company's
// creation let the current window paint.
void InstallaProgresOperacioEnProces();
