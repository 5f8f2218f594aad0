#pragma once

// What the withholding return windows share on their box panels: a caption with its box number,
// a computed box's panel, and the formats of a partial sum and of a result.

#include "Money.h"

#include <QString>

class QWidget;
class tM72Descripcio;
class tM72Label;

// The box number at parXNumero and the caption wrapped in parAmplada from x 8.
void EtiquetaCasella(QWidget* parPare, int parY, const QString& parCasella, const QString& parText, int parXNumero = 330,
                     int parAmplada = 318);
tM72Label* TitolCaselles(QWidget* parPare, const QString& parText, int parX, int parY, bool parNegreta = true);
tM72Descripcio* PanellCalculat(QWidget* parPare, const QString& parNom, int parX, int parY, int parAmplada = 150);
// A partial sum shows nothing for zero; a result shows zero with two decimals.
QString FormataParcial(const Money& parValor);
QString FormataResultat(const Money& parValor);
