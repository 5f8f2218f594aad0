#pragma once

// The date picker that answers the date edits' message 1904, and the company's agenda behind
// the "Agenda" item (1020), which the main window also opens by itself (1130) when a company
// with a pending agenda opens. Once at start-up, on the main thread.

class TM72MainF;

void InstallaCalendariIAgenda(TM72MainF& parPrincipal);
