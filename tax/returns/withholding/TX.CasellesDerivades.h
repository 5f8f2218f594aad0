#pragma once

// What the withholding returns' recomputations share: reading a box of the current row (NULL
// counts as 0) and writing the derived boxes only when one of them changes.

#include "Money.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class tM72Taula;

// A box's value by field name (NULL as 0), and the derived boxes a model computes from them.
using tCasellaDeclaracio = std::function<Money(const QString& parCamp)>;
using tCasellesDerivades = QList<std::pair<QString, Money>>;
using tCalculaDerivades = tCasellesDerivades (*)(const tCasellaDeclaracio& parCasella);

Money CasellaDeclaracio(const tM72Taula& parTaula, const QString& parCamp);
// Writes every derived box when any differs from its value (a NULL box differs). A row in browse
// is edited and posted; one the caller holds in edit or insert is left unposted. False when all
// already held their values.
bool EscriuCasellesDerivades(tM72Taula& parTaula, const QList<std::pair<QString, Money>>& parCaselles);
// The model's derived boxes of the current row written as above.
bool RecalculaFila(tM72Taula& parTaula, tCalculaDerivades parCalcula);
