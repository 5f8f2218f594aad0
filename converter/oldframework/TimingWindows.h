#pragma once

// The clock of the old framework's retry windows (opening a table, locking a record, creating
// a file or an index) and the work done between attempts. Tests replace them, so no test
// waits for a window to pass.

#include <functional>

namespace m61 {

// Elapsed time in days (the old framework measures its windows as fractions of a day).
double DiesTranscorreguts();
// Waits, as the 10-millisecond pause before a seek is retried.
void Pausa(int parMilisegons);
// Pending window messages, processed between attempts where the old framework did.
void ProcessaMissatgesPendents();

void PosaRellotge(std::function<double()> parRellotge, std::function<void(int)> parPausa = {});
void PosaProcessadorMissatges(std::function<void()> parProcessador);
void RestauraRellotge();

constexpr double kFinestraObrir = 0.0001;      // 8.64 seconds
constexpr double kFinestraBloqueig = 0.00012;  // 10.368 seconds
constexpr double kFinestraCrear = 0.00001;     // 0.864 seconds

}  // namespace m61
