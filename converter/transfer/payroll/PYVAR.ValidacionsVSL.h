#pragma once

// The field routines of the old variable pay lines (PYVSL): a concept checked against the
// worker's or the company's agreement, price, quantity and amount kept consistent, the dates
// taken to the first or last day of their month, and price, quantity, amount and end date open
// only where the agreement leaves them to the user. They follow the contract of the other
// payroll field routines (PYVAR.Validacions.h).

#include <QString>

class TM61Taula;

// Whether the agreement that governs the line leaves the price (mode 0) or the quantity (mode
// 1) of concept 2 to 18 to the user and allows the line's extra-period kind. Positions the
// shared companies, workers, agreements and levels tables. Raises the table layer's errors.
bool ComprovaConcepteConveni(TM61Taula& parLinia, int parConcepte, int parModus);
// Whether the extra-period kind ("0", blank or "E" and its digit) allows the concept on the line.
bool ComprovaTipusPeriodeConveni(TM61Taula& parLinia, int parConcepte, const QString& parTipus);

// Puts the routines into the field lists' registries under the names the lists use.
void RegistraRutinesCampsVSL();
