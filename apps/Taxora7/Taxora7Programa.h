#pragma once

// The tax program's main block: it registers the program's fonts, fills the program's identity
// into the global object, installs every hook, window, export and service of the program, and runs
// the framework's start-up up to the log-in (or the unattended mode asked for on the command line).
// main() runs it with the message loop; the start-up tests run the same steps in their process.

#include <QStringList>

#include <memory>

class QTimer;
class TM72MainF;
class tM72Aplicacio;
class tM72GLOB;

class tTaxora7 {
public:
    explicit tTaxora7(tM72GLOB& parGlob);
    // The framework's end, and the program's fonts removed.
    ~tTaxora7();
    tTaxora7(const tTaxora7&) = delete;
    tTaxora7& operator=(const tTaxora7&) = delete;

    // Everything before the message loop. True when the loop should run: a user logged in and
    // the main window is there; false when the process should end with CodiSortida().
    // parArguments: the command line without the program.
    bool Inicia(const QStringList& parArguments);
    // The main window; none before Inicia.
    TM72MainF* Principal() const { return fPrincipal.get(); }
    int CodiSortida() const;

private:
    // SIGTERM or SIGINT before the main window runs: every dialog of the start-up is cancelled.
    void CancelaDialegsInici();

    tM72GLOB& fGlob;
    std::unique_ptr<QTimer> fCancelaInici;
    std::unique_ptr<TM72MainF> fPrincipal;
};

// In main() before the application object: the work that can begin before it, on other threads
// (the company tables' positions, the fonts' configuration, and the hash of a password handed
// over on the command line).
void ComencaAbansAplicacio(int parArgc, char** parArgv);

// The whole program: start-up, main window and message loop. Answers the process's exit code.
int ExecutaTaxora7(tM72Aplicacio& parAplicacio, tM72GLOB& parGlob);
