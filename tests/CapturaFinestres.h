#pragma once

// Window tests: grabs of windows to PNG for a person to look at, and answers to modal windows.
//
// Grabs are written only when TAXORA_CAPTURE_DIR names a folder (CI sets none), into
// <folder>/<test binary>[_<screen configuration>]/<name>.png.

#include <QString>

#include <functional>

class QWidget;

// The folder grabs go to; empty when grabs are off.
QString DirectoriCaptures();
// Grabs one window (with what it shows now) as <name>.png; returns the file, empty when off.
QString CapturaFinestra(QWidget* parFinestra, const QString& parNom);
// Grabs every visible top-level window as <prefix>_<n>_<object name>.png; returns how many.
int CapturaTotesLesFinestres(const QString& parPrefix);

// Runs parResposta on the modal window as soon as one is showing and active (from a zero timer, so the
// caller can then open it with exec()); the timer is posted again until the window is there.
void ResponModal(std::function<void(QWidget* parModal)> parResposta);
// The same for the first modal window of class parClasse (or one derived from it): other modal
// windows that come and go before it (an operation-in-progress window) are left alone.
void ResponModal(const char* parClasse, std::function<void(QWidget* parModal)> parResposta);
// Answers still waiting for their window are dropped (a run that showed fewer windows than it
// was ready for).
void OblidaRespostesModals();
