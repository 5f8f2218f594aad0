#pragma once

// The 2017 edition in the tax program built from the current sources: its program registers it
// before the start-up, which then sets its values and installs its variants where the current
// edition installs its own.

#include <QStringList>

namespace ed2017 {

// The returns whose 2017 windows are still to come: their menu items and report groups stay off.
const QStringList& ModelsSenseFinestra2017();

// Registers the edition (RegistraEdicioProgramaTX): values, schema and upgrade chain, report
// variants, the 2017 model 303 and the returns without a 2017 window taken off.
void RegistraEdicio2017();

}  // namespace ed2017
