#pragma once

// The printer checks of the print queue: whether a usable printer with driver settings exists
// before a listing prints, the code of a printer's n-th paper bin, and the printer object each
// listing run prints on.

#include <functional>
#include <memory>

class tM72Printer;

// True when no printer is usable (the system has none, or none answers); the message 221 (title
// 5102) has then been shown.
bool ComprovaImpressora();
// Whether the printer gives its driver settings (a device mode).
bool TeDevModeImpressora(const tM72Printer& parImpressora);
// The code of the printer's n-th bin (1-based); 0 for n < 1, a printer with more than 99 bins
// or fewer than n.
int DonaSafataImpressora(tM72Printer& parImpressora, int parSafata);

// A new printer object of the system's printers for a listing run (the system's CUPS printers;
// a machine without a print service puts its stand-in here).
using TCreaImpressoraLlistat = std::function<std::unique_ptr<tM72Printer>()>;
TCreaImpressoraLlistat& CreaImpressoraLlistat();
