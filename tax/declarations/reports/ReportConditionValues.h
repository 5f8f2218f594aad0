#pragma once

// The values the declaration reports splice into their report expressions. Report
// expressions are expanded as SQL text by the report engine, so only what cannot change
// the statement goes in: a whole company number, a known period code, a model that has
// returns and a date as the engine's quoted literal. Anything else raises EM72Error with a
// Spanish message for the user.

#include <QString>
#include <QVariant>

// "123" -> 123 (blanks around allowed).
int NumeroEmpresaInforme(const QVariant& parValor);
// "AN", "01".."12", "1T".."4T", "1P".."3P" (upper-cased, blanks trimmed; "1" is not padded here).
QString CodiPeriodeInforme(const QVariant& parValor);
// A model of ModelsDeclaracio() other than "SII".
QString ModelInforme(const QVariant& parValor);
// A date (or "dd/mm/yyyy", "dd/mm/yy" text) as '2018-10-20'.
QString DataInforme(const QVariant& parValor);
// True when the answer is empty (NULL or only blanks).
bool RespostaBuida(const QVariant& parValor);
