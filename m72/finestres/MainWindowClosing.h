#pragma once

// The main window's closing without the window: whether it may close (the questions about
// documents waiting to print and mail being sent, and the bounded wait for the mail sender to
// let go), and what the close stores for the user.

#include "MainWindowRules.h"

#include <QRect>

#include <functional>

class tM72GLOB;
struct tM72PosicioAjuda;

// The correspondence spooler as the closing sees it. The spooler registers itself on the main
// window when it starts sending and stays registered for the rest of the run.
class tM72SpoolerCorrespondencia {
public:
    virtual ~tM72SpoolerCorrespondencia() = default;
    // The message its sending thread works on; -1 while the thread is idle.
    virtual qint64 MissatgeEnCurs() const = 0;
    // The thread finishes the message in hand and takes no more.
    virtual void NoProcessisMesMissatges() = 0;
};

constexpr int cTextDocumentsCuaImpressio = 1028;
constexpr int cTextEnviantCorrespondencia = 1048;
constexpr int cMaxEsperesSpooler = 100;
constexpr int cMsEsperaSpooler = 100;

// What the close query needs of the window and the program.
struct tM72ServeisTancament {
    int DocumentsCuaImpressio = 0;
    tM72SpoolerCorrespondencia* Spooler = nullptr;  // none until one registers
    // A Yes/No question of information kind with that text; true on Yes.
    std::function<bool(int parNumText)> Pregunta;
    // Processes window messages for about parMs milliseconds.
    std::function<void(int parMs)> Espera;
};

// The integrated start ("/LEDGAB:"), the unattended backup ("/COPIA:") or the window's own
// switch: the window closes without questions and the close stores nothing of the user's.
bool TancamentSensePreguntes(const tM72GLOB& parGlob, bool parTancarProgramaSenseCapPregunta);

// The close query: with documents waiting to print it asks text 1028, with the spooler's
// thread on a message text 1048; No to either keeps the window open (and asks nothing more).
// After Yes to 1048 the spooler is stopped and waited for, at most 100 waits of 100 ms; the
// window then closes whether it let go or not.
bool PotTancarFinestraPrincipal(const tM72ServeisTancament& parServeis);

// The close: stores the user's help placement ("M72HELP") and window placement
// ("M72MAINFORM"), his working date, and clears his active mark. Stores nothing in the two
// modes without questions or when the common database is not connected (false then).
bool GravaTancamentPrograma(tM72GLOB& parGlob, bool parMaximitzada, const QRect& parFinestra,
                            const tM72PosicioAjuda& parAjuda);
