#pragma once

// The program's application object: an exception that leaves an event handler is handed to a
// replaceable hook instead of ending the program. The default hook shows the error's Spanish
// text in the message box; the error window replaces it once it exists.

#include <QApplication>

#include <exception>
#include <functional>
#include <future>

using tM72MostraExcepcio = std::function<void(const std::exception& parError)>;

class tM72Aplicacio : public QApplication {
    Q_OBJECT
public:
    // Begins, on a worker thread, filling Qt's font database and loading the image format
    // plugins: both happen once per process, the first time a window draws text or reads a
    // picture, and take that long on the main thread otherwise. The destructor waits for it.
    tM72Aplicacio(int& argc, char** argv);
    ~tM72Aplicacio() override;

    // Begins loading the system's font configuration on a worker thread. Called before the
    // application object is made, it loads while Qt sets up its platform; the first text a
    // window draws would otherwise wait for it on the main thread. The program's end waits for
    // the thread. Calling it again does nothing.
    static void ComencaCarregaFonts();

    // An empty hook restores the default.
    static void PosaOnExcepcio(tM72MostraExcepcio parHook);
    // The hook in place (empty for the default), so a unit that replaces it can put it back.
    static tM72MostraExcepcio DonaOnExcepcio();
    // The Spanish text of an error: EM72Error's own, else the library's text.
    static QString TextError(const std::exception& parError);
    // The default hook: an error box with that text.
    static void MostraExcepcioDefecte(const std::exception& parError);

    bool notify(QObject* parReceptor, QEvent* parEvent) override;

private:
    std::future<void> fCarregaRecursos;
};
