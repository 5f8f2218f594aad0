#pragma once

// What the operation-in-progress window decides without a window: when a long loop lets
// pending messages through, and whether the end of the work is worth a beep. Time is read
// from a monotonic clock (injectable), so work that runs across midnight still beeps.

#include <QtGlobal>

#include <functional>

// Milliseconds of a monotonic clock.
using tM72RellotgeMonotonic = std::function<qint64()>;
// The clock the window reads; the system's monotonic clock unless a test installs another.
tM72RellotgeMonotonic RellotgeOperacioEnProces();
// Installs a clock; an empty one restores the system's.
void PosaRellotgeOperacioEnProces(tM72RellotgeMonotonic parRellotge);

// Work that lasted longer than this earns a beep (0.00018 of a day).
constexpr qint64 cMilisegonsBeepOperacio = 15552;
bool HaPassatTempsBeep(qint64 parIniciMs, qint64 parAraMs);

// The loop counter of ProcessaMissatges: true when messages are due now (the counter
// exceeded the interval, and is reset); the counter then counts this pass.
bool TocaProcessarMissatges(int& parComptador, int parInterval);
