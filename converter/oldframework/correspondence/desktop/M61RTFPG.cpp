// M61RTFPG: the old RTF editor's page design dialog TM61RTFPGF.

#include "M61RTFPG.h"

TM61RTFPGF::TM61RTFPGF(QWidget* parPare) : TDiaOps(parPare) {}
TM61RTFPGF::~TM61RTFPGF() = default;
void TM61RTFPGF::MostraValors(const TM61ValorsPaginaRTF&) {}
// Gives a value-initialised set, not one read from the controls.
TM61ValorsPaginaRTF TM61RTFPGF::Valors() const { return {}; }
void TM61RTFPGF::ValoresInicialesClick() {}
void TM61RTFPGF::BotoINIClick() { TDiaOps::BotoINIClick(); }
// The result code is handed to the base unchanged.
void TM61RTFPGF::done(int parResultat) { TDiaOps::done(parResultat); }
void TM61RTFPGF::FormCreate() {}

// Answers false and leaves the caller's values as they were.
bool DemanaPaginaRTF(TM61ValorsPaginaRTF&, QWidget*) { return false; }
