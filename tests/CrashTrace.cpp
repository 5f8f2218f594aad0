#include "CrashTrace.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

namespace {

void EscriuText(const char* parText)
{
    [[maybe_unused]] const ssize_t escrit = write(STDERR_FILENO, parText, strlen(parText));
}

// Only async-signal-safe calls: the heap may be what broke.
void TracaFallada(int parSenyal)
{
    EscriuText("\n*** Fallada del binario de pruebas (senal ");
    EscriuText(parSenyal == SIGSEGV ? "SIGSEGV" : parSenyal == SIGBUS ? "SIGBUS" : parSenyal == SIGFPE ? "SIGFPE" : "SIGILL");
    EscriuText("), pila:\n");
    void* marcs[64];
    const int quants = backtrace(marcs, 64);
    backtrace_symbols_fd(marcs, quants, STDERR_FILENO);
    signal(parSenyal, SIG_DFL);
    raise(parSenyal);
}

}  // namespace

void InstallaTracaDeFallada()
{
    // backtrace() loads libgcc on its first call, which must not happen inside the handler.
    void* escalfa[1];
    backtrace(escalfa, 1);
    for (const int senyal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        signal(senyal, TracaFallada);
}
