#pragma once

// The rows of the instalment returns' box pages: a bold section title, and a row of a box
// number with its caption, at a given place.

#include <QString>

class QWidget;
class tM72Edit;

void TitolSeccio(QWidget* parPare, int parX, int parY, const QString& parText);
// The caption wraps in parAmplada pixels; the box number stands right of it.
void FilaCasella(QWidget* parPare, int parX, int parY, const QString& parCasella, const QString& parText,
                 int parAmplada = 300);
// A refused box shows again the text it had when the user entered it, so that leaving it
// stores nothing new.
void RestauraTextEntrada(tM72Edit* parEdit);
