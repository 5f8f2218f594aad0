#pragma once

// The point-of-sale devices at the keyboard: what a barcode reader or a scale reads is typed
// into the focused control as its characters (a carriage return, or a line feed alone, as
// Enter), never through the macro player's key notation; Ctrl+1 asks the scale for a weight.

class QKeyEvent;

// Installs the devices' typing, the selection of a focused typed edit before a weight, and the
// operation-in-progress window of a scale's connection. The key hook's start-up calls it.
void InstallaEntradaDispositius();

// For the key hook: Ctrl+1 (the right Alt not held) asks the scale for a weight once, until
// Ctrl is released, when the devices are configured. True when it asked.
bool TeclaPesBascula(const QKeyEvent& parEvent, bool parPremuda);

// The text typed into the focused widget as its characters.
void TeclejaTextAlControlActiu(const QString& parText);
