#include "TerminationSignals.h"

#include "DbConnection.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the handlers, read by the main thread: the only async-signal-safe way across.
int tubSenyals[2] = {-1, -1};
// The same for the watcher, which ends the process when the main thread has not closed it in time.
int tubVigilant[2] = {-1, -1};
std::atomic<int> senyalRebut{0};

// How long the program's own closing may take once a signal came. Its main thread may never run
// it: blocked on a display server that no longer answers, for instance.
constexpr auto cEsperaTancament = std::chrono::seconds(5);

// How long the engine's shutdown may wait on attachments still in use by other threads.
constexpr unsigned int cEsperaAturadaMs = 5000;

void avisa()
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrit = ::write(tubSenyals[1], &byte, 1);
    [[maybe_unused]] const ssize_t vigilat = ::write(tubVigilant[1], &byte, 1);
}

void senyal(const int parSenyal)
{
    int cap = 0;
    senyalRebut.compare_exchange_strong(cap, parSenyal);
    avisa();
}

// Once a signal came, the program has a few seconds to close as closing it does; then its open
// work is left to the engine's shutdown (which rolls it back) and the process ends.
void vigila()
{
    char byte = 0;
    while (::read(tubVigilant[0], &byte, 1) != 1) {
    }
    std::this_thread::sleep_for(cEsperaTancament);
    fb_shutdown(cEsperaAturadaMs, fb_shutrsn_app_stopped);
    std::fflush(nullptr);
    const int rebut = senyalRebut.load();
    ::_exit(128 + (rebut != 0 ? rebut : SIGTERM));
}

// The client library asks before it shuts the engine down; for a signal it is told no (the
// program closes its databases itself), for any other reason yes.
int confirmaAturada(const int parMotiu, const int, void*)
{
    if (parMotiu != fb_shutrsn_signal)
        return 0;
    avisa();
    return 1;
}

}  // namespace

void InstallaTerminacioOrdenada(std::function<void()> parTanca)
{
    if (tubSenyals[0] >= 0 || ::pipe2(tubSenyals, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (::pipe2(tubVigilant, O_CLOEXEC) == 0) {
        // A handler never blocks on it; the watcher waits on its end.
        ::fcntl(tubVigilant[1], F_SETFL, O_NONBLOCK);
        std::thread(vigila).detach();
    }
    auto* lector = new QSocketNotifier(tubSenyals[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(lector, &QSocketNotifier::activated, lector, [lector, parTanca = std::move(parTanca)] {
        char bytes[16];
        while (::read(tubSenyals[0], bytes, sizeof bytes) > 0) {
        }
        // One closing; later signals find it under way.
        lector->setEnabled(false);
        if (parTanca)
            parTanca();
    });
    // The library installs its own handlers when it starts, which this call makes it do: ours
    // come after and take the signals; the callback covers a handler of the library set later.
    ISC_STATUS_ARRAY estat{};
    fb_shutdown_callback(estat, confirmaAturada, fb_shut_confirmation, nullptr);
    struct sigaction accio{};
    accio.sa_handler = senyal;
    sigemptyset(&accio.sa_mask);
    accio.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &accio, nullptr);
    sigaction(SIGINT, &accio, nullptr);
}

void AcabaSenseBucle(const int parCodi)
{
    DesconnectaConnexionsPropies();
    fb_shutdown(cEsperaAturadaMs, fb_shutrsn_exit_called);
    std::fflush(nullptr);
    ::_exit(parCodi);
}
